// The two stamp-list readers and the common frame that merges each stamp into the area.
#include "editing/ZnamkyTZ.h"

#include <memory>
#include <optional>
#include <string_view>

#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"

namespace {

// Sets just the kind and importance every new stamp place shares. Number, texts and position are
// filled in tag by tag or cell by cell by the two readers.
std::unique_ptr<TUzel> novaZnamka()
{
    auto z = std::make_unique<TUzel>();
    z->Druh = DruhTuristickaZnamka;
    z->Dulezitost = DulezitostZnamky;
    return z;
}

// One import: the journal group, the new-ID counter and the counts.
class TImportZnamek {
public:
    // The opening journal line is written before the line count is taken, so Konec can tell a bare
    // opening line from a group with real changes in it.
    explicit TImportZnamek(TOblast& o) : o_(o)
    {
        PridejUpravu(o_, std::string(ZurnalZacatek));
        radky_ = o_.Report.size();
    }

    // Merges the stamp into the area, or drops it when it lies outside or did not read.
    void Dokonci(std::unique_ptr<TUzel> z, bool cteni)
    {
        if (!z || !cteni)
            return;
        // Strict comparisons drop a stamp lying exactly on the border, and also one whose position
        // is NaN, as each comparison with NaN is false.
        const bool uvnitr = o_.Zapad < z->ZemDelka && z->ZemDelka < o_.Vychod && o_.Jih < z->ZemSirka
            && z->ZemSirka < o_.Sever;
        if (!uvnitr)
            return;
        // Vyska carries the stamp number here, so kind plus Vyska identifies the place. The first
        // match takes the new texts and ends the search; its ID and position stay as they were.
        for (TUzel* u : mista()) {
            if (u->Druh != DruhTuristickaZnamka || u->Vyska != z->Vyska)
                continue;
            // The old text has to be taken before the fields below are overwritten, because the
            // journal line holds both states, old first.
            const std::string stary = u->PrevedNaText();
            u->Nazev = std::string(z->Nazev);
            u->Text = std::string(z->Text);
            u->KratkaPoznamka = std::string(z->KratkaPoznamka);
            u->Text13 = std::string(z->Text13);
            o_.Uzly->ZapomenRazeniPodleNazvu(); // the name may have changed
            if (PridejUpravu(o_, std::string(ZurnalUprava) + stary + std::string(ZurnalOddelovac) + u->PrevedNaText()))
                ++v_.Upraveno;
            return;
        }
        // The highest ID is looked up once, for the first new stamp; later stamps just count on
        // from it. With 120 as the highest, new places get 121, 122 and so on.
        if (noveID_ < 0)
            noveID_ = o_.Uzly->ZjistiNejvyssiID() + 1;
        z->ID = noveID_++;
        const std::string radek = std::string(ZurnalVytvoreni) + z->PrevedNaText();
        // The line is checked before the place joins the list, so no place is added without a
        // usable journal line. A stamp dropped here has already used up its ID, which leaves a
        // gap.
        if (!OverRadekZurnalu(radek))
            return;
        o_.Uzly->ZapomenRazeniPodleNazvu();
        // The list takes over the pointer and z is empty afterwards, which is why the journal line
        // was built earlier.
        o_.Uzly->PridejPodleNazvu(z.release());
        PridejUpravu(o_, radek);
        ++v_.Pridano;
    }

    // Must be the last call of an import. If lines followed the opening one, the group is closed;
    // otherwise the opening line is taken back, so an import that changed nothing leaves no step
    // in the journal.
    TVysledekZnamek Konec()
    {
        if (o_.Report.size() > radky_)
            PridejUpravu(o_, std::string(ZurnalKonec));
        else
            OdstranPosledniUpravu(o_);
        v_.Otevreno = true;
        return v_;
    }

private:
    // Collects the places first, so the loop in Dokonci does not depend on the list's own
    // VratPrvni/VratDalsi position while it works with the list.
    std::vector<TUzel*> mista()
    {
        std::vector<TUzel*> v;
        for (TUzel* u = o_.Uzly->VratPrvni(); u; u = o_.Uzly->VratDalsi())
            v.push_back(u);
        return v;
    }
    TOblast& o_;
    std::size_t radky_ = 0;
    int noveID_ = -1;
    TVysledekZnamek v_;
};

// The file's bytes with every CR LF read as one LF, as a text-mode read gives them.
std::optional<std::string> nactiText(const std::filesystem::path& soubor)
{
    const std::optional<std::string> cteni = platform::readFile(soubor);
    if (!cteni)
        return std::nullopt;
    const std::string& data = *cteni;
    std::string v;
    v.reserve(data.size());
    // Only a CR directly before an LF is left out; a lone CR stays and the CSV reader takes it as
    // a line end. Without this, each CR LF would count as two lines there and the four header
    // lines would run out after two.
    for (std::size_t i = 0; i < data.size(); ++i)
        if (!(data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n'))
            v += data[i];
    return v;
}

class TPostup {
public:
    TPostup(TPrubeh* p, std::size_t delka) : p_(p), delka_(delka) {}
    void Bajt(std::size_t precteno)
    {
        if (!p_)
            return;
        // The added 1 keeps the result below 100: in a file of 99 bytes the last one gives 9900 /
        // 100 = 99.
        const int pozice = static_cast<int>(precteno * 100 / (delka_ + 1));
        // Reports only when the whole percentage changes, not for each byte. The start value -1
        // lets the first 0 through.
        if (pozice != posledni_) {
            p_->NastavPozici(pozice);
            posledni_ = pozice;
        }
    }

private:
    TPrubeh* p_;
    std::size_t delka_;
    int posledni_ = -1;
};

// Takes its own copy of the text, so the caller's cell keeps its comma: "49,5" is read as 49.5.
std::optional<double> cisloSCarkou(std::string s)
{
    for (char& c : s)
        if (c == ',')
            c = '.';
    return platform::parseDouble(s);
}

} // namespace

// A small scanner rather than a full XML parser: it gathers the text between '<' and '>' as the
// tag and the text since the previous tag as the value. Values are stored at the closing tag, and
// "/tz" hands the finished stamp to Dokonci. Tags must match exactly.
TVysledekZnamek NactiZnamkyXml(TOblast& oblast, const std::filesystem::path& soubor, TPrubeh* prubeh)
{
    const std::optional<std::string> data = nactiText(soubor);
    if (!data)
        return {};
    // Created only after the file was read, because its constructor already writes to the journal.
    TImportZnamek import(oblast);
    TPostup postup(prubeh, data->size());
    std::unique_ptr<TUzel> z;
    bool cteni = true;
    std::string tag, hodnota;
    bool vTagu = false;
    for (std::size_t i = 0; i < data->size(); ++i) {
        const char c = (*data)[i];
        postup.Bajt(i + 1);
        if (c == '<') {
            vTagu = true;
            tag.clear();
            continue;
        }
        if (!vTagu) {
            hodnota += c;
            continue;
        }
        if (c != '>') {
            tag += c;
            continue;
        }
        vTagu = false;
        if (tag == "tz") {
            z = novaZnamka();
            cteni = true;
        } else if (z && tag == "/tz") {
            import.Dokonci(std::move(z), cteni);
        } else if (z) {
            // Values outside a stamp element are not stored anywhere.
            if (tag == "/nazev") {
                z->Nazev = platform::utf8ToCp1250(hodnota);
            } else if (tag == "/no") {
                const auto n = platform::parseInt(hodnota);
                // Once a number fails, cteni stays false until the next "tz", so a later good
                // value cannot rescue the stamp.
                cteni = cteni && n;
                z->Vyska = n ? *n : 0;
            } else if (tag == "/popis") {
                z->KratkaPoznamka = platform::utf8ToCp1250(hodnota);
                z->Text13 = std::string(z->KratkaPoznamka);
            } else if (tag == "/misto") {
                // Appends, so several such elements in one stamp each become a line of the text.
                z->Text = std::string(z->Text) + platform::utf8ToCp1250(hodnota) + "\n";
            } else if (tag == "/gps-s" || tag == "/gps-d") {
                const auto n = platform::parseDouble(hodnota);
                cteni = cteni && n;
                (tag == "/gps-s" ? z->ZemSirka : z->ZemDelka) = n ? *n : 0;
            }
        }
        tag.clear();
        // Clearing after opening tags too keeps the line breaks and indentation between elements
        // out of the next value.
        hodnota.clear();
    }
    return import.Konec();
}

TVysledekZnamek NactiZnamkyCsv(TOblast& oblast, const std::filesystem::path& soubor, TPrubeh* prubeh)
{
    const std::optional<std::string> data = nactiText(soubor);
    if (!data)
        return {};
    TImportZnamek import(oblast);
    TPostup postup(prubeh, data->size());
    int radek = 1;
    // Zero-based columns used unless the header names others.
    int sloupecSirky = 31, sloupecDelky = 32;
    bool hlavickaSirky = false, hlavickaDelky = false;
    int index = 0;
    std::string bunka;
    std::unique_ptr<TUzel> z;
    bool cteni = true;
    bool neprazdnyRadek = false;

    auto bunkaHlavicky = [&] {
        // The first cell with this caption decides; later ones with the same caption are ignored.
        if (bunka == "GPS - lat" && !hlavickaSirky) {
            sloupecSirky = index;
            hlavickaSirky = true;
        } else if (bunka == "GPS - lng" && !hlavickaDelky) {
            sloupecDelky = index;
            hlavickaDelky = true;
        }
    };
    auto souradnice = [&](double& cil) {
        const auto n = cisloSCarkou(bunka);
        cteni = cteni && n;
        cil = n ? *n : 0;
    };
    auto bunkaDat = [&] {
        if (bunka.empty())
            return;
        if (index == 0) {
            const auto n = platform::parseInt(bunka);
            cteni = cteni && n;
            z->Vyska = n ? *n : 0;
        } else if (index == 1) {
            z->Nazev = bunka;
        } else if (index == 5) {
            // The \xed bytes are the letter í in code page 1250. Cells are stored byte for byte,
            // without the conversion the XML reader makes.
            z->KratkaPoznamka = "Prodejn\xed m\xedsto: " + bunka;
            z->Text13 = std::string(z->KratkaPoznamka);
            // Replaces the text, while the higher columns append to it, so this cell always comes
            // first.
            z->Text = bunka + "\n";
        } else if (index == sloupecSirky) {
            // The coordinate columns are tested before the text ranges because they can lie inside
            // them: column 32 is even and would otherwise be added to the text.
            souradnice(z->ZemSirka);
        } else if (index == sloupecDelky) {
            souradnice(z->ZemDelka);
        } else if (index >= 6 && index <= 32 && index % 2 == 0) {
            z->Text = std::string(z->Text) + "  " + bunka + "\n";
        } else if (index >= 7 && index <= 33) {
            // Even columns up to 32 were caught above, so this takes the odd ones from 7 to 33,
            // without the two-space indent.
            z->Text = std::string(z->Text) + bunka + "\n";
        }
    };
    auto konecRadku = [&] {
        // A longitude that ends the line has no ';' after it to trigger bunkaDat, so it is read
        // here.
        if (!bunka.empty() && index == sloupecDelky)
            souradnice(z->ZemDelka);
        import.Dokonci(std::move(z), cteni);
    };

    for (std::size_t i = 0; i < data->size(); ++i) {
        const char c = (*data)[i];
        postup.Bajt(i + 1);
        // Dropping the quotes first lets a quoted caption match the plain names in bunkaHlavicky.
        if (c == '"')
            continue;
        const bool konec = c == '\n' || c == '\r';
        if (radek < 5) {
            if (c == ';' || konec) {
                bunkaHlavicky();
                bunka.clear();
                index = konec ? 0 : index + 1;
            } else {
                bunka += c;
            }
        } else {
            // Dokonci took the previous stamp and left z empty, so the first character of each
            // data line starts a new one.
            if (!z) {
                z = novaZnamka();
                cteni = true;
            }
            if (c == ';') {
                bunkaDat();
                bunka.clear();
                ++index;
                neprazdnyRadek = true;
            } else if (konec) {
                konecRadku();
                bunka.clear();
                index = 0;
                neprazdnyRadek = false;
            } else {
                bunka += c;
                neprazdnyRadek = true;
            }
        }
        if (konec)
            ++radek;
    }
    // A last line without its line end is a stamp too.
    if (z && neprazdnyRadek)
        konecRadku();
    return import.Konec();
}

std::string TextVysledkuZnamek(const std::string& vzor, const TVysledekZnamek& v)
{
    std::string s = vzor;
    // The search can restart from the beginning because an inserted number holds no '#'. With 3
    // added and 1 updated, "# / #" becomes "3 / 1"; with a single '#', only the added count is
    // shown.
    for (const int n : {v.Pridano, v.Upraveno}) {
        const std::size_t i = s.find('#');
        if (i == std::string::npos)
            break;
        s.replace(i, 1, std::to_string(n));
    }
    return s;
}
