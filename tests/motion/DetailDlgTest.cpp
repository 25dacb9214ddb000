// The Motion parameter detail dialog, opened as the basic-parameter view opens it (the view's
// current cell given) on a module's basic document, and worked through the simulated user
// while it is up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "DetailDlgFixture.h"
#include "MotionModuleFixture.h"
#include "MotionTestModule.h"
#include "activex/OleControlWnd.h"
#include "foundation/ResourceText.h"
#include "mfc/Dialog.h"
#include "motion/data/MultiMotionAxisBasicParam.h"
#include "motion/dialogs/MotionParamDetailDlg.h"
#include "motion/grids/MotionBasicParamGridWnd.h"
#include "testing/GridDriver.h"
#include "testing/HostStandIn.h"
#include "testing/SimulatedUser.h"
#include "win/WinApi.h"

namespace {

using testsupport::kMotionModuleType;
using testsupport::kMotionModuleVersion;

// Control numbers of the dialog, used to find its lists, buttons and range text while it is up.
constexpr int kAxisList = 6002, kPrev = 6003, kNext = 6004, kGroupList = 6005, kRange = 6019;

using Actions = std::function<void(CMotionParamDetailDlg&)>;

// Holds the module whose basic document the dialog edits. A test calls Open first, since module is
// null until then, and may call Run several times on the same module.
class MotionDetailDlgTest : public testsupport::DetailDlgFixture {
  protected:
    // The default of 40 axes goes beyond axes 33 to 36, so the gap in the axis list can be tested.
    // The modified flag is cleared after Attach to start from an unmodified document.
    void Open(int axes = 40) {
        module =
            std::make_unique<testsupport::MotionModule>("M", axes, kMotionModuleType, kMotionModuleVersion);
        module->Attach();
        module->param->SetModifiedFlag(FALSE);
    }

    // Opens the dialog on a clone of the module's data at the given grid cell, runs the actions
    // while it is up, ends it with endWith and returns the dialog's result. Column 2 is axis 1, so
    // an axis number is the column minus 1.
    int Run(int row, int col, int endWith, const Actions& actions) {
        return RunOnClone<CMotionParamDetailDlg>(module->param.get(), module->config.AxisNum, row, col,
                                                 endWith, actions);
    }
    static CString Entry(CComboBox& box, int pos) {
        CString text;
        box.GetLBText(pos, text);
        return text;
    }

    std::unique_ptr<testsupport::MotionModule> module;
};

TEST_F(MotionDetailDlgTest, OpensAtTheViewsCellBesideTheManual) {
    Open();
    // Row 15 lies in the second group, rows 11 to 26, and column 4 is axis 3. As the second group
    // is the last, there is a previous page but no next one.
    Run(15, 4, IDCANCEL, [&](CMotionParamDetailDlg& d) {
        EXPECT_EQ(d.GetGroup(), 1);
        EXPECT_EQ(d.GetAxisNumber(), 3);
        CMotionBasicParamGridWnd& grid = *d.GetGrid();
        ExpectGridShows(d, grid, 11, 26, 15, 4);
        EXPECT_TRUE(Enabled(d, kPrev));
        EXPECT_FALSE(Enabled(d, kNext));
        EXPECT_EQ(d.GetNamedDest(0), "EXTENSION_PARAM");
        // Row 15 also takes 0: the grid's own text, with the prefix.
        EXPECT_EQ(Text(d, kRange), grid.GetRangeText(15, 4));
        EXPECT_EQ(Text(d, kRange).Left(5), "0 or ");
        // The prefix "0 or " is five characters long, so a longer text proves that a range follows
        // it.
        EXPECT_GT(Text(d, kRange).GetLength(), 5);

        CComboBox& groups = Box(d, kGroupList);
        ASSERT_EQ(groups.GetCount(), 2);
        EXPECT_EQ(groups.GetCurSel(), 1);
        // The first token of the names is no axis; axes 33 to 36 have no entry.
        CComboBox& axes = Box(d, kAxisList);
        // Of 40 axes four are left out, which leaves 36 entries. Up to axis 32 the entry is the
        // axis minus 1, and from axis 37 on it is the axis minus 5.
        ASSERT_EQ(axes.GetCount(), 36);
        EXPECT_EQ(axes.GetCurSel(), 2);
        EXPECT_EQ(Entry(axes, 0), "Axis 1");
        EXPECT_EQ(Entry(axes, 31), "Axis 32");
        EXPECT_EQ(Entry(axes, 32), "Axis 37");
        EXPECT_EQ(Entry(axes, 35), "Axis 40");
    });
    ASSERT_EQ(afxstandin::GetShownDialogs().size(), 1u);
    EXPECT_EQ(afxstandin::GetShownDialogs()[0].templateId, 6001u);
    EXPECT_EQ(ViewerCalls(), ManualOpened("C:\\Tool\\MOTION_PARAMETERS.pdf", "EXTENSION_PARAM"));

    // Once the manual exists in the English folder it is opened from there instead of the folder
    // above. Row 5 belongs to the first group, so the destination changes as well.
    winstandin::AddSimulatedFile("C:\\Tool\\English\\MOTION_PARAMETERS.pdf");
    Run(5, 2, IDCANCEL, [](CMotionParamDetailDlg&) {});
    EXPECT_EQ(activexstandin::GetViewerFile(), "C:\\Tool\\English\\MOTION_PARAMETERS.pdf");
    EXPECT_EQ(activexstandin::GetViewerDestination(), "BASIC_PARAM");
}

TEST_F(MotionDetailDlgTest, GroupOfTheStartRow) {
    struct Case {
        int row;
        int group, first, last;
    };
    // Both edges of each group are tried. Rows 0 and 27 belong to neither group and fall back to
    // the first.
    const Case cases[] = {
        {0, 0, 1, 10}, {1, 0, 1, 10}, {10, 0, 1, 10}, {11, 1, 11, 26}, {26, 1, 11, 26}, {27, 0, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The start cell is worked out without a window, so the dialog object is enough and is
        // never opened.
        CMotionParamDetailDlg dlg(nullptr);
        dlg.SetStartCell(c.row, 3);
        EXPECT_EQ(dlg.GetGroup(), c.group);
        EXPECT_EQ(dlg.GetAxisNumber(), 2);
        EXPECT_EQ(dlg.GetFirstRow(), c.first);
        EXPECT_EQ(dlg.GetLastRow(), c.last);
        // The name follows the dialog's current group and not the argument, which is 7 in each
        // case.
        EXPECT_EQ(dlg.GetNamedDest(7), c.group == 0 ? "BASIC_PARAM" : "EXTENSION_PARAM");
        // Group numbers without rows of their own leave the row range as it was.
        dlg.SetGroupRows(2);
        dlg.SetGroupRows(-1);
        EXPECT_EQ(dlg.GetFirstRow(), c.first);
        EXPECT_EQ(dlg.GetLastRow(), c.last);
    }
}

// List positions skip axes 33 to 36 both ways; a start cell on one of those axes, which the
// list cannot name, opens at axis 1.
TEST_F(MotionDetailDlgTest, AxisListPositionsAndStartColumns) {
    Open();
    struct Case {
        int col;
        int axis, entry;
    };
    // Column 38 is axis 37, which stands at entry 37 - 5 = 32. Columns 34, 35 and 37 are axes in
    // the gap, column 42 would be axis 41 and column 1 is no axis, so these open at axis 1.
    const Case cases[] = {
        {2, 1, 0},    {33, 32, 31}, {34, 1, 0},   {35, 1, 0}, {37, 1, 0},
        {38, 37, 32}, {39, 38, 33}, {41, 40, 35}, {42, 1, 0}, {1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        Run(5, c.col, IDCANCEL, [&](CMotionParamDetailDlg& d) {
            EXPECT_EQ(d.GetAxisNumber(), c.axis);
            EXPECT_EQ(Box(d, kAxisList).GetCurSel(), c.entry);
            const ROWCOL col = static_cast<ROWCOL>(c.axis + 1);
            EXPECT_EQ(ShownAxisCols(*d.GetGrid()), (std::set<ROWCOL>{col}));
            // The row of the start cell is kept even where its column had to fall back to axis 1.
            EXPECT_EQ(CurrentCell(*d.GetGrid()), (Cell{5, col}));
        });
    }

    Run(3, 2, IDCANCEL, [&](CMotionParamDetailDlg& d) {
        // Picks an entry on each side of the gap and both ends of the list, each time from a
        // different current axis. The shown rows must stay those of the first group.
        const std::pair<int, int> choices[] = {{32, 37}, {31, 32}, {35, 40}, {0, 1}};
        for (const auto& [entry, axis] : choices) {
            SCOPED_TRACE(entry);
            EXPECT_TRUE(afxstandin::ChooseComboItem(Box(d, kAxisList), entry));
            EXPECT_EQ(d.GetAxisNumber(), axis);
            const ROWCOL col = static_cast<ROWCOL>(axis + 1);
            EXPECT_EQ(ShownAxisCols(*d.GetGrid()), (std::set<ROWCOL>{col}));
            EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(1, 10));
        }
    });
}

// A module with fewer axes lists only its own: no entry names a column the grid lacks.
TEST_F(MotionDetailDlgTest, ASmallModuleListsItsAxesOnly) {
    Open(8);
    // Column 12 would be axis 11, which an eight-axis module does not have, so the dialog opens in
    // column 2 with the row kept. The gap starts beyond axis 8, so no entry is left out.
    Run(5, 12, IDCANCEL, [&](CMotionParamDetailDlg& d) {
        EXPECT_EQ(d.GetAxisNumber(), 1);
        ASSERT_EQ(Box(d, kAxisList).GetCount(), 8);
        EXPECT_EQ(Entry(Box(d, kAxisList), 7), "Axis 8");
        EXPECT_EQ(CurrentCell(*d.GetGrid()), (Cell{5, 2}));
    });
}

TEST_F(MotionDetailDlgTest, PageButtonsAndTheGroupList) {
    Open();
    Run(3, 2, IDCANCEL, [&](CMotionParamDetailDlg& d) {
        EXPECT_FALSE(Enabled(d, kPrev));
        EXPECT_TRUE(Enabled(d, kNext));
        // A click on a disabled button is refused, which is why the result is false and the group
        // stays the same.
        EXPECT_FALSE(afxstandin::ClickDlgItem(d, kPrev));

        // One click has to move four things together: the group, the selection in the group list,
        // the visible rows and the place in the manual.
        EXPECT_TRUE(afxstandin::ClickDlgItem(d, kNext));
        EXPECT_EQ(d.GetGroup(), 1);
        EXPECT_EQ(Box(d, kGroupList).GetCurSel(), 1);
        EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(11, 26));
        EXPECT_EQ(activexstandin::GetViewerDestination(), "EXTENSION_PARAM");
        EXPECT_TRUE(Enabled(d, kPrev));
        EXPECT_FALSE(Enabled(d, kNext));
        EXPECT_FALSE(afxstandin::ClickDlgItem(d, kNext));

        EXPECT_TRUE(afxstandin::ClickDlgItem(d, kPrev));
        EXPECT_EQ(d.GetGroup(), 0);
        EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(1, 10));
        EXPECT_EQ(activexstandin::GetViewerDestination(), "BASIC_PARAM");

        // A list entry past the two groups has no rows of its own and no next group.
        EXPECT_TRUE(afxstandin::ChooseComboItem(Box(d, kGroupList), 1));
        // The list holds two entries, so the added one lands at position 2. Entry 1 was chosen
        // just before, which is why rows 11 to 26 are the ones still shown.
        Box(d, kGroupList).AddString("Further");
        EXPECT_TRUE(afxstandin::ChooseComboItem(Box(d, kGroupList), 2));
        EXPECT_EQ(d.GetGroup(), 2);
        EXPECT_EQ(d.GetNamedDest(2), "");
        EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(11, 26));
        EXPECT_TRUE(Enabled(d, kPrev));
        EXPECT_FALSE(Enabled(d, kNext));
    });
}

TEST_F(MotionDetailDlgTest, CancelDropsTheCloneAndOkTakesItBack) {
    Open();
    const auto before = module->Axis(2)->GetExtTime2();
    // If the axis already held 70, the checks below could not tell an edit from no edit.
    ASSERT_NE(before, 70);
    EXPECT_EQ(Run(19, 4, IDCANCEL,
                  [&](CMotionParamDetailDlg& d) {
                      simuser::CGridDriver user(*d.GetGrid());
                      EXPECT_TRUE(user.EnterText(19, 4, "70"));
                      // Column 4 is axis 3, index 2 in the data. The typed value reaches the clone
                      // immediately, while the module's own axis keeps its old value until the
                      // dialog ends with OK.
                      EXPECT_EQ(d.GetAxisData()->GetAxis(2)->GetExtTime2(), 70);
                      EXPECT_EQ(module->Axis(2)->GetExtTime2(), before);
                  }),
              IDCANCEL);
    EXPECT_EQ(module->Axis(2)->GetExtTime2(), before);

    EXPECT_EQ(Run(19, 4, IDOK,
                  [&](CMotionParamDetailDlg& d) {
                      simuser::CGridDriver user(*d.GetGrid());
                      EXPECT_TRUE(user.EnterText(19, 4, "70"));
                  }),
              IDOK);
    EXPECT_EQ(module->Axis(2)->GetExtTime2(), 70);
    // The value in before was read from axis index 2, so this relies on both axes starting out
    // equal. It shows that the edit changed a single axis.
    EXPECT_EQ(module->Axis(1)->GetExtTime2(), before);
}

} // namespace
