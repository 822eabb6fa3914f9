// The path dialog's work on the path and its area, without widgets.
#include "editing/UpravaCesty.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "gps/Vysky.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Trasa.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "platform/CislaZobrazeni.h"

namespace {

// The path list is walked with its own cursor, so the pointers are collected first and callers can
// loop freely. An area without a path list gives an empty result.
std::vector<THrana*> VsechnyCesty(TOblast& oblast)
{
    std::vector<THrana*> v;
    if (!oblast.Hrany)
        return v;
    for (THrana* h = oblast.Hrany->VratPrvni(); h; h = oblast.Hrany->VratDalsi())
        v.push_back(h);
    return v;
}

double Zaokrouhli3(double x) { return platform::ZaokrouhliNaDesetiny(x, 3); }

} // namespace

int32_t NejvyssiIDCesty(TOblast& oblast, const THrana* vynechana)
{
    // Starting at -1 makes the first ID 0. The sum is formed in 64 bits and capped, since adding 1
    // to the largest 32-bit ID would overflow.
    int64_t nejvyssi = -1;
    for (const THrana* h : VsechnyCesty(oblast))
        if (h != vynechana)
            nejvyssi = std::max<int64_t>(nejvyssi, h->ID);
    return static_cast<int32_t>(std::min<int64_t>(nejvyssi + 1, std::numeric_limits<int32_t>::max()));
}

// The edited path's own ID counts as carried. With the IDs 0, 1, 3 and 7, n is 4 and i runs from 0
// to 2, so 2 is returned; a single path gives 0 without entering the loop.
int32_t NejnizsiVolneIDCesty(TOblast& oblast)
{
    const auto cesty = VsechnyCesty(oblast);
    const int n = static_cast<int>(cesty.size());
    std::set<int32_t> nesena;
    for (const THrana* h : cesty)
        nesena.insert(h->ID);
    for (int i = 0; i <= n - 2; ++i)
        if (!nesena.count(i))
            return i;
    return std::max(n - 1, 0);
}

bool LzeVolitKoncemCesty(const TUzel& misto) { return misto.Druh != 81 && misto.Druh != 83; }

bool LzeZobrazitCestu(const THrana& hrana)
{
    return hrana.IDUzlu1 != -1 && hrana.IDUzlu2 != -1 && hrana.IDUzlu1 != hrana.IDUzlu2 && hrana.Delka > 0;
}

bool JeProfilVPoradi(const THrana& hrana)
{
    if (!hrana.Profil)
        return true;
    double predchozi = 0;
    for (const TBod* b : hrana.Profil->Body()) {
        // Equal distances pass, while the negated comparison also turns down NaN, which a plain
        // "less than" would let through.
        if (!(b->x >= predchozi))
            return false;
        predchozi = b->x;
    }
    return predchozi <= hrana.Delka;
}

std::string_view KontrolujCestu(TOblast& oblast, const THrana& hrana, bool idVyplneno)
{
    if (!idVyplneno)
        return "IDNevyplneno";
    // Compared by address, so the path does not clash with itself when it already stands in the
    // area's list.
    for (const THrana* h : VsechnyCesty(oblast))
        if (h != &hrana && h->ID == hrana.ID)
            return "IDExistuje";
    // Has to precede the comparison of the two ends: two unset ends are both -1 and would be
    // reported as the same place.
    if (hrana.IDUzlu1 == -1 || hrana.IDUzlu2 == -1)
        return "NezvolenaMista";
    if (hrana.IDUzlu1 == hrana.IDUzlu2)
        return "StejnaMista";
    if (!(hrana.Delka > 0))
        return "ChybnaDelka";
    if (!JeProfilVPoradi(hrana))
        return "ChybnyProfil";
    return {};
}

// The old end is looked up before NastavUzel overwrites it. Setting the same place again still
// takes the path out and adds it back, which moves it to the end of that place's list.
void NastavKonecCesty(THrana& hrana, int konec, TUzel* misto)
{
    if (konec != 1 && konec != 2)
        return;
    if (TUzel* stare = hrana.VratUzel(konec))
        stare->OdstranHranu(&hrana);
    if (misto)
        misto->PridejHranu(&hrana);
    hrana.NastavUzel(konec, misto);
    (konec == 1 ? hrana.IDUzlu1 : hrana.IDUzlu2) = misto ? misto->ID : -1;
}

std::vector<std::string> TrasySCestou(TOblast& oblast, int32_t id)
{
    std::vector<std::string> nazvy;
    if (!oblast.Trasy)
        return nazvy;
    for (TTrasa* t = oblast.Trasy->VratPrvni(); t; t = oblast.Trasy->VratDalsi()) {
        if (!t->Hrany)
            continue;
        for (THrana* h = t->Hrany->VratPrvni(); h; h = t->Hrany->VratDalsi())
            if (h->ID == id) {
                nazvy.push_back(t->Nazev);
                // A route may pass over the path several times but is named once.
                break;
            }
    }
    return nazvy;
}

std::string VarovaniOTrasach(const std::string& text, const std::vector<std::string>& nazvy)
{
    std::string seznam;
    for (const auto& n : nazvy)
        seznam += "\n \x95 " + n;
    std::string vysledek = text;
    // Only the first "#" is replaced; a text without one gets the list appended.
    const auto p = vysledek.find('#');
    if (p == std::string::npos)
        return vysledek + seznam;
    return vysledek.replace(p, 1, seznam);
}

TUpravaCesty::TUpravaCesty(TOblast& oblast, THrana& hrana, int rezim) : oblast_(oblast), hrana_(hrana), rezim_(rezim)
{
    if (rezim_ == 0) {
        hrana_.ID = NejvyssiIDCesty(oblast_, &hrana_);
    } else if (rezim_ == 1) {
        // Pointers to the end places are kept beside the copy, so both places must stay alive
        // until the dialog is finished.
        puvodni_ = hrana_.VytvorKopii();
        uzel1_ = hrana_.Uzel1;
        uzel2_ = hrana_.Uzel2;
        if (uzel1_)
            hrany1_ = uzel1_->Hrany();
        if (uzel2_)
            hrany2_ = uzel2_->Hrany();
    }
}

TUpravaCesty::~TUpravaCesty() { delete puvodni_; }

bool TUpravaCesty::ZmenenaMista() const
{
    return puvodni_ && (puvodni_->Uzel1 != hrana_.Uzel1 || puvodni_->Uzel2 != hrana_.Uzel2 ||
                        puvodni_->IDUzlu1 != hrana_.IDUzlu1 || puvodni_->IDUzlu2 != hrana_.IDUzlu2);
}

bool TUpravaCesty::Dokonci(TKonecDialoguCesty konec, std::string* chyba)
{
    if (hotovo_)
        return true;
    if (konec == TKonecDialoguCesty::Ok) {
        TVysledekZurnalu v;
        if (rezim_ == 0)
            v = PridejUpravu(oblast_, std::string(ZurnalVytvoreni) + hrana_.PrevedNaText());
        else if (rezim_ == 1)
            v = PridejUpravu(oblast_, std::string(ZurnalUprava) + puvodni_->PrevedNaText() +
                                          std::string(ZurnalOddelovac) + hrana_.PrevedNaText());
        if (!v && chyba)
            *chyba = v.chyba;
        // A line the journal refused leaves the dialog to be cancelled.
        hotovo_ = v.ok;
        return v.ok;
    }
    // Cancel cannot fail, so it counts as finished from here on. Viewing changed no links, hence
    // mode 2 leaves before the unlinking below.
    hotovo_ = true;
    if (rezim_ == 2)
        return true;
    // Must run before the copy is restored: afterwards the path names its old ends again, and the
    // places chosen in the dialog would keep it in their lists.
    for (int i = 1; i <= 2; ++i)
        if (TUzel* u = hrana_.VratUzel(i))
            u->OdstranHranu(&hrana_);
    if (rezim_ == 1) {
        hrana_.Kopiruj(puvodni_, true);
        // The lists of the opening, in their order: a relinked end otherwise moves the path to
        // the end of its place's list.
        auto obnov = [](TUzel* u, const std::vector<THrana*>& hrany) {
            u->OdstranVsechnyHrany();
            for (THrana* h : hrany)
                u->PridejHranu(h);
        };
        if (uzel1_)
            obnov(uzel1_, hrany1_);
        // When both ends were one place, the two saved lists are the same and one restoring is
        // enough.
        if (uzel2_ && uzel2_ != uzel1_)
            obnov(uzel2_, hrany2_);
    }
    return true;
}

void OtocBody(TBody& body)
{
    // The swap works on the list's own entries, so it relies on Body() giving a view and not a
    // copy.
    auto b = body.Body();
    std::reverse(b.data(), b.data() + b.size());
}

// Reversing keeps the distances ascending once they are mirrored: over a length of 10, the points
// 2 and 7 become 7 and 2, then 3 and 8.
void ZrcadliProfil(TBody& profil, double delka)
{
    OtocBody(profil);
    for (TBod* b : profil.Body())
        b->x = Zaokrouhli3(delka - b->x);
}

// An equal distance is inserted before its equals: for 1, 2, 2, 5 and d = 2 the result is 1. The
// result may equal the size, meaning an append.
int PoziceBoduProfilu(const std::vector<double>& vzdalenosti, double d)
{
    for (std::size_t i = 0; i < vzdalenosti.size(); ++i)
        if (!(vzdalenosti[i] < d))
            return static_cast<int>(i);
    return static_cast<int>(vzdalenosti.size());
}

void KoncePodleTvaru(TOblast& oblast, THrana& hrana)
{
    if (!oblast.Uzly || !hrana.Tvar || hrana.Tvar->VratPocet() == 0)
        return;
    {
        const TBod prvni = *hrana.Tvar->Body().front();
        if (TUzel* u = oblast.Uzly->NajdiNejblizsi(prvni.x, prvni.y)) {
            NastavKonecCesty(hrana, 1, u);
            // Called for its side effect: it puts the cursor on the first point, which
            // SmazAktualni then deletes.
            hrana.Tvar->VratPrvni();
            hrana.Tvar->SmazAktualni();
        }
    }
    // A shape of one point is used up by end 1, and end 2 then stays as it was.
    if (hrana.Tvar->VratPocet() == 0)
        return;
    const TBod posledni = *hrana.Tvar->Body().back();
    if (TUzel* u = oblast.Uzly->NajdiNejblizsi(posledni.x, posledni.y)) {
        NastavKonecCesty(hrana, 2, u);
        hrana.Tvar->SmazPosledni();
    }
}

TVysledekVyskyProfilu VyskyProfiluZeSluzby(THrana& hrana, double faktor, const TSluzbaVysek& sluzba)
{
    TVysledekVyskyProfilu r;
    if (!hrana.Uzel1 || !hrana.Uzel2) {
        r.Ok = false;
        return r;
    }
    // Each shape point gets its own slot; NaN marks one the service did not answer.
    struct TMisto {
        double x, y, d, vyska;
    };
    std::vector<TMisto> body;
    double l = 0, px = hrana.Uzel1->ZemDelka, py = hrana.Uzel1->ZemSirka;
    if (hrana.Tvar)
        for (const TBod* b : hrana.Tvar->Body()) {
            // The running sum stays unrounded and only the stored distance is rounded, so errors
            // do not pile up: two legs of 1.2004 give 2.401, where summing rounded legs would give
            // 2.4.
            l += SpocitejVzdalenostKm(px, py, b->x, b->y) * faktor;
            body.push_back({b->x, b->y, Zaokrouhli3(l), std::numeric_limits<double>::quiet_NaN()});
            px = b->x;
            py = b->y;
        }
    l += SpocitejVzdalenostKm(px, py, hrana.Uzel2->ZemDelka, hrana.Uzel2->ZemSirka) * faktor;
    if (!body.empty()) {
        TVyskySrtm dotazy;
        dotazy.reserve(body.size());
        // The queries hold addresses inside `body`, so the vector must not grow from here until
        // the heights have been read.
        for (auto& b : body)
            dotazy.push_back({&b.x, &b.y, &b.vyska});
        const TVysledekVysek v = NactiVyskySrtm(dotazy, sluzba);
        // Leaves before the path is touched, so a failed query costs neither the old profile nor
        // the length.
        if (!v.Ok) {
            r.Ok = false;
            r.Chyba = v.Chyba;
            return r;
        }
    }
    hrana.Delka = Zaokrouhli3(l);
    if (!hrana.Profil)
        hrana.Profil.reset(new TBody);
    hrana.Profil->SmazVse();
    for (const auto& b : body) {
        // With heights of 210, NaN and 0, one profile point is made and two are counted as left
        // out.
        if (std::isnan(b.vyska) || b.vyska == 0) {
            ++r.BezVysky;
            continue;
        }
        hrana.Profil->Pridej(b.d, b.vyska);
        ++r.Bodu;
    }
    return r;
}
