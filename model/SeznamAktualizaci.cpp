// Reading the update list and comparing its dates with the installed files.
#include "model/SeznamAktualizaci.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "model/Instalace.h"

namespace fs = std::filesystem;

namespace {
// Parses the update list in one pass, character by character, and works out whether a listed date
// is later than a file's last change. CasZmenySouboru supplies the local date and time that
// JeNovejsi takes as its second argument. Failures come back as an empty optional or false, not as
// file system exceptions.
bool jeCislice(char c) { return c >= '0' && c <= '9'; }
} // namespace

std::vector<TZaznamAktualizace> RozeberSeznamAktualizaci(std::string_view text) {
    std::vector<TZaznamAktualizace> v;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t konec = text.find('|', i);
        // The last record may lack its closing '|'.
        if (konec == std::string_view::npos) konec = text.size();
        TZaznamAktualizace z;
        int pole = 0;
        for (std::size_t j = i; j < konec; ++j) {
            const char c = text[j];
            // Field 0 is the skipped lead-in. In "x12;Abc=1.2.2020;300" the x is dropped, the 1
            // opens field 1, and the separators then lead to name, date and size; fields after the
            // fourth are ignored.
            if (pole == 0 && jeCislice(c)) pole = 1;
            if (c == ';' || c == '=') {
                ++pole;
                continue;
            }
            switch (pole) {
            case 1: z.Cislo += c; break;
            case 2: z.Nazev += c; break;
            case 3: z.Datum += c; break;
            case 4: z.Velikost += c; break;
            default: break;
            }
        }
        if (!z.Nazev.empty() && JeCisloOblasti(z.Cislo)) v.push_back(std::move(z));
        i = konec + 1;
    }
    return v;
}

bool JeNovejsi(std::string_view datum, platform::TDatumCas casSouboru) {
    const auto d = platform::parseDate(datum, '.');
    return d && *d > casSouboru;
}

std::optional<platform::TDatumCas> CasZmenySouboru(const fs::path& soubor) {
    std::error_code ec;
    const auto t = fs::last_write_time(soubor, ec);
    if (ec) return std::nullopt;
    // to_time_t takes the system clock's own duration, which the file clock need not share.
    const auto s = std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(t));
    const std::time_t tt = std::chrono::system_clock::to_time_t(s);
    std::tm tm{};
    if (!localtime_r(&tt, &tm)) return std::nullopt;
    const auto d = platform::encodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    // tm_sec can be 60 in a leap second, so it is held to 59.
    const auto c = platform::encodeTime(tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59));
    if (!d || !c) return std::nullopt;
    return *d + *c;
}
