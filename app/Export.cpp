// The export dialog of one route.
#include "app/Export.h"

#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/ExportObr.h"
#include "app/Nastaveni.h"
#include "app/Ovladace.h"
#include "app/Prubeh.h"
#include "app/Unit1Seznamy.h"
#include "app/Zprava.h"
#include "model/NazvyKonstant.h"
#include "model/Trasa.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "publishing/HromadnyExport.h"
#include "settings/Jazyk.h"
#include "settings/Nastaveni.h"
#include "settings/NastaveniOken.h"
#include "settings/Prihlaseni.h"

// Runs the modal dialog that exports one route, either as XML with pictures or in the on-line mode
// with login and trip fields. Zobraz copies the caller's parameters into Parametry, shows the
// panels of the chosen mode and blocks in exec. BExportClick then works from Parametry and the
// fields, and on success sets Exportovano and closes the dialog; Zobraz returns that flag. The
// pointers in Parametry are borrowed, so their objects must live as long as the dialog may use
// them. The login and the last folder are kept in the settings section registered by the
// constructor, with hesloNacteno_ remembering whether the password has been loaded.
TFExport* FExport = nullptr;

namespace {

// Names both the settings section and the group of message texts looked up by TextZpravy, so
// changing it would affect the stored folder and the messages alike.
constexpr const char* Sekce = "FExport";

QSpinBox* Cislo(QWidget* rodic, const char* jmeno, int od, int po, int hodnota)
{
    auto* s = new QSpinBox(rodic);
    s->setObjectName(QString::fromLatin1(jmeno));
    // The range must come before the value: a new QSpinBox runs from 0 to 99 and clamps what it is
    // given, so 750 would end as 99.
    s->setRange(od, po);
    s->setValue(hodnota);
    // An empty or too small number is kept as typed, so the export can tell it and refuse it.
    s->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    return s;
}

QLabel* Popis(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* l = new QLabel(U(text), rodic);
    l->setObjectName(QString::fromLatin1(jmeno));
    return l;
}

// The fixed height lets Zobraz add up the panels' heights before the dialog has been shown or laid
// out.
QWidget* Panel(QWidget* rodic, const char* jmeno, int vyska)
{
    auto* p = new QWidget(rodic);
    p->setObjectName(QString::fromLatin1(jmeno));
    p->setFixedHeight(vyska);
    return p;
}

} // namespace

TFExport::TFExport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FExport"));
    setWindowTitle(QStringLiteral("Export"));
    // setWindowFlags replaces the whole set, so each wanted button and the title are listed; the
    // maximize button is left out because Zobraz fixes the size.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);

    POnLineDenik = Panel(this, "POnLineDenik", 100);
    LOnLineDenik = Popis(POnLineDenik, "LOnLineDenik",
                         "Pokud dosud nemáte přístup na On-line deník, registrujte se bezplatně na webu");
    LOnLineDenik->setWordWrap(true);
    LAdresaWebu = new QLabel(POnLineDenik);
    LAdresaWebu->setObjectName(QStringLiteral("LAdresaWebu"));
    LAdresaWebu->setStyleSheet(QStringLiteral("color: blue; font-weight: bold; text-decoration: underline;"));
    LAdresaWebu->setCursor(Qt::PointingHandCursor);
    LJmeno = Popis(POnLineDenik, "LJmeno", "Přihlašovací jméno");
    EUsername = new QLineEdit(POnLineDenik);
    EUsername->setObjectName(QStringLiteral("EUsername"));
    LHeslo = Popis(POnLineDenik, "LHeslo", "Heslo");
    EPassword = new QLineEdit(POnLineDenik);
    EPassword->setObjectName(QStringLiteral("EPassword"));
    EPassword->setEchoMode(QLineEdit::Password);
    {
        auto* g = new QGridLayout(POnLineDenik);
        g->setContentsMargins(6, 2, 6, 2);
        g->setVerticalSpacing(1);
        g->addWidget(LOnLineDenik, 0, 0, 1, 2);
        g->addWidget(LAdresaWebu, 1, 0, 1, 2);
        g->addWidget(LJmeno, 2, 0);
        g->addWidget(LHeslo, 2, 1);
        g->addWidget(EUsername, 3, 0);
        g->addWidget(EPassword, 3, 1);
    }

    PXml = Panel(this, "PXml", 130);
    // The lower limit 100 of the four sizes is tested again in BExportClick, because a field can
    // hold less while it is being typed in. Change both together.
    SESirkaProfilu = Cislo(PXml, "SESirkaProfilu", 100, 10000, 750);
    SEVyskaProfilu = Cislo(PXml, "SEVyskaProfilu", 100, 10000, 250);
    SESirkaMapy = Cislo(PXml, "SESirkaMapy", 100, 10000, 750);
    SEVyskaMapy = Cislo(PXml, "SEVyskaMapy", 100, 10000, 500);
    SEKomprese = Cislo(PXml, "SEKomprese", 1, 100, 80);
    LKvalitaJPG = Popis(PXml, "LKvalitaJPG", "Kvalita JPG");
    {
        auto* g = new QGridLayout(PXml);
        g->setContentsMargins(6, 2, 6, 2);
        g->setVerticalSpacing(1);
        // Fills columns 1 to 3 with caption, field and unit; column 0 stays free for the group
        // captions "Profil" and "Mapa", which stand only on the first row of their pair.
        auto radek = [&](int r, const char* jmeno, const char* popis, QSpinBox* s, const char* jednotka) {
            g->addWidget(Popis(PXml, jmeno, popis), r, 1);
            g->addWidget(s, r, 2);
            g->addWidget(new QLabel(U(jednotka), PXml), r, 3);
        };
        g->addWidget(Popis(PXml, "LProfil", "Profil"), 0, 0);
        radek(0, "LSirkaProfilu", "Šířka", SESirkaProfilu, "pixelů");
        radek(1, "LVyskaProfilu", "Výška", SEVyskaProfilu, "pixelů");
        g->addWidget(Popis(PXml, "LMapa", "Mapa"), 2, 0);
        radek(2, "LSirkaMapy", "Šířka", SESirkaMapy, "pixelů");
        radek(3, "LVyskaMapy", "Výška", SEVyskaMapy, "pixelů");
        g->addWidget(LKvalitaJPG, 4, 0, 1, 2);
        g->addWidget(SEKomprese, 4, 2);
        g->addWidget(new QLabel(QStringLiteral("%"), PXml), 4, 3);
    }

    PVylet = Panel(this, "PVylet", 171);
    LNazev = Popis(PVylet, "LNazev", "Název výletu");
    ENazevVyletu = new QLineEdit(PVylet);
    ENazevVyletu->setObjectName(QStringLiteral("ENazevVyletu"));
    LDatum = Popis(PVylet, "LDatum", "Datum výletu [yyyy-mm-dd]");
    DTDatumVyletu = new QDateEdit(PVylet);
    DTDatumVyletu->setObjectName(QStringLiteral("DTDatumVyletu"));
    DTDatumVyletu->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DTDatumVyletu->setCalendarPopup(true);
    LPoznamka = Popis(PVylet, "LPoznamka", "Popis výletu");
    MPopisVyletu = new QPlainTextEdit(PVylet);
    MPopisVyletu->setObjectName(QStringLiteral("MPopisVyletu"));
    {
        auto* l = new QVBoxLayout(PVylet);
        l->setContentsMargins(6, 2, 6, 2);
        l->setSpacing(1);
        for (QWidget* w : std::initializer_list<QWidget*>{LNazev, ENazevVyletu, LDatum, DTDatumVyletu, LPoznamka,
                                                          MPopisVyletu})
            l->addWidget(w);
    }

    PTlacitka = Panel(this, "PTlacitka", 33);
    BExport = Tlacitko(PTlacitka, "BExport", "&Export", true);
    BExport->setDefault(true);
    BStorno = Tlacitko(PTlacitka, "BStorno", "&Zavřít");
    {
        auto* l = new QHBoxLayout(PTlacitka);
        l->setContentsMargins(6, 2, 6, 2);
        l->addStretch();
        l->addWidget(BExport);
        l->addWidget(BStorno);
    }
    PDolni = Panel(this, "PDolni", 20);
    Progress = new QProgressBar(PDolni);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);
    {
        auto* l = new QVBoxLayout(PDolni);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(Progress);
    }

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    // The three mode panels share one column. A hidden widget takes no room in a Qt layout, so the
    // visible ones close up without any rearranging.
    for (QWidget* p : {POnLineDenik, PXml, PVylet})
        l->addWidget(p);
    l->addStretch();
    l->addWidget(PTlacitka);
    l->addWidget(PDolni);

    // A spin box takes the keyboard focus for its inner line edit, so a filter on the spin box
    // itself sees the typed keys.
    for (QSpinBox* s : {SESirkaProfilu, SEVyskaProfilu, SESirkaMapy, SEVyskaMapy, SEKomprese})
        s->installEventFilter(this);
    connect(BExport, &QPushButton::clicked, this, &TFExport::BExportClick);
    connect(BStorno, &QPushButton::clicked, this, &TFExport::BStornoClick);

    RegistrujOknoJazyka(this);
    // The loading callback receives a const registry while NactiZRegistru takes a writable one,
    // hence the cast.
    RegistrujSekciOkna(
        this, Sekce, [this](const platform::TRegistr& reg) { NactiZRegistru(const_cast<platform::TRegistr&>(reg)); },
        [this](platform::TRegistr& reg) { UlozDoRegistru(reg); });
    // The first dialog created becomes the global one. A further instance neither replaces it nor,
    // in the destructor, clears it.
    if (!FExport)
        FExport = this;
}

TFExport::~TFExport()
{
    if (FExport == this)
        FExport = nullptr;
}

bool TFExport::eventFilter(QObject* o, QEvent* e)
{
    // The number fields take digits and Backspace; every other typed character is dropped.
    if (e->type() == QEvent::KeyPress) {
        // Keys without text, such as the arrows, and control characters such as Backspace are not
        // printable and go on to the field. Returning true swallows the key.
        const QString t = static_cast<QKeyEvent*>(e)->text();
        if (!t.isEmpty() && t.at(0).isPrint() && !PropustCislici(t.at(0)))
            return true;
    }
    return QDialog::eventFilter(o, e);
}

bool TFExport::Zobraz(const TParametryExportu& p)
{
    // Kept as a member because BExportClick, UlozXml and RadkyStatistiky read it later, while exec
    // is running.
    Parametry = p;
    const bool onLine = p.OnLine;
    POnLineDenik->setVisible(onLine);
    PXml->setVisible(!onLine);
    // The trip fields are needed only when no existing trip was handed over; UlozOnLine asks for a
    // name under the same condition.
    PVylet->setVisible(onLine && !p.Vylet);
    ENazevVyletu->setText(platform::cp1250ToQString(p.Titulek));
    MPopisVyletu->setPlainText(p.Trasa ? platform::cp1250ToQString(p.Trasa->Text) : QString());
    DTDatumVyletu->setDate(QDate::currentDate());
    LAdresaWebu->setText(QString::fromStdString(AdresaOnLineDeniku()));
    if (onLine && !hesloNacteno_) {
        // The secret service is asked only when the password is first needed.
        hesloNacteno_ = true;
        platform::TRegistr reg;
        const TPrihlaseni prihlaseni = NactiPrihlaseni(reg, UcetDeniku, true);
        // Only empty fields are filled, so a name or password already typed or loaded is not
        // overwritten.
        if (EUsername->text().isEmpty())
            EUsername->setText(platform::cp1250ToQString(prihlaseni.Jmeno));
        if (EPassword->text().isEmpty())
            EPassword->setText(platform::cp1250ToQString(prihlaseni.Heslo));
    }
    // The height is the sum of the panels in use: 33 + 20 + 130 = 183 for XML, 33 + 20 + 100 + 171
    // = 324 on-line with the trip fields, and 153 on-line for an existing trip.
    int vyska = PTlacitka->height() + PDolni->height();
    // isHidden tells what setVisible asked for above. isVisible would be false for each panel
    // here, since the dialog itself is not shown yet.
    for (QWidget* panel : {POnLineDenik, PVylet, PXml})
        if (!panel->isHidden())
            vyska += panel->height();
    setFixedSize(288, vyska);
    // Centres the dialog over the caller's top-level window. It has to follow setFixedSize,
    // because rect() must already have the final size.
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    (onLine ? static_cast<QWidget*>(EUsername) : SESirkaProfilu)->setFocus();
    // The dialog object can be shown repeatedly; without this reset a cancelled run would return
    // the success of the one before.
    Exportovano = false;
    Progress->setValue(0);
    exec();
    // Told only after exec has returned, so the message appears when the dialog is already closed.
    if (Exportovano && !onLine)
        ukaz(TextZpravy(Sekce, "ExportUspesny"), TFZprava::IkonaInfo);
    return Exportovano;
}

// Closes the dialog only after success. After a refusal, a cancelled file choice or a failed write
// it stays open with its fields, so the user can try again.
void TFExport::BExportClick()
{
    if (Parametry.OnLine) {
        if (UlozOnLine()) {
            Exportovano = true;
            close();
        }
        return;
    }
    // A size that draws nothing is told before a file is asked for (leaving the field for the
    // save dialog would put its previous number back).
    const TObrazkyXml o = Obrazky();
    for (const int rozmer : {o.SirkaProfilu, o.VyskaProfilu, o.SirkaMapy, o.VyskaMapy})
        if (rozmer < 100) {
            // An empty field reads as 0 and gets its own message; 50, for instance, is reported as
            // too small. The first bad size ends the check, so one message is shown at a time.
            const TDuvodObrazku duvod = rozmer == 0 ? TDuvodObrazku::PrazdnyRozmer : TDuvodObrazku::MalyRozmer;
            ukaz(ZpravaExportuObrazku(std::string(IdZpravyObrazku(duvod)).c_str()), TFZprava::IkonaChyba);
            return;
        }
    QFileDialog d(this, windowTitle());
    d.setObjectName(QStringLiteral("SDXml"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(U("Dokument XML (*.xml)"));
    if (!AdresarUlozeni.empty())
        d.setDirectory(QString::fromStdString(AdresarUlozeni));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    const std::filesystem::path soubor = d.selectedFiles().front().toStdString();
    // Remembered before the writing starts, so the folder is offered again even when the export
    // fails. Cancelling the file dialog leaves the old one.
    AdresarUlozeni = soubor.parent_path().string();
    if (UlozXml(soubor)) {
        Exportovano = true;
        close();
    }
}

void TFExport::BStornoClick() { close(); }

// Reads through Hodnota, not value(): a spin box's value stays inside its range, so an empty or
// too small entry could not be recognised by the check in BExportClick.
TObrazkyXml TFExport::Obrazky() const
{
    TObrazkyXml o;
    o.SirkaProfilu = TFExportObr::Hodnota(SESirkaProfilu);
    o.VyskaProfilu = TFExportObr::Hodnota(SEVyskaProfilu);
    o.SirkaMapy = TFExportObr::Hodnota(SESirkaMapy);
    o.VyskaMapy = TFExportObr::Hodnota(SEVyskaMapy);
    o.Komprese = TFExportObr::Hodnota(SEKomprese);
    return o;
}

// The caller's list takes precedence over the plain rows. The result refers to the caller's data,
// or to a static empty vector when neither was given, so there is always something valid to refer
// to.
const std::vector<platform::TRadek>& TFExport::RadkyStatistiky() const
{
    static const std::vector<platform::TRadek> zadne;
    if (Parametry.Statistika)
        return Parametry.Statistika->Model()->Radky();
    return Parametry.RadkyStatistiky ? *Parametry.RadkyStatistiky : zadne;
}

// Returns false without a message when there is no route. Other failures are told to the user
// here, so BExportClick needs only the result.
bool TFExport::UlozXml(const std::filesystem::path& zvoleny)
{
    if (!Parametry.Trasa)
        return false;
    const TSouboryXml soubory = SouboryXml(zvoleny);
    TPodkladyObrazku z;
    z.Trasa = Parametry.Trasa;
    z.Oblast = Parametry.Oblast;
    z.Stat = Parametry.Stat;
    z.Obrazky = Parametry.ObrazkyItinerare;
    z.Nastaveni = FNast;
    z.RezimGps = 0;
    // The profile moves the bar by half, the map by the rest.
    TPrubehOkna prubeh(Progress);
    // z holds just a pointer, so prubeh must stay alive until ExportujXml returns.
    z.Prubeh = &prubeh;
    TVolbyXml volby;
    // Without global settings the options keep the defaults of TVolbyXml.
    if (FNast) {
        volby.AutoNazev = FNast->Itinerar.AutoNazev;
        volby.ZapisPolohy = FNast->Prostredi.ZapisPolohy;
    }
    const TNazvyKonstant& nazvy = Parametry.Nazvy ? *Parametry.Nazvy : TNazvyKonstant::Vestavene();
    Progress->setValue(0);
    const TVysledekExportuXml r = ExportujXml(soubory, z, Obrazky(), RadkyStatistiky(), nazvy, volby);
    Progress->setValue(0);
    // The drawing result is tested before the writing result, so a picture that could not be drawn
    // is reported by its own reason and not as a file error.
    if (r.Duvod != TDuvodObrazku::Nakresleno) {
        ukaz(ZpravaExportuObrazku(std::string(IdZpravyObrazku(r.Duvod)).c_str()), TFZprava::IkonaChyba);
        return false;
    }
    if (!r.Ok) {
        // "#" takes the file, the second "#" the reason.
        std::string text;
        // Converted to windows-1250 to match the message text they are put into.
        const std::string casti[] = {platform::utf8ToCp1250(r.Soubor.string()), platform::utf8ToCp1250(r.Chyba)};
        std::size_t dalsi = 0;
        // The template is scanned once and inserted parts are not scanned again, so a "#" in a
        // file name cannot take the place of the reason. A third "#" in the template would be
        // copied as it is.
        for (const char c : TextZpravy(Sekce, "Nezapsano"))
            if (c == '#' && dalsi < 2)
                text += casti[dalsi++];
            else
                text += c;
        ukaz(text, TFZprava::IkonaChyba);
        return false;
    }
    return true;
}

bool TFExport::UlozOnLine()
{
    const std::string jmeno = platform::qStringToCp1250(EUsername->text());
    const std::string heslo = platform::qStringToCp1250(EPassword->text());
    if (jmeno.size() < 3 && heslo.size() < 3) {
        ukaz(TextZpravy(Sekce, "VyplnLogin"), TFZprava::IkonaInfo);
        return false;
    }
    if (!Parametry.Vylet && ENazevVyletu->text().isEmpty()) {
        ukaz(TextZpravy(Sekce, "VyplnNazevVyletu"), TFZprava::IkonaInfo);
        return false;
    }
    // The service takes statements and the password in files over plain HTTP: nothing is sent
    // until it has a safe contract.
    return false;
}

// Takes windows-1250 text. Without the message window nothing is shown and the caller carries on.
void TFExport::ukaz(const std::string& text, int ikona)
{
    if (FZprava)
        FZprava->Zobraz(text, ikona, TFZprava::SadaOk);
}

void TFExport::NactiZRegistru(platform::TRegistr& reg)
{
    // Unlike the call in Zobraz this one passes false, so loading all windows' settings does not
    // yet ask the secret service for the password.
    const TPrihlaseni p = NactiPrihlaseni(reg, UcetDeniku, false);
    EUsername->setText(platform::cp1250ToQString(p.Jmeno));
    // A scrambled password of an earlier installation comes along as it is moved.
    if (!p.Heslo.empty()) {
        EPassword->setText(platform::cp1250ToQString(p.Heslo));
        // The password is already here, so Zobraz need not load it again. When none came, the flag
        // stays false and the first on-line opening loads it.
        hesloNacteno_ = true;
    }
    AdresarUlozeni = reg.ReadCesta(Sekce, "AdresarUlozeni", "");
}

void TFExport::UlozDoRegistru(platform::TRegistr& reg) const
{
    TPrihlaseni p;
    p.Jmeno = platform::qStringToCp1250(EUsername->text());
    p.Heslo = platform::qStringToCp1250(EPassword->text());
    // The flag goes along because an empty password field means two things: not loaded yet while
    // it is false, really empty once it is true.
    UlozPrihlaseniOkna(reg, UcetDeniku, p, hesloNacteno_);
    reg.WriteCesta(Sekce, "AdresarUlozeni", AdresarUlozeni);
}
