// The Motion position-data grid as its view and the document's print set-up set it up, on the
// position document of a module whose tool offers the symbol service, worked through the
// simulated user: layout and texts, storing through the service, keys, fill, clear, paste,
// status bar, menu and printing.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "GridTestSupport.h"
#include "HostServices.h"
#include "LoadedLibrary.h"
#include "MotionModuleFixture.h"
#include "RefusedNumbers.h"
#include "foundation/FormatCheck.h"
#include "foundation/ResourceText.h"
#include "grid/GXLongOperation.h"
#include "motion/grids/MotionPositionDataGridWnd.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"
#include "win/WinApi.h"

namespace {

using testsupport::kBlue;

// The two literals join into one text that is compared whole, so the doubled blanks count. The
// bounds are the largest double and the smallest normal one, for either sign, with 0 between them.
const char kRangeText[] = "-1.7976931348623158e+308 ~ -2.2250738585072014e-308 or 0 or  "
                          "2.2250738585072014e-308 ~  1.7976931348623158e+308";

// Rows count from 1 here, as in the grid, so row 1 names entry 0 of the table.
CString EntryName(int row) {
    return formatcheck::Format(LoadResourceText(19393), row);
}

class PositionGridTest : public testing::Test {
  protected:
    // Builds from the outside in: module and document first, then the owner window, then the grid,
    // and last the driver that works it. The table and document are handed to the grid before
    // InitGrid.
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
        gxstandin::ResetLongOperationState();
        module = std::make_unique<testsupport::MotionModule>("MC1", 8, 0x60, 0x411);
        // The service is a fixture member declared before the module, so it lives longer than the
        // configuration that points to it.
        module->config.SetInterfaceForChild(&symbols);
        module->Attach();
        ASSERT_TRUE(owner.Create(nullptr, "positions", WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 1));
        grid = std::make_unique<CMotionPositionDataGridWnd>();
        grid->SetOwner(&owner);
        grid->SetFontResourceId(13122);
        grid->SetParamData(Table(), Doc());
        ASSERT_TRUE(grid->InitGrid(&owner, FALSE));
        user = std::make_unique<simuser::CGridDriver>(*grid);
        // Setting up may leave its own traces. The modified flag and the simulated user's records
        // are cleared last, so a test sees only what it caused itself.
        Doc()->SetModifiedFlag(FALSE);
        simuser::Reset();
    }
    // Takes things down in reverse: the driver refers to the grid, the grid to its owner window
    // and to the module's document. Releasing the module earlier would leave the grid with a dead
    // document.
    void TearDown() override {
        user.reset();
        grid.reset();
        owner.DestroyWindow();
        module.reset();
        gxstandin::ResetLongOperationState();
        simuser::Reset();
    }

    CMotionPositionDataDoc* Doc() { return module->positions.get(); }
    CMotionPositionData* Table() { return Doc()->GetPositionData(); }
    // Turns a grid row into a table index: row 1 is entry 0 and row 6400 is entry 6399.
    double At(int row) { return Table()->GetPosition(row - 1); }
    // Returns 0, the header row, if the driver leaves its output untouched.
    ROWCOL CurrentRow() {
        ROWCOL r = 0, c = 0;
        user->GetCurrentCell(r, c);
        return r;
    }

    testsupport::OsVersionOverride os;
    CMotionInterfaceForChild symbols;
    CWnd owner;
    std::unique_ptr<testsupport::MotionModule> module;
    std::unique_ptr<CMotionPositionDataGridWnd> grid;
    std::unique_ptr<simuser::CGridDriver> user;
};

// ---------------------------------------------------------------- layout and texts

TEST_F(PositionGridTest, LayoutAndHeaders) {
    // Row 0 and column 0 are headers and not part of these counts, which is why the loop below
    // runs over five columns, 0 to 4.
    EXPECT_EQ(grid->GetRowCount(), 6400u);
    EXPECT_EQ(grid->GetColCount(), 4u);
    const int widths[] = {45, 70, 120, 55, 150};
    for (ROWCOL c = 0; c <= 4; ++c) {
        EXPECT_EQ(grid->GetColWidth(c), widths[c]) << "column " << c;
        // The corner cell is empty, and column c shows item c - 1 of the list, so column 1 takes
        // item 0.
        EXPECT_EQ(user->Value(0, c), c == 0 ? CString() : testsupport::ResourceListEntry(19394, int(c) - 1));
    }
    EXPECT_EQ(grid->GetRowHeight(0), 26);
    EXPECT_EQ(grid->GetRowHeight(3200), 19);
    EXPECT_TRUE(grid->IsWindowVisible());
    EXPECT_TRUE(grid->GetParam()->IsEnableUndo());
    // A grid in the view has host mode 0; the grid made for printing has 2.
    EXPECT_EQ(grid->GetHostMode(), 0);
}

TEST_F(PositionGridTest, ColumnsAreNarrowerOnSystemVersionSixOne) {
    GetOSVersionInfo()->dwMajorVersion = 6;
    GetOSVersionInfo()->dwMinorVersion = 1;
    // The fixture's grid was set up before the version was changed, so a second grid is needed to
    // see the other widths.
    CMotionPositionDataGridWnd narrow;
    narrow.SetParamData(Table(), Doc());
    ASSERT_TRUE(narrow.InitGrid(&owner, FALSE));
    EXPECT_EQ(narrow.GetColWidth(0), 35);
    EXPECT_EQ(narrow.GetColWidth(4), 140);
}

TEST_F(PositionGridTest, FirstAndLastRowsShowNumberAddressValueTypeAndName) {
    // The value goes straight into the table and the grid is not told. It shows all the same,
    // because the cells read their text from the table.
    Table()->SetPosition(6399, -0.125);
    struct Row {
        ROWCOL row;
        const char *number, *address, *value;
    };
    // The address lags the row number by one: row 6400 shows %PL6399.
    for (const Row& r : {Row{1, "1", "%PL0", "0"}, Row{6400, "6400", "%PL6399", "-0.125"}}) {
        EXPECT_EQ(user->Value(r.row, 0), r.number);
        EXPECT_EQ(user->Value(r.row, 1), r.address);
        EXPECT_EQ(user->Value(r.row, 2), r.value);
        EXPECT_EQ(user->Value(r.row, 3), "LREAL");
        EXPECT_EQ(user->Value(r.row, 4), EntryName(int(r.row)));
    }
    // Fifteen significant digits.
    Table()->SetPosition(1, 1.0 / 3.0);
    EXPECT_EQ(user->Value(2, 2), "0.333333333333333");
}

TEST_F(PositionGridTest, OnlyTheValueColumnIsEnabledAndANonZeroValueIsBlue) {
    Table()->SetPosition(0, 4.0);
    // Columns 0, 1, 3 and 4 describe the entry and cannot be edited; column 2 holds its value.
    for (ROWCOL c : {0u, 1u, 3u, 4u}) {
        EXPECT_FALSE(user->Style(1, c).GetEnabled()) << "column " << c;
        EXPECT_EQ(user->Interior(1, c), GetSysColor(COLOR_BTNFACE)) << "column " << c;
    }
    EXPECT_EQ(user->TextColor(1, 0), kBlue);
    EXPECT_TRUE(user->Style(1, 2).GetEnabled());
    EXPECT_EQ(user->TextColor(1, 2), kBlue);
    EXPECT_NE(user->TextColor(2, 2), kBlue);

    // Blue goes by what the cell shows: only 0 shows as 0; the smallest values show their digits.
    const struct {
        double value;
        const char* shown;
        bool blue;
    } cases[] = {{-0.0, "-0", false},
                 {5e-324, "4.94065645841247e-324", true},
                 {-1e-300, "-1e-300", true},
                 {std::nan(""), "nan", true}};
    for (const auto& c : cases) {
        // Minus zero equals 0 and so is not blue, although its text has a sign. NaN equals
        // nothing, not even 0, and is blue.
        Table()->SetPosition(2, c.value);
        EXPECT_EQ(user->Value(3, 2), c.shown);
        EXPECT_EQ(user->TextColor(3, 2) == kBlue, c.blue) << c.shown;
    }
}

// ---------------------------------------------------------------- storing

TEST_F(PositionGridTest, TheSymbolServiceDecidesWhatIsStored) {
    struct Case {
        const char* text;
        bool stored;
        double value;
    };
    // "1e" and "-" begin like numbers but are incomplete, so they must be refused as a whole;
    // storing the leading 1 of "1e" would be wrong.
    const Case cases[] = {{"-2.5e3", true, -2500.0},
                          {"1e", false, 0.0},
                          {"12.75", true, 12.75},
                          {"-", false, 0.0},
                          {"+7", true, 7.0}};
    ROWCOL row = 1;
    for (const Case& c : cases) {
        // Refused text marks the document too, so the flag is cleared before each case or it would
        // still be set from the last one.
        Doc()->SetModifiedFlag(FALSE);
        // Each text goes into a row of its own that still holds 0, so a refused one must leave
        // that 0 in place.
        user->EnterText(row, 2, c.text);
        EXPECT_EQ(At(int(row)), c.value) << c.text;
        if (!c.stored) {
            EXPECT_EQ(user->Value(row, 2), "0") << c.text;
        }
        EXPECT_EQ(user->TextColor(row, 2) == kBlue, c.stored) << c.text;
        EXPECT_TRUE(Doc()->IsModified()) << "marked whether stored or not: " << c.text;
        ++row;
    }
    // The edits went to the table; the kit holds nothing for the rows.
    EXPECT_LE(grid->GetRowStateCount(), 3u);
}

TEST_F(PositionGridTest, ATextThatReadsAsInfiniteIsNotStored) {
    Table()->SetPosition(0, 5.0);
    // The largest double shows as a text just above it, which reads back as infinite.
    EXPECT_FALSE(grid->StoreItemText(Table(), 1, 2, "1.79769313486232e+308"));
    EXPECT_FALSE(grid->StoreItemText(Table(), 1, 2, "1e999"));
    EXPECT_EQ(At(1), 5.0);
    // Seventeen digits are enough to read the largest double back exactly, so this longer text is
    // accepted where the fifteen-digit one is not.
    EXPECT_TRUE(grid->StoreItemText(Table(), 1, 2, "1.7976931348623157e308"));
    EXPECT_EQ(At(1), DBL_MAX);
    // TRUE therefore means that the text was not refused, not that a value was stored.
    EXPECT_TRUE(grid->StoreItemText(Table(), 1, 3, "9")) << "other columns store nothing";
    EXPECT_EQ(At(1), DBL_MAX);
}

TEST_F(PositionGridTest, WithoutDocumentModuleOrServiceNothingIsStored) {
    CMotionPositionData table;
    CMotionPositionDataGridWnd lone;
    // This grid has a table but no document, so there is no way to reach a module and its service.
    // It still shows the values.
    lone.SetParamData(&table, nullptr);
    ASSERT_TRUE(lone.InitGrid(nullptr, TRUE));
    EXPECT_FALSE(lone.StoreItemText(&table, 1, 2, "3"));
    EXPECT_EQ(lone.GetValueRowCol(1, 2), "0");

    // From here the module has no service, though document, table and grid are unchanged.
    module->config.SetInterfaceForChild(nullptr);
    EXPECT_FALSE(grid->StoreItemText(Table(), 1, 2, "3"));
    // This document has its own table but was not attached to a module.
    CMotionPositionDataDoc unregistered;
    CMotionPositionDataGridWnd onUnregistered;
    onUnregistered.SetParamData(unregistered.GetPositionData(), &unregistered);
    EXPECT_FALSE(onUnregistered.StoreItemText(unregistered.GetPositionData(), 1, 2, "3"));
    EXPECT_EQ(At(1), 0.0);

    // The document's data released under the grid: the cells read empty and take nothing.
    Doc()->ReleaseParamMemory();
    // The grid was given the table pointer before the release, so it must not go on reading
    // through it; the cell reads empty, not "0".
    EXPECT_EQ(user->Value(1, 2), "");
    EXPECT_FALSE(grid->StoreCellText(1, 2, "3"));
}

// ---------------------------------------------------------------- keys, status bar, menu

TEST_F(PositionGridTest, EndEnterAndHomeMoveWithinTheTable) {
    ASSERT_TRUE(user->Click(5, 2));
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 6u);
    user->PressKey(VK_END);
    EXPECT_EQ(CurrentRow(), 6400u);
    // On the last row Enter has nowhere to go and must not leave the table or wrap round to the
    // top.
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 6400u);
    // Enter while editing on the last row stores the edit and stays.
    user->TypeText("8");
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 6400u);
    EXPECT_EQ(At(6400), 8.0);
    user->PressKey(VK_HOME);
    EXPECT_EQ(CurrentRow(), 1u);
    // Home scrolls as well as moves: the view had been at the end of the table.
    EXPECT_EQ(grid->GetTopRow(), 1u);
}

TEST_F(PositionGridTest, RangeTextForTheValueColumnsAndNoSelectionInTheFirstTwo) {
    ASSERT_TRUE(user->Click(3, 2));
    EXPECT_EQ(simuser::StatusBarText(), kRangeText);
    // A text the grid would not write itself shows whether the two clicks touched the status bar.
    SetStatusBarText(0, "left alone");
    user->Click(4, 1);
    user->Click(4, 0);
    EXPECT_EQ(simuser::StatusBarText(), "left alone");
    EXPECT_EQ(CurrentRow(), 3u);
    // Column 4 is disabled for editing, but it can be selected and shows the same range as the
    // value column.
    user->Click(4, 4);
    EXPECT_EQ(simuser::StatusBarText(), kRangeText);
}

// The focus shows the current cell's range and then goes the kit's way too.
TEST_F(PositionGridTest, TheFocusShowsTheRangeAndRunsTheKitsFocusHandling) {
    ASSERT_TRUE(user->Click(3, 2));
    SetStatusBarText(0, "elsewhere");
    // The count is taken just before the message, since earlier focus changes may have raised it
    // already.
    const int handled = grid->GetFocusHandledCount();
    grid->SendMessage(WM_SETFOCUS, 0, 0);
    EXPECT_EQ(simuser::StatusBarText(), kRangeText);
    EXPECT_EQ(grid->GetFocusHandledCount(), handled + 1);
}

TEST_F(PositionGridTest, TheCellMenuOpensOnDataCellsFromTheValueColumn) {
    // Neither the address column nor the header row opens a menu, even where the other coordinate
    // would allow it.
    user->RightClick(2, 1);
    user->RightClick(0, 2);
    EXPECT_TRUE(simuser::MenusTracked().empty());
    user->RightClick(2, 2);
    ASSERT_NE(simuser::LastMenuTracked(), nullptr);
    EXPECT_EQ(simuser::LastMenuTracked()->menuId, 6000u);
}

// ---------------------------------------------------------------- fill, clear, paste

TEST_F(PositionGridTest, AFillContinuesTheSeriesOfTheFirstTwoRowsInOneUndoStep) {
    Table()->SetPosition(0, 1.0);
    Table()->SetPosition(1, 3.0);
    const int undoBefore = grid->GetParam()->GetUndoCount();
    // The ranges are top, left, bottom, right, and the target includes the source rows. The step
    // is 3 - 1 = 2, so rows 3 to 5 become 5, 7 and 9.
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 2, 2, 2), CGXRange(1, 2, 5, 2)));
    EXPECT_EQ(At(3), 5.0);
    EXPECT_EQ(At(4), 7.0);
    EXPECT_EQ(At(5), 9.0);
    // Three cells were written but the count grows by one, so a single undo must clear them all.
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), undoBefore + 1);
    ASSERT_TRUE(user->Undo());
    EXPECT_EQ(At(3), 0.0);
    EXPECT_EQ(At(5), 0.0);
}

TEST_F(PositionGridTest, AFillPastTheUpperBoundStepsBackFromIt) {
    Table()->SetPosition(0, 1.0e308);
    Table()->SetPosition(1, 1.5e308);
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 2, 2, 2), CGXRange(1, 2, 3, 2)));
    // 1.5e308 + 0.5e308 overflows; the value becomes the bound less the step.
    const double step = 1.5e308 - 1.0e308;
    // The result is about 1.7977e308 - 0.5e308 = 1.2977e308. Neighbouring doubles lie about 2e292
    // apart here, so the tolerance allows some fifty of them.
    EXPECT_NEAR(At(3), DBL_MAX - step, 1e294);
}

TEST_F(PositionGridTest, AFillWhoseStepIsNotFiniteStoresNothing) {
    // From the lowest to the highest value the step overflows: the series has no next number.
    Table()->SetPosition(0, -DBL_MAX);
    Table()->SetPosition(1, DBL_MAX);
    // DBL_MAX less -DBL_MAX is infinite. The fill still reports success, but the rows after the
    // source keep their 0.
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 2, 2, 2), CGXRange(1, 2, 4, 2)));
    EXPECT_EQ(At(3), 0.0);
    EXPECT_EQ(At(4), 0.0);
}

TEST_F(PositionGridTest, AFillFromOneRowCopiesIt) {
    // A single source row gives no difference to continue, so the step is nothing and rows 11 to
    // 13 repeat row 10.
    Table()->SetPosition(9, 2.5);
    ASSERT_TRUE(user->AutoFill(CGXRange(10, 2, 10, 2), CGXRange(10, 2, 13, 2)));
    for (int row = 11; row <= 13; ++row)
        EXPECT_EQ(At(row), 2.5) << row;
}

TEST_F(PositionGridTest, AStoppedFillRolledBackLeavesEveryValue) {
    Table()->SetPosition(0, 1.0);
    Table()->SetPosition(1, 3.0);
    // 0.1 + 0.2 is 0.30000000000000004, which a cell shows as 0.3. A rollback that went through
    // the cell text would lose the last digits, and the exact comparison would catch it.
    Table()->SetPosition(4, 0.1 + 0.2); // more digits than a cell shows
    // The stop must be scripted before the fill starts, since the fill runs to its end within the
    // one call.
    gxstandin::ScriptLongOperationAbort(2, true);
    user->AutoFill(CGXRange(1, 2, 2, 2), CGXRange(1, 2, 8, 2));
    for (int row = 3; row <= 8; ++row)
        EXPECT_EQ(At(row), row == 5 ? 0.1 + 0.2 : 0.0) << row;
}

TEST_F(PositionGridTest, DeleteStoresZeroInEverySelectedEntry) {
    for (int i = 0; i < 4; ++i)
        Table()->SetPosition(i, 10.0 + i);
    // Row 4 stays outside the selection and has to keep its 13.
    ASSERT_TRUE(user->DragSelect(1, 2, 3, 2));
    user->PressKey(VK_DELETE);
    EXPECT_EQ(At(1), 0.0);
    EXPECT_EQ(At(2), 0.0);
    EXPECT_EQ(At(3), 0.0);
    EXPECT_EQ(At(4), 13.0);
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(PositionGridTest, AStoppedClearRolledBackLeavesEveryValue) {
    // Products such as 0.1 * 3 have more digits than a cell shows, so restoring from the displayed
    // text would fail the exact comparison below.
    for (int i = 0; i < 6; ++i)
        Table()->SetPosition(i, 0.1 * (i + 1));
    ASSERT_TRUE(user->DragSelect(1, 2, 6, 2));
    gxstandin::ScriptLongOperationAbort(3, true);
    // FALSE tells the caller that the clear did not complete; by then the values are back.
    EXPECT_FALSE(grid->Clear(FALSE));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(At(i + 1), 0.1 * (i + 1)) << i;
}

TEST_F(PositionGridTest, PastesThatDoNotFitOrAreNoNumberAreRefused) {
    // Three rows from row 6399 would need row 6401. The paste is refused as a whole with a
    // message, so not even the first value is stored.
    EXPECT_FALSE(user->PasteText(6399, 2, "1\r\n2\r\n3\r\n"));
    ASSERT_NE(simuser::LastMessageBox(), nullptr);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6241));
    EXPECT_EQ(At(6399), 0.0);
    // Four columns from column 2 would reach column 5, one past the last, and this has a message
    // of its own.
    EXPECT_FALSE(user->PasteText(1, 2, "1\t2\t3\t4\r\n"));
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6240));

    // This block fits, so each cell is judged by itself: 4.5 is stored, and the two that are not
    // finite are passed over.
    user->PasteText(6398, 2, "4.5\r\nnan\r\n1e999\r\n");
    EXPECT_EQ(At(6398), 4.5);
    EXPECT_EQ(At(6399), 0.0);
    EXPECT_EQ(At(6400), 0.0);
}

// ---------------------------------------------------------------- printing

TEST_F(PositionGridTest, PrintingPagesTheWholeTableEndingAtTheLastAddress) {
    Table()->SetPosition(6399, 42.0);
    CDC printer;
    printer.SetPrinting(TRUE);
    CPrintInfo info;
    // Counting the pages also creates the print grid, which DoPrint then draws from until EndPrint
    // removes it. The three calls have to come in that order.
    const int pages = Doc()->GetPageCount(&printer, &info, 0);
    ASSERT_NE(Doc()->GetPrintGrid(), nullptr);
    EXPECT_EQ(Doc()->GetPrintGrid()->GetHostMode(), 2);
    EXPECT_EQ(Doc()->GetPrintGrid()->GetRowHeight(1), 25);
    // A page of 6600 device units at 600 dpi is 1056 screen units: less the margins 30 and
    // 90 and the header row of 26 it holds 36 rows of 25.
    EXPECT_EQ(pages, (6400 + 35) / 36);

    // Every page is drawn on a fresh device context, so the texts returned belong to that page
    // alone.
    auto printPage = [&](int page) {
        CDC dc;
        dc.SetPrinting(TRUE);
        CPrintInfo pageInfo;
        pageInfo.m_nCurPage = static_cast<UINT>(page);
        Doc()->DoPrint(&dc, &pageInfo, 0);
        return testsupport::DrawnTexts(dc);
    };
    const std::set<std::string> first = printPage(1);
    // Page 1 holds rows 1 to 36, thus addresses %PL0 to %PL35. Finding %PL36 there would mean a
    // row too many.
    EXPECT_TRUE(first.count("%PL0") && first.count("%PL35") && !first.count("%PL36"));
    EXPECT_TRUE(first.count(testsupport::ResourceListEntry(19394, 0).str()));
    const std::set<std::string> last = printPage(pages);
    EXPECT_TRUE(last.count("%PL6399") && last.count("42"));
    // The column headers are printed on the last page too, not just on the first.
    EXPECT_TRUE(last.count(testsupport::ResourceListEntry(19394, 3).str()));

    Doc()->EndPrint(&printer, &info);
    EXPECT_EQ(Doc()->GetPrintGrid(), nullptr);
    // Without the table there is nothing to print, and the count must be 0 rather than the 178
    // found before.
    Doc()->ReleaseParamMemory();
    EXPECT_EQ(Doc()->GetPageCount(&printer, &info, 0), 0);
}

} // namespace

TEST_F(PositionGridTest, NoValueCellTakesATextThatIsNotFinite) {
    // The first, a middle and the last row stand for the whole value column. The document is
    // passed along with the grid and the driver.
    testsupport::ExpectRangedCellsTakeNone(*grid, *user, module->positions.get(),
                                           testsupport::NonFiniteTexts(), {1, 3200, 6400});
}
