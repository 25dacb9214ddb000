// The axis-group view as the host opens it on a registered motion module: its row-set commands,
// the focus it keeps across frame activation, the edit commands' routing and its following of
// the document's active group, and its life after the document released its data.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "AxisGroupModuleFixture.h"
#include "LoadedLibrary.h"
#include "axisgroup/grids/AxisGroupParamGridWnd.h"
#include "axisgroup/views/AxisGroupParamView.h"
#include "grid/GridKit.h"
#include "gridkit/ViewCommands.h"
#include "mfc/Controls.h"
#include "mfc/Gdi.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace {

using testsupport::AxisGroupModule;

// Shared ground for the tests below: a registered module whose document has two groups, and a view
// that stays null until a test calls Open. Opening is left to the tests so that some can add
// groups or set the active group first and check what the initial update makes of it.
class AxisGroupViewTest : public testing::Test {
  protected:
    // The library has to be loaded before the module is built on it. The simulated user's state is
    // reset here and again in TearDown, so focus and clipboard contents do not leak from one test
    // into the next.
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
        module = std::make_unique<AxisGroupModule>("Motion1", 0x402);
        module->AddGroup();
        module->AddGroup();
    }
    // The view is taken off the document's list while both still exist, then destroyed, and the
    // module that gives access to the document goes last. The null check covers tests that never
    // opened a view or have already reset it.
    void TearDown() override {
        if (view)
            module->doc->RemoveView(view.get());
        view.reset();
        module.reset();
        simuser::Reset();
    }
    // Builds the view the way MFC does, from its runtime class, and then follows the framework's
    // order: create the window, attach it to the document, run the initial update. The update
    // comes last because the view takes its groups from the document it was added to.
    void Open() {
        view.reset(static_cast<CAxisGroupParamView*>(RUNTIME_CLASS(CAxisGroupParamView)->CreateObject()));
        ASSERT_TRUE(view->Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 1));
        module->doc->AddView(view.get());
        view->OnInitialUpdate();
    }

    // Members are destroyed in reverse order of declaration, so with the module declared first the
    // view would still go before it.
    std::unique_ptr<AxisGroupModule> module;
    std::unique_ptr<CAxisGroupParamView> view;
};

TEST_F(AxisGroupViewTest, OpeningTakesTheDocumentsGroupsAndAGridInViewMode) {
    Open();
    // The view reports 16 although SetUp added just two groups, so this number is not a count of
    // the groups in use.
    EXPECT_EQ(view->GetGroupNum(), 16);
    EXPECT_EQ(view->GetAxisGroupManager(), module->doc->GetAxisGroupData());
    ASSERT_NE(view->GetGrid(), nullptr);
    // Mode 0 is the grid on the screen; the print grid further down is expected in mode 2.
    EXPECT_EQ(view->GetGrid()->GetHostMode(), 0);
    EXPECT_EQ(view->GetGrid()->GetOwnerWnd(), view.get());
    EXPECT_EQ(view->GetDlgItem(19150), view->GetGrid()) << "the grid took over the form's control";
}

// A new view starts with the detailed rows, so the detail command is the disabled one. Running
// either command must change three things together: the document's setting, the grid's rows and
// which of the two commands is enabled.
TEST_F(AxisGroupViewTest, TheRowSetCommandsDisableThemselves) {
    Open();
    EXPECT_FALSE(simuser::IsCommandEnabled(*view, ID_DETAIL_PARAM_VIEW));
    ASSERT_TRUE(simuser::IsCommandEnabled(*view, ID_SIMPLE_PARAM_VIEW));
    simuser::RunCommand(*view, ID_SIMPLE_PARAM_VIEW);
    EXPECT_EQ(module->doc->GetParamView(), 0);
    EXPECT_FALSE(view->GetGrid()->GetShowAll());
    EXPECT_FALSE(simuser::IsCommandEnabled(*view, ID_SIMPLE_PARAM_VIEW));
    EXPECT_TRUE(simuser::IsCommandEnabled(*view, ID_DETAIL_PARAM_VIEW));
    simuser::RunCommand(*view, ID_DETAIL_PARAM_VIEW);
    EXPECT_EQ(module->doc->GetParamView(), 1);
    EXPECT_TRUE(view->GetGrid()->GetShowAll());
    // Delete is enabled while the document has its data; the tests after the release expect the
    // same command disabled.
    EXPECT_TRUE(simuser::IsCommandEnabled(*view, ID_PARAM_EDIT_DEL));
}

// One edit is a child of the view and the other has no parent, which is the difference the view
// has to notice. Both are locals, so they are gone before TearDown destroys the view.
TEST_F(AxisGroupViewTest, LeavingTheFrameRemembersTheFocusInsideTheViewOnly) {
    Open();
    CEdit inside;
    ASSERT_TRUE(inside.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), view.get(), 7001));
    CEdit outside;
    ASSERT_TRUE(outside.Create(WS_VISIBLE, CRect(0, 0, 80, 20), nullptr, 7002));

    outside.SetFocus();
    EXPECT_FALSE(view->SaveFocusControl());
    EXPECT_EQ(view->GetRememberedFocus(), nullptr);

    inside.SetFocus();
    // State 1 is an activation and must leave the remembered focus alone; the 0 passed next is
    // WA_INACTIVE, the case that stores it.
    view->OnActivateFrame(1, nullptr);
    EXPECT_EQ(view->GetRememberedFocus(), nullptr) << "only leaving the frame remembers";
    view->OnActivateFrame(0, nullptr);
    EXPECT_EQ(view->GetRememberedFocus(), &inside);

    // The focus is moved away first, otherwise the check below would pass even if the view
    // restored nothing.
    outside.SetFocus();
    view->OnSetFocus(nullptr);
    EXPECT_EQ(CWnd::GetFocus(), &inside) << "the view hands the focus back";
}

TEST_F(AxisGroupViewTest, TheFormNeverScrollsAndTheGridFillsIt) {
    Open();
    EXPECT_EQ(view->GetTemplateId(), 19154u);
    EXPECT_EQ(view->GetMapMode(), MM_TEXT);
    EXPECT_EQ(view->GetTotalSize(), CSize(0, 0));
    // The size message is sent explicitly with the same 300 x 200 the window was moved to, so the
    // layout code runs with known numbers.
    view->MoveWindow(0, 0, 300, 200);
    view->SendMessage(WM_SIZE, 0, MAKELONG(300, 200));
    for (int bar : {SB_HORZ, SB_VERT}) {
        // Starting from -1 makes the checks fail if the call leaves the outputs untouched, since
        // an empty scroll range is 0 to 0.
        int minPos = -1, maxPos = -1;
        view->GetScrollRange(bar, &minPos, &maxPos);
        EXPECT_EQ(minPos, 0);
        EXPECT_EQ(maxPos, 0) << "bar " << bar;
    }
    CRect grid;
    view->GetGrid()->GetWindowRect(&grid);
    view->ScreenToClient(&grid);
    EXPECT_EQ(grid, CRect(0, 0, 300, 200));
    // The wheel delta travels in the high word of wParam; -120 is one notch towards the user. A
    // zero result means the view did not scroll.
    EXPECT_FALSE(view->SendMessage(WM_MOUSEWHEEL, MAKELONG(0, -120), 0)) << "nothing to scroll";
}

// A cell's editor is a child window of the grid, so remembering the editor itself would tie the
// view to a window the grid controls. The test leaves the view by both routes, frame deactivation
// and view deactivation, and expects the focus back in the grid after either.
TEST_F(AxisGroupViewTest, TheCellEditorsFocusComesBackAsTheGrids) {
    Open();
    CAxisGroupParamGridWnd& grid = *view->GetGrid();
    ASSERT_TRUE(grid.SetCurrentCell(4, 2));
    // The grid hands out its control by the control interface, so a dynamic cast is needed to
    // reach the window side of the same object.
    auto* editor = dynamic_cast<CWnd*>(grid.GetControl(4, 2));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsWindow());
    ASSERT_EQ(editor->GetParent(), &grid);
    editor->SetFocus();
    view->OnActivateFrame(WA_INACTIVE, nullptr);
    EXPECT_EQ(view->GetRememberedFocus(), &grid) << "the grid, not its editor";

    CEdit outside;
    ASSERT_TRUE(outside.Create(WS_VISIBLE, CRect(0, 0, 80, 20), nullptr, 7002));
    outside.SetFocus();
    // WM_SETFOCUS carries in wParam the window that is losing the focus, here the outside edit.
    view->SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(outside.GetSafeHwnd()), 0);
    EXPECT_EQ(CWnd::GetFocus(), &grid);

    editor->SetFocus();
    // This second view is never given a window; it serves just as the view being activated.
    CAxisGroupParamView other;
    view->OnActivateView(FALSE, &other, view.get());
    outside.SetFocus();
    view->SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(outside.GetSafeHwnd()), 0);
    // Either the grid or one of its children is accepted here, because the grid may pass the focus
    // on to its current cell's editor.
    EXPECT_TRUE(CWnd::GetFocus() == &grid || grid.IsChild(CWnd::GetFocus())) << "back into the grid";
}

TEST_F(AxisGroupViewTest, EditCommandsGoToAFocusedControlOfTheViewOnly) {
    Open();
    CEdit inside;
    ASSERT_TRUE(inside.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), view.get(), 7001));
    inside.SetWindowText("12345");
    // Characters 0 to 3 of "12345" are selected, so a copy that reaches the edit puts "123" on the
    // clipboard.
    inside.SetSel(0, 3);
    inside.SetFocus();
    simuser::RunCommand(*view, ID_PARAM_EDIT_COPY);
    EXPECT_EQ(simuser::ClipboardText(), "123");
    // The caret goes to the end with nothing selected, then redo and delete run; the text must
    // keep its five characters.
    inside.SetSel(5, 5);
    simuser::RunCommand(*view, ID_PARAM_EDIT_REDO);
    simuser::RunCommand(*view, ID_PARAM_EDIT_DEL);
    CString text;
    inside.GetWindowText(text);
    EXPECT_EQ(text, "12345") << "redo and delete go to a grid only";

    CEdit outside;
    ASSERT_TRUE(outside.Create(WS_VISIBLE, CRect(0, 0, 80, 20), nullptr, 7002));
    outside.SetWindowText("abc");
    outside.SetSel(0, 3);
    outside.SetFocus();
    // The first half left "123" on the clipboard. Emptying it shows that the second copy really
    // added nothing, although "abc" is selected in the focused edit.
    simuser::PutClipboardText("");
    simuser::RunCommand(*view, ID_PARAM_EDIT_COPY);
    EXPECT_EQ(simuser::ClipboardText(), "") << "a window outside the view gets nothing";
}

TEST_F(AxisGroupViewTest, TheCurrentCellFollowsTheActiveGroup) {
    // Six more groups join the two from SetUp, giving eight, so that group 7 exists.
    for (int n = 2; n <= 7; ++n)
        module->AddGroup();
    int three = 3;
    module->doc->SetActiveGroupNum(three);
    // The active group was set before the view existed, so it is the initial update that must move
    // the cell.
    Open();
    ROWCOL row = 0, col = 0;
    ASSERT_TRUE(view->GetGrid()->GetCurrentCell(row, col));
    EXPECT_EQ(row, 4u);
    // Group n is shown in column n + 2, after the label column: group 3 gives column 5 and group 7
    // gives column 9.
    EXPECT_EQ(col, 5u);
    LONG highlighted = 0;
    view->GetGrid()->GetHighlightCol(highlighted);
    EXPECT_EQ(highlighted, 5);

    int seven = 7;
    module->doc->SetActiveGroupNum(seven);
    ASSERT_TRUE(view->GetGrid()->GetCurrentCell(row, col));
    EXPECT_EQ(row, 4u);
    EXPECT_EQ(col, 9u);
    view->GetGrid()->GetHighlightCol(highlighted);
    EXPECT_EQ(highlighted, 9);

    module->doc->UpdateAllViews(nullptr, 1, nullptr);
    ASSERT_TRUE(view->GetGrid()->GetCurrentCell(row, col));
    EXPECT_EQ(col, 9u) << "a redraw keeps the cell";

    // 16 is one past the last index of a 16-group view, and by the n + 2 rule -1 would land on
    // label column 1. Such numbers must leave the cell and its highlight where group 7 put them.
    for (int outside : {16, -1, -3}) {
        module->doc->SetActiveGroupNum(outside);
        ASSERT_TRUE(view->GetGrid()->GetCurrentCell(row, col));
        EXPECT_EQ(row, 4u) << outside;
        EXPECT_EQ(col, 9u) << outside;
    }
}

TEST_F(AxisGroupViewTest, AnActiveGroupOutsideTheColumnsOpensWithoutMovingTheCell) {
    for (int outside : {16, -1, -2}) {
        module->doc->SetActiveGroupNum(outside);
        Open();
        ROWCOL row = 0, col = 0;
        EXPECT_FALSE(view->GetGrid()->GetCurrentCell(row, col)) << outside;
        // The start value is neither 0 nor a column, so a call that wrote nothing would be
        // noticed.
        LONG highlighted = -5;
        view->GetGrid()->GetHighlightCol(highlighted);
        EXPECT_EQ(highlighted, 0) << "the highlight stays where a new grid has it: " << outside;
        // Each pass repeats the order of TearDown so that Open can build a fresh view. After the
        // last pass the view is null and TearDown skips it.
        module->doc->RemoveView(view.get());
        view.reset();
    }
}

TEST_F(AxisGroupViewTest, PrintingRunsOnAGridOfItsOwnAndEndsWithIt) {
    Open();
    CPrintInfo info;
    // The print calls follow MFC's order: prepare creates the print grid, begin sets it up for the
    // printer, and end destroys it. The screen grid is left out of the job.
    view->OnPreparePrinting(&info);
    ASSERT_NE(view->GetPrintGrid(), nullptr);
    EXPECT_EQ(view->GetPrintGrid()->GetHostMode(), 2);
    // With PD_NOSELECTION clear, the print dialog can offer printing the selection.
    EXPECT_EQ(info.m_pPD->m_pd.Flags & PD_NOSELECTION, 0u);
    CDC printer;
    printer.SetPrinting(TRUE);
    view->OnBeginPrinting(&printer, &info);
    int top = -1, left = -1, bottom = -1, right = -1;
    view->GetPrintGrid()->GetParam()->GetProperties()->GetMargins(top, left, bottom, right);
    EXPECT_EQ(top, 30);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(bottom, 30);
    EXPECT_EQ(right, 0);
    view->OnEndPrinting(&printer, &info);
    EXPECT_EQ(view->GetPrintGrid(), nullptr);
}

// ------------------------------------------------------------------ after the data are released

// The Motion factory's de-initialisation releases the document's data while its view stays open:
// the view opens on two groups with a selection over both columns, then the data go.
class AxisGroupViewAfterRelease : public AxisGroupViewTest {
  protected:
    // Every precondition is set up before the release: a cell known to hold text, a selection over
    // rows 8 to 11 of both groups, the focus in the grid and "1" on the clipboard. The modified
    // flag is cleared just before the data go, so a later write to the document would show.
    void OpenAndRelease() {
        Open();
        user = std::make_unique<simuser::CGridDriver>(*view->GetGrid());
        ASSERT_EQ(user->ShownText(8, 3), CString("20000000 u/s"));
        ASSERT_TRUE(user->DragSelect(8, 2, 11, 3));
        view->GetGrid()->SetFocus();
        simuser::PutClipboardText("1");
        module->doc->SetModifiedFlag(FALSE);
        module->doc->ReleaseParamMemory();
    }
    // The driver works on the view's grid, so it has to go before the base class destroys the
    // view. It is null in a test that opened the view without it, and resetting it then does
    // nothing.
    void TearDown() override {
        user.reset();
        AxisGroupViewTest::TearDown();
    }
    // Looks at the corner cells of the selection made in OpenAndRelease. The label check tells
    // emptied group columns from a grid that shows nothing whatever, and the modified flag reveals
    // a value that was stored after the release.
    void ExpectEmptyAndUntouched() {
        for (ROWCOL col : {2u, 3u}) {
            EXPECT_EQ(user->ShownText(8, col), CString()) << col;
            EXPECT_EQ(user->ShownText(11, col), CString()) << col;
        }
        EXPECT_NE(user->ShownText(8, 1), CString()) << "the labels stay";
        EXPECT_FALSE(module->doc->IsModified());
    }

    std::unique_ptr<simuser::CGridDriver> user;
};

struct ReleasedAction {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters and digits.
    const char* name;
    std::function<void(CAxisGroupParamView&, simuser::CGridDriver&, CAxisGroupParameterDoc&)> act;
};

class AxisGroupViewReleasedAction : public AxisGroupViewAfterRelease,
                                    public testing::WithParamInterface<ReleasedAction> {};

// Each action alone, so that the sanitizers name the one that reads released data.
TEST_P(AxisGroupViewReleasedAction, ReadsNothingReleased) {
    OpenAndRelease();
    GetParam().act(*view, *user, *module->doc);
    ExpectEmptyAndUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Actions, AxisGroupViewReleasedAction,
    testing::Values(
        ReleasedAction{"Repaint",
                       [](CAxisGroupParamView&, simuser::CGridDriver& user, CAxisGroupParameterDoc& doc) {
                           doc.UpdateAllViews(nullptr, 1, nullptr);
                           doc.UpdateAllViews(nullptr, 0, nullptr);
                           CDC dc;
                           user.Paint(dc);
                       }},
        ReleasedAction{"ReadCells",
                       [](CAxisGroupParamView& view, simuser::CGridDriver& user, CAxisGroupParameterDoc&) {
                           CAxisGroupParamGridWnd& grid = *view.GetGrid();
                           // Walks the rows of the first group's column and asks for the three
                           // kinds of text separately, since each is fetched by its own call.
                           for (ROWCOL row = 1; row <= 31; ++row) {
                               EXPECT_EQ(grid.GetCellText(row, 2), CString()) << row;
                               EXPECT_EQ(grid.GetDefaultCellText(row, 2), CString()) << row;
                               EXPECT_EQ(grid.GetRangeHintText(row, 2), CString()) << row;
                           }
                           EXPECT_TRUE(user.Style(11, 2).GetReadOnly());
                           user.Click(11, 3);
                       }},
        ReleasedAction{"DeleteKey", [](CAxisGroupParamView&, simuser::CGridDriver& user,
                                       CAxisGroupParameterDoc&) { user.PressKey(VK_DELETE); }},
        ReleasedAction{"DeleteCommand",
                       [](CAxisGroupParamView& view, simuser::CGridDriver&, CAxisGroupParameterDoc&) {
                           simuser::RunCommand(view, ID_PARAM_EDIT_DEL);
                       }},
        ReleasedAction{"GridCopy", [](CAxisGroupParamView&, simuser::CGridDriver& user,
                                      CAxisGroupParameterDoc&) { user.Copy(); }},
        ReleasedAction{"CopyCommand",
                       [](CAxisGroupParamView& view, simuser::CGridDriver&, CAxisGroupParameterDoc&) {
                           // The clipboard still holds the "1" from OpenAndRelease, so an
                           // unchanged clipboard proves that nothing was copied.
                           simuser::RunCommand(view, ID_PARAM_EDIT_COPY);
                           EXPECT_EQ(simuser::ClipboardText(), "1") << "the command copies nothing";
                       }},
        ReleasedAction{"PasteCommand",
                       [](CAxisGroupParamView& view, simuser::CGridDriver&, CAxisGroupParameterDoc&) {
                           // The "1" on the clipboard would be a usable cell value; if it were
                           // pasted, the selected cells would no longer be empty.
                           simuser::RunCommand(view, ID_PARAM_EDIT_PASTE);
                       }}),
    [](const testing::TestParamInfo<ReleasedAction>& info) { return std::string(info.param.name); });

TEST_F(AxisGroupViewAfterRelease, TheCommandsAreDisabledAndNothingIsStored) {
    OpenAndRelease();
    EXPECT_EQ(view->GetAxisGroupManager(), nullptr);
    // The commands are also run although they are disabled, so the handlers are tested without
    // relying on the menu state to hold them back.
    for (UINT id : {ID_PARAM_EDIT_COPY, ID_PARAM_EDIT_PASTE, ID_PARAM_EDIT_UNDO, ID_PARAM_EDIT_REDO,
                    ID_PARAM_EDIT_DEL, ID_DETAIL_PARAM_VIEW, ID_SIMPLE_PARAM_VIEW}) {
        EXPECT_FALSE(simuser::IsCommandEnabled(*view, id)) << id;
        simuser::RunCommand(*view, id);
    }
    EXPECT_EQ(module->doc->GetParamView(), 1) << "the row set stays";
    EXPECT_FALSE(view->GetGrid()->StoreCellText(8, 2, "1500"));
    // Column 4 belongs to group 2, which was never added, while column 2 was a real group before
    // the release. Both must refuse the value.
    EXPECT_FALSE(view->GetGrid()->StoreCellText(8, 4, "1500"));
    simuser::RunCommand(*view, ID_FILE_PRINT);
    EXPECT_EQ(view->GetPrintGrid(), nullptr) << "nothing to print";
    ExpectEmptyAndUntouched();
}

// A print job under way when the data go prints empty group columns.
TEST_F(AxisGroupViewAfterRelease, APrintJobUnderWayPrintsNoReleasedData) {
    // Opens the view directly instead of through OpenAndRelease, because here the data must go
    // between the start of the print job and its first page.
    Open();
    CPrintInfo info;
    view->OnPreparePrinting(&info);
    ASSERT_NE(view->GetPrintGrid(), nullptr);
    CDC printer;
    printer.SetPrinting(TRUE);
    view->OnBeginPrinting(&printer, &info);
    module->doc->ReleaseParamMemory();
    view->OnPrepareDC(&printer, &info);
    view->OnPrint(&printer, &info);
    EXPECT_EQ(view->GetPrintGrid()->GetCellText(8, 2), CString());
    view->OnEndPrinting(&printer, &info);
    EXPECT_EQ(view->GetPrintGrid(), nullptr);
}

} // namespace
