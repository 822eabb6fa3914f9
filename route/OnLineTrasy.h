// The list of routes stored at the on-line diary service for the open areas: the request
// address and the scan of the reply into header-only routes.
#pragma once
#include <optional>
#include <string>
#include <string_view>

class TUkazateleNaTrasy;

// The service's base address, then "/robot/export.php?mapa=" and the area numbers as given
// ("12;15"), sent unescaped as the service expects them.
std::string AdresaOnLineTras(std::string_view zaklad, std::string_view oblasti);

// Whether the address is an http:// or https:// one (in any case), the only ones fetched.
bool JeWebovaAdresa(std::string_view adresa);

// Appends one route per closing "trasa" tag with the values of the url, nazev, poznamka,
// vzdalenost, nahoru and dolu elements closed since the previous one (in any order; a missing
// text is empty). Numbers are read with '.' whatever the locale; a source address that is not
// http(s) is dropped. Returns what did not convert (the routes before it stay), or nothing.
std::optional<std::string> CtiOnLineTrasy(std::string_view odpoved, TUkazateleNaTrasy& trasy);
