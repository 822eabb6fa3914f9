// The script runner of the edit command: splitting lines into fields and dispatching on the first.
#include "editing/SkriptUprav.h"

#include "editing/PrikazyCest.h"
#include "editing/PrikazyImportu.h"
#include "editing/PrikazyMedii.h"
#include "editing/PrikazyMist.h"
#include "editing/PrikazyObjektu.h"
#include "editing/PrikazyRezimu.h"
#include "model/Pomocne.h"
#include "platform/Kodovani.h"
#include "settings/Zpravy.h"

namespace {

// Command families by their first word. A family of its own file adds one line here.
constexpr TPolozkaPrikazu Prikazy[] = {
    {"place", PrikazMisto},
    {"path", PrikazCesta},
    {"object", PrikazObjekt},
    {"media", PrikazMedia},
    {"import", PrikazImport},
    {"split", PrikazRozdel},
    {"delete", PrikazSmaz},
    {"copy", PrikazKopiruj},
    {"paste", PrikazVloz},
    {"undo", PrikazZpet},
    {"redo", PrikazVpred},
};

} // namespace

// The area and the name tables are held as references, so both must outlive this state. The folder
// is taken by value and moved in.
TStavSkriptu::TStavSkriptu(TOblast& oblast, const TNazvyKonstant& nazvy, std::filesystem::path slozkaSkriptu)
    : Oblast(oblast), Nazvy(nazvy), SlozkaSkriptu(std::move(slozkaSkriptu))
{
}

// The number becomes text at once, so call this when the item has its final ID; a later
// renumbering would not reach the list.
void TStavSkriptu::Vytvoreno(std::string_view druh, int id)
{
    Vytvorene.push_back(std::string(druh) + " " + std::to_string(id));
}

// The text comes from the loaded catalogue, then from the built-in entry when that text is empty,
// and an unknown message falls back to its bare id. The replacement goes in before the conversion
// to UTF-8, so `nahrada` must be windows-1250 like the text around it.
TKonecPrikazu TStavSkriptu::Odmitni(std::string_view okno, std::string_view id, std::string_view nahrada)
{
    const int i = IndexZpravy(okno, id);
    std::string text;
    if (i >= 0) {
        text = ZpravyOken.Text(i);
        if (text.empty())
            text = TZpravyOken::Vestaveny(i);
    } else {
        text = std::string(id);
    }
    if (!nahrada.empty())
        text = NahradText(text, "#", std::string(nahrada));
    return OdmitniTextem(text);
}

TKonecPrikazu TStavSkriptu::OdmitniTextem(const std::string& textCp1250)
{
    Zprava = platform::cp1250ToUtf8(textCp1250);
    return TKonecPrikazu::Odmitnuto;
}

TKonecPrikazu TStavSkriptu::Chyba(std::string duvod)
{
    Zprava = std::move(duvod);
    return TKonecPrikazu::Chybne;
}

// Without a script folder a relative name stays relative and is resolved against the working
// directory when the file is opened.
std::filesystem::path TStavSkriptu::Soubor(const std::string& jmeno) const
{
    const std::filesystem::path p = std::filesystem::u8path(jmeno);
    return p.is_absolute() || SlozkaSkriptu.empty() ? p : SlozkaSkriptu / p;
}

std::span<const TPolozkaPrikazu> PrikazySkriptu() { return Prikazy; }

// The result holds at least one field, even for an empty line, which lets SpustSkript call front()
// unchecked. Empty fields are kept so that later ones hold their position: "place", TAB, TAB, "X"
// gives "place", "" and "X".
std::vector<std::string> RozdelPoleSkriptu(std::string_view radek)
{
    if (!radek.empty() && radek.back() == '\r')
        radek.remove_suffix(1);
    std::vector<std::string> pole;
    std::size_t od = 0;
    for (;;) {
        const std::size_t tab = radek.find('\t', od);
        pole.emplace_back(radek.substr(od, tab == std::string_view::npos ? std::string_view::npos : tab - od));
        if (tab == std::string_view::npos)
            break;
        od = tab + 1;
    }
    return pole;
}

// Later equals signs stay in the value: "A=b=c" gives "A" and "b=c". Without any '=' both outputs
// are left untouched.
bool RozdelNastaveni(const std::string& pole, std::string& nazev, std::string& hodnota)
{
    const std::size_t rovnitko = pole.find('=');
    if (rovnitko == std::string::npos)
        return false;
    nazev = pole.substr(0, rovnitko);
    hodnota = pole.substr(rovnitko + 1);
    return true;
}

TVysledekSkriptu SpustSkript(TStavSkriptu& stav, std::string_view skript)
{
    TVysledekSkriptu v;
    int cislo = 0;
    std::size_t od = 0;
    while (od < skript.size()) {
        const std::size_t konec = skript.find('\n', od);
        const std::string_view radek =
            skript.substr(od, konec == std::string_view::npos ? std::string_view::npos : konec - od);
        od = konec == std::string_view::npos ? skript.size() : konec + 1;
        // Counted before blank lines are skipped, so the reported number matches the line in the
        // script file.
        ++cislo;
        if (radek.empty() || radek == "\r")
            continue;
        const std::vector<std::string> pole = RozdelPoleSkriptu(radek);
        const TPolozkaPrikazu* prikaz = nullptr;
        for (const TPolozkaPrikazu& p : Prikazy)
            if (p.Slovo == pole.front())
                prikaz = &p;
        // The command sees a view into `pole`, which lives only for this pass of the loop; a
        // command that needs a field later must copy it.
        v.Konec = prikaz ? prikaz->Prikaz(stav, std::span<const std::string>(pole).subspan(1))
                         : stav.Chyba("unknown command '" + pole.front() + "'");
        // Nothing is rolled back here: what the earlier lines changed stays in the area.
        if (v.Konec != TKonecPrikazu::Hotovo) {
            v.Radek = cislo;
            return v;
        }
    }
    return v;
}
