// The main window's route finding and its place lists: the find button, the passing and
// forbidden places with their buttons, keys, pop-up menus and drag and drop, the search box with
// completion, and attaching a path of the map to the route.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <span>

#include "app/Nastaveni.h"
#include "app/Ovladace.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "app/ViceCest.h"
#include "app/Zprava.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "route/HledaniTrasy.h"
#include "route/PrikazyTrasy.h"
#include "model/Trasa.h"

namespace {

// Turns clicks, keys, drops and menu commands into changes of the passing and forbidden lists, and
// those lists into route searches. The rows themselves are the data: Data of a row points to its
// place, and NajdiTrasu reads the places in row order. Events come through TFiltrSeznamu or the
// connections made in propojSeznamyTrasy. Code that rewrites the passing list raises Zaneprazdneno
// meanwhile, so that the selection and highlight handlers return early, and refreshes the buttons
// itself afterwards. With Okamzite set, adding or removing places can start a search at once.
const char* const TypPretahovani = "application/x-sordana-misto";

// The cast is unchecked, so Data of a row must be a TUzel or null. Null comes back both for a row
// outside the list and for a row that stands for no place.
TUzel* MistoRadku(const TSeznamRadku* s, int i)
{
    const platform::TRadek* r = s->Model()->Radek(i);
    return r ? static_cast<TUzel*>(r->Data) : nullptr;
}

// The place of the one selected row, null when none or several are selected.
TUzel* VybraneMisto(const TSeznamRadku* s)
{
    const std::vector<int> v = s->Vybrane();
    return v.size() == 1 ? MistoRadku(s, v.front()) : nullptr;
}

// Compares pointers, not names, so two places of the same name stay distinct. Gives the first
// matching row, or -1.
int NajdiRadek(const TSeznamRadku* s, const TUzel* misto)
{
    for (int i = 0; i < s->Model()->VratPocet(); ++i)
        if (MistoRadku(s, i) == misto)
            return i;
    return -1;
}

// The row only refers to the place, which has to outlive it; u must not be null.
platform::TRadek RadekMista(TUzel* u)
{
    platform::TRadek r;
    r.Caption = u->VratAutoNazev(true);
    r.ImageIndex = u->Druh;
    r.Data = u;
    return r;
}

// Entry i belongs to row i, rows without a place included as null, so an order computed from this
// vector can be used directly as row numbers.
std::vector<TUzel*> MistaSeznamu(const TSeznamRadku* s)
{
    std::vector<TUzel*> v;
    for (int i = 0; i < s->Model()->VratPocet(); ++i)
        v.push_back(MistoRadku(s, i));
    return v;
}

// The window's side of the finder: the choice dialog and the message box.
class TRozhraniOkna : public TRozhraniHledaniTrasy {
public:
    explicit TRozhraniOkna(TForm1& f) : f_(f) {}
    THrana* VyberCestu(TUkazateleNaHrany& kandidati) override
    {
        // One dialog is made at the first choice and used again for the later ones.
        if (!FViceCest) {
            FViceCest = new TFViceCest(&f_);
            // The dialog goes with the window that owns it; the next window makes its own.
            QObject::connect(FViceCest, &QObject::destroyed, [] { FViceCest = nullptr; });
        }
        return FViceCest->Zobraz(f_.Oblast, f_.Stat, kandidati, &ILItinerar());
    }
    void Zprava(const char* klic, const std::string& nahrada, int ikona, int sada) override
    {
        std::string text = TForm1::Zpravy(klic);
        // Without a replacement the text is shown as it is, including any "#" in it.
        if (!nahrada.empty())
            text = NahradText(text, "#", nahrada);
        FZprava->Zobraz(text, ikona, sada);
    }

private:
    TForm1& f_;
};

// Keys, double clicks and drag and drop of the place lists and the search box.
class TFiltrSeznamu : public QObject {
public:
    // The widgets are kept here, so that events sent while the window is being destroyed are
    // told apart without touching the window.
    explicit TFiltrSeznamu(TForm1& f)
        : QObject(&f), f_(f), mapa_(f.PBMapa), mista_(f.LVMista), pruchozi_(f.LVPruchoziMista), zakazana_(f.LVZakazanaMista),
          misto_(f.EMisto), okna_{f.LVMista->viewport(), f.LVPruchoziMista->viewport(),
                                f.LVZakazanaMista->viewport()}
    {
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Starts as false, so an event whose handling does not run to its end is still passed on
        // to the widget.
        bool hotovo = false;
        Bezpecne([&] { hotovo = udalost(o, e); });
        return hotovo;
    }

private:
    // Qt sends keys to the list and mouse and drag events to its viewport; both lead to the same
    // list here. The pairing is by position, so okna_ must keep the order of seznamy. Null means
    // that the event belongs to none of the three lists.
    TSeznamRadku* seznamPohledu(QObject* o) const
    {
        const TSeznamRadku* seznamy[] = {mista_, pruchozi_, zakazana_};
        for (int i = 0; i < 3; ++i)
            if (o == seznamy[i] || o == okna_[i])
                return const_cast<TSeznamRadku*>(seznamy[i]);
        return nullptr;
    }

    bool udalost(QObject* o, QEvent* e)
    {
        if (o == mapa_ && e->type() == QEvent::MouseButtonDblClick) {
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            f_.PBMapaDblClick(p.x(), p.y());
            return true;
        }
        // EMistoKeyPress decides whether the box still gets the key: true keeps it from the box.
        if (o == misto_ && e->type() == QEvent::KeyPress)
            return f_.EMistoKeyPress(static_cast<QKeyEvent*>(e)->key());
        TSeznamRadku* s = seznamPohledu(o);
        if (!s)
            return false;
        switch (e->type()) {
        case QEvent::KeyPress: {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (s == mista_ && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
                f_.BPridejMistoClick();
                return true;
            }
            return false;
        }
        // Delete acts on release and is not consumed, so the list also handles the key in its own
        // way.
        case QEvent::KeyRelease: {
            if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Delete)
                return false;
            if (s == pruchozi_ && !s->Vybrane().empty())
                f_.OdstranPruchoziMista();
            else if (s == zakazana_)
                f_.OdstranZakazanaMista();
            return false;
        }
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            // Only the start is noted and the press goes on to the view, which still has to select
            // the row that may then be dragged.
            if (m->button() == Qt::LeftButton)
                start_ = m->position().toPoint();
            return false;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            // The forbidden list is no source of dragging, and with nothing selected there is
            // nothing to carry.
            if (!(m->buttons() & Qt::LeftButton) || s == zakazana_ || s->Vybrane().empty())
                return false;
            // A small shake during a click must not start a drag. The distance is the sum of both
            // axes: from (10, 10) to (16, 15) it is 6 + 5 = 11 pixels.
            if ((m->position().toPoint() - start_).manhattanLength() < QApplication::startDragDistance())
                return false;
            auto* drag = new QDrag(s);
            auto* data = new QMimeData;
            // The data only names the source list. The drop handlers take the places from the
            // selection of that list, found through source(), so the selection has to last until
            // the drop.
            data->setData(QString::fromLatin1(TypPretahovani), s->objectName().toLatin1());
            drag->setMimeData(data);
            // Runs until the drop is over. The result is not used: the drop handlers change the
            // rows themselves.
            drag->exec(Qt::MoveAction);
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* d = static_cast<QDropEvent*>(e);
            if (s != mista_ && prijmout(d->source())) {
                d->acceptProposedAction();
                return true;
            }
            // Refused but reported as handled, so that the view's own drag code does not get to
            // accept it.
            d->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            QObject* zdroj = d->source();
            if (s == mista_ || !prijmout(zdroj))
                return false;
            d->acceptProposedAction();
            if (s == pruchozi_) {
                // The point is relative to the viewport, which is what indexAt in the handler
                // expects.
                const QPoint bod = d->position().toPoint();
                f_.LVPruchoziMistaDragDrop(static_cast<QWidget*>(zdroj), bod.x(), bod.y());
            } else {
                f_.LVZakazanaMistaDragDrop(static_cast<QWidget*>(zdroj));
            }
            return true;
        }
        default:
            return false;
        }
    }

    // Only places from the places list or from the passing list are taken.
    bool prijmout(QObject* zdroj) const { return zdroj && (zdroj == mista_ || zdroj == pruchozi_); }

    TForm1& f_;
    QWidget* mapa_;
    TSeznamRadku* mista_;
    TSeznamRadku* pruchozi_;
    TSeznamRadku* zakazana_;
    QLineEdit* misto_;
    // Viewports in the order places, passing, forbidden, as seznamPohledu pairs them.
    QWidget* okna_[3];
    // Where the left button last went down, in the coordinates of the widget that got the press.
    QPoint start_;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Connections

void TForm1::propojSeznamyTrasy()
{
    // The window is the parent and deletes the filter. The filter copies the widget pointers when
    // it is made, so the lists, the map and the box must exist by now.
    auto* filtr = new TFiltrSeznamu(*this);
    EMisto->installEventFilter(filtr);
    PBMapa->installEventFilter(filtr);
    for (TSeznamRadku* s : {LVMista, LVPruchoziMista, LVZakazanaMista}) {
        s->installEventFilter(filtr);
        s->viewport()->installEventFilter(filtr);
        s->setContextMenuPolicy(Qt::CustomContextMenu);
    }
    LVPruchoziMista->viewport()->setAcceptDrops(true);
    LVZakazanaMista->viewport()->setAcceptDrops(true);

    // Makes a slot without arguments from a method of the window and runs it inside Bezpecne;
    // whatever the signal carries is dropped, so the handlers read the state of the widgets
    // instead.
    auto bezpecne = [this](void (TForm1::*f)()) { return [this, f] { Bezpecne([&] { (this->*f)(); }); }; };
    connect(BNajdiTrasu, &QAbstractButton::clicked, this, bezpecne(&TForm1::BNajdiTrasuClick));
    connect(BPridejMisto, &QAbstractButton::clicked, this, bezpecne(&TForm1::BPridejMistoClick));
    connect(BMapa, &QAbstractButton::clicked, this, bezpecne(&TForm1::BMapaClick));
    connect(BPruchoziPred, &QAbstractButton::clicked, this, bezpecne(&TForm1::BPruchoziPredClick));
    connect(BPruchoziZa, &QAbstractButton::clicked, this, bezpecne(&TForm1::BPruchoziZaClick));
    connect(BPruchoziSmaz, &QAbstractButton::clicked, this, bezpecne(&TForm1::BPruchoziSmazClick));
    connect(EMisto, &QLineEdit::textChanged, this, bezpecne(&TForm1::EMistoChange));
    connect(LVMista, &QAbstractItemView::doubleClicked, this, bezpecne(&TForm1::BPridejMistoClick));
    // The selection model comes into being with setModel in the constructor of TSeznamRadku.
    // Setting another model on the list would replace it and leave this connection on the old one.
    connect(LVPruchoziMista->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            bezpecne(&TForm1::LVPruchoziMistaSelectItem));
    connect(LVZakazanaMista->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            bezpecne(&TForm1::LVZakazanaMistaSelectItem));

    // Pop-up menus of the lists.
    auto akce = [this](QMenu* m, const char* jmeno, const char* text, void (TForm1::*f)()) {
        QAction* a = m->addAction(U(text));
        a->setObjectName(QString::fromLatin1(jmeno));
        connect(a, &QAction::triggered, this, [this, f] { Bezpecne([&] { (this->*f)(); }); });
        return a;
    };
    PopUpMista = new QMenu(this);
    MPridatDoTrasy = akce(PopUpMista, "MPridatDoTrasy", "Přidat do trasy", &TForm1::BPridejMistoClick);
    MZakazanyUzel2 = akce(PopUpMista, "MZakazanyUzel2", "Nevést trasu přes", &TForm1::MZakazanyUzel2Click);
    PopUpPruchozi = new QMenu(this);
    MOznacitPruchozi = akce(PopUpPruchozi, "MOznacitPruchozi", "Označit v mapě", &TForm1::MOznacitPruchoziClick);
    MZakazanyUzel3 = akce(PopUpPruchozi, "MZakazanyUzel3", "Nevést tudy trasu", &TForm1::MZakazanyUzel3Click);
    MOdstranitPruchozi = akce(PopUpPruchozi, "MOdstranitPruchozi", "Odstranit z trasy", &TForm1::BPruchoziSmazClick);
    MStartOkruhu = akce(PopUpPruchozi, "MStartOkruhu", "Začít okruh zde", &TForm1::MStartOkruhuClick);
    MStartOkruhu->setEnabled(false);
    PopUpZakazana = new QMenu(this);
    MOznacitZakazane = akce(PopUpZakazana, "MOznacitZakazane", "Označit v mapě", &TForm1::MOznacitZakazaneClick);
    MOdstranitZakazane = akce(PopUpZakazana, "MOdstranitZakazane", "Odstranit", &TForm1::MOdstranitZakazaneClick);
    PopUpItinerar = new QMenu(this);
    MOznacitVMape2 = akce(PopUpItinerar, "MOznacitVMape2", "Označit v mapě", &TForm1::MOznacitVMape2Click);
    MZakazanyUzel4 = akce(PopUpItinerar, "MZakazanyUzel4", "Nevést trasu přes", &TForm1::MZakazanyUzel4Click);
    LVItinerar->setContextMenuPolicy(Qt::CustomContextMenu);
    auto popup = [this](TSeznamRadku* s, QMenu* m, bool jenSVyberem) {
        // The point arrives in viewport coordinates, hence the mapping through the viewport. With
        // jenSVyberem set, a click while no row is selected opens no menu.
        connect(s, &QWidget::customContextMenuRequested, this, [s, m, jenSVyberem](const QPoint& p) {
            if (jenSVyberem && s->Vybrane().empty())
                return;
            m->popup(s->viewport()->mapToGlobal(p));
        });
    };
    popup(LVMista, PopUpMista, true);
    popup(LVPruchoziMista, PopUpPruchozi, true);
    popup(LVZakazanaMista, PopUpZakazana, true);
    popup(LVItinerar, PopUpItinerar, true);
    connect(LVItinerar->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            bezpecne(&TForm1::LVItinerarSelectItem));
    connect(LVStatistika->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            bezpecne(&TForm1::LVStatistikaSelectItem));

    // No selection signal has come yet, so the buttons get their first state by hand.
    nastavTlacitkaPruchozich();
    LVMistaSelectItem();
}

// ---------------------------------------------------------------------------------------------
// Finding the route

void TForm1::BNajdiTrasuClick()
{
    NajdiTrasu(true, true);
}

// Runs the search over the rows and brings the window in line with its outcome. Unchanged places
// leave everything as it is, a failed search closes the old route, and a found one is drawn and
// marked as changed. zpravy is handed to the search, prizpusobit to the redraw. Without an open
// area nothing happens.
void TForm1::NajdiTrasu(bool zpravy, bool prizpusobit)
{
    if (!Oblast)
        return;
    std::vector<TPruchoziMisto> pruchozi;
    // The caption goes along with each place, since a row can carry another text than the place's
    // plain name.
    for (int i = 0; i < LVPruchoziMista->Model()->VratPocet(); ++i)
        pruchozi.push_back({MistoRadku(LVPruchoziMista, i), LVPruchoziMista->Model()->Radek(i)->Caption});
    const std::vector<TUzel*> zakazana = MistaSeznamu(LVZakazanaMista);
    TRozhraniOkna rozhrani(*this);
    const TVysledekHledaniTrasy v =
        ::NajdiTrasu(*Oblast, pruchozi, zakazana, NastaveniHledani(FNast->Trasa, Stat->ZjistiRozsahIDOblasti()),
                     zpravy, rozhrani, PrubehOkna(), Trasa);
    if (v == TVysledekHledaniTrasy::StejnaMista)
        return;
    if (v == TVysledekHledaniTrasy::NicNenalezeno) {
        // A route that no longer follows the lists is not left on show: it is closed, the lists
        // stay for the user to mend.
        if (Trasa)
            ZavriTrasu(false);
        Progress->setValue(0);
        return;
    }
    ObnovZobrazeni(true, true, prizpusobit, Progress, PodilObnoveni);
    if (SBProfilHoriz->isVisible() && SBProfilHoriz->isEnabled())
        SBProfilHoriz->setValue(SBProfilHoriz->maximum());
    nastavStavTrasy(true);
    MUlozitReg->setEnabled(!SpojeneOblasti);
    BUlozitTrasu->setEnabled(true);
    // Plain saving needs a known target, a file of the route or a route of the map; the button
    // above is enabled for any found route.
    MUlozitTrasu->setEnabled(!SouborTrasy.empty() || TrasaMapy);
    TrasaZmenena = true;
    Progress->setValue(0);
}

void TForm1::PridejCestuDoTrasy(THrana* cesta)
{
    const int pocet = LVPruchoziMista->Model()->VratPocet();
    if (!Oblast || !cesta || pocet == 0)
        return;
    const std::vector<int> vybrane = LVPruchoziMista->Vybrane();
    // The path is joined to the first selected place, or to the last one when none is selected,
    // and its places go in right behind. With 4 rows and no selection that is row 3 and position
    // 4; with row 1 selected, row 1 and position 2.
    const int radek = vybrane.empty() ? pocet - 1 : vybrane.front();
    int pozice = vybrane.empty() ? pocet : vybrane.front() + 1;
    const TPridaniCesty v = PripojCestu(*Oblast, cesta, MistoRadku(LVPruchoziMista, radek),
                                        MistaSeznamu(LVZakazanaMista),
                                        NastaveniHledani(FNast->Trasa, Stat->ZjistiRozsahIDOblasti()), PrubehOkna());
    if (!v.Povolena) {
        Progress->setValue(0);
        FZprava->Zobraz(Zpravy("NepovolenaCesta"), TFZprava::IkonaInfo, TFZprava::SadaOk);
        return;
    }
    // One search after the last insertion only.
    const bool okamzite = FNast->Trasa.Okamzite;
    // PridejPruchoziMisto searches by itself when Okamzite is set, so the setting is held down
    // until the last place: for three places it is off, off, then as the user has it. The position
    // moves on only after an accepted place, which leaves no gap for a refused one.
    for (size_t i = 0; i < v.Mista.size(); ++i) {
        FNast->Trasa.Okamzite = okamzite && i + 1 == v.Mista.size();
        if (PridejPruchoziMisto(pozice, v.Mista[i]))
            ++pozice;
    }
    // The setting belongs to the user and must be back whatever happened to the last place, or
    // when there was none.
    FNast->Trasa.Okamzite = okamzite;
}

// ---------------------------------------------------------------------------------------------
// Route commands

void TForm1::preusporadejPruchozi(const std::vector<int>& poradi)
{
    const std::vector<platform::TRadek> stare = LVPruchoziMista->Model()->Radky();
    std::vector<platform::TRadek> nove;
    nove.reserve(poradi.size());
    for (int i : poradi)
        nove.push_back(stare.at(size_t(i)));
    Zaneprazdneno = true;
    LVPruchoziMista->clearSelection();
    LVPruchoziMista->Model()->NastavRadky(std::move(nove));
    Zaneprazdneno = false;
    nastavTlacitkaPruchozich();
}

void TForm1::MStartOkruhuClick()
{
    const std::vector<int> v = LVPruchoziMista->Vybrane();
    // -1 tells PoradiOkruhu that no row is selected; otherwise the topmost selected one is handed
    // over.
    preusporadejPruchozi(PoradiOkruhu(MistaSeznamu(LVPruchoziMista), v.empty() ? -1 : v.front()));
    if (LVPruchoziMista->Model()->VratPocet() > 0)
        LVPruchoziMista->Vyber(0);
    if (FNast->Trasa.Okamzite)
        NajdiTrasu(false, false);
}

void TForm1::MUzavritTrasuClick()
{
    const std::vector<TUzel*> mista = MistaSeznamu(LVPruchoziMista);
    // The order is used only as a test: longer than the list means that the round can be closed.
    // The first place is then added at the end the usual way, with the checks and the search of
    // PridejPruchoziMisto.
    if (PoradiUzavreni(mista).size() > mista.size())
        PridejPruchoziMisto(int(mista.size()), mista.front());
}

void TForm1::MOtocitTrasuClick()
{
    if (!Trasa)
        return;
    std::vector<int> poradi(size_t(LVPruchoziMista->Model()->VratPocet()));
    // With 4 rows the order becomes 3, 2, 1, 0. The list is turned in either case, whether or not
    // the route itself can be.
    for (size_t i = 0; i < poradi.size(); ++i)
        poradi[i] = int(poradi.size() - 1 - i);
    preusporadejPruchozi(poradi);
    // The turned route is a separate object and takes over the pointer, so the old one is deleted
    // here. Null means that the route cannot be turned.
    if (TTrasa* otocena = Trasa->VratOtocenou()) {
        delete Trasa;
        Trasa = otocena;
        MUlozitTrasu->setEnabled(true);
        BUlozitTrasu->setEnabled(true);
        TrasaZmenena = true;
        ObnovZobrazeni(true, FNast->Mapa.StartTrasy, false, Progress, 100);
        if (SBProfilHoriz->isVisible() && SBProfilHoriz->isEnabled())
            SBProfilHoriz->setValue(SBProfilHoriz->maximum());
    } else {
        // A one-way path refuses the way back: the reversed places are searched anew. The old
        // route is closed first, so a search that finds nothing leaves no view of it behind.
        ZavriTrasu(false);
        NajdiTrasu(true, false);
    }
    Progress->setValue(0);
}

void TForm1::MStejnouCestouZpetClick()
{
    if (!Trasa)
        return;
    const std::vector<int> poradi = PoradiZpet(*Trasa, MistaSeznamu(LVPruchoziMista));
    if (poradi.empty())
        return;
    const int stary = LVPruchoziMista->Model()->VratPocet();
    std::vector<platform::TRadek> radky = LVPruchoziMista->Model()->Radky();
    // The order starts with the rows already there, so only the entries behind them are added.
    // With 3 rows and the order 0, 1, 2, 1, 0 the rows 1 and 0 are appended, five in all.
    for (size_t i = size_t(stary); i < poradi.size(); ++i) {
        TUzel* u = static_cast<TUzel*>(radky[size_t(poradi[i])].Data);
        platform::TRadek r;
        r.Caption = u->VratNazev();
        r.ImageIndex = u->Druh;
        r.Data = u;
        radky.push_back(std::move(r));
    }
    // All the new rows go in with one reset and one search follows, which would not be so if the
    // places were added one by one.
    Zaneprazdneno = true;
    LVPruchoziMista->clearSelection();
    LVPruchoziMista->Model()->NastavRadky(std::move(radky));
    Zaneprazdneno = false;
    NajdiTrasu(false, false);
    // The last row is selected under the flag, so that the map just drawn is not drawn again for a
    // highlight.
    Zaneprazdneno = true;
    LVPruchoziMista->Vyber(LVPruchoziMista->Model()->VratPocet() - 1);
    Zaneprazdneno = false;
    nastavTlacitkaPruchozich();
}

// ---------------------------------------------------------------------------------------------
// The passing places

void TForm1::nastavTlacitkaPruchozich()
{
    const int pocet = LVPruchoziMista->Model()->VratPocet();
    const std::vector<int> v = LVPruchoziMista->Vybrane();
    const int s = int(v.size());
    BNajdiTrasu->setEnabled(pocet >= 2);
    BPruchoziPred->setEnabled(s == 1 && v.front() > 0);
    BPruchoziZa->setEnabled(s == 1 && v.front() < pocet - 1);
    BPruchoziSmaz->setEnabled(s >= 1);
}

void TForm1::smazPruchozi(int radek)
{
    // Counted before the removal, so 2 here means that one place is left. The flag and the buttons
    // are left to the caller, which may remove several rows in turn.
    const int pocet = LVPruchoziMista->Model()->VratPocet();
    LVPruchoziMista->Model()->Odeber(radek);
    // One place left makes no route.
    if (pocet == 2 && FNast->Trasa.Okamzite)
        ZavriTrasu(false);
}

// Inserts the place so that it becomes row pozice, and tells by the result whether it did;
// PridejCestuDoTrasy counts on that. The place finally inserted can be another than the one asked
// for.
bool TForm1::PridejPruchoziMisto(int pozice, TUzel* misto)
{
    if (!misto || !Oblast)
        return false;
    TModelRadku* m = LVPruchoziMista->Model();
    pozice = std::clamp(pozice, 0, m->VratPocet());
    TUzel* pred = pozice >= 1 ? MistoRadku(LVPruchoziMista, pozice - 1) : nullptr;
    TUzel* za = pozice < m->VratPocet() ? MistoRadku(LVPruchoziMista, pozice) : nullptr;
    // Two equal neighbours would make a leg of no length. The same place may well appear again
    // further away in the list, as in a round trip.
    if (misto == pred || misto == za) {
        FZprava->Zobraz(Zpravy("DveStejnaMista"), TFZprava::IkonaInfo, TFZprava::SadaOk);
        return false;
    }
    const TNastaveniHledani n = NastaveniHledani(FNast->Trasa, false);
    // Looks from the coordinates of the wanted place for one that the search can use under the
    // current path types and marking, with both neighbours given. Null leaves the list unchanged.
    TUzel* pruchozi =
        Oblast->Uzly->NajdiNejblizsiPruchozi(misto->ZemDelka, misto->ZemSirka, pred, za, n.typy, n.znaceni, n.jenZnacene);
    if (!pruchozi)
        return false;
    // The user is told of the exchange only when the wanted place has paths of its own; a place
    // without any is replaced silently.
    if (pruchozi != misto && misto->VratPocetHran() > 0)
        FZprava->Zobraz(Zpravy("JinePruchoziMisto"), TFZprava::IkonaInfo, TFZprava::SadaOk);
    misto = pruchozi;

    // A place cannot be passed and forbidden at once: the newer wish wins. The check comes after
    // the exchange above, because the place really inserted is the one that counts.
    const int zakazany = NajdiRadek(LVZakazanaMista, misto);
    if (zakazany >= 0)
        LVZakazanaMista->Model()->Odeber(zakazany);

    // Clearing, inserting and selecting would each call the selection handler with the list half
    // changed.
    Zaneprazdneno = true;
    LVPruchoziMista->clearSelection();
    m->Vloz(pozice, RadekMista(misto));
    LVPruchoziMista->Vyber(pozice);
    Zaneprazdneno = false;
    LVPruchoziMista->setFocus();
    LVPruchoziMista->scrollTo(m->index(pozice, 0));
    nastavTlacitkaPruchozich();

    // Comes after the flag is down and the buttons are set, since the search reads the finished
    // list.
    if (FNast->Trasa.Okamzite && m->VratPocet() > 1) {
        LVPruchoziMista->viewport()->update();
        NajdiTrasu(false, false);
    }
    MNovaTrasa->setVisible(true);
    BNovaTrasa->setVisible(true);
    return true;
}

void TForm1::OdstranPruchoziMista()
{
    TModelRadku* m = LVPruchoziMista->Model();
    const std::vector<int> vybrane = LVPruchoziMista->Vybrane();
    if (vybrane.empty())
        return;
    // Taken before the rows go, to find a sensible row to select afterwards.
    const int zapamatovany = vybrane.front();
    Zaneprazdneno = true;
    // From the bottom up, so that the row numbers still to be removed stay valid.
    for (auto i = vybrane.rbegin(); i != vybrane.rend(); ++i)
        smazPruchozi(*i);
    // No two neighbours may be one place.
    for (int i = 1; i < m->VratPocet();) {
        if (MistoRadku(LVPruchoziMista, i) == MistoRadku(LVPruchoziMista, i - 1))
            smazPruchozi(i);
        else
            ++i;
    }
    // The row that moved up into the gap is selected, or the last one: removing row 3 of 4 selects
    // row 2.
    if (zapamatovany < m->VratPocet())
        LVPruchoziMista->Vyber(zapamatovany);
    else if (m->VratPocet() > 0)
        LVPruchoziMista->Vyber(m->VratPocet() - 1);
    // With both lists empty and no route there is nothing to start anew, so the commands for it
    // are hidden.
    if (m->VratPocet() == 0 && LVZakazanaMista->Model()->VratPocet() == 0 && !Trasa) {
        MNovaTrasa->setVisible(false);
        BNovaTrasa->setVisible(false);
    }
    Zaneprazdneno = false;
    nastavTlacitkaPruchozich();
    if (FNast->Trasa.Okamzite && m->VratPocet() >= 2)
        NajdiTrasu(false, false);
}

// na is the row the place has after the move, counted without the place itself: moving row 0 of A,
// B, C, D to 2 gives B, C, A, D. Numbers outside or equal change nothing. The search is left to
// the caller.
void TForm1::PresunPruchoziMisto(int z, int na)
{
    TModelRadku* m = LVPruchoziMista->Model();
    if (z < 0 || z >= m->VratPocet() || na < 0 || na >= m->VratPocet() || z == na)
        return;
    // A copy, because the row behind the pointer is gone after Odeber.
    const platform::TRadek kopie = *m->Radek(z);
    Zaneprazdneno = true;
    m->Odeber(z);
    m->Vloz(na, kopie);
    LVPruchoziMista->Vyber(na);
    Zaneprazdneno = false;
    nastavTlacitkaPruchozich();
}

void TForm1::ProhodPolozky(int a, int b)
{
    TModelRadku* m = LVPruchoziMista->Model();
    if (a < 0 || b < 0 || a >= m->VratPocet() || b >= m->VratPocet() || a == b)
        return;
    const std::vector<int> v = LVPruchoziMista->Vybrane();
    const bool vybranoA = std::find(v.begin(), v.end(), a) != v.end();
    const bool vybranoB = std::find(v.begin(), v.end(), b) != v.end();
    const platform::TRadek ra = *m->Radek(a);
    const platform::TRadek rb = *m->Radek(b);
    Zaneprazdneno = true;
    // The lower row is taken out first and the upper one put in first, so both numbers stay right.
    // Swapping 1 and 3 in A, B, C, D leaves A, C, then gives A, D, C and finally A, D, C, B.
    const int mensi = std::min(a, b), vetsi = std::max(a, b);
    m->Odeber(vetsi);
    m->Odeber(mensi);
    m->Vloz(mensi, mensi == a ? rb : ra);
    m->Vloz(vetsi, vetsi == a ? rb : ra);
    // The selection goes with the rows.
    auto* sel = LVPruchoziMista->selectionModel();
    const auto priznak = QItemSelectionModel::Rows;
    // Row b now holds what was in a, so it takes over a's selection, and the other way round.
    sel->select(m->index(b, 0), (vybranoA ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | priznak);
    sel->select(m->index(a, 0), (vybranoB ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | priznak);
    // NoUpdate moves the current item without disturbing the selection just restored.
    if (vybranoA)
        sel->setCurrentIndex(m->index(b, 0), QItemSelectionModel::NoUpdate);
    Zaneprazdneno = false;
    nastavTlacitkaPruchozich();
}

void TForm1::BPruchoziPredClick()
{
    const std::vector<int> v = LVPruchoziMista->Vybrane();
    if (v.size() == 1 && v.front() > 0)
        ProhodPolozky(v.front(), v.front() - 1);
}

void TForm1::BPruchoziZaClick()
{
    const std::vector<int> v = LVPruchoziMista->Vybrane();
    if (v.size() == 1 && v.front() + 1 < LVPruchoziMista->Model()->VratPocet())
        ProhodPolozky(v.front(), v.front() + 1);
}

void TForm1::BPruchoziSmazClick()
{
    OdstranPruchoziMista();
}

// A place from the places list goes behind the row under the point, while a row of this list takes
// the place of that row: dropped on row 1, the first ends up as row 2, the second as row 1. An
// empty area means the end for both.
void TForm1::LVPruchoziMistaDragDrop(QWidget* zdroj, int x, int y)
{
    TModelRadku* m = LVPruchoziMista->Model();
    const QModelIndex cil = LVPruchoziMista->indexAt(QPoint(x, y));
    const int radek = cil.isValid() ? cil.row() : -1;
    if (zdroj == LVMista) {
        TUzel* misto = VybraneMisto(LVMista);
        // Below the last item (no item under the point) the place goes to the end.
        if (misto)
            PridejPruchoziMisto(radek >= 0 ? radek + 1 : m->VratPocet(), misto);
    } else if (zdroj == LVPruchoziMista) {
        const std::vector<int> v = LVPruchoziMista->Vybrane();
        // Only a single row is moved; a drag of several changes nothing.
        if (v.size() != 1)
            return;
        PresunPruchoziMisto(v.front(), radek >= 0 ? radek : m->VratPocet() - 1);
        if (FNast->Trasa.Okamzite && m->VratPocet() >= 2) {
            LVPruchoziMista->viewport()->update();
            NajdiTrasu(false, false);
        }
    }
}

void TForm1::LVPruchoziMistaSelectItem()
{
    if (Zaneprazdneno)
        return;
    const std::vector<int> v = LVPruchoziMista->Vybrane();
    const int s = int(v.size());
    MOznacitPruchozi->setEnabled(s == 1);
    nastavTlacitkaPruchozich();
    if (s == 1)
        ZvyrazniMisto(MistoRadku(LVPruchoziMista, v.front()));
    // The dots are placed at once (the profile's through the list's own connection, which ran
    // before this) and shown 300 ms later, so stepping through the list does not flash them.
    CekaPuntik = s == 1;
    if (CekaPuntik) {
        PuntikProfil->hide();
        TPuntik->start();
    } else {
        TPuntik->stop();
    }
    if (Mapa)
        Mapa->UmistiZnackuMista();
}

void TForm1::BPridejMistoClick()
{
    TUzel* misto = VybraneMisto(LVMista);
    if (!misto)
        return;
    const std::vector<int> v = LVPruchoziMista->Vybrane();
    // Goes behind the last selected row, or to the end when none is selected.
    PridejPruchoziMisto(v.empty() ? LVPruchoziMista->Model()->VratPocet() : v.back() + 1, misto);
}

// ---------------------------------------------------------------------------------------------
// The forbidden places

void TForm1::ZakazMista(const std::vector<TUzel*>& mista)
{
    bool pridano = false, hledat = false;
    for (TUzel* misto : mista) {
        if (!misto || NajdiRadek(LVZakazanaMista, misto) >= 0)
            continue;
        Zaneprazdneno = true;
        // The place can stand in several rows, so the whole list is walked, from the end because
        // removal shifts the rows below.
        for (int i = LVPruchoziMista->Model()->VratPocet() - 1; i >= 0; --i)
            if (MistoRadku(LVPruchoziMista, i) == misto)
                smazPruchozi(i);
        Zaneprazdneno = false;
        if (Oblast) {
            bool vCache = false;
            TUkazateleNaTrasy& useky = *Oblast->Mezivysledky;
            // Stored results stay valid as long as none of them leads through the place. The walk
            // stops at the first that does, and all are deleted only after it, not while they are
            // being walked.
            for (TTrasa* t = useky.VratPrvni(); t && !vCache; t = useky.VratDalsi())
                vCache = TrasaVedePres(*t, misto);
            if (vCache)
                useky.SmazVse();
        }
        LVZakazanaMista->Model()->Pridej(RadekMista(misto));
        pridano = true;
        // A route that does not lead through the place is not affected by the ban and needs no new
        // search.
        if (FNast->Trasa.Okamzite && Trasa && TrasaVedePres(*Trasa, misto))
            hledat = true;
    }
    if (!pridano)
        return;
    nastavTlacitkaPruchozich();
    PZakazanaMista->show();
    MNovaTrasa->setVisible(true);
    BNovaTrasa->setVisible(true);
    // Trasa is tested again, since a later place in the loop can have made smazPruchozi close the
    // route.
    if (hledat && Trasa)
        NajdiTrasu(false, false);
}

void TForm1::OdstranZakazanaMista()
{
    TModelRadku* m = LVZakazanaMista->Model();
    const std::vector<int> vybrane = LVZakazanaMista->Vybrane();
    if (vybrane.empty())
        return;
    for (auto i = vybrane.rbegin(); i != vybrane.rend(); ++i)
        m->Odeber(*i);
    // Selects the row above the first removed one: after removing row 3 it is row 2, after row 0
    // it is row 0 again.
    if (m->VratPocet() > 0)
        LVZakazanaMista->Vyber(std::max(0, vybrane.front() - 1));
    PZakazanaMista->setVisible(m->VratPocet() > 0);
    // Results found under the ban may go round a place that is now allowed, so they cannot be
    // kept.
    if (Oblast)
        Oblast->Mezivysledky->SmazVse();
    if (m->VratPocet() == 0 && LVPruchoziMista->Model()->VratPocet() == 0 && !Trasa) {
        MNovaTrasa->setVisible(false);
        BNovaTrasa->setVisible(false);
    }
    if (FNast->Trasa.Okamzite && Trasa)
        NajdiTrasu(false, false);
}

void TForm1::LVZakazanaMistaDragDrop(QWidget* zdroj)
{
    if (auto* s = qobject_cast<TSeznamRadku*>(zdroj)) {
        // Gathered before the call, because ZakazMista removes rows from the passing list, which
        // may be the very source, and the selected row numbers would shift.
        std::vector<TUzel*> mista;
        for (int i : s->Vybrane())
            mista.push_back(MistoRadku(s, i));
        ZakazMista(mista);
    }
}

void TForm1::LVZakazanaMistaSelectItem()
{
    const std::vector<int> v = LVZakazanaMista->Vybrane();
    MOznacitZakazane->setEnabled(v.size() == 1);
    MOdstranitZakazane->setEnabled(!v.empty());
    if (v.size() == 1)
        ZvyrazniMisto(MistoRadku(LVZakazanaMista, v.front()));
}

void TForm1::MZakazanyUzel2Click()
{
    if (TUzel* u = VybraneMisto(LVMista))
        ZakazMista({u});
}

void TForm1::MZakazanyUzel3Click()
{
    std::vector<TUzel*> mista;
    // One place can be in several selected rows; it is passed on once.
    for (int i : LVPruchoziMista->Vybrane())
        if (TUzel* u = MistoRadku(LVPruchoziMista, i); std::find(mista.begin(), mista.end(), u) == mista.end())
            mista.push_back(u);
    ZakazMista(mista);
}

void TForm1::MZakazanyUzel4Click()
{
    // Rows of the itinerary that carry no place give null, and nothing is forbidden.
    if (TUzel* u = VybraneMisto(LVItinerar))
        ZakazMista({u});
}

void TForm1::MOdstranitZakazaneClick()
{
    OdstranZakazanaMista();
}

void TForm1::PopUpMapaZakazClick(int tag)
{
    // tag is the position of the place in MistaVOkoli, the places found around the clicked point.
    // The menu counts as closed afterwards, even when no place was found under it.
    if (MistaVOkoli)
        if (TUzel* u = MistaVOkoli->VratPolozku(tag))
            ZakazMista({u});
    PopUpZobrazeno = false;
}

void TForm1::PBMapaDblClick(int x, int y)
{
    if (!Oblast || !Mapa)
        return;
    // A place has precedence over a path near the same point. The new one goes behind the first
    // selected row, or to the end.
    if (TUzel* misto = Mapa->NajdiMisto(x, y, 20, true, true, true)) {
        const std::vector<int> v = LVPruchoziMista->Vybrane();
        PridejPruchoziMisto(v.empty() ? LVPruchoziMista->Model()->VratPocet() : v.front() + 1, misto);
        return;
    }
    // A path can only be joined to a place already in the list, so with an empty list the map is
    // not asked for one.
    if (LVPruchoziMista->Model()->VratPocet() > 0)
        if (THrana* cesta = Mapa->NajdiCestu(x, y, 20))
            PridejCestuDoTrasy(cesta);
}

void TForm1::PoZmeneNastaveniHledani()
{
    // The stored results were made under the old settings. The route on show is searched again
    // whether or not Okamzite is set.
    if (Oblast)
        Oblast->Mezivysledky->SmazVse();
    if (Trasa && LVPruchoziMista->Model()->VratPocet() >= 2)
        NajdiTrasu(false, false);
}

// ---------------------------------------------------------------------------------------------
// The places list and the search box

void TForm1::LVMistaSelectItem()
{
    TUzel* misto = VybraneMisto(LVMista);
    BPridejMisto->setEnabled(misto);
    BMapa->setEnabled(misto && Mapa);
    // The place dialog comes with map editing; until then there is nothing to show.
    BZobrazInfo->setEnabled(false);
    if (PopUpMista)
        PopUpMista->setEnabled(misto);
    if (misto)
        ZvyrazniMisto(misto);
}

void TForm1::EMistoChange()
{
    // Completing the box below changes its text and would call this method again; the flag stops
    // that.
    if (Zaneprazdneno || !Oblast)
        return;
    const std::string text = platform::qStringToCp1250(EMisto->text());
    std::vector<platform::TRadek> radky;
    const int zacina = HledejMista(*Oblast, text, MUpravy->isEnabled(), Nazvy, radky);
    LVMista->Model()->NastavRadky(std::move(radky));
    const int pocet = LVMista->Model()->VratPocet();
    if (pocet == 0) {
        // The buttons and the menu still reflect the earlier place, so they are refreshed also
        // when nothing was found.
        LVMistaSelectItem();
        return;
    }
    // A negative zacina means that there is no row to complete from: the matches are shown with
    // the first one selected, and the typed text is left alone.
    LVMista->Vyber(zacina >= 0 ? zacina : 0);
    if (zacina >= 0) {
        LVMista->scrollTo(LVMista->Model()->index(zacina, 0));
        // Complete the box with the place's name; the completed tail is selected, so typing on
        // replaces it.
        const QString popis = platform::cp1250ToQString(LVMista->Model()->Radek(zacina)->Caption);
        const int napsano = int(EMisto->text().size());
        Zaneprazdneno = true;
        EMisto->setText(popis);
        // The negative length selects backwards from the end and leaves the cursor behind the
        // typed part. After typing "Pra" for "Praha" it is setSelection(5, -2): "ha" is selected
        // and the cursor stands at 3.
        EMisto->setSelection(int(popis.size()), napsano - int(popis.size()));
        Zaneprazdneno = false;
    }
    LVMistaSelectItem();
}

bool TForm1::EMistoKeyPress(int klavesa)
{
    if (klavesa == Qt::Key_Backspace) {
        // The completed tail goes first, so that the key then deletes the last typed letter.
        if (EMisto->hasSelectedText() &&
            EMisto->selectionStart() + EMisto->selectedText().size() == EMisto->text().size()) {
            Zaneprazdneno = true;
            EMisto->setText(EMisto->text().left(EMisto->selectionStart()));
            Zaneprazdneno = false;
        }
        return false;
    }
    // Enter is consumed even with no place selected. After adding, the whole text is selected, so
    // the next name typed replaces it.
    if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
        if (VybraneMisto(LVMista)) {
            BPridejMistoClick();
            EMisto->selectAll();
        }
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Showing a place in the map

void TForm1::kresliZvyraznene(TZakladniInfo* zvyrazneny)
{
    if (!Mapa || !Mapa->Platno)
        return;
    ++PocetKresleniMapy;
    Mapa->Vykresli(Trasa, zvyrazneny, true, 2);
    IMapa->update();
}

void TForm1::ZvyrazniMisto(TUzel* misto)
{
    if (Zaneprazdneno || !FNast->Mapa.OznacovatNazvy || !Mapa)
        return;
    UkonciMereni();
    if (misto && Mapa->JeMistoZobrazeno(misto)) {
        kresliZvyraznene(misto);
        Zvyrazneno = true;
    } else if (Zvyrazneno) {
        kresliZvyraznene(nullptr);
        Zvyrazneno = false;
    }
    Progress->setValue(0);
}

void TForm1::zobrazMistoSCestami(TUzel* misto)
{
    if (!misto || !Mapa)
        return;
    // The rectangle starts as the place itself and grows to both ends of each of its paths: a
    // place at 15.0 with neighbours at 14.8 and 15.1 gives 14.8 to 15.1. The place is one of the
    // two ends, which changes nothing. Without paths the rectangle stays a single point.
    double w = misto->ZemDelka, e = w, s = misto->ZemSirka, n = s;
    for (THrana* h : misto->Hrany())
        for (int k = 1; k <= 2; ++k)
            if (TUzel* u = h ? h->VratUzel(k) : nullptr) {
                w = std::min(w, u->ZemDelka);
                e = std::max(e, u->ZemDelka);
                s = std::min(s, u->ZemSirka);
                n = std::max(n, u->ZemSirka);
            }
    Mapa->ZobrazObdelnik(e, n, w, s);
    // The scroll bars follow the new view and are set before the drawing.
    Mapa->NastavPosuvniky();
    kresliZvyraznene(misto);
    Zvyrazneno = true;
    Progress->setValue(0);
}

void TForm1::BMapaClick()
{
    zobrazMistoSCestami(VybraneMisto(LVMista));
}

void TForm1::MOznacitPruchoziClick()
{
    zobrazMistoSCestami(VybraneMisto(LVPruchoziMista));
}

void TForm1::MOznacitZakazaneClick()
{
    zobrazMistoSCestami(VybraneMisto(LVZakazanaMista));
}

void TForm1::MOznacitVMape2Click()
{
    zobrazMistoSCestami(VybraneMisto(LVItinerar));
}

void TForm1::LVItinerarSelectItem()
{
    TUzel* misto = VybraneMisto(LVItinerar);
    // Headings and other rows without a place hide these commands instead of greying them.
    MOznacitVMape2->setVisible(misto);
    MZakazanyUzel4->setVisible(misto);
    ukazMistoRadku(misto);
}

void TForm1::LVStatistikaSelectItem()
{
    ukazMistoRadku(VybraneMisto(LVStatistika));
}

// Shows the place of a row whatever OznacovatNazvy says, unlike ZvyrazniMisto. The map moves only
// when the place is out of view, so stepping through near rows keeps it still. Null leaves the
// earlier highlight.
void TForm1::ukazMistoRadku(TUzel* misto)
{
    if (!misto || !Mapa)
        return;
    if (!Mapa->JeMistoZobrazeno(misto)) {
        Mapa->VystredMisto(misto);
        Mapa->NastavPosuvniky();
    }
    kresliZvyraznene(misto);
    Zvyrazneno = true;
    Progress->setValue(0);
}

// Reads the name and the picture of each place anew, for when the places have changed under the
// list. Rows without a place stay as they are.
void TForm1::ObnovPolozkyMist(TSeznamRadku* seznam)
{
    std::vector<platform::TRadek> radky = seznam->Model()->Radky();
    for (platform::TRadek& r : radky)
        if (auto* u = static_cast<TUzel*>(r.Data)) {
            r.Caption = u->VratNazev();
            r.ImageIndex = u->Druh;
        }
    // Saved before the reset drops it. The number and order of the rows do not change, so the same
    // row numbers can be selected again, one by one and without clearing the others.
    const std::vector<int> vybrane = seznam->Vybrane();
    Zaneprazdneno = true;
    seznam->Model()->NastavRadky(std::move(radky));
    for (int i : vybrane)
        seznam->selectionModel()->select(seznam->Model()->index(i, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Zaneprazdneno = false;
}
