// Renders the main window with a generated area open and one of its stored routes shown, and
// writes pictures of it with the profile and with the itinerary; with --cekat it then stays on
// screen for that many seconds, so the screen itself can be captured.
#include <QApplication>
#include <QComboBox>
#include <QToolButton>
#include <QDir>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "app/Nastaveni.h"
#include "tools/Snimek.h"
#include "app/Unit1.h"
#include "mapview/Mapa.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Trasa.h"
#include "tools/gen/Generator.h"

namespace {

// A walk of up to `useku` legs from a named place with several paths, preferring marked paths
// and never returning to a place.
TTrasa* Prochazka(TOblast& o, int useku)
{
    TUzel* start = nullptr;
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi())
        if (!u->Nazev.empty() && u->VratPocetHran() >= 3) {
            start = u;
            break;
        }
    auto* t = new TTrasa;
    if (!start)
        return t;
    t->ID = 1;
    t->Nazev = "Okruh h\xF8" "ebeny"; // windows-1250
    t->PridejStart(start);
    std::set<TUzel*> byl{start};
    TUzel* u = start;
    for (int i = 0; i < useku; ++i) {
        THrana* nejlepsi = nullptr;
        for (THrana* h : u->Hrany()) {
            TUzel* druhy = h->Uzel1 == u ? h->Uzel2 : h->Uzel1;
            if (!druhy || byl.count(druhy))
                continue;
            if (!nejlepsi || (h->ZnaceniPesi && !nejlepsi->ZnaceniPesi))
                nejlepsi = h;
        }
        if (!nejlepsi)
            break;
        TUzel* cil = nejlepsi->Uzel1 == u ? nejlepsi->Uzel2 : nejlepsi->Uzel1;
        t->PridejCestu(nejlepsi, cil);
        byl.insert(cil);
        u = cil;
    }
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    const auto argumenty = CtiArgumentySnimku(argc, argv);
    if (!argumenty)
        return 2;
    const QString vystup = argumenty->vystup;
    const int cekat = argumenty->cekat;

    QApplication app(argc, argv);
    // Settings and maps in a scratch folder: the user's own are never read or touched.
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    TOblast* o = OknoSOblastiSnimku(tmp, 900);
    if (!o)
        return 1;
    FNast->Profil.AutoX = true;
    Form1->Mapa = new TMapa;
    Form1->NastavZobrazeniMapy();
    // What the opening of areas enables with a map view.
    for (QWidget* b : std::initializer_list<QWidget*>{Form1->BPriblizitMapu, Form1->BOddalitMapu, Form1->BCelaMapa,
                                                      Form1->CMeritkoMapy})
        b->setEnabled(true);
    Form1->PrizpusobVelikost();
    Form1->BCelaMapaClick();
    Form1->NastavTitulek();

    // The route is stored among the area's routes, then opened from them as the user would.
    if (!Form1->UlozTrasuMapy(nullptr, Prochazka(*o, 14)) || !o->Trasy || !o->Trasy->VratPrvni()) {
        std::fprintf(stderr, "the route could not be stored\n");
        return 1;
    }
    Form1->OtevriUlozenouTrasu(*o->Trasy->VratPrvni());
    QApplication::processEvents();

    bool ok = Form1->grab().save(vystup);
    QString druhy = vystup;
    druhy.replace(QStringLiteral(".png"), QStringLiteral("-itinerar.png"));
    Form1->TSTrasa->setCurrentIndex(1);
    QApplication::processEvents();
    ok = Form1->grab().save(druhy) && ok;
    Form1->TSTrasa->setCurrentIndex(0);
    if (!ok) {
        std::fprintf(stderr, "the pictures could not be written\n");
        return 1;
    }
    if (cekat > 0) {
        QTimer::singleShot(cekat * 1000, &app, &QApplication::quit);
        app.exec();
    }
    Form1->TrasaZmenena = false;
    delete Form1;
    return 0;
}
