// Installing an area package, and replacing an area's two files as one step that a failure rolls
// back and the next opening finishes or undoes after a crash.
#include "model/Instalace.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "model/Data.h"
#include "model/Oblast.h"
#include "model/Zurnal.h"
#include "platform/Kodovani.h"
#include "platform/Slozky.h"
#include "platform/Zip.h"

namespace fs = std::filesystem;

bool JeCisloOblasti(std::string_view cislo)
{
    return !cislo.empty() && cislo.size() <= 3
        && std::all_of(cislo.begin(), cislo.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

// ---------------------------------------------------------------------------------------------
// Small file operations that never follow a link at a name of their own and report errno.

std::string popis(const fs::path& p, int e) { return p.string() + " (" + std::strerror(e) + ")"; }

enum class TStav { Chybi, Soubor, Jiny };

// What is at the name itself: nothing, a file (or a link, which is moved as a link), or something
// that cannot stand for a file (a folder, say).
TStav stav(const fs::path& p)
{
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0)
        return errno == ENOENT ? TStav::Chybi : TStav::Jiny;
    return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode) ? TStav::Soubor : TStav::Jiny;
}

bool odstran(const fs::path& p, std::string& chyba)
{
    if (::unlink(p.c_str()) == 0 || errno == ENOENT)
        return true;
    chyba = "Soubor nelze odstranit: " + popis(p, errno);
    return false;
}

bool zapisVse(int fd, const char* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

void synchronizujSlozku(const fs::path& slozka)
{
    const int fd = ::open(slozka.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Creates the file afresh (a name already taken, a link included, is an error), writes the bytes
// or copies the source, and flushes it to disk. A failed file is removed again.
bool zapisNovy(const fs::path& p, const TNovySoubor& novy, std::string& chyba)
{
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        chyba = "Soubor nelze vytvořit: " + popis(p, errno);
        return false;
    }
    bool ok = true;
    int e = 0;
    if (novy.Zdroj.empty()) {
        ok = zapisVse(fd, novy.Bajty.data(), novy.Bajty.size());
        e = errno;
    } else {
        const int z = ::open(novy.Zdroj.c_str(), O_RDONLY | O_CLOEXEC);
        if (z < 0) {
            chyba = "Soubor nelze otevřít: " + popis(novy.Zdroj, errno);
            ::close(fd);
            ::unlink(p.c_str());
            return false;
        }
        std::vector<char> kus(1 << 16);
        for (;;) {
            const ssize_t n = ::read(z, kus.data(), kus.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                chyba = "Soubor nelze přečíst: " + popis(novy.Zdroj, errno);
                ::close(z);
                ::close(fd);
                ::unlink(p.c_str());
                return false;
            }
            if (n == 0)
                break;
            if (!zapisVse(fd, kus.data(), static_cast<std::size_t>(n))) {
                ok = false;
                e = errno;
                break;
            }
        }
        ::close(z);
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        e = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (!ok) {
        chyba = "Soubor nelze zapsat: " + popis(p, e);
        ::unlink(p.c_str());
    }
    return ok;
}

// ---------------------------------------------------------------------------------------------
// The pair replacement. Besides the staging names .N.obl.novy and .N.dat.novy it keeps the old
// files as links .N.obl.stary and .N.dat.stary, and a mark that says which way an interrupted
// replacement goes: .N.nahrazeni (both new files are complete: go on) or .N.navrat (undo). The
// mark holds one letter per file: 'n' not replaced, 'a' replaced over an old file, 'b' replaced
// where there was none.

const char* const kPripony[2] = {"obl", "dat"};

struct TJmena {
    fs::path cil[2], novy[2], stary[2], dopredu, zpet;
    TJmena(const fs::path& slozka, const std::string& z)
    {
        for (int i = 0; i < 2; ++i) {
            cil[i] = slozka / (z + "." + kPripony[i]);
            novy[i] = slozka / ("." + z + "." + kPripony[i] + ".novy");
            stary[i] = slozka / ("." + z + "." + kPripony[i] + ".stary");
        }
        dopredu = slozka / ("." + z + ".nahrazeni");
        zpet = slozka / ("." + z + ".navrat");
    }
};

int zasah(TKrokNahrazeni k) { return ZasahDoNahrazeni ? ZasahDoNahrazeni(k) : 0; }

constexpr const char* kPreruseno = "Nahrazení souborů oblasti bylo přerušeno";

bool jeZakladOblasti(const std::string& z)
{
    return !z.empty() && z != "." && z != ".." && z.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

// The mark's letters, or nothing when the mark is not one of ours.
std::optional<std::string> prectiZnacku(const fs::path& p)
{
    const int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    char b[8];
    const ssize_t n = ::read(fd, b, sizeof b);
    ::close(fd);
    if (n != 3 || b[2] != '\n')
        return std::nullopt;
    const std::string s(b, 2);
    for (char c : s)
        if (c != 'n' && c != 'a' && c != 'b')
            return std::nullopt;
    if (s[0] == 'n')
        return std::nullopt;
    return s;
}

// Puts the old files back: each replaced file that had an old one gets it again, one that had none
// is removed. The mark turns to "undo" first, so a crash meanwhile goes on undoing.
std::string vratZpet(const TJmena& j, const fs::path& slozka, const std::string& znacka)
{
    std::string chyba;
    if (stav(j.zpet) == TStav::Chybi && !zapisNovy(j.zpet, {znacka + "\n", {}}, chyba))
        return chyba;
    synchronizujSlozku(slozka);
    if (!odstran(j.dopredu, chyba))
        return chyba;
    synchronizujSlozku(slozka);
    if (zasah(TKrokNahrazeni::Navrat) == kPreruseni)
        return kPreruseno;
    for (int i = 0; i < 2; ++i) {
        if (znacka[i] == 'a') {
            if (stav(j.stary[i]) != TStav::Chybi && ::rename(j.stary[i].c_str(), j.cil[i].c_str()) != 0)
                return "Původní soubor nelze vrátit: " + popis(j.cil[i], errno);
            // Renaming a link onto the same file leaves both names.
            if (!odstran(j.stary[i], chyba))
                return chyba;
        } else if (znacka[i] == 'b') {
            if (!odstran(j.cil[i], chyba))
                return chyba;
        }
        if (!odstran(j.novy[i], chyba))
            return chyba;
    }
    synchronizujSlozku(slozka);
    odstran(j.zpet, chyba);
    return {};
}

// Ends a replacement whose new files are all in place: the old files and the mark go.
void uklid(const TJmena& j, const fs::path& slozka)
{
    std::string chyba;
    synchronizujSlozku(slozka);
    for (int i = 0; i < 2; ++i)
        odstran(j.stary[i], chyba);
    odstran(j.dopredu, chyba);
    synchronizujSlozku(slozka);
}

} // namespace

std::string DokonciNahrazeni(const fs::path& slozka, const std::string& zaklad)
{
    if (!jeZakladOblasti(zaklad))
        return "Neplatný název souboru mapy: " + platform::cp1250ToUtf8(zaklad);
    const TJmena j(slozka, zaklad);
    const std::string poskozena = "Značka nedokončeného nahrazení souborů oblasti je poškozená: ";
    if (stav(j.zpet) != TStav::Chybi) {
        const auto z = prectiZnacku(j.zpet);
        if (!z)
            return poskozena + j.zpet.string();
        return vratZpet(j, slozka, *z);
    }
    if (stav(j.dopredu) != TStav::Chybi) {
        const auto z = prectiZnacku(j.dopredu);
        if (!z)
            return poskozena + j.dopredu.string();
        for (int i = 0; i < 2; ++i) {
            if ((*z)[i] == 'n' || stav(j.novy[i]) == TStav::Chybi)
                continue;
            if (::rename(j.novy[i].c_str(), j.cil[i].c_str()) != 0) {
                const std::string proc = "Soubor oblasti nelze nahradit: " + popis(j.cil[i], errno);
                const std::string zpet = vratZpet(j, slozka, *z);
                return zpet.empty() ? proc : proc + "; " + zpet;
            }
        }
        uklid(j, slozka);
        return {};
    }
    // No replacement under way: what stands at the staging names is stale.
    std::string chyba;
    for (int i = 0; i < 2; ++i)
        for (const fs::path* p : {&j.novy[i], &j.stary[i]})
            if (stav(*p) != TStav::Chybi && !odstran(*p, chyba))
                return chyba;
    return {};
}

std::string NahradSouboryOblasti(const fs::path& slozka, const std::string& zaklad, const TNovySoubor& obl,
                                 const TNovySoubor* dat)
{
    std::string chyba = DokonciNahrazeni(slozka, zaklad);
    if (!chyba.empty())
        return chyba;
    const TJmena j(slozka, zaklad);
    const TNovySoubor* nove[2] = {&obl, dat};
    const int pocet = dat ? 2 : 1;
    std::string znacka = "nn";

    auto zahod = [&](int pripravenych, int zalozenych) {
        std::string c;
        for (int i = 0; i < pripravenych; ++i)
            odstran(j.novy[i], c);
        for (int i = 0; i < zalozenych; ++i)
            odstran(j.stary[i], c);
    };

    // Both new files complete under their staging names.
    int e = zasah(TKrokNahrazeni::Priprava);
    if (e == kPreruseni)
        return kPreruseno;
    for (int i = 0; i < pocet; ++i) {
        if (e > 0 || !zapisNovy(j.novy[i], *nove[i], chyba)) {
            if (e > 0)
                chyba = "Soubor nelze vytvořit: " + popis(j.novy[i], e);
            zahod(i, 0);
            return chyba;
        }
    }
    // The old files stay reachable under a second name until the new ones are in place.
    e = zasah(TKrokNahrazeni::Zaloha);
    if (e == kPreruseni)
        return kPreruseno;
    for (int i = 0; i < pocet; ++i) {
        const TStav s = stav(j.cil[i]);
        int le = e; // an injected error stands for the link's own
        if (le == 0 && s == TStav::Jiny)
            le = EISDIR;
        if (le == 0 && s == TStav::Soubor && ::link(j.cil[i].c_str(), j.stary[i].c_str()) != 0)
            le = errno;
        // A file system without hard links (a memory card, say) gets a copy instead.
        if (s == TStav::Soubor && (le == EPERM || le == EOPNOTSUPP || le == EMLINK || le == EXDEV)) {
            if (!zapisNovy(j.stary[i], {{}, j.cil[i]}, chyba)) {
                zahod(pocet, i);
                return chyba;
            }
            le = 0;
        }
        if (le > 0) {
            zahod(pocet, i);
            return "Soubor oblasti nelze nahradit: " + popis(j.cil[i], le);
        }
        znacka[i] = s == TStav::Soubor ? 'a' : 'b';
    }
    e = zasah(TKrokNahrazeni::Potvrzeni);
    if (e == kPreruseni)
        return kPreruseno;
    if (e > 0 || !zapisNovy(j.dopredu, {znacka + "\n", {}}, chyba)) {
        if (e > 0)
            chyba = "Soubor nelze vytvořit: " + popis(j.dopredu, e);
        zahod(pocet, pocet);
        return chyba;
    }
    synchronizujSlozku(slozka);

    const TKrokNahrazeni kroky[2] = {TKrokNahrazeni::PrvniPrejmenovani, TKrokNahrazeni::DruhePrejmenovani};
    for (int i = 0; i < pocet; ++i) {
        e = zasah(kroky[i]);
        if (e == kPreruseni)
            return kPreruseno;
        if (e == 0 && ::rename(j.novy[i].c_str(), j.cil[i].c_str()) != 0)
            e = errno;
        if (e > 0) {
            const std::string proc = "Soubor oblasti nelze nahradit: " + popis(j.cil[i], e);
            const std::string zpet = vratZpet(j, slozka, znacka);
            return zpet.empty() ? proc + "; původní soubory zůstaly" : proc + "; " + zpet;
        }
    }
    if (zasah(TKrokNahrazeni::Uklid) == kPreruseni)
        return kPreruseno;
    uklid(j, slozka);
    return {};
}

// ---------------------------------------------------------------------------------------------
// The installer.

namespace {

// The private folder the package is unpacked into; removed with everything in it on every way out.
struct TPripravna {
    fs::path cesta;
    ~TPripravna()
    {
        std::error_code ec;
        if (!cesta.empty())
            fs::remove_all(cesta, ec);
    }
};

// Unpacks one member into a new file of the private folder, counting its bytes against the budget.
bool rozbal(const platform::TZip& archiv, const std::string& jm, const fs::path& kam, std::uint64_t& zbyva,
            std::string& chyba)
{
    const int fd = ::open(kam.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        chyba = "cannot create " + popis(kam, errno);
        return false;
    }
    int e = 0;
    const bool ok = archiv.Rozbal(
        jm,
        [&](std::string_view kus) {
            if (!zapisVse(fd, kus.data(), kus.size())) {
                e = errno;
                chyba = "cannot write " + popis(kam, e);
                return false;
            }
            return true;
        },
        zbyva, chyba);
    ::close(fd);
    if (!ok)
        return false;
    std::error_code ec;
    const auto n = fs::file_size(kam, ec);
    zbyva -= std::min<std::uint64_t>(zbyva, ec ? 0 : n);
    return true;
}

std::string mib(std::uint64_t n) { return std::to_string(n / (1024 * 1024)) + " MiB"; }

} // namespace

TVysledekInstalace InstalujBalicek(std::string zip, const std::string& cislo, const fs::path& slozkaMap,
                                   bool nacistUpravy, std::uint64_t maxRozbaleno)
{
    TVysledekInstalace v;
    if (!JeCisloOblasti(cislo)) {
        v.Chyba = "not an area number: " + platform::cp1250ToUtf8(cislo);
        return v;
    }
    const std::string balicek = "package " + cislo + ".zip";
    // Held only while unpacking: the package's bytes are gone before the area is loaded.
    auto zipArchiv = std::make_unique<platform::TZip>();
    platform::TZip& archiv = *zipArchiv;
    std::string chyba;
    if (!archiv.Otevri(std::move(zip), chyba)) {
        v.Chyba = balicek + ": " + chyba;
        return v;
    }
    for (const std::string& jm : archiv.Nazvy()) {
        if (!platform::jeBezpecneJmenoClenu(jm)) {
            v.Chyba = balicek + " holds a file outside its folder: " + jm;
            return v;
        }
    }
    const std::string obl = cislo + ".obl", dat = cislo + ".dat", trt = cislo + ".trt";
    if (!archiv.Obsahuje(obl)) {
        v.Chyba = balicek + " holds no " + obl;
        return v;
    }
    std::error_code ec;
    const bool maTrasy = fs::exists(slozkaMap / trt, ec);
    std::vector<std::string> cleny;
    for (const std::string& jm : {obl, dat, trt})
        if (archiv.Obsahuje(jm) && !(jm == trt && maTrasy))
            cleny.push_back(jm);
    const bool sMedii = std::find(cleny.begin(), cleny.end(), dat) != cleny.end();

    // The sizes the members declare are checked before anything is unpacked; the bytes that
    // really come out are counted again while unpacking.
    std::uint64_t celkem = 0;
    for (const std::string& jm : cleny) {
        const auto n = archiv.Velikost(jm);
        if (!n) {
            v.Chyba = balicek + ": the size of " + jm + " cannot be read";
            return v;
        }
        celkem += std::min<std::uint64_t>(*n, std::numeric_limits<std::uint64_t>::max() / 4);
    }
    if (celkem > maxRozbaleno) {
        v.Chyba = balicek + " unpacks to more than " + mib(maxRozbaleno) + " (" + std::to_string(celkem) + " bytes)";
        return v;
    }

    const fs::path docasna = platform::soukromaDocasnaSlozka();
    if (docasna.empty()) {
        v.Chyba = "no private temporary folder";
        return v;
    }
    TPripravna pripravna;
    static std::atomic<unsigned> citac{0};
    for (int pokus = 0; pokus < 100 && pripravna.cesta.empty(); ++pokus) {
        const fs::path p = docasna / ("instalace-" + cislo + "-" + std::to_string(citac++));
        if (fs::create_directory(p, ec))
            pripravna.cesta = p;
    }
    if (pripravna.cesta.empty()) {
        v.Chyba = "cannot make a staging folder in " + docasna.string();
        return v;
    }
    const fs::path& p = pripravna.cesta;
    std::uint64_t zbyva = maxRozbaleno;
    for (const std::string& jm : cleny) {
        if (!rozbal(archiv, jm, p / jm, zbyva, chyba)) {
            v.Chyba = balicek + ": " + chyba;
            return v;
        }
    }
    zipArchiv.reset();
    // An area without its media file gets an empty one: the old media would not fit its offsets.
    if (!sMedii && !zapisNovy(p / dat, {}, chyba)) {
        v.Chyba = chyba;
        return v;
    }

    // The whole area must read, and its media lie within its media file, before it replaces a
    // working one.
    TOblast oblast;
    oblast.NastavSoubor(cislo);
    oblast.ZalohovatOblast = false;
    oblast.UkladatReport = false;
    const auto n = oblast.Nacti(p, true, true);
    if (!n.Ok() || oblast.Nazev.empty() || n.UsekTras != TVysledekNacteni::kBezTras) {
        v.Chyba = obl + " of the package is not a readable area file";
        if (!n.Chyba.empty())
            v.Chyba += ": " + platform::cp1250ToUtf8(n.Chyba);
        else if (n.UsekTras != TVysledekNacteni::kBezTras)
            v.Chyba += ": it holds routes";
        else if (n.Ok())
            v.Chyba += ": the area has no name";
        return v;
    }
    if (sMedii) {
        const auto velikost = static_cast<std::int64_t>(oblast.Data ? oblast.Data->size() : 0);
        for (const TData* d : oblast.Media->Polozky()) {
            if (d->Pozice < 0 || d->Delka < 0 || d->Pozice > velikost || d->Delka > velikost - d->Pozice) {
                v.Chyba = "media item " + std::to_string(d->ID) + " of " + obl + " lies outside " + dat + " (offset "
                        + std::to_string(d->Pozice) + ", length " + std::to_string(d->Delka) + ", file "
                        + std::to_string(velikost) + " bytes)";
                return v;
            }
        }
    }

    const std::string txt = cislo + ".txt";
    if (nacistUpravy && fs::exists(slozkaMap / txt, ec)) {
        // The edit file goes beside the staged area so the replay and the save work there alone.
        fs::copy_file(slozkaMap / txt, p / txt, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            v.Chyba = "cannot copy " + txt + ": " + ec.message();
            return v;
        }
        const auto r = NactiUpravy(oblast, p, nullptr);
        if (!r.Chyba.empty()) {
            v.Chyba = txt + ": " + platform::cp1250ToUtf8(r.Chyba);
            return v;
        }
        if (!oblast.Data)
            oblast.Data = std::make_unique<TProudDat>();
        const auto u = oblast.Uloz(p);
        if (!u.Ok()) {
            v.Chyba = obl + ": " + platform::cp1250ToUtf8(u.Chyba);
            return v;
        }
        v.UpravyNacteny = true;
        v.VynechanoUprav = static_cast<int>(r.Vynechane.size());
        v.PrvniVynechanaUprava = r.Vynechane.empty() ? 0 : r.Vynechane.front().Radek;
    }
    oblast.Data.reset();

    // The route file is new to the folder, so undoing it is removing it again.
    bool trasyNove = false;
    if (std::find(cleny.begin(), cleny.end(), trt) != cleny.end()) {
        const fs::path k = slozkaMap / ("." + trt + ".novy");
        if (!odstran(k, chyba) || !zapisNovy(k, {{}, p / trt}, chyba)) {
            v.Chyba = chyba;
            return v;
        }
        if (::rename(k.c_str(), (slozkaMap / trt).c_str()) != 0) {
            v.Chyba = "cannot put " + trt + " in place: " + popis(slozkaMap / trt, errno);
            odstran(k, chyba);
            return v;
        }
        trasyNove = true;
    }
    const TNovySoubor noveDat{{}, p / dat};
    chyba = NahradSouboryOblasti(slozkaMap, cislo, {{}, p / obl}, &noveDat);
    if (!chyba.empty()) {
        v.Chyba = chyba;
        if (trasyNove)
            odstran(slozkaMap / trt, chyba);
        return v;
    }
    v.Popis = obl + (sMedii ? ", " + dat : ", " + dat + " (empty)") + (trasyNove ? ", " + trt : std::string());
    v.Ok = true;
    return v;
}
