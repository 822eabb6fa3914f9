// Media attached to places by script lines through the media window's and the place dialog's rules.
#include "editing/PrikazyMedii.h"

#include <memory>

#include "editing/TextyUprav.h"
#include "editing/UpravaMedii.h"
#include "editing/UpravaMista.h"
#include "model/Data.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"

namespace {

// The kind a file's extension gives, as attaching reads it: 4 photo, 2 text, 3 rich text, else 0.
int druhSouboru(const std::filesystem::path& soubor)
{
    // extension() keeps the dot, and only A to Z are lowered, independent of the locale:
    // "FOTO.JPG" gives ".jpg" and so 4. The caller only asks whether the result is 0.
    std::string p = soubor.extension().string();
    for (char& c : p)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return p == ".jpg" || p == ".jpeg" ? 4 : p == ".txt" ? 2 : p == ".rtf" ? 3 : 0;
}

// The refusals that can be foreseen come first: place, file type, name, duplicate, then the
// place's own fields. Only after them is the file attached and linked to the place.
TKonecPrikazu pridej(TStavSkriptu& s, std::span<const std::string> pole)
{
    if (pole.size() != 2)
        return s.Chyba("media add takes PLACE_ID FILE");
    TOblast& o = s.Oblast;
    const auto id = platform::parseInt(pole[0]);
    TUzel* u = id ? o.Uzly->NajdiPodleID(*id) : nullptr;
    if (!u)
        return s.Chyba("no place with ID '" + pole[0] + "'");
    const std::filesystem::path soubor = s.Soubor(pole[1]);
    if (druhSouboru(soubor) == 0)
        return s.Chyba("a media file is a .jpg, .jpeg, .txt or .rtf file: '" + pole[1] + "'");
    // The bare file name, without its folder, is what gets checked and looked up among the media.
    // A name that is already there is refused; nothing is replaced.
    const std::string nazev = platform::utf8ToCp1250(soubor.filename().string());
    if (!JeTextUpravy(nazev))
        return s.Odmitni("FMedia", ZpravaZakazaneZnaky);
    if (o.Media && o.Media->NajdiPodleNazvu(nazev))
        return s.Odmitni("FMedia", "NahraditMedium", nazev);
    // The place dialog must be able to confirm the place before anything is attached.
    const TPoleMista p = PoleMista(*u);
    if (const std::string_view zprava = ChybaMista(o, *u, p); !zprava.empty())
        return s.Odmitni("FMisto", zprava);

    const TVysledekPripojeni v = PripojSouboryMedii(o, {soubor}, nullptr);
    if (!v.Chyba.empty())
        return s.OdmitniTextem(v.Chyba);
    // One file went in, so exactly one new medium must come out; front() below relies on it.
    if (v.Nove.size() != 1)
        return s.Chyba("the file was not attached: '" + pole[1] + "'");
    TData* d = v.Nove.front();
    // The copy has to be made before the medium is added, since it gives PotvrdMisto the place's
    // former state. It is freed when the function returns.
    const std::unique_ptr<TUzel> kopie(u->VytvorKopii(o.ID));
    u->Media->Pridej(d);
    if (const TVysledekZurnalu z = PotvrdMisto(o, *u, RezimZmena, kopie.get(), p, nullptr); !z)
        return s.OdmitniTextem(z.chyba);
    s.Vytvoreno("media", d->ID);
    return TKonecPrikazu::Hotovo;
}

} // namespace

TKonecPrikazu PrikazMedia(TStavSkriptu& stav, std::span<const std::string> pole)
{
    if (!pole.empty() && pole[0] == "add")
        return pridej(stav, pole.subspan(1));
    return stav.Chyba("media takes add");
}
