// The program's pictograms, drawn by its own code: the itinerary image list (place kinds, trail
// markings, path kinds, media, geocaches and surface fill tiles) and the weather-and-wind list of
// the trip diary, each picture 16 x 16 with a 32 x 32 version for high-density screens.
#pragma once
#include <vector>

#include <QIcon>
#include <QRect>
#include <QImage>

class QPainter;

// Positions in the itinerary image list.
inline constexpr int PocetPiktogramu = 165;
inline constexpr int PiktogramZnaceniPesi = 110;  // + hiking marking kind 1..12
inline constexpr int PiktogramZnaceniLyze = 123;  // + ski-trail marking kind 1..10
inline constexpr int PiktogramTypuCesty = 133;    // + path kind 1..11
inline constexpr int PiktogramFoto = 145;
inline constexpr int PiktogramText = 146;
inline constexpr int PiktogramKese = 145;         // + geocache kind 2..14
inline constexpr int PiktogramKeseDruhu1 = 83;    // a geocache of kind 1 shows the "Cache" place
inline constexpr int PiktogramVzoruPlochy = 160;  // .. 164: surface fill tiles
inline constexpr int PocetPiktogramuPocasi = 12;  // weather 1..7 at 0..6, wind 1..5 at 7..11
inline constexpr int PocetPiktogramuStatistiky = 22; // route length, path kinds 1..11, heights, time

// The image of a geocache kind; -1 for a kind without one.
int PiktogramKeseDruhu(int druh);

// A fixed list of small pictures addressed by position, like the image lists of the windows.
// Positions outside the list, and positions without a picture, draw nothing.
class TSeznamObrazku {
public:
    using Kreslic = void (*)(QPainter&, int index, bool velky);

    TSeznamObrazku(int pocet, Kreslic kresli, bool lem);

    int Pocet() const { return int(obrazky1_.size()); }
    int Sirka() const { return 16; }
    int Vyska() const { return 16; }
    bool MaObrazek(int index) const;

    // The 16 x 16 picture, or the 32 x 32 one with device pixel ratio 2; null when there is none.
    const QImage& Obrazek(int index, bool velky = false) const;
    // Both sizes for lists, menus and buttons.
    QIcon Ikona(int index) const;
    // Draws the picture with its top-left corner at (x, y) in the painter's coordinates; the
    // large one is used where the painter's device has a pixel ratio of 1.5 or more.
    void Nakresli(QPainter& platno, int x, int y, int index) const;
    // Draws the picture stretched into the rectangle, from the large one when the rectangle (in
    // device pixels) is larger than the small one.
    void Nakresli(QPainter& platno, const QRect& obdelnik, int index) const;

private:
    std::vector<QImage> obrazky1_, obrazky2_;
    QImage prazdny_;
};

// The itinerary image list (`ILItinerar`): place kind k at k (0..96), hiking marking at 110 + j,
// ski marking at 123 + j, path kind at 133 + j, photo 145, text 146, geocache kinds 147..159,
// surface fill tiles 160..164. Built on first use; needs the GUI application.
const TSeznamObrazku& ILItinerar();

// The image list of the route statistics rows (`ILStatistika`): route length 0, path kinds 1..11
// as short pieces of their map lines, climbing and descending stretches 12 and 13, highest and
// lowest point 14 and 15, height difference 16, total climb and descent 17 and 18, steepest climb
// and descent 19 and 20, total time 21.
const TSeznamObrazku& ILStatistika();

// The weather-and-wind image list of the trip diary (`ILPocasiVetry`).
const TSeznamObrazku& ILPocasiVetry();

// A surface fill tile (160..164) as an exact two-colour 16 x 16 picture for a pattern brush;
// null outside that range.
QImage VzorPlochy(int index);
