// The compact text member, the compact ID list and the one-word marking list: the same bytes and kinds as the
// standard containers they replace, through copies, moves, appends and reads of themselves.
#include "model/Hrana.h"
#include "model/Retezec.h"
#include "model/SeznamCisel.h"
#include "model/Uzel.h"
#include "model/Znaceni.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Checks three pointer-sized value types against standard containers: TRetezec against
// std::string, TSeznamCisel and TZnaceni against std::vector<int>. The usual pattern is to give
// both sides the same contents and compare what they report. Many cases concern ownership: a copy
// must not change with its original, a moved-from object must be empty, and an object must survive
// being assigned from itself. The last test limits object sizes, so a member added to one of the
// measured types can fail here.
TEST(Retezec, HoldsEveryByteOfItsText)
{
    // The s suffix keeps bytes after an embedded NUL, which a plain literal would lose on
    // conversion. Lengths 300 and 70000 exceed what 8 and 16 bits can count.
    const std::vector<std::string> texty = {
        "", "a", "Ch\xe8" "ern\xe1 hora", "a\0b"s, "\0"s, std::string(300, '\x9a'), std::string(70000, 'x')};
    for (const std::string& s : texty) {
        const TRetezec r(s);
        EXPECT_EQ(r.size(), s.size());
        EXPECT_EQ(r.empty(), s.empty());
        EXPECT_EQ(r.view(), s);
        EXPECT_EQ(std::string(r), s);
        EXPECT_EQ(r.c_str()[s.size()], '\0') << "c_str must end with a NUL";
        EXPECT_EQ(r[s.size()], '\0') << "indexing at the length gives the NUL, as std::string does";
        EXPECT_EQ(std::string(r.begin(), r.end()), s);
        std::ostringstream os;
        os << r;
        EXPECT_EQ(os.str(), s);
    }
}

TEST(Retezec, CopiesMovesAndAssignmentsKeepTheirOwnBytes)
{
    TRetezec a("Sn\xec\x9ek\xa1");
    TRetezec b = a;
    b += " x";
    EXPECT_EQ(a, "Sn\xec\x9ek\xa1");
    EXPECT_EQ(b, "Sn\xec\x9ek\xa1 x");

    TRetezec c = std::move(b);
    EXPECT_EQ(c, "Sn\xec\x9ek\xa1 x");
    // The language promises only a valid state for a typical moved-from object; here being empty
    // is part of the contract.
    EXPECT_TRUE(b.empty());

    // Reading from its own bytes while they are replaced.
    c = c.view().substr(2);
    // The view points into the bytes being replaced, so they must be read before they are
    // overwritten or released.
    EXPECT_EQ(c, "\xec\x9ek\xa1 x");
    const TRetezec& sam = c;
    c = sam;
    EXPECT_EQ(c, "\xec\x9ek\xa1 x");
    // Source and target are the same text, so growing must not lose the bytes still to be copied.
    // The 6 bytes become 12, and the next append makes 13.
    c += c;
    EXPECT_EQ(c, "\xec\x9ek\xa1 x\xec\x9ek\xa1 x");
    c += c.view().substr(0, 1);
    EXPECT_EQ(c.size(), 13u);
    EXPECT_EQ(c.back(), '\xec');

    c = "";
    EXPECT_TRUE(c.empty());
    EXPECT_STREQ(c.c_str(), "");
    c += 'z';
    c += std::string("zy");
    EXPECT_EQ(c, "zzy");
    c.clear();
    EXPECT_EQ(c.size(), 0u);
}

// Comparisons and concatenations give what the same std::strings give, bytes of 0x80 and above
// sorting after ASCII.
TEST(Retezec, ComparesAndJoinsAsStdString)
{
    // The pair Z and \x8a fails if bytes are compared as signed chars, where 0x8a is negative. The
    // pair with embedded NULs differs only after the NUL, so a comparison that stops there would
    // call them equal.
    const std::vector<std::pair<std::string, std::string>> pary = {
        {"", ""}, {"", "a"}, {"a", "ab"}, {"ab", "b"}, {"Z", "\x8a"}, {"a\0b"s, "a\0c"s}, {"x", "x"}};
    for (const auto& [x, y] : pary) {
        const TRetezec a(x), b(y);
        EXPECT_EQ(a == b, x == y) << x << " | " << y;
        EXPECT_EQ(a < b, x < y) << x << " | " << y;
        EXPECT_EQ(b < a, y < x) << x << " | " << y;
        EXPECT_EQ(a == y, x == y);
        EXPECT_EQ(y == a, y == x);
        EXPECT_EQ(a < y, x < y);
        EXPECT_EQ(a + b, x + y);
        EXPECT_EQ(x + b, x + y);
        EXPECT_EQ(a + y, x + y);
        EXPECT_EQ(std::string(x) + b, x + y);
        EXPECT_EQ("<" + a + '>', "<" + x + '>');
        // Rows without a b check that a failed search returns the same value as std::string does.
        EXPECT_EQ(a.find('b'), x.find('b'));
        EXPECT_EQ(a.rfind("b"), x.rfind("b"));
        // Only the sign of compare is meaningful, so the two results are not compared as numbers.
        EXPECT_EQ(a.compare(y) < 0, x.compare(y) < 0);
    }
}

TEST(SeznamCisel, GrowsCopiesAndComparesAsAVector)
{
    // Zero covers the empty list, and the larger counts force it to grow repeatedly.
    for (int pocet : {0, 1, 2, 3, 5, 17, 1000}) {
        TSeznamCisel s;
        std::vector<int> v;
        for (int i = 0; i < pocet; ++i) {
            s.push_back(i * 7 - 3);
            v.push_back(i * 7 - 3);
        }
        EXPECT_EQ(s, v);
        EXPECT_EQ(s.size(), v.size());
        EXPECT_EQ(s.empty(), v.empty());
        EXPECT_EQ(std::vector<int>(s), v);

        TSeznamCisel kopie = s;
        // Writing through the iterators of the copy would show up in s if the two shared storage.
        for (int& c : kopie)
            c += 1;
        EXPECT_EQ(s, v) << "a copy shares nothing with its original";
        if (pocet > 0) {
            EXPECT_NE(kopie, v);
            EXPECT_EQ(kopie[0], v[0] + 1);
        }
        const TSeznamCisel& sam = s;
        // Self-assignment must not release the numbers before they are copied.
        s = sam;
        EXPECT_EQ(s, v);
        TSeznamCisel presunuty = std::move(kopie);
        EXPECT_EQ(presunuty.size(), v.size());
        EXPECT_TRUE(kopie.empty());
        // The conditional yields a copied int, so the value pushed does not depend on the list's
        // storage while it grows.
        s.push_back(s.empty() ? 1 : s[0]);
        v.push_back(v.empty() ? 1 : v.front());
        EXPECT_EQ(s, v);
    }
    TSeznamCisel s = {4, 5};
    // Assign takes the count first, then the value, and discards the old 4 and 5.
    s.assign(3, 9);
    EXPECT_EQ(s, (std::vector<int>{9, 9, 9}));
    s = std::vector<int>{};
    EXPECT_TRUE(s.empty());
    s = {1};
    EXPECT_EQ(s, std::vector<int>{1});
    s.clear();
    EXPECT_EQ(s.size(), 0u);
}

struct Kroky {
    // Kinds in the order they are added; text is the expected written form, with a semicolon after
    // each kind, the last one included.
    std::vector<int> pridane;
    const char* text;
};

// Lists that stay in the word, that outgrow it by count or by a kind's size, and their copies.
TEST(ZnaceniSlovo, KindsReadBackInOrderWhereverTheyAreKept)
{
    // The rows step across the limits one at a time: seven kinds to eight, and 255 to 256. A
    // negative kind and a long list with a large kind follow.
    const std::vector<Kroky> pripady = {
        {{}, ""},
        {{5}, "5;"},
        {{0, 255}, "0;255;"},
        {{1, 2, 3, 4, 5, 6, 7}, "1;2;3;4;5;6;7;"},
        {{1, 2, 3, 4, 5, 6, 7, 8}, "1;2;3;4;5;6;7;8;"},
        {{9, 256, 3}, "9;256;3;"},
        {{-1}, "-1;"},
        {{99, 1000000, 7, 8, 9, 10, 11, 12, 13}, "99;1000000;7;8;9;10;11;12;13;"},
    };
    for (const Kroky& p : pripady) {
        TZnaceni z;
        for (int d : p.pridane)
            z.Pridej(d);
        ASSERT_EQ(z.VratPocet(), static_cast<int>(p.pridane.size())) << p.text;
        for (std::size_t i = 0; i < p.pridane.size(); ++i) {
            EXPECT_EQ(z.VratPolozku(static_cast<int>(i)), p.pridane[i]) << p.text << " at " << i;
            EXPECT_TRUE(z.Obsahuje(p.pridane[i])) << p.text;
        }
        // An index out of range gives 0, but 0 is also a kind that can be stored, as in the row
        // 0;255. Callers must therefore check VratPocet to tell the two apart.
        EXPECT_EQ(z.VratPolozku(-1), 0);
        EXPECT_EQ(z.VratPolozku(z.VratPocet()), 0);
        EXPECT_EQ(z.VratPrvni(), p.pridane.empty() ? 0 : p.pridane.front());
        EXPECT_EQ(z.Druhy(), p.pridane);
        EXPECT_EQ(std::vector<int>(z.begin(), z.end()), p.pridane);
        EXPECT_EQ(z.PrevedNaText(), p.text);
        EXPECT_FALSE(z.Obsahuje(54321));

        TZnaceni kopie = z;
        EXPECT_EQ(kopie, z);
        // Adding to the copy may move it from the word to outside storage, as in the row of seven
        // kinds; the original must keep its own list either way.
        kopie.Pridej(42);
        EXPECT_NE(kopie, z) << p.text;
        EXPECT_EQ(z.Druhy(), p.pridane) << "a copy shares nothing with its original";
        kopie = z;
        EXPECT_EQ(kopie.Druhy(), p.pridane);
        TZnaceni presunuty = std::move(kopie);
        EXPECT_EQ(presunuty.Druhy(), p.pridane);
        // After a move the source must count as empty, including when its kinds were kept outside
        // the word.
        EXPECT_EQ(kopie.VratPocet(), 0);

        // Reading text replaces whatever the list held.
        ASSERT_TRUE(z.NactiZTextu("4;"));
        EXPECT_EQ(z.Druhy(), std::vector<int>{4}) << p.text;
    }
}

TEST(ZnaceniSlovo, EqualityIsByKindsInOrder)
{
    // Builds a list by adding kinds one by one, so equality is tested on lists made the way
    // callers make them.
    const auto seznam = [](std::vector<int> druhy) {
        TZnaceni z;
        for (int d : druhy)
            z.Pridej(d);
        return z;
    };
    EXPECT_EQ(seznam({}), seznam({}));
    EXPECT_EQ(seznam({1, 2}), seznam({1, 2}));
    EXPECT_NE(seznam({1, 2}), seznam({2, 1}));
    EXPECT_NE(seznam({1}), seznam({1, 1}));
    // A stored kind 0 must differ from an unused place, so the count has to take part in the
    // comparison.
    EXPECT_NE(seznam({}), seznam({0}));
    EXPECT_EQ(seznam({1, 2, 3, 4, 5, 6, 7, 8}), seznam({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_NE(seznam({1, 2, 3, 4, 5, 6, 7, 8}), seznam({1, 2, 3, 4, 5, 6, 7}));
    // Nine kinds outgrow the word first; once emptied, the list must equal one that never held
    // anything.
    TZnaceni vyprazdneny = seznam({1, 2, 3, 4, 5, 6, 7, 8, 9});
    vyprazdneny.Vyprazdni();
    EXPECT_EQ(vyprazdneny, seznam({}));
}

// An area holds as many of these as it has paths and places; what they cost is their point.
TEST(ModelovePolozky, PathsAndPlacesStayCompact)
{
    // One pointer's width is the whole object, so length and contents that do not fit must live
    // elsewhere.
    EXPECT_EQ(sizeof(TRetezec), sizeof(void*));
    EXPECT_EQ(sizeof(TZnaceni), sizeof(void*));
    // A path holds its profile and shape lists inside itself, two words each.
    EXPECT_LE(sizeof(THrana), 184u);
    EXPECT_EQ(sizeof(TSeznamCisel), sizeof(void*));
    // An upper bound, not an exact size: the type may shrink freely, but growth past 176 bytes
    // fails.
    EXPECT_LE(sizeof(TUzel), 176u);
}

} // namespace
