// The ready-made routes of the main window: the routes along the marked trails of the demo map
// in the route list, and the one picked there becoming the current route.
#include <gtest/gtest.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QTimer>
#include <functional>
#include <set>

#include "app/SeznamTras.h"
#include "model/Hrana.h"
#include "platform/Kodovani.h"
#include "route/ZnaceneTrasy.h"
#include "tests/app/Unit1Okno.h"
#include "tools/gen/Demo.h"

namespace {

// Runs `f` once `okno` is the modal window.
void Potom(QWidget* okno, std::function<void()> f)
{
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, okno, f] {
        if (QApplication::activeModalWidget() != okno)
            return;
        t->stop();
        t->deleteLater();
        f();
    });
    t->start();
}

// The main window over the demo map, its middle area open.
struct TOknoDema : okno::TOkno {
    testsupport::ScratchDir demo;
    TOknoDema()
    {
        if (!gen::vytvorDemo(demo.path()).empty())
            return;
        const std::filesystem::path mapy = demo.path() / "mapy";
        FNast->Prostredi.SlozkaMap = mapy.string() + "/";
        auto o = std::make_unique<TOblast>();
        o->NastavSoubor(std::to_string(gen::kDemoCisla[1]));
        if (!o->Nacti(mapy, true, true))
            return;
        w->Oblast = o.release();
        w->Mapa = new TMapa;
        w->PrizpusobVelikost();
        QApplication::processEvents();
    }
};

} // namespace

TEST(ZnaceneTrasyOkno, TheDemoMapsMarkedTrailsAreListedAndThePickedOneBecomesTheRoute)
{
    TOknoDema t;
    ASSERT_NE(t.w->Oblast, nullptr);
    // Every trail token of the area's paths.
    std::set<std::string> tokeny;
    for (THrana* h = t.w->Oblast->Hrany->VratPrvni(); h; h = t.w->Oblast->Hrany->VratDalsi())
        for (const std::string& s : TokenyZnaceni(h->VratCislaTras()))
            tokeny.insert(s);
    ASSERT_GE(tokeny.size(), 2u) << "the demo map has numbered trails";

    TTrasa* puvodni = t.w->Trasa;
    TFTrasa& f = SeznamTras(t.w.get());
    std::set<std::string> radky;
    std::string vybrany, poznamka;
    Potom(&f, [&] {
        for (const platform::TRadek& r : f.Model->Radky())
            radky.insert(platform::cp1250ToUtf8(r.Caption));
        if (f.Model->VratPocet() == 0) {
            f.reject();
            return;
        }
        vybrany = platform::cp1250ToUtf8(f.Model->Radek(0)->Caption);
        f.LVTrasy->selectionModel()->select(f.Model->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (f.VybranaTrasa)
            poznamka = f.VybranaTrasa->Text;
        f.Potvrd();
    });
    t.w->MOtevritZnaceneClick();
    QApplication::processEvents();

    std::set<std::string> ocekavane;
    for (const std::string& s : tokeny)
        ocekavane.insert(platform::cp1250ToUtf8(s));
    EXPECT_EQ(radky, ocekavane) << "one row name per trail token at least";
    ASSERT_NE(t.w->Trasa, nullptr);
    EXPECT_NE(t.w->Trasa, puvodni);
    EXPECT_EQ(platform::cp1250ToUtf8(t.w->Trasa->Nazev), vybrany);
    EXPECT_EQ(t.w->Trasa->Text, poznamka);
    EXPECT_GE(t.w->Trasa->Hrany->VratPocet(), 1);
    EXPECT_TRUE(t.w->Trasa->Kompletni);
    EXPECT_FALSE(t.w->TrasaMapy);
    // Every path of the route carries its trail token, and the legs join end to end.
    const std::string token = platform::utf8ToCp1250(vybrany);
    const std::vector<TUzel*> mista = MistaTrasy(*t.w->Trasa);
    const std::vector<THrana*> cesty = CestyTrasy(*t.w->Trasa);
    for (size_t i = 0; i < cesty.size(); ++i) {
        EXPECT_TRUE(MaZnaceni(cesty[i]->VratCislaTras(), token)) << i;
        EXPECT_TRUE((cesty[i]->Uzel1 == mista[i] && cesty[i]->Uzel2 == mista[i + 1]) ||
                    (cesty[i]->Uzel2 == mista[i] && cesty[i]->Uzel1 == mista[i + 1]))
            << i;
    }
}

TEST(ZnaceneTrasyOkno, CancellingTheListKeepsTheCurrentRoute)
{
    TOknoDema t;
    ASSERT_NE(t.w->Oblast, nullptr);
    t.w->Trasa = okno::ProjdiOblast(*t.w->Oblast, 3, 1, "Okruh").release();
    TTrasa* puvodni = t.w->Trasa;
    TFTrasa& f = SeznamTras(t.w.get());
    Potom(&f, [&] { f.reject(); });
    t.w->MOtevritZnaceneClick();
    QApplication::processEvents();
    EXPECT_EQ(t.w->Trasa, puvodni);
}
