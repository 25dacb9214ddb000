/*
 * Checks how a resizable dialog lays out its controls when its frame is dragged, maximised or
 * limited in size. A small dialog template is registered for each test, and a test dialog built on
 * it registers its controls once the base class has initialised. Simulated edge drags then drive
 * the layout, and the tests read back the controls' client rectangles and the recorded batches of
 * window moves. A table covers the arithmetic of the layout modes; the separate tests that follow
 * cover the size grip, batching, size limits, erasing, repainting, stored rectangles and modal
 * use. The template and the batch record live outside the dialog, so the fixture has to reset them
 * around each test.
 */
#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/ResizeDlg.h"
#include "mfc/ClipRegion.h"
#include "mfc/WindowPos.h"
#include "testing/StandInHooks.h"

namespace {

// A dialog at (100, 100) on the screen with a client area of 320 x 200; control 200 sits at
// (30, 30)-(130, 70), so its centre is at a quarter of the width and of the height.
constexpr UINT kTemplate = 7101;
// The grip that the dialog adds by itself has id 50, so these ids must stay clear of it.
constexpr int kControl = 200, kOther = 201, kHidden = 202;
const CRect kControlRect(30, 30, 130, 70);

// The window is 320 x 200 on the screen and the tests expect a client area of the same size, so a
// drag of n pixels changes the client area by exactly n. The hidden button is given WS_CHILD
// without WS_VISIBLE, which the erase test depends on.
void RegisterTemplate() {
    DialogTemplate t;
    t.caption = "Details";
    t.style = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE;
    t.rect = CRect(100, 100, 420, 300);
    t.Add(kControl, "STATIC", kControlRect)
        .Add(kOther, "BUTTON", CRect(200, 150, 260, 180), "OK")
        .Add(kHidden, "BUTTON", CRect(200, 10, 260, 30), "Hidden", WS_CHILD);
    afxstandin::RegisterDialogTemplate(kTemplate, t);
}

// Gives the tests a dialog whose controls are registered by a callback, so each test can state its
// layout where it checks it. An empty callback leaves a dialog with nothing but the grip.
class CTestResizeDlg : public CResizeDlg {
  public:
    using Registration = std::function<void(CTestResizeDlg&)>;
    explicit CTestResizeDlg(Registration registration = {})
        : CResizeDlg(kTemplate, nullptr), m_registration(std::move(registration)) {}
    BOOL OnInitDialog() override {
        // This question has to come before the base class initialises, while the grip does not
        // exist yet. The structure is first filled with the system's limits, so an unchanged
        // answer can be recognised.
        if (m_askBeforeInit) {
            m_beforeInit = afxstandin::DefaultMinMaxInfo();
            SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&m_beforeInit));
        }
        const BOOL result = CResizeDlg::OnInitDialog();
        // Registration follows the base initialisation, which puts the grip first in the order of
        // moves and lets the callback find the template's controls. A default callback is empty
        // and calling it would throw, hence the check.
        if (m_registration)
            m_registration(*this);
        return result;
    }
    Registration m_registration;
    // Has to be set before Create or DoModal, because it is read during initialisation.
    bool m_askBeforeInit = false;
    MINMAXINFO m_beforeInit{};
};

// Window rectangles are in screen coordinates, so they are converted before comparison; otherwise
// a drag of the left or top edge would change them even for a control that stayed put. The id must
// belong to an existing control, as the result of the lookup is used at once.
CRect ClientRectOf(CWnd& dlg, int id) {
    CRect r;
    dlg.GetDlgItem(id)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    return r;
}

class ResizeDlgTest : public testing::Test {
  protected:
    void SetUp() override {
        RegisterTemplate();
        // Tests count batches from zero, so those recorded by an earlier test are dropped here.
        afxstandin::ClearAppliedDeferBatches();
    }
    void TearDown() override { afxstandin::UnregisterDialogTemplate(kTemplate); }
};

// ---------------------------------------------------------------- layout arithmetic

struct Drag {
    // One of the WMSZ_ codes. The offsets below move that edge in screen directions, so a negative
    // dx on the left edge makes the dialog wider: -20 turns 320 into 340.
    UINT edge;
    int dx, dy;
};

struct LayoutCase {
    const char* name;
    int modes[4]; // left, right, top, bottom
    // In the order left, right, top, bottom. In the mode 5 cases the first of a pair is the share
    // of growth that moves the control and the second the share that enlarges it; -1 stands where
    // no ratio is given.
    double ratios[4];
    // Applied in order to the same dialog, so a case can show whether rounding or stretching
    // carries over from one drag to the next.
    std::vector<Drag> drags;
    CRect expected; // the control in client coordinates after the drags
};

// Lets gtest print a failing case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const LayoutCase& c) {
    return os << c.name;
}

// The dragged edge selects the mode that applies. In Mode3LeftTruncates the width becomes 350, the
// centre 350 * 0.25 = 87.5 and the left edge 87.5 - 50 = 37.5, cut to 37. In CornerTopRight the
// right mode 2 shifts the control by 40 while the top mode 1 stretches its bottom from 70 to 90.
// Mode 4 over two drags of 40 gives the same 37 and 162 as one drag of 80, because it scales from
// the initial layout and rounding does not add up.
const LayoutCase kLayoutCases[] = {
    // Mode 1: the far edge follows the size change; the near edge keeps its distance.
    {"Mode1RightEdge", {0, 1, 0, 0}, {-1, -1, -1, -1}, {{WMSZ_RIGHT, 40, 0}}, CRect(30, 30, 170, 70)},
    {"Mode1LeftEdgeBy20", {1, 0, 0, 0}, {-1, -1, -1, -1}, {{WMSZ_LEFT, -20, 0}}, CRect(30, 30, 150, 70)},
    {"Mode1TopEdge", {0, 0, 1, 0}, {-1, -1, -1, -1}, {{WMSZ_TOP, 0, -30}}, CRect(30, 30, 130, 100)},
    {"Mode1BottomEdge", {0, 0, 0, 1}, {-1, -1, -1, -1}, {{WMSZ_BOTTOM, 0, 30}}, CRect(30, 30, 130, 100)},
    {"Mode1OverTwoDrags",
     {0, 1, 0, 0},
     {-1, -1, -1, -1},
     {{WMSZ_RIGHT, 20, 0}, {WMSZ_RIGHT, 20, 0}},
     CRect(30, 30, 170, 70)},
    {"Mode1ShrinksBack",
     {0, 1, 0, 0},
     {-1, -1, -1, -1},
     {{WMSZ_RIGHT, 40, 0}, {WMSZ_RIGHT, -30, 0}},
     CRect(30, 30, 140, 70)},
    // Mode 2: the control shifts by the size change.
    {"Mode2RightEdge", {0, 2, 0, 0}, {-1, -1, -1, -1}, {{WMSZ_RIGHT, 40, 0}}, CRect(70, 30, 170, 70)},
    {"Mode2LeftEdge", {2, 0, 0, 0}, {-1, -1, -1, -1}, {{WMSZ_LEFT, -40, 0}}, CRect(70, 30, 170, 70)},
    {"Mode2TopEdge", {0, 0, 2, 0}, {-1, -1, -1, -1}, {{WMSZ_TOP, 0, -30}}, CRect(30, 60, 130, 100)},
    {"Mode2BottomEdge", {0, 0, 0, 2}, {-1, -1, -1, -1}, {{WMSZ_BOTTOM, 0, 30}}, CRect(30, 60, 130, 100)},
    // Mode 0, and a mode for an edge that is not dragged, keep the control.
    {"Mode0Corner", {0, 0, 0, 0}, {-1, -1, -1, -1}, {{WMSZ_BOTTOMRIGHT, 40, 30}}, kControlRect},
    {"LeftModeUnusedOnRightDrag", {2, 0, 0, 0}, {-1, -1, -1, -1}, {{WMSZ_RIGHT, 40, 0}}, kControlRect},
    {"BottomModeUnusedOnTopDrag", {0, 0, 0, 2}, {-1, -1, -1, -1}, {{WMSZ_TOP, 0, -30}}, kControlRect},
    // Corners use the mode of each of their two edges.
    {"CornerTopLeft", {1, 2, 1, 2}, {-1, -1, -1, -1}, {{WMSZ_TOPLEFT, -40, -20}}, CRect(30, 30, 170, 90)},
    {"CornerTopRight", {1, 2, 1, 2}, {-1, -1, -1, -1}, {{WMSZ_TOPRIGHT, 40, -20}}, CRect(70, 30, 170, 90)},
    {"CornerBottomLeft",
     {1, 2, 1, 2},
     {-1, -1, -1, -1},
     {{WMSZ_BOTTOMLEFT, -40, 20}},
     CRect(30, 50, 170, 90)},
    {"CornerBottomRight",
     {1, 2, 1, 2},
     {-1, -1, -1, -1},
     {{WMSZ_BOTTOMRIGHT, 40, 20}},
     CRect(70, 50, 170, 90)},
    // Mode 3: extent kept, centre at the ratio (the centre's share of the size at registration,
    // 0.25 here, whatever ratio was given) of the new size.
    {"Mode3Right", {0, 3, 0, 0}, {-1, -1, -1, -1}, {{WMSZ_RIGHT, 80, 0}}, CRect(50, 30, 150, 70)},
    {"Mode3LeftTruncates", {3, 0, 0, 0}, {-1, -1, -1, -1}, {{WMSZ_LEFT, -30, 0}}, CRect(37, 30, 137, 70)},
    {"Mode3Bottom", {0, 0, 0, 3}, {-1, -1, -1, -1}, {{WMSZ_BOTTOM, 0, 40}}, CRect(30, 40, 130, 80)},
    {"Mode3Top", {0, 0, 3, 0}, {-1, -1, -1, -1}, {{WMSZ_TOP, 0, -40}}, CRect(30, 40, 130, 80)},
    // Mode 4: edges scaled from the initial layout: 30 * 400 / 320 = 37.5, 130 * 400 / 320 = 162.5.
    {"Mode4Right", {4, 4, 0, 0}, {-1, -1, -1, -1}, {{WMSZ_RIGHT, 80, 0}}, CRect(37, 30, 162, 70)},
    {"Mode4OverTwoDrags",
     {4, 4, 0, 0},
     {-1, -1, -1, -1},
     {{WMSZ_RIGHT, 40, 0}, {WMSZ_RIGHT, 40, 0}},
     CRect(37, 30, 162, 70)},
    {"Mode4Bottom", {0, 0, 4, 4}, {-1, -1, -1, -1}, {{WMSZ_BOTTOM, 0, 50}}, CRect(30, 37, 130, 87)},
    // An axis in mode 0 beside a mode 4 keeps where the control is now, not the initial layout.
    {"Mode0BesideMode4KeepsPlace",
     {4, 0, 0, 0},
     {-1, -1, -1, -1},
     {{WMSZ_LEFT, -80, 0}, {WMSZ_RIGHT, 80, 0}},
     CRect(37, 30, 162, 70)},
    // Mode 5: growth 80 split: left 30 + 40, right 30 + 40 + 100 + 20.
    {"Mode5Right", {0, 5, 0, 0}, {0.5, 0.25, -1, -1}, {{WMSZ_RIGHT, 80, 0}}, CRect(70, 30, 190, 70)},
    // Growth 30: left 30 + trunc(15), right trunc(30 + 15 + 100 + 7.5).
    {"Mode5Truncates", {5, 0, 0, 0}, {0.5, 0.25, -1, -1}, {{WMSZ_LEFT, -30, 0}}, CRect(45, 30, 152, 70)},
    {"Mode5OverTwoDrags",
     {0, 5, 0, 0},
     {0.5, 0.25, -1, -1},
     {{WMSZ_RIGHT, 40, 0}, {WMSZ_RIGHT, 40, 0}},
     CRect(70, 30, 190, 70)},
    {"Mode5Bottom", {0, 0, 0, 5}, {-1, -1, 0.5, 0.5}, {{WMSZ_BOTTOM, 0, 20}}, CRect(30, 40, 130, 90)},
    // A record scaled on one axis and stretched on the other keeps every drag's stretch.
    {"StretchBesideScaleAccumulates",
     {4, 4, 1, 1},
     {-1, -1, -1, -1},
     {{WMSZ_BOTTOM, 0, 20}, {WMSZ_BOTTOM, 0, 20}},
     CRect(30, 30, 130, 110)},
};

class ResizeLayout : public ResizeDlgTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(ResizeLayout, DraggingTheFrameLaysOutTheControl) {
    const LayoutCase& c = GetParam();
    // The callback runs inside Create, while the case it refers to is still alive. The 0 after the
    // modes asks for neither the erase exclusion nor the repaint on move that later tests switch
    // on.
    CTestResizeDlg dlg([&](CTestResizeDlg& d) {
        d.AddControl(kControl, c.modes[0], c.modes[1], c.modes[2], c.modes[3], 0, c.ratios[0], c.ratios[1],
                     c.ratios[2], c.ratios[3]);
    });
    ASSERT_TRUE(dlg.Create(kTemplate, nullptr));
    for (const Drag& d : c.drags)
        afxstandin::DragWindowEdge(dlg, d.edge, d.dx, d.dy);
    EXPECT_EQ(ClientRectOf(dlg, kControl), c.expected);
    // Every drag went through one batch that was ended.
    EXPECT_EQ(afxstandin::GetOpenDeferBatchCount(), 0);
    // The count holds even for cases where the control keeps its place, because the grip moves on
    // every drag and so there is always something to batch.
    EXPECT_EQ(afxstandin::GetAppliedDeferBatches().size(), c.drags.size());
}

INSTANTIATE_TEST_SUITE_P(Modes, ResizeLayout, testing::ValuesIn(kLayoutCases),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             // Test names may contain just letters and digits and must be unique,
                             // which the names in the table have to respect.
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------- the rest of the base

TEST_F(ResizeDlgTest, SizeGripSitsInTheCornerAndShiftsWithEveryEdge) {
    CTestResizeDlg dlg;
    ASSERT_TRUE(dlg.Create(kTemplate, nullptr));
    CWnd* grip = dlg.GetDlgItem(50);
    ASSERT_NE(grip, nullptr);
    ASSERT_TRUE(grip->IsKindOf(RUNTIME_CLASS(CStatic)));
    EXPECT_EQ(grip->GetStyle(), 0x5000000EU);
    BITMAP bm{};
    HBITMAP bitmap = static_cast<CStatic*>(grip)->GetBitmap();
    EXPECT_EQ(GetBitmapResourceId(bitmap), 32766U);
    ASSERT_NE(GetObject(bitmap, sizeof(bm), &bm), 0);
    // The expected rectangle is worked out from the bitmap's own size, so the test does not depend
    // on how large the grip picture is.
    const CRect initial(320 - bm.bmWidth, 200 - bm.bmHeight, 320, 200);
    EXPECT_EQ(ClientRectOf(dlg, 50), initial);
    afxstandin::DragWindowEdge(dlg, WMSZ_BOTTOMRIGHT, 40, 20);
    CRect moved = initial;
    moved.OffsetRect(40, 20);
    EXPECT_EQ(ClientRectOf(dlg, 50), moved);
    // Moving the left edge outwards by 10 shifts the client origin too, so to stay in the corner
    // the grip must move 10 to the right in client coordinates. With the earlier 40 the client is
    // now 370 wide.
    afxstandin::DragWindowEdge(dlg, WMSZ_LEFT, -10, 0);
    moved.OffsetRect(10, 0);
    EXPECT_EQ(ClientRectOf(dlg, 50), moved);
}

TEST_F(ResizeDlgTest, RecordsMoveInOneBatchInRegistrationOrder) {
    // Four registrations leave two records besides the grip: the repeated one reuses its place in
    // the order and the unknown id is refused.
    CTestResizeDlg dlg([](CTestResizeDlg& d) {
        d.AddControl(kOther, 2, 2, 2, 2, 0, -1.0, -1.0, -1.0, -1.0);
        d.AddControl(kControl, 1, 1, 1, 1, 0, -1.0, -1.0, -1.0, -1.0);
        // A second registration replaces the first in place.
        d.AddControl(kOther, 2, 2, 0, 0, 0, -1.0, -1.0, -1.0, -1.0);
        // A control the dialog does not have is not registered.
        d.AddControl(999, 1, 1, 1, 1, 0, -1.0, -1.0, -1.0, -1.0);
    });
    ASSERT_TRUE(dlg.Create(kTemplate, nullptr));
    // The id that was refused at registration is unknown here as well and gives -1; a registered
    // control gives 0.
    EXPECT_EQ(dlg.SetControlRect(999, nullptr), -1);
    afxstandin::DragWindowEdge(dlg, WMSZ_BOTTOMRIGHT, 40, 20);
    ASSERT_EQ(afxstandin::GetAppliedDeferBatches().size(), 1u);
    const afxstandin::DeferredBatch& batch = afxstandin::GetAppliedDeferBatches()[0];
    // Room is reserved for the number of records, whether or not each of them ends up moving.
    EXPECT_EQ(batch.reserved, 3); // grip, kOther, kControl
    ASSERT_EQ(batch.moves.size(), 3u);
    EXPECT_EQ(batch.moves[0].hwnd, dlg.GetDlgItem(50)->GetSafeHwnd());
    EXPECT_EQ(batch.moves[1].hwnd, dlg.GetDlgItem(kOther)->GetSafeHwnd());
    EXPECT_EQ(batch.moves[2].hwnd, dlg.GetDlgItem(kControl)->GetSafeHwnd());
    for (const afxstandin::DeferredMove& m : batch.moves)
        EXPECT_EQ(m.flags, static_cast<UINT>(SWP_NOZORDER));
    // The button moves from 200 to 240 but stays at 150 vertically, which shows that the second
    // registration's modes apply; the first would have moved it down to 170.
    EXPECT_EQ(ClientRectOf(dlg, kOther), CRect(240, 150, 300, 180));
    EXPECT_EQ(ClientRectOf(dlg, kControl), CRect(30, 30, 170, 90));
    // A record that does not move adds no move to the batch: on the top edge kOther keeps its place.
    afxstandin::DragWindowEdge(dlg, WMSZ_TOP, 0, -10);
    ASSERT_EQ(afxstandin::GetAppliedDeferBatches().size(), 2u);
    EXPECT_EQ(afxstandin::GetAppliedDeferBatches()[1].moves.size(), 2u); // the grip and kControl
}

TEST_F(ResizeDlgTest, MaximisingMovesNothingAndLaterDragsStartFromTheMaximisedSize) {
    CTestResizeDlg dlg(
        [](CTestResizeDlg& d) { d.AddControl(kControl, 1, 1, 1, 1, 0, -1.0, -1.0, -1.0, -1.0); });
    ASSERT_TRUE(dlg.Create(kTemplate, nullptr));
    const CRect gripBefore = ClientRectOf(dlg, 50);
    // The size jumps without an edge being dragged, so no layout mode applies and no batch is
    // opened.
    afxstandin::MaximizeWindow(dlg);
    CRect window;
    dlg.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), afxstandin::kScreenWidth);
    EXPECT_EQ(ClientRectOf(dlg, kControl), kControlRect);
    EXPECT_EQ(ClientRectOf(dlg, 50), gripBefore);
    EXPECT_TRUE(afxstandin::GetAppliedDeferBatches().empty());
    afxstandin::DragWindowEdge(dlg, WMSZ_RIGHT, 10, 0);
    // The right side goes from 130 to 140, just the 10 of this drag. The jump from 320 to the
    // maximised width must not be added afterwards.
    EXPECT_EQ(ClientRectOf(dlg, kControl), CRect(30, 30, 140, 70));
}

TEST_F(ResizeDlgTest, TemplateSizeIsTheMinimumAndGrowthCanBeDisallowed) {
    CTestResizeDlg dlg;
    dlg.m_askBeforeInit = true;
    ASSERT_TRUE(dlg.Create(kTemplate, nullptr));
    // Before the grip exists the system's limits stand.
    const MINMAXINFO system = afxstandin::DefaultMinMaxInfo();
    EXPECT_EQ(dlg.m_beforeInit.ptMinTrackSize.x, system.ptMinTrackSize.x);
    EXPECT_EQ(dlg.m_beforeInit.ptMinTrackSize.y, system.ptMinTrackSize.y);

    // Dragging inwards by 100 returns the original window, since the template's 320 x 200 is the
    // lower limit in both directions.
    EXPECT_EQ(afxstandin::DragWindowEdge(dlg, WMSZ_BOTTOMRIGHT, -100, -100), CRect(100, 100, 420, 300));
    // The first argument is for the width and the second for the height: the drag of the right
    // edge is refused, and that of the bottom edge takes the window from 300 to 350.
    dlg.AllowGrow(FALSE, TRUE);
    EXPECT_EQ(afxstandin::DragWindowEdge(dlg, WMSZ_RIGHT, 50, 0), CRect(100, 100, 420, 300));
    EXPECT_EQ(afxstandin::DragWindowEdge(dlg, WMSZ_BOTTOM, 0, 50), CRect(100, 100, 420, 350));
    const CRect maximised = afxstandin::MaximizeWindow(dlg);
    // The ban on growing in width holds for maximising too, so the window keeps its 320 and takes
    // the full height of the screen.
    EXPECT_EQ(maximised.Width(), 320);
    EXPECT_EQ(maximised.Height(), afxstandin::kScreenHeight);
}

TEST_F(ResizeDlgTest, EraseLeavesOutVisibleControlsThatAskForIt) {
    CTestResizeDlg dlg([](CTestResizeDlg& d) {
        // The 1 after the modes asks for the control to be left out of the erase. The hidden
        // button asks for it as well but is not visible, so its area must still be painted.
        d.AddControl(kControl, 1, 1, 1, 1, 1, -1.0, -1.0, -1.0, -1.0);
        d.AddControl(kOther, 1, 1, 1, 1, 0, -1.0, -1.0, -1.0, -1.0);
        d.AddControl(kHidden, 1, 1, 1, 1, 1, -1.0, -1.0, -1.0, -1.0);
    });
    ASSERT_TRUE(dlg.Create(kTemplate, nullptr));
    CDC dc;
    EXPECT_EQ(dlg.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc)), FALSE);
    // One rectangle is excluded. The fill itself still covers the whole 320 x 200 client area; it
    // is the clip region that keeps the control from being painted over.
    EXPECT_EQ(afxstandin::GetExcludedClipRects(&dc), std::vector<CRect>{kControlRect});
    ASSERT_EQ(dc.GetRecords().size(), 1u);
    EXPECT_EQ(dc.GetRecords()[0].kind, DrawRecord::FillRect);
    EXPECT_EQ(dc.GetRecords()[0].rect, CRect(0, 0, 320, 200));
    // The exclusions are cleared so that the second erase is judged by what it adds itself.
    afxstandin::ResetClipRegion(&dc);

    // With this style the system already keeps child windows out of the parent's painting, so the
    // dialog has no need to exclude them.
    dlg.ModifyStyle(0, WS_CLIPCHILDREN);
    dlg.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc));
    EXPECT_TRUE(afxstandin::GetExcludedClipRects(&dc).empty());
    afxstandin::ResetClipRegion(&dc);
}

TEST_F(ResizeDlgTest, InvalidateOnMoveRepaintsTheControlAndItsOldPlace) {
    CTestResizeDlg dlg([](CTestResizeDlg& d) {
        // The 2 after the modes asks for a repaint when the control moves. The other button moves
        // by the same 20 without it and serves as the comparison.
        d.AddControl(kControl, 2, 2, 2, 2, 2, -1.0, -1.0, -1.0, -1.0);
        d.AddControl(kOther, 2, 2, 2, 2, 0, -1.0, -1.0, -1.0, -1.0);
    });
    ASSERT_TRUE(dlg.Create(kTemplate, nullptr));
    // Creating the dialog may already have invalidated windows, so the test compares differences
    // instead of absolute counts.
    const int dialogBefore = dlg.GetInvalidateCount();
    const int otherBefore = dlg.GetDlgItem(kOther)->GetInvalidateCount();
    const int controlBefore = dlg.GetDlgItem(kControl)->GetInvalidateCount();
    afxstandin::DragWindowEdge(dlg, WMSZ_RIGHT, 20, 0);
    EXPECT_EQ(dlg.GetDlgItem(kControl)->GetInvalidateCount(), controlBefore + 1);
    EXPECT_EQ(dlg.GetDlgItem(kOther)->GetInvalidateCount(), otherBefore);
    // The dialog is invalidated once, for the place that the control left; the button without the
    // flag adds nothing.
    EXPECT_EQ(dlg.GetInvalidateCount(), dialogBefore + 1);
}

TEST_F(ResizeDlgTest, SetControlRectReplacesTheStoredRectangle) {
    CTestResizeDlg dlg(
        [](CTestResizeDlg& d) { d.AddControl(kControl, 0, 1, 0, 0, 0, -1.0, -1.0, -1.0, -1.0); });
    ASSERT_TRUE(dlg.Create(kTemplate, nullptr));
    // This deliberately differs from where the control really is. The drag then gives a right edge
    // of 50 + 10 = 60, which shows that layout starts from the stored rectangle and not from the
    // window.
    const CRect stored(0, 0, 50, 50);
    EXPECT_EQ(dlg.SetControlRect(kControl, &stored), 0);
    afxstandin::DragWindowEdge(dlg, WMSZ_RIGHT, 10, 0);
    EXPECT_EQ(ClientRectOf(dlg, kControl), CRect(0, 0, 60, 50));
    dlg.GetDlgItem(kControl)->MoveWindow(5, 5, 20, 20);
    // With a null rectangle the control's present place is taken over, here (5, 5)-(25, 25) after
    // the move above. The next drag therefore ends at 25 + 10 = 35.
    EXPECT_EQ(dlg.SetControlRect(kControl, nullptr), 0);
    afxstandin::DragWindowEdge(dlg, WMSZ_RIGHT, 10, 0);
    EXPECT_EQ(ClientRectOf(dlg, kControl), CRect(5, 5, 35, 25));
}

TEST_F(ResizeDlgTest, AControlDestroyedAfterRegistrationDoesNotStopTheOthers) {
    CTestResizeDlg dlg([](CTestResizeDlg& d) {
        // The control that will disappear is registered before the other, so a layout that gave up
        // at the missing window would never reach the second record.
        d.AddControl(kControl, 2, 2, 2, 2, 0, -1.0, -1.0, -1.0, -1.0);
        d.AddControl(kOther, 2, 2, 2, 2, 0, -1.0, -1.0, -1.0, -1.0);
    });
    ASSERT_TRUE(dlg.Create(kTemplate, nullptr));
    CWnd* gone = dlg.GetDlgItem(kControl);
    gone->DestroyWindow();
    delete gone;
    afxstandin::DragWindowEdge(dlg, WMSZ_RIGHT, 20, 0);
    EXPECT_EQ(ClientRectOf(dlg, kOther), CRect(220, 150, 280, 180));
}

TEST_F(ResizeDlgTest, ModalDialogIsResizedWhileUp) {
    // Scripted dialogs are kept outside the test, so they are cleared before and after to stop a
    // leftover script from answering another dialog.
    afxstandin::ClearDialogs();
    CRect during;
    // The script runs while DoModal is active and after the dialog has initialised, so the
    // controls are already registered. The rectangle must be read in here, because the window no
    // longer exists once DoModal returns.
    afxstandin::ScriptDialog(IDOK, [&](CDialog& d) {
        afxstandin::DragWindowEdge(d, WMSZ_BOTTOMRIGHT, 30, 30);
        during = ClientRectOf(d, kOther);
    });
    CTestResizeDlg dlg(
        [](CTestResizeDlg& d) { d.AddControl(kOther, 2, 2, 2, 2, 0, -1.0, -1.0, -1.0, -1.0); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(during, CRect(230, 180, 290, 210));
    afxstandin::ClearDialogs();
}

} // namespace
