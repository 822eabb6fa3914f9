// The about box with its credits, and the help menu's pages as the browser is asked to open them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "app/About.h"
#include "app/Aktualizace.h"
#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "platform/Http.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "tests/app/Unit1Okno.h"
#include "tests/support/DocasneNastaveni.h"

namespace {

void PridejOblast(THlavicky& katalog, int cislo)
{
    auto* h = new THlavickaOblasti;
    h->ID = cislo;
    h->Nazev = "Oblast " + std::to_string(cislo);
    h->Spravce = cislo == 5 ? "" : "Spr\xE1vce " + std::to_string(cislo);
    h->EmailSpravce = cislo == 5 ? "" : "s" + std::to_string(cislo) + "@mapy.test";
    katalog.Pridej(h);
}

// Presses Esc in whatever modal window opens next.
void EscPotom()
{
    // A zero timer fires only once an event loop runs, here the one of the modal window. So call
    // this before the blocking call that opens the window; afterwards would be too late.
    QTimer::singleShot(0, [] {
        // With no modal window open at that moment the key press is dropped, and a modal window
        // opened later gets no Esc from this call.
        if (QWidget* m = QApplication::activeModalWidget()) {
            QKeyEvent stisk(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(m, &stisk);
        }
    });
}

} // namespace

// Compares the whole list, line by line, so order, separators and empty lines count. The expected
// texts are windows-1250 bytes, as in the headers.
TEST(About, CreditsListEveryAreaButZeroWithItsMaintainer)
{
    const std::vector<std::string> hlava{"Program", "Ostriva Software", "(info@sordana.example)", "---"};
    struct Pripad {
        std::vector<int> oblasti;
        std::vector<std::string> dale;
    };
    // In the first case area 0 adds nothing, area 3 gives three lines and a "---" because area 5
    // follows, and area 5, being last, gets no separator. Its empty fields still take their lines,
    // as "" and "()". The last case, with no areas, leaves just the head, including its own "---".
    const Pripad pripady[] = {
        {{0, 3, 5}, {"Oblast 3", "Spr\xE1vce 3", "(s3@mapy.test)", "---", "Oblast 5", "", "()"}},
        // The separator follows area 3 because a header, though unlisted, comes after it.
        {{3, 0}, {"Oblast 3", "Spr\xE1vce 3", "(s3@mapy.test)", "---"}},
        {{}, {}},
    };
    for (const Pripad& p : pripady) {
        THlavicky katalog(true);
        for (int c : p.oblasti)
            PridejOblast(katalog, c);
        std::vector<std::string> cekane = hlava;
        cekane.insert(cekane.end(), p.dale.begin(), p.dale.end());
        // The count of areas (3, 2 or 0) differs between the cases, so it tells which one failed.
        EXPECT_EQ(TitulkyOblasti(katalog), cekane) << p.oblasti.size();
    }
}

// One box object is shown twice: first as the splash, where Zobraz returns at once, then as the
// modal about box, which must bring back the controls the splash hid.
TEST(About, TheSplashShowsNoControlsTheAboutBoxClosesOnEscAndItsLinkOpensTheSite)
{
    testsupport::DocasneNastaveni nastaveni;
    TStat stat;
    PridejOblast(stat.Hlavicky, 3);
    TFAbout a;
    a.Zobraz(false, nullptr);
    // isVisibleTo asks whether the control would show if the box did, so the result depends on the
    // control's own hidden state and not on whether the splash is already on screen.
    for (QWidget* w : {static_cast<QWidget*>(a.BZavrit), static_cast<QWidget*>(a.MVyplatniListina),
                       static_cast<QWidget*>(a.LTym), static_cast<QWidget*>(a.LAdresaWebu)})
        EXPECT_FALSE(w->isVisibleTo(&a)) << w->objectName().toStdString();
    EXPECT_EQ(a.LVer->text(), QStringLiteral("2.52"));
    a.hide();

    std::vector<QUrl> otevrene;
    // Collects the addresses in place of opening a browser.
    a.OtevriAdresu = [&](const QUrl& u) { otevrene.push_back(u); };
    bool bylVidet = false;
    // Queued ahead of the Esc, since the visibility check and the click need the box still open.
    // Both must be queued before Zobraz(true, ...), which blocks until the box closes.
    QTimer::singleShot(0, [&] {
        bylVidet = a.isVisible() && a.BZavrit->isVisible() && a.LTym->isVisible();
        a.LAdresaWebuClick();
    });
    EscPotom();
    a.Zobraz(true, &stat); // returns only when Esc closed it
    EXPECT_TRUE(bylVidet);
    EXPECT_FALSE(a.isVisible());
    EXPECT_TRUE(a.MVyplatniListina->toPlainText().contains(QStringLiteral("Oblast 3")));
    ASSERT_EQ(otevrene.size(), 1u);
    // Without a setting, the site's built-in home page.
    EXPECT_EQ(otevrene[0].toString().toStdString(), platform::spojUrl(VychoziAdresaSluzeb, ""));
    EXPECT_TRUE(a.LAdresaWebu->styleSheet().contains(QStringLiteral("800080")));
}

namespace {

// The rows a label's dark pixels (its text) take in a picture of its window: first and last.
std::pair<int, int> RadkyTextu(const QImage& obraz, const QWidget* okno, const QLabel* l)
{
    // The label's rectangle in the window's logical coordinates, the same for labels with
    // different parents, so their rows can be compared.
    const QRect r(l->mapTo(okno, QPoint(0, 0)), l->size());
    // The picture is in device pixels while the rectangle is logical: at a ratio of 2, logical row
    // 40 is read from picture row 80. The returned rows stay logical.
    const qreal dpr = obraz.devicePixelRatio();
    int prvni = -1, posledni = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QPoint p(int(x * dpr), int(y * dpr));
            // Counts as text what is darker than mid grey, so it works only for dark text on a
            // light background. The bounds check skips parts of a label that reach outside the
            // window.
            if (obraz.rect().contains(p) && qGray(obraz.pixel(p)) < 128) {
                if (prvni < 0)
                    prvni = y;
                // Overwritten by later rows with a dark pixel, so it ends at the lowest one. The
                // break leaves only the current row; a label without dark pixels returns {-1, -1}.
                posledni = y;
                break;
            }
        }
    return {prvni, posledni};
}

// Writes one address of the services' settings.
void NastavAdresu(const char* klic, const char* adresa)
{
    platform::TRegistr reg;
    reg.WriteString("Sluzby", klic, adresa);
    // A failed ASSERT in a helper leaves only the helper: the calling test is marked failed but
    // runs on.
    ASSERT_TRUE(reg.Sync());
}

// A left click on a label, as the user gives it.
void Klikni(QWidget* w)
{
    const QPointF stred(w->width() / 2.0, w->height() / 2.0);
    // The buttons argument is the state after the event: left held for the press, none for the
    // release.
    QMouseEvent stisk(QEvent::MouseButtonPress, stred, w->mapToGlobal(stred), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &stisk);
    QMouseEvent pusteni(QEvent::MouseButtonRelease, stred, w->mapToGlobal(stred), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &pusteni);
}

} // namespace

TEST(About, TheSplashsVersionAndDateStandOnTheLinesOfTheirCaptions)
{
    testsupport::DocasneNastaveni nastaveni;
    for (bool modal : {false, true}) {
        TFAbout a;
        std::vector<std::pair<int, int>> radky;
        // Appends four row ranges in a fixed order: version caption, version, date caption, date.
        // The checks below rely on these indices 0 to 3.
        auto zmer = [&] {
            QApplication::processEvents();
            const QImage obraz = a.grab().toImage();
            for (const QLabel* l : {a.LVerze, a.LVer, a.LVytvoreno, a.LDatum})
                radky.push_back(RadkyTextu(obraz, &a, l));
        };
        if (modal) {
            // The modal box can be measured only from inside its own event loop, as Zobraz returns
            // after it has closed; reject() then ends that loop.
            QTimer::singleShot(0, [&] {
                zmer();
                a.reject();
            });
            a.Zobraz(true, nullptr);
        } else {
            a.Zobraz(false, nullptr);
            zmer();
        }
        ASSERT_EQ(radky.size(), 4u);
        // Must come before the comparisons: two blank labels would both give -1 and pass as
        // standing on one line.
        for (const auto& [od, po] : radky)
            ASSERT_GE(od, 0) << "a label shows no text" << (modal ? " (about box)" : " (splash)");
        // Caption and value of one row share their text's lines.
        EXPECT_NEAR(radky[0].first, radky[1].first, 2) << (modal ? "about box" : "splash");
        EXPECT_NEAR(radky[2].first, radky[3].first, 2) << (modal ? "about box" : "splash");
        EXPECT_LT(radky[1].second, radky[3].first) << "the date's row comes below the version's";
    }
}

TEST(About, TheLinkGoesToTheSiteOfTheSettingAsTheHelpMenusPagesDo)
{
    okno::TOkno o;
    NastavAdresu("AdresaWebu", "https://mapy.test/sordana");
    std::vector<std::string> otevrene;
    o.w->OtevriAdresu = [&](const QUrl& u) { otevrene.push_back(u.toString().toStdString()); };
    o.w->MStrankyProduktu->trigger();
    ASSERT_EQ(otevrene.size(), 1u);
    std::string odkaz;
    // The label is read and clicked while the box is open, with real mouse events rather than a
    // direct call of the click handler.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(FAbout, nullptr);
        odkaz = FAbout->LAdresaWebu->text().toStdString();
        Klikni(FAbout->LAdresaWebu);
        FAbout->reject();
    });
    o.w->MOAplikaci->trigger();
    // The label shows the host alone, while the opened address keeps the path and gains a closing
    // slash.
    EXPECT_EQ(odkaz, "mapy.test");
    ASSERT_EQ(otevrene.size(), 2u);
    EXPECT_EQ(otevrene[1], otevrene[0]);
    EXPECT_EQ(otevrene[1], "https://mapy.test/sordana/");
}

TEST(About, TheAboutCommandBuildsTheBoxOnceAndTranslatesItForAnotherLanguage)
{
    // The literal is split after \xC8 because "e" is a hexadecimal digit and would otherwise be
    // read as part of the escape.
    for (const char* jazyk : {"\xC8" "esky", "Nemecky-neexistuje"}) {
        SCOPED_TRACE(jazyk);
        okno::TOkno o;
        FNast->Prostredi.Jazyk = jazyk;
        // Holds in the second round too, so the box of the first round's window must no longer be
        // registered in FAbout.
        ASSERT_EQ(FAbout, nullptr) << "a window that was not started has no splash";
        EscPotom();
        o.w->MOAplikaciClick();
        ASSERT_NE(FAbout, nullptr);
        TFAbout* prvni = FAbout;
        // A language file that is not there leaves the translated labels empty.
        EXPECT_EQ(FAbout->LTym->text().isEmpty(), std::string(jazyk) != "\xC8" "esky");
        EXPECT_FALSE(FAbout->LVer->text().isEmpty()) << "the version is not translated";
        // A marker no translation would produce: if the second command translated the box again,
        // it would be overwritten.
        FAbout->LTym->setText(QStringLiteral("kept"));
        EscPotom();
        o.w->MOAplikaciClick();
        EXPECT_EQ(FAbout, prvni);
        EXPECT_EQ(FAbout->LTym->text(), QStringLiteral("kept")) << "translated once";
    }
}

TEST(Launchers, WebPagesGoToTheSiteOfTheSettingAndTheHelpFileIsLookedFor)
{
    okno::TOkno o;
    NastavAdresu("AdresaWebu", "https://mapy.test/sordana");
    std::vector<std::string> otevrene;
    o.w->OtevriAdresu = [&](const QUrl& u) { otevrene.push_back(u.toString().toStdString()); };
    o.w->MStrankyProduktu->trigger();
    o.w->MFAQ->trigger();
    o.w->MKontakt->trigger();
    // Called directly with an area number, which ends up as the id in the address: 12 gives
    // "id=12".
    o.w->MStrankaOblastiClick(12);
    EXPECT_EQ(otevrene, (std::vector<std::string>{"https://mapy.test/sordana/",
                                                  "https://mapy.test/sordana/index.php?stranka=faq",
                                                  "https://mapy.test/sordana/index.php?stranka=kontakt",
                                                  "https://mapy.test/sordana/index.php?stranka=oblast&id=12"}));
    // Emptied so that the check below speaks of the help command alone: it must open no address.
    otevrene.clear();
    // No help file is installed beside the program in the build tree: the user is told so.
    okno::TUzivatel uzivatel;
    o.w->MTemataNapovedy->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(otevrene.empty());
    ASSERT_EQ(uzivatel.Videl.size(), 1u);
    EXPECT_NE(uzivatel.Videl[0].text.find("sordana.chm"), std::string::npos);
}

TEST(Launchers, ThePartnerStripShowsTheLogoWhoseClickOpensThePartnersSite)
{
    okno::TOkno o;
    TForm1& w = *o.w;
    std::vector<std::string> otevrene;
    w.OtevriAdresu = [&](const QUrl& u) { otevrene.push_back(u.toString().toStdString()); };
    // Below the route group in the left panel: the label and the logo.
    ASSERT_TRUE(w.LPartner->isVisible());
    EXPECT_EQ(w.LPartner->text().toStdString(), "Hlavní partner ");
    ASSERT_TRUE(w.IPartner->isVisible());
    EXPECT_TRUE(w.PLevy->isAncestorOf(w.IPartner));
    EXPECT_FALSE(w.IPartner->pixmap().isNull());
    EXPECT_GT(w.IPartner->width(), 30);
    // The whole logo stands in the strip at the window's first size.
    EXPECT_LE(w.IPartner->mapTo(w.PPartner, QPoint(w.IPartner->width(), 0)).x(), w.PPartner->width());
    // Compared in logical units: a pixmap 200 pixels wide at a ratio of 2 needs 100. A narrower
    // label would cut the logo.
    EXPECT_GE(w.IPartner->width(), w.IPartner->pixmap().deviceIndependentSize().width());
    EXPECT_EQ(w.IPartner->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w.IPartner->toolTip().toStdString(), VychoziAdresaPartnera);

    Klikni(w.IPartner);
    EXPECT_EQ(otevrene, std::vector<std::string>{VychoziAdresaPartnera});
    // Changed while the window is open: the next click must already use it, so the address is read
    // at the click and not kept from the start.
    NastavAdresu("AdresaPartnera", "https://partner.test/mapy");
    Klikni(w.IPartner);
    EXPECT_EQ(otevrene, (std::vector<std::string>{VychoziAdresaPartnera, "https://partner.test/mapy"}));
    // The label is no link.
    Klikni(w.LPartner);
    EXPECT_EQ(otevrene.size(), 2u);
}

TEST(Launchers, AToolWindowStartsOverTheClientAreaBelowTheToolBar)
{
    // The arguments are the window's outer rectangle, its client size and the tool bar's height.
    // Across: 100 + (1000 - 984) = 116. Down: 50 + (800 - 742) + 40 = 148. The whole difference
    // between outer and client size is added at the left and top, not halved.
    EXPECT_EQ(TForm1::PoziceVedleMapy(QRect(100, 50, 1000, 800), QSize(984, 742), 40), QPoint(116, 148));
    // With no frame and no tool bar the position is the window's own corner.
    EXPECT_EQ(TForm1::PoziceVedleMapy(QRect(0, 0, 800, 600), QSize(800, 600), 0), QPoint(0, 0));
}
