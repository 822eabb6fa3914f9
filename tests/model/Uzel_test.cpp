// Places: record and journal forms, seams, texts, copying, list rows; place lists: cursor,
// sorted inserts, lookups and nearest-place searches; automatic names and itinerary texts.
#include "model/Data.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Uzel.h"
#include "model/Zaznam.h"
#include "platform/Kodovani.h"
#include "platform/Radek.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

std::string cp(const char* utf8)
{
    return platform::utf8ToCp1250(utf8);
}

// Reads one record of `data` into the place, as the area loader hands it the fields.
bool nactiZaznam(TUzel& uzel, std::string_view data)
{
    TObsluhaZaznamu obsluha;
    obsluha.pole = [&](std::uint8_t kod, std::string_view hodnota) { return uzel.NactiPole(kod, hodnota); };
    obsluha.konecZaznamu = [](bool) {};
    return !ProjdiZaznamy(data, obsluha).has_value();
}

// Links the media IDs read from a record to the area's items, as the area does after loading.
void propojMedia(TUzel& uzel, const TUkazateleNaData& media)
{
    for (int id : uzel.SeznamID)
        for (TData* data : media.Polozky())
            if (data->ID == id) {
                uzel.Media->Pridej(data);
                break;
            }
}

// Media items of an area, owned by the fixture.
struct MediaOblasti {
    TUkazateleNaData media;
    MediaOblasti()
    {
        const std::array<std::pair<int, const char*>, 3> polozky{{{12, "vyhled"}, {30, "popis.txt"}, {31, "dalsi"}}};
        for (const auto& [id, nazev] : polozky) {
            auto data = new TData;
            data->ID = id;
            data->Nazev = nazev;
            data->Druh = id == 12 ? DruhFotka : DruhText;
            media.Pridej(data);
        }
    }
    ~MediaOblasti() { media.SmazVse(); }
};

// A place with every stored field set.
std::unique_ptr<TUzel> plneMisto(const TUkazateleNaData& media)
{
    auto uzel = std::make_unique<TUzel>();
    uzel->ID = 4711;
    uzel->Nazev = cp("Pod Kněžnou");
    uzel->Vyska = 1254.5;
    uzel->Druh = 39;
    uzel->ZemDelka = 17.25;
    uzel->ZemSirka = 49.125;
    uzel->Text = cp("Vrchol s křížem");
    uzel->Dulezitost = 2;
    uzel->Media->Pridej(media.VratPolozku(0));
    uzel->Media->Pridej(media.VratPolozku(2));
    uzel->KratkaPoznamka = cp("úzká pěšina");
    uzel->Priznak10 = true;
    uzel->ZobrazovatVysku = true;
    EXPECT_TRUE(uzel->Svy->NactiZTextu("12-345;17-8;"));
    uzel->Text13 = "Chata";
    uzel->IDCertifikace = "CV-17";
    uzel->Text15 = "x15";
    return uzel;
}

} // namespace

TEST(Uzel, EmptyFieldsAndFalseFlagsLeaveNoBytesAndImportanceClosesTheRecord)
{
    TUzel uzel;
    uzel.ID = 7;
    std::string vystup;
    uzel.UlozDoSouboru(vystup, KonecZaznamu);
    EXPECT_EQ(vystup, std::string("\x00" "7\x02" "\x02" "0\x02" "\x03" "0\x02" "\x04" "0\x02" "\x05" "0\x02" "\x07" "5\x01", 18));

    TUzel zpet;
    zpet.Priznak10 = true;
    zpet.ZobrazovatVysku = true;
    zpet.Nazev = "puvodni";
    ASSERT_TRUE(nactiZaznam(zpet, vystup));
    EXPECT_EQ(zpet.ID, 7);
    // Absent fields keep what the place had, so only a new place reads back the defaults.
    EXPECT_EQ(zpet.Nazev, "puvodni");
    TUzel novy;
    ASSERT_TRUE(nactiZaznam(novy, vystup));
    EXPECT_FALSE(novy.Priznak10);
    EXPECT_FALSE(novy.ZobrazovatVysku);
    EXPECT_EQ(novy.Dulezitost, 5);
}

TEST(Uzel, FullRecordMatchesTheFixtureAndSurvivesARoundTripByteForByte)
{
    MediaOblasti oblast;
    const auto uzel = plneMisto(oblast.media);
    std::string vystup;
    uzel->UlozDoSouboru(vystup, KonecSkupiny);
    EXPECT_EQ(vystup, testsupport::readFile(testsupport::dataDir() / "model/uzel_plny.bin"));

    TUzel zpet;
    ASSERT_TRUE(nactiZaznam(zpet, vystup));
    EXPECT_EQ(zpet.SeznamID, (std::vector<int>{12, 31}));
    EXPECT_EQ(zpet.Media->VratPocet(), 0) << "the record gives IDs; the area links them";
    propojMedia(zpet, oblast.media);
    std::string znovu;
    zpet.UlozDoSouboru(znovu, KonecSkupiny);
    EXPECT_EQ(znovu, vystup);
    EXPECT_EQ(zpet.PrevedNaText(), uzel->PrevedNaText());
}

TEST(Uzel, RecordFieldsFollowTheirReadingRules)
{
    struct Pripad {
        int kod;
        const char* hodnota;
        bool ok;
    };
    TUzel uzel;
    uzel.IDCertifikace = "CV-1";
    for (const Pripad& p : std::vector<Pripad>{
             {2, "49,5", true}, // decimal comma
             {14, "0", true},   // "0" keeps the certification
             {10, "2", true},   // only "1" is true
             {11, "1", true},
             {40, "cokoli", true}, // unknown codes are ignored
         })
        EXPECT_EQ(uzel.NactiPole(p.kod, p.hodnota), p.ok) << p.kod;
    EXPECT_DOUBLE_EQ(uzel.Vyska, 49.5);
    EXPECT_EQ(uzel.IDCertifikace, "CV-1");
    EXPECT_FALSE(uzel.Priznak10);
    EXPECT_TRUE(uzel.ZobrazovatVysku);

    for (const Pripad& p : std::vector<Pripad>{
             {0, "", false}, {0, "12a", false}, {2, ",5", false}, {3, "x", false},
             {4, "1e", false}, {7, "", false}, {8, "abc", false}, {12, "12-345", false},
         })
        EXPECT_FALSE(uzel.NactiPole(p.kod, p.hodnota)) << p.kod << " " << p.hodnota;
}

TEST(Uzel, JournalLineHasSixteenFieldsEachClosedByABar)
{
    TUzel uzel;
    uzel.ID = 7;
    EXPECT_EQ(uzel.PrevedNaText(), "UZEL|7||0|0|0|0||5|||0|0|||||");
}

TEST(Uzel, JournalLineRoundTripLooksMediaUpByName)
{
    MediaOblasti oblast;
    const auto uzel = plneMisto(oblast.media);
    const std::string radek = uzel->PrevedNaText();
    EXPECT_EQ(radek, cp("UZEL|4711|Pod Kněžnou|1254.5|39|17.25|49.125|Vrchol s křížem|2|vyhled;dalsi;|úzká pěšina|1|1|12-345;17-8;|Chata|CV-17|x15|"));

    TUzel zpet;
    zpet.SeznamID = {99};
    ASSERT_TRUE(zpet.NactiZTextu(radek, &oblast.media));
    EXPECT_EQ(zpet.PrevedNaText(), radek);
    ASSERT_EQ(zpet.Media->VratPocet(), 2);
    EXPECT_EQ(zpet.Media->VratPolozku(1), oblast.media.VratPolozku(2));
    EXPECT_EQ(zpet.SeznamID, std::vector<int>{99}) << "the ID list is not the line's business";
}

TEST(Uzel, JournalLineReadingStopsAtTheLastBarAndAtABadNumber)
{
    TUzel uzel;
    uzel.Nazev = "stare";
    uzel.Vyska = 300;
    // The third field has no closing bar: it is dropped and the height stays.
    ASSERT_TRUE(uzel.NactiZTextu("UZEL|5|nove|420", nullptr));
    EXPECT_EQ(uzel.ID, 5);
    EXPECT_EQ(uzel.Nazev, "nove");
    EXPECT_DOUBLE_EQ(uzel.Vyska, 300);

    TUzel chybny;
    EXPECT_FALSE(chybny.NactiZTextu("UZEL|8|jmeno|vysoko|3|", nullptr));
    EXPECT_EQ(chybny.ID, 8);
    EXPECT_EQ(chybny.Nazev, "jmeno");
    EXPECT_EQ(chybny.Druh, 0);

    TUzel kratky;
    EXPECT_TRUE(kratky.NactiZTextu("UZE", nullptr));
    EXPECT_TRUE(kratky.NactiZTextu("", nullptr));
}

TEST(Uzel, SeamTextRoundTripAndFaults)
{
    TSvy svy;
    ASSERT_TRUE(svy.NactiZTextu("12-345;17-8;"));
    ASSERT_EQ(svy.VratPocet(), 2);
    EXPECT_EQ(svy.VratPolozku(0)->IDOblasti, 12);
    EXPECT_EQ(svy.VratPolozku(0)->IDUzlu, 345);
    EXPECT_EQ(svy.VratPolozku(1)->IDOblasti, 17);
    EXPECT_EQ(svy.VratPolozku(1)->IDUzlu, 8);
    EXPECT_EQ(svy.VratPolozku(1)->IDVlastniOblasti, -1);
    EXPECT_EQ(svy.VratPolozku(2), nullptr);
    EXPECT_EQ(svy.PrevedNaText(), "12-345;17-8;");

    ASSERT_TRUE(svy.NactiZTextu(""));
    EXPECT_EQ(svy.VratPocet(), 0);

    for (const char* chybny : {"12-345", "12-345;17-8", "x-1;", "12-;", "-3-5;", "12;"}) {
        TSvy s;
        EXPECT_FALSE(s.NactiZTextu(chybny)) << chybny;
    }
    TSvy castecne;
    EXPECT_FALSE(castecne.NactiZTextu("1-2;3-x;"));
    EXPECT_EQ(castecne.PrevedNaText(), "1-2;") << "seams read before the fault stay";
}

TEST(Uzel, SeamCopyFillsOnlyUnsetOwners)
{
    TSvy svy;
    ASSERT_TRUE(svy.NactiZTextu("1-2;3-4;"));
    svy.VratPolozku(1)->IDVlastniOblasti = 9;
    std::unique_ptr<TSvy> kopie(svy.VytvorKopii(55));
    ASSERT_EQ(kopie->VratPocet(), 2);
    EXPECT_EQ(kopie->VratPolozku(0)->IDVlastniOblasti, 55);
    EXPECT_EQ(kopie->VratPolozku(1)->IDVlastniOblasti, 9);
    EXPECT_NE(kopie->VratPolozku(0), svy.VratPolozku(0));
    EXPECT_EQ(kopie->PrevedNaText(), svy.PrevedNaText());
}

TEST(Uzel, DisplayNameAndDescription)
{
    TUzel uzel;
    uzel.ID = 1234;
    EXPECT_EQ(uzel.VratNazev(), "(1234)");
    uzel.Nazev = "Lysa";
    EXPECT_EQ(uzel.VratNazev(), "Lysa");

    EXPECT_EQ(uzel.VratPopis(), "");
    uzel.Text = cp("čtvrtý text");
    EXPECT_EQ(uzel.VratPopis(), cp("Čtvrtý text"));
    uzel.KratkaPoznamka = cp("ústí potoka");
    EXPECT_EQ(uzel.VratPopis(), cp("Ústí potoka"));
    EXPECT_EQ(uzel.Text, cp("čtvrtý text")) << "the stored texts do not change";
    for (const char* beze_zmeny : {"1. patro", "Velka", "\xDF" "e"})
        EXPECT_EQ(VelkePrvniPismeno(beze_zmeny), beze_zmeny);
    EXPECT_EQ(VelkePrvniPismeno(cp("žába")), cp("Žába"));
}

TEST(Uzel, HiddenKinds)
{
    TUzel uzel;
    for (int druh = -2; druh < 120; ++druh) {
        uzel.Druh = druh;
        const bool skryty = druh == 25 || druh == 56 || druh == 59 || druh == 60 || druh == 61 || druh == 69;
        EXPECT_EQ(uzel.JeSkrytyDruh(), skryty) << druh;
    }
}

TEST(Uzel, CopyInBothDirectionsGivesIndependentSeamsAndMediaLists)
{
    MediaOblasti oblast;
    const auto zdroj = plneMisto(oblast.media);
    THrana hrana;
    zdroj->PridejHranu(&hrana);
    zdroj->SeznamID = {1, 2};
    zdroj->Navstiven = true;

    std::unique_ptr<TUzel> kopie(zdroj->VytvorKopii(66));
    EXPECT_EQ(kopie->PrevedNaText(), zdroj->PrevedNaText());
    EXPECT_EQ(kopie->VratHranu(1), &hrana);
    EXPECT_TRUE(kopie->SeznamID.empty());
    EXPECT_FALSE(kopie->Navstiven);
    EXPECT_EQ(kopie->Svy->VratPolozku(0)->IDVlastniOblasti, 66);
    EXPECT_NE(kopie->Media.get(), zdroj->Media.get());
    EXPECT_EQ(kopie->Media->VratPolozku(0), zdroj->Media->VratPolozku(0));

    // Direction true copies the other place into this one.
    TUzel cil;
    cil.Svy->NactiZTextu("9-9;");
    cil.Kopiruj(kopie.get(), true, 3);
    EXPECT_EQ(cil.PrevedNaText(), zdroj->PrevedNaText());
    // Direction false copies this place into the other.
    TUzel prazdny;
    prazdny.ID = 5;
    prazdny.Kopiruj(&cil, false, 3);
    EXPECT_EQ(cil.PrevedNaText(), "UZEL|5||0|0|0|0||5|||0|0|||||");
    EXPECT_EQ(cil.VratPocetHran(), 0);

    kopie.reset();
    EXPECT_EQ(zdroj->Svy->PrevedNaText(), "12-345;17-8;");
    EXPECT_EQ(zdroj->Media->VratPocet(), 2);
}

// A loaded area holds one place per record and few of them have media or seams: a place's two
// lists are inside it, one word each, and a fresh place has nothing behind them.
TEST(Uzel, MediaAndSeamListsLiveInsideThePlaceAndStayEmptyUntilWritten)
{
    EXPECT_EQ(sizeof(TSvy), sizeof(void*));
    EXPECT_EQ(sizeof(TUzel::Media), sizeof(void*));
    EXPECT_EQ(sizeof(TUzel::Svy), sizeof(void*));
    TUzel a, b;
    ASSERT_TRUE(a.Media && a.Svy);
    const TUzel& cteni = a;
    EXPECT_EQ(&cteni.Media->Polozky(), &b.Media->Polozky()); // the one shared empty vector
    EXPECT_EQ(cteni.Svy->VratPocet(), 0);
    EXPECT_EQ(cteni.Svy->VratPolozku(0), nullptr);
    EXPECT_EQ(cteni.Svy->PrevedNaText(), "");
    std::unique_ptr<TSvy> kopie(cteni.Svy->VytvorKopii(4));
    EXPECT_EQ(kopie->VratPocet(), 0);

    MediaOblasti oblast;
    a.Media->Pridej(oblast.media.VratPolozku(0));
    ASSERT_TRUE(a.Svy->NactiZTextu("3-4;"));
    EXPECT_EQ(b.Media->VratPocet(), 0);
    EXPECT_EQ(b.Svy->VratPocet(), 0);

    // Resetting takes over the other list's content and frees it; null empties the list.
    auto* jine = new TSvy;
    ASSERT_TRUE(jine->NactiZTextu("5-6;7-8;"));
    a.Svy.reset(jine);
    EXPECT_EQ(a.Svy->PrevedNaText(), "5-6;7-8;");
    a.Svy.reset(nullptr);
    EXPECT_EQ(a.Svy->VratPocet(), 0);
    a.Media.reset(nullptr);
    EXPECT_EQ(a.Media->VratPocet(), 0);
}

TEST(Uzel, PathsAtAPlace)
{
    TUzel uzel;
    THrana a, b, c;
    uzel.PridejHranu(&a);
    uzel.PridejHranu(&b);
    uzel.PridejHranu(&c);
    uzel.OdstranHranu(&b);
    uzel.OdstranHranu(&b);
    ASSERT_EQ(uzel.VratPocetHran(), 2);
    EXPECT_EQ(uzel.VratHranu(1), &a);
    EXPECT_EQ(uzel.VratHranu(2), &c);
    EXPECT_EQ(uzel.VratHranu(0), nullptr);
    EXPECT_EQ(uzel.VratHranu(3), nullptr);
    uzel.OdstranVsechnyHrany();
    EXPECT_EQ(uzel.VratPocetHran(), 0);
}

TEST(Uzel, ListRowWithKnownAndUnknownKinds)
{
    MediaOblasti oblast;
    const auto uzel = plneMisto(oblast.media);
    const TNazvyKonstant& nazvy = TNazvyKonstant::Vestavene();
    platform::TRadek radek;
    radek.PridejSubItem("stare");
    uzel->ZobrazVSeznamu(radek, nazvy);
    EXPECT_EQ(radek.Caption, uzel->Nazev);
    EXPECT_EQ(radek.ImageIndex, 39);
    EXPECT_EQ(radek.Data, uzel.get());
    const std::vector<std::string> ocekavane{
        "4711", "Vrchol", "2", "1254.5", "49.125", "17.25", cp("Úzká pěšina"), "1", "1", "12-345;17-8;", "CV-17"};
    EXPECT_EQ(radek.SubItems, ocekavane);

    for (int druh : {-1, 97, 1000000}) {
        uzel->Druh = druh;
        uzel->ZobrazVSeznamu(radek, nazvy);
        EXPECT_EQ(radek.ImageIndex, -1) << druh;
        EXPECT_EQ(radek.SubItems.at(1), "") << druh;
    }
}

TEST(Uzel, CoordinateTexts)
{
    TUzel uzel;
    uzel.ZemSirka = 49.5;
    uzel.ZemDelka = 18.25;
    EXPECT_EQ(uzel.VratSouradniciText(true, 2), "49\xB0" "30'0.00''N");
    EXPECT_EQ(uzel.VratSouradniciText(false, 1), "E 18\xB0" "15.0000' ");
}

// ---------------------------------------------------------------------------------------------

namespace {

// Places owned by the test, with the lists only referring to them.
struct Mista {
    std::vector<std::unique_ptr<TUzel>> uzly;
    TUzel* pridej(const std::string& nazev, int id = -1, double x = 0, double y = 0, int druh = 0)
    {
        auto uzel = std::make_unique<TUzel>();
        uzel->Nazev = nazev;
        uzel->ID = id;
        uzel->ZemDelka = x;
        uzel->ZemSirka = y;
        uzel->Druh = druh;
        uzly.push_back(std::move(uzel));
        return uzly.back().get();
    }
};

std::vector<TUzel*> poradi(TUkazateleNaUzly& seznam)
{
    std::vector<TUzel*> v;
    for (TUzel* u = seznam.VratPrvni(); u; u = seznam.VratDalsi())
        v.push_back(u);
    return v;
}

std::vector<std::string> nazvy(TUkazateleNaUzly& seznam)
{
    std::vector<std::string> v;
    for (TUzel* u : poradi(seznam))
        v.push_back(u->VratNazev());
    return v;
}

// Restores the default locale the collation follows.
struct VychoziLocale {
    QLocale puvodni;
    ~VychoziLocale() { QLocale::setDefault(puvodni); }
};

} // namespace

TEST(UkazateleNaUzly, CursorWalksForwardsAndBackwards)
{
    Mista m;
    TUkazateleNaUzly seznam;
    EXPECT_EQ(seznam.VratPrvni(), nullptr);
    EXPECT_EQ(seznam.VratPosledni(), nullptr);
    EXPECT_EQ(seznam.VratDalsi(), nullptr);
    EXPECT_EQ(seznam.VratPredchozi(), nullptr);
    TUzel* a = m.pridej("a");
    TUzel* b = m.pridej("b");
    seznam.Pridej(a);
    seznam.Pridej(b);
    EXPECT_EQ(seznam.VratAktualni(), nullptr) << "appending does not set the cursor";
    EXPECT_EQ(seznam.VratPrvni(), a);
    EXPECT_EQ(seznam.VratDalsi(), b);
    EXPECT_EQ(seznam.VratDalsi(), nullptr);
    EXPECT_EQ(seznam.VratDalsi(), nullptr);
    EXPECT_EQ(seznam.VratAktualni(), nullptr);
    EXPECT_EQ(seznam.VratPosledni(), b);
    EXPECT_EQ(seznam.VratPredchozi(), a);
    EXPECT_EQ(seznam.VratPredchozi(), nullptr);
    EXPECT_EQ(seznam.VratAktualni(), nullptr);
    EXPECT_EQ(seznam.VratPocet(), 2);
}

// Czech rules hold under any locale: "Č" after "C", "Ch" after "H", so a saved area's place order
// is the same on every machine.
TEST(UkazateleNaUzly, InsertByNameUsesCzechRulesUnderAnyLocale)
{
    const QLocale puvodni;
    for (const QLocale& jazyk : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c(),
                                 QLocale(QLocale::Czech, QLocale::CzechRepublic)}) {
        QLocale::setDefault(jazyk);
        Mista m;
        TUkazateleNaUzly seznam;
        for (const char* nazev : {"Hradec", "Cheb", "\xC8\xE1slav", "Cvikov"})
            seznam.PridejPodleNazvu(m.pridej(nazev));
        EXPECT_EQ(nazvy(seznam),
                  (std::vector<std::string>{"Cvikov", "\xC8\xE1slav", "Hradec", "Cheb"}))
            << jazyk.name().toStdString();
    }
    QLocale::setDefault(puvodni);
}

TEST(UkazateleNaUzly, InsertByNameKeepsCollationOrder)
{
    Mista m;
    TUkazateleNaUzly seznam;
    for (const char* nazev : {"Brno", "Adamov", "Cheb"})
        seznam.PridejPodleNazvu(m.pridej(nazev));
    EXPECT_EQ(nazvy(seznam), (std::vector<std::string>{"Adamov", "Brno", "Cheb"}));
    seznam.PridejPodleNazvu(m.pridej("", 5));
    EXPECT_EQ(nazvy(seznam), (std::vector<std::string>{"(5)", "Adamov", "Brno", "Cheb"}));
    EXPECT_EQ(seznam.VratAktualni(), nullptr);

    // A new place goes before the last place of an equal name.
    TUkazateleNaUzly stejne;
    TUzel* b1 = m.pridej("B");
    TUzel* b2 = m.pridej("B");
    TUzel* b3 = m.pridej("B");
    stejne.Pridej(b1);
    stejne.Pridej(b2);
    stejne.PridejPodleNazvu(b3);
    EXPECT_EQ(poradi(stejne), (std::vector<TUzel*>{b1, b3, b2}));
    stejne.PridejPodleNazvu(m.pridej("A"));
    stejne.PridejPodleNazvu(m.pridej("C"));
    EXPECT_EQ(nazvy(stejne), (std::vector<std::string>{"A", "B", "B", "B", "C"}));
}

TEST(UkazateleNaUzly, InsertByNameFollowsCzechCollation)
{
    VychoziLocale obnova;
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    Mista m;
    TUkazateleNaUzly seznam;
    for (const char* nazev : {"Ivančice", "Chrudim", "Hradec", "Cvikov", "Čáslav", "Dobříš"})
        seznam.PridejPodleNazvu(m.pridej(cp(nazev)));
    std::vector<std::string> ocekavane;
    for (const char* nazev : {"Cvikov", "Čáslav", "Dobříš", "Hradec", "Chrudim", "Ivančice"})
        ocekavane.push_back(cp(nazev));
    EXPECT_EQ(nazvy(seznam), ocekavane);
}

TEST(UkazateleNaUzly, InsertByCoordinateKeepsEqualKeysInArrivalOrder)
{
    Mista m;
    TUkazateleNaUzly seznam;
    TUzel* a = m.pridej("a", 1, 18.0, 49.5);
    TUzel* b = m.pridej("b", 2, 17.0, 49.1);
    TUzel* c = m.pridej("c", 3, 16.0, 49.5);
    TUzel* d = m.pridej("d", 4, 19.0, 49.3);
    for (TUzel* u : {a, b, c, d})
        seznam.PridejPodleSouradnice(u, true);
    EXPECT_EQ(poradi(seznam), (std::vector<TUzel*>{b, d, a, c}));

    TUkazateleNaUzly podleDelky;
    for (TUzel* u : {a, b, c, d})
        podleDelky.PridejPodleSouradnice(u, false);
    EXPECT_EQ(poradi(podleDelky), (std::vector<TUzel*>{c, b, a, d}));
}

TEST(UkazateleNaUzly, NearestPlaceUsesTheWeightedDistanceAndSkipsTouristStamps)
{
    Mista m;
    TUkazateleNaUzly seznam;
    EXPECT_EQ(seznam.NajdiNejblizsi(18, 49), nullptr);

    TUzel* znamka = m.pridej("znamka", 1, 18.0, 49.0, 81);
    seznam.Pridej(znamka);
    EXPECT_EQ(seznam.NajdiNejblizsi(18, 49), nullptr);

    TUzel* sever = m.pridej("sever", 2, 18.0, 49.1);  // 0.15 away: latitude counts 1.5 times
    TUzel* vychod = m.pridej("vychod", 3, 18.12, 49.0); // 0.12 away
    seznam.Pridej(sever);
    seznam.Pridej(vychod);
    EXPECT_EQ(seznam.NajdiNejblizsi(18.0, 49.0), vychod);
    EXPECT_DOUBLE_EQ(VzdalenostMista(*sever, 18.0, 49.0), 0.15000000000000213);

    // Of two places at the same distance the first in the list wins.
    TUzel* zapad = m.pridej("zapad", 4, 17.88, 49.0);
    seznam.Pridej(zapad);
    EXPECT_EQ(seznam.NajdiNejblizsi(18.0, 49.0), vychod);
    seznam.VratPrvni();
    seznam.NajdiNejblizsi(18.0, 49.0);
    EXPECT_EQ(seznam.VratAktualni(), nullptr);
}

TEST(UkazateleNaUzly, LookupsByIdAndHighestId)
{
    Mista m;
    TUkazateleNaUzly seznam;
    EXPECT_EQ(seznam.ZjistiNejvyssiID(), -1);
    TUzel* a = m.pridej("a", 4);
    TUzel* b = m.pridej("b", 9);
    TUzel* c = m.pridej("c", 4);
    for (TUzel* u : {a, b, c})
        seznam.Pridej(u);
    seznam.VratPosledni();
    EXPECT_EQ(seznam.NajdiPodleID(4), a);
    EXPECT_EQ(seznam.NajdiPodleID(5), nullptr);
    EXPECT_EQ(seznam.VratAktualni(), c) << "the ID lookup leaves the cursor";
    EXPECT_EQ(seznam.ZjistiNejvyssiID(), 9);
    EXPECT_EQ(seznam.VratAktualni(), nullptr);
}

TEST(UkazateleNaUzly, RemovingAndCopying)
{
    Mista m;
    TUkazateleNaUzly seznam;
    TUzel* a = m.pridej("a");
    TUzel* b = m.pridej("b");
    for (TUzel* u : {a, b, a, b})
        seznam.Pridej(u);
    seznam.VratPrvni();
    seznam.Odstran(a);
    EXPECT_EQ(poradi(seznam), (std::vector<TUzel*>{b, b}));
    seznam.VratPosledni();
    seznam.OdstranPosledni();
    EXPECT_EQ(seznam.VratAktualni(), nullptr);
    EXPECT_EQ(seznam.VratPocet(), 1);
    seznam.OdstranPosledni();
    seznam.OdstranPosledni();
    EXPECT_EQ(seznam.VratPocet(), 0);

    for (TUzel* u : {a, b})
        seznam.Pridej(u);
    seznam.VratPrvni();
    std::unique_ptr<TUkazateleNaUzly> kopie(seznam.VytvorKopii());
    EXPECT_EQ(seznam.VratAktualni(), nullptr);
    EXPECT_EQ(kopie->VratAktualni(), nullptr);
    EXPECT_EQ(poradi(*kopie), (std::vector<TUzel*>{a, b}));
}

// Removing entries before the cursor, or after it, leaves it on the same place.
TEST(UkazateleNaUzly, CursorStaysOnItsPlaceWhenOtherEntriesGo)
{
    Mista m;
    TUzel* a = m.pridej("a");
    TUzel* b = m.pridej("b");
    TUzel* c = m.pridej("c");
    TUzel* d = m.pridej("d");
    struct Pripad {
        int kroku;          // cursor steps from the first entry of a, b, a, c, d
        TUzel* odstran;     // removed by Odstran; null: the last entry goes
        TUzel* aktualni;    // where the cursor then stands
        TUzel* dalsi;       // and the entries either side of it
        TUzel* predchozi;
    };
    const Pripad pripady[] = {
        {3, a, c, d, b},               // two entries before it go
        {1, a, b, c, nullptr},         // one before it, one after it
        {0, a, nullptr, nullptr, nullptr}, // its own place goes
        {2, a, nullptr, nullptr, nullptr},
        {3, nullptr, c, nullptr, a},   // the last entry goes
        {4, nullptr, nullptr, nullptr, nullptr},
        {4, b, d, nullptr, c},
    };
    for (const auto& p : pripady) {
        TUkazateleNaUzly seznam;
        for (TUzel* u : {a, b, a, c, d})
            seznam.Pridej(u);
        seznam.VratPrvni();
        for (int i = 0; i < p.kroku; ++i)
            seznam.VratDalsi();
        if (p.odstran)
            seznam.Odstran(p.odstran);
        else
            seznam.OdstranPosledni();
        const std::string pripad = std::to_string(p.kroku) + (p.odstran ? p.odstran->Nazev : "last");
        EXPECT_EQ(seznam.VratAktualni(), p.aktualni) << pripad;
        if (!p.aktualni)
            continue;
        EXPECT_EQ(seznam.VratDalsi(), p.dalsi) << pripad;
        if (p.dalsi)
            seznam.VratPredchozi();
        else
            seznam.VratPosledni();
        EXPECT_EQ(seznam.VratPredchozi(), p.predchozi) << pripad;
    }
}

// Insertion by name gives exactly the order of the walk from the end (before the last entry
// whose name sorts after, an equal name before the last place of that name), whether the list
// is in name order or not: appended and coordinate-inserted places, removals, and a place
// renamed in the list that the list is told about.
TEST(UkazateleNaUzly, InsertByNameMatchesTheWalkFromTheEndInEveryState)
{
    QCollator kolator(LokalitaNazvuMist());
    auto nazev = [](const TUzel* u) { return platform::cp1250ToQString(u->VratNazev()); };
    // The rule the list follows, walked over a plain vector.
    auto vzor = [&](std::vector<TUzel*>& v, TUzel* u) {
        std::size_t i = v.size();
        while (i > 0 && kolator.compare(nazev(u), nazev(v[i - 1])) < 0)
            --i;
        if (i > 0 && kolator.compare(nazev(u), nazev(v[i - 1])) == 0)
            --i;
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(i), u);
    };
    {
        // Renamed in place, D sorts among the B's: a halving search would put B5 after B.
        Mista m;
        TUkazateleNaUzly seznam;
        std::vector<TUzel*> ocekavane;
        for (const char* n : {"A", "B", "C", "D", "E"}) {
            seznam.PridejPodleNazvu(m.pridej(n));
            ocekavane.push_back(m.uzly.back().get());
        }
        ocekavane[3]->Nazev = "B0";
        seznam.ZapomenRazeniPodleNazvu();
        TUzel* u = m.pridej("B5");
        seznam.PridejPodleNazvu(u);
        vzor(ocekavane, u);
        EXPECT_EQ(nazvy(seznam), (std::vector<std::string>{"A", "B", "C", "B0", "B5", "E"}));
        EXPECT_EQ(poradi(seznam), ocekavane);

        // Appended out of order after a removal from the ordered part: still walked, D after B1.
        TUkazateleNaUzly pripojene;
        for (const char* n : {"A", "B", "C", "E"})
            pripojene.PridejPodleNazvu(m.pridej(n));
        pripojene.Pridej(m.pridej("B1"));
        pripojene.Pridej(m.pridej("F"));
        pripojene.Odstran(pripojene.VratPrvni());
        pripojene.PridejPodleNazvu(m.pridej("D"));
        EXPECT_EQ(nazvy(pripojene), (std::vector<std::string>{"B", "C", "E", "B1", "D", "F"}));
    }
    const char* jmena[] = {"Cheb", "Hradec", "Cvikov", "\xC8\xE1slav", "cheb", "Adamov", "", "Brno", "Hora", "h"};
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::mt19937 nahoda(seed);
        Mista m;
        TUkazateleNaUzly seznam;
        std::vector<TUzel*> ocekavane;
        for (int krok = 0; krok < 400; ++krok) {
            const unsigned co = nahoda() % 20;
            if (co < 12 || ocekavane.empty()) {
                TUzel* u = m.pridej(jmena[nahoda() % std::size(jmena)], krok, 0, static_cast<double>(nahoda() % 50));
                seznam.PridejPodleNazvu(u);
                vzor(ocekavane, u);
            } else if (co < 14) {
                TUzel* u = m.pridej(jmena[nahoda() % std::size(jmena)], krok);
                seznam.Pridej(u);
                ocekavane.push_back(u);
            } else if (co == 14 && seed % 2 == 0) {
                // In the odd seeds the list stays in name order throughout.
                TUzel* u = m.pridej("Z", krok, 0, static_cast<double>(nahoda() % 50));
                seznam.PridejPodleSouradnice(u, true);
                std::size_t i = ocekavane.size();
                while (i > 1 && ocekavane[i - 1]->ZemSirka > u->ZemSirka)
                    --i;
                if (i == 1 && ocekavane[0]->ZemSirka > u->ZemSirka)
                    i = 0;
                ocekavane.insert(ocekavane.begin() + static_cast<std::ptrdiff_t>(i), u);
            } else if (co < 17) {
                TUzel* u = ocekavane[nahoda() % ocekavane.size()];
                seznam.Odstran(u);
                std::erase(ocekavane, u);
            } else if (co < 18) {
                seznam.OdstranPosledni();
                ocekavane.pop_back();
            } else if (co < 19) {
                ocekavane[nahoda() % ocekavane.size()]->Nazev = jmena[nahoda() % std::size(jmena)];
                seznam.ZapomenRazeniPodleNazvu();
            }
            ASSERT_EQ(poradi(seznam), ocekavane) << "seed " << seed << " step " << krok;
        }
    }
}

// The place an insertion compares with first is the last entry as it is called at that moment,
// whatever it was called when it came in, in this list or another.
TEST(UkazateleNaUzly, InsertByNameComparesWithTheLastEntryAsItIsCalledNow)
{
    Mista m;
    {
        // Renamed without a word to the list: C walks back from "A", not from "D".
        TUkazateleNaUzly seznam;
        seznam.PridejPodleNazvu(m.pridej("B"));
        TUzel* d = m.pridej("D");
        seznam.PridejPodleNazvu(d);
        d->Nazev = "A";
        seznam.PridejPodleNazvu(m.pridej("C"));
        EXPECT_EQ(nazvy(seznam), (std::vector<std::string>{"B", "A", "C"}));
    }
    {
        // Two lists in turn, and a nameless place, which sorts as "(ID)": a place named so is an
        // equal name and goes before it.
        TUkazateleNaUzly a, b;
        a.PridejPodleNazvu(m.pridej("M"));
        b.PridejPodleNazvu(m.pridej("", 5));
        a.PridejPodleNazvu(m.pridej("N"));
        TUzel* jmenem = m.pridej("(5)", 9);
        b.PridejPodleNazvu(jmenem);
        a.PridejPodleNazvu(m.pridej("L"));
        EXPECT_EQ(nazvy(a), (std::vector<std::string>{"L", "M", "N"}));
        EXPECT_EQ(b.VratPrvni(), jmenem);
        EXPECT_EQ(nazvy(b), (std::vector<std::string>{"(5)", "(5)"}));
    }
}

TEST(UkazateleNaUzly, DeletingFreesEachPlaceOnce)
{
    // The ASan build proves that no place is freed twice and none is leaked.
    TUkazateleNaUzly seznam;
    auto a = new TUzel;
    auto b = new TUzel;
    auto c = new TUzel;
    for (TUzel* u : {a, b, a, c, b})
        seznam.Pridej(u);
    seznam.VratPrvni();
    seznam.Smaz(a);
    EXPECT_EQ(seznam.VratPocet(), 3);
    EXPECT_EQ(seznam.VratAktualni(), nullptr);
    seznam.SmazVse();
    EXPECT_EQ(seznam.VratPocet(), 0);
    EXPECT_EQ(seznam.VratPrvni(), nullptr);

    // A place that is not in the list is still deleted; null deletes nothing.
    seznam.Smaz(new TUzel);
    seznam.Smaz(nullptr);

    // Destroying a list leaves its places alive.
    TUzel zustava;
    {
        TUkazateleNaUzly docasny;
        docasny.Pridej(&zustava);
    }
    zustava.Nazev = "zije";
    EXPECT_EQ(zustava.VratNazev(), "zije");
}

// Four places A to D, held for the test.
struct CtyriMista {
    Mista m;
    TUzel* a = m.pridej("A");
    TUzel* b = m.pridej("B");
    TUzel* c = m.pridej("C");
    TUzel* d = m.pridej("D");
};

// Taking over a whole list: the entries follow the target's own in their order, the source is
// left empty, both lists count a change, the target's cursor stays, and insertion by name still
// follows the walk from the end (the target's known name order must not grow over the new part).
TEST(UkazateleNaUzly, TakingOverAListAppendsItsEntriesAndEmptiesIt)
{
    CtyriMista ctyri;
    auto& [m, a, b, c, d] = ctyri;
    struct Pripad {
        std::vector<TUzel*> cil;   // added to the target by name
        int kroku;                 // cursor steps from the target's first entry; -1 unset
        std::vector<TUzel*> zdroj; // appended to the source
        std::vector<TUzel*> vysledek;
        TUzel* aktualni;
    };
    const Pripad pripady[] = {
        {{}, -1, {b, a, b}, {b, a, b}, nullptr},
        {{a, c}, 1, {b, d}, {a, c, b, d}, c},
        {{a, c}, 0, {}, {a, c}, a},
        {{}, -1, {}, {}, nullptr},
    };
    for (const auto& p : pripady) {
        const std::string pripad = std::to_string(p.cil.size()) + "+" + std::to_string(p.zdroj.size());
        TUkazateleNaUzly cil, zdroj;
        for (TUzel* u : p.cil)
            cil.PridejPodleNazvu(u);
        for (TUzel* u : p.zdroj)
            zdroj.Pridej(u);
        zdroj.VratPrvni();
        if (p.kroku >= 0) {
            cil.VratPrvni();
            for (int i = 0; i < p.kroku; ++i)
                cil.VratDalsi();
        }
        const auto zmenyCile = cil.VratZmeny(), zmenyZdroje = zdroj.VratZmeny();
        cil.PrevezmiVse(zdroj);
        EXPECT_EQ(cil.VratAktualni(), p.aktualni) << pripad;
        EXPECT_EQ(zdroj.VratPocet(), 0) << pripad;
        EXPECT_EQ(zdroj.VratAktualni(), nullptr) << pripad;
        EXPECT_EQ(zdroj.VratPrvni(), nullptr) << pripad;
        EXPECT_EQ(cil.VratZmeny() != zmenyCile, !p.zdroj.empty()) << pripad;
        EXPECT_EQ(zdroj.VratZmeny() != zmenyZdroje, !p.zdroj.empty()) << pripad;
        EXPECT_EQ(poradi(cil), p.vysledek) << pripad;
    }

    // A, C in name order then B, D appended: "B5" goes before D only, as the walk from the end
    // puts it; a halving search over a list taken for ordered would put it right after A.
    TUkazateleNaUzly cil, zdroj;
    cil.PridejPodleNazvu(a);
    cil.PridejPodleNazvu(c);
    zdroj.PridejPodleNazvu(b);
    zdroj.PridejPodleNazvu(d);
    cil.PrevezmiVse(zdroj);
    cil.PridejPodleNazvu(m.pridej("B5"));
    EXPECT_EQ(nazvy(cil), (std::vector<std::string>{"A", "C", "B", "B5", "D"}));
    // The emptied source takes places again from the start.
    zdroj.PridejPodleNazvu(d);
    zdroj.PridejPodleNazvu(b);
    EXPECT_EQ(nazvy(zdroj), (std::vector<std::string>{"B", "D"}));
}

TEST(UkazateleNaUzly, TakenOverPlacesBelongToTheNewList)
{
    // The ASan build proves that each place is freed once, by the list that took it over.
    TUkazateleNaUzly cil;
    {
        TUkazateleNaUzly zdroj;
        auto a = new TUzel;
        auto b = new TUzel;
        for (TUzel* u : {a, b, a})
            zdroj.Pridej(u);
        cil.Pridej(new TUzel);
        cil.PrevezmiVse(zdroj);
        EXPECT_EQ(cil.VratPocet(), 4);
    }
    cil.SmazVse();
    EXPECT_EQ(cil.VratPocet(), 0);
}

// Taking out by a test: asked once per entry in list order; the others keep their order, and the
// cursor stays on its place or is unset when its entry goes.
TEST(UkazateleNaUzly, TakingOutByATestKeepsTheOthersAndTheCursor)
{
    CtyriMista ctyri;
    auto& [m, a, b, c, d] = ctyri;
    struct Pripad {
        int kroku; // cursor steps from the first entry of a, b, a, c, d; -1 unset
        std::vector<TUzel*> pryc;
        std::vector<TUzel*> zbyva;
        TUzel* aktualni;
        TUzel* dalsi; // the entry after it
    };
    const Pripad pripady[] = {
        {3, {a}, {b, c, d}, c, d},
        {4, {a, c}, {b, d}, d, nullptr},
        {1, {b, d}, {a, a, c}, nullptr, nullptr},
        {2, {}, {a, b, a, c, d}, a, c},
        {-1, {a, b, c, d}, {}, nullptr, nullptr},
    };
    for (const auto& p : pripady) {
        const std::string pripad = std::to_string(p.kroku) + "/" + std::to_string(p.pryc.size());
        TUkazateleNaUzly seznam;
        for (TUzel* u : {a, b, a, c, d})
            seznam.Pridej(u);
        if (p.kroku >= 0) {
            seznam.VratPrvni();
            for (int i = 0; i < p.kroku; ++i)
                seznam.VratDalsi();
        }
        const auto zmeny = seznam.VratZmeny();
        std::vector<TUzel*> dotazy;
        const int pocet = seznam.OdstranKdyz([&](TUzel* u) {
            dotazy.push_back(u);
            return std::find(p.pryc.begin(), p.pryc.end(), u) != p.pryc.end();
        });
        EXPECT_EQ(dotazy, (std::vector<TUzel*>{a, b, a, c, d})) << pripad;
        EXPECT_EQ(pocet, 5 - static_cast<int>(p.zbyva.size())) << pripad;
        EXPECT_EQ(seznam.VratZmeny() != zmeny, pocet > 0) << pripad;
        EXPECT_EQ(seznam.VratAktualni(), p.aktualni) << pripad;
        if (p.aktualni) {
            EXPECT_EQ(seznam.VratDalsi(), p.dalsi) << pripad;
        }
        EXPECT_EQ(poradi(seznam), p.zbyva) << pripad;
    }
}

// The route search takes a list's change value as proof that nothing was added or removed since
// it last looked, so a value once shown must never come back: not on another list, not on a list
// made later, not on another thread, and not where one thread's run of values meets the next.
TEST(UkazateleNaUzly, ChangeValuesNeverRepeatAcrossListsAndThreads)
{
    constexpr int kVlaken = 4;
    constexpr int kPridani = 5000; // several runs of values per thread
    TUzel u;
    std::vector<std::vector<std::uint64_t>> hodnoty(kVlaken);
    std::vector<std::thread> vlakna;
    for (int v = 0; v < kVlaken; ++v)
        vlakna.emplace_back([&, v] {
            for (int kolo = 0; kolo < 5; ++kolo) {
                TUkazateleNaUzly seznam; // the same address on every round
                hodnoty[v].push_back(seznam.VratZmeny());
                for (int i = 0; i < kPridani / 5; ++i) {
                    seznam.Pridej(&u);
                    hodnoty[v].push_back(seznam.VratZmeny());
                }
            }
        });
    for (auto& t : vlakna)
        t.join();
    std::vector<std::uint64_t> vse;
    for (const auto& h : hodnoty) {
        // Within one thread each value is newer than the one before it.
        EXPECT_TRUE(std::is_sorted(h.begin(), h.end()));
        vse.insert(vse.end(), h.begin(), h.end());
    }
    std::sort(vse.begin(), vse.end());
    EXPECT_EQ(std::adjacent_find(vse.begin(), vse.end()), vse.end());
    EXPECT_EQ(vse.size(), static_cast<std::size_t>(kVlaken * (kPridani + 5)));
}

TEST(VektorUzlu, IndexOutOfRangeGivesNull)
{
    TUzel a, b;
    TVektorUzlu v;
    v.Pridej(&a);
    v.Pridej(&b);
    EXPECT_EQ(v.VratPocet(), 2);
    EXPECT_EQ(v.VratPolozku(0), &a);
    EXPECT_EQ(v.VratPolozku(1), &b);
    EXPECT_EQ(v.VratPolozku(2), nullptr);
    EXPECT_EQ(v.VratPolozku(-1), nullptr);
    EXPECT_TRUE(v.Obsahuje(&b));
    v.Vyprazdni();
    EXPECT_FALSE(v.Obsahuje(&b));
}

// ---------------------------------------------------------------------------------------------

namespace {

// A place with paths of the given names and kinds.
struct MistoSCestami {
    TUzel uzel;
    std::vector<std::unique_ptr<THrana>> hrany;
    THrana* pridej(const std::string& nazev, int typ = 0)
    {
        auto h = std::make_unique<THrana>();
        h->Nazev = nazev;
        h->Typ = typ;
        uzel.PridejHranu(h.get());
        hrany.push_back(std::move(h));
        return hrany.back().get();
    }
};

} // namespace

TEST(Uzel, AutomaticNames)
{
    struct Pripad {
        std::vector<std::string> cesty;
        const char* bezID;
        const char* sID;
    };
    for (const Pripad& p : std::vector<Pripad>{
             {{}, "", "(3)"},
             {{"Alpha", "Beta"}, "", "(3)"},
             {{"Alpha", "Alpha", "Beta"}, "Alpha x Beta", "Alpha x Beta"},
             {{"Alpha", "Alpha", "Alpha"}, "", "(3)"},
             {{"", "Alpha", "", "Gamma", "Beta"}, "Alpha x Gamma", "Alpha x Gamma"},
         }) {
        MistoSCestami m;
        m.uzel.ID = 3;
        for (const auto& nazev : p.cesty)
            m.pridej(nazev);
        EXPECT_EQ(m.uzel.VratAutoNazev(false), p.bezID);
        EXPECT_EQ(m.uzel.VratAutoNazev(true), p.sID);
    }
    MistoSCestami pojmenovane;
    pojmenovane.uzel.Nazev = "Rozcesti";
    EXPECT_EQ(pojmenovane.uzel.VratAutoNazev(true), "Rozcesti");
}

TEST(Uzel, ItineraryTexts)
{
    const TNazvyKonstant& n = TNazvyKonstant::Vestavene();
    MistoSCestami m;
    m.uzel.ID = 12;
    THrana* prijezd = m.pridej("", 1);
    THrana* odjezd = m.pridej("", 5);
    prijezd->SeznamPesi.Pridej(2);
    EXPECT_EQ(m.uzel.VratTextItinerare(prijezd, odjezd, n), cp("(z \"Pěšina\" na \"Silnice II. třídy\")"));

    odjezd->Typ = 1;
    EXPECT_EQ(m.uzel.VratTextItinerare(prijezd, odjezd, n), cp("(konec \"Modrá pěší\")"));
    EXPECT_EQ(m.uzel.VratTextItinerare(odjezd, prijezd, n), cp("(začátek \"Modrá pěší\")"));
    odjezd->SeznamPesi.Pridej(2);
    EXPECT_EQ(m.uzel.VratTextItinerare(prijezd, odjezd, n), "(12)");

    // A kind 0 on either side makes no kind change; the ski lists come after the hiking ones.
    odjezd->Typ = 0;
    odjezd->SeznamLyze.Pridej(10);
    EXPECT_EQ(m.uzel.VratTextItinerare(prijezd, odjezd, n), cp("(začátek \"Tyčové značení\")"));
    EXPECT_EQ(m.uzel.VratTextItinerare(odjezd, prijezd, n), cp("(konec \"Tyčové značení\")"));
    // The cycling lists take no part.
    prijezd->SeznamCyklo.Pridej(3);
    odjezd->SeznamLyze.Vyprazdni();
    EXPECT_EQ(m.uzel.VratTextItinerare(prijezd, odjezd, n), "(12)");

    EXPECT_EQ(m.uzel.VratTextItinerare(nullptr, odjezd, n), "(12)");
    EXPECT_EQ(m.uzel.VratTextItinerare(prijezd, nullptr, n), "(12)");

    // Codes outside the tables give an empty name and read nothing out of bounds.
    prijezd->Typ = 400;
    odjezd->Typ = 1;
    EXPECT_EQ(m.uzel.VratTextItinerare(prijezd, odjezd, n), cp("(z \"\" na \"Pěšina\")"));
    prijezd->Typ = 1;
    odjezd->SeznamPesi.Pridej(-7);
    EXPECT_EQ(m.uzel.VratTextItinerare(prijezd, odjezd, n), "(za\xE8\xE1tek \"\")");

    m.pridej("Alpha");
    m.pridej("Beta");
    EXPECT_EQ(m.uzel.VratTextItinerare(prijezd, odjezd, n), "Alpha x Beta");
}

TEST(UkazateleNaUzly, NearestPassablePlaceSkipsNeighboursPathlessPlacesAndStamps)
{
    std::array<bool, 30> typy{};
    std::array<bool, 30> znaceni{};
    typy[2] = true;

    Mista m;
    TUkazateleNaUzly seznam;
    THrana povolena, zakazana;
    povolena.Typ = 2;
    zakazana.Typ = 5;
    TUzel* bezCest = m.pridej("bez", 1, 18.0, 49.0);
    TUzel* predchozi = m.pridej("pred", 2, 18.0, 49.0);
    TUzel* dalsi = m.pridej("dal", 3, 18.0, 49.0);
    TUzel* znamka = m.pridej("zn", 4, 18.0, 49.0, 81);
    TUzel* jenZakazana = m.pridej("zak", 5, 18.01, 49.0);
    TUzel* daleko = m.pridej("daleko", 6, 18.5, 49.0);
    TUzel* blizko = m.pridej("blizko", 7, 18.2, 49.0);
    for (TUzel* u : {predchozi, dalsi, znamka, blizko, daleko})
        u->PridejHranu(&povolena);
    jenZakazana->PridejHranu(&zakazana);
    for (TUzel* u : {bezCest, predchozi, dalsi, znamka, jenZakazana, daleko, blizko})
        seznam.Pridej(u);

    EXPECT_EQ(seznam.NajdiNejblizsiPruchozi(18.0, 49.0, predchozi, dalsi, typy, znaceni, false), blizko);
    EXPECT_EQ(seznam.VratAktualni(), nullptr);
    EXPECT_EQ(seznam.NajdiNejblizsiPruchozi(18.0, 49.0, nullptr, dalsi, typy, znaceni, false), predchozi);
    // With only marked paths allowed no place qualifies.
    EXPECT_EQ(seznam.NajdiNejblizsiPruchozi(18.0, 49.0, predchozi, dalsi, typy, znaceni, true), nullptr);
    // The one-way rule does not apply without an entry place.
    povolena.SeznamPesi.Pridej(DruhPesiJednosmerka);
    povolena.Uzel2 = blizko;
    EXPECT_EQ(seznam.NajdiNejblizsiPruchozi(18.0, 49.0, predchozi, dalsi, typy, znaceni, false), blizko);
}
