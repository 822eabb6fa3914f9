// Tests of the built-in name tables: counts, exact windows-1250 bytes, checked lookups, replacing
// and resetting the names.
#include "model/NazvyKonstant.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

// Decodes windows-1250 with the system's converter, independent of the program's own tables.
QString zWindows1250(const std::string& s)
{
    QStringDecoder d("windows-1250");
    // Windows-1250 is not one of the encodings QStringDecoder has built in, so finding it by name
    // depends on how Qt was built and on the platform. The check has to be an EXPECT, because
    // ASSERT macros return without a value and this helper returns a QString.
    EXPECT_TRUE(d.isValid());
    // decode() gives back a lazy object, and the conversion to QString does the work. With auto
    // here nothing would be decoded yet when hasError() is asked below.
    QString out = d.decode(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
    EXPECT_FALSE(d.hasError()) << s;
    return out;
}

TEST(NazvyKonstant, TablesHaveTheirCountsInLanguageFileOrder)
{
    struct Ocekavani {
        const char* sekce;
        int pocet;
    };
    // Rows are matched to Tabulky() by index, so their order is part of what is tested: moving a
    // section fails even when its count is right.
    const Ocekavani ocekavane[] = {
        {"NazevStatistiky", 12},     {"NazevTistenehoSloupce", 10}, {"NazevTypuMista", 97},
        {"NazevPolohySvu", 4},       {"NazevTypuCesty", 12},        {"NazevZnaceniPesi", 13},
        {"NazevZnaceniCyklo", 13},   {"NazevZnaceniLyze", 11},      {"NazevSpecialniCesty", 3},
        {"NazevTypuEntity", 3},      {"NazevPlosneEntity", 22},     {"NazevLinioveEntity", 15},
        {"NazevNarocnostiTrasy", 4}, {"NazevTypuTrasy", 4},         {"NazevPocasi", 8},
        {"NazevVetru", 6},           {"NazevOddiluHtml", 6},        {"NazevMesice", 12},
        {"NazevGrafuStatistiky", 10}, {"NazevZapisuPolohy", 3},     {"NazevTypuProfilu", 2},
    };
    const auto tabulky = TNazvyKonstant::Vestavene().Tabulky();
    // This must stop the test on a mismatch, since the loop uses one index for both arrays and a
    // longer Tabulky() would read past the end of the expected rows.
    ASSERT_EQ(tabulky.size(), std::size(ocekavane));
    for (std::size_t i = 0; i < tabulky.size(); ++i) {
        SCOPED_TRACE(ocekavane[i].sekce);
        EXPECT_EQ(tabulky[i].Sekce, ocekavane[i].sekce);
        EXPECT_EQ(tabulky[i].Tabulka->VratPocet(), ocekavane[i].pocet);
        // Compares addresses, not contents: the lookup by section name has to lead to the very
        // table that the listing holds.
        EXPECT_EQ(TNazvyKonstant::Vestavene().NajdiTabulku(ocekavane[i].sekce), tabulky[i].Tabulka);
    }
    // Every member is listed once: no two sections share a table.
    for (std::size_t i = 0; i < tabulky.size(); ++i)
        for (std::size_t j = i + 1; j < tabulky.size(); ++j)
            EXPECT_NE(tabulky[i].Tabulka, tabulky[j].Tabulka);
}

TEST(NazvyKonstant, EveryBuiltInNameIsNonEmptyWindows1250)
{
    QStringEncoder e("windows-1250");
    for (const auto& t : TNazvyKonstant::Vestavene().Tabulky()) {
        for (int k = 0; k < t.Tabulka->VratPocet(); ++k) {
            const std::string& nazev = (*t.Tabulka)[k];
            SCOPED_TRACE(std::string(t.Sekce) + " " + std::to_string(k));
            EXPECT_FALSE(nazev.empty());
            // Defined windows-1250 characters only: the text encodes back to the same bytes.
            const QByteArray zpet = e.encode(zWindows1250(nazev));
            // The length is passed explicitly so that the whole encoded result is compared, not
            // just the part before a zero byte.
            EXPECT_EQ(std::string(zpet.constData(), static_cast<std::size_t>(zpet.size())), nazev);
        }
    }
}

TEST(NazvyKonstant, SampleOfExactTexts)
{
    const TNazvyKonstant& v = TNazvyKonstant::Vestavene();
    struct Vzorek {
        // A reference, so each row reads the built-in table itself and no table is copied.
        const TTabulkaNazvu& tabulka;
        int kod;
        const char* utf8;
    };
    const Vzorek vzorky[] = {
        {v.NazevStatistiky, 0, "Délka trasy"},
        {v.NazevStatistiky, 7, "Celkem nastoupáno výškových metrů"},
        {v.NazevStatistiky, 11, "Celkový čas"},
        {v.NazevTistenehoSloupce, 1, "Výška [m n.m.]"},
        {v.NazevTistenehoSloupce, 2, "Šířka [°]"},
        {v.NazevTistenehoSloupce, 8, "Běžecké značení"},
        {v.NazevTypuCesty, 0, "(Neznámá)"},
        {v.NazevTypuCesty, 4, "Silnice III.třídy/MK"},
        {v.NazevTypuCesty, 11, "Schody"},
        {v.NazevZnaceniPesi, 0, "(Neznámé)"},
        {v.NazevZnaceniPesi, 4, "Žlutá pěší"},
        {v.NazevZnaceniPesi, 12, "Pěší jednosměrka"},
        {v.NazevZnaceniCyklo, 10, "Singletrack"},
        {v.NazevZnaceniCyklo, 12, "In-line stezka"},
        {v.NazevZnaceniLyze, 10, "Tyčové značení"},
        {v.NazevNarocnostiTrasy, 2, "Střední"},
        {v.NazevTypuTrasy, 2, "Trekingové"},
        {v.NazevTypuMista, 0, "(Neznámý)"},
        {v.NazevTypuMista, 21, "Křižovatka/křížení"},
        {v.NazevTypuMista, 66, "Štola"},
        {v.NazevTypuMista, 74, "Nepřístupná žid. pam."},
        {v.NazevTypuMista, 75, "Trasformátor"},
        {v.NazevTypuMista, 81, "Turistická známka"},
        {v.NazevTypuMista, 96, "Kruhový objezd"},
        {v.NazevTypuEntity, 2, "Nápis"},
        {v.NazevPlosneEntity, 1, "Pole, louka"},
        {v.NazevPlosneEntity, 21, "Vojenský prostor s přístupem"},
        {v.NazevLinioveEntity, 10, "Úzkokolejka/bez os. přepravy"},
        {v.NazevLinioveEntity, 14, "Trasa metra"},
        {v.NazevPocasi, 4, "Déšť"},
        {v.NazevVetru, 0, "(Neznámý)"},
        {v.NazevSpecialniCesty, 0, "(Normální)"},
        {v.NazevPolohySvu, 3, "Východ"},
        {v.NazevOddiluHtml, 1, "Itinerář"},
        {v.NazevMesice, 0, "Leden"},
        {v.NazevMesice, 8, "Září"},
        {v.NazevMesice, 9, "Říjen"},
        {v.NazevMesice, 11, "Prosinec"},
        {v.NazevGrafuStatistiky, 5, "Kadence šlapání [*/min]"},
        {v.NazevZapisuPolohy, 0, "Stupně (ss.ssssss°)"},
        {v.NazevZapisuPolohy, 1, "Minuty (ss°mm.mmmm')"},
        {v.NazevZapisuPolohy, 2, "Vteřiny (ss°mm'vv.vv'')"},
        {v.NazevTypuProfilu, 1, "Rychlostní"},
    };
    // Both sides are compared as Unicode, which lets the expected texts stand as readable UTF-8 in
    // the source while the tables hold single-byte text.
    for (const Vzorek& z : vzorky)
        EXPECT_EQ(zWindows1250(z.tabulka[z.kod]), QString::fromUtf8(z.utf8)) << z.utf8;

    // The bytes themselves, for letters where windows-1250 differs from ISO-8859-2.
    EXPECT_EQ(v.NazevZnaceniPesi[1], "\xC8" "erven\xE1 p\xEC\x9A\xED");
    // Ž is 0x8E in windows-1250 but 0xAE in ISO-8859-2, so a table saved in the wrong encoding
    // fails here.
    EXPECT_EQ(v.NazevTypuMista[52], "\x8E" "idovsk\xE1 pam\xE1tka");
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the
    // "a" of "achta" would join \x8A as a third digit. Š would be 0xA9 in ISO-8859-2.
    EXPECT_EQ(v.NazevTypuMista[65], "\x8A" "achta");
}

TEST(NazvyKonstant, CodesOutsideATableHaveNoName)
{
    const TNazvyKonstant& v = TNazvyKonstant::Vestavene();
    // The last valid code of each kind that files carry has a name; the next one has none.
    struct Rozsah {
        const TTabulkaNazvu& tabulka;
        int posledni;
    };
    // The last code is the count minus one: 97 place types give 96, so 96 has a name and 97 does
    // not.
    const Rozsah rozsahy[] = {
        {v.NazevTypuMista, 96},   {v.NazevTypuCesty, 11},     {v.NazevZnaceniPesi, 12},
        {v.NazevZnaceniCyklo, 12}, {v.NazevZnaceniLyze, 10},  {v.NazevSpecialniCesty, 2},
    };
    for (const Rozsah& r : rozsahy) {
        EXPECT_TRUE(r.tabulka.JeKod(r.posledni));
        EXPECT_FALSE(r.tabulka[r.posledni].empty());
        EXPECT_FALSE(r.tabulka.JeKod(r.posledni + 1));
        // Reading a code outside the table yields an empty text instead of failing. An entry can
        // be empty too, so only JeKod tells the two cases apart.
        EXPECT_EQ(r.tabulka[r.posledni + 1], "");
        EXPECT_FALSE(r.tabulka.JeKod(-1));
        EXPECT_EQ(r.tabulka[-1], "");
    }
    // The low 32 bits of this value are all zero. If the index were narrowed to a 32-bit int it
    // would become code 0 and return "(Neznámý)"; the negative value below behaves the same way.
    EXPECT_EQ(v.NazevTypuMista[1LL << 40], "");
    EXPECT_EQ(v.NazevTypuMista[-(1LL << 40)], "");
}

TEST(NazvyKonstant, NewObjectIsEmptyAndResetsToBuiltIn)
{
    TNazvyKonstant n;
    for (const auto& t : n.Tabulky())
        for (const std::string& nazev : *t.Tabulka)
            EXPECT_EQ(nazev, "") << t.Sekce;
    // Guards the equality checks that follow: they would prove nothing if the comparison held for
    // an unfilled object as well.
    EXPECT_FALSE(n == TNazvyKonstant::Vestavene());

    n.NastavVestavene();
    EXPECT_TRUE(n == TNazvyKonstant::Vestavene());

    // A language replaces entries; the built-in names stay as they were, and a reset restores them.
    ASSERT_TRUE(n.NazevMesice.Nastav(0, "January"));
    // An unknown section gives a null pointer, so this has to stop the test before the next line
    // dereferences the result.
    ASSERT_NE(n.NajdiTabulku("NazevTypuMista"), nullptr);
    // Writes through the looked-up pointer and is read back through the member below, which shows
    // that the lookup gives access to the object's own table. An empty name is accepted as a
    // value.
    ASSERT_TRUE(n.NajdiTabulku("NazevTypuMista")->Nastav(96, ""));
    EXPECT_EQ(n.NazevMesice[0], "January");
    EXPECT_EQ(n.NazevTypuMista[96], "");
    EXPECT_EQ(TNazvyKonstant::Vestavene().NazevMesice[0], "Leden");
    // The second reset starts from changed tables, so it must overwrite entries that already have
    // a text as well as the emptied one.
    n.NastavVestavene();
    EXPECT_TRUE(n == TNazvyKonstant::Vestavene());
}

TEST(NazvyKonstant, WritesOutsideATableChangeNothing)
{
    TNazvyKonstant n;
    n.NastavVestavene();
    // The table has 8 entries, codes 0 to 7, so 8 is the first code past the end. Nastav reports
    // the refusal by returning false and does not grow the table.
    EXPECT_FALSE(n.NazevPocasi.Nastav(8, "x"));
    EXPECT_FALSE(n.NazevPocasi.Nastav(-1, "x"));
    EXPECT_EQ(n.NazevPocasi.VratPocet(), 8);
    // Compares the whole object, so a stray write that landed in another table would show up too.
    EXPECT_TRUE(n == TNazvyKonstant::Vestavene());
    EXPECT_EQ(n.NajdiTabulku("NazevNeexistujici"), nullptr);
    EXPECT_EQ(n.NajdiTabulku(""), nullptr);
}

} // namespace
