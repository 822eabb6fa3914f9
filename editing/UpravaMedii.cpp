// Attaching, removing and renaming media items with their journal lines.
#include "editing/UpravaMedii.h"

#include <memory>

#include "editing/TextyUprav.h"
#include "model/Data.h"
#include "model/Oblast.h"
#include "platform/Kodovani.h"

namespace fs = std::filesystem;

namespace {

// Keeps an area's media items, the byte stream behind them and the journal in step. Items hold
// only an offset and a length into the shared stream oblast.Data, so bytes cut out for one item go
// together with an offset correction for the others. Attaching and removing write their lines
// between ZurnalZacatek and ZurnalKonec, while an edit of name and note writes one line with the
// old and new text. A line shows the item as it is when the line is built, so old texts are taken
// before the fields change.
std::string radek(std::string_view hlava, const TData& d) { return std::string(hlava) + d.PrevedNaText(); }

// Cuts the item's bytes out of the stream and moves back the offsets behind it.
void vyjmiZDat(TOblast& o, const TData& d)
{
    // The stream is handed over to OdstranZDat and replaced by what that returns; the offsets are
    // corrected even when there is no stream.
    if (o.Data)
        o.Data = d.OdstranZDat(std::move(o.Data));
    PosunPoziceDat(o, d);
}

} // namespace

TVysledekPripojeni PripojSouboryMedii(TOblast& oblast, const std::vector<fs::path>& soubory,
                                      const TDotazNahrazeni& dotaz)
{
    TVysledekPripojeni v;
    if (!oblast.Data)
        oblast.Data = std::make_unique<TProudDat>();
    if (!oblast.Media)
        oblast.Media = std::make_unique<TUkazateleNaData>();
    PridejUpravu(oblast, std::string(ZurnalZacatek));
    // Measured after the opening line, so that any growth of Report means a real change line. If
    // it is 6 here and still 6 after the loop, the opening line is withdrawn instead of being
    // closed.
    const std::size_t pred = oblast.Report.size();
    bool vse = false;
    // Writes one line and keeps only the first error text; a false result makes the loop stop, and
    // the group is still closed below.
    const auto zapis = [&](std::string r) {
        const TVysledekZurnalu z = PridejUpravu(oblast, std::move(r));
        if (!z && v.Chyba.empty())
            v.Chyba = z.chyba;
        return z.ok;
    };
    for (const fs::path& soubor : soubory) {
        const std::string nazev = platform::utf8ToCp1250(soubor.filename().string());
        if (!JeTextUpravy(nazev)) {
            v.Chyba = std::string(ZpravaZakazaneZnaky);
            v.ZakazanyNazev = true;
            break;
        }
        TData* stary = oblast.Media->NajdiPodleNazvu(nazev);
        if (!stary) {
            auto d = std::make_unique<TData>();
            std::string chyba;
            // Until the read succeeds the unique_ptr owns the item, so leaving the loop here frees
            // it and the list never sees it.
            if (!d->NactiZeSouboru(*oblast.Data, soubor, oblast.ZjistiNoveIDDat(), &chyba)) {
                v.Chyba = chyba;
                break;
            }
            TData* novy = d.release();
            oblast.Media->Pridej(novy);
            v.Nove.push_back(novy);
            if (!zapis(radek(ZurnalVytvoreni, *novy)))
                break;
            continue;
        }
        if (!vse) {
            // Without a question function the answer is NahraditNe. Any answer other than
            // NahraditNe replaces the item, and after NahraditVse the question is not asked again
            // in this call.
            const int odpoved = dotaz ? dotaz(nazev) : NahraditNe;
            if (odpoved == NahraditNe)
                continue;
            vse = odpoved == NahraditVse;
        }
        // Taken now because Pozice, Delka and possibly Druh change below, and the removal line has
        // to describe the old state.
        const std::string puvodni = radek(ZurnalOdstraneni, *stary);
        // Read first, so that a file that cannot be read leaves the item and the stream as they were.
        TProudDat kopie = *oblast.Data;
        TData nacteny;
        std::string chyba;
        if (!nacteny.NactiZeSouboru(kopie, soubor, stary->ID, &chyba)) {
            v.Chyba = chyba;
            break;
        }
        // Written before the stream is touched, so a refused line leaves the old item and its
        // bytes in place.
        if (!zapis(puvodni))
            break;
        vyjmiZDat(oblast, *stary);
        // The cut has to come first, while the item still has its old offset and length. With a
        // stream of 1000 bytes and an old item of 300, the cut leaves 700, which becomes the new
        // Pozice; the copy still has the old bytes, so the new ones are taken from nacteny.Pozice
        // there.
        stary->Pozice = static_cast<std::int64_t>(oblast.Data->size());
        stary->Delka = nacteny.Delka;
        oblast.Data->insert(oblast.Data->end(), kopie.begin() + static_cast<std::ptrdiff_t>(nacteny.Pozice), kopie.end());
        // A kind of 0 from the read does not overwrite the kind the item already has.
        if (nacteny.Druh != 0)
            stary->Druh = nacteny.Druh;
        v.Nahrazene.push_back(stary);
        if (!zapis(radek(ZurnalVytvoreni, *stary)))
            break;
    }
    if (oblast.Report.size() > pred)
        PridejUpravu(oblast, std::string(ZurnalKonec));
    else
        OdstranPosledniUpravu(oblast);
    return v;
}

TVysledekZurnalu OdstranMedium(TOblast& oblast, TData* data)
{
    if (!data || !oblast.Media)
        return {};
    PridejUpravu(oblast, std::string(ZurnalZacatek));
    vyjmiZDat(oblast, *data);
    TVysledekZurnalu v = OdstranDataZMist(oblast, data, true);
    oblast.Media->OdstranVsechny(data);
    const TVysledekZurnalu z = PridejUpravu(oblast, radek(ZurnalOdstraneni, *data));
    // An error from taking the item out of the places has priority; the one from the removal line
    // is returned only when there was none before.
    if (v && !z)
        v = z;
    PridejUpravu(oblast, std::string(ZurnalKonec));
    // Comes last because the removal line still reads the item. The caller's pointer is invalid
    // from here on.
    delete data;
    return v;
}

TVysledekZurnalu UpravMedium(TOblast& oblast, TData& data, const std::string& nazev, const std::string& poznamka)
{
    if (!JeTextUpravy(nazev) || !JeTextUpravy(poznamka))
        return {false, std::string(ZpravaZakazaneZnaky)};
    const std::string stary = data.PrevedNaText();
    data.Nazev = nazev;
    data.Text = poznamka;
    return PridejUpravu(oblast, std::string(ZurnalUprava) + stary + std::string(ZurnalOddelovac) + data.PrevedNaText());
}
