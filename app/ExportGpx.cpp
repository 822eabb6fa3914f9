// The GPX export options dialog: its controls, the options they show and take, and its settings.
#include "app/ExportGpx.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>

#include "app/Ovladace.h"
#include "app/Zprava.h"
#include "model/Pomocne.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

// Lets the user choose what a GPX export contains and keeps the choice in the dialog's public
// fields, where the caller finds it after Zobraz. Zobraz copies the fields to the controls with
// Priprav, runs the dialog, and copies them back with Prevezmi only when BOKClick has accepted the
// input, so cancelling changes no option. CoExportovat holds three numbers, for points, track and
// route; in the first and last the size is the chosen variant and a negative sign means its box is
// off. The same fields are loaded from and saved to the registered settings section.
TFExportGPX* FExportGPX = nullptr;

namespace {

constexpr const char* Sekce = "FExportGPX";

} // namespace

TFExportGPX::TFExportGPX(QWidget* parent) : QDialog(parent)
{
    // Before the settings are read the speed is 0; the settings' default is 10.
    Rychlost = 0;
    setObjectName(QStringLiteral("FExportGPX"));
    setWindowTitle(U("Export do GPX"));

    LExportovat = new QLabel(U("Exportovat trasu do GPX jako"), this);
    CBBody = new QCheckBox(U("Body (WayPoints)"), this);
    // Radio buttons exclude each other within one parent widget. The point choices therefore need
    // a panel apart from the route choices in Panel2, or picking one would clear the other.
    Panel1 = new QWidget(this);
    RBBodyKrizovatky = new QRadioButton(U("Všechny křižovatky"), Panel1);
    RBBodyPojmenovanaMista = new QRadioButton(U("Pouze pojmenovaná místa"), Panel1);
    CBStopa = new QCheckBox(U("Stopu (Track)"), this);
    LRychlost = new QLabel(U("Průměrná rychlost"), this);
    ERychlost = new QLineEdit(this);
    LKmh = new QLabel(U("km/h"), this);
    PStart = new QWidget(this);
    LStart = new QLabel(U("Start"), PStart);
    DatePicker = new QDateEdit(PStart);
    DatePicker->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    DatePicker->setCalendarPopup(true);
    TimePicker = new QTimeEdit(PStart);
    TimePicker->setDisplayFormat(QStringLiteral("H:mm"));
    CBTrasa = new QCheckBox(U("Trasu (Route)"), this);
    Panel2 = new QWidget(this);
    RBTrasaVse = new QRadioButton(U("Všechny body tvaru (nejvíce bodů)"), Panel2);
    RBTrasaKrizovatky = new QRadioButton(U("Všechny křižovatky"), Panel2);
    RBTrasaPojmenovanaMista = new QRadioButton(U("Pouze pojmenovaná místa (nejméně bodů)"), Panel2);
    CBExportNazvu = new QCheckBox(U("Exportovat názvy míst"), this);
    CBDiakritika = new QCheckBox(U("Diakritika"), this);
    CBAutoNazev = new QCheckBox(U("Automaticky pojmenovat křižovatky"), this);
    BOK = new QPushButton(U("&OK"), this);
    BOK->setDefault(true);
    BStorno = new QPushButton(U("&Storno"), this);

    CBBody->setObjectName(QStringLiteral("CBBody"));
    RBBodyKrizovatky->setObjectName(QStringLiteral("RBBodyKrizovatky"));
    RBBodyPojmenovanaMista->setObjectName(QStringLiteral("RBBodyPojmenovanaMista"));
    CBStopa->setObjectName(QStringLiteral("CBStopa"));
    ERychlost->setObjectName(QStringLiteral("ERychlost"));
    CBTrasa->setObjectName(QStringLiteral("CBTrasa"));
    RBTrasaVse->setObjectName(QStringLiteral("RBTrasaVse"));
    RBTrasaKrizovatky->setObjectName(QStringLiteral("RBTrasaKrizovatky"));
    RBTrasaPojmenovanaMista->setObjectName(QStringLiteral("RBTrasaPojmenovanaMista"));
    BOK->setObjectName(QStringLiteral("BOK"));
    BStorno->setObjectName(QStringLiteral("BStorno"));

    auto* body = new QVBoxLayout(Panel1);
    body->setContentsMargins(20, 0, 0, 0);
    body->addWidget(RBBodyKrizovatky);
    body->addWidget(RBBodyPojmenovanaMista);
    auto* trasa = new QVBoxLayout(Panel2);
    trasa->setContentsMargins(20, 0, 0, 0);
    trasa->addWidget(RBTrasaVse);
    trasa->addWidget(RBTrasaKrizovatky);
    trasa->addWidget(RBTrasaPojmenovanaMista);
    auto* start = new QHBoxLayout(PStart);
    start->setContentsMargins(20, 0, 0, 0);
    start->addWidget(LStart);
    start->addWidget(DatePicker);
    start->addWidget(TimePicker);
    start->addStretch();
    auto* rychlost = new QHBoxLayout;
    // The 20 pixel indent, also used by the panels and the start row, shows that these controls
    // belong to the check box above them.
    rychlost->setContentsMargins(20, 0, 0, 0);
    rychlost->addWidget(LRychlost);
    rychlost->addWidget(ERychlost);
    rychlost->addWidget(LKmh);
    rychlost->addStretch();
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(BOK);
    tlacitka->addWidget(BStorno);

    auto* l = new QVBoxLayout(this);
    l->addWidget(LExportovat);
    l->addWidget(CBBody);
    l->addWidget(Panel1);
    l->addWidget(CBStopa);
    l->addLayout(rychlost);
    l->addWidget(PStart);
    l->addWidget(CBTrasa);
    l->addWidget(Panel2);
    l->addWidget(CBExportNazvu);
    l->addWidget(CBDiakritika);
    l->addWidget(CBAutoNazev);
    l->addLayout(tlacitka);

    connect(BOK, &QPushButton::clicked, this, &TFExportGPX::BOKClick);
    connect(BStorno, &QPushButton::clicked, this, &TFExportGPX::BStornoClick);
    // clicked is emitted for user clicks but not for setChecked, which is why Priprav calls these
    // three handlers itself.
    connect(CBBody, &QCheckBox::clicked, this, &TFExportGPX::CBBodyClick);
    connect(CBTrasa, &QCheckBox::clicked, this, &TFExportGPX::CBTrasaClick);
    connect(CBStopa, &QCheckBox::clicked, this, &TFExportGPX::CBStopaClick);
    connect(ERychlost, &QLineEdit::textChanged, this, &TFExportGPX::ERychlostChange);
    ERychlost->installEventFilter(this);

    // The options are remembered between runs: loaded with every window's settings at start and
    // saved at the end.
    RegistrujSekciOkna(
        this, Sekce, [this](const platform::TRegistr& reg) { NactiZRegistru(reg); },
        [this](platform::TRegistr& reg) { UlozDoRegistru(reg); });

    // The first instance becomes the global one; the destructor clears the pointer only if it
    // still refers to the object being destroyed.
    if (!FExportGPX)
        FExportGPX = this;
}

TFExportGPX::~TFExportGPX()
{
    if (FExportGPX == this)
        FExportGPX = nullptr;
}

void TFExportGPX::Priprav()
{
    // Cleared first, so closing the window by any way other than an accepted OK counts as
    // cancelled.
    OK = false;
    CBBody->setFocus();
    const int b = CoExportovat[0], s = CoExportovat[1], t = CoExportovat[2];
    // The sign drives the box and the absolute value the radio button: -2 opens with the box off
    // but "Pouze pojmenovaná místa" still selected, ready for when the box is turned on. A 0
    // leaves the radio buttons as they were.
    CBBody->setChecked(b > 0);
    // The track has no variants, so its number is just 1 or 0.
    CBStopa->setChecked(s == 1);
    CBTrasa->setChecked(t > 0);
    if (std::abs(b) == 1)
        RBBodyKrizovatky->setChecked(true);
    else if (std::abs(b) == 2)
        RBBodyPojmenovanaMista->setChecked(true);
    if (std::abs(t) == 1)
        RBTrasaVse->setChecked(true);
    else if (std::abs(t) == 2)
        RBTrasaKrizovatky->setChecked(true);
    else if (std::abs(t) == 3)
        RBTrasaPojmenovanaMista->setChecked(true);
    // Brings the enabled state of the dependent controls in line with the boxes set above, so it
    // must come after them.
    CBTrasaClick();
    CBBodyClick();
    CBStopaClick();
    CBExportNazvu->setChecked(ExportNazvu);
    CBDiakritika->setChecked(Diakritika);
    CBAutoNazev->setChecked(AutoNazev);
    ERychlost->setText(QString::fromStdString(platform::formatGeneral(Rychlost)));
    // The clock is read once, so the date and the time belong together even around midnight.
    const QDateTime ted = QDateTime::currentDateTime();
    DatePicker->setDate(ted.date());
    // Seconds are dropped because the field shows only hours and minutes; Prevezmi likewise
    // encodes 0 seconds.
    TimePicker->setTime(QTime(ted.time().hour(), ted.time().minute()));
}

void TFExportGPX::Prevezmi()
{
    if (RBBodyKrizovatky->isChecked())
        CoExportovat[0] = 1;
    else if (RBBodyPojmenovanaMista->isChecked())
        CoExportovat[0] = 2;
    // Keeps the variant while marking it as off: 2 becomes -2. Going through the absolute value
    // keeps a number that is already negative from turning positive when no radio button is
    // selected.
    if (!CBBody->isChecked())
        CoExportovat[0] = -std::abs(CoExportovat[0]);
    CoExportovat[1] = CBStopa->isChecked() ? 1 : 0;
    if (RBTrasaVse->isChecked())
        CoExportovat[2] = 1;
    else if (RBTrasaKrizovatky->isChecked())
        CoExportovat[2] = 2;
    else if (RBTrasaPojmenovanaMista->isChecked())
        CoExportovat[2] = 3;
    if (!CBTrasa->isChecked())
        CoExportovat[2] = -std::abs(CoExportovat[2]);
    ExportNazvu = CBExportNazvu->isChecked();
    Diakritika = CBDiakritika->isChecked();
    AutoNazev = CBAutoNazev->isChecked();
    const QDate d = DatePicker->date();
    const QTime c = TimePicker->time();
    // Date and time are added into one number; a part that cannot be encoded counts as 0.
    Start = platform::encodeDate(d.year(), d.month(), d.day()).value_or(0) +
            platform::encodeTime(c.hour(), c.minute(), 0).value_or(0);
    // The OK button let only a readable speed through.
    if (const std::optional<double> r = CtiRychlost(ERychlost->text()))
        Rychlost = *r;
}

bool TFExportGPX::Zobraz()
{
    Priprav();
    NadOknyNahore(this);
    exec();
    // The controls keep their contents after exec returns, as the dialog is only hidden, so they
    // can still be read here.
    if (OK)
        Prevezmi();
    return OK;
}

// The check in BOKClick and the takeover in Prevezmi share this reading, so an accepted text
// yields the very number that was checked.
std::optional<double> TFExportGPX::CtiRychlost(const QString& text)
{
    return platform::parseDouble(text.toStdString());
}

void TFExportGPX::BOKClick()
{
    // The speed is checked before anything is taken over, so a bad text changes no option; the
    // track's time stamps need a speed above 0.
    const std::optional<double> rychlost = CtiRychlost(ERychlost->text());
    // With the track on, "0" leads to NulovaRychlost; with it off, 0 passes. The comparison is
    // written as a negation so that NaN, which is not above 0, is refused too, and isfinite
    // refuses infinity. The unreadable case is tested first, so the value is never taken from an
    // empty optional.
    const char* chyba = !rychlost ? "ChybnaRychlost"
                        : CBStopa->isChecked() && !(*rychlost > 0 && std::isfinite(*rychlost)) ? "NulovaRychlost"
                                                                                                : nullptr;
    if (chyba) {
        // A missing message window suppresses only the text; the input is still refused and the
        // dialog stays open.
        if (FZprava)
            FZprava->Zobraz(NahradText(TextZpravy(Sekce, chyba), "#", platform::qStringToCp1250(ERychlost->text())),
                            TFZprava::IkonaChyba, TFZprava::SadaOk);
        ERychlost->setFocus();
        return;
    }
    // Zobraz decides by this flag and ignores the result of exec.
    OK = true;
    accept();
}

void TFExportGPX::BStornoClick() { reject(); }

void TFExportGPX::CBBodyClick()
{
    // Disabling does not clear the selection, so the chosen variant survives turning the box off
    // and on, and Prevezmi can still store it.
    RBBodyKrizovatky->setEnabled(CBBody->isChecked());
    RBBodyPojmenovanaMista->setEnabled(CBBody->isChecked());
}

void TFExportGPX::CBTrasaClick()
{
    for (QRadioButton* r : {RBTrasaVse, RBTrasaKrizovatky, RBTrasaPojmenovanaMista})
        r->setEnabled(CBTrasa->isChecked());
}

void TFExportGPX::CBStopaClick()
{
    for (QWidget* w : std::initializer_list<QWidget*>{LRychlost, ERychlost, LKmh, LStart, DatePicker, TimePicker})
        w->setEnabled(CBStopa->isChecked());
}

void TFExportGPX::ERychlostChange()
{
    // Completes a leading point: typing ".5" gives "0.5". setText emits textChanged and enters
    // this method again, but "0." no longer matches, so it ends there.
    if (ERychlost->text() == QStringLiteral(".")) {
        ERychlost->setText(QStringLiteral("0."));
        ERychlost->setCursorPosition(2);
        ERychlost->deselect();
    }
}

// Returns true when the key has been dealt with and the field must not see it. Pasted text does
// not come through here character by character, so the parse in BOKClick remains the deciding
// check.
bool TFExportGPX::ERychlostKeyPress(QKeyEvent* k)
{
    const QString t = k->text();
    // Keys without text and control characters, such as Backspace with code 8, are left to the
    // field.
    if (t.isEmpty() || t.at(0).unicode() < 32)
        return false;
    QChar c = t.at(0);
    // A decimal comma is taken as a point, so typing "12,5" gives "12.5".
    if (c == QLatin1Char(','))
        c = QLatin1Char('.');
    if (!c.isDigit() && c != QLatin1Char('.'))
        return true;
    // One decimal point is enough: after "2.5" another point or comma is dropped.
    if (c == QLatin1Char('.') && ERychlost->text().contains(QLatin1Char('.')))
        return true;
    // A changed character has to be inserted by hand, because the event still carries the original
    // text. insert also replaces a selection, as normal typing would. An unchanged single
    // character is left to the field.
    if (c != t.at(0) || t.size() > 1) {
        ERychlost->insert(QString(c));
        return true;
    }
    return false;
}

bool TFExportGPX::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == ERychlost && udalost->type() == QEvent::KeyPress)
        return ERychlostKeyPress(static_cast<QKeyEvent*>(udalost));
    return QDialog::eventFilter(objekt, udalost);
}

void TFExportGPX::NactiZRegistru(const platform::TRegistr& reg)
{
    // The current value serves as the default, so a missing entry leaves the option as it is. The
    // keys are CoExportovat0 to CoExportovat2.
    for (int i = 0; i < 3; ++i)
        CoExportovat[static_cast<std::size_t>(i)] =
            reg.ReadInteger(Sekce, "CoExportovat" + std::to_string(i), CoExportovat[static_cast<std::size_t>(i)]);
    ExportNazvu = reg.ReadBool(Sekce, "ExportNazvu", ExportNazvu);
    Diakritika = reg.ReadBool(Sekce, "Diakritika", Diakritika);
    AutoNazev = reg.ReadBool(Sekce, "AutoNazev", AutoNazev);
    // Here the default is fixed and not the current value, which is 0 after construction: both a
    // missing and an unreadable speed give 10.
    Rychlost = platform::parseDouble(reg.ReadString(Sekce, "Rychlost", "10.0")).value_or(10);
}

void TFExportGPX::UlozDoRegistru(platform::TRegistr& reg) const
{
    // The numbers are stored with their sign, so a variant whose box is off is remembered across
    // runs as well.
    for (int i = 0; i < 3; ++i)
        reg.WriteInteger(Sekce, "CoExportovat" + std::to_string(i), CoExportovat[static_cast<std::size_t>(i)]);
    reg.WriteBool(Sekce, "ExportNazvu", ExportNazvu);
    reg.WriteBool(Sekce, "Diakritika", Diakritika);
    reg.WriteBool(Sekce, "AutoNazev", AutoNazev);
    reg.WriteFloat(Sekce, "Rychlost", Rychlost);
}
