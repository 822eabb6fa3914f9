// The XML export dialog over the main window's route: its panels by mode, the number fields'
// key filter, the files one press of the export button writes (the chosen name's ending, the
// pictures' sizes, the places' media from the area's stream), what it refuses and tells, the
// upload's checks, and the keys of section "FExport".
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "app/Export.h"
#include "app/Unit1Seznamy.h"
#include "diary/Denik.h"
#include "model/Data.h"
#include "model/Grafika.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "tests/app/Unit1Okno.h"
#include "tests/support/Klicenka.h"

namespace fs = std::filesystem;

namespace {

// Drives the shared dialog FExport over a main window that has an area and a route open, and
// checks what the user is told and what lands on disk. Every test builds TOknoSTrasou first, which
// opens the area, hands the route over to the window and displays it, and takes its parameters
// from ParametryXml. Zobraz keeps control until the dialog closes, so the clicks are queued before
// it with okno::Potom, and the save dialog and message box opened inside a click are answered by
// the timer of a living TOdpovedi. Stiskni joins these steps for one plain press of the button.
struct TOknoSTrasou {
    okno::TOkno o;
    TForm1& w = *o.w;
    testsupport::ScratchDir ven;
    TOknoSTrasou()
    {
        o.OtevriOblast(120);
        w.Trasa = okno::ProjdiOblast(*w.Oblast, 4, 1, "Okruh").release();
        w.Trasa->Text = "jarni okruh";
        w.ZobrazOtevrenouTrasu();
        QApplication::processEvents();
    }
};

// Answers the save dialog with `soubor` (noting the folder it opened in) and the message box
// with OK (noting its text and icon); leaves every other window alone.
struct TOdpovedi {
    // The timer is declared after the members its handler fills, so it is destroyed before them
    // and cannot fire into a dead vector.
    QString soubor;
    std::vector<std::string> zpravy;
    std::vector<int> ikony;
    // Gets one entry per answered save dialog, so an empty list proves that none was opened.
    std::vector<QString> slozky;
    QStringList filtry;
    QTimer t;
    explicit TOdpovedi(const fs::path& s) : soubor(QString::fromStdString(s.string()))
    {
        t.setInterval(5);
        // Polling is needed because the modal windows run their own event loops inside the click
        // under test; the timer still fires there, while the test's own code is waiting for the
        // click to return.
        QObject::connect(&t, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<QFileDialog*>(m)) {
                // The folder has to be noted before selectFile, which moves the dialog to the
                // folder of the absolute path it is given.
                slozky.push_back(d->directory().absolutePath());
                filtry = d->nameFilters();
                d->selectFile(soubor);
                // The cast is there for access: accept is protected in QFileDialog but public in
                // QDialog.
                static_cast<QDialog*>(d)->accept();
            } else if (m == FZprava) {
                zpravy.push_back(FZprava->LText->text().toStdString());
                ikony.push_back(FZprava->Ikona);
                FZprava->B1Click();
            }
        });
        t.start();
    }
};

// One press of the export button in the opened dialog, closed afterwards when the press left it
// open. What Zobraz returned and whether the press left the dialog open.
struct TStisk {
    // The two flags are separate because a refused export leaves the dialog open; it is then
    // closed by BStorno, and only afterwards does Zobraz return.
    bool vysledek = false;
    bool zustalOtevreny = false;
};
TStisk Stiskni(const TParametryExportu& p)
{
    TStisk s;
    // Has to be registered before Zobraz, which does not return while the dialog is open.
    // Capturing s by reference holds because Zobraz ends before s goes out of scope.
    okno::Potom(FExport, [&s] {
        FExport->BExport->click();
        // The click comes back only after the save dialog and the message box are dealt with, so
        // visibility read here is the outcome of the whole press.
        s.zustalOtevreny = FExport->isVisible();
        if (s.zustalOtevreny)
            FExport->BStorno->click();
    });
    s.vysledek = FExport->Zobraz(p);
    return s;
}

QImage Obrazek(const fs::path& p)
{
    // A file that is missing or unreadable leaves the image null with size 0 x 0, so the callers'
    // size comparisons fail instead of needing a check of their own.
    QImage i;
    i.load(QString::fromStdString(p.string()), "JPEG");
    return i;
}

const std::string Uspech = "Export prob\xC4\x9Bhl \xC3\xBAp\xC4\x9B\xC5\xA1n\xC4\x9B.";

} // namespace

TEST(ExportXmlDialog, ThePanelsTheHeightAndTheFocusFollowTheMode)
{
    TOknoSTrasou t;
    testsupport::BezSbernice bez(t.ven / "run");
    TVylet vylet;
    // The heights are written as sums that follow the visible panels: 130 occurs only with xml,
    // 100 only with the login, 171 only with the trip data, and 33 + 20 in each row. That makes
    // 183, 324 and 153.
    const struct {
        bool onLine;
        const TVylet* vylet;
        bool prihlaseni, xml, udajeVyletu;
        int vyska;
        const char* fokus;
    } pripady[] = {
        {false, nullptr, false, true, false, 130 + 33 + 20, "SESirkaProfilu"},
        {true, nullptr, true, false, true, 100 + 171 + 33 + 20, "EUsername"},
        {true, &vylet, true, false, false, 100 + 33 + 20, "EUsername"},
    };
    for (const auto& c : pripady) {
        TParametryExportu p = t.w.ParametryXml();
        p.OnLine = c.onLine;
        p.Vylet = c.vylet;
        // Proves that the callback ran; the expectations inside it would otherwise be skipped
        // without a failure.
        bool videl = false;
        okno::Potom(FExport, [&] {
            videl = true;
            EXPECT_EQ(FExport->POnLineDenik->isVisible(), c.prihlaseni) << c.fokus;
            EXPECT_EQ(FExport->PXml->isVisible(), c.xml) << c.fokus;
            EXPECT_EQ(FExport->PVylet->isVisible(), c.udajeVyletu) << c.fokus;
            EXPECT_EQ(FExport->height(), c.vyska) << c.fokus;
            EXPECT_EQ(FExport->width(), 288);
            // The window's focus widget (the window itself may not be the active one yet).
            const QWidget* fokus = FExport->findChild<QWidget*>(QString::fromLatin1(c.fokus));
            const QWidget* ma = FExport->focusWidget();
            // Either the named field or a child of it may hold the focus, and isAncestorOf does
            // not count the widget itself, hence both comparisons.
            EXPECT_TRUE(ma && (ma == fokus || fokus->isAncestorOf(ma))) << c.fokus;
            // The trip fields are expected to be filled in all three modes, also where PVylet is
            // hidden. Name and description are the ones TOknoSTrasou gave the route.
            EXPECT_EQ(FExport->ENazevVyletu->text(), QStringLiteral("Okruh"));
            EXPECT_EQ(FExport->MPopisVyletu->toPlainText(), QStringLiteral("jarni okruh"));
            EXPECT_EQ(FExport->DTDatumVyletu->date(), QDate::currentDate());
            // Without this click Zobraz below would go on waiting.
            FExport->BStorno->click();
        });
        EXPECT_FALSE(FExport->Zobraz(p)) << "closed: nothing exported";
        EXPECT_TRUE(videl);
    }
}

TEST(ExportXmlDialog, TheNumberFieldsTakeDigitsAndBackspaceOnly)
{
    TOknoSTrasou t;
    for (QSpinBox* s : {FExport->SESirkaProfilu, FExport->SEVyskaProfilu, FExport->SESirkaMapy, FExport->SEVyskaMapy,
                        FExport->SEKomprese}) {
        // Selecting the whole text makes the first typed digit replace the minimum; otherwise the
        // digits would be added to the number already there.
        s->setValue(s->minimum());
        s->selectAll();
        // Of the eight keys only 4 and 5 may get through, so the text is 45, and Backspace then
        // leaves 4. The test reads text() to see what the field shows, not the number it makes of
        // it.
        QTest::keyClicks(s, QStringLiteral("4a- .,+5"));
        EXPECT_EQ(s->text(), QStringLiteral("45")) << s->objectName().toStdString();
        QTest::keyClick(s, Qt::Key_Backspace);
        EXPECT_EQ(s->text(), QStringLiteral("4")) << s->objectName().toStdString();
    }
}

TEST(ExportXmlDialog, TheChosenNameGivesTheFilesAndThePicturesTakeTheFieldsSizes)
{
    TOknoSTrasou t;
    // Four different numbers, so that a swapped width and height, or a profile drawn with the
    // map's size, would show. They are set once and have to last over all the openings below.
    FExport->SESirkaProfilu->setValue(400);
    FExport->SEVyskaProfilu->setValue(150);
    FExport->SESirkaMapy->setValue(300);
    FExport->SEVyskaMapy->setValue(220);
    // An ending .xml in either letter case is kept and cut off for the pictures: Trasa.XML gives
    // Trasa-profil.jpg. Any other ending counts as part of the name, so a.xml.txt becomes
    // a.xml.txt.xml and its pictures start with a.xml.txt.
    const struct {
        const char* zvoleny;
        const char* xml;
        const char* profil;
        const char* mapa;
    } pripady[] = {
        {"Trasa.XML", "Trasa.XML", "Trasa-profil.jpg", "Trasa-mapa.jpg"},
        {"a.xml.txt", "a.xml.txt.xml", "a.xml.txt-profil.jpg", "a.xml.txt-mapa.jpg"},
        {"okruh", "okruh.xml", "okruh-profil.jpg", "okruh-mapa.jpg"},
        {"x.jpg.data", "x.jpg.data.xml", "x.jpg.data-profil.jpg", "x.jpg.data-mapa.jpg"},
    };
    for (const auto& c : pripady) {
        // Each case gets a folder of its own, so the listing below holds nothing from the case
        // before.
        const fs::path slozka = t.ven / c.zvoleny;
        fs::create_directories(slozka);
        TOdpovedi odpovedi(slozka / c.zvoleny);
        const TStisk s = Stiskni(t.w.ParametryXml());
        EXPECT_TRUE(s.vysledek) << c.zvoleny;
        EXPECT_FALSE(s.zustalOtevreny) << c.zvoleny;
        EXPECT_EQ(odpovedi.zpravy, std::vector<std::string>{Uspech}) << c.zvoleny;
        EXPECT_EQ(odpovedi.filtry, QStringList{QStringLiteral("Dokument XML (*.xml)")});
        std::set<std::string> soubory;
        for (const auto& e : fs::directory_iterator(slozka))
            soubory.insert(e.path().filename().string());
        // Comparing whole sets also catches a file too many, not just a missing one.
        EXPECT_EQ(soubory, (std::set<std::string>{c.xml, c.profil, c.mapa})) << c.zvoleny;
        EXPECT_EQ(Obrazek(slozka / c.profil).size(), QSize(400, 150)) << c.zvoleny;
        EXPECT_EQ(Obrazek(slozka / c.mapa).size(), QSize(300, 220)) << c.zvoleny;
        const std::string xml = testsupport::readFile(slozka / c.xml);
        // The description refers to the picture by its bare file name, without the folder.
        EXPECT_NE(xml.find(std::string("<vyskovy_profil>") + c.profil + "</vyskovy_profil>"), std::string::npos);
        // The statistics come from the main window's list: its first row is the route's length.
        const std::string delka = platform::qStringToCp1250(
            t.w.LVStatistika->Model()->index(0, 1).data().toString());
        // The search is for windows-1250 bytes, since that is how the exported file holds its
        // text.
        EXPECT_NE(xml.find("<delka_trasy>" + delka + "</delka_trasy>"), std::string::npos) << delka;
    }
    // The quality field: 1 and 100 both give readable pictures, the smaller file at 1.
    std::vector<std::uintmax_t> velikosti;
    for (int kvalita : {1, 100}) {
        FExport->SEKomprese->setValue(kvalita);
        const fs::path p = t.ven / ("q" + std::to_string(kvalita) + ".xml");
        TOdpovedi odpovedi(p);
        // An assertion rather than an expectation: file_size below throws when the picture was
        // never written.
        ASSERT_TRUE(Stiskni(t.w.ParametryXml()).vysledek);
        const fs::path mapa = t.ven / ("q" + std::to_string(kvalita) + "-mapa.jpg");
        EXPECT_FALSE(Obrazek(mapa).isNull()) << kvalita;
        velikosti.push_back(fs::file_size(mapa));
    }
    // Index 0 is quality 1 and index 1 is quality 100, by the order of the loop above.
    EXPECT_LT(velikosti[0], velikosti[1]);
}

TEST(ExportXmlDialog, ThePlacesMediaAreWrittenFromTheAreasStream)
{
    TOknoSTrasou t;
    TOblast& o = *t.w.Oblast;
    TUzel* prvni = MistaTrasy(*t.w.Trasa).front();
    ASSERT_NE(prvni, nullptr);
    // Bytes of our own at the end of the stream: a winter photo and a text of the first place.
    const std::string foto = "\xFF\xD8 winter photo bytes";
    const std::string text = "Text o m\xEDst\xEC";
    // The offset must be taken before the inserts. The photo then fills 21 bytes from od and the
    // text 12 bytes from od + 21.
    const long od = long(o.Data->size());
    o.Data->insert(o.Data->end(), foto.begin(), foto.end());
    o.Data->insert(o.Data->end(), text.begin(), text.end());
    // Puts the same TData into the area's list and the place's list. Pozice and Delka point into
    // o.Data, and Druh decides the element in the description: 4 comes out as soubor_fotky, 2 as
    // soubor_textu.
    auto pridej = [&](int id, int druh, const char* nazev, long pozice, std::size_t delka) {
        auto* d = new TData;
        d->ID = id;
        d->Druh = druh;
        d->Nazev = nazev;
        d->Text = "popis";
        d->Pozice = int(pozice);
        d->Delka = int(delka);
        o.Media->Pridej(d);
        prvni->Media->Pridej(d);
    };
    // Only the last part of a stored name is used, after a backslash or a slash alike. The name ..
    // leaves no usable file name, so that item is left out while the export still succeeds.
    pridej(9001, 4, "C:\\Fotky\\zima.jpg", od, foto.size());
    pridej(9002, 2, "texty/chata.txt", od + long(foto.size()), text.size());
    pridej(9003, 4, "..", od, foto.size());

    {
        // The inner block ends this helper before the next one starts; with two timers running,
        // either could take the message the other is meant to record.
        TOdpovedi odpovedi(t.ven / "media.xml");
        ASSERT_TRUE(Stiskni(t.w.ParametryXml()).vysledek);
    }
    // The bytes are no real JPEG picture, so equality shows that the media are copied as they are,
    // without decoding.
    EXPECT_EQ(testsupport::readFile(t.ven / "zima.jpg"), foto);
    EXPECT_EQ(testsupport::readFile(t.ven / "chata.txt"), text);
    const std::string xml = testsupport::readFile(t.ven / "media.xml");
    EXPECT_NE(xml.find("<soubor_fotky>zima.jpg</soubor_fotky>"), std::string::npos);
    EXPECT_NE(xml.find("<soubor_textu>chata.txt</soubor_textu>"), std::string::npos);
    EXPECT_EQ(xml.find("<soubor_fotky>..</soubor_fotky>"), std::string::npos);

    // A media item whose bytes lie outside the stream ends the export with the file named; the
    // dialog stays open and nothing says it succeeded.
    pridej(9004, 2, "mimo.txt", long(o.Data->size()) - 2, 10);
    TOdpovedi chyba(t.ven / "mimo.xml");
    const TStisk s = Stiskni(t.w.ParametryXml());
    EXPECT_FALSE(s.vysledek);
    EXPECT_TRUE(s.zustalOtevreny);
    ASSERT_EQ(chyba.zpravy.size(), 1u);
    // The slash before the name shows that the message gives the file with its path.
    EXPECT_NE(chyba.zpravy[0].find("/mimo.txt se nepoda"), std::string::npos) << chyba.zpravy[0];
    EXPECT_EQ(chyba.ikony[0], int(TFZprava::IkonaChyba));
    EXPECT_FALSE(fs::exists(t.ven / "mimo.xml"));
}

TEST(ExportXmlDialog, WhatCannotBeDrawnOrWrittenIsToldAndTheDialogStaysOpen)
{
    TOknoSTrasou t;
    // A size field emptied or below 100: told before any file is asked for; nothing written.
    const std::string prazdny =
        "Obr\xC3\xA1zek nebyl vytvo\xC5\x99" "en: rozm\xC4\x9Br obr\xC3\xA1zku nen\xC3\xAD vypln\xC4\x9Bn.";
    const std::string maly = "Obr\xC3\xA1zek nebyl vytvo\xC5\x99" "en: rozm\xC4\x9Br obr\xC3\xA1zku je men\xC5\xA1\xC3\xAD "
                             "ne\xC5\xBE nejmen\xC5\xA1\xC3\xAD povolen\xC3\xBD.";
    const struct {
        QSpinBox* pole;
        const char* napsano;
        std::string zprava;
    } rozmery[] = {{FExport->SEVyskaMapy, "", prazdny}, {FExport->SESirkaProfilu, "99", maly}};
    for (const auto& c : rozmery) {
        // The value is put back after the case, because the next row and the direct UlozXml call
        // below need usable sizes in all the fields.
        const int predtim = c.pole->value();
        TOdpovedi odpovedi(t.ven / "rozmer.xml");
        okno::Potom(FExport, [&] {
            // The field is emptied by keys because setValue would always leave a number in it.
            // With an empty napsano the second call types nothing and the field stays blank.
            c.pole->selectAll();
            QTest::keyClick(c.pole, Qt::Key_Backspace);
            QTest::keyClicks(c.pole, QString::fromLatin1(c.napsano));
            FExport->BExport->click();
            EXPECT_TRUE(FExport->isVisible());
            FExport->BStorno->click();
        });
        EXPECT_FALSE(FExport->Zobraz(t.w.ParametryXml()));
        EXPECT_EQ(odpovedi.zpravy, std::vector<std::string>{c.zprava}) << c.napsano;
        // The helper could have answered a save dialog, so the empty list shows that the sizes are
        // checked before one is opened.
        EXPECT_TRUE(odpovedi.slozky.empty()) << "no save dialog";
        EXPECT_FALSE(fs::exists(t.ven / "rozmer-profil.jpg"));
        c.pole->setValue(predtim);
    }
    // The description cannot be created (a folder stands in its place): the pictures stay, the
    // failure is told instead of the success.
    fs::create_directories(t.ven / "slozka.xml");
    {
        TOdpovedi odpovedi(t.ven / "nepouzito.xml");
        // UlozXml is called directly here, without Zobraz, so the test has to supply Parametry
        // itself.
        FExport->Parametry = t.w.ParametryXml();
        EXPECT_FALSE(FExport->UlozXml(t.ven / "slozka.xml"));
        ASSERT_EQ(odpovedi.zpravy.size(), 1u);
        // rfind with position 0 looks only at the start of the text, so this asks whether the
        // message begins with the word.
        EXPECT_EQ(odpovedi.zpravy[0].rfind("Soubor ", 0), 0u) << odpovedi.zpravy[0];
        EXPECT_NE(odpovedi.zpravy[0].find("slozka.xml se nepoda"), std::string::npos) << odpovedi.zpravy[0];
        // Both pictures exist although the description failed, so they are written before it.
        EXPECT_TRUE(fs::exists(t.ven / "slozka-profil.jpg"));
        EXPECT_TRUE(fs::exists(t.ven / "slozka-mapa.jpg"));
    }
    // Without a route nothing is written and nothing is told.
    TParametryExportu bez = t.w.ParametryXml();
    bez.Trasa = nullptr;
    // Present so that an unexpected message would be recorded instead of blocking the test.
    TOdpovedi nic(t.ven / "bez.xml");
    EXPECT_TRUE(Stiskni(bez).zustalOtevreny);
    EXPECT_TRUE(nic.zpravy.empty());
    EXPECT_FALSE(fs::exists(t.ven / "bez.xml"));
}

TEST(ExportXmlDialog, TheUploadChecksTheLoginAndTheTripNameAndSendsNothing)
{
    TOknoSTrasou t;
    testsupport::BezSbernice bez(t.ven / "run");
    TVylet vylet;
    const std::string login = "Vypl\xC5\x88te, pros\xC3\xADm, p\xC5\x99ihla\xC5\xA1ovac\xC3\xAD \xC3\xBA" "daje.";
    const std::string nazev = "Vypl\xC5\x88te, pros\xC3\xADm, n\xC3\xA1zev v\xC3\xBDletu.";
    // Two characters in both login fields are refused, while three in either one are enough: ab
    // with cde and abc with an empty password both pass. An empty trip name is refused only when
    // Vylet is null. An empty list of messages means that the checks passed.
    const struct {
        const char* jmeno;
        const char* heslo;
        const char* nazevVyletu;
        const TVylet* vylet;
        std::vector<std::string> zpravy;
    } pripady[] = {
        {"ab", "cd", "Okruh", nullptr, {login}},
        {"", "", "Okruh", &vylet, {login}},
        {"ab", "cde", "", nullptr, {nazev}},
        {"abc", "", "", &vylet, {}},
        {"abc", "de", "Okruh", nullptr, {}},
    };
    for (const auto& c : pripady) {
        TParametryExportu p = t.w.ParametryXml();
        p.OnLine = true;
        p.Vylet = c.vylet;
        TOdpovedi odpovedi(t.ven / "nic");
        okno::Potom(FExport, [&] {
            // The fields are filled after the opening, because the opening itself puts the route's
            // name into ENazevVyletu.
            FExport->EUsername->setText(QString::fromUtf8(c.jmeno));
            FExport->EPassword->setText(QString::fromUtf8(c.heslo));
            FExport->ENazevVyletu->setText(QString::fromUtf8(c.nazevVyletu));
            FExport->BExport->click();
            // The dialog stays open in all the cases, also in those that pass the checks.
            EXPECT_TRUE(FExport->isVisible()) << c.jmeno << "/" << c.heslo;
            FExport->BStorno->click();
        });
        EXPECT_FALSE(FExport->Zobraz(p));
        EXPECT_EQ(odpovedi.zpravy, c.zpravy) << c.jmeno << "/" << c.heslo << "/" << c.nazevVyletu;
        EXPECT_TRUE(odpovedi.slozky.empty()) << "no save dialog in upload mode";
    }
    EXPECT_EQ(FExport->EPassword->echoMode(), QLineEdit::Password);
}

TEST(ExportXmlDialog, TheKeysOfItsSection)
{
    TOknoSTrasou t;
    testsupport::BezSbernice bez(t.ven / "run");
    fs::create_directories(t.ven / "vystup");
    {
        // As an earlier installation left them: the name and the password scrambled.
        platform::TRegistr reg;
        reg.WriteString("FExport", "Username", ZakodujText("jan.novak"));
        // The apostrophe makes sure that a password with a quote character survives the decoding.
        reg.WriteString("FExport", "Password", ZakodujText("tajne'heslo"));
        reg.WriteString("FExport", "AdresarUlozeni", (t.ven / "vystup").string());
        FExport->NactiZRegistru(reg);
    }
    EXPECT_EQ(FExport->EUsername->text(), QStringLiteral("jan.novak"));
    EXPECT_EQ(FExport->EPassword->text(), QStringLiteral("tajne'heslo"));
    {
        platform::TRegistr reg;
        // Read through a new TRegistr, so the removal made while loading is seen from outside the
        // object that did it.
        EXPECT_FALSE(reg.ValueExists("FExport", "Password")) << "the scrambled password leaves the settings";
    }
    // The save dialog opens in the stored folder, and the chosen folder is kept.
    fs::create_directories(t.ven / "jinam");
    TOdpovedi odpovedi(t.ven / "jinam" / "r.xml");
    ASSERT_TRUE(Stiskni(t.w.ParametryXml()).vysledek);
    ASSERT_EQ(odpovedi.slozky.size(), 1u);
    // The folder noted is the one the dialog opened in, before the helper moved it to jinam.
    EXPECT_EQ(fs::path(odpovedi.slozky[0].toStdString()), t.ven / "vystup");
    platform::TRegistr ven;
    FExport->UlozDoRegistru(ven);
    EXPECT_EQ(fs::path(ven.ReadCesta("FExport", "AdresarUlozeni", "")), t.ven / "jinam");
    // The user name moves from the scrambled key Username to the plain key Uzivatel, and the old
    // key is gone.
    EXPECT_EQ(ven.ReadString("FExport", "Uzivatel", ""), "jan.novak");
    EXPECT_FALSE(ven.ValueExists("FExport", "Password"));
    EXPECT_FALSE(ven.ValueExists("FExport", "Username"));
    // Nothing in the settings file holds the password in any form.
    ven.Sync();
    const std::string soubor = testsupport::readFile(t.o.nastaveni.Soubor());
    // Only the part before the apostrophe is searched for, so an escaped quote in the file could
    // not hide the password.
    EXPECT_EQ(soubor.find("tajne"), std::string::npos);
    EXPECT_EQ(soubor.find(ZakodujText("tajne'heslo")), std::string::npos);
}
