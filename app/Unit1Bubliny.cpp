// The main window's hover bubbles: the timer that waits for the mouse to rest, the cursor
// tests, and the choice of what the bubble under the cursor describes.
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTimer>

#include "app/Bubliny.h"
#include "app/Geocaching.h"
#include "app/GpsZaznamy.h"
#include "app/Nastaveni.h"
#include "app/Pravitko.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "mapview/Bubliny.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/Uzel.h"
#include "route/Profil.h"

namespace {

// Strictly inside the widget's rectangle on the screen.
bool UvnitrNaObrazovce(const QWidget* w, QPoint kurzor)
{
    // A missing widget counts as not under the cursor, so callers need no test of their own.
    if (!w)
        return false;
    // The edges are excluded on both sides: for a widget 100 pixels wide whose left edge is at
    // 200, only 201 to 299 count as inside. Visibility is not tested here.
    const QPoint lh = w->mapToGlobal(QPoint(0, 0));
    return lh.x() < kurzor.x() && kurzor.x() < lh.x() + w->width() && lh.y() < kurzor.y() &&
           kurzor.y() < lh.y() + w->height();
}

// Hides the bubbles when the main window stops being the active one: a dialog, a menu of
// another window or another program took over, and the bubble would stand over it. It keeps to
// the timer and the bubbles themselves, as the window may already be half destroyed when its
// closing deactivates it.
class TSkryvaniBublin : public QObject {
public:
    // The window is also the filter's parent, so the filter is destroyed with it and needs no
    // owner elsewhere.
    TSkryvaniBublin(QWidget* okno, QTimer* casovac) : QObject(okno), okno_(okno), casovac_(casovac) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == okno_ && e->type() == QEvent::WindowDeactivate) {
            if (casovac_)
                casovac_->stop();
            // The pointers are read at each event, not stored at construction, so the filter may
            // be installed before the bubbles are made.
            for (QWidget* b : std::initializer_list<QWidget*>{FBublinaUzlu, FBublinaHrany, FBublinaEntity,
                                                              FBublinaOblasti})
                if (b)
                    b->hide();
        }
        // The event is only watched; returning false lets the window handle it as usual.
        return false;
    }

private:
    // Held as a plain QObject and only compared by address, never called, which is what allows
    // events from a half-destroyed window.
    QObject* okno_;
    // QPointer turns null by itself when the timer is destroyed, so the test before stop() holds
    // during closing too.
    QPointer<QTimer> casovac_;
};

} // namespace

// Has to run before the first mouse movement is handled, because the movement handlers use the
// timer without a null test.
void TForm1::pripojBubliny()
{
    TBublina = new QTimer(this);
    TBublina->setObjectName(QStringLiteral("TBublina"));
    // One shot for each rest of the mouse: after firing, the timer stays idle until the next
    // movement starts it again.
    TBublina->setSingleShot(true);
    TBublina->setInterval(500);
    connect(TBublina, &QTimer::timeout, this, [this] { Bezpecne([&] { TBublinaTimer(); }); });
    // Installed after the timer is created, since the filter takes the pointer at construction.
    installEventFilter(new TSkryvaniBublin(this, TBublina));
    // The bubbles are top-level windows of their own; the main window owns them through its
    // lifetime and they go with it.
    if (!FBublinaUzlu)
        FBublinaUzlu = new TFBublinaUzlu(this);
    if (!FBublinaHrany)
        FBublinaHrany = new TFBublinaHrany(this);
    if (!FBublinaEntity)
        FBublinaEntity = new TFBublinaEntity(this);
    if (!FBublinaOblasti)
        FBublinaOblasti = new TFBublinaOblasti(this);
}

// With false only the place and path bubbles are hidden and the object and area ones stay as they
// are; with true all four go.
void TForm1::SkryjBubliny(bool vsechny)
{
    for (QWidget* b : std::initializer_list<QWidget*>{FBublinaUzlu, FBublinaHrany})
        if (b)
            b->hide();
    if (!vsechny)
        return;
    for (QWidget* b : std::initializer_list<QWidget*>{FBublinaEntity, FBublinaOblasti})
        if (b)
            b->hide();
}

// Every movement restarts the wait. Moves 100 ms apart keep pushing the 500 ms deadline away, so
// the bubble comes only half a second after the last one. An open menu or the switched-off setting
// leaves the timer stopped, but the old bubble is hidden even then.
void TForm1::PohybNadMapou()
{
    TBublina->stop();
    SkryjBubliny();
    if (!MenuZobrazeno && FNast->Mapa.Bublina)
        TBublina->start();
}

void TForm1::PohybNadProfilem()
{
    TBublina->stop();
    // The profile hides only the place and path bubbles, the two kinds its search can find.
    SkryjBubliny(false);
    if (!MenuZobrazeno && FNast->Profil.Bublina)
        TBublina->start();
}

bool TForm1::JeKurzorNadOknem(const QWidget* okno) const
{
    if (!okno || !okno->isVisible())
        return false;
    const QPoint k = QCursor::pos();
    // The frame counts as part of the window, so a cursor on its title bar is over it as well.
    // Left plus width is used because QRect::right() gives one pixel less.
    const QRect r = okno->frameGeometry();
    return r.left() < k.x() && k.x() < r.left() + r.width() && r.top() < k.y() && k.y() < r.top() + r.height();
}

bool TForm1::JeKurzorNadMapou() const { return UvnitrNaObrazovce(PBMapa, QCursor::pos()); }

bool TForm1::JeKurzorNadProfilem() const
{
    // The rectangle test knows nothing of visibility, so the tab is checked first; otherwise a
    // profile hidden behind another tab could still match.
    return TSTrasa->currentIndex() == 0 && UvnitrNaObrazovce(IProfil, QCursor::pos());
}

// Runs when the mouse has rested: checks that a bubble may be shown, finds what lies under the
// cursor, builds the distance text, chooses the kind of bubble, and then places and fills it. Each
// failed check just returns, and the next movement starts a new wait.
void TForm1::TBublinaTimer()
{
    TBublina->stop();
    // Checked again here, because the area, the active window or the menu may have changed during
    // the wait.
    if (!Oblast || !Mapa || QApplication::activeWindow() != this || MenuZobrazeno)
        return;
    for (const QWidget* b : std::initializer_list<const QWidget*>{FBublinaUzlu, FBublinaHrany, FBublinaEntity,
                                                                  FBublinaOblasti})
        if (b && b->isVisible())
            return;
    // Both tests are needed: the stored area says where the last recorded mouse position belongs,
    // and the cursor test says the mouse is still there. Without the first, profile coordinates
    // could be searched on the map.
    const bool naMape = OblastKurzoru == 0 && JeKurzorNadMapou();
    const bool naProfilu = OblastKurzoru == 1 && JeKurzorNadProfilem() && Profil;
    if (!naMape && !naProfilu)
        return;
    // These tool windows can lie over the map or profile, where the rectangle tests above would
    // still pass.
    if (JeKurzorNadOknem(FGps) || JeKurzorNadOknem(FGeocaching) || JeKurzorNadOknem(FPravitko))
        return;
    const bool upravy = MUpravy->isEnabled();
    TNalezBubliny n;
    std::string vzdalenost;
    TUzel* cil = nullptr;
    if (naMape) {
        n = NajdiNaMape(*Mapa, MysPosledniX, MysPosledniY);
        if (n.Cesta) {
            // The list's selected place, else its last one, says which way the path is read.
            TUzel* reference = nullptr;
            TModelRadku* model = LVPruchoziMista->Model();
            if (model->VratPocet() > 0) {
                const std::vector<int> vybrane = LVPruchoziMista->Vybrane();
                // With five rows and none selected this reads row 4; with a selection it reads the
                // first one listed. A row that is not found leaves the reference null.
                const platform::TRadek* r = model->Radek(vybrane.empty() ? model->VratPocet() - 1 : vybrane.front());
                reference = r ? static_cast<TUzel*>(r->Data) : nullptr;
            }
            cil = CilCesty(Trasa, n.Cesta, reference);
            // The text needs a direction and a route with at least one path; otherwise it stays
            // empty and the bubble shows without a distance.
            if (cil && Trasa && Trasa->Hrany && Trasa->Hrany->VratPocet() > 0) {
                double delka = 0, sirka = 0;
                Mapa->PrevedNaSouradnice(MysPosledniX, MysPosledniY, delka, sirka);
                vzdalenost = TextPoziceNaCeste(*Trasa, *n.Cesta, delka, sirka);
            }
        }
    } else {
        // The mouse position counts from the widget's edge, so the left margin is taken off before
        // searching.
        Profil->NajdiMistoNeboCestu(MysPosledniX - Profil->LevyOkraj, PolomerBubliny, upravy, n.Misto, n.Cesta);
        // For example, x 140 with a margin of 40 and 0.05 km per pixel gives 5 km from the start
        // of the profile.
        const double d = (MysPosledniX - Profil->LevyOkraj) * Profil->VratKmNaPixel();
        if (n.Cesta)
            vzdalenost = TextProfiluCesty(d);
        else if (n.Misto && Trasa)
            vzdalenost = TextProfiluMista(*Trasa, n.Misto, d);
        // The profile passes no reference place, so the direction comes from the route and the
        // path alone.
        if (n.Cesta)
            cil = CilCesty(Trasa, n.Cesta, nullptr);
    }
    // The search may fill several finds at once; from here on only the chosen kind decides which
    // of them is used.
    const TDruhBubliny druh = VyberBublinu(n, upravy, naMape, Mapa->MaxDulezitost);
    // Fills in the text for a place on the map only where nothing was written above. The profile
    // branch makes its own.
    if (druh == TDruhBubliny::Misto && vzdalenost.empty() && Trasa && naMape)
        vzdalenost = TextVyskytuMista(*Trasa, n.Misto);

    QWidget* bublina = nullptr;
    switch (druh) {
    case TDruhBubliny::Misto:
    case TDruhBubliny::Wpt:
    case TDruhBubliny::Stopa:
        bublina = FBublinaUzlu;
        break;
    case TDruhBubliny::Cesta:
        bublina = FBublinaHrany;
        break;
    case TDruhBubliny::Objekt:
        bublina = FBublinaEntity;
        break;
    case TDruhBubliny::Oblast:
        bublina = FBublinaOblasti;
        break;
    case TDruhBubliny::Zadna:
        // Leaves before the bubble pointer is used, so it is set by one of the cases above
        // whenever the code goes on.
        return;
    }
    // At the cursor, one pixel right and below, counted on the main window's monitor.
    const QPoint kurzor = QCursor::pos();
    const QScreen* s = screen();
    const QPoint monitor = s ? s->geometry().topLeft() : QPoint();
    bublina->move(kurzor + QPoint(1, 1) - monitor);
    const int zapis = FNast->Prostredi.ZapisPolohy;
    switch (druh) {
    case TDruhBubliny::Misto:
        // This bubble serves three kinds, told apart by which of the three pointers is not null.
        // Only a place passes a distance text.
        FBublinaUzlu->Zobraz(Oblast, n.Misto, nullptr, nullptr, vzdalenost, Nazvy, &ILItinerar(), zapis);
        break;
    case TDruhBubliny::Wpt:
        FBublinaUzlu->Zobraz(Oblast, nullptr, n.Wpt, nullptr, "", Nazvy, &ILItinerar(), zapis);
        break;
    case TDruhBubliny::Stopa:
        FBublinaUzlu->Zobraz(Oblast, nullptr, nullptr, n.Stopa, "", Nazvy, &ILItinerar(), zapis);
        break;
    case TDruhBubliny::Cesta:
        // The target may be null when no direction was found.
        FBublinaHrany->Zobraz(n.Cesta, cil, vzdalenost, Nazvy, &ILItinerar());
        break;
    case TDruhBubliny::Objekt:
        FBublinaEntity->Zobraz(n.Objekt, MRezimUprav->isChecked(), Nazvy);
        break;
    case TDruhBubliny::Oblast:
        FBublinaOblasti->Zobraz(*n.Oblast, FNast->Prostredi.SlozkaMap);
        break;
    // Already returned above; the case is listed so that the switch names every kind.
    case TDruhBubliny::Zadna:
        break;
    }
    raise();
}
