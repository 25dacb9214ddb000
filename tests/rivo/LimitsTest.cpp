// The speed ranges of a Rivo axis, its validity flags, the conversion between stored and
// display values, and what a unit or parameter change tells the module's other documents and
// the tool.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "LoadedLibrary.h"
#include "ModuleConfig.h"
#include "RivoModuleFixture.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"

namespace {

constexpr UINT kBias = 6;
constexpr UINT kLimit = 7;
constexpr UINT kHigh33 = 33;
constexpr UINT kLow34 = 34;
constexpr UINT kSpeed41 = 41;

class RivoLimitsTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        config.AxisNum = 2;
        config.GetModuleBasicInfo()->SetName("Rivo1");
        config.GetModuleBasicInfo()->SetModuleType(6);
        doc.SetInterfacePtr(nullptr, &config);
    }
    CRivoAxisBasicParam& Axis(int axis) { return *doc.GetAxisParameterData()->GetAxis(axis); }
    void Range(UINT item, double& min, double& max, UINT axis = 0) {
        min = -1.0;
        max = -1.0;
        doc.GetMinMaxRange(item, axis, min, max);
    }
    void SetMm(CRivoAxisBasicParam& a, WORD lengthPerRev, WORD unitMulti, WORD pulsePerRev) {
        a.SetUnit(1);
        a.SetLengthPerRev(lengthPerRev);
        a.SetUnitMulti(unitMulti);
        a.SetPulsePerRev(pulsePerRev);
    }

    CModuleConfig config;
    CRivoBasicParamDoc doc;
};

TEST_F(RivoLimitsTest, SpeedLimitOfAPulseAxisFollowsTheModuleType) {
    struct Case {
        WORD type;
        double max;
    } cases[] = {{6, 200000.0}, {5, 200000.0}, {7, 1000000.0}, {9, 1000000.0}};
    for (const Case& c : cases) {
        config.GetModuleBasicInfo()->SetModuleType(c.type);
        double min = 0, max = 0;
        Range(kLimit, min, max);
        EXPECT_EQ(min, 1.0) << "type " << c.type;
        EXPECT_EQ(max, c.max) << "type " << c.type;
    }
}

// The top speed in mm: f = 60 x LengthPerRev x 10^UnitMulti x T / PulsePerRev in single
// precision, h = f / 100 truncated, shown as h / 100 and capped at 2.0e7.
TEST_F(RivoLimitsTest, TopSpeedRunsInSinglePrecision) {
    struct Case {
        WORD type, length, multi, pulses;
        double max;
    } cases[] = {
        // 60 x 20000 x 1 x 200000 / 20000 = 12000000 exactly: h 120000.
        {6, 20000, 0, 20000, 1200.0},
        // 60 x 12345 x 10 = 7407000; x 1e6 rounds to 7406999830528 in float; / 777 rounds to
        // 9532818432: h 95328184 (in double it would be 95328185).
        {7, 12345, 1, 777, 953281.84},
        // 60 x 3 x 1000 x 200000 = 3.6e10 rounds to 35999997952; / 7 rounds to 5142856704:
        // h 51428567 (51428571 in double).
        {6, 3, 3, 7, 514285.67},
        // 60 x 65535 x 1000 x 1e6 / 1 is far beyond 32 bits: the mm cap.
        {7, 65535, 3, 1, 2.0e7},
        // Without pulses per revolution the mechanics set no ceiling: the mm cap.
        {6, 20000, 0, 0, 2.0e7},
    };
    for (const Case& c : cases) {
        config.GetModuleBasicInfo()->SetModuleType(c.type);
        SetMm(Axis(0), c.length, c.multi, c.pulses);
        double min = 0, max = 0;
        Range(kLimit, min, max);
        EXPECT_EQ(min, 0.01) << c.length << "/" << c.pulses;
        EXPECT_DOUBLE_EQ(max, c.max) << c.length << "/" << c.pulses;
    }
}

TEST_F(RivoLimitsTest, InchAndDegreeWithoutPulsesPerRevolutionTakeTheirCap) {
    for (WORD unit : {2, 3}) {
        Axis(1).SetUnit(unit);
        Axis(1).SetPulsePerRev(0);
        double min = 0, max = 0;
        Range(kLimit, min, max, 1);
        EXPECT_EQ(min, 0.001);
        EXPECT_EQ(max, 2.0e6);
    }
}

TEST_F(RivoLimitsTest, RangesOfThePairedSpeeds) {
    // Defaults of a pulse axis: bias 1, limit 100000, high 33 5000, low 34 500.
    double min = 0, max = 0;
    Range(kHigh33, min, max);
    EXPECT_EQ(min, 500.0) << "a pulse axis's high speed starts at its low speed";
    EXPECT_EQ(max, 100000.0);
    Range(kLow34, min, max);
    EXPECT_EQ(min, 1.0);
    EXPECT_EQ(max, 5000.0);
    Range(kSpeed41, min, max);
    EXPECT_EQ(min, 1.0);
    EXPECT_EQ(max, 65535.0) << "a 16-bit speed";

    // A low speed above the high speed: the pulse axis's range collapses to the limit's side.
    Axis(0).SetLowSpeed34(200000);
    Range(kHigh33, min, max);
    EXPECT_EQ(min, 100000.0);
    EXPECT_EQ(max, 100000.0);

    // In mm the high speed starts at the bias speed, not the low speed, and stops at the limit.
    SetMm(Axis(1), 20000, 0, 20000);
    Axis(1).SetBiasSpeed(250);
    Axis(1).SetHighSpeed33(100);
    Range(kHigh33, min, max, 1);
    EXPECT_EQ(min, 2.5);
    EXPECT_EQ(max, 1000.0) << "limit 100000 is 1000.0 mm/min, below the top 1200.0";
    Range(kLow34, min, max, 1);
    EXPECT_EQ(min, 2.5);
    EXPECT_EQ(max, 2.5) << "a high speed below the bias raises the low speed's max to its min";
}

TEST_F(RivoLimitsTest, ABiasSpeedAboveTheLimitMakesTheAxisInvalid) {
    Axis(0).SetBiasSpeed(150000);
    double min = 0, max = 0;
    Range(kBias, min, max);
    EXPECT_EQ(min, 1.0);
    EXPECT_EQ(max, 100000.0);
    EXPECT_EQ(doc.GetValidDataFlag(0), 0);
    EXPECT_EQ(doc.GetValidDataFlag(1), 1) << "the other axis keeps its defaults";
    EXPECT_EQ(doc.GetValidDataFlag(2), 1) << "the two-axis module's third flag stays";
}

TEST_F(RivoLimitsTest, ValidityOfEachSpeedItem) {
    struct Case {
        const char* what;
        void (*edit)(CRivoAxisBasicParam&);
    } cases[] = {
        {"limit above the top", [](CRivoAxisBasicParam& a) { a.SetSpeedLimit(200001); }},
        {"high 33 above the limit", [](CRivoAxisBasicParam& a) { a.SetHighSpeed33(100001); }},
        {"high 38 below its low speed", [](CRivoAxisBasicParam& a) { a.SetHighSpeed38(999); }},
        {"low 34 below the bias",
         [](CRivoAxisBasicParam& a) {
             a.SetBiasSpeed(600);
             a.SetLowSpeed34(599);
             a.SetLowSpeed39(600);
         }},
        {"low 39 above its high speed", [](CRivoAxisBasicParam& a) { a.SetLowSpeed39(5001); }},
        {"speed 41 below the bias",
         [](CRivoAxisBasicParam& a) {
             a.SetBiasSpeed(200);
             a.SetSpeed41(199);
         }},
    };
    EXPECT_EQ(doc.GetValidDataFlag(0), 1) << "defaults are valid";
    for (const Case& c : cases) {
        CRivoAxisBasicParam defaults;
        Axis(0).Copy(defaults);
        c.edit(Axis(0));
        EXPECT_EQ(doc.GetValidDataFlag(0), 0) << c.what;
    }
}

// A bound of 29 in mm shows as 0.29; 0.29 x 100 is 28.999999999999996, which rounds back to
// 29, so a speed equal to the bound stays valid.
TEST_F(RivoLimitsTest, ABoundShownWithDecimalsConvertsBackToItself) {
    SetMm(Axis(0), 20000, 0, 20000);
    Axis(0).SetBiasSpeed(1);
    Axis(0).SetSpeedLimit(29);
    Axis(0).SetSpeed41(29);
    double min = 0, max = 0;
    Range(kSpeed41, min, max);
    EXPECT_EQ(max, 0.29);
    doc.CheckSpeedLimitIfViewDisable();
    EXPECT_EQ(doc.GetValidDataFlag(0), 0) << "the high speeds exceed the limit of 29";
    Axis(0).SetHighSpeed33(29);
    Axis(0).SetLowSpeed34(29);
    Axis(0).SetHighSpeed38(29);
    Axis(0).SetLowSpeed39(29);
    EXPECT_EQ(doc.GetValidDataFlag(0), 1) << "speed 41 equal to its bound of 0.29";
}

TEST_F(RivoLimitsTest, ItemsWithoutARangeAndMissingAxesWriteNothing) {
    double min = 0, max = 0;
    Range(12, min, max);
    EXPECT_EQ(min, -1.0);
    EXPECT_EQ(max, -1.0);
    Range(kLimit, min, max, 2);
    EXPECT_EQ(max, -1.0) << "a two-axis module has no third record";
    Range(kLimit, min, max, 0xFFFFFFFFu);
    EXPECT_EQ(max, -1.0);
}

TEST_F(RivoLimitsTest, MakeIntegerRoundsToTheNearestStoredUnit) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        int kind, unit;
        double value;
        LONG stored;
    } cases[] = {
        {1, 1, 1.006, 101},   // 100.6 rounds up
        {1, 1, 1.004, 100},   // 100.4 rounds down
        {1, 1, 1.005, 100},   // 100.49999999999999: not above one half
        {1, 1, -1.006, -101}, // mirrored
        {1, 2, 1.2346, 1235}, // 1234.6: x 1000
        {1, 3, 0.0004, 0},
        {1, 0, 12.9, 12}, // pulses truncate
        {1, 0, -12.9, -12},
        {1, 1, 42949672.95 * 2, -1}, // beyond 32 bits: the largest stored speed
        {1, 1, inf, -1},
        {1, 1, -inf, std::numeric_limits<LONG>::min()},
        {1, 1, std::nan(""), 0},
        {2, 0, -7.9, -7},    // positions: pulses truncate
        {2, 1, 1.26, 13},    // x 10
        {2, 1, -1.06, -11},  // -10.600000000000001, mirrored
        {2, 2, 0.000016, 2}, // x 100000: 1.6
        {2, 3, inf, std::numeric_limits<LONG>::max()},
    };
    for (const Case& c : cases) {
        double value = c.value;
        LONG stored = 77;
        doc.MakeInteger(value, stored, c.kind, c.unit);
        EXPECT_EQ(stored, c.stored) << "kind " << c.kind << " unit " << c.unit << " value " << c.value;
    }
    for (auto [kind, unit] : {std::pair{1, 4}, std::pair{2, 4}, std::pair{3, 1}, std::pair{0, 0}}) {
        double value = 5.0;
        LONG stored = 77;
        doc.MakeInteger(value, stored, kind, unit);
        EXPECT_EQ(stored, 77) << "kind " << kind << " unit " << unit;
    }
}

TEST_F(RivoLimitsTest, GetMinMaxShowsAStoredBound) {
    struct Case {
        int kind;
        LONG low, high;
        int unit, which;
        double shown;
    } cases[] = {
        {1, 250, 0, 1, 1, 2.5},
        {1, -1, -1, 0, 1, 4294967295.0}, // speeds read unsigned
        {1, -1, -1, 1, 0, 2.0e7},        // capped high bound
        {1, -1, -1, 1, 1, 42949672.95},  // the low bound is not capped
        {1, -1, -1, 3, 0, 2.0e6},
        {1, 1234, 1234, 2, 0, 1.234},
        {2, -100, 0, 1, 1, -10.0},       // positions read signed
        {2, 0, 150000, 0x10002, 0, 1.5}, // the unit's low word
        {2, 5, 5, 0, 0, 5.0},
        {1, 5, 5, 4, 1, 0.0},
        {1, 5, 5, 0x10001, 1, 0.0},
        {3, 5, 5, 0, 1, 0.0},
    };
    for (const Case& c : cases) {
        LONG low = c.low, high = c.high;
        EXPECT_DOUBLE_EQ(doc.GetMinMax(c.kind, low, high, c.unit, c.which), c.shown)
            << "kind " << c.kind << " unit " << c.unit << " which " << c.which;
    }
}

TEST_F(RivoLimitsTest, UnregisteredDocumentTellsNobody) {
    EXPECT_FALSE(doc.AxisUnitChanged());
    EXPECT_FALSE(doc.ParameterChanged(0));
    EXPECT_EQ(config.GetAxisUnitEditBitCallCount(), 0);
    EXPECT_TRUE(config.GetTransferRequests().empty());
}

class RivoChangeNoticeTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        module.Register(factory);
        other.Register(factory);
        module.profiles[1]->AddView(&profileView);
        module.common->AddView(&commonView);
        other.profiles[0]->AddView(&otherView);
    }
    testsupport::RivoModule module{"Rivo1", 2, 6, 0x300};
    testsupport::RivoModule other{"Rivo2", 1, 6, 0x300};
    CRivoDuzozEvadModuleFactory factory;
    CView profileView, commonView, otherView;
};

TEST_F(RivoChangeNoticeTest, AUnitChangeReachesTheModulesViewsAndTheTool) {
    EXPECT_TRUE(module.param->AxisUnitChanged());
    EXPECT_EQ(profileView.GetUpdateCount(), 1);
    EXPECT_EQ(commonView.GetUpdateCount(), 1);
    EXPECT_EQ(otherView.GetUpdateCount(), 0) << "another module's documents";
    EXPECT_EQ(module.config.GetAxisUnitEditBitCallCount(), 1);
    EXPECT_EQ(module.config.GetAxisUnitEditBit(), 1);
    EXPECT_EQ(module.config.GetAxisUnitEditFlag(), 1);
}

TEST_F(RivoChangeNoticeTest, AParameterChangeRefreshesTheAxisProfileAndAsksForATransfer) {
    const size_t before = module.config.GetTransferRequests().size();
    EXPECT_TRUE(module.param->ParameterChanged(1));
    EXPECT_EQ(profileView.GetUpdateCount(), 1);
    EXPECT_EQ(commonView.GetUpdateCount(), 0);
    const auto& requests = module.config.GetTransferRequests();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().axes, (std::vector<int>{0, 1}));

    EXPECT_TRUE(module.param->ParameterChanged(5)) << "no profile document: the transfer still goes";
    EXPECT_EQ(profileView.GetUpdateCount(), 1);
    EXPECT_EQ(requests.size(), before + 2);
}

} // namespace
