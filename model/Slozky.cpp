// The program's folders built from the system folders, and file-name cleaning.
#include "model/Slozky.h"

#include "model/NazvyKonstant.h"
#include "platform/Slozky.h"

#include <system_error>

namespace {

// base + relative part; an empty base stays empty (the folder is not available).
std::filesystem::path podSlozkou(const std::filesystem::path& zaklad, std::string_view cast)
{
    // Joining onto an empty base would give the bare relative part, such as "temp/", which would
    // resolve against the current directory instead of reporting the folder as unavailable.
    if (zaklad.empty())
        return {};
    // The part must be relative, since one starting with '/' would replace the base. Its own
    // trailing '/' is kept: "/app/" with "temp/" gives "/app/temp/".
    return zaklad / std::filesystem::path(std::string(cast));
}

std::filesystem::path vDatechProgramu(const std::filesystem::path& data, std::string_view slozka)
{
    if (data.empty())
        return {};
    return podSlozkou(podSlozkou(data, DatovaSlozka), slozka);
}

} // namespace

// The system folder wins and is returned as it stands, neither created nor checked; only the
// fallback touches the disk.
std::filesystem::path VratDocasnouSlozku(const std::filesystem::path& systemova, const std::filesystem::path& program)
{
    if (!systemova.empty())
        return systemova;
    std::filesystem::path nahradni = podSlozkou(program, "temp/");
    if (nahradni.empty())
        return {};
    // With an error code neither call throws. create_directory returns false for a folder that
    // already exists, so the permissions are set only on one made here.
    std::error_code ec;
    // One level only, private to the user; a failure shows later when a file cannot be written.
    if (std::filesystem::create_directory(nahradni, ec))
        std::filesystem::permissions(nahradni, std::filesystem::perms::owner_all, ec);
    return nahradni;
}

std::filesystem::path VratSpolecnouSlozkuMap(const std::filesystem::path& dataVsech)
{
    return vDatechProgramu(dataVsech, "Mapy/");
}

std::filesystem::path VratSlozkuMap(const std::filesystem::path& dataUzivatele)
{
    return vDatechProgramu(dataUzivatele, "Mapy/");
}

std::filesystem::path VratSlozkuOblasti(const std::filesystem::path& program)
{
    return podSlozkou(program, "Oblasti/");
}

// Unlike maps and motifs, diaries have a fallback: with no user data folder and the program in
// "/app/", the result is "/app/Deniky/", without the data folder level.
std::filesystem::path VratSlozkuDeniku(const std::filesystem::path& dataUzivatele, const std::filesystem::path& program)
{
    if (dataUzivatele.empty())
        return podSlozkou(program, "Deniky/");
    return vDatechProgramu(dataUzivatele, "Deniky/");
}

std::filesystem::path VratSlozkuMotivu(const std::filesystem::path& dataUzivatele)
{
    return vDatechProgramu(dataUzivatele, "Motivy/");
}

std::filesystem::path VratSlozkuJazyku(const std::filesystem::path& program)
{
    return podSlozkou(program, "Jazyky/");
}

std::filesystem::path VratSlozkuProgramu() { return platform::slozkaProgramu(); }
// The forms without arguments ask the platform on every call and leave the choice to the overload
// taking folders.
std::filesystem::path VratDocasnouSlozku()
{
    return VratDocasnouSlozku(platform::soukromaDocasnaSlozka(), platform::slozkaProgramu());
}
std::filesystem::path VratSpolecnouSlozkuMap() { return VratSpolecnouSlozkuMap(platform::slozkaDatVsechUzivatelu()); }
std::filesystem::path VratSlozkuMap() { return VratSlozkuMap(platform::slozkaDatUzivatele()); }
std::filesystem::path VratSlozkuOblasti() { return VratSlozkuOblasti(platform::slozkaProgramu()); }
std::filesystem::path VratSlozkuDeniku()
{
    return VratSlozkuDeniku(platform::slozkaDatUzivatele(), platform::slozkaProgramu());
}
std::filesystem::path VratSlozkuMotivu() { return VratSlozkuMotivu(platform::slozkaDatUzivatele()); }
std::filesystem::path VratSlozkuJazyku() { return VratSlozkuJazyku(platform::slozkaProgramu()); }

// Different texts can give the same name ("a/b" and "ab" both give "ab"), and a text made only of
// forbidden characters gives an empty one.
std::string OdstranZakazaneZnaky(std::string_view text)
{
    std::string vysledek;
    vysledek.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '"': case '\\': case '/': case '*': case ':': case '<': case '>': case '|':
            break;
        default:
            vysledek += c;
        }
    }
    return vysledek;
}

std::filesystem::path VyberSlozku(const std::string& titulek, const std::filesystem::path& pocatecni, bool sit)
{
    return platform::vyberSlozku(titulek, pocatecni, sit);
}
