// The elevation profile's hit tests on pixel columns and its conversions between pixels and
// distance and height.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "model/Hrana.h"
#include "model/Tridy.h"
#include "model/Uzel.h"
#include "route/Profil.h"

namespace {

// trunc() into an int. A whole pixel turned into a point and back may come out a hair below its
// value (0.06 / 0.02 < 3), so a millionth of a pixel is added first; a profile without a scale,
// or a wild point, must not overflow.
int naPixel(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(v + 1e-6), double(INT_MIN / 2), double(INT_MAX / 2)));
}

} // namespace

void TProfil::PrevedPixelNaBod(int x, int y, double& vzdalenost, double& vyska) const
{
    vzdalenost = (x - LevyOkraj) * kmNaPixel_;
    vyska = nejvyssi_ - (y - HorniOkraj) * metruNaPixel_;
}

void TProfil::PrevedBodNaPixel(double vzdalenost, double vyska, int& x, int& y) const
{
    x = naPixel(LevyOkraj + vzdalenost / kmNaPixel_);
    y = naPixel(HorniOkraj + (nejvyssi_ - vyska) / metruNaPixel_);
}

TBod TProfil::NastavBodZPixelu(int x, int y)
{
    PrevedPixelNaBod(x, y, AktualniBod.x, AktualniBod.y);
    PrevedBodNaPixel(AktualniBod.x, AktualniBod.y, ZnackaX, ZnackaY);
    return AktualniBod;
}

bool TProfil::JeUZnacky(int x, int y) const
{
    return std::abs(x - ZnackaX) < 5 && std::abs(y - ZnackaY) < 5;
}

void TProfil::NajdiMistoNeboCestu(int x, int r, bool libovolne, TUzel*& misto, THrana*& cesta) const
{
    misto = nullptr;
    cesta = nullptr;
    const int W = std::min(sirka_, static_cast<int>(sloupce_.size()));
    auto mistoV = [&](int i) -> TUzel* { return i >= 0 && i < W ? sloupce_[size_t(i)].Misto : nullptr; };
    if (TUzel* m = mistoV(x)) {
        misto = m;
        return;
    }
    // At equal distance the column to the right is tried first.
    for (int k = 1; k <= r; ++k)
        for (const int i : {x + k, x - k})
            if (TUzel* m = mistoV(i); m && (libovolne || !m->Nazev.empty())) {
                misto = m;
                return;
            }
    if (x < 0 || x >= W)
        return;
    for (int i = x; i >= 0; --i) {
        const TPixelProfilu& s = sloupce_[size_t(i)];
        if (!s.Cesta)
            continue;
        cesta = s.Cesta;
        // The end the route travels to is the one not standing in this column.
        misto = s.Cesta->VratUzel(1) == s.Misto ? s.Cesta->VratUzel(2) : s.Cesta->VratUzel(1);
        return;
    }
}

std::unique_ptr<TVektorUzlu> TProfil::NajdiMista(int x, int r, int m) const
{
    auto v = std::make_unique<TVektorUzlu>();
    const int W = std::min(sirka_, static_cast<int>(sloupce_.size()));
    for (int i = std::max(x - r, 0); i <= std::min(x + r, W - 1) && v->VratPocet() < m; ++i)
        if (TUzel* u = sloupce_[size_t(i)].Misto)
            v->Pridej(u);
    return v;
}

std::unique_ptr<TVektorHran> TProfil::NajdiCesty(int x, int r, int m) const
{
    auto v = std::make_unique<TVektorHran>();
    const int W = std::min(sirka_, static_cast<int>(sloupce_.size()));
    for (int i = std::min(x + r, W - 1); i >= 0; --i) {
        THrana* h = sloupce_[size_t(i)].Cesta;
        if (!h)
            continue;
        v->Pridej(h);
        // The leg that began left of the window still runs under it.
        if (v->VratPocet() >= m || i < x - r)
            break;
    }
    return v;
}

TBod* TProfil::NajdiBodProfilu(int x, int y, TBody& body, int r) const
{
    TBod* nejblizsi = nullptr;
    double nejlepsi = FLT_MAX;
    for (TBod* b = body.VratPrvni(); b; b = body.VratDalsi()) {
        int px = 0, py = 0;
        PrevedBodNaPixel(b->x, b->y, px, py);
        if (!(x - r < px && px < x + r && y - r < py && py < y + r))
            continue;
        const double d = std::hypot(double(px - x), double(py - y));
        if (d < nejlepsi) {
            nejlepsi = d;
            nejblizsi = b;
        }
    }
    return nejblizsi;
}
