// The zipped diary: opening, saving and building it, its working archive, and the trips' route
// files on their way into and out of it.
#include "diary/Denik.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>

#include "diary/TextyDeniku.h"
#include "gps/Gps.h"
#include "gps/GpxCteni.h"
#include "gps/Kml.h"
#include "gps/Ozi.h"
#include "gps/StopaNaTrasu.h"
#include "model/Oblast.h"
#include "model/Slozky.h"
#include "model/Stat.h"
#include "model/TrasyOblasti.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"
#include "platform/Zip.h"
#include "platform/ZipUprava.h"

namespace fs = std::filesystem;

namespace {

// OtevriDnz, Uloz and VytvorDnz must agree on this member name. It cannot clash with a trip's
// member, whose name starts with the digits of its ID.
constexpr const char* kTextDeniku = "denik.dnk";

// The message texts are windows-1250, so each path put into one passes through here.
std::string Cp(const fs::path& p) { return platform::utf8ToCp1250(p.string()); }

// A name in the target's folder that no other save of this run or another uses.
fs::path DocasnyVedle(const fs::path& cil)
{
    // The process ID separates running programs and the counter separates saves within one; being
    // atomic, it gives two threads different numbers. The first save of "a.dnz" in process 812
    // writes ".a.dnz.812.0.tmp".
    static std::atomic<unsigned> poradi{0};
    // A bare file name has an empty parent path, hence ".". Staying in the target's folder keeps
    // both names on one file system, without which the rename in NahradCil would fail.
    const fs::path slozka = cil.has_parent_path() ? cil.parent_path() : fs::path(".");
    return slozka / ("." + cil.filename().string() + "." + std::to_string(::getpid()) + "." +
                     std::to_string(poradi++) + ".tmp");
}

// Flushes a closed file to disk, so that the rename over the target never leaves a file whose
// bytes are not there yet.
bool NaDisk(const fs::path& soubor)
{
    // A read-only descriptor is enough here, because fsync flushes the file's data whichever
    // descriptor wrote it. The archive must already be closed, or bytes still held by its writer
    // would be missed.
    const int fd = ::open(soubor.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Finishes an archive written at `docasny`: flushed and renamed over the target. On failure the
// temporary file goes and the target is as it was.
TVysledekDeniku NahradCil(const fs::path& docasny, const fs::path& cil)
{
    // The calls below report through `ec` instead of throwing. The result of removing the
    // temporary file is not used, so the message tells only that the save failed.
    std::error_code ec;
    if (!NaDisk(docasny)) {
        fs::remove(docasny, ec);
        return {false, TextDeniku("DenikNeulozen", Cp(cil))};
    }
    // The rename replaces an existing target in one step, so a reader opens either the whole old
    // archive or the whole new one.
    fs::rename(docasny, cil, ec);
    if (ec) {
        fs::remove(docasny, ec);
        return {false, TextDeniku("DenikNeulozen", Cp(cil))};
    }
    return {};
}

// The way out for failures before NahradCil. The message names the target, not the temporary file
// the user never chose, and `proc` is expected in UTF-8.
TVysledekDeniku ChybaZapisu(const fs::path& docasny, const fs::path& cil, const std::string& proc)
{
    std::error_code ec;
    fs::remove(docasny, ec);
    return {false, TextDeniku("DenikNeulozen", Cp(cil) + " (" + platform::utf8ToCp1250(proc) + ")")};
}

// Does not throw: a missing file, a folder and an empty path all give false. Uloz relies on this
// for a diary without a working archive.
bool JeSoubor(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

} // namespace

std::string MalaPripona(const fs::path& soubor)
{
    // "Trasa.GPX" gives ".gpx" and a name without a dot gives an empty text. A name that is only
    // ".gpx" also gives an empty text, since a leading dot does not start an extension.
    std::string p = soubor.extension().string();
    // The character is taken as unsigned because tolower is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return p;
}

// The returned track belongs to `gpx`, so the caller must keep that object alive while using it. A
// reader that adds neither a track nor a route leads to null, so testing the pointer is enough.
const TTrack* PrvniStopa(TGpx& gpx, const fs::path& soubor)
{
    const std::string pripona = MalaPripona(soubor);
    if (pripona == ".gpx")
        NactiZGpx(gpx, soubor);
    else if (pripona == ".kml")
        NactiZKml(gpx, soubor);
    else if (pripona == ".kmz")
        NactiZKmz(gpx, soubor);
    else
        NactiZPlt(gpx, soubor);
    return !gpx.Tracks.empty() ? gpx.Tracks.front() : !gpx.Routes.empty() ? gpx.Routes.front() : nullptr;
}

TVysledekDeniku TDenik::OtevriDnz(const fs::path& soubor)
{
    // The whole file is held in memory because it is used twice: to read the diary text and, byte
    // for byte, as the new working archive. Failures up to the reading of the text member return
    // before the trips or the working archive change.
    auto data = platform::readFile(soubor);
    if (!data)
        return {false, TextDeniku("DenikNelzeOtevrit", Cp(soubor))};
    platform::TZip zip;
    std::string chyba;
    if (!zip.Otevri(*data, chyba))
        return {false, TextDeniku("DenikNelzeOtevrit", Cp(soubor) + " (" + platform::utf8ToCp1250(chyba) + ")")};
    TVysledekDeniku v;
    if (zip.Obsahuje(kTextDeniku)) {
        const auto text = zip.Precti(kTextDeniku, chyba);
        if (!text)
            return {false, TextDeniku("DenikNelzeOtevrit", Cp(soubor) + " (" + platform::utf8ToCp1250(chyba) + ")")};
        // A failed reading does not return here. The trips read before the error stay in the diary
        // and may refer to members, so the working archive is still written; the reading error
        // then takes precedence over a failure to write it.
        v = CtiText(*text);
    }
    // The members stay in the working copy, where the trips find them until the next save.
    if (!pracovniArchiv_.empty() && !platform::writeFileAtomic(pracovniArchiv_, *data, &chyba) && v.ok)
        v = {false, TextDeniku("DenikNeulozen", Cp(pracovniArchiv_) + " (" + platform::utf8ToCp1250(chyba) + ")")};
    return v;
}

// All work happens on a temporary copy, so a failure at any step leaves both the target and the
// working archive as they were.
TVysledekDeniku TDenik::Uloz(const fs::path& cil) const
{
    const fs::path docasny = DocasnyVedle(cil);
    std::error_code ec;
    // The members come from the working archive, or, for a diary that has none, from the file
    // being saved over.
    const fs::path zdroj = JeSoubor(pracovniArchiv_) ? pracovniArchiv_ : JeSoubor(cil) ? cil : fs::path();
    // With neither source the temporary file does not exist yet, and opening it below with `true`
    // starts a new archive holding only the diary text.
    if (!zdroj.empty()) {
        fs::copy_file(zdroj, docasny, fs::copy_options::overwrite_existing, ec);
        if (ec)
            return ChybaZapisu(docasny, cil, ec.message());
    }
    platform::TZipUprava zip;
    std::string chyba;
    // The copy may already hold an older diary text, which the new one replaces. Zavri has to
    // succeed before NahradCil, which needs a finished file to flush and rename.
    if (!zip.Otevri(docasny, true, chyba) || !zip.Pridej(kTextDeniku, Text(), chyba) || !zip.Zavri(chyba))
        return ChybaZapisu(docasny, cil, chyba);
    return NahradCil(docasny, cil);
}

TVysledekDeniku TDenik::PridejClen(const std::string& nazev, std::string_view obsah)
{
    // Checked before the archive is opened, so a refused name neither creates nor changes it.
    if (!JePlatnyClenVyletu(nazev))
        return {false, TextDeniku("ChybnyClen", platform::utf8ToCp1250(nazev))};
    platform::TZipUprava zip;
    std::string chyba;
    // This changes the working archive in place. The user's own diary file gets the member only
    // when Uloz copies the archive.
    if (!zip.Otevri(pracovniArchiv_, true, chyba) || !zip.Pridej(nazev, obsah, chyba) || !zip.Zavri(chyba))
        return {false, TextDeniku("DenikNeulozen", Cp(pracovniArchiv_) + " (" + platform::utf8ToCp1250(chyba) + ")")};
    return {};
}

bool TDenik::SmazClen(const std::string& nazev)
{
    if (!JeSoubor(pracovniArchiv_))
        return false;
    platform::TZipUprava zip;
    std::string chyba;
    if (!zip.Otevri(pracovniArchiv_, false, chyba))
        return false;
    // When there is no such member nothing has changed, so the archive is dropped without being
    // written again. Otherwise the deletion counts only once Zavri has succeeded.
    if (!zip.Smaz(nazev)) {
        zip.Zahod();
        return false;
    }
    return zip.Zavri(chyba);
}

fs::path TDenik::PripravSouborVyletu(const TVylet& vylet, const fs::path& slozkaMap, TStat& stat,
                                     std::unique_ptr<TOblast>& oblast, const std::string& zaklad,
                                     TPrubeh* prubeh, int krok)
{
    const fs::path docasna = VratDocasnouSlozku();
    if (docasna.empty())
        return {};
    // A route ID takes precedence: with one set, SouborTrasy is not looked at, even if the area or
    // the route cannot be found.
    if (vylet.IDTrasy != -1) {
        // For trips in areas 5, 5, 7 the area 5 is read once and kept for the second trip, then
        // replaced by 7. Trips alternating between two areas read one each time.
        if (!oblast || oblast->ID != vylet.IDOblasti) {
            // Cleared before loading, so after a failure the caller holds no area and the next
            // trip tries afresh.
            oblast.reset();
            const THlavickaOblasti* h = NajdiHlavickuOblasti(stat.Hlavicky, vylet.IDOblasti);
            if (!h)
                return {};
            auto o = std::make_unique<TOblast>();
            o->NastavSoubor(h->Soubor);
            if (!o->Nacti(slozkaMap, true, true, {}, prubeh, 80))
                return {};
            // The sense is opposite to Nacti above: here a true result means failure. The area is
            // handed to `oblast` only after both calls succeed, so a kept area has had its routes
            // read.
            if (NactiTrasy(*o, slozkaMap, prubeh, 10))
                return {};
            oblast = std::move(o);
        }
        // The route stays owned by the area, so it must be written out before `oblast` is
        // replaced.
        TTrasa* trasa = oblast->Trasy ? oblast->Trasy->NajdiPodleID(vylet.IDTrasy) : nullptr;
        if (!trasa)
            return {};
        const fs::path soubor = docasna / (zaklad + ".t");
        if (!UlozTrasuDoSouboru(*oblast, soubor, *trasa))
            return {};
        return soubor;
    }
    if (vylet.SouborTrasy.empty())
        return {};
    // Only an existing route or GPS file is taken: the path comes from the diary file, which may
    // have been written anywhere.
    const fs::path zdroj = platform::cp1250ToUtf8(vylet.SouborTrasy);
    if (!JePriponaVyletu(zdroj) || !JeSoubor(zdroj))
        return {};
    // Only the base name comes from the caller. The extension follows the source in lower case, so
    // "D:/Jizda.GPX" with base "temp_ulozit" becomes "temp_ulozit.gpx".
    const fs::path soubor = docasna / (zaklad + MalaPripona(zdroj));
    std::error_code ec;
    fs::copy_file(zdroj, soubor, fs::copy_options::overwrite_existing, ec);
    if (ec)
        return {};
    // Only a copied file advances the progress by `krok`; for area routes the loaders get the
    // progress object themselves.
    if (prubeh)
        prubeh->NastavPozici(prubeh->Pozice() + krok);
    return soubor;
}

TVysledekDeniku TDenik::VytvorDnz(const fs::path& cil, const fs::path& slozkaMap, TStat& stat, TPrubeh* prubeh)
{
    // The references each trip had before the build. The diary text must already contain the new
    // member names, so the trips change before the archive is known to be good, and every later
    // failure has to undo that.
    struct TOdkaz {
        std::string soubor, ulozeny;
        int oblast, trasa;
    };
    std::vector<TOdkaz> puvodni;
    for (const auto& v : Vylety)
        puvodni.push_back({v->SouborTrasy, v->UlozenySoubor, v->IDOblasti, v->IDTrasy});
    // Matches trips to saved values by position, so no trip may be added, removed or moved while
    // the archive is being built.
    auto vratZpet = [&] {
        for (std::size_t i = 0; i < Vylety.size(); ++i) {
            Vylety[i]->SouborTrasy = puvodni[i].soubor;
            Vylety[i]->UlozenySoubor = puvodni[i].ulozeny;
            Vylety[i]->IDOblasti = puvodni[i].oblast;
            Vylety[i]->IDTrasy = puvodni[i].trasa;
        }
    };

    const fs::path docasny = DocasnyVedle(cil);
    platform::TZipUprava zip;
    std::string chyba;
    if (!zip.Otevri(docasny, true, chyba))
        return ChybaZapisu(docasny, cil, chyba);
    std::unique_ptr<TOblast> oblast;
    // Integer division: 3 trips advance by 33 each, more than 100 trips by 0. The test keeps an
    // empty diary from dividing by zero.
    const int krok = Vylety.empty() ? 0 : 100 / static_cast<int>(Vylety.size());
    for (const auto& vp : Vylety) {
        TVylet& v = *vp;
        // Each trip uses the same base name, so its file has to be read and removed before the
        // next trip is prepared.
        const fs::path pripraveny = PripravSouborVyletu(v, slozkaMap, stat, oblast, "temp_ulozit", prubeh, krok);
        std::string clen;
        if (!pripraveny.empty()) {
            // Trip 12 with a ".t" file becomes "12.t". A negative ID would give a name such as
            // "-1.t", which the check below refuses, leaving the trip without a stored route.
            clen = platform::formatInt(v.ID) + MalaPripona(pripraveny);
            const auto obsah = platform::readFile(pripraveny);
            std::error_code ec;
            fs::remove(pripraveny, ec);
            if (!JePlatnyClenVyletu(clen) || !obsah)
                clen.clear();
            else if (!zip.Pridej(clen, *obsah, chyba)) {
                vratZpet();
                return ChybaZapisu(docasny, cil, chyba);
            }
        }
        // Set for each trip, also with an empty name. The old references are cleared too, so the
        // written text points only at members of this archive.
        v.UlozenySoubor = clen;
        v.SouborTrasy.clear();
        v.IDOblasti = -1;
        v.IDTrasy = -1;
    }
    oblast.reset();
    if (prubeh)
        prubeh->NastavPozici(0);
    // The text is made only now, after the loop has given each trip its final member name.
    if (!zip.Pridej(kTextDeniku, Text(), chyba) || !zip.Zavri(chyba)) {
        vratZpet();
        return ChybaZapisu(docasny, cil, chyba);
    }
    // Even a complete archive is of no use if it cannot take the target's place, so the trips get
    // their old references back in that case too.
    const TVysledekDeniku v = NahradCil(docasny, cil);
    if (!v)
        vratZpet();
    return v;
}

fs::path TDenik::PripravTrasuVyletu(const TVylet& vylet, TStat& stat, std::unique_ptr<TOblast>& oblast,
                                    std::unique_ptr<TTrasa>& trasa, bool nacistOblasti,
                                    const fs::path& slozkaMap, TPrubeh* prubeh, std::string* chyba)
{
    // Cleared first, so each early return leaves the caller with no route instead of the one shown
    // before.
    trasa.reset();
    if (vylet.UlozenySoubor.empty())
        return {};
    // The member name comes from the diary file: only a trip's own name of digits and a route
    // extension ever reaches the file system, and the file is written under a fixed name.
    if (!JePlatnyClenVyletu(vylet.UlozenySoubor)) {
        if (chyba)
            *chyba = TextDeniku("ChybnyClen", vylet.UlozenySoubor);
        return {};
    }
    const fs::path docasna = VratDocasnouSlozku();
    if (docasna.empty())
        return {};
    const std::string pripona = MalaPripona(vylet.UlozenySoubor);
    const fs::path mistni = docasna / ("temp_prohlizet" + pripona);
    std::error_code ec;
    // The name is the same for all trips with this extension. Without the removal, a failed
    // extraction would leave an earlier trip's file here and that route would be loaded instead.
    fs::remove(mistni, ec);
    platform::TZipUprava zip;
    std::string duvod;
    if (JeSoubor(pracovniArchiv_) && zip.Otevri(pracovniArchiv_, false, duvod)) {
        if (const auto obsah = zip.Precti(vylet.UlozenySoubor, duvod)) {
            if (!platform::writeFileAtomic(mistni, *obsah, &duvod) && chyba)
                *chyba = TextDeniku("DenikNeulozen", Cp(mistni) + " (" + platform::utf8ToCp1250(duvod) + ")");
        }
        // The archive was only read, so it is dropped without writing.
        zip.Zahod();
    }
    oblast.reset();

    if (pripona != ".t") {
        // An empty route stands in until a track is converted. A GPS file without a usable track
        // therefore still gives a non-null `trasa`.
        trasa = std::make_unique<TTrasa>();
        TGpx gpx;
        // `stopa` points into `gpx`, so the conversion is done while that object still lives.
        if (const TTrack* stopa = PrvniStopa(gpx, mistni)) {
            double maxRychlost = 0;
            if (auto t = PrevedStopuNaTrasu(*stopa, 0, maxRychlost))
                trasa = std::move(t);
        }
        return mistni;
    }

    oblast = std::make_unique<TOblast>();
    // The file is missing when the working archive, the member or the write failed. `oblast` then
    // holds a new, empty area and `trasa` stays null.
    if (!JeSoubor(mistni))
        return {};
    if (!nacistOblasti) {
        TVysledekTrasy r = NactiSamostatnouTrasu(*oblast, slozkaMap, mistni, true, true, prubeh, 100);
        trasa = std::move(r.trasa);
    } else {
        TVysledekTrasyStatu r = stat.NactiOblastiProTrasu(slozkaMap, mistni, oblast, prubeh);
        trasa = std::move(r.Trasa);
    }
    // For a ".t" file the path is returned only with a route, so a non-empty result means that
    // `trasa` can be used.
    return trasa ? mistni : fs::path();
}
