// The dialog of adding several trips.
#include "app/ImportVyletuOkno.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/VolbyDeniku.h"
#include "app/Ovladace.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "diary/Denik.h"
#include "mapview/Piktogramy.h"
#include "model/Slozky.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

namespace fs = std::filesystem;

// Runs the modal dialog that collects trip files together with the description, weather and wind
// chosen for them. Files come in through BProchazetClick or PridejSoubory, are kept only as rows
// of the list's model, and go out again through Soubory. Row captions hold CP1250 text while paths
// and AdresarOtevreni are UTF-8, so each crossing converts. Zobraz empties the list, blocks until
// the dialog closes and returns Vysledek; the controls keep their values for the caller to read
// afterwards. Odstranit follows the selection, while Odstranit vše and Start follow the number of
// rows.
TFImportVyletu* FImportVyletu = nullptr;

// The dialog is created on the first call and reused later, so rodic matters only while no
// instance exists. The destructor clears FImportVyletu, so if the parent destroys the dialog the
// next call builds a new one.
TFImportVyletu& ImportVyletu(QWidget* rodic)
{
    if (!FImportVyletu)
        FImportVyletu = new TFImportVyletu(rodic);
    return *FImportVyletu;
}

TFImportVyletu::TFImportVyletu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FImportVyletu"));
    setWindowTitle(U("Přidání výletů"));
    setModal(true);
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(U("Soubory"), this), 0, 0, 1, 3);
    LVSoubory = new TSeznamRadku({U("Cesta")}, true, this);
    LVSoubory->setObjectName(QStringLiteral("LVSoubory"));
    LVSoubory->setHeaderHidden(true);
    LVSoubory->setColumnWidth(0, 260);
    LVSoubory->header()->setStretchLastSection(true);
    l->addWidget(LVSoubory, 1, 0, 1, 3);
    BProchazet = Tlacitko(this, "BProchazet", "&Prochazet...");
    BOdstranit = Tlacitko(this, "BOdstranit", "&Odstranit");
    BOdstranitVse = Tlacitko(this, "BOdstranitVse", "Odstranit &vše");
    l->addWidget(BProchazet, 2, 0);
    l->addWidget(BOdstranit, 2, 1);
    l->addWidget(BOdstranitVse, 2, 2);
    l->addWidget(new QLabel(U("Popis"), this), 3, 0, 1, 3);
    MPoznamka = new QPlainTextEdit(this);
    MPoznamka->setObjectName(QStringLiteral("MPoznamka"));
    MPoznamka->setTabChangesFocus(true);
    MPoznamka->setMaximumHeight(60);
    // The filter drops Enter and limits the typed length; see eventFilter.
    MPoznamka->installEventFilter(this);
    l->addWidget(MPoznamka, 4, 0, 1, 3);
    l->addWidget(new QLabel(U("Počasí"), this), 5, 0);
    CPocasi = new QComboBox(this);
    CPocasi->setObjectName(QStringLiteral("CPocasi"));
    l->addWidget(CPocasi, 5, 1, 1, 2);
    l->addWidget(new QLabel(U("Vítr"), this), 6, 0);
    CVitr = new QComboBox(this);
    CVitr->setObjectName(QStringLiteral("CVitr"));
    l->addWidget(CVitr, 6, 1, 1, 2);
    PKolo = new QWidget(this);
    PKolo->setObjectName(QStringLiteral("PKolo"));
    auto* lk = new QHBoxLayout(PKolo);
    lk->setContentsMargins(0, 0, 0, 0);
    lk->addWidget(new QLabel(U("Kolo"), PKolo));
    CKolo = new QComboBox(PKolo);
    CKolo->setObjectName(QStringLiteral("CKolo"));
    CKolo->setEditable(true);
    CKolo->setInsertPolicy(QComboBox::NoInsert);
    lk->addWidget(CKolo, 1);
    BPridatKolo = Tlacitko(PKolo, "BPridatKolo", "Přidat do kol");
    BOdstranitKolo = Tlacitko(PKolo, "BOdstranitKolo", "Odstranit");
    BPridatKolo->setEnabled(false);
    BOdstranitKolo->setEnabled(false);
    lk->addWidget(BPridatKolo);
    lk->addWidget(BOdstranitKolo);
    l->addWidget(PKolo, 7, 0, 1, 3);
    // The bike of the new trips is not offered in this build.
    PKolo->hide();
    auto* dolni = new QHBoxLayout;
    dolni->addStretch(1);
    BOK = Tlacitko(this, "BOK", "&Start");
    BOK->setDefault(true);
    BStorno = Tlacitko(this, "BStorno", "S&torno");
    dolni->addWidget(BOK);
    dolni->addWidget(BStorno);
    l->addLayout(dolni, 8, 0, 1, 3);

    // Turns a member function into a slot that runs it inside Bezpecne. The inner lambda takes no
    // parameters, so Qt drops the arguments of signals such as clicked(bool). It captures f by
    // value because it outlives this statement.
    auto bezpecne = [this](void (TFImportVyletu::*f)()) { return [this, f] { Bezpecne([&] { (this->*f)(); }); }; };
    connect(BProchazet, &QPushButton::clicked, this, bezpecne(&TFImportVyletu::BProchazetClick));
    connect(BOdstranit, &QPushButton::clicked, this, bezpecne(&TFImportVyletu::BOdstranitClick));
    connect(BOdstranitVse, &QPushButton::clicked, this, bezpecne(&TFImportVyletu::BOdstranitVseClick));
    connect(BPridatKolo, &QPushButton::clicked, this, bezpecne(&TFImportVyletu::BPridatKoloClick));
    connect(BOdstranitKolo, &QPushButton::clicked, this, bezpecne(&TFImportVyletu::BOdstranitKoloClick));
    connect(BOK, &QPushButton::clicked, this, bezpecne(&TFImportVyletu::BOKClick));
    connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(CKolo, &QComboBox::editTextChanged, this, bezpecne(&TFImportVyletu::CKoloChange));
    // The connection belongs to the current selection model. Giving the view another model later
    // would replace that object, and Odstranit would stop following the selection.
    connect(LVSoubory->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            bezpecne(&TFImportVyletu::LVSouborySelectItem));
    LVSoubory->installEventFilter(this);

    RegistrujOknoJazyka(this);
    RegistrujSekciOkna(
        this, "FImportVyletu",
        [this](const platform::TRegistr& reg) {
            AdresarOtevreni = platform::cp1250ToUtf8(reg.ReadString("FImportVyletu", "AdresarOtevreni", ""));
        },
        {});
}

TFImportVyletu::~TFImportVyletu()
{
    // The test keeps the destruction of another instance from clearing the pointer to the shared
    // one.
    if (FImportVyletu == this)
        FImportVyletu = nullptr;
}

// Files must be added after this reset, since rows put in before the call are emptied here. The
// three buttons go off by hand because Vyprazdni leaves no row to remove or import.
// AdresarOtevreni is not reset, so browsing goes on from the last folder.
bool TFImportVyletu::Zobraz(const TNazvyKonstant& nazvy)
{
    Vysledek = false;
    kola().Nacti();
    NaplnPocasiAVitr(CPocasi, CVitr, nazvy);
    LVSoubory->Model()->Vyprazdni();
    MPoznamka->clear();
    BProchazet->setFocus();
    BOdstranit->setEnabled(false);
    BOdstranitVse->setEnabled(false);
    BOK->setEnabled(false);
    NadOknyNahore(this);
    exec();
    return Vysledek;
}

std::vector<fs::path> TFImportVyletu::Soubory() const
{
    std::vector<fs::path> v;
    for (const platform::TRadek& r : LVSoubory->Model()->Radky())
        v.emplace_back(platform::cp1250ToUtf8(r.Caption));
    return v;
}

void TFImportVyletu::PridejSoubory(const std::vector<fs::path>& soubory)
{
    for (const fs::path& f : soubory) {
        platform::TRadek r;
        r.Caption = platform::utf8ToCp1250(f.string());
        LVSoubory->Model()->Pridej(std::move(r));
    }
    // An empty vector leaves the buttons as they were, which stays right for rows already in the
    // list.
    if (!soubory.empty()) {
        BOdstranitVse->setEnabled(true);
        BOK->setEnabled(true);
    }
}

void TFImportVyletu::BProchazetClick()
{
    QFileDialog d(this);
    d.setObjectName(QStringLiteral("OD"));
    d.setFileMode(QFileDialog::ExistingFiles);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setNameFilters({U("Vše podporované (*.t *.gpx)"), U("Samostatné trasy (*.t)"), U("GPS eXchange (*.gpx)")});
    if (!AdresarOtevreni.empty())
        d.setDirectory(QString::fromStdString(AdresarOtevreni));
    // Cancelling keeps both the rows and the remembered folder. The test for an empty selection
    // also makes front() below valid.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    std::vector<fs::path> soubory;
    for (const QString& s : d.selectedFiles())
        soubory.emplace_back(s.toStdString());
    // The folder of the first file becomes the start of the next browse: /trasy/a.gpx gives
    // /trasy.
    AdresarOtevreni = soubory.front().parent_path().string();
    PridejSoubory(soubory);
}

void TFImportVyletu::LVSouborySelectItem() { BOdstranit->setEnabled(!LVSoubory->Vybrane().empty()); }

void TFImportVyletu::BOdstranitClick()
{
    // Rows are removed from the highest index down, which relies on Vybrane giving ascending
    // indexes. With rows 1 and 3 selected, removing 1 first would move the old row 3 to index 2
    // and the second removal would hit the wrong row.
    std::vector<int> vybrane = LVSoubory->Vybrane();
    for (auto i = vybrane.rbegin(); i != vybrane.rend(); ++i)
        LVSoubory->Model()->Odeber(*i);
    BOdstranit->setEnabled(false);
    poZmeneRadku();
}

void TFImportVyletu::BOdstranitVseClick()
{
    LVSoubory->Model()->Vyprazdni();
    BOdstranit->setEnabled(false);
    poZmeneRadku();
}

// Works from the row count, so removing some rows and removing all of them can share it: Start
// stays enabled while at least one row is left.
void TFImportVyletu::poZmeneRadku()
{
    const bool radky = LVSoubory->Model()->VratPocet() > 0;
    BOdstranitVse->setEnabled(radky);
    BOK->setEnabled(radky);
}

// Makes a new helper around the three bike controls on each call, so the dialog itself keeps no
// bike state between calls.
TSeznamKol TFImportVyletu::kola() const { return {CKolo, BPridatKolo, BOdstranitKolo}; }

void TFImportVyletu::CKoloChange() { kola().Zmena(); }

void TFImportVyletu::BPridatKoloClick() { kola().PridejKolo(); }

void TFImportVyletu::BOdstranitKoloClick() { kola().OdstranKolo(); }

// Storno goes straight to reject and leaves Vysledek at the false set by Zobraz.
void TFImportVyletu::BOKClick()
{
    Vysledek = true;
    accept();
}

bool TFImportVyletu::eventFilter(QObject* o, QEvent* e)
{
    bool hotovo = false;
    Bezpecne([&] {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Enter is swallowed so that it adds no line break to the description. A printable key
            // is swallowed once the text has 256 characters, unless a selection exists that the
            // key would replace. At 255 characters a letter still gets in; at 256 it is dropped,
            // while Backspace passes because its text is not printable.
            if (o == MPoznamka && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter))
                hotovo = true;
            else if (o == MPoznamka && !k->text().isEmpty() && k->text()[0].isPrint() &&
                     MPoznamka->toPlainText().size() >= 256 && !MPoznamka->textCursor().hasSelection())
                hotovo = true;
        } else if (e->type() == QEvent::KeyRelease && o == LVSoubory) {
            // Insert and Delete act as shortcuts for the buttons when the key is released. Delete
            // checks the button's state, so it does nothing without a selected row.
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Insert) {
                BProchazetClick();
                hotovo = true;
            } else if (k == Qt::Key_Delete && BOdstranit->isEnabled()) {
                BOdstranitClick();
                hotovo = true;
            }
        }
    });
    // Returning true stops the event before it reaches the watched control.
    return hotovo || QDialog::eventFilter(o, e);
}
