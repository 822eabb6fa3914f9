// Tables of Czech name parts and the rules that combine them into names of places and objects.
#include "Jmena.h"

#include <vector>

namespace gen {

namespace {

// Builds Czech names by drawing entries from fixed UTF-8 tables and joining them with set phrases.
// Place names go through a retry loop that asks for candidates and counts the accepted ones in a
// map kept for the life of the object; names of map objects, notes and media are drawn without
// that count. The area name and the person come from the object's own random source, while the
// other names use the source the caller passes in. Each draw moves its source on, so adding,
// dropping or reordering draws changes the names, and anything else drawn later from the same
// source.
template <typename T>
const T& vyber(const std::vector<T>& v, Nahoda& r)
{
    // The table must not be empty, because cele takes the remainder by its size.
    return v[static_cast<size_t>(r.cele(static_cast<int>(v.size())))];
}

// A village stem with its grammatical gender: 0 masculine, 1 feminine, 2 neuter.
struct Kmen {
    const char* nazev;
    int rod;
};
const std::vector<Kmen> kObce = {
    {"Lhota", 1}, {"Ves", 1}, {"Bystřice", 1}, {"Lipová", 1}, {"Kamenice", 1}, {"Olešnice", 1},
    {"Březová", 1}, {"Jedlová", 1}, {"Smrčná", 1}, {"Ždánice", 1}, {"Rovná", 1}, {"Radošovice", 1},
    {"Chlum", 0}, {"Újezd", 0}, {"Dvůr", 0}, {"Mlýnec", 0}, {"Kostelec", 0}, {"Hrádek", 0},
    {"Luh", 0}, {"Vír", 0}, {"Hvozd", 0}, {"Týnec", 0}, {"Lužany", 0}, {"Zálesí", 2},
    {"Podhradí", 2}, {"Pole", 2}, {"Sedlo", 2}, {"Hradiště", 2}, {"Záhoří", 2}, {"Údolí", 2},
};
// The row is Kmen::rod and the column a draw from 0 to 5, so the rows must stay in the order
// masculine, feminine, neuter and keep six entries.
const char* const kPredpony[3][6] = {
    {"Horní", "Dolní", "Nový", "Starý", "Velký", "Malý"},
    {"Horní", "Dolní", "Nová", "Stará", "Velká", "Malá"},
    {"Horní", "Dolní", "Nové", "Staré", "Velké", "Malé"},
};
// Hills in the nominative and the genitive.
const std::vector<std::pair<const char*, const char*>> kVrchy = {
    {"Kamenný vrch", "Kamenného vrchu"}, {"Javořice", "Javořice"},     {"Ostrý", "Ostrého"},
    {"Skalka", "Skalky"},               {"Kozí hřbet", "Kozího hřbetu"}, {"Lysá hora", "Lysé hory"},
    {"Studený vrch", "Studeného vrchu"}, {"Holý kopec", "Holého kopce"}, {"Smrk", "Smrku"},
    {"Bukovec", "Bukovce"},             {"Jedlový vrch", "Jedlového vrchu"}, {"Kněží hora", "Kněží hory"},
    {"Čertův kámen", "Čertova kamene"}, {"Liščí vrch", "Liščího vrchu"}, {"Hradisko", "Hradiska"},
    {"Žďárec", "Žďárce"},               {"Velký Blaník", "Velkého Blaníku"}, {"Šibeník", "Šibeníku"},
    {"Havran", "Havrana"},              {"Kočičí skála", "Kočičí skály"}, {"Pláň", "Pláně"},
};
const std::vector<const char*> kHospody = {
    "U Lípy", "U Medvěda", "U Jelena", "U Zlatého kohouta", "Na Rozcestí", "U Tří lip",
    "Na Vyhlídce", "U Studánky", "Pod Lesem", "U Hájovny", "Na Kopečku", "U Mlýna",
};
const std::vector<const char*> kSvati = {
    "sv. Anny", "sv. Jana Nepomuckého", "sv. Marie", "sv. Václava", "sv. Prokopa",
    "sv. Floriána", "sv. Rocha", "sv. Ludmily", "Panny Marie", "sv. Kříže",
};
const std::vector<const char*> kJmena = {"Jan", "Petr", "Marie", "Jana", "Tomáš", "Lucie", "Jiří", "Eva"};
const std::vector<const char*> kPrijmeni = {"Novák", "Dvořák", "Černý", "Procházka", "Kučera", "Veselý", "Horák"};
const std::vector<const char*> kStromy = {"Lípa", "Dub", "Buk", "Jasan", "Javor", "Tis"};

} // namespace

// This source serves just oblast and osoba. It is seeded apart from the one the layout draws from,
// so taking or skipping a name here does not shift the terrain, paths or objects.
Jmena::Jmena(std::uint64_t seed) : r_(seed * 31 + 7) {}

// Puts an adjective of matching gender before the stem in about 45 % of calls: "Lhota" has gender
// 1, so column 3 gives "Stará Lhota".
std::string Jmena::obec(Nahoda& r)
{
    const Kmen& k = vyber(kObce, r);
    std::string s = k.nazev;
    if (r.sance(0.45))
        s = std::string(kPredpony[k.rod][r.cele(6)]) + " " + s;
    return s;
}

// The genitive is for use after "pod" and "u". The table row is reported through index when the
// pointer is not null.
std::string Jmena::vrch(Nahoda& r, bool genitiv, int* index)
{
    const int i = r.cele(static_cast<int>(kVrchy.size()));
    if (index)
        *index = i;
    return genitiv ? kVrchy[static_cast<size_t>(i)].second : kVrchy[static_cast<size_t>(i)].first;
}

std::string Jmena::oblast()
{
    static const std::vector<const char*> kraje = {"vrchovina", "podhůří", "pahorkatina", "hornatina"};
    Nahoda& r = r_;
    return std::string(vyber(kObce, r).nazev) + " a " + vyber(kraje, r);
}

std::string Jmena::osoba()
{
    return std::string(vyber(kJmena, r_)) + " " + vyber(kPrijmeni, r_);
}

// Tries up to 60 candidates and takes the first that is empty or used fewer than twice so far.
// Tries 0 to 19 use the plain name; from try 20 on a village is appended, so "Hrad Lhota" can
// become "Hrad Lhota, Nová Ves". Kinds 1 and 21 get no such suffix and so run out of names sooner.
std::string Jmena::misto(int druh, Nahoda& r)
{
    constexpr int kNejvysKrat = 2;
    std::string nazev;
    for (int pokus = 0; pokus < 60; ++pokus) {
        nazev = jednoMisto(druh, r);
        // After a few tries a village is told apart by the one it lies near.
        if (pokus >= 20 && !nazev.empty() && druh != 1 && druh != 21)
            nazev += ", " + obec(r);
        // An empty candidate ends the loop at once, since it means the kind chose to have no name.
        // Looking up an unseen name inserts it with count 0; the count rises only after the loop,
        // for the name actually returned.
        if (nazev.empty() || pouzite_[nazev] < kNejvysKrat)
            break;
        // Without this the last rejected candidate would leave the loop as the result and be used
        // a third time.
        nazev.clear();
    }
    if (!nazev.empty())
        ++pouzite_[nazev];
    return nazev;
}

// Makes one candidate without looking at what was used before. The case numbers are the place
// kinds handed out in Krajina.cpp, so a kind added there without a case here gets a bare village
// name.
std::string Jmena::jednoMisto(int druh, Nahoda& r)
{
    switch (druh) {
    case 1: {
        const int v = r.cele(5);
        if (v == 0)
            return "Pod " + vrch(r, true);
        if (v == 1)
            return obec(r) + " - rozc.";
        if (v == 2)
            return vyber(kHospody, r);
        if (v == 3)
            return "Rozcestí pod " + vrch(r, true);
        return vrch(r, false) + ", rozcestí";
    }
    case 21:
        return r.sance(0.8) ? std::string() : "Křižovatka u " + vrch(r, true);
    case 3:
        return obec(r);
    case 4:
        return std::string("Restaurace ") + vyber(kHospody, r);
    case 5:
        return std::string("Hospoda ") + vyber(kHospody, r);
    case 6:
        return "Bufet " + obec(r);
    case 7:
        return "Hotel " + vrch(r, false);
    case 8:
        return "Chata pod " + vrch(r, true);
    case 10:
        return "Tábořiště " + obec(r);
    case 11:
        return "Autokemp " + obec(r);
    case 12:
        return "Hrad " + obec(r);
    case 13:
        return "Zámek " + obec(r);
    case 14:
        return "Zřícenina hradu " + vrch(r, false);
    case 16:
        return "Parkoviště " + obec(r);
    case 17:
        return obec(r) + ", žst.";
    case 18:
        return obec(r) + ", bus";
    case 19:
        return "Most u " + obec(r);
    case 24:
        return r.sance(0.5) ? "Studánka pod " + vrch(r, true) : "Pramen " + obec(r);
    case 29:
        return "Jeskyně pod " + vrch(r, true);
    case 30:
        return "Rozhledna " + vrch(r, false);
    case 31:
        return "Hájovna " + obec(r);
    case 32:
        return "Mlýn " + obec(r);
    case 34:
        return "Pomník padlým, " + obec(r);
    case 35:
        return "Kříž u " + obec(r);
    case 36:
        return std::string("Kaple ") + vyber(kSvati, r);
    case 37:
        return std::string("Kostel ") + vyber(kSvati, r) + ", " + obec(r);
    case 39:
        return vrch(r, false);
    case 42:
        return std::string(vyber(kStromy, r)) + " u " + obec(r);
    case 47:
        return "Vápenka " + obec(r);
    case 48:
        return "Muzeum " + obec(r);
    case 55:
        return "Přístřešek pod " + vrch(r, true);
    case 76:
        return "Sedlo pod " + vrch(r, true);
    case 81:
        return "Turistická známka č. " + std::to_string(r.cele(1, 999));
    case 82:
        return "Stopa " + vrch(r, false);
    case 91:
        return "Skiareál " + vrch(r, false);
    case 2:
        return "Vyhlídka " + vrch(r, false);
    default:
        return obec(r);
    }
}

std::string Jmena::poznamkaMista(Nahoda& r)
{
    static const std::vector<const char*> p = {
        "otevřeno jen o víkendech", "pramen nepitný", "výhled na hřebeny", "v zimě uzavřeno",
        "lavička a stůl", "pozor na dobytek",
    };
    return vyber(p, r);
}

// The meaning of druh depends on typ, so typ is settled first: druh 2 gives a plain village name
// for typ 0 but "CHKO" and a hill for typ 1. An empty result means an unnamed object, which is
// normal for kinds without a branch.
std::string Jmena::objekt(int typ, int druh, Nahoda& r)
{
    if (typ == 2)
        return vrch(r, false);
    if (typ == 0) {
        if (druh == 0)
            return r.sance(0.5) ? "Les " + vrch(r, false) : std::string();
        if (druh == 3)
            return r.sance(0.5) ? "Horní rybník" : "Rybník " + obec(r);
        if (druh == 2)
            return obec(r);
        if (druh == 12 || druh == 13)
            return "Sjezdovka " + vrch(r, false);
        return std::string();
    }
    switch (druh) {
    case 5: {
        static const std::vector<const char*> p = {"Bystrý potok", "Černý potok", "Studený potok", "Mlýnský potok", "Lesní potok"};
        return vyber(p, r);
    }
    case 6:
        return "Řeka " + obec(r);
    case 4:
        return "Trať " + std::to_string(r.cele(200, 299));
    case 2:
        return "CHKO " + vrch(r, false);
    case 8:
        return "Vlek " + vrch(r, false);
    default:
        return std::string();
    }
}

// Expects d.id and d.druh to be set already; the id goes into the item name and so keeps names
// apart within an area. Kinds 1 and 4 are pictures and get a size but no content here, kind 2 is
// plain text, and any other kind becomes RTF.
void Jmena::medium(GenData& d, const std::string& misto, Nahoda& r)
{
    const std::string cislo = std::to_string(d.id);
    if (d.druh == 1 || d.druh == 4) {
        d.nazev = "foto" + cislo + (d.druh == 1 ? "_leto" : "_zima");
        d.text = misto + (d.druh == 1 ? " v létě" : " v zimě");
        // Gives widths of 64, 80, 96 or 112 and, below, heights of 48, 64 or 80.
        d.sirka = 64 + 16 * r.cele(4);
        d.vyska = 48 + 16 * r.cele(3);
    } else if (d.druh == 2) {
        d.nazev = "popis" + cislo + ".txt";
        d.text = "Krátce o místě";
        d.obsah = misto + "\r\nPřístupné po značené cestě. Nejbližší občerstvení je v obci "
                + obec(r) + ".\r\n";
    } else {
        d.nazev = "historie" + cislo + ".rtf";
        d.text = "Historie";
        // The header declares code page 1250 while this string is still UTF-8, so the content has
        // to be converted before it is stored. The place name goes in unescaped, which relies on
        // the name tables having no braces or backslashes.
        d.obsah = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + misto
                + ": první zmínka z roku " + std::to_string(r.cele(1200, 1800)) + ".\\par}";
    }
}

} // namespace gen
