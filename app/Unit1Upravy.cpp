// The main window's editing mode: switching it, save, undo and redo with the refresh each kind of
// change needs, the map's pop-up edit commands with copy and paste, splitting a path, and drawing
// and picking on the map for new places, paths and objects.
#include <QAction>
#include <QPainter>
#include <cmath>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QToolButton>
#include <set>

#include "app/Nastaveni.h"
#include "app/Ovladace.h"
#include "app/Pravitko.h"
#include "app/RozdeleniCesty.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "editing/Rozdeleni.h"
#include "gps/Vysky.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Entita.h"
#include "model/Grafika.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Trasa.h"
#include "model/Upravy.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "platform/Kodovani.h"
#include "settings/Jazyk.h"

namespace {

// Names in the area data are held in windows-1250, so they pass through here before Qt shows them.
QString Q(const std::string& cp1250) { return platform::cp1250ToQString(cp1250); }

// The clipboard's text in windows-1250 (characters it cannot hold become '?').
std::string Cp1250(const QString& text) { return platform::qStringToCp1250(text); }

} // namespace

// Connects the editing commands, creates the menu items that are added in code, and sets the two
// height lookups. The commands end up hidden until MRezimUpravClick shows them.
void TForm1::pripojUpravy()
{
    // Each handler runs inside Bezpecne, so an exception becomes a message instead of leaving
    // through Qt's event loop.
    auto spoj = [this](QAction* a, void (TForm1::*f)()) {
        connect(a, &QAction::triggered, this, [this, f] { Bezpecne([&] { (this->*f)(); }); });
    };
    spoj(MRezimUprav, &TForm1::MRezimUpravClick);
    spoj(MZpet, &TForm1::MZpetClick);
    spoj(MVpred, &TForm1::MVpredClick);
    connect(BZpet, &QToolButton::clicked, this, [this] { Bezpecne([&] { MZpetClick(); }); });
    connect(BVpred, &QToolButton::clicked, this, [this] { Bezpecne([&] { MVpredClick(); }); });
    spoj(MVytvoritMisto, &TForm1::MVytvoritMistoClick);
    spoj(MVytvoritCestu, &TForm1::MVytvoritCestuClick);
    spoj(MVytvoritObjekt, &TForm1::MVytvoritObjektClick);
    spoj(MVlozit, &TForm1::MVlozitClick);
    // The menu's keys act where no text field takes them: a field with the focus keeps Ctrl+C,
    // Ctrl+V, Ctrl+A, Ctrl+Z and Ctrl+Y as its own (it claims them before the window's shortcuts).
    connect(MUpravy, &QMenu::aboutToShow, this, [this] {
        // The dialogs for new items can be set after this connection is made, so their presence is
        // checked each time the menu opens. Paste needs at least one of them; VlozZeSchranky gets
        // them all.
        MVytvoritMisto->setEnabled(bool(DialogyNovych.Misto));
        MVytvoritCestu->setEnabled(bool(DialogyNovych.Cesta));
        MVytvoritObjekt->setEnabled(bool(DialogyNovych.Objekt));
        MVlozit->setEnabled(DialogyNovych.Misto || DialogyNovych.Cesta || DialogyNovych.Objekt);
    });
    MOdstranit = PopUpMista->addAction(U("Odstranit"));
    MOdstranit->setObjectName(QStringLiteral("MOdstranit"));
    spoj(MOdstranit, &TForm1::MOdstranitClick);
    pripojMenuMapy();
    // The service settings are read at each call, so a change in them applies to the next lookup.
    // No value means that the service is not set up or gave no height.
    VyskaBodu = [](double delka, double sirka) -> std::optional<double> {
        const TSluzbaVysek s = NactiSluzbuVysek();
        if (!s.Nastavena())
            return std::nullopt;
        return NactiVyskuSrtm(delka, sirka, s);
    };
    // The result has one entry for each point, in the same order, and an entry without a value
    // where no height is known.
    VyskyBodu = [](const std::vector<std::pair<double, double>>& body) {
        std::vector<std::optional<double>> v(body.size());
        const TSluzbaVysek s = NactiSluzbuVysek();
        if (!s.Nastavena() || body.empty())
            return v;
        // The queries hold pointers into these three vectors, so the vectors get their full size
        // first and must not grow while the queries exist. NAN marks a height not filled in: 512,
        // NAN, 530 becomes 512, no value, 530.
        std::vector<double> x(body.size()), y(body.size()), h(body.size(), NAN);
        TVyskySrtm dotazy;
        for (std::size_t i = 0; i < body.size(); ++i) {
            x[i] = body[i].first;
            y[i] = body[i].second;
            dotazy.push_back({&x[i], &y[i], &h[i]});
        }
        NactiVyskySrtm(dotazy, s);
        for (std::size_t i = 0; i < body.size(); ++i)
            if (!std::isnan(h[i]))
                v[i] = h[i];
        return v;
    };
    // Runs last so that MOdstranit, created above, is hidden with the others.
    ZobrazPrikazyUprav(false);
}

void TForm1::pripojMenuMapy()
{
    // The new submenu goes in front of pred, and with a null pred Qt puts it at the end. PopUpMapa
    // is its parent and deletes it.
    auto podmenu = [this](const char* jmeno, const char* text, QAction* pred) {
        auto* m = new QMenu(U(text), PopUpMapa);
        m->setObjectName(QString::fromLatin1(jmeno));
        PopUpMapa->insertMenu(pred, m);
        return m;
    };
    QAction* oddelovac = nullptr;
    // Only the first separator counts. The submenus placed before it keep the order in which they
    // are created below.
    for (QAction* a : PopUpMapa->actions())
        if (a->isSeparator()) {
            oddelovac = a;
            break;
        }
    MPridejDoTrasy = podmenu("MPridejDoTrasy", "Přidat do trasy", MZakazatUzel->menuAction());
    MLocalOdstranit = podmenu("MLocalOdstranit", "Odstranit", oddelovac);
    MRozdelitCestuMistem = podmenu("MRozdelitCestuMistem", "Rozdělit cestu místem", oddelovac);
    MLocalKopirovat = podmenu("MLocalKopirovat", "Kopírovat", oddelovac);
    MOtevritRychleOblast = podmenu("MOtevritRychleOblast", "Otevřít mapu", oddelovac);
    MPripojitRychleOblast = podmenu("MPripojitRychleOblast", "Připojit mapu", oddelovac);
    // They stay hidden until NaplnMenuMapy fills them and shows those that have items.
    for (QMenu* m : {MPridejDoTrasy, MLocalOdstranit, MRozdelitCestuMistem, MLocalKopirovat, MOtevritRychleOblast,
                     MPripojitRychleOblast})
        m->menuAction()->setVisible(false);
}

// Editing needs a map and exactly one open area; joined areas cannot be edited.
bool TForm1::upravyMozne() const
{
    return Oblast && Mapa && Stat->OtevreneOblasti.VratPocet() == 1;
}

void TForm1::ZobrazPrikazyUprav(bool zobrazit)
{
    // MOdstranit is created in code and may still be null, hence the check. Only visibility
    // changes here; NastavStavUprav decides what is enabled.
    for (QAction* a : {MUlozitOblast, MUpravy->menuAction(), MZpet, MVpred, MOdstranit})
        if (a)
            a->setVisible(zobrazit);
    for (QWidget* w : {static_cast<QWidget*>(BUlozitOblast), static_cast<QWidget*>(BAdministrace),
                       static_cast<QWidget*>(BZpet), static_cast<QWidget*>(BVpred)})
        w->setVisible(zobrazit);
}

void TForm1::MRezimUpravClick()
{
    // Runs after the item's check mark changed: it now shows the new mode.
    const bool nove = MRezimUprav->isChecked();
    // Joining another area is blocked while editing, because editing works on one area only.
    MPripojitOblast->setEnabled(!nove);
    MPripojitRychleOblast->menuAction()->setEnabled(!nove);
    ZobrazPrikazyUprav(nove);
    const bool jedna = upravyMozne();
    MUpravy->setEnabled(nove && jedna);
    BAdministrace->setEnabled(nove && jedna);
    // Without a single open area the commands change, but there is no map state to switch.
    if (!jedna)
        return;
    UkonciMereni();
    Progress->setValue(0);
    // The enabled state of MUpravy is the sign of editing that the paste, key and pop-up menu code
    // also test, so the map takes its mode from it.
    Mapa->RezimUprav = MUpravy->isEnabled();
    KresliMapu();
    if (Trasa)
        ObnovZobrazeni(FNast->Itinerar.AutoNazev, false, false, Progress, 50);
    Progress->setValue(0);
}

void TForm1::NastavStavUprav(const TStavUprav& stav)
{
    MUlozitOblast->setEnabled(stav.Ulozit);
    BUlozitOblast->setEnabled(stav.Ulozit);
    MZpet->setEnabled(stav.Zpet);
    BZpet->setEnabled(stav.Zpet);
    MVpred->setEnabled(stav.Vpred);
    BVpred->setEnabled(stav.Vpred);
}

// The first step of a refresh after a data change: measuring ends and the map is bound to the
// changed data before anything is drawn. The ObnovPo methods run it before they draw.
void TForm1::krokR()
{
    UkonciMereni();
    vazMapu();
    if (Mapa)
        Mapa->NastavPosuvniky();
}

// The second step, for changes that can affect the route: with a route shown it is searched again,
// otherwise the map is only redrawn.
void TForm1::krokD()
{
    if (Trasa) {
        NajdiTrasu(false, false);
    } else {
        KresliMapu();
        Progress->setValue(0);
    }
}

void TForm1::vlozRadekMista(TUzel* misto)
{
    if (!misto)
        return;
    platform::TRadek r;
    r.Caption = misto->VratNazev();
    r.ImageIndex = misto->Druh;
    r.Data = misto;
    TModelRadku* m = LVMista->Model();
    // The position is found before the row is moved into the model, because it depends on the
    // caption. Rows are placed by caption, so a renamed place has to be removed and inserted
    // again.
    const int pozice = PoziceRadkuMista(m->Radky(), r.Caption);
    m->Vloz(pozice, std::move(r));
}

// The pointer is only compared and never followed, so misto may already have been freed. Null
// starts a full sweep, which needs an open area.
void TForm1::smazRadekMista(const TUzel* misto)
{
    TModelRadku* m = LVMista->Model();
    if (misto) {
        for (int i = 0; i < m->VratPocet(); ++i)
            if (m->Radek(i)->Data == misto) {
                m->Odeber(i);
                return;
            }
        return;
    }
    // Undo does not say which place went: every row whose place the area no longer has goes.
    std::set<const void*> mista;
    for (TUzel* u = Oblast->Uzly->VratPrvni(); u; u = Oblast->Uzly->VratDalsi())
        mista.insert(u);
    // Runs from the end, because a removal shifts the rows after it. With rows 1 and 2 of four
    // gone, row 2 goes first and row 1 keeps its index.
    for (int i = m->VratPocet() - 1; i >= 0; --i)
        if (!mista.count(m->Radek(i)->Data))
            m->Odeber(i);
}

// Pass the changed place after an edit, or null after undo or redo, when the place is not known.
// The changed data are bound and drawn first, and the lists follow.
void TForm1::ObnovPoZmeneMista(TUzel* misto)
{
    UkonciMereni();
    if (misto) {
        // The place is taken out without being freed and put back by its new name. The remembered
        // name order is dropped in between, since it was made with the old name.
        Oblast->Uzly->Odstran(misto);
        Oblast->Uzly->ZapomenRazeniPodleNazvu();
        Oblast->Uzly->PridejPodleNazvu(misto);
    }
    krokR();
    krokD();
    if (misto) {
        // The old row goes first, or the place would be listed twice.
        smazRadekMista(misto);
        vlozRadekMista(misto);
    } else {
        // Undo does not say which place changed: every row takes its place's name again.
        TModelRadku* m = LVMista->Model();
        // The places are collected before the model is emptied, as its rows are the only source of
        // the pointers used here. Each is then inserted at the position its current name gives.
        std::vector<TUzel*> mista;
        for (int i = 0; i < m->VratPocet(); ++i)
            mista.push_back(static_cast<TUzel*>(m->Radek(i)->Data));
        m->Vyprazdni();
        for (TUzel* u : mista)
            vlozRadekMista(u);
    }
    // The via and forbidden places show names too, so their rows are refreshed as well.
    ObnovPolozkyMist(LVPruchoziMista);
    ObnovPolozkyMist(LVZakazanaMista);
    NastavStavUprav(StavPoUprave);
}

// The map is redrawn without searching the route again, and the place gets a row at its position
// by name. A null misto adds no row.
void TForm1::ObnovPoPridaniMista(TUzel* misto)
{
    krokR();
    KresliMapu();
    Progress->setValue(0);
    vlozRadekMista(misto);
    NastavStavUprav(StavPoUprave);
}

// The place may be gone by now; its address serves only to find the row. Null removes every row
// whose place has left the area.
void TForm1::ObnovPoOdstraneniMista(const TUzel* misto)
{
    krokR();
    KresliMapu();
    Progress->setValue(0);
    smazRadekMista(misto);
    NastavStavUprav(StavPoUprave);
}

void TForm1::ObnovPoZmeneCesty()
{
    krokR();
    // A changed path can change the best route, so a shown route is searched again and not just
    // redrawn.
    krokD();
    NastavStavUprav(StavPoUprave);
}

void TForm1::ObnovPoZmeneObjektu()
{
    krokR();
    KresliMapu();
    Progress->setValue(0);
    NastavStavUprav(StavPoUprave);
}

// Turns the kind of change reported by undo or redo into the matching refresh. Some branches set
// the command state as after a new edit, so the caller must set the proper undo or redo state
// afterwards.
void TForm1::obnovPoZmene(int druh, TUzel* misto)
{
    switch (ObnovaPoZmene(druh)) {
    case TObnova::PoOdstraneniMista: ObnovPoOdstraneniMista(nullptr); break;
    case TObnova::PoZmeneMista: ObnovPoZmeneMista(misto); break;
    // A place that comes back is appended to the area's places.
    case TObnova::PoPridaniMista: ObnovPoPridaniMista(misto ? misto : Oblast->Uzly->VratPosledni()); break;
    case TObnova::PoZmeneCesty: ObnovPoZmeneCesty(); break;
    case TObnova::PoZmeneObjektu: ObnovPoZmeneObjektu(); break;
    // A change of neighbours touches neither places nor the route: the map is bound and drawn
    // again and the join menu is rebuilt.
    case TObnova::Sousede:
        vazMapu();
        KresliMapu();
        NaplnMenuPripojit();
        Progress->setValue(0);
        break;
    // Covers every kind of change at once, for when no narrower refresh fits. The null sweep
    // removes the rows of places that are gone.
    case TObnova::Vse:
        UkonciMereni();
        ObnovPolozkyMist(LVPruchoziMista);
        ObnovPolozkyMist(LVZakazanaMista);
        krokR();
        krokD();
        smazRadekMista(nullptr);
        NaplnMenuPripojit();
        Progress->setValue(0);
        break;
    case TObnova::Nic: break;
    }
}

void TForm1::MZpetClick()
{
    // A negative index means that nothing is left to undo.
    if (!Oblast || Oblast->IndexReportu < 0)
        return;
    const int druh = UdelejZpet(*Oblast, Trasa);
    obnovPoZmene(druh, nullptr);
    // Must come after obnovPoZmene, whose branches set the state as after a new edit.
    NastavStavUprav(StavPoZpet(*Oblast));
    NaplnMenuPripojit();
}

void TForm1::MVpredClick()
{
    if (!Oblast || Oblast->Report.empty())
        return;
    const int druh = UdelejVpred(*Oblast, Trasa);
    obnovPoZmene(druh, nullptr);
    // Set last for the same reason as in MZpetClick.
    NastavStavUprav(StavPoVpred(*Oblast));
    NaplnMenuPripojit();
}

void TForm1::MOdstranitClick()
{
    const int i = LVMista->Aktualni();
    const platform::TRadek* r = i >= 0 ? LVMista->Model()->Radek(i) : nullptr;
    if (!Oblast || !r || !r->Data)
        return;
    auto* misto = static_cast<TUzel*>(r->Data);
    // The deletion code asks its questions through this callback, so it can warn about the route
    // or be refused. The list is refreshed only if SmazMisto returns true.
    const TDotaz dotaz = [](const std::string& text, int ikona, int sada) { return FZprava->Zobraz(text, ikona, sada); };
    if (SmazMisto(*Oblast, misto, Trasa, slozkaMap(), PrubehOkna(), TextZpravy("FAdmin", "OdstranMistoVNoveTrase"),
                  TextZpravy("FAdmin", "OdstranMistoVarovani"), dotaz))
        ObnovPoOdstraneniMista(misto);
}

// ---------------------------------------------------------------------------------------------
// The map's pop-up menu

namespace {

// A kind outside the range, or one without a picture, gives a transparent icon of the same size,
// so the captions of such items still line up.
QIcon IkonaDruhu(const TSeznamObrazku& obrazky, int druh)
{
    QPixmap p(obrazky.Sirka(), obrazky.Vyska());
    p.fill(Qt::transparent);
    if (druh > 0 && druh < obrazky.Pocet() && obrazky.MaObrazek(druh)) {
        QPainter k(&p);
        obrazky.Nakresli(k, 0, 0, druh);
    }
    return QIcon(p);
}

} // namespace

// Fills the pop-up menu for the point x, y in map pixels and shows it. Each item carries an index
// into the list it came from, and its handler looks the object up there when the item is chosen.
void TForm1::NaplnMenuMapy(int x, int y)
{
    if (!Mapa || !Oblast)
        return;
    // An active measurement is ended and its drawing removed before the menu appears.
    if (FPravitko && FPravitko->Aktivni) {
        UkonciMereni();
        KresliMapu();
        Progress->setValue(0);
    }
    MenuZobrazeno = true;
    for (QMenu* m : {MPridejDoTrasy, MZakazatUzel, MLocalInformace, MLocalOdstranit, MLocalKopirovat,
                     MRozdelitCestuMistem, MOtevritRychleOblast, MPripojitRychleOblast, MMotivProfilu})
        m->clear();
    // The lists are members because popup returns at once and the items are chosen later. They are
    // replaced here, after the menus holding their old indexes were cleared.
    delete MistaVOkoli;
    MistaVOkoli = Mapa->NajdiMistaVOkoli(x, y, 10, 5, true);
    delete CestyVOkoli;
    CestyVOkoli = Mapa->NajdiCestyVOkoli(x, y, 10, 5);
    delete ObjektyVOkoli;
    ObjektyVOkoli = Mapa->NajdiObjektyVOkoli(x, y, 10, 5);
    delete OblastiVBode;
    OblastiVBode = Mapa->NajdiOblastiVBode(x, y);
    const bool upravy = MUpravy->isEnabled();
    auto pridej = [this](QMenu* m, const QIcon& ikona, const QString& text, int tag, void (TForm1::*f)(int)) {
        QAction* a = m->addAction(ikona, text);
        connect(a, &QAction::triggered, this, [this, tag, f] {
            Bezpecne([&] { (this->*f)(tag); });
            // Reset after the handler has run, so MenuZobrazeno stays set while the handler works,
            // even if it shows a dialog.
            MenuZobrazeno = false;
        });
        return a;
    };
    for (int k = 0; k < MistaVOkoli->VratPocet(); ++k) {
        TUzel* u = MistaVOkoli->VratPolozku(k);
        const QIcon ikona = IkonaDruhu(ILItinerar(), u->Druh);
        // In editing mode the place's own name is shown, otherwise the one VratAutoNazev gives.
        const QString nazev = Q(upravy ? u->VratNazev() : u->VratAutoNazev(true));
        // The item dialogs are not reached from here: their items show, disabled.
        MLocalInformace->addAction(ikona, nazev)->setEnabled(false);
        pridej(MPridejDoTrasy, ikona, nazev, k, &TForm1::PopUpMapaPridejUzelClick);
        pridej(MZakazatUzel, ikona, nazev, k, &TForm1::PopUpMapaZakazClick);
        if (upravy) {
            pridej(MLocalOdstranit, ikona, nazev, k, &TForm1::PopUpMapaSmazUzelClick);
            pridej(MLocalKopirovat, ikona, nazev, k, &TForm1::PopUpMapaKopirujUzelClick);
        }
    }
    for (int k = 0; k < CestyVOkoli->VratPocet(); ++k) {
        THrana* h = CestyVOkoli->VratPolozku(k);
        // A positive type is shifted by 133, so type 2 uses picture 135. Other types pass -1,
        // which gives the blank icon.
        const QIcon ikona = IkonaDruhu(ILItinerar(), h->Typ > 0 ? h->Typ + 133 : -1);
        const QString nazev = Q(h->VratNazev());
        const QString text = nazev + U(" [") + Q(Zpravy("Cesta")) + U("]");
        MLocalInformace->addAction(ikona, text)->setEnabled(false);
        // A path can be added only when the list of via places has at least one row.
        if (LVPruchoziMista->Model()->VratPocet() > 0)
            pridej(MPridejDoTrasy, ikona, text, k, &TForm1::PopUpMapaPridejHranuClick);
        if (upravy) {
            pridej(MLocalOdstranit, ikona, text, k, &TForm1::PopUpMapaSmazHranuClick);
            pridej(MLocalKopirovat, ikona, text, k, &TForm1::PopUpMapaKopirujHranuClick);
            pridej(MRozdelitCestuMistem, ikona, nazev, k, &TForm1::PopUpMapaRozdelHranuClick);
        }
    }
    for (int k = 0; k < ObjektyVOkoli->VratPocet(); ++k) {
        TEntita* e = ObjektyVOkoli->VratPolozku(k);
        QString text = Q(e->VratNazev());
        const std::string druh = e->VratNazevDruhu(&Nazvy);
        if (!druh.empty())
            text += U(" [") + Q(druh) + U("]");
        MLocalInformace->addAction(text)->setEnabled(false);
        if (upravy) {
            pridej(MLocalOdstranit, QIcon(), text, k, &TForm1::PopUpMapaSmazEntituClick);
            pridej(MLocalKopirovat, QIcon(), text, k, &TForm1::PopUpMapaKopirujEntituClick);
        }
    }
    for (THlavickaOblasti* h : *OblastiVBode) {
        // The handlers capture the number, not the header pointer, so they do not depend on the
        // list they were built from.
        const int cislo = h->ID;
        // Opening is offered for any area at the point except the single one already open. With
        // joined areas it is offered for each, so one of them can be opened alone.
        if (SpojeneOblasti || cislo != Oblast->ID) {
            QAction* a = MOtevritRychleOblast->addAction(Q(h->Nazev));
            connect(a, &QAction::triggered, this, [this, cislo] {
                MenuZobrazeno = false;
                Bezpecne([&] { PopUpMapaOblastClick(cislo); });
            });
        }
        int kolikrat = 0;
        const int n = Oblast->Sousede ? Oblast->Sousede->VratPocet() : 0;
        for (int i = 0; i < n; ++i)
            kolikrat += Oblast->Sousede->VratPolozku(i)->IDOblasti == cislo ? 1 : 0;
        // Joining is offered only if the area appears exactly once among the open area's
        // neighbours; none or two entries add no item.
        if (kolikrat == 1) {
            QAction* a = MPripojitRychleOblast->addAction(Q(h->Nazev));
            connect(a, &QAction::triggered, this, [this, cislo] {
                MenuZobrazeno = false;
                Bezpecne([&] { MPripojOblastClick(cislo); });
            });
        }
    }
    // A submenu without items is hidden, so the user sees only what applies at this point.
    for (QMenu* m : {MLocalInformace, MLocalOdstranit, MLocalKopirovat, MRozdelitCestuMistem, MPridejDoTrasy,
                     MZakazatUzel, MOtevritRychleOblast, MPripojitRychleOblast})
        m->menuAction()->setVisible(!m->isEmpty());
    MMnozstviCestMapy->menuAction()->setVisible(true);
    MMotivProfilu->menuAction()->setVisible(false);
    MLocalNastaveni->setData(2);
    SkryjBubliny();
    PopUpMapa->popup(PBMapa->mapToGlobal(QPoint(x, y)));
}

void TForm1::PopUpMapaPridejUzelClick(int tag)
{
    TUzel* u = MistaVOkoli ? MistaVOkoli->VratPolozku(tag) : nullptr;
    if (!u)
        return;
    const int i = LVPruchoziMista->Aktualni();
    // The place goes after the selected row, or at the end when none is selected: row 2 selected
    // gives position 3, and no selection in a list of four gives 4.
    PridejPruchoziMisto(i >= 0 ? i + 1 : LVPruchoziMista->Model()->VratPocet(), u);
}

void TForm1::PopUpMapaPridejHranuClick(int tag)
{
    if (THrana* h = CestyVOkoli ? CestyVOkoli->VratPolozku(tag) : nullptr)
        PridejCestuDoTrasy(h);
}

void TForm1::PopUpMapaSmazUzelClick(int tag)
{
    TUzel* u = MistaVOkoli ? MistaVOkoli->VratPolozku(tag) : nullptr;
    if (!u || !Oblast)
        return;
    const TDotaz dotaz = [](const std::string& text, int ikona, int sada) { return FZprava->Zobraz(text, ikona, sada); };
    // The question callback lets the user refuse. Afterwards u is passed on only as an address, to
    // find its row.
    if (SmazMisto(*Oblast, u, Trasa, slozkaMap(), PrubehOkna(), TextZpravy("FAdmin", "OdstranMistoVNoveTrase"),
                  TextZpravy("FAdmin", "OdstranMistoVarovani"), dotaz))
        ObnovPoOdstraneniMista(u);
}

void TForm1::PopUpMapaSmazHranuClick(int tag)
{
    THrana* h = CestyVOkoli ? CestyVOkoli->VratPolozku(tag) : nullptr;
    if (!h || !Oblast)
        return;
    const TDotaz dotaz = [](const std::string& text, int ikona, int sada) { return FZprava->Zobraz(text, ikona, sada); };
    if (SmazCestu(*Oblast, h, Trasa, slozkaMap(), PrubehOkna(), TextZpravy("FAdmin", "OdstranCestuVNoveTrase"),
                  TextZpravy("FAdmin", "OdstranCestuVarovani"), dotaz))
        ObnovPoZmeneCesty();
}

void TForm1::PopUpMapaSmazEntituClick(int tag)
{
    TEntita* e = ObjektyVOkoli ? ObjektyVOkoli->VratPolozku(tag) : nullptr;
    if (e && Oblast && SmazObjekt(*Oblast, e))
        ObnovPoZmeneObjektu();
}

// The record goes to the system clipboard and also stays in ZkopirovanyZaznam. MVlozitClick reads
// the clipboard, so records can also come from another window.
void TForm1::kopiruj(const std::string& zaznam)
{
    ZkopirovanyZaznam = zaznam;
    QApplication::clipboard()->setText(Q(zaznam));
}

void TForm1::PopUpMapaKopirujUzelClick(int tag)
{
    if (TUzel* u = MistaVOkoli ? MistaVOkoli->VratPolozku(tag) : nullptr)
        kopiruj(u->PrevedNaText());
}

void TForm1::PopUpMapaKopirujHranuClick(int tag)
{
    if (THrana* h = CestyVOkoli ? CestyVOkoli->VratPolozku(tag) : nullptr)
        kopiruj(h->PrevedNaText());
}

void TForm1::PopUpMapaKopirujEntituClick(int tag)
{
    if (TEntita* e = ObjektyVOkoli ? ObjektyVOkoli->VratPolozku(tag) : nullptr)
        kopiruj(e->PrevedNaText());
}

void TForm1::MVlozitClick()
{
    if (!Oblast || !MUpravy->isEnabled())
        return;
    // VlozZeSchranky works out from the text what kind of item it holds and reports what it added.
    // Nic means nothing was added, so no refresh is needed.
    const TVysledekVlozeni v = VlozZeSchranky(*Oblast, Cp1250(QApplication::clipboard()->text()), DialogyNovych);
    switch (v.Druh) {
    // Polozka may be cast to a place only in this branch, where Druh says that it is one.
    case TDruhSchranky::Misto: ObnovPoPridaniMista(static_cast<TUzel*>(v.Polozka)); break;
    case TDruhSchranky::Cesta: ObnovPoZmeneCesty(); break;
    case TDruhSchranky::Objekt: ObnovPoZmeneObjektu(); break;
    case TDruhSchranky::Nic: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Splitting a path

void TForm1::PopUpMapaRozdelHranuClick(int tag)
{
    THrana* h = CestyVOkoli ? CestyVOkoli->VratPolozku(tag) : nullptr;
    if (!h || !Oblast)
        return;
    // Remembered for the case where the place is picked later, because that click arrives in
    // KlikVyberu without a path.
    RozdelovanaCesta = h;
    // An existing place is used only when it is the single one near the click. With two nearby the
    // choice would be unclear, so the user picks a point instead.
    TUzel* misto = MistaVOkoli && MistaVOkoli->VratPocet() == 1 ? MistaVOkoli->VratPolozku(0) : nullptr;
    if (misto && LzeRozdelitMistem(*h, *misto)) {
        if (!FRozdeleni)
            FRozdeleni = new TFRozdeleni(this);
        if (FRozdeleni->Zobraz(h, misto) && RozdelUMista(*Oblast, h, misto, FRozdeleni->Rozdeleni))
            ObnovPoZmeneCesty();
        MenuZobrazeno = false;
        return;
    }
    // No place to split at: the place is picked on the map.
    umistiVyber(4, "DeliciMisto");
    MenuZobrazeno = false;
}

// Ends the pick and splits the remembered path at a new place. The place belongs to this method
// until the dialog is confirmed, so refusing the dialog frees it.
void TForm1::RozdelCestuMistem(std::unique_ptr<TUzel> misto)
{
    if (FPravitko && FPravitko->isVisible()) {
        UkonciMereni();
        FPravitko->close();
    }
    if (!Oblast || !RozdelovanaCesta || !misto)
        return;
    if (!FRozdeleni)
        FRozdeleni = new TFRozdeleni(this);
    // The dialog only borrows the place; RozdelNovymMistem takes it over afterwards.
    if (!FRozdeleni->Zobraz(RozdelovanaCesta, misto.get()))
        return;
    if (RozdelNovymMistem(*Oblast, RozdelovanaCesta, std::move(misto), FRozdeleni->Rozdeleni, DialogyNovych.Misto))
        ObnovPoZmeneCesty();
}

// ---------------------------------------------------------------------------------------------
// Drawing and picking

void TForm1::umistiVyber(int rezim, const char*)
{
    if (!Mapa)
        return;
    // The ruler window is created on first use and serves every kind of pick. Mode 1 picks a new
    // place, 2 draws a path, 3 an object, and 4 picks the place that splits a path.
    if (!FPravitko)
        FPravitko = new TFPravitko(this);
    // A pick or measurement still running is ended first, so its points do not carry over into the
    // new one.
    if (FPravitko->isVisible()) {
        UkonciMereni();
        FPravitko->close();
    }
    // Puts the window in the top right corner of the map: on a map 800 wide, a window 200 wide
    // starts at 600.
    FPravitko->move(PBMapa->mapToGlobal(QPoint(PBMapa->width() - FPravitko->frameGeometry().width(), 0)));
    FPravitko->Zobraz(rezim, MPravitko, BPravitko, Mapa, Trasa, Progress);
    // The main window becomes active again, so keys pressed during the pick go to it and not to
    // the ruler.
    activateWindow();
}

// Builds a place at a map pixel without adding it to the area; the caller owns it.
std::unique_ptr<TUzel> TForm1::NoveMistoVBode(int x, int y)
{
    auto u = std::make_unique<TUzel>();
    double delka = 0, sirka = 0;
    if (Mapa)
        Mapa->PrevedNaSouradnice(x, y, delka, sirka);
    u->ZemDelka = ZaokrouhliSouradnici(delka);
    u->ZemSirka = ZaokrouhliSouradnici(sirka);
    // The height is asked for at the rounded coordinates, the ones the place will keep. If none is
    // available, the height is 0.
    const std::optional<double> v = VyskaBodu ? VyskaBodu(u->ZemDelka, u->ZemSirka) : std::nullopt;
    u->Vyska = v.value_or(0);
    u->Druh = 21;
    return u;
}

void TForm1::MVytvoritMistoClick()
{
    if (DialogyNovych.Misto)
        umistiVyber(1, "PolohaMista");
}

void TForm1::MVytvoritCestuClick()
{
    if (DialogyNovych.Cesta) {
        // Points left from an unfinished drawing are dropped, so the new path starts empty.
        KresleniCesty.Zrus();
        umistiVyber(2, "TvarCesty");
    }
}

void TForm1::MVytvoritObjektClick()
{
    if (DialogyNovych.Objekt) {
        NovyObjekt.reset();
        umistiVyber(3, "TvarObjektu");
    }
}

// The place joins the area before its dialog opens, so the dialog works on a place of the area. If
// refused, it is deleted again.
void TForm1::VytvorMisto(std::unique_ptr<TUzel> misto)
{
    if (FPravitko && FPravitko->isVisible()) {
        UkonciMereni();
        FPravitko->close();
    }
    if (!Oblast || !misto || !DialogyNovych.Misto)
        return;
    // From here the area's list owns the place, and Smaz frees it if the dialog is refused.
    TUzel* u = misto.release();
    Oblast->Uzly->Pridej(u);
    if (!DialogyNovych.Misto(u)) {
        Oblast->Uzly->Smaz(u);
        // The added place may have widened the area's bounds, so they are computed again without
        // it.
        Oblast->SpocitejOkraje();
        return;
    }
    // The name is known only after the dialog, so the place is moved from the end of the list to
    // its position by name.
    Oblast->Uzly->Odstran(u);
    Oblast->Uzly->PridejPodleNazvu(u);
    ObnovPoPridaniMista(u);
}

void TForm1::VytvorCestu()
{
    if (FPravitko && FPravitko->isVisible()) {
        UkonciMereni();
        FPravitko->close();
    }
    // The path is moved out of the member, so HotovaCesta is empty on every way out and a later
    // call cannot add it twice.
    std::unique_ptr<THrana> cesta = std::move(HotovaCesta);
    if (!Oblast || !cesta || !DialogyNovych.Cesta)
        return;
    THrana* h = cesta.release();
    Oblast->Hrany->Pridej(h);
    if (!DialogyNovych.Cesta(h)) {
        // The path is detached before it is freed, so its end places keep no pointer to it.
        OdpojCestu(*h);
        Oblast->Hrany->Smaz(h);
        // The refused path may already be drawn, so the map is painted again without it.
        KresliMapu();
        Progress->setValue(0);
        return;
    }
    ObnovPoZmeneCesty();
}

void TForm1::VytvorObjekt()
{
    if (FPravitko && FPravitko->isVisible()) {
        UkonciMereni();
        FPravitko->close();
    }
    if (!Oblast || !NovyObjekt || !DialogyNovych.Objekt)
        return;
    // The area's list takes the object over, and the empty member shows that no drawing is in
    // progress. If refused, the object is deleted and the map redrawn.
    TEntita* e = NovyObjekt.release();
    Oblast->Entity->Pridej(e);
    if (!DialogyNovych.Objekt(e)) {
        Oblast->Entity->Smaz(e);
        KresliMapu();
        Progress->setValue(0);
        return;
    }
    ObnovPoZmeneObjektu();
}

// Handles a map click during a pick and returns true if it used the click. Mode 0 is plain
// measuring and is left to the caller. The first click starts or finishes the pick, and later ones
// add points until the drawing ends.
bool TForm1::KlikVyberu(int x, int y)
{
    if (!FPravitko || !FPravitko->isVisible() || FPravitko->Rezim == 0 || !Mapa)
        return false;
    const int rezim = FPravitko->Rezim;
    double delka = 0, sirka = 0;
    Mapa->PrevedNaSouradnice(x, y, delka, sirka);
    // No point is fixed yet, so this is the first click. Modes 1 and 4 need only this one and
    // finish at once.
    if (!FPravitko->Aktivni) {
        switch (rezim) {
        case 1: VytvorMisto(NoveMistoVBode(x, y)); break;
        case 4: RozdelCestuMistem(NoveMistoVBode(x, y)); break;
        case 2: {
            TUzel* u = Mapa->NajdiMisto(x, y, 8, true, true, true);
            // A path starts at a place: a click away from every place is ignored.
            if (!u)
                break;
            KresleniCesty.Zacni(u);
            // The first point is fixed at the place itself and not at the click, which may be some
            // pixels off, so the drawn line starts where the path does.
            int ux = 0, uy = 0;
            Mapa->PrevedNaPixely(u->ZemDelka, u->ZemSirka, ux, uy);
            FPravitko->Fixuj(ux, uy, u->ZemDelka, u->ZemSirka);
            break;
        }
        case 3:
            // An object starts as a line with this one point; later clicks add to it.
            NovyObjekt = std::make_unique<TEntita>();
            NovyObjekt->Typ = TypLinie;
            NovyObjekt->Body->Pridej(ZaokrouhliSouradnici(delka), ZaokrouhliSouradnici(sirka));
            FPravitko->Fixuj(x, y, delka, sirka);
            break;
        default: break;
        }
        PBMapa->update();
        return true;
    }
    // Only a click on exactly the same pixel as the last point counts as the second click; one
    // pixel away adds another point.
    if (x == FPravitko->PosledniX && y == FPravitko->PosledniY) {
        // A second click on the last point: an object is done; any other pick ends.
        if (rezim == 3) {
            VytvorObjekt();
        } else {
            UkonciMereni();
            KresleniCesty.Zrus();
            KresliMapu();
            Progress->setValue(0);
        }
        PBMapa->update();
        return true;
    }
    // Fixuj returns a distance that the path drawing keeps for each point, so it must be called
    // once for each accepted click.
    const double vzdalenost = FPravitko->Fixuj(x, y, delka, sirka);
    if (rezim == 2) {
        TUzel* u = Mapa->NajdiMisto(x, y, 8, true, true, true);
        // Off any place the click adds a bend; on a place it ends the path. Clicks on place A, two
        // free points and place B give a path from A to B with two bends.
        if (!u) {
            KresleniCesty.PridejBod(delka, sirka, vzdalenost);
        } else {
            // The finished path is handed over through HotovaCesta, which VytvorCestu empties.
            // VyskyBodu lets the path ask for the heights of its points together.
            HotovaCesta = KresleniCesty.Ukonci(u, vzdalenost, VyskyBodu);
            VytvorCestu();
        }
    } else if (rezim == 3 && NovyObjekt) {
        // Without an object begun by the first click there is nothing to add to. Coordinates are
        // rounded as for the first point.
        NovyObjekt->Body->Pridej(ZaokrouhliSouradnici(delka), ZaokrouhliSouradnici(sirka));
    }
    PBMapa->update();
    return true;
}

// Returns true when the key was used. Escape during a pick skips the map and goes on with an empty
// item, whose dialog can then be filled in by hand. Ctrl with 1, 2 or 3 does the same without a
// pick.
bool TForm1::KlavesaVyberu(int klavesa, Qt::KeyboardModifiers shift)
{
    const bool ctrl = shift & Qt::ControlModifier;
    if (klavesa == Qt::Key_Escape && FPravitko && FPravitko->isVisible() && FPravitko->Rezim != 0) {
        switch (FPravitko->Rezim) {
        case 1: VytvorMisto(std::make_unique<TUzel>()); break;
        case 2: {
            // The points drawn so far are dropped, and an empty path replaces them.
            KresleniCesty.Zrus();
            HotovaCesta = std::make_unique<THrana>();
            VytvorCestu();
            break;
        }
        case 3:
            NovyObjekt = std::make_unique<TEntita>();
            VytvorObjekt();
            break;
        case 4: RozdelCestuMistem(std::make_unique<TUzel>()); break;
        default: break;
        }
        return true;
    }
    if (!ctrl || !MUpravy->isEnabled() || !Oblast)
        return false;
    switch (klavesa) {
    case Qt::Key_1:
        // Without a dialog for this kind the key is not used and stays free for others.
        if (!DialogyNovych.Misto)
            return false;
        VytvorMisto(std::make_unique<TUzel>());
        return true;
    case Qt::Key_2:
        if (!DialogyNovych.Cesta)
            return false;
        HotovaCesta = std::make_unique<THrana>();
        VytvorCestu();
        return true;
    case Qt::Key_3:
        if (!DialogyNovych.Objekt)
            return false;
        NovyObjekt = std::make_unique<TEntita>();
        VytvorObjekt();
        return true;
    default: return false;
    }
}
