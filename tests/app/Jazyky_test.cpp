// A language file over the program's own windows: every window made at start takes the file's
// captions and control texts, and the dialogs' messages follow the language loaded last.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "app/Aktualizace.h"
#include "app/KontrolaVysek.h"
#include "app/Kontrolor.h"
#include "app/VlastnostiCest.h"
#include "app/Nastaveni.h"
#include "app/Otevrioblast.h"
#include "app/Unit1.h"
#include "app/ViceCest.h"
#include "app/Vysvetlivky.h"
#include "app/Zprava.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/Uzel.h"
#include "model/Stat.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"
#include "settings/Zpravy.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/MalyServer.h"
#include "tests/support/TestSupport.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class JazykOken : public ::testing::Test {
protected:
    testsupport::DocasneNastaveni nast;
    testsupport::ScratchDir jazyky, mapy;
    std::unique_ptr<TForm1> w;

    void SetUp() override
    {
        w = std::make_unique<TForm1>();
        FNast->Prostredi.SlozkaMap = mapy.path().string() + "/";
    }
    void TearDown() override
    {
        // The program-wide message texts go back to the built-in ones for the next test.
        NactiJazyk({VestavenyJazyk, jazyky.path(), false, w.get(), &w->Nazvy, &ZpravyOken});
        w.reset();
    }
    // Writes a language file; the text is UTF-8 here and windows-1250 on disk.
    void Soubor(const char* jazyk, const char* obsahUtf8)
    {
        testsupport::writeFile(jazyky / (std::string(jazyk) + ".ini"), platform::utf8ToCp1250(obsahUtf8));
    }
    void Nacti(const char* jazyk, bool spousteni)
    {
        NactiJazyk({jazyk, jazyky.path(), spousteni, w.get(), &w->Nazvy, &ZpravyOken});
    }
};

THlavickaOblasti* hlavicka(THlavicky& k, int id, const char* nazev)
{
    auto* h = new THlavickaOblasti;
    h->ID = id;
    h->Stat = 1;
    h->Nazev = platform::utf8ToCp1250(nazev);
    h->Soubor = std::to_string(id);
    h->Zapad = 14;
    h->Sever = 50;
    h->Vychod = 14.5;
    h->Jih = 49.7;
    h->Sousede = std::make_unique<TSpojOblasti>();
    k.Pridej(h);
    return h;
}

} // namespace

TEST_F(JazykOken, EveryWindowMadeAtStartTakesTheFilesTexts)
{
    ASSERT_NE(FZprava, nullptr);
    ASSERT_NE(FNast, nullptr);
    ASSERT_NE(FOblast, nullptr);
    ASSERT_NE(FAktualizace, nullptr);
    ASSERT_NE(FViceCest, nullptr);
    ASSERT_NE(FVysvetlivky, nullptr);
    Soubor("English",
           "[Form1]\nForm1=Main\nMMapa=&Map\n"
           "[FNast]\nFNast=Settings\n"
           "[FZprava]\nDotaz=Question\n"
           "[FOblast]\nFOblast=Open map\nTSOblasti1=Czechia\nTSOblasti2=Slovakia\nTSOblasti3=Other\n"
           "TSOblasti4=Search\nLVOblasti10=Area\nGBOblast=Map information\nBOtevrit=&Open\n"
           "BStorno=&Cancel\nLStat=Country\n"
           "[FAktualizace]\nFAktualizace=Map updates\nLVOblasti0=Map name\nLVOblasti1=Number\n"
           "LVOblasti2=Installed\nLVOblasti3=Update\nBOK=&Update chosen\nBStorno=&Close\n"
           "BOznacVse=Tick all\nBZrusOznaceni=Untick all\nCBNacistUpravy=Reapply my edits\n"
           "CBUpozorneniNaAktualizace=Tell me of updates at start\n"
           "[FViceCest]\nFViceCest=Several paths\nLabel1=Which path?\nBOK=O&K\n"
           "[FVysvetlivky]\nFVysvetlivky=Legend\nTSMista=Places\nBStorno=&Close\n");
    // The first show's load: another language than Czech changes the texts at once.
    Nacti("English", true);
    FZprava->Priprav("?", TFZprava::IkonaDotaz, TFZprava::SadaOk);

    const struct {
        const char* okno;
        const char* klic;
        const char* hodnota;
        std::function<QString()> text;
    } pripady[] = {
        {"Form1", "MMapa", "&Map", [&] { return w->MMapa->title(); }},
        {"FNast", "FNast", "Settings", [] { return FNast->windowTitle(); }},
        {"FZprava", "Dotaz", "Question", [] { return FZprava->windowTitle(); }},
        {"FOblast", "FOblast", "Open map", [] { return FOblast->windowTitle(); }},
        {"FOblast", "TSOblasti1", "Czechia", [] { return FOblast->PCOblasti->tabText(0); }},
        {"FOblast", "TSOblasti2", "Slovakia", [] { return FOblast->PCOblasti->tabText(1); }},
        {"FOblast", "TSOblasti3", "Other", [] { return FOblast->PCOblasti->tabText(2); }},
        {"FOblast", "TSOblasti4", "Search", [] { return FOblast->PCOblasti->tabText(3); }},
        {"FOblast", "LVOblasti10", "Area", [] { return FOblast->LVOblasti[0]->headerItem()->text(0); }},
        {"FOblast", "GBOblast", "Map information", [] { return FOblast->GBOblast->title(); }},
        {"FOblast", "BOtevrit", "&Open", [] { return FOblast->BOtevrit->text(); }},
        {"FOblast", "BStorno", "&Cancel", [] { return FOblast->BStorno->text(); }},
        {"FOblast", "LStat", "Country", [] { return FOblast->LStat->text(); }},
        {"FAktualizace", "FAktualizace", "Map updates", [] { return FAktualizace->windowTitle(); }},
        {"FAktualizace", "LVOblasti0", "Map name", [] { return FAktualizace->LVOblasti->headerItem()->text(0); }},
        {"FAktualizace", "LVOblasti3", "Update", [] { return FAktualizace->LVOblasti->headerItem()->text(3); }},
        {"FAktualizace", "BOK", "&Update chosen", [] { return FAktualizace->BOK->text(); }},
        {"FAktualizace", "BStorno", "&Close", [] { return FAktualizace->BStorno->text(); }},
        {"FAktualizace", "BOznacVse", "Tick all", [] { return FAktualizace->BOznacVse->text(); }},
        {"FAktualizace", "BZrusOznaceni", "Untick all", [] { return FAktualizace->BZrusOznaceni->text(); }},
        {"FAktualizace", "CBNacistUpravy", "Reapply my edits", [] { return FAktualizace->CBNacistUpravy->text(); }},
        {"FAktualizace", "CBUpozorneniNaAktualizace", "Tell me of updates at start",
         [] { return FAktualizace->CBUpozorneniNaAktualizace->text(); }},
        {"FViceCest", "FViceCest", "Several paths", [] { return FViceCest->windowTitle(); }},
        {"FViceCest", "Label1", "Which path?", [] { return FViceCest->Label1->text(); }},
        {"FViceCest", "BOK", "O&K", [] { return FViceCest->BOK->text(); }},
        {"FVysvetlivky", "FVysvetlivky", "Legend", [] { return FVysvetlivky->windowTitle(); }},
        {"FVysvetlivky", "TSMista", "Places", [] { return FVysvetlivky->PageControl1->tabText(0); }},
        {"FVysvetlivky", "BStorno", "&Close", [] { return FVysvetlivky->BStorno->text(); }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.okno) + "/" + p.klic);
        EXPECT_EQ(p.text(), U(p.hodnota));
    }
    // The main window's caption is never the file's; each same-named button keeps to its window.
    EXPECT_EQ(w->windowTitle().toStdString().rfind("Sordana", 0), 0u);
    EXPECT_NE(FOblast->BStorno->text(), FAktualizace->BStorno->text());
}

TEST_F(JazykOken, DialogMessagesFollowTheLanguageLoadedLast)
{
    testsupport::MalyServer server;
    platform::TRegistr().WriteString("Sluzby", "AdresaAktualizaci", server.Adresa());
    std::vector<std::string> zpravy;
    auto zaznam = [&](const std::string& t, int, int) {
        zpravy.push_back(platform::cp1250ToUtf8(t));
        return 1; // no: the start-up question opens nothing
    };
    FOblast->Zprava = zaznam;
    FAktualizace->Zprava = zaznam;
    THlavicky katalog;
    for (int i = 1; i <= 4; ++i)
        hlavicka(katalog, i, ("Oblast " + std::to_string(i)).c_str());
    FOblast->Katalog = &katalog;
    FOblast->Zaskrtavani = true;

    // Each message the dialogs can show: a fourth ticked area, an empty update list and the
    // question after the start-up check finds updates.
    auto ukaz = [&] {
        zpravy.clear();
        FOblast->NaplnSeznamy();
        QTreeWidget* s = FOblast->LVOblasti[0];
        for (int i = 0; i < s->topLevelItemCount(); ++i)
            s->topLevelItem(i)->setCheckState(0, Qt::Checked);
        server.Nastav("/aktualizace.php", {200, "", 0});
        FAktualizace->NactiSeznam(true);
        server.Nastav("/aktualizace.php", {200, "9;Dev\xECt;1.5.2019;1|", 0});
        FAktualizace->CBUpozorneniNaAktualizace->setChecked(true);
        FAktualizace->ZkontrolujPriStartu(nullptr);
        return zpravy;
    };

    Soubor("English", "[FOblast]\nMaxPocetMap=Three maps at most.\n"
                      "[FAktualizace]\nMapyAktualni=Every map is up to date.\n"
                      "[Form1]\nNalezenyAktualizace=Updates found. Install them?\n");
    Soubor("Deutsch", "[FOblast]\nFOblast=Karte\n");
    const struct {
        const char* jazyk;
        std::vector<std::string> zpravy;
    } pripady[] = {
        {"English", {"Three maps at most.", "Every map is up to date.", "Updates found. Install them?"}},
        // A file without the messages gives the built-in texts, not those of the language before.
        {"Deutsch",
         {"Najednou je možno otevřít maximálně 3 mapy.", "Všechny mapy jsou aktuální.",
          "Byly zjištěny aktualizace map. Přejete si je nainstalovat?"}},
        {"English", {"Three maps at most.", "Every map is up to date.", "Updates found. Install them?"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jazyk);
        Nacti(p.jazyk, false);
        EXPECT_EQ(ukaz(), p.zpravy);
    }
    FOblast->Katalog = nullptr;
}

namespace {

// Opens the legend from the menu and gives its objects picture as shown.
QImage LegendaObjektu(TForm1& w)
{
    QImage obraz;
    bool videno = false;
    QTimer::singleShot(0, FVysvetlivky, [&] {
        videno = FVysvetlivky->isVisible();
        obraz = FVysvetlivky->IObjekty->pixmap().toImage();
        FVysvetlivky->BStorno->click();
    });
    w.MVysvtlivky->trigger();
    EXPECT_TRUE(videno);
    EXPECT_FALSE(FVysvetlivky->isVisible()) << "closed by its button";
    return obraz;
}

// Pixels off the window colour in a box given at 96 pixels per inch.
int MimoPozadi(const QImage& img, double s, int x0, int x1, int y0, int y1)
{
    const QRgb okno = img.pixel(0, 0);
    int n = 0;
    for (int y = int(y0 * s); y < int(y1 * s); ++y)
        for (int x = int(x0 * s); x < int(x1 * s); ++x)
            n += img.pixel(x, y) != okno;
    return n;
}

} // namespace

TEST_F(JazykOken, TheLegendShowsTheKindNamesOfTheLanguageLoadedBeforeOpening)
{
    ASSERT_NE(FVysvetlivky, nullptr);
    EXPECT_EQ(FVysvetlivky->windowTitle(), U("Legenda"));
    ASSERT_EQ(FVysvetlivky->PageControl1->count(), 3);
    EXPECT_EQ(FVysvetlivky->PageControl1->tabText(0), U("Místa"));
    EXPECT_EQ(FVysvetlivky->PageControl1->tabText(1), U("Cesty"));
    EXPECT_EQ(FVysvetlivky->PageControl1->tabText(2), U("Objekty"));
    EXPECT_EQ(FVysvetlivky->PageControl1->currentIndex(), 0);
    EXPECT_EQ(FVysvetlivky->BStorno->text(), U("&Zavřít"));

    const QImage cesky = LegendaObjektu(*w);
    ASSERT_FALSE(cesky.isNull());
    const double s = cesky.width() / 605.0;
    EXPECT_EQ(cesky.height(), int(455 * s));
    Soubor("Deutsch", "[NazevPlosneEntity]\n0=Wald und Wiesen und Weiden\n");
    Nacti("Deutsch", false);
    // Forest is the first surface row; only the long name reaches past x = 180.
    EXPECT_EQ(MimoPozadi(cesky, s, 180, 280, 12, 28), 0);
    EXPECT_GT(MimoPozadi(LegendaObjektu(*w), s, 180, 280, 12, 28), 0);
    Nacti(VestavenyJazyk, false);
    EXPECT_EQ(MimoPozadi(LegendaObjektu(*w), s, 180, 280, 12, 28), 0);
}

// The map checker, the elevation reviews and the route paths' properties take a language file's
// texts, and the checker's rows are written in the messages of the language loaded last.
TEST_F(JazykOken, TheCheckerReviewsAndPathPropertiesTakeTheFilesTexts)
{
    ASSERT_NE(FKontrolor, nullptr);
    ASSERT_NE(FCesty, nullptr);
    ASSERT_NE(FSrtm, nullptr);
    ASSERT_NE(FSrtmHran, nullptr);
    Soubor("English",
           "[FKontrolor]\nFKontrolor=Map check\nBKontrola=&Check\nGroupBox1=Warnings\nCesta=Path\n"
           "NulovaDelka=Zero length\nDetailDelka=Length = #\n"
           "[FCesty]\nCBSmer=Turn the paths the route's way\nRBOdebrat=Remove\n"
           "[FSrtm]\nButton5=Tick by difference\nFiltrOznaceni=Tick filter\n"
           "[FSrtmHran]\nButton5=Tick the different ones\n");
    Nacti("English", false);
    EXPECT_EQ(FKontrolor->windowTitle(), U("Map check"));
    EXPECT_EQ(FKontrolor->BKontrola->text(), U("&Check"));
    EXPECT_EQ(FKontrolor->GroupBox1->title(), U("Warnings"));
    EXPECT_EQ(FCesty->CBSmer->text(), U("Turn the paths the route's way"));
    EXPECT_EQ(FCesty->RBOdebrat->text(), U("Remove"));
    EXPECT_EQ(FSrtm->Button5->text(), U("Tick by difference"));
    EXPECT_EQ(FSrtmHran->Button5->text(), U("Tick the different ones"));

    TOblast o;
    auto* a = new TUzel;
    a->ID = 1;
    a->Druh = 2;
    a->Vyska = 300;
    o.Uzly->Pridej(a);
    auto* h = new THrana;
    h->ID = 4;
    h->Typ = 1;
    h->Delka = 0;
    h->NastavUzel(1, a);
    h->NastavUzel(2, a);
    a->PridejHranu(h);
    o.Hrany->Pridej(h);
    o.Trasy = std::make_unique<TUkazateleNaTrasy>();
    FKontrolor->Priprav(&o, nullptr, &w->Nazvy);
    FKontrolor->BKontrolaClick();
    ASSERT_FALSE(FKontrolor->Nalezy().empty());
    EXPECT_EQ(FKontrolor->Nalezy()[0].IDText, "Path 4");
    EXPECT_EQ(FKontrolor->Nalezy()[0].Chyba, "Zero length");
    EXPECT_EQ(FKontrolor->Nalezy()[0].Detail, "Length = 0");
}
