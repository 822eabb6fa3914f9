// The trip editor.
#include "app/Vylet.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "app/Nastaveni.h"
#include "app/VolbyDeniku.h"
#include "app/Ovladace.h"
#include "app/Prubeh.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "diary/Denik.h"
#include "diary/ImportVyletu.h"
#include "diary/TextyDeniku.h"
#include "diary/Zaokrouhleni.h"
#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Slozky.h"
#include "model/Stat.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "platform/Cisla.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "platform/Soubor.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

namespace fs = std::filesystem;

TFVylet* FVylet = nullptr;

// Creates the editor on first use and then hands out the same one, so the parent given in later
// calls has no effect. The destructor clears the pointer, and the next call then creates a new
// editor.
TFVylet& EditorVyletu(QWidget* rodic)
{
    if (!FVylet)
        FVylet = new TFVylet(rodic);
    return *FVylet;
}

// Turns a length in days into hours, minutes and seconds: 0.5 is 43200 seconds and gives
// "12:00:00". Negative values count as zero.
std::string TextDobyVyletu(double dnu)
{
    long long s = std::llround(std::max(0.0, dnu) * 86400.0);
    // Caps the text at 99:59:59, the longest time CtiDobuVyletu reads back.
    s = std::min<long long>(s, 99 * 3600 + 59 * 60 + 59);
    char b[48];
    std::snprintf(b, sizeof b, "%02lld:%02lld:%02lld", s / 3600, (s / 60) % 60, s % 60);
    return b;
}

// Reads hours, minutes and seconds into a fraction of a day: "1:05:30" is 3930 seconds, divided by
// 86400. Other shapes, such as "1:05" or "1::30", give nothing.
std::optional<double> CtiDobuVyletu(const std::string& text)
{
    int casti[3] = {0, 0, 0};
    int i = 0;
    bool cislice = false;
    for (char c : text) {
        if (c == ' ')
            continue;
        if (c == ':') {
            // A colon must follow at least one digit, and a third colon is refused before it could
            // index past the three parts.
            if (!cislice || ++i > 2)
                return std::nullopt;
            cislice = false;
        } else if (c >= '0' && c <= '9') {
            casti[i] = casti[i] * 10 + (c - '0');
            // Checked at each digit, so the number never grows beyond 999 and cannot overflow.
            if (casti[i] > 99)
                return std::nullopt;
            cislice = true;
        } else {
            return std::nullopt;
        }
    }
    // Two colons and a digit after the last one are required; hours may go up to 99, minutes and
    // seconds up to 59.
    if (i != 2 || !cislice || casti[1] > 59 || casti[2] > 59)
        return std::nullopt;
    return (casti[0] * 3600.0 + casti[1] * 60.0 + casti[2]) / 86400.0;
}

namespace {

QString Q(const std::string& cp1250) { return platform::cp1250ToQString(cp1250); }

// The dialog's message with its '#' replaced.
std::string Zprava(const char* id, std::string_view vlozit = {}) { return TextOkna("FVylet", id, vlozit); }

void Informuj(const std::string& text) { FZprava->Zobraz(text, TFZprava::IkonaInfo, TFZprava::SadaOk); }

QString TextCisla(double v) { return QString::fromStdString(platform::formatGeneral(v)); }

// A number edit's value: empty gives 0; nothing when the text does not read.
std::optional<double> Cislo(const QLineEdit* e)
{
    const std::string t = e->text().trimmed().toStdString();
    if (t.empty())
        return 0.0;
    return platform::parseDouble(t);
}

// Set for the completion: a text above 0.
bool Zadano(const QLineEdit* e)
{
    // An edit with an unreadable text counts as not set, the same as an empty one or one that
    // holds zero.
    const auto v = Cislo(e);
    return !e->text().trimmed().isEmpty() && v && *v > 0;
}

QDateTime NaQDateTime(platform::TDatumCas t)
{
    const platform::TRozlozeni r = platform::decode(t);
    return QDateTime(QDate(r.rok, r.mesic, r.den), QTime(r.hodina, r.minuta, r.sekunda, r.milisekunda));
}

// Adds the day number and the fraction for the time of day; a part that cannot be encoded counts
// as 0.
platform::TDatumCas ZQDateTime(const QDateTime& d)
{
    const auto den = platform::encodeDate(d.date().year(), d.date().month(), d.date().day());
    const QTime c = d.time();
    const auto cas = platform::encodeTime(c.hour(), c.minute(), c.second(), c.msec());
    return den.value_or(0) + cas.value_or(0);
}

// A time of day as the time edits show it.
QString TextCasu(platform::TDatumCas t) { return QString::fromStdString(TextDobyVyletu(t - std::floor(t))); }

} // namespace

// Builds the controls once and wires them to their handlers. Zobraz refills them at each showing,
// so nothing set here may depend on a trip.
TFVylet::TFVylet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FVylet"));
    setWindowTitle(U("Výlet"));
    setModal(true);
    auto* l = new QVBoxLayout(this);

    // The route of the trip.
    auto* gTrasa = new QGroupBox(this);
    auto* lt = new QGridLayout(gTrasa);
    // The radio buttons share the group box as their parent, which is what makes them exclude one
    // another.
    auto radio = [&](const char* jmeno, const char* text) {
        auto* r = new QRadioButton(U(text), gTrasa);
        r->setObjectName(QString::fromLatin1(jmeno));
        return r;
    };
    RBTrasaNe = radio("RBTrasaNe", "Žádná trasa");
    RBTrasaZip = radio("RBTrasaZip", "Načtená trasa");
    RBTrasaReg = radio("RBTrasaReg", "Načíst trasu z mapy");
    RBTrasaSoubor = radio("RBTrasaSoubor", "Načíst trasu ze souboru (t, gpx, kml, kmz, plt)");
    PTrasa = new QWidget(gTrasa);
    PTrasa->setObjectName(QStringLiteral("PTrasa"));
    auto* lp = new QFormLayout(PTrasa);
    lp->setContentsMargins(20, 0, 0, 0);
    COblast = new QComboBox(PTrasa);
    COblast->setObjectName(QStringLiteral("COblast"));
    CTrasa = new QComboBox(PTrasa);
    CTrasa->setObjectName(QStringLiteral("CTrasa"));
    lp->addRow(new QLabel(U("Mapa"), PTrasa), COblast);
    lp->addRow(new QLabel(U("Trasa"), PTrasa), CTrasa);
    ESoubor = new QLineEdit(gTrasa);
    ESoubor->setObjectName(QStringLiteral("ESoubor"));
    BProchazet = Tlacitko(gTrasa, "BProchazet", "&Procházet...");
    lt->addWidget(RBTrasaNe, 0, 0, 1, 2);
    lt->addWidget(RBTrasaZip, 1, 0, 1, 2);
    lt->addWidget(RBTrasaReg, 2, 0, 1, 2);
    lt->addWidget(PTrasa, 3, 0, 1, 2);
    lt->addWidget(RBTrasaSoubor, 4, 0, 1, 2);
    lt->addWidget(ESoubor, 5, 0);
    lt->addWidget(BProchazet, 5, 1);
    l->addWidget(gTrasa);

    auto* f = new QFormLayout;
    l->addLayout(f);
    auto cislo = [&](QWidget* rodic, const char* jmeno) {
        auto* e = new QLineEdit(QStringLiteral("0.0"), rodic);
        e->setObjectName(QString::fromLatin1(jmeno));
        // Sends the key presses through eventFilter, which passes them to cisloKlavesa.
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [e](const QString& t) {
            // A lone point becomes "0." with the cursor behind it, so typing goes on with the
            // decimals. Setting the text raises this signal again, but "0." no longer matches.
            if (t == QLatin1String(".")) {
                e->setText(QStringLiteral("0."));
                e->setCursorPosition(2);
            }
        });
        return e;
    };
    auto cas = [&](QWidget* rodic, const char* jmeno) {
        auto* e = new QLineEdit(rodic);
        e->setObjectName(QString::fromLatin1(jmeno));
        // The first hour digit may stay blank, the other five are required. Qt holds back
        // editingFinished while a required digit is missing, so ECasExit does not see a half-typed
        // time.
        e->setInputMask(QStringLiteral("09:99:99;_"));
        e->setText(QStringLiteral("00:00:00"));
        return e;
    };
    ENazev = new QLineEdit(this);
    ENazev->setObjectName(QStringLiteral("ENazev"));
    ENazev->setMinimumWidth(260);
    f->addRow(new QLabel(U("Název výletu"), this), ENazev);
    DTDatum = new QDateTimeEdit(this);
    DTDatum->setObjectName(QStringLiteral("DTDatum"));
    DTDatum->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    DTDatum->setCalendarPopup(true);
    f->addRow(new QLabel(U("Datum [d. m. yyyy]"), this), DTDatum);
    EOd = cas(this, "EOd");
    f->addRow(new QLabel(U("Od [h:m:s]"), this), EOd);
    EDo = cas(this, "EDo");
    f->addRow(new QLabel(U("Do [h:m:s]"), this), EDo);
    EDelka = cislo(this, "EDelka");
    f->addRow(new QLabel(U("Vzdálenost [km]"), this), EDelka);
    CPocasi = new QComboBox(this);
    CPocasi->setObjectName(QStringLiteral("CPocasi"));
    f->addRow(new QLabel(U("Počasí"), this), CPocasi);
    CVitr = new QComboBox(this);
    CVitr->setObjectName(QStringLiteral("CVitr"));
    f->addRow(new QLabel(U("Vítr"), this), CVitr);
    MPoznamka = new QPlainTextEdit(this);
    MPoznamka->setObjectName(QStringLiteral("MPoznamka"));
    // Tab moves on to the next field instead of entering a tab character into the description.
    MPoznamka->setTabChangesFocus(true);
    MPoznamka->setMaximumHeight(70);
    MPoznamka->installEventFilter(this);
    f->addRow(new QLabel(U("Popis"), this), MPoznamka);

    GBTachometr = new QGroupBox(U("Další údaje"), this);
    GBTachometr->setObjectName(QStringLiteral("GBTachometr"));
    auto* ft = new QFormLayout(GBTachometr);
    EAVS = cislo(GBTachometr, "EAVS");
    ft->addRow(new QLabel(U("Průměrná rychlost [km/h]"), GBTachometr), EAVS);
    EMAX = cislo(GBTachometr, "EMAX");
    ft->addRow(new QLabel(U("Maximální rychlost [km/h]"), GBTachometr), EMAX);
    ECas = cas(GBTachometr, "ECas");
    ft->addRow(new QLabel(U("Čistý čas [h:m:s]"), GBTachometr), ECas);
    ECasNizkehoTepu = cas(GBTachometr, "ECasNizkehoTepu");
    ft->addRow(new QLabel(U("Doba nízkého tepu [h:m:s]"), GBTachometr), ECasNizkehoTepu);
    ECasStrednihoTepu = cas(GBTachometr, "ECasStrednihoTepu");
    ft->addRow(new QLabel(U("Doba středního tepu [h:m:s]"), GBTachometr), ECasStrednihoTepu);
    ECasVysokehoTepu = cas(GBTachometr, "ECasVysokehoTepu");
    ft->addRow(new QLabel(U("Doba vysokého tepu [h:m:s]"), GBTachometr), ECasVysokehoTepu);
    EPrumTep = cislo(GBTachometr, "EPrumTep");
    ft->addRow(new QLabel(U("Průměrný tep [t/min]"), GBTachometr), EPrumTep);
    EMaxTep = cislo(GBTachometr, "EMaxTep");
    ft->addRow(new QLabel(U("Maximální tep [t/min]"), GBTachometr), EMaxTep);
    ENastVyska = cislo(GBTachometr, "ENastVyska");
    ft->addRow(new QLabel(U("Nastoupaná výška [m]"), GBTachometr), ENastVyska);
    ESjetaVyska = cislo(GBTachometr, "ESjetaVyska");
    ft->addRow(new QLabel(U("Sjetá výška [m]"), GBTachometr), ESjetaVyska);
    EKadence = cislo(GBTachometr, "EKadence");
    ft->addRow(new QLabel(U("Průměrná frekvence šlapání"), GBTachometr), EKadence);
    EEnergie = cislo(GBTachometr, "EEnergie");
    ft->addRow(new QLabel(U("Výdej energie [kJ]"), GBTachometr), EEnergie);
    auto* pKolo = new QWidget(GBTachometr);
    auto* lk = new QHBoxLayout(pKolo);
    lk->setContentsMargins(0, 0, 0, 0);
    CKolo = new QComboBox(pKolo);
    CKolo->setObjectName(QStringLiteral("CKolo"));
    CKolo->setEditable(true);
    // Enter in the bike field does not add an item by itself; new bikes come through BPridat,
    // which also saves the list.
    CKolo->setInsertPolicy(QComboBox::NoInsert);
    BPridat = Tlacitko(pKolo, "BPridat", "Přidat");
    BOdstranit = Tlacitko(pKolo, "BOdstranit", "Odstranit");
    BPridat->setEnabled(false);
    BOdstranit->setEnabled(false);
    lk->addWidget(CKolo, 1);
    lk->addWidget(BPridat);
    lk->addWidget(BOdstranit);
    ft->addRow(new QLabel(U("Kolo"), GBTachometr), pKolo);
    l->addWidget(GBTachometr);
    // Only the left column shows in this build; its values still flow through the dialog.
    GBTachometr->hide();

    auto* dolni = new QHBoxLayout;
    dolni->addStretch(1);
    BOK = Tlacitko(this, "BOK", "&OK");
    BOK->setDefault(true);
    BStorno = Tlacitko(this, "BStorno", "&Storno");
    dolni->addWidget(BOK);
    dolni->addWidget(BStorno);
    l->addLayout(dolni);
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setTextVisible(false);
    Progress->setMaximumHeight(8);
    l->addWidget(Progress);

    // Wraps a member function so that the slot runs it through Bezpecne, as eventFilter does with
    // its own body.
    auto bezpecne = [this](void (TFVylet::*fn)()) { return [this, fn] { Bezpecne([&] { (this->*fn)(); }); }; };
    // The clicked signal is raised by the user, not by setChecked, so code that selects a radio
    // button has to call the handler itself, as Zobraz and NactiTrasuZeSouboru do.
    connect(RBTrasaNe, &QRadioButton::clicked, this, bezpecne(&TFVylet::RBTrasaNeClick));
    // Shares the handler with "no route": neither choice needs a map or a file, so both disable
    // and clear the same inputs.
    connect(RBTrasaZip, &QRadioButton::clicked, this, bezpecne(&TFVylet::RBTrasaNeClick));
    connect(RBTrasaReg, &QRadioButton::clicked, this, bezpecne(&TFVylet::RBTrasaRegClick));
    connect(RBTrasaSoubor, &QRadioButton::clicked, this, bezpecne(&TFVylet::RBTrasaSouborClick));
    // Reacts to changes made by code as well, so resetting the map to -1 also empties the route
    // list.
    connect(COblast, &QComboBox::currentIndexChanged, this, bezpecne(&TFVylet::NaplnTrasy));
    // The activated signal comes from the user's choice only. Filling the list in NaplnTrasy
    // therefore does not overwrite the name and the figures.
    connect(CTrasa, &QComboBox::activated, this, bezpecne(&TFVylet::CTrasaChange));
    // A path typed by hand replaces a choice from the map, so both lists are reset. Text set by
    // the program does not raise this signal.
    connect(ESoubor, &QLineEdit::textEdited, this, [this] {
        COblast->setCurrentIndex(-1);
        CTrasa->setCurrentIndex(-1);
    });
    connect(BProchazet, &QPushButton::clicked, this, bezpecne(&TFVylet::BProchazetClick));
    // Raised on Enter and on leaving the field, so the third of distance, speed and time is worked
    // out from finished numbers and not from half-typed ones.
    connect(EDelka, &QLineEdit::editingFinished, this, bezpecne(&TFVylet::EDelkaExit));
    connect(EAVS, &QLineEdit::editingFinished, this, bezpecne(&TFVylet::EAVSExit));
    for (QLineEdit* e : {ECas, ECasNizkehoTepu, ECasStrednihoTepu, ECasVysokehoTepu})
        connect(e, &QLineEdit::editingFinished, this, bezpecne(&TFVylet::ECasExit));
    connect(CKolo, &QComboBox::editTextChanged, this, bezpecne(&TFVylet::CKoloChange));
    connect(BPridat, &QPushButton::clicked, this, bezpecne(&TFVylet::BPridatClick));
    connect(BOdstranit, &QPushButton::clicked, this, bezpecne(&TFVylet::BOdstranitClick));
    connect(BOK, &QPushButton::clicked, this, bezpecne(&TFVylet::BOKClick));
    connect(BStorno, &QPushButton::clicked, this, bezpecne(&TFVylet::BStornoClick));
    for (QComboBox* c : {COblast, CTrasa, CPocasi, CVitr})
        c->installEventFilter(this);

    RegistrujOknoJazyka(this);
    // The folder of the open dialog is read; nothing writes it back.
    RegistrujSekciOkna(
        this, "FVylet",
        [this](const platform::TRegistr& reg) {
            AdresarOtevreni = platform::cp1250ToUtf8(reg.ReadString("FVylet", "AdresarOtevreni", ""));
        },
        {});
}

TFVylet::~TFVylet()
{
    if (FVylet == this)
        FVylet = nullptr;
}

fs::path TFVylet::slozkaMap() const { return FNast ? fs::path(FNast->Prostredi.SlozkaMap) : fs::path(); }

// Fills the controls from the trip, runs the dialog and tells whether it was confirmed. The trip
// is not written to until BOKClick has accepted the fields, so cancelling leaves it as it was. The
// diary, the country and the trip are borrowed and must outlive the call.
bool TFVylet::Zobraz(TDenik* denik, int rezim, TStat* stat, TVylet* vylet, const fs::path& soubor,
                     const TNazvyKonstant& nazvy)
{
    ZmenaTrasy = false;
    // Loaded before the trip's bike is put into the edit further down, because filling the list
    // would replace that text.
    kola().Nacti();
    // Reset here as the dialog object is reused; a confirmed earlier showing would otherwise count
    // for this one too.
    Vysledek = false;
    Denik = denik;
    Rezim = rezim;
    Stat = stat;
    Vylet = vylet;
    nazvy_ = nazvy;

    NaplnPocasiAVitr(CPocasi, CVitr, nazvy);

    const TVylet& v = *vylet;
    DTDatum->setDateTime(NaQDateTime(v.Datum));
    ENazev->setText(Q(v.Nazev));
    EDelka->setText(TextCisla(v.Vzdalenost));
    EAVS->setText(TextCisla(v.PrumernaRychlost));
    // A weather or wind a diary written elsewhere holds outside the tables shows as unknown.
    CPocasi->setCurrentIndex(v.Pocasi >= 0 && v.Pocasi < CPocasi->count() ? v.Pocasi : 0);
    CVitr->setCurrentIndex(v.Vitr >= 0 && v.Vitr < CVitr->count() ? v.Vitr : 0);
    ESoubor->setText(QString::fromStdString(platform::cp1250ToUtf8(v.SouborTrasy)));
    MPoznamka->setPlainText(Q(v.Text));
    EOd->setText(TextCasu(v.CasOd));
    EDo->setText(TextCasu(v.CasDo));
    EMAX->setText(TextCisla(v.MaxRychlost));
    // The shown text is kept beside the edit so that BOKClick can tell an untouched field. A ride
    // of 5 days shows as 99:59:59, and reading that back would shorten it.
    casJizdyText_ = TextDobyVyletu(v.CasJizdy);
    ECas->setText(QString::fromStdString(casJizdyText_));
    ENastVyska->setText(TextCisla(v.Stoupani));
    ESjetaVyska->setText(TextCisla(v.Klesani));
    EKadence->setText(TextCisla(v.Kadence));
    EEnergie->setText(TextCisla(v.Energie));
    EPrumTep->setText(TextCisla(v.PrumernyTep));
    EMaxTep->setText(TextCisla(v.MaxTep));
    casVysokyText_ = TextDobyVyletu(v.CasVysokyTep);
    casStredniText_ = TextDobyVyletu(v.CasStredniTep);
    casNizkyText_ = TextDobyVyletu(v.CasNizkyTep);
    ECasVysokehoTepu->setText(QString::fromStdString(casVysokyText_));
    ECasStrednihoTepu->setText(QString::fromStdString(casStredniText_));
    ECasNizkehoTepu->setText(QString::fromStdString(casNizkyText_));
    CKolo->setEditText(Q(v.Kolo));
    // Called directly because setting an equal text raises no signal, and the two bike buttons
    // still have to match the list that was just loaded.
    CKoloChange();

    // The first map added would become current and load its routes from disk, so the signals stay
    // off until the selection is back at none.
    COblast->blockSignals(true);
    COblast->clear();
    if (stat) {
        // Sorts a copy of the pointers by name in the order of the user's locale; the country's
        // own list keeps its order. The items carry these pointers, so the headers must stay alive
        // while the dialog is open.
        std::vector<THlavickaOblasti*> hlavicky(stat->Hlavicky.begin(), stat->Hlavicky.end());
        std::stable_sort(hlavicky.begin(), hlavicky.end(), [](const THlavickaOblasti* a, const THlavickaOblasti* b) {
            return Q(a->Nazev).localeAwareCompare(Q(b->Nazev)) < 0;
        });
        for (THlavickaOblasti* h : hlavicky)
            COblast->addItem(Q(h->Nazev), QVariant::fromValue(static_cast<void*>(h)));
    }
    COblast->setCurrentIndex(-1);
    COblast->blockSignals(false);
    // With no map chosen this just empties the route list left from the previous showing.
    NaplnTrasy();

    // The choice to keep the stored route is offered only if the trip has one, and is then the
    // default.
    const bool ulozena = !v.UlozenySoubor.empty();
    RBTrasaZip->setVisible(ulozena);
    if (ulozena) {
        RBTrasaZip->setChecked(true);
        RBTrasaNeClick();
    } else {
        RBTrasaNe->setChecked(true);
        RBTrasaNeClick();
    }
    if (RBTrasaSoubor->isChecked())
        ESoubor->setFocus();
    else
        DTDatum->setFocus();
    // A file handed in by the caller goes the same way as one picked by browsing, so its figures
    // replace those of the trip filled in above.
    if (!soubor.empty())
        NactiTrasuZeSouboru(soubor);
    NadOknyNahore(this);
    exec();
    // Set to true at the end of BOKClick alone, so every other way of closing gives false.
    return Vysledek;
}

void TFVylet::RBTrasaNeClick()
{
    PTrasa->setEnabled(false);
    // Moving the map from a chosen item to -1 runs NaplnTrasy through the signal, which empties
    // the route list.
    COblast->setCurrentIndex(-1);
    CTrasa->setCurrentIndex(-1);
    ESoubor->setEnabled(false);
    ESoubor->clear();
    BProchazet->setEnabled(false);
}

void TFVylet::RBTrasaRegClick()
{
    PTrasa->setEnabled(true);
    ESoubor->setEnabled(false);
    ESoubor->clear();
    BProchazet->setEnabled(false);
}

void TFVylet::RBTrasaSouborClick()
{
    PTrasa->setEnabled(false);
    ESoubor->setEnabled(true);
    BProchazet->setEnabled(true);
}

// Refills the route list for the chosen map. The items hold pointers into HlavickyTras, so the
// list is cleared first, before the old headers are destroyed below.
void TFVylet::NaplnTrasy()
{
    CTrasa->clear();
    // Without a current item the data is invalid and the pointer comes out null, which leaves the
    // list empty.
    auto* h = static_cast<THlavickaOblasti*>(COblast->currentData().value<void*>());
    if (!h || COblast->currentIndex() < 0)
        return;
    HlavickyTras = std::make_unique<THlavickyTras>();
    // A map without a route file gives an empty list and no message.
    if (const auto soubor = SouborTrasOblasti(slozkaMap(), h->Soubor))
        HlavickyTras->Nacti(*soubor);
    std::vector<THlavickaTrasy*> trasy;
    for (int i = 0; i < HlavickyTras->VratPocet(); ++i)
        trasy.push_back(HlavickyTras->VratPolozku(i));
    std::stable_sort(trasy.begin(), trasy.end(), [](const THlavickaTrasy* a, const THlavickaTrasy* b) {
        return Q(a->Nazev).localeAwareCompare(Q(b->Nazev)) < 0;
    });
    for (THlavickaTrasy* t : trasy)
        CTrasa->addItem(Q(t->Nazev), QVariant::fromValue(static_cast<void*>(t)));
    // The first item added became current; the reset makes the user choose, and BOKClick refuses
    // to go on without a choice.
    CTrasa->setCurrentIndex(-1);
}

// Takes the name and the figures from the route's header without loading the route. The name joins
// both captions, as in "map: route"; a figure that is not above 0 leaves its field alone.
void TFVylet::CTrasaChange()
{
    auto* t = static_cast<THlavickaTrasy*>(CTrasa->currentData().value<void*>());
    if (!t)
        return;
    ENazev->setText(COblast->currentText() + QStringLiteral(": ") + CTrasa->currentText());
    if (t->Delka > 0)
        EDelka->setText(TextCisla(ZaokrouhliNa(t->Delka, 10)));
    if (t->Stoupani > 0)
        ENastVyska->setText(TextCisla(ZaokrouhliNa(t->Stoupani, 10)));
    if (t->Klesani > 0)
        ESjetaVyska->setText(TextCisla(ZaokrouhliNa(t->Klesani, 10)));
}

void TFVylet::BProchazetClick()
{
    QFileDialog d(this);
    d.setObjectName(QStringLiteral("OD"));
    d.setFileMode(QFileDialog::ExistingFile);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    // The Google Earth entry offers "*.kmz" (not "*,kmz"); patterns are separated by blanks.
    d.setNameFilters({U("Vše podporované (*.t *.gpx *.kml *.kmz *.plt)"), U("Samostatné trasy (*.t)"),
                      U("GPS eXchange (*.gpx)"), U("GoogleEarth (*.kml *.kmz)"), U("OziExplorer (*.plt)")});
    if (!AdresarOtevreni.empty())
        d.setDirectory(QString::fromStdString(AdresarOtevreni));
    // A cancelled choice leaves the dialog as it was.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    const fs::path soubor = d.selectedFiles().front().toStdString();
    // The next browsing starts in this folder, as the dialog object and its member outlive one
    // showing.
    AdresarOtevreni = soubor.parent_path().string();
    NactiTrasuZeSouboru(soubor);
}

// Switches the dialog to the file choice and fills the fields from the file. The route itself is
// dropped at the end; BOKClick has the file prepared again for the archive. The result is false
// for a file that gives no route.
bool TFVylet::NactiTrasuZeSouboru(const fs::path& soubor)
{
    ESoubor->setText(QString::fromStdString(soubor.string()));
    COblast->setCurrentIndex(-1);
    CTrasa->setCurrentIndex(-1);
    RBTrasaSoubor->setChecked(true);
    // Checking the button by code does not raise clicked, so the handler that enables the file
    // inputs is called here.
    RBTrasaSouborClick();
    const std::string pripona = MalaPripona(soubor);
    TPrubehOkna prubeh(Progress);
    TOblast oblast; // the places and paths of a separate route; outlives the route
    std::unique_ptr<TTrasa> trasa;
    if (pripona == ".t") {
        trasa = NactiSamostatnouTrasu(oblast, slozkaMap(), soubor, true, true, &prubeh, 90).trasa;
    } else if (JePriponaVyletu(soubor)) {
        // Collects what the GPS file says about the trip besides its route. The date is set to 0
        // first, so that a date found in the file can be told from none.
        TVylet udaje;
        udaje.Datum = 0;
        trasa = TrasaZGpsSouboru(soubor, udaje);
        if (trasa) {
            // From here on a value of zero means the file did not state it, and the field keeps
            // what it held.
            if (udaje.MaxRychlost != 0)
                EMAX->setText(TextCisla(udaje.MaxRychlost));
            if (udaje.CasOd != 0)
                EOd->setText(TextCasu(udaje.CasOd));
            if (udaje.Datum != 0) {
                // Replaces the day alone; the time of day that came with the trip's date stays.
                QDateTime d = DTDatum->dateTime();
                d.setDate(NaQDateTime(udaje.Datum).date());
                DTDatum->setDateTime(d);
            }
            if (udaje.CasDo != 0)
                EDo->setText(TextCasu(udaje.CasDo));
            if (udaje.CasJizdy > 0)
                ECas->setText(QString::fromStdString(TextDobyVyletu(udaje.CasJizdy)));
        } else {
            // A GPS file without track and route gives an empty route, as a file without points.
            trasa = std::make_unique<TTrasa>();
        }
    }
    Progress->setValue(0);
    if (!trasa) {
        // An unreadable route file, or a file of another kind: the figures stay as they were.
        Informuj(Zprava("TrasuNelzeNacist", platform::utf8ToCp1250(soubor.filename().string())));
        return false;
    }
    // These three are overwritten even when the route yields 0, unlike the values above.
    EDelka->setText(TextCisla(ZaokrouhliNa(trasa->Delka, 10)));
    ENastVyska->setText(TextCisla(ZaokrouhliNa(trasa->VratStoupani(), 10)));
    ESjetaVyska->setText(TextCisla(ZaokrouhliNa(trasa->VratKlesani(), 10)));
    // Setting the text by code raises no editingFinished, so the missing speed or time is worked
    // out here, after the riding time from the file is in place.
    EDelkaExit();
    // A name the user or the trip already has is not replaced.
    if (ENazev->text().isEmpty())
        ENazev->setText(Q(trasa->VratNazev(soubor)));
    return true;
}

// Distance, average speed and riding time determine one another. Given the distance and exactly
// one of the other two, this fills in the third; if both are set or both missing, nothing changes.
void TFVylet::EDelkaExit()
{
    if (!Zadano(EDelka))
        return;
    const double d = *Cislo(EDelka);
    const auto t = CtiDobuVyletu(ECas->text().toStdString());
    // The starting text "00:00:00" counts as no time given, as does one that does not read.
    const bool casZadan = ECas->text() != QLatin1String("00:00:00") && t && *t > 0;
    // Times are in days, hence the 24: 30 km at 15 km/h is 30 / 360, about 0.083 of a day, shown
    // as 02:00:00. The other way, 30 km in that time gives 15 km/h.
    if (Zadano(EAVS) && !casZadan)
        ECas->setText(QString::fromStdString(TextDobyVyletu(d / (*Cislo(EAVS) * 24))));
    else if (!Zadano(EAVS) && casZadan)
        EAVS->setText(TextCisla(ZaokrouhliNa(d / (*t * 24), 10)));
}

// The same completion started from the speed: it fills the time from the distance, or the distance
// from the time. At 15 km/h, 2 hours give 30 km.
void TFVylet::EAVSExit()
{
    if (!Zadano(EAVS))
        return;
    const double v = *Cislo(EAVS);
    const auto t = CtiDobuVyletu(ECas->text().toStdString());
    const bool casZadan = ECas->text() != QLatin1String("00:00:00") && t && *t > 0;
    if (Zadano(EDelka) && !casZadan)
        ECas->setText(QString::fromStdString(TextDobyVyletu(*Cislo(EDelka) / (v * 24))));
    else if (!Zadano(EDelka) && casZadan)
        EDelka->setText(TextCisla(ZaokrouhliNa(v * *t * 24, 10)));
}

// The same completion started from the time. All four time edits are connected here, but only the
// riding time in ECas is read; with it set, the distance gives the speed or the speed gives the
// distance.
void TFVylet::ECasExit()
{
    const auto t = CtiDobuVyletu(ECas->text().toStdString());
    if (ECas->text() == QLatin1String("00:00:00") || !t || *t <= 0)
        return;
    if (Zadano(EDelka) && !Zadano(EAVS))
        EAVS->setText(TextCisla(ZaokrouhliNa(*Cislo(EDelka) / (*t * 24), 10)));
    else if (!Zadano(EDelka) && Zadano(EAVS))
        EDelka->setText(TextCisla(ZaokrouhliNa(*Cislo(EAVS) * *t * 24, 10)));
}

// Bundles the three controls for the shared bike functions. It holds no state of its own, so a
// fresh one for each call will do.
TSeznamKol TFVylet::kola() const { return {CKolo, BPridat, BOdstranit}; }

void TFVylet::CKoloChange() { kola().Zmena(); }

void TFVylet::BPridatClick() { kola().PridejKolo(); }

void TFVylet::BOdstranitClick() { kola().OdstranKolo(); }

// Works in four steps: check the route choice and the name, read the fields into a copy of the
// trip, update the diary's archive, then store the copy and close. A return before the archive
// step leaves the dialog open and the trip unchanged.
void TFVylet::BOKClick()
{
    if (RBTrasaReg->isChecked() && COblast->currentIndex() < 0) {
        Informuj(Zprava("ZvolteOblast"));
        return;
    }
    if (RBTrasaReg->isChecked() && CTrasa->currentIndex() < 0) {
        Informuj(Zprava("ZvolteTrasu"));
        return;
    }
    // A folder or a path that does not exist is refused here, before the fields are read.
    if (RBTrasaSoubor->isChecked() && !fs::is_regular_file(ESoubor->text().toStdString())) {
        Informuj(Zprava("ZvolteSoubor"));
        return;
    }
    if (ENazev->text().isEmpty()) {
        Informuj(Zprava("VyplnNazevVyletu"));
        return;
    }

    // Every field is read before anything is written, so that a field that does not read
    // leaves the trip and the diary's archive as they were.
    TVylet novy = *Vylet;
    // Remembers the first field that does not read. The reading goes on after it, but one message
    // names that field.
    QWidget* chybne = nullptr;
    // An empty number reads as 0 and is no error.
    auto cislo = [&](QLineEdit* e, double& cil) {
        const auto v = Cislo(e);
        if (!v && !chybne)
            chybne = e;
        if (v)
            cil = *v;
    };
    auto doba = [&](QLineEdit* e, const std::string& puvodni, double& cil) {
        const std::string t = e->text().toStdString();
        if (t == puvodni)
            return; // an untouched field keeps the value, even one longer than it can show
        const auto v = CtiDobuVyletu(t);
        if (!v && !chybne)
            chybne = e;
        if (v)
            cil = *v;
    };
    // A time of day must lie below one whole day: 23:59:59 passes, 24:00:00 gives 1 and is
    // refused.
    auto cas = [&](QLineEdit* e, double& cil) {
        const auto v = CtiDobuVyletu(e->text().toStdString());
        if ((!v || *v >= 1) && !chybne)
            chybne = e;
        if (v && *v < 1)
            cil = *v;
    };
    novy.Datum = ZQDateTime(DTDatum->dateTime());
    novy.Nazev = platform::qStringToCp1250(ENazev->text());
    cislo(EDelka, novy.Vzdalenost);
    cislo(EAVS, novy.PrumernaRychlost);
    // A list with no selection has index -1, which is stored as item 0, the entry without a
    // picture.
    novy.Pocasi = std::max(0, CPocasi->currentIndex());
    novy.Text = platform::qStringToCp1250(MPoznamka->toPlainText());
    cas(EOd, novy.CasOd);
    cas(EDo, novy.CasDo);
    novy.Vitr = std::max(0, CVitr->currentIndex());
    cislo(EMAX, novy.MaxRychlost);
    doba(ECas, casJizdyText_, novy.CasJizdy);
    cislo(ENastVyska, novy.Stoupani);
    cislo(ESjetaVyska, novy.Klesani);
    cislo(EKadence, novy.Kadence);
    cislo(EEnergie, novy.Energie);
    novy.Kolo = platform::qStringToCp1250(CKolo->currentText());
    cislo(EPrumTep, novy.PrumernyTep);
    cislo(EMaxTep, novy.MaxTep);
    doba(ECasVysokehoTepu, casVysokyText_, novy.CasVysokyTep);
    doba(ECasStrednihoTepu, casStredniText_, novy.CasStredniTep);
    doba(ECasNizkehoTepu, casNizkyText_, novy.CasNizkyTep);
    if (chybne) {
        QString popis = chybne->objectName();
        // The message names the field by its label. The dialog has several form layouts, and only
        // the one that holds the field returns a label; failing that, the object name is used.
        for (QFormLayout* f : findChildren<QFormLayout*>())
            if (auto* l = qobject_cast<QLabel*>(f->labelForField(chybne)))
                popis = l->text();
        Informuj(Zprava("ChybnaHodnotaPole", platform::qStringToCp1250(popis.remove(QLatin1Char('&')))));
        chybne->setFocus();
        return;
    }

    // A trip refers to its route by map and route number or by file, so setting one clears the
    // other. PripravSouborVyletu gets the trip with these references.
    if (RBTrasaReg->isChecked()) {
        auto* h = static_cast<THlavickaOblasti*>(COblast->currentData().value<void*>());
        auto* t = static_cast<THlavickaTrasy*>(CTrasa->currentData().value<void*>());
        novy.IDOblasti = h ? h->ID : -1;
        novy.IDTrasy = t ? t->ID : -1;
        novy.SouborTrasy.clear();
    } else if (RBTrasaSoubor->isChecked()) {
        novy.SouborTrasy = platform::utf8ToCp1250(ESoubor->text().toStdString());
        novy.IDOblasti = novy.IDTrasy = -1;
    }

    // The archive last: the route's member.
    std::string chybaArchivu;
    // Any choice but keeping the stored route removes the old member, before a new one is added.
    // For "no route" the change is noted here; the other two choices note it further down.
    if (!RBTrasaZip->isChecked() && !novy.UlozenySoubor.empty() && Denik) {
        Denik->SmazClen(novy.UlozenySoubor);
        if (RBTrasaNe->isChecked())
            ZmenaTrasy = true;
        novy.UlozenySoubor.clear();
    }
    if (RBTrasaReg->isChecked() || RBTrasaSoubor->isChecked()) {
        TPrubehOkna prubeh(Progress);
        // Handed to the preparation by reference and released right after it, before the prepared
        // file is read.
        std::unique_ptr<TOblast> cache;
        fs::path pripraveny;
        if (Denik && Stat)
            pripraveny = Denik->PripravSouborVyletu(novy, slozkaMap(), *Stat, cache, "temp_ulozit", &prubeh, 100);
        cache.reset();
        novy.UlozenySoubor.clear();
        if (!pripraveny.empty()) {
            // The member is named after the trip's number with the extension of the prepared file:
            // trip 12 with a ".t" file gives "12.t".
            const std::string clen = platform::formatInt(novy.ID) + MalaPripona(pripraveny);
            const std::optional<std::string> obsah = platform::readFile(pripraveny);
            // A prepared file that cannot be read becomes a failed result carrying its path, so
            // both kinds of failure reach the one message below.
            const TVysledekDeniku v =
                obsah ? Denik->PridejClen(clen, *obsah) : TVysledekDeniku{false, platform::utf8ToCp1250(pripraveny.string())};
            std::error_code ec;
            // The prepared file is temporary; its content is in memory by now, and a failure to
            // delete it is ignored.
            fs::remove(pripraveny, ec);
            if (v)
                novy.UlozenySoubor = clen;
            else
                chybaArchivu = v.Chyba;
        }
        novy.SouborTrasy.clear();
        novy.IDOblasti = novy.IDTrasy = -1;
        ZmenaTrasy = true;
    }
    *Vylet = novy;
    // Zobraz returns this value once the modal loop ends.
    Vysledek = true;
    // Qt does not let the checked button of an exclusive group be unchecked, so the exclusiveness
    // is lifted for the three calls and then restored. The next showing starts from its own
    // choice.
    RBTrasaReg->setAutoExclusive(false);
    RBTrasaSoubor->setAutoExclusive(false);
    RBTrasaNe->setAutoExclusive(false);
    RBTrasaReg->setChecked(false);
    RBTrasaSoubor->setChecked(false);
    RBTrasaNe->setChecked(false);
    RBTrasaReg->setAutoExclusive(true);
    RBTrasaSoubor->setAutoExclusive(true);
    RBTrasaNe->setAutoExclusive(true);
    Progress->setValue(0);
    // An archive failure is told only now, when the trip's other data are stored; the dialog still
    // closes as confirmed.
    if (!chybaArchivu.empty()) {
        FZprava->Zobraz(TextDeniku("ClenNeulozen", chybaArchivu), TFZprava::IkonaChyba, TFZprava::SadaOk);
    }
    accept();
}

void TFVylet::BStornoClick() { reject(); }

// Decides over one key press in a number edit; true means the key is used up and the edit does not
// see it.
bool TFVylet::cisloKlavesa(QLineEdit* e, QKeyEvent* k)
{
    const QString t = k->text();
    if (t.isEmpty() || !t[0].isPrint())
        return false; // control keys and characters pass
    QChar c = t[0];
    if (c == QLatin1Char(','))
        c = QLatin1Char('.');
    const bool tecka = c == QLatin1Char('.');
    QString bez = e->text();
    // Typing replaces the selection, so a point inside it does not count: with "1.5" fully
    // selected a new point is accepted.
    if (e->hasSelectedText())
        bez.remove(e->selectionStart(), e->selectedText().size());
    if ((!c.isDigit() && !tecka) || (tecka && bez.contains(QLatin1Char('.'))))
        return true; // dropped
    // A comma is entered as a point by hand, and the original key is then swallowed. The insertion
    // replaces a selection just as typing would.
    if (c != t[0]) {
        e->insert(QString(c));
        return true;
    }
    return false;
}

bool TFVylet::eventFilter(QObject* o, QEvent* e)
{
    // Declared outside because the lambda returns nothing; it carries the decision out of
    // Bezpecne.
    bool hotovo = false;
    Bezpecne([&] {
        if (e->type() != QEvent::KeyPress)
            return;
        auto* k = static_cast<QKeyEvent*>(e);
        if (o == MPoznamka && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            hotovo = true; // Enter does not start a new line in the description
            return;
        }
        // Stops typing at 256 characters. With a selection the key passes, as it replaces text;
        // control keys pass too, so deleting still works in a full description.
        if (o == MPoznamka && !k->text().isEmpty() && k->text()[0].isPrint() &&
            MPoznamka->toPlainText().size() >= 256 && !MPoznamka->textCursor().hasSelection()) {
            hotovo = true;
            return;
        }
        if (auto* c = qobject_cast<QComboBox*>(o)) {
            // The first item whose caption begins with the typed character; the key goes on.
            const QString t = k->text();
            if (!t.isEmpty() && t[0].isPrint())
                for (int i = 0; i < c->count(); ++i)
                    if (c->itemText(i).toLower().startsWith(t)) {
                        c->setCurrentIndex(i);
                        // Selecting by code does not raise activated, so the route's figures are
                        // filled in here. The map list needs no such call, as it listens to
                        // currentIndexChanged.
                        if (c == CTrasa)
                            CTrasaChange();
                        break;
                    }
            return;
        }
        if (auto* l = qobject_cast<QLineEdit*>(o))
            hotovo = cisloKlavesa(l, k);
    });
    // True keeps the event from the widget; everything not used up goes to the base class.
    return hotovo || QDialog::eventFilter(o, e);
}
