// The package installer and the replacement of an area's two files: hostile packages, links at
// the staging names, a failing second rename and a crash at every step of the replacement.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <set>

#include "model/Instalace.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "platform/Zip.h"
#include "tests/model/OblastPriklad.h"
#include "tests/model/Balicky.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

using balicky::vytvorOblast;
using balicky::zip;

// The names in the folder, links and folders included.
std::set<std::string> jmena(const fs::path& slozka) {
    std::set<std::string> s;
    for (const auto& e : fs::directory_iterator(slozka)) s.insert(e.path().filename().string());
    return s;
}

std::string nacteniOblasti(const fs::path& slozka, const std::string& cislo) {
    TOblast o;
    o.NastavSoubor(cislo);
    return o.Nacti(slozka, true, true).Chyba;
}

// Resets the fault hook on every way out of a test.
struct TZasah {
    explicit TZasah(std::function<int(TKrokNahrazeni)> f) { ZasahDoNahrazeni = std::move(f); }
    ~TZasah() { ZasahDoNahrazeni = nullptr; }
};

} // namespace

class Balicek : public ::testing::Test {
protected:
    testsupport::ScratchDir mapy, pracovni;
    void SetUp() override { vytvorOblast(pracovni.path(), 12, "Nová verze"); }
    std::string obl() { return readFile(pracovni / "12.obl"); }
    std::string dat() { return readFile(pracovni / "12.dat"); }
    // A route file of one route without places, named `nazev`: it reads in any area.
    static std::string trasy(const std::string& nazev) { return std::string("\x00" "1\x02\x01", 4) + nazev + "\x01"; }
    // The ID of a place of the package's area.
    int nacteneID() {
        TOblast o;
        o.NastavSoubor("12");
        EXPECT_TRUE(o.Nacti(pracovni.path(), true, true).Ok());
        return o.Uzly->VratPrvni() ? o.Uzly->VratPrvni()->ID : -1;
    }
};

TEST_F(Balicek, InstallsTheAreaAndMediaAndTheRoutesOnlyWhenNoneExist) {
    const std::string balicek = zip(pracovni / "p.zip", {{"12.obl", obl()}, {"12.dat", dat()}, {"12.trt", trasy("NEW")}});
    auto v = InstalujBalicek(balicek, "12", mapy.path(), true);
    ASSERT_TRUE(v.Ok) << v.Chyba;
    EXPECT_EQ(readFile(mapy / "12.obl"), obl());
    EXPECT_EQ(readFile(mapy / "12.dat"), dat());
    EXPECT_EQ(readFile(mapy / "12.trt"), trasy("NEW"));

    writeFile(mapy / "12.trt", "MINE");
    v = InstalujBalicek(balicek, "12", mapy.path(), false);
    ASSERT_TRUE(v.Ok) << v.Chyba;
    EXPECT_EQ(readFile(mapy / "12.trt"), "MINE");
    // Nothing else is left in the map folder.
    EXPECT_EQ(jmena(mapy.path()), (std::set<std::string>{"12.obl", "12.dat", "12.trt"}));
}

TEST_F(Balicek, TheUsersEditFileIsReplayedOntoTheNewAreaOnlyWhenAsked) {
    // An edit of the user's: a place renamed, as the journal wrote it.
    TOblast nova;
    nova.NastavSoubor("12");
    ASSERT_TRUE(nova.Nacti(pracovni.path(), true, true).Ok());
    TUzel* u = nova.Uzly->VratPrvni();
    while (u && u->Nazev.size() < 3) u = nova.Uzly->VratDalsi();
    ASSERT_NE(u, nullptr);
    const std::string stary = u->PrevedNaText();
    const std::string novy = stary.substr(0, stary.find(u->Nazev)) + "Moje chata" +
                             stary.substr(stary.find(u->Nazev) + u->Nazev.size());
    const int id = u->ID;
    const std::string upravy = "UPRAVA " + stary + "@@@" + novy + "\r\n";
    writeFile(mapy / "12.txt", upravy);
    const std::string balicek = zip(pracovni / "p.zip", {{"12.obl", obl()}, {"12.dat", dat()}});

    auto nazevPoInstalaci = [&](bool nacist) {
        auto v = InstalujBalicek(balicek, "12", mapy.path(), nacist);
        EXPECT_TRUE(v.Ok) << v.Chyba;
        EXPECT_EQ(v.UpravyNacteny, nacist);
        TOblast o;
        o.NastavSoubor("12");
        EXPECT_TRUE(o.Nacti(mapy.path(), true, true).Ok());
        TUzel* m = o.Uzly->NajdiPodleID(id);
        return m ? m->Nazev : std::string("?");
    };
    EXPECT_EQ(nazevPoInstalaci(false), u->Nazev);
    EXPECT_EQ(nazevPoInstalaci(true), "Moje chata");
    // The edit file stays as it was, and nothing of the replay is appended to it.
    EXPECT_EQ(readFile(mapy / "12.txt"), upravy);
}

TEST_F(Balicek, BadPackagesInstallNothingAndSayWhy) {
    writeFile(mapy / "12.obl", "OLD OBL");
    writeFile(mapy / "12.dat", "OLD DAT");
    // A header that reads, followed by bodies that do not.
    const std::string hl = std::string(1, '\0') + priklad::zaznam({{0, "12"}, {2, "Nová"}, {17, ""}}, '\0');
    const std::string dobre = obl();
    const struct {
        const char* popis;
        std::string data;
        std::string cislo;
        const char* vChybe;
    } pripady[] = {
        {"member leaving the folder", zip(pracovni / "a.zip", {{"12.obl", dobre}, {"../x.obl", "evil"}}), "12", "../x.obl"},
        {"member in a subfolder", zip(pracovni / "b.zip", {{"12.obl", dobre}, {"sub/12.dat", "x"}}), "12", "sub/12.dat"},
        {"no area file", zip(pracovni / "c.zip", {{"12.dat", dat()}}), "12", "holds no 12.obl"},
        {"area file that does not read", zip(pracovni / "d.zip", {{"12.obl", "garbage"}, {"12.dat", dat()}}), "12", "12.obl"},
        {"corrupt archive", std::string("PK\x03\x04garbage garbage"), "12", "ZIP"},
        {"not an area number", zip(pracovni / "e.zip", {{"12.obl", dobre}}), "../12", "area number"},
        {"body cut short", zip(pracovni / "f.zip", {{"12.obl", dobre.substr(0, dobre.size() - 7)}, {"12.dat", dat()}}),
         "12", "končí uprostřed záznamu"},
        {"a place with a bad number",
         zip(pracovni / "g.zip", {{"12.obl", hl + priklad::skupina('\x01', {{{0, "x1"}, {7, "5"}}})}}), "12",
         "pole 0"},
        {"an unknown group", zip(pracovni / "h.zip", {{"12.obl", hl + std::string("\x09\x00" "1\x00", 4)}}), "12",
         "Neznámý typ skupiny 9"},
        {"media beyond the media file",
         zip(pracovni / "i.zip",
             {{"12.obl", hl + priklad::skupina('\x03', {{{0, "5"}, {1, "3"}, {2, "900"}, {3, "1"}, {4, "foto"}}})},
              {"12.dat", "short"}}),
         "12", "media item 5"},
        {"members larger than the cap",
         zip(pracovni / "j.zip", {{"12.obl", dobre}, {"12.dat", std::string(kMaxRozbalenyBalicek, '\0')}}), "12",
         "unpacks to more than"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        const auto v = InstalujBalicek(p.data, p.cislo, mapy.path(), false);
        EXPECT_FALSE(v.Ok);
        EXPECT_NE(v.Chyba.find(p.vChybe), std::string::npos) << v.Chyba;
        EXPECT_EQ(readFile(mapy / "12.obl"), "OLD OBL");
        EXPECT_EQ(readFile(mapy / "12.dat"), "OLD DAT");
        EXPECT_FALSE(fs::exists(mapy.path().parent_path() / "x.obl"));
        EXPECT_EQ(jmena(mapy.path()), (std::set<std::string>{"12.obl", "12.dat"}));
    }
}

// Packages whose files are not wholly this area's: another area's file (under this area's name
// or its own), records without their ID (a byte each, which would become millions of objects),
// two places, paths or objects of one ID, and a route file that does not read or does not fit
// the new area. Each is refused with its reason before anything in the map folder changes.
TEST_F(Balicek, PackagesThatAreNotWhollyThisAreasInstallNothingAndSayWhy) {
    writeFile(mapy / "12.obl", "OLD OBL");
    writeFile(mapy / "12.dat", "OLD DAT");
    testsupport::ScratchDir jina;
    vytvorOblast(jina.path(), 13, "Jiná oblast");
    const std::string hl = std::string(1, '\0') + priklad::zaznam({{0, "12"}, {2, "Nová"}, {17, ""}}, '\0');
    const std::string dobre = obl();
    // Area 12 holds the places of the generated area; a route through place 99999 does not fit it.
    const std::string cizi = std::string("\x00" "1\x02\x06" "99999\x01", 10);
    const struct {
        const char* popis;
        std::vector<std::pair<std::string, std::string>> cleny;
        const char* vChybe;
    } pripady[] = {
        {"area 13's file as 12.obl", {{"12.obl", readFile(jina / "13.obl")}, {"12.dat", readFile(jina / "13.dat")}},
         "area file of area 13, not of area 12"},
        {"area 13's file beside", {{"12.obl", dobre}, {"12.dat", dat()}, {"13.obl", readFile(jina / "13.obl")}},
         "13.obl"},
        {"another area's media file", {{"12.obl", dobre}, {"42.DAT", "x"}}, "42.DAT"},
        {"places without their ID", {{"12.obl", hl + "\x01" + std::string(1 << 20, '\x01')}}, "Záznam bez ID"},
        {"two places of one ID",
         {{"12.obl", hl + priklad::skupina('\x01', {{{0, "5"}, {1, "A"}}, {{0, "5"}, {1, "B"}}})}},
         "two places with ID 5"},
        {"two paths of one ID",
         {{"12.obl", hl + priklad::skupina('\x01', {{{0, "1"}, {1, "A"}}, {{0, "2"}, {1, "B"}}}) +
                         priklad::skupina('\x02', {{{0, "7"}, {1, "1"}, {2, "2"}}, {{0, "7"}, {1, "2"}, {2, "1"}}})}},
         "two paths with ID 7"},
        {"two objects of one ID",
         {{"12.obl", hl + priklad::skupina('\x04', {{{0, "3"}, {1, "Les"}}, {{0, "3"}, {1, "Pole"}}})}},
         "two map objects with ID 3"},
        {"a route file of garbage", {{"12.obl", dobre}, {"12.dat", dat()}, {"12.trt", "garbage"}},
         "12.trt of the package is not a readable route file"},
        {"a link stored as its target's name", {{"12.obl", dobre}, {"12.dat", dat()}, {"12.trt", "../../etc/passwd"}},
         "12.trt of the package is not a readable route file"},
        {"routes of record ends only", {{"12.obl", dobre}, {"12.dat", dat()}, {"12.trt", std::string(1 << 20, '\x01')}},
         "nemá ID"},
        {"a route through a place the area lacks", {{"12.obl", dobre}, {"12.dat", dat()}, {"12.trt", cizi}},
         "route 1 with places or paths that the new area does not have"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        const auto v = InstalujBalicek(zip(pracovni / "x.zip", p.cleny), "12", mapy.path(), false);
        EXPECT_FALSE(v.Ok);
        EXPECT_NE(v.Chyba.find(p.vChybe), std::string::npos) << v.Chyba;
        EXPECT_EQ(readFile(mapy / "12.obl"), "OLD OBL");
        EXPECT_EQ(readFile(mapy / "12.dat"), "OLD DAT");
        EXPECT_EQ(jmena(mapy.path()), (std::set<std::string>{"12.obl", "12.dat"}));
    }
    // A route file that fits goes in with the area.
    const std::string sedi = std::string("\x00" "1\x02\x06", 4) + std::to_string(nacteneID()) + "\x01";
    const auto v = InstalujBalicek(zip(pracovni / "x.zip", {{"12.obl", dobre}, {"12.dat", dat()}, {"12.trt", sedi}}),
                                   "12", mapy.path(), false);
    ASSERT_TRUE(v.Ok) << v.Chyba;
    EXPECT_EQ(readFile(mapy / "12.trt"), sedi);
}

// The route file of a package is part of the replacement: a crash at any step, also between the
// media file's rename and the route file's, leaves after the next opening the old area without
// the package's routes or the new area with them, never the old area with the new routes.
TEST_F(Balicek, ACrashDuringAnInstallLeavesTheWholeOldSetOrTheWholeNewOne) {
    vytvorOblast(mapy.path(), 12, "Stará verze");
    const std::string stareObl = readFile(mapy / "12.obl"), stareDat = readFile(mapy / "12.dat");
    const std::string noveTrasy = trasy("Nové");
    const std::string balicek = zip(pracovni / "p.zip", {{"12.obl", obl()}, {"12.dat", dat()}, {"12.trt", noveTrasy}});
    const struct {
        TKrokNahrazeni krok;
        int kolikaty; // at which call of that step
        bool nove;
    } pripady[] = {
        {TKrokNahrazeni::Priprava, 1, false},          {TKrokNahrazeni::Zaloha, 1, false},
        {TKrokNahrazeni::Potvrzeni, 1, false},         {TKrokNahrazeni::PrvniPrejmenovani, 1, true},
        {TKrokNahrazeni::DruhePrejmenovani, 1, true},  {TKrokNahrazeni::DruhePrejmenovani, 2, true},
        {TKrokNahrazeni::Uklid, 1, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(static_cast<int>(p.krok) * 10 + p.kolikaty);
        writeFile(mapy / "12.obl", stareObl);
        writeFile(mapy / "12.dat", stareDat);
        fs::remove(mapy / "12.trt");
        {
            int volani = 0;
            const TZasah z([&](TKrokNahrazeni k) { return k == p.krok && ++volani == p.kolikaty ? kPreruseni : 0; });
            EXPECT_FALSE(InstalujBalicek(balicek, "12", mapy.path(), false).Ok);
        }
        EXPECT_EQ(nacteniOblasti(mapy.path(), "12"), "");
        EXPECT_TRUE(readFile(mapy / "12.obl") == (p.nove ? obl() : stareObl));
        if (p.nove) {
            EXPECT_EQ(jmena(mapy.path()), (std::set<std::string>{"12.obl", "12.dat", "12.trt"}));
            EXPECT_EQ(readFile(mapy / "12.trt"), noveTrasy);
        } else {
            EXPECT_EQ(jmena(mapy.path()), (std::set<std::string>{"12.obl", "12.dat"}));
        }
    }
    // A failed rename of the route file puts the old area back and takes the routes away again.
    writeFile(mapy / "12.obl", stareObl);
    writeFile(mapy / "12.dat", stareDat);
    fs::remove(mapy / "12.trt");
    {
        int volani = 0;
        const TZasah z([&](TKrokNahrazeni k) { return k == TKrokNahrazeni::DruhePrejmenovani && ++volani == 2 ? EIO : 0; });
        const auto v = InstalujBalicek(balicek, "12", mapy.path(), false);
        EXPECT_NE(v.Chyba.find("12.trt"), std::string::npos) << v.Chyba;
    }
    EXPECT_TRUE(readFile(mapy / "12.obl") == stareObl);
    EXPECT_TRUE(readFile(mapy / "12.dat") == stareDat);
    EXPECT_EQ(jmena(mapy.path()), (std::set<std::string>{"12.obl", "12.dat"}));
}

TEST_F(Balicek, AnAreaFileAloneLeavesAnEmptyMediaFileNotTheOldOne) {
    vytvorOblast(mapy.path(), 12, "Stará verze");
    ASSERT_FALSE(readFile(mapy / "12.dat").empty());
    const auto v = InstalujBalicek(zip(pracovni / "p.zip", {{"12.obl", obl()}}), "12", mapy.path(), false);
    ASSERT_TRUE(v.Ok) << v.Chyba;
    EXPECT_EQ(readFile(mapy / "12.obl"), obl());
    ASSERT_TRUE(fs::exists(mapy / "12.dat"));
    EXPECT_EQ(fs::file_size(mapy / "12.dat"), 0u);
    EXPECT_EQ(nacteniOblasti(mapy.path(), "12"), "");
    EXPECT_NE(v.Popis.find("12.dat (empty)"), std::string::npos) << v.Popis;
}

TEST_F(Balicek, LinksPlantedAtTheStagingNamesAreNotFollowed) {
    testsupport::ScratchDir jinde;
    const std::vector<std::string> pripravne = {".12.obl.novy", ".12.dat.novy", ".12.trt.novy"};
    for (const auto& jm : pripravne) {
        writeFile(jinde / jm, "VICTIM");
        fs::create_symlink(jinde / jm, mapy / jm);
    }
    const auto v = InstalujBalicek(zip(pracovni / "p.zip", {{"12.obl", obl()}, {"12.dat", dat()}, {"12.trt", trasy("T")}}),
                                   "12", mapy.path(), false);
    ASSERT_TRUE(v.Ok) << v.Chyba;
    for (const auto& jm : pripravne) EXPECT_EQ(readFile(jinde / jm), "VICTIM") << jm;
    for (const char* jm : {"12.obl", "12.dat", "12.trt"}) EXPECT_FALSE(fs::is_symlink(mapy / jm)) << jm;
    EXPECT_EQ(readFile(mapy / "12.obl"), obl());
    EXPECT_EQ(jmena(mapy.path()), (std::set<std::string>{"12.obl", "12.dat", "12.trt"}));

    // The same for a save, also at every name of the pattern a save once used.
    TOblast o;
    o.NastavSoubor("12");
    ASSERT_TRUE(o.Nacti(mapy.path(), true, true).Ok());
    o.ZalohovatOblast = false;
    o.UkladatReport = false;
    std::vector<std::string> nazvy = {".12.obl.novy", ".12.dat.novy"};
    for (int i = 0; i < 200; ++i)
        for (const char* pr : {"12.obl", "12.dat"})
            nazvy.push_back(std::string(pr) + ".~" + std::to_string(::getpid()) + "-" + std::to_string(i));
    for (const auto& jm : nazvy) {
        writeFile(jinde / jm, "VICTIM");
        fs::create_symlink(jinde / jm, mapy / jm);
    }
    const auto u = o.Uloz(mapy.path());
    ASSERT_TRUE(u.Ok()) << u.Chyba;
    for (const auto& jm : nazvy) EXPECT_EQ(readFile(jinde / jm), "VICTIM") << jm;
    EXPECT_FALSE(fs::is_symlink(mapy / "12.obl"));
}

// Replacing the pair, by the installer and by a save.
class NahrazeniDvojice : public Balicek, public ::testing::WithParamInterface<bool> {
protected:
    testsupport::ScratchDir zdroj;
    std::string stareObl, stareDat, noveObl, noveDat;
    void SetUp() override {
        Balicek::SetUp();
        vytvorOblast(mapy.path(), 12, "Stará verze");
        vytvorOblast(zdroj.path(), 12, "Stará verze");
        stareObl = readFile(mapy / "12.obl");
        stareDat = readFile(mapy / "12.dat");
        if (GetParam()) {
            noveObl = obl();
            noveDat = dat() + "!"; // bytes after the last item: the offsets still fit
        } else {
            // What a save of the changed area writes, taken from a save elsewhere.
            TOblast o;
            o.NastavSoubor("12");
            ASSERT_TRUE(o.Nacti(mapy.path(), true, true).Ok());
            o.Nazev = "Změněná";
            o.Data->push_back('!');
            o.ZalohovatOblast = false;
            o.UkladatReport = false;
            testsupport::ScratchDir jinam;
            ASSERT_TRUE(o.Uloz(jinam.path()).Ok());
            noveObl = readFile(jinam / "12.obl");
            noveDat = readFile(jinam / "12.dat");
        }
        ASSERT_TRUE(noveObl != stareObl);
        ASSERT_TRUE(noveDat != stareDat);
    }
    // Installs the package, or saves the changed area; the error text, empty on success.
    std::string nahrad() {
        if (GetParam()) {
            return InstalujBalicek(zip(pracovni / "p.zip", {{"12.obl", noveObl}, {"12.dat", noveDat}}), "12",
                                   mapy.path(), false)
                .Chyba;
        }
        // The area as it was, loaded from a copy so the map folder is left to the save alone.
        TOblast o;
        o.NastavSoubor("12");
        EXPECT_TRUE(o.Nacti(zdroj.path(), true, true).Ok());
        if (!o.Data) return "not loaded";
        o.Nazev = "Změněná";
        o.Data->push_back('!');
        o.ZalohovatOblast = false;
        o.UkladatReport = false;
        return platform::cp1250ToUtf8(o.Uloz(mapy.path()).Chyba);
    }
};

TEST_P(NahrazeniDvojice, ASecondReplacementThatFailsLeavesTheOldPairAndSaysWhy) {
    {
        const TZasah z([](TKrokNahrazeni k) { return k == TKrokNahrazeni::DruhePrejmenovani ? EIO : 0; });
        const std::string chyba = nahrad();
        EXPECT_NE(chyba.find("12.dat"), std::string::npos) << chyba;
        EXPECT_NE(chyba.find(std::strerror(EIO)), std::string::npos) << chyba;
    }
    EXPECT_TRUE(readFile(mapy / "12.obl") == stareObl);
    EXPECT_TRUE(readFile(mapy / "12.dat") == stareDat);
    EXPECT_EQ(jmena(mapy.path()), (std::set<std::string>{"12.obl", "12.dat"}));

    // A media file that cannot be replaced at all (a folder stands at its name).
    fs::remove(mapy / "12.dat");
    fs::create_directory(mapy / "12.dat");
    const std::string chyba = nahrad();
    EXPECT_NE(chyba.find("12.dat"), std::string::npos) << chyba;
    EXPECT_TRUE(readFile(mapy / "12.obl") == stareObl);
    EXPECT_TRUE(fs::is_directory(mapy / "12.dat"));
    EXPECT_EQ(jmena(mapy.path()), (std::set<std::string>{"12.obl", "12.dat"}));
}

TEST_P(NahrazeniDvojice, WithoutHardLinksTheOldFilesAreKeptAsCopies) {
    // The folder refuses hard links: the replacement still goes through, and a failure puts the
    // old pair back from the copies.
    for (const bool selhani : {true, false}) {
        SCOPED_TRACE(selhani);
        writeFile(mapy / "12.obl", stareObl);
        writeFile(mapy / "12.dat", stareDat);
        const TZasah z([&](TKrokNahrazeni k) {
            if (k == TKrokNahrazeni::Zaloha) return EPERM;
            return selhani && k == TKrokNahrazeni::DruhePrejmenovani ? EIO : 0;
        });
        EXPECT_EQ(nahrad().empty(), !selhani);
        EXPECT_TRUE(readFile(mapy / "12.obl") == (selhani ? stareObl : noveObl));
        EXPECT_TRUE(readFile(mapy / "12.dat") == (selhani ? stareDat : noveDat));
        EXPECT_EQ(jmena(mapy.path()), (std::set<std::string>{"12.obl", "12.dat"}));
    }
}

TEST_P(NahrazeniDvojice, ACrashAtAnyStepIsFinishedOrUndoneWhenTheAreaIsNextOpened) {
    const struct {
        TKrokNahrazeni krok;
        bool nove; // the pair after the next opening
    } pripady[] = {
        {TKrokNahrazeni::Priprava, false},          {TKrokNahrazeni::Zaloha, false},
        {TKrokNahrazeni::Potvrzeni, false},         {TKrokNahrazeni::PrvniPrejmenovani, true},
        {TKrokNahrazeni::DruhePrejmenovani, true},  {TKrokNahrazeni::Uklid, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(static_cast<int>(p.krok));
        writeFile(mapy / "12.obl", stareObl);
        writeFile(mapy / "12.dat", stareDat);
        {
            const TZasah z([&](TKrokNahrazeni k) { return k == p.krok ? kPreruseni : 0; });
            EXPECT_FALSE(nahrad().empty());
        }
        EXPECT_EQ(nacteniOblasti(mapy.path(), "12"), "");
        EXPECT_TRUE(readFile(mapy / "12.obl") == (p.nove ? noveObl : stareObl));
        EXPECT_TRUE(readFile(mapy / "12.dat") == (p.nove ? noveDat : stareDat));
        EXPECT_EQ(jmena(mapy.path()), (std::set<std::string>{"12.obl", "12.dat"}));
    }
    // A crash while the old files are being put back after a failed rename: undone, not finished.
    writeFile(mapy / "12.obl", stareObl);
    writeFile(mapy / "12.dat", stareDat);
    {
        const TZasah z([](TKrokNahrazeni k) {
            if (k == TKrokNahrazeni::DruhePrejmenovani) return EIO;
            return k == TKrokNahrazeni::Navrat ? kPreruseni : 0;
        });
        EXPECT_FALSE(nahrad().empty());
    }
    EXPECT_EQ(nacteniOblasti(mapy.path(), "12"), "");
    EXPECT_TRUE(readFile(mapy / "12.obl") == stareObl);
    EXPECT_TRUE(readFile(mapy / "12.dat") == stareDat);
    EXPECT_EQ(jmena(mapy.path()), (std::set<std::string>{"12.obl", "12.dat"}));

    // Joining the area finishes an interrupted replacement as well.
    writeFile(mapy / "12.obl", stareObl);
    writeFile(mapy / "12.dat", stareDat);
    {
        const TZasah z([](TKrokNahrazeni k) { return k == TKrokNahrazeni::DruhePrejmenovani ? kPreruseni : 0; });
        nahrad();
    }
    TOblast spojena;
    EXPECT_TRUE(spojena.PripojOblast(nullptr, 0, mapy.path(), "12").Ok());
    EXPECT_TRUE(readFile(mapy / "12.dat") == noveDat);
    EXPECT_EQ(jmena(mapy.path()), (std::set<std::string>{"12.obl", "12.dat"}));
}

INSTANTIATE_TEST_SUITE_P(, NahrazeniDvojice, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "Instalace" : "Ulozeni"; });
