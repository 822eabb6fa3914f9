// The route carried across a re-opening of the open areas (after a join or an update): it is
// searched again as the find button searches, so it asks between parallel direct paths and
// leaves the route marked changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>

#include "app/Unit1Seznamy.h"
#include "app/ViceCest.h"
#include "model/Stat.h"
#include "tests/app/Unit1Okno.h"
#include "tests/model/MalaOblast.h"

namespace {

// Area 7 written into the map folder: A - B by one path, B - C by two (1.1 km, then 2.5 km).
struct Prenacteni : ::testing::Test {
    okno::TOkno o;
    TForm1& w = *o.w;

    void SetUp() override
    {
        FNast->Trasa.Typ.fill(true);
        FNast->Trasa.PouzeZnaceneCesty = false;
        FNast->Trasa.Zakaz = false;
        FNast->Trasa.Preference = 0;
        FNast->Trasa.Okamzite = false;
        {
            TOblast a;
            a.ID = 7;
            a.Nazev = "Trojice";
            a.NastavSoubor("7");
            a.ZalohovatOblast = false;
            a.UkladatReport = false;
            TUzel* x = mala::misto(a, 1, "Adamov", 16.60, 49.30, 300);
            TUzel* y = mala::misto(a, 2, "Brno", 16.62, 49.30, 320);
            TUzel* z = mala::misto(a, 3, "Cejl", 16.64, 49.30, 340);
            mala::cesta(a, 10, x, y, 1.0, {}, {}, "")->Typ = 2;
            mala::cesta(a, 11, y, z, 1.1, {}, {}, "")->Typ = 2;
            mala::cesta(a, 12, y, z, 2.5, {}, {}, "")->Typ = 4;
            ASSERT_TRUE(a.Uloz(o.mapy.path()).Ok());
        }
        w.pripojOblasti();
        w.Stat->NactiHlavickyOblasti(o.mapy.path());
        w.Stat->OtevreneOblasti.Pridej(NajdiHlavickuOblasti(w.Stat->Hlavicky, 7));
        w.OtevriOblasti(true);
        ASSERT_NE(w.Oblast, nullptr);
        ASSERT_NE(w.Mapa, nullptr);
        std::vector<platform::TRadek> radky;
        for (int id : {1, 2, 3}) {
            platform::TRadek r;
            r.Data = w.Oblast->Uzly->NajdiPodleID(id);
            ASSERT_NE(r.Data, nullptr);
            r.Caption = static_cast<TUzel*>(r.Data)->VratNazev();
            radky.push_back(r);
        }
        w.LVPruchoziMista->Model()->NastavRadky(radky);
    }

    // Answers the path-choice dialog with item `volba` (by Esc, which keeps the selection) and
    // counts how often it came up.
    void odpovidej(int volba)
    {
        volic.setInterval(5);
        QObject::connect(&volic, &QTimer::timeout, [this, volba] {
            if (!FViceCest || QApplication::activeModalWidget() != FViceCest)
                return;
            ++dotazu;
            FViceCest->CCesta->setCurrentIndex(volba);
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(FViceCest, &esc);
        });
        volic.start();
    }
    std::vector<int> cesty() const
    {
        std::vector<int> v;
        if (w.Trasa)
            for (THrana* h : CestyTrasy(*w.Trasa))
                v.push_back(h ? h->ID : -1);
        return v;
    }

    QTimer volic;
    int dotazu = 0;
};

} // namespace

TEST_F(Prenacteni, AChangedRouteStaysMarkedChangedAndIsOfferedForSaving)
{
    odpovidej(0);
    w.BNajdiTrasuClick();
    ASSERT_NE(w.Trasa, nullptr);
    ASSERT_TRUE(w.TrasaZmenena);
    w.Trasa->Nazev = "Moje";

    w.PrenactiOblasti(-1);
    ASSERT_NE(w.Trasa, nullptr);
    EXPECT_EQ(w.Trasa->Nazev, "Moje");
    EXPECT_TRUE(w.TrasaZmenena);
    EXPECT_TRUE(w.BUlozitTrasu->isEnabled());
    EXPECT_FALSE(w.MUlozitTrasu->isEnabled()); // no route file to save into without asking

    // Closing now asks to save it; No lets the close go on.
    okno::TUzivatel ne(1);
    EXPECT_TRUE(w.NabidniUlozeniTrasy());
    ASSERT_EQ(ne.Videl.size(), 1u);
    EXPECT_EQ(ne.Videl[0].text, "Přejete si uložit trasu?");
}

TEST_F(Prenacteni, TwoDirectPathsAreAskedForOnceAndTheChoiceIsKept)
{
    odpovidej(1);
    w.PrenactiOblasti(-1);
    EXPECT_EQ(dotazu, 1);
    EXPECT_EQ(cesty(), (std::vector<int>{10, 12}));

    // The chosen leg is in the leg cache: the find button does not ask again and keeps it.
    w.BNajdiTrasuClick();
    EXPECT_EQ(dotazu, 1);
    EXPECT_EQ(cesty(), (std::vector<int>{10, 12}));
}
