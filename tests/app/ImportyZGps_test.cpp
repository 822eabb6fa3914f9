// In editing mode the places and paths of GPS files come into the area through the editing panel's
// import dialogs: every file format of the readers, one journal group per import, and the main
// window's undo taking the whole import back at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/Admin.h"
#include "app/ImportOkna.h"
#include "app/Unit1.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "tests/app/Unit1Okno.h"

namespace {

namespace fs = std::filesystem;

std::string c(double v) { return platform::formatGeneral(v); }

// The main window in editing mode over a generated area; (x0, y0) is the middle of the area.
struct TUpravy {
    okno::TOkno o;
    TForm1& w = *o.w;
    testsupport::ScratchDir d;
    double x0 = 0, y0 = 0;
    TUpravy()
    {
        o.OtevriVRezimuUprav({21}, 21);
        x0 = (w.Oblast->Zapad + w.Oblast->Vychod) / 2;
        y0 = (w.Oblast->Jih + w.Oblast->Sever) / 2;
    }
    // Opens the panel from its menu item and runs one import dialog on the files through the
    // panel's button, as a user picks them and presses Start.
    void importuj(QPushButton* TFAdmin::*tlacitko, TFImportZaklad* dialog, const std::vector<fs::path>& soubory)
    {
        QStringList vybrane;
        for (const fs::path& s : soubory)
            vybrane << QString::fromStdString(s.string());
        dialog->VyberSoubory = [vybrane](const QString&) { return vybrane; };
        okno::Potom(FAdmin, [&, tlacitko, dialog] {
            okno::Potom(dialog, [dialog] {
                QTest::mouseClick(dialog->BProchazet, Qt::LeftButton);
                QTest::mouseClick(dialog->BOK, Qt::LeftButton);
            });
            QTest::mouseClick(FAdmin->*tlacitko, Qt::LeftButton);
            QTest::mouseClick(FAdmin->BZavrit, Qt::LeftButton);
        });
        w.MPanelUprav->trigger();
        dialog->VyberSoubory = nullptr;
    }
    bool zpetNabizeno() const { return w.MZpet->isEnabled() && w.BZpet->isEnabled(); }
};

} // namespace

TEST(ImportyZGps, PlacesFromWaypointAndPlacemarkFilesAreOneUndoStep)
{
    TUpravy t;
    ASSERT_TRUE(t.w.Mapa && t.w.Mapa->RezimUprav);
    if (!FImportMist)
        FImportMist = new TFImportMist(&t.w);
    // An OziExplorer waypoint file (a name with '|', which no journal line holds; a kind word, an
    // importance and a height word in the description, its comma stored as byte 209) and a KML
    // placemark.
    testsupport::writeFile(t.d / "body.wpt", "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\n"
                                             "Reserved 3\r\n"
                                             "1,Studna|Dolni," + c(t.y0) + "," + c(t.x0) +
                                                 ",,0,1,3,0,65535,hrad;3;v=512\xD1" "5,0,0,0,-777,6,0,17\r\n"
                                                 "2,Chata," + c(t.y0 + 0.01) + "," + c(t.x0) +
                                                 ",,0,1,3,0,65535,,0,0,0,1000,6,0,17\r\n");
    testsupport::writeFile(t.d / "vrch.kml", "<kml><Document><Placemark><name>Vrch</name><Point><coordinates>" +
                                                 c(t.x0 + 0.01) + "," + c(t.y0) +
                                                 ",700</coordinates></Point></Placemark></Document></kml>");
    TOblast& oblast = *t.w.Oblast;
    const int mist = oblast.Uzly->VratPocet();
    ASSERT_FALSE(t.zpetNabizeno());
    t.importuj(&TFAdmin::BImportUzlu, FImportMist, {t.d / "body.wpt", t.d / "vrch.kml"});
    ASSERT_EQ(oblast.Uzly->VratPocet(), mist + 3);
    ASSERT_EQ(oblast.Report.size(), 5u);
    EXPECT_EQ(oblast.Report.front(), "ZACATEK");
    EXPECT_EQ(oblast.Report.back(), "KONEC");
    std::vector<std::string> nazvy;
    for (TUzel* u = oblast.Uzly->VratPrvni(); u; u = oblast.Uzly->VratDalsi())
        if (u->Nazev == "Studna/Dolni" || u->Nazev == "Chata" || u->Nazev == "Vrch") {
            nazvy.push_back(u->Nazev);
            if (u->Nazev == "Studna/Dolni") {
                EXPECT_EQ(u->Dulezitost, 3);
                EXPECT_EQ(u->Vyska, 512.5);
            } else if (u->Nazev == "Chata") {
                EXPECT_EQ(u->Vyska, 305) << "1000 ft";
            }
        }
    EXPECT_EQ(nazvy.size(), 3u);
    EXPECT_TRUE(t.zpetNabizeno());
    t.w.MZpet->trigger();
    EXPECT_EQ(oblast.Uzly->VratPocet(), mist) << "one undo takes the whole import";
}

TEST(ImportyZGps, PathsFromTrackFilesOfEveryFormatAreOneUndoStep)
{
    TUpravy t;
    if (!FImportCest)
        FImportCest = new TFImportCest(&t.w);
    // Two tracks in an OziExplorer file (the flag 1 starts the second), a KML line and a GPX track.
    std::string plt = "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
                      "0,2,255,,0,0,2,8421376\r\n4\r\n";
    for (int i = 0; i < 4; ++i)
        plt += c(t.y0 + 0.01 * i) + "," + c(t.x0) + "," + (i == 0 || i == 2 ? "1" : "0") + ",1000.0,0,,\r\n";
    testsupport::writeFile(t.d / "stopy.plt", plt);
    testsupport::writeFile(t.d / "cara.kml", "<kml><Document><Placemark><LineString><coordinates>" + c(t.x0) + "," +
                                                 c(t.y0) + ",0 " + c(t.x0 + 0.02) + "," + c(t.y0 + 0.02) +
                                                 ",0</coordinates></LineString></Placemark></Document></kml>");
    testsupport::writeFile(t.d / "stopa.gpx", "<gpx><trk><trkseg><trkpt lat=\"" + c(t.y0) + "\" lon=\"" + c(t.x0 + 0.03) +
                                                  "\"><ele>300</ele></trkpt><trkpt lat=\"" + c(t.y0 + 0.03) + "\" lon=\"" +
                                                  c(t.x0 + 0.03) + "\"><ele>320</ele></trkpt></trkseg></trk></gpx>");
    TOblast& oblast = *t.w.Oblast;
    const int cest = oblast.Hrany->VratPocet();
    t.importuj(&TFAdmin::BImportHran, FImportCest, {t.d / "stopy.plt", t.d / "cara.kml", t.d / "stopa.gpx"});
    EXPECT_EQ(oblast.Hrany->VratPocet(), cest + 4);
    ASSERT_EQ(oblast.Report.size(), 6u);
    EXPECT_EQ(oblast.Report.front(), "ZACATEK");
    EXPECT_EQ(oblast.Report.back(), "KONEC");
    EXPECT_TRUE(t.zpetNabizeno());
    t.w.MZpet->trigger();
    EXPECT_EQ(oblast.Hrany->VratPocet(), cest) << "one undo takes the whole import";
}
