// The service window: the record book's file, its list with filters and totals, the distances
// from a diary and the exports.
#include "app/Servis.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/Ovladace.h"
#include "app/ServisZaznam.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "diary/Denik.h"
#include "diary/ExportDeniku.h"
#include "diary/Servis.h"
#include "diary/Zaokrouhleni.h"
#include "model/Slozky.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "publishing/Html.h"
#include "platform/Registr.h"
#include "platform/Soubor.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

// Shows the record book in a modal dialog: the constructor builds the widgets, wires the commands
// and reads the settings, and the static Zobraz reuses one instance. The book in Zaznamy holds the
// records, while radky_ holds display rows whose Data points at those records, so the rows must be
// refilled or erased whenever a record goes away. Changes pass from the filters or an edit to
// radky_, then through serad to the list's model, and last to the totals, which read the model.
// Whether the book is modified is kept solely in the enabled state of BUlozit, which closing, New
// and Open consult through UlozitZmeny. A loaded diary in DenikKm adds the distance column and
// turns the second total from a count into kilometres.
TFServis* FServis = nullptr;

namespace fs = std::filesystem;

namespace {

constexpr const char* Sekce = "FServis";
// Logical index of the last column. It has to agree with the order of captions given to LVZaznamy
// in the constructor and with case 5 in LVZaznamyCompare.
constexpr int SloupecVzdalenosti = 5;

// Texts in records, messages and exports are CP1250 bytes while widgets take QString; Q and C
// convert at that border, and mixing the two without them garbles accented letters.
QString Q(const std::string& cp1250) { return platform::cp1250ToQString(cp1250); }
std::string C(const QString& s) { return platform::qStringToCp1250(s); }
std::string Zprava(const char* id) { return TextZpravy(Sekce, id); }

// The price and distance columns stand right-aligned.
class TVpravo : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        // The base call comes first because it fills displayAlignment from the model; set earlier,
        // the right alignment would be overwritten.
        QStyledItemDelegate::initStyleOption(o, i);
        o->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

// Gives -1, 0 or 1, so that LVZaznamyCompare can reverse the order just by negating the result.
int Znamenko(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }
// localeAwareCompare promises only the sign of its result, so this reduces it to -1, 0 or 1 before
// it may be negated.
int Znamenko(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

std::string BezPripony(const std::string& soubor)
{
    // Drops the folder and the last extension: "a/kniha.svs" gives "kniha". The save dialogs offer
    // this as the name, to which the extension is added after the choice.
    return soubor.empty() ? std::string() : fs::path(soubor).stem().string();
}

// Whether the name, in lower case, ends with the extension.
bool KonciNa(const fs::path& soubor, const char* pripona)
{
    // The name is lowered but the extension is not, so callers must pass it in lower case: "X.CSV"
    // matches ".csv".
    return QString::fromStdString(soubor.filename().string()).toLower().endsWith(QLatin1String(pripona));
}

} // namespace

// The order matters here: the widgets are made first, then the signals are connected, then the
// language, geometry and settings are registered, since those callbacks work on finished widgets
// and on the title.
TFServis::TFServis(QWidget* parent) : QDialog(parent), Zaznamy(std::make_unique<TServis>())
{
    setObjectName(QString::fromLatin1(Sekce));
    setModal(true);
    resize(620, 420);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    // The object names set here and in tlacitko are fixed identifiers independent of the visible
    // caption, which a language may change.
    auto akce = [this](QMenu* m, const char* jmeno, const char* text) {
        auto* a = m->addAction(U(text));
        a->setObjectName(QString::fromLatin1(jmeno));
        return a;
    };
    Menu = new QMenuBar(this);
    l->setMenuBar(Menu);
    QMenu* soubor = Menu->addMenu(U("&Soubor"));
    MNovy = akce(soubor, "MNovy", "&Nový");
    MNovy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    MOtevrit = akce(soubor, "MOtevrit", "&Otevřít...");
    MOtevrit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    MUlozit = akce(soubor, "MUlozit", "&Uložit");
    MUlozit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MUlozitJako = akce(soubor, "MUlozitJako", "Uložit &jako...");
    QMenu* exporty = soubor->addMenu(U("Export"));
    exporty->setObjectName(QStringLiteral("MExport"));
    Exportdotabulky1 = akce(exporty, "Exportdotabulky1", "Tabulka...");
    Webovstrnka1 = akce(exporty, "Webovstrnka1", "Webová stránka...");
    MNacistKm = akce(soubor, "MNacistKm", "Načíst km z deníku...");
    soubor->addSeparator();
    MZavrit = akce(soubor, "MZavrit", "&Zavřít");
    QMenu* zaznam = Menu->addMenu(U("&Záznam"));
    MPridat = akce(zaznam, "MPridat", "&Přidat...");
    MUpravit = akce(zaznam, "MUpravit", "&Upravit...");
    MOdstranit = akce(zaznam, "MOdstranit", "&Odstranit");

    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    auto tlacitko = [this](const char* jmeno, const char* text, QStyle::StandardPixmap ikona) {
        auto* a = ToolBar->addAction(style()->standardIcon(ikona), U(text));
        a->setObjectName(QString::fromLatin1(jmeno));
        a->setToolTip(U(text));
        return a;
    };
    BNovy = tlacitko("BNovy", "Nový servis (CTRL+N)", QStyle::SP_FileIcon);
    BOtevrit = tlacitko("BOtevrit", "Otevřít servis... (CTRL+O)", QStyle::SP_DialogOpenButton);
    BUlozit = tlacitko("BUlozit", "Uložit servis", QStyle::SP_DialogSaveButton);
    ToolBar->addSeparator();
    BPridat = tlacitko("BPridat", "Přidat záznam...", QStyle::SP_FileDialogNewFolder);
    BUpravit = tlacitko("BUpravit", "Upravit záznam...", QStyle::SP_FileDialogDetailedView);
    BOdstranit = tlacitko("BOdstranit", "Ostranit záznam", QStyle::SP_TrashIcon);
    l->addWidget(ToolBar);

    PopUpZaznam = new QMenu(this);
    PopUpZaznam->setObjectName(QStringLiteral("PopUpZaznam"));
    PUpravit = akce(PopUpZaznam, "PUpravit", "&Upravit...");
    POdstranit = akce(PopUpZaznam, "POdstranit", "&Odstranit");

    LVZaznamy = new TSeznamRadku({U("Datum"), U("Kolo"), U("Komponenta"), U("Cena"), U("Popis"), U("Vzdálenost")},
                                 false, this);
    LVZaznamy->setObjectName(QStringLiteral("LVZaznamy"));
    // One width for each of the six captions above; a new column needs an entry here and a higher
    // bound in the loop.
    const int sirky[] = {75, 75, 75, 75, 120, 75};
    for (int i = 0; i < 6; ++i)
        LVZaznamy->header()->resizeSection(i, sirky[i]);
    // Room at least for the captions in this screen's font.
    LVZaznamy->RozsirSloupceNaObsah();
    LVZaznamy->setItemDelegateForColumn(3, new TVpravo(LVZaznamy));
    LVZaznamy->setItemDelegateForColumn(SloupecVzdalenosti, new TVpravo(LVZaznamy));
    LVZaznamy->setContextMenuPolicy(Qt::CustomContextMenu);
    LVZaznamy->header()->setSectionsClickable(true);
    l->addWidget(LVZaznamy, 1);

    auto* filtry = new QGridLayout;
    filtry->setContentsMargins(6, 6, 6, 6);
    l->addLayout(filtry);
    auto popisek = [this](const char* jmeno, const char* text) {
        auto* p = new QLabel(U(text), this);
        p->setObjectName(QString::fromLatin1(jmeno));
        return p;
    };
    DTOd = new QDateEdit(this);
    DTOd->setObjectName(QStringLiteral("DTOd"));
    DTDo = new QDateEdit(this);
    DTDo->setObjectName(QStringLiteral("DTDo"));
    for (QDateEdit* d : {DTOd, DTDo}) {
        d->setDisplayFormat(QStringLiteral("d.M.yyyy"));
        d->setCalendarPopup(true);
        // Both date boxes share this lower bound, and Otevri sets the start to 1 January 1900,
        // which lies just above it.
        d->setMinimumDate(QDate(1899, 12, 30));
    }
    CKolo = new QComboBox(this);
    CKolo->setObjectName(QStringLiteral("CKolo"));
    CKomponenta = new QComboBox(this);
    CKomponenta->setObjectName(QStringLiteral("CKomponenta"));
    filtry->addWidget(popisek("LOd", "Pouze zásahy od data"), 0, 0);
    filtry->addWidget(DTOd, 0, 1);
    filtry->addWidget(popisek("LDo", "do data"), 0, 2);
    filtry->addWidget(DTDo, 0, 3);
    filtry->addWidget(popisek("LKolo", "Pouze zásahy na kole"), 1, 0);
    filtry->addWidget(CKolo, 1, 1, 1, 3);
    filtry->addWidget(popisek("LKomponenta", "Pouze zásahy na komponentě"), 2, 0);
    filtry->addWidget(CKomponenta, 2, 1, 1, 3);

    PAgregace = new QWidget(this);
    PAgregace->setObjectName(QStringLiteral("PAgregace"));
    auto* a = new QGridLayout(PAgregace);
    a->setContentsMargins(6, 0, 6, 6);
    LCena1 = popisek("LCena1", "Celková cena");
    LCena2 = popisek("LCena2", "0");
    LPocet1 = popisek("LPocet1", "Počet záznamů");
    LPocet2 = popisek("LPocet2", "0");
    a->addWidget(LCena1, 0, 0);
    a->addWidget(LCena2, 0, 1);
    a->addWidget(LPocet1, 1, 0);
    a->addWidget(LPocet2, 1, 1);
    a->setColumnStretch(1, 1);
    // The totals stay hidden until ukazAgregaci finds something to show.
    PAgregace->hide();
    l->addWidget(PAgregace);

    // At the start nothing is modified and no row is selected. Later zmeneno and the save methods
    // switch the first two, LVZaznamySelectItem the other four.
    for (QAction* x : {BUlozit, MUlozit, BUpravit, BOdstranit, MUpravit, MOdstranit})
        x->setEnabled(false);

    // The inner lambda copies the method pointer f, so the connection stays valid after this
    // constructor's locals are gone.
    auto pripoj = [this](QAction* x, void (TFServis::*f)()) {
        connect(x, &QAction::triggered, this, [this, f] { Bezpecne([&] { (this->*f)(); }); });
    };
    pripoj(BNovy, &TFServis::BNovyDenikClick);
    pripoj(MNovy, &TFServis::BNovyDenikClick);
    pripoj(BOtevrit, &TFServis::BOtevritClick);
    pripoj(MOtevrit, &TFServis::BOtevritClick);
    pripoj(BUlozit, &TFServis::BUlozitClick);
    pripoj(MUlozit, &TFServis::BUlozitClick);
    // Connected by hand because UlozitJako returns bool, which does not fit the void method
    // pointer that pripoj takes.
    connect(MUlozitJako, &QAction::triggered, this, [this] { Bezpecne([&] { UlozitJako(); }); });
    pripoj(BPridat, &TFServis::BNovyClick);
    pripoj(MPridat, &TFServis::BNovyClick);
    for (QAction* x : {BUpravit, MUpravit, PUpravit})
        pripoj(x, &TFServis::LVZaznamyDblClick);
    for (QAction* x : {BOdstranit, MOdstranit, POdstranit})
        pripoj(x, &TFServis::BOdstranitClick);
    pripoj(MNacistKm, &TFServis::MNacistKmClick);
    pripoj(Exportdotabulky1, &TFServis::Exportdotabulky1Click);
    pripoj(Webovstrnka1, &TFServis::Webovstrnka1Click);
    // close() sends a close event, so this command also passes through the save question in
    // closeEvent.
    connect(MZavrit, &QAction::triggered, this, &QDialog::close);
    connect(LVZaznamy, &QAbstractItemView::doubleClicked, this, [this] { Bezpecne([&] { LVZaznamyDblClick(); }); });
    connect(LVZaznamy->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Bezpecne([&] { LVZaznamySelectItem(); }); });
    // A model reset clears the selection without emitting selectionChanged, so the edit and delete
    // commands are updated from the reset as well.
    connect(LVZaznamy->Model(), &QAbstractItemModel::modelReset, this, [this] { LVZaznamySelectItem(); });
    connect(LVZaznamy->header(), &QHeaderView::sectionClicked, this,
            [this](int s) { Bezpecne([&] { LVZaznamyColumnClick(s); }); });
    connect(LVZaznamy, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // No pop-up until a row is selected.
        if (Vybrany())
            PopUpZaznam->popup(LVZaznamy->viewport()->mapToGlobal(p));
    });
    for (QDateEdit* d : {DTOd, DTDo})
        connect(d, &QDateEdit::dateChanged, this, [this] { Bezpecne([&] { DTDoChange(); }); });
    for (QComboBox* c : {CKolo, CKomponenta})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { Bezpecne([&] { DTDoChange(); }); });
    // Key presses go first to the child that has the focus, so the dialog watches these children
    // to catch Esc and the list's keys before they use them up.
    for (QWidget* w : std::initializer_list<QWidget*>{LVZaznamy, DTOd, DTDo, CKolo, CKomponenta})
        w->installEventFilter(this);

    nastavTitulek();
    RegistrujOknoJazyka(this);
    // The caption is composed of the language's name of the window and the file's name.
    PoNacteniJazyka(this, [this](const platform::TIniSoubor&) { nastavTitulek(); });
    RegistrujOknoSGeometrii(this);
    // Used twice: as the registered load callback of the section and once directly at the end of
    // the constructor. It changes only fields, not the list; the book itself is read later by
    // Otevri.
    auto nacti = [this](const platform::TRegistr& reg) {
        NazevServisu = reg.ReadCesta(Sekce, "NazevServisu", "Novy.svs");
        VychoziKolo = reg.ReadString(Sekce, "VychoziKolo", "");
        VychoziMena = reg.ReadString(Sekce, "VychoziMena", "");
        const TRazeni r = NactiRazeni(reg, Sekce, "Zaznamy");
        RaditSloupec = r.Sloupec;
        RaditVzestupne = r.Vzestupne;
        AdresarOtevreni = reg.ReadCesta(Sekce, "AdresarOtevreni", "");
        AdresarUlozeni = reg.ReadCesta(Sekce, "AdresarUlozeni", "");
        std::error_code ec;
        if (!NazevServisu.empty() && !fs::exists(NazevServisu, ec)) {
            // A name not found as it stands is tried in the diary folder: "Novy.svs" becomes that
            // folder plus "Novy.svs". An absolute path replaces the left side of the / operator,
            // so a missing absolute file fails again and the name is emptied, which leaves an
            // unnamed book.
            const fs::path vDeniku = VratSlozkuDeniku() / NazevServisu;
            NazevServisu = fs::exists(vDeniku, ec) ? vDeniku.string() : std::string();
        }
    };
    RegistrujSekciOkna(this, Sekce, nacti, [this](platform::TRegistr& reg) {
        reg.WriteCesta(Sekce, "NazevServisu", NazevServisu);
        reg.WriteString(Sekce, "VychoziKolo", VychoziKolo);
        reg.WriteString(Sekce, "VychoziMena", VychoziMena);
        UlozRazeni(reg, Sekce, "Zaznamy", {RaditSloupec, RaditVzestupne});
        reg.WriteCesta(Sekce, "AdresarOtevreni", AdresarOtevreni);
        reg.WriteCesta(Sekce, "AdresarUlozeni", AdresarUlozeni);
    });
    // Made after the start-up load: its keys are read now.
    nacti(platform::TRegistr());
}

TFServis::~TFServis()
{
    // Only the instance the global points to clears it, so destroying another TFServis leaves the
    // shared one reachable. Once it is null, the static Zobraz makes a new window.
    if (FServis == this)
        FServis = nullptr;
}

std::string TFServis::Titulek() const { return Zprava("FServis"); }

void TFServis::nastavTitulek()
{
    std::string t = Titulek();
    // The file name is converted to CP1250 to match the rest of the string, as the whole is
    // decoded by Q afterwards. An unnamed book shows the window's name alone.
    if (!NazevServisu.empty())
        t += " : " + platform::utf8ToCp1250(fs::path(NazevServisu).filename().string());
    setWindowTitle(Q(t));
}

void TFServis::Zobraz(QWidget* parent)
{
    // The parent counts only when the window is first made; later calls reuse the instance with
    // its records and its first parent.
    if (!FServis)
        FServis = new TFServis(parent);
    FServis->Zobraz();
}

void TFServis::Otevri()
{
    // setDate emits dateChanged, which leads to DTDoChange; the flag keeps the list from being
    // filtered twice while the dates are half set.
    Aktualizace = true;
    DTOd->setDate(QDate(1900, 1, 1));
    DTDo->setDate(QDate::currentDate());
    PAgregace->hide();
    LCena2->setText(QStringLiteral("0"));
    LPocet2->setText(QStringLiteral("0"));
    QHeaderView* h = LVZaznamy->header();
    // A hidden section reports size 0, so the width is remembered only while the column is
    // visible. A column dragged to under 11 pixels comes back as 75, e.g. 8 gives 75 and 90 stays
    // 90.
    if (!h->isSectionHidden(SloupecVzdalenosti)) {
        const int sirka = h->sectionSize(SloupecVzdalenosti);
        SirkaVzdalenosti = sirka < 11 ? 75 : sirka;
    }
    h->setSectionHidden(SloupecVzdalenosti, true);
    Aktualizace = false;
    // The file is read only when no records are in memory, so opening the window again keeps the
    // book already loaded.
    if (Zaznamy->Zaznamy.empty() && !NazevServisu.empty())
        OtevriServis();
    // Must follow the load, since the choices are collected from the records, and must stay
    // outside the guarded part above, because NaplnFiltry itself ends by clearing Aktualizace.
    NaplnFiltry();
    LVZaznamy->setFocus();
    if (LVZaznamy->Model()->VratPocet() > 0)
        LVZaznamy->Vyber(0);
}

void TFServis::Zavri()
{
    // Without the diary druhaHodnota counts records again at the next opening. The column is shown
    // again with its remembered width, which Otevri reads back before hiding it.
    DenikKm.reset();
    LVZaznamy->header()->setSectionHidden(SloupecVzdalenosti, false);
    LVZaznamy->header()->resizeSection(SloupecVzdalenosti, SirkaVzdalenosti);
}

void TFServis::Zobraz()
{
    Otevri();
    NadOknyNahore(this);
    // exec() blocks until the dialog is closed, so Zavri runs once per showing, after any save
    // question has been answered.
    exec();
    Zavri();
}

TFiltrServisu TFServis::filtr() const
{
    TFiltrServisu f;
    f.Od = ZQDate(DTOd->date());
    f.Do = ZQDate(DTDo->date());
    // Index 0 is the "none chosen" entry from NaplnFiltry, so its text must not get into the
    // filter; the field then keeps its default.
    if (CKolo->currentIndex() > 0)
        f.Kolo = C(CKolo->currentText());
    if (CKomponenta->currentIndex() > 0)
        f.Komponenta = C(CKomponenta->currentText());
    return f;
}

void TFServis::OtevriServis()
{
    // The old records go away here, so the row pointers are not to be followed until
    // ZobrazVSeznamu has filled radky_ from the new book.
    Zaznamy = std::make_unique<TServis>();
    std::error_code ec;
    if (fs::exists(NazevServisu, ec)) {
        const TVysledekDeniku v = Zaznamy->NactiZeSouboru(NazevServisu);
        // A file that cannot be opened gives an empty book quietly; a damaged one says where.
        if (!v && FZprava && fs::is_regular_file(NazevServisu, ec))
            FZprava->Zobraz(v.Chyba, TFZprava::IkonaChyba, TFZprava::SadaOk);
    }
    // Filters by the dates alone: the two boxes still list names from before this load, and both
    // callers refill them with NaplnFiltry right afterwards.
    TFiltrServisu f;
    f.Od = ZQDate(DTOd->date());
    f.Do = ZQDate(DTDo->date());
    Zaznamy->ZobrazVSeznamu(f, radky_);
    LCena2->setText(Q(Zaznamy->SpoctiCeny(f)));
    LPocet2->setText(QString::number(radky_.size()));
    serad();
    ukazAgregaci();
    nastavTitulek();
    // What was just read equals the file, so there is nothing to save and UlozitZmeny will not
    // ask.
    BUlozit->setEnabled(false);
    MUlozit->setEnabled(false);
}

void TFServis::ukazAgregaci()
{
    // Judges by the label texts, so it must run after both are set. The panel hides only when both
    // read exactly "0"; with a diary loaded the second ends in " km" and the panel stays visible.
    PAgregace->setVisible(!(LCena2->text() == QLatin1String("0") && LPocet2->text() == QLatin1String("0")));
}

void TFServis::druhaHodnota()
{
    // Without a diary the second total is the number of rows in the model, so serad or NastavRadky
    // has to come before this call.
    if (!DenikKm) {
        LPocet1->setText(U("Počet záznamů"));
        LPocet2->setText(QString::number(LVZaznamy->Model()->VratPocet()));
        return;
    }
    LPocet1->setText(LVZaznamy->Model()->headerData(SloupecVzdalenosti, Qt::Horizontal, Qt::DisplayRole).toString());
    // Dates are day numbers with the time as a fraction; floor drops the time, so a trip at
    // 45001.7 still belongs to a range ending on day 45001.
    const double od = std::floor(ZQDate(DTOd->date())), po = std::floor(ZQDate(DTDo->date()));
    const std::string kolo = CKolo->currentIndex() > 0 ? C(CKolo->currentText()) : std::string();
    double km = 0;
    // Sums the diary's trips, not the records, so a trip counts once however many records follow
    // it. The bike filter applies, while the component filter has no counterpart in a trip.
    for (const auto& t : DenikKm->Vylety) {
        const double den = std::floor(t->Datum);
        if (den >= od && den <= po && (kolo.empty() || t->Kolo == kolo))
            km += t->Vzdalenost;
    }
    LPocet2->setText(QString::fromStdString(platform::formatGeneral(ZaokrouhliNa(km, 1)) + " km"));
}

void TFServis::DTDoChange()
{
    // Programmatic changes of the dates and boxes arrive here too; Otevri and NaplnFiltry raise
    // the flag around theirs and bring the list up to date by other calls.
    if (Aktualizace)
        return;
    const TFiltrServisu f = filtr();
    Zaznamy->ZobrazVSeznamu(f, radky_);
    LCena2->setText(Q(Zaznamy->SpoctiCeny(f)));
    // Sorting also hands the rows to the model, whose count druhaHodnota then reads; ukazAgregaci
    // comes last because it looks at both finished labels.
    serad();
    druhaHodnota();
    ukazAgregaci();
}

void TFServis::NaplnFiltry()
{
    // Clearing the boxes, adding the first item and setting the index all emit
    // currentIndexChanged, and without the flag each would filter the list by a half-filled box.
    Aktualizace = true;
    // The choice is remembered by its text, since indexes shift when the boxes are rebuilt. A name
    // that no longer occurs in any record falls back to index 0.
    const QString kolo = CKolo->currentIndex() > 0 ? CKolo->currentText() : QString();
    const QString komponenta = CKomponenta->currentIndex() > 0 ? CKomponenta->currentText() : QString();
    CKolo->clear();
    CKomponenta->clear();
    CKolo->addItem(Q(Zprava("KoloNevybrano")));
    CKomponenta->addItem(Q(Zprava("KomponentaNevybrana")));
    std::vector<std::string> kola, komponenty;
    int vybraneKolo = 0, vybranaKomponenta = 0;
    for (const auto& z : Zaznamy->Zaznamy) {
        // Each name is added once, in the order of its first record: bikes A, B, A give the items
        // "none", A, B. The linear search runs for every record.
        if (std::find(kola.begin(), kola.end(), z->Kolo) == kola.end()) {
            kola.push_back(z->Kolo);
            CKolo->addItem(Q(z->Kolo));
            if (!kolo.isEmpty() && Q(z->Kolo) == kolo)
                vybraneKolo = CKolo->count() - 1;
        }
        if (std::find(komponenty.begin(), komponenty.end(), z->Komponenta) == komponenty.end()) {
            komponenty.push_back(z->Komponenta);
            CKomponenta->addItem(Q(z->Komponenta));
            if (!komponenta.isEmpty() && Q(z->Komponenta) == komponenta)
                vybranaKomponenta = CKomponenta->count() - 1;
        }
    }
    CKolo->setCurrentIndex(vybraneKolo);
    CKomponenta->setCurrentIndex(vybranaKomponenta);
    Aktualizace = false;
}

int TFServis::LVZaznamyCompare(const TZaznam& a, const TZaznam& b) const
{
    int v = 0;
    switch (RaditSloupec) {
    // Only the day counts, so two records from the same day are equal here and keep their present
    // order.
    case 0: v = Znamenko(std::floor(a.Datum), std::floor(b.Datum)); break;
    case 1: v = Znamenko(Q(a.Kolo).localeAwareCompare(Q(b.Kolo))); break;
    case 2: v = Znamenko(Q(a.Komponenta).localeAwareCompare(Q(b.Komponenta))); break;
    case 3: v = Znamenko(a.Cena, b.Cena); break;
    case 4: v = Znamenko(Q(a.Popis).localeAwareCompare(Q(b.Popis))); break;
    case 5: v = Znamenko(a.Vzdalenost, b.Vzdalenost); break;
    // A column number outside 0 to 5, which may come from the settings, makes all records equal
    // and leaves the order as it is.
    default: break;
    }
    return RaditVzestupne ? v : -v;
}

void TFServis::serad()
{
    // The selection is read before the model gets new rows, as the reset drops it. The pointer is
    // only compared with the new rows and never followed.
    const TZaznam* vybrany = Vybrany();
    // The sort is stable and works on radky_ in place: clicking the date and then the bike leaves
    // the records of one bike in date order. Every row's Data must point to a living record.
    std::stable_sort(radky_.begin(), radky_.end(), [this](const platform::TRadek& a, const platform::TRadek& b) {
        return LVZaznamyCompare(*static_cast<const TZaznam*>(a.Data), *static_cast<const TZaznam*>(b.Data)) < 0;
    });
    LVZaznamy->Model()->NastavRadky(radky_);
    for (std::size_t i = 0; i < radky_.size(); ++i)
        if (radky_[i].Data == vybrany)
            LVZaznamy->Vyber(static_cast<int>(i));
    LVZaznamySelectItem();
}

TZaznam* TFServis::Vybrany() const
{
    // Returns the record of the first selected row, or null when nothing is selected. The book
    // keeps ownership, so the pointer must not be kept past a deletion or a load.
    const std::vector<int> v = LVZaznamy->Vybrane();
    if (v.empty())
        return nullptr;
    const platform::TRadek* r = LVZaznamy->Model()->Radek(v.front());
    return r ? static_cast<TZaznam*>(r->Data) : nullptr;
}

void TFServis::LVZaznamySelectItem()
{
    const bool vybrano = Vybrany() != nullptr;
    // PUpravit and POdstranit are left out because their menu opens only over a selected row.
    for (QAction* x : {BUpravit, MUpravit, BOdstranit, MOdstranit})
        x->setEnabled(vybrano);
}

void TFServis::LVZaznamyColumnClick(int sloupec)
{
    // A second click on the same column reverses the direction, while another column starts
    // ascending. The settings callback writes both values, so the order lasts to the next start.
    if (sloupec == RaditSloupec)
        RaditVzestupne = !RaditVzestupne;
    else {
        RaditSloupec = sloupec;
        RaditVzestupne = true;
    }
    serad();
}

void TFServis::zmeneno()
{
    // BUlozit also works for an unnamed book, where BUlozitClick turns to UlozitJako; MUlozit
    // needs a name. UlozitZmeny reads only BUlozit, so that one must be on after every change.
    BUlozit->setEnabled(true);
    MUlozit->setEnabled(!NazevServisu.empty());
}

void TFServis::pridejRadek(TZaznam* z)
{
    // The row is added whatever the filters say, so a new record is seen at once even if it does
    // not match them. The caller still has to call serad, as the model does not know the row yet.
    radky_.emplace_back();
    z->ZobrazVSeznamu(radky_.back());
}

void TFServis::BNovyClick()
{
    if (!FZaznam)
        FZaznam = new TFZaznam(this);
    // Until the dialog is confirmed the record belongs to this pointer, so cancelling destroys it
    // and the book stays untouched.
    auto z = std::make_unique<TZaznam>();
    z->Kolo = VychoziKolo;
    z->Mena = VychoziMena;
    if (!FZaznam->Zobraz(*z))
        return;
    // The next new record starts with the bike and currency just confirmed; both are also written
    // to the settings.
    VychoziKolo = z->Kolo;
    VychoziMena = z->Mena;
    // From here the book takes over the record. The row is made after that, because it keeps the
    // same pointer in Data.
    TZaznam* novy = z.release();
    Zaznamy->Pridej(novy);
    pridejRadek(novy);
    serad();
    zmeneno();
    LCena2->setText(Q(Zaznamy->SpoctiCeny(filtr())));
    druhaHodnota();
    ukazAgregaci();
    NaplnFiltry();
}

void TFServis::LVZaznamyDblClick()
{
    TZaznam* z = Vybrany();
    // With no row selected, the edit command works as adding.
    if (!z) {
        BNovyClick();
        return;
    }
    if (!FZaznam)
        FZaznam = new TFZaznam(this);
    if (FZaznam->Zobraz(*z)) {
        // Rows carry texts made from the record, not the record itself, so the edited one must be
        // rendered again before sorting and showing.
        for (platform::TRadek& r : radky_)
            if (r.Data == z)
                z->ZobrazVSeznamu(r);
        serad();
        zmeneno();
        LCena2->setText(Q(Zaznamy->SpoctiCeny(filtr())));
        druhaHodnota();
        ukazAgregaci();
    }
    NaplnFiltry();
}

void TFServis::BOdstranitClick()
{
    TZaznam* z = Vybrany();
    if (!z || !FZprava)
        return;
    // Answer 0 is yes; any other answer, closing the question included, keeps the record.
    if (FZprava->Zobraz(Zprava("OdstranitZaznam"), TFZprava::IkonaDotaz, TFZprava::SadaAnoNe) != 0)
        return;
    // The row is removed before the record, so radky_ never holds a pointer to a deleted one.
    // After Smaz, z is not used again.
    radky_.erase(std::remove_if(radky_.begin(), radky_.end(), [z](const platform::TRadek& r) { return r.Data == z; }),
                 radky_.end());
    Zaznamy->Smaz(z);
    LVZaznamy->Model()->NastavRadky(radky_);
    // Deleting the last record of an unnamed book leaves nothing worth saving, so the button goes
    // off and no question follows. With a file name even an empty book counts as modified.
    BUlozit->setEnabled(!(NazevServisu.empty() && Zaznamy->Zaznamy.empty()));
    MUlozit->setEnabled(!NazevServisu.empty());
    LCena2->setText(Q(Zaznamy->SpoctiCeny(filtr())));
    druhaHodnota();
    ukazAgregaci();
    NaplnFiltry();
    LVZaznamySelectItem();
}

bool TFServis::UlozitZmeny()
{
    // Returns true when the caller may go on and drop the book. An unmodified book passes without
    // a question.
    if (!BUlozit->isEnabled() || !FZprava)
        return true;
    // Answer 0 saves, 1 discards the changes and anything else cancels. A failed save or a
    // cancelled file dialog also gives false, so the caller stops and no records are lost.
    switch (FZprava->Zobraz(Zprava("UlozitServis"), TFZprava::IkonaDotaz, TFZprava::SadaAnoNeStorno)) {
    case 0:
        if (NazevServisu.empty())
            return UlozitJako();
        return UlozDo(NazevServisu);
    case 1: return true;
    default: return false;
    }
}

bool TFServis::UlozDo(const fs::path& soubor)
{
    const TVysledekDeniku v = Zaznamy->UlozDoSouboru(soubor);
    if (!v) {
        // The book stays modified and the save commands stay at hand.
        if (FZprava)
            FZprava->Zobraz(v.Chyba, TFZprava::IkonaChyba, TFZprava::SadaOk);
        zmeneno();
        return false;
    }
    BUlozit->setEnabled(false);
    MUlozit->setEnabled(false);
    return true;
}

void TFServis::BUlozitClick()
{
    if (NazevServisu.empty())
        UlozitJako();
    else
        UlozDo(NazevServisu);
}

bool TFServis::UlozitJako()
{
    QFileDialog d(this);
    d.setObjectName(QStringLiteral("SD"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(U("Servisní záznamy (*.svs)"));
    std::error_code ec;
    const fs::path slozka = fs::path(NazevServisu).parent_path();
    // The folder of the current file is preferred; the last folder used for saving serves when the
    // book has no name or its folder is gone.
    if (!NazevServisu.empty() && fs::is_directory(slozka, ec))
        d.setDirectory(QString::fromStdString(slozka.string()));
    else if (!AdresarUlozeni.empty())
        d.setDirectory(QString::fromStdString(AdresarUlozeni));
    d.selectFile(QString::fromStdString(BezPripony(NazevServisu)));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return false;
    fs::path soubor = d.selectedFiles().front().toStdString();
    AdresarUlozeni = soubor.parent_path().string();
    // Any other ending is kept and extended: "kniha.2" becomes "kniha.2.svs", while "kniha.SVS"
    // stays as typed.
    if (QString::fromStdString(soubor.extension().string()).toLower() != QLatin1String(".svs"))
        soubor += ".svs";
    const std::string predchozi = NazevServisu;
    NazevServisu = soubor.string();
    if (!UlozDo(soubor)) {
        // The name goes back to the old one, and zmeneno runs again because its call inside UlozDo
        // still saw the new name. For a book that was unnamed, this switches MUlozit off again.
        NazevServisu = predchozi;
        zmeneno();
        return false;
    }
    nastavTitulek();
    return true;
}

void TFServis::BNovyDenikClick()
{
    // The question comes before anything is thrown away, so a cancel leaves book, rows and name as
    // they were.
    if (!UlozitZmeny())
        return;
    Zaznamy = std::make_unique<TServis>();
    NazevServisu.clear();
    // These rows still point to the records just released; both radky_ and the model are emptied
    // before anything looks up a selected record.
    radky_.clear();
    LVZaznamy->Model()->NastavRadky(radky_);
    NaplnFiltry();
    BUlozit->setEnabled(false);
    MUlozit->setEnabled(false);
    nastavTitulek();
    PAgregace->hide();
}

void TFServis::BOtevritClick()
{
    if (!UlozitZmeny())
        return;
    QFileDialog d(this, U("Otevřít servis"));
    d.setObjectName(QStringLiteral("OD"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setNameFilter(U("Servisní záznamy (*.svs)"));
    std::error_code ec;
    const fs::path slozka = fs::path(NazevServisu).parent_path();
    if (!NazevServisu.empty() && fs::is_directory(slozka, ec))
        d.setDirectory(QString::fromStdString(slozka.string()));
    else if (!AdresarOtevreni.empty())
        d.setDirectory(QString::fromStdString(AdresarOtevreni));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    // The distances came from a diary matched with the former book, so the diary is dropped once a
    // new file has been chosen, not when the dialog is cancelled.
    DenikKm.reset();
    const fs::path soubor = d.selectedFiles().front().toStdString();
    AdresarOtevreni = soubor.parent_path().string();
    // OtevriServis takes no argument and reads this field, so it has to be set first.
    NazevServisu = soubor.string();
    OtevriServis();
    NaplnFiltry();
}

fs::path TFServis::archivKm() const { return VratDocasnouSlozku() / "servis-km.dnz"; }

bool TFServis::NactiKm(const fs::path& soubor)
{
    const std::string pripona = MalaPripona(soubor);
    // Another extension is refused before the current diary is released, so the distances on show
    // stay usable.
    if (pripona != ".dnz" && pripona != ".dnk")
        return false;
    // The old diary is released before a new one is made, since both are given the same path from
    // archivKm.
    DenikKm.reset();
    auto denik = std::make_unique<TDenik>(archivKm());
    const TVysledekDeniku v = pripona == ".dnz" ? denik->OtevriDnz(soubor) : denik->NactiZeSouboru(soubor);
    if (!v) {
        if (FZprava)
            FZprava->Zobraz(v.Chyba, TFZprava::IkonaChyba, TFZprava::SadaOk);
        return false;
    }
    // The diary is kept after the loop because druhaHodnota sums its trips anew at every filter
    // change.
    DenikKm = std::move(denik);
    bool nejaky = false;
    for (auto& z : Zaznamy->Zaznamy) {
        // Starting from zero keeps a second load from adding to the first. Each record then gets
        // the kilometres of its bike up to and including its day: trips of 10 km on day 45000 and
        // 20 km on day 45001 give 30 for a record on day 45001, and 10 for one on day 45000.
        z->Vzdalenost = 0;
        for (const auto& t : DenikKm->Vylety)
            if (t->Kolo == z->Kolo && std::floor(t->Datum) <= std::floor(z->Datum))
                z->Vzdalenost += t->Vzdalenost;
        if (z->Vzdalenost > 0)
            nejaky = true;
    }
    // When no trip matches any record, the column is not brought up. Otherwise DTDoChange rebuilds
    // the rows with the new distances and renews the totals.
    if (nejaky) {
        LVZaznamy->header()->setSectionHidden(SloupecVzdalenosti, false);
        LVZaznamy->header()->resizeSection(SloupecVzdalenosti, SirkaVzdalenosti);
        DTDoChange();
    }
    return true;
}

void TFServis::MNacistKmClick()
{
    QFileDialog d(this, U("Otevřít deník"));
    d.setObjectName(QStringLiteral("OD"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setNameFilter(U("Deník Velkora (*.dnk *.dnz)"));
    if (!AdresarOtevreni.empty())
        d.setDirectory(QString::fromStdString(AdresarOtevreni));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    const fs::path soubor = d.selectedFiles().front().toStdString();
    // This folder is shared with opening a service file, so each of the two dialogs may start
    // where the other ended.
    AdresarOtevreni = soubor.parent_path().string();
    NactiKm(soubor);
}

bool TFServis::ExportujCsv(const fs::path& soubor)
{
    std::vector<TSloupecDeniku> sloupce;
    const QHeaderView* h = LVZaznamy->header();
    // Columns follow their logical index, not the order dragged on screen. Hidden ones are left
    // out, so distances are exported only after a diary has brought the column up.
    for (int i = 0; i < h->count(); ++i)
        if (!h->isSectionHidden(i) && h->sectionSize(i) > 0)
            sloupce.push_back({i, C(LVZaznamy->Model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString())});
    const std::string csv = CsvServisu(LVZaznamy->Model()->Radky(), sloupce);
    return platform::writeFileAtomic(soubor, csv);
}

bool TFServis::ExportujHtml(const fs::path& soubor)
{
    // The page is built from CP1250 bytes, which is why the charset declared below is
    // windows-1250; the two must change together.
    const std::string titulek = EscapujHtml(Titulek());
    std::string s;
    s += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
         "\"http://www.w3.org/TR/html4/loose.dtd\">\n";
    s += "<html>\n<head>\n";
    s += "  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\n";
    s += "  <meta http-equiv=\"Content-Language\" content=\"cs,sk\">\n";
    s += "  <title>" + titulek + "</title>\n";
    s += "</head>\n";
    s += "<body>\n<div>\n  <h1>" + titulek + "</h1>\n";
    s += "  <table>\n    <tr>";
    const QHeaderView* h = LVZaznamy->header();
    std::vector<int> sloupce;
    for (int i = 0; i < h->count(); ++i)
        if (!h->isSectionHidden(i) && h->sectionSize(i) > 0)
            sloupce.push_back(i);
    for (int i : sloupce)
        s += "<th>" + EscapujHtml(C(LVZaznamy->Model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString())) + "</th>";
    s += "</tr>\n";
    for (const platform::TRadek& r : LVZaznamy->Model()->Radky()) {
        s += "    <tr>";
        for (int i : sloupce) {
            const std::size_t k = static_cast<std::size_t>(i);
            // Column 0 is the row's Caption and column i is SubItems[i - 1], so column 3 reads
            // SubItems[2] and needs at least three items. A shorter row gives an empty cell.
            const std::string text = i == 0 ? r.Caption : (k <= r.SubItems.size() ? r.SubItems[k - 1] : std::string());
            const bool vpravo = i == 3 || i == SloupecVzdalenosti;
            s += std::string(vpravo ? "<td align=\"right\">" : "<td>") + EscapujHtml(text) + "</td>";
        }
        s += "</tr>\n";
    }
    s += "  </table>\n";
    s += "</div>\n</body>\n</html>\n";
    return platform::writeFileAtomic(soubor, s);
}

// Returns nothing on cancel. The extension is left to the callers, as each export has its own, and
// the chosen folder is shared with Save As.
std::optional<fs::path> TFServis::ZeptejSeNaExport(const char* titulek, const char* filtr)
{
    QFileDialog d(this, U(titulek));
    d.setObjectName(QStringLiteral("SD"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(U(filtr));
    if (!AdresarUlozeni.empty())
        d.setDirectory(QString::fromStdString(AdresarUlozeni));
    d.selectFile(QString::fromStdString(BezPripony(NazevServisu)));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    const fs::path soubor = d.selectedFiles().front().toStdString();
    AdresarUlozeni = soubor.parent_path().string();
    return soubor;
}

void TFServis::Exportdotabulky1Click()
{
    std::optional<fs::path> soubor = ZeptejSeNaExport("Export servisu do tabulky", "CSV soubor (*.csv)");
    if (!soubor)
        return;
    // += appends to the name itself, whereas / would start a new folder level: "servis" becomes
    // "servis.csv".
    if (!KonciNa(*soubor, ".csv"))
        *soubor += ".csv";
    if (ExportujCsv(*soubor) && FZprava)
        FZprava->Zobraz(Zprava("ExportUspesny"), TFZprava::IkonaInfo, TFZprava::SadaOk);
}

void TFServis::Webovstrnka1Click()
{
    std::optional<fs::path> soubor =
        ZeptejSeNaExport("Export servisu do webové stránky", "Webová stránka (*.html *.htm)");
    if (!soubor)
        return;
    // Both endings are tested because "x.html" does not end with ".htm". Any other name gets
    // ".htm", so "x.txt" becomes "x.txt.htm".
    if (!KonciNa(*soubor, ".html") && !KonciNa(*soubor, ".htm"))
        *soubor += ".htm";
    if (ExportujHtml(*soubor) && FZprava)
        FZprava->Zobraz(Zprava("ExportUspesny"), TFZprava::IkonaInfo, TFZprava::SadaOk);
}

void TFServis::closeEvent(QCloseEvent* e)
{
    // A close event for a window that is not shown skips the question. Ignoring the event keeps
    // the dialog open with its changes.
    if (isVisible() && !UlozitZmeny()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TFServis::keyPressEvent(QKeyEvent* e)
{
    // Esc closes through the save question, as the close box does.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TFServis::eventFilter(QObject* o, QEvent* e)
{
    // Returning true stops the key here. Esc is handled for each watched widget, the other keys
    // only for the list.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if (o == LVZaznamy) {
            // Enter and Delete respect the enabled state of their commands, so without a selected
            // row they fall through to QDialog; Insert needs no selection.
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && BUpravit->isEnabled()) {
                Bezpecne([&] { LVZaznamyDblClick(); });
                return true;
            }
            if (k->key() == Qt::Key_Insert) {
                Bezpecne([&] { BNovyClick(); });
                return true;
            }
            if (k->key() == Qt::Key_Delete && BOdstranit->isEnabled()) {
                Bezpecne([&] { BOdstranitClick(); });
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}
