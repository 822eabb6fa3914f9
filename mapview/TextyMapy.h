// Map label texts laid out once and kept across frames: their glyph runs are placed wherever the
// text is written again, as writing the text itself would place them.
#pragma once
#include <cstdint>
#include <string_view>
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
    // For the colours last written with, the touched pixels as runs along a row. A pixel whose
    // blends start with a full coverage comes out the same over any picture: its value is kept
    // and a run of them is copied as it stands. The others keep each blend's scaled source; its
    // alpha is the coverage (the colours are opaque), so the remaining share is 255 minus it. A
    // run of them has k blends a pixel, those with fewer ending in blends that leave the pixel as
    // it is (source 0), and keeps blend j of its pixels together, in room for whole groups of four
    // pixels (the room past the run holds source 0 too), so that neighbouring pixels blend side
    // by side. The pixels of the runs are disjoint, so the order runs are written in does not
    // matter. Remade when the colours change.
    struct TBehHala {
        std::int16_t x, y;
        std::uint16_t n, k;
    };
    mutable std::uint32_t barvyHala[2] = {0, 0};
    mutable bool barvyPlatne = false;
    mutable std::vector<TBehHala> staleBehy, promenneBehy;
    mutable std::vector<std::uint32_t> staleBarvy, zdrojeHala;
    // The ground under a label is mostly the same from frame to frame, and so is what the halo
    // makes of it. For each row of the touched box, where its runs start (in staleBehy,
    // staleBarvy, promenneBehy and zdrojeHala): four starts a row, and the ends after them.
    mutable std::vector<std::uint32_t> radkyHala;
    // Where the text was written whole, the picture's rows of the box as they were found and as
    // they were left; a row found as last time is written from there. A text written at several
    // places of one frame (places of one name) keeps one memory for each, a few at most.
    struct TPametHala {
        int x = 0, y = 0;         // the whole pixel it was written at
        std::uint64_t snimek = 0; // the frame of its last use (NovySnimekTextu)
        std::vector<std::uint32_t> body; // all rows found, then all rows left
        std::vector<std::uint8_t> zapsan; // each row's memory is set
    };
    mutable std::vector<TPametHala> pametiHala;
};

// Starts a new frame for the texts' memories of the ground under them (TRozlozenyText::pametiHala):
// a text met again in the same frame is at another place and gets a memory of its own.
void NovySnimekTextu();

// True for a font whose texts are kept: a pixel size (so the layout does not follow the device's
// resolution) and no line drawn under, over or through the text.
bool LzeRozlozit(const QFont& pismo);

// The text laid out in the font for the device; null when it gives no line.
const TRozlozenyText* RozlozenyText(const QString& text, const QFont& pismo, QPaintDevice* zarizeni);
// The same for a windows-1250 text: a text met before is found without converting it.
const TRozlozenyText* RozlozenyText1250(std::string_view text, const QFont& pismo,
                                        QPaintDevice* zarizeni);

// Writes the text with its baseline starting at `zaklad`, in the painter's pen.
void NapisRozlozeny(QPainter& p, QPointF zaklad, const TRozlozenyText& text);

// Writes the text with a halo as writing it a pixel right, left, down and up in `halo` and then
// in place in `pismo` would, leaving the pen in `pismo`, when the picture takes the glyphs'
// coverage straight. False, having drawn nothing, when it does not: the caller writes the copies.
bool NapisSHalem(QPainter& p, QPointF zaklad, const TRozlozenyText& text, const QColor& halo,
                 const QColor& pismo);
