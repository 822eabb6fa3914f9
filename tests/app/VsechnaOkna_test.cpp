// Every window of the program at the size it opens with: no caption of a label, button, check
// box, group box or tab and no list column header is cut, and no two texts of a window lie over
// each other. A text counts as cut when its width in the widget's own font exceeds the room the
// widget (through its style) gives it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/About.h"
#include "app/Aktualizace.h"
#include "app/Bubliny.h"
#include "app/DetailTrasy.h"
#include "app/ExportGpx.h"
#include "app/Geocaching.h"
#include "app/GpsZaznamy.h"
#include "app/KontrolaVysek.h"
#include "app/Kontrolor.h"
#include "app/VlastnostiCest.h"
#include "app/NastTras.h"
#include "app/Media.h"
#include "app/Misto.h"
#include "app/Nastaveni.h"
#include "app/Objekt.h"
#include "app/Otevrioblast.h"
#include "app/Svy.h"
#include "app/Pravitko.h"
#include "app/Rozcestnik.h"
#include "app/Servis.h"
#include "app/ServisZaznam.h"
#include "app/Statistika.h"
#include "app/SeznamTras.h"
#include "app/Stopa.h"
#include "app/Tisk.h"
#include "app/ViceCest.h"
#include "app/Vysvetlivky.h"
#include "app/Zprava.h"
#include <QComboBox>

#include "app/Cesta.h"
#include "app/ProfilTvar.h"
#include "gps/Gps.h"
#include "mapview/Piktogramy.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "tests/app/Unit1Okno.h"

namespace {

std::string Jmeno(const QWidget* w)
{
    const QString n = w->objectName();
    return n.isEmpty() ? std::string(w->metaObject()->className()) : n.toStdString();
}

// The text a widget shows, with its mnemonic '&' taken as the style draws it.
int SirkaTextu(const QFontMetrics& fm, const QString& text)
{
    return fm.size(Qt::TextShowMnemonic, text).width();
}

// A cut text: the widget and its text, then after " -- " the pixels it needs and has, which
// depend on the fonts installed.
constexpr const char* Mezi = " -- ";

std::string Zaznam(const QWidget* w, const QString& text, int potreba, int misto, const std::string& kde = {})
{
    return Jmeno(w) + " \"" + text.toStdString() + "\"" + kde + Mezi + "needs " + std::to_string(potreba) +
           " px, has " + std::to_string(misto);
}

// The cut texts of one button: the style's room for its contents against the text and icon.
void TlacitkoUseknute(const QAbstractButton* b, std::vector<std::string>& v)
{
    if (b->text().isEmpty())
        return;
    const QFontMetrics fm(b->font());
    int ikona = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    QStyle::SubElement obsah;
    if (qobject_cast<const QCheckBox*>(b))
        obsah = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b))
        obsah = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QPushButton*>(b))
        obsah = QStyle::SE_PushButtonContents;
    else {
        // A tool button with a text: its own size hint is what the text and icon need.
        const auto* t = qobject_cast<const QToolButton*>(b);
        if (!t || t->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        if (t->sizeHint().width() > t->width())
            v.push_back(Zaznam(b, b->text(), t->sizeHint().width(), t->width()));
        return;
    }
    const int misto = b->style()->subElementRect(obsah, &o, b).width();
    const int potreba = SirkaTextu(fm, b->text()) + ikona;
    if (potreba > misto)
        v.push_back(Zaznam(b, b->text(), potreba, misto));
}

void PopisekUseknuty(const QLabel* l, std::vector<std::string>& v)
{
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return;
    if (l->wordWrap()) {
        const int potreba = l->heightForWidth(l->width());
        if (potreba > l->height())
            v.push_back(Zaznam(l, l->text(), potreba, l->height(), " (height)"));
        return;
    }
    // The label's own hint is its text with its margins, rich text included.
    const int potreba = l->sizeHint().width();
    if (potreba > l->width())
        v.push_back(Zaznam(l, l->text(), potreba, l->width()));
}

void SkupinaUseknuta(const QGroupBox* g, std::vector<std::string>& v)
{
    if (g->title().isEmpty())
        return;
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.lineWidth = 1;
    o.midLineWidth = 0;
    o.textAlignment = g->alignment();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        o.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat())
        o.features |= QStyleOptionFrame::Flat;
    const QRect popis = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    if (popis.left() < 0 || popis.right() > g->rect().right())
        v.push_back(Zaznam(g, g->title(), popis.right() + 1, g->width()));
}

void ZalozkyUseknute(const QTabBar* t, std::vector<std::string>& v)
{
    const QFontMetrics fm(t->font());
    const int mezera = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
    for (int i = 0; i < t->count(); ++i) {
        if (!t->isTabVisible(i))
            continue;
        const QRect r = t->tabRect(i);
        const int potreba = SirkaTextu(fm, t->tabText(i)) + mezera;
        if (potreba > r.width() || r.left() < 0 || r.right() > t->rect().right())
            v.push_back(Zaznam(t, t->tabText(i), potreba, std::min(r.width(), t->rect().right() - r.left() + 1)));
    }
}

// Lists with more columns than a window shows at once; the user scrolls them sideways. A name
// with a window's name before it counts in that window only (the reviews' lists hold whole
// profiles as text).
const std::set<std::string> SeznamySVodorovnymPosunem = {"LVItinerar", "FSrtm/LVUzly", "FSrtmHran/LVHrany"};

void SloupceUseknute(const QTreeView* s, std::vector<std::string>& v)
{
    const QHeaderView* h = s->header();
    if (!h || h->isHidden() || !s->model())
        return;
    const QFontMetrics fm(h->font());
    const int okraj = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    const bool posun = SeznamySVodorovnymPosunem.count(s->objectName().toStdString()) > 0 ||
                       SeznamySVodorovnymPosunem.count(s->window()->objectName().toStdString() + "/" +
                                                       s->objectName().toStdString()) > 0;
    const int sirka = s->viewport()->width();
    for (int i = 0; i < h->count(); ++i) {
        // A column of width 0 is one the user switched off.
        if (h->isSectionHidden(i) || h->sectionSize(i) == 0)
            continue;
        const QString text = s->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        const std::string sloupec = " (column " + std::to_string(i) + ")";
        const QString bunky = QStringLiteral("cells");
        const int potreba = SirkaTextu(fm, text) + okraj;
        if (!text.isEmpty() && potreba > h->sectionSize(i))
            v.push_back(Zaznam(s, text, potreba, h->sectionSize(i), sloupec));
        // The column's caption ends inside the list, unless the list is one to scroll.
        const int zacatek = h->sectionViewportPosition(i);
        if (!posun && !text.isEmpty() && zacatek + std::min(potreba, h->sectionSize(i)) > sirka)
            v.push_back(Zaznam(s, text, zacatek + potreba, sirka, sloupec + " beyond the list's edge"));
        // The cells of the rows in view.
        const int obsah = static_cast<const QAbstractItemView*>(s)->sizeHintForColumn(i);
        if (s->model()->rowCount() > 0 && obsah > h->sectionSize(i))
            v.push_back(Zaznam(s, bunky, obsah, h->sectionSize(i), sloupec));
    }
}

// Texts of one parent that share pixels: laid out by hand, one may run into the next.
void PrekryvyTextu(const QWidget* okno, std::vector<std::string>& v)
{
    std::vector<const QWidget*> texty;
    for (const QWidget* w : okno->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(okno))
            continue;
        const auto* l = qobject_cast<const QLabel*>(w);
        const auto* b = qobject_cast<const QAbstractButton*>(w);
        if ((l && !l->text().isEmpty() && l->pixmap().isNull()) || (b && !b->text().isEmpty()))
            texty.push_back(w);
    }
    for (size_t i = 0; i < texty.size(); ++i)
        for (size_t j = i + 1; j < texty.size(); ++j)
            if (texty[i]->parentWidget() == texty[j]->parentWidget() &&
                texty[i]->geometry().intersects(texty[j]->geometry()))
                v.push_back(Jmeno(texty[i]) + " lies over " + Jmeno(texty[j]));
}

// Widgets measured since the last look, so a window whose texts were never reached shows.
int Zmereno = 0;

// What is cut in the window as it is shown now: its visible widgets only.
std::vector<std::string> Useknute(const QWidget* okno)
{
    std::vector<std::string> v;
    for (const QWidget* w : okno->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(okno) || w->width() <= 0)
            continue;
        ++Zmereno;
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            TlacitkoUseknute(b, v);
        else if (const auto* l = qobject_cast<const QLabel*>(w))
            PopisekUseknuty(l, v);
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            SkupinaUseknuta(g, v);
        else if (const auto* t = qobject_cast<const QTabBar*>(w))
            ZalozkyUseknute(t, v);
        else if (const auto* s = qobject_cast<const QTreeView*>(w))
            SloupceUseknute(s, v);
    }
    PrekryvyTextu(okno, v);
    return v;
}

// Shows the window as it opens and gathers what is cut on each page of its tab widgets.
std::set<std::string> UseknuteNaVsechStrankach(QWidget* okno)
{
    okno->show();
    QApplication::processEvents();
    std::set<std::string> vse;
    auto pridej = [&] {
        QApplication::processEvents();
        for (const std::string& s : Useknute(okno))
            vse.insert(s);
    };
    pridej();
    // Tab widgets and the tab bars that switch their views by hand alike.
    for (QTabBar* t : okno->findChildren<QTabBar*>()) {
        if (!t->isVisibleTo(okno))
            continue;
        const int puvodni = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            t->setCurrentIndex(i);
            pridej();
        }
        t->setCurrentIndex(puvodni);
    }
    okno->hide();
    return vse;
}

std::string Vypis(const std::set<std::string>& s)
{
    std::string t;
    for (const std::string& r : s)
        t += "\n  " + r;
    return t;
}

} // namespace

// The check itself, on widgets built here: each kind of text too wide for its room is found, and
// the same widgets with room enough give nothing.
TEST(VsechnaOkna, TheCheckFindsEachKindOfCutText)
{
    QWidget okno;
    okno.resize(400, 300);
    const QString dlouhy = QStringLiteral("Velmi dlouhý text, který se nevejde");
    auto* tlacitko = new QPushButton(dlouhy, &okno);
    tlacitko->setObjectName("B");
    auto* popisek = new QLabel(dlouhy, &okno);
    popisek->setObjectName("L");
    auto* volba = new QCheckBox(dlouhy, &okno);
    volba->setObjectName("CB");
    auto* skupina = new QGroupBox(dlouhy, &okno);
    skupina->setObjectName("GB");
    auto* zalozky = new QTabBar(&okno);
    zalozky->setObjectName("TB");
    zalozky->setElideMode(Qt::ElideRight);
    zalozky->setUsesScrollButtons(false);
    zalozky->addTab(dlouhy);
    auto* seznam = new QTreeView(&okno);
    seznam->setObjectName("LV");
    QStandardItemModel model(0, 2);
    model.setHorizontalHeaderLabels({dlouhy, QStringLiteral("A")});
    seznam->setModel(&model);
    struct Misto {
        QWidget* w;
        QRect uzke, siroke;
    };
    const Misto mista[] = {
        {tlacitko, {0, 0, 60, 25}, {0, 0, 380, 25}},   {popisek, {0, 30, 60, 20}, {0, 30, 380, 20}},
        {volba, {0, 55, 60, 20}, {0, 55, 380, 20}},    {skupina, {0, 80, 60, 30}, {0, 80, 380, 30}},
        {zalozky, {0, 115, 120, 25}, {0, 115, 390, 25}}, {seznam, {0, 145, 200, 100}, {0, 145, 390, 100}},
    };
    seznam->header()->resizeSection(0, 60);
    seznam->header()->resizeSection(1, 30);
    for (const Misto& m : mista)
        m.w->setGeometry(m.uzke);
    okno.show();
    QApplication::processEvents();
    std::set<std::string> kde;
    for (const std::string& r : Useknute(&okno))
        kde.insert(r.substr(0, r.find(' ')));
    EXPECT_EQ(kde, (std::set<std::string>{"B", "L", "CB", "GB", "TB", "LV"}));

    for (const Misto& m : mista)
        m.w->setGeometry(m.siroke);
    seznam->header()->resizeSection(0, 300);
    seznam->header()->resizeSection(1, 30);
    QApplication::processEvents();
    const std::vector<std::string> v = Useknute(&okno);
    EXPECT_TRUE(v.empty()) << Vypis({v.begin(), v.end()});

    // Two labels of one parent over each other.
    auto* druhy = new QLabel(QStringLiteral("Druhý"), &okno);
    druhy->setObjectName("L2");
    druhy->setGeometry(10, 30, 50, 20);
    druhy->show();
    QApplication::processEvents();
    const std::vector<std::string> prekryv = Useknute(&okno);
    EXPECT_EQ(prekryv, std::vector<std::string>{"L lies over L2"});
}

// The main window with no area, with an area, and with a route that opens the route panel.
TEST(VsechnaOkna, TheMainWindowCutsNoTextWithOrWithoutARoute)
{
    okno::TOkno o;
    TForm1& w = *o.w;
    w.hide();
    EXPECT_TRUE(UseknuteNaVsechStrankach(&w).empty()) << "no area:" << Vypis(UseknuteNaVsechStrankach(&w));
    o.OtevriOblast();
    auto t = okno::ProjdiOblast(*w.Oblast, 5, 1, "Okruh");
    w.OtevriUlozenouTrasu(*t);
    w.hide();
    const std::set<std::string> s = UseknuteNaVsechStrankach(&w);
    EXPECT_TRUE(s.empty()) << "a route shown:" << Vypis(s);
}

// Every dialog and tool window, built as the program builds it and shown at its first size.
TEST(VsechnaOkna, NoDialogCutsATextAtItsDefaultSize)
{
    okno::TOkno o;
    TForm1& w = *o.w;
    o.OtevriOblast();
    FZprava->Priprav(platform::utf8ToCp1250("Přejete si uložit trasu?"), TFZprava::IkonaDotaz, TFZprava::SadaAnoNeStorno);
    struct Okno {
        const char* nazev;
        std::function<QWidget*()> vytvor; // null: a window the main window made
        QWidget* hotove = nullptr;
    };
    const std::vector<Okno> okna = {
        {"FNast", nullptr, FNast},
        {"FZprava", nullptr, FZprava},
        {"FOblast", nullptr, FOblast},
        {"FAktualizace", nullptr, FAktualizace},
        {"FViceCest", nullptr, FViceCest},
        {"FNastTras", nullptr, FNastTras},
        {"FNastDeniku", nullptr, FNastDeniku},
        {"FTisk", nullptr, FTisk},
        {"FTiskItinerare", nullptr, FTiskItinerare},
        {"FRozcestnik", nullptr, FRozcestnik},
        {"FFilm", nullptr, FFilm},
        {"FVysvetlivky", nullptr, FVysvetlivky},
        {"FMisto", nullptr, FMisto},
        {"FObjekt", nullptr, FObjekt},
        {"FMedia", nullptr, FMedia},
        {"FDetailMedia", nullptr, FDetailMedia},
        {"FSev", nullptr, FSev},
        {"FAbout", [&] { return new TFAbout(&w); }},
        {"FTrasa", [&] { return new TFTrasa(&w); }},
        {"FDetailTrasy", [&] { return new TFDetailTrasy(&w); }},
        {"FPravitko", [&] { return new TFPravitko(&w); }},
        {"FExportGPX", [&] { return new TFExportGPX(&w); }},
    };
    for (const Okno& k : okna) {
        SCOPED_TRACE(k.nazev);
        QWidget* okno = k.vytvor ? k.vytvor() : k.hotove;
        ASSERT_NE(okno, nullptr);
        Zmereno = 0;
        const std::set<std::string> s = UseknuteNaVsechStrankach(okno);
        EXPECT_TRUE(s.empty()) << k.nazev << ":" << Vypis(s);
        EXPECT_GT(Zmereno, 0);
        if (k.vytvor)
            delete okno;
    }
}

// The GPS records, track and geocache windows, also the track window over a track with its
// statistics filled: nothing is cut.
TEST(VsechnaOkna, TheGpsWindowsCutNoText)
{
    okno::TOkno o;
    TForm1& w = *o.w;
    o.OtevriOblast();
    struct Okno {
        const char* nazev;
        std::function<QWidget*()> vytvor;
    };
    const std::vector<Okno> okna = {
        {"FGps", [&] { return new TFGps(&w); }},
        {"FStopa", [&] { return new TFStopa(&w); }},
        {"FGeocaching", [&] { return new TFGeocaching(&w); }},
    };
    for (const Okno& k : okna) {
        SCOPED_TRACE(k.nazev);
        QWidget* okno = k.vytvor();
        const std::set<std::string> s = UseknuteNaVsechStrankach(okno);
        EXPECT_TRUE(s.empty()) << k.nazev << ":" << Vypis(s);
        delete okno;
    }

    // The track window over a track of a few points, with its statistics filled.
    TTrack stopa;
    for (int i = 0; i < 6; ++i) {
        auto* b = new TPlt;
        b->ZemDelka = 14.0 + 0.002 * i;
        b->ZemSirka = 50.0;
        b->Vyska = 554 + 17 * i;
        b->Nazev = "b" + std::to_string(i);
        b->Datum = 43646;
        b->Cas = (600 + i) / 1440.0;
        stopa.Pridej(b);
    }
    stopa.Nazev = "Okruh";
    TOblast prazdna;
    auto s = std::make_unique<TFStopa>(&w);
    s->Otevri(&stopa, &prazdna, w.Stat, &w.Nazvy, false);
    const std::set<std::string> useknute = UseknuteNaVsechStrankach(s.get());
    EXPECT_TRUE(useknute.empty()) << "FStopa with a track:" << Vypis(useknute);
}

// The diary statistics, the service window and its record editor: nothing is cut.
TEST(VsechnaOkna, TheStatisticsAndServiceWindowsCutNoText)
{
    okno::TOkno o;
    TForm1& w = *o.w;
    struct Okno {
        const char* nazev;
        std::function<QWidget*()> vytvor;
    };
    const std::vector<Okno> okna = {
        {"FStatistika", [&] { return new TFStatistika(&w); }},
        {"FServis", [&] { return new TFServis(&w); }},
        {"FZaznam", [&] { return new TFZaznam(&w); }},
    };
    for (const Okno& k : okna) {
        SCOPED_TRACE(k.nazev);
        QWidget* okno = k.vytvor();
        Zmereno = 0;
        const std::set<std::string> s = UseknuteNaVsechStrankach(okno);
        EXPECT_TRUE(s.empty()) << k.nazev << ":" << Vypis(s);
        EXPECT_GT(Zmereno, 0);
        delete okno;
    }
}

// The map checker, the elevation reviews and the route paths' properties, with their lists and
// choices filled: nothing is cut.
TEST(VsechnaOkna, TheCheckerTheReviewsAndThePathPropertiesCutNoText)
{
    okno::TOkno o;
    TForm1& w = *o.w;
    o.OtevriOblast();
    FKontrolor->Priprav(w.Oblast, w.Stat, &w.Nazvy);
    FKontrolor->BKontrolaClick();
    FCesty->Priprav(w.Nazvy);
    FSrtm->Napln(PorovnejVyskyMist(*w.Oblast, TSluzbaVysek{}));
    FSrtmHran->Napln(PorovnejCesty(*w.Oblast, 0, TSluzbaVysek{}));
    for (QWidget* okno : std::initializer_list<QWidget*>{FKontrolor, FCesty, FSrtm, FSrtmHran}) {
        SCOPED_TRACE(okno->objectName().toStdString());
        Zmereno = 0;
        const std::set<std::string> s = UseknuteNaVsechStrankach(okno);
        EXPECT_TRUE(s.empty()) << okno->objectName().toStdString() << ":" << Vypis(s);
        EXPECT_GT(Zmereno, 0);
    }
}

// The path dialog opened on a path of the area, both tabs, and the point entry in both kinds.
TEST(VsechnaOkna, ThePathDialogAndThePointEntryCutNoText)
{
    okno::TOkno o;
    TForm1& w = *o.w;
    o.OtevriOblast();
    THrana* h = w.Oblast->Hrany->VratPrvni();
    ASSERT_NE(h, nullptr);
    FCesta->Otevri(1, w.Oblast, w.Stat, h, &w.Nazvy);
    Zmereno = 0;
    const std::set<std::string> s = UseknuteNaVsechStrankach(FCesta);
    EXPECT_TRUE(s.empty()) << "FCesta:" << Vypis(s);
    EXPECT_GT(Zmereno, 0);
    FCesta->BStornoClick();
    FCesta->Dokonci();
    for (int druh : {TFProfilTvar::DruhTvar, TFProfilTvar::DruhProfil})
        for (int zapis : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "kind " << druh << " notation " << zapis);
            FProfilTvar->CZapis->setCurrentIndex(zapis);
            FProfilTvar->Priprav(druh, false);
            const std::set<std::string> p = UseknuteNaVsechStrankach(FProfilTvar);
            EXPECT_TRUE(p.empty()) << "FProfilTvar:" << Vypis(p);
        }
}

// The hover bubbles over what they describe: places with and without names, a waypoint, a path,
// an object and an area sheet, in each coordinate notation.
TEST(VsechnaOkna, NoBubbleRunsOneTextIntoAnother)
{
    okno::TOkno o;
    TForm1& w = *o.w;
    o.OtevriOblast();
    TNazvyKonstant nazvy;
    nazvy.NastavVestavene();
    int krizovatka = -1;
    for (int i = 0; i < PocetTypuMista; ++i)
        if (nazvy.NazevTypuMista[i] == platform::utf8ToCp1250("Křižovatka/křížení"))
            krizovatka = i;
    ASSERT_GE(krizovatka, 0);
    struct Misto {
        const char* nazev;
        int druh;
        double vyska;
    };
    const Misto mista[] = {{"", krizovatka, 1234}, {"", krizovatka, 88}, {"Lhota", 3, 640},
                           {"Kulturní dům Hrádek", krizovatka + 1, 2105}};
    auto uzlu = std::make_unique<TFBublinaUzlu>(&w);
    for (const Misto& m : mista)
        for (int zapis : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << m.nazev << " " << m.druh << " notation " << zapis);
            TUzel u;
            u.ID = 4321;
            u.Nazev = platform::utf8ToCp1250(m.nazev);
            u.Druh = m.druh;
            u.Vyska = m.vyska;
            u.ZemSirka = 49.123456;
            u.ZemDelka = 16.654321;
            uzlu->Zobraz(w.Oblast, &u, nullptr, nullptr, "12.35 km", nazvy, &ILItinerar(), zapis);
            QApplication::processEvents();
            const std::vector<std::string> v = Useknute(uzlu.get());
            EXPECT_TRUE(v.empty()) << Vypis({v.begin(), v.end()});
            uzlu->hide();
        }
    TWpt wpt;
    wpt.Nazev = "GC12AB3";
    wpt.Druh = 2;
    wpt.Typ = "Traditional Cache|Regular";
    wpt.Vyska = 512;
    wpt.ZemSirka = 49.5;
    wpt.ZemDelka = 16.25;
    uzlu->Zobraz(w.Oblast, nullptr, &wpt, nullptr, "", nazvy, &ILItinerar(), 2);
    QApplication::processEvents();
    std::vector<std::string> v = Useknute(uzlu.get());
    EXPECT_TRUE(v.empty()) << "waypoint:" << Vypis({v.begin(), v.end()});

    TUzel a, b;
    a.ID = 1;
    a.Nazev = "Lhota";
    b.ID = 2;
    THrana h;
    h.Delka = 12.34;
    h.Typ = 3;
    h.NastavUzel(1, &a);
    h.NastavUzel(2, &b);
    auto hrany = std::make_unique<TFBublinaHrany>(&w);
    hrany->Zobraz(&h, &b, "3.1 km", nazvy, &ILItinerar());
    QApplication::processEvents();
    v = Useknute(hrany.get());
    EXPECT_TRUE(v.empty()) << "path:" << Vypis({v.begin(), v.end()});

    THlavickaOblasti hl;
    hl.Nazev = "Hřebeny";
    hl.Soubor = "7";
    hl.Spravce = "Jan Novák";
    hl.EmailSpravce = "jan.novak@example.cz";
    hl.Stat = 2;
    hl.PocetUzlu = 12345;
    hl.PocetHran = 23456;
    auto oblasti = std::make_unique<TFBublinaOblasti>(&w);
    oblasti->Zobraz(hl, o.mapy.path().string() + "/");
    QApplication::processEvents();
    v = Useknute(oblasti.get());
    EXPECT_TRUE(v.empty()) << "area:" << Vypis({v.begin(), v.end()});
}
