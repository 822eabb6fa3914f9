// The package of one trip for the on-line diary service: statements for its tables, the login
// file, the pictures and the route as GPX and as a route file, zipped as "vylet.zip". Nothing in
// the program sends it; the login file never holds the password.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/DatumCas.h"

class TTrasa;
class TOblast;
class TVylet;
class TNazvyKonstant;
class QImage;

// A text as the service's statements take it: only letters of the allowed set (blank, digits,
// the Latin letters, the Czech and neighbouring accented letters and " %$§&()/+-:.,"), each
// apostrophe doubled while the result has room for both, cut to `max` characters (windows-1250).
std::string OcistiText(std::string_view text, std::size_t max);

// An item ID as the service knows it: below 100000 the area number x 100000 + the ID.
long long GlobalniID(int idOblasti, long long id);

// The statements (windows-1250) of the route, its itinerary (one row per place) and the trip:
// of the diary trip when given, else of the typed name, date and description.
std::string PrikazTrasy(const TTrasa& trasa);
std::string PrikazItinerare(const TTrasa& trasa, int idOblasti, const TNazvyKonstant& nazvy, bool autoNazev);
std::string PrikazVyletu(const TVylet* vylet, const std::string& nazev, platform::TDatumCas datum,
                         const std::string& popis);

// A statement as the PHP file that carries it: "<?php", the variable set to the statement in
// double quotes, "?>".
std::string SouborPrikazu(const char* promenna, const std::string& prikaz);
// The login file with the login name (backslashes and apostrophes escaped) and an empty password.
std::string SouborPrihlaseni(const std::string& jmeno);

// The checks of the upload's button before anything is written, in their order: a login name and
// a password both shorter than 3 characters, no diary trip and an empty typed trip name, no route.
// `Zprava` is the key of the message of section "FExport" to show, or null to stop silently.
// The password is only measured here.
struct TKontrolaUploadu {
    bool Ok = false;
    const char* Zprava = nullptr;
};
TKontrolaUploadu ZkontrolujUpload(std::string_view jmeno, std::string_view heslo, const TVylet* vylet,
                                  std::string_view nazevVyletu, const TTrasa* trasa);

// Everything the package holds for one trip.
struct TBalikVyletu {
    const TTrasa* Trasa = nullptr;
    TOblast* Oblast = nullptr;
    const TNazvyKonstant* Nazvy = nullptr;
    const TVylet* Vylet = nullptr;   // null: the typed name, date and description below
    std::string Nazev, Popis;        // windows-1250
    platform::TDatumCas Datum = 0;
    std::string Jmeno;               // login name
    bool AutoNazev = true;
};

// Builds "vylet.zip" in `slozka` with the eight members in the service's order (the pictures as
// JPEG of quality 70); the members are made in memory and never stand in the folder. False
// with the reason (UTF-8).
bool VytvorBalik(const TBalikVyletu& b, const QImage& mapa, const QImage& profil, const std::filesystem::path& slozka,
                 std::string& chyba);
