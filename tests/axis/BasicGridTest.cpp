// The Axis basic-parameter grid, set up as its view, a print path or the detail dialog sets it
// up, on the basic document of a module registered with the factory, and worked through the
// simulated user.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "AxisGridFixture.h"
#include "AxisModuleFixture.h"
#include "GridTestSupport.h"
#include "RefusedNumbers.h"
#include "axis/DuzozEvadModuleFactory.h"
#include "axis/grids/BasicParamGridWnd.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceText.h"
#include "grid/GXLongOperation.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"
#include "win/WinApi.h"

namespace {

using testsupport::kBlue;
using testsupport::kRed;
using testsupport::kWhite;

// Selects which configuration flag MakeModule sets; Plain leaves both variant flags off.
enum class Variant { Plain, Bosk, NoneStd };

constexpr UINT kDialogTemplate = 7420;

// Open puts the grid on the document as the view does, OpenInDialog on a copy of the data. Either
// may be called again in one test, because MakeModule closes the earlier module first. Columns
// start with a label, so axis index a stands in column a + 2.
class BasicGridTest
    : public testsupport::AxisGridFixture<testsupport::AxisModule, CBasicParamGridWnd, kDialogTemplate> {
  protected:
    // The module is registered with the factory, so it is closed before the factory goes. The
    // simulated user is reset last, after the windows it worked on.
    void TearDown() override {
        CloseModule();
        factory.reset();
        simuser::Reset();
    }

    // Leaves no grid open: the caller continues with OpenOnView, OpenOnDialog or a print grid of
    // its own.
    void MakeModule(Variant variant, int axes, WORD type, bool standard) {
        CloseModule();
        // The assignment destroys the previous factory, which is why the module had to be closed
        // first.
        factory = std::make_unique<CDuzozEvadModuleFactory>();
        module = std::make_unique<testsupport::AxisModule>("AX1", axes, type, 0x315);
        module->config.SetBoskStdDizAzuzModule(variant == Variant::Bosk);
        module->config.SetNoneStdDizAzuzModule(variant == Variant::NoneStd);
        // Independent of the variant: a Plain module can still be flagged as standard.
        module->config.SetStdDizAzuzModule(standard);
        module->Register(*factory);
    }
    // The module, the view's window and the grid as the basic-parameter view creates them.
    void Open(Variant variant = Variant::Plain, int axes = 4, WORD type = 14, bool standard = false) {
        MakeModule(variant, axes, type, standard);
        OpenOnView();
    }
    // The detail dialog's grid: one axis and one group, on the dialog's copy of the data.
    void OpenInDialog(int axisNumber, ROWCOL first, ROWCOL last) {
        MakeModule(Variant::Plain, 4, 14, false);
        OpenOnDialog(axisNumber, first, last);
    }
    // The first set is taken by value and extended, so constants such as kDetailed can be passed
    // without being changed.
    static std::set<ROWCOL> Union(std::set<ROWCOL> a, const std::set<ROWCOL>& b) {
        a.insert(b.begin(), b.end());
        return a;
    }

    // Has to outlive the module registered with it.
    std::unique_ptr<CDuzozEvadModuleFactory> factory;
};

// Rows that SetShowAll(FALSE) hides in addition to those the variant hides.
const std::set<ROWCOL> kDetailed = {6, 9, 10, 11, 13, 14, 15, 27, 28, 29, 32, 33, 34, 35, 38, 40, 41};

// ------------------------------------------------------------------ layout and row sets

TEST_F(BasicGridTest, RowsEachVariantShows) {
    Open(Variant::Plain);
    EXPECT_EQ(grid->GetRowCount(), 54u);
    EXPECT_EQ(grid->GetColCount(), 5u);
    EXPECT_EQ(grid->GetHostMode(), 0);
    // Of the 54 rows, a plain module shows 2 to 47 without 25 and 31; the third argument lists the
    // exceptions.
    EXPECT_EQ(ShownRows(), Rows(2, 47, {25, 31}));
    grid->SetShowAll(FALSE);
    EXPECT_EQ(ShownRows(), Rows(2, 47, Union({25, 31}, kDetailed)));
    EXPECT_EQ(user->ShownText(0, 1), LoadResourceText(13173)) << "the header follows the document";
    grid->SetShowAll(TRUE);
    EXPECT_EQ(ShownRows(), Rows(2, 47, {25, 31}));

    Open(Variant::Bosk);
    // Row 1 and rows 48 to 54 appear for this variant, yet 25 and 31 stay hidden here too.
    EXPECT_EQ(ShownRows(), Rows(1, 54, {25, 31}));
    grid->SetShowAll(FALSE);
    grid->SetShowAll(TRUE);
    EXPECT_EQ(ShownRows(), Rows(1, 54, {25, 31}));

    Open(Variant::NoneStd);
    EXPECT_EQ(ShownRows(), Rows(2, 47, {17, 19, 20, 25, 31}));
    // Switching the details off and on must bring back the variant's own row set. Simply showing
    // each row again would reveal 17, 19 and 20.
    grid->SetShowAll(FALSE);
    grid->SetShowAll(TRUE);
    EXPECT_EQ(ShownRows(), Rows(2, 47, {17, 19, 20, 25, 31}));
}

TEST_F(BasicGridTest, WidthsHeightsHeadersAndFont) {
    Open();
    EXPECT_EQ(grid->GetColWidth(0), 105);
    EXPECT_EQ(grid->GetColWidth(1), 205);
    EXPECT_EQ(grid->GetColWidth(5), 185);
    EXPECT_EQ(grid->GetRowHeight(0), 26);
    EXPECT_EQ(grid->GetRowHeight(2), 19);
    EXPECT_EQ(grid->GetFrozenCols(), 1u);
    EXPECT_EQ(grid->StandardStyle().GetFont().GetFaceName(), "Arial");
    EXPECT_EQ(grid->StandardStyle().GetFont().GetSize(), 9);
    EXPECT_TRUE(grid->GetParam()->IsEnableUndo());
    EXPECT_EQ(user->ShownText(0, 1), LoadResourceText(13173));
    // Column 5 is axis 4, because column 1 holds the labels and the axes start at column 2.
    EXPECT_EQ(user->ShownText(0, 5), "4 " + LoadResourceText(13029));
    Doc()->SetParamView(0);
    EXPECT_EQ(user->ShownText(0, 1), LoadResourceText(13174));
    // Labels are the two parts of "group,label".
    const CString label20 = LoadResourceText(13099);
    // The resource holds both parts in one string; joining the two label columns with a comma has
    // to give it back.
    EXPECT_EQ(user->ShownText(20, 0) + "," + user->ShownText(20, 1), label20);
    const CString label42 = LoadResourceText(13090);
    EXPECT_EQ(user->ShownText(42, 0) + "," + user->ShownText(42, 1), label42);
    EXPECT_EQ(user->TextColor(2, 0), kBlue);

    // The narrower widths are checked on a newly built grid, so the old one and its view window
    // are taken down before the version is changed.
    grid.reset();
    view.DestroyWindow();
    GetOSVersionInfo()->dwMajorVersion = 6;
    GetOSVersionInfo()->dwMinorVersion = 1;
    Open();
    // On version 6.1 the view's columns lose 10 each: 105 becomes 95 and 205 becomes 195.
    EXPECT_EQ(grid->GetColWidth(0), 95);
    EXPECT_EQ(grid->GetColWidth(1), 195);
    EXPECT_EQ(grid->GetColWidth(2), 175);
}

TEST_F(BasicGridTest, APrintGridHasEightAxesAndItsOwnFont) {
    MakeModule(Variant::Plain, 4, 14, false);
    Doc()->SetParamView(0);
    CBasicParamGridWnd print;
    // Follows the print path's order: owner, font and data are set before InitGrid, and the row
    // set is chosen afterwards.
    print.SetOwner(nullptr);
    print.SetFontResourceId(13129);
    print.SetParamData(Doc()->GetAxisParameterData(), Doc());
    ASSERT_TRUE(print.InitGrid(nullptr, TRUE));
    // The view setting was put to 0 above, so the detailed rows are hidden, as the check of row 6
    // confirms.
    print.SetShowAll(Doc()->GetParamView());
    EXPECT_EQ(print.GetParent(), CWnd::GetDesktopWindow());
    EXPECT_FALSE(print.IsWindowVisible());
    EXPECT_EQ(print.GetHostMode(), 0);
    // One label column and eight axis columns, whatever the module's axis count; column 0 is the
    // row header and is not counted.
    EXPECT_EQ(print.GetColCount(), 9u);
    EXPECT_EQ(print.GetRowHeight(0), 20);
    EXPECT_EQ(print.GetRowHeight(2), 16);
    EXPECT_EQ(print.StandardStyle().GetFont().GetSize(), 8) << "13129 holds the print size";
    EXPECT_TRUE(print.IsRowHidden(6));
    EXPECT_EQ(print.GetValueRowCol(3, 2), "131072 pls");
    // Column 7 would be axis 6, and the module has four axes.
    EXPECT_EQ(print.GetValueRowCol(3, 7), "") << "an axis the module has not";
}

TEST_F(BasicGridTest, WithoutADocumentOnlyRows25And31AreHidden) {
    CMultiAxisBasicParam loose;
    CBasicParamGridWnd print;
    print.SetOwner(nullptr);
    // Data without a document: there is nothing to tell the module's variant or the view setting
    // from.
    print.SetParamData(&loose, nullptr);
    ASSERT_TRUE(print.InitGrid(nullptr, TRUE));
    // Adds two yes-or-no answers, so 2 means that both rows are hidden.
    EXPECT_EQ(print.IsRowHidden(1) + print.IsRowHidden(48), 2) << "not a Bosk standard module";
    // Row 17, hidden for a NoneStd module, shows here, while 25 and 31 must stay hidden even when
    // everything is asked for.
    print.SetShowAll(TRUE);
    EXPECT_FALSE(print.IsRowHidden(17));
    EXPECT_TRUE(print.IsRowHidden(25));
    EXPECT_TRUE(print.IsRowHidden(31));
    // A third header text, used when there is no document whose view setting could choose between
    // 13173 and 13174.
    EXPECT_EQ(print.GetColHeaderText(1), LoadResourceText(13028));
}

TEST_F(BasicGridTest, TheDetailDialogShowsOneAxisAndOneGroup) {
    // Axis 3 stands in column 4, so the loop below expects columns 2, 3 and 5 to be hidden.
    OpenInDialog(3, 21, 42);
    EXPECT_EQ(grid->GetHostMode(), 1);
    EXPECT_EQ(grid->GetColWidth(0), 105);
    EXPECT_EQ(grid->GetColWidth(1), 205);
    EXPECT_EQ(grid->GetColWidth(4), 175);
    for (ROWCOL c = 2; c <= 5; ++c)
        EXPECT_EQ(grid->IsColHidden(c), c != 4) << c;
    EXPECT_EQ(ShownRows(), Rows(21, 42, {25, 31}));
    ROWCOL r = 0, c = 0;
    // The grid opens with the group's first row current in the shown axis column.
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(r, 21u);
    EXPECT_EQ(c, 4u);

    // The range goes to the dialog, also for a row without one; no menus there.
    grid->SelectCell(24, 4);
    // Row 24 has no range, and the dialog is then told 0 to 0 instead of being left with the range
    // of the row before.
    ASSERT_FALSE(dialog.ranges.empty());
    EXPECT_EQ(dialog.ranges.back().min, 0.0);
    EXPECT_EQ(dialog.ranges.back().max, 0.0);
    EXPECT_EQ(dialog.ranges.back().kind, 2);
    grid->SelectCell(26, 4);
    EXPECT_EQ(dialog.ranges.back().max, 65535.0);
    // The status bar stays empty because this grid reports its ranges to the dialog.
    EXPECT_EQ(simuser::StatusBarText(), "");
    ASSERT_TRUE(user->RightClick(26, 4));
    ASSERT_TRUE(user->RightClick(26, 1));
    EXPECT_TRUE(simuser::MenusTracked().empty());

    // Home and End stay in the group; edits go to the dialog's copy only.
    user->PressKey(VK_END);
    EXPECT_EQ(CurrentRow(), 42u);
    user->PressKey(VK_HOME);
    EXPECT_EQ(CurrentRow(), 21u);
    ASSERT_TRUE(user->EnterText(26, 4, "70"));
    // Index 2 is axis 3. The dialog's copy takes the 70, while the document's record keeps its
    // default 1000.
    EXPECT_EQ(copy.GetAxis(2)->GetExtTime1(), 70);
    EXPECT_EQ(Axis(2)->GetExtTime1(), 1000);
}

TEST_F(BasicGridTest, TheDialogNarrowsItsColumnsThreeTimesOnVersion61) {
    GetOSVersionInfo()->dwMajorVersion = 6;
    GetOSVersionInfo()->dwMinorVersion = 1;
    OpenInDialog(1, 2, 16);
    // Three steps of 10 each: 105 - 30 = 75, 205 - 30 = 175 and 175 - 30 = 145.
    EXPECT_EQ(grid->GetColWidth(0), 75);
    EXPECT_EQ(grid->GetColWidth(1), 175);
    EXPECT_EQ(grid->GetColWidth(2), 145);
}

TEST_F(BasicGridTest, TheFocusShowsTheCurrentCellsRangeInsteadOfTheKits) {
    OpenInDialog(1, 2, 16);
    grid->SelectCell(8, 2);
    // Drops the range reported by the selection, so the single entry expected below comes from the
    // focus message. SendMessage returns after the message is handled, so the entry is there at
    // once.
    dialog.ranges.clear();
    const int before = grid->GetFocusHandledCount();
    grid->SendMessage(WM_SETFOCUS, 0, 0);
    ASSERT_EQ(dialog.ranges.size(), 1u);
    EXPECT_EQ(dialog.ranges[0].max, 2147483647.0);
    // An unchanged count shows that the kit's own focus handling was not run as well.
    EXPECT_EQ(grid->GetFocusHandledCount(), before);
}

TEST_F(BasicGridTest, ClearInTheDialogLeavesTheHiddenAxesAndRows) {
    OpenInDialog(2, 8, 16);
    // Puts non-default values into all four axes, so that a clear reaching too far would be
    // visible as 500.
    for (int a = 0; a < 4; ++a) {
        copy.GetAxis(a)->SetAccTime(0, 7);
        copy.GetAxis(a)->SetDecTime(0, 7);
    }
    copy.GetAxis(1)->SetExtTime1(5);
    // A selection from the label column spans every axis column, shown or not.
    grid->SelectRange(CGXRange(8, 1, 26, 5), TRUE);
    ASSERT_TRUE(user->Clear());
    EXPECT_EQ(copy.GetAxis(1)->GetAccTime(0), 500u);
    EXPECT_EQ(copy.GetAxis(1)->GetDecTime(0), 500u);
    EXPECT_EQ(copy.GetAxis(1)->GetExtTime1(), 5) << "row 26 is not shown";
    // Axis index 1 is the dialog's axis; the other three must keep the 7.
    for (int a : {0, 2, 3})
        EXPECT_EQ(copy.GetAxis(a)->GetAccTime(0), 7u) << a;
}

TEST_F(BasicGridTest, HighlightRedrawsOnTheNextUnchangedCall) {
    Open();
    LONG col = 0;
    grid->SetHighlightCol(3);
    grid->GetHighlightCol(col);
    EXPECT_EQ(col, 3);
    // The repeated call settles column 3 as the drawn one, so the log can be emptied before the
    // change to column 4.
    grid->SetHighlightCol(3);
    grid->ResetRedrawLog();
    grid->SetHighlightCol(4);
    EXPECT_TRUE(grid->GetRedrawnRanges().empty()) << "a change only records the column";
    grid->SetHighlightCol(4);
    // The repeated call redraws the old and the new column over the full height, from the header
    // in row 0 to row 54.
    ASSERT_EQ(grid->GetRedrawnRanges().size(), 2u);
    EXPECT_EQ(grid->GetRedrawnRanges()[0], CGXRange(0, 3, 54, 3));
    EXPECT_EQ(grid->GetRedrawnRanges()[1], CGXRange(0, 4, 54, 4));
}

// ------------------------------------------------------------------ texts and stores

TEST_F(BasicGridTest, TextsAndStoresOfAMmAxis) {
    Open();
    Axis(0)->SetUnit(1);
    Axis(0)->SetTravelPerRev(20000);
    Repaint();
    // Travel is kept in tenths of a um under unit 1, so 20000 reads 2000.0 and an entered 2500 is
    // stored as 25000.
    EXPECT_EQ(user->ShownText(4, 2), "2000.0 um");
    ASSERT_TRUE(user->EnterText(4, 2, "2500"));
    EXPECT_EQ(Axis(0)->GetTravelPerRev(), 25000);
    EXPECT_TRUE(Doc()->IsModified());

    ASSERT_TRUE(user->EnterText(21, 2, "-1.26"));
    // -1.26 x 10 = -12.6, which rounds to -13; plain truncation would give -12.
    EXPECT_EQ(Axis(0)->GetSoftUpperLimit(), -13) << "negative values round to the nearest unit";

    // Speeds in rpm: the whole code goes into Unit.
    ASSERT_TRUE(user->EnterText(6, 2, "rpm"));
    // The low word keeps unit 1 and the high word carries the speed unit, so one value holds both.
    EXPECT_EQ(Axis(0)->GetUnit(), 0x00010001);
    EXPECT_EQ(Axis(0)->GetSpeedUnit(), 1);
    EXPECT_EQ(grid->GetUnitCode(2), 0x00010001u);
    Axis(0)->SetSpeedLimit(12345);
    // In rpm the stored integer has one decimal: 12345 reads 1234.5.
    EXPECT_EQ(user->ShownText(7, 2), "1234.5 rpm");
    // Row 2 still reads mm, and row 4 stays editable.
    EXPECT_EQ(user->ShownText(2, 2), "mm");
    EXPECT_FALSE(user->Style(4, 2).GetReadOnly());
    ASSERT_TRUE(user->EnterText(6, 2, "Unit/time"));
    EXPECT_EQ(Axis(0)->GetUnit(), 1);
    // Going back does not convert the number: the same 12345 is now read with two decimals as
    // 123.45.
    EXPECT_EQ(user->ShownText(7, 2), "123.45 mm/m");
}

// Row 6 names what its value means as the speeds beside it show their unit.
TEST_F(BasicGridTest, TheSpeedUnitNamesAUnitPerTimeOrRpm) {
    Open();
    Axis(0)->SetUnit(1);
    Repaint();
    EXPECT_EQ(user->ShownText(6, 2), "Unit/time");
    // The stored default 6000000 is divided by 100 here, and by 10 once the axis is in rpm, which
    // gives 600000.0.
    EXPECT_EQ(user->ShownText(7, 2), "60000.00 mm/m");
    ASSERT_TRUE(user->Click(6, 2));
    // F4 opens the list and Down moves to the next entry. The editor shows the choice first; the
    // record is checked after the cell is left.
    user->PressKey(VK_F4);
    user->PressKey(VK_DOWN);
    EXPECT_EQ(user->EditText(), "rpm");
    user->LeaveCell();
    EXPECT_EQ(Axis(0)->GetSpeedUnit(), 1);
    EXPECT_EQ(user->ShownText(6, 2), "rpm");
    EXPECT_EQ(user->ShownText(7, 2), "600000.0 rpm");
}

TEST_F(BasicGridTest, DropDownsOfferOnlyTheValuesAnItemMayHold) {
    // Rows 48 to 54 are shown for this variant, and several of the cases below lie there.
    Open(Variant::Bosk);
    // Builds the expected list by joining the entries first to last with newlines, the form in
    // which a style holds its choices.
    auto entries = [](UINT list, int first, int last) {
        CString text;
        for (int i = first; i <= last; ++i)
            text += (i == first ? "" : "\n") + testsupport::ResourceListEntry(list, i);
        return text;
    };
    // first and last are the bounds of the allowed values. Where they are narrower than the
    // field's bits, the drop-down is shorter than the resource list.
    const struct {
        ROWCOL row;
        UINT list;
        int first, last;
    } cases[] = {
        {30, 13109, 0, 2},                    // two bits, values 0 to 2
        {33, 19105, 0, 1},                    // two bits, values 0 and 1
        {48, 19420, 0, 3},                    // four bits, values 0 to 3
        {50, 19420, 0, 3}, {51, 13120, 1, 1}, // values from 1
        {52, 13120, 0, 1},                    // no bounds: the whole list
        {35, 13112, 0, 3}, {6, 13187, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(user->Style(c.row, 3).GetChoiceList(), entries(c.list, c.first, c.last)) << c.row;

    // A stored value outside its item's values still shows its text.
    Axis(1)->SetExtSelect3(3);
    EXPECT_EQ(user->ShownText(30, 3), testsupport::ResourceListEntry(13109, 3));
    EXPECT_EQ(user->TextColor(30, 3), kBlue);
    // The list ends at the last value the item takes.
    ASSERT_TRUE(user->Click(48, 3));
    user->PressKey(VK_F4);
    // Ten presses go well past the end; the selection must stop at entry 3 and not wrap round.
    for (int i = 0; i < 10; ++i)
        user->PressKey(VK_DOWN);
    EXPECT_EQ(user->EditText(), testsupport::ResourceListEntry(19420, 3));
    user->LeaveCell();
    EXPECT_EQ(Axis(1)->GetItemValue(48), 3u);
}

TEST_F(BasicGridTest, RowsThatKeepSixteenBits) {
    Open(Variant::Bosk);
    // The kit's range check keeps 70000 from the user; the store itself keeps 16 bits.
    EXPECT_TRUE(grid->StoreCellText(27, 3, "70000"));
    // 70000 - 65536 = 4464 is what the low 16 bits keep.
    EXPECT_EQ(Axis(1)->GetExtPercent1(), 4464);
    ASSERT_TRUE(user->EnterText(54, 3, "-5"));
    // -5 is stored as 65536 - 5 = 0xFFFB and is shown with its sign again.
    EXPECT_EQ(static_cast<WORD>(Axis(1)->GetItemPercent()), 0xFFFB);
    EXPECT_EQ(user->ShownText(54, 3), "-5 %");
    EXPECT_EQ(user->TextColor(54, 3), kBlue);
}

TEST_F(BasicGridTest, DefaultTextsFollowTheModuleType) {
    // Type 15 brings the faster defaults; with type 14, Open's own default, the same cells would
    // show 131072 and 6000000.
    Open(Variant::Plain, 4, 15);
    EXPECT_EQ(grid->GetDefaultCellText(3, 2), "524288 pls");
    EXPECT_EQ(grid->GetDefaultCellText(7, 2), "20000000 pls/s");
}

TEST_F(BasicGridTest, ChoicesAndWhatIsRefused) {
    Open(Variant::NoneStd);
    // Row 33's index beyond the none-standard list shows its first entry and is corrected.
    Axis(0)->SetExtSelect5(5);
    const CString list13105 = LoadResourceText(13105);
    // Has to come before the next check: showing the cell is what writes the corrected 0 back into
    // the record.
    EXPECT_EQ(user->ShownText(33, 2), list13105.Left(list13105.Find("\n")));
    EXPECT_EQ(Axis(0)->GetExtSelect5(), 0);
    // A text that is no entry is refused, but the document is marked first.
    EXPECT_FALSE(grid->StoreCellText(24, 2, "no such entry"));
    EXPECT_TRUE(Doc()->IsModified());
    // Cleared so that the next refused store can show that it marks the document too.
    Doc()->SetModifiedFlag(FALSE);
    // Column 6 would be axis 5, for which the four-axis module has no record.
    EXPECT_FALSE(grid->StoreCellText(24, 6, "5")) << "no axis record";
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_TRUE(grid->StoreCellText(31, 2, "5"));
}

TEST_F(BasicGridTest, ReleasedDataAreNeitherShownNorWritten) {
    Open();
    // The grid stays open while its data go away, so painting, storing and clearing each have to
    // cope with missing records.
    Doc()->ReleaseParamMemory();
    Repaint();
    EXPECT_EQ(user->ShownText(3, 2), "");
    // Labels do not depend on the axis data and stay visible.
    EXPECT_NE(user->ShownText(3, 1), "");
    EXPECT_FALSE(grid->StoreCellText(3, 2, "5"));
    // Clicking a label and pressing Delete sends a clear over the row, which must pass without
    // data to write to.
    ASSERT_TRUE(user->Click(3, 1));
    user->PressKey(VK_DELETE);
    Repaint();
    EXPECT_EQ(user->ShownText(3, 2), "");
}

// ------------------------------------------------------------------ ranges and colours

TEST_F(BasicGridTest, SpeedLimitRangesOfAMmAxis) {
    Open();
    Axis(0)->SetUnit(1);
    Axis(0)->SetPulsePerRev(131072);
    Axis(0)->SetTravelPerRev(20000);
    Axis(0)->SetBasicSelect2(0);
    Repaint();
    // 60 x 20000 x 1 x 20000000 / 131072 = 183105472 in single precision; / 100 = 1831054.
    EXPECT_EQ(StatusAt(7, 2), Range("0.01 - 18310.54"));
    Axis(0)->SetPulsePerRev(0);
    // Without pulses per turn the quotient cannot be formed, and a fixed maximum of 2000000000
    // takes its place, shown with two decimals.
    EXPECT_EQ(StatusAt(7, 2), Range("0.01 - 20000000.00")) << "no division by zero";
    // Row 43's maximum is row 7's, lowered to the speed limit.
    Axis(0)->SetSpeedLimit(500000);
    // The stored limit 500000 reads 5000.00 and lies below the computed bound, so it becomes the
    // maximum.
    EXPECT_EQ(StatusAt(43, 2), Range("10.00 - 5000.00"));
}

TEST_F(BasicGridTest, APulseAxisInRpmKeepsThePulseBound) {
    Open();
    Axis(1)->SetSpeedUnit(1);
    // The high word says rpm and the low word stays 0 for pulses. Row 4 is therefore locked and
    // grey, unlike on a mm axis in rpm.
    Axis(1)->SetUnit(0x00010000);
    Repaint();
    EXPECT_EQ(grid->GetUnitCode(3), 0x00010000u);
    EXPECT_EQ(user->Interior(4, 3), Grey());
    EXPECT_TRUE(user->Style(4, 3).GetReadOnly());
    // The pulse bound 20000000 stays and is merely shown with the one decimal of rpm: 2000000.0.
    EXPECT_EQ(StatusAt(7, 3), Range("0.1 - 2000000.0"));
}

TEST_F(BasicGridTest, SpeedColoursAndValidity) {
    Open(Variant::Plain, 4, 15, true);
    EXPECT_NE(user->TextColor(7, 2), kBlue) << "20000000 is the default here";
    Axis(0)->SetSpeedLimit(6000000);
    // Blue marks a value that differs from the default. 6000000 would be the default for type 14
    // but is not for type 15.
    EXPECT_EQ(user->TextColor(7, 2), kBlue);

    // A mm axis whose speed limit lies above its bound.
    Axis(1)->SetUnit(1);
    Axis(1)->SetPulsePerRev(131072);
    Axis(1)->SetTravelPerRev(20000);
    // With these pulses and this travel the bound is about 183105472, so 200000000 exceeds it and
    // 100000 below does not.
    Axis(1)->SetSpeedLimit(200000000);
    Repaint();
    EXPECT_EQ(user->Interior(7, 3), kRed);
    EXPECT_EQ(user->TextColor(7, 3), kWhite);
    // The flag takes the axis index and the row: 0 goes with the red cell and 1 with the white
    // one. The colour is asked for first in each pair of checks.
    EXPECT_EQ(Doc()->ItemFlag(1, 7), 0);
    Axis(1)->SetSpeedLimit(100000);
    EXPECT_EQ(user->Interior(7, 3), kWhite);
    EXPECT_EQ(Doc()->ItemFlag(1, 7), 1);

    // Row 44 above row 43 is invalid although below the speed limit.
    Axis(1)->SetManualSpeed1(500);
    Axis(1)->SetManualSpeed2(600);
    EXPECT_EQ(user->Interior(44, 3), kRed);
    EXPECT_EQ(Doc()->ItemFlag(1, 44), 0);
}

TEST_F(BasicGridTest, AxesTheModuleHasNotAreGreyAndLocked) {
    Open(Variant::Plain, 2);
    // The grid keeps four axis columns for a two-axis module, so columns 4 and 5 are there without
    // a record behind them.
    for (ROWCOL c : {4u, 5u}) {
        EXPECT_EQ(user->ShownText(8, c), "");
        EXPECT_EQ(user->Interior(8, c), Grey());
        EXPECT_TRUE(user->Style(8, c).GetReadOnly());
    }
    // Gives the grid a valid current cell first; the click on the missing axis must then leave it
    // in column 2.
    ASSERT_TRUE(user->Click(8, 2));
    user->Click(8, 4);
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(c, 2u) << "no selection starts there";
}

// ------------------------------------------------------------------ keys

TEST_F(BasicGridTest, EnterHomeAndEndSkipHiddenRows) {
    Open();
    ASSERT_TRUE(user->Click(46, 3));
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 47u);
    // Row 47 is the last one shown, so a second Enter stays there and does not run into the hidden
    // rows 48 to 54.
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 47u);
    user->PressKey(VK_HOME);
    EXPECT_EQ(CurrentRow(), 2u);
    user->PressKey(VK_END);
    EXPECT_EQ(CurrentRow(), 47u);
    grid->SetShowAll(FALSE);
    ASSERT_TRUE(user->Click(5, 3));
    user->PressKey(VK_RETURN);
    // Row 6 is among the detailed rows now hidden, so Enter goes from 5 to 7.
    EXPECT_EQ(CurrentRow(), 7u);
    ASSERT_TRUE(user->Click(24, 3));
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 26u) << "rows 25 is never current";
    // Enter while editing stores and moves on.
    ASSERT_TRUE(user->EnterText(8, 3, "700"));
    EXPECT_EQ(Axis(1)->GetAccTime(0), 700u);
    // Rows 9 to 11 are hidden as well, so the row after 8 is 12.
    EXPECT_EQ(CurrentRow(), 12u);
}

TEST_F(BasicGridTest, EnterHomeAndEndOfABoskModule) {
    Open(Variant::Bosk);
    ASSERT_TRUE(user->Click(47, 2));
    // The same key that stopped at row 47 for a plain module goes on here, because row 48 is
    // shown; the end is now row 54.
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 48u);
    ASSERT_TRUE(user->Click(54, 2));
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 54u);
    user->PressKey(VK_HOME);
    EXPECT_EQ(CurrentRow(), 1u);
    user->PressKey(VK_END);
    EXPECT_EQ(CurrentRow(), 54u);
}

// Space is the kit's: the current cell stays, and an open editor stays open with its text.
TEST_F(BasicGridTest, SpaceLeavesTheCurrentCellAndAnOpenEditorAlone) {
    Open();
    ASSERT_TRUE(user->Click(8, 3));
    user->PressKey(VK_SPACE);
    EXPECT_EQ(CurrentRow(), 8u);
    // Typing opens the editor, so the second Space meets an open edit with text in it, while the
    // first met a plain cell.
    user->TypeText("700");
    ASSERT_TRUE(user->IsEditing());
    user->PressKey(VK_SPACE);
    EXPECT_EQ(CurrentRow(), 8u);
    EXPECT_TRUE(user->IsEditing());
    EXPECT_EQ(user->EditText(), "700");
    EXPECT_FALSE(Doc()->IsModified()) << "nothing was stored";
}

TEST_F(BasicGridTest, TwoWheelNotchesDownScrollThreeRowsEach) {
    Open();
    const ROWCOL top = grid->GetTopRow();
    // -120 is one wheel notch towards the user; two of them at three rows each move the top row by
    // 6.
    user->TurnWheel(-120);
    user->TurnWheel(-120);
    EXPECT_EQ(grid->GetTopRow(), top + 6);
}

TEST_F(BasicGridTest, AKeyStrokeShowsTheRangeOfTheCellReached) {
    Open();
    ASSERT_TRUE(user->Click(7, 2));
    user->StrokeKey(VK_DOWN);
    EXPECT_EQ(CurrentRow(), 8u);
    // The range shown belongs to row 8, where the key led, and not to row 7, where it was pressed.
    EXPECT_EQ(simuser::StatusBarText(), Range("0 - 2147483647"));
    LONG col = 0;
    user->StrokeKey(VK_RIGHT);
    grid->GetHighlightCol(col);
    // Moving right also carries the highlight along to column 3.
    EXPECT_EQ(col, 3);
}

TEST_F(BasicGridTest, DeleteWritesDefaultsInOneUndoStep) {
    Open();
    // Hides rows 9 to 11, so the drag from row 8 to 12 encloses rows that the clear has to leave
    // alone.
    grid->SetShowAll(FALSE);
    Axis(0)->SetAccTime(0, 7);
    Axis(0)->SetAccTime(1, 7);
    Axis(1)->SetDecTime(0, 9);
    ASSERT_TRUE(user->DragSelect(8, 2, 12, 3));
    user->PressKey(VK_DELETE);
    EXPECT_EQ(Axis(0)->GetAccTime(0), 500u);
    EXPECT_EQ(Axis(0)->GetAccTime(1), 7u) << "row 9 is hidden";
    EXPECT_EQ(Axis(1)->GetDecTime(0), 500u);
    EXPECT_TRUE(Doc()->IsModified());
    // Rows 8 and 12 in two columns make four cells, yet one undo step has to bring them all back.
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), 1);
    ASSERT_TRUE(user->Undo());
    EXPECT_EQ(Axis(0)->GetAccTime(0), 7u);
    EXPECT_EQ(Axis(1)->GetDecTime(0), 9u);
}

TEST_F(BasicGridTest, AStoppedClearRollsBackWhenConfirmed) {
    Open();
    for (int a = 0; a < 2; ++a)
        Axis(a)->SetAccTime(0, 7);
    grid->SelectRange(CGXRange(8, 2, 8, 3), TRUE);
    // Scripts a stop at the first chance, with the question about rolling back answered by yes;
    // both axes must then hold their 7 again.
    gxstandin::ScriptLongOperationAbort(0, true);
    EXPECT_FALSE(user->Clear());
    EXPECT_EQ(Axis(0)->GetAccTime(0), 7u);
    EXPECT_EQ(Axis(1)->GetAccTime(0), 7u);
    // The same stop with the answer no. The rollback before left 7 in both axes, so the 500 in the
    // first one comes from this run.
    gxstandin::ScriptLongOperationAbort(0, false);
    EXPECT_FALSE(user->Clear());
    EXPECT_EQ(Axis(0)->GetAccTime(0), 500u) << "cleared before the stop";
    EXPECT_EQ(Axis(1)->GetAccTime(0), 7u);
}

// ------------------------------------------------------------------ clipboard and menus

TEST_F(BasicGridTest, PasteRefusesBlocksThatDoNotFitAndSkipsValuesOutOfRange) {
    Open();
    // Three columns starting at column 5 would end at 7, but the grid has 5, so nothing is pasted
    // and message 6240 appears.
    EXPECT_FALSE(user->PasteText(8, 5, "1\t2\t3"));
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6240));
    EXPECT_EQ(simuser::LastMessageBox()->type & MB_ICONMASK, MB_ICONEXCLAMATION);
    // Two lines starting at the last row 54 need a row 55. The buffer is passed directly, since
    // row 54 is hidden for this variant; 4 is the length of the text with its line break.
    EXPECT_FALSE(grid->PasteTextFromBuffer("1\r\n2", 4, CGXRange(54, 2)));
    ASSERT_EQ(simuser::MessageBoxCount(), 2);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6241));
    EXPECT_FALSE(Doc()->IsModified());

    // Here the block fits but the value is outside the row's range, so the cell is skipped without
    // a message; the count of boxes stays at 2.
    user->PasteText(3, 2, "0");
    EXPECT_EQ(Axis(0)->GetPulsePerRev(), 131072);
    user->PasteText(19, 2, "5");
    EXPECT_EQ(Axis(0)->GetBasicCount1(), 5);
    EXPECT_EQ(simuser::MessageBoxCount(), 2);
}

TEST_F(BasicGridTest, ContextMenus) {
    Open();
    // The click itself succeeds; what must be missing is the menu.
    ASSERT_TRUE(user->RightClick(0, 2));
    EXPECT_TRUE(simuser::MenusTracked().empty()) << "no menu on an axis header";
    ASSERT_TRUE(user->RightClick(5, 0));
    ASSERT_TRUE(user->RightClick(5, 1));
    ASSERT_TRUE(user->RightClick(5, 3));
    // Row header and label cell open the same menu, a value cell another one, which belongs to the
    // main window.
    ASSERT_EQ(simuser::MenusTracked().size(), 3u);
    EXPECT_EQ(simuser::MenusTracked()[0].menuId, 6008u);
    EXPECT_EQ(simuser::MenusTracked()[1].menuId, 6008u);
    EXPECT_EQ(simuser::MenusTracked()[2].menuId, 6000u);
    EXPECT_EQ(simuser::MenusTracked()[2].owner, AfxGetMainWnd());
    // A plain left click on the label header is enough to open a menu there.
    ASSERT_TRUE(user->Click(0, 1));
    ASSERT_EQ(simuser::MenusTracked().size(), 4u);
    EXPECT_EQ(simuser::MenusTracked()[3].menuId, 6008u);
}

TEST_F(BasicGridTest, CopyWithAHeaderCurrentTakesOneColumn) {
    Open();
    EXPECT_FALSE(grid->CanCopySelection()) << "no current cell yet";
    ASSERT_TRUE(user->Click(3, 2));
    EXPECT_TRUE(grid->CanCopySelection());
    grid->SelectRange(CGXRange().SetCols(2, 3), TRUE);
    // The qualified call goes straight to the kit's version and past any override in the grid,
    // which puts the current cell on the header row while columns 2 and 3 stay selected.
    grid->CGXGridCore::SetCurrentCell(0, 3, 10);
    ASSERT_TRUE(user->Copy());
    const CString text = simuser::ClipboardText();
    // A tab would separate two columns, so its absence shows that one column was copied, although
    // two were selected.
    EXPECT_EQ(text.Find("\t"), -1) << text.GetString();
    EXPECT_NE(text.Find("131072 pls"), -1) << text.GetString();
}

} // namespace

TEST_F(BasicGridTest, NoNumberCellTakesATextThatIsNotAPlainNumberOfItsKind) {
    Open();
    // Taken before any text is tried, so it holds the document's untouched state for the check
    // that follows.
    const testsupport::DataBytes bytes = testsupport::DocumentBytes(module->param.get());
    testsupport::ExpectRangedCellsTakeNone(*grid, *user, module->param.get(), testsupport::NonFiniteTexts());
    // Row 8 in column 2 is the first acceleration time of axis index 0. The valid text 1000
    // differs from the default 500, so a successful store can be told from an unchanged cell.
    testsupport::ExpectWholeNumberCell(
        *grid, *user, 8, 2, bytes, [&] { return double(module->Axis(0)->GetAccTime(0)); }, "1000", 1000.0);
}
