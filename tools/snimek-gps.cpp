// Takes pictures of the GPS records window and the track window over the demo map: a real GPS
// track is loaded through the window's worker, moved as a whole onto the demo area (the real
// file lies elsewhere), listed, shown on the map and opened in the track window. Usage:
// snimek-gps GPX_FILE OUT_DIR
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/GpsZaznamy.h"
#include "app/Nastaveni.h"
#include "app/Stopa.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "app/Zprava.h"
#include "mapview/Mapa.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "tools/Snimek.h"
#include "tools/gen/Demo.h"

namespace fs = std::filesystem;

namespace {

// The main window's picture with the tool window laid over it where it stands on the screen.
QImage SOknem(QWidget& hlavni, QWidget& okno, QPoint kde)
{
    QImage obraz = hlavni.grab().toImage();
    QPainter p(&obraz);
    p.drawPixmap(kde, okno.grab());
    p.setPen(QColor(90, 90, 90));
    p.drawRect(QRect(kde, okno.size()).adjusted(0, 0, -1, -1));
    return obraz;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GPX_FILE OUT_DIR\n", argv[0]);
        return 2;
    }
    const fs::path gpx = argv[1];
    const fs::path vystup = argv[2];
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    const fs::path demo = tmp.filePath(QStringLiteral("demo")).toStdString();
    if (const std::string chyba = gen::vytvorDemo(demo); !chyba.empty()) {
        std::fprintf(stderr, "the demo map could not be written: %s\n", chyba.c_str());
        return 1;
    }
    Form1 = new TForm1;
    FNast->Prostredi.SlozkaMap = (demo / "mapy").string() + "/";
    FNast->Mapa.Detail = 5;
    Form1->resize(1100, 760);
    Form1->show();
    QApplication::processEvents();
    auto* o = new TOblast;
    o->NastavSoubor(std::to_string(gen::kDemoCisla[1]));
    if (!o->Nacti(demo / "mapy", true, true)) {
        std::fprintf(stderr, "the demo area could not be read\n");
        return 1;
    }
    Form1->Oblast = o;
    Form1->Mapa = new TMapa;
    Form1->NastavZobrazeniMapy();
    Form1->PrizpusobVelikost();
    Form1->BCelaMapaClick();
    Form1->NastavTitulek();
    QApplication::processEvents();

    // The middle of the area's places, where the track's middle is moved to.
    double w = 1e9, e = -1e9, s = 1e9, n = -1e9;
    for (TUzel* u = o->Uzly->VratPrvni(); u; u = o->Uzly->VratDalsi()) {
        w = std::min(w, u->ZemDelka);
        e = std::max(e, u->ZemDelka);
        s = std::min(s, u->ZemSirka);
        n = std::max(n, u->ZemSirka);
    }
    const double cilX = (w + e) / 2, cilY = (s + n) / 2;
    FGps->Ctecky = [cilX, cilY](const std::string& pripona) -> TCteckaGps {
        const TCteckaGps skutecna = CteckaProPriponu(pripona);
        if (!skutecna)
            return {};
        return [=](TGpx& g, const fs::path& f, const TSluzbaVysek* sluzba) {
            const TVysledekGpx r = skutecna(g, f, sluzba);
            double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
            for (const TTrack* t : g.Tracks)
                for (const TPlt* b : *t) {
                    x0 = std::min(x0, b->ZemDelka);
                    x1 = std::max(x1, b->ZemDelka);
                    y0 = std::min(y0, b->ZemSirka);
                    y1 = std::max(y1, b->ZemSirka);
                }
            for (TTrack* t : g.Tracks)
                for (TPlt* b : *t) {
                    b->ZemDelka += cilX - (x0 + x1) / 2;
                    b->ZemSirka += cilY - (y0 + y1) / 2;
                }
            return r;
        };
    };
    // The notice of what the file lacks (heights without an elevation service) is answered.
    QTimer odpoved;
    QObject::connect(&odpoved, &QTimer::timeout, [] {
        if (FZprava && QApplication::activeModalWidget() == FZprava)
            FZprava->B1Click();
    });
    odpoved.start(5);
    // Both windows at their first size, as a user first sees them.
    const QPoint kde(40, Form1->PHorni->height() + 40);
    FGps->move(Form1->mapToGlobal(kde));
    FGps->Zobraz(Form1->ProstrediGps(), gpx);
    for (int i = 0; FGps->Nacitani() && i < 60000; ++i) {
        QApplication::processEvents();
        QThread::msleep(1);
    }
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    if (FGps->LVTracks->Model()->VratPocet() == 0) {
        std::fprintf(stderr, "no track was loaded from %s\n", gpx.c_str());
        return 1;
    }
    std::error_code ec;
    fs::create_directories(vystup, ec);
    bool ok = SOknem(*Form1, *FGps, kde).save(QString::fromStdString((vystup / "gps-zaznamy.png").string()));

    auto* stopa = static_cast<TTrack*>(FGps->LVTracks->Model()->Radek(0)->Data);
    // Its first opening: filled, then shown, as the GPS window's "Detail..." does.
    FStopa->Otevri(stopa, Form1->Oblast, Form1->Stat, &Form1->Nazvy, false);
    FStopa->show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    FStopa->LVTrack->Vyber(400);
    QApplication::processEvents();
    ok = SOknem(*Form1, *FStopa, QPoint(200, 60)).save(QString::fromStdString((vystup / "detail-stopy.png").string())) &&
         ok;
    FStopa->hide();
    FGps->close();
    if (!ok) {
        std::fprintf(stderr, "the pictures could not be written\n");
        return 1;
    }
    Form1->TrasaZmenena = false;
    delete Form1;
    return 0;
}
