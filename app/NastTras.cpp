// The route-list display settings and the diary's column chooser.
#include "app/NastTras.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/Nastaveni.h"
#include "app/Ovladace.h"
#include "app/Unit1Udalosti.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

// Runs two modal dialogs on one pattern: Potvrzeno is cleared, exec blocks until the window
// closes, and only the OK handler sets the flag, so Storno, Escape and the close button all count
// as cancelled. TFNastTras also holds settings: its public fields are the live values, loaded and
// saved by the two functions registered in its constructor, while the controls carry a copy during
// a run. TFNastDeniku keeps no settings; VyberSloupce works on the widths its caller passes in.
TFNastTras* FNastTras = nullptr;
TFNastDeniku* FNastDeniku = nullptr;

TFNastTras::TFNastTras(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FNastTras"));
    setWindowTitle(U("Nastavení zobrazení tras"));
    auto* l = new QVBoxLayout(this);
    CBDetaily = new QCheckBox(U("Zobrazovat detaily o trasách"), this);
    CBDetaily->setObjectName(QStringLiteral("CBDetaily"));
    CBAutoNarocnost = new QCheckBox(U("Není-li zadána náročnost trasy, vyplň ji automaticky"), this);
    CBAutoNarocnost->setObjectName(QStringLiteral("CBAutoNarocnost"));
    l->addWidget(CBDetaily);
    l->addWidget(CBAutoNarocnost);
    auto* g = new QGridLayout;
    // Builds one row of thresholds. The spin boxes come in as references to the member pointers,
    // so the call that lays out a row also sets the members that Zobraz uses later.
    auto radek = [&](int r, const char* nazev, const char* jmeno, const QColor& barva, QSpinBox*& km, const char* jmenoKm,
                     QSpinBox*& m, const char* jmenoM) {
        auto* n = new QLabel(U(nazev), this);
        n->setObjectName(QString::fromLatin1(jmeno));
        QFont f = n->font();
        f.setBold(true);
        n->setFont(f);
        QPalette p = n->palette();
        p.setColor(QPalette::WindowText, barva);
        n->setPalette(p);
        km = new QSpinBox(this);
        km->setObjectName(QString::fromLatin1(jmenoKm));
        // setValue limits to this range, so a stored value outside it is shown, and after OK also
        // kept, as the nearest limit.
        km->setRange(0, 10000);
        m = new QSpinBox(this);
        m->setObjectName(QString::fromLatin1(jmenoM));
        m->setRange(0, 100000);
        m->setSingleStep(50);
        g->addWidget(n, r, 0);
        g->addWidget(new QLabel(U("vzdálenost do"), this), r, 1);
        g->addWidget(km, r, 2);
        g->addWidget(new QLabel(U("km, stoupání do"), this), r, 3);
        g->addWidget(m, r, 4);
        g->addWidget(new QLabel(U("m"), this), r, 5);
        for (QSpinBox* s : {km, m})
            s->findChild<QLineEdit*>()->installEventFilter(this);
    };
    radek(0, "Lehká:", "LLehka", Qt::blue, SELehkaVzdalenost, "SELehkaVzdalenost", SELehkeStoupani, "SELehkeStoupani");
    radek(1, "Střední:", "LStredni", Qt::red, SEStredniVzdalenost, "SEStredniVzdalenost", SEStredniStoupani,
          "SEStredniStoupani");
    l->addLayout(g);
    auto* t = new QHBoxLayout;
    BOk = Tlacitko(this, "BOk", "&OK", true);
    BOk->setDefault(true);
    Button1 = Tlacitko(this, "Button1", "&Storno", true);
    t->addStretch(1);
    t->addWidget(BOk);
    t->addWidget(Button1);
    l->addLayout(t);
    connect(BOk, &QPushButton::clicked, this, [this] { BOkClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    RegistrujOknoJazyka(this);
    RegistrujSekciOkna(
        this, "FNastTras",
        [this](const platform::TRegistr& reg) {
            // The field's present value is the default here, so a key missing from the store
            // leaves the switch as it was.
            Detaily = reg.ReadBool("FNastTras", "Detaily", Detaily);
            AutoNarocnost = reg.ReadBool("FNastTras", "AutoNarocnost", AutoNarocnost);
            // Read and written although no control shows it, so the stored value survives a load
            // and save.
            AutoTyp = reg.ReadBool("FNastTras", "AutoTyp", AutoTyp);
            // For the four thresholds a missing key restores a fixed number, the same one the
            // field starts with in the class.
            LehkaVzdalenost = reg.ReadInteger("FNastTras", "LehkaVzdalenost", 15);
            StredniVzdalenost = reg.ReadInteger("FNastTras", "StredniVzdalenost", 25);
            LehkeStoupani = reg.ReadInteger("FNastTras", "LehkeStoupani", 300);
            StredniStoupani = reg.ReadInteger("FNastTras", "StredniStoupani", 700);
        },
        [this](platform::TRegistr& reg) {
            reg.WriteBool("FNastTras", "Detaily", Detaily);
            reg.WriteBool("FNastTras", "AutoNarocnost", AutoNarocnost);
            reg.WriteBool("FNastTras", "AutoTyp", AutoTyp);
            reg.WriteInteger("FNastTras", "LehkaVzdalenost", LehkaVzdalenost);
            reg.WriteInteger("FNastTras", "StredniVzdalenost", StredniVzdalenost);
            reg.WriteInteger("FNastTras", "LehkeStoupani", LehkeStoupani);
            reg.WriteInteger("FNastTras", "StredniStoupani", StredniStoupani);
        });
}

// Returning true swallows the key press. Only printable characters are tested, so keys with no
// text, backspace and control combinations go on to the base class.
bool TFNastTras::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(e)->text();
        if (!t.isEmpty() && t.at(0).isPrint() && !PropustCislici(t.at(0)))
            return true;
    }
    return QDialog::eventFilter(o, e);
}

// The fields are copied into the controls on each run, so edits from a cancelled run do not show
// up again. They are written back only after OK, and the return value tells the caller whether
// that happened.
bool TFNastTras::Zobraz()
{
    Potvrzeno = false;
    CBDetaily->setChecked(Detaily);
    CBAutoNarocnost->setChecked(AutoNarocnost);
    SELehkaVzdalenost->setValue(LehkaVzdalenost);
    SELehkeStoupani->setValue(LehkeStoupani);
    SEStredniVzdalenost->setValue(StredniVzdalenost);
    SEStredniStoupani->setValue(StredniStoupani);
    CBDetaily->setFocus();
    exec();
    if (Potvrzeno) {
        Detaily = CBDetaily->isChecked();
        AutoNarocnost = CBAutoNarocnost->isChecked();
        LehkaVzdalenost = SELehkaVzdalenost->value();
        LehkeStoupani = SELehkeStoupani->value();
        StredniVzdalenost = SEStredniVzdalenost->value();
        StredniStoupani = SEStredniStoupani->value();
    }
    return Potvrzeno;
}

void TFNastTras::BOkClick()
{
    Potvrzeno = true;
    accept();
}

void TFNastTras::Button1Click() { reject(); }

// The tests run in this order: easy needs both limits met, then distance alone can make a route
// hard, then the climb decides. With limits of 15 and 25 km, 300 and 700 m: 12 km with 250 m gives
// 1, 12 km with 500 m gives 2, 30 km with 100 m gives 3, and 20 km with 800 m gives 3.
int TFNastTras::Narocnost(double km, double stoupani) const
{
    if (km <= LehkaVzdalenost && stoupani <= LehkeStoupani)
        return 1;
    if (km > StredniVzdalenost)
        return 3;
    if (stoupani <= StredniStoupani)
        return 2;
    return 3;
}

// ---------------------------------------------------------------------------------------------

TFNastDeniku::TFNastDeniku(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FNastDeniku"));
    setWindowTitle(U("Nastavení deníku"));
    auto* l = new QVBoxLayout(this);
    auto* popisek = new QLabel(U("Zobrazené sloupce"), this);
    popisek->setObjectName(QStringLiteral("LSloupce"));
    CLBSloupce = new QListWidget(this);
    CLBSloupce->setObjectName(QStringLiteral("CLBSloupce"));
    l->addWidget(popisek);
    l->addWidget(CLBSloupce, 1);
    auto* t = new QHBoxLayout;
    BOK = Tlacitko(this, "BOK", "&OK", true);
    BOK->setDefault(true);
    BStorno = Tlacitko(this, "BStorno", "&Storno", true);
    t->addStretch(1);
    t->addWidget(BOK);
    t->addWidget(BStorno);
    l->addLayout(t);
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });
    RegistrujOknoJazyka(this);
}

bool TFNastDeniku::Zobraz()
{
    Potvrzeno = false;
    exec();
    return Potvrzeno;
}

void TFNastDeniku::BOKClick()
{
    Potvrzeno = true;
    accept();
}

void TFNastDeniku::BStornoClick() { reject(); }

// Names and widths are paired by index. Cancelling returns false with the widths untouched. For
// example, widths 120, 0, 80 with the second column ticked and the third unticked become 120, 50,
// 0.
bool TFNastDeniku::VyberSloupce(const std::vector<QString>& nazvy, std::vector<int>& sirky)
{
    CLBSloupce->clear();
    for (std::size_t i = 0; i < nazvy.size(); ++i) {
        auto* p = new QListWidgetItem(nazvy[i], CLBSloupce);
        p->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // The size test comes first, so a name without a width of its own is shown unticked and no
        // element past the end is read.
        p->setCheckState(i < sirky.size() && sirky[i] >= 1 ? Qt::Checked : Qt::Unchecked);
    }
    if (!Zobraz())
        return false;
    // Bounded by both the widths and the rows, since the two may differ in number; a width without
    // a row keeps its value.
    for (std::size_t i = 0; i < sirky.size() && int(i) < CLBSloupce->count(); ++i) {
        const bool zaskrtnuty = CLBSloupce->item(int(i))->checkState() == Qt::Checked;
        // A ticked column that already had a positive width falls through both branches, so the
        // width the user gave it is kept.
        if (!zaskrtnuty)
            sirky[i] = 0;
        else if (sirky[i] <= 0)
            sirky[i] = 50;
    }
    return true;
}
