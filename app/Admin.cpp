// The map-editing panel.
#include "app/Admin.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/ImportOkna.h"
#include "app/Ovladace.h"
#include "app/Prubeh.h"
#include "app/Nastaveni.h"
#include "app/SpojenaOblast.h"
#include "app/Zprava.h"
#include "editing/Generatory.h"
#include "editing/NastrojePanelu.h"
#include "editing/SpojeneOblasti.h"
#include "editing/ZnamkyTZ.h"
#include "mapview/Piktogramy.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Upravy.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/NastaveniOken.h"
#include "settings/Nastaveni.h"
#include "settings/Zpravy.h"

// Runs the modal panel in which an area's places, paths, objects and links to other maps are
// edited. Each tab pairs a table with a TModelSeznamu whose rows hold raw pointers to the area's
// own items, so a handler has to keep the area's list and the model's rows in step. Item dialogs
// and larger tools are reached through callbacks such as DialogMista, and NastavTlacitka enables
// buttons according to the selection and the callbacks that are set. Handlers record edits in
// Zmena, which Zobraz clears at the start and returns at the end.
TFAdmin* FAdmin = nullptr;

namespace {

// One name serves as the window's object name, its registry section and its section of messages,
// so changing it loses the saved settings and the translated texts together.
constexpr const char* Sekce = "FAdmin";

QStringList sloupce(std::initializer_list<const char*> s)
{
    QStringList v;
    for (const char* t : s)
        v << U(t);
    return v;
}

// The model must exist before the view, because setModel also creates the selection model that the
// constructor connects to. With vice set, several rows can be selected at once, which the object
// and map lists use for deleting in bulk.
QTableView* seznam(QWidget* rodic, const char* jmeno, TModelSeznamu* model, bool vice)
{
    auto* v = new QTableView(rodic);
    v->setObjectName(jmeno);
    v->setModel(model);
    // Whole-row selection is a requirement, not just a matter of looks: selectedRows() reports
    // only rows selected in every column, and both vybrane and NastavTlacitka rely on it.
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(vice ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(18);
    v->horizontalHeader()->setSectionsClickable(true);
    v->horizontalHeader()->setHighlightSections(false);
    v->setWordWrap(false);
    model->Obrazek = [](int i) -> QVariant { return ILItinerar().Ikona(i); };
    return v;
}

// The enabled state given here holds only until NastavTlacitka runs at the end of the constructor;
// it matters most for buttons that NastavTlacitka doesn't touch.
QPushButton* tlacitko(QWidget* rodic, QLayout* radek, const char* jmeno, const char* text, bool povolene = true)
{
    QPushButton* b = Tlacitko(rodic, jmeno, text);
    b->setEnabled(povolene);
    radek->addWidget(b);
    return b;
}

// Filter texts and the mask leave the Qt fields in windows-1250, the encoding that area names and
// messages use in this panel.
std::string text(const QLineEdit* e) { return platform::qStringToCp1250(e->text()); }

// The message with its first '#' replaced.
std::string nahrad(std::string t, const std::string& hodnota)
{
    // Replacing one mark per call lets callers fill several marks from left to right by calling
    // again with the next value. A text without a mark comes back unchanged.
    if (const std::size_t i = t.find('#'); i != std::string::npos)
        t.replace(i, 1, hodnota);
    return t;
}

} // namespace

// A text from ZpravyOken wins; when it is empty the built-in text found by section and id is used.
// An id unknown to both gives an empty string, not an error.
std::string TFAdmin::Zprava(const char* id)
{
    const std::string& t = ZpravyOken.Text(Sekce, id);
    if (!t.empty())
        return t;
    const int i = IndexZpravy(Sekce, id);
    return i >= 0 ? TZpravyOken::Vestaveny(i) : std::string();
}

TFAdmin::TFAdmin(QWidget* parent) : QDialog(parent)
{
    setObjectName(Sekce);
    setWindowTitle(U("Úpravy mapy"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setMinimumSize(652, 260);
    resize(842, 319);

    // The order of the headings is the column numbering. The sort column is saved to the registry
    // as a number, so inserting a heading in the middle would make an old setting sort by a
    // different column.
    MUzly = new TModelSeznamu(TDruhSeznamu::Mista,
                              sloupce({"Název", "ID", "Druh", "Důležitost", "Výška", "Šířka", "Délka", "Poznámka", "Fotky",
                                       "Texty", "Švy", "CV"}),
                              this);
    MHrany = new TModelSeznamu(TDruhSeznamu::Cesty,
                               sloupce({"ID", "Místo A", "Místo B", "Délka", "Typ", "Z1", "Z2", "Označení", "Název",
                                        "Poznámka", "Profil", "Tvar"}),
                               this);
    MEntity = new TModelSeznamu(TDruhSeznamu::Objekty, sloupce({"Nazev", "ID", "Typ", "Druh", "Tvar", "Poznámka"}), this);
    MOblasti = new TModelSeznamu(TDruhSeznamu::Mapy, sloupce({"Mapa", "Pozice"}), this);

    auto* hlavni = new QVBoxLayout(this);
    PC = new QTabWidget(this);
    PC->setObjectName("PC");
    hlavni->addWidget(PC, 1);

    // Sets the tab's member through the reference and returns the tab's layout, to which the
    // caller adds first the table and then a row of controls.
    auto karta = [&](QWidget*& ts, const char* jmeno, const char* titulek) {
        ts = new QWidget(PC);
        ts->setObjectName(jmeno);
        PC->addTab(ts, U(titulek));
        return new QVBoxLayout(ts);
    };
    auto editace = [](QWidget* rodic, QLayout* radek, const char* jmeno) {
        auto* e = new QLineEdit(rodic);
        e->setObjectName(jmeno);
        e->setMaximumWidth(140);
        radek->addWidget(e);
        return e;
    };

    // Places.
    {
        QVBoxLayout* l = karta(TSMista, "TSMista", "Místa");
        LVUzly = seznam(TSMista, "LVUzly", MUzly, false);
        l->addWidget(LVUzly, 1);
        auto* r = new QHBoxLayout;
        l->addLayout(r);
        EUzel = editace(TSMista, r, "EUzel");
        BNovyUzel = tlacitko(TSMista, r, "BNovyUzel", "Vytvořit");
        BUpravUzel = tlacitko(TSMista, r, "BUpravUzel", "Upravit", false);
        BSmazUzel = tlacitko(TSMista, r, "BSmazUzel", "Odstranit", false);
        BKopirujUzel = tlacitko(TSMista, r, "BKopirujUzel", "K", false);
        BKopirujUzel->setToolTip(U("Kopírovat místo do schránky"));
        BVlozUzel = tlacitko(TSMista, r, "BVlozUzel", "V");
        BVlozUzel->setToolTip(U("Vložit místo ze schránky"));
        BImportUzlu = tlacitko(TSMista, r, "BImportUzlu", "Import");
        BAdminMedii = tlacitko(TSMista, r, "BAdminMedii", "Média");
        Button11 = tlacitko(TSMista, r, "Button11", "SRTM");
        BImportSvu = tlacitko(TSMista, r, "BImportSvu", "Import švů");
        BCVTZ = tlacitko(TSMista, r, "BCVTZ", "Import TZ");
        r->addStretch();
    }
    // Paths.
    {
        QVBoxLayout* l = karta(TSCesty, "TSCesty", "Cesty");
        LVHrany = seznam(TSCesty, "LVHrany", MHrany, false);
        l->addWidget(LVHrany, 1);
        auto* r = new QHBoxLayout;
        l->addLayout(r);
        EUzel1 = editace(TSCesty, r, "EUzel1");
        EUzel2 = editace(TSCesty, r, "EUzel2");
        BNovaHrana = tlacitko(TSCesty, r, "BNovaHrana", "Vytvořit");
        BUpravHranu = tlacitko(TSCesty, r, "BUpravHranu", "Upravit", false);
        BSmazHranu = tlacitko(TSCesty, r, "BSmazHranu", "Odstranit", false);
        BKopirujHranu = tlacitko(TSCesty, r, "BKopirujHranu", "K", false);
        BKopirujHranu->setToolTip(U("Kopírovat hranu do schránky"));
        BVlozHranu = tlacitko(TSCesty, r, "BVlozHranu", "V");
        BVlozHranu->setToolTip(U("Vložit hranu ze schránky"));
        BRozdelit = tlacitko(TSCesty, r, "BRozdelit", "Rozdělit místem", false);
        BImportHran = tlacitko(TSCesty, r, "BImportHran", "Import");
        Button12 = tlacitko(TSCesty, r, "Button12", "SRTM");
        r->addStretch();
    }
    // Map objects.
    {
        QVBoxLayout* l = karta(TabSheet1, "TabSheet1", "Objekty");
        // Unlike places and paths, objects allow several selected rows, so the handlers of this
        // tab must cope with more than one item.
        LVEntity = seznam(TabSheet1, "LVEntity", MEntity, true);
        l->addWidget(LVEntity, 1);
        auto* r = new QHBoxLayout;
        l->addLayout(r);
        EObjekt = editace(TabSheet1, r, "EObjekt");
        BNovaEntita = tlacitko(TabSheet1, r, "BNovaEntita", "Vytvořit");
        BUpravEntitu = tlacitko(TabSheet1, r, "BUpravEntitu", "Upravit", false);
        BSmazEntitu = tlacitko(TabSheet1, r, "BSmazEntitu", "Odstranit", false);
        BKopirujEntitu = tlacitko(TabSheet1, r, "BKopirujEntitu", "K", false);
        BKopirujEntitu->setToolTip(U("Kopírovat objekt do schránky"));
        BVlozEntitu = tlacitko(TabSheet1, r, "BVlozEntitu", "V");
        BVlozEntitu->setToolTip(U("Vložit objekt ze schránky"));
        BImportEntit = tlacitko(TabSheet1, r, "BImportEntit", "Hromadný import");
        r->addStretch();
    }
    // Connectable maps.
    {
        QVBoxLayout* l = karta(TabSheet2, "TabSheet2", "Připojitelné mapy");
        LVOblasti = seznam(TabSheet2, "LVOblasti", MOblasti, true);
        LVOblasti->setColumnWidth(0, 220);
        LVOblasti->setColumnWidth(1, 100);
        l->addWidget(LVOblasti, 1);
        auto* r = new QHBoxLayout;
        l->addLayout(r);
        BNovaOblast = tlacitko(TabSheet2, r, "BNovaOblast", "Vytvořit");
        BUpravOblast = tlacitko(TabSheet2, r, "BUpravOblast", "Upravit", false);
        BSmazOblast = tlacitko(TabSheet2, r, "BSmazOblast", "Odstranit", false);
        r->addStretch();
    }

    // The bottom panel: closing, the checker and the tools (only "Nastav" and "Ořízni" shown).
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel2");
    auto* r = new QHBoxLayout(panel);
    r->setContentsMargins(0, 0, 0, 0);
    Progress = new QProgressBar(panel);
    Progress->setObjectName("Progress");
    // The bar runs in percent. Operations in several steps split these 100 points among their
    // steps through the share arguments passed along with prubeh_.
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);
    r->addWidget(Progress, 1);
    Button3 = tlacitko(panel, r, "Button3", "Nastav");
    Button4 = tlacitko(panel, r, "Button4", "Ořízni");
    Button1 = tlacitko(panel, r, "Button1", "Odstraň vše");
    Button2 = tlacitko(panel, r, "Button2", "Nastav už");
    EMaska = new QLineEdit(U("Trasa č. #"), panel);
    EMaska->setObjectName("EMaska");
    r->addWidget(EMaska);
    Button6 = tlacitko(panel, r, "Button6", "Pozn -> Číslo");
    Button7 = tlacitko(panel, r, "Button7", "Posuň");
    Button8 = tlacitko(panel, r, "Button8", "Rozšiř");
    Button9 = tlacitko(panel, r, "Button9", "Media gen");
    // The hidden tools are still created and connected below, so their handlers stay reachable.
    // The casts give the list a single element type, since EMaska is a line edit and the others
    // are buttons.
    for (QWidget* w : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button2), static_cast<QWidget*>(EMaska),
                       static_cast<QWidget*>(Button6), static_cast<QWidget*>(Button7), static_cast<QWidget*>(Button8),
                       static_cast<QWidget*>(Button9)})
        w->hide();
    BitBtn2 = tlacitko(panel, r, "BitBtn2", "Kontrola");
    BZavrit = tlacitko(panel, r, "BZavrit", "&Zavřít");
    hlavni->addWidget(panel);
    // A hidden field through which copied and pasted item texts pass; see kopiruj and schranka.
    ESchranka = new QLineEdit(this);
    ESchranka->setObjectName("ESchranka");
    ESchranka->hide();
    // Wraps the bar for the long-running functions, which take it as a pointer, so it can be made
    // only once Progress exists.
    prubeh_ = std::make_unique<TPrubehOkna>(Progress);
    // The window is shared through a global and made only if there is none yet. As a child of this
    // panel it is destroyed together with it.
    if (!FSpojenaOblast)
        FSpojenaOblast = new TFSpojenaOblast(this);

    connect(EUzel, &QLineEdit::textChanged, this, &TFAdmin::EUzelChange);
    // Both path fields lead to the same slot, because the list is filtered by the two texts
    // together.
    connect(EUzel1, &QLineEdit::textChanged, this, &TFAdmin::EUzel1Change);
    connect(EUzel2, &QLineEdit::textChanged, this, &TFAdmin::EUzel1Change);
    connect(EObjekt, &QLineEdit::textChanged, this, &TFAdmin::EObjektChange);
    const std::pair<QTableView*, TModelSeznamu*> seznamy[] = {
        {LVUzly, MUzly}, {LVHrany, MHrany}, {LVEntity, MEntity}, {LVOblasti, MOblasti}};
    for (const auto& [v, m] : seznamy) {
        // The lambda keeps its own copy of the pointer, as the array it came from is gone by the
        // time a heading is clicked.
        TModelSeznamu* model = m;
        connect(v->horizontalHeader(), &QHeaderView::sectionClicked, this, [model](int sloupec) {
            model->Razeni.Klik(sloupec);
            model->Serad();
        });
        connect(v->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TFAdmin::NastavTlacitka);
        // A model reset clears the selection without sending selectionChanged. Without this
        // connection the edit and delete buttons would stay enabled after a refill with nothing
        // selected.
        connect(model, &QAbstractItemModel::modelReset, this, &TFAdmin::NastavTlacitka);
        v->installEventFilter(this);
    }
    // A double click comes from the table and bypasses the button, so each of these lambdas checks
    // the button's state itself.
    connect(LVUzly, &QTableView::doubleClicked, this, [this] { if (BUpravUzel->isEnabled()) BUpravUzelClick(); });
    connect(LVHrany, &QTableView::doubleClicked, this, [this] { if (BUpravHranu->isEnabled()) BUpravHranuClick(); });
    connect(LVEntity, &QTableView::doubleClicked, this, [this] { if (BUpravEntitu->isEnabled()) BUpravEntituClick(); });
    connect(LVOblasti, &QTableView::doubleClicked, this, [this] { if (BUpravOblast->isEnabled()) BUpravOblastClick(); });
    // Pairs each button with its handler so that a single loop connects them. A new button needs
    // an entry here and, if it depends on a selection or a callback, a line in NastavTlacitka.
    const std::pair<QPushButton*, void (TFAdmin::*)()> prikazy[] = {
        {BNovyUzel, &TFAdmin::BNovyUzelClick},       {BUpravUzel, &TFAdmin::BUpravUzelClick},
        {BSmazUzel, &TFAdmin::BSmazUzelClick},       {BNovaHrana, &TFAdmin::BNovaHranaClick},   {BRozdelit, &TFAdmin::BRozdelitClick},
        {BUpravHranu, &TFAdmin::BUpravHranuClick},   {BSmazHranu, &TFAdmin::BSmazHranuClick},
        {BNovaEntita, &TFAdmin::BNovaEntitaClick},   {BUpravEntitu, &TFAdmin::BUpravEntituClick},
        {BSmazEntitu, &TFAdmin::BSmazEntituClick},   {BKopirujUzel, &TFAdmin::BKopirujUzelClick},
        {BKopirujHranu, &TFAdmin::BKopirujHranuClick}, {BKopirujEntitu, &TFAdmin::BKopirujEntituClick},
        {BVlozUzel, &TFAdmin::BVlozUzelClick},       {BVlozHranu, &TFAdmin::BVlozHranuClick},
        {BVlozEntitu, &TFAdmin::BVlozEntituClick},   {BImportUzlu, &TFAdmin::BImportUzluClick},
        {BImportHran, &TFAdmin::BImportHranClick},   {BImportEntit, &TFAdmin::BImportEntitClick},
        {BCVTZ, &TFAdmin::BCVTZClick},               {BImportSvu, &TFAdmin::BImportSvuClick},
        {BNovaOblast, &TFAdmin::BNovaOblastClick},   {BUpravOblast, &TFAdmin::BUpravOblastClick},
        {BSmazOblast, &TFAdmin::BSmazOblastClick},   {BitBtn2, &TFAdmin::BitBtn2Click}, {Button11, &TFAdmin::Button11Click}, {Button12, &TFAdmin::Button12Click},
        {BAdminMedii, &TFAdmin::DoOziExploreru1Click}, {Button1, &TFAdmin::Button1Click},
        {Button2, &TFAdmin::Button2Click},           {Button3, &TFAdmin::Button3Click},
        {Button4, &TFAdmin::Button4Click},           {Button6, &TFAdmin::Button6Click},
        {Button7, &TFAdmin::Button7Click},           {Button8, &TFAdmin::Button8Click},
        {Button9, &TFAdmin::Button9Click},
    };
    for (const auto& [b, f] : prikazy)
        connect(b, &QPushButton::clicked, this, f);
    connect(BZavrit, &QPushButton::clicked, this, &QDialog::reject);

    RegistrujOknoSGeometrii(this);
    // The first function loads the window's settings and the second writes them. Both must use the
    // same words and value names, or a saved setting won't be found again. The connectable maps
    // have no entry, so their sorting isn't kept.
    RegistrujSekciOkna(
        this, Sekce,
        [this](const platform::TRegistr& reg) {
            for (const auto& [slovo, m] : {std::pair{"Mista", MUzly}, std::pair{"Cesty", MHrany}, std::pair{"Objekty", MEntity}}) {
                const TRazeni r = NactiRazeni(reg, Sekce, slovo);
                m->Razeni.Sloupec = r.Sloupec;
                m->Razeni.Vzestupne = r.Vzestupne;
            }
            adresar_ = reg.ReadString(Sekce, "AdresarOtevreni", "");
        },
        [this](platform::TRegistr& reg) {
            for (const auto& [slovo, m] : {std::pair{"Mista", MUzly}, std::pair{"Cesty", MHrany}, std::pair{"Objekty", MEntity}})
                UlozRazeni(reg, Sekce, slovo, {m->Razeni.Sloupec, m->Razeni.Vzestupne});
            reg.WriteString(Sekce, "AdresarOtevreni", adresar_);
        });
    // Sets the first state with nothing selected. Callbacks are usually assigned after
    // construction, and they show on the buttons at the next call.
    NastavTlacitka();
}

TFAdmin::~TFAdmin()
{
    // Clears the global only if it points to this panel, so destroying another instance leaves the
    // current one registered.
    if (FAdmin == this)
        FAdmin = nullptr;
}

// Callers that ask a yes/no question go on when the answer is 0. With no message window the result
// is also 0, so the question then counts as accepted.
int TFAdmin::dotaz(const std::string& t, int ikona, int sada) { return FZprava ? FZprava->Zobraz(t, ikona, sada) : 0; }

bool TFAdmin::Zobraz()
{
    Zmena = false;
    // Clearing a field that held text sends textChanged and refills its list without the filter; a
    // field already empty sends nothing.
    for (QLineEdit* e : {EUzel, EUzel1, EUzel2, EObjekt})
        e->clear();
    PC->setCurrentWidget(TSMista);
    EUzel->setFocus();
    // The plain title is kept and put back after exec(). Otherwise each opening would append
    // another area name to the one before.
    titulek_ = windowTitle();
    if (Oblast)
        setWindowTitle(titulek_ + U(" : ") + platform::cp1250ToQString(Oblast->Nazev));
    exec();
    setWindowTitle(titulek_);
    return Zmena;
}

// The three arguments are each list's share of the progress bar and should add up to 100, as in
// 40, 55 and 5. The connectable maps are filled last and get no share.
void TFAdmin::NaplnSeznamy(int podilMist, int podilCest, int podilObjektu)
{
    if (!Oblast || !Nazvy)
        return;
    // Without the settings window the lists are filled as if UplneSeznamy were switched on.
    const bool vse = FNast ? FNast->Prostredi.UplneSeznamy : true;
    Progress->setValue(0);
    NaplnMista(*MUzly, *Oblast, text(EUzel), *Nazvy, vse, prubeh_.get(), podilMist);
    NaplnCesty(*MHrany, *Oblast, text(EUzel1), text(EUzel2), vse, prubeh_.get(), podilCest);
    NaplnObjekty(*MEntity, *Oblast, text(EObjekt), *Nazvy, vse, prubeh_.get(), podilObjektu);
    NaplnPripojitelneMapy();
    Progress->setValue(0);
}

void TFAdmin::NaplnPripojitelneMapy()
{
    if (!Oblast || !Nazvy)
        return;
    // The span stays empty when there is no Stat, and the list is then filled without catalogue
    // headers. The leading :: on the call below is needed because this method has the same name
    // and would hide the free function.
    std::span<THlavickaOblasti* const> hlavicky;
    if (Stat)
        hlavicky = std::span<THlavickaOblasti* const>(Stat->Hlavicky.begin(), Stat->Hlavicky.end());
    ::NaplnPripojitelneMapy(*MOblasti, *Oblast, *Nazvy, hlavicky);
}

// Runs at each change of the filter text, and handlers also call it directly to refresh the places
// after a change. Only one list is filled, so it gets the whole bar.
void TFAdmin::EUzelChange()
{
    if (!Oblast || !Nazvy)
        return;
    NaplnMista(*MUzly, *Oblast, text(EUzel), *Nazvy, FNast ? FNast->Prostredi.UplneSeznamy : true, prubeh_.get(), 100);
    Progress->setValue(0);
}

void TFAdmin::EUzel1Change()
{
    // Nazvy isn't tested here, unlike in the other two filters, because filling the paths doesn't
    // use it.
    if (!Oblast)
        return;
    NaplnCesty(*MHrany, *Oblast, text(EUzel1), text(EUzel2), FNast ? FNast->Prostredi.UplneSeznamy : true,
               prubeh_.get(), 100);
    Progress->setValue(0);
}

void TFAdmin::EObjektChange()
{
    if (!Oblast || !Nazvy)
        return;
    NaplnObjekty(*MEntity, *Oblast, text(EObjekt), *Nazvy, FNast ? FNast->Prostredi.UplneSeznamy : true, prubeh_.get(), 100);
    Progress->setValue(0);
}

// Returns untyped pointers, which the caller casts to the type its list holds. Rows are turned
// into items before anything is removed, so later removals can't shift the row numbers under the
// caller.
std::vector<void*> TFAdmin::vybrane(QTableView* v, TModelSeznamu* m) const
{
    std::vector<void*> p;
    for (const QModelIndex& i : v->selectionModel()->selectedRows())
        p.push_back(m->Polozka(i.row()));
    return p;
}

// Works out each button's state afresh from the number of selected rows and from the callbacks
// that are set. It runs on a selection change or a model reset, so a callback assigned in between
// takes effect at the next of these.
void TFAdmin::NastavTlacitka()
{
    const auto pocet = [](QTableView* v) { return v->selectionModel() ? v->selectionModel()->selectedRows().size() : 0; };
    const bool misto = pocet(LVUzly) > 0;
    BUpravUzel->setEnabled(misto && DialogMista);
    BSmazUzel->setEnabled(misto);
    BKopirujUzel->setEnabled(misto);
    const bool cesta = pocet(LVHrany) > 0;
    BUpravHranu->setEnabled(cesta && DialogCesty);
    BSmazHranu->setEnabled(cesta);
    BKopirujHranu->setEnabled(cesta);
    BRozdelit->setEnabled(cesta && RozdelCestu);
    // Deleting takes one or more objects, while editing and copying need exactly one. With three
    // rows selected only deletion is enabled.
    const auto objektu = pocet(LVEntity);
    BSmazEntitu->setEnabled(objektu >= 1);
    BUpravEntitu->setEnabled(objektu == 1 && DialogObjektu);
    BKopirujEntitu->setEnabled(objektu == 1);
    const auto map = pocet(LVOblasti);
    BSmazOblast->setEnabled(map >= 1);
    BUpravOblast->setEnabled(map == 1);
    BNovyUzel->setEnabled(bool(DialogMista));
    BVlozUzel->setEnabled(bool(DialogMista));
    // std::function converts to bool implicitly only in a condition, such as an operand of &&, so
    // a lone callback passed as an argument needs the explicit bool().
    BNovaHrana->setEnabled(bool(DialogCesty));
    BVlozHranu->setEnabled(bool(DialogCesty));
    BNovaEntita->setEnabled(bool(DialogObjektu));
    BVlozEntitu->setEnabled(bool(DialogObjektu));
    BitBtn2->setEnabled(bool(Kontrolor));
    BAdminMedii->setEnabled(bool(MediaOblasti));
    BImportSvu->setEnabled(bool(VyberOblast));
    Button11->setEnabled(bool(RevizeVysek));
    Button12->setEnabled(bool(RevizeCest));
}

bool TFAdmin::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    const int k = static_cast<QKeyEvent*>(e)->key();
    // Maps each table to the buttons and handlers that Insert, Enter and Delete stand for, so the
    // keys follow the same enabled state as the buttons.
    struct Prikazy {
        QObject* seznam;
        QPushButton *nova, *uprav, *smaz;
        void (TFAdmin::*novaF)();
        void (TFAdmin::*upravF)();
        void (TFAdmin::*smazF)();
    } const tabulka[] = {
        {LVUzly, BNovyUzel, BUpravUzel, BSmazUzel, &TFAdmin::BNovyUzelClick, &TFAdmin::BUpravUzelClick, &TFAdmin::BSmazUzelClick},
        {LVHrany, BNovaHrana, BUpravHranu, BSmazHranu, &TFAdmin::BNovaHranaClick, &TFAdmin::BUpravHranuClick, &TFAdmin::BSmazHranuClick},
        {LVEntity, BNovaEntita, BUpravEntitu, BSmazEntitu, &TFAdmin::BNovaEntitaClick, &TFAdmin::BUpravEntituClick, &TFAdmin::BSmazEntituClick},
        {LVOblasti, BNovaOblast, BUpravOblast, BSmazOblast, &TFAdmin::BNovaOblastClick, &TFAdmin::BUpravOblastClick, &TFAdmin::BSmazOblastClick},
    };
    for (const auto& p : tabulka) {
        if (p.seznam != o)
            continue;
        // A key whose button is disabled falls through to the ordinary handling, as do arrows and
        // other keys.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && p.uprav->isEnabled())
            (this->*p.upravF)();
        else if (k == Qt::Key_Insert && p.nova->isEnabled())
            (this->*p.novaF)();
        else if (k == Qt::Key_Delete && p.smaz->isEnabled())
            (this->*p.smazF)();
        else
            return QDialog::eventFilter(o, e);
        // The key is used up here. If Enter went on to the dialog, QDialog could press its default
        // button as well.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// --- places, paths and objects ---------------------------------------------------------------

void TFAdmin::BNovyUzelClick()
{
    if (!Oblast || !DialogMista)
        return;
    // The new place stands last in the area's list while its dialog is open. Confirming moves it
    // to its position by name; cancelling takes it out before it is deleted. Both paths use
    // OdstranPosledni, so the dialog must leave this place last. The dialog's second argument is 0
    // for a new item and 1 for an existing one.
    auto* u = new TUzel;
    Oblast->Uzly->Pridej(u);
    if (DialogMista(u, 0)) {
        Oblast->Uzly->OdstranPosledni();
        Oblast->Uzly->PridejPodleNazvu(u);
        MUzly->PridejPolozku(u);
        Zmena = true;
    } else {
        Oblast->Uzly->OdstranPosledni();
        delete u;
    }
}

void TFAdmin::BUpravUzelClick()
{
    const auto v = vybrane(LVUzly, MUzly);
    if (!Oblast || v.empty() || !DialogMista)
        return;
    auto* u = static_cast<TUzel*>(v.front());
    if (!DialogMista(u, 1))
        return;
    // The dialog may have changed the name, so the place is taken out and inserted again by name.
    // A place renamed from B to Z moves from near the start of the list to near its end.
    Oblast->Uzly->Odstran(u);
    Oblast->Uzly->ZapomenRazeniPodleNazvu();
    Oblast->Uzly->PridejPodleNazvu(u);
    MUzly->ObnovPolozku(u);
    Zmena = true;
}

void TFAdmin::BSmazUzelClick()
{
    const auto v = vybrane(LVUzly, MUzly);
    if (!Oblast || v.empty())
        return;
    auto* u = static_cast<TUzel*>(v.front());
    // SmazMisto asks its questions itself through the dotaz lambda, with the two texts passed in,
    // and returns whether the place was deleted. A refusal leaves the lists and Zmena as they
    // were.
    const bool smazano = SmazMisto(*Oblast, u, Trasa, SlozkaMap, prubeh_.get(), Zprava("OdstranMistoVNoveTrase"),
                                   Zprava("OdstranMistoVarovani"),
                                   [this](const std::string& t, int i, int s) { return dotaz(t, i, s); });
    if (smazano) {
        MUzly->OdstranPolozku(u);
        // Deleting a place joins or deletes its paths.
        EUzel1Change();
        Zmena = true;
    }
    // The bar is reset on refusal too, since the function may have moved it before stopping.
    Progress->setValue(0);
}

// A new item at the end of the area's list, kept and given a row when its dialog confirms it.
template <class T, class Seznam>
bool vytvorPolozku(Seznam& seznam, const std::function<bool(T*, int)>& dialog, TModelSeznamu& model)
{
    // T is deduced from the dialog's signature, so the dialog and the list must be for the same
    // type. The item is last in the list while the dialog runs, which is what lets OdstranPosledni
    // remove exactly this one on cancel.
    auto* x = new T;
    seznam.Pridej(x);
    if (dialog(x, 0)) {
        model.PridejPolozku(x);
        return true;
    }
    seznam.OdstranPosledni();
    delete x;
    return false;
}

void TFAdmin::BNovaHranaClick()
{
    // The order of the conditions matters: vytvorPolozku dereferences the list and calls the
    // dialog, so it may run only after both tests have passed.
    if (Oblast && DialogCesty && vytvorPolozku(*Oblast->Hrany, DialogCesty, *MHrany))
        Zmena = true;
}

void TFAdmin::BRozdelitClick()
{
    const auto v = vybrane(LVHrany, MHrany);
    if (!Oblast || v.empty() || !RozdelCestu)
        return;
    auto* h = static_cast<THrana*>(v.front());
    // A null result means no split took place, and then neither the lists nor Zmena may change.
    THrana* nova = RozdelCestu(h);
    if (!nova)
        return;
    // The new place joins the places list, the path's row changes and the rest gets a row.
    EUzelChange();
    MHrany->ObnovPolozku(h);
    MHrany->PridejPolozku(nova);
    Zmena = true;
}

void TFAdmin::BUpravHranuClick()
{
    const auto v = vybrane(LVHrany, MHrany);
    if (!Oblast || v.empty() || !DialogCesty)
        return;
    auto* h = static_cast<THrana*>(v.front());
    // The path keeps its position in the area's list, so refreshing its row is enough; places, by
    // contrast, must be inserted again by name.
    if (DialogCesty(h, 1)) {
        MHrany->ObnovPolozku(h);
        Zmena = true;
    }
}

void TFAdmin::BSmazHranuClick()
{
    const auto v = vybrane(LVHrany, MHrany);
    if (!Oblast || v.empty())
        return;
    auto* h = static_cast<THrana*>(v.front());
    // Works like deleting a place: the confirmation happens inside SmazCestu, which gets the texts
    // and the dotaz lambda. Here only the path's own row goes, and the places table isn't
    // refilled.
    const bool smazano = SmazCestu(*Oblast, h, Trasa, SlozkaMap, prubeh_.get(), Zprava("OdstranCestuVNoveTrase"),
                                   Zprava("OdstranCestuVarovani"),
                                   [this](const std::string& t, int i, int s) { return dotaz(t, i, s); });
    if (smazano) {
        MHrany->OdstranPolozku(h);
        Zmena = true;
    }
    Progress->setValue(0);
}

void TFAdmin::BNovaEntitaClick()
{
    if (Oblast && DialogObjektu && vytvorPolozku(*Oblast->Entity, DialogObjektu, *MEntity))
        Zmena = true;
}

void TFAdmin::BUpravEntituClick()
{
    const auto v = vybrane(LVEntity, MEntity);
    if (!Oblast || v.size() != 1 || !DialogObjektu)
        return;
    auto* e = static_cast<TEntita*>(v.front());
    if (DialogObjektu(e, 1)) {
        MEntity->ObnovPolozku(e);
        Zmena = true;
    }
}

void TFAdmin::BSmazEntituClick()
{
    const auto v = vybrane(LVEntity, MEntity);
    if (!Oblast || v.empty())
        return;
    // The question is asked once for the whole selection, and any answer but 0 stops before the
    // journal is touched.
    if (dotaz(Zprava("OdstranitObjekt"), TFZprava::IkonaDotaz, TFZprava::SadaAnoNe) != 0)
        return;
    // Each deletion is journalled, several as one step of undo.
    const bool skupina = v.size() > 1;
    if (skupina)
        PridejUpravu(*Oblast, std::string(ZurnalZacatek));
    // Measured after the opening mark, so any later growth means that at least one deletion was
    // journalled. If the report has 11 lines with the mark and 13 after the loop, the group is
    // closed; if it still has 11, the mark is taken back and no empty group remains.
    const std::size_t radku = Oblast->Report.size();
    for (void* p : v) {
        auto* e = static_cast<TEntita*>(p);
        // The row goes first, while the object certainly still exists. If SmazObjekt refuses, the
        // object stays in the area and gets a row again, at the place where PridejPolozku puts it.
        MEntity->OdstranPolozku(e);
        if (!SmazObjekt(*Oblast, e))
            MEntity->PridejPolozku(e);
    }
    if (skupina) {
        if (Oblast->Report.size() > radku)
            PridejUpravu(*Oblast, std::string(ZurnalKonec));
        else
            OdstranPosledniUpravu(*Oblast);
    }
    Zmena = true;
}

// Converts the item's windows-1250 text to Unicode for the clipboard by way of the hidden field;
// schranka does the reverse.
void TFAdmin::kopiruj(const std::string& radek)
{
    ESchranka->setText(platform::cp1250ToQString(radek));
    ESchranka->selectAll();
    QApplication::clipboard()->setText(ESchranka->text());
}

void TFAdmin::BKopirujUzelClick()
{
    const auto v = vybrane(LVUzly, MUzly);
    if (!v.empty())
        kopiruj(static_cast<TUzel*>(v.front())->PrevedNaText());
}

void TFAdmin::BKopirujHranuClick()
{
    const auto v = vybrane(LVHrany, MHrany);
    if (!v.empty())
        kopiruj(static_cast<THrana*>(v.front())->PrevedNaText());
}

void TFAdmin::BKopirujEntituClick()
{
    const auto v = vybrane(LVEntity, MEntity);
    if (v.size() == 1)
        kopiruj(static_cast<TEntita*>(v.front())->PrevedNaText());
}

// Reads the clipboard anew at each call and returns windows-1250, the encoding in which the paste
// handlers check the prefix and load the item.
std::string TFAdmin::schranka()
{
    ESchranka->clear();
    ESchranka->setText(QApplication::clipboard()->text());
    return platform::qStringToCp1250(ESchranka->text());
}

void TFAdmin::BVlozUzelClick()
{
    const std::string t = schranka();
    // The clipboard can hold anything, so the text must start with the right type word and also
    // pass the journal's check, as if it were a record of creating an item. Text that fails is
    // ignored without a message.
    if (!Oblast || !DialogMista || !t.starts_with("UZEL|") || !OverRadekZurnalu(std::string(ZurnalVytvoreni) + t))
        return;
    auto u = std::make_unique<TUzel>();
    if (!u->NactiZTextu(t, nullptr))
        return;
    // The copied text carries the ID of its source, which may still be in this area, so the pasted
    // place must not keep it.
    u->ID = -1;
    // From here the raw pointer is handled as in BNovyUzelClick: the area keeps it on
    // confirmation, and the cancel branch deletes it.
    TUzel* p = u.release();
    Oblast->Uzly->Pridej(p);
    if (DialogMista(p, 0)) {
        Oblast->Uzly->OdstranPosledni();
        Oblast->Uzly->PridejPodleNazvu(p);
        MUzly->PridejPolozku(p);
        Zmena = true;
    } else {
        Oblast->Uzly->OdstranPosledni();
        delete p;
    }
}

void TFAdmin::BVlozHranuClick()
{
    const std::string t = schranka();
    if (!Oblast || !DialogCesty || !t.starts_with("HRANA|") || !OverRadekZurnalu(std::string(ZurnalVytvoreni) + t))
        return;
    auto* h = new THrana;
    // Loading looks up the ends among this area's places and may already have attached the path to
    // one of them. If place A is found and B isn't, the loop detaches the path from A and skips
    // the null end; deleting it straight away would leave A with a pointer to a freed path.
    if (!h->NactiZTextu(t, Oblast->Uzly.get()) || !h->Uzel1 || !h->Uzel2) {
        for (int i = 1; i <= 2; ++i)
            if (TUzel* u = h->VratUzel(i))
                u->OdstranHranu(h);
        delete h;
        return;
    }
    h->ID = -1;
    Oblast->Hrany->Pridej(h);
    if (DialogCesty(h, 0)) {
        MHrany->PridejPolozku(h);
        Zmena = true;
    } else {
        // Cancelling must undo the attachment to both ends before the path is deleted. The check
        // after loading made sure that both ends were found.
        Oblast->Hrany->OdstranPosledni();
        h->Uzel1->OdstranHranu(h);
        h->Uzel2->OdstranHranu(h);
        delete h;
    }
}

void TFAdmin::BVlozEntituClick()
{
    const std::string t = schranka();
    if (!Oblast || !DialogObjektu || !t.starts_with("ENTITA|") || !OverRadekZurnalu(std::string(ZurnalVytvoreni) + t))
        return;
    // An object is loaded without the list of places and has no ends to detach, so a plain delete
    // is enough when loading fails or the dialog is cancelled.
    auto* e = new TEntita;
    if (!e->NactiZTextu(t)) {
        delete e;
        return;
    }
    e->ID = -1;
    Oblast->Entity->Pridej(e);
    if (DialogObjektu(e, 0)) {
        MEntity->PridejPolozku(e);
        Zmena = true;
    } else {
        Oblast->Entity->OdstranPosledni();
        delete e;
    }
}

// --- imports ---------------------------------------------------------------------------------

void TFAdmin::importuj(int druh)
{
    // Handles the three bulk imports: druh 0 is places, 1 is paths and any other value objects.
    // The import windows are made at the first import and kept as children of the panel. Each gets
    // the matching model and returns whether it created anything.
    if (!Oblast || !Nazvy)
        return;
    if (!FImportCest)
        FImportCest = new TFImportCest(this);
    if (!FImportMist)
        FImportMist = new TFImportMist(this);
    if (!FImportObj)
        FImportObj = new TFImportObj(this);
    const bool vytvoreno = druh == 0   ? FImportMist->Zobraz(Oblast, MUzly, Nazvy)
                           : druh == 1 ? FImportCest->Zobraz(Oblast, MHrany, Nazvy)
                                       : FImportObj->Zobraz(Oblast, MEntity, Nazvy);
    if (vytvoreno)
        Zmena = true;
}

void TFAdmin::BImportUzluClick() { importuj(0); }
void TFAdmin::BImportHranClick() { importuj(1); }
void TFAdmin::BImportEntitClick() { importuj(2); }

void TFAdmin::BCVTZClick()
{
    if (!Oblast)
        return;
    const QString filtr = U("Soubory CSV a XML (*.csv *.xml);;Všechny soubory (*)");
    // VyberSoubor, when set, stands in for the system's file dialog. Either way an empty name
    // means that the choice was cancelled.
    const QString soubor = VyberSoubor ? VyberSoubor(filtr)
                                       : QFileDialog::getOpenFileName(this, QString(), QString::fromStdString(adresar_), filtr);
    if (soubor.isEmpty())
        return;
    // Remembered for the next file dialog and written to the registry with the window's other
    // settings.
    adresar_ = QFileInfo(soubor).absolutePath().toStdString();
    const std::filesystem::path cesta = soubor.toStdString();
    TVysledekZnamek v;
    // The reader is chosen by the area's Stat value, not by the file's extension: 1 reads CSV and
    // 2 reads XML. For other values nothing is read and v keeps its initial state.
    if (Oblast->Stat == 1)
        v = NactiZnamkyCsv(*Oblast, cesta, prubeh_.get());
    else if (Oblast->Stat == 2)
        v = NactiZnamkyXml(*Oblast, cesta, prubeh_.get());
    if (v.Otevreno)
        dotaz(TextVysledkuZnamek(Zprava("PridanoZnamek"), v), TFZprava::IkonaInfo, TFZprava::SadaOk);
    EUzelChange();
    Progress->setValue(0);
    Zmena = true;
}

void TFAdmin::BImportSvuClick()
{
    if (!Oblast || !VyberOblast)
        return;
    const std::string zaklad = VyberOblast();
    if (zaklad.empty())
        return;
    // The chosen map is loaded into a temporary area that lives only until this method returns, so
    // whatever ImportujSvy takes from it must end up in the edited area. Loading gets 70 points of
    // the bar, which leaves 30 for refilling the places.
    TOblast zvolena;
    zvolena.ID = -1;
    TVysledekSvu v;
    zvolena.NastavSoubor(zaklad);
    if (zvolena.Nacti(SlozkaMap, false, true, {}, prubeh_.get(), 70))
        v = ImportujSvy(*Oblast, zvolena);
    // The marks are filled in this fixed order: the source map, the edited area's ID, the count. A
    // text "# -> #: #" with sever, 12 and 40 becomes "sever -> 12: 40", so a translation must keep
    // the order.
    std::string t = Zprava("ImportSvu");
    t = nahrad(t, zaklad);
    t = nahrad(t, std::to_string(Oblast->ID));
    t = nahrad(t, std::to_string(v.Pocet));
    dotaz(t, TFZprava::IkonaInfo, TFZprava::SadaOk);
    NaplnMista(*MUzly, *Oblast, text(EUzel), *Nazvy, FNast ? FNast->Prostredi.UplneSeznamy : true, prubeh_.get(), 30);
    Progress->setValue(0);
    Zmena = true;
}

// --- connectable maps -----------------------------------------------------------------------

void TFAdmin::BNovaOblastClick()
{
    if (!Oblast || !Nazvy || !FSpojenaOblast)
        return;
    // Until the dialog confirms, the unique_ptr owns the link and frees it on return. ChybneID
    // separates a rejected ID, which gets a message, from a plain cancel, which doesn't.
    auto spoj = std::make_unique<TSpojOblast>();
    if (!FSpojenaOblast->Zobraz(*spoj, *Nazvy)) {
        if (!FSpojenaOblast->ChybneID.empty())
            dotaz(nahrad(Zprava("ChybneIDOblasti"), FSpojenaOblast->ChybneID), TFZprava::IkonaChyba, TFZprava::SadaOk);
        return;
    }
    // PridejSpoj takes over the link on behalf of the area; the model only refers to it.
    TSpojOblast* p = spoj.release();
    PridejSpoj(*Oblast, p);
    MOblasti->PridejPolozku(p);
    Zmena = true;
}

void TFAdmin::BUpravOblastClick()
{
    const auto v = vybrane(LVOblasti, MOblasti);
    if (!Oblast || !Nazvy || v.size() != 1 || !FSpojenaOblast || !Oblast->Sousede)
        return;
    auto* spoj = static_cast<TSpojOblast*>(v.front());
    // The dialog edits the link in place, so the old text of the links must be taken before it
    // opens. ZapisZmenuSpoju needs it to record what the state was.
    const std::string stary = Oblast->Sousede->PrevedNaText();
    if (!FSpojenaOblast->Zobraz(*spoj, *Nazvy)) {
        if (!FSpojenaOblast->ChybneID.empty())
            dotaz(nahrad(Zprava("ChybneIDOblasti"), FSpojenaOblast->ChybneID), TFZprava::IkonaChyba, TFZprava::SadaOk);
        return;
    }
    MOblasti->ObnovPolozku(spoj);
    ZapisZmenuSpoju(*Oblast, stary);
    Zmena = true;
}

void TFAdmin::BSmazOblastClick()
{
    const auto v = vybrane(LVOblasti, MOblasti);
    if (!Oblast || v.empty())
        return;
    if (dotaz(Zprava("OdstranitOblast"), TFZprava::IkonaDotaz, TFZprava::SadaAnoNe) != 0)
        return;
    // Rows are removed while the links still exist, and the area then drops the whole selection in
    // one call instead of link by link.
    std::vector<const TSpojOblast*> spoje;
    for (void* p : v) {
        MOblasti->OdstranPolozku(p);
        spoje.push_back(static_cast<const TSpojOblast*>(p));
    }
    OdstranSpoje(*Oblast, spoje);
    Zmena = true;
}

// --- other windows ---------------------------------------------------------------------------

void TFAdmin::Button11Click()
{
    if (!RevizeVysek || !RevizeVysek())
        return;
    Zmena = true;
    // While these blockers live, a change in a filter field can't start another refill in the
    // middle of this one. They end with the method, which switches the signals on again.
    const QSignalBlocker b1(EUzel), b2(EUzel1), b3(EUzel2), b4(EObjekt);
    NaplnSeznamy(40, 55, 5);
}

void TFAdmin::Button12Click()
{
    if (!RevizeCest || !RevizeCest())
        return;
    Zmena = true;
    const QSignalBlocker b1(EUzel), b2(EUzel1), b3(EUzel2), b4(EObjekt);
    // A revision may touch more than the paths, so the lists are refilled in full, with the bar
    // split 40, 55 and 5.
    NaplnSeznamy(40, 55, 5);
}

void TFAdmin::BitBtn2Click()
{
    // A missing checker and a false result are treated alike: the lists and Zmena stay as they
    // are.
    if (!Kontrolor || !Kontrolor())
        return;
    Zmena = true;
    Progress->setValue(0);
    const QSignalBlocker b1(EUzel), b2(EUzel1), b3(EUzel2), b4(EObjekt);
    NaplnSeznamy(40, 55, 5);
}

void TFAdmin::DoOziExploreru1Click()
{
    if (!Oblast || !MediaOblasti)
        return;
    // MediaOblasti's result isn't used, so a change is recognised by the journal growing. If the
    // report goes from 20 lines to 23, Zmena is set; if it stays at 20, it isn't.
    const std::size_t radku = Oblast->Report.size();
    MediaOblasti();
    if (Oblast->Report.size() > radku)
        Zmena = true;
}

// --- maintainer tools ------------------------------------------------------------------------

bool TFAdmin::smiNastroj()
{
    // The common gate of the tools that rewrite the area in bulk: they run only on an area without
    // unsaved edits. With such edits the user gets a warning and the tool does nothing.
    if (!Oblast)
        return false;
    if (MaNeulozeneUpravy(*Oblast)) {
        dotaz(Zprava("NeulozeneUpravy"), TFZprava::IkonaVarovani, TFZprava::SadaOk);
        return false;
    }
    return true;
}

void TFAdmin::Button3Click()
{
    if (!smiNastroj())
        return;
    platform::TRegistr reg;
    // The maintainer's name and mail are read from the registry at each click and shown in the
    // question, so the user confirms the very values that will be written.
    const TNastaveniGeneratoru n = NactiNastaveniGeneratoru(reg);
    if (dotaz(nahrad(Zprava("NastavitSpravce"), n.JmenoSpravce + " <" + n.EmailSpravce + ">"),
              TFZprava::IkonaDotaz, TFZprava::SadaAnoNe) != 0)
        return;
    if (NastavSpravce(*Oblast, n.JmenoSpravce, n.EmailSpravce))
        Zmena = true;
}

void TFAdmin::Button4Click()
{
    if (!smiNastroj())
        return;
    if (dotaz(Zprava("OriznoutOblast"), TFZprava::IkonaVarovani, TFZprava::SadaAnoNe) != 0)
        return;
    OrizniOblast(*Oblast, DelkaOrezu, prubeh_.get());
    Zmena = true;
    // Cropping can remove items of several kinds, and the rows hold raw pointers to them, so the
    // lists must be rebuilt before the user can select anything again.
    NaplnSeznamy(30, 50, 20);
}

void TFAdmin::Button1Click()
{
    if (!smiNastroj())
        return;
    OdstranObjektyAMedia(*Oblast);
    // The rows still point to the objects just removed, so the model is emptied at once.
    MEntity->Nastav({}, nullptr);
    Zmena = true;
}

void TFAdmin::Button2Click()
{
    if (!smiNastroj())
        return;
    NastavUzivatelskouMapu(*Oblast);
    Zmena = true;
}

void TFAdmin::Button6Click()
{
    if (!smiNastroj())
        return;
    // The result is a count, and 0 leaves Zmena alone. EMaska is hidden, so the mask is the
    // constructor's text unless code changes it.
    if (PrevedPoznamkyNaCisla(*Oblast, text(EMaska)) > 0)
        Zmena = true;
    EUzel1Change();
}

void TFAdmin::Button7Click()
{
    if (!smiNastroj())
        return;
    PosunSouradnice(*Oblast);
    Zmena = true;
}

void TFAdmin::Button8Click()
{
    if (!smiNastroj())
        return;
    RozsirProfily(*Oblast);
    Zmena = true;
    // The paths table has a profile column, so its rows are filled again after the profiles
    // change.
    EUzel1Change();
}

void TFAdmin::Button9Click()
{
    // Checks only for an area and leaves out smiNastroj and Zmena, because the output goes to
    // files in the Media subfolder of the generator's folder.
    if (!Oblast)
        return;
    platform::TRegistr reg;
    std::string chyba;
    UlozMediaMist(*Oblast, NactiNastaveniGeneratoru(reg).Slozka / "Media", chyba);
}
