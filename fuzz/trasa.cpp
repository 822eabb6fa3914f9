// Fuzz target for the readers of route records (full reading against a small graph, header-only
// reading) and of the area list of a separate route file; every route read writes a record that
// reads back.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/TrasyOblasti.h"

namespace {

// Places 1..4 and paths 10..12 between them, so that resolved IDs build real legs.
struct Graf {
    TUkazateleNaUzly uzly;
    TUkazateleNaHrany hrany;
    Graf()
    {
        TUzel* m[4];
        for (int i = 0; i < 4; ++i) {
            m[i] = new TUzel;
            m[i]->ID = i + 1;
            m[i]->Vyska = 100.0 * i;
            uzly.Pridej(m[i]);
        }
        for (int i = 0; i < 3; ++i) {
            auto* h = new THrana;
            h->ID = 10 + i;
            h->NastavUzel(1, m[i]);
            h->NastavUzel(2, m[i + 1]);
            h->Delka = 1.5;
            auto* b = new TBod;
            b->x = 0.5;
            b->y = 50.0 * i;
            h->Profil->Pridej(b);
            if (i == 1)
                h->SeznamPesi.Pridej(DruhPesiJednosmerka);
            m[i]->PridejHranu(h);
            m[i + 1]->PridejHranu(h);
            hrany.Pridej(h);
        }
    }
    ~Graf()
    {
        hrany.SmazVse();
        uzly.SmazVse();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Graf graf;
    const std::string_view bajty(reinterpret_cast<const char*>(data), size);

    std::vector<std::unique_ptr<TTrasa>> trasy;
    CtiZaznamyTras(bajty, graf.uzly, graf.hrany, trasy);
    // Each route read had its ID: a code byte, a digit and a terminator at least.
    if (trasy.size() * 3 > size)
        __builtin_trap();
    // Whatever was read must be usable: written again, reversed, titled, trimmed. What is
    // written reads back as one route that writes the same bytes again.
    for (auto& t : trasy) {
        std::string out;
        t->Uloz(out);
        std::vector<std::unique_ptr<TTrasa>> precteno;
        if (CtiZaznamyTras(out, graf.uzly, graf.hrany, precteno) || precteno.size() != 1)
            __builtin_trap();
        std::string znovu;
        precteno.front()->Uloz(znovu);
        if (znovu != out)
            __builtin_trap();
        std::unique_ptr<TTrasa> zpet(t->VratOtocenou());
        (void)t->VratNazev("");
        (void)SamostatnaTrasa("1", *t);
        while (t->Hrany->VratPocet() > 0)
            t->OdeberPosledniUsek();
    }

    THlavickyTras hlavicky;
    CtiHlavickyTras(bajty, hlavicky);

    // The same bytes as a separate route file's header: only digit-only area numbers come out.
    const TOblastiTrasy oblasti = CtiOblastiZTrasy(bajty);
    for (const std::string& c : oblasti.cisla)
        if (c.empty() || c.find_first_not_of("0123456789") != std::string::npos)
            __builtin_trap();
    return 0;
}
