// The Motion basic-parameter grid, set up as its view, the document's print path or the detail
// dialog sets it up, on the basic document of a registered module, and worked through the
// simulated user.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "AxisGridFixture.h"
#include "GridTestSupport.h"
#include "MotionModuleFixture.h"
#include "MotionTestModule.h"
#include "RefusedNumbers.h"
#include "SlaveManager.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceText.h"
#include "grid/GXLongOperation.h"
#include "motion/grids/MotionBasicGridItems.h"
#include "motion/grids/MotionBasicParamGridWnd.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"
#include "win/WinApi.h"

namespace {

using testsupport::kBlue;
using testsupport::kRed;
using testsupport::kWhite;

using testsupport::kMotionModuleType;
using testsupport::kMotionModuleVersion;

constexpr UINT kDialogTemplate = 7421;

// Builds on the shared axis grid fixture, which supplies the grid, the simulated user, the
// document and the message logs. Each test starts by opening a grid or by building a module for
// one it sets up itself; a few need no module at all. Row r of the grid is item r, and column c
// belongs to Axis(c - 2): column 2 is axis 1 of the module and record index 0, column 9 is axis 8
// and record index 7.
class MotionBasicGridTest : public testsupport::AxisGridFixture<testsupport::MotionModule,
                                                                CMotionBasicParamGridWnd, kDialogTemplate> {
  protected:
    // An earlier module is closed first, so a test may open a grid twice, as the tests of the
    // OS-dependent widths do. The slave manager has to be in the configuration before Attach,
    // because a test that uses one expects the grid to know the axes from its first draw.
    void MakeModule(int axes) {
        CloseModule();
        module =
            std::make_unique<testsupport::MotionModule>("M", axes, kMotionModuleType, kMotionModuleVersion);
        if (slaves)
            module->config.SetSlaveManager(slaves.get());
        module->Attach();
    }
    // Gives the grid as the view shows it; eight axes are enough for the tests that do not care
    // about the count.
    void Open(int axes = 8) {
        MakeModule(axes);
        OpenOnView();
    }
    // The axis number counts from 1, so 3 shows column 4 and edits record index 2. The rows first
    // to last are the one group of items the dialog displays.
    void OpenInDialog(int axisNumber, ROWCOL first, ROWCOL last) {
        MakeModule(8);
        OpenOnDialog(axisNumber, first, last);
    }
    // The index counts from 0 in the list resource; entry 1 of list 13106 is the mm unit and entry
    // 0 the pulse unit.
    CString Entry(UINT list, int index) { return testsupport::ResourceListEntry(list, index); }
    // Makes the first axis a mm axis, as a user does.
    void MakeMmAxis(ROWCOL col = 2) { ASSERT_TRUE(user->EnterText(1, col, Entry(13106, 1))); }

    // Stays empty unless a test fills it before Open. The configuration receives the raw pointer,
    // while ownership remains here.
    std::unique_ptr<CSlaveManager> slaves;
};

// ------------------------------------------------------------------ layout

TEST_F(MotionBasicGridTest, LayoutOfAViewWithEightAxes) {
    // One label column plus eight axes make nine columns, and the 26 rows are the 26 items of a
    // record.
    Open(8);
    EXPECT_EQ(grid->GetRowCount(), 26u);
    EXPECT_EQ(grid->GetColCount(), 9u);
    EXPECT_EQ(grid->GetHostMode(), 0);
    EXPECT_EQ(grid->GetColWidth(0), 80);
    EXPECT_EQ(grid->GetColWidth(1), 205);
    EXPECT_EQ(grid->GetColWidth(9), 185);
    EXPECT_EQ(grid->GetRowHeight(0), 26);
    EXPECT_EQ(grid->GetRowHeight(26), 19);
    EXPECT_EQ(grid->GetFrozenCols(), 1u);
    EXPECT_EQ(grid->StandardStyle().GetFont().GetSize(), 9);
    EXPECT_TRUE(grid->GetParam()->IsEnableUndo());
    EXPECT_EQ(user->ShownText(0, 2), "1 " + LoadResourceText(13029));
    EXPECT_EQ(user->ShownText(0, 9), "8 " + LoadResourceText(13029));
    EXPECT_EQ(user->ShownText(0, 1), LoadResourceText(13173));
    EXPECT_NE(user->Style(0, 1).GetControl(), CGridWndHandler::kHeaderControl) << "no header control";
    // One text resource holds both parts of a row label, separated by a comma: the first part is
    // shown in the row header and the second in column 1. Joining the two cells again must give
    // the resource text.
    EXPECT_EQ(user->ShownText(5, 0) + "," + user->ShownText(5, 1), LoadResourceText(19334));
    EXPECT_EQ(user->TextColor(5, 0), kBlue);
    EXPECT_EQ(ShownRows(), Rows(1, 26));
    // Highlighting concerns one column header, so column 3 is checked as well to show that its
    // neighbour stays plain.
    grid->SetHighlightCol(4);
    EXPECT_TRUE(user->IsBold(0, 4));
    EXPECT_EQ(user->Interior(0, 4), CGridWndHandler::kHighlightInterior);
    EXPECT_FALSE(user->IsBold(0, 3));

    // With not everything shown, rows 24 to 26 disappear and the label header changes from text
    // 13173 to 13174. Switching back must bring the same rows into view again.
    Doc()->SetParamView(0);
    grid->SetShowAll(FALSE);
    EXPECT_EQ(user->ShownText(0, 1), LoadResourceText(13174));
    EXPECT_EQ(ShownRows(), Rows(1, 23));
    grid->SetShowAll(TRUE);
    EXPECT_EQ(ShownRows(), Rows(1, 26));

    // The widths are chosen while the grid is set up, so the old grid and view have to go and the
    // version has to change before Open runs again. Version 6.1 takes ten off each width: 80
    // becomes 70, 205 becomes 195 and 185 becomes 175.
    grid.reset();
    view.DestroyWindow();
    GetOSVersionInfo()->dwMajorVersion = 6;
    GetOSVersionInfo()->dwMinorVersion = 1;
    Open(8);
    EXPECT_EQ(grid->GetColWidth(0), 70);
    EXPECT_EQ(grid->GetColWidth(1), 195);
    EXPECT_EQ(grid->GetColWidth(2), 175);
}

TEST_F(MotionBasicGridTest, FortyAxesHideColumns34To37) {
    // Forty axes and the label column give 41 columns. Columns 34 to 37 stand for axes 33 to 36,
    // which exist as records but are not shown.
    Open(40);
    EXPECT_EQ(grid->GetColCount(), 41u);
    for (ROWCOL c = 2; c <= 41; ++c)
        EXPECT_EQ(grid->IsColHidden(c), c >= 34 && c <= 37) << c;
}

TEST_F(MotionBasicGridTest, APrintGridHasFortyHiddenAxesAndThePrintFont) {
    // Print set-up happens without a view: owner, font and data are given first, since InitGrid
    // builds the rows and columns from them. With a null parent the grid hangs under the desktop
    // window and stays invisible.
    MakeModule(8);
    CMotionBasicParamGridWnd print;
    print.SetOwner(nullptr);
    print.SetFontResourceId(13129);
    print.SetParamData(Doc()->GetAxisParameterData(), Doc());
    ASSERT_TRUE(print.InitGrid(nullptr, TRUE));
    EXPECT_EQ(print.GetParent(), CWnd::GetDesktopWindow());
    EXPECT_EQ(print.GetDlgCtrlID(), 5900);
    EXPECT_FALSE(print.IsWindowVisible());
    EXPECT_EQ(print.GetHostMode(), 0);
    // The column count is that of forty axes although the module has eight. Column 9 is the last
    // axis with data and column 10 the first without.
    EXPECT_EQ(print.GetColCount(), 41u);
    EXPECT_TRUE(print.IsColHidden(34));
    EXPECT_EQ(print.GetRowHeight(0), 20);
    EXPECT_EQ(print.GetRowHeight(1), 16);
    EXPECT_EQ(print.StandardStyle().GetFont().GetSize(), 8);
    EXPECT_EQ(print.GetValueRowCol(2, 9), "524288 pls");
    EXPECT_EQ(print.GetValueRowCol(2, 10), "") << "an axis the module has not";
}

TEST_F(MotionBasicGridTest, WithoutADocumentTheLabelHeaderIsPlainAndEveryAxisHasASlave) {
    // Two records are set up with no document around them, so there is no configuration to ask
    // about slaves. Column 3 is the second record and shows its default, while column 4 lies past
    // the end of the data.
    CMultiMotionAxisBasicParam loose;
    loose.SetAxisCount(2);
    CMotionBasicParamGridWnd print;
    print.SetOwner(nullptr);
    print.SetParamData(&loose, nullptr);
    ASSERT_TRUE(print.InitGrid(nullptr, TRUE));
    EXPECT_EQ(print.GetColHeaderText(1), LoadResourceText(13028));
    EXPECT_EQ(print.GetValueRowCol(19, 3), "100 ms");
    EXPECT_EQ(print.GetValueRowCol(19, 4), "") << "no record";
}

TEST_F(MotionBasicGridTest, TheDetailDialogShowsOneAxisAndOneGroup) {
    // The dialog hides the other axis columns instead of removing them, so axis 3 keeps column 4
    // and the row and column numbers mean the same as in the view. The current cell starts on the
    // first row of the group.
    OpenInDialog(3, 11, 26);
    EXPECT_EQ(grid->GetHostMode(), 1);
    EXPECT_EQ(grid->GetColWidth(0), 100);
    EXPECT_EQ(grid->GetColWidth(1), 205);
    EXPECT_EQ(grid->GetColWidth(4), 175);
    for (ROWCOL c = 2; c <= 9; ++c)
        EXPECT_EQ(grid->IsColHidden(c), c != 4) << c;
    EXPECT_EQ(ShownRows(), Rows(11, 26));
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(r, 11u);
    EXPECT_EQ(c, 4u);

    // The range goes to the dialog, the status bar is left alone, and no menu opens.
    grid->SelectCell(18, 4);
    // Each selection sends a text to the dialog, and back() is the latest one. Row 14 is a choice
    // and sends an empty text, which removes the range of the cell before it. Row 24 takes 0
    // besides its range, whose lower end is DBL_MIN written with fifteen digits.
    ASSERT_FALSE(dialog.rangeTexts.empty());
    EXPECT_EQ(dialog.rangeTexts.back(), Range("0 - 100"));
    grid->SelectCell(14, 4);
    EXPECT_EQ(dialog.rangeTexts.back(), "");
    grid->SelectCell(24, 4);
    EXPECT_EQ(dialog.rangeTexts.back(), "0 or " + Range("2.2250738585072e-308 - 1.79769313486232e+308"));
    EXPECT_TRUE(simuser::StatusBarLog().empty());
    ASSERT_TRUE(user->RightClick(18, 4));
    ASSERT_TRUE(user->RightClick(18, 1));
    EXPECT_TRUE(simuser::MenusTracked().empty());

    // Typing 70 must reach the copy alone; the document's record still has its default 100 until
    // the dialog hands its copy back.
    ASSERT_TRUE(user->EnterText(19, 4, "70"));
    EXPECT_EQ(copy.GetAxis(2)->GetExtTime2(), 70);
    EXPECT_EQ(Axis(2)->GetExtTime2(), 100) << "edits go to the dialog's copy";

    // Under version 6.1 the dialog's widths shrink by thirty, not by ten as in the view: 100
    // becomes 70, 205 becomes 175 and 175 becomes 145.
    GetOSVersionInfo()->dwMajorVersion = 6;
    GetOSVersionInfo()->dwMinorVersion = 1;
    OpenInDialog(1, 1, 10);
    EXPECT_EQ(grid->GetColWidth(0), 70);
    EXPECT_EQ(grid->GetColWidth(1), 175);
    EXPECT_EQ(grid->GetColWidth(2), 145);
}

// ------------------------------------------------------------------ texts and stores

TEST_F(MotionBasicGridTest, TextsFollowTheAxisUnitWhileTheValueStays) {
    Open();
    // Defaults of a pulse axis, one for each kind of unit text: pulses, pulses per second, per
    // second squared, and milliseconds.
    const struct {
        ROWCOL row;
        const char* text;
    } defaults[] = {{2, "524288 pls"}, {3, "10 pls"}, {5, "20000000 pls/s"}, {6, "0 pls/s2"}, {19, "100 ms"}};
    for (const auto& d : defaults)
        EXPECT_EQ(user->ShownText(d.row, 2), d.text) << d.row;

    MakeMmAxis();
    EXPECT_EQ(Axis(0)->GetUnit(), 1u);
    // A typed text may carry its unit; the number is stored and the unit is put back when the cell
    // is drawn.
    ASSERT_TRUE(user->EnterText(5, 2, "1500.25 mm/s"));
    EXPECT_EQ(Axis(0)->GetSpeedLimit(), 1500.25);
    EXPECT_EQ(user->ShownText(5, 2), "1500.25 mm/s");

    ASSERT_TRUE(user->EnterText(4, 2, Entry(13187, 1)));
    EXPECT_EQ(Axis(0)->GetSpeedUnit(), 1u);
    // The speed unit names what the speeds show.
    EXPECT_EQ(user->ShownText(4, 2), "rpm");
    // Row 5 is the speed limit and rows 22 and 23 are the high and low speed. All three change to
    // rpm with row 4, while the acceleration in row 24 keeps the axis unit.
    for (ROWCOL r : {5u, 22u, 23u}) {
        const CString text = user->ShownText(r, 2);
        EXPECT_EQ(text.Right(4), " rpm") << r << " " << text.GetString();
    }
    EXPECT_EQ(user->ShownText(24, 2), "100000 mm/s2");

    ASSERT_TRUE(user->EnterText(4, 2, Entry(13187, 0)));
    ASSERT_TRUE(user->EnterText(1, 2, Entry(13106, 0)));
    // Back in pulses the cell rounds 1500.25 to 1500, yet the record still holds the fraction.
    // Changing the unit to and fro therefore loses no digits.
    EXPECT_EQ(user->ShownText(5, 2), "1500 pls/s");
    EXPECT_EQ(Axis(0)->GetSpeedLimit(), 1500.25);
}

TEST_F(MotionBasicGridTest, AStoreMarksTheDocumentAndRefusesWhatTheFieldCannotHold) {
    Open();
    // Row 8 is locked on a pulse axis, so the axis is switched to mm before the row 8 texts are
    // stored.
    MakeMmAxis();
    Axis(0)->SetBasicValue1(9);
    // The cases run in order on one axis, and a refused text leaves what the last accepted one
    // stored. That is why "-1" in row 2 still finds 4294967295; moving a line can change the
    // expected value of the lines after it.
    const struct {
        ROWCOL row;
        const char* text;
        BOOL stored;
        double value; // the field afterwards
    } cases[] = {
        {1, "parsec", FALSE, 1.0},              // not in the list
        {2, "3.9", TRUE, 3.0},                  // truncated toward zero
        {2, "4294967295", TRUE, 4294967295.0},  // the largest word
        {2, "4294967296", FALSE, 4294967295.0}, // would wrap to 0
        {2, "-1", FALSE, 4294967295.0},
        {8, "65535", TRUE, 65535.0},
        {8, "65537", FALSE, 65535.0}, // a fill would go on with 1
        {8, "-2", FALSE, 65535.0},
        {18, "65536", FALSE, 0.0},
        {5, "1e999", FALSE, 20000000.0}, // infinite
        {5, "nan", FALSE, 20000000.0},
        {16, "-0.125", TRUE, -0.125},
    };
    // Reads the field behind a row, widened to double so that one table serves words, 16-bit
    // values and doubles. Rows without a case of their own read the item of row 16, so a new row
    // in the table needs a case here.
    auto field = [&](ROWCOL row) -> double {
        switch (row) {
        case 1:
            return Axis(0)->GetUnit();
        case 2:
            return Axis(0)->GetPulsePerRev();
        case 8:
            return Axis(0)->GetBasicValue1();
        case 18:
            return Axis(0)->GetExtTime1();
        case 5:
            return Axis(0)->GetSpeedLimit();
        default:
            return Axis(0)->GetExtValue1();
        }
    };
    for (const auto& c : cases) {
        // Cleared before each case, so the mark seen below comes from this store, even where the
        // text is refused.
        Doc()->SetModifiedFlag(FALSE);
        // The return value is needed besides the field: in row 18 the text 65536 would wrap to 0,
        // and the field is 0 already, so the field alone could not show that the text was refused.
        EXPECT_EQ(grid->StoreCellText(c.row, 2, c.text), c.stored) << c.row << " " << c.text;
        EXPECT_EQ(field(c.row), c.value) << c.row << " " << c.text;
        EXPECT_TRUE(Doc()->IsModified()) << "marked before the text is parsed";
    }
    EXPECT_EQ(user->ShownText(16, 2), "-0.125");
}

TEST_F(MotionBasicGridTest, AFillAlongRow8StopsWhereTheWordEnds) {
    // Row 8 is locked on pulse axes, so all four are switched to mm. The two source cells differ
    // by 2, so the fill would continue with 65537 and 65539, both past a 16-bit word.
    Open(4);
    for (ROWCOL c = 2; c <= 5; ++c)
        MakeMmAxis(c);
    ASSERT_TRUE(user->EnterText(8, 2, "65533"));
    ASSERT_TRUE(user->EnterText(8, 3, "65535"));
    // The preset 9 tells an untouched cell from a wrapped one. The default 1 would not do, since
    // 65537 wraps to exactly 1.
    Axis(2)->SetBasicValue1(9);
    Axis(3)->SetBasicValue1(9);
    grid->GetParam()->SetExcelLikeFillFlags(1); // the kit's fill, which the set-up leaves off
    // The target range includes the source cells, so the fill itself concerns columns 4 and 5.
    ASSERT_TRUE(user->AutoFill(CGXRange(8, 2, 8, 3), CGXRange(8, 2, 8, 5)));
    EXPECT_EQ(Axis(2)->GetBasicValue1(), 9) << "65537 does not wrap to 1";
    EXPECT_EQ(Axis(3)->GetBasicValue1(), 9);
    EXPECT_EQ(Axis(1)->GetBasicValue1(), 65535);
}

TEST_F(MotionBasicGridTest, AxesWithoutSlaveAreEmptyAndAxisType1IsLocked) {
    // The manager is filled before Open so that it goes into the module. Axes 1 and 3 are
    // registered and 2 and 4 are not: column 3 is the case without a slave, and column 4 is axis
    // 3, the one of type 1.
    slaves = std::make_unique<CSlaveManager>();
    slaves->AddRealAxis(1, 0, 1, 0);
    slaves->AddRealAxis(3, 1, 3, 1);
    Open(4);
    for (ROWCOL r : {2u, 5u, 14u})
        EXPECT_EQ(user->ShownText(r, 3), "") << r;
    EXPECT_NE(user->Style(5, 3).GetControl(), 5027) << "an empty style: no number editor";
    EXPECT_EQ(user->Interior(5, 3), Grey());
    // Puts the current cell in a known place first. The result of the second click is ignored,
    // because what counts is that the current cell has not moved.
    ASSERT_TRUE(user->Click(5, 2));
    user->Click(5, 3);
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(c, 2u) << "the axis without slave cannot be selected";

    EXPECT_EQ(user->ShownText(2, 4), "524288 pls") << "axis type 1 shows its values";
    EXPECT_EQ(user->Interior(2, 4), Grey());
    EXPECT_TRUE(user->Style(2, 4).GetReadOnly());
    EXPECT_FALSE(user->Style(2, 2).GetReadOnly());

    // A clear over the missing axis leaves it untouched.
    Axis(1)->SetExtTime2(7);
    // The selection covers an axis with a slave and one without. Clear succeeds as a whole, and
    // the 7, unlike the default 100, shows that the second axis was skipped.
    grid->SelectRange(CGXRange(19, 2, 19, 3), TRUE);
    ASSERT_TRUE(user->Clear());
    EXPECT_EQ(Axis(1)->GetExtTime2(), 7);

    // Without a slave manager every axis counts as having a slave.
    module->config.SetSlaveManager(nullptr);
    EXPECT_EQ(user->ShownText(2, 3), "524288 pls");
    EXPECT_FALSE(user->Style(2, 3).GetReadOnly());
}

// ------------------------------------------------------------------ ranges

TEST_F(MotionBasicGridTest, RangeTexts) {
    Open();
    MakeMmAxis();
    EXPECT_EQ(StatusAt(5, 2), Range("1 - 1.79769313486232e+308"));
    // A tiny value in row 3 lowers the upper bound of the speed limit. The bound equals DBL_MAX
    // times 1e-9 times 60 divided by the 524288 pulses of row 2, about 2.057e+295; with the
    // default 10 it was the full DBL_MAX.
    ASSERT_TRUE(user->EnterText(3, 2, "1e-9"));
    EXPECT_EQ(StatusAt(5, 2), Range("1 - 2.05729652579763e+295"));
    ASSERT_TRUE(user->EnterText(4, 2, Entry(13187, 1)));
    // In rpm the bound is a fixed 100000 and no longer depends on rows 2 and 3.
    EXPECT_EQ(StatusAt(5, 2), Range("1 - 100000"));
    EXPECT_EQ(StatusAt(15, 2), "0 or " + Range("2.2250738585072e-308 - 1.79769313486232e+308"));
    EXPECT_EQ(StatusAt(6, 2), Range("2.2250738585072e-308 - 1.79769313486232e+308"));
    EXPECT_EQ(StatusAt(18, 2), Range("0 - 100"));
    EXPECT_EQ(StatusAt(7, 2), "") << "a choice clears the pane";
    EXPECT_EQ(StatusAt(5, 1), "") << "column 1 is not selected";
}

TEST_F(MotionBasicGridTest, TheSoftLimitsBoundEachOtherByTheStoredValue) {
    Open();
    // Both limits get a fraction that a pulse cell does not show. They are set in the record
    // directly, so the grid has to be repainted.
    Axis(0)->SetSoftLowerLimit(-1.5);
    Axis(0)->SetSoftUpperLimit(2.5);
    Repaint();
    EXPECT_EQ(user->ShownText(12, 2), "-2 pls") << "a pulse axis rounds the text";
    double min = 0, max = 0;
    BOOL reject = FALSE;
    // The upper limit in row 11 may go down to the stored lower limit, and the lower limit in row
    // 12 up to the stored upper one. The other end of row 12 is open down to -DBL_MAX.
    ASSERT_TRUE(grid->GetCellRange(11, 2, &min, &max, &reject));
    EXPECT_EQ(min, -1.5);
    ASSERT_TRUE(grid->GetCellRange(12, 2, &min, &max, &reject));
    EXPECT_EQ(max, 2.5);
    EXPECT_EQ(min, -DBL_MAX);

    // The refusal opens a message box, so its answer is scripted before the text is entered. The
    // value -1.75 lies above the shown -2 but below the stored -1.5, so it is refused just because
    // the stored value is the bound.
    afxstandin::ScriptMessageBoxAnswer(IDOK);
    user->EnterText(11, 2, "-1.75");
    EXPECT_EQ(Axis(0)->GetSoftUpperLimit(), 2.5) << "below the lower limit: refused";
    EXPECT_EQ(simuser::MessageBoxCount(), 1);
}

// ------------------------------------------------------------------ colours and validity

TEST_F(MotionBasicGridTest, SpeedsOutOfTheDocumentsRangeAreRedAndFlagged) {
    Open();
    EXPECT_NE(user->TextColor(5, 2), kBlue) << "the default speed limit";
    EXPECT_EQ(user->Interior(5, 2), kWhite);
    // A limit of 50 is valid in itself, so its cell turns blue as a changed value. The default
    // high speed 100000 and low speed 10000 now exceed it, which makes rows 22 and 23 red.
    ASSERT_TRUE(user->EnterText(5, 2, "50"));
    Repaint();
    EXPECT_EQ(user->TextColor(5, 2), kBlue);
    EXPECT_EQ(user->Interior(5, 2), kWhite);
    for (ROWCOL r : {22u, 23u}) {
        EXPECT_EQ(user->Interior(r, 2), kRed) << r;
        EXPECT_EQ(user->TextColor(r, 2), kWhite) << r;
    }
    // A flag of 0 stands for a value out of range; the untouched third axis gives 1 further down.
    EXPECT_EQ(Doc()->ItemFlag(0, 22), 0);
    EXPECT_EQ(Doc()->GetValidDataFlag(0), 0);

    // A high speed below the low speed, as an upload may bring it: both out.
    Axis(1)->SetHighSpeed(5000.0);
    Repaint();
    EXPECT_EQ(user->Interior(22, 3), kRed);
    EXPECT_EQ(user->Interior(23, 3), kRed);
    EXPECT_EQ(user->Interior(22, 4), kWhite);
    EXPECT_EQ(Doc()->ItemFlag(1, 22), 0);
    EXPECT_EQ(Doc()->ItemFlag(2, 22), 1);
}

// Blue marks a value whose cell shows another value than the default: digits past the fifteenth,
// or a pulse axis's fraction, are not shown and do not count.
TEST_F(MotionBasicGridTest, AValueIsBlueWhenItsCellShowsAnotherValueThanTheDefault) {
    Open();
    // Column 3 becomes a mm axis so that its fractions are shown, while column 2 stays in pulses
    // and rounds. The two rules on shown digits need one of each.
    MakeMmAxis(3);
    // Comparison is by what the cell shows: 20000000.4 rounds to the default and stays plain,
    // 20000000.6 shows 20000001 and turns blue. Minus zero shows as "-0" but equals the default 0.
    // The two unit rows have no text to compare, hence the null pointers.
    const struct {
        ROWCOL row, col;
        double value;
        const char* shown;
        bool blue;
    } cases[] = {
        {3, 3, 10.000000000000002, "10 mm", false},
        {3, 3, 10.0000000000001, "10.0000000000001 mm", true},
        {5, 2, 20000000.4, "20000000 pls/s", false},
        {5, 2, 20000000.6, "20000001 pls/s", true},
        {12, 2, -2147483648.4, "-2147483648 pls", false},
        {16, 2, -0.0, "-0", false},
        {16, 2, 1e-320, "9.99988867182683e-321", true},
        {2, 2, 524288, "524288 pls", false},
        {2, 2, 524289, "524289 pls", true},
        {19, 2, 100, "100 ms", false},
        {19, 2, 101, "101 ms", true},
        {1, 2, 0, nullptr, false},
        {1, 3, 1, nullptr, true},
    };
    for (const auto& c : cases) {
        // The item table counts from 0 and the rows from 1. Its setter goes past the editor and
        // the range check, which allows values a user could not type, and it does not redraw, so
        // Repaint follows.
        motiongrid::kItems[c.row - 1].set(*Axis(static_cast<int>(c.col - 2)), c.value);
        Repaint();
        if (c.shown != nullptr) {
            EXPECT_EQ(user->ShownText(c.row, c.col), c.shown);
        }
        EXPECT_EQ(user->TextColor(c.row, c.col) == kBlue, c.blue) << c.row << " " << c.value;
    }
}

TEST_F(MotionBasicGridTest, PulseAxesLockRows3_8And9) {
    Open();
    // The grey colour and the read-only state belong together, so both are checked. The lock
    // follows the unit of the axis in its own column.
    for (ROWCOL r : {3u, 8u, 9u}) {
        EXPECT_EQ(user->Interior(r, 2), Grey()) << r;
        EXPECT_TRUE(user->Style(r, 2).GetReadOnly()) << r;
    }
    MakeMmAxis();
    for (ROWCOL r : {3u, 8u, 9u})
        EXPECT_FALSE(user->Style(r, 2).GetReadOnly()) << r;
    EXPECT_TRUE(user->Style(3, 3).GetReadOnly()) << "the next axis is still in pulses";
}

// ------------------------------------------------------------------ keys and menus

TEST_F(MotionBasicGridTest, EnterStopsAtTheLastShownItemRow) {
    Open();
    // Enter moves one row down and stays put on the last row. Home and End go to the first and
    // last shown rows, so they too must respect hidden rows.
    ASSERT_TRUE(user->Click(25, 3));
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 26u);
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 26u);
    user->PressKey(VK_HOME);
    EXPECT_EQ(CurrentRow(), 1u);

    grid->SetShowAll(FALSE);
    ASSERT_TRUE(user->Click(23, 3));
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 23u) << "row 24 is hidden";
    ASSERT_TRUE(user->Click(2, 3));
    user->PressKey(VK_END);
    EXPECT_EQ(CurrentRow(), 23u);
}

// Space is the kit's: the current cell stays, and an open editor stays open with its text.
TEST_F(MotionBasicGridTest, SpaceLeavesTheCurrentCellAndAnOpenEditorAlone) {
    Open();
    // Two situations are tried: first a selected cell without an editor, then an editor that
    // typing has opened. In the second, Space must neither move on nor add to the text.
    ASSERT_TRUE(user->Click(5, 2));
    user->PressKey(VK_SPACE);
    EXPECT_EQ(CurrentRow(), 5u);
    user->TypeText("1500");
    ASSERT_TRUE(user->IsEditing());
    user->PressKey(VK_SPACE);
    EXPECT_EQ(CurrentRow(), 5u);
    EXPECT_TRUE(user->IsEditing());
    EXPECT_EQ(user->EditText(), "1500");
    EXPECT_FALSE(Doc()->IsModified()) << "nothing was stored";
}

TEST_F(MotionBasicGridTest, TwoWheelNotchesDownScrollThreeRowsEach) {
    Open();
    // The start row is measured and not assumed, since rows above it may be frozen. One notch is
    // 120, and two notches of three rows each make 6.
    const ROWCOL top = grid->GetTopRow();
    user->TurnWheel(-120);
    user->TurnWheel(-120);
    EXPECT_EQ(grid->GetTopRow(), top + 6);
}

TEST_F(MotionBasicGridTest, ContextMenus) {
    Open();
    ASSERT_TRUE(user->RightClick(0, 2));
    EXPECT_TRUE(simuser::MenusTracked().empty()) << "no menu on an axis header";
    // The log lists menus in the order they opened. The click on the axis header added none, so
    // entries 0 to 2 belong to these three clicks: the row header and the label open 6008, an axis
    // cell opens 6000.
    ASSERT_TRUE(user->RightClick(5, 0));
    ASSERT_TRUE(user->RightClick(5, 1));
    ASSERT_TRUE(user->RightClick(5, 3));
    ASSERT_EQ(simuser::MenusTracked().size(), 3u);
    EXPECT_EQ(simuser::MenusTracked()[0].menuId, 6008u);
    EXPECT_EQ(simuser::MenusTracked()[1].menuId, 6008u);
    EXPECT_EQ(simuser::MenusTracked()[2].menuId, 6000u);
    EXPECT_EQ(simuser::MenusTracked()[2].owner, AfxGetMainWnd());
    ASSERT_TRUE(user->Click(0, 1));
    ASSERT_EQ(simuser::MenusTracked().size(), 4u);
    EXPECT_EQ(simuser::MenusTracked()[3].menuId, 6008u) << "a left click on the label header too";
}

// ------------------------------------------------------------------ clipboard

TEST_F(MotionBasicGridTest, PasteFitsTheGridAndKeepsEachCellsRange) {
    Open();
    // Three columns do not fit from column 9, the last one, so the paste is refused as a whole
    // before a cell is stored. Two rows from row 26 fail in the same way with their own message;
    // the 4 is the length of that text.
    EXPECT_FALSE(user->PasteText(1, 9, "1\t2\t3"));
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6240));
    EXPECT_EQ(simuser::LastMessageBox()->type & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_FALSE(Doc()->IsModified()) << "nothing stored";
    EXPECT_FALSE(grid->PasteTextFromBuffer("1\r\n2", 4, CGXRange(26, 2)));
    ASSERT_EQ(simuser::MessageBoxCount(), 2);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6241));

    // Cells inside the grid are judged one by one: the 0 for the first axis is skipped while the 7
    // next to it is stored.
    user->PasteText(24, 2, "0\t7");
    EXPECT_EQ(Axis(0)->GetAcceleration(), 100000.0) << "0 is below DBL_MIN when pasted";
    EXPECT_EQ(Axis(1)->GetAcceleration(), 7.0);
    // The default of this item is 0, so another value is needed first to see that the pasted 0
    // arrives.
    Axis(0)->SetBasicAccel(5.0);
    user->PasteText(6, 2, "0");
    EXPECT_EQ(Axis(0)->GetBasicAccel(), 0.0) << "row 6 takes a pasted 0";
    user->PasteText(19, 2, "-5");
    EXPECT_EQ(Axis(0)->GetExtTime2(), 100);
    user->PasteText(5, 2, "nan");
    EXPECT_EQ(Axis(0)->GetSpeedLimit(), 20000000.0);
    EXPECT_EQ(simuser::MessageBoxCount(), 2) << "skipped cells say nothing";
}

TEST_F(MotionBasicGridTest, CopyWithAHeaderCurrentTakesOneColumn) {
    Open();
    ASSERT_TRUE(user->Click(2, 2));
    EXPECT_TRUE(grid->CanCopySelection());
    grid->SelectRange(CGXRange().SetCols(2, 3), TRUE);
    // Calling the base class by name skips any override of the grid, which puts the current cell
    // on a header although two columns are selected. The copied text then has no tab, so it holds
    // one column.
    grid->CGXGridCore::SetCurrentCell(0, 3, 10);
    ASSERT_TRUE(user->Copy());
    const CString text = simuser::ClipboardText();
    EXPECT_EQ(text.Find("\t"), -1) << text.GetString();
    EXPECT_NE(text.Find("524288 pls"), -1) << text.GetString();
}

// ------------------------------------------------------------------ clear

TEST_F(MotionBasicGridTest, DeleteResetsToThePulseDefaultsInOneUndoStep) {
    Open();
    MakeMmAxis();
    ASSERT_TRUE(user->EnterText(5, 2, "1500.25"));
    // Empties the list so that the count of 1 below comes from Delete alone.
    grid->GetParam()->EmptyUndoList();
    ASSERT_TRUE(user->Click(1, 2));
    // Delete on the unit row sets the default, pulses, and the speed limit follows in its text:
    // 1500.25 shows as 1500. Undo brings the mm unit back.
    user->PressKey(VK_DELETE);
    EXPECT_EQ(Axis(0)->GetUnit(), 0u);
    EXPECT_EQ(user->ShownText(5, 2), "1500 pls/s");
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), 1);
    ASSERT_TRUE(user->Undo());
    EXPECT_EQ(Axis(0)->GetUnit(), 1u);
}

TEST_F(MotionBasicGridTest, AStoppedClearPutsBackExactlyWhatItOverwrote) {
    Open();
    // The fractions matter: put back from the shown pulse texts, 1500.25 would return as 1500 and
    // 1500.75 as 1501. Only a restore from the stored values gives the exact numbers.
    Axis(0)->SetAcceleration(1500.25);
    Axis(0)->SetDeceleration(1500.75);
    Axis(1)->SetAcceleration(100.75);
    Axis(1)->SetDeceleration(100.25);
    grid->SelectRange(CGXRange(24, 2, 25, 3), TRUE);
    // The clear is interrupted at its second step, and true accepts the offer to roll back what
    // was done so far.
    gxstandin::ScriptLongOperationAbort(2, true);
    EXPECT_FALSE(user->Clear());
    EXPECT_EQ(Axis(0)->GetAcceleration(), 1500.25);
    EXPECT_EQ(Axis(0)->GetDeceleration(), 1500.75);
    EXPECT_EQ(Axis(1)->GetAcceleration(), 100.75);
    EXPECT_EQ(Axis(1)->GetDeceleration(), 100.25);

    gxstandin::ScriptLongOperationAbort(2, false);
    EXPECT_FALSE(user->Clear()) << "declined: what was cleared stays";
    // The cells are counted and not named, so the test does not depend on the order of clearing.
    // None of the four started at 100000, so each match is a cell that was reset; at least one
    // must be, but not all.
    int reset = 0;
    for (double v : {Axis(0)->GetAcceleration(), Axis(0)->GetDeceleration(), Axis(1)->GetAcceleration(),
                     Axis(1)->GetDeceleration()})
        reset += v == 100000.0;
    EXPECT_GE(reset, 1);
    EXPECT_LT(reset, 4);
}

TEST_F(MotionBasicGridTest, ClearLeavesTheHiddenAxes) {
    Open(40);
    // Columns 33 to 38 are record indexes 31 to 36, and the hidden columns 34 to 37 are indexes 32
    // to 35. The selection thus has one shown axis at either end.
    for (int a = 31; a <= 36; ++a)
        Axis(a)->SetExtTime2(7);
    grid->SelectRange(CGXRange(19, 33, 19, 38), TRUE);
    ASSERT_TRUE(user->Clear());
    EXPECT_EQ(Axis(31)->GetExtTime2(), 100);
    for (int a = 32; a <= 35; ++a)
        EXPECT_EQ(Axis(a)->GetExtTime2(), 7) << a;
    EXPECT_EQ(Axis(36)->GetExtTime2(), 100);
}

} // namespace

TEST_F(MotionBasicGridTest, NoNumberCellTakesATextThatIsNotAPlainNumberOfItsKind) {
    Open(2);
    // Taken before any text is entered, so the bytes after a refused text can be compared with the
    // untouched document.
    const testsupport::DataBytes bytes = testsupport::DocumentBytes(module->param.get());
    testsupport::ExpectRangedCellsTakeNone(*grid, *user, module->param.get(), testsupport::NonFiniteTexts());
    // Row 19 of the first axis stands for the whole-number cells. The lambda reads the field anew
    // at each call, and 1000 is the plain text that must be accepted.
    testsupport::ExpectWholeNumberCell(
        *grid, *user, 19, 2, bytes, [&] { return double(module->Axis(0)->GetExtTime2()); }, "1000", 1000.0);
}
