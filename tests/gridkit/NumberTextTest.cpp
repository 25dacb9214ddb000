// The grids' number texts against printf itself, byte for byte: "%.15lg" and "%.0f" of the
// values where a hand-made formatter slips (zeros, the edges of the fixed form, the subnormals,
// halfway cases, the largest double, what is no number), then of random doubles, both any bit
// pattern and the short decimals a user types.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "NonFiniteNumbers.h"
#include "gridkit/NumberText.h"

namespace {

std::string Printf(const char* format, double value) {
    char text[400];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void ExpectPrintfText(double value) {
    EXPECT_EQ(numbertext::General(value).str(), Printf("%.15lg", value)) << std::hexfloat << value;
    EXPECT_EQ(numbertext::Whole(value).str(), Printf("%.0f", value)) << std::hexfloat << value;
}

using testsupport::kInf;
using testsupport::kNaN;

struct Hard {
    double value;
    const char* general; // as a cell or a printed page shows it
};

const Hard kHard[] = {
    {0.0, "0"},
    {-0.0, "-0"},
    {5e-324, "4.94065645841247e-324"}, // the smallest subnormal: its digits, not "5e-324"
    {-5e-324, "-4.94065645841247e-324"},
    {2.225073858507201e-308, "2.2250738585072e-308"}, // the largest subnormal
    {DBL_MIN, "2.2250738585072e-308"},
    {1e-5, "1e-05"},
    {0.0001, "0.0001"}, // the fixed form starts at 10^-4
    {0.00012345, "0.00012345"},
    {0.1, "0.1"},
    {0.1 + 0.2, "0.3"},
    {0.5, "0.5"},
    {2.5, "2.5"},
    {-1.5, "-1.5"},
    {1025.25, "1025.25"},
    {100000.5, "100000.5"},
    {20000000.4, "20000000.4"},
    {123456789.012345, "123456789.012345"},
    {999999999999999.0, "999999999999999"},
    {999999999999999.4, "999999999999999"},
    {999999999999999.5, "1e+15"}, // rounds up into the exponent form
    {1e15, "1e+15"},
    {1e16, "1e+16"},
    {9007199254740993.0, "9.00719925474099e+15"},
    {4294967295.0, "4294967295"},
    {-2147483648.0, "-2147483648"},
    {1e21, "1e+21"},
    {1e100, "1e+100"},
    {DBL_MAX, "1.79769313486232e+308"},
    {-DBL_MAX, "-1.79769313486232e+308"},
    {kInf, "inf"},
    {-kInf, "-inf"},
    {kNaN, "nan"},
    {-kNaN, "-nan"},
};

TEST(NumberText, HardValuesReadAsPrintfWritesThem) {
    for (const Hard& h : kHard) {
        EXPECT_EQ(numbertext::General(h.value), h.general) << std::hexfloat << h.value;
        ExpectPrintfText(h.value);
    }
    // Halfway cases of the whole form round to even, as printf does.
    for (double v : {0.5, 1.5, 2.5, -0.5, -2.5, 4503599627370495.5, 0.49999999999999994, 1e18, 1e22, 1e300})
        ExpectPrintfText(v);
    EXPECT_EQ(numbertext::Whole(-0.4), "-0");
    EXPECT_EQ(numbertext::Whole(2.5), "2");
    EXPECT_EQ(numbertext::Whole(20000000.6), "20000001");
}

TEST(NumberText, RandomDoublesReadAsPrintfWritesThem) {
    std::mt19937_64 random(20261227);
    for (int i = 0; i < 4000; ++i) {
        const uint64_t bits = random();
        double any = 0.0;
        std::memcpy(&any, &bits, sizeof any);
        ExpectPrintfText(any);

        // A decimal of up to sixteen digits, some after the point, and its neighbours.
        const int digits = static_cast<int>(random() % 16) + 1;
        const auto mantissa = static_cast<double>(random() % static_cast<uint64_t>(std::pow(10.0, digits)));
        const double typed =
            mantissa / std::pow(10.0, static_cast<int>(random() % 18)) * (random() % 2 ? 1 : -1);
        ExpectPrintfText(typed);
        ExpectPrintfText(std::nextafter(typed, 0.0));
        ExpectPrintfText(std::nextafter(typed, kInf));
    }
}

} // namespace
