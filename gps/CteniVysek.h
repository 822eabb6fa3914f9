// The end every GPS reader shares: heights the file did not give are asked of the elevation
// service in one batch, and those it does not answer are listed in the reader's result.
#pragma once
#include <cstdio>
#include <filesystem>
#include <memory>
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

// Feeds the file's bytes to `znak` until it returns false or the file ends; false with the
// reason in `chyba` when the file cannot be read to its end (a false from `znak` keeps its own).
// A template, so that the call per byte is inlined.
template <class TZnak>
bool CtiBajty(std::FILE* f, TZnak&& znak, std::string& chyba)
{
    static constexpr std::size_t kBlok = 1 << 16;
    const std::unique_ptr<char[]> blok = std::make_unique<char[]>(kBlok);
    for (;;) {
        const std::size_t n = std::fread(blok.get(), 1, kBlok, f);
        for (std::size_t i = 0; i < n; ++i)
            if (!znak(blok[i]))
                return false;
        if (n < kBlok)
            break;
    }
    if (std::ferror(f)) {
        chyba = "the file could not be read to its end";
        return false;
    }
    return true;
}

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

// Opens the file for a reader and, when it opens, marks it opened and empties the lists; null
// when it cannot be opened, the lists then as they were.
inline std::FILE* OtevriKCteni(TGpx& gpx, const std::filesystem::path& soubor, TVysledekGpx& r)
{
    std::FILE* f = std::fopen(soubor.c_str(), "rb");
    if (!f)
        return nullptr;
    r.Otevreno = true;
    gpx.Tracks.SmazVse();
    gpx.Routes.SmazVse();
    gpx.Wpts.SmazVse();
    return f;
}

// Opens the file, empties the lists, feeds the bytes to a scanner made over `gpx` (with Znak,
// Dokonci, Chyba and BezVysky) and completes the heights of what it read.
template <class TCtecka>
TVysledekGpx CtiSouborem(TGpx& gpx, const std::filesystem::path& soubor, const TSluzbaVysek* sluzba)
{
    TVysledekGpx r;
    std::FILE* f = OtevriKCteni(gpx, soubor, r);
    if (!f)
        return r;
    TCtecka ctecka(gpx);
    const bool ok = CtiBajty(f, [&](char c) { return ctecka.Znak(c); }, ctecka.Chyba);
    std::fclose(f);
    DokonciCteni(ctecka, ok, sluzba, r);
    return r;
}
