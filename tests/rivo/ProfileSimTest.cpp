// The profile simulation of one Rivo axis: its check of the steps and the speed curve of a run.
// Expected points are worked out by hand from the ramps: rate = speed limit / selected time, one
// point per ms while the distance of the ramp so far is within its share, two per constant
// phase, whose length is the constant distance over the distance of one ms.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LoadedLibrary.h"
#include "RivoModuleFixture.h"
#include "activex/XYPlotControl.h"
#include "foundation/ResourceText.h"
#include "mfc/Controls.h"
#include "mfc/ModuleState.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"
#include "rivo/data/RivoAxisBasicParam.h"
#include "rivo/data/RivoAxisProfileData.h"
#include "rivo/data/RivoAxisProfileStepData.h"
#include "rivo/dialogs/ProfileSimCalc.h"
#include "rivo/dialogs/ProfileSimTabDlg.h"
#include "testing/SimulatedUser.h"

namespace {

// kAbs makes a step's position the target itself, kInc makes it a signed distance from where the
// axis stands. After a step to 1000, kAbs 3000 and kInc 2000 both travel 2000.
constexpr int kAbs = 0, kInc = 1;

// One profile step as a brace list. The members without a default must come first and in this
// order, since the tests fill them by position: Step{kInc, 1000, 1000, 1, 0, 0, 1} sets flag1, not
// flag0.
struct Step {
    int coordinate;
    LONG position;
    DWORD speed;
    // 0 ends the run after this step, 1 ramps down to 0 and goes on with the next step, 2 passes
    // on to the next step at speed, without a ramp down.
    int pattern;
    // Index of the acceleration time that the step uses: with limit 1000, index 0 (100 ms) gives a
    // rate of 10 per ms and index 1 (200 ms) gives 5.
    int accDecNo = 0;
    int flag0 = 0;
    int flag1 = 0;
};

// A pulse axis with limit 1000 and times 100 and 200 ms, and an empty profile.
struct Axis {
    CRivoAxisBasicParam record;
    CRivoAxisProfileData table;

    Axis() {
        record.SetUnit(0);
        record.SetSpeedLimit(1000);
        record.SetAccDecTime(0, 100);
        record.SetAccDecTime(1, 200);
        // Every entry is overwritten, so that a test sees just the steps it puts itself.
        for (int i = 0; i < table.GetStepNum(); ++i)
            *table.GetStep(i) = CRivoAxisProfileStepData();
    }
    // Step numbers count from 1 as on the page, table entries from 0.
    void Put(int number, const Step& s) {
        CRivoAxisProfileStepData& d = *table.GetStep(number - 1);
        d.SetCoordinate(s.coordinate);
        d.SetPosition(s.position);
        d.SetSpeed(s.speed);
        d.SetPattern(s.pattern);
        d.SetAccDecNo(s.accDecNo);
        d.SetFlag0(s.flag0);
        d.SetFlag1(s.flag1);
    }
    void Put(int first, const std::vector<Step>& steps) {
        for (size_t i = 0; i < steps.size(); ++i)
            Put(first + static_cast<int>(i), steps[i]);
    }
};

// What one check and run gave. If the check fails, the run is not started, and the members after
// maxSpeed as well as timeAxisSet and runText keep their zero or empty values.
struct Outcome {
    CProfileSimCalc::CheckResult check;
    UINT checkText;
    BOOL timeAxisSet;
    UINT runText;
    std::vector<SimPoint> points;
    double time;
    double maxSpeed;
};

// Takes one calculator through reset, check and run, in that order. Run is given no start step, so
// it depends on what CheckSteps left in the same object.
Outcome Simulate(Axis& axis, int first) {
    testsupport::EnsureLibraryLoaded();
    CProfileSimCalc calc;
    calc.ResetSimulation();
    Outcome o{};
    o.check = calc.CheckSteps(axis.table, axis.record, first, o.checkText);
    // Read before the early return, because this value comes from the check and not from the run.
    o.maxSpeed = calc.GetMaxSpeed();
    if (o.check == CProfileSimCalc::CheckFailed)
        return o;
    o.timeAxisSet = calc.Run(axis.table, axis.record, o.runText);
    o.points = calc.GetPoints();
    o.time = calc.GetTime();
    return o;
}

// The points (x, y) of a ramp from x0 to x1 in steps of 1 ms, y linear from y0 in steps of dy.
std::vector<SimPoint> Ramp(double x0, double x1, double y0, double dy) {
    std::vector<SimPoint> r;
    for (double x = x0; x <= x1; x += 1.0)
        r.push_back({x, y0 + dy * (x - x0)});
    return r;
}

void Append(std::vector<SimPoint>& to, const std::vector<SimPoint>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The size assertion leaves only this helper when it fails; it keeps the loop from reading past
// the end of got, while the calling test carries on.
void ExpectPoints(const std::vector<SimPoint>& got, const std::vector<SimPoint>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << "point " << i;
        EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << "point " << i;
    }
}

// Rate 10/ms: 0 .. 100 up to 1000 (distance 50), 900 ms at 1 per ms, 1001 .. 1101 down (50).
std::vector<SimPoint> OneThousandFrom(double t0) {
    std::vector<SimPoint> p = Ramp(t0, t0 + 100, 0, 10);
    p.push_back({t0 + 101, 1000});
    p.push_back({t0 + 1001, 1000});
    Append(p, Ramp(t0 + 1001, t0 + 1101, 1000, -10));
    return p;
}

TEST(ProfileSimCalc, SingleStepRampsUpHoldsAndRampsDown) {
    // Runs from the first and from the last step number. The same curve is expected for both, so
    // the time starts at 0 whatever the start step is, and pattern 0 ends the run at step 400
    // without a successor.
    for (int first : {1, 400}) {
        Axis axis;
        axis.Put(first, Step{kAbs, 1000, 1000, 0});
        const Outcome o = Simulate(axis, first);
        EXPECT_EQ(o.check, CProfileSimCalc::CheckComplete);
        EXPECT_DOUBLE_EQ(o.maxSpeed, 1000);
        EXPECT_TRUE(o.timeAxisSet);
        EXPECT_EQ(o.runText, 0u);
        ExpectPoints(o.points, OneThousandFrom(0));
        // The time stands one ms after the last point, which is at 1101.
        EXPECT_DOUBLE_EQ(o.time, 1102);
    }
}

TEST(ProfileSimCalc, StopStepThenSlowerStepWithTheSecondTime) {
    Axis axis;
    // Step 2 is absolute, so it travels 3000 - 1000 = 2000. Its ramps take 25 each, and the
    // remaining 1950 at 0.5 per ms last 3900 ms, from 1203 to 5103.
    axis.Put(1, {Step{kAbs, 1000, 1000, 1}, Step{kAbs, 3000, 500, 0, 1}});
    const Outcome o = Simulate(axis, 1);
    // The last pass of the check sees steps 2 and 3: the speed axis follows 500.
    EXPECT_DOUBLE_EQ(o.maxSpeed, 500);
    // Rate 5/ms from 1102: up in 100 ms (distance 25), 1950 at 0.5 per ms, 100 ms down.
    std::vector<SimPoint> want = OneThousandFrom(0);
    Append(want, Ramp(1102, 1202, 0, 5));
    want.push_back({1203, 500});
    want.push_back({5103, 500});
    Append(want, Ramp(5103, 5203, 500, -5));
    ExpectPoints(o.points, want);
    EXPECT_EQ(o.points.size(), 408u);
    EXPECT_DOUBLE_EQ(o.time, 5204);
}

TEST(ProfileSimCalc, PassingStepDropsToTheSlowerSpeedWithoutARamp) {
    Axis axis;
    axis.Put(1, {Step{kAbs, 1000, 1000, 2}, Step{kInc, 1000, 500, 0}});
    const Outcome o = Simulate(axis, 1);
    // Step 1: up to 1000 (50), 950 at 1 per ms, no ramp down. Step 2 brakes from 1000 to 500
    // in 50 ms (37.5), stops in 50 ms (12.5), 950 at 0.5 per ms.
    std::vector<SimPoint> want = Ramp(0, 100, 0, 10);
    want.push_back({101, 1000});
    want.push_back({1051, 1000});
    // Two points share x = 1051, which draws the drop from 1000 to 500 as a vertical line. The
    // 37.5 for braking is still taken off the distance of step 2: 1000 - 37.5 - 12.5 = 950, or
    // 1900 ms at 0.5 per ms.
    want.push_back({1051, 500});
    want.push_back({2951, 500});
    Append(want, Ramp(2951, 3001, 500, -10));
    ExpectPoints(o.points, want);
    EXPECT_EQ(o.points.size(), 156u);
}

TEST(ProfileSimCalc, ShortStepPeaksWhereHalfItsDistanceIsUsed) {
    Axis axis;
    axis.Put(1, Step{kAbs, 40, 1000, 0});
    const Outcome o = Simulate(axis, 1);
    // 0.005 t^2 passes 20 at t = 64, where V is already 640; down from (64, 640) until
    // 0.0005 (640 + V) k passes 20 at k = 55.
    std::vector<SimPoint> want = Ramp(0, 63, 0, 10);
    Append(want, Ramp(64, 118, 640, -10));
    // The ramp down ends at (118, 100) because its distance is used up before the speed reaches 0;
    // this point closes the curve. The count is 64 up, 55 down and 1, so 120.
    want.push_back({119, 0});
    ExpectPoints(o.points, want);
    EXPECT_EQ(o.points.size(), 120u);
}

TEST(ProfileSimCalc, RestartsThreeTimesThenLeavesTheTimeAxis) {
    Axis axis;
    // Step 1 carries flag1 and step 2 flag0. Both steps have the same curve, so the points show
    // how many steps were run, but not which one each curve belongs to.
    axis.Put(1, {Step{kInc, 1000, 1000, 1, 0, 0, 1}, Step{kInc, 1000, 1000, 1, 0, 1, 0}});
    const Outcome o = Simulate(axis, 1);
    EXPECT_EQ(o.check, CProfileSimCalc::CheckEarly);
    EXPECT_FALSE(o.timeAxisSet);
    std::vector<SimPoint> want;
    // Two steps run three times make six curves, starting at 0, 1102 and so on up to 5510, with 6
    // * 204 = 1224 points.
    for (int i = 0; i < 6; ++i)
        Append(want, OneThousandFrom(1102.0 * i));
    ExpectPoints(o.points, want);
    EXPECT_EQ(o.points.size(), 1224u);
}

TEST(ProfileSimCalc, BackwardStepPlotsNegativeSpeeds) {
    Axis axis;
    // The second step goes back from 1000 to 0. It has the timing of a forward step with the sign
    // of the speed turned round.
    axis.Put(1, {Step{kAbs, 1000, 1000, 1}, Step{kInc, -1000, 1000, 0}});
    const Outcome o = Simulate(axis, 1);
    ASSERT_EQ(o.points.size(), 408u);
    // The bound includes 0, since the ramps of the backward step start and end there.
    for (size_t i = 204; i < 408; ++i)
        EXPECT_LE(o.points[i].y, 0.0) << i;
    // Index 204 is the first point of step 2 and 100 ms later its ramp is at full speed.
    EXPECT_DOUBLE_EQ(o.points[204 + 100].y, -1000);
}

TEST(ProfileSimCalc, StepWithoutDistancePlotsNothingAndTheRunGoesOn) {
    Axis axis;
    // Step 2 aims at the position already reached and step 3 moves by 0. Only steps 1 and 4
    // travel, so 2 * 204 points are expected, and step 4 starts at 1102 as if it came right after
    // step 1.
    axis.Put(1, {Step{kAbs, 1000, 1000, 1}, Step{kAbs, 1000, 1000, 1}, Step{kInc, 0, 1000, 1},
                 Step{kAbs, 0, 1000, 0}});
    const Outcome o = Simulate(axis, 1);
    EXPECT_EQ(o.points.size(), 408u);
    EXPECT_DOUBLE_EQ(o.points[204].x, 1102);
    EXPECT_DOUBLE_EQ(o.points[204 + 100].y, -1000);
}

// Per minute in 1/100 mm against 1/10 um: one ms at 600 covers 1 unit, as 1000 does on pulses.
TEST(ProfileSimCalc, MillimetreAxisTravelsFiveThirdsFurtherEachMillisecond) {
    Axis axis;
    axis.record.SetUnit(1);
    axis.record.SetSpeedLimit(600);
    // 600 per minute in 1/100 mm is 60000 per minute in 1/10 um, which is 1 per ms. The times are
    // therefore those of the pulse axis and only the speeds differ.
    axis.Put(1, Step{kAbs, 1000, 600, 0});
    const Outcome o = Simulate(axis, 1);
    // Up in 100 ms (distance 50), 900 ms constant, down in 100 ms.
    ASSERT_EQ(o.points.size(), 204u);
    EXPECT_DOUBLE_EQ(o.points[100].x, 100);
    EXPECT_DOUBLE_EQ(o.points[100].y, 600);
    EXPECT_DOUBLE_EQ(o.points[102].x, 1001);
    EXPECT_DOUBLE_EQ(o.points[203].x, 1101);
}

// One refused profile: text is the resource number of the expected message. The limit and the time
// have valid defaults, so a case that leaves them out can fail only through its steps.
struct CheckCase {
    const char* name;
    std::vector<Step> steps;
    UINT text;
    DWORD limit = 1000;
    WORD time0 = 100;
};

TEST(ProfileSimCalc, CheckRefusesEachFaultBeforeAnythingIsPlotted) {
    // In the two 15198 cases step 1 passes on while moving forward and step 2 would turn back:
    // from 1000 to the absolute 500, or by an increment of -1.
    const CheckCase cases[] = {
        {"no pattern 0 up to step 400", {Step{kAbs, 1000, 1000, 1}}, 15195},
        {"Flag0", {Step{kAbs, 1000, 1000, 0, 0, 1}}, 15196},
        {"speed 0", {Step{kAbs, 1000, 0, 0}}, 15197},
        {"second passing step goes back",
         {Step{kAbs, 1000, 1000, 2}, Step{kAbs, 500, 1000, 2}, Step{kAbs, 600, 1000, 0}},
         15198},
        {"negative increment after a passing step",
         {Step{kAbs, 1000, 1000, 2}, Step{kInc, -1, 1000, 2}, Step{kAbs, 600, 1000, 0}},
         15198},
        {"speed limit 0", {Step{kAbs, 1000, 1000, 0}}, 15194, 0},
        {"selected time 0", {Step{kAbs, 1000, 1000, 0}}, 15194, 1000, 0},
    };
    for (const CheckCase& c : cases) {
        Axis axis;
        axis.record.SetSpeedLimit(c.limit);
        axis.record.SetAccDecTime(0, c.time0);
        axis.Put(1, c.steps);
        // This case needs all 400 steps filled without a pattern 0, so that the search for the end
        // of the profile runs to the last step.
        if (c.text == 15195)
            for (int s = 2; s <= 400; ++s)
                axis.Put(s, Step{kAbs, 0, 1000, 1});
        const Outcome o = Simulate(axis, 1);
        EXPECT_EQ(o.check, CProfileSimCalc::CheckFailed) << c.name;
        EXPECT_EQ(o.checkText, c.text) << c.name;
    }
}

// The check ends at a Flag1 stop step; a later step without a time stops the run there.
TEST(ProfileSimCalc, UnexaminedStepWithoutTimeStopsTheRunWithItsTime) {
    Axis axis;
    // Only step 2 selects this time. The check has already ended at step 1, so the time is first
    // met in the run.
    axis.record.SetAccDecTime(2, 0);
    axis.Put(1, {Step{kInc, 1000, 1000, 1, 0, 0, 1}, Step{kInc, 1000, 1000, 0, 2}});
    const Outcome o = Simulate(axis, 1);
    EXPECT_EQ(o.check, CProfileSimCalc::CheckEarly);
    EXPECT_TRUE(o.timeAxisSet);
    // The run reports the same text that the check gives for a time of 0, but the points and the
    // time of step 1 are kept.
    EXPECT_EQ(o.runText, 15194u);
    EXPECT_EQ(o.points.size(), 204u);
    EXPECT_DOUBLE_EQ(o.time, 1102);
}

// Limit 1 and 60000 ms: 60 million ms of ramp; the run keeps the first 2,000,000 points.
TEST(ProfileSimCalc, RunStopsAtTwoMillionPoints) {
    Axis axis;
    axis.record.SetSpeedLimit(1);
    axis.record.SetAccDecTime(0, 60000);
    axis.Put(1, Step{kAbs, 2000000000, 1000, 0});
    const Outcome o = Simulate(axis, 1);
    EXPECT_TRUE(o.timeAxisSet);
    EXPECT_EQ(o.runText, 15191u);
    EXPECT_EQ(o.points.size(), 2000000u);
    // The points lie at 0 to 1999999, one per ms, so the time stands at 2000000 when the run
    // stops.
    EXPECT_DOUBLE_EQ(o.time, 2000000);
}

// A constant distance the ramps used up counts no milliseconds.
TEST(ProfileSimCalc, NegativeConstantDistanceHoldsNoTime) {
    Axis axis;
    // Step 1 passes on at 1000 from 1051. Step 2 needs no braking (Dacc 0) but 50 to stop,
    // more than its 40: Dconst = 40 - 50, so its constant phase starts and ends at 1051.
    axis.Put(1, {Step{kAbs, 1000, 1000, 2}, Step{kInc, 40, 1000, 0}});
    const Outcome o = Simulate(axis, 1);
    std::vector<SimPoint> want = Ramp(0, 100, 0, 10);
    want.push_back({101, 1000});
    want.push_back({1051, 1000});
    // With the end of step 1 and the first point of the ramp, four points lie at (1051, 1000). The
    // ramp down still takes its full 100 ms, although it needs 50 and the step has 40.
    want.push_back({1051, 1000});
    want.push_back({1051, 1000});
    Append(want, Ramp(1051, 1151, 1000, -10));
    ExpectPoints(o.points, want);
}

// ---- The page, worked as the user works it -------------------------------------------------

class ProfileSimPageTest : public testing::Test {
  protected:
    static constexpr int kStepField = 15262, kAxisBox = 15263;

    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        module = std::make_unique<testsupport::RivoModule>("Rivo1", 3, 7, 0x100);
        module->Register(factory);
        CRivoAxisBasicParam& record = *module->Axis(0);
        record.SetUnit(0);
        record.SetSpeedLimit(1000);
        record.SetAccDecTime(0, 100);
        record.SetAccDecTime(1, 200);
        CRivoAxisProfileData& table = *module->profiles[0]->GetAxisProfileData();
        for (int i = 0; i < table.GetStepNum(); ++i)
            *table.GetStep(i) = CRivoAxisProfileStepData();
        Open("Rivo1");
    }
    // The page goes first, while the factory and the module it was opened on still exist.
    void TearDown() override { page.reset(); }

    void Open(const char* moduleName) {
        page.reset();
        page = std::make_unique<CProfileSimTabDlg>(nullptr);
        page->SetParentWnd(nullptr);
        // The module is set before Create, because the axis box is expected to be filled as soon
        // as the page is open.
        page->SetModuleInfo(&factory, moduleName);
        ASSERT_TRUE(page->Create(CProfileSimTabDlg::IDD, nullptr));
        // The tab window shows the active page.
        page->ShowWindow(SW_SHOW);
    }
    // Changes just this one step. Steps put earlier in the same test stay in the table, so tests
    // that loop over cases empty them again.
    void Put(int number, const Step& s) {
        CRivoAxisProfileStepData& d = *module->profiles[0]->GetAxisProfileData()->GetStep(number - 1);
        d.SetCoordinate(s.coordinate);
        d.SetPosition(s.position);
        d.SetSpeed(s.speed);
        d.SetPattern(s.pattern);
        d.SetAccDecNo(s.accDecNo);
        d.SetFlag0(s.flag0);
        d.SetFlag1(s.flag1);
    }
    void Put(int first, const std::vector<Step>& steps) {
        for (size_t i = 0; i < steps.size(); ++i)
            Put(first + static_cast<int>(i), steps[i]);
    }
    CComboBox& AxisBox() { return *static_cast<CComboBox*>(page->GetDlgItem(kAxisBox)); }
    // Returns a reference in any case: if the page has no plot, the test is marked as failed and
    // goes on with an empty stand-alone control instead of a null pointer.
    XYPlotControl& Plot() {
        static XYPlotControl none;
        XYPlotControl* plot = page->GetPlot().GetPlot();
        if (plot == nullptr)
            ADD_FAILURE() << "the page's plot was not made";
        return plot != nullptr ? *plot : none;
    }
    // Types the start step, picks axis `axis` (-1: none) and gives the run command.
    void Run(const char* step, int axis = 0) {
        page->SetDlgItemText(kStepField, step);
        if (axis >= 0) {
            EXPECT_TRUE(afxstandin::ChooseComboItem(AxisBox(), axis));
        }
        // Boxes of an earlier run are dropped, so ExpectOneBox counts only those of this run.
        afxstandin::ClearMessageBoxes();
        page->RunSimulation();
    }
    std::vector<SimPoint> Points() {
        std::vector<SimPoint> r;
        for (const XYPlotPoint& p : Plot().GetPoints(0))
            r.push_back({p.x, p.y});
        return r;
    }
    // Whether the run put the time axis's minimum or span.
    bool TimeAxisPut() {
        for (const DispatchCall& c : Plot().GetCalls())
            if (c.target == "x axis 0" && c.flags == DISPATCH_PROPERTYPUT)
                return true;
        return false;
    }
    void ExpectOneBox(UINT text, UINT type) {
        const auto& boxes = simuser::MessageBoxesShown();
        // The assertion on the count also guards the access to boxes[0].
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, LoadResourceText(text));
        EXPECT_EQ(boxes[0].type, type);
    }

    CRivoDuzozEvadModuleFactory factory;
    std::unique_ptr<testsupport::RivoModule> module;
    std::unique_ptr<CProfileSimTabDlg> page;
};

TEST_F(ProfileSimPageTest, OpensWithTheModulesAxesStepOneAndThePlotSetUp) {
    EXPECT_EQ(AxisBox().GetCount(), 3);
    CString name;
    AxisBox().GetLBText(2, name);
    EXPECT_EQ(name, "Axis 3");
    EXPECT_EQ(page->GetStepNumber(), 1u);
    CString step;
    page->GetDlgItemText(kStepField, step);
    EXPECT_EQ(step, "1");
    EXPECT_EQ(page->GetInfoText(), LoadResourceText(15192));
    // Each call becomes "target id flags", where flags 1 is a method, 2 a property read and 4 a
    // property write. Comparing the whole list fixes the order of the calls as well.
    std::vector<std::string> calls;
    for (const DispatchCall& c : Plot().GetCalls())
        calls.push_back(std::string(c.target.GetString()) + " " + std::to_string(c.id) + " " +
                        std::to_string(c.flags));
    const std::vector<std::string> want = {"control 18 1", "control 4 1", "control 500 2", "channel 0 5 4",
                                           "control 68 4"};
    EXPECT_EQ(calls, want);
}

TEST_F(ProfileSimPageTest, ModuleWithoutConfigurationOffersNoAxis) {
    // The factory has no module of this name, so the box stays empty and the run has to be given
    // without an axis (-1).
    Open("Other");
    EXPECT_EQ(AxisBox().GetCount(), 0);
    Run("1", -1);
    ExpectOneBox(15193, MB_ICONERROR);
}

TEST_F(ProfileSimPageTest, OneStepRunPlotsItsCurveAndScalesBothAxes) {
    for (int first : {1, 400}) {
        SCOPED_TRACE(first);
        Put(first, Step{kAbs, 1000, 1000, 0});
        Run(std::to_string(first).c_str());
        for (const auto& b : simuser::MessageBoxesShown())
            ADD_FAILURE() << b.text.GetString();
        // Both passes use the same page. The second expects one curve and not two, so a run must
        // replace the points of the one before.
        ExpectPoints(Points(), OneThousandFrom(0));
        EXPECT_DOUBLE_EQ(Plot().GetXAxis().min, 0.0);
        EXPECT_DOUBLE_EQ(Plot().GetXAxis().span, 1102);
        // The speed axis reaches 1.5 times the maximum speed to both sides of 0: 1000 gives -1500
        // with a span of 3000, and 500 gives -750 with 1500.
        EXPECT_DOUBLE_EQ(Plot().GetYAxis().min, -1500);
        EXPECT_DOUBLE_EQ(Plot().GetYAxis().span, 3000);
        EXPECT_EQ(page->GetInfoText(), LoadResourceText(15192));
        Put(first, Step{kAbs, 0, 0, 0});
    }
}

TEST_F(ProfileSimPageTest, TwoStepRunScalesSpeedFromTheLastPassOfTheCheck) {
    Put(1, {Step{kAbs, 1000, 1000, 1}, Step{kAbs, 3000, 500, 0, 1}});
    Run("1");
    const std::vector<SimPoint> p = Points();
    ASSERT_EQ(p.size(), 408u);
    // Step 2 starts at index 204. Its ramp has 101 points, so index 305 starts the constant phase
    // and 306 ends it.
    EXPECT_DOUBLE_EQ(p[204].x, 1102);
    EXPECT_DOUBLE_EQ(p[204].y, 0);
    EXPECT_DOUBLE_EQ(p[305].x, 1203);
    EXPECT_DOUBLE_EQ(p[306].x, 5103);
    EXPECT_DOUBLE_EQ(Plot().GetXAxis().span, 5204);
    EXPECT_DOUBLE_EQ(Plot().GetYAxis().min, -750);
    EXPECT_DOUBLE_EQ(Plot().GetYAxis().span, 1500);
}

struct PageRun {
    const char* name;
    std::vector<Step> steps;
    size_t count;
    SimPoint last;
    // A ramp down that reaches 0 moves on one ms; one that outruns its distance stops there.
    double span;
};

TEST_F(ProfileSimPageTest, PassingAndShortStepsPlotTheirCurves) {
    const PageRun runs[] = {
        {"passing step, then a slower one",
         {Step{kAbs, 1000, 1000, 2}, Step{kInc, 1000, 500, 0}},
         156,
         {3001, 0},
         3002},
        {"short step", {Step{kAbs, 40, 1000, 0}}, 120, {119, 0}, 119},
    };
    for (const PageRun& r : runs) {
        SCOPED_TRACE(r.name);
        Put(1, r.steps);
        Run("1");
        const std::vector<SimPoint> p = Points();
        ASSERT_EQ(p.size(), r.count);
        EXPECT_DOUBLE_EQ(p.back().x, r.last.x);
        EXPECT_DOUBLE_EQ(p.back().y, r.last.y);
        EXPECT_DOUBLE_EQ(Plot().GetXAxis().span, r.span);
        // Empties the second step of the passing case, since the short case puts only step 1.
        Put(2, Step{kAbs, 0, 0, 0});
    }
}

// The check ends at the Flag1 stop step; step 2's time 0 stops the run where it is.
TEST_F(ProfileSimPageTest, UnexaminedStepWithoutTimeStopsTheRun) {
    // The page is already open here, so the test also needs the run to use the current parameters
    // and not those from the time of opening.
    module->Axis(0)->SetAccDecTime(2, 0);
    Put(1, {Step{kInc, 1000, 1000, 1, 0, 0, 1}, Step{kInc, 1000, 1000, 0, 2}});
    Run("1");
    EXPECT_EQ(Points().size(), 204u);
    EXPECT_DOUBLE_EQ(Plot().GetXAxis().span, 1102);
    ExpectOneBox(15194, MB_ICONERROR);
}

TEST_F(ProfileSimPageTest, ThreeRestartsLeaveTheTimeAxisAlone) {
    Put(1, {Step{kInc, 1000, 1000, 1, 0, 0, 1}, Step{kInc, 1000, 1000, 1, 0, 1, 0}});
    Run("1");
    EXPECT_EQ(Points().size(), 1224u);
    // The curves are plotted, but the time axis keeps its old scale, and this ending shows no
    // message.
    EXPECT_FALSE(TimeAxisPut());
    EXPECT_TRUE(simuser::MessageBoxesShown().empty());
}

TEST_F(ProfileSimPageTest, StepFieldOutsideOneTo400IsRefusedBeforeAnything) {
    Put(1, Step{kAbs, 1000, 1000, 0});
    // 0 and 401 lie just outside the range, -3 is negative and x is no number. Step 1 holds a
    // valid profile, so only the field can be the reason for the refusal.
    for (const char* text : {"0", "401", "-3", "x"}) {
        SCOPED_TRACE(text);
        const size_t calls = Plot().GetCalls().size();
        Run(text);
        ExpectOneBox(15210, MB_ICONEXCLAMATION);
        // An unchanged number of calls means that the plot was not even cleared.
        EXPECT_EQ(Plot().GetCalls().size(), calls);
    }
}

struct PageRefusal {
    const char* name;
    std::vector<Step> steps;
    UINT text;
    DWORD limit = 1000;
    int axis = 0;
};

TEST_F(ProfileSimPageTest, RefusedProfileShowsItsMessageAndPlotsNothing) {
    const PageRefusal cases[] = {
        {"no axis picked", {Step{kAbs, 1000, 1000, 0}}, 15193, 1000, -1},
        {"Flag0", {Step{kAbs, 1000, 1000, 0, 0, 1}}, 15196},
        {"speed 0", {Step{kAbs, 1000, 0, 0}}, 15197},
        {"passing step goes back",
         {Step{kAbs, 1000, 1000, 2}, Step{kAbs, 500, 1000, 2}, Step{kAbs, 0, 1, 0}},
         15198},
        {"speed limit 0", {Step{kAbs, 1000, 1000, 0}}, 15194, 0},
    };
    for (const PageRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page for each case has no axis picked and a clear count of 0; the first case and
        // the count check below rely on that.
        Open("Rivo1");
        module->Axis(0)->SetSpeedLimit(c.limit);
        Put(1, c.steps);
        // Opening the page makes calls of its own, so the comparison starts from the count after
        // it.
        const size_t calls = Plot().GetCalls().size();
        Run("1", c.axis);
        ExpectOneBox(c.text, MB_ICONERROR);
        EXPECT_EQ(simuser::MessageBoxesShown()[0].caption, AfxGetAppName());
        EXPECT_EQ(Plot().GetClearCount(), 0);
        EXPECT_EQ(Plot().GetCalls().size(), calls);
        EXPECT_EQ(page->GetInfoText(), LoadResourceText(15192));
        for (size_t i = 0; i < c.steps.size(); ++i)
            Put(1 + static_cast<int>(i), Step{kAbs, 0, 0, 0});
    }
}

TEST_F(ProfileSimPageTest, NoPatternZeroUpToStep400IsRefused) {
    // Each step moves one unit forward at a valid speed, which leaves the missing pattern 0 as the
    // only reason to refuse.
    for (int s = 1; s <= 400; ++s)
        Put(s, Step{kAbs, s, 1000, 1});
    Run("1");
    ExpectOneBox(15195, MB_ICONERROR);
    EXPECT_EQ(Plot().GetClearCount(), 0);
}

// A module of two axes whose second profile the tool never registered.
TEST_F(ProfileSimPageTest, AxisWithoutProfileDocumentIsRefused) {
    CRivoDuzozEvadModuleFactory other;
    testsupport::RivoModule two("Rivo2", 2, 7, 0x100);
    // Registers the documents one by one instead of through Register, so that profiles[1] can be
    // left out. The second axis is still offered in the box, and the run is refused with the text
    // also used when no axis is picked.
    other.SetModuleConfig(&two.config, 0);
    other.SetDLLDocPointer(two.param.get(), &two.config, 0, PARAM_KIND_BASIC);
    other.SetDLLDocPointer(two.profiles[0].get(), &two.config, 0, PARAM_KIND_PROFILE);
    page.reset();
    page = std::make_unique<CProfileSimTabDlg>(nullptr);
    page->SetModuleInfo(&other, "Rivo2");
    ASSERT_TRUE(page->Create(CProfileSimTabDlg::IDD, nullptr));
    page->ShowWindow(SW_SHOW);
    EXPECT_EQ(AxisBox().GetCount(), 2);
    Run("1", 1);
    ExpectOneBox(15193, MB_ICONERROR);
    // The page is a member of the fixture and would outlive the local factory and module, so it is
    // closed before they go out of scope.
    page.reset();
}

TEST_F(ProfileSimPageTest, RunStoppedAtTwoMillionPointsScalesTimeAndSaysSo) {
    module->Axis(0)->SetSpeedLimit(1);
    module->Axis(0)->SetAccDecTime(0, 60000);
    Put(1, Step{kAbs, 2000000000, 1000, 0});
    Run("1");
    // The points reached so far stay on the plot although the run ends with an error message.
    EXPECT_EQ(Plot().GetPoints(0).size(), 2000000u);
    EXPECT_DOUBLE_EQ(Plot().GetXAxis().span, 2000000);
    ExpectOneBox(15191, MB_ICONERROR);
}

TEST_F(ProfileSimPageTest, HelpKeywordFollowsTheControl) {
    const std::pair<UINT, UINT> cases[] = {{15262, 15255}, {15266, 15255}, {15263, 15253},
                                           {15265, 15253}, {15264, 15254}, {15261, 6238}};
    for (const auto& [control, text] : cases)
        EXPECT_EQ(page->GetHelpKeyword(control), LoadResourceText(text)) << control;
    // Guards the loop above: if every text loaded as the same string, its comparisons would pass
    // without telling the controls apart.
    EXPECT_NE(page->GetHelpKeyword(15262), page->GetHelpKeyword(15263));
}

TEST_F(ProfileSimPageTest, ToolbarCommandsCallTheToolbarsMethods) {
    for (int command : {0, 1, 2, 3, 4, 5, 6})
        page->SendToolBarCommand(command);
    std::vector<DISPID> methods;
    // Keeps only method calls on the toolbar, which leaves out the calls made on opening. Seven
    // commands are sent and five such calls expected, in this order.
    for (const DispatchCall& c : Plot().GetCalls())
        if (c.target == "toolbar 0" && c.flags == DISPATCH_METHOD)
            methods.push_back(c.id);
    EXPECT_EQ(methods, (std::vector<DISPID>{20, 26, 25, 24, 27}));
}

} // namespace
