// Finding the route through the passing places and attaching a single path to the route.
#include "route/HledaniTrasy.h"

#include <cfloat>
#include <cmath>
#include <memory>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "model/Trasa.h"

namespace {

// The leg cache of the area, as the finder touches it.
TUkazateleNaTrasy& Mezivysledky(TOblast& oblast) { return *oblast.Mezivysledky; }

bool JeVMezivysledcich(TOblast& oblast, const TTrasa* trasa)
{
    TUkazateleNaTrasy& useky = Mezivysledky(oblast);
    for (TTrasa* t = useky.VratPrvni(); t; t = useky.VratDalsi())
        if (t == trasa)
            return true;
    return false;
}

// Removes every cached leg that travels the path.
void SmazUsekySCestou(TOblast& oblast, const THrana* cesta)
{
    TUkazateleNaTrasy& useky = Mezivysledky(oblast);
    for (;;) {
        TTrasa* nalezena = nullptr;
        for (TTrasa* t = useky.VratPrvni(); t && !nalezena; t = useky.VratDalsi())
            for (THrana* h : CestyTrasy(*t))
                if (h == cesta) {
                    nalezena = t;
                    break;
                }
        if (!nalezena)
            return;
        useky.SmazTrasu(nalezena);
    }
}

// A new one-path route from `od` over the path to its other end.
TTrasa* JednaCesta(TUzel* od, THrana* cesta, TUzel* k)
{
    auto* t = new TTrasa;
    t->PridejStart(od);
    t->PridejCestu(cesta, k);
    return t;
}

void NastavPrubeh(TPrubeh* prubeh, int pozice)
{
    if (prubeh)
        prubeh->NastavPozici(pozice);
}

// A leg as the search returned it, with who owns it: the new one-path route is the caller's,
// every other result stays with the cache.
struct TVysledekUseku {
    TTrasa* usek = nullptr;
    std::unique_ptr<TTrasa> vlastni; // set when the caller owns usek
    int kandidatu = 0;
};

TVysledekUseku HledejUsek(TOblast& oblast, TUzel* od, TUzel* k, TUkazateleNaUzly& zakazana,
                          const TNastaveniHledani& n, TUkazateleNaHrany& kandidati, TPrubeh* prubeh,
                          int podil)
{
    TVysledekUseku v;
    v.usek = oblast.VyhledejTrasu(od, k, &zakazana, n.typy, n.znaceni, n.jenZnacene, n.preference,
                                  n.sila, n.zakaz, &kandidati, n.uzkyRozsah, prubeh, podil);
    v.kandidatu = kandidati.VratPocet();
    // Exactly one direct path gives a route of the caller's; a cached or searched leg belongs to
    // the cache.
    if (v.usek && !JeVMezivysledcich(oblast, v.usek))
        v.vlastni.reset(v.usek);
    return v;
}

} // namespace

int NajdiStejnaMista(const std::vector<TPruchoziMisto>& pruchozi)
{
    for (size_t i = 0; i + 1 < pruchozi.size(); ++i)
        if (pruchozi[i].Misto == pruchozi[i + 1].Misto)
            return static_cast<int>(i);
    return -1;
}

bool TrasaVedePres(const TTrasa& trasa, const TUzel* misto)
{
    for (TUzel* u : MistaTrasy(trasa))
        if (u == misto)
            return true;
    return false;
}

TVysledekHledaniTrasy NajdiTrasu(TOblast& oblast, const std::vector<TPruchoziMisto>& pruchozi,
                                 const std::vector<TUzel*>& zakazana, const TNastaveniHledani& nastaveni,
                                 bool zpravy, TRozhraniHledaniTrasy& rozhrani, TPrubeh* prubeh,
                                 TTrasa*& aktualni)
{
    const int stejne = NajdiStejnaMista(pruchozi);
    if (stejne >= 0) {
        if (zpravy)
            rozhrani.Zprava("MistaVTrase", pruchozi[size_t(stejne)].Popis, 2, 0);
        return TVysledekHledaniTrasy::StejnaMista;
    }
    NastavPrubeh(prubeh, 0);
    const int n = static_cast<int>(pruchozi.size());
    // One place gives no leg (and no share to divide the bar by).
    if (n < 2)
        return TVysledekHledaniTrasy::NicNenalezeno;

    auto nova = std::make_unique<TTrasa>();
    TUkazateleNaUzly seznamZakazanych;
    for (TUzel* z : zakazana)
        seznamZakazanych.Pridej(z);
    const int podil = PodilHledaniUseku / (n - 1);

    for (int i = 1; i < n; ++i) {
        TUzel* a = pruchozi[size_t(i - 1)].Misto;
        TUzel* b = pruchozi[size_t(i)].Misto;
        TUkazateleNaHrany kandidati;
        TVysledekUseku v = HledejUsek(oblast, a, b, seznamZakazanych, nastaveni, kandidati, prubeh, podil);
        if (!v.usek && v.kandidatu >= 2) {
            THrana* cesta = rozhrani.VyberCestu(kandidati);
            if (cesta) {
                v.usek = JednaCesta(a, cesta, b);
                Mezivysledky(oblast).Pridej(v.usek);
            }
        }
        if (!v.usek) {
            if (nova->Uzly->VratPocet() == 0)
                nova->PridejStart(a);
            nova->PridejCestu(nullptr, b);
            nova->Kompletni = false;
        } else {
            nova->PridejTrasu(*v.usek);
        }
        // Each leg takes its whole share, however early the search itself finished.
        NastavPrubeh(prubeh, i * podil);
    }

    if (!nova->Kompletni && zpravy)
        rozhrani.Zprava("SpojeniNenalezeno", std::string(), 3, 0);
    if (nova->Delka == 0) {
        NastavPrubeh(prubeh, 0);
        return TVysledekHledaniTrasy::NicNenalezeno;
    }
    if (!aktualni) {
        aktualni = nova.release();
    } else {
        // The current route keeps its header and takes the new lists and totals as they are:
        // the same as emptying it and appending the new route, without building it twice.
        aktualni->Uzly = std::move(nova->Uzly);
        aktualni->Hrany = std::move(nova->Hrany);
        aktualni->Profil = std::move(nova->Profil);
        aktualni->Delka = nova->Delka;
        aktualni->Stoupani = nova->Stoupani;
        aktualni->Klesani = nova->Klesani;
        aktualni->Kompletni = nova->Kompletni;
    }
    return TVysledekHledaniTrasy::Nalezeno;
}

TPridaniCesty PripojCestu(TOblast& oblast, THrana* cesta, TUzel* p, const std::vector<TUzel*>& zakazana,
                          const TNastaveniHledani& n, TPrubeh* prubeh)
{
    TPridaniCesty v;
    if (!cesta || !p)
        return v;
    TUzel* prvni = cesta->VratUzel(1);
    TUzel* druhy = cesta->VratUzel(2);
    SmazUsekySCestou(oblast, cesta);

    const bool zPrvniho = ZjistiPruchodnost(*cesta, prvni, n.typy, n.znaceni, n.jenZnacene, n.zakaz);
    const bool zDruheho = ZjistiPruchodnost(*cesta, druhy, n.typy, n.znaceni, n.jenZnacene, n.zakaz);
    if (p == prvni && zPrvniho) {
        Mezivysledky(oblast).Pridej(JednaCesta(prvni, cesta, druhy));
        v.Povolena = true;
        v.Mista = {druhy};
        return v;
    }
    if (p == druhy && zDruheho) {
        Mezivysledky(oblast).Pridej(JednaCesta(druhy, cesta, prvni));
        v.Povolena = true;
        v.Mista = {prvni};
        return v;
    }

    // Measure both approaches. The searches may add their legs to the cache; each result is
    // taken as the finder's own copy and the cache is given back as it was.
    TUkazateleNaUzly seznamZakazanych;
    for (TUzel* z : zakazana)
        seznamZakazanych.Pridej(z);
    struct Pristup {
        std::unique_ptr<TTrasa> trasa;
        bool zCache = false; // the cache held it before the search
        double delka = DBL_MAX;
    };
    auto zmer = [&](TUzel* konec, bool pruchodnaOdKonce) {
        Pristup a;
        TUkazateleNaHrany kandidati;
        const int predtim = Mezivysledky(oblast).VratPocet();
        TVysledekUseku r = HledejUsek(oblast, konec, p, seznamZakazanych, n, kandidati, prubeh, 20);
        if (r.vlastni) {
            a.trasa = std::move(r.vlastni);
        } else if (r.usek) {
            a.trasa.reset(r.usek->Kopiruj(true));
            if (Mezivysledky(oblast).VratPocet() > predtim)
                Mezivysledky(oblast).SmazTrasu(r.usek);
            else
                a.zCache = true;
        }
        if (a.trasa && a.trasa->Uzly->VratPocet() > 1) {
            if (a.trasa->Hrany->VratPosledni() == cesta) {
                a.delka = a.trasa->Delka;
                a.trasa->OdeberPosledniUsek();
            } else if (pruchodnaOdKonce) {
                a.delka = a.trasa->Delka;
            }
        }
        return a;
    };
    Pristup a = zmer(prvni, zPrvniho);
    Pristup b = zmer(druhy, zDruheho);

    auto pouzij = [&](Pristup& x, TUzel* od, TUzel* k) {
        // A leg that was already cached stays there once.
        if (!x.zCache)
            Mezivysledky(oblast).Pridej(x.trasa.release());
        Mezivysledky(oblast).Pridej(JednaCesta(od, cesta, k));
        v.Povolena = true;
        v.Mista = {od, k};
    };
    if (a.trasa && a.delka < DBL_MAX && a.delka < b.delka)
        pouzij(a, prvni, druhy);
    else if (b.trasa && b.delka < DBL_MAX)
        pouzij(b, druhy, prvni);
    else
        NastavPrubeh(prubeh, 0);
    return v;
}

std::string PopisKandidata(int poradi, const THrana& cesta)
{
    // The general number format with '.', whatever the user's locale: rounded half away from
    // zero to a tenth of a kilometre.
    const double desetiny = std::floor(std::fabs(cesta.Delka) * 10 + 0.5) / 10;
    const double delka = desetiny == 0 ? 0.0 : std::copysign(desetiny, cesta.Delka);
    return std::to_string(poradi) + ". cesta (" + platform::formatGeneral(delka) + "km)";
}

int ObrazekKandidata(const THrana& cesta)
{
    // A kind outside the table (a damaged file) shows no icon rather than another picture.
    return cesta.Typ >= 0 && cesta.Typ <= 11 ? 133 + cesta.Typ : -1;
}

std::string NormalizujNazev(const std::string& text)
{
    return MalaPismena(OdstranDiakritiku(text));
}

int HledejMista(TOblast& oblast, const std::string& napsano, bool upravy, const TNazvyKonstant& nazvy,
                TRadkySeznamu& radky)
{
    const std::string hledany = NormalizujNazev(napsano);
    NajdiMistaPodleNazvu(oblast, radky, hledany, upravy, nazvy);
    if (hledany.empty())
        return -1;
    for (size_t i = 0; i < radky.size(); ++i)
        if (NormalizujNazev(radky[i].Caption).starts_with(hledany))
            return static_cast<int>(i);
    return -1;
}

std::optional<TMistoNaTrase> NajdiPruchoziMisto(const TTrasa& trasa, const std::vector<TUzel*>& pruchozi, int k)
{
    if (k < 0 || static_cast<size_t>(k) >= pruchozi.size())
        return std::nullopt;
    const std::vector<TUzel*> mista = MistaTrasy(trasa);
    const std::vector<THrana*> cesty = CestyTrasy(trasa);
    size_t dalsi = 0;
    double d = 0;
    for (size_t i = 0; i < mista.size(); ++i) {
        if (mista[i] && mista[i] == pruchozi[dalsi]) {
            if (dalsi == static_cast<size_t>(k))
                return TMistoNaTrase{mista[i], d};
            ++dalsi;
        }
        if (i < cesty.size() && cesty[i])
            d += cesty[i]->Delka;
    }
    return std::nullopt;
}
