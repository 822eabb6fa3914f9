// Rounding of the diary's figures: half away from zero to a part of a unit, such as tenths (10)
// or hundredths (100).
#pragma once
#include <cmath>

inline double ZaokrouhliNa(double v, double dilu)
{
    const double x = v * dilu;
    return std::trunc(x + (x < 0 ? -0.5 : 0.5)) / dilu;
}
