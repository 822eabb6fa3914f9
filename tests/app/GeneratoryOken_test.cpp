// The maintainer's generators that run through the main window's hidden items: the overview
// bitmaps over the area-choice dialog's pictures, the pictures of a folder of route files, the web
// page of every stored route of the working area, and the XML description of every complete
// stored route of every area from the catalogue's second on; each run over generated areas with
// stored routes written here, and the files they write checked.
#include <gtest/gtest.h>

#include <QMenu>
#include <algorithm>
#include <QPushButton>
#include <QSpinBox>

#include "app/Export.h"
#include "app/ExportHtml.h"
#include "app/Otevrioblast.h"
#include "editing/Generatory.h"
#include "publishing/GeneratoryObrazku.h"
#include "model/Stat.h"
#include "model/TrasyOblasti.h"
#include "platform/Registr.h"
#include "tests/app/Unit1Okno.h"

namespace fs = std::filesystem;

namespace {

// Three areas in the window's map folder, each with stored routes: 3 (the catalogue's first,
// which the XML run leaves out) with "X"; 5 with "A" and "Nula" (one place, no length); 7 with
// "C" and "Neuplna" (its places and path are not in area 7).
struct TKatalog {
    okno::TOkno o;
    TForm1& w = *o.w;
    testsupport::ScratchDir ven;
    std::unique_ptr<TOblast> a3, a5, a7;

    static void uloz(TOblast& oblast, std::vector<std::unique_ptr<TTrasa>> trasy, const fs::path& mapy)
    {
        oblast.Trasy = std::make_unique<TUkazateleNaTrasy>();
        for (auto& t : trasy)
            oblast.Trasy->Pridej(t.release());
        ASSERT_TRUE(UlozTrasy(oblast, mapy));
    }

    TKatalog()
    {
        a3 = okno::NactiOblast(o.mapy.path(), 3, 60);
        a5 = okno::NactiOblast(o.mapy.path(), 5, 150);
        a7 = okno::NactiOblast(o.mapy.path(), 7, 60);
        EXPECT_TRUE(a3 && a5 && a7);
        if (!a3 || !a5 || !a7)
            return;
        std::vector<std::unique_ptr<TTrasa>> t3;
        t3.push_back(okno::ProjdiOblast(*a3, 3, 1, "X"));
        uloz(*a3, std::move(t3), o.mapy.path());

        std::vector<std::unique_ptr<TTrasa>> t5;
        t5.push_back(okno::ProjdiOblast(*a5, 3, 1, "A"));
        auto nula = std::make_unique<TTrasa>();
        nula->ID = 2;
        nula->Nazev = "Nula";
        nula->PridejStart(a5->Uzly->VratPrvni());
        t5.push_back(std::move(nula));
        uloz(*a5, std::move(t5), o.mapy.path());

        std::vector<std::unique_ptr<TTrasa>> t7;
        t7.push_back(okno::ProjdiOblast(*a7, 3, 1, "C"));
        // A path of area 5 whose IDs area 7 does not have: read in area 7 the route is incomplete.
        THrana* cizi = nullptr;
        for (THrana* h = a5->Hrany->VratPrvni(); h; h = a5->Hrany->VratDalsi())
            if (h->ID > 200 && h->Uzel1 && h->Uzel2 && h->Uzel1->ID > 60 && h->Uzel2->ID > 60 && h->Delka > 0)
                cizi = h;
        EXPECT_NE(cizi, nullptr);
        if (cizi) {
            auto neuplna = std::make_unique<TTrasa>();
            neuplna->ID = 2;
            neuplna->Nazev = "Neuplna";
            neuplna->PridejStart(cizi->Uzel1);
            neuplna->PridejCestu(cizi, cizi->Uzel2);
            t7.push_back(std::move(neuplna));
        }
        uloz(*a7, std::move(t7), o.mapy.path());
        w.Stat->NactiHlavickyOblasti(o.mapy.path());
    }
    // Destroyed before area 5, whose places its route refers to.
    ~TKatalog() { a7.reset(); }

    void Otevri(int cislo)
    {
        w.Stat->OtevreneOblasti.Vyprazdni();
        w.Stat->OtevreneOblasti.Pridej(NajdiHlavickuOblasti(w.Stat->Hlavicky, cislo));
        w.OtevriOblasti(true);
        QApplication::processEvents();
    }
};

// Stands in for the maintainer through a run: `dialog` coming up is handed to `obsluha`, a save
// dialog gets the file `soubor` names, the message box OK. Two timers: a timer is not run again
// while its own handler waits in a nested dialog.
struct TObsluha {
    QTimer dialogy, odpovedi;
    QString soubor;
    int otevreni = 0;
    std::vector<std::string> zpravy;
    TObsluha(QDialog* dialog, std::function<void(TObsluha&)> obsluha)
    {
        odpovedi.setInterval(5);
        QObject::connect(&odpovedi, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<QFileDialog*>(m)) {
                d->selectFile(soubor);
                static_cast<QDialog*>(d)->accept();
            } else if (m == FZprava) {
                zpravy.push_back(FZprava->LText->text().toStdString());
                FZprava->B1Click();
            }
        });
        dialogy.setInterval(5);
        QObject::connect(&dialogy, &QTimer::timeout, [this, dialog, obsluha] {
            if (QApplication::activeModalWidget() != dialog)
                return;
            // A dialog that stays open after its turn is closed, so a failure cannot loop.
            if (++otevreni <= 6)
                obsluha(*this);
            if (dialog->isVisible())
                dialog->reject();
        });
        odpovedi.start();
        dialogy.start();
    }
};

bool VZadneNabidce(TForm1& w, QAction* a)
{
    for (QMenu* m : w.findChildren<QMenu*>())
        if (m->actions().contains(a))
            return false;
    return !a->isVisible();
}

} // namespace

TEST(GeneratoryOken, EveryXmlOfTheCompleteStoredRoutesOfEveryAreaAfterTheFirst)
{
    TKatalog k;
    ASSERT_EQ(k.w.Stat->Hlavicky.VratPocet(), 3);
    ASSERT_TRUE(VZadneNabidce(k.w, k.w.VygenerujvechnaXML1));
    std::vector<std::string> videno;
    TObsluha obsluha(FExport, [&](TObsluha& o) {
        const std::string jmeno = k.w.Oblast->Soubor + "-" + FExport->Parametry.Trasa->Nazev;
        videno.push_back(jmeno);
        EXPECT_FALSE(FExport->Parametry.OnLine);
        EXPECT_TRUE(FExport->PXml->isVisible());
        o.soubor = QString::fromStdString((k.ven / (jmeno + ".xml")).string());
        FExport->BExport->click();
    });
    k.w.VygenerujvechnaXML1->trigger();
    EXPECT_EQ(videno, (std::vector<std::string>{"5-A", "7-C"}));
    for (const char* f : {"5-A.xml", "5-A-profil.jpg", "5-A-mapa.jpg", "7-C.xml", "7-C-mapa.jpg"})
        EXPECT_TRUE(fs::exists(k.ven / f)) << f;
    EXPECT_NE(testsupport::readFile(k.ven / "7-C.xml").find("  <nazev>C</nazev>\r\n"), std::string::npos);
    EXPECT_EQ(std::count(obsluha.zpravy.begin(), obsluha.zpravy.end(),
                         "Export prob\xC4\x9Bhl \xC3\xBAp\xC4\x9B\xC5\xA1n\xC4\x9B."),
              2);
    // The run leaves the last area open.
    ASSERT_NE(k.w.Oblast, nullptr);
    EXPECT_EQ(k.w.Oblast->Soubor, "7");
}

TEST(GeneratoryOken, TheWebPageOfEveryStoredRouteOfTheWorkingArea)
{
    TKatalog k;
    k.Otevri(5);
    ASSERT_NE(k.w.Oblast, nullptr);
    ASSERT_TRUE(VZadneNabidce(k.w, k.w.Vygenerujvechnytrasy1));
    std::vector<std::string> videno;
    TObsluha obsluha(FExportHtml, [&](TObsluha& o) {
        videno.push_back(FExportHtml->Parametry.Trasa->Nazev);
        EXPECT_EQ(k.w.Trasa, FExportHtml->Parametry.Trasa) << "the route is the window's current one";
        o.soubor = QString::fromStdString((k.ven / (FExportHtml->Parametry.Trasa->Nazev + ".htm")).string());
        FExportHtml->BExport->click();
    });
    k.w.Vygenerujvechnytrasy1->trigger();
    EXPECT_EQ(videno, (std::vector<std::string>{"A", "Nula"}));
    EXPECT_TRUE(fs::exists(k.ven / "A.htm"));
    EXPECT_TRUE(fs::exists(k.ven / "Obrazky" / "A-mapa.jpg"));
}

TEST(GeneratoryOken, TheOverviewBitmapsOverTheAreaDialogsPictures)
{
    TKatalog k;
    ASSERT_TRUE(VZadneNabidce(k.w, k.w.Vygenerujcelkovoumapu1));
    // Area 7 as one of Slovakia's, its box inside that country's overview.
    THlavickaOblasti* sk = NajdiHlavickuOblasti(k.w.Stat->Hlavicky, 7);
    sk->Stat = 2;
    sk->Zapad = 18.0;
    sk->Vychod = 19.5;
    sk->Jih = 48.5;
    sk->Sever = 49.2;
    {
        platform::TRegistr reg;
        reg.WriteCesta("Prostredi", "SlozkaGeneratoru", (k.ven / "web").string());
        reg.Sync();
    }
    k.w.Vygenerujcelkovoumapu1->trigger();
    QImage cr, sr;
    ASSERT_TRUE(cr.load(QString::fromStdString((k.ven / "web" / "mapacr.bmp").string()), "BMP"));
    ASSERT_TRUE(sr.load(QString::fromStdString((k.ven / "web" / "mapasr.bmp").string()), "BMP"));
    EXPECT_EQ(cr.size(), FOblast->IMapaCR->size());
    EXPECT_EQ(sr.size(), FOblast->IMapaSR->size());
    // The country's outline from the dialog's picture lies under the boxes.
    bool obrys = false;
    for (int y = 0; y < cr.height() && !obrys; ++y)
        for (int x = 0; x < cr.width() && !obrys; ++x)
            obrys = cr.pixel(x, y) == QColor(0xE4, 0xF0, 0xD8).rgb();
    EXPECT_TRUE(obrys);
    // Each box stands where the area-choice dialog puts the area on its picture.
    for (const auto& [cislo, stat, obraz] : {std::tuple{5, 1, &cr}, std::tuple{7, 2, &sr}}) {
        const THlavickaOblasti& h = *NajdiHlavickuOblasti(k.w.Stat->Hlavicky, cislo);
        FOblast->NakresliPrehled(stat);
        const QRect r = FOblast->Obdelnik(h).translated(-FOblast->PosunVlevo, -FOblast->PosunNahore);
        EXPECT_EQ(ObdelnikNaPrehledu(h, stat, obraz->size()), r) << cislo;
        const QRgb hrana = obraz->pixel(r.left(), r.center().y());
        EXPECT_LT(qGray(hrana), 60) << cislo;
    }
}

TEST(GeneratoryOken, TheProfilesAndMapsOfTheRouteFolderLeaveTheSettingsAsTheyWere)
{
    TKatalog k;
    ASSERT_TRUE(VZadneNabidce(k.w, k.w.Vygenerujmapyaprofily1));
    fs::create_directories(k.ven / "trasy");
    ASSERT_TRUE(UlozTrasuDoSouboru(*k.a5, k.ven / "trasy" / "2.t", *k.a5->Trasy->VratPrvni()));
    {
        platform::TRegistr reg;
        reg.WriteCesta("Prostredi", "SlozkaTrasGeneratoru", (k.ven / "trasy").string());
        reg.Sync();
    }
    const std::string predtim = k.o.nastaveni.Obsah();
    {
        okno::TUzivatel uzivatel;
        k.w.Vygenerujmapyaprofily1->trigger();
        EXPECT_TRUE(uzivatel.Videl.empty()) << "nothing went wrong, so nothing is told";
    }
    QImage i;
    ASSERT_TRUE(i.load(QString::fromStdString((k.ven / "trasy" / "2 - profil.jpg").string()), "JPEG"));
    EXPECT_EQ(i.size(), QSize(SirkaProfiluGeneratoru, VyskaProfiluGeneratoru));
    ASSERT_TRUE(i.load(QString::fromStdString((k.ven / "trasy" / "2 - mapa.jpg").string()), "JPEG"));
    EXPECT_EQ(i.size(), QSize(SirkaMapyGeneratoru, VyskaMapyGeneratoru));
    EXPECT_TRUE(FNast->Profil.PesiZnaceni && FNast->Profil.CykloZnaceni && FNast->Mapa.PesiZnaceni &&
                FNast->Mapa.CykloZnaceni && FNast->Mapa.Meritko);
    EXPECT_EQ(k.o.nastaveni.Obsah(), predtim);

    // A route file of an area that is not installed is told with the run's counts.
    ASSERT_TRUE(UlozTrasuDoSouboru(k.ven / "trasy" / "4.t", "44", *k.a5->Trasy->VratPrvni()));
    okno::TUzivatel druhy;
    k.w.Vygenerujmapyaprofily1->trigger();
    ASSERT_EQ(druhy.Videl.size(), 1u);
    EXPECT_NE(druhy.Videl[0].text.find("4.t"), std::string::npos) << druhy.Videl[0].text;
}
