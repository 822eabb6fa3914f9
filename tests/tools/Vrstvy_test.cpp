// The layering of the source tree: the windows in app/ depend on the model, never the reverse,
// so no file outside app/, tests/ and tools/ includes a header of app/; and the model stands below
// route planning.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Programs that drive the windows themselves, as the tools do: the benchmark of the main window.
const std::set<std::string> Vyjimky = {"bench/hlavni_okno.cpp"};

bool JeZdrojak(const fs::path& p)
{
    static const std::set<std::string> pripony = {".c", ".cc", ".cpp", ".cxx", ".h", ".hh", ".hpp", ".hxx", ".inl"};
    return pripony.count(p.extension().string()) > 0;
}

struct TVysledek {
    std::vector<std::string> porusujici; // "folder/file:line"
    int souboru = 0;                     // source files read
};

// Every include of an app/ header in the sources outside app/, tests/ and tools/. Build trees
// (a folder with a CMakeCache.txt) and hidden folders are not sources.
TVysledek NajdiPorusujici(const fs::path& koren)
{
    static const std::regex zahrnuti(R"(^\s*#\s*include\s*[<"](\./|\.\./)*app/)");
    TVysledek v;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(koren, ec), konec; !ec && it != konec; it.increment(ec)) {
        const fs::path rel = it->path().lexically_relative(koren);
        const std::string jmeno = it->path().filename().string();
        std::error_code ec2;
        if (it->is_directory(ec2)) {
            const std::string prvni = rel.begin()->string();
            if ((it.depth() == 0 && (prvni == "app" || prvni == "tests" || prvni == "tools"))
                || (!jmeno.empty() && jmeno[0] == '.') || fs::exists(it->path() / "CMakeCache.txt", ec2))
                it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec2) || !JeZdrojak(it->path()))
            continue;
        ++v.souboru;
        std::ifstream in(it->path());
        std::string radek;
        for (int cislo = 1; std::getline(in, radek); ++cislo)
            if (std::regex_search(radek, zahrnuti))
                v.porusujici.push_back(rel.generic_string() + ":" + std::to_string(cislo));
    }
    std::sort(v.porusujici.begin(), v.porusujici.end());
    return v;
}

void Zapis(const fs::path& p, const std::string& obsah)
{
    fs::create_directories(p.parent_path());
    testsupport::writeFile(p, obsah);
}

} // namespace

TEST(Vrstvy, FindsIncludesOfAppHeadersOutsideApp)
{
    struct Pripad {
        const char* soubor;
        const char* obsah;
        bool porusuje;
    };
    const Pripad pripady[] = {
        {"route/Profil.cpp", "#include <cmath>\n\n#include \"app/Nastaveni.h\"\n", true},
        {"model/Oblast.h", "#pragma once\n#  include <app/Unit1.h>\n", true},
        {"mapview/sub/Vnoreny.h", "  # include \"app/Zprava.h\"\n", true},
        {"settings/Relativni.cpp", "#include \"../app/Zprava.h\"\n", true},
        {"bench/mapa.cpp", "#include \"app/Unit1.h\"\n", true},
        {"app/Unit1.cpp", "#include \"app/Unit1.h\"\n", false},
        {"tests/app/Okno_test.cpp", "#include \"app/Unit1.h\"\n", false},
        {"tools/demo.cpp", "#include \"app/Unit1.h\"\n", false},
        {"route/Poznamka.cpp", "// #include \"app/Unit1.h\" is what the windows do\n", false},
        {"route/Jine.cpp", "#include \"mapview/app/Okno.h\"\n#include \"settings/Nastaveni.h\"\n", false},
        {"route/Text.cpp", "const char* s = \"#include \\\"app/Unit1.h\\\"\";\n", false},
        {"route/Poznamky.txt", "#include \"app/Unit1.h\"\n", false},
        {"build/asan/app_autogen/moc_Unit1.cpp", "#include \"../../../app/Unit1.h\"\n", false},
        {".git/hooks/x.h", "#include \"app/Unit1.h\"\n", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.soubor);
        testsupport::ScratchDir strom;
        Zapis(strom / p.soubor, p.obsah);
        Zapis(strom / "build/asan/CMakeCache.txt", "");
        const TVysledek v = NajdiPorusujici(strom.path());
        if (p.porusuje) {
            ASSERT_EQ(v.porusujici.size(), 1u);
            EXPECT_EQ(v.porusujici[0].substr(0, v.porusujici[0].rfind(':')), p.soubor);
        } else {
            EXPECT_TRUE(v.porusujici.empty()) << v.porusujici[0];
        }
    }
    // The line number points at the include itself.
    testsupport::ScratchDir strom;
    Zapis(strom / "route/Profil.cpp", "#include <cmath>\n\n#include \"app/Nastaveni.h\"\n");
    EXPECT_EQ(NajdiPorusujici(strom.path()).porusujici, std::vector<std::string>{"route/Profil.cpp:3"});
}

TEST(Vrstvy, NoSourceOutsideAppIncludesAnAppHeader)
{
    const TVysledek v = NajdiPorusujici(testsupport::sourceDir());
    // A wrong root would find nothing to complain about; the tree has hundreds of sources.
    ASSERT_GT(v.souboru, 100) << testsupport::sourceDir();
    std::vector<std::string> zbyle;
    for (const std::string& p : v.porusujici)
        if (!Vyjimky.count(p.substr(0, p.rfind(':'))))
            zbyle.push_back(p);
    std::string seznam;
    for (const std::string& p : zbyle)
        seznam += "\n  " + p;
    EXPECT_TRUE(zbyle.empty()) << "app/ headers included outside app/, tests/ and tools/:" << seznam;
}

namespace {

// The includes of headers of folder `cil` in the sources of folder `slozka`, as "folder/file:line",
// and how many sources were read.
std::pair<std::string, int> ZahrnutiZeSlozky(const std::string& slozka, const std::string& cil)
{
    const std::regex zahrnuti(R"(^\s*#\s*include\s*[<"](\./|\.\./)*)" + cil + "/");
    int souboru = 0;
    std::string seznam;
    for (const fs::directory_entry& e : fs::directory_iterator(testsupport::sourceDir() / slozka)) {
        if (!e.is_regular_file() || !JeZdrojak(e.path()))
            continue;
        ++souboru;
        std::ifstream in(e.path());
        std::string radek;
        for (int cislo = 1; std::getline(in, radek); ++cislo)
            if (std::regex_search(radek, zahrnuti))
                seznam += "\n  " + slozka + "/" + e.path().filename().string() + ":" + std::to_string(cislo);
    }
    return {seznam, souboru};
}

} // namespace

// The model owns the area and the routes stored with it; route planning (search, itinerary,
// profile) builds on the model, so no model/ source includes a header of route/.
TEST(Vrstvy, NoModelSourceIncludesARouteHeader)
{
    const auto [seznam, souboru] = ZahrnutiZeSlozky("model", "route");
    ASSERT_GT(souboru, 20);
    EXPECT_TRUE(seznam.empty()) << "route/ headers included in model/:" << seznam;
}

// Route planning draws its profile with the map's pictograms, so the map view stands below it:
// no mapview/ source includes a header of route/.
TEST(Vrstvy, NoMapViewSourceIncludesARouteHeader)
{
    const auto [seznam, souboru] = ZahrnutiZeSlozky("mapview", "route");
    ASSERT_GT(souboru, 20);
    EXPECT_TRUE(seznam.empty()) << "route/ headers included in mapview/:" << seznam;
}

// The folders from the bottom up: a source includes headers of its own folder and of the folders
// below it only, so nothing reaches up into a folder that builds on it.
TEST(Vrstvy, NoFolderIncludesAHeaderOfAFolderAboveIt)
{
    const std::vector<std::vector<std::string>> vrstvy = {
        {"platform"}, {"model"}, {"settings"}, {"gps"}, {"mapview"}, {"route"}, {"diary", "editing"}, {"publishing"}, {"app"}};
    std::string seznam;
    int slozek = 0;
    for (std::size_t i = 0; i < vrstvy.size(); ++i)
        for (const std::string& slozka : vrstvy[i]) {
            if (!fs::is_directory(testsupport::sourceDir() / slozka))
                continue;
            ++slozek;
            for (std::size_t j = i + 1; j < vrstvy.size(); ++j)
                for (const std::string& vyssi : vrstvy[j])
                    seznam += ZahrnutiZeSlozky(slozka, vyssi).first;
        }
    ASSERT_GE(slozek, 9);
    EXPECT_TRUE(seznam.empty()) << "headers of a higher folder included:" << seznam;
}
