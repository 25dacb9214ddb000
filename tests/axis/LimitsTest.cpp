// The dependent speed ranges of the Axis basic-parameter document, its unit conversions and the
// validity flags worked out from them. Expected values are worked out by hand, in single
// precision where the bound is computed so.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "LoadedLibrary.h"
#include "ModuleConfig.h"
#include "axis/data/MultiAxisBasicParam.h"
#include "axis/docs/AxisLimits.h"
#include "axis/docs/AxisParameterDoc.h"

namespace {

constexpr WORD kModuleType = 14;
// Item numbers as GetMinMaxRange expects them. Manual and origin speeds come in pairs, where the
// first is the upper speed and the second the lower one.
constexpr UINT kLimit = 7, kManual1 = 43, kManual2 = 44, kManual3 = 47, kOrigin1 = 56, kOrigin2 = 57;
constexpr int kPulse = 0, kMm = 1, kInch = 2, kDegree = 3;

// Holds one document attached to a two-axis configuration. Tests change the axis records or the
// configuration directly and then ask for a range, with no refresh call in between, so the
// document has to work from current values.
class AxisLimitsTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        config.AxisNum = 2;
        config.GetModuleBasicInfo()->SetName("Axis");
        config.GetModuleBasicInfo()->SetModuleType(kModuleType);
        // Attached last, so the document meets a configuration whose axis count, name and module
        // type are already set.
        doc.SetInterfacePtr(nullptr, &config);
    }
    CAxisBasicParam& Axis(int axis = 0) { return *doc.GetAxisParameterData()->GetAxis(axis); }
    // An axis in `unit` whose mechanics are `pulsesPerRev` and `travelPerRev`, speeds not in rpm.
    void Mechanics(int unit, int pulsesPerRev, int travelPerRev = 100, int exponent = 0, int rpm = 0) {
        // Sets all five inputs of the speed calculation on axis 0, so a case in a table inherits
        // none of them from the case before it.
        Axis().SetUnit(unit);
        Axis().SetPulsePerRev(pulsesPerRev);
        Axis().SetTravelPerRev(travelPerRev);
        Axis().SetBasicSelect2(exponent);
        Axis().SetSpeedUnit(rpm);
    }
    std::pair<double, double> Range(UINT item, UINT axis = 0) {
        // The bounds start at -7, a value no range here produces, so a result of -7 means that
        // GetMinMaxRange wrote nothing.
        double lo = -7.0, hi = -7.0;
        doc.GetMinMaxRange(item, axis, lo, hi);
        return {lo, hi};
    }

    // Declared before the document, which holds a pointer to it, so that it is destroyed after the
    // document.
    CModuleConfig config;
    CAxisParameterDoc doc;
};

using Bounds = std::pair<double, double>;

TEST_F(AxisLimitsTest, SpeedLimitOfAPulseAxisFollowsTheModuleVariant) {
    EXPECT_EQ(Range(kLimit), Bounds(1.0, 20000000.0));
    // Switching the variant after the document was attached changes the very next range, so the
    // flag is read on each request.
    config.SetStdDizAzuzModule(TRUE);
    EXPECT_EQ(Range(kLimit), Bounds(1.0, 2147483647.0));
}

// One set of mechanics and the range expected for the speed limit, given in display units, not in
// stored ones.
struct BoundCase {
    const char* what;
    int unit, pulsesPerRev, travelPerRev, exponent, rpm;
    double min, max;
};

TEST_F(AxisLimitsTest, SpeedLimitOfAMechanicalAxisIsThePulseRateCarriedThroughTheMechanics) {
    // The minimum is one stored unit as displayed: 0.01 for mm and 0.001 for inch and degree. It
    // keeps that scale when speeds are in rpm, where only the maximum is treated differently.
    const BoundCase cases[] = {
        // M = 60 x 100 x 1 x 20000000 / 10000 = 12000000, m = 120000, 1200.00 mm/min.
        {"mm", kMm, 10000, 100, 0, 0, 0.01, 1200.00},
        // P = 10 in single precision: 60 x 100 x 10 x 2e7 = 1.2e12 rounds to 1199999942656,
        // / 10000 = 119999992, / 100 = 1199999.875, m = 1199999: 11999.99, not 12000.00.
        {"mm, E = 1", kMm, 10000, 100, 1, 0, 0.01, 11999.99},
        // m = 120000 shown in thousandths.
        {"inch", kInch, 10000, 100, 0, 0, 0.001, 120.0},
        // M = 60 x 100000 x 2e7 = 1.2e14: m saturates at 4294967295, shown 42949672.95 and
        // capped at 20000000.
        {"mm, beyond the stored range", kMm, 1, 100000, 0, 0, 0.01, 20000000.0},
        {"degree, capped", kDegree, 1, 100000, 0, 0, 0.001, 2000000.0},
        // rpm: M = 2e7 x 600 / 100000 = 120000, m = 1200000, max = 12000 (mm scale); the rpm
        // ceiling 60 x 2e7 / 100000 = 12000 is reached: 12000.0.
        {"rpm, ceiling reached", kMm, 100000, 100, 0, 1, 0.01, 12000.0},
        // The same steps give 120000, above 100000.
        {"rpm, capped", kMm, 10000, 100, 0, 1, 0.01, 100000.0},
        // In inch m = 1200000 is 1200, below the ceiling 12000: it stays.
        {"rpm, below the ceiling", kInch, 100000, 100, 0, 1, 0.001, 1200.0},
        // Without pulses per revolution nothing divides: the unit's display cap.
        {"mm, no pulses per revolution", kMm, 0, 100, 0, 0, 0.01, 20000000.0},
        {"inch, no pulses per revolution", kInch, 0, 100, 0, 0, 0.001, 2000000.0},
        {"rpm, no pulses per revolution", kMm, 0, 100, 0, 1, 0.01, 100000.0},
    };
    for (const BoundCase& c : cases) {
        Mechanics(c.unit, c.pulsesPerRev, c.travelPerRev, c.exponent, c.rpm);
        const auto [lo, hi] = Range(kLimit);
        EXPECT_DOUBLE_EQ(lo, c.min) << c.what;
        // This comparison tolerates only a few units in the last place, so it does tell 11999.99
        // from 12000.00 and catches a bound computed in double precision.
        EXPECT_DOUBLE_EQ(hi, c.max) << c.what;
    }
}

TEST_F(AxisLimitsTest, ManualAndOriginSpeedsAreBoundedByTheSpeedLimit) {
    // Pulse axis, defaults: ManualSpeed2 1000, OriginSpeed2 500, SpeedLimit 6000000.
    EXPECT_EQ(Range(kManual1), Bounds(1000.0, 6000000.0));
    EXPECT_EQ(Range(kOrigin1), Bounds(500.0, 6000000.0));
    // With the lower speed at 0 the upper speed has no usable minimum. The limit is still 6000000
    // here, so the collapse to [1, 1] comes from the lower speed alone.
    Axis().SetManualSpeed2(0);
    EXPECT_EQ(Range(kManual1), Bounds(1.0, 1.0)) << "without a lower speed the range is [1, 1]";
    Axis().SetSpeedLimit(0);
    EXPECT_EQ(Range(kManual1), Bounds(0.0, 0.0)) << "the speed limit bounds even that";

    // mm axis, M as for the speed limit: 1200.00 mm/min, then the speed limit in mm/min.
    Mechanics(kMm, 10000);
    // Stored hundredths: 2000000000 is 20000000.00 mm/min, far above the 1200.00 the mechanics
    // allow, so the mechanics decide. The later 50000 is 500.00, which is lower, so then the speed
    // limit decides.
    Axis().SetSpeedLimit(2000000000);
    EXPECT_EQ(Range(kManual1), Bounds(0.01, 1200.00));
    Axis().SetSpeedLimit(50000);
    EXPECT_EQ(Range(kManual1), Bounds(0.01, 500.00));

    // A standard module: H = 2147483647 and L = 2147483648.0 for item 43, not for item 56.
    // M = 60 x 100 x 2147483648 / 10000 = 1288490188.8, in single precision 1288490240;
    // M / 100 = 12884902.4, stored 12884902, shown 128849.02.
    config.SetStdDizAzuzModule(TRUE);
    Axis().SetSpeedLimit(2000000000);
    EXPECT_EQ(Range(kManual1), Bounds(0.01, 128849.02));
    // OriginSpeed2 still has its default of 500, yet the minimum is 0.01. On a mm axis the lower
    // speed does not raise the minimum as it does on a pulse axis.
    EXPECT_EQ(Range(kOrigin1), Bounds(0.01, 1200.00));
}

TEST_F(AxisLimitsTest, LowerSpeedsAreBoundedByTheirUpperSpeedAndTheSpeedLimit) {
    // Pulse defaults: ManualSpeed1 5000, OriginSpeed1 5000, SpeedLimit 6000000.
    EXPECT_EQ(Range(kManual2), Bounds(1.0, 5000.0));
    EXPECT_EQ(Range(kOrigin2), Bounds(1.0, 5000.0));
    Axis().SetManualSpeed1(0);
    EXPECT_EQ(Range(kManual2), Bounds(1.0, 1.0)) << "the maximum is raised to the minimum";
    // Both candidates for the maximum are now set, 9000 from the upper speed and 7000 from the
    // speed limit, and the smaller one wins.
    Axis().SetOriginSpeed1(9000);
    Axis().SetSpeedLimit(7000);
    EXPECT_EQ(Range(kOrigin2), Bounds(1.0, 7000.0));
}

TEST_F(AxisLimitsTest, ManualSpeed3IsHeldToSixteenBits) {
    // The maximum is the smaller of the speed limit and 65535, so 70000 is cut and 300 passes. A
    // limit of 0 pulls the minimum down to 0 as well.
    Axis().SetSpeedLimit(70000);
    EXPECT_EQ(Range(kManual3), Bounds(1.0, 65535.0));
    Axis().SetSpeedLimit(300);
    EXPECT_EQ(Range(kManual3), Bounds(1.0, 300.0));
    Axis().SetSpeedLimit(0);
    EXPECT_EQ(Range(kManual3), Bounds(0.0, 0.0));
}

TEST_F(AxisLimitsTest, ItemsWithoutARangeAndAxesNotHeldLeaveTheCallersValues) {
    // Item 8 has no range, and axis 2 is the first index past the two configured. Both leave the
    // outputs untouched, so a caller must set them beforehand.
    EXPECT_EQ(Range(8), Bounds(-7.0, -7.0));
    EXPECT_EQ(Range(kLimit, 2), Bounds(-7.0, -7.0)) << "the module has two axes";
    EXPECT_EQ(Range(kLimit, 1), Bounds(1.0, 20000000.0));
}

TEST_F(AxisLimitsTest, TheAxisUnitIsTheUnitCodesLowWord) {
    Mechanics(kMm, 10000);
    // The low word 1 means mm. The high word must not switch the axis to rpm, which is governed by
    // the separate speed unit, so the range equals that of a plain mm axis.
    Axis().SetUnit(0x10001);
    Axis().SetSpeedLimit(2000000000);
    EXPECT_EQ(Range(kLimit), Bounds(0.01, 1200.00));
}

// Kind 1 is a speed and kind 2 a position. A `which` of 1 picks the minimum and 0 the maximum.
struct MinMaxCase {
    int kind;
    LONG min, max;
    int unitCode, which;
    double expected;
};

TEST_F(AxisLimitsTest, GetMinMaxConvertsOneStoredBound) {
    // The divisor depends on kind and unit: 150 as a mm speed is 150 / 100 = 1.5, while 1234 as a
    // mm position is 1234 / 10 = 123.4. The speed 2500000000 gives 25000000 and is capped at
    // 20000000. Unknown kinds and units give 0.
    const MinMaxCase cases[] = {
        {1, 150, 250, 0, 1, 150.0},
        {1, 150, 250, 0, 0, 250.0},
        {1, 150, 250, 1, 1, 1.5},
        {1, 0, static_cast<LONG>(2500000000u), 1, 0, 2e7}, // read unsigned, then capped
        {1, 0, static_cast<LONG>(3000000000u), 3, 0, 2e6},
        {1, 5, 5, 0x10001, 1, 0.5}, // rpm divides by 10
        {1, 5, 5, 4, 1, 0.0},
        {2, -150000, 0, 2, 1, -1.5}, // positions read signed
        {2, 0, 1234, 0x10001, 0, 123.4},
        {2, 0, 1234, 5, 0, 0.0},
        {3, 10, 10, 0, 1, 0.0},
    };
    for (const MinMaxCase& c : cases) {
        LONG lo = c.min, hi = c.max;
        EXPECT_DOUBLE_EQ(doc.GetMinMax(c.kind, lo, hi, c.unitCode, c.which), c.expected)
            << "kind " << c.kind << " unit " << c.unitCode << " which " << c.which;
    }
}

TEST_F(AxisLimitsTest, GetMinMaxExtReadsPositionsByTheAxisUnit) {
    LONGLONG lo = 0, hi = 1234;
    EXPECT_DOUBLE_EQ(doc.GetMinMaxExt(2, lo, hi, 0x10001, 0), 123.4);
    // Does not fit in 32 bits. Cut to its low half it would be 705032704, or 7050327.04 in mm/min,
    // instead of reaching the cap of 20000000. In rpm it is divided by 10 and not capped.
    LONGLONG big = 5000000000LL;
    EXPECT_DOUBLE_EQ(doc.GetMinMaxExt(1, big, big, 1, 0), 2e7);
    EXPECT_DOUBLE_EQ(doc.GetMinMaxExt(1, big, big, 0x10001, 1), 5e8);
}

struct MakeIntegerCase {
    double value;
    int kind, unitCode;
    LONG expected;
};

TEST_F(AxisLimitsTest, MakeIntegerRoundsToTheNearestStoredUnit) {
    // Exact halves go towards zero: 1.25 rpm becomes 12.5 and is stored as 12, and -1.25 as a
    // position gives -12. Values too large saturate, at the unsigned 32-bit maximum for speeds and
    // at the signed limits for positions.
    const MakeIntegerCase cases[] = {
        {1.236, 1, 1, 124},
        {1.234, 1, 1, 123},
        {1.25, 1, 0x10001, 12}, // rpm x10: exactly 12.5 stays
        {7.9, 1, 0, 7},         // pulses are truncated
        {1.2346, 1, 3, 1235},   // degree x1000
        {-3.7, 1, 1, 0},        // no negative speeds
        {1e12, 1, 1, static_cast<LONG>(0xFFFFFFFFu)},
        {2.56, 2, 1, 26},
        {-2.56, 2, 1, -26}, // negatives mirror the positive rule
        {-1.25, 2, 1, -12},
        {-7.9, 2, 0, -7},
        {1e10, 2, 1, std::numeric_limits<int32_t>::max()},
        {-1e10, 2, 2, std::numeric_limits<int32_t>::min()},
    };
    for (const MakeIntegerCase& c : cases) {
        double value = c.value;
        // Starts at 99 so that a stored 0, as expected for the negative speed, can be told from a
        // call that stored nothing.
        LONG stored = 99;
        doc.MakeInteger(value, stored, c.kind, c.unitCode);
        EXPECT_EQ(stored, c.expected) << c.value << " kind " << c.kind << " unit " << c.unitCode;
    }
    double value = 1.0;
    LONG stored = 99;
    doc.MakeInteger(value, stored, 2, 5);
    EXPECT_EQ(stored, 99) << "an unknown position unit leaves the value";
    doc.MakeInteger(value, stored, 3, 0);
    EXPECT_EQ(stored, 99) << "an unknown class stores nothing";
}

using Flags = std::array<bool, CAxisLimits::kCheckedItemCount>; // items 7, 43, 44, 47

// A change to make to a default record and the flags expected afterwards. The lambdas capture
// nothing, which is what lets them convert to a plain function pointer.
struct FlagCase {
    const char* what;
    void (*change)(CAxisBasicParam&);
    bool stdModule;
    Flags valid;
};

TEST_F(AxisLimitsTest, EachCheckedItemHasItsOwnFlag) {
    // The two manual speeds bound each other, so 6000 over 5000 makes both invalid. A limit of
    // 4000 rejects only ManualSpeed1 at 5000, since ManualSpeed2 at 1000 still fits under both.
    const FlagCase cases[] = {
        {"defaults", [](CAxisBasicParam&) {}, false, {true, true, true, true}},
        {"speed limit above 20000000",
         [](CAxisBasicParam& r) { r.SetSpeedLimit(25000000); },
         false,
         {false, true, true, true}},
        {"the same on a standard module",
         [](CAxisBasicParam& r) { r.SetSpeedLimit(25000000); },
         true,
         {true, true, true, true}},
        {"ManualSpeed2 above ManualSpeed1",
         [](CAxisBasicParam& r) { r.SetManualSpeed2(6000); },
         false,
         {true, false, false, true}},
        {"ManualSpeed2 above the speed limit",
         [](CAxisBasicParam& r) {
             r.SetSpeedLimit(3000);
             r.SetManualSpeed1(2000);
             r.SetManualSpeed2(4000);
         },
         false,
         {true, false, false, true}},
        {"ManualSpeed1 above the speed limit",
         [](CAxisBasicParam& r) { r.SetSpeedLimit(4000); },
         false,
         {true, false, true, true}},
        {"ManualSpeed3 above 65535",
         [](CAxisBasicParam& r) { r.SetManualSpeed3(70000); },
         false,
         {true, true, true, false}},
        {"mm axis without pulses per revolution",
         [](CAxisBasicParam& r) {
             r.SetUnit(kMm);
             r.SetPulsePerRev(0);
         },
         false,
         {true, true, true, true}},
    };
    for (const FlagCase& c : cases) {
        // A fresh record for each case keeps changes from adding up. The check needs only the
        // record and the variant flag, with no document.
        CAxisBasicParam record;
        c.change(record);
        EXPECT_EQ(CAxisLimits::CheckSpeedItems(record, c.stdModule), c.valid) << c.what;
    }
}

TEST_F(AxisLimitsTest, ValidDataFlagFollowsTheSpeedItems) {
    EXPECT_TRUE(doc.GetValidDataFlag(0));
    // The record is changed behind the document's back, and the flag must still follow at once, in
    // both directions, so it cannot be a value remembered from an earlier check.
    Axis().SetManualSpeed2(6000);
    EXPECT_FALSE(doc.GetValidDataFlag(0));
    EXPECT_TRUE(doc.GetValidDataFlag(1)) << "each axis has its own flag";
    Axis().SetManualSpeed2(1000);
    EXPECT_TRUE(doc.GetValidDataFlag(0));
}

// The flag table spans eight axes even though this module has two, so 8 and -1 are the nearest
// axes outside it and 70 is the first item outside.
TEST_F(AxisLimitsTest, FlagsOutsideTheEightAxesAndSeventyItemsAreNeitherStoredNorRead) {
    doc.SetValidItemDataFlag(8, 0, 0);
    doc.SetValidItemDataFlag(-1, 7, 0);
    doc.SetValidItemDataFlag(0, 70, 0);
    doc.SetValidDataFlag(8, 0);
    doc.SetValidDataFlag(-1, 0);
    // Reading outside the table reports invalid. Axis 0 stays valid, which shows that none of the
    // rejected writes spilled into its flags.
    EXPECT_FALSE(doc.GetValidDataFlag(8));
    EXPECT_FALSE(doc.GetValidDataFlag(-1));
    EXPECT_TRUE(doc.GetValidDataFlag(0));
}

} // namespace
