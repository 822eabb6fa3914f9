// The main window's opening, joining, detaching, switching and closing of areas, the area save
// prompt and the map update command.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QDesktopServices>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QToolButton>
#include <QUrl>
#include <filesystem>

#include "app/Geocaching.h"
#include "app/Ovladace.h"
#include "app/Pravitko.h"
#include "app/Aktualizace.h"
#include "app/Nastaveni.h"
#include "app/Otevrioblast.h"
#include "app/Unit1.h"
#include "app/Unit1Oblasti.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "mapview/Mapa.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "platform/Http.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "model/Trasa.h"
#include "settings/NastaveniOken.h"

namespace fs = std::filesystem;

// Takes areas through choosing, opening, joining, detaching and closing. The open headers stand in
// Stat->OtevreneOblasti; OtevriOblasti turns that list into the working area Oblast and a new view
// Mapa, and ZavriOblast takes down the view and the route but leaves Oblast and the list alone. So
// a command first asks about unsaved work, then closes, then changes the list, then opens.
// PrenactiOblasti wraps the same steps to carry the listed places and the route's details across.
void OdstranHlavickuOblasti(THlavicky& otevrene, int cislo) {
    std::vector<THlavickaOblasti*> zbyle;
    bool odebrano = false;
    for (THlavickaOblasti* h : otevrene) {
        if (!odebrano && h->ID == cislo) {
            odebrano = true;
            continue;
        }
        zbyle.push_back(h);
    }
    // An unknown number leaves the list as it was. Otherwise it is emptied and refilled in the old
    // order, so 5, 7, 9 without 7 becomes 5, 9. The pointers are used again after Vyprazdni, which
    // must therefore not free the headers.
    if (!odebrano) return;
    otevrene.Vyprazdni();
    for (THlavickaOblasti* h : zbyle) otevrene.Pridej(h);
}

namespace {

// The area dialogs are made on first use when the program's start has not made them.
TFOblast& dialogOblasti(QWidget* rodic) {
    // The parent counts only in the call that makes the dialog; later calls get the same object
    // back.
    if (!FOblast) FOblast = new TFOblast(rodic);
    return *FOblast;
}

TFAktualizace& dialogAktualizace(QWidget* rodic) {
    if (!FAktualizace) FAktualizace = new TFAktualizace(rodic);
    return *FAktualizace;
}

} // namespace

void TForm1::pripojOblasti() {
    if (MAktualizace) return; // once
    MAktualizace = new QAction(U("&Stahování a aktualizace..."), this);
    MAktualizace->setObjectName(QStringLiteral("MAktualizace"));
    // Both inserts go directly before MKonec, so the order of the calls gives the update command,
    // then the separator, then MKonec.
    MMapa->insertAction(MKonec, MAktualizace);
    MMapa->insertSeparator(MKonec);
    MPripojitOblastMenu = new QMenu(this);
    MPripojitOblastMenu->setObjectName(QStringLiteral("MPripojitOblastMenu"));
    MPripojitOblast->setMenu(MPripojitOblastMenu);
    // Stays hidden until NaplnMenuPripojit finds a neighbour to offer.
    MPripojitOblast->setVisible(false);
    MOdpojitOblastMenu = new QMenu(this);
    MOdpojitOblastMenu->setObjectName(QStringLiteral("MOdpojitOblastMenu"));
    MOdpojitOblast->setMenu(MOdpojitOblastMenu);
    MOdpojitOblast->setVisible(false);

    MOtevritOblast->setEnabled(true);
    BOtevritOblast->setEnabled(true);
    // The member pointer is captured by value because the connection outlives this function's
    // locals. Only void methods without arguments fit, so UlozOblast, which returns bool, is
    // connected by hand below.
    auto spoj = [this](QAction* a, void (TForm1::*f)()) {
        connect(a, &QAction::triggered, this, [this, f] { Bezpecne([&] { (this->*f)(); }); });
    };
    spoj(MOtevritOblast, &TForm1::MOtevritOblastClick);
    connect(BOtevritOblast, &QToolButton::clicked, this, [this] { Bezpecne([&] { MOtevritOblastClick(); }); });
    spoj(MAktualizace, &TForm1::MAktualizaceClick);
    spoj(MNacistUpravy, &TForm1::MNacistUpravyClick);
    connect(MUlozitOblast, &QAction::triggered, this, [this] { Bezpecne([&] { UlozOblast(); }); });
    connect(BUlozitOblast, &QToolButton::clicked, this, [this] { Bezpecne([&] { UlozOblast(); }); });
}

// Opens whatever Stat->OtevreneOblasti holds, so the caller fills that list first. There is no
// return value: success shows as Oblast and Mapa both set. With kreslit false the view is prepared
// but not drawn.
void TForm1::OtevriOblasti(bool kreslit) {
    UkonciMereni();
    IMapa->show();
    PBMapa->show();

    // The old area goes into an owner that NactiOblasti receives by reference. On failure what is
    // left in it returns to Oblast; on success any remainder is freed when this function ends,
    // after the old view has been deleted.
    std::unique_ptr<TOblast> predchozi(Oblast);
    Oblast = nullptr;
    TVysledekSpojeni r = Stat->NactiOblasti(slozkaMap(), predchozi, PrubehOkna());
    if (!r.Ok()) {
        // Nothing opens: the window stays closed and keeps the old working area for the next try.
        Oblast = predchozi.release();
        Progress->setValue(0);
        IMapa->hide();
        PBMapa->hide();
        FZprava->Zobraz(r.Chyba, TFZprava::IkonaChyba, TFZprava::SadaOk);
        return;
    }
    Oblast = r.Oblast.release();
    // The three switches live in the area object, so each newly loaded one needs them again from
    // the settings.
    Oblast->ZalohovatOblast = FNast->Prostredi.ZalohovatOblast;
    Oblast->UkladatReport = FNast->Prostredi.UkladatReport;
    Oblast->ZalohovatTrasy = FNast->Prostredi.ZalohovatTrasy;

    for (QAction* a : {MOtevritTrasu->menuAction(), MGeocaching, MPravitko, MGps, MImport->menuAction()})
        a->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(BGeocaching), static_cast<QWidget*>(BPravitko),
                       static_cast<QWidget*>(BGps), static_cast<QWidget*>(CMeritkoMapy),
                       static_cast<QWidget*>(BCelaMapa), static_cast<QWidget*>(BPriblizitMapu),
                       static_cast<QWidget*>(BOddalitMapu)})
        w->setEnabled(true);

    // A single area can be edited and has routes of its own map; a join of two or more has both
    // switched off.
    const int pocet = Stat->OtevreneOblasti.VratPocet();
    if (pocet <= 1) {
        SpojeneOblasti = false;
        MUpravy->setEnabled(MRezimUprav->isChecked());
        BAdministrace->setEnabled(MRezimUprav->isChecked());
        MOtevritReg->setEnabled(true);
        BOtevritReg->setEnabled(true);
        // Saving among the map's routes needs a route.
        MUlozitReg->setEnabled(Trasa != nullptr);
        const THlavickaOblasti* h = Stat->OtevreneOblasti.VratPolozku(0);
        std::error_code ec;
        // Replay is offered only when the area's file name with ".txt" added exists in the map
        // folder. The overload with the error code gives false instead of throwing when the folder
        // can't be read.
        MNacistUpravy->setEnabled(h && fs::exists(slozkaMap() / (h->Soubor + ".txt"), ec));
    } else {
        SpojeneOblasti = true;
        for (QAction* a : {MUpravy->menuAction(), MOtevritReg, MUlozitReg}) a->setEnabled(false);
        MUpravy->setEnabled(false);
        BAdministrace->setEnabled(false);
        BOtevritReg->setEnabled(false);
        TrasaMapy = false;
    }
    // Disabling a QMenu disables its menu action too, so this comes after both branches: the title
    // stays enabled while MUpravy->isEnabled() still tells whether editing is allowed.
    MUpravy->menuAction()->setEnabled(true);
    NastavTitulek();

    LVMista->Model()->Vyprazdni();
    LVMistaSelectItem();

    delete Mapa;
    Mapa = new TMapa;
    NastavZobrazeniMapy();
    vazMapu();
    // No view of an earlier run is kept: the area opens whole, in whatever room the window ends
    // up giving it.
    Mapa->ZobrazPrvniPohled();
    if (kreslit) KresliMapu(false);

    // The area's information pages.
    MStrankaOblasti->clear();
    MStrankaOblasti->menuAction()->disconnect(this);
    // Switched back on by the first page added, so the menu stays disabled when no open area has a
    // positive ID.
    MStrankaOblasti->menuAction()->setEnabled(false);
    if (SpojeneOblasti) {
        for (THlavickaOblasti* h : Stat->OtevreneOblasti) {
            if (h->ID <= 0) continue;
            QAction* a = MStrankaOblasti->addAction(platform::cp1250ToQString(h->Nazev));
            // The handler keeps the number, not the header pointer, so it does not depend on the
            // header living as long as the menu item.
            const int cislo = h->ID;
            connect(a, &QAction::triggered, this, [this, cislo] { Bezpecne([&] { MStrankaOblastiClick(cislo); }); });
            MStrankaOblasti->menuAction()->setEnabled(true);
        }
    } else if (Oblast->ID > 0) {
        const int cislo = Oblast->ID;
        QAction* a = MStrankaOblasti->addAction(platform::cp1250ToQString(Oblast->Nazev));
        connect(a, &QAction::triggered, this, [this, cislo] { Bezpecne([&] { MStrankaOblastiClick(cislo); }); });
        MStrankaOblasti->menuAction()->setEnabled(true);
    }

    Progress->setValue(0);
    NaplnMenuPripojit();
    NaplnMenuOdpojit();
    MPripojitOblast->setEnabled(!MRezimUprav->isChecked());
}

// Offers the working area's neighbours that have a header and are not open yet. With neighbours 3,
// 5 and 8, where 5 is open and 8 has no header, only 3 is listed. With none left the whole item is
// hidden.
void TForm1::NaplnMenuPripojit() {
    MPripojitOblastMenu->clear();
    const int n = Oblast && Oblast->Sousede ? Oblast->Sousede->VratPocet() : 0;
    for (int i = 0; i < n; ++i) {
        const int cislo = Oblast->Sousede->VratPolozku(i)->IDOblasti;
        // Neighbours already in the join are not offered again.
        if (NajdiHlavickuOblasti(Stat->OtevreneOblasti, cislo)) continue;
        THlavickaOblasti* h = NajdiHlavickuOblasti(Stat->Hlavicky, cislo);
        if (!h) continue;
        QAction* a = MPripojitOblastMenu->addAction(platform::cp1250ToQString(h->Nazev));
        a->setData(cislo);
        connect(a, &QAction::triggered, this, [this, cislo] { Bezpecne([&] { MPripojOblastClick(cislo); }); });
    }
    MPripojitOblast->setVisible(!MPripojitOblastMenu->isEmpty());
}

// Detaching needs at least two open areas, so one always remains for MOdpojOblastClick to open.
void TForm1::NaplnMenuOdpojit() {
    MOdpojitOblastMenu->clear();
    const bool vice = Stat->OtevreneOblasti.VratPocet() > 1;
    MOdpojitOblast->setVisible(vice);
    MOdpojitOblast->setEnabled(vice);
    if (!vice) return;
    for (THlavickaOblasti* h : Stat->OtevreneOblasti) {
        QAction* a = MOdpojitOblastMenu->addAction(platform::cp1250ToQString(h->Nazev));
        const int cislo = h->ID;
        a->setData(cislo);
        connect(a, &QAction::triggered, this, [this, cislo] { Bezpecne([&] { MOdpojOblastClick(cislo); }); });
    }
}

// True only when the area was really written. The edit state is reset after a successful save
// alone, so after a refusal or an error the changes still count as unsaved.
bool TForm1::UlozOblast() {
    if (!Oblast) return false;
    if (FZprava->Zobraz(Zpravy("PrepsatOblast"), TFZprava::IkonaDotaz, TFZprava::SadaAnoNe) != 0) return false;
    const auto v = Oblast->Uloz(slozkaMap());
    if (!v.Ok()) {
        FZprava->Zobraz(Zpravy("SouborNeulozen"), TFZprava::IkonaChyba, TFZprava::SadaOk);
        return false;
    }
    NastavStavUprav({false, false, false});
    return true;
}

// Tells the caller whether it may go on. Yes leads to the overwrite question of UlozOblast, and a
// refusal or a failed save there gives false, so the command stops with the edits intact. No goes
// on without saving; any other answer stops.
bool TForm1::NabidniUlozeniOblasti() {
    // The button keeps its state while editing mode hides it (a hidden menu item reports itself
    // disabled), so edits made before the mode was switched off are still offered for saving.
    if (!Oblast || !BUlozitOblast->isEnabled()) return true;
    const std::string text = NahradText(Zpravy("UlozitOblast"), "#", Oblast->Nazev);
    switch (FZprava->Zobraz(text, TFZprava::IkonaDotaz, TFZprava::SadaAnoNeStorno)) {
    case 0: return UlozOblast();
    case 1: return true;
    default: return false;
    }
}

// Asks nothing, so the save prompts must come before it. The windows that use the view are closed
// or detached first, because Mapa is deleted right after.
void TForm1::ZavriOblast() {
    // The ruler measures on the view that goes now.
    if (FPravitko)
        FPravitko->close();
    // The geocache window keeps its caches but lets go of the view.
    if (FGeocaching) {
        FGeocaching->close();
        FGeocaching->ZrusMapu();
    }
    delete Mapa;
    // Oblast set with Mapa null is the closed state; OtevriOblastiZMinule and PrenactiOblasti test
    // both pointers for that reason.
    Mapa = nullptr;
    if (Trasa) ZavriTrasu(true);
    novaBitmapaMapy(); // lets go of the old picture

    for (QAction* a : {MUlozitOblast, MGeocaching, MOtevritReg, MGps, MImport->menuAction(), MPravitko})
        if (a) a->setEnabled(false);
    MUpravy->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(BUlozitOblast), static_cast<QWidget*>(BZpet),
                       static_cast<QWidget*>(BVpred), static_cast<QWidget*>(BAdministrace),
                       static_cast<QWidget*>(BGeocaching), static_cast<QWidget*>(BOtevritReg),
                       static_cast<QWidget*>(BGps), static_cast<QWidget*>(BPravitko),
                       static_cast<QWidget*>(CMeritkoMapy), static_cast<QWidget*>(BCelaMapa),
                       static_cast<QWidget*>(BPriblizitMapu), static_cast<QWidget*>(BOddalitMapu)})
        if (w) w->setEnabled(false);
    MPripojitOblast->setVisible(false);
    MOdpojitOblast->setVisible(false);
    MRezimUprav->setEnabled(true);
    MStrankaOblasti->clear();
    MStrankaOblasti->menuAction()->setEnabled(false);

    EMisto->clear();
    // PrenactiOblasti needs this path afterwards and so copies it before closing.
    SouborTrasy.clear();
    SpojeneOblasti = false;
    // The caption shows no area: NastavTitulek reads the working area only while a map is open.
    setWindowTitle(U(TitulekProgramu));

    LVPruchoziMista->Model()->Vyprazdni();
    LVZakazanaMista->Model()->Vyprazdni();
    PZakazanaMista->hide();
    IMapa->hide();
    PBMapa->hide();
    SBMapaVert->setEnabled(false);
    SBMapaHoriz->setEnabled(false);
    TPuntik->stop();
    CekaPuntik = false;
    PuntikMapa->hide();
    PuntikProfil->hide();
    PuntikProfiluUmisten = false;
}

// Cancelling the dialog or picking nothing returns before ZavriOblast, so the current map stays
// open.
void TForm1::VyberOblasti() {
    if (!NabidniUlozeniOblasti() || !NabidniUlozeniTrasy()) return;
    TFOblast& d = dialogOblasti(this);
    if (!d.Zobraz(true, &Stat->Hlavicky)) return;
    if (d.VybraneOblasti.empty()) return;
    ZavriOblast();
    Stat->OtevreneOblasti.Vyprazdni();
    for (THlavickaOblasti* h : d.VybraneOblasti) Stat->OtevreneOblasti.Pridej(h);
    OtevriOblasti(true);
}

void TForm1::MOtevritOblastClick() { VyberOblasti(); }

// A number without a header leaves the current area open. The pop-up flag is cleared at the end
// also then, and when a save prompt is cancelled.
void TForm1::PopUpMapaOblastClick(int cislo) {
    if (NabidniUlozeniOblasti() && NabidniUlozeniTrasy()) {
        if (THlavickaOblasti* h = NajdiHlavickuOblasti(Stat->Hlavicky, cislo)) {
            if (Oblast) ZavriOblast();
            Stat->OtevreneOblasti.Vyprazdni();
            Stat->OtevreneOblasti.Pridej(h);
            OtevriOblasti(true);
            NastavTitulek();
        }
    }
    PopUpZobrazeno = false;
}

// No question about the route here: PrenactiOblasti searches it again in the joined area and gives
// it back its file and name.
void TForm1::MPripojOblastClick(int cislo) {
    if (NabidniUlozeniOblasti()) PrenactiOblasti(cislo);
}

// The route is asked about because it is closed and not rebuilt. With 5 and 7 open, detaching 7
// opens 5 alone.
void TForm1::MOdpojOblastClick(int cislo) {
    if (!NabidniUlozeniOblasti() || !NabidniUlozeniTrasy()) return;
    if (Oblast) ZavriOblast();
    OdstranHlavickuOblasti(Stat->OtevreneOblasti, cislo);
    OtevriOblasti(true);
}

// Reopens the list, with one more area when cislo is a known number; -1 only reads the same areas
// again. Everything to be kept is copied before ZavriOblast, which empties the place lists and
// closes the route.
void TForm1::PrenactiOblasti(int cislo) {
    // The places travel by their coordinates: the new working area has other objects and IDs.
    auto body = [](TSeznamRadku* s) {
        std::vector<std::pair<double, double>> v;
        for (int i = 0; i < s->Model()->VratPocet(); ++i)
            if (const platform::TRadek* r = s->Model()->Radek(i); r && r->Data) {
                const auto* u = static_cast<const TUzel*>(r->Data);
                v.emplace_back(u->ZemDelka, u->ZemSirka);
            }
        return v;
    };
    const auto pruchozi = body(LVPruchoziMista);
    const auto zakazana = body(LVZakazanaMista);
    // Remembered apart from Trasa, since the search below can make a route where there was none.
    const bool bylaTrasa = Trasa != nullptr;
    std::string soubor, nazev, text;
    int narocnost = 0, typ = 0;
    if (Trasa) {
        soubor = SouborTrasy;
        nazev = Trasa->Nazev;
        text = Trasa->Text;
        narocnost = Trasa->Narocnost;
        typ = Trasa->TypKola;
    }
    if (Oblast) ZavriOblast();
    if (cislo > -1)
        if (THlavickaOblasti* h = NajdiHlavickuOblasti(Stat->Hlavicky, cislo)) Stat->OtevreneOblasti.Pridej(h);
    OtevriOblasti(true);
    if (!Oblast || !Mapa || !Oblast->Uzly) return; // nothing opened

    // The row points at a node of the new area, which is what the next call of body reads back.
    auto radek = [&](TUzel* u) {
        platform::TRadek r;
        r.Caption = u->VratAutoNazev(true);
        r.ImageIndex = u->Druh;
        r.Data = u;
        return r;
    };
    std::vector<platform::TRadek> p, z;
    TUzel* posledni = nullptr;
    for (const auto& [x, y] : pruchozi) {
        TUzel* u = Oblast->Uzly->NajdiNejblizsi(x, y);
        // Only neighbouring repeats merge: A, A, B becomes A, B, while a round trip A, B, A keeps
        // its return.
        if (!u || u == posledni) continue; // two places that meet in one become one item
        p.push_back(radek(u));
        posledni = u;
    }
    for (const auto& [x, y] : zakazana)
        if (TUzel* u = Oblast->Uzly->NajdiNejblizsi(x, y)) z.push_back(radek(u));
    // Both facts are taken before std::move hands the rows over and leaves the vectors unusable.
    const bool maZakazana = !z.empty();
    const int pocet = static_cast<int>(p.size());
    LVPruchoziMista->Model()->NastavRadky(std::move(p));
    LVZakazanaMista->Model()->NastavRadky(std::move(z));
    PZakazanaMista->setVisible(maZakazana);
    if (pocet > 0) {
        MNovaTrasa->setVisible(true);
        BNovaTrasa->setVisible(true);
    }
    if (pocet >= 2) {
        // The one search of the find button, quiet and without fitting: it asks between parallel
        // direct paths and marks the route changed, since its places may have moved.
        NajdiTrasu(false, false);
        MVlastnostiTrasy->setEnabled(true);
    }
    if (Trasa) {
        // A route first found by this search keeps its own name and properties; only one that
        // existed before gets the saved values back.
        if (bylaTrasa) {
            SouborTrasy = soubor;
            Trasa->Nazev = nazev;
            Trasa->Text = text;
            Trasa->Narocnost = narocnost;
            Trasa->TypKola = typ;
        }
        MUlozitTrasu->setEnabled(!SouborTrasy.empty());
        NastavTitulek();
    }
}

void TForm1::MNacistUpravyClick() {
    if (!Oblast) return;
    if (FZprava->Zobraz(Zpravy("NacistReport"), TFZprava::IkonaDotaz, TFZprava::SadaAnoNe) != 0) return;
    const TVysledekReplaye v = NactiUpravy(*Oblast, slozkaMap(), Trasa, PrubehOkna(), 80);
    if (!v.Chyba.empty()) {
        Progress->setValue(0);
        FZprava->Zobraz(v.Chyba, TFZprava::IkonaChyba, TFZprava::SadaOk);
        return;
    }
    const auto ohlasVynechane = [&] {
        if (!v.Vynechane.empty())
            FZprava->Zobraz(VyplnZnacky(Zpravy("VynechaneUpravy"), {std::to_string(v.Vynechane.size()),
                                                                    std::to_string(v.Vynechane.front().Radek)}),
                            TFZprava::IkonaInfo, TFZprava::SadaOk);
    };
    // Nothing changed: nothing to refresh, but the lines left out are still said.
    if (!v.Zmeneno) {
        Progress->setValue(0);
        ohlasVynechane();
        return;
    }
    // The area is changed: it may be saved, and the replay undone.
    NastavStavUprav(StavPoUprave);
    UkonciMereni();
    ObnovPolozkyMist(LVPruchoziMista);
    ObnovPolozkyMist(LVZakazanaMista);
    vazMapu();
    // The search is repeated because the replay may have changed the paths under the route.
    if (Trasa)
        NajdiTrasu(false, false);
    else
        KresliMapu(false);
    NaplnMenuPripojit();
    Progress->setValue(0);
    ohlasVynechane();
}

// Unsaved edits are settled before the dialog, since the reload replaces the area object that
// holds them.
void TForm1::MAktualizaceClick() {
    if (!NabidniUlozeniOblasti()) return;
    if (dialogAktualizace(this).Zobraz(Stat)) PrenactiOblasti(-1);
}

void TForm1::MStrankaOblastiClick(int cislo) {
    OtevriStrankuWebu("index.php?stranka=oblast&id=" + std::to_string(cislo));
}

// Stored numbers without a header are dropped: of 5 and 7 with only 7 known, 7 opens alone.
// Returns false when the setting is off, nothing is stored or no number is known.
bool TForm1::OtevriOblastiZMinule(bool kreslit) {
    if (!FNast || !FNast->Prostredi.OtevreniOblasti) return false;
    platform::TRegistr reg;
    const std::string ulozene = reg.ReadString("Form1", "OtevrenaOblast", "");
    if (ulozene.empty()) return false;
    Stat->OtevreneOblasti.Vyprazdni();
    for (int cislo : RozdelOtevreneOblasti(ulozene))
        if (THlavickaOblasti* h = NajdiHlavickuOblasti(Stat->Hlavicky, cislo)) Stat->OtevreneOblasti.Pridej(h);
    if (Stat->OtevreneOblasti.VratPocet() == 0) return false;
    OtevriOblasti(kreslit);
    // Oblast alone proves nothing, because a failed load puts the previous area back.
    return Oblast != nullptr && Mapa != nullptr;
}

// Joins the numbers as "5;7", without a trailing separator. An empty list gives an empty text,
// which BOtevritOnLineClick replaces with the working area's own ID.
std::string TForm1::OtevreneOblastiText() const {
    std::string t;
    for (THlavickaOblasti* h : Stat->OtevreneOblasti) {
        if (!t.empty()) t += ';';
        t += std::to_string(h->ID);
    }
    return t;
}
