// The route-properties window.
#include "app/DetailTrasy.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "app/Ovladace.h"
#include "app/Unit1Udalosti.h"
#include "model/NazvyKonstant.h"
#include "platform/Kodovani.h"
#include "model/Trasa.h"

// Shows one route's properties in a modal dialog and writes them back when it is confirmed.
// DetailTrasy hands out a single shared window, and its Zobraz fills the fields, runs the event
// loop and then copies the values into the route. The button handlers only record the outcome in
// ok_, which Zobraz reads once the loop ends. Texts are windows-1250 in the route and Unicode in
// the widgets, so both directions go through the platform conversions.
TFDetailTrasy* FDetailTrasy = nullptr;

namespace {

// The memo shows a note's line breaks as its own paragraphs and gives them back as LF. The note
// is stored with the breaks it had: CR LF as the route files keep them, LF where the note had
// only that; a note the memo did not change keeps its bytes whatever they were.
std::string PoznamkaZPametniku(const QString& text, const QString& ukazany, const std::string& puvodni)
{
    // The comparison is with the text the memo gave back right after filling, not with the stored
    // note, because the memo has already turned its breaks into LF.
    if (text == ukazany)
        return puvodni;
    // A note with no break at all, or with a mixture that includes CR LF, does not count as LF
    // only. For example, "a" edited to two lines is stored as "a", CR LF, "b", while a note that
    // had only LF keeps LF.
    const bool jenLf = puvodni.find('\n') != std::string::npos && puvodni.find("\r\n") == std::string::npos;
    const std::string radky = platform::qStringToCp1250(text);
    if (jenLf)
        return radky;
    std::string s;
    // The 16 spare bytes cover the added CRs of a note with up to 16 breaks; a longer one just
    // makes the string grow.
    s.reserve(radky.size() + 16);
    for (char c : radky) {
        if (c == '\n')
            s += '\r';
        s += c;
    }
    return s;
}

} // namespace

TFDetailTrasy& DetailTrasy(QWidget* rodic)
{
    if (!FDetailTrasy) {
        FDetailTrasy = new TFDetailTrasy(rodic);
        // The parent deletes the window, so the pointer is cleared here; otherwise the next call
        // would return a dangling reference instead of making a new window.
        QObject::connect(FDetailTrasy, &QObject::destroyed, [] { FDetailTrasy = nullptr; });
    }
    return *FDetailTrasy;
}

TFDetailTrasy::TFDetailTrasy(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDetailTrasy"));
    setWindowTitle(U("Detail trasy"));
    setModal(true);
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    // The label pointer is taken by reference because the lambda creates the label and stores it
    // in the member the caller names.
    auto pridej = [&](QLabel*& popis, const char* text, QWidget* w, const char* jmeno) {
        popis = new QLabel(U(text), this);
        popis->setBuddy(w);
        w->setObjectName(QString::fromLatin1(jmeno));
        f->addRow(popis, w);
    };
    ENazev = new QLineEdit(this);
    pridej(LNazev, "Název", ENazev, "ENazev");
    CNarocnost = new QComboBox(this);
    pridej(LNarocnost, "Náročnost", CNarocnost, "CNarocnost");
    CTyp = new QComboBox(this);
    pridej(LTypKola, "Typ kola", CTyp, "CTyp");
    LTypKola->setObjectName(QStringLiteral("LTypKola"));
    MPoznamka = new QPlainTextEdit(this);
    // Tab moves on to the next control instead of being typed into the note.
    MPoznamka->setTabChangesFocus(true);
    pridej(LPoznamka, "Krátká poznámka", MPoznamka, "MPoznamka");
    MPoznamka->setMinimumHeight(60);

    auto* tlacitka = new QDialogButtonBox(this);
    BOK = tlacitka->addButton(U("&OK"), QDialogButtonBox::AcceptRole);
    BOK->setObjectName(QStringLiteral("BOK"));
    BStorno = tlacitka->addButton(U("&Storno"), QDialogButtonBox::RejectRole);
    BStorno->setObjectName(QStringLiteral("BStorno"));
    l->addWidget(tlacitka);
    connect(BOK, &QPushButton::clicked, this, [this] { Bezpecne([&] { BOKClick(); }); });
    connect(BStorno, &QPushButton::clicked, this, [this] { Bezpecne([&] { BStornoClick(); }); });
    // Both boxes send their key presses through eventFilter, which replaces their built-in search.
    CNarocnost->installEventFilter(this);
    CTyp->installEventFilter(this);
    setMinimumWidth(320);
    // Runs last because it hides widgets that must already exist.
    FormCreate();
}

void TFDetailTrasy::FormCreate()
{
    // The bike type is kept with the route but not offered.
    CTyp->hide();
    LTypKola->hide();
}

bool TFDetailTrasy::Zobraz(TTrasa& trasa, int rezim, const TNazvyKonstant& nazvy)
{
    // The window is reused, so a result left from an earlier OK must be cleared; closing with
    // Escape or the title bar does not touch it.
    ok_ = false;
    const bool jenProhlizet = rezim == 2;
    ENazev->setReadOnly(jenProhlizet);
    MPoznamka->setReadOnly(jenProhlizet);
    CNarocnost->setEnabled(!jenProhlizet);
    CTyp->setEnabled(!jenProhlizet);
    BStorno->setVisible(!jenProhlizet);
    BOK->setDefault(true);

    // A stored value outside the table selects nothing: with 5 names, 4 picks the last item and 5
    // gives index -1.
    auto napln = [](QComboBox* box, const TTabulkaNazvu& t, int vybrana) {
        box->clear();
        for (int i = 0; i < t.VratPocet(); ++i)
            box->addItem(platform::cp1250ToQString(t[i]));
        box->setCurrentIndex(vybrana >= 0 && vybrana < box->count() ? vybrana : -1);
    };
    napln(CNarocnost, nazvy.NazevNarocnostiTrasy, trasa.Narocnost);
    // The hidden box is filled too, because its index is read back after OK; that is how the
    // route's bike type survives the editing.
    napln(CTyp, nazvy.NazevTypuTrasy, trasa.TypKola);
    ENazev->setText(platform::cp1250ToQString(trasa.Nazev));
    MPoznamka->setPlainText(platform::cp1250ToQString(trasa.Text));
    // Read back after setPlainText so that an unedited note compares equal later.
    const QString ukazana = MPoznamka->toPlainText();
    if (jenProhlizet)
        BOK->setFocus();
    else
        ENazev->setFocus();

    exec();
    if (ok_ && !jenProhlizet) {
        trasa.Nazev = platform::qStringToCp1250(ENazev->text());
        // No selection is index -1 and is stored as 0.
        trasa.Narocnost = std::max(0, CNarocnost->currentIndex());
        trasa.TypKola = std::max(0, CTyp->currentIndex());
        trasa.Text = PoznamkaZPametniku(MPoznamka->toPlainText(), ukazana, trasa.Text);
    }
    return ok_;
}

void TFDetailTrasy::BOKClick()
{
    ok_ = true;
    accept();
}

void TFDetailTrasy::BStornoClick()
{
    reject();
}

// The search starts at the first item each time and stops at the first match, so with Alfa and
// Atlas the key "a" picks Alfa however often it is pressed. Without a match the selection stays.
void TFDetailTrasy::CNarocnostKeyPress(QComboBox* box, const QString& znak)
{
    if (znak.isEmpty())
        return;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).toLower().startsWith(znak)) {
            box->setCurrentIndex(i);
            return;
        }
}

bool TFDetailTrasy::eventFilter(QObject* o, QEvent* e)
{
    // Letters pick an item by its first letter as written in lower case; the box's own search,
    // which ignores case, does not run.
    if ((o == CNarocnost || o == CTyp) && e->type() == QEvent::KeyPress) {
        const QString znak = static_cast<QKeyEvent*>(e)->text();
        // Keys without printable text, such as arrows, Enter and Escape, go on to the box and the
        // dialog. A printable one is consumed even when no item matches.
        if (!znak.isEmpty() && znak[0].isPrint()) {
            Bezpecne([&] { CNarocnostKeyPress(static_cast<QComboBox*>(o), znak); });
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
