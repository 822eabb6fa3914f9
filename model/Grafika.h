// Colour gradients and pixel runs, the darkness test of a colour, text placed in percent of a
// printed page, and the reversible scrambling of user names kept in the settings.
#pragma once
#include <QColor>
#include <Qt>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

// A colour as the settings and files store it: 0x00BBGGRR, red in the low byte. A value with the
// top byte set names a system colour rather than an RGB value.
using TColor = std::uint32_t;

// A linear gradient: the colours of the pixels of one run, first to last.
using TBarvyLinGrad = std::vector<TColor>;

inline constexpr TColor BarvaRgb(int r, int g, int b)
{
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// The RGB part of a colour for drawing; the system-colour marker is dropped.
inline QColor BarvaQt(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline TColor BarvaZQt(const QColor& c) { return BarvaRgb(c.red(), c.green(), c.blue()); }

// n colours from c1 towards c2, each component truncated; c2 itself is never reached. n <= 0
// gives an empty gradient.
TBarvyLinGrad VytvorBarvyLinGrad(int n, TColor c1, TColor c2);

// Colour the pixels (x, y1) .. (x, y2), both ends included, stepping from y1 towards y2; the pixel
// i steps from the start takes colour i, or the last colour once the gradient runs out.
void VykresliPrechodSvisle(QPainter& platno, int x, int y1, int y2, const TBarvyLinGrad& prechod);
// The same along a row: pixels (x1, y) .. (x2, y).
void VykresliPrechodVodorovne(QPainter& platno, int x1, int x2, int y, const TBarvyLinGrad& prechod);

// True when red + green + blue < 384; a system colour always counts as dark.
bool JeTmavaBarva(TColor barva);

// Writes a windows-1250 text at x percent of the page width and y percent of its height (device
// pixels of the painter's device, truncated), with the painter's font and pen. The alignment says
// which point of the text lies there: left, centre or right, and top, baseline or bottom. When the
// painter has a brush, the text's cell is filled with it first, as an opaque text background.
void VytiskniText(QPainter& tiskarna, double xProcent, double yProcent, const std::string& text,
                  Qt::Alignment zarovnani = Qt::AlignLeft | Qt::AlignTop);

// The key values of earlier installations were scrambled with; the default of the setting below.
inline constexpr std::string_view VychoziKlicKodovani = "tqermuvdizoklcyfgsb";
// Settings section and key holding the scrambling key.
inline constexpr std::string_view SekceKliceKodovani = "Prostredi";
inline constexpr std::string_view NazevKliceKodovani = "KlicKodovani";

// Byte i of the text XOR byte (i mod key length) of the key; applying it twice gives the text back.
// An empty key leaves the text as it is.
std::string ZakodujText(std::string_view text, std::string_view klic);
// The same with the key of the settings (Prostredi/KlicKodovani, default VychoziKlicKodovani).
std::string ZakodujText(std::string_view text);
// The scrambling key from the settings; the default when the setting is missing or empty.
std::string VratKlicKodovani();
