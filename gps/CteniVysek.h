// The end every GPS reader shares: heights the file did not give are asked of the elevation
// service in one batch, and those it does not answer are listed in the reader's result.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gps/GpxCteni.h"

// The blanks between and around the readers' texts: space, tab, CR and LF.
inline bool JeMezera(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

inline std::string_view Orizni(std::string_view s)
{
    while (!s.empty() && JeMezera(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && JeMezera(s.back()))
        s.remove_suffix(1);
    return s;
}

// `bezVysky` are points the reader keeps in the TGpx. Without a service (or after a reading
// error, when the caller passes none) every one of them keeps 0 and is listed.
void DoplnVysky(const std::vector<TPlt*>& bezVysky, const TSluzbaVysek* sluzba, TVysledekGpx& r);

// The number of a field; false with the conversion error in `chyba` when it is none.
bool CtiCislo(const std::string& text, double& cil, std::string& chyba);

// Ends a scanner's reading: its open item goes to the TGpx and the heights it lacks are asked
// for, unless reading stopped early (`ok` false), when what was read is kept as it is.
template <class TCtecka>
void DokonciCteni(TCtecka& ctecka, bool ok, const TSluzbaVysek* sluzba, TVysledekGpx& r)
{
    ctecka.Dokonci();
    if (!ok) {
        r.Chyba = ctecka.Chyba;
        sluzba = nullptr;
    }
    DoplnVysky(ctecka.BezVysky, sluzba, r);
}
