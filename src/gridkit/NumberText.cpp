#include "gridkit/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace numbertext {

namespace {

// printf spells the values that are no number its own way; to_chars need not agree.
char* WriteNonFinite(char* first, double value) {
    const char* text = std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan")
                       : value < 0       ? "-inf"
                                         : "inf";
    const size_t n = std::strlen(text);
    std::memcpy(first, text, n);
    return first + n;
}

// A whole number below 10^18 in magnitude, with printf's "-0" for a negative zero.
char* WriteInteger(char* first, double whole) {
    if (whole == 0.0) {
        if (std::signbit(whole))
            *first++ = '-';
        *first++ = '0';
        return first;
    }
    return std::to_chars(first, first + 20, static_cast<long long>(whole)).ptr;
}

// A number of at most fifteen digits, k of them after the point, that the double lies closer
// to than half a unit of its fifteenth digit: those are the digits printf rounds to. The double
// is found so when v x 10^k rounds to a whole number M (the product is off by at most a part in
// 2^53, a fifth of that half unit). Written as %g writes it, without trailing zeros; nullptr
// when no k up to fifteen digits in all finds one.
char* WriteFewDecimals(char* first, double value) {
    static constexpr double kPowers[] = {1e1, 1e2, 1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};
    const double magnitude = std::fabs(value);
    int wholeDigits = 1;
    for (double p = 10.0; p <= magnitude; p *= 10.0)
        ++wholeDigits;
    for (int k = 1; wholeDigits + k <= 15; ++k) {
        const double scaled = magnitude * kPowers[k - 1];
        if (scaled >= 1e15 || std::trunc(scaled) != scaled)
            continue;
        long long m = static_cast<long long>(scaled);
        int decimals = k;
        while (m % 10 == 0) {
            m /= 10;
            --decimals;
        }
        char digits[20];
        const int count = static_cast<int>(std::to_chars(digits, digits + sizeof digits, m).ptr - digits);
        char* out = first;
        if (value < 0)
            *out++ = '-';
        if (count <= decimals) {
            *out++ = '0';
            *out++ = '.';
            for (int i = count; i < decimals; ++i)
                *out++ = '0';
            std::memcpy(out, digits, static_cast<size_t>(count));
            return out + count;
        }
        std::memcpy(out, digits, static_cast<size_t>(count - decimals));
        out += count - decimals;
        *out++ = '.';
        std::memcpy(out, digits + count - decimals, static_cast<size_t>(decimals));
        return out + decimals;
    }
    return nullptr;
}

} // namespace

char* WriteGeneral(char* first, double value) {
    if (!std::isfinite(value))
        return WriteNonFinite(first, value);
    const double magnitude = std::fabs(value);
    if (magnitude < 1e15 && std::trunc(value) == value)
        return WriteInteger(first, value);
    // From 10^-4 on %g writes the fixed form.
    if (magnitude >= 1e-4 && magnitude < 1e15)
        if (char* end = WriteFewDecimals(first, value))
            return end;
    return std::to_chars(first, first + kGeneralBytes, value, std::chars_format::general, 15).ptr;
}

char* WriteWhole(char* first, double value) {
    if (!std::isfinite(value))
        return WriteNonFinite(first, value);
    // Rounded as printf rounds, to the nearest and halfway to even, in the default rounding mode.
    if (std::fabs(value) < 1e18)
        return WriteInteger(first, std::nearbyint(value));
    return std::to_chars(first, first + kWholeBytes, value, std::chars_format::fixed, 0).ptr;
}

CString General(double value) {
    char text[kGeneralBytes];
    const char* end = WriteGeneral(text, value);
    return CString(std::string_view(text, static_cast<size_t>(end - text)));
}

CString Whole(double value) {
    char text[kWholeBytes];
    const char* end = WriteWhole(text, value);
    return CString(std::string_view(text, static_cast<size_t>(end - text)));
}

} // namespace numbertext
