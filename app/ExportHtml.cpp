// The web page export dialog.
#include "app/ExportHtml.h"

#include <QCheckBox>
#include <algorithm>
#include <QDropEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/ExportGpx.h"
#include "publishing/ExportObrazku.h"
#include "app/Html.h"
#include "app/Nastaveni.h"
#include "app/Ovladace.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "diary/Denik.h"
#include "model/NazvyKonstant.h"
#include "model/Slozky.h"
#include "model/Trasa.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

// Builds and runs the modal dialog that turns a route, a recorded track or a whole diary into web
// pages. Zobraz stores the caller's parameters and runs the dialog; showEvent then fits the
// controls to the three modes and done() puts them back. On export, Volby reads the controls and
// Obsah gathers the data, and both go to the free page writers together with the look taken from
// FHtml. The parameters hold raw pointers, so what they point to must live until the dialog has
// finished. The GPX and appearance dialogs are reached through the globals FExportGPX and FHtml,
// and the code copes with either being null.
TFExportHtml* FExportHtml = nullptr;

namespace {

constexpr const char* Sekce = "FExportHtml";
// Each digit is a section's index into the section names, and its place in the string is the place
// on the page: section 0 comes first, then 5, then 1 to 4.
constexpr const char* VychoziPoradi = "051234";
// One character per itinerary column, '1' for ticked: columns 0, 1, 3 and 9 to 13 start ticked.
constexpr const char* VychoziSloupce = "11010000011111";

QSpinBox* cislo(QWidget* rodic, const char* jmeno, int od, int po, int hodnota)
{
    auto* s = new QSpinBox(rodic);
    s->setObjectName(QString::fromLatin1(jmeno));
    // The range has to come before the value: a new QSpinBox allows 0 to 99, so a start value of
    // 750 would be cut to 99.
    s->setRange(od, po);
    s->setValue(hodnota);
    return s;
}

} // namespace

// Hidden columns stay in the table, marked as not shown, so a column's position still equals its
// model index. The rows are not copied: the table points into the list's model, which must outlive
// it. Without a list, only the name and the pictures are filled in.
TTabulkaStranky TabulkaSeznamu(const char* jmeno, const TSeznamRadku* s, const TSeznamObrazku* obrazky)
{
    TTabulkaStranky t;
    t.Jmeno = jmeno;
    t.Obrazky = obrazky;
    if (!s)
        return t;
    for (int c = 0; c < s->Model()->columnCount(); ++c)
        t.Sloupce.push_back({platform::qStringToCp1250(s->Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()),
                             TZarovnani::Vlevo, !s->header()->isSectionHidden(c) && s->header()->sectionSize(c) > 0});
    t.Radky = &s->Model()->Radky();
    return t;
}

namespace {

// Starts from the texts TTextyStranky holds by default and replaces only those for which the
// message lookup returns something, so an absent translation leaves the default in place.
TTextyStranky texty()
{
    TTextyStranky t;
    auto z = [](const char* id, std::string& cil) {
        const std::string s = TextZpravy("FExportHtml", id);
        if (!s.empty())
            cil = s;
    };
    z("VyskovyProfil", t.VyskovyProfil);
    z("Itinerar", t.Itinerar);
    z("Soubory", t.Soubory);
    z("Mapa", t.Mapa);
    z("Statistika", t.Statistika);
    z("RychlostniProfil", t.RychlostniProfil);
    z("SouborGpx", t.SouborGpx);
    z("SouborT", t.SouborT);
    z("SouborKml", t.SouborKml);
    z("SouborPlt", t.SouborPlt);
    return t;
}

// Guards the indexing in NastavPoradi: exactly six characters, each from '0' to '5'. "061234"
// fails on its 6 and "05123" on its length.
bool platnePoradi(const std::string& p)
{
    return p.size() == 6 && std::all_of(p.begin(), p.end(), [](char c) { return c >= '0' && c <= '5'; });
}

} // namespace

TSeznamOddilu::TSeznamOddilu(QWidget* parent) : QListWidget(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

// Moves the selected entry so that it ends up at row `cil`, counted after its removal. With the
// order 051234, moving row 0 to row 2 gives 510234, and moving row 3 to row 1 gives 025134.
void TSeznamOddilu::Presun(int cil)
{
    const int z = currentRow();
    if (z < 0 || cil < 0 || cil >= count() || z == cil)
        return;
    // takeItem hands the entry to the caller without deleting it; insertItem gives it back to the
    // list together with its stored section number.
    QListWidgetItem* p = takeItem(z);
    // Dragged down, the entry goes after the one it was dropped on; up, before it.
    insertItem(cil, p);
    setCurrentRow(cil);
}

// Replaces the view's own drop handling with Presun, and takes only drags that began in this list.
// A drop on empty space has no entry under it and becomes -1, which Presun ignores.
void TSeznamOddilu::dropEvent(QDropEvent* e)
{
    if (e->source() != this) {
        e->ignore();
        return;
    }
    QListWidgetItem* pod = itemAt(e->position().toPoint());
    Presun(pod ? row(pod) : -1);
    // Presun has already moved the entry. If the drag ended as a move, the view would afterwards
    // remove the dragged row itself, so the action is reported as ignored while the event still
    // counts as handled.
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
}

// Reads the section numbers kept with the entries, not their captions, so the result does not
// depend on the language. NastavPoradi accepts the same format.
std::string TSeznamOddilu::Poradi() const
{
    std::string s;
    for (int i = 0; i < count(); ++i)
        s += char('0' + item(i)->data(Qt::UserRole).toInt());
    return s;
}

void TSeznamOddilu::NastavPoradi(const std::string& poradi, const TNazvyKonstant& nazvy)
{
    clear();
    // An order that fails the check, such as an empty or damaged setting, is replaced as a whole
    // by the default one.
    for (char c : platnePoradi(poradi) ? poradi : std::string(VychoziPoradi)) {
        auto* i = new QListWidgetItem(platform::cp1250ToQString(nazvy.NazevOddiluHtml[c - '0']), this);
        // The section number travels with the entry through every move; Poradi reads it back from
        // here.
        i->setData(Qt::UserRole, c - '0');
    }
}

TFExportHtml::TFExportHtml(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FExportHtml"));
    setWindowTitle(U("Export do webové stránky"));
    auto zaskrt = [this](const char* jmeno, const char* text) {
        auto* c = new QCheckBox(U(text), this);
        c->setObjectName(QString::fromLatin1(jmeno));
        c->setChecked(true);
        return c;
    };
    CBTrasa = zaskrt("CBTrasa", "Trasu");
    CBItinerar = zaskrt("CBItinerar", "Itinerář");
    CBGpx = zaskrt("CBGpx", "Soubor GPX");
    CBKml = zaskrt("CBKml", "Soubor KML (GooleEarth)");
    CBT = zaskrt("CBT", "Soubor T(Sordana)");
    CBPlt = zaskrt("CBPlt", "Soubor PLT (OziExplorer)");
    CBStatistika = zaskrt("CBStatistika", "Statistiku");
    CBProfil = zaskrt("CBProfil", "Výškový profil");
    CBRychlostniProfil = zaskrt("CBRychlostniProfil", "Rychlostní profil");
    CBMapa = zaskrt("CBMapa", "Mapu");
    SESirkaProfilu = cislo(this, "SESirkaProfilu", 100, 10000, 750);
    SEVyskaProfilu = cislo(this, "SEVyskaProfilu", 100, 10000, 250);
    SESirkaMapy = cislo(this, "SESirkaMapy", 100, 10000, 750);
    SEVyskaMapy = cislo(this, "SEVyskaMapy", 100, 10000, 500);
    SEOkrajMapy = cislo(this, "SEOkrajMapy", 10, 200, 15);
    BGpx = Tlacitko(this, "BGpx", "Nastavení...");
    CLBItinerar = new QListWidget(this);
    CLBItinerar->setObjectName(QStringLiteral("CLBItinerar"));
    LVPoradi = new TSeznamOddilu(this);
    LVPoradi->setObjectName(QStringLiteral("LVPoradi"));
    ETitulek = new QLineEdit(this);
    ETitulek->setObjectName(QStringLiteral("ETitulek"));
    GBDenik = new QGroupBox(U("Deník"), this);
    GBDenik->setObjectName(QStringLiteral("GBDenik"));
    CBRocniVzdalenost = zaskrt("CBRocniVzdalenost", "Roční kilometráž");
    CBRocniNahoru = zaskrt("CBRocniNahoru", "Roční m nahoru");
    CBRocniDolu = zaskrt("CBRocniDolu", "Roční m dolů");
    CBRocniCas = zaskrt("CBRocniCas", "Celkový čas/rok");
    // Hidden explicitly, so it stays hidden when the dialog is shown, yet its tick is still loaded
    // from and saved to the settings.
    CBRocniCas->hide();
    BExport = Tlacitko(this, "BExport", "&Export...", true);
    BExport->setDefault(true);
    BStorno = Tlacitko(this, "BStorno", "&Zavřít");
    BVzhled = Tlacitko(this, "BVzhled", "&Vzhled stránky...");
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setValue(0);
    LPocitadlo = new QLabel(this);
    LPocitadlo->setObjectName(QStringLiteral("LPocitadlo"));
    LPocitadlo->hide();

    auto* dl = new QVBoxLayout(GBDenik);
    for (QCheckBox* c : {CBRocniVzdalenost, CBRocniNahoru, CBRocniDolu, CBRocniCas})
        dl->addWidget(c);
    auto velikost = [this](QCheckBox* c, QSpinBox* s, QSpinBox* v) {
        auto* l = new QHBoxLayout;
        l->addWidget(c);
        l->addStretch();
        l->addWidget(s);
        l->addWidget(new QLabel(U("×"), this));
        l->addWidget(v);
        l->addWidget(new QLabel(U("pixelů"), this));
        return l;
    };
    auto* leva = new QVBoxLayout;
    leva->addWidget(CBTrasa);
    leva->addWidget(CBItinerar);
    auto* gpx = new QHBoxLayout;
    gpx->addWidget(CBGpx);
    gpx->addWidget(BGpx);
    gpx->addStretch();
    leva->addLayout(gpx);
    for (QCheckBox* c : {CBKml, CBT, CBPlt, CBStatistika})
        leva->addWidget(c);
    leva->addLayout(velikost(CBProfil, SESirkaProfilu, SEVyskaProfilu));
    leva->addWidget(CBRychlostniProfil);
    leva->addLayout(velikost(CBMapa, SESirkaMapy, SEVyskaMapy));
    auto* okraj = new QHBoxLayout;
    okraj->addWidget(new QLabel(U("Okraj"), this));
    okraj->addWidget(SEOkrajMapy);
    okraj->addWidget(new QLabel(U("pixelů"), this));
    okraj->addStretch();
    leva->addLayout(okraj);
    leva->addWidget(GBDenik);
    auto* prava = new QVBoxLayout;
    prava->addWidget(new QLabel(U("V itineráři zobrazovat sloupce"), this));
    prava->addWidget(CLBItinerar);
    prava->addWidget(new QLabel(U("Pořadí oddílů"), this));
    prava->addWidget(new QLabel(U("Určete přetažením"), this));
    prava->addWidget(LVPoradi);
    auto* obsah = new QHBoxLayout;
    obsah->addLayout(leva);
    obsah->addLayout(prava);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(BVzhled);
    tlacitka->addStretch();
    tlacitka->addWidget(LPocitadlo);
    tlacitka->addWidget(BExport);
    tlacitka->addWidget(BStorno);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(U("Titulek stránky a nadpis"), this));
    l->addWidget(ETitulek);
    l->addLayout(obsah);
    l->addLayout(tlacitka);
    l->addWidget(Progress);

    // The sizes take digits through the shared key filter in eventFilter.
    for (QSpinBox* s : {SESirkaProfilu, SEVyskaProfilu, SESirkaMapy, SEVyskaMapy, SEOkrajMapy})
        s->installEventFilter(this);
    connect(BExport, &QPushButton::clicked, this, [this] { Bezpecne([&] { BExportClick(); }); });
    // Closing a visible QDialog goes through reject() and so ends in done(), which restores the
    // switches that showEvent changed.
    connect(BStorno, &QPushButton::clicked, this, &QDialog::close);
    connect(BGpx, &QPushButton::clicked, this, [this] { Bezpecne([&] { BGpxClick(); }); });
    connect(BVzhled, &QPushButton::clicked, this, [this] { Bezpecne([&] { BVzhledClick(); }); });

    // The pictures as the image export draws them, without a fixed scale, at the page's sizes.
    const auto podklady = [this] {
        // Runs anew for each picture, so it sees the parameters of the current run and the present
        // settings, not those from construction. The renderers capture the dialog through it and
        // must not be called after the dialog is gone.
        TPodkladyObrazku z;
        z.Oblast = Parametry.Oblast;
        z.Stat = Parametry.Stat;
        z.Obrazky = Parametry.ObrazkyItinerare;
        z.Nastaveni = FNast;
        return z;
    };
    KresliProfil = [podklady](const TTrasa& trasa, int sirka, int vyska) {
        return ProfilStranky(podklady(), trasa, sirka, vyska);
    };
    KresliMapu = [podklady](const TTrasa& trasa, TOblast& oblast, int sirka, int vyska, int okraj) {
        return MapaStranky(podklady(), trasa, oblast, sirka, vyska, okraj);
    };
    // Creates the column entries; the default ticks below and the loading of settings both work on
    // existing entries, so this has to come first.
    NastavSloupce({});
    LVPoradi->NastavPoradi(VychoziPoradi, TNazvyKonstant::Vestavene());
    // The default string covers 14 columns; an entry beyond it starts unticked, and the test on i
    // keeps the read inside the string.
    for (int i = 0; i < CLBItinerar->count(); ++i)
        CLBItinerar->item(i)->setCheckState(i < 14 && VychoziSloupce[i] == '1' ? Qt::Checked : Qt::Unchecked);
    RegistrujSekciOkna(
        this, Sekce, [this](const platform::TRegistr& reg) { NactiZRegistru(reg); },
        [this](platform::TRegistr& reg) { UlozDoRegistru(reg); });
    // Only the first dialog becomes the global one; a later instance leaves it alone.
    if (!FExportHtml)
        FExportHtml = this;
}

// Ticks are carried over by position, since clear() deletes the entries. A column without a given
// caption gets the built-in one, and an entry that did not exist before starts unticked.
void TFExportHtml::NastavSloupce(const QStringList& popisky)
{
    std::vector<Qt::CheckState> stav;
    for (int i = 0; i < CLBItinerar->count(); ++i)
        stav.push_back(CLBItinerar->item(i)->checkState());
    CLBItinerar->clear();
    for (int i = 0; i < PocetSloupcuItinerare; ++i) {
        const QString text = i < popisky.size() ? popisky[i] : U(SloupceItinerare[i]);
        auto* p = new QListWidgetItem(text, CLBItinerar);
        p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
        p->setCheckState(std::size_t(i) < stav.size() ? stav[std::size_t(i)] : Qt::Unchecked);
    }
}

bool TFExportHtml::eventFilter(QObject* o, QEvent* e)
{
    // Swallows a printable character that PropustCislici does not let through. Keys without
    // printable text, such as arrows or Backspace, go on to the spin box.
    if (e->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(e)->text();
        if (!t.isEmpty() && t.at(0).isPrint() && !PropustCislici(t.at(0)))
            return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFExportHtml::Zobraz(const TParametryExportuHtml& p)
{
    Exportovano = false;
    // Has to be set before exec(), because showEvent chooses the mode from these parameters.
    Parametry = p;
    EmailovyRezim = false;
    ETitulek->setText(platform::cp1250ToQString(p.Titulek));
    exec();
    // exec() returns only after the dialog has closed, so the success message appears once the
    // dialog is gone, and only if BExportClick set the flag.
    if (Exportovano && FZprava)
        FZprava->Zobraz(TextZpravy("FExportHtml", "ExportUspesny"), TFZprava::IkonaInfo, TFZprava::SadaOk);
}

// Adapts the dialog to its mode: a diary, a route with an itinerary list, or a track with neither.
// What it changes in the shared appearance dialog and in the two route switches is remembered for
// done().
void TFExportHtml::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A window can get further show events while open, for instance when restored from the
    // taskbar. A second pass would remember the already cleared switches as the user's choice, so
    // it stops here until done() resets the flag.
    if (zobrazen_)
        return;
    zobrazen_ = true;
    const bool denik = Parametry.Denik != nullptr;
    if (FHtml && denik) {
        // Diary pages use the defined name, so the other choice is remembered, locked and switched
        // off in the appearance dialog until done() releases it.
        stejnyNazev_ = FHtml->RBStejnyNazev->isChecked();
        FHtml->RBStejnyNazev->setEnabled(false);
        FHtml->RBDefinovanyNazev->setChecked(true);
    }
    // The speed profile is offered only in track mode, where there is neither an itinerary list
    // nor a diary. Hidden boxes are also unticked, because Volby reads the ticks and pays no heed
    // to visibility.
    if (Parametry.Itinerar || denik) {
        CBRychlostniProfil->setChecked(false);
        CBRychlostniProfil->hide();
    } else {
        // The ticks must be saved before they are cleared just below; done() puts them back.
        itinerar_ = CBItinerar->isChecked();
        trasa_ = CBTrasa->isChecked();
        CBItinerar->setChecked(false);
        CBTrasa->setChecked(false);
        CBItinerar->hide();
        CBTrasa->hide();
        CBRychlostniProfil->show();
    }
    if (FHtml)
        FHtml->PNazvyVyletu->setVisible(denik);
    const bool nepojmenovane = Nepojmenovane();
    // Entries 9 to 14 make sense only while unnamed junctions are listed; otherwise they are
    // unticked and greyed out.
    for (int i = 9; i <= 14 && i < CLBItinerar->count(); ++i) {
        QListWidgetItem* p = CLBItinerar->item(i);
        if (!nepojmenovane)
            p->setCheckState(Qt::Unchecked);
        p->setFlags(nepojmenovane ? p->flags() | Qt::ItemIsEnabled : p->flags() & ~Qt::ItemIsEnabled);
    }
    if (FHtml && FHtml->EAdresar->text().isEmpty())
        FHtml->EAdresar->setText(QStringLiteral("Obrazky"));
    // A map needs an area, except in diary mode, where the box stays available without one.
    CBMapa->setEnabled(Parametry.Oblast || denik);
    if (!Parametry.Oblast && !denik)
        CBMapa->setChecked(false);
    GBDenik->setVisible(denik);
    (CBTrasa->isVisible() ? static_cast<QWidget*>(CBTrasa) : CBGpx)->setFocus();
}

void TFExportHtml::done(int r)
{
    // The flag makes the restoring happen once per showing, and not at all if the dialog was never
    // shown.
    if (zobrazen_) {
        zobrazen_ = false;
        if (FHtml && Parametry.Denik) {
            FHtml->RBStejnyNazev->setEnabled(true);
            if (stejnyNazev_)
                FHtml->RBStejnyNazev->setChecked(true);
        }
        // The same condition as the track branch of showEvent, so the saved ticks are put back
        // only when they were taken. Parametry must therefore not change while the dialog is open.
        if (!Parametry.Itinerar && !Parametry.Denik) {
            CBItinerar->show();
            CBTrasa->show();
            CBItinerar->setChecked(itinerar_);
            CBTrasa->setChecked(trasa_);
        }
    }
    QDialog::done(r);
}

// Takes a plain snapshot of the controls, hidden ones included; the section order comes from the
// list as the user dragged it.
TVolbyStranky TFExportHtml::Volby() const
{
    TVolbyStranky v;
    v.Trasa = CBTrasa->isChecked();
    v.Itinerar = CBItinerar->isChecked();
    v.Gpx = CBGpx->isChecked();
    v.Kml = CBKml->isChecked();
    v.T = CBT->isChecked();
    v.Plt = CBPlt->isChecked();
    v.Statistika = CBStatistika->isChecked();
    v.Profil = CBProfil->isChecked();
    v.Mapa = CBMapa->isChecked();
    v.RychlostniProfil = CBRychlostniProfil->isChecked();
    v.SirkaProfilu = SESirkaProfilu->value();
    v.VyskaProfilu = SEVyskaProfilu->value();
    v.SirkaMapy = SESirkaMapy->value();
    v.VyskaMapy = SEVyskaMapy->value();
    v.OkrajMapy = SEOkrajMapy->value();
    v.Poradi = LVPoradi->Poradi();
    for (int i = 0; i < PocetSloupcuItinerare && i < CLBItinerar->count(); ++i)
        v.SloupceItinerare[std::size_t(i)] = CLBItinerar->item(i)->checkState() == Qt::Checked;
    return v;
}

// Mostly passes on the pointers from Parametry, so the result is valid only as long as the
// caller's data is.
TObsahStranky TFExportHtml::Obsah() const
{
    TObsahStranky o;
    o.Trasa = Parametry.Trasa;
    o.RychlostniTrasa = Parametry.RychlostniTrasa;
    o.Oblast = Parametry.Oblast;
    // The writer always gets a set of names: the caller's, or the built-in one.
    o.Nazvy = Parametry.Nazvy ? Parametry.Nazvy : &TNazvyKonstant::Vestavene();
    o.Itinerar = TabulkaSeznamu("LVItinerar", Parametry.Itinerar, Parametry.ObrazkyItinerare);
    o.Statistika = TabulkaSeznamu("LVStatistika", Parametry.Statistika, Parametry.ObrazkyStatistiky);
    // Without a list view the statistics table came back without columns, so plain rows get two
    // fixed ones, a name and a value. A list view takes precedence over the rows.
    if (!Parametry.Statistika && Parametry.RadkyStatistiky) {
        o.Statistika.Sloupce = {{platform::utf8ToCp1250("Název")}, {"Hodnota"}};
        o.Statistika.Radky = Parametry.RadkyStatistiky;
    }
    if (FExportGPX)
        o.Gpx = *FExportGPX;
    o.Email = EmailovyRezim;
    o.Denik = Parametry.Denik != nullptr;
    o.AdresaPiktogramu = "https://" + std::string(WebProgramu) + "/piktogramy/";
    o.KresliProfil = KresliProfil;
    o.KresliMapu = KresliMapu;
    QProgressBar* prubeh = Progress;
    // A step of 0 resets the bar; any other value is added to it and held at 100, so 95 plus 10
    // shows 100.
    o.Prubeh = [prubeh](int k) { prubeh->setValue(k == 0 ? 0 : std::min(100, prubeh->value() + k)); };
    return o;
}

TVysledekWebu TFExportHtml::UlozStranku(const std::filesystem::path& soubor, const std::string& titulek,
                                           const std::string& zpet, const std::filesystem::path& zdroj,
                                           platform::TDatumCas start, double rychlost)
{
    const TVzhledStranky vzhled = FHtml ? FHtml->Vzhled() : TVzhledStranky{};
    // The leading :: picks the free writer function; without it the name would find this member
    // instead.
    const TVysledekWebu r = ::UlozStranku(soubor, titulek, zpet, zdroj, start, rychlost, Obsah(), Volby(), vzhled, texty());
    // Empties the bar again, whether or not the writing succeeded.
    Progress->setValue(0);
    return r;
}

// Writes the diary's site in one call. The contents from Obsah serve as the basis for the trip
// pages, while the diary, the yearly columns and the trip loader are added here.
TVysledekWebuDeniku TFExportHtml::UlozDenik(const std::filesystem::path& soubor)
{
    TObsahDeniku o;
    o.Denik = Parametry.Denik;
    o.Titulek = platform::qStringToCp1250(ETitulek->text());
    o.RocniVzdalenost = CBRocniVzdalenost->isChecked();
    o.RocniNahoru = CBRocniNahoru->isChecked();
    o.RocniDolu = CBRocniDolu->isChecked();
    o.NactiTrasu = Parametry.NactiTrasuVyletu;
    QLabel* pocitadlo = LPocitadlo;
    pocitadlo->show();
    o.Pocitadlo = [pocitadlo](int i, int n) {
        pocitadlo->setText(U("Výlet ") + QString::number(i) + QStringLiteral("/") + QString::number(n));
        // Painted at once, because the writing runs inside this call and a normal update would
        // wait for the event loop. The third trip of twelve shows as 3/12.
        pocitadlo->repaint();
    };
    o.Stranka = Obsah();
    const TVzhledStranky vzhled = FHtml ? FHtml->Vzhled() : TVzhledStranky{};
    const TVysledekWebuDeniku r = UlozWebDeniku(soubor, o, Volby(), vzhled, texty());
    pocitadlo->hide();
    Progress->setValue(0);
    return r;
}

void TFExportHtml::BExportClick()
{
    if (FHtml) {
        // Keeps the map and the profile at least 20 pixels narrower than the page area: with an
        // area of 700, a width of 750 becomes 680. The spin box's own minimum of 100 still
        // applies.
        const int plocha = FHtml->SESirkaPlochy->value();
        for (QSpinBox* s : {SESirkaMapy, SESirkaProfilu})
            if (s->value() + 20 > plocha)
                s->setValue(plocha - 20);
        // The appearance dialog can be opened from here and its folder emptied after showEvent
        // filled it in, so the default is applied again just before writing.
        if (FHtml->EAdresar->text().isEmpty())
            FHtml->EAdresar->setText(QStringLiteral("Obrazky"));
    }
    const std::string navrh = OdstranZakazaneZnaky(platform::qStringToCp1250(ETitulek->text()));
    QFileDialog d(this, windowTitle());
    d.setObjectName(QStringLiteral("SDHtml"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(U("Webová stránka (*.html *.htm)"));
    if (!AdresarUlozeni.empty())
        d.setDirectory(QString::fromStdString(AdresarUlozeni.string()));
    d.selectFile(platform::cp1250ToQString(navrh));
    // Cancelling the file choice returns to the open dialog with nothing written and the
    // remembered folder unchanged.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    const std::filesystem::path soubor = d.selectedFiles().front().toStdString();
    // Remembered as soon as a file is chosen, even if the writing then fails, and stored with the
    // settings.
    AdresarUlozeni = soubor.parent_path();
    // Redraws the dialog right away, before the writing below occupies the thread.
    repaint();
    bool ok = false;
    std::vector<std::string> chyby;
    // A diary takes precedence over a route. With neither, nothing is written, ok stays false and
    // the dialog remains open.
    if (Parametry.Denik) {
        const TVysledekWebuDeniku r = UlozDenik(soubor);
        ok = r.Ok;
        chyby = r.Chyby;
    } else if (Parametry.Trasa) {
        std::string titulek = platform::qStringToCp1250(ETitulek->text());
        // An empty title field falls back to the route's own name.
        if (titulek.empty())
            titulek = Parametry.Trasa->Nazev;
        // Start time and speed come from the GPX options, or from their defaults when that dialog
        // does not exist.
        const TVolbyGpx gpx = FExportGPX ? static_cast<const TVolbyGpx&>(*FExportGPX) : TVolbyGpx{};
        const TVysledekWebu r = UlozStranku(soubor, titulek, "", {}, gpx.Start, gpx.Rychlost);
        ok = r.Ok;
        chyby = r.Chyby;
    }
    // What could not be written is told; the page itself failing keeps the dialog open.
    if (!chyby.empty() && FZprava) {
        // Parts can fail while the page itself succeeds, so this warning may be followed by the
        // success message. The error texts arrive in UTF-8 and are converted to match the
        // windows-1250 message.
        std::string text = TextZpravy("FExportHtml", "NeulozeneCasti");
        for (const std::string& c : chyby)
            text += "\n" + platform::utf8ToCp1250(c);
        FZprava->Zobraz(text, TFZprava::IkonaVarovani, TFZprava::SadaOk);
    }
    if (ok) {
        // Tells Zobraz to announce the success once exec() has returned.
        Exportovano = true;
        close();
    }
}

void TFExportHtml::BGpxClick()
{
    if (!FExportGPX)
        return;
    // The start panel belongs to the shared GPX dialog: it is shown only for this call, and not
    // for a diary, then hidden again for other users of that dialog.
    FExportGPX->PStart->setVisible(!Parametry.Denik);
    FExportGPX->Zobraz();
    FExportGPX->PStart->hide();
}

void TFExportHtml::BVzhledClick()
{
    if (FHtml)
        FHtml->Zobraz(false, true);
}

// Each control's current value is passed as the default, so an absent key leaves the control as it
// was. The spin boxes cut a stored size to their range.
void TFExportHtml::NactiZRegistru(const platform::TRegistr& reg)
{
    struct {
        const char* klic;
        QSpinBox* s;
    } cisla[] = {{"SirkaProfilu", SESirkaProfilu}, {"VyskaProfilu", SEVyskaProfilu}, {"SirkaMapy", SESirkaMapy},
                 {"VyskaMapy", SEVyskaMapy},       {"OkrajMapy", SEOkrajMapy}};
    for (const auto& c : cisla)
        c.s->setValue(reg.ReadInteger(Sekce, c.klic, c.s->value()));
    struct {
        const char* klic;
        QCheckBox* c;
    } prepinace[] = {{"Trasa", CBTrasa},           {"Mapa", CBMapa},
                     {"Profil", CBProfil},         {"Itinerar", CBItinerar},
                     {"Gpx", CBGpx},               {"T", CBT},
                     {"Kml", CBKml},               {"Plt", CBPlt},
                     {"Statistika", CBStatistika}, {"RocniCas", CBRocniCas},
                     {"RocniVzdalenost", CBRocniVzdalenost}, {"RocniNahoru", CBRocniNahoru},
                     {"RocniDolu", CBRocniDolu}};
    for (const auto& p : prepinace)
        p.c->setChecked(reg.ReadBool(Sekce, p.klic, p.c->isChecked()));
    AdresarUlozeni = reg.ReadString(Sekce, "AdresarUlozeni", "");
    const std::string sloupce = reg.ReadString(Sekce, "SloupceItinerare", VychoziSloupce);
    // Stops at the shorter of the two, so entries beyond a shorter stored string keep their
    // present ticks.
    for (int i = 0; i < CLBItinerar->count() && std::size_t(i) < sloupce.size(); ++i)
        CLBItinerar->item(i)->setCheckState(sloupce[std::size_t(i)] == '1' ? Qt::Checked : Qt::Unchecked);
    // An invalid stored order is caught by NastavPoradi, which then uses the default.
    LVPoradi->NastavPoradi(reg.ReadString(Sekce, "PoradiOddilu", VychoziPoradi), TNazvyKonstant::Vestavene());
}

// Writes the same keys that NactiZRegistru reads; a key changed in one must be changed in the
// other, or the setting is lost.
void TFExportHtml::UlozDoRegistru(platform::TRegistr& reg) const
{
    reg.WriteInteger(Sekce, "SirkaProfilu", SESirkaProfilu->value());
    reg.WriteInteger(Sekce, "VyskaProfilu", SEVyskaProfilu->value());
    reg.WriteInteger(Sekce, "SirkaMapy", SESirkaMapy->value());
    reg.WriteInteger(Sekce, "VyskaMapy", SEVyskaMapy->value());
    reg.WriteInteger(Sekce, "OkrajMapy", SEOkrajMapy->value());
    const std::pair<const char*, QCheckBox*> prepinace[] = {
        {"Trasa", CBTrasa},       {"Mapa", CBMapa}, {"Profil", CBProfil},           {"Itinerar", CBItinerar},
        {"Gpx", CBGpx},           {"T", CBT},       {"Kml", CBKml},                 {"Plt", CBPlt},
        {"Statistika", CBStatistika}, {"RocniCas", CBRocniCas}, {"RocniVzdalenost", CBRocniVzdalenost},
        {"RocniNahoru", CBRocniNahoru}, {"RocniDolu", CBRocniDolu}};
    for (const auto& [klic, c] : prepinace)
        reg.WriteBool(Sekce, klic, c->isChecked());
    reg.WriteString(Sekce, "AdresarUlozeni", AdresarUlozeni.string());
    // One character per entry in list order, in the form of the default column string.
    std::string sloupce;
    for (int i = 0; i < CLBItinerar->count(); ++i)
        sloupce += CLBItinerar->item(i)->checkState() == Qt::Checked ? '1' : '0';
    reg.WriteString(Sekce, "SloupceItinerare", sloupce);
    reg.WriteString(Sekce, "PoradiOddilu", LVPoradi->Poradi());
}

TFExportHtml::~TFExportHtml()
{
    // Clears the global only if it points to this dialog, so destroying another instance does not
    // disconnect the one in use.
    if (FExportHtml == this)
        FExportHtml = nullptr;
}
