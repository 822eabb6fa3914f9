// What the main window does through the map view, the itinerary and the elevation profile: the
// binding of the view to its picture and controls, the frames, the lists and the profile drawing,
// and the mouse, wheel and keys over the map and the profile.
#include <QComboBox>
#include <QCursor>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPixmap>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <QPainter>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include "app/GpsZaznamy.h"
#include "app/Misto.h"
#include "app/Nastaveni.h"
#include "app/Objekt.h"
#include "app/Pravitko.h"
#include "app/PosuvnikOkna.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "editing/UpravaMista.h"
#include "gps/Gps.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Hrana.h"
#include "model/Stat.h"
#include "model/Tridy.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "route/Itinerar.h"
#include "route/Profil.h"
#include "model/Trasa.h"


namespace {

// Lets the map view write its scale into the scale box without knowing the widget. setEditText
// does not emit activated, so a text written by the view does not come back as a scale chosen by
// the user.
class TPopisOkna : public TPopisMapy {
public:
    explicit TPopisOkna(QComboBox* c) : c_(c) {}
    void NastavText(const std::string& text) override { c_->setEditText(platform::cp1250ToQString(text)); }

private:
    QComboBox* c_;
};

// Gives the map view the selection of the passing places. It is read from the list at each
// question, so no copy of it can grow old.
class TSeznamMistOkna : public TSeznamMistMapy {
public:
    explicit TSeznamMistOkna(TSeznamRadku* s) : s_(s) {}
    int PocetVybranych() const override { return int(s_->Vybrane().size()); }
    TUzel* VybraneMisto() const override
    {
        // With several rows selected the first one counts. No selection or a missing row gives
        // null, and so does a row that carries no place.
        const auto v = s_->Vybrane();
        const platform::TRadek* r = v.empty() ? nullptr : s_->Model()->Radek(v.front());
        return r ? static_cast<TUzel*>(r->Data) : nullptr;
    }

private:
    TSeznamRadku* s_;
};

// The map view's handle on the position dot. Whether the view has placed the dot is kept apart
// from whether it is visible, so that TPuntikTimer can show it later without asking the view.
class TZnackaOkna : public TZnackaMapy {
public:
    // While *ceka holds, a placed dot stays hidden until the position-dot timer shows it.
    TZnackaOkna(TKolecko* k, const bool* ceka) : k_(k), ceka_(ceka) {}
    bool Umistena() const { return umistena_; }
    int Sirka() const override { return k_->width(); }
    int Vyska() const override { return k_->height(); }
    void Presun(int vlevo, int nahore) override { k_->move(vlevo, nahore); }
    void NastavBarvy(TColor vypln, TColor obrys) override
    {
        // TColor holds red in the lowest byte and blue in the third: 0xFF8000 gives red 0, green
        // 128 and blue 255. Taken in the usual RGB order, red and blue would change places.
        k_->Vypln = QColor(int(vypln & 0xFF), int((vypln >> 8) & 0xFF), int((vypln >> 16) & 0xFF));
        k_->Obrys = QColor(int(obrys & 0xFF), int((obrys >> 8) & 0xFF), int((obrys >> 16) & 0xFF));
        k_->update();
    }
    void Zobraz(bool ano) override
    {
        // Remembered even while the dot has to wait, because the timer decides by this flag
        // whether to show it.
        umistena_ = ano;
        k_->setVisible(ano && !*ceka_);
    }

private:
    TKolecko* k_;
    const bool* ceka_;
    bool umistena_ = false;
};

} // namespace

// Owns the adapters and the painter whose addresses are handed to the map view. The view gets bare
// pointers, so this object has to live as long as the view uses them. The dot takes the address of
// CekaPuntik and so sees each change of the flag.
struct TForm1::TVazby {
    explicit TVazby(TForm1& f)
        : vodorovny(f.SBMapaHoriz), svisly(f.SBMapaVert)
          , popis(f.CMeritkoMapy), seznam(f.LVPruchoziMista), znacka(f.PuntikMapa, &f.CekaPuntik)
    {
    }
    TPosuvnikOkna vodorovny, svisly;
    TPopisOkna popis;
    TSeznamMistOkna seznam;
    TZnackaOkna znacka;
    // Open on the map picture for as long as the view is bound to it.
    std::unique_ptr<QPainter> platno;
};

// The deleter is defined here because TVazby is complete only in this file; a delete of the merely
// declared type would not run its destructor.
void TForm1::TSmazVazby::operator()(TVazby* v) const
{
    delete v;
}

// Binds the view to the working area, the picture and the controls. Mapa must already exist:
// novaBitmapaMapy opens the painter only then, and the view is used below without a test.
void TForm1::vazMapuKOblasti()
{
    // Comes first, because it creates vazby_ and opens the painter whose address the view is given
    // below.
    novaBitmapaMapy();
    PBMapa->setGeometry(IMapa->rect());
    // Over the country object: its box bounds the view, and its tracks and waypoints are drawn.
    Mapa->Inicializuj(Oblast, Stat, vazby_->platno.get(), &ILItinerar(), 0, 0,
                      IMapa->width(), IMapa->height(), 10, faktorZarizeni(), &vazby_->vodorovny,
                      &vazby_->svisly, &vazby_->popis, &vazby_->seznam, &vazby_->znacka, PrubehOkna());
    Mapa->NastavPosuvniky();
}

// Ends the waiting of both position dots. The flag is cleared before they are shown, so from now
// on the map dot appears as soon as the view places it.
void TForm1::TPuntikTimer()
{
    TPuntik->stop();
    CekaPuntik = false;
    if (vazby_ && vazby_->znacka.Umistena())
        PuntikMapa->show();
    if (PuntikProfiluUmisten) {
        PuntikProfil->show();
        PuntikProfil->raise();
    }
}

// Gives the map a new picture of the widget's size. The former painter is destroyed here, so a
// view holding its address must be bound again before it draws, as vazMapuKOblasti does right
// after this call.
void TForm1::novaBitmapaMapy()
{
    if (!vazby_)
        vazby_.reset(new TVazby(*this));
    // The painter must let go of the old picture before it is replaced.
    vazby_->platno.reset();
    IMapa->NastavVelikostBitmapy(IMapa->width(), IMapa->height());
    // Without a map view there is no painter, and the drawing methods take a null platno as
    // nothing to draw on.
    if (Mapa)
        vazby_->platno = std::make_unique<QPainter>(&IMapa->Bitmapa);
}

void TForm1::kresliSnimek(TTrasa* trasa)
{
    if (!vazby_ || !vazby_->platno)
        return;
    Mapa->Vykresli(trasa, nullptr, true, 2);
}

void TForm1::nactiPosuvnikyMapy()
{
    Mapa->NactiPosuvniky();
}

void TForm1::zobrazTrasuVMape()
{
    Mapa->ZobrazTrasu(Trasa);
}

void TForm1::zobrazCelouMapu()
{
    Mapa->ZobrazCelouMapu();
}

// Hands the stored settings and two states of the menu to the view: MUpravy being enabled stands
// for the editing mode throughout this window. The arguments are matched by position and many are
// plain bools, so two of them swapped would still compile.
void TForm1::NastavZobrazeniMapy()
{
    const TNastaveniMapy& m = FNast->Mapa;
    Mapa->NastavZobrazeni(m.PesiZnaceni, m.CykloZnaceni, true, m.Meritko, m.CyklisteVitani, m.TuristickeZnamky,
                          &m.Font, m.PodkladNazvu, m.CislaTras, m.BarvaPodkladuNazvu, m.BarvaMista, m.BarvaTrasy,
                          m.SirkaTrasy, m.BarvaStopy, m.SirkaStopy, m.BarvaBodu, m.SirkaBodu,
                          MUpravy->isEnabled(), MZobrazovatOznaceni->isChecked(), m.StartTrasy, m.StartStopy,
                          m.StoupaniCest, m.Media, false, m.Detail, m.Antialiasing);
}

// Fills the itinerary and the statistics from the route, which must exist. Both tables are
// computed into local rows first and moved into the lists at the end, so the lists keep their old
// rows during the computation.
void TForm1::vyplnSeznamyTrasy(int krok)
{
    const TNastaveniRychlosti& r = FNast->Rychlost;
    TModelRychlosti model;
    model.PoRovine = r.PoRovine;
    model.ZpomaleMoveni = r.Zpomaleni;
    model.MinRychlost = r.MinRychlost;
    model.Zrychleni = r.Zrychleni;
    model.MaxRychlost = r.MaxRychlost;
    model.VlivUnavy = r.VlivUnavy;
    std::vector<platform::TRadek> itinerar, statistika;
    // Automatic names are used only outside the editing mode, whatever the setting says.
    const bool autoNazev = FNast->Itinerar.AutoNazev && !MUpravy->isEnabled();
    VyplnItinerar(*Trasa, &itinerar, Nazvy, &model, statistika, FNast->Itinerar.Nepojmenovane, autoNazev,
                  FNast->Prostredi.ZapisPolohy, PrubehOkna(), krok);
    LVItinerar->Model()->NastavRadky(std::move(itinerar));
    LVStatistika->Model()->NastavRadky(std::move(statistika));
}

// The pointer is cleared as well as deleted, because the mouse handlers take a null Profil as no
// profile shown.
void TForm1::smazProfil()
{
    delete Profil;
    Profil = nullptr;
}

// Builds the profile anew from the settings in two passes. The first has no canvas and only
// computes the scale and the size; then the pictures are resized, and the second pass draws into
// them. The route must exist.
void TForm1::obnovProfil(int krok)
{
    smazProfil();
    Profil = new TProfil;
    const TNastaveniProfilu& p = FNast->Profil;
    TPismoProfilu pismo;
    // A font size of 0 or less would make QFont fall back to a size of the system's choice, so the
    // size is kept at 1 or more.
    pismo.Font = QFont(platform::cp1250ToQString(p.Font.Nazev), std::max(1, p.Font.Velikost));
    pismo.Barva = p.Font.Barva;
    Profil->NastavZobrazeni(p.CykloZnaceni, p.PesiZnaceni, p.Nazev, p.CyklisteVitani, p.TypMista, p.TypCesty,
                            p.Krivka, p.PodkladNazvu, &pismo, MUpravy->isEnabled(), p.Media, false, true);
    // Without a colour transition both ends get the first colour, which makes the fill plain.
    Profil->NastavBarvy(p.Nebe, p.BarvaNebe1, p.BarevnyPrechodNebe ? p.BarvaNebe2 : p.BarvaNebe1, p.Zeme,
                        p.BarvaZeme1, p.BarevnyPrechodZeme ? p.BarvaZeme2 : p.BarvaZeme1, p.BarvaPodkladu,
                        p.BarvaMrizek, p.BarvaOs, p.BarvaKrivky, p.BarvaPodkladuNazvu);
    const double f = faktorZarizeni();
    velikostProfilu_ = PProfil->size();
    std::string textMeritka;
    const int okraj = int(40 * f);
    // A scroll bar belongs to a fixed scale; an automatic one fits its axis into the panel.
    SBProfilHoriz->setVisible(!p.AutoX);
    SBProfilVert->setVisible(!p.AutoY);
    // The value has two meanings: the pixels to fit into when the scale is automatic, or the fixed
    // scale itself. A panel 800 wide with f = 1, a fixed vertical scale and a bar 16 wide gives
    // 800 - 16 - 40 = 744. The bar's size hint is used, so the result does not depend on a layout
    // still to be done.
    const double x = p.AutoX ? double(PProfil->width() - (p.AutoY ? 0 : SBProfilVert->sizeHint().width()) - okraj)
                             : p.PomerX;
    const double y = p.AutoY ? double(PProfil->height() - (p.AutoX ? 0 : SBProfilHoriz->sizeHint().height()) - okraj)
                             : p.PomerY;
    // The canvases are opened once the pictures have their sizes, below.
    Profil->NastavOsy(nullptr, nullptr, p.AutoX, p.AutoY, p.MinY, p.MaxY, p.MrizkaX, p.MrizkaY, &textMeritka, f, f,
                      PrubehOkna());
    // Has to run before the width and the height are asked for, since both follow from the scale.
    Profil->SpocitejMeritko(*Trasa, x, y, p.HodnotaMinY, p.HodnotaMaxY);

    // The margins grow with the device factor: at 1.5 the picture gets 15 pixels more in width and
    // 60 in height. The sizes are kept at 1 or more below, so that a bitmap of no size is not
    // asked for.
    const int sirka = int(Profil->VratSirku() + 10 * f);
    const int vyska = int(Profil->VratVysku() + 40 * f);
    IProfil->resize(std::max(1, sirka), std::max(1, vyska));
    IProfil->NastavVelikostBitmapy(IProfil->width(), IProfil->height());
    IMeritkoY->resize(Panel3->width(), IProfil->height());
    IMeritkoY->NastavVelikostBitmapy(IMeritkoY->width(), IMeritkoY->height());
    NastavPosuvnikyProfilu();

    // Hidden while its bitmap is painted. The inner block closes both painters before the picture
    // is shown again.
    IProfil->hide();
    {
        QPainter platno(&IProfil->Bitmapa);
        QPainter osy(&IMeritkoY->Bitmapa);
        Profil->NastavOsy(&platno, &osy, p.AutoX, p.AutoY, p.MinY, p.MaxY, p.MrizkaX, p.MrizkaY, &textMeritka, f,
                          f, PrubehOkna());
        Profil->Vykresli(&ILItinerar(), IProfil->width(), IProfil->height(), IMeritkoY->width(), krok);
        // The painters and the scale text are local to this method, so the profile must drop their
        // addresses before they go out of scope.
        Profil->NastavOsy(nullptr, nullptr, p.AutoX, p.AutoY, p.MinY, p.MaxY, p.MrizkaX, p.MrizkaY, nullptr, f,
                          f, nullptr);
    }
    CMeritkoProfilu->setEditText(platform::cp1250ToQString(textMeritka));
    IProfil->show();
    IMeritkoY->update();
}

// ---------------------------------------------------------------------------------------------
// Mouse, wheel and keys over the map and the profile

namespace {

// The scale box of the map: denominators by item.
constexpr double MeritkaMapy[] = {1000,   2000,   5000,   10000,   20000,   50000,   75000,
                                  100000, 200000, 500000, 750000, 1000000, 2000000, 5000000};
// Goes with MeritkaMapy item by item: CMeritkoMapySelect uses the number of the chosen text as the
// index of the denominator. A new scale has to be put at the same place in both arrays.
constexpr const char* TextyMeritekMapy[] = {"1:1.000",   "1:2.000",   "1:5.000",     "1:10.000",    "1:20.000",
                                            "1:50.000",  "1:75.000",  "1:100.000",   "1:200.000",   "1:500.000",
                                            "1:750.000", "1:1.000.000", "1:2.000.000", "1:5.000.000"};
// The scale box of the profile: km per pixel by item, 28 pixels to the centimetre.
constexpr double PomeryProfilu[] = {28 * 0.0005, 28 * 0.00075, 28 * 0.001, 28 * 0.002,
                                    28 * 0.005,  28 * 0.0075,  28 * 0.01,  28 * 0.02};
// The same pairing holds with PomeryProfilu, which CMeritkoProfiluSelect indexes by the chosen
// item.
constexpr const char* TextyMeritekProfilu[] = {"1:50.000",  "1:75.000",  "1:100.000",   "1:200.000",
                                               "1:500.000", "1:750.000", "1:1.000.000", "1:2.000.000"};

// Routes the mouse, wheel and key events of the map, the profile and the lists to the window's
// handlers. The widgets are kept here so that events during destruction are told apart safely.
class TFiltrMysi : public QObject {
public:
    // The window is the parent, so the filter is deleted with it. The two lists have different
    // tasks: seznamy holds the widgets that report the mouse, klavesy those whose key presses are
    // tried as commands first.
    TFiltrMysi(TForm1& f, std::vector<QWidget*> seznamy, std::vector<QWidget*> klavesy)
        : QObject(&f), f_(f), mapa_(f.PBMapa), profil_(f.IProfil), panel_(f.PProfil),
          seznamy_(std::move(seznamy)), klavesy_(std::move(klavesy))
    {
    }

    // The answer leaves the wrapped call through a captured variable. True uses the event up;
    // false lets it go on to the widget.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        bool hotovo = false;
        Bezpecne([&] { hotovo = udalost(o, e); });
        return hotovo;
    }

private:
    bool udalost(QObject* o, QEvent* e)
    {
        const QEvent::Type t = e->type();
        // A key taken by FormKeyDown does not reach the widget, so Ctrl with an arrow moves the
        // map and not the current row of a focused list.
        if (t == QEvent::KeyPress && std::find(klavesy_.begin(), klavesy_.end(), o) != klavesy_.end()) {
            auto* k = static_cast<QKeyEvent*>(e);
            return f_.FormKeyDown(k->key(), k->modifiers());
        }
        // Over a list just the place of the pointer is noted. The event goes on, so the list
        // scrolls and selects as usual, and the value 2 makes FormMouseWheel leave map and profile
        // alone.
        if (std::find(seznamy_.begin(), seznamy_.end(), o) != seznamy_.end()) {
            if (t == QEvent::Enter || t == QEvent::MouseMove)
                f_.OblastKurzoru = 2;
            return false;
        }
        if (o == mapa_)
            return mapa(e);
        if (o == profil_ || o == panel_)
            return profil(o, e);
        return false;
    }

    // Besides calling the handlers it keeps OblastKurzoru at 0 while the pointer is over the map,
    // which is how FormMouseWheel knows what to zoom.
    bool mapa(QEvent* e)
    {
        switch (e->type()) {
        case QEvent::Enter:
            f_.OblastKurzoru = 0;
            return false;
        case QEvent::Leave:
            // The mouse left toward a menu or a window: no bubble from the old position.
            f_.TBublina->stop();
            f_.SkryjBubliny();
            return false;
        case QEvent::Wheel: {
            f_.OblastKurzoru = 0;
            auto* w = static_cast<QWheelEvent*>(e);
            if (f_.FormMouseWheel(w->angleDelta().y(), w->globalPosition().toPoint()))
                w->accept();
            return true;
        }
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint p = m->position().toPoint();
            f_.Image3MouseDown(m->button(), p.x(), p.y());
            return true;
        }
        case QEvent::MouseMove: {
            f_.OblastKurzoru = 0;
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            f_.Image3MouseMove(p.x(), p.y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint p = m->position().toPoint();
            f_.Image3MouseUp(m->button(), p.x(), p.y());
            return true;
        }
        // Qt lets a widget be painted on only during its paint event. The other methods therefore
        // just call PBMapa->update(), and the measured line and the zoom rectangle are drawn from
        // here.
        case QEvent::Paint:
            f_.KresliMereni();
            return false;
        // Qt sends press, release, double click, release. The first release has started the click
        // timer, which is stopped here; DvojKlik then tells Image3MouseUp to ignore the second
        // release, which would start it again.
        case QEvent::MouseButtonDblClick: {
            // The second click's single-click timer is dropped; the route's own filter then
            // adds what lies under the mouse, unless it was another area's sheet.
            f_.TMapaClick->stop();
            f_.DvojKlik = true;
            f_.Posouvani = false;
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            return f_.DvojklikNaList(p.x(), p.y());
        }
        default:
            return false;
        }
    }

    bool profil(QObject* o, QEvent* e)
    {
        // Positions over the panel around the picture are taken in the picture's pixels.
        auto bod = [&](const QPointF& p) {
            // mapFrom needs the panel to be an ancestor of the picture, so IProfil must stay
            // inside PProfil.
            return o == profil_ ? p.toPoint() : profil_->mapFrom(panel_, p.toPoint());
        };
        switch (e->type()) {
        case QEvent::Enter:
            f_.OblastKurzoru = 1;
            return false;
        case QEvent::Wheel: {
            f_.OblastKurzoru = 1;
            auto* w = static_cast<QWheelEvent*>(e);
            f_.FormMouseWheel(w->angleDelta().y(), w->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint p = bod(m->position());
            f_.IProfilMouseDown(m->button(), m->modifiers(), p.x(), p.y());
            return true;
        }
        case QEvent::MouseMove: {
            const QPoint p = bod(static_cast<QMouseEvent*>(e)->position());
            f_.IProfilMouseMove(p.x(), p.y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint p = bod(m->position());
            f_.IProfilMouseUp(m->button(), m->modifiers(), p.x(), p.y());
            return true;
        }
        case QEvent::MouseButtonDblClick:
            f_.IProfilDblClick();
            return true;
        default:
            return false;
        }
    }

    TForm1& f_;
    QWidget* mapa_;
    QWidget* profil_;
    QWidget* panel_;
    std::vector<QWidget*> seznamy_;
    std::vector<QWidget*> klavesy_;
};

} // namespace

// Gives the scroll position that keeps the same kilometre under the cursor after a zoom. The
// kilometre is (pozice + sloupec) * stary; divided by the new scale and less the column it is the
// new position. With 100, 50, 0.5 and 0.25 it is 75 km, so 300 - 50 = 250.
int PoziceProfiluPoZoomu(int pozice, int sloupec, double stary, double novy)
{
    const double p = std::trunc(((pozice + sloupec) * stary - sloupec * novy) / novy);
    // A new scale of 0 gives no finite number, and the old position is then kept. The limits keep
    // the value within int, as converting a larger double would be undefined.
    return std::isfinite(p) ? int(std::clamp(p, -1e9, 1e9)) : pozice;
}

// Sets up the timers, the scale boxes, the profile's pop-up menu and the event filter. To be
// called once: another call would add the scales again and install a second filter, so each event
// would be handled twice.
void TForm1::propojMysAKlavesy()
{
    // Both click timers hold a single click back for 300 ms, so that a double click coming in that
    // time can take its place.
    TMapaClick = new QTimer(this);
    TMapaClick->setObjectName(QStringLiteral("TMapaClick"));
    TMapaClick->setSingleShot(true);
    TMapaClick->setInterval(300);
    TProfilClick = new QTimer(this);
    TProfilClick->setObjectName(QStringLiteral("TProfilClick"));
    TProfilClick->setSingleShot(true);
    TProfilClick->setInterval(300);
    connect(TMapaClick, &QTimer::timeout, this, [this] { Bezpecne([&] { TMapaClickTimer(); }); });
    connect(TProfilClick, &QTimer::timeout, this, [this] { Bezpecne([&] { TProfilClickTimer(); }); });
    pripojBubliny();

    for (const char* t : TextyMeritekMapy)
        CMeritkoMapy->addItem(platform::cp1250ToQString(t));
    for (const char* t : TextyMeritekProfilu)
        CMeritkoProfilu->addItem(platform::cp1250ToQString(t));
    // The signal activated comes from a choice made by the user, not from the scale text that the
    // drawing writes into the box.
    connect(CMeritkoMapy, &QComboBox::activated, this, [this](int i) { Bezpecne([&] { CMeritkoMapySelect(i); }); });
    connect(CMeritkoProfilu, &QComboBox::activated, this,
            [this](int i) { Bezpecne([&] { CMeritkoProfiluSelect(i); }); });

    // The profile's pop-up menu; the map's own items come with map editing.
    PopUpMapa = new QMenu(this);
    PopUpMapa->setObjectName(QStringLiteral("PopUpMapa"));
    MZakazatUzel = PopUpMapa->addMenu(QString::fromUtf8("Nevést trasu přes"));
    MZakazatUzel->setObjectName(QStringLiteral("MZakazatUzel"));
    MLocalInformace = PopUpMapa->addMenu(QStringLiteral("Informace"));
    MLocalInformace->setObjectName(QStringLiteral("MLocalInformace"));
    PopUpMapa->addSeparator();
    MMotivProfilu = PopUpMapa->addMenu(QString::fromUtf8("Barevný motiv"));
    MMotivProfilu->setObjectName(QStringLiteral("MMotivProfilu"));
    // The path amounts of the main menu in a submenu of its own: the pop-up hides its copy
    // without touching the main menu, and the items (with their checks) are the same.
    MMnozstviCestMapy = PopUpMapa->addMenu(MMnozstviCest->title());
    MMnozstviCestMapy->setObjectName(QStringLiteral("MMnozstviCestMapy"));
    MMnozstviCestMapy->addActions(MMnozstviCest->actions());
    // Opens the settings on the page of what the menu was opened over (its data: 1 the profile).
    MLocalNastaveni = PopUpMapa->addAction(QString::fromUtf8("Nastavení..."));
    MLocalNastaveni->setObjectName(QStringLiteral("MLocalNastaveni"));
    connect(MLocalNastaveni, &QAction::triggered, this,
            [this] { Bezpecne([&] { MNastaveniClick(MLocalNastaveni->data().toInt()); }); });
    connect(PopUpMapa, &QMenu::aboutToShow, this,
            [this] { MMnozstviCestMapy->setTitle(MMnozstviCest->title()); });
    connect(PopUpMapa, &QMenu::aboutToHide, this, [this] {
        // A command chosen from the menu runs after it hides; the flag is cleared then.
        QTimer::singleShot(0, this, [this] { MenuZobrazeno = false; });
    });

    for (QScrollBar* s : {SBMapaHoriz, SBMapaVert}) {
        s->setSingleStep(20);
        // FormKeyDown moves a bar by its page step, so this is also how far Ctrl with an arrow
        // shifts the map: 100 pixels.
        s->setPageStep(100);
    }
    connect(MZobrazovatOznaceni, &QAction::triggered, this, [this] { Bezpecne([&] { MZobrazovatOznaceniClick(); }); });
    MPravitko->setCheckable(true);
    connect(MPravitko, &QAction::triggered, this, [this] { Bezpecne([&] { MPravitkoClick(); }); });
    connect(BPravitko, &QAbstractButton::clicked, this, [this] { Bezpecne([&] { MPravitkoClick(); }); });
    // Without tracking Qt reports moves only while a button is held, and the bubbles, the
    // pointer's shape and the ruler's line need them without one.
    IMapa->setMouseTracking(true);
    PBMapa->setMouseTracking(true);
    IProfil->setMouseTracking(true);
    std::vector<QWidget*> seznamy;
    // Mouse events over an item view arrive at its viewport. Key presses go to the view itself,
    // which is why the lists stand among klavesy as well.
    for (TSeznamRadku* s : {LVMista, LVPruchoziMista, LVZakazanaMista, LVItinerar, LVStatistika})
        seznamy.push_back(s->viewport());
    std::vector<QWidget*> klavesy = {static_cast<QWidget*>(this),          BNajdiTrasu, BPruchoziPred, BPruchoziZa,    BPruchoziSmaz,
                                     BNastaveni2,   LVZakazanaMista, LVPruchoziMista, LVMista,  EMisto,
                                     BZobrazInfo,   BPridejMisto, BMapa,        CMeritkoMapy, CMeritkoProfilu,
                                     LVStatistika,  LVItinerar};
    auto* filtr = new TFiltrMysi(*this, seznamy, klavesy);
    for (QWidget* w : seznamy)
        w->installEventFilter(filtr);
    for (QWidget* w : klavesy)
        w->installEventFilter(filtr);
    for (QWidget* w : {PBMapa, static_cast<QWidget*>(IProfil), PProfil})
        w->installEventFilter(filtr);
}

namespace {

// Makes the list's row whose data is the item the only selected row and scrolls it into view;
// false, with every row deselected, when no row holds the item.
bool VyberJedinyRadek(TSeznamRadku* seznam, const void* polozka)
{
    // Cleared before the search, so that an item missing from the list does not leave an older
    // selection looking like the answer. Rows are compared by the address they carry.
    seznam->clearSelection();
    TModelRadku* m = seznam->Model();
    for (int i = 0; i < m->VratPocet(); ++i)
        if (const platform::TRadek* r = m->Radek(i); r && r->Data == polozka) {
            seznam->Vyber(i);
            seznam->scrollTo(m->index(i, 0));
            return true;
        }
    return false;
}

// Opens the GPS records window beside the map unless its command is ticked; false without the
// window.
bool OtevriGps(TForm1& w)
{
    if (!FGps)
        return false;
    if (!w.MGps->isChecked()) {
        FGps->move(TForm1::PoziceVedleMapy(w.frameGeometry(), w.size(), w.PHorni->height()));
        FGps->Zobraz(w.ProstrediGps());
    }
    return true;
}

} // namespace

void TForm1::UkazBodVGps(TWpt* bod)
{
    if (!OtevriGps(*this))
        return;
    // The tab is turned first, so that the row found is scrolled to in a list that is already
    // shown.
    FGps->PCGpx->setCurrentWidget(FGps->TSWpts);
    VyberJedinyRadek(FGps->LVWpts, bod);
}

void TForm1::UkazStopuVGps(TTrack* stopa)
{
    if (!OtevriGps(*this))
        return;
    // A route of the window is shown on its tab, a track on its own; the waypoints' tab stays
    // when neither list holds it.
    FGps->PCGpx->setCurrentWidget(FGps->TSWpts);
    // Both lists are always searched, because the search also clears the selection in the list
    // that does not hold the item.
    if (VyberJedinyRadek(FGps->LVRoutes, stopa))
        FGps->PCGpx->setCurrentWidget(FGps->TSRoutes);
    if (VyberJedinyRadek(FGps->LVTracks, stopa))
        FGps->PCGpx->setCurrentWidget(FGps->TSTracks);
}

QPoint TForm1::bodMapy(const QPoint& globalni) const
{
    return PBMapa->mapFromGlobal(globalni);
}

// Zooms what the pointer is over, by OblastKurzoru: 0 the map, 1 the profile, any other value
// nothing. The result says whether the wheel was used.
bool TForm1::FormMouseWheel(int delta, const QPoint& globalni)
{
    if (!Oblast || !Mapa || delta == 0)
        return false;
    switch (OblastKurzoru) {
    case 0: {
        // The map is not redrawn here. The timer is stopped and started again by each wheel event,
        // so its timeout comes once the wheel has come to rest.
        TZoomMapa->stop();
        TlacitkoDrzeno = false;
        const QPoint p = bodMapy(globalni);
        // 1 to 120 units make one step, 121 to 240 two.
        for (int d = delta; d > 0; d -= 120)
            Mapa->Pribliz(p.x(), p.y());
        for (int d = delta; d < 0; d += 120)
            Mapa->Oddal(p.x(), p.y());
        TZoomMapa->start();
        return true;
    }
    case 1: {
        if (!Trasa || !Profil)
            return false;
        // The position, the scale and the cursor's column are read before zooming, because each
        // step changes the first two. The width of the axis picture is taken off, as the profile
        // begins to the right of it.
        const int p = SBProfilHoriz->value();
        const double stary = Profil->VratKmNaPixel();
        const int mx = PProfil->mapFromGlobal(globalni).x() - IMeritkoY->width();
        for (int d = delta; d > 0; d -= 120)
            PriblizProfil();
        for (int d = delta; d < 0; d += 120)
            OddalProfil();
        // The kilometre under the cursor stays under it.
        if (SBProfilHoriz->isEnabled() && Profil && Profil->VratKmNaPixel() > 0 && stary > 0)
            SBProfilHoriz->setValue(PoziceProfiluPoZoomu(p, mx, stary, Profil->VratKmNaPixel()));
        return true;
    }
    default:
        return false;
    }
}

// Tries a key press as a command of the map; true means it was used and must not reach the focused
// widget.
bool TForm1::FormKeyDown(int klavesa, Qt::KeyboardModifiers shift)
{
    const bool ctrl = shift & Qt::ControlModifier;
    const bool numericka = shift & Qt::KeypadModifier;
    // + and - zoom from either keyboard, as the zoom buttons' tooltips promise; * and / only
    // from the keypad.
    const bool zoom = klavesa == Qt::Key_Plus || klavesa == Qt::Key_Minus;
    // Plus, minus and * need a map and an area, while / needs a map and a route. A key that fails
    // here goes on to the tests below, so the point pick can still take it.
    if (ctrl && (numericka || zoom) &&
        (((zoom || klavesa == Qt::Key_Asterisk) && Mapa && Oblast) || (klavesa == Qt::Key_Slash && Mapa && Trasa))) {
        SkryjBubliny();
        TZoomMapa->stop();
        const QPoint p = bodMapy(QCursor::pos());
        switch (klavesa) {
        case Qt::Key_Plus:
            Mapa->Pribliz(p.x(), p.y());
            TZoomMapa->start();
            return true;
        case Qt::Key_Minus:
            Mapa->Oddal(p.x(), p.y());
            TZoomMapa->start();
            return true;
        case Qt::Key_Asterisk:
            zobrazCelouMapu();
            break;
        default:
            zobrazTrasuVMape();
            break;
        }
        // Reached by * and / alone: they redraw at once, while plus and minus have returned and
        // leave the redrawing to the timer.
        Progress->setValue(0);
        KresliMapu();
        Progress->setValue(0);
        AktualizujPravitko();
        return true;
    }
    if (ctrl && Mapa && Oblast &&
        (klavesa == Qt::Key_Left || klavesa == Qt::Key_Right || klavesa == Qt::Key_Up || klavesa == Qt::Key_Down)) {
        SkryjBubliny();
        QScrollBar* s = klavesa == Qt::Key_Left || klavesa == Qt::Key_Right ? SBMapaHoriz : SBMapaVert;
        const int smer = klavesa == Qt::Key_Left || klavesa == Qt::Key_Up ? -1 : 1;
        {
            // The bar's signal is held back while it is moved; the view then reads the bars and
            // one frame is drawn. setValue keeps the position within the bar's range, so the map
            // stops at its edge.
            const QSignalBlocker b(s);
            s->setValue(s->value() + smer * s->pageStep());
        }
        nactiPosuvnikyMapy();
        Progress->setValue(0);
        KresliMapu();
        Progress->setValue(0);
        AktualizujPravitko();
        return true;
    }
    // Esc and Ctrl + digit finish a point pick of the ruler window.
    return KlavesaVyberu(klavesa, shift);
}

void TForm1::CMeritkoMapySelect(int polozka)
{
    // The item number is the index into MeritkaMapy; a number outside the array changes nothing.
    if (!Mapa || polozka < 0 || polozka >= int(std::size(MeritkaMapy)))
        return;
    Mapa->NastavMeritko(MeritkaMapy[polozka]);
    Progress->setValue(0);
    KresliMapu();
    Progress->setValue(0);
    AktualizujPravitko();
}

void TForm1::CMeritkoProfiluSelect(int polozka)
{
    // Choosing a scale ends the automatic one even if the item is outside the array; the last
    // fixed scale is then used.
    FNast->Profil.AutoX = false;
    if (polozka >= 0 && polozka < int(std::size(PomeryProfilu)))
        FNast->Profil.PomerX = PomeryProfilu[polozka];
    ObnovZobrazeni(false, false, false, Progress, 100);
    Progress->setValue(0);
}

bool TForm1::PriblizProfil()
{
    return krokProfilu(true);
}

bool TForm1::OddalProfil()
{
    return krokProfilu(false);
}

// Changes the horizontal scale by a factor of 1.3 and redraws. The scale is in km per pixel, so a
// smaller number is a closer view, and the stored one may go from 0.01 to 1.0. From 0.014 a step
// closer gives about 0.0108; the next would give 0.0083 and is refused. The negated comparisons
// refuse a value that is not a number too.
bool TForm1::krokProfilu(bool priblizit)
{
    TNastaveniProfilu& p = FNast->Profil;
    // The limit is tested on the stored fixed scale, before an automatic one replaces it.
    if (priblizit ? !(p.PomerX / 1.3 >= 0.01) : !(p.PomerX * 1.3 <= 1.0))
        return false;
    // Starts from the scale now on the screen, so the first step after an automatic scale does not
    // jump to an older fixed one.
    if (p.AutoX) {
        p.AutoX = false;
        if (Profil && Profil->VratKmNaPixel() > 0)
            p.PomerX = Profil->VratKmNaPixel();
    }
    if (priblizit)
        p.PomerX /= 1.3;
    else
        p.PomerX *= 1.3;
    ObnovZobrazeni(false, false, false, Progress, 100);
    Progress->setValue(0);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The map picture

void TForm1::kurzorMapy(int x, int y)
{
    // The pointer tells what a press does: drag the view, or open what lies under it.
    Qt::CursorShape tvar = Qt::ArrowCursor;
    // The cases go by priority: a running drag, an item under the pointer, a map that can be
    // dragged, the plain arrow. The search uses the same distance of 10 as the click, so the hand
    // appears where a click finds a place or a path.
    if (Posouvani)
        tvar = Qt::ClosedHandCursor;
    else if (Mapa && (Mapa->NajdiMisto(x, y, 10, true, true, false) || Mapa->NajdiCestu(x, y, 10)))
        tvar = Qt::PointingHandCursor;
    else if (Mapa && (SBMapaHoriz->isEnabled() || SBMapaVert->isEnabled()))
        tvar = Qt::OpenHandCursor;
    // This runs at each move of the mouse, so the cursor is set only when its shape changes.
    if (PBMapa->cursor().shape() != tvar)
        PBMapa->setCursor(tvar);
}

void TForm1::Image3MouseDown(Qt::MouseButton tlacitko, int x, int y)
{
    if (!Mapa)
        return;
    // A rectangle left unfinished is dropped by the next press of any button.
    if (ZoomObdelnik) {
        ZoomObdelnik = false;
        PBMapa->update();
    }
    if (tlacitko == Qt::RightButton) {
        if (!Posouvani)
            NaplnMenuMapy(x, y);
        return;
    }
    // Two points are kept: where the button went down, which stays for the whole drag and for the
    // delayed click, and the latest position. The right button has returned above and leaves the
    // press point as it was.
    MysDoleX = x;
    MysDoleY = y;
    MysPosledniX = x;
    MysPosledniY = y;
    TlacitkoDrzeno = true;
    // Ctrl with the left button, or the middle button, draws a rectangle to zoom to, unless
    // points are being picked.
    const bool ctrl = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
    if (((tlacitko == Qt::LeftButton && ctrl) || tlacitko == Qt::MiddleButton) && !(FPravitko && FPravitko->Aktivni)) {
        ZoomObdelnik = true;
        Posouvani = false;
        PBMapa->update();
        return;
    }
    // A drag starts only when a scroll bar is enabled, that is, when there is a way to move the
    // view.
    Posouvani = tlacitko == Qt::LeftButton && (SBMapaHoriz->isEnabled() || SBMapaVert->isEnabled());
}

void TForm1::Image3MouseMove(int x, int y)
{
    if (x != MysPosledniX || y != MysPosledniY)
        PohybNadMapou();
    // Stored before the repaints asked for below, because KresliMereni draws the rectangle and the
    // ruler's line to this point.
    MysPosledniX = x;
    MysPosledniY = y;
    if (FPravitko && FPravitko->isVisible() && !Posouvani) {
        FPravitko->PohybMysi(x, y);
        PBMapa->update();
    }
    if (ZoomObdelnik)
        PBMapa->update();
    if (Posouvani && TlacitkoDrzeno) {
        // The old frame follows the mouse; one frame is drawn at the release.
        IMapa->Posun = QPoint(x - MysDoleX, y - MysDoleY);
        IMapa->update();
    }
    kurzorMapy(x, y);
}

void TForm1::Image3MouseUp(Qt::MouseButton tlacitko, int x, int y)
{
    if (ZoomObdelnik) {
        ZoomObdelnik = false;
        TlacitkoDrzeno = false;
        DvojKlik = false;
        PBMapa->update();
        // A rectangle of no width or no height zooms to nothing.
        if (Mapa && x != MysDoleX && y != MysDoleY) {
            Mapa->PriblizNaObdelnik(MysDoleX, MysDoleY, x, y);
            Progress->setValue(0);
            KresliMapu();
            Progress->setValue(0);
            AktualizujPravitko();
        }
        return;
    }
    // Two thresholds: any movement shifts the map, but only 3 pixels or more, across and down
    // together, make a drag. A movement of (1, 1) moves the map and still counts as a click; (2,
    // 1) does not.
    const bool posun = Posouvani && (x != MysDoleX || y != MysDoleY);
    const bool tazeni = posun && (QPoint(x - MysDoleX, y - MysDoleY).manhattanLength() >= 3);
    Posouvani = false;
    TlacitkoDrzeno = false;
    // Taken off before the new frame is drawn, which would otherwise appear shifted a second time.
    IMapa->Posun = QPoint();
    if (posun && Mapa) {
        for (QScrollBar* s : {SBMapaHoriz, SBMapaVert}) {
            const QSignalBlocker b(s);
            // The bars go against the mouse: pulling the picture 30 pixels to the right lowers the
            // horizontal value by 30. Signals are blocked, so both bars together cost one redraw.
            s->setValue(s->value() - (s == SBMapaHoriz ? x - MysDoleX : y - MysDoleY));
        }
        nactiPosuvnikyMapy();
        Progress->setValue(0);
        KresliMapu();
        Progress->setValue(0);
        AktualizujPravitko();
    }
    IMapa->update();
    kurzorMapy(x, y);
    // While points are picked, the release of a double click is a click too: a second click on
    // the same pixel finishes the pick.
    if (tlacitko == Qt::LeftButton && !tazeni && KlikVyberu(x, y)) {
        DvojKlik = false;
        return;
    }
    // This is the release that ends a double click. It is swallowed here, so the click timer is
    // not started again.
    if (DvojKlik) {
        DvojKlik = false;
        return;
    }
    // A drag is not a click; a press that barely moved still is. While the ruler is shown a
    // click fixes its next point.
    if (tlacitko != Qt::LeftButton || tazeni || !Mapa)
        return;
    if (FPravitko && FPravitko->isVisible()) {
        FPravitko->Klik(x, y);
        PBMapa->update();
        return;
    }
    // What the click does is decided at the timeout, from the press and release points stored
    // above.
    TMapaClick->start();
}

// Does the work of a single click. The first thing found wins, in the order place, waypoint or
// geocache, path, line object, track. A place then depends on the mode: editing opens it,
// otherwise it is selected among the passing places, inserted there if the route leads over it, or
// shown in its window.
void TForm1::TMapaClickTimer()
{
    TMapaClick->stop();
    if (!Mapa || !Oblast)
        return;
    TUzel* misto = Mapa->NajdiMisto(MysDoleX, MysDoleY, 10, true, true, false);
    if (!misto) {
        // A waypoint under the pointer is shown in the GPS records window, a geocache in the
        // geocache window.
        if (TWpt* w = Mapa->NajdiWpt(MysPosledniX, MysPosledniY, 20)) {
            // Druh other than 0 marks a geocache here; the plain waypoints have 0.
            if (w->Druh != 0)
                UkazKes(w);
            else
                UkazBodVGps(w);
            return;
        }
        // A path under the press opens the path dialog.
        if (THrana* cesta = Mapa->NajdiCestu(MysDoleX, MysDoleY, 10)) {
            SkryjBubliny();
            ZobrazCestu(cesta);
            return;
        }
        // A line object under the press opens its window.
        if (TEntita* objekt = Mapa->NajdiObjekt(MysDoleX, MysDoleY, 10)) {
            SkryjBubliny();
            ZobrazObjekt(objekt);
            return;
        }
        // A track or route of the GPS records window, where the button was released.
        if (TTrack* stopa = Mapa->NajdiStopu(MysPosledniX, MysPosledniY, 20))
            UkazStopuVGps(stopa);
        return;
    }
    // In editing mode the place opens for editing at once, the passing places untouched.
    if (MUpravy->isEnabled()) {
        SkryjBubliny();
        ZobrazMisto(misto);
        return;
    }
    TModelRadku* model = LVPruchoziMista->Model();
    auto mistoRadku = [&](int i) {
        const platform::TRadek* r = model->Radek(i);
        return r ? static_cast<TUzel*>(r->Data) : nullptr;
    };
    // The selection is taken before anything below changes it.
    const std::vector<int> vybrane = LVPruchoziMista->Vybrane();
    for (int i = 0; i < model->VratPocet(); ++i)
        if (mistoRadku(i) == misto) {
            // The place is already the one selected row, so there is nothing to select; the code
            // goes on and opens its window. A first click on a passing place thus selects it and a
            // second one shows it.
            if (vybrane.size() == 1 && vybrane.front() == i)
                break;
            LVPruchoziMista->clearSelection();
            LVPruchoziMista->Vyber(i);
            return;
        }
    // Not taken as a passing place: the place's window, read-only.
    const auto okno = [&] {
        SkryjBubliny();
        ZobrazMisto(misto);
    };
    if (!Trasa)
        return okno();
    // The route may be searched again by each insertion: its places are taken first.
    const std::vector<TUzel*> mista = MistaTrasy(*Trasa);
    // Places of the route are compared by ID, not by address as in the list. A place off the route
    // cannot be a passing place, so its window is shown.
    if (std::none_of(mista.begin(), mista.end(), [&](TUzel* u) { return u && u->ID == misto->ID; }))
        return okno();
    if (vybrane.size() == 1 && mistoRadku(vybrane.front()) == misto)
        return okno();
    // Walks the route and the passing places side by side; i is the row where the next passing
    // place belongs. With the route A B C B D, the list holding C and a click on B, B goes in at
    // row 0, C is then met at row 1 and the second B goes in at row 2: B C B. The clicked place is
    // not in the list at this point.
    int i = 0, prvni = -1;
    for (TUzel* u : mista) {
        if (!u)
            continue;
        if (u->ID == misto->ID) {
            // The list grows only by what was inserted, so i stays on the rows that follow.
            if (PridejPruchoziMisto(i, misto)) {
                if (prvni < 0)
                    prvni = i;
                ++i;
            }
        } else if (mistoRadku(i) == u) {
            ++i;
        }
    }
    // The first inserted row is selected. If every insertion was refused, the click still shows
    // the place's window.
    LVPruchoziMista->clearSelection();
    if (prvni >= 0)
        LVPruchoziMista->Vyber(prvni);
    else
        okno();
}

// Returns true only when the window was confirmed in the editing mode, and only then are the map
// and the lists brought up to date. Outside editing it opens for viewing and the result is false
// however it was closed.
bool TForm1::ZobrazMisto(TUzel* misto)
{
    if (!misto || !Oblast)
        return false;
    if (!FMisto)
        FMisto = new TFMisto(this);
    const bool upravy = MUpravy->isEnabled();
    const bool ok = FMisto->Zobraz(upravy ? RezimZmena : RezimProhlizeni, Oblast, misto, Stat, &Nazvy, &ILItinerar());
    if (!ok || !upravy)
        return false;
    ObnovPoZmeneMista(misto);
    return true;
}

// Works for a line object as ZobrazMisto does for a place, with the same meaning of the result.
bool TForm1::ZobrazObjekt(TEntita* objekt)
{
    if (!objekt || !Oblast)
        return false;
    if (!FObjekt)
        FObjekt = new TFObjekt(this);
    const bool upravy = MUpravy->isEnabled();
    const bool ok = FObjekt->Zobraz(upravy ? RezimZmena : RezimProhlizeni, Oblast, Stat, objekt, &Nazvy, &ILItinerar());
    if (!ok || !upravy)
        return false;
    ObnovPoZmeneObjektu();
    return true;
}

// The number is the place's index in the list that NaplnMenuProfilu keeps. With no list the place
// is null, which ZobrazMisto refuses. The flag is cleared before the window opens, so it does not
// stay set while the window is shown.
void TForm1::PopUpMapaInfoUzelClick(int k)
{
    TUzel* misto = MistaVOkoli ? MistaVOkoli->VratPolozku(k) : nullptr;
    MenuZobrazeno = false;
    ZobrazMisto(misto);
}

// ---------------------------------------------------------------------------------------------
// The profile picture

void TForm1::IProfilMouseMove(int x, int y)
{
    OblastKurzoru = 1;
    if (x != MysPosledniX || y != MysPosledniY)
        PohybNadProfilem();
    // While the menu is shown the last position stays where it was, so moving over the profile
    // does not replace the point the menu was opened at.
    if (!MenuZobrazeno) {
        MysPosledniX = x;
        MysPosledniY = y;
    }
    if (!TazeniProfilu)
        return;
    if (SBProfilHoriz->isVisible() && SBProfilHoriz->isEnabled()) {
        // The position comes relative to the picture, which itself moves with the bar, so the new
        // value is worked out from where the left edge should go. With the axis 50 wide, the edge
        // at -150, the press at 100 and the mouse at 120 it is 50 - (-150 + 20) = 180.
        SBProfilHoriz->setValue(IMeritkoY->width() - (IProfil->x() + x - MysDoleX));
        MysPosledniX = x;
    }
    if (SBProfilVert->isVisible() && SBProfilVert->isEnabled()) {
        // As above, but without an axis to take off, since the axis picture stands beside the
        // profile and not above it.
        SBProfilVert->setValue(-(IProfil->y() + y - MysDoleY));
        MysPosledniY = y;
    }
}

void TForm1::IProfilMouseDown(Qt::MouseButton tlacitko, Qt::KeyboardModifiers shift, int x, int y)
{
    SkryjBubliny();
    if (!Profil)
        return;
    // The profile searches in columns counted from its own left margin, not from the edge of the
    // picture.
    const int sloupec = x - Profil->LevyOkraj;
    if ((tlacitko == Qt::LeftButton && (shift & Qt::ControlModifier)) || tlacitko == Qt::MiddleButton) {
        TUzel* misto = nullptr;
        THrana* cesta = nullptr;
        // With Ctrl or the middle button the window opens at once, without waiting for a possible
        // double click. If both a place and a path are found, the path is shown.
        Profil->NajdiMistoNeboCestu(sloupec, 10, true, misto, cesta);
        if (misto && !cesta)
            ZobrazMisto(misto);
        else if (cesta)
            ZobrazCestu(cesta);
        return;
    }
    if (tlacitko == Qt::LeftButton) {
        MysDoleX = MysPosledniX = x;
        MysDoleY = MysPosledniY = y;
        // One bar that is visible and enabled is enough for dragging; IProfilMouseMove tests each
        // of them again and moves what it can.
        TazeniProfilu = (SBProfilHoriz->isVisible() && SBProfilHoriz->isEnabled()) ||
                        (SBProfilVert->isVisible() && SBProfilVert->isEnabled());
        return;
    }
    if (tlacitko == Qt::RightButton) {
        NaplnMenuProfilu(sloupec);
        PopUpMapa->popup(IProfil->mapToGlobal(QPoint(x, y)));
    }
}

void TForm1::IProfilMouseUp(Qt::MouseButton tlacitko, Qt::KeyboardModifiers shift, int x, int y)
{
    // A click needs the release on the very pixel of the press, since a single pixel already
    // scrolls the profile. Ctrl is left out because the press has handled it.
    if (tlacitko == Qt::LeftButton && !(shift & Qt::ControlModifier) && x == MysDoleX && y == MysDoleY)
        TProfilClick->start();
    TazeniProfilu = false;
}

void TForm1::IProfilDblClick()
{
    // Only marks the double click and stops the timer of the first one. The release that follows
    // starts the timer again, and TProfilClickTimer then finds the flag.
    DvojKlikProfilu = true;
    TProfilClick->stop();
}

void TForm1::TProfilClickTimer()
{
    TProfilClick->stop();
    // A double click returns both axes to the automatic scale and does not go on to centre the
    // map.
    if (DvojKlikProfilu) {
        DvojKlikProfilu = false;
        FNast->Profil.AutoX = true;
        FNast->Profil.AutoY = true;
        ObnovZobrazeni(false, false, false, Progress, 100);
        Progress->setValue(0);
        return;
    }
    if (!Profil || !Mapa)
        return;
    TUzel* misto = nullptr;
    THrana* cesta = nullptr;
    Profil->NajdiMistoNeboCestu(MysDoleX - Profil->LevyOkraj, 10, true, misto, cesta);
    if (!misto && !cesta)
        return;
    // The measurement ends before the view moves. A path is preferred to a place when both are
    // found, and the bars are set after the centring, so that they agree with the new view before
    // it is drawn.
    UkonciMereni();
    if (cesta)
        Mapa->VystredCestu(cesta);
    else
        Mapa->VystredMisto(misto);
    Mapa->NastavPosuvniky();
    Progress->setValue(0);
    KresliMapu();
    Progress->setValue(0);
    AktualizujPravitko();
}

// Builds the pop-up menu for a column of the profile. It marks the menu as shown, so the caller
// has to open it right after. The actions remember only an index, so the two lists found here must
// live until the next filling, which deletes them.
void TForm1::NaplnMenuProfilu(int x)
{
    MenuZobrazeno = true;
    for (QMenu* m : {MPridejDoTrasy, MZakazatUzel, MLocalInformace, MLocalOdstranit, MLocalKopirovat,
                     MRozdelitCestuMistem, MOtevritRychleOblast, MPripojitRychleOblast, MMotivProfilu})
        m->clear();
    delete MistaVOkoli;
    // The members are plain pointers that own their lists: the old one is deleted first and
    // release hands over the new one.
    MistaVOkoli = Profil->NajdiMista(x, 10, 5).release();
    const bool upravy = MUpravy->isEnabled();
    auto obrazek = [&](const TUzel* u) {
        QPixmap p(ILItinerar().Sirka(), ILItinerar().Vyska());
        p.fill(Qt::transparent);
        // A kind outside the list of pictures, or without a picture, gets an empty transparent
        // icon of the same size, so the texts stay aligned.
        if (u->Druh > 0 && u->Druh < ILItinerar().Pocet() && ILItinerar().MaObrazek(u->Druh)) {
            QPainter k(&p);
            ILItinerar().Nakresli(k, 0, 0, u->Druh);
        }
        return QIcon(p);
    };
    QList<QAction*> informaceMist;
    for (int k = 0; k < MistaVOkoli->VratPocet(); ++k) {
        TUzel* u = MistaVOkoli->VratPolozku(k);
        QAction* a = new QAction(obrazek(u), platform::cp1250ToQString(u->VratNazev()), MLocalInformace);
        connect(a, &QAction::triggered, this, [this, k] { Bezpecne([&] { PopUpMapaInfoUzelClick(k); }); });
        informaceMist << a;
        // Outside the editing mode the item carries the automatic name instead of the plain one.
        QAction* z = MZakazatUzel->addAction(
            obrazek(u), platform::cp1250ToQString(upravy ? u->VratNazev() : u->VratAutoNazev(true)));
        connect(z, &QAction::triggered, this, [this, k] { Bezpecne([&] { PopUpMapaZakazClick(k); }); });
        if (upravy) {
            const QString nazev = platform::cp1250ToQString(u->VratNazev());
            connect(MLocalOdstranit->addAction(obrazek(u), nazev), &QAction::triggered, this,
                    [this, k] { Bezpecne([&] { PopUpMapaSmazUzelClick(k); }); });
            connect(MLocalKopirovat->addAction(obrazek(u), nazev), &QAction::triggered, this,
                    [this, k] { Bezpecne([&] { PopUpMapaKopirujUzelClick(k); }); });
        }
    }
    // The path items stand before the place items.
    QAction* prvniOdstranit = MLocalOdstranit->actions().value(0);
    QAction* prvniKopirovat = MLocalKopirovat->actions().value(0);
    delete CestyVOkoli;
    CestyVOkoli = Profil->NajdiCesty(x, 10, 5).release();
    for (int k = 0; k < CestyVOkoli->VratPocet(); ++k) {
        const THrana* h = CestyVOkoli->VratPolozku(k);
        // A path may lack an end place; its name is then left empty.
        auto nazev = [](const TUzel* u) { return u ? u->VratNazev() : std::string(); };
        const std::string text =
            nazev(h->VratUzel(1)) + " | " + nazev(h->VratUzel(2)) + " [" + Zpravy("Cesta") + "]";
        QAction* a = MLocalInformace->addAction(platform::cp1250ToQString(text));
        connect(a, &QAction::triggered, this, [this, k] { Bezpecne([&] { PopUpMapaInfoHranaClick(k); }); });
        if (upravy) {
            // Adds one command of the editing mode for path k. The inner function copies k and f,
            // because it runs long after this loop has moved on.
            auto polozka = [&](QMenu* m, QAction* pred, const std::string& t, void (TForm1::*f)(int)) {
                auto* b = new QAction(platform::cp1250ToQString(t), m);
                m->insertAction(pred, b);
                connect(b, &QAction::triggered, this, [this, k, f] { Bezpecne([&] { (this->*f)(k); }); });
            };
            polozka(MLocalOdstranit, prvniOdstranit, text, &TForm1::PopUpMapaSmazHranuClick);
            polozka(MLocalKopirovat, prvniKopirovat, text, &TForm1::PopUpMapaKopirujHranuClick);
            polozka(MRozdelitCestuMistem, nullptr, nazev(h->VratUzel(1)) + " | " + nazev(h->VratUzel(2)),
                    &TForm1::PopUpMapaRozdelHranuClick);
        }
    }
    // The path items stand before the place items.
    MLocalInformace->addActions(informaceMist);
    NaplnMenuMotivu(MMotivProfilu);
    MMnozstviCestMapy->menuAction()->setVisible(false);
    MLocalNastaveni->setData(1);
    // Submenus left empty are hidden. That is the case of those cleared above and not filled for
    // the profile, such as MPridejDoTrasy, which share the pop-up with the map.
    for (QMenu* m : {MPridejDoTrasy, MZakazatUzel, MLocalInformace, MLocalOdstranit, MLocalKopirovat,
                     MRozdelitCestuMistem, MOtevritRychleOblast, MPripojitRychleOblast, MMotivProfilu})
        m->menuAction()->setVisible(!m->isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The ruler

void TForm1::MPravitkoClick()
{
    if (!FPravitko)
        FPravitko = new TFPravitko(this);
    if (FPravitko->isVisible()) {
        FPravitko->close();
        return;
    }
    // The item is checkable and has ticked itself by the click, so without a map the tick must be
    // taken back.
    if (!Mapa) {
        MPravitko->setChecked(false);
        return;
    }
    // Set by hand, because a click on the button does not tick the menu item. The button is
    // disabled while the ruler is open, which leaves the menu item as the command that closes it.
    MPravitko->setChecked(true);
    BPravitko->setEnabled(false);
    // Its top right corner at the top right corner of the map.
    FPravitko->move(PBMapa->mapToGlobal(QPoint(PBMapa->width() - FPravitko->frameGeometry().width(), 0)));
    FPravitko->Zobraz(0, MPravitko, BPravitko, Mapa, Trasa, Progress);
}

void TForm1::KresliMereni()
{
    if (Mapa && ZoomObdelnik) {
        // The rectangle to zoom to, over the map picture, which stays as drawn.
        QPainter p(PBMapa);
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        // The rectangle may be drawn in any direction; normalized puts its corners in order.
        p.drawRect(QRect(QPoint(MysDoleX, MysDoleY), QPoint(MysPosledniX, MysPosledniY)).normalized());
    }
    if (!Mapa || Mapa->Mereni->VratPocet() == 0)
        return;
    // Over the map picture, which stays as drawn: the fixed points and the rubber line to the
    // mouse.
    QPainter p(PBMapa);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 3));
    QPolygon cara;
    // The points are kept in the map's coordinates and converted at every painting, so the line
    // stays on its places after a shift or a zoom. The list keeps its own position between
    // VratPrvni and VratDalsi, so the loop must not start another pass over it.
    for (TBod* b = Mapa->Mereni->VratPrvni(); b; b = Mapa->Mereni->VratDalsi()) {
        int x = 0, y = 0;
        Mapa->PrevedNaPixely(b->x, b->y, x, y);
        cara << QPoint(x, y);
    }
    // The piece to the mouse is added only while points are being picked; a finished measurement
    // shows its fixed points alone.
    if (FPravitko && FPravitko->Aktivni && FPravitko->isVisible())
        cara << QPoint(MysPosledniX, MysPosledniY);
    p.drawPolyline(cara);
}

// True means the double click belonged to another area's sheet and is used up. False lets it go
// on, also when there is no sheet under the mouse.
bool TForm1::DvojklikNaList(int x, int y)
{
    // Places and paths of the working area come first; with passing places the double click is
    // the route's whatever it finds.
    if (!Oblast || !Mapa || Mapa->NajdiMisto(x, y, 20, true, true, true) ||
        LVPruchoziMista->Model()->VratPocet() > 0 || Mapa->JeVOblasti(x, y))
        return false;
    THlavickaOblasti* h = Mapa->NajdiOblast(x, y);
    if (!h)
        return false;
    PopUpMapaOblastClick(h->ID);
    return true;
}

void TForm1::MZobrazovatOznaceniClick()
{
    if (!Oblast || !Mapa)
        return;
    UkonciMereni();
    // Set on the view before the drawing, since Vykresli takes its options from the view.
    Mapa->ZobrazovatOznaceni = MZobrazovatOznaceni->isChecked();
    ++PocetKresleniMapy;
    Progress->setValue(0);
    // Before the view is bound to a picture there is no painter; the choice is then kept in the
    // view for the first frame.
    if (vazby_ && vazby_->platno)
        Mapa->Vykresli(Trasa, nullptr, false, 2);
    Progress->setValue(0);
    IMapa->update();
}
