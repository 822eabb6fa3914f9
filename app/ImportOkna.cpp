// The batch-import dialogs.
#include "app/ImportOkna.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "app/Ovladace.h"
#include "editing/HromadnyImport.h"
#include "editing/SeznamyPanelu.h"
#include "mapview/Piktogramy.h"
#include "model/Dotazy.h"
#include "model/Entita.h"
#include "model/NazvyKonstant.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/NastaveniOken.h"

// Three modal dialogs that import paths, places and objects from many files at once. The base
// TFImportZaklad owns the file list, its buttons and the remembered folder, and each derived
// dialog adds its own options to the column Polozky. Zobraz resets the form and hands over to
// otevri, which stores the area, list model and names, empties the file list and runs the window.
// Start then packs the controls into an options value, calls the matching import function, appends
// the new items to the list model and closes. Combo rows serve directly as type codes, so the
// order of the name tables matters.
TFImportCest* FImportCest = nullptr;
TFImportMist* FImportMist = nullptr;
TFImportObj* FImportObj = nullptr;

namespace {

// Name tables and import options are cp1250, widgets are Unicode: q converts towards the widgets,
// t back from them.
QString q(const std::string& cp1250) { return platform::cp1250ToQString(cp1250); }
std::string t(const QString& s) { return platform::qStringToCp1250(s); }

// Fills a combo from a name table, starting at entry od. A row equals its table index only with od
// = 0, which is what lets the Start handlers use currentIndex() as the code. The icon number is
// ikona plus the entry's index, and entries without a picture get text alone; the default of -1000
// means no icons, so 0 remains a valid base.
void naplnKombo(QComboBox* c, const TTabulkaNazvu& tabulka, int od = 0, int ikona = -1000)
{
    c->clear();
    for (int i = od; i < tabulka.VratPocet(); ++i) {
        if (ikona > -1000 && ILItinerar().MaObrazek(ikona + i))
            c->addItem(ILItinerar().Ikona(ikona + i), q(tabulka[i]));
        else
            c->addItem(q(tabulka[i]));
    }
    // With an empty table there is no row 0, and currentIndex() stays -1.
    c->setCurrentIndex(0);
}

// Offers entries 1 to pocet, or fewer when the table ends sooner: with pocet 12 and a table of 5
// entries, 1 to 4 are listed. Entry 0 is left out, so row r stands for entry r + 1, which
// zaskrtnute relies on.
void naplnZaskrtavani(QListWidget* l, const TTabulkaNazvu& tabulka, int pocet)
{
    l->clear();
    for (int i = 1; i <= pocet && i < tabulka.VratPocet(); ++i) {
        auto* p = new QListWidgetItem(q(tabulka[i]), l);
        p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
        // Without an explicit state Qt draws no check box, even on a checkable item.
        p->setCheckState(Qt::Unchecked);
    }
}

// Returns table indexes, not rows: with rows 0 and 2 ticked the result is {1, 3}. The order is
// ascending, and nothing ticked gives an empty vector.
std::vector<int> zaskrtnute(const QListWidget* l)
{
    std::vector<int> v;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            v.push_back(i + 1);
    return v;
}

QPlainTextEdit* poznamka(QWidget* rodic, const char* jmeno)
{
    auto* m = new QPlainTextEdit(rodic);
    m->setObjectName(jmeno);
    m->setMaximumHeight(60);
    // At most 256 characters, as the form's memo takes.
    QObject::connect(m, &QPlainTextEdit::textChanged, m, [m] {
        const QString s = m->toPlainText();
        if (s.size() > 256) {
            // This emits textChanged again and re-enters the handler, which stops there because
            // 256 is no longer above the limit. A paste into the middle therefore loses characters
            // from the end of the text.
            m->setPlainText(s.left(256));
            // setPlainText puts the cursor at the start, so without this further typing would go
            // in front of the text.
            m->moveCursor(QTextCursor::End);
        }
    });
    return m;
}

QLineEdit* editace(QWidget* rodic, const char* jmeno)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(jmeno);
    return e;
}

} // namespace

// Builds the shared part. jmeno is at once the object name and the registry section; the callbacks
// keep the bare pointer, so it has to outlive the dialog, as the string literals passed here do.
// BOK is left unconnected, for each derived constructor to attach its own import.
TFImportZaklad::TFImportZaklad(QWidget* parent, const char* jmeno, const char* titulek, const char* filtr)
    : QDialog(parent), filtr_(U(filtr))
{
    setObjectName(jmeno);
    setWindowTitle(U(titulek));
    auto* hlavni = new QHBoxLayout(this);
    auto* vlevo = new QVBoxLayout;
    hlavni->addLayout(vlevo, 1);
    LVSoubory = new QListWidget(this);
    LVSoubory->setObjectName("LVSoubory");
    LVSoubory->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LVSoubory->installEventFilter(this);
    vlevo->addWidget(LVSoubory, 1);
    auto* r = new QHBoxLayout;
    vlevo->addLayout(r);
    BProchazet = Tlacitko(this, "BProchazet", "&Prochazet...");
    BOdstranit = Tlacitko(this, "BOdstranit", "&Odstranit");
    BOdstranitVse = Tlacitko(this, "BOdstranitVse", "Odstranit &vše");
    for (QPushButton* b : {BProchazet, BOdstranit, BOdstranitVse})
        r->addWidget(b);
    // Empty here; the derived constructors put their form into it, which works because the base is
    // constructed first.
    Polozky = new QVBoxLayout;
    hlavni->addLayout(Polozky, 1);
    auto* dole = new QHBoxLayout;
    BOK = Tlacitko(this, "BOK", "&Start");
    BStorno = Tlacitko(this, "BStorno", "S&torno");
    dole->addStretch();
    dole->addWidget(BOK);
    dole->addWidget(BStorno);
    vlevo->addLayout(dole);
    connect(BProchazet, &QPushButton::clicked, this, &TFImportZaklad::BProchazetClick);
    connect(BOdstranit, &QPushButton::clicked, this, &TFImportZaklad::BOdstranitClick);
    connect(BOdstranitVse, &QPushButton::clicked, this, &TFImportZaklad::BOdstranitVseClick);
    connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
    // Covers changes of selection only. Adding or removing files need not change the selection, so
    // those methods call nastavTlacitka themselves.
    connect(LVSoubory, &QListWidget::itemSelectionChanged, this, &TFImportZaklad::nastavTlacitka);
    RegistrujSekciOkna(
        this, jmeno, [this, jmeno](const platform::TRegistr& reg) { AdresarOtevreni = reg.ReadString(jmeno, "AdresarOtevreni", ""); },
        [this, jmeno](platform::TRegistr& reg) { reg.WriteString(jmeno, "AdresarOtevreni", AdresarOtevreni); });
}

// Keeps the buttons in step with the list; Start requires at least one file.
void TFImportZaklad::nastavTlacitka()
{
    BOdstranit->setEnabled(!LVSoubory->selectedItems().isEmpty());
    BOdstranitVse->setEnabled(LVSoubory->count() > 0);
    BOK->setEnabled(LVSoubory->count() > 0);
}

// Appends to what is already listed, without looking for duplicates: a file picked twice appears
// twice and is passed on twice.
void TFImportZaklad::PridejSoubory(const QStringList& s)
{
    // A cancelled file dialog gives an empty list; returning here keeps the remembered folder and
    // avoids front() on an empty list.
    if (s.isEmpty())
        return;
    // The folder of the first file becomes the next starting folder: /a/b/x.gpx leaves /a/b.
    AdresarOtevreni = QFileInfo(s.front()).absolutePath().toStdString();
    for (const QString& f : s)
        LVSoubory->addItem(f);
    nastavTlacitka();
}

// When VyberSoubory is set it supplies the files in place of the system's dialog, so files can be
// chosen without a window.
void TFImportZaklad::BProchazetClick()
{
    PridejSoubory(VyberSoubory ? VyberSoubory(filtr_)
                               : QFileDialog::getOpenFileNames(this, QString(), QString::fromStdString(AdresarOtevreni), filtr_));
}

void TFImportZaklad::BOdstranitClick()
{
    // Deleting a QListWidgetItem also takes it out of its list. selectedItems() returns a separate
    // list of pointers, so removing rows does not disturb the iteration.
    qDeleteAll(LVSoubory->selectedItems());
    nastavTlacitka();
    // Whatever selection Qt is left with after the removal, the button stays off until the
    // selection changes again.
    BOdstranit->setEnabled(false);
}

void TFImportZaklad::BOdstranitVseClick()
{
    LVSoubory->clear();
    // Runs after the list is empty, so it finds neither files nor a selection and turns off both
    // remove buttons and Start.
    nastavTlacitka();
}

// Insert and Delete in the file list act as the Browse and Remove buttons. Delete counts only
// while its button is enabled; otherwise the key goes on to the list.
bool TFImportZaklad::eventFilter(QObject* o, QEvent* e)
{
    if (o == LVSoubory && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Insert) {
            BProchazetClick();
            return true;
        }
        if (k == Qt::Key_Delete && BOdstranit->isEnabled()) {
            BOdstranitClick();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// The last step of each Zobraz. The file list starts empty at every opening, while the options are
// left to the derived dialog. Vysledek is cleared before exec(), so any way out other than a
// finished import returns false.
bool TFImportZaklad::otevri(TOblast* oblast, TModelSeznamu* seznam, const TNazvyKonstant* nazvy)
{
    Oblast = oblast;
    Seznam = seznam;
    Nazvy = nazvy;
    LVSoubory->clear();
    nastavTlacitka();
    Vysledek = false;
    exec();
    return Vysledek;
}

// The paths in list order, as UTF-8.
std::vector<std::string> TFImportZaklad::soubory() const
{
    std::vector<std::string> v;
    for (int i = 0; i < LVSoubory->count(); ++i)
        v.push_back(LVSoubory->item(i)->text().toStdString());
    return v;
}

namespace {

// The braces pick the vector's range constructor, which makes a path from each string.
std::vector<std::filesystem::path> cesty(const std::vector<std::string>& s) { return {s.begin(), s.end()}; }

// Drops the item type, since the list model takes paths, places and objects alike as void
// pointers.
template <class T>
std::vector<void*> polozky(const std::vector<T*>& v)
{
    return {v.begin(), v.end()};
}

} // namespace

// --- paths -----------------------------------------------------------------------------------

TFImportCest::TFImportCest(QWidget* parent)
    : TFImportZaklad(parent, "FImportCest", "Hromadný import cest",
                     "OziExplorer (*.plt *.txt);;GPS eXchange (*.gpx);;Gps utility (*.gps);;GoogleEarth (*.kml *.kmz)")
{
    auto* f = new QFormLayout;
    Polozky->addLayout(f);
    CTyp = new QComboBox(this);
    CTyp->setObjectName("CTyp");
    f->addRow(U("Druh"), CTyp);
    SEKoeficientDelky = new QSpinBox(this);
    SEKoeficientDelky->setObjectName("SEKoeficientDelky");
    SEKoeficientDelky->setRange(0, 10);
    SEKoeficientDelky->setPrefix(U("+"));
    SEKoeficientDelky->setSuffix(U(" %"));
    f->addRow(U("Koeficient délky"), SEKoeficientDelky);
    CBImportProfilu = new QCheckBox(U("Import profilu"), this);
    CBImportProfilu->setObjectName("CBImportProfilu");
    CBImportProfilu->setChecked(true);
    f->addRow(CBImportProfilu);
    LVZnaceniPesi = new QListWidget(this);
    LVZnaceniPesi->setObjectName("LVZnaceniPesi");
    f->addRow(U("Pěší značení"), LVZnaceniPesi);
    LVZnaceniSport = new QListWidget(this);
    LVZnaceniSport->setObjectName("LVZnaceniSport");
    f->addRow(U("Sportovní značení"), LVZnaceniSport);
    MPoznamka = poznamka(this, "MPoznamka");
    f->addRow(U("Krátká poznámka"), MPoznamka);
    ECislaTras = editace(this, "ECislaTras");
    f->addRow(U("Název značení (odděl mezerou)"), ECislaTras);
    ENazev = editace(this, "ENazev");
    f->addRow(U("Název cesty"), ENazev);
    CSpecialniCesta = new QComboBox(this);
    CSpecialniCesta->setObjectName("CSpecialniCesta");
    f->addRow(U("Speciální"), CSpecialniCesta);
    connect(BOK, &QPushButton::clicked, this, &TFImportCest::BOKClick);
    // A second registration beside the base's, under a name of its own. Both read and write in the
    // section "FImportCest", so the folder and these options lie side by side there.
    RegistrujSekciOkna(
        this, "FImportCest#volby",
        [this](const platform::TRegistr& reg) {
            // A stored value outside the range is brought back into it: 25 becomes 10.
            SEKoeficientDelky->setValue(std::clamp(reg.ReadInteger("FImportCest", "KoeficientDelky", 0), 0, 10));
            CBImportProfilu->setChecked(reg.ReadBool("FImportCest", "ImportProfilu", CBImportProfilu->isChecked()));
        },
        [this](platform::TRegistr& reg) {
            reg.WriteInteger("FImportCest", "KoeficientDelky", SEKoeficientDelky->value());
            reg.WriteBool("FImportCest", "ImportProfilu", CBImportProfilu->isChecked());
        });
}

// The constructor does not set the shared pointer; here it is cleared only if it refers to this
// dialog.
TFImportCest::~TFImportCest()
{
    if (FImportCest == this)
        FImportCest = nullptr;
}

// nazvy is used straight away and must not be null. The length coefficient and the profile choice
// are not reset, so they carry over from the last opening.
bool TFImportCest::Zobraz(TOblast* oblast, TModelSeznamu* seznam, const TNazvyKonstant* nazvy)
{
    // The icon base is one less than PiktogramTypuCesty, so that entry 1 gets the first path
    // pictogram.
    naplnKombo(CTyp, nazvy->NazevTypuCesty, 0, PiktogramTypuCesty - 1);
    naplnKombo(CSpecialniCesta, nazvy->NazevSpecialniCesty);
    naplnZaskrtavani(LVZnaceniPesi, nazvy->NazevZnaceniPesi, 12);
    naplnZaskrtavani(LVZnaceniSport, nazvy->NazevZnaceniLyze, 10);
    MPoznamka->clear();
    ECislaTras->clear();
    ENazev->clear();
    CTyp->setFocus();
    return otevri(oblast, seznam, nazvy);
}

// Without an area the click does nothing and the dialog stays open. Otherwise it closes after the
// import whatever came of it, and Vytvoreno decides what Zobraz returns.
void TFImportCest::BOKClick()
{
    if (!Oblast)
        return;
    TVolbyHromadnychCest v;
    v.Typ = CTyp->currentIndex();
    v.KoeficientProcent = SEKoeficientDelky->value();
    v.ImportProfilu = CBImportProfilu->isChecked();
    v.ZnaceniPesi = zaskrtnute(LVZnaceniPesi);
    v.ZnaceniLyze = zaskrtnute(LVZnaceniSport);
    v.Poznamka = t(MPoznamka->toPlainText());
    v.CislaTras = t(ECislaTras->text());
    v.Nazev = t(ENazev->text());
    // An empty combo reports -1, which is passed on as entry 0.
    v.Specialni = std::max(0, CSpecialniCesta->currentIndex());
    const TVysledekHromadnehoImportu r = ImportujCesty(*Oblast, cesty(soubory()), v);
    if (Seznam)
        Seznam->PridejPolozky(polozky(r.Cesty));
    Vysledek = r.Vytvoreno;
    accept();
}

// --- places ----------------------------------------------------------------------------------

TFImportMist::TFImportMist(QWidget* parent)
    : TFImportZaklad(parent, "FImportMist", "Hromadný import míst",
                     "GPS eXchange (*.gpx);;GoogleEarth (*.kml *.kmz);;OziExplorer Waypoint File (*.wpt);;Všechny soubory (*)")
{
    auto* f = new QFormLayout;
    Polozky->addLayout(f);
    CTyp = new QComboBox(this);
    CTyp->setObjectName("CTyp");
    f->addRow(U("Druh místa"), CTyp);
    ENazev = editace(this, "ENazev");
    f->addRow(U("Název"), ENazev);
    EVyska = editace(this, "EVyska");
    f->addRow(U("Nadmořská výška [m n.m.]"), EVyska);
    MPoznamka = poznamka(this, "MPoznamka");
    f->addRow(U("Krátká poznámka"), MPoznamka);
    THledani = new QTimer(this);
    THledani->setObjectName("THledani");
    // A single shot of two seconds: the typed prefix is forgotten once that long passes without a
    // key.
    THledani->setSingleShot(true);
    THledani->setInterval(2000);
    connect(THledani, &QTimer::timeout, this, &TFImportMist::THledaniTimer);
    CTyp->installEventFilter(this);
    connect(BOK, &QPushButton::clicked, this, &TFImportMist::BOKClick);
}

// Searches the types by a typed prefix, ignoring case. If the list held Hora before Hrad, "h"
// would select Hora and an "r" within two seconds would make it "hr" and select Hrad. With no
// match the selection stays, but the letter remains part of the prefix.
void TFImportMist::CTypKeyPress(const QString& znak)
{
    // Stopped here and started again at the end, so the two seconds count from the last key.
    THledani->stop();
    Hledani += MalaPismena(t(znak));
    for (int i = 0; i < CTyp->count(); ++i)
        if (MalaPismena(t(CTyp->itemText(i))).starts_with(Hledani)) {
            CTyp->setCurrentIndex(i);
            break;
        }
    THledani->start();
}

void TFImportMist::THledaniTimer()
{
    // The method is also called when the combo gains focus, while a timer from earlier typing may
    // still be running.
    THledani->stop();
    Hledani.clear();
}

// Gaining focus starts a new search. Printable keys, the space included, are swallowed so that the
// combo's own search does not act on them as well; the rest goes to the base, which handles Insert
// and Delete in the file list.
bool TFImportMist::eventFilter(QObject* o, QEvent* e)
{
    if (o == CTyp && e->type() == QEvent::FocusIn)
        THledaniTimer();
    if (o == CTyp && e->type() == QEvent::KeyPress) {
        const QString znak = static_cast<QKeyEvent*>(e)->text();
        if (!znak.isEmpty() && znak[0].isPrint()) {
            CTypKeyPress(znak);
            return true;
        }
    }
    return TFImportZaklad::eventFilter(o, e);
}

TFImportMist::~TFImportMist()
{
    if (FImportMist == this)
        FImportMist = nullptr;
}

bool TFImportMist::Zobraz(TOblast* oblast, TModelSeznamu* seznam, const TNazvyKonstant* nazvy)
{
    // Icon base 0: a place type's pictogram has the same number as the type.
    naplnKombo(CTyp, nazvy->NazevTypuMista, 0, 0);
    EVyska->clear();
    ENazev->clear();
    MPoznamka->clear();
    CTyp->setFocus();
    return otevri(oblast, seznam, nazvy);
}

void TFImportMist::BOKClick()
{
    // The names are needed too, because the import receives them by reference.
    if (!Oblast || !Nazvy)
        return;
    TVychoziMisto v;
    v.Druh = CTyp->currentIndex();
    v.Nazev = t(ENazev->text());
    v.Poznamka = t(MPoznamka->toPlainText());
    // The altitude is handed over as typed, without being parsed here.
    v.Vyska = t(EVyska->text());
    const TVysledekHromadnehoImportu r = ImportujMista(*Oblast, cesty(soubory()), v, *Nazvy);
    if (Seznam)
        Seznam->PridejPolozky(polozky(r.Mista));
    Vysledek = r.Vytvoreno;
    accept();
}

// --- objects ---------------------------------------------------------------------------------

TFImportObj::TFImportObj(QWidget* parent)
    : TFImportZaklad(parent, "FImportObj", "Hromadný import objektů",
                     "OziExplorer (*.txt *.plt);;GPS eXchange (*.gpx);;Gps utility (*.gps);;GoogleEarth (*.kml *.kmz);;"
                     "Všechny soubory (*)")
{
    auto* f = new QFormLayout;
    Polozky->addLayout(f);
    CTyp = new QComboBox(this);
    CTyp->setObjectName("CTyp");
    f->addRow(U("Typ objektu"), CTyp);
    CDruh = new QComboBox(this);
    CDruh->setObjectName("CDruh");
    f->addRow(U("Druh"), CDruh);
    ENazev = editace(this, "ENazev");
    f->addRow(U("Název objektů"), ENazev);
    EPoznamka = editace(this, "EPoznamka");
    f->addRow(U("Poznámka objektů"), EPoznamka);
    CBNazev = new QCheckBox(U("Název objektu převzít z názvu souboru"), this);
    CBNazev->setObjectName("CBNazev");
    f->addRow(CBNazev);
    CBPoznamka = new QCheckBox(U("Poznámku objektu převzít z názvu souboru"), this);
    CBPoznamka->setObjectName("CBPoznamka");
    f->addRow(CBPoznamka);
    // activated is emitted only for a choice by the user, not when code fills the combo, so Zobraz
    // has to call NaplnDruhy itself.
    connect(CTyp, &QComboBox::activated, this, &TFImportObj::NaplnDruhy);
    connect(BOK, &QPushButton::clicked, this, &TFImportObj::BOKClick);
}

// Only areas and lines have kinds. For other types the combo is emptied, its index becomes -1 and
// BOKClick passes kind 0.
void TFImportObj::NaplnDruhy()
{
    if (!Nazvy)
        return;
    if (CTyp->currentIndex() == TypPlocha)
        naplnKombo(CDruh, Nazvy->NazevPlosneEntity);
    else if (CTyp->currentIndex() == TypLinie)
        naplnKombo(CDruh, Nazvy->NazevLinioveEntity);
    else
        CDruh->clear();
}

TFImportObj::~TFImportObj()
{
    if (FImportObj == this)
        FImportObj = nullptr;
}

bool TFImportObj::Zobraz(TOblast* oblast, TModelSeznamu* seznam, const TNazvyKonstant* nazvy)
{
    // Set ahead of otevri because NaplnDruhy below already needs it; otherwise it would return
    // early or use the names of the previous opening.
    Nazvy = nazvy;
    naplnKombo(CTyp, nazvy->NazevTypuEntity);
    NaplnDruhy();
    ENazev->clear();
    EPoznamka->clear();
    CBNazev->setChecked(false);
    return otevri(oblast, seznam, nazvy);
}

void TFImportObj::BOKClick()
{
    if (!Oblast)
        return;
    TVolbyHromadnychObjektu v;
    v.Typ = std::max(0, CTyp->currentIndex());
    v.Druh = std::max(0, CDruh->currentIndex());
    v.Nazev = t(ENazev->text());
    v.Poznamka = t(EPoznamka->text());
    // The typed texts and the two choices to use the file name are all passed on; which one
    // prevails is settled in ImportujObjekty.
    v.NazevZeSouboru = CBNazev->isChecked();
    v.PoznamkaZeSouboru = CBPoznamka->isChecked();
    const TVysledekHromadnehoImportu r = ImportujObjekty(*Oblast, cesty(soubory()), v);
    if (Seznam)
        Seznam->PridejPolozky(polozky(r.Objekty));
    Vysledek = r.Vytvoreno;
    accept();
}
