// Pictures of the place dialog, the map-object dialog and the media window filled from the demo
// map: `snimek-misto DIR` writes DIR/misto.png, DIR/objekt.png and DIR/media.png (kept under
// docs/ as dialog-misto.png, dialog-objekt.png and okno-media.png).
#include <QApplication>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Media.h"
#include "app/Misto.h"
#include "app/Objekt.h"
#include "editing/UpravaMista.h"
#include "mapview/Piktogramy.h"
#include "model/Entita.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "tools/Snimek.h"
#include "tools/gen/Demo.h"

namespace fs = std::filesystem;

namespace {

// Shows the window and lets pending events run before grabbing it, so that it is laid out and
// painted. The window stays shown afterwards; the path goes to standard output only when the
// picture was written.
bool uloz(QWidget& w, const fs::path& soubor)
{
    w.show();
    QApplication::processEvents();
    if (!w.grab().save(QString::fromStdString(soubor.string()))) {
        std::fprintf(stderr, "cannot write %s\n", soubor.c_str());
        return false;
    }
    std::printf("%s\n", soubor.c_str());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Built before the argument count is checked, because Qt takes its own options out of argc and
    // argv: "-platform offscreen DIR" still counts as one argument.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const fs::path vystup = argv[1];
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    const fs::path demo = tmp.filePath(QStringLiteral("demo")).toStdString();
    if (const std::string chyba = gen::vytvorDemo(demo); !chyba.empty()) {
        std::fprintf(stderr, "the demo map could not be written: %s\n", chyba.c_str());
        return 1;
    }
    TOblast o;
    o.NastavSoubor(std::to_string(gen::kDemoCisla[0]));
    if (!o.Nacti(demo / "mapy", true, true)) {
        std::fprintf(stderr, "the demo area could not be read\n");
        return 1;
    }
    // A named place with a photo (else the named place with the most paths), and the first line
    // object (else any object).
    TUzel* misto = nullptr;
    // More photos win, and the number of paths decides only a tie: 1 photo with 2 paths beats 0
    // photos with 9. Equal on both gives false, so the earlier place is kept.
    const auto lepsi = [](const TUzel* u, const TUzel* m) {
        const int fu = u->Media->VratPocetFotek(), fm = m->Media->VratPocetFotek();
        return fu != fm ? fu > fm : u->VratPocetHran() > m->VratPocetHran();
    };
    for (TUzel* u : o.Uzly->Polozky())
        if (!u->Nazev.empty() && (!misto || lepsi(u, misto)))
            misto = u;
    TEntita* objekt = nullptr;
    // The first object is taken whatever its type, then replaced once by the first line: for a
    // non-line, line A and line B the choice is A.
    for (TEntita* e : o.Entity->Polozky())
        if (!objekt || (e->Typ == TypLinie && objekt->Typ != TypLinie))
            objekt = e;
    if (!misto) {
        std::fprintf(stderr, "the demo area has no named place\n");
        return 1;
    }
    std::error_code ec;
    // With the error code this does not throw; if the folder cannot be made, the writes below fail
    // and report it.
    fs::create_directories(vystup, ec);
    FMisto = new TFMisto;
    FMisto->Priprav(RezimZmena, &o, misto, nullptr, &TNazvyKonstant::Vestavene(), &ILItinerar());
    bool ok = uloz(*FMisto, vystup / "misto.png");
    FMisto->Dokonci(false);
    if (objekt) {
        FObjekt = new TFObjekt;
        FObjekt->Priprav(RezimZmena, &o, objekt, &TNazvyKonstant::Vestavene());
        // uloz stands before ok, so the picture is attempted even when an earlier one failed.
        ok = uloz(*FObjekt, vystup / "objekt.png") && ok;
        FObjekt->Dokonci(false);
    } else {
        std::fprintf(stderr, "the demo area has no map object\n");
        ok = false;
    }
    FMedia = new TFMedia;
    FMedia->Priprav(&o, true, false);
    FMedia->show();
    // With no top-level item the pointer is null, and the window is pictured without a selection.
    if (QTreeWidgetItem* r = FMedia->LVObrazky->topLevelItem(0))
        r->setSelected(true);
    ok = uloz(*FMedia, vystup / "media.png") && ok;
    delete FMisto;
    delete FObjekt;
    delete FMedia;
    return ok ? 0 : 1;
}
