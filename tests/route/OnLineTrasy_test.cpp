// Tests of the on-line route list's request address and of the scan of the service's reply.
#include "route/OnLineTrasy.h"

#include <gtest/gtest.h>

#include <clocale>

#include "model/Trasa.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"

namespace {

// Flattens each route to "name|text|length/climb/descent|address|number of places", so a whole
// list compares as strings. The list keeps the position of the walk itself, so two walks over one
// list cannot be nested.
std::vector<std::string> Vypis(TUkazateleNaTrasy& trasy)
{
    std::vector<std::string> v;
    for (TTrasa* t = trasy.VratPrvni(); t; t = trasy.VratDalsi()) {
        // The text has to show '.' even while the test runs under a locale with a decimal comma,
        // or the expected strings would not match.
        const std::string cisla = platform::formatGeneral(t->Delka) + "/" + platform::formatGeneral(t->Stoupani) +
                                  "/" + platform::formatGeneral(t->Klesani);
        v.push_back(t->Nazev + "|" + t->Text + "|" + cisla + "|" + t->AdresaZdroje + "|" +
                    std::to_string(t->Uzly->VratPocet()));
    }
    return v;
}

} // namespace

TEST(OnLineTrasy, TheRequestNamesTheOpenAreas)
{
    EXPECT_EQ(AdresaOnLineTras("https://denik.example.org", "12;15"),
              "https://denik.example.org/robot/export.php?mapa=12;15");
    // A slash at the end of the server's address is not doubled. The area numbers go into the
    // request as given, semicolons included.
    EXPECT_EQ(AdresaOnLineTras("http://127.0.0.1:8080/", "7"), "http://127.0.0.1:8080/robot/export.php?mapa=7");
}

TEST(OnLineTrasy, RepliesGiveHeaderOnlyRoutes)
{
    struct Pripad {
        const char* nazev;
        std::string odpoved;
        std::vector<std::string> trasy;
        // Empty means the reply is expected to be read without an error.
        std::string chyba = {};
    };
    const std::string prvni = "<url>https://denik.example.org/t/1.t</url><nazev>Okruh</nazev>"
                              "<poznamka> přes  hřeben\n</poznamka><vzdalenost>12.5</vzdalenost>"
                              "<nahoru>340</nahoru><dolu>335.5</dolu>";
    // A refused address empties the source but keeps the route, and the scheme is matched without
    // regard to case. Values are gathered per route, so B, which has no url, does not inherit the
    // one before it. A failed number drops its own route and ends the reading: the missing climb
    // of F is converted as '' and leaves no route at all.
    const Pripad pripady[] = {
        {"one route; texts taken as they stand; numbers with '.'",
         "<?xml version=\"1.0\"?><trasy><trasa>" + prvni + "</trasa></trasy>",
         {"Okruh| přes  hřeben\n|12.5/340/335.5|https://denik.example.org/t/1.t|0"}},
        {"children in any order give the same route",
         "<trasy><trasa><dolu>335.5</dolu><nahoru>340</nahoru><vzdalenost>12.5</vzdalenost>"
         "<poznamka> přes  hřeben\n</poznamka><nazev>Okruh</nazev><url>https://denik.example.org/t/1.t</url>"
         "</trasa></trasy>",
         {"Okruh| přes  hřeben\n|12.5/340/335.5|https://denik.example.org/t/1.t|0"}},
        {"values do not carry over to the next route; a url after the last route is ignored",
         "<trasa>" + prvni + "</trasa><trasa><nazev>B</nazev><vzdalenost>1</vzdalenost><nahoru>0</nahoru>"
         "<dolu>2</dolu></trasa><url>http://x/y.t</url>",
         {"Okruh| přes  hřeben\n|12.5/340/335.5|https://denik.example.org/t/1.t|0", "B||1/0/2||0"}},
        {"only web addresses are kept as the source",
         "<trasa><url>file:///etc/passwd</url><nazev>C</nazev><vzdalenost>1</vzdalenost><nahoru>1</nahoru>"
         "<dolu>1</dolu></trasa><trasa><url>HTTP://a/b</url><nazev>D</nazev><vzdalenost>1</vzdalenost>"
         "<nahoru>1</nahoru><dolu>1</dolu></trasa>",
         {"C||1/1/1||0", "D||1/1/1|HTTP://a/b|0"}},
        {"no route elements give no routes", "<trasy></trasy>", {}},
        {"a number with a comma does not convert, the routes before it stay",
         "<trasa>" + prvni + "</trasa><trasa><nazev>E</nazev><vzdalenost>12,5</vzdalenost><nahoru>1</nahoru>"
         "<dolu>1</dolu></trasa>",
         {"Okruh| přes  hřeben\n|12.5/340/335.5|https://denik.example.org/t/1.t|0"},
         "'12,5' is not a valid floating point value"},
        {"a missing number does not convert",
         "<trasa><nazev>F</nazev><vzdalenost>1</vzdalenost><dolu>1</dolu></trasa>", {},
         "'' is not a valid floating point value"},
    };
    // A locale whose decimal mark is a comma, where the system has one.
    const std::string puvodni = std::setlocale(LC_NUMERIC, nullptr);
    // If the system lacks this locale the call changes nothing, and the cases run under the
    // current one.
    std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8");
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A new list for each case, so routes of one reply do not show up in the next.
        TUkazateleNaTrasy trasy;
        const std::optional<std::string> chyba = CtiOnLineTrasy(p.odpoved, trasy);
        EXPECT_EQ(chyba.value_or(""), p.chyba);
        // Checked after an error too, since the routes read before the failure stay in the list.
        EXPECT_EQ(Vypis(trasy), p.trasy);
        trasy.SmazVse();
    }
    std::setlocale(LC_NUMERIC, puvodni.c_str());
}
