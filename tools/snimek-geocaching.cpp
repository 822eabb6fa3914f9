// Takes a picture of the geocache window over the main window with the demo map open: the demo
// map is written into a scratch folder, the cache files given are read into the window, and the
// two windows are painted into one picture as they stand on screen.
//
//   sordana-snimek-geocaching OUT.png CACHE_FILE...
#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolBar>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Geocaching.h"
#include "app/Nastaveni.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1.h"
#include "app/Zprava.h"
#include "gps/Gps.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Registr.h"
#include "tools/Snimek.h"
#include "tools/gen/Demo.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.png CACHE_FILE...\n", argv[0]);
        return 2;
    }
    const QString vystup = QString::fromLocal8Bit(argv[1]);
    std::vector<std::filesystem::path> soubory(argv + 2, argv + argc);
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    TForm1* okno = OknoSDememSnimku(tmp, 1100, 760);
    if (!okno || !FGeocaching) {
        std::fprintf(stderr, "no demo area opened\n");
        return 1;
    }
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    FGeocaching->Zobraz(okno->Oblast, okno->Mapa, okno->Stat, okno->Trasa, okno->MGeocaching, okno->BGeocaching,
                        okno->Progress);
    FGeocaching->resize(470, 260);
    FGeocaching->move(TForm1::PoziceVedleMapy(okno->frameGeometry(), okno->size(), okno->PHorni->height()));
    if (!FGeocaching->NactiKese(soubory)) {
        std::fprintf(stderr, "the cache files could not be read\n");
        return 1;
    }
    // The real caches lie far from the demo area, most of them within a few streets of each
    // other: they are spread over the middle of the area's places in the order in which they lie
    // east to west and north to south, so the map shows each of them among its paths.
    double w = 1e9, e = -1e9, s = 1e9, n = -1e9;
    for (TUzel* u = okno->Oblast->Uzly->VratPrvni(); u; u = okno->Oblast->Uzly->VratDalsi()) {
        w = std::min(w, u->ZemDelka);
        e = std::max(e, u->ZemDelka);
        s = std::min(s, u->ZemSirka);
        n = std::max(n, u->ZemSirka);
    }
    std::vector<TWpt*> kese;
    for (int i = 0; i < FGeocaching->LVKese->Model()->VratPocet(); ++i)
        kese.push_back(FGeocaching->Kes(i));
    const auto rozloz = [&](double TWpt::*osa, double z0, double z1) {
        std::vector<TWpt*> poradi = kese;
        std::stable_sort(poradi.begin(), poradi.end(), [osa](const TWpt* a, const TWpt* b) { return a->*osa < b->*osa; });
        for (std::size_t i = 0; i < poradi.size(); ++i)
            poradi[i]->*osa = z0 + (z1 - z0) * (0.25 + 0.5 * double(i + 1) / double(poradi.size() + 1));
    };
    rozloz(&TWpt::ZemDelka, w, e);
    rozloz(&TWpt::ZemSirka, s, n);
    okno->BCelaMapaClick();
    FGeocaching->LVKese->Vyber(0);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();

    QImage obraz = okno->grab().toImage();
    {
        QPainter p(&obraz);
        const QPoint kde = FGeocaching->pos() - okno->pos();
        p.drawPixmap(kde, FGeocaching->grab());
        p.setPen(Qt::darkGray);
        p.drawRect(QRect(kde, FGeocaching->size()).adjusted(0, 0, -1, -1));
    }
    const bool ok = obraz.save(vystup);
    if (!ok)
        std::fprintf(stderr, "the picture could not be written\n");
    FGeocaching->Zmeneno = false;
    okno->TrasaZmenena = false;
    okno->close();
    delete okno;
    return ok ? 0 : 1;
}
