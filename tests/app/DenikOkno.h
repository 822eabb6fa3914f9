// Shared set-up of the diary window tests: a scratch diary folder, trips and GPS files written
// here, and a stand-in user who answers the message box and the file dialogs in turn.
#pragma once
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Zprava.h"
#include "diary/Denik.h"
#include "model/Slozky.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"
#include "platform/Zip.h"
#include "tests/support/TestSupport.h"

namespace denik {

// Answers the message box with the buttons given in turn (0 first button; OK when none is
// left) and the file dialogs with the paths given in turn (cancelled when none is left or the
// path is empty). Other dialogs are left to the test.
class TUzivatel {
public:
    explicit TUzivatel(std::deque<int> tlacitka = {}, std::deque<QString> soubory = {})
        : tlacitka_(std::move(tlacitka)), soubory_(std::move(soubory))
    {
        t_.setInterval(5);
        QObject::connect(&t_, &QTimer::timeout, [this] { odpovez(); });
        t_.start();
    }
    std::vector<std::string> Zpravy;  // UTF-8
    std::vector<std::string> Dialogy; // titles of the file dialogs

private:
    void odpovez()
    {
        QWidget* m = QApplication::activeModalWidget();
        if (m && m == FZprava) {
            Zpravy.push_back(FZprava->LText->text().toStdString());
            int b = 0;
            if (!tlacitka_.empty()) {
                b = tlacitka_.front();
                tlacitka_.pop_front();
            }
            if (FZprava->SadaTlacitek == TFZprava::SadaOk || b == 0)
                FZprava->B1Click();
            else if (b == 1)
                FZprava->B2Click();
            else
                FZprava->B3Click();
        } else if (auto* d = qobject_cast<QFileDialog*>(m)) {
            Dialogy.push_back(d->windowTitle().toStdString());
            QString s;
            if (!soubory_.empty()) {
                s = soubory_.front();
                soubory_.pop_front();
            }
            if (s.isEmpty()) {
                d->reject();
            } else {
                d->selectFile(s);
                static_cast<QDialog*>(d)->accept();
            }
        }
    }
    std::deque<int> tlacitka_;
    std::deque<QString> soubory_;
    QTimer t_;
};

// The diary folder (and with it "kola.txt") in a scratch folder for the test.
class TSlozkaDeniku {
public:
    TSlozkaDeniku()
    {
        if (const char* s = std::getenv("XDG_DATA_HOME"))
            puvodni_ = s, byla_ = true;
        setenv("XDG_DATA_HOME", (dir_.path() / "data").c_str(), 1);
    }
    ~TSlozkaDeniku()
    {
        if (byla_)
            setenv("XDG_DATA_HOME", puvodni_.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    const std::filesystem::path& Slozka() const { return dir_.path(); }

private:
    testsupport::ScratchDir dir_;
    std::string puvodni_;
    bool byla_ = false;
};

inline platform::TDatumCas Den(int r, int m, int d) { return *platform::encodeDate(r, m, d); }
inline platform::TDatumCas Cas(int h, int m) { return *platform::encodeTime(h, m, 0); }

// A trip with the fields the list shows.
inline TVylet Vylet(int id, const char* nazevUtf8, platform::TDatumCas datum, double km, int pocasi = 0,
                    int vitr = 0, platform::TDatumCas od = 0, platform::TDatumCas do_ = 0)
{
    TVylet v;
    v.ID = id;
    v.Nazev = platform::utf8ToCp1250(nazevUtf8);
    v.Datum = datum;
    v.Vzdalenost = km;
    v.Pocasi = pocasi;
    v.Vitr = vitr;
    v.CasOd = od;
    v.CasDo = do_;
    return v;
}

// A diary text of the trips.
inline std::filesystem::path DenikText(const std::filesystem::path& soubor, const std::vector<TVylet>& vylety)
{
    TDenik d(soubor.parent_path() / "pomocny.dnz");
    for (const TVylet& v : vylety)
        d.Pridej(new TVylet(v));
    EXPECT_TRUE(d.UlozDoSouboru(soubor));
    return soubor;
}

// Degrees of latitude along a meridian for a length in km, as the program measures it.
inline double Stupnu(double km) { return km * 360 / 40074.1558891914; }

// A GPX track along a meridian: each point its latitude, height and UTC time (or none).
struct TBod {
    double sirka;
    double vyska;
    const char* cas;
};
inline std::string Gpx(const std::vector<TBod>& body)
{
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"test\">\n"
                    "<trk><name>t</name><trkseg>\n";
    for (const TBod& b : body) {
        char r[200];
        std::snprintf(r, sizeof r, "<trkpt lat=\"%.9f\" lon=\"16\"><ele>%g</ele>", b.sirka, b.vyska);
        s += r;
        if (b.cas)
            s += std::string("<time>") + b.cas + "</time>";
        s += "</trkpt>\n";
    }
    return s + "</trkseg></trk>\n</gpx>\n";
}

// A track of 50.26 km from 9:15 to 11:45 on 5.8.2019.
inline std::string GpxOkruh()
{
    return Gpx({{50, 300, "2019-08-05T09:15:00Z"},
                {50 + Stupnu(25), 420, "2019-08-05T10:30:00Z"},
                {50 + Stupnu(50.26), 310, "2019-08-05T11:45:00Z"}});
}

inline std::vector<std::string> Cleny(const std::filesystem::path& archiv)
{
    platform::TZip z;
    std::string chyba;
    if (!std::filesystem::exists(archiv) || !z.Otevri(testsupport::readFile(archiv), chyba))
        return {};
    return z.Nazvy();
}

} // namespace denik
