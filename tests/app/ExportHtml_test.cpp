// The web page dialogs through the main window: the export dialog's states by caller (route,
// track, diary, no area), the section order, the fitted picture widths and the proposed name, a
// page written through its button, the keys of both dialogs, and the appearance dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <set>

#include "app/ExportHtml.h"
#include "app/Html.h"
#include "app/Nastaveni.h"
#include "diary/Denik.h"
#include "platform/Registr.h"
#include "tests/app/Unit1Okno.h"

namespace fs = std::filesystem;

namespace {

// Returns a one-colour picture of exactly the requested size, so the tests can check sizes without
// depending on what is drawn.
QImage Obraz(int w, int h)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(Qt::darkCyan);
    return i;
}

// Opens a main window with an area and a route, which enables the web export. Members are
// initialised in the order they are declared, so the window must stay ahead of the reference bound
// to it.
struct TOknoSTrasou {
    okno::TOkno o;
    TForm1& w = *o.w;
    testsupport::ScratchDir ven;
    TOknoSTrasou()
    {
        o.OtevriOblast(120);
        // release() hands the route over to the window's raw pointer. The colon and the slash in
        // its name are there for the test of the proposed file name.
        w.Trasa = okno::ProjdiOblast(*w.Oblast, 5, 1, "Okruh: Praha/Brno").release();
        w.ZobrazOtevrenouTrasu();
        QApplication::processEvents();
        FExportHtml->KresliProfil = [](const TTrasa&, int sirka, int vyska) { return Obraz(sirka, vyska); };
        FExportHtml->KresliMapu = [](const TTrasa&, TOblast&, int sirka, int vyska, int) { return Obraz(sirka, vyska); };
    }
};

// Runs `co` once the export dialog is up, then closes it.
void VDialogu(const std::function<void()>& co)
{
    // The function is captured by value because VDialogu returns before the dialog opens, when the
    // caller's temporary is already gone. Call it before whatever opens the dialog, since that
    // call blocks until BStorno is clicked.
    okno::Potom(FExportHtml, [co] {
        co();
        FExportHtml->BStorno->click();
    });
}

} // namespace

TEST(ExportHtml, TheDialogsStatesFollowItsCallerAndComeBackAfterwards)
{
    TOknoSTrasou t;
    ASSERT_TRUE(t.w.MUlozitTrasuJako->actions().contains(t.w.MExportHtml));
    ASSERT_TRUE(t.w.MExportHtml->isEnabled());

    // A route page: no speed profile; the appearance dialog's trip-title row is hidden.
    FExportHtml->CBRychlostniProfil->setChecked(true);
    // Shows that the callback ran; if the dialog did not open, the expectations inside it would be
    // skipped without a failure.
    bool videl = false;
    VDialogu([&] {
        videl = true;
        EXPECT_FALSE(FExportHtml->CBRychlostniProfil->isVisible());
        EXPECT_FALSE(FExportHtml->CBRychlostniProfil->isChecked());
        EXPECT_TRUE(FExportHtml->CBMapa->isEnabled());
        EXPECT_FALSE(FExportHtml->GBDenik->isVisible());
        EXPECT_EQ(FExportHtml->ETitulek->text(), QStringLiteral("Okruh: Praha/Brno"));
    });
    t.w.MExportHtml->trigger();
    EXPECT_TRUE(videl);

    // A track page (no itinerary list, no area): the two route switches hidden and cleared while
    // it is up, back with their checks afterwards; the map off and disabled, and it stays off.
    TParametryExportuHtml p;
    // The same route serves as the page's route and as its speed route, which is enough for the
    // speed profile switch to appear. The area stays unset, and that disables the map.
    p.Trasa = t.w.Trasa;
    p.RychlostniTrasa = t.w.Trasa;
    FExportHtml->CBTrasa->setChecked(true);
    FExportHtml->CBItinerar->setChecked(false);
    FExportHtml->CBMapa->setChecked(true);
    VDialogu([&] {
        EXPECT_FALSE(FExportHtml->CBTrasa->isVisible());
        EXPECT_FALSE(FExportHtml->CBTrasa->isChecked());
        EXPECT_TRUE(FExportHtml->CBRychlostniProfil->isVisible());
        EXPECT_FALSE(FExportHtml->CBMapa->isEnabled());
        EXPECT_FALSE(FExportHtml->CBMapa->isChecked());
    });
    FExportHtml->Zobraz(p);
    EXPECT_TRUE(FExportHtml->CBTrasa->isChecked());
    EXPECT_FALSE(FExportHtml->CBItinerar->isChecked());
    EXPECT_FALSE(FExportHtml->CBMapa->isChecked());

    // Diary mode: the picture folder named like the page is off while it is up, back afterwards.
    TDenik denik(t.ven / "d.dnz");
    // Clearing the parameters keeps the route and speed route of the track page out of the diary
    // case.
    p = {};
    p.Denik = &denik;
    FHtml->RBStejnyNazev->setChecked(true);
    VDialogu([&] {
        EXPECT_FALSE(FHtml->RBStejnyNazev->isEnabled());
        EXPECT_TRUE(FHtml->RBDefinovanyNazev->isChecked());
        EXPECT_TRUE(FExportHtml->GBDenik->isVisible());
        // The map can be chosen here although no area was passed, unlike on the track page above.
        EXPECT_TRUE(FExportHtml->CBMapa->isEnabled());
    });
    FExportHtml->Zobraz(p);
    EXPECT_TRUE(FHtml->RBStejnyNazev->isEnabled());
    EXPECT_TRUE(FHtml->RBStejnyNazev->isChecked());

    // Without unnamed junctions the six path columns are unchecked and disabled.
    FExportHtml->Nepojmenovane = [] { return false; };
    VDialogu([&] {
        for (int i = 9; i <= 14; ++i) {
            EXPECT_EQ(FExportHtml->CLBItinerar->item(i)->checkState(), Qt::Unchecked) << i;
            EXPECT_FALSE(FExportHtml->CLBItinerar->item(i)->flags() & Qt::ItemIsEnabled) << i;
        }
        // A column outside rows 9 to 14 serves as the control: it must stay enabled.
        EXPECT_TRUE(FExportHtml->CLBItinerar->item(1)->flags() & Qt::ItemIsEnabled);
    });
    t.w.MExportHtml->trigger();
    // The hook sits on the global dialog, so the answer is set back to true before the test ends.
    FExportHtml->Nepojmenovane = [] { return true; };
}

TEST(ExportHtml, SectionOrderByDropping)
{
    TOknoSTrasou t;
    TSeznamOddilu& l = *FExportHtml->LVPoradi;
    // The target is the row in the list once the moved section has been taken out. Moving row 0 to
    // 3 turns 051234 into 51234 and then 512034; moving row 3 to 0 takes out the 2 and gives
    // 205134. The same row, or -1 for no row, leaves the order as it was.
    const struct {
        int z, na;
        const char* poradi;
    } pripady[] = {{0, 3, "512034"}, {3, 0, "205134"}, {2, 2, "051234"}, {2, -1, "051234"}};
    for (const auto& p : pripady) {
        l.NastavPoradi("051234", TNazvyKonstant::Vestavene());
        // Presun moves the current row, so the row has to be selected first.
        l.setCurrentRow(p.z);
        l.Presun(p.na);
        EXPECT_EQ(l.Poradi(), p.poradi) << p.z << " -> " << p.na;
    }
    l.NastavPoradi("051234", TNazvyKonstant::Vestavene());
    // Row 1 holds section 5, so the text belongs to the digit and not to the position.
    EXPECT_EQ(l.item(1)->text(), QString::fromUtf8("Rychlostní profil"));
}

TEST(ExportHtml, TheExportButtonFitsThePicturesProposesANameAndWritesThePage)
{
    TOknoSTrasou t;
    // With a page 500 wide the map shrinks from 750 to 480, which is 20 less than the page. The
    // profile, at 300, fits already and keeps its width.
    FHtml->SESirkaPlochy->setValue(500);
    FExportHtml->SESirkaMapy->setValue(750);
    FExportHtml->SESirkaProfilu->setValue(300);
    // The save dialog is answered with a file, the result message with OK.
    QString navrh;
    std::vector<std::string> zpravy;
    // The save dialog and the message each run a nested event loop inside the click on BExport, so
    // a repeating timer answers whichever is on top.
    QTimer uzivatel;
    uzivatel.setInterval(5);
    QObject::connect(&uzivatel, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<QFileDialog*>(m)) {
            // The proposal must be read before selectFile replaces it with the test's own name.
            navrh = d->selectedFiles().value(0);
            d->selectFile(QString::fromStdString((t.ven / "okruh").string()));
            // accept() is protected in QFileDialog but public in QDialog. The cast allows the
            // call, and being virtual it still runs the file dialog's version.
            static_cast<QDialog*>(d)->accept();
        } else if (m == FZprava) {
            zpravy.push_back(FZprava->LText->text().toStdString());
            FZprava->B1Click();
        }
    });
    uzivatel.start();
    // Nothing presses BStorno here, so the trigger below returns only because a successful export
    // closes the dialog.
    okno::Potom(FExportHtml, [] { FExportHtml->BExport->click(); });
    t.w.MExportHtml->trigger();
    uzivatel.stop();
    EXPECT_EQ(FExportHtml->SESirkaMapy->value(), 480);
    EXPECT_EQ(FExportHtml->SESirkaProfilu->value(), 300);
    // The colon and the slash are dropped without a replacement. Only the end is compared, as a
    // folder may stand before the name.
    EXPECT_TRUE(navrh.endsWith(QStringLiteral("Okruh PrahaBrno"))) << navrh.toStdString();
    // The name was given without an extension, so .htm was added on saving.
    ASSERT_TRUE(fs::exists(t.ven / "okruh.htm"));
    EXPECT_TRUE(fs::exists(t.ven / "Obrazky" / "okruh-mapa.jpg"));
    EXPECT_TRUE(FExportHtml->Exportovano);
    EXPECT_EQ(zpravy, (std::vector<std::string>{"Export do HTML prob\xC4\x9Bhl \xC3\xBAp\xC4\x9B\xC5\xA1n\xC4\x9B."}));
    const std::string s = testsupport::readFile(t.ven / "okruh.htm");
    EXPECT_NE(s.find("width:480px; height:500px;' src='Obrazky/okruh-mapa.jpg'"), std::string::npos);

    // By the same rule a page 100 wide would give a map of 80, but the field stops at its minimum
    // of 100.
    FHtml->SESirkaPlochy->setValue(100);
    FExportHtml->SESirkaMapy->setValue(750);
    okno::Potom(FExportHtml, [] {
        // It has to exist before the click, which blocks while the save dialog is open. A
        // cancelled save leaves the export dialog up, hence the BStorno click after it.
        okno::TUzivatel storno;
        FExportHtml->BExport->click();
        FExportHtml->BStorno->click();
    });
    t.w.MExportHtml->trigger();
    EXPECT_EQ(FExportHtml->SESirkaMapy->value(), 100) << "never below the field's minimum";
}

TEST(ExportHtml, TheKeysOfBothDialogs)
{
    TOknoSTrasou t;
    // A stored order that is too short, holds an unknown character or is empty loads as 051234;
    // the complete order 543210 is kept as it is.
    const struct {
        const char* ulozene;
        const char* nactene;
    } poradi[] = {{"0512", "051234"}, {"05123x", "051234"}, {"543210", "543210"}, {"", "051234"}};
    for (const auto& p : poradi) {
        platform::TRegistr reg;
        reg.WriteString("FExportHtml", "PoradiOddilu", p.ulozene);
        reg.WriteString("FExportHtml", "SloupceItinerare", "1");
        FExportHtml->NactiZRegistru(reg);
        EXPECT_EQ(FExportHtml->LVPoradi->Poradi(), p.nactene) << p.ulozene;
        platform::TRegistr ven;
        // Saving writes the repaired order, not the text that was read.
        FExportHtml->UlozDoRegistru(ven);
        EXPECT_EQ(ven.ReadString("FExportHtml", "PoradiOddilu", ""), p.nactene);
        EXPECT_EQ(ven.ReadString("FExportHtml", "SloupceItinerare", ""), "11010000011111000000000")
            << "one character per column; columns past the stored text keep their checks";
    }
    // A letter typed into a size field is dropped.
    FExportHtml->SESirkaMapy->setValue(300);
    // Selecting the text makes the 4 replace 300. The text is compared and not the value, because
    // 4 alone is an unfinished entry below the minimum.
    FExportHtml->SESirkaMapy->selectAll();
    QTest::keyClicks(FExportHtml->SESirkaMapy, QStringLiteral("4x"));
    EXPECT_EQ(FExportHtml->SESirkaMapy->text(), QStringLiteral("4"));

    // The appearance: the links take the background loaded when they are not stored.
    {
        platform::TRegistr reg;
        reg.WriteInteger("FHtml", "BarvaPozadi", 0x123456);
        // There is no separate key for Bmp in this test: Jpeg stored as false is what makes Bmp
        // true below.
        reg.WriteBool("FHtml", "Jpeg", false);
        reg.WriteString("FHtml", "Font3", "tahoma");
        FHtml->NactiZRegistru(reg);
    }
    const TVzhledStranky v = FHtml->Vzhled();
    EXPECT_EQ(v.BarvaPozadi, 0x123456u);
    EXPECT_EQ(v.Odkazy, 0x123456u);
    EXPECT_EQ(v.OdkazyNavstivene, 0x123456u);
    // The highlighted link colour does not follow the background; when it is not stored it is 0.
    EXPECT_EQ(v.OdkazyVysvicene, 0u);
    EXPECT_TRUE(v.Bmp);
    EXPECT_EQ(v.Font3, "tahoma");
    EXPECT_EQ(v.BarvaTabulek, 0xFFFCF1u);
    platform::TRegistr ven;
    FHtml->UlozDoRegistru(ven);
    // Resetting the appearance between saving and loading ensures that tahoma and Bmp come back
    // from the stored keys and not from what the dialog still held.
    FHtml->NastavVzhled(TVzhledStranky{});
    FHtml->NactiZRegistru(ven);
    EXPECT_EQ(FHtml->Vzhled().Font3, "tahoma");
    EXPECT_TRUE(FHtml->Vzhled().Bmp);
}

TEST(ExportHtml, TheAppearanceDialogKeepsEveryChangeHoweverItIsLeft)
{
    TOknoSTrasou t;
    FHtml->NastavVzhled(TVzhledStranky{});
    bool videl = false;
    okno::Potom(FHtml, [&] {
        videl = true;
        EXPECT_FALSE(FHtml->BStorno->isVisible());
        EXPECT_TRUE(FHtml->GBObrazky->isVisible());
        // A cancelled colour dialog changes nothing.
        okno::TUzivatel storno;
        FHtml->PBarvaPlochy->click();
        EXPECT_EQ(FHtml->PBarvaPlochy->Barva(), 0xF8EBBCu);
        FHtml->SESirkaPlochy->selectAll();
        // The letter is dropped from 9a00, which leaves 900.
        QTest::keyClicks(FHtml->SESirkaPlochy, QStringLiteral("9a00"));
        FHtml->close();
    });
    // The result tells only how the dialog was left. It is false for the close box, yet the width
    // typed above has already been taken.
    EXPECT_FALSE(FHtml->Zobraz(false, true)) << "left by the close box";
    EXPECT_TRUE(videl);
    EXPECT_EQ(FHtml->SESirkaPlochy->value(), 900) << "the change holds";
    okno::Potom(FHtml, [] { FHtml->BOK->click(); });
    EXPECT_TRUE(FHtml->Zobraz(true, false));
}

TEST(ExportHtml, TheProgramsOwnRenderersDrawThePagesPictures)
{
    // The window is built without TOknoSTrasou, because that fixture replaces both drawing hooks
    // with one-colour pictures.
    okno::TOkno o;
    o.OtevriOblast(120);
    TForm1& w = *o.w;
    w.Trasa = okno::ProjdiOblast(*w.Oblast, 5, 1, "Okruh").release();
    w.ZobrazOtevrenouTrasu();
    testsupport::ScratchDir ven;
    // UlozStranku is called with no dialog open, so the parameters that opening it would supply
    // are set by hand.
    FExportHtml->Parametry = w.ParametryWebu();
    const TVysledekWebu r = FExportHtml->UlozStranku(ven / "okruh.htm", "Okruh", "", {}, 0, 10);
    ASSERT_TRUE(r.Ok);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(r.Chyby.empty()) << r.Chyby.front();
    const struct {
        const char* soubor;
        int w, h;
    } obrazky[] = {{"okruh-profil.jpg", 750, 250}, {"okruh-mapa.jpg", 750, 500}};
    for (const auto& p : obrazky) {
        QImage i;
        ASSERT_TRUE(i.load(QString::fromStdString((ven / "Obrazky" / p.soubor).string()))) << p.soubor;
        EXPECT_EQ(i.size(), QSize(p.w, p.h)) << p.soubor;
        // Something is drawn: more than one colour.
        std::set<QRgb> barvy;
        // Sampling each seventh pixel in both directions is quick and still dense: a 750 by 250
        // picture gives 108 times 36, or 3888 samples.
        for (int y = 0; y < i.height(); y += 7)
            for (int x = 0; x < i.width(); x += 7)
                barvy.insert(i.pixel(x, y));
        // A blank picture would give a single colour; the limit of 20 also rules out one with just
        // a few flat areas.
        EXPECT_GT(barvy.size(), 20u) << p.soubor;
    }
}
