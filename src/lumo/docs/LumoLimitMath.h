// Conversions the speed limits need: truncation to the stored integer widths that never meets
// an undefined conversion, and powers of ten in single precision.
//
// Truncation is toward zero. NaN gives 0; a value beyond the target type gives the type's
// nearest limit (for the unsigned form every negative value gives 0).
#pragma once

#include <cmath>
#include <cstdint>

namespace lumolimits {

inline int32_t TruncToI32(double x) {
    if (std::isnan(x))
        return 0;
    if (x >= 2147483647.0)
        return INT32_MAX;
    if (x <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(x);
}

inline uint32_t TruncToU32(double x) {
    if (std::isnan(x) || x <= 0.0)
        return 0;
    if (x >= 4294967295.0)
        return UINT32_MAX;
    return static_cast<uint32_t>(x);
}

inline int64_t TruncToI64(double x) {
    if (std::isnan(x))
        return 0;
    if (x >= 9223372036854775807.0)
        return INT64_MAX;
    if (x <= -9223372036854775808.0)
        return INT64_MIN;
    return static_cast<int64_t>(x);
}

// 10 raised to `exponent` in single precision; exact for the exponents a unit multiplier
// holds (0 to 3), and infinite or zero long before the loop bound for wilder ones.
inline float PowerOfTen(int exponent) {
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

} // namespace lumolimits
