// The path dialog and its point entry driven through their own controls: the messages of OK,
// Cancel and OK in change mode, the place choosers, refused characters, the stored routes a
// changed end affects, the rows and their commands, the imports and the previews.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <cmath>
#include <set>

#include "app/Cesta.h"
#include "app/ProfilTvar.h"
#include "app/Zprava.h"
#include "editing/UpravaCesty.h"
#include "gps/Vysky.h"
#include "model/Pomocne.h"
#include "model/Trasa.h"
#include "model/Zurnal.h"
#include "platform/Kodovani.h"
#include "route/Profil.h"
#include "tests/app/Unit1Okno.h"
#include "tests/gps/VyskovyServer.h"

namespace {

std::string U8(const std::string& cp1250) { return platform::cp1250ToUtf8(cp1250); }

// The main window over the generated area, with the path dialog opened on a path.
struct TCesta {
    okno::TOkno o;
    TOblast* oblast = nullptr;
    std::vector<TUzel*> mista;

    TCesta()
    {
        o.OtevriOblast();
        oblast = o.w->Oblast;
        for (TUzel* u = oblast->Uzly->VratPrvni(); u; u = oblast->Uzly->VratDalsi())
            mista.push_back(u);
    }
    ~TCesta()
    {
        if (FCesta->isVisible())
            FCesta->hide();
    }
    // A new path appended to the area, the dialog opened on it in mode 0.
    THrana* Nova()
    {
        auto* h = new THrana;
        h->Delka = 0;
        oblast->Hrany->Pridej(h);
        Otevri(0, h);
        return h;
    }
    void Otevri(int rezim, THrana* h)
    {
        FCesta->Otevri(rezim, oblast, o.w->Stat, h, &o.w->Nazvy);
        FCesta->show();
        QApplication::processEvents();
    }
    // Chooses the place of the area in a chooser as the user does, by a click on its item.
    void Zvol(QComboBox* c, TUzel* u)
    {
        const int i = c->findData(QVariant::fromValue<void*>(u));
        ASSERT_GE(i, 0);
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    void Ok() { QTest::mouseClick(FCesta->BOK, Qt::LeftButton); }
};

TEST(CestaOkno, EachFailedCheckShowsItsMessageAndTheDialogStaysOpen)
{
    TCesta s;
    THrana* h = s.Nova();
    okno::TUzivatel uzivatel;
    struct Krok {
        std::function<void()> zmena;
        const char* zprava;
    };
    const std::vector<Krok> kroky = {
        {[] {}, "Cesta nemá zvolena krajní místa."},
        {[&] { s.Zvol(FCesta->CUzel1, s.mista[0]); s.Zvol(FCesta->CUzel2, s.mista[0]); }, "Cesta nemá správě zvolena krajní místa."},
        {[&] { s.Zvol(FCesta->CUzel2, s.mista[1]); }, "Cesta má nepřípustnou délku."},
        {[&] { QTest::keyClicks(FCesta->EDelka, "2,5"); }, "Cesta má chybně zadaný výškový profil."},
        {[&] { FCesta->EID->clear(); }, "Je nutno vyplnit kolonku ID."},
    };
    // The profile 0.5 then 0.3, typed into rows as the point list's up command leaves them.
    auto* r1 = new QTreeWidgetItem(FCesta->LVProfil);
    r1->setText(1, "0.5");
    r1->setText(2, "300");
    auto* r2 = new QTreeWidgetItem(FCesta->LVProfil);
    r2->setText(1, "0.3");
    r2->setText(2, "310");
    FCesta->NactiProfil();
    for (const auto& k : kroky) {
        k.zmena();
        uzivatel.Videl.clear();
        s.Ok();
        QTest::qWait(30);
        ASSERT_EQ(uzivatel.Videl.size(), 1u) << k.zprava;
        EXPECT_EQ(uzivatel.Videl[0].text.rfind(k.zprava, 0), 0u) << uzivatel.Videl[0].text;
        EXPECT_EQ(uzivatel.Videl[0].ikona, TFZprava::IkonaChyba);
        EXPECT_TRUE(FCesta->isVisible());
    }
    EXPECT_EQ(h->Delka, 2.5) << "',' typed as '.'";
    QTest::keyClicks(FCesta->EID, "x99977");
    EXPECT_EQ(FCesta->EID->text(), "99977");
    FCesta->LVProfil->clear();
    FCesta->NactiProfil();
    uzivatel.Videl.clear();
    s.Ok();
    EXPECT_TRUE(uzivatel.Videl.empty()) << uzivatel.Videl[0].text;
    EXPECT_TRUE(FCesta->Dokonci());
    ASSERT_EQ(s.oblast->Report.size(), 1u);
    EXPECT_EQ(s.oblast->Report[0], std::string(ZurnalVytvoreni) + h->PrevedNaText());
    EXPECT_EQ(h->ID, 99977);
}

TEST(CestaOkno, MinAndMaxProposeTheLowestGapAndTheHighestPlusOne)
{
    TCesta s;
    std::vector<THrana*> cesty;
    for (THrana* h = s.oblast->Hrany->VratPrvni(); h; h = s.oblast->Hrany->VratDalsi())
        cesty.push_back(h);
    ASSERT_GE(cesty.size(), 3u);
    // Other paths carry 0, 1, 3 and from 10 upwards.
    const int ids[] = {0, 1, 3};
    for (std::size_t i = 0; i < cesty.size(); ++i)
        cesty[i]->ID = i < 3 ? ids[i] : int(10 + i);
    s.Nova();
    QTest::mouseClick(FCesta->BMinID, Qt::LeftButton);
    EXPECT_EQ(FCesta->EID->text(), "2");
    QTest::mouseClick(FCesta->BMaxID, Qt::LeftButton);
    EXPECT_EQ(FCesta->EID->text().toInt(), int(10 + cesty.size() - 1) + 1);
    FCesta->BStornoClick();
    FCesta->Dokonci();
}

TEST(CestaOkno, CancelAfterEveryKindOfChangeRestoresTheLineAndBothPlacesLists)
{
    TCesta s;
    THrana* h = s.oblast->Hrany->VratPrvni();
    TUzel* a = h->Uzel1;
    TUzel* b = h->Uzel2;
    const std::string radek = h->PrevedNaText();
    const auto hranyA = a->Hrany(), hranyB = b->Hrany();
    TUzel* jine = nullptr;
    for (TUzel* u : s.mista)
        if (u != a && u != b && LzeVolitKoncemCesty(*u)) {
            jine = u;
            break;
        }
    ASSERT_NE(jine, nullptr);
    const auto hranyJine = jine->Hrany();
    s.Otevri(1, h);
    s.Zvol(FCesta->CUzel1, jine);
    QTest::mouseClick(FCesta->BOtocMista, Qt::LeftButton);
    FCesta->LVZnaceniPesi->item(2)->setCheckState(Qt::Checked);
    FCesta->LVZnaceniSport->setFocus();
    QTest::keyClick(FCesta->LVZnaceniSport, 'b');
    auto* r = new QTreeWidgetItem(FCesta->LVTvar);
    r->setText(1, "49.1");
    r->setText(2, "16.1");
    FCesta->NactiTvar(true);
    FCesta->LVProfil->clear();
    FCesta->NactiProfil();
    QTest::keyClicks(FCesta->ENazev, "Nova");
    ASSERT_NE(h->PrevedNaText(), radek);
    ASSERT_TRUE(h->SeznamLyze.Obsahuje(4)) << "the key b ticks \"Bílá běžecká\"";
    QTest::mouseClick(FCesta->BStorno, Qt::LeftButton);
    EXPECT_FALSE(FCesta->Dokonci());
    EXPECT_EQ(h->PrevedNaText(), radek);
    EXPECT_EQ(a->Hrany(), hranyA);
    EXPECT_EQ(b->Hrany(), hranyB);
    EXPECT_EQ(jine->Hrany(), hranyJine);
    EXPECT_TRUE(s.oblast->Report.empty());
}

TEST(CestaOkno, OkInChangeModeWritesOneLineEvenWhenNothingChanged)
{
    TCesta s;
    THrana* h = s.oblast->Hrany->VratPrvni();
    const std::string radek = h->PrevedNaText();
    s.Otevri(1, h);
    s.Ok();
    EXPECT_TRUE(FCesta->Dokonci());
    ASSERT_EQ(s.oblast->Report.size(), 1u);
    EXPECT_EQ(s.oblast->Report[0], std::string(ZurnalUprava) + radek + "@@@" + radek);

    s.Otevri(2, h);
    EXPECT_FALSE(FCesta->BStorno->isVisible());
    EXPECT_FALSE(FCesta->CUzel1->isEnabled());
    EXPECT_EQ(FCesta->CUzel1->currentData().value<void*>(), static_cast<void*>(h->Uzel1));
    s.Ok();
    EXPECT_TRUE(FCesta->Dokonci());
    EXPECT_EQ(s.oblast->Report.size(), 1u) << "view mode writes nothing";
}

TEST(CestaOkno, StampsAndCachesAreNeverOfferedAsEnds)
{
    TCesta s;
    auto pridej = [&](int id, int druh, const char* nazev) {
        auto* u = new TUzel;
        u->ID = id;
        u->Druh = druh;
        u->Nazev = nazev;
        s.oblast->Uzly->Pridej(u);
        return u;
    };
    TUzel* znamka = pridej(90001, 81, "Znamka");
    TUzel* kes = pridej(90002, 83, "Kes");
    TUzel* obec = pridej(90003, 3, "Obec");
    s.Nova();
    for (QComboBox* c : {FCesta->CUzel1, FCesta->CUzel2}) {
        EXPECT_LT(c->findData(QVariant::fromValue<void*>(znamka)), 0);
        EXPECT_LT(c->findData(QVariant::fromValue<void*>(kes)), 0);
        EXPECT_GE(c->findData(QVariant::fromValue<void*>(obec)), 0);
    }
    // Type-ahead picks the first place whose name begins with the letters typed.
    FCesta->CUzel2->setFocus();
    QTest::keyClicks(FCesta->CUzel2, "OB");
    EXPECT_EQ(FCesta->Hrana->Uzel2, obec);
    FCesta->BStornoClick();
    FCesta->Dokonci();
    EXPECT_TRUE(obec->Hrany().empty()) << "a cancelled new path leaves its ends";
}

TEST(CestaOkno, TextsThatWouldCutTheRecordAreRefusedTypedOrPasted)
{
    TCesta s;
    THrana* h = s.oblast->Hrany->VratPrvni();
    s.Otevri(1, h);
    FCesta->ENazev->clear();
    QTest::keyClicks(FCesta->ENazev, "Na|hore;\\");
    EXPECT_EQ(FCesta->ENazev->text(), "Nahore");
    FCesta->ENazev->insert("@@@x\n");
    EXPECT_EQ(U8(h->Nazev), "Nahore@@x");
    FCesta->MPoznamka->setFocus();
    QTest::keyClicks(FCesta->MPoznamka, "a|b");
    QTest::keyClick(FCesta->MPoznamka, Qt::Key_Return);
    FCesta->MPoznamka->insertPlainText("c\nd;e");
    EXPECT_EQ(U8(h->KratkaPoznamka), "abcde");
    s.Ok();
    ASSERT_TRUE(FCesta->Dokonci());
    ASSERT_EQ(s.oblast->Report.size(), 1u);
    EXPECT_TRUE(OverRadekZurnalu(s.oblast->Report[0]));
}

TEST(CestaOkno, AChangedEndOfAPathInTwoStoredRoutesAsksWithBothNames)
{
    TCesta s;
    THrana* h = s.oblast->Hrany->VratPrvni();
    s.oblast->Trasy = std::make_unique<TUkazateleNaTrasy>();
    for (const char* nazev : {"Hřebenovka", "Jiná", "Podél potoka"}) {
        auto* t = new TTrasa;
        t->Nazev = platform::utf8ToCp1250(nazev);
        t->PridejStart(h->Uzel1);
        if (std::string(nazev) != "Jiná")
            t->PridejCestu(h, h->Uzel2);
        s.oblast->Trasy->Pridej(t);
    }
    s.Otevri(1, h);
    TUzel* jine = nullptr;
    for (TUzel* u : s.mista)
        if (u != h->Uzel1 && u != h->Uzel2 && LzeVolitKoncemCesty(*u)) {
            jine = u;
            break;
        }
    s.Zvol(FCesta->CUzel2, jine);
    {
        okno::TUzivatel ne(1);
        s.Ok();
        QTest::qWait(30);
        ASSERT_EQ(ne.Videl.size(), 1u);
        EXPECT_NE(ne.Videl[0].text.find("v trase \n • Hřebenovka\n • Podél potoka"), std::string::npos) << ne.Videl[0].text;
        EXPECT_EQ(ne.Videl[0].sada, TFZprava::SadaAnoNe);
        EXPECT_TRUE(FCesta->isVisible()) << "no keeps the dialog open";
        EXPECT_EQ(h->Uzel2, jine);
    }
    okno::TUzivatel ano(0);
    s.Ok();
    QTest::qWait(30);
    EXPECT_TRUE(FCesta->Dokonci());
    EXPECT_EQ(s.oblast->Trasy, nullptr) << "the stored routes are read again at their next use";
}

TEST(CestaOkno, ProfileRowsFromThePointDialogGoInOrderAndMirrorWithTheEnds)
{
    TCesta s;
    THrana* h = s.oblast->Hrany->VratPrvni();
    h->Delka = 10;
    h->Profil->SmazVse();
    h->Profil->Pridej(1.0, 300);
    h->Profil->Pridej(2.0, 350);
    s.Otevri(1, h);
    FCesta->PCData->setCurrentIndex(1);
    auto zadej = [&](const char* d, const char* v) {
        okno::Potom(FProfilTvar, [d, v] {
            FProfilTvar->E1->setText(d);
            FProfilTvar->E2->setText(v);
            QTest::mouseClick(FProfilTvar->BOK, Qt::LeftButton);
        });
        QTest::mouseClick(FCesta->BProfilPridej, Qt::LeftButton);
    };
    zadej("1.5", "320");
    zadej("2.0", "340");
    std::vector<std::pair<double, double>> body;
    for (const TBod* b : h->Profil->Body())
        body.emplace_back(b->x, b->y);
    EXPECT_EQ(body, (std::vector<std::pair<double, double>>{{1, 300}, {1.5, 320}, {2, 340}, {2, 350}}));
    // The last row down and the first row up change nothing.
    FCesta->LVProfil->setCurrentItem(FCesta->LVProfil->topLevelItem(3));
    QTest::mouseClick(FCesta->BProfilZa, Qt::LeftButton);
    FCesta->LVProfil->setCurrentItem(FCesta->LVProfil->topLevelItem(0));
    QTest::mouseClick(FCesta->BProfilPred, Qt::LeftButton);
    EXPECT_EQ(h->Profil->Body()[0]->x, 1);
    EXPECT_EQ(h->Profil->Body()[3]->y, 350);
    // Swapping the ends mirrors the profile over the length.
    TUzel* a = h->Uzel1;
    QTest::mouseClick(FCesta->BOtocMista, Qt::LeftButton);
    EXPECT_EQ(h->Uzel2, a);
    EXPECT_EQ(h->Profil->Body()[0]->x, 8);
    EXPECT_EQ(h->Profil->Body()[0]->y, 350);
    EXPECT_EQ(h->Profil->Body()[3]->x, 9);
    // Removing asks once for two selected rows; no keeps them.
    FCesta->LVProfil->clearSelection();
    FCesta->LVProfil->topLevelItem(0)->setSelected(true);
    FCesta->LVProfil->topLevelItem(1)->setSelected(true);
    {
        okno::TUzivatel ne(1);
        QTest::mouseClick(FCesta->BProfilOdstran, Qt::LeftButton);
        EXPECT_EQ(ne.Videl.size(), 1u);
        EXPECT_EQ(h->Profil->VratPocet(), 4);
    }
    okno::TUzivatel ano(0);
    QTest::mouseClick(FCesta->BProfilOdstran, Qt::LeftButton);
    EXPECT_EQ(h->Profil->VratPocet(), 2);
    FCesta->BStornoClick();
    FCesta->Dokonci();
}

TEST(CestaOkno, PreviewsAreDrawnAndTheirMouseEditsKeepTheirBounds)
{
    TCesta s;
    THrana* h = s.oblast->Hrany->VratPrvni();
    h->Delka = 4;
    h->Profil->SmazVse();
    h->Profil->Pridej(1.0, 300);
    h->Profil->Pridej(2.0, 500);
    s.Otevri(1, h);
    ASSERT_NE(FCesta->Mapa(), nullptr);
    ASSERT_NE(FCesta->Profil(), nullptr);
    const QImage mapa = FCesta->IMapa->Bitmapa;
    std::set<QRgb> barvy;
    for (int y = 0; y < mapa.height(); y += 4)
        for (int x = 0; x < mapa.width(); x += 4)
            barvy.insert(mapa.pixel(x, y));
    EXPECT_GT(barvy.size(), 3u) << "the map preview shows the area";

    FCesta->PCData->setCurrentIndex(1);
    TProfil* p = FCesta->Profil();
    int x = 0, y = 0;
    // A drag of the second point's marker to 0.5 km lies below the first point: refused.
    FCesta->LVProfil->setCurrentItem(FCesta->LVProfil->topLevelItem(1));
    p->PrevedBodNaPixel(0.5, 400, x, y);
    FCesta->PresunBodProfilu(x, y);
    EXPECT_EQ(h->Profil->Body()[1]->x, 2.0);
    p->PrevedBodNaPixel(3.0, 400, x, y);
    FCesta->PresunBodProfilu(x, y);
    EXPECT_NEAR(h->Profil->Body()[1]->x, 3.0, 0.1);
    EXPECT_EQ(h->Profil->Body()[1]->x, std::round(h->Profil->Body()[1]->x * 1000) / 1000);
    // A double click beyond the length inserts nothing; one inside inserts by distance.
    p = FCesta->Profil();
    p->PrevedBodNaPixel(5.0, 400, x, y);
    FCesta->VlozBodProfilu(x, y);
    EXPECT_EQ(h->Profil->VratPocet(), 2);
    p->PrevedBodNaPixel(0.5, 400, x, y);
    FCesta->VlozBodProfilu(x, y);
    ASSERT_EQ(h->Profil->VratPocet(), 3);
    EXPECT_LT(h->Profil->Body()[0]->x, 1.0);
    FCesta->BStornoClick();
    FCesta->Dokonci();
}

TEST(CestaOkno, AShapeImportSnapsItsEndsToTheNearestPlaces)
{
    TCesta s;
    testsupport::ScratchDir d;
    THrana* h = s.oblast->Hrany->VratPrvni();
    TUzel* a = s.mista[3];
    TUzel* b = s.mista[7];
    const auto bod = [](double x, double y) {
        return "<trkpt lat=\"" + std::to_string(y) + "\" lon=\"" + std::to_string(x) + "\"><ele>400</ele></trkpt>";
    };
    testsupport::writeFile(d / "t.gpx",
                           "<?xml version=\"1.0\"?><gpx version=\"1.1\"><trk><trkseg>" +
                               bod(a->ZemDelka + 0.0001, a->ZemSirka) + bod((a->ZemDelka + b->ZemDelka) / 2, a->ZemSirka) +
                               bod(b->ZemDelka, b->ZemSirka - 0.0001) + "</trkseg></trk></gpx>");
    s.Otevri(1, h);
    const double delka = h->Delka;
    FCesta->VyberSouboru = [&](const QString&) { return QString::fromStdString((d / "t.gpx").string()); };
    QTest::mouseClick(FCesta->BTvarImport, Qt::LeftButton);
    EXPECT_EQ(h->Uzel1, a);
    EXPECT_EQ(h->Uzel2, b);
    ASSERT_EQ(h->Tvar->VratPocet(), 1);
    EXPECT_EQ(FCesta->LVTvar->topLevelItemCount(), 1);
    EXPECT_EQ(h->Delka, delka) << "the shape import leaves the length";
    EXPECT_EQ(FCesta->CUzel1->currentData().value<void*>(), static_cast<void*>(a));
    FCesta->BStornoClick();
    FCesta->Dokonci();
}

TEST(CestaOkno, ImportSrtmKeepsEachPointsOwnHeightAndReportsTheMissingOnes)
{
    vyskovyserver::Server server;
    if (!server.Chyba().empty())
        GTEST_SKIP() << server.Chyba();
    TCesta s;
    THrana* h = s.oblast->Hrany->VratPrvni();
    h->Tvar->SmazVse();
    for (int i = 1; i <= 3; ++i)
        h->Tvar->Pridej(h->Uzel1->ZemDelka + i * (h->Uzel2->ZemDelka - h->Uzel1->ZemDelka) / 4,
                        h->Uzel1->ZemSirka + i * (h->Uzel2->ZemSirka - h->Uzel1->ZemSirka) / 4);
    server.Odpoved(1, "<?xml version=\"1.0\"?><ElevationResponse><status>OK</status><result><elevation>0</elevation>"
                      "</result><result><elevation>420</elevation></result><result><elevation>0</elevation></result>"
                      "</ElevationResponse>");
    s.Otevri(1, h);
    FCesta->SluzbaVysek = [&] {
        TSluzbaVysek v;
        v.Adresa = server.Adresa();
        v.Klic = "AIzaTestKey0123456789abcdefghijklmnopqr";
        v.Limity.SouborCa = server.SouborCa();
        v.PauzaMs = 0;
        return v;
    };
    FCesta->PCData->setCurrentIndex(1);
    okno::TUzivatel uzivatel;
    QTest::mouseClick(FCesta->BImportSrtm, Qt::LeftButton);
    QTest::qWait(30);
    ASSERT_EQ(FCesta->LVProfil->topLevelItemCount(), 1);
    EXPECT_EQ(FCesta->LVProfil->topLevelItem(0)->text(2), "420");
    ASSERT_EQ(uzivatel.Videl.size(), 1u);
    EXPECT_EQ(uzivatel.Videl[0].text.find("Server výšek nevrátil výšku pro 2 bodů"), 0u) << uzivatel.Videl[0].text;
    FCesta->BStornoClick();
    FCesta->Dokonci();
}

TEST(ProfilTvarOkno, NotationsShowAndWriteTheDecimalValues)
{
    okno::TOkno o;
    TFProfilTvar& d = *FProfilTvar;
    d.E1->setText("49.5");
    d.E2->setText("16.25");
    d.CZapis->setCurrentIndex(0);
    d.Priprav(TFProfilTvar::DruhTvar, true);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Úprava bodu tvaru cesty");
    EXPECT_EQ(d.L1->text(), "Zeměpisná šířka (Y)");
    d.CZapis->setCurrentIndex(2);
    EXPECT_TRUE(d.PVteriny->isVisible());
    EXPECT_FALSE(d.PDesetiny->isVisible());
    EXPECT_EQ(d.ESirka1->text() + "° " + d.ESirka2->text() + "' " + d.ESirka3->text() + "''", "49° 30' 0.00''");
    d.CZapis->setCurrentIndex(1);
    EXPECT_EQ(d.ESirka5->text() + "° " + d.ESirka6->text() + "'", "49° 30.0000'");
    d.CZapis->setCurrentIndex(2);
    d.EDelka1->clear();
    QTest::keyClicks(d.EDelka1, "15x");
    d.EDelka2->clear();
    QTest::keyClicks(d.EDelka2, "30");
    d.EDelka3->clear();
    QTest::keyClicks(d.EDelka3, "0,0.");
    EXPECT_EQ(d.EDelka3->text(), "0.0");
    d.CDelka4->setCurrentIndex(1);
    EXPECT_EQ(d.E2->text(), "-15.500000");
    d.CZapis->setCurrentIndex(0);
    EXPECT_EQ(d.E2->text(), "-15.500000") << "switching back keeps what the seconds wrote";
    d.E1->clear();
    EXPECT_EQ(d.E1->text(), "0.0");
    EXPECT_EQ(d.E1->selectedText(), "0.0");
    QTest::mouseClick(d.BOK, Qt::LeftButton);
    EXPECT_TRUE(d.Vysledek);

    d.Priprav(TFProfilTvar::DruhProfil, false);
    d.show();
    EXPECT_EQ(d.E1->text(), "0.0");
    EXPECT_FALSE(d.CZapis->isVisible()) << "a profile point has no notation";
    EXPECT_TRUE(d.PDesetiny->isVisible());
    EXPECT_EQ(d.L2->text(), "Nadmořská výška (Y)");
    QTest::mouseClick(d.BStorno, Qt::LeftButton);
    EXPECT_FALSE(d.Vysledek);
}

} // namespace
