// Paths: record and journal forms, climb and descent, passability, nearest shape segment, and
// the path list with a cursor.
#include "model/Hrana.h"

#include "model/Uzel.h"
#include "model/Zaznam.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Radek.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace {

// Starting value for the search of a minimum in `NajdiNejblizsiUsek`; a segment has to come out
// below it to be chosen.
constexpr double NejvetsiVzdalenost = std::numeric_limits<float>::max();

// Image offsets of the list view's path-kind and marking pictures.
constexpr int ObrazekTypuCesty = 133;
// Pictures are offset + code. Hiking takes 111 to 122, ski 124 to 133 and path kinds 134 to 144,
// so one more ski code would already show the first path picture.
constexpr int ObrazekZnaceniPesi = 110;
constexpr int ObrazekZnaceniLyze = 123;
// Highest codes that have a name (and a picture): path kinds, hiking and ski markings.
constexpr int NejvyssiTypCesty = 11;
constexpr int NejvyssiZnaceniPesi = 12;
constexpr int NejvyssiZnaceniLyze = 10;
// Ski marking kinds above this never make a path passable.
constexpr int NejvyssiZnaceniPruchodnosti = 11;

std::string obecne(double cislo)
{
    return platform::formatGeneral(cislo);
}

// Codes start at 1; 0 and codes above the highest give -1 instead of running into the pictures of
// another group.
int obrazek(int druh, int nejvyssi, int posun)
{
    return druh >= 1 && druh <= nejvyssi ? druh + posun : -1;
}

std::string nazevMista(const TUzel* uzel)
{
    return uzel ? uzel->VratNazev() : std::string();
}

// The "longitude;latitude" form that `NactiZTextu` splits at the semicolon. A missing place gives
// an empty field, which is read back as a path without that end.
std::string poloha(const TUzel* uzel)
{
    return uzel ? obecne(uzel->ZemDelka) + ";" + obecne(uzel->ZemSirka) : std::string();
}

// Weighted metric of the shape search: latitude differences count 1.5 times.
double vzdalenost(double ax, double ay, double bx, double by)
{
    const double dx = ax - bx;
    const double dy = ay - by;
    // The factor stands under the root as its square, 1.5 x 1.5 = 2.25: a latitude difference of 2
    // counts as much as a longitude difference of 3.
    return std::sqrt(dx * dx + 2.25 * dy * dy);
}

// The pole marking can come from codes 11, 15 and 20 of one record, so it is added only when the
// list lacks it.
void pridejTycove(TZnaceni& seznam)
{
    if (!seznam.Obsahuje(DruhTycoveZnaceni))
        seznam.Pridej(DruhTycoveZnaceni);
}

} // namespace

THrana::THrana() = default;

// Deleting any path reports a graph change, even a copy that never stood in a list.
THrana::~THrana()
{
    ZaznamenejZmenuGrafu();
}

TUzel* THrana::VratUzel(int i) const
{
    return i == 1 ? Uzel1 : i == 2 ? Uzel2 : nullptr;
}

// Sets the pointer alone. `IDUzlu1` and `IDUzlu2`, which `UlozDoSouboru` writes, are not updated
// and the path is not registered with the place, so the caller has to keep those in step. An index
// other than 1 or 2 changes no end.
void THrana::NastavUzel(int i, TUzel* uzel)
{
    ZaznamenejZmenuGrafu();
    if (i == 1)
        Uzel1 = uzel;
    else if (i == 2)
        Uzel2 = uzel;
}

int32_t THrana::VratZnaceni(int typ) const
{
    switch (typ) {
    case TypZnaceniCyklo: return ZnaceniCyklo;
    case TypZnaceniPesi: return ZnaceniPesi;
    case TypZnaceniLyze: return ZnaceniLyze;
    default: return 0;
    }
}

// Changes the single main code only. The marking lists stay as they are, and they are what
// `ZjistiPruchodnost` reads and what codes 17, 19 and 20 store.
void THrana::NastavZnaceni(int typ, int32_t druh)
{
    ZaznamenejZmenuCesty(*this);
    switch (typ) {
    case TypZnaceniCyklo: ZnaceniCyklo = druh; break;
    case TypZnaceniPesi: ZnaceniPesi = druh; break;
    case TypZnaceniLyze: ZnaceniLyze = druh; break;
    default: break;
    }
}

const TZnaceni* THrana::VratSeznamZnaceni(int typ) const
{
    switch (typ) {
    case TypZnaceniCyklo: return &SeznamCyklo;
    case TypZnaceniPesi: return &SeznamPesi;
    case TypZnaceniLyze: return &SeznamLyze;
    default: return nullptr;
    }
}

std::string THrana::VratPoznamku() const
{
    return VelkePrvniPismeno(KratkaPoznamka);
}

std::string THrana::VratNazev() const
{
    if (!Nazev.empty())
        return Nazev;
    // A missing end leaves its side blank, as in " -> B".
    return nazevMista(Uzel1) + " -> " + nazevMista(Uzel2);
}

bool THrana::nactiBodovouHodnotu(TBody& seznam, std::string_view hodnota)
{
    double cislo = 0;
    if (!CtiDesetinneOblastiDo(hodnota, cislo))
        return false;
    seznam.PridejHodnotu(cislo);
    return true;
}

// Shared by the coded records and the journal line, which differ in codes 1 and 2: here they are
// place IDs, while `NactiZTextu` handles them itself as coordinates. Points and markings are added
// to what the path already holds, so a reload has to start from empty lists.
bool THrana::NactiPole(int kod, std::string_view hodnota)
{
    ZaznamenejZmenuGrafu();
    // Codes 5, 6 and 10 carry one main marking. It also goes into the list, so a record without
    // the list codes still ends up with a one-entry list; 0 means no marking and is not listed.
    auto znaceni = [&](int32_t& druh, TZnaceni& seznam) {
        if (!CtiCeleDo(hodnota, druh))
            return false;
        if (druh >= 1)
            seznam.Pridej(druh);
        return true;
    };
    // The list codes set the main marking from their first entry. An empty value keeps the list
    // built so far: after code 5 gave 3, an empty code 19 leaves the list and the main marking at
    // 3.
    auto seznam = [&](int32_t& druh, TZnaceni& seznam) {
        if (!hodnota.empty() && !seznam.NactiZTextu(hodnota))
            return false;
        druh = seznam.VratPrvni();
        return true;
    };
    switch (kod) {
    case 0: return CtiCeleDo(hodnota, ID);
    case 1: return CtiCeleDo(hodnota, IDUzlu1);
    case 2: return CtiCeleDo(hodnota, IDUzlu2);
    case 3: return CtiDesetinneOblastiDo(hodnota, Delka);
    case 4: return CtiCeleDo(hodnota, Typ);
    case 5: return znaceni(ZnaceniCyklo, SeznamCyklo);
    case 6: return znaceni(ZnaceniPesi, SeznamPesi);
    case 7: Text = hodnota; return true;
    case 8: return nactiBodovouHodnotu(*Profil, hodnota);
    case 9: return nactiBodovouHodnotu(*Tvar, hodnota);
    case 10: return znaceni(ZnaceniLyze, SeznamLyze);
    // Compared as text, so this code cannot fail on a number. The journal leaves the field empty,
    // which adds nothing.
    case 11:
        if (!hodnota.empty() && hodnota != "0")
            pridejTycove(SeznamLyze);
        return true;
    case 12: KratkaPoznamka = hodnota; return true;
    case 13: CisloZnaceni = hodnota; return true;
    case 14: CislaTras = hodnota; return true;
    case 15:
        if (!CtiCeleDo(hodnota, Specialni))
            return false;
        // Older files mark the pole marking by the special kind 3.
        if (hodnota == "3")
            pridejTycove(SeznamLyze);
        return true;
    case 16: Text16 = hodnota; return true;
    case 17: return seznam(ZnaceniPesi, SeznamPesi);
    case 18: Text18 = hodnota; return true;
    case 19: return seznam(ZnaceniCyklo, SeznamCyklo);
    case 20: {
        // Unlike codes 17 and 19, an empty value returns before the main marking is set. Otherwise
        // a path with code 10 at 0 and only the pole marking in its list would get that as its
        // main ski marking.
        if (hodnota.empty())
            return true;
        // The pole marking read from codes 11 or 15 survives a list that lacks it.
        const bool meloTycove = SeznamLyze.Obsahuje(DruhTycoveZnaceni);
        if (!SeznamLyze.NactiZTextu(hodnota))
            return false;
        ZnaceniLyze = SeznamLyze.VratPrvni();
        // Put back only after `ZnaceniLyze` was taken from the list, so a pole marking restored
        // here does not become the main one.
        if (meloTycove)
            pridejTycove(SeznamLyze);
        return true;
    }
    case 21: Nazev = hodnota; return true;
    case 22: return CtiCeleDo(hodnota, MinutyTam);
    case 23: return CtiCeleDo(hodnota, MinutyZpet);
    default: return true;
    }
}

// The order matters on reading: the single markings 5, 6 and 10 come before the lists 17, 19 and
// 20, so the lists have the last word, and codes 11 and 15 come before 20, which then keeps the
// pole marking they add.
void THrana::UlozDoSouboru(std::string& vystup, std::uint8_t konec) const
{
    UlozPole(0, std::to_string(ID), KonecPole, vystup);
    UlozPole(1, std::to_string(IDUzlu1), KonecPole, vystup);
    UlozPole(2, std::to_string(IDUzlu2), KonecPole, vystup);
    UlozPole(3, obecne(Delka), KonecPole, vystup);
    UlozPole(5, std::to_string(ZnaceniCyklo), KonecPole, vystup);
    UlozPole(6, std::to_string(ZnaceniPesi), KonecPole, vystup);
    UlozPole(10, std::to_string(ZnaceniLyze), KonecPole, vystup);
    UlozPole(11, Specialni == SpecialniTycove ? "1" : "0", KonecPole, vystup);
    UlozPole(12, KratkaPoznamka, KonecPole, vystup);
    UlozPole(13, CisloZnaceni, KonecPole, vystup);
    UlozPole(14, CislaTras, KonecPole, vystup);
    // The special kind as it stands: the pole marking travels in the ski list (code 20), so a
    // bridge or tunnel with poles stays a bridge or tunnel.
    UlozPole(15, std::to_string(Specialni), KonecPole, vystup);
    UlozPole(16, Text16, KonecPole, vystup);
    UlozPole(17, SeznamPesi.PrevedNaText(), KonecPole, vystup);
    UlozPole(18, Text18, KonecPole, vystup);
    UlozPole(19, SeznamCyklo.PrevedNaText(), KonecPole, vystup);
    UlozPole(20, SeznamLyze.PrevedNaText(), KonecPole, vystup);
    UlozPole(21, Nazev, KonecPole, vystup);
    UlozPole(22, std::to_string(MinutyTam), KonecPole, vystup);
    UlozPole(23, std::to_string(MinutyZpet), KonecPole, vystup);
    UlozBody(8, *Profil, KonecPole, vystup);
    UlozPole(4, std::to_string(Typ), KonecPole, vystup);
    UlozBody(9, *Tvar, KonecPole, vystup);
    // The text goes last because it carries the caller's closing mark `konec`; a field added after
    // it would lie outside the record.
    UlozPole(7, Text, konec, vystup);
}

// Unlike the record, the journal names the end places by their coordinates, so `NactiZTextu` can
// look them up in a place list without relying on IDs.
std::string THrana::PrevedNaText() const
{
    // The position in this array is the field code, since the reader only counts '|' signs.
    // Position 11 stays empty but must not be dropped, or every later field would shift by one;
    // the pole marking travels in the ski list at 20.
    const std::string pole[24] = {
        std::to_string(ID),          poloha(Uzel1),             poloha(Uzel2),
        obecne(Delka),               std::to_string(Typ),       std::to_string(ZnaceniCyklo),
        std::to_string(ZnaceniPesi), Text,                      Profil->PrevedNaText(),
        Tvar->PrevedNaText(),      std::to_string(ZnaceniLyze), std::string(),
        KratkaPoznamka,              CisloZnaceni,              CislaTras,
        std::to_string(Specialni),   Text16,                    SeznamPesi.PrevedNaText(),
        Text18,                      SeznamCyklo.PrevedNaText(), SeznamLyze.PrevedNaText(),
        Nazev,                       std::to_string(MinutyTam), std::to_string(MinutyZpet),
    };
    std::string radek = "HRANA|";
    for (const auto& hodnota : pole) {
        radek += hodnota;
        radek += '|';
    }
    return radek;
}

bool THrana::NactiZTextu(const std::string& radek, TUkazateleNaUzly* uzly)
{
    ZaznamenejZmenuGrafu();
    // `NactiPole` appends to these five lists, so without the clearing the old points and markings
    // would stay in front of the new ones.
    Profil->SmazVse();
    Tvar->SmazVse();
    SeznamPesi.Vyprazdni();
    SeznamCyklo.Vyprazdni();
    SeznamLyze.Vyprazdni();

    // Reads field 1 or 2 as coordinates and attaches the path to the nearest place that `uzly`
    // returns. Coordinates that do not convert stop the whole line, while finding no place only
    // sets the ID to -1 and lets reading go on.
    auto konec = [&](int i, const std::string& kus) {
        TUzel*& uzel = i == 1 ? Uzel1 : Uzel2;
        int32_t& id = i == 1 ? IDUzlu1 : IDUzlu2;
        // A path without this end travels as an empty field and stays without it.
        if (kus.empty()) {
            id = -1;
            return true;
        }
        const std::size_t strednik = kus.find(';');
        const std::string x = kus.substr(0, strednik);
        const std::string y = strednik == std::string::npos ? std::string() : kus.substr(strednik + 1);
        // Journal coordinates are read as written, without the decimal-comma rule.
        const auto dx = CtiDesetinne(x);
        const auto dy = CtiDesetinne(y);
        if (!dx || !dy)
            return false;
        TUzel* nalezeny = uzly ? uzly->NajdiNejblizsi(*dx, *dy) : nullptr;
        if (!nalezeny) {
            id = -1;
            return true;
        }
        uzel = nalezeny;
        id = nalezeny->ID;
        // The place has to learn of the path as well; setting the pointer and the ID links only
        // one side.
        nalezeny->PridejHranu(this);
        return true;
    };

    constexpr std::size_t Zacatek = 6; // "HRANA|" is skipped unread
    int kod = 0;
    std::string kus;
    bool pokracovani = false; // the field's earlier values were ended by '\'
    for (std::size_t i = Zacatek; i < radek.size(); ++i) {
        const char znak = radek[i];
        // A backslash separates values only inside the two point lists; in a name or note it is text,
        // so such a text no longer shifts the fields after it.
        const bool oddelovac = znak == '|' || (znak == '\\' && (kod == 8 || kod == 9));
        if (!oddelovac) {
            kus += znak;
            continue;
        }
        // An empty point list travels as a wholly empty field.
        const bool prazdneBody = (kod == 8 || kod == 9) && kus.empty() && !pokracovani && znak == '|';
        // Fields 1 and 2 must not reach `NactiPole`, which would try to read the coordinates as
        // place IDs.
        const bool ok = prazdneBody || (kod == 1 || kod == 2 ? konec(kod, kus) : NactiPole(kod, kus));
        // Fields read before the failing one stay set, so after false the path is only partly
        // loaded.
        if (!ok)
            return false;
        kus.clear();
        // Remembers that a point value was just closed, so an empty rest before the next '|' is
        // not taken for an empty list and goes to the number reading.
        pokracovani = znak == '\\';
        if (znak == '|')
            ++kod;
    }
    return true;
}

void THrana::ZobrazVSeznamu(platform::TRadek& radek) const
{
    radek.Caption = std::to_string(ID);
    radek.SmazSubItems();
    radek.PridejSubItem(nazevMista(Uzel1));
    radek.PridejSubItem(nazevMista(Uzel2));
    radek.PridejSubItem(obecne(Delka));
    // The three kind columns have no text and show a picture only; `obrazek` gives -1 when the
    // code has none.
    radek.PridejSubItem(std::string(), obrazek(Typ, NejvyssiTypCesty, ObrazekTypuCesty));
    radek.PridejSubItem(std::string(), obrazek(ZnaceniPesi, NejvyssiZnaceniPesi, ObrazekZnaceniPesi));
    radek.PridejSubItem(std::string(), obrazek(ZnaceniLyze, NejvyssiZnaceniLyze, ObrazekZnaceniLyze));
    radek.PridejSubItem(CislaTras);
    radek.PridejSubItem(Nazev);
    radek.PridejSubItem(VratPoznamku());
    radek.PridejSubItem(std::to_string(Profil->VratPocet()));
    radek.PridejSubItem(std::to_string(Tvar->VratPocet()));
    // The row holds a plain pointer to this path, so it must not be used after the path is
    // deleted.
    radek.Data = const_cast<void*>(static_cast<const void*>(this));
}

// With `smer` true copies `jina` into this path, with false this one into `jina`. The change is
// reported before the checks, so even a call with null or with the path itself reports one.
void THrana::Kopiruj(THrana* jina, bool smer)
{
    ZaznamenejZmenuGrafu();
    if (!jina || jina == this)
        return;
    const THrana& zdroj = smer ? *jina : *this;
    THrana& cil = smer ? *this : *jina;
    cil.ZnaceniCyklo = zdroj.ZnaceniCyklo;
    cil.ZnaceniPesi = zdroj.ZnaceniPesi;
    cil.ZnaceniLyze = zdroj.ZnaceniLyze;
    // The places are shared, not copied, and are not told of the target: it points to them without
    // being registered there, as `NactiZTextu` would do through `PridejHranu`.
    cil.Uzel1 = zdroj.Uzel1;
    cil.Uzel2 = zdroj.Uzel2;
    cil.IDUzlu1 = zdroj.IDUzlu1;
    cil.IDUzlu2 = zdroj.IDUzlu2;
    cil.Delka = zdroj.Delka;
    cil.Typ = zdroj.Typ;
    cil.Specialni = zdroj.Specialni;
    cil.Text = zdroj.Text;
    cil.Nazev = zdroj.Nazev;
    cil.ID = zdroj.ID;
    cil.KratkaPoznamka = zdroj.KratkaPoznamka;
    cil.CislaTras = zdroj.CislaTras;
    cil.CisloZnaceni = zdroj.CisloZnaceni;
    cil.Text16 = zdroj.Text16;
    cil.Text18 = zdroj.Text18;
    cil.MinutyTam = zdroj.MinutyTam;
    cil.MinutyZpet = zdroj.MinutyZpet;
    // The points are owned through pointers, so the target gets copies of its own; sharing them
    // would free them twice.
    cil.Profil.reset(zdroj.Profil->VytvorKopii());
    cil.Tvar.reset(zdroj.Tvar->VytvorKopii());
    cil.SeznamPesi = zdroj.SeznamPesi;
    cil.SeznamCyklo = zdroj.SeznamCyklo;
    cil.SeznamLyze = zdroj.SeznamLyze;
}

THrana* THrana::VytvorKopii() const
{
    auto kopie = new THrana;
    // The cast only satisfies the parameter type: with `smer` true the argument is the source and
    // is not written to. The caller owns the copy, which also has the same ID.
    kopie->Kopiruj(const_cast<THrana*>(this), true);
    return kopie;
}

// Counts points from 1 in the direction of travel, where `uzel` is the place being travelled to.
// With five points, point 1 is index 0 on the way to `Uzel2` and index 5 - 1 = 4 on the way back.
// Any other pointer, null included, counts as the way to `Uzel1`.
TBod* THrana::VratBodVeSmeru(int i, TBody& seznam, const TUzel* uzel) const
{
    const int pocet = seznam.VratPocet();
    if (i < 1 || i > pocet)
        return nullptr;
    return seznam.Body()[static_cast<std::size_t>(uzel == Uzel2 ? i - 1 : pocet - i)];
}

// Walks from the far end over the profile heights to `uzel`, the place of arrival, and sums rises
// and falls separately. From 300 over 350 and 320 to 400 the climb is 50 + 80 = 130 and the
// descent 30; the way back swaps the two. Both results are 0 when either place is missing. `uzel`
// should be one of the two ends, as the start is chosen by comparing it with `Uzel2`.
void THrana::SpocitejZmenyVysky(const TUzel* uzel, double& stoupani, double& klesani) const
{
    stoupani = klesani = 0;
    const TUzel* start = uzel == Uzel2 ? Uzel1 : Uzel2;
    if (!uzel || !start)
        return;
    double vyska = start->Vyska;
    auto krok = [&](double nova) {
        if (nova > vyska)
            stoupani += nova - vyska;
        else if (nova < vyska)
            klesani += vyska - nova;
        vyska = nova;
    };
    // The profile in the direction of travel, as VratBodVeSmeru counts it.
    const auto body = Profil->Body();
    if (uzel == Uzel2)
        for (const TBod* b : body)
            krok(b->y);
    else
        for (auto b = body.rbegin(); b != body.rend(); ++b)
            krok((*b)->y);
    // The last stretch, from the last profile point to the place itself; without profile points it
    // is the whole difference.
    krok(uzel->Vyska);
}

// Runs the full walk and drops the descent. Where both values are needed, one call of
// `SpocitejZmenyVysky` gives them together.
double THrana::SpocitejStoupani(const TUzel* uzel) const
{
    double stoupani, klesani;
    SpocitejZmenyVysky(uzel, stoupani, klesani);
    return stoupani;
}

double THrana::SpocitejKlesani(const TUzel* uzel) const
{
    double stoupani, klesani;
    SpocitejZmenyVysky(uzel, stoupani, klesani);
    return klesani;
}

// A path is passable through its kind or, failing that, through one of its ski markings. `typy` is
// indexed by path kind and `znaceni` by marking kind; an index beyond the span counts as not
// allowed. `vstup` is the place where the path is entered, and null skips the one-way test.
bool THrana::ZjistiPruchodnost(const TUzel* vstup, std::span<const bool> typy, std::span<const bool> znaceni,
                               bool jenZnacene) const
{
    // A one-way path is never entered at its second end.
    if (vstup && vstup == Uzel2 && SeznamPesi.Obsahuje(DruhPesiJednosmerka))
        return false;
    const bool typPovolen = Typ >= 0 && static_cast<std::size_t>(Typ) < typy.size() && typy[static_cast<std::size_t>(Typ)];
    // With `jenZnacene` an allowed kind is no longer enough, except for `TypLanovka`; other paths
    // then need an allowed marking from the loop below.
    if (typPovolen && (!jenZnacene || Typ == TypLanovka))
        return true;
    // One allowed marking is enough, and it also opens a path whose own kind is not allowed.
    for (int druh : SeznamLyze)
        if (druh >= 0 && druh <= NejvyssiZnaceniPruchodnosti && static_cast<std::size_t>(druh) < znaceni.size()
            && znaceni[static_cast<std::size_t>(druh)])
            return true;
    return false;
}

// Segments are numbered from 1: segment i joins points i - 1 and i, where point 0 is `Uzel1`,
// point `pocet` + 1 is `Uzel2` and the shape points lie between. Three shape points thus give
// segments 1 to 4. Without shape points or without an end the answer is 1.
int THrana::NajdiNejblizsiUsek(double x, double y) const
{
    const int pocet = Tvar->VratPocet();
    if (pocet == 0 || !Uzel1 || !Uzel2)
        return 1;
    auto bod = [&](int i, double& bx, double& by) {
        if (i == 0) {
            bx = Uzel1->ZemDelka;
            by = Uzel1->ZemSirka;
        } else if (i == pocet + 1) {
            bx = Uzel2->ZemDelka;
            by = Uzel2->ZemSirka;
        } else {
            const TBod* b = Tvar->Body()[static_cast<std::size_t>(i - 1)];
            bx = b->x;
            by = b->y;
        }
    };
    int nejlepsi = 1;
    double nejmensi = NejvetsiVzdalenost;
    for (int i = 1; i <= pocet + 1; ++i) {
        double ax, ay, bx, by;
        bod(i - 1, ax, ay);
        bod(i, bx, by);
        // Measures the detour of going from a to b through the given point, which is 0 on the
        // segment and grows away from it. For a segment from (0, 0) to (4, 0), the point (2, 0)
        // gives 2 + 2 - 4 = 0 and the point (0, 2) gives 3 + 5 - 4 = 4, as latitude counts 1.5
        // times.
        const double oklika = vzdalenost(ax, ay, x, y) + vzdalenost(bx, by, x, y) - vzdalenost(ax, ay, bx, by);
        // The strict comparison keeps the earlier segment when two detours are equal.
        if (oklika < nejmensi) {
            nejmensi = oklika;
            nejlepsi = i;
        }
    }
    return nejlepsi;
}

// ---------------------------------------------------------------------------------------------
// The path list

THrana* TUkazateleNaHrany::VratPrvni() { return kurzor_.Prvni(); }
THrana* TUkazateleNaHrany::VratPosledni() { return kurzor_.Posledni(); }
THrana* TUkazateleNaHrany::VratDalsi() { return kurzor_.Dalsi(); }
THrana* TUkazateleNaHrany::VratPredchozi() { return kurzor_.Predchozi(); }
THrana* TUkazateleNaHrany::VratAktualni() const { return kurzor_.Aktualni(); }

void TUkazateleNaHrany::OdstranPosledni()
{
    kurzor_.OdstranPosledni();
}

// Takes out every entry of the path before deleting it, so this list keeps no dangling pointer.
// Neither this method nor the destructor takes the path off its end places.
void TUkazateleNaHrany::Smaz(THrana* hrana)
{
    kurzor_.OdstranVsechny(hrana);
    delete hrana;
}

void TUkazateleNaHrany::SmazVse()
{
    // A path may stand in the list more than once; it is deleted once.
    kurzor_.SmazVse();
}

// Leaves the cursor alone, unlike the method of the same name in `TUkazateleNaEntity`, so it may
// be called during a walk.
THrana* TUkazateleNaHrany::NajdiPodleID(int32_t id) const
{
    for (THrana* hrana : hrany_)
        if (hrana && hrana->ID == id)
            return hrana;
    return nullptr;
}

// Skips null entries and the path `vynechana`, and gives -1 when nothing else is left. The cursor
// is unset afterwards, so a walk with `VratDalsi` cannot continue across this call.
int32_t TUkazateleNaHrany::ZjistiNejvyssiID(const THrana* vynechana)
{
    bool nalezeno = false;
    int32_t nejvyssi = -1;
    for (const THrana* hrana : hrany_) {
        if (!hrana || hrana == vynechana)
            continue;
        if (!nalezeno || hrana->ID > nejvyssi)
            nejvyssi = hrana->ID;
        nalezeno = true;
    }
    kurzor_.Zrus();
    return nejvyssi;
}

// Copies the pointers, not the paths. Both lists then refer to the same objects, so only one of
// them may delete them. The cursor of this list is unset as well.
TUkazateleNaHrany* TUkazateleNaHrany::VytvorKopii()
{
    auto kopie = new TUkazateleNaHrany;
    kopie->hrany_ = hrany_;
    kurzor_.Zrus();
    return kopie;
}

THrana* TVektorHran::VratPolozku(int i) const
{
    return i >= 0 && i < VratPocet() ? hrany_[static_cast<std::size_t>(i)] : nullptr;
}

bool TVektorHran::Obsahuje(const THrana* hrana) const
{
    // Compares pointers, so a copy made by `VytvorKopii` is not found even though its ID is the
    // same.
    return std::find(hrany_.begin(), hrany_.end(), hrana) != hrany_.end();
}
