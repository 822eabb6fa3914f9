// The administrator's exports of the working area to OziExplorer files, chosen from the main
// window's editing menu: the file dialog, the files written, a file that cannot be written, the
// object submenu and who sees these items; and the route's export for navigation devices with
// its filters, proposed name and GPX options.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <algorithm>
#include <map>

#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/ExportGpx.h"
#include "gps/ExportOzi.h"
#include "gps/ZapisTrasy.h"
#include "model/NazvyKonstant.h"
#include "platform/Kodovani.h"
#include "model/Entita.h"
#include "platform/Registr.h"
#include "tests/app/Unit1Okno.h"

namespace fs = std::filesystem;

namespace {

// A shown main window of an administrator, its generated area open in the editing mode.
struct TOknoSpravce {
    testsupport::DocasneNastaveni nastaveni;
    testsupport::ScratchDir mapy;
    std::unique_ptr<TForm1> w;

    TOknoSpravce()
    {
        {
            platform::TRegistr reg;
            reg.WriteBool("", "Administrator", true);
            reg.Sync();
        }
        w = std::make_unique<TForm1>();
        FNast->Prostredi.SlozkaMap = mapy.path().string() + "/";
        w->show();
        QApplication::processEvents();
        w->Oblast = okno::NactiOblast(mapy.path(), 7, 80).release();
        w->Mapa = new TMapa;
        w->PrizpusobVelikost();
        w->MRezimUprav->setChecked(true);
        w->MUpravy->setEnabled(true);
        QApplication::processEvents();
    }
    ~TOknoSpravce() { w->TrasaZmenena = false; }
};

// The item of the object submenu for the kind of the area's first object of the given type.
QAction* PolozkaObjektu(TForm1& w, int typ, int& vyber)
{
    for (TEntita* e = w.Oblast->Entity->VratPrvni(); e; e = w.Oblast->Entity->VratDalsi())
        if (e->Typ == typ) {
            vyber = typ == TypLinie ? e->Druh : typ == TypPlocha ? 15 + e->Druh : 37;
            return w.MExportObjektuDoPLT->actions().value(vyber);
        }
    return nullptr;
}

} // namespace

TEST(ExportyOzi, EachExportAsksForAFileAndWritesTheWorkingAreasListToIt)
{
    TOknoSpravce o;
    ASSERT_NE(o.w->Oblast, nullptr);
    testsupport::ScratchDir ven;
    TForm1& w = *o.w;
    TOblast& a = *w.Oblast;

    struct Pripad {
        const char* nazev;
        QAction* polozka;
        std::string soubor; // typed in the dialog; the writer adds the extension
        std::string pripona;
        std::function<TVysledekZapisuGpx(const fs::path&)> vzor;
    };
    std::vector<Pripad> pripady = {
        {"all places", w.MExportMistDoWPT, "mista", ".wpt", [&](const fs::path& f) { return UlozMistaDoWpt(*a.Uzly, f); }},
        {"all paths", w.MExportCestDoPLT, "cesty.PLT", "", [&](const fs::path& f) { return UlozCestyDoPlt(*a.Hrany, f); }},
    };
    for (int typ : {TypLinie, TypPlocha, TypNapis}) {
        int vyber = -1;
        if (QAction* p = PolozkaObjektu(w, typ, vyber))
            pripady.push_back({"objects", p, "objekty" + std::to_string(vyber), ".plt",
                               [&a, vyber](const fs::path& f) { return UlozObjektyDoPlt(*a.Entity, f, vyber); }});
    }
    ASSERT_GE(pripady.size(), 4u) << "the generated area has objects of two types at least";

    std::map<std::string, std::string> obsahy;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev + std::string(" ") + p.soubor);
        ASSERT_NE(p.polozka, nullptr);
        ASSERT_TRUE(p.polozka->isEnabled());
        const fs::path soubor = ven / (p.soubor + p.pripona);
        {
            okno::TUzivatel uzivatel(0, QString::fromStdString((ven / p.soubor).string()));
            p.polozka->trigger();
            QApplication::processEvents();
            ASSERT_EQ(uzivatel.Videl.size(), 1u) << "the save dialog and no message";
            EXPECT_FALSE(uzivatel.Videl[0].zprava);
            EXPECT_EQ(uzivatel.Videl[0].text, "SD");
        }
        ASSERT_TRUE(fs::exists(soubor));
        // The same bytes as the writer gives for the working area's list and the item's kind.
        ASSERT_TRUE(p.vzor(ven / "vzor").Ok);
        const std::string vzor = testsupport::readFile(fs::path(ven / "vzor").string() + (p.pripona.empty() ? ".plt" : p.pripona));
        const std::string obsah = testsupport::readFile(soubor);
        EXPECT_EQ(obsah, vzor);
        EXPECT_GT(std::count(obsah.begin(), obsah.end(), '\n'), 6) << "the file lists what the area holds";
        obsahy[p.soubor] = obsah;
    }
    EXPECT_EQ(obsahy.size(), pripady.size());
    for (auto i = obsahy.begin(); i != obsahy.end(); ++i)
        for (auto j = std::next(i); j != obsahy.end(); ++j)
            EXPECT_NE(i->second, j->second) << i->first << " and " << j->first << " wrote the same";

    // Cancelled, nothing is written and nothing is said.
    {
        okno::TUzivatel storno;
        w.MExportCestDoPLT->trigger();
        QApplication::processEvents();
        EXPECT_EQ(storno.Videl.size(), 1u);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(ven.path()), fs::directory_iterator()),
              static_cast<long>(pripady.size() + 2)) << "the files above and the two patterns";
}

TEST(ExportyOzi, AFileThatCannotBeWrittenIsReported)
{
    TOknoSpravce o;
    ASSERT_NE(o.w->Oblast, nullptr);
    testsupport::ScratchDir ven;
    // A folder stands where the file should go, so the file cannot replace it.
    fs::create_directories(ven / "cesty.plt");
    okno::TUzivatel uzivatel(0, QString::fromStdString((ven / "cesty").string()));
    o.w->MExportCestDoPLT->trigger();
    QApplication::processEvents();
    ASSERT_EQ(uzivatel.Videl.size(), 2u);
    EXPECT_TRUE(uzivatel.Videl[1].zprava);
    EXPECT_EQ(uzivatel.Videl[1].ikona, TFZprava::IkonaChyba);
    EXPECT_NE(uzivatel.Videl[1].text.find("cesty.plt"), std::string::npos) << uzivatel.Videl[1].text;
    EXPECT_TRUE(fs::is_directory(ven / "cesty.plt"));
}

TEST(ExportyOzi, TheAreaExportsAndTheThirtyEightKindObjectSubmenuAreTheAdministratorsOnly)
{
    {
        TOknoSpravce o;
        TForm1& w = *o.w;
        for (QAction* a : {w.MExportMistDoWPT, w.MExportCestDoGPX, w.MExportCestDoPLT, w.MExportObjektuDoPLT->menuAction()})
            EXPECT_TRUE(a->isVisible()) << a->text().toStdString();
        const QList<QAction*> polozky = w.MExportObjektuDoPLT->actions();
        ASSERT_EQ(polozky.size(), 38);
        // The line kinds, the surface kinds and the labels' type name, each with its kind code.
        std::vector<std::string> ocekavane;
        for (int i = 0; i < PocetLinioveEntity; ++i)
            ocekavane.push_back(w.Nazvy.NazevLinioveEntity[i]);
        for (int i = 0; i < PocetPlosneEntity; ++i)
            ocekavane.push_back(w.Nazvy.NazevPlosneEntity[i]);
        ocekavane.push_back(w.Nazvy.NazevTypuEntity[2]);
        ASSERT_EQ(ocekavane.size(), 38u);
        for (int i = 0; i < 38; ++i) {
            SCOPED_TRACE(i);
            EXPECT_FALSE(ocekavane[std::size_t(i)].empty());
            EXPECT_EQ(polozky[i]->text(), platform::cp1250ToQString(ocekavane[std::size_t(i)]));
            EXPECT_EQ(polozky[i]->data().toInt(), i);
        }
        EXPECT_EQ(polozky[0]->text(), platform::cp1250ToQString(TNazvyKonstant::Vestavene().NazevLinioveEntity[0]));
        EXPECT_EQ(polozky[37]->text(), platform::cp1250ToQString(TNazvyKonstant::Vestavene().NazevTypuEntity[2]));
    }
    {   // Without the value the four items are hidden and the submenu stays empty.
        okno::TOkno o;
        TForm1& w = *o.w;
        for (QAction* a : {w.MExportMistDoWPT, w.MExportCestDoGPX, w.MExportCestDoPLT, w.MExportObjektuDoPLT->menuAction()})
            EXPECT_FALSE(a->isVisible()) << a->text().toStdString();
        EXPECT_TRUE(w.MExportObjektuDoPLT->actions().isEmpty());
        // The route's own export is everybody's.
        EXPECT_TRUE(w.MExportOzi->isVisible());
    }
}

TEST(ExportyOzi, TheNavigationExportOffersItsFiltersProposesTheTitleAndTakesTheGpxOptions)
{
    okno::TOkno o;
    TForm1& w = *o.w;
    o.OtevriOblast(120);
    w.Trasa = okno::ProjdiOblast(*w.Oblast, 4, 1, "Okruh: Praha/Brno").release();
    w.ZobrazOtevrenouTrasu();
    QApplication::processEvents();
    testsupport::ScratchDir ven;

    // Answers the save dialog with `soubor` under filter `filtr` (cancelled when empty), the GPX
    // options with waypoints, no track and a route of the junctions, and the message with OK;
    // remembers what each showed.
    struct TVidel {
        QString titulek, navrh, filtr;
        QStringList filtry;
        bool volbyGpx = false;
        std::vector<std::string> zpravy;
    };
    auto exportuj = [&](const QString& soubor, int filtr) {
        TVidel v;
        QTimer t;
        t.setInterval(5);
        QObject::connect(&t, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<QFileDialog*>(m)) {
                v.titulek = d->windowTitle();
                v.navrh = d->selectedFiles().value(0);
                v.filtr = d->selectedNameFilter();
                v.filtry = d->nameFilters();
                if (soubor.isEmpty()) {
                    d->reject();
                    return;
                }
                d->selectNameFilter(d->nameFilters().value(filtr - 1));
                d->selectFile(soubor);
                static_cast<QDialog*>(d)->accept();
            } else if (m == FExportGPX) {
                v.volbyGpx = true;
                FExportGPX->CBBody->setChecked(true);
                FExportGPX->CBBodyClick();
                FExportGPX->CBStopa->setChecked(false);
                FExportGPX->CBTrasa->setChecked(true);
                FExportGPX->CBTrasaClick();
                FExportGPX->RBTrasaKrizovatky->setChecked(true);
                FExportGPX->BOK->click();
            } else if (m == FZprava) {
                v.zpravy.push_back(FZprava->LText->text().toStdString());
                FZprava->B1Click();
            }
        });
        t.start();
        w.MExportOzi->trigger();
        QApplication::processEvents();
        return v;
    };
    const QStringList filtry{QString::fromUtf8("GPS eXchange (*.gpx)"), QString::fromUtf8("GoogleEarth (*.kml)"),
                             QString::fromUtf8("GoogleEarth komprimovan\xC3\xBD (*.kmz)"),
                             QString::fromUtf8("Trasa OziExploreru (*.plt)"),
                             QString::fromUtf8("Body OziExploreru (*.wpt)")};
    const std::string uspech = "Export trasy prob\xC4\x9Bhl \xC3\xBAsp\xC4\x9B\xC5\xA1n\xC4\x9B.";

    TVidel v = exportuj(QString::fromStdString((ven / "g").string()), 1);
    EXPECT_EQ(v.titulek, QStringLiteral("Export trasy do GPS"));
    EXPECT_EQ(v.filtry, filtry);
    EXPECT_EQ(v.filtr, filtry[0]) << "GPX first";
    EXPECT_TRUE(v.navrh.endsWith(QStringLiteral("/Okruh PrahaBrno"))) << v.navrh.toStdString();
    EXPECT_TRUE(v.volbyGpx);
    EXPECT_EQ(v.zpravy, std::vector<std::string>{uspech});
    ASSERT_TRUE(fs::exists(ven / "g.gpx"));
    // Written with the options confirmed in the dialog, which are not the defaults.
    const TVolbyGpx volby = *FExportGPX;
    EXPECT_EQ(volby.CoExportovat, (std::array<int, 3>{2, 0, 2}));
    const std::string gpx = testsupport::readFile(ven / "g.gpx");
    ASSERT_TRUE(UlozTrasuJako(*w.Trasa, ven / "vzor.gpx", FormatGpx, volby, w.Nazvy, nullptr).Ok);
    EXPECT_EQ(gpx, testsupport::readFile(ven / "vzor.gpx"));
    EXPECT_NE(gpx.find("<wpt"), std::string::npos);
    EXPECT_NE(gpx.find("<rte>"), std::string::npos);
    EXPECT_EQ(gpx.find("<trk>"), std::string::npos);

    // PLT asks for no GPX options; the next opening proposes the filter chosen last.
    v = exportuj(QString::fromStdString((ven / "p").string()), 4);
    EXPECT_FALSE(v.volbyGpx);
    EXPECT_EQ(v.filtr, filtry[0]);
    EXPECT_TRUE(fs::exists(ven / "p.plt"));
    v = exportuj({}, 0);
    EXPECT_EQ(v.filtr, filtry[3]);
    EXPECT_TRUE(v.zpravy.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(ven.path()), fs::directory_iterator()), 3);
}
