// Shared text, number, coordinate and distance helpers; texts are windows-1250.
#include "model/Pomocne.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/Cisla.h"
#include "platform/DatumCas.h"

namespace {

// Turns coordinates, numbers, dates and times into text and back, and measures distances on a
// sphere. The functions keep no state between calls, apart from one letter table built on first
// use. Conversions from double to int go through oriznuti, so a huge or NaN input gives a defined
// result. Coordinate text leaves the rounding of its last part to PrevedCisloNaText, and the Ozi
// text fields first pass through OdstranDiakritiku, which swaps byte for byte and so keeps the
// length.
constexpr double kPi = 3.141592653589793;
constexpr double kDvePi = 6.283185307179586;
constexpr double kPolomer = 6378;
// Equals 2 * kPi * kPolomer, so it has to change together with the radius; otherwise north-south
// and east-west distances would use different spheres.
constexpr double kObvod = 40074.1558891914;

// Truncation towards zero into an int; out-of-range values and NaN saturate (NaN gives 0).
int oriznuti(double v)
{
    // The range is tested before the cast because converting a NaN or an out-of-range double to
    // int is undefined behaviour.
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return INT_MAX;
    if (v <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(v);
}

const char kStupen[] = "\xb0"; // ° in windows-1250

// Pads only: a text already longer than sirka comes back whole, so the width is a minimum.
std::string doplnZleva(std::string s, std::size_t sirka)
{
    if (s.size() < sirka)
        s.insert(0, sirka - s.size(), ' ');
    return s;
}

} // namespace

double PrevedVterinyNaStupne(int stupne, double minuty, double vteriny, bool zaporne)
{
    // The parts are taken as magnitudes and the sign is applied last: 49, 7 and 24.44 give 49 +
    // 0.116667 + 0.006789, about 49.123456.
    double v = stupne + minuty / 60 + vteriny / 3600;
    return zaporne ? -v : v;
}

void PrevedStupneNaVteriny(double hodnota, int& stupne, int& minuty, double& vteriny, bool& zaporne)
{
    // The sign travels separately because zero degrees could not carry it: -0.5 becomes 0 degrees,
    // 30 minutes, 0 seconds and zaporne true.
    double a = std::fabs(hodnota);
    stupne = oriznuti(a);
    double m = (a - stupne) * 60;
    minuty = oriznuti(m);
    vteriny = std::fabs((m - minuty) * 60);
    zaporne = hodnota < 0;
}

void PrevedStupneNaMinuty(double hodnota, int& stupne, double& minuty, bool& zaporne)
{
    double a = std::fabs(hodnota);
    stupne = oriznuti(a);
    minuty = (a - stupne) * 60;
    zaporne = hodnota < 0;
}

std::string PrevedSouradniciNaText(double v, bool sirka, int zapis)
{
    // Truncation leaves a remainder with the sign of v, hence the fabs on the next step. For
    // 49.123456 deg is 49, m is 7.40736, min is 7 and sec is about 24.44.
    int deg = oriznuti(v);
    double m = std::fabs((v - deg) * 60);
    int min = oriznuti(m);
    double sec = std::fabs((m - min) * 60);
    // Stays empty for exactly zero, which belongs to neither hemisphere.
    std::string pismeno;
    if (v > 0)
        pismeno = sirka ? "N" : "E";
    else if (v < 0)
        pismeno = sirka ? "S" : "W";
    switch (zapis) {
    case 1:
        return pismeno + " " + platform::formatInt(deg) + kStupen + PrevedCisloNaText(m, -4) + "' ";
    case 2:
        return platform::formatInt(deg) + kStupen + platform::formatInt(min) + "'" +
               PrevedCisloNaText(sec, -2) + "''" + pismeno;
    default:
        return PrevedCisloNaText(v, -6) + pismeno;
    }
}

std::string PrevedCisloNaText(double hodnota, int rad)
{
    // Dividing by the step moves the wanted digit to the units place, where adding or subtracting
    // a half before truncation rounds away from zero. With rad -1 the step is 0.1, so -1.27
    // becomes -12.7, then -13.2, is cut to -13 and ends as -1.3.
    double krok = std::pow(10.0, rad);
    double r = hodnota >= 0 ? std::trunc(hodnota / krok + 0.5) * krok
                            : std::trunc(hodnota / krok - 0.5) * krok;
    std::string s = platform::formatGeneral(r);
    // Infinity and NaN have no decimals to pad, so their text is returned as formatted.
    if (rad < 0 && std::isfinite(r)) {
        const std::size_t mist = static_cast<std::size_t>(-rad);
        std::size_t tecka = s.find('.');
        // An exponent form (only for magnitudes far outside the digits in use) is left as it is.
        if (s.find('E') != std::string::npos)
            return s;
        // The general format may give fewer decimals than asked for. With rad -2, "5" gains ".00",
        // while "1.5" has one digit after the point and gains one zero.
        if (tecka == std::string::npos)
            s += "." + std::string(mist, '0');
        else if (s.size() - tecka - 1 < mist)
            s.append(mist - (s.size() - tecka - 1), '0');
    }
    return s;
}

double SpocitejVzdalenostKm(double delka1, double sirka1, double delka2, double sirka2)
{
    // The mean of the two latitudes; its cosine shrinks the east-west part, since meridians draw
    // together towards the poles. At 60 degrees one degree of longitude is about 55.7 km, against
    // 111.3 km at the equator.
    double stred = std::min(sirka1, sirka2) + std::fabs(sirka1 - sirka2) / 2;
    double dx = std::cos(kDvePi * stred / 360) * kPolomer * 2 * kPi * (delka2 - delka1) / 360;
    double dy = (sirka2 - sirka1) * kObvod / 360;
    return std::sqrt(dx * dx + dy * dy);
}

double PrevedKmNaStupne(double km, double sirka)
{
    // The inverse of the east-west step in SpocitejVzdalenostKm: at latitude 60, 1 km gives about
    // 0.018 degrees. The cosine nears zero at the poles, so the result grows very large there.
    return km * 360 / (std::cos(kDvePi * sirka / 360) * kPolomer * 2 * kPi);
}

std::string PrevedSouradniciProOzi(double hodnota)
{
    return doplnZleva(platform::formatFixed(hodnota, 6), 11);
}

std::string PrevedVyskuProOzi(double metry)
{
    // For example, 100 metres become 328.08 feet, written as "328.1" with two blanks in front.
    return doplnZleva(platform::formatFixed(metry * 3.2808, 1), 7);
}

std::string PrevedTextProOzi(const std::string& text, int sirka, bool predsadit)
{
    const std::size_t w = sirka > 0 ? static_cast<std::size_t>(sirka) : 0;
    std::string bez = OdstranDiakritiku(text);
    std::string s;
    // The width limits the bytes read, not those kept, so a comma dropped inside it is made up by
    // padding: "a,bcd" at width 3 gives "ab" and one blank. Commas go because they separate fields
    // in these files.
    for (std::size_t i = 0; i < bez.size() && i < w; ++i)
        if (bez[i] != ',')
            s += bez[i];
    if (s.size() < w) {
        if (predsadit)
            s.insert(0, w - s.size(), ' ');
        else
            s.append(w - s.size(), ' ');
    }
    return s;
}

std::string PrevedPopisProOzi(const std::string& text)
{
    std::string s;
    for (char c : OdstranDiakritiku(text))
        if (c != ',')
            s += c;
    // Here the commas are removed before the cut, so text after the first 40 bytes can move up;
    // resize both shortens and pads.
    s.resize(40, ' ');
    return s;
}

std::string OdstranDiakritiku(const std::string& text)
{
    // Built once, on the first call; the language makes that initialisation thread-safe.
    static const auto tabulka = [] {
        struct T {
            char z[256];
        } t{};
        // Each byte first maps to itself, so only those listed below change.
        for (int i = 0; i < 256; ++i)
            t.z[i] = static_cast<char>(i);
        const struct {
            char cil;
            const char* zdroje;
        } radky[] = {
            {'A', "\xC1\xC4"}, {'C', "\xC6\xC8"}, {'D', "\xCF"}, {'E', "\xC9\xCB\xCC"},
            {'I', "\xCD"}, {'L', "\xBC\xC5"}, {'N', "\xD1\xD2"}, {'O', "\xD3\xD6"},
            {'R', "\xC0\xD8"}, {'S', "\x8A\x8C"}, {'T', "\x8D"}, {'U', "\xD9\xDA\xDC"},
            {'Y', "\xDD"}, {'Z', "\x8E\x8F"},
            {'a', "\xE1\xE4"}, {'c', "\xE6\xE8"}, {'d', "\xEF"}, {'e', "\xE9\xEB\xEC"},
            {'i', "\xED"}, {'l', "\xBE\xE5"}, {'n', "\xF1\xF2"}, {'o', "\xF3\xF6"},
            {'r', "\xE0\xF8"}, {'s', "\x9A\x9C"}, {'t', "\x9D"}, {'u', "\xF9\xFA\xFC"},
            {'y', "\xFD"}, {'z', "\x9E\x9F"},
        };
        for (const auto& r : radky)
            for (const char* p = r.zdroje; *p; ++p)
                t.z[static_cast<unsigned char>(*p)] = r.cil;
        return t;
    }();
    std::string s(text);
    // The cast matters where char is signed: an accented letter would otherwise be a negative
    // index.
    for (char& c : s)
        c = tabulka.z[static_cast<unsigned char>(c)];
    return s;
}

std::string PrevedMinutyNaCas(double minuty)
{
    int t = oriznuti(minuty);
    int h = t / 60;
    int mm = t - 60 * h;
    std::string m = platform::formatInt(mm);
    // Keeps two digits after the colon: 65 minutes give "1:05".
    if (m.size() == 1)
        m = "0" + m;
    return platform::formatInt(h) + ":" + m;
}

int PrevedCasNaMinuty(const std::string& text)
{
    // Digits accumulate with saturation, since the text may come from anywhere.
    long long a = 0, b = 0;
    bool druhy = false;
    // Once v has passed INT_MAX further digits are ignored, so it stays below about 2.2e10 and the
    // long long cannot overflow.
    auto pridej = [](long long& v, int d) { v = v > INT_MAX ? v : v * 10 + d; };
    for (char c : text) {
        // Later colons are skipped too, so their digits join the minutes: "1:2:3" reads as 1 and
        // 23, giving 83.
        if (c == ':') {
            druhy = true;
            continue;
        }
        int d = c >= '0' && c <= '9' ? c - '0' : 0;
        pridej(druhy ? b : a, d);
    }
    long long v = (a > INT_MAX ? (long long)INT_MAX + 1 : a) * 60 + b;
    return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

void RozdelNaRadky(const std::string& text, std::vector<std::string>& radky)
{
    // Clears first, so text must not be an element of radky. An empty text leaves the list empty,
    // and "a\n\nb\n" gives "a", "" and "b".
    radky.clear();
    std::size_t z = 0;
    while (z < text.size()) {
        std::size_t k = text.find('\n', z);
        if (k == std::string::npos) {
            radky.push_back(text.substr(z));
            return;
        }
        radky.push_back(text.substr(z, k - z));
        z = k + 1;
    }
}

std::string NahradText(const std::string& text, const std::string& hledany, const std::string& nahrada)
{
    if (hledany.empty())
        return text;
    // Only the first hit is looked at: in "abab" a search for "ab" finds position 0 and changes
    // nothing, although a later one exists.
    std::size_t k = text.find(hledany);
    if (k == std::string::npos || k == 0)
        return text;
    std::string s(text);
    s.replace(k, hledany.size(), nahrada);
    return s;
}

// A NaN on either side compares as 0, that is, as equal to anything, so sorting by this needs
// values free of NaN.
int PorovnejCisla(double a, double b) { return a > b ? 1 : a < b ? -1 : 0; }
// Compares rather than subtracts, since a difference of two ints can overflow.
int PorovnejCelaCisla(int a, int b) { return a > b ? 1 : a < b ? -1 : 0; }

std::string PrevedPoleNaText(const bool* pole, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += pole[i] ? '1' : '0';
    return s;
}

void PrevedTextNaPole(const std::string& text, bool* pole, int delka)
{
    for (int i = 0; i < delka && static_cast<std::size_t>(i) < text.size(); ++i)
        pole[i] = text[static_cast<std::size_t>(i)] == '1';
}

std::string VratDatumProgramu()
{
    std::error_code ec;
    // Linux gives the running program's path through this link. If the file was since deleted or
    // replaced, the path no longer resolves and the result is an empty text; the error_code
    // overloads report that without throwing.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    auto cas = std::filesystem::last_write_time(exe, ec);
    if (ec)
        return {};
    auto sys = std::chrono::file_clock::to_sys(cas);
    std::time_t tt = std::chrono::system_clock::to_time_t(sys);
    std::tm m{};
    localtime_r(&tt, &m);
    // std::tm counts years from 1900 and months from 0.
    auto d = platform::encodeDate(m.tm_year + 1900, m.tm_mon + 1, m.tm_mday);
    return d ? platform::formatDate(*d, '.') : std::string();
}
