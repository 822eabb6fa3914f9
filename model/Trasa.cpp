// The route model: building a route leg by leg, reversing, copying, its title and difficulty,
// the route record writer, the header-only reader and the route list.
#include "model/Trasa.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "model/Hrana.h"
#include "model/Slozky.h"
#include "model/Uzel.h"
#include "model/Zaznam.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"
#include "model/TrasyOblasti.h"

// ---------------------------------------------------------------------------------------------
// Walking a route's lists. They may hold null entries, which end a plain cursor walk, so the
// walk counts the entries instead.

std::vector<TUzel*> MistaTrasy(const TTrasa& trasa)
{
    std::vector<TUzel*> v;
    // The walk moves the list's own cursor even though the route is const, so a caller in the
    // middle of its own VratPrvni/VratDalsi walk over the same list loses its place.
    const int n = trasa.Uzly->VratPocet();
    v.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v.push_back(i == 0 ? trasa.Uzly->VratPrvni() : trasa.Uzly->VratDalsi());
    return v;
}

std::vector<THrana*> CestyTrasy(const TTrasa& trasa)
{
    std::vector<THrana*> v;
    const int n = trasa.Hrany->VratPocet();
    v.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v.push_back(i == 0 ? trasa.Hrany->VratPrvni() : trasa.Hrany->VratDalsi());
    return v;
}

// ---------------------------------------------------------------------------------------------

THlavickaTrasy::THlavickaTrasy() = default;
THlavickaTrasy::~THlavickaTrasy() = default;

int THlavickaTrasy::SpocitejNarocnost(double lehkaDelka, double stredniDelka, double lehkeStoupani,
                                      double stredniStoupani) const
{
    // Length and climb must both stay within a limit, and a value equal to the limit still counts
    // as within it. With limits 10 and 20 for length and 200 and 500 for climb, a route of length
    // 8 climbing 300 fails the first test on climb and gets 2.
    if (Delka <= lehkaDelka && Stoupani <= lehkeStoupani)
        return 1;
    if (Delka <= stredniDelka && Stoupani <= stredniStoupani)
        return 2;
    return 3;
}

TTrasa::TTrasa()
    : Uzly(std::make_unique<TUkazateleNaUzly>()), Hrany(std::make_unique<TUkazateleNaHrany>()),
      Profil(std::make_unique<TBody>())
{
}

TTrasa::~TTrasa() = default;

// Resets the lists and the completeness flag only. The sums, title and ID stay as they were;
// PridejStart is what sets the sums back to zero.
void TTrasa::Vyprazdni()
{
    Kompletni = true;
    Uzly = std::make_unique<TUkazateleNaUzly>();
    Hrany = std::make_unique<TUkazateleNaHrany>();
    Profil = std::make_unique<TBody>();
}

// Meant for a route with empty lists: it zeroes the sums but does not clear what the lists already
// hold. A null place is still stored, with height 0 in the profile, and makes the route
// incomplete.
void TTrasa::PridejStart(TUzel* misto)
{
    Uzly->Pridej(misto);
    Delka = 0;
    Stoupani = 0;
    Klesani = 0;
    Profil->Pridej(0, misto ? misto->Vyska : 0, true);
    Kompletni = Kompletni && misto != nullptr;
}

// Delka is the distance up to the start of this leg until the profile points are in, so it may
// grow only after them. With Delka 5 and a path of length 3, a stored point at 1 lands at 6 when
// travelled forwards and at 5 + (3 - 1) = 7 when travelled backwards; the end point lands at 8.
void TTrasa::PridejCestu(THrana* cesta, TUzel* cil)
{
    Hrany->Pridej(cesta);
    Uzly->Pridej(cil);
    if (cesta) {
        // Travelled from its second end, the path's stored distances count from the far end,
        // and its points come in the opposite order (as VratBodVeSmeru counts them).
        const auto body = cesta->Profil->Body();
        if (cil == cesta->VratUzel(2))
            for (const TBod* b : body)
                Profil->Pridej(Delka + b->x, b->y, false);
        else
            for (auto b = body.rbegin(); b != body.rend(); ++b)
                Profil->Pridej(Delka + (cesta->Delka - (*b)->x), (*b)->y, false);
    }
    // The end point is added even when the path or the place is missing, so a leg always adds one
    // profile point more than its path holds. OdeberPosledniUsek counts on this.
    Profil->Pridej(Delka + (cesta ? cesta->Delka : 0), cil ? cil->Vyska : 0, true);
    if (cesta)
        Delka += cesta->Delka;
    if (cesta && cil) {
        double stoupani, klesani;
        cesta->SpocitejZmenyVysky(cil, stoupani, klesani);
        Stoupani += stoupani;
        Klesani += klesani;
    }
    Kompletni = Kompletni && cesta && cil;
}

void TTrasa::OdeberPosledniUsek()
{
    // The start place is not a leg, so a route holding nothing else is left alone.
    if (Hrany->VratPocet() == 0 || Uzly->VratPocet() < 2)
        return;
    THrana* cesta = Hrany->VratPosledni();
    TUzel* cil = Uzly->VratPosledni();
    // The exact inverse of PridejCestu, also for a leg that was not found.
    if (cesta)
        Delka -= cesta->Delka;
    if (cesta && cil) {
        double stoupani, klesani;
        cesta->SpocitejZmenyVysky(cil, stoupani, klesani);
        Stoupani -= stoupani;
        Klesani -= klesani;
    }
    // A path with 4 profile points gave 5 at joining, so 5 are taken off the end. The limit in the
    // loop keeps the start's own point.
    const int body = 1 + (cesta ? cesta->Profil->VratPocet() : 0);
    for (int i = 0; i < body && Profil->VratPocet() > 1; ++i)
        Profil->SmazPosledni();
    Uzly->OdstranPosledni();
    Hrany->OdstranPosledni();
}

// Appends by replaying the legs through PridejCestu, so the sums and the profile are computed here
// and not copied from the other route.
void TTrasa::PridejTrasu(const TTrasa& usek)
{
    const std::vector<TUzel*> mista = MistaTrasy(usek);
    if (mista.empty())
        return;
    if (Uzly->VratPocet() > 0) {
        // The joined route must begin at the very place object where this one ends; otherwise
        // nothing changes and the caller is not told. The shared place is not added a second time.
        if (Uzly->VratPosledni() != mista.front())
            return;
    } else {
        PridejStart(mista.front());
    }
    const std::vector<THrana*> cesty = CestyTrasy(usek);
    for (size_t i = 0; i < cesty.size(); ++i)
        PridejCestu(cesty[i], i + 1 < mista.size() ? mista[i + 1] : nullptr);
}

// Returns a new route owned by the caller, or null when a one-way path forbids the way back.
// Places A, B, C with paths p, q become C, then q to B, then p to A.
TTrasa* TTrasa::VratOtocenou() const
{
    auto kopie = std::unique_ptr<TTrasa>(Kopiruj(false));
    const std::vector<TUzel*> mista = MistaTrasy(*this);
    if (mista.empty())
        return kopie.release();
    const std::vector<THrana*> cesty = CestyTrasy(*this);
    // The copy brought the sums of the whole route with it; PridejStart zeroes them, without which
    // the legs added below would count twice.
    kopie->PridejStart(mista.back());
    // Places from the second-to-last backwards, paths from the last backwards.
    for (size_t k = cesty.size(); k-- > 0;) {
        THrana* cesta = cesty[k];
        // Path k led from place k to place k + 1, so on the way back it ends at place k.
        TUzel* misto = k < mista.size() ? mista[k] : nullptr;
        // One-way paths may be travelled only from their first end to their second.
        if (cesta && cesta->SeznamPesi.Obsahuje(DruhPesiJednosmerka) && cesta->VratUzel(1) == misto)
            return nullptr;
        kopie->PridejCestu(cesta, misto);
    }
    return kopie.release();
}

double TTrasa::VratMaxVysku() const
{
    // An empty profile returns this starting value, which callers must not take for a height.
    double m = -static_cast<double>(FLT_MAX);
    for (TBod* b = Profil->VratPrvni(); b; b = Profil->VratDalsi())
        m = std::max(m, b->y);
    return m;
}

double TTrasa::VratMinVysku() const
{
    double m = static_cast<double>(FLT_MAX);
    for (TBod* b = Profil->VratPrvni(); b; b = Profil->VratDalsi())
        m = std::min(m, b->y);
    return m;
}

// The caller owns the copy. With lists, its profile is separate but it refers to the same place
// and path objects. Without lists it keeps the sums while its lists are empty.
TTrasa* TTrasa::Kopiruj(bool sSeznamy) const
{
    auto* t = new TTrasa;
    t->Narocnost = Narocnost;
    t->TypKola = TypKola;
    t->Delka = Delka;
    t->Stoupani = Stoupani;
    t->Klesani = Klesani;
    t->Nazev = Nazev;
    t->Text = Text;
    t->ID = ID;
    t->SeznamID = SeznamID;
    t->Kompletni = Kompletni;
    if (sSeznamy) {
        t->Profil.reset(Profil->VytvorKopii());
        for (TUzel* u : MistaTrasy(*this))
            t->Uzly->Pridej(u);
        for (THrana* h : CestyTrasy(*this))
            t->Hrany->Pridej(h);
    }
    return t;
}

// One field of the route record. Every field is written, also with an empty value, so the
// record always has the same fields; bytes that would end the field early are left out.
static void ulozPoleTrasy(std::uint8_t kod, std::string_view hodnota, std::uint8_t konec, std::string& out)
{
    out.push_back(static_cast<char>(kod));
    for (char c : hodnota)
        if (static_cast<unsigned char>(c) > KonecPolozky)
            out.push_back(c);
    out.push_back(static_cast<char>(konec));
}

void TTrasa::Uloz(std::string& soubor) const
{
    // The codes are not written in numerical order: 0x07 and 0x08 follow the length.
    ulozPoleTrasy(0x00, platform::formatInt(ID), KonecPole, soubor);
    ulozPoleTrasy(0x01, Nazev, KonecPole, soubor);
    ulozPoleTrasy(0x02, platform::formatGeneral(Delka), KonecPole, soubor);
    ulozPoleTrasy(0x07, platform::formatGeneral(Stoupani), KonecPole, soubor);
    ulozPoleTrasy(0x08, platform::formatGeneral(Klesani), KonecPole, soubor);
    ulozPoleTrasy(0x03, Text, KonecPole, soubor);
    ulozPoleTrasy(0x04, platform::formatInt(Narocnost), KonecPole, soubor);
    ulozPoleTrasy(0x05, platform::formatInt(TypKola), KonecPole, soubor);

    // Place, path, place, ... A missing place or leg is written as ID -1, so the items after it
    // keep their positions and the reader sees an incomplete route.
    const std::vector<TUzel*> mista = MistaTrasy(*this);
    const std::vector<THrana*> cesty = CestyTrasy(*this);
    std::string seq;
    // Places 12 and 15 joined by path 7 give 12, 7, 15 with KonecPolozky between them and none
    // after the last. This field closes the record, so KonecZaznamu ends it instead of KonecPole.
    for (size_t i = 0; i < mista.size(); ++i) {
        if (i > 0) {
            const THrana* h = i - 1 < cesty.size() ? cesty[i - 1] : nullptr;
            seq += platform::formatInt(h ? h->ID : -1);
            seq.push_back(static_cast<char>(KonecPolozky));
        }
        seq += platform::formatInt(mista[i] ? mista[i]->ID : -1);
        if (i + 1 < mista.size())
            seq.push_back(static_cast<char>(KonecPolozky));
    }
    soubor.push_back(0x06);
    soubor += seq;
    soubor.push_back(static_cast<char>(KonecZaznamu));
}

// The name comes from the first source that has one: the file name, unless the file lies in the
// temporary folder, then the stored title, then the named places along the route.
std::string TTrasa::VratNazev(const std::filesystem::path& souborTrasy) const
{
    if (!souborTrasy.empty()) {
        const std::string cesta = souborTrasy.string();
        const std::string docasna = VratDocasnouSlozku().string();
        // The empty folder is tested first because an empty text is found in any path, which would
        // make every file count as temporary.
        if (docasna.empty() || cesta.find(docasna) == std::string::npos)
            return platform::utf8ToCp1250(souborTrasy.stem().string());
    }
    if (!Nazev.empty())
        return Nazev;

    const std::vector<TUzel*> mista = MistaTrasy(*this);
    const std::vector<THrana*> cesty = CestyTrasy(*this);
    const TUzel* prvni = nullptr;
    const TUzel* posledni = nullptr;
    const TUzel* stredni = nullptr;
    std::string nPrvni, nPosledni, nStredni;
    double nejmensi = 0;
    double ujeto = 0;
    for (size_t i = 0; i < mista.size(); ++i) {
        // The distance is added before unnamed places are passed over, so their legs still count.
        if (i > 0 && i - 1 < cesty.size() && cesty[i - 1])
            ujeto += cesty[i - 1]->Delka;
        const TUzel* u = mista[i];
        if (!u)
            continue;
        std::string n = u->VratAutoNazev(false);
        if (n.empty())
            continue;
        // Finds the named place nearest to half the length. With length 10 and named places at 0,
        // 4 and 7 the deviations are 5, 1 and 2, so the one at 4 wins; on a tie the earlier place
        // stays.
        const double odchylka = std::fabs(Delka / 2 - ujeto);
        if (!prvni) {
            prvni = u;
            nPrvni = n;
        }
        if (!stredni || odchylka < nejmensi) {
            stredni = u;
            nStredni = n;
            nejmensi = odchylka;
        }
        posledni = u;
        nPosledni = std::move(n);
    }
    if (!prvni)
        return {};
    if (prvni != posledni)
        return nPrvni + " -> " + nPosledni;
    // First and last are the same place here, as on a round trip, so the place near the middle
    // tells where it leads. If that is the same place too, its name stands alone.
    if (prvni != stredni)
        return nPrvni + " -> " + nStredni;
    return nPrvni;
}

// ---------------------------------------------------------------------------------------------

THlavickyTras::~THlavickyTras() = default;

std::optional<TChybaCteni> THlavickyTras::Nacti(const std::filesystem::path& soubor)
{
    // A file that cannot be read returns no error and adds nothing; errors come only from parsing
    // its contents.
    const auto data = platform::readFile(soubor);
    if (!data)
        return std::nullopt;
    return CtiHlavickyTras(*data, *this);
}

// ---------------------------------------------------------------------------------------------

TTrasa* TUkazateleNaTrasy::VratPrvni()
{
    // A cursor of -1 means no current route, and VratDalsi then returns null until a walk is
    // started again.
    kurzor_ = trasy_.empty() ? -1 : 0;
    return kurzor_ < 0 ? nullptr : trasy_[0];
}

TTrasa* TUkazateleNaTrasy::VratDalsi()
{
    if (kurzor_ < 0)
        return nullptr;
    ++kurzor_;
    if (kurzor_ >= static_cast<long>(trasy_.size())) {
        kurzor_ = -1;
        return nullptr;
    }
    return trasy_[static_cast<size_t>(kurzor_)];
}

TTrasa* TUkazateleNaTrasy::NajdiPodleID(int id)
{
    for (size_t i = 0; i < trasy_.size(); ++i)
        if (trasy_[i] && trasy_[i]->ID == id) {
            // The cursor stays on the route found, so VratDalsi goes on with the one after it.
            kurzor_ = static_cast<long>(i);
            return trasy_[i];
        }
    kurzor_ = -1;
    return nullptr;
}

// The argument supplies only the ID: the first route with that ID is destroyed, which may be a
// different object, since Kopiruj gives copies the same ID.
void TUkazateleNaTrasy::SmazPodleID(const TTrasa* trasa)
{
    if (!trasa)
        return;
    const int id = trasa->ID;
    for (size_t i = 0; i < trasy_.size(); ++i)
        if (trasy_[i] && trasy_[i]->ID == id) {
            TTrasa* t = trasy_[i];
            trasy_.erase(trasy_.begin() + static_cast<long>(i));
            kurzor_ = -1;
            delete t;
            return;
        }
}

void TUkazateleNaTrasy::SmazTrasu(TTrasa* trasa)
{
    // Only a route the list holds is its to delete.
    const auto konec = std::remove(trasy_.begin(), trasy_.end(), trasa);
    if (konec == trasy_.end() || !trasa)
        return;
    trasy_.erase(konec, trasy_.end());
    kurzor_ = -1;
    delete trasa;
}

void TUkazateleNaTrasy::SmazPrvni()
{
    if (trasy_.empty())
        return;
    TTrasa* t = trasy_.front();
    trasy_.erase(trasy_.begin());
    kurzor_ = -1;
    delete t;
}

void TUkazateleNaTrasy::SmazVse()
{
    std::vector<TTrasa*> trasy;
    // The list is emptied before the routes are destroyed, so it never holds pointers to destroyed
    // ones.
    trasy.swap(trasy_);
    kurzor_ = -1;
    for (TTrasa* t : trasy)
        delete t;
}
