// The elevation web-service client: heights of one point or of a list of points, asked over
// HTTPS in batches and read from the service's XML reply.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Http.h"

// One request: where the position is read from and where its height goes. The caller keeps the
// values alive for the whole call; the client writes only through Vyska.
struct TVyskaSrtm {
    const double* Delka = nullptr; // degrees east
    const double* Sirka = nullptr; // degrees north
    double* Vyska = nullptr;       // metres
};
// Requests in the order their heights are asked and assigned.
using TVyskySrtm = std::vector<TVyskaSrtm>;

// Where the service is and how long a request may take. The address holds the key once built,
// so neither is ever logged or shown.
struct TSluzbaVysek {
    std::string Adresa; // scheme and host, e.g. "https://host"
    std::string Klic;
    platform::THttpLimity Limity;
    int PauzaMs = 20; // after each batch request, to spare the service

    // Only an https address counts: the key must not travel in the clear.
    bool Nastavena() const { return Adresa.rfind("https://", 0) == 0 && !Klic.empty(); }
};

// Section and keys of the settings store that hold the service.
inline constexpr const char* SekceSluzeb = "Sluzby";
inline constexpr const char* KlicAdresyVysek = "AdresaVysek";
inline constexpr const char* KlicKliceVysek = "KlicVysek";
// The service's base address and key from the settings, with the client's time-outs. There is
// no built-in key: without one the service counts as not set up.
TSluzbaVysek NactiSluzbuVysek();

// Points per request.
inline constexpr int BoduVDavce = 90;

// The text after the base address: "/maps/api/elevation/xml?locations=...&sensor=false&key=".
std::string CestaDotazuVysek(std::string_view polohy, std::string_view klic);

// The elevation values of a reply in order, each rounded to whole metres (halves away from
// zero); at most `nejvice` of them. Only a start tag that is exactly "elevation" counts. False
// when a value is not a number.
bool CtiVyskyOdpovedi(std::string_view odpoved, std::size_t nejvice, std::vector<double>& vysky);

// The height of one point in whole metres; nothing when the request failed or the reply held
// no height (which is not 0 m). The coordinates go out unrounded.
std::optional<double> NactiVyskuSrtm(double delka, double sirka, const TSluzbaVysek& sluzba,
                                     std::string* chyba = nullptr);

struct TVysledekVysek {
    bool Ok = false;
    std::string Chyba;  // why nothing was filled; never holds the address or the key
    int Vyplneno = 0;   // heights written
};

// Fills the heights of every request, at most 90 points per request, coordinates rounded to
// 6 decimals. `prubeh` gets n * 100 / count after each request. Every reply is taken before any
// height is written, so a failed request or a reply that cannot be read changes no height. A
// reply with fewer values than points leaves the rest as they were.
TVysledekVysek NactiVyskySrtm(TVyskySrtm& seznam, const TSluzbaVysek& sluzba,
                              const std::function<void(int)>& prubeh = {});
