// Takes pictures of the diary statistics window and of its exported chart over a diary, and of
// the service window over a service file of the same bikes with the diary's kilometres read in.
// Usage: snimek-statistika DIARY OUT_DIR
// The pictures under docs/ are of a diary of the real tracks under ../shared/data/gps, made by
//   sordana-diary add EMPTY.dnk real.dnz ../shared/data/gps/*.gpx ../shared/data/gps/*.kml
//       ../shared/data/gps/*.plt   (one command line)
#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Servis.h"
#include "app/Statistika.h"
#include "app/Unit1Seznamy.h"
#include "app/Zprava.h"
#include "diary/Denik.h"
#include "diary/GrafStatistiky.h"
#include "diary/Servis.h"
#include "model/NazvyKonstant.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"
#include "tools/Snimek.h"

namespace fs = std::filesystem;

namespace {

std::string C(const char* utf8) { return platform::utf8ToCp1250(utf8); }

bool Uloz(const QImage& obraz, const fs::path& soubor)
{
    if (obraz.save(QString::fromStdString(soubor.string()), "PNG"))
        return true;
    std::fprintf(stderr, "%s could not be written\n", soubor.c_str());
    return false;
}

// A few service records on the diary's bikes, dated between its trips.
void NaplnServis(TServis& servis, const TDenik& denik)
{
    struct TPolozka {
        int den, mesic, rok;
        const char* komponenta;
        const char* popis;
        double cena;
        const char* mena;
    };
    const TPolozka polozky[] = {
        {3, 5, 2010, "Řetěz", "výměna řetězu", 450, "Kč"},
        {14, 6, 2013, "Pláště", "nové pláště 42 mm", 1290, "Kč"},
        {2, 8, 2015, "Brzdy", "destičky vpředu", 18.5, "EUR"},
        {20, 3, 2019, "Kazeta", "kazeta 11-34", 890, "Kč"},
        {1, 9, 2024, "Servis", "celková prohlídka", 60, "EUR"},
    };
    const std::string kolo = !denik.Vylety.empty() && !denik.Vylety.front()->Kolo.empty() ? denik.Vylety.front()->Kolo
                                                                                        : C("Horské");
    for (const TPolozka& p : polozky) {
        auto* z = new TZaznam;
        z->Datum = *platform::encodeDate(p.rok, p.mesic, p.den);
        z->Kolo = kolo;
        z->Komponenta = C(p.komponenta);
        z->Popis = C(p.popis);
        z->Cena = p.cena;
        z->Mena = C(p.mena);
        servis.Pridej(z);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DIARY OUT_DIR\n", argv[0]);
        return 2;
    }
    const fs::path soubor = argv[1];
    const fs::path vystup = argv[2];
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    FZprava = new TFZprava;
    TDenik denik(tmp.filePath(QStringLiteral("statistika.dnz")).toStdString());
    const TVysledekDeniku v = MalaPripona(soubor) == ".dnz" ? denik.OtevriDnz(soubor) : denik.NactiZeSouboru(soubor);
    if (!v) {
        std::fprintf(stderr, "%s: %s\n", soubor.c_str(), platform::cp1250ToUtf8(v.Chyba).c_str());
        return 1;
    }
    // Every trip on one bike, as a rider with one bike keeps them.
    for (auto& t : denik.Vylety)
        if (t->Kolo.empty())
            t->Kolo = C("Horské");

    TFStatistika okno;
    okno.resize(700, 470);
    okno.Otevri(denik, &TNazvyKonstant::Vestavene());
    okno.show();
    QApplication::processEvents();
    okno.Prepocitej();
    QApplication::processEvents();
    if (!Uloz(okno.grab().toImage(), vystup / "statistika.png") ||
        !Uloz(SpojGrafStatistiky(okno.Graf), vystup / "statistika-graf.png"))
        return 1;
    okno.hide();

    // The service window over records of the same bike, with the diary's kilometres read in.
    TFServis servis;
    NaplnServis(*servis.Zaznamy, denik);
    servis.resize(760, 420);
    servis.Otevri();
    servis.DTDoChange();
    // The distances come from the diary file with the bike set on its trips.
    const fs::path sKoly = tmp.filePath(QStringLiteral("km.dnk")).toStdString();
    if (const TVysledekDeniku u = denik.UlozDoSouboru(sKoly); !u || !servis.NactiKm(sKoly)) {
        std::fprintf(stderr, "the diary's kilometres could not be read\n");
        return 1;
    }
    servis.LVZaznamy->Vyber(1);
    servis.show();
    QApplication::processEvents();
    if (!Uloz(servis.grab().toImage(), vystup / "servis.png"))
        return 1;
    servis.hide();
    return 0;
}
