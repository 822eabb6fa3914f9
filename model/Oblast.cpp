// The area header and its neighbour list, and the area's life in memory and on disk: loading
// the area file and the media file, linking, merging, the bounding box and saving.
#include "model/Oblast.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>
#include <unistd.h>
#include <unordered_map>

#include "model/Data.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Instalace.h"
#include "model/Uklid.h"
#include "model/NazvyKonstant.h"
#include "model/Uzel.h"
#include "model/Zaznam.h"
#include "model/Zurnal.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Radek.h"
#include "platform/Soubor.h"
#include "model/Trasa.h"

namespace fs = std::filesystem;

namespace {

// Messages are written here in UTF-8 and handed out in windows-1250 like every model text.
std::string cz(std::string_view utf8) { return platform::utf8ToCp1250(utf8); }

std::string cesta(const fs::path& p) { return platform::utf8ToCp1250(p.string()); }

constexpr double kFloatMax = 3.4028234663852886e38;

// File base names (area numbers; the catalogue takes only digits) become file names in the
// given folder: one that is empty or could name a file elsewhere is refused.
bool jeCisloOblasti(std::string_view zaklad)
{
    return !zaklad.empty() && zaklad != "." && zaklad != ".." && zaklad.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string chybaZakladu(std::string_view zaklad)
{
    return cz("Neplatný název souboru mapy: \"") + std::string(zaklad) + "\"";
}

const char* const kNazvyStatu[] = {
    "", "Česko", "Slovensko", "Itálie", "Slovinsko", "Německo", "Rakousko",
    "Řecko", "Polsko", "Chorvatsko", "Rumunsko", "Ukrajina",
};

const char* druhZaznamu(int skupina)
{
    switch (skupina) {
    case 0: return "hlavička";
    case 1: return "místo";
    case 2: return "cesta";
    case 3: return "médium";
    case 4: return "objekt";
    default: return "záznam";
    }
}

// The kind of file the loader reads, as its messages name it: an area file, or a separate route
// file, which holds the same groups before its route section.
const char* souboru(bool trasy) { return trasy ? "souboru trasy" : "souboru oblasti"; }
const char* soubor(bool trasy) { return trasy ? "Soubor trasy" : "Soubor oblasti"; }

// A field value that does not convert, as one line for the message box.
std::string chybaPole(int skupina, const TPole& pole, std::string_view hodnota, bool trasy = false)
{
    return cz("Chybná hodnota v ") + cz(souboru(trasy)) + " (" + cz(druhZaznamu(skupina)) + cz(", pole ")
         + std::to_string(pole.kod) + cz(", bajt ") + std::to_string(pole.pozice) + "): \""
         + std::string(hodnota.substr(0, 60)) + "\"";
}

// The file's bytes end inside a record, or right after a terminator that promises more.
std::string chybaKonce(std::size_t pozice, bool trasy = false)
{
    return cz(soubor(trasy)) + cz(" končí uprostřed záznamu (bajt ") + std::to_string(pozice) + ")";
}

// Where the route section starts when the group whose type byte stands just before `i` is empty
// and the route section follows at once (a separate route file of one place has no path; its
// paths group may still be written, as a type byte alone). The route record's first field is its
// ID, code 0, whose value starts with a digit or '-', never with a type byte; read as records of
// the empty group, the same bytes would end it at once with a type byte that no file has.
std::size_t usekTrasPoPrazdneSkupine(std::string_view data, std::size_t i, int typ)
{
    std::size_t j = i;
    if (typ == 1 && j < data.size() && data[j] == 0x02)
        ++j; // the paths group empty too
    if (j + 2 < data.size() && data[j] == 0x05 && data[j + 1] == 0x00
        && static_cast<unsigned char>(data[j + 2]) > 0x05)
        return j + 1;
    return TVysledekNacteni::kBezTras;
}

// The text "18.$92822" stands for 30 in old files: the value up to and including its last
// occurrence reads as "30", what follows is kept.
inline constexpr std::string_view kStaraTricet = "18.$92822";

std::string_view opravDlouhouHodnotu(std::string_view hodnota, std::string& pracovni)
{
    if (hodnota.find('$') == std::string_view::npos)
        return hodnota;
    const std::size_t i = hodnota.rfind(kStaraTricet);
    if (i == std::string_view::npos)
        return hodnota;
    pracovni = "30";
    pracovni.append(hodnota.substr(i + kStaraTricet.size()));
    return pracovni;
}

// Called for every field: most values are too short to hold the marker.
inline std::string_view opravHodnotu(std::string_view hodnota, std::string& pracovni)
{
    return hodnota.size() < kStaraTricet.size() ? hodnota : opravDlouhouHodnotu(hodnota, pracovni);
}

// A field of a merged file whose integer value is raised by 3000; false when it is no integer
// or the raised value does not fit.
bool posunID(std::string_view hodnota, int posun, std::string& vysledek)
{
    const auto v = platform::parseInt64(hodnota);
    if (!v)
        return false;
    const std::int64_t n = *v + posun;
    if (n > std::numeric_limits<std::int32_t>::max() || n < std::numeric_limits<std::int32_t>::min())
        return false;
    vysledek = platform::formatInt(n);
    return true;
}

bool posouvaSe(int skupina, int kod)
{
    switch (skupina) {
    case 1: return kod == 0 || kod == 8;
    case 2: return kod == 0 || kod == 1 || kod == 2;
    case 3: return kod == 0;
    case 4: return kod == 0;
    default: return false;
    }
}

void posunPrubeh(TPrubeh* prubeh, int zacatek, long long hotovo, long long celkem, int rozsah)
{
    if (prubeh && celkem > 0)
        prubeh->NastavPozici(zacatek + static_cast<int>(hotovo * rozsah / celkem));
}

// Objects by ID, the first one added winning for an ID given twice. Each ID found has a slot
// 0..velikost()-1. IDs of an area are usually dense (1 to n), so the ID itself, less the lowest,
// is the slot; sparse IDs are looked up in a hash map.
template <typename T>
class IndexPodleID {
public:
    void pridej(int32_t id, T* t) { vse_.push_back({id, t}); }
    void sestav()
    {
        if (vse_.empty())
            return;
        const auto [mn, mx] = std::minmax_element(vse_.begin(), vse_.end(),
                                                  [](const auto& a, const auto& b) { return a.first < b.first; });
        const std::int64_t rozpeti = static_cast<std::int64_t>(mx->first) - mn->first + 1;
        if (rozpeti <= 4 * static_cast<std::int64_t>(vse_.size()) + 64) {
            husty_ = true;
            nejmensi_ = mn->first;
            sloty_.assign(static_cast<std::size_t>(rozpeti), nullptr);
            for (const auto& [id, t] : vse_) {
                T*& misto = sloty_[static_cast<std::size_t>(static_cast<std::int64_t>(id) - nejmensi_)];
                if (!misto)
                    misto = t;
            }
        } else {
            mapa_.reserve(vse_.size() * 2);
            for (const auto& [id, t] : vse_)
                if (mapa_.emplace(id, sloty_.size()).second)
                    sloty_.push_back(t);
        }
        vse_.clear();
        vse_.shrink_to_fit();
    }
    // The slot of the ID's object, or kNikde.
    static constexpr std::size_t kNikde = static_cast<std::size_t>(-1);
    std::size_t velikost() const { return sloty_.size(); }
    std::size_t misto(int32_t id) const
    {
        if (husty_) {
            const std::int64_t i = static_cast<std::int64_t>(id) - nejmensi_;
            return i >= 0 && i < static_cast<std::int64_t>(sloty_.size()) && sloty_[static_cast<std::size_t>(i)]
                       ? static_cast<std::size_t>(i)
                       : kNikde;
        }
        const auto it = mapa_.find(id);
        return it == mapa_.end() ? kNikde : it->second;
    }
    T* vSlotu(std::size_t i) const { return sloty_[i]; }
    T* najdi(int32_t id) const
    {
        const std::size_t i = misto(id);
        return i == kNikde ? nullptr : sloty_[i];
    }

private:
    std::vector<std::pair<int32_t, T*>> vse_;
    std::vector<T*> sloty_; // dense: by ID less nejmensi_, null where no object has the ID
    bool husty_ = false;
    std::int64_t nejmensi_ = 0;
    std::unordered_map<int32_t, std::size_t> mapa_;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Neighbours

void TSpojOblast::ZobrazVSeznamu(platform::TRadek& radek, const TNazvyKonstant& nazvy,
                                 std::span<THlavickaOblasti* const> hlavicky)
{
    radek.Caption = std::to_string(IDOblasti);
    for (const THlavickaOblasti* h : hlavicky)
        if (h && h->ID == IDOblasti) {
            radek.Caption = h->Nazev;
            break;
        }
    radek.SmazSubItems();
    radek.PridejSubItem(nazvy.NazevPolohySvu[Poloha]); // empty for a side outside the table
    radek.Data = this;
}

TSpojOblast* TSpojOblasti::VratPolozku(int i) const
{
    return i >= 0 && i < VratPocet() ? spoje_[static_cast<std::size_t>(i)].get() : nullptr;
}

void TSpojOblasti::Pridej(TSpojOblast* spoj) { spoje_.emplace_back(spoj); }

std::string TSpojOblasti::PrevedNaText() const
{
    static const char kPismena[] = {'S', 'J', 'Z', 'V'};
    std::string s;
    for (const auto& sp : spoje_) {
        s += sp->IDOblasti == 0 ? std::string("000") : std::to_string(sp->IDOblasti);
        s += sp->Poloha >= 0 && sp->Poloha < 4 ? kPismena[sp->Poloha] : 'S';
        s += sp->Priznak ? '1' : '0';
        s += ';';
    }
    return s;
}

bool TSpojOblasti::NactiZTextu(std::string_view text)
{
    spoje_.clear();
    while (!text.empty()) {
        const std::size_t st = text.find(';');
        std::string polozka(text.substr(0, st));
        text = st == std::string_view::npos ? std::string_view() : text.substr(st + 1);
        if (polozka.size() < 5)
            polozka.insert(0, 5 - polozka.size(), ' ');
        const auto id = platform::parseInt(std::string_view(polozka).substr(0, 3));
        if (!id)
            return false;
        auto sp = std::make_unique<TSpojOblast>();
        sp->IDOblasti = *id;
        switch (polozka[3]) {
        case 'J': sp->Poloha = 1; break;
        case 'S': sp->Poloha = 0; break;
        case 'V': sp->Poloha = 3; break;
        case 'Z': sp->Poloha = 2; break;
        default: sp->Poloha = 0; break;
        }
        sp->Priznak = polozka[4] != '0';
        spoje_.push_back(std::move(sp));
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Header

THlavickaOblasti::THlavickaOblasti() : Sousede(std::make_unique<TSpojOblasti>()) {}

THlavickaOblasti::~THlavickaOblasti() = default;

bool THlavickaOblasti::NactiPole(int kod, std::string_view hodnota)
{
    auto cele = [&](int32_t& cil) {
        const auto v = CtiCele(hodnota);
        if (v)
            cil = *v;
        return v.has_value();
    };
    auto realne = [&](double& cil) {
        const auto v = CtiDesetinneOblasti(hodnota);
        if (v)
            cil = *v;
        return v.has_value();
    };
    switch (kod) {
    case 0: return cele(ID);
    case 1: return cele(Stat);
    case 2: Nazev = hodnota; return true;
    case 3: Spravce = hodnota; return true;
    case 4: EmailSpravce = hodnota; return true;
    case 5: Text = hodnota; return true;
    case 6: return cele(PocetUzlu);
    case 7: return cele(PocetHran);
    case 8: return cele(PocetLetnichFotek);
    case 9: return cele(PocetTextu);
    case 10: return realne(Zapad);
    case 11: return realne(Sever);
    case 12: return realne(Vychod);
    case 13: return realne(Jih);
    case 14: DalsiText = hodnota; return true;
    case 15: return cele(PocetEntit);
    case 16: return cele(PocetFotek);
    case 17: return Sousede->NactiZTextu(hodnota);
    default: return true;
    }
}

std::string THlavickaOblasti::VratNazevStatu() const
{
    return Stat >= 1 && Stat <= 11 ? cz(kNazvyStatu[Stat]) : std::string();
}

TVysledekOblasti THlavickaOblasti::NactiHlavicku(const fs::path& slozka, const std::string& zaklad)
{
    TVysledekOblasti v;
    if (!jeCisloOblasti(zaklad)) {
        v.Otevreno = false;
        v.Chyba = chybaZakladu(zaklad);
        return v;
    }
    const fs::path p = slozka / (zaklad + ".obl");
    std::ifstream f(p, std::ios::binary);
    if (!f) {
        v.Otevreno = false;
        v.Chyba = cz("Soubor oblasti nelze otevřít: ") + cesta(p);
        return v;
    }
    Soubor = zaklad;
    // Only the first bytes of the file are read, whatever its size: the bytes are walked as they
    // arrive (a code byte of any value, then the value up to its terminator) until a field ends
    // with 0x00.
    std::string data;
    char kus[4096];
    std::size_t i = 1;
    bool kodovyBajt = true;
    std::size_t konec = std::string::npos;
    while (konec == std::string::npos) {
        if (i >= data.size()) {
            if (!f)
                break;
            f.read(kus, sizeof kus);
            if (f.gcount() <= 0)
                break;
            data.append(kus, static_cast<std::size_t>(f.gcount()));
            continue;
        }
        const auto b = static_cast<unsigned char>(data[i]);
        if (kodovyBajt)
            kodovyBajt = false;
        else if (b == 0x00)
            konec = i;
        else if (b == 0x01 || b == 0x02)
            kodovyBajt = true;
        ++i;
    }
    if (data.empty() || data[0] != '\0') {
        v.Chyba = cz("Soubor oblasti nezačíná hlavičkou: ") + cesta(p);
        return v;
    }
    if (konec == std::string::npos) {
        v.Chyba = chybaKonce(data.size());
        return v;
    }
    TCteckaZaznamu c(std::string_view(data).substr(0, konec + 1));
    c.CtiBajt();
    TPole pole;
    std::string pracovni;
    while (c.CtiPole(pole)) {
        const std::string_view h = opravHodnotu(pole.hodnota, pracovni);
        if (!NactiPole(pole.kod, h)) {
            v.Chyba = chybaPole(0, pole, h);
            return v;
        }
    }
    return v;
}

// ---------------------------------------------------------------------------------------------
// Area

TOblast::TOblast()
    : Uzly(std::make_unique<TUkazateleNaUzly>()), Hrany(std::make_unique<TUkazateleNaHrany>()),
      Media(std::make_unique<TUkazateleNaData>()), Entity(std::make_unique<TUkazateleNaEntity>()),
      Mezivysledky(std::make_unique<TUkazateleNaTrasy>())
{
}

TOblast::~TOblast()
{
    // Routes refer to places and paths, so they go first.
    if (Trasy)
        Trasy->SmazVse();
    Mezivysledky->SmazVse();
    Uzly->SmazVse();
    Hrany->SmazVse();
    Entity->SmazVse();
    Media->SmazVse();
}

void TOblast::NastavOkrajeStatu()
{
    if (Stat == 1) {
        Zapad = 12.2;
        Vychod = 18.8;
        Sever = 51.053763442;
        Jih = 48.56223118;
    } else if (Stat == 2) {
        Zapad = 16.834444;
        Vychod = 22.572222;
        Sever = 49.615;
        Jih = 47.731944;
    }
}

void TOblast::SpocitejOkraje()
{
    if (Uzly->VratPocet() == 0) {
        NastavOkrajeStatu();
        return;
    }
    // The maxima start at the lowest value, not at the smallest positive one, so areas west of
    // Greenwich or south of the equator get their real edges.
    Zapad = Jih = kFloatMax;
    Vychod = Sever = -kFloatMax;
    auto zahrn = [this](double x, double y) {
        if (x < Zapad)
            Zapad = x;
        if (x > Vychod)
            Vychod = x;
        if (y < Jih)
            Jih = y;
        if (y > Sever)
            Sever = y;
    };
    for (TUzel* u = Uzly->VratPrvni(); u; u = Uzly->VratDalsi())
        zahrn(u->ZemDelka, u->ZemSirka);
    for (THrana* h = Hrany->VratPrvni(); h; h = Hrany->VratDalsi())
        for (const TBod* b : h->Tvar->Body())
            zahrn(b->x, b->y);
    if (Jih == Sever) {
        Jih -= 0.02;
        Sever += 0.02;
    }
    if (Zapad == Vychod) {
        Zapad -= 0.03;
        Vychod += 0.03;
    }
}

int TOblast::ZjistiNoveIDDat() const
{
    int nejvyssi = 0;
    for (const TData* d : Media->Polozky())
        if (d && d->ID > nejvyssi)
            nejvyssi = d->ID;
    return nejvyssi + 1;
}

void TOblast::OdstranPropojeni()
{
    ZaznamenejZmenuGrafu(); // ends are written directly below
    for (THrana* h = Hrany->VratPrvni(); h; h = Hrany->VratDalsi()) {
        h->Uzel1 = nullptr;
        h->Uzel2 = nullptr;
    }
    for (TUzel* u = Uzly->VratPrvni(); u; u = Uzly->VratDalsi()) {
        u->OdstranVsechnyHrany();
        u->Media->Vyprazdni();
    }
}

void TOblast::Propoj(TPrubeh* prubeh, int rozsah)
{
    ZaznamenejZmenuGrafu(); // ends are written directly below
    const int zacatek = prubeh ? prubeh->Pozice() : 0;
    const long long celkem = static_cast<long long>(Hrany->VratPocet()) + Uzly->VratPocet();

    IndexPodleID<TData> dataPodleID;
    for (TData* d : Media->Polozky())
        if (d)
            dataPodleID.pridej(d->ID, d);
    dataPodleID.sestav();
    // One pass over the places, which lie all over the heap: the index by ID (the first place in
    // list order with each ID, as a scan of the list from its start finds it) and the media.
    // Each walk below asks for the object some steps ahead, so that it does not wait on each in
    // turn.
    constexpr std::size_t kNapred = 8;
    std::vector<TUzel*> mista;
    mista.reserve(static_cast<std::size_t>(Uzly->VratPocet()));
    for (TUzel* u = Uzly->VratPrvni(); u; u = Uzly->VratDalsi())
        mista.push_back(u);
    IndexPodleID<TUzel> podleID;
    long long hotovo = 0;
    int mist = 0;
    for (std::size_t i = 0; i < mista.size(); ++i) {
        if (i + kNapred < mista.size())
            __builtin_prefetch(mista[i + kNapred]);
        TUzel* u = mista[i];
        podleID.pridej(u->ID, u);
        for (int id : u->SeznamID) {
            TData* d = dataPodleID.najdi(id);
            if (!d)
                continue;
            const auto& jiz = u->Media->Polozky();
            if (std::find(jiz.begin(), jiz.end(), d) == jiz.end())
                u->Media->Pridej(d);
        }
        ++hotovo;
        if (++mist % 100 == 0)
            posunPrubeh(prubeh, zacatek, hotovo, celkem, rozsah);
    }
    podleID.sestav();

    // The paths are sorted by end place first (a counting sort over the places' slots, in list
    // order within a place), and each place then takes its paths in one go: a place is touched
    // once, not once per path, since places lie all over the heap. A place keeps the paths it
    // had (after a merge) where they were, and a path whose end is missing is dropped from the
    // lists and the area, the order of the others kept.
    std::vector<THrana*> poradi;
    poradi.reserve(static_cast<std::size_t>(Hrany->VratPocet()));
    for (THrana* h = Hrany->VratPrvni(); h; h = Hrany->VratDalsi())
        poradi.push_back(h);
    std::vector<std::uint32_t> zacatky(podleID.velikost() + 1, 0);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> konce(poradi.size());
    constexpr auto kBez = static_cast<std::uint32_t>(-1);
    bool nekdoChybi = false;
    for (std::size_t i = 0; i < poradi.size(); ++i) {
        if (i + kNapred < poradi.size())
            __builtin_prefetch(poradi[i + kNapred]);
        THrana* h = poradi[i];
        const std::size_t s1 = podleID.misto(h->IDUzlu1);
        // A scan tests a place against the second end only when it is not the first end, so a
        // path whose two ends have one ID never finds its second end.
        const std::size_t s2 = h->IDUzlu2 == h->IDUzlu1 ? podleID.kNikde : podleID.misto(h->IDUzlu2);
        if (s1 != podleID.kNikde && s2 != podleID.kNikde) {
            h->Uzel1 = podleID.vSlotu(s1);
            h->Uzel2 = podleID.vSlotu(s2);
            konce[i] = {static_cast<std::uint32_t>(s1), static_cast<std::uint32_t>(s2)};
            ++zacatky[s1 + 1];
            ++zacatky[s2 + 1];
        } else {
            if (s1 != podleID.kNikde)
                podleID.vSlotu(s1)->OdstranHranu(h);
            if (s2 != podleID.kNikde)
                podleID.vSlotu(s2)->OdstranHranu(h);
            h->Uzel1 = h->Uzel2 = nullptr;
            konce[i] = {kBez, kBez};
            poradi[i] = nullptr;
            delete h;
            nekdoChybi = true;
        }
        posunPrubeh(prubeh, zacatek, ++hotovo, celkem, rozsah);
    }
    for (std::size_t i = 1; i < zacatky.size(); ++i)
        zacatky[i] += zacatky[i - 1];
    std::vector<THrana*> hranyMist(zacatky.back());
    {
        std::vector<std::uint32_t> dalsi(zacatky.begin(), zacatky.end() - 1);
        for (std::size_t i = 0; i < poradi.size(); ++i)
            if (poradi[i]) {
                hranyMist[dalsi[konce[i].first]++] = poradi[i];
                hranyMist[dalsi[konce[i].second]++] = poradi[i];
            }
    }
    // The places in list order, which is about the order they lie in memory.
    for (std::size_t i = 0; i < mista.size(); ++i) {
        if (i + kNapred < mista.size())
            __builtin_prefetch(&mista[i + kNapred]->Hrany());
        TUzel* u = mista[i];
        const std::size_t s = podleID.misto(u->ID);
        if (s == podleID.kNikde || podleID.vSlotu(s) != u || zacatky[s] == zacatky[s + 1])
            continue;
        const auto od = hranyMist.begin() + zacatky[s];
        const auto po = hranyMist.begin() + zacatky[s + 1];
        const std::size_t meloHran = u->Hrany().size();
        u->RezervujHrany(meloHran + static_cast<std::size_t>(po - od));
        for (auto it = od; it != po; ++it) {
            // Linking an area that is linked already (after a merge) must not list a path twice.
            const auto& hrany = u->Hrany();
            if (meloHran == 0 || std::find(hrany.begin(), hrany.begin() + static_cast<std::ptrdiff_t>(meloHran), *it)
                                     == hrany.begin() + static_cast<std::ptrdiff_t>(meloHran))
                u->PridejHranu(*it);
        }
    }
    if (nekdoChybi) {
        while (Hrany->VratPocet() > 0)
            Hrany->OdstranPosledni();
        for (THrana* h : poradi)
            if (h)
                Hrany->Pridej(h);
    }
    posunPrubeh(prubeh, zacatek, celkem, celkem, rozsah);
}

TVysledekNacteni TOblast::nactiSkupiny(std::string_view data, bool uplne, bool sHlavickou, int posun,
                                        TPrubeh* prubeh, int zacatek, int rozsah, bool trasy)
{
    TVysledekNacteni v;
    TCteckaZaznamu c(data);
    // Progress is measured against the size rounded down to whole hundreds of bytes.
    const long long mira = static_cast<long long>(data.size() / 100 * 100);
    const std::size_t krokPrubehu = posun ? 100 : 10000;
    std::size_t dalsiPrubeh = krokPrubehu;

    int skupina = -1;
    bool preskocit = false;
    std::unique_ptr<TUzel> uzel;
    std::unique_ptr<THrana> hrana;
    std::unique_ptr<TData> dato;
    std::unique_ptr<TEntita> entita;

    // Starts the group of a type byte; false (with the error set) for an unknown type.
    auto zacni = [&](std::uint8_t typ) {
        if (typ > 5) {
            v.Chyba = cz("Neznámý typ skupiny ") + std::to_string(typ) + " v " + cz(souboru(trasy)) + " (bajt "
                    + std::to_string(c.Pozice() - 1) + ")";
            return false;
        }
        skupina = typ;
        preskocit = (typ == 0 && (!sHlavickou || posun)) || ((typ == 1 || typ == 2) && !uplne);
        return true;
    };
    // Every record that becomes an object has its ID: a file of records without one (a byte per
    // record) would otherwise become objects many times its own size.
    bool maID = false;
    std::size_t zacatekZaznamu = 0; // offset of the record's first code byte
    auto uloz = [&]() {
        if (!maID && skupina >= 1 && skupina <= 4) {
            v.Chyba = cz("Záznam bez ID v ") + cz(souboru(trasy)) + " (" + cz(druhZaznamu(skupina)) + cz(", bajt ")
                    + std::to_string(zacatekZaznamu) + ")";
            return false;
        }
        maID = false;
        switch (skupina) {
        case 1:
            if (uzel) {
                // Places come sorted by name; one with the same name as the last keeps its place
                // after it, so loading and saving keeps the file's order.
                TUzel* posledni = Uzly->VratPosledni();
                TUzel::TMistoNazvu m1, m2;
                if (posledni && posledni->VratNazev(m1) == uzel->VratNazev(m2))
                    Uzly->Pridej(uzel.release());
                else
                    Uzly->PridejPodleNazvu(uzel.release());
                Uzly->VratDalsi();
            }
            break;
        case 2:
            if (hrana)
                Hrany->Pridej(hrana.release());
            break;
        case 3:
            // The first item of a stream has offset 0; only a negative offset is no place at all.
            if (dato && (posun || dato->Pozice >= 0))
                Media->Pridej(dato.release());
            dato.reset();
            break;
        case 4:
            if (entita) {
                if (!posun)
                    entita->DoplnZobrazeniNazvu();
                Entity->Pridej(entita.release());
            }
            break;
        default:
            break;
        }
        return true;
    };

    auto typ = c.CtiBajt();
    if (!typ) {
        v.Chyba = cz(soubor(trasy)) + cz(" je prázdný");
        return v;
    }
    // Every file of this layout starts with its header group.
    if (*typ != 0) {
        v.Chyba = cz(soubor(trasy)) + cz(" nezačíná hlavičkou (bajt 0 je ") + std::to_string(*typ) + ")";
        return v;
    }
    if (!zacni(*typ))
        return v;
    bool cekaZaznam = true; // a terminator promised more bytes
    TPole pole;
    std::string pracovni, posunute;
    bool dalsiPolozka = false; // the field read is an item after the first of a list
    // A point list's count is known from its bytes: one reservation takes the whole list.
    auto rezervuj = [&](TBody& body) {
        if (!dalsiPolozka && pole.konec == KonecPolozky)
            body.Rezervuj(static_cast<std::size_t>(body.VratPocet()) + (c.PocetDalsichPolozek() + 2) / 2);
    };
    // A path's point list, read whole from its first item in `pole`: the values are converted
    // into a buffer first, so the list is reserved once at its size without counting its items
    // twice. `pole` is left at the last item read. False with the error set at a value that is
    // no number; the values before it are in the list.
    std::vector<double> hodnoty;
    auto nactiBody = [&](TBody& body) {
        hodnoty.clear();
        bool ok = true;
        std::string_view h;
        for (;;) {
            // The first item, and any the quick reader of the items after it leaves alone; a value
            // that converts whole holds no old marker, so only the others are mended.
            h = pole.hodnota;
            double cislo = 0;
            if (!CtiProsteDesetinne(h, cislo)) {
                h = opravHodnotu(h, pracovni);
                if (!CtiDesetinneOblastiDo(h, cislo)) {
                    ok = false;
                    break;
                }
            }
            hodnoty.push_back(cislo);
            if (pole.konec != KonecPolozky || c.CtiDesetinnaCisla(pole, hodnoty) != TCteckaZaznamu::TKonecCisel::JineCislo)
                break;
        }
        ZaznamenejZmenuGrafu();
        if (hodnoty.size() > 1)
            body.Rezervuj(static_cast<std::size_t>(body.VratPocet()) + (hodnoty.size() + 1) / 2);
        body.PridejHodnoty(hodnoty.data(), hodnoty.size());
        if (!ok)
            v.Chyba = chybaPole(skupina, pole, h, trasy);
        return ok;
    };
    bool novyZaznam = true;
    for (; c.CtiPole(pole); dalsiPolozka = pole.konec == KonecPolozky) {
        cekaZaznam = pole.konec != KonecSkupiny;
        if (!preskocit) {
            if (novyZaznam) {
                zacatekZaznamu = pole.pozice - 1;
                novyZaznam = false;
            }
            maID |= pole.kod == 0;
            std::string_view h = opravHodnotu(pole.hodnota, pracovni);
            if (posun && posouvaSe(skupina, pole.kod)) {
                if (!posunID(h, posun, posunute)) {
                    v.Chyba = chybaPole(skupina, pole, h, trasy);
                    return v;
                }
                h = posunute;
            }
            bool ok = true;
            switch (skupina) {
            case 0:
                ok = NactiPole(pole.kod, h);
                break;
            case 1:
                if (!uzel)
                    uzel = std::make_unique<TUzel>();
                ok = uzel->NactiPole(pole.kod, h);
                break;
            case 2:
                if (!hrana)
                    hrana = std::make_unique<THrana>();
                if (pole.kod == 8 || pole.kod == 9) {
                    if (!nactiBody(pole.kod == 8 ? *hrana->Profil : *hrana->Tvar))
                        return v;
                    cekaZaznam = pole.konec != KonecSkupiny;
                    break;
                }
                ok = hrana->NactiPole(pole.kod, h);
                break;
            case 3:
                if (!dato)
                    dato = std::make_unique<TData>();
                ok = dato->NactiPole(pole.kod, h);
                break;
            case 4:
                if (!entita)
                    entita = std::make_unique<TEntita>();
                if (pole.kod == 4)
                    rezervuj(*entita->Body);
                ok = entita->NactiPole(pole.kod, h);
                break;
            default:
                break;
            }
            if (!ok) {
                v.Chyba = chybaPole(skupina, pole, h, trasy);
                return v;
            }
            if (pole.konec == KonecZaznamu || pole.konec == KonecSkupiny) {
                if (!uloz())
                    return v;
                novyZaznam = true;
            }
        }
        if (prubeh && c.Pozice() >= dalsiPrubeh) {
            dalsiPrubeh = c.Pozice() + krokPrubehu;
            if (mira > 0)
                prubeh->NastavPozici(zacatek + static_cast<int>(static_cast<long long>(c.Pozice()) * rozsah / mira));
        }
        if (pole.konec == KonecSkupiny) {
            typ = c.CtiBajt();
            if (!typ)
                break;
            if (*typ == 5) {
                v.UsekTras = c.Pozice();
                return v;
            }
            if (!zacni(*typ))
                return v;
            if (*typ == 1 || *typ == 2) {
                if (const std::size_t u = usekTrasPoPrazdneSkupine(data, c.Pozice(), *typ); u != TVysledekNacteni::kBezTras) {
                    v.UsekTras = u;
                    return v;
                }
            }
            cekaZaznam = true;
        }
    }
    if (cekaZaznam)
        v.Chyba = chybaKonce(c.Pozice(), trasy);
    return v;
}

TVysledekNacteni TOblast::NactiData(std::string_view data, const fs::path& slozka, bool propojit,
                                    bool uplne, bool sHlavickou, TPrubeh* prubeh, int rozsah)
{
    const int zacatek = prubeh ? prubeh->Pozice() : 0;
    const int polovina = rozsah * 3 / 6;
    TVysledekNacteni v = nactiSkupiny(data, uplne, sHlavickou, 0, prubeh, zacatek, polovina, !sHlavickou);
    if (!v.Chyba.empty())
        return v;
    if (v.UsekTras != TVysledekNacteni::kBezTras) {
        if (propojit && uplne)
            Propoj(prubeh, polovina);
        return v;
    }
    if (propojit)
        Propoj(prubeh, polovina);
    // A named file read for an area without a number of its own (a separate route file) has no
    // media file to go with it.
    const fs::path dat = slozka / (Soubor + ".dat");
    std::error_code ec;
    if (jeCisloOblasti(Soubor) && fs::exists(dat, ec)) {
        // Read straight into the stream: the media file is held in memory once.
        auto obsah = platform::readFileBytes(dat);
        if (!obsah) {
            v.Chyba = cz("Soubor médií nelze přečíst: ") + cesta(dat);
            return v;
        }
        Data = std::make_unique<TProudDat>(std::move(*obsah));
    } else {
        Data.reset();
    }
    return v;
}

TVysledekNacteni TOblast::Nacti(const fs::path& slozka, bool propojit, bool uplne, const fs::path& soubor,
                                TPrubeh* prubeh, int rozsah)
{
    if (soubor.empty() && !jeCisloOblasti(Soubor)) {
        TVysledekNacteni v;
        v.Otevreno = false;
        v.Chyba = chybaZakladu(Soubor);
        return v;
    }
    const fs::path p = soubor.empty() ? slozka / (Soubor + ".obl") : soubor;
    if (soubor.empty()) {
        // A replacement of the pair cut short by a crash is brought to one version first.
        const std::string chyba = DokonciNahrazeni(slozka, Soubor);
        if (!chyba.empty()) {
            TVysledekNacteni v;
            v.Otevreno = false;
            v.Chyba = platform::utf8ToCp1250(chyba);
            return v;
        }
        UklidPoUkoncenychBezich(slozka, Soubor);
    }
    auto obsah = platform::readFile(p);
    if (!obsah) {
        TVysledekNacteni v;
        v.Otevreno = false;
        v.Chyba = cz("Soubor oblasti nelze otevřít: ") + cesta(p);
        return v;
    }
    return NactiData(*obsah, slozka, propojit, uplne, soubor.empty(), prubeh, rozsah);
}

TVysledekOblasti TOblast::PripojOblast(TPrubeh* prubeh, int rozsah, const fs::path& slozka,
                                       const std::string& nazev)
{
    TVysledekOblasti v;
    const int zacatek = prubeh ? prubeh->Pozice() : 0;
    if (!jeCisloOblasti(nazev)) {
        v.Otevreno = false;
        v.Chyba = chybaZakladu(nazev);
        return v;
    }
    const fs::path p = slozka / (nazev + ".obl");
    if (const std::string chyba = DokonciNahrazeni(slozka, nazev); !chyba.empty()) {
        v.Otevreno = false;
        v.Chyba = platform::utf8ToCp1250(chyba);
        return v;
    }
    UklidPoUkoncenychBezich(slozka, nazev);
    auto obsah = platform::readFile(p);
    if (!obsah) {
        v.Otevreno = false;
        v.Chyba = cz("Soubor oblasti nelze otevřít: ") + cesta(p);
        return v;
    }
    // The merged media point into the merged media file: its bytes go after this area's bytes.
    const std::size_t predtim = static_cast<std::size_t>(Media->VratPocet());
    const auto vysledek = nactiSkupiny(*obsah, true, false, 3000, prubeh, zacatek, rozsah * 5 / 6, false);
    if (!vysledek.Chyba.empty()) {
        v.Chyba = vysledek.Chyba;
        return v;
    }
    const fs::path dat = slozka / (nazev + ".dat");
    std::error_code ec;
    if (static_cast<std::size_t>(Media->VratPocet()) > predtim && fs::exists(dat, ec)) {
        auto bajty = platform::readFile(dat);
        if (!bajty) {
            v.Chyba = cz("Soubor médií nelze přečíst: ") + cesta(dat);
        } else {
            if (!Data)
                Data = std::make_unique<TProudDat>();
            const auto zaklad = static_cast<std::int64_t>(Data->size());
            // An offset that cannot move behind this area's bytes points nowhere: such an item is
            // not merged.
            std::vector<TData*> mimo;
            for (int i = static_cast<int>(predtim); i < Media->VratPocet(); ++i)
                if (Media->VratPolozku(i)->Pozice > std::numeric_limits<std::int64_t>::max() - zaklad)
                    mimo.push_back(Media->VratPolozku(i));
            for (TData* d : mimo) {
                if (v.Chyba.empty())
                    v.Chyba = cz("Médium s ID ") + platform::formatInt(d->ID) +
                              cz(" má pozici, kterou nelze posunout za média otevřené mapy; připojuje se bez něj.");
                Media->Odstran(d);
                delete d;
            }
            Data->insert(Data->end(), bajty->begin(), bajty->end());
            for (int i = static_cast<int>(predtim); i < Media->VratPocet(); ++i)
                Media->VratPolozku(i)->Pozice += zaklad;
        }
    }
    if (prubeh)
        prubeh->NastavPozici(zacatek + rozsah * 5 / 6);
    Propoj(prubeh, rozsah / 6);
    return v;
}

std::string TOblast::VytvorSoubor()
{
    SpocitejOkraje();
    std::string s;
    s.reserve(1 << 16);
    s += '\0';
    auto cele = [](long long n) { return platform::formatInt(n); };
    auto realne = [](double d) { return platform::formatGeneral(d); };
    UlozPole(0, cele(ID), KonecPole, s);
    UlozPole(1, cele(Stat), KonecPole, s);
    UlozPole(2, Nazev, KonecPole, s);
    UlozPole(3, Spravce, KonecPole, s);
    UlozPole(4, EmailSpravce, KonecPole, s);
    UlozPole(5, Text, KonecPole, s);
    UlozPole(6, cele(Uzly->VratPocet()), KonecPole, s);
    UlozPole(7, cele(Hrany->VratPocet()), KonecPole, s);
    UlozPole(8, cele(Media->VratPocetLetnichFotek()), KonecPole, s);
    UlozPole(16, cele(Media->VratPocetFotek()), KonecPole, s);
    UlozPole(9, cele(Media->VratPocetTextu()), KonecPole, s);
    UlozPole(15, cele(Entity->VratPocet()), KonecPole, s);
    UlozPole(10, realne(Zapad), KonecPole, s);
    UlozPole(11, realne(Sever), KonecPole, s);
    UlozPole(12, realne(Vychod), KonecPole, s);
    UlozPole(13, realne(Jih), KonecPole, s);
    UlozPole(14, DalsiText, KonecPole, s);
    UlozPole(17, Sousede->PrevedNaText(), KonecSkupiny, s);

    // Each group only when it has items; every record ends with 0x01, the group's last with 0x00.
    if (TUzel* u = Uzly->VratPrvni()) {
        s += '\x01';
        while (u) {
            TUzel* dalsi = Uzly->VratDalsi();
            u->UlozDoSouboru(s, dalsi ? KonecZaznamu : KonecSkupiny);
            u = dalsi;
        }
    }
    if (THrana* h = Hrany->VratPrvni()) {
        s += '\x02';
        while (h) {
            THrana* dalsi = Hrany->VratDalsi();
            h->UlozDoSouboru(s, dalsi ? KonecZaznamu : KonecSkupiny);
            h = dalsi;
        }
    }
    const auto& media = Media->Polozky();
    if (!media.empty()) {
        s += '\x03';
        for (std::size_t i = 0; i < media.size(); ++i)
            media[i]->UlozZaznam(s, i + 1 < media.size() ? KonecZaznamu : KonecSkupiny);
    }
    if (TEntita* e = Entity->VratPrvni()) {
        s += '\x04';
        while (e) {
            TEntita* dalsi = Entity->VratDalsi();
            e->UlozZaznam(s, dalsi ? KonecZaznamu : KonecSkupiny);
            e = dalsi;
        }
    }
    return s;
}

TVysledekOblasti TOblast::Uloz(const fs::path& slozka)
{
    TVysledekOblasti v;
    if (!jeCisloOblasti(Soubor)) {
        v.Otevreno = false;
        v.Chyba = chybaZakladu(Soubor);
        return v;
    }
    const std::string obl = VytvorSoubor();
    const std::string_view dat = Data ? std::string_view(reinterpret_cast<const char*>(Data->data()), Data->size())
                                      : std::string_view();
    // Both files are complete on disk before either replaces the old one, and a failure in between
    // puts the old pair back. An area without a media stream gets an empty media file: a media
    // file left from another version of the area would not fit its offsets.
    const TNovySoubor noveDat{dat, {}};
    const std::string chybaNahrazeni = NahradSouboryOblasti(slozka, Soubor, {obl, {}}, &noveDat);
    if (!chybaNahrazeni.empty()) {
        v.Chyba = platform::utf8ToCp1250(chybaNahrazeni);
        return v;
    }

    if (ZalohovatOblast) {
        std::error_code ec;
        const fs::path zaloha = slozka / "Zaloha";
        fs::create_directories(zaloha, ec);
        std::string chyba;
        if (ec) {
            v.Chyba = cz("Složku záloh nelze vytvořit: ") + cesta(zaloha) + " (" + ec.message() + ")";
            return v;
        }
        if (!platform::writeFileAtomic(zaloha / (Soubor + ".obl"), obl, &chyba)
            || !platform::writeFileAtomic(zaloha / (Soubor + ".dat"), dat, &chyba)) {
            v.Chyba = cz("Zálohu oblasti nelze uložit: ") + platform::utf8ToCp1250(chyba);
            return v;
        }
    }
    std::string chyba;
    if (!ulozReport(slozka, chyba))
        v.Chyba = chyba;
    return v;
}

bool TOblast::ulozReport(const fs::path& slozka, std::string& chyba)
{
    return ZapisZurnal(*this, slozka, chyba);
}
