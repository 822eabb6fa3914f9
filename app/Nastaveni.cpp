// The settings window TFNast: six pages over the program's settings values, the copies between
// settings and controls, and the rules that keep dependent controls consistent.
#include "app/Nastaveni.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/Ovladace.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "mapview/Piktogramy.h"
#include "model/Grafika.h"
#include "model/NazvyKonstant.h"
#include "model/Pomocne.h"
#include "model/Slozky.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "settings/Jazyk.h"

// Builds a window whose controls are a working copy of the settings groups it holds. Zobraz fills
// them with NastavOvladace, runs the window modally and, only after OK, takes them back with
// PrevezmiOvladace and stores the result. The two copies pair controls and fields by hand, and
// lists by row number, so a new setting has to be added on both sides. The flag plneni_ is set
// while code fills controls, because list and slider signals fire then too. Click signals do not,
// so the filling code applies those rules itself.
TFNast* FNast = nullptr;

namespace {

// Row i of this list stands for PomeryX[i]. The two arrays must keep the same length and order,
// because only the chosen row number is remembered.
const char* const PolozkyPomeruX[] = {"1:50.000",  "1:75.000",  "1:100.000",   "1:200.000",
                                      "1:500.000", "1:750.000", "1:1.000.000", "1:2.000.000"};
// PrevezmiOvladace multiplies the chosen entry by 28 and NastavOvladace divides by 28 again. Row 2
// gives 0.028, and 100000 * 0.028 / 28 = 100 is written as "1:100.000", the text of the same row.
const double PomeryX[] = {0.0005, 0.00075, 0.001, 0.002, 0.005, 0.0075, 0.01, 0.02};
const char* const PolozkyPomeruY[] = {"1:1.000",  "1:2.000",  "1:5.000",  "1:7.500", "1:10.000",
                                      "1:20.000", "1:50.000", "1:75.000", "1:100.000"};
// Paired with PolozkyPomeruY by index. Row 3 holds 0.075, so the setting becomes 2.1; 1000 * 2.1 /
// 28 = 75 is then written as "1:7.500".
const double PomeryY[] = {0.01, 0.02, 0.05, 0.075, 0.1, 0.2, 0.5, 0.75, 1.0};

// The itinerary columns whose content exists only between two named places.
constexpr int PrvniSloupecUseku = 9;
// Inclusive: the columns 9 to 14, six in all, are switched together by CBINepojmenovaneClick.
// Reordering the itinerary columns means changing both limits.
constexpr int PosledniSloupecUseku = 14;

// The scale 1:N as the lists write it: N rounded, a '.' before its last `skupina` digits when it
// has more, then the given ending.
QString TextMeritka(double n, int skupina, const char* konec)
{
    // With groups of 3 and the ending ".000", 50 gives "1:50.000" and 1000 gives "1:1.000.000".
    // With groups of 1 and the ending "00", 75 gives "1:7.500".
    std::string s = platform::formatInt(static_cast<long long>(std::round(n)));
    if (static_cast<int>(s.size()) > skupina)
        s.insert(s.size() - std::size_t(skupina), ".");
    return QString::fromStdString("1:" + s + konec);
}

// The items that count for printing too are shown bold.
void tucne(QWidget* w)
{
    // The font is copied, changed and set again, because a widget hands out its font as a
    // constant. Family and size stay as they were.
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

// Rounds to the nearest multiple of the step, so 6.9375 with a step of 0.1 gives 6.9. The step is
// a divisor and must not be zero.
double Zaokrouhli(double v, double krok) { return std::round(v / krok) * krok; }

QString Cislo(double v) { return QString::fromStdString(platform::formatGeneral(v)); }

QCheckBox* Zaskrtavatko(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* c = new QCheckBox(U(text), rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    return c;
}

QRadioButton* Prepinac(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* r = new QRadioButton(U(text), rodic);
    r->setObjectName(QString::fromLatin1(jmeno));
    return r;
}

// A list to choose from whose text cannot be typed over; the arrow keys still choose an item.
template <class Polozky>
QComboBox* SeznamKVyberu(QWidget* rodic, const char* jmeno, const Polozky& polozky)
{
    // The list is editable although its text is read-only, because only an editable combo box can
    // show a text that is not among its items. NastavOvladace needs that for a scale outside the
    // preset ones.
    auto* c = new QComboBox(rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    c->setEditable(true);
    c->lineEdit()->setReadOnly(true);
    for (const char* t : polozky)
        c->addItem(U(t));
    return c;
}

// The object name is optional and is given to the labels that have to be told apart; the others
// stay unnamed.
QLabel* Popisek(QWidget* rodic, const char* text, const char* jmeno = nullptr)
{
    auto* l = new QLabel(U(text), rodic);
    if (jmeno)
        l->setObjectName(QString::fromLatin1(jmeno));
    return l;
}

QSpinBox* Cislice(QWidget* rodic, const char* jmeno, int od, int po)
{
    auto* s = new QSpinBox(rodic);
    s->setObjectName(QString::fromLatin1(jmeno));
    s->setRange(od, po);
    return s;
}

// The limits are whole positions, not values. Page step and tick interval are both 1, so a click
// beside the handle moves by one marked position.
QSlider* Posuvnik(QWidget* rodic, const char* jmeno, int od, int po)
{
    auto* s = new QSlider(Qt::Horizontal, rodic);
    s->setObjectName(QString::fromLatin1(jmeno));
    s->setRange(od, po);
    s->setPageStep(1);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(1);
    return s;
}

QListWidget* SeznamSeZaskrtnutim(QWidget* rodic, const char* jmeno)
{
    auto* l = new QListWidget(rodic);
    l->setObjectName(QString::fromLatin1(jmeno));
    return l;
}

void PridejPolozku(QListWidget* l, const QString& text, const QIcon& ikona = {})
{
    // Giving the list as the parent appends the item at once. The flag and tick changes below
    // therefore already send itemChanged, which is why NaplnSeznamy sets plneni_ while it adds
    // rows.
    auto* p = new QListWidgetItem(ikona, text, l);
    p->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // A tick box is drawn only once the item has a check state, so even an empty tick has to be
    // set.
    p->setCheckState(Qt::Unchecked);
}

// item() gives null for a row out of range, and such a row counts as not ticked.
bool Zaskrtnuta(const QListWidget* l, int i)
{
    const QListWidgetItem* p = l->item(i);
    return p && p->checkState() == Qt::Checked;
}

// Silently does nothing for a row that does not exist. The change sends itemChanged just as a
// click by the user would.
void Zaskrtni(QListWidget* l, int i, bool ano)
{
    if (QListWidgetItem* p = l->item(i))
        p->setCheckState(ano ? Qt::Checked : Qt::Unchecked);
}

void ZaskrtniVse(QListWidget* l, bool ano)
{
    for (int i = 0; i < l->count(); ++i)
        Zaskrtni(l, i, ano);
}


} // namespace

// Lets through the ASCII digits and character 8, the backspace. A minus sign, a decimal point and
// digits of other scripts are refused. The route list's option dialog uses the same test.
bool PropustCislici(QChar znak)
{
    return (znak >= QLatin1Char('0') && znak <= QLatin1Char('9')) || znak == QChar(8);
}

// ---------------------------------------------------------------------------------------------

TBarevnyPanel::TBarevnyPanel(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    // Buttons in a dialog are auto-default unless told otherwise, and a focused one would then
    // take Enter for itself. With this off, Enter stays with the dialog's default button.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Bezpecne([&] { Vyber(); }); });
}

// Keeps the low 24 bits only, so Barva() gives back a plain colour whatever was passed in. No
// signal is sent: whoever needs the colour reads it when the window is confirmed or a motif is
// saved.
void TBarevnyPanel::NastavBarvu(TColor barva)
{
    barva_ = barva & 0xFFFFFF;
    update();
}

void TBarevnyPanel::Vyber()
{
    // The button's own text becomes the title of the colour dialog. Cancelling gives an invalid
    // colour, and the panel then keeps the one it has.
    const QColor c = QColorDialog::getColor(BarvaQt(barva_), this, text());
    if (c.isValid())
        NastavBarvu(BarvaZQt(c));
}

void TBarevnyPanel::paintEvent(QPaintEvent* e)
{
    // The base class draws first, since the swatch would otherwise be painted over by the button's
    // face.
    QPushButton::paintEvent(e);
    // The colour as a swatch at the button's left, its text beside it.
    QPainter p(this);
    // Leaves 5 pixels above and below: a button 30 pixels high gets a square of 20 starting at (6,
    // 5).
    const int s = height() - 10;
    const QRect r(6, 5, s, s);
    p.fillRect(r, BarvaQt(barva_));
    p.setPen(palette().color(QPalette::WindowText));
    // With a one pixel pen drawRect covers one pixel more than the rectangle's width and height,
    // so the outline is drawn one smaller and falls on the edge of the filled square.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------------------------------------

const std::array<TStupniceRychlosti, 6> TFNast::StupniceRychlosti = {{
    {10.0, 1.0, 0.1},  // flat speed
    {0.5, 0.1, 0.01},  // slow-down
    {0.5, 0.1, 0.01},  // speed-up
    {2.0, 0.3, 0.01},  // minimum
    {20.0, 2.0, 0.1},  // maximum
    {0.0, 3.0, 0.01},  // fatigue, from position 0
}};

// The order matters. The pages create the controls, NaplnSeznamy gives the lists their rows, and
// only then can NastavOvladace tick those rows and set the rest.
TFNast::TFNast(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FNast"));
    setWindowTitle(U("Nastavení"));
    SlozkaJazyku = VratSlozkuJazyku();
    SlozkaMotivu = VratSlozkuMotivu();

    auto* hlavni = new QVBoxLayout(this);
    // A fixed size that fits every page in the screen's fonts, so no text is cut.
    hlavni->setSizeConstraint(QLayout::SetFixedSize);
    PCNastaveni = new QTabWidget(this);
    PCNastaveni->setObjectName(QStringLiteral("PCNastaveni"));
    hlavni->addWidget(PCNastaveni, 1);
    // The tabs appear in the order of these calls, and each call sets the member pointers of its
    // own page.
    vytvorTrasu();
    vytvorProfil();
    vytvorMapu();
    vytvorItinerar();
    vytvorRychlost();
    vytvorProstredi();

    auto* tlacitka = new QHBoxLayout;
    BitBtn1 = Tlacitko(this, "BitBtn1", "&Přednastavené");
    BOK = Tlacitko(this, "BOK", "&OK");
    BOK->setDefault(true);
    BStorno = Tlacitko(this, "BStorno", "&Storno");
    tlacitka->addWidget(BitBtn1);
    tlacitka->addStretch(1);
    tlacitka->addWidget(BOK);
    tlacitka->addWidget(BStorno);
    hlavni->addLayout(tlacitka);
    connect(BOK, &QPushButton::clicked, this, [this] { Bezpecne([&] { BOKClick(); }); });
    connect(BStorno, &QPushButton::clicked, this, [this] { Bezpecne([&] { BStornoClick(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Bezpecne([&] { BitBtn1Click(); }); });

    // The built-in names until the first language load refills them.
    const TNazvyKonstant& v = TNazvyKonstant::Vestavene();
    QStringList sloupce;
    for (const char* s : SloupceItinerare)
        sloupce << U(s);
    NaplnSeznamy(v, sloupce);

    // The number fields take digits and backspace only.
    for (QSpinBox* s : {CSPHodnotaMinY, CSPHodnotaMaxY, SEMStoupaniCest, SEMSirkaTrasy, SEMSirkaStopy, SEMSirkaBodu})
        s->findChild<QLineEdit*>()->installEventFilter(this);
    // The X scale is chosen from its list only.
    CPPomerX->installEventFilter(this);

    RegistrujOknoJazyka(this);
    // Publishes this window's settings through the shared pointer. The destructor takes the
    // pointer back only if it still points here.
    NastaveniProgramu = this;
    // Last, when the controls and list rows exist. The language list is still empty at this point,
    // so it gets no selection until Zobraz fills it.
    NastavOvladace();
}

TFNast::~TFNast()
{
    // Another window may have taken the place since; only our own pointer is cleared.
    if (NastaveniProgramu == this)
        NastaveniProgramu = nullptr;
}

// Builds the route search page. Controls hidden here are still filled and read with the rest, so a
// stored setting the user cannot see passes through the window unchanged.
void TFNast::vytvorTrasu()
{
    TSTrasa = new QWidget(PCNastaveni);
    TSTrasa->setObjectName(QStringLiteral("TSTrasa"));
    PCNastaveni->addTab(TSTrasa, U("Vyhledávání trasy"));
    auto* l = new QGridLayout(TSTrasa);

    auto* gbTyp = new QGroupBox(U("Používat tyto povrchy cest"), TSTrasa);
    gbTyp->setObjectName(QStringLiteral("GBTrasaTyp"));
    auto* lt = new QVBoxLayout(gbTyp);
    CLBTrasaTyp = SeznamSeZaskrtnutim(gbTyp, "CLBTrasaTyp");
    lt->addWidget(CLBTrasaTyp, 1);
    auto* rt = new QHBoxLayout;
    BVybratVsechnyPovrchy = Tlacitko(gbTyp, "BVybratVsechnyPovrchy", "Vybrat vše");
    BZrusitVsechnyPovrchy = Tlacitko(gbTyp, "BZrusitVsechnyPovrchy", "Zrušit vše");
    rt->addWidget(BVybratVsechnyPovrchy);
    rt->addWidget(BZrusitVsechnyPovrchy);
    lt->addLayout(rt);
    l->addWidget(gbTyp, 0, 0, 2, 1);

    auto* gbZn = new QGroupBox(TSTrasa);
    gbZn->setObjectName(QStringLiteral("GBTrasaZnaceni"));
    auto* lz = new QVBoxLayout(gbZn);
    CBTZimniZnaceniCest = Zaskrtavatko(gbZn, "CBTZimniZnaceniCest", "Používat pouze cesty značené takto (doporučeno)");
    lz->addWidget(CBTZimniZnaceniCest);
    CLBTrasaZnaceniSport = SeznamSeZaskrtnutim(gbZn, "CLBTrasaZnaceniSport");
    lz->addWidget(CLBTrasaZnaceniSport, 1);
    auto* rz = new QHBoxLayout;
    BVybratVsechnaZnaceni = Tlacitko(gbZn, "BVybratVsechnaZnaceni", "Vybrat vše");
    BZrusitVsechnaZnaceni = Tlacitko(gbZn, "BZrusitVsechnaZnaceni", "Zrušit vše");
    rz->addWidget(BVybratVsechnaZnaceni);
    rz->addWidget(BZrusitVsechnaZnaceni);
    lz->addLayout(rz);
    l->addWidget(gbZn, 0, 1, 2, 1);

    auto* gbPref = new QGroupBox(U("Preference vyhledávání"), TSTrasa);
    gbPref->setObjectName(QStringLiteral("GBTPreference"));
    auto* lp = new QVBoxLayout(gbPref);
    // The row number is the value stored as Trasa.Preference, so the order is part of the saved
    // settings and a new choice belongs at the end.
    const char* const pref[7][2] = {{"RBTVzdalenost", "Nejkratší trasa"},
                                    {"RBTMinNastoupani", "Nejméně nastoupaných metrů"},
                                    {"RBTMaxNastoupani", "Nejvíce nastoupaných metrů"},
                                    {"RBTSilnice", "Co nejvíce silnic"},
                                    {"RBTMTB", "Co nejvíce terénu"},
                                    {"RBTCykloTrasy", "Značené cyklotrasy"},
                                    {"RBTTuristickeZnaceni", "Turistické značení"}};
    // NastavOvladace reaches this group through RBTVzdalenost->group() in order to lift its
    // exclusivity for a moment, so the buttons have to stay in it.
    auto* skupina = new QButtonGroup(gbPref);
    for (int i = 0; i < 7; ++i) {
        RBTPreference[size_t(i)] = Prepinac(gbPref, pref[i][0], pref[i][1]);
        skupina->addButton(RBTPreference[size_t(i)]);
        lp->addWidget(RBTPreference[size_t(i)]);
        // Only the first three choices are offered. The other four stay in the group, so a stored
        // preference of 3 to 6 is still checked by NastavOvladace and read back by
        // PrevezmiOvladace.
        if (i >= 3)
            RBTPreference[size_t(i)]->hide();
    }
    RBTVzdalenost = RBTPreference[0];
    RBTMinNastoupani = RBTPreference[1];
    RBTMaxNastoupani = RBTPreference[2];
    PTSilaPreference = new QWidget(gbPref);
    PTSilaPreference->setObjectName(QStringLiteral("PTSilaPreference"));
    auto* ls = new QGridLayout(PTSilaPreference);
    ls->setContentsMargins(0, 0, 0, 0);
    ls->addWidget(Popisek(PTSilaPreference, "Síla preference (jak moc se smí trasa prodloužit)"), 0, 0, 1, 3);
    ls->addWidget(Popisek(PTSilaPreference, "Malá"), 1, 0);
    TBTSilaPreference = Posuvnik(PTSilaPreference, "TBTSilaPreference", 1, 9);
    ls->addWidget(TBTSilaPreference, 1, 1);
    ls->addWidget(Popisek(PTSilaPreference, "Velká"), 1, 2);
    lp->addWidget(PTSilaPreference);
    lp->addStretch(1);
    l->addWidget(gbPref, 0, 2);

    CBTrasaOkamzite = Zaskrtavatko(TSTrasa, "CBTrasaOkamzite", "Vyhledávat okamžitě po přidání/odstranění místa");
    CBTZakaz = Zaskrtavatko(TSTrasa, "CBTZakaz", "Nepoužívat cesty, kde je (jednosměrný) zákaz vjezdu kol");
    CBTZakaz->hide();
    auto* dole = new QVBoxLayout;
    dole->addWidget(CBTrasaOkamzite);
    dole->addWidget(CBTZakaz);
    dole->addStretch(1);
    l->addLayout(dole, 1, 2);

    // Every control of the page marks the search settings as touched.
    connect(CLBTrasaTyp, &QListWidget::itemChanged, this, [this] { zmenaHledani(); });
    connect(CLBTrasaZnaceniSport, &QListWidget::itemChanged, this, [this] { zmenaHledani(); });
    // clicked comes only from the user. NastavOvladace therefore sets the enabled state of the
    // list itself after it has set this box.
    connect(CBTZimniZnaceniCest, &QCheckBox::clicked, this, [this] {
        CLBTrasaZnaceniSport->setEnabled(CBTZimniZnaceniCest->isChecked());
        zmenaHledani();
    });
    for (QRadioButton* r : RBTPreference)
        connect(r, &QRadioButton::clicked, this, [this] {
            // The strength panel depends on the chosen preference, so its visibility is brought up
            // to date with each click on one of these buttons.
            zmenaHledani();
            nastavSilu();
        });
    connect(CBTZakaz, &QCheckBox::clicked, this, [this] { zmenaHledani(); });
    // valueChanged also fires when code moves the slider; zmenaHledani tells the two cases apart
    // by plneni_.
    connect(TBTSilaPreference, &QSlider::valueChanged, this, [this] { zmenaHledani(); });
    // Connects one button to one list. The inner function copies the list pointer and the tick,
    // because the parameters are gone by the time the button is pressed.
    auto vse = [this](QPushButton* b, QListWidget* s, bool ano) {
        connect(b, &QPushButton::clicked, this, [this, s, ano] {
            ZaskrtniVse(s, ano);
            // Marks the change even when the list already stood that way and no item changed.
            zmenaHledani();
        });
    };
    vse(BVybratVsechnyPovrchy, CLBTrasaTyp, true);
    vse(BZrusitVsechnyPovrchy, CLBTrasaTyp, false);
    vse(BVybratVsechnaZnaceni, CLBTrasaZnaceniSport, true);
    vse(BZrusitVsechnaZnaceni, CLBTrasaZnaceniSport, false);
}

// Builds the elevation profile page. The rules among ground, curve and path type hang on clicked
// signals, while the visibility of the second colours hangs on toggled, and code that sets these
// controls has to respect that difference.
void TFNast::vytvorProfil()
{
    TSProfil = new QWidget(PCNastaveni);
    TSProfil->setObjectName(QStringLiteral("TSProfil"));
    PCNastaveni->addTab(TSProfil, U("Výškový profil"));
    auto* l = new QGridLayout(TSProfil);
    auto* pozn = Popisek(TSProfil, "<b>Tučně</b> vyznačené položky mají vliv i na tisk profilu.");
    l->addWidget(pozn, 0, 0, 1, 3);

    auto* gbZob = new QGroupBox(U("Zobrazovat"), TSProfil);
    gbZob->setObjectName(QStringLiteral("GBPZobrazovat"));
    auto* lz = new QGridLayout(gbZob);
    CBPPesiZnaceni = Zaskrtavatko(gbZob, "CBPPesiZnaceni", "Pěší značení");
    CBPSportZnaceni = Zaskrtavatko(gbZob, "CBPSportZnaceni", "Další značení");
    CBPTypMista = Zaskrtavatko(gbZob, "CBPTypMista", "Typ místa");
    CBPNazev = Zaskrtavatko(gbZob, "CBPNazev", "Názvy míst");
    CBPMrizkaX = Zaskrtavatko(gbZob, "CBPMrizkaX", "Mřížka X");
    CBPMrizkaY = Zaskrtavatko(gbZob, "CBPMrizkaY", "Mřížka Y");
    CBPPoznMist = Zaskrtavatko(gbZob, "CBPPoznMist", "Pozn. k místům");
    CBPPoznCest = Zaskrtavatko(gbZob, "CBPPoznCest", "Pozn. k cestám");
    CBPBublina = Zaskrtavatko(gbZob, "CBPBublina", "Bubliny");
    CBPMedia = Zaskrtavatko(gbZob, "CBPMedia", "Zvýraznit foto/txt");
    CBPTypCesty = Zaskrtavatko(gbZob, "CBPTypCesty", "Druh cesty");
    CBPCyklisteVitani = Zaskrtavatko(gbZob, "CBPCyklisteVitani", "Cyklisté vítáni");
    int i = 0;
    for (QCheckBox* c : {CBPPesiZnaceni, CBPSportZnaceni, CBPTypMista, CBPNazev, CBPMrizkaX, CBPMrizkaY, CBPPoznMist,
                         CBPPoznCest, CBPBublina, CBPMedia}) {
        // Fills two columns of five from top to bottom: box 7 goes to row 7 % 5 = 2 and column 7 /
        // 5 = 1.
        lz->addWidget(c, i % 5, i / 5);
        ++i;
    }
    for (QCheckBox* c : {CBPPesiZnaceni, CBPSportZnaceni, CBPNazev, CBPMrizkaX, CBPMrizkaY, CBPPoznMist, CBPPoznCest})
        tucne(c);
    lz->addWidget(CBPTypCesty, 5, 0);
    lz->addWidget(CBPCyklisteVitani, 5, 1);
    // Hidden but not without effect: the click rules below and the motif loader still test and set
    // this box.
    CBPTypCesty->hide();
    CBPCyklisteVitani->hide();
    l->addWidget(gbZob, 1, 0);

    GBPMeritkoX = new QGroupBox(U("Měřítko X"), TSProfil);
    GBPMeritkoX->setObjectName(QStringLiteral("GBPMeritkoX"));
    auto* lx = new QVBoxLayout(GBPMeritkoX);
    RBPAutoX = Prepinac(GBPMeritkoX, "RBPAutoX", "Automatické");
    RBPNeAutoX = Prepinac(GBPMeritkoX, "RBPNeAutoX", "Přednastavené");
    CPPomerX = SeznamKVyberu(GBPMeritkoX, "CPPomerX", PolozkyPomeruX);
    lx->addWidget(RBPAutoX);
    lx->addWidget(RBPNeAutoX);
    lx->addWidget(CPPomerX);
    lx->addStretch(1);
    l->addWidget(GBPMeritkoX, 1, 1);

    auto* gbY = new QGroupBox(U("Měřítko Y"), TSProfil);
    gbY->setObjectName(QStringLiteral("GBPMeritkoY"));
    auto* ly = new QGridLayout(gbY);
    RBPAutoY = Prepinac(gbY, "RBPAutoY", "Automatické");
    RBPNeAutoY = Prepinac(gbY, "RBPNeAutoY", "Přednastavené");
    CPPomerY = SeznamKVyberu(gbY, "CPPomerY", PolozkyPomeruY);
    CBPMinY = Zaskrtavatko(gbY, "CBPMinY", "Minimum");
    CSPHodnotaMinY = Cislice(gbY, "CSPHodnotaMinY", 0, 9000);
    CBPMaxY = Zaskrtavatko(gbY, "CBPMaxY", "Maximum");
    CSPHodnotaMaxY = Cislice(gbY, "CSPHodnotaMaxY", 0, 9000);
    for (QSpinBox* s : {CSPHodnotaMinY, CSPHodnotaMaxY})
        s->setSingleStep(100);
    tucne(CBPMinY);
    tucne(CBPMaxY);
    ly->addWidget(RBPAutoY, 0, 0, 1, 2);
    ly->addWidget(RBPNeAutoY, 1, 0, 1, 2);
    ly->addWidget(CPPomerY, 2, 0, 1, 2);
    ly->addWidget(CBPMinY, 3, 0);
    ly->addWidget(CSPHodnotaMinY, 3, 1);
    ly->addWidget(Popisek(gbY, "m"), 3, 2);
    ly->addWidget(CBPMaxY, 4, 0);
    ly->addWidget(CSPHodnotaMaxY, 4, 1);
    ly->addWidget(Popisek(gbY, "m"), 4, 2);
    l->addWidget(gbY, 1, 2);
    // The radio buttons of the two scales are two groups.
    auto* skX = new QButtonGroup(GBPMeritkoX);
    skX->addButton(RBPAutoX);
    skX->addButton(RBPNeAutoX);
    auto* skY = new QButtonGroup(gbY);
    skY->addButton(RBPAutoY);
    skY->addButton(RBPNeAutoY);

    auto* gbB = new QGroupBox(U("Barvy a písma"), TSProfil);
    gbB->setObjectName(QStringLiteral("GBPBarvy"));
    auto* lb = new QGridLayout(gbB);
    PPBarvaPodkladu = new TBarevnyPanel(U("Barva podkladu"), gbB);
    PPBarvaMrizek = new TBarevnyPanel(U("Barva mřížek"), gbB);
    PPBarvaOs = new TBarevnyPanel(U("Barva os"), gbB);
    CBPNebe = Zaskrtavatko(gbB, "CBPNebe", "Barva nebe");
    RBPJednaBarvaNebe = Prepinac(gbB, "RBPJednaBarvaNebe", "Jednoduchá");
    RBPBarevnyPrechodNebe = Prepinac(gbB, "RBPBarevnyPrechodNebe", "Barevný přechod");
    PPBarvaNebe1 = new TBarevnyPanel(U("1"), gbB);
    PPBarvaNebe2 = new TBarevnyPanel(U("2"), gbB);
    CBPZeme = Zaskrtavatko(gbB, "CBPZeme", "Barva země");
    RBPJednaBarvaZeme = Prepinac(gbB, "RBPJednaBarvaZeme", "Jednoduchá");
    RBPBarevnyPrechodZeme = Prepinac(gbB, "RBPBarevnyPrechodZeme", "Barevný přechod");
    PPBarvaZeme1 = new TBarevnyPanel(U("1"), gbB);
    PPBarvaZeme2 = new TBarevnyPanel(U("2"), gbB);
    CBPKrivka = Zaskrtavatko(gbB, "CBPKrivka", "Barva křivky");
    PPBarvaKrivky = new TBarevnyPanel(QString(), gbB);
    BPFont = Tlacitko(gbB, "BPFont", "&Font...");
    EPUkazkovyText = new QLineEdit(U("Ukázkový text"), gbB);
    EPUkazkovyText->setObjectName(QStringLiteral("EPUkazkovyText"));
    EPUkazkovyText->setReadOnly(true);
    CBPPodkladNazvu = Zaskrtavatko(gbB, "CBPPodkladNazvu", "Barva podkladu písma");
    PPBarvaPodkladuNazvu = new TBarevnyPanel(QString(), gbB);
    PBUlozit = Tlacitko(gbB, "PBUlozit", "Uložit motiv...");
    PBOtevrit = Tlacitko(gbB, "PBOtevrit", "Otevřít motiv...");
    // The names are set from this table because the constructor of TBarevnyPanel takes only the
    // text. A panel added to the page needs a row here as well.
    const std::pair<TBarevnyPanel*, const char*> panely[] = {
        {PPBarvaPodkladu, "PPBarvaPodkladu"}, {PPBarvaMrizek, "PPBarvaMrizek"}, {PPBarvaOs, "PPBarvaOs"},
        {PPBarvaNebe1, "PPBarvaNebe1"},       {PPBarvaNebe2, "PPBarvaNebe2"},   {PPBarvaZeme1, "PPBarvaZeme1"},
        {PPBarvaZeme2, "PPBarvaZeme2"},       {PPBarvaKrivky, "PPBarvaKrivky"}, {PPBarvaPodkladuNazvu, "PPBarvaPodkladuNazvu"}};
    for (const auto& [p, jmeno] : panely) {
        p->setObjectName(QString::fromLatin1(jmeno));
        p->setMinimumWidth(48);
    }
    tucne(CBPKrivka);
    tucne(BPFont);
    tucne(CBPPodkladNazvu);
    lb->addWidget(PPBarvaPodkladu, 0, 0, 1, 2);
    lb->addWidget(PPBarvaMrizek, 0, 2, 1, 2);
    lb->addWidget(PPBarvaOs, 0, 4, 1, 2);
    lb->addWidget(CBPNebe, 1, 0);
    lb->addWidget(RBPJednaBarvaNebe, 1, 1);
    lb->addWidget(RBPBarevnyPrechodNebe, 1, 2);
    lb->addWidget(PPBarvaNebe1, 1, 3);
    lb->addWidget(PPBarvaNebe2, 1, 4);
    lb->addWidget(CBPZeme, 2, 0);
    lb->addWidget(RBPJednaBarvaZeme, 2, 1);
    lb->addWidget(RBPBarevnyPrechodZeme, 2, 2);
    lb->addWidget(PPBarvaZeme1, 2, 3);
    lb->addWidget(PPBarvaZeme2, 2, 4);
    lb->addWidget(CBPKrivka, 3, 0);
    lb->addWidget(PPBarvaKrivky, 3, 1);
    lb->addWidget(CBPPodkladNazvu, 3, 2);
    lb->addWidget(PPBarvaPodkladuNazvu, 3, 3);
    lb->addWidget(BPFont, 4, 0);
    lb->addWidget(EPUkazkovyText, 4, 1, 1, 3);
    lb->addWidget(PBUlozit, 5, 0, 1, 2);
    lb->addWidget(PBOtevrit, 5, 2, 1, 2);
    l->addWidget(gbB, 2, 0, 1, 3);
    // These four radio buttons share one parent, and Qt would treat them as a single exclusive
    // set. Separate groups let the sky and the ground each keep their own choice.
    auto* skNebe = new QButtonGroup(gbB);
    skNebe->addButton(RBPJednaBarvaNebe);
    skNebe->addButton(RBPBarevnyPrechodNebe);
    auto* skZeme = new QButtonGroup(gbB);
    skZeme->addButton(RBPJednaBarvaZeme);
    skZeme->addButton(RBPBarevnyPrechodZeme);

    // Bound to clicked on purpose of the rules: the handlers change one another's boxes with
    // setChecked, which sends no clicked, so they cannot set each other off in a circle.
    connect(CBPZeme, &QCheckBox::clicked, this, [this] { CBPZemeClick(); });
    connect(CBPKrivka, &QCheckBox::clicked, this, [this] { CBPKrivkaClick(); });
    connect(CBPTypCesty, &QCheckBox::clicked, this, [this] { CBPTypCestyClick(); });
    // toggled also fires when code changes the choice, so a loaded motif shows or hides the second
    // colour without a call of its own. One switch fires it twice, for the button going off and
    // the one going on, with the same result.
    for (QRadioButton* r : {RBPJednaBarvaNebe, RBPBarevnyPrechodNebe, RBPJednaBarvaZeme, RBPBarevnyPrechodZeme})
        connect(r, &QRadioButton::toggled, this, [this] { nastavPanelySky(); });
    // activated comes only when the user picks an item. The row is remembered for
    // PrevezmiOvladace, and picking a scale also switches from the automatic one to the preset
    // one.
    connect(CPPomerX, &QComboBox::activated, this, [this](int i) {
        VybranyPomerX = i;
        RBPNeAutoX->setChecked(true);
    });
    // Works as for the X scale, with its own remembered row and its own radio button.
    connect(CPPomerY, &QComboBox::activated, this, [this](int i) {
        VybranyPomerY = i;
        RBPNeAutoY->setChecked(true);
    });
    connect(BPFont, &QPushButton::clicked, this, [this] { Bezpecne([&] { BPFontClick(); }); });
    connect(PBUlozit, &QPushButton::clicked, this, [this] { Bezpecne([&] { PBUlozitClick(); }); });
    connect(PBOtevrit, &QPushButton::clicked, this, [this] { Bezpecne([&] { PBOtevritClick(); }); });
}

// Builds the map page. It has no rules between its controls; the dependent values, such as the
// slope limit and its check box, are combined when the settings are copied.
void TFNast::vytvorMapu()
{
    TSMapa = new QWidget(PCNastaveni);
    TSMapa->setObjectName(QStringLiteral("TSMapa"));
    PCNastaveni->addTab(TSMapa, U("Mapa"));
    auto* l = new QGridLayout(TSMapa);
    l->addWidget(Popisek(TSMapa, "<b>Tučně</b> vyznačené položky mají vliv i na tisk mapy."), 0, 0, 1, 2);

    auto* gbZob = new QGroupBox(U("Zobrazovat"), TSMapa);
    gbZob->setObjectName(QStringLiteral("GBMZobrazovat"));
    auto* lz = new QGridLayout(gbZob);
    CBMPesiZnaceni = Zaskrtavatko(gbZob, "CBMPesiZnaceni", "Pěší značení");
    CBMSportZnaceni = Zaskrtavatko(gbZob, "CBMSportZnaceni", "Sportovní značení");
    CBMBublina = Zaskrtavatko(gbZob, "CBMBublina", "Bublina s informacemi");
    CBMMeritko = Zaskrtavatko(gbZob, "CBMMeritko", "Měřítko");
    CBMCislaTras = Zaskrtavatko(gbZob, "CBMCislaTras", "Čísla tras");
    CBMTuristickeZnamky = Zaskrtavatko(gbZob, "CBMTuristickeZnamky", "Turistické známky");
    CBMStoupaniCest = Zaskrtavatko(gbZob, "CBMStoupaniCest", "Označit stoupání cest od");
    // Starts at 1 because 0 is reserved in the settings: there it means that slopes are not marked
    // at all.
    SEMStoupaniCest = Cislice(gbZob, "SEMStoupaniCest", 1, 30);
    CBMMedia = Zaskrtavatko(gbZob, "CBMMedia", "Zvýraznění míst s textem nebo fotkou");
    CBMPosuvneListy = Zaskrtavatko(gbZob, "CBMPosuvneListy", "Posuvné lišty");
    TBMDetail = Posuvnik(gbZob, "TBMDetail", 1, 5);
    CBMAntialiasing = Zaskrtavatko(gbZob, "CBMAntialiasing", "Vyhlazování hran");
    CBMCyklisteVitani = Zaskrtavatko(gbZob, "CBMCyklisteVitani", "Cyklisté vítáni");
    CBMCyklisteVitani->hide();
    for (QWidget* w : {static_cast<QWidget*>(CBMPesiZnaceni), static_cast<QWidget*>(CBMSportZnaceni),
                       static_cast<QWidget*>(CBMMeritko), static_cast<QWidget*>(CBMCislaTras),
                       static_cast<QWidget*>(CBMTuristickeZnamky), static_cast<QWidget*>(CBMStoupaniCest)})
        tucne(w);
    // r is the next free row of the grid. The six boxes take rows 0 to 5, and the slope box, its
    // number and the percent sign then share row 6.
    int r = 0;
    for (QCheckBox* c : {CBMPesiZnaceni, CBMSportZnaceni, CBMBublina, CBMMeritko, CBMCislaTras, CBMTuristickeZnamky})
        lz->addWidget(c, r++, 0, 1, 2);
    lz->addWidget(CBMStoupaniCest, r, 0);
    lz->addWidget(SEMStoupaniCest, r, 1);
    // The row advances only here, after the third cell of the slope line has been placed.
    lz->addWidget(Popisek(gbZob, "%"), r++, 2);
    lz->addWidget(CBMMedia, r++, 0, 1, 2);
    lz->addWidget(CBMPosuvneListy, r++, 0, 1, 2);
    lz->addWidget(Popisek(gbZob, "Množství zobrazených cest"), r++, 0, 1, 2);
    auto* rd = new QHBoxLayout;
    rd->addWidget(Popisek(gbZob, "Málo"));
    rd->addWidget(TBMDetail, 1);
    rd->addWidget(Popisek(gbZob, "Hodně"));
    lz->addLayout(rd, r++, 0, 1, 2);
    lz->addWidget(CBMAntialiasing, r++, 0, 1, 2);
    lz->addWidget(CBMCyklisteVitani, r++, 0, 1, 2);
    l->addWidget(gbZob, 1, 0, 3, 1);

    auto* gbT = new QGroupBox(U("Trasa"), TSMapa);
    gbT->setObjectName(QStringLiteral("GBMTrasa"));
    auto* lt = new QGridLayout(gbT);
    PMBarvaTrasy = new TBarevnyPanel(U("Barva označení trasy"), gbT);
    PMBarvaTrasy->setObjectName(QStringLiteral("PMBarvaTrasy"));
    SEMSirkaTrasy = Cislice(gbT, "SEMSirkaTrasy", 1, 30);
    CBMStartTrasy = Zaskrtavatko(gbT, "CBMStartTrasy", "Vyznačit start trasy");
    tucne(PMBarvaTrasy);
    tucne(CBMStartTrasy);
    lt->addWidget(PMBarvaTrasy, 0, 0, 1, 2);
    lt->addWidget(Popisek(gbT, "Šířka označení trasy"), 1, 0);
    lt->addWidget(SEMSirkaTrasy, 1, 1);
    lt->addWidget(CBMStartTrasy, 2, 0, 1, 2);
    l->addWidget(gbT, 1, 1);

    auto* gbN = new QGroupBox(U("Názvy míst"), TSMapa);
    gbN->setObjectName(QStringLiteral("GBMNazvy"));
    auto* ln = new QGridLayout(gbN);
    PMBarvaMista = new TBarevnyPanel(U("Barva označeného místa"), gbN);
    PMBarvaMista->setObjectName(QStringLiteral("PMBarvaMista"));
    BMFont = Tlacitko(gbN, "BMFont", "&Font...");
    EMUkazkovyText = new QLineEdit(U("Ukázkový text"), gbN);
    EMUkazkovyText->setObjectName(QStringLiteral("EMUkazkovyText"));
    EMUkazkovyText->setReadOnly(true);
    CBMPodkladNazvu = Zaskrtavatko(gbN, "CBMPodkladNazvu", "Barva podkladu písma");
    PMBarvaPodkladuNazvu = new TBarevnyPanel(QString(), gbN);
    PMBarvaPodkladuNazvu->setObjectName(QStringLiteral("PMBarvaPodkladuNazvu"));
    PMBarvaPodkladuNazvu->setMinimumWidth(48);
    CBMOznacovatNazvy = Zaskrtavatko(gbN, "CBMOznacovatNazvy", "Označovat místa ze seznamů vpravo");
    tucne(BMFont);
    tucne(CBMPodkladNazvu);
    ln->addWidget(PMBarvaMista, 0, 0, 1, 2);
    ln->addWidget(BMFont, 1, 0);
    ln->addWidget(EMUkazkovyText, 1, 1);
    ln->addWidget(CBMPodkladNazvu, 2, 0);
    ln->addWidget(PMBarvaPodkladuNazvu, 2, 1);
    ln->addWidget(CBMOznacovatNazvy, 3, 0, 1, 2);
    l->addWidget(gbN, 2, 1);

    auto* gbG = new QGroupBox(U("GPS záznamy"), TSMapa);
    gbG->setObjectName(QStringLiteral("GBMGps"));
    auto* lg = new QGridLayout(gbG);
    PMBarvaStopy = new TBarevnyPanel(U("Stopy a trasy"), gbG);
    PMBarvaStopy->setObjectName(QStringLiteral("PMBarvaStopy"));
    SEMSirkaStopy = Cislice(gbG, "SEMSirkaStopy", 1, 30);
    PMBarvaBodu = new TBarevnyPanel(U("Body"), gbG);
    PMBarvaBodu->setObjectName(QStringLiteral("PMBarvaBodu"));
    SEMSirkaBodu = Cislice(gbG, "SEMSirkaBodu", 1, 30);
    CBMStartStopy = Zaskrtavatko(gbG, "CBMStartStopy", "Vyznačit start stopy a trasy");
    // The list mixes colour panels with a check box, so the casts give its elements the one common
    // type that the loop needs.
    for (QWidget* w : {static_cast<QWidget*>(PMBarvaStopy), static_cast<QWidget*>(PMBarvaBodu),
                       static_cast<QWidget*>(CBMStartStopy)})
        tucne(w);
    lg->addWidget(PMBarvaStopy, 0, 0);
    lg->addWidget(SEMSirkaStopy, 0, 1);
    lg->addWidget(PMBarvaBodu, 1, 0);
    lg->addWidget(SEMSirkaBodu, 1, 1);
    lg->addWidget(CBMStartStopy, 2, 0, 1, 2);
    l->addWidget(gbG, 3, 1);
    connect(BMFont, &QPushButton::clicked, this, [this] { Bezpecne([&] { BMFontClick(); }); });
}

// Builds the itinerary page. The column list is left empty here; its rows come from NaplnSeznamy,
// in the order of the columns, and row numbers serve as column numbers from then on.
void TFNast::vytvorItinerar()
{
    TSItinerar = new QWidget(PCNastaveni);
    TSItinerar->setObjectName(QStringLiteral("TSItinerar"));
    PCNastaveni->addTab(TSItinerar, U("Itinerář"));
    auto* l = new QVBoxLayout(TSItinerar);
    l->addWidget(Popisek(TSItinerar, "Zobrazit tyto sloupce", "LISloupce"));
    CLBItinerar = SeznamSeZaskrtnutim(TSItinerar, "CLBItinerar");
    l->addWidget(CLBItinerar, 1);
    CBINepojmenovane = Zaskrtavatko(TSItinerar, "CBINepojmenovane", "Zobrazovat bezejmenné křižovatky");
    CBIAutoNazev = Zaskrtavatko(TSItinerar, "CBIAutoNazev", "Pojmenovávat bezejmenné křižovatky podle změny cesty");
    l->addWidget(CBINepojmenovane);
    l->addWidget(CBIAutoNazev);
    // NastavOvladace calls the same handler directly, since setting the box from code does not
    // send clicked.
    connect(CBINepojmenovane, &QCheckBox::clicked, this, [this] { CBINepojmenovaneClick(); });
    connect(CBIAutoNazev, &QCheckBox::clicked, this, [this] { CBINepojmenovaneClick(); });
}

// Builds the speed page as a chain: a slider writes its value as text into the edit beside it, and
// the changed text recomputes the examples. PrevezmiOvladace later reads the edits, not the
// sliders.
void TFNast::vytvorRychlost()
{
    TSRychlost = new QWidget(PCNastaveni);
    TSRychlost->setObjectName(QStringLiteral("TSRychlost"));
    PCNastaveni->addTab(TSRychlost, U("Rychlost"));
    auto* l = new QGridLayout(TSRychlost);
    const char* const radky[6][4] = {{"TBRPoRovine", "ERPoRovine", "Na rovině", "km/h"},
                                     {"TBRZpomaleni", "ERZpomaleni", "Zpomalení do kopce", "(km/h) / %"},
                                     {"TBRZrychleni", "ERZrychleni", "Zrychlení z kopce", "(km/h) / %"},
                                     {"TBRMinRychlost", "ERMinRychlost", "Minimální rychlost", "km/h"},
                                     {"TBRMaxRychlost", "ERMaxRychlost", "Maximální rychlost", "km/h"},
                                     {"TBRVlivUnavy", "ERVlivUnavy", "Vliv únavy do kopce", "%/100m"}};
    // Pointers to the members, so that the loop can both create the controls and store them.
    // posuvniky() cannot serve here, as it would only copy members that are not set yet.
    QSlider** posuvniky[6] = {&TBRPoRovine, &TBRZpomaleni, &TBRZrychleni, &TBRMinRychlost, &TBRMaxRychlost, &TBRVlivUnavy};
    QLineEdit** editace[6] = {&ERPoRovine, &ERZpomaleni, &ERZrychleni, &ERMinRychlost, &ERMaxRychlost, &ERVlivUnavy};
    for (int i = 0; i < 6; ++i) {
        l->addWidget(Popisek(TSRychlost, radky[i][2]), i, 0);
        // Eleven positions for each speed; StupniceRychlosti turns a position into a value.
        QSlider* s = Posuvnik(TSRychlost, radky[i][0], 0, 10);
        auto* e = new QLineEdit(TSRychlost);
        e->setObjectName(QString::fromLatin1(radky[i][1]));
        // The edit only displays. It changes through its slider, so its text stays on the scale.
        e->setEnabled(false);
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.000")) + 12);
        l->addWidget(s, i, 1);
        l->addWidget(e, i, 2);
        l->addWidget(Popisek(TSRychlost, radky[i][3]), i, 3);
        *posuvniky[i] = s;
        *editace[i] = e;
        const TStupniceRychlosti st = StupniceRychlosti[size_t(i)];
        // Fatigue, the last row, counts up from position 0, while the other five have their
        // initial value at the middle position 5.
        const bool unava = i == 5;
        connect(s, &QSlider::valueChanged, this, [e, st, unava](int p) {
            // Flat speed at position 7 gives 10 + (7 - 5) * 1 = 12, and the slow-down at position
            // 3 gives 0.5 - 2 * 0.1 = 0.3. Fatigue at position 4 gives 4 * 3 = 12.
            const double v = unava ? p * st.krok : st.vychozi + (p - 5) * st.krok;
            // The rounding takes off the small binary remainders of the multiplication before the
            // number is turned into text.
            e->setText(Cislo(Zaokrouhli(v, st.zaokrouhleni)));
        });
        connect(e, &QLineEdit::textChanged, this, [this] { ERPoRovineChange(); });
    }
    auto* gb = new QGroupBox(U("Příklady"), TSRychlost);
    gb->setObjectName(QStringLiteral("GBRPriklady"));
    auto* lp = new QGridLayout(gb);
    const char* const priklady[5] = {"5 km urazím po rovině rychlostí", "5 km urazím do kopce 5% rychlostí",
                                     "5 km urazím do kopce 10% rychlostí", "5 km urazím z kopce 5% rychlostí",
                                     "5 km urazím z kopce 10% rychlostí"};
    for (int i = 0; i < 5; ++i) {
        lp->addWidget(Popisek(gb, priklady[i]), i, 0);
        // The temporary string lives until the end of the statement, and Popisek has copied the
        // name into the label by then. The names run from LR1 to LR5, and below from LC1 to LC5.
        LR[size_t(i)] = Popisek(gb, "", ("LR" + std::to_string(i + 1)).c_str());
        LC[size_t(i)] = Popisek(gb, "", ("LC" + std::to_string(i + 1)).c_str());
        // A language file must not replace the computed numbers.
        LR[size_t(i)]->setProperty("Tag", -1);
        LC[size_t(i)]->setProperty("Tag", -1);
        LR[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LC[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for the widest expected number is reserved in advance, so the layout does not shift
        // while a slider is moved.
        LR[size_t(i)]->setMinimumWidth(LR[size_t(i)]->fontMetrics().horizontalAdvance(QStringLiteral("00.0")) + 4);
        LC[size_t(i)]->setMinimumWidth(LC[size_t(i)]->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 4);
        lp->addWidget(LR[size_t(i)], i, 1);
        lp->addWidget(Popisek(gb, "km/h za"), i, 2);
        lp->addWidget(LC[size_t(i)], i, 3);
        lp->addWidget(Popisek(gb, "min"), i, 4);
    }
    // An empty sixth column takes the spare width and keeps the numbers close to their texts.
    lp->setColumnStretch(5, 1);
    l->addWidget(gb, 6, 0, 1, 4);
    l->setRowStretch(7, 1);
}

// Builds the environment page. The languages are filled in by Zobraz and the position formats by
// NaplnSeznamy, so both combo boxes start empty.
void TFNast::vytvorProstredi()
{
    TSProstredi = new QWidget(PCNastaveni);
    TSProstredi->setObjectName(QStringLiteral("TSProstredi"));
    PCNastaveni->addTab(TSProstredi, U("Prostředí"));
    auto* l = new QGridLayout(TSProstredi);
    l->addWidget(Popisek(TSProstredi, "Jazyk programu", "LCJazyk"), 0, 0);
    CCJazyk = new QComboBox(TSProstredi);
    CCJazyk->setObjectName(QStringLiteral("CCJazyk"));
    l->addWidget(CCJazyk, 0, 1);
    l->addWidget(Popisek(TSProstredi, "Zápis zeměpsiné polohy", "LCZapisPolohy"), 1, 0);
    CCZapisPolohy = new QComboBox(TSProstredi);
    CCZapisPolohy->setObjectName(QStringLiteral("CCZapisPolohy"));
    l->addWidget(CCZapisPolohy, 1, 1);
    CBCZalohovatOblast = Zaskrtavatko(TSProstredi, "CBCZalohovatOblast", "Zálohovat kopii ukládané mapy");
    CBCZalohovatTrasy = Zaskrtavatko(TSProstredi, "CBCZalohovatTrasy", "Zálohovat kopii ukládané trasy");
    CBCUplneSeznamy = Zaskrtavatko(TSProstredi, "CBCUplneSeznamy",
                                   "Vypisovat úplné seznamy, i když není zadán filtr (seznamy míst, cest, objektů)");
    CBCOtevreniOblasti = Zaskrtavatko(TSProstredi, "CBCOtevreniOblasti", "Po spuštění programu otevřít poslední používanou mapu");
    CBCOtevreniDeniku = Zaskrtavatko(TSProstredi, "CBCOtevreniDeniku", "Po spuštění programu otevřít deník");
    CBCUkladatReport = Zaskrtavatko(TSProstredi, "CBCUkladatReport",
                                    "Ukládat uživatelské úpravy mapy (dají se znovu načíst po aktualizaci mapy)");
    // Rows 0 and 1 hold the two combo boxes. The six check boxes take rows 2 to 7, the folder's
    // label row 8, and the folder with its button row 9.
    int r = 2;
    for (QCheckBox* c : {CBCZalohovatOblast, CBCZalohovatTrasy, CBCUplneSeznamy, CBCOtevreniOblasti, CBCOtevreniDeniku,
                         CBCUkladatReport})
        l->addWidget(c, r++, 0, 1, 3);
    LCSlozkaMap = Popisek(TSProstredi, "Složka s mapami", "LCSlozkaMap");
    ECSlozkaMap = new QLineEdit(TSProstredi);
    ECSlozkaMap->setObjectName(QStringLiteral("ECSlozkaMap"));
    BCProchazet = Tlacitko(TSProstredi, "BCProchazet", "Procházet...");
    l->addWidget(LCSlozkaMap, r++, 0, 1, 3);
    l->addWidget(ECSlozkaMap, r, 0, 1, 2);
    l->addWidget(BCProchazet, r++, 2);
    // r is now the first row below the last control; stretching it pushes the page's content to
    // the top.
    l->setRowStretch(r, 1);
    l->setColumnStretch(1, 1);
    connect(BCProchazet, &QPushButton::clicked, this, [this] { Bezpecne([&] { BCProchazetClick(); }); });
}

// ---------------------------------------------------------------------------------------------

bool TFNast::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (o == CPPomerX) {
            // Moving through the list and opening it stay; nothing is typed.
            const int kl = k->key();
            // Arrow keys have no text and pass the first test. Escape, Enter, Tab and the space do
            // carry text, so they are named one by one; any other key with text is swallowed.
            if (!k->text().isEmpty() && kl != Qt::Key_Escape && kl != Qt::Key_Return && kl != Qt::Key_Enter &&
                kl != Qt::Key_Tab && kl != Qt::Key_Backtab && kl != Qt::Key_Space)
                return true;
            // Hands the key on to the combo box itself.
            return false;
        }
        // In a number field: a typed character passes only as a digit or backspace; keys that
        // type nothing (arrows, Tab) keep their work.
        const QString t = k->text();
        if (!t.isEmpty() && t.at(0).isPrint() && !PropustCislici(t.at(0)))
            return true;
    }
    return QDialog::eventFilter(o, e);
}

// The order is that of StupniceRychlosti, and editaceRychlosti and the value arrays in the two
// copying methods follow it too. All of them have to change together.
std::array<QSlider*, 6> TFNast::posuvniky() const
{
    return {TBRPoRovine, TBRZpomaleni, TBRZrychleni, TBRMinRychlost, TBRMaxRychlost, TBRVlivUnavy};
}

// Same order as posuvniky(), so index i names a slider, its edit, its scale and its setting alike.
std::array<QLineEdit*, 6> TFNast::editaceRychlosti() const
{
    return {ERPoRovine, ERZpomaleni, ERZrychleni, ERMinRychlost, ERMaxRychlost, ERVlivUnavy};
}

// ZmenaVyhledavani tells the caller of Zobraz that the user touched the search settings. Changes
// made while code fills the controls are left out, or each opening of the window would count as
// one.
void TFNast::zmenaHledani()
{
    if (!plneni_)
        ZmenaVyhledavani = true;
}

// How far a route may be lengthened has no meaning for the shortest route, so the panel is shown
// only for the other preferences.
void TFNast::nastavSilu()
{
    PTSilaPreference->setVisible(!RBTVzdalenost->isChecked());
}

// The second colour belongs to a gradient only. Hiding the panel does not clear it, so its colour
// is still saved and is there again when the gradient is switched back on.
void TFNast::nastavPanelySky()
{
    PPBarvaNebe2->setVisible(RBPBarevnyPrechodNebe->isChecked());
    PPBarvaZeme2->setVisible(RBPBarevnyPrechodZeme->isChecked());
}

// At least one of ground, curve and path type has to stay on, or nothing would draw the profile.
// Unticking the ground as the last of them switches the curve on.
void TFNast::CBPZemeClick()
{
    if (!CBPZeme->isChecked() && !CBPTypCesty->isChecked() && !CBPKrivka->isChecked())
        CBPKrivka->setChecked(true);
}

// Keeps two rules. Unticking the curve as the last of the three brings the ground back, and
// ticking it switches the path type off, since the two exclude each other.
void TFNast::CBPKrivkaClick()
{
    if (!CBPZeme->isChecked() && !CBPTypCesty->isChecked() && !CBPKrivka->isChecked())
        CBPZeme->setChecked(true);
    // Runs after the click, so both boxes being ticked means that the curve was just added; the
    // newer choice wins.
    if (CBPKrivka->isChecked() && CBPTypCesty->isChecked())
        CBPTypCesty->setChecked(false);
}

// The counterpart of CBPKrivkaClick: unticking the path type as the last of the three switches the
// curve on, and ticking it switches the curve off.
void TFNast::CBPTypCestyClick()
{
    if (!CBPZeme->isChecked() && !CBPTypCesty->isChecked() && !CBPKrivka->isChecked())
        CBPKrivka->setChecked(true);
    if (CBPKrivka->isChecked() && CBPTypCesty->isChecked())
        CBPKrivka->setChecked(false);
}

// Without unnamed crossroads the columns 9 to 14 are unticked and disabled. Switching the
// crossroads back on enables them again but does not bring back the earlier ticks.
void TFNast::CBINepojmenovaneClick()
{
    const bool ano = CBINepojmenovane->isChecked();
    // The second test protects against a list with fewer rows, including one that has not been
    // filled yet.
    for (int i = PrvniSloupecUseku; i <= PosledniSloupecUseku && i < CLBItinerar->count(); ++i) {
        QListWidgetItem* p = CLBItinerar->item(i);
        if (!ano)
            p->setCheckState(Qt::Unchecked);
        const Qt::ItemFlags f = p->flags();
        // Only the enabled flag is taken away. The other flags stay as they are, so the row still
        // counts as checkable when it is enabled again.
        p->setFlags(ano ? (f | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable) : (f & ~Qt::ItemIsEnabled));
    }
}

// Recomputes the five examples from the texts of the edits. It runs on each change of any of the
// six edits, including those made by NastavOvladace.
void TFNast::ERPoRovineChange()
{
    // While the window is filled for the first time the edits get their texts one after another,
    // so nothing is computed until these five have one. Fatigue is not tested; a text that cannot
    // be read counts as 0.
    for (QLineEdit* e : {ERPoRovine, ERZpomaleni, ERZrychleni, ERMaxRychlost, ERMinRychlost})
        if (e->text().isEmpty())
            return;
    auto cti = [](const QLineEdit* e) { return platform::parseDouble(e->text().toStdString()).value_or(0.0); };
    const double v = cti(ERPoRovine), z = cti(ERZpomaleni), a = cti(ERZrychleni);
    const double lo = cti(ERMinRychlost), hi = cti(ERMaxRychlost), u = cti(ERVlivUnavy);
    double r[5];
    r[0] = v;
    // Five kilometres at 5% climb 250 m, and fatigue takes its percentage for each 100 m. With 10
    // km/h on the flat, a slow-down of 0.5 and fatigue of 3: (10 - 2.5) * (100 - 7.5) / 100 =
    // 6.9375, shown as 6.9.
    r[1] = (v - z * 5) * (100 - u * 250 / 100) / 100;
    // The same distance at 10% climbs 500 m, so the fatigue factor counts five times instead of
    // two and a half.
    r[2] = (v - z * 10) * (100 - u * 500 / 100) / 100;
    r[3] = v + a * 5;
    r[4] = v + a * 10;
    // The minimum speed limits only the two uphill results and the maximum only the two downhill
    // ones; the flat speed is shown as set.
    for (int i : {1, 2})
        if (lo > r[i])
            r[i] = lo;
    for (int i : {3, 4})
        if (r[i] > hi)
            r[i] = hi;
    for (int i = 0; i < 5; ++i) {
        LR[size_t(i)]->setText(Cislo(Zaokrouhli(r[i], 0.1)));
        // The minutes for 5 km are 300 divided by the speed, so 12.5 km/h gives 24. A speed of
        // zero or less leaves the time empty instead of dividing by it.
        LC[size_t(i)]->setText(r[i] > 0 ? QString::fromStdString(PrevedMinutyNaCas(5 * 60 / r[i])) : QString());
    }
}

void TFNast::BCProchazetClick()
{
    // The window's title is taken from the label, so it follows the language of the page. The
    // browsing starts at the folder now in the field.
    const std::filesystem::path p = VyberSlozku(platform::qStringToCp1250(LCSlozkaMap->text()),
                                                std::filesystem::path(ECSlozkaMap->text().toStdString()));
    // An empty path means that no folder was chosen; the field keeps its text.
    if (p.empty())
        return;
    std::string s = p.string();
    // The path is known not to be empty here, so back() is allowed. The separator is added only
    // when it is missing.
    if (s.back() != '/')
        s += '/';
    ECSlozkaMap->setText(QString::fromStdString(s));
}

// The sample edit is where the chosen font is kept until the window is confirmed. prevezmiPismo
// reads it back, so whatever is stored here has to be readable there.
void TFNast::ukazPismo(QLineEdit* vzor, const TPismo& p)
{
    QFont f(platform::cp1250ToQString(p.Nazev));
    // Qt refuses a point size of zero or less, so the smallest size used is 1.
    f.setPointSize(std::max(1, p.Velikost));
    // Styl is a set of bits: 1 bold, 2 italic, 4 underlined, 8 struck out. A value of 5 therefore
    // means bold and underlined.
    f.setBold(p.Styl & 1);
    f.setItalic(p.Styl & 2);
    f.setUnderline(p.Styl & 4);
    f.setStrikeOut(p.Styl & 8);
    vzor->setFont(f);
    // A QFont has no colour, so the colour travels with the sample as a property, and
    // prevezmiPismo takes it from there.
    vzor->setProperty("Barva", static_cast<uint>(p.Barva));
    QPalette pal = vzor->palette();
    pal.setColor(QPalette::Text, BarvaQt(p.Barva));
    // The background is chosen against the text colour, white under a dark one and black under a
    // light one, so the sample stays legible in any colour.
    pal.setColor(QPalette::Base, JeTmavaBarva(p.Barva) ? Qt::white : Qt::black);
    vzor->setPalette(pal);
}

// Reads back what ukazPismo put into the sample. The size in p is used as a fallback, so a caller
// with a meaningful size should pass it in.
void TFNast::prevezmiPismo(const QLineEdit* vzor, TPismo& p) const
{
    const QFont& f = vzor->font();
    p.Nazev = platform::qStringToCp1250(f.family());
    // pointSize() is -1 for a font whose size was given in pixels; the size already in p is then
    // kept.
    p.Velikost = f.pointSize() > 0 ? f.pointSize() : p.Velikost;
    p.Styl = (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0);
    p.Barva = static_cast<TColor>(vzor->property("Barva").toUInt());
}

// Shared by the profile's and the map's font button. It works only on the sample, so cancelling
// the settings window also drops a font chosen here.
void TFNast::vyberPismo(QLineEdit* vzor)
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, vzor->font(), this);
    // Cancelling the font dialog ends the whole choice, and the colour is not asked for.
    if (!ok)
        return;
    TPismo p;
    // Starts from the sample's present state, so p already holds a size and a colour to fall back
    // on.
    prevezmiPismo(vzor, p);
    const TColor barva = p.Barva;
    p.Nazev = platform::qStringToCp1250(f.family());
    p.Velikost = f.pointSize() > 0 ? f.pointSize() : p.Velikost;
    p.Styl = (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0);
    // Qt's font dialog has no colour: the colour dialog follows it, and cancelling that one keeps
    // the colour the text had.
    const QColor c = QColorDialog::getColor(BarvaQt(barva), this,
                                            platform::cp1250ToQString(TextZpravy("FNast", "BarvaPisma")));
    p.Barva = c.isValid() ? BarvaZQt(c) : barva;
    ukazPismo(vzor, p);
}

void TFNast::BPFontClick() { vyberPismo(EPUkazkovyText); }
void TFNast::BMFontClick() { vyberPismo(EMUkazkovyText); }

// ---------------------------------------------------------------------------------------------

void TFNast::NaplnSeznamy(const TNazvyKonstant& nazvy, const QStringList& sloupceItinerare)
{
    // The earlier state is put back at the end instead of false, so a call made during another
    // filling does not end that filling's protection.
    const bool plneni = plneni_;
    plneni_ = true;
    CLBItinerar->clear();
    for (const QString& s : sloupceItinerare)
        PridejPolozku(CLBItinerar, s);
    CLBTrasaTyp->clear();
    // Row k is path type k, the index used in Trasa.Typ. Type 0 is the only one without a
    // pictogram.
    for (int k = 0; k < 12; ++k)
        PridejPolozku(CLBTrasaTyp, platform::cp1250ToQString(nazvy.NazevTypuCesty[k]),
                      k > 0 ? ILItinerar().Ikona(PiktogramTypuCesty + k) : QIcon());
    CLBTrasaZnaceniSport->clear();
    // Starts at 1, so row 0 is marking 1. NastavOvladace and PrevezmiOvladace add this one again
    // when they go from a row to Trasa.Znaceni.
    for (int k = 1; k <= 10; ++k)
        PridejPolozku(CLBTrasaZnaceniSport, platform::cp1250ToQString(nazvy.NazevZnaceniLyze[k]),
                      ILItinerar().Ikona(PiktogramZnaceniLyze + k));
    // Marking 0 has no row in which the user could see or change it, so it is kept off.
    Trasa.Znaceni[0] = false;
    CCZapisPolohy->clear();
    for (int i = 0; i < 3; ++i)
        CCZapisPolohy->addItem(platform::cp1250ToQString(nazvy.NazevZapisuPolohy[i]));
    plneni_ = plneni;
}

// Clearing the list also drops its selection. Zobraz therefore calls this before NastavOvladace,
// which looks up the current language among the new items.
void TFNast::NaplnJazyky()
{
    CCJazyk->clear();
    for (const std::string& j : VratJazyky(SlozkaJazyku))
        CCJazyk->addItem(platform::cp1250ToQString(j));
}

// Copies the settings into the controls and changes no setting groups for the user's choices. The
// click rules do not run on setChecked, so the dependent states are brought up to date by explicit
// calls along the way.
void TFNast::NastavOvladace()
{
    // From here to the end of the method the signals of lists and sliders do not count as changes
    // by the user.
    plneni_ = true;
    const TNastaveniProfilu& p = Profil;
    (p.AutoX ? RBPAutoX : RBPNeAutoX)->setChecked(true);
    (p.AutoY ? RBPAutoY : RBPNeAutoY)->setChecked(true);
    // -1 means that no preset was picked in this run. PrevezmiOvladace then leaves the stored
    // scale alone, even when it matches no row of the list.
    VybranyPomerX = -1;
    VybranyPomerY = -1;
    // The selection is removed first, because changing it also replaces the text; the actual scale
    // is written afterwards.
    CPPomerX->setCurrentIndex(-1);
    CPPomerX->setEditText(TextMeritka(100000 * p.PomerX / 28, 3, ".000"));
    CPPomerY->setCurrentIndex(-1);
    CPPomerY->setEditText(TextMeritka(1000 * p.PomerY / 28, 1, "00"));
    CBPMinY->setChecked(p.MinY);
    CBPMaxY->setChecked(p.MaxY);
    // The spin boxes hold whole metres from 0 to 9000, so a fraction is cut off and a value
    // outside the range moves to its limit.
    CSPHodnotaMinY->setValue(static_cast<int>(std::trunc(p.HodnotaMinY)));
    CSPHodnotaMaxY->setValue(static_cast<int>(std::trunc(p.HodnotaMaxY)));
    const std::pair<QCheckBox*, bool> prep[] = {
        {CBPPesiZnaceni, p.PesiZnaceni}, {CBPSportZnaceni, p.CykloZnaceni}, {CBPTypMista, p.TypMista},
        {CBPNazev, p.Nazev},             {CBPMrizkaX, p.MrizkaX},           {CBPMrizkaY, p.MrizkaY},
        {CBPPoznMist, p.PoznMist},       {CBPPoznCest, p.PoznCest},         {CBPBublina, p.Bublina},
        {CBPMedia, p.Media},             {CBPTypCesty, p.TypCesty},         {CBPCyklisteVitani, p.CyklisteVitani},
        {CBPNebe, p.Nebe},               {CBPZeme, p.Zeme},                 {CBPKrivka, p.Krivka},
        {CBPPodkladNazvu, p.PodkladNazvu}};
    for (const auto& [c, v] : prep)
        c->setChecked(v);
    (p.BarevnyPrechodNebe ? RBPBarevnyPrechodNebe : RBPJednaBarvaNebe)->setChecked(true);
    (p.BarevnyPrechodZeme ? RBPBarevnyPrechodZeme : RBPJednaBarvaZeme)->setChecked(true);
    // The toggled signal comes only when a choice really changes, so the panels are set here for
    // the case that both radio pairs already stood right.
    nastavPanelySky();
    PPBarvaZeme1->NastavBarvu(p.BarvaZeme1);
    PPBarvaZeme2->NastavBarvu(p.BarvaZeme2);
    PPBarvaNebe1->NastavBarvu(p.BarvaNebe1);
    PPBarvaNebe2->NastavBarvu(p.BarvaNebe2);
    PPBarvaPodkladu->NastavBarvu(p.BarvaPodkladu);
    PPBarvaMrizek->NastavBarvu(p.BarvaMrizek);
    PPBarvaOs->NastavBarvu(p.BarvaOs);
    PPBarvaKrivky->NastavBarvu(p.BarvaKrivky);
    PPBarvaPodkladuNazvu->NastavBarvu(p.BarvaPodkladuNazvu);
    ukazPismo(EPUkazkovyText, p.Font);

    const TNastaveniMapy& m = Mapa;
    const std::pair<QCheckBox*, bool> mprep[] = {
        {CBMPesiZnaceni, m.PesiZnaceni}, {CBMSportZnaceni, m.CykloZnaceni},   {CBMBublina, m.Bublina},
        {CBMMeritko, m.Meritko},         {CBMCislaTras, m.CislaTras},         {CBMTuristickeZnamky, m.TuristickeZnamky},
        {CBMMedia, m.Media},             {CBMPosuvneListy, m.PosuvneListy},   {CBMAntialiasing, m.Antialiasing},
        {CBMCyklisteVitani, m.CyklisteVitani}, {CBMStartTrasy, m.StartTrasy}, {CBMPodkladNazvu, m.PodkladNazvu},
        {CBMOznacovatNazvy, m.OznacovatNazvy}, {CBMStartStopy, m.StartStopy}};
    for (const auto& [c, v] : mprep)
        c->setChecked(v);
    // One number holds both controls: 0 means off. The spin box is then given 15 as a starting
    // value, which counts only once the box is ticked.
    CBMStoupaniCest->setChecked(m.StoupaniCest > 0);
    SEMStoupaniCest->setValue(m.StoupaniCest > 0 ? m.StoupaniCest : 15);
    TBMDetail->setValue(m.Detail);
    PMBarvaTrasy->NastavBarvu(m.BarvaTrasy);
    SEMSirkaTrasy->setValue(m.SirkaTrasy);
    PMBarvaMista->NastavBarvu(m.BarvaMista);
    PMBarvaPodkladuNazvu->NastavBarvu(m.BarvaPodkladuNazvu);
    PMBarvaStopy->NastavBarvu(m.BarvaStopy);
    SEMSirkaStopy->setValue(m.SirkaStopy);
    PMBarvaBodu->NastavBarvu(m.BarvaBodu);
    SEMSirkaBodu->setValue(m.SirkaBodu);
    ukazPismo(EMUkazkovyText, m.Font);

    // Bounded by the rows as well as the settings, so a shorter list is filled as far as it goes.
    for (int i = 0; i < CLBItinerar->count() && i < PocetSloupcuItinerare; ++i)
        Zaskrtni(CLBItinerar, i, Itinerar.Sloupec[size_t(i)]);
    CBINepojmenovane->setChecked(Itinerar.Nepojmenovane);
    CBIAutoNazev->setChecked(Itinerar.AutoNazev);
    // Has to follow the ticks above: with unnamed crossroads off it unticks the columns 9 to 14
    // again and disables them.
    CBINepojmenovaneClick();

    for (int i = 0; i < CLBTrasaTyp->count() && i < PocetPrepinacuTrasy; ++i)
        Zaskrtni(CLBTrasaTyp, i, Trasa.Typ[size_t(i)]);
    // Row 0 belongs to Znaceni[1], so the bound is tested on i + 1, the index that is actually
    // read.
    for (int i = 0; i < CLBTrasaZnaceniSport->count() && i + 1 < PocetPrepinacuTrasy; ++i)
        Zaskrtni(CLBTrasaZnaceniSport, i, Trasa.Znaceni[size_t(i + 1)]);
    CBTrasaOkamzite->setChecked(Trasa.Okamzite);
    CBTZimniZnaceniCest->setChecked(Trasa.PouzeZnaceneCesty);
    CLBTrasaZnaceniSport->setEnabled(Trasa.PouzeZnaceneCesty);
    CBTZakaz->setChecked(Trasa.Zakaz);
    TBTSilaPreference->setValue(Trasa.SilaPreference);
    {
        // Another value checks none: the buttons of a group are released together.
        QButtonGroup* sk = RBTVzdalenost->group();
        // An exclusive group does not let its checked button be released, so a value that fits no
        // button could not be shown without this.
        sk->setExclusive(false);
        for (int i = 0; i < 7; ++i)
            RBTPreference[size_t(i)]->setChecked(i == Trasa.Preference);
        sk->setExclusive(true);
    }
    nastavSilu();

    // The speeds into their track bars, each handler then filling its edit.
    const double hodnoty[6] = {Rychlost.PoRovine,   Rychlost.Zpomaleni,   Rychlost.Zrychleni,
                               Rychlost.MinRychlost, Rychlost.MaxRychlost, Rychlost.VlivUnavy};
    const auto ps = posuvniky();
    // The examples are computed once the five edits tested in ERPoRovineChange have texts. The
    // maximum, index 4, comes last and fatigue, index 5, before it, so even the first computation
    // has all six values.
    for (int i : {0, 1, 3, 5, 2, 4}) {
        const TStupniceRychlosti& st = StupniceRychlosti[size_t(i)];
        // The inverse of the slider's formula. A flat speed of 12 gives (12 - 10) / 1 + 5 = 7, and
        // fatigue of 9 gives 9 / 3 = 3. A value between two positions goes to the nearer one.
        const double pos = i == 5 ? std::round(hodnoty[i] / st.krok) : std::round((hodnoty[i] - st.vychozi) / st.krok) + 5;
        // A value beyond the scale stops at its end: a flat speed of 20 would be position 15 and
        // becomes 10. The limit is applied before the conversion to int, so a huge number cannot
        // overflow it.
        const int p = static_cast<int>(std::clamp(pos, 0.0, 10.0));
        QSlider* s = ps[size_t(i)];
        // setValue sends nothing when the position does not change, and the edit would keep its
        // old or empty text. The signal is therefore sent by hand in that case.
        if (s->value() == p)
            emit s->valueChanged(p);
        else
            s->setValue(p);
    }

    const QString jazyk = platform::cp1250ToQString(Prostredi.Jazyk);
    // A language that is not in the list gives -1 and so no selection, which PrevezmiOvladace
    // takes as leaving the language as it is.
    CCJazyk->setCurrentIndex(CCJazyk->findText(jazyk, Qt::MatchExactly | Qt::MatchCaseSensitive));
    const std::pair<QCheckBox*, bool> eprep[] = {
        {CBCZalohovatOblast, Prostredi.ZalohovatOblast}, {CBCZalohovatTrasy, Prostredi.ZalohovatTrasy},
        {CBCUplneSeznamy, Prostredi.UplneSeznamy},       {CBCOtevreniOblasti, Prostredi.OtevreniOblasti},
        {CBCOtevreniDeniku, Prostredi.OtevreniDeniku},   {CBCUkladatReport, Prostredi.UkladatReport}};
    for (const auto& [c, v] : eprep)
        c->setChecked(v);
    CCZapisPolohy->setCurrentIndex(Prostredi.ZapisPolohy);
    ECSlozkaMap->setText(QString::fromStdString(Prostredi.SlozkaMap));
    plneni_ = false;
}

// The reverse of NastavOvladace. It changes the settings in memory only; storing them is up to the
// caller, which lets a motif from the pop-up menu be applied without being saved.
void TFNast::PrevezmiOvladace()
{
    TNastaveniProfilu& p = Profil;
    p.AutoX = RBPAutoX->isChecked();
    p.AutoY = RBPAutoY->isChecked();
    // Only a scale picked from the list in this run is taken. The text of the combo box is never
    // parsed back, so an unusual scale keeps its exact value.
    if (VybranyPomerX >= 0 && VybranyPomerX < int(std::size(PomeryX)))
        p.PomerX = 28 * PomeryX[VybranyPomerX];
    if (VybranyPomerY >= 0 && VybranyPomerY < int(std::size(PomeryY)))
        p.PomerY = 28 * PomeryY[VybranyPomerY];
    p.MinY = CBPMinY->isChecked();
    p.MaxY = CBPMaxY->isChecked();
    p.HodnotaMinY = CSPHodnotaMinY->value();
    p.HodnotaMaxY = CSPHodnotaMaxY->value();
    const std::pair<QCheckBox*, bool*> prep[] = {
        {CBPPesiZnaceni, &p.PesiZnaceni}, {CBPSportZnaceni, &p.CykloZnaceni}, {CBPTypMista, &p.TypMista},
        {CBPNazev, &p.Nazev},             {CBPMrizkaX, &p.MrizkaX},           {CBPMrizkaY, &p.MrizkaY},
        {CBPPoznMist, &p.PoznMist},       {CBPPoznCest, &p.PoznCest},         {CBPBublina, &p.Bublina},
        {CBPMedia, &p.Media},             {CBPTypCesty, &p.TypCesty},         {CBPCyklisteVitani, &p.CyklisteVitani},
        {CBPNebe, &p.Nebe},               {CBPZeme, &p.Zeme},                 {CBPKrivka, &p.Krivka},
        {CBPPodkladNazvu, &p.PodkladNazvu}};
    // The table holds addresses of the settings' fields, so this one loop writes each box into its
    // own field. The pairs have to match those in NastavOvladace.
    for (const auto& [c, v] : prep)
        *v = c->isChecked();
    p.BarevnyPrechodNebe = RBPBarevnyPrechodNebe->isChecked();
    p.BarevnyPrechodZeme = RBPBarevnyPrechodZeme->isChecked();
    p.BarvaZeme1 = PPBarvaZeme1->Barva();
    p.BarvaZeme2 = PPBarvaZeme2->Barva();
    p.BarvaNebe1 = PPBarvaNebe1->Barva();
    p.BarvaNebe2 = PPBarvaNebe2->Barva();
    p.BarvaPodkladu = PPBarvaPodkladu->Barva();
    p.BarvaMrizek = PPBarvaMrizek->Barva();
    p.BarvaOs = PPBarvaOs->Barva();
    p.BarvaKrivky = PPBarvaKrivky->Barva();
    p.BarvaPodkladuNazvu = PPBarvaPodkladuNazvu->Barva();
    prevezmiPismo(EPUkazkovyText, p.Font);

    TNastaveniMapy& m = Mapa;
    const std::pair<QCheckBox*, bool*> mprep[] = {
        {CBMPesiZnaceni, &m.PesiZnaceni}, {CBMSportZnaceni, &m.CykloZnaceni},   {CBMBublina, &m.Bublina},
        {CBMMeritko, &m.Meritko},         {CBMCislaTras, &m.CislaTras},         {CBMTuristickeZnamky, &m.TuristickeZnamky},
        {CBMMedia, &m.Media},             {CBMPosuvneListy, &m.PosuvneListy},   {CBMAntialiasing, &m.Antialiasing},
        {CBMCyklisteVitani, &m.CyklisteVitani}, {CBMStartTrasy, &m.StartTrasy}, {CBMPodkladNazvu, &m.PodkladNazvu},
        {CBMOznacovatNazvy, &m.OznacovatNazvy}, {CBMStartStopy, &m.StartStopy}};
    for (const auto& [c, v] : mprep)
        *v = c->isChecked();
    // Folds the box and the number back into one value: unticked gives 0, otherwise a slope of 1
    // to 30 percent.
    m.StoupaniCest = CBMStoupaniCest->isChecked() ? SEMStoupaniCest->value() : 0;
    m.Detail = TBMDetail->value();
    m.BarvaTrasy = PMBarvaTrasy->Barva();
    m.SirkaTrasy = SEMSirkaTrasy->value();
    m.BarvaMista = PMBarvaMista->Barva();
    m.BarvaPodkladuNazvu = PMBarvaPodkladuNazvu->Barva();
    m.BarvaStopy = PMBarvaStopy->Barva();
    m.SirkaStopy = SEMSirkaStopy->value();
    m.BarvaBodu = PMBarvaBodu->Barva();
    m.SirkaBodu = SEMSirkaBodu->value();
    prevezmiPismo(EMUkazkovyText, m.Font);

    for (int i = 0; i < CLBItinerar->count() && i < PocetSloupcuItinerare; ++i)
        Itinerar.Sloupec[size_t(i)] = Zaskrtnuta(CLBItinerar, i);
    Itinerar.Nepojmenovane = CBINepojmenovane->isChecked();
    Itinerar.AutoNazev = CBIAutoNazev->isChecked();

    for (int i = 0; i < CLBTrasaTyp->count() && i < PocetPrepinacuTrasy; ++i)
        Trasa.Typ[size_t(i)] = Zaskrtnuta(CLBTrasaTyp, i);
    Trasa.Znaceni[0] = false;
    // Written with the same shift by one as in NastavOvladace; without it each marking would move
    // to its neighbour with every confirmation.
    for (int i = 0; i < CLBTrasaZnaceniSport->count() && i + 1 < PocetPrepinacuTrasy; ++i)
        Trasa.Znaceni[size_t(i + 1)] = Zaskrtnuta(CLBTrasaZnaceniSport, i);
    Trasa.Okamzite = CBTrasaOkamzite->isChecked();
    Trasa.PouzeZnaceneCesty = CBTZimniZnaceniCest->isChecked();
    Trasa.Zakaz = CBTZakaz->isChecked();
    Trasa.SilaPreference = TBTSilaPreference->value();
    // At most one button is checked, so the order of the search does not affect the result. If
    // none is checked, the stored preference stays.
    for (int i : {0, 1, 2, 3, 4, 6, 5})
        if (RBTPreference[size_t(i)]->isChecked()) {
            Trasa.Preference = i;
            break;
        }

    double* hodnoty[6] = {&Rychlost.PoRovine,   &Rychlost.Zpomaleni,   &Rychlost.Zrychleni,
                          &Rychlost.MinRychlost, &Rychlost.MaxRychlost, &Rychlost.VlivUnavy};
    const auto es = editaceRychlosti();
    // Takes the number shown in the edit, already rounded to its scale. A text that cannot be read
    // leaves the earlier speed in place.
    for (int i = 0; i < 6; ++i)
        if (auto v = platform::parseDouble(es[size_t(i)]->text().toStdString()))
            *hodnoty[i] = *v;

    if (CCJazyk->currentIndex() >= 0) {
        const std::string j = platform::qStringToCp1250(CCJazyk->currentText());
        // Compared before the new name is stored, because afterwards the two would always be
        // equal.
        ZmenaJazyka = j != Prostredi.Jazyk;
        Prostredi.Jazyk = j;
    } else
        ZmenaJazyka = false;
    Prostredi.ZalohovatOblast = CBCZalohovatOblast->isChecked();
    Prostredi.ZalohovatTrasy = CBCZalohovatTrasy->isChecked();
    Prostredi.UplneSeznamy = CBCUplneSeznamy->isChecked();
    Prostredi.OtevreniOblasti = CBCOtevreniOblasti->isChecked();
    Prostredi.OtevreniDeniku = CBCOtevreniDeniku->isChecked();
    Prostredi.UkladatReport = CBCUkladatReport->isChecked();
    // Without a selection the index is -1, which must not get into the settings as a format.
    if (CCZapisPolohy->currentIndex() >= 0)
        Prostredi.ZapisPolohy = CCZapisPolohy->currentIndex();
    // A typed folder gets its separator, so file names are joined onto it and not onto its name.
    std::string slozka = ECSlozkaMap->text().toStdString();
    // The test for an empty text comes first, since back() must not be called on an empty string.
    // An empty folder stays empty and does not turn into "/".
    if (!slozka.empty() && slozka.back() != '/')
        slozka += '/';
    Prostredi.SlozkaMap = slozka;
}

// Returns whether the window was confirmed. By then the settings are already taken over, and
// ZmenaVyhledavani and ZmenaJazyka tell the caller what else has to be refreshed.
bool TFNast::Zobraz(QWidget* stranka, TStat*, const TNazvyKonstant* nazvy)
{
    Potvrzeno = false;
    NaplnJazyky();
    if (nazvy) {
        const int z = CCZapisPolohy->currentIndex();
        CCZapisPolohy->clear();
        for (int i = 0; i < 3; ++i)
            CCZapisPolohy->addItem(platform::cp1250ToQString(nazvy->NazevZapisuPolohy[i]));
        CCZapisPolohy->setCurrentIndex(z);
    }
    NastavOvladace();
    // No page, or a widget that is not one of the tabs, opens the route search page.
    if (!stranka || PCNastaveni->indexOf(stranka) < 0)
        stranka = TSTrasa;
    PCNastaveni->setCurrentWidget(stranka);
    QWidget* prvni = CLBTrasaTyp;
    // isHidden() asks whether the group itself was hidden. isVisible() would not do here, since
    // nothing in the window is visible before exec.
    if (stranka == TSProfil)
        prvni = !GBPMeritkoX->isHidden() ? static_cast<QWidget*>(RBPAutoX) : CBPMinY;
    else if (stranka == TSMapa)
        prvni = CBMPesiZnaceni;
    else if (stranka == TSItinerar)
        prvni = CLBItinerar;
    else if (stranka == TSRychlost)
        prvni = TBRPoRovine;
    else if (stranka == TSProstredi)
        prvni = CCJazyk;
    prvni->setFocus();
    // BitBtn1Click may have disabled the button in an earlier run.
    BStorno->setEnabled(true);
    // Cleared only after the filling and just before the window runs, so the flag speaks of this
    // run alone.
    ZmenaVyhledavani = false;
    exec();
    if (Potvrzeno) {
        PrevezmiOvladace();
        std::string chyba;
        // A failed save is reported together with its reason, but the settings in memory stay
        // changed and the method still returns true.
        if (!UlozDoRegistru(&chyba) && FZprava)
            FZprava->Zobraz(TextZpravy("Form1", "SouborNeulozen") + "\n" + chyba, TFZprava::IkonaChyba,
                            TFZprava::SadaOk);
    }
    return Potvrzeno;
}

// Only sets the flag and closes the window. The copying waits until exec has returned in Zobraz.
void TFNast::BOKClick()
{
    Potvrzeno = true;
    accept();
}

void TFNast::BStornoClick()
{
    reject();
}

// Puts the preset values into the settings after a question. Any answer other than 0, or no
// message window to ask with, changes nothing and returns false.
bool TFNast::BitBtn1Click()
{
    if (!FZprava || FZprava->Zobraz(Prednastavene, 0, 2) != 0)
        return false;
    Prednastav();
    // The controls still show the old values and would write them back on OK, so they are filled
    // again from the preset settings.
    NastavOvladace();
    // The settings themselves have been replaced by now and leaving by Storno would not bring the
    // old ones back, so the button is disabled until the next Zobraz.
    BStorno->setEnabled(false);
    return true;
}
