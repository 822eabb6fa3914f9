// Writes a contact sheet of all pictograms (each at 16 x 16, at 32 x 32 and over a map-coloured
// ground, with its index beneath) to a PNG file, for reviewing the symbols.
#include <cstdio>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "mapview/Piktogramy.h"

namespace {

// Draws three picture lists one below another onto a single image and saves it as PNG. main first
// counts the grid rows to size the image, then passes a running y through Sekce, which draws a
// heading and hands each index to Bunka for its cell. The sizes here feed both the image size and
// the cell positions, so the two stay in step.
constexpr int SirkaBunky = 84;
constexpr int VyskaBunky = 58;
constexpr int Sloupcu = 12;

// One cell: the small picture, the large one, the small one over a map-like ground, the index.
void Bunka(QPainter& p, const TSeznamObrazku& seznam, int index, int x, int y)
{
    p.fillRect(x, y, SirkaBunky - 2, VyskaBunky - 2, QColor(250, 250, 250));
    p.setPen(QColor(215, 215, 215));
    // An outline covers one pixel more than the width and height given, so 3 less here ends on the
    // same edge as the fill's 2 less.
    p.drawRect(x, y, SirkaBunky - 3, VyskaBunky - 3);
    if (seznam.MaObrazek(index)) {
        p.drawImage(QPoint(x + 5, y + 12), seznam.Obrazek(index, false));
        p.drawImage(QRectF(x + 25, y + 4, 32, 32), seznam.Obrazek(index, true));
        p.fillRect(x + 60, y + 9, 20, 22, QColor(214, 232, 180));
        p.setPen(QColor(60, 60, 60));
        p.drawLine(x + 60, y + 20, x + 80, y + 20);
        p.drawImage(QPoint(x + 62, y + 12), seznam.Obrazek(index, false));
    }
    p.setPen(seznam.MaObrazek(index) ? QColor(20, 20, 20) : QColor(170, 170, 170));
    p.drawText(QRect(x, y + 38, SirkaBunky - 2, 16), Qt::AlignCenter, QString::number(index));
}

int Sekce(QPainter& p, const TSeznamObrazku& seznam, const QString& nadpis, int y)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(8, y + 18, nadpis);
    y += 26;
    f.setPixelSize(11);
    f.setBold(false);
    p.setFont(f);
    for (int i = 0; i < seznam.Pocet(); ++i)
        Bunka(p, seznam, i, 8 + (i % Sloupcu) * SirkaBunky, y + (i / Sloupcu) * VyskaBunky);
    // Rounds up to whole rows: 25 pictures give (25 + 11) / 12 = 3 rows, or 174 pixels. An empty
    // list adds none, only its heading and gap.
    return y + ((seznam.Pocet() + Sloupcu - 1) / Sloupcu) * VyskaBunky + 8;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sordana-pictograms OUTPUT.png\n");
        return 2;
    }
    // Must come before the application object, which picks its platform plugin when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const TSeznamObrazku& itinerar = ILItinerar();
    const TSeznamObrazku& statistika = ILStatistika();
    const TSeznamObrazku& pocasi = ILPocasiVetry();
    const int radku = (itinerar.Pocet() + Sloupcu - 1) / Sloupcu +
                      (statistika.Pocet() + Sloupcu - 1) / Sloupcu +
                      (pocasi.Pocet() + Sloupcu - 1) / Sloupcu;
    // Each section takes 34 pixels besides its rows: 26 for the heading, 8 for the gap below.
    QImage list(16 + Sloupcu * SirkaBunky, 3 * 34 + 16 + radku * VyskaBunky,
                QImage::Format_RGB32);
    list.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&list);
        int y = 4;
        y = Sekce(p, itinerar, QStringLiteral("ILItinerar"), y);
        y = Sekce(p, statistika, QStringLiteral("ILStatistika"), y);
        Sekce(p, pocasi, QStringLiteral("ILPocasiVetry"), y);
    }
    if (!list.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "sordana-pictograms: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
