// The GPX route writer: the file is built in memory and saved in one atomic replacement.
#include "gps/GpxZapis.h"

#include <cmath>
#include <ctime>
#include <vector>

#include "gps/Vysky.h"
#include "model/Hrana.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"
#include "model/Trasa.h"

namespace {

// The line end of the written file; being CR LF in the text itself, it is the same on every
// platform.
constexpr const char* Konec = "\r\n";

// Six decimals of a degree are about 0.1 m on the ground, so 49.12345678 becomes 49.123457. Track
// points are rounded this way; waypoints and route points are written with their full value.
double naSestDesetin(double v) { return std::round(v * 1e6) / 1e6; }

// UTF-8, escaped, from the model's code page.
std::string text(const std::string& cp1250) { return EscapujXml(platform::cp1250ToUtf8(cp1250)); }

// Coordinates and heights both go through here, so neither is written with an exponent.
void cislo(std::string& s, double v) { PridejDesetinne(s, v); }

// Adds the attributes to a start tag the caller has begun and must still close. Latitude comes
// first, while the points of a path keep longitude in x and latitude in y, so callers pass y
// before x.
void poloha(std::string& s, double sirka, double delka)
{
    s += " lat=\"";
    cislo(s, sirka);
    s += "\" lon=\"";
    cislo(s, delka);
    s += '"';
}

// Whole seconds only: the milliseconds that MistniNaUtc carries over stay in the running time but
// are not printed.
std::string casGpx(platform::TDatumCas utc)
{
    const platform::TRozlozeni r = platform::decode(utc);
    char t[32];
    std::snprintf(t, sizeof t, "%04d-%02d-%02dT%02d:%02d:%02d", r.rok, r.mesic, r.den, r.hodina, r.minuta, r.sekunda);
    return t;
}

// A place with its neighbouring paths, which serve only the itinerary text. Either path may be
// null, as the arriving one is at the start of the route; the place itself is dereferenced without
// a check.
struct TMisto {
    const TUzel* uzel;
    const THrana* prijezd;
    const THrana* odjezd;
};

// Keeps references to the options and the constant names, so both must outlive it; the route name
// is its own copy.
class TZapis {
public:
    TZapis(const TVolbyGpx& v, const TNazvyKonstant& n, std::string nazevTrasy)
        : volby_(v), nazvy_(n), nazevTrasy_(std::move(nazevTrasy))
    {
    }

    // The place text: its itinerary text or its name, without diacritics when asked.
    std::string TextMista(const TMisto& m) const
    {
        // The result stays in the model's code page, because the diacritics are removed before
        // text() converts to UTF-8.
        std::string t = volby_.AutoNazev ? m.uzel->VratTextItinerare(m.prijezd, m.odjezd, nazvy_) : m.uzel->VratNazev();
        return volby_.Diakritika ? t : OdstranDiakritiku(t);
    }

    // One waypoint or route point of a place; `cislo` counts the points of its section.
    void Misto(std::string& s, const char* prvek, const TMisto& m, int& poradi) const
    {
        const std::string t = TextMista(m);
        // Counted before use, so a section starts at "WP 1". The number belongs to points really
        // written: places the caller filters out leave no gap.
        ++poradi;
        s += '<';
        s += prvek;
        poloha(s, m.uzel->ZemSirka, m.uzel->ZemDelka);
        s += "><ele>";
        cislo(s, m.uzel->Vyska);
        s += "</ele><name>";
        // With names switched off the place text is still not lost, as the comment element below
        // carries it either way.
        s += volby_.ExportNazvu ? text(t) : "WP " + std::to_string(poradi);
        s += "</name><cmt>";
        s += text(t);
        s += "</cmt></";
        s += prvek;
        s += '>';
        s += Konec;
    }

    void Hlavicka(std::string& s) const
    {
        s += "<name>" + text(nazevTrasy_) + "</name>" + Konec;
        s += std::string("<cmt>Sordana ") + WebProgramu + "</cmt>" + Konec;
    }

private:
    const TVolbyGpx& volby_;
    const TNazvyKonstant& nazvy_;
    std::string nazevTrasy_;
};

struct TBodTvaru {
    double x, y, vyska;
};

} // namespace

// One pass over the source, so the '&' of an added entity is never escaped again: "a<b & c" gives
// "a&lt;b &amp; c". Going byte by byte is fine for UTF-8, whose multi-byte characters contain no
// ASCII bytes.
std::string EscapujXml(const std::string& t)
{
    if (t.find_first_of("&<>\"'") == std::string::npos)
        return t;
    std::string v;
    v.reserve(t.size() + 16);
    for (const char c : t) {
        switch (c) {
        case '&': v += "&amp;"; break;
        case '<': v += "&lt;"; break;
        case '>': v += "&gt;"; break;
        case '"': v += "&quot;"; break;
        case '\'': v += "&apos;"; break;
        default: v += c;
        }
    }
    return v;
}

// Writes a number without an exponent by moving the decimal point in the general format's digits.
// "1.5E-5" has digits "15", one whole digit and exponent -5, so the point lands at -4 and the
// result is "0." + "0000" + "15". Text without an 'E', and values that are not finite, are
// appended as formatted.
void PridejDesetinne(std::string& s, double v)
{
    char buf[platform::kGeneralMax];
    const std::string_view t(buf, platform::formatGeneral(v, buf));
    const std::size_t e = t.find('E');
    if (e == std::string_view::npos || !std::isfinite(v)) {
        s += t;
        return;
    }
    std::string_view mantisa = t.substr(0, e);
    const int exponent = std::stoi(std::string(t.substr(e + 1)));
    if (!mantisa.empty() && mantisa.front() == '-') {
        s += '-';
        mantisa.remove_prefix(1);
    }
    // The mantissa's digits without its point, the point then moved by the exponent.
    std::string cislice;
    int celych = 0;
    for (const char c : mantisa) {
        if (c == '.')
            celych = static_cast<int>(cislice.size());
        else
            cislice += c;
    }
    // A mantissa without a point is all whole digits: "2E-5" counts one.
    if (mantisa.find('.') == std::string_view::npos)
        celych = static_cast<int>(cislice.size());
    // The point's place among the digits: at or before the first one zeros go in front, at or past
    // the last one they go behind ("1.5E20" is "15" and 19 zeros), otherwise it splits the digits.
    const int tecka = celych + exponent;
    if (tecka <= 0) {
        s += "0.";
        s.append(static_cast<std::size_t>(-tecka), '0');
        s += cislice;
    } else if (tecka >= static_cast<int>(cislice.size())) {
        s += cislice;
        s.append(static_cast<std::size_t>(tecka) - cislice.size(), '0');
    } else {
        s.append(cislice, 0, static_cast<std::size_t>(tecka));
        s += '.';
        s.append(cislice, static_cast<std::size_t>(tecka), std::string::npos);
    }
}

// Leaves the gpx element open; whoever builds the file must add the closing tag. The declared
// encoding is the one text() produces.
std::string HlavickaGpx()
{
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?><gpx xmlns=\"http://www.topografix.com/GPX/1/1\" "
                    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" creator=\"Sordana ";
    s += WebProgramu;
    s += "\" version=\"1.1\" xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
         "http://www.topografix.com/GPX/1/1/gpx.xsd\">";
    return s;
}

std::filesystem::path JmenoSouboruGpx(const std::filesystem::path& soubor) { return JmenoSPriponou(soubor, ".gpx"); }

// The extension is added, not exchanged: "trasa.kml" becomes "trasa.kml.gpx", while "trasa.GPX" is
// kept as it is. Only the end of the file name is lowered for the comparison, so `pripona` must be
// given in lower case.
std::filesystem::path JmenoSPriponou(const std::filesystem::path& soubor, const std::string& pripona)
{
    const std::string s = soubor.string();
    if (s.size() >= pripona.size()) {
        std::string konec = s.substr(s.size() - pripona.size());
        for (char& c : konec)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (konec == pripona)
            return soubor;
    }
    return s + pripona;
}

// Goes through whole seconds of system time, so the milliseconds are put back separately. When the
// time cannot be converted, the local value is returned unchanged.
platform::TDatumCas MistniNaUtc(platform::TDatumCas mistni)
{
    const platform::TRozlozeni r = platform::decode(mistni);
    std::tm t{};
    t.tm_year = r.rok - 1900;
    t.tm_mon = r.mesic - 1;
    t.tm_mday = r.den;
    t.tm_hour = r.hodina;
    t.tm_min = r.minuta;
    t.tm_sec = r.sekunda;
    t.tm_isdst = -1; // the zone's rules decide whether daylight time holds at that instant
    const std::time_t okamzik = std::mktime(&t);
    std::tm u{};
    if (okamzik == static_cast<std::time_t>(-1) || !gmtime_r(&okamzik, &u))
        return mistni;
    const auto d = platform::encodeDate(u.tm_year + 1900, u.tm_mon + 1, u.tm_mday);
    const auto c = platform::encodeTime(u.tm_hour, u.tm_min, std::min(u.tm_sec, 59), r.milisekunda);
    if (!d || !c)
        return mistni;
    // A date counts whole days and a time is a fraction of a day, so the sum is one instant.
    return *d + *c;
}

// Checks the options, builds waypoints, route and track in one string, then writes it. Nothing
// touches the disk before the last step, so an early return leaves an existing file alone.
TVysledekZapisuGpx UlozDoGpx(const TTrasa& trasa, const std::filesystem::path& soubor, const TVolbyGpx& volby,
                             const TNazvyKonstant& nazvy, const TSluzbaVysek* sluzba)
{
    TVysledekZapisuGpx r;
    r.Soubor = JmenoSouboruGpx(soubor);
    const bool stopa = volby.CoExportovat[1] > 0;
    // The speed divides every distance of the track. Written as a negated "above 0", the test also
    // refuses NaN.
    if (stopa && !(volby.Rychlost > 0 && std::isfinite(volby.Rychlost))) {
        r.Chyba = "the average speed must be above 0 km/h for the track's time stamps";
        return r;
    }

    const std::vector<TUzel*> uzly = MistaTrasy(trasa);
    const std::vector<THrana*> hrany = CestyTrasy(trasa);
    // Places in route order with the paths arriving and leaving; path k joins place k and k+1.
    std::vector<TMisto> mista;
    // Null places are dropped from `mista` but keep their index in `uzly`, on which the pairing
    // with paths depends. The test i > 0 keeps i - 1 from wrapping around.
    for (std::size_t i = 0; i < uzly.size(); ++i) {
        if (!uzly[i])
            continue;
        mista.push_back({uzly[i], i > 0 && i - 1 < hrany.size() ? hrany[i - 1] : nullptr,
                         i < hrany.size() ? hrany[i] : nullptr});
    }
    std::string nazevTrasy = trasa.Nazev;
    // The file name is turned into the model's code page because text() later converts the name
    // back to UTF-8.
    if (nazevTrasy.empty())
        nazevTrasy = platform::utf8ToCp1250(r.Soubor.stem().string());
    const TZapis zapis(volby, nazvy, nazevTrasy);

    std::string s = HlavickaGpx();
    s += Konec;

    const int rezimBodu = volby.CoExportovat[0];
    // Mode 1 writes every place, mode 2 only those with a name of their own.
    if (rezimBodu == 1 || rezimBodu == 2) {
        int poradi = 0;
        for (const TMisto& m : mista)
            if (rezimBodu == 1 || !m.uzel->Nazev.empty())
                zapis.Misto(s, "wpt", m, poradi);
    }

    // Path k with the place at its end, for the route and the track; null entries are skipped.
    auto prvni = uzly.empty() ? nullptr : uzly.front();
    // Null when path k has no place at its end; the loops below then skip the whole path, its
    // shape points included.
    auto cilCesty = [&](std::size_t k) -> const TUzel* { return k + 1 < uzly.size() ? uzly[k + 1] : nullptr; };

    const int rezimTrasy = volby.CoExportovat[2];
    // Mode 1 writes shape points and all places, mode 2 all places, mode 3 just the named ones
    // with the first and the last.
    if (rezimTrasy >= 1 && rezimTrasy <= 3) {
        s += "<rte>";
        s += Konec;
        zapis.Hlavicka(s);
        int poradi = 0;
        // The loop below writes only the place at the end of each path, so the starting place has
        // to come first here.
        if (prvni)
            zapis.Misto(s, "rtept", {prvni, nullptr, hrany.empty() ? nullptr : hrany.front()}, poradi);
        for (std::size_t k = 0; k < hrany.size(); ++k) {
            const THrana* h = hrany[k];
            const TUzel* cil = cilCesty(k);
            if (!cil)
                continue;
            // Shape points carry a position only and do not advance `poradi`, so the numbering of
            // places is the same with or without them.
            if (rezimTrasy == 1 && h && h->Tvar)
                for (int i = 1; i <= h->Tvar->VratPocet(); ++i)
                    if (const TBod* b = h->VratBodVeSmeru(i, *h->Tvar, cil)) {
                        s += "<rtept";
                        poloha(s, b->y, b->x);
                        s += "></rtept>";
                        s += Konec;
                    }
            // Keeps the end of the route in mode 3 even when that place has no name.
            const bool posledni = k + 1 == hrany.size();
            if (rezimTrasy == 1 || rezimTrasy == 2 || !cil->Nazev.empty() || posledni)
                zapis.Misto(s, "rtept", {cil, h, k + 1 < hrany.size() ? hrany[k + 1] : nullptr}, poradi);
        }
        s += "</rte>";
        s += Konec;
    }

    if (stopa) {
        // Every shape point in writing order, its height asked of the service in one batch.
        std::vector<std::vector<TBodTvaru>> tvary(hrany.size());
        TVyskySrtm pozadavky;
        for (std::size_t k = 0; k < hrany.size(); ++k) {
            const THrana* h = hrany[k];
            const TUzel* cil = cilCesty(k);
            if (!h || !cil || !h->Tvar)
                continue;
            // NaN marks a height not known yet; a point that still has it when written gets no
            // height element and is counted in BezVysky.
            for (int i = 1; i <= h->Tvar->VratPocet(); ++i)
                if (const TBod* b = h->VratBodVeSmeru(i, *h->Tvar, cil))
                    tvary[k].push_back({b->x, b->y, std::nan("")});
        }
        // The requests point into the elements of `tvary`, so they are made only after all points
        // are in: a later push_back could move the points and leave the pointers dangling.
        for (auto& tvar : tvary)
            for (TBodTvaru& b : tvar)
                pozadavky.push_back({&b.x, &b.y, &b.vyska});
        if (sluzba && !pozadavky.empty()) {
            const TVysledekVysek v = NactiVyskySrtm(pozadavky, *sluzba);
            // A failed height request is reported but does not stop the export.
            if (!v.Ok)
                r.ChybaVysek = v.Chyba;
        }

        s += "<trk>";
        s += Konec;
        zapis.Hlavicka(s);
        s += "<trkseg>";
        s += Konec;
        const platform::TDatumCas start = MistniNaUtc(volby.Start);
        double uplynulo = 0; // days
        double predX = 0, predY = 0;
        // Writes a point at the current time and remembers its unrounded position, from which the
        // next distance is measured. Time must therefore be moved on before each call, not after
        // it.
        auto bod = [&](double x, double y, double vyska) {
            s += "<trkpt";
            poloha(s, naSestDesetin(y), naSestDesetin(x));
            s += '>';
            if (std::isnan(vyska)) {
                ++r.BezVysky;
            } else {
                s += "<ele>";
                cislo(s, vyska);
                s += "</ele>";
            }
            s += "<time>" + casGpx(start + uplynulo) + "</time></trkpt>";
            s += Konec;
            predX = x;
            predY = y;
        };
        // Kilometres over km/h give hours, and 24 turns them into days: 60 km at 80 km/h is 0.75
        // h, or 0.03125 of a day.
        auto posun = [&](double km) { uplynulo += km / (volby.Rychlost * 24); };
        if (prvni)
            bod(prvni->ZemDelka, prvni->ZemSirka, prvni->Vyska);
        for (std::size_t k = 0; k < hrany.size(); ++k) {
            const TUzel* cil = cilCesty(k);
            if (!cil)
                continue;
            for (const TBodTvaru& b : tvary[k]) {
                posun(SpocitejVzdalenostKm(predX, predY, b.x, b.y));
                bod(b.x, b.y, std::isnan(b.vyska) ? b.vyska : std::round(b.vyska));
            }
            // A path without shape points takes its stored length, which may exceed the straight
            // line. With shape points the distances between them have been counted already, so
            // only the stretch from the last one to the place remains.
            if (tvary[k].empty())
                posun(hrany[k] ? hrany[k]->Delka : SpocitejVzdalenostKm(predX, predY, cil->ZemDelka, cil->ZemSirka));
            else
                posun(SpocitejVzdalenostKm(predX, predY, cil->ZemDelka, cil->ZemSirka));
            bod(cil->ZemDelka, cil->ZemSirka, cil->Vyska);
        }
        s += "</trkseg>";
        s += Konec;
        s += "</trk>";
        s += Konec;
    }
    s += "</gpx>";
    s += Konec;

    std::string chyba;
    // Ok is set only after this succeeds; r.Soubor holds the name really used, with its extension,
    // on failure too.
    if (!platform::writeFileAtomic(r.Soubor, s, &chyba)) {
        r.Chyba = "the file " + r.Soubor.string() + " could not be written: " + chyba;
        return r;
    }
    r.Ok = true;
    return r;
}
