// The elevation web-service client over the HTTP client.
#include "gps/Vysky.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/Cisla.h"
#include "platform/Registr.h"

namespace {

// Halves away from zero, to whole metres.
double naMetry(double v) { return std::round(v); }

// The batch's rounding to 6 decimals, halves away from zero.
double naSestDesetin(double v)
{
    // Dividing by 1e-6 counts millionths; half a unit is added away from zero and the rest cut
    // off. For 14.1234567 that is 14123456.7, then 14123457.2, cut to 14123457, which gives
    // 14.123457.
    const double x = v / 1e-6;
    return std::trunc(x < 0 ? x - 0.5 : x + 0.5) * 1e-6;
}

// Latitude goes before longitude, the reverse of the parameter order in NactiVyskuSrtm. The text
// is appended, so a batch grows in one string and the caller puts the '|' between points.
void pridejPolohu(std::string& polohy, double sirka, double delka)
{
    platform::appendGeneral(polohy, sirka);
    polohy += ',';
    platform::appendGeneral(polohy, delka);
}

// Both callers check Nastavena() first, so the key is not empty here. An empty key would be found
// in any message and would replace each real reason by the general one.
platform::THttpOdpoved dotaz(const TSluzbaVysek& sluzba, const std::string& polohy)
{
    platform::THttpOdpoved o = platform::httpGet(
        platform::spojUrl(sluzba.Adresa, CestaDotazuVysek(polohy, sluzba.Klic)), sluzba.Limity);
    // A message that quotes the address would show the key.
    if (!o.Ok && (o.Chyba.find(sluzba.Klic) != std::string::npos || o.Chyba.find(sluzba.Adresa) != std::string::npos))
        o.Chyba = "the elevation service could not be reached";
    return o;
}

} // namespace

TSluzbaVysek NactiSluzbuVysek()
{
    platform::TRegistr reg;
    TSluzbaVysek s;
    s.Adresa = reg.ReadString(SekceSluzeb, KlicAdresyVysek, "");
    s.Klic = reg.ReadString(SekceSluzeb, KlicKliceVysek, "");
    // PauzaMs is not set here and keeps its default of 20 ms.
    s.Limity.PripojeniMs = 5000;
    s.Limity.CelkemMs = 60000;
    s.Limity.MinRychlost = 10;
    s.Limity.MinRychlostS = 15;
    s.Limity.MaxVelikost = 16u * 1024u * 1024u;
    return s;
}

std::string CestaDotazuVysek(std::string_view polohy, std::string_view klic)
{
    std::string c = "/maps/api/elevation/xml?locations=";
    c += polohy;
    c += "&sensor=false&key=";
    c += klic;
    return c;
}

// One pass with two flags: vZnacce gathers a tag's name, vHodnote the text after an "elevation"
// start tag. In "<elevation>243.6</elevation>" the first '>' starts the value and the next '<'
// ends it, giving 244; the end tag reads "/elevation" and so starts nothing. A reply without such
// a tag gives true and an empty list, so callers must check the count themselves.
bool CtiVyskyOdpovedi(std::string_view odpoved, std::size_t nejvice, std::vector<double>& vysky)
{
    vysky.clear();
    bool vZnacce = false, vHodnote = false;
    std::string znacka, hodnota;
    for (const char c : odpoved) {
        // Tested before each character, so text after the last wanted value is not parsed and
        // cannot make the call fail.
        if (vysky.size() >= nejvice)
            break;
        if (c == '<') {
            if (vHodnote) {
                const std::optional<double> v = platform::parseDouble(hodnota);
                if (!v)
                    return false;
                vysky.push_back(naMetry(*v));
                vHodnote = false;
            }
            vZnacce = true;
            znacka.clear();
        } else if (c == '>') {
            vZnacce = false;
            if (znacka == "elevation") {
                vHodnote = true;
                hodnota.clear();
            }
        } else if (vZnacce) {
            znacka += c;
        } else if (vHodnote) {
            hodnota += c;
        }
    }
    return true;
}

std::optional<double> NactiVyskuSrtm(double delka, double sirka, const TSluzbaVysek& sluzba, std::string* chyba)
{
    if (!sluzba.Nastavena()) {
        if (chyba)
            *chyba = "the elevation service is not set up";
        return std::nullopt;
    }
    std::string polohy;
    pridejPolohu(polohy, sirka, delka);
    const platform::THttpOdpoved o = dotaz(sluzba, polohy);
    if (!o.Ok) {
        if (chyba)
            *chyba = o.Chyba;
        return std::nullopt;
    }
    std::vector<double> v;
    // An empty list means the reply was readable but held no height; it must not pass for 0 m.
    if (!CtiVyskyOdpovedi(o.Telo, 1, v) || v.empty()) {
        if (chyba)
            *chyba = "the elevation service's reply holds no height";
        return std::nullopt;
    }
    return v.front();
}

TVysledekVysek NactiVyskySrtm(TVyskySrtm& seznam, const TSluzbaVysek& sluzba, const std::function<void(int)>& prubeh)
{
    TVysledekVysek r;
    // Tested before the service settings, so an empty list succeeds even when no service is set
    // up.
    if (seznam.empty()) {
        r.Ok = true;
        return r;
    }
    if (!sluzba.Nastavena()) {
        r.Chyba = "the elevation service is not set up";
        return r;
    }
    const std::size_t pocet = seznam.size();
    std::vector<std::vector<double>> odpovedi;
    std::string polohy;
    // n counts from 1, so the batch ends fall on multiples of BoduVDavce. The position pointers of
    // each request are read without a test and must be set.
    for (std::size_t n = 1; n <= pocet; ++n) {
        const TVyskaSrtm& p = seznam[n - 1];
        // The first point of a batch has remainder 1 and gets no separator. With batches of one
        // point the remainder is 0 for all points, hence the second condition.
        if (n % BoduVDavce != 1 && BoduVDavce != 1)
            polohy += '|';
        pridejPolohu(polohy, naSestDesetin(*p.Sirka), naSestDesetin(*p.Delka));
        if (n % BoduVDavce == 0 || n == pocet) {
            // The number of points in this batch: 90 for n = 90, and for the last point of 200 it
            // is 199 % 90 + 1 = 20. It caps the values read, so a longer reply cannot run into the
            // next batch's points.
            const std::size_t vDavce = (n - 1) % BoduVDavce + 1;
            const platform::THttpOdpoved o = dotaz(sluzba, polohy);
            if (!o.Ok) {
                r.Chyba = o.Chyba;
                return r;
            }
            odpovedi.emplace_back();
            if (!CtiVyskyOdpovedi(o.Telo, vDavce, odpovedi.back())) {
                r.Chyba = "the elevation service's reply holds a height that is not a number";
                return r;
            }
            polohy.clear();
            if (prubeh)
                prubeh(static_cast<int>(n * 100 / pocet));
            // No pause after the last request, since nothing follows it.
            if (n < pocet && sluzba.PauzaMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(sluzba.PauzaMs));
        }
    }
    // Runs only once all replies are read. Batches before the last are full, so batch d starts at
    // request d * BoduVDavce: value 5 of batch 1 belongs to request 95.
    for (std::size_t d = 0; d < odpovedi.size(); ++d)
        for (std::size_t k = 0; k < odpovedi[d].size(); ++k) {
            *seznam[d * BoduVDavce + k].Vyska = odpovedi[d][k];
            ++r.Vyplneno;
        }
    r.Ok = true;
    return r;
}
