// The three Motion views on the documents of a module registered with the factory, opened as
// the tool opens them on the shared form: where the basic view starts and how it follows the
// active axis, the row sets, what each view does on an update, and printing.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "AbstractParamInterface.h"
#include "GridTestSupport.h"
#include "MotionModuleFixture.h"
#include "MotionTestModule.h"
#include "OpenedView.h"
#include "ViewsFixture.h"
#include "motion/MotionDuzozEvadModuleFactory.h"
#include "motion/data/MotionAxisBasicParam.h"
#include "motion/data/MotionAxisCommonParam.h"
#include "motion/data/MotionPositionData.h"
#include "motion/data/MultiMotionAxisBasicParam.h"
#include "motion/dialogs/MotionParamDetailDlg.h"
#include "motion/grids/MotionBasicParamGridWnd.h"
#include "motion/grids/MotionComParamGridWnd.h"
#include "motion/grids/MotionPositionDataGridWnd.h"
#include "motion/views/MotionAxisBasicParamView.h"
#include "motion/views/MotionAxisComParamView.h"
#include "motion/views/MotionPositionDataView.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace {

using testsupport::kHighlight;
using testsupport::kMotionModuleType;
using testsupport::kMotionModuleVersion;

// The base fixture holds the factory, the module, the simulated user and the basic and common
// views. The position view is not among them, so this class keeps it and closes it through
// CloseFamilyViews.
class MotionViewsTest : public testsupport::ViewsFixture<CMotionDuzozEvadModuleFactory,
                                                         testsupport::MotionModule, CMotionAxisBasicParamView,
                                                         CMotionAxisComParamView, CMotionParamDetailDlg> {
  protected:
    void CloseFamilyViews() override { positions.reset(); }
    // Replaces the module and with it the documents that open views refer to. Tests that open
    // several modules therefore run TearDown and SetUp between them.
    void OpenModule(int axes = 40) {
        module =
            std::make_unique<testsupport::MotionModule>("M1", axes, kMotionModuleType, kMotionModuleVersion);
        module->Register(factory);
    }
    void OpenBasic(int axes = 40, int activeAxis = 0) {
        OpenModule(axes);
        OpenBasicView(activeAxis);
    }
    void SetActive(int axis) { module->param->SetActiveAxisNum(axis); }

    std::unique_ptr<CMotionPositionDataView> positions;
};

// ------------------------------------------------------------------ set-up

TEST_F(MotionViewsTest, EachViewTakesOverTheFormsGridControl) {
    OpenBasic(40);
    EXPECT_EQ(basic->GetDlgItem(19150), basic->GetGrid()) << "the grid took over the placeholder";
    EXPECT_EQ(basic->GetGrid()->GetOwnerWnd(), basic.get());
    EXPECT_EQ(basic->GetModuleAxis(), 40);
    EXPECT_EQ(basic->GetAxisBasicParam(), module->param->GetAxisParameterData());
    struct Range {
        ROWCOL probe, top, bottom;
    };
    // Column 0 merges the rows of a parameter group into one cell: rows 1 to 10 and rows 11 to 26.
    // Probing the first and last row of each group shows that both ends belong to it.
    for (const Range& k : {Range{1, 1, 10}, Range{10, 1, 10}, Range{11, 11, 26}, Range{26, 11, 26}}) {
        CGXRange covered;
        ASSERT_TRUE(basic->GetGrid()->GetCoveredCellsRowCol(k.probe, 0, covered)) << k.probe;
        EXPECT_EQ(covered.top, k.top) << k.probe;
        EXPECT_EQ(covered.bottom, k.bottom) << k.probe;
    }

    common = OpenView<CMotionAxisComParamView>(module->common.get());
    positions = OpenView<CMotionPositionDataView>(module->positions.get());
    EXPECT_EQ(common->GetDlgItem(19150), common->GetGrid());
    EXPECT_EQ(common->GetAxisCommParameter(), module->common->GetAxisCommParameter());
    EXPECT_EQ(positions->GetDlgItem(19150), positions->GetGrid());
    EXPECT_EQ(positions->GetGrid()->GetOwnerWnd(), positions.get());
    EXPECT_EQ(positions->GetPositionData(), module->positions->GetPositionData());
    // The casts give the two grids their common base type, which the loop's list needs.
    for (CGXGridWnd* grid :
         {static_cast<CGXGridWnd*>(common->GetGrid()), static_cast<CGXGridWnd*>(positions->GetGrid())}) {
        ROWCOL r = 0, c = 0;
        ASSERT_TRUE(grid->GetCurrentCell(r, c));
        EXPECT_EQ(r, 1u);
        EXPECT_EQ(c, 2u);
    }
}

// The form's placeholder has the template's size; the basic and the common grid cover a view
// of another size as soon as the view is set up, shown.
TEST_F(MotionViewsTest, TheParameterGridsCoverAViewOfAnotherSizeFromTheStart) {
    OpenModule();
    const CRect size(0, 0, 1200, 800);
    basic = testsupport::OpenViewOn<CMotionAxisBasicParamView>(module->param.get(), size);
    common = testsupport::OpenViewOn<CMotionAxisComParamView>(module->common.get(), size);
    ASSERT_TRUE(basic && common);
    ExpectGridsCoverTheirViews({{basic.get(), basic->GetGrid()}, {common.get(), common->GetGrid()}}, size);
}

// Always row 1, in the active axis's column, highlighted: white bold text on the highlight.
TEST_F(MotionViewsTest, BasicViewStartsOnRowOneOfTheActiveAxis) {
    struct Case {
        int active;
        ROWCOL col;
    };
    // An axis index has its column two further on: 0 is in column 2, 5 in 7 and 39 in 41.
    for (const Case& k : {Case{0, 2}, Case{5, 7}, Case{39, 41}}) {
        SCOPED_TRACE(testing::Message() << "active axis " << k.active);
        OpenBasic(40, k.active);
        ExpectBasicViewOn(1, k.col);
        EXPECT_EQ(user->TextColor(0, k.col), RGB(255, 255, 255));
        EXPECT_TRUE(user->IsBold(0, k.col));
        // Run by hand to get a fresh fixture for the next case; the last SetUp pairs with the
        // TearDown that the test framework runs after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(MotionViewsTest, BasicViewFollowsTheActiveAxisAndRedrawsOnHintOne) {
    OpenBasic(40);
    // Starts away from row 1, so the checks below can tell a kept row from a reset one.
    ASSERT_TRUE(user->Click(12, 3));
    // Index 31 is the last axis before the hidden columns 34 to 37, and 39 is the last of all.
    for (const auto& [axis, col] : {std::pair{5, 7u}, std::pair{39, 41u}, std::pair{31, 33u}}) {
        SetActive(axis);
        ROWCOL r = 0, c = 0;
        Current(r, c);
        EXPECT_EQ(r, 12u) << axis;
        EXPECT_EQ(c, col) << axis;
        EXPECT_EQ(user->Interior(0, col), kHighlight) << axis;
    }
    // Emptied before each update, so the count belongs to that hint alone.
    basic->GetGrid()->ResetRedrawLog();
    module->param->UpdateAllViews(nullptr, 1, nullptr);
    EXPECT_GT(basic->GetGrid()->GetRedrawCount(), 0);
    basic->GetGrid()->ResetRedrawLog();
    module->param->UpdateAllViews(nullptr, 7, nullptr);
    EXPECT_EQ(basic->GetGrid()->GetRedrawCount(), 0) << "other hints do nothing";
}

// Axes 33-36 have hidden columns; 8 and beyond are not on an eight-axis module; 40 is none.
// None of them moves, highlights or redraws anything.
TEST_F(MotionViewsTest, AnActiveAxisOnNoShownColumnMovesNothing) {
    struct Case {
        int axes, axis;
    };
    // Indices count from 0, so 32, 33 and 35 are the hidden axes 33, 34 and 36; 40 and -1 lie
    // outside any module, and 8 and 39 beyond an eight-axis one.
    for (const Case& k :
         {Case{40, 32}, Case{40, 33}, Case{40, 35}, Case{40, 40}, Case{40, -1}, Case{8, 8}, Case{8, 39}}) {
        OpenBasic(k.axes);
        ASSERT_TRUE(user->Click(12, 3));
        // Emptied after the click, whose own drawing would otherwise be counted.
        basic->GetGrid()->ResetRedrawLog();
        SetActive(k.axis);
        ROWCOL r = 0, c = 0;
        Current(r, c);
        EXPECT_EQ(r, 12u) << k.axes << " " << k.axis;
        EXPECT_EQ(c, 3u) << k.axes << " " << k.axis;
        EXPECT_EQ(basic->GetGrid()->GetRedrawCount(), 0) << k.axes << " " << k.axis;
        LONG highlighted = 0;
        basic->GetGrid()->GetHighlightCol(highlighted);
        // Index plus 2 is the column the axis would have, so the highlight must not have gone
        // there.
        EXPECT_NE(highlighted, static_cast<LONG>(k.axis) + 2) << k.axes << " " << k.axis;
        TearDown();
        SetUp();
    }
}

// An active axis on a hidden column at opening leaves the grid without a current cell there.
TEST_F(MotionViewsTest, OpeningOnAHiddenAxisPlacesNoCell) {
    OpenBasic(40, 33);
    ROWCOL r = 0, c = 0;
    Current(r, c);
    // Index 33 would be column 35.
    EXPECT_NE(c, 35u);
}

TEST_F(MotionViewsTest, TheSimpleRowSetHidesTheLastRows) {
    OpenBasic(40);
    // The view opens with the detailed row set, and the command for the set in use is disabled.
    EXPECT_FALSE(simuser::IsCommandEnabled(*basic, ID_DETAIL_PARAM_VIEW));
    simuser::RunCommand(*basic, ID_SIMPLE_PARAM_VIEW);
    EXPECT_EQ(module->param->GetParamView(), 0);
    // Rows 24 to 26 are the last three of the second group; row 23 is the last one that stays.
    for (ROWCOL row : {24u, 25u, 26u})
        EXPECT_TRUE(basic->GetGrid()->IsRowHidden(row)) << row;
    EXPECT_FALSE(basic->GetGrid()->IsRowHidden(23));
    EXPECT_TRUE(simuser::IsCommandEnabled(*basic, ID_DETAIL_PARAM_VIEW));
    EXPECT_FALSE(simuser::IsCommandEnabled(*basic, ID_SIMPLE_PARAM_VIEW));
    simuser::RunCommand(*basic, ID_DETAIL_PARAM_VIEW);
    EXPECT_FALSE(basic->GetGrid()->IsRowHidden(25));
}

// ------------------------------------------------------------------ updates

TEST_F(MotionViewsTest, CommonViewTellsTheToolOfTheModuleWideChoiceOnEveryUpdate) {
    OpenModule();
    module->common->GetAxisCommParameter()->SetCommonSelect(1);
    common = OpenView<CMotionAxisComParamView>(module->common.get());
    // Drops the messages sent while the view opened, so exactly one is expected from the update.
    simuser::Reset();
    common->GetGrid()->ResetRedrawLog();
    module->common->UpdateAllViews(nullptr, 5, nullptr);
    int told = 0;
    for (const auto& m : simuser::MainWindowMessages())
        if (m.message == WM_COMM_PARAM_CHANGED) {
            ++told;
            // The message names the module by the address of its configuration and carries the
            // choice set above, 1, in lParam.
            EXPECT_EQ(m.wParam, reinterpret_cast<WPARAM>(&module->config));
            EXPECT_EQ(m.lParam, 1);
        }
    EXPECT_EQ(told, 1);
    EXPECT_GT(common->GetGrid()->GetRedrawCount(), 0);
}

TEST_F(MotionViewsTest, PositionViewRedrawsOnAnyHintAndTellsNothing) {
    OpenModule();
    positions = OpenView<CMotionPositionDataView>(module->positions.get());
    module->positions->GetPositionData()->SetPosition(6399, -7.5);
    // Unlike the basic view, which acts on hint 1 but not on 7, this view does not look at the
    // hint.
    for (LPARAM hint : {0, 1, 8, 218}) {
        simuser::Reset();
        positions->GetGrid()->ResetRedrawLog();
        module->positions->UpdateAllViews(nullptr, hint, nullptr);
        EXPECT_GT(positions->GetGrid()->GetRedrawCount(), 0) << hint;
        EXPECT_TRUE(simuser::MainWindowMessages().empty()) << hint;
    }
}

// ------------------------------------------------------------------ detail dialog

// From (15, 4) the dialog opens on group 2 (rows 11-26) of axis 3, list entry 2, on a clone;
// the command is disabled while it is open, and Cancel keeps the working copy.
TEST_F(MotionViewsTest, TheDetailDialogOpensAtTheCurrentCellAndCancelKeepsEverything) {
    OpenBasic(40);
    ASSERT_TRUE(simuser::IsCommandEnabled(*basic, ID_PARAM_DETAIL_INFO_DLG));
    ASSERT_TRUE(user->Click(15, 4));
    const double before = module->Axis(2)->GetJerk();
    EXPECT_TRUE(RunDetailDialog(IDCANCEL, [&](CMotionParamDetailDlg& d) {
        // The dialog counts groups from 0 and axes from 1: row 15 lies in the second group, so 1,
        // and column 4 is axis index 2, so axis 3.
        EXPECT_EQ(d.GetGroup(), 1);
        EXPECT_EQ(d.GetAxisNumber(), 3);
        EXPECT_EQ(CMotionParamDetailDlg::AxisListPos(d.GetAxisNumber()), 2);
        EXPECT_EQ(d.GetModuleAxis(), 40);
        EXPECT_NE(d.GetAxisData(), module->param->GetAxisParameterData()) << "the dialog edits a clone";
        EXPECT_FALSE(simuser::IsCommandEnabled(*basic, ID_PARAM_DETAIL_INFO_DLG));
        // Changes the clone so that Cancel has something to drop.
        d.GetAxisData()->GetAxis(2)->SetJerk(before + 1);
    }));
    EXPECT_EQ(module->Axis(2)->GetJerk(), before) << "Cancel drops the clone";
    EXPECT_TRUE(simuser::IsCommandEnabled(*basic, ID_PARAM_DETAIL_INFO_DLG));
}

// Column 39 is axis 38, list entry 33; a cell in a hidden column (axis 34) opens axis 1, and
// so does a grid without a current cell.
TEST_F(MotionViewsTest, TheDetailDialogStartsInAShownAxisColumn) {
    struct Case {
        ROWCOL col;
        int axis;
    };
    // Column 39 is axis 38; its list entry is 38 - 1 - 4 = 33, because the list counts from 0 and
    // leaves out the four hidden axes.
    for (const Case& k : {Case{39, 38}, Case{35, 1}}) {
        OpenBasic(40);
        // Set through the grid instead of a click, because column 35 is not shown.
        ASSERT_TRUE(basic->GetGrid()->SetCurrentCell(12, k.col)) << k.col;
        EXPECT_TRUE(RunDetailDialog(IDCANCEL, [&](CMotionParamDetailDlg& d) {
            EXPECT_EQ(d.GetAxisNumber(), k.axis) << k.col;
        })) << k.col;
        TearDown();
        SetUp();
    }
    EXPECT_EQ(CMotionParamDetailDlg::AxisListPos(38), 33);

    OpenBasic(40);
    basic->GetGrid()->ResetCurrentCell();
    ROWCOL r = 0, c = 0;
    basic->DetailStartCell(r, c);
    EXPECT_EQ(r, 1u) << "without a current cell: row 1 of axis 1";
    EXPECT_EQ(c, 2u);
}

// OK takes the clone back into the working copy, which the grid then shows.
TEST_F(MotionViewsTest, DetailDialogOkTakesTheCloneBack) {
    OpenBasic(8);
    // Column 3 is axis index 1, the axis that the dialog's clone is changed on below.
    ASSERT_TRUE(user->Click(8, 3));
    RunDetailDialog(IDOK,
                    [&](CMotionParamDetailDlg& d) { d.GetAxisData()->GetAxis(1)->SetBasicValue1(321); });
    EXPECT_EQ(module->Axis(1)->GetBasicValue1(), 321);
    EXPECT_EQ(user->ShownText(8, 3), "321");
}

// ------------------------------------------------------------------ printing

// The print grid lays out all 40 axis columns; those of axes an eight-axis module lacks are
// hidden, axis 8 (column 9) is the last one printed.
TEST_F(MotionViewsTest, TheBasicPrintGridShowsOnlyTheModulesAxes) {
    OpenBasic(8);
    // A cancelled print leaves the print grid in place, which lets the test look at its layout.
    simuser::CancelNextPrintDialog();
    simuser::RunCommand(*basic, ID_FILE_PRINT);
    CMotionBasicParamGridWnd* print = basic->GetPrintGrid();
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->GetOwnerWnd(), nullptr);
    // Column 1 and the 40 axis columns 2 to 41.
    EXPECT_EQ(print->GetColCount(), 41u);
    EXPECT_FALSE(print->IsColHidden(9));
    // Column 10 is the first one past the module's last axis; the others sample the rest up to the
    // last column.
    for (ROWCOL col : {10u, 20u, 33u, 38u, 41u})
        EXPECT_TRUE(print->IsColHidden(col)) << col;

    // This print runs through, and the view lets go of its print grid when the job is done.
    simuser::RunCommand(*basic, ID_FILE_PRINT);
    EXPECT_FALSE(afxstandin::LastPrintJob().pages.empty());
    EXPECT_EQ(basic->GetPrintGrid(), nullptr) << "the left grid went before the new one, that one at the end";
}

TEST_F(MotionViewsTest, CommonAndPositionViewsPrintWithoutADocument) {
    OpenModule();
    common = OpenView<CMotionAxisComParamView>(module->common.get());
    positions = OpenView<CMotionPositionDataView>(module->positions.get());
    simuser::CancelNextPrintDialog();
    simuser::RunCommand(*common, ID_FILE_PRINT);
    ASSERT_NE(common->GetPrintGrid(), nullptr);
    // The print grid hangs on the desktop window instead of the view.
    EXPECT_EQ(common->GetPrintGrid()->GetParent(), CWnd::GetDesktopWindow());
    simuser::CancelNextPrintDialog();
    simuser::RunCommand(*positions, ID_FILE_PRINT);
    ASSERT_NE(positions->GetPrintGrid(), nullptr);
    // The print grid has no document of its own, so printing must get along without one.
    EXPECT_EQ(positions->GetPrintGrid()->GetDocument(), nullptr);
    EXPECT_EQ(positions->GetPrintGrid()->GetFontResourceId(), 13129u);
    simuser::RunCommand(*positions, ID_FILE_PRINT);
    EXPECT_FALSE(afxstandin::LastPrintJob().pages.empty());
    EXPECT_EQ(positions->GetPrintGrid(), nullptr);
}

} // namespace
