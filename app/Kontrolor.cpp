// The map checker window TFKontrolor.
#include "app/Kontrolor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/Nastaveni.h"
#include "app/Prubeh.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "model/Oblast.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

// Runs the map checks over one area and lists the findings in a modal dialog. Priprav takes over
// the area and empties the results; BKontrolaClick then hands the area, the limits read from the
// spin boxes and the map folder to ZkontrolujOblast and keeps what it returns in nalezy_. The list
// mirrors that vector: row i shows nalezy_[i], so a change of the vector has to be followed by
// naplnSeznam. A double click passes the row's object to a dialog callback, and growth of the
// area's Report marks the map as changed. The limits and the sort go to and from the registry
// through the callbacks registered in the constructor.
TFKontrolor* FKontrolor = nullptr;

namespace {

constexpr const char* Sekce = "FKontrolor";

QString U(const char* s) { return QString::fromUtf8(s); }

} // namespace

// The limit boxes get their object names while they are built, because the registry callbacks at
// the end look them up by name. Renaming a box cuts it off from its stored value.
TFKontrolor::TFKontrolor(QWidget* parent, const TSeznamObrazku* obrazky) : QDialog(parent)
{
    setObjectName(QStringLiteral("FKontrolor"));
    setWindowTitle(U("Kontrola oblasti"));
    auto* svisle = new QVBoxLayout(this);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* horni = new QHBoxLayout(Panel1);
    horni->setContentsMargins(0, 0, 0, 0);
    auto* tlacitka = new QVBoxLayout;
    BKontrola = new QPushButton(U("&Kontrola"), Panel1);
    BKontrola->setObjectName(QStringLiteral("BKontrola"));
    BKontrola->setDefault(true);
    BZavrit = new QPushButton(U("&Zavřít"), Panel1);
    BZavrit->setObjectName(QStringLiteral("BZavrit"));
    tlacitka->addWidget(BKontrola);
    tlacitka->addWidget(BZavrit);
    tlacitka->addStretch(1);
    horni->addLayout(tlacitka);

    GroupBox1 = new QGroupBox(U("Nastavení varování"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* mrizka = new QGridLayout(GroupBox1);
    // One limit of the settings grid. The double pointers let the loop below create the widgets
    // and store them straight into the window's public members.
    struct TRadekLimitu {
        QLabel** popisek;
        const char* jmenoPopisku;
        const char* text;
        QSpinBox** pole;
        const char* jmeno;
        const char* jednotka;
        int index; // in RozsahyLimitu
    };
    // The order of the rows sets the place in the grid, while the last number picks the range, so
    // the two can be changed independently. LMinSklon is the label of the minimum height.
    const TRadekLimitu radky[] = {
        {&LMaxSklon, "LMaxSklon", "Maximální skon", &SEMaxSklon, "SEMaxSklon", "%", 0},
        {&LMinSklon, "LMinSklon", "Minimální výška", &SEMinVyska, "SEMinVyska", "m n.m.", 1},
        {&LMaxVyska, "LMaxVyska", "Maximální výška", &SEMaxVyska, "SEMaxVyska", "m n.m.", 2},
        {&LMaxDelka, "LMaxDelka", "Maximální délka", &SEMaxDelka, "SEMaxDelka", "km", 3},
        {&LMinVzdalenost, "LMinVzdalenost", "Minimální vzdálenost míst", &SEMinVzdalenost, "SEMinVzdalenost", "m", 4},
    };
    int r = 0;
    for (const TRadekLimitu& radek : radky) {
        const TRozsahLimitu& rozsah = RozsahyLimitu[radek.index];
        *radek.popisek = new QLabel(U(radek.text), GroupBox1);
        (*radek.popisek)->setObjectName(QString::fromLatin1(radek.jmenoPopisku));
        *radek.pole = new QSpinBox(GroupBox1);
        QSpinBox* pole = *radek.pole;
        pole->setObjectName(QString::fromLatin1(radek.jmeno));
        // The range has to be set before the value: a new spin box allows only 0 to 99 and would
        // cut a larger default down to 99.
        pole->setRange(rozsah.Nejmene, rozsah.Nejvice);
        pole->setValue(rozsah.Vychozi);
        pole->installEventFilter(this);
        (*radek.popisek)->setBuddy(pole);
        auto* jednotka = new QLabel(U(radek.jednotka), GroupBox1);
        jednotka->setProperty("Tag", -1);
        // Each limit takes three grid columns (label, box, unit) and three limits fill a row. The
        // fifth one has r = 4, so it goes to row 1 with its label in column 3, its box in 4 and
        // its unit in 5.
        mrizka->addWidget(*radek.popisek, r / 3, (r % 3) * 3);
        mrizka->addWidget(pole, r / 3, (r % 3) * 3 + 1);
        mrizka->addWidget(jednotka, r / 3, (r % 3) * 3 + 2);
        ++r;
    }
    horni->addWidget(GroupBox1, 1);
    svisle->addWidget(Panel1);

    LVChyby = new TSeznamRadku({U("ID"), U("Název"), U("Chyba / varování"), U("Detail")}, false, this);
    LVChyby->setObjectName(QStringLiteral("LVChyby"));
    LVChyby->Model()->NastavObrazky(obrazky);
    for (int i = 0; i < 4; ++i)
        LVChyby->header()->resizeSection(i, i == 0 ? 100 : 150);
    LVChyby->header()->setSectionsClickable(true);
    svisle->addWidget(LVChyby, 1);

    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);
    Progress->setMaximumHeight(10);
    svisle->addWidget(Progress);
    // Keeps a plain pointer to the bar. As a member it is destroyed before the base class deletes
    // the child widgets, so the bar outlives it.
    prubeh_ = std::make_unique<TPrubehOkna>(Progress);
    resize(640, 420);

    connect(BKontrola, &QPushButton::clicked, this, [this] { Bezpecne([&] { BKontrolaClick(); }); });
    connect(BZavrit, &QPushButton::clicked, this, [this] { BZavritClick(); });
    connect(LVChyby, &QAbstractItemView::doubleClicked, this, [this] { Bezpecne([&] { LVChybyDblClick(); }); });
    connect(LVChyby->header(), &QHeaderView::sectionClicked, this,
            [this](int s) { Bezpecne([&] { LVChybyColumnClick(s); }); });

    RegistrujOknoJazyka(this);
    RegistrujOknoSGeometrii(this);
    RegistrujSekciOkna(
        this, Sekce,
        [this](const platform::TRegistr& reg) {
            const TRazeni r = NactiRazeni(reg, Sekce, "Chyby");
            // The list has four columns, so a stored column outside 0 to 3 is pulled to the
            // nearest end; 7 becomes 3.
            RaditSloupec = std::clamp(r.Sloupec, 0, 3);
            RaditVzestupne = r.Vzestupne;
            for (const TRozsahLimitu& rozsah : RozsahyLimitu) {
                // The box is found as "SE" followed by the limit's registry key, so the key and
                // the object name must stay in step. A key without such a box is skipped, both
                // here and on saving.
                QSpinBox* pole = findChild<QSpinBox*>(QString::fromLatin1("SE") + QString::fromLatin1(rozsah.Klic));
                if (pole)
                    pole->setValue(reg.ReadInteger(Sekce, rozsah.Klic, pole->value()));
            }
        },
        [this](platform::TRegistr& reg) {
            UlozRazeni(reg, Sekce, "Chyby", {RaditSloupec, RaditVzestupne});
            for (const TRozsahLimitu& rozsah : RozsahyLimitu) {
                QSpinBox* pole = findChild<QSpinBox*>(QString::fromLatin1("SE") + QString::fromLatin1(rozsah.Klic));
                if (pole)
                    reg.WriteInteger(Sekce, rozsah.Klic, pole->value());
            }
        });
}

// The global is cleared only when it points to this very window, so destroying another instance
// leaves it alone.
TFKontrolor::~TFKontrolor()
{
    if (FKontrolor == this)
        FKontrolor = nullptr;
}

// Keeps plain pointers to the three objects, which must live as long as the window works with
// them. The sort and the limits carry over from the previous use.
void TFKontrolor::Priprav(TOblast* oblast, TStat* stat, TNazvyKonstant* nazvy)
{
    oblast_ = oblast;
    stat_ = stat;
    nazvy_ = nazvy;
    zmeneno_ = false;
    nalezy_.clear();
    naplnSeznam();
    Progress->setValue(0);
}

bool TFKontrolor::Zobraz(TOblast* oblast, TStat* stat, TNazvyKonstant* nazvy)
{
    Priprav(oblast, stat, nazvy);
    exec();
    return zmeneno_;
}

// The numbers go over as entered, without conversion: the slope in percent, the heights in metres
// above sea level, the longest path in kilometres but the shortest distance between places in
// metres.
TLimityKontroly TFKontrolor::Limity() const
{
    TLimityKontroly l;
    l.MaxSklon = SEMaxSklon->value();
    l.MinVyska = SEMinVyska->value();
    l.MaxVyska = SEMaxVyska->value();
    l.MaxDelka = SEMaxDelka->value();
    l.MinVzdalenost = SEMinVzdalenost->value();
    return l;
}

void TFKontrolor::BKontrolaClick()
{
    // The old rows are taken away before the run, so they are not on show while the progress bar
    // moves, and without an area the list simply ends up empty.
    nalezy_.clear();
    naplnSeznam();
    if (!oblast_)
        return;
    // Without the settings object the checker gets an empty folder path.
    const std::filesystem::path slozka = FNast ? std::filesystem::path(FNast->Prostredi.SlozkaMap) : std::filesystem::path();
    nalezy_ = ZkontrolujOblast(*oblast_, Limity(), slozka, prubeh_.get());
    naplnSeznam();
}

void TFKontrolor::BZavritClick() { reject(); }

void TFKontrolor::LVChybyDblClick()
{
    // The row number serves directly as an index into nalezy_. It is negative when there is no
    // current row, which the next test catches before the conversion to an unsigned index.
    const int i = LVChyby->Aktualni();
    if (i < 0 || static_cast<std::size_t>(i) >= nalezy_.size() || !oblast_)
        return;
    // The dialogs report nothing back through their callbacks, so a change is recognised by the
    // Report: with 5 entries before and 6 after, the map counts as changed. The flag stays set
    // until the next Priprav, even if later dialogs change nothing.
    const std::size_t radku = oblast_->Report.size();
    const TNalez& n = nalezy_[static_cast<std::size_t>(i)];
    // The kind decides what Objekt is cast to. Nothing checks the cast at run time, so a finding's
    // kind and its object must agree.
    switch (n.Druh) {
    case TDruhNalezu::Misto:
        if (OtevriMisto)
            OtevriMisto(oblast_, static_cast<TUzel*>(n.Objekt), stat_, nazvy_);
        break;
    case TDruhNalezu::Cesta:
        if (OtevriCestu)
            OtevriCestu(oblast_, static_cast<THrana*>(n.Objekt), stat_, nazvy_);
        break;
    case TDruhNalezu::Medium:
        if (OtevriMedia)
            OtevriMedia(oblast_);
        break;
    default:
        break;
    }
    if (oblast_->Report.size() > radku)
        zmeneno_ = true;
}

// A click on the current sort column turns the direction round, another column starts ascending.
// From column 0 ascending, a click on 2 gives 2 ascending and a second click on 2 gives 2
// descending.
void TFKontrolor::LVChybyColumnClick(int sloupec)
{
    if (sloupec == RaditSloupec) {
        RaditVzestupne = !RaditVzestupne;
    } else {
        RaditSloupec = std::clamp(sloupec, 0, 3);
        RaditVzestupne = true;
    }
    // Sorting moves the findings within the vector, so the rows have to be rebuilt for their
    // numbers and Data pointers to match again.
    SeradNalezy(nalezy_, RaditSloupec, RaditVzestupne);
    naplnSeznam();
}

void TFKontrolor::naplnSeznam()
{
    std::vector<platform::TRadek> radky;
    radky.reserve(nalezy_.size());
    for (TNalez& n : nalezy_) {
        platform::TRadek r;
        r.Caption = n.IDText;
        r.ImageIndex = n.Obrazek;
        r.PridejSubItem(n.Nazev);
        r.PridejSubItem(n.Chyba);
        r.PridejSubItem(n.Detail);
        // Points into nalezy_ itself, so the row is valid only until the vector is cleared,
        // replaced or sorted. The loop runs over references for this reason; a copy would leave a
        // dangling address.
        r.Data = &n;
        radky.push_back(std::move(r));
    }
    LVChyby->Model()->NastavRadky(std::move(radky));
    LVChyby->RozsirSloupceNaObsah();
}

bool TFKontrolor::eventFilter(QObject* o, QEvent* e)
{
    // The limits take digits and backspace only; a minus sign is set with the spin buttons.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // Keys that carry no text, such as the arrows, skip the test and go on to the base class.
        if (!t.isEmpty()) {
            const QChar c = t.at(0);
            const bool propustit = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QChar(8);
            if (!propustit)
                return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
