// Fuzz target for the INI reader: any bytes parse, write back unchanged and survive a write.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bajty(reinterpret_cast<const char*>(data), size);
    platform::TIniSoubor ini = platform::TIniSoubor::ZBajtu(bajty);
    if (ini.DoBajtu() != bajty)
        std::abort();
    for (const std::string& s : ini.Sekce())
        for (const std::string& k : ini.Klice(s))
            if (!ini.ValueExists(s, k))
                std::abort();
    ini.WriteString("FNast", "BStorno", "X");
    if (platform::TIniSoubor::ZBajtu(ini.DoBajtu()).ReadString("FNast", "BStorno", "") != ini.ReadString("FNast", "BStorno", ""))
        std::abort();
    return 0;
}
