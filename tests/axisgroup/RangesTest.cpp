// The axis-group document's range rules, its speed-limit validity and the conversions between
// display values and stored integers.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "AxisGroupModuleFixture.h"
#include "LoadedLibrary.h"

namespace {

using testsupport::AxisGroupModule;

constexpr double kEps = 2.220446049250313e-16;
constexpr double kMax = 1.7976931348623157e+308;
constexpr double kMinNormal = 2.2250738585072014e-308;

class AxisGroupRangesTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        group = module.AddGroup();
        ASSERT_NE(group, nullptr);
        coordi = group->GetAxisGroupCoordiParam();
    }
    std::pair<double, double> Range(UINT item, double min = -1.0, double max = -2.0) {
        module.doc->GetMinMaxRange(item, 0, min, max);
        return {min, max};
    }

    AxisGroupModule module{"MOTION_A", 0x454};
    CAxisGroupParam* group = nullptr;
    CAxisGroupCoordiParam* coordi = nullptr;
};

TEST_F(AxisGroupRangesTest, RangesOfTheItems) {
    using R = std::pair<double, double>;
    EXPECT_EQ(Range(8), R(kMinNormal, kMax));
    EXPECT_EQ(Range(1), R(kMinNormal, kMax));
    EXPECT_EQ(Range(40), R(kMinNormal, kMax));
    EXPECT_EQ(Range(29), R(-360.0, 360.0));
    EXPECT_EQ(Range(15), R(-kMax, kMax));

    // The kinematics rows exist for type 2 only.
    EXPECT_EQ(Range(12), R(-1.0, -2.0));
    coordi->SetKinType(2);
    EXPECT_EQ(Range(12), R(kEps, kMax));

    // A number without a group leaves the caller's values.
    double min = 3, max = 4;
    module.doc->GetMinMaxRange(8, 9, min, max);
    EXPECT_EQ(R(min, max), R(3.0, 4.0));
}

TEST_F(AxisGroupRangesTest, WorkspaceBoundsAreTiedToTheirNeighbours) {
    using R = std::pair<double, double>;
    // Type 0: [1] <= [0], [3] <= [2], [5] <= [4] with the defaults 170, -170, 170, -170, -380, -580.
    EXPECT_EQ(Range(20), R(-170.0, kMax));
    EXPECT_EQ(Range(21), R(-kMax, 170.0));
    EXPECT_EQ(Range(22), R(-170.0, kMax));
    EXPECT_EQ(Range(23), R(-kMax, 170.0));
    EXPECT_EQ(Range(24), R(-580.0, kMax));
    EXPECT_EQ(Range(25), R(-kMax, -380.0));

    coordi->SetWorkSpaceType(1);
    coordi->SetToDefaultParam(1, 1); // 170, -380, -580, 0, 0, 0
    EXPECT_EQ(Range(21), R(-580.0, kMax));
    EXPECT_EQ(Range(22), R(-kMax, -380.0));
    EXPECT_EQ(Range(23), R(-1.0, -2.0));

    coordi->SetWorkSpaceType(2);
    EXPECT_EQ(Range(21), R(kEps, kMax));
    EXPECT_EQ(Range(25), R(-1.0, -2.0));

    coordi->SetWorkSpaceType(3);
    coordi->SetToDefaultParam(1, 3); // 170, 0, -380, -580, 45, -45
    EXPECT_EQ(Range(20), R(0.0, kMax));
    EXPECT_EQ(Range(21), R(kEps, 170.0));
    EXPECT_EQ(Range(24), R(-360.0, 360.0));
    EXPECT_EQ(Range(25), R(-360.0, 360.0));
}

TEST_F(AxisGroupRangesTest, GroupValidityFollowsTheSpeedLimit) {
    // The grid marked the speed limit invalid; the check finds the default limit in range.
    module.doc->SetValidItemDataFlag(0, 8, 0);
    EXPECT_EQ(module.doc->GetValidDataFlag(0), 1);
    EXPECT_EQ(module.doc->GetValidItemDataFlag(0, 8), 1);

    group->SetSpeedLimit(std::numeric_limits<double>::infinity());
    EXPECT_EQ(module.doc->GetValidDataFlag(0), 0);
    group->SetSpeedLimit(std::nan(""));
    EXPECT_EQ(module.doc->GetValidDataFlag(0), 0);
    group->SetSpeedLimit(-5.0);
    EXPECT_EQ(module.doc->GetValidDataFlag(0), 1);

    // A number without a group keeps the flag it had.
    EXPECT_EQ(module.doc->GetValidDataFlag(5), 1);
    module.doc->SetValidItemDataFlag(5, 8, 0);
    EXPECT_EQ(module.doc->GetValidDataFlag(5), 0);
}

TEST_F(AxisGroupRangesTest, MakeIntegerRoundsToTheNearestStoredUnit) {
    struct Case {
        int kind;
        int unit;
        double value;
        LONG expected;
    };
    const Case cases[] = {
        {1, 1, 1.006, 101},       // 100.6 -> 101
        {1, 0, 1.9, 1},           // pulses are truncated
        {1, 0x10000, 2.06, 21},   // rpm: 20.6 -> 21
        {1, 2, -1.0006, -1001},   // -1000.6 -> -1001
        {1, 1, 5e7, 705032704},   // 5e9 keeps its low 32 bits
        {2, 2, 0.000017, 2},      // 1.7 -> 2
        {2, 2, -0.000017, -2},    // -1.7 -> -2, mirroring the positive side
        {2, 1, 2.25, 22},         // 22.5: exactly half a unit stays
        {2, 0, -3.7, -3},         // pulses are truncated
        {2, 2, 1e10, 2147483647}, // beyond 32 bits: the limit
        {2, 0x10002, 0.00001, 1}, // only the low word counts
        {1, 1, std::nan(""), 0},  {2, 1, std::nan(""), 0},
    };
    for (const Case& c : cases) {
        double v = c.value;
        LONG result = 12345;
        module.doc->MakeInteger(v, result, c.kind, c.unit);
        EXPECT_EQ(result, c.expected) << c.kind << " " << c.unit << " " << c.value;
    }
    // No factor, or no kind: the result stays.
    for (auto [kind, unit] : {std::pair{1, 7}, std::pair{2, 4}, std::pair{3, 1}}) {
        double v = 1.0;
        LONG result = 12345;
        module.doc->MakeInteger(v, result, kind, unit);
        EXPECT_EQ(result, 12345) << kind << " " << unit;
    }
}

TEST_F(AxisGroupRangesTest, GetMinMaxTurnsStoredBoundsIntoDisplayUnits) {
    struct Case {
        int kind;
        LONG min, max;
        DWORD unit;
        double expectedMin, expectedMax;
    };
    const Case cases[] = {
        {1, 150, static_cast<LONG>(3000000000u), 1, 1.5, 20000000.0}, // 3e7 capped at 2e7
        {1, 5, static_cast<LONG>(4000000000u), 2, 0.005, 2000000.0},  // 4e6 capped at 2e6
        {1, -1, 25, 0, 4294967295.0, 25.0},                           // read as unsigned
        {1, 25, 35, 0x10000, 2.5, 3.5},
        {1, 25, 35, 7, 0.0, 0.0},
        {2, -100000, 250000, 2, -1.0, 2.5},
        {2, -15, 15, 0x10001, -1.5, 1.5},
        {2, 1, 2, 4, 0.0, 0.0},
        {3, 1, 2, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        LONG min = c.min, max = c.max;
        EXPECT_EQ(module.doc->GetMinMax(c.kind, min, max, c.unit, 1), c.expectedMin)
            << c.kind << " " << c.unit;
        EXPECT_EQ(module.doc->GetMinMax(c.kind, min, max, c.unit, 0), c.expectedMax)
            << c.kind << " " << c.unit;
    }
}

} // namespace
