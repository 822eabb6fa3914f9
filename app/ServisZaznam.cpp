// The service record editor.
#include "app/ServisZaznam.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/Ovladace.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "diary/Denik.h"
#include "diary/Servis.h"
#include "diary/Zaokrouhleni.h"
#include "model/Slozky.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "settings/Jazyk.h"

// Edits one service record in a modal dialog, working on copies in the controls. Otevri reloads
// the three lists and fills the controls, the modal run follows, and Prevezmi writes the values
// back when BOKClick has set Vysledek, so a cancel leaves the record as it was. The lists live
// apart from the record: adding or removing an entry writes its file at once, whether OK or Storno
// follows. While code itself changes a list, plneni_ keeps SeznamChange from reacting as if the
// user had typed.
TFZaznam* FZaznam = nullptr;

namespace {

constexpr const char* Sekce = "FZaznam";
// Counted in QString characters, before the text is converted to windows-1250.
constexpr int MaxPopis = 256;

// Records and list files hold windows-1250 bytes while the controls hold QString; a text crosses
// between them through Q and C.
QString Q(const std::string& cp1250) { return platform::cp1250ToQString(cp1250); }
std::string C(const QString& s) { return platform::qStringToCp1250(s); }

QLabel* Popisek(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* l = new QLabel(U(text), rodic);
    l->setObjectName(QString::fromLatin1(jmeno));
    return l;
}

QComboBox* Seznam(QWidget* rodic, const char* jmeno)
{
    auto* c = new QComboBox(rodic);
    // SouborSeznamu picks the list file by this name, so a renamed control would read and write
    // another list's file.
    c->setObjectName(QString::fromLatin1(jmeno));
    c->setEditable(true);
    // Enter in the field must not add an entry: PridatClick does that, because it also writes the
    // list file.
    c->setInsertPolicy(QComboBox::NoInsert);
    // Typing must not complete the text from the entries: the match below does it, ignoring case.
    c->setCompleter(nullptr);
    return c;
}

} // namespace

TFZaznam::TFZaznam(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(Sekce));
    setWindowTitle(U("Servisní záznam"));
    setModal(true);
    auto* l = new QGridLayout(this);
    // A fixed border at the size the texts need, at least the designed 324 x 313.
    l->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumSize(324, 313);
    DTDatum = new QDateEdit(this);
    DTDatum->setObjectName(QStringLiteral("DTDatum"));
    DTDatum->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    DTDatum->setCalendarPopup(true);
    CKolo = Seznam(this, "CKolo");
    CKomponenta = Seznam(this, "CKomponenta");
    CMena = Seznam(this, "CMena");
    BPridatKolo = Tlacitko(this, "BPridatKolo", "Přidat");
    BOdstranitKolo = Tlacitko(this, "BOdstranitKolo", "Odstranit");
    BPridatKomp = Tlacitko(this, "BPridatKomp", "Přidat");
    BOdstranitKomp = Tlacitko(this, "BOdstranitKomp", "Odstranit");
    BPridatMenu = Tlacitko(this, "BPridatMenu", "Přidat");
    BOdstranitMenu = Tlacitko(this, "BOdstranitMenu", "Odstranit");
    // There is nothing to add or remove before a text is typed; SeznamChange then enables one
    // button of the pair.
    for (QPushButton* b : {BPridatKolo, BOdstranitKolo, BPridatKomp, BOdstranitKomp, BPridatMenu, BOdstranitMenu})
        b->setEnabled(false);
    ECena = new QLineEdit(QStringLiteral("0.0"), this);
    ECena->setObjectName(QStringLiteral("ECena"));
    ECena->installEventFilter(this);
    MPoznamka = new QPlainTextEdit(this);
    MPoznamka->setObjectName(QStringLiteral("MPoznamka"));
    MPoznamka->installEventFilter(this);
    BOK = Tlacitko(this, "BOK", "&OK", true);
    BOK->setDefault(true);
    BStorno = Tlacitko(this, "BStorno", "&Storno");

    l->addWidget(Popisek(this, "LDatum", "Datum [d. m. yyyy]"), 0, 0);
    l->addWidget(DTDatum, 0, 1, 1, 3);
    // The lambda takes the row counter by reference, so the order of the calls is the layout: bike
    // 1, component 2, price 3, currency 4, description 5, buttons 6.
    int radek = 1;
    auto pridejSeznam = [&](const char* jmeno, const char* text, QComboBox* c, QPushButton* p, QPushButton* o) {
        l->addWidget(Popisek(this, jmeno, text), radek, 0);
        l->addWidget(c, radek, 1);
        l->addWidget(p, radek, 2);
        l->addWidget(o, radek, 3);
        ++radek;
    };
    pridejSeznam("LKolo", "Kolo", CKolo, BPridatKolo, BOdstranitKolo);
    pridejSeznam("LKomponenta", "Komponenta", CKomponenta, BPridatKomp, BOdstranitKomp);
    l->addWidget(Popisek(this, "LCena", "Cena"), radek, 0);
    l->addWidget(ECena, radek++, 1);
    pridejSeznam("LMena", "Měna", CMena, BPridatMenu, BOdstranitMenu);
    l->addWidget(Popisek(this, "LPoznamka", "Popis"), radek, 0, Qt::AlignTop);
    l->addWidget(MPoznamka, radek++, 1, 1, 3);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(BOK);
    tlacitka->addWidget(BStorno);
    l->addLayout(tlacitka, radek, 0, 1, 4);

    // The three lists share their handlers and differ by the pointer passed. The text signal also
    // comes when code sets the text or the index, which is why such code raises plneni_ first.
    for (QComboBox* c : {CKolo, CKomponenta, CMena}) {
        connect(c, &QComboBox::editTextChanged, this, [this, c] { Bezpecne([&] { SeznamChange(c); }); });
        connect(pridat(c), &QPushButton::clicked, this, [this, c] { Bezpecne([&] { PridatClick(c); }); });
        connect(odstranit(c), &QPushButton::clicked, this, [this, c] { Bezpecne([&] { OdstranitClick(c); }); });
    }
    connect(MPoznamka, &QPlainTextEdit::textChanged, this, [this] {
        // At most 256 characters.
        const QString t = MPoznamka->toPlainText();
        // Setting the text raises this signal again; the second run finds 256 characters and
        // stops. A pasted text of 300 keeps its first 256, and the cursor, which the new text puts
        // at the start, goes back to the end.
        if (t.size() > MaxPopis) {
            MPoznamka->setPlainText(t.left(MaxPopis));
            MPoznamka->moveCursor(QTextCursor::End);
        }
    });
    connect(BOK, &QPushButton::clicked, this, [this] { Bezpecne([&] { BOKClick(); }); });
    connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujOknoJazyka(this);
}

TFZaznam::~TFZaznam()
{
    // The global is cleared when it points to this very window, so destroying another instance
    // leaves it valid.
    if (FZaznam == this)
        FZaznam = nullptr;
}

QPushButton* TFZaznam::pridat(const QComboBox* seznam) const
{
    // A list that is neither CKolo nor CKomponenta counts as CMena, here and in odstranit; a
    // fourth list would need its own branch in both.
    return seznam == CKolo ? BPridatKolo : seznam == CKomponenta ? BPridatKomp : BPridatMenu;
}

QPushButton* TFZaznam::odstranit(const QComboBox* seznam) const
{
    return seznam == CKolo ? BOdstranitKolo : seznam == CKomponenta ? BOdstranitKomp : BOdstranitMenu;
}

std::filesystem::path TFZaznam::SouborSeznamu(const QComboBox* seznam)
{
    // Being static, it has no members to compare pointers with, so the object name decides.
    const QString jmeno = seznam->objectName();
    const char* soubor = jmeno == QLatin1String("CKolo") ? "kola.txt"
                         : jmeno == QLatin1String("CKomponenta") ? "komponenty.txt"
                                                                 : "meny.txt";
    return VratSlozkuDeniku() / soubor;
}

void TFZaznam::Otevri(const TZaznam& z)
{
    // Without the guard SeznamChange would respell the record while it loads: a record with "trek"
    // and a list with "Trek" would show "Trek" and store it on OK.
    plneni_ = true;
    for (QComboBox* c : {CKolo, CKomponenta, CMena}) {
        const std::filesystem::path soubor = SouborSeznamu(c);
        std::error_code ec;
        // A list whose file does not exist keeps the entries it already has. An error in the test
        // counts as a missing file and throws nothing.
        if (std::filesystem::exists(soubor, ec)) {
            c->clear();
            for (const std::string& r : NactiSeznamSouboru(soubor))
                c->addItem(Q(r));
        }
    }
    DTDatum->setDate(NaQDate(z.Datum));
    CKolo->setEditText(Q(z.Kolo));
    CKomponenta->setEditText(Q(z.Komponenta));
    CMena->setEditText(Q(z.Mena));
    MPoznamka->setPlainText(Q(z.Popis));
    // The field gets the rounded price, so an OK without any edit stores the price as shown here.
    ECena->setText(QString::fromStdString(platform::formatGeneral(ZaokrouhliNa(z.Cena, 100))));
    plneni_ = false;
    // Storno does not touch Vysledek, so a true left from an earlier run would make a cancelled
    // one count as confirmed.
    Vysledek = false;
    DTDatum->setFocus();
}

// On false the caller's variable keeps its value. Negative, infinite and not-a-number values are
// refused as well as unreadable text.
bool TFZaznam::Cena(double& cena) const
{
    const std::string text = ECena->text().trimmed().toStdString();
    if (text.empty()) {
        cena = 0;
        return true;
    }
    const auto v = platform::parseDouble(text);
    if (!v || !std::isfinite(*v) || *v < 0)
        return false;
    cena = *v;
    return true;
}

void TFZaznam::Prevezmi(TZaznam& z) const
{
    const platform::TDatumCas datum = ZQDate(DTDatum->date());
    const std::string kolo = C(CKolo->currentText());
    // Compared before the fields are overwritten. Whole days count: a record at 45000.75 left on
    // its day still gives 45000 on both sides and keeps its distance. The bike is compared
    // exactly, so a change of letter case clears the distance too.
    if (std::floor(datum) != std::floor(z.Datum) || kolo != z.Kolo)
        z.Vzdalenost = 0; // it no longer matches the diary
    // The picker gives whole days, so a time of day in the old value is dropped.
    z.Datum = datum;
    z.Kolo = kolo;
    z.Komponenta = C(CKomponenta->currentText());
    z.Mena = C(CMena->currentText());
    z.Popis = C(MPoznamka->toPlainText());
    double cena = 0;
    // BOKClick has already checked the price in a confirmed run; when called without that check,
    // an unreadable price leaves the old one.
    if (Cena(cena))
        z.Cena = cena;
}

bool TFZaznam::Zobraz(TZaznam& zaznam)
{
    Otevri(zaznam);
    NadOknyNahore(this);
    exec();
    if (Vysledek)
        Prevezmi(zaznam);
    return Vysledek;
}

void TFZaznam::BOKClick()
{
    double cena = 0;
    if (!Cena(cena)) {
        // A price that is no number keeps the dialog open.
        if (FZprava)
            FZprava->Zobraz(TextZpravy(Sekce, "ChybnaCena"), TFZprava::IkonaChyba, TFZprava::SadaOk);
        ECena->setFocus();
        return;
    }
    // Set before the dialog closes, since Zobraz reads it as soon as exec returns.
    Vysledek = true;
    accept();
}

void TFZaznam::SeznamChange(QComboBox* seznam)
{
    if (plneni_)
        return;
    const QString text = seznam->currentText();
    QPushButton* p = pridat(seznam);
    QPushButton* o = odstranit(seznam);
    if (text.isEmpty()) {
        p->setEnabled(false);
        o->setEnabled(false);
        return;
    }
    // The first entry that matches wins. With "Trek" in the list, typing "TREK" turns the text
    // into "Trek" and offers removal; typing "Tre" matches nothing and offers adding.
    for (int i = 0; i < seznam->count(); ++i)
        if (seznam->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
            // An entry already chosen and spelt the same is left alone, which spares the field a
            // needless rewrite while the user types.
            if (seznam->itemText(i) != text || seznam->currentIndex() != i) {
                plneni_ = true;
                seznam->setCurrentIndex(i);
                seznam->setEditText(seznam->itemText(i));
                plneni_ = false;
            }
            o->setEnabled(true);
            p->setEnabled(false);
            return;
        }
    p->setEnabled(true);
    o->setEnabled(false);
}

// Writes the whole file anew from the entries. When that fails the error is shown and the entries
// stay changed in the window.
void TFZaznam::ulozSeznam(QComboBox* seznam)
{
    std::vector<std::string> radky;
    for (int i = 0; i < seznam->count(); ++i)
        radky.push_back(C(seznam->itemText(i)));
    const TVysledekDeniku v = UlozSeznamSouboru(SouborSeznamu(seznam), radky);
    if (!v && FZprava)
        FZprava->Zobraz(v.Chyba, TFZprava::IkonaChyba, TFZprava::SadaOk);
}

void TFZaznam::PridatClick(QComboBox* seznam)
{
    const QString text = seznam->currentText();
    if (text.isEmpty())
        return;
    // There is no test for duplicates here: the button is enabled after SeznamChange has found no
    // equal entry. The guard silences that handler, so both buttons are set by hand below.
    plneni_ = true;
    seznam->addItem(text);
    seznam->setCurrentIndex(seznam->count() - 1);
    plneni_ = false;
    pridat(seznam)->setEnabled(false);
    odstranit(seznam)->setEnabled(true);
    ulozSeznam(seznam);
}

void TFZaznam::OdstranitClick(QComboBox* seznam)
{
    const int i = seznam->currentIndex();
    if (i < 0)
        return;
    // Read before the removal, which changes the text of the field. It is put back afterwards with
    // no entry chosen, so a bike removed from the list can still stay in the record or be added
    // again.
    const QString text = seznam->currentText();
    plneni_ = true;
    seznam->removeItem(i);
    seznam->setCurrentIndex(-1);
    seznam->setEditText(text);
    plneni_ = false;
    pridat(seznam)->setEnabled(true);
    odstranit(seznam)->setEnabled(false);
    ulozSeznam(seznam);
}

bool TFZaznam::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (o == MPoznamka && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        // Enter confirms the dialog instead of starting a new line.
        BOK->click();
        return true;
    }
    if (o == ECena) {
        const QString t = k->text();
        // Keys without a text, such as the arrows, and control characters, such as backspace or
        // Ctrl+V, go on to the field. Pasted text is therefore not filtered here; Cena judges it
        // on OK.
        if (t.size() != 1 || t[0].unicode() < 32)
            return QDialog::eventFilter(o, e);
        QChar c = t[0] == QLatin1Char(',') ? QLatin1Char('.') : t[0];
        if (c == QLatin1Char('.')) {
            // The selected part is about to be replaced, so its dot does not count: with "12.5"
            // fully selected a dot is accepted, with nothing selected it is swallowed. A typed
            // comma ends up as a dot.
            QString bez = ECena->text();
            if (ECena->hasSelectedText())
                bez.remove(ECena->selectionStart(), ECena->selectedText().size());
            if (!bez.contains(QLatin1Char('.')))
                ECena->insert(QStringLiteral("."));
            return true;
        }
        // isDigit also accepts digits of other scripts; the limit of 127 leaves 0 to 9.
        if (!c.isDigit() || c.unicode() > 127)
            return true;
        return QDialog::eventFilter(o, e);
    }
    return QDialog::eventFilter(o, e);
}
