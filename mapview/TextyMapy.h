// Map label texts laid out once and kept across frames: their glyph runs are placed wherever the
// text is written again, as writing the text itself would place them.
#pragma once
#include <cstdint>
#include <vector>

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QString>

class QPainter;
class QPaintDevice;

// One glyph's coverage as the painter blends it, placed relative to the whole pixel of the point
// the text is written at: w x h values, row by row, 0 where the glyph leaves the pixel alone;
// row j covers columns od[j] .. od[j] + delka[j] - 1 and holds only zeros outside them.
struct TMaskaZnaku {
    int dx = 0, dy = 0, w = 0, h = 0;
    std::vector<std::uint8_t> pokryti;
    std::vector<std::uint16_t> od, delka;
};

// A one-line text's glyph runs, the shift from its baseline to the top of its line and its width
// as the font's metrics on the device give it.
struct TRozlozenyText {
    QList<QGlyphRun> behy;
    double posun = 0;
    int sirka = 0;
    // The glyphs' coverage, taken once from the painter's own drawing of each glyph, so that a
    // text written many times a frame (a halo writes it five times) is blended straight into the
    // picture. Built on first use: 0 not yet, 1 built, -1 the text cannot be written that way.
    mutable int stavMasek = 0;
    mutable bool maskyVyhlazene = false; // the text anti-aliasing they were taken with
    mutable std::vector<TMaskaZnaku> masky;
    // The text with its halo (four copies a pixel to each side, then the text) as one pass: each
    // touched pixel with its blends in the painter's order, a blend being a coverage and whether
    // it is the text's colour (1) or the halo's (0); held only while the scaled form is made.
    struct TBodHala {
        std::int16_t x, y;
        std::uint32_t zacatek; // the pixel's blends are [zacatek .. next pixel's zacatek)
    };
    mutable bool haloPostaveno = false;
    mutable int haloX0 = 0, haloY0 = 0, haloX1 = -1, haloY1 = -1; // the touched pixels' box
    mutable std::vector<TBodHala> bodyHala;
    mutable std::vector<std::uint16_t> prechodyHala;
    // For the colours last written with: each blend's scaled source and remaining share, so that a
    // blend is one product; remade when the colours change.
    mutable std::uint32_t barvyHala[2] = {0, 0};
    mutable bool barvyPlatne = false;
    mutable std::vector<std::uint32_t> zdrojeHala;
    mutable std::vector<std::uint8_t> zbytkyHala;
    // Pixels whose blends start with a full coverage come out the same over any picture: their
    // value for the colours is kept and written as it stands, and they leave bodyHala.
    struct TStalyBod {
        std::int16_t x, y;
        std::uint32_t barva;
    };
    mutable std::vector<TStalyBod> staleHala;
    // bodyHala holds the pixels of one blend first, then those of two, three and four, then the
    // rest; konceSkupinHala[k - 1] is where those of k blends end. A pixel's blends then come in
    // a loop of fixed length, and the order pixels are written in does not matter.
    mutable std::size_t konceSkupinHala[4] = {0, 0, 0, 0};
};

// True for a font whose texts are kept: a pixel size (so the layout does not follow the device's
// resolution) and no line drawn under, over or through the text.
bool LzeRozlozit(const QFont& pismo);

// The text laid out in the font for the device; null when it gives no line.
const TRozlozenyText* RozlozenyText(const QString& text, const QFont& pismo, QPaintDevice* zarizeni);

// Writes the text with its baseline starting at `zaklad`, in the painter's pen.
void NapisRozlozeny(QPainter& p, QPointF zaklad, const TRozlozenyText& text);

// Writes the text with a halo as writing it a pixel right, left, down and up in `halo` and then
// in place in `pismo` would, leaving the pen in `pismo`, when the picture takes the glyphs'
// coverage straight. False, having drawn nothing, when it does not: the caller writes the copies.
bool NapisSHalem(QPainter& p, QPointF zaklad, const TRozlozenyText& text, const QColor& halo,
                 const QColor& pismo);
