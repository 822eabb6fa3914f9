// Tests of generated areas as the program reads them: same seed same bytes, a graph that loads
// and saves back unchanged, and the features a realistic area has.
#include "tools/gen/Generator.h"

#include <gtest/gtest.h>

#include <set>

#include "model/Data.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "platform/Jpeg.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::ScratchDir;

namespace {

// Generates areas into scratch folders and judges them through the program's own loader. One test
// compares raw files to show that the seed alone decides the bytes. The other loads an area, saves
// it back in memory, then walks its places, paths, objects and media to check that the links,
// measurements and variety are plausible. All those walks use the one loaded TOblast, so the load
// has to succeed first.
gen::Nastaveni nastaveni(int mist, std::uint64_t seed, int cislo)
{
    gen::Nastaveni n;
    n.mist = mist;
    n.seed = seed;
    n.cislo = cislo;
    return n;
}

TEST(Generator, SameSeedSameBytesOtherSeedOtherBytes)
{
    ScratchDir a, b, c;
    ASSERT_TRUE(gen::generuj(nastaveni(400, 9, 77), a.path()));
    ASSERT_TRUE(gen::generuj(nastaveni(400, 9, 77), b.path()));
    // Only the seed differs from the first two runs, 10 instead of 9, so a difference in the bytes
    // can come from nothing else.
    ASSERT_TRUE(gen::generuj(nastaveni(400, 10, 77), c.path()));
    EXPECT_EQ(readFile(a / "77.obl"), readFile(b / "77.obl"));
    EXPECT_EQ(readFile(a / "77.dat"), readFile(b / "77.dat"));
    EXPECT_NE(readFile(a / "77.obl"), readFile(c / "77.obl"));
    EXPECT_FALSE(fs::exists(a / "Zaloha"));
}

TEST(Generator, WrittenAreaLoadsAsARealisticGraphAndResavesUnchanged)
{
    ScratchDir d;
    ASSERT_TRUE(gen::generuj(nastaveni(1500, 3, 45), d.path()));
    TOblast o;
    o.NastavSoubor("45");
    const auto v = o.Nacti(d.path(), true, true);
    ASSERT_TRUE(v.Ok()) << v.Chyba;
    // The area is written to memory and compared with the file it came from, so anything the
    // loader drops or changes shows up here.
    EXPECT_EQ(o.VytvorSoubor(), readFile(d / "45.obl"));

    EXPECT_EQ(o.ID, 45);
    EXPECT_EQ(o.Uzly->VratPocet(), 1500);
    // Each path has two ends, so 2250 paths over 1500 places give an average of 3 per place,
    // inside the bounds of 2 to 5 checked below.
    EXPECT_EQ(o.Hrany->VratPocet(), 2250);
    std::set<int> druhy;
    int sCeskymPismenem = 0;
    // VratDalsi takes no argument, so the list itself keeps the position; a second walk of the
    // same list inside this loop would disturb it.
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi()) {
        EXPECT_GE(u->VratPocetHran(), 2) << u->ID;
        EXPECT_LE(u->VratPocetHran(), 5) << u->ID;
        druhy.insert(u->Druh);
        // The comparison adds 0 or 1, so a name with several of these letters still counts once.
        sCeskymPismenem += u->Nazev.find_first_of("\xe1\xe8\xec\xed\xf8\x9a\x9e\xfd\xf9") != std::string::npos;
    }
    EXPECT_GE(druhy.size(), 15u);
    EXPECT_GT(sCeskymPismenem, 300);

    int pesich = 0, cyklo = 0, lyzi = 0;
    // The limits start far outside real heights, so the first profile point replaces both.
    double minV = 1e9, maxV = -1e9;
    for (THrana* h = o.Hrany->VratPrvni(); h; h = o.Hrany->VratDalsi()) {
        ASSERT_NE(h->Uzel1, nullptr);
        ASSERT_NE(h->Uzel2, nullptr);
        pesich += h->SeznamPesi.VratPocet() > 0;
        cyklo += h->SeznamCyklo.VratPocet() > 0;
        lyzi += h->SeznamLyze.VratPocet() > 0;
        // The length is the length of the drawn shape.
        double km = 0, x = h->Uzel1->ZemDelka, y = h->Uzel1->ZemSirka;
        // The shape holds only the points between the two places. The sum therefore starts at
        // Uzel1 and needs the closing leg to Uzel2; with no points between, that leg is the whole
        // length.
        for (const TBod* b : h->Tvar->Body()) {
            km += SpocitejVzdalenostKm(x, y, b->x, b->y);
            x = b->x;
            y = b->y;
        }
        km += SpocitejVzdalenostKm(x, y, h->Uzel2->ZemDelka, h->Uzel2->ZemSirka);
        // The tolerance leaves room for a length rounded to whole metres, which can be off by up
        // to 0.0005 km.
        EXPECT_NEAR(h->Delka, km, 0.0006);
        // The profile runs from one end's height to the other's over the path's length.
        ASSERT_GE(h->Profil->VratPocet(), 3);
        // In a profile x is the distance along the path and y the height. The ends are compared
        // exactly, so they must be the very values stored in the places and the path.
        EXPECT_EQ(h->Profil->Body().front()->y, h->Uzel1->Vyska);
        EXPECT_EQ(h->Profil->Body().back()->y, h->Uzel2->Vyska);
        EXPECT_EQ(h->Profil->Body().back()->x, h->Delka);
        for (const TBod* b : h->Profil->Body()) {
            minV = std::min(minV, b->y);
            maxV = std::max(maxV, b->y);
        }
    }
    EXPECT_GT(pesich, 100);
    EXPECT_GT(cyklo, 10);
    EXPECT_GT(lyzi, 3);
    EXPECT_GT(maxV - minV, 150) << "hilly terrain";

    EXPECT_GE(o.Entity->VratPocet(), 30);
    std::set<int> typy;
    for (TEntita* e = o.Entity->VratPrvni(); e; e = o.Entity->VratDalsi()) {
        typy.insert(e->Typ);
        EXPECT_GT(e->Body->VratPocet(), 0);
        EXPECT_NE(e->ZobrazeniNazvu, 0);
    }
    // Equality of the sets demands that each of the three types occurs and that no other does.
    EXPECT_EQ(typy, (std::set<int>{0, 1, 2}));

    // A few media items, each slice inside the media file; photos are real JPEG pictures.
    ASSERT_TRUE(o.Data);
    ASSERT_GE(o.Media->VratPocet(), 3);
    ASSERT_LE(o.Media->VratPocet(), 6);
    int naMistech = 0;
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi())
        naMistech += u->Media->VratPocet();
    // An item attached to no place would make this sum fall short, provided none is shared between
    // places.
    EXPECT_EQ(naMistech, o.Media->VratPocet());
    for (const TData* m : o.Media->Polozky()) {
        // This has to stop the test on failure, because the decoder below reads straight from the
        // slice in memory.
        ASSERT_TRUE(m->MaPlatnyUsek(o.Data->size())) << m->ID;
        if (m->Druh == 1 || m->Druh == 4) {
            const auto obr = jpeg::decode(o.Data->data() + m->Pozice, static_cast<std::size_t>(m->Delka));
            EXPECT_TRUE(obr.ok()) << obr.error;
        } else {
            EXPECT_GT(m->Delka, 20);
        }
    }
    // The first item must start at the beginning of the media data; the minimum of three checked
    // above means the list is not empty.
    EXPECT_EQ(o.Media->Polozky().front()->Pozice, 0);
}

} // namespace
