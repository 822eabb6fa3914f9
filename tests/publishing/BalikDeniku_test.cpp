// Tests of the on-line diary package: the sanitiser, global IDs, the three statements, the login
// file without a password, the archive's members in the service's order, and the checks before
// anything is built.
#include "publishing/BalikDeniku.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include "diary/Denik.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "platform/Kodovani.h"
#include "platform/Zip.h"
#include "settings/Zpravy.h"
#include "tests/route/GrafTras.h"
#include "tests/support/TestSupport.h"

namespace {

// Checks the text rules, SQL statements and PHP files of a diary upload, then the finished archive
// and the checks made before it is built. Small graphs from graftras supply the places and paths,
// and the expected strings are written out in full, because the statements are placed inside PHP
// strings where each quote and dollar sign matters. C() turns UTF-8 literals into windows-1250,
// the encoding in which the sanitiser counts its lengths.
std::string C(const char* utf8) { return platform::utf8ToCp1250(utf8); }

} // namespace

TEST(BalikDeniku, TheSanitiserKeepsTheAllowedLettersAndDoublesApostrophesThatFit)
{
    const std::string sedesat(60, 'a');
    const std::string ctyricetdevet(49, 'b');
    // The limit applies to the result, where an apostrophe takes two places. After 49 letters the
    // pair would reach 51, so the apostrophe is dropped and the "c" still fits as the 50th. After
    // 48 letters the pair fills the limit exactly and the "c" is lost. With a limit of 1 no
    // apostrophe fits at all.
    const struct {
        std::string text;
        std::size_t max;
        std::string vysledek;
    } pripady[] = {
        {sedesat, 50, std::string(50, 'a')},
        {"O'Brien", 50, "O''Brien"},
        {ctyricetdevet + "'c", 50, ctyricetdevet + "c"},
        {std::string(48, 'b') + "'c", 50, std::string(48, 'b') + "''"},
        {"a\r\nb\t\"c\\d;e_f<g>", 50, "abcdefg"},
        {C("Žluťoučký kůň úpěl §1 (50%) 3/4 & 2+2-1: a.b,c$"), 250,
         C("Žluťoučký kůň úpěl §1 (50%) 3/4 & 2+2-1: a.b,c$")},
        {"''", 1, ""},
        {"", 10, ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(OcistiText(p.text, p.max), p.vysledek) << platform::cp1250ToUtf8(p.text) << " / " << p.max;
}

TEST(BalikDeniku, GlobalIdsAndTheStatementsOfARouteAndAPlace)
{
    // An area's own numbers are moved up by area * 100000: 3 * 100000 + 7 = 300007. Numbers from
    // 100000 on already count as global and stay as they are.
    EXPECT_EQ(GlobalniID(3, 7), 300007);
    EXPECT_EQ(GlobalniID(3, 100000), 100000);
    EXPECT_EQ(GlobalniID(0, 12), 12);

    graftras::Graf g;
    TUzel* a = g.Misto(7, "Chata 'Pod lesem'", 523.5);
    TUzel* b = g.Misto(8, "Sedlo", 480);
    a->Druh = 5;
    THrana* h = g.Cesta(12, a, b, 1.23456, {{0, 523.5}, {1.23456, 480}});
    h->Typ = 3;
    // A dollar sign in the data must come out escaped, since the statement ends up in a
    // double-quoted PHP string where $Z would be replaced by a variable. $id_z_db in the expected
    // text stays bare for just that replacement.
    h->CisloZnaceni = "$Z";
    auto t = graftras::Trasa(a, {{h, b}});
    t->Nazev = "Okruh \"$A\"";
    // The length 1.23456 is rounded to 1.235, and the descent of 523.5 - 480 = 43.5 m becomes 44.
    // The double quotes of the name are removed and its dollar sign is escaped.
    EXPECT_EQ(PrikazTrasy(*t), "INSERT INTO trasa (nazev, poznamka, delka, nahoru, dolu) VALUES ('Okruh \\$A', '', "
                               "1.235, 0, 44)");
    const std::string it = PrikazItinerare(*t, 3, TNazvyKonstant::Vestavene(), false);
    // Each row holds a place and the path that leaves it. The first carries path 12 as 300012; the
    // last place has no path onward, so its path columns are NULL and the path number is -1.
    // Heights are rounded, 523.5 to 524, but the distance 1.23456 is not.
    EXPECT_NE(it.find("VALUES ('$id_z_db', last_insert_id(), 1, 0, 'Chata ''Pod lesem''', 5, 524, 49.07, 18.07, '', "
                      "3, 0, 0, '\\$Z', '', 300012, 300007), ('$id_z_db', last_insert_id(), 2, 1.23456, 'Sedlo', 0, "
                      "480, 49.08, 18.08, '', NULL, NULL, NULL, NULL, NULL, -1, 300008)"),
              std::string::npos)
        << it;

    // A route of one place: one row, no path, distance 0.
    auto jedno = graftras::Trasa(b, {});
    const std::string j = PrikazItinerare(*jedno, 3, TNazvyKonstant::Vestavene(), false);
    // Comparing from VALUES to the very end also proves that no second row follows.
    EXPECT_EQ(j.substr(j.find("VALUES ")), "VALUES ('$id_z_db', last_insert_id(), 1, 0, 'Sedlo', 0, 480, 49.08, 18.08, "
                                           "'', NULL, NULL, NULL, NULL, NULL, -1, 300008)");
}

TEST(BalikDeniku, TheTripStatementAndTheLoginFile)
{
    // Without a diary trip, the name, date and text come from the other arguments and the shorter
    // column list is used. The line break in the text disappears, the dollar sign is escaped and
    // the apostrophes are doubled.
    EXPECT_EQ(PrikazVyletu(nullptr, "Jaro", *platform::encodeDate(2019, 5, 1), "Cena $100\n'x'"),
              "INSERT INTO vylet (id_uzivatele, id_trasy, nazev, datum, popis) VALUES ('$id_z_db', last_insert_id(), "
              "'Jaro', '2019-05-01', 'Cena \\$100''x''')");
    TVylet v;
    v.Nazev = "Okruh";
    v.Datum = *platform::encodeDate(2019, 8, 5);
    // Times are fractions of a day: 9.25 / 24 is written as 09:15, 11.75 / 24 as 11:45, and the
    // riding time 2.0 / 24 as 02:00.
    v.CasOd = 9.25 / 24;
    v.CasDo = 11.75 / 24;
    v.CasJizdy = 2.0 / 24;
    v.Vzdalenost = 42.5;
    v.PrumernaRychlost = 21.25;
    v.Pocasi = 3;
    v.Vitr = 2;
    v.Kolo = "Horsk\xE9";
    v.Text = "$HOME";
    // With a trip given, the remaining arguments must have no effect; the text "ignored" and the
    // date 0 would show in the statement if they did.
    const std::string s = PrikazVyletu(&v, "ignored", 0, "ignored");
    EXPECT_NE(s.find("VALUES ('$id_z_db', last_insert_id(), 'Okruh', '2019-08-05', '09:15', '11:45', '02:00', 42.5, "
                     "21.25, 0, 0, 0, 0, 0, 0, 0, 3, 2, 'Horsk\xE9', '\\$HOME')"),
              std::string::npos)
        << s;
    // The statement is put in unchanged between double quotes, so any escaping has to be done
    // before this call.
    EXPECT_EQ(SouborPrikazu("mysql_vylet", "X"), "<?php\r\n$mysql_vylet=\"X\";\r\n?>");
    // Single quotes in PHP expand no variables, so only the apostrophe and the backslash need a
    // backslash here.
    EXPECT_EQ(SouborPrihlaseni("o'k\\x"), "<?php\r\n$username='o\\'k\\\\x';$password='';\r\n?>");
}

TEST(BalikDeniku, ThePackageHoldsEightMembersInOrderAndNoPassword)
{
    testsupport::ScratchDir d;
    graftras::Graf g;
    TUzel* a = g.Misto(1, "A", 500);
    TUzel* b = g.Misto(2, "B", 510);
    THrana* h = g.Cesta(3, a, b, 2.0);
    auto t = graftras::Trasa(a, {{h, b}});
    TOblast oblast;
    oblast.NastavSoubor("4");
    // This number makes the global IDs checked below: path 3 becomes 400003 and place 1 becomes
    // 400001.
    oblast.ID = 4;
    TBalikVyletu balik;
    // The package only points to the route, the area and the names, so these must outlive the call
    // of VytvorBalik.
    balik.Trasa = t.get();
    balik.Oblast = &oblast;
    balik.Nazvy = &TNazvyKonstant::Vestavene();
    balik.Nazev = "Jaro";
    balik.Jmeno = "uzivatel";
    QImage mapa(900, 700, QImage::Format_RGB32), profil(900, 250, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    mapa.fill(Qt::white);
    profil.fill(Qt::gray);
    std::string chyba;
    ASSERT_TRUE(VytvorBalik(balik, mapa, profil, d.path(), chyba)) << chyba;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.path()), std::filesystem::directory_iterator()), 1)
        << "only the archive; the members never stand in the folder";

    platform::TZip zip;
    ASSERT_TRUE(zip.Otevri(testsupport::readFile(d / "vylet.zip"), chyba)) << chyba;
    // Comparing the vectors checks the order as well as the names.
    EXPECT_EQ(zip.Nazvy(), (std::vector<std::string>{"mapa.jpg", "profil.jpg", "prihlaseni.php", "itinerar.php",
                                                     "vylet.php", "trasa.php", "trasa.gpx", "trasa.t"}));
    EXPECT_EQ(*zip.Precti("prihlaseni.php", chyba), "<?php\r\n$username='uzivatel';$password='';\r\n?>");
    // FF D8 opens every JPEG file, so the picture was really encoded and not just named so.
    EXPECT_EQ(zip.Precti("mapa.jpg", chyba)->substr(0, 2), "\xFF\xD8");
    EXPECT_NE(zip.Precti("itinerar.php", chyba)->find("400003, 400001)"), std::string::npos);
    // The GPX file must hold the route as a route element and not as a recorded track.
    EXPECT_NE(zip.Precti("trasa.gpx", chyba)->find("<rte>"), std::string::npos);
    EXPECT_EQ(zip.Precti("trasa.gpx", chyba)->find("<trk>"), std::string::npos);

    // A second, independent reader confirms the archive. If it is missing, the checks above have
    // already run.
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty())
        GTEST_SKIP() << "unzip is not installed";
    QProcess p;
    p.start(unzip, {"-l", QString::fromStdString((d / "vylet.zip").string())});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString vypis = QString::fromUtf8(p.readAllStandardOutput());
    qsizetype od = 0;
    for (const char* clen : {"mapa.jpg", "profil.jpg", "prihlaseni.php", "itinerar.php", "vylet.php", "trasa.php",
                             "trasa.gpx", "trasa.t"}) {
        const qsizetype i = vypis.indexOf(QString::fromLatin1(clen), od);
        ASSERT_GE(i, 0) << clen << "\n" << vypis.toStdString();
        // The next search starts behind this hit, so a member listed out of order is not found.
        od = i + 1;
    }
}

TEST(BalikDeniku, TheButtonsChecksComeInOrderAndGlobalIdsOnBothSidesOfTheBound)
{
    graftras::Graf g;
    TUzel* a = g.Misto(1, "A", 500);
    TUzel* b = g.Misto(2, "B", 510);
    THrana* h = g.Cesta(3, a, b, 2.0);
    auto t = graftras::Trasa(a, {{h, b}});
    TVylet vylet;
    vylet.Nazev = "Jaro";
    // Three characters in either the name or the password are enough, while two in both are not.
    // The login comes before the trip name, and the name before the route, so a case with several
    // faults shows which message wins.
    const struct {
        const char* jmeno;
        const char* heslo;
        const TVylet* vylet;
        const char* nazev;
        const TTrasa* trasa;
        bool ok;
        const char* zprava;
    } pripady[] = {
        {"ab", "abc", nullptr, "Jaro", t.get(), true, nullptr},
        {"abc", "", nullptr, "Jaro", t.get(), true, nullptr},
        {"ab", "ab", nullptr, "Jaro", t.get(), false, "VyplnLogin"},
        {"", "", &vylet, "", t.get(), false, "VyplnLogin"},
        {"ab", "ab", nullptr, "", nullptr, false, "VyplnLogin"}, // the login is checked first
        {"abc", "abc", nullptr, "", t.get(), false, "VyplnNazevVyletu"},
        {"abc", "abc", &vylet, "", t.get(), true, nullptr},       // the diary trip's name is used
        {"abc", "abc", nullptr, "Jaro", nullptr, false, nullptr}, // no route: nothing said
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.jmeno) + " / " + p.heslo + " / " + p.nazev);
        const TKontrolaUploadu k = ZkontrolujUpload(p.jmeno, p.heslo, p.vylet, p.nazev, p.trasa);
        EXPECT_EQ(k.Ok, p.ok);
        // EXPECT_STREQ accepts two null pointers as equal. A null message does not mean success: a
        // missing route fails without one, so callers have to look at Ok.
        EXPECT_STREQ(k.Zprava, p.zprava);
    }
    // The messages are the dialog's own.
    EXPECT_EQ(platform::cp1250ToUtf8(TZpravyOken::Vestaveny(IndexZpravy("FExport", "VyplnLogin"))),
              "Vypl\xC5\x88te, pros\xC3\xADm, p\xC5\x99ihla\xC5\xA1ovac\xC3\xAD \xC3\xBA" "daje.");
    // The built-in texts are in windows-1250 and are converted for the comparison. The lookup also
    // ties the names returned above to real messages of the dialog.
    EXPECT_EQ(platform::cp1250ToUtf8(TZpravyOken::Vestaveny(IndexZpravy("FExport", "VyplnNazevVyletu"))),
              "Vypl\xC5\x88te, pros\xC3\xADm, n\xC3\xA1zev v\xC3\xBDletu.");

    // Global IDs on both sides of the bound.
    const struct {
        // 99999 is the last number that is moved: 3 * 100000 + 99999 = 399999. From 100000 on, the
        // area no longer matters, so area 12 leaves 100001 alone, while 900 * 100000 + 1 gives
        // 90000001.
        int oblast;
        long long id, globalni;
    } id[] = {{3, 7, 300007}, {3, 99999, 399999}, {12, 100000, 100000}, {12, 100001, 100001}, {900, 1, 90000001}};
    for (const auto& i : id)
        EXPECT_EQ(GlobalniID(i.oblast, i.id), i.globalni) << i.oblast << " " << i.id;
}
