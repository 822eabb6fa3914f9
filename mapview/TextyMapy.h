// Map label texts laid out once and kept across frames: their glyph runs are placed wherever the
// text is written again, as writing the text itself would place them.
#pragma once
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QString>

class QPainter;
class QPaintDevice;

// A one-line text's glyph runs, the shift from its baseline to the top of its line and its width
// as the font's metrics on the device give it.
struct TRozlozenyText {
    QList<QGlyphRun> behy;
    double posun = 0;
    int sirka = 0;
};

// True for a font whose texts are kept: a pixel size (so the layout does not follow the device's
// resolution) and no line drawn under, over or through the text.
bool LzeRozlozit(const QFont& pismo);

// The text laid out in the font for the device; null when it gives no line.
const TRozlozenyText* RozlozenyText(const QString& text, const QFont& pismo, QPaintDevice* zarizeni);

// Writes the text with its baseline starting at `zaklad`, in the painter's pen.
void NapisRozlozeny(QPainter& p, QPointF zaklad, const TRozlozenyText& text);
