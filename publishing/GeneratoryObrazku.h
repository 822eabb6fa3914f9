// The maintainer's generators that draw pictures: the overview bitmaps of the catalogue's areas
// over the area-choice dialog's country pictures, and the profile and map pictures of a folder of
// route files drawn as the image export draws them.
#pragma once
#include <QImage>
#include <QRect>
#include <filesystem>
#include <string>

#include "model/Trasa.h"
#include "publishing/HromadnyExport.h"

class TNastaveni;
class THlavicky;
class THlavickaOblasti;
class TPrubeh;
class TSeznamObrazku;

// "Vygeneruj celkovou mapu". The rectangle of an area's box on the overview of its country (1 or
// 2) of the given size, scaled so that the country's preset box fills the picture; edges
// truncated as the area-choice dialog places them.
QRect ObdelnikNaPrehledu(const THlavickaOblasti& h, int stat, QSize velikost);
// The overview of country `stat`: `podklad` with the box of every catalogue area of the country
// drawn on it, then each area's file base name written into its box.
QImage CelkovaMapa(const QImage& podklad, int stat, const THlavicky& katalog);
// Both overviews as BMP in the folder: mapacr.bmp (country 1) and mapasr.bmp (country 2). False
// with the reason (UTF-8) when one cannot be written.
bool ZapisCelkoveMapy(const THlavicky& katalog, const QImage& podkladCR, const QImage& podkladSR,
                      const std::filesystem::path& slozka, std::string& chyba);

// "Vygeneruj mapy a profily". The pictures' sizes, and the map's margin by the route's name: 250
// for the routes "1" and "2", which show a whole region, 50 for any other.
inline constexpr int SirkaProfiluGeneratoru = 1299, VyskaProfiluGeneratoru = 352;
inline constexpr int SirkaMapyGeneratoru = 1382, VyskaMapyGeneratoru = 709;
int OkrajMapyGeneratoru(const std::string& nazevTrasy);
// The settings the pictures are drawn with: the given ones with the hiking and cycle trails of
// the profile and the map and the map's scale bar switched off. A copy for the run: the program's
// settings stay as they are and nothing is saved.
TNastaveni NastaveniMapAProfilu(const TNastaveni& nastaveni);
// Every route file "*.t" of the folder in name order: "<name> - profil.jpg" (1299 x 352) and
// "<name> - mapa.jpg" (1382 x 709) written beside it as JPEG of quality 100, the areas each file
// needs read from the map folder. The counts and reasons as the batch picture export gives them.
TVysledekHromadnehoExportu ZapisMapyAProfily(const std::filesystem::path& slozkaTras,
                                             const std::filesystem::path& slozkaMap, const TNastaveni& nastaveni,
                                             const TSeznamObrazku* obrazky, TPrubeh* prubeh);
