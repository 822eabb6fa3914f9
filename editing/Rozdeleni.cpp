// Splitting a path at a place: the dialog's proposal and checks, and the journalled split.
#include "editing/Rozdeleni.h"

#include <algorithm>
#include <cmath>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Upravy.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "platform/Cisla.h"
#include "platform/CislaZobrazeni.h"

namespace {

// Converts a computed time to whole minutes by cutting off the fraction, so 14.9 gives 14. NaN and
// infinity give 0, and the clamp comes before the cast because casting a double outside the range
// of int is undefined.
int celeMinuty(double minuty)
{
    if (!std::isfinite(minuty))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(minuty), -2147483647.0, 2147483647.0));
}

std::string radekZurnalu(std::string_view hlava, const std::string& zaznam)
{
    std::string r(hlava);
    r += zaznam;
    return r;
}

// Journals the split of the path at the place; the caller brackets it when it is part of more.
THrana* rozdelAZapis(TOblast& oblast, THrana* cesta, TUzel* misto, const TVysledekRozdeleni& v)
{
    // The old record must be taken before RozdelCestu shortens the path, since the journal line of
    // the change holds the old and the new text side by side. When the split gives no path,
    // nothing is journalled.
    const std::string stary = cesta->PrevedNaText();
    THrana* nova = RozdelCestu(oblast, cesta, misto, v.Vzdalenost, v.MinutyTam, v.MinutyZpet);
    if (!nova)
        return nullptr;
    PridejUpravu(oblast, radekZurnalu(ZurnalUprava, stary + std::string(ZurnalOddelovac) + cesta->PrevedNaText()));
    PridejUpravu(oblast, radekZurnalu(ZurnalVytvoreni, nova->PrevedNaText()));
    return nova;
}

} // namespace

TNavrhRozdeleni NavrhniRozdeleni(const THrana& cesta, double x, double y)
{
    TNavrhRozdeleni n;
    if (!cesta.Uzel1 || !cesta.Uzel2)
        return n;
    // The segment number counts from 1: segment i runs from bod(i - 1) to bod(i), with bod(0) as
    // end place 1 and bod(pocet + 1) as end place 2. Two shape points therefore make three
    // segments.
    const int usek = cesta.NajdiNejblizsiUsek(x, y);
    const auto& tvar = cesta.Tvar->Body();
    const int pocet = static_cast<int>(tvar.size());
    auto bod = [&](int i) -> std::pair<double, double> {
        if (i <= 0)
            return {cesta.Uzel1->ZemDelka, cesta.Uzel1->ZemSirka};
        if (i > pocet)
            return {cesta.Uzel2->ZemDelka, cesta.Uzel2->ZemSirka};
        return {tvar[std::size_t(i - 1)]->x, tvar[std::size_t(i - 1)]->y};
    };
    double delka = 0, k = 0;
    for (int i = 1; i <= pocet + 1; ++i) {
        const auto [ax, ay] = bod(i - 1);
        const auto [bx, by] = bod(i);
        // The distance to the place is the full length of the segments before its own plus the
        // straight line from the start of its segment to (x, y). The loop still runs on to the
        // end, because the whole polyline length is needed for the scaling.
        if (i == usek)
            k = delka + SpocitejVzdalenostKm(ax, ay, x, y);
        delka += SpocitejVzdalenostKm(ax, ay, bx, by);
    }
    // Scales the measured distance to the recorded length: 2 km along a polyline of 8 km, on a
    // path recorded as 10 km, gives 2 * 10 / 8 = 2.5 km. A polyline without length gives 0 instead
    // of a division by zero.
    double d = delka > 0 ? k * cesta.Delka / delka : 0;
    // A place lying off the line can measure longer than the path itself, hence the cap.
    d = std::min(d, cesta.Delka);
    if (!std::isfinite(d) || d < 0)
        d = 0;
    n.Vzdalenost = platform::ZaokrouhliNaDesetiny(d, 3);
    // The times follow the distance as the dialog shows it, so that a place a quarter of the way
    // along gives a quarter of the minutes and not one less from the polyline's rounding.
    if (cesta.Delka > 0) {
        // The tiny addition keeps a product that should be whole, but comes out as 14.9999999999,
        // from being cut to 14. With 60 minutes and 2.5 of 10 km the result is 15.
        n.MinutyTam = celeMinuty(cesta.MinutyTam * n.Vzdalenost / cesta.Delka + 1e-9);
        n.MinutyZpet = celeMinuty(cesta.MinutyZpet * n.Vzdalenost / cesta.Delka + 1e-9);
    }
    return n;
}

const char* KlicChybyRozdeleni(TChybaRozdeleni chyba)
{
    // With no default branch, a compiler that checks enum switches can point out a newly added
    // refusal that has no key here.
    switch (chyba) {
    case TChybaRozdeleni::NezadanaDelka: return "NezadanaDelka";
    case TChybaRozdeleni::DelkaCesty: return "DelkaCesty";
    case TChybaRozdeleni::CasTam: return "CasTam";
    case TChybaRozdeleni::CasZpet: return "CasZpet";
    case TChybaRozdeleni::Zadna: break;
    }
    return "";
}

TVysledekRozdeleni PotvrdRozdeleni(const THrana& cesta, const std::string& delka, int minutyTam, int minutyZpet,
                                   bool odMista2)
{
    // The checks run in a fixed order and the first failure is returned alone, with distance and
    // times left at 0. Callers must test Ok() before using the figures.
    TVysledekRozdeleni v;
    std::string t = delka;
    std::replace(t.begin(), t.end(), ',', '.');
    const std::optional<double> d = t.empty() ? std::nullopt : platform::parseDouble(t);
    // A lone '.' or anything else that is no number counts as nothing typed.
    if (!d || !std::isfinite(*d) || *d < 0) {
        v.Chyba = TChybaRozdeleni::NezadanaDelka;
        return v;
    }
    // The limit is strict, because a first part as long as the whole path would leave nothing for
    // the second.
    if (*d >= cesta.Delka) {
        v.Chyba = TChybaRozdeleni::DelkaCesty;
        return v;
    }
    if (minutyTam > cesta.MinutyTam) {
        v.Chyba = TChybaRozdeleni::CasTam;
        return v;
    }
    if (minutyZpet > cesta.MinutyZpet) {
        v.Chyba = TChybaRozdeleni::CasZpet;
        return v;
    }
    if (!odMista2) {
        v.Vzdalenost = *d;
        v.MinutyTam = minutyTam;
        v.MinutyZpet = minutyZpet;
    } else {
        // Turning round example: a path of 10 km with 60 minutes there and 70 back, measured from
        // end place 2 as 2.5 km, 15 and 20 minutes, gives 7.5 km, 45 and 50 minutes from end place
        // 1.
        v.Vzdalenost = platform::ZaokrouhliNaDesetiny(cesta.Delka - *d, 3);
        v.MinutyTam = cesta.MinutyTam - minutyTam;
        v.MinutyZpet = cesta.MinutyZpet - minutyZpet;
    }
    return v;
}

bool PropustZnakDelky(const std::string& text, char& znak)
{
    // Control characters pass so that keys such as backspace keep working. The unsigned cast stops
    // bytes above 127 from looking negative and slipping through here.
    if (static_cast<unsigned char>(znak) < 32)
        return true;
    if (znak == ',')
        znak = '.';
    if (znak == '.')
        return text.find('.') == std::string::npos;
    return znak >= '0' && znak <= '9';
}

bool LzeRozdelitMistem(const THrana& cesta, const TUzel& misto)
{
    if (&misto == cesta.Uzel1 || &misto == cesta.Uzel2)
        return false;
    // Example: for a path A-B and a place C that already has a path to A, splitting at C would
    // create a second A-C path, so the answer is no.
    for (const THrana* h : misto.Hrany()) {
        for (const TUzel* u : {h->Uzel1, h->Uzel2})
            if (u && u != &misto && (u == cesta.Uzel1 || u == cesta.Uzel2))
                return false;
    }
    return true;
}

THrana* RozdelUMista(TOblast& oblast, THrana* cesta, TUzel* misto, const TVysledekRozdeleni& v)
{
    if (!cesta || !misto || !v.Ok())
        return nullptr;
    return rozdelAZapis(oblast, cesta, misto, v);
}

THrana* RozdelNovymMistem(TOblast& oblast, THrana* cesta, std::unique_ptr<TUzel> misto,
                          const TVysledekRozdeleni& v, const std::function<bool(TUzel*)>& potvrdMisto)
{
    if (!cesta || !misto || !v.Ok())
        return nullptr;
    // From here no smart pointer owns the place: it either stays in the area's list or is deleted
    // by hand on refusal.
    TUzel* u = misto.release();
    oblast.Uzly->Pridej(u);
    PridejUpravu(oblast, std::string(ZurnalZacatek));
    if (!potvrdMisto || !potvrdMisto(u)) {
        // Withdraws just one journal line, the group's start, so a confirmation that refuses must
        // not have left a line of its own.
        OdstranPosledniUpravu(oblast);
        oblast.Uzly->Odstran(u);
        delete u;
        oblast.SpocitejOkraje();
        return nullptr;
    }
    // The place was appended before its confirmation, which may set its name, so it is taken out
    // and put in again where that name belongs.
    oblast.Uzly->Odstran(u);
    oblast.Uzly->PridejPodleNazvu(u);
    THrana* nova = rozdelAZapis(oblast, cesta, u, v);
    PridejUpravu(oblast, std::string(ZurnalKonec));
    return nova;
}
