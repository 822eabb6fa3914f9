// The map-object dialog TFObjekt: fields, type and kind, name display, the shape list.
#include "app/Objekt.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/NahledTvaru.h"
#include "app/Nastaveni.h"
#include "app/PosuvnikOkna.h"
#include "app/ProfilTvar.h"
#include "app/Unit1.h"
#include "app/Vstupy.h"
#include "app/Zprava.h"
#include "editing/ImportPolohy.h"
#include "editing/TextyUprav.h"
#include "editing/UpravaMista.h"
#include "editing/UpravaObjektu.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Entita.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "platform/Cisla.h"
#include "platform/CislaZobrazeni.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

// Edits one map object in place: the fields write straight into it while the dialog is open, and
// in change mode a copy taken at the start brings the old state back on cancel. Control runs
// Zobraz, Priprav, exec, Dokonci, and the object, area and map are bound only between Priprav and
// Dokonci. The rows of the shape list are the working form of the shape; edits change the rows
// first and prevezmiTvar then rebuilds the object's points from them, while an import goes the
// other way through naplnTvar. The preview map draws into the picture's bitmap with a painter kept
// here, so both are renewed when the size changes. While plneni_ is set, code is filling the
// controls and the change handlers do not write back.
TFObjekt* FObjekt = nullptr;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

QPushButton* tlacitko(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* b = new QPushButton(u8(text), rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    return b;
}

// List cells keep coordinates only as text, and prevezmiTvar reads the shape back from them, so
// the shape has no more digits than this prints.
QString cislo(double v) { return QString::fromStdString(platform::formatGeneral(v)); }
// Text that is not a number counts as 0; no error is raised.
double hodnota(const QString& t) { return platform::parseDouble(t.toStdString()).value_or(0); }

// Walks the rows from the top, so element 0 is the topmost selected row whatever order the user
// picked them in. PresunBod and PresunRadek rely on that.
std::vector<QTreeWidgetItem*> vybrane(const QTreeWidget* t)
{
    std::vector<QTreeWidgetItem*> v;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        if (t->topLevelItem(i)->isSelected())
            v.push_back(t->topLevelItem(i));
    return v;
}

// Takes longitude first, as the model does, but the columns run latitude (1), longitude (2). The
// row belongs to nobody until it is inserted into the list.
QTreeWidgetItem* radekBodu(double delka, double sirka)
{
    auto* r = new QTreeWidgetItem;
    r->setText(1, cislo(sirka));
    r->setText(2, cislo(delka));
    return r;
}

// Returns a reference because vytvorNahled stores the address in the map. The default font is
// static for the same reason: a temporary would leave the map with a dangling pointer.
const TPismo& pismoNahledu()
{
    static const TPismo p;
    return FNast ? FNast->Mapa.Font : p;
}

} // namespace

// Builds the controls and connections once, with no object bound yet. The handlers therefore test
// objekt_ or mapa_, or call methods that do, before they touch either.
TFObjekt::TFObjekt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FObjekt"));
    RegistrujOknoJazyka(this);
    setWindowTitle(u8("Informace o objektu"));
    auto* vodorovne = new QHBoxLayout(this);
    auto* svisle = new QVBoxLayout;
    vodorovne->addLayout(svisle, 1);
    auto* m = new QGridLayout;
    auto* lid = new QLabel(u8("ID"), this);
    lid->setObjectName(QStringLiteral("LID"));
    EID = new QLineEdit(this);
    EID->setObjectName(QStringLiteral("EID"));
    BMinID = tlacitko(this, "BMinID", "&Min");
    BMaxID = tlacitko(this, "BMaxID", "M&ax");
    auto* rid = new QHBoxLayout;
    rid->addWidget(EID, 1);
    rid->addWidget(BMinID);
    rid->addWidget(BMaxID);
    m->addWidget(lid, 0, 0);
    m->addLayout(rid, 0, 1);
    auto* ln = new QLabel(u8("Název"), this);
    ln->setObjectName(QStringLiteral("LNazev"));
    ENazev = new QLineEdit(this);
    ENazev->setObjectName(QStringLiteral("ENazev"));
    m->addWidget(ln, 1, 0);
    m->addWidget(ENazev, 1, 1);
    LTyp = new QLabel(u8("Typ objektu"), this);
    LTyp->setObjectName(QStringLiteral("LTyp"));
    CTyp = new QComboBox(this);
    CTyp->setObjectName(QStringLiteral("CTyp"));
    m->addWidget(LTyp, 2, 0);
    m->addWidget(CTyp, 2, 1);
    LDruh = new QLabel(u8("Druh"), this);
    LDruh->setObjectName(QStringLiteral("LDruh"));
    CDruh = new QComboBox(this);
    CDruh->setObjectName(QStringLiteral("CDruh"));
    m->addWidget(LDruh, 3, 0);
    m->addWidget(CDruh, 3, 1);
    LNazevVMape = new QLabel(u8("Název v mapě"), this);
    LNazevVMape->setObjectName(QStringLiteral("LNazevVMape"));
    RBNazevNezobrazovat = new QRadioButton(u8("nezobrazovat"), this);
    RBNazevNezobrazovat->setObjectName(QStringLiteral("RBNazevNezobrazovat"));
    RBNazevVodorovne = new QRadioButton(u8("zobrazit vodorovně doprostřed"), this);
    RBNazevVodorovne->setObjectName(QStringLiteral("RBNazevVodorovne"));
    RBNazevRotovane = new QRadioButton(u8("zobrazit rotovaný podél"), this);
    RBNazevRotovane->setObjectName(QStringLiteral("RBNazevRotovane"));
    // The ids 1 to 3 are the very values stored in ZobrazeniNazvu, so the click handler below
    // assigns the id without a conversion. Renumbering the buttons would change what is stored.
    auto* skupina = new QButtonGroup(this);
    skupina->addButton(RBNazevNezobrazovat, 1);
    skupina->addButton(RBNazevVodorovne, 2);
    skupina->addButton(RBNazevRotovane, 3);
    auto* volby = new QVBoxLayout;
    volby->addWidget(RBNazevNezobrazovat);
    volby->addWidget(RBNazevVodorovne);
    volby->addWidget(RBNazevRotovane);
    m->addWidget(LNazevVMape, 4, 0, Qt::AlignTop);
    m->addLayout(volby, 4, 1);
    auto* lp = new QLabel(u8("Krátká poznámka"), this);
    lp->setObjectName(QStringLiteral("LPoznamka"));
    MPoznamka = new QPlainTextEdit(this);
    MPoznamka->setObjectName(QStringLiteral("MPoznamka"));
    MPoznamka->setMaximumHeight(60);
    m->addWidget(lp, 5, 0);
    m->addWidget(MPoznamka, 5, 1);
    svisle->addLayout(m);

    auto* lt = new QLabel(u8("Tvar"), this);
    lt->setObjectName(QStringLiteral("GBTvar"));
    svisle->addWidget(lt);
    LVTvar = new QTreeWidget(this);
    LVTvar->setObjectName(QStringLiteral("LVTvar"));
    LVTvar->setRootIsDecorated(false);
    LVTvar->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LVTvar->setHeaderLabels({QString(), u8("Šířka (Y)"), u8("Délka (X)")});
    LVTvar->setColumnWidth(0, 20);
    LVTvar->setColumnWidth(1, 110);
    // Rows are dragged within the list; the drop is handled here, not by the list.
    LVTvar->setDragEnabled(true);
    LVTvar->setAcceptDrops(true);
    LVTvar->setDragDropMode(QAbstractItemView::InternalMove);
    // Drops arrive at the viewport and keys at the list itself, so the filter has to sit on both.
    LVTvar->viewport()->installEventFilter(this);
    LVTvar->installEventFilter(this);
    svisle->addWidget(LVTvar, 1);
    PTvarOvladani = new QWidget(this);
    PTvarOvladani->setObjectName(QStringLiteral("PTvarOvladani"));
    auto* ov = new QHBoxLayout(PTvarOvladani);
    ov->setContentsMargins(0, 0, 0, 0);
    BTvarPred = tlacitko(PTvarOvladani, "BTvarPred", "↑");
    BTvarZa = tlacitko(PTvarOvladani, "BTvarZa", "↓");
    BTvarPridej = tlacitko(PTvarOvladani, "BTvarPridej", "&Přidej");
    BTvarUprav = tlacitko(PTvarOvladani, "BTvarUprav", "&Uprav");
    BTvarOdstran = tlacitko(PTvarOvladani, "BTvarOdstran", "&Odstraň");
    BTvarOtoc = tlacitko(PTvarOvladani, "BTvarOtoc", "⇅");
    BTvarOtoc->setToolTip(u8("Otoč tvar"));
    BTvarImport = tlacitko(PTvarOvladani, "BTvarImport", "&Import");
    for (QPushButton* b : {BTvarPred, BTvarZa, BTvarOtoc})
        b->setMaximumWidth(36);
    for (QPushButton* b : {BTvarPred, BTvarZa, BTvarPridej, BTvarUprav, BTvarOdstran, BTvarImport, BTvarOtoc})
        ov->addWidget(b);
    ov->addStretch(1);
    svisle->addWidget(PTvarOvladani);
    auto* dole = new QHBoxLayout;
    dole->addStretch(1);
    BOK = tlacitko(this, "BOK", "&OK");
    BOK->setDefault(true);
    BStorno = tlacitko(this, "BStorno", "&Storno");
    dole->addWidget(BOK);
    dole->addWidget(BStorno);
    svisle->addLayout(dole);

    auto* PTvar = new QWidget(this);
    PTvar->setObjectName(QStringLiteral("PTvar"));
    auto* nahled = new QGridLayout(PTvar);
    nahled->setContentsMargins(0, 0, 0, 0);
    nahled->setSpacing(0);
    IMapa = new TObrazek(PTvar);
    IMapa->setObjectName(QStringLiteral("IMapa"));
    IMapa->setMinimumSize(260, 260);
    IMapa->setMouseTracking(true);
    IMapa->installEventFilter(this);
    SBHoriz = new QScrollBar(Qt::Horizontal, PTvar);
    SBHoriz->setObjectName(QStringLiteral("SBHoriz"));
    SBVert = new QScrollBar(Qt::Vertical, PTvar);
    SBVert->setObjectName(QStringLiteral("SBVert"));
    for (QScrollBar* b : {SBHoriz, SBVert}) {
        // The enabled state of the bars is later read by the mouse handling: with both disabled,
        // pressing on the picture starts no panning.
        b->setEnabled(false);
        b->setPageStep(50);
        b->setSingleStep(10);
    }
    posuvnikX_ = std::make_unique<TPosuvnikOkna>(SBHoriz);
    posuvnikY_ = std::make_unique<TPosuvnikOkna>(SBVert);
    for (QScrollBar* b : {SBHoriz, SBVert}) {
        // While the slider is held the preview stays as it is and is redrawn once on release.
        // Changes from the arrows, the page area or panning with the mouse redraw at once, as the
        // slider is not down then.
        connect(b, &QScrollBar::valueChanged, this, [this, b] {
            if (!b->isSliderDown() && mapa_) {
                mapa_->NactiPosuvniky();
                kresliNahled();
            }
        });
        connect(b, &QScrollBar::sliderReleased, this, [this] {
            if (mapa_) {
                mapa_->NactiPosuvniky();
                kresliNahled();
            }
        });
    }
    KruhTazeni = new TKolecko(11, IMapa);
    KruhTazeni->setObjectName(QStringLiteral("KruhTazeni"));
    KruhTazeni->Vypln = Qt::transparent;
    KruhTazeni->Obrys = Qt::black;
    nahled->addWidget(IMapa, 0, 0);
    nahled->addWidget(SBVert, 0, 1);
    nahled->addWidget(SBHoriz, 1, 0);
    vodorovne->addWidget(PTvar, 1);
    vodorovne->setStretch(0, 5);
    vodorovne->setStretch(1, 4);
    // Ends a typed search one second after the last key; each key restarts it.
    THledani = new QTimer(this);
    THledani->setObjectName(QStringLiteral("THledani"));
    THledani->setInterval(1000);
    THledani->setSingleShot(true);
    connect(THledani, &QTimer::timeout, this, [this] { THledaniTimer(); });
    CTyp->installEventFilter(this);
    CDruh->installEventFilter(this);
    // Delays the redraw after typing in the name field: start() restarts a running timer, so a
    // quickly typed name is drawn once, a second after its last change.
    TPreview = new QTimer(this);
    TPreview->setObjectName(QStringLiteral("TPreview"));
    TPreview->setInterval(1000);
    TPreview->setSingleShot(true);
    connect(TPreview, &QTimer::timeout, this, [this] { kresliNahled(); });
    resize(860, 560);

    FiltrujCeleCislo(EID);
    const std::string hint = TextZpravy("FObjekt", ZpravaZakazaneZnaky);
    FiltrujText(ENazev, hint);
    FiltrujText(MPoznamka, hint, NejdelsiTextObjektu);

    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BStorno, &QPushButton::clicked, this, [this] { reject(); });
    connect(BMinID, &QPushButton::clicked, this, [this] { BMinIDClick(); });
    connect(BMaxID, &QPushButton::clicked, this, [this] { BMaxIDClick(); });
    // The activated signal comes only from a choice made by the user, not from setCurrentIndex.
    // That is why CDruhKeyPress has to call CTypSelect itself.
    connect(CTyp, &QComboBox::activated, this, [this](int i) { CTypSelect(i); });
    connect(CDruh, &QComboBox::activated, this, [this](int i) { CDruhSelect(i); });
    connect(skupina, &QButtonGroup::idClicked, this, [this](int id) {
        if (!plneni_ && objekt_) {
            objekt_->ZobrazeniNazvu = id;
            kresliNahled();
        }
    });
    // An empty or unreadable number leaves the last good ID in the object. BOKClick therefore
    // checks the text of the field and not the object's ID.
    connect(EID, &QLineEdit::textChanged, this, [this] {
        if (plneni_ || !objekt_ || EID->text().isEmpty())
            return;
        if (const auto id = platform::parseInt(EID->text().toStdString()))
            objekt_->ID = *id;
    });
    // The object keeps its texts in code page 1250, so they are converted here and converted back
    // when Priprav fills the fields.
    connect(ENazev, &QLineEdit::textChanged, this, [this] {
        if (!plneni_ && objekt_) {
            objekt_->Nazev = platform::qStringToCp1250(ENazev->text());
            TPreview->start();
        }
    });
    connect(MPoznamka, &QPlainTextEdit::textChanged, this, [this] {
        if (!plneni_ && objekt_)
            objekt_->Text = platform::qStringToCp1250(MPoznamka->toPlainText());
    });
    connect(BTvarPred, &QPushButton::clicked, this, [this] { BTvarPredClick(); });
    connect(BTvarZa, &QPushButton::clicked, this, [this] { BTvarZaClick(); });
    connect(BTvarOdstran, &QPushButton::clicked, this, [this] { BTvarOdstranClick(); });
    connect(BTvarOtoc, &QPushButton::clicked, this, [this] { BTvarOtocClick(); });
    connect(BTvarImport, &QPushButton::clicked, this, [this] { BTvarImportClick(); });
    connect(BTvarPridej, &QPushButton::clicked, this, [this] { BTvarPridejClick(); });
    connect(BTvarUprav, &QPushButton::clicked, this, [this] { BTvarUpravClick(); });
    connect(LVTvar, &QTreeWidget::itemDoubleClicked, this, [this] { BTvarUpravClick(); });
    connect(LVTvar, &QTreeWidget::itemSelectionChanged, this, [this] { LVTvarSelectItem(); });
    RegistrujSekciOkna(
        this, "FObjekt",
        [this](const platform::TRegistr& reg) { AdresarOtevreni = reg.ReadCesta("FObjekt", "AdresarOtevreni", ""); },
        [this](platform::TRegistr& reg) { reg.WriteCesta("FObjekt", "AdresarOtevreni", AdresarOtevreni); });
    // Kept as a replaceable function so that a file can be supplied without the system dialog. An
    // empty result means cancelled.
    VyberSoubor = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString::fromStdString(AdresarOtevreni),
                                            u8("OziExplorer (*.txt *.plt);;GPS eXchange (*.gpx);;Gps utility (*.gps);;"
                                               "GoogleEarth (*.kml *.kmz);;Všechny soubory (*)"));
    };
}

// The map holds a plain pointer to the painter, so it goes first. The painter must end before the
// base class deletes the child picture whose bitmap it paints on.
TFObjekt::~TFObjekt()
{
    mapa_.reset();
    platno_.reset();
    if (FObjekt == this)
        FObjekt = nullptr;
}

// Only areas and lines have a table of kinds; for other types the list stays empty and nothing is
// selected. The position in the list is the kind itself, so the table order must not be changed by
// sorting. A kind outside the table, such as 3 in a table of three, shows as no selection and
// stays unchanged in the object.
void TFObjekt::naplnDruhy()
{
    const QSignalBlocker b(CDruh);
    CDruh->clear();
    if (!objekt_)
        return;
    const TTabulkaNazvu* t = objekt_->Typ == TypPlocha  ? &nazvy_->NazevPlosneEntity
                             : objekt_->Typ == TypLinie ? &nazvy_->NazevLinioveEntity
                                                        : nullptr;
    if (t)
        for (const std::string& n : *t)
            CDruh->addItem(platform::cp1250ToQString(n));
    CDruh->setCurrentIndex(t && objekt_->Druh >= 0 && objekt_->Druh < t->VratPocet() ? objekt_->Druh : -1);
}

// Shows the object's name display on the buttons; values other than 2 and 3 appear as not
// displayed, without altering the object.
void TFObjekt::zaskrtniUroven()
{
    // The former flag is restored instead of cleared, because Priprav calls this in the middle of
    // its own filling and still needs the handlers muted afterwards.
    const bool byl = plneni_;
    plneni_ = true;
    const int u = objekt_ ? objekt_->ZobrazeniNazvu : 1;
    (u == 2 ? RBNazevVodorovne : u == 3 ? RBNazevRotovane : RBNazevNezobrazovat)->setChecked(true);
    plneni_ = byl;
}

// Object to list, the reverse of prevezmiTvar. Row i stands for point i.
void TFObjekt::naplnTvar()
{
    LVTvar->clear();
    if (!objekt_)
        return;
    for (const TBod* b : objekt_->Body->Body()) {
        auto* r = new QTreeWidgetItem(LVTvar);
        r->setText(1, cislo(b->y));
        r->setText(2, cislo(b->x));
    }
}

// List to object. With prizpusobit the view is fitted to the new shape, otherwise zoom and
// position stay. With vykreslit false the caller can first settle the selection or the view and
// then draw once.
void TFObjekt::prevezmiTvar(bool prizpusobit, bool vykreslit)
{
    if (!objekt_)
        return;
    // All points are replaced, so a TBod pointer obtained earlier must not be used after this
    // call. In return the row and point indexes agree again, which selecting a point by mouse
    // depends on.
    objekt_->Body->SmazVse();
    for (int i = 0; i < LVTvar->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = LVTvar->topLevelItem(i);
        // Pridej takes longitude first, hence column 2 before column 1.
        objekt_->Body->Pridej(hodnota(r->text(2)), hodnota(r->text(1)));
    }
    if (mapa_ && prizpusobit) {
        // The bars follow the view; their signals would read the view back while it is set.
        const QSignalBlocker bx(SBHoriz), by(SBVert);
        // The view comes first; the clicked point and the bars are then worked out from it.
        mapa_->ZobrazObjekt(objekt_);
        mapa_->PrepocitejKliknutyBod();
        mapa_->NastavPosuvniky();
    }
    if (vykreslit)
        kresliNahled();
}

// Ties the existing map to a bitmap of the picture's present size without choosing a new view, so
// resizing keeps the zoom. It needs mapa_ to exist already.
void TFObjekt::vazNahled()
{
    const QSignalBlocker bx(SBHoriz), by(SBVert);
    // The painter lets go of the old picture before it is replaced.
    platno_.reset();
    // Before the first layout a side may be 0, and a bitmap without pixels cannot be painted on,
    // so each side is at least 1.
    IMapa->NastavVelikostBitmapy(std::max(1, IMapa->width()), std::max(1, IMapa->height()));
    platno_ = std::make_unique<QPainter>(&IMapa->Bitmapa);
    // Scale of the window against 96 dots per inch: 144 gives 1.5.
    const double f = MeritkoOkna(this).q / 96.0;
    mapa_->Inicializuj(oblast_, stat_, platno_.get(), obrazky_, 0, 0, std::max(1, IMapa->width()),
                       std::max(1, IMapa->height()), 10, f, posuvnikX_.get(), posuvnikY_.get(), nullptr, nullptr,
                       nullptr, nullptr);
    mapa_->NastavPosuvniky();
}

// Starts the preview afresh: fits the view to the object and switches the clicked point mark off.
// The map is created on demand because Dokonci discards it after each run.
void TFObjekt::vytvorNahled()
{
    if (!objekt_ || !oblast_)
        return;
    if (!mapa_)
        mapa_ = std::make_unique<TMapa>();
    const QSignalBlocker bx(SBHoriz), by(SBVert);
    vazNahled();
    mapa_->Pismo = &pismoNahledu();
    // In view mode the object is not handed over as the selected one, since there is nothing to
    // edit on it.
    mapa_->VybranyObjekt = rezim_ == RezimProhlizeni ? nullptr : objekt_;
    mapa_->ZobrazitKliknutyBod = false;
    mapa_->ZobrazObjekt(objekt_);
    mapa_->NastavPosuvniky();
}

// Does nothing until the map and the painter exist, so handlers may call it at any moment.
void TFObjekt::kresliNahled()
{
    if (!mapa_ || !platno_)
        return;
    mapa_->Vykresli(nullptr, nullptr, true, 2);
    IMapa->update();
}

void TFObjekt::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The show handler sets the preview up at the size the shown window gives it.
    if (mapa_ && !plneni_) {
        vytvorNahled();
        kresliNahled();
    }
}

// Binds the object and fills the dialog without running it. The area and the object must not be
// null, which Zobraz checks, and both must live until Dokonci lets go of them.
void TFObjekt::Priprav(int rezim, TOblast* oblast, TEntita* objekt, const TNazvyKonstant* nazvy, TStat* stat,
                       const TSeznamObrazku* obrazky)
{
    vysledek_ = false;
    // Stays set until the end of the method. Filling the fields emits their change signals, which
    // would otherwise write half-filled values back and start the preview timer.
    plneni_ = true;
    posouvani_ = tazeni_ = dvojKlik_ = false;
    objekt_ = objekt;
    oblast_ = oblast;
    stat_ = stat;
    obrazky_ = obrazky ? obrazky : &ILItinerar();
    rezim_ = rezim;
    nazvy_ = nazvy ? nazvy : &TNazvyKonstant::Vestavene();
    const bool prohlizeni = rezim == RezimProhlizeni;
    EID->setReadOnly(rezim != RezimNovy);
    BMinID->setVisible(rezim == RezimNovy);
    BMaxID->setVisible(rezim == RezimNovy);
    for (QWidget* w : std::initializer_list<QWidget*>{CTyp, CDruh, RBNazevNezobrazovat, RBNazevVodorovne,
                                                      RBNazevRotovane, LVTvar})
        w->setEnabled(!prohlizeni);
    MPoznamka->setReadOnly(prohlizeni);
    ENazev->setReadOnly(prohlizeni);
    PTvarOvladani->setVisible(!prohlizeni);
    BStorno->setVisible(!prohlizeni);
    // Only change mode keeps a copy, owned here. A cancelled new object is left as edited, and
    // what becomes of it is up to the caller.
    kopie_.reset();
    if (rezim == RezimNovy)
        objekt->ID = NoveIDObjektu(*oblast);
    else if (rezim == RezimZmena)
        kopie_.reset(objekt->VytvorKopii());
    {
        const QSignalBlocker b(CTyp);
        CTyp->clear();
        for (const std::string& n : nazvy_->NazevTypuEntity)
            CTyp->addItem(platform::cp1250ToQString(n));
        CTyp->setCurrentIndex(objekt->Typ >= 0 && objekt->Typ < PocetTypuEntity ? objekt->Typ : -1);
    }
    // Needs objekt_ and nazvy_ set above, as it picks the table by the object's type.
    naplnDruhy();
    // The show handler.
    EID->setText(QString::number(objekt->ID));
    ENazev->setText(platform::cp1250ToQString(objekt->Nazev));
    MPoznamka->setPlainText(platform::cp1250ToQString(objekt->Text));
    zaskrtniUroven();
    naplnTvar();
    ZobrazeniPodleVoleb(*objekt);
    (prohlizeni ? static_cast<QWidget*>(BOK) : ENazev)->setFocus();
    // The preview at the size the layout gives it.
    if (layout())
        layout()->activate();
    vytvorNahled();
    kresliNahled();
    plneni_ = false;
}

// True only when OK passed its checks and the confirmation in Dokonci succeeded. Closing the
// window counts as a cancel.
bool TFObjekt::Zobraz(int rezim, TOblast* oblast, TStat* stat, TEntita* objekt, const TNazvyKonstant* nazvy,
                      const TSeznamObrazku* obrazky)
{
    if (!oblast || !objekt)
        return false;
    Priprav(rezim, oblast, objekt, nazvy, stat, obrazky);
    return Dokonci(exec() == QDialog::Accepted && vysledek_);
}

// Ends a run begun by Priprav. A second call finds nothing bound and returns false.
bool TFObjekt::Dokonci(bool ok)
{
    if (!objekt_ || !oblast_)
        return false;
    bool vysledek = ok;
    // Cancelling a change puts the copy's contents back into the same object, so pointers to that
    // object held elsewhere remain valid.
    if (!ok && rezim_ == RezimZmena && kopie_) {
        objekt_->Kopiruj(kopie_.get(), true);
    } else if (ok) {
        // The edited object and its former state go in together; the copy is null unless in change
        // mode, so it must not be released before this point.
        const TVysledekZurnalu z = PotvrdObjekt(*oblast_, *objekt_, rezim_, kopie_.get());
        if (!z) {
            if (FZprava)
                FZprava->Zobraz(z.chyba, TFZprava::IkonaChyba, TFZprava::SadaOk);
            // A refused confirmation ends like a cancel: the message is shown, the old state
            // returns and the caller gets false.
            if (kopie_)
                objekt_->Kopiruj(kopie_.get(), true);
            vysledek = false;
        }
    }
    kopie_.reset();
    // The timers are stopped before the object is let go, so no delayed search or redraw runs on
    // after the dialog.
    TPreview->stop();
    THledani->stop();
    hledany_.clear();
    // The preview refers to the area, which may go once the dialog is closed.
    mapa_.reset();
    platno_.reset();
    objekt_ = nullptr;
    oblast_ = nullptr;
    stat_ = nullptr;
    return vysledek;
}

// In view mode OK merely closes. Otherwise an invalid object is reported and the dialog stays open
// with the edits intact.
void TFObjekt::BOKClick()
{
    if (!objekt_)
        return;
    if (rezim_ != RezimProhlizeni) {
        if (const std::string_view chyba = ChybaObjektu(*oblast_, *objekt_, EID->text().toStdString());
            !chyba.empty()) {
            if (FZprava)
                FZprava->Zobraz(TextZpravy("FObjekt", chyba), TFZprava::IkonaChyba, TFZprava::SadaOk);
            return;
        }
    }
    // Must be set before accept(), since Zobraz requires both the accepted result and this flag.
    vysledek_ = true;
    accept();
}

// Writes only the field; its change handler then stores the number in the object. The same holds
// for BMaxIDClick, which offers the number Priprav gives a new object.
void TFObjekt::BMinIDClick()
{
    if (oblast_)
        EID->setText(QString::number(NejmensiVolneIDObjektu(*oblast_)));
}

void TFObjekt::BMaxIDClick()
{
    if (oblast_)
        EID->setText(QString::number(NoveIDObjektu(*oblast_)));
}

// The kinds on offer depend on the type, so their list is rebuilt, and the name buttons are read
// back from the object after the choice.
void TFObjekt::CTypSelect(int typ)
{
    if (plneni_ || !objekt_ || typ < 0)
        return;
    ZvolTypObjektu(*objekt_, typ);
    naplnDruhy();
    zaskrtniUroven();
    kresliNahled();
}

void TFObjekt::CDruhSelect(int druh)
{
    if (plneni_ || !objekt_ || druh < 0)
        return;
    ZvolDruhObjektu(*objekt_, druh);
    zaskrtniUroven();
    kresliNahled();
}

// Search by typing, shared by both lists: letters typed less than a second apart add up. Typing
// "l" and then "e" looks for the first item starting with "le", regardless of case. Without a
// match the selection stays and the letters are kept until the timer runs out.
void TFObjekt::CDruhKeyPress(QComboBox* seznam, QChar znak)
{
    THledani->stop();
    hledany_ += znak.toLower();
    for (int i = 0; i < seznam->count(); ++i)
        if (seznam->itemText(i).toLower().startsWith(hledany_)) {
            const bool jiny = seznam->currentIndex() != i;
            seznam->setCurrentIndex(i);
            // A new type is applied at once because the list of kinds depends on it. A kind waits
            // for the timer or for the focus to leave, so the object does not change with each
            // letter.
            if (jiny && seznam == CTyp)
                CTypSelect(i);
            break;
        }
    THledani->start();
}

// Closes the typed search and applies the kind now shown. It also runs directly when the focus
// leaves the list of kinds.
void TFObjekt::THledaniTimer()
{
    THledani->stop();
    hledany_.clear();
    if (CDruh->currentIndex() >= 0)
        CDruhSelect(CDruh->currentIndex());
}

// Exchanges the texts and the selected state while the items stay in place, so the selection
// travels with its point. A row number outside the list changes nothing. The object is not
// updated; the callers do that through prevezmiTvar.
void TFObjekt::prohod(int a, int b)
{
    QTreeWidgetItem* ra = LVTvar->topLevelItem(a);
    QTreeWidgetItem* rb = LVTvar->topLevelItem(b);
    if (!ra || !rb)
        return;
    for (int s = 1; s <= 2; ++s) {
        const QString t = ra->text(s);
        ra->setText(s, rb->text(s));
        rb->setText(s, t);
    }
    const bool va = ra->isSelected();
    ra->setSelected(rb->isSelected());
    rb->setSelected(va);
}

// Works on the current row, which may differ from the selected ones. Without a current row i is
// -1, and both that and the first row are left alone.
void TFObjekt::BTvarPredClick()
{
    QTreeWidgetItem* r = LVTvar->currentItem();
    const int i = r ? LVTvar->indexOfTopLevelItem(r) : -1;
    if (i <= 0)
        return;
    prohod(i, i - 1);
    LVTvar->setCurrentItem(LVTvar->topLevelItem(i - 1));
    prevezmiTvar();
}

void TFObjekt::BTvarZaClick()
{
    QTreeWidgetItem* r = LVTvar->currentItem();
    const int i = r ? LVTvar->indexOfTopLevelItem(r) : -1;
    // With three rows, row 2 is the last: 2 + 1 reaches the count and nothing moves.
    if (i < 0 || i + 1 >= LVTvar->topLevelItemCount())
        return;
    prohod(i, i + 1);
    LVTvar->setCurrentItem(LVTvar->topLevelItem(i + 1));
    prevezmiTvar();
}

void TFObjekt::BTvarOdstranClick()
{
    const auto vybrane = LVTvar->selectedItems();
    if (vybrane.isEmpty())
        return;
    // Answer 0 is the yes button; any other keeps the points. When there is no message window the
    // rows go without a question.
    if (FZprava &&
        FZprava->Zobraz(TextZpravy("FObjekt", "OdstranitBod"), TFZprava::IkonaDotaz, TFZprava::SadaAnoNe) != 0)
        return;
    // Deleting an item also takes it out of the list. The loop runs over a separate list of
    // pointers, so the removal does not disturb it.
    for (QTreeWidgetItem* r : vybrane)
        delete r;
    prevezmiTvar();
}

void TFObjekt::BTvarOtocClick()
{
    // The two indexes meet in the middle: five rows swap 0 with 4 and 1 with 3, and row 2 stays.
    for (int a = 0, b = LVTvar->topLevelItemCount() - 1; a < b; ++a, --b)
        prohod(a, b);
    // Reversing covers the same ground, so the view is not fitted again.
    prevezmiTvar(false);
}

void TFObjekt::BTvarPridejClick()
{
    if (!objekt_ || rezim_ == RezimProhlizeni)
        return;
    // Without a row to edit the entry dialog hands back a new one, or null when cancelled. Adding
    // it below passes its ownership to the list.
    QTreeWidgetItem* r = ZadejBodRadku(parentWidget(), TFProfilTvar::DruhTvar, nullptr);
    if (!r)
        return;
    LVTvar->addTopLevelItem(r);
    prevezmiTvar();
}

void TFObjekt::BTvarUpravClick()
{
    if (!objekt_ || rezim_ == RezimProhlizeni)
        return;
    const auto v = vybrane(LVTvar);
    // Editing needs exactly one selected row; with none or several, the button and the double
    // click do nothing.
    if (v.size() != 1)
        return;
    if (!ZadejBodRadku(parentWidget(), TFProfilTvar::DruhTvar, v[0]))
        return;
    // The mark has to move to the new coordinates before prevezmiTvar recalculates its place in
    // the view, or it would stay at the old point.
    if (mapa_)
        mapa_->KliknutyBod = {hodnota(v[0]->text(2)), hodnota(v[0]->text(1))};
    prevezmiTvar();
}

// Moves the mark in the preview to the selected row, and redraws only when the helper returns
// true.
void TFObjekt::LVTvarSelectItem()
{
    if (!mapa_ || plneni_ || rezim_ == RezimProhlizeni)
        return;
    if (ZnackaVybranehoBodu(*mapa_, vybrane(LVTvar)))
        kresliNahled();
}

void TFObjekt::vyberRadek(int i)
{
    LVTvar->clearSelection();
    if (QTreeWidgetItem* r = LVTvar->topLevelItem(i)) {
        r->setSelected(true);
        // NoUpdate makes the row current without touching the selection just made. Both must point
        // to the same row because the arrow buttons use the current one and dragging in the
        // picture the selected one.
        LVTvar->setCurrentItem(r, 0, QItemSelectionModel::NoUpdate);
        LVTvar->scrollToItem(r);
    }
    LVTvar->setFocus();
}

// Inserts a point at a pixel of the preview, within the segment the map finds there.
void TFObjekt::VlozBod(int x, int y)
{
    if (!mapa_ || !objekt_ || rezim_ == RezimProhlizeni)
        return;
    double delka = 0, sirka = 0;
    mapa_->PrevedNaSouradnice(x, y, delka, sirka);
    // The segment is sought while the object still has its old points. Clamping keeps the index
    // valid for insertion, where the row count itself means appending at the end.
    const int i = std::clamp(mapa_->NajdiUsekObjektu(x, y, objekt_), 0, LVTvar->topLevelItemCount());
    LVTvar->insertTopLevelItem(
        i, radekBodu(platform::ZaokrouhliNaDesetiny(delka, 6), platform::ZaokrouhliNaDesetiny(sirka, 6)));
    // Neither fits nor draws: the view should stay under the mouse, and the picture is drawn once
    // after the new row is selected.
    prevezmiTvar(false, false);
    vyberRadek(i);
    kresliNahled();
}

// Moves the topmost selected point to a pixel. NastavKliknutyBod also shifts the mark, so the two
// stay together, and the view is kept so that the point remains where it was dropped.
void TFObjekt::PresunBod(int x, int y)
{
    if (!mapa_ || !objekt_ || rezim_ == RezimProhlizeni)
        return;
    const auto v = vybrane(LVTvar);
    if (v.empty())
        return;
    const TBod b = mapa_->NastavKliknutyBod(x, y);
    v[0]->setText(1, cislo(platform::ZaokrouhliNaDesetiny(b.y, 6)));
    v[0]->setText(2, cislo(platform::ZaokrouhliNaDesetiny(b.x, 6)));
    prevezmiTvar(false);
}

// Moves the topmost selected row to the target's position. With A B C D, moving row 0 to 2 gives B
// C A D, and moving row 3 to 1 gives A D B C. The target must be an existing row, which also keeps
// it a valid index once one row has been taken out.
void TFObjekt::PresunRadek(int cil)
{
    const auto v = vybrane(LVTvar);
    if (!objekt_ || rezim_ == RezimProhlizeni || v.empty() || cil < 0 || cil >= LVTvar->topLevelItemCount())
        return;
    const int z = LVTvar->indexOfTopLevelItem(v[0]);
    if (z == cil)
        return;
    // The taken row belongs to no list until it is inserted again, so there must be no return
    // between the two steps.
    QTreeWidgetItem* r = LVTvar->takeTopLevelItem(z);
    // Moving down the row lands after the target, which has moved up by one.
    LVTvar->insertTopLevelItem(cil, r);
    LVTvar->clearSelection();
    r->setSelected(true);
    LVTvar->setCurrentItem(r, 0, QItemSelectionModel::NoUpdate);
    prevezmiTvar(false, false);
    // Fits the view anew and switches off the mark that the selection change may have set.
    vytvorNahled();
    kresliNahled();
}

// Gathers the input of the shape list, the two combo boxes and the picture. Returning true keeps
// the event from the control.
bool TFObjekt::eventFilter(QObject* o, QEvent* e)
{
    if (o == LVTvar->viewport() && e->type() == QEvent::Drop) {
        auto* d = static_cast<QDropEvent*>(e);
        // Only rows of this list are taken, and a drop on the empty space below them moves
        // nothing.
        if (d->source() == LVTvar)
            if (QTreeWidgetItem* cil = LVTvar->itemAt(d->position().toPoint()))
                PresunRadek(LVTvar->indexOfTopLevelItem(cil));
        // Reporting a move would make the list delete the dragged rows after the drop, although
        // PresunRadek has already placed them.
        d->setDropAction(Qt::IgnoreAction);
        d->accept();
        return true;
    }
    if (o == CTyp || o == CDruh) {
        if (e->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent*>(e)->text();
            // Printable characters, the space included, feed the typed search and are hidden from
            // the box's own. Arrows, Enter and control keys pass on as usual.
            if (t.size() == 1 && t[0].isPrint()) {
                CDruhKeyPress(static_cast<QComboBox*>(o), t[0]);
                return true;
            }
        } else if (o == CDruh && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
            // Only the focus moving between the dialog's controls counts, not the window's
            // activation or a pop-up.
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) {
                if (e->type() == QEvent::FocusIn) {
                    // Letters typed in the list of types must not continue as a search in the list
                    // of kinds.
                    THledani->stop();
                    hledany_.clear();
                } else if (THledani->isActive()) {
                    // A search still waiting is applied right away, so the object has its kind
                    // before the next control is used.
                    THledaniTimer();
                }
            }
        }
        return QDialog::eventFilter(o, e);
    }
    if (o == LVTvar && e->type() == QEvent::KeyRelease && rezim_ != RezimProhlizeni) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Insert)
            BTvarPridejClick();
        else if (k == Qt::Key_Delete)
            BTvarOdstranClick();
        return false;
    }
    if (o != IMapa)
        return QDialog::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::Resize:
        // The picture takes its new size; the map keeps its view.
        if (mapa_ && !plneni_) {
            // Skipped while Priprav is filling, since it builds the preview itself right after
            // activating the layout.
            vazNahled();
            kresliNahled();
        }
        return false;
    case QEvent::MouseButtonDblClick:
        // Qt sends this instead of the second press, so it is only noted here and the point is
        // inserted on the release that follows.
        dvojKlik_ = true;
        return true;
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = m->position().toPoint();
        // stisk_ stays where the press was, to tell a plain click from a drag; posledni_ follows
        // the mouse to give the panning steps.
        stisk_ = posledni_ = p;
        if (m->button() != Qt::LeftButton || !mapa_ || !objekt_)
            return true;
        const bool posuvne = SBHoriz->isEnabled() || SBVert->isEnabled();
        if (rezim_ == RezimProhlizeni) {
            posouvani_ = posuvne;
        } else if (mapa_->ZobrazitKliknutyBod && mapa_->JeNaZnacce(p.x(), p.y()) && !vybrane(LVTvar).empty()) {
            // The mark lies on a selected point, so it is tested before the points. In the other
            // order a press there would only select the point again and dragging could not begin.
            // The object changes on release; until then just the circle moves.
            tazeni_ = true;
            KruhTazeni->move(p - QPoint(5, 5));
            KruhTazeni->show();
        } else if (TBod* b = mapa_->NajdiBod(p.x(), p.y(), objekt_->Body.get(), 5)) {
            const auto& body = objekt_->Body->Body();
            // The point's position among the object's points is its row number, as prevezmiTvar
            // and naplnTvar keep both in the same order.
            vyberRadek(int(std::find(body.begin(), body.end(), b) - body.begin()));
        } else {
            posouvani_ = posuvne;
        }
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        if (tazeni_)
            KruhTazeni->move(p - QPoint(5, 5));
        if (posouvani_ && p != posledni_) {
            IMapa->setCursor(Qt::SizeAllCursor);
            // The bars go against the mouse so that the map follows it: dragging from x 50 to 60
            // takes a bar from 200 to 190. The change of value then redraws the preview through
            // the bar's own handler.
            if (SBHoriz->isEnabled())
                SBHoriz->setValue(SBHoriz->value() - (p.x() - posledni_.x()));
            if (SBVert->isEnabled())
                SBVert->setValue(SBVert->value() - (p.y() - posledni_.y()));
        }
        posledni_ = p;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = m->position().toPoint();
        if (m->button() == Qt::LeftButton) {
            // A drag wins over a double click, and that over a plain click, which only moves the
            // focus to OK and so out of the field being edited.
            if (tazeni_)
                PresunBod(p.x(), p.y());
            else if (dvojKlik_)
                VlozBod(p.x(), p.y());
            else if (p == stisk_)
                BOK->setFocus();
        }
        // Cleared on the release of any button, so no drag or pan outlives it.
        dvojKlik_ = tazeni_ = posouvani_ = false;
        KruhTazeni->hide();
        IMapa->unsetCursor();
        return true;
    }
    case QEvent::Wheel: {
        if (!mapa_)
            return true;
        if (PriblizKoleckem(*mapa_, *static_cast<QWheelEvent*>(e), SBHoriz, SBVert))
            kresliNahled();
        // The wheel is consumed even when the zoom did not change.
        return true;
    }
    default:
        return QDialog::eventFilter(o, e);
    }
}

// Here the object is filled first and the list read from it afterwards. The view is then fitted to
// the imported shape and the mark switched off.
void TFObjekt::BTvarImportClick()
{
    if (!objekt_ || rezim_ == RezimProhlizeni || !VyberSoubor)
        return;
    const QString soubor = VyberSoubor();
    if (soubor.isEmpty())
        return;
    // Remembered before reading, so the next choice opens in this folder even if the file gives no
    // shape.
    AdresarOtevreni = QFileInfo(soubor).absolutePath().toStdString();
    if (!TvarZeSouboru(soubor.toStdString(), *objekt_->Body))
        return;
    naplnTvar();
    vytvorNahled();
    kresliNahled();
}
