// Copying and pasting item records.
#include "editing/Schranka.h"

#include <cmath>
#include <exception>

#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"

// Turns one line of clipboard text into a new place, path or map object, or into nothing.
// PrectiSchranku cuts out the first line, checks its form, picks the item's class by its prefix,
// lets the item load itself, and then applies the range checks of the helper functions. A place or
// object enters the result only after passing them, while a path is held from the start because
// loading attaches it to places of the area. Whoever keeps the item must move its pointer out of
// the result, as the result frees what it still holds.
TVlozeniSchranky::TVlozeniSchranky() = default;
TVlozeniSchranky::~TVlozeniSchranky()
{
    // Runs before the member pointers free their items, so the area's places are not left pointing
    // at a deleted path. Once the caller has moved Cesta out it is null here, and the path stays
    // attached.
    if (Cesta)
        OdpojCestu(*Cesta);
}
TVlozeniSchranky::TVlozeniSchranky(TVlozeniSchranky&&) noexcept = default;
TVlozeniSchranky& TVlozeniSchranky::operator=(TVlozeniSchranky&&) noexcept = default;

namespace {

bool naZemi(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= 180 && std::fabs(y) <= 90;
}

// The upper bound is excluded: a count of 5 accepts 0 to 4.
bool vRozsahu(int v, int pocet) { return v >= 0 && v < pocet; }

bool bodyNaZemi(const TBody& body)
{
    for (const TBod* b : body.Body())
        if (!naZemi(b->x, b->y))
            return false;
    return true;
}

bool platneMisto(const TUzel& u)
{
    return vRozsahu(u.Druh, PocetTypuMista) && naZemi(u.ZemDelka, u.ZemSirka) && std::isfinite(u.Vyska);
}

bool platnaCesta(const THrana& h)
{
    // Specialni is compared with its highest allowed value, which is itself accepted, whereas the
    // other kinds are compared with counts.
    if (!vRozsahu(h.Typ, PocetTypuCesty) || h.Specialni < 0 || h.Specialni > SpecialniTycove)
        return false;
    if (!vRozsahu(h.ZnaceniPesi, PocetZnaceniPesi) || !vRozsahu(h.ZnaceniCyklo, PocetZnaceniCyklo) ||
        !vRozsahu(h.ZnaceniLyze, PocetZnaceniLyze))
        return false;
    const std::pair<const TZnaceni*, int> seznamy[] = {
        {&h.SeznamPesi, PocetZnaceniPesi}, {&h.SeznamCyklo, PocetZnaceniCyklo}, {&h.SeznamLyze, PocetZnaceniLyze}};
    for (const auto& [s, pocet] : seznamy)
        for (int i = 0; i < s->VratPocet(); ++i)
            if (!vRozsahu(s->VratPolozku(i), pocet))
                return false;
    if (!std::isfinite(h.Delka) || h.Delka < 0 || h.MinutyTam < 0 || h.MinutyZpet < 0)
        return false;
    // Profile points need only be finite, because they are not held to the longitude and latitude
    // limits that the shape must meet.
    for (const TBod* b : h.Profil->Body())
        if (!std::isfinite(b->x) || !std::isfinite(b->y))
            return false;
    return bodyNaZemi(*h.Tvar);
}

bool platnyObjekt(const TEntita& e)
{
    // Druh is checked only for the two types that have a count for it; an unknown Typ is refused
    // outright.
    switch (e.Typ) {
    case TypPlocha: return vRozsahu(e.Druh, PocetPlosneEntity) && bodyNaZemi(*e.Body);
    case TypLinie: return vRozsahu(e.Druh, PocetLinioveEntity) && bodyNaZemi(*e.Body);
    case TypNapis: return bodyNaZemi(*e.Body);
    default: return false;
    }
}

bool zacina(const std::string& t, const char* s) { return t.rfind(s, 0) == 0; }

} // namespace

std::string PrvniRadekSchranky(const std::string& text)
{
    const std::size_t konec = text.find_first_of("\r\n");
    return konec == std::string::npos ? text : text.substr(0, konec);
}

void OdpojCestu(THrana& cesta)
{
    // The places must be told before the pointers are cleared. Clearing them makes a second call
    // harmless, such as the destructor's after an explicit detach.
    for (TUzel* u : {cesta.Uzel1, cesta.Uzel2})
        if (u)
            u->OdstranHranu(&cesta);
    cesta.Uzel1 = nullptr;
    cesta.Uzel2 = nullptr;
}

TVlozeniSchranky PrectiSchranku(const std::string& text, TOblast& oblast)
{
    TVlozeniSchranky v;
    const std::string radek = PrvniRadekSchranky(text);
    // Exactly the fields of its kind and no text the journal could not hold.
    if (!OverRadekZurnalu(std::string(ZurnalVytvoreni) + radek))
        return v;
    try {
        if (zacina(radek, "UZEL|")) {
            auto u = std::make_unique<TUzel>();
            if (!u->NactiZTextu(radek, oblast.Media.get()) || !platneMisto(*u))
                return v;
            // The ID in the record belongs to the item that was copied, so it is dropped.
            u->ID = -1;
            v.Misto = std::move(u);
            v.Druh = TDruhSchranky::Misto;
        } else if (zacina(radek, "HRANA|")) {
            // Held by the result from the start, whose end takes it off the places it joined
            // whenever it is given up, an exception included.
            v.Cesta = std::make_unique<THrana>();
            THrana& h = *v.Cesta;
            // Returns a fresh empty result and not v, which already holds the rejected path; v's
            // destructor then detaches and frees it.
            if (!h.NactiZTextu(radek, oblast.Uzly.get()) || !platnaCesta(h))
                return TVlozeniSchranky();
            h.ID = -1;
            v.Druh = TDruhSchranky::Cesta;
        } else if (zacina(radek, "ENTITA|")) {
            auto e = std::make_unique<TEntita>();
            if (!e->NactiZTextu(radek) || !platnyObjekt(*e))
                return v;
            e->ID = -1;
            v.Objekt = std::move(e);
            v.Druh = TDruhSchranky::Objekt;
        }
    } catch (const std::exception&) {
        return TVlozeniSchranky();
    }
    return v;
}
