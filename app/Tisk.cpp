// The print option dialogs and the program's printer.
#include "app/Tisk.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Ovladace.h"
#include "app/Zprava.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/NastaveniOken.h"

// Asks for the title and options before a print job; the printing itself is left to the caller.
// Both dialogs work alike: Zobraz fills the controls, runs modally and returns the OK flag, which
// only BOKClick raises, and the caller then takes the title from Nadpis. They set up one common
// printer object, so a choice made in either of them holds for later jobs too. The itinerary
// dialog also carries its ten column choices and two junction options in members, which pass
// between the check boxes and the settings store.
TFTisk* FTisk = nullptr;
TFTiskItinerare* FTiskItinerare = nullptr;

namespace {

// Title label and edit, then the buttons at the bottom.
void PoleNadpisu(QDialog* d, QVBoxLayout* l, QLabel*& popis, QLineEdit*& edit)
{
    popis = new QLabel(U("Nadpis"), d);
    popis->setObjectName(QStringLiteral("LNadpis"));
    edit = new QLineEdit(d);
    edit->setObjectName(QStringLiteral("ENadpis"));
    popis->setBuddy(edit);
    l->addWidget(popis);
    l->addWidget(edit);
}

} // namespace

QPrinter& TiskarnaProgramu()
{
    // Built at the first call and not at program start, because a QPrinter needs the application
    // object to exist. The one instance keeps its set-up until the program ends.
    static QPrinter tiskarna(QPrinter::HighResolution);
    return tiskarna;
}

void HlasTisk(bool ok, const std::string& chyba)
{
    // A successful job is silent, and so is a failure as long as the message box has not been
    // created.
    if (!ok && FZprava)
        FZprava->Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::SadaOk);
}

TFTisk::TFTisk(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FTisk"));
    setWindowTitle(U("Tisk"));
    auto* l = new QVBoxLayout(this);
    PoleNadpisu(this, l, LNadpis, ENadpis);
    auto* r = new QHBoxLayout;
    BVzhled = Tlacitko(this, "BVzhled", "&Vzhled stránky...");
    BTiskarna = Tlacitko(this, "BTiskarna", "&Nastavní tisku...");
    BOK = Tlacitko(this, "BOK", "&Tisk");
    BOK->setDefault(true);
    BStorno = Tlacitko(this, "BStorno", "&Storno");
    for (QPushButton* b : {BVzhled, BTiskarna, BOK, BStorno})
        r->addWidget(b);
    l->addLayout(r);
    connect(BVzhled, &QPushButton::clicked, this, [this] { BVzhledClick(); });
    connect(BTiskarna, &QPushButton::clicked, this, [this] { BTiskarnaClick(); });
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });
    setMinimumWidth(380);
}

bool TFTisk::Zobraz(const std::string& titulek, const std::string& stranka, TStat* stat, const TNazvyKonstant* nazvy)
{
    Stranka = stranka;
    Stat = stat;
    Nazvy = nazvy;
    ENadpis->setText(platform::cp1250ToQString(titulek));
    // The dialog object is reused, and leaving it by Escape or by the window frame touches neither
    // flag, so both must be reset before each run.
    OK = false;
    ZmenaVzhledu = false;
    BVzhled->setVisible(!Stranka.empty() && OtevriNastaveni != nullptr);
    ENadpis->setFocus();
    exec();
    return OK;
}

std::string TFTisk::Nadpis() const { return platform::qStringToCp1250(ENadpis->text()); }

void TFTisk::BVzhledClick()
{
    // Only raised here; Zobraz alone lowers it. A cancelled second visit to the settings therefore
    // does not hide a change confirmed in the first.
    if (OtevriNastaveni && OtevriNastaveni(Stranka, Stat, Nazvy))
        ZmenaVzhledu = true;
}

void TFTisk::BTiskarnaClick()
{
    // The system dialog works directly on the shared printer, so there is no result to copy back.
    QPrintDialog d(&TiskarnaProgramu(), this);
    d.exec();
}

void TFTisk::BOKClick()
{
    OK = true;
    accept();
}

void TFTisk::BStornoClick() { reject(); }

TFTiskItinerare::TFTiskItinerare(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FTiskItinerare"));
    setWindowTitle(U("Tisk itineráře"));
    auto* l = new QVBoxLayout(this);
    PoleNadpisu(this, l, LNadpis, ENadpis);
    LTisknout = new QLabel(U("Tisknout"), this);
    LTisknout->setObjectName(QStringLiteral("LTisknout"));
    l->addWidget(LTisknout);
    // The order gives each index its meaning: 0 to 4 are the place columns, 5 to 9 the path
    // columns. The grid, the click connection below and CBNepojmenovaneClick all rely on this
    // split.
    const char* const sloupce[10][2] = {{"CBNazev", "Název místa"},
                                        {"CBVyska", "Nadmořskou výšku"},
                                        {"CBSirka", "Zeměpinou šířku"},
                                        {"CBDelka", "Zeměpisnou délku"},
                                        {"CBPoznamkaMista", "Poznámku k místu (pouze na šířku)"},
                                        {"CBDelkaUseku", "Délka úseku"},
                                        {"CBDruhCesty", "Druh cesty"},
                                        {"CBPesiZnaceni", "Pěší značení"},
                                        {"CBSportZnaceni", "Sportovní značení"},
                                        {"CBPoznamkaCesty", "Poznámku k cestě (pouze na šířku)"}};
    auto* mrizka = new QGridLayout;
    for (int i = 0; i < 10; ++i) {
        auto* c = new QCheckBox(U(sloupce[i][1]), this);
        c->setObjectName(QString::fromLatin1(sloupce[i][0]));
        CBSloupce[size_t(i)] = c;
        // Places in the left column, paths in the right.
        mrizka->addWidget(c, i % 5, i / 5);
        // Only the path columns are watched. The signal `clicked` is not sent by setChecked, so
        // filling the boxes in Zobraz starts no handler, and the two click handlers cannot call
        // each other in a circle.
        if (i >= 5)
            connect(c, &QCheckBox::clicked, this, [this, c] { CBDelkaUsekuClick(c); });
    }
    l->addLayout(mrizka);
    CBNepojmenovane = new QCheckBox(U("Tisknout nepojmenované křižovatky"), this);
    CBNepojmenovane->setObjectName(QStringLiteral("CBNepojmenovane"));
    CBAutoNazev = new QCheckBox(U("Pojmenovávat nepojmenované křižovatky podle změny cesty"), this);
    CBAutoNazev->setObjectName(QStringLiteral("CBAutoNazev"));
    l->addWidget(CBNepojmenovane);
    l->addWidget(CBAutoNazev);
    connect(CBNepojmenovane, &QCheckBox::clicked, this, [this] { CBNepojmenovaneClick(); });
    auto* r = new QHBoxLayout;
    BTiskarna = Tlacitko(this, "BTiskarna", "&Nastavní tisku...");
    BOK = Tlacitko(this, "BOK", "&Tisk");
    BOK->setDefault(true);
    BStorno = Tlacitko(this, "BStorno", "&Storno");
    for (QPushButton* b : {BTiskarna, BOK, BStorno})
        r->addWidget(b);
    l->addLayout(r);
    connect(BTiskarna, &QPushButton::clicked, this, [this] { BTiskarnaClick(); });
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });
    NactiNastaveni();
    // The saver takes Volby(), that is the members and not the check boxes, so it stores the
    // choices as the last finished Zobraz left them.
    RegistrujSekciOkna(
        this, "FTiskItinerare", [this](const platform::TRegistr& reg) { NactiNastaveni(reg); },
        [this](platform::TRegistr& reg) { UlozVolbyItinerare(reg, Volby()); });
}

bool TFTiskItinerare::Zobraz(const std::string& titulek)
{
    OK = false;
    for (size_t i = 0; i < 10; ++i)
        CBSloupce[i]->setChecked(Sloupce[i]);
    CBNepojmenovane->setChecked(Nepojmenovane);
    CBAutoNazev->setChecked(AutoNazev);
    ENadpis->setText(platform::cp1250ToQString(titulek));
    ENadpis->setFocus();
    exec();
    for (size_t i = 0; i < 10; ++i)
        Sloupce[i] = CBSloupce[i]->isChecked();
    Nepojmenovane = CBNepojmenovane->isChecked();
    AutoNazev = CBAutoNazev->isChecked();
    return OK;
}

std::string TFTiskItinerare::Nadpis() const { return platform::qStringToCp1250(ENadpis->text()); }

// Together with CBDelkaUsekuClick this keeps one rule: a ticked path column implies ticked unnamed
// junctions. Unticking the junctions clears columns 5 to 9, and ticking one of those brings the
// junctions back; ticking the junctions alone restores no column.
void TFTiskItinerare::CBNepojmenovaneClick()
{
    // Without unnamed junctions there are no path lines to print.
    if (!CBNepojmenovane->isChecked())
        for (size_t i = 5; i < 10; ++i)
            CBSloupce[i]->setChecked(false);
}

void TFTiskItinerare::CBDelkaUsekuClick(QCheckBox* kliknuty)
{
    if (kliknuty && kliknuty->isChecked())
        CBNepojmenovane->setChecked(true);
}

void TFTiskItinerare::BTiskarnaClick()
{
    QPrintDialog d(&TiskarnaProgramu(), this);
    d.exec();
}

void TFTiskItinerare::BOKClick()
{
    OK = true;
    accept();
}

void TFTiskItinerare::BStornoClick() { reject(); }

void TFTiskItinerare::NactiNastaveni() { NactiNastaveni(platform::TRegistr()); }

void TFTiskItinerare::NactiNastaveni(const platform::TRegistr& reg)
{
    // The present choices go in as starting values, so whatever the reader leaves alone in v stays
    // as it was.
    TVolbyItinerare v = Volby();
    NactiVolbyItinerare(reg, v);
    Sloupce = v.Sloupce;
    Nepojmenovane = v.Nepojmenovane;
    AutoNazev = v.AutoNazev;
}

void TFTiskItinerare::UlozNastaveni() const { UlozVolbyItinerare(Volby()); }
