// Shared set-up of the main window tests: scratch settings, a generated area in a scratch map
// folder, a route walked through it, and a stand-in user who answers the modal dialogs.
#pragma once
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "app/Zprava.h"
#include "mapview/Mapa.h"
#include "model/Grafika.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "model/Trasa.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/TestSupport.h"
#include "tools/gen/Generator.h"
#include "tools/gen/Sousede.h"

namespace okno {

// The area the tests open: generated into the map folder and read back with the area loader.
inline std::unique_ptr<TOblast> NactiOblast(const std::filesystem::path& slozka, int cislo, int mist)
{
    gen::Nastaveni n;
    n.mist = mist;
    n.cislo = cislo;
    n.seed = 11;
    n.nazev = "Hřebeny";
    if (!gen::generuj(n, slozka))
        return nullptr;
    auto o = std::make_unique<TOblast>();
    o->NastavSoubor(std::to_string(cislo));
    if (!o->Nacti(slozka, true, true))
        return nullptr;
    return o;
}

// A route of up to `useku` legs, never returning to a place.
inline std::unique_ptr<TTrasa> ProjdiOblast(TOblast& o, int useku, int id, const std::string& nazev)
{
    // From the first place with two paths on whose walk runs the full length; the longest walk
    // when none does (a place at an area's edge may lead only into a dead end).
    std::unique_ptr<TTrasa> nejdelsi;
    std::vector<TUzel*> starty;
    for (TUzel* s = o.Uzly->VratPrvni(); s; s = o.Uzly->VratDalsi())
        if (s->VratPocetHran() >= 2)
            starty.push_back(s);
    for (TUzel* start : starty) {
        auto t = std::make_unique<TTrasa>();
        t->ID = id;
        t->Nazev = nazev;
        TUzel* u = start;
        t->PridejStart(u);
        std::set<TUzel*> byl{u};
        int prislo = 0;
        for (int i = 0; i < useku; ++i) {
            THrana* dalsi = nullptr;
            TUzel* cil = nullptr;
            for (THrana* h : u->Hrany()) {
                TUzel* druhy = h->Uzel1 == u ? h->Uzel2 : h->Uzel1;
                if (druhy && !byl.count(druhy)) {
                    dalsi = h;
                    cil = druhy;
                    break;
                }
            }
            if (!dalsi)
                break;
            t->PridejCestu(dalsi, cil);
            byl.insert(cil);
            u = cil;
            ++prislo;
        }
        if (prislo == useku)
            return t;
        if (!nejdelsi || t->Uzly->VratPocet() > nejdelsi->Uzly->VratPocet())
            nejdelsi = std::move(t);
    }
    if (!nejdelsi) {
        nejdelsi = std::make_unique<TTrasa>();
        nejdelsi->ID = id;
        nejdelsi->Nazev = nazev;
    }
    return nejdelsi;
}

// Whether the picture has a pixel of the colour (0x00BBGGRR) within r pixels of (x, y), in
// widget pixels.
inline bool MaBarvu(const QImage& obraz, int x, int y, int r, TColor barva)
{
    const QColor c(int(barva & 0xFF), int((barva >> 8) & 0xFF), int((barva >> 16) & 0xFF));
    const qreal dpr = obraz.devicePixelRatio();
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const QPoint p(int((x + dx) * dpr), int((y + dy) * dpr));
            if (!obraz.rect().contains(p))
                continue;
            const QColor q = obraz.pixelColor(p);
            if (std::abs(q.red() - c.red()) < 40 && std::abs(q.green() - c.green()) < 40 &&
                std::abs(q.blue() - c.blue()) < 40)
                return true;
        }
    return false;
}

// What the stand-in user saw in one modal dialog.
struct TDialog {
    bool zprava = false;        // the message box; otherwise another dialog
    std::string text;           // the message (UTF-8), or the dialog's object name
    int ikona = -1;
    int sada = -1;              // the message box's button set
    std::string titulek = {};   // the dialog's caption (UTF-8)
};

// Answers every modal dialog that opens while it lives: the message box with OK when that is its
// one button and otherwise with the button of `odpoved` (0, 1 or 2), a file dialog with `soubor`
// (cancelled when empty) under its filter number `filtr` (from 1; 0 leaves the filter), any other
// dialog with Cancel.
class TUzivatel {
public:
    explicit TUzivatel(int odpoved = 0, QString soubor = {}, int filtr = 0)
        : odpoved_(odpoved), soubor_(std::move(soubor)), filtr_(filtr)
    {
        casovac_.setInterval(5);
        QObject::connect(&casovac_, &QTimer::timeout, [this] { odpovez(); });
        casovac_.start();
    }
    std::vector<TDialog> Videl;

private:
    void odpovez()
    {
        QWidget* m = QApplication::activeModalWidget();
        if (!m)
            return;
        if (m == FZprava) {
            Videl.push_back({true, FZprava->LText->text().toStdString(), FZprava->Ikona, FZprava->SadaTlacitek});
            if (odpoved_ == 0 || FZprava->SadaTlacitek == TFZprava::SadaOk)
                FZprava->B1Click();
            else if (odpoved_ == 1)
                FZprava->B2Click();
            else
                FZprava->B3Click();
        } else if (auto* d = qobject_cast<QFileDialog*>(m)) {
            Videl.push_back({false, d->objectName().toStdString(), -1, -1, d->windowTitle().toStdString()});
            if (filtr_ > 0 && filtr_ <= d->nameFilters().size())
                d->selectNameFilter(d->nameFilters()[filtr_ - 1]);
            if (soubor_.isEmpty())
                d->reject();
            else {
                d->selectFile(soubor_);
                static_cast<QDialog*>(d)->accept();
            }
        } else if (auto* d = qobject_cast<QDialog*>(m)) {
            Videl.push_back({false, d->objectName().toStdString(), -1});
            d->reject();
        }
    }
    int odpoved_;
    QString soubor_;
    int filtr_;
    QTimer casovac_;
};

// Answers only the message box, with its first button, and keeps its texts (UTF-8); the windows
// under test are driven by the test itself.
class TZpravy {
public:
    TZpravy()
    {
        casovac_.setInterval(5);
        QObject::connect(&casovac_, &QTimer::timeout, [this] {
            if (QApplication::activeModalWidget() != FZprava)
                return;
            Videl.push_back(FZprava->LText->text().toStdString());
            FZprava->B1Click();
        });
        casovac_.start();
    }
    std::vector<std::string> Videl;

private:
    QTimer casovac_;
};

// Runs `f` once `okno` is the modal window. The timer that waits is returned; it is stopped once
// it has run.
inline QTimer* Potom(QWidget* okno, std::function<void()> f)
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
    return t;
}

// A shown main window over a scratch settings store and map folder.
struct TOkno {
    testsupport::DocasneNastaveni nastaveni;
    testsupport::ScratchDir mapy;
    std::unique_ptr<TForm1> w;

    TOkno()
    {
        w = std::make_unique<TForm1>();
        FNast->Prostredi.SlozkaMap = mapy.path().string() + "/";
        w->show();
        QApplication::processEvents();
    }
    ~TOkno()
    {
        // Nothing may ask at the end of a test.
        w->TrasaZmenena = false;
    }

    // Opens the generated area with a map view, as the opening of areas does.
    void OtevriOblast(int mist = 150)
    {
        w->Oblast = NactiOblast(mapy.path(), 7, mist).release();
        ASSERT_NE(w->Oblast, nullptr);
        w->Mapa = new TMapa;
        w->PrizpusobVelikost();
        QApplication::processEvents();
    }

    // Generates neighbouring areas of 60 places with these numbers into the map folder, opens area
    // `otevrit` of them as the opening of areas does and switches editing mode on.
    void OtevriVRezimuUprav(std::vector<int> cisla, int otevrit)
    {
        gen::NastaveniSousedu n;
        n.zaklad.mist = 60;
        n.zaklad.seed = 5;
        n.cisla = std::move(cisla);
        ASSERT_TRUE(gen::generujSousedy(n, mapy.path()).Ok());
        w->Stat->NactiHlavickyOblasti(mapy.path());
        w->Stat->OtevreneOblasti.Vyprazdni();
        w->Stat->OtevreneOblasti.Pridej(NajdiHlavickuOblasti(w->Stat->Hlavicky, otevrit));
        w->OtevriOblasti(true);
        QApplication::processEvents();
        w->MRezimUprav->trigger();
    }
};

} // namespace okno
