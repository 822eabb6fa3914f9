// Tests of map objects: default name display, record and journal forms, names, list rows,
// copies, and the object list and vector.
#include "model/Entita.h"

#include "model/NazvyKonstant.h"
#include "model/Zaznam.h"
#include "platform/Radek.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace std::string_literals;

namespace {

constexpr double kChybi = ZastupnaHodnota;

std::vector<std::pair<double, double>> points(const TEntita& e)
{
    std::vector<std::pair<double, double>> v;
    for (const TBod* b : e.Body->Body())
        v.emplace_back(b->x, b->y);
    return v;
}

std::unique_ptr<TEntita> object(int id, std::string nazev, int typ, int druh,
                                std::vector<std::pair<double, double>> body = {})
{
    auto e = std::make_unique<TEntita>();
    e->ID = id;
    e->Nazev = std::move(nazev);
    e->Typ = typ;
    e->Druh = druh;
    for (auto [x, y] : body)
        e->Body->Pridej(x, y);
    return e;
}

} // namespace

TEST(Entita, NewObjectIsAnEmptySurface)
{
    const TEntita e;
    EXPECT_EQ(e.ID, -1);
    EXPECT_EQ(e.Typ, TypPlocha);
    EXPECT_EQ(e.Druh, 0);
    EXPECT_EQ(e.ZobrazeniNazvu, 0);
    ASSERT_TRUE(e.Body);
    EXPECT_EQ(e.Body->VratPocet(), 0);
}

TEST(Entita, DefaultNameDisplayByTypeAndKind)
{
    struct Case {
        int typ, druh, want;
    } cases[] = {
        {0, 3, 2},  {0, 4, 2},  {0, 16, 2}, {0, 20, 2}, {0, 21, 2}, // surfaces named in the middle
        {0, 0, 1},  {0, 1, 1},  {0, 19, 1}, {0, 15, 1},             // other surfaces: not shown
        {0, 22, 0}, {0, -1, 0},                                      // outside the table: no default
        {1, 0, 3},  {1, 6, 3},  {1, 14, 3}, {1, 15, 0}, {1, -1, 0},  // lines: rotated
        {2, 5, 3},  {2, 14, 3}, {2, 99, 0}, {7, 2, 3},               // labels and others: line default
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TEntita::VratVychoziZobrazeniNazvu(c.typ, c.druh), c.want) << c.typ << "/" << c.druh;
        auto e = object(1, "x", c.typ, c.druh);
        e->DoplnZobrazeniNazvu();
        EXPECT_EQ(e->ZobrazeniNazvu, c.want) << c.typ << "/" << c.druh;
        e->ZobrazeniNazvu = 1; // a stored display stays as stored
        e->DoplnZobrazeniNazvu();
        EXPECT_EQ(e->ZobrazeniNazvu, 1);
    }
}

TEST(Entita, FieldParserAndPointValues)
{
    TEntita e;
    EXPECT_TRUE(e.NactiPole(0, "17"));
    EXPECT_TRUE(e.NactiPole(1, "Lom"));
    EXPECT_TRUE(e.NactiPole(2, "1"));
    EXPECT_TRUE(e.NactiPole(3, "5"));
    EXPECT_TRUE(e.NactiPole(5, "text"));
    EXPECT_TRUE(e.NactiPole(6, "3"));
    EXPECT_TRUE(e.NactiPole(9, "ignored"));
    EXPECT_EQ(e.ID, 17);
    EXPECT_EQ(e.Nazev, "Lom");
    EXPECT_EQ(e.Typ, 1);
    EXPECT_EQ(e.Druh, 5);
    EXPECT_EQ(e.Text, "text");
    EXPECT_EQ(e.ZobrazeniNazvu, 3);

    for (auto [kod, hodnota] : {std::pair{0, ""}, {2, "x"}, {3, "1.5"}, {6, ""}, {4, ",5"}, {4, "abc"}}) {
        EXPECT_FALSE(e.NactiPole(kod, hodnota)) << kod << " " << hodnota;
    }
    EXPECT_EQ(e.ID, 17);
    EXPECT_EQ(e.Typ, 1);
    EXPECT_EQ(e.Druh, 5);
    EXPECT_EQ(e.ZobrazeniNazvu, 3);
    EXPECT_EQ(e.Body->VratPocet(), 0);

    // Values pair one at a time; a comma after the first character is a decimal point; empty
    // values are skipped; an odd count leaves the placeholder.
    for (const char* v : {"18,5", "", "49.25", "1E1", "-2", "7"})
        ASSERT_TRUE(e.NactiPole(4, v)) << v;
    EXPECT_EQ(points(e), (std::vector<std::pair<double, double>>{{18.5, 49.25}, {10, -2}, {7, kChybi}}));

    // A real second value equal to the placeholder counts as missing: the next value replaces it.
    TEntita f;
    for (const char* v : {"1", "1.1754943508222875e-38", "2", "3"})
        ASSERT_TRUE(f.NactiPole(4, v));
    EXPECT_EQ(points(f), (std::vector<std::pair<double, double>>{{1, 2}, {3, kChybi}}));
}

TEST(Entita, RecordBytes)
{
    auto e = object(5, "Les", 0, 0, {{18.5, 49.25}, {18.75, 49}});
    e->ZobrazeniNazvu = 1;
    e->Text = "t";
    std::string out;
    e->UlozZaznam(out, KonecZaznamu);
    EXPECT_EQ(out, "\x00" "5\x02" "\x01" "Les\x02" "\x02" "0\x02" "\x03" "0\x02" "\x06" "1\x02"
                   "\x04" "18.5\x03" "49.25\x03" "18.75\x03" "49\x02" "\x05" "t\x01"s);

    // No points and no name leave no bytes; the empty text still closes the record.
    auto bare = object(6, "", 2, 0);
    out.clear();
    bare->UlozZaznam(out, KonecSkupiny);
    EXPECT_EQ(out, "\x00" "6\x02" "\x02" "2\x02" "\x03" "0\x02" "\x06" "0\x02" "\x05\x00"s);
}

TEST(Entita, RecordsSurviveTheRecordReaderByteForByte)
{
    auto a = object(1, "Vodn\xED n\xE1\x64r\xBE", 0, 3, {{18.123456789012, 49.5}, {-0.000001, 1E20}, {0, 0}});
    a->ZobrazeniNazvu = 2;
    a->Text = "line\nbreak";
    auto b = object(2, "", 1, 14);
    std::string out;
    a->UlozZaznam(out, KonecZaznamu);
    b->UlozZaznam(out, KonecZaznamu);

    std::vector<std::unique_ptr<TEntita>> read;
    auto current = std::make_unique<TEntita>();
    TObsluhaZaznamu obsluha;
    obsluha.pole = [&](std::uint8_t kod, std::string_view v) { return current->NactiPole(kod, v); };
    obsluha.konecZaznamu = [&](bool) {
        read.push_back(std::move(current));
        current = std::make_unique<TEntita>();
    };
    ASSERT_FALSE(ProjdiZaznamy(out, obsluha).has_value());
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->Nazev, a->Nazev);
    EXPECT_EQ(read[0]->Text, a->Text);
    EXPECT_EQ(read[0]->Druh, 3);
    EXPECT_EQ(read[0]->ZobrazeniNazvu, 2);
    EXPECT_EQ(points(*read[0]), points(*a));
    EXPECT_EQ(read[1]->Typ, 1);
    EXPECT_EQ(read[1]->Druh, 14);

    std::string again;
    read[0]->UlozZaznam(again, KonecZaznamu);
    read[1]->UlozZaznam(again, KonecZaznamu);
    EXPECT_EQ(again, out);
}

TEST(Entita, JournalLineRoundTrip)
{
    auto e = object(17, "\xD8" "eka", 1, 6, {{18.5, 49.25}, {18.75, 49}, {19, 49.5}});
    e->Text = "pozn";
    e->ZobrazeniNazvu = 3;
    const std::string line = e->PrevedNaText();
    EXPECT_EQ(line, "ENTITA|17|\xD8" "eka|1|6|18.5;49.25;18.75;49;19;49.5|pozn|3|");

    auto r = object(0, "old", 0, 0, {{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    ASSERT_TRUE(r->NactiZTextu(line));
    EXPECT_EQ(r->ID, 17);
    EXPECT_EQ(r->Nazev, e->Nazev);
    EXPECT_EQ(r->Typ, 1);
    EXPECT_EQ(r->Druh, 6);
    EXPECT_EQ(r->Text, "pozn");
    EXPECT_EQ(r->ZobrazeniNazvu, 3);
    EXPECT_EQ(points(*r), points(*e));
    EXPECT_EQ(r->PrevedNaText(), line);

    EXPECT_EQ(object(3, "", 2, 0)->PrevedNaText(), "ENTITA|3||2|0|||0|");
}

TEST(Entita, JournalLineEdgeCases)
{
    // Points are emptied; fields the line lacks keep their values; the piece after the last '|'
    // is dropped; a ';' inside the name keeps only its last part.
    auto e = object(4, "keep", 0, 2, {{1, 2}});
    e->Text = "text";
    ASSERT_TRUE(e->NactiZTextu("ENTITA|9|a;b;c|1|5|1;2;3"));
    EXPECT_EQ(e->ID, 9);
    EXPECT_EQ(e->Nazev, "c");
    EXPECT_EQ(e->Typ, 1);
    EXPECT_EQ(e->Druh, 5);
    EXPECT_EQ(points(*e), (std::vector<std::pair<double, double>>{{1, 2}}));
    EXPECT_EQ(e->Text, "text");

    // An odd point count leaves the placeholder.
    ASSERT_TRUE(e->NactiZTextu("ENTITA|9|n|1|5|1;2;3|t|2|"));
    EXPECT_EQ(points(*e), (std::vector<std::pair<double, double>>{{1, 2}, {3, kChybi}}));

    // A bad number stops the reading there, the fields before it set.
    EXPECT_FALSE(e->NactiZTextu("ENTITA|10|m|x|5||t|2|"));
    EXPECT_EQ(e->ID, 10);
    EXPECT_EQ(e->Nazev, "m");
    EXPECT_EQ(e->Typ, 1);
    EXPECT_EQ(e->Body->VratPocet(), 0);

    // Shorter than its prefix: only the points are emptied.
    e->Body->Pridej(1, 1);
    EXPECT_TRUE(e->NactiZTextu("ENT"));
    EXPECT_EQ(e->ID, 10);
    EXPECT_EQ(e->Body->VratPocet(), 0);
}

TEST(Entita, NamesAndListRow)
{
    const TNazvyKonstant& nazvy = TNazvyKonstant::Vestavene();
    EXPECT_EQ(object(17, "", 0, 0)->VratNazev(), "(17)");
    EXPECT_EQ(object(-1, "", 0, 0)->VratNazev(), "(-1)");
    EXPECT_EQ(object(17, "Lom", 0, 0)->VratNazev(), "Lom");

    struct Case {
        int typ, druh;
        std::string want;
    } cases[] = {
        {0, 3, "Vodn\xED plocha"}, {0, 21, "Vojensk\xFD prostor s p\xF8\xEDstupem"}, {1, 6, "\xD8" "eka"},
        {1, 14, "Trasa metra"},    {2, 3, ""},  {0, 22, ""}, {0, -1, ""}, {1, 15, ""}, {5, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(object(1, "x", c.typ, c.druh)->VratNazevDruhu(&nazvy), c.want) << c.typ << "/" << c.druh;
        EXPECT_EQ(object(1, "x", c.typ, c.druh)->VratNazevDruhu(nullptr), "");
    }

    auto e = object(8, "", 1, 4, {{1, 2}, {3, 4}});
    e->Text = "pozn";
    platform::TRadek radek;
    radek.PridejSubItem("stale");
    radek.PridejSubItem("stale");
    e->ZobrazVSeznamu(radek, &nazvy);
    EXPECT_EQ(radek.Caption, "(8)");
    EXPECT_EQ(radek.SubItems, (std::vector<std::string>{"8", "Linie", "\x8E" "eleznice", "2", "pozn"}));
    EXPECT_EQ(radek.Data, e.get());

    auto unknown = object(9, "N", 7, 99);
    unknown->ZobrazVSeznamu(radek, &nazvy);
    EXPECT_EQ(radek.SubItems, (std::vector<std::string>{"9", "", "", "0", ""}));
}

TEST(Entita, CopiesInBothDirectionsOwnTheirPoints)
{
    auto a = object(1, "A", 0, 3, {{1, 2}, {3, 4}});
    a->Text = "ta";
    a->ZobrazeniNazvu = 2;
    auto b = object(2, "B", 1, 6, {{9, 9}});

    a->Kopiruj(b.get(), false); // a into b
    EXPECT_EQ(b->ID, 1);
    EXPECT_EQ(b->Nazev, "A");
    EXPECT_EQ(b->Typ, 0);
    EXPECT_EQ(b->Druh, 3);
    EXPECT_EQ(b->Text, "ta");
    EXPECT_EQ(b->ZobrazeniNazvu, 2);
    EXPECT_EQ(points(*b), points(*a));
    EXPECT_NE(b->Body.get(), a->Body.get());

    auto c = object(3, "C", 2, 0, {{5, 6}});
    a->Kopiruj(c.get(), true); // c into a
    EXPECT_EQ(a->ID, 3);
    EXPECT_EQ(a->Typ, 2);
    EXPECT_EQ(points(*a), (std::vector<std::pair<double, double>>{{5, 6}}));
    EXPECT_EQ(points(*b), (std::vector<std::pair<double, double>>{{1, 2}, {3, 4}}));

    std::unique_ptr<TEntita> k(c->VytvorKopii());
    c->Body->SmazVse();
    EXPECT_EQ(points(*k), (std::vector<std::pair<double, double>>{{5, 6}}));
    EXPECT_EQ(k->Nazev, "C");

    a->Kopiruj(nullptr, true);
    a->Kopiruj(a.get(), false);
    EXPECT_EQ(points(*a), (std::vector<std::pair<double, double>>{{5, 6}}));
}

TEST(ObjectList, CursorWalk)
{
    auto a = object(1, "a", 0, 0), b = object(2, "b", 0, 0), c = object(3, "c", 0, 0);
    TUkazateleNaEntity l;
    EXPECT_EQ(l.VratPrvni(), nullptr);
    EXPECT_EQ(l.VratDalsi(), nullptr);
    EXPECT_EQ(l.VratPredchozi(), nullptr);
    EXPECT_EQ(l.VratAktualni(), nullptr);
    l.Pridej(a.get());
    l.Pridej(b.get());
    l.Pridej(c.get());
    EXPECT_EQ(l.VratDalsi(), nullptr); // a fresh list has no cursor

    std::vector<TEntita*> seen;
    for (TEntita* e = l.VratPrvni(); e; e = l.VratDalsi())
        seen.push_back(e);
    EXPECT_EQ(seen, (std::vector<TEntita*>{a.get(), b.get(), c.get()}));
    EXPECT_EQ(l.VratDalsi(), nullptr); // stays at the end
    EXPECT_EQ(l.VratAktualni(), nullptr);

    EXPECT_EQ(l.VratPrvni(), a.get());
    EXPECT_EQ(l.VratDalsi(), b.get());
    EXPECT_EQ(l.VratPredchozi(), a.get());
    EXPECT_EQ(l.VratPredchozi(), nullptr); // before the first: unset
    EXPECT_EQ(l.VratAktualni(), nullptr);
    EXPECT_EQ(l.VratDalsi(), nullptr);

    // Looking up by ID puts the cursor on the object found.
    EXPECT_EQ(l.NajdiPodleID(2), b.get());
    EXPECT_EQ(l.VratAktualni(), b.get());
    EXPECT_EQ(l.VratDalsi(), c.get());
    EXPECT_EQ(l.NajdiPodleID(99), nullptr);
    EXPECT_EQ(l.VratAktualni(), nullptr);

    // Removing the last element while the cursor stands on it unsets the cursor.
    EXPECT_EQ(l.NajdiPodleID(3), c.get());
    l.OdstranPosledni();
    EXPECT_EQ(l.VratPocet(), 2);
    EXPECT_EQ(l.VratAktualni(), nullptr);
    TUkazateleNaEntity empty;
    empty.OdstranPosledni();
    EXPECT_EQ(empty.VratPocet(), 0);
}

TEST(ObjectList, HighestID)
{
    TUkazateleNaEntity l;
    EXPECT_EQ(l.ZjistiNejvyssiID(), -1);
    auto a = object(4, "a", 0, 0), b = object(11, "b", 0, 0), c = object(50, "c", 0, 0), n = object(-7, "n", 0, 0);
    l.Pridej(n.get());
    EXPECT_EQ(l.ZjistiNejvyssiID(), -7);
    l.Pridej(a.get());
    l.Pridej(b.get());
    EXPECT_EQ(l.ZjistiNejvyssiID(), 11);
    EXPECT_EQ(l.VratAktualni(), nullptr);
    // The walk ends at the first null element, so an ID after it does not count.
    l.Pridej(nullptr);
    l.Pridej(c.get());
    EXPECT_EQ(l.VratPocet(), 5);
    EXPECT_EQ(l.ZjistiNejvyssiID(), 11);
    EXPECT_EQ(l.NajdiPodleID(50), c.get()); // the lookup steps over the null
}

TEST(ObjectList, DeletingFreesEachObjectOnce)
{
    // Run under AddressSanitizer: a second delete or a leak would be reported.
    TUkazateleNaEntity l;
    auto* a = new TEntita;
    auto* b = new TEntita;
    auto* c = new TEntita;
    a->Body->Pridej(1, 2);
    l.Pridej(a);
    l.Pridej(b);
    l.Pridej(a);
    l.NajdiPodleID(a->ID); // cursor on the first a
    l.Smaz(a);             // both entries go, a is deleted once
    EXPECT_EQ(l.VratPocet(), 1);
    EXPECT_EQ(l.VratAktualni(), nullptr);
    EXPECT_EQ(l.VratPrvni(), b);
    l.Smaz(nullptr);
    l.Smaz(c); // not in the list: still deleted
    EXPECT_EQ(l.VratPocet(), 1);

    auto* d = new TEntita;
    l.Pridej(d);
    l.Pridej(nullptr);
    l.Pridej(d);
    l.SmazVse();
    EXPECT_EQ(l.VratPocet(), 0);
    EXPECT_EQ(l.VratPrvni(), nullptr);
    l.SmazVse();
}

TEST(ObjectList, DestroyingTheListLeavesTheObjects)
{
    auto a = object(1, "a", 0, 0, {{1, 1}});
    {
        TUkazateleNaEntity l;
        l.Pridej(a.get());
        l.Pridej(a.get());
    }
    EXPECT_EQ(a->Body->VratPocet(), 1); // still alive and owned here
}

TEST(ObjectVector, IndexedAccessOutsideGivesNull)
{
    auto a = object(1, "a", 0, 0), b = object(2, "b", 0, 0);
    TVektorEntit v;
    EXPECT_EQ(v.VratPolozku(0), nullptr);
    v.Pridej(a.get());
    v.Pridej(b.get());
    EXPECT_EQ(v.VratPocet(), 2);
    EXPECT_EQ(v.VratPolozku(0), a.get());
    EXPECT_EQ(v.VratPolozku(1), b.get());
    EXPECT_EQ(v.VratPolozku(2), nullptr);
    EXPECT_EQ(v.VratPolozku(-1), nullptr);
    v.Vyprazdni();
    EXPECT_EQ(v.VratPocet(), 0);
}
