// Places, their seams, the place list with its sorted inserts and nearest-place searches.
#include "model/Uzel.h"

#include <atomic>

#include "model/Data.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Zaznam.h"
#include "model/Zurnal.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Radek.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <unordered_set>

namespace {

// Kind 81 "Turistická známka": the place searches never return a tourist stamp.
constexpr int DruhTuristickaZnamka = 81;

// Starting value of the nearest-place searches: the largest single-precision float.
constexpr double NejvetsiVzdalenost = std::numeric_limits<float>::max();

std::string obecne(double cislo)
{
    return platform::formatGeneral(cislo);
}

std::string idVZavorkach(int32_t id)
{
    return "(" + std::to_string(id) + ")";
}

// Place names sort by Czech rules whatever the user's locale ("Ch" after "H", "Č" after "C"), so
// the order of a place list, and the bytes of a saved area, do not depend on the machine.
QCollator& kolator()
{
    thread_local QCollator collator(LokalitaNazvuMist());
    return collator;
}

} // namespace

QLocale LokalitaNazvuMist() { return QLocale(QLocale::Czech, QLocale::CzechRepublic); }

// ---------------------------------------------------------------------------------------------
// Seams

bool TSvy::NactiZTextu(std::string_view text)
{
    SmazVse();
    while (!text.empty()) {
        const std::size_t konec = text.find(';');
        // Without its ';' the last item reads as an empty number.
        if (konec == std::string_view::npos)
            return false;
        const std::string_view polozka = text.substr(0, konec);
        text.remove_prefix(konec + 1);
        const std::size_t pomlcka = polozka.find('-');
        auto sev = std::make_unique<TSev>();
        const std::string_view misto =
            pomlcka == std::string_view::npos ? std::string_view() : polozka.substr(pomlcka + 1);
        if (!CtiCeleDo(polozka.substr(0, pomlcka), sev->IDOblasti) || !CtiCeleDo(misto, sev->IDUzlu))
            return false;
        zapis().push_back(std::move(sev));
    }
    return true;
}

std::string TSvy::PrevedNaText() const
{
    std::string text;
    if (!svy_)
        return text;
    for (const auto& sev : *svy_)
        text += std::to_string(sev->IDOblasti) + "-" + std::to_string(sev->IDUzlu) + ";";
    return text;
}

TSvy* TSvy::VytvorKopii(int32_t idVlastniOblasti) const
{
    auto kopie = new TSvy;
    if (!svy_)
        return kopie;
    for (const auto& sev : *svy_) {
        auto novy = std::make_unique<TSev>(*sev);
        if (novy->IDVlastniOblasti < 0)
            novy->IDVlastniOblasti = idVlastniOblasti;
        kopie->zapis().push_back(std::move(novy));
    }
    return kopie;
}

TSev* TSvy::VratPolozku(int i) const
{
    return i >= 0 && i < VratPocet() ? (*svy_)[static_cast<std::size_t>(i)].get() : nullptr;
}

void TSvy::Pridej(TSev* sev)
{
    if (sev)
        zapis().emplace_back(sev);
}

void TSvy::Odstran(int i)
{
    if (svy_ && i >= 0 && i < static_cast<int>(svy_->size()))
        svy_->erase(svy_->begin() + i);
}

// ---------------------------------------------------------------------------------------------
// The place

TUzel::TUzel() = default;

TUzel::~TUzel()
{
    ZaznamenejZmenuGrafu();
}

void TUzel::PridejHranu(THrana* hrana)
{
    hrany_.push_back(hrana);
    ZaznamenejZmenuGrafu();
}

void TUzel::OdstranVsechnyHrany()
{
    hrany_.clear();
    ZaznamenejZmenuGrafu();
}

THrana* TUzel::VratHranu(int i) const
{
    return i >= 1 && i <= VratPocetHran() ? hrany_[static_cast<std::size_t>(i - 1)] : nullptr;
}

void TUzel::OdstranHranu(THrana* hrana)
{
    ZaznamenejZmenuGrafu();
    const auto it = std::find(hrany_.begin(), hrany_.end(), hrana);
    if (it != hrany_.end())
        hrany_.erase(it);
}

std::string VelkePrvniPismeno(const std::string& text)
{
    if (text.empty())
        return text;
    const char32_t znak = platform::cp1250ToUnicode(static_cast<unsigned char>(text[0]));
    const QString velke = QString(QChar(static_cast<char16_t>(znak))).toUpper();
    // Letters without a single upper-case form in the code page stay as they are.
    if (velke.size() != 1)
        return text;
    const unsigned char bajt = platform::unicodeToCp1250(velke[0].unicode());
    if (bajt == '?' && znak != U'?')
        return text;
    std::string vysledek = text;
    vysledek[0] = static_cast<char>(bajt);
    return vysledek;
}

std::string TUzel::VratNazev() const
{
    return Nazev.empty() ? idVZavorkach(ID) : Nazev;
}

std::string_view TUzel::VratNazev(TMistoNazvu& misto) const
{
    if (!Nazev.empty())
        return Nazev.view();
    misto[0] = '(';
    char* konec = std::to_chars(misto.data() + 1, misto.data() + misto.size() - 1, ID).ptr;
    *konec++ = ')';
    return std::string_view(misto.data(), static_cast<std::size_t>(konec - misto.data()));
}

std::string TUzel::VratPopis() const
{
    return VelkePrvniPismeno(KratkaPoznamka.empty() ? Text : KratkaPoznamka);
}

std::string TUzel::VratSouradniciText(bool sirka, int zapis) const
{
    return PrevedSouradniciNaText(sirka ? ZemSirka : ZemDelka, sirka, zapis);
}

std::string TUzel::VratNazevDruhu(const TNazvyKonstant& nazvy) const
{
    return nazvy.NazevTypuMista[Druh];
}

void TUzel::ZobrazVSeznamu(platform::TRadek& radek, const TNazvyKonstant& nazvy) const
{
    // The place-kind pictures are the first images of the list; an unknown kind shows none.
    radek.ImageIndex = Druh >= 0 && Druh < PocetTypuMista ? Druh : -1;
    radek.Caption = VratNazev();
    radek.SmazSubItems();
    radek.PridejSubItem(std::to_string(ID));
    radek.PridejSubItem(VratNazevDruhu(nazvy));
    radek.PridejSubItem(std::to_string(Dulezitost));
    radek.PridejSubItem(obecne(Vyska));
    radek.PridejSubItem(obecne(ZemSirka));
    radek.PridejSubItem(obecne(ZemDelka));
    radek.PridejSubItem(VratPopis());
    radek.PridejSubItem(std::to_string(Media->VratPocetFotek()));
    radek.PridejSubItem(std::to_string(Media->VratPocetTextu()));
    radek.PridejSubItem(Svy->PrevedNaText());
    radek.PridejSubItem(IDCertifikace);
    radek.Data = const_cast<void*>(static_cast<const void*>(this));
}

bool TUzel::NactiPole(int kod, std::string_view hodnota)
{
    ZaznamenejZmenuGrafu();
    switch (kod) {
    case 0: return CtiCeleDo(hodnota, ID);
    case 1: Nazev = hodnota; return true;
    case 2: return CtiDesetinneOblastiDo(hodnota, Vyska);
    case 3: return CtiCeleDo(hodnota, Druh);
    case 4: return CtiDesetinneOblastiDo(hodnota, ZemDelka);
    case 5: return CtiDesetinneOblastiDo(hodnota, ZemSirka);
    case 6: Text = hodnota; return true;
    case 7: return CtiCeleDo(hodnota, Dulezitost);
    case 8: {
        int32_t id = 0;
        if (!CtiCeleDo(hodnota, id))
            return false;
        SeznamID.push_back(id);
        return true;
    }
    case 9: KratkaPoznamka = hodnota; return true;
    case 10: Priznak10 = hodnota == "1"; return true;
    case 11: ZobrazovatVysku = hodnota == "1"; return true;
    case 12: return Svy->NactiZTextu(hodnota);
    case 13: Text13 = hodnota; return true;
    case 14:
        if (hodnota != "0")
            IDCertifikace = hodnota;
        return true;
    case 15: Text15 = hodnota; return true;
    default: return true;
    }
}

void TUzel::UlozDoSouboru(std::string& vystup, std::uint8_t konec) const
{
    UlozPole(0, std::to_string(ID), KonecPole, vystup);
    UlozPole(1, Nazev, KonecPole, vystup);
    UlozPole(2, obecne(Vyska), KonecPole, vystup);
    UlozPole(3, std::to_string(Druh), KonecPole, vystup);
    UlozPole(4, obecne(ZemDelka), KonecPole, vystup);
    UlozPole(5, obecne(ZemSirka), KonecPole, vystup);
    UlozPole(6, Text, KonecPole, vystup);
    UlozPole(9, KratkaPoznamka, KonecPole, vystup);
    if (Priznak10)
        UlozPole(10, "1", KonecPole, vystup);
    if (ZobrazovatVysku)
        UlozPole(11, "1", KonecPole, vystup);
    UlozPole(12, Svy->PrevedNaText(), KonecPole, vystup);
    UlozPole(13, Text13, KonecPole, vystup);
    UlozPole(14, IDCertifikace, KonecPole, vystup);
    UlozPole(15, Text15, KonecPole, vystup);
    // The media field comes from the linked media list, not from the IDs read at load.
    std::vector<std::string> idMedii;
    for (const TData* data : Media->Polozky())
        if (data)
            idMedii.push_back(std::to_string(data->ID));
    UlozSeznam(8, idMedii, KonecPole, vystup);
    UlozPole(7, std::to_string(Dulezitost), konec, vystup);
}

std::string TUzel::PrevedNaText() const
{
    const std::string pole[16] = {
        std::to_string(ID),     KodujTextZurnalu(Nazev),    obecne(Vyska),         std::to_string(Druh),
        obecne(ZemDelka),       obecne(ZemSirka),           KodujTextZurnalu(Text), std::to_string(Dulezitost),
        Media->PrevedNaText(),  KodujTextZurnalu(KratkaPoznamka), Priznak10 ? "1" : "0", ZobrazovatVysku ? "1" : "0",
        Svy->PrevedNaText(),    KodujTextZurnalu(Text13),   KodujTextZurnalu(IDCertifikace), KodujTextZurnalu(Text15),
    };
    std::string radek = "UZEL|";
    for (const auto& hodnota : pole) {
        radek += hodnota;
        radek += '|';
    }
    return radek;
}

bool TUzel::NactiZTextu(const std::string& radek, const TUkazateleNaData* media)
{
    ZaznamenejZmenuGrafu();
    Media->Vyprazdni();
    constexpr std::size_t Zacatek = 5; // "UZEL|" is skipped unread
    int kod = 0;
    std::string kus;
    for (std::size_t i = Zacatek; i < radek.size(); ++i) {
        const char znak = radek[i];
        if (znak != '|') {
            kus += znak;
            continue;
        }
        // The text fields come in the journal's form (line breaks written as escapes).
        const bool text = kod == 1 || kod == 6 || kod == 9 || kod == 13 || kod == 14 || kod == 15;
        if (kod == 8) {
            if (media)
                Media->NactiZTextu(kus, *media);
        } else if (!NactiPole(kod, text ? DekodujTextZurnalu(kus) : kus)) {
            return false;
        }
        ++kod;
        kus.clear();
    }
    return true;
}

void TUzel::Kopiruj(TUzel* jiny, bool smer, int32_t idVlastniOblasti)
{
    ZaznamenejZmenuGrafu();
    if (!jiny || jiny == this)
        return;
    const TUzel& zdroj = smer ? *jiny : *this;
    TUzel& cil = smer ? *this : *jiny;
    cil.hrany_ = zdroj.hrany_;
    cil.Media.reset(zdroj.Media->VytvorKopii());
    cil.Vyska = zdroj.Vyska;
    cil.Druh = zdroj.Druh;
    cil.Dulezitost = zdroj.Dulezitost;
    cil.ZemDelka = zdroj.ZemDelka;
    cil.ZemSirka = zdroj.ZemSirka;
    cil.Nazev = zdroj.Nazev;
    cil.Text = zdroj.Text;
    cil.ID = zdroj.ID;
    cil.KratkaPoznamka = zdroj.KratkaPoznamka;
    cil.Text13 = zdroj.Text13;
    cil.Priznak10 = zdroj.Priznak10;
    cil.ZobrazovatVysku = zdroj.ZobrazovatVysku;
    cil.IDCertifikace = zdroj.IDCertifikace;
    cil.Text15 = zdroj.Text15;
    cil.Svy.reset(zdroj.Svy->VytvorKopii(idVlastniOblasti));
}

TUzel* TUzel::VytvorKopii(int32_t idVlastniOblasti) const
{
    auto kopie = new TUzel;
    const_cast<TUzel*>(this)->Kopiruj(kopie, false, idVlastniOblasti);
    return kopie;
}

bool TUzel::JeSkrytyDruh() const
{
    switch (Druh) {
    case 25: case 56: case 59: case 60: case 61: case 69: return true;
    default: return false;
    }
}

std::string TUzel::VratAutoNazev(bool sID) const
{
    if (!Nazev.empty())
        return Nazev;
    if (hrany_.size() >= 3) {
        const TRetezec* a = nullptr;
        for (const THrana* hrana : hrany_) {
            if (!hrana || hrana->Nazev.empty())
                continue;
            if (!a) {
                a = &hrana->Nazev;
            } else if (hrana->Nazev != *a) {
                return *a + " x " + hrana->Nazev;
            }
        }
    }
    return sID ? idVZavorkach(ID) : std::string();
}

std::string TUzel::VratTextItinerare(const THrana* prijezd, const THrana* odjezd, const TNazvyKonstant& nazvy) const
{
    const std::string nazev = VratAutoNazev(false);
    if (!nazev.empty())
        return nazev;
    if (!prijezd || !odjezd)
        return idVZavorkach(ID);
    const std::string q = "\"";
    if (prijezd->Typ != odjezd->Typ && prijezd->Typ != 0 && odjezd->Typ != 0)
        return "(z " + q + nazvy.NazevTypuCesty[prijezd->Typ] + q + " na " + q
            + nazvy.NazevTypuCesty[odjezd->Typ] + q + ")";
    // "začátek" and "konec" in windows-1250.
    const std::string zacatek = "(za\xE8\xE1tek ";
    const std::string konec = "(konec ";
    auto zmena = [&](const TZnaceni& jeden, const TZnaceni& druhy, const std::string& uvod,
                     const auto& tabulka) -> std::string {
        for (int druh : jeden)
            if (!druhy.Obsahuje(druh))
                return uvod + q + tabulka[druh] + q + ")";
        return std::string();
    };
    for (const std::string& text : {
             zmena(odjezd->SeznamPesi, prijezd->SeznamPesi, zacatek, nazvy.NazevZnaceniPesi),
             zmena(prijezd->SeznamPesi, odjezd->SeznamPesi, konec, nazvy.NazevZnaceniPesi),
             zmena(odjezd->SeznamLyze, prijezd->SeznamLyze, zacatek, nazvy.NazevZnaceniLyze),
             zmena(prijezd->SeznamLyze, odjezd->SeznamLyze, konec, nazvy.NazevZnaceniLyze),
         })
        if (!text.empty())
            return text;
    return idVZavorkach(ID);
}

double VzdalenostMista(const TUzel& uzel, double x, double y)
{
    const double dx = uzel.ZemDelka - x;
    const double dy = 1.5 * (uzel.ZemSirka - y);
    return std::sqrt(dx * dx + dy * dy);
}

// ---------------------------------------------------------------------------------------------
// The place list

TUzel* TUkazateleNaUzly::VratPrvni() { return kurzor_.Prvni(); }
TUzel* TUkazateleNaUzly::VratPosledni() { return kurzor_.Posledni(); }
TUzel* TUkazateleNaUzly::VratDalsi() { return kurzor_.Dalsi(); }
TUzel* TUkazateleNaUzly::VratPredchozi() { return kurzor_.Predchozi(); }
TUzel* TUkazateleNaUzly::VratAktualni() const { return kurzor_.Aktualni(); }

namespace {
std::atomic<std::uint64_t> zmenyGrafu{0};

// The latest announced objects, each at the slot of its count; a slot whose count is another one
// marks a change of another kind or one written over since.
struct TZaznamZmeny {
    std::uint64_t pocet = 0;
    TZmenaObjektu zmena;
};
constexpr std::size_t kZaznamuZmen = 1024;
std::mutex zamekZmen;
std::array<TZaznamZmeny, kZaznamuZmen> zaznamyZmen;

void zaznamenejObjekt(const void* objekt, bool cesta)
{
    const std::lock_guard<std::mutex> zamek(zamekZmen);
    const std::uint64_t pocet = zmenyGrafu.load(std::memory_order_relaxed) + 1;
    zmenyGrafu.store(pocet, std::memory_order_relaxed);
    zaznamyZmen[pocet % kZaznamuZmen] = {pocet, {objekt, cesta}};
}
} // namespace

void ZaznamenejZmenuCesty(const THrana& cesta)
{
    zaznamenejObjekt(&cesta, true);
}

void ZaznamenejZmenuMista(const TUzel& misto)
{
    zaznamenejObjekt(&misto, false);
}

bool VratZmenyObjektu(std::uint64_t od, std::uint64_t po, std::vector<TZmenaObjektu>& zmeny)
{
    zmeny.clear();
    if (po < od || po - od > kZaznamuZmen)
        return false;
    const std::lock_guard<std::mutex> zamek(zamekZmen);
    for (std::uint64_t c = od + 1; c <= po; ++c) {
        const TZaznamZmeny& z = zaznamyZmen[c % kZaznamuZmen];
        if (z.pocet != c)
            return false;
        zmeny.push_back(z.zmena);
    }
    return true;
}

std::uint64_t VratZmenyGrafu()
{
    return zmenyGrafu.load(std::memory_order_relaxed);
}

void ZaznamenejZmenuGrafu()
{
    // A plain load and store, not a locked increment: loading calls this once per field. The
    // value only has to move away from the one the search last saw.
    zmenyGrafu.store(zmenyGrafu.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

std::uint64_t TUkazateleNaUzly::NovaZmena()
{
    // Each thread takes a run of values from the shared counter and hands them out one by one,
    // so adding a place costs no locked increment; values stay unique across lists and threads.
    constexpr std::uint64_t kBeh = 1024;
    static std::atomic<std::uint64_t> citac{0};
    thread_local std::uint64_t dalsi = 0;
    thread_local std::uint64_t konec = 0;
    if (dalsi == konec) {
        dalsi = citac.fetch_add(kBeh, std::memory_order_relaxed) + 1;
        konec = dalsi + kBeh;
    }
    return dalsi++;
}

namespace {

// A name's text for the collator, kept with the windows-1250 bytes it was made from. Its buffers
// keep their room from one place to the next, so sorting a place in allocates nothing once they
// have grown.
struct TKlicRazeni {
    std::string zdroj;
    std::u16string klic;

    // The key of the place, made again only when its text differs from the one held.
    QStringView nastav(const TUzel* uzel)
    {
        // A null entry sorts as an empty name.
        TUzel::TMistoNazvu misto;
        const std::string_view text = uzel ? uzel->VratNazev(misto) : std::string_view();
        if (text != zdroj) {
            zdroj.assign(text);
            klic.resize(text.size());
            for (std::size_t i = 0; i < text.size(); ++i)
                klic[i] = static_cast<char16_t>(platform::cp1250ToUnicode(static_cast<unsigned char>(text[i])));
        }
        return QStringView(klic.data(), static_cast<qsizetype>(klic.size()));
    }
};

// The keys of one thread's insertions: the place being sorted in, the one it was last put beside
// (when loading, the place sorted in before it, at the end of the list) and any other it is
// compared with.
struct TKlice {
    TKlicRazeni novy, posledni, jiny;
};
TKlice& klice()
{
    thread_local TKlice k;
    return k;
}

} // namespace

void TUkazateleNaUzly::vloz(std::size_t i, TUzel* uzel)
{
    kurzor_.Vloz(i, uzel);
    zmeny_ = NovaZmena();
    kurzor_.Zrus();
}

bool TUkazateleNaUzly::overRazeniPodleNazvu()
{
    if (podleNazvu_ >= uzly_.size()) {
        podleNazvu_ = uzly_.size();
        return true;
    }
    if (podleNazvu_ == 0)
        podleNazvu_ = 1;
    const QCollator& collator = kolator();
    TKlicRazeni predchozi, dalsi;
    predchozi.nastav(uzly_[podleNazvu_ - 1]);
    for (; podleNazvu_ < uzly_.size(); ++podleNazvu_) {
        if (collator.compare(predchozi.nastav(uzly_[podleNazvu_ - 1]), dalsi.nastav(uzly_[podleNazvu_])) > 0)
            return false;
        std::swap(predchozi, dalsi);
    }
    return true;
}

void TUkazateleNaUzly::PridejPodleNazvu(TUzel* uzel)
{
    if (uzly_.empty()) {
        vloz(0, uzel);
        podleNazvu_ = 1;
        return;
    }
    const QCollator& collator = kolator();
    TKlice& k = klice();
    const QStringView klic = k.novy.nastav(uzel);
    // The last entry's key is most often the one held from the insertion before.
    const std::size_t posledni = uzly_.size() - 1;
    auto porovnej = [&](std::size_t i) {
        return collator.compare(klic, (i == posledni ? k.posledni : k.jiny).nastav(uzly_[i]));
    };
    // The new place's key is held for the next insertion, which compares with it first when the
    // place goes to the end.
    auto vlozNa = [&](std::size_t kam) {
        vloz(kam, uzel);
        if (kam == uzly_.size() - 1)
            std::swap(k.novy, k.posledni);
    };
    // The walk starts at the end, so loading a file stored in this order costs one comparison.
    std::size_t i = posledni;
    int vysledek = porovnej(i);
    if (vysledek < 0 && overRazeniPodleNazvu()) {
        // In name order the walk from the end stops after the last name sorting before or
        // equal, which halving finds; the last probe that moved `od` is the entry before it.
        std::size_t od = 0, po = i;
        vysledek = -1;
        while (od < po) {
            const std::size_t stred = od + (po - od) / 2;
            const int c = porovnej(stred);
            if (c < 0) {
                po = stred;
            } else {
                od = stred + 1;
                vysledek = c;
            }
        }
        i = od == 0 ? 0 : od - 1;
        vlozNa(vysledek > 0 ? i + 1 : i);
        podleNazvu_ = uzly_.size();
        return;
    }
    while (i > 0 && vysledek < 0)
        vysledek = porovnej(--i);
    const std::size_t kam = vysledek > 0 ? i + 1 : i;
    const bool celySerazeny = podleNazvu_ == uzly_.size();
    vlozNa(kam);
    podleNazvu_ = celySerazeny ? uzly_.size() : std::min(podleNazvu_, kam);
}

void TUkazateleNaUzly::PridejPodleSouradnice(TUzel* uzel, bool sirka)
{
    auto klic = [sirka](const TUzel* u) { return u ? (sirka ? u->ZemSirka : u->ZemDelka) : 0.0; };
    if (uzly_.empty()) {
        vloz(0, uzel);
        podleNazvu_ = 1;
        return;
    }
    const double k = klic(uzel);
    std::size_t i = uzly_.size() - 1;
    while (i > 0 && klic(uzly_[i]) > k)
        --i;
    const std::size_t kam = klic(uzly_[i]) > k ? i : i + 1;
    vloz(kam, uzel);
    podleNazvu_ = std::min(podleNazvu_, kam);
}

void TUkazateleNaUzly::OdstranPosledni()
{
    if (!kurzor_.OdstranPosledni())
        return;
    zmeny_ = NovaZmena();
    podleNazvu_ = std::min(podleNazvu_, uzly_.size());
}

void TUkazateleNaUzly::PrevezmiVse(TUkazateleNaUzly& zdroj)
{
    if (&zdroj == this || zdroj.uzly_.empty())
        return;
    kurzor_.PripojVse(zdroj.kurzor_);
    zmeny_ = NovaZmena();
    zdroj.zmeny_ = NovaZmena();
    zdroj.podleNazvu_ = 0;
}

void TUkazateleNaUzly::Odstran(TUzel* uzel)
{
    if (kurzor_.OdstranVsechny(uzel, &podleNazvu_) > 0)
        zmeny_ = NovaZmena();
}

void TUkazateleNaUzly::Smaz(TUzel* uzel)
{
    Odstran(uzel);
    delete uzel;
}

void TUkazateleNaUzly::SmazVse()
{
    // A place may stand in the list more than once; it is deleted once.
    kurzor_.SmazVse();
    zmeny_ = NovaZmena();
    podleNazvu_ = 0;
}

TUkazateleNaUzly* TUkazateleNaUzly::VytvorKopii()
{
    auto kopie = new TUkazateleNaUzly;
    kopie->uzly_ = uzly_;
    kopie->podleNazvu_ = podleNazvu_;
    kurzor_.Zrus();
    return kopie;
}

TUzel* TUkazateleNaUzly::NajdiPodleID(int32_t id) const
{
    for (TUzel* uzel : uzly_)
        if (uzel && uzel->ID == id)
            return uzel;
    return nullptr;
}

int32_t TUkazateleNaUzly::ZjistiNejvyssiID()
{
    bool nalezeno = false;
    int32_t nejvyssi = -1;
    for (const TUzel* uzel : uzly_) {
        if (!uzel)
            continue;
        if (!nalezeno || uzel->ID > nejvyssi)
            nejvyssi = uzel->ID;
        nalezeno = true;
    }
    kurzor_.Zrus();
    return nejvyssi;
}

TUzel* TUkazateleNaUzly::NajdiNejblizsi(double x, double y)
{
    TUzel* nejblizsi = nullptr;
    double nejmensi = NejvetsiVzdalenost;
    for (TUzel* uzel : uzly_) {
        if (!uzel || uzel->Druh == DruhTuristickaZnamka)
            continue;
        const double d = VzdalenostMista(*uzel, x, y);
        if (d < nejmensi) {
            nejmensi = d;
            nejblizsi = uzel;
        }
    }
    kurzor_.Zrus();
    return nejblizsi;
}

TUzel* TUkazateleNaUzly::NajdiNejblizsiPruchozi(double x, double y, const TUzel* predchozi, const TUzel* dalsi,
                                                std::span<const bool> typy, std::span<const bool> znaceni,
                                                bool jenZnacene)
{
    TUzel* nejblizsi = nullptr;
    double nejmensi = NejvetsiVzdalenost;
    for (TUzel* uzel : uzly_) {
        if (!uzel || uzel->Druh == DruhTuristickaZnamka || uzel->VratPocetHran() == 0 || uzel == predchozi
            || uzel == dalsi)
            continue;
        const bool pruchozi = std::any_of(uzel->Hrany().begin(), uzel->Hrany().end(), [&](const THrana* h) {
            return h && h->ZjistiPruchodnost(nullptr, typy, znaceni, jenZnacene);
        });
        if (!pruchozi)
            continue;
        const double d = VzdalenostMista(*uzel, x, y);
        if (d < nejmensi) {
            nejmensi = d;
            nejblizsi = uzel;
        }
    }
    kurzor_.Zrus();
    return nejblizsi;
}

// ---------------------------------------------------------------------------------------------

TUzel* TVektorUzlu::VratPolozku(int i) const
{
    return i >= 0 && i < VratPocet() ? uzly_[static_cast<std::size_t>(i)] : nullptr;
}

bool TVektorUzlu::Obsahuje(const TUzel* uzel) const
{
    return std::find(uzly_.begin(), uzly_.end(), uzel) != uzly_.end();
}
