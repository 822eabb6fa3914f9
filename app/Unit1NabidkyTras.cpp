// Ready-made routes offered in the route list: the routes along the working area's marked
// trails, and the routes users stored at the on-line diary service.
#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <thread>

#include "app/Aktualizace.h"
#include "app/SeznamTras.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "app/Zprava.h"
#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/Slozky.h"
#include "platform/Http.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"
#include "route/OnLineTrasy.h"
#include "route/ZnaceneTrasy.h"
#include "settings/Nastaveni.h"

namespace {

// Replies larger than this are refused: a route list or a route file is far smaller.
constexpr std::size_t kMaxOdpoved = 8u * 1024u * 1024u;

// One GET on a worker thread with the update client's time-outs; the window waits for it with
// its events running but without user input, so nothing else starts meanwhile.
platform::THttpOdpoved Stahni(const std::string& url)
{
    platform::THttpLimity limity;
    limity.MaxVelikost = kMaxOdpoved;
    platform::THttpOdpoved o;
    QEventLoop smycka;
    std::thread vlakno([&] {
        try {
            o = platform::httpGet(url, limity);
        } catch (...) {
            o = {};
            o.Chyba = "out of memory";
        }
        QMetaObject::invokeMethod(&smycka, "quit", Qt::QueuedConnection);
    });
    smycka.exec(QEventLoop::ExcludeUserInputEvents);
    vlakno.join();
    return o;
}

} // namespace

void TForm1::MOtevritZnaceneClick()
{
    if (!Oblast || !NabidniUlozeniTrasy())
        return;
    TUkazateleNaTrasy trasy;
    PridejZnaceneTrasy(*Oblast->Hrany, trasy);
    TFTrasa& f = SeznamTras(this);
    f.SlozkaMap = slozkaMap();
    if (f.Zobraz(Oblast, &trasy, &ILItinerar(), Nazvy, false, 2) && f.VybranaTrasa) {
        LVPruchoziMista->Model()->Vyprazdni();
        delete Trasa;
        Trasa = f.VybranaTrasa->Kopiruj(true);
        SouborTrasy.clear();
        ZobrazOtevrenouTrasu();
        TrasaMapy = false;
    }
    f.VybranaTrasa = nullptr;
    trasy.SmazVse();
}

void TForm1::BOtevritOnLineClick()
{
    if (!Oblast || !NabidniUlozeniTrasy())
        return;
    std::string oblasti = OtevreneOblastiText();
    if (oblasti.empty())
        oblasti = std::to_string(Oblast->ID);
    const platform::THttpOdpoved o = Stahni(AdresaOnLineTras(AdresaOnLineDeniku(), oblasti));
    if (!o.Ok) {
        FZprava->Zobraz(ZpravaOSpojeni(o.Chyba), TFZprava::IkonaChyba, TFZprava::SadaOk);
        return;
    }
    TUkazateleNaTrasy trasy;
    if (const std::optional<std::string> chyba = CtiOnLineTrasy(o.Telo, trasy)) {
        trasy.SmazVse();
        FZprava->Zobraz(std::string("Chyba: ") + *chyba, TFZprava::IkonaChyba, TFZprava::SadaOk);
        return;
    }
    TFTrasa& f = SeznamTras(this);
    f.SlozkaMap = slozkaMap();
    std::filesystem::path kopie;
    std::string adresa;
    const bool vybrano = f.Zobraz(Oblast, &trasy, &ILItinerar(), Nazvy, MUpravy->isEnabled(), 1) && f.VybranaTrasa;
    if (vybrano) {
        kopie = f.VybranaTrasa->LokalniKopie;
        adresa = f.VybranaTrasa->AdresaZdroje;
    }
    f.VybranaTrasa = nullptr;
    trasy.SmazVse();
    if (!vybrano)
        return;
    // The list dialog keeps no copy of its own: the picked route's file is fetched here, from a
    // web address only, into the run's temporary folder.
    if (kopie.empty()) {
        const std::filesystem::path slozka = VratDocasnouSlozku();
        if (adresa.empty() || slozka.empty()) {
            FZprava->Zobraz(Zpravy("ChybaTrasy"), TFZprava::IkonaInfo, TFZprava::SadaOk);
            return;
        }
        const platform::THttpOdpoved t = Stahni(adresa);
        if (!t.Ok) {
            FZprava->Zobraz(ZpravaOSpojeni(t.Chyba), TFZprava::IkonaChyba, TFZprava::SadaOk);
            return;
        }
        kopie = slozka / "trasa.t";
        std::string chyba;
        if (!platform::writeFileAtomic(kopie, t.Telo, &chyba)) {
            FZprava->Zobraz(Zpravy("SouborNeulozen") + "\n" + platform::utf8ToCp1250(chyba), TFZprava::IkonaChyba,
                            TFZprava::SadaOk);
            return;
        }
    }
    OtevriTrasuZeSouboru(kopie, true);
    TrasaMapy = false;
}
