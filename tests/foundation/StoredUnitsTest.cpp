// The edge cases of the conversion to stored integers, one input per row and the result of
// every width beside it, worked out from the rules in StoredUnits.h.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "CaseNames.h"
#include "foundation/StoredUnits.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int32_t kI32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t kI32Max = std::numeric_limits<int32_t>::max();
constexpr uint32_t kU32Max = std::numeric_limits<uint32_t>::max();
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();
constexpr uint64_t kU64Max = std::numeric_limits<uint64_t>::max();

// Powers of two are exact in a double, whereas 2^63 - 1 and 2^64 - 1 are not and would round up to
// the next power. The edges are therefore written as powers, not as the integer limits.
constexpr double k2p31 = 2147483648.0;
constexpr double k2p32 = 4294967296.0;
constexpr double k2p63 = 9223372036854775808.0;
constexpr double k2p64 = 18446744073709551616.0;
// The doubles just below 2^63 and 2^64: the spacing there is 2^10 and 2^11.
constexpr double kBelow2p63 = 9223372036854774784.0;
constexpr double kBelow2p64 = 18446744073709549568.0;

// The rows fill this by position, so the order of the members is part of the table: signed then
// unsigned 32 bits, then the same for 64.
struct Widths {
    int32_t i32;
    uint32_t u32;
    int64_t i64;
    uint64_t u64;
};

// One input with its results under both rules; 2.5000001, for example, truncates to 2 and rounds
// to 3.
struct Case {
    double x;
    Widths trunc;
    Widths round;
};

// Hexadecimal output shows a double exactly. With the default six digits, 2^63 and the double just
// below it would look the same in a failure message.
std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << std::hexfloat << c.x;
}

// NaN gives 0, and a value outside a type's range gives its nearest limit, so negative inputs give
// 0 in the unsigned columns. An exact half goes toward zero: 1.5 rounds to 1, where std::round
// would give 2.
const Case kCases[] = {
    {kNaN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {kInf, {kI32Max, kU32Max, kI64Max, kU64Max}, {kI32Max, kU32Max, kI64Max, kU64Max}},
    {-kInf, {kI32Min, 0, kI64Min, 0}, {kI32Min, 0, kI64Min, 0}},
    {-0.0, {0, 0, 0, 0}, {0, 0, 0, 0}},
    // Halves on both sides of zero stay; more than half goes away from zero.
    {0.5, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {0.75, {0, 0, 0, 0}, {1, 1, 1, 1}},
    {1.5, {1, 1, 1, 1}, {1, 1, 1, 1}},
    {2.5000001, {2, 2, 2, 2}, {3, 3, 3, 3}},
    {-0.5, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {-0.75, {0, 0, 0, 0}, {-1, 0, -1, 0}},
    {-1.5, {-1, 0, -1, 0}, {-1, 0, -1, 0}},
    {-2.5000001, {-2, 0, -2, 0}, {-3, 0, -3, 0}},
    // Around 2^31: the half below stays, more than half saturates the signed 32 bits only.
    {k2p31 - 0.5,
     {kI32Max, 2147483647u, 2147483647, 2147483647u},
     {kI32Max, 2147483647u, 2147483647, 2147483647u}},
    {k2p31 - 0.25,
     {kI32Max, 2147483647u, 2147483647, 2147483647u},
     {kI32Max, 2147483648u, 2147483648, 2147483648u}},
    {k2p31, {kI32Max, 2147483648u, 2147483648, 2147483648u}, {kI32Max, 2147483648u, 2147483648, 2147483648u}},
    {-k2p31, {kI32Min, 0, -2147483648LL, 0}, {kI32Min, 0, -2147483648LL, 0}},
    {-k2p31 - 0.75, {kI32Min, 0, -2147483648LL, 0}, {kI32Min, 0, -2147483649LL, 0}},
    // Around 2^32.
    {k2p32 - 0.5, {kI32Max, kU32Max, 4294967295, 4294967295u}, {kI32Max, kU32Max, 4294967295, 4294967295u}},
    {k2p32 - 0.25, {kI32Max, kU32Max, 4294967295, 4294967295u}, {kI32Max, kU32Max, 4294967296, 4294967296u}},
    {k2p32, {kI32Max, kU32Max, 4294967296, 4294967296u}, {kI32Max, kU32Max, 4294967296, 4294967296u}},
    {-k2p32, {kI32Min, 0, -4294967296LL, 0}, {kI32Min, 0, -4294967296LL, 0}},
    // Around 2^63 and 2^64.
    {kBelow2p63,
     {kI32Max, kU32Max, 9223372036854774784LL, 9223372036854774784u},
     {kI32Max, kU32Max, 9223372036854774784LL, 9223372036854774784u}},
    {k2p63,
     {kI32Max, kU32Max, kI64Max, 9223372036854775808u},
     {kI32Max, kU32Max, kI64Max, 9223372036854775808u}},
    {-k2p63, {kI32Min, 0, kI64Min, 0}, {kI32Min, 0, kI64Min, 0}},
    {kBelow2p64,
     {kI32Max, kU32Max, kI64Max, 18446744073709549568u},
     {kI32Max, kU32Max, kI64Max, 18446744073709549568u}},
    {k2p64, {kI32Max, kU32Max, kI64Max, kU64Max}, {kI32Max, kU32Max, kI64Max, kU64Max}},
    {-1e300, {kI32Min, 0, kI64Min, 0}, {kI32Min, 0, kI64Min, 0}},
};

class StoredUnitsTest : public testing::TestWithParam<Case> {};

// Dropping the fraction moves negative values up: -0.75 becomes 0 and -1.5 becomes -1.
TEST_P(StoredUnitsTest, TruncationGoesTowardZeroAndSaturates) {
    const Case& c = GetParam();
    EXPECT_EQ(storedunits::TruncToI32(c.x), c.trunc.i32);
    EXPECT_EQ(storedunits::TruncToU32(c.x), c.trunc.u32);
    EXPECT_EQ(storedunits::TruncToI64(c.x), c.trunc.i64);
    EXPECT_EQ(storedunits::TruncToU64(c.x), c.trunc.u64);
}

// Rounding can carry a value out of range that truncation keeps inside. 2^32 - 0.25 rounds to
// 4294967296, which the 64-bit types hold, while the unsigned 32-bit result stops at 4294967295.
TEST_P(StoredUnitsTest, RoundingGoesToTheNearestUnitAndSaturates) {
    const Case& c = GetParam();
    EXPECT_EQ(storedunits::RoundToI32(c.x), c.round.i32);
    EXPECT_EQ(storedunits::RoundToU32(c.x), c.round.u32);
    EXPECT_EQ(storedunits::RoundToI64(c.x), c.round.i64);
    EXPECT_EQ(storedunits::RoundToU64(c.x), c.round.u64);
}

INSTANTIATE_TEST_SUITE_P(Edges, StoredUnitsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Room for the longest result: six characters of "minus ", at most
                             // sixteen from %.10g, such as 1.797693134e+308, and the terminator.
                             char value[40];
                             // signbit also catches -0.0, which a comparison with zero would miss.
                             // The sign becomes a word because a GoogleTest name cannot hold a
                             // minus sign.
                             std::snprintf(value, sizeof value, "%s%.10g",
                                           std::signbit(info.param.x) ? "minus " : "",
                                           std::fabs(info.param.x));
                             // Ten digits do not separate all rows: 2^31 - 0.25 and 2^31 both
                             // print as 2147483648. The index keeps their names distinct.
                             return testsupport::CaseName(info.index, value);
                         });

TEST(StoredUnits, PowerOfTenInSinglePrecision) {
    // Comparing for equality works here because 1 and 1000 are exact in a float, and 1 divided by
    // 10 rounds to the same float as the literal 0.1f.
    EXPECT_EQ(storedunits::PowerOfTen(0), 1.0f);
    EXPECT_EQ(storedunits::PowerOfTen(3), 1000.0f);
    EXPECT_EQ(storedunits::PowerOfTen(-1), 0.1f);
    // 10^38 still fits a float, 10^39 does not; far below, the quotient underflows to 0.
    EXPECT_TRUE(std::isfinite(storedunits::PowerOfTen(38)));
    // The largest float is about 3.4e38, so 10^39 becomes infinity.
    EXPECT_EQ(storedunits::PowerOfTen(39), std::numeric_limits<float>::infinity());
    // Exponents far outside the range must still end in infinity or zero, the same as those just
    // past the edge.
    EXPECT_EQ(storedunits::PowerOfTen(1000000), std::numeric_limits<float>::infinity());
    EXPECT_EQ(storedunits::PowerOfTen(-1000000), 0.0f);
}

} // namespace
