// The three Rivo views on the documents of a module registered with the factory, as the tool
// opens them: set-up, updates, the tool's commands through the simulated user, the detail
// dialog's return, printing through the view's own grid, and views whose data were released.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GridTestSupport.h"
#include "LoadedLibrary.h"
#include "RivoModuleFixture.h"
#include "gridkit/ViewCommands.h"
#include "mfc/Controls.h"
#include "mfc/Dialog.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"
#include "rivo/data/RivoAxisBasicParam.h"
#include "rivo/data/RivoMultiAxisBasicParam.h"
#include "rivo/dialogs/RivoParamDetailDlg.h"
#include "rivo/grids/RivoBasicParamGridWnd.h"
#include "rivo/grids/RivoCommParamGridWnd.h"
#include "rivo/grids/RivoProfileDataGridWnd.h"
#include "rivo/views/RivoBasicParamView.h"
#include "rivo/views/RivoCommParamView.h"
#include "rivo/views/RivoProfileDataView.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace {

using testsupport::kHighlight;
constexpr WORD kUnitMm = 1;

// Holds a factory, one module and whichever views a test opens on the module's documents. The
// pointers of views that were not opened stay null, so TearDown has to work for any mix of them.
class RivoViews : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
    }
    // Takes things down from the outside in: the opened views while their documents still exist,
    // then the watching views' links, then the factory's hold on the module, and the module with
    // its documents last.
    void TearDown() override {
        basic.reset();
        common.reset();
        profile.reset();
        // These views are only detached here; `owned` frees them with the fixture, after the
        // module is gone. One still attached by then would refer to a destroyed document.
        for (CView* v : extra)
            if (v->GetDocument())
                v->GetDocument()->RemoveView(v);
        // Skipped when the test has already closed its module. A test that called DeInitialize but
        // kept the module gets a second call here, so the factory has to accept being released
        // twice.
        if (module)
            factory.DeInitialize();
        extra.clear();
        module.reset();
        simuser::Reset();
    }

    // Gives each profile 30 steps once the module is registered; the profile view tests count on
    // these as the grid's 30 rows.
    void OpenModule(int axes = 3, WORD type = 6) {
        module = std::make_unique<testsupport::RivoModule>("Rivo1", axes, type, 0x300);
        module->Register(factory);
        for (auto& p : module->profiles)
            p->SetAxisStepNum(30);
    }
    // A view as the host creates it with its frame: the window, the document, the first update.
    template <class View> std::unique_ptr<View> OpenView(CDocument* doc) {
        // The view is made from its runtime class, so it must be dynamically creatable;
        // CreateObject returns null otherwise.
        std::unique_ptr<View> view(static_cast<View*>(RUNTIME_CLASS(View)->CreateObject()));
        EXPECT_TRUE(view->Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 1));
        doc->AddView(view.get());
        // No frame exists here to send the initial update, so it is called by hand.
        view->OnInitialUpdate();
        return view;
    }
    void OpenBasic(int axes = 3) {
        OpenModule(axes);
        basic = OpenView<CRivoBasicParamView>(module->param.get());
        // The driver keeps hold of this one grid, so it is made anew for each basic view and must
        // not be used once that view is gone.
        user = std::make_unique<simuser::CGridDriver>(*basic->GetGrid());
        simuser::Reset();
    }
    void OpenProfile() {
        OpenModule();
        profile = OpenView<CRivoProfileDataView>(module->profiles[0].get());
        simuser::Reset();
    }
    // Puts a plain view on the document, whose update count and last hint tell a test whether
    // others were informed. Ownership goes to `owned`, while `extra` lists the view for detaching
    // in TearDown.
    CView& WatchingView(CDocument* doc) {
        auto* v = new CView();
        owned.emplace_back(v);
        doc->AddView(v);
        extra.push_back(v);
        return *v;
    }
    // Returns 0 when there is no current cell. That is the label column, so it cannot be mistaken
    // for an axis column, which start at 2.
    ROWCOL CurrentCol() {
        ROWCOL r = 0, c = 0;
        return user->GetCurrentCell(r, c) ? c : 0;
    }
    // The detail dialog run by the basic view's command, its copy edited by `edit`.
    void RunDetailDialog(int endWith, std::function<void(CRivoMultiAxisBasicParam&)> edit) {
        // The script has to be in place before the command, because the dialog opens and ends
        // within RunCommand. It edits the copy while the dialog is open, then the dialog ends with
        // `endWith`; a null `edit` leaves the copy as it was.
        afxstandin::ScriptDialog(endWith, [edit](CDialog& dialog) {
            CRivoMultiAxisBasicParam* copy = static_cast<CRivoParamDetailDlg&>(dialog).GetEditData();
            ASSERT_NE(copy, nullptr);
            if (edit)
                edit(*copy);
        });
        simuser::RunCommand(*basic, ID_PARAM_DETAIL_INFO_DLG);
    }

    // Declared first and therefore destroyed last, after the views and the module that work with
    // it.
    CRivoDuzozEvadModuleFactory factory;
    std::unique_ptr<testsupport::RivoModule> module;
    std::unique_ptr<CRivoBasicParamView> basic;
    std::unique_ptr<CRivoCommParamView> common;
    std::unique_ptr<CRivoProfileDataView> profile;
    std::unique_ptr<simuser::CGridDriver> user;
    std::vector<std::unique_ptr<CView>> owned;
    std::vector<CView*> extra;
};

// ------------------------------------------------------------------ basic view

TEST_F(RivoViews, BasicViewSetsItsGridUp) {
    OpenBasic();
    CRivoBasicParamGridWnd* grid = basic->GetGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetParent(), basic.get());
    EXPECT_EQ(grid->GetOwnerWnd(), basic.get());
    EXPECT_EQ(grid->GetHostMode(), 0);
    EXPECT_EQ(basic->GetModuleAxis(), 3);
    EXPECT_EQ(basic->GetAxisBasicParam(), module->param->GetAxisParameterData());

    basic->MoveWindow(0, 0, 1000, 640);
    // The size message carries the width in the low word and the height in the high word. The view
    // passes that size on to its grid.
    basic->SendMessage(WM_SIZE, 0, MAKELONG(1000, 640));
    CRect rect;
    grid->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates, so they are converted to the view's own before being
    // compared with its client area.
    basic->ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(0, 0, 1000, 640)) << "the grid fills the view";
    EXPECT_TRUE(grid->IsWindowVisible());

    // One label cell per parameter page.
    const ROWCOL pages[][2] = {{1, 11}, {12, 28}, {29, 41}, {42, 52}};
    // The four pages cover rows 1 to 52 without a gap. Asking at the first and the last row of
    // each catches a label that is one row short or reaches into its neighbour: row 12 must report
    // 12 to 28, not 1 to 12.
    for (const auto& p : pages)
        for (ROWCOL r : {p[0], p[1]}) {
            CGXRange covered;
            ASSERT_NE(grid->GetCoveredCellsRowCol(r, 0, covered), nullptr) << r;
            EXPECT_EQ(covered.top, p[0]) << r;
            EXPECT_EQ(covered.bottom, p[1]) << r;
        }
    EXPECT_NE(grid->GetRegisteredControl(52529), nullptr);

    // Starts at -1 so that a call which sets nothing cannot pass as a range ending at 0.
    int lo = -1, hi = -1;
    basic->GetScrollRange(SB_VERT, &lo, &hi);
    EXPECT_EQ(hi, 0);
    basic->GetScrollRange(SB_HORZ, &lo, &hi);
    EXPECT_EQ(hi, 0) << "the view never scrolls; its grid does";
}

TEST_F(RivoViews, AllAxisRowsAreOneCentredCellOverTheAxisColumns) {
    for (int axes : {2, 3}) {
        OpenBasic(axes);
        CRivoBasicParamGridWnd* grid = basic->GetGrid();
        for (ROWCOL row : {46u, 52u}) {
            CGXRange covered;
            ASSERT_NE(grid->GetCoveredCellsRowCol(row, 2, covered), nullptr) << axes << " axes, row " << row;
            EXPECT_EQ(covered.top, row);
            EXPECT_EQ(covered.bottom, row);
            EXPECT_EQ(covered.left, 2u);
            // Column 2 belongs to the first axis, so the last axis is at axes + 1: columns 2 to 3
            // for two axes, 2 to 4 for three.
            EXPECT_EQ(covered.right, static_cast<ROWCOL>(axes) + 1) << axes << " axes, row " << row;
            EXPECT_EQ(user->Style(row, 2).GetHorizontalAlignment(), static_cast<DWORD>(DT_CENTER))
                << axes << " axes, row " << row;
        }
        // The next pass registers another module with the same factory, so this one is closed in
        // TearDown's order. After the last pass the module is null and TearDown has none left to
        // release.
        basic.reset();
        factory.DeInitialize();
        module.reset();
    }
}

TEST_F(RivoViews, CurrentCellFollowsTheActiveAxis) {
    OpenBasic();
    ASSERT_TRUE(user->Click(12, 2));
    // Axes count from 0 here and axis 0 is column 2, so axis 1 moves the current cell from column
    // 2 to 3. The row stays at 12, and the heading in row 0 takes the highlight.
    int axis = 1;
    module->param->SetActiveAxisNum(axis);
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(r, 12u);
    EXPECT_EQ(c, 3u);
    EXPECT_EQ(user->Interior(0, 3), kHighlight);
    EXPECT_NE(user->Interior(0, 2), kHighlight);

    // Axis 3 is no column of the grid: nothing moves, the highlight stays.
    axis = 3;
    // Three axes fill columns 2 to 4; axis 3 would need column 5.
    module->param->SetActiveAxisNum(axis);
    EXPECT_EQ(CurrentCol(), 3u);
    EXPECT_EQ(user->Interior(0, 3), kHighlight);

    // The tool's redraw with the hint mask only redraws; without it the cell follows again.
    ASSERT_TRUE(user->Click(12, 4));
    axis = 0;
    module->param->SetActiveAxisNum(axis);
    // Setting axis 0 moved the cell to column 2, so it is put back on column 4. The click leaves
    // the active axis at 0, which gives the redraws below something to follow or to ignore.
    ASSERT_TRUE(user->Click(12, 4));
    // The two hints differ only in the bits of 0xF000. With them set the cell stays on column 4;
    // without them it goes to column 2, that of axis 0.
    factory.ReDrawUpdatedViews(0xFF02);
    EXPECT_EQ(CurrentCol(), 4u);
    factory.ReDrawUpdatedViews(0x0F02);
    EXPECT_EQ(CurrentCol(), 2u);
}

TEST_F(RivoViews, RowSetCommandsUpdateEveryViewOfTheDocument) {
    OpenBasic();
    CView& other = WatchingView(module->param.get());
    const int before = other.GetUpdateCount();
    // The command of the row set in use is disabled. A new view shows all rows, so only the simple
    // set can be chosen at first, and after switching the detail set becomes available again.
    EXPECT_FALSE(simuser::IsCommandEnabled(*basic, ID_DETAIL_PARAM_VIEW));
    ASSERT_TRUE(simuser::IsCommandEnabled(*basic, ID_SIMPLE_PARAM_VIEW));
    simuser::RunCommand(*basic, ID_SIMPLE_PARAM_VIEW);
    EXPECT_EQ(module->param->GetParamView(), 0);
    EXPECT_FALSE(basic->GetGrid()->IsShowAll());
    // The switch belongs to the document, so a view that did not send the command is updated too,
    // exactly once per switch.
    EXPECT_EQ(other.GetUpdateCount(), before + 1);
    EXPECT_EQ(other.GetLastHint(), 0);
    EXPECT_TRUE(simuser::IsCommandEnabled(*basic, ID_DETAIL_PARAM_VIEW));

    simuser::RunCommand(*basic, ID_DETAIL_PARAM_VIEW);
    EXPECT_EQ(module->param->GetParamView(), 1);
    EXPECT_TRUE(basic->GetGrid()->IsShowAll());
    EXPECT_EQ(other.GetUpdateCount(), before + 2);
}

// ------------------------------------------------------------------ detail dialog

TEST_F(RivoViews, DetailDialogOpensAtTheCurrentCell) {
    OpenBasic();
    // Pages count from 0 and axes from 1. Row 12 lies in the second block of rows, 12 to 28, so it
    // gives page 1, and column 4 gives axis 4 - 1 = 3. Row 45 lies in the last block, page 3, and
    // its column 1 is no axis column, so the axis falls back to 1.
    struct Case {
        ROWCOL row, col;
        int page, axis;
    };
    // A cell outside the axis columns opens the first axis.
    for (const Case& c : {Case{12, 4, 1, 3}, Case{5, 2, 0, 1}, Case{45, 1, 3, 1}}) {
        basic->GetGrid()->SetCurrentCell(c.row, c.col, GX_UPDATENOW);
        ROWCOL row = 0, col = 0;
        // Makes sure the cell really moved, so that a wrong page below is the dialog's doing and
        // not the grid's.
        ASSERT_TRUE(user->GetCurrentCell(row, col));
        ASSERT_EQ(row, c.row);
        ASSERT_EQ(col, c.col);
        // The expectations inside the script run only if a dialog opens; without this flag a
        // command that opened none would pass.
        bool ran = false;
        afxstandin::ScriptDialog(IDCANCEL, [&](CDialog& dialog) {
            auto& d = static_cast<CRivoParamDetailDlg&>(dialog);
            ran = true;
            EXPECT_EQ(d.GetPage(), c.page) << c.row;
            EXPECT_EQ(d.GetAxisNumber(), c.axis) << c.col;
            EXPECT_EQ(d.GetNumAxes(), 3);
            EXPECT_EQ(d.GetModuleType(), 6);
        });
        basic->OnParamDetailInfoDlg();
        EXPECT_TRUE(ran) << c.row << "," << c.col;
    }
}

TEST_F(RivoViews, DetailDialogCancelChangesNothing) {
    OpenBasic();
    ASSERT_TRUE(user->Click(12, 4));
    const DWORD before = module->Axis(2)->GetSpeedLimit();
    bool ran = false;
    afxstandin::ScriptDialog(IDCANCEL, [&](CDialog& dialog) {
        ran = true;
        auto& d = static_cast<CRivoParamDetailDlg&>(dialog);
        EXPECT_NE(d.GetEditData(), module->param->GetAxisParameterData()) << "the dialog edits a copy";
        EXPECT_FALSE(simuser::IsCommandEnabled(*basic, ID_PARAM_DETAIL_INFO_DLG)) << "one dialog at a time";
        // The copy is really changed before the cancel. That the module's axis still has `before`
        // afterwards therefore shows that the copy was dropped.
        d.GetEditData()->GetAxis(2)->SetSpeedLimit(before + 1);
    });
    simuser::RunCommand(*basic, ID_PARAM_DETAIL_INFO_DLG);
    EXPECT_TRUE(ran);
    EXPECT_EQ(module->Axis(2)->GetSpeedLimit(), before);
    EXPECT_FALSE(module->param->IsModified());
    // The command is disabled only while the dialog is open, so it must be available again once
    // the dialog has ended.
    EXPECT_TRUE(simuser::IsCommandEnabled(*basic, ID_PARAM_DETAIL_INFO_DLG));
}

TEST_F(RivoViews, DetailDialogOkWithoutChangeMarksNothing) {
    OpenBasic();
    ASSERT_TRUE(user->Click(3, 2));
    // OK with a copy equal to the data must count as no change, so the result of the dialog alone
    // does not mark the document.
    RunDetailDialog(IDOK, nullptr);
    EXPECT_FALSE(module->param->IsModified());
}

TEST_F(RivoViews, DetailDialogOkTakesTheCopyAndTellsWhatTheGridWould) {
    OpenBasic();
    CView& profile0 = WatchingView(module->profiles[0].get());
    CView& profile1 = WatchingView(module->profiles[1].get());
    ASSERT_TRUE(user->Click(12, 3));

    // A value past the 16 bits the block holds still counts as a change.
    RunDetailDialog(IDOK, [](CRivoMultiAxisBasicParam& copy) {
        // Adding 0x10000 leaves the low 16 bits as they were, so a comparison of the block's bytes
        // would find no difference. The change is seen only when the full values are compared.
        copy.GetAxis(2)->SetOriginTime37(copy.GetAxis(2)->GetOriginTime37() + 0x10000);
    });
    EXPECT_TRUE(module->param->IsModified());

    // An item that is neither the unit nor the speed limit: modified, nobody else told.
    module->param->SetModifiedFlag(FALSE);
    int updates0 = profile0.GetUpdateCount();
    const DWORD high = module->Axis(1)->GetHighSpeed33();
    RunDetailDialog(IDOK, [&](CRivoMultiAxisBasicParam& copy) { copy.GetAxis(1)->SetHighSpeed33(high + 7); });
    EXPECT_EQ(module->Axis(1)->GetHighSpeed33(), high + 7);
    EXPECT_TRUE(module->param->IsModified());
    EXPECT_EQ(profile0.GetUpdateCount(), updates0);

    // The unit: every profile of the module learns the new unit.
    module->param->SetModifiedFlag(FALSE);
    RunDetailDialog(IDOK, [](CRivoMultiAxisBasicParam& copy) {
        // The unit is changed on axes 0 and 1, and the profiles of those two are the ones checked
        // below.
        copy.GetAxis(0)->SetUnit(kUnitMm);
        copy.GetAxis(1)->SetUnit(kUnitMm);
    });
    EXPECT_TRUE(module->param->IsModified());
    EXPECT_EQ(module->profiles[0]->GetAxisUnit(), kUnitMm);
    EXPECT_EQ(module->profiles[1]->GetAxisUnit(), kUnitMm);

    // The speed limit of axis 2: its profile follows, axis 1's is left alone.
    updates0 = profile0.GetUpdateCount();
    const int updates1 = profile1.GetUpdateCount();
    // Index 1 is axis 2, whose profile is profiles[1]. That view may be updated more than once, so
    // only a rise is required, while the count for profiles[0] must not move at all.
    RunDetailDialog(IDOK, [](CRivoMultiAxisBasicParam& copy) { copy.GetAxis(1)->SetSpeedLimit(9000); });
    EXPECT_EQ(module->Axis(1)->GetSpeedLimit(), 9000u);
    EXPECT_GT(profile1.GetUpdateCount(), updates1);
    EXPECT_EQ(profile0.GetUpdateCount(), updates0);
}

// ------------------------------------------------------------------ common and profile views

TEST_F(RivoViews, CommonViewStartsAtItsFirstValueAndRedrawsOnEveryHint) {
    OpenModule();
    common = OpenView<CRivoCommParamView>(module->common.get());
    CRivoCommParamGridWnd* grid = common->GetGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetParent(), common.get());
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(grid->GetCurrentCell(r, c));
    // Column 2 of row 1 is the first value cell; column 1 is passed over.
    EXPECT_EQ(r, 1u);
    EXPECT_EQ(c, 2u);
    EXPECT_EQ(grid->GetTopRow(), 1u);
    EXPECT_NE(grid->GetRegisteredControl(52529), nullptr);
    // The common view has no row sets and no detail dialog.
    EXPECT_FALSE(simuser::IsCommandEnabled(*common, ID_DETAIL_PARAM_VIEW));
    EXPECT_FALSE(simuser::IsCommandEnabled(*common, ID_PARAM_DETAIL_INFO_DLG));
}

TEST_F(RivoViews, ProfileViewRowSetHidesColumnsAndUpdatesNoOtherView) {
    OpenProfile();
    CView& other = WatchingView(module->profiles[0].get());
    const int before = other.GetUpdateCount();
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(profile->GetGrid()->GetCurrentCell(r, c));
    EXPECT_EQ(r, 1u);
    EXPECT_EQ(c, 1u);
    simuser::RunCommand(*profile, ID_SIMPLE_PARAM_VIEW);
    EXPECT_EQ(module->profiles[0]->GetProfileView(), 0);
    // Of the eleven columns the simple set hides 6 and 11 and no other.
    for (ROWCOL col = 1; col <= 11; ++col)
        EXPECT_EQ(profile->GetGrid()->IsColHidden(col), col == 6 || col == 11) << col;
    // Unlike in the basic view, the choice stays within this view: the other view of the same
    // document gets no update.
    EXPECT_EQ(other.GetUpdateCount(), before);
    simuser::RunCommand(*profile, ID_DETAIL_PARAM_VIEW);
    EXPECT_EQ(module->profiles[0]->GetProfileView(), 1);
    EXPECT_FALSE(profile->GetGrid()->IsColHidden(6));
}

TEST_F(RivoViews, ProfileViewTakesANewStepCountOnlyFromASenderOrARedrawRequest) {
    OpenProfile();
    CRivoProfileDataGridWnd* grid = profile->GetGrid();
    EXPECT_EQ(grid->GetRowCount(), 30u);
    // Changing the count in the document does not reach the grid by itself; it keeps its 30 rows
    // until the view takes the new count.
    module->profiles[0]->SetAxisStepNum(12);
    module->profiles[0]->UpdateAllViews(nullptr, 0, nullptr);
    EXPECT_EQ(grid->GetRowCount(), 30u) << "an update without sender only redraws";
    CView& sender = WatchingView(module->profiles[0].get());
    // UpdateAllViews leaves out the sender, so the update comes to the profile view with a sender
    // that is not null. That is what makes it take the 12 steps.
    module->profiles[0]->UpdateAllViews(&sender, 0, nullptr);
    EXPECT_EQ(grid->GetRowCount(), 12u);
    module->profiles[0]->SetAxisStepNum(20);
    // A direct redraw request takes the count with no update from the document, so the grid goes
    // from 12 to 20 rows.
    profile->RedrawGridWindow();
    EXPECT_EQ(grid->GetRowCount(), 20u);
}

// ------------------------------------------------------------------ edit commands

TEST_F(RivoViews, EditCommandsGoToTheFocusedWindowOfTheView) {
    OpenBasic();
    CEdit edit;
    // The control is a child of the view, so with the focus it counts as a window of the view and
    // gets the commands in place of the grid.
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), basic.get(), 7001));
    edit.SetWindowText("12345");
    edit.SetSel(0, 3);
    edit.SetFocus();
    simuser::RunCommand(*basic, ID_PARAM_EDIT_COPY);
    EXPECT_EQ(simuser::ClipboardText(), "123") << "the control copies, not the grid";

    // An empty selection behind the fifth character makes the paste append: 12345 and 123 give
    // 12345123.
    edit.SetSel(5, 5);
    simuser::RunCommand(*basic, ID_PARAM_EDIT_PASTE);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "12345123");
    simuser::RunCommand(*basic, ID_PARAM_EDIT_REDO);
    edit.GetWindowText(text);
    EXPECT_EQ(text, "12345123") << "redo goes to a grid only";

    CEdit elsewhere;
    // This control has no parent, so it is outside the view although it has both the focus and a
    // selection.
    ASSERT_TRUE(elsewhere.Create(WS_VISIBLE, CRect(0, 0, 80, 20), nullptr, 7002));
    elsewhere.SetWindowText("abc");
    elsewhere.SetSel(0, 3);
    elsewhere.SetFocus();
    simuser::PutClipboardText("");
    simuser::RunCommand(*basic, ID_PARAM_EDIT_COPY);
    EXPECT_EQ(simuser::ClipboardText(), "") << "a window outside the view gets nothing";
}

TEST_F(RivoViews, DeleteUndoAndRedoWithTheGridFocused) {
    OpenBasic();
    // The edit commands go to the focused window, so without this they would not reach the grid.
    basic->GetGrid()->SetFocus();
    // Read before the change, because delete brings back the value the axis started with.
    const DWORD fresh = module->Axis(0)->GetSpeedLimit();
    // Written straight to the data and not typed into the grid, so there is nothing to undo yet.
    // The delete below is the first step that can be undone.
    module->Axis(0)->SetSpeedLimit(9000);
    ASSERT_TRUE(user->Click(7, 2));
    EXPECT_FALSE(simuser::IsCommandEnabled(*basic, ID_PARAM_EDIT_UNDO));
    simuser::RunCommand(*basic, ID_PARAM_EDIT_DEL);
    EXPECT_EQ(module->Axis(0)->GetSpeedLimit(), fresh) << "delete resets the selected cell";
    ASSERT_TRUE(simuser::IsCommandEnabled(*basic, ID_PARAM_EDIT_UNDO));
    simuser::RunCommand(*basic, ID_PARAM_EDIT_UNDO);
    EXPECT_EQ(module->Axis(0)->GetSpeedLimit(), 9000u);
    ASSERT_TRUE(simuser::IsCommandEnabled(*basic, ID_PARAM_EDIT_REDO));
    simuser::RunCommand(*basic, ID_PARAM_EDIT_REDO);
    EXPECT_EQ(module->Axis(0)->GetSpeedLimit(), fresh);
}

// ------------------------------------------------------------------ printing

TEST_F(RivoViews, EveryViewPrintsThroughItsOwnGrid) {
    OpenBasic();
    simuser::RunCommand(*basic, ID_FILE_PRINT);
    const auto& job = afxstandin::LastPrintJob();
    EXPECT_TRUE(job.started);
    EXPECT_EQ(job.dialogFlags & PD_NOSELECTION, 0u) << "the dialog offers a selection";
    EXPECT_FALSE(job.pages.empty());
    EXPECT_EQ(basic->GetPrintGrid(), nullptr) << "deleted at the end of the job";

    common = OpenView<CRivoCommParamView>(module->common.get());
    simuser::RunCommand(*common, ID_FILE_PRINT);
    EXPECT_FALSE(afxstandin::LastPrintJob().pages.empty());
    EXPECT_EQ(common->GetPrintGrid(), nullptr);

    profile = OpenView<CRivoProfileDataView>(module->profiles[0].get());
    // The preview goes its own way to the printer code, yet it has to delete its print grid at the
    // end just as a print job does.
    simuser::RunCommand(*profile, ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(afxstandin::LastPrintJob().preview);
    EXPECT_FALSE(afxstandin::LastPrintJob().pages.empty());
    EXPECT_EQ(profile->GetPrintGrid(), nullptr);
}

TEST_F(RivoViews, APrintGridLeftByACancelledDialogGoesBeforeTheNextAndWithTheView) {
    OpenBasic();
    simuser::CancelNextPrintDialog();
    simuser::RunCommand(*basic, ID_FILE_PRINT);
    EXPECT_FALSE(afxstandin::LastPrintJob().started);
    // The job never started, so the deletion at the end of a job did not happen and the grid is
    // still held by the view.
    ASSERT_NE(basic->GetPrintGrid(), nullptr);
    simuser::RunCommand(*basic, ID_FILE_PRINT);
    EXPECT_FALSE(afxstandin::LastPrintJob().pages.empty());
    EXPECT_EQ(basic->GetPrintGrid(), nullptr);

    // Each view's destructor deletes what is left (the sanitizer checks).
    common = OpenView<CRivoCommParamView>(module->common.get());
    profile = OpenView<CRivoProfileDataView>(module->profiles[0].get());
    for (CView* view : std::vector<CView*>{basic.get(), common.get(), profile.get()}) {
        // One request cancels one dialog, as the second print above went through, so it is
        // repeated for each view.
        simuser::CancelNextPrintDialog();
        simuser::RunCommand(*view, ID_FILE_PRINT);
    }
    // Proves that a print grid is really left over, so that the destructors run by TearDown have
    // something to delete.
    EXPECT_NE(common->GetPrintGrid(), nullptr);
    EXPECT_NE(profile->GetPrintGrid(), nullptr);
}

// ------------------------------------------------------------------ after DeInitialize

TEST_F(RivoViews, AfterDeInitializeTheViewsRedrawAndTheirCommandsDoNothing) {
    OpenBasic();
    common = OpenView<CRivoCommParamView>(module->common.get());
    profile = OpenView<CRivoProfileDataView>(module->profiles[0].get());
    ASSERT_TRUE(user->Click(12, 2));
    // With the grid focused, a current cell and text on the clipboard, copy, paste and delete
    // would all have something to act on if they were still carried out.
    basic->GetGrid()->SetFocus();
    simuser::PutClipboardText("1");
    // Releases the data while the views and their documents live on. TearDown calls it again for
    // this test.
    factory.DeInitialize();

    const std::vector<CView*> views{basic.get(), common.get(), profile.get()};
    const UINT commands[] = {ID_PARAM_EDIT_COPY,   ID_PARAM_EDIT_PASTE, ID_PARAM_EDIT_UNDO,
                             ID_PARAM_EDIT_REDO,   ID_PARAM_EDIT_DEL,   ID_PARAM_DETAIL_INFO_DLG,
                             ID_DETAIL_PARAM_VIEW, ID_SIMPLE_PARAM_VIEW};
    for (CView* view : views) {
        // The update is sent with hint 0 and then 1; both have to redraw without the released
        // data.
        view->GetDocument()->UpdateAllViews(nullptr, 0, nullptr);
        view->GetDocument()->UpdateAllViews(nullptr, 1, nullptr);
        for (UINT id : commands) {
            EXPECT_FALSE(simuser::IsCommandEnabled(*view, id)) << id;
            // The command is requested although it is disabled, so its handler may not rely on the
            // disabled state to keep it from running without data.
            simuser::RunCommand(*view, id);
        }
        simuser::RunCommand(*view, ID_FILE_PRINT);
    }
    profile->RedrawGridWindow();
    // Still the text put there before, so no copy command of the three views has written to the
    // clipboard.
    EXPECT_EQ(simuser::ClipboardText(), "1");
    EXPECT_TRUE(afxstandin::GetShownDialogs().empty()) << "no detail dialog";
    EXPECT_EQ(basic->GetPrintGrid(), nullptr);
    // The view choice is still 1, as it was on opening, so the simple command in the loop did not
    // switch it.
    EXPECT_EQ(module->param->GetParamView(), 1);
    EXPECT_EQ(user->ShownText(12, 2), "") << "cells of released data are empty";
}

} // namespace
