// The axis-group grid, set up as its view sets it up, on the document of a registered motion
// module, and worked through the simulated user.
#include <gtest/gtest.h>

#include <memory>

#include "AxisGroupModuleFixture.h"
#include "GridTestSupport.h"
#include "LoadedLibrary.h"
#include "RefusedNumbers.h"
#include "axisgroup/data/AxisGroupCoordiParam.h"
#include "axisgroup/grids/AxisGroupParamGridWnd.h"
#include "foundation/ResourceText.h"
#include "gridkit/ComboBoxWnd.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"
#include "win/WinApi.h"

namespace {

using testsupport::kBlue;
using testsupport::kWhite;

using testsupport::AxisGroupModule;

// Pixels that the expected column widths lose, while the row heights stay as they are. The two
// version numbers are tested separately: 6.0 gives 0 and 6.1 gives 10. If no version information
// comes back, the result is 0 as well.
int NarrowBy() {
    const OSVERSIONINFOEXW* os = GetOSVersionInfo();
    return (os && os->dwMajorVersion >= 6 && os->dwMinorVersion >= 1) ? 10 : 0;
}

// Gives each test a new module whose document starts empty of groups. Tests that need a group add
// it through module first and then call Open, so the grid is initialised with the group already
// there.
class AxisGroupGridTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
        module = std::make_unique<AxisGroupModule>("MOTION_A", 0x454);
    }
    // The driver was built on a reference to the grid, so it goes first. The grid was handed
    // pointers to the view and the module's document, so it goes before those members. The last
    // Reset keeps a message box or menu recorded here from being seen by the next test.
    void TearDown() override {
        user.reset();
        grid.reset();
        simuser::Reset();
    }

    // Builds the grid in one of two ways and then the driver for it. A print grid gets no window,
    // owner or view; a view grid needs its parent view created first, then the owner and data,
    // then InitializeGrid. A failed ASSERT leaves Open alone, so the calling test would still go
    // on.
    void Open(bool print = false) {
        grid = std::make_unique<CAxisGroupParamGridWnd>();
        if (print) {
            grid->SetOwner(nullptr);
            grid->SetParamData(&module->Groups(), module->doc.get());
            ASSERT_TRUE(grid->InitializeGrid(nullptr, TRUE));
        } else {
            ASSERT_TRUE(view.Create(nullptr, "groups", WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 1));
            ASSERT_TRUE(grid->Create(WS_CHILD, CRect(0, 0, 10, 10), &view, 19150));
            grid->SetOwner(&view);
            grid->SetParamData(&module->Groups(), module->doc.get());
            ASSERT_TRUE(grid->InitializeGrid(&view, FALSE));
            auto* combo = new CComboBoxWnd(grid.get());
            // The id given to Create must be the one given to RegisterControl below.
            ASSERT_TRUE(combo->Create(WS_VSCROLL | CBS_DROPDOWNLIST, 52529));
            combo->m_bFillWithChoiceList = TRUE;
            combo->m_bWantArrowKeys = TRUE;
            grid->RegisterControl(52529, combo, FALSE, TRUE);
        }
        user = std::make_unique<simuser::CGridDriver>(*grid);
        // Drops whatever the setup itself caused, so a message box or menu found later comes from
        // the test's own actions.
        simuser::Reset();
    }
    // The result of GetCurrentCell is not checked; r starts at 0, which is the header row, so no
    // test here expects 0 from this helper.
    ROWCOL CurrentRow() {
        ROWCOL r = 0, c = 0;
        user->GetCurrentCell(r, c);
        return r;
    }
    // Picks one entry from a resource string whose entries are separated by newlines. With
    // "A\nB\nC" and index 1, the loop leaves "B\nC" and the cut at the next newline gives "B". An
    // index past the end yields the last entry, because Find then returns -1 and Mid(0) keeps the
    // text.
    static CString Choice(UINT list, int index) {
        CString text = LoadResourceText(list);
        for (int i = 0; i < index; ++i)
            text = text.Mid(text.Find('\n') + 1);
        const int end = text.Find('\n');
        return end < 0 ? text : text.Left(end);
    }

    std::unique_ptr<AxisGroupModule> module;
    CView view;
    std::unique_ptr<CAxisGroupParamGridWnd> grid;
    std::unique_ptr<simuser::CGridDriver> user;
};

// The view pass runs first and the print pass leaves the view alone, so view.Create is called once
// although Open runs twice.
TEST_F(AxisGroupGridTest, LayoutInAViewAndForPrinting) {
    for (bool print : {false, true}) {
        SCOPED_TRACE(print);
        Open(print);
        const int d = NarrowBy();
        EXPECT_EQ(grid->GetRowCount(), 31u);
        EXPECT_EQ(grid->GetColCount(), 17u);
        EXPECT_EQ(grid->GetHostMode(), print ? 2 : 0);
        // Rows 1, 2, 3 and 9 are hidden. The key tests below rest on this: row 4 is the first
        // visible row, and row 8 is followed by row 10.
        for (ROWCOL r = 1; r <= 31; ++r)
            EXPECT_EQ(grid->IsRowHidden(r) != FALSE, r == 1 || r == 2 || r == 3 || r == 9) << r;
        EXPECT_EQ(grid->GetFrozenCols(), 1u);
        // With d = 10 the view grid has widths 70, 145 and 110 for columns 0, 1 and 2, and the
        // print grid has 110, 145 and 90.
        EXPECT_EQ(grid->GetColWidth(0), (print ? 120 : 80) - d);
        EXPECT_EQ(grid->GetColWidth(1), 155 - d);
        EXPECT_EQ(grid->GetColWidth(2), (print ? 100 : 120) - d);
        EXPECT_EQ(grid->GetColWidth(17), (print ? 100 : 120) - d);
        EXPECT_EQ(grid->GetRowHeight(0), print ? 20 : 26);
        EXPECT_EQ(grid->GetRowHeight(31), print ? 16 : 19);
        EXPECT_EQ(grid->IsWindowVisible() != FALSE, !print);
        grid->SetShowAll(0);
        EXPECT_FALSE(grid->IsRowHidden(4));
        // The driver refers to the grid, so it must be gone before the grid is, and both before
        // the next pass opens a new one.
        user.reset();
        grid.reset();
    }
}

// The group at index n sits in column n + 2, so column 2 is group 1 and column 17 is group 16. The
// headers are titled even where no group exists.
TEST_F(AxisGroupGridTest, HeaderAndColumnsWithoutGroup) {
    module->AddGroup();
    Open();
    EXPECT_EQ(grid->GetColHeaderText(1), LoadResourceText(13028));
    EXPECT_EQ(grid->GetColHeaderText(2), CString("Axis group 1"));
    EXPECT_EQ(grid->GetColHeaderText(17), CString("Axis group 16"));
    EXPECT_EQ(user->ShownText(4, 0), CString("Members"));
    EXPECT_EQ(user->ShownText(5, 1), CString("Axis 2"));
    ASSERT_TRUE(grid->SetCurrentCell(8, 2, 10));
    EXPECT_EQ(user->TextColor(0, 2), kWhite);
    EXPECT_TRUE(user->IsBold(0, 2));
    // A COLORREF holds its bytes as blue, green, red, so this is red 0x31, green 0x6A, blue 0xC5.
    // The current column's header is bold white on it, while the other header keeps blue, normal
    // text.
    EXPECT_EQ(user->Interior(0, 2), COLORREF(0xC56A31));
    EXPECT_EQ(user->TextColor(0, 3), kBlue);
    EXPECT_FALSE(user->IsBold(0, 3));
    // Column 3 has no group.
    EXPECT_EQ(user->ShownText(8, 3), CString());
    EXPECT_EQ(user->Interior(8, 3), GetSysColor(COLOR_BTNFACE));
    EXPECT_TRUE(user->Style(8, 3).GetReadOnly());
    // The click must not move the current cell into a column without a group, so column 2 from
    // SetCurrentCell above stays current.
    user->Click(8, 3);
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(c, 2u);
    EXPECT_FALSE(grid->StoreCellText(8, 3, "5"));
    // Cells outside the grid answer empty.
    EXPECT_EQ(grid->GetCellText(32, 2), CString());
    EXPECT_EQ(grid->GetCellText(8, 18), CString());
    EXPECT_EQ(grid->GetColHeaderText(18), CString());
    EXPECT_EQ(grid->GetRangeHintText(32, 2), CString());
}

// Shows what the grid makes of a group's default values. Rows 11 to 14 hold kinematics parameters
// 0 to 3, which are grey and read-only here because the kinematics type is not 2.
TEST_F(AxisGroupGridTest, ANewGroupsColumn) {
    module->AddGroup();
    Open();
    EXPECT_EQ(user->ShownText(8, 2), CString("20000000 u/s"));
    EXPECT_NE(user->TextColor(8, 2), kBlue);
    const char* const kin[] = {"180 mm", "500 mm", "120 mm", "40 mm"};
    for (ROWCOL r = 11; r <= 14; ++r) {
        EXPECT_EQ(user->ShownText(r, 2), CString(kin[r - 11])) << r;
        EXPECT_EQ(user->Interior(r, 2), GetSysColor(COLOR_BTNFACE)) << r;
        EXPECT_TRUE(user->Style(r, 2).GetReadOnly()) << r;
    }
    // Row 20 + i shows workspace parameter i, so row 25 is parameter 5.
    EXPECT_EQ(user->ShownText(20, 2), CString("170 mm"));
    EXPECT_EQ(user->ShownText(25, 2), CString("-580 mm"));
    for (ROWCOL r = 29; r <= 31; ++r)
        EXPECT_EQ(user->ShownText(r, 2), CString("0 deg")) << r;
    EXPECT_EQ(user->ShownText(10, 2), Choice(19422, 0));
}

// Edits go through the grid and are checked on the group itself. A refused value shows message
// 13175 and leaves the stored number alone. An accepted one is stored, turns the text blue and
// marks the document modified.
TEST_F(AxisGroupGridTest, EditingStoresIntoTheGroup) {
    CAxisGroupParam* group = module->AddGroup();
    ASSERT_NE(group, nullptr);
    Open();
    user->EnterText(8, 2, "0");
    ASSERT_NE(simuser::LastMessageBox(), nullptr);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(13175));
    EXPECT_EQ(group->GetSpeedLimit(), 20000000.0);
    simuser::Reset();
    user->EnterText(8, 2, "1500");
    EXPECT_EQ(group->GetSpeedLimit(), 1500.0);
    EXPECT_EQ(user->ShownText(8, 2), CString("1500 u/s"));
    EXPECT_EQ(user->TextColor(8, 2), kBlue);
    EXPECT_TRUE(module->doc->IsModified());

    CAxisGroupCoordiParam* coordi = group->GetAxisGroupCoordiParam();
    // A choice's index is also the type number that is stored. Choosing type 2 replaces the
    // workspace parameters with that type's own set, and its parameter 5, in row 25, becomes
    // read-only while parameter 3, in row 23, stays open.
    EXPECT_TRUE(grid->StoreCellText(18, 2, Choice(19423, 2)));
    EXPECT_EQ(coordi->GetWorkSpaceType(), 2u);
    const double expected[] = {380, 150, 45, 245, 172, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(coordi->GetWorkSpaceParam(i), expected[i]) << i;
    EXPECT_TRUE(user->Style(25, 2).GetReadOnly());
    EXPECT_FALSE(user->Style(23, 2).GetReadOnly());

    EXPECT_TRUE(grid->StoreCellText(18, 2, Choice(19423, 0)));
    // Parameter 0 may not go below parameter 1. The bound is read from the group instead of
    // written here, so the text is too low by one whatever the type change has stored.
    const double below = coordi->GetWorkSpaceParam(1) - 1;
    const double before = coordi->GetWorkSpaceParam(0);
    simuser::Reset();
    CString text;
    text.Format("%.15lg", below);
    user->EnterText(20, 2, text);
    ASSERT_NE(simuser::LastMessageBox(), nullptr);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(13175));
    EXPECT_EQ(coordi->GetWorkSpaceParam(0), before);

    // The kinematics parameters open only with kinematics type 2, which keeps them.
    EXPECT_TRUE(grid->StoreCellText(10, 2, Choice(19422, 2)));
    EXPECT_FALSE(user->Style(11, 2).GetReadOnly());
    EXPECT_EQ(coordi->GetKinParam(0), 180.0);
}

TEST_F(AxisGroupGridTest, AChangeOfKinematicsTypeKeepsTheKinematicsParameters) {
    CAxisGroupParam* group = module->AddGroup();
    Open();
    const CAxisGroupCoordiParam* coordi = group->GetAxisGroupCoordiParam();
    // The drop-down list picks the next entry that starts with the typed letter.
    ASSERT_TRUE(user->EnterText(10, 2, "TT"));
    ASSERT_EQ(coordi->GetKinType(), 2u);
    // 999 differs from the default 180, so a type change that reloaded the defaults would show up
    // below.
    ASSERT_TRUE(user->EnterText(11, 2, "999"));
    ASSERT_EQ(coordi->GetKinParam(0), 999.0);
    struct Pick {
        const char* keys;
        DWORD type;
    };
    // The order matters, since each pick starts from the entry the one before it left. "N" goes to
    // 0; "TT" steps from 0 over 1 to 2; "T" then wraps from 2 past the N entry to 1; the last "T"
    // goes on to 2.
    for (const Pick& pick : {Pick{"N", 0}, Pick{"TT", 2}, Pick{"T", 1}, Pick{"T", 2}}) {
        ASSERT_TRUE(user->EnterText(10, 2, pick.keys));
        ASSERT_EQ(coordi->GetKinType(), pick.type);
        EXPECT_EQ(user->ShownText(10, 2), Choice(19422, static_cast<int>(pick.type)));
        EXPECT_EQ(coordi->GetKinParam(0), 999.0) << pick.type;
        EXPECT_EQ(coordi->GetKinParam(1), 500.0) << pick.type;
    }
    EXPECT_EQ(user->ShownText(11, 2), CString("999 mm"));
    // A reset still gives what a new group has.
    ASSERT_TRUE(user->Click(11, 2));
    user->PressKey(VK_DELETE);
    EXPECT_EQ(coordi->GetKinParam(0), 180.0);
}

// The setters on the coordinates bypass the editor's range check, so a bad value can be stored and
// the grid has to mark it. Each flag is read after Interior has asked for the cell's look, so this
// test does not show that a setter alone updates the flag.
TEST_F(AxisGroupGridTest, StoredValuesOutOfRangeAreMarkedAndFlagged) {
    CAxisGroupParam* group = module->AddGroup();
    Open();
    CAxisGroupCoordiParam* coordi = group->GetAxisGroupCoordiParam();
    EXPECT_EQ(user->Interior(29, 2), kWhite);
    EXPECT_EQ(module->doc->GetValidItemDataFlag(0, 29), 1);
    coordi->SetPCSRot(0, 400);
    // Pure red, as the lowest byte of a COLORREF is red.
    EXPECT_EQ(user->Interior(29, 2), COLORREF(0x0000FF));
    EXPECT_EQ(user->TextColor(29, 2), kWhite);
    EXPECT_EQ(module->doc->GetValidItemDataFlag(0, 29), 0);
    // A stored 0 in row 11 lies below its range once kinematics type 2 opens the row.
    coordi->SetKinType(2);
    coordi->SetKinParam(0, 0);
    EXPECT_EQ(user->Interior(11, 2), COLORREF(0x0000FF));
    EXPECT_EQ(module->doc->GetValidItemDataFlag(0, 11), 0);
    coordi->SetKinParam(0, 180);
    EXPECT_EQ(user->Interior(11, 2), kWhite);
    EXPECT_EQ(module->doc->GetValidItemDataFlag(0, 11), 1);
}

TEST_F(AxisGroupGridTest, RangeHints) {
    module->AddGroup();
    Open();
    const CString r = LoadResourceText(13130);
    // The ends are the smallest positive normal double and the largest double. Zero lies outside
    // this range, so rows that also take 0 say "0 or " in front.
    const CString fixed = " 2.2250738585072014e-308 - 1.7976931348623158e+308";
    EXPECT_EQ(grid->GetRangeHintText(8, 2), r + fixed);
    EXPECT_EQ(grid->GetRangeHintText(11, 2), r + fixed);
    EXPECT_EQ(grid->GetRangeHintText(15, 2), "0 or " + r + fixed);
    EXPECT_EQ(grid->GetRangeHintText(10, 2), CString());
    EXPECT_EQ(grid->GetRangeHintText(8, 3), CString());
    // Row 29 has limits other than the fixed range, so just the start of the hint is compared.
    EXPECT_TRUE(grid->GetRangeHintText(29, 2).Find(r) == 0);
    user->Click(11, 2);
    EXPECT_EQ(simuser::StatusBarText(0), r + fixed);
    // An arrow key shows the hint of the cell current when the key arrives.
    ASSERT_TRUE(grid->SetCurrentCell(28, 2, 10));
    user->PressKey(VK_DOWN);
    // Row 28's hint starts with "0 or " and row 29's does not, so the text tells which of the two
    // rows was used.
    EXPECT_EQ(simuser::StatusBarText(0), "0 or " + r + fixed);
}

// Row 24, workspace parameter 4, is shown in degrees with workspace type 3, while row 23 stays in
// millimetres. The default text of row 24 keeps millimetres, so a change that aligns the two units
// will fail here.
TEST_F(AxisGroupGridTest, RotaryWorkspaceShowsDegreesButResetsInMillimetres) {
    CAxisGroupParam* group = module->AddGroup();
    Open();
    EXPECT_TRUE(grid->StoreCellText(18, 2, Choice(19423, 3)));
    EXPECT_EQ(group->GetAxisGroupCoordiParam()->GetWorkSpaceType(), 3u);
    EXPECT_EQ(user->ShownText(24, 2).Right(4), CString(" deg"));
    EXPECT_EQ(grid->GetDefaultCellText(24, 2).Right(3), CString(" mm"));
    EXPECT_EQ(user->ShownText(23, 2).Right(3), CString(" mm"));
}

TEST_F(AxisGroupGridTest, KeysResetAndClipboard) {
    CAxisGroupParam* group = module->AddGroup();
    Open();
    ASSERT_TRUE(grid->SetCurrentCell(4, 2, 10));
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 5u);
    ASSERT_TRUE(grid->SetCurrentCell(20, 2, 10));
    user->PressKey(VK_HOME);
    EXPECT_EQ(CurrentRow(), 4u);
    user->PressKey(VK_END);
    // End stops at the last visible row before hidden row 9, not at row 31. Return outside the
    // editor stays there too, because row 9 cannot become current.
    EXPECT_EQ(CurrentRow(), 8u);
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 8u);
    EXPECT_FALSE(grid->SetCurrentCell(9, 2, 10));
    // Enter inside the editor steps over the hidden row 9.
    grid->OnStartEditing(8, 2);
    EXPECT_TRUE(grid->ProcessKeys(grid.get(), WM_KEYDOWN, VK_RETURN, 1, 0));
    EXPECT_EQ(CurrentRow(), 10u);
    grid->OnEndEditing(10, 2);

    // Stored past the grid, so Delete has a value other than the default to reset.
    group->SetSpeedLimit(1500);
    ASSERT_TRUE(grid->SetCurrentCell(8, 2, 10));
    user->PressKey(VK_DELETE);
    EXPECT_EQ(group->GetSpeedLimit(), 20000000.0);

    simuser::Reset();
    simuser::PutClipboardText("1\t2\t3\r\n");
    // Three values from column 16 would need columns 16, 17 and 18, but the grid ends at 17. The
    // length 7 counts three digits, two tabs and the line end.
    EXPECT_FALSE(grid->PasteTextFromBuffer("1\t2\t3\r\n", 7, CGXRange(8, 16)));
    ASSERT_NE(simuser::LastMessageBox(), nullptr);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6240));

    // A pasted zero passes; a number outside the range does not.
    EXPECT_TRUE(grid->PasteTextRowCol(15, 2, "0", 0, nullptr));
    EXPECT_FALSE(grid->PasteTextRowCol(20, 2, "-100000", 0, nullptr));
}

TEST_F(AxisGroupGridTest, ACopyFromAColumnHeaderLeavesTheFarColumnOut) {
    // Columns 2 to 5 get the speed limits 0, 1000, 2000 and 3000, so a copied text shows which
    // column it came from.
    for (int n = 0; n < 4; ++n)
        module->AddGroup()->SetSpeedLimit(1000.0 * n);
    Open();
    struct Case {
        ROWCOL header;
        const char* kept[2];
        const char* left;
    };
    for (const Case& c :
         {Case{3, {"1000 u/s", "2000 u/s"}, "3000 u/s"}, Case{5, {"2000 u/s", "3000 u/s"}, "1000 u/s"}}) {
        ASSERT_TRUE(user->DragSelect(8, 3, 8, 5));
        // The control key adds the header to the dragged cells. With header 3 current, column 5 is
        // left out; with header 5 current, column 3 is left out.
        ASSERT_TRUE(user->Click(0, c.header, MK_CONTROL));
        // Starts at a row other than 0, so the 0 expected below has to come from the driver.
        ROWCOL row = 9, col = 0;
        ASSERT_TRUE(user->GetCurrentCell(row, col));
        ASSERT_EQ(row, 0u) << "the header is current";
        ASSERT_EQ(col, c.header);
        ASSERT_TRUE(user->Copy());
        const CString copied = simuser::ClipboardText();
        EXPECT_GE(copied.Find(CString(c.kept[0]) + "\t" + c.kept[1]), 0) << copied.GetString();
        EXPECT_LT(copied.Find(c.left), 0) << copied.GetString();
    }
}

TEST_F(AxisGroupGridTest, APasteLongerThanTheGridIsRefused) {
    module->AddGroup();
    Open();
    // Three lines from row 30 would need row 32, one more than the grid has. The paste is refused
    // as a whole, so row 30 keeps its text as well.
    EXPECT_FALSE(user->PasteText(30, 2, "1\r\n2\r\n3"));
    ASSERT_NE(simuser::LastMessageBox(), nullptr);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6241));
    EXPECT_EQ(simuser::LastMessageBox()->type & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(user->ShownText(30, 2), "0 deg") << "nothing pasted";
    EXPECT_FALSE(module->doc->IsModified());
}

TEST_F(AxisGroupGridTest, RightClickMenus) {
    module->AddGroup();
    Open();
    user->RightClick(4, 1);
    ASSERT_NE(simuser::LastMenuTracked(), nullptr);
    EXPECT_EQ(simuser::LastMenuTracked()->menuId, 6008u);
    user->RightClick(8, 2);
    EXPECT_EQ(simuser::LastMenuTracked()->menuId, 6000u);
    // Clears the menu recorded by the click before, so a null afterwards means that the header
    // click opened none.
    simuser::Reset();
    user->RightClick(0, 2);
    EXPECT_EQ(simuser::LastMenuTracked(), nullptr);

    Open(true);
    // The same two columns opened menus 6008 and 6000 in the view grid above.
    for (const ROWCOL col : {1u, 2u}) {
        user->RightClick(4, col);
        EXPECT_EQ(simuser::LastMenuTracked(), nullptr) << "no menu in a print grid, column " << col;
    }
}

} // namespace

TEST_F(AxisGroupGridTest, NoNumberCellTakesATextThatIsNotFinite) {
    // The group has to exist before Open, since a column without one is read-only and would refuse
    // these texts for another reason.
    ASSERT_NE(module->AddGroup(), nullptr);
    Open();
    testsupport::ExpectRangedCellsTakeNone(*grid, *user, module->doc.get(), testsupport::NonFiniteTexts());
}
