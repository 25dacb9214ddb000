// The three Axis views on the documents of a module registered with the factory, opened as the
// tool opens them on the shared form: where the basic view starts and how it follows the active
// axis, the edit commands' routing, the factory's profile redraw, the detail dialog's start cell
// and notices, and printing through each view's own grid.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "AbstractParamInterface.h"
#include "AxisModuleFixture.h"
#include "OpenedView.h"
#include "ViewsFixture.h"
#include "axis/DuzozEvadModuleFactory.h"
#include "axis/data/AxisBasicParam.h"
#include "axis/data/AxisCommonParam.h"
#include "axis/data/MultiAxisBasicParam.h"
#include "axis/dialogs/ParamDetailDlg.h"
#include "axis/grids/BasicParamGridWnd.h"
#include "axis/grids/ComParamGridWnd.h"
#include "axis/grids/ProfileGridWnd.h"
#include "axis/views/AxisBasicParamView.h"
#include "axis/views/AxisComParamView.h"
#include "axis/views/AxisProfileView.h"
#include "mfc/Controls.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace {

class AxisViewsTest
    : public testsupport::ViewsFixture<CDuzozEvadModuleFactory, testsupport::AxisModule, CAxisBasicParamView,
                                       CAxisComParamView, CParamDetailDlg> {
  protected:
    void CloseFamilyViews() override { profile.reset(); }
    void OpenModule(int axes = 4, bool bosk = false) {
        module = std::make_unique<testsupport::AxisModule>("AX1", axes, 14, 0x315);
        module->config.SetBoskStdDizAzuzModule(bosk);
        module->Register(factory);
    }
    void OpenBasic(int axes = 4, bool bosk = false, int activeAxis = 0) {
        OpenModule(axes, bosk);
        OpenBasicView(activeAxis);
    }

    std::unique_ptr<CAxisProfileView> profile;
};

// ------------------------------------------------------------------ set-up

TEST_F(AxisViewsTest, EachViewTakesOverTheFormsGridControlInViewMode) {
    OpenBasic(3);
    EXPECT_EQ(basic->GetDlgItem(19150), basic->GetGrid()) << "the grid took over the placeholder";
    EXPECT_EQ(basic->GetGrid()->GetOwnerWnd(), basic.get());
    EXPECT_EQ(basic->GetModuleAxis(), 3);
    EXPECT_EQ(basic->GetAxisBasicParam(), module->param->GetAxisParameterData());
    CGXRange covered;
    ASSERT_TRUE(basic->GetGrid()->GetCoveredCellsRowCol(30, 0, covered));
    EXPECT_EQ(covered.top, 21u);
    EXPECT_EQ(covered.bottom, 42u);

    common = OpenView<CAxisComParamView>(module->common.get());
    EXPECT_EQ(common->GetDlgItem(19150), common->GetGrid());
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(common->GetGrid()->GetCurrentCell(r, c));
    EXPECT_EQ(r, 1u);
    EXPECT_EQ(c, 2u);

    profile = OpenView<CAxisProfileView>(module->profiles[0].get());
    EXPECT_EQ(profile->GetDlgItem(19150), profile->GetGrid());
    EXPECT_EQ(profile->GetGrid()->GetOwnerWnd(), profile.get());
}

// The form's placeholder has the template's size; each grid covers a view of another size
// as soon as the view is set up, shown.
TEST_F(AxisViewsTest, EachGridCoversAViewOfAnotherSizeFromTheStart) {
    OpenModule();
    const CRect size(0, 0, 1200, 800);
    basic = testsupport::OpenViewOn<CAxisBasicParamView>(module->param.get(), size);
    common = testsupport::OpenViewOn<CAxisComParamView>(module->common.get(), size);
    profile = testsupport::OpenViewOn<CAxisProfileView>(module->profiles[0].get(), size);
    ASSERT_TRUE(basic && common && profile);
    ExpectGridsCoverTheirViews({{basic.get(), basic->GetGrid()},
                                {common.get(), common->GetGrid()},
                                {profile.get(), profile->GetGrid()}},
                               size);
}

// Row 1 on a Bosk standard module, row 2 on any other, in the active axis's column, highlighted.
TEST_F(AxisViewsTest, BasicViewStartsOnTheActiveAxis) {
    struct Case {
        bool bosk;
        int active;
        ROWCOL row, col;
    };
    for (const Case& k :
         {Case{true, 0, 1, 2}, Case{false, 0, 2, 2}, Case{false, 2, 2, 4}, Case{true, 3, 1, 5}}) {
        SCOPED_TRACE(testing::Message() << "Bosk " << k.bosk << ", active axis " << k.active);
        OpenBasic(4, k.bosk, k.active);
        ExpectBasicViewOn(k.row, k.col);
        TearDown();
        SetUp();
    }
}

TEST_F(AxisViewsTest, BasicViewFollowsTheActiveAxisAndRedrawsOnHintOne) {
    OpenBasic(4);
    ASSERT_TRUE(user->Click(12, 3));
    int axis = 3;
    module->param->SetActiveAxisNum(axis);
    ROWCOL r = 0, c = 0;
    Current(r, c);
    EXPECT_EQ(r, 12u);
    EXPECT_EQ(c, 5u);

    basic->GetGrid()->ResetRedrawLog();
    module->param->UpdateAllViews(nullptr, 1, nullptr);
    EXPECT_GT(basic->GetGrid()->GetRedrawCount(), 0);
    basic->GetGrid()->ResetRedrawLog();
    module->param->UpdateAllViews(nullptr, 7, nullptr);
    EXPECT_EQ(basic->GetGrid()->GetRedrawCount(), 0) << "other hints do nothing";
}

// An active axis outside the module's axes (8 on an eight-axis module, 5 on a four-axis one)
// moves and redraws nothing.
TEST_F(AxisViewsTest, AnActiveAxisOutsideTheModuleMovesAndRedrawsNothing) {
    for (int axes : {8, 4}) {
        OpenBasic(axes);
        ASSERT_TRUE(user->Click(12, 3));
        for (int axis : {8, axes == 4 ? 5 : 9, -1}) {
            basic->GetGrid()->ResetRedrawLog();
            module->param->SetActiveAxisNum(axis);
            ROWCOL r = 0, c = 0;
            Current(r, c);
            EXPECT_EQ(c, 3u) << axes << " " << axis;
            EXPECT_EQ(basic->GetGrid()->GetRedrawCount(), 0) << axes << " " << axis;
            LONG highlighted = 0;
            basic->GetGrid()->GetHighlightCol(highlighted);
            EXPECT_NE(highlighted, static_cast<LONG>(axis) + 2);
        }
        TearDown();
        SetUp();
    }
}

// The wheel gives the focus to the common grid only; every view redraws its grid.
TEST_F(AxisViewsTest, TheWheelFocusesOnlyTheCommonGridAndRedrawsEachGrid) {
    OpenBasic(4);
    common = OpenView<CAxisComParamView>(module->common.get());
    for (CView* view : {static_cast<CView*>(basic.get()), static_cast<CView*>(common.get())}) {
        view->SetFocus();
        CGXGridWnd* grid =
            view == basic.get() ? static_cast<CGXGridWnd*>(basic->GetGrid()) : common->GetGrid();
        grid->ResetRedrawLog();
        view->SendMessage(WM_MOUSEWHEEL, MAKELONG(0, 120), 0);
        EXPECT_GT(grid->GetRedrawCount(), 0);
        EXPECT_EQ(CWnd::GetFocus() == grid, view == common.get());
    }
}

// Leaving the frame remembers the grid whose editor had the focus; the common grid, having no
// run-time class of its own, is found as a kit grid.
TEST_F(AxisViewsTest, LeavingTheFrameRemembersTheGridNotItsEditor) {
    OpenModule();
    common = OpenView<CAxisComParamView>(module->common.get());
    CComParamGridWnd& grid = *common->GetGrid();
    auto* editor = dynamic_cast<CWnd*>(grid.GetControl(5, 2));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(grid.SetCurrentCell(5, 2));
    ASSERT_TRUE(editor->IsWindow());
    editor->SetFocus();
    common->OnActivateFrame(WA_INACTIVE, nullptr);
    EXPECT_EQ(common->GetRememberedFocus(), &grid);
}

// ------------------------------------------------------------------ edit commands

// While a cell is edited the focus is in its editor, a child of the grid: the commands go to
// that control as messages, and redo and delete do nothing.
TEST_F(AxisViewsTest, CopyWhileACellIsEditedGoesToTheEditor) {
    OpenBasic(4);
    ASSERT_TRUE(user->Click(12, 2));
    const CString before = user->Value(12, 2);
    basic->GetGrid()->SetFocus();
    user->TypeText("77");
    ASSERT_TRUE(user->IsEditing());
    // The editor holds the focus while the cell is edited, as the kit's editor does.
    auto* editor = dynamic_cast<CEdit*>(basic->GetGrid()->GetControl(12, 2));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->GetSafeHwnd(), nullptr);
    editor->SetFocus();
    ASSERT_TRUE(basic->IsChild(editor));
    editor->SetSel(0, -1);
    afxstandin::PutClipboardText("other");

    simuser::RunCommand(*basic, ID_PARAM_EDIT_COPY);
    EXPECT_EQ(simuser::ClipboardText(), "77") << "the editor copied its text, not the grid its cell";
    simuser::RunCommand(*basic, ID_PARAM_EDIT_DEL);
    EXPECT_TRUE(user->IsEditing());
    EXPECT_EQ(user->Value(12, 2), before) << "delete does not clear a cell being edited";
}

TEST_F(AxisViewsTest, DeleteWithTheGridFocusedResetsTheCell) {
    OpenBasic(4);
    ASSERT_TRUE(user->Click(12, 2));
    const CString shown = user->ShownText(12, 2);
    ASSERT_TRUE(user->EnterText(12, 2, "1"));
    ASSERT_TRUE(user->Click(12, 2));
    basic->GetGrid()->SetFocus();
    simuser::RunCommand(*basic, ID_PARAM_EDIT_DEL);
    EXPECT_EQ(user->ShownText(12, 2), shown);
    EXPECT_TRUE(simuser::IsCommandEnabled(*basic, ID_PARAM_EDIT_UNDO));
}

TEST_F(AxisViewsTest, RowSetCommandsSwitchTheGridAndDisableThemselves) {
    OpenBasic(4);
    EXPECT_FALSE(simuser::IsCommandEnabled(*basic, ID_DETAIL_PARAM_VIEW));
    simuser::RunCommand(*basic, ID_SIMPLE_PARAM_VIEW);
    EXPECT_EQ(module->param->GetParamView(), 0);
    EXPECT_TRUE(simuser::IsCommandEnabled(*basic, ID_DETAIL_PARAM_VIEW));
    EXPECT_FALSE(simuser::IsCommandEnabled(*basic, ID_SIMPLE_PARAM_VIEW));

    profile = OpenView<CAxisProfileView>(module->profiles[1].get());
    simuser::RunCommand(*profile, ID_SIMPLE_PARAM_VIEW);
    EXPECT_EQ(module->profiles[1]->GetProfileView(), 0);
    EXPECT_FALSE(profile->GetGrid()->IsShowAll());
    simuser::RunCommand(*profile, ID_DETAIL_PARAM_VIEW);
    EXPECT_TRUE(profile->GetGrid()->IsShowAll());
}

// ------------------------------------------------------------------ updates

TEST_F(AxisViewsTest, CommonViewTellsTheToolOfTheTrackedChoiceOnEveryUpdate) {
    OpenModule();
    module->common->GetAxisCommParameter()->SetCommonSelect1(2);
    common = OpenView<CAxisComParamView>(module->common.get());
    simuser::Reset();
    common->GetGrid()->ResetRedrawLog();
    module->common->UpdateAllViews(nullptr, 5, nullptr);
    int told = 0;
    for (const auto& m : simuser::MainWindowMessages())
        if (m.message == WM_COMM_PARAM_CHANGED) {
            ++told;
            EXPECT_EQ(m.wParam, reinterpret_cast<WPARAM>(&module->config));
            EXPECT_EQ(m.lParam, 2);
        }
    EXPECT_EQ(told, 1);
    EXPECT_GT(common->GetGrid()->GetRedrawCount(), 0);
}

// The factory's positioning-grid redraw (0x08) reaches the first view of each positioning
// document.
TEST_F(AxisViewsTest, TheFactorysProfileRedrawReachesTheProfileView) {
    OpenModule();
    profile = OpenView<CAxisProfileView>(module->profiles[0].get());
    profile->GetGrid()->ResetRedrawLog();
    factory.ReDrawUpdatedViews(REDRAW_PROFILE_GRIDS);
    EXPECT_GT(profile->GetGrid()->GetRedrawCount(), 0);
    profile->GetGrid()->ResetRedrawLog();
    factory.ReDrawUpdatedViews(REDRAW_PARAM_DOCS);
    EXPECT_EQ(profile->GetGrid()->GetRedrawCount(), 0);
}

// The positioning view starts on step 1, column 1, and an update from another view brings the
// grid to the document's step count.
TEST_F(AxisViewsTest, TheProfileViewFollowsTheStepCount) {
    OpenModule();
    module->profiles[0]->SetAxisStepNum(30);
    profile = OpenView<CAxisProfileView>(module->profiles[0].get());
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(profile->GetGrid()->GetCurrentCell(r, c));
    EXPECT_EQ(r, 1u);
    EXPECT_EQ(c, 1u);
    EXPECT_EQ(profile->GetGrid()->GetRowCount(), 30u);
    module->profiles[0]->SetAxisStepNum(12);
    CView other;
    module->profiles[0]->UpdateAllViews(&other, 0, nullptr);
    EXPECT_EQ(profile->GetGrid()->GetRowCount(), 12u);
}

// ------------------------------------------------------------------ detail dialog

// From (45, 4) the dialog opens on group 2 of axis 3, on a clone, and the command is disabled
// while it is open; Cancel keeps the working copy and the grid's mark.
TEST_F(AxisViewsTest, TheDetailDialogOpensAtTheCurrentCellAndCancelKeepsEverything) {
    OpenBasic(4);
    ASSERT_TRUE(simuser::IsCommandEnabled(*basic, ID_PARAM_DETAIL_INFO_DLG));
    ASSERT_TRUE(user->Click(45, 4));
    basic->GetGrid()->SetHighlightCol(4);
    const int before = module->Axis(2)->GetSpeedLimit();
    EXPECT_TRUE(RunDetailDialog(IDCANCEL, [&](CParamDetailDlg& d) {
        EXPECT_EQ(d.GetGroup(), 2);
        EXPECT_EQ(d.GetAxisNumber(), 3);
        EXPECT_EQ(d.GetModuleAxis(), 4);
        EXPECT_NE(d.GetAxisData(), module->param->GetAxisParameterData()) << "the dialog edits a clone";
        EXPECT_FALSE(simuser::IsCommandEnabled(*basic, ID_PARAM_DETAIL_INFO_DLG));
        d.GetAxisData()->GetAxis(2)->SetSpeedLimit(before + 1);
    }));
    EXPECT_EQ(module->Axis(2)->GetSpeedLimit(), before) << "Cancel drops the clone";
    LONG highlighted = 0;
    basic->GetGrid()->GetHighlightCol(highlighted);
    EXPECT_EQ(highlighted, 4);
    EXPECT_TRUE(simuser::IsCommandEnabled(*basic, ID_PARAM_DETAIL_INFO_DLG));
}

// Without a current cell the dialog opens at row 2 of axis 1.
TEST_F(AxisViewsTest, TheDetailDialogStartsAtRowTwoOfAxisOneWithoutACurrentCell) {
    OpenBasic(4);
    basic->GetGrid()->ResetCurrentCell();
    ROWCOL r = 0, c = 0;
    basic->DetailStartCell(r, c);
    EXPECT_EQ(r, 2u);
    EXPECT_EQ(c, 2u);
    EXPECT_TRUE(RunDetailDialog(IDCANCEL, [&](CParamDetailDlg& d) {
        EXPECT_EQ(d.GetGroup(), 0);
        EXPECT_EQ(d.GetAxisNumber(), 1);
    }));
}

// OK takes the clone back and tells the positioning view of the changed speed limit.
TEST_F(AxisViewsTest, DetailDialogOkTakesTheCloneBack) {
    OpenBasic(4);
    profile = OpenView<CAxisProfileView>(module->profiles[0].get());
    ASSERT_TRUE(user->Click(8, 3));
    const int limit = module->Axis(1)->GetSpeedLimit() - 1;
    profile->GetGrid()->ResetRedrawLog();
    RunDetailDialog(IDOK, [&](CParamDetailDlg& d) { d.GetAxisData()->GetAxis(1)->SetSpeedLimit(limit); });
    EXPECT_EQ(module->Axis(1)->GetSpeedLimit(), limit);
    EXPECT_GT(profile->GetGrid()->GetRedrawCount(), 0);
}

// After OK the document hears of each axis whose speed limit changed (each redraws the
// positioning view), and of nothing when nothing changed.
TEST_F(AxisViewsTest, ChangesTakenFromTheDetailDialogAreToldToTheDocument) {
    OpenBasic(4);
    profile = OpenView<CAxisProfileView>(module->profiles[0].get());
    CMultiAxisBasicParam* data = module->param->GetAxisParameterData();
    auto redrawsAfter = [&](std::initializer_list<int> changedAxes) {
        std::unique_ptr<CMultiAxisBasicParam> edited(data->Clone());
        for (int a : changedAxes)
            edited->GetAxis(a)->SetSpeedLimit(edited->GetAxis(a)->GetSpeedLimit() + 1);
        profile->GetGrid()->ResetRedrawLog();
        basic->TellChanges(*data, *edited);
        return profile->GetGrid()->GetRedrawCount();
    };
    EXPECT_EQ(redrawsAfter({}), 0);
    const int one = redrawsAfter({2});
    EXPECT_GT(one, 0);
    EXPECT_EQ(redrawsAfter({1, 3}), 2 * one);
}

// ------------------------------------------------------------------ printing

TEST_F(AxisViewsTest, TheCommonViewPrintsWithoutADocument) {
    OpenModule();
    common = OpenView<CAxisComParamView>(module->common.get());
    simuser::CancelNextPrintDialog();
    simuser::RunCommand(*common, ID_FILE_PRINT);
    ASSERT_NE(common->GetPrintGrid(), nullptr);
    EXPECT_EQ(common->GetPrintGrid()->GetOwnerWnd(), nullptr);
    EXPECT_EQ(common->GetPrintGrid()->GetParent(), CWnd::GetDesktopWindow());

    simuser::RunCommand(*common, ID_FILE_PRINT);
    const auto& job = afxstandin::LastPrintJob();
    EXPECT_TRUE(job.started);
    EXPECT_EQ(job.dialogFlags & PD_NOSELECTION, 0u);
    EXPECT_FALSE(job.pages.empty());
    EXPECT_EQ(common->GetPrintGrid(), nullptr)
        << "the left grid went before the new one, that one at the end";
}

TEST_F(AxisViewsTest, APrintGridLeftByACancelledDialogGoesWithTheView) {
    OpenBasic(4);
    simuser::CancelNextPrintDialog();
    simuser::RunCommand(*basic, ID_FILE_PRINT);
    EXPECT_NE(basic->GetPrintGrid(), nullptr) << "the view's destructor deletes it (the sanitizer checks)";
    simuser::CancelNextPrintDialog();
    simuser::RunCommand(*basic, ID_FILE_PRINT);
    EXPECT_NE(basic->GetPrintGrid(), nullptr) << "the first one went before this one (the sanitizer checks)";
}

} // namespace
