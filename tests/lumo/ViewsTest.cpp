// The three Lumo views on the documents of a module registered with the factory, as the tool
// opens them: set-up, updates, the tool's commands through the simulated user, and printing
// through the view's own grid on the stand-in's recording printer.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "AbstractParamInterface.h"
#include "GridTestSupport.h"
#include "LoadedLibrary.h"
#include "LumoModuleFixture.h"
#include "lumo/LumoDuzozEvadModuleFactory.h"
#include "lumo/data/LumoAxisBasicParam.h"
#include "lumo/data/LumoAxisCommonParam.h"
#include "lumo/dialogs/LumoParamDetailDlg.h"
#include "lumo/grids/LumoBasicParamGridWnd.h"
#include "lumo/grids/LumoComParamGridWnd.h"
#include "lumo/grids/LumoProfileGridWnd.h"
#include "lumo/views/LumoAxisBasicParamView.h"
#include "lumo/views/LumoAxisComParamView.h"
#include "lumo/views/LumoAxisProfileView.h"
#include "lumo/views/LumoViewCommands.h"
#include "mfc/Controls.h"
#include "mfc/WindowPos.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace {

using testsupport::kHighlight;
using testsupport::kWhite;

// A test calls OpenBasic, OpenCommon or OpenProfile, which registers a module with the factory and
// then opens the view on one of its documents. The grid driver `user` is set by OpenBasic alone;
// tests of the other views ask their grid directly and must not use CurrentCol.
class ViewsTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
    }
    void TearDown() override {
        // The views go first, while their documents still exist, because an MFC view takes itself
        // off its document when it is destroyed.
        basic.reset();
        common.reset();
        profile.reset();
        if (module) {
            // The watching views are owned by `owned` and live until the fixture is destroyed,
            // which is after the module is gone. They have to leave their documents here, or they
            // would later refer to deleted ones. A view that has no document any more is passed
            // over.
            for (CView* v : extra)
                v->GetDocument() ? v->GetDocument()->RemoveView(v) : void();
            // Runs before the module is reset, so the registered documents still exist while the
            // factory lets go of them.
            factory.DeInitialize();
        }
        extra.clear();
        module.reset();
        simuser::Reset();
    }

    void OpenModule(int axes = 4, WORD type = 13) {
        module = std::make_unique<testsupport::LumoModule>("Lumo1", axes, type, 0x300);
        module->Register(factory);
    }
    // A view as the host creates it with its frame: the window, the document, the first update.
    template <class View> std::unique_ptr<View> OpenView(CDocument* doc) {
        // Made through its runtime class, as an MFC document template makes its views.
        std::unique_ptr<View> view(static_cast<View*>(RUNTIME_CLASS(View)->CreateObject()));
        EXPECT_TRUE(view->Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 1));
        // The view must be on its document before the first update, since that update builds the
        // grid from the document.
        doc->AddView(view.get());
        view->OnInitialUpdate();
        return view;
    }
    void OpenBasic(int axes = 4, WORD type = 13) {
        OpenModule(axes, type);
        basic = OpenView<CLumoAxisBasicParamView>(module->param.get());
        // The driver holds on to the view's grid, so it can be made only once the first update has
        // built one.
        user = std::make_unique<simuser::CGridDriver>(*basic->GetGrid());
        simuser::Reset();
    }
    void OpenCommon() {
        OpenModule();
        // Reset comes before the view opens here, unlike in the other two, so whatever opening
        // sends stays in the log. A test that counts messages has to reset again first.
        simuser::Reset();
        common = OpenView<CLumoAxisComParamView>(module->common.get());
    }
    void OpenProfile() {
        OpenModule();
        // Set before the view opens, so the grid starts out with 30 rows.
        module->profiles[0]->SetAxisStepNum(30);
        profile = OpenView<CLumoAxisProfileView>(module->profiles[0].get());
        simuser::Reset();
    }
    // A second view of the same document, to see what the document tells its views.
    CView& WatchingView(CDocument* doc) {
        // This view gets no window; it just counts the updates its document sends. Take the
        // starting count after adding it, and compare against that.
        auto* v = new CView();
        owned.emplace_back(v);
        doc->AddView(v);
        extra.push_back(v);
        return *v;
    }
    static std::set<ROWCOL> HiddenRows(CGXGridCore& grid) {
        std::set<ROWCOL> hidden;
        // Rows are counted from 1, as row 0 holds the column headers.
        for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r)
            if (grid.IsRowHidden(r))
                hidden.insert(r);
        return hidden;
    }
    static std::vector<afxstandin::LoggedMessage> CommMessages() {
        std::vector<afxstandin::LoggedMessage> out;
        for (const auto& m : simuser::MainWindowMessages())
            if (m.message == WM_COMM_PARAM_CHANGED)
                out.push_back(m);
        return out;
    }
    // Matches the whole text of a drawn record in the last job, not a part of it. Two cells with
    // the same text cannot be told apart this way.
    static bool Printed(const CString& text) {
        for (const DrawRecord& r : afxstandin::LastPrintJob().records)
            if (r.kind == DrawRecord::Text && r.text == text)
                return true;
        return false;
    }
    // Returns 0 when there is no current cell.
    ROWCOL CurrentCol() {
        ROWCOL r = 0, c = 0;
        return user->GetCurrentCell(r, c) ? c : 0;
    }

    CLumoDuzozEvadModuleFactory factory;
    std::unique_ptr<testsupport::LumoModule> module;
    std::unique_ptr<CLumoAxisBasicParamView> basic;
    std::unique_ptr<CLumoAxisComParamView> common;
    std::unique_ptr<CLumoAxisProfileView> profile;
    std::unique_ptr<simuser::CGridDriver> user;
    // Owns the views that `extra` lists by plain pointer for detaching.
    std::vector<std::unique_ptr<CView>> owned;
    std::vector<CView*> extra;
};

// ------------------------------------------------------------------ basic view

TEST_F(ViewsTest, BasicViewSetsItsGridUp) {
    OpenBasic();
    CLumoBasicParamGridWnd* grid = basic->GetGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetDlgCtrlID(), 20000);
    EXPECT_EQ(grid->GetParent(), basic.get());
    EXPECT_EQ(grid->GetOwnerWnd(), basic.get());
    EXPECT_EQ(basic->GetModuleAxis(), 4);
    EXPECT_EQ(basic->GetAxisBasicParam(), module->param->GetAxisParameterData());

    basic->MoveWindow(0, 0, 1000, 640);
    basic->SendMessage(WM_SIZE, 0, MAKELONG(1000, 640));
    CRect rect;
    grid->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates, so the rectangle is turned into the view's own
    // before it is compared.
    basic->ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(0, 0, 1000, 640)) << "the grid fills the view";
    EXPECT_TRUE(grid->IsWindowVisible());

    // One label cell per parameter group.
    const ROWCOL groups[][2] = {{1, 19}, {20, 43}, {44, 48}, {49, 58}, {59, 68}};
    // The first and last row of a group must both report one merged cell in column 0 that starts
    // at the group's first row. For {20, 43}, asking at row 43 has to give a range whose top is
    // 20.
    for (const auto& g : groups)
        for (ROWCOL r : {g[0], g[1]}) {
            CGXRange covered;
            ASSERT_NE(grid->GetCoveredCellsRowCol(r, 0, covered), nullptr) << r;
            EXPECT_EQ(covered.top, g[0]) << r;
            EXPECT_GE(covered.bottom, g[1]) << r;
        }
    EXPECT_NE(grid->GetRegisteredControl(52529), nullptr);

    // Starting at -1 shows that the zeros come from the call and not from the initial values.
    int lo = -1, hi = -1;
    basic->GetScrollRange(SB_VERT, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 0);
    basic->GetScrollRange(SB_HORZ, &lo, &hi);
    EXPECT_EQ(hi, 0) << "the view never scrolls; its grid does";
}

TEST_F(ViewsTest, BasicViewCurrentCellFollowsTheActiveAxis) {
    OpenBasic();
    ASSERT_TRUE(user->Click(12, 3));
    // Axes count from 0 and the first one sits in column 2, so axis 2 belongs in column 4. The row
    // stays where the click put it.
    int axis = 2;
    module->param->SetActiveAxisNum(axis);
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(r, 12u);
    EXPECT_EQ(c, 4u);
    EXPECT_EQ(user->TextColor(0, 4), kWhite);
    EXPECT_TRUE(user->IsBold(0, 4));
    EXPECT_EQ(user->Interior(0, 4), kHighlight);
    EXPECT_NE(user->Interior(0, 3), kHighlight);

    // The tool's redraw with the hint mask only redraws; without it the cell follows again.
    ASSERT_TRUE(user->Click(12, 2));
    // The click has moved the cell to column 2. Hint 0xFF02 leaves it there, while 0x0F02, which
    // differs only in its top four bits, brings it back to column 4.
    factory.ReDrawUpdatedViews(0xFF02);
    EXPECT_EQ(CurrentCol(), 2u);
    factory.ReDrawUpdatedViews(0x0F02);
    EXPECT_EQ(CurrentCol(), 4u);
}

TEST_F(ViewsTest, BasicViewIgnoresAnActiveAxisTheModuleDoesNotHold) {
    OpenBasic(2);
    ASSERT_TRUE(user->Click(12, 3));
    // Two axes take indexes 0 and 1, in columns 2 and 3. These three values lie outside that
    // range, so the cell must stay at row 12, column 3.
    for (int axis : {3, -1, 4}) {
        module->param->SetActiveAxisNum(axis);
        ROWCOL r = 0, c = 0;
        ASSERT_TRUE(user->GetCurrentCell(r, c)) << axis;
        EXPECT_EQ(r, 12u) << axis;
        EXPECT_EQ(c, 3u) << axis;
    }
}

// ------------------------------------------------------------------ detail dialog

TEST_F(ViewsTest, DetailDialogOpensAtTheCurrentCellAndIsDisabledWhileOpen) {
    OpenBasic();
    ASSERT_TRUE(simuser::IsCommandEnabled(*basic, ID_PARAM_DETAIL_INFO_DLG));
    // Row 45 lies in the third label group, rows 44 to 48, and column 4 is the third axis. The
    // dialog counts groups from 0 and axes from 1, so it reports 2 and 3, while Axis(2) in the
    // module counts from 0.
    ASSERT_TRUE(user->Click(45, 4));
    const int before = module->Axis(2)->GetManualLowSpeed();
    bool ran = false;
    // The script has to be in place before the command runs, because the dialog opens and closes
    // within RunCommand. The flag `ran` proves that the checks inside were reached; without it a
    // dialog that never opened would go unnoticed there.
    afxstandin::ScriptDialog(IDCANCEL, [&](CDialog& dialog) {
        auto& d = static_cast<CLumoParamDetailDlg&>(dialog);
        ran = true;
        EXPECT_EQ(d.GetGroupNumber(), 2);
        EXPECT_EQ(d.GetAxisNumber(), 3);
        EXPECT_EQ(d.GetAxisCount(), 4);
        EXPECT_NE(d.GetParamData(), module->param->GetAxisParameterData()) << "the dialog edits a copy";
        EXPECT_FALSE(simuser::IsCommandEnabled(*basic, ID_PARAM_DETAIL_INFO_DLG));
        simuser::CGridDriver dialogUser(*d.GetGrid());
        EXPECT_TRUE(dialogUser.EnterText(45, 4, "200"));
    });
    simuser::RunCommand(*basic, ID_PARAM_DETAIL_INFO_DLG);
    EXPECT_TRUE(ran);
    EXPECT_EQ(module->Axis(2)->GetManualLowSpeed(), before) << "Cancel drops the copy";
    EXPECT_TRUE(simuser::IsCommandEnabled(*basic, ID_PARAM_DETAIL_INFO_DLG));
}

TEST_F(ViewsTest, DetailDialogOkTakesTheCopyAndTellsTheProfileOfAChangedSpeedLimit) {
    OpenBasic();
    CView& profile0 = WatchingView(module->profiles[0].get());
    CView& profile1 = WatchingView(module->profiles[1].get());
    // Counted after both views are attached, so a later rise comes from the dialog alone. Column 3
    // is the axis with index 1, so only profiles[1] may be told.
    const int updates0 = profile0.GetUpdateCount();
    const int updates1 = profile1.GetUpdateCount();
    ASSERT_TRUE(user->Click(8, 3));
    afxstandin::ScriptDialog(IDOK, [&](CDialog& dialog) {
        simuser::CGridDriver dialogUser(*static_cast<CLumoParamDetailDlg&>(dialog).GetGrid());
        EXPECT_TRUE(dialogUser.EnterText(8, 3, "9000"));
    });
    simuser::RunCommand(*basic, ID_PARAM_DETAIL_INFO_DLG);
    EXPECT_EQ(module->Axis(1)->GetSpeedLimit(), 9000);
    EXPECT_GT(profile1.GetUpdateCount(), updates1) << "axis 2's profile follows its new limit";
    EXPECT_EQ(profile0.GetUpdateCount(), updates0);
}

// ------------------------------------------------------------------ row-set commands

TEST_F(ViewsTest, BasicSimpleRowsUpdateEveryViewOfTheDocument) {
    OpenBasic();
    CView& other = WatchingView(module->param.get());
    const int before = other.GetUpdateCount();
    // The document starts with the detailed rows, and the command for the set already on show is
    // disabled. GetParamView gives 0 for the simple set and 1 for the detailed one.
    EXPECT_FALSE(simuser::IsCommandEnabled(*basic, ID_DETAIL_PARAM_VIEW));
    ASSERT_TRUE(simuser::IsCommandEnabled(*basic, ID_SIMPLE_PARAM_VIEW));
    simuser::RunCommand(*basic, ID_SIMPLE_PARAM_VIEW);
    EXPECT_EQ(module->param->GetParamView(), 0);
    const std::set<ROWCOL> simple{5,  10, 11, 12, 14, 15, 16, 24, 26, 27, 29, 31,
                                  32, 33, 34, 35, 38, 40, 41, 42, 54, 55, 56};
    EXPECT_EQ(HiddenRows(*basic->GetGrid()), simple);
    EXPECT_EQ(other.GetUpdateCount(), before + 1);
    EXPECT_EQ(other.GetLastHint(), 0);
    EXPECT_FALSE(simuser::IsCommandEnabled(*basic, ID_SIMPLE_PARAM_VIEW));
    EXPECT_TRUE(simuser::IsCommandEnabled(*basic, ID_DETAIL_PARAM_VIEW));

    simuser::RunCommand(*basic, ID_DETAIL_PARAM_VIEW);
    EXPECT_EQ(module->param->GetParamView(), 1);
    // Rows 27 and 31 are hidden in the detailed set too, so going back does not show all rows.
    EXPECT_EQ(HiddenRows(*basic->GetGrid()), (std::set<ROWCOL>{27, 31}));
}

TEST_F(ViewsTest, ProfileSimpleRowsHideColumnsAndUpdateNoOtherView) {
    OpenProfile();
    CView& other = WatchingView(module->profiles[0].get());
    const int before = other.GetUpdateCount();
    simuser::RunCommand(*profile, ID_SIMPLE_PARAM_VIEW);
    EXPECT_EQ(module->profiles[0]->GetProfileView(), 0);
    // The simple set keeps columns 1 to 8 and hides 9 to 13.
    for (ROWCOL c = 1; c <= 13; ++c)
        EXPECT_EQ(profile->GetGrid()->IsColHidden(c), c >= 9) << c;
    // The choice is stored in the document, yet no update goes out, so another view on the same
    // profile is not told of it. The basic view's command does send one.
    EXPECT_EQ(other.GetUpdateCount(), before);
    EXPECT_TRUE(simuser::IsCommandEnabled(*profile, ID_DETAIL_PARAM_VIEW));
    simuser::RunCommand(*profile, ID_DETAIL_PARAM_VIEW);
    EXPECT_FALSE(profile->GetGrid()->IsColHidden(9));
    EXPECT_TRUE(simuser::IsCommandEnabled(*profile, ID_PROFILE_STEP_DLG)) << "handled, and does nothing";
}

TEST_F(ViewsTest, ProfileViewFollowsTheStepCount) {
    OpenProfile();
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(profile->GetGrid()->GetCurrentCell(r, c));
    EXPECT_EQ(r, 1u);
    EXPECT_EQ(c, 1u);
    EXPECT_EQ(profile->GetGrid()->GetRowCount(), 30u);
    module->profiles[0]->SetAxisStepNum(12);
    CView& sender = WatchingView(module->profiles[0].get());
    // UpdateAllViews leaves out the view given as sender. Passing the watching view makes sure
    // that the profile view itself gets the update.
    module->profiles[0]->UpdateAllViews(&sender, 0, nullptr);
    EXPECT_EQ(profile->GetGrid()->GetRowCount(), 12u);
    module->profiles[0]->SetAxisStepNum(20);
    // Redrawing reads the step count again by itself, so the rows go from 12 to 20 with no update
    // from the document.
    profile->RedrawGridWindow();
    EXPECT_EQ(profile->GetGrid()->GetRowCount(), 20u);
}

// ------------------------------------------------------------------ common view

TEST_F(ViewsTest, CommonViewHidesRow3AndTellsTheToolOfEveryUpdate) {
    OpenCommon();
    CLumoComParamGridWnd* grid = common->GetGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->IsRowHidden(3));
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(grid->GetCurrentCell(r, c));
    EXPECT_EQ(r, 1u);
    EXPECT_EQ(c, 2u);

    module->common->GetAxisCommParameter()->SetCommonChoice6(1);
    // Drops what opening the view has sent, so that exactly the two updates below are counted.
    simuser::Reset();
    module->common->UpdateAllViews(nullptr, 0, nullptr);
    module->common->UpdateAllViews(nullptr, 7, nullptr);
    const auto sent = CommMessages();
    ASSERT_EQ(sent.size(), 2u) << "also when nothing changed, whatever the hint";
    for (const auto& m : sent) {
        // The message carries the address of the module's config, not a copy, so it is good only
        // while the module lives.
        EXPECT_EQ(m.wParam, reinterpret_cast<WPARAM>(&module->config));
        EXPECT_EQ(m.lParam, 1);
    }
}

TEST_F(ViewsTest, ActivationHandsTheFocusToTheGrid) {
    OpenCommon();
    CView other;
    simuser::Reset();
    // None of these three may hand over the focus: the first activates another view, the second is
    // a deactivation, and the third names no view that loses activation. Only activation of this
    // view in place of another one counts.
    common->OnActivateView(TRUE, &other, common.get());
    common->OnActivateView(FALSE, common.get(), &other);
    common->OnActivateView(TRUE, common.get(), nullptr);
    // The hand-over is posted, not done at once. Without this pump the empty log would prove
    // nothing.
    afxstandin::PumpPostedMessages();
    EXPECT_TRUE(simuser::StatusBarLog().empty()) << "nothing posted yet";

    common->OnActivateView(TRUE, common.get(), &other);
    afxstandin::PumpPostedMessages();
    // The grid knows the focus came from its view and shows the current cell's range.
    EXPECT_FALSE(simuser::StatusBarLog().empty());
}

TEST_F(ViewsTest, TheWheelFocusesTheGrid) {
    OpenBasic();
    // The view takes the focus first, so the grid can have it afterwards only because of the
    // wheel. The high word 120 is one notch.
    basic->SetFocus();
    basic->SendMessage(WM_MOUSEWHEEL, MAKELONG(0, 120), 0);
    EXPECT_EQ(CWnd::GetFocus(), basic->GetGrid());
}

// ------------------------------------------------------------------ edit commands

TEST_F(ViewsTest, EditCommandsGoToTheFocusedControl) {
    OpenBasic();
    CEdit edit;
    // The edit control is a child of the view, which is what lets the view's commands reach it.
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), basic.get(), 7001));
    edit.SetWindowText("12345");
    edit.SetSel(0, 3);
    edit.SetFocus();

    simuser::RunCommand(*basic, ID_PARAM_EDIT_COPY);
    EXPECT_EQ(simuser::ClipboardText(), "123") << "the control copies, not the grid";

    // Puts the caret at the end with nothing selected, so the paste adds "123" after "12345" and
    // replaces nothing.
    edit.SetSel(5, 5);
    simuser::RunCommand(*basic, ID_PARAM_EDIT_PASTE);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "12345123");

    // Redo is tried before undo, so the text still holds the paste and any effect on it would
    // show.
    simuser::RunCommand(*basic, ID_PARAM_EDIT_REDO);
    edit.GetWindowText(text);
    EXPECT_EQ(text, "12345123") << "redo goes to a grid only";
    simuser::RunCommand(*basic, ID_PARAM_EDIT_UNDO);
    edit.GetWindowText(text);
    EXPECT_EQ(text, "12345");
}

TEST_F(ViewsTest, EditCommandsOutsideTheViewDoNothing) {
    OpenBasic();
    CEdit elsewhere;
    // This control has no parent, so the focus lies outside the view. Its text is selected, so a
    // copy that did reach it would put "abc" on the clipboard.
    ASSERT_TRUE(elsewhere.Create(WS_VISIBLE, CRect(0, 0, 80, 20), nullptr, 7002));
    elsewhere.SetWindowText("abc");
    elsewhere.SetSel(0, 3);
    elsewhere.SetFocus();
    simuser::RunCommand(*basic, ID_PARAM_EDIT_COPY);
    EXPECT_EQ(simuser::ClipboardText(), "");
}

TEST_F(ViewsTest, CopyDeleteUndoAndRedoWithTheGridFocused) {
    OpenBasic();
    basic->GetGrid()->SetFocus();
    // Two rows by two columns: the copy holds the text as shown, units included, with a tab
    // between columns and a line break after each row.
    ASSERT_TRUE(user->DragSelect(9, 2, 10, 3));
    ASSERT_TRUE(simuser::IsCommandEnabled(*basic, ID_PARAM_EDIT_COPY));
    simuser::RunCommand(*basic, ID_PARAM_EDIT_COPY);
    EXPECT_EQ(simuser::ClipboardText(), "500 ms\t500 ms\r\n1000 ms\t1000 ms\r\n");
    EXPECT_EQ(::GetOpenClipboardWindow(), nullptr) << "the clipboard is left closed";

    // Set straight in the data, so the grid has nothing to undo yet. 9000 differs from the reset
    // value of 100000, which makes delete, undo and redo each visible.
    module->Axis(0)->SetSpeedLimit(9000);
    ASSERT_TRUE(user->Click(8, 2));
    EXPECT_FALSE(simuser::IsCommandEnabled(*basic, ID_PARAM_EDIT_UNDO));
    simuser::RunCommand(*basic, ID_PARAM_EDIT_DEL);
    EXPECT_EQ(module->Axis(0)->GetSpeedLimit(), 100000) << "delete resets the selected cell";
    ASSERT_TRUE(simuser::IsCommandEnabled(*basic, ID_PARAM_EDIT_UNDO));
    simuser::RunCommand(*basic, ID_PARAM_EDIT_UNDO);
    EXPECT_EQ(module->Axis(0)->GetSpeedLimit(), 9000);
    ASSERT_TRUE(simuser::IsCommandEnabled(*basic, ID_PARAM_EDIT_REDO));
    simuser::RunCommand(*basic, ID_PARAM_EDIT_REDO);
    EXPECT_EQ(module->Axis(0)->GetSpeedLimit(), 100000);
}

TEST_F(ViewsTest, EnableRules) {
    OpenBasic();
    for (CView* view : {static_cast<CView*>(basic.get())}) {
        EXPECT_TRUE(simuser::IsCommandEnabled(*view, ID_PARAM_EDIT_DEL)) << "also with no selection";
        EXPECT_FALSE(simuser::IsCommandEnabled(*view, ID_PARAM_EDIT_PASTE));
        // Paste depends on the clipboard holding text, so it is asked once before and once after
        // this line.
        simuser::PutClipboardText("1");
        EXPECT_TRUE(simuser::IsCommandEnabled(*view, ID_PARAM_EDIT_PASTE));
        EXPECT_FALSE(simuser::IsCommandEnabled(*view, ID_PARAM_EDIT_REDO));
        EXPECT_FALSE(simuser::IsCommandEnabled(*view, ID_PARAM_EDIT_UNDO)) << "nothing done yet";
        EXPECT_TRUE(simuser::IsCommandEnabled(*view, ID_PARAM_EDIT_COPY))
            << "the current cell is a range to copy";
    }
    // Before its first update a view has no grid: nothing to copy, undo or redo.
    CLumoAxisComParamView fresh;
    EXPECT_FALSE(simuser::IsCommandEnabled(fresh, ID_PARAM_EDIT_COPY));
    EXPECT_FALSE(simuser::IsCommandEnabled(fresh, ID_PARAM_EDIT_UNDO));
    // Delete is enabled even with no grid, so its handler must cope with that case itself.
    EXPECT_TRUE(simuser::IsCommandEnabled(fresh, ID_PARAM_EDIT_DEL));
    EXPECT_FALSE(simuser::IsCommandEnabled(fresh, ID_DETAIL_PARAM_VIEW)) << "the common view has no row sets";
}

// ------------------------------------------------------------------ printing

TEST_F(ViewsTest, BasicViewPrintsThroughItsOwnGrid) {
    OpenBasic();
    simuser::RunCommand(*basic, ID_FILE_PRINT);
    const auto& job = afxstandin::LastPrintJob();
    EXPECT_TRUE(job.started);
    EXPECT_EQ(job.dialogFlags & PD_NOSELECTION, 0u) << "the dialog offers a selection";
    EXPECT_EQ(job.dialogInstance, AfxGetInstanceHandle());
    ASSERT_FALSE(job.pages.empty());
    EXPECT_EQ(job.pages.front(), 1u);
    // The header text of column 2 among the drawn records shows that the page came from the grid.
    EXPECT_TRUE(Printed(basic->GetGrid()->GetColHeaderText(2)));
    EXPECT_EQ(basic->GetPrintGrid(), nullptr) << "deleted at the end of the job";

    simuser::RunCommand(*basic, ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(afxstandin::LastPrintJob().preview);
    EXPECT_EQ(afxstandin::LastPrintJob().pages, std::vector<UINT>{1});
}

TEST_F(ViewsTest, APrintGridLeftByACancelledDialogGoesBeforeTheNext) {
    OpenBasic();
    // Cancels one dialog only; the second print below goes through. A cancelled job never reaches
    // the end at which the print grid is deleted, so the view still holds it, hidden, with the
    // desktop as parent.
    simuser::CancelNextPrintDialog();
    simuser::RunCommand(*basic, ID_FILE_PRINT);
    EXPECT_FALSE(afxstandin::LastPrintJob().started);
    ASSERT_NE(basic->GetPrintGrid(), nullptr);
    EXPECT_EQ(basic->GetPrintGrid()->GetParent(), CWnd::GetDesktopWindow());
    EXPECT_FALSE(basic->GetPrintGrid()->IsWindowVisible());
    simuser::RunCommand(*basic, ID_FILE_PRINT);
    EXPECT_FALSE(afxstandin::LastPrintJob().pages.empty());
    EXPECT_EQ(basic->GetPrintGrid(), nullptr);

    simuser::CancelNextPrintDialog();
    simuser::RunCommand(*basic, ID_FILE_PRINT);
    EXPECT_NE(basic->GetPrintGrid(), nullptr) << "the view's destructor deletes it (the sanitizer checks)";
}

TEST_F(ViewsTest, CommonAndProfileViewsPrint) {
    OpenCommon();
    simuser::RunCommand(*common, ID_FILE_PRINT);
    EXPECT_FALSE(afxstandin::LastPrintJob().pages.empty());
    EXPECT_EQ(common->GetPrintGrid(), nullptr);

    module->profiles[0]->SetAxisStepNum(30);
    // Opened on the module that is already there. OpenProfile would make a new module and destroy
    // the one `common` is still showing.
    profile = OpenView<CLumoAxisProfileView>(module->profiles[0].get());
    simuser::RunCommand(*profile, ID_FILE_PRINT);
    EXPECT_FALSE(afxstandin::LastPrintJob().pages.empty());
    EXPECT_EQ(profile->GetPrintGrid(), nullptr);
}

TEST_F(ViewsTest, ProfileViewPrintsItsRowSet) {
    OpenProfile();
    CLumoProfileGridWnd* grid = profile->GetGrid();
    // Printing the detailed set first shows that column 9's header does reach the page, so its
    // absence later is due to the simple set.
    simuser::RunCommand(*profile, ID_FILE_PRINT);
    EXPECT_TRUE(Printed(grid->GetColHeaderText(8)));
    EXPECT_TRUE(Printed(grid->GetColHeaderText(9)));

    simuser::RunCommand(*profile, ID_SIMPLE_PARAM_VIEW);
    simuser::RunCommand(*profile, ID_FILE_PRINT);
    EXPECT_TRUE(Printed(grid->GetColHeaderText(8)));
    for (ROWCOL c = 9; c <= 13; ++c) {
        // Printed looks for text alone. If a hidden column had the same header as column 8, the
        // check below would find that one, so the texts must differ.
        ASSERT_NE(grid->GetColHeaderText(c), grid->GetColHeaderText(8)) << c;
        EXPECT_FALSE(Printed(grid->GetColHeaderText(c))) << c;
    }
}

// ------------------------------------------------------------------ windows that cannot be made

// A view whose grid's window the system cannot make keeps no grid and works on without one;
// a print job whose grid's window cannot be made does not start.
TEST_F(ViewsTest, AGridWithoutItsWindowIsNotKept) {
    OpenBasic();
    // Creation fails for this one command and is allowed again straight after, because the views
    // below need windows of their own.
    afxstandin::SetWindowCreationFails(true);
    simuser::RunCommand(*basic, ID_FILE_PRINT);
    afxstandin::SetWindowCreationFails(false);
    EXPECT_FALSE(afxstandin::LastPrintJob().started);
    EXPECT_EQ(basic->GetPrintGrid(), nullptr);

    module->profiles[0]->SetAxisStepNum(30);
    // Local views, destroyed at the end of the test body and so before TearDown releases their
    // documents.
    CLumoAxisBasicParamView basicView;
    CLumoAxisComParamView commonView;
    CLumoAxisProfileView profileView;
    const std::pair<CView*, CDocument*> views[] = {{&basicView, module->param.get()},
                                                   {&commonView, module->common.get()},
                                                   {&profileView, module->profiles[0].get()}};
    for (const auto& [view, doc] : views) {
        ASSERT_TRUE(view->Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 1));
        doc->AddView(view);
        // The view's own window exists by now, so what fails is the grid's window, made during the
        // first update. The update, the enable check and the delete that follow must then all work
        // with a null grid.
        afxstandin::SetWindowCreationFails(true);
        view->OnInitialUpdate();
        afxstandin::SetWindowCreationFails(false);
        doc->UpdateAllViews(nullptr, 1, nullptr);
        EXPECT_FALSE(simuser::IsCommandEnabled(*view, ID_PARAM_EDIT_COPY));
        simuser::RunCommand(*view, ID_PARAM_EDIT_DEL);
    }
    EXPECT_EQ(basicView.GetGrid(), nullptr);
    EXPECT_EQ(commonView.GetGrid(), nullptr);
    EXPECT_EQ(profileView.GetGrid(), nullptr);
}

// ------------------------------------------------------------------ a document without data

TEST_F(ViewsTest, ADocumentWithoutDataMakesTheCommandsDoNothing) {
    OpenBasic();
    // A real cell is current before the data goes, so copy and delete have a target and their
    // doing nothing is due to the released data.
    ASSERT_TRUE(user->Click(3, 2));
    module->param->ReleaseParamMemory();
    basic->GetGrid()->SetFocus();
    simuser::RunCommand(*basic, ID_SIMPLE_PARAM_VIEW);
    // Still 1, the detailed set: the command was dropped before it changed the document.
    EXPECT_EQ(module->param->GetParamView(), 1);
    simuser::RunCommand(*basic, ID_PARAM_EDIT_COPY);
    simuser::RunCommand(*basic, ID_PARAM_EDIT_DEL);
    EXPECT_EQ(simuser::ClipboardText(), "");
    simuser::RunCommand(*basic, ID_PARAM_DETAIL_INFO_DLG);
    EXPECT_TRUE(afxstandin::GetShownDialogs().empty()) << "no detail dialog";
    simuser::RunCommand(*basic, ID_FILE_PRINT);
    EXPECT_FALSE(afxstandin::LastPrintJob().started);
    EXPECT_EQ(basic->GetPrintGrid(), nullptr);
}

} // namespace
