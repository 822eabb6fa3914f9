// The update service's list of areas and the test whether an installed area is older than the
// version the list offers.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DatumCas.h"

// One record of the update list: the four fields as received (windows-1250).
struct TZaznamAktualizace {
    std::string Cislo;
    std::string Nazev;
    std::string Datum;
    std::string Velikost;
};

// Splits the list (already in windows-1250) into records ended by '|'. Each record is read from
// its first digit; ';' and '=' both move to the next field. Records with an empty name are left
// out, and so are those whose number is not an area number.
std::vector<TZaznamAktualizace> RozeberSeznamAktualizaci(std::string_view text);

// Whether an installed area whose file was last changed at `casSouboru` is offered the version of
// `datum` (day.month.year): only when midnight of that day is strictly later. An unreadable date
// is never offered.
bool JeNovejsi(std::string_view datum, platform::TDatumCas casSouboru);
// The file's last change as a local date-time; nothing when it cannot be read.
std::optional<platform::TDatumCas> CasZmenySouboru(const std::filesystem::path& soubor);
