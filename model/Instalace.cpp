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
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/TrasyOblasti.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "platform/Kodovani.h"
#include "platform/Slozky.h"
#include "platform/Soubor.h"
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
// The replacement of the area's files: the area file, the media file and the route file. Besides
// the staging names .N.obl.novy, .N.dat.novy and .N.trt.novy it keeps the old files as links
// .N.obl.stary, .N.dat.stary and .N.trt.stary, and a mark that says which way an interrupted
// replacement goes: .N.nahrazeni (all new files are complete: go on) or .N.navrat (undo). The
// mark holds one letter per file: 'n' not replaced, 'a' replaced over an old file, 'b' replaced
// where there was none. A mark of two letters (from before route files joined in) leaves the
// route file alone.

constexpr int kSouboru = 3;
const char* const kPripony[kSouboru] = {"obl", "dat", "trt"};

struct TJmena {
    fs::path cil[kSouboru], novy[kSouboru], stary[kSouboru], dopredu, zpet;
    TJmena(const fs::path& slozka, const std::string& z)
    {
        for (int i = 0; i < kSouboru; ++i) {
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
    if ((n != 3 && n != 4) || b[n - 1] != '\n')
        return std::nullopt;
    std::string s(b, static_cast<std::size_t>(n - 1));
    s.resize(kSouboru, 'n');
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
    for (int i = 0; i < kSouboru; ++i) {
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
    for (int i = 0; i < kSouboru; ++i)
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
        for (int i = 0; i < kSouboru; ++i) {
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
    for (int i = 0; i < kSouboru; ++i)
        for (const fs::path* p : {&j.novy[i], &j.stary[i]})
            if (stav(*p) != TStav::Chybi && !odstran(*p, chyba))
                return chyba;
    return {};
}

std::string NahradSouboryOblasti(const fs::path& slozka, const std::string& zaklad, const TNovySoubor& obl,
                                 const TNovySoubor* dat, const TNovySoubor* trt)
{
    std::string chyba = DokonciNahrazeni(slozka, zaklad);
    if (!chyba.empty())
        return chyba;
    const TJmena j(slozka, zaklad);
    // The files replaced, by their index in the names: the area file first, then the others
    // given.
    std::vector<int> soubory = {0};
    const TNovySoubor* nove[kSouboru] = {&obl, dat, trt};
    for (int i = 1; i < kSouboru; ++i)
        if (nove[i])
            soubory.push_back(i);
    const int pocet = static_cast<int>(soubory.size());
    std::string znacka(kSouboru, 'n');

    auto zahod = [&](int pripravenych, int zalozenych) {
        std::string c;
        for (int k = 0; k < pripravenych; ++k)
            odstran(j.novy[soubory[static_cast<std::size_t>(k)]], c);
        for (int k = 0; k < zalozenych; ++k)
            odstran(j.stary[soubory[static_cast<std::size_t>(k)]], c);
    };

    // All new files complete under their staging names.
    int e = zasah(TKrokNahrazeni::Priprava);
    if (e == kPreruseni)
        return kPreruseno;
    for (int k = 0; k < pocet; ++k) {
        const int i = soubory[static_cast<std::size_t>(k)];
        if (e > 0 || !zapisNovy(j.novy[i], *nove[i], chyba)) {
            if (e > 0)
                chyba = "Soubor nelze vytvořit: " + popis(j.novy[i], e);
            zahod(k, 0);
            return chyba;
        }
    }
    // The old files stay reachable under a second name until the new ones are in place.
    e = zasah(TKrokNahrazeni::Zaloha);
    if (e == kPreruseni)
        return kPreruseno;
    for (int k = 0; k < pocet; ++k) {
        const int i = soubory[static_cast<std::size_t>(k)];
        const TStav s = stav(j.cil[i]);
        int le = e; // an injected error stands for the link's own
        if (le == 0 && s == TStav::Jiny)
            le = EISDIR;
        if (le == 0 && s == TStav::Soubor && ::link(j.cil[i].c_str(), j.stary[i].c_str()) != 0)
            le = errno;
        // A file system without hard links (a memory card, say) gets a copy instead.
        if (s == TStav::Soubor && (le == EPERM || le == EOPNOTSUPP || le == EMLINK || le == EXDEV)) {
            if (!zapisNovy(j.stary[i], {{}, j.cil[i]}, chyba)) {
                zahod(pocet, k);
                return chyba;
            }
            le = 0;
        }
        if (le > 0) {
            zahod(pocet, k);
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

    for (int k = 0; k < pocet; ++k) {
        const int i = soubory[static_cast<std::size_t>(k)];
        e = zasah(k == 0 ? TKrokNahrazeni::PrvniPrejmenovani : TKrokNahrazeni::DruhePrejmenovani);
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

// The extension of a member's name in lower case ("obl" for "42.OBL"), empty when it has none.
std::string pripona(const std::string& jm)
{
    const auto tecka = jm.rfind('.');
    std::string s = tecka == std::string::npos ? std::string() : jm.substr(tecka + 1);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The first ID that two objects of the list share, if any.
template <typename Seznam>
std::optional<int> dvojiID(Seznam& seznam)
{
    std::vector<int> id;
    id.reserve(static_cast<std::size_t>(seznam.VratPocet()));
    for (auto* x = seznam.VratPrvni(); x; x = seznam.VratDalsi())
        id.push_back(x->ID);
    std::sort(id.begin(), id.end());
    const auto it = std::adjacent_find(id.begin(), id.end());
    return it == id.end() ? std::nullopt : std::optional<int>(*it);
}

// Why the staged area cannot stand for area `cislo`, or nothing: its header names another area,
// or two of its places, paths or map objects share an ID (the graph and every edit that finds
// an object by its ID would then take either).
std::string vadaOblasti(TOblast& oblast, const std::string& cislo, const std::string& obl)
{
    if (oblast.ID != std::stoi(cislo))
        return obl + " of the package is the area file of area " + std::to_string(oblast.ID) + ", not of area " + cislo;
    const std::pair<const char*, std::optional<int>> dvoji[] = {
        {"places", dvojiID(*oblast.Uzly)},
        {"paths", dvojiID(*oblast.Hrany)},
        {"map objects", dvojiID(*oblast.Entity)},
    };
    for (const auto& [co, id] : dvoji)
        if (id)
            return obl + " of the package has two " + std::string(co) + " with ID " + std::to_string(*id);
    return {};
}

// Why the package's route file does not belong to the staged area, or nothing: it must read,
// and every route in it must find each of its places and paths in the new area.
std::string vadaTras(const fs::path& soubor, TOblast& oblast, const std::string& trt)
{
    const auto data = platform::readFile(soubor);
    if (!data)
        return trt + " of the package cannot be read";
    std::vector<std::unique_ptr<TTrasa>> trasy;
    if (const auto c = CtiZaznamyTras(*data, *oblast.Uzly, *oblast.Hrany, trasy))
        return trt + " of the package is not a readable route file: " + platform::cp1250ToUtf8(c->Zprava());
    for (const auto& t : trasy)
        if (!t->Kompletni)
            return trt + " of the package holds route " + std::to_string(t->ID)
                 + " with places or paths that the new area does not have";
    return {};
}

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
    // Every area, media or route file of the package is one of this area's: another area's file
    // under its own name would be taken for that area.
    for (const std::string& jm : archiv.Nazvy()) {
        const std::string pr = pripona(jm);
        if ((pr == "obl" || pr == "dat" || pr == "trt") && jm != cislo + "." + pr) {
            v.Chyba = balicek + " holds a file of another name than area " + cislo + "'s: " + jm;
            return v;
        }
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
    if (std::string vada = vadaOblasti(oblast, cislo, obl); !vada.empty()) {
        v.Chyba = std::move(vada);
        return v;
    }
    const bool sTrasami = std::find(cleny.begin(), cleny.end(), trt) != cleny.end();
    if (sTrasami) {
        if (std::string vada = vadaTras(p / trt, oblast, trt); !vada.empty()) {
            v.Chyba = std::move(vada);
            return v;
        }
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

    // The route file goes in with the area and media files, as one replacement.
    const TNovySoubor noveDat{{}, p / dat};
    const TNovySoubor noveTrasy{{}, p / trt};
    chyba = NahradSouboryOblasti(slozkaMap, cislo, {{}, p / obl}, &noveDat, sTrasami ? &noveTrasy : nullptr);
    if (!chyba.empty()) {
        v.Chyba = chyba;
        return v;
    }
    v.Popis = obl + (sMedii ? ", " + dat : ", " + dat + " (empty)") + (sTrasami ? ", " + trt : std::string());
    v.Ok = true;
    return v;
}
