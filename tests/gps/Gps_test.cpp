// Tests of the in-memory GPS data: ownership, copies and coordinate texts.
#include "gps/Gps.h"

#include <gtest/gtest.h>

namespace {

// Checks the GPS lists and points held in memory: who frees an item, what a copy takes over and
// how a coordinate is written as text. bod makes points on the heap and Pridej hands them to a
// list, which deletes them in SmazVse or when it is destroyed itself. Some tests therefore matter
// as much for what they free at their end as for the values they compare.
TPlt* bod(double x, double y, const std::string& nazev)
{
    auto* p = new TPlt;
    p->ZemDelka = x;
    p->ZemSirka = y;
    p->Nazev = nazev;
    return p;
}

std::vector<std::string> nazvy(const TTrack& t)
{
    std::vector<std::string> v;
    for (const TPlt* p : t)
        v.push_back(p->Nazev);
    return v;
}

} // namespace

TEST(Gps, NewFileHasThreeEmptyListsAndFreesWhatItHolds)
{
    {
        TGpx prazdny;
        EXPECT_EQ(prazdny.Tracks.VratPocet(), 0);
        EXPECT_EQ(prazdny.Routes.VratPocet(), 0);
        EXPECT_EQ(prazdny.Wpts.VratPocet(), 0);
        EXPECT_TRUE(prazdny.NazevSouboru.empty());
    }
    // Filled lists are freed with the file; the leak checker of the test build sees a fault.
    TGpx gpx;
    auto* t = new TTrack;
    t->Pridej(bod(1, 2, "a"));
    gpx.Tracks.Pridej(t);
    auto* r = new TTrack;
    r->Pridej(bod(3, 4, "b"));
    gpx.Routes.Pridej(r);
    gpx.Wpts.Pridej(new TWpt);
    // A null item is not stored, so the count stays at 1.
    gpx.Wpts.Pridej(nullptr);
    EXPECT_EQ(gpx.Wpts.VratPocet(), 1);
}

TEST(Gps, NewPointsHaveZeroNumbersAndEmptyTexts)
{
    TWpt w;
    EXPECT_EQ(w.ZemDelka, 0);
    EXPECT_EQ(w.ZemSirka, 0);
    EXPECT_EQ(w.Vyska, 0);
    EXPECT_EQ(w.Cas, 0);
    EXPECT_EQ(w.Datum, 0);
    EXPECT_EQ(w.Druh, 0);
    EXPECT_TRUE(w.Nazev.empty() && w.Komentar.empty() && w.Popis.empty() && w.Odkaz.empty() &&
                w.Typ.empty());
}

TEST(Gps, EmptyingListsKeepsThemUsable)
{
    TTracks tracks;
    tracks.SmazVse(); // empty list: nothing happens
    EXPECT_EQ(tracks.VratPocet(), 0);
    for (int i = 0; i < 3; ++i) {
        auto* t = new TTrack;
        t->Pridej(bod(i, i, "p"));
        tracks.Pridej(t);
    }
    // Deletes the tracks and, through them, their points.
    tracks.SmazVse();
    EXPECT_EQ(tracks.VratPocet(), 0);
    tracks.Pridej(new TTrack);
    EXPECT_EQ(tracks.VratPocet(), 1);

    TWpts wpts;
    wpts.Pridej(new TWpt);
    wpts.Pridej(new TWpt);
    wpts.SmazVse();
    EXPECT_EQ(wpts.VratPocet(), 0);
}

TEST(Gps, TrackCopyAppendsAfterTargetPointsAndTakesNameAndComment)
{
    TTrack zdroj;
    zdroj.Nazev = "Okruh";
    zdroj.Komentar = "vylet.gpx";
    zdroj.Pridej(bod(14.1, 50.1, "z1"));
    zdroj.Pridej(bod(14.2, 50.2, "z2"));
    zdroj.front()->Vyska = 312.5;
    zdroj.front()->Cas = 0.25;
    zdroj.front()->Datum = 45000;

    TTrack cil;
    cil.Nazev = "stary";
    cil.Komentar = "stary.gpx";
    cil.Pridej(bod(1, 1, "c1"));
    // The copy goes from the object to the argument: points are appended, name and comment are
    // replaced.
    zdroj.Kopiruj(&cil);

    EXPECT_EQ(nazvy(cil), (std::vector<std::string>{"c1", "z1", "z2"}));
    EXPECT_EQ(cil.Nazev, "Okruh");
    EXPECT_EQ(cil.Komentar, "vylet.gpx");
    // Position 0 holds the target's old point c1, so the first copied point is at position 1.
    const TPlt* kopie = *std::next(cil.begin());
    EXPECT_NE(kopie, zdroj.front()); // new objects, so deleting the source keeps the copies
    EXPECT_EQ(kopie->ZemDelka, 14.1);
    EXPECT_EQ(kopie->ZemSirka, 50.1);
    EXPECT_EQ(kopie->Vyska, 312.5);
    EXPECT_EQ(kopie->Cas, 0.25);
    EXPECT_EQ(kopie->Datum, 45000);

    // The copy is read after the source's points are gone; had the lists shared the objects, kopie
    // would dangle here.
    zdroj.SmazVse();
    EXPECT_EQ(cil.VratPocet(), 3);
    EXPECT_EQ(kopie->Nazev, "z1");

    // Into itself: each point once more, and the copy ends.
    TTrack sam;
    sam.Pridej(bod(0, 0, "a"));
    sam.Pridej(bod(0, 0, "b"));
    // A loop running to the list's current end would keep meeting the points it has just added, so
    // the copy has to stop after the original two.
    sam.Kopiruj(&sam);
    EXPECT_EQ(nazvy(sam), (std::vector<std::string>{"a", "b", "a", "b"}));
    // A null target must be accepted without a crash.
    sam.Kopiruj(nullptr);
}

TEST(Gps, WaypointCopyTakesEveryField)
{
    TWpt w;
    w.ZemDelka = -3.5;
    w.ZemSirka = 40.25;
    w.Vyska = 650;
    w.Nazev = "GC12AB";
    w.Komentar = "koment\xE1\xF8";
    w.Cas = 0.5;
    w.Datum = 44000;
    w.Popis = "popis";
    w.Odkaz = "http://127.0.0.1/cache";
    w.Typ = "Traditional Cache";
    w.Druh = 7;

    TWpt c;
    // Starting from a value other than zero shows that the copy replaces the field.
    c.Druh = 3;
    w.Kopiruj(&c);
    EXPECT_EQ(c.ZemDelka, -3.5);
    EXPECT_EQ(c.ZemSirka, 40.25);
    EXPECT_EQ(c.Vyska, 650);
    EXPECT_EQ(c.Nazev, "GC12AB");
    EXPECT_EQ(c.Komentar, "koment\xE1\xF8");
    EXPECT_EQ(c.Cas, 0.5);
    EXPECT_EQ(c.Datum, 44000);
    EXPECT_EQ(c.Popis, "popis");
    EXPECT_EQ(c.Odkaz, "http://127.0.0.1/cache");
    EXPECT_EQ(c.Typ, "Traditional Cache");
    EXPECT_EQ(c.Druh, 7);

    // Copied as a plain point only the point's fields go over.
    TWpt d;
    // The reference's type selects the plain point's Kopiruj, although the object is a waypoint.
    static_cast<const TPlt&>(w).Kopiruj(&d);
    EXPECT_EQ(d.Nazev, "GC12AB");
    EXPECT_TRUE(d.Popis.empty());
    EXPECT_EQ(d.Druh, 0);
}

TEST(Gps, MovingAListHandsItsItemsOver)
{
    TTracks a;
    auto* t = new TTrack;
    a.Pridej(t);
    TTracks b;
    b.Pridej(new TTrack); // deleted by the assignment below
    b = std::move(a);
    ASSERT_EQ(b.VratPocet(), 1);
    // It is the same pointer, not a copy; the emptied source then has nothing left to delete.
    EXPECT_EQ(b.front(), t);
    EXPECT_EQ(a.VratPocet(), 0);
    TTracks c(std::move(b));
    EXPECT_EQ(c.VratPocet(), 1);
    EXPECT_EQ(b.VratPocet(), 0);
}

TEST(Gps, CoordinateTexts)
{
    struct Pripad {
        double x, y;
        int ktera, zapis;
        const char* ocekavany;
    };
    // ktera 0 picks the longitude x, while 1 and also 7 pick the latitude y. Form 0 keeps the
    // minus sign beside W or S, and zero gets no letter. In form 1, 14.5 gives 14 degrees 30
    // minutes; in form 2, 50.25 gives 50 degrees 15 minutes 0 seconds. The literals are split
    // after \xB0 so that the digits do not join the escape.
    const Pripad pripady[] = {
        {14.5, 50.25, 0, 0, "14.500000E"},
        {14.5, 50.25, 1, 0, "50.250000N"},
        {-14.5, -50.25, 0, 0, "-14.500000W"},
        {-14.5, -50.25, 7, 0, "-50.250000S"},
        {0, 0, 0, 0, "0.000000"},
        {0, 0, 1, 0, "0.000000"},
        {14.5, 50.25, 0, 1, "E 14\xB0" "30.0000' "},
        {14.5, 50.25, 1, 2, "50\xB0" "15'0.00''N"},
    };
    for (const auto& p : pripady) {
        TWpt w;
        w.ZemDelka = p.x;
        w.ZemSirka = p.y;
        EXPECT_EQ(VratTextSouradnice(&w, p.ktera, p.zapis), p.ocekavany)
            << p.x << " " << p.y << " " << p.ktera << " " << p.zapis;
    }
    EXPECT_EQ(VratTextSouradnice(nullptr, 0, 0), "");
}
