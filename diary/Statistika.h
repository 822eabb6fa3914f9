// The diary statistics without the window: the trips summed into periods (years, months of a
// year or days of a month), with the distance and one second quantity per period.
#pragma once
#include <array>
#include <map>
#include <string>

class TDenik;

enum class TRezimStatistiky { Celkova, Rocni, Mesicni };

// What the statistics count. Graf is the second quantity's chart entry: 0 none, 1 average speed,
// 2 riding time, 3 climb, 4 descent, 5 energy, 6 cadence, 7 average heart rate, 8..10 the times
// of low, mid and high heart rate.
struct TNastaveniStatistiky {
    TRezimStatistiky Rezim = TRezimStatistiky::Celkova;
    bool KDatu = false;    // overall: each year only up to day Den0 of month Mesic0
    int Den0 = 31, Mesic0 = 12;
    int Rok = 0;           // of the yearly and monthly statistics
    int Mesic = 1;         // 1..12, of the monthly statistics
    int Graf = 1;
    std::string Kolo;      // only the trips of this bike (ignoring case) when not empty

    // Entries 1, 6 and 7 are means weighted by riding time; the others sums.
    bool Prumer() const { return Graf == 1 || Graf == 6 || Graf == 7; }
};

// One period: 0 the distance (km), 1 the weight of a mean (hours for the speed, minutes for
// cadence and heart rate), 2 the sum of the quantity (times the weight for a mean), 3 the mean
// (value 2 / value 1, for a mean with a weight above 0).
using THodnotyObdobi = std::array<float, 4>;

// The periods by key: year (overall), month 1..12 (yearly) or day 1..31 (monthly); a period
// appears once a counted trip falls into it. Empty when no trip counts.
std::map<int, THodnotyObdobi> SpoctiStatistiku(const TDenik& denik, const TNastaveniStatistiky& n);
