// The circular-interpolation page of the Axis simulation dialog, made from its template and
// worked as a user works it: the fields typed, the three lists chosen, a run. What a run drew
// is read back from the plot. Point counts follow from the page's one-degree step
// 3.14159265358979 / 180 and its 2 pi of 6.28318530717958: n = ceil(total sweep / step) and
// the n - 1 points after the start angle are drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "LoadedLibrary.h"
#include "activex/iXYPlotX.h"
#include "axis/dialogs/CINSimTabDlg.h"
#include "foundation/ResourceText.h"
#include "mfc/Controls.h"
#include "mfc/ModuleState.h"
#include "testing/HostStandIn.h"
#include "testing/SimulatedUser.h"

namespace {

constexpr int kModeList = 6037, kDirectionList = 6038, kArcList = 6042, kTurns = 6043;
constexpr int kStartX = 6033, kEndX = 6034, kThirdX = 6035, kStartY = 6039, kEndY = 6040, kThirdY = 6041;
constexpr double kStep = 3.14159265358979 / 180;

enum Kind { kCentre = 0, kOnArc = 1, kRadius = 2 };
enum Direction { kCw = 0, kCcw = 1 };

struct Input {
    int x1, y1, x2, y2, x3, y3;
};

class AxisSimulationPathTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
        hoststandin::ClearHelpRequests();
        page = std::make_unique<CCINSimTabDlg>(nullptr);
        page->SetOwnerWnd(AfxGetMainWnd()->GetSafeHwnd());
        page->SetModuleInfo(nullptr, "AX1");
        ASSERT_TRUE(page->Create(CCINSimTabDlg::IDD, AfxGetMainWnd()));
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
    void Run(int kind, int direction, const Input& in, int turns = 0, int arc = 0) {
        Box(kModeList).SetCurSel(kind);
        Box(kDirectionList).SetCurSel(direction);
        Box(kArcList).SetCurSel(arc);
        const int ids[] = {kStartX, kStartY, kEndX, kEndY, kThirdX, kThirdY, kTurns};
        const int values[] = {in.x1, in.y1, in.x2, in.y2, in.x3, in.y3, turns};
        for (int i = 0; i < 7; ++i)
            page->SetDlgItemText(ids[i], std::to_string(values[i]).c_str());
        page->Simulate();
    }
    const XYPlotControl& Plot() { return *page->GetPlot().GetPlot(); }
    std::vector<XYPlotPoint> Points() { return Plot().GetPoints(0); }

    std::unique_ptr<CCINSimTabDlg> page;
};

CString Entry(CComboBox& box, int index) {
    CString text;
    box.GetLBText(index, text);
    return text;
}

} // namespace

TEST_F(AxisSimulationPathTest, OpensWithTheListsFromTheTextsAndTheFieldsAtZero) {
    const struct {
        int id;
        UINT texts;
        int count;
    } lists[] = {{kModeList, 6212, 3}, {kDirectionList, 6211, 2}, {kArcList, 6210, 2}};
    for (const auto& list : lists) {
        CComboBox& box = Box(list.id);
        ASSERT_EQ(box.GetCount(), list.count) << list.id;
        EXPECT_EQ(box.GetCurSel(), 0) << list.id;
        CString joined = Entry(box, 0);
        for (int i = 1; i < box.GetCount(); ++i)
            joined += CString("\n") + Entry(box, i);
        EXPECT_EQ(joined, LoadResourceText(list.texts)) << list.id;
    }
    for (int id : {kStartX, kStartY, kEndX, kEndY, kThirdX, kThirdY, kTurns})
        EXPECT_EQ(Field(id), CString("0")) << id;
    std::vector<DISPID> methods;
    for (const DispatchCall& call : Plot().GetCalls())
        if (call.target == CString("control") && call.flags == DISPATCH_METHOD)
            methods.push_back(call.id);
    EXPECT_EQ(methods, (std::vector<DISPID>{18, 4}));
}

// Centre (0, 0), start (5, 0), end (3, 4), clockwise: rs = re = 5, the window is 0 - 5 - 1.5
// = -6.5 over 10 + 3 = 13 on both axes. Start angle acos(1) = 0, end angle acos(0.6) =
// 0.9273; the clockwise sweep 2 pi - 0.9273 = 5.3559 is 306.87 steps: 307, so 306 points.
// 100 extra turns add 36000 steps (36306 points); 101 is refused by the field and draws nothing.
TEST_F(AxisSimulationPathTest, CentrePointClockwiseWithExtraTurns) {
    Run(kCentre, kCw, {5, 0, 3, 4, 0, 0});
    EXPECT_EQ(simuser::MessageBoxCount(), 0);
    const std::vector<XYPlotPoint> points = Points();
    ASSERT_EQ(points.size(), 306u);
    EXPECT_DOUBLE_EQ(Plot().GetXAxis().min, -6.5);
    EXPECT_DOUBLE_EQ(Plot().GetXAxis().span, 13.0);
    EXPECT_DOUBLE_EQ(Plot().GetYAxis().min, -6.5);
    EXPECT_DOUBLE_EQ(Plot().GetYAxis().span, 13.0);
    // One step below angle 0 is 2 pi - step: below the X axis, on the circle.
    EXPECT_NEAR(points[0].x, 5 * std::cos(-kStep), 1e-9);
    EXPECT_NEAR(points[0].y, 5 * std::sin(-kStep), 1e-9);
    for (const XYPlotPoint& p : points)
        EXPECT_NEAR(std::hypot(p.x, p.y), 5.0, 1e-9);

    Run(kCentre, kCw, {5, 0, 3, 4, 0, 0}, 100);
    EXPECT_EQ(Points().size(), 36306u);

    Run(kCentre, kCw, {5, 0, 3, 4, 0, 0}, 101);
    EXPECT_TRUE(Points().empty());
    EXPECT_TRUE(Plot().GetLabels().empty());
    ASSERT_EQ(simuser::MessageBoxCount(), 1) << "only the field's own refusal";
    BYTE mode = 0;
    EXPECT_EQ(page->CalcCircularPath(5, 0, 3, 4, 0, 0, &mode, -1), 0);
    EXPECT_TRUE(Points().empty());
}

// Counter-clockwise the same ends give 2 pi - 5.3559 = 0.9273, 53.13 steps: 53 points. Start
// equal to end is a full turn: exactly 360 steps, 359 points. From (10, 0) to (0, 5) about
// (0, 0) counter-clockwise the radius shrinks linearly from 10 to 5 over 90 steps.
TEST_F(AxisSimulationPathTest, CentrePointCounterClockwiseFullTurnAndSpiral) {
    Run(kCentre, kCcw, {5, 0, 3, 4, 0, 0});
    ASSERT_EQ(Points().size(), 53u);
    EXPECT_NEAR(Points()[0].y, 5 * std::sin(kStep), 1e-9);

    for (int direction : {kCw, kCcw}) {
        Run(kCentre, direction, {5, 0, 5, 0, 0, 0});
        EXPECT_EQ(Points().size(), 359u) << direction;
        EXPECT_EQ(simuser::MessageBoxCount(), 0);
    }

    Run(kCentre, kCcw, {10, 0, 0, 5, 0, 0});
    const std::vector<XYPlotPoint> spiral = Points();
    ASSERT_EQ(spiral.size(), 90u);
    EXPECT_NEAR(std::hypot(spiral[0].x, spiral[0].y), 10.0 - 5.0 * kStep / (3.14159265358979 / 2), 1e-6);
    EXPECT_NEAR(spiral.back().x, 0.0, 1e-9);
    EXPECT_NEAR(spiral.back().y, 5.0, 1e-9);
    // The window is the start radius's: 0 - 10 - 3 over 26.
    EXPECT_DOUBLE_EQ(Plot().GetXAxis().min, -13.0);
    EXPECT_DOUBLE_EQ(Plot().GetXAxis().span, 26.0);
}

// (0, 0), (10, 3) and (5, 1) on the arc: D = (0 - 5)(3 - 1) - (5 - 10)(1 - 0) = -5,
// K1 = 2 * 4 + 5 * 15 = 83, K2 = 1 + 5 * 5 = 26, centre ((83 - 52) / -10, (-415 + 130) / -10)
// = (-3.1, 28.5). The exact side (10)(1) - (3)(5) = -5 is counter-clockwise (the truncated
// line value 1 = y3 would have refused it). Start angle 2 pi - acos(3.1 / 28.668) = 4.8208,
// end angle 2 pi - acos(13.1 / 28.668) = 5.1871: 0.3663 counter-clockwise, 20.98 steps, 20
// points. The chosen direction does not matter.
TEST_F(AxisSimulationPathTest, PointOnTheArcFindsTheCentreAndTheDirection) {
    for (int direction : {kCw, kCcw}) {
        Run(kOnArc, direction, {0, 0, 10, 3, 5, 1});
        EXPECT_EQ(simuser::MessageBoxCount(), 0);
        const std::vector<XYPlotPoint> points = Points();
        ASSERT_EQ(points.size(), 20u) << direction;
        const double r = std::sqrt(3.1 * 3.1 + 28.5 * 28.5);
        for (const XYPlotPoint& p : points)
            EXPECT_NEAR(std::hypot(p.x + 3.1, p.y - 28.5), r, 1e-9);
        EXPECT_LT(points[0].x, points[1].x) << "counter-clockwise from the bottom moves right";
        EXPECT_NEAR(Plot().GetXAxis().min, -3.1 - 1.3 * r, 1e-9);
        EXPECT_NEAR(Plot().GetYAxis().min, 28.5 - 1.3 * r, 1e-9);
    }
    BYTE mode = 1 << 6;
    EXPECT_EQ(page->CalcCircularPath(0, 0, 10, 3, 5, 1, &mode, 0), 0);
    EXPECT_EQ(mode, (1 << 6) | 0x20);
    mode = (1 << 6) | 0x20;
    EXPECT_EQ(page->CalcCircularPath(0, 0, 10, 0, 5, 5, &mode, 0), 0);
    EXPECT_EQ(mode, 1 << 6) << "above the chord from left to right is clockwise";
}

// The exact side also at the ends of the int range, where the products pass 64 bits' reach of
// an int and the line value would overflow.
TEST_F(AxisSimulationPathTest, TheSideOfTheThirdPointIsExactAtTheIntBounds) {
    struct Case {
        Input in;
        int code;
        BYTE direction;
    };
    const Case cases[] = {
        {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0, 0}, 287, 0},  // on the diagonal
        {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, -1, 0}, 286, 0}, // nearly on it
        {{0, 0, 0, 10, 5, 5}, 0, 0x20},                                // right of an upward line
        {{0, 10, 0, 0, 5, 5}, 0, 0},                                   // right of a downward line
        {{0, 0, 0, 10, 0, 20}, 287, 0},
    };
    for (const Case& c : cases) {
        BYTE mode = 1 << 6;
        EXPECT_EQ(page->CalcCircularPath(c.in.x1, c.in.y1, c.in.x2, c.in.y2, c.in.x3, c.in.y3, &mode, 0),
                  c.code)
            << c.in.x3;
        if (c.code == 0) {
            EXPECT_EQ(mode & 0x20, c.direction) << c.in.x3;
        }
    }
}

// Chord (0, 0) - (10, 0), half 5. R 4 lies in 0.8 .. 1.0 of it: the half circle about (5, 0),
// clockwise over the top, 180.0000000000002 steps, 180 points. R 10: q = 100 / 100 = 1,
// h = sqrt(0.75); the shorter clockwise arc has its centre at (5, -8.66) and sweeps 60 degrees
// (60 points), the other side (5, 8.66) and 300 degrees (299 points); counter-clockwise swaps the
// centres.
TEST_F(AxisSimulationPathTest, RadiusPicksTheCentreByDirectionAndArc) {
    const double h = 10 * std::sqrt(0.75);
    struct Case {
        int radius, direction, arc;
        size_t count;
        double cx, cy;
    };
    const Case cases[] = {
        {4, kCw, 0, 180u, 5.0, 0.0}, {5, kCw, 0, 180u, 5.0, 0.0}, {10, kCw, 0, 60u, 5.0, -h},
        {10, kCw, 1, 299u, 5.0, h},  {10, kCcw, 0, 60u, 5.0, h},  {10, kCcw, 1, 299u, 5.0, -h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << " " << c.direction << " " << c.arc);
        Run(kRadius, c.direction, {0, 0, 10, 0, c.radius, 12345}, 0, c.arc);
        EXPECT_EQ(simuser::MessageBoxCount(), 0);
        const std::vector<XYPlotPoint> points = Points();
        ASSERT_EQ(points.size(), c.count);
        const double r = c.radius < 5 ? 5.0 : c.radius;
        for (const XYPlotPoint& p : points)
            EXPECT_NEAR(std::hypot(p.x - c.cx, p.y - c.cy), r, 1e-9);
        if (c.radius <= 5) {
            EXPECT_GT(points[88].y, 4.99) << "clockwise from the left runs over the top";
        }
    }
}

// Every refusal comes before the window, the labels and the points: the plot stays reset.
TEST_F(AxisSimulationPathTest, RefusedInputShowsItsTextInTheFormatAndLeavesThePlotEmpty) {
    struct Case {
        int kind;
        Input in;
        UINT text;
    };
    const Case cases[] = {
        {kRadius, {0, 0, 10, 0, 3, 0}, 6214},
        {kRadius, {0, 0, 10, 0, 0, 0}, 6214},
        {kRadius, {0, 0, 10, 0, -5, 0}, 6214},
        {kCentre, {0, 0, 10, 0, 0, 0}, 6215},
        {kCentre, {0, 0, 10, 0, 10, 0}, 6215},
        {kOnArc, {0, 0, 10, 0, 10, 0}, 6215},
        {kOnArc, {3, 3, 3, 3, 5, 5}, 6216},
        {kRadius, {3, 3, 3, 3, 5, 5}, 6216},
        {kCentre, {INT32_MAX, 0, 0, 0, INT32_MIN, 0}, 6217},
        {kOnArc, {0, 0, 10, 3, 20, 6}, 6218},
        {kOnArc, {0, 0, 0, 10, 0, -7}, 6218},
    };
    CWinApp* app = AfxGetApp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Run(kCentre, kCw, {1, 1, 2, 2, 0, 0});
        ASSERT_FALSE(Points().empty());
        simuser::Reset();
        Run(c.kind, kCw, c.in);
        ASSERT_EQ(simuser::MessageBoxCount(), 1);
        EXPECT_EQ(simuser::LastMessageBox()->text,
                  CString("The circular interpolation cannot be simulated: ") + LoadResourceText(c.text));
        EXPECT_EQ(simuser::LastMessageBox()->caption, CString(app->m_pszAppName));
        EXPECT_EQ(simuser::LastMessageBox()->type, static_cast<UINT>(MB_ICONEXCLAMATION));
        EXPECT_TRUE(Points().empty());
        EXPECT_TRUE(Plot().GetLabels().empty());
    }
}

// A fourth kind (the low bits of a list beyond its three entries) computes nothing.
TEST_F(AxisSimulationPathTest, KindThreeComputesNothing) {
    BYTE mode = 3 << 6;
    EXPECT_EQ(page->CalcCircularPath(0, 0, 10, 0, 5, 5, &mode, 0), 0);
    EXPECT_TRUE(Points().empty());
    EXPECT_TRUE(Plot().GetLabels().empty());
}

// The labels sit at x + 0.1 x, y + 0.15 y of each end, white, bold, size 2, on the first channel.
TEST_F(AxisSimulationPathTest, TheEndsAreLabelled) {
    Run(kCentre, kCw, {10, 20, -20, 10, 0, 0});
    const std::vector<XYPlotLabel> labels = Plot().GetLabels();
    ASSERT_EQ(labels.size(), 2u);
    const struct {
        UINT text;
        double x, y;
    } want[] = {{6203, 11.0, 23.0}, {6204, -22.0, 11.5}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(labels[i].text, LoadResourceText(want[i].text));
        EXPECT_DOUBLE_EQ(labels[i].x, want[i].x);
        EXPECT_DOUBLE_EQ(labels[i].y, want[i].y);
        EXPECT_EQ(labels[i].color, 0xFFFFFFu);
        EXPECT_TRUE(labels[i].bold);
        EXPECT_EQ(labels[i].size, 20000);
        EXPECT_EQ(labels[i].property1, 0);
        EXPECT_EQ(labels[i].property2, 1);
        EXPECT_EQ(labels[i].channelName, page->GetPlot().GetChannel(0).GetName());
    }
}

TEST_F(AxisSimulationPathTest, ToolbarCommandsAndEnter) {
    for (int command = 0; command <= 6; ++command) {
        const size_t before = Plot().GetCalls().size();
        page->OnToolBarCommand(command);
        std::vector<DISPID> methods;
        for (size_t i = before; i < Plot().GetCalls().size(); ++i)
            if (Plot().GetCalls()[i].target == CString("toolbar 0") &&
                Plot().GetCalls()[i].flags == DISPATCH_METHOD)
                methods.push_back(Plot().GetCalls()[i].id);
        const std::vector<DISPID> expected[] = {{}, {20}, {26}, {25}, {24}, {27}, {}};
        EXPECT_EQ(methods, expected[command]) << command;
    }
    page->ShowWindow(SW_SHOW);
    page->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_FALSE(page->IsEnded());
}

TEST_F(AxisSimulationPathTest, HelpNamesTheKeywordOfTheControl) {
    const std::pair<int, UINT> cases[] = {
        {6033, 6228}, {6206, 6228}, {6034, 6229}, {6207, 6229}, {6035, 6230}, {6208, 6230}, {6037, 6223},
        {6201, 6223}, {6038, 6224}, {6202, 6224}, {6039, 6232}, {6210, 6232}, {6040, 6233}, {6211, 6233},
        {6041, 6234}, {6212, 6234}, {6042, 6225}, {6203, 6225}, {6043, 6226}, {6204, 6226}, {6200, 6222},
        {6205, 6227}, {6209, 6231}, {6036, 6238}, {0, 6238},
    };
    for (const auto& [control, keyword] : cases) {
        hoststandin::ClearHelpRequests();
        HELPINFO info{};
        info.iCtrlId = control;
        info.MousePos = POINT{12, 34};
        page->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        ASSERT_EQ(hoststandin::GetHelpRequests().size(), 1u) << control;
        EXPECT_EQ(hoststandin::GetHelpRequests()[0].keyword, LoadResourceText(keyword)) << control;
        EXPECT_EQ(hoststandin::GetHelpRequests()[0].point.y, 34);
        EXPECT_FALSE(LoadResourceText(keyword).IsEmpty()) << keyword;
    }
}
