// The diary summary dialog.
#include "app/SouhrnDenikuOkno.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Ovladace.h"
#include "app/Unit1Udalosti.h"
#include "diary/Denik.h"
#include "diary/SouhrnDeniku.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"
#include "settings/Jazyk.h"

// Shows the diary's totals in a modal dialog, either for the whole diary or for the days between
// two dates. Zobraz stores the diary pointer, lets Spocitej fill the labels and only then opens
// the dialog; from then on the radio buttons and date boxes call Spocitej again. The window made
// by SouhrnDeniku is kept in a global pointer and reused, so the range chosen last is still set at
// the next opening. The diary is borrowed and must stay alive for as long as Spocitej can run.
TFSouhrnDeniku* FSouhrnDeniku = nullptr;

// The parent counts only when the window is made; later calls return the existing window whatever
// they pass. Once that window is destroyed the pointer is null again and the next call makes a new
// one.
TFSouhrnDeniku& SouhrnDeniku(QWidget* rodic)
{
    if (!FSouhrnDeniku)
        FSouhrnDeniku = new TFSouhrnDeniku(rodic);
    return *FSouhrnDeniku;
}

namespace {

// Gives the date value of the day with no time of day added; 0 stands in when encodeDate returns
// no value.
platform::TDatumCas Pulnoc(const QDate& d) { return platform::encodeDate(d.year(), d.month(), d.day()).value_or(0); }

} // namespace

TFSouhrnDeniku::TFSouhrnDeniku(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FSouhrnDeniku"));
    setWindowTitle(U("Souhrn deníku"));
    setModal(true);
    auto* l = new QVBoxLayout(this);
    auto* rozsah = new QHBoxLayout;
    RBCelkovy = new QRadioButton(U("Celkový"), this);
    RBCelkovy->setObjectName(QStringLiteral("RBCelkovy"));
    RBCelkovy->setChecked(true);
    // Both radio buttons have the dialog as parent, so Qt makes them exclude each other without a
    // button group.
    RBOdDo = new QRadioButton(U("Od"), this);
    RBOdDo->setObjectName(QStringLiteral("RBOdDo"));
    // The range starts as the current year up to today.
    DTPOd = new QDateEdit(QDate(QDate::currentDate().year(), 1, 1), this);
    DTPOd->setObjectName(QStringLiteral("DTPOd"));
    DTPOd->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    DTPOd->setCalendarPopup(true);
    DTPDo = new QDateEdit(QDate::currentDate(), this);
    DTPDo->setObjectName(QStringLiteral("DTPDo"));
    DTPDo->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    DTPDo->setCalendarPopup(true);
    rozsah->addWidget(RBCelkovy);
    rozsah->addSpacing(12);
    rozsah->addWidget(RBOdDo);
    rozsah->addWidget(DTPOd);
    rozsah->addWidget(new QLabel(U("Do"), this));
    rozsah->addWidget(DTPDo);
    l->addLayout(rozsah);

    // Adds one row to a form and returns its value label, which stays blank until Spocitej writes
    // into it.
    auto hodnota = [](QWidget* rodic, QFormLayout* f, const char* jmeno, const char* text) {
        auto* v = new QLabel(rodic);
        v->setObjectName(QString::fromLatin1(jmeno));
        v->setMinimumWidth(150);
        f->addRow(new QLabel(U(text), rodic), v);
        return v;
    };
    GBUdaje = new QGroupBox(U("Celkové údaje"), this);
    GBUdaje->setObjectName(QStringLiteral("GBUdaje"));
    auto* fu = new QFormLayout(GBUdaje);
    LPocet = hodnota(GBUdaje, fu, "LPocet", "Počet výletů");
    LVzdalenost = hodnota(GBUdaje, fu, "LVzdalenost", "Vzdálenost");
    l->addWidget(GBUdaje);
    GBTachometr = new QGroupBox(U("Další údaje"), this);
    GBTachometr->setObjectName(QStringLiteral("GBTachometr"));
    auto* ft = new QFormLayout(GBTachometr);
    LRychlost = hodnota(GBTachometr, ft, "LRychlost", "Průměrná rychlost");
    LCas = hodnota(GBTachometr, ft, "LCas", "Čas jízdy");
    LNastoupano = hodnota(GBTachometr, ft, "LNastoupano", "Nastoupaná výška");
    LSjeto = hodnota(GBTachometr, ft, "LSjeto", "Sjetá výška");
    LEnergie = hodnota(GBTachometr, ft, "LEnergie", "Energie");
    LKadence = hodnota(GBTachometr, ft, "LKadence", "Průměrná kadence");
    LTep = hodnota(GBTachometr, ft, "LTep", "Průměrný tep");
    LNizky = hodnota(GBTachometr, ft, "LNizky", "Doba nízkého tepu");
    LStredni = hodnota(GBTachometr, ft, "LStredni", "Doba středního tepu");
    LVysoky = hodnota(GBTachometr, ft, "LVysoky", "Doba vysokého tepu");
    l->addWidget(GBTachometr);
    // The second group is computed and filled all the same.
    GBTachometr->hide();
    auto* dolni = new QHBoxLayout;
    dolni->addStretch(1);
    BZavrit = Tlacitko(this, "BZavrit", "&Zavřít");
    BZavrit->setDefault(true);
    dolni->addWidget(BZavrit);
    l->addLayout(dolni);
    l->setSizeConstraint(QLayout::SetFixedSize);

    auto spocitej = [this] { Bezpecne([&] { Spocitej(); }); };
    // Qt emits clicked for the user's clicks and not for setChecked, so code that switches the
    // mode must call Spocitej itself.
    connect(RBCelkovy, &QRadioButton::clicked, this, spocitej);
    connect(RBOdDo, &QRadioButton::clicked, this, spocitej);
    // A date change recomputes even while the overall total is chosen; the range is then left out
    // and the dates have no effect.
    connect(DTPOd, &QDateEdit::dateChanged, this, spocitej);
    connect(DTPDo, &QDateEdit::dateChanged, this, spocitej);
    connect(BZavrit, &QPushButton::clicked, this, &QDialog::accept);
    RegistrujOknoJazyka(this);
}

TFSouhrnDeniku::~TFSouhrnDeniku()
{
    if (FSouhrnDeniku == this)
        FSouhrnDeniku = nullptr;
}

// With a null diary the dialog still opens, but Spocitej returns at once and the labels keep their
// former texts.
void TFSouhrnDeniku::Zobraz(const TDenik* denik)
{
    Denik = denik;
    Spocitej();
    NadOknyNahore(this);
    exec();
}

void TFSouhrnDeniku::Spocitej()
{
    if (!Denik)
        return;
    // An empty range means the whole diary. With 1.1.2024 and 15.3.2024 in the boxes and RBOdDo
    // checked, the range holds the midnights that begin those two days.
    std::optional<TRozsahDat> rozsah;
    if (RBOdDo->isChecked())
        rozsah = TRozsahDat{Pulnoc(DTPOd->date()), Pulnoc(DTPDo->date())};
    const TSouhrnDeniku s = SpocitejSouhrnDeniku(*Denik, rozsah);
    auto q = [](const std::string& t) { return platform::cp1250ToQString(t); };
    LPocet->setText(QString::number(s.Pocet));
    LVzdalenost->setText(q(s.Vzdalenost));
    LRychlost->setText(q(s.Rychlost));
    LCas->setText(q(s.Cas));
    LNastoupano->setText(q(s.Nastoupano));
    LSjeto->setText(q(s.Sjeto));
    LEnergie->setText(q(s.Energie));
    LKadence->setText(q(s.Kadence));
    LTep->setText(q(s.Tep));
    LNizky->setText(q(s.NizkyTep));
    LStredni->setText(q(s.StredniTep));
    LVysoky->setText(q(s.VysokyTep));
}
