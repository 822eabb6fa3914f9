// The map update: the list reader, the date rule and the dialog with its worker against a server
// on 127.0.0.1 (the package installer itself is tested in tests/model/Instalace_test.cpp).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>

#include "app/Aktualizace.h"
#include "app/Nastaveni.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "platform/Zip.h"
#include "tests/model/Balicky.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/MalyServer.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using balicky::vytvorOblast;
using balicky::zip;

// The time is local. std::tm counts years from 1900 and months from 0, so 2019 and May become 119
// and 4; minutes and seconds stay zero. With tm_isdst at -1 mktime decides about summer time
// itself, so hour 23 means 23 on the clock in any month.
void nastavCas(const fs::path& p, int rok, int mesic, int den, int hodina) {
    std::tm tm{};
    tm.tm_year = rok - 1900;
    tm.tm_mon = mesic - 1;
    tm.tm_mday = den;
    tm.tm_hour = hodina;
    tm.tm_isdst = -1;
    const auto s = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    // last_write_time takes the file clock, so the system time is converted first.
    fs::last_write_time(p, std::chrono::file_clock::from_sys(s));
}

} // namespace

TEST(SeznamAktualizaci, RecordsSplitOnEitherSeparatorFromTheirFirstDigit) {
    // Records end with "|", though the last may do without it, and both separators may be mixed in
    // one record. Text before the first digit is skipped, fields after the fourth are ignored, and
    // a record is dropped if its number has more than three digits.
    const struct {
        const char* text;
        std::vector<std::array<const char*, 4>> zaznamy;
    } pripady[] = {
        {"12;Beskydy;1.5.2019;3.2|", {{"12", "Beskydy", "1.5.2019", "3.2"}}},
        {"12=Beskydy=1.5.2019=3.2|", {{"12", "Beskydy", "1.5.2019", "3.2"}}},
        {"12;Beskydy=1.5.2019;3.2", {{"12", "Beskydy", "1.5.2019", "3.2"}}},
        {"\r\n  x12;A;2.2.2020;1|\n7;B;3.3.2021;2|", {{"12", "A", "2.2.2020", "1"}, {"7", "B", "3.3.2021", "2"}}},
        {"12;;1.5.2019;3|13;C;1.1.2001;1|", {{"13", "C", "1.1.2001", "1"}}},      // empty name left out
        {"1234;D;1.1.2001;1|abc|;|5;E;1.1.2001;1;extra;more|", {{"5", "E", "1.1.2001", "1"}}},
        {"", {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        const auto v = RozeberSeznamAktualizaci(p.text);
        // Fatal, so that the loop below never reads past the end of the expected records.
        ASSERT_EQ(v.size(), p.zaznamy.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i].Cislo, p.zaznamy[i][0]);
            EXPECT_EQ(v[i].Nazev, p.zaznamy[i][1]);
            EXPECT_EQ(v[i].Datum, p.zaznamy[i][2]);
            EXPECT_EQ(v[i].Velikost, p.zaznamy[i][3]);
        }
    }
    // One to three digits and nothing else. The number becomes part of names such as 7.obl and
    // 7.zip, so signs, spaces and path characters are refused.
    for (const char* c : {"1", "12", "999"}) EXPECT_TRUE(JeCisloOblasti(c));
    for (const char* c : {"", "1000", "1a", "-1", "../1", " 1"}) EXPECT_FALSE(JeCisloOblasti(c));
}

TEST(SeznamAktualizaci, OfferedOnlyWhenTheDateIsAfterTheFileTime) {
    // Times are counted in days, with the whole number at midnight and the hours as the fraction.
    const double den = *platform::encodeDate(2019, 5, 1);
    // The limit is the midnight that opens the offered day. A file about nine seconds older
    // (0.0001 of a day) gets the offer; one from midnight exactly or from later that day does not.
    const struct {
        double cas;
        bool nabidnuta;
    } pripady[] = {{den - 0.0001, true}, {den - 3, true}, {den, false}, {den + 0.5, false}, {den + 0.9999, false},
                   {den + 10, false}};
    for (const auto& p : pripady) EXPECT_EQ(JeNovejsi("1.5.2019", p.cas), p.nabidnuta) << p.cas - den;
    // A day that does not exist and a word that is no date are never offered, even for a file 100
    // days older.
    EXPECT_FALSE(JeNovejsi("31.2.2019", den - 100));
    EXPECT_FALSE(JeNovejsi("zítra", den - 100));
}

// The dialog over a map folder and a server.
class DialogAktualizace : public ::testing::Test {
protected:
    // The first member, so it is set up before, and taken down after, everything else the fixture
    // holds.
    testsupport::DocasneNastaveni nast;
    // mapy is the folder the dialog installs into; pracovni is where the packages for the server
    // are prepared.
    testsupport::ScratchDir mapy, pracovni;
    testsupport::MalyServer server;
    // Owns the settings form; the global FNast only points to it.
    std::unique_ptr<TFNast> fnast;
    TStat stat;
    std::vector<std::string> zpravy;

    void SetUp() override {
        fnast = std::make_unique<TFNast>();
        FNast = fnast.get();
        FNast->Prostredi.SlozkaMap = mapy.path().string() + "/";
        platform::TRegistr reg;
        // The dialog finds the service through this setting. Tests that need another server write
        // the key again before they load the list.
        reg.WriteString("Sluzby", "AdresaAktualizaci", server.Adresa());
    }
    // Runs before the members are destroyed, so the global pointer never outlives the form.
    void TearDown() override { FNast = nullptr; }
    void pripravDialog(TFAktualizace& d) {
        // Messages are collected as UTF-8 instead of being shown, and the answer is 0 to each. A
        // test that needs other answers replaces the function afterwards.
        d.Zprava = [this](const std::string& t, int, int) {
            zpravy.push_back(platform::cp1250ToUtf8(t));
            return 0;
        };
        d.Stat = &stat;
    }
    // Runs the event loop until the worker has ended (or a time-out).
    bool pockejNaKonec(TFAktualizace& d, int ms = 20000) {
        // The connection is made before Bezi is read. If the worker has already ended, the loop is
        // not entered at all, since only the time-out would end it. The result is false when the
        // time ran out with the worker still going.
        QEventLoop smycka;
        QObject::connect(&d, &TFAktualizace::InstalaceSkoncila, &smycka, &QEventLoop::quit);
        QTimer::singleShot(ms, &smycka, &QEventLoop::quit);
        if (d.Bezi) smycka.exec();
        return !d.Bezi;
    }
    // One text for each row: name, number, installed date, offered date, and "x" when the row is
    // ticked.
    std::vector<std::string> radky(TFAktualizace& d) {
        std::vector<std::string> v;
        for (int i = 0; i < d.LVOblasti->topLevelItemCount(); ++i) {
            auto* r = d.LVOblasti->topLevelItem(i);
            v.push_back((r->text(0) + "|" + r->text(1) + "|" + r->text(2) + "|" + r->text(3) +
                         (r->checkState(0) == Qt::Checked ? "|x" : "|"))
                            .toStdString());
        }
        return v;
    }
};

TEST_F(DialogAktualizace, ListOffersNewAndNewerAreasAndConvertsOnlyTheSixLetters) {
    vytvorOblast(mapy.path(), 7, "Stará");
    vytvorOblast(mapy.path(), 8, "Čerstvá");
    // Map 7 is dated one hour before the offered 1.5.2019 and is offered; map 8 has exactly that
    // midnight and is not. Map 9 has no file, so it is offered as not installed.
    nastavCas(mapy / "7.obl", 2019, 4, 30, 23);
    nastavCas(mapy / "8.obl", 2019, 5, 1, 0);
    server.Nastav("/aktualizace.php",
                  {200, "7;Star\xA9\xBB;1.5.2019;2|\r\n8;Fresh;1.5.2019;2|9;Nov\xE1;2.6.2020;3|", 0});
    TFAktualizace d;
    pripravDialog(d);
    EXPECT_TRUE(d.NactiSeznam(true));
    // The rows are sorted by name, and the name is the one the server sent, not the one in the
    // installed file. Byte A9 comes out as Š while BB stays », so only some bytes are converted.
    EXPECT_EQ(radky(d), (std::vector<std::string>{"Nová|9|Nenainstalována|2.6.2020|x", "Star" "Š»|7|30.4.2019|1.5.2019|x"}));
    EXPECT_TRUE(zpravy.empty());
    // A fresh list has every row ticked: installing is possible and ticking all is not. Clearing
    // the ticks turns both buttons round.
    EXPECT_TRUE(d.BOK->isEnabled());
    EXPECT_FALSE(d.BOznacVse->isEnabled());
    d.BZrusOznaceniClick();
    EXPECT_FALSE(d.BOK->isEnabled());
    EXPECT_TRUE(d.BOznacVse->isEnabled());
    EXPECT_FALSE(d.BZrusOznaceni->isEnabled());

    // Sorting: the installed date ascending, then descending, then the name ascending.
    d.LVOblastiColumnClick(2);
    // A map that is not installed has no date and sorts before any date when ascending.
    EXPECT_EQ(d.LVOblasti->topLevelItem(0)->text(1), "9");
    d.LVOblastiColumnClick(2);
    EXPECT_EQ(d.LVOblasti->topLevelItem(0)->text(1), "7");
    d.LVOblastiColumnClick(0);
    EXPECT_EQ(d.LVOblasti->topLevelItem(0)->text(1), "9");
}

// A failed list is no empty list: opening the dialog says so as the check at start does.
TEST_F(DialogAktualizace, AFailedListIsReportedInBothModesAndAnEmptyOneOnlyWhenOpening) {
    // The values are the HTTP status, the body and a delay in milliseconds.
    server.Nastav("/aktualizace.php", {500, "", 0});
    TFAktualizace d;
    pripravDialog(d);
    for (bool hlaseni : {true, false}) {
        SCOPED_TRACE(hlaseni);
        zpravy.clear();
        EXPECT_FALSE(d.NactiSeznam(hlaseni));
        ASSERT_EQ(zpravy.size(), 1u);
        // rfind with position 0 looks only at the start of the text, so a result of 0 means that
        // the message begins with this sentence.
        EXPECT_EQ(zpravy[0].rfind("Litujeme, spojení se serverem se nepodařilo navázat. Kód chyby: ", 0), 0u) << zpravy[0];
        EXPECT_NE(zpravy[0].find("500"), std::string::npos) << zpravy[0];
    }

    // Success with an empty body means that nothing is on offer: the result is false as for a
    // failure, but the message is a different one.
    server.Nastav("/aktualizace.php", {200, "", 0});
    zpravy.clear();
    EXPECT_FALSE(d.NactiSeznam(true));
    EXPECT_EQ(zpravy, (std::vector<std::string>{"Všechny mapy jsou aktuální."}));
}

TEST_F(DialogAktualizace, WorkerInstallsTickedAreasAndRefusesToCloseMeanwhile) {
    vytvorOblast(mapy.path(), 7, "Stará");
    // Dated far before the offered day, so that map 7 counts as outdated.
    nastavCas(mapy / "7.obl", 2001, 1, 1, 12);
    stat.NactiHlavickyOblasti(mapy.path());
    // Area 7 is put among the opened ones because Vysledek and the opened set are checked for it
    // after the install.
    stat.OtevreneOblasti.Pridej(NajdiHlavickuOblasti(stat.Hlavicky, 7));
    // The new map 7 has another name than the installed one, so comparing the files shows that it
    // was really replaced.
    vytvorOblast(pracovni.path(), 7, "Stará nová");
    vytvorOblast(pracovni.path(), 9, "Devět");
    const std::string b7 = zip(pracovni / "7.zip", {{"7.obl", testsupport::readFile(pracovni / "7.obl")},
                                                    {"7.dat", testsupport::readFile(pracovni / "7.dat")}});
    const std::string b9 = zip(pracovni / "9.zip", {{"9.obl", testsupport::readFile(pracovni / "9.obl")}});
    server.Nastav("/aktualizace.php", {200, "7;Star\xE1;1.5.2019;2|9;Dev\xECt;1.5.2019;1|", 0});
    server.Nastav("/aktualizace/7.zip", {200, b7, 300}); // slow enough to try closing meanwhile
    server.Nastav("/aktualizace/9.zip", {200, b9, 0});

    TFAktualizace d;
    pripravDialog(d);
    ASSERT_TRUE(d.NactiSeznam(true));
    d.show();
    // Only starts the worker and returns, so the attempts to close below happen while the first
    // package is still on its way.
    d.BOKClick();
    EXPECT_TRUE(d.Bezi);
    d.BOKClick(); // a second press starts nothing
    QCloseEvent zavri;
    // The event is sent directly, so that its acceptance can be read back; a refused close leaves
    // it not accepted. reject() is the other way out of a dialog and must be refused as well.
    QApplication::sendEvent(&d, &zavri);
    EXPECT_FALSE(zavri.isAccepted());
    d.reject();
    EXPECT_TRUE(d.isVisible());
    ASSERT_TRUE(pockejNaKonec(d));
    EXPECT_EQ(testsupport::readFile(mapy / "7.obl"), testsupport::readFile(pracovni / "7.obl"));
    EXPECT_EQ(testsupport::readFile(mapy / "9.obl"), testsupport::readFile(pracovni / "9.obl"));
    EXPECT_TRUE(d.Vysledek); // area 7 was open
    // After the install neither area is on offer any more, and the user gets the same message as
    // for an empty list.
    EXPECT_EQ(d.LVOblasti->topLevelItemCount(), 0);
    EXPECT_EQ(zpravy, (std::vector<std::string>{"Všechny mapy jsou aktuální."}));
    EXPECT_EQ(d.Progress->value(), 0);
    // One request only, although the button was pressed twice.
    EXPECT_EQ(server.Pocet("/aktualizace/7.zip"), 1);
    // The opened set follows the rebuilt catalogue by number.
    ASSERT_EQ(stat.OtevreneOblasti.VratPocet(), 1);
    // The comparison is by pointer: the entry has to be the header object from the new catalogue
    // and not the one added before the install.
    EXPECT_EQ(stat.OtevreneOblasti.VratPolozku(0), NajdiHlavickuOblasti(stat.Hlavicky, 7));
    d.close();
    EXPECT_FALSE(d.isVisible());
}

TEST_F(DialogAktualizace, AFailureIsRetriedOnceAfterASecondAndTheSecondIsReported) {
    vytvorOblast(pracovni.path(), 9, "Devět");
    const std::string b9 = zip(pracovni / "9.zip", {{"9.obl", testsupport::readFile(pracovni / "9.obl")}});
    // The c in the second name is written as \x63 because a plain c after \xE1 would be read as
    // one more hexadecimal digit. After \xEC the t needs no such care, as it is no such digit.
    server.Nastav("/aktualizace.php", {200, "9;Dev\xECt;1.5.2019;1|11;Jeden\xE1\x63t;1.5.2019;1|", 0});
    // The answers are given out in turn: the first request fails and the second gets the package.
    server.NastavPoradi("/aktualizace/9.zip", {{500, "", 0}, {200, b9, 0}});
    // Begins like a ZIP archive, so the download itself succeeds and only the unpacking fails.
    server.Nastav("/aktualizace/11.zip", {200, "PK\x03\x04 corrupt", 0});

    TFAktualizace d;
    pripravDialog(d);
    ASSERT_TRUE(d.NactiSeznam(true));
    // The clicks give ascending, descending and ascending order again, compared as numbers: as
    // text "11" would come before "9".
    d.LVOblastiColumnClick(1); // 9 first
    d.LVOblastiColumnClick(1);
    d.LVOblastiColumnClick(1);
    ASSERT_EQ(d.LVOblasti->topLevelItem(0)->text(1), "9");
    const auto t0 = std::chrono::steady_clock::now();
    d.BOKClick();
    ASSERT_TRUE(pockejNaKonec(d));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_GE(ms, 2000); // two waits of a second: one for 9, one for 11
    EXPECT_EQ(server.Pocet("/aktualizace/9.zip"), 2);
    EXPECT_EQ(server.Pocet("/aktualizace/11.zip"), 2);
    EXPECT_TRUE(fs::exists(mapy / "9.obl"));
    EXPECT_FALSE(fs::exists(mapy / "11.obl"));
    // A package that arrived but is damaged is not reported as a connection failure.
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].rfind("Mapu 11 se nepodařilo nainstalovat: ", 0), 0u) << zpravy[0];
    EXPECT_NE(zpravy[0].find("ZIP"), std::string::npos) << zpravy[0];
    // The failed area is still offered and ticked.
    ASSERT_EQ(d.LVOblasti->topLevelItemCount(), 1);
    EXPECT_EQ(d.LVOblasti->topLevelItem(0)->text(1), "11");
    // Area 9 was installed, but no area was open, so Vysledek stays false, unlike in the test with
    // area 7 open.
    EXPECT_FALSE(d.Vysledek);
}

TEST_F(DialogAktualizace, APackageThatCannotBeDownloadedEndsInTheConnectionMessage) {
    server.Nastav("/aktualizace.php", {200, "9;Dev\xECt;1.5.2019;1|", 0});
    server.Nastav("/aktualizace/9.zip", {500, "", 0});
    TFAktualizace d;
    pripravDialog(d);
    // No pause between the two attempts, so the test runs quickly; the number of attempts stays
    // two.
    d.CekaniPredOpakovanimMs = 0;
    ASSERT_TRUE(d.NactiSeznam(true));
    d.BOKClick();
    ASSERT_TRUE(pockejNaKonec(d));
    EXPECT_EQ(server.Pocet("/aktualizace/9.zip"), 2);
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].rfind("Litujeme, spojení se serverem se nepodařilo navázat. Kód chyby: ", 0), 0u) << zpravy[0];
    EXPECT_FALSE(fs::exists(mapy / "9.obl"));
}

TEST_F(DialogAktualizace, AClosedPortEndsInTheConnectionMessage) {
    platform::TRegistr reg;
    // Replaces the address written by SetUp with a port where nobody listens, so the connection
    // itself fails and no HTTP status comes.
    reg.WriteString("Sluzby", "AdresaAktualizaci", "http://127.0.0.1:" + std::to_string(testsupport::MalyServer::ZavrenyPort()));
    TFAktualizace d;
    pripravDialog(d);
    for (bool hlaseni : {true, false}) {
        SCOPED_TRACE(hlaseni);
        zpravy.clear();
        EXPECT_FALSE(d.NactiSeznam(hlaseni));
        EXPECT_EQ(d.LVOblasti->topLevelItemCount(), 0);
        ASSERT_EQ(zpravy.size(), 1u);
        EXPECT_EQ(zpravy[0].rfind("Litujeme, spojení se serverem se nepodařilo navázat. Kód chyby: ", 0), 0u) << zpravy[0];
    }
}

TEST_F(DialogAktualizace, TheStartCheckAsksOnlyWhenSwitchedOnAndSomethingIsOffered) {
    server.Nastav("/aktualizace.php", {200, "9;Dev\xECt;1.5.2019;1|", 0});
    TFAktualizace d;
    pripravDialog(d);
    int dotazu = 0;
    int odpoved = 1; // No
    // Replaces the recorder from pripravDialog. The value 2 in sada marks the yes/no question,
    // which is counted apart from plain messages, and odpoved lets the test change the answer
    // between the calls.
    d.Zprava = [&](const std::string& t, int, int sada) {
        zpravy.push_back(platform::cp1250ToUtf8(t));
        if (sada == 2) ++dotazu;
        // Yes shows the dialog with the list as loaded.
        if (sada == 2 && odpoved == 0)
            QTimer::singleShot(0, &d, [&] {
                // Queued before the answer is returned, so it runs in the event loop of the dialog
                // that a yes opens. Closing the dialog here lets ZkontrolujPriStartu return.
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(d.LVOblasti->topLevelItemCount(), 1);
                d.close();
            });
        return odpoved;
    };
    d.CBUpozorneniNaAktualizace->setChecked(false);
    EXPECT_FALSE(d.ZkontrolujPriStartu(&stat));
    // With the check switched off the server is not even asked.
    EXPECT_EQ(server.Pocet("/aktualizace.php"), 0);

    d.CBUpozorneniNaAktualizace->setChecked(true);
    EXPECT_FALSE(d.ZkontrolujPriStartu(&stat));
    EXPECT_EQ(zpravy, (std::vector<std::string>{"Byly zjištěny aktualizace map. Přejete si je nainstalovat?"}));
    EXPECT_FALSE(d.isVisible());

    odpoved = 0;
    d.ZkontrolujPriStartu(&stat);
    // One question from the call answered no and one from this call; the call with the check off
    // asked nothing.
    EXPECT_EQ(dotazu, 2);

    // The service down: the connection message, no question.
    zpravy.clear();
    server.Nastav("/aktualizace.php", {500, "", 0});
    EXPECT_FALSE(d.ZkontrolujPriStartu(&stat));
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].rfind("Litujeme", 0), 0u);
}

// The date columns compare the day only: two files changed on one day at different hours are
// equal and keep the order they had (here by name), in either direction.
TEST_F(DialogAktualizace, DateColumnsSortOnTheDateAloneAndEqualDatesKeepTheirOrder) {
    vytvorOblast(mapy.path(), 7, "Alfa");
    vytvorOblast(mapy.path(), 8, "Beta");
    vytvorOblast(mapy.path(), 9, "Gama");
    nastavCas(mapy / "7.obl", 2018, 5, 1, 23);
    nastavCas(mapy / "8.obl", 2018, 5, 1, 1);
    nastavCas(mapy / "9.obl", 2018, 4, 30, 12);
    // The server's order is neither by name nor by date, so the first order seen must come from
    // the dialog's own sorting.
    server.Nastav("/aktualizace.php", {200, "8;Beta;2.2.2020;1|9;Gama;1.1.2020;1|7;Alfa;2.2.2020;1|", 0});
    TFAktualizace d;
    pripravDialog(d);
    ASSERT_TRUE(d.NactiSeznam(true));
    // Joins the area numbers from top to bottom, so "978" means that 9 is in the first row.
    auto poradi = [&] {
        std::string v;
        for (int i = 0; i < d.LVOblasti->topLevelItemCount(); ++i) v += d.LVOblasti->topLevelItem(i)->text(1).toStdString();
        return v;
    };
    ASSERT_EQ(poradi(), "789"); // by name
    // Each click starts from the order the previous one left, so the rows depend on their
    // sequence. Descending from "978" must give "789"; simply turning the rows round would give
    // "879" and swap the two equal dates.
    const struct {
        int sloupec;
        const char* poradi;
    } kliky[] = {
        {2, "978"}, // the installed date ascending: 30.4. before both of 1.5., which keep their order
        {2, "789"}, // descending
        {3, "978"}, // the offered date ascending from 7, 8, 9: 1.1.2020, then the two of 2.2.2020
        {3, "789"}, // descending
        {0, "789"},
        {3, "978"},
    };
    for (const auto& k : kliky) {
        d.LVOblastiColumnClick(k.sloupec);
        EXPECT_EQ(poradi(), k.poradi) << "column " << k.sloupec;
    }
}

namespace {

// Runs the event loop for a while and counts how often a 20 ms timer got through meanwhile.
struct TPocitadloTiku {
    // The timer fires only while an event loop runs in this thread, so a blocked interface shows
    // as a low count. At 20 ms some 30 ticks fit into the 600 ms the tests wait; they ask for more
    // than 10 to leave room for a slow machine.
    QTimer casovac;
    int tiky = 0;
    TPocitadloTiku() {
        QObject::connect(&casovac, &QTimer::timeout, [this] { ++tiky; });
        casovac.start(20);
    }
};

long long msOd(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
}

} // namespace

// The list comes on a thread of its own: the dialog is up and its event loop runs while a server
// stalls or trickles; Cancel or Close stop the transfer within a second, with no message.
TEST_F(DialogAktualizace, WhileTheListLoadsTheDialogRunsAndCancelOrCloseStopIt) {
    // A delay of 60000 ms outlasts each limit below, so only the cancelling can end those cases.
    // The 400 spaces make the trickled body long enough to be still on its way after 600 ms.
    const struct {
        const char* popis;
        testsupport::MalyServer::Odpoved odpoved;
        bool zavrit; // Close instead of Cancel
        bool prubeh; // the body's length is known, so the bar shows how much came
    } pripady[] = {
        {"stalled, Cancel", {200, "9;Nov\xE1;2.6.2020;3|", 60000}, false, false},
        {"trickling, Cancel", {200, "9;Nov\xE1;2.6.2020;3|" + std::string(400, ' '), 0, "", 5}, false, true},
        {"stalled, Close", {200, "9;Nov\xE1;2.6.2020;3|", 60000}, true, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        // Each case has a server of its own, so a reply still held back cannot delay the next one.
        testsupport::MalyServer pomaly;
        pomaly.Nastav("/aktualizace.php", p.odpoved);
        platform::TRegistr().WriteString("Sluzby", "AdresaAktualizaci", pomaly.Adresa());
        zpravy.clear();
        // Held by pointer so that the destruction can be timed at the end of the case.
        auto d = std::make_unique<TFAktualizace>();
        pripravDialog(*d);
        TPocitadloTiku tiky;
        std::chrono::steady_clock::time_point zruseno, konec;
        int nacteno = 0;
        // The signal comes after a cancelled load too, and exactly once; its time shows how fast
        // the transfer stopped.
        QObject::connect(d.get(), &TFAktualizace::SeznamNacten, [&] {
            ++nacteno;
            konec = std::chrono::steady_clock::now();
        });
        // Set before Zobraz, which keeps control until the dialog has closed.
        QTimer::singleShot(600, d.get(), [&] {
            EXPECT_TRUE(d->isVisible());
            EXPECT_TRUE(d->NacitaSeznam());
            EXPECT_TRUE(d->BPrerusit->isEnabled());
            EXPECT_FALSE(d->BOK->isEnabled());
            EXPECT_GT(tiky.tiky, 10);
            if (p.prubeh) {
                EXPECT_EQ(d->Progress->maximum(), 100);
                EXPECT_GT(d->Progress->value(), 0);
                EXPECT_LT(d->Progress->value(), 100);
            } else {
                // A QProgressBar whose minimum and maximum are both 0 shows a busy indicator.
                EXPECT_EQ(d->Progress->maximum(), 0); // busy: nothing known yet
            }
            zruseno = std::chrono::steady_clock::now();
            (p.zavrit ? d->BStorno : d->BPrerusit)->click();
            // Cancel ends only the loading and leaves the dialog open, so it is closed separately
            // 1.5 s later.
            if (!p.zavrit) QTimer::singleShot(1500, d.get(), [&] { d->close(); });
        });
        const auto t0 = std::chrono::steady_clock::now();
        d->Zobraz(&stat);
        EXPECT_EQ(nacteno, 1);
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(konec - zruseno).count(), 1000);
        if (p.zavrit) {
            // 600 ms until the click and at most a second to stop fit into the limit. The Cancel
            // cases stay open longer by design and are not measured here.
            EXPECT_LT(msOd(t0), 2000);
        }
        // The text after << is evaluated only when the check fails, and then there is a first
        // message to print.
        EXPECT_TRUE(zpravy.empty()) << zpravy.front();
        EXPECT_EQ(d->LVOblasti->topLevelItemCount(), 0);
        EXPECT_FALSE(d->BPrerusit->isEnabled());
        EXPECT_EQ(d->Progress->maximum(), 100);
        // After the load the bar is back from the busy state to 0 of 100.
        EXPECT_EQ(d->Progress->value(), 0);
        // The transfer's thread has stopped: the dialog goes at once.
        const auto t1 = std::chrono::steady_clock::now();
        d.reset();
        EXPECT_LT(msOd(t1), 1000);
    }
}

// The check at start waits for the list with the event loop running, and Cancel ends the wait.
TEST_F(DialogAktualizace, WaitingForTheListKeepsTheEventLoopRunning) {
    testsupport::MalyServer pomaly;
    pomaly.Nastav("/aktualizace.php", {200, "9;Nov\xE1;2.6.2020;3|", 60000});
    platform::TRegistr().WriteString("Sluzby", "AdresaAktualizaci", pomaly.Adresa());
    TFAktualizace d;
    pripravDialog(d);
    TPocitadloTiku tiky;
    std::chrono::steady_clock::time_point zruseno;
    // The timer can fire only if NactiSeznam runs an event loop while it waits; otherwise the list
    // would not be cancelled at all.
    QTimer::singleShot(600, &d, [&] {
        EXPECT_GT(tiky.tiky, 10);
        zruseno = std::chrono::steady_clock::now();
        d.BPrerusitClick();
    });
    EXPECT_FALSE(d.NactiSeznam(false));
    EXPECT_LT(msOd(zruseno), 1000);
    // Cancelling is no failure: the result is false as for one, but the user is told nothing.
    EXPECT_TRUE(zpravy.empty()) << zpravy.front();
}

// Cancel stops the worker within a second, while a package stalls or trickles or while it waits
// to try again; nothing is reported, the rows not installed stay ticked, and the dialog closes
// again.
TEST_F(DialogAktualizace, CancelStopsTheWorkerWithinASecond) {
    vytvorOblast(pracovni.path(), 9, "Devět");
    const std::string b9 = zip(pracovni / "9.zip", {{"9.obl", testsupport::readFile(pracovni / "9.obl")}});
    // The first two cases are cancelled during the transfer, the third in the pause after a failed
    // attempt. Only the trickling one has received part of the package by then, so only there is
    // the bar checked.
    const struct {
        const char* popis;
        std::vector<testsupport::MalyServer::Odpoved> odpovedi;
        bool prubeh;
    } pripady[] = {
        {"stalled", {{200, b9, 60000}}, false},
        {"trickling", {{200, std::string(400, 'x'), 0, "", 5}}, true},
        {"waiting to try again", {{500, "", 0}, {200, b9, 0}}, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        testsupport::MalyServer pomaly;
        pomaly.Nastav("/aktualizace.php", {200, "9;Dev\xECt;1.5.2019;1|", 0});
        pomaly.NastavPoradi("/aktualizace/9.zip", p.odpovedi);
        platform::TRegistr().WriteString("Sluzby", "AdresaAktualizaci", pomaly.Adresa());
        zpravy.clear();
        TFAktualizace d;
        pripravDialog(d);
        // The pause is as long as the stall, so the third case ends in time only if the cancelling
        // interrupts the pause as well.
        d.CekaniPredOpakovanimMs = 60000;
        ASSERT_TRUE(d.NactiSeznam(true));
        EXPECT_FALSE(d.BPrerusit->isEnabled());
        d.show();
        TPocitadloTiku tiky;
        d.BOKClick();
        EXPECT_TRUE(d.BPrerusit->isEnabled());
        std::chrono::steady_clock::time_point zruseno;
        QTimer::singleShot(600, &d, [&] {
            EXPECT_TRUE(d.Bezi);
            EXPECT_GT(tiky.tiky, 10);
            if (p.prubeh) {
                EXPECT_GT(d.Progress->value(), 50); // half of the one row's share, and more as it comes
            }
            d.close(); // refused while the worker runs
            EXPECT_TRUE(d.isVisible());
            zruseno = std::chrono::steady_clock::now();
            d.BPrerusit->click();
        });
        // The timer above fires inside the event loop of this wait, where the cancelling happens.
        ASSERT_TRUE(pockejNaKonec(d));
        EXPECT_LT(msOd(zruseno), 1000);
        EXPECT_TRUE(zpravy.empty()) << zpravy.front();
        // A cancelled install leaves no map file behind.
        EXPECT_FALSE(fs::exists(mapy / "9.obl"));
        ASSERT_EQ(d.LVOblasti->topLevelItemCount(), 1);
        EXPECT_EQ(d.LVOblasti->topLevelItem(0)->checkState(0), Qt::Checked);
        EXPECT_TRUE(d.BOK->isEnabled());
        EXPECT_FALSE(d.BPrerusit->isEnabled());
        EXPECT_EQ(d.Progress->value(), 0);
        d.close();
        EXPECT_FALSE(d.isVisible());
    }
}

// The user's edit file is replayed after the install; the lines the replay left out are reported
// once the installs end, with their count and the first one's number, and the rest replayed.
TEST_F(DialogAktualizace, LinesOfTheEditFileLeftOutAfterAnInstallAreReported) {
    vytvorOblast(pracovni.path(), 9, "Devět");
    // The packaged area is loaded to write a genuine journal line: the place as text before and
    // after the renaming, split by "@@@". The old text has to be taken before the name changes.
    TOblast o;
    o.NastavSoubor("9");
    ASSERT_TRUE(o.Nacti(pracovni.path(), true, true));
    TUzel* u = o.Uzly->VratPrvni();
    const int id = u->ID;
    const std::string stary = u->PrevedNaText();
    u->Nazev = platform::utf8ToCp1250("Moje jméno");
    const std::string prejmenovani = "UPRAVA " + stary + "@@@" + u->PrevedNaText();
    testsupport::writeFile(mapy / "9.txt", "nonsense\r\n" + prejmenovani + "\r\nUPRAVA UZEL|1|\r\n");
    const std::string b9 = zip(pracovni / "9.zip", {{"9.obl", testsupport::readFile(pracovni / "9.obl")},
                                                    {"9.dat", testsupport::readFile(pracovni / "9.dat")}});
    server.Nastav("/aktualizace.php", {200, "9;Dev\xECt;1.5.2019;1|", 0});
    server.Nastav("/aktualizace/9.zip", {200, b9, 0});

    TFAktualizace d;
    pripravDialog(d);
    // This option is what the replay of 9.txt depends on in this test.
    d.CBNacistUpravy->setChecked(true);
    ASSERT_TRUE(d.NactiSeznam(true));
    d.BOKClick();
    ASSERT_TRUE(pockejNaKonec(d));
    EXPECT_EQ(zpravy, (std::vector<std::string>{
                          "Mapa 9: ze souboru úprav mapy nebylo možné načíst řádků: 2, první z nich je řádek 1. "
                          "Ostatní úpravy byly načteny.",
                          "Všechny mapy jsou aktuální."}));
    // Read into a new object from the map folder, so the name found there shows that the replayed
    // edit was saved and not only held in memory.
    TOblast nova;
    nova.NastavSoubor("9");
    ASSERT_TRUE(nova.Nacti(mapy.path(), true, true));
    ASSERT_NE(nova.Uzly->NajdiPodleID(id), nullptr);
    EXPECT_EQ(platform::cp1250ToUtf8(nova.Uzly->NajdiPodleID(id)->Nazev), "Moje jméno");
}
