/*
 * Turns doubles into integers through two templates that the exported functions instantiate per
 * type. Round builds on Trunc, so the range and NaN handling exists once. PowerOfTen stands apart
 * and shares nothing with them.
 */
#include "foundation/StoredUnits.h"

#include <cmath>
#include <limits>

namespace storedunits {

namespace {

template <class Int> Int Trunc(double x) {
    if (std::isnan(x))
        return 0;
    constexpr Int lo = std::numeric_limits<Int>::min();
    constexpr Int hi = std::numeric_limits<Int>::max();
    // 2^digits is one past the maximum and exact in a double, as is the minimum.
    const double top = std::ldexp(1.0, std::numeric_limits<Int>::digits);
    // The 64-bit maximum itself rounds up to 2^63 or 2^64 as a double, so the test uses the exact
    // power.
    if (x >= top)
        return hi;
    if (x <= static_cast<double>(lo))
        return lo;
    return static_cast<Int>(x);
}

template <class Int> Int Round(double x) {
    Int r = Trunc<Int>(x);
    // 2.6 truncates to 2, leaves 0.6 and becomes 3. NaN leaves NaN, which fails both comparisons,
    // so r stays 0.
    const double diff = x - static_cast<double>(r);
    // A saturated value such as 3e9 for int32_t leaves a large difference; without the limit test
    // the increment would overflow.
    if (diff > 0.5 && r < std::numeric_limits<Int>::max())
        ++r;
    else if (diff < -0.5 && r > std::numeric_limits<Int>::min())
        --r;
    return r;
}

} // namespace

int32_t TruncToI32(double x) {
    return Trunc<int32_t>(x);
}
uint32_t TruncToU32(double x) {
    return Trunc<uint32_t>(x);
}
int64_t TruncToI64(double x) {
    return Trunc<int64_t>(x);
}
uint64_t TruncToU64(double x) {
    return Trunc<uint64_t>(x);
}

int32_t RoundToI32(double x) {
    return Round<int32_t>(x);
}
uint32_t RoundToU32(double x) {
    return Round<uint32_t>(x);
}
int64_t RoundToI64(double x) {
    return Round<int64_t>(x);
}
uint64_t RoundToU64(double x) {
    return Round<uint64_t>(x);
}

float PowerOfTen(int exponent) {
    float p = 1.0f;
    if (exponent >= 0) {
        for (int i = 0; i < exponent && i < 64; ++i)
            p *= 10.0f;
    } else {
        for (int i = 0; i > exponent && i > -64; --i)
            p /= 10.0f;
    }
    return p;
}

} // namespace storedunits
