// The Motion common-parameter grid, set up as its view sets it up, on the common document of a
// module with its configuration, and worked through the simulated user; and the document's
// printing through it.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AbstractParamInterface.h"
#include "CommonGridFixture.h"
#include "GridTestSupport.h"
#include "MotionModuleFixture.h"
#include "RefusedNumbers.h"
#include "foundation/ResourceText.h"
#include "motion/data/MotionAxisCommonParam.h"
#include "motion/grids/MotionComParamGridWnd.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"
#include "win/WinApi.h"

namespace {

using testsupport::kBlue;

// Resource id of the label that opens a range text in the status bar; the bounds follow it.
constexpr UINT kRangeLabel = 13130;

// Joins label and bounds without adding anything between them, so the bounds bring their own
// leading space, as in " 1 - 4294967295".
CString RangeText(const char* bounds) {
    return LoadResourceText(kRangeLabel) + bounds;
}

// Each test starts with a fresh attached module but no grid. The test calls Open itself, so it can
// change the system version or the data beforehand, or leave the grid out altogether, as the
// printing test does.
class MotionComGridTest
    : public testsupport::CommonGridFixture<testsupport::MotionModule, CMotionComParamGridWnd> {
  protected:
    void SetUp() override {
        CommonGridFixture::SetUp();
        module = std::make_unique<testsupport::MotionModule>("MC1", 8, 0x4A1, 0x304);
        module->Attach();
    }

    // The view's window and the grid as the common-parameter view creates them.
    void Open(bool withDocument = true) { OpenGrid(withDocument); }
    // The configuration's address in the form the messages carry it in wParam. Comparing with it
    // checks that the very same object is meant, not one with equal contents.
    WPARAM Config() { return reinterpret_cast<WPARAM>(&module->config); }
    // Every item away from its default, the option items of the hidden rows too.
    void SetAllAwayFromDefaults(CMotionAxisCommonParam& d) {
        for (int e = 0; e < 2; ++e) {
            d.SetEncUnit(e, 1);
            d.SetEncPulsePerRev(e, 1000);
            // The sum is 0.30000000000000004 as a double. A restore that went through the shown
            // text would come back as 0.3 and fail an exact comparison.
            d.SetEncTravelPerRev(e, 0.1 + 0.2); // shown as "0.3"
            d.SetEncModeSelect(e, 5);
            d.SetEncOptionSelect(e, 1);
            // This is the next double above 1, so the difference is lost as soon as the value
            // passes through its text.
            d.SetEncUpperLimit(e, 1.0 + DBL_EPSILON); // shown as "1"
            d.SetEncLowerLimit(e, -7.25);
        }
        d.SetCommonSelect(1);
    }
};

TEST_F(MotionComGridTest, LayoutTextsAndControls) {
    Open();
    EXPECT_EQ(grid->GetRowCount(), 15u);
    EXPECT_EQ(grid->GetColCount(), 2u);
    // The hidden rows 5 and 10 still count among the 15, so the visible rows keep their numbers
    // and the row lists in these tests jump over both.
    for (ROWCOL r = 1; r <= 15; ++r)
        EXPECT_EQ(grid->IsRowHidden(r) != FALSE, r == 5 || r == 10) << r;
    EXPECT_EQ(grid->GetDlgCtrlID(), 7200);
    EXPECT_TRUE(grid->IsWindowVisible());
    EXPECT_EQ(grid->GetColWidth(0), 80);
    EXPECT_EQ(grid->GetColWidth(1), 155);
    EXPECT_EQ(grid->GetColWidth(2), 160);
    EXPECT_EQ(grid->GetRowHeight(0), 26);
    EXPECT_EQ(grid->GetRowHeight(15), 19);
    EXPECT_EQ(grid->GetFrozenCols(), 0u);
    EXPECT_TRUE(grid->GetParam()->IsEnableUndo());

    EXPECT_EQ(user->ShownText(0, 0), "");
    EXPECT_EQ(user->ShownText(0, 1), LoadResourceText(13028));
    EXPECT_EQ(user->ShownText(0, 2), LoadResourceText(13026));
    // One resource string holds both label cells of a row, split at the comma. Row 1 takes 19370
    // and row 15 takes 19384.
    for (ROWCOL r = 1; r <= 15; ++r)
        EXPECT_EQ(user->ShownText(r, 0) + "," + user->ShownText(r, 1), LoadResourceText(19369 + r)) << r;
    EXPECT_EQ(user->TextColor(1, 0), kBlue);
    EXPECT_FALSE(user->Style(1, 1).GetEnabled());

    // A fresh record: every encoder in pulses.
    const struct {
        // Rows 5 and 10 have no entry because they are hidden. List entries are counted from 0 and
        // match the stored number: the default mode 3 is entry 3, the default choice 0 is entry 0.
        ROWCOL row;
        CString text;
    } defaults[] = {
        {1, "pls"},
        {2, "8192 pls"},
        {3, "10 pls"},
        {4, testsupport::ResourceListEntry(13115, 3)},
        {6, "pls"},
        {7, "8192 pls"},
        {8, "10 pls"},
        {9, testsupport::ResourceListEntry(13115, 3)},
        {11, "2147483647 pls"},
        {12, "-2147483648 pls"},
        {13, "2147483647 pls"},
        {14, "-2147483648 pls"},
        {15, testsupport::ResourceListEntry(19410, 0)},
    };
    for (const auto& d : defaults) {
        EXPECT_EQ(user->ShownText(d.row, 2), d.text) << d.row;
        // Blue in the value column marks a value away from its default, so a fresh record must
        // show none.
        EXPECT_NE(user->TextColor(d.row, 2), kBlue) << d.row;
    }
    // The encoder modes take 3 to 5 only.
    const CString modes = "Mode 3\nMode 4\nMode 5";
    // Rows 1 and 6 offer the units of encoder 0 and encoder 1, rows 4 and 9 their modes. The lists
    // are compared as whole texts, one entry per line, so order counts too.
    const struct {
        ROWCOL row;
        CString offered;
    } choices[] = {{1, LoadResourceText(13106)},
                   {4, modes},
                   {6, LoadResourceText(13106)},
                   {9, modes},
                   {15, LoadResourceText(19410)}};
    for (const auto& c : choices) {
        EXPECT_EQ(user->Style(c.row, 2).GetControl(), 52529) << c.row;
        EXPECT_EQ(user->Style(c.row, 2).GetChoiceList(), c.offered) << c.row;
    }
    for (ROWCOL r : {2u, 3u, 11u, 14u})
        EXPECT_EQ(user->Style(r, 2).GetControl(), 5027) << r;

    // The travel of a pulse encoder is locked; in mm it is set and shown in mm.
    EXPECT_TRUE(user->Style(3, 2).GetReadOnly());
    EXPECT_FALSE(user->Style(3, 2).GetEnabled());
    EXPECT_EQ(user->Interior(3, 2), GetSysColor(COLOR_BTNFACE));
    // The unit is entered through the cell, not set on the data, because the edit must also set
    // the axis unit bit of the configuration, which is checked two lines below.
    ASSERT_TRUE(user->EnterText(1, 2, "mm"));
    EXPECT_EQ(Data()->GetEncUnit(0), 1u);
    EXPECT_EQ(module->config.GetAxisUnitEditBit(), 1);
    // A new unit converts no number. The travel stays 10 and the upper limit 2147483647; only the
    // unit text behind them changes.
    EXPECT_EQ(user->ShownText(3, 2), "10 mm");
    EXPECT_EQ(user->ShownText(11, 2), "2147483647 mm");
    EXPECT_EQ(user->ShownText(13, 2), "2147483647 pls") << "encoder 1 keeps its own unit";
    // The lock follows the stored unit at once, without the grid being set up again. Row 8 stays
    // locked because encoder 1 still counts pulses.
    EXPECT_FALSE(user->Style(3, 2).GetReadOnly());
    EXPECT_TRUE(user->Style(3, 2).GetEnabled());
    EXPECT_TRUE(user->Style(8, 2).GetReadOnly());
}

TEST_F(MotionComGridTest, TheEncoderModeListRunsFromModeThreeToModeFive) {
    Open();
    ASSERT_TRUE(user->Click(4, 2));
    user->PressKey(VK_F4);
    // The cell already stands on the default Mode 3, the first entry, so Up must leave it there.
    user->PressKey(VK_UP);
    EXPECT_EQ(user->EditText(), "Mode 3");
    // Two steps reach Mode 5 and the other three must do nothing; a list that wrapped round would
    // end elsewhere.
    for (int i = 0; i < 5; ++i)
        user->PressKey(VK_DOWN);
    EXPECT_EQ(user->EditText(), "Mode 5");
    user->LeaveCell();
    // The stored number is the mode itself, 5, and not the position in the three-entry list, which
    // would be 2.
    EXPECT_EQ(Data()->GetEncModeSelect(0), 5u);
    // A stored mode outside still shows its text.
    Data()->SetEncModeSelect(1, 7);
    EXPECT_EQ(user->ShownText(9, 2), "Mode 7");
}

TEST_F(MotionComGridTest, ColumnsNarrowOnSystemVersionSixPointOne) {
    // The version is changed before Open because the column widths are chosen while the grid is
    // set up. Each column is then 10 narrower than in the layout test, for instance 80 becomes 70.
    GetOSVersionInfo()->dwMajorVersion = 6;
    GetOSVersionInfo()->dwMinorVersion = 1;
    Open();
    EXPECT_EQ(grid->GetColWidth(0), 70);
    EXPECT_EQ(grid->GetColWidth(1), 145);
    EXPECT_EQ(grid->GetColWidth(2), 150);
}

TEST_F(MotionComGridTest, ValuesAwayFromTheirDefaultsAreBlue) {
    Open();
    // The loop also covers modes that the list does not offer, 0 to 2 and 6 to 7. They can still
    // be stored, and must be marked like any other value away from 3.
    for (int mode = 0; mode < 8; ++mode) {
        Data()->SetEncModeSelect(0, static_cast<DWORD>(mode));
        Data()->SetEncModeSelect(1, static_cast<DWORD>(mode));
        EXPECT_EQ(user->TextColor(4, 2) == kBlue, mode != 3) << mode;
        EXPECT_EQ(user->TextColor(9, 2) == kBlue, mode != 3) << mode;
    }
    Data()->SetEncPulsePerRev(1, 8193);
    Data()->SetEncUnit(1, 3);
    Data()->SetEncLowerLimit(0, -0.5);
    Data()->SetCommonSelect(1);
    EXPECT_EQ(user->ShownText(7, 2), "8193 pls");
    // Encoder 0 still counts pulses, so -0.5 is shown without decimals. It rounds to zero but
    // keeps its sign.
    EXPECT_EQ(user->ShownText(12, 2), "-0 pls") << "a pulse position shows whole pulses";
    EXPECT_EQ(user->ShownText(14, 2), "-2147483648 deg");
    for (ROWCOL r : {6u, 7u, 15u})
        EXPECT_EQ(user->TextColor(r, 2), kBlue) << r;
    // Rows 8 and 14 belong to encoder 1, whose unit has just changed. Their own numbers are still
    // the defaults, so a new unit text alone must not turn a cell blue.
    for (ROWCOL r : {1u, 2u, 8u, 14u})
        EXPECT_NE(user->TextColor(r, 2), kBlue) << r;
}

TEST_F(MotionComGridTest, RangeTextsAndLimitsBoundEachOtherByStoredValues) {
    Open();
    struct Case {
        // Only encoder 0 changes its unit; encoder 1 stays in pulses throughout, so row 13 keeps
        // its 32-bit range even when this is 1.
        DWORD unit0;
        ROWCOL row;
        const char* bounds; // empty: no range, an empty status text
    };
    // In pulses both limits are held to the signed 32-bit range. In another unit each limit is
    // open to the largest double on its own side and stops at the stored partner on the other: in
    // mm, row 11 starts at -2147483648, the lower limit, and row 12 ends at 2147483647, the upper
    // limit.
    const Case cases[] = {
        {0, 2, " 1 - 4294967295"},
        {0, 3, " 1e-09 - 4294967295"},
        {0, 11, " -2147483648 - 2147483647"},
        {0, 12, " -2147483648 - 2147483647"},
        {1, 11, " -2147483648 - 1.79769313486232e+308"},
        {1, 12, " -1.79769313486232e+308 - 2147483647"},
        {1, 13, " -2147483648 - 2147483647"},
        {0, 1, nullptr},
        {0, 4, nullptr},
        {0, 15, nullptr},
    };
    for (const Case& c : cases) {
        Data()->SetEncUnit(0, c.unit0);
        // Reset comes before the click, so the status text read afterwards belongs to this row and
        // not to the one before.
        simuser::Reset();
        ASSERT_TRUE(user->Click(c.row, 2));
        EXPECT_EQ(simuser::StatusBarText(), c.bounds ? RangeText(c.bounds) : CString()) << c.row;
    }
    // The odd starting values show that a cell without a range leaves both outputs untouched, so a
    // caller must look at the return value before using them.
    double min = 1.5, max = 2.5;
    EXPECT_FALSE(grid->GetCellRange(4, 2, &min, &max, nullptr));
    EXPECT_EQ(min, 1.5);
    EXPECT_EQ(max, 2.5);

    // The focus shows the current cell's range instead of the kit's handling.
    Data()->SetEncUnit(0, 0);
    ASSERT_TRUE(user->Click(12, 2));
    simuser::Reset();
    // The count is taken before the message. If it is unchanged afterwards, the focus message was
    // answered by the grid and did not run on into the kit's own handling.
    const int handled = grid->GetFocusHandledCount();
    grid->SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(view.GetSafeHwnd()), 0);
    EXPECT_EQ(simuser::StatusBarText(), LoadResourceText(kRangeLabel) + " -2147483648 - 2147483647");
    EXPECT_EQ(grid->GetFocusHandledCount(), handled);

    // The lower limit shows "1" in mm but holds a little more: an upper limit of 1 lies below it.
    Data()->SetEncUnit(0, 1);
    Data()->SetEncLowerLimit(0, 1.0 + DBL_EPSILON);
    EXPECT_EQ(user->ShownText(12, 2), "1 mm");
    ASSERT_TRUE(user->Click(11, 2));
    user->TypeText("1");
    user->LeaveCell();
    // The typed 1 is compared with the stored 1.0000000000000002, not with the shown "1", so it is
    // refused with a message box. Compared by shown texts the two would be equal and the entry
    // would pass.
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(13175));
    EXPECT_EQ(Data()->GetEncUpperLimit(0), 2147483647.0);
    // Pasting applies the same bound but skips the cell silently; the box count at the end of the
    // test is still the 1 from typing.
    user->PasteText(11, 2, "1");
    EXPECT_EQ(Data()->GetEncUpperLimit(0), 2147483647.0) << "pasted below the partner: skipped";
    user->PasteText(11, 2, "2");
    EXPECT_EQ(Data()->GetEncUpperLimit(0), 2.0);
    EXPECT_EQ(simuser::MessageBoxCount(), 1);
}

TEST_F(MotionComGridTest, RowFifteenTellsTheToolTheOldValueThenTheNew) {
    Open();
    ASSERT_TRUE(user->EnterText(15, 2, testsupport::ResourceListEntry(19410, 1)));
    EXPECT_EQ(Data()->GetCommonSelect(), 1u);
    auto messages = CommMessages();
    // One edit sends two messages with different values: 0 is what the data still held when the
    // document was marked, 1 is what has just been stored. Swapping mark and store would make both
    // carry 1.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].wParam, Config());
    EXPECT_EQ(messages[0].lParam, 0) << "the document's notice, before the store";
    EXPECT_EQ(messages[1].wParam, Config());
    EXPECT_EQ(messages[1].lParam, 1) << "the grid's, with the new index";
    EXPECT_TRUE(module->common->IsModified());

    // Delete resets it to entry 0 and tells the tool again.
    simuser::Reset();
    ASSERT_TRUE(user->Click(15, 2));
    user->PressKey(VK_DELETE);
    EXPECT_EQ(Data()->GetCommonSelect(), 0u);
    messages = CommMessages();
    // Only the first and the last message are pinned, since a clear may send more in between. The
    // first must carry the old 1 and the last the new 0.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages.front().lParam, 1);
    EXPECT_EQ(messages.back().wParam, Config());
    EXPECT_EQ(messages.back().lParam, 0);

    // Another row sends only the document's notice.
    simuser::Reset();
    ASSERT_TRUE(user->EnterText(2, 2, "100"));
    ASSERT_EQ(CommMessages().size(), 1u);
    // The value sent is still the module-wide choice, 0 here, and has nothing to do with the 100
    // entered in row 2.
    EXPECT_EQ(CommMessages()[0].lParam, 0);
}

TEST_F(MotionComGridTest, StoringMarksFirstAndKeepsOnlyFiniteNumbers) {
    Open();
    struct Case {
        // The row number, handed to StoreItemText directly, past the editor and the paste checks.
        int item;
        const char* text;
        // The expected return value. TRUE does not prove that something was written: items 0 and
        // 16 belong to no row, yet they are reported as stored.
        BOOL stored;
    };
    // The unit of encoder 0 is mm, so every position row takes a fraction.
    Data()->SetEncUnit(0, 1);
    // 1e999 and 1e400 lie beyond the largest double, about 1.8e308, so they are refused like a
    // written "inf". Of all these texts only "2.5e-3" changes a value checked below.
    const Case cases[] = {
        {4, "Mode 9", FALSE}, {15, "Maybe", FALSE}, {3, "inf", FALSE},   {3, "nan", FALSE},
        {11, "1e999", FALSE}, {12, "-inf", FALSE},  {2, "1e400", FALSE}, {2, "nan", FALSE},
        {16, "5", TRUE},      {0, "5", TRUE},       {3, "2.5e-3", TRUE},
    };
    // Copied after the unit was set and before the first store, so the comparisons below show only
    // what the stores did.
    const CMotionAxisCommonParam before(*Data());
    for (const Case& c : cases) {
        // The flag is cleared in every pass, so each call has to mark the document itself, the
        // refused ones included.
        module->common->SetModifiedFlag(FALSE);
        EXPECT_EQ(grid->StoreItemText(Data(), c.item, 2, c.text), c.stored) << c.item << " " << c.text;
        EXPECT_TRUE(module->common->IsModified()) << "marked before the text is read";
    }
    EXPECT_EQ(Data()->GetEncModeSelect(0), before.GetEncModeSelect(0));
    EXPECT_EQ(Data()->GetCommonSelect(), before.GetCommonSelect());
    EXPECT_EQ(Data()->GetEncUpperLimit(0), before.GetEncUpperLimit(0));
    EXPECT_EQ(Data()->GetEncLowerLimit(0), before.GetEncLowerLimit(0));
    EXPECT_EQ(Data()->GetEncPulsePerRev(0), before.GetEncPulsePerRev(0));
    EXPECT_EQ(Data()->GetEncTravelPerRev(0), 2.5e-3);

    // Pulse counts are truncated toward zero and keep their low 32 bits.
    const struct {
        // 4294967297 is 2^32 + 1 and leaves 1. -2.7 first becomes -2 and then 2^32 - 2, which is
        // 4294967294. No range is applied at this level: -1 is stored although the row's range
        // starts at 1, so whoever calls this directly must check the range first.
        const char* text;
        DWORD pulses;
    } pulses[] = {{"8192.9", 8192}, {"4294967297", 1}, {"-1", 4294967295u}, {"-2.7", 4294967294u}};
    for (const auto& p : pulses) {
        ASSERT_TRUE(grid->StoreItemText(Data(), 7, 2, p.text)) << p.text;
        EXPECT_EQ(Data()->GetEncPulsePerRev(1), p.pulses) << p.text;
    }
    EXPECT_FALSE(grid->StoreItemText(nullptr, 2, 2, "5"));
}

TEST_F(MotionComGridTest, KeysKeepToTheShownRows) {
    Open();
    // Both travel rows are locked while their encoders count pulses.
    ASSERT_TRUE(user->Click(1, 2));
    // Enter passes over the hidden rows 5 and 10 and the locked rows 3 and 8. The second 13 is a
    // further key press that must not move on.
    for (ROWCOL expected : {2u, 4u, 6u, 7u, 9u, 11u, 12u, 13u, 13u}) {
        user->PressKey(VK_RETURN);
        EXPECT_EQ(CurrentRow(), expected);
    }
    // With both encoders out of pulses, rows 3 and 8 are unlocked and join the path. The lock is
    // looked up while moving, so no new set-up of the grid is needed.
    Data()->SetEncUnit(0, 1);
    Data()->SetEncUnit(1, 2);
    ASSERT_TRUE(user->Click(1, 2));
    for (ROWCOL expected : {2u, 3u, 4u, 6u, 7u, 8u, 9u, 11u, 12u, 13u, 13u}) {
        user->PressKey(VK_RETURN);
        EXPECT_EQ(CurrentRow(), expected);
    }
    for (ROWCOL from : {14u, 15u}) {
        ASSERT_TRUE(user->Click(from, 2));
        user->PressKey(VK_RETURN);
        EXPECT_EQ(CurrentRow(), from) << "Enter stays from row 13 on";
    }
    // The last loop left the cursor in row 15, so Home has the whole way to go and must also bring
    // row 1 to the top.
    user->PressKey(VK_HOME);
    EXPECT_EQ(CurrentRow(), 1u);
    EXPECT_EQ(grid->GetTopRow(), 1u);
    user->PressKey(VK_END);
    EXPECT_EQ(CurrentRow(), 15u);

    // With an open editor End is the editor's.
    ASSERT_TRUE(user->Click(2, 2));
    user->TypeText("9");
    // Typing has to have opened the editor, or End would jump to row 15 as it did above.
    ASSERT_TRUE(user->IsEditing());
    user->PressKey(VK_END);
    EXPECT_EQ(CurrentRow(), 2u);

    // The click itself reports success even on a label cell; only the unchanged current row shows
    // that it selected nothing.
    ASSERT_TRUE(user->Click(7, 1));
    EXPECT_EQ(CurrentRow(), 2u) << "no selection starts in the label columns";
}

TEST_F(MotionComGridTest, PastedBlocksMustFitAndNumbersTheirRange) {
    Open();
    // Two columns starting at column 2 run past the last column.
    EXPECT_FALSE(user->PasteText(1, 2, "mm\tmm"));
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6240));
    EXPECT_EQ(simuser::LastMessageBox()->type & MB_ICONMASK, MB_ICONEXCLAMATION);
    // Three rows starting at row 14 would need a row 16. This has a message of its own, different
    // from the one for columns.
    EXPECT_FALSE(user->PasteText(14, 2, "1\n2\n3"));
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6241));
    // The size of the block is checked before any cell is stored, so a refused block leaves no
    // part of itself behind.
    EXPECT_FALSE(module->common->IsModified());

    simuser::Reset();
    user->PasteText(2, 2, "0");
    EXPECT_EQ(Data()->GetEncPulsePerRev(0), 8192u) << "below 1: skipped";
    // A NaN compares false with every bound, so a check that only asked "below the minimum or
    // above the maximum" would let it through. It has to fail the range explicitly.
    user->PasteText(11, 2, "nan");
    EXPECT_EQ(Data()->GetEncUpperLimit(0), 2147483647.0) << "an undefined number fits no range";
    EXPECT_EQ(simuser::MessageBoxCount(), 0);
    EXPECT_FALSE(module->common->IsModified()) << "a skipped cell reaches no store";

    // Row 11 of an encoder in mm takes 0 only while row 12 holds no more than 0.
    Data()->SetEncUnit(0, 1);
    // With the lower limit at 5 a pasted 0 is too small and is skipped. With the lower limit at 0
    // it equals the bound and is taken, so the bounds are inclusive.
    Data()->SetEncLowerLimit(0, 5.0);
    user->PasteText(11, 2, "0");
    EXPECT_EQ(Data()->GetEncUpperLimit(0), 2147483647.0);
    Data()->SetEncLowerLimit(0, 0.0);
    user->PasteText(11, 2, "0");
    EXPECT_EQ(Data()->GetEncUpperLimit(0), 0.0);

    // Unchecked rows are pasted as they come, several rows at once.
    user->PasteText(6, 2, "inch\n4096");
    EXPECT_EQ(Data()->GetEncUnit(1), 2u);
    EXPECT_EQ(Data()->GetEncPulsePerRev(1), 4096u);
}

TEST_F(MotionComGridTest, DeleteResetsTheShownRowsOnly) {
    Open();
    SetAllAwayFromDefaults(*Data());
    // The selection runs across the hidden rows too; the clear itself has to leave them out.
    ASSERT_TRUE(user->DragSelect(1, 2, 15, 2));
    user->PressKey(VK_DELETE);
    const CMotionAxisCommonParam defaults;
    for (int e = 0; e < 2; ++e) {
        EXPECT_EQ(Data()->GetEncUnit(e), 0u);
        EXPECT_EQ(Data()->GetEncPulsePerRev(e), 8192u);
        EXPECT_EQ(Data()->GetEncTravelPerRev(e), 10.0);
        EXPECT_EQ(Data()->GetEncModeSelect(e), 3u);
        EXPECT_EQ(Data()->GetEncOptionSelect(e), 1u) << "rows 5 and 10 are hidden and keep their values";
        EXPECT_EQ(Data()->GetEncUpperLimit(e), 2147483647.0);
        EXPECT_EQ(Data()->GetEncLowerLimit(e), -2147483648.0);
    }
    EXPECT_EQ(Data()->GetCommonSelect(), 0u);
    EXPECT_TRUE(module->common->IsModified());
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), 1) << "one clear, one undo step";

    // A cleared label cell resets its row's item too.
    Data()->SetEncModeSelect(0, 5);
    ASSERT_TRUE(user->Click(4, 2));
    // The label cell is selected by a call because a click there starts no selection. The reset
    // goes by the row alone, so a selection in column 1 still reaches the value in column 2.
    grid->SelectRange(CGXRange(4, 1), TRUE);
    user->PressKey(VK_DELETE);
    EXPECT_EQ(Data()->GetEncModeSelect(0), 3u);
}

TEST_F(MotionComGridTest, AStoppedClearPutsBackEveryValueExactlyWhenConfirmed) {
    Open();
    SetAllAwayFromDefaults(*Data());
    // A copy of the record and not a reference, since the clear changes the data behind Data().
    const CMotionAxisCommonParam before(*Data());
    const auto expectUnchanged = [&] {
        for (int e = 0; e < 2; ++e) {
            EXPECT_EQ(Data()->GetEncUnit(e), before.GetEncUnit(e));
            EXPECT_EQ(Data()->GetEncPulsePerRev(e), before.GetEncPulsePerRev(e));
            EXPECT_EQ(Data()->GetEncTravelPerRev(e), before.GetEncTravelPerRev(e)) << "not the shown 0.3";
            EXPECT_EQ(Data()->GetEncModeSelect(e), before.GetEncModeSelect(e));
            EXPECT_EQ(Data()->GetEncUpperLimit(e), before.GetEncUpperLimit(e)) << "not the shown 1";
            EXPECT_EQ(Data()->GetEncLowerLimit(e), before.GetEncLowerLimit(e));
        }
        EXPECT_EQ(Data()->GetCommonSelect(), before.GetCommonSelect());
    };
    grid->SelectRange(CGXRange(1, 2, 15, 2), TRUE);
    const int undo = grid->GetParam()->GetUndoCount();
    // The second argument is the answer to the question whether to undo the partial clear: true
    // puts everything back, false keeps what is already cleared.
    gxstandin::ScriptLongOperationAbort(8, true);
    EXPECT_FALSE(user->Clear());
    expectUnchanged();
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), undo) << "rolled back, nothing to undo";

    // Declined: what was cleared before the stop stays, committed once.
    gxstandin::ScriptLongOperationAbort(2, false);
    // The rollback left all values away from their defaults, so this clear starts from the same
    // state as the first. It reports FALSE as well, although part of it stays; the return value
    // alone does not tell whether data changed.
    EXPECT_FALSE(user->Clear());
    EXPECT_EQ(Data()->GetEncUnit(0), 0u);
    EXPECT_EQ(Data()->GetEncPulsePerRev(0), 8192u);
    EXPECT_EQ(Data()->GetEncTravelPerRev(1), before.GetEncTravelPerRev(1)) << "after the stop";
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), undo + 1);
}

TEST_F(MotionComGridTest, ARightClickOnAValueOpensTheCellMenu) {
    Open();
    EXPECT_TRUE(testsupport::OnlyValueCellsOpenTheCellMenu(*user, 2));
}

TEST_F(MotionComGridTest, WithoutADocumentNothingIsMarkedOrSent) {
    Open(false);
    ASSERT_TRUE(user->EnterText(15, 2, testsupport::ResourceListEntry(19410, 1)));
    ASSERT_TRUE(user->EnterText(1, 2, "deg"));
    // Without a document the grid works on the fixture's loose record, so the edits must arrive
    // there and the module must notice nothing.
    EXPECT_EQ(loose.GetCommonSelect(), 1u);
    EXPECT_EQ(loose.GetEncUnit(0), 3u);
    EXPECT_TRUE(CommMessages().empty());
    EXPECT_FALSE(module->common->IsModified());
    // The calls are counted instead of reading the bit, so a call that left the bit at its old
    // value would be noticed too.
    EXPECT_EQ(module->config.GetAxisUnitEditBitCallCount(), 0);
}

TEST_F(MotionComGridTest, ReleasedDataAreNeitherShownNorWritten) {
    Open();
    // The data go while the grid is still open. Showing, storing and clearing must each cope with
    // the missing record, and none of them may mark the document on the way.
    module->common->ReleaseParamMemory();
    EXPECT_EQ(user->ShownText(2, 2), "");
    EXPECT_FALSE(grid->StoreCellText(2, 2, "5"));
    ASSERT_TRUE(user->Click(2, 2));
    user->PressKey(VK_DELETE);
    EXPECT_FALSE(module->common->IsModified());
    EXPECT_TRUE(CommMessages().empty());
}

TEST_F(MotionComGridTest, TheDocumentPrintsOnePageWithoutMarginsThroughAHiddenGrid) {
    Data()->SetEncUnit(1, 1);
    Data()->SetEncTravelPerRev(1, 2.5);
    // Gives the hidden row 5 a value away from its default, whose text is looked for below and
    // must not be among the printed ones.
    Data()->SetEncOptionSelect(0, 1);
    CDC printer;
    printer.SetPrinting(TRUE);
    CPrintInfo info;
    // Counting the pages also creates the print grid, as a child of the desktop window with the
    // view grid's control id. It stays alive for DoPrint until EndPrint or the release of the data
    // destroys it.
    EXPECT_EQ(module->common->GetPageCount(&printer, &info, 0), 1);
    auto* printGrid = dynamic_cast<CGXGridWnd*>(CWnd::GetDesktopWindow()->GetDlgItem(7200));
    ASSERT_NE(printGrid, nullptr);
    EXPECT_FALSE(printGrid->IsWindowVisible());
    EXPECT_TRUE(printGrid->IsRowHidden(5));
    EXPECT_TRUE(printGrid->IsRowHidden(10));
    // Starting from -1 makes sure that the zeros below were really read from the grid.
    int top = -1, left = -1, bottom = -1, right = -1;
    printGrid->GetParam()->GetProperties()->GetMargins(top, left, bottom, right);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(bottom, 0);
    EXPECT_EQ(right, 0);
    module->common->DoPrint(&printer, &info, 0);
    // A set keeps each text once, so count gives 1 or 0 however often a text was drawn.
    const std::set<std::string> printed = testsupport::DrawnTexts(printer);
    EXPECT_EQ(printed.count(LoadResourceText(13026).str()), 1u);
    EXPECT_EQ(printed.count("8192 pls"), 1u);
    EXPECT_EQ(printed.count("2.5 mm"), 1u) << "the working copy's value";
    EXPECT_EQ(printed.count(testsupport::ResourceListEntry(13116, 1).str()), 0u) << "row 5 is hidden";
    module->common->EndPrint(&printer, &info);
    EXPECT_EQ(CWnd::GetDesktopWindow()->GetDlgItem(7200), nullptr);
    EXPECT_FALSE(module->common->IsModified());
    EXPECT_TRUE(CommMessages().empty());

    // Released data take a print grid left over with them and print nothing.
    EXPECT_EQ(module->common->GetPageCount(&printer, &info, 0), 1);
    module->common->ReleaseParamMemory();
    EXPECT_EQ(CWnd::GetDesktopWindow()->GetDlgItem(7200), nullptr);
    EXPECT_EQ(module->common->GetPageCount(&printer, &info, 0), 0);
}

} // namespace

// The fixture can be used here because names of an unnamed namespace stay visible to the end of
// the source file.
TEST_F(MotionComGridTest, NoNumberCellTakesATextThatIsNotFinite) {
    Open();
    testsupport::ExpectRangedCellsTakeNone(*grid, *user, module->common.get(), testsupport::NonFiniteTexts());
}
