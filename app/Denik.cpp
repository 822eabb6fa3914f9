// The diary window.
#include "app/Denik.h"

#include "app/ExportHtml.h"
#include "app/Statistika.h"

#include <QComboBox>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/ImportVyletuOkno.h"
#include "app/NastTras.h"
#include "app/Nastaveni.h"
#include "app/Ovladace.h"
#include "app/Prubeh.h"
#include "app/SouhrnDenikuOkno.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "app/Vylet.h"
#include "app/Zprava.h"
#include "diary/Denik.h"
#include "diary/ExportDeniku.h"
#include "diary/ImportVyletu.h"
#include "diary/TextyDeniku.h"
#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Slozky.h"
#include "model/Stat.h"
#include "model/Trasa.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "platform/Soubor.h"
#include "route/Itinerar.h"
#include "route/Profil.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

namespace fs = std::filesystem;

// The one shared pointer to the diary window. The destructor resets it when it still points to the
// window being destroyed, so code that tests it does not meet a dead window.
TFDenik* FDenik = nullptr;

namespace {

// Diary texts and messages are held in code page 1250 while Qt widgets take Unicode, so text bound
// for a label, the title or a comparison by locale passes through here.
QString Q(const std::string& cp1250) { return platform::cp1250ToQString(cp1250); }

// The window's message with its '#' replaced.
std::string Zprava(const char* id, std::string_view vlozit = {}) { return TextDeniku(id, vlozit); }

// Needs FZprava to exist, as the pointer is used without a test.
void Chyba(const std::string& text) { FZprava->Zobraz(text, TFZprava::IkonaChyba, TFZprava::SadaOk); }

// The eight columns of the trip list with their widths.
const char* const SloupceVyletu[] = {"Datum", "Název", "Popis", "Délka", "Počasí", "Vítr", "Od", "Do"};
// The position in both tables is the column number used elsewhere: the sort switch in naplnSeznam,
// the hidden-column loops and the CSV export count columns in this order. Moving an entry means
// changing those places and the right-aligned columns too.
const int SirkySloupcuVyletu[] = {80, 130, 130, 60, 40, 40, 40, 40};

// "h:nn" of a time of day.
std::string HodinyMinuty(platform::TDatumCas t)
{
    // Only the fraction of the day is decoded, so a value that also carries a date works as well:
    // 0.75 and 45000.75 both give 18:00.
    const platform::TRozlozeni r = platform::decode(t - std::floor(t));
    char b[16];
    // The hour has no leading zero and the minute always takes two digits, so five past seven is
    // "7:05".
    std::snprintf(b, sizeof b, "%d:%02d", r.hodina, r.minuta);
    return b;
}

// Returns -1, 0 or 1. The zero for equal values matters: it lets the stable sort keep the earlier
// order of such rows. The int fields of a trip are widened to double without loss.
int Porovnej(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

// The working archive of the window's diary: "temp.dnz" in the run's private temporary folder,
// none when that folder could not be made (never a name in the current folder).
fs::path PracovniArchivDeniku()
{
    const fs::path tmp = VratDocasnouSlozku();
    return tmp.empty() ? fs::path() : tmp / "temp.dnz";
}

} // namespace

// The date, followed by the times of the trip when they are known, for the line under the list.
std::string TextDataVyletu(const TVylet& v)
{
    std::string t = platform::formatDate(std::floor(v.Datum), '.');
    // Zero stands for a time not filled in, and one filled time is enough to show both. A trip
    // with no start and an end at 6:30 therefore reads "0:00 - 6:30", while two zeros leave the
    // date alone.
    if (v.CasOd != 0 || v.CasDo != 0)
        t += ", " + HodinyMinuty(v.CasOd) + " - " + HodinyMinuty(v.CasDo);
    return t;
}

// Joins the names of the weather and the wind with a comma, or gives one of them, or an empty
// text, which LVVyletySelectItem takes as the sign to hide the weather labels.
std::string TextPocasiVyletu(const TVylet& v, const TNazvyKonstant& nazvy)
{
    std::string t;
    if (v.Pocasi > 0)
        t = nazvy.NazevPocasi[v.Pocasi];
    // Index 0 means not given. A wind without a name is skipped too, so the text cannot end in a
    // lone comma.
    if (v.Vitr > 0 && !nazvy.NazevVetru[v.Vitr].empty()) {
        if (!t.empty())
            t += ", ";
        t += nazvy.NazevVetru[v.Vitr];
    }
    return t;
}

// Builds the window by hand, from the menu down to the progress bar, then connects the actions and
// registers the settings. Actions which need a change to save or a selected trip start disabled,
// matching an empty, unmodified diary; later the methods that change the diary or the selection
// switch them.
TFDenik::TFDenik(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDenik"));
    setWindowTitle(U("Deník"));
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(760, 560);
    // The diary exists from here on, so the other methods use Denik without a test. Only novyDenik
    // leaves it null for a moment.
    Denik = std::make_unique<TDenik>(PracovniArchivDeniku());
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    // Makes an action owned by the window. The object name is set from plain ASCII, the visible
    // text goes through U because it holds Czech letters.
    auto akce = [this](const char* jmeno, const char* text, bool povolena = true) {
        auto* a = new QAction(U(text), this);
        a->setObjectName(QString::fromLatin1(jmeno));
        a->setEnabled(povolena);
        return a;
    };
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    l->setMenuBar(MainMenu1);
    auto menu = Nabidka;
    QMenu* soubor = menu(MainMenu1, "Soubor1", "&Soubor");
    MNovy = akce("MNovy", "&Nový");
    MNovy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Otevt1 = akce("Otevt1", "&Otevřít...");
    Otevt1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    MUlozit = akce("MUlozit", "&Uložit", false);
    MUlozit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MUlozitJako = akce("MUlozitJako", "Uložit &jako...");
    soubor->addActions({MNovy, Otevt1, MUlozit, MUlozitJako});
    MExport = menu(soubor, "MExport", "&Export");
    MExportHtml = akce("MExportHtml", "Deníku do &webové stránky...");
    MExportCSV = akce("MExportCSV", "Deníku do &tabulky...");
    MExportOnLine = akce("MExportOnLine", "Výletu do on-line deníku...", false);
    MExport->addActions({MExportHtml, MExportCSV, MExportOnLine});
    // A submenu is greyed or hidden through its menuAction, the entry that stands for it in the
    // parent menu.
    MExport->menuAction()->setEnabled(false);
    MImport = menu(soubor, "MImport", "&Import");
    MImport->menuAction()->setVisible(false);
    soubor->addSeparator();
    MZavrit = akce("MZavrit", "&Zavřít");
    soubor->addAction(MZavrit);
    QMenu* denik = menu(MainMenu1, "Denik1", "&Deník");
    MStatistika = akce("MStatistika", "&Statistika...");
    MSouhrn = akce("MSouhrn", "Souhrn deníku...");
    MNastaveni = akce("MNastaveni", "&Nastavení...");
    MOnLineDenik = akce("MOnLineDenik", "&On-line deník...");
    denik->addActions({MStatistika, MSouhrn, MNastaveni, MOnLineDenik});
    QMenu* vylet = menu(MainMenu1, "Vylet1", "&Výlet");
    MPridat = akce("MPridat", "&Přidat...");
    MPridatVice = akce("MPridatVice", "Přidat &více...");
    MUpravit = akce("MUpravit", "&Upravit...", false);
    MSmazat = akce("MSmazat", "&Odstranit", false);
    MOtevritTrasu = akce("MOtevritTrasu", "Otevřít &trasu", false);
    vylet->addActions({MPridat, MPridatVice, MUpravit, MSmazat, MOtevritTrasu});

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    l->addWidget(ToolBar1);
    // A toolbar button gets an action of its own and does not share the menu's. Whoever enables or
    // disables a command must therefore treat both twins, and the context menu's third one where
    // there is one.
    auto tlacitko = [&](const char* jmeno, const char* text, const char* napoveda, bool povolene = true) {
        QAction* a = akce(jmeno, text, povolene);
        a->setToolTip(U(napoveda));
        ToolBar1->addAction(a);
        return a;
    };
    BNovy = tlacitko("BNovy", "Nový", "Nový deník (CTRL+N)");
    BOtevrit = tlacitko("BOtevrit", "Otevřít", "Otevřít deník... (CTRL+O)");
    BUlozit = tlacitko("BUlozit", "Uložit", "Uložit deník", false);
    BExportOnLine = tlacitko("BExportOnLine", "On-line", "Export výletu do on-line deníku", false);
    ToolBar1->addSeparator();
    BPridat = tlacitko("BPridat", "Přidat", "Přidat výlet...");
    BPridatVice = tlacitko("BPridatVice", "Přidat více", "Přidat více výletů...");
    BUpravit = tlacitko("BUpravit", "Upravit", "Upravit výlet...", false);
    BSmazat = tlacitko("BSmazat", "Odstranit", "Ostranit výlet", false);
    BOtevritTrasu = tlacitko("BOtevritTrasu", "Otevřít trasu", "Otevřít trasu", false);
    ToolBar1->addSeparator();
    BStatistika = tlacitko("BStatistika", "Statistika", "Statistika deníku", false);
    BNastaveni = tlacitko("BNastaveni", "Nastavení", "Nastavení...");
    // The on-line diary is not part of this program.
    for (QAction* a : {MExportOnLine, BExportOnLine, MOnLineDenik})
        a->setVisible(false);

    SOddelovac = new QSplitter(Qt::Vertical, this);
    SOddelovac->setObjectName(QStringLiteral("SOddelovac"));
    // Dragging the splitter can shrink neither half to nothing, so the list and the detail both
    // stay reachable.
    SOddelovac->setChildrenCollapsible(false);
    l->addWidget(SOddelovac, 1);
    auto* horni = new QWidget(SOddelovac);
    auto* lh = new QVBoxLayout(horni);
    lh->setContentsMargins(0, 0, 0, 0);
    QStringList sloupce;
    for (const char* s : SloupceVyletu)
        sloupce << U(s);
    LVVylety = new TSeznamRadku(sloupce, false, horni);
    LVVylety->setObjectName(QStringLiteral("LVVylety"));
    LVVylety->Model()->NastavObrazky(&ILPocasiVetry());
    // Columns 3, 6 and 7 are the length and the two times, which read better aligned to the right.
    LVVylety->Model()->NastavVpravo({3, 6, 7});
    // Without clickable sections the header sends no sectionClicked and sorting by a column would
    // not work.
    LVVylety->header()->setSectionsClickable(true);
    for (int i = 0; i < 8; ++i)
        LVVylety->setColumnWidth(i, SirkySloupcuVyletu[i]);
    LVVylety->setContextMenuPolicy(Qt::CustomContextMenu);
    // Tracking makes the list report mouse moves with no button held. The event filter needs them
    // to learn that the mouse has left the profile.
    LVVylety->setMouseTracking(true);
    lh->addWidget(LVVylety, 1);

    PVylet = new QWidget(horni);
    PVylet->setObjectName(QStringLiteral("PVylet"));
    auto* lv = new QVBoxLayout(PVylet);
    lv->setContentsMargins(6, 3, 6, 3);
    auto* radek1 = new QHBoxLayout;
    auto* radek2 = new QHBoxLayout;
    radek1->setSpacing(10);
    lv->addLayout(radek1);
    lv->addLayout(radek2);
    // Adds a bold caption and its value as one close pair to a row and hands both labels back
    // through the references. Both start hidden, as no trip is selected yet.
    auto popisek = [&](QHBoxLayout* radek, const char* jmeno2, const char* text, const char* jmeno, QLabel*& l2,
                       QLabel*& l1) {
        auto* par = new QHBoxLayout;
        par->setSpacing(3);
        l2 = new QLabel(U(text), PVylet);
        l2->setObjectName(QString::fromLatin1(jmeno2));
        QFont f = l2->font();
        f.setBold(true);
        l2->setFont(f);
        l1 = new QLabel(PVylet);
        l1->setObjectName(QString::fromLatin1(jmeno));
        // The values come from the user's trips; as plain text, a name such as "<b>" shows
        // literally and is not taken for markup.
        l1->setTextFormat(Qt::PlainText);
        par->addWidget(l2);
        par->addWidget(l1);
        radek->addLayout(par);
        l2->hide();
        l1->hide();
    };
    popisek(radek1, "LNazev2", "Název:", "LNazev", LNazev2, LNazev);
    popisek(radek1, "LDatum2", "Datum:", "LDatum", LDatum2, LDatum);
    popisek(radek1, "LPocasi2", "Počasí:", "LPocasi", LPocasi2, LPocasi);
    popisek(radek1, "LKolo2", "Kolo:", "LKolo", LKolo2, LKolo);
    radek1->addStretch(1);
    popisek(radek2, "LPopis2", "Popis:", "LPopis", LPopis2, LPopis);
    radek2->addStretch(1);
    // The labels come and go with the selection. Reserving two lines of text keeps the list above
    // from changing its height each time.
    PVylet->setMinimumHeight(2 * fontMetrics().height() + 12);
    lh->addWidget(PVylet);

    PDolni = new QWidget(SOddelovac);
    PDolni->setObjectName(QStringLiteral("PDolni"));
    auto* ld = new QVBoxLayout(PDolni);
    ld->setContentsMargins(0, 0, 0, 0);
    ld->setSpacing(0);
    TSTrasa = new QTabBar(PDolni);
    TSTrasa->setObjectName(QStringLiteral("TSTrasa"));
    TSTrasa->addTab(U(" Profil "));
    TSTrasa->addTab(U(" Itinerář "));
    TSTrasa->addTab(U(" Statistika "));
    // The tabs sit under the pages they switch, so their shape points downwards.
    TSTrasa->setShape(QTabBar::RoundedSouth);
    SBProfil = new QScrollArea(PDolni);
    SBProfil->setObjectName(QStringLiteral("SBProfil"));
    SBProfil->setBackgroundRole(QPalette::Dark);
    SBProfil->setMouseTracking(true);
    SBProfil->viewport()->setMouseTracking(true);
    // Created without a parent, because setWidget below hands the label over to the scroll area,
    // which then owns it.
    IProfil = new QLabel;
    IProfil->setObjectName(QStringLiteral("IProfil"));
    IProfil->setMouseTracking(true);
    SBProfil->setWidget(IProfil);
    QStringList itinerar;
    for (const char* s : {"Název", "Vzdálenost", "Výška", "Zeměpisná šířka", "Zeměpisná délka", "Foto", "Text",
                          "Poznámka k místu", "Délka úseku", "Cesta", "Z1", "Z2", "Číslo", "Poznámka k cestě",
                          "Nastoupáno", "Sjeto", "Sklon nahoru", "Sklon dolů", "Nastoupáno celkem", "Sjeto celkem",
                          "Úseky nahoru", "Úseky dolů"})
        itinerar << U(s);
    LVItinerar = new TSeznamRadku(itinerar, false, PDolni);
    LVItinerar->setObjectName(QStringLiteral("LVItinerar"));
    LVItinerar->setProperty("Tag", -1);
    LVItinerar->Model()->NastavObrazky(&ILItinerar());
    LVItinerar->setMouseTracking(true);
    LVStatistika = new TSeznamRadku({U("Název"), U("Hodnota")}, false, PDolni);
    LVStatistika->setObjectName(QStringLiteral("LVStatistika"));
    LVStatistika->Model()->NastavObrazky(&ILItinerar());
    LVStatistika->setColumnWidth(0, 220);
    LVStatistika->setColumnWidth(1, 400);
    LVStatistika->setMouseTracking(true);
    ld->addWidget(SBProfil, 1);
    ld->addWidget(LVItinerar, 1);
    ld->addWidget(LVStatistika, 1);
    ld->addWidget(TSTrasa);
    Progress = new QProgressBar(PDolni);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setTextVisible(false);
    Progress->setMaximumHeight(8);
    ld->addWidget(Progress);
    // The profile is the page of tab 0, the one current at the start. The other two pages share
    // its place in the layout and stay hidden until TSTrasaChange shows them.
    LVItinerar->hide();
    LVStatistika->hide();
    // When the window is resized the trip list takes the difference and the detail keeps its
    // height.
    SOddelovac->setStretchFactor(0, 1);
    SOddelovac->setStretchFactor(1, 0);

    PopUpVylet = new QMenu(this);
    PopUpVylet->setObjectName(QStringLiteral("PopUpVylet"));
    MUpravit2 = akce("MUpravit2", "&Upravit...");
    MSmazat2 = akce("MSmazat2", "&Odstranit");
    MOtevritTrasu2 = akce("MOtevritTrasu2", "Otevřít &trasu", false);
    PopUpVylet->addActions({MUpravit2, MSmazat2, MOtevritTrasu2});

    // Connects an action to a handler run inside Bezpecne. The handler is copied into the
    // connection, so the temporary lambdas passed below may go.
    auto pripoj = [this](QAction* a, auto f) {
        connect(a, &QAction::triggered, this, [this, f] { Bezpecne([&] { f(); }); });
    };
    for (QAction* a : {MNovy, BNovy})
        pripoj(a, [this] { MNovyClick(); });
    for (QAction* a : {Otevt1, BOtevrit})
        pripoj(a, [this] { MOtevrit(); });
    for (QAction* a : {MUlozit, BUlozit})
        pripoj(a, [this] { BUlozitClick(); });
    pripoj(MUlozitJako, [this] { UlozJako(); });
    pripoj(MExportCSV, [this] { MExportCSVClick(); });
    // QDialog turns close() into reject(), so this way out also asks about unsaved changes.
    pripoj(MZavrit, [this] { close(); });
    for (QAction* a : {MPridat, BPridat})
        pripoj(a, [this] { PridejVylet({}); });
    for (QAction* a : {MUpravit, BUpravit, MUpravit2})
        pripoj(a, [this] { MUpravitClick(); });
    for (QAction* a : {MSmazat, BSmazat, MSmazat2})
        pripoj(a, [this] { SmazVylet(); });
    for (QAction* a : {MPridatVice, BPridatVice})
        pripoj(a, [this] { MPridatViceClick(); });
    pripoj(MSouhrn, [this] { MSouhrnClick(); });
    for (QAction* a : {MStatistika, BStatistika})
        pripoj(a, [this] { TFStatistika::Zobraz(this, *Denik); });
    pripoj(MExportHtml, [this] { MExportHtmlClick(); });
    for (QAction* a : {MNastaveni, BNastaveni})
        pripoj(a, [this] { MNastaveniClick(); });
    for (QAction* a : {MOtevritTrasu, BOtevritTrasu, MOtevritTrasu2})
        pripoj(a, [this] { MOtevritTrasuClick(); });
    connect(LVVylety->header(), &QHeaderView::sectionClicked, this,
            [this](int s) { Bezpecne([&] { LVVyletyColumnClick(s); }); });
    // A selection made by the user loads the trip at once. While menim_ is set the code itself is
    // changing the rows, and a handler running then could meet a half-filled list or a trip about
    // to be deleted.
    connect(LVVylety->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!menim_)
            Bezpecne([&] { LVVyletySelectItem(); });
    });
    // The menu's commands work on the selected trip, so without one no menu appears.
    connect(LVVylety, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (VybranyRadek() >= 0)
            PopUpVylet->popup(LVVylety->viewport()->mapToGlobal(p));
    });
    connect(TSTrasa, &QTabBar::currentChanged, this, [this](int t) { Bezpecne([&] { TSTrasaChange(t); }); });
    connect(SOddelovac, &QSplitter::splitterMoved, this, [this] { Bezpecne([&] { SOddelovacMoved(); }); });
    // Keys arrive at the view that has the focus, but mouse and wheel events arrive at its
    // viewport. That is why both objects of a list are watched.
    for (QObject* o : std::initializer_list<QObject*>{LVVylety, LVVylety->viewport(), IProfil, SBProfil->viewport(),
                                                      LVItinerar, LVItinerar->viewport(), LVStatistika,
                                                      LVStatistika->viewport()})
        o->installEventFilter(this);
    // Gives the detail its empty look before the first trip is loaded.
    VymazDetail();

    RegistrujOknoJazyka(this);
    RegistrujOknoSGeometrii(this);
    // The first function takes the window's values from the settings, the second writes the same
    // keys back. A new setting has to be added to both.
    RegistrujSekciOkna(
        this, "FDenik",
        [this](const platform::TRegistr& reg) {
            fs::path n = platform::cp1250ToUtf8(reg.ReadString("FDenik", "NazevDeniku", "Novy.dnz"));
            std::error_code ec;
            // A bare name is looked up in the diary folder. An absolute path passes through the
            // join unchanged, since joining an absolute path replaces the left side, so it is
            // merely tested again.
            if (!n.empty() && !fs::is_regular_file(n, ec))
                n = VratSlozkuDeniku() / n;
            // A diary that is gone leaves the name empty, and Zobraz then opens nothing in place
            // of reporting an error.
            NazevDeniku = !n.empty() && fs::is_regular_file(n, ec) ? n : fs::path();
            const TRazeni r = NactiRazeni(reg, "FDenik", "Vylety");
            // The stored number may be out of range; it is brought back to an existing column, so
            // 12 becomes 7 and -1 becomes 0.
            RaditSloupec = std::clamp(r.Sloupec, 0, 7);
            RaditVzestupne = r.Vzestupne;
            // The current height serves as the default, so a missing key changes nothing.
            VyskaProfilu = reg.ReadInteger("FDenik", "VyskaProfilu", VyskaProfilu);
            AdresarOtevreni = platform::cp1250ToUtf8(reg.ReadString("FDenik", "AdresarOtevreni", ""));
            AdresarUlozeni = platform::cp1250ToUtf8(reg.ReadString("FDenik", "AdresarUlozeni", ""));
            // The height just read is applied at the next showing, when showEvent finds this flag
            // cleared.
            vyskaProfiluPouzita_ = false;
        },
        [this](platform::TRegistr& reg) {
            reg.WriteString("FDenik", "NazevDeniku", platform::utf8ToCp1250(NazevDeniku.string()));
            UlozRazeni(reg, "FDenik", "Vylety", {RaditSloupec, RaditVzestupne});
            reg.WriteInteger("FDenik", "VyskaProfilu", VyskaProfilu);
            reg.WriteString("FDenik", "AdresarOtevreni", platform::utf8ToCp1250(AdresarOtevreni));
            reg.WriteString("FDenik", "AdresarUlozeni", platform::utf8ToCp1250(AdresarUlozeni));
        });
}

// The test keeps a window that is not the shared one from clearing the pointer to another that is.
TFDenik::~TFDenik()
{
    if (FDenik == this)
        FDenik = nullptr;
}

// Gives an empty path while the settings window does not exist.
fs::path TFDenik::slozkaMap() const { return FNast ? fs::path(FNast->Prostredi.SlozkaMap) : fs::path(); }

// The enabled state of the save button is the diary's modified flag; there is no other. Code that
// touches the button for another reason would change whether the user is asked to save.
bool TFDenik::Zmenen() const { return BUlozit->isEnabled(); }

// With a name the title reads like "Deník : leto.dnz", showing the file without its folder.
// NazevOkna is filled here on each call, and Zobraz takes its being empty as the sign that no
// title was set yet.
void TFDenik::NastavTitulek(bool sNazvem)
{
    NazevOkna = Zprava("FDenik");
    std::string t = NazevOkna;
    if (sNazvem && !NazevDeniku.empty())
        t += " : " + platform::utf8ToCp1250(NazevDeniku.filename().string());
    setWindowTitle(Q(t));
}

// Runs the window and returns true when the user left it by the command to open the route of the
// trip. The country and the pictures are kept as pointers and must outlive their use here, while
// the names are copied. False also comes back, with the window not shown at all, when adding the
// given route file was cancelled.
bool TFDenik::Zobraz(TStat* stat, const TSeznamObrazku* obrazkyItinerare, const TNazvyKonstant& nazvy,
                     const fs::path& soubor)
{
    // Cleared before each run, or an earlier request to open a route would be returned again.
    OtevritTrasu = false;
    Stat = stat;
    ObrazkyItinerare = obrazkyItinerare;
    Nazvy = nazvy;
    SouborNovehoVyletu = soubor;
    LVVylety->setFocus();
    if (NazevOkna.empty())
        NastavTitulek(false);
    // The remembered diary is read only while no trips are in memory. A later showing thus keeps
    // the trips and unsaved changes of the one before.
    if (Denik->VratPocet() == 0 && !NazevDeniku.empty())
        OtevriSoubor();
    // The editor for a new trip comes before the window itself, after the diary is loaded, so that
    // the new trip joins the existing ones and gets a free ID.
    if (!soubor.empty() && !PridejVylet(soubor))
        return false;
    // Tells reject that a real run is being closed and that the question about saving applies.
    zobrazeno_ = true;
    NadOknyNahore(this);
    exec();
    zobrazeno_ = false;
    return OtevritTrasu;
}

void TFDenik::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Bezpecne([&] {
        // The bottom panel gets its height from the settings once the window has its size.
        if (!vyskaProfiluPouzita_) {
            vyskaProfiluPouzita_ = true;
            // With a splitter 500 high and a stored height of 150 the list gets 350. The list is
            // asked for at least 100 even in a low window. Writing the local copy back keeps the
            // user's height should the splitter's handler run meanwhile and store another one.
            const int vyska = VyskaProfilu;
            SOddelovac->setSizes({std::max(100, SOddelovac->height() - vyska), vyska});
            VyskaProfilu = vyska;
        }
        // Opens on the first trip in the current sort order. The change of selection then loads
        // its route through LVVyletySelectItem.
        if (LVVylety->Model()->VratPocet() > 0) {
            const QModelIndex i = LVVylety->Model()->index(0, 0);
            LVVylety->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
        }
    });
}

// The common way out: Escape, the window's close button and the menu all end here. The dialog
// stays open when the user cancels the question or the save does not succeed.
void TFDenik::reject()
{
    bool smi = true;
    Bezpecne([&] { smi = !zobrazeno_ || ZeptejSeNaUlozeni(); });
    if (!smi) {
        // A refused close is no "Otevřít trasu" for the next one.
        OtevritTrasu = false;
        return;
    }
    QDialog::reject();
}

// A row carries a bare pointer to a trip owned by the diary, so it holds only until that trip is
// deleted or the diary replaced. Callers may pass the -1 of VybranyRadek and test the result for
// null.
TVylet* TFDenik::VyletRadku(int radek) const
{
    const platform::TRadek* r = LVVylety->Model()->Radek(radek);
    return r ? static_cast<TVylet*>(r->Data) : nullptr;
}

// The first selected row, or -1 when nothing is selected.
int TFDenik::VybranyRadek() const
{
    const std::vector<int> v = LVVylety->Vybrane();
    return v.empty() ? -1 : v.front();
}

// A hidden column counts as width 0. NastavSirkuSloupce reads the value the same way, so widths
// can go to the column settings and back without a separate flag.
int TFDenik::SirkaSloupce(int sloupec) const
{
    return LVVylety->isColumnHidden(sloupec) ? 0 : LVVylety->header()->sectionSize(sloupec);
}

// Zero or less hides the column; a positive width shows it again and then sizes it.
void TFDenik::NastavSirkuSloupce(int sloupec, int sirka)
{
    LVVylety->setColumnHidden(sloupec, sirka <= 0);
    if (sirka > 0)
        LVVylety->setColumnWidth(sloupec, sirka);
}

// Rebuilds the list from the diary, sorts it and selects the given trip if it is there. The
// selection handler is held off meanwhile, so a caller that needs the labels and route brought up
// to date must call LVVyletySelectItem or select a row afterwards.
void TFDenik::naplnSeznam(TVylet* vybrat)
{
    std::vector<platform::TRadek> radky;
    Denik->ZobrazVSeznamu(radky);
    auto porovnej = [this](const platform::TRadek& a, const platform::TRadek& b) {
        const auto* va = static_cast<const TVylet*>(a.Data);
        const auto* vb = static_cast<const TVylet*>(b.Data);
        int v = 0;
        switch (RaditSloupec) {
        // Whole days are compared. Two trips of one day are equal even if their dates carry
        // different times, and their order is then left to the ID.
        case 0: v = Porovnej(std::floor(va->Datum), std::floor(vb->Datum)); break;
        case 1:
        case 2: {
            const bool popis = RaditSloupec == 2;
            // Names are compared by the rules of the user's language, which plain code page bytes
            // would not follow. The result may be any negative or positive number and is reduced
            // to -1, 0 or 1.
            const int c = Q(popis ? va->Text : va->Nazev).localeAwareCompare(Q(popis ? vb->Text : vb->Nazev));
            v = c < 0 ? -1 : c > 0;
            break;
        }
        case 3: v = Porovnej(va->Vzdalenost, vb->Vzdalenost); break;
        case 4: v = Porovnej(va->Pocasi, vb->Pocasi); break;
        case 5: v = Porovnej(va->Vitr, vb->Vitr); break;
        case 6: v = Porovnej(va->CasOd, vb->CasOd); break;
        default: v = Porovnej(va->CasDo, vb->CasDo); break;
        }
        // Descending order tests for greater and does not negate the ascending test, because a
        // sort predicate must return false for equal rows. Trips 3 and 7 of one day thus stay in
        // the order 3, 7 in both directions.
        return RaditVzestupne ? v < 0 : v > 0;
    };
    // Trips of one day come by ID under the date sort, as the CSV export lists them.
    std::stable_sort(radky.begin(), radky.end(), [](const platform::TRadek& a, const platform::TRadek& b) {
        return static_cast<const TVylet*>(a.Data)->ID < static_cast<const TVylet*>(b.Data)->ID;
    });
    // The second pass must be stable: it sorts by the chosen column and leaves rows with equal
    // values in the ID order made by the first one.
    std::stable_sort(radky.begin(), radky.end(), porovnej);
    // Replacing the rows and selecting below would otherwise start loading a route in the middle
    // of the refill.
    menim_ = true;
    LVVylety->Model()->NastavRadky(std::move(radky));
    // The form's widths are the least: a time or a name wider than its column widens it.
    LVVylety->RozsirSloupceNaObsah();
    // The trip is found by its pointer, since its row number may differ after the sort. With null
    // the loop does not run and nothing is selected.
    for (int i = 0; i < LVVylety->Model()->VratPocet() && vybrat; ++i)
        if (VyletRadku(i) == vybrat) {
            const QModelIndex ix = LVVylety->Model()->index(i, 0);
            LVVylety->selectionModel()->setCurrentIndex(ix, QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
            LVVylety->scrollTo(ix);
        }
    menim_ = false;
}

// A second click on the sorted column turns the direction round, another column starts ascending.
void TFDenik::LVVyletyColumnClick(int sloupec)
{
    if (sloupec == RaditSloupec)
        RaditVzestupne = !RaditVzestupne;
    else {
        RaditSloupec = sloupec;
        RaditVzestupne = true;
    }
    // The selected trip is taken before the refill, while the old row numbers still hold, and is
    // selected again at its new place.
    const int r = VybranyRadek();
    naplnSeznam(r >= 0 ? VyletRadku(r) : nullptr);
}

// Marks the diary as modified. The toolbar's button works without a file name too, as BUlozitClick
// then asks for one; the menu's save needs a name. Export is allowed because the callers have just
// added or changed a trip.
void TFDenik::zmeneno()
{
    BUlozit->setEnabled(true);
    MUlozit->setEnabled(!NazevDeniku.empty());
    MExport->menuAction()->setEnabled(true);
}

// Lets the user fill in a new trip, with the route file given or none, and adds it to the diary.
// Returns false when the editor was cancelled; the trip is then freed and the diary stays as it
// was.
bool TFDenik::PridejVylet(const fs::path& soubor)
{
    auto vylet = std::make_unique<TVylet>();
    // One above the highest ID, not the first gap: with 1, 2 and 5 in use the new trip gets 6. IDs
    // stay unique and follow the order of adding, which the list uses for trips of one day.
    vylet->ID = Denik->ZjistiNejvyssiID() + 1;
    if (!EditorVyletu(this).Zobraz(Denik.get(), 0, Stat, vylet.get(), soubor, Nazvy))
        return false;
    // The bare pointer is kept because release() below empties the owner and passes the trip to
    // the diary. The row is then looked up by it.
    TVylet* v = vylet.get();
    Denik->Pridej(vylet.release());
    // No trip is named here on purpose: a selection made inside naplnSeznam is silent, while the
    // one made below runs the handler and loads the new trip's detail.
    naplnSeznam(nullptr);
    zmeneno();
    for (int i = 0; i < LVVylety->Model()->VratPocet(); ++i)
        if (VyletRadku(i) == v) {
            // Selecting the new row shows it.
            LVVylety->clearSelection();
            LVVylety->Vyber(i);
        }
    return true;
}

// Opens the editor on the selected trip itself. After a confirmed edit the list is sorted anew, as
// the trip may belong elsewhere, and the labels are refreshed.
void TFDenik::UpravVylet()
{
    const int r = VybranyRadek();
    TVylet* v = VyletRadku(r);
    if (!v)
        return;
    if (!EditorVyletu(this).Zobraz(Denik.get(), 1, Stat, v, {}, Nazvy))
        return;
    naplnSeznam(v);
    zmeneno();
    // The refill selected the trip silently, so the detail is updated by hand. True permits
    // keeping the route already loaded if the editor did not change it.
    LVVyletySelectItem(true);
}

// With no trip selected the same command adds one, which is how a double click in an empty list
// starts a new trip.
void TFDenik::MUpravitClick()
{
    if (VybranyRadek() >= 0)
        UpravVylet();
    else
        PridejVylet({});
}

// Lets go of the loaded trip and its route. It must run before that trip is destroyed, because
// Vylet is a bare pointer into the diary.
void TFDenik::zapomenVylet()
{
    Vylet = nullptr;
    Trasa.reset();
    Oblast.reset();
    SouborVyletu.clear();
    nastavPrikazyTrasy(false);
}

// Deletes the selected trip after a question. The order is fixed: forget the loaded route, clear
// the selection silently, delete, refill the list, and only then update the detail.
void TFDenik::SmazVylet()
{
    const int r = VybranyRadek();
    TVylet* v = VyletRadku(r);
    if (!v)
        return;
    // The answer is the number of the button; 0 is the yes, as in ZeptejSeNaUlozeni.
    if (FZprava->Zobraz(Zprava("OdstranitVylet"), TFZprava::IkonaDotaz, TFZprava::SadaAnoNe) != 0)
        return;
    if (v == Vylet)
        zapomenVylet();
    // The handler must not run for a trip that is about to go.
    menim_ = true;
    LVVylety->clearSelection();
    menim_ = false;
    Denik->Smaz(v);
    // The rows still point to the deleted trip until this refill, so nothing may read them in
    // between.
    naplnSeznam(nullptr);
    LVVyletySelectItem();
    const bool radky = LVVylety->Model()->VratPocet() > 0;
    // An unnamed diary that has lost its last trip is as good as a new one and has nothing to
    // save. A named one counts as modified even when empty, since its file still holds the trip.
    BUlozit->setEnabled(!NazevDeniku.empty() || radky);
    MUlozit->setEnabled(!NazevDeniku.empty());
    MExport->menuAction()->setEnabled(radky);
}

// Replaces the diary by an empty one without asking; offering a save is up to the caller. The file
// name, the title and the save buttons are left to the caller as well.
void TFDenik::novyDenik()
{
    zapomenVylet();
    // No row may refer to a trip of the diary that goes.
    menim_ = true;
    LVVylety->Model()->Vyprazdni();
    menim_ = false;
    // The old diary goes first: the new one's working archive is the same file.
    Denik.reset();
    Denik = std::make_unique<TDenik>(PracovniArchivDeniku());
}

// Loads NazevDeniku in place of the current diary. A ".dnz" is opened as it is, while a ".dnk" is
// read as text and then given a working archive. Both paths fill the list, mark the diary
// unmodified and report an error at the end. MOtevrit asks about unsaved changes before it comes
// here.
void TFDenik::OtevriSoubor()
{
    const std::string pripona = MalaPripona(NazevDeniku);
    // The test comes before novyDenik, so an unknown extension leaves the current diary in place.
    if (pripona != ".dnz" && pripona != ".dnk")
        return;
    novyDenik();
    TVysledekDeniku v;
    if (pripona == ".dnz") {
        v = Denik->OtevriDnz(NazevDeniku);
        NastavTitulek(true);
    } else {
        v = Denik->NactiZeSouboru(NazevDeniku);
        // A diary text is saved as a zipped diary under a name of the user's choice.
        NazevDeniku.clear();
        // The archive is built only from a text that was read without error and needs the country
        // for it. Its result replaces that of the reading, so a failure here is reported below in
        // the same way.
        if (v && Stat) {
            TPrubehOkna prubeh(Progress);
            v = Denik->VytvorDnz(Denik->PracovniArchiv(), slozkaMap(), *Stat, &prubeh);
            Progress->setValue(0);
        }
        NastavTitulek(false);
    }
    // Done even after an error: the rows always have to match the diary object that now exists.
    naplnSeznam(nullptr);
    LVVyletySelectItem();
    // Filling the list is no change by the user. The buttons may still be on from the diary
    // before.
    MUlozit->setEnabled(false);
    BUlozit->setEnabled(false);
    MExport->menuAction()->setEnabled(LVVylety->Model()->VratPocet() > 0);
    if (!v) {
        // A file that did not open whole is never saved over: the next save asks for a name.
        NazevDeniku.clear();
        NastavTitulek(false);
        Chyba(v.Chyba);
    }
}

// Picks the starting folder: that of the open diary if it exists, otherwise the one last used for
// this kind of dialog. With neither, the dialog keeps its own default.
void TFDenik::nastavSlozku(QFileDialog& d, const std::string& jinak) const
{
    std::error_code ec;
    if (!NazevDeniku.empty() && fs::is_directory(NazevDeniku.parent_path(), ec))
        d.setDirectory(QString::fromStdString(NazevDeniku.parent_path().string()));
    else if (!jinak.empty())
        d.setDirectory(QString::fromStdString(jinak));
}

void TFDenik::MOtevrit()
{
    // Asked before a file is chosen, since opening throws the current diary away.
    if (!ZeptejSeNaUlozeni())
        return;
    QFileDialog d(this);
    d.setObjectName(QStringLiteral("OD"));
    d.setWindowTitle(U("Otevřít deník"));
    d.setFileMode(QFileDialog::ExistingFile);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setNameFilter(U("Deník Velkora (*.dnk *.dnz)"));
    nastavSlozku(d, AdresarOtevreni);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    const fs::path soubor = d.selectedFiles().front().toStdString();
    // The folder is remembered even when the file chosen is then refused for its extension.
    AdresarOtevreni = soubor.parent_path().string();
    const std::string pripona = MalaPripona(soubor);
    if (pripona != ".dnk" && pripona != ".dnz")
        return;
    // Set only after the extension test, so a refused file cannot become the name the current
    // diary is saved under.
    NazevDeniku = soubor;
    VymazDetail();
    OtevriSoubor();
}

// Starts an empty diary. Its name is cleared, so the first save goes through UlozJako and cannot
// overwrite the file of the previous diary.
void TFDenik::MNovyClick()
{
    if (!ZeptejSeNaUlozeni())
        return;
    novyDenik();
    NazevDeniku.clear();
    naplnSeznam(nullptr);
    LVVyletySelectItem();
    MUlozit->setEnabled(false);
    BUlozit->setEnabled(false);
    MExport->menuAction()->setEnabled(false);
    NastavTitulek(false);
}

// Writes the diary and turns the save commands off, which marks it unmodified. Returns false after
// showing the error if the write failed.
bool TFDenik::ulozDo(const fs::path& soubor)
{
    const TVysledekDeniku v = Denik->Uloz(soubor);
    if (!v) {
        // The diary stays modified.
        Chyba(v.Chyba);
        return false;
    }
    MUlozit->setEnabled(false);
    BUlozit->setEnabled(false);
    return true;
}

void TFDenik::BUlozitClick()
{
    if (!NazevDeniku.empty())
        ulozDo(NazevDeniku);
    else
        UlozJako();
}

// Returns true when the caller may go on and drop the current diary: nothing was changed, it was
// saved, or the user gave the changes up. Cancelling the question, or the file dialog that follows
// a yes for an unnamed diary, gives false.
bool TFDenik::ZeptejSeNaUlozeni()
{
    if (!BUlozit->isEnabled())
        return true;
    switch (FZprava->Zobraz(Zprava("UlozitDenik"), TFZprava::IkonaDotaz, TFZprava::SadaAnoNeStorno)) {
    case 0:
        // A save that failed keeps the window: closing now would lose the changes.
        return !NazevDeniku.empty() ? ulozDo(NazevDeniku) : UlozJako();
    case 1: return true;
    default: return false;
    }
}

// Asks for a file and saves there. False means a cancelled dialog or a failed write.
bool TFDenik::UlozJako()
{
    QFileDialog d(this);
    d.setObjectName(QStringLiteral("SD"));
    d.setWindowTitle(U("Uložit deník jako"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(U("Deníky (*.dnz)"));
    nastavSlozku(d, AdresarUlozeni);
    d.selectFile(QString::fromStdString(NazevDeniku.stem().string()));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return false;
    fs::path soubor = d.selectedFiles().front().toStdString();
    AdresarUlozeni = soubor.parent_path().string();
    // The extension is added, not exchanged: "leto" becomes "leto.dnz" and "leto.txt" becomes
    // "leto.txt.dnz". OtevriSoubor decides by the extension, so a file without it could not be
    // opened again.
    if (MalaPripona(soubor) != ".dnz")
        soubor += ".dnz";
    NazevDeniku = soubor;
    if (!ulozDo(soubor))
        return false;
    NastavTitulek(true);
    return true;
}

// Writes the list as the user sees it: the visible columns only, and the trips in their current
// order. The selection plays no part.
void TFDenik::MExportCSVClick()
{
    QFileDialog d(this);
    d.setObjectName(QStringLiteral("SD"));
    d.setWindowTitle(U("Export deníku do tabulky"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(U("CSV soubor (*.csv)"));
    if (!AdresarUlozeni.empty())
        d.setDirectory(QString::fromStdString(AdresarUlozeni));
    d.selectFile(QString::fromStdString(NazevDeniku.stem().string()));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    const fs::path zvoleny = d.selectedFiles().front().toStdString();
    AdresarUlozeni = zvoleny.parent_path().string();
    const fs::path soubor = zvoleny.parent_path() / NazevCsvSouboru(zvoleny.filename().string());
    std::vector<TSloupecDeniku> sloupce;
    // Each column keeps its original number next to its heading, so hiding one does not shift the
    // meaning of those after it.
    for (int i = 0; i < 8; ++i)
        if (SirkaSloupce(i) > 0)
            sloupce.push_back(
                {i, platform::qStringToCp1250(LVVylety->Model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString())});
    std::vector<const TVylet*> vylety;
    for (int i = 0; i < LVVylety->Model()->VratPocet(); ++i)
        vylety.push_back(VyletRadku(i));
    if (!platform::writeFileAtomic(soubor, CsvDeniku(vylety, sloupce, Nazvy))) {
        Chyba(Zprava("ExportNeuspesny", platform::utf8ToCp1250(soubor.string())));
        return;
    }
    FZprava->Zobraz(Zprava("ExportUspesny"), TFZprava::IkonaInfo, TFZprava::SadaOk);
}

// Lets the user set the columns' widths. They are passed by reference and come back in the same
// vector, where 0 hides a column; a cancelled dialog leaves the list alone.
void TFDenik::MNastaveniClick()
{
    if (!FNastDeniku)
        return;
    std::vector<QString> nazvy;
    std::vector<int> sirky;
    for (int i = 0; i < 8; ++i) {
        nazvy.push_back(LVVylety->Model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString());
        sirky.push_back(SirkaSloupce(i));
    }
    if (!FNastDeniku->VyberSloupce(nazvy, sirky))
        return;
    for (int i = 0; i < 8; ++i)
        NastavSirkuSloupce(i, sirky[size_t(i)]);
}

// Adds trips from several files at once, giving them the common data chosen in the dialog. The
// files that succeed are kept even if others fail.
void TFDenik::MPridatViceClick()
{
    TFImportVyletu& d = ImportVyletu(this);
    if (!d.Zobraz(Nazvy))
        return;
    TSpolecneUdajeVyletu spolecne;
    spolecne.Popis = platform::qStringToCp1250(d.MPoznamka->toPlainText());
    // A box with nothing chosen reports -1; it becomes 0, the value for weather or wind not given.
    spolecne.Pocasi = std::max(0, d.CPocasi->currentIndex());
    spolecne.Vitr = std::max(0, d.CVitr->currentIndex());
    spolecne.Kolo = platform::qStringToCp1250(d.CKolo->currentText());
    TPrubehOkna prubeh(Progress);
    const TVysledekPridaniVyletu v = PridejVyletyZeSouboru(*Denik, d.Soubory(), slozkaMap(), spolecne, &prubeh);
    Progress->setValue(0);
    if (!v.Pridane.empty()) {
        // The list is rebuilt only when something was added, and the selected trip stays selected
        // so its detail on screen still fits.
        const int r = VybranyRadek();
        naplnSeznam(r >= 0 ? VyletRadku(r) : nullptr);
        zmeneno();
    }
    // Only failures to store a file in the archive are reported here, one message for each. Other
    // reasons are passed over.
    for (const TNepridanySoubor& n : v.Nepridane)
        if (n.Chyba == TChybaImportu::Archiv)
            Chyba(Zprava("ClenNeulozen", n.Zprava));
}

void TFDenik::MSouhrnClick() { SouhrnDeniku(this).Zobraz(Denik.get()); }

void TFDenik::MExportHtmlClick()
{
    if (!FExportHtml || !Denik)
        return;
    TParametryExportuHtml p;
    // The file name without folder and extension becomes the title; an unnamed diary gives an
    // empty one.
    p.Titulek = NazevDeniku.empty() ? std::string() : platform::utf8ToCp1250(NazevDeniku.stem().string());
    p.Stat = Stat;
    p.ObrazkyItinerare = ObrazkyItinerare;
    p.ObrazkyStatistiky = &ILStatistika();
    p.Nazvy = &Nazvy;
    p.Denik = Denik.get();
    // Each trip's route is loaded into the window, which fills its lists for the trip's page.
    p.NactiTrasuVyletu = [this](const TVylet& v, bool sMapou, TTrasaVyletu& t) {
        TPrubehOkna prubeh(Progress);
        // This has to come first, as the tables below are taken from the window's lists it fills.
        // The cast is needed because the window keeps the trip as a pointer that is not const.
        NactiTrasuVyletu(const_cast<TVylet*>(&v), sMapou, &prubeh);
        // A trip whose route could not be loaded returns false, and nothing is put into the
        // result.
        if (!Trasa)
            return false;
        // The route and area stay owned by the window. The pointers hold only until the next trip
        // is loaded, which resets both.
        t.Trasa = Trasa.get();
        t.Oblast = Oblast.get();
        t.Soubor = SouborVyletu;
        t.Itinerar = TabulkaSeznamu("LVItinerar", LVItinerar, ObrazkyItinerare);
        t.Statistika = TabulkaSeznamu("LVStatistika", LVStatistika, &ILStatistika());
        return true;
    };
    FExportHtml->Zobraz(p);
}

void TFDenik::MOtevritTrasuClick()
{
    // Set before closing, because Zobraz returns it once the dialog ends. If the close is refused,
    // reject takes it back.
    OtevritTrasu = true;
    close();
}

// ---------------------------------------------------------------------------------------------
// The trip detail

void TFDenik::nastavPrikazyTrasy(bool povolit)
{
    for (QAction* a : {MOtevritTrasu, BOtevritTrasu, MOtevritTrasu2})
        a->setEnabled(povolit);
}

void TFDenik::ukazPopisky(bool ukazat)
{
    for (QLabel* l : {LNazev2, LNazev, LDatum2, LDatum, LPocasi2, LPocasi, LKolo2, LKolo, LPopis2, LPopis})
        l->setVisible(ukazat);
}

// Brings the commands, the labels and the detail in line with the selected row. Pass true only
// after an edit: the loaded route is then kept if it is still the right one, which spares reading
// it again.
void TFDenik::LVVyletySelectItem(bool odEditoru)
{
    const bool zTrasou = odEditoru && FVylet && !FVylet->ZmenaTrasy && Trasa;
    // The route commands stay off until a route is known to be there; a trip whose route fails to
    // load must not offer to open it.
    nastavPrikazyTrasy(false);
    const int r = VybranyRadek();
    const bool vybrano = r >= 0;
    for (QAction* a : {MUpravit, BUpravit, MSmazat, BSmazat})
        a->setEnabled(vybrano);
    if (!vybrano) {
        MExportOnLine->setEnabled(false);
        BExportOnLine->setEnabled(false);
        ukazPopisky(false);
        VymazDetail();
        return;
    }
    TVylet* v = VyletRadku(r);
    // The extension tells a planned route, ".t", from other stored files such as a track.
    const bool t = MalaPripona(v->UlozenySoubor) == ".t";
    MExportOnLine->setEnabled(t);
    BExportOnLine->setEnabled(t);
    LNazev->setText(Q(v->Nazev));
    LDatum->setText(Q(TextDataVyletu(*v)));
    const std::string pocasi = TextPocasiVyletu(*v, Nazvy);
    LPocasi->setText(Q(pocasi));
    LKolo->setText(Q(v->Kolo));
    LPopis->setText(Q(v->Text));
    for (QLabel* l : {LNazev2, LNazev, LDatum2, LDatum})
        l->show();
    LPocasi2->setVisible(!pocasi.empty());
    LPocasi->setVisible(!pocasi.empty());
    LKolo2->hide();
    LKolo->hide();
    LPopis2->setVisible(!v->Text.empty());
    LPopis->setVisible(!v->Text.empty());
    // The loaded route must also belong to this very trip, not to one selected earlier. The
    // commands switched off above are turned on again here, since NactiTrasuVyletu does not run.
    if (zTrasou && v == Vylet) {
        nastavPrikazyTrasy(true);
        return;
    }
    TPrubehOkna prubeh(Progress);
    NactiTrasuVyletu(v, false, &prubeh);
}

// Replaces the loaded trip: clears the old detail, has the diary prepare the route, then draws it.
// Called with a null trip or without a country it leaves the detail empty. The HTML export uses it
// too, for trips which need not be selected.
void TFDenik::NactiTrasuVyletu(TVylet* vylet, bool nacistOblasti, TPrubeh* prubeh)
{
    // Cleared first, so that a failed load shows an empty detail and not the profile of the
    // previous trip.
    VymazDetail();
    Vylet = vylet;
    Trasa.reset();
    Oblast.reset();
    SouborVyletu.clear();
    if (!vylet || !Stat) {
        Progress->setValue(0);
        return;
    }
    std::string chyba;
    SouborVyletu =
        Denik->PripravTrasuVyletu(*vylet, *Stat, Oblast, Trasa, nacistOblasti, slozkaMap(), prubeh, &chyba);
    // The route and the error text are tested separately: whatever route came back is drawn, and a
    // message is still shown if there is one.
    if (Trasa) {
        VykresliProfil(100, prubeh);
        nastavPrikazyTrasy(true);
    }
    Progress->setValue(0);
    if (!chyba.empty())
        Chyba(chyba);
}

// Empties only what is on screen; Vylet and Trasa stay. The tiny picture has the dark colour of
// the scroll area behind it, so it blends into the background.
void TFDenik::VymazDetail()
{
    Profil = QImage(10, 10, QImage::Format_RGB32);
    Profil.fill(SBProfil->palette().color(QPalette::Dark));
    IProfil->setPixmap(QPixmap::fromImage(Profil));
    IProfil->resize(10, 10);
    LVItinerar->Model()->Vyprazdni();
    LVStatistika->Model()->Vyprazdni();
}

// Draws the profile of the loaded route and fills the itinerary and the statistics. podil is the
// share of the progress for the whole job, split in halves: of 100, the drawing gets 50 and the
// lists 50. Without a route or settings it does nothing.
void TFDenik::VykresliProfil(int podil, TPrubeh* prubeh)
{
    if (!Trasa || !FNast)
        return;
    const TNastaveniProfilu& p = FNast->Profil;
    const bool stopa = !Vylet || MalaPripona(Vylet->UlozenySoubor) != ".t";
    TProfil profil;
    TPismoProfilu pismo;
    // QFont accepts only sizes above zero, so a stored 0 is raised to 1.
    pismo.Font = QFont(platform::cp1250ToQString(p.Font.Nazev), std::max(1, p.Font.Velikost));
    pismo.Barva = p.Font.Barva;
    // A GPS track has no path kinds: its profile is the curve of its points.
    profil.NastavZobrazeni(p.CykloZnaceni, p.PesiZnaceni, p.Nazev, p.CyklisteVitani, p.TypMista,
                           stopa ? false : p.TypCesty, stopa ? true : p.Krivka, p.PodkladNazvu, &pismo, false,
                           p.Media, false, true);
    // With the gradient off, the second colour is set to the first, which gives a plain area.
    profil.NastavBarvy(p.Nebe, p.BarvaNebe1, p.BarevnyPrechodNebe ? p.BarvaNebe2 : p.BarvaNebe1, p.Zeme,
                       p.BarvaZeme1, p.BarevnyPrechodZeme ? p.BarvaZeme2 : p.BarvaZeme1, p.BarvaPodkladu,
                       p.BarvaMrizek, p.BarvaOs, p.BarvaKrivky, p.BarvaPodkladuNazvu);
    // Sizes are meant for 96 dots per inch. At 144 the factor is 1.5, and the margin of 40 becomes
    // 60 pixels.
    const double s = logicalDpiX() / 96.0;
    const QSize klient = SBProfil->viewport()->size();
    // In automatic mode the profile gets the visible area less the margins, which are added back
    // to the picture below: of 800 pixels at factor 1, it gets 760. Otherwise the scale from the
    // settings is used.
    const double x = p.AutoX ? klient.width() - 40 * s : p.PomerX;
    const double y = p.AutoY ? klient.height() - 40 * s : p.PomerY;
    // The axes are set twice. This time there is no painter, because the scale must be worked out
    // to learn the size of the picture that the painter will draw on.
    profil.NastavOsy(nullptr, nullptr, p.AutoX, p.AutoY, p.MinY, p.MaxY, p.MrizkaX, p.MrizkaY, nullptr, s, s, prubeh);
    profil.SpocitejMeritko(*Trasa, x, y, p.HodnotaMinY, p.HodnotaMaxY);
    // At least one pixel each way: an image of zero size is null and a painter cannot work on it.
    const int w = std::max(1, int(std::lround(profil.VratSirku() + 40 * s)));
    const int h = std::max(1, int(std::lround(profil.VratVysku() + 40 * s)));
    IProfil->hide();
    Profil = QImage(w, h, QImage::Format_RGB32);
    Profil.fill(Qt::white);
    {
        // The inner block ends the painter before the image is turned into a pixmap.
        QPainter platno(&Profil);
        profil.NastavOsy(&platno, nullptr, p.AutoX, p.AutoY, p.MinY, p.MaxY, p.MrizkaX, p.MrizkaY, nullptr, s, s,
                         prubeh);
        profil.Vykresli(ObrazkyItinerare, w, h, 0, podil / 2);
    }
    IProfil->setPixmap(QPixmap::fromImage(Profil));
    IProfil->resize(w, h);
    IProfil->show();
    std::vector<platform::TRadek> itinerar;
    std::vector<platform::TRadek> statistika;
    // A track has no itinerary, so null is passed and its list is set to no rows; the statistics
    // are filled in both cases.
    VyplnItinerar(*Trasa, stopa ? nullptr : &itinerar, Nazvy, nullptr, statistika, FNast->Itinerar.Nepojmenovane,
                  FNast->Itinerar.AutoNazev, FNast->Prostredi.ZapisPolohy, prubeh, podil / 2);
    LVItinerar->Model()->NastavRadky(std::move(itinerar));
    LVStatistika->Model()->NastavRadky(std::move(statistika));
}

void TFDenik::ZmensiMeritko()
{
    if (!FNast)
        return;
    const double x = FNast->Profil.PomerX / 1.3;
    if (x < 0.01)
        return;
    FNast->Profil.PomerX = x;
    TPrubehOkna prubeh(Progress);
    VykresliProfil(100, &prubeh);
    Progress->setValue(0);
}

void TFDenik::ZvetsiMeritko()
{
    if (!FNast)
        return;
    // The step is refused, not cut to the limit: 0.7 becomes 0.91, but 0.8 would give 1.04 and
    // stays 0.8.
    const double x = FNast->Profil.PomerX * 1.3;
    if (x > 1.0)
        return;
    FNast->Profil.PomerX = x;
    TPrubehOkna prubeh(Progress);
    VykresliProfil(100, &prubeh);
    Progress->setValue(0);
}

// Zooms the profile by the wheel and returns true when the event is used up. On false the scroll
// area scrolls as usual. In automatic width the scale is not used, so zooming would have no
// effect.
bool TFDenik::FormMouseWheel(int delta)
{
    if (delta == 0 || !MysNadProfilem || !FNast || FNast->Profil.AutoX || !Trasa)
        return false;
    // Rounded up to whole steps of 120, so a fine wheel or touchpad sending 15 still makes one
    // step, 240 makes two and 121 also two.
    const int kroku = (std::abs(delta) + 119) / 120;
    for (int i = 0; i < kroku; ++i)
        delta > 0 ? ZmensiMeritko() : ZvetsiMeritko();
    return true;
}

void TFDenik::TSTrasaChange(int tab)
{
    // All pages are hidden before one is shown, as they share one place. Tab 0 is the profile, 1
    // the itinerary and anything else the statistics.
    SBProfil->hide();
    LVItinerar->hide();
    LVStatistika->hide();
    (tab == 0 ? static_cast<QWidget*>(SBProfil) : tab == 1 ? LVItinerar : LVStatistika)->show();
}

void TFDenik::SOddelovacMoved()
{
    // Stored at each move, so the settings get the height the user left.
    VyskaProfilu = PDolni->height();
    // The flag flips with each signal and only every other one redraws, since a full redraw for
    // each step of a drag would make it jerky.
    splitterPriznak_ = !splitterPriznak_;
    if (splitterPriznak_ && Trasa) {
        TPrubehOkna prubeh(Progress);
        VykresliProfil(100, &prubeh);
        Progress->setValue(0);
    }
}

// Watches the lists and the profile for the mouse and keys. A handled event returns true and goes
// no further, so the widget does not act on it as well.
bool TFDenik::eventFilter(QObject* o, QEvent* e)
{
    bool hotovo = false;
    Bezpecne([&] {
        if (e->type() == QEvent::MouseMove) {
            // The place of the last move is remembered here, and FormMouseWheel zooms only when it
            // was over the profile.
            if (o == IProfil || o == SBProfil->viewport())
                MysNadProfilem = true;
            else
                MysNadProfilem = false;
        } else if (e->type() == QEvent::Wheel) {
            if (o == IProfil || o == SBProfil->viewport())
                hotovo = FormMouseWheel(static_cast<QWheelEvent*>(e)->angleDelta().y());
        } else if (e->type() == QEvent::MouseButtonDblClick && o == LVVylety->viewport()) {
            // Also on the empty part of the list, where no row is hit.
            MUpravitClick();
            hotovo = true;
        } else if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (o == LVVylety) {
                // The enabled state of the command says whether a trip is selected. Without one
                // Enter is left to the default handling and adds nothing, unlike a double click.
                if ((k == Qt::Key_Return || k == Qt::Key_Enter) && MUpravit->isEnabled()) {
                    UpravVylet();
                    hotovo = true;
                } else if (k == Qt::Key_Escape) {
                    close();
                    hotovo = true;
                } else if (k == Qt::Key_Insert) {
                    // Insert needs no selection; an empty path means a trip with no route file
                    // given beforehand.
                    PridejVylet({});
                    hotovo = true;
                } else if (k == Qt::Key_Delete && MSmazat->isEnabled()) {
                    SmazVylet();
                    hotovo = true;
                }
            } else if ((o == LVItinerar || o == LVStatistika) && k == Qt::Key_Escape) {
                close();
                hotovo = true;
            }
        }
    });
    return hotovo || QDialog::eventFilter(o, e);
}
