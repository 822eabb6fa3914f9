// The path dialog: its controls writing into the path, the place choosers, markings and type-ahead,
// the shape and profile rows with their commands and imports, the previews and OK and Cancel.
#include "app/Cesta.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QResizeEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/NahledTvaru.h"
#include "app/Nastaveni.h"
#include "app/Ovladace.h"
#include "app/PosuvnikOkna.h"
#include "app/ProfilTvar.h"
#include "app/Prubeh.h"
#include "app/Unit1.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "editing/TextyUprav.h"
#include "editing/UpravaCesty.h"
#include "editing/ZadaniBodu.h"
#include "gps/ImportCest.h"
#include "gps/Vysky.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/CislaZobrazeni.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "route/Profil.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

// Edits or shows one path of an area. Otevri fills the controls, the handlers write changes
// straight into the THrana, and Dokonci lets TUpravaCesty keep or take back the result, so the
// calls belong in that order. Plneni mutes handlers while code fills the controls. The rows of
// LVTvar and LVProfil lead: NactiTvar and NactiProfil rebuild the path's points from them, so row
// i is point i. Rezim 2 only shows the path, and only Rezim 0 lets its ID be changed. The previews
// trasa_, mapa_ and profil_ point into the open path and are dropped with it.
TFCesta* FCesta = nullptr;

namespace {

// The dialog's pictures of markings and path kinds are the itinerary image list's, at base + kind.
constexpr int ObrazekZnaceniPesi = PiktogramZnaceniPesi;
constexpr int ObrazekZnaceniLyze = PiktogramZnaceniLyze;
constexpr int ObrazekTypuCesty = PiktogramTypuCesty;
// Kinds are numbered from 1 up to these counts, so in the editing modes list row i stands for kind
// i + 1. LVZnaceniChange and the letter keys in eventFilter rely on that.
constexpr int PocetPesich = 12;
constexpr int PocetSportovnich = 10;

QString Q(const std::string& cp1250) { return platform::cp1250ToQString(cp1250); }
std::string C(const QString& s) { return platform::qStringToCp1250(s); }

QString Cislo(double v) { return QString::fromStdString(platform::formatGeneral(v)); }
// A cell that holds no finite number counts as 0, so a row gives a point whatever its text is.
double Hodnota(const QString& s)
{
    const auto v = platform::parseDouble(s.toStdString());
    return v && std::isfinite(*v) ? *v : 0.0;
}

QTreeWidget* Seznam(QWidget* rodic, const char* jmeno, const char* s1, const char* s2)
{
    auto* t = new QTreeWidget(rodic);
    t->setObjectName(QString::fromLatin1(jmeno));
    // Column 0 stays empty and the values stand in columns 1 and 2. The order differs between the
    // two lists: the shape has y before x, the profile x before y.
    t->setColumnCount(3);
    t->setHeaderLabels({QString(), U(s1), U(s2)});
    t->setRootIsDecorated(false);
    t->setSelectionMode(QAbstractItemView::ExtendedSelection);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A row dragged onto another row of its own list moves there (the dialog does the move).
    t->setDragEnabled(true);
    t->setAcceptDrops(true);
    t->setDragDropMode(QAbstractItemView::InternalMove);
    t->header()->resizeSection(0, 20);
    // Wide enough for a coordinate's 15 significant digits.
    t->header()->resizeSection(1, 110);
    t->header()->resizeSection(2, 110);
    return t;
}

QToolButton* Sipka(QWidget* rodic, const char* jmeno, Qt::ArrowType smer, const char* napoveda = nullptr)
{
    auto* b = new QToolButton(rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    b->setArrowType(smer);
    if (napoveda)
        b->setToolTip(U(napoveda));
    return b;
}

QLabel* Popis(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* l = new QLabel(U(text), rodic);
    l->setObjectName(QString::fromLatin1(jmeno));
    return l;
}

// The hiking and ski marking kinds toggled by a key, outside view mode.
int DruhKlavesy(bool pesi, QChar znak)
{
    const char c = char(znak.toLower().unicode());
    // The result is a kind, not a row: 'n' gives hiking kind 9, which is row 8. 0 means that the
    // letter toggles nothing.
    if (pesi)
        return c == 'm' ? 2 : c == 'z' ? 3 : c == 'n' ? 9 : 0;
    switch (c) {
    case 'm': return 2;
    case 'z': return 3;
    case 'b': return 4;
    case 'a': return 5;
    case 'u': return 6;
    case 't': return 7;
    default: return 0;
    }
}

// The text without what would cut the path's record or its journal line.
QString BezZakazanych(QString s)
{
    // One pass is not enough, as a replacement can form a new triple with what follows: "@@@@"
    // becomes "@@@" and only then "@@".
    while (s.contains(QStringLiteral("@@@")))
        s.replace(QStringLiteral("@@@"), QStringLiteral("@@"));
    QString v;
    // Characters are tested one by one, so a refused one is dropped and the rest keeps its order.
    for (QChar c : s)
        if (JeTextUpravy(C(QString(c))))
            v += c;
    return v;
}

} // namespace

TFCesta::TFCesta(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FCesta"));
    setWindowTitle(U("Informace o cestě"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(660, 515);
    // Wider than the 644 x 477 of old: the two tabs' buttons and the imports need the room with
    // this program's fonts.
    resize(900, 600);
    auto* hlavni = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    hlavni->addLayout(horni, 1);

    // The left column of the attributes.
    auto* vlevo = new QGridLayout;
    // The grid row: a field's caption is added at r and the field at r++, which puts both on one
    // row.
    int r = 0;
    EID = new QLineEdit(this);
    EID->setObjectName(QStringLiteral("EID"));
    BMinID = Tlacitko(this, "BMinID", "Min");
    BMaxID = Tlacitko(this, "BMaxID", "Max");
    auto* id = new QHBoxLayout;
    id->addWidget(EID, 1);
    id->addWidget(BMinID);
    id->addWidget(BMaxID);
    vlevo->addWidget(Popis(this, "LID", "ID"), r, 0);
    vlevo->addLayout(id, r++, 1);
    CUzel1 = new QComboBox(this);
    CUzel1->setObjectName(QStringLiteral("CUzel1"));
    CUzel2 = new QComboBox(this);
    CUzel2->setObjectName(QStringLiteral("CUzel2"));
    BOtocMista = new QToolButton(this);
    BOtocMista->setObjectName(QStringLiteral("BOtocMista"));
    BOtocMista->setText(U("⇅"));
    BOtocMista->setToolTip(U("Vyměň první a druhé místo"));
    vlevo->addWidget(Popis(this, "LUzel1", "První místo"), r, 0);
    vlevo->addWidget(CUzel1, r++, 1);
    vlevo->addWidget(BOtocMista, r, 0, Qt::AlignRight);
    r++;
    vlevo->addWidget(Popis(this, "LUzel2", "Druhé místo"), r, 0);
    vlevo->addWidget(CUzel2, r++, 1);
    EDelka = new QLineEdit(this);
    EDelka->setObjectName(QStringLiteral("EDelka"));
    vlevo->addWidget(Popis(this, "LDelka", "Délka [km]"), r, 0);
    vlevo->addWidget(EDelka, r++, 1);
    CTyp = new QComboBox(this);
    CTyp->setObjectName(QStringLiteral("CTyp"));
    vlevo->addWidget(Popis(this, "LTyp", "Druh"), r, 0);
    vlevo->addWidget(CTyp, r++, 1);
    LVZnaceniPesi = new QListWidget(this);
    LVZnaceniPesi->setObjectName(QStringLiteral("LVZnaceniPesi"));
    LVZnaceniSport = new QListWidget(this);
    LVZnaceniSport->setObjectName(QStringLiteral("LVZnaceniSport"));
    auto* znaceni = new QGridLayout;
    znaceni->addWidget(Popis(this, "LZnaceniPesi", "Pěší značení"), 0, 0);
    znaceni->addWidget(Popis(this, "LZnaceniSport", "Sportovní značení"), 0, 1);
    znaceni->addWidget(LVZnaceniPesi, 1, 0);
    znaceni->addWidget(LVZnaceniSport, 1, 1);
    vlevo->addLayout(znaceni, r++, 0, 1, 2);
    LCasTam = Popis(this, "LCasTam", "Čas tam [h:m]");
    ECasTam = new QLineEdit(this);
    ECasTam->setObjectName(QStringLiteral("ECasTam"));
    LCasZpet = Popis(this, "LCasZpet", "Čas zpět [h:m]");
    ECasZpet = new QLineEdit(this);
    ECasZpet->setObjectName(QStringLiteral("ECasZpet"));
    for (QLineEdit* e : {ECasTam, ECasZpet}) {
        // The mask takes one digit of hours and two of minutes, with '_' in the empty places.
        e->setInputMask(QStringLiteral("9:99;_"));
        e->setMaxLength(4);
    }
    vlevo->addWidget(LCasTam, r, 0);
    vlevo->addWidget(ECasTam, r++, 1);
    vlevo->addWidget(LCasZpet, r, 0);
    vlevo->addWidget(ECasZpet, r++, 1);
    // The times stay in the path and its journal line but are not shown in this build.
    for (QWidget* w : std::initializer_list<QWidget*>{LCasTam, ECasTam, LCasZpet, ECasZpet})
        w->hide();
    ECislaTras = new QLineEdit(this);
    ECislaTras->setObjectName(QStringLiteral("ECislaTras"));
    vlevo->addWidget(Popis(this, "LCislaTras", "Název značení (odděl mezerou)"), r++, 0, 1, 2);
    vlevo->addWidget(ECislaTras, r++, 0, 1, 2);
    ENazev = new QLineEdit(this);
    ENazev->setObjectName(QStringLiteral("ENazev"));
    vlevo->addWidget(Popis(this, "LNazev", "Název cesty"), r, 0);
    vlevo->addWidget(ENazev, r++, 1);
    CSpecialniCesta = new QComboBox(this);
    CSpecialniCesta->setObjectName(QStringLiteral("CSpecialniCesta"));
    vlevo->addWidget(Popis(this, "LSpecialniCesta", "Speciální"), r, 0);
    vlevo->addWidget(CSpecialniCesta, r++, 1);
    MPoznamka = new QPlainTextEdit(this);
    MPoznamka->setObjectName(QStringLiteral("MPoznamka"));
    MPoznamka->setMaximumHeight(60);
    vlevo->addWidget(Popis(this, "LPoznamka", "Krátká poznámka"), r++, 0, 1, 2);
    vlevo->addWidget(MPoznamka, r++, 0, 1, 2);
    auto* tl = new QHBoxLayout;
    BOK = Tlacitko(this, "BOK", "OK", true);
    // Enter in a field that does not use the key itself presses OK.
    BOK->setDefault(true);
    BStorno = Tlacitko(this, "BStorno", "Storno");
    tl->addStretch(1);
    tl->addWidget(BOK);
    tl->addWidget(BStorno);
    vlevo->addLayout(tl, r++, 0, 1, 2);
    vlevo->setColumnStretch(1, 1);
    auto* levyPanel = new QWidget(this);
    levyPanel->setLayout(vlevo);
    // With this limit the room gained by widening the window goes to the pictures and rows on the
    // right.
    levyPanel->setMaximumWidth(380);
    horni->addWidget(levyPanel);

    // The right half: the shape and profile tabs and the imports below them.
    auto* vpravo = new QVBoxLayout;
    PCData = new QTabWidget(this);
    PCData->setObjectName(QStringLiteral("PCData"));
    TSTvar = new QWidget(PCData);
    TSTvar->setObjectName(QStringLiteral("TSTvar"));
    TSProfil = new QWidget(PCData);
    TSProfil->setObjectName(QStringLiteral("TSProfil"));
    PCData->addTab(TSTvar, U("Tvar"));
    PCData->addTab(TSProfil, U("Profil"));

    auto* lt = new QVBoxLayout(TSTvar);
    auto* mapa = new QGridLayout;
    IMapa = new TObrazek(TSTvar);
    IMapa->setObjectName(QStringLiteral("IMapa"));
    IMapa->setMinimumSize(200, 150);
    IMapa->setMouseTracking(true);
    // The mouse over both pictures is handled in eventFilter.
    IMapa->installEventFilter(this);
    SBHoriz = new QScrollBar(Qt::Horizontal, TSTvar);
    SBHoriz->setObjectName(QStringLiteral("SBHoriz"));
    SBVert = new QScrollBar(Qt::Vertical, TSTvar);
    SBVert->setObjectName(QStringLiteral("SBVert"));
    // Whether a bar is enabled also decides in eventFilter if dragging pans the map that way.
    SBHoriz->setEnabled(false);
    SBVert->setEnabled(false);
    SBHoriz->setPageStep(100);
    SBHoriz->setSingleStep(20);
    SBVert->setPageStep(50);
    SBVert->setSingleStep(10);
    posuvnikX_ = std::make_unique<TPosuvnikOkna>(SBHoriz);
    posuvnikY_ = std::make_unique<TPosuvnikOkna>(SBVert);
    for (QScrollBar* b : {SBHoriz, SBVert})
        connect(b, &QScrollBar::valueChanged, this, [this, b] {
            // While the slider is held its values are passed over and the map is drawn once on
            // release, through the next connection. Arrow keys, page clicks and setValue draw at
            // once.
            if (!b->isSliderDown())
                Bezpecne([&] { SBHorizScroll(); });
        });
    for (QScrollBar* b : {SBHoriz, SBVert})
        connect(b, &QScrollBar::sliderReleased, this, [this] { Bezpecne([&] { SBHorizScroll(); }); });
    mapa->addWidget(IMapa, 0, 0);
    mapa->addWidget(SBVert, 0, 1);
    mapa->addWidget(SBHoriz, 1, 0);
    lt->addLayout(mapa, 3);
    LVTvar = Seznam(TSTvar, "LVTvar", "Šířka (Y)", "Délka (X)");
    lt->addWidget(LVTvar, 2);
    PTvarOvladani = new QWidget(TSTvar);
    PTvarOvladani->setObjectName(QStringLiteral("PTvarOvladani"));
    auto* lto = new QHBoxLayout(PTvarOvladani);
    lto->setContentsMargins(0, 0, 0, 0);
    BTvarPred = Sipka(PTvarOvladani, "BTvarPred", Qt::UpArrow);
    BTvarZa = Sipka(PTvarOvladani, "BTvarZa", Qt::DownArrow);
    BTvarPridej = Tlacitko(PTvarOvladani, "BTvarPridej", "Přidej");
    BTvarUprav = Tlacitko(PTvarOvladani, "BTvarUprav", "Uprav");
    BTvarOdstran = Tlacitko(PTvarOvladani, "BTvarOdstran", "Odstraň");
    BTvarImport = Tlacitko(PTvarOvladani, "BTvarImport", "Import");
    BTvarOtoc = Sipka(PTvarOvladani, "BTvarOtoc", Qt::LeftArrow, "Otoč tvar");
    for (QWidget* w : std::initializer_list<QWidget*>{BTvarPred, BTvarZa, BTvarPridej, BTvarUprav, BTvarOdstran,
                                                     BTvarImport, BTvarOtoc})
        lto->addWidget(w);
    lt->addWidget(PTvarOvladani);

    auto* lp = new QVBoxLayout(TSProfil);
    IProfil = new TObrazek(TSProfil);
    IProfil->setObjectName(QStringLiteral("IProfil"));
    IProfil->setMinimumSize(200, 150);
    IProfil->setMouseTracking(true);
    IProfil->installEventFilter(this);
    lp->addWidget(IProfil, 3);
    LVProfil = Seznam(TSProfil, "LVProfil", "Vzdálenost", "Výška");
    lp->addWidget(LVProfil, 2);
    PProfilOvladani = new QWidget(TSProfil);
    PProfilOvladani->setObjectName(QStringLiteral("PProfilOvladani"));
    auto* lpo = new QHBoxLayout(PProfilOvladani);
    lpo->setContentsMargins(0, 0, 0, 0);
    BProfilPred = Sipka(PProfilOvladani, "BProfilPred", Qt::UpArrow);
    BProfilZa = Sipka(PProfilOvladani, "BProfilZa", Qt::DownArrow);
    BProfilPridej = Tlacitko(PProfilOvladani, "BProfilPridej", "Přidej");
    BProfilUprav = Tlacitko(PProfilOvladani, "BProfilUprav", "Uprav");
    BProfilOdstran = Tlacitko(PProfilOvladani, "BProfilOdstran", "Odstraň");
    BImportSrtm = Tlacitko(PProfilOvladani, "BImportSrtm", "Import SRTM");
    for (QWidget* w : std::initializer_list<QWidget*>{BProfilPred, BProfilZa, BProfilPridej, BProfilUprav,
                                                     BProfilOdstran, BImportSrtm})
        lpo->addWidget(w);
    lp->addWidget(PProfilOvladani);
    vpravo->addWidget(PCData, 1);

    PImport = new QWidget(this);
    PImport->setObjectName(QStringLiteral("PImport"));
    auto* li = new QHBoxLayout(PImport);
    li->setContentsMargins(0, 0, 0, 0);
    BImportVseho = Tlacitko(PImport, "BImportVseho", "&Import tvaru a profilu");
    SEKoeficientDelky = new QSpinBox(PImport);
    SEKoeficientDelky->setObjectName(QStringLiteral("SEKoeficientDelky"));
    // Percent added to the length by an import: 5 gives the factor 1.05.
    SEKoeficientDelky->setRange(0, 10);
    BOtocVse = Tlacitko(PImport, "BOtocVse", "&Otoč tvar a profil");
    li->addWidget(BImportVseho);
    li->addWidget(Popis(PImport, "LPlus", "+"));
    li->addWidget(SEKoeficientDelky);
    li->addWidget(Popis(PImport, "LProcent", "%"));
    li->addWidget(Popis(PImport, "LKoeficient", "Koef.\ndélky"));
    li->addStretch(1);
    li->addWidget(BOtocVse);
    vpravo->addWidget(PImport);
    horni->addLayout(vpravo, 1);

    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);
    Progress->setMaximumHeight(10);
    hlavni->addWidget(Progress);
    prubeh_ = std::make_unique<TPrubehOkna>(Progress);

    // Two seconds after the last letter the type-ahead text is forgotten. The timer would repeat,
    // so its handler stops it.
    THledani = new QTimer(this);
    THledani->setInterval(2000);
    THledani->setSingleShot(false);
    // Puts off the redraw after typing in a text field until a second has passed without a key.
    TPreview = new QTimer(this);
    TPreview->setInterval(1000);

    // Only the function is stored here; it is called at an import, so the service's settings are
    // read at that moment.
    SluzbaVysek = NactiSluzbuVysek;

    for (QWidget* w : std::initializer_list<QWidget*>{EID, EDelka, ECislaTras, CTyp, CUzel1, CUzel2, CSpecialniCesta,
                                                     LVZnaceniPesi, LVZnaceniSport, ENazev, MPoznamka, LVTvar,
                                                     LVProfil, SEKoeficientDelky})
        w->installEventFilter(this);
    // In a scroll area the mouse and drop events go to the viewport and not to the widget, so
    // these are watched too.
    MPoznamka->viewport()->installEventFilter(this);
    LVTvar->viewport()->installEventFilter(this);
    LVProfil->viewport()->installEventFilter(this);

    auto spoj = [this](QPushButton* b, void (TFCesta::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] { Bezpecne([&] { (this->*f)(); }); });
    };
    // The arrow buttons take a function object instead of a method pointer, because some of them
    // pass on the list they work with.
    auto spojT = [this](QToolButton* b, std::function<void()> f) {
        connect(b, &QToolButton::clicked, this, [f] { Bezpecne([&] { f(); }); });
    };
    spoj(BOK, &TFCesta::BOKClick);
    spoj(BStorno, &TFCesta::BStornoClick);
    spoj(BMinID, &TFCesta::BMinIDClick);
    spoj(BMaxID, &TFCesta::BMaxIDClick);
    spoj(BTvarPridej, &TFCesta::BTvarPridejClick);
    spoj(BTvarUprav, &TFCesta::BTvarUpravClick);
    spoj(BTvarOdstran, &TFCesta::BTvarOdstranClick);
    spoj(BTvarImport, &TFCesta::BTvarImportClick);
    spoj(BProfilPridej, &TFCesta::BProfilPridejClick);
    spoj(BProfilUprav, &TFCesta::BProfilUpravClick);
    spoj(BProfilOdstran, &TFCesta::BProfilOdstranClick);
    spoj(BImportSrtm, &TFCesta::BImportSrtmClick);
    spoj(BImportVseho, &TFCesta::BImportVsehoClick);
    spoj(BOtocVse, &TFCesta::BOtocVseClick);
    spojT(BOtocMista, [this] { BOtocMistaClick(); });
    spojT(BTvarOtoc, [this] { BTvarOtocClick(); });
    spojT(BTvarPred, [this] { BPredClick(LVTvar); });
    spojT(BTvarZa, [this] { BZaClick(LVTvar); });
    spojT(BProfilPred, [this] { BPredClick(LVProfil); });
    spojT(BProfilZa, [this] { BZaClick(LVProfil); });
    connect(LVTvar, &QTreeWidget::itemSelectionChanged, this, [this] { Bezpecne([&] { LVTvarSelectItem(); }); });
    connect(LVProfil, &QTreeWidget::itemSelectionChanged, this, [this] { Bezpecne([&] { LVProfilSelectItem(); }); });
    connect(LVTvar, &QTreeWidget::itemDoubleClicked, this, [this] { Bezpecne([&] { BTvarUpravClick(); }); });
    connect(LVProfil, &QTreeWidget::itemDoubleClicked, this, [this] { Bezpecne([&] { BProfilUpravClick(); }); });
    connect(EID, &QLineEdit::textChanged, this, [this] { Bezpecne([&] { EIDChange(); }); });
    connect(EDelka, &QLineEdit::textChanged, this, [this] { Bezpecne([&] { EDelkaChange(); }); });
    // activated comes only from a choice by the user. An index set by code therefore does not
    // change the path's end, and CTypKeyPress has to call CUzelSelect itself.
    connect(CUzel1, &QComboBox::activated, this, [this] { Bezpecne([&] { CUzelSelect(1); }); });
    connect(CUzel2, &QComboBox::activated, this, [this] { Bezpecne([&] { CUzelSelect(2); }); });
    // currentIndexChanged also comes for an index set by code, so a kind found by typing gets into
    // the path without a further call. In return, filling the list has to block it.
    connect(CTyp, &QComboBox::currentIndexChanged, this, [this] { Bezpecne([&] { CTypSelect(); }); });
    connect(CSpecialniCesta, &QComboBox::currentIndexChanged, this,
            [this] { Bezpecne([&] { CSpecialniCestaSelect(); }); });
    connect(LVZnaceniPesi, &QListWidget::itemChanged, this, [this] { Bezpecne([&] { LVZnaceniChange(TypZnaceniPesi); }); });
    connect(LVZnaceniSport, &QListWidget::itemChanged, this, [this] { Bezpecne([&] { LVZnaceniChange(TypZnaceniLyze); }); });
    connect(ECasTam, &QLineEdit::textChanged, this, [this] { Bezpecne([&] { ECasChange(true); }); });
    connect(ECasZpet, &QLineEdit::textChanged, this, [this] { Bezpecne([&] { ECasChange(false); }); });
    connect(ECislaTras, &QLineEdit::textChanged, this, [this] { Bezpecne([&] { ECislaTrasChange(); }); });
    connect(ENazev, &QLineEdit::textChanged, this, [this] { Bezpecne([&] { ENazevChange(); }); });
    connect(MPoznamka, &QPlainTextEdit::textChanged, this, [this] { Bezpecne([&] { MPoznamkaChange(); }); });
    connect(THledani, &QTimer::timeout, this, [this] { Bezpecne([&] { THledaniTimer(); }); });
    connect(TPreview, &QTimer::timeout, this, [this] { Bezpecne([&] { TPreviewTimer(); }); });
    connect(PCData, &QTabWidget::currentChanged, this, [this] { Bezpecne([&] { PCDataChange(); }); });

    RegistrujOknoJazyka(this);
    RegistrujSekciOkna(
        this, "FCesta",
        [this](const platform::TRegistr& reg) {
            // A missing value reads as 0 and one out of range is brought into 0 to 10.
            SEKoeficientDelky->setValue(std::clamp(reg.ReadInteger("FCesta", "KoeficientDelky", 0), 0, 10));
            AdresarOtevreni = reg.ReadCesta("FCesta", "AdresarOtevreni", "");
        },
        [this](platform::TRegistr& reg) {
            reg.WriteInteger("FCesta", "KoeficientDelky", SEKoeficientDelky->value());
            reg.WriteCesta("FCesta", "AdresarOtevreni", AdresarOtevreni);
        });
}

TFCesta::~TFCesta()
{
    // The map was given the painter, and the painter works on the bitmap of IMapa. They go in this
    // order while IMapa still exists.
    mapa_.reset();
    platnoMapy_.reset();
    if (FCesta == this)
        FCesta = nullptr;
}

// Shows a message of this dialog with its first '#' replaced by nahrada, when one is given, and
// returns the number of the pressed button. The delete questions go on at 0, which is also the
// answer when there is no message window.
int TFCesta::zprava(const char* id, int ikona, int sada, const std::string& nahrada)
{
    std::string text = TextZpravy("FCesta", id);
    if (const auto p = text.find('#'); p != std::string::npos && !nahrada.empty())
        text.replace(p, 1, nahrada);
    return FZprava ? FZprava->Zobraz(text, ikona, sada) : 0;
}

bool TFCesta::Zobraz(int rezim, TOblast* oblast, TStat* stat, THrana* hrana, const TNazvyKonstant* nazvy)
{
    Otevri(rezim, oblast, stat, hrana, nazvy);
    NadOknyNahore(this);
    exec();
    // The result of exec is not used: only BOKClick sets Vysledek, so Escape and the close button
    // end as a Cancel.
    return Dokonci();
}

void TFCesta::Otevri(int rezim, TOblast* oblast, TStat* stat, THrana* hrana, const TNazvyKonstant* nazvy)
{
    // Stays set until the end of FormShow, so that filling the fields does not write into the
    // path.
    Plneni = true;
    Rezim = rezim;
    Oblast = oblast;
    Stat = stat;
    Hrana = hrana;
    nazvy_ = nazvy;
    Vysledek = false;
    dvojKlik_ = tazeniZnacky_ = false;
    CekaNahled = false;
    HledanyText.clear();
    // The old previews hold pointers to the path of the last showing. The map goes before the
    // painter it draws with.
    trasa_.reset();
    mapa_.reset();
    platnoMapy_.reset();
    profil_.reset();

    const bool pohled = Rezim == 2;
    EID->setReadOnly(Rezim != 0);
    BMinID->setVisible(Rezim == 0);
    BMaxID->setVisible(Rezim == 0);
    for (QWidget* w : std::initializer_list<QWidget*>{CUzel1, CUzel2, CTyp, CSpecialniCesta, LVTvar, LVProfil})
        w->setEnabled(!pohled);
    for (QLineEdit* e : {EDelka, ECislaTras, ENazev, ECasTam, ECasZpet})
        e->setReadOnly(pohled);
    MPoznamka->setReadOnly(pohled);
    // In view mode only OK is left to close the dialog; Escape does the same there through
    // keyPressEvent.
    for (QWidget* w : std::initializer_list<QWidget*>{PTvarOvladani, PProfilOvladani, BStorno, PImport, BOtocMista})
        w->setVisible(!pohled);
    PCData->setCurrentIndex(0);

    // Has to exist before a control can write into the path, since Dokonci uses it to keep or take
    // back those changes.
    uprava_ = std::make_unique<TUpravaCesty>(*Oblast, *Hrana, Rezim);

    // Filling the lists is no choice of the user's: the kind is set from the path by FormShow.
    const QSignalBlocker b1(CTyp), b2(CSpecialniCesta);
    CTyp->clear();
    CSpecialniCesta->clear();
    if (nazvy_) {
        // The position in the list is the kind's number, which CTypSelect stores as it is. Kind 0
        // has no picture.
        for (int i = 0; i < nazvy_->NazevTypuCesty.VratPocet(); ++i)
            CTyp->addItem(i > 0 ? ILItinerar().Ikona(ObrazekTypuCesty + i) : QIcon(), Q(nazvy_->NazevTypuCesty[i]));
        for (int i = 0; i < nazvy_->NazevSpecialniCesty.VratPocet(); ++i)
            CSpecialniCesta->addItem(Q(nazvy_->NazevSpecialniCesty[i]));
    }
    CTyp->setCurrentIndex(CTyp->count() ? 0 : -1);
    CSpecialniCesta->setCurrentIndex(CSpecialniCesta->count() ? 0 : -1);
    naplnZnaceni();
    // The path may not be drawable yet, so the pictures start as plain window colour instead of
    // keeping those of the last path.
    if (Rezim == 0) {
        IMapa->NastavVelikostBitmapy(std::max(1, IMapa->width()), std::max(1, IMapa->height()));
        IMapa->Bitmapa.fill(palette().color(QPalette::Window));
        IProfil->NastavVelikostBitmapy(std::max(1, IProfil->width()), std::max(1, IProfil->height()));
        IProfil->Bitmapa.fill(palette().color(QPalette::Window));
    }
    (pohled ? static_cast<QWidget*>(BOK) : CTyp)->setFocus();
    FormShow();
}

// In the editing modes the list offers kinds 1 to the count with check boxes, ticked where the
// path has them. In view mode it holds only the kinds the path has, without boxes, so a row number
// says nothing about the kind there.
void TFCesta::naplnZnaceni()
{
    const bool pohled = Rezim == 2;
    auto napln = [&](QListWidget* l, int typ, int pocet, int obrazek, const TTabulkaNazvu* nazvy) {
        // itemChanged would make LVZnaceniChange read the ticks of a half-filled list and store
        // them in the path.
        const QSignalBlocker b(l);
        l->clear();
        const TZnaceni* seznam = Hrana->VratSeznamZnaceni(typ);
        auto pridej = [&](int druh) {
            // Without a table of names the kind's number is shown.
            auto* i = new QListWidgetItem(ILItinerar().Ikona(obrazek + druh),
                                          nazvy ? Q((*nazvy)[druh]) : QString::number(druh), l);
            i->setData(Qt::UserRole, druh);
            if (!pohled) {
                i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
                i->setCheckState(seznam && seznam->Obsahuje(druh) ? Qt::Checked : Qt::Unchecked);
            } else {
                i->setFlags(i->flags() & ~Qt::ItemIsUserCheckable);
            }
        };
        if (!pohled) {
            for (int d = 1; d <= pocet; ++d)
                pridej(d);
        } else if (seznam) {
            for (int d : seznam->Druhy())
                pridej(d);
        }
    };
    napln(LVZnaceniPesi, TypZnaceniPesi, PocetPesich, ObrazekZnaceniPesi, nazvy_ ? &nazvy_->NazevZnaceniPesi : nullptr);
    napln(LVZnaceniSport, TypZnaceniLyze, PocetSportovnich, ObrazekZnaceniLyze,
          nazvy_ ? &nazvy_->NazevZnaceniLyze : nullptr);
}

void TFCesta::FormShow()
{
    Plneni = true;
    EID->setText(QString::number(Hrana->ID));
    naplnUzly(CUzel1, Hrana->Uzel1);
    naplnUzly(CUzel2, Hrana->Uzel2);
    zobrazDelku();
    // A kind outside the list selects nothing. CTypSelect passes over -1, so the path keeps its
    // value until the user picks another.
    CTyp->setCurrentIndex(Hrana->Typ >= 0 && Hrana->Typ < CTyp->count() ? Hrana->Typ : -1);
    CSpecialniCesta->setCurrentIndex(Hrana->Specialni >= 0 && Hrana->Specialni < CSpecialniCesta->count() ? Hrana->Specialni : -1);
    ENazev->setText(Q(Hrana->Nazev));
    MPoznamka->setPlainText(Q(Hrana->VratPoznamku()));
    ECislaTras->setText(Q(Hrana->VratCislaTras()));
    zobrazCasy();
    naplnRadky();
    // The order matters: the profile's scale is computed from trasa_, and drawing needs both
    // previews. A path that cannot be drawn yet gets none, which the handlers allow for by testing
    // mapa_ and profil_.
    if (lzeZobrazit()) {
        vytvorTrasu();
        vytvorMapu();
        vytvorProfil();
        Prekresli();
    }
    // From here on a change in a control is taken as the user's and written into the path.
    Plneni = false;
}

// Lists the places that can be an end of a path and selects konec. Entries left from the last
// filling are rewritten in place and only the surplus is removed: with 10 entries and 7 places,
// seven are updated and three deleted.
void TFCesta::naplnUzly(QComboBox* c, TUzel* konec)
{
    const QSignalBlocker b(c);
    c->setCurrentIndex(-1);
    // For viewing, the path's own end is enough and the area's places are not walked. A list
    // already filled for editing takes the full way below.
    if (Rezim == 2 && c->count() < 2) {
        c->clear();
        if (konec)
            c->addItem(ILItinerar().Ikona(konec->Druh), Q(konec->VratNazev()), QVariant::fromValue<void*>(konec));
        c->setCurrentIndex(konec ? 0 : -1);
        return;
    }
    int i = 0;
    if (Oblast->Uzly)
        for (TUzel* u = Oblast->Uzly->VratPrvni(); u; u = Oblast->Uzly->VratDalsi()) {
            if (!LzeVolitKoncemCesty(*u))
                continue;
            const QString nazev = Q(u->VratNazev());
            if (i < c->count()) {
                // The text is set only when it differs, so unchanged entries cost little in a
                // large area.
                if (c->itemText(i) != nazev)
                    c->setItemText(i, nazev);
                c->setItemIcon(i, ILItinerar().Ikona(u->Druh));
                // The entry carries the place's pointer, which CUzelSelect reads back and findData
                // below searches for.
                c->setItemData(i, QVariant::fromValue<void*>(u));
            } else {
                c->addItem(ILItinerar().Ikona(u->Druh), nazev, QVariant::fromValue<void*>(u));
            }
            ++i;
        }
    while (c->count() > i)
        c->removeItem(c->count() - 1);
    // findData gives -1 when the end is not among the places on offer; the field then shows
    // nothing while the path keeps its end.
    c->setCurrentIndex(konec ? c->findData(QVariant::fromValue<void*>(konec)) : -1);
}

void TFCesta::zobrazDelku()
{
    // The earlier value is put back rather than false, so a call in the middle of a filling does
    // not end it. Without the flag EDelkaChange would write the displayed text back into the path
    // and rebuild the profile.
    const bool p = Plneni;
    Plneni = true;
    EDelka->setText(Cislo(Hrana->Delka));
    Plneni = p;
}

void TFCesta::zobrazCasy()
{
    const bool p = Plneni;
    Plneni = true;
    ECasTam->setText(QString::fromStdString(PrevedMinutyNaCas(Hrana->MinutyTam)));
    ECasZpet->setText(QString::fromStdString(PrevedMinutyNaCas(Hrana->MinutyZpet)));
    Plneni = p;
}

void TFCesta::naplnRadky()
{
    auto napln = [](QTreeWidget* t, TBody* body, bool tvar) {
        const QSignalBlocker b(t);
        t->clear();
        if (!body)
            return;
        for (const TBod* p : body->Body()) {
            auto* i = new QTreeWidgetItem(t);
            // The shape shows latitude (y) first, the profile distance (x) first. NactiTvar and
            // NactiProfil read the columns back the same way, so a change here has to be made
            // there too.
            i->setText(1, Cislo(tvar ? p->y : p->x));
            i->setText(2, Cislo(tvar ? p->x : p->y));
        }
    };
    napln(LVTvar, Hrana->Tvar.get(), true);
    napln(LVProfil, Hrana->Profil.get(), false);
}

bool TFCesta::lzeZobrazit() const { return Hrana && LzeZobrazitCestu(*Hrana); }

bool TFCesta::Dokonci()
{
    // A timer firing later would draw from previews that are released below.
    THledani->stop();
    TPreview->stop();
    // Stays set after the dialog is closed; the next FormShow clears it.
    Plneni = true;
    std::string chyba;
    if (uprava_ && !uprava_->Dokonci(Vysledek ? TKonecDialoguCesty::Ok : TKonecDialoguCesty::Storno, &chyba)) {
        // What the journal cannot keep is not kept in the area either.
        if (FZprava)
            FZprava->Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::SadaOk);
        // The second call takes the changes back after the first could not keep them, and the
        // caller then gets false as after a Cancel.
        uprava_->Dokonci(TKonecDialoguCesty::Storno);
        Vysledek = false;
    }
    uprava_.reset();
    trasa_.reset();
    mapa_.reset();
    platnoMapy_.reset();
    profil_.reset();
    return Vysledek;
}

void TFCesta::closeEvent(QCloseEvent* e)
{
    THledani->stop();
    TPreview->stop();
    QDialog::closeEvent(e);
}

void TFCesta::keyPressEvent(QKeyEvent* e)
{
    // Viewing has no Cancel, so Escape counts as OK. In the other modes the base class rejects the
    // dialog, which ends as a Cancel.
    if (e->key() == Qt::Key_Escape && Rezim == 2) {
        Bezpecne([&] { BOKClick(); });
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFCesta::BOKClick()
{
    // Ends a running type-ahead search, with the redraw it may still owe, before the path is
    // checked.
    THledaniTimer();
    if (Rezim != 2) {
        // The result is the name of a message, empty when the path passes. Whether the ID field is
        // filled has to be told separately, since emptying it leaves the old number in the path.
        std::string_view id = KontrolujCestu(*Oblast, *Hrana, !EID->text().isEmpty());
        if (id.empty() && !(JeTextUpravy(Hrana->Nazev) && JeTextUpravy(Hrana->KratkaPoznamka) && JeTextUpravy(Hrana->CislaTras)))
            id = ZpravaZakazaneZnaky;
        if (!id.empty()) {
            zprava(std::string(id).c_str(), TFZprava::IkonaChyba, TFZprava::SadaOk);
            return;
        }
        // A changed end matters to the area's routes only for a path that was already there, which
        // is mode 1.
        if (Rezim == 1 && uprava_->ZmenenaMista()) {
            // The routes are read only when they are needed for this question. Without a file for
            // the area the list stays empty and no question is asked.
            if (!Oblast->Trasy && FNast) {
                Oblast->Trasy = std::make_unique<TUkazateleNaTrasy>();
                if (const auto soubor = SouborTrasOblasti(FNast->Prostredi.SlozkaMap, Oblast->Soubor))
                    NactiTrasy(*Oblast->Trasy, *soubor, *Oblast->Uzly, *Oblast->Hrany,
                               [this](double podil) { Progress->setValue(int(podil * 100)); });
                Progress->setValue(0);
            }
            const auto nazvy = TrasySCestou(*Oblast, Hrana->ID);
            if (!nazvy.empty()) {
                const std::string text = VarovaniOTrasach(TextZpravy("FCesta", "UpravCestuVarovani"), nazvy);
                // Button 1 goes back to the dialog with nothing closed. Without a message window
                // the dialog stays open as well, because the question could not be put.
                if (!FZprava || FZprava->Zobraz(text, TFZprava::IkonaDotaz, TFZprava::SadaAnoNe) == 1)
                    return;
                // The list owns its routes only through SmazVse.
                Oblast->Trasy->SmazVse();
                Oblast->Trasy.reset();
            }
        }
    }
    // Set before accept, because Dokonci reads it once exec returns.
    Vysledek = true;
    accept();
}

void TFCesta::BStornoClick() { reject(); }

void TFCesta::EIDChange()
{
    // An empty or unreadable field leaves the path's last number, so deleting the digits to type
    // new ones does not pass through 0.
    if (Plneni || EID->text().isEmpty())
        return;
    if (const auto v = platform::parseInt(EID->text().toStdString()))
        Hrana->ID = *v;
}

// Setting the text starts EIDChange, which puts the number into the path.
void TFCesta::BMaxIDClick() { EID->setText(QString::number(NejvyssiIDCesty(*Oblast, Hrana))); }

// Searches with the number from the field standing in the path, then puts the path's own number
// back. The number found arrives through EIDChange like a typed one.
void TFCesta::BMinIDClick()
{
    const int32_t stare = Hrana->ID;
    if (const auto v = platform::parseInt(EID->text().toStdString()))
        Hrana->ID = *v;
    const int32_t id = NejnizsiVolneIDCesty(*Oblast);
    Hrana->ID = stare;
    EID->setText(QString::number(id));
}

void TFCesta::CUzelSelect(int konec)
{
    QComboBox* c = konec == 1 ? CUzel1 : CUzel2;
    if (Plneni || c->currentIndex() < 0)
        return;
    // The new end is drawn right below, so the pending redraw is dropped. While typing,
    // CTypKeyPress starts the timer again after this call, so further letters still extend the
    // search.
    THledani->stop();
    CekaNahled = false;
    NastavKonecCesty(*Hrana, konec, static_cast<TUzel*>(c->currentData().value<void*>()));
    ObnovNahled();
}

// Turns the path round: ends, shape, profile and times change direction together, so it describes
// the same ground from the other side. The rows are turned first and read into the path
// afterwards.
void TFCesta::BOtocMistaClick()
{
    {
        const QSignalBlocker b1(CUzel1), b2(CUzel2);
        const int i1 = CUzel1->currentIndex(), i2 = CUzel2->currentIndex();
        // Lists of equal length hold the same places in the same order, so swapping the indexes is
        // enough. Otherwise both are filled again, each with the other's end, while the path still
        // has the old ones.
        if (CUzel1->count() == CUzel2->count()) {
            CUzel1->setCurrentIndex(i2);
            CUzel2->setCurrentIndex(i1);
        } else {
            naplnUzly(CUzel1, Hrana->Uzel2);
            naplnUzly(CUzel2, Hrana->Uzel1);
        }
    }
    // The pointers and the stored numbers name the same ends and have to be swapped together.
    std::swap(Hrana->Uzel1, Hrana->Uzel2);
    std::swap(Hrana->IDUzlu1, Hrana->IDUzlu2);
    OtocProfil();
    OtocTvar();
    std::swap(Hrana->MinutyTam, Hrana->MinutyZpet);
    zobrazCasy();
    NactiProfil();
    // Nothing is drawn here, as ObnovNahled rebuilds the previews from the turned path right
    // after.
    NactiTvar(false);
    ObnovNahled();
}

void TFCesta::EDelkaChange()
{
    // A leading point becomes "0." with the cursor behind it, so typing ".5" gives "0.5". setText
    // starts this method again, and that call stores the value.
    if (EDelka->text() == QStringLiteral(".")) {
        EDelka->setText(QStringLiteral("0."));
        EDelka->setCursorPosition(2);
        return;
    }
    if (Plneni || EDelka->text().isEmpty())
        return;
    // Text that is no finite number yet leaves the last good length in the path.
    const auto v = platform::parseDouble(EDelka->text().toStdString());
    if (!v || !std::isfinite(*v))
        return;
    Hrana->Delka = *v;
    // The profile's scale depends on the length, so it is computed and drawn anew.
    NactiProfil();
}

void TFCesta::CTypSelect()
{
    // Plneni is not tested: while the list is filled, its signals are blocked instead. Hrana is
    // null before a path is opened for the first time.
    if (CTyp->currentIndex() < 0 || !Hrana)
        return;
    Hrana->Typ = CTyp->currentIndex();
    if (lzeZobrazit())
        Prekresli();
}

void TFCesta::CSpecialniCestaSelect()
{
    if (Plneni || CSpecialniCesta->currentIndex() < 0)
        return;
    Hrana->Specialni = CSpecialniCesta->currentIndex();
    if (lzeZobrazit())
        Prekresli();
}

// Builds the marking list anew from the ticks instead of changing one entry, so the path agrees
// with what is shown. The lowest ticked kind also goes to NastavZnaceni: rows 1 and 2 ticked give
// the kinds 2 and 3 and prvni = 2; with nothing ticked it gets 0.
void TFCesta::LVZnaceniChange(int typ)
{
    if (Plneni || Rezim == 2)
        return;
    QListWidget* l = typ == TypZnaceniPesi ? LVZnaceniPesi : LVZnaceniSport;
    TZnaceni seznam;
    int prvni = 0;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked) {
            seznam.Pridej(i + 1);
            if (!prvni)
                prvni = i + 1;
        }
    (typ == TypZnaceniPesi ? Hrana->SeznamPesi : Hrana->SeznamLyze) = std::move(seznam);
    Hrana->NastavZnaceni(typ, prvni);
    if (lzeZobrazit())
        Prekresli();
}

void TFCesta::ECasChange(bool tam)
{
    if (Plneni)
        return;
    // Exactly one of the two fields is read, and its minutes go to the same direction in the path.
    const int m = PrevedCasNaMinuty((tam ? ECasTam : ECasZpet)->text().toStdString());
    (tam ? Hrana->MinutyTam : Hrana->MinutyZpet) = m;
    if (lzeZobrazit())
        Prekresli();
}

void TFCesta::filtrujText(QLineEdit* e)
{
    const QString cisty = BezZakazanych(e->text());
    // Also ends the recursion: setText below starts the change handler again, and that round finds
    // the text already filtered.
    if (cisty == e->text())
        return;
    // The text may have become shorter than the cursor's old position.
    const int kurzor = std::min<int>(e->cursorPosition(), int(cisty.size()));
    e->setText(cisty);
    e->setCursorPosition(kurzor);
    QToolTip::showText(e->mapToGlobal(QPoint(0, e->height())), Q(TextZpravy("FCesta", ZpravaZakazaneZnaky)), e);
}

void TFCesta::ECislaTrasChange() { ulozText(ECislaTras, Hrana->CislaTras); }

void TFCesta::ENazevChange() { ulozText(ENazev, Hrana->Nazev); }

void TFCesta::ulozText(QLineEdit* e, TRetezec& pole)
{
    if (Plneni)
        return;
    filtrujText(e);
    // The field is read again here, since filtrujText may have changed it.
    pole = C(e->text());
    // A further key starts the second anew, so a word typed without a pause is drawn once.
    if (lzeZobrazit())
        TPreview->start();
}

void TFCesta::MPoznamkaChange()
{
    if (Plneni)
        return;
    const QString text = MPoznamka->toPlainText();
    // A note keeps at most 256 characters, counted after the refused ones are gone.
    QString cisty = BezZakazanych(text).left(256);
    if (cisty != text) {
        // setPlainText would start this handler again in the middle of the correction. It also
        // moves the cursor to the start, so the cursor is put at the end afterwards.
        const QSignalBlocker b(MPoznamka);
        MPoznamka->setPlainText(cisty);
        QTextCursor k = MPoznamka->textCursor();
        k.movePosition(QTextCursor::End);
        MPoznamka->setTextCursor(k);
        QToolTip::showText(MPoznamka->mapToGlobal(QPoint(0, MPoznamka->height())),
                           Q(TextZpravy("FCesta", ZpravaZakazaneZnaky)), MPoznamka);
    }
    Hrana->KratkaPoznamka = C(cisty);
}

// Ends the type-ahead search. Besides the timer, OK and a change of focus call it, so letters
// typed in one list do not continue in another. The previews are rebuilt only when a search among
// the places still owes it.
void TFCesta::THledaniTimer()
{
    THledani->stop();
    HledanyText.clear();
    if (CekaNahled)
        ObnovNahled();
    CekaNahled = false;
}

void TFCesta::TPreviewTimer()
{
    TPreview->stop();
    Prekresli();
}

void TFCesta::PCDataChange()
{
    // Prekresli draws only the visible tab, so the picture of the other one may be out of date
    // when it comes forward.
    if (!Plneni)
        Prekresli();
}

// Selects the first entry that starts with the letters typed so far, without regard to case: 'k'
// and then 'o' look for "ko". If nothing matches, the selection stays, and the letters are kept
// until the timer clears them.
void TFCesta::CTypKeyPress(QComboBox* c, QChar znak)
{
    THledani->stop();
    const bool mista = c == CUzel1 || c == CUzel2;
    if (mista)
        CekaNahled = true;
    HledanyText += znak.toLower();
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).toLower().startsWith(HledanyText)) {
            c->setCurrentIndex(i);
            // The places are told of the choice by hand, because setCurrentIndex does not send
            // activated. The other lists hear of it through currentIndexChanged.
            if (c == CUzel1)
                CUzelSelect(1);
            else if (c == CUzel2)
                CUzelSelect(2);
            break;
        }
    THledani->start();
}

void TFCesta::NactiTvar(bool prekreslit)
{
    // During a filling the rows may be incomplete and would overwrite good points.
    if (Plneni)
        return;
    if (!Hrana->Tvar)
        Hrana->Tvar.reset(new TBody);
    Hrana->Tvar->SmazVse();
    for (int i = 0; i < LVTvar->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = LVTvar->topLevelItem(i);
        // The point takes x from column 2 and y from column 1, the reverse of the columns' order.
        Hrana->Tvar->Pridej(Hodnota(r->text(2)), Hodnota(r->text(1)));
    }
    if (prekreslit && lzeZobrazit())
        Prekresli();
}

void TFCesta::NactiProfil()
{
    if (Plneni)
        return;
    if (!Hrana->Profil)
        Hrana->Profil.reset(new TBody);
    Hrana->Profil->SmazVse();
    for (int i = 0; i < LVProfil->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = LVProfil->topLevelItem(i);
        Hrana->Profil->Pridej(Hodnota(r->text(1)), Hodnota(r->text(2)));
    }
    // The points are stored even when the path cannot be drawn; only the preview is left out.
    if (!lzeZobrazit())
        return;
    vytvorTrasu();
    // An existing profile keeps its settings and only gets a new scale for the changed points. It
    // is made here when the path has just become drawable.
    if (profil_)
        profil_->SpocitejMeritko(*trasa_, std::max(1, IProfil->width() - 40), std::max(1, IProfil->height() - 40), 0, 0);
    else
        vytvorProfil();
    Prekresli();
}

namespace {

// Swaps the texts and not the items, so pointers to the items stay good. The selection changes
// sides with the texts and remains on the same point.
void VymenRadky(QTreeWidgetItem* a, QTreeWidgetItem* b)
{
    for (int s = 1; s <= 2; ++s) {
        const QString t = a->text(s);
        a->setText(s, b->text(s));
        b->setText(s, t);
    }
    const bool va = a->isSelected();
    a->setSelected(b->isSelected());
    b->setSelected(va);
}

void OtocRadky(QTreeWidget* t)
{
    const int n = t->topLevelItemCount();
    // Goes up to the middle: of five rows 0 swaps with 4 and 1 with 3, and the middle one stays.
    for (int i = 0; i < n - 1 - i; ++i)
        VymenRadky(t->topLevelItem(i), t->topLevelItem(n - 1 - i));
}

std::vector<double> Vzdalenosti(const QTreeWidget* t)
{
    std::vector<double> v;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        v.push_back(Hodnota(t->topLevelItem(i)->text(1)));
    return v;
}

// Goes through the list from the top, so the result is in row order and v[0] is the topmost
// selected row, whatever order they were clicked in.
std::vector<QTreeWidgetItem*> Vybrane(QTreeWidget* t)
{
    std::vector<QTreeWidgetItem*> v;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        if (t->topLevelItem(i)->isSelected())
            v.push_back(t->topLevelItem(i));
    return v;
}

} // namespace

void TFCesta::OtocTvar() { OtocRadky(LVTvar); }

void TFCesta::OtocProfil()
{
    OtocRadky(LVProfil);
    for (int i = 0; i < LVProfil->topLevelItemCount(); ++i) {
        QTreeWidgetItem* r = LVProfil->topLevelItem(i);
        // Measures the distance from the other end. On a path of 5 km the rows 0/300, 2/350 and
        // 5/400 are first turned to 5/400, 2/350 and 0/300, and then become 0/400, 3/350 and
        // 5/300. Heights stay with their points and the distances rise again. Rounding to three
        // places hides the noise of the subtraction.
        r->setText(1, Cislo(platform::ZaokrouhliNaDesetiny(Hrana->Delka - Hodnota(r->text(1)), 3)));
    }
}

void TFCesta::BTvarPridejClick()
{
    QTreeWidgetItem* r = ZadejBodRadku(parentWidget(), TFProfilTvar::DruhTvar, nullptr);
    if (!r)
        return;
    // A new shape point goes to the end of the line; the arrows or dragging bring it to its place.
    LVTvar->addTopLevelItem(r);
    NactiTvar(true);
}

void TFCesta::BTvarUpravClick()
{
    const auto v = Vybrane(LVTvar);
    // With no row or several rows selected it is not clear which to edit, so nothing happens. The
    // row itself is passed on and takes the new values.
    if (v.size() != 1 || !ZadejBodRadku(parentWidget(), TFProfilTvar::DruhTvar, v[0]))
        return;
    NactiTvar(true);
}

void TFCesta::BTvarOdstranClick()
{
    const auto v = Vybrane(LVTvar);
    if (v.empty() || zprava("OdstranitBod", TFZprava::IkonaDotaz, TFZprava::SadaAnoNe) != 0)
        return;
    // Deleting an item also takes it out of its list. The selection was gathered beforehand, so
    // the loop does not walk a list that is changing.
    for (QTreeWidgetItem* r : v)
        delete r;
    NactiTvar(true);
}

void TFCesta::BProfilPridejClick()
{
    // The entry dialog is made at first use and belongs to this dialog's parent, so it outlasts
    // the path dialog's showing.
    if (!FProfilTvar)
        FProfilTvar = new TFProfilTvar(parentWidget());
    if (!FProfilTvar->Zobraz(TFProfilTvar::DruhProfil, false))
        return;
    // Profile points are ordered by distance, so the position follows from the value entered and
    // not from the selected row.
    const int i = PoziceBoduProfilu(Vzdalenosti(LVProfil), Hodnota(FProfilTvar->E1->text()));
    auto* r = new QTreeWidgetItem;
    r->setText(1, FProfilTvar->E1->text());
    r->setText(2, FProfilTvar->E2->text());
    LVProfil->insertTopLevelItem(i, r);
    LVProfil->setCurrentItem(r);
    NactiProfil();
}

void TFCesta::BProfilUpravClick()
{
    const auto v = Vybrane(LVProfil);
    if (v.size() != 1)
        return;
    if (!FProfilTvar)
        FProfilTvar = new TFProfilTvar(parentWidget());
    // The old values are put in before the dialog is shown, and a Cancel leaves the row as it was.
    FProfilTvar->E1->setText(v[0]->text(1));
    FProfilTvar->E2->setText(v[0]->text(2));
    if (!FProfilTvar->Zobraz(TFProfilTvar::DruhProfil, true))
        return;
    // The old row goes before the place is looked up, so that its former distance does not count.
    // Changing 2 to 4 among 0, 2 and 5 searches in 0 and 5 and puts the row between them.
    delete v[0];
    const int i = PoziceBoduProfilu(Vzdalenosti(LVProfil), Hodnota(FProfilTvar->E1->text()));
    auto* r = new QTreeWidgetItem;
    r->setText(1, FProfilTvar->E1->text());
    r->setText(2, FProfilTvar->E2->text());
    LVProfil->insertTopLevelItem(i, r);
    LVProfil->setCurrentItem(r);
    NactiProfil();
}

void TFCesta::BProfilOdstranClick()
{
    const auto v = Vybrane(LVProfil);
    if (v.empty() || zprava("OdstranitBod", TFZprava::IkonaDotaz, TFZprava::SadaAnoNe) != 0)
        return;
    for (QTreeWidgetItem* r : v)
        delete r;
    NactiProfil();
}

void TFCesta::BPredClick(QTreeWidget* t)
{
    QTreeWidgetItem* r = t->currentItem();
    const int i = r ? t->indexOfTopLevelItem(r) : -1;
    // The top row cannot go higher. The current row must be selected as well, since the keyboard
    // can leave it on an unselected one.
    if (i <= 0 || !r->isSelected())
        return;
    VymenRadky(r, t->topLevelItem(i - 1));
    // The current row follows the moved values, so the button can be pressed repeatedly. NoUpdate
    // leaves the selection alone, as VymenRadky has already moved it.
    t->setCurrentItem(t->topLevelItem(i - 1), 0, QItemSelectionModel::NoUpdate);
    if (t == LVTvar)
        NactiTvar(true);
    else
        NactiProfil();
}

void TFCesta::BZaClick(QTreeWidget* t)
{
    QTreeWidgetItem* r = t->currentItem();
    const int i = r ? t->indexOfTopLevelItem(r) : -1;
    // The mirror of BPredClick: the last row cannot go lower, and an empty list gives i = -1.
    if (i < 0 || i >= t->topLevelItemCount() - 1 || !r->isSelected())
        return;
    VymenRadky(r, t->topLevelItem(i + 1));
    t->setCurrentItem(t->topLevelItem(i + 1), 0, QItemSelectionModel::NoUpdate);
    if (t == LVTvar)
        NactiTvar(true);
    else
        NactiProfil();
}

// Moves the topmost selected row to the place of row cil; further selected rows stay. A copy is
// inserted before the original is deleted, so the index still counts the old row.
void TFCesta::PresunRadek(QTreeWidget* t, int cil)
{
    const auto v = Vybrane(t);
    if (v.empty() || cil < 0 || cil >= t->topLevelItemCount())
        return;
    const int f = t->indexOfTopLevelItem(v[0]);
    // Deleting a row above the target shifts the target up by one. In A B C D, dragging A onto C
    // inserts before D and leaves B C A D; dragging D onto B needs no correction and leaves A D B
    // C.
    if (f < cil)
        ++cil;
    auto* novy = new QTreeWidgetItem;
    novy->setText(1, v[0]->text(1));
    novy->setText(2, v[0]->text(2));
    t->insertTopLevelItem(cil, novy);
    delete v[0];
    t->clearSelection();
    novy->setSelected(true);
    if (t == LVTvar)
        NactiTvar(true);
    else
        NactiProfil();
}

void TFCesta::BTvarOtocClick()
{
    OtocTvar();
    NactiTvar(true);
}

// Turns only the points. Unlike BOtocMistaClick it leaves the ends and the times as they are,
// which suits an import recorded in the opposite direction.
void TFCesta::BOtocVseClick()
{
    OtocProfil();
    NactiProfil();
    OtocTvar();
    NactiTvar(true);
}

void TFCesta::importuj(bool sProfilem)
{
    const QString filtr = sProfilem
        ? U("OziExplorer (*.txt; *.plt)|*.txt;*.plt|GPS eXchange (*.gpx)|*.gpx|GoogleEarth (*.kml;*.kmz)|*.kml;*.kmz|Všechny soubory (*.*)|*.*")
        : U("OziExplorer (*.plt; *.txt)|*.plt;*.txt|GPS eXchange (*.gpx)|*.gpx|Gps utility (*.gps)|*.gps|GoogleEarth (*.kml;*.kmz)|*.kml;*.kmz|Všechny soubory (*.*)|*.*");
    QString soubor;
    // When set, this function supplies the file name in place of the file dialog.
    if (VyberSouboru) {
        soubor = VyberSouboru(filtr);
    } else {
        // The filter's pairs of caption and patterns as the open dialog lists them.
        const QStringList kusy = filtr.split(QLatin1Char('|'));
        QStringList filtry;
        // The filter alternates captions and patterns, so it is read in steps of two. Qt wants the
        // patterns in brackets with blanks between them: "*.kml;*.kmz" becomes "(*.kml *.kmz)".
        for (int i = 0; i + 1 < kusy.size(); i += 2)
            filtry << kusy[i] + QStringLiteral(" (") + QString(kusy[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                          QLatin1Char(')');
        soubor = QFileDialog::getOpenFileName(this, QString(), QString::fromStdString(AdresarOtevreni), filtry.join(QStringLiteral(";;")));
    }
    if (soubor.isEmpty())
        return;
    // Remembered as soon as a file is chosen, even if nothing can be read from it; the settings
    // keep it for the next start.
    AdresarOtevreni = QFileInfo(soubor).absolutePath().toStdString();
    const std::filesystem::path cesta = soubor.toStdString();
    const QString pripona = QFileInfo(soubor).suffix().toLower();
    // This format holds only points and is read straight into the shape. An import with a profile
    // finds no reader for it below and ends without a change.
    if (!sProfilem && pripona == QStringLiteral("gps")) {
        if (!Hrana->Tvar)
            Hrana->Tvar.reset(new TBody);
        Hrana->Tvar->SmazVse();
        NactiBodyZGps(*Hrana->Tvar, cesta, true);
    } else {
        TUkazateleNaHrany hrany;
        TVolbyImportuCest v;
        v.PrvniID = 0;
        // With a profile 5 percent gives the factor 1.05; for the shape alone the factor is 0.
        v.Koeficient = sProfilem ? 1.0 + SEKoeficientDelky->value() / 100.0 : 0.0;
        v.Orezat = sProfilem;
        TSluzbaVysek sluzba;
        // The height service is asked for only when a profile is wanted, and only the GPX reader
        // gets it, if it is set up.
        if (sProfilem && SluzbaVysek)
            sluzba = SluzbaVysek();
        if (pripona == QStringLiteral("plt"))
            NactiCestyZPlt(hrany, cesta, v);
        else if (pripona == QStringLiteral("txt"))
            NactiCestyZTxt(hrany, cesta, v);
        else if (pripona == QStringLiteral("gpx"))
            NactiCestyZGpx(hrany, cesta, v, sProfilem && sluzba.Nastavena() ? &sluzba : nullptr);
        else if (pripona == QStringLiteral("kml"))
            NactiCestyZKml(hrany, cesta, v);
        else if (pripona == QStringLiteral("kmz"))
            NactiCestyZKmz(hrany, cesta, v);
        // A file may hold several paths; the first is taken. An unknown extension has filled
        // nothing and ends here too, with the edited path untouched.
        THrana* prvni = hrany.VratPrvni();
        if (!prvni) {
            hrany.SmazVse();
            return;
        }
        // Copies are taken because the imported paths are deleted right after. A shape-only import
        // leaves the present profile and length alone.
        Hrana->Tvar.reset(prvni->Tvar->VytvorKopii());
        if (sProfilem) {
            Hrana->Profil.reset(prvni->Profil->VytvorKopii());
            Hrana->Delka = prvni->Delka;
        }
        hrany.SmazVse();
    }
    // Runs after the new shape is in the path, as it sets the ends by it. The choosers below then
    // have to follow.
    KoncePodleTvaru(*Oblast, *Hrana);
    Plneni = true;
    for (auto [c, u] : {std::pair{CUzel1, Hrana->Uzel1}, {CUzel2, Hrana->Uzel2}})
        if (u) {
            const int i = c->findData(QVariant::fromValue<void*>(u));
            // A place that is not on offer in the list leaves the chooser's selection unchanged.
            if (i >= 0)
                c->setCurrentIndex(i);
        }
    naplnRadky();
    zobrazDelku();
    Plneni = false;
    ObnovNahled();
}

void TFCesta::BTvarImportClick() { importuj(false); }

void TFCesta::BImportVsehoClick() { importuj(true); }

void TFCesta::BImportSrtmClick()
{
    // The heights are looked up for the way between two places, so both have to be set.
    if (!Hrana->Uzel1 || !Hrana->Uzel2)
        return;
    const TSluzbaVysek sluzba = SluzbaVysek ? SluzbaVysek() : TSluzbaVysek{};
    const TVysledekVyskyProfilu r = VyskyProfiluZeSluzby(*Hrana, 1.0 + SEKoeficientDelky->value() / 100.0, sluzba);
    if (!r.Ok) {
        zprava("VyskySelhaly", TFZprava::IkonaChyba, TFZprava::SadaOk);
        return;
    }
    // The service's result is already in the path, so here the rows and the length are read from
    // it and not the other way round.
    Plneni = true;
    naplnRadky();
    zobrazDelku();
    Plneni = false;
    ObnovNahled();
    // The profile is kept even when some points got no height; their number takes the place of '#'
    // in the message.
    if (r.BezVysky > 0)
        zprava("VyskyChybi", TFZprava::IkonaVarovani, TFZprava::SadaOk, std::to_string(r.BezVysky));
}

// ---- previews

void TFCesta::vytvorTrasu()
{
    // The profile works on a route, so the path is wrapped in one that leads from end 1 to end 2.
    // It holds pointers to the path and its ends and has to be made again when an end changes.
    trasa_ = std::make_unique<TTrasa>();
    trasa_->PridejStart(Hrana->Uzel1);
    trasa_->PridejCestu(Hrana, Hrana->Uzel2);
}

namespace {

const TPismo& PismoNahledu()
{
    // Static because the map keeps the address of the returned font; it serves when there are no
    // settings.
    static const TPismo p;
    return FNast ? FNast->Mapa.Font : p;
}

} // namespace

// Ties the map to a bitmap of the picture's present size. It is used for a new map and after a
// resize, when the old bitmap no longer fits. The painter is kept as long as the map, because the
// map draws through it again and again.
void TFCesta::vazMapu()
{
    // The painter lets go of the old picture before it is replaced.
    platnoMapy_.reset();
    IMapa->NastavVelikostBitmapy(std::max(1, IMapa->width()), std::max(1, IMapa->height()));
    platnoMapy_ = std::make_unique<QPainter>(&IMapa->Bitmapa);
    // The window's scale against 96: 144 gives 1.5.
    const double f = MeritkoOkna(this).q / 96.0;
    mapa_->Inicializuj(Oblast, Stat, platnoMapy_.get(), &ILItinerar(), 0, 0, std::max(1, IMapa->width()),
                       std::max(1, IMapa->height()), 10, f, posuvnikX_.get(), posuvnikY_.get(), nullptr, nullptr,
                       nullptr, prubeh_.get());
    mapa_->NastavPosuvniky();
}

// Serves both bars: the map reads its new view from them and is then drawn. The progress bar is
// emptied before and after, since drawing may move it.
void TFCesta::SBHorizScroll()
{
    if (!mapa_)
        return;
    mapa_->NactiPosuvniky();
    Progress->setValue(0);
    kresliMapu();
    Progress->setValue(0);
}

void TFCesta::vytvorMapu()
{
    mapa_ = std::make_unique<TMapa>();
    vazMapu();
    mapa_->Pismo = &PismoNahledu();
    // While editing, the path is marked as the chosen one; in view mode kresliMapu passes it as
    // part of a route instead.
    if (Rezim != 2)
        mapa_->VybranaCesta = Hrana;
    mapa_->ZobrazCestu(Hrana);
    // Set a second time, because ZobrazCestu has changed the view since vazMapu set the bars.
    mapa_->NastavPosuvniky();
}

void TFCesta::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Qt also sends a resize before a path is opened, when there is no map to fit.
    if (Plneni || !mapa_)
        return;
    // Both pictures take their panels' new sizes; the map keeps its view.
    Bezpecne([&] {
        vazMapu();
        if (trasa_)
            vytvorProfil();
        Prekresli();
    });
}

void TFCesta::vytvorProfil()
{
    profil_ = std::make_unique<TProfil>();
    if (Rezim != 2)
        profil_->UpravovanaCesta = Hrana;
    profil_->NastavZobrazeni(true, true, true, false, true, true, false, false, nullptr, false, false, false, true);
    if (FNast) {
        const TNastaveniProfilu& p = FNast->Profil;
        // Without a gradient the second colour equals the first, which gives a plain area.
        profil_->NastavBarvy(p.Nebe, p.BarvaNebe1, p.BarevnyPrechodNebe ? p.BarvaNebe2 : p.BarvaNebe1, p.Zeme,
                             p.BarvaZeme1, p.BarevnyPrechodZeme ? p.BarvaZeme2 : p.BarvaZeme1, p.BarvaPodkladu,
                             p.BarvaMrizek, p.BarvaOs, p.BarvaKrivky, p.BarvaPodkladuNazvu);
    }
    const double f = MeritkoOkna(this).q / 96.0;
    // No painter exists between drawings, so the axes are set with null here; kresliProfil lends
    // one for the time of drawing.
    profil_->NastavOsy(nullptr, nullptr, true, true, false, false, true, true, nullptr, f, f, nullptr);
    // Leaves 40 pixels in each direction, enlarged with the window's scale, and needs trasa_ to be
    // made already.
    profil_->SpocitejMeritko(*trasa_, std::max(1.0, IProfil->width() - 40 * f), std::max(1.0, IProfil->height() - 40 * f), 0, 0);
}

void TFCesta::kresliMapu()
{
    if (!mapa_)
        return;
    mapa_->Vykresli(Rezim == 2 ? trasa_.get() : nullptr, Rezim == 2 ? Hrana : nullptr, true, 2);
    IMapa->update();
}

void TFCesta::kresliProfil()
{
    if (!profil_)
        return;
    const double f = MeritkoOkna(this).q / 96.0;
    IProfil->NastavVelikostBitmapy(std::max(1, IProfil->width()), std::max(1, IProfil->height()));
    {
        QPainter platno(&IProfil->Bitmapa);
        profil_->NastavOsy(&platno, nullptr, true, true, false, false, true, true, nullptr, f, f, nullptr);
        profil_->Vykresli(&ILItinerar(), IProfil->width(), IProfil->height(), 0, 100);
        // The profile outlives this block's painter, so the pointer is taken back before the
        // painter is destroyed.
        profil_->NastavOsy(nullptr, nullptr, true, true, false, false, true, true, nullptr, f, f, nullptr);
    }
    IProfil->update();
}

void TFCesta::Prekresli()
{
    if (PCData->currentWidget() == TSProfil)
        kresliProfil();
    else
        kresliMapu();
}

// Makes the previews from scratch after a change of ends, shape or length, which also brings the
// map back to the whole path. Prekresli alone keeps the present view. Either way no redraw is owed
// afterwards.
void TFCesta::ObnovNahled()
{
    if (lzeZobrazit()) {
        vytvorTrasu();
        vytvorMapu();
        vytvorProfil();
        Prekresli();
    }
    CekaNahled = false;
}

// Adds a shape point where the map was double-clicked, inside the segment nearest to the click, so
// that the line keeps its run. A result outside the list is brought to its start or end.
void TFCesta::VlozBodTvaru(int x, int y)
{
    if (!mapa_ || Rezim == 2)
        return;
    double delka = 0, sirka = 0;
    mapa_->PrevedNaSouradnice(x, y, delka, sirka);
    const int i = std::clamp(mapa_->NajdiUsekCesty(x, y, Hrana), 0, LVTvar->topLevelItemCount());
    auto* r = new QTreeWidgetItem;
    // Latitude goes to column 1, rounded to six decimals.
    r->setText(1, Cislo(platform::ZaokrouhliNaDesetiny(sirka, 6)));
    r->setText(2, Cislo(platform::ZaokrouhliNaDesetiny(delka, 6)));
    LVTvar->insertTopLevelItem(i, r);
    NactiTvar(true);
    // The row is selected only after NactiTvar has put it into the path, because selecting it
    // marks the point on the map.
    LVTvar->clearSelection();
    r->setSelected(true);
    LVTvar->setCurrentItem(r);
    LVTvar->scrollToItem(r);
    LVTvar->setFocus();
}

void TFCesta::VlozBodProfilu(int x, int y)
{
    if (!profil_ || Rezim == 2)
        return;
    double d = 0, h = 0;
    profil_->PrevedPixelNaBod(x, y, d, h);
    // A profile point has to lie strictly between the ends: on a path of 5 km a click at 5 or
    // beyond adds nothing.
    if (!(d > 0 && d < Hrana->Delka))
        return;
    auto* r = new QTreeWidgetItem;
    // Distances are kept to three decimals and heights to whole numbers.
    r->setText(1, Cislo(platform::ZaokrouhliNaDesetiny(d, 3)));
    r->setText(2, Cislo(platform::ZaokrouhliNaDesetiny(h, 0)));
    LVProfil->insertTopLevelItem(PoziceBoduProfilu(Vzdalenosti(LVProfil), d), r);
    NactiProfil();
    LVProfil->clearSelection();
    r->setSelected(true);
    LVProfil->setCurrentItem(r);
    LVProfil->scrollToItem(r);
    LVProfil->setFocus();
}

void TFCesta::PresunBodTvaru(int x, int y)
{
    if (!mapa_ || Rezim == 2)
        return;
    const auto v = Vybrane(LVTvar);
    // The mark belongs to a selected row; without one there is nothing to move.
    if (v.empty())
        return;
    // Sets the map's mark to the pixel and gives its coordinates, which the topmost selected row
    // takes over.
    const TBod b = mapa_->NastavKliknutyBod(x, y);
    v[0]->setText(1, Cislo(platform::ZaokrouhliNaDesetiny(b.y, 6)));
    v[0]->setText(2, Cislo(platform::ZaokrouhliNaDesetiny(b.x, 6)));
    NactiTvar(true);
}

void TFCesta::LVTvarSelectItem()
{
    if (!mapa_ || Plneni || Rezim == 2)
        return;
    if (ZnackaVybranehoBodu(*mapa_, Vybrane(LVTvar)))
        Prekresli();
}

void TFCesta::LVProfilSelectItem()
{
    if (!profil_ || Plneni || Rezim == 2)
        return;
    const auto v = Vybrane(LVProfil);
    // The mark shows the point of the one selected row. With several selected it is switched off
    // and the profile drawn; with none it is only switched off and goes with the next drawing.
    if (v.size() == 1) {
        profil_->ZobrazitZnacku = true;
        profil_->AktualniBod = {Hodnota(v[0]->text(1)), Hodnota(v[0]->text(2))};
        profil_->PrevedBodNaPixel(profil_->AktualniBod.x, profil_->AktualniBod.y, profil_->ZnackaX, profil_->ZnackaY);
        Prekresli();
    } else if (profil_->ZobrazitZnacku) {
        profil_->ZobrazitZnacku = false;
        if (v.size() >= 2)
            Prekresli();
    }
}

void TFCesta::PresunBodProfilu(int x, int y)
{
    if (!profil_ || Rezim == 2)
        return;
    const auto v = Vybrane(LVProfil);
    if (v.empty())
        return;
    const int i = LVProfil->indexOfTopLevelItem(v[0]);
    const TBod b = profil_->NastavBodZPixelu(x, y);
    // A dragged point may not pass its neighbours, or the distances would no longer rise. The
    // first row is bounded by 0 and the last by the path's length: among 0, 2 and 5 the middle one
    // may go to 4 but not to 5.5.
    const double dolni = i > 0 ? Hodnota(LVProfil->topLevelItem(i - 1)->text(1)) : 0.0;
    const double horni = i + 1 < LVProfil->topLevelItemCount() ? Hodnota(LVProfil->topLevelItem(i + 1)->text(1)) : Hrana->Delka;
    if (dolni < b.x && b.x < horni) {
        v[0]->setText(1, Cislo(platform::ZaokrouhliNaDesetiny(b.x, 3)));
        v[0]->setText(2, Cislo(platform::ZaokrouhliNaDesetiny(b.y, 0)));
        NactiProfil();
    } else {
        // The row keeps its values and the picture is drawn once more.
        Prekresli();
    }
}

bool TFCesta::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Drop && (o == LVTvar->viewport() || o == LVProfil->viewport())) {
        auto* d = static_cast<QDropEvent*>(e);
        QTreeWidget* t = o == LVTvar->viewport() ? LVTvar : LVProfil;
        // Only a drag within the same list counts, as the two lists hold different values, and
        // only a drop on a row; one on the empty space below moves nothing.
        if (d->source() == t)
            if (QTreeWidgetItem* cil = t->itemAt(d->position().toPoint()))
                Bezpecne([&] { PresunRadek(t, t->indexOfTopLevelItem(cil)); });
        // With a move reported back, the list would delete the dragged row by itself after
        // PresunRadek has already done so. Returning true keeps the list from its own insertion.
        d->setDropAction(Qt::IgnoreAction);
        d->accept();
        return true;
    }
    if (e->type() == QEvent::FocusIn && (o == EDelka || o == CTyp || o == CUzel1 || o == CUzel2 || o == ECislaTras ||
                                         o == CSpecialniCesta || o == LVZnaceniPesi || o == LVZnaceniSport || o == ENazev)) {
        // Entering another field ends the type-ahead search; the event itself goes on to the
        // field.
        Bezpecne([&] { THledaniTimer(); });
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        const QChar z = t.size() == 1 ? t[0] : QChar();
        // Backspace, Delete and other control keys are not counted as printable and pass the
        // checks below.
        const bool tisknutelny = !z.isNull() && z.unicode() >= 0x20 && z.unicode() != 0x7f;
        // The note is a single line, so Enter is swallowed.
        if (o == MPoznamka && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter))
            return true;
        if (o == EID && tisknutelny && !z.isDigit())
            return true;
        if (o == EDelka && tisknutelny) {
            std::string zbytek = EDelka->text().toStdString();
            // A selection will be replaced by the key, so the key is judged by the text that
            // remains. With "1.5" fully selected, a new point is checked against an empty text.
            if (EDelka->hasSelectedText())
                zbytek.erase(std::size_t(EDelka->selectionStart()), std::size_t(EDelka->selectedText().size()));
            // The answer 0 refuses the key, another character is inserted in its place, and the
            // same one goes on to the field. A key outside ASCII is asked about as 'x'.
            const char c = ZnakDesetinnehoPole(zbytek, z.unicode() < 0x80 ? char(z.unicode()) : 'x');
            if (!c)
                return true;
            if (c != char(z.unicode())) {
                EDelka->insert(QString(QChar(c)));
                return true;
            }
        }
        // Only digits, letters without accents, hyphen and blank can be typed here; pasted text is
        // checked in ulozText.
        if (o == ECislaTras && tisknutelny &&
            !((z >= QLatin1Char('0') && z <= QLatin1Char('9')) || (z >= QLatin1Char('A') && z <= QLatin1Char('Z')) ||
              (z >= QLatin1Char('a') && z <= QLatin1Char('z')) || z == QLatin1Char('-') || z == QLatin1Char(' ')))
            return true;
        if (o == SEKoeficientDelky && tisknutelny && !z.isDigit())
            return true;
        if ((o == CTyp || o == CUzel1 || o == CUzel2 || o == CSpecialniCesta) && tisknutelny) {
            // Takes the place of the list's own keyboard search, which would choose entries
            // without telling the path of a new end.
            Bezpecne([&] { CTypKeyPress(static_cast<QComboBox*>(o), z); });
            return true;
        }
        if ((o == LVZnaceniPesi || o == LVZnaceniSport) && tisknutelny && Rezim != 2) {
            auto* l = static_cast<QListWidget*>(o);
            const int druh = DruhKlavesy(o == LVZnaceniPesi, z);
            // Kind 3 is row 2. Changing the tick sends itemChanged, and LVZnaceniChange then
            // stores it.
            if (druh > 0 && druh <= l->count()) {
                QListWidgetItem* i = l->item(druh - 1);
                i->setCheckState(i->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            }
            return true;
        }
    }
    if (e->type() == QEvent::KeyRelease && (o == LVTvar || o == LVProfil)) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Insert)
            Bezpecne([&] { o == LVTvar ? BTvarPridejClick() : BProfilPridejClick(); });
        else if (k->key() == Qt::Key_Delete)
            Bezpecne([&] { o == LVTvar ? BTvarOdstranClick() : BProfilOdstranClick(); });
    }
    if (o == IMapa || o == IProfil) {
        if (e->type() == QEvent::MouseButtonDblClick) {
            // Only noted here: the point is added when the button is released, at the position it
            // has then.
            dvojKlik_ = true;
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton && o == IProfil && profil_ && Rezim != 2) {
                const QPoint p = m->position().toPoint();
                // The mark is tried before the points, as it lies on the selected point; a press
                // there begins a drag instead of selecting again.
                if (profil_->ZobrazitZnacku && profil_->JeUZnacky(p.x(), p.y()) && !Vybrane(LVProfil).empty())
                    tazeniZnacky_ = true;
                else if (TBod* b = profil_->NajdiBodProfilu(p.x(), p.y(), *Hrana->Profil, 5)) {
                    // The point's offset in the array is its row number, because rows and points
                    // are kept in the same order.
                    const int i = int(b - Hrana->Profil->Body().data());
                    LVProfil->clearSelection();
                    if (QTreeWidgetItem* r = LVProfil->topLevelItem(i)) {
                        r->setSelected(true);
                        LVProfil->setCurrentItem(r);
                        LVProfil->scrollToItem(r);
                    }
                    LVProfil->setFocus();
                }
            } else if (m->button() == Qt::LeftButton && o == IMapa && mapa_ && Rezim != 2) {
                const QPoint p = m->position().toPoint();
                if (mapa_->ZobrazitKliknutyBod && mapa_->JeNaZnacce(p.x(), p.y()) && !Vybrane(LVTvar).empty())
                    tazeniZnacky_ = true;
                else if (TBod* b = mapa_->NajdiBod(p.x(), p.y(), Hrana->Tvar.get(), 5)) {
                    const int i = int(b - Hrana->Tvar->Body().data());
                    LVTvar->clearSelection();
                    if (QTreeWidgetItem* r = LVTvar->topLevelItem(i)) {
                        r->setSelected(true);
                        LVTvar->setCurrentItem(r);
                        LVTvar->scrollToItem(r);
                    }
                    LVTvar->setFocus();
                } else if (SBHoriz->isEnabled() || SBVert->isEnabled()) {
                    // A press that hits neither the mark nor a point within 5 pixels pans the map,
                    // if it is larger than its picture in some direction.
                    posouvani_ = true;
                }
            } else if (m->button() == Qt::LeftButton && o == IMapa && mapa_ && (SBHoriz->isEnabled() || SBVert->isEnabled())) {
                // In view mode a drag still pans the map.
                posouvani_ = true;
            }
            // The start for measuring the first movement of a pan.
            posledniBod_ = m->position().toPoint();
            return true;
        }
        if (e->type() == QEvent::MouseMove && o == IMapa && posouvani_ && mapa_) {
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            if (p != posledniBod_) {
                IMapa->setCursor(Qt::SizeAllCursor);
                // The bar moves against the mouse, so the map follows the hand: 10 pixels to the
                // right lower the value by 10. The change of value draws the map through
                // SBHorizScroll.
                if (SBHoriz->isEnabled())
                    SBHoriz->setValue(SBHoriz->value() - (p.x() - posledniBod_.x()));
                if (SBVert->isEnabled())
                    SBVert->setValue(SBVert->value() - (p.y() - posledniBod_.y()));
                posledniBod_ = p;
            }
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint p = m->position().toPoint();
            // A drag of the mark is settled first, then a double click; after a simple click
            // neither holds and nothing changes.
            Bezpecne([&] {
                if (o == IProfil && tazeniZnacky_)
                    PresunBodProfilu(p.x(), p.y());
                else if (o == IMapa && tazeniZnacky_)
                    PresunBodTvaru(p.x(), p.y());
                else if (dvojKlik_ && o == IMapa)
                    VlozBodTvaru(p.x(), p.y());
                else if (dvojKlik_ && o == IProfil)
                    VlozBodProfilu(p.x(), p.y());
            });
            // Cleared after every release, so a drag or double click cannot carry over to the next
            // press.
            dvojKlik_ = tazeniZnacky_ = posouvani_ = false;
            IMapa->unsetCursor();
            return true;
        }
        if (e->type() == QEvent::Wheel && o == IMapa && mapa_) {
            // The map is drawn only when the wheel has changed its view. The event ends here
            // either way, so it does not scroll anything else.
            if (PriblizKoleckem(*mapa_, *static_cast<QWheelEvent*>(e), SBHoriz, SBVert))
                Bezpecne([&] { kresliMapu(); });
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
