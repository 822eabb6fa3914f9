// Removing what dead runs of the program left: private temporary folders and route-file
// temporaries, recognised by their names and the process ID they carry.
#include "model/Uklid.h"

#include <signal.h>

#include <cerrno>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <system_error>

#include "platform/Slozky.h"

namespace fs = std::filesystem;

namespace {

bool jeCislo(std::string_view s)
{
    return !s.empty() && s.size() <= 18 && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The run ID of a private temporary folder's name "sordana-PID-XXXXXX", or -1.
long pidSlozky(std::string_view jmeno)
{
    constexpr std::string_view predpona = "sordana-";
    if (!jmeno.starts_with(predpona))
        return -1;
    jmeno.remove_prefix(predpona.size());
    const std::size_t pomlcka = jmeno.find('-');
    if (pomlcka == std::string_view::npos || !jeCislo(jmeno.substr(0, pomlcka)))
        return -1;
    const std::string_view znaky = jmeno.substr(pomlcka + 1);
    if (znaky.size() != 6)
        return -1;
    for (char c : znaky)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return -1;
    return std::stol(std::string(jmeno.substr(0, pomlcka)));
}

// Whether a live run is installing area `zaklad`: one of its private folders holds
// "instalace-<zaklad>-K".
bool instalujeSe(const fs::path& docasna, const std::string& zaklad)
{
    std::error_code ec;
    const std::string predpona = "instalace-" + zaklad + "-";
    for (fs::directory_iterator it(docasna, ec), konec; !ec && it != konec; it.increment(ec)) {
        const long pid = pidSlozky(it->path().filename().string());
        if (pid < 0 || !BeziProces(pid))
            continue;
        std::error_code e2;
        fs::directory_iterator vnitrek(it->path(), e2);
        // A live run's folder that cannot be looked into may be installing anything.
        if (e2)
            return true;
        for (fs::directory_iterator k; !e2 && vnitrek != k; vnitrek.increment(e2)) {
            const std::string jmeno = vnitrek->path().filename().string();
            if (jmeno.starts_with(predpona) && jeCislo(std::string_view(jmeno).substr(predpona.size())))
                return true;
        }
    }
    return false;
}

// Splits ".N.trt.novy" or ".N.trt.PID.K.tmp" into N and the PID (-1 for ".novy"); false for any
// other name.
bool jeDocasnyTras(std::string_view jmeno, std::string& zaklad, long& pid)
{
    if (!jmeno.starts_with('.'))
        return false;
    jmeno.remove_prefix(1);
    const std::size_t trt = jmeno.find(".trt.");
    if (trt == std::string_view::npos || !jeCislo(jmeno.substr(0, trt)))
        return false;
    zaklad = std::string(jmeno.substr(0, trt));
    const std::string_view zbytek = jmeno.substr(trt + 5);
    if (zbytek == "novy") {
        pid = -1;
        return true;
    }
    if (!zbytek.ends_with(".tmp"))
        return false;
    const std::string_view cisla = zbytek.substr(0, zbytek.size() - 4);
    const std::size_t tecka = cisla.find('.');
    if (tecka == std::string_view::npos || !jeCislo(cisla.substr(0, tecka)) || !jeCislo(cisla.substr(tecka + 1)))
        return false;
    pid = std::stol(std::string(cisla.substr(0, tecka)));
    return true;
}

int uklidSlozku(const fs::path& slozka, const std::string& zaklad, const fs::path& docasna)
{
    int pocet = 0;
    std::error_code ec;
    for (fs::directory_iterator it(slozka, ec), konec; !ec && it != konec; it.increment(ec)) {
        std::string n;
        long pid = 0;
        if (!jeDocasnyTras(it->path().filename().string(), n, pid) || (!zaklad.empty() && n != zaklad))
            continue;
        // Only plain files: a link or a folder of that name is nothing this program wrote.
        std::error_code e2;
        if (!fs::is_regular_file(fs::symlink_status(it->path(), e2)))
            continue;
        const bool mrtvy = pid < 0 ? !instalujeSe(docasna, n) : !BeziProces(pid);
        if (mrtvy && fs::remove(it->path(), e2))
            ++pocet;
    }
    return pocet;
}

} // namespace

bool BeziProces(long pid)
{
    if (pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

int UklidDocasneSlozky(const fs::path& docasna)
{
    int pocet = 0;
    std::error_code ec;
    for (fs::directory_iterator it(docasna, ec), konec; !ec && it != konec; it.increment(ec)) {
        const long pid = pidSlozky(it->path().filename().string());
        std::error_code e2;
        if (pid < 0 || BeziProces(pid) || !fs::is_directory(fs::symlink_status(it->path(), e2)))
            continue;
        if (fs::remove_all(it->path(), e2) != static_cast<std::uintmax_t>(-1) && !e2)
            ++pocet;
    }
    return pocet;
}

int UklidSouboryTras(const fs::path& slozka, const std::string& zaklad, const fs::path& docasna)
{
    return uklidSlozku(slozka, zaklad, docasna) + uklidSlozku(slozka / "Zaloha", zaklad, docasna);
}

void UklidPoUkoncenychBezich(const fs::path& slozkaMap, const std::string& zaklad)
{
    const fs::path docasna = platform::systemovaDocasnaSlozka();
    if (docasna.empty())
        return;
    static std::once_flag jednou;
    std::call_once(jednou, [&] { UklidDocasneSlozky(docasna); });
    UklidSouboryTras(slozkaMap, zaklad, docasna);
}
