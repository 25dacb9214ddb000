// The Rivo profile grid through the simulated user, on a module registered with the family
// factory: set up as the profile view and the print path set it up, its cell texts, stores,
// colours and ranges, and its clearing, clipboard, auto-fill, keys and menus.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GridTestSupport.h"
#include "LoadedLibrary.h"
#include "RefusedNumbers.h"
#include "RivoModuleFixture.h"
#include "foundation/FormatCheck.h"
#include "foundation/ResourceText.h"
#include "gridkit/ComboBoxWnd.h"
#include "mfc/ModuleState.h"
#include "mfc/TChar.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"
#include "rivo/data/RivoAxisBasicParam.h"
#include "rivo/data/RivoAxisProfileStepData.h"
#include "rivo/grids/RivoProfileDataGridWnd.h"
#include "rivo/views/RivoProfileDataView.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace {

using testsupport::kBlue;
using testsupport::kRed;
using testsupport::kWhite;

// Takes one entry, counted from 0, out of a resource text that separates its entries by line
// breaks. With "a\nb\nc" and index 1, from becomes 2 and the next break is at 3, which gives "b".
// For the last entry find returns npos and substr takes the rest. The index must lie within the
// list, because npos + 1 wraps to 0 and the search would start over.
CString Item(UINT id, int index) {
    const std::string list = LoadResourceText(id).str();
    size_t from = 0;
    for (int i = 0; i < index; ++i)
        from = list.find('\n', from) + 1;
    return CString(list.substr(from, list.find('\n', from) - from));
}

// Holds a registered module, its factory, a view, the grid and the simulated user that drives it.
// SetUp opens fifty steps; a test that needs another count calls Open again.
class RivoProfileGridTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
        Open(50);
    }
    void TearDown() override {
        Close();
        simuser::Reset();
    }

    // A module of three axes with `steps` profile steps, and the grid of the second axis's
    // profile set up as its view does.
    void Open(UINT steps) {
        // Makes a second Open in the same test possible, since the old grid and view have to go
        // before the module they point into is replaced.
        Close();
        module = std::make_unique<testsupport::RivoModule>("Rivo1", 3, 6, 0x300);
        // The step count goes into the configuration before the documents are registered with it,
        // and the document then reports it as its own step number.
        module->config.GetModuleBasicInfo()->SetProfileStep(steps);
        factory = std::make_unique<CRivoDuzozEvadModuleFactory>();
        module->Register(*factory);
        view = std::make_unique<CRivoProfileDataView>();
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1400, 700), nullptr, 1);
        grid = std::make_unique<CRivoProfileDataGridWnd>();
        grid->SetOwner(view.get());
        // The grid gets its data and document before it is initialised and before UpdateRowCount,
        // which takes the number of rows from the document.
        grid->SetParamData(Doc()->GetAxisProfileData(), Doc());
        ASSERT_TRUE(grid->InitializeGrid(view.get(), FALSE));
        grid->RegisterControl(GX_IDS_CTRL_CBS_DROPDOWNLIST, new CComboBoxWnd(grid.get()));
        grid->UpdateRowCount();
        user = std::make_unique<simuser::CGridDriver>(*grid);
        Doc()->SetUpdateFlag(0);
    }
    // Takes things down from the user towards the data: the driver refers to the grid, the grid to
    // the view and the document, and the factory to the module's documents.
    void Close() {
        user.reset();
        grid.reset();
        view.reset();
        // The first Open of a test arrives here with nothing built yet, so the factory may be
        // null.
        if (factory)
            factory->DeInitialize();
        factory.reset();
        module.reset();
    }

    // The grid shows the second axis, index 1, so code that falls back to axis 0 reads other data
    // and shows itself.
    CRivoProfileDataDoc* Doc() { return module->profiles[1].get(); }
    // Grid rows count from 1 because row 0 is the header, while steps count from 0. Row 1 is
    // therefore step index 0. The row has to be one the profile holds, as the pointer is
    // dereferenced unchecked.
    CRivoAxisProfileStepData& Step(int row) { return *Doc()->GetAxisProfileData()->GetStep(row - 1); }
    CRivoAxisBasicParam& Axis() { return *module->Axis(1); }

    // Members are destroyed in reverse order, so this order also gives user, grid, view, factory,
    // module should Close not have run.
    std::unique_ptr<testsupport::RivoModule> module;
    std::unique_ptr<CRivoDuzozEvadModuleFactory> factory;
    std::unique_ptr<CRivoProfileDataView> view;
    std::unique_ptr<CRivoProfileDataGridWnd> grid;
    std::unique_ptr<simuser::CGridDriver> user;
};

// ---------------------------------------------------------------- set-up and layout

TEST_F(RivoProfileGridTest, FiftyStepsGiveFiftyRowsAndTheViewLayout) {
    EXPECT_EQ(Doc()->GetAxisStepNum(), 50);
    EXPECT_EQ(grid->GetRowCount(), 50u);
    EXPECT_EQ(grid->GetColCount(), 11u);
    EXPECT_EQ(user->Value(50, 0), "50");
    EXPECT_TRUE(grid->IsWindowVisible());
    EXPECT_EQ(grid->GetParent(), view.get());
    EXPECT_EQ(grid->GetDlgCtrlID(), 7300);
    EXPECT_EQ(grid->GetRowHeight(0), 35);
    EXPECT_EQ(grid->GetRowHeight(50), 19) << "the applied step count sets 19 pixels";
    // The first width belongs to column 0, the row header, so the array has twelve entries for
    // eleven data columns.
    const int widths[] = {50, 65, 65, 65, 65, 100, 100, 65, 65, 100, 65, 80};
    for (ROWCOL c = 0; c <= 11; ++c)
        EXPECT_EQ(grid->GetColWidth(c), widths[c]) << "column " << c;
    EXPECT_EQ(grid->GetParam()->GetEnableSelection(), 0x49);
    EXPECT_EQ(grid->GetParam()->GetExcelLikeFillFlags(), 1);
    EXPECT_TRUE(grid->GetParam()->IsEnableUndo());
    // Steps past the count stay in the profile, untouched.
    Doc()->GetAxisProfileData()->GetStep(50)->SetWord14(9);
    // Row 50 is step index 49. A fill ending there must not run on into index 50, which the
    // profile still holds although the grid does not show it.
    ASSERT_TRUE(user->AutoFill(CGXRange(50, 7), CGXRange(50, 7, 50, 7)));
    EXPECT_EQ(Doc()->GetAxisProfileData()->GetStep(50)->GetWord14(), 9);
}

TEST_F(RivoProfileGridTest, UpdateRowCountAppliesOnlyAChangedCount) {
    // Open has already applied the count of 50, so there is nothing to change and the call returns
    // FALSE.
    EXPECT_FALSE(grid->UpdateRowCount());
    Doc()->SetAxisStepNum(12);
    EXPECT_TRUE(grid->UpdateRowCount());
    EXPECT_EQ(grid->GetRowCount(), 12u);
    EXPECT_EQ(grid->GetRowHeight(12), 19);
    EXPECT_FALSE(grid->UpdateRowCount());
}

// Columns 6 and 11 hold the second position and Flag7. Hiding them does not touch the data: the
// flag set beforehand still shows its text once the columns are back.
TEST_F(RivoProfileGridTest, SimpleViewHidesColumns6And11) {
    Step(1).SetFlag7(1);
    grid->SetShowAll(FALSE);
    EXPECT_EQ(grid->IsShowAll(), 0);
    for (ROWCOL c = 1; c <= 11; ++c)
        EXPECT_EQ(grid->IsColHidden(c), (c == 6 || c == 11) ? TRUE : FALSE) << "column " << c;
    grid->SetShowAll(TRUE);
    EXPECT_FALSE(grid->IsColHidden(6));
    EXPECT_FALSE(grid->IsColHidden(11));
    EXPECT_EQ(user->Value(1, 11), Item(15023, 1));
}

TEST_F(RivoProfileGridTest, PrintGridAsTheDocumentSetsItUp) {
    CRivoProfileDataGridWnd print;
    // The document remembers which view is chosen. Its 0 is passed to SetShowAll below, so the
    // printed grid leaves out the same columns as the simple view.
    Doc()->SetProfileView(0);
    print.SetOwner(nullptr);
    print.SetParamData(Doc()->GetAxisProfileData(), Doc());
    // Without a parent view the grid window hangs under the desktop and stays invisible; it exists
    // to be drawn from.
    ASSERT_TRUE(print.InitializeGrid(nullptr, TRUE));
    print.SetShowAll(Doc()->GetProfileView());
    EXPECT_FALSE(print.IsWindowVisible());
    EXPECT_EQ(print.GetParent(), CWnd::GetDesktopWindow());
    EXPECT_TRUE(print.IsColHidden(6));
    simuser::CGridDriver printer(print);
    // The corner is formatted from text 15173 here, while the on-screen grid that shows all
    // columns uses 15172.
    EXPECT_EQ(printer.Value(0, 0), formatcheck::Format(LoadResourceText(15173), Item(15190, 1)));
}

// ---------------------------------------------------------------- headers and texts

TEST_F(RivoProfileGridTest, HeadersCarryTheAxisAndItsUnits) {
    EXPECT_EQ(user->Value(0, 0), formatcheck::Format(LoadResourceText(15172), Item(15190, 1)));
    EXPECT_EQ(user->Value(0, 5), LoadResourceText(15006) + " [pls]");
    EXPECT_EQ(user->Value(0, 6), LoadResourceText(15007) + " [pls]");
    EXPECT_EQ(user->Value(0, 9), LoadResourceText(15010) + " [pls/s]");
    // The other columns carry no unit, and their header texts follow in sequence from 15002 for
    // column 1.
    for (ROWCOL c : {1u, 2u, 3u, 4u, 7u, 8u, 10u, 11u})
        EXPECT_EQ(user->Value(0, c), LoadResourceText(15001 + c));
    const struct {
        WORD unit;
        const char *position, *speed;
    } units[] = {{1, "um", "mm/m"}, {2, "inch", "inch/m"}, {3, "deg", "deg/m"}};
    // The unit is changed on the axis without telling the grid, so the headers have to be made up
    // from the axis each time they are asked for.
    for (const auto& u : units) {
        Axis().SetUnit(u.unit);
        EXPECT_EQ(user->Value(0, 5), LoadResourceText(15006) + " [" + u.position + "]");
        EXPECT_EQ(user->Value(0, 9), LoadResourceText(15010) + " [" + u.speed + "]");
    }
    EXPECT_EQ(grid->GetAxisUnitText(3, 1), "");
    // Without a document the corner is empty.
    CRivoProfileDataGridWnd bare;
    EXPECT_EQ(bare.GetColHeaderText(0), "");
}

TEST_F(RivoProfileGridTest, NewStepShowsFirstItemsAndZerosInDefaultColours) {
    // Indexed by column, with 0 marking a number column. Those start as "0", the choice columns
    // with the first entry of their list.
    const UINT lists[] = {0, 15018, 15020, 15021, 15019, 0, 0, 0, 15022, 0, 0, 15023};
    for (ROWCOL c = 1; c <= 11; ++c) {
        const CString expected = lists[c] != 0 ? Item(lists[c], 0) : CString("0");
        EXPECT_EQ(user->Value(1, c), expected) << "column " << c;
        EXPECT_EQ(grid->GetDefaultCellText(1, c), expected) << "column " << c;
        EXPECT_NE(user->TextColor(1, c), kBlue) << "column " << c;
    }
}

TEST_F(RivoProfileGridTest, StoredValuesShowInTheirUnitsAndBlue) {
    // Unit 1 shows positions with one decimal and speeds with two, so the stored 12345 reads
    // 1234.5 and 250 reads 2.50. Columns 7 and 10 have no unit and show the stored number as it
    // is.
    Axis().SetUnit(1);
    Step(1).SetPosition(12345);
    Step(1).SetSecondPosition(-5);
    Step(1).SetSpeed(250);
    Step(1).SetWord14(7);
    Step(1).SetWord12(300);
    Step(1).SetPattern(2);
    EXPECT_EQ(user->Value(0, 5), LoadResourceText(15006) + " [um]");
    EXPECT_EQ(user->Value(1, 5), "1234.5");
    EXPECT_EQ(user->Value(1, 6), "-0.5");
    EXPECT_EQ(user->Value(1, 9), "2.50");
    EXPECT_EQ(user->Value(1, 7), "7");
    EXPECT_EQ(user->Value(1, 10), "300");
    EXPECT_EQ(user->Value(1, 3), Item(15021, 2));
    // These are the columns given a value above; blue sets them apart from cells that still hold
    // their default.
    for (ROWCOL c : {3u, 5u, 6u, 7u, 9u, 10u})
        EXPECT_EQ(user->TextColor(1, c), kBlue) << "column " << c;
    EXPECT_EQ(user->Interior(1, 9), kWhite);
}

// Typing reverses the scaling and rounds to the nearest stored unit: 1234.56 * 10 is 12345.6 and
// becomes 12346, and -1.26 * 10 is -12.6 and becomes -13. Cutting off would give 12345 and -12.
// 65535 and 50000 are the upper ends of columns 7 and 10 and are still accepted.
TEST_F(RivoProfileGridTest, TypedTextsStoreInStoredUnitsAndMarkTheDocument) {
    Axis().SetUnit(1);
    ASSERT_TRUE(user->EnterText(1, 5, "1234.56"));
    EXPECT_EQ(Step(1).GetPosition(), 12346);
    EXPECT_TRUE(Doc()->IsModified());
    ASSERT_TRUE(user->EnterText(1, 6, "-1.26"));
    EXPECT_EQ(Step(1).GetSecondPosition(), -13);
    ASSERT_TRUE(user->EnterText(1, 9, "15.5"));
    EXPECT_EQ(Step(1).GetSpeed(), 1550u);
    ASSERT_TRUE(user->EnterText(1, 7, "65535"));
    EXPECT_EQ(Step(1).GetWord14(), 65535);
    ASSERT_TRUE(user->EnterText(1, 10, "50000"));
    EXPECT_EQ(Step(1).GetWord12(), 50000);
}

TEST_F(RivoProfileGridTest, ChoiceTextsStoreTheirIndexByFirstWordWhereTheListSaysSo) {
    const struct {
        ROWCOL col;
        CString text;
        // A pointer to the getter lets one loop check a different field for each column.
        int (CRivoAxisProfileStepData::*get)() const;
        int expected;
    } cases[] = {
        {1, Item(15018, 1), &CRivoAxisProfileStepData::GetCoordinate, 1},
        {2, Item(15020, 1) + ", from the first step", &CRivoAxisProfileStepData::GetFlag0, 1},
        {3, Item(15021, 2) + " into the next step", &CRivoAxisProfileStepData::GetPattern, 2},
        {4, Item(15019, 1), &CRivoAxisProfileStepData::GetFlag1, 1},
        {8, Item(15022, 3), &CRivoAxisProfileStepData::GetAccDecNo, 3},
        {11, Item(15023, 1), &CRivoAxisProfileStepData::GetFlag7, 1},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(user->PasteText(2, c.col, c.text)) << "column " << c.col;
        EXPECT_EQ((Step(2).*c.get)(), c.expected) << "column " << c.col;
        // A text not in the list keeps the value.
        user->PasteText(2, c.col, "Nothing");
        EXPECT_EQ((Step(2).*c.get)(), c.expected) << "column " << c.col;
    }
    // Columns 2 and 3 above accept their entry with more text behind it. Column 4 wants the whole
    // text, so the same kind of tail is refused.
    EXPECT_FALSE(grid->StoreItemText(&Step(2), 2, 4, Item(15019, 1) + " more"));
}

// A block or file can bring in a number the list has no entry for. The cell then shows nothing
// instead of a wrong choice.
TEST_F(RivoProfileGridTest, ChoiceOutsideItsListShowsAnEmptyText) {
    Step(3).SetAccDecNo(7);
    EXPECT_EQ(user->Value(3, 8), "");
}

TEST_F(RivoProfileGridTest, SpeedAboveTheLimitIsWhiteOnRedAndRefusedWhenTyped) {
    // The axis has its default unit, in which speeds are not scaled, so the typed 5001 is one
    // above the limit and 5000 is just allowed.
    Axis().SetSpeedLimit(5000);
    ASSERT_TRUE(user->EnterText(1, 9, "5001"));
    ASSERT_NE(simuser::LastMessageBox(), nullptr);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(13175));
    EXPECT_EQ(Step(1).GetSpeed(), 0u);
    // A refused entry must not mark the document, or the user would be asked to save a change that
    // was never made.
    EXPECT_FALSE(Doc()->IsModified());
    ASSERT_TRUE(user->EnterText(1, 9, "5000"));
    EXPECT_EQ(user->TextColor(1, 9), kBlue);
    EXPECT_EQ(user->Interior(1, 9), kWhite);
    // A step from a block or a file may hold more than the limit allows.
    Step(2).SetSpeed(5001);
    // The value is set on the step directly, past the check for typed text, so the colours are
    // what reveals it.
    EXPECT_EQ(user->TextColor(2, 9), kWhite);
    EXPECT_EQ(user->Interior(2, 9), kRed);
    // Raising the limit clears the warning with no change to the step, so the colour depends on
    // the limit at the time of drawing and is not stored with the cell.
    Axis().SetSpeedLimit(6000);
    EXPECT_EQ(user->TextColor(2, 9), kBlue);
}

TEST_F(RivoProfileGridTest, StatusBarShowsTheRangeOfTheCell) {
    const CString label = LoadResourceText(13130);
    Axis().SetSpeedLimit(100000);
    const struct {
        WORD unit;
        ROWCOL col;
        const char* range;
    } cases[] = {
        {0, 5, " -2147483648 - 2147483647"},
        {1, 6, " -214748364.8 - 214748364.7"},
        {3, 5, " -21474.83648 - 21474.83647"},
        {0, 9, " 0 - 100000"},
        {1, 9, " 0.00 - 1000.00"},
        {2, 9, " 0.000 - 100.000"},
        {0, 7, " 0 - 65535"},
        {0, 10, " 0 - 50000"},
    };
    for (const auto& c : cases) {
        Axis().SetUnit(c.unit);
        user->Value(2, c.col);
        ASSERT_TRUE(user->Click(2, c.col));
        EXPECT_EQ(simuser::StatusBarText(), label + c.range) << "unit " << c.unit << " column " << c.col;
    }
    // A choice column has no numeric range, so the text of the cell visited before has to be
    // removed and not left standing.
    user->Click(2, 8);
    EXPECT_EQ(simuser::StatusBarText(), "");
    EXPECT_EQ(grid->GetRangeFormatKind(5), 1);
    EXPECT_EQ(grid->GetRangeFormatKind(9), 0);
    EXPECT_EQ(grid->GetRangeFormatKind(7), 2);
}

TEST_F(RivoProfileGridTest, WithoutTheBasicParametersSpeedsHaveNoRoom) {
    // This document belongs to no registered module, so there is no axis to ask for a limit. The
    // limit counts as 0, and the range of a speed cell shrinks to 0 to 0.
    CRivoProfileDataDoc lone;
    CRivoProfileDataGridWnd bare;
    bare.SetParamData(lone.GetAxisProfileData(), &lone);
    EXPECT_EQ(bare.GetAxisSpeedLimit(), 0u);
    // The outputs start at values other than the expected ones, so the checks below prove that the
    // call has written them.
    double lo = 1.0, hi = 1.0;
    BOOL reject = 1;
    EXPECT_TRUE(bare.GetCellRange(1, 9, &lo, &hi, &reject));
    EXPECT_EQ(reject, 0);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 0.0);
    EXPECT_FALSE(bare.GetCellRange(1, 8, &lo, &hi, &reject));
}

TEST_F(RivoProfileGridTest, ReleasedDocumentDataAreNotRead) {
    Step(1).SetWord14(3);
    // The grid still has the data pointer it was given in Open, so it must find out through the
    // document that the data are gone. It then shows an empty text, and a paste neither stores nor
    // marks anything.
    Doc()->ReleaseParamMemory();
    EXPECT_EQ(user->Value(1, 7), "");
    user->PasteText(1, 7, "4");
    EXPECT_FALSE(Doc()->IsModified());
}

// ---------------------------------------------------------------- clipboard and clearing

TEST_F(RivoProfileGridTest, PastedBlockThatDoesNotFitIsRefusedWhole) {
    // Three values from column 10 would need column 12, and there are eleven. Even the first
    // value, which has a place, is not stored.
    ASSERT_FALSE(user->PasteText(1, 10, "1\t2\t3"));
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6240));
    EXPECT_EQ(Step(1).GetWord12(), 0);
    // The second line would need row 51. This has a message of its own, apart from the one for too
    // many columns.
    ASSERT_FALSE(user->PasteText(50, 7, "1\r\n2\r\n"));
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6241));
    EXPECT_EQ(simuser::LastMessageBox()->type & MB_ICONEXCLAMATION, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(Step(50).GetWord14(), 0);
}

TEST_F(RivoProfileGridTest, PastedNumberOutsideItsRangeIsSkippedSilently) {
    // The count is taken beforehand so that the check sees only boxes from the paste.
    const size_t boxes = simuser::MessageBoxesShown().size();
    // 50001 is one above the range of column 10. Its cell is left out while the paste goes on to
    // the next row and still counts as done.
    ASSERT_TRUE(user->PasteText(1, 10, "50001\r\n12\r\n"));
    EXPECT_EQ(Step(1).GetWord12(), 0);
    EXPECT_EQ(Step(2).GetWord12(), 12);
    EXPECT_EQ(simuser::MessageBoxesShown().size(), boxes);
}

TEST_F(RivoProfileGridTest, DeleteResetsTheSelectionToANewStepInOneUndoStep) {
    for (int row : {1, 2}) {
        Step(row).SetWord14(7);
        Step(row).SetAccDecNo(2);
        Step(row).SetSpeed(9);
    }
    // Row 3 lies just below the selection and holds a value, so a deletion that reaches one row
    // too far would show.
    Step(3).SetWord14(7);
    const int undo = grid->GetParam()->GetUndoCount();
    ASSERT_TRUE(user->DragSelect(1, 7, 2, 9));
    ASSERT_TRUE(user->PressKey(VK_DELETE));
    for (int row : {1, 2}) {
        EXPECT_EQ(Step(row).GetWord14(), 0);
        EXPECT_EQ(Step(row).GetAccDecNo(), 0);
        EXPECT_EQ(Step(row).GetSpeed(), 0u);
    }
    EXPECT_EQ(Step(3).GetWord14(), 7);
    // Six cells change, but they make one entry in the undo list, so a single Undo brings them
    // back together.
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), undo + 1);
    ASSERT_TRUE(user->Undo());
    EXPECT_EQ(Step(2).GetWord14(), 7);
}

TEST_F(RivoProfileGridTest, CopyCommandFollowsTheCurrentCell) {
    // A freshly opened grid has no current cell, so there is nothing to copy until the first
    // click.
    EXPECT_FALSE(grid->HasCopyRange());
    ASSERT_TRUE(user->Click(2, 2));
    EXPECT_TRUE(grid->HasCopyRange());
}

// ---------------------------------------------------------------- auto-fill

TEST_F(RivoProfileGridTest, AutoFillContinuesASeriesHeldToTheRange) {
    // The two source cells set the step of the series: 15 - 10 = 5, which continues as 20, 25 and
    // 30. The target range includes the source rows, and row 6 below it stays at 0.
    ASSERT_TRUE(user->EnterText(1, 5, "10"));
    ASSERT_TRUE(user->EnterText(2, 5, "15"));
    const int undo = grid->GetParam()->GetUndoCount();
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 5, 2, 5), CGXRange(1, 5, 5, 5)));
    EXPECT_EQ(Step(3).GetPosition(), 20);
    EXPECT_EQ(Step(4).GetPosition(), 25);
    EXPECT_EQ(Step(5).GetPosition(), 30);
    EXPECT_EQ(Step(6).GetPosition(), 0);
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), undo + 1);

    // The series would go on with 50010, which is above the range of column 10, so each further
    // value is held at 50000 instead of being left out.
    Step(1).SetWord12(49990);
    Step(2).SetWord12(50000);
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 10, 2, 10), CGXRange(1, 10, 5, 10)));
    for (int row : {3, 4, 5})
        EXPECT_EQ(Step(row).GetWord12(), 50000) << "row " << row;
}

TEST_F(RivoProfileGridTest, AutoFillKeepsTheUnitsDecimals) {
    // Unit 2 has five decimals, so the typed texts are stored as 1 and 3 and the series goes on
    // with 5. Fewer decimals in the text between would lose the step.
    Axis().SetUnit(2);
    ASSERT_TRUE(user->EnterText(1, 5, "0.00001"));
    ASSERT_TRUE(user->EnterText(2, 5, "0.00003"));
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 5, 2, 5), CGXRange(1, 5, 3, 5)));
    EXPECT_EQ(Step(3).GetPosition(), 5);
    // The formatter uses the three decimals that speeds have in this unit, and gives an empty text
    // for column 8, which holds choices and not numbers.
    double speed = 1.5;
    EXPECT_EQ(grid->FormatAutoFillValue(&speed, 9), "1.500");
    EXPECT_EQ(grid->FormatAutoFillValue(&speed, 8), "");
}

TEST_F(RivoProfileGridTest, AutoFillOfAChoiceOrOneCellCopies) {
    // Values 2 and 1 could be taken for a falling series. A choice column repeats its first source
    // cell instead, even over the second source row, so rows 4 to 8 end up with 2.
    Step(3).SetAccDecNo(2);
    Step(4).SetAccDecNo(1);
    ASSERT_TRUE(user->AutoFill(CGXRange(3, 8, 4, 8), CGXRange(3, 8, 8, 8)));
    for (int row = 4; row <= 8; ++row)
        EXPECT_EQ(Step(row).GetAccDecNo(), 2) << "row " << row;
    EXPECT_EQ(Step(9).GetAccDecNo(), 0);
    Step(1).SetWord14(4);
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 7), CGXRange(1, 7, 3, 7)));
    EXPECT_EQ(Step(3).GetWord14(), 4);
    // A source two columns wide is refused as a whole.
    EXPECT_FALSE(user->AutoFill(CGXRange(1, 7, 1, 8), CGXRange(1, 7, 4, 8)));
}

// ---------------------------------------------------------------- keys, mouse and focus

TEST_F(RivoProfileGridTest, ReturnMovesDownAndStaysOnTheLastRow) {
    // Entering a text finishes with the current cell one row further down in the same column.
    ASSERT_TRUE(user->EnterText(5, 7, "3"));
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(r, 6u);
    EXPECT_EQ(c, 7u);
    ASSERT_TRUE(user->Click(50, 9));
    // From the last row there is nowhere to go, so Return keeps both row and column.
    ASSERT_TRUE(user->PressKey(VK_RETURN));
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(r, 50u);
    EXPECT_EQ(c, 9u);
}

TEST_F(RivoProfileGridTest, HomeAndEndGoToTheFirstAndLastColumn) {
    ASSERT_TRUE(user->Click(2, 3));
    ASSERT_TRUE(user->PressKey(VK_END));
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(r, 2u);
    EXPECT_EQ(c, 11u);
    ASSERT_TRUE(user->PressKey(VK_HOME));
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(c, 1u);
    // Home must also scroll, or the current cell could be outside the visible part after End.
    EXPECT_EQ(grid->GetLeftCol(), 1u);
}

TEST_F(RivoProfileGridTest, FocusFromAnotherWindowSkipsTheKitsFocusHandling) {
    CWnd other;
    other.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), nullptr, 2);
    // The counter tells the two ways of gaining focus apart: coming from an unrelated window must
    // not add to it, while coming from the view does.
    const int handled = grid->GetFocusHandledCount();
    other.SetFocus();
    grid->SetFocus();
    EXPECT_EQ(grid->GetFocusHandledCount(), handled);
    ASSERT_TRUE(user->Click(3, 10));
    // Empties the status bar, so the range text found below can come only from the grid taking the
    // focus again with column 10 current.
    simuser::Reset();
    view->SetFocus();
    grid->SetFocus();
    EXPECT_EQ(grid->GetFocusHandledCount(), handled + 1);
    EXPECT_EQ(simuser::StatusBarText(), LoadResourceText(13130) + " 0 - 50000");
}

TEST_F(RivoProfileGridTest, ContextMenusOpenForTheMainWindow) {
    CPoint p;
    ASSERT_TRUE(user->CellPoint(3, 4, p));
    ASSERT_TRUE(user->RightClick(3, 4));
    const afxstandin::TrackedMenu* menu = simuser::LastMenuTracked();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menuId, 6000u);
    EXPECT_EQ(menu->flags, static_cast<UINT>(TPM_RIGHTBUTTON));
    EXPECT_EQ(menu->owner, AfxGetMainWnd());
    // CellPoint works in the grid's client coordinates and a menu is placed in screen coordinates,
    // so the point is converted before the comparison.
    grid->ClientToScreen(&p);
    EXPECT_EQ(menu->point.x, p.x);
    EXPECT_EQ(menu->point.y, p.y);
    ASSERT_TRUE(user->RightClick(0, 5));
    EXPECT_EQ(simuser::LastMenuTracked()->menuId, 6008u);
    // Clears the recorded menu, because the click on the corner opens the same menu as the header
    // did and an old record would pass for a new one.
    simuser::Reset();
    ASSERT_TRUE(user->Click(0, 0));
    menu = simuser::LastMenuTracked();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menuId, 6008u);
    // A click on the corner drops the menu from its lower left edge, not from the mouse position
    // as a right click does.
    CRect corner = grid->CalcRectFromRowCol(0, 0);
    grid->ClientToScreen(&corner);
    EXPECT_EQ(menu->point.x, corner.left);
    EXPECT_EQ(menu->point.y, corner.bottom);
}

TEST_F(RivoProfileGridTest, WheelRedraws) {
    // 200 rows of 19 pixels make 3800, far more than the 700 of the view, so there is room to
    // scroll.
    Open(200);
    // Opening the grid may draw it, so the log is emptied after that and counts what the wheel
    // causes.
    grid->ResetRedrawLog();
    ASSERT_TRUE(user->TurnWheel(-120));
    EXPECT_GT(grid->GetTopRow(), 1u);
    EXPECT_GT(grid->GetRedrawCount(), 0);
}

} // namespace

TEST_F(RivoProfileGridTest, NoNumberCellTakesATextThatIsNotFinite) {
    Open(50);
    // Rows 1, 25 and 50 are the first, a middle and the last of the fifty rows opened above.
    testsupport::ExpectRangedCellsTakeNone(*grid, *user, module->profiles[0].get(),
                                           testsupport::NonFiniteTexts(), {1, 25, 50});
}
