// Draws the first page of the printed itinerary of a route over a generated area into a picture
// of an A4 page at 100 pixels per inch, with the stored choices of the itinerary print dialog.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

#include "mapview/Piktogramy.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "publishing/Tisk.h"
#include "tools/Snimek.h"
#include "tools/TrasaPresOblast.h"

int main(int argc, char** argv)
{
    const auto argumenty = CtiArgumentySnimku(argc, argv);
    if (!argumenty)
        return 2;
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    TOblast* o = OknoSOblastiSnimku(tmp, 900);
    if (!o)
        return 1;
    std::unique_ptr<TTrasa> trasa = trasapresoblast::NajdiTrasu(*o, 25);
    trasa->Nazev = "Okruh h\xF8" "ebeny";
    TNazvyKonstant nazvy;
    nazvy.NastavVestavene();
    TVolbyItinerare volby = NactiVolbyItinerare();

    // A4 portrait at 100 pixels per inch; the itinerary stops at the first page.
    QImage strana(827, 1169, QImage::Format_RGB32);
    strana.setDotsPerMeterX(3937);
    strana.setDotsPerMeterY(3937);
    strana.fill(Qt::white);
    {
        QPainter p(&strana);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        bool dalsi = false;
        KresliItinerar(p, strana.width(), strana.height(), false, trasa->Nazev, *trasa, &ILItinerar(), nazvy,
                       volby.Nepojmenovane, volby.AutoNazev, 0, volby.Sloupce, [&] {
                           // Later pages are drawn off the picture.
                           if (!dalsi)
                               p.setClipRect(QRect());
                           dalsi = true;
                       });
    }
    if (!strana.save(argumenty->vystup)) {
        std::fprintf(stderr, "the picture could not be written\n");
        return 1;
    }
    Form1->TrasaZmenena = false;
    delete Form1;
    return 0;
}
