// Date-time values as days since 30.12.1899 in a double, with their text forms.
#include "platform/DatumCas.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/Cisla.h"

namespace platform {
namespace {

// Converts between calendar dates, times of day and a double counting days from 30.12.1899, and
// writes and reads their texts. Encoding checks the ranges and goes through a day number counted
// from 1.1.0001; decoding adds the same shift back and peels off the calendar's cycles. Formatting
// rests on decode, parsing on rozdel and the encoders, so a text is accepted only when its date or
// time exists.
bool prestupny(int r) { return (r % 4 == 0 && r % 100 != 0) || r % 400 == 0; }

// The month must be 1 to 12, as it indexes the table unchecked; encodeDate tests it before
// calling.
int dnuVMesici(int r, int m)
{
    static constexpr int d[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && prestupny(r) ? 29 : d[m - 1];
}

// Days from 1.1.0001 (day 0) of the proleptic Gregorian calendar.
long long denOdPocatku(int r, int m, int d)
{
    long long y = r - 1;
    long long n = y * 365 + y / 4 - y / 100 + y / 400;
    for (int i = 1; i < m; ++i)
        n += dnuVMesici(r, i);
    return n + d - 1;
}

// The day number of 30.12.1899, which is 693593; subtracting it makes that date day 0.
const long long kPosun = denOdPocatku(1899, 12, 30);

std::string dve(int v)
{
    std::string s = formatInt(v);
    return s.size() < 2 ? "0" + s : s;
}

} // namespace

std::optional<TDatumCas> encodeDate(int rok, int mesic, int den)
{
    if (rok < 1 || rok > 9999 || mesic < 1 || mesic > 12 || den < 1 || den > dnuVMesici(rok, mesic))
        return std::nullopt;
    return static_cast<double>(denOdPocatku(rok, mesic, den) - kPosun);
}

std::optional<TDatumCas> encodeTime(int h, int n, int s, int ms)
{
    if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
        return std::nullopt;
    return (h * 3600000.0 + n * 60000.0 + s * 1000.0 + ms) / 86400000.0;
}

TRozlozeni decode(TDatumCas t)
{
    TRozlozeni r;
    // Tested before the cast to an integer, which is undefined for NaN and infinities; such input
    // gives the default fields.
    if (!std::isfinite(t) || std::fabs(t) > 3.0e6)
        return r;
    double cele = std::trunc(t);
    long long msDne = std::llround(std::fabs(t - cele) * 86400000.0);
    long long den = static_cast<long long>(cele);
    // Rounding can fill a whole day: 1.9999999999 leaves 86399999.99 ms, which rounds to 86400000,
    // so the time becomes 0:00 and the day 2. Below zero the day moves the other way.
    if (msDne >= 86400000) {
        msDne -= 86400000;
        den += t < 0 ? -1 : 1;
    }
    r.hodina = static_cast<int>(msDne / 3600000);
    r.minuta = static_cast<int>(msDne / 60000 % 60);
    r.sekunda = static_cast<int>(msDne / 1000 % 60);
    r.milisekunda = static_cast<int>(msDne % 1000);

    long long n = den + kPosun; // days from 1.1.0001
    if (n < 0)
        return r;
    // 400-year cycles of 146097 days, then centuries, four-year runs and years.
    long long c400 = n / 146097;
    n %= 146097;
    // The last century of a cycle has one more day, so day 146096 would give 146096 / 36524 = 4;
    // the cap at 3 keeps that 31 December in its own year. The cap on c1 does the same for day
    // 1460 of a four-year run.
    long long c100 = std::min<long long>(n / 36524, 3);
    n -= c100 * 36524;
    long long c4 = n / 1461;
    n %= 1461;
    long long c1 = std::min<long long>(n / 365, 3);
    n -= c1 * 365;
    int rok = static_cast<int>(c400 * 400 + c100 * 100 + c4 * 4 + c1 + 1);
    int mesic = 1;
    while (mesic < 12 && n >= dnuVMesici(rok, mesic)) {
        n -= dnuVMesici(rok, mesic);
        ++mesic;
    }
    r.rok = rok;
    r.mesic = mesic;
    r.den = static_cast<int>(n) + 1;
    return r;
}

std::string formatDate(TDatumCas t, char oddelovac)
{
    TRozlozeni r = decode(t);
    return formatInt(r.den) + oddelovac + formatInt(r.mesic) + oddelovac + formatInt(r.rok);
}

std::string formatTime(TDatumCas t, bool dvemiHodinami)
{
    TRozlozeni r = decode(t);
    return (dvemiHodinami ? dve(r.hodina) : formatInt(r.hodina)) + ':' + dve(r.minuta) + ':' +
           dve(r.sekunda);
}

namespace {

// Splits s at the separator into at most `max` numbers of 1 to `sirka` digits.
int rozdel(std::string_view s, char odd, int* cisla, int max, std::size_t sirka)
{
    int pocet = 0;
    while (true) {
        std::size_t k = s.find(odd);
        std::string_view kus = s.substr(0, k);
        // The count is tested before storing, so a surplus piece fails instead of overrunning the
        // array.
        if (pocet == max || kus.empty() || kus.size() > sirka)
            return -1;
        // Signs and blanks are refused here, as parseInt alone would accept them.
        for (char c : kus)
            if (c < '0' || c > '9')
                return -1;
        cisla[pocet++] = *parseInt(kus);
        if (k == std::string_view::npos)
            return pocet;
        s.remove_prefix(k + 1);
    }
}

std::string_view orez(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

} // namespace

std::optional<TDatumCas> parseDate(std::string_view s, char oddelovac)
{
    int c[3];
    if (rozdel(orez(s), oddelovac, c, 3, 4) != 3)
        return std::nullopt;
    return encodeDate(c[2], c[1], c[0]);
}

std::optional<TDatumCas> parseTime(std::string_view s)
{
    int c[3] = {0, 0, 0};
    int n = rozdel(orez(s), ':', c, 3, 2);
    // This also catches the -1 of a failed split; missing seconds keep their initial 0.
    if (n < 2)
        return std::nullopt;
    return encodeTime(c[0], c[1], c[2]);
}

TDatumCas now()
{
    using namespace std::chrono;
    auto ted = system_clock::now();
    std::time_t tt = system_clock::to_time_t(ted);
    std::tm mistni{};
    localtime_r(&tt, &mistni);
    int ms = static_cast<int>(duration_cast<milliseconds>(ted.time_since_epoch()).count() % 1000);
    double d = encodeDate(mistni.tm_year + 1900, mistni.tm_mon + 1, mistni.tm_mday).value_or(0);
    // A leap second comes as 60, which encodeTime refuses; without the cap the time would fall to
    // midnight.
    return d + encodeTime(mistni.tm_hour, mistni.tm_min, std::min(mistni.tm_sec, 59), ms).value_or(0);
}

} // namespace platform
