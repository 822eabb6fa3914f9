// Maintainer command: writes the demo map and its update service, `demo OUT`; points the settings
// at them, `demo --settings MAP_FOLDER SERVICE_URL`; or takes pictures of the main window, the
// area-choice dialog and the update dialog over them, `demo --pictures DIR`.
#include <QApplication>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/Aktualizace.h"
#include "app/Nastaveni.h"
#include "app/Otevrioblast.h"
#include "app/Unit1.h"
#include "app/Zprava.h"
#include "model/Stat.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "platform/Soubor.h"
#include "platform/Zip.h"
#include "tools/gen/Demo.h"

namespace fs = std::filesystem;

namespace {

bool uloz(QWidget& w, const fs::path& soubor)
{
    QApplication::processEvents();
    const bool ok = w.grab().save(QString::fromStdString(soubor.string()));
    if (!ok)
        std::fprintf(stderr, "demo: cannot write %s\n", soubor.c_str());
    return ok;
}

int obrazky(int argc, char** argv, const fs::path& slozka)
{
    QApplication app(argc, argv);
    std::error_code ec;
    fs::create_directories(slozka, ec);
    FZprava = new TFZprava;
    FNast = new TFNast;
    auto* okno = new TForm1;
    Form1 = okno;
    okno->pripojOblasti();
    okno->resize(1100, 760);
    okno->show();
    QApplication::processEvents();
    if (!okno->Oblast)
        okno->OtevriOblastiZMinule(true);
    bool ok = okno->Oblast != nullptr;
    if (!ok)
        std::fprintf(stderr, "demo: no area opened\n");
    // The first view, as `./dev run` opens it: the whole area.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ok = uloz(*okno, slozka / "demo-main-window.png") && ok;
    if (ok) {
        // Closer in, where paths and names are drawn.
        for (int i = 0; i < 5; ++i) {
            okno->BPriblizitMapuClick();
            okno->TZoomMapaTimer();
        }
        okno->KresliMapu(true);
    }
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ok = uloz(*okno, slozka / "demo-main-window-closer.png") && ok;

    TFOblast vyber(okno);
    vyber.Zaskrtavani = true;
    vyber.Katalog = &okno->Stat->Hlavicky;
    vyber.show();
    vyber.NaplnSeznamy();
    if (auto* s = vyber.LVOblasti[0]; s->topLevelItemCount() > 1) {
        s->topLevelItem(0)->setCheckState(0, Qt::Checked);
        s->setCurrentItem(s->topLevelItem(1));
    }
    ok = uloz(vyber, slozka / "demo-area-choice.png") && ok;
    vyber.hide();

    TFAktualizace akt(okno);
    akt.Zprava = [](const std::string& t, int, int) {
        std::fprintf(stderr, "demo: %s\n", platform::cp1250ToUtf8(t).c_str());
        return 0;
    };
    akt.Stat = okno->Stat;
    akt.show();
    if (!akt.NactiSeznam(false))
        ok = false;
    ok = uloz(akt, slozka / "demo-update-dialog.png") && ok;
    akt.hide();
    okno->close();
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--pictures")
        return obrazky(argc, argv, argv[2]);
    if (argc == 4 && std::string(argv[1]) == "--settings") {
        std::string mapy = fs::absolute(argv[2]).string();
        if (mapy.empty() || mapy.back() != '/')
            mapy += '/';
        platform::TRegistr reg;
        reg.WriteCesta("Prostredi", "SlozkaMap", mapy);
        reg.WriteString("Sluzby", "AdresaAktualizaci", argv[3]);
        reg.WriteString("Sluzby", "AdresaWebu", argv[3]);
        // The first run opens the first demo area; later runs reopen what was open at close.
        if (!reg.ValueExists("Form1", "OtevrenaOblast"))
            reg.WriteString("Form1", "OtevrenaOblast", std::to_string(gen::kDemoCisla[0]));
        // A generated area is dense and its paths are of equal rank: all of them are drawn.
        if (!reg.ValueExists("Mapa", "Detail"))
            reg.WriteInteger("Mapa", "Detail", 5);
        // The demo's trails are only partly marked and it has path kinds the default search leaves
        // out: the demo searches every path, so a route is found between any two places.
        if (!reg.ValueExists("Trasa", "PouzeZnaceneCesty"))
            reg.WriteBool("Trasa", "PouzeZnaceneCesty", false);
        if (!reg.ValueExists("Trasa", "Typ"))
            reg.WriteString("Trasa", "Typ", "111111111111");
        if (!reg.ValueExists("Prostredi", "OtevreniOblasti"))
            reg.WriteBool("Prostredi", "OtevreniOblasti", true);
        std::string chyba;
        if (!reg.Sync(&chyba)) {
            std::fprintf(stderr, "demo: the settings could not be written: %s\n", chyba.c_str());
            return 1;
        }
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: demo OUT | demo --settings MAP_FOLDER SERVICE_URL\n");
        return 2;
    }
    const std::string chyba = gen::vytvorDemo(argv[1]);
    if (!chyba.empty()) {
        std::fprintf(stderr, "demo: %s\n", chyba.c_str());
        return 1;
    }
    return 0;
}
