// The about box with its credits, and the help menu's pages as the browser is asked to open them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "app/About.h"
#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "tests/app/Unit1Okno.h"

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
    QTimer::singleShot(0, [] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            QKeyEvent stisk(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(m, &stisk);
        }
    });
}

} // namespace

TEST(About, CreditsListEveryAreaButZeroWithItsMaintainer)
{
    const std::vector<std::string> hlava{"Program", "Ostriva Software", "(info@sordana.example)", "---"};
    struct Pripad {
        std::vector<int> oblasti;
        std::vector<std::string> dale;
    };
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
        EXPECT_EQ(TitulkyOblasti(katalog), cekane) << p.oblasti.size();
    }
}

TEST(About, TheSplashShowsNoControlsTheAboutBoxClosesOnEscAndItsLinkOpensTheSite)
{
    TStat stat;
    PridejOblast(stat.Hlavicky, 3);
    TFAbout a;
    a.Zobraz(false, nullptr);
    for (QWidget* w : {static_cast<QWidget*>(a.BZavrit), static_cast<QWidget*>(a.MVyplatniListina),
                       static_cast<QWidget*>(a.LTym), static_cast<QWidget*>(a.LAdresaWebu)})
        EXPECT_FALSE(w->isVisibleTo(&a)) << w->objectName().toStdString();
    EXPECT_EQ(a.LVer->text(), QStringLiteral("2.52"));
    a.hide();

    std::vector<QUrl> otevrene;
    a.OtevriAdresu = [&](const QUrl& u) { otevrene.push_back(u); };
    bool bylVidet = false;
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
    EXPECT_EQ(otevrene[0].toString().toStdString(), std::string(AdresaWebu));
    EXPECT_TRUE(a.LAdresaWebu->styleSheet().contains(QStringLiteral("800080")));
}

TEST(About, TheAboutCommandBuildsTheBoxOnceAndTranslatesItForAnotherLanguage)
{
    for (const char* jazyk : {"\xC8" "esky", "Nemecky-neexistuje"}) {
        SCOPED_TRACE(jazyk);
        okno::TOkno o;
        FNast->Prostredi.Jazyk = jazyk;
        ASSERT_EQ(FAbout, nullptr) << "a window that was not started has no splash";
        EscPotom();
        o.w->MOAplikaciClick();
        ASSERT_NE(FAbout, nullptr);
        TFAbout* prvni = FAbout;
        // A language file that is not there leaves the translated labels empty.
        EXPECT_EQ(FAbout->LTym->text().isEmpty(), std::string(jazyk) != "\xC8" "esky");
        EXPECT_FALSE(FAbout->LVer->text().isEmpty()) << "the version is not translated";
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
    {
        platform::TRegistr reg;
        reg.WriteString("Sluzby", "AdresaWebu", "https://mapy.test/sordana");
        ASSERT_TRUE(reg.Sync());
    }
    std::vector<std::string> otevrene;
    o.w->OtevriAdresu = [&](const QUrl& u) { otevrene.push_back(u.toString().toStdString()); };
    o.w->MStrankyProduktu->trigger();
    o.w->MFAQ->trigger();
    o.w->MKontakt->trigger();
    o.w->MStrankaOblastiClick(12);
    EXPECT_EQ(otevrene, (std::vector<std::string>{"https://mapy.test/sordana/",
                                                  "https://mapy.test/sordana/index.php?stranka=faq",
                                                  "https://mapy.test/sordana/index.php?stranka=kontakt",
                                                  "https://mapy.test/sordana/index.php?stranka=oblast&id=12"}));
    otevrene.clear();
    // No help file is installed beside the program in the build tree: the user is told so.
    okno::TUzivatel uzivatel;
    o.w->MTemataNapovedy->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(otevrene.empty());
    ASSERT_EQ(uzivatel.Videl.size(), 1u);
    EXPECT_NE(uzivatel.Videl[0].text.find("sordana.chm"), std::string::npos);
}

TEST(Launchers, AToolWindowStartsOverTheClientAreaBelowTheToolBar)
{
    EXPECT_EQ(TForm1::PoziceVedleMapy(QRect(100, 50, 1000, 800), QSize(984, 742), 40), QPoint(116, 148));
    EXPECT_EQ(TForm1::PoziceVedleMapy(QRect(0, 0, 800, 600), QSize(800, 600), 0), QPoint(0, 0));
}
