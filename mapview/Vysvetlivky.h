// The legend's pictures: place symbols, trail markings with path kinds, and map objects, drawn
// with the map's own pens, styles and symbol images and named from the current name tables.
#pragma once
#include <QColor>
#include <QImage>

class QPainter;
class TNazvyKonstant;
class TSeznamObrazku;

// A size at 96 pixels per inch made for a screen of `dpi` pixels per inch.
inline int SkalujVysvetlivky(int v, int dpi) { return v * dpi / 96; }

// Each list: (x, y) is the first row's left and middle, w the width of a sample, h the row height.
void KresliVysvetlivkyMist(QPainter& p, const TSeznamObrazku& obrazky, const TNazvyKonstant& nazvy,
                           int x, int y, int w, int h);
void KresliVysvetlivkyZnaceni(QPainter& p, const TSeznamObrazku& obrazky,
                              const TNazvyKonstant& nazvy, int x, int y, int w, int h);
void KresliVysvetlivkyCest(QPainter& p, const TSeznamObrazku& obrazky, const TNazvyKonstant& nazvy,
                           int x, int y, int w, int h);
void KresliVysvetlivkyObjektu(QPainter& p, const TNazvyKonstant& nazvy, int x, int y, int w,
                              int h, int dpi, const QColor& okno);

// The three pictures, 605 x 455 scaled, on the window colour.
enum class TListVysvetlivek { Mista, Cesty, Objekty };
QImage ObrazekVysvetlivek(TListVysvetlivek list, const TSeznamObrazku& obrazky,
                          const TNazvyKonstant& nazvy, int dpi, const QColor& okno);
