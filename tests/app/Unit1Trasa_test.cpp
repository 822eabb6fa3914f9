// Tests of the main window's route finding and place lists, on the offscreen platform: the find
// button over a generated area, the path-choice dialog, the passing and forbidden lists with
// their buttons and drag and drop, and the search box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTimer>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "app/ViceCest.h"
#include "app/Zprava.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "route/Itinerar.h"
#include "route/Profil.h"
#include "model/Trasa.h"
#include "model/Stat.h"
#include "tests/app/Unit1Okno.h"
#include "tools/gen/Demo.h"
#include "tools/gen/PruchoziMista.h"

namespace {

// Settings under which every path of the test areas may be travelled.
void PovolVse(bool okamzite)
{
    FNast->Trasa.Typ.fill(true);
    FNast->Trasa.PouzeZnaceneCesty = false;
    FNast->Trasa.Zakaz = false;
    FNast->Trasa.Preference = 0;
    FNast->Trasa.Okamzite = okamzite;
}

// A small area built here: a line of places A (Adamov), B (Brno), C (Cejl), D (Dukla) from west
// to east joined by one path each, and E (Bystrc) north of B, joined to A and C.
struct TMalaOblast {
    TOblast* o = new TOblast;
    TUzel* M(int id, const char* nazev, double x, double y)
    {
        auto* u = new TUzel;
        u->ID = id;
        u->Nazev = nazev;
        u->ZemDelka = x;
        u->ZemSirka = y;
        u->Druh = 1;
        o->Uzly->Pridej(u);
        return u;
    }
    THrana* C(int id, TUzel* a, TUzel* b, double delka, int typ = 2)
    {
        auto* h = new THrana;
        h->ID = id;
        h->NastavUzel(1, a);
        h->NastavUzel(2, b);
        h->IDUzlu1 = a->ID;
        h->IDUzlu2 = b->ID;
        h->Delka = delka;
        h->Typ = typ;
        a->PridejHranu(h);
        b->PridejHranu(h);
        o->Hrany->Pridej(h);
        return h;
    }
    TUzel* a = M(1, "Adamov", 16.60, 49.30);
    TUzel* b = M(2, "Brno", 16.62, 49.30);
    TUzel* c = M(3, "Cejl", 16.64, 49.30);
    TUzel* d = M(4, "Dukla", 16.66, 49.30);
    TUzel* e = M(5, "Bystrc", 16.62, 49.32);
    THrana* ab = C(10, a, b, 1.0);
    THrana* bc = C(11, b, c, 1.2);
    THrana* cd = C(12, c, d, 1.1);
    THrana* ae = C(13, a, e, 2.0);
    THrana* ec = C(14, e, c, 2.0);
    TMalaOblast()
    {
        o->ID = 7;
        o->NastavSoubor("7");
        o->SpocitejOkraje();
    }
};

struct TOknoTrasy : okno::TOkno {
    TMalaOblast m;
    explicit TOknoTrasy(bool okamzite = false)
    {
        PovolVse(okamzite);
        w->Oblast = m.o;
        w->Mapa = new TMapa;
        w->PrizpusobVelikost();
        QApplication::processEvents();
    }
    TSeznamRadku* P() const { return w->LVPruchoziMista; }
    TSeznamRadku* Z() const { return w->LVZakazanaMista; }
    // The places of a list by their IDs.
    static std::vector<int> Id(const TSeznamRadku* s)
    {
        std::vector<int> v;
        for (const platform::TRadek& r : s->Model()->Radky())
            v.push_back(static_cast<TUzel*>(r.Data)->ID);
        return v;
    }
    std::vector<int> Trasa() const
    {
        std::vector<int> v;
        if (w->Trasa)
            for (TUzel* u : MistaTrasy(*w->Trasa))
                v.push_back(u ? u->ID : -1);
        return v;
    }
    void Pridej(std::initializer_list<TUzel*> mista)
    {
        for (TUzel* u : mista)
            ASSERT_TRUE(w->PridejPruchoziMisto(P()->Model()->VratPocet(), u)) << u->ID;
    }
    // Forbids the kind of every path of the area (and forgets the cached legs), so that no leg
    // can be found any more.
    void ZakazDruhCest()
    {
        FNast->Trasa.Typ[2] = false;
        w->Oblast->Mezivysledky->SmazVse();
    }
    void Napis(QWidget* kam, int klavesa, const QString& text = {})
    {
        QKeyEvent stisk(QEvent::KeyPress, klavesa, Qt::NoModifier, text);
        QApplication::sendEvent(kam, &stisk);
        QKeyEvent pusteni(QEvent::KeyRelease, klavesa, Qt::NoModifier, text);
        QApplication::sendEvent(kam, &pusteni);
    }
};

using okno::MaBarvu;

// Adds the passing places, presses "Hledat" and checks what the window shows: the itinerary
// lists them in order, the total is the sum of the route's paths, the map shows the route colour
// along the route and the profile spans the route's length.
void HledejAOver(TForm1& w, const std::vector<TUzel*>& pruchozi)
{
    ASSERT_EQ(pruchozi.size(), 3u);
    for (TUzel* u : pruchozi)
        ASSERT_TRUE(w.PridejPruchoziMisto(w.LVPruchoziMista->Model()->VratPocet(), u));
    ASSERT_EQ(w.Trasa, nullptr); // no search without the automatic one
    ASSERT_TRUE(w.BNajdiTrasu->isEnabled());

    w.BNajdiTrasu->click();
    QApplication::processEvents();
    ASSERT_NE(w.Trasa, nullptr);
    TTrasa& trasa = *w.Trasa;
    EXPECT_TRUE(trasa.Kompletni);
    EXPECT_TRUE(w.TrasaZmenena);
    EXPECT_EQ(w.Progress->value(), 0);

    size_t dalsi = 0;
    for (const platform::TRadek& r : w.LVItinerar->Model()->Radky())
        if (dalsi < pruchozi.size() && r.Data == pruchozi[dalsi])
            ++dalsi;
    EXPECT_EQ(dalsi, pruchozi.size());

    double soucet = 0;
    for (THrana* h : CestyTrasy(trasa))
        soucet += h->Delka;
    EXPECT_GT(soucet, 0);
    EXPECT_NEAR(trasa.Delka, soucet, 1e-9);
    const platform::TRadek* delka = w.LVStatistika->Model()->Radek(0);
    ASSERT_NE(delka, nullptr);
    ASSERT_FALSE(delka->SubItems.empty());
    EXPECT_EQ(delka->SubItems[0], CisloProZobrazeni(soucet, 2) + " km");
    // Each statistics row shows the picture of its own list (a path kind, a height, the time),
    // not the place symbol at that position.
    QAbstractItemModel* statistika = w.LVStatistika->model();
    for (int i = 0; i < statistika->rowCount(); ++i) {
        const int obrazek = w.LVStatistika->Model()->Radek(i)->ImageIndex;
        ASSERT_TRUE(ILStatistika().MaObrazek(obrazek)) << i;
        const QIcon ikona = statistika->data(statistika->index(i, 0), Qt::DecorationRole).value<QIcon>();
        EXPECT_EQ(ikona.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
                  ILStatistika().Obrazek(obrazek).convertToFormat(QImage::Format_ARGB32))
            << "row " << i;
    }

    // The route colour along each path: at the middle of one of its stretches (a label or a
    // place symbol may cover some of them).
    const QImage& mapa = w.IMapa->Bitmapa;
    const std::vector<TUzel*> mista = MistaTrasy(trasa);
    const std::vector<THrana*> cesty = CestyTrasy(trasa);
    int zasahu = 0;
    for (size_t i = 0; i < cesty.size(); ++i) {
        THrana* h = cesty[i];
        std::vector<std::pair<double, double>> body{{mista[i]->ZemDelka, mista[i]->ZemSirka}};
        for (int k = 1; k <= h->Tvar->VratPocet(); ++k) {
            const TBod* b = h->VratBodVeSmeru(k, *h->Tvar, mista[i + 1]);
            body.push_back({b->x, b->y});
        }
        body.push_back({mista[i + 1]->ZemDelka, mista[i + 1]->ZemSirka});
        bool zasah = false;
        for (size_t k = 0; k + 1 < body.size() && !zasah; ++k) {
            int px = 0, py = 0;
            w.Mapa->PrevedNaPixely((body[k].first + body[k + 1].first) / 2, (body[k].second + body[k + 1].second) / 2,
                                   px, py);
            zasah = MaBarvu(mapa, px, py, 3, FNast->Mapa.BarvaTrasy);
        }
        zasahu += zasah;
    }
    EXPECT_GE(zasahu * 10, int(cesty.size()) * 8) << zasahu << " of " << cesty.size();

    ASSERT_NE(w.Profil, nullptr);
    EXPECT_NEAR(w.Profil->VratDelkuTrasy(), trasa.Delka, 1e-9);
    EXPECT_FALSE(w.Profil->Sloupce().empty());
}

TEST(NajdiTrasuOkno, TheFindButtonShowsTheRouteThroughThreePlacesOnAGeneratedArea)
{
    okno::TOkno t;
    PovolVse(false);
    t.OtevriOblast(200);
    HledejAOver(*t.w, gen::triPruchoziMista(*t.w->Oblast, 12));
}

TEST(NajdiTrasuOkno, TheFindButtonShowsTheRouteThroughThreePlacesOnTheDemoMap)
{
    okno::TOkno t;
    PovolVse(false);
    testsupport::ScratchDir demo;
    ASSERT_EQ(gen::vytvorDemo(demo.path()), "");
    const std::filesystem::path mapy = demo.path() / "mapy";
    FNast->Prostredi.SlozkaMap = mapy.string() + "/";
    t.w->Stat->NactiHlavickyOblasti(mapy);
    THlavickaOblasti* h = NajdiHlavickuOblasti(t.w->Stat->Hlavicky, gen::kDemoCisla[0]);
    ASSERT_NE(h, nullptr);
    t.w->Stat->OtevreneOblasti.Pridej(h);
    t.w->pripojOblasti();
    t.w->OtevriOblasti(true);
    QApplication::processEvents();
    ASSERT_NE(t.w->Oblast, nullptr);
    ASSERT_NE(t.w->Mapa, nullptr);
    HledejAOver(*t.w, gen::triPruchoziMista(*t.w->Oblast, 12));
}

TEST(NajdiTrasuOkno, EqualNeighboursAreReportedAndNothingIsSearched)
{
    TOknoTrasy t;
    t.Pridej({t.m.a, t.m.b, t.m.c});
    // B twice in a row cannot come from the list commands; put it there directly.
    platform::TRadek r;
    r.Caption = "Brno";
    r.Data = t.m.b;
    t.P()->Model()->Vloz(2, r);

    okno::TUzivatel uzivatel;
    t.w->BNajdiTrasu->click();
    EXPECT_EQ(t.w->Trasa, nullptr);
    ASSERT_EQ(uzivatel.Videl.size(), 1u);
    EXPECT_EQ(uzivatel.Videl[0].text, "V trase nesmí být dvě stejná místa za sebou (Brno).");
    EXPECT_EQ(uzivatel.Videl[0].ikona, TFZprava::IkonaChyba);
}

TEST(NajdiTrasuOkno, TwoDirectPathsOpenTheChoiceAndEscKeepsTheSelectedItem)
{
    TOknoTrasy t;
    THrana* druha = t.m.C(15, t.m.c, t.m.d, 2.5, 4);
    t.Pridej({t.m.b, t.m.c, t.m.d});

    std::vector<QString> polozky;
    int otevreno = 0;
    QTimer volic;
    volic.setInterval(5);
    QObject::connect(&volic, &QTimer::timeout, [&] {
        if (!FViceCest || QApplication::activeModalWidget() != FViceCest)
            return;
        ++otevreno;
        polozky.clear();
        for (int i = 0; i < FViceCest->CCesta->count(); ++i)
            polozky.push_back(FViceCest->CCesta->itemText(i));
        FViceCest->CCesta->setCurrentIndex(1);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(FViceCest, &esc);
    });
    volic.start();

    t.w->BNajdiTrasuClick();
    EXPECT_EQ(otevreno, 1);
    EXPECT_EQ(polozky, (std::vector<QString>{"1. cesta (1.1km)", "2. cesta (2.5km)"}));
    ASSERT_NE(t.w->Trasa, nullptr);
    EXPECT_EQ(CestyTrasy(*t.w->Trasa).back(), druha);
    // The preview shows the chosen path in the route colour.
    const QImage& nahled = FViceCest->Nahled();
    EXPECT_TRUE(MaBarvu(nahled, nahled.width() / 2, nahled.height() / 2, std::max(nahled.width(), nahled.height()),
                        FNast->Mapa.BarvaTrasy));

    // The pair is not asked again.
    t.w->BNajdiTrasuClick();
    EXPECT_EQ(otevreno, 1);
    EXPECT_EQ(CestyTrasy(*t.w->Trasa).back(), druha);
}

TEST(NajdiTrasuOkno, ASearchThatFindsNothingClosesTheShownRouteAndKeepsTheLists)
{
    TOknoTrasy t;
    t.Pridej({t.m.a, t.m.b});
    t.w->BNajdiTrasuClick();
    ASSERT_NE(t.w->Trasa, nullptr);

    t.ZakazDruhCest();
    okno::TUzivatel uzivatel;
    t.w->BNajdiTrasuClick();
    EXPECT_EQ(t.w->Trasa, nullptr);
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{1, 2}));
    EXPECT_EQ(t.w->LVItinerar->Model()->VratPocet(), 0);
    ASSERT_EQ(uzivatel.Videl.size(), 1u);
    EXPECT_EQ(uzivatel.Videl[0].ikona, TFZprava::IkonaInfo);
}

TEST(SeznamyMist, RemovingTheSelectedPlaceMergesEqualNeighbours)
{
    TOknoTrasy t;
    t.Pridej({t.m.a, t.m.b, t.m.a, t.m.c});
    t.P()->Vyber(1);
    t.w->BPruchoziSmazClick();
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{1, 3}));
    // The remembered index still exists and is selected again.
    EXPECT_EQ(t.P()->Vybrane(), std::vector<int>{1});

    // The Delete key does the same.
    t.P()->Vyber(0);
    t.Napis(t.P(), Qt::Key_Delete);
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{3}));
}

TEST(SeznamyMist, APlaceIsNeverBothPassingAndForbidden)
{
    TOknoTrasy t;
    t.Pridej({t.m.a, t.m.b, t.m.c});
    t.w->ZakazMista({t.m.b});
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{1, 3}));
    EXPECT_EQ(TOknoTrasy::Id(t.Z()), (std::vector<int>{2}));
    EXPECT_FALSE(t.w->PZakazanaMista->isHidden());
    // Forbidding it again adds nothing.
    t.w->ZakazMista({t.m.b, t.m.b});
    EXPECT_EQ(TOknoTrasy::Id(t.Z()), (std::vector<int>{2}));

    EXPECT_TRUE(t.w->PridejPruchoziMisto(1, t.m.b));
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(TOknoTrasy::Id(t.Z()).empty());
    EXPECT_TRUE(t.w->PZakazanaMista->isHidden());

    // A neighbour of itself is refused with its message.
    okno::TUzivatel uzivatel;
    EXPECT_FALSE(t.w->PridejPruchoziMisto(2, t.m.b));
    EXPECT_FALSE(t.w->PridejPruchoziMisto(3, t.m.c));
    EXPECT_EQ(uzivatel.Videl.size(), 2u);
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{1, 2, 3}));
}

TEST(SeznamyMist, APlaceWithoutAllowedPathsGivesWayToTheNearestPassablePlace)
{
    TOknoTrasy t;
    // E's paths become roads that may not be used; a nameless place without paths lies by C.
    t.m.ae->Typ = 6;
    t.m.ec->Typ = 6;
    FNast->Trasa.Typ[6] = false;
    TUzel* osamely = t.m.M(6, "", 16.641, 49.30);
    t.w->Oblast->SpocitejOkraje();

    okno::TUzivatel uzivatel;
    EXPECT_TRUE(t.w->PridejPruchoziMisto(0, t.m.e)); // nearest passable to E: B, just south
    EXPECT_TRUE(t.w->PridejPruchoziMisto(1, osamely)); // nearest to it: C, without a word
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{2, 3}));
    ASSERT_EQ(uzivatel.Videl.size(), 1u);
    EXPECT_EQ(uzivatel.Videl[0].text.rfind("K zadanému místu nevedou vámi povolené cesty.", 0), 0u);
    EXPECT_EQ(uzivatel.Videl[0].ikona, TFZprava::IkonaInfo);
}

TEST(SeznamyMist, ASelectedPlaceIsHighlightedInTheMapOnlyWithTheOption)
{
    for (bool volba : {false, true}) {
        TOknoTrasy t;
        FNast->Mapa.OznacovatNazvy = volba;
        t.w->BCelaMapaClick();
        t.w->EMisto->setText("Cejl");
        t.w->LVMista->clearSelection();
        const int predtim = t.w->PocetKresleniMapy;
        t.w->LVMista->Vyber(0);
        EXPECT_EQ(t.w->PocetKresleniMapy > predtim, volba);
        EXPECT_EQ(t.w->Zvyrazneno, volba);
    }
}

TEST(SeznamyMist, ForbiddingKeepsTheLegCacheUnlessALegPassesThePlaceRemovingEmptiesIt)
{
    TOknoTrasy t;
    t.Pridej({t.m.a, t.m.c});
    t.w->BNajdiTrasuClick();
    ASSERT_EQ(t.Trasa(), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(t.w->Oblast->Mezivysledky->VratPocet(), 1);

    t.w->ZakazMista({t.m.d});
    EXPECT_EQ(t.w->Oblast->Mezivysledky->VratPocet(), 1);
    t.w->ZakazMista({t.m.b});
    EXPECT_EQ(t.w->Oblast->Mezivysledky->VratPocet(), 0);

    // With automatic search off the route waits for the button; then it goes round B.
    t.w->BNajdiTrasuClick();
    EXPECT_EQ(t.Trasa(), (std::vector<int>{1, 5, 3}));
    ASSERT_GT(t.w->Oblast->Mezivysledky->VratPocet(), 0);
    t.Z()->Vyber(0); // D
    t.w->MOdstranitZakazaneClick();
    EXPECT_EQ(TOknoTrasy::Id(t.Z()), (std::vector<int>{2}));
    EXPECT_EQ(t.w->Oblast->Mezivysledky->VratPocet(), 0);
}

TEST(SeznamyMist, ForbiddingAPlaceOfTheRouteSearchesAgainAtOnce)
{
    TOknoTrasy t(true);
    t.Pridej({t.m.a, t.m.c});
    ASSERT_EQ(t.Trasa(), (std::vector<int>{1, 2, 3}));
    t.w->ZakazMista({t.m.b});
    EXPECT_EQ(t.Trasa(), (std::vector<int>{1, 5, 3}));
    t.Z()->Vyber(0);
    t.w->OdstranZakazanaMista();
    EXPECT_EQ(t.Trasa(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(t.w->PZakazanaMista->isHidden());
}

TEST(SeznamyMist, ArrowButtonsDoNotSearchADragAndDropDoes)
{
    TOknoTrasy t(true);
    t.Pridej({t.m.a, t.m.b, t.m.d});
    ASSERT_EQ(t.Trasa(), (std::vector<int>{1, 2, 3, 4}));

    t.P()->Vyber(1);
    EXPECT_TRUE(t.w->BPruchoziZa->isEnabled());
    t.w->BPruchoziZa->click();
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(t.P()->Vybrane(), std::vector<int>{2});
    EXPECT_FALSE(t.w->BPruchoziZa->isEnabled());
    EXPECT_EQ(t.Trasa(), (std::vector<int>{1, 2, 3, 4}));
    t.w->BPruchoziPred->click();
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(t.Trasa(), (std::vector<int>{1, 2, 3, 4}));

    // Dragging D onto A's row moves it there and searches.
    t.P()->Vyber(2);
    const QRect a = t.P()->visualRect(t.P()->Model()->index(0, 0));
    t.w->LVPruchoziMistaDragDrop(t.P(), a.center().x(), a.center().y());
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{4, 1, 2}));
    EXPECT_EQ(t.Trasa(), (std::vector<int>{4, 3, 2, 1, 2}));
}

TEST(SeznamyMist, APlaceDroppedFromThePlacesListGoesAfterTheRowOrAtTheEnd)
{
    TOknoTrasy t;
    t.Pridej({t.m.a, t.m.b});
    t.w->EMisto->setText("Cejl");
    ASSERT_EQ(t.w->LVMista->Model()->VratPocet(), 1);
    const QRect a = t.P()->visualRect(t.P()->Model()->index(0, 0));
    t.w->LVPruchoziMistaDragDrop(t.w->LVMista, a.center().x(), a.center().y());
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{1, 3, 2}));

    // Below the last row: at the end.
    t.w->EMisto->setText("Dukla");
    t.w->LVPruchoziMistaDragDrop(t.w->LVMista, 5, t.P()->viewport()->height() - 2);
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{1, 3, 2, 4}));

    // Onto the forbidden list.
    t.w->EMisto->setText("Bystrc");
    t.w->LVZakazanaMistaDragDrop(t.w->LVMista);
    EXPECT_EQ(TOknoTrasy::Id(t.Z()), (std::vector<int>{5}));
}

TEST(SeznamyMist, DeletingDownToOnePlaceClosesTheRoute)
{
    TOknoTrasy t(true);
    t.Pridej({t.m.a, t.m.b});
    ASSERT_NE(t.w->Trasa, nullptr);
    EXPECT_TRUE(t.w->BNajdiTrasu->isEnabled());
    t.P()->Vyber(1);
    t.w->OdstranPruchoziMista();
    EXPECT_EQ(t.w->Trasa, nullptr);
    EXPECT_EQ(TOknoTrasy::Id(t.P()), std::vector<int>{1});
    EXPECT_FALSE(t.w->BNajdiTrasu->isEnabled());
}

TEST(SeznamyMist, APathOfTheMapIsAttachedAtTheSelectedPlace)
{
    TOknoTrasy t(true);
    t.Pridej({t.m.a, t.m.b});
    t.P()->Vyber(1);
    t.w->PridejCestuDoTrasy(t.m.bc);
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(t.Trasa(), (std::vector<int>{1, 2, 3}));

    // A path away from the route: both its ends, the nearer first, one search.
    t.P()->Vyber(0);
    t.w->PridejCestuDoTrasy(t.m.cd);
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{1, 3, 4, 2, 3}));

    // A path that may not be travelled: its message and no change.
    FNast->Trasa.Typ[2] = false;
    t.m.ae->Typ = 2;
    okno::TUzivatel uzivatel;
    t.w->PridejCestuDoTrasy(t.m.ae);
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{1, 3, 4, 2, 3}));
    ASSERT_EQ(uzivatel.Videl.size(), 1u);
    EXPECT_EQ(uzivatel.Videl[0].text.rfind("Zadaná cesta není povolena.", 0), 0u);
}

TEST(SeznamyMist, ADoubleClickOnTheMapAddsThePlaceOrThePathThere)
{
    TOknoTrasy t(true);
    t.w->BCelaMapaClick();
    QApplication::processEvents();
    auto pixel = [&](double x, double y) {
        int px = 0, py = 0;
        t.w->Mapa->PrevedNaPixely(x, y, px, py);
        return QPoint(px, py);
    };
    // Nothing to attach a path to yet: a double click on a path does nothing.
    const QPoint cesta = pixel((t.m.c->ZemDelka + t.m.d->ZemDelka) / 2, t.m.c->ZemSirka);
    t.w->PBMapaDblClick(cesta.x(), cesta.y());
    EXPECT_TRUE(TOknoTrasy::Id(t.P()).empty());

    const QPoint b = pixel(t.m.b->ZemDelka, t.m.b->ZemSirka);
    t.w->PBMapaDblClick(b.x(), b.y());
    EXPECT_EQ(TOknoTrasy::Id(t.P()), std::vector<int>{2});
    t.w->PBMapaDblClick(cesta.x(), cesta.y());
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(t.Trasa(), (std::vector<int>{2, 3, 4}));
}

TEST(SeznamyMist, ChangedSearchSettingsEmptyTheLegCacheAndSearchTheShownRouteAgain)
{
    TOknoTrasy t;
    t.Pridej({t.m.a, t.m.c});
    t.w->BNajdiTrasuClick();
    ASSERT_EQ(t.Trasa(), (std::vector<int>{1, 2, 3}));
    // Paths of B made roads that may not be used: the cached leg would still go through B.
    t.m.ab->Typ = 6;
    FNast->Trasa.Typ[6] = false;
    t.w->PoZmeneNastaveniHledani();
    EXPECT_EQ(t.Trasa(), (std::vector<int>{1, 5, 3}));
}

TEST(SeznamyMist, TypingCompletesTheNameAndBackspaceTakesTheCompletionAndALetter)
{
    TOknoTrasy t;
    QLineEdit* e = t.w->EMisto;
    e->setFocus();
    for (const char* pismeno : {"b", "r", "n"})
        t.Napis(e, Qt::Key_A + (pismeno[0] - 'a'), QString::fromLatin1(pismeno));
    EXPECT_EQ(e->text(), QStringLiteral("Brno"));
    EXPECT_EQ(e->selectedText(), QStringLiteral("o"));
    ASSERT_EQ(t.w->LVMista->Vybrane().size(), 1u);
    EXPECT_EQ(t.w->LVMista->Model()->Radek(t.w->LVMista->Vybrane()[0])->Data, t.m.b);
    EXPECT_TRUE(t.w->BPridejMisto->isEnabled());

    t.Napis(e, Qt::Key_Backspace);
    // The completion and the n are gone; the search ran again for "br" and completed it anew.
    EXPECT_EQ(e->text().left(e->selectionStart()), QStringLiteral("Br"));
    EXPECT_EQ(e->selectedText(), QStringLiteral("no"));
    // Brno only: "Bystrc" does not begin with "br".
    EXPECT_EQ(t.w->LVMista->Model()->VratPocet(), 1);

    // Enter adds the selected place at the end and selects the box's text.
    t.Napis(e, Qt::Key_Return);
    EXPECT_EQ(TOknoTrasy::Id(t.P()), std::vector<int>{2});
    EXPECT_EQ(e->selectedText(), e->text());

    e->clear();
    EXPECT_EQ(t.w->LVMista->Model()->VratPocet(), 0);
    EXPECT_FALSE(t.w->BPridejMisto->isEnabled());
}

TEST(SeznamyMist, OnALoopTheProfileDotOfEachPassingItemStandsAtItsOwnPlace)
{
    TOknoTrasy t;
    t.m.a->Vyska = 300;
    t.m.b->Vyska = 500;
    t.Pridej({t.m.a, t.m.b, t.m.a});
    t.w->BNajdiTrasuClick();
    ASSERT_EQ(t.Trasa(), (std::vector<int>{1, 2, 1}));
    ASSERT_NE(t.w->Profil, nullptr);
    const TProfil& p = *t.w->Profil;
    ASSERT_GT(p.VratSirku(), 10);
    const int levy = p.LevyOkraj, pravy = p.LevyOkraj + p.VratSirku() - 1;
    // A out, B at half the length, A again at the end.
    const struct {
        int polozka;
        int x;
    } pripady[] = {{0, levy}, {1, (levy + pravy) / 2}, {2, pravy}};
    std::vector<int> y;
    for (const auto& c : pripady) {
        t.P()->Vyber(c.polozka);
        // The dot shows when the position-dot timer fires.
        t.w->TPuntikTimer();
        const QWidget* puntik = t.w->PuntikProfil;
        ASSERT_FALSE(puntik->isHidden()) << c.polozka;
        EXPECT_NEAR(puntik->x() + puntik->width() / 2, c.x, 1) << c.polozka;
        y.push_back(puntik->y());
    }
    EXPECT_EQ(y[0], y[2]);
    EXPECT_LT(y[1], y[0]); // B is the higher place

    // Several items selected: no dot.
    t.P()->selectAll();
    EXPECT_TRUE(t.w->PuntikProfil->isHidden());
}

TEST(SeznamyMist, TheSearchBoxFindsPlacesByTheirKindAndJunctionsByAPathsName)
{
    TOknoTrasy t;
    t.m.d->Druh = 12;
    ASSERT_EQ(t.w->Nazvy.NazevTypuMista[12], "Hrad");
    t.m.ab->Nazev = "Modr\xE1";
    t.m.bc->Nazev = "Zelen\xE1";
    const struct {
        const char* napsano;     // UTF-8, as typed
        const char* popis;       // the one row's caption
        TUzel* TMalaOblast::*misto;
        const char* vPoli;       // the box afterwards
    } pripady[] = {
        {"hrad", "Dukla", &TMalaOblast::d, "hrad"}, // by kind: no completion, the row is selected
        {"Hrád", "Dukla", &TMalaOblast::d, "Hrád"},
        {"modr", "Modrá x Zelená", &TMalaOblast::b, "Modrá x Zelená"},
        {"Zelená", "Zelená x Modrá", &TMalaOblast::b, "Zelená x Modrá"},
    };
    for (const auto& c : pripady) {
        t.w->EMisto->setText(QString::fromUtf8(c.napsano));
        ASSERT_EQ(t.w->LVMista->Model()->VratPocet(), 1) << c.napsano;
        const platform::TRadek* r = t.w->LVMista->Model()->Radek(0);
        EXPECT_EQ(platform::cp1250ToUtf8(r->Caption), c.popis) << c.napsano;
        EXPECT_EQ(r->Data, t.m.*c.misto) << c.napsano;
        EXPECT_EQ(t.w->LVMista->Vybrane(), std::vector<int>{0}) << c.napsano;
        EXPECT_EQ(t.w->EMisto->text(), QString::fromUtf8(c.vPoli)) << c.napsano;
    }
}


// The route commands on the small area: the new passing places, and the route searched, reversed
// or closed with them.
TEST(PrikazyTrasyOkno, StartingTheLoopAtCRotatesThePlacesAndSearchesTheLoopAgain)
{
    TOknoTrasy t(true);
    t.Pridej({t.m.a, t.m.b, t.m.c, t.m.d});
    ASSERT_NE(t.w->Trasa, nullptr);
    ASSERT_TRUE(t.w->MStartOkruhu->isEnabled());
    t.P()->Vyber(2);
    t.w->MStartOkruhu->trigger();
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{3, 4, 1, 2, 3}));
    EXPECT_EQ(t.P()->Vybrane(), std::vector<int>{0});
    ASSERT_NE(t.w->Trasa, nullptr);
    const std::vector<int> mista = t.Trasa();
    ASSERT_FALSE(mista.empty());
    EXPECT_EQ(mista.front(), 3);
    EXPECT_EQ(mista.back(), 3);
    // D-C, then C-A the short way (1.2 + 1.0 over B against 2 + 2 over E), A-B, B-C.
    double soucet = 0;
    for (THrana* h : CestyTrasy(*t.w->Trasa))
        soucet += h->Delka;
    EXPECT_NEAR(t.w->Trasa->Delka, soucet, 1e-9);
    EXPECT_NEAR(t.w->Trasa->Delka, 1.1 * 2 + (1.2 + 1.0) * 2, 1e-9);
    ASSERT_NE(t.w->Profil, nullptr);
    EXPECT_NEAR(t.w->Profil->VratDelkuTrasy(), t.w->Trasa->Delka, 1e-9);
}

TEST(PrikazyTrasyOkno, ClosingTheLoopAddsTheFirstPlaceOnce)
{
    TOknoTrasy t(true);
    t.Pridej({t.m.a, t.m.b});
    t.w->BUzavritTrasu->click();
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(t.Trasa(), (std::vector<int>{1, 2, 1}));
    t.w->MUzavritTrasu->trigger();
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{1, 2, 1}));
}

TEST(PrikazyTrasyOkno, TheSameWayBackSearchesEvenWithoutTheAutomaticSearch)
{
    TOknoTrasy t(false);
    t.Pridej({t.m.a, t.m.b, t.m.c, t.m.d});
    t.w->BNajdiTrasuClick();
    ASSERT_NE(t.w->Trasa, nullptr);
    const double tam = t.w->Trasa->Delka;
    t.w->BStejnouCestouZpet->click();
    EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{1, 2, 3, 4, 3, 2, 1}));
    EXPECT_EQ(t.Trasa(), (std::vector<int>{1, 2, 3, 4, 3, 2, 1}));
    EXPECT_EQ(t.P()->Vybrane(), std::vector<int>{6});
    EXPECT_NEAR(t.w->Trasa->Delka, 2 * tam, 1e-9);
    EXPECT_TRUE(t.w->TrasaZmenena);
}

TEST(PrikazyTrasyOkno, ReversingKeepsTheRouteOrSearchesAgainPastAOneWayPath)
{
    {
        TOknoTrasy t;
        t.Pridej({t.m.a, t.m.b, t.m.c});
        t.w->BNajdiTrasuClick();
        ASSERT_NE(t.w->Trasa, nullptr);
        t.w->Trasa->Nazev = "Okruh";
        t.w->Trasa->ID = 5;
        const double delka = t.w->Trasa->Delka;
        t.w->TrasaZmenena = false;
        t.w->BOtocitTrasu->click();
        EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{3, 2, 1}));
        EXPECT_EQ(t.Trasa(), (std::vector<int>{3, 2, 1}));
        EXPECT_EQ(t.w->Trasa->Nazev, "Okruh");
        EXPECT_EQ(t.w->Trasa->ID, 5);
        EXPECT_NEAR(t.w->Trasa->Delka, delka, 1e-9);
        EXPECT_TRUE(t.w->TrasaZmenena);
        EXPECT_TRUE(t.w->BUlozitTrasu->isEnabled());
        ASSERT_NE(t.w->Profil, nullptr);
        EXPECT_NEAR(t.w->Profil->VratDelkuTrasy(), delka, 1e-9);
        EXPECT_EQ(t.w->LVItinerar->Model()->Radek(0)->Data, t.m.c);
    }
    {
        // A-B may be walked only from A: the reversed places are searched anew, and the new
        // route is not the old one under its name.
        TOknoTrasy t;
        t.m.ab->SeznamPesi.Pridej(DruhPesiJednosmerka);
        t.Pridej({t.m.a, t.m.b});
        t.w->BNajdiTrasuClick();
        ASSERT_NE(t.w->Trasa, nullptr);
        t.w->Trasa->Nazev = "Okruh";
        t.w->BOtocitTrasu->click();
        EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{2, 1}));
        ASSERT_NE(t.w->Trasa, nullptr);
        EXPECT_EQ(t.Trasa().front(), 2);
        EXPECT_EQ(t.Trasa().back(), 1);
        EXPECT_EQ(t.w->Trasa->Nazev, "");
    }
    {
        // When that search finds nothing the window shows no route at all.
        TOknoTrasy t;
        t.m.ab->SeznamPesi.Pridej(DruhPesiJednosmerka);
        t.Pridej({t.m.a, t.m.b});
        t.w->BNajdiTrasuClick();
        ASSERT_NE(t.w->Trasa, nullptr);
        t.ZakazDruhCest();
        okno::TUzivatel uzivatel;
        t.w->BOtocitTrasu->click();
        EXPECT_EQ(t.w->Trasa, nullptr);
        EXPECT_EQ(t.w->LVItinerar->Model()->VratPocet(), 0);
        EXPECT_FALSE(t.w->BOtocitTrasu->isEnabled());
        EXPECT_TRUE(t.w->PTrasa->isHidden());
        EXPECT_EQ(TOknoTrasy::Id(t.P()), (std::vector<int>{2, 1}));
        // Drawing the window again touches nothing of the old route.
        t.w->KresliMapu();
        QApplication::processEvents();
    }
}

} // namespace

// A changed route's caption ends in a mark, whichever command changed it, until it is saved or
// closed.
TEST(PrikazyTrasyOkno, EveryRouteCommandMarksTheCaptionUntilTheRouteIsSaved)
{
    // The automatic search, so closing the loop searches the route again.
    TOknoTrasy t(true);
    TForm1& w = *t.w;
    w.NastavTitulek();
    const QString zakladni = w.windowTitle();
    t.Pridej({t.m.a, t.m.b, t.m.c});
    w.BNajdiTrasu->click();
    ASSERT_NE(w.Trasa, nullptr);
    EXPECT_EQ(w.windowTitle(), zakladni + " *");

    // Saved into the route's own file: the mark goes.
    w.SouborTrasy = (t.mapy / "vylet.t").string();
    w.MUlozitTrasu->setEnabled(true);
    w.MUlozitTrasu->trigger();
    ASSERT_FALSE(w.TrasaZmenena);
    ASSERT_TRUE(std::filesystem::exists(t.mapy / "vylet.t"));
    const QString ulozena = w.windowTitle();
    EXPECT_EQ(ulozena, zakladni);

    for (QAbstractButton* prikaz : {static_cast<QAbstractButton*>(w.BOtocitTrasu),
                                    static_cast<QAbstractButton*>(w.BUzavritTrasu),
                                    static_cast<QAbstractButton*>(w.BStejnouCestouZpet)}) {
        SCOPED_TRACE(prikaz->objectName().toStdString());
        ASSERT_TRUE(prikaz->isEnabled());
        prikaz->click();
        ASSERT_NE(w.Trasa, nullptr);
        EXPECT_TRUE(w.TrasaZmenena);
        EXPECT_EQ(w.windowTitle(), ulozena + " *");
        w.MUlozitTrasu->trigger();
        EXPECT_FALSE(w.TrasaZmenena);
        EXPECT_EQ(w.windowTitle(), ulozena);
    }

    // Closing the changed route (and not saving it) takes the mark with it.
    w.BOtocitTrasu->click();
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" *")));
    {
        okno::TUzivatel ne(1);
        w.MNovaTrasa->trigger();
    }
    EXPECT_EQ(w.Trasa, nullptr);
    EXPECT_EQ(w.windowTitle(), zakladni);
}
