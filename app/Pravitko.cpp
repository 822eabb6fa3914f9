// The ruler window: a list of the fixed points (distance from the first, latitude, longitude)
// with a live row that follows the mouse, copying to the clipboard and clearing.
#include "app/Pravitko.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/Nastaveni.h"
#include "app/Ovladace.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "mapview/Mapa.h"
#include "model/Pomocne.h"
#include "model/Tridy.h"
#include "platform/Kodovani.h"
#include "route/Itinerar.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

// Measures a polyline on the map by turning mouse positions into list rows and a running length in
// kilometres. Zobraz stores the map view and clears the previous state, so it has to come before
// the mouse handlers, which do nothing without a map. PohybMysi only previews the length up to the
// cursor in the last row, while Klik passes to Fixuj, which freezes that row, opens a new live one
// and adds the point to the map's Mereni list. Closing by the close box or by Esc runs the same
// clearing as the button.
TFPravitko* FPravitko = nullptr;

TFPravitko::TFPravitko(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FPravitko"));
    setWindowTitle(U("Pravítko"));
    setModal(false);
    resize(263, 117);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    LV = new TSeznamRadku({U("Délka [km]"), U("Šířka"), U("Délka")}, false, this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->header()->resizeSection(0, 70);
    LV->header()->resizeSection(1, 85);
    LV->header()->resizeSection(2, 85);
    l->addWidget(LV, 1);
    Panel = new QWidget(this);
    auto* lp = new QHBoxLayout(Panel);
    lp->setContentsMargins(4, 2, 4, 2);
    BOdstranitVse = new QPushButton(U("Odstranit vše"), Panel);
    BOdstranitVse->setObjectName(QStringLiteral("BOdstranitVse"));
    BOdstranitVse->setMinimumWidth(80);
    BKopirovat = new QPushButton(U("Kopírovat"), Panel);
    BKopirovat->setObjectName(QStringLiteral("BKopirovat"));
    for (QPushButton* b : {BOdstranitVse, BKopirovat}) {
        b->setEnabled(false);
        // A push button in a QDialog is an automatic default, so without this Enter could press
        // one of them and, for instance, clear the list.
        b->setAutoDefault(false);
        lp->addWidget(b);
    }
    lp->addStretch(1);
    l->addWidget(Panel);
    connect(BOdstranitVse, &QPushButton::clicked, this, [this] { Bezpecne([&] { BOdstranitVseClick(); }); });
    connect(BKopirovat, &QPushButton::clicked, this, [this] { Bezpecne([&] { BKopirovatClick(); }); });
    // The buttons work exactly while there is a fixed row besides the live one.
    auto tlacitka = [this] {
        // The live row counts too: one row means nothing is fixed yet, two rows mean one fixed
        // point.
        const bool ano = LV->Model()->VratPocet() > 1;
        BOdstranitVse->setEnabled(ano);
        BKopirovat->setEnabled(ano);
    };
    connect(LV->Model(), &QAbstractItemModel::rowsInserted, this, tlacitka);
    connect(LV->Model(), &QAbstractItemModel::rowsRemoved, this, tlacitka);
    connect(LV->Model(), &QAbstractItemModel::modelReset, this, tlacitka);
    // Its size and column widths outlive the run.
    RegistrujOknoSGeometrii(this);
}

TFPravitko::~TFPravitko()
{
    // Clears the global pointer only if it refers to this window, so destroying another instance
    // leaves it intact.
    if (FPravitko == this)
        FPravitko = nullptr;
}

void TFPravitko::Zobraz(int rezim, QAction* menu, QToolButton* tlacitko, TMapa* mapa, TTrasa*, QProgressBar* progress)
{
    Rezim = rezim;
    menu_ = menu;
    tlacitko_ = tlacitko;
    mapa_ = mapa;
    progress_ = progress;
    PosledniX = PosledniY = -1;
    Vzdalenost = 0;
    Aktivni = false;
    LV->Model()->Vyprazdni();
    // What is picked in each mode: the ruler, a new place, a path's shape, an object's shape, the
    // place that splits a path.
    static const char* const klice[] = {"Pravitko", "PolohaMista", "TvarCesty", "TvarObjektu", "DeliciMisto"};
    // A mode outside 0 to 4 takes the title of the ruler, but its buttons stay hidden because the
    // panel tests for exactly 0.
    setWindowTitle(platform::cp1250ToQString(TextZpravy("FPravitko", klice[rezim >= 0 && rezim <= 4 ? rezim : 0])));
    Panel->setVisible(rezim == 0);
    show();
}

// Rewrites the last row, which is the live one, and creates it first if the list is empty, as
// after opening or clearing. Longitude comes before latitude in the parameters, but the columns
// show latitude first.
void TFPravitko::zivyRadek(double km, double delka, double sirka)
{
    TModelRadku* m = LV->Model();
    if (m->VratPocet() == 0)
        pridejRadek();
    const int zapis = FNast ? FNast->Prostredi.ZapisPolohy : 2;
    // Taken as a copy because the row is removed from the model before the changed one is appended
    // in its place.
    platform::TRadek r = *m->Radek(m->VratPocet() - 1);
    r.Caption = CisloProZobrazeni(km, 3);
    r.SubItems = {PrevedSouradniciNaText(sirka, true, zapis), PrevedSouradniciNaText(delka, false, zapis)};
    m->Odeber(m->VratPocet() - 1);
    m->Pridej(std::move(r));
}

void TFPravitko::pridejRadek()
{
    LV->Model()->Pridej(platform::TRadek{});
    LV->scrollToBottom();
}

void TFPravitko::PohybMysi(int x, int y)
{
    if (!mapa_)
        return;
    double delka = 0, sirka = 0;
    mapa_->PrevedNaSouradnice(x, y, delka, sirka);
    // Before the first point there is nothing to measure from, so the distance is 0. The sum is
    // only displayed: with 1.5 km fixed and the cursor 0.25 km further, the row shows 1.75 while
    // Vzdalenost stays 1.5.
    const double d = Aktivni ? mapa_->SpocitejVzdalenost(PosledniX, PosledniY, x, y) : 0;
    zivyRadek(std::round((Vzdalenost + d) * 1000) / 1000, delka, sirka);
}

void TFPravitko::Klik(int x, int y)
{
    if (!mapa_ || Rezim != 0)
        return;
    // Only the very same pixel counts as the last point; a click one pixel away fixes another
    // point.
    if (Aktivni && x == PosledniX && y == PosledniY) {
        // A second click on the last point ends the measurement; the window stays.
        BOdstranitVseClick();
        return;
    }
    double delka = 0, sirka = 0;
    mapa_->PrevedNaSouradnice(x, y, delka, sirka);
    Fixuj(x, y, delka, sirka);
}

// Adds a point and returns the total length so far. It does not test the mode, unlike Klik, so a
// direct call fixes a point in any mode.
double TFPravitko::Fixuj(int x, int y, double delka, double sirka)
{
    if (!mapa_)
        return 0;
    if (Aktivni)
        Vzdalenost = std::round((Vzdalenost + mapa_->SpocitejVzdalenost(PosledniX, PosledniY, x, y)) * 1000) / 1000;
    else
        Vzdalenost = 0;
    // The order matters: the live row first receives the point's final values, then an empty row
    // is added below it and becomes the live one, starting with the same values until the mouse
    // moves.
    zivyRadek(Vzdalenost, delka, sirka);
    Aktivni = true;
    PosledniX = x;
    PosledniY = y;
    pridejRadek();
    zivyRadek(Vzdalenost, delka, sirka);
    mapa_->Mereni->Pridej(delka, sirka);
    return Vzdalenost;
}

QString TFPravitko::TextSchranky() const
{
    QStringList radky;
    const TModelRadku* m = LV->Model();
    // Stops before the last row, since the live one is not a fixed point. The first point's
    // distance is left blank, so its line starts with a tab.
    for (int i = 0; i + 1 < m->VratPocet(); ++i) {
        const platform::TRadek* r = m->Radek(i);
        const QString sirka = r->SubItems.size() > 0 ? platform::cp1250ToQString(r->SubItems[0]) : QString();
        const QString delka = r->SubItems.size() > 1 ? platform::cp1250ToQString(r->SubItems[1]) : QString();
        radky << (i == 0 ? QString() : platform::cp1250ToQString(r->Caption)) + '\t' + sirka + '\t' + delka;
    }
    return radky.join('\n');
}

void TFPravitko::BKopirovatClick()
{
    QApplication::clipboard()->setText(TextSchranky());
}

void TFPravitko::prekresli()
{
    if (!mapa_)
        return;
    // The map shows the measuring line from the view's point list; its owner redraws.
    if (QWidget* w = parentWidget())
        w->update();
    if (progress_)
        progress_->setValue(0);
}

void TFPravitko::BOdstranitVseClick()
{
    LV->Model()->Vyprazdni();
    if (mapa_)
        mapa_->Mereni->SmazVse();
    // Mereni is already empty here, so the redraw removes the line. Aktivni must be tested before
    // it is reset below, or the line would stay on the map until something else repainted it.
    if (Aktivni)
        prekresli();
    Aktivni = false;
    Vzdalenost = 0;
    PosledniX = PosledniY = -1;
}

void TFPravitko::closeEvent(QCloseEvent* e)
{
    Bezpecne([&] {
        // The menu item and the tool button belong to the caller and are given back to their state
        // for a closed ruler; either may be null.
        if (menu_)
            menu_->setChecked(false);
        if (tlacitko_)
            tlacitko_->setEnabled(true);
        BOdstranitVseClick();
    });
    // Not the dialog's own close handling: that would reject, which closes again.
    e->accept();
}

// Goes through close() so that closeEvent resets the menu, the button and the measurement; the
// inherited reject would merely hide the dialog.
void TFPravitko::reject()
{
    // Esc closes the window as its close box does.
    close();
}
