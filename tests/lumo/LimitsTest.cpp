// The speed limits of the Lumo basic-parameter document and its unit conversions. Expected
// values are worked out by hand in single precision where the limit is computed so.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "LoadedLibrary.h"
#include "ModuleConfig.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/docs/LumoAxisLimits.h"
#include "lumo/docs/LumoAxisParameterDoc.h"

namespace {

constexpr int kNoConfig = -1;

// Holds one document and the configuration it may be registered with. A new axis counts in pulses
// with a speed limit of 100000, and many of the expected ranges rest on such defaults.
class LumoLimitsTest : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }

    // A one-axis module of the given type (kNoConfig: the document stays unregistered).
    void Register(int moduleType) {
        if (moduleType == kNoConfig)
            return;
        // The configuration is filled before the document receives its address, so registration
        // already sees the axis count and the module type.
        config.AxisNum = 1;
        config.GetModuleBasicInfo()->SetName("Lumo");
        config.GetModuleBasicInfo()->SetModuleType(static_cast<WORD>(moduleType));
        doc.SetInterfacePtr(nullptr, &config);
    }
    CLumoAxisBasicParam& Axis(int axis = 0) { return *doc.GetAxisParameterData()->GetAxis(axis); }
    void Range(UINT item, double& lo, double& hi, UINT axis = 0) { doc.GetMinMaxRange(item, axis, lo, hi); }

    // Declared before doc and so destroyed after it, because the document is given a pointer to
    // this object.
    CModuleConfig config;
    CLumoAxisParameterDoc doc;
};

struct MinMaxCase {
    int kind;
    LONG min;
    LONG max;
    // The low word is the axis unit: 0 pulses, 1 mm, 2 inch, 3 degree. A high word of 1 switches a
    // speed to rpm.
    int unitCode;
    // 1 asks for the minimum, 0 for the maximum.
    int which;
    double expected;
};

// Stored integers are divided by the unit's scale: speeds by 1 for pulses, 100 for mm, 1000 for
// inch and degree and 10 for rpm, so 150 in mm reads 1.5. Positions use 10 for mm and 100000 for
// inch, so -1500 reads -0.015. Speeds count as unsigned: 3000000000 does not fit a signed 32-bit
// LONG and still reads 3e6 in degrees.
TEST_F(LumoLimitsTest, GetMinMaxConvertsOneStoredBound) {
    const MinMaxCase cases[] = {
        {1, 150, 250, 0, 1, 150.0},
        {1, 150, 250, 0, 0, 250.0},
        {1, 150, 250, 1, 1, 1.5},
        {1, 0, static_cast<LONG>(2500000000u), 1, 0, 2e7}, // 2.5e7 capped
        {1, 0, static_cast<LONG>(3000000000u), 2, 0, 2e6}, // 3e6 capped
        {1, static_cast<LONG>(3000000000u), 0, 3, 1, 3e6}, // the minimum is not capped
        {1, 5, 5, 0x10001, 1, 0.5},                        // rpm divides by 10
        {1, 5, 5, 0x20001, 1, 0.0},                        // an unknown speed unit gives 0
        {1, 5, 5, 4, 1, 0.0},
        {2, -1500, 0, 2, 1, -0.015},
        {2, 0, 1234, 0x10001, 0, 123.4}, // kind 2 looks at the low word
        {2, 0, 1234, 5, 0, 0.0},
        {3, 10, 10, 0, 1, 0.0},
    };
    for (const MinMaxCase& c : cases) {
        LONG lo = c.min, hi = c.max;
        EXPECT_DOUBLE_EQ(doc.GetMinMax(c.kind, lo, hi, c.unitCode, c.which), c.expected)
            << "kind " << c.kind << " unit " << c.unitCode << " which " << c.which;
    }
}

// For positions the 64-bit form does not reduce 0x10001 to its low word, so the unit is unknown
// and gives 0 where GetMinMax gives 123.4. Speeds keep their rules with 5000000000, which needs
// more than 32 bits: in mm 5e7 is capped at 2e7, while the rpm minimum of 5e8 is not capped.
TEST_F(LumoLimitsTest, GetMinMaxExtTestsTheWholeUnitCodeForPositions) {
    LONGLONG lo = 0, hi = 1234;
    EXPECT_DOUBLE_EQ(doc.GetMinMaxExt(2, lo, hi, 0x10001, 0), 0.0);
    EXPECT_DOUBLE_EQ(doc.GetMinMaxExt(2, lo, hi, 1, 0), 123.4);
    LONGLONG big = 5000000000LL;
    EXPECT_DOUBLE_EQ(doc.GetMinMaxExt(1, big, big, 1, 0), 2e7);
    EXPECT_DOUBLE_EQ(doc.GetMinMaxExt(1, big, big, 0x10001, 1), 5e8);
}

struct MakeIntegerCase {
    double value;
    int kind;
    int unitCode;
    LONG expected;
};

// The reverse of GetMinMax: the value is multiplied by the unit's scale, then rounded and held
// within range. 12.346 mm becomes 1234.6 and is stored as 1235. A speed is held between 0 and
// 0xFFFFFFFF, and a position stops at the signed 32-bit maximum.
TEST_F(LumoLimitsTest, MakeIntegerRoundsToTheNearestStoredUnit) {
    const MakeIntegerCase cases[] = {
        {12.346, 1, 1, 1235},
        {12.344, 1, 1, 1234},
        {12.345, 1, 1, 1234},     // exactly 1234.5: half a unit goes down
        {7.9, 1, 0, 7},           // pulses are truncated
        {12.36, 1, 0x10001, 124}, // rpm ×10
        {1.2346, 1, 2, 1235},     // inch ×1000
        {5.0, 1, 4, 0},           // an unknown unit stores 0
        {-3.7, 1, 1, 0},          // no negative speeds
        {1e12, 1, 1, static_cast<LONG>(0xFFFFFFFFu)},
        {1.26, 2, 1, 13}, // mm positions ×10
        {-1.26, 2, 1, -13},
        {-7.9, 2, 0, -7},
        {0.0000126, 2, 3, 1}, // degree positions ×100000
        {1e10, 2, 1, std::numeric_limits<int32_t>::max()},
    };
    for (const MakeIntegerCase& c : cases) {
        double value = c.value;
        // 99 is not the expected result of any case, so an output left alone shows up.
        LONG stored = 99;
        doc.MakeInteger(value, stored, c.kind, c.unitCode);
        EXPECT_EQ(stored, c.expected) << c.value << " kind " << c.kind << " unit " << c.unitCode;
    }
    // An unknown unit behaves differently by kind: a speed is stored as 0, as in the table, while
    // a position leaves the old value.
    double value = 1.0;
    LONG stored = 99;
    doc.MakeInteger(value, stored, 2, 5);
    EXPECT_EQ(stored, 99) << "an unknown position unit leaves the value";
    doc.MakeInteger(value, stored, 3, 0);
    EXPECT_EQ(stored, 99) << "an unknown kind stores nothing";
}

// A new axis counts in pulses, so the upper bound of item 8, the speed limit, is the pulse rate
// itself. A document without a configuration answers with the same 500000 as type 9.
TEST_F(LumoLimitsTest, PulseRateLimitFollowsTheModuleType) {
    const std::pair<int, double> cases[] = {
        {kNoConfig, 500000}, {9, 500000}, {10, 4000000}, {13, 4000000}, {256, 2000000}};
    for (const auto& [type, limit] : cases) {
        CModuleConfig cfg;
        CLumoAxisParameterDoc d;
        if (type != kNoConfig) {
            cfg.AxisNum = 1;
            cfg.GetModuleBasicInfo()->SetModuleType(static_cast<WORD>(type));
            d.SetInterfacePtr(nullptr, &cfg);
        }
        double lo = 0, hi = 0;
        d.GetMinMaxRange(8, 0, lo, hi);
        EXPECT_DOUBLE_EQ(lo, 1.0) << "type " << type;
        EXPECT_DOUBLE_EQ(hi, limit) << "type " << type;
    }
}

TEST_F(LumoLimitsTest, PulseAxisRanges) {
    Register(13);
    // -7 lies outside the ranges expected here, so an output that was not written can be told from
    // a result.
    double lo = -7, hi = -7;
    Range(7, lo, hi);
    EXPECT_DOUBLE_EQ(lo, 1.0);
    EXPECT_DOUBLE_EQ(hi, 100000.0) << "the bias speed stays below the speed limit";
    Axis().SetSpeedLimit(5000000);
    Range(7, lo, hi);
    EXPECT_DOUBLE_EQ(hi, 4000000.0) << "and below the pulse rate";
    // Back to the default, on which the upper bounds of 100000 in the table rest.
    Axis().SetSpeedLimit(100000);

    // A high speed (44, 50) starts at its low speed and ends at the speed limit; a low speed (45,
    // 51) runs from the bias speed to its high speed. Item 48 stops at 65535, below the limit.
    struct {
        UINT item;
        double lo, hi;
    } const expected[] = {
        {44, 1000, 100000}, {45, 1, 5000}, {50, 500, 100000}, {51, 1, 5000}, {48, 1, 65535},
    };
    for (const auto& e : expected) {
        Range(e.item, lo, hi);
        EXPECT_DOUBLE_EQ(lo, e.lo) << "item " << e.item;
        EXPECT_DOUBLE_EQ(hi, e.hi) << "item " << e.item;
    }

    lo = hi = -7;
    Range(9, lo, hi);
    EXPECT_EQ(lo, -7);
    EXPECT_EQ(hi, -7) << "items without a speed range leave the outputs alone";
    Range(8, lo, hi, 1);
    EXPECT_EQ(lo, -7) << "an axis the module does not have leaves them alone too";
}

// The bounds depend on other fields and could cross. With a bias speed of 6000 and a high speed of
// 5000 the range of item 45 would run backwards, so its upper end is lifted to 6000.
TEST_F(LumoLimitsTest, LowSpeedRangeFollowsItsHighSpeedAndTheSpeedLimit) {
    Register(13);
    double lo = 0, hi = 0;
    Axis().SetBiasSpeed(6000);
    Range(45, lo, hi);
    EXPECT_DOUBLE_EQ(lo, 6000.0);
    EXPECT_DOUBLE_EQ(hi, 6000.0) << "raised to the minimum when the high speed is below it";
    // The bias speed goes back to 1 so that the next upper bound comes from the smaller of 200000
    // and 100000.
    Axis().SetBiasSpeed(1);
    Axis().SetManualHighSpeed(200000);
    Range(45, lo, hi);
    EXPECT_DOUBLE_EQ(hi, 100000.0) << "and never above the speed limit";
}

// 60 × 20000 × 1 × 4000000 in single precision is 4799999770624; / 20000 gives 239999984,
// / 100 gives 2399999.75, truncated 2399999: 23999.99 mm/m.
TEST_F(LumoLimitsTest, MillimetreCeilingInSinglePrecision) {
    Register(13);
    Axis().SetUnit(1);
    double lo = 0, hi = 0;
    Range(8, lo, hi);
    // In exact arithmetic the stored ceiling would be 2400000, or 24000.00. The single precision
    // product falls just short and truncation takes a whole unit off, so computing in double would
    // change this value.
    EXPECT_DOUBLE_EQ(hi, 2399999.0 / 100);
    EXPECT_DOUBLE_EQ(lo, 0.01);
    Range(7, lo, hi);
    EXPECT_DOUBLE_EQ(lo, 0.01);
    EXPECT_DOUBLE_EQ(hi, 1000.0) << "lowered to the speed limit of 100000 stored";
    Axis().SetSpeedLimit(2400000);
    Range(44, lo, hi);
    EXPECT_DOUBLE_EQ(lo, 10.0);
    EXPECT_DOUBLE_EQ(hi, 2399999.0 / 100) << "the ceiling holds below a higher speed limit";
}

// rpm: v = L × 600 / N, raw = v × 10 (64 bits), c = raw in the axis's scale, t = L × 60 / N.
TEST_F(LumoLimitsTest, RpmCeiling) {
    // The first case by hand: 4000000 × 600 / 20000 gives v = 120000, raw is 1200000, and divided
    // by 100 for mm c is 12000; t is 4000000 × 60 / 20000, also 12000.
    struct {
        int unit;
        int pulsesPerRev;
        double expected;
    } const cases[] = {
        {1, 20000, 12000.0},        // c = 12000 = t: t rounded down to one decimal
        {1, 7000, 3428571.0 / 100}, // v 342857.15625, raw 3428571: c 34285.71 < t 34285.71484375
        {2, 20000, 1200.0},         // inch: c = raw / 1000 = 1200, below t
        {1, 7, 100000.0},           // raw 3428571648 caps c at 2e7; at most 100000
    };
    for (const auto& c : cases) {
        CModuleConfig cfg;
        cfg.AxisNum = 1;
        cfg.GetModuleBasicInfo()->SetModuleType(13);
        CLumoAxisParameterDoc d;
        d.SetInterfacePtr(nullptr, &cfg);
        CLumoAxisBasicParam& r = *d.GetAxisParameterData()->GetAxis(0);
        r.SetUnit(c.unit);
        r.SetSpeedUnit(1);
        r.SetPulsePerRev(c.pulsesPerRev);
        double lo = 0, hi = 0;
        d.GetMinMaxRange(8, 0, lo, hi);
        EXPECT_DOUBLE_EQ(hi, c.expected) << "unit " << c.unit << " ppr " << c.pulsesPerRev;
        d.GetMinMaxRange(7, 0, lo, hi);
        EXPECT_DOUBLE_EQ(lo, 1.0) << "in rpm the bias speed starts at 1.0";
    }
}

// Without pulses per revolution the pulse rate cannot be converted: the ceiling stays at the
// highest value the unit can show (2e7 mm, 2e6 inch or degree, 100000 rpm).
TEST_F(LumoLimitsTest, ZeroPulsesPerRevolutionNeverDivides) {
    struct {
        int unit;
        int speedUnit;
        double ceiling;
    } const cases[] = {{1, 0, 2e7}, {2, 0, 2e6}, {3, 0, 2e6}, {1, 1, 100000.0}, {3, 1, 100000.0}};
    for (const auto& c : cases) {
        // Type 256 also derives its lowest bias speed from travel over pulses per revolution, so
        // it has a second division that a zero could reach.
        for (const int type : {13, 256}) {
            CModuleConfig cfg;
            cfg.AxisNum = 1;
            cfg.GetModuleBasicInfo()->SetModuleType(static_cast<WORD>(type));
            CLumoAxisParameterDoc d;
            d.SetInterfacePtr(nullptr, &cfg);
            CLumoAxisBasicParam& r = *d.GetAxisParameterData()->GetAxis(0);
            r.SetUnit(c.unit);
            r.SetSpeedUnit(c.speedUnit);
            r.SetPulsePerRev(0);
            double lo = 0, hi = 0;
            d.GetMinMaxRange(8, 0, lo, hi);
            EXPECT_DOUBLE_EQ(hi, c.ceiling)
                << "unit " << c.unit << " rpm " << c.speedUnit << " type " << type;
            d.GetMinMaxRange(7, 0, lo, hi);
            const double oneUnit = c.speedUnit == 1 ? 1.0 : (c.unit == 1 ? 0.01 : 0.001);
            EXPECT_DOUBLE_EQ(lo, oneUnit) << "unit " << c.unit << " type " << type;
        }
    }
}

// Module type 256, inch, 12345 travel per 1000 pulses: 60 × 12345 / 1000 is 740.70001221 in
// single precision, / 100 is 7.40700006, raised to 8 stored: 0.008 inch/m.
TEST_F(LumoLimitsTest, BiasSpeedMinimumOfModuleType256) {
    // Both types get the same record. Type 13 keeps the minimum of one stored unit, 0.001, which
    // shows that the minimum derived from the travel belongs to type 256.
    for (const int type : {256, 13}) {
        CModuleConfig cfg;
        cfg.AxisNum = 1;
        cfg.GetModuleBasicInfo()->SetModuleType(static_cast<WORD>(type));
        CLumoAxisParameterDoc d;
        d.SetInterfacePtr(nullptr, &cfg);
        CLumoAxisBasicParam& r = *d.GetAxisParameterData()->GetAxis(0);
        r.SetUnit(2);
        r.SetPulsePerRev(1000);
        r.SetTravelPerRev(12345);
        double lo = 0, hi = 0;
        d.GetMinMaxRange(7, 0, lo, hi);
        EXPECT_DOUBLE_EQ(lo, type == 256 ? 0.008 : 0.001) << "type " << type;
        EXPECT_DOUBLE_EQ(hi, 100.0) << "type " << type;

        // 7 stored lies under the minimum of 8 for type 256 but above the minimum of 1 for type
        // 13, so the flags differ; at 8 both are valid.
        r.SetBiasSpeed(7);
        EXPECT_EQ(d.GetValidDataFlag(0), type == 256 ? 0 : 1) << "type " << type << ": below the minimum";
        r.SetBiasSpeed(8);
        EXPECT_EQ(d.GetValidDataFlag(0), 1) << "type " << type;
    }
}

// 60 × 12345 × 2000000 / 1000 in single precision gives the stored ceiling 14813999.
TEST_F(LumoLimitsTest, InchCeilingOfModuleType256) {
    Register(256);
    Axis().SetUnit(2);
    Axis().SetPulsePerRev(1000);
    Axis().SetTravelPerRev(12345);
    double lo = 0, hi = 0;
    Range(8, lo, hi);
    EXPECT_DOUBLE_EQ(hi, 14813999.0 / 1000);
}

// A single speed item out of range is enough to turn an axis's flag to 0. Bounds are inclusive:
// with type 13 a speed limit of 4000000 is valid and 4000001 is not.
TEST_F(LumoLimitsTest, ValidityOfTheSpeedItems) {
    struct Case {
        const char* what;
        void (*change)(CLumoAxisBasicParam&);
        int valid;
    } const cases[] = {
        {"defaults", [](CLumoAxisBasicParam&) {}, 1},
        {"bias speed above its maximum",
         [](CLumoAxisBasicParam& r) {
             // The low speeds rise along with the bias speed, which is their minimum; 150000 lies
             // above the speed limit of 100000, which caps the bias speed.
             r.SetBiasSpeed(150000);
             r.SetManualLowSpeed(150000);
             r.SetOriginLowSpeed(150000);
         },
         0},
        {"manual low speed above the high speed", [](CLumoAxisBasicParam& r) { r.SetManualLowSpeed(6000); },
         0},
        {"origin low speed above the high speed", [](CLumoAxisBasicParam& r) { r.SetOriginLowSpeed(6000); },
         0},
        {"speed limit above the pulse rate", [](CLumoAxisBasicParam& r) { r.SetSpeedLimit(4000001); }, 0},
        {"speed limit at the pulse rate", [](CLumoAxisBasicParam& r) { r.SetSpeedLimit(4000000); }, 1},
        {"manual speed above 65535 under a higher limit",
         [](CLumoAxisBasicParam& r) { r.SetManualSpeed48(70000); }, 0},
        {"manual high speed above the limit", [](CLumoAxisBasicParam& r) { r.SetManualHighSpeed(100001); },
         0},
        {"origin high speed below its low speed's floor",
         [](CLumoAxisBasicParam& r) { r.SetOriginHighSpeed(499); }, 0},
    };
    for (const Case& c : cases) {
        CModuleConfig cfg;
        cfg.AxisNum = 2;
        cfg.GetModuleBasicInfo()->SetModuleType(13);
        CLumoAxisParameterDoc d;
        d.SetInterfacePtr(nullptr, &cfg);
        // Changes the second of two axes, so the check of axis 0 shows that the flags are kept
        // apart.
        c.change(*d.GetAxisParameterData()->GetAxis(1));
        EXPECT_EQ(d.GetValidDataFlag(1), c.valid) << c.what;
        EXPECT_EQ(d.GetValidDataFlag(0), 1) << c.what << ": the other axis stays valid";
    }
}

// Each flag belongs to its own item: a change that breaks one item clears that item's flag
// only (order: bias, limit, manual high, origin high, manual low, origin low, manual 48).
TEST(LumoAxisLimits, EachCheckedItemHasItsOwnFlag) {
    using Flags = std::array<bool, CLumoAxisLimits::kCheckedItemCount>;
    struct Case {
        const char* what;
        UINT moduleType;
        void (*change)(CLumoAxisBasicParam&);
        // A high and a low speed bound each other, so one change can clear two flags: an origin
        // high speed of 499 is below the low speed of 500, and that low speed is then above its
        // maximum. A manual high speed of 100001 clears one, because its low speed of 1000 still
        // fits.
        Flags valid;
    } const cases[] = {
        {"defaults", 13, [](CLumoAxisBasicParam&) {}, {1, 1, 1, 1, 1, 1, 1}},
        {"bias speed below the minimum of type 256",
         256,
         [](CLumoAxisBasicParam& r) {
             r.SetUnit(2);
             r.SetPulsePerRev(1000);
             r.SetTravelPerRev(12345);
             r.SetBiasSpeed(7);
         },
         {0, 1, 1, 1, 1, 1, 1}},
        {"speed limit above the pulse rate",
         13,
         [](CLumoAxisBasicParam& r) { r.SetSpeedLimit(4000001); },
         {1, 0, 1, 1, 1, 1, 1}},
        {"manual high speed above the limit",
         13,
         [](CLumoAxisBasicParam& r) { r.SetManualHighSpeed(100001); },
         {1, 1, 0, 1, 1, 1, 1}},
        {"origin high speed below its low speed",
         13,
         [](CLumoAxisBasicParam& r) { r.SetOriginHighSpeed(499); },
         {1, 1, 1, 0, 1, 0, 1}},
        {"manual low speed above its high speed",
         13,
         [](CLumoAxisBasicParam& r) { r.SetManualLowSpeed(6000); },
         {1, 1, 0, 1, 0, 1, 1}},
        {"manual speed above 65535",
         13,
         [](CLumoAxisBasicParam& r) { r.SetManualSpeed48(70000); },
         {1, 1, 1, 1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        CLumoAxisBasicParam record;
        c.change(record);
        EXPECT_EQ(CLumoAxisLimits::CheckSpeedItems(record, c.moduleType), c.valid) << c.what;
    }
}

TEST_F(LumoLimitsTest, AxesTheModuleDoesNotHaveStayValid) {
    Register(13);
    // Puts axis 0 out of range first, so the 1 reported for the missing axes cannot be a copy of
    // the real axis's state.
    Axis().SetManualLowSpeed(6000);
    EXPECT_EQ(doc.GetValidDataFlag(0), 0);
    for (int axis = 1; axis < 4; ++axis)
        EXPECT_EQ(doc.GetValidDataFlag(axis), 1) << axis;
    EXPECT_EQ(doc.GetValidDataFlag(4), 0) << "no flag beyond the family's four axes";
}

} // namespace
