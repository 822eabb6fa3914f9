// Routes along marked trails: the token scan of the marking names and the trail following.
#include "route/ZnaceneTrasy.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "model/Hrana.h"
#include "model/Trasa.h"
#include "model/Uzel.h"

namespace {

bool jeCislice(char c) { return c >= '0' && c <= '9'; }

// A path's other end, seen from `u`.
TUzel* druhyKonec(const THrana& h, const TUzel* u) { return h.Uzel1 == u ? h.Uzel2 : h.Uzel1; }

// Extends the route from its last place over the first path of that place that carries the
// token, is not the path just taken and is not in the route yet, until no path qualifies.
void Prodluz(TTrasa& trasa, const std::string& token, const THrana* posledni, TUzel* konec,
             std::unordered_set<int>& drzene)
{
    for (;;) {
        const THrana* dalsi = nullptr;
        for (THrana* p : konec->Hrany()) {
            if (p == posledni || !druhyKonec(*p, konec) || drzene.count(p->ID) ||
                !MaZnaceni(p->VratCislaTras(), token))
                continue;
            drzene.insert(p->ID);
            konec = druhyKonec(*p, konec);
            trasa.PridejCestu(p, konec);
            dalsi = p;
            break;
        }
        if (!dalsi)
            return;
        posledni = dalsi;
    }
}

void PridejTrasu(THrana& e, const std::string& token, TUkazateleNaTrasy& trasy)
{
    if (!e.Uzel1 || !e.Uzel2)
        return;
    // The probe runs from the path's first end to wherever the trail ends that way.
    TTrasa pruzkum;
    pruzkum.PridejStart(e.Uzel1);
    pruzkum.PridejCestu(&e, e.Uzel2);
    std::unordered_set<int> drzene{e.ID};
    Prodluz(pruzkum, token, &e, e.Uzel2, drzene);
    TUzel* f = pruzkum.Uzly->VratPosledni();
    THrana* zpet = pruzkum.Hrany->VratPosledni();
    const bool smycka = pruzkum.Uzly->VratPrvni() == f;
    for (TTrasa* t = trasy.VratPrvni(); t; t = trasy.VratDalsi())
        if (t->Nazev == token && (smycka || t->Uzly->VratPrvni() == f || t->Uzly->VratPosledni() == f))
            return;

    // The route itself runs from that end back over the whole trail.
    auto trasa = std::make_unique<TTrasa>();
    trasa->Nazev = token;
    trasa->Text = f->VratNazev() + " -> ";
    trasa->PridejStart(f);
    TUzel* dalsi = druhyKonec(*zpet, f);
    trasa->PridejCestu(zpet, dalsi);
    drzene = {zpet->ID};
    Prodluz(*trasa, token, zpet, dalsi, drzene);
    trasa->Text += trasa->Uzly->VratPosledni()->VratNazev();
    trasy.Pridej(trasa.release());
}

} // namespace

std::vector<std::string> TokenyZnaceni(std::string_view s)
{
    std::vector<std::string> tokeny;
    std::string t;
    bool cislice = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool posledni = i + 1 == s.size();
        const bool dalsiCislice = !posledni && jeCislice(s[i + 1]);
        if (c != ' ') {
            t += c;
            cislice = cislice || jeCislice(c);
        } else if (!posledni && t.size() >= 2 && std::none_of(t.begin(), t.end(), jeCislice) && !dalsiCislice) {
            t += c;
        }
        const bool hotovy = !t.empty() && (posledni || (c == ' ' && (cislice || t.size() == 1 || dalsiCislice)));
        if (hotovy) {
            tokeny.push_back(t);
            t.clear();
            cislice = false;
        }
    }
    return tokeny;
}

bool MaZnaceni(std::string_view text, std::string_view token)
{
    const std::string s = " " + std::string(text) + " ";
    const std::string hledany = " " + std::string(token) + " ";
    return s.find(hledany) != std::string::npos;
}

void PridejZnaceneTrasy(TUkazateleNaHrany& cesty, TUkazateleNaTrasy& trasy)
{
    std::vector<THrana*> seznam;
    for (THrana* h = cesty.VratPrvni(); h; h = cesty.VratDalsi())
        seznam.push_back(h);
    for (THrana* e : seznam)
        for (const std::string& token : TokenyZnaceni(e->VratCislaTras()))
            PridejTrasu(*e, token, trasy);
}
