// The route-list window.
#include "app/SeznamTras.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "app/DetailTrasy.h"
#include "app/NastTras.h"
#include "app/Ovladace.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "route/HledaniTrasy.h"
#include "route/Profil.h"
#include "route/RadkyTras.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "platform/Registr.h"
#include "settings/NastaveniOken.h"
#include "settings/Zpravy.h"

// Lists the routes of an area with a place filter, sorting and a height profile of the selected
// one, in two roles told apart by rezimUlozeni_: Zobraz picks a route, UlozMeziTrasyMapy names one
// about to be stored. Both set the shared pointers first, then call FormShow and run modally;
// Potvrd alone sets vysledek_ to 1. Rows carry plain pointers to the routes, and a selected row
// leads through LVTrasySelectItem to VybranaTrasa, the name field and the preview. menim_ mutes
// the handlers while code changes rows or text, and zacatekDoplneni_ marks where the completed
// part of a typed name begins.
TFTrasa* FTrasa = nullptr;

// The window is made at the first call, so a parent given later has no effect while it lives. The
// destructor clears FTrasa, and the next call then makes a new window.
TFTrasa& SeznamTras(QWidget* rodic)
{
    if (!FTrasa)
        FTrasa = new TFTrasa(rodic);
    return *FTrasa;
}

namespace {

// The text of the loaded language comes first, then the built-in one; a key known to neither gives
// an empty string.
std::string Zprava(const char* klic, const char* okno = "FTrasa")
{
    const std::string& t = ZpravyOken.Text(okno, klic);
    if (!t.empty())
        return t;
    const int i = IndexZpravy(okno, klic);
    return i >= 0 ? TZpravyOken::Vestaveny(i) : std::string();
}

// After a delete or a rename the list has changed whether or not its file could be written; the
// next store among the area's routes writes the whole list again.
std::string TextNeulozeno()
{
    // The literal is UTF-8 while Zprava gives windows-1250, so it is converted before the two are
    // joined.
    return Zprava("SouborNeulozen", "Form1") + "\n" +
           platform::utf8ToCp1250("Seznam tras mapy je změněn jen v programu; do souboru se zapíše při příštím "
                                  "uložení trasy mapy.");
}

// NaplnSeznam stores the route in Data. A null row gives a null route, which callers use as their
// test for no selection.
TTrasa* TrasaRadku(const platform::TRadek* r) { return r ? static_cast<TTrasa*>(r->Data) : nullptr; }

// The difficulty image of a row: the route's own difficulty, or with the automatic difficulty of
// the display settings the class its length and climb give; -1 for none.
int ObrazekNarocnosti(const TTrasa& t)
{
    // Zero means that the route has no difficulty of its own.
    if (t.Narocnost != 0)
        return int(t.Narocnost);
    const bool automaticky = FNastTras ? FNastTras->AutoNarocnost : true;
    if (!automaticky)
        return -1;
    // Without the settings window the automatic difficulty is on, with the limits 15 and 25 for
    // length and 300 and 700 for climb, in the same order as the settings are passed below.
    if (!FNastTras)
        return t.SpocitejNarocnost(15, 25, 300, 700);
    return t.SpocitejNarocnost(FNastTras->LehkaVzdalenost, FNastTras->StredniVzdalenost, FNastTras->LehkeStoupani,
                               FNastTras->StredniStoupani);
}

} // namespace

// Names can be edited in place in the first column, and there only while Upravitelne is set, which
// Zobraz does for mode 0.
Qt::ItemFlags TModelTras::flags(const QModelIndex& i) const
{
    Qt::ItemFlags f = TModelRadku::flags(i);
    if (Upravitelne && i.column() == 0)
        f |= Qt::ItemIsEditable;
    return f;
}

// True is returned before anything has changed: the rename runs later from the event loop, with
// the row and the text copied into the call.
bool TModelTras::setData(const QModelIndex& i, const QVariant& v, int role)
{
    if (role != Qt::EditRole || i.column() != 0 || !PoPrejmenovani)
        return false;
    const int radek = i.row();
    const QString nazev = v.toString();
    // The rows are rebuilt by the rename: that happens after the editor lets go of them.
    QMetaObject::invokeMethod(
        this, [this, radek, nazev] { Bezpecne([&] { PoPrejmenovani(radek, nazev); }); }, Qt::QueuedConnection);
    return true;
}

TFTrasa::TFTrasa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FTrasa"));
    setModal(true);
    setMinimumSize(670, 445);
    auto* l = new QVBoxLayout(this);

    auto* horni = new QGridLayout;
    l->addLayout(horni);
    auto* lNazev = new QLabel(U("Název"), this);
    ENazev = new QLineEdit(this);
    ENazev->setObjectName(QStringLiteral("ENazev"));
    lNazev->setBuddy(ENazev);
    horni->addWidget(lNazev, 0, 0);
    horni->addWidget(ENazev, 0, 1, 1, 4);
    LUzel = new QLabel(U("Protínající místo"), this);
    CUzel = new QComboBox(this);
    CUzel->setObjectName(QStringLiteral("CUzel"));
    CUzel->setMinimumContentsLength(24);
    LUzel->setBuddy(CUzel);
    LTolerance = new QLabel(U("s tolerancí"), this);
    SETolerance = new QSpinBox(this);
    SETolerance->setObjectName(QStringLiteral("SETolerance"));
    // Whole kilometres, handed to TrasaProtinaMisto when a place is chosen.
    SETolerance->setRange(0, 9);
    LKm = new QLabel(U("km"), this);
    horni->addWidget(LUzel, 1, 0);
    horni->addWidget(CUzel, 1, 1);
    horni->addWidget(LTolerance, 1, 2);
    horni->addWidget(SETolerance, 1, 3);
    horni->addWidget(LKm, 1, 4);
    horni->setColumnStretch(1, 1);

    Model = new TModelTras({U("Název"), U("Délka"), U("Stoupání"), U("Nár."), U("Poznámka")}, this);
    Model->PoPrejmenovani = [this](int r, const QString& n) { Prejmenuj(r, n); };
    LVTrasy = new QTreeView(this);
    LVTrasy->setObjectName(QStringLiteral("LVTrasy"));
    // The view gets its selection model here, so the model must be set before the selection signal
    // is connected further down.
    LVTrasy->setModel(Model);
    LVTrasy->setRootIsDecorated(false);
    LVTrasy->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVTrasy->setSelectionMode(QAbstractItemView::SingleSelection);
    LVTrasy->header()->setSectionsClickable(true);
    const int sirky[] = {170, 60, 60, 35, 260};
    for (int i = 0; i < 5; ++i)
        LVTrasy->setColumnWidth(i, sirky[i]);
    l->addWidget(LVTrasy, 3);

    IProfil = new QLabel(this);
    IProfil->setObjectName(QStringLiteral("IProfil"));
    IProfil->setMinimumHeight(120);
    // With the size hint ignored, the pixmap cannot dictate the layout; otherwise the panel could
    // not shrink below the last picture drawn.
    IProfil->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    l->addWidget(IProfil, 2);
    Progress = new QProgressBar(this);
    Progress->setRange(0, 100);
    Progress->setTextVisible(false);
    Progress->setMaximumHeight(10);
    l->addWidget(Progress);

    auto* dolni = new QHBoxLayout;
    l->addLayout(dolni);
    auto tlacitko = [&](const char* jmeno, const char* text) {
        auto* b = new QPushButton(U(text), this);
        b->setObjectName(QString::fromLatin1(jmeno));
        // A focused button must not take over Enter from OK, the default button of the window.
        b->setAutoDefault(false);
        dolni->addWidget(b);
        return b;
    };
    BOdstranit = tlacitko("BOdstranit", "Odstranit");
    BDetaily = tlacitko("BDetaily", "Detaily");
    BNastaveni = tlacitko("BNastaveni", "Nastavení");
    dolni->addStretch(1);
    BOK = tlacitko("BOK", "OK");
    BOK->setDefault(true);
    BStorno = tlacitko("BStorno", "Storno");

    // Wraps a method without parameters so that each signal connected through it runs inside
    // Bezpecne.
    auto bezpecne = [this](void (TFTrasa::*f)()) { return [this, f] { Bezpecne([&] { (this->*f)(); }); }; };
    connect(BOK, &QPushButton::clicked, this, bezpecne(&TFTrasa::Potvrd));
    connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(BOdstranit, &QPushButton::clicked, this, bezpecne(&TFTrasa::OdstranTrasu));
    connect(BDetaily, &QPushButton::clicked, this, bezpecne(&TFTrasa::BProhlizetClick));
    connect(BNastaveni, &QPushButton::clicked, this, bezpecne(&TFTrasa::BNastaveniClick));
    connect(LVTrasy, &QAbstractItemView::doubleClicked, this, bezpecne(&TFTrasa::Potvrd));
    connect(LVTrasy->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            bezpecne(&TFTrasa::LVTrasySelectItem));
    connect(LVTrasy->header(), &QHeaderView::sectionClicked, this,
            [this](int s) { Bezpecne([&] { LVTrasyColumnClick(s); }); });
    connect(ENazev, &QLineEdit::textChanged, this, bezpecne(&TFTrasa::ENazevChange));
    connect(CUzel, &QComboBox::activated, this, bezpecne(&TFTrasa::CUzelSelect));
    // Entry 0 of the places means no filter, and then the tolerance changes nothing in the list.
    connect(SETolerance, &QSpinBox::valueChanged, this, [this] {
        Bezpecne([&] {
            if (CUzel->currentIndex() > 0)
                NaplnSeznam(static_cast<TUzel*>(CUzel->currentData().value<void*>()));
        });
    });
    THledani = new QTimer(this);
    // Two seconds without a key end the text typed to look up a place.
    THledani->setInterval(2000);
    THledani->setSingleShot(true);
    connect(THledani, &QTimer::timeout, this, bezpecne(&TFTrasa::THledaniTimer));
    LVTrasy->installEventFilter(this);
    IProfil->installEventFilter(this);
    ENazev->installEventFilter(this);
    CUzel->installEventFilter(this);

    // The tolerance and the sort order outlive the run; the size and columns too.
    RegistrujOknoSGeometrii(this);
    RegistrujSekciOkna(
        this, "FTrasa",
        [this](const platform::TRegistr& reg) {
            SETolerance->setValue(reg.ReadInteger("FTrasa", "Tolerance", SETolerance->value()));
            const TRazeni r = NactiRazeni(reg, "FTrasa", "Trasy");
            RaditSloupec = r.Sloupec;
            RaditVzestupne = r.Vzestupne;
        },
        [this](platform::TRegistr& reg) {
            reg.WriteInteger("FTrasa", "Tolerance", SETolerance->value());
            UlozRazeni(reg, "FTrasa", "Trasy", {RaditSloupec, RaditVzestupne});
        });
}

TFTrasa::~TFTrasa()
{
    if (FTrasa == this)
        FTrasa = nullptr;
}

// Returns true when a route was confirmed; the caller finds it in VybranaTrasa. The window is
// reused between calls, so the fields of the saving role are reset first.
bool TFTrasa::Zobraz(TOblast* oblast, TUkazateleNaTrasy* trasy, const TSeznamObrazku* obrazky,
                     const TNazvyKonstant& nazvy, bool upravy, int rezim)
{
    upravy_ = upravy;
    rezimUlozeni_ = 0;
    ukladana_ = nullptr;
    LVTrasy->setFocus();
    BDetaily->setEnabled(false);
    trasy_ = trasy;
    oblast_ = oblast;
    obrazky_ = obrazky;
    nazvy_ = nazvy;
    // Deleting and details are for the area's own stored routes.
    const bool vlastni = oblast && trasy && trasy == oblast->Trasy.get();
    BOdstranit->setVisible(vlastni);
    BDetaily->setVisible(vlastni);
    // Unmuted, clearing the field would start a name lookup in the rows left from the previous
    // run.
    menim_ = true;
    ENazev->clear();
    menim_ = false;
    const char* titulky[] = {"FormOtevritTrasu", "FormOnLineTrasy", "FormZnaceneTrasy"};
    // The mode picks the title: 0, 1 and 2 have their own, and values outside are clamped to the
    // nearest, so 5 reads the third.
    setWindowTitle(platform::cp1250ToQString(Zprava(titulky[std::clamp(rezim, 0, 2)]) + " " +
                                             (oblast ? oblast->Nazev : std::string())));
    Model->Upravitelne = rezim == 0;
    LVTrasy->setEditTriggers(rezim == 0 ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                                        : QAbstractItemView::NoEditTriggers);
    for (QWidget* w : {static_cast<QWidget*>(LUzel), static_cast<QWidget*>(CUzel),
                       static_cast<QWidget*>(LTolerance), static_cast<QWidget*>(SETolerance),
                       static_cast<QWidget*>(LKm)})
        w->setVisible(rezim != 1);
    // Comes after all the settings above, because it fills the places and rows from oblast_,
    // trasy_ and upravy_.
    FormShow();
    exec();
    // UlozMeziTrasyMapy does not set the visibility of these buttons, so they must not stay hidden
    // after a list that is not the area's own.
    BOdstranit->show();
    BDetaily->show();
    return vysledek_ == 1;
}

// Stores nothing in the list itself: it gives the route a new ID and a name, and true tells the
// caller that the user agreed.
bool TFTrasa::UlozMeziTrasyMapy(const std::string& navrh, TOblast* oblast, TUkazateleNaTrasy* trasy,
                                TTrasa* ukladana, const TSeznamObrazku* obrazky, const TNazvyKonstant& nazvy)
{
    rezimUlozeni_ = 1;
    ENazev->setFocus();
    BDetaily->setEnabled(true);
    oblast_ = oblast;
    trasy_ = trasy;
    ukladana_ = ukladana;
    obrazky_ = obrazky;
    nazvy_ = nazvy;
    Model->Upravitelne = false;
    LVTrasy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The ID is drawn from the list the route is meant for, before the details can be opened from
    // this window.
    if (ukladana && trasy)
        ukladana->ID = VratNoveID(*trasy);
    menim_ = true;
    ENazev->setText(platform::cp1250ToQString(navrh));
    menim_ = false;
    FormShow();
    exec();
    // The field's text is taken after a cancel too, so a caller must go by the return value and
    // not by the name.
    if (ukladana)
        ukladana->Nazev = platform::qStringToCp1250(ENazev->text());
    return vysledek_ == 1;
}

void TFTrasa::FormShow()
{
    CUzel->clear();
    // This first entry carries no place. The other methods rely on that: an index above 0 has a
    // TUzel pointer in its data, index 0 means no filter.
    CUzel->addItem(platform::cp1250ToQString(Zprava("FiltrNeniAktivni")));
    if (!rezimUlozeni_ && oblast_)
        for (TUzel* u = oblast_->Uzly->VratPrvni(); u; u = oblast_->Uzly->VratDalsi()) {
            // Kind 81 is never a place a route is looked up by.
            if (u->Druh == 81 || (u->Nazev.empty() && !upravy_))
                continue;
            // Stored as void*, so it must be read back as void* and cast, as the filter code does.
            // The pointer is not owned here.
            CUzel->addItem(ILItinerar().Ikona(u->Druh), platform::cp1250ToQString(u->VratNazev()),
                           QVariant::fromValue(static_cast<void*>(u)));
        }
    CUzel->setCurrentIndex(0);
    NaplnSeznam(nullptr);
    VymazNahled();
    // Cleared before a row is selected below, since that selection sets it again.
    VybranaTrasa = nullptr;
    BOK->setEnabled(!ENazev->text().isEmpty());
    BOdstranit->setEnabled(false);
    CUzel->setEnabled(!rezimUlozeni_);
    LUzel->setEnabled(!rezimUlozeni_);
    // When picking, the first route is selected at once. When saving, no row is, because selecting
    // one would replace the proposed name in the field.
    if (!rezimUlozeni_ && Model->VratPocet() > 0)
        vyberRadek(0);
    // Cleared before the modal run, so that closing the window without Potvrd gives false.
    vysledek_ = 0;
}

// Rebuilds the rows from trasy_ and sorts them. A null place lists all the routes; otherwise those
// that do not pass it within the tolerance are left out.
void TFTrasa::NaplnSeznam(TUzel* misto)
{
    // With details the rows are a table; without them a plain list of names.
    const bool detaily = FNastTras ? FNastTras->Detaily : true;
    LVTrasy->setHeaderHidden(!detaily);
    for (int sloupec = 1; sloupec < Model->columnCount(); ++sloupec)
        LVTrasy->setColumnHidden(sloupec, !detaily);
    // The row texts take a single char as separator, so the system's decimal sign is used when it
    // is one ASCII character, and a dot in any other case.
    const QString tecka = QLocale().decimalPoint();
    const char oddelovac = tecka.size() == 1 && tecka[0].unicode() < 128 ? char(tecka[0].unicode()) : '.';
    std::vector<platform::TRadek> radky;
    if (trasy_)
        for (TTrasa* t = trasy_->VratPrvni(); t; t = trasy_->VratDalsi()) {
            if (misto && !TrasaProtinaMisto(*t, *misto, SETolerance->value()))
                continue;
            platform::TRadek r;
            r.Caption = t->Nazev;
            r.PridejSubItem(TextDelkyTrasy(t->Delka, oddelovac));
            r.PridejSubItem(TextStoupaniTrasy(t->Stoupani, oddelovac));
            // The difficulty column shows an image and no text; -1 leaves it without one.
            r.PridejSubItem("", ObrazekNarocnosti(*t));
            r.PridejSubItem(t->Text);
            r.Data = t;
            radky.push_back(std::move(r));
        }
    // Replacing the rows can disturb the selection, and LVTrasySelectItem must not act on a
    // half-finished change.
    menim_ = true;
    Model->NastavRadky(std::move(radky));
    menim_ = false;
    seradRadky();
}

// Sorts a copy of the rows and puts it back. The selected route is remembered by its pointer,
// because its row number may differ afterwards.
void TFTrasa::seradRadky()
{
    std::vector<platform::TRadek> radky = Model->Radky();
    TTrasa* vybrana = TrasaRadku(Model->Radek(vybranyRadek()));
    auto porovnej = [this](const platform::TRadek& a, const platform::TRadek& b) {
        const TTrasa* ta = TrasaRadku(&a);
        const TTrasa* tb = TrasaRadku(&b);
        int v = 0;
        switch (RaditSloupec) {
        case 1:
            // Lengths and climbs are compared as numbers of the route and not as shown texts,
            // where "10" would come before "9". The result is -1, 0 or 1.
            v = ta->Delka < tb->Delka ? -1 : ta->Delka > tb->Delka;
            break;
        case 2:
            v = ta->Stoupani < tb->Stoupani ? -1 : ta->Stoupani > tb->Stoupani;
            break;
        case 3:
            // Subitems start at the second column, so the fourth column is index 2. Routes without
            // a difficulty image have -1 and come first in ascending order.
            v = a.SubItemImages[2] < b.SubItemImages[2] ? -1 : a.SubItemImages[2] > b.SubItemImages[2];
            break;
        default: {
            const bool poznamka = RaditSloupec == 4;
            // Compared as QString by the rules of the locale, since the byte order of windows-1250
            // would put accented letters after z.
            v = platform::cp1250ToQString(poznamka ? ta->Text : ta->Nazev)
                    .localeAwareCompare(platform::cp1250ToQString(poznamka ? tb->Text : tb->Nazev));
            v = v < 0 ? -1 : v > 0;
        }
        }
        // Equal rows must give false in both directions, as the sort requires; negating the
        // ascending test would break that.
        return RaditVzestupne ? v < 0 : v > 0;
    };
    // Rows equal in this column keep their present order: sorting by name and then by difficulty
    // leaves the names in order within each class.
    std::stable_sort(radky.begin(), radky.end(), porovnej);
    menim_ = true;
    Model->NastavRadky(std::move(radky));
    for (int i = 0; i < Model->VratPocet(); ++i)
        if (vybrana && TrasaRadku(Model->Radek(i)) == vybrana)
            LVTrasy->selectionModel()->select(Model->index(i, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    menim_ = false;
}

// A second click on the same column turns the direction; another column starts ascending.
void TFTrasa::LVTrasyColumnClick(int sloupec)
{
    if (sloupec == RaditSloupec)
        RaditVzestupne = !RaditVzestupne;
    else {
        RaditSloupec = sloupec;
        RaditVzestupne = true;
    }
    seradRadky();
}

int TFTrasa::vybranyRadek() const
{
    const QModelIndexList v = LVTrasy->selectionModel()->selectedRows();
    return v.isEmpty() ? -1 : v.front().row();
}

// Makes the row current as well as selected, so the arrow keys go on from it. Unless menim_ is
// set, a changed selection runs LVTrasySelectItem before this returns.
void TFTrasa::vyberRadek(int radek)
{
    const QModelIndex i = Model->index(radek, 0);
    LVTrasy->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    LVTrasy->scrollTo(i);
}

void TFTrasa::VymazNahled()
{
    // An image needs at least one pixel each way, even while the panel has no size yet.
    const QSize s = IProfil->size().expandedTo(QSize(1, 1));
    Nahled = QImage(s, QImage::Format_RGB32);
    Nahled.fill(Qt::white);
    IProfil->setPixmap(QPixmap::fromImage(Nahled));
}

void TFTrasa::LVTrasySelectItem()
{
    if (menim_)
        return;
    const int radek = vybranyRadek();
    const bool vybrano = radek >= 0;
    // Picking needs a selected row; saving is also content with a name typed in the field.
    BOK->setEnabled(vybrano || (rezimUlozeni_ && !ENazev->text().isEmpty()));
    BDetaily->setEnabled(vybrano || rezimUlozeni_);
    BOdstranit->setEnabled(vybrano);
    if (!vybrano) {
        VymazNahled();
        VybranaTrasa = nullptr;
        return;
    }
    const platform::TRadek* r = Model->Radek(radek);
    // Selecting a stored route while saving takes over its name; Potvrd then asks before it is
    // overwritten.
    if (rezimUlozeni_ && ukladana_)
        ukladana_->Nazev = r->Caption;
    VybranaTrasa = TrasaRadku(r);
    menim_ = true;
    ENazev->setText(platform::cp1250ToQString(r->Caption));
    menim_ = false;
    // The row was found from typed letters. The text change above was muted, so ENazevChange is
    // called directly to select the part the user did not type.
    if (zacatekDoplneni_ > 0)
        ENazevChange();
    kresliNahled();
}

void TFTrasa::kresliNahled()
{
    if (!VybranaTrasa)
        return;
    // The profile leaves 40 pixels of each dimension for its margins, so 41 keeps one pixel for
    // drawing at 96 dpi. At 120 dpi the factor is 1.25 and the margins take 50.
    const QSize s = IProfil->size().expandedTo(QSize(41, 41));
    const double f = logicalDpiX() / 96.0;
    QImage obraz(s, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        QPainter p(&obraz);
        TProfil profil;
        profil.NastavOsy(&p, nullptr, true, true, false, false, false, false, nullptr, f, f, nullptr);
        profil.SpocitejMeritko(*VybranaTrasa, s.width() - 40 * f, s.height() - 40 * f, 0, 0);
        profil.Vykresli(obrazky_, s.width(), s.height(), 0, 90);
    }
    Nahled = obraz;
    IProfil->setPixmap(QPixmap::fromImage(Nahled));
    Progress->setValue(0);
}

// Confirms by the rules of the role: picking needs a selected row, saving a name that is not
// empty. When it returns early the window stays open.
void TFTrasa::Potvrd()
{
    const int radek = vybranyRadek();
    if (radek < 0 || rezimUlozeni_) {
        if (!rezimUlozeni_ || ENazev->text().isEmpty())
            return;
    }
    // A selected row while saving stands for a route to be overwritten. An answer other than 0,
    // the first button, goes back to the window.
    if (rezimUlozeni_ && radek >= 0 &&
        FZprava->Zobraz(Zprava("PrepsatTrasu"), TFZprava::IkonaDotaz, TFZprava::SadaAnoNe) != 0)
        return;
    vysledek_ = 1;
    accept();
}

// Deletes the selected route after a question and writes the area's list at once. Without a
// selected route or a list it does nothing.
void TFTrasa::OdstranTrasu()
{
    const int radek = vybranyRadek();
    TTrasa* t = TrasaRadku(Model->Radek(radek));
    if (!t || !trasy_)
        return;
    if (FZprava->Zobraz(Zprava("OdstranitTrasu"), TFZprava::IkonaDotaz, TFZprava::SadaAnoNe) != 0)
        return;
    // The row, the chosen route and the preview go before the route itself.
    menim_ = true;
    Model->Odeber(radek);
    LVTrasy->clearSelection();
    menim_ = false;
    VybranaTrasa = nullptr;
    VymazNahled();
    BOdstranit->setEnabled(false);
    // While saving, the details belong to the route being stored and not to the deleted row, so
    // they stay available.
    BDetaily->setEnabled(rezimUlozeni_);
    BOK->setEnabled(rezimUlozeni_ && !ENazev->text().isEmpty());
    // From here on t must not be used; the row and VybranaTrasa that pointed to it are already
    // gone.
    trasy_->SmazPodleID(t);
    // A missing area counts as a failed write. The deletion is not taken back when writing fails;
    // the message tells the user so.
    const bool ok = oblast_ && bool(UlozTrasy(*oblast_, SlozkaMap, nullptr, 0));
    Progress->setValue(0);
    if (!ok)
        FZprava->Zobraz(TextNeulozeno(), TFZprava::IkonaChyba, TFZprava::SadaOk);
}

// The row number serves to find the route and is then of no use: refilling sorts by the new name,
// so a route renamed from "Alfa" to "Zeta" may move from the first row to the last. The loop finds
// it again by its pointer.
void TFTrasa::Prejmenuj(int radek, const QString& nazev)
{
    TTrasa* t = TrasaRadku(Model->Radek(radek));
    if (!t)
        return;
    Progress->setValue(0);
    t->Nazev = platform::qStringToCp1250(nazev);
    // The place filter stays in force for the rebuilt list.
    NaplnSeznam(CUzel->currentIndex() > 0 ? static_cast<TUzel*>(CUzel->currentData().value<void*>()) : nullptr);
    for (int i = 0; i < Model->VratPocet(); ++i)
        if (TrasaRadku(Model->Radek(i)) == t)
            vyberRadek(i);
    menim_ = true;
    ENazev->setText(nazev);
    menim_ = false;
    const bool ok = oblast_ && bool(UlozTrasy(*oblast_, SlozkaMap, nullptr, 0));
    Progress->setValue(0);
    if (!ok)
        FZprava->Zobraz(TextNeulozeno(), TFZprava::IkonaChyba, TFZprava::SadaOk);
}

// Completes a typed name from the list when picking. With "Brno" listed, typing "Br" sets
// zacatekDoplneni_ to 2 and selects the row, the row's name fills the field, and the nested call
// selects "no", so the next key replaces it.
void TFTrasa::ENazevChange()
{
    // A new name is free when saving, so nothing is looked up or completed.
    if (rezimUlozeni_) {
        BOK->setEnabled(!ENazev->text().isEmpty() || vybranyRadek() >= 0);
        return;
    }
    if (menim_)
        return;
    // The second pass of a completion: the field already holds the whole name. The mark is reset
    // here, so the next change is treated as typing again.
    if (zacatekDoplneni_ > 0) {
        ENazev->setSelection(zacatekDoplneni_, int(ENazev->text().size()) - zacatekDoplneni_);
        zacatekDoplneni_ = 0;
        return;
    }
    const QString text = ENazev->text();
    const int vybrany = vybranyRadek();
    if (vybrany >= 0 && platform::cp1250ToQString(Model->Radek(vybrany)->Caption) == text)
        return;
    // The typed text and the row names are normalised in the same way before they are compared.
    const std::string predpona = NormalizujNazev(platform::qStringToCp1250(text));
    int nalezeny = -1;
    // An empty prefix would match every row, so it is excluded and clears the selection below. The
    // first match in the shown order wins.
    for (int i = 0; i < Model->VratPocet() && nalezeny < 0 && !predpona.empty(); ++i)
        if (NormalizujNazev(Model->Radek(i)->Caption).rfind(predpona, 0) == 0)
            nalezeny = i;
    BOK->setEnabled(nalezeny >= 0);
    if (nalezeny < 0) {
        menim_ = true;
        LVTrasy->clearSelection();
        menim_ = false;
        VybranaTrasa = nullptr;
        VymazNahled();
        return;
    }
    // Set before the row or the text changes, because both lead back into this method, which must
    // then recognise the completion.
    zacatekDoplneni_ = int(text.size());
    // Selecting a row that is already selected raises no signal, so the completion is driven by
    // the text change instead.
    if (nalezeny == vybrany) {
        ENazev->setText(platform::cp1250ToQString(Model->Radek(nalezeny)->Caption));
        return;
    }
    vyberRadek(nalezeny);
}

// Runs before the field handles the key. With "Brno" and "no" selected it leaves "Br", and the key
// itself then removes the "r". Without this step the key would remove just the completed part, and
// the lookup would add it right back.
void TFTrasa::ENazevBackspace()
{
    if (rezimUlozeni_ || ENazev->text().isEmpty() || !ENazev->hasSelectedText())
        return;
    const int start = ENazev->selectionStart();
    // A selection that does not reach the end of the text is no completed part and is left to the
    // field.
    if (int(ENazev->text().size()) - start != int(ENazev->selectedText().size()))
        return;
    // A mark above 0 makes ENazevChange skip the lookup for the shortened text.
    zacatekDoplneni_ = start;
    ENazev->setText(ENazev->text().left(start));
}

void TFTrasa::CUzelSelect()
{
    NaplnSeznam(CUzel->currentIndex() > 0 ? static_cast<TUzel*>(CUzel->currentData().value<void*>()) : nullptr);
    if (!rezimUlozeni_ && Model->VratPocet() > 0)
        vyberRadek(0);
    else
        LVTrasySelectItem();
}

// Collects the typed letters and chooses the first place that begins with them, ignoring case: "p"
// and "r" within two seconds look for "pr". Without a match the choice stays, and the letters keep
// adding up until the pause.
void TFTrasa::CUzelKeyPress(const QString& znak)
{
    THledani->stop();
    naplnit_ = true;
    napsano_ += znak.toLower();
    for (int i = 0; i < CUzel->count(); ++i)
        if (CUzel->itemText(i).toLower().startsWith(napsano_)) {
            CUzel->setCurrentIndex(i);
            // Setting the index from code does not raise activated, so the filter has to be
            // applied by hand.
            CUzelSelect();
            break;
        }
    THledani->start();
}

// Also called when the place list gets the focus, so letters from an earlier visit do not count.
// The refill is skipped when no key was pressed since the last one.
void TFTrasa::THledaniTimer()
{
    THledani->stop();
    napsano_.clear();
    if (naplnit_) {
        NaplnSeznam(CUzel->currentIndex() > 0 ? static_cast<TUzel*>(CUzel->currentData().value<void*>()) : nullptr);
        naplnit_ = false;
    }
}

void TFTrasa::BNastaveniClick()
{
    if (!FNastTras || !FNastTras->Zobraz())
        return;
    // The visible columns and the difficulty limits come from these settings, so the rows are
    // built anew under the current filter.
    NaplnSeznam(CUzel->currentIndex() > 0 ? static_cast<TUzel*>(CUzel->currentData().value<void*>()) : nullptr);
}

void TFTrasa::BProhlizetClick()
{
    if (rezimUlozeni_) {
        if (!ukladana_)
            return;
        // The details must start from the name now in the field; a confirmed change is read back
        // into the field afterwards.
        ukladana_->Nazev = platform::qStringToCp1250(ENazev->text());
        if (DetailTrasy(this).Zobraz(*ukladana_, 1, nazvy_)) {
            menim_ = true;
            ENazev->setText(platform::cp1250ToQString(ukladana_->Nazev));
            menim_ = false;
            BOK->setEnabled(!ENazev->text().isEmpty());
        }
    } else if (VybranaTrasa) {
        DetailTrasy(this).Zobraz(*VybranaTrasa, 2, nazvy_);
    }
}

// Returning true swallows the event; hotovo carries that decision out of the guarded lambda.
// Events not marked so go on to the dialog and the control.
bool TFTrasa::eventFilter(QObject* o, QEvent* e)
{
    bool hotovo = false;
    Bezpecne([&] {
        if (o == CUzel && e->type() == QEvent::KeyPress) {
            const QString znak = static_cast<QKeyEvent*>(e)->text();
            // Arrows and Enter have no printable text and keep their usual effect in the list of
            // places. Printable keys are swallowed, so the control's own search does not run
            // beside this one.
            if (!znak.isEmpty() && znak[0].isPrint()) {
                CUzelKeyPress(znak);
                hotovo = true;
            }
        }
        // The preview is drawn at the panel's size: the first showing lays the panel out only
        // after the first row was chosen.
        if (o == IProfil && e->type() == QEvent::Resize && Nahled.size() != IProfil->size()) {
            if (VybranaTrasa)
                kresliNahled();
            else
                VymazNahled();
        }
        if (o == CUzel && e->type() == QEvent::FocusIn)
            THledaniTimer();
        // The key is not marked as handled, because the field must still delete its character.
        if (o == ENazev && e->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace)
            ENazevBackspace();
        // Casts the event to a key event, so it may be called only after the type has been
        // checked.
        const auto jeEnter = [e] {
            const int k = static_cast<QKeyEvent*>(e)->key();
            return k == Qt::Key_Return || k == Qt::Key_Enter;
        };
        if (o == LVTrasy && e->type() == QEvent::KeyPress && jeEnter()) {
            // Enter pressed in the list confirms when it is let go. One that ends a rename
            // comes up from the name's editor: it ends the rename and nothing else, so neither
            // its release nor the window's default button confirms.
            enterVSeznamu_ = LVTrasy->hasFocus();
            if (!enterVSeznamu_)
                hotovo = true;
        }
        if (o == LVTrasy && e->type() == QEvent::KeyRelease) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            // The visible button stands for the right to delete: in a list that is not the area's
            // own it is hidden, and the Delete key does nothing either.
            if (k == Qt::Key_Delete && BOdstranit->isVisible() && vybranyRadek() >= 0) {
                OdstranTrasu();
                hotovo = true;
            } else if (jeEnter()) {
                // A release whose press did not happen in the list, such as an Enter that closed a
                // message, must not confirm; the mark is then cleared for the next press.
                if (enterVSeznamu_)
                    Potvrd();
                enterVSeznamu_ = false;
                hotovo = true;
            }
        }
    });
    return hotovo || QDialog::eventFilter(o, e);
}
