// The administrator's exports of the working area to OziExplorer files, chosen from the main
// window's editing menu: the file dialog, the files written, and a file that cannot be written.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <algorithm>
#include <map>

#include "gps/ExportOzi.h"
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
