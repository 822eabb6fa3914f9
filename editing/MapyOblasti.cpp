// The web site's pictures of an area.
#include "editing/MapyOblasti.h"

#include <QImage>
#include <QPainter>

#include <cmath>

#include "editing/NastrojePanelu.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "platform/Jpeg.h"
#include "platform/Soubor.h"
#include "settings/Nastaveni.h"

namespace {

// Draws an area off screen with the map view and writes it as JPEG. VygenerujMapyOblasti
// recomputes the area's box, takes the second picture's height from it and stops before writing
// anything if that height is 0. Both pictures go through nakresli and differ in height, zoom steps
// and file name; the second is not tried when the first fails.
bool nakresli(TOblast& oblast, TStat* stat, int w, int h, int kroku, const std::filesystem::path& soubor,
              std::string& chyba)
{
    QImage obraz(w, h, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        // The inner block ends the painter before the image is encoded, and the map, declared
        // after it, is destroyed before it.
        QPainter platno(&obraz);
        TMapa m;
        m.Inicializuj(&oblast, stat, &platno, &ILItinerar(), 0, 0, w, h, 10, 1.0, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr);
        const TPismo pismo;
        m.Pismo = &pismo;
        m.ZobrazCelouMapu();
        for (int i = 0; i < kroku; ++i)
            m.Pribliz(w / 2, h / 2);
        m.Vykresli(nullptr, nullptr, true, 2);
    }
    std::string jpeg;
    if (!jpeg::encode(obraz, 70, jpeg, &chyba))
        return false;
    return platform::writeFileAtomic(soubor, jpeg, &chyba);
}

} // namespace

int VyskaObrazuOblasti(double sever, double jih, double vychod, double zapad)
{
    // Written as negated comparisons so that NaN edges give 0 too.
    if (!(vychod > zapad) || !(sever > jih))
        return 0;
    // A box 1 degree high and 2 wide gives 1 * 1.5 / 2 * 630 = 472.5, so 472.
    const double v = std::trunc((sever - jih) * 1.5 / (vychod - zapad) * SirkaMapyWebu);
    // The range is tested on the double, because converting one too large for int is undefined.
    return v >= 1 && v <= 20000 ? static_cast<int>(v) : 0;
}

bool VygenerujMapyOblasti(TOblast& oblast, TStat* stat, const std::filesystem::path& slozka, std::string& chyba)
{
    // The box of what the area holds now, as saving it would record.
    oblast.SpocitejOkraje();
    const int vyska = VyskaObrazuOblasti(oblast.Sever, oblast.Jih, oblast.Vychod, oblast.Zapad);
    if (vyska == 0) {
        chyba = "the area's box gives no picture";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(slozka, ec);
    const std::string zaklad = BezpecnyNazevSouboru(oblast.Soubor);
    return nakresli(oblast, stat, SirkaMapyWebu, SirkaMapyWebu, 12, slozka / ("map" + zaklad + ".jpg"), chyba)
        && nakresli(oblast, stat, SirkaMapyWebu, vyska, 0, slozka / ("obl" + zaklad + ".jpg"), chyba);
}
