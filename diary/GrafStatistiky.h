// The diary statistics chart drawn from the summed periods: the axes strip with the two scales
// and their upright titles, the bars with their values and period labels, and the picture of
// both side by side saved as JPEG or BMP.
#pragma once
#include <QImage>
#include <QRect>
#include <QString>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "diary/Statistika.h"
#include "model/Grafika.h"

class TDenik;
class TNazvyKonstant;

// The designed width of the axes strip and height of the chart at 96 pixels per inch.
inline constexpr int SirkaOsyGrafu = 85;
inline constexpr int VychoziVyskaGrafu = 300;

// A size of the chart's 96-per-inch design at `ppi` pixels per inch (truncated).
inline int MeritkoGrafu(int n, int ppi) { return n * ppi / 96; }

// What the chart shows beside the periods. Texts are windows-1250.
struct TPopisGrafu {
    TRezimStatistiky Rezim = TRezimStatistiky::Celkova;
    bool Prumer = true;                  // the red bars are means (value 3), else sums (value 2)
    const TNazvyKonstant* Nazvy = nullptr; // the month names of the yearly labels
    std::string Mesic;                   // the month's name of the monthly labels ("květen")
    std::string TitulModry;              // the titles of the blue and the red axis
    std::string TitulCerveny;
    int Ppi = 96;
};

// One text drawn: its cell on the picture, its colour, and whether it stands upright.
struct TNapisGrafu {
    QString Text;
    QRect Bunka;
    TColor Barva = 0;
    bool Svisly = false;
};

// The two pictures and the scale they were drawn to.
struct TGrafStatistiky {
    QImage Osa;  // the axes strip
    QImage Graf; // the bars: 70 pixels per column
    double MaxVzdalenost = 0;
    double MaxHodnota = 0;
    int PocetSloupcu = 0;
    int VelikostPisma = 10;     // the font size in points of the 96-per-inch design
    double KrokVzdalenosti = 0; // the tick steps of the blue and the red axis; 0 when not drawn
    double KrokHodnoty = 0;
    std::vector<TNapisGrafu> NapisyOsy;   // tick labels and titles, in drawing order
    std::vector<TNapisGrafu> NapisyGrafu; // bar values and period labels, in drawing order
};

// The first and last period key the chart walks: years 1900..2100, months 1..12, days 1..31.
void RozsahKlicu(TRezimStatistiky rezim, int& prvni, int& posledni);

// Draws the periods (value 3 is filled for the means) on an axes strip of the given size and a
// chart of height `vyskaGrafu`. A period gets a column when its distance or its second value is
// above 0. No period at all gives a white strip and an empty chart.
TGrafStatistiky KresliGrafStatistiky(std::map<int, THodnotyObdobi>& obdobi, const TPopisGrafu& popis, int sirkaOsy,
                                     int vyskaOsy, int vyskaGrafu);

// The blue axis's title, the caption of the distance legend (windows-1250).
std::string TitulVzdalenosti();

// The statistics of the diary summed as the settings say and drawn: the red axis titled by the
// chart entry's name, the monthly labels with the month's name (both from `popis.Nazvy`, which
// must be set).
TGrafStatistiky GrafDeniku(const TDenik& denik, const TNastaveniStatistiky& nastaveni, TPopisGrafu popis,
                           int sirkaOsy, int vyskaOsy, int vyskaGrafu);

// The axes strip and the chart side by side, as one picture of the strip's height.
QImage SpojGrafStatistiky(const TGrafStatistiky& graf);

// Where a picture chosen as `zvoleny` goes and in which form: a name ending in ".jpg" (any case)
// is a JPEG, one ending in ".bmp" a BMP, any other name a BMP with ".bmp" appended.
struct TCilObrazku {
    std::filesystem::path Soubor;
    bool Jpeg = false;
};
TCilObrazku CilObrazkuGrafu(const std::filesystem::path& zvoleny);

// Saves the picture by that rule (JPEG at quality 1..100), replacing the file atomically. The
// message (windows-1250) is empty on success.
std::string UlozObrazekGrafu(const QImage& obrazek, const std::filesystem::path& zvoleny, int kvalita,
                             std::filesystem::path* ulozeny = nullptr);
