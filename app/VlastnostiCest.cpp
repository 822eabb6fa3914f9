// The dialog TFCesty of the route paths' properties.
#include "app/VlastnostiCest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "mapview/Piktogramy.h"
#include "model/NazvyKonstant.h"
#include "platform/Kodovani.h"
#include "settings/Jazyk.h"

TFCesty* FCesty = nullptr;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

} // namespace

// Builds the controls and wires them; the inputs get their starting values in Priprav. The picture
// list is borrowed, may be null, and must outlive the dialog.
TFCesty::TFCesty(QWidget* parent, const TSeznamObrazku* obrazky) : QDialog(parent), obrazky_(obrazky)
{
    setObjectName(QStringLiteral("FCesty"));
    setWindowTitle(U("Vlastnosti cest v trase"));
    auto* m = new QGridLayout(this);
    auto jmeno = [](QWidget* w, const char* n) {
        w->setObjectName(QString::fromLatin1(n));
        return w;
    };
    LAkce = new QLabel(U("Akce"), this);
    jmeno(LAkce, "LAkce");
    RBPridat = new QRadioButton(U("Přidat vlastnost"), this);
    jmeno(RBPridat, "RBPridat");
    RBOdebrat = new QRadioButton(U("Odebrat vlastnost"), this);
    jmeno(RBOdebrat, "RBOdebrat");
    auto* akce = new QHBoxLayout;
    akce->addWidget(RBPridat);
    akce->addWidget(RBOdebrat);
    m->addWidget(LAkce, 0, 0);
    m->addLayout(akce, 0, 1);

    LDruhAZnaceni = new QLabel(U("Druh a značení"), this);
    jmeno(LDruhAZnaceni, "LDruhAZnaceni");
    CVlastnosti = new QComboBox(this);
    jmeno(CVlastnosti, "CVlastnosti");
    CVlastnosti->setMinimumWidth(220);
    LDruhAZnaceni->setBuddy(CVlastnosti);
    m->addWidget(LDruhAZnaceni, 1, 0);
    m->addWidget(CVlastnosti, 1, 1);

    // A word goes into a journal line whole: no '|' in it.
    auto* slova = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^|]*")), this);
    // Takes the member pointers by reference, so one call creates a label and an edit, stores both
    // in the dialog and puts them in the given grid row. The buddy link lets the label's shortcut
    // reach the edit.
    auto edit = [&](QLabel*& l, const char* nl, const char* text, QLineEdit*& e, const char* ne, int radek) {
        l = new QLabel(U(text), this);
        jmeno(l, nl);
        e = new QLineEdit(this);
        jmeno(e, ne);
        e->setValidator(slova);
        l->setBuddy(e);
        m->addWidget(l, radek, 0);
        m->addWidget(e, radek, 1);
    };
    edit(LCislaTras, "LCislaTras", "Název značení (odděleno mezerou)", ECislaTras, "ECislaTras", 2);
    edit(LNazevCesty, "LNazevCesty", "Název cesty (odděleno mezerou)", ENazev, "ENazev", 3);
    edit(LPoznamka, "LPoznamka", "Poznámka (odděleno mezerou)", EPoznamka, "EPoznamka", 4);

    CBSmer = new QCheckBox(U("Otočit cesty ve směru trasy"), this);
    jmeno(CBSmer, "CBSmer");
    m->addWidget(CBSmer, 5, 1);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    BOK = new QPushButton(U("OK"), this);
    jmeno(BOK, "BOK");
    BOK->setDefault(true);
    BStorno = new QPushButton(U("Storno"), this);
    jmeno(BStorno, "BStorno");
    tlacitka->addWidget(BOK);
    tlacitka->addWidget(BStorno);
    m->addLayout(tlacitka, 6, 0, 1, 2);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    // Ties the window to the layout's size hint, so it follows its contents and the user cannot
    // resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });
    // These signals also fire when Priprav clears and fills the controls; CVlastnostiChange tells
    // the two cases apart by plneni_.
    connect(CVlastnosti, &QComboBox::currentIndexChanged, this, [this] { CVlastnostiChange(); });
    for (QLineEdit* e : {ECislaTras, EPoznamka, ENazev})
        connect(e, &QLineEdit::textChanged, this, [this] { CVlastnostiChange(); });
    // The clicked signal comes from the user alone, so the setChecked call in Priprav does not
    // raise it.
    connect(CBSmer, &QCheckBox::clicked, this, [this] { CVlastnostiChange(); });
    RegistrujOknoJazyka(this);
}

TFCesty::~TFCesty()
{
    // Clears the global pointer only if it refers to this instance, so destroying a second dialog
    // does not disturb the first.
    if (FCesty == this)
        FCesty = nullptr;
}

// The order in which the items are added is a contract: Zmena passes the bare item index on as
// Polozka, so each table has to start at the index its constant names.
void TFCesty::Priprav(const TNazvyKonstant& nazvy)
{
    // Set while the controls are reset, since clearing and filling them raises the same change
    // signals as the user's input.
    plneni_ = true;
    potvrzeno_ = false;
    CVlastnosti->clear();
    auto pridej = [&](const std::string& nazev, int obrazek) {
        const QString text = platform::cp1250ToQString(nazev);
        if (obrazky_ && obrazek >= 0)
            CVlastnosti->addItem(obrazky_->Ikona(obrazek), text);
        else
            CVlastnosti->addItem(text);
    };
    // Path kinds take the first items, with item k equal to table entry k. Entry 0 has no picture;
    // entry 1 gets picture 134.
    for (int k = 0; k < PrvniPesiZnaceni; ++k)
        pridej(nazvy.NazevTypuCesty[k], k == 0 ? -1 : 133 + k);
    // Entry 0 of the hiking table is left out, so entry 1 lands on item PrvniPesiZnaceni with
    // picture 111, and the last entry on the item just before PolozkaBezLyzarskehoZnaceni.
    for (int k = 1; k <= PolozkaBezLyzarskehoZnaceni - PrvniPesiZnaceni; ++k)
        pridej(nazvy.NazevZnaceniPesi[k], 110 + k);
    // Here entry 0 is added too, to fill item PolozkaBezLyzarskehoZnaceni; without it the ski
    // kinds behind it would shift by one against their constants.
    for (int k = 0; k <= PosledniPolozka - PolozkaBezLyzarskehoZnaceni; ++k)
        pridej(nazvy.NazevZnaceniLyze[k], 123 + k);
    // The ski table's entry 0 is no marking kind: shown, not offered.
    if (auto* model = qobject_cast<QStandardItemModel*>(CVlastnosti->model()))
        if (QStandardItem* p = model->item(PolozkaBezLyzarskehoZnaceni))
            p->setEnabled(false);
    // No kind is chosen at first, which Zmena reports as Polozka -1. A change may consist of the
    // texts or the direction alone.
    CVlastnosti->setCurrentIndex(-1);
    EPoznamka->clear();
    ECislaTras->clear();
    ENazev->clear();
    RBPridat->setChecked(true);
    CBSmer->setChecked(false);
    CVlastnosti->setFocus();
    plneni_ = false;
    // Only a change the maintainer makes enables OK.
    BOK->setEnabled(false);
}

bool TFCesty::Zobraz(const TNazvyKonstant& nazvy)
{
    Priprav(nazvy);
    exec();
    // The flag is set by BOKClick and by nothing else, so Storno, Esc and closing the window give
    // false. The controls keep their contents after closing, so Zmena can be read then.
    return potvrzeno_;
}

// Reads the controls as they stand at the call. The texts go out in windows-1250 and unsplit,
// although the labels ask for words separated by blanks.
TZmenaCest TFCesty::Zmena() const
{
    TZmenaCest z;
    z.Polozka = CVlastnosti->currentIndex();
    z.Pridat = RBPridat->isChecked();
    z.CislaTras = platform::qStringToCp1250(ECislaTras->text());
    z.Poznamka = platform::qStringToCp1250(EPoznamka->text());
    z.Nazev = platform::qStringToCp1250(ENazev->text());
    z.Smer = CBSmer->isChecked();
    return z;
}

void TFCesty::BOKClick()
{
    // Set before accept, as Zobraz reads it once the modal loop has ended.
    potvrzeno_ = true;
    accept();
}

void TFCesty::BStornoClick() { reject(); }

// Enables OK on the first input of the user. It is not disabled again if the input is undone; the
// next Priprav does that.
void TFCesty::CVlastnostiChange()
{
    if (!plneni_)
        BOK->setEnabled(true);
}
