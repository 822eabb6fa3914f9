// The batch image export dialog: its file list and buttons, the Start rule, the run and its
// settings.
#include "app/HromadnyExport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/ExportObr.h"
#include "app/Nastaveni.h"
#include "app/Ovladace.h"
#include "app/Prubeh.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

namespace fs = std::filesystem;

// Collects route files, an output folder, a picture format and up to three kinds of picture, then
// converts the listed files in one run. Edits to the list and the check boxes lead to one rule
// that decides whether Start is enabled. Start passes the rows and options to a cached
// THromadnyExport, which calls back for each picture page into the shared FExportObr, lent the
// run's route, area and statistics for that time. The outcome stays in Vysledek for the message
// built after the dialog closes, while Hotovo tells the caller of Zobraz whether the run went
// through. The options are kept in the settings between sessions.
TFHromadnyExport* FHromadnyExport = nullptr;

namespace {

// Reading, writing and registering the settings share this name; changing it leaves already stored
// values unread.
constexpr const char* Sekce = "FHromadnyExport";

} // namespace

// The order matters: widgets first, then the signal connections, then the settings registration,
// because the handlers and the registered callbacks use the widgets directly. Start and both
// remove buttons begin disabled since the list is empty.
TFHromadnyExport::TFHromadnyExport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FHromadnyExport"));
    setWindowTitle(U("Převod tras do obrázků"));
    resize(560, 440);

    LVSoubory = new QTreeWidget(this);
    LVSoubory->setObjectName(QStringLiteral("LVSoubory"));
    LVSoubory->setColumnCount(1);
    LVSoubory->setHeaderLabels({U("Soubor")});
    LVSoubory->setRootIsDecorated(false);
    LVSoubory->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LVSoubory->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVSoubory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BProchazet = Tlacitko(this, "BProchazet", "&Prochazet...");
    BOdstranit = Tlacitko(this, "BOdstranit", "&Odstranit");
    BOdstranitVse = Tlacitko(this, "BOdstranitVse", "Odstranit &vše");
    BOdstranit->setEnabled(false);
    BOdstranitVse->setEnabled(false);
    EVystup = new QLineEdit(this);
    EVystup->setObjectName(QStringLiteral("EVystup"));
    BitBtn1 = Tlacitko(this, "BitBtn1", "P&rochazet...");
    CPripona = new QComboBox(this);
    CPripona->setObjectName(QStringLiteral("CPripona"));
    CPripona->addItem(U("JPEG (*.jpg)"));
    CPripona->addItem(U("Bitmapa (*.bmp)"));
    BNastaveni = Tlacitko(this, "BNastaveni", "&Vzhled...");
    CBProfil = new QCheckBox(U("Výškové profily"), this);
    CBProfil->setObjectName(QStringLiteral("CBProfil"));
    CBMapa = new QCheckBox(U("Mapy"), this);
    CBMapa->setObjectName(QStringLiteral("CBMapa"));
    CBMapaAProfil = new QCheckBox(U("Mapy s výškovými profily"), this);
    CBMapaAProfil->setObjectName(QStringLiteral("CBMapaAProfil"));
    // Set before the toggled signal is connected, so it does not run the Start rule. It is also
    // the default that NactiZRegistru falls back on when no value is stored.
    CBMapaAProfil->setChecked(true);
    BOK = Tlacitko(this, "BOK", "&Start", true);
    BOK->setEnabled(false);
    BStorno = Tlacitko(this, "BStorno", "&Zavřít", true);
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);
    // Bound to the bar, so it must be created after it; every run reports through this one object.
    prubeh_ = std::make_unique<TPrubehOkna>(Progress);

    auto* seznam = new QHBoxLayout;
    seznam->addWidget(LVSoubory, 1);
    auto* tlacitka = new QVBoxLayout;
    tlacitka->addWidget(BProchazet);
    tlacitka->addWidget(BOdstranit);
    tlacitka->addWidget(BOdstranitVse);
    tlacitka->addStretch();
    seznam->addLayout(tlacitka);
    auto* vystup = new QGridLayout;
    auto* lVystup = new QLabel(U("Výstupní složka"), this);
    lVystup->setObjectName(QStringLiteral("LVystup"));
    lVystup->setBuddy(EVystup);
    vystup->addWidget(lVystup, 0, 0);
    vystup->addWidget(EVystup, 0, 1);
    vystup->addWidget(BitBtn1, 0, 2);
    auto* lPripona = new QLabel(U("Formát"), this);
    lPripona->setObjectName(QStringLiteral("LPripona"));
    lPripona->setBuddy(CPripona);
    vystup->addWidget(lPripona, 1, 0);
    vystup->addWidget(CPripona, 1, 1);
    vystup->addWidget(BNastaveni, 1, 2);
    auto* dolni = new QHBoxLayout;
    dolni->addStretch();
    dolni->addWidget(BOK);
    dolni->addWidget(BStorno);
    auto* l = new QVBoxLayout(this);
    l->addLayout(seznam, 1);
    l->addLayout(vystup);
    l->addWidget(CBProfil);
    l->addWidget(CBMapa);
    l->addWidget(CBMapaAProfil);
    l->addLayout(dolni);
    l->addWidget(Progress);

    // Qt does not support exceptions leaving a slot, so handlers that open dialogs, touch files or
    // run the export go through Bezpecne. The lambda takes its handler by value because the
    // connection outlives this constructor.
    auto bezpecne = [](auto f) { return [f] { Bezpecne(f); }; };
    connect(BProchazet, &QPushButton::clicked, this, bezpecne([this] { BProchazetClick(); }));
    connect(BOdstranit, &QPushButton::clicked, this, bezpecne([this] { BOdstranitClick(); }));
    connect(BOdstranitVse, &QPushButton::clicked, this, bezpecne([this] { BOdstranitVseClick(); }));
    connect(BitBtn1, &QPushButton::clicked, this, bezpecne([this] { BitBtn1Click(); }));
    connect(BNastaveni, &QPushButton::clicked, this, bezpecne([this] { BNastaveniClick(); }));
    connect(BOK, &QPushButton::clicked, this, bezpecne([this] { BOKClick(); }));
    connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });
    // Also a check set by the settings loader applies the rule, as a click would.
    for (QCheckBox* c : {CBProfil, CBMapa, CBMapaAProfil})
        connect(c, &QCheckBox::toggled, this, [this] { CBStatistikaClick(); });
    connect(LVSoubory, &QTreeWidget::itemSelectionChanged, this, [this] { LVSouborySelectItem(); });
    // Lets eventFilter see the keys pressed in the list, which has the focus instead of the
    // dialog.
    LVSoubory->installEventFilter(this);

    RegistrujOknoJazyka(this);
    RegistrujSekciOkna(
        this, Sekce, [this](const platform::TRegistr& reg) { NactiZRegistru(reg); },
        [this](platform::TRegistr& reg) { UlozDoRegistru(reg); });
    // The first dialog created becomes the global one; a later instance leaves the pointer alone,
    // and the destructor clears it only for the instance it points to.
    if (!FHromadnyExport)
        FHromadnyExport = this;
}

TFHromadnyExport::~TFHromadnyExport()
{
    if (FHromadnyExport == this)
        FHromadnyExport = nullptr;
}

// Gives the exporter for the current map folder, creating it on first use and keeping it between
// runs. A changed folder replaces the object, so don't hold the returned reference across another
// call.
THromadnyExport& TFHromadnyExport::Export()
{
    const fs::path slozka = FNast ? fs::path(FNast->Prostredi.SlozkaMap) : fs::path();
    // If the first run used folder A and the settings now say B, the exporter made for A is
    // dropped; with A unchanged the same object is returned. Without FNast the folder is an empty
    // path.
    if (!export_ || slozka != slozkaExportu_) {
        export_ = std::make_unique<THromadnyExport>(slozka);
        slozkaExportu_ = slozka;
    }
    return *export_;
}

// Runs the dialog modally. Hotovo is cleared first, so closing without a completed run returns
// false even if an earlier one succeeded. The picture list is handed on as a pointer and must stay
// alive while the dialog is open.
bool TFHromadnyExport::Zobraz(const TSeznamObrazku* obrazky)
{
    Hotovo = false;
    if (FExportObr)
        FExportObr->Obrazky = obrazky;
    Progress->setValue(0);
    exec();
    return Hotovo;
}

// The row texts are the only store of the chosen paths, so the export order is the row order.
std::vector<fs::path> TFHromadnyExport::Soubory() const
{
    std::vector<fs::path> v;
    for (int i = 0; i < LVSoubory->topLevelItemCount(); ++i)
        v.emplace_back(LVSoubory->topLevelItem(i)->text(0).toStdString());
    return v;
}

// Rows are appended without looking for duplicates: adding a path twice gives two rows, and both
// are passed to the export. Adding a row must go through here for the buttons to follow.
void TFHromadnyExport::PridejSoubor(const fs::path& soubor)
{
    auto* r = new QTreeWidgetItem(LVSoubory);
    r->setText(0, QString::fromStdString(soubor.string()));
    LVSouboryInsert();
}

// Start needs at least one kind of picture, an output folder and one row. With two files and a
// folder but all three boxes cleared it stays disabled; ticking any box enables it.
void TFHromadnyExport::PravidloStartu()
{
    const bool vystup = CBProfil->isChecked() || CBMapa->isChecked() || CBMapaAProfil->isChecked();
    BOK->setEnabled(vystup && !EVystup->text().isEmpty() && LVSoubory->topLevelItemCount() > 0);
}

void TFHromadnyExport::BProchazetClick()
{
    QFileDialog d(this, U("Otevřít trasu ze souboru"));
    d.setObjectName(QStringLiteral("OD"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::ExistingFiles);
    d.setNameFilter(U("Samostatné trasy (*.t??? *.t)"));
    if (!AdresarOtevreni.empty())
        d.setDirectory(QString::fromStdString(AdresarOtevreni));
    // Cancelling leaves both the list and the remembered folder as they were.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    const QStringList soubory = d.selectedFiles();
    // The first file sets the folder for the next opening: choosing /a/b/x.t remembers /a/b.
    AdresarOtevreni = fs::path(soubory.front().toStdString()).parent_path().string();
    for (const QString& s : soubory)
        PridejSoubor(s.toStdString());
}

void TFHromadnyExport::LVSouboryInsert()
{
    BOdstranitVse->setEnabled(true);
    PravidloStartu();
}

void TFHromadnyExport::LVSouborySelectItem() { BOdstranit->setEnabled(!LVSoubory->selectedItems().isEmpty()); }

void TFHromadnyExport::BOdstranitClick()
{
    // Deleting a QTreeWidgetItem also takes it out of its tree. selectedItems returns a separate
    // list, so the loop is not disturbed as rows vanish.
    qDeleteAll(LVSoubory->selectedItems());
    BOdstranit->setEnabled(false);
    BOdstranitVse->setEnabled(LVSoubory->topLevelItemCount() > 1);
    PravidloStartu();
}

void TFHromadnyExport::BOdstranitVseClick()
{
    LVSoubory->clear();
    BOdstranit->setEnabled(false);
    BOdstranitVse->setEnabled(false);
    // An empty list can never satisfy the Start rule, so there is no need to evaluate it.
    BOK->setEnabled(false);
}

void TFHromadnyExport::BitBtn1Click()
{
    QFileDialog d(this, U("Zvolte výstupní složku"));
    d.setObjectName(QStringLiteral("VyberSlozku"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    if (!EVystup->text().isEmpty())
        d.setDirectory(EVystup->text());
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    QString slozka = d.selectedFiles().front();
    // The stored folder ends in exactly one added slash when it lacked one: /out becomes /out/,
    // while the root / stays as it is.
    if (!slozka.endsWith('/'))
        slozka += '/';
    EVystup->setText(slozka);
    // The folder text was just set and holds at least a slash, so only the other two conditions of
    // the Start rule are tested.
    const bool vystup = CBProfil->isChecked() || CBMapa->isChecked() || CBMapaAProfil->isChecked();
    BOK->setEnabled(vystup && LVSoubory->topLevelItemCount() > 0);
}

void TFHromadnyExport::CBStatistikaClick() { PravidloStartu(); }

void TFHromadnyExport::BNastaveniClick()
{
    if (FExportObr)
        FExportObr->NastavVzhled();
}

// Runs the export over the rows in order and closes the dialog only when the run was not stopped.
// The page callback uses the global FExportObr without checking it, hence the early return when
// there is none.
void TFHromadnyExport::BOKClick()
{
    if (!FExportObr)
        return;
    TVolbyHromadnehoExportu volby;
    volby.Vystup = EVystup->text().toStdString();
    volby.Profil = CBProfil->isChecked();
    volby.Mapa = CBMapa->isChecked();
    volby.MapaAProfil = CBMapaAProfil->isChecked();
    // Index 0 and the unselected state -1 both mean JPEG; only index 1 gives bitmaps.
    volby.Jpeg = CPripona->currentIndex() <= 0;
    // Called for each page with objects that belong to the run, so FExportObr is pointed at them
    // anew every time. Stopa is cleared so that a track left there from earlier use does not go
    // along with the route.
    Vysledek = Export().Spust(
        Soubory(), volby,
        [](int stranka, const fs::path& soubor, TTrasa& trasa, TOblast& oblast, TStat& stat) {
            FExportObr->Stat = &stat;
            FExportObr->Oblast = &oblast;
            FExportObr->Trasa = &trasa;
            FExportObr->Stopa = nullptr;
            return FExportObr->ExportujStranku(soubor, stranka);
        },
        prubeh_.get());
    Progress->setValue(0);
    // The pictures point into the run's areas no longer once the dialog lets go of them.
    FExportObr->Trasa = nullptr;
    FExportObr->Oblast = nullptr;
    FExportObr->Stat = nullptr;
    // Hotovo stays false on this path, so closing the dialog afterwards reports no completed run
    // to the caller.
    if (Vysledek.Zastaveno) {
        // The rows after the picture that failed are not converted; the dialog stays open.
        if (FZprava)
            FZprava->Zobraz(THromadnyExport::Souhrn(Vysledek), TFZprava::IkonaChyba, TFZprava::SadaOk);
        return;
    }
    Hotovo = true;
    accept();
}

void TFHromadnyExport::BStornoClick() { reject(); }

// Success means at least one picture was made, not that every file was converted. With 3 pictures
// the text is the success message, a line break and the summary; with 0 it is the summary alone.
// It describes the latest run, so call it after one.
std::string TFHromadnyExport::ZpravaPoBehu(bool& uspech) const
{
    uspech = Vysledek.Obrazku > 0;
    const std::string souhrn = THromadnyExport::Souhrn(Vysledek);
    return uspech ? ZpravaExportuObrazku("ExportUspesny") + "\n" + souhrn : souhrn;
}

// Insert opens the file dialog and Delete removes the selected rows, the latter only while its
// button is enabled, so the keys obey the same state as the mouse. The event is still passed on to
// the base class afterwards.
bool TFHromadnyExport::eventFilter(QObject* o, QEvent* e)
{
    if (o == LVSoubory && e->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        Bezpecne([&] {
            if (k == Qt::Key_Insert)
                BProchazetClick();
            else if (k == Qt::Key_Delete && BOdstranit->isEnabled())
                BOdstranitClick();
        });
    }
    return QDialog::eventFilter(o, e);
}

// The widgets' current values serve as defaults, so a missing entry leaves its widget unchanged.
// Check boxes that change fire toggled and re-evaluate Start, which is why the folder text is set
// before them.
void TFHromadnyExport::NactiZRegistru(const platform::TRegistr& reg)
{
    EVystup->setText(QString::fromStdString(reg.ReadCesta(Sekce, "Vystup", EVystup->text().toStdString())));
    CBProfil->setChecked(reg.ReadBool(Sekce, "Profil", CBProfil->isChecked()));
    CBMapa->setChecked(reg.ReadBool(Sekce, "Mapa", CBMapa->isChecked()));
    CBMapaAProfil->setChecked(reg.ReadBool(Sekce, "MapaAProfil", CBMapaAProfil->isChecked()));
    const int i = reg.ReadInteger(Sekce, "Pripona", CPripona->currentIndex());
    // With two formats listed only 0 and 1 are accepted; a stored 5 becomes -1, leaving nothing
    // selected, which BOKClick treats as JPEG.
    CPripona->setCurrentIndex(i >= 0 && i < CPripona->count() ? i : -1);
    AdresarOtevreni = reg.ReadCesta(Sekce, "AdresarOtevreni", "");
}

// Keys and value types must match those in NactiZRegistru. An unselected format is written as -1
// and comes back as -1.
void TFHromadnyExport::UlozDoRegistru(platform::TRegistr& reg) const
{
    reg.WriteCesta(Sekce, "Vystup", EVystup->text().toStdString());
    reg.WriteBool(Sekce, "Profil", CBProfil->isChecked());
    reg.WriteBool(Sekce, "Mapa", CBMapa->isChecked());
    reg.WriteBool(Sekce, "MapaAProfil", CBMapaAProfil->isChecked());
    reg.WriteInteger(Sekce, "Pripona", CPripona->currentIndex());
    reg.WriteCesta(Sekce, "AdresarOtevreni", AdresarOtevreni);
}
