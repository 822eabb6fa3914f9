// The review windows TFSrtm and TFSrtmHran.
#include "app/KontrolaVysek.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Prubeh.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "mapview/Piktogramy.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "settings/Jazyk.h"

// Lets the user compare stored heights of places, or lengths and height profiles of paths, with
// newly computed ones and take over the marked rows. The base TFRevizeVysek handles the list,
// marks, sorting and messages, while TFSrtm and TFSrtmHran hold the results in radky_ and supply
// texts and comparisons. Porovnej with an area computes the results, Napln fills the list, and
// Zobraz runs the dialog and reports whether anything changed. Items carry their index into
// radky_, because sorting moves the items but not the results. The rows point at objects of the
// area, which must therefore outlive the dialog's use of them.
TFSrtm* FSrtm = nullptr;
TFSrtmHran* FSrtmHran = nullptr;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
QString C(const std::string& cp1250) { return platform::cp1250ToQString(cp1250); }
QString Cislo(double v) { return QString::fromStdString(platform::formatGeneral(v)); }

// Gives -1, 0 or 1, for example -1 for 3 and 5. Two values that are neither less nor greater, NaN
// included, count as equal.
int Znamenko(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }
int Text(const QString& a, const QString& b)
{
    const int r = QString::localeAwareCompare(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}
// A column's text read as a number; an unknown value sorts below every number.
double JakoCislo(const QString& s)
{
    // Two unknown values both become minus infinity, so Znamenko finds them equal and the ordering
    // stays consistent.
    const auto v = platform::parseDouble(s.toStdString());
    return v ? *v : -std::numeric_limits<double>::infinity();
}

// The role in column 0 under which an item keeps its index into radky_ and texty_. It is not the
// item's position on screen.
constexpr int RoleRadku = Qt::UserRole + 1;

} // namespace

// A list item that sorts by its review's comparison.
class TPolozkaRevize : public QTreeWidgetItem {
public:
    TPolozkaRevize(const TFRevizeVysek* okno, int radek, const QStringList& texty)
        : QTreeWidgetItem(texty), okno_(okno), radek_(radek)
    {
        setData(0, RoleRadku, radek);
    }
    // QTreeWidget calls this while sorting. The cast is valid only while every item in the list is
    // a TPolozkaRevize, as PridejPolozku makes them. Qt turns the result round for descending
    // order, so Porovnej must always answer for ascending order. An item outside a tree compares
    // by column 0.
    bool operator<(const QTreeWidgetItem& jina) const override
    {
        const auto& j = static_cast<const TPolozkaRevize&>(jina);
        return okno_->Porovnej(radek_, j.radek_, treeWidget() ? treeWidget()->sortColumn() : 0) < 0;
    }

private:
    // Borrowed: the dialog owns the tree, and the tree owns this item.
    const TFRevizeVysek* okno_;
    int radek_;
};

TFRevizeVysek::TFRevizeVysek(QWidget* parent, const char* jmeno, const QStringList& sloupce) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(jmeno));
    // A replaceable function rather than a stored service: it is called again for each comparison
    // and after a place has been edited.
    SluzbaVysek = NactiSluzbuVysek;
    auto* svisle = new QVBoxLayout(this);
    seznam_ = new QTreeWidget(this);
    seznam_->setColumnCount(static_cast<int>(sloupce.size()));
    seznam_->setHeaderLabels(sloupce);
    seznam_->setRootIsDecorated(false);
    seznam_->setSelectionBehavior(QAbstractItemView::SelectRows);
    seznam_->setSelectionMode(QAbstractItemView::SingleSelection);
    seznam_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only ColumnClick and Serad sort. Qt's own sorting is not switched on, so rows added by Napln
    // stay in insertion order until Serad runs.
    seznam_->header()->setSectionsClickable(true);
    seznam_->header()->setSortIndicatorShown(false);
    svisle->addWidget(seznam_, 1);
    LNezjistene = new QLabel(this);
    LNezjistene->setObjectName(QStringLiteral("LNezjistene"));
    LNezjistene->setWordWrap(true);
    LNezjistene->hide();
    svisle->addWidget(LNezjistene);

    auto* tlacitka = new QHBoxLayout;
    auto tlacitko = [&](QPushButton*& b, const char* n, const char* text) {
        b = new QPushButton(U(text), this);
        b->setObjectName(QString::fromLatin1(n));
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
        // one, such as the button that changes heights.
        b->setAutoDefault(false);
        tlacitka->addWidget(b);
    };
    tlacitko(Button3, "Button3", "Změnit výšky označených");
    QFont tucne = Button3->font();
    tucne.setBold(true);
    Button3->setFont(tucne);
    tlacitko(Button1, "Button1", "Označit vše");
    tlacitko(Button2, "Button2", "Neoznačit nic");
    tlacitko(Button5, "Button5", "Označit dle rozdílu");
    tlacitka->addStretch(1);
    tlacitko(Button4, "Button4", "Zavřít");
    svisle->addLayout(tlacitka);
    setMinimumWidth(560);

    // Button3 and Button5 are connected by the derived windows, since what they do depends on the
    // kind of row.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(seznam_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* p) {
        if (p)
            Bezpecne([&] { DblClick(p->data(0, RoleRadku).toInt()); });
    });
    connect(seznam_->header(), &QHeaderView::sectionClicked, this, [this](int s) { ColumnClick(s); });
}

// Needs radky_ filled beforehand, because Zjisteno(i) reads it. texty_ grows as needed: with i = 3
// and an empty vector it gets four entries.
QTreeWidgetItem* TFRevizeVysek::PridejPolozku(int i, const QStringList& texty)
{
    if (texty_.size() <= static_cast<std::size_t>(i))
        texty_.resize(static_cast<std::size_t>(i) + 1);
    texty_[static_cast<std::size_t>(i)] = texty;
    auto* p = new TPolozkaRevize(this, i, texty);
    // Only a row with a computed value can be ticked by the user. Setting the check state still
    // gives the other rows a box, which stays empty.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Zjisteno(i))
        f |= Qt::ItemIsUserCheckable;
    p->setFlags(f);
    p->setCheckState(0, Qt::Unchecked);
    if (!Zjisteno(i))
        for (int c = 0; c < seznam_->columnCount(); ++c)
            p->setForeground(c, QColor(160, 0, 0));
    // The tree takes ownership of the item, so clearing the list deletes it.
    seznam_->addTopLevelItem(p);
    return p;
}

// Expects a full row of texts and replaces those from column od on; with od = 1 the first column
// stays. The copy in texty_ must change together with the item, because sorting and marking read
// TextRadku. Row i must already exist in texty_.
void TFRevizeVysek::ObnovTexty(int i, const QStringList& texty, int od)
{
    QTreeWidgetItem* p = Polozka(i);
    for (int c = od; c < texty.size(); ++c) {
        texty_[static_cast<std::size_t>(i)][c] = texty[c];
        if (p)
            p->setText(c, texty[c]);
    }
}

const QString& TFRevizeVysek::TextRadku(int i, int sloupec) const
{
    // Out-of-range indexes get a reference to this static string, which stays valid after the
    // return.
    static const QString prazdny;
    if (i < 0 || static_cast<std::size_t>(i) >= texty_.size() || sloupec < 0 ||
        sloupec >= texty_[static_cast<std::size_t>(i)].size())
        return prazdny;
    return texty_[static_cast<std::size_t>(i)][sloupec];
}

// Searches by the stored index because the position changes with sorting: after a descending sort,
// row 0 may be the last item. Returns null when no item carries the index.
QTreeWidgetItem* TFRevizeVysek::Polozka(int i) const
{
    for (int k = 0; k < seznam_->topLevelItemCount(); ++k)
        if (seznam_->topLevelItem(k)->data(0, RoleRadku).toInt() == i)
            return seznam_->topLevelItem(k);
    return nullptr;
}

std::vector<int> TFRevizeVysek::PoradiRadku() const
{
    std::vector<int> v;
    for (int k = 0; k < seznam_->topLevelItemCount(); ++k)
        v.push_back(seznam_->topLevelItem(k)->data(0, RoleRadku).toInt());
    return v;
}

// The indexes come in the order shown on screen, not in the order of radky_.
std::vector<int> TFRevizeVysek::OznaceneRadky() const
{
    std::vector<int> v;
    for (int k = 0; k < seznam_->topLevelItemCount(); ++k)
        if (seznam_->topLevelItem(k)->checkState(0) == Qt::Checked)
            v.push_back(seznam_->topLevelItem(k)->data(0, RoleRadku).toInt());
    return v;
}

bool TFRevizeVysek::Oznaceno(int i) const
{
    const QTreeWidgetItem* p = Polozka(i);
    return p && p->checkState(0) == Qt::Checked;
}

void TFRevizeVysek::NastavOznaceni(const std::function<bool(int)>& oznacit)
{
    for (int k = 0; k < seznam_->topLevelItemCount(); ++k) {
        QTreeWidgetItem* p = seznam_->topLevelItem(k);
        const int i = p->data(0, RoleRadku).toInt();
        // Earlier marks are replaced, not added to. Zjisteno is tested first, so oznacit is never
        // asked about a row without a computed value and may use its result freely.
        p->setCheckState(0, Zjisteno(i) && oznacit(i) ? Qt::Checked : Qt::Unchecked);
    }
}

void TFRevizeVysek::Button1Click()
{
    NastavOznaceni([](int) { return true; });
}

void TFRevizeVysek::Button2Click()
{
    NastavOznaceni([](int) { return false; });
}

void TFRevizeVysek::Button4Click() { reject(); }

void TFRevizeVysek::RozsirSloupce()
{
    QHeaderView* h = seznam_->header();
    for (int c = 0; c < seznam_->columnCount(); ++c) {
        const int bylo = h->sectionSize(c);
        seznam_->resizeColumnToContents(c);
        // Each column gets the largest of its old width, its contents and its header, so it never
        // shrinks: 100, 140 and 90 give 140.
        h->resizeSection(c, std::max({bylo, h->sectionSize(c), h->sectionSizeHint(c)}));
    }
    // The window grows to show every column, as far as the screen allows; the rest scrolls.
    const int chybi = h->length() - seznam_->viewport()->width();
    if (chybi > 0) {
        const QScreen* obrazovka = screen();
        const int nejvic = obrazovka ? obrazovka->availableGeometry().width() : width() + chybi;
        // A window 544 wide that lacks 120 grows to 664, or to 600 if the screen offers only 600.
        // The inner max keeps a window already wider than the screen from being made narrower.
        resize(std::min(width() + chybi, std::max(width(), nejvic)), height());
    }
}

// Must be called after each change of values or of the sort choice, since nothing sorts the list
// by itself.
void TFRevizeVysek::Serad()
{
    seznam_->sortItems(RaditSloupec, RaditVzestupne ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// A second click on the same column reverses the order; another column starts ascending.
void TFRevizeVysek::ColumnClick(int sloupec)
{
    if (sloupec == RaditSloupec) {
        RaditVzestupne = !RaditVzestupne;
    } else {
        RaditSloupec = sloupec;
        RaditVzestupne = true;
    }
    Serad();
}

// The count takes the place of # in the message. With zero the label is hidden and its old text
// does not matter.
void TFRevizeVysek::UkazNezjistene(int pocet, const char* okno)
{
    LNezjistene->setVisible(pocet > 0);
    if (pocet > 0)
        LNezjistene->setText(C(NahradText(TextZpravy(okno, "Nezjistene"), "#", std::to_string(pocet))));
}

bool TFRevizeVysek::Potvrd(const char* okno, const char* id)
{
    // Only the answer 0 counts as consent. Without a message window the result is false, so
    // nothing is overwritten unasked.
    return FZprava && FZprava->Zobraz(TextZpravy(okno, id), TFZprava::IkonaDotaz, TFZprava::SadaAnoNe) == 0;
}

// ---------------------------------------------------------------------------------------------

TFSrtm::TFSrtm(QWidget* parent)
    : TFRevizeVysek(parent, "FSrtm", {U("Název"), U("ID"), U("Původní výška"), U("Nová výška"), U("Rozdíl")})
{
    // Another name for the base's list, not a second widget.
    LVUzly = seznam_;
    LVUzly->setObjectName(QStringLiteral("LVUzly"));
    for (int c = 0; c < 5; ++c)
        LVUzly->header()->resizeSection(c, 100);
    LVUzly->setIconSize(QSize(16, 16));
    setWindowTitle(U("Srtm"));
    // The buttons' row may need more than the designed width in a larger font.
    resize(std::max(544, minimumSizeHint().width()), 374);
    connect(Button3, &QPushButton::clicked, this, [this] { Bezpecne([&] { Button3Click(); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { Bezpecne([&] { Button5Click(); }); });
    RegistrujOknoJazyka(this);
}

TFSrtm::~TFSrtm()
{
    // Only the shared instance clears the global pointer.
    if (FSrtm == this)
        FSrtm = nullptr;
}

// The order must match the column headers and the column numbers used in Porovnej. A row without a
// result shows the same message in both the new height and the difference.
QStringList TFSrtm::texty(int i) const
{
    const TRadekVyskyMista& r = radky_[static_cast<std::size_t>(i)];
    const QString nezjisteno = C(TextZpravy("FSrtm", "Nezjisteno"));
    return {C(r.Misto->VratNazev()), QString::number(r.Misto->ID), Cislo(r.Misto->Vyska),
            r.Zjisteno ? Cislo(r.NovaVyska) : nezjisteno, r.Zjisteno ? Cislo(r.Rozdil()) : nezjisteno};
}

void TFSrtm::Napln(TPorovnaniVysek porovnani)
{
    LVUzly->clear();
    texty_.clear();
    // The results must be in place before the loop, because texty and PridejPolozku read radky_.
    // Only the Radky member is moved from, so the count of undetermined places can still be read
    // below.
    radky_ = std::move(porovnani.Radky);
    for (int i = 0; i < static_cast<int>(radky_.size()); ++i) {
        QTreeWidgetItem* p = PridejPolozku(i, texty(i));
        p->setIcon(0, ILItinerar().Ikona(radky_[static_cast<std::size_t>(i)].Misto->Druh));
    }
    UkazNezjistene(porovnani.Nezjistenych, "FSrtm");
    RozsirSloupce();
    Serad();
}

bool TFSrtm::Porovnej(TOblast* oblast, TStat* stat, TNazvyKonstant* nazvy, TPrubeh* prubeh)
{
    if (!oblast)
        return false;
    const TSluzbaVysek sluzba = SluzbaVysek();
    // An unset service only brings a warning. The comparison still runs and the list opens with
    // whatever it returned.
    if (!sluzba.Nastavena() && FZprava)
        FZprava->Zobraz(TextZpravy("FSrtm", "SluzbaNenastavena"), TFZprava::IkonaVarovani, TFZprava::SadaOk);
    TPorovnaniVysek p = PorovnejVyskyMist(*oblast, sluzba, [prubeh](int x) {
        if (prubeh)
            prubeh->NastavPozici(x);
    });
    if (prubeh)
        prubeh->NastavPozici(0);
    Napln(std::move(p));
    return Zobraz(stat, oblast, nazvy);
}

// Separate from Zobraz, so the state can be set without running the dialog. The pointers are
// borrowed and are handed to OtevriMisto on a double click.
void TFSrtm::Priprav(TStat* stat, TOblast* oblast, TNazvyKonstant* nazvy)
{
    zmeneno_ = false;
    stat_ = stat;
    oblast_ = oblast;
    nazvy_ = nazvy;
}

bool TFSrtm::Zobraz(TStat* stat, TOblast* oblast, TNazvyKonstant* nazvy)
{
    Priprav(stat, oblast, nazvy);
    exec();
    // This does not depend on how the dialog was closed: after an accepted edit by double click,
    // Zavřít still gives true.
    return zmeneno_;
}

bool TFSrtm::Zjisteno(int i) const { return radky_[static_cast<std::size_t>(i)].Zjisteno; }

void TFSrtm::Button3Click()
{
    // Refusing leaves the dialog open with its marks untouched.
    if (!Potvrd("FSrtm", "NahraditVysky"))
        return;
    // In memory only: the area keeps the heights once it is saved, and undo does not reach them.
    for (int i : OznaceneRadky())
        if (Zjisteno(i))
            radky_[static_cast<std::size_t>(i)].Misto->Vyska = radky_[static_cast<std::size_t>(i)].NovaVyska;
    zmeneno_ = true;
    accept();
}

void TFSrtm::Button5Click()
{
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("InputBox"));
    d.setWindowTitle(C(TextZpravy("FSrtm", "FiltrOznaceni")));
    d.setLabelText(C(TextZpravy("FSrtm", "MaxRozdil")));
    d.setTextValue(QStringLiteral("100"));
    // A cancelled box changes nothing.
    if (d.exec() != QDialog::Accepted)
        return;
    const std::string text = d.textValue().trimmed().toStdString();
    if (text.empty())
        return;
    // Text that is not a number brings an error message and leaves the marks alone, as an empty
    // text does silently.
    const auto t = platform::parseDouble(text);
    if (!t) {
        if (FZprava)
            FZprava->Zobraz(NahradText(TextZpravy("FSrtm", "ChybnyRozdil"), "#", platform::utf8ToCp1250(text)),
                            TFZprava::IkonaChyba, TFZprava::SadaOk);
        return;
    }
    // The limit itself is included: with 100 entered, differences of 40 and 100 are marked and 130
    // is unmarked.
    NastavOznaceni([&](int i) { return radky_[static_cast<std::size_t>(i)].Rozdil() <= *t; });
}

void TFSrtm::DblClick(int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= radky_.size() || !oblast_ || !OtevriMisto)
        return;
    TRadekVyskyMista& r = radky_[static_cast<std::size_t>(i)];
    // False from the callback means there is nothing to take over, so neither the area's list nor
    // this row is touched.
    if (!OtevriMisto(oblast_, r.Misto, stat_, nazvy_))
        return;
    // The name may have changed: the place goes back into the list in order of names.
    oblast_->Uzly->Odstran(r.Misto);
    oblast_->Uzly->PridejPodleNazvu(r.Misto);
    // Looks the height up again after the edit, so the row may gain or lose its computed value.
    // The code below adjusts the flag to match and drops the tick of a row that lost it, so that
    // it cannot stay marked.
    ObnovVyskuMista(r, SluzbaVysek());
    // The name column keeps its text.
    ObnovTexty(i, texty(i), 1);
    if (QTreeWidgetItem* p = Polozka(i)) {
        Qt::ItemFlags f = p->flags();
        f.setFlag(Qt::ItemIsUserCheckable, r.Zjisteno);
        p->setFlags(f);
        if (!r.Zjisteno)
            p->setCheckState(0, Qt::Unchecked);
    }
    Serad();
    zmeneno_ = true;
}

// Columns 3 and 4 are compared through their shown texts read as numbers, so 95 sorts below 120
// and rows without a result sort lowest. Names are read from the place itself, so an edited name
// sorts by its new form even though column 0 still shows the old text.
int TFSrtm::Porovnej(int a, int b, int sloupec) const
{
    const TRadekVyskyMista& x = radky_[static_cast<std::size_t>(a)];
    const TRadekVyskyMista& y = radky_[static_cast<std::size_t>(b)];
    switch (sloupec) {
    case 1: return Znamenko(x.Misto->ID, y.Misto->ID);
    case 2: return Znamenko(x.Misto->Vyska, y.Misto->Vyska);
    case 3:
    case 4: return Znamenko(JakoCislo(TextRadku(a, sloupec)), JakoCislo(TextRadku(b, sloupec)));
    default: return Text(C(x.Misto->VratNazev()), C(y.Misto->VratNazev()));
    }
}

// ---------------------------------------------------------------------------------------------

TFSrtmHran::TFSrtmHran(QWidget* parent)
    : TFRevizeVysek(parent, "FSrtmHran",
                    {U("ID"), U("Místo A"), U("Místo B"), U("Původní délka"), U("Nová délka"), U("Původní výšky"),
                     U("Nové výšky")})
{
    LVHrany = seznam_;
    LVHrany->setObjectName(QStringLiteral("LVHrany"));
    const int sirky[7] = {100, 100, 100, 80, 80, 200, 200};
    for (int c = 0; c < 7; ++c)
        LVHrany->header()->resizeSection(c, sirky[c]);
    // Here the button marks rows that differ and asks for no limit, unlike in TFSrtm.
    Button5->setText(U("Označit rozdílné"));
    setWindowTitle(U("Srtm cest"));
    resize(std::max(905, minimumSizeHint().width()), 374);
    connect(Button3, &QPushButton::clicked, this, [this] { Bezpecne([&] { Button3Click(); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { Bezpecne([&] { Button5Click(); }); });
    RegistrujOknoJazyka(this);
}

TFSrtmHran::~TFSrtmHran()
{
    if (FSrtmHran == this)
        FSrtmHran = nullptr;
}

// A path with a missing end node gets an empty name. Only the new profile is replaced by the
// message when nothing was found out; the new length is taken from the row in either case.
QStringList TFSrtmHran::texty(int i) const
{
    const TRadekCesty& r = radky_[static_cast<std::size_t>(i)];
    THrana* h = r.Cesta;
    const TUzel* u1 = h->VratUzel(1);
    const TUzel* u2 = h->VratUzel(2);
    return {QString::number(h->ID),
            u1 ? C(u1->VratNazev()) : QString(),
            u2 ? C(u2->VratNazev()) : QString(),
            Cislo(h->Delka),
            C(r.NovaDelkaText()),
            C(TextProfilu(*h)),
            r.Zjisteno ? C(r.NovyProfilText()) : C(TextZpravy("FSrtmHran", "Nezjisteno"))};
}

void TFSrtmHran::Napln(TPorovnaniCest porovnani)
{
    LVHrany->clear();
    texty_.clear();
    // Filled before the loop for the same reason as in TFSrtm: building the items reads radky_.
    radky_ = std::move(porovnani.Radky);
    for (int i = 0; i < static_cast<int>(radky_.size()); ++i)
        PridejPolozku(i, texty(i));
    UkazNezjistene(porovnani.Nezjistenych, "FSrtmHran");
    RozsirSloupce();
    Serad();
}

bool TFSrtmHran::Porovnej(TOblast* oblast, TStat* stat, TNazvyKonstant* nazvy, int koeficientProcent, TPrubeh* prubeh)
{
    if (!oblast)
        return false;
    const TSluzbaVysek sluzba = SluzbaVysek();
    TPorovnaniCest p = PorovnejCesty(*oblast, koeficientProcent, sluzba, [prubeh](int x) {
        if (prubeh)
            prubeh->NastavPozici(x);
    });
    if (prubeh)
        prubeh->NastavPozici(0);
    // The warning comes after the comparison, and only if some path stayed undetermined. It must
    // stand before Napln, which p is moved into.
    if (p.Nezjistenych > 0 && !sluzba.Nastavena() && FZprava)
        FZprava->Zobraz(TextZpravy("FSrtm", "SluzbaNenastavena"), TFZprava::IkonaVarovani, TFZprava::SadaOk);
    Napln(std::move(p));
    return Zobraz(stat, oblast, nazvy);
}

void TFSrtmHran::Priprav(TStat* stat, TOblast* oblast, TNazvyKonstant* nazvy)
{
    zmeneno_ = false;
    stat_ = stat;
    oblast_ = oblast;
    nazvy_ = nazvy;
}

bool TFSrtmHran::Zobraz(TStat* stat, TOblast* oblast, TNazvyKonstant* nazvy)
{
    Priprav(stat, oblast, nazvy);
    exec();
    return zmeneno_;
}

bool TFSrtmHran::Zjisteno(int i) const { return radky_[static_cast<std::size_t>(i)].Zjisteno; }

void TFSrtmHran::Button3Click()
{
    if (!Potvrd("FSrtmHran", "NahraditDelky"))
        return;
    // In memory only, without journal lines; the times there and back are not recomputed.
    for (int i : OznaceneRadky())
        NahradCestu(radky_[static_cast<std::size_t>(i)]);
    zmeneno_ = true;
    accept();
}

// Compares the shown texts of old and new length (3 and 4) and old and new profile (5 and 6).
// Values that print alike count as equal; a row with lengths 1250 and 1250 is still marked if its
// profiles differ.
void TFSrtmHran::Button5Click()
{
    NastavOznaceni([&](int i) {
        return TextRadku(i, 3) != TextRadku(i, 4) || TextRadku(i, 5) != TextRadku(i, 6);
    });
}

void TFSrtmHran::DblClick(int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= radky_.size() || !oblast_ || !OtevriCestu)
        return;
    // The callback gets the path itself, and a false result leaves the row and zmeneno_ unchanged.
    if (!OtevriCestu(oblast_, radky_[static_cast<std::size_t>(i)].Cesta, stat_, nazvy_))
        return;
    // The path's own columns again; the new length and profile stay as they were computed.
    ObnovTexty(i, texty(i), 1);
    Serad();
    zmeneno_ = true;
}

// ID and old length are read from the path, and the new length from the row, so all three sort as
// numbers. Names and both profiles sort as text, by the locale's rules.
int TFSrtmHran::Porovnej(int a, int b, int sloupec) const
{
    const TRadekCesty& x = radky_[static_cast<std::size_t>(a)];
    const TRadekCesty& y = radky_[static_cast<std::size_t>(b)];
    switch (sloupec) {
    case 0: return Znamenko(x.Cesta->ID, y.Cesta->ID);
    case 3: return Znamenko(x.Cesta->Delka, y.Cesta->Delka);
    case 4: return Znamenko(x.NovaDelka, y.NovaDelka);
    default: return Text(TextRadku(a, sloupec), TextRadku(b, sloupec));
    }
}
