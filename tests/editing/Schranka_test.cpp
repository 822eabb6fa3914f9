// Copy and paste of item records: a copied place, path or object pasted into the area is a new
// item with the next ID and every other field kept; clipboard text is untrusted, so damaged or
// out-of-range records, and a cancelled paste, leave the area and its journal as they were.
#include "editing/Schranka.h"

#include <gtest/gtest.h>

#include "editing/Prikazy.h"
#include "model/Entita.h"
#include "model/Oblast.h"
#include "model/Zurnal.h"
#include "tests/model/MalaOblast.h"

namespace {

// The record with its field i (0 = the first after the kind) replaced.
std::string sPolem(const std::string& zaznam, int i, const std::string& hodnota)
{
    std::size_t z = zaznam.find('|') + 1;
    for (int k = 0; k < i; ++k)
        z = zaznam.find('|', z) + 1;
    const std::size_t k = zaznam.find('|', z);
    return zaznam.substr(0, z) + hodnota + zaznam.substr(k);
}

struct Schranka : ::testing::Test {
    TOblast o;
    TUzel* a = mala::misto(o, 1, "Alpha", 16.0, 49.0, 420, 3);
    TUzel* b = mala::misto(o, 2, "Beta", 16.1, 49.0);
    THrana* h = mala::cesta(o, 7, a, b, 8.25, {{16.05, 49.01}}, {{4.0, 500}}, "Hreben");
    TEntita* e = mala::objekt(o, 4, "Les", {{16.0, 49.0}, {16.1, 49.1}, {16.0, 49.1}});

    // What a failed paste must leave exactly as it was.
    std::string stav()
    {
        std::string s = std::to_string(o.Uzly->VratPocet()) + "/" + std::to_string(o.Hrany->VratPocet()) + "/" +
                        std::to_string(o.Entity->VratPocet()) + "/" + std::to_string(o.Report.size());
        for (TUzel* u : mala::mista(o))
            s += "/" + std::to_string(u->VratPocetHran());
        return s;
    }
};

} // namespace

TEST_F(Schranka, APastedItemIsANewItemWithTheNextIdAndEveryOtherFieldKept)
{
    h->MinutyTam = 50;
    e->Typ = TypLinie;
    e->Druh = 3;
    struct {
        std::string zaznam;
        TDruhSchranky druh;
        int id;
    } pripady[] = {{h->PrevedNaText(), TDruhSchranky::Cesta, 8},
                   {a->PrevedNaText(), TDruhSchranky::Misto, 3},
                   {e->PrevedNaText(), TDruhSchranky::Objekt, 5}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zaznam);
        const std::size_t radku = o.Report.size();
        // Only the first line of the clipboard counts.
        const TVysledekVlozeni v = VlozZeSchranky(o, p.zaznam + "\r\nUZEL|junk", PotvrzeniBezDialogu(o));
        ASSERT_EQ(v.Druh, p.druh);
        ASSERT_NE(v.Polozka, nullptr);
        EXPECT_EQ(v.Polozka->ID, p.id);
        ASSERT_EQ(o.Report.size(), radku + 1);
        std::string kopie;
        if (p.druh == TDruhSchranky::Misto)
            kopie = static_cast<TUzel*>(v.Polozka)->PrevedNaText();
        else if (p.druh == TDruhSchranky::Cesta)
            kopie = static_cast<THrana*>(v.Polozka)->PrevedNaText();
        else
            kopie = static_cast<TEntita*>(v.Polozka)->PrevedNaText();
        EXPECT_EQ(kopie, sPolem(p.zaznam, 0, std::to_string(p.id)));
        EXPECT_EQ(o.Report.back(), "VYTVORENI " + kopie);
    }
    // The pasted path runs between the same two places, which now have two paths each.
    THrana* druha = o.Hrany->NajdiPodleID(8);
    EXPECT_EQ(druha->Uzel1, a);
    EXPECT_EQ(druha->Uzel2, b);
    EXPECT_EQ(a->VratPocetHran(), 2);
    EXPECT_EQ(b->VratPocetHran(), 2);
    // A pasted place stands in name order, before the place of its name: Alpha, Alpha, Beta.
    EXPECT_EQ(mala::mista(o)[0]->ID, 3);
    EXPECT_EQ(mala::mista(o)[2]->ID, 2);
}

TEST_F(Schranka, DamagedOrOutOfRangeRecordsPasteNothing)
{
    const std::string u = a->PrevedNaText();
    const std::string c = h->PrevedNaText();
    const std::string en = e->PrevedNaText();
    const std::string pripady[] = {
        "",
        "hello",
        "UZEL|",
        u.substr(0, u.size() - 3),         // fields missing
        u + "extra|",                     // a field too many
        sPolem(u, 3, "500"),              // no such place kind
        sPolem(u, 3, "-1"),
        sPolem(u, 3, "x"),
        sPolem(u, 4, "1e999"),            // a longitude off the globe
        sPolem(u, 5, "nan"),
        sPolem(u, 3, "99999999999999999999999999"),
        sPolem(c, 4, "99"),               // no such path kind
        sPolem(c, 5, "20"),               // no such marking
        sPolem(c, 17, "5;20;"),           // a marking list past its table
        sPolem(c, 1, "abc;49"),           // an end that is no position
        sPolem(c, 9, "16.05\\1e400"),     // a shape point off the globe
        sPolem(c, 22, "-5"),              // negative minutes
        sPolem(c, 3, "-2"),               // a negative length
        sPolem(en, 2, "7"),               // no such object type
        sPolem(en, 3, "40"),              // no such surface kind
        sPolem(en, 4, "16;49;200;49"),
        std::string("ENTITA|1|\x01|0|0|16;49||1|"),
    };
    const std::string pred = stav();
    for (const std::string& t : pripady) {
        SCOPED_TRACE(t);
        EXPECT_EQ(PrectiSchranku(t, o).Druh, TDruhSchranky::Nic) << t;
        EXPECT_EQ(VlozZeSchranky(o, t, PotvrzeniBezDialogu(o)).Druh, TDruhSchranky::Nic);
        EXPECT_EQ(stav(), pred);
    }
}

TEST_F(Schranka, ACancelledPasteLeavesTheAreaAsItWas)
{
    const std::string pred = stav();
    TPotvrzeniPolozek storno{[](TUzel*) { return false; }, [](THrana*) { return false; },
                             [](TEntita*) { return false; }};
    for (const std::string& t : {a->PrevedNaText(), h->PrevedNaText(), e->PrevedNaText()}) {
        EXPECT_EQ(VlozZeSchranky(o, t, storno).Druh, TDruhSchranky::Nic);
        EXPECT_EQ(stav(), pred);
    }
    // A path whose ends both fall on one place cannot be confirmed either.
    TOblast jina;
    mala::misto(jina, 5, "Sam", 16.05, 49.0);
    EXPECT_EQ(VlozZeSchranky(jina, h->PrevedNaText(), PotvrzeniBezDialogu(jina)).Druh, TDruhSchranky::Nic);
    EXPECT_EQ(jina.Hrany->VratPocet(), 0);
    EXPECT_EQ(mala::mista(jina)[0]->VratPocetHran(), 0);
}
