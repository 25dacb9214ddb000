#include "gridkit/RoundDigits.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// 10^decimals as an integer; the power is kept within what an int holds and is never 0.
int PowerOfTen(int decimals) {
    const int d = std::clamp(decimals, 0, 9);
    return static_cast<int>(std::pow(10.0, d));
}

// A finite double beyond the float range becomes the float limit instead of an undefined conversion.
float ToFloat(double value) {
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX)
        return value > 0 ? FLT_MAX : -FLT_MAX;
    return static_cast<float>(value);
}

} // namespace

float RoundDownDigits(double value, int decimals) {
    const int p = PowerOfTen(decimals);
    return ToFloat(std::floor(value * p) / p);
}

float RoundUpDigits(double value, int decimals) {
    const int p = PowerOfTen(decimals);
    return ToFloat(std::ceil(value * p) / p);
}
