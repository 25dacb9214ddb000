// The circular-interpolation page of the simulation dialog, made from its template as the
// dialog makes it and worked as a user works it: the six fields typed, a mode and a direction
// chosen, a run, the toolbar. What the run drew is read back from the plot: its channel's
// points, both axes' minimum and span, and the labels.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "LoadedLibrary.h"
#include "activex/iXYPlotX.h"
#include "foundation/ResourceText.h"
#include "mfc/Controls.h"
#include "mfc/Dialog.h"
#include "mfc/ModuleState.h"
#include "rivo/dialogs/RivoCINSimTabDlg.h"
#include "testing/HostStandIn.h"
#include "testing/SimulatedUser.h"

namespace {

constexpr int kMode = 6037, kDirection = 6038;
constexpr int kStartX = 6033, kEndX = 6034, kThirdX = 6035, kStartY = 6039, kEndY = 6040, kThirdY = 6041;
constexpr double kPi = 3.141592653589793;

struct Pt {
    double x;
    double y;
};

struct Input {
    int sx, sy, ex, ey, mx, my;
};

class CircleSimTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
        hoststandin::ClearHelpRequests();
        page = std::make_unique<CRivoCINSimTabDlg>(nullptr);
        page->SetParentWnd(AfxGetMainWnd()->GetSafeHwnd());
        page->SetModuleInfo(nullptr, "Rivo1");
        ASSERT_TRUE(page->Create(CRivoCINSimTabDlg::IDD, AfxGetMainWnd()));
    }
    void TearDown() override {
        page.reset();
        simuser::Reset();
    }

    CComboBox& Box(int id) { return *static_cast<CComboBox*>(page->GetDlgItem(id)); }
    CString Field(int id) {
        CString text;
        page->GetDlgItemText(id, text);
        return text;
    }
    CString Selected(int id) {
        CString text;
        const int sel = Box(id).GetCurSel();
        if (sel >= 0)
            Box(id).GetLBText(sel, text);
        return text;
    }
    void Choose(int id, const CString& text) {
        CComboBox& box = Box(id);
        for (int i = 0; i < box.GetCount(); ++i) {
            CString item;
            box.GetLBText(i, item);
            if (item == text) {
                box.SetCurSel(i);
                return;
            }
        }
        ADD_FAILURE() << "box " << id << " has no item " << text.GetString();
    }
    void Type(const Input& in) {
        const int ids[] = {kStartX, kStartY, kEndX, kEndY, kThirdX, kThirdY};
        const int values[] = {in.sx, in.sy, in.ex, in.ey, in.mx, in.my};
        for (int i = 0; i < 6; ++i) {
            CString text;
            text.Format("%d", values[i]);
            page->SetDlgItemText(ids[i], text.GetString());
        }
    }
    void Run(const CString& mode, const CString& direction, const Input& in) {
        Choose(kMode, mode);
        Choose(kDirection, direction);
        Type(in);
        page->RunSimulation();
    }
    // What the plot holds (filled from the plot stand-in).
    std::vector<Pt> Points();
    struct Range {
        double min;
        double span;
    };
    Range XAxis();
    Range YAxis();
    struct Label {
        CString text;
        double x, y;
        COLORREF colour;
        BOOL bold;
        double size;
    };
    std::vector<Label> Labels();

    static CString ThreePoint() { return LoadResourceText(6201); }
    static CString Centre() { return LoadResourceText(6202); }

    std::unique_ptr<CRivoCINSimTabDlg> page;
};

// The point of the arc at angle t about (cx, cy).
Pt OnCircle(double cx, double cy, double r, double t) {
    return Pt{cx + r * std::cos(t), cy + r * std::sin(t)};
}

} // namespace

TEST_F(CircleSimTest, OpensInThreePointModeClockwiseWithTheFieldsAtZero) {
    EXPECT_EQ(Selected(kMode), ThreePoint());
    EXPECT_EQ(Selected(kDirection), CString("CW"));
    for (int id : {kStartX, kStartY, kEndX, kEndY, kThirdX, kThirdY})
        EXPECT_EQ(Field(id), CString("0")) << id;
    // The boxes list exactly the texts the page compares with.
    ASSERT_EQ(Box(kMode).GetCount(), 2);
    CString item;
    Box(kMode).GetLBText(0, item);
    EXPECT_EQ(item, ThreePoint());
    Box(kMode).GetLBText(1, item);
    EXPECT_EQ(item, Centre());
    ASSERT_EQ(Box(kDirection).GetCount(), 2);
    Box(kDirection).GetLBText(0, item);
    EXPECT_EQ(item, CString("CW"));
    Box(kDirection).GetLBText(1, item);
    EXPECT_EQ(item, CString("CCW"));
}

// Start (0, 0), end (10, 0), third point (5, 5): centre (5, 0), radius 5, start angle 180,
// end angle 0, third point 90. The third point lies between them going down in angle, so the
// upper half is drawn clockwise from pi down while the angle is above 0: pi / 0.01 = 314.16,
// 315 points. The page says "CW" whatever the box showed.
TEST_F(CircleSimTest, ThreePointsFindTheirDirectionAndDrawTheArcThroughTheThirdPoint) {
    Run(ThreePoint(), "CCW", {0, 0, 10, 0, 5, 5});
    EXPECT_EQ(simuser::MessageBoxCount(), 0);
    EXPECT_EQ(Selected(kDirection), CString("CW"));

    const std::vector<Pt> points = Points();
    ASSERT_EQ(points.size(), 315u);
    double t = kPi;
    for (const Pt& p : points) {
        const Pt want = OnCircle(5.0, 0.0, 5.0, t);
        EXPECT_NEAR(p.x, want.x, 1e-9);
        EXPECT_NEAR(p.y, want.y, 1e-9);
        EXPECT_GE(p.y, 0.0);
        t -= 0.01;
    }
    EXPECT_NEAR(points.front().x, 0.0, 1e-12);
    EXPECT_NEAR(points.front().y, 0.0, 1e-12);
    EXPECT_GT(points.back().x, 9.99); // the end point itself is not added

    // 2r + 2r * 0.15 = 11.5 wide; centre - r - 0.15 r.
    EXPECT_DOUBLE_EQ(XAxis().min, -0.75);
    EXPECT_DOUBLE_EQ(XAxis().span, 11.5);
    EXPECT_DOUBLE_EQ(YAxis().min, -5.75);
    EXPECT_DOUBLE_EQ(YAxis().span, 11.5);

    // Start label at (sx + 0.1 sx, sy + 0.15 sy), end label at (ex + 0.1 ex, ey - 0.15 ey).
    const std::vector<Label> labels = Labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, LoadResourceText(6203));
    EXPECT_DOUBLE_EQ(labels[0].x, 0.0);
    EXPECT_DOUBLE_EQ(labels[0].y, 0.0);
    EXPECT_EQ(labels[1].text, LoadResourceText(6204));
    EXPECT_DOUBLE_EQ(labels[1].x, 11.0);
    EXPECT_DOUBLE_EQ(labels[1].y, 0.0);
    for (const Label& label : labels) {
        EXPECT_EQ(label.colour, 0xFFFFFFu);
        EXPECT_TRUE(label.bold);
        EXPECT_DOUBLE_EQ(label.size, 2.0);
    }
}

// Third point (5, -5) has the angle 270, outside 0..180: "CCW", and the lower half runs up in
// angle from pi for a sweep of 2 pi - pi + 0, again 315 points.
TEST_F(CircleSimTest, ThreePointsBelowTheChordRunCounterClockwise) {
    Run(ThreePoint(), "CW", {0, 0, 10, 0, 5, -5});
    EXPECT_EQ(Selected(kDirection), CString("CCW"));
    const std::vector<Pt> points = Points();
    ASSERT_EQ(points.size(), 315u);
    const Pt second = OnCircle(5.0, 0.0, 5.0, kPi + 0.01);
    EXPECT_NEAR(points[1].x, second.x, 1e-9);
    EXPECT_NEAR(points[1].y, second.y, 1e-9);
    for (const Pt& p : points)
        EXPECT_LE(p.y, 1e-9);
}

// Centre mode with start = end: the given centre, r = sqrt((100 + 100) / 2) = 10, start angle
// 90, a full turn either way: 2 pi / 0.01 = 628.3, 629 points, starting at the start point.
TEST_F(CircleSimTest, CentreModeWithStartAtEndDrawsOneFullTurnEitherWay) {
    struct Case {
        const char* direction;
        double secondAngle;
    };
    for (const Case& c : {Case{"CW", kPi / 2 - 0.01}, Case{"CCW", kPi / 2 + 0.01}}) {
        SCOPED_TRACE(c.direction);
        Run(Centre(), c.direction, {0, 10, 0, 10, 0, 0});
        EXPECT_EQ(Selected(kDirection), CString(c.direction));
        const std::vector<Pt> points = Points();
        ASSERT_EQ(points.size(), 629u);
        EXPECT_NEAR(points[0].x, 0.0, 1e-12);
        EXPECT_NEAR(points[0].y, 10.0, 1e-12);
        const Pt second = OnCircle(0.0, 0.0, 10.0, c.secondAngle);
        EXPECT_NEAR(points[1].x, second.x, 1e-9);
        EXPECT_NEAR(points[1].y, second.y, 1e-9);
        EXPECT_DOUBLE_EQ(XAxis().min, -11.5);
        EXPECT_DOUBLE_EQ(XAxis().span, 23.0);
    }
}

// Start (10, 0), end (0, 10), given point (0, 0): r = 10, chord^2 = 200,
// k = sqrt(100 / 200 - 0.25) = 0.5; the point lies below and left of the chord's midpoint
// (5, 5), so the centre is (5 - 10 * 0.5, 5 - 10 * 0.5) = (0, 0). Start angle 0, end 90:
// counter-clockwise a quarter (pi/2 / 0.01 = 157.08, 158 points), clockwise three quarters
// (3 pi/2 / 0.01 = 471.24, 472 points). The direction box keeps the user's choice.
TEST_F(CircleSimTest, CentreModeTakesTheCentreOnThePointsSideOfTheChord) {
    struct Case {
        const char* direction;
        size_t count;
        double step;
    };
    for (const Case& c : {Case{"CCW", 158u, 0.01}, Case{"CW", 472u, -0.01}}) {
        SCOPED_TRACE(c.direction);
        Run(Centre(), c.direction, {10, 0, 0, 10, 0, 0});
        EXPECT_EQ(Selected(kDirection), CString(c.direction));
        const std::vector<Pt> points = Points();
        ASSERT_EQ(points.size(), c.count);
        EXPECT_NEAR(points[0].x, 10.0, 1e-12);
        EXPECT_NEAR(points[0].y, 0.0, 1e-12);
        const Pt last = OnCircle(0.0, 0.0, 10.0, c.step * static_cast<double>(c.count - 1));
        EXPECT_NEAR(points.back().x, last.x, 1e-9);
        EXPECT_NEAR(points.back().y, last.y, 1e-9);
        EXPECT_DOUBLE_EQ(YAxis().min, -11.5);
    }
}

// Each row of the angle rule, through a full circle about (0, 0) that starts where the user
// put the start point: the first point drawn is the start point only when its angle is right.
TEST_F(CircleSimTest, EveryQuarterAndAxisOfTheAngleRuleStartsTheArcAtTheStartPoint) {
    const Pt starts[] = {{10, 0}, {30, 40}, {0, 10}, {-30, 40}, {-10, 0}, {-30, -40}, {0, -10}, {30, -40}};
    for (const Pt& s : starts) {
        SCOPED_TRACE(testing::Message() << s.x << ", " << s.y);
        const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        Run(Centre(), "CCW", {x, y, x, y, 0, 0});
        const std::vector<Pt> points = Points();
        ASSERT_EQ(points.size(), 629u);
        EXPECT_NEAR(points[0].x, s.x, 1e-9);
        EXPECT_NEAR(points[0].y, s.y, 1e-9);
    }
    // Straight above the centre is 90 degrees in three-point mode too: (0, 10) to (10, 0)
    // through (-10, 0) about (0, 0) starts at the start point and runs up in angle.
    Run(ThreePoint(), "CW", {0, 10, 10, 0, -10, 0});
    EXPECT_EQ(Selected(kDirection), CString("CCW"));
    const std::vector<Pt> points = Points();
    ASSERT_FALSE(points.empty());
    EXPECT_NEAR(points[0].x, 0.0, 1e-9);
    EXPECT_NEAR(points[0].y, 10.0, 1e-9);
    EXPECT_LT(points[1].x, 0.0);
}

// Refused input: a message box with the application's name and MB_ICONERROR, the plot empty
// after the run (it cleared the earlier arc), the direction box as the user left it.
TEST_F(CircleSimTest, RefusedInputShowsItsMessageAndLeavesThePlotCleared) {
    struct Case {
        bool centre;
        Input in;
        UINT message;
    };
    const Case cases[] = {
        {false, {0, 0, 0, 0, 5, 5}, 6206},    // start = end
        {false, {0, 0, 10, 0, 10, 0}, 6206},  // end = third
        {false, {0, 0, 0, 5, 0, 9}, 6207},    // three equal X
        {false, {1, 3, 5, 3, 9, 3}, 6207},    // three equal Y
        {true, {0, 0, 10, 10, 0, 0}, 6208},   // centre on the start
        {true, {0, 0, 10, 10, 10, 10}, 6208}, // centre on the end
        // r^2 = (20000 + 16200) / 2, k = sqrt(18100 / 200 - 0.25) = 9.5, centre (100, 100):
        // squared distances 20000 and 16200 differ by 3800.
        {true, {0, 0, 10, 10, 100, 100}, 6209},
        // On one slanted line: the centre and the radius are not finite.
        {false, {0, 0, 1, 1, 2, 2}, 6205},
        // A finite radius beyond 2^31: (-2e9, 0), (2e9, 0) through (0, 1) is about 2e18.
        {false, {-2000000000, 0, 2000000000, 0, 0, 1}, 6205},
    };
    CWinApp* app = AfxGetApp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Run(ThreePoint(), "CW", {0, 0, 10, 0, 5, 5});
        ASSERT_EQ(Points().size(), 315u);
        simuser::Reset();
        Run(c.centre ? Centre() : ThreePoint(), "CCW", c.in);
        ASSERT_EQ(simuser::MessageBoxCount(), 1);
        EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(c.message));
        EXPECT_EQ(simuser::LastMessageBox()->caption, CString(app->m_pszAppName));
        EXPECT_EQ(simuser::LastMessageBox()->type, static_cast<UINT>(MB_ICONERROR));
        EXPECT_TRUE(Points().empty());
        EXPECT_TRUE(Labels().empty());
        if (c.message != 6205) {
            EXPECT_EQ(Selected(kDirection), CString("CCW"));
        }
    }
}

// A computed centre that lands on the end point leaves the end without an angle: the axes and
// labels are set, no arc is drawn. Start (0, 0), end (10, 10), point (6, 12): r^2 = 100,
// k = sqrt(100 / 200 - 0.25) = 0.5, centre (5 + 5, 5 + 5).
TEST_F(CircleSimTest, AnEndWithoutAnAngleDrawsNoArc) {
    Run(Centre(), "CW", {0, 0, 10, 10, 6, 12});
    EXPECT_EQ(simuser::MessageBoxCount(), 0);
    EXPECT_TRUE(Points().empty());
    EXPECT_EQ(Labels().size(), 2u);
    // r = sqrt((200 + 0) / 2) = 10: 10 - 10 - 1.5.
    EXPECT_DOUBLE_EQ(XAxis().min, -1.5);
    EXPECT_DOUBLE_EQ(XAxis().span, 23.0);
}

// A field the exchange refuses is reported by the exchange, and no arc is drawn from the
// values the fields held before.
TEST_F(CircleSimTest, AFieldThatIsNoWholeNumberStopsTheRun) {
    for (const char* text : {"x", "1.5", "3000000000"}) {
        SCOPED_TRACE(text);
        Run(ThreePoint(), "CW", {0, 0, 10, 0, 5, 5});
        ASSERT_EQ(Points().size(), 315u);
        simuser::Reset();
        page->SetDlgItemText(kThirdY, text);
        page->RunSimulation();
        EXPECT_EQ(simuser::MessageBoxCount(), 1);
        EXPECT_TRUE(Points().empty());
    }
}

TEST_F(CircleSimTest, EnterChangesNothing) {
    Run(ThreePoint(), "CW", {0, 0, 10, 0, 5, 5});
    page->ShowWindow(SW_SHOW);
    page->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_NE(page->GetStyle() & WS_VISIBLE, 0u) << "the page stays shown";
    EXPECT_FALSE(page->IsEnded());
    EXPECT_EQ(Field(kThirdY), CString("5"));
    EXPECT_EQ(Points().size(), 315u);
}

TEST_F(CircleSimTest, HelpNamesTheKeywordOfTheControl) {
    const std::pair<int, UINT> cases[] = {
        {6200, 6222},  {6037, 6223}, {15274, 6223}, {6038, 6224}, {15275, 6224}, {6205, 6227}, {6033, 6228},
        {15276, 6228}, {6034, 6229}, {15277, 6229}, {6035, 6230}, {15278, 6230}, {6209, 6231}, {6039, 6232},
        {15279, 6232}, {6040, 6233}, {15280, 6233}, {6041, 6234}, {15281, 6234}, {6036, 6238}, {0, 6238},
    };
    for (const auto& [control, keyword] : cases) {
        hoststandin::ClearHelpRequests();
        HELPINFO info{};
        info.iCtrlId = control;
        info.MousePos = POINT{12, 34};
        page->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        ASSERT_EQ(hoststandin::GetHelpRequests().size(), 1u) << control;
        EXPECT_EQ(hoststandin::GetHelpRequests()[0].keyword, LoadResourceText(keyword)) << control;
        EXPECT_EQ(hoststandin::GetHelpRequests()[0].point.x, 12);
        EXPECT_FALSE(LoadResourceText(keyword).IsEmpty());
    }
}

// Commands 1 to 5 of the tool's toolbar are the plot toolbar's methods 20, 26, 25, 24 and 27.
TEST_F(CircleSimTest, ToolbarCommandsReachThePlotsToolbar) {
    const XYPlotControl& plot = *page->GetPlot().GetPlot();
    for (int command = 0; command <= 6; ++command) {
        const size_t before = plot.GetCalls().size();
        page->SendToolBarCommand(command);
        std::vector<DISPID> methods;
        for (size_t i = before; i < plot.GetCalls().size(); ++i)
            if (plot.GetCalls()[i].target == CString("toolbar 0") &&
                plot.GetCalls()[i].flags == DISPATCH_METHOD)
                methods.push_back(plot.GetCalls()[i].id);
        const std::vector<DISPID> expected[] = {{}, {20}, {26}, {25}, {24}, {27}, {}};
        EXPECT_EQ(methods, expected[command]) << command;
    }
}

// The set-up calls of the page's opening: the control's methods 18 and 4, in that order.
TEST_F(CircleSimTest, OpeningSetsThePlotUp) {
    std::vector<DISPID> methods;
    for (const DispatchCall& call : page->GetPlot().GetPlot()->GetCalls())
        if (call.target == CString("control") && call.flags == DISPATCH_METHOD)
            methods.push_back(call.id);
    EXPECT_EQ(methods, (std::vector<DISPID>{18, 4}));
}

// A run in the page's order: clear the points and the labels, the axes (span before minimum),
// each label's settings in turn, then the arc's points.
TEST_F(CircleSimTest, ARunDrivesThePlotInItsOrder) {
    const XYPlotControl& plot = *page->GetPlot().GetPlot();
    const size_t before = plot.GetCalls().size();
    Run(ThreePoint(), "CW", {0, 0, 10, 0, 5, 5});
    std::vector<CString> calls;
    for (size_t i = before; i < plot.GetCalls().size(); ++i) {
        const DispatchCall& c = plot.GetCalls()[i];
        if (c.flags == DISPATCH_PROPERTYGET)
            continue;
        CString line;
        line.Format("%s %s %ld", c.target.GetString(), c.flags == DISPATCH_METHOD ? "call" : "put",
                    static_cast<long>(c.id));
        calls.push_back(line);
    }
    std::vector<CString> expected = {"control call 79", "control call 60", "x axis 0 put 6",
                                     "x axis 0 put 5",  "y axis 0 put 6",  "y axis 0 put 5"};
    for (const char* label : {"label 0", "label 1"}) {
        expected.push_back("control call 62");
        for (int id : {1, 2, 16, 14, 17})
            expected.push_back(CString(label) + CString(" put ") + CString(std::to_string(id).c_str()));
        expected.push_back(CString("font of ") + CString(label) + CString(" put 3"));
        expected.push_back(CString("font of ") + CString(label) + CString(" put 2"));
        for (int id : {15, 3, 4})
            expected.push_back(CString(label) + CString(" put ") + CString(std::to_string(id).c_str()));
    }
    for (int i = 0; i < 315; ++i)
        expected.push_back("channel 0 call 34");
    EXPECT_EQ(calls, expected);

    const std::vector<XYPlotLabel> labels = plot.GetLabels();
    ASSERT_EQ(labels.size(), 2u);
    for (const XYPlotLabel& label : labels) {
        EXPECT_EQ(label.property1, 0);
        EXPECT_EQ(label.property2, 1);
        EXPECT_EQ(label.channelName, page->GetPlot().GetChannel(0).GetName());
    }
}

std::vector<Pt> CircleSimTest::Points() {
    std::vector<Pt> points;
    const XYPlotControl* plot = page->GetPlot().GetPlot();
    if (plot != nullptr)
        for (const XYPlotPoint& p : plot->GetPoints(0))
            points.push_back(Pt{p.x, p.y});
    return points;
}

CircleSimTest::Range CircleSimTest::XAxis() {
    const XYPlotAxis axis = page->GetPlot().GetPlot()->GetXAxis(0);
    return Range{axis.min, axis.span};
}

CircleSimTest::Range CircleSimTest::YAxis() {
    const XYPlotAxis axis = page->GetPlot().GetPlot()->GetYAxis(0);
    return Range{axis.min, axis.span};
}

std::vector<CircleSimTest::Label> CircleSimTest::Labels() {
    std::vector<Label> labels;
    for (const XYPlotLabel& l : page->GetPlot().GetPlot()->GetLabels())
        labels.push_back(Label{l.text, l.x, l.y, l.color, l.bold, static_cast<double>(l.size) / 10000.0});
    return labels;
}
