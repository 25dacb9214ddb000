// The Axis positioning-data grid, set up as its view and the document's print set-up set it up,
// on the positioning document of a module registered with the factory, and worked through the
// simulated user: headers, cell texts, colours and ranges, the composite and check-list
// columns, rows past the steps held, and its fill, clear, paste, keys and menus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "AxisModuleFixture.h"
#include "GridTestSupport.h"
#include "LoadedLibrary.h"
#include "RefusedNumbers.h"
#include "axis/DuzozEvadModuleFactory.h"
#include "axis/grids/ProfileGridWnd.h"
#include "foundation/FormatCheck.h"
#include "foundation/ResourceText.h"
#include "grid/GXLongOperation.h"
#include "mfc/ModuleState.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"
#include "win/WinApi.h"

namespace {

using testsupport::kBlue;
using testsupport::kRed;
using testsupport::kWhite;

// Drives a live grid and its document together: a test writes steps or axis settings and reads
// cells, or acts as the user and reads the steps back. Opening the fixture builds module, factory,
// document, owner window, grid and driver in that order, and closing takes them down from the
// user's end, so a test can reopen with other sizes at any time. Grid rows count from one and the
// steps behind them from zero. Expected texts are mostly taken from the resource lists, while
// numbers, colours and ranges are written out. Scripted aborts and message box answers must be set
// before the action they are meant for.
CString Item(UINT id, int index) {
    return testsupport::ResourceListEntry(id, index);
}

class ProfileGridTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
        Open(10, 10);
    }
    void OpenModule(int axes) {
        // The count stays in the fixture, so a later plain Open in the same test builds its module
        // with this number of axes too.
        moduleAxes = axes;
        Open(10, 10);
    }
    void TearDown() override {
        Close();
        simuser::Reset();
    }

    // A module whose axis 0 shows `steps` rows of which the data hold `held`, and the grid set
    // up as its view sets it up.
    void Open(LONG steps, int held) {
        // Closing first lets a test call Open again in mid-run. References from Step or Doc taken
        // before that call are then dangling.
        Close();
        module = std::make_unique<testsupport::AxisModule>("AX1", moduleAxes, 14, 0x315);
        module->config.GetModuleBasicInfo()->SetProfileStep(static_cast<int>(steps));
        factory = std::make_unique<CDuzozEvadModuleFactory>();
        module->Register(*factory);
        // The two counts are independent: the first is how many steps the table holds, the second
        // how many rows the grid shows. Only with held below steps are there rows without data.
        Doc()->GetAxisProfileData()->SetStepCount(held);
        Doc()->SetAxisStepNum(steps);
        // A failed ASSERT leaves only this function. A test body that called Open itself runs on,
        // possibly with no grid.
        ASSERT_TRUE(owner.Create(nullptr, "profile", WS_VISIBLE, CRect(0, 0, 1400, 700), nullptr, 1));
        grid = std::make_unique<CProfileGridWnd>();
        grid->SetOwner(&owner);
        grid->SetFontResourceId(13122);
        grid->SetParamData(Doc()->GetAxisProfileData(), Doc());
        ASSERT_TRUE(grid->InitGrid(&owner, FALSE));
        grid->SetShowAll(Doc()->GetProfileView());
        ASSERT_TRUE(testsupport::RegisterViewDropDown(grid.get()));
        user = std::make_unique<simuser::CGridDriver>(*grid);
        // Set-up may leave the document marked and the simulated user with recorded events. Both
        // are reset so that later checks see only what the test caused.
        Doc()->SetModifiedFlag(FALSE);
        simuser::Reset();
    }
    void Close() {
        // The driver refers to the grid, and the grid to the document of the module, so each goes
        // before what it uses. The checks below allow the first call, made before anything exists.
        user.reset();
        grid.reset();
        if (owner.GetSafeHwnd() != nullptr)
            owner.DestroyWindow();
        if (factory)
            factory->DeInitialize();
        factory.reset();
        module.reset();
    }

    CAxisProfileDataDoc* Doc() { return module->profiles[0].get(); }
    // Turns the grid's row into the step index, so row 1 is step 0. Not to be used for a row past
    // the steps held or after the data are released, because GetStep returns null there.
    CAxisProfileStepData& Step(int row) { return *Doc()->GetAxisProfileData()->GetStep(row - 1); }
    // Stays the record of axis 0 even when a test moves the document to another axis.
    CAxisBasicParam& Axis() { return *module->Axis(0); }
    ROWCOL CurrentCol() {
        ROWCOL r = 0, c = 0;
        user->GetCurrentCell(r, c);
        return c;
    }
    ROWCOL CurrentRow() {
        ROWCOL r = 0, c = 0;
        user->GetCurrentCell(r, c);
        return r;
    }

    int moduleAxes = 4;
    CWnd owner;
    std::unique_ptr<testsupport::AxisModule> module;
    std::unique_ptr<CDuzozEvadModuleFactory> factory;
    std::unique_ptr<CProfileGridWnd> grid;
    std::unique_ptr<simuser::CGridDriver> user;
};

// ---------------------------------------------------------------- layout and headers

TEST_F(ProfileGridTest, ViewGridLayout) {
    EXPECT_EQ(grid->GetRowCount(), 10u);
    EXPECT_EQ(grid->GetColCount(), 13u);
    EXPECT_EQ(grid->GetDlgCtrlID(), 7300);
    EXPECT_TRUE(grid->IsWindowVisible());
    EXPECT_EQ(grid->GetRowHeight(0), 35);
    EXPECT_EQ(grid->GetRowHeight(1), 18);
    // Fourteen widths, as column 0 with the step numbers counts along with the 13 data columns.
    const int widths[] = {50, 125, 75, 100, 100, 65, 65, 65, 65, 90, 90, 160, 75, 65};
    for (ROWCOL c = 0; c <= 13; ++c)
        EXPECT_EQ(grid->GetColWidth(c), widths[c]) << "column " << c;
    EXPECT_TRUE(grid->GetParam()->IsEnableUndo());
    EXPECT_EQ(grid->GetParam()->GetExcelLikeFillFlags(), 1);
    EXPECT_TRUE(grid->IsKindOf(CProfileGridWnd::GetThisClass()));
    EXPECT_STREQ(CProfileGridWnd::GetThisClass()->m_lpszClassName, "CProfileGridWnd");
}

TEST_F(ProfileGridTest, RefreshRowCountAppliesOnlyAChangedCount) {
    // The first call on a new grid takes effect although the count is already 10, and it leaves
    // row 10 one pixel taller than the 18 of row 1. From then on only a changed count does
    // anything.
    EXPECT_TRUE(grid->RefreshRowCount());
    EXPECT_EQ(grid->GetRowHeight(10), 19);
    EXPECT_FALSE(grid->RefreshRowCount());
    Doc()->SetAxisStepNum(12);
    EXPECT_TRUE(grid->RefreshRowCount());
    EXPECT_EQ(grid->GetRowCount(), 12u);
    EXPECT_FALSE(grid->RefreshRowCount());
}

TEST_F(ProfileGridTest, HeadersNameTheUnitsAndTheView) {
    struct Case {
        int unit, speedUnit;
        const char *position, *speed;
    };
    // A speed unit of 1 shows rpm with either position unit tried here; with 0 the speed heading
    // follows the position unit.
    const Case cases[] = {{0, 0, "pls", "pls/s"}, {1, 0, "um", "mm/m"}, {2, 0, "inch", "inch/m"},
                          {3, 0, "deg", "deg/m"}, {1, 1, "um", "rpm"},  {0, 1, "pls", "rpm"}};
    for (const Case& c : cases) {
        Axis().SetUnit(c.unit);
        Axis().SetSpeedUnit(c.speedUnit);
        EXPECT_EQ(user->Value(0, 3), LoadResourceText(13004) + " [" + c.position + "]") << c.unit;
        EXPECT_EQ(user->Value(0, 4), LoadResourceText(13005) + " [" + c.speed + "]") << c.unit;
    }
    for (ROWCOL col : {1u, 2u, 5u, 9u, 13u})
        EXPECT_EQ(user->Value(0, col), LoadResourceText(13001 + col)) << "column " << col;
    int axis = 2;
    // The heading counts axes from one, so index 2 appears as 3. The full and the simple view have
    // different texts for this corner cell.
    Doc()->SetProfileAxis(axis);
    EXPECT_EQ(user->Value(0, 0), formatcheck::Format(LoadResourceText(13196), 3));
    Doc()->SetProfileView(0);
    EXPECT_EQ(user->Value(0, 0), formatcheck::Format(LoadResourceText(13197), 3));
}

TEST_F(ProfileGridTest, SimpleViewHidesColumns9To13) {
    grid->SetShowAll(FALSE);
    EXPECT_EQ(grid->IsShowAll(), 0);
    for (ROWCOL c = 1; c <= 13; ++c)
        EXPECT_EQ(grid->IsColHidden(c), c >= 9 ? TRUE : FALSE) << "column " << c;
    grid->SetShowAll(TRUE);
    EXPECT_NE(grid->IsShowAll(), 0);
    EXPECT_FALSE(grid->IsColHidden(11));
}

// ---------------------------------------------------------------- cells

TEST_F(ProfileGridTest, CompositeColumnsJoinTheirPartsAtCommaBlank) {
    Step(1).SetStepSelect1(1);
    Step(1).SetStepSelect2(3);
    Step(1).SetStepSelect3(1);
    Step(1).SetStepSelect4(2);
    EXPECT_EQ(user->Value(1, 1), Item(13018, 1) + ", " + Item(13125, 3));
    EXPECT_EQ(user->Value(1, 2), Item(13126, 1) + ", " + Item(13020, 2));
    // Column 11 shows one, two or three parts by StepSelect7.
    Step(1).SetStepSelect8(1);
    // Both further parts are set from the start, yet the cell shows only the first while
    // StepSelect7 is 0. A 1 there adds the second part and a 2 adds the third.
    Step(1).SetStepSelect9(1);
    EXPECT_EQ(user->Value(1, 11), Item(13127, 0));
    Step(1).SetStepSelect7(1);
    EXPECT_EQ(user->Value(1, 11), Item(13127, 1) + ", " + Item(13023, 1));
    Step(1).SetStepSelect7(2);
    EXPECT_EQ(user->Value(1, 11), Item(13127, 2) + ", " + Item(13023, 1) + ", " + Item(13128, 1));
}

TEST_F(ProfileGridTest, ChosenCompositeTextsReachEveryPart) {
    ASSERT_TRUE(user->PasteText(2, 1, Item(13019, 9)));
    // List 13019 pairs each first part with every second part.
    const std::string secondList = LoadResourceText(13125).str();
    // Counts lines as line breaks plus one. An entry's index divided by this number gives the
    // first part and the remainder the second; with four second parts, entry 9 would be first part
    // 2 and second part 1.
    const int seconds = static_cast<int>(std::count(secondList.begin(), secondList.end(), '\n')) + 1;
    EXPECT_EQ(Step(2).GetStepSelect1(), static_cast<DWORD>(9 / seconds));
    EXPECT_EQ(Step(2).GetStepSelect2(), static_cast<DWORD>(9 % seconds));
    EXPECT_TRUE(Doc()->IsModified());
    // The one-part text of column 11 resets the other two parts.
    Step(3).SetStepSelect7(2);
    Step(3).SetStepSelect8(1);
    Step(3).SetStepSelect9(1);
    ASSERT_TRUE(user->PasteText(3, 11, Item(13025, 0)));
    EXPECT_EQ(Step(3).GetStepSelect7(), 0u);
    EXPECT_EQ(Step(3).GetStepSelect8(), 0u);
    EXPECT_EQ(Step(3).GetStepSelect9(), 0u);
    // A text in no list is refused.
    CAxisProfileStepData& s = Step(4);
    EXPECT_FALSE(grid->StoreStepText(&s, 4, 5, "no such entry"));
    EXPECT_EQ(s.GetStepSelect5(), 0u);
}

TEST_F(ProfileGridTest, CheckListColumnSummarisesTheMask) {
    OpenModule(8);
    // The axis names of the resource library, empty past the end of its list.
    auto name = [](int i) { return Item(13194, i); };
    // Captures by reference, so after the module is reopened with four axes the same lambda asks
    // the new grid.
    auto summary = [&](ROWCOL row) { return grid->GetCellStyle(row, 9).GetChoiceList(); };
    CString lines;
    for (int i = 0; i < 8; ++i)
        lines += name(i) + "\n";
    EXPECT_EQ(summary(1), LoadResourceText(13195) + "\n" + lines);
    // Three names, then ".." for each further axis.
    Step(2).SetStepAxisMask(0x1F);
    EXPECT_EQ(summary(2), name(0) + "," + name(1) + "," + name(2) + "...." + "\n" + lines);
    Step(2).SetStepAxisMask(0x14);
    EXPECT_EQ(summary(2), name(2) + "," + name(4) + "\n" + lines);
    EXPECT_EQ(grid->GetCellStyle(2, 9).GetControl(), static_cast<WORD>(GX_IDS_CTRL_CHECKLIST_COMBOBOX));
    // Bits of axes the module does not have are left out.
    OpenModule(4);
    // 0x30 sets bits 4 and 5, the fifth and sixth axis. With four axes neither exists, so the cell
    // reads as it does for an empty mask.
    Step(2).SetStepAxisMask(0x30);
    EXPECT_EQ(summary(2).Left(LoadResourceText(13195).GetLength()), LoadResourceText(13195));
    // The cell holds the mask, and a copy gives it as a number.
    Step(3).SetStepAxisMask(5);
    EXPECT_EQ(user->Value(3, 9), "5");
    ASSERT_TRUE(user->DragSelect(3, 9, 3, 9));
    ASSERT_TRUE(user->Copy());
    EXPECT_EQ(simuser::ClipboardText().Trim(), "5");
}

TEST_F(ProfileGridTest, AnEightAxisModuleNamesEveryAxis) {
    OpenModule(8);
    const CString names[] = {"X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8"};
    CString lines;
    for (const CString& name : names)
        lines += name + "\n";
    // Axes 5 to 8 set: the first three named, ".." for the fourth.
    Step(1).SetStepAxisMask(0xF0);
    EXPECT_EQ(user->ShownText(1, 9), "X5,X6,X7..");
    EXPECT_EQ(user->Style(1, 9).GetChoiceList(), "X5,X6,X7..\n" + lines);

    // Column 13 offers no axis and each of the eight, and takes and shows the last one.
    EXPECT_EQ(user->Style(2, 13).GetChoiceList(),
              "None\nAxis 1\nAxis 2\nAxis 3\nAxis 4\nAxis 5\nAxis 6\nAxis 7\nAxis 8");
    ASSERT_TRUE(user->Click(2, 13));
    user->PressKey(VK_F4);
    // Ten presses are more than the list of nine entries needs, so the choice has to stop at the
    // last one and not wrap round.
    for (int i = 0; i < 10; ++i)
        user->PressKey(VK_DOWN);
    EXPECT_EQ(user->EditText(), "Axis 8");
    user->PressKey(VK_F4);
    user->LeaveCell();
    // The stored number is the entry's place in the list with "None" at 0, so it equals the axis
    // number counted from one.
    EXPECT_EQ(Step(2).GetStepSelect10(), 8);
    EXPECT_EQ(user->ShownText(2, 13), "Axis 8");
    ASSERT_TRUE(user->PasteText(3, 13, "Axis 5"));
    EXPECT_EQ(Step(3).GetStepSelect10(), 5);
    EXPECT_EQ(user->ShownText(3, 13), "Axis 5");
}

TEST_F(ProfileGridTest, SpeedsAboveTheLimitAreWhiteOnRed) {
    Axis().SetSpeedLimit(1000);
    Step(1).SetStepSpeed(1000);
    Step(2).SetStepSpeed(1001);
    EXPECT_EQ(grid->GetAxisSpeedLimit(), 1000u);
    EXPECT_EQ(user->TextColor(1, 4), kBlue);
    EXPECT_EQ(user->Interior(1, 4), kWhite);
    EXPECT_EQ(user->TextColor(2, 4), kWhite);
    EXPECT_EQ(user->Interior(2, 4), kRed);
    EXPECT_NE(user->TextColor(3, 4), kBlue) << "a speed of 0";
    EXPECT_EQ(user->Interior(3, 4), kWhite);
    // Typing a speed above the limit is refused.
    simuser::AnswerNextMessageBox(IDOK);
    user->EnterText(4, 4, "1001");
    EXPECT_EQ(Step(4).GetStepSpeed(), 0u);
}

TEST_F(ProfileGridTest, WithoutABasicDocumentEveryNonZeroSpeedIsRed) {
    std::unique_ptr<CAxisProfileDataDoc> lone(testsupport::CreateDocument<CAxisProfileDataDoc>());
    ASSERT_NE(lone->GetAxisProfileData(), nullptr);
    // Declared after the document, so the grid is destroyed before the data it points to.
    CProfileGridWnd print;
    print.SetParamData(lone->GetAxisProfileData(), lone.get());
    ASSERT_TRUE(print.InitGrid(nullptr, TRUE));
    // With no parameter document to ask, the limit is 0. A speed of 1 already exceeds it, while
    // the 0 in the second row does not.
    EXPECT_EQ(print.GetAxisSpeedLimit(), 0u);
    lone->GetAxisProfileData()->GetStep(0)->SetStepSpeed(1);
    simuser::CGridDriver printer(print);
    EXPECT_EQ(printer.Interior(1, 4), kRed);
    EXPECT_EQ(printer.Interior(2, 4), kWhite);
    EXPECT_EQ(print.GetDlgCtrlID(), 7300);
    EXPECT_FALSE(print.IsWindowVisible());
}

TEST_F(ProfileGridTest, RangesOfTheNumberColumns) {
    Axis().SetUnit(1);
    Axis().SetSpeedLimit(12345);
    // Start values differ from the results expected of the first call, so a call that leaves its
    // outputs alone is noticed. For columns without a range both bounds must still be written as
    // 0.
    double lo = 1, hi = 1;
    BOOL reject = TRUE;
    struct Case {
        ROWCOL col;
        // The bounds are the stored integers scaled by the unit: the 32-bit limits divided by 10
        // for positions, and the limit 12345 divided by 100, so 123.45, for speeds.
        BOOL has;
        double lo, hi;
    };
    // mm: positions in tenths of a um, speeds in hundredths of a mm/m.
    const Case cases[] = {{3, TRUE, -214748364.8, 214748364.7},
                          {10, TRUE, -214748364.8, 214748364.7},
                          {4, TRUE, 0.0, 123.45},
                          {7, TRUE, 0.0, 65535.0},
                          {12, TRUE, 0.0, 65535.0},
                          {1, FALSE, 0.0, 0.0},
                          {9, FALSE, 0.0, 0.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(grid->GetCellRange(1, c.col, &lo, &hi, &reject), c.has) << c.col;
        EXPECT_DOUBLE_EQ(lo, c.lo) << c.col;
        EXPECT_DOUBLE_EQ(hi, c.hi) << c.col;
        EXPECT_FALSE(reject);
    }
    // Kind 1 marks the two position columns and 0 the speed column. The 16-bit number columns
    // share kind 2 with the choice columns, although they do have a range.
    const int kinds[] = {2, 2, 2, 1, 0, 2, 2, 2, 2, 2, 1, 2, 2, 2};
    for (ROWCOL c = 0; c <= 13; ++c)
        EXPECT_EQ(grid->GetRangeKind(c), kinds[c]) << c;
}

TEST_F(ProfileGridTest, FillValueFormatsByColumnAndUnit) {
    const double x = 12.345678;
    struct Case {
        int unit, speedUnit;
        ROWCOL col;
        const char* text;
    };
    // The decimals follow the unit: positions get none for pulses, one for um and five for inch or
    // degrees; speeds get two for mm/m, three for inch/m and one for rpm. Choice columns have no
    // number to continue and give an empty text.
    const Case cases[] = {{0, 0, 3, "12"}, {1, 0, 3, "12.3"},  {2, 0, 10, "12.34568"}, {3, 0, 3, "12.34568"},
                          {0, 0, 4, "12"}, {1, 0, 4, "12.35"}, {2, 0, 4, "12.346"},    {1, 1, 4, "12.3"},
                          {0, 0, 7, "12"}, {0, 0, 12, "12"},   {0, 0, 1, ""},          {0, 0, 9, ""}};
    for (const Case& c : cases) {
        Axis().SetUnit(c.unit);
        Axis().SetSpeedUnit(c.speedUnit);
        EXPECT_EQ(grid->FormatFillValue(&x, c.col), c.text) << c.unit << " " << c.col;
    }
}

// ---------------------------------------------------------------- rows past the steps held

TEST_F(ProfileGridTest, RowsPastTheStepsHeldAreEmptyAndTakeNothing) {
    Open(100, 3);
    EXPECT_EQ(grid->GetRowCount(), 100u);
    EXPECT_EQ(user->Value(4, 0), "4");
    EXPECT_EQ(user->Value(4, 3), "");
    EXPECT_EQ(user->Value(4, 9), "");
    CString summary = grid->GetCellStyle(4, 9).GetChoiceList();
    EXPECT_EQ(summary.Left(LoadResourceText(13195).GetLength()), LoadResourceText(13195));
    EXPECT_EQ(grid->GetCopyTextRowCol(4, 9), "");
    EXPECT_FALSE(grid->StoreCellText(4, 7, "5"));
    EXPECT_FALSE(Doc()->IsModified());
    Step(3).SetStepValue1(9);
    // The fill runs over rows 4 to 6, which have no step. It must still succeed and must not
    // extend the table.
    ASSERT_TRUE(user->AutoFill(CGXRange(3, 7), CGXRange(3, 7, 6, 7)));
    ASSERT_TRUE(user->DragSelect(3, 7, 6, 8));
    ASSERT_TRUE(user->PressKey(VK_DELETE));
    EXPECT_EQ(Step(3).GetStepValue1(), 0);
    // Asks the table directly, because the Step helper would dereference the null expected here.
    EXPECT_EQ(Doc()->GetAxisProfileData()->GetStep(3), nullptr);
}

TEST_F(ProfileGridTest, ReleasedDataLeaveEmptyCellsAndCommandsDoNothing) {
    Step(1).SetStepValue1(4);
    Doc()->ReleaseParamMemory();
    EXPECT_EQ(user->Value(1, 7), "");
    EXPECT_FALSE(grid->StoreCellText(1, 7, "5"));
    // Clearing reports success although there is nothing to clear, and it must not mark the
    // document.
    EXPECT_TRUE(user->Clear());
    EXPECT_FALSE(Doc()->IsModified());
}

// ---------------------------------------------------------------- auto-fill

TEST_F(ProfileGridTest, AutoFillCopiesOneValueOrContinuesASeries) {
    Step(1).SetStepValue1(100);
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 7), CGXRange(1, 7, 4, 7)));
    for (int row = 2; row <= 4; ++row)
        EXPECT_EQ(Step(row).GetStepValue1(), 100) << "row " << row;
    // Two source cells give a step of 10, continued to row 5 as 30, 40 and 50. Row 6 lies outside
    // the target and keeps its 0.
    Step(1).SetStepValue2(10);
    Step(2).SetStepValue2(20);
    const int undo = grid->GetParam()->GetUndoCount();
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 8, 2, 8), CGXRange(1, 8, 5, 8)));
    const int expected[] = {10, 20, 30, 40, 50, 0};
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(Step(row).GetStepValue2(), expected[row - 1]) << "row " << row;
    // The whole fill counts as a single undo step, however many cells it writes.
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), undo + 1);
    // A choice column copies its first source cell over the source's later rows as well.
    Step(1).SetStepSelect5(2);
    Step(2).SetStepSelect5(3);
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 5, 2, 5), CGXRange(1, 5, 3, 5)));
    EXPECT_EQ(Step(2).GetStepSelect5(), 2u);
    EXPECT_EQ(Step(3).GetStepSelect5(), 2u);
    // A source two columns wide is refused.
    EXPECT_FALSE(user->AutoFill(CGXRange(1, 7, 1, 8), CGXRange(1, 7, 4, 8)));
}

TEST_F(ProfileGridTest, PositionSeriesStopsAtThe32BitBound) {
    // The difference is 40, so the third value would be 2147483680, above the largest 32-bit
    // number 2147483647. The series has to stay at the bound and not wrap to a negative position;
    // the second half mirrors this downwards.
    Step(1).SetStepPosition1(2147483600);
    Step(2).SetStepPosition1(2147483640);
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 3, 2, 3), CGXRange(1, 3, 4, 3)));
    EXPECT_EQ(Step(3).GetStepPosition1(), 2147483647);
    EXPECT_EQ(Step(4).GetStepPosition1(), 2147483647);
    Step(1).SetStepPosition2(-2147483600);
    Step(2).SetStepPosition2(-2147483640);
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 10, 2, 10), CGXRange(1, 10, 4, 10)));
    EXPECT_EQ(Step(3).GetStepPosition2(), INT32_MIN);
    EXPECT_EQ(Step(4).GetStepPosition2(), INT32_MIN);
    // A speed series stops at the axis's limit.
    Axis().SetSpeedLimit(25);
    Step(1).SetStepSpeed(10);
    Step(2).SetStepSpeed(20);
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 4, 2, 4), CGXRange(1, 4, 3, 4)));
    // The series 10, 20 would continue with 30, which the limit of 25 cuts down.
    EXPECT_EQ(Step(3).GetStepSpeed(), 25u);
}

TEST_F(ProfileGridTest, StoppedAutoFillRollsBackOrCommitsOnce) {
    Step(1).SetStepValue1(1);
    Step(2).SetStepValue1(2);
    const int undo = grid->GetParam()->GetUndoCount();
    // With true as second argument the stopped fill takes back what it had written and leaves no
    // undo step; with false, below, row 3 keeps its value and the part done counts as one undo
    // step. In both cases the transaction must be closed.
    gxstandin::ScriptLongOperationAbort(2, true);
    user->AutoFill(CGXRange(1, 7, 2, 7), CGXRange(1, 7, 8, 7));
    for (int row = 3; row <= 8; ++row)
        EXPECT_EQ(Step(row).GetStepValue1(), 0) << "row " << row;
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), undo);
    EXPECT_FALSE(grid->IsInTrans());
    gxstandin::ScriptLongOperationAbort(2, false);
    user->AutoFill(CGXRange(1, 7, 2, 7), CGXRange(1, 7, 8, 7));
    EXPECT_EQ(Step(3).GetStepValue1(), 3);
    EXPECT_EQ(Step(8).GetStepValue1(), 0);
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), undo + 1);
    EXPECT_FALSE(grid->IsInTrans());
}

// ---------------------------------------------------------------- clearing and pasting

TEST_F(ProfileGridTest, DeleteResetsShownCellsToADefaultStep) {
    for (int row : {1, 2}) {
        Step(row).SetStepValue1(7);
        Step(row).SetStepAxisMask(3);
        Step(row).SetStepSelect7(2);
        Step(row).SetStepSelect9(1);
    }
    // The drag covers columns 7 to 11 and so takes in the mask in column 9 and the composite
    // column 11, where all parts have to be reset together.
    ASSERT_TRUE(user->DragSelect(1, 7, 2, 11));
    ASSERT_TRUE(user->PressKey(VK_DELETE));
    for (int row : {1, 2}) {
        EXPECT_EQ(Step(row).GetStepValue1(), 0);
        EXPECT_EQ(Step(row).GetStepAxisMask(), 0);
        EXPECT_EQ(Step(row).GetStepSelect7(), 0u);
        EXPECT_EQ(Step(row).GetStepSelect9(), 0u);
    }
    EXPECT_TRUE(Doc()->IsModified());
    // The simple view's hidden columns keep their values.
    Step(1).SetStepValue1(7);
    Step(1).SetStepAxisMask(3);
    grid->SetShowAll(FALSE);
    CGXRangeList list;
    // The range names columns 9 to 11 although the simple view hides them, so the grid itself has
    // to leave them out.
    list.AddTail(CGXRange(1, 7, 1, 11));
    EXPECT_TRUE(grid->ClearCells(list, FALSE));
    EXPECT_EQ(Step(1).GetStepValue1(), 0);
    EXPECT_EQ(Step(1).GetStepAxisMask(), 3);
}

TEST_F(ProfileGridTest, StoppedClearRollsBackWhenConfirmed) {
    for (int row = 1; row <= 4; ++row)
        Step(row).SetStepValue1(7);
    CGXRangeList list;
    list.AddTail(CGXRange(1, 7, 4, 7));
    gxstandin::ScriptLongOperationAbort(2, true);
    EXPECT_FALSE(grid->ClearCells(list, FALSE));
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(Step(row).GetStepValue1(), 7) << "row " << row;
    EXPECT_FALSE(grid->IsInTrans());
    gxstandin::ScriptLongOperationAbort(2, false);
    // The result is FALSE here as well, although row 1 stays cleared. The return value alone does
    // not tell whether the stopped work was rolled back or kept.
    EXPECT_FALSE(grid->ClearCells(list, FALSE));
    EXPECT_EQ(Step(1).GetStepValue1(), 0);
    EXPECT_EQ(Step(4).GetStepValue1(), 7);
    EXPECT_FALSE(grid->IsInTrans());
}

TEST_F(ProfileGridTest, PasteRefusesBlocksThatDoNotFitAndNumbersOutOfRange) {
    ASSERT_TRUE(user->PasteText(1, 7, "5\t6\n"));
    EXPECT_EQ(Step(1).GetStepValue1(), 5);
    EXPECT_EQ(Step(1).GetStepValue2(), 6);
    // A block two columns wide does not fit at the last column, just as two rows do not fit at row
    // 10 below. Each case has its own message.
    EXPECT_FALSE(user->PasteText(1, 13, "1\t2\n"));
    ASSERT_NE(simuser::LastMessageBox(), nullptr);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6240));
    EXPECT_FALSE(user->PasteText(10, 7, "1\n2\n"));
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6241));
    // 70000 exceeds the 16-bit maximum of 65535. Unlike a block that does not fit, it is dropped
    // without a message, so the box count must stay the same.
    const int boxes = simuser::MessageBoxCount();
    user->PasteText(2, 7, "70000\n");
    EXPECT_EQ(Step(2).GetStepValue1(), 0);
    EXPECT_EQ(simuser::MessageBoxCount(), boxes);
}

// ---------------------------------------------------------------- keys and menus

TEST_F(ProfileGridTest, EnterMovesDownAndStaysOnTheLastRow) {
    ASSERT_TRUE(user->EnterText(5, 7, "3"));
    EXPECT_EQ(CurrentRow(), 6u);
    EXPECT_EQ(Step(5).GetStepValue1(), 3);
    // On the last row there is nowhere to move, but Enter must still store the text.
    ASSERT_TRUE(user->EnterText(10, 7, "4"));
    EXPECT_EQ(CurrentRow(), 10u);
    EXPECT_EQ(Step(10).GetStepValue1(), 4);
}

TEST_F(ProfileGridTest, HomeAndEndGoToTheFirstAndLastShownColumn) {
    ASSERT_TRUE(user->Click(2, 3));
    ASSERT_TRUE(user->PressKey(VK_END));
    EXPECT_EQ(CurrentCol(), 13u);
    ASSERT_TRUE(user->PressKey(VK_HOME));
    EXPECT_EQ(CurrentCol(), 1u);
    EXPECT_EQ(CurrentRow(), 2u);
    grid->SetShowAll(FALSE);
    // Columns 9 to 13 are hidden now, so the last shown one is 8.
    ASSERT_TRUE(user->PressKey(VK_END));
    EXPECT_EQ(CurrentCol(), 8u);
}

TEST_F(ProfileGridTest, EnterInTheStepNumbersDoesNothing) {
    ASSERT_TRUE(user->Click(4, 0));
    const ROWCOL row = CurrentRow();
    // The key counts as handled even though neither the current row nor the document changes.
    EXPECT_TRUE(user->PressKey(VK_RETURN));
    EXPECT_EQ(CurrentRow(), row);
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(ProfileGridTest, FocusShowsTheRangeOfTheCurrentCell) {
    ASSERT_TRUE(user->Click(3, 12));
    // Clears the text that the click has put in the status bar. The focus then goes to the owner
    // first, so that giving it to the grid is a real change.
    simuser::Reset();
    owner.SetFocus();
    grid->SetFocus();
    EXPECT_EQ(simuser::StatusBarText(), LoadResourceText(13130) + " 0 - 65535");
}

TEST_F(ProfileGridTest, SpeedLimitIsZeroWithoutTheAxisRecord) {
    Axis().SetSpeedLimit(500);
    EXPECT_EQ(grid->GetAxisSpeedLimit(), 500u);
    // The module has four axes, so index 7 has no record and the limit falls back to 0, although
    // axis 0 still holds 500.
    int axis = 7;
    Doc()->SetProfileAxis(axis);
    EXPECT_EQ(grid->GetAxisSpeedLimit(), 0u);
}

TEST_F(ProfileGridTest, SelectionShowsTheRangeInTheStatusBar) {
    ASSERT_TRUE(user->Click(2, 7));
    EXPECT_EQ(simuser::StatusBarText(), LoadResourceText(13130) + " 0 - 65535");
    // Column 1 has no range, so the text of the cell before must be removed and not left standing.
    ASSERT_TRUE(user->Click(2, 1));
    EXPECT_EQ(simuser::StatusBarText(), "");
}

TEST_F(ProfileGridTest, MenusOnTheHeaderRowTheCornerAndTheSteps) {
    ASSERT_TRUE(user->RightClick(3, 4));
    ASSERT_NE(simuser::LastMenuTracked(), nullptr);
    EXPECT_EQ(simuser::LastMenuTracked()->menuId, 6000u);
    EXPECT_EQ(simuser::LastMenuTracked()->owner, AfxGetMainWnd());
    ASSERT_TRUE(user->RightClick(0, 5));
    EXPECT_EQ(simuser::LastMenuTracked()->menuId, 6008u);
    // Forgets the menu of the right click on the header. It has the same number, so the left click
    // on the corner could otherwise pass without opening one.
    simuser::Reset();
    ASSERT_TRUE(user->Click(0, 0));
    ASSERT_NE(simuser::LastMenuTracked(), nullptr);
    EXPECT_EQ(simuser::LastMenuTracked()->menuId, 6008u);
    // The menu opens at the lower left of the corner cell. The cell's rectangle is in client
    // coordinates and has to be converted to screen ones before it can be compared.
    CRect corner = grid->CalcRectFromRowCol(0, 0);
    grid->ClientToScreen(&corner);
    EXPECT_EQ(simuser::LastMenuTracked()->point, CPoint(corner.left, corner.bottom));
}

// ---------------------------------------------------------------- printing

TEST_F(ProfileGridTest, DocumentPrintsAPageOfItsSteps) {
    Axis().SetUnit(1);
    Step(1).SetStepValue1(4321);
    CDC printer;
    printer.SetPrinting(TRUE);
    CPrintInfo info;
    ASSERT_GE(Doc()->GetPageCount(&printer, &info, 0), 1);
    // The page count has created the print grid as a child of the desktop, where it is found by
    // its control number. The pointer is valid only until EndPrint, which destroys that window.
    auto* print = dynamic_cast<CProfileGridWnd*>(CWnd::GetDesktopWindow()->GetDlgItem(7300));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->GetFontResourceId(), 13129u);
    EXPECT_EQ(print->GetColWidth(4), 85);
    Doc()->DoPrint(&printer, &info, 0);
    // A set keeps each text once, so a count of 1 below means that the text was printed, not that
    // it was printed a single time.
    std::set<std::string> printed;
    for (const DrawRecord& r : printer.GetRecords())
        if (r.kind == DrawRecord::Text && !r.text.IsEmpty())
            printed.insert(r.text.str());
    EXPECT_EQ(printed.count((LoadResourceText(13004) + " [um]").str()), 1u);
    EXPECT_EQ(printed.count(formatcheck::Format(LoadResourceText(13196), 1).str()), 1u);
    EXPECT_EQ(printed.count("4321"), 1u);
    EXPECT_EQ(printed.count((Item(13018, 0) + ", " + Item(13125, 0)).str()), 1u);
    Doc()->EndPrint(&printer, &info);
    EXPECT_EQ(CWnd::GetDesktopWindow()->GetDlgItem(7300), nullptr);
}

} // namespace

TEST_F(ProfileGridTest, NoNumberCellTakesATextThatIsNotFinite) {
    // Shows and holds the full 400 steps, so that the last row, 400, has a step behind it and does
    // not refuse a text merely for want of data.
    Open(400, 400);
    testsupport::ExpectRangedCellsTakeNone(*grid, *user, module->profiles[0].get(),
                                           testsupport::NonFiniteTexts(), {1, 400});
}
