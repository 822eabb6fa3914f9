// Tests of the area edits: deleting places (joining two paths), paths and map objects with the
// route checks and the questions to the user, and splitting a path at a place.
#include "model/Upravy.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/Oblast.h"
#include "model/Zurnal.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "tests/model/MalaOblast.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::ScratchDir;

namespace {

// One question as the callback received it. The -1 defaults differ from the icon and button-set
// values the tests expect, so a value that was never filled in shows.
struct Otazka {
    std::string text;
    int ikona = -1;
    int sada = -1;
};

// Records every question and answers with the given button.
struct Uzivatel {
    int odpoved = 0;
    std::vector<Otazka> otazky;
    // The returned callback holds a pointer to this object, so the object must outlive it. It
    // reads odpoved only when called, so a test may change the answer between two deletions.
    TDotaz dotaz()
    {
        return [this](const std::string& text, int ikona, int sada) {
            otazky.push_back({text, ikona, sada});
            return odpoved;
        };
    }
};

// The texts are single-byte strings. A \x escape swallows each hex digit that follows it, so when
// editing, split the literal if the next letter is a to f or a digit.
const std::string kOdmitnuti = "Odstra\x9aovan\xe9 m\xedsto se nach\xe1z\xed v nov\xe9 trase.";
// The # marks where the names of the stored routes are put in.
const std::string kPotvrzeni = "Varov\xe1n\xed: m\xedsto se nach\xe1z\xed v trase #";

// The two helpers delete from the shared area o with the recording user and progress. Tests that
// loop over cases build an area of their own and call SmazMisto directly, so that no journal
// carries over from one case to the next.
class Mazani : public ::testing::Test {
protected:
    void SetUp() override { o.NastavSoubor("7"); }
    bool smazMisto(TUzel* u, const TTrasa* trasa = nullptr)
    {
        return SmazMisto(o, u, trasa, slozka.path(), &prubeh, kOdmitnuti, kPotvrzeni, uzivatel.dotaz());
    }
    bool smazCestu(THrana* h, const TTrasa* trasa = nullptr)
    {
        return SmazCestu(o, h, trasa, slozka.path(), &prubeh, kOdmitnuti, kPotvrzeni, uzivatel.dotaz());
    }
    ScratchDir slozka;
    TOblast o;
    Uzivatel uzivatel;
    mala::Prubeh prubeh;
};

TEST_F(Mazani, PlaceWithoutPathsIsOneLoneLine)
{
    TUzel* u = mala::misto(o, 1, "A", 16, 49);
    // Taken before the deletion, because afterwards the place is gone from the area.
    const std::string radek = "ODSTRANENI " + u->PrevedNaText();
    ASSERT_TRUE(smazMisto(u));
    EXPECT_EQ(o.Report, std::vector<std::string>{radek});
    EXPECT_EQ(o.Uzly->VratPocet(), 0);
    EXPECT_TRUE(uzivatel.otazky.empty());
}

TEST_F(Mazani, PlaceWithOneOrThreePathsIsOneGroupThatOneUndoRestores)
{
    // Two is left out on purpose: with exactly two paths they are joined instead of removed.
    for (int pocet : {1, 3}) {
        TOblast a;
        a.NastavSoubor("7");
        TUzel* u = mala::misto(a, 1, "U", 16, 49);
        std::vector<std::string> cekane{"ZACATEK"};
        for (int i = 0; i < pocet; ++i) {
            TUzel* v = mala::misto(a, 10 + i, "V" + std::to_string(i), 16.01 + 0.01 * i, 49);
            THrana* h = mala::cesta(a, 20 + i, u, v, 1.0 + i);
            // Path lines are expected in the order the paths were attached, ahead of the line of
            // the place they met at.
            cekane.push_back("ODSTRANENI " + h->PrevedNaText());
        }
        cekane.push_back("ODSTRANENI " + u->PrevedNaText());
        cekane.push_back("KONEC");
        // There is no current route and no stored one, so no question is expected and the callback
        // can be empty.
        ASSERT_TRUE(SmazMisto(a, u, nullptr, slozka.path(), nullptr, "", "", {}));
        EXPECT_EQ(a.Report, cekane);
        EXPECT_EQ(a.Hrany->VratPocet(), 0);
        for (TUzel* m : mala::mista(a))
            EXPECT_EQ(m->VratPocetHran(), 0);
        int druh = 0;
        Zpet(a, nullptr, druh);
        EXPECT_EQ(a.Hrany->VratPocet(), pocet);
        EXPECT_EQ(a.Uzly->VratPocet(), pocet + 1);
        // The group has pocet + 3 lines, so 4 or 6. A single Zpet steps back over the whole of it
        // to -1, the position before the first line.
        EXPECT_EQ(a.IndexReportu, -1);
    }
}

// Joining the two paths of a deleted place, for every way the two can meet it. E1 has length 1.2,
// E2 0.8; each has two shape points and two profile points counted from its own end place 1.
TEST_F(Mazani, TwoPathsOfADeletedPlaceBecomeOne)
{
    struct Pripad {
        int k1, k2; // the end of E1 and of E2 that stands at the place
        mala::Body tvar;
        mala::Body profil;
        // True exactly when k1 is 1: E1 keeps its direction, so when it starts at the deleted
        // place, E2 has to go in front of it.
        bool odO; // the joined path runs from E2's far end
    };
    const mala::Body t1{{16.003, 49.001}, {16.006, 49.002}};
    const mala::Body t2{{16.013, 48.999}, {16.016, 48.998}};
    const std::pair<double, double> u{16.01, 49.0};
    // Height of the deleted place. The place lives on as a shape point and as a profile point with
    // this height.
    const double h = 400;
    // Distances are counted from the new start. For 2,1 E2's points move by E1's length: 0.2 + 1.2
    // = 1.4. For 2,2 E2 is also turned round: 0.8 - 0.5 + 1.2 = 1.5 comes before 0.8 - 0.2 + 1.2 =
    // 1.8. For 1,1 the turned E2 comes first with 0.3 and 0.6, the place stands at 0.8, and E1's
    // 0.4 becomes 1.2. For 1,2 E2 leads without turning.
    const Pripad pripady[] = {
        {2, 1, {t1[0], t1[1], u, t2[0], t2[1]}, {{0.4, 310}, {0.9, 320}, {1.2, h}, {1.4, 410}, {1.7, 420}}, false},
        {2, 2, {t1[0], t1[1], u, t2[1], t2[0]}, {{0.4, 310}, {0.9, 320}, {1.2, h}, {1.5, 420}, {1.8, 410}}, false},
        {1, 1, {t2[1], t2[0], u, t1[0], t1[1]}, {{0.3, 420}, {0.6, 410}, {0.8, h}, {1.2, 310}, {1.7, 320}}, true},
        {1, 2, {t2[0], t2[1], u, t1[0], t1[1]}, {{0.2, 410}, {0.5, 420}, {0.8, h}, {1.2, 310}, {1.7, 320}}, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::to_string(p.k1) + "," + std::to_string(p.k2));
        TOblast a;
        a.NastavSoubor("7");
        TUzel* A = mala::misto(a, 1, "A", 16.0, 49.0);
        TUzel* U = mala::misto(a, 2, "U", u.first, u.second, h);
        TUzel* O = mala::misto(a, 3, "O", 16.02, 49.0);
        const mala::Body pr1{{0.4, 310}, {0.9, 320}};
        const mala::Body pr2{{0.2, 410}, {0.5, 420}};
        THrana* e1 = p.k1 == 2 ? mala::cesta(a, 10, A, U, 1.2, t1, pr1, "Lesn\xed")
                               : mala::cesta(a, 10, U, A, 1.2, t1, pr1, "Lesn\xed");
        THrana* e2 = p.k2 == 1 ? mala::cesta(a, 11, U, O, 0.8, t2, pr2) : mala::cesta(a, 11, O, U, 0.8, t2, pr2);
        // Different minutes show whose survive: the joined path keeps E1's 15, and E2's 9 are not
        // added.
        e1->MinutyTam = 15;
        e2->MinutyTam = 9;
        // Written down now, since the join changes E1 in place and takes E2 out of the area.
        const std::string stary1 = e1->PrevedNaText();
        const std::string stary2 = e2->PrevedNaText();
        const std::string radekU = U->PrevedNaText();

        ASSERT_TRUE(SmazMisto(a, U, nullptr, slozka.path(), nullptr, "", "", {}));
        ASSERT_EQ(a.Hrany->VratPocet(), 1);
        // The same object as before, not a new path, which is why the journal records a change of
        // E1 and a removal of E2.
        ASSERT_EQ(a.Hrany->VratPrvni(), e1);
        EXPECT_DOUBLE_EQ(e1->Delka, 2.0);
        EXPECT_EQ(e1->MinutyTam, 15);
        EXPECT_EQ(e1->Nazev, "Lesn\xed");
        // O takes the end of E1 where the deleted place stood, and A keeps the end it had.
        EXPECT_EQ(e1->Uzel1, p.odO ? O : A);
        EXPECT_EQ(e1->Uzel2, p.odO ? A : O);
        EXPECT_EQ(e1->IDUzlu1, e1->Uzel1->ID);
        EXPECT_EQ(e1->IDUzlu2, e1->Uzel2->ID);
        EXPECT_EQ(mala::body(*e1->Tvar), p.tvar);
        const mala::Body profil = mala::body(*e1->Profil);
        ASSERT_EQ(profil.size(), p.profil.size());
        // Distances come from sums and differences of fractions, so they are compared with a
        // tolerance; heights are carried over and must match exactly.
        for (std::size_t i = 0; i < profil.size(); ++i) {
            EXPECT_NEAR(profil[i].first, p.profil[i].first, 1e-12) << i;
            EXPECT_EQ(profil[i].second, p.profil[i].second) << i;
        }
        // O knew only E2 before, so the join must also swap the entry in its list of paths.
        EXPECT_EQ(O->Hrany(), std::vector<THrana*>{e1});
        EXPECT_EQ(A->Hrany(), std::vector<THrana*>{e1});
        EXPECT_FALSE(a.Uzly->NajdiPodleID(2));
        // Three lines, so bracketed: one undo must not leave a shortened path behind.
        EXPECT_EQ(a.Report, (std::vector<std::string>{"ZACATEK", "UPRAVA " + stary1 + "@@@" + e1->PrevedNaText(),
                                                      "ODSTRANENI " + stary2, "ODSTRANENI " + radekU, "KONEC"}));
        int druh = 0;
        Zpet(a, nullptr, druh);
        // Looked up again by ID, because E2 had left the area and the old pointer must not be
        // used.
        ASSERT_TRUE(a.Hrany->NajdiPodleID(10) && a.Hrany->NajdiPodleID(11));
        // Equal lines mean that ends, length, shape and profile are all back, not just the number
        // of paths.
        EXPECT_EQ(a.Hrany->NajdiPodleID(10)->PrevedNaText(), stary1);
        EXPECT_EQ(a.Hrany->NajdiPodleID(11)->PrevedNaText(), stary2);
        EXPECT_EQ(a.Uzly->NajdiPodleID(2)->VratPocetHran(), 2);
        EXPECT_EQ(O->VratPocetHran(), 1);
    }
}

TEST_F(Mazani, PlaceOfTheCurrentRouteIsRefused)
{
    TUzel* a = mala::misto(o, 1, "A", 16, 49);
    TUzel* b = mala::misto(o, 2, "B", 16.01, 49);
    THrana* h = mala::cesta(o, 3, a, b, 1.0);
    TTrasa trasa;
    // A route is a start place followed by steps, each a path and the place it leads to.
    trasa.PridejStart(a);
    trasa.PridejCestu(h, b);
    // The user's answer is 0 here, which counts as Yes in a confirmation, yet the deletion is
    // still refused: this is a notice, not a choice.
    EXPECT_FALSE(smazMisto(b, &trasa));
    EXPECT_FALSE(smazCestu(h, &trasa));
    ASSERT_EQ(uzivatel.otazky.size(), 2u);
    EXPECT_EQ(uzivatel.otazky[0].text, kOdmitnuti);
    EXPECT_EQ(uzivatel.otazky[0].ikona, 2);
    EXPECT_EQ(uzivatel.otazky[0].sada, 0);
    EXPECT_EQ(o.Uzly->VratPocet(), 2);
    EXPECT_EQ(o.Hrany->VratPocet(), 1);
    EXPECT_TRUE(o.Report.empty());
}

// Adds the places A, B and C in a row, with three routes stored on disk. The area itself has not
// read them, so the first deletion in a test has to.
class UlozeneTrasy : public Mazani {
protected:
    void SetUp() override
    {
        // Must come first, as it gives the area the name 7, under which the route file is saved
        // below.
        Mazani::SetUp();
        a = mala::misto(o, 1, "A", 16, 49);
        b = mala::misto(o, 2, "B", 16.01, 49);
        c = mala::misto(o, 3, "C", 16.02, 49);
        ab = mala::cesta(o, 10, a, b, 1.0);
        bc = mala::cesta(o, 11, b, c, 1.0);
        TUkazateleNaTrasy trasy;
        auto pridej = [&](const char* nazev, std::vector<std::pair<THrana*, TUzel*>> useky) {
            auto* t = new TTrasa;
            t->ID = trasy.VratPocet() + 1;
            t->Nazev = nazev;
            t->PridejStart(a);
            for (auto [h, u] : useky)
                t->PridejCestu(h, u);
            trasy.Pridej(t);
        };
        pridej("Okruh A", {{ab, b}, {bc, c}});
        // This route stops at B, so deleting the path from B to C must not name it.
        pridej("Kr\xe1tk\xe1", {{ab, b}});
        pridej("Okruh B", {{ab, b}, {bc, c}});
        ASSERT_TRUE(UlozTrasy(trasy, *SouborTrasOblasti(slozka.path(), "7"), false));
        // The area never gets this list, so it can learn of the routes only from the file.
        trasy.SmazVse();
    }
    TUzel *a, *b, *c;
    THrana *ab, *bc;
};

TEST_F(UlozeneTrasy, ConfirmationNamesTheStoredRoutesAndNoKeepsEverything)
{
    uzivatel.odpoved = 1; // No
    EXPECT_FALSE(smazCestu(bc));
    ASSERT_EQ(uzivatel.otazky.size(), 1u);
    // Routes are named in their stored order, and the one that does not use the path is missing.
    EXPECT_EQ(uzivatel.otazky[0].text, "Varov\xe1n\xed: m\xedsto se nach\xe1z\xed v trase \n \x95 Okruh A\n \x95 Okruh B");
    EXPECT_EQ(uzivatel.otazky[0].ikona, 0);
    EXPECT_EQ(uzivatel.otazky[0].sada, 2);
    EXPECT_EQ(o.Hrany->VratPocet(), 2);
    EXPECT_TRUE(o.Report.empty());
    ASSERT_TRUE(o.Trasy); // read once, kept after the refusal
    EXPECT_EQ(o.Trasy->VratPocet(), 3);
    EXPECT_EQ(prubeh.pozice, 0);

    uzivatel.odpoved = 0; // Yes
    EXPECT_TRUE(smazCestu(bc));
    EXPECT_FALSE(o.Trasy); // dropped, to be read again
    EXPECT_EQ(o.Hrany->VratPocet(), 1);
    EXPECT_EQ(o.Report.size(), 1u);
    EXPECT_EQ(c->VratPocetHran(), 0);
}

TEST_F(UlozeneTrasy, PlaceOfNoStoredRouteIsDeletedWithoutAQuestion)
{
    TUzel* d = mala::misto(o, 4, "D", 16.03, 49);
    EXPECT_TRUE(smazMisto(d));
    EXPECT_TRUE(uzivatel.otazky.empty());
    // The routes had to be read to find that none passes D. The list stays, unlike after a
    // confirmed deletion of a path that routes use.
    ASSERT_TRUE(o.Trasy);
    EXPECT_EQ(o.Trasy->VratPocet(), 3);
}

TEST_F(UlozeneTrasy, UnreadableRouteFileRefusesTheDeletion)
{
    // Overwrites the good file from SetUp with 9 bytes: two control bytes and seven letters. D
    // lies on no route, so only the failed read can cause the refusal.
    testsupport::writeFile(*SouborTrasOblasti(slozka.path(), "7"), std::string("\x01\x05garbage", 9));
    TUzel* d = mala::misto(o, 4, "D", 16.03, 49);
    EXPECT_FALSE(smazMisto(d));
    ASSERT_EQ(uzivatel.otazky.size(), 1u);
    EXPECT_EQ(uzivatel.otazky[0].ikona, 2);
    EXPECT_EQ(o.Uzly->NajdiPodleID(4), d);
    // A failed read leaves no list behind that could pass for an area without routes.
    EXPECT_FALSE(o.Trasy);
}

// A bar separates the fields of a journal line and a line break ends it, so such texts could not
// be read back for an undo.
TEST_F(Mazani, TextsThatCannotBeJournalledRefuseTheDeletion)
{
    TUzel* a = mala::misto(o, 1, "A", 16, 49);
    TUzel* b = mala::misto(o, 2, "B", 16.01, 49);
    THrana* h = mala::cesta(o, 3, a, b, 1.0);
    h->Nazev = "Cesta|zkratka";
    TEntita* e = mala::objekt(o, 4, "Les\r\nBor");
    // The place's own name is fine; its path with the bar would need a line in the same group, so
    // the whole deletion is refused and nothing is changed halfway.
    EXPECT_FALSE(smazMisto(a));
    EXPECT_FALSE(smazCestu(h));
    EXPECT_FALSE(SmazObjekt(o, e));
    EXPECT_EQ(o.Uzly->VratPocet(), 2);
    EXPECT_EQ(o.Hrany->VratPocet(), 1);
    EXPECT_EQ(o.Entity->VratPocet(), 1);
    EXPECT_EQ(a->VratPocetHran(), 1);
    EXPECT_TRUE(o.Report.empty());
    // Three refusals but two questions, as SmazObjekt takes no callback and reports only through
    // its result.
    ASSERT_EQ(uzivatel.otazky.size(), 2u);
    EXPECT_EQ(uzivatel.otazky[0].ikona, 2);
}

TEST_F(Mazani, PathAndObjectAreLoneLines)
{
    TUzel* a = mala::misto(o, 1, "A", 16, 49);
    TUzel* b = mala::misto(o, 2, "B", 16.01, 49);
    THrana* h = mala::cesta(o, 3, a, b, 1.0);
    TEntita* e = mala::objekt(o, 4, "Les");
    const std::string radekCesty = "ODSTRANENI " + h->PrevedNaText();
    const std::string radekObjektu = "ODSTRANENI " + e->PrevedNaText();
    // Any value but 0 will do, so that the check below proves the deletion reset it.
    prubeh.pozice = 37;
    ASSERT_TRUE(smazCestu(h));
    EXPECT_EQ(prubeh.pozice, 0);
    ASSERT_TRUE(SmazObjekt(o, e));
    EXPECT_EQ(o.Report, (std::vector<std::string>{radekCesty, radekObjektu}));
    EXPECT_EQ(a->VratPocetHran(), 0);
    EXPECT_EQ(b->VratPocetHran(), 0);
    EXPECT_EQ(o.Entity->VratPocet(), 0);
}

TEST(TextPotvrzeni, HashIsReplacedByBulletLines)
{
    // Each name brings its own line break in front, so the space before the # stays and nothing
    // follows the last name.
    EXPECT_EQ(TextPotvrzeni("v trase #", {"A", "B"}), "v trase \n \x95 A\n \x95 B");
}

TEST(Rozdeleni, PathIsSplitAtAPlace)
{
    TOblast o;
    TUzel* a = mala::misto(o, 1, "A", 16.00, 49);
    TUzel* b = mala::misto(o, 2, "B", 16.04, 49);
    TUzel* u = mala::misto(o, 3, "U", 16.025, 49);
    mala::cesta(o, 7, a, b, 9.0); // a higher path ID elsewhere
    // U lies between the second and third shape points, and the split at 2.5 falls between the
    // profile points at 2.0 and 3.0.
    THrana* e = mala::cesta(o, 5, a, b, 4.0, {{16.01, 49}, {16.02, 49}, {16.03, 49}},
                            {{1.0, 310}, {2.0, 320}, {3.0, 330}, {3.5, 335}}, "Hlavn\xed");
    e->MinutyTam = 60;
    e->MinutyZpet = 70;
    // The length and minutes passed in are those of the first part. The new path gets the rest:
    // 4.0 - 2.5 = 1.5, 60 - 40 = 20 and 70 - 45 = 25.
    THrana* c = RozdelCestu(o, e, u, 2.5, 40, 45);
    ASSERT_TRUE(c);
    // One above the highest path ID in the area, 7, not one above that of the split path.
    EXPECT_EQ(c->ID, 8);
    EXPECT_EQ(o.Hrany->VratPosledni(), c);
    EXPECT_DOUBLE_EQ(e->Delka, 2.5);
    EXPECT_EQ(e->MinutyTam, 40);
    EXPECT_EQ(e->MinutyZpet, 45);
    EXPECT_DOUBLE_EQ(c->Delka, 1.5);
    EXPECT_EQ(c->MinutyTam, 20);
    EXPECT_EQ(c->MinutyZpet, 25);
    EXPECT_EQ(c->Nazev, "Hlavn\xed");
    EXPECT_EQ(e->Uzel1, a);
    EXPECT_EQ(e->Uzel2, u);
    EXPECT_EQ(e->IDUzlu2, 3);
    EXPECT_EQ(c->Uzel1, u);
    EXPECT_EQ(c->IDUzlu1, 3);
    EXPECT_EQ(c->Uzel2, b);
    // The old path ends at U and the new one starts there, so both must be in its list.
    EXPECT_EQ(u->Hrany(), (std::vector<THrana*>{e, c}));
    EXPECT_EQ(b->VratPocetHran(), 2); // the other path and c, not e
    EXPECT_TRUE(std::find(b->Hrany().begin(), b->Hrany().end(), e) == b->Hrany().end());
    // U becomes an end place of both parts and is not added to either shape.
    EXPECT_EQ(mala::body(*e->Tvar), (mala::Body{{16.01, 49}, {16.02, 49}}));
    EXPECT_EQ(mala::body(*c->Tvar), (mala::Body{{16.03, 49}}));
    EXPECT_EQ(mala::body(*e->Profil), (mala::Body{{1.0, 310}, {2.0, 320}}));
    // Counted from U now: 3.0 - 2.5 = 0.5 and 3.5 - 2.5 = 1.0.
    EXPECT_EQ(mala::body(*c->Profil), (mala::Body{{0.5, 330}, {1.0, 335}}));
    // Unlike the deletions, the split itself writes no journal line.
    EXPECT_TRUE(o.Report.empty());
}

TEST(Rozdeleni, LengthsAndDistancesAreRoundedToMetres)
{
    TOblast o;
    TUzel* a = mala::misto(o, 1, "A", 16.00, 49);
    TUzel* b = mala::misto(o, 2, "B", 16.04, 49);
    TUzel* u = mala::misto(o, 3, "U", 16.02, 49);
    THrana* e = mala::cesta(o, 5, a, b, 3.3337, {}, {{2.0, 1}, {3.1114, 2}});
    THrana* c = RozdelCestu(o, e, u, 1.23456, 0, 0);
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(e->Delka, 1.235);
    EXPECT_DOUBLE_EQ(c->Delka, 2.099);
    EXPECT_EQ(c->Tvar->VratPocet(), 0);
    ASSERT_EQ(c->Profil->VratPocet(), 2);
    EXPECT_DOUBLE_EQ(c->Profil->Body()[0]->x, 0.765);
    // The rounded length is what gets subtracted: 3.1114 - 1.235 = 1.8764 gives 1.876, while the
    // unrounded 1.23456 would give 1.877.
    EXPECT_DOUBLE_EQ(c->Profil->Body()[1]->x, 1.876);
}

} // namespace
