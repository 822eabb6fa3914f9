// The four hover bubbles: contents from mapview/Bubliny, laid out in design pixels.
#include "app/Bubliny.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "mapview/Bubliny.h"
#include "mapview/Piktogramy.h"
#include "model/Data.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"

// Shows what lies under the mouse in four tooltip windows, one each for a node, a path, a map
// object and an area. A Zobraz call gathers the texts, puts them into labels made once in the
// constructor, measures the labels and derives the window's size from them. Since the labels are
// reused, what the previous showing left in them has to be cleared, moved back or hidden.
// UkazNaObrazovce comes after the resize, because it needs the final size, and starts from the
// position the window already has.
TFBublinaUzlu* FBublinaUzlu = nullptr;
TFBublinaHrany* FBublinaHrany = nullptr;
TFBublinaEntity* FBublinaEntity = nullptr;
TFBublinaOblasti* FBublinaOblasti = nullptr;

namespace {

// clInfoBk, the colour of tooltips.
const QColor BarvaBubliny(0xFF, 0xFF, 0xE1);
// The photo's left edge in the place bubble's design, and the least room between two texts of
// one row.
constexpr int FotoX = 192;
constexpr int MezeraTextu = 6;

QString Q(const std::string& s) { return platform::cp1250ToQString(s); }

// The label shrinks to its text at once, because the layouts read its width and height right after
// this call.
void Text(QLabel* l, const std::string& s)
{
    l->setText(Q(s));
    l->adjustSize();
}

// A 16 x 16 picture of the image list, or hidden when the list has none.
void Ikona(QLabel* l, const TSeznamObrazku* obrazky, int index)
{
    // Whether the label ends up hidden matters to the callers: they move the text beside it to the
    // left when no picture shows.
    if (!obrazky || !obrazky->MaObrazek(index)) {
        l->hide();
        return;
    }
    l->setPixmap(QPixmap::fromImage(obrazky->Obrazek(index)));
    l->resize(16, 16);
    l->show();
}

// The note wrapped to width `sirka` into a picture: line n at y = trunc(n * krok).
QPixmap ObrazPoznamky(const std::string& text, const QFont& pismo, int sirka, double krok, int& radku,
                      int& nejsirsi)
{
    const QFontMetrics fm(pismo);
    // The lines are broken by the pixel widths of the same font and the same text conversion that
    // draw them below, so a line that was measured to fit also fits when painted.
    const std::vector<std::string> radky =
        ZalomText(text, sirka, [&](const std::string& s) { return fm.horizontalAdvance(Q(s)); });
    radku = int(radky.size());
    nejsirsi = 0;
    for (const std::string& r : radky)
        nejsirsi = std::max(nejsirsi, fm.horizontalAdvance(Q(r)));
    // The picture has room for one line more than the text: three lines at a step of 12.6 give
    // ceil(12.6 * 4) = 51 pixels. The callers size their label to the part they want. Neither side
    // may be 0, since a painter cannot work on a null pixmap.
    QPixmap obraz(std::max(1, sirka), std::max(1, int(std::ceil(krok * (radku + 1)))));
    obraz.fill(BarvaBubliny);
    QPainter p(&obraz);
    p.setFont(pismo);
    p.setPen(Qt::black);
    // drawText takes the baseline, so the ascent is added to the line's top. With a step of 12.6
    // the third line (n = 2) has its top at int(25.2) = 25.
    for (int n = 0; n < radku; ++n)
        p.drawText(QPoint(0, int(n * krok) + fm.ascent()), Q(radky[size_t(n)]));
    return obraz;
}

// An empty text and a single blank both mean that there is no note; two blanks would already count
// as one.
bool JenMezera(const std::string& s) { return s.empty() || s == " "; }

} // namespace

// The global pointers forget a bubble that goes with its main window.
TFBublinaUzlu::~TFBublinaUzlu() { if (FBublinaUzlu == this) FBublinaUzlu = nullptr; }
TFBublinaHrany::~TFBublinaHrany() { if (FBublinaHrany == this) FBublinaHrany = nullptr; }
TFBublinaEntity::~TFBublinaEntity() { if (FBublinaEntity == this) FBublinaEntity = nullptr; }
TFBublinaOblasti::~TFBublinaOblasti() { if (FBublinaOblasti == this) FBublinaOblasti = nullptr; }

TBublina::TBublina(const char* jmeno, QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QString::fromLatin1(jmeno));
    // Leaves the corners outside the rounded shape of paintEvent transparent.
    setAttribute(Qt::WA_TranslucentBackground);
    // The bubble must not take the keyboard focus from the window the mouse is over.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Tahoma with a height of 11 pixels, as the design pixels of the layout assume.
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    // Has to come before the first Popisek, which copies the bubble's font into the label.
    setFont(f);
    LNazev = Popisek("LNazev", 8, 8, true);
}

QLabel* TBublina::Popisek(const char* jmeno, int x, int y, bool tucne)
{
    // The bubble is the label's parent and deletes it.
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(jmeno));
    QFont f = font();
    f.setBold(tucne);
    l->setFont(f);
    l->move(x, y);
    // Pictures start at the label's corner, as the layout counts.
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLabel* TBublina::Obrazek(const char* jmeno, QRect misto)
{
    QLabel* l = Popisek(jmeno, misto.x(), misto.y());
    l->resize(misto.size());
    l->hide();
    return l;
}

void TBublina::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(BarvaBubliny);
    // The pen is one pixel wide and centred on the outline, so the shape is drawn half a pixel
    // inside: in a width of 302 it runs from 0.5 to 301.5 and no edge is cut off.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

// The last step of a layout: it reads the size just set and the position given to the window
// before. Without a primary screen the bubble is shown where it stands.
void TBublina::UkazNaObrazovce()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    if (s)
        move(UdrzNaObrazovce(pos(), size(), s->geometry().size()));
    show();
}

TFBublinaUzlu::TFBublinaUzlu(QWidget* parent) : TBublina("FBublinaUzlu", parent)
{
    resize(302, 111);
    // This size stays fixed, unlike that of the labels filled through Text: the note wraps at
    // these 176 pixels and its line step is 0.9 of these 14, which is 12.6.
    LNazev->resize(176, 14);
    LTyp = Popisek("LTyp", 30, 24);
    LVyska = Popisek("LVyska", 152, 24);
    LSirka = Popisek("LSirka", 8, 40);
    LDelka = Popisek("LDelka", 154, 40);
    IFoto = Obrazek("IFoto", QRect(FotoX, 1, 100, 100));
    ITyp = Obrazek("ITyp", QRect(8, 23, 16, 16));
    IText = Obrazek("IText", QRect(78, 9, 15, 11));
    IPoznamka = Obrazek("IPoznamka", QRect(8, 56, 178, 45));
}

void TFBublinaUzlu::Zobraz(TOblast* oblast, TUzel* misto, TWpt* wpt, TTrack* stopa, const std::string& vzdalenost,
                           const TNazvyKonstant& nazvy, const TSeznamObrazku* obrazky, int zapisPolohy)
{
    // For a track an empty row is skipped further down, so the text of an earlier place would
    // otherwise stay in it.
    for (QLabel* l : {LNazev, LTyp, LVyska, LSirka, LDelka})
        l->clear();
    const TRadkyBublinyUzlu r = RadkyBublinyUzlu(misto, wpt, stopa, vzdalenost, nazvy, zapisPolohy);
    LSirka->setVisible(r.RadekSirky);
    LDelka->setVisible(r.RadekDelky);
    const int x0 = LNazev->x();
    // 1. The kind's picture before the kind.
    if (r.Obrazek >= 0)
        Ikona(ITyp, obrazky, r.Obrazek);
    else
        ITyp->hide();
    // isVisibleTo tells whether the picture will show together with the bubble; isVisible would be
    // false as long as the bubble itself is hidden. With x0 = 8 the kind stands at 27 beside a
    // picture and at 8 without one.
    LTyp->move(ITyp->isVisibleTo(this) ? x0 + 19 : x0, LTyp->y());
    // 2 to 4. The texts; the name keeps its design width, which the note wraps at.
    LNazev->setText(Q(r.Nazev));
    for (const auto& [l, text] : {std::pair{LTyp, &r.Typ}, std::pair{LVyska, &r.Vyska}, std::pair{LSirka, &r.Sirka},
                                  std::pair{LDelka, &r.Delka}})
        if (!text->empty() || misto || wpt)
            Text(l, *text);
    const std::string& poznamka = r.Poznamka;
    // 5. Height and longitude end 7 pixels left of the photo. A kind or a latitude too long
    // for the room before them (an unnamed junction's "Křižovatka/křížení" beside a height of
    // four digits) moves them and the photo to the right, so no text runs into the next.
    IFoto->move(FotoX, IFoto->y());
    int posun = 0;
    // The shift is what the left text, its gap and the right text lack before the photo. A kind at
    // 27 that is 120 wide ends at 147 and needs 153; a height 40 wide would start at 192 - 40 - 7
    // = 145, so everything moves by 8. Starting from 0, the photo never moves left of its design
    // place. A row with one text missing needs no room.
    for (const auto& [vlevo, vpravo] : {std::pair{LTyp, LVyska}, std::pair{LSirka, LDelka}})
        if (!vlevo->text().isEmpty() && !vpravo->text().isEmpty())
            posun = std::max(posun, vlevo->x() + vlevo->width() + MezeraTextu -
                                        (IFoto->x() - vpravo->width() - 7));
    IFoto->move(IFoto->x() + posun, IFoto->y());
    for (QLabel* l : {LVyska, LDelka})
        l->move(IFoto->x() - l->width() - 7, l->y());
    // 6. The note, wrapped at the name's width.
    const int h = LNazev->height();
    PocetRadkuPoznamky = 0;
    IPoznamka->setVisible(!JenMezera(poznamka));
    if (IPoznamka->isVisibleTo(this)) {
        int nejsirsi = 0;
        const QPixmap obraz =
            ObrazPoznamky(poznamka, font(), LNazev->width(), h * 0.9, PocetRadkuPoznamky, nejsirsi);
        IPoznamka->setPixmap(obraz);
        // The label is cut to the lines really drawn, directly under the latitude: three lines
        // give int(14 * 0.9 * 3) = 37 pixels of the taller picture.
        IPoznamka->setGeometry(x0, LSirka->y() + LSirka->height(), LNazev->width(),
                               int(h * 0.9 * PocetRadkuPoznamky));
    }
    // 7. The first photo of the place.
    bool foto = false;
    // The area is needed too, because its data is passed on to draw the photo.
    if (misto && misto->Media && misto->Media->VratPocetFotek() > 0 && oblast) {
        QPixmap obraz(IFoto->size());
        obraz.fill(Qt::transparent);
        QPainter p(&obraz);
        if (const TData* d = misto->Media->VratFotku(0))
            foto = d->VykresliFotku(p, IFoto->width(), IFoto->height(), oblast->Data.get());
        // The painter has to let go of the pixmap before the label takes it.
        p.end();
        IFoto->setPixmap(obraz);
    }
    IFoto->setVisible(foto);
    // 8 and 9. The size.
    const int sirka = foto ? IFoto->x() + IFoto->width() + x0 : IFoto->x();
    int vyska;
    // Up to three note lines fit beside the photo, so the photo sets the height, 100 + 2 * 1 =
    // 102. A longer note sets it itself in the next branch. With neither note nor coordinates the
    // window ends a margin below the top of the latitude row.
    if (foto && PocetRadkuPoznamky <= 3)
        vyska = IFoto->height() + 2 * IFoto->y();
    else if (IPoznamka->isVisibleTo(this))
        vyska = IPoznamka->y() + IPoznamka->height() + LNazev->y();
    else if (!LSirka->isVisibleTo(this) && !LDelka->isVisibleTo(this))
        vyska = LSirka->y() + LNazev->y();
    else
        vyska = LSirka->y() + LSirka->height() + LNazev->y();
    resize(sirka, vyska);
    // 10 to 12.
    UkazNaObrazovce();
    const bool text = misto && misto->Media && misto->Media->VratPocetTextu() > 0;
    if (text) {
        if (obrazky && obrazky->MaObrazek(146))
            IText->setPixmap(QPixmap::fromImage(obrazky->Obrazek(146)).scaled(IText->size(), Qt::KeepAspectRatio));
        // The mark follows the name's text. The label's own width cannot tell where that ends, as
        // it keeps its 176 pixels, so the text is measured in the label's bold font.
        IText->move(x0 + QFontMetrics(LNazev->font()).horizontalAdvance(LNazev->text()) + 4, IText->y());
    }
    IText->setVisible(text);
}

TFBublinaHrany::TFBublinaHrany(QWidget* parent) : TBublina("FBublinaHrany", parent)
{
    resize(258, 100);
    LDelka = Popisek("LDelka", 8, 40);
    LTyp = Popisek("LTyp", 27, 24);
    ITyp = Obrazek("ITyp", QRect(8, 23, 16, 16));
    IZnaceni = Obrazek("IZnaceni", QRect(54, 23, 242, 16));
    IPoznamka = Obrazek("IPoznamka", QRect(8, 55, 242, 40));
}

void TFBublinaHrany::Zobraz(THrana* cesta, TUzel* cil, const std::string& vzdalenost, const TNazvyKonstant& nazvy,
                            const TSeznamObrazku* obrazky)
{
    // Without a path nothing changes and the bubble is not shown.
    if (!cesta)
        return;
    const TRadkyBublinyHrany r = RadkyBublinyHrany(*cesta, cil, vzdalenost, nazvy);
    const int x0 = LNazev->x();
    if (r.Obrazek >= 0)
        Ikona(ITyp, obrazky, r.Obrazek);
    else
        ITyp->hide();
    LTyp->move(ITyp->isVisibleTo(this) ? x0 + 21 : x0, LTyp->y());
    Text(LNazev, r.Nazev);
    Text(LTyp, r.Typ);
    // One icon per marking.
    const std::vector<int>& ikony = r.Znaceni;
    IZnaceni->move(LTyp->x() + LTyp->width() + 4, IZnaceni->y());
    // An icon takes 20 pixels, 16 for the picture and 4 for the gap: three markings are drawn at
    // 0, 20 and 40 in a strip 60 wide. With no marking the pixmap still gets a width of 1, so that
    // it can be painted on.
    const int sirkaIkon = 20 * int(ikony.size());
    QPixmap znaceni(std::max(1, sirkaIkon), 16);
    znaceni.fill(Qt::transparent);
    {
        // The inner block ends the painter before the strip is handed to the label.
        QPainter p(&znaceni);
        for (size_t i = 0; i < ikony.size(); ++i)
            if (obrazky)
                obrazky->Nakresli(p, int(20 * i), 0, ikony[i]);
    }
    IZnaceni->setPixmap(znaceni);
    IZnaceni->resize(sirkaIkon, 16);
    IZnaceni->setVisible(!ikony.empty());
    Text(LDelka, r.Delka);

    const std::string& poznamka = r.Poznamka;
    const int h = LNazev->height();
    int nejsirsi = 0;
    IPoznamka->setVisible(!JenMezera(poznamka));
    if (IPoznamka->isVisibleTo(this)) {
        int radku = 0;
        // The wrapping width comes from the design, 258 - 2 * 8 = 242, and not from the present
        // window, which an earlier path may have made narrower or wider.
        const int w = 258 - 2 * x0;
        const QPixmap obraz = ObrazPoznamky(poznamka, font(), w, h, radku, nejsirsi);
        IPoznamka->setPixmap(obraz);
        // The label shrinks to the widest line so that a short note does not widen the window. Two
        // lines of 13 pixels get int(26 + 1.3) = 27.
        IPoznamka->resize(nejsirsi, int(radku * h + h * 0.1));
    }
    const int vyska = IPoznamka->isVisibleTo(this) ? IPoznamka->y() + IPoznamka->height() + LNazev->y()
                                             : LDelka->y() + LTyp->height() + LNazev->y();
    // The right edge of the markings, counted from the left margin, also covers the type before
    // them, so the type is not listed. A type at 29 that is 60 wide puts the strip at 93; two
    // icons end at 133, which gives 125, and the window is 141 wide.
    const int sirka = 2 * x0 + std::max({LNazev->width(), LDelka->width(), IPoznamka->isVisibleTo(this) ? nejsirsi : 0,
                                         IZnaceni->x() + sirkaIkon - x0});
    resize(sirka, vyska);
    UkazNaObrazovce();
}

TFBublinaEntity::TFBublinaEntity(QWidget* parent) : TBublina("FBublinaEntity", parent)
{
    resize(184, 45);
    LTyp = Popisek("LTyp", 8, 24);
}

void TFBublinaEntity::Zobraz(TEntita* objekt, bool rezimUprav, const TNazvyKonstant& nazvy)
{
    if (!objekt)
        return;
    const TRadkyBublinyEntity r = RadkyBublinyEntity(*objekt, rezimUprav, nazvy);
    Text(LNazev, r.Nazev);
    Text(LTyp, r.Typ);
    const int x0 = LNazev->x(), y0 = LNazev->y();
    int vyska;
    // An object without a name shows its type in the name's row. The other branch moves the type
    // down again, as the previous object may have left it at the top.
    if (LNazev->text().isEmpty()) {
        LTyp->move(LTyp->x(), y0);
        vyska = 2 * y0 + LTyp->height();
    } else {
        LTyp->move(LTyp->x(), y0 + LNazev->height());
        vyska = 2 * y0 + 2 * LTyp->height();
    }
    resize(2 * x0 + std::max(LNazev->width(), LTyp->width()), vyska);
    UkazNaObrazovce();
}

TFBublinaOblasti::TFBublinaOblasti(QWidget* parent) : TBublina("FBublinaOblasti", parent)
{
    resize(350, 110);
    LAktualizace2 = Popisek("LAktualizace2", 8, 24, true);
    LSpravce = Popisek("LSpravce", 8, 40, true);
    LEmail = Popisek("LEmail", 8, 56, true);
    LStat = Popisek("LStat", 8, 88, true);
    Text(LAktualizace2, "Aktualizace");
    // The bytes are windows-1250, which Text converts.
    Text(LSpravce, "Spr\xE1vce");
    Text(LEmail, "E-mail");
    Text(LStat, "St\xE1t");
    LAktualizace = Popisek("LAktualizace", 80, 24);
    LJmenoSpravce = Popisek("LJmenoSpravce", 80, 40);
    LEmailSpravce = Popisek("LEmailSpravce", 80, 56);
    LMapa = Popisek("LMapa", 80, 88);
    // A row holds the caption's object name, the caption and the value's object name. The pointers
    // below are in the same order, so the loop fills the members and places the five rows at y =
    // 24, 40, 56, 72 and 88.
    const char* const vpravo[5][3] = {{"LPocetMist2", "M\xEDst", "LPocetMist"},
                                      {"LPocetCest2", "Cest", "LPocetCest"},
                                      {"LPocetObjektu2", "Objekt\xF9", "LPocetObjektu"},
                                      {"LPocetFotek2", "Fotografi\xED", "LPocetFotek"},
                                      {"LPocetTextu2", "Text\xF9", "LPocetTextu"}};
    QLabel** popisy[5] = {&LPocetMist2, &LPocetCest2, &LPocetObjektu2, &LPocetFotek2, &LPocetTextu2};
    QLabel** hodnoty[5] = {&LPocetMist, &LPocetCest, &LPocetObjektu, &LPocetFotek, &LPocetTextu};
    for (int i = 0; i < 5; ++i) {
        *popisy[i] = Popisek(vpravo[i][0], 248, 24 + 16 * i, true);
        Text(*popisy[i], vpravo[i][1]);
        *hodnoty[i] = Popisek(vpravo[i][2], 312, 24 + 16 * i);
    }
}

void TFBublinaOblasti::Zobraz(const THlavickaOblasti& hl, const std::string& slozkaMap)
{
    Text(LNazev, TextBubliny("FBublinaOblasti", "Mapa") + " " + hl.Nazev + " (" + hl.Soubor + ")");
    Text(LJmenoSpravce, hl.Spravce);
    Text(LEmailSpravce, hl.EmailSpravce);
    const bool stat = hl.Stat > 1;
    LStat->setVisible(stat);
    LMapa->setVisible(stat);
    // Emptied when the row is hidden, so that an old name does not widen the value column measured
    // below.
    Text(LMapa, stat ? hl.VratNazevStatu() : std::string());
    // The date of the area's data file; nothing when it cannot be read.
    const QFileInfo soubor(QString::fromStdString(slozkaMap + hl.Soubor + ".obl"));
    std::string datum;
    if (soubor.exists() && soubor.lastModified().isValid()) {
        const QDate d = soubor.lastModified().date();
        datum = std::to_string(d.day()) + "." + std::to_string(d.month()) + "." + std::to_string(d.year());
    }
    Text(LAktualizace, datum);
    Text(LPocetMist, platform::formatInt(hl.PocetUzlu));
    Text(LPocetCest, platform::formatInt(hl.PocetHran));
    Text(LPocetObjektu, platform::formatInt(hl.PocetEntit));
    Text(LPocetFotek, platform::formatInt(hl.VratPocetFotek()));
    Text(LPocetTextu, platform::formatInt(hl.PocetTextu));
    // The gap between the date's caption and its value is used again between the counts and their
    // captions: a caption at 8 that is 65 wide before a value at 80 gives 7.
    const int mezera = LAktualizace->x() - LAktualizace2->x() - LAktualizace2->width();
    int w1 = 0;
    for (QLabel* l : {LAktualizace, LJmenoSpravce, LEmailSpravce, LMapa})
        w1 = std::max(w1, l->width());
    QLabel* popisy[5] = {LPocetMist2, LPocetCest2, LPocetObjektu2, LPocetFotek2, LPocetTextu2};
    QLabel* hodnoty[5] = {LPocetMist, LPocetCest, LPocetObjektu, LPocetFotek, LPocetTextu};
    int w2 = 0, w3 = 0;
    for (int i = 0; i < 5; ++i) {
        // The count captions start 8 pixels after the widest left value: with w1 = 120 that is 80
        // + 120 + 8 = 208.
        popisy[i]->move(LAktualizace->x() + w1 + LAktualizace2->x(), popisy[i]->y());
        w2 = std::max(w2, popisy[i]->width());
        w3 = std::max(w3, hodnoty[i]->width());
    }
    // A second loop, because the values line up behind the widest of the five captions, which is
    // known only after the first.
    for (QLabel* l : hodnoty)
        l->move(LPocetMist2->x() + w2 + mezera, l->y());
    resize(LPocetMist->x() + w3 + mezera, 110);
    UkazNaObrazovce();
}
