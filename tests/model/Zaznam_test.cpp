// Tagged records: the bytes the writers leave and what the reader hands back.
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/Tridy.h"
#include "model/Zaznam.h"
#include "platform/Cisla.h"

using namespace std::string_literals;

namespace {

struct Udalost {
    int kod; // -1 record end, -2 record and group end, -3 group type
    std::string hodnota;
    bool operator==(const Udalost&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Udalost& u) { return o << u.kod << ":" << u.hodnota; }

// Records every event of a walk over the data.
std::vector<Udalost> projdi(std::string_view data, bool sSkupinami,
                            std::optional<TChybaCteni>* chyba = nullptr)
{
    std::vector<Udalost> u;
    TObsluhaZaznamu o;
    o.pole = [&](std::uint8_t kod, std::string_view h) {
        u.push_back({kod, std::string(h)});
        return true;
    };
    o.konecZaznamu = [&](bool skupina) { u.push_back({skupina ? -2 : -1, ""}); };
    o.typSkupiny = [&](std::uint8_t typ) {
        u.push_back({-3, std::to_string(typ)});
        return true;
    };
    auto v = ProjdiZaznamy(data, o, sSkupinami);
    if (chyba)
        *chyba = v;
    return u;
}

} // namespace

TEST(Zaznam, FieldWriterLeavesTheseBytes)
{
    const struct {
        std::uint8_t kod;
        std::string hodnota;
        std::uint8_t konec;
        std::string bajty;
    } kPripady[] = {
        {5, "", KonecPole, ""},
        {5, "", KonecZaznamu, "\x05\x01"s},
        {5, "", KonecSkupiny, "\x05\x00"s},
        {5, "", KonecPolozky, "\x05\x03"s},
        {0, "Praha", KonecPole, "\x00Praha\x02"s},
        {255, "a\r\nb", KonecZaznamu, "\xFF" "a\r\nb\x01"s},
        // Bytes 0x00..0x03 inside a value would split it when read back: they are dropped.
        {7, "a\x01" "b\x02" "c\x03" "d\x00" "e"s, KonecPole, "\x07" "abcde\x02"s},
        {7, "\x02\x03"s, KonecPole, "\x07\x02"s},
    };
    for (const auto& p : kPripady) {
        std::string out = "X";
        UlozPole(p.kod, p.hodnota, p.konec, out);
        EXPECT_EQ(out, "X" + p.bajty) << int(p.kod) << " " << p.hodnota;
    }
}

TEST(Zaznam, ListsAndPointLists)
{
    std::string out;
    UlozSeznam(9, {}, KonecPole, out);
    EXPECT_EQ(out, "");
    UlozSeznam(9, {"x"}, KonecPole, out);
    EXPECT_EQ(out, "\x09x\x02");
    out.clear();
    UlozSeznam(9, {"a", "", "b\x03"s}, KonecZaznamu, out);
    EXPECT_EQ(out, "\x09" "a\x03\x03" "b\x01"s);

    TBody body;
    out.clear();
    UlozBody(4, body, KonecPole, out);
    EXPECT_EQ(out, "");
    body.Pridej(1, 2);
    body.Pridej(3, 4);
    UlozBody(4, body, KonecPole, out);
    EXPECT_EQ(out, "\x04" "1\x03" "2\x03" "3\x03" "4\x02");
    out.clear();
    body.SmazVse();
    body.Pridej(18.5, 1e-6);
    UlozBody(4, body, KonecSkupiny, out);
    EXPECT_EQ(out, "\x04" "18.5\x03" "1E-6\x00"s);
}

TEST(Zaznam, NumbersAsWritten)
{
    std::string out;
    UlozPole(1, platform::formatGeneral(12.5), KonecPole, out);
    UlozPole(2, platform::formatGeneral(1), KonecPole, out);
    UlozPole(3, platform::formatGeneral(0.000001), KonecPole, out);
    UlozPole(4, platform::formatInt(-7), KonecZaznamu, out);
    EXPECT_EQ(out, "\x01" "12.5\x02\x02" "1\x02\x03" "1E-6\x02\x04-7\x01");
}

TEST(Zaznam, ReaderWalksFieldsItemsRecordsAndGroups)
{
    // Group 0 with one record, group 1 with two records, one holding a list of three items and
    // an empty last field; then a record cut off by the end of the data.
    std::string data = "\x00"s + "\x00" "Kraj\x02" "\x01" "7\x00"s + "\x01"s +
                       "\x00" "a\x03" "b\x03\x02"s + "\x05\x01"s + "\x00" "z\x00"s + "\x02\x03" "x\x02" "\x03" "cut"s;
    std::optional<TChybaCteni> chyba;
    auto u = projdi(data, true, &chyba);
    EXPECT_FALSE(chyba);
    const std::vector<Udalost> ocekavano = {
        {-3, "0"}, {0, "Kraj"}, {1, "7"}, {-2, ""},
        {-3, "1"}, {0, "a"}, {0, "b"}, {0, ""}, {5, ""}, {-1, ""}, {0, "z"}, {-2, ""},
        {-3, "2"}, {3, "x"},
    };
    EXPECT_EQ(u, ocekavano);
}

TEST(Zaznam, PullReaderReportsCutOffData)
{
    const std::string data = "\x01" "ab\x02\x02" "c"s;
    TCteckaZaznamu c(data);
    TPole p;
    ASSERT_TRUE(c.CtiPole(p));
    EXPECT_EQ(p.kod, 1);
    EXPECT_EQ(p.hodnota, "ab");
    EXPECT_EQ(p.konec, KonecPole);
    EXPECT_EQ(p.pozice, 1u);
    EXPECT_FALSE(c.CtiPole(p));
    EXPECT_TRUE(c.Nedokonceno());
    EXPECT_TRUE(c.Konec());
    EXPECT_FALSE(c.CtiPole(p));

    TCteckaZaznamu prazdna("");
    EXPECT_FALSE(prazdna.CtiPole(p));
    EXPECT_FALSE(prazdna.Nedokonceno());
    EXPECT_FALSE(prazdna.CtiBajt());
    // A lone code byte is a field cut off before its terminator.
    TCteckaZaznamu kod("\x07");
    EXPECT_FALSE(kod.CtiPole(p));
    EXPECT_TRUE(kod.Nedokonceno());
}

TEST(Zaznam, WithoutGroupsAZeroEndsARecord)
{
    const std::string data = "\x01" "a\x00\x01" "b\x01"s;
    EXPECT_EQ(projdi(data, false),
              (std::vector<Udalost>{{1, "a"}, {-2, ""}, {1, "b"}, {-1, ""}}));
}

TEST(Zaznam, RefusedValueStopsWithWhatAndWhere)
{
    const std::string data = "\x00" "12\x02\x01" "abc\x01\x00" "3\x01"s;
    int pole = 0;
    TObsluhaZaznamu o;
    o.pole = [&](std::uint8_t kod, std::string_view h) {
        ++pole;
        return CtiCele(h).has_value();
    };
    auto chyba = ProjdiZaznamy(data, o);
    ASSERT_TRUE(chyba);
    EXPECT_EQ(pole, 2);
    EXPECT_EQ(chyba->kod, 1);
    EXPECT_EQ(chyba->hodnota, "abc");
    EXPECT_EQ(chyba->pozice, 5u);
    const std::string zprava = chyba->Zprava();
    EXPECT_NE(zprava.find("abc"), std::string::npos);
    EXPECT_NE(zprava.find("5"), std::string::npos);
}

TEST(Zaznam, EmptyValuesReadAsTheyWereWritten)
{
    // An empty field in the middle leaves nothing, so the owner keeps its default; as the last
    // field it comes back as an empty value.
    std::string out;
    UlozPole(0, "1", KonecPole, out);
    UlozPole(1, "", KonecPole, out);
    UlozPole(2, "", KonecZaznamu, out);
    EXPECT_EQ(projdi(out, false), (std::vector<Udalost>{{0, "1"}, {2, ""}, {-1, ""}}));
}

TEST(Zaznam, WriteReadWriteGivesTheSameBytes)
{
    std::string prvni;
    for (int r = 0; r < 3; ++r) {
        UlozPole(0, platform::formatInt(r), KonecPole, prvni);
        UlozPole(1, "N\xE1zev " + std::to_string(r), KonecPole, prvni);
        UlozSeznam(2, {"1.5", "2", "-3"}, KonecPole, prvni);
        UlozPole(3, r == 1 ? "" : "text", r == 2 ? KonecSkupiny : KonecZaznamu, prvni);
    }
    // Write back what the reader handed out, list items gathered per field.
    std::string druhy;
    std::vector<std::pair<int, std::vector<std::string>>> zaznam;
    TCteckaZaznamu c(prvni);
    TPole p;
    while (c.CtiPole(p)) {
        if (zaznam.empty() || zaznam.back().first != p.kod)
            zaznam.push_back({p.kod, {}});
        zaznam.back().second.emplace_back(p.hodnota);
        if (p.konec == KonecPolozky)
            continue;
        if (p.konec == KonecPole)
            continue;
        for (std::size_t i = 0; i < zaznam.size(); ++i) {
            auto konec = i + 1 == zaznam.size() ? p.konec : KonecPole;
            UlozSeznam(static_cast<std::uint8_t>(zaznam[i].first), zaznam[i].second, konec, druhy);
        }
        zaznam.clear();
    }
    EXPECT_FALSE(c.Nedokonceno());
    EXPECT_EQ(druhy, prvni);
}

TEST(Zaznam, AreaRealsTakeADecimalComma)
{
    const struct {
        const char* text;
        bool platne;
        double v;
    } kPripady[] = {
        {"49,5", true, 49.5}, {"49.5", true, 49.5}, {",5", false, 0}, {"-0,25", true, -0.25},
        {"1,5E3", true, 1500}, {"1,2,3", false, 0}, {"", false, 0},   {"7", true, 7},
    };
    for (const auto& p : kPripady) {
        auto v = CtiDesetinneOblasti(p.text);
        EXPECT_EQ(v.has_value(), p.platne) << p.text;
        if (v && p.platne)
            EXPECT_DOUBLE_EQ(*v, p.v) << p.text;
    }
    // Outside area files a comma is never a separator.
    EXPECT_FALSE(CtiDesetinne("49,5"));
    EXPECT_EQ(CtiCele64("8589934592"), 8589934592LL);
    EXPECT_FALSE(CtiCele("8589934592"));
}

// Without a comma an area real reads exactly as the general number reader reads it: signs,
// blanks, exponents, the special words and values out of range included.
TEST(Zaznam, AreaRealsWithoutACommaReadAsGeneralNumbers)
{
    const char* const kHodnoty[] = {
        "7", "-7", "0", "-0", "+5", "--5", "-", "-.5", ".5", "5.", "1e5", "1E-6", "-1e-6", "5e",
        " 5", "5 ", "\t-5", "5x", "0x1A", "inf", "-inf", "nan", "-nan", "1e400", "-1e400", "1e-400",
        "49.654321", "123456789012345678901234567890", "0.1000000000000000055511151231257827",
    };
    for (const char* h : kHodnoty) {
        const auto a = CtiDesetinneOblasti(h);
        const auto b = CtiDesetinne(h);
        ASSERT_EQ(a.has_value(), b.has_value()) << h;
        if (a) {
            EXPECT_EQ(*a, *b) << h;
            EXPECT_EQ(std::signbit(*a), std::signbit(*b)) << h;
        }
    }
}

TEST(Zaznam, ReaderAgreesWithAPlainByteByByteReading)
{
    // Bytes next to the terminators in value (0x04..0x07) or in their low bits (0x80..0x84)
    // must never be taken for one, whatever their place within a word of the scan; the count of
    // a list's items still to come agrees with the items read after it.
    const unsigned char kAbeceda[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x07, 0x80,
                                      0x81, 0x83, 0x84, 0x7F, 0xFF, 'a',  '9',  0x10};
    unsigned stav = 12345;
    auto nahodne = [&] {
        stav = stav * 1103515245u + 12345u;
        return (stav >> 16) & 0x7FFF;
    };
    for (int kolo = 0; kolo < 300; ++kolo) {
        std::string data;
        const int delka = static_cast<int>(nahodne() % 80);
        for (int i = 0; i < delka; ++i)
            data += static_cast<char>(kAbeceda[nahodne() % sizeof kAbeceda]);

        // Reference: the reading rule one byte at a time.
        std::vector<std::tuple<int, std::string, int>> ocekavano;
        bool ceka = true;
        int kod = 0;
        std::string hodnota;
        for (unsigned char b : data) {
            if (ceka) {
                kod = b;
                ceka = false;
                hodnota.clear();
            } else if (b <= 3) {
                ocekavano.emplace_back(kod, hodnota, b);
                hodnota.clear();
                ceka = b != 3;
            } else {
                hodnota += static_cast<char>(b);
            }
        }

        std::vector<std::tuple<int, std::string, int>> precteno;
        std::vector<std::size_t> dalsich; // items still to come in the list, as the reader counts them
        TCteckaZaznamu c(data);
        TPole p;
        while (c.CtiPole(p)) {
            precteno.emplace_back(p.kod, std::string(p.hodnota), p.konec);
            dalsich.push_back(c.PocetDalsichPolozek());
        }
        ASSERT_EQ(precteno, ocekavano) << "round " << kolo;
        for (std::size_t j = 0; j < ocekavano.size(); ++j) {
            std::size_t n = 0;
            for (std::size_t k = j; k < ocekavano.size() && std::get<2>(ocekavano[k]) == 3 && k + 1 < ocekavano.size(); ++k)
                ++n;
            EXPECT_EQ(dalsich[j], n) << "round " << kolo << " item " << j;
        }
    }
}

// The quick reader of plain area reals gives bit for bit what from_chars gives, or leaves the
// value to the full reader: short decimals of every length and scale, values at the edge of its
// shortcut (15 and 16 digits, the digit limit of a double), and a sweep of random ones.
TEST(Zaznam, QuickRealsAgreeWithFromChars)
{
    auto porovnej = [](const std::string& h) {
        double rychle = 0;
        if (!CtiProsteDesetinne(h, rychle)) {
            // Refused only where the full reader has to look: it reads what from_chars cannot.
            double v = 0;
            const auto r = std::from_chars(h.data(), h.data() + h.size(), v);
            const bool cele = r.ec == std::errc() && r.ptr == h.data() + h.size() && !std::isinf(v);
            if (cele && !h.empty() && (std::isdigit(static_cast<unsigned char>(h[0])) || (h[0] == '-' && h.size() > 1 && std::isdigit(static_cast<unsigned char>(h[1])))))
                ADD_FAILURE() << h << " converts whole but was refused";
            return;
        }
        double v = 0;
        const auto r = std::from_chars(h.data(), h.data() + h.size(), v);
        ASSERT_TRUE(r.ec == std::errc() && r.ptr == h.data() + h.size()) << h;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(rychle), std::bit_cast<std::uint64_t>(v)) << h;
    };
    for (const char* h : {"0", "-0", "0.0", "-0.0", "7", "49.1234567", "-16.5", "5.", ".5", "-.5", "1e5", "1.5E-3",
                          "999999999999999", "9999999999999999", "0.000000000000001", "0.0000000000000001",
                          "123456789.012345", "123456789.0123456", "9007199254740993", "0.1", "0.3", "2.675",
                          "000000000000001.5", "-", "", "1.2.3", "1,5", "5x", " 5", "inf", "1e400"})
        porovnej(h);
    std::mt19937_64 g(2026);
    for (int i = 0; i < 200000; ++i) {
        const int pred = 1 + static_cast<int>(g() % 9);
        const int po = static_cast<int>(g() % 11);
        std::string h = g() % 4 == 0 ? "-" : "";
        for (int j = 0; j < pred; ++j)
            h += static_cast<char>('0' + g() % 10);
        if (po > 0 || g() % 8 == 0)
            h += '.';
        for (int j = 0; j < po; ++j)
            h += static_cast<char>('0' + g() % 10);
        porovnej(h);
    }
}

// Field parsers that keep a field unchanged read integers exactly as the integer reader does,
// and leave the field as it was where that reader refuses the value.
TEST(Zaznam, IntegerFieldsReadLikeTheIntegerReader)
{
    for (const char* h : {"0", "-0", "7", "-7", "123456789", "-123456789", "1234567890", "2147483647", "-2147483648",
                          "2147483648", "-2147483649", "99999999999", "+5", " 5", "5 ", "-", "", "--5", "5-", "1.5",
                          "0007", "-000000012", "x", "\t-3"}) {
        int pole = 4242;
        const bool ok = CtiCeleDo(h, pole);
        const auto v = CtiCele(h);
        ASSERT_EQ(ok, v.has_value()) << h;
        EXPECT_EQ(pole, v ? *v : 4242) << h;
    }
}

namespace {

// What a walk over a list field gives: each item's value, or its text where it is no plain
// decimal, and then the field that follows.
struct Polozka {
    bool cislo;
    std::uint64_t bity; // of the value
    std::string text;   // of an item that is no plain decimal
    std::size_t pozice;
    bool operator==(const Polozka&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Polozka& p)
{
    return p.cislo ? o << std::bit_cast<double>(p.bity) : o << '"' << p.text << "\"@" << p.pozice;
}

// Item by item, as every field is read.
std::vector<Polozka> poPolozkach(std::string_view data, std::string& dalsi)
{
    std::vector<Polozka> v;
    TCteckaZaznamu c(data);
    TPole p;
    while (c.CtiPole(p)) {
        if (p.kod != 9) {
            dalsi = std::string(p.hodnota);
            break;
        }
        double x = 0;
        if (CtiProsteDesetinne(p.hodnota, x))
            v.push_back({true, std::bit_cast<std::uint64_t>(x), "", 0});
        else
            v.push_back({false, 0, std::string(p.hodnota), p.pozice});
    }
    return v;
}

// The same with the quick reader taking every item after the first of a run.
std::vector<Polozka> rychle(std::string_view data, std::string& dalsi, bool& konecDat)
{
    std::vector<Polozka> v;
    TCteckaZaznamu c(data);
    TPole p;
    konecDat = false;
    std::vector<double> hodnoty;
    while (c.CtiPole(p)) {
        if (p.kod != 9) {
            dalsi = std::string(p.hodnota);
            break;
        }
        for (;;) {
            double x = 0;
            if (CtiProsteDesetinne(p.hodnota, x))
                v.push_back({true, std::bit_cast<std::uint64_t>(x), "", 0});
            else
                v.push_back({false, 0, std::string(p.hodnota), p.pozice});
            hodnoty.clear();
            const auto konec = c.CtiDesetinnaCisla(p, hodnoty);
            for (double h : hodnoty)
                v.push_back({true, std::bit_cast<std::uint64_t>(h), "", 0});
            if (konec == TCteckaZaznamu::TKonecCisel::KonecDat) {
                konecDat = true;
                EXPECT_TRUE(c.Nedokonceno());
                return v;
            }
            if (konec == TCteckaZaznamu::TKonecCisel::KonecPole) {
                EXPECT_NE(p.konec, KonecPolozky);
                break;
            }
        }
    }
    return v;
}

} // namespace

// A list of reals read by the quick reader gives, bit for bit, what reading it item by item
// gives; it hands back the items it leaves alone with their place, and leaves the reader where
// the next field starts. Values of every shape, long and short lists, lists ending close to the
// end of the data and cut off anywhere.
TEST(Zaznam, QuickListReaderAgreesWithReadingItemByItem)
{
    const std::vector<std::string> pevne = {
        "0", "-0", "7", "49.1234567", "-16.5", "17.92885291", "1.23456789012345", "1234567.12345678",
        "12345678", "12345678.5", "0.123456789", "-0.000000001", "999999999999999", "9999999.99999999",
        "5.", ".5", "-.5", "-", "", "1,5", "18.$92822", "1e5", "+5", "5x", "0x10", "1.2.3", "\xb5", "00000001.5"};
    std::mt19937_64 g(7);
    auto nahodne = [&] {
        const int pred = 1 + static_cast<int>(g() % 9);
        const int po = static_cast<int>(g() % 10);
        std::string h = g() % 5 == 0 ? "-" : "";
        for (int j = 0; j < pred; ++j)
            h += static_cast<char>('0' + g() % 10);
        if (po > 0) {
            h += '.';
            for (int j = 0; j < po; ++j)
                h += static_cast<char>('0' + g() % 10);
        }
        return g() % 16 == 0 ? pevne[g() % pevne.size()] : h;
    };
    for (int kolo = 0; kolo < 3000; ++kolo) {
        std::vector<std::string> polozky;
        const int n = kolo < 40 ? 1 + kolo % 4 : 1 + static_cast<int>(g() % 60);
        for (int i = 0; i < n; ++i)
            polozky.push_back(kolo < static_cast<int>(pevne.size()) && i == 1 ? pevne[kolo] : nahodne());
        std::string data;
        UlozSeznam(9, polozky, KonecPole, data);
        const bool zaTim = g() % 2 == 0; // a field after the list, or the list at the very end
        UlozPole(3, zaTim ? "tail" : "", zaTim ? KonecZaznamu : KonecPole, data);
        std::string dalsi1, dalsi2;
        bool konecDat = false;
        const auto ocekavano = poPolozkach(data, dalsi1);
        ASSERT_EQ(rychle(data, dalsi2, konecDat), ocekavano) << "round " << kolo;
        EXPECT_EQ(dalsi2, dalsi1) << "round " << kolo;
        EXPECT_FALSE(konecDat);
        if (kolo % 50 == 0) {
            // Cut anywhere inside the list: the values before the cut, and then the end of the data.
            for (std::size_t k = 1; k < data.size(); ++k) {
                const std::string_view kus = std::string_view(data).substr(0, k);
                std::string d1, d2;
                const auto a = poPolozkach(kus, d1);
                ASSERT_EQ(rychle(kus, d2, konecDat), a) << "round " << kolo << " cut " << k;
            }
        }
    }
}
