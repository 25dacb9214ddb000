// The Rivo common-parameter grid, set up as its view sets it up, on the common document of a
// module registered with the factory, and worked through the simulated user.
#include <gtest/gtest.h>

#include <memory>

#include "GridTestSupport.h"
#include "LoadedLibrary.h"
#include "RefusedNumbers.h"
#include "RivoModuleFixture.h"
#include "RivoTestSupport.h"
#include "gridkit/ComboBoxWnd.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"
#include "rivo/grids/RivoCommParamGridWnd.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace {

using testsupport::kBlue;
using testsupport::kRivoType;
// Unit code 1, for which GetAxisUnitText(2, 1) gives "um": an axis set to mm shows its positions
// in micrometres.
constexpr UINT kMm = 1;

// Open builds a fresh module, view and grid for a test, and the simulated user then drives that
// grid. Tests put values straight into the data through Data() and read back what the grid shows,
// or type into the grid and read back what was stored. The grid is declared after the view and the
// data it is given, so member destruction also takes it down before them.
class RivoCommonGridTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
    }
    void TearDown() override {
        // The user was built on *grid, so it goes first. The grid goes before DeInitialize, which
        // takes away the data the grid was given.
        user.reset();
        grid.reset();
        factory.DeInitialize();
        simuser::Reset();
    }

    // The module, the view's window and the grid as the common view creates them.
    void Open(int axes, bool withDocument = true, int moduleType = 0) {
        // The axis count goes to the module, while moduleType goes only to the grid through
        // SetOwner. The two may disagree, which the test without a document relies on.
        module = std::make_unique<testsupport::RivoModule>("Rivo1", axes, kRivoType, 0x300);
        module->Register(factory);
        ASSERT_TRUE(view.Create(nullptr, "common", WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 1));
        grid = std::make_unique<CRivoCommParamGridWnd>();
        grid->SetOwner(&view, moduleType);
        grid->SetFontResID(13122);
        // With a document the grid gets both the module's data and the document to mark as
        // changed. Without one it edits loose and has null in the document's place.
        if (withDocument)
            grid->SetParamData(Data(), module->common.get());
        else
            grid->SetParamData(&loose, nullptr);
        ASSERT_TRUE(grid->InitializeGrid(&view, FALSE));
        // Id 52529 must be the same in Create and RegisterControl, because the cell styles name
        // their control by it; row 7 reports that id from GetControl.
        auto* combo = new CComboBoxWnd(grid.get());
        ASSERT_TRUE(combo->Create(WS_VSCROLL | CBS_DROPDOWNLIST, 52529));
        combo->m_bFillWithChoiceList = TRUE;
        combo->m_bWantArrowKeys = TRUE;
        grid->RegisterControl(52529, combo, FALSE, TRUE);
        user = std::make_unique<simuser::CGridDriver>(*grid);
        // Set-up may mark the document or leave traces in the simulator. Clearing both here lets a
        // test count only what it causes itself.
        module->common->SetModifiedFlag(FALSE);
        simuser::Reset();
    }
    // Asks the document on each call instead of keeping a pointer, because after DeInitialize the
    // answer is null.
    CRivoCommonParam* Data() { return module->common->GetAxisCommParameter(); }
    bool Modified() { return module->common->IsModified() != FALSE; }
    ROWCOL CurrentRow() {
        ROWCOL r = 0, c = 0;
        user->GetCurrentCell(r, c);
        return r;
    }

    CRivoDuzozEvadModuleFactory factory;
    std::unique_ptr<testsupport::RivoModule> module;
    CView view;
    // Default-valued data belonging to no document, handed to the grid when Open is told to go
    // without one.
    CRivoCommonParam loose;
    std::unique_ptr<CRivoCommParamGridWnd> grid;
    std::unique_ptr<simuser::CGridDriver> user;
};

// The row numbers used in all these tests follow one plan: rows 1 to 6 are the common values, rows
// 7 to 9 the axis selections of slots 0 to 2, and rows 10 to 15 the positions in pairs. Position A
// of slot i is in row 10 + 2 * i and position B one row below, so slot 2 has rows 14 and 15.
TEST_F(RivoCommonGridTest, FifteenItemRowsWithTheFifthHidden) {
    Open(3);
    EXPECT_EQ(grid->GetRowCount(), 15u);
    EXPECT_EQ(grid->GetColCount(), 2u);
    EXPECT_EQ(grid->GetDlgCtrlID(), 7200);
    EXPECT_EQ(grid->GetParent(), &view);
    EXPECT_TRUE(grid->IsWindowVisible());
    // Row 5 is hidden, not removed, and still counts among the 15. The rows after it therefore
    // keep their numbers, and row 6 stays CommSelect6.
    EXPECT_TRUE(grid->IsRowHidden(5));
    EXPECT_FALSE(grid->IsRowHidden(4));
    EXPECT_EQ(grid->GetColWidth(0), 80);
    EXPECT_EQ(grid->GetColWidth(1), 155);
    EXPECT_EQ(grid->GetColWidth(2), 160);
    EXPECT_EQ(grid->GetRowHeight(0), 26);
    EXPECT_EQ(grid->GetRowHeight(15), 19);
    EXPECT_EQ(grid->StandardStyle().GetFont().GetFaceName(), "Arial");
    EXPECT_EQ(grid->StandardStyle().GetFont().GetSize(), 9.0);
    EXPECT_TRUE(grid->GetParam()->IsEnableUndo());
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), 0);

    EXPECT_EQ(user->ShownText(0, 1), "Parameter");
    EXPECT_EQ(user->ShownText(0, 2), "Setting value");
    EXPECT_EQ(user->ShownText(1, 0), "Common parameters");
    EXPECT_EQ(user->ShownText(10, 0), "Axis slot 1");
    EXPECT_EQ(user->ShownText(11, 1), "Position B");
    EXPECT_EQ(user->TextColor(10, 0), kBlue);
    EXPECT_FALSE(user->Style(10, 1).GetEnabled());
    EXPECT_EQ(user->Style(10, 2).GetHorizontalAlignment(), static_cast<DWORD>(DT_CENTER));
    EXPECT_EQ(user->Style(4, 2).GetControl(), 5027);
    EXPECT_EQ(user->Style(7, 2).GetControl(), 52529);
    EXPECT_EQ(user->Interior(5, 2), GetSysColor(COLOR_BTNFACE));
}

// Defaults: rows 1, 2, 6 show entry 0, row 3 entry 4, row 4 its largest number; none is blue.
// Each row turns blue on its own rule.
TEST_F(RivoCommonGridTest, EachRowIsBlueOffItsOwnUnmarkedValue) {
    Open(3);
    // Row 5 is checked too: hiding a row does not stop its style from being asked for.
    for (ROWCOL r = 1; r <= 15; ++r)
        EXPECT_NE(user->TextColor(r, 2), kBlue) << "row " << r;
    EXPECT_EQ(user->ShownText(3, 2), "Type 4");
    EXPECT_EQ(user->ShownText(4, 2), "4294967295");

    // One change that should turn one row blue: set alters a single field of the data, row is
    // where the colour is looked up, and what names the case in a failure.
    struct Case {
        const char* what;
        void (*set)(CRivoCommonParam&);
        ROWCOL row;
    };
    const Case cases[] = {
        {"row 1 index 1", [](CRivoCommonParam& d) { d.SetCommSelect1(1); }, 1},
        {"row 3 index 0", [](CRivoCommonParam& d) { d.SetCommSelect3(0); }, 3},
        {"row 4 any other number", [](CRivoCommonParam& d) { d.SetCommValue4(0); }, 4},
        {"row 6 index 2", [](CRivoCommonParam& d) { d.SetCommSelect6(2); }, 6},
        {"row 8 axis 2", [](CRivoCommonParam& d) { d.SetAxisSelect(1, 1); }, 8},
        {"row 15 position -1", [](CRivoCommonParam& d) { d.SetAxisPositionB(2, -1); }, 15},
    };
    for (const Case& c : cases) {
        // Copying a default object over the data undoes the change of the case before, so a row
        // can turn blue only through its own setter.
        CRivoCommonParam fresh;
        Data()->Copy(fresh);
        c.set(*Data());
        EXPECT_EQ(user->TextColor(c.row, 2), kBlue) << c.what;
    }
}

TEST_F(RivoCommonGridTest, OneAxisShowsAndStoresOnlyTheAxisItHas) {
    Open(1);
    EXPECT_EQ(user->Style(7, 2).GetChoiceList(), "Axis 1\nNo axis\nExternal");
    // The stored codes are 0 to 2 for the axes, 3 for no axis and 4 for external, whatever the
    // module has. The list leaves out missing axes, so list index and code drift apart: with one
    // axis, index 1 stands for code 3 and index 2 for code 4.
    const WORD stored[] = {0, 3, 4};
    const char* shown[] = {"Axis 1", "No axis", "External"};
    for (int i = 0; i < 3; ++i) {
        Data()->SetAxisSelect(0, stored[i]);
        EXPECT_EQ(user->ShownText(7, 2), shown[i]) << stored[i];
    }
    // Showing a selection the module can satisfy leaves the document unmarked.
    EXPECT_FALSE(Modified());

    ASSERT_TRUE(user->EnterText(7, 2, "E"));
    EXPECT_EQ(Data()->GetAxisSelect(0), 4) << "index 2 stores 4";
    EXPECT_TRUE(Modified());

    // A selection of an axis the module lacks shows the first axis and becomes it; the
    // document learns of the change.
    module->common->SetModifiedFlag(FALSE);
    Data()->SetAxisSelect(1, 1);
    // Asking for the text is what replaces the stored 1 by 0, so the check of the stored value has
    // to come after it.
    EXPECT_EQ(user->ShownText(8, 2), "Axis 1");
    EXPECT_EQ(Data()->GetAxisSelect(1), 0);
    EXPECT_TRUE(Modified());
    module->common->SetModifiedFlag(FALSE);
    EXPECT_EQ(user->ShownText(8, 2), "Axis 1");
    EXPECT_FALSE(Modified()) << "nothing changed the second time";
}

TEST_F(RivoCommonGridTest, TwoAxesShowAndStoreAroundTheMissingThird) {
    Open(2);
    EXPECT_EQ(user->Style(9, 2).GetChoiceList(), "Axis 1\nAxis 2\nNo axis\nExternal");
    // With two axes the gap is one code wide: code 3 is found at index 3 - 1 = 2, and index 2 is
    // turned back into 3 when it is stored.
    Data()->SetAxisSelect(2, 3);
    EXPECT_EQ(user->ShownText(9, 2), "No axis");
    Data()->SetAxisSelect(2, 1);
    EXPECT_EQ(user->ShownText(9, 2), "Axis 2");
    // Code 2 means the third axis, which a two-axis module lacks, so it falls back to the first
    // axis and 0 is stored.
    Data()->SetAxisSelect(2, 2);
    EXPECT_EQ(user->ShownText(9, 2), "Axis 1");
    EXPECT_EQ(Data()->GetAxisSelect(2), 0);

    ASSERT_TRUE(user->EnterText(9, 2, "N"));
    EXPECT_EQ(Data()->GetAxisSelect(2), 3) << "index 2 stores 3";
    ASSERT_TRUE(grid->StoreCellText(9, 2, "External"));
    EXPECT_EQ(Data()->GetAxisSelect(2), 4);
    // A refused text returns FALSE and leaves the 4 from the step before in place.
    EXPECT_FALSE(grid->StoreCellText(9, 2, "Axis 3")) << "not in the two-axis list";
    EXPECT_EQ(Data()->GetAxisSelect(2), 4);
}

// Positions are tenths of a micrometre on an mm axis; a slot naming no axis counts pulses.
TEST_F(RivoCommonGridTest, PositionsInTheUnitOfTheSelectedAxis) {
    Open(3);
    // Slot 0 is pointed at the second axis, so the "um" below has to come through the selection;
    // the slot's own number would lead to the first axis.
    module->Axis(1)->SetUnit(kMm);
    Data()->SetAxisSelect(0, 1);
    EXPECT_EQ(user->ShownText(10, 2), "0.0 um");
    ASSERT_TRUE(user->Click(10, 2));
    // The limits are those of a signed 32-bit number divided by ten: 2147483647 tenths are
    // 214748364.7 um.
    EXPECT_EQ(simuser::StatusBarText(), "Range: -214748364.8 - 214748364.7");
    double min = 0, max = 0;
    // Starts as TRUE so that the FALSE checked below proves the call wrote it.
    BOOL reject = TRUE;
    ASSERT_TRUE(grid->GetCellRange(10, 2, &min, &max, &reject));
    EXPECT_EQ(min, -214748364.8);
    EXPECT_EQ(max, 214748364.7);
    EXPECT_FALSE(reject);

    // 0.5 um is stored as 5 tenths. It is not shown in blue although the default is 0, while 1.0
    // um, stored as 10, is: a fraction below one whole unit does not count as a change of colour.
    ASSERT_TRUE(user->EnterText(10, 2, "0.5"));
    EXPECT_EQ(Data()->GetAxisPositionA(0), 5);
    EXPECT_EQ(user->ShownText(10, 2), "0.5 um");
    EXPECT_NE(user->TextColor(10, 2), kBlue);
    ASSERT_TRUE(user->EnterText(10, 2, "1.0"));
    EXPECT_EQ(Data()->GetAxisPositionA(0), 10);
    EXPECT_EQ(user->ShownText(10, 2), "1.0 um");
    EXPECT_EQ(user->TextColor(10, 2), kBlue);
    ASSERT_TRUE(user->EnterText(11, 2, "-12.3"));
    EXPECT_EQ(Data()->GetAxisPositionB(0), -123);

    simuser::Reset();
    // 214748364.8 would be 2147483648 tenths, one more than the field can hold. The user gets one
    // message and the stored 10 stays.
    ASSERT_TRUE(user->EnterText(10, 2, "214748364.8"));
    EXPECT_EQ(simuser::MessageBoxCount(), 1) << "past the range";
    EXPECT_EQ(Data()->GetAxisPositionA(0), 10);

    // Code 3 names no axis, so the same field is now read as plain pulses: 1234 is shown undivided
    // and the range is the full signed 32-bit one.
    Data()->SetAxisSelect(0, 3);
    Data()->SetAxisPositionA(0, 1234);
    EXPECT_EQ(user->ShownText(10, 2), "1234 pls");
    ASSERT_TRUE(grid->GetCellRange(10, 2, &min, &max, &reject));
    EXPECT_EQ(min, -2147483648.0);
    EXPECT_EQ(max, 2147483647.0);
}

TEST_F(RivoCommonGridTest, RangesOnlyOnTheNumberRows) {
    Open(3);
    ASSERT_TRUE(user->Click(4, 2));
    EXPECT_EQ(simuser::StatusBarText(), "Range: 0 - 4294967295");
    ASSERT_TRUE(user->EnterText(4, 2, "1000"));
    EXPECT_EQ(Data()->GetCommValue4(), 1000u);
    // The list leaves out row 4 and rows 10 to 15, which have ranges. Even where there is no
    // range, the call still sets reject to FALSE.
    for (ROWCOL r : {1u, 2u, 3u, 5u, 6u, 7u, 8u, 9u}) {
        double min = 0, max = 0;
        BOOL reject = TRUE;
        EXPECT_FALSE(grid->GetCellRange(r, 2, &min, &max, &reject)) << "row " << r;
        EXPECT_FALSE(reject);
    }
    // The text left by row 4 must be cleared when a cell without a range becomes current.
    ASSERT_TRUE(user->Click(7, 2));
    EXPECT_EQ(simuser::StatusBarText(), "");
    // The click itself is delivered, but the current cell stays in row 7, where the previous click
    // put it.
    ASSERT_TRUE(user->Click(3, 1));
    EXPECT_EQ(CurrentRow(), 7u) << "no selection starts in the label columns";
}

TEST_F(RivoCommonGridTest, ReturnStepsOverTheHiddenRowHomeEndAndDelete) {
    Open(3);
    ASSERT_TRUE(user->Click(1, 2));
    // Return goes from 4 straight to 6 because row 5 is hidden, and at the last row it stays,
    // hence the second 15.
    const ROWCOL expected[] = {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15};
    for (ROWCOL r : expected) {
        user->PressKey(VK_RETURN);
        EXPECT_EQ(CurrentRow(), r);
    }
    user->PressKey(VK_HOME);
    EXPECT_EQ(CurrentRow(), 1u);
    EXPECT_EQ(grid->GetTopRow(), 1u);
    user->PressKey(VK_END);
    EXPECT_EQ(CurrentRow(), 15u);

    // Delete resets the selection to the defaults and marks the document; the hidden row 5
    // keeps its value.
    Data()->SetCommSelect1(2);
    Data()->SetCommValue4(7);
    Data()->SetAxisSelect(1, 2);
    Data()->SetAxisPositionB(2, 99);
    const WORD row5 = Data()->GetCommSelect5();
    // The selection spans the hidden row 5 as well, which is why its value is remembered above and
    // compared after the delete.
    ASSERT_TRUE(user->DragSelect(1, 2, 15, 2));
    user->PressKey(VK_DELETE);
    EXPECT_EQ(Data()->GetCommSelect1(), 0);
    // The default of this field is its largest value, not 0, so a reset that merely cleared the
    // fields would fail here.
    EXPECT_EQ(Data()->GetCommValue4(), 0xFFFFFFFFu);
    EXPECT_EQ(Data()->GetAxisSelect(1), 0);
    EXPECT_EQ(Data()->GetAxisPositionB(2), 0);
    EXPECT_EQ(Data()->GetCommSelect5(), row5);
    EXPECT_TRUE(Modified());
}

TEST_F(RivoCommonGridTest, PastingChecksTheBlockAndThePositions) {
    Open(3);
    // Column 2 is the last one, so a block two cells wide does not fit. Likewise two lines pasted
    // at row 15, the last row, run off the bottom. Each is refused whole with its own message.
    EXPECT_FALSE(user->PasteText(1, 2, "1\t2"));
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    CString tooWide, tooLong;
    tooWide.LoadString(6240);
    tooLong.LoadString(6241);
    EXPECT_EQ(simuser::LastMessageBox()->text, tooWide);
    EXPECT_FALSE(user->PasteText(15, 2, "1\n2"));
    EXPECT_EQ(simuser::LastMessageBox()->text, tooLong);
    EXPECT_FALSE(Modified());

    // A pulse position above 2147483647 is dropped without a message.
    user->PasteText(10, 2, "2147483648");
    EXPECT_EQ(Data()->GetAxisPositionA(0), 0);
    user->PasteText(10, 2, "2147483647");
    EXPECT_EQ(Data()->GetAxisPositionA(0), 2147483647);
    // Still the two messages of the refused blocks; neither position added one.
    EXPECT_EQ(simuser::MessageBoxCount(), 2);

    // A choice text goes to the kit unchecked; a text not in the list stores nothing.
    module->common->SetModifiedFlag(FALSE);
    user->PasteText(1, 2, "Maybe");
    EXPECT_EQ(Data()->GetCommSelect1(), 0);
    // The document is marked although the value is unchanged, so the flag after a paste does not
    // prove that something was stored.
    EXPECT_TRUE(Modified());
}

TEST_F(RivoCommonGridTest, ARightClickOnAValueOpensTheCellMenu) {
    Open(3);
    // Row 0 is the header and column 1 holds the labels. The clicks arrive there, but no menu
    // opens.
    ASSERT_TRUE(user->RightClick(0, 2));
    ASSERT_TRUE(user->RightClick(4, 1));
    EXPECT_TRUE(simuser::MenusTracked().empty());
    ASSERT_TRUE(user->RightClick(1, 2));
    ASSERT_EQ(simuser::MenusTracked().size(), 1u);
    EXPECT_EQ(simuser::MenusTracked()[0].menuId, 6000u);
    EXPECT_EQ(simuser::MenusTracked()[0].subMenu, 0);
    EXPECT_EQ(simuser::MenusTracked()[0].flags, TPM_RIGHTBUTTON);
    EXPECT_EQ(simuser::MenusTracked()[0].owner, AfxGetMainWnd());
}

// Without a document the module type gives the axis count, and nothing reaches a document.
TEST_F(RivoCommonGridTest, WithoutADocumentTheModuleTypeGivesTheAxes) {
    // The module has three axes while type 8 stands for two, so the two-axis list shows that the
    // type decides here, not the module.
    Open(3, false, 8);
    EXPECT_EQ(user->Style(7, 2).GetChoiceList(), "Axis 1\nAxis 2\nNo axis\nExternal");
    loose.SetAxisSelect(0, 2);
    EXPECT_EQ(user->ShownText(7, 2), "Axis 1");
    EXPECT_EQ(loose.GetAxisSelect(0), 0);
    ASSERT_TRUE(user->EnterText(10, 2, "5"));
    EXPECT_EQ(loose.GetAxisPositionA(0), 5) << "pulses without a document";
    EXPECT_FALSE(Modified());

    struct Case {
        int type, axes;
    };
    // Types 0 and 7 give one axis, 1 and 8 two, 2 and 6 three.
    for (const Case c : {Case{0, 1}, Case{7, 1}, Case{1, 2}, Case{8, 2}, Case{2, 3}, Case{6, 3}}) {
        // No window is created for these grids: GetItemText works on the data passed to it. Code
        // 2, the third axis, survives the call only if the type gives three axes; otherwise it is
        // replaced by 0.
        CRivoCommParamGridWnd other;
        other.SetOwner(nullptr, c.type);
        CRivoCommonParam data;
        data.SetAxisSelect(0, 2);
        other.GetItemText(&data, 7, 2);
        EXPECT_EQ(data.GetAxisSelect(0), c.axes == 3 ? 2 : 0) << "type " << c.type;
    }
}

TEST_F(RivoCommonGridTest, ReleasedDataAreNeitherShownNorWritten) {
    Open(3);
    // The grid stays open while its data go away. From here on values are empty and storing is
    // refused, but the labels, which do not depend on the data, remain.
    factory.DeInitialize();
    EXPECT_EQ(Data(), nullptr);
    EXPECT_EQ(user->ShownText(4, 2), "");
    EXPECT_EQ(user->ShownText(10, 2), "");
    EXPECT_EQ(user->ShownText(4, 1), "Common value 4");
    EXPECT_FALSE(grid->StoreCellText(4, 2, "5"));
    EXPECT_FALSE(Modified());
    // Clicking, deleting and redrawing each reach for the cell's data, so these steps check that
    // the grid copes with having none.
    ASSERT_TRUE(user->Click(10, 2));
    user->PressKey(VK_DELETE);
    grid->Redraw(GX_UPDATENOW, TRUE);
    EXPECT_FALSE(Modified());
}

TEST_F(RivoCommonGridTest, UnitTextsOfPositions) {
    Open(3);
    EXPECT_EQ(grid->GetAxisUnitText(2, 0), "pls");
    EXPECT_EQ(grid->GetAxisUnitText(2, 1), "um");
    EXPECT_EQ(grid->GetAxisUnitText(2, 2), "inch");
    EXPECT_EQ(grid->GetAxisUnitText(2, 3), "deg");
    // Codes run from 0 to 3; the next one gives an empty text, as does a first argument of 1.
    EXPECT_EQ(grid->GetAxisUnitText(2, 4), "");
    EXPECT_EQ(grid->GetAxisUnitText(1, 1), "");
    module->Axis(2)->SetUnit(2);
    Data()->SetAxisSelect(2, 2);
    // Inch positions carry five decimals: 1234 / 100000 = 0.01234. Row 14 is position A of slot 2.
    Data()->SetAxisPositionA(2, 1234);
    EXPECT_EQ(user->ShownText(14, 2), "0.01234 inch");
}

// The module's not-available text outranks the blue rule.
TEST_F(RivoCommonGridTest, TheNotAvailableTextIsWhiteOnRed) {
    Open(3);
    CString marker;
    marker.LoadString(15155);
    CGXStyle style;
    EXPECT_TRUE(grid->ModifyCellStyle(style, marker, 10, 2));
    EXPECT_EQ(style.GetTextColor(), 0xFFFFFFu);
    // Colour values hold red in the lowest byte, so 0x0000FF is red.
    EXPECT_EQ(style.GetInterior().GetColor(), 0x0000FFu);
    CGXStyle plain;
    // The stored position is still 0, yet the style turns blue: the colour is judged from the text
    // handed in, not from the data.
    grid->ModifyCellStyle(plain, "1.0 um", 10, 2);
    EXPECT_EQ(plain.GetTextColor(), kBlue);
}

TEST_F(RivoCommonGridTest, FocusFromAnotherWindowSkipsTheKitsFocusHandling) {
    Open(3);
    const int before = grid->GetFocusHandledCount();
    // The window losing focus is passed in WPARAM: once the view, once none. Neither message may
    // raise the kit's counter.
    grid->SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(view.GetSafeHwnd()), 0);
    grid->SendMessage(WM_SETFOCUS, 0, 0);
    EXPECT_EQ(grid->GetFocusHandledCount(), before);
}

} // namespace

// The fixture sits in the unnamed namespace but stays visible to the rest of the file, so the test
// can use it from outside.
TEST_F(RivoCommonGridTest, NoNumberCellTakesATextThatIsNotFinite) {
    Open(3);
    testsupport::ExpectRangedCellsTakeNone(*grid, *user, module->common.get(), testsupport::NonFiniteTexts());
}
