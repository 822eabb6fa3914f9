// The web site's pictures of an area: their sizes, something drawn, and boxes that give none.
#include "editing/MapyOblasti.h"

#include <gtest/gtest.h>

#include "model/Oblast.h"
#include "platform/Jpeg.h"
#include "tests/support/TestSupport.h"
#include "tools/gen/Generator.h"

namespace {

TEST(MapyOblasti, TheHeightFollowsTheBoxAndDegenerateBoxesGiveNoPicture)
{
    // The expected height is the span of latitude times 1.5, divided by the span of longitude,
    // times 630. The last box would give 20 * 1.5 / 0.001 * 630, which is 18.9 million rows, and
    // so yields 0 like the empty ones.
    struct Pripad {
        double sever, jih, vychod, zapad;
        int vyska;
    } pripady[] = {
        {50, 49, 17, 16, 945},      // 1 * 1.5 / 1 * 630
        {49.5, 49, 17, 16, 472},    // truncated from 472.5
        {50, 49, 16, 16, 0},        // no width
        {49, 49, 17, 16, 0},        // no height
        {60, 40, 16.001, 16, 0},    // far beyond any picture
    };
    for (const auto& p : pripady)
        EXPECT_EQ(VyskaObrazuOblasti(p.sever, p.jih, p.vychod, p.zapad), p.vyska) << p.sever << " " << p.zapad;
}

TEST(MapyOblasti, BothPicturesAreWrittenAtTheirSizesWithTheAreaDrawn)
{
    gen::Nastaveni n;
    n.mist = 80;
    // The number of the area becomes part of the file names read below, map33.jpg and obl33.jpg.
    n.cislo = 33;
    auto o = gen::vytvorOblast(gen::rozvrhni(n));
    testsupport::ScratchDir d;
    std::string chyba;
    ASSERT_TRUE(VygenerujMapyOblasti(*o, nullptr, d / "web", chyba)) << chyba;
    const int vyska = VyskaObrazuOblasti(o->Sever, o->Jih, o->Vychod, o->Zapad);
    // The first picture is square, while the second takes its height from the box of the area by
    // the formula tested above.
    for (const auto& [soubor, h] : {std::pair{"map33.jpg", SirkaMapyWebu}, std::pair{"obl33.jpg", vyska}}) {
        const std::string bajty = testsupport::readFile(d / "web" / soubor);
        const auto obraz = jpeg::decode(reinterpret_cast<const unsigned char*>(bajty.data()), bajty.size());
        ASSERT_TRUE(obraz.ok()) << soubor << ": " << obraz.error;
        EXPECT_EQ(obraz.image.width(), SirkaMapyWebu) << soubor;
        EXPECT_EQ(obraz.image.height(), h) << soubor;
        // The map drew something besides its background.
        int jine = 0;
        // The corner pixel is taken as the background. A sampled pixel counts as drawn when its
        // red differs by more than 40, which keeps small JPEG noise out of the count.
        const QColor pozadi = obraz.image.pixelColor(0, 0);
        for (int y = 0; y < obraz.image.height(); y += 7)
            for (int x = 0; x < obraz.image.width(); x += 7)
                if (std::abs(obraz.image.pixelColor(x, y).red() - pozadi.red()) > 40)
                    ++jine;
        EXPECT_GT(jine, 20) << soubor;
    }
}

} // namespace
