// The maintainer's generators: the SQL files run in sqlite3 as they stand, data.txt's values read
// back whole by a shell, the CSV appended, media and photos written under safe names.
#include "editing/Generatory.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "mapview/Piktogramy.h"
#include "model/Data.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "platform/Jpeg.h"
#include "publishing/ExportObrazku.h"
#include "settings/Nastaveni.h"
#include "tests/publishing/TrasaObrazku.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/model/MalaOblast.h"
#include "tests/support/Prikaz.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::readFile;

namespace {

bool maSqlite() { return testsupport::spustPrikaz("sqlite3 -version").kod == 0; }

std::string sqlite(const fs::path& db, const std::string& prikazy)
{
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "p.sql", prikazy);
    return testsupport::spustPrikaz("sqlite3 -batch -bail '" + db.string() + "' < '" + (d / "p.sql").string() + "'").vystup;
}

TData* medium(TOblast& o, TUzel* u, int id, const std::string& nazev, int druh, int pozice, int delka,
              const std::string& text = {})
{
    auto* d = new TData;
    d->ID = id;
    d->Nazev = nazev;
    d->Druh = druh;
    d->Pozice = pozice;
    d->Delka = delka;
    d->Text = text;
    o.Media->Pridej(d);
    u->Media->Pridej(d);
    return d;
}

TEST(Generatory, ThePlaceListRunsInSqliteAndLeavesOutNamesWithAnApostrophe)
{
    if (!maSqlite())
        GTEST_SKIP() << "sqlite3 is not installed (./dev test installs it)";
    TOblast o;
    o.Soubor = "42";
    mala::misto(o, 1, "Babice", 16, 49);
    mala::misto(o, 2, "U Jana's", 16, 49);
    mala::misto(o, 3, "", 16, 49);
    mala::misto(o, 4, "Z\xe1mek; DROP TABLE mista", 16, 49);
    testsupport::ScratchDir d;
    std::vector<std::string> vynechane;
    ASSERT_TRUE(ZapisSeznamMist(o, d.path(), vynechane));
    EXPECT_EQ(vynechane, std::vector<std::string>{"U Jana's"});
    const std::string db = (d / "t.db").string();
    const std::string v = sqlite(db, "CREATE TABLE mista(nazev TEXT, oblast INTEGER);\n" + readFile(d / "mista42.txt") +
                                         "SELECT count(*), sum(oblast) FROM mista;\n");
    EXPECT_EQ(v, "2|84\n");
}

TEST(Generatory, TheMediaStatementRunsInSqliteWithApostrophesDoubled)
{
    if (!maSqlite())
        GTEST_SKIP() << "sqlite3 is not installed (./dev test installs it)";
    TOblast o;
    o.Data = std::make_unique<TProudDat>();
    const std::string bajty = "JPEGtextRTF!";
    o.Data->assign(bajty.begin(), bajty.end());
    TUzel* u = mala::misto(o, 7, "A", 16, 49);
    medium(o, u, 1, "leto", 1, 0, 4, "Kostel sv. Jana's");
    medium(o, u, 2, "popis.txt", 2, 4, 4, "'); DROP TABLE media; --");
    medium(o, u, 3, "zima", 4, 0, 4);            // winter photos are not exported
    medium(o, u, 4, "Kriv\xedn.txt", 2, 4, 4);   // one of the texts the site keeps none of
    medium(o, u, 5, "h.rtf", 3, 8, 4);
    testsupport::ScratchDir d;
    std::string radky;
    EXPECT_EQ(ZapisMediaOblasti(o, d.path(), radky), 3);
    EXPECT_EQ(readFile(d / "Media" / "7-1.jpg"), "JPEG");
    EXPECT_EQ(readFile(d / "Media" / "7-5.rtf"), "RTF!");
    const std::string v = sqlite((d / "t.db").string(),
                                 "CREATE TABLE media(id_mista INTEGER, soubor TEXT, typ TEXT, poznamka TEXT);\n" +
                                     PrikazMedii(radky) + "SELECT soubor, typ, poznamka FROM media ORDER BY soubor;\n");
    EXPECT_EQ(v, "7-1.jpg|jpg|Kostel sv. Jana's\n7-2.txt|txt|'); DROP TABLE media; --\n7-5.rtf|rtf|\n");
}

TEST(Generatory, DataTxtValuesReadBackWholeInAShell)
{
    THlavickaOblasti h;
    h.ID = 12;
    h.Nazev = "Hora \"Na $kopci\" \\ les";
    h.Spravce = "Jan";
    h.Stat = 1;
    h.PocetUzlu = 30;
    h.Sousede = std::make_unique<TSpojOblasti>();
    h.Sousede->NactiZTextu("5S1;123V0;");
    testsupport::ScratchDir d;
    ASSERT_TRUE(ZapisInfoOOblastech({{&h, "3.2.2025"}}, d.path()));
    const std::string t = readFile(d / "data.txt");
    EXPECT_EQ(t.rfind("$pocet_oblasti = 1;\n\n$pole_oblasti[1] = ", 0), 0u) << t;
    EXPECT_NE(t.find("$id_oblasti[1] = 12;\n"), std::string::npos);
    EXPECT_NE(t.find("$mist_oblasti[1] = 30;\n"), std::string::npos);
    EXPECT_NE(t.find("$sousede_oblasti[1] = \"5, 123\";\n"), std::string::npos);
    // The name's value as written, read by a shell's double-quote rules (the same as the web
    // site's script language for these three escapes).
    const std::string promenna = "$pole_oblasti[1] = ";
    const std::size_t od = t.find(promenna) + promenna.size();
    const std::string hodnota = t.substr(od, t.find(";\n", od) - od);
    testsupport::writeFile(d / "cti.sh", "printf '%s' " + hodnota + "\n");
    EXPECT_EQ(testsupport::spustPrikaz("sh '" + (d / "cti.sh").string() + "'").vystup, std::string(h.Nazev));
}

TEST(Generatory, TheCsvIsAppendedAndPhotosGetSafeNames)
{
    TOblast o;
    o.ID = 9;
    o.Data = std::make_unique<TProudDat>();
    const std::string bajty = "abcdef";
    o.Data->assign(bajty.begin(), bajty.end());
    TUzel* u = mala::misto(o, 1, "Babice", 16.25, 49.5, 512);
    mala::misto(o, 2, "", 16, 49);
    medium(o, u, 1, "../ven", 4, 0, 3);
    medium(o, u, 2, "hrad.jpg", 1, 3, 3);
    testsupport::ScratchDir d;
    ASSERT_TRUE(PridejMistaDoCsv(o, d / "mista.csv"));
    ASSERT_TRUE(PridejMistaDoCsv(o, d / "mista.csv"));
    EXPECT_EQ(readFile(d / "mista.csv"), "1;Babice;49.5;16.25;512\n1;Babice;49.5;16.25;512\n");
    EXPECT_EQ(ZapisFotkyOblasti(o, d.path()), 2);
    EXPECT_EQ(readFile(d / "Fotky" / "9" / "..ven.jpg"), "abc");
    EXPECT_EQ(readFile(d / "Fotky" / "9" / "hrad.jpg"), "def");
    EXPECT_FALSE(fs::exists(d / "Fotky" / "ven.jpg"));
}

} // namespace

namespace {

void ulozOblast(const fs::path& slozka, const std::string& zaklad, int stat)
{
    TOblast o;
    o.NastavSoubor(zaklad);
    o.ID = std::stoi(zaklad);
    o.Stat = stat;
    o.ZalohovatOblast = false;
    mala::misto(o, 1, "Obec", 16.5, 49.5);
    mala::misto(o, 2, "Konec", 17.5, 50.5);
    ASSERT_TRUE(o.Uloz(slozka).Ok());
}

TEST(Generatory, StampsAreLoadedIntoEveryAreaOfTheCatalogueAfterTheFirstBySaving)
{
    testsupport::ScratchDir d;
    for (const auto& [zaklad, stat] : {std::pair{"1", 1}, std::pair{"5", 1}, std::pair{"6", 2}, std::pair{"7", 3}})
        ulozOblast(d.path(), zaklad, stat);
    TNastaveniGeneratoru n;
    n.ZnamkyCsv = testsupport::dataDir() / "editing" / "znamky.csv";
    n.ZnamkyXml = testsupport::dataDir() / "editing" / "znamky.xml";
    // The box (16.5..17.5 E, 49.5..50.5 N, from the places) holds the CSV's Bouzov and the XML's
    // Ďumbier.
    const auto chyby = NactiZnamkyDoVsechOblasti({"1", "5", "6", "7", "99"}, d.path(), n);
    EXPECT_EQ(chyby, std::vector<std::string>{"99"});
    auto pocet = [&](const std::string& zaklad) {
        TOblast o;
        o.NastavSoubor(zaklad);
        EXPECT_TRUE(o.Nacti(d.path(), true, true).Ok());
        return o.Uzly->VratPocet();
    };
    EXPECT_EQ(pocet("1"), 2) << "the first area of the catalogue is left alone";
    EXPECT_EQ(pocet("5"), 3);
    EXPECT_EQ(pocet("6"), 3);
    EXPECT_EQ(pocet("7"), 2) << "no list for country 3";
}

} // namespace

namespace {

THlavickaOblasti* hlavicka(THlavicky& k, int stat, const std::string& soubor, double z, double v, double j, double s)
{
    auto* h = new THlavickaOblasti;
    h->Stat = stat;
    h->Soubor = soubor;
    h->Zapad = z;
    h->Vychod = v;
    h->Jih = j;
    h->Sever = s;
    k.Pridej(h);
    return h;
}

bool cerna(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; }

// Pixels of the writing strictly inside the rectangle, two pixels off its edges, on white.
int tmavychUvnitr(const QImage& i, const QRect& r)
{
    int n = 0;
    for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
        for (int x = r.left() + 2; x < r.right() - 1; ++x)
            n += qGray(i.pixel(x, y)) < 160;
    return n;
}

} // namespace

TEST(Generatory, TheOverviewDrawsEveryBoxOfTheCountryWithItsNameOverThePicture)
{
    THlavicky k;
    // Czechia's preset box is 12.2..18.8 E, 48.56..51.05 N; on 413 x 236 pixels 13..14 E and
    // 50..50.5 N fall at 50.06, 52.45, 62.58 and 47.36 pixels: truncated to whole pixels.
    THlavickaOblasti* a = hlavicka(k, 1, "101", 13.0, 14.0, 50.0, 50.5);
    THlavickaOblasti* b = hlavicka(k, 1, "7", 16.0, 17.5, 49.0, 50.0);
    hlavicka(k, 3, "300", 14.5, 15.5, 49.0, 50.0);  // another country: not on this overview
    THlavickaOblasti* sk = hlavicka(k, 2, "205", 18.0, 19.0, 48.5, 49.0);
    EXPECT_EQ(ObdelnikNaPrehledu(*a, 1, QSize(413, 236)), QRect(50, 52, 62, 47));

    QImage podklad(413, 236, QImage::Format_ARGB32);
    podklad.fill(Qt::transparent);
    {
        QPainter p(&podklad);
        p.fillRect(QRect(380, 200, 10, 10), QColor(0x20, 0xA0, 0x40));
    }
    const QImage cr = CelkovaMapa(podklad, 1, k);
    ASSERT_EQ(cr.size(), QSize(413, 236));
    EXPECT_EQ(cr.pixel(385, 205), QColor(0x20, 0xA0, 0x40).rgb()) << "the picture stays under the boxes";
    EXPECT_EQ(cr.pixel(5, 5), QColor(Qt::white).rgb()) << "a transparent picture lies on white";
    for (const THlavickaOblasti* h : {a, b}) {
        const QRect r = ObdelnikNaPrehledu(*h, 1, cr.size());
        EXPECT_TRUE(cerna(cr.pixel(r.left(), r.center().y()))) << h->Soubor;
        EXPECT_TRUE(cerna(cr.pixel(r.center().x(), r.top()))) << h->Soubor;
        EXPECT_GT(tmavychUvnitr(cr, r), 5) << "the base name inside box " << h->Soubor;
    }
    const QRect jinyStat = ObdelnikNaPrehledu(*k.VratPolozku(2), 1, cr.size());
    EXPECT_FALSE(cerna(cr.pixel(jinyStat.left(), jinyStat.center().y())));
    EXPECT_EQ(tmavychUvnitr(cr, jinyStat), 0);

    // Both overviews as BMP files into the output folder, each with its own country's boxes.
    testsupport::ScratchDir d;
    QImage podkladSR(413, 197, QImage::Format_ARGB32);
    podkladSR.fill(Qt::white);
    std::string chyba;
    ASSERT_TRUE(ZapisCelkoveMapy(k, podklad, podkladSR, d / "vystup", chyba)) << chyba;
    QImage mapacr, mapasr;
    ASSERT_TRUE(mapacr.load(QString::fromStdString((d / "vystup" / "mapacr.bmp").string()), "BMP"));
    ASSERT_TRUE(mapasr.load(QString::fromStdString((d / "vystup" / "mapasr.bmp").string()), "BMP"));
    EXPECT_EQ(mapacr.size(), QSize(413, 236));
    EXPECT_EQ(mapasr.size(), QSize(413, 197));
    const QRect r = ObdelnikNaPrehledu(*sk, 2, mapasr.size());
    EXPECT_TRUE(cerna(mapasr.pixel(r.left(), r.center().y())));
    EXPECT_GT(tmavychUvnitr(mapasr, r), 5);
}

TEST(Generatory, ProfilesAndMapsOfAFolderOfRouteFilesWithTheTrailsSwitchedOffForTheRunOnly)
{
    testsupport::DocasneNastaveni registr;
    testsupport::ScratchDir d;
    const fs::path mapy = d / "mapy";
    trasaobrazku::TOblastSTrasou a;
    ASSERT_TRUE(a.Vytvor(mapy, 7, 120));
    const fs::path trasy = d / "trasy";
    fs::create_directories(trasy);
    // The same route as "1" (a region: margin 250) and as "3" (margin 50); a route file whose
    // area is not installed; a file that is no route file.
    ASSERT_TRUE(a.Uloz(trasy / "1.t"));
    ASSERT_TRUE(a.Uloz(trasy / "3.t"));
    ASSERT_TRUE(UlozTrasuDoSouboru(trasy / "9.t", "9", *a.trasa));
    testsupport::writeFile(trasy / "pozn.txt", "x");

    TNastaveni nastaveni;
    const std::string ulozene = registr.Obsah();
    const TVysledekHromadnehoExportu r = ZapisMapyAProfily(trasy, mapy, nastaveni, &ILItinerar(), nullptr);
    EXPECT_EQ(r.Souboru, 2);
    EXPECT_EQ(r.Obrazku, 4);
    EXPECT_EQ(r.Preskoceno, 1) << "the route of an area that is not installed";
    EXPECT_FALSE(r.Zastaveno);
    std::set<std::string> soubory;
    for (const auto& e : fs::directory_iterator(trasy))
        soubory.insert(e.path().filename().string());
    EXPECT_EQ(soubory, (std::set<std::string>{"1.t", "3.t", "9.t", "pozn.txt", "1 - profil.jpg", "1 - mapa.jpg",
                                              "3 - profil.jpg", "3 - mapa.jpg"}));
    QImage i;
    ASSERT_TRUE(i.load(QString::fromStdString((trasy / "1 - profil.jpg").string()), "JPEG"));
    EXPECT_EQ(i.size(), QSize(1299, 352));
    ASSERT_TRUE(i.load(QString::fromStdString((trasy / "3 - mapa.jpg").string()), "JPEG"));
    EXPECT_EQ(i.size(), QSize(1382, 709));
    EXPECT_EQ(readFile(trasy / "1 - profil.jpg"), readFile(trasy / "3 - profil.jpg"));
    EXPECT_NE(readFile(trasy / "1 - mapa.jpg"), readFile(trasy / "3 - mapa.jpg")) << "the margin follows the name";

    // The pictures are drawn with the trails and the scale bar off, at quality 100: the same
    // bytes as drawing them so here; the program's settings keep their switches and nothing
    // was saved.
    const TNastaveni vypnute = NastaveniMapAProfilu(nastaveni);
    EXPECT_FALSE(vypnute.Profil.PesiZnaceni || vypnute.Profil.CykloZnaceni || vypnute.Mapa.PesiZnaceni ||
                 vypnute.Mapa.CykloZnaceni || vypnute.Mapa.Meritko);
    EXPECT_TRUE(nastaveni.Profil.PesiZnaceni && nastaveni.Profil.CykloZnaceni && nastaveni.Mapa.PesiZnaceni &&
                nastaveni.Mapa.CykloZnaceni && nastaveni.Mapa.Meritko);
    EXPECT_EQ(registr.Obsah(), ulozene);
    TStat stat;
    stat.NactiHlavickyOblasti(mapy);
    TPodkladyObrazku z;
    z.Trasa = a.trasa.get();
    z.Oblast = a.oblast.get();
    z.Stat = &stat;
    z.Obrazky = &ILItinerar();
    z.RezimGps = 0;
    TVolbyObrazku v;
    v.SirkaMapy = 1382;
    v.VyskaMapy = 709;
    v.OkrajMapy = 50;
    auto mapa = [&](const TNastaveni& n) {
        z.Nastaveni = &n;
        QImage o;
        std::string data;
        EXPECT_EQ(VykresliStrankuObrazku(StrankaMapa, o, v, z), TDuvodObrazku::Nakresleno);
        EXPECT_TRUE(jpeg::encode(o, 100, data));
        return data;
    };
    EXPECT_EQ(mapa(vypnute), readFile(trasy / "3 - mapa.jpg"));
    EXPECT_NE(mapa(nastaveni), readFile(trasy / "3 - mapa.jpg")) << "the trails would show";
}
