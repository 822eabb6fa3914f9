// The area-choice dialog: tabs by country, the three-area limit, confirming, the information
// panel, the overview and the on-line place search against a server on 127.0.0.1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "app/Nastaveni.h"
#include "app/Otevrioblast.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/MalyServer.h"

namespace {

// Runs the area-choice dialog live and checks what a user would see and choose in it. The fixture
// fills a catalogue, points the configured web address at a local server and swaps the message and
// browser callbacks for ones that record their input. The display call returns once the dialog is
// closed, so a test hands over its actions as a function that a zero timer starts inside that
// call. The outcome is read afterwards from the dialog's chosen areas. One test calls the parsing
// of the search reply and the building of the search address directly, without a dialog.
THlavickaOblasti* hlavicka(THlavicky& k, int id, int stat, const char* nazev, double z = 14, double s = 50,
                           double v = 14.5, double j = 49.7) {
    auto* h = new THlavickaOblasti;
    h->ID = id;
    h->Stat = stat;
    // The model keeps names in CP1250 while the literals here are UTF-8; without the conversion,
    // accented names would not match when read back from the dialog.
    h->Nazev = platform::utf8ToCp1250(nazev);
    // The base name of the file is the ID as text, which is why choosing area 7 later gives "7".
    h->Soubor = std::to_string(id);
    h->Zapad = z;
    h->Sever = s;
    h->Vychod = v;
    h->Jih = j;
    // An empty list is attached so that a test can add neighbours to the header straight away.
    h->Sousede = std::make_unique<TSpojOblasti>();
    k.Pridej(h);
    return h;
}

// Reads the rows from top to bottom, so comparing the result checks the sorting as well as the
// content.
std::vector<std::string> texty(QTreeWidget* s) {
    std::vector<std::string> v;
    for (int i = 0; i < s->topLevelItemCount(); ++i) v.push_back(s->topLevelItem(i)->text(0).toStdString());
    return v;
}

// Gives the first row with exactly this text, or null. Callers use the result without checking it,
// so the name must be in that list.
QTreeWidgetItem* radek(QTreeWidget* s, const char* text) {
    for (int i = 0; i < s->topLevelItemCount(); ++i)
        if (s->topLevelItem(i)->text(0) == QString::fromUtf8(text)) return s->topLevelItem(i);
    return nullptr;
}

// Waits inside an event loop, so the dialog's timers and network replies go on being handled; a
// plain sleep would hold them up.
void pockej(int ms) {
    QEventLoop l;
    QTimer::singleShot(ms, &l, &QEventLoop::quit);
    l.exec();
}

class Vyber : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the dialog goes before the catalogue it was shown
    // with, and the temporary settings outlast the server, the catalogue and the dialog.
    testsupport::DocasneNastaveni nast;
    testsupport::MalyServer server;
    THlavicky katalog;
    TFOblast d;
    std::vector<std::string> zpravy;
    std::vector<QUrl> adresy;

    void SetUp() override {
        platform::TRegistr reg;
        // The server's address is known only at run time, so it is written to the settings before
        // a dialog is shown.
        reg.WriteString("Sluzby", "AdresaWebu", server.Adresa());
        // Takes the place of the message box, so no second window waits for an answer. Texts are
        // kept as UTF-8 to compare with the literals below.
        d.Zprava = [this](const std::string& t, int, int) {
            zpravy.push_back(platform::cp1250ToUtf8(t));
            return 0;
        };
        d.OtevriAdresu = [this](const QUrl& u) { adresy.push_back(u); };
        // The names are added out of alphabetical order, so a sorted list proves that the dialog
        // sorts. Šumava has to stay first: the information panel test fetches it by index 0.
        hlavicka(katalog, 12, 1, "Šumava");
        hlavicka(katalog, 15, 1, "Beskydy");
        hlavicka(katalog, 7, 1, "Jizerky");
        hlavicka(katalog, 30, 1, "Krkonoše");
        hlavicka(katalog, 20, 2, "Tatry", 19.8, 49.3, 20.3, 49.1);
        hlavicka(katalog, 21, 2, "Fatra", 18.9, 49.2, 19.3, 48.9);
        hlavicka(katalog, 40, 3, "Alpy");
        hlavicka(katalog, 0, 0, "Cvičná");
    }
    // Shows the dialog; `uzivatel` runs once it is on screen and should end it.
    bool zobraz(bool zaskrtavani, std::function<void()> uzivatel) {
        // Queued before the dialog is shown, because the call below does not return while the
        // dialog is open; the timer fires once its event loop runs.
        QTimer::singleShot(0, &d, [this, uzivatel] {
            uzivatel();
            // Ends a dialog the actions left open, which would otherwise keep the call from
            // returning. Actions that only look therefore give false.
            if (d.isVisible()) d.reject();
        });
        return d.Zobraz(zaskrtavani, &katalog);
    }
};

} // namespace

TEST_F(Vyber, AreasGoOntoTheirCountryTabsSortedByName) {
    zobraz(true, [&] {
        EXPECT_EQ(texty(d.LVOblasti[0]), (std::vector<std::string>{"Beskydy", "Jizerky", "Krkonoše", "Šumava"}));
        EXPECT_EQ(texty(d.LVOblasti[1]), (std::vector<std::string>{"Fatra", "Tatry"}));
        // Countries 3 and 0 share the third list, so Cvičná, added with country 0, stands beside
        // Alpy.
        EXPECT_EQ(texty(d.LVOblasti[2]), (std::vector<std::string>{"Alpy", "Cvičná"}));
        // The fourth list holds search results and stays empty until a search is answered.
        EXPECT_TRUE(d.LVOblasti[3]->topLevelItemCount() == 0);
        // The first row of each list is selected, and the open button is enabled by it.
        EXPECT_EQ(d.LVOblasti[0]->currentItem()->text(0), "Beskydy");
        EXPECT_TRUE(d.BOtevrit->isEnabled());
        EXPECT_TRUE(d.IMapaCR->isVisibleTo(&d));
        EXPECT_FALSE(d.IMapaSR->isVisibleTo(&d));
    });
}

TEST_F(Vyber, AFourthTickIsRefusedWithTheMessage) {
    zobraz(true, [&] {
        auto* s = d.LVOblasti[0];
        // Three ticks are exactly the limit, so none of them brings up the message.
        for (const char* n : {"Beskydy", "Jizerky", "Krkonoše"}) radek(s, n)->setCheckState(0, Qt::Checked);
        EXPECT_TRUE(zpravy.empty());
        // The change is handled before this call returns: the message is already recorded and the
        // tick taken back when the next lines look.
        radek(s, "Šumava")->setCheckState(0, Qt::Checked);
        EXPECT_EQ(zpravy, (std::vector<std::string>{"Najednou je možno otevřít maximálně 3 mapy."}));
        int n = 0;
        for (int i = 0; i < s->topLevelItemCount(); ++i) n += s->topLevelItem(i)->checkState(0) == Qt::Checked;
        EXPECT_EQ(n, 3);
        EXPECT_EQ(radek(s, "Šumava")->checkState(0), Qt::Unchecked);
    });
}

TEST_F(Vyber, ConfirmingChoosesOnlyTheActiveTab) {
    EXPECT_TRUE(zobraz(true, [&] {
        radek(d.LVOblasti[0], "Beskydy")->setCheckState(0, Qt::Checked);
        radek(d.LVOblasti[0], "Šumava")->setCheckState(0, Qt::Checked);
        // The two ticks stay behind on the first tab; confirming from the second must not pick
        // them up.
        d.PCOblasti->setCurrentIndex(1);
        EXPECT_FALSE(d.IMapaCR->isVisibleTo(&d));
        EXPECT_TRUE(d.IMapaSR->isVisibleTo(&d));
        d.BOtevrit->click();
    }));
    // Nothing ticked on "Slovensko": its selected row is chosen.
    ASSERT_EQ(d.VybraneOblasti.size(), 1u);
    // 21 is Fatra, which sorts before Tatry and is therefore the row selected at the start.
    EXPECT_EQ(d.VybraneOblasti[0]->ID, 21);

    EXPECT_TRUE(zobraz(true, [&] {
        d.PCOblasti->setCurrentIndex(0);
        // Ticked in the reverse of list order: the result must still be 15 and then 12.
        radek(d.LVOblasti[0], "Šumava")->setCheckState(0, Qt::Checked);
        radek(d.LVOblasti[0], "Beskydy")->setCheckState(0, Qt::Checked);
        d.BOtevrit->click();
    }));
    ASSERT_EQ(d.VybraneOblasti.size(), 2u); // in list order
    EXPECT_EQ(d.VybraneOblasti[0]->ID, 15);
    EXPECT_EQ(d.VybraneOblasti[1]->ID, 12);

    EXPECT_FALSE(zobraz(true, [&] { d.BStorno->click(); }));
}

TEST_F(Vyber, SingleChoiceGivesTheSelectedFileBaseName) {
    EXPECT_TRUE(zobraz(false, [&] {
        // An invalid value for the check state means the row has no tick box at all, which differs
        // from an unticked one.
        EXPECT_EQ(d.LVOblasti[0]->topLevelItem(0)->data(0, Qt::CheckStateRole), QVariant());
        auto* r = radek(d.LVOblasti[0], "Jizerky");
        // Emitting the signal below does not move the selection as a real double click would, so
        // the row is made current first.
        d.LVOblasti[0]->setCurrentItem(r);
        emit d.LVOblasti[0]->itemDoubleClicked(r, 0);
    }));
    EXPECT_EQ(d.VybranySoubor, "7");
    ASSERT_EQ(d.VybraneOblasti.size(), 1u);
    EXPECT_EQ(d.VybraneOblasti[0]->ID, 7);
}

TEST_F(Vyber, PlaceSearchWaitsForThreeCharactersAndAPauseThenListsTheRepliedAreas) {
    server.Nastav("/misto_v_mapach.php", {200, "12;15;", 0});
    // The shortened pause keeps the test quick; the waits of 250 and 400 ms below are well beyond
    // it.
    d.ProdlevaHledaniMs = 100;
    zobraz(true, [&] {
        // Two characters already bring the search tab forward, but they are too few to send a
        // request.
        d.EMisto->setText("Čk");
        EXPECT_EQ(d.PCOblasti->currentIndex(), 3);
        pockej(250);
        EXPECT_EQ(server.Pozadavky().size(), 0u);
        // Three texts in quick succession: each change starts the pause again, so one request goes
        // out, for the last text.
        d.EMisto->setText(QString::fromUtf8("Český"));
        d.EMisto->setText(QString::fromUtf8("Český K"));
        d.EMisto->setText(QString::fromUtf8("Český Krumlov&x"));
        pockej(400);
        // Accents are dropped and the space becomes %20. The ampersand must become %26, or "x"
        // would be read as a separate parameter.
        EXPECT_EQ(server.Pozadavky(), (std::vector<std::string>{"/misto_v_mapach.php?misto=Cesky%20Krumlov%26x"}));
        // The reply names 12 before 15, yet the rows are sorted by name: Beskydy (15), then Šumava
        // (12).
        EXPECT_EQ(texty(d.LVOblasti[3]), (std::vector<std::string>{"Beskydy", "Šumava"}));
        EXPECT_EQ(d.LVOblasti[3]->selectedItems().size(), 0);

        // Without the closing semicolon, 15 does not count as a complete number and only 12 is
        // found.
        server.Nastav("/misto_v_mapach.php", {200, "12;15", 0});
        // Called directly, the search skips the pause and has filled the list by the time it
        // returns.
        d.HledejOnLine();
        EXPECT_EQ(texty(d.LVOblasti[3]), (std::vector<std::string>{"Šumava"}));
        EXPECT_TRUE(zpravy.empty());
        // With status 500 the body is ignored although its IDs are well formed: the list is
        // emptied and one message is given.
        server.Nastav("/misto_v_mapach.php", {500, "12;15;", 0});
        d.HledejOnLine();
        EXPECT_EQ(d.LVOblasti[3]->topLevelItemCount(), 0);
        EXPECT_EQ(zpravy.size(), 1u);
    });
    // Reopened after a search: "Hledání" with an empty list.
    zobraz(true, [&] {
        EXPECT_EQ(d.PCOblasti->currentIndex(), 3);
        EXPECT_EQ(d.LVOblasti[3]->topLevelItemCount(), 0);
        EXPECT_TRUE(d.EMisto->text().isEmpty());
    });
}

// A search that could not be made says so: an empty list alone would read as "no area has it".
TEST_F(Vyber, AFailedSearchGivesTheConnectionMessage) {
    const struct {
        const char* popis;
        std::string adresa;
        const char* duvod;
    } pripady[] = {
        {"error reply", server.Adresa(), "500"},
        {"refused connection", "http://127.0.0.1:" + std::to_string(testsupport::MalyServer::ZavrenyPort()), ""},
    };
    server.Nastav("/misto_v_mapach.php", {500, "12;15;", 0});
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        platform::TRegistr().WriteString("Sluzby", "AdresaWebu", p.adresa);
        // Both cases share one fixture, so the first case's message must go before the second is
        // counted.
        zpravy.clear();
        zobraz(true, [&] {
            {
                const QSignalBlocker b(d.EMisto); // no search of its own after the pause
                d.EMisto->setText(QString::fromUtf8("Krumlov"));
            }
            d.HledejOnLine();
            EXPECT_EQ(d.LVOblasti[3]->topLevelItemCount(), 0);
        });
        ASSERT_EQ(zpravy.size(), 1u);
        EXPECT_EQ(zpravy[0].rfind("Litujeme, spojení se serverem se nepodařilo navázat. Kód chyby: ", 0), 0u) << zpravy[0];
        // Being longer than the fixed text shows that some error code follows it.
        EXPECT_GT(zpravy[0].size(), std::string("Litujeme, spojení se serverem se nepodařilo navázat. Kód chyby: ").size());
        EXPECT_NE(zpravy[0].find(p.duvod), std::string::npos) << zpravy[0];
    }
}

// The IDs 1, 12 and 121 each begin the next one, so a search for bare digits would find too many.
TEST(VyberOdpoved, RepliedIdsMatchWholeNumbersOnly) {
    THlavicky k;
    hlavicka(k, 1, 1, "a");
    hlavicka(k, 12, 1, "b");
    hlavicka(k, 121, 1, "c");
    auto ids = [&](const std::string& o) {
        std::vector<int> v;
        for (auto* h : OblastiZOdpovedi(k, o)) v.push_back(h->ID);
        return v;
    };
    EXPECT_EQ(ids("12;"), (std::vector<int>{12}));
    // The result follows the catalogue, not the reply: "121;1;" gives 1 and then 121.
    EXPECT_EQ(ids("121;1;"), (std::vector<int>{1, 121}));
    EXPECT_EQ(ids("x12;"), (std::vector<int>{}));
    EXPECT_EQ(ids(""), (std::vector<int>{}));
    // Two characters give an empty address, which means there is nothing to ask for.
    EXPECT_EQ(AdresaHledaniMista("http://h", "ab"), "");
    // The slash that ends the base address is not doubled.
    EXPECT_EQ(AdresaHledaniMista("http://h/", QString::fromUtf8("Žďár")), "http://h/misto_v_mapach.php?misto=Zdar");
}

TEST_F(Vyber, InformationPanelNeighboursAndLinks) {
    THlavickaOblasti* sumava = katalog.VratPolozku(0);
    sumava->Spravce = "Jan Novak";
    sumava->EmailSpravce = "jan@example.org?subject=x";
    // Twelve neighbours are more than the ten rectangles that can be shown. The boxes are 0.1 wide
    // and set side by side, from 13.0 to 13.1 up to 14.1 to 14.2.
    for (int i = 0; i < 12; ++i) {
        auto* s = new TSpojOblast;
        s->IDOblasti = 100 + i;
        sumava->Sousede->Pridej(s);
        hlavicka(katalog, 100 + i, 1, ("Soused " + std::to_string(i)).c_str(), 13 + i * 0.1, 50.5, 13.1 + i * 0.1, 50.4);
    }
    zobraz(true, [&] {
        auto* r = radek(d.LVOblasti[0], "Šumava");
        d.LVOblasti[0]->setCurrentItem(r);
        EXPECT_TRUE(d.GBOblast->isVisibleTo(&d));
        EXPECT_EQ(d.LNazev->text(), QString::fromUtf8("Šumava"));
        // The text names all twelve neighbours, while the rectangles below stop at ten.
        EXPECT_EQ(d.LSpojit->text().split(", ").size(), 12);
        EXPECT_TRUE(d.LSpojit->text().startsWith("100, 101"));
        int viditelne = 0;
        for (auto* s : d.SSoused) viditelne += s->isVisibleTo(&d);
        EXPECT_EQ(viditelne, 10);
        EXPECT_EQ(d.SSoused[0]->Tag, 100);
        EXPECT_EQ(d.SSoused[6]->Tag, 101); // SSoused7 is the second taken
        EXPECT_TRUE(d.SOblast->isVisibleTo(&d));
        EXPECT_EQ(d.SOblast->geometry(), d.Obdelnik(*sumava));
        EXPECT_TRUE(d.LWeb->isVisibleTo(&d));
        EXPECT_TRUE(d.LEmailSpravce->isVisibleTo(&d));

        d.LWebClick();
        d.LEmailSpravceClick();
        ASSERT_EQ(adresy.size(), 2u);
        // The page address is built from the configured web address and the area's ID.
        EXPECT_EQ(adresy[0].toString().toStdString(), server.Adresa() + "/index.php?stranka=oblast&id=12");
        EXPECT_EQ(adresy[1].scheme(), "mailto");
        EXPECT_FALSE(adresy[1].hasQuery()); // "?subject" from the file is no header
        // Decoded, the path gives back the whole stored address, question mark included, so
        // nothing was cut off when it was escaped.
        EXPECT_EQ(adresy[1].path(QUrl::FullyDecoded), "Jan Novak<jan@example.org?subject=x>");
        EXPECT_EQ(adresy[1].toEncoded().indexOf(' '), -1);

        // A click on a neighbour rectangle selects that area.
        emit d.SSoused[6]->Uvolneni();
        // The rectangle carries Tag 101, the ID of "Soused 1", and that is how the click finds its
        // row.
        EXPECT_EQ(d.LVOblasti[0]->currentItem()->text(0), "Soused 1");

        // An area numbered 0 shows neither link.
        d.PCOblasti->setCurrentIndex(2);
        d.LVOblasti[2]->setCurrentItem(radek(d.LVOblasti[2], "Cvičná"));
        EXPECT_FALSE(d.LWeb->isVisibleTo(&d));
        EXPECT_FALSE(d.LEmailSpravce->isVisibleTo(&d));
        EXPECT_TRUE(d.IMapaCR->isVisibleTo(&d)); // "Další" keeps the picture as it was
    });
}

TEST_F(Vyber, OverviewClickPicksTheNearerCentreWhereBoxesOverlap) {
    THlavicky k;
    hlavicka(k, 1, 1, "Velka", 13.0, 50.5, 16.0, 49.0);
    // This box, 14 to 15 by 49.5 to 50, lies wholly inside the first, 13 to 16 by 49 to 50.5, so a
    // point in it is in both.
    hlavicka(k, 2, 1, "Mala", 14.0, 50.0, 15.0, 49.5);
    QTimer::singleShot(0, &d, [&] {
        d.PCOblasti->setCurrentIndex(0);
        d.NakresliPrehled(1);
        // The rectangle is in the dialog's coordinates, while the lookup expects them relative to
        // the picture, so the picture's offset is taken off.
        const QRect mala = d.Obdelnik(*k.VratPolozku(1)).translated(-d.PosunVlevo, -d.PosunNahore);
        auto* r = d.NajdiOblastVPrehledu(mala.center().x(), mala.center().y());
        ASSERT_TRUE(r);
        EXPECT_EQ(r->text(0), "Mala");
        const QRect velka = d.Obdelnik(*k.VratPolozku(0)).translated(-d.PosunVlevo, -d.PosunNahore);
        // Three pixels in from the corner is inside the large box but outside the small one.
        r = d.NajdiOblastVPrehledu(velka.left() + 3, velka.top() + 3);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->text(0), "Velka");
        EXPECT_EQ(d.NajdiOblastVPrehledu(1, 1), nullptr);
        // The mouse handler makes the found row current, whereas the lookup above only returns it.
        d.IMapaCRMouseDown(mala.center().x(), mala.center().y());
        EXPECT_EQ(d.LVOblasti[0]->currentItem()->text(0), "Mala");
        d.reject();
    });
    d.Zobraz(true, &k);
}
