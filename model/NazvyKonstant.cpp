// The built-in Czech names of the twenty-one code tables (windows-1250 bytes) and TNazvyKonstant.
#include "model/NazvyKonstant.h"

#include <utility>

namespace {

// Each text is the windows-1250 form of the Czech name in the comment beside it. A literal is split
// ("\xE8" "as") where a letter that is also a hex digit follows an escape.
constexpr std::array<const char*, 12> NazevStatistiky = {
    "D\xE9lka trasy",                                      // Délka trasy
    "\xDAseky cesty typu",                                 // Úseky cesty typu
    "Stoup\xE1n\xED v \xFAsec\xED" "ch",                   // Stoupání v úsecích
    "Kles\xE1n\xED v \xFAsec\xED" "ch",                    // Klesání v úsecích
    "Maxim\xE1ln\xED v\xFD\x9Aka",                         // Maximální výška
    "Minim\xE1ln\xED v\xFD\x9Aka",                         // Minimální výška
    "P\xF8" "ev\xFD\x9A" "en\xED",                         // Převýšení
    "Celkem nastoup\xE1no v\xFD\x9Akov\xFD" "ch metr\xF9", // Celkem nastoupáno výškových metrů
    "Celkem sjeto v\xFD\x9Akov\xFD" "ch metr\xF9",         // Celkem sjeto výškových metrů
    "Maxim\xE1ln\xED sklon do kopce",                      // Maximální sklon do kopce
    "Maxim\xE1ln\xED sklon z kopce",                       // Maximální sklon z kopce
    "Celkov\xFD \xE8" "as",                                // Celkový čas
};
constexpr std::array<const char*, 10> NazevTistenehoSloupce = {
    "N\xE1zev",                             // Název
    "V\xFD\x9Aka [m n.m.]",                 // Výška [m n.m.]
    "\x8A\xED\xF8ka [\xB0]",                // Šířka [°]
    "D\xE9lka [\xB0]",                      // Délka [°]
    "Pozn\xE1mka k m\xEDstu",               // Poznámka k místu
    "D\xE9lka \xFAseku [km]",               // Délka úseku [km]
    "Druh",
    "P\xEC\x9A\xED zna\xE8" "en\xED",       // Pěší značení
    "B\xEC\x9E" "eck\xE9 zna\xE8" "en\xED", // Běžecké značení
    "Pozn\xE1mka k cest\xEC",               // Poznámka k cestě
};
constexpr std::array<const char*, 12> NazevTypuCesty = {
    "(Nezn\xE1m\xE1)",               // (Neznámá)
    "P\xEC\x9Aina",                  // Pěšina
    "Lesn\xED/poln\xED",             // Lesní/polní
    "Vozov\xE1/chodn\xEDk",          // Vozová/chodník
    "Silnice III.t\xF8\xED" "dy/MK", // Silnice III.třídy/MK
    "Silnice II. t\xF8\xED" "dy",    // Silnice II. třídy
    "Silnice I. t\xF8\xED" "dy",     // Silnice I. třídy
    "V\xED" "ceproud\xE1 silnice",   // Víceproudá silnice
    "D\xE1lnice",                    // Dálnice
    "Lodn\xED doprava",              // Lodní doprava
    "Lanovka",
    "Schody",
};
constexpr std::array<const char*, 13> NazevZnaceniPesi = {
    "(Nezn\xE1m\xE9)",                // (Neznámé)
    "\xC8" "erven\xE1 p\xEC\x9A\xED", // Červená pěší
    "Modr\xE1 p\xEC\x9A\xED",         // Modrá pěší
    "Zelen\xE1 p\xEC\x9A\xED",        // Zelená pěší
    "\x8Elut\xE1 p\xEC\x9A\xED",      // Žlutá pěší
    "\xC8" "erven\xE1 m\xEDstn\xED",  // Červená místní
    "Modr\xE1 m\xEDstn\xED",          // Modrá místní
    "Zelen\xE1 m\xEDstn\xED",         // Zelená místní
    "\x8Elut\xE1 m\xEDstn\xED",       // Žlutá místní
    "Nau\xE8n\xE1 stezka",            // Naučná stezka
    "\xC8" "ern\xE1 p\xEC\x9A\xED",   // Černá pěší
    "Exponovan\xFD \xFAsek",          // Exponovaný úsek
    "P\xEC\x9A\xED jednosm\xECrka",   // Pěší jednosměrka
};
constexpr std::array<const char*, 13> NazevZnaceniCyklo = {
    "(Nezn\xE1m\xE9)",           // (Neznámé)
    "\xC8" "erven\xE1 cyklo",    // Červená cyklo
    "Modr\xE1 cyklo",            // Modrá cyklo
    "Zelen\xE1 cyklo",           // Zelená cyklo
    "B\xEDl\xE1 cyklo",          // Bílá cyklo
    "Doporu\xE8" "en\xE1 cyklo", // Doporučená cyklo
    "Trasa cyklo",
    "Stezka cyklo",
    "Z\xE1kaz vjezdu kol",       // Zákaz vjezdu kol
    "\xC8" "ern\xE1 cyklo",      // Černá cyklo
    "Singletrack",
    "Cyklo jednosm\xECrka",      // Cyklo jednosměrka
    "In-line stezka",
};
constexpr std::array<const char*, 11> NazevZnaceniLyze = {
    "(Nezn\xE1m\xE9)",                      // (Neznámé)
    "\xC8" "erven\xE1 b\xEC\x9E" "eck\xE1", // Červená běžecká
    "Modr\xE1 b\xEC\x9E" "eck\xE1",         // Modrá běžecká
    "Zelen\xE1 b\xEC\x9E" "eck\xE1",        // Zelená běžecká
    "B\xEDl\xE1 b\xEC\x9E" "eck\xE1",       // Bílá běžecká
    "Z\xE1vodn\xED b\xEC\x9E" "eck\xE1",    // Závodní běžecká
    "Upraven\xE1 b\xEC\x9E" "eck\xE1",      // Upravená běžecká
    "Turistick\xE1 b\xEC\x9E" "eck\xE1",    // Turistická běžecká
    "\xC8" "ern\xE1 b\xEC\x9E" "eck\xE1",   // Černá běžecká
    "Doporu\xE8" "en\xE1 skialp",           // Doporučená skialp
    "Ty\xE8ov\xE9 zna\xE8" "en\xED",        // Tyčové značení
};
constexpr std::array<const char*, 4> NazevNarocnostiTrasy = {
    "(Nezn\xE1m\xE1)",  // (Neznámá)
    "Lehk\xE1",         // Lehká
    "St\xF8" "edn\xED", // Střední
    "Obt\xED\x9En\xE1", // Obtížná
};
constexpr std::array<const char*, 4> NazevTypuTrasy = {
    "(Nezn\xE1m\xE9)", // (Neznámé)
    "Silni\xE8n\xED",  // Silniční
    "Trekingov\xE9",   // Trekingové
    "Horsk\xE9",       // Horské
};
constexpr std::array<const char*, 97> NazevTypuMista = {
    "(Nezn\xE1m\xFD)",                         // (Neznámý)
    "Rozcestn\xEDk",                           // Rozcestník
    "Vyhl\xED" "dka",                          // Vyhlídka
    "Obec",
    "Restaurace",
    "Hospoda",
    "Bufet",
    "Hotel",
    "Penzion/Chata",
    "Jin\xE9 ubytov\xE1n\xED",                 // Jiné ubytování
    "T\xE1" "bo\xF8i\x9At\xEC",                // Tábořiště
    "Autokemp",
    "Hrad",
    "Z\xE1mek",                                // Zámek
    "Z\xF8\xED" "cenina",                      // Zřícenina
    "Vodn\xED plocha",                         // Vodní plocha
    "Parkovi\x9At\xEC",                        // Parkoviště
    "Zast\xE1vka vlaku",                       // Zastávka vlaku
    "Zast\xE1vka",                             // Zastávka
    "Most",
    "Hrani\xE8n\xED p\xF8" "echod",            // Hraniční přechod
    "K\xF8i\x9Eovatka/k\xF8\xED\x9E" "en\xED", // Křižovatka/křížení
    "Kulturn\xED pam\xE1tka",                  // Kulturní památka
    "P\xF8\xEDrodn\xED zaj\xEDmavost",         // Přírodní zajímavost
    "Pramen",
    "Koup\xE1n\xED",                           // Koupání
    "P\xF8\xEDstavi\x9At\xEC/p\xF8\xEDvoz",    // Přístaviště/přívoz
    "Informa\xE8n\xED centrum",                // Informační centrum
    "\xC8" "erpac\xED stanice",                // Čerpací stanice
    "Jeskyn\xEC",                              // Jeskyně
    "Rozhledna",
    "H\xE1jovna",                              // Hájovna
    "Ml\xFDn",                                 // Mlýn
    "Usedlost",
    "Pomn\xEDk",                               // Pomník
    "K\xF8\xED\x9E",                           // Kříž
    "Kaple",
    "Kostel",
    "Pozoruhodn\xE9 m\xEDsto",                 // Pozoruhodné místo
    "Vrchol",
    "Propast",
    "Sk\xE1ly",                                // Skály
    "Pam\xE1tn\xFD strom",                     // Památný strom
    "V\xEC\x9E",                               // Věž
    "V\xECtrn\xFD rotor",                      // Větrný rotor
    "Pam\xE1tkov\xE1 rezervace",               // Památková rezervace
    "Kl\xE1\x9Ater",                           // Klášter
    "Technick\xE1 pam\xE1tka",                 // Technická památka
    "Muzeum",
    "Lidov\xE1 architektura",                  // Lidová architektura
    "Zdravotnictv\xED",                        // Zdravotnictví
    "Horsk\xE1 slu\x9E" "ba",                  // Horská služba
    "\x8Eidovsk\xE1 pam\xE1tka",               // Židovská památka
    "Hradi\x9At\xEC",                          // Hradiště
    "Archeologick\xE9 nalezi\x9At\xEC",        // Archeologické naleziště
    "P\xF8\xEDst\xF8" "e\x9A" "ek",            // Přístřešek
    "Koupali\x9At\xEC",                        // Koupaliště
    "Kryt\xFD baz\xE9n",                       // Krytý bazén
    "Leti\x9At\xEC",                           // Letiště
    "Cyklo rozcestn\xEDk",                     // Cyklo rozcestník
    "Servis",
    "P\xF9j\xE8ovna kol",                      // Půjčovna kol
    "Z\xE1kaz vjezdu kol",                     // Zákaz vjezdu kol
    "Zast\xE1vka metra",                       // Zastávka metra
    "Pevnost/bunkr",
    "\x8A" "achta",                            // Šachta
    "\x8Atola",                                // Štola
    "Zoo",
    "L\xE1zn\xEC",                             // Lázně
    "Nebezpe\xE8n\xE9 m\xEDsto",               // Nebezpečné místo
    "Nep\xF8\xEDstupn\xFD hrad",               // Nepřístupný hrad
    "Nep\xF8\xEDstupn\xFD z\xE1mek",           // Nepřístupný zámek
    "Z\xF8\xED" "cenina bez pr\xF9vodce",      // Zřícenina bez průvodce
    "Nep\xF8\xEDstupn\xFD kl\xE1\x9Ater",      // Nepřístupný klášter
    "Nep\xF8\xEDstupn\xE1 \x9Eid. pam.",       // Nepřístupná žid. pam.
    "Trasform\xE1tor",                         // Trasformátor
    "Sedlo",
    "Vyhl\xED" "dka sever",                    // Vyhlídka sever
    "Vyhl\xED" "dka jih",                      // Vyhlídka jih
    "Vyhl\xED" "dka z\xE1pad",                 // Vyhlídka západ
    "Vyhl\xED" "dka v\xFD" "chod",             // Vyhlídka východ
    "Turistick\xE1 zn\xE1mka",                 // Turistická známka
    "B\xEC\x9E" "eck\xFD rozcestn\xEDk",       // Běžecký rozcestník
    "Cache",
    "Vodn\xED sporty",                         // Vodní sporty
    "Paragliding",
    "Golf",
    "Jezdectv\xED",                            // Jezdectví
    "Chov kon\xED",                            // Chov koní
    "Jez",
    "Miner\xE1ln\xED pramen",                  // Minerální pramen
    "Skiare\xE1l",                             // Skiareál
    "Kom\xEDn",                                // Komín
    "Vys\xEDla\xE8",                           // Vysílač
    "Lom",
    "Skokansk\xFD m\xF9stek",                  // Skokanský můstek
    "Kruhov\xFD objezd",                       // Kruhový objezd
};
constexpr std::array<const char*, 3> NazevTypuEntity = {
    "Plocha",
    "Linie",
    "N\xE1pis", // Nápis
};
constexpr std::array<const char*, 22> NazevPlosneEntity = {
    "Les",
    "Pole, louka",
    "Z\xE1stavba",                           // Zástavba
    "Vodn\xED plocha",                       // Vodní plocha
    "Vojensk\xFD prostor",                   // Vojenský prostor
    "Kle\xE8",                               // Kleč
    "Ba\x9Eina",                             // Bažina
    "Ra\x9A" "elini\x9At\xEC",               // Rašeliniště
    "Sad",
    "Vinice",
    "Chmelnice",
    "Ostrov",
    "Modr\xE1 sjezdovka",                    // Modrá sjezdovka
    "\xC8" "erven\xE1 sjezdovka",            // Červená sjezdovka
    "\xC8" "ern\xE1 sjezdovka",              // Černá sjezdovka
    "Park",
    "Pr\xF9myslov\xE1 z\xF3na",              // Průmyslová zóna
    "Sk\xE1la",                              // Skála
    "Lavinov\xFD svah",                      // Lavinový svah
    "Ozna\xE8" "en\xED",                     // Označení
    "Ledovec",
    "Vojensk\xFD prostor s p\xF8\xEDstupem", // Vojenský prostor s přístupem
};
constexpr std::array<const char*, 15> NazevLinioveEntity = {
    "St\xE1tn\xED hranice",                  // Státní hranice
    "Hranice NP",
    "Hranice CHKO",
    "Hranice p\xF8\xEDrodn\xEDho parku",     // Hranice přírodního parku
    "\x8E" "eleznice",                       // Železnice
    "Potok",
    "\xD8" "eka",                            // Řeka
    "Chr\xE1n\xECn\xE9 \xFAzem\xED",         // Chráněné území
    "Vlek",
    "Plot/obora",
    "\xDAzkokolejka/bez os. p\xF8" "epravy", // Úzkokolejka/bez os. přepravy
    "N\xE1hon",                              // Náhon
    "Ob\xE8" "asn\xFD vodn\xED tok",         // Občasný vodní tok
    "Podzemn\xED vodn\xED tok",              // Podzemní vodní tok
    "Trasa metra",
};
constexpr std::array<const char*, 8> NazevPocasi = {
    "(Nezn\xE1m\xE9)",      // (Neznámé)
    "Jasno",
    "Polojasno",
    "Zata\x9E" "eno",       // Zataženo
    "D\xE9\x9A\x9D",        // Déšť
    "Bou\xF8ka",            // Bouřka
    "Sn\xEC\x9E" "en\xED",  // Sněžení
    "P\xF8" "eh\xE1\xF2ky", // Přeháňky
};
constexpr std::array<const char*, 6> NazevVetru = {
    "(Nezn\xE1m\xFD)",        // (Neznámý)
    "Bezv\xECt\xF8\xED",      // Bezvětří
    "V\xE1nek",               // Vánek
    "Slab\xFD v\xEDtr",       // Slabý vítr
    "Siln\xFD v\xEDtr",       // Silný vítr
    "Velmi siln\xFD v\xEDtr", // Velmi silný vítr
};
constexpr std::array<const char*, 3> NazevSpecialniCesty = {
    "(Norm\xE1ln\xED)", // (Normální)
    "Most",
    "Tunel",
};
constexpr std::array<const char*, 4> NazevPolohySvu = {
    "Sever",
    "Jih",
    "Z\xE1pad",     // Západ
    "V\xFD" "chod", // Východ
};
constexpr std::array<const char*, 6> NazevOddiluHtml = {
    "V\xFD\x9Akov\xFD profil", // Výškový profil
    "Itiner\xE1\xF8",          // Itinerář
    "Soubory",
    "Mapa",
    "Statistika",
    "Rychlostn\xED profil",    // Rychlostní profil
};
constexpr std::array<const char*, 12> NazevMesice = {
    "Leden",
    "\xDAnor",        // Únor
    "B\xF8" "ezen",   // Březen
    "Duben",
    "Kv\xECten",      // Květen
    "\xC8" "erven",   // Červen
    "\xC8" "ervenec", // Červenec
    "Srpen",
    "Z\xE1\xF8\xED",  // Září
    "\xD8\xEDjen",    // Říjen
    "Listopad",
    "Prosinec",
};
constexpr std::array<const char*, 10> NazevGrafuStatistiky = {
    "Pr\xF9m\xECrn\xE1 rychlost [km/h]", // Průměrná rychlost [km/h]
    "\xC8" "as j\xEDzdy [h]",            // Čas jízdy [h]
    "Nastoupan\xE1 v\xFD\x9Aka [m]",     // Nastoupaná výška [m]
    "Sjet\xE1 v\xFD\x9Aka [m]",          // Sjetá výška [m]
    "Energie [kJ]",
    "Kadence \x9Alap\xE1n\xED [*/min]",  // Kadence šlapání [*/min]
    "Pr\xF9m\xECrn\xFD tep [*/min]",     // Průměrný tep [*/min]
    "Doba n\xEDzk\xE9ho tepu [h]",       // Doba nízkého tepu [h]
    "Doba st\xF8" "edn\xEDho tepu [h]",  // Doba středního tepu [h]
    "Doba vysok\xE9ho tepu [h]",         // Doba vysokého tepu [h]
};
constexpr std::array<const char*, 3> NazevZapisuPolohy = {
    "Stupn\xEC (ss.ssssss\xB0)",     // Stupně (ss.ssssss°)
    "Minuty (ss\xB0mm.mmmm')",       // Minuty (ss°mm.mmmm')
    "Vte\xF8iny (ss\xB0mm'vv.vv'')", // Vteřiny (ss°mm'vv.vv'')
};
constexpr std::array<const char*, 2> NazevTypuProfilu = {
    "V\xFD\x9Akov\xFD", // Výškový
    "Rychlostn\xED",    // Rychlostní
};

using Clen = TTabulkaNazvu TNazvyKonstant::*;

struct Popis {
    std::string_view sekce;
    Clen clen;
};

// The tables in the order of their sections in a language file.
constexpr std::array<Popis, 21> poradi = {{
    {"NazevStatistiky", &TNazvyKonstant::NazevStatistiky},
    {"NazevTistenehoSloupce", &TNazvyKonstant::NazevTistenehoSloupce},
    {"NazevTypuMista", &TNazvyKonstant::NazevTypuMista},
    {"NazevPolohySvu", &TNazvyKonstant::NazevPolohySvu},
    {"NazevTypuCesty", &TNazvyKonstant::NazevTypuCesty},
    {"NazevZnaceniPesi", &TNazvyKonstant::NazevZnaceniPesi},
    {"NazevZnaceniCyklo", &TNazvyKonstant::NazevZnaceniCyklo},
    {"NazevZnaceniLyze", &TNazvyKonstant::NazevZnaceniLyze},
    {"NazevSpecialniCesty", &TNazvyKonstant::NazevSpecialniCesty},
    {"NazevTypuEntity", &TNazvyKonstant::NazevTypuEntity},
    {"NazevPlosneEntity", &TNazvyKonstant::NazevPlosneEntity},
    {"NazevLinioveEntity", &TNazvyKonstant::NazevLinioveEntity},
    {"NazevNarocnostiTrasy", &TNazvyKonstant::NazevNarocnostiTrasy},
    {"NazevTypuTrasy", &TNazvyKonstant::NazevTypuTrasy},
    {"NazevPocasi", &TNazvyKonstant::NazevPocasi},
    {"NazevVetru", &TNazvyKonstant::NazevVetru},
    {"NazevOddiluHtml", &TNazvyKonstant::NazevOddiluHtml},
    {"NazevMesice", &TNazvyKonstant::NazevMesice},
    {"NazevGrafuStatistiky", &TNazvyKonstant::NazevGrafuStatistiky},
    {"NazevZapisuPolohy", &TNazvyKonstant::NazevZapisuPolohy},
    {"NazevTypuProfilu", &TNazvyKonstant::NazevTypuProfilu},
}};

template <std::size_t N>
void napln(TTabulkaNazvu& tabulka, const std::array<const char*, N>& nazvy)
{
    static_assert(N > 0);
    for (std::size_t i = 0; i < N; ++i)
        tabulka.Nastav(static_cast<long long>(i), nazvy[i]);
}

TNazvyKonstant vytvorVestavene()
{
    TNazvyKonstant n;
    napln(n.NazevStatistiky, NazevStatistiky);
    napln(n.NazevTistenehoSloupce, NazevTistenehoSloupce);
    napln(n.NazevTypuCesty, NazevTypuCesty);
    napln(n.NazevZnaceniPesi, NazevZnaceniPesi);
    napln(n.NazevZnaceniCyklo, NazevZnaceniCyklo);
    napln(n.NazevZnaceniLyze, NazevZnaceniLyze);
    napln(n.NazevNarocnostiTrasy, NazevNarocnostiTrasy);
    napln(n.NazevTypuTrasy, NazevTypuTrasy);
    napln(n.NazevTypuMista, NazevTypuMista);
    napln(n.NazevTypuEntity, NazevTypuEntity);
    napln(n.NazevPlosneEntity, NazevPlosneEntity);
    napln(n.NazevLinioveEntity, NazevLinioveEntity);
    napln(n.NazevPocasi, NazevPocasi);
    napln(n.NazevVetru, NazevVetru);
    napln(n.NazevSpecialniCesty, NazevSpecialniCesty);
    napln(n.NazevPolohySvu, NazevPolohySvu);
    napln(n.NazevOddiluHtml, NazevOddiluHtml);
    napln(n.NazevMesice, NazevMesice);
    napln(n.NazevGrafuStatistiky, NazevGrafuStatistiky);
    napln(n.NazevZapisuPolohy, NazevZapisuPolohy);
    napln(n.NazevTypuProfilu, NazevTypuProfilu);
    return n;
}

// The arrays above must have exactly the counts the header promises.
static_assert(static_cast<int>(NazevStatistiky.size()) == PocetStatistiky);
static_assert(static_cast<int>(NazevTistenehoSloupce.size()) == PocetTistenehoSloupce);
static_assert(static_cast<int>(NazevTypuCesty.size()) == PocetTypuCesty);
static_assert(static_cast<int>(NazevZnaceniPesi.size()) == PocetZnaceniPesi);
static_assert(static_cast<int>(NazevZnaceniCyklo.size()) == PocetZnaceniCyklo);
static_assert(static_cast<int>(NazevZnaceniLyze.size()) == PocetZnaceniLyze);
static_assert(static_cast<int>(NazevNarocnostiTrasy.size()) == PocetNarocnostiTrasy);
static_assert(static_cast<int>(NazevTypuTrasy.size()) == PocetTypuTrasy);
static_assert(static_cast<int>(NazevTypuMista.size()) == PocetTypuMista);
static_assert(static_cast<int>(NazevTypuEntity.size()) == PocetTypuEntity);
static_assert(static_cast<int>(NazevPlosneEntity.size()) == PocetPlosneEntity);
static_assert(static_cast<int>(NazevLinioveEntity.size()) == PocetLinioveEntity);
static_assert(static_cast<int>(NazevPocasi.size()) == PocetPocasi);
static_assert(static_cast<int>(NazevVetru.size()) == PocetVetru);
static_assert(static_cast<int>(NazevSpecialniCesty.size()) == PocetSpecialniCesty);
static_assert(static_cast<int>(NazevPolohySvu.size()) == PocetPolohySvu);
static_assert(static_cast<int>(NazevOddiluHtml.size()) == PocetOddiluHtml);
static_assert(static_cast<int>(NazevMesice.size()) == PocetMesice);
static_assert(static_cast<int>(NazevGrafuStatistiky.size()) == PocetGrafuStatistiky);
static_assert(static_cast<int>(NazevZapisuPolohy.size()) == PocetZapisuPolohy);
static_assert(static_cast<int>(NazevTypuProfilu.size()) == PocetTypuProfilu);

} // namespace

const std::string& TTabulkaNazvu::operator[](long long kod) const
{
    static const std::string zadny;
    return JeKod(kod) ? polozky_[static_cast<std::size_t>(kod)] : zadny;
}

bool TTabulkaNazvu::Nastav(long long kod, std::string nazev)
{
    if (!JeKod(kod))
        return false;
    polozky_[static_cast<std::size_t>(kod)] = std::move(nazev);
    return true;
}

const TNazvyKonstant& TNazvyKonstant::Vestavene()
{
    static const TNazvyKonstant vestavene = vytvorVestavene();
    return vestavene;
}

void TNazvyKonstant::NastavVestavene()
{
    *this = Vestavene();
}

std::array<TNazvyKonstant::TTabulka, 21> TNazvyKonstant::Tabulky()
{
    std::array<TTabulka, 21> t{};
    for (std::size_t i = 0; i < poradi.size(); ++i)
        t[i] = {poradi[i].sekce, &(this->*poradi[i].clen)};
    return t;
}

std::array<TNazvyKonstant::TTabulkaKonst, 21> TNazvyKonstant::Tabulky() const
{
    std::array<TTabulkaKonst, 21> t{};
    for (std::size_t i = 0; i < poradi.size(); ++i)
        t[i] = {poradi[i].sekce, &(this->*poradi[i].clen)};
    return t;
}

TTabulkaNazvu* TNazvyKonstant::NajdiTabulku(std::string_view sekce)
{
    for (const Popis& p : poradi)
        if (p.sekce == sekce)
            return &(this->*p.clen);
    return nullptr;
}

const TTabulkaNazvu* TNazvyKonstant::NajdiTabulku(std::string_view sekce) const
{
    for (const Popis& p : poradi)
        if (p.sekce == sekce)
            return &(this->*p.clen);
    return nullptr;
}
