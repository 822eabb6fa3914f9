// The diary summary's figures: totals and time-weighted averages over the trips, all of them or
// those of a date range, as the texts the summary shows (windows-1250).
#pragma once
#include <optional>
#include <string>

#include "platform/DatumCas.h"

class TDenik;

// Trips whose stored date value lies from `Od` to `Do`, both midnight of their day, so that a
// trip stored with a time of day on the last day is left out.
struct TRozsahDat {
    platform::TDatumCas Od = 0;
    platform::TDatumCas Do = 0;
};

struct TSouhrnDeniku {
    int Pocet = 0;
    std::string Vzdalenost, Rychlost, Cas, Nastoupano, Sjeto, Energie, Kadence, Tep;
    std::string NizkyTep, StredniTep, VysokyTep;
};

// "1 den, 2 hodiny, 15 minut": the parts above 0; "0 minut" for 0, nothing for under half a minute.
std::string VratTextDoby(double hodin);
// Metres, or kilometres above 1000 m, to 0.1.
std::string VratTextVysky(double metru);
// kJ, or MJ above 1000 kJ, or GJ above 1 000 000 kJ, to 0.1.
std::string VratTextEnergie(double kJ);

// The summary of every trip, or of the trips in the range.
TSouhrnDeniku SpocitejSouhrnDeniku(const TDenik& denik, const std::optional<TRozsahDat>& rozsah = std::nullopt);
