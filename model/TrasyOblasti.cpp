// Reading and writing the files of route records: stored routes of an area, separate route files
// and the older separate route files named by their area.
#include "model/TrasyOblasti.h"

#include <algorithm>
#include <system_error>
#include <unordered_map>

#include "model/Hrana.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"

namespace fs = std::filesystem;

namespace {

// Record codes of the route record.
constexpr std::uint8_t KodID = 0x00;
constexpr std::uint8_t KodNazev = 0x01;
// The length, ascent and descent codes (0x02, 0x07, 0x08) matter to CtiHlavickyTras alone here;
// ctiZaznamyTras lets them fall through to its default case.
constexpr std::uint8_t KodDelka = 0x02;
constexpr std::uint8_t KodPoznamka = 0x03;
constexpr std::uint8_t KodNarocnost = 0x04;
constexpr std::uint8_t KodTypKola = 0x05;
// One field per item: the course comes as a run of fields with this code, whose values alternate
// between place ID and path ID.
constexpr std::uint8_t KodPrubeh = 0x06;
constexpr std::uint8_t KodStoupani = 0x07;
constexpr std::uint8_t KodKlesani = 0x08;

// Group type bytes of the separate route file.
constexpr char SkupinaHlavicka = 0x00;
constexpr char SkupinaMista = 0x01;
constexpr char SkupinaCesty = 0x02;
constexpr char SkupinaTrasy = 0x05;

std::string text(const char* utf8) { return platform::utf8ToCp1250(utf8); }

// Callers pass `popisUtf8` as a UTF-8 literal, converted here to windows-1250. `hodnota` is copied
// into a string because it views the file's bytes, which a caller such as NactiTrasu frees on
// return, while the error lives on.
TChybaCteni chyba(std::size_t pozice, int kod, std::string_view hodnota, const char* popisUtf8)
{
    TChybaCteni c;
    c.pozice = pozice;
    c.kod = kod;
    c.hodnota = std::string(hodnota);
    c.popis = text(popisUtf8);
    return c;
}

// The data end inside a record that starts at `zacatek`: both offsets are told.
TChybaCteni chybaKonce(std::size_t konec, std::size_t zacatek)
{
    TChybaCteni c = chyba(konec, -1, {}, "");
    c.popis = text("soubor trasy končí na pozici ") + std::to_string(konec) +
              text(" uprostřed záznamu trasy, který začíná na pozici ") + std::to_string(zacatek);
    // The text above already carries both offsets, so the error is marked as one whose position is
    // not to be told separately.
    c.sPozici = false;
    return c;
}

// Places and paths of an area by ID: the first in list order with an ID wins, as a walk of the
// list would find it, but in constant time per lookup.
class TRejstrik {
public:
    // The loops run by count because a null entry would end a plain cursor walk early. try_emplace
    // keeps the entry already there when an ID repeats. Building the index moves the cursors of
    // both lists, and places or paths added to them afterwards are not found through it.
    TRejstrik(TUkazateleNaUzly& uzly, TUkazateleNaHrany& hrany)
    {
        const int nu = uzly.VratPocet();
        for (int i = 0; i < nu; ++i)
            if (TUzel* u = i == 0 ? uzly.VratPrvni() : uzly.VratDalsi())
                mista_.try_emplace(u->ID, u);
        const int nh = hrany.VratPocet();
        for (int i = 0; i < nh; ++i)
            if (THrana* h = i == 0 ? hrany.VratPrvni() : hrany.VratDalsi())
                cesty_.try_emplace(h->ID, h);
    }
    // -1 is the placeholder of a missing entry and never resolves.
    TUzel* Misto(int id) const
    {
        if (id == -1)
            return nullptr;
        auto it = mista_.find(id);
        return it == mista_.end() ? nullptr : it->second;
    }
    THrana* Cesta(int id) const
    {
        if (id == -1)
            return nullptr;
        auto it = cesty_.find(id);
        return it == cesty_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<int, TUzel*> mista_;
    std::unordered_map<int, THrana*> cesty_;
};

// An empty string fails too. A string that passes has no dot, separator or drive letter in it,
// which SouborTrasOblasti relies on when it makes a file name of it.
bool jenCislice(std::string_view s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

namespace {

// The route records of `data` from offset `od` on; every offset told is the data's own.
std::optional<TChybaCteni> ctiZaznamyTras(std::string_view data, std::size_t od, TUkazateleNaUzly& uzly,
                                          TUkazateleNaHrany& hrany,
                                          std::vector<std::unique_ptr<TTrasa>>& trasy,
                                          const TPostup& postup)
{
    const TRejstrik rejstrik(uzly, hrany);
    // Null between records: that is how the loop knows to begin a new route, and how the check
    // after the loop recognises a record that was cut off.
    std::unique_ptr<TTrasa> trasa; // the record being read; created at its first field
    // Its parity tells what the next item is: 0 the start place, odd a path, even the end place of
    // a leg. The course 7, 12, 9, 15, 4 becomes PridejStart(7), then the leg of path 12 to place
    // 9, then the leg of path 15 to place 4.
    int polozka = 0;               // items of the place and path sequence so far
    THrana* cesta = nullptr;       // path of a leg whose end place comes next
    // Spaces the progress calls at least 100 bytes apart: after a call at offset 130 the next
    // comes at 230 or later.
    std::size_t dalsiPostup = 100;
    std::size_t zacatek = od; // where the record being read begins
    bool maID = false;        // the record has its ID field

    // The reader is given the whole of `data` and moved to `od`, not a cut-off tail, so that the
    // positions it tells count from the start of the file.
    TCteckaZaznamu ctecka(data);
    ctecka.NastavPozici(od);
    TPole pole;
    while (ctecka.CtiPole(pole)) {
        if (postup && pole.pozice >= dalsiPostup) {
            postup(static_cast<double>(pole.pozice) / static_cast<double>(data.size()));
            dalsiPostup = pole.pozice + 100;
        }
        if (!trasa) {
            trasa = std::make_unique<TTrasa>();
            polozka = 0;
            cesta = nullptr;
            maID = false;
            // The field's position is that of its value; the code byte that opens the record
            // stands one byte before it.
            zacatek = pole.pozice - 1;
        }
        // A route without places has an empty course: the record's last field, written as its
        // code byte and the record's end.
        const bool bezMist = pole.kod == KodPrubeh && polozka == 0 && pole.hodnota.empty() &&
                             pole.konec != KonecPolozky;
        // Filled for exactly those fields whose cases below dereference it, so a new numeric code
        // has to be added to this condition as well. The empty course is left out because an empty
        // value is no number and would be refused.
        std::optional<int> cislo;
        if (pole.kod == KodID || pole.kod == KodNarocnost || pole.kod == KodTypKola ||
            (pole.kod == KodPrubeh && !bezMist)) {
            cislo = CtiCele(pole.hodnota);
            if (!cislo)
                return chyba(pole.pozice, pole.kod, pole.hodnota, "hodnota není celé číslo");
        }
        switch (pole.kod) {
        case KodID:
            trasa->ID = *cislo;
            maID = true;
            break;
        case KodNazev:
            trasa->Nazev = std::string(pole.hodnota);
            break;
        case KodPoznamka:
            trasa->Text = std::string(pole.hodnota);
            break;
        case KodNarocnost:
            trasa->Narocnost = *cislo;
            break;
        case KodTypKola:
            trasa->TypKola = *cislo;
            break;
        case KodPrubeh:
            if (bezMist)
                break;
            // An ID that does not resolve is still handed on, as null, and still counted. Skipping
            // it would shift the parity, and the following places would be read as paths.
            if (polozka == 0)
                trasa->PridejStart(rejstrik.Misto(*cislo));
            else if (polozka % 2 == 1)
                cesta = rejstrik.Cesta(*cislo);
            else {
                // The leg waits until its end place is known, because PridejCestu takes the path
                // and the place together.
                trasa->PridejCestu(cesta, rejstrik.Misto(*cislo));
                cesta = nullptr;
            }
            ++polozka;
            break;
        default:
            // The totals are rebuilt from the paths; unknown codes are skipped.
            break;
        }
        if (pole.konec == KonecZaznamu || pole.konec == KonecSkupiny) {
            // Each record is a route: one without its ID (a single byte may end a record) would
            // make routes many times the file's size.
            if (!maID)
                return chyba(zacatek, -1, {}, "záznam trasy nemá ID (pole 0), začíná");
            // A sequence that stops after a path keeps that leg, as a leg without its end.
            if (polozka % 2 == 0 && polozka > 0)
                trasa->PridejCestu(cesta, nullptr);
            // The move leaves `trasa` null, so the next field starts a new record with its
            // counters reset. The reader now stands behind the terminator, where that record would
            // begin.
            trasy.push_back(std::move(trasa));
            zacatek = ctecka.Pozice();
        }
    }
    // Two ways to be cut short: fields were read but no record end came, or the reader stopped
    // inside a field. Empty data meets neither condition and gives no routes and no error.
    if (trasa || ctecka.Nedokonceno())
        return chybaKonce(data.size(), zacatek);
    return std::nullopt;
}

// Reads on through the last record even though just the first is returned, so a malformed later
// record turns the whole result into an error. Data without records gives neither a route nor an
// error.
TVysledekTrasy prvniTrasa(std::string_view data, std::size_t od, TUkazateleNaUzly& uzly, TUkazateleNaHrany& hrany,
                          const TPostup& postup)
{
    TVysledekTrasy v;
    std::vector<std::unique_ptr<TTrasa>> trasy;
    v.chyba = ctiZaznamyTras(data, od, uzly, hrany, trasy, postup);
    if (!v.chyba && !trasy.empty())
        v.trasa = std::move(trasy.front());
    return v;
}

} // namespace

std::optional<TChybaCteni> CtiZaznamyTras(std::string_view data, TUkazateleNaUzly& uzly,
                                          TUkazateleNaHrany& hrany,
                                          std::vector<std::unique_ptr<TTrasa>>& trasy,
                                          const TPostup& postup)
{
    return ctiZaznamyTras(data, 0, uzly, hrany, trasy, postup);
}

TVysledekTrasy CtiTrasu(std::string_view data, TUkazateleNaUzly& uzly, TUkazateleNaHrany& hrany,
                        const TPostup& postup)
{
    return prvniTrasa(data, 0, uzly, hrany, postup);
}

TVysledekTrasy CtiUsekTras(std::string_view soubor, std::size_t usek, TUkazateleNaUzly& uzly,
                           TUkazateleNaHrany& hrany)
{
    // An offset beyond the end is drawn back to the end, where nothing is left to read, so the
    // result is a null route.
    return prvniTrasa(soubor, std::min(usek, soubor.size()), uzly, hrany, {});
}

// Splits records just as ctiZaznamyTras does, but takes the stored totals, having no paths to add
// them up from. The course, difficulty and bicycle type are skipped unchecked, so a file can list
// here without error and still fail when its routes are read in full. New headers are appended to
// those already in `hlavicky`.
std::optional<TChybaCteni> CtiHlavickyTras(std::string_view data, THlavickyTras& hlavicky)
{
    std::unique_ptr<THlavickaTrasy> h;
    std::size_t zacatek = 0;
    bool maID = false;
    TCteckaZaznamu ctecka(data);
    TPole pole;
    while (ctecka.CtiPole(pole)) {
        if (!h) {
            h = std::make_unique<THlavickaTrasy>();
            maID = false;
        }
        switch (pole.kod) {
        case KodID:
            maID = true;
            if (auto v = CtiCele(pole.hodnota))
                h->ID = *v;
            else
                return chyba(pole.pozice, pole.kod, pole.hodnota, "hodnota není celé číslo");
            break;
        case KodNazev:
            h->Nazev = std::string(pole.hodnota);
            break;
        case KodDelka:
        case KodStoupani:
        case KodKlesani:
            // The nested condition picks the member to be written: the parsed number goes to the
            // length, the ascent or the descent according to the field code.
            if (auto v = CtiDesetinne(pole.hodnota))
                (pole.kod == KodDelka ? h->Delka : pole.kod == KodStoupani ? h->Stoupani : h->Klesani) = *v;
            else
                return chyba(pole.pozice, pole.kod, pole.hodnota, "hodnota není číslo");
            break;
        default:
            break;
        }
        if (pole.konec == KonecZaznamu || pole.konec == KonecSkupiny) {
            if (!maID)
                return chyba(zacatek, -1, {}, "záznam trasy nemá ID (pole 0), začíná");
            hlavicky.Pridej(std::move(h));
            zacatek = ctecka.Pozice();
        }
    }
    if (h || ctecka.Nedokonceno())
        return chybaKonce(data.size(), zacatek);
    return std::nullopt;
}

std::optional<fs::path> SouborTrasOblasti(const fs::path& slozka, const std::string& zaklad)
{
    if (!jenCislice(zaklad))
        return std::nullopt;
    return slozka / (zaklad + ".trt");
}

std::optional<TChybaCteni> NactiTrasy(TUkazateleNaTrasy& ulozene, const fs::path& soubor,
                                      TUkazateleNaUzly& uzly, TUkazateleNaHrany& hrany,
                                      const TPostup& postup)
{
    std::error_code ec;
    // Only a file known to be absent counts as an area without routes. When the check itself
    // fails, `ec` is set and the read below decides; if that fails as well, the list keeps its
    // routes.
    if (!fs::exists(soubor, ec) && !ec) {
        ulozene.SmazVse();
        return std::nullopt;
    }
    const auto data = platform::readFile(soubor);
    if (!data)
        return chyba(0, -1, {}, "soubor tras nelze přečíst");
    // Routes gather here first, so an error in the last record of the file still leaves `ulozene`
    // untouched; the routes read up to then are freed with this vector.
    std::vector<std::unique_ptr<TTrasa>> trasy;
    if (auto c = CtiZaznamyTras(*data, uzly, hrany, trasy, postup))
        return c;
    ulozene.SmazVse();
    // Ownership passes from the smart pointers to the list, which holds plain pointers and deletes
    // routes only through its Smaz methods.
    for (auto& t : trasy)
        ulozene.Pridej(t.release());
    return std::nullopt;
}

TVysledekTrasy NactiTrasu(const fs::path& soubor, TUkazateleNaUzly& uzly, TUkazateleNaHrany& hrany,
                          const TPostup& postup)
{
    const auto data = platform::readFile(soubor);
    if (!data) {
        TVysledekTrasy v;
        v.chyba = chyba(0, -1, {}, "soubor trasy nelze přečíst");
        return v;
    }
    return CtiTrasu(*data, uzly, hrany, postup);
}

std::string ZaznamyTras(TUkazateleNaTrasy& trasy, const TPostup& postup)
{
    std::string out;
    const int n = trasy.VratPocet();
    int i = 0;
    // The walk uses the list's own cursor, so a caller in the middle of its own walk of `trasy`
    // loses its place. It ends at the first null entry.
    for (TTrasa* t = trasy.VratPrvni(); t; t = trasy.VratDalsi()) {
        t->Uloz(out);
        ++i;
        if (postup && n > 0)
            postup(static_cast<double>(i) / n);
    }
    return out;
}

TVysledekZapisu UlozTrasy(TUkazateleNaTrasy& trasy, const fs::path& soubor, bool zaloha,
                          const TPostup& postup)
{
    TVysledekZapisu v;
    // The records are built once, before any file is touched, so the main file and its backup get
    // the same bytes.
    const std::string data = ZaznamyTras(trasy, postup);
    std::string proc;
    if (!platform::writeFileAtomic(soubor, data, &proc)) {
        v.ok = false;
        v.chyba = text("Soubor tras se nepodařilo uložit: ") + platform::utf8ToCp1250(proc);
        return v;
    }
    // Reached once the main file is written. A failure from here on returns ok = false although
    // the routes are stored, and the message says so. For Data/123.trt the copy is
    // Data/Zaloha/123.trt.
    if (zaloha) {
        const fs::path kopie = soubor.parent_path() / "Zaloha" / soubor.filename();
        std::error_code ec;
        fs::create_directories(kopie.parent_path(), ec);
        // `ec` is tested, not the return value, because create_directories also returns false when
        // the folder already exists. With `ec` set the copy is not attempted and `proc` keeps the
        // folder's error.
        if (ec)
            proc = ec.message();
        if (ec || !platform::writeFileAtomic(kopie, data, &proc)) {
            v.ok = false;
            v.chyba = text("Soubor tras je uložen, ale jeho záložní kopii se nepodařilo vytvořit: ") +
                      platform::utf8ToCp1250(proc);
        }
    }
    return v;
}

std::string SamostatnaTrasa(const std::string& oblasti, const TTrasa& trasa)
{
    // Each place and path once, by ID, in route order; missing entries have nothing to write.
    std::vector<const TUzel*> mista;
    std::vector<const THrana*> cesty;
    {
        // The insertion succeeds for the first occurrence of an ID only, so a loop through places
        // 7, 9, 7 writes two place records. The route record still lists all three.
        std::unordered_map<int, bool> videno;
        for (const TUzel* u : MistaTrasy(trasa))
            if (u && videno.try_emplace(u->ID, true).second)
                mista.push_back(u);
        // Places and paths are numbered separately: without this, path 7 would be dropped because
        // place 7 had been seen.
        videno.clear();
        for (const THrana* h : CestyTrasy(trasa))
            if (h && videno.try_emplace(h->ID, true).second)
                cesty.push_back(h);
    }

    std::string out;
    out.push_back(SkupinaHlavicka);
    UlozPole(0x00, oblasti, KonecSkupiny, out);
    // A group without records would leave a type byte that the reader takes for the next group.
    if (!mista.empty()) {
        out.push_back(SkupinaMista);
        // The last record closes the group instead of just itself; with a single record that is
        // the first one.
        for (size_t i = 0; i < mista.size(); ++i)
            mista[i]->UlozDoSouboru(out, i + 1 < mista.size() ? KonecZaznamu : KonecSkupiny);
    }
    if (!cesty.empty()) {
        out.push_back(SkupinaCesty);
        for (size_t i = 0; i < cesty.size(); ++i)
            cesty[i]->UlozDoSouboru(out, i + 1 < cesty.size() ? KonecZaznamu : KonecSkupiny);
    }
    // The route section comes last, after the places and paths its IDs refer to, and is written
    // even for a route without places.
    out.push_back(SkupinaTrasy);
    trasa.Uloz(out);
    return out;
}

TVysledekZapisu UlozTrasuDoSouboru(const fs::path& soubor, const std::string& oblasti, const TTrasa& trasa)
{
    TVysledekZapisu v;
    std::string proc;
    if (!platform::writeFileAtomic(soubor, SamostatnaTrasa(oblasti, trasa), &proc)) {
        v.ok = false;
        v.chyba = text("Soubor trasy se nepodařilo uložit: ") + platform::utf8ToCp1250(proc);
    }
    return v;
}

namespace {

// All or nothing: "12;34" gives two numbers, while "12;3x" clears the 12 already taken and sets
// the error. An empty item between separators, as in "12;;34", is refused, but a single trailing
// ';' is accepted, as is an empty list, which gives no numbers and no error.
void rozdelOblasti(TOblastiTrasy& o)
{
    std::string_view s = o.seznam;
    while (!s.empty()) {
        const auto p = s.find(';');
        const std::string_view cislo = s.substr(0, p);
        if (!jenCislice(cislo)) {
            o.cisla.clear();
            o.chyba = chyba(1, 0, o.seznam, "seznam map trasy obsahuje jiné než číslo mapy");
            return;
        }
        o.cisla.emplace_back(cislo);
        if (p == std::string_view::npos)
            break;
        s.remove_prefix(p + 1);
    }
}

} // namespace

TOblastiTrasy CtiOblastiZTrasy(std::string_view data)
{
    TOblastiTrasy o;
    if (data.size() < 2 || data[0] != SkupinaHlavicka || data[1] != 0x00) {
        o.chyba = chyba(0, -1, {}, "soubor nezačíná hlavičkou trasy");
        return o;
    }
    // The value runs up to its terminator; only 0x00 ends the header record.
    const std::size_t konec = data.find_first_of(std::string_view("\x00\x01\x02\x03", 4), 2);
    if (konec == std::string::npos || data[konec] != 0x00) {
        o.chyba = chyba(2, 0, {}, "hlavička trasy je useknutá nebo vadná");
        return o;
    }
    // For the bytes 00 00 "12;34" 00 the terminator is found at offset 7, and the five characters
    // from offset 2 make the list.
    o.seznam = std::string(data.substr(2, konec - 2));
    rozdelOblasti(o);
    return o;
}

TOblastiTrasy NactiOblastiZTrasy(const fs::path& soubor)
{
    const auto obsah = platform::readFile(soubor);
    if (!obsah) {
        TOblastiTrasy o;
        o.chyba = chyba(0, -1, {}, "soubor trasy nelze přečíst");
        return o;
    }
    return CtiOblastiZTrasy(*obsah);
}

TOblastiTrasy VratOblastiTrasy(const fs::path& soubor)
{
    std::string pripona = soubor.extension().string();
    // Only the letters A to Z are lowered, so ".T" and ".T123" are recognised like ".t" and
    // ".t123".
    for (char& c : pripona)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (pripona == ".t")
        return NactiOblastiZTrasy(soubor);
    TOblastiTrasy o;
    const std::string jmeno = soubor.filename().string();
    // The number is cut from the whole file name, then checked against the extension: "vylet.t123"
    // has an extension of five characters and gives "123", while "vylet.t12" is refused for its
    // length. A name shorter than three characters is taken whole, which keeps substr within
    // range.
    o.seznam = jmeno.size() >= 3 ? jmeno.substr(jmeno.size() - 3) : jmeno;
    if (pripona.size() != 5 || pripona[1] != 't' || !jenCislice(o.seznam)) {
        o.chyba = chyba(0, -1, o.seznam, "přípona souboru trasy neudává číslo mapy");
        return o;
    }
    o.cisla.push_back(o.seznam);
    return o;
}

// ---------------------------------------------------------------------------------------------

namespace {

// Moves the progress bar from where it stood by the fraction of `rozsah`.
TPostup postupPruhu(TPrubeh* prubeh, int rozsah)
{
    // Without a bar the result is an empty function, which the readers and writers test for before
    // calling.
    if (!prubeh)
        return {};
    const int start = prubeh->Pozice();
    // The starting position is captured once, so each call sets the bar from there and steps do
    // not add up: from 40 with a range of 20, a fraction of 0.5 gives 50. The bar must outlive the
    // returned function.
    return [prubeh, start, rozsah](double podil) {
        prubeh->NastavPozici(start + static_cast<int>(podil * rozsah));
    };
}

TChybaCteni chybaCisla(const std::string& zaklad)
{
    return chyba(0, -1, zaklad, "číslo mapy smí mít jen číslice");
}

} // namespace

std::optional<TChybaCteni> NactiTrasy(TOblast& oblast, const fs::path& slozka, TPrubeh* prubeh, int rozsah)
{
    const auto soubor = SouborTrasOblasti(slozka, oblast.Soubor);
    if (!soubor)
        return chybaCisla(oblast.Soubor);
    // The file is read into a new list, and the area's own is replaced only after success. The
    // area must already have its place and path lists, which are dereferenced here.
    auto nove = std::make_unique<TUkazateleNaTrasy>();
    if (auto c = NactiTrasy(*nove, *soubor, *oblast.Uzly, *oblast.Hrany, postupPruhu(prubeh, rozsah))) {
        nove->SmazVse();
        return c;
    }
    // The old routes are deleted explicitly because replacing the list would free just the list.
    // Pointers to them held elsewhere are invalid from here on.
    if (oblast.Trasy)
        oblast.Trasy->SmazVse();
    oblast.Trasy = std::move(nove);
    return std::nullopt;
}

TVysledekTrasy NactiTrasu(TOblast& oblast, const fs::path& soubor, TPrubeh* prubeh, int rozsah)
{
    return NactiTrasu(soubor, *oblast.Uzly, *oblast.Hrany, postupPruhu(prubeh, rozsah));
}

TVysledekTrasy NactiSamostatnouTrasu(TOblast& oblast, const fs::path& slozka, const fs::path& soubor,
                                     bool propojit, bool uplne, TPrubeh* prubeh, int rozsah)
{
    TVysledekTrasy v;
    const auto data = platform::readFile(soubor);
    if (!data) {
        v.chyba = chyba(0, -1, {}, "soubor trasy nelze přečíst");
        return v;
    }
    // Has to run before the route is read: it can add the file's places and paths to the area,
    // where the route's IDs are then looked up, and it tells where the route section starts. The
    // bar moves during this step alone.
    const TVysledekNacteni n = oblast.NactiData(*data, slozka, propojit, uplne, false, prubeh, rozsah);
    if (!n) {
        // The loader's message names the route file and the offset.
        v.chyba = chyba(0, -1, {}, "");
        // The loader's text is put in as it stands, past the UTF-8 conversion that chyba applies
        // to its own argument.
        v.chyba->popis = n.Chyba;
        v.chyba->sPozici = false;
        return v;
    }
    // A file without a route section is not an error: both the route and the error stay empty, so
    // a caller has to test the route as well.
    if (n.UsekTras == TVysledekNacteni::kBezTras || n.UsekTras > data->size())
        return v;
    return CtiUsekTras(*data, n.UsekTras, *oblast.Uzly, *oblast.Hrany);
}

TVysledekZapisu UlozTrasy(TOblast& oblast, const fs::path& slozka, TPrubeh* prubeh, int rozsah)
{
    TVysledekZapisu v;
    const auto soubor = SouborTrasOblasti(slozka, oblast.Soubor);
    // A missing list is refused, not treated as an empty one, since writing that would replace the
    // stored routes with an empty file. When the file base is wrong too, that is the error told.
    if (!soubor || !oblast.Trasy) {
        v.ok = false;
        v.chyba = soubor ? text("Trasy mapy nebyly načteny, není co uložit.") : chybaCisla(oblast.Soubor).Zprava();
        return v;
    }
    return UlozTrasy(*oblast.Trasy, *soubor, oblast.ZalohovatTrasy, postupPruhu(prubeh, rozsah));
}

TVysledekZapisu UlozTrasuDoSouboru(TOblast& oblast, const fs::path& soubor, const TTrasa& trasa)
{
    return UlozTrasuDoSouboru(soubor, oblast.Soubor, trasa);
}

fs::path SPriponouTrasy(const fs::path& soubor)
{
    const std::string s = soubor.string();
    // The ending is appended, not exchanged: "vylet" becomes "vylet.t" and "vylet.gpx" becomes
    // "vylet.gpx.t", while "vylet.T" stays as typed. The length test comes first because the
    // second character from the end is read.
    if (s.size() >= 2 && s[s.size() - 2] == '.' && (s.back() == 't' || s.back() == 'T'))
        return soubor;
    return fs::path(s + ".t");
}
