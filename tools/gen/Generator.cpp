// Builds a generated layout into places, paths, media items and map objects of an area.
#include "Generator.h"

#include <QCollator>
#include <QImage>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/Data.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "platform/Jpeg.h"
#include "platform/Kodovani.h"

namespace gen {

namespace {

std::string cp(const std::string& utf8) { return platform::utf8ToCp1250(utf8); }

// A small photo: a sky over a hill, its colours from the seed.
std::string fotka(int sirka, int vyska, std::uint64_t seed)
{
    QImage obraz(sirka, vyska, QImage::Format_RGB888);
    Nahoda r(seed);
    const QColor nebe(120 + r.cele(60), 160 + r.cele(60), 230);
    const QColor kopec(40 + r.cele(60), 110 + r.cele(80), 40);
    for (int y = 0; y < vyska; ++y)
        for (int x = 0; x < sirka; ++x) {
            const double h = vyska * (0.55 + 0.2 * std::sin(x * 0.08 + static_cast<double>(seed % 7)));
            obraz.setPixelColor(x, y, y > h ? kopec : nebe.lighter(100 + y));
        }
    std::string out;
    jpeg::encode(obraz, 80, out);
    return out;
}

} // namespace

std::unique_ptr<TOblast> vytvorOblast(const GenOblast& g)
{
    auto o = std::make_unique<TOblast>();
    o->ID = g.cislo;
    o->NastavSoubor(std::to_string(g.cislo));
    o->Stat = 1;
    o->Nazev = cp(g.nazev);
    o->Spravce = cp(g.spravce);
    o->EmailSpravce = cp(g.email);
    o->Text = cp(g.poznamka);

    // Media first: their bytes one after another in the stream.
    o->Data = std::make_unique<TProudDat>();
    for (const auto& d : g.data) {
        auto* t = new TData;
        t->ID = d.id;
        t->Druh = d.druh;
        t->Nazev = cp(d.nazev);
        t->Text = cp(d.text);
        const std::string bajty = (d.druh == 1 || d.druh == 4)
                                      ? fotka(d.sirka, d.vyska, static_cast<std::uint64_t>(g.cislo) * 1000 + static_cast<std::uint64_t>(d.id))
                                      : cp(d.obsah);
        t->Pozice = static_cast<std::int64_t>(o->Data->size());
        t->Delka = static_cast<std::int64_t>(bajty.size());
        o->Data->insert(o->Data->end(), bajty.begin(), bajty.end());
        o->Media->Pridej(t);
    }

    // Places in the order of their display names, as the area's list keeps them; equal names
    // keep their layout order.
    std::vector<TUzel*> mista;
    mista.reserve(g.mista.size());
    for (const auto& m : g.mista) {
        auto* u = new TUzel;
        u->ID = m.id;
        u->Nazev = cp(m.nazev);
        u->Vyska = m.vyska;
        u->Druh = m.druh;
        u->Dulezitost = m.dulezitost;
        u->ZemDelka = m.x;
        u->ZemSirka = m.y;
        u->KratkaPoznamka = cp(m.poznamka);
        u->SeznamID = m.data;
        mista.push_back(u);
    }
    {
        QCollator collator{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
        std::vector<QString> klice;
        klice.reserve(mista.size());
        for (const TUzel* u : mista)
            klice.push_back(platform::cp1250ToQString(u->VratNazev()));
        std::vector<std::size_t> poradi(mista.size());
        std::iota(poradi.begin(), poradi.end(), 0);
        std::stable_sort(poradi.begin(), poradi.end(),
                         [&](std::size_t a, std::size_t b) { return collator.compare(klice[a], klice[b]) < 0; });
        for (std::size_t i : poradi)
            o->Uzly->Pridej(mista[i]);
    }

    for (const auto& c : g.cesty) {
        auto* h = new THrana;
        h->ID = c.id;
        h->IDUzlu1 = g.mista[static_cast<std::size_t>(c.a)].id;
        h->IDUzlu2 = g.mista[static_cast<std::size_t>(c.b)].id;
        h->Delka = c.delka;
        h->Typ = c.typ;
        h->Specialni = c.specialni;
        for (int k : c.pesi)
            h->SeznamPesi.Pridej(k);
        for (int k : c.cyklo)
            h->SeznamCyklo.Pridej(k);
        for (int k : c.lyze)
            h->SeznamLyze.Pridej(k);
        h->ZnaceniPesi = h->SeznamPesi.VratPrvni();
        h->ZnaceniCyklo = h->SeznamCyklo.VratPrvni();
        h->ZnaceniLyze = h->SeznamLyze.VratPrvni();
        h->CislaTras = cp(c.cislaTras);
        h->MinutyTam = c.minutTam;
        h->MinutyZpet = c.minutZpet;
        for (const auto& [x, y] : c.tvar)
            h->Tvar->Pridej(x, y);
        for (const auto& [km, v] : c.profil)
            h->Profil->Pridej(km, v);
        o->Hrany->Pridej(h);
    }

    for (const auto& e : g.objekty) {
        auto* t = new TEntita;
        t->ID = e.id;
        t->Typ = e.typ;
        t->Druh = e.druh;
        t->Nazev = cp(e.nazev);
        for (const auto& [x, y] : e.body)
            t->Body->Pridej(x, y);
        t->DoplnZobrazeniNazvu();
        o->Entity->Pridej(t);
    }
    o->Propoj();
    return o;
}

TVysledekOblasti generuj(const Nastaveni& n, const std::filesystem::path& slozka)
{
    auto o = vytvorOblast(rozvrhni(n));
    o->ZalohovatOblast = false;
    return o->Uloz(slozka);
}

} // namespace gen
