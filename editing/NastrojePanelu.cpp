// The panel's maintainer tools.
#include "editing/NastrojePanelu.h"

#include <cmath>
#include <set>
#include <vector>

#include "model/Data.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Slozky.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "platform/Kodovani.h"

namespace fs = std::filesystem;

namespace {

// Changes a whole area at once by editing its lists directly, writing no journal lines. Tools
// after which old undo lines would no longer fit end with ZapomenUpravy; NastavSpravce also tests
// MaNeulozeneUpravy itself, while the other tools leave that to their caller. Cropping, shifting
// and stretching also call ZaznamenejZmenuGrafu. The lists keep their own position for VratPrvni
// and VratDalsi, so loops that delete items walk a copy made by vse.
double zaokrouhli(double v, double rad)
{
    const double x = v * rad;
    return std::trunc(x + (x < 0 ? -0.5 : 0.5)) / rad;
}

// Copies the pointers first, so that the caller can delete items without disturbing the list's own
// walk.
template <class Seznam, class T>
std::vector<T*> vse(Seznam& s)
{
    std::vector<T*> v;
    for (T* p = s.VratPrvni(); p; p = s.VratDalsi())
        v.push_back(p);
    return v;
}

// Hands out the lowest IDs not yet used, from 0 on.
class TVolnaID {
public:
    explicit TVolnaID(std::set<int> pouzita) : pouzita_(std::move(pouzita)) {}
    int Dalsi()
    {
        // With 0, 1 and 3 used, the calls give 2, 4, 5; dalsi_ only grows, so no number is given
        // twice.
        while (pouzita_.count(dalsi_))
            ++dalsi_;
        pouzita_.insert(dalsi_);
        return dalsi_++;
    }

private:
    std::set<int> pouzita_;
    int dalsi_ = 0;
};

} // namespace

bool MaNeulozeneUpravy(const TOblast& oblast)
{
    // Only lines up to IndexReportu are in effect, later ones have been undone. The begin and end
    // marks are not edits, and an index of -1 skips the loop.
    for (int i = 0; i <= oblast.IndexReportu && i < static_cast<int>(oblast.Report.size()); ++i) {
        const std::string& r = oblast.Report[static_cast<std::size_t>(i)];
        if (r != ZurnalZacatek && r != ZurnalKonec)
            return true;
    }
    return false;
}

void ZapomenUpravy(TOblast& oblast)
{
    oblast.Report.clear();
    oblast.IndexReportu = -1;
}

bool NastavSpravce(TOblast& oblast, const std::string& jmeno, const std::string& email)
{
    // Tested before anything is assigned, because ZapomenUpravy below would throw the pending
    // edits away.
    if (MaNeulozeneUpravy(oblast))
        return false;
    oblast.Spravce = jmeno;
    oblast.EmailSpravce = email;
    ZapomenUpravy(oblast);
    return true;
}

TVysledekOrezu OrizniOblast(TOblast& oblast, double delka, TPrubeh* prubeh)
{
    TVysledekOrezu v;
    // (1) Objects with no point east of the line.
    std::set<int> idObjektu;
    for (TEntita* e : vse<TUkazateleNaEntity, TEntita>(*oblast.Entity)) {
        // Stays false for an object without points, which is therefore removed. A point exactly on
        // the line does not save an object, while a place exactly on it is kept.
        bool ponechat = false;
        for (const TBod* b : e->Body->Body())
            ponechat = ponechat || b->x > delka;
        if (!ponechat) {
            oblast.Entity->Smaz(e);
            ++v.Objektu;
        } else if (e->ID <= NejvyssiPonechaneID) {
            idObjektu.insert(e->ID);
        }
    }
    // Made after the deletions from the kept objects' IDs, so numbers of removed objects are given
    // out again.
    TVolnaID noveObjekty(idObjektu);
    for (TEntita* e = oblast.Entity->VratPrvni(); e; e = oblast.Entity->VratDalsi())
        if (e->ID > NejvyssiPonechaneID)
            e->ID = noveObjekty.Dalsi();

    // (2) Paths with an end place west of the line.
    auto zapadne = [&](const TUzel* u) { return u && u->ZemDelka < delka; };
    std::set<int> idCest;
    for (THrana* h : vse<TUkazateleNaHrany, THrana>(*oblast.Hrany)) {
        // A missing end does not count as west, so such a path is judged by its other end alone.
        if (zapadne(h->Uzel1) || zapadne(h->Uzel2)) {
            // Both ends drop the path before it is deleted. Paths go before places, so no path
            // left in the list points at a place removed below.
            for (int i = 1; i <= 2; ++i)
                if (TUzel* u = h->VratUzel(i))
                    u->OdstranHranu(h);
            oblast.Hrany->Smaz(h);
            ++v.Cest;
        } else if (h->ID <= NejvyssiPonechaneID) {
            idCest.insert(h->ID);
        }
    }
    TVolnaID noveCesty(idCest);
    for (THrana* h = oblast.Hrany->VratPrvni(); h; h = oblast.Hrany->VratDalsi())
        if (h->ID > NejvyssiPonechaneID)
            h->ID = noveCesty.Dalsi();

    // (3) Places west of the line, with their media.
    std::set<int> idMist;
    for (TUzel* u : vse<TUkazateleNaUzly, TUzel>(*oblast.Uzly)) {
        if (!zapadne(u)) {
            if (u->ID <= NejvyssiPonechaneID)
                idMist.insert(u->ID);
            continue;
        }
        // Each item once, also one the place lists twice.
        const std::vector<TData*> seznam = u->Media->Polozky();
        const std::set<TData*> media(seznam.begin(), seznam.end());
        for (TData* d : media) {
            if (!d)
                continue;
            // The stream is handed over and comes back without this item's bytes.
            if (oblast.Data)
                oblast.Data = d->OdstranZDat(std::move(oblast.Data));
            // The cut moves the data behind it, so the positions are corrected while the item
            // still exists to describe the cut.
            PosunPoziceDat(oblast, *d);
            // The item leaves the places and the area's list before it is deleted, so neither
            // keeps a dead pointer.
            OdstranDataZMist(oblast, d, false);
            oblast.Media->OdstranVsechny(d);
            delete d;
            ++v.Medii;
        }
        oblast.Uzly->Smaz(u);
        ++v.Mist;
    }
    TVolnaID novaMista(idMist);
    for (TUzel* u = oblast.Uzly->VratPrvni(); u; u = oblast.Uzly->VratDalsi()) {
        if (u->ID <= NejvyssiPonechaneID)
            continue;
        // Paths also store their places' IDs, and the links are rebuilt from those below. If place
        // 100007 becomes 5, each of its paths with 100007 at an end must get 5 there, or it would
        // not find the place again.
        const int stare = u->ID;
        u->ID = novaMista.Dalsi();
        for (THrana* h : u->Hrany()) {
            if (h->IDUzlu1 == stare)
                h->IDUzlu1 = u->ID;
            if (h->IDUzlu2 == stare)
                h->IDUzlu2 = u->ID;
        }
    }
    // (4) Links made again from the IDs.
    oblast.OdstranPropojeni();
    oblast.Propoj(prubeh, 100);
    if (prubeh)
        prubeh->NastavPozici(0);
    ZaznamenejZmenuGrafu();
    ZapomenUpravy(oblast);
    return v;
}

void OdstranObjektyAMedia(TOblast& oblast)
{
    oblast.Entity->SmazVse();
    // Places would otherwise point at deleted items.
    for (TUzel* u = oblast.Uzly->VratPrvni(); u; u = oblast.Uzly->VratDalsi())
        u->Media->Vyprazdni();
    oblast.Media->SmazVse();
    ZapomenUpravy(oblast);
}

void NastavUzivatelskouMapu(TOblast& oblast)
{
    oblast.Nazev = "(u\x9eivatelsk\xe1)";
    oblast.DalsiText = "(u\x9eivatelsk\xe1)";
    oblast.Soubor = "000";
    oblast.EmailSpravce.clear();
    oblast.Stat = 0;
    oblast.ID = 0;
    oblast.Spravce = "u\x9eivatel programu";
    // The e after \xf8 is written as \x65, because a plain e would be read as another digit of the
    // escape.
    oblast.Text = "Umo\x9e\xf2uje vytv\xe1\xf8\x65t vlastn\xed mapu";
}

int PrevedPoznamkyNaCisla(TOblast& oblast, const std::string& maska)
{
    std::string predpona = maska;
    if (const std::size_t i = predpona.find('#'); i != std::string::npos)
        predpona.erase(i, 1);
    // An empty prefix would be found at the start of every text and change all paths.
    if (predpona.empty())
        return 0;
    int zmeneno = 0;
    for (THrana* h = oblast.Hrany->VratPrvni(); h; h = oblast.Hrany->VratDalsi()) {
        std::string text = h->Text;
        const std::size_t pozice = text.find(predpona);
        if (pozice == std::string::npos)
            continue;
        std::string cislo = h->CisloZnaceni;
        if (!cislo.empty())
            cislo += ' ';
        text.erase(pozice, predpona.size());
        // The position stays put because characters are erased under it. With prefix "c.", number
        // "7" and text "c.12, 34 les", the number becomes "7 12 34" and the text "les"; a run of
        // separators gives one space.
        while (pozice < text.size()) {
            const char c = text[pozice];
            if (c >= '0' && c <= '9') {
                cislo += c;
                text.erase(pozice, 1);
            } else if (c == ' ' || c == ',' || c == ';') {
                text.erase(pozice, 1);
                if (!cislo.empty() && cislo.back() != ' ')
                    cislo += ' ';
            } else {
                break;
            }
        }
        if (!cislo.empty() && cislo.back() == ' ')
            cislo.pop_back();
        h->Text = text;
        h->CisloZnaceni = cislo;
        // Counted even when no digit follows, since the prefix has gone from the text.
        ++zmeneno;
    }
    if (zmeneno)
        ZapomenUpravy(oblast);
    return zmeneno;
}

void PosunSouradnice(TOblast& oblast)
{
    auto posun = [](double& sirka, double& delka) {
        // Both old values are copied first, because the longitude formula needs the latitude from
        // before the shift.
        const double f = sirka, l = delka;
        sirka = zaokrouhli(f + 0.000255031769 * l + 0.001029460609 * f - 0.054806460428, 1e6);
        delka = zaokrouhli(l - 0.000716824132 * l - 0.000313106215 * f + 0.03041201053, 1e6);
    };
    for (TUzel* u = oblast.Uzly->VratPrvni(); u; u = oblast.Uzly->VratDalsi())
        posun(u->ZemSirka, u->ZemDelka);
    // In points y is the latitude and x the longitude, hence the argument order.
    for (THrana* h = oblast.Hrany->VratPrvni(); h; h = oblast.Hrany->VratDalsi())
        for (TBod* b : h->Tvar->Body())
            posun(b->y, b->x);
    for (TEntita* e = oblast.Entity->VratPrvni(); e; e = oblast.Entity->VratDalsi())
        for (TBod* b : e->Body->Body())
            posun(b->y, b->x);
    ZaznamenejZmenuGrafu();
    ZapomenUpravy(oblast);
}

void RozsirProfily(TOblast& oblast)
{
    for (THrana* h = oblast.Hrany->VratPrvni(); h; h = oblast.Hrany->VratDalsi()) {
        if (h->ID >= 401 || !h->Uzel1 || !h->Uzel2)
            continue;
        // Distances are in km and heights in m. From 500 m, a point at 0.4 km and 800 m moves to
        // hypot(0.4, 0.3) = 0.5. km and vyska keep the old values for the next leg, and the sum
        // stays unrounded so that rounding errors do not add up. A second run would stretch the
        // distances again.
        double km = 0, vyska = h->Uzel1->Vyska, soucet = 0;
        for (TBod* b : h->Profil->Body()) {
            soucet += std::hypot(b->x - km, (b->y - vyska) / 1000);
            km = b->x;
            vyska = b->y;
            b->x = zaokrouhli(soucet, 1e3);
        }
        soucet += std::hypot(h->Delka - km, (h->Uzel2->Vyska - vyska) / 1000);
        h->Delka = zaokrouhli(soucet, 1e3);
    }
    ZaznamenejZmenuGrafu();
    ZapomenUpravy(oblast);
}

std::string BezpecnyNazevSouboru(const std::string& nazev)
{
    std::string s;
    // Without the unsigned cast, accented windows-1250 bytes could be negative and be dropped as
    // control bytes. The conversion to UTF-8 comes last because this filter works on single bytes.
    for (const char c : OdstranZakazaneZnaky(nazev))
        if (static_cast<unsigned char>(c) >= 0x20)
            s += c;
    if (s.empty() || s == "." || s == "..")
        s = "_";
    return platform::cp1250ToUtf8(s);
}

int UlozMediaMist(TOblast& oblast, const fs::path& slozka, std::string& chyba)
{
    int zapsano = 0;
    std::error_code ec;
    fs::create_directories(slozka, ec);
    for (TUzel* u = oblast.Uzly->VratPrvni(); u; u = oblast.Uzly->VratDalsi())
        for (const TData* d : u->Media->Polozky()) {
            const fs::path soubor = slozka / BezpecnyNazevSouboru(d->Nazev);
            if (d->UlozDoSouboru(soubor, oblast.Data.get()))
                ++zapsano;
            else if (chyba.empty())
                chyba = soubor.string();
        }
    return zapsano;
}
