// The media window TFMedia and the media detail dialog TFDetailMedia.
#include "app/Media.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/Vstupy.h"
#include "app/Zprava.h"
#include "editing/TextyUprav.h"
#include "editing/UpravaMedii.h"
#include "model/Data.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"

// Shows an area's pictures and texts on two pages with a preview, and lets the user pick, attach,
// edit and remove them. Each list row carries a plain pointer to its TData, which the preview, the
// result and the edits work with, so FormShow rebuilds both lists after a change and then
// refreshes the buttons and the preview. Priprav sets the area and the mode before that first
// filling. Attaching, removing and editing go through PripojSouboryMedii, OdstranMedium and
// UpravMedium, whose errors are shown in FZprava when it exists. TFDetailMedia edits one item and
// closes on OK only when the edit succeeded.
TFMedia* FMedia = nullptr;
TFDetailMedia* FDetailMedia = nullptr;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// Builds either list with the same six columns. naplnSeznam, the sort keys of TRadekMedia and the
// clamps to 0 to 5 rely on this order, so a column added or moved here must be changed there too.
QTreeWidget* seznamMedii(QWidget* rodic, const char* jmeno)
{
    auto* s = new QTreeWidget(rodic);
    s->setObjectName(QString::fromLatin1(jmeno));
    s->setRootIsDecorated(false);
    s->setSelectionMode(QAbstractItemView::ExtendedSelection);
    s->setSelectionBehavior(QAbstractItemView::SelectRows);
    s->header()->setSectionsClickable(true);
    s->header()->setSortIndicatorShown(true);
    s->setHeaderLabels({u8("Nazev souboru"), u8("ID"), u8("Pozice"), u8("Velikost"), u8("Typ"), u8("Poznamka")});
    // Wide enough for the captions in the fonts this platform has.
    const int sirky[] = {118, 30, 55, 60, 50, 70};
    for (int i = 0; i < 6; ++i)
        s->setColumnWidth(i, sirky[i]);
    return s;
}

// Reads back the pointer that naplnSeznam stored under UserRole in column 0. It has to be fetched
// as void*, the type it was stored with, or the variant would yield null. A missing row gives
// null.
TData* dataRadku(const QTreeWidgetItem* r)
{
    return r ? static_cast<TData*>(r->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

QPushButton* tlacitko(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* b = new QPushButton(u8(text), rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    return b;
}

// The role under which a row keeps its item's kind, which the kind column sorts by.
constexpr int RoleDruhu = Qt::UserRole + 1;

// The sort keys of the columns: the name and the note as texts of the user's locale, the ID,
// offset and length as numbers, the kind by its number as a text.
class TRadekMedia : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& jiny) const override
    {
        // The item learns the sort column from its tree; an item outside a tree is compared by
        // name.
        const int s = treeWidget() ? treeWidget()->sortColumn() : 0;
        // Compared as texts, a length of 1000 would come before 200; as numbers 200 comes first.
        if (s >= 1 && s <= 3)
            return text(s).toLongLong() < jiny.text(s).toLongLong();
        if (s == 4)
            return QString::number(data(4, RoleDruhu).toInt()) < QString::number(jiny.data(4, RoleDruhu).toInt());
        return QString::localeAwareCompare(text(s), jiny.text(s)) < 0;
    }
};

} // namespace

TFMedia::TFMedia(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FMedia"));
    RegistrujOknoJazyka(this);
    setWindowTitle(u8("Média"));
    auto* svisle = new QVBoxLayout(this);
    PCData = new QTabWidget(this);
    PCData->setObjectName(QStringLiteral("PCData"));
    TSObrazky = new QWidget(PCData);
    TSObrazky->setObjectName(QStringLiteral("TSObrazky"));
    auto* o = new QHBoxLayout(TSObrazky);
    LVObrazky = seznamMedii(TSObrazky, "LVObrazky");
    IFoto = new QLabel(TSObrazky);
    IFoto->setObjectName(QStringLiteral("IFoto"));
    // VyberZmenen draws the preview at the label's size, so this also fixes the size of the
    // picture drawn.
    IFoto->setFixedSize(300, 300);
    IFoto->setAlignment(Qt::AlignCenter);
    o->addWidget(LVObrazky, 1);
    o->addWidget(IFoto);
    PCData->addTab(TSObrazky, u8("Obrázky"));
    TSTexty = new QWidget(PCData);
    TSTexty->setObjectName(QStringLiteral("TSTexty"));
    auto* t = new QHBoxLayout(TSTexty);
    LVTexty = seznamMedii(TSTexty, "LVTexty");
    MText = new QPlainTextEdit(TSTexty);
    MText->setObjectName(QStringLiteral("MText"));
    MText->setReadOnly(true);
    MText->hide();
    RtfText = new QTextBrowser(TSTexty);
    RtfText->setObjectName(QStringLiteral("RtfText"));
    RtfText->hide();
    t->addWidget(LVTexty, 1);
    t->addWidget(MText, 1);
    t->addWidget(RtfText, 1);
    PCData->addTab(TSTexty, u8("Texty"));
    svisle->addWidget(PCData, 1);
    LMediaNedostupna = new QLabel(u8("Instalace programu neobsahuje soubor s médii. Pro jejich přidávání a "
                                     "odstraňování je nutno stáhnout tuto oblast z internetu."),
                                  this);
    LMediaNedostupna->setObjectName(QStringLiteral("LMediaNedostupna"));
    LMediaNedostupna->setWordWrap(true);
    LMediaNedostupna->hide();
    svisle->addWidget(LMediaNedostupna);
    auto* dole = new QHBoxLayout;
    BPripojitSoubor = tlacitko(this, "BPripojitSoubor", "&Procházet...");
    BUpravit = tlacitko(this, "BUpravit", "Upravit");
    BOdstranit = tlacitko(this, "BOdstranit", "O&dstranit");
    BOK = tlacitko(this, "BOK", "&Otevřít");
    BStorno = tlacitko(this, "BStorno", "&Zavřít");
    dole->addWidget(BPripojitSoubor);
    dole->addWidget(BUpravit);
    dole->addWidget(BOdstranit);
    dole->addStretch(1);
    dole->addWidget(BOK);
    dole->addWidget(BStorno);
    svisle->addLayout(dole);
    // A little wider than 699 px, so that every column caption of the lists shows whole.
    resize(780, 378);

    // The file choice is kept in a replaceable function. A cancelled dialog returns an empty list,
    // which BPripojitSouborClick takes as nothing to do.
    VyberSoubory = [this] {
        return QFileDialog::getOpenFileNames(
            this, u8("Otevřít"), QString::fromStdString(AdresarOtevreni),
            u8("Vše (*.jpg *.jpeg *.txt *.rtf);;Obrázky (*.jpg *.jpeg);;Texty (*.txt *.rtf)"));
    };
    // Both headers share one handler; the captured list tells it whose sort to change.
    for (QTreeWidget* s : {LVObrazky, LVTexty})
        connect(s->header(), &QHeaderView::sectionClicked, this, [this, s](int i) { LVObrazkyColumnClick(s, i); });
    RegistrujSekciOkna(
        this, "FMedia",
        [this](const platform::TRegistr& reg) {
            // Each list keeps its own sort under its own word. The pointers in the pairs make the
            // loop write into the window's members and not into copies.
            for (auto [r, slovo] : {std::pair{&RazeniObr, "Obr"}, std::pair{&RazeniTexty, "Texty"}}) {
                *r = NactiRazeni(reg, "FMedia", slovo);
                r->Sloupec = std::clamp(r->Sloupec, 0, 5);
            }
            AdresarOtevreni = reg.ReadCesta("FMedia", "AdresarOtevreni", "");
        },
        [this](platform::TRegistr& reg) {
            UlozRazeni(reg, "FMedia", "Obr", RazeniObr);
            UlozRazeni(reg, "FMedia", "Texty", RazeniTexty);
            reg.WriteCesta("FMedia", "AdresarOtevreni", AdresarOtevreni);
        });
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BStorno, &QPushButton::clicked, this, [this] { reject(); });
    connect(BPripojitSoubor, &QPushButton::clicked, this, [this] { BPripojitSouborClick(); });
    connect(BOdstranit, &QPushButton::clicked, this, [this] { BOdstranitClick(); });
    connect(BUpravit, &QPushButton::clicked, this, [this] { BUpravitClick(); });
    for (QTreeWidget* s : {LVObrazky, LVTexty})
        connect(s, &QTreeWidget::itemSelectionChanged, this, [this] { VyberZmenen(); });
    connect(PCData, &QTabWidget::currentChanged, this, [this] { VyberZmenen(); });
    connect(LVTexty, &QTreeWidget::itemDoubleClicked, this, [this] { BOKClick(); });
    // In picking mode a double click on a picture confirms it. Otherwise it opens the editor, but
    // only while the button allows it, that is with exactly one picture selected.
    connect(LVObrazky, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (vyber_)
            BOKClick();
        else if (BUpravit->isEnabled())
            BUpravitClick();
    });
}

TFMedia::~TFMedia()
{
    if (FMedia == this)
        FMedia = nullptr;
}

// Sets up everything Zobraz needs short of showing the window. The area has to be stored before
// FormShow, which fills the lists from it, and the result is emptied because BOKClick only appends
// to it.
void TFMedia::Priprav(TOblast* oblast, bool fotky, bool vyber)
{
    ok_ = false;
    oblast_ = oblast;
    vyber_ = vyber;
    vysledek_.clear();
    BOK->setVisible(vyber);
    // Adding and removing need the area's media data. Without it both buttons give way to the
    // explaining label, while the lists still show the items the area knows.
    const bool data = oblast && oblast->Data;
    BPripojitSoubor->setVisible(data);
    BOdstranit->setVisible(data);
    LMediaNedostupna->setVisible(!data);
    PCData->setCurrentWidget(fotky ? TSObrazky : TSTexty);
    FormShow();
    (fotky ? LVObrazky : LVTexty)->setFocus();
}

bool TFMedia::Zobraz(TOblast* oblast, bool fotky, bool vyber)
{
    if (!oblast)
        return false;
    Priprav(oblast, fotky, vyber);
    exec();
    // Only BOKClick sets the flag, so closing the window in another way returns false.
    return ok_;
}

// Fills one list from the area's media; kind 4 belongs to the pictures, 2 and 3 to the texts, and
// an item of another kind appears in neither. Without an area or its media the list stays empty.
void TFMedia::naplnSeznam(QTreeWidget* seznam, bool fotky)
{
    seznam->clear();
    if (!oblast_ || !oblast_->Media)
        return;
    for (TData* d : oblast_->Media->Polozky()) {
        const bool jeFotka = d->Druh == 4;
        const bool jeText = d->Druh == 2 || d->Druh == 3;
        if (fotky ? !jeFotka : !jeText)
            continue;
        // Creating the row with the list as its parent also appends it there, and the list then
        // owns it.
        auto* r = new TRadekMedia(seznam);
        r->setText(0, platform::cp1250ToQString(d->Nazev));
        r->setText(1, QString::number(d->ID));
        r->setText(2, QString::number(d->Pozice));
        r->setText(3, QString::number(d->Delka));
        r->setText(4, platform::cp1250ToQString(d->VratNazevDruhu()));
        // The kind column shows a name, so the number is kept beside it for sorting.
        r->setData(4, RoleDruhu, d->Druh);
        r->setText(5, platform::cp1250ToQString(d->Text));
        // The row only borrows the item. Once an item is removed from the area, its row must go
        // before it is read again.
        r->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(d)));
    }
}

// The lists do not sort themselves, so each filling is followed by a sort. Refilling also drops
// the selection, which is why the buttons and the preview are brought up to date last.
void TFMedia::FormShow()
{
    naplnSeznam(LVObrazky, true);
    naplnSeznam(LVTexty, false);
    serad(LVObrazky);
    serad(LVTexty);
    VyberZmenen();
}

// Returns a reference, so that a header click changes the very sort that is later saved to the
// registry.
TRazeni& TFMedia::razeni(QTreeWidget* seznam) { return seznam == LVObrazky ? RazeniObr : RazeniTexty; }

void TFMedia::serad(QTreeWidget* seznam)
{
    const TRazeni& r = razeni(seznam);
    seznam->sortItems(std::clamp(r.Sloupec, 0, 5), r.Vzestupne ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// The same column again reverses the direction, another one starts ascending: with 0 ascending, a
// click on 3 sorts by size upwards and a second click on 3 downwards.
void TFMedia::LVObrazkyColumnClick(QTreeWidget* seznam, int sloupec)
{
    TRazeni& r = razeni(seznam);
    if (sloupec == r.Sloupec) {
        r.Vzestupne = !r.Vzestupne;
    } else {
        r.Sloupec = sloupec;
        r.Vzestupne = true;
    }
    serad(seznam);
}

QTreeWidget* TFMedia::aktivniSeznam() const
{
    return PCData->currentWidget() == TSObrazky ? LVObrazky : LVTexty;
}

// Gives an item only when exactly one row of the visible page is selected. The lists allow
// several, and then, as with none, the result is null.
TData* TFMedia::vybrane() const
{
    const auto v = aktivniSeznam()->selectedItems();
    return v.size() == 1 ? dataRadku(v.front()) : nullptr;
}

// Runs after a change of selection or page and after each refill. Confirming needs at least one
// row, removing exactly one, and editing exactly one on the pictures page. With two pictures
// selected only BOK is enabled and the preview is blank.
void TFMedia::VyberZmenen()
{
    const bool fotky = aktivniSeznam() == LVObrazky;
    const int pocet = int(aktivniSeznam()->selectedItems().size());
    TData* d = vybrane();
    BOK->setEnabled(pocet > 0);
    BOdstranit->setEnabled(d != nullptr);
    BUpravit->setEnabled(fotky && d != nullptr);
    QImage obraz(IFoto->size(), QImage::Format_RGB32);
    // The background is painted first, so without a single selected picture the label shows an
    // empty area and not the previous photo or uninitialised pixels.
    obraz.fill(palette().color(QPalette::Button));
    if (fotky && d && oblast_) {
        // The painter lives only in this block, so it has finished with the image before the
        // pixmap is made from it.
        QPainter p(&obraz);
        d->VykresliFotku(p, obraz.width(), obraz.height(), oblast_->Data.get());
    }
    IFoto->setPixmap(QPixmap::fromImage(obraz));
    // Both text views are hidden before the choice is looked at, so none stays on show when the
    // page changes or no single text is selected.
    MText->hide();
    RtfText->hide();
    if (!fotky && d && oblast_) {
        TTextovePoleWidgetu<QPlainTextEdit> memo(MText);
        TTextovePoleWidgetu<QTextBrowser> rtf(RtfText);
        d->ZobrazText(memo, rtf, oblast_->Data.get());
    }
}

// Collects the selected items of the visible page only; a selection left on the other page does
// not count. The caller gets pointers to the area's own items, not copies.
void TFMedia::BOKClick()
{
    ok_ = true;
    for (const QTreeWidgetItem* r : aktivniSeznam()->selectedItems())
        if (TData* d = dataRadku(r))
            vysledek_.push_back(d);
    accept();
}

void TFMedia::BPripojitSouborClick()
{
    if (!oblast_ || !oblast_->Data || !VyberSoubory)
        return;
    const QStringList soubory = VyberSoubory();
    if (soubory.isEmpty())
        return;
    // The folder of the first chosen file becomes the start of the next choice and is saved with
    // the window's settings: /foto/a.jpg leaves /foto. It is kept even if attaching then fails.
    AdresarOtevreni = QFileInfo(soubory.front()).absolutePath().toStdString();
    std::vector<std::filesystem::path> cesty;
    for (const QString& s : soubory)
        cesty.emplace_back(s.toStdString());
    // The answer of the message window is returned as it is, so the button numbers of SadaAnoNeVse
    // and the value of NahraditNe must belong to the same numbering. With no message window the
    // answer is not to replace.
    const TVysledekPripojeni v = PripojSouboryMedii(*oblast_, cesty, [](const std::string& nazev) {
        if (!FZprava)
            return int(NahraditNe);
        return FZprava->Zobraz(NahradText(TextZpravy("FMedia", "NahraditMedium"), "#", nazev), TFZprava::IkonaDotaz,
                               TFZprava::SadaAnoNeVse);
    });
    // A forbidden name has a text of its own in the language file; other errors are shown as they
    // came.
    if (!v.Chyba.empty() && FZprava)
        FZprava->Zobraz(v.ZakazanyNazev ? TextZpravy("FMedia", ZpravaZakazaneZnaky) : v.Chyba,
                        TFZprava::IkonaChyba, TFZprava::SadaOk);
    // The lists are refilled after an error too, so they show what the area really holds.
    FormShow();
}

void TFMedia::BOdstranitClick()
{
    TData* d = vybrane();
    if (!d || !oblast_ || !oblast_->Data)
        return;
    // The answer 0 is Yes and any other leaves the item in place. The question is put only when
    // the message window exists.
    if (FZprava &&
        FZprava->Zobraz(TextZpravy("FMedia", "OdstranitMedium"), TFZprava::IkonaDotaz, TFZprava::SadaAnoNe) != 0)
        return;
    const TVysledekZurnalu z = OdstranMedium(*oblast_, d);
    if (!z && FZprava)
        FZprava->Zobraz(z.chyba, TFZprava::IkonaChyba, TFZprava::SadaOk);
    // The removed item's pointer is still in its row, so the lists are rebuilt on the spot.
    FormShow();
}

void TFMedia::BUpravitClick()
{
    TData* d = vybrane();
    if (!d)
        return;
    // The detail window is created at the first edit and then reused. It is a child of this window
    // and is deleted with it; its destructor clears the global, so the next edit creates a new
    // one.
    if (!FDetailMedia)
        FDetailMedia = new TFDetailMedia(this);
    // A cancelled edit changes nothing, so the lists keep their rows and selection.
    if (FDetailMedia->Zobraz(d, oblast_))
        FormShow();
}

TFDetailMedia::~TFDetailMedia()
{
    if (FDetailMedia == this)
        FDetailMedia = nullptr;
}

TFDetailMedia::TFDetailMedia(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDetailMedia"));
    RegistrujOknoJazyka(this);
    setWindowTitle(u8("Úprava média"));
    auto* m = new QGridLayout(this);
    auto* lid = new QLabel(u8("ID"), this);
    lid->setObjectName(QStringLiteral("LID"));
    EID = new QLineEdit(this);
    EID->setObjectName(QStringLiteral("EID"));
    EID->setReadOnly(true);
    auto* ln = new QLabel(u8("Název souboru"), this);
    ln->setObjectName(QStringLiteral("LNazev"));
    ENazev = new QLineEdit(this);
    ENazev->setObjectName(QStringLiteral("ENazev"));
    LDruh = new QLabel(u8("Druh"), this);
    LDruh->setObjectName(QStringLiteral("LDruh"));
    CDruh = new QComboBox(this);
    CDruh->setObjectName(QStringLiteral("CDruh"));
    CDruh->addItems({u8("Letní"), u8("Zimní")});
    auto* lp = new QLabel(u8("Poznámka"), this);
    lp->setObjectName(QStringLiteral("LPoznamka"));
    EPoznamka = new QLineEdit(this);
    EPoznamka->setObjectName(QStringLiteral("EPoznamka"));
    BOK = tlacitko(this, "BOK", "OK");
    BOK->setDefault(true);
    BStorno = tlacitko(this, "BStorno", "Storno");
    m->addWidget(lid, 0, 0);
    m->addWidget(EID, 1, 0, 1, 2);
    m->addWidget(ln, 2, 0);
    m->addWidget(ENazev, 3, 0, 1, 2);
    m->addWidget(LDruh, 4, 0);
    m->addWidget(CDruh, 5, 0, 1, 2);
    m->addWidget(lp, 6, 0);
    m->addWidget(EPoznamka, 7, 0, 1, 2);
    m->addWidget(BOK, 8, 0);
    m->addWidget(BStorno, 8, 1);
    resize(300, 190);
    // The kind is not offered: it stays as it is.
    LDruh->hide();
    CDruh->hide();
    const std::string hint = TextZpravy("FMedia", ZpravaZakazaneZnaky);
    FiltrujText(ENazev, hint);
    FiltrujText(EPoznamka, hint);
    // The window is accepted only after a successful edit. After an error it stays open with the
    // user's texts, which can be corrected and confirmed again.
    connect(BOK, &QPushButton::clicked, this, [this] {
        if (BOKClick())
            accept();
    });
    connect(BStorno, &QPushButton::clicked, this, [this] { reject(); });
}

// Needs a valid item, which Zobraz checks beforehand. It does not set the area, and BOKClick
// refuses to work without one, so Zobraz stores the area first.
void TFDetailMedia::Priprav(TData* data)
{
    data_ = data;
    EID->setText(QString::number(data->ID));
    ENazev->setText(platform::cp1250ToQString(data->Nazev));
    EPoznamka->setText(platform::cp1250ToQString(data->Text));
    // Fills the hidden kind box only; BOKClick does not read it back.
    CDruh->setCurrentIndex(data->Druh == 4 ? 1 : 0);
    ENazev->setFocus();
}

bool TFDetailMedia::Zobraz(TData* data, TOblast* oblast)
{
    if (!data || !oblast)
        return false;
    oblast_ = oblast;
    Priprav(data);
    return exec() == QDialog::Accepted;
}

// Writes the name and the note, converted back to the model's code page, into the item through
// UpravMedium. The result tells the button's handler whether the window may close.
bool TFDetailMedia::BOKClick()
{
    if (!data_ || !oblast_)
        return false;
    const TVysledekZurnalu z = UpravMedium(*oblast_, *data_, platform::qStringToCp1250(ENazev->text()),
                                           platform::qStringToCp1250(EPoznamka->text()));
    if (!z) {
        // ZpravaZakazaneZnaky is both the error value and the key of its text, so this one error
        // is looked up in the language file and the others are shown directly.
        if (FZprava)
            FZprava->Zobraz(z.chyba == ZpravaZakazaneZnaky ? TextZpravy("FMedia", ZpravaZakazaneZnaky) : z.chyba,
                            TFZprava::IkonaChyba, TFZprava::SadaOk);
        return false;
    }
    return true;
}
