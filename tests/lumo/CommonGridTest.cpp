// The Lumo common-parameter grid, set up as its view sets it up, on the common document of a
// module registered with the factory, and worked through the simulated user.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "GridTestSupport.h"
#include "LoadedLibrary.h"
#include "LumoModuleFixture.h"
#include "LumoTestTypes.h"
#include "RefusedNumbers.h"
#include "gridkit/ComboBoxWnd.h"
#include "lumo/LumoDuzozEvadModuleFactory.h"
#include "lumo/grids/LumoComParamGridWnd.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace {

using testsupport::kBlue;
using testsupport::kType13;
using testsupport::kType256;

// Fixture that builds a module, its document, a view window and the grid, and lets a simulated
// user work on them. A test calls Open() first, acts through user, and then looks at three places:
// the record behind Data(), the document's modified flag, and what simuser has logged as messages,
// boxes, menus and status text.
class CommonGridTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
    }
    void TearDown() override {
        // The grid goes first, while the view it is a child of and the document it was given still
        // exist.
        grid.reset();
        simuser::Reset();
    }

    // The module, the view's window and the grid as the common view creates them.
    void Open(WORD type, bool withDocument = true) {
        module = std::make_unique<testsupport::LumoModule>("Lumo1", 4, type, 0x300);
        module->Register(factory);
        ASSERT_TRUE(view.Create(nullptr, "common", WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 1));
        // Owner, font and data are handed over before InitGrid, an order the print grid test keeps
        // too. The number of rows checked later depends on the document given here.
        grid = std::make_unique<CLumoComParamGridWnd>();
        grid->SetOwnerWnd(&view);
        grid->SetFontResourceId(13122);
        if (withDocument)
            grid->SetGridData(Data(), module->common.get());
        else
            grid->SetGridData(&loose, nullptr);
        ASSERT_TRUE(grid->InitGrid(&view, FALSE));
        // Made with new and handed to the grid under id 52529; the fixture keeps no pointer to it
        // and does not delete it.
        auto* combo = new CComboBoxWnd(grid.get());
        ASSERT_TRUE(combo->Create(WS_VSCROLL | CBS_DROPDOWNLIST, 52529));
        combo->m_bFillWithChoiceList = TRUE;
        combo->m_bWantArrowKeys = TRUE;
        grid->RegisterControl(52529, combo, FALSE, TRUE);
        user = std::make_unique<simuser::CGridDriver>(*grid);
        // Setting up may itself leave traces, so the flag and the log are cleared last. What a
        // test finds afterwards comes from its own actions.
        module->common->SetModifiedFlag(FALSE);
        simuser::Reset();
    }
    CLumoAxisCommonParam* Data() { return module->common->GetAxisCommParameter(); }
    ROWCOL CurrentRow() {
        ROWCOL r = 0, c = 0;
        user->GetCurrentCell(r, c);
        return r;
    }
    // The main window also receives other messages, such as the WM_COMMAND of the cell menu, so
    // the log is filtered before anything is counted.
    std::vector<afxstandin::LoggedMessage> CommMessages() {
        std::vector<afxstandin::LoggedMessage> out;
        for (const auto& m : simuser::MainWindowMessages())
            if (m.message == WM_COMM_PARAM_CHANGED)
                out.push_back(m);
        return out;
    }

    // Members are destroyed in reverse order of declaration: the driver before the grid, the view
    // before the module, and the module before the factory it is registered with. Keep this order
    // when adding members.
    CLumoDuzozEvadModuleFactory factory;
    std::unique_ptr<testsupport::LumoModule> module;
    CView view;
    CLumoAxisCommonParam loose;
    std::unique_ptr<CLumoComParamGridWnd> grid;
    std::unique_ptr<simuser::CGridDriver> user;
};

TEST_F(CommonGridTest, NineRowsWithTheirGroupLabelAndValue) {
    Open(kType13);
    EXPECT_EQ(grid->GetRowCount(), 9u);
    EXPECT_EQ(grid->GetColCount(), 2u);
    EXPECT_EQ(grid->GetDlgCtrlID(), 7200);
    EXPECT_EQ(grid->GetParent(), &view);
    EXPECT_TRUE(grid->IsWindowVisible());
    // Version 10.0: no narrowing of the columns.
    EXPECT_EQ(grid->GetColWidth(0), 80);
    EXPECT_EQ(grid->GetColWidth(1), 200);
    EXPECT_EQ(grid->GetColWidth(2), 160);
    EXPECT_EQ(grid->GetRowHeight(0), 26);
    EXPECT_EQ(grid->GetRowHeight(9), 19);
    EXPECT_EQ(grid->StandardStyle().GetFont().GetFaceName(), "Arial");
    EXPECT_EQ(grid->StandardStyle().GetFont().GetSize(), 9.0);
    // Undo is switched on but its list is empty, so the user cannot undo the setting up of the
    // grid.
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), 0);
    EXPECT_TRUE(grid->GetParam()->IsEnableUndo());
    EXPECT_FALSE(grid->IsLockUpdate());

    EXPECT_EQ(user->ShownText(0, 0), "");
    EXPECT_EQ(user->ShownText(0, 1), "Parameter");
    EXPECT_EQ(user->ShownText(0, 2), "Setting value");
    EXPECT_EQ(user->ShownText(1, 0), "Common parameters");
    EXPECT_EQ(user->ShownText(4, 1), "Upper limit");
    // Defaults: row 2 shows entry 3, the limits their extremes; nothing is marked.
    EXPECT_EQ(user->ShownText(2, 2), "Mode 3");
    EXPECT_EQ(user->ShownText(4, 2), "2147483647");
    EXPECT_EQ(user->ShownText(5, 2), "-2147483648");
    EXPECT_EQ(user->ShownText(9, 2), "Mode 0");
    for (ROWCOL r = 1; r <= 9; ++r)
        EXPECT_NE(user->TextColor(r, 2), kBlue) << "row " << r;
    // Column 0 is blue although no value differs from its default, so there the colour is no mark
    // of a change.
    EXPECT_EQ(user->TextColor(3, 0), kBlue);
    EXPECT_FALSE(user->Style(3, 1).GetEnabled());

    // The record is changed behind the grid's back and no refresh is asked for. Texts and colours
    // follow at once because the grid reads the record whenever a cell is drawn or queried.
    Data()->SetCommonChoice2(0);
    Data()->SetCommonUpperLimit(5);
    Data()->SetCommonChoice9(3);
    EXPECT_EQ(user->TextColor(2, 2), kBlue);
    EXPECT_EQ(user->TextColor(4, 2), kBlue);
    EXPECT_EQ(user->ShownText(9, 2), "Mode 3");
    EXPECT_EQ(user->TextColor(9, 2), kBlue);
}

TEST_F(CommonGridTest, Type256HasSevenRowsAndItsOwnRowsTwoAndSeven) {
    Open(kType256);
    EXPECT_EQ(grid->GetRowCount(), 7u);
    EXPECT_EQ(user->ShownText(7, 1), "Common choice 10");
    Data()->SetCommonChoice10(1);
    // With choice 7 at 0, the "On" in row 7 can only come from choice 10.
    Data()->SetCommonChoice7(0);
    EXPECT_EQ(user->ShownText(7, 2), "On");
    EXPECT_EQ(user->TextColor(7, 2), kBlue);
    // Row 2 keeps the stored default 3 but is marked against entry 0 of its own list.
    EXPECT_EQ(user->ShownText(2, 2), "Type 3");
    EXPECT_EQ(user->TextColor(2, 2), kBlue);
    // The same value 0 is marked for type 13, where the default entry is 3, and unmarked here.
    Data()->SetCommonChoice2(0);
    EXPECT_NE(user->TextColor(2, 2), kBlue);

    ASSERT_TRUE(user->Click(2, 2));
    user->PressKey(VK_END);
    EXPECT_EQ(CurrentRow(), 7u);
    // Enter in the last row moves nowhere: the choice stays in the editor until the cell is left.
    ASSERT_TRUE(user->EnterText(7, 2, "O"));
    EXPECT_EQ(CurrentRow(), 7u);
    // The record holds 1, "On", so typing "O" goes on to the other entry that begins with it,
    // "Off". The record still has the old value at this point.
    EXPECT_EQ(user->EditText(), "Off");
    EXPECT_EQ(Data()->GetCommonChoice10(), 1);
    // Going to another cell ends the edit and stores the index of "Off", 0.
    ASSERT_TRUE(user->Click(1, 2));
    EXPECT_EQ(Data()->GetCommonChoice10(), 0);
}

TEST_F(CommonGridTest, RowSixTellsTheToolTwiceAndOtherRowsOnce) {
    Open(kType13);
    ASSERT_TRUE(user->Click(6, 2));
    // The cell starts at "Off", so the typed "O" selects the next entry with that letter, "On",
    // which has index 1.
    user->TypeText("O");
    EXPECT_EQ(user->EditText(), "On");
    ASSERT_TRUE(user->LeaveCell());
    EXPECT_EQ(Data()->GetCommonChoice6(), 1);
    EXPECT_TRUE(module->common->IsModified());
    auto messages = CommMessages();
    ASSERT_EQ(messages.size(), 2u);
    // Both messages carry the address of the module's configuration, which tells the receiver
    // whose parameters changed.
    const WPARAM config = reinterpret_cast<WPARAM>(&module->config);
    EXPECT_EQ(messages[0].wParam, config);
    EXPECT_EQ(messages[0].lParam, 0) << "the document, with the value before the change";
    EXPECT_EQ(messages[1].wParam, config);
    EXPECT_EQ(messages[1].lParam, 1) << "the grid, with the stored index";

    // Empties the message log, so the count below covers the edit in row 1 alone.
    simuser::Reset();
    ASSERT_TRUE(user->EnterText(1, 2, "O"));
    EXPECT_EQ(Data()->GetCommonChoice1(), 1);
    EXPECT_EQ(CommMessages().size(), 1u);
}

TEST_F(CommonGridTest, EachLimitIsBoundedByTheOtherAsShown) {
    Open(kType13);
    ASSERT_TRUE(user->EnterText(4, 2, "100"));
    EXPECT_EQ(Data()->GetCommonUpperLimit(), 100);
    ASSERT_TRUE(user->Click(5, 2));
    // The upper end is the 100 just stored in row 4, not the largest int, so the range is worked
    // out from the current record.
    EXPECT_EQ(simuser::StatusBarText(), "Range: -2147483648 - 100");
    user->TypeText("200");
    user->LeaveCell();
    // 200 lies above 100: one box appears and the lower limit keeps its default.
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    CString refusal;
    refusal.LoadString(13175);
    EXPECT_EQ(simuser::LastMessageBox()->text, refusal);
    EXPECT_EQ(simuser::LastMessageBox()->type & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_EQ(Data()->GetCommonLowerLimit(), INT_MIN);
    // 100 itself is accepted, so the bound is inclusive and both limits may be equal.
    ASSERT_TRUE(user->EnterText(5, 2, "100"));
    EXPECT_EQ(Data()->GetCommonLowerLimit(), 100);
    // A choice row has no range.
    ASSERT_TRUE(user->Click(6, 2));
    EXPECT_EQ(simuser::StatusBarText(), "");
    // No selection starts in the label columns.
    ASSERT_TRUE(user->Click(4, 1));
    // The click on the label leaves the current cell in row 6, where the previous click had put
    // it.
    EXPECT_EQ(CurrentRow(), 6u);
}

TEST_F(CommonGridTest, PastingChecksTheBlockAndTheLimits) {
    Open(kType13);
    // Two columns do not fit when the paste starts in column 2, the last one.
    EXPECT_FALSE(user->PasteText(1, 2, "1\t2"));
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    CString tooWide, tooLong;
    tooWide.LoadString(6240);
    tooLong.LoadString(6241);
    EXPECT_EQ(simuser::LastMessageBox()->text, tooWide);
    EXPECT_EQ(simuser::LastMessageBox()->type & MB_ICONMASK, MB_ICONEXCLAMATION);
    // Two rows do not fit from row 9, the last one. The size is checked before any cell is
    // written, so the valid first "On" is not stored either and the document stays unmodified.
    EXPECT_FALSE(user->PasteText(9, 2, "On\nOn"));
    EXPECT_EQ(simuser::LastMessageBox()->text, tooLong);
    EXPECT_FALSE(module->common->IsModified());
    // The wait cursor appears for refused pastes as well, at least once for each of the two.
    EXPECT_GE(simuser::WaitCursorsShown(), 2);

    // Row 5 takes -10; row 4's 50 is not below it, so both arrive.
    user->PasteText(4, 2, "50\n-10");
    EXPECT_EQ(Data()->GetCommonUpperLimit(), 50);
    EXPECT_EQ(Data()->GetCommonLowerLimit(), -10);
    // Below the lower limit shown: skipped without a message.
    user->PasteText(4, 2, "-20");
    // -20 is below the lower limit -10, so 50 stays. The box count is still 2, both from the
    // refused blocks above.
    EXPECT_EQ(Data()->GetCommonUpperLimit(), 50);
    EXPECT_EQ(simuser::MessageBoxCount(), 2);

    // A text that is no entry stores nothing, but the document is marked first.
    module->common->SetModifiedFlag(FALSE);
    user->PasteText(1, 2, "Maybe");
    EXPECT_EQ(Data()->GetCommonChoice1(), 0);
    EXPECT_TRUE(module->common->IsModified());
}

TEST_F(CommonGridTest, EnterHomeEndAndDelete) {
    Open(kType13);
    ASSERT_TRUE(user->Click(1, 2));
    // Enter moves down one row at a time, from row 1 to row 7.
    for (ROWCOL r = 2; r <= 7; ++r) {
        user->PressKey(VK_RETURN);
        EXPECT_EQ(CurrentRow(), r);
    }
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 7u) << "Enter stays from row 7 on";
    // End and Home are not held back by that stop at row 7: they reach the last and the first row.
    user->PressKey(VK_END);
    EXPECT_EQ(CurrentRow(), 9u);
    user->PressKey(VK_HOME);
    EXPECT_EQ(CurrentRow(), 1u);

    Data()->SetCommonChoice3(1);
    Data()->SetCommonUpperLimit(7);
    ASSERT_TRUE(user->DragSelect(3, 2, 4, 2));
    // Delete does not empty the cells but writes the defaults back, 0 for the choice and the
    // largest int for the upper limit.
    user->PressKey(VK_DELETE);
    EXPECT_EQ(Data()->GetCommonChoice3(), 0);
    EXPECT_EQ(Data()->GetCommonUpperLimit(), INT_MAX);
    EXPECT_TRUE(module->common->IsModified());
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), 1) << "one clear, one undo step";
}

TEST_F(CommonGridTest, ARightClickOnAValueOpensTheCellMenu) {
    Open(kType13);
    // Neither the header cell nor a label cell opens a menu; only the value cell further down
    // does.
    ASSERT_TRUE(user->RightClick(0, 2));
    ASSERT_TRUE(user->RightClick(3, 1));
    EXPECT_TRUE(simuser::MenusTracked().empty());
    // The choice is queued beforehand, for the menu that the next right click opens.
    simuser::ChooseNextMenuCommand(1192);
    ASSERT_TRUE(user->RightClick(3, 2));
    ASSERT_EQ(simuser::MenusTracked().size(), 1u);
    const afxstandin::TrackedMenu& menu = simuser::MenusTracked()[0];
    EXPECT_EQ(menu.menuId, 6000u);
    EXPECT_EQ(menu.subMenu, 0);
    // Without TPM_RETURNCMD the chosen command is not returned to the caller but goes to the
    // menu's owner as WM_COMMAND, which is why it is looked for in the main window's log.
    EXPECT_EQ(menu.flags, TPM_RIGHTBUTTON);
    EXPECT_EQ(menu.owner, AfxGetMainWnd());
    const auto& log = simuser::MainWindowMessages();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().message, static_cast<UINT>(WM_COMMAND));
    EXPECT_EQ(log.back().wParam, 1192u);
}

TEST_F(CommonGridTest, WithoutADocumentNothingIsMarkedOrSent) {
    Open(kType256, false);
    EXPECT_EQ(grid->GetRowCount(), 9u) << "no module type: the layout of the other types";
    // Row 6 sends two messages when there is a document. Here the value still reaches the record,
    // but nobody is told.
    ASSERT_TRUE(user->EnterText(6, 2, "O"));
    EXPECT_EQ(loose.GetCommonChoice6(), 1);
    EXPECT_TRUE(CommMessages().empty());
    EXPECT_FALSE(module->common->IsModified());
}

TEST_F(CommonGridTest, ReleasedDataAreNeitherShownNorWritten) {
    Open(kType13);
    // The grid stays open while its data go away. Value cells then show nothing, labels remain,
    // and storing reports failure.
    module->common->ReleaseParamMemory();
    EXPECT_EQ(user->ShownText(4, 2), "");
    EXPECT_EQ(user->ShownText(4, 1), "Upper limit");
    EXPECT_FALSE(grid->StoreCellText(4, 2, "5"));
}

TEST_F(CommonGridTest, APrintGridIsAHiddenChildOfTheDesktop) {
    // Open() is not used, since a print grid needs no view, combo box or driver; the module is
    // still registered because the grid gets its document.
    module = std::make_unique<testsupport::LumoModule>("Lumo1", 4, kType13, 0x300);
    module->Register(factory);
    CLumoComParamGridWnd print;
    print.SetOwnerWnd(nullptr);
    print.SetFontResourceId(13129);
    print.SetGridData(Data(), module->common.get());
    ASSERT_TRUE(print.InitGrid(nullptr, TRUE));
    EXPECT_EQ(print.GetParent(), CWnd::GetDesktopWindow());
    EXPECT_FALSE(print.IsWindowVisible());
    CRect rect;
    print.GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 500);
    EXPECT_EQ(print.StandardStyle().GetFont().GetSize(), 8.0);
    // With no driver at hand the text is read from the grid directly; the default 0 of choice 3
    // shows as "Disabled".
    EXPECT_EQ(print.GetValueRowCol(3, 2), "Disabled") << "the print grid shows row 3";
}

TEST_F(CommonGridTest, FocusFromAnotherWindowSkipsTheKitsFocusHandling) {
    Open(kType13);
    const int before = grid->GetFocusHandledCount();
    // The wParam of WM_SETFOCUS is the window that loses the focus. It is the view here and none
    // in the next call, and neither may raise the counter.
    grid->SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(view.GetSafeHwnd()), 0);
    grid->SendMessage(WM_SETFOCUS, 0, 0);
    EXPECT_EQ(grid->GetFocusHandledCount(), before);
}

} // namespace

TEST_F(CommonGridTest, NoNumberCellTakesATextThatIsNotFinite) {
    Open(13);
    // The helper gets the document as well as the grid and driver. The ranged cells of this grid
    // are the two limits in rows 4 and 5.
    testsupport::ExpectRangedCellsTakeNone(*grid, *user, module->common.get(), testsupport::NonFiniteTexts());
}
