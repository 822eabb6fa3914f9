// The hover bubbles of the main window: armed by a mouse move over the map, they describe the
// item under the resting cursor, obey the item priorities and the map's own setting, and hide
// at the next move.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include "app/Bubliny.h"
#include "app/Unit1Seznamy.h"
#include "gps/Gps.h"
#include "mapview/Bubliny.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/Data.h"
#include "model/Entita.h"
#include "model/Oblast.h"
#include "model/NazvyKonstant.h"
#include "platform/Kodovani.h"
#include "route/Itinerar.h"
#include "route/Profil.h"
#include "tests/app/Unit1Okno.h"

namespace {

struct TOknoBublin {
    okno::TOkno o;
    TForm1& w = *o.w;
    TOknoBublin()
    {
        o.OtevriOblast();
        w.BCelaMapaClick();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }
    // A route of four legs through the area, shown with its lists and profile.
    void zobrazTrasu()
    {
        w.Trasa = okno::ProjdiOblast(*w.Oblast, 4, 1, "").release();
        w.ZobrazOtevrenouTrasu();
    }
    QPoint pixel(const TUzel* u) const
    {
        int x = 0, y = 0;
        w.Mapa->PrevedNaPixely(u->ZemDelka, u->ZemSirka, x, y);
        return {x, y};
    }
    // The mouse comes to rest at a pixel of the map; the bubble timer then runs out.
    void najed(QPoint p)
    {
        QCursor::setPos(w.PBMapa->mapToGlobal(p));
        QTest::mouseMove(w.PBMapa, p);
        w.Image3MouseMove(p.x(), p.y());
    }
    void vyprsi()
    {
        ASSERT_TRUE(w.TBublina->isActive());
        w.TBublinaTimer();
    }
    // A named place drawn well inside the map with no other place near it.
    TUzel* samotneMisto() const
    {
        for (const TUzelMapy& r : w.Mapa->UzlyMapy) {
            if (!r.Uzel || r.Uzel->Nazev.empty() || r.x < 40 || r.y < 40 || r.x > w.PBMapa->width() - 40 ||
                r.y > w.PBMapa->height() - 40 || r.Uzel->JeSkrytyDruh())
                continue;
            if (w.Mapa->NajdiMisto(r.x, r.y, 10, true, true, false) == r.Uzel && !w.Mapa->NajdiObjekt(r.x, r.y, 10))
                return r.Uzel;
        }
        return nullptr;
    }
    int viditelnych() const
    {
        int n = 0;
        for (QWidget* b : std::initializer_list<QWidget*>{FBublinaUzlu, FBublinaHrany, FBublinaEntity, FBublinaOblasti})
            n += b->isVisible();
        return n;
    }
};

std::string Text(const QLabel* l) { return platform::qStringToCp1250(l->text()); }

} // namespace

TEST(Bubliny, ARestingMouseGetsThePlaceBubbleAndTheNextMoveHidesIt)
{
    TOknoBublin t;
    TForm1& w = t.w;
    ASSERT_EQ(QApplication::activeWindow(), &w);
    TUzel* u = t.samotneMisto();
    ASSERT_NE(u, nullptr);
    t.najed(t.pixel(u));
    EXPECT_EQ(w.TBublina->interval(), 500);
    EXPECT_TRUE(w.TBublina->isSingleShot());
    t.vyprsi();
    ASSERT_TRUE(FBublinaUzlu->isVisible());
    EXPECT_EQ(t.viditelnych(), 1);
    EXPECT_EQ(Text(FBublinaUzlu->LNazev), u->VratAutoNazev(true));
    EXPECT_EQ(Text(FBublinaUzlu->LVyska), VyskaMistaBubliny(*u));
    // The bubble sits one pixel right and below the cursor, unless the screen edge is nearer.
    const QPoint kurzor = QCursor::pos();
    const QSize obrazovka = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(FBublinaUzlu->pos(), UdrzNaObrazovce(kurzor + QPoint(1, 1), FBublinaUzlu->size(), obrazovka));
    // While one is shown the timer shows no other.
    w.TBublinaTimer();
    EXPECT_EQ(t.viditelnych(), 1);

    t.najed(t.pixel(u) + QPoint(1, 0));
    EXPECT_EQ(t.viditelnych(), 0);
    EXPECT_TRUE(w.TBublina->isActive());
    // A dialog or another window taking over hides the bubble and drops the waiting one.
    t.vyprsi();
    ASSERT_EQ(t.viditelnych(), 1);
    t.najed(t.pixel(u));
    QEvent pryc(QEvent::WindowDeactivate);
    QApplication::sendEvent(&w, &pryc);
    EXPECT_EQ(t.viditelnych(), 0);
    EXPECT_FALSE(w.TBublina->isActive());
    t.najed(t.pixel(u) + QPoint(1, 0));

    // A waypoint on the place is described instead of the place.
    TWpt wpt;
    wpt.Nazev = "Stud\xE1nka";
    wpt.Vyska = 512.8;
    w.Mapa->WptsMapy.push_back({t.pixel(u).y(), t.pixel(u).x(), &wpt});
    t.vyprsi();
    ASSERT_TRUE(FBublinaUzlu->isVisible());
    EXPECT_EQ(Text(FBublinaUzlu->LNazev), "Stud\xE1nka");
    EXPECT_EQ(Text(FBublinaUzlu->LTyp), "Waypoint");
    EXPECT_EQ(Text(FBublinaUzlu->LVyska), "512m n.m.");
    w.Mapa->WptsMapy.clear();

    // A hidden kind gives no bubble at all; editing mode shows it.
    const int druh = u->Druh;
    u->Druh = 25;
    t.najed(t.pixel(u));
    t.vyprsi();
    EXPECT_EQ(t.viditelnych(), 0);
    u->Druh = druh;

    // With the map's bubbles switched off a move does not arm the timer.
    FNast->Mapa.Bublina = false;
    t.najed(t.pixel(u) + QPoint(2, 0));
    EXPECT_FALSE(w.TBublina->isActive());
    FNast->Mapa.Bublina = true;
}

TEST(Bubliny, APathOfTheRouteShowsItsLengthAndTheKilometreUnderTheCursor)
{
    okno::TUzivatel uzivatel;
    TOknoBublin t;
    TForm1& w = t.w;
    t.zobrazTrasu();
    w.BZoomTrasaClick();
    QApplication::processEvents();
    const std::vector<THrana*> cesty = CestyTrasy(*w.Trasa);
    const std::vector<TUzel*> mista = MistaTrasy(*w.Trasa);
    ASSERT_GE(cesty.size(), 2u);
    // A point of the second leg's drawn segments away from places and objects.
    QPoint bod(-1, -1);
    for (const THranaMapy& r : w.Mapa->HranyMapy) {
        if (r.Hrana != cesty[1])
            continue;
        const QPoint p(int((r.x1 + r.x2) / 2), int((r.y1 + r.y2) / 2));
        const TNalezBubliny n = NajdiNaMape(*w.Mapa, p.x(), p.y());
        if (n.Cesta == cesty[1] && !n.Objekt) {
            bod = p;
            break;
        }
    }
    ASSERT_NE(bod, QPoint(-1, -1));
    t.najed(bod);
    t.vyprsi();
    ASSERT_TRUE(FBublinaHrany->isVisible());
    EXPECT_EQ(Text(FBublinaHrany->LDelka), RadekDelkyCesty(*cesty[1], mista[2]));
    EXPECT_EQ(Text(FBublinaHrany->LNazev), NazevCestyBubliny(*cesty[1], mista[2]));
    ASSERT_TRUE(FBublinaHrany->IPoznamka->isVisible()) << "the distance along the route";
    // The kilometre lies within the second leg.
    double delka = 0, sirka = 0;
    w.Mapa->PrevedNaSouradnice(bod.x(), bod.y(), delka, sirka);
    const std::string km = TextPoziceNaCeste(*w.Trasa, *cesty[1], delka, sirka);
    const double hodnota = std::stod(km);
    EXPECT_GE(hodnota, cesty[0]->Delka - 0.1);
    EXPECT_LE(hodnota, cesty[0]->Delka + cesty[1]->Delka + 0.1);
}

TEST(Bubliny, TheObjectBubbleIsSizedToItsTextsAndKeptInsideTheScreen)
{
    TOknoBublin t;
    TNazvyKonstant nazvy;
    nazvy.NastavVestavene();
    TEntita e;
    e.Typ = TypLinie;
    e.Nazev = "Dlouh\xFD potok p\xF8" "es cel\xE9 \xFA" "dol\xED";
    const QSize obrazovka = QGuiApplication::primaryScreen()->geometry().size();
    FBublinaEntity->move(obrazovka.width() - 40, 100);
    FBublinaEntity->Zobraz(&e, false, nazvy);
    ASSERT_TRUE(FBublinaEntity->isVisible());
    EXPECT_GT(FBublinaEntity->width(), 40);
    EXPECT_EQ(FBublinaEntity->x() + FBublinaEntity->width(), obrazovka.width());
    EXPECT_EQ(FBublinaEntity->y(), 100);
    EXPECT_EQ(FBublinaEntity->width(), 2 * 8 + std::max(FBublinaEntity->LNazev->width(), FBublinaEntity->LTyp->width()));
    const int sJmenem = FBublinaEntity->height();
    FBublinaEntity->move(10, obrazovka.height() - 5);
    e.Nazev.clear();
    FBublinaEntity->Zobraz(&e, false, nazvy);
    EXPECT_LT(FBublinaEntity->height(), sJmenem) << "one line without the name";
    EXPECT_EQ(FBublinaEntity->y() + FBublinaEntity->height(), obrazovka.height());
    EXPECT_EQ(FBublinaEntity->LTyp->y(), FBublinaEntity->LNazev->y());
    // In editing mode an unnamed object shows its ID.
    e.ID = 77;
    FBublinaEntity->Zobraz(&e, true, nazvy);
    EXPECT_EQ(Text(FBublinaEntity->LNazev), e.VratNazev());
}

TEST(Bubliny, AJunctionsKindDoesNotRunIntoItsHeight)
{
    TOknoBublin t;
    TNazvyKonstant nazvy;
    nazvy.NastavVestavene();
    int krizovatka = -1, kratky = -1;
    for (int d = 1; d < PocetTypuMista; ++d) {
        const std::string n = platform::cp1250ToUtf8(nazvy.NazevTypuMista[d]);
        if (n == "Křižovatka/křížení")
            krizovatka = d;
        if (n == "Most")
            kratky = d;
    }
    ASSERT_GT(krizovatka, 0);
    ASSERT_GT(kratky, 0);
    const TFBublinaUzlu& b = *FBublinaUzlu;
    const struct {
        int druh;
        double vyska;
    } pripady[] = {{krizovatka, 640}, {krizovatka, 1234}, {kratky, 640}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.druh);
        TUzel u; // unnamed: the bubble names it by its kind
        u.ID = 9;
        u.Druh = p.druh;
        u.Vyska = p.vyska;
        FBublinaUzlu->hide();
        FBublinaUzlu->Zobraz(t.w.Oblast, &u, nullptr, nullptr, "", nazvy, &ILItinerar(), 0);
        ASSERT_FALSE(b.LTyp->text().isEmpty());
        ASSERT_FALSE(b.LVyska->text().isEmpty());
        // The kind's text ends before the height begins, and the height inside the bubble.
        const int konecTypu = b.LTyp->x() + QFontMetrics(b.LTyp->font()).horizontalAdvance(b.LTyp->text());
        EXPECT_LT(konecTypu, b.LVyska->x());
        EXPECT_EQ(b.LVyska->x() + b.LVyska->width(), b.IFoto->x() - 7);
        EXPECT_EQ(b.LDelka->x() + b.LDelka->width(), b.IFoto->x() - 7);
        EXPECT_EQ(b.width(), b.IFoto->x());
        // A kind that fits leaves the bubble at its designed width.
        if (p.druh == kratky)
            EXPECT_EQ(b.width(), 192);
    }
}

TEST(Bubliny, ThePlaceAndPathBubblesAreLaidOutAroundTheirLinesAndNotes)
{
    TOknoBublin t;
    TNazvyKonstant nazvy;
    nazvy.NastavVestavene();
    TUzel u;
    u.ID = 5;
    u.Nazev = "Lhota";
    u.Druh = 3;
    u.Vyska = 640;
    FBublinaUzlu->hide();
    FBublinaUzlu->move(10, 10);
    FBublinaUzlu->Zobraz(t.w.Oblast, &u, nullptr, nullptr, "", nazvy, &ILItinerar(), 0);
    const TFBublinaUzlu& b = *FBublinaUzlu;
    // The kind's picture stands before the kind; without a note the bubble ends below the
    // coordinates, and without a photo at the photo's left edge.
    EXPECT_EQ(b.LTyp->x(), 8 + 19);
    EXPECT_FALSE(b.IPoznamka->isVisible());
    EXPECT_EQ(b.height(), b.LSirka->y() + b.LSirka->height() + 8);
    EXPECT_EQ(b.width(), b.IFoto->x());
    EXPECT_EQ(b.LVyska->x() + b.LVyska->width(), b.IFoto->x() - 7);
    // Four short lines of note: the bubble grows by four lines of 0.9 of the name's height.
    u.KratkaPoznamka = "a\nb\nc\nd";
    FBublinaUzlu->hide();
    FBublinaUzlu->Zobraz(t.w.Oblast, &u, nullptr, nullptr, "", nazvy, &ILItinerar(), 0);
    EXPECT_EQ(b.PocetRadkuPoznamky, 4);
    ASSERT_TRUE(b.IPoznamka->isVisible());
    EXPECT_EQ(b.IPoznamka->y(), b.LSirka->y() + b.LSirka->height());
    EXPECT_EQ(b.IPoznamka->height(), int(b.LNazev->height() * 0.9 * 4));
    EXPECT_EQ(b.height(), b.IPoznamka->y() + b.IPoznamka->height() + 8);
    // Kind 0: no picture, the kind at the name's left edge.
    u.Druh = 0;
    FBublinaUzlu->hide();
    FBublinaUzlu->Zobraz(t.w.Oblast, &u, nullptr, nullptr, "", nazvy, &ILItinerar(), 0);
    EXPECT_FALSE(b.ITyp->isVisible());
    EXPECT_EQ(b.LTyp->x(), 8);

    // A path bubble is as wide as its widest line, its note lines one name height apart.
    TUzel v;
    v.ID = 17;
    v.ZemDelka = 0.01;
    THrana h;
    h.Delka = 1.26;
    h.NastavUzel(1, &u);
    h.NastavUzel(2, &v);
    h.KratkaPoznamka = "Kolem rybn\xEDka a pak lesem a\xBE k rozcest\xED pod vrchem, kde se cesty d\xEAl\xED na t\xF8i";
    FBublinaHrany->hide();
    FBublinaHrany->Zobraz(&h, &v, "2.5 km", nazvy, &ILItinerar());
    const TFBublinaHrany& c = *FBublinaHrany;
    ASSERT_TRUE(c.IPoznamka->isVisible());
    EXPECT_LE(c.IPoznamka->width(), 258 - 2 * 8);
    EXPECT_GE(c.IPoznamka->height(), 3 * c.LNazev->height()) << "distance, then the note over two lines or more";
    EXPECT_EQ(c.height(), c.IPoznamka->y() + c.IPoznamka->height() + 8);
    EXPECT_EQ(c.width(), 2 * 8 + std::max({c.LNazev->width(), c.LDelka->width(), c.IPoznamka->width(),
                                           c.IZnaceni->x() + c.IZnaceni->width() - 8}));
    EXPECT_EQ(platform::qStringToCp1250(c.LNazev->text()), "Cesta z \"Lhota\" do (17)");
}

TEST(Bubliny, TheAreaBubbleShowsTheCountryRowOnlyForACountryAboveOne)
{
    TOknoBublin t;
    THlavickaOblasti h;
    h.Nazev = "Hory";
    h.Soubor = "7";
    h.Spravce = "Jan";
    h.PocetUzlu = 150;
    h.PocetFotek = 3;
    for (const int stat : {1, 2}) {
        SCOPED_TRACE(stat);
        h.Stat = stat;
        FBublinaOblasti->hide();
        FBublinaOblasti->Zobraz(h, FNast->Prostredi.SlozkaMap);
        const TFBublinaOblasti& b = *FBublinaOblasti;
        EXPECT_EQ(b.LStat->isVisible(), stat > 1);
        EXPECT_EQ(b.LMapa->isVisible(), stat > 1);
        if (stat > 1)
            EXPECT_EQ(Text(b.LMapa), h.VratNazevStatu());
        EXPECT_EQ(Text(b.LNazev), "Mapa Hory (7)");
        EXPECT_EQ(Text(b.LPocetMist), "150");
        EXPECT_EQ(Text(b.LPocetFotek), "3");
        EXPECT_FALSE(Text(b.LAktualizace).empty()) << "the generated area's file date";
        // The right column starts after the widest left value; the bubble ends after the widest count.
        EXPECT_GT(b.LPocetMist2->x(), b.LAktualizace->x() + b.LAktualizace->width());
        int w3 = 0;
        for (const QLabel* l : {b.LPocetMist, b.LPocetCest, b.LPocetObjektu, b.LPocetFotek, b.LPocetTextu})
            w3 = std::max(w3, l->width());
        const int mezera = b.LAktualizace->x() - b.LAktualizace2->x() - b.LAktualizace2->width();
        EXPECT_EQ(b.width(), b.LPocetMist->x() + w3 + mezera);
    }
}

TEST(Bubliny, OverTheProfileAPlaceOfTheRouteShowsItsKilometre)
{
    okno::TUzivatel uzivatel;
    TOknoBublin t;
    TForm1& w = t.w;
    t.zobrazTrasu();
    w.TSTrasa->setCurrentIndex(0);
    QApplication::processEvents();
    ASSERT_NE(w.Profil, nullptr);
    ASSERT_GT(w.Profil->VratKmNaPixel(), 0);
    const std::vector<TUzel*> mista = MistaTrasy(*w.Trasa);
    // The first column that finds a route place other than the start, and no path.
    int sloupec = -1;
    TUzel* misto = nullptr;
    for (int x = w.Profil->LevyOkraj + 15; x < w.IProfil->width() - 1 && sloupec < 0; ++x) {
        TUzel* u = nullptr;
        THrana* h = nullptr;
        w.Profil->NajdiMistoNeboCestu(x - w.Profil->LevyOkraj, PolomerBubliny, false, u, h);
        if (u && !h && u != mista.front() && !u->JeSkrytyDruh()) {
            sloupec = x;
            misto = u;
        }
    }
    ASSERT_GE(sloupec, 0);
    const QPoint p(sloupec, w.IProfil->height() / 2);
    QCursor::setPos(w.IProfil->mapToGlobal(p));
    w.OblastKurzoru = 1;
    w.IProfilMouseMove(p.x(), p.y());
    ASSERT_TRUE(w.TBublina->isActive());
    w.TBublinaTimer();
    ASSERT_TRUE(FBublinaUzlu->isVisible());
    EXPECT_EQ(Text(FBublinaUzlu->LNazev), misto->VratAutoNazev(true));
    const double d = (sloupec - w.Profil->LevyOkraj) * w.Profil->VratKmNaPixel();
    EXPECT_EQ(FBublinaUzlu->PocetRadkuPoznamky, 1 + !misto->VratPopis().empty());
    EXPECT_FALSE(TextProfiluMista(*w.Trasa, misto, d).empty());

    // The profile's own setting switches its bubbles off.
    FNast->Profil.Bublina = false;
    w.IProfilMouseMove(p.x() + 1, p.y());
    EXPECT_FALSE(w.TBublina->isActive());
    EXPECT_FALSE(FBublinaUzlu->isVisible());
    FNast->Profil.Bublina = true;
}

TEST(Bubliny, APhotoSetsTheHeightUnlessTheNoteIsLongerAndATextItemGetsItsSymbol)
{
    TOknoBublin t;
    TNazvyKonstant nazvy;
    nazvy.NastavVestavene();
    testsupport::ScratchDir d;
    QImage obraz(60, 40, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    ASSERT_TRUE(obraz.save(QString::fromStdString((d / "f.jpg").string())));
    {
        std::FILE* f = std::fopen((d / "t.txt").string().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("text", f);
        std::fclose(f);
    }
    TOblast o;
    o.Data = std::make_unique<TProudDat>();
    TData foto, text;
    ASSERT_TRUE(foto.NactiZeSouboru(*o.Data, d / "f.jpg", 1));
    ASSERT_TRUE(text.NactiZeSouboru(*o.Data, d / "t.txt", 2));
    TUzel u;
    u.Nazev = "Mlyn";
    u.Media->Pridej(&foto);
    const TFBublinaUzlu& b = *FBublinaUzlu;
    const struct {
        const char* poznamka;
        bool vyskaFotky;
    } pripady[] = {{"", true}, {"a\nb\nc", true}, {"a\nb\nc\nd", false}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.poznamka);
        u.KratkaPoznamka = p.poznamka;
        FBublinaUzlu->hide();
        FBublinaUzlu->Zobraz(&o, &u, nullptr, nullptr, "", nazvy, &ILItinerar(), 0);
        ASSERT_TRUE(b.IFoto->isVisible());
        EXPECT_EQ(b.width(), b.IFoto->x() + b.IFoto->width() + 8);
        if (p.vyskaFotky)
            EXPECT_EQ(b.height(), b.IFoto->height() + 2 * b.IFoto->y());
        else
            EXPECT_EQ(b.height(), b.IPoznamka->y() + b.IPoznamka->height() + 8);
        EXPECT_FALSE(b.IText->isVisible());
    }
    // The picture is drawn: a red pixel in the middle of the photo.
    const QImage f = b.IFoto->pixmap().toImage();
    const QColor c = f.pixelColor(f.width() / 2, f.height() / 2);
    EXPECT_GT(c.red(), 200);
    EXPECT_LT(c.green(), 60);

    u.Media->Pridej(&text);
    FBublinaUzlu->hide();
    FBublinaUzlu->Zobraz(&o, &u, nullptr, nullptr, "", nazvy, &ILItinerar(), 0);
    EXPECT_TRUE(b.IText->isVisible());
    EXPECT_EQ(b.IText->x(), 8 + QFontMetrics(b.LNazev->font()).horizontalAdvance(b.LNazev->text()) + 4);
    u.Media->Vyprazdni();
}
