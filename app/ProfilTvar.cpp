// The point entry dialog: three notations of a shape point over the two decimal edits, which
// every change in a notation panel writes at once.
#include "app/ProfilTvar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/Ovladace.h"
#include "app/Unit1Udalosti.h"
#include "editing/ZadaniBodu.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

// Runs the dialog in which one point is typed, with E1 and E2 as the only store of its two values.
// ZadejBodRadku writes a row's texts into them, Zobraz prepares the window through Priprav and
// runs it modally, and after OK the texts are read back. The minute and second panels are other
// views of the same two texts: naplnMinuty and naplnVteriny fill them from E1 and E2, and their
// change handlers write E1 and E2 at once. Prevod is set while a panel is being filled, so that
// the filling does not write back.
TFProfilTvar* FProfilTvar = nullptr;

namespace {

// A length of 0 sets neither a text limit nor a width limit. Otherwise the width follows the
// number of characters: 2 give at most 36 pixels, 7 give 86.
QLineEdit* Pole(QWidget* rodic, const char* jmeno, int delka = 0)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    if (delka > 0) {
        e->setMaxLength(delka);
        e->setMaximumWidth(16 + 10 * delka);
    }
    return e;
}

// The order of the two texts matters: a is the positive side and b the negative one. The change
// handlers take index 1 as negative, and the filling methods select index 1 for a negative value.
QComboBox* Volba(QWidget* rodic, const char* jmeno, const char* a, const char* b)
{
    auto* c = new QComboBox(rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    c->addItems({U(a), U(b)});
    return c;
}

std::string T(const QLineEdit* e) { return e->text().toStdString(); }

} // namespace

TFProfilTvar::TFProfilTvar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FProfilTvar"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* l = new QVBoxLayout(this);

    auto* zapis = new QHBoxLayout;
    LZapis = new QLabel(U("Zápis"), this);
    LZapis->setObjectName(QStringLiteral("LZapis"));
    CZapis = new QComboBox(this);
    CZapis->setObjectName(QStringLiteral("CZapis"));
    CZapis->addItems({U("Desetiny"), U("Minuty"), U("Vteřiny")});
    zapis->addWidget(LZapis);
    zapis->addWidget(CZapis);
    zapis->addStretch(1);
    l->addLayout(zapis);

    auto* popisky = new QGridLayout;
    // L1 and L2 get no text here, because their captions depend on the kind of point; Priprav sets
    // them before every run.
    L1 = new QLabel(this);
    L1->setObjectName(QStringLiteral("L1"));
    L1->setProperty("Tag", -1);
    L2 = new QLabel(this);
    L2->setObjectName(QStringLiteral("L2"));
    L2->setProperty("Tag", -1);

    PDesetiny = new QWidget(this);
    PDesetiny->setObjectName(QStringLiteral("PDesetiny"));
    auto* ld = new QGridLayout(PDesetiny);
    ld->setContentsMargins(0, 0, 0, 0);
    E1 = Pole(PDesetiny, "E1");
    E2 = Pole(PDesetiny, "E2");
    ld->addWidget(E1, 0, 0);
    ld->addWidget(E2, 1, 0);

    auto znacka = [](QWidget* rodic, const char* text) { return new QLabel(U(text), rodic); };
    PVteriny = new QWidget(this);
    PVteriny->setObjectName(QStringLiteral("PVteriny"));
    auto* lv = new QGridLayout(PVteriny);
    lv->setContentsMargins(0, 0, 0, 0);
    ESirka1 = Pole(PVteriny, "ESirka1", 2);
    ESirka2 = Pole(PVteriny, "ESirka2", 2);
    ESirka3 = Pole(PVteriny, "ESirka3", 5);
    CSirka4 = Volba(PVteriny, "CSirka4", "s.š.", "j.š.");
    EDelka1 = Pole(PVteriny, "EDelka1", 2);
    EDelka2 = Pole(PVteriny, "EDelka2", 2);
    EDelka3 = Pole(PVteriny, "EDelka3", 5);
    CDelka4 = Volba(PVteriny, "CDelka4", "v.d.", "z.d.");
    // Each field is followed by its mark, so the fields take columns 0, 2 and 4, the marks 1, 3
    // and 5, and the hemisphere choice column 6. The counter goes back to 0 for the longitude row,
    // which puts its fields under those of the latitude.
    int sloupec = 0;
    for (auto [e, z] : {std::pair{ESirka1, "°"}, {ESirka2, "'"}, {ESirka3, "''"}}) {
        lv->addWidget(e, 0, sloupec++);
        lv->addWidget(znacka(PVteriny, z), 0, sloupec++);
    }
    lv->addWidget(CSirka4, 0, sloupec);
    sloupec = 0;
    for (auto [e, z] : {std::pair{EDelka1, "°"}, {EDelka2, "'"}, {EDelka3, "''"}}) {
        lv->addWidget(e, 1, sloupec++);
        lv->addWidget(znacka(PVteriny, z), 1, sloupec++);
    }
    lv->addWidget(CDelka4, 1, sloupec);
    // Only PDesetiny stays unhidden, which agrees with CZapis: a combo box filled from empty
    // selects its first item, the decimal notation.
    PVteriny->hide();

    PMinuty = new QWidget(this);
    PMinuty->setObjectName(QStringLiteral("PMinuty"));
    auto* lm = new QGridLayout(PMinuty);
    lm->setContentsMargins(0, 0, 0, 0);
    ESirka5 = Pole(PMinuty, "ESirka5", 2);
    ESirka6 = Pole(PMinuty, "ESirka6", 7);
    CSirka7 = Volba(PMinuty, "CSirka7", "N", "S");
    EDelka5 = Pole(PMinuty, "EDelka5", 2);
    EDelka6 = Pole(PMinuty, "EDelka6", 7);
    CDelka7 = Volba(PMinuty, "CDelka7", "E", "W");
    lm->addWidget(ESirka5, 0, 0);
    lm->addWidget(znacka(PMinuty, "°"), 0, 1);
    lm->addWidget(ESirka6, 0, 2);
    lm->addWidget(znacka(PMinuty, "'"), 0, 3);
    lm->addWidget(CSirka7, 0, 4);
    lm->addWidget(EDelka5, 1, 0);
    lm->addWidget(znacka(PMinuty, "°"), 1, 1);
    lm->addWidget(EDelka6, 1, 2);
    lm->addWidget(znacka(PMinuty, "'"), 1, 3);
    lm->addWidget(CDelka7, 1, 4);
    PMinuty->hide();

    popisky->addWidget(L1, 0, 0);
    popisky->addWidget(L2, 1, 0);
    // The three panels lie on one spot; only one is visible.
    popisky->addWidget(PDesetiny, 0, 1, 2, 1);
    popisky->addWidget(PVteriny, 0, 1, 2, 1);
    popisky->addWidget(PMinuty, 0, 1, 2, 1);
    popisky->setColumnStretch(1, 1);
    l->addLayout(popisky);

    auto* tl = new QHBoxLayout;
    tl->addStretch(1);
    BOK = Tlacitko(this, "BOK", "&OK", true);
    BOK->setDefault(true);
    BStorno = Tlacitko(this, "BStorno", "&Storno");
    tl->addWidget(BOK);
    tl->addWidget(BStorno);
    l->addLayout(tl);
    resize(344, 113);

    // The filter sits on all twelve edits, and eventFilter tells decimal fields from whole-number
    // fields by comparing pointers. A new field with a decimal part has to be added to that
    // comparison too.
    for (QLineEdit* e : {E1, E2, ESirka3, EDelka3, ESirka6, EDelka6, ESirka1, ESirka2, EDelka1, EDelka2, ESirka5, EDelka5})
        e->installEventFilter(this);
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });
    // The signals are connected only now, after the combo boxes have their items, so the index
    // change from -1 to 0 during filling reaches no handler.
    connect(CZapis, &QComboBox::currentIndexChanged, this, [this] { Bezpecne([&] { CZapisChange(); }); });
    for (QLineEdit* e : {E1, E2})
        connect(e, &QLineEdit::textChanged, this, [this, e] { E1Change(e); });
    // The latitude fields and their hemisphere share one handler, which writes E1; the longitude
    // ones share another, which writes E2. A change on one side therefore never rewrites the other
    // value.
    for (QLineEdit* e : {ESirka1, ESirka2, ESirka3})
        connect(e, &QLineEdit::textChanged, this, [this] { ESirka1Change(); });
    connect(CSirka4, &QComboBox::currentIndexChanged, this, [this] { ESirka1Change(); });
    for (QLineEdit* e : {EDelka1, EDelka2, EDelka3})
        connect(e, &QLineEdit::textChanged, this, [this] { EDelka1Change(); });
    connect(CDelka4, &QComboBox::currentIndexChanged, this, [this] { EDelka1Change(); });
    for (QLineEdit* e : {ESirka5, ESirka6})
        connect(e, &QLineEdit::textChanged, this, [this] { ESirka5Change(); });
    connect(CSirka7, &QComboBox::currentIndexChanged, this, [this] { ESirka5Change(); });
    for (QLineEdit* e : {EDelka5, EDelka6})
        connect(e, &QLineEdit::textChanged, this, [this] { EDelka5Change(); });
    connect(CDelka7, &QComboBox::currentIndexChanged, this, [this] { EDelka5Change(); });

    RegistrujOknoJazyka(this);
    RegistrujSekciOkna(
        this, "FProfilTvar",
        [this](const platform::TRegistr& reg) {
            // The stored number is the index in CZapis: 0 decimal degrees, 1 minutes, 2 seconds.
            // The current index is passed along as the default.
            const int z = reg.ReadInteger("FProfilTvar", "Zapis", CZapis->currentIndex());
            {
                // Blocking the signal keeps CZapisChange from running while the stored notation is
                // restored; the panels are switched directly below instead.
                const QSignalBlocker b(CZapis);
                CZapis->setCurrentIndex(z >= 0 && z < CZapis->count() ? z : -1);
            }
            PDesetiny->setVisible(z == 0);
            PMinuty->setVisible(z == 1);
            PVteriny->setVisible(z == 2);
        },
        [this](platform::TRegistr& reg) { reg.WriteInteger("FProfilTvar", "Zapis", CZapis->currentIndex()); });
}

TFProfilTvar::~TFProfilTvar()
{
    // The global is cleared only when it points to this very window. The parent may destroy the
    // dialog, and ZadejBodRadku then finds null and makes a new one instead of using a dead
    // pointer.
    if (FProfilTvar == this)
        FProfilTvar = nullptr;
}

// The order matters: druh_ is set before ukazPanel reads it, and E1 and E2 have their final texts
// before the notation panels are filled from them. With uprava true E1 and E2 are left alone, so
// the caller must have written them beforehand.
void TFProfilTvar::Priprav(int druh, bool uprava)
{
    druh_ = druh;
    // Only BOKClick sets this to true, so Storno, Escape and the window's close button all make
    // Zobraz return false.
    Vysledek = false;
    const bool tvar = druh == DruhTvar;
    // Notations exist only for a shape point; a distance and a height are typed as plain decimals,
    // so the choice disappears for a profile point.
    LZapis->setVisible(tvar);
    CZapis->setVisible(tvar);
    ukazPanel();
    if (!uprava) {
        E1->setText(QStringLiteral("0.0"));
        E2->setText(QStringLiteral("0.0"));
    }
    // Both panels are filled whichever one is visible, so neither keeps the texts of the previous
    // point.
    naplnVteriny();
    naplnMinuty();
    // The test is isHidden and not isVisible because the dialog is not shown yet: a child of an
    // unshown window is never visible, while isHidden still tells which panel was chosen.
    if (!PDesetiny->isHidden())
        E1->setFocus();
    else if (!PVteriny->isHidden())
        ESirka1->setFocus();
    else
        ESirka5->setFocus();
    const char* titulek = tvar ? (uprava ? "UpravaBoduTvaru" : "NovyBodTvaru") : (uprava ? "UpravaBoduProfilu" : "NovyBodProfilu");
    setWindowTitle(platform::cp1250ToQString(TextZpravy("FProfilTvar", titulek)));
    L1->setText(platform::cp1250ToQString(TextZpravy("FProfilTvar", tvar ? "Sirka" : "Vzdalenost")));
    L2->setText(platform::cp1250ToQString(TextZpravy("FProfilTvar", tvar ? "Delka" : "Vyska")));
}

bool TFProfilTvar::Zobraz(int druh, bool uprava)
{
    Priprav(druh, uprava);
    exec();
    return Vysledek;
}

// One dialog serves all calls; it is made on first use and keeps the parent of that first call. A
// cancelled run leaves the given row untouched, and a new row is allocated only after OK, so there
// is nothing to free on cancelling.
QTreeWidgetItem* ZadejBodRadku(QWidget* rodic, int druh, QTreeWidgetItem* radek)
{
    if (!FProfilTvar)
        FProfilTvar = new TFProfilTvar(rodic);
    // The row's texts go in before Zobraz, because Priprav converts E1 and E2 into the other
    // notations.
    if (radek) {
        FProfilTvar->E1->setText(radek->text(1));
        FProfilTvar->E2->setText(radek->text(2));
    }
    if (!FProfilTvar->Zobraz(druh, radek != nullptr))
        return nullptr;
    QTreeWidgetItem* r = radek ? radek : new QTreeWidgetItem;
    r->setText(1, FProfilTvar->E1->text());
    r->setText(2, FProfilTvar->E2->text());
    return r;
}

void TFProfilTvar::BOKClick()
{
    Vysledek = true;
    accept();
}

void TFProfilTvar::BStornoClick() { reject(); }

// A profile point shows the decimal panel whatever CZapis says; for a shape point the index of
// CZapis chooses. The index itself is not changed, so the notation is kept for the next shape
// point.
void TFProfilTvar::ukazPanel()
{
    const bool tvar = druh_ == DruhTvar;
    const int z = CZapis->currentIndex();
    PDesetiny->setVisible(!tvar || z == 0);
    PMinuty->setVisible(tvar && z == 1);
    PVteriny->setVisible(tvar && z == 2);
}

// Typing in the decimal panel does not update the other two, so the panel about to appear is
// refilled from E1 and E2 first. Index 0 needs no filling, since those two edits are the decimal
// panel.
void TFProfilTvar::CZapisChange()
{
    if (CZapis->currentIndex() == 1)
        naplnMinuty();
    else if (CZapis->currentIndex() == 2)
        naplnVteriny();
    ukazPanel();
}

void TFProfilTvar::naplnVteriny()
{
    // setText and setCurrentIndex emit their change signals at once. Without this flag the first
    // field filled would make ESirka1Change build E1 from the new degrees and the old minutes and
    // seconds.
    Prevod = true;
    const TTextyVterin s = TextyVterin(T(E1));
    ESirka1->setText(QString::fromStdString(s.Stupne));
    ESirka2->setText(QString::fromStdString(s.Minuty));
    ESirka3->setText(QString::fromStdString(s.Vteriny));
    // The sign is carried by the hemisphere choice, with index 1 for a negative value.
    CSirka4->setCurrentIndex(s.Zaporne ? 1 : 0);
    const TTextyVterin d = TextyVterin(T(E2));
    EDelka1->setText(QString::fromStdString(d.Stupne));
    EDelka2->setText(QString::fromStdString(d.Minuty));
    EDelka3->setText(QString::fromStdString(d.Vteriny));
    CDelka4->setCurrentIndex(d.Zaporne ? 1 : 0);
    Prevod = false;
}

void TFProfilTvar::naplnMinuty()
{
    // The same guard as in naplnVteriny, here against ESirka5Change and EDelka5Change writing E1
    // and E2 from a half-filled panel.
    Prevod = true;
    const TTextyMinut s = TextyMinut(T(E1));
    ESirka5->setText(QString::fromStdString(s.Stupne));
    ESirka6->setText(QString::fromStdString(s.Minuty));
    CSirka7->setCurrentIndex(s.Zaporne ? 1 : 0);
    const TTextyMinut d = TextyMinut(T(E2));
    EDelka5->setText(QString::fromStdString(d.Stupne));
    EDelka6->setText(QString::fromStdString(d.Minuty));
    CDelka7->setCurrentIndex(d.Zaporne ? 1 : 0);
    Prevod = false;
}

// The whole latitude is computed again from all its fields on every change of any of them. Writing
// E1 also runs E1Change, so an empty result would become 0.0.
void TFProfilTvar::ESirka1Change()
{
    if (!Prevod)
        E1->setText(QString::fromStdString(DesetinneZVterin(T(ESirka1), T(ESirka2), T(ESirka3), CSirka4->currentIndex() == 1)));
}

void TFProfilTvar::EDelka1Change()
{
    if (!Prevod)
        E2->setText(QString::fromStdString(DesetinneZVterin(T(EDelka1), T(EDelka2), T(EDelka3), CDelka4->currentIndex() == 1)));
}

// Writes the same E1 as ESirka1Change, from degrees and decimal minutes. The seconds panel is not
// updated here; CZapisChange does that when the notation is switched.
void TFProfilTvar::ESirka5Change()
{
    if (!Prevod)
        E1->setText(QString::fromStdString(DesetinneZMinut(T(ESirka5), T(ESirka6), CSirka7->currentIndex() == 1)));
}

void TFProfilTvar::EDelka5Change()
{
    if (!Prevod)
        E2->setText(QString::fromStdString(DesetinneZMinut(T(EDelka5), T(EDelka6), CDelka7->currentIndex() == 1)));
}

// Keeps the decimal edit from being empty or a lone point. A typed "." becomes "0." with the
// cursor behind it, so a following 5 gives 0.5; a cleared field becomes a selected "0.0", which
// the next key replaces. The setText calls run this handler again, but the new text matches
// neither branch, so it ends there.
void TFProfilTvar::E1Change(QLineEdit* e)
{
    if (e->text() == QStringLiteral(".")) {
        e->setText(QStringLiteral("0."));
        e->setCursorPosition(2);
    } else if (e->text().isEmpty()) {
        e->setText(QStringLiteral("0.0"));
        e->selectAll();
    }
}

bool TFProfilTvar::eventFilter(QObject* o, QEvent* e)
{
    auto* pole = qobject_cast<QLineEdit*>(o);
    if (pole && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // Only single printable characters are judged. Backspace, Enter and Ctrl combinations give
        // control codes or no text and go on to the edit as usual.
        if (t.size() == 1 && t[0].unicode() >= 0x20 && t[0].unicode() != 0x7f) {
            const bool desetinne = pole == E1 || pole == E2 || pole == ESirka3 || pole == EDelka3 || pole == ESirka6 ||
                                   pole == EDelka6;
            // A character outside ASCII does not fit into a char, so it is judged as the letter x.
            const char c = t[0].unicode() < 0x80 ? char(t[0].unicode()) : 'x';
            // The selection is replaced by the key, so its '.' does not count.
            std::string zbytek = pole->text().toStdString();
            if (pole->hasSelectedText())
                zbytek.erase(std::size_t(pole->selectionStart()), std::size_t(pole->selectedText().size()));
            // Zero means the key is swallowed, the same character lets the edit handle the key
            // itself, and a different one is inserted in its place. The text passed is what would
            // remain: with ".5" selected in "12.5" it is "12", so a new point can be judged
            // against that.
            const char z = desetinne ? ZnakDesetinnehoPole(zbytek, c) : ZnakCelehoPole(c);
            if (!z)
                return true;
            if (z != c) {
                // insert replaces the selection and emits textChanged as typing does, so the
                // change handlers still run. The event then has to stop here, or the original
                // character would be added as well.
                pole->insert(QString(QChar(z)));
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}
