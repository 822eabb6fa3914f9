// Rounding of the diary's figures: half away from zero to a step such as 0.1 or 0.01.
#pragma once
#include <cmath>

inline double ZaokrouhliNa(double v, double krok)
{
    const double x = v / krok;
    return std::trunc(x + (x < 0 ? -0.5 : 0.5)) * krok;
}
