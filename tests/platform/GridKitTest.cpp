// The grid-kit stand-in as the family grids rely on it: the editing flow, clipboard text,
// transactions and undo, covered and hidden cells, selections and the kit's own controls.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "grid/GridKit.h"
#include "mfc/Exception.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace {

// A kit grid that keeps its cells itself (the kit's own store) and notes the editing calls.
class RecordingGrid : public CGXGridWnd {
  public:
    // Holds the notes in call order across the whole test. A test that compares the list after a
    // Fill or an earlier edit must clear it first, or compare only its last entry.
    std::vector<std::string> calls;
    // The one text OnValidateCell turns down. A test that types it gets a refused cell; an empty
    // text passes while this one is not empty.
    CString refuseText = "bad";

    BOOL OnStartEditing(ROWCOL r, ROWCOL c) override {
        calls.push_back("start " + Cell(r, c));
        return TRUE;
    }
    // The text is read from the cell's control, not from the grid's store, because validation runs
    // before the store and the store still holds the old value. With no control the text stays
    // empty and is compared as such.
    BOOL OnValidateCell(ROWCOL r, ROWCOL c) override {
        calls.push_back("validate " + Cell(r, c));
        CString text;
        if (CGXControl* control = GetControl(r, c))
            control->GetCurrentText(text);
        return text != refuseText;
    }
    BOOL StoreStyleRowCol(ROWCOL r, ROWCOL c, const CGXStyle* s, GXModifyType mt, int nType) override {
        // Only calls with nType 0 and a style that carries a value are noted, so a change of
        // colour or read-only state leaves no entry. The null test must come first, as the value
        // is read through s. The base class gets every call, noted or not; without it the cell
        // would not be kept.
        if (nType == 0 && s && s->GetIncludeValue())
            calls.push_back("store " + Cell(r, c) + " " + s->GetValue().str());
        return CGXGridWnd::StoreStyleRowCol(r, c, s, mt, nType);
    }
    BOOL OnEndEditing(ROWCOL r, ROWCOL c) override {
        calls.push_back("end " + Cell(r, c));
        return TRUE;
    }
    void OnCanceledEditing(ROWCOL r, ROWCOL c) override { calls.push_back("cancel " + Cell(r, c)); }
    void OnClickedButtonRowCol(ROWCOL r, ROWCOL c) override { calls.push_back("button " + Cell(r, c)); }

  private:
    static std::string Cell(ROWCOL r, ROWCOL c) { return std::to_string(r) + "," + std::to_string(c); }
};

// Each test gets a fresh grid of 10 rows and 5 columns, and several expected values depend on that
// size. The driver is bound to the grid by reference, so the grid must stay declared before it:
// members are built in order and destroyed in reverse.
class GridKitTest : public testing::Test {
  protected:
    void SetUp() override {
        simuser::Reset();
        // A failed assertion here makes the test framework skip the test body, so no test runs on
        // a grid without a window. TearDown still runs and resets the simulated user.
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 1));
        grid.Initialize();
        grid.SetRowCount(10);
        grid.SetColCount(5);
    }
    void TearDown() override { simuser::Reset(); }

    // Writes as a program does, without typing, so no edit is started or validated. The write can
    // still leave a store note in calls.
    void Fill(ROWCOL r, ROWCOL c, const char* value) { grid.SetValueRange(CGXRange(r, c), value); }

    RecordingGrid grid;
    simuser::CGridDriver user{grid};
};

// ---------------------------------------------------------------- editing flow

TEST_F(GridKitTest, TypingAndLeavingACellRunsStartValidateStoreEndInThatOrder) {
    ASSERT_TRUE(user.EnterText(2, 3, "abc"));
    EXPECT_EQ(user.Value(2, 3), "abc");
    // Validation stands before the store so that a refused text never reaches the cell, and the
    // end call comes after the store, when the new value can be read back.
    const std::vector<std::string> expected = {"start 2,3", "validate 2,3", "store 2,3 abc", "end 2,3"};
    EXPECT_EQ(grid.calls, expected);
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user.GetCurrentCell(r, c));
    EXPECT_EQ(r, 3u); // Enter moves down
    EXPECT_EQ(c, 3u);
    EXPECT_FALSE(user.IsEditing());
}

TEST_F(GridKitTest, TheFirstTypedCharacterReplacesTheValueAndEscapeDiscardsTheEdit) {
    Fill(1, 1, "old");
    ASSERT_TRUE(user.Click(1, 1));
    user.TypeText("new");
    EXPECT_TRUE(user.IsEditing());
    EXPECT_EQ(user.EditText(), "new");
    // Drops the notes left by Fill and by the start of the edit, so the comparison below sees just
    // what Escape causes: one cancel, with no validate and no store.
    grid.calls.clear();
    user.PressKey(VK_ESCAPE);
    EXPECT_FALSE(user.IsEditing());
    EXPECT_EQ(user.EditText(), "old");
    EXPECT_EQ(user.Value(1, 1), "old");
    EXPECT_EQ(grid.calls, std::vector<std::string>{"cancel 1,1"});
}

TEST_F(GridKitTest, ARefusedCellIsNotStoredAndStaysCurrent) {
    Fill(1, 1, "kept");
    // The result of EnterText does not tell whether the text was accepted: it is true here
    // although "bad" is refused. The value and the current cell have to be checked for that.
    ASSERT_TRUE(user.EnterText(1, 1, "bad"));
    EXPECT_EQ(user.Value(1, 1), "kept");
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user.GetCurrentCell(r, c));
    EXPECT_EQ(r, 1u);
    EXPECT_EQ(c, 1u);
    // Clicking elsewhere is refused as well; a good text then goes through.
    user.Click(5, 5);
    ASSERT_TRUE(user.GetCurrentCell(r, c));
    EXPECT_EQ(r, 1u);
    // The refused text is still in the cell's edit. Escape abandons it, so that "good" is typed
    // into a cell with no edit pending.
    user.PressKey(VK_BACK);
    user.PressKey(VK_ESCAPE);
    ASSERT_TRUE(user.EnterText(1, 1, "good"));
    EXPECT_EQ(user.Value(1, 1), "good");
}

TEST_F(GridKitTest, EnterOnTheCurrentCellAgainCommitsTheEdit) {
    ASSERT_TRUE(grid.SetCurrentCell(10, 1));
    user.TypeText("last");
    // Pressing Enter on the last row cannot move; the cell is stored all the same.
    user.LeaveCell();
    EXPECT_EQ(user.Value(10, 1), "last");
    ASSERT_TRUE(user.Click(9, 1));
    user.TypeText("again");
    // Making the current cell current again moves nothing, yet it has to end the edit and store
    // "again", just as leaving the cell would.
    EXPECT_TRUE(grid.SetCurrentCell(9, 1));
    EXPECT_EQ(user.Value(9, 1), "again");
    EXPECT_FALSE(user.IsEditing());
}

TEST_F(GridKitTest, ReadOnlyAndDisabledCellsCannotBeChanged) {
    // The two states differ: a read-only cell can be clicked and become current but typing starts
    // no edit, while a disabled cell cannot become current at all.
    grid.SetStyleRange(CGXRange(4, 1), CGXStyle().SetReadOnly(TRUE).SetValue("ro"));
    grid.SetStyleRange(CGXRange(5, 1), CGXStyle().SetEnabled(FALSE).SetValue("off"));
    ASSERT_TRUE(user.Click(4, 1));
    user.TypeText("x");
    EXPECT_FALSE(user.IsEditing());
    user.LeaveCell();
    EXPECT_EQ(user.Value(4, 1), "ro");
    // Puts the current cell at a known place first, so the refused click on 5,1 can be seen to
    // leave it at 3,2.
    ASSERT_TRUE(user.Click(3, 2));
    user.Click(5, 1);
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user.GetCurrentCell(r, c));
    EXPECT_EQ(r, 3u); // a disabled cell never becomes current
    EXPECT_EQ(c, 2u);
    EXPECT_FALSE(grid.SetCurrentCell(5, 1));
}

// ---------------------------------------------------------------- clipboard text

TEST_F(GridKitTest, BufferDimensionsCountLinesAndTheWidestLine) {
    struct Case {
        const char* text;
        DWORD size; // 0: the whole text
        BOOL ok;
        ROWCOL rows, cols;
    };
    // A closing line break adds no row, so "a\n\nb\n" has three rows, the empty middle line
    // included. Two tabs alone make three columns. With size 3, "a\tb\nc\td\te" is read as "a\tb",
    // giving one row of two columns and not the three of the second line.
    const Case cases[] = {
        {"", 0, FALSE, 1, 1},           {"a", 0, TRUE, 1, 1},        {"a\tb\r\nc", 0, TRUE, 2, 2},
        {"a\tb\tc\r\n", 0, TRUE, 1, 3}, {"a\n\nb\n", 0, TRUE, 3, 1}, {"a\tb\nc\td\te", 3, TRUE, 1, 2},
        {"\t\t\n", 0, TRUE, 1, 3},
    };
    for (const Case& k : cases) {
        ROWCOL rows = 1, cols = 1;
        const DWORD size = k.size ? k.size : static_cast<DWORD>(std::string(k.text).size());
        EXPECT_EQ(grid.CalcBufferDimension(k.text, size, rows, cols), k.ok) << k.text;
        EXPECT_EQ(rows, k.rows) << k.text;
        EXPECT_EQ(cols, k.cols) << k.text;
    }
    // Starting from 7 and not from 1 shows that a null text leaves the caller's count untouched; a
    // result of 1 could not be told from a default.
    ROWCOL rows = 7, cols = 7;
    EXPECT_FALSE(grid.CalcBufferDimension(nullptr, 5, rows, cols));
    EXPECT_EQ(rows, 7u);
}

TEST_F(GridKitTest, CopyPutsTheSelectionAsTabsAndLineBreaks) {
    Fill(1, 1, "a");
    Fill(1, 2, "b");
    Fill(2, 1, "c");
    Fill(2, 2, "d");
    ASSERT_TRUE(user.DragSelect(1, 1, 2, 2));
    CGXRangeList list;
    ASSERT_TRUE(grid.CopyRangeList(list, FALSE));
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(*list.GetHead(), CGXRange(1, 1, 2, 2));
    ASSERT_TRUE(user.Copy());
    // Cells are parted by tabs and each row ends with a carriage return and line feed, the last
    // row too. A single cell therefore also comes out with a line break behind it.
    EXPECT_EQ(simuser::ClipboardText(), "a\tb\r\nc\td\r\n");

    // Without a selection the current cell is copied.
    ASSERT_TRUE(user.Click(2, 2));
    ASSERT_TRUE(user.Copy());
    EXPECT_EQ(simuser::ClipboardText(), "d\r\n");

    // A clipboard another program holds open takes nothing.
    afxstandin::HoldClipboardOpen(true);
    EXPECT_FALSE(user.Copy());
    // The hold stays until it is released here; left on, it would make later copies fail as well.
    afxstandin::HoldClipboardOpen(false);
}

TEST_F(GridKitTest, PastingPlacesTheBlockAtTheCellCutsWhatDoesNotFitAndUndoesAsOneStep) {
    const int before = grid.GetParam()->GetUndoCount();
    // The block is 3 by 3 but only rows 9 to 10 and columns 4 to 5 lie inside the grid. So 1, 2, 4
    // and 5 land, while 3 and 6 fall past the last column and 7 to 9 past the last row.
    ASSERT_TRUE(user.PasteText(9, 4, "1\t2\t3\r\n4\t5\t6\r\n7\t8\t9"));
    EXPECT_EQ(user.Value(9, 4), "1");
    EXPECT_EQ(user.Value(9, 5), "2");
    EXPECT_EQ(user.Value(10, 4), "4");
    EXPECT_EQ(user.Value(10, 5), "5");
    EXPECT_EQ(grid.GetParam()->GetUndoCount(), before + 1);
    ASSERT_TRUE(user.Undo());
    EXPECT_EQ(user.Value(9, 4), "");
    EXPECT_EQ(user.Value(10, 5), "");
}

// ---------------------------------------------------------------- transactions and undo

TEST_F(GridKitTest, RollbackRestoresEveryChangeOfTheTransaction) {
    Fill(1, 1, "a");
    // Fill may already have left an undo entry, so the count is compared with this starting value
    // and not with zero.
    const int before = grid.GetParam()->GetUndoCount();
    grid.BeginTrans("change");
    grid.SetValueRange(CGXRange(1, 1), "x");
    // This one call changes four cells, 2,2 to 3,3, so the rollback has to restore five cells from
    // two calls. The changes can be read before the transaction ends.
    grid.SetValueRange(CGXRange(2, 2, 3, 3), "y");
    EXPECT_EQ(user.Value(3, 3), "y");
    grid.Rollback();
    EXPECT_EQ(user.Value(1, 1), "a");
    EXPECT_EQ(user.Value(2, 2), "");
    EXPECT_EQ(user.Value(3, 3), "");
    EXPECT_EQ(grid.GetParam()->GetUndoCount(), before);
}

TEST_F(GridKitTest, ACommittedTransactionIsOneUndoEntryThatRedoes) {
    Fill(1, 1, "a");
    const int before = grid.GetParam()->GetUndoCount();
    grid.BeginTrans("change");
    grid.SetValueRange(CGXRange(1, 1), "x");
    grid.SetValueRange(CGXRange(2, 1), "y");
    grid.CommitTrans();
    // Two changed cells add a single entry, so one Undo takes both back and one Redo sets both
    // again.
    EXPECT_EQ(grid.GetParam()->GetUndoCount(), before + 1);
    ASSERT_TRUE(user.Undo());
    EXPECT_EQ(user.Value(1, 1), "a");
    EXPECT_EQ(user.Value(2, 1), "");
    ASSERT_TRUE(user.Redo());
    EXPECT_EQ(user.Value(1, 1), "x");
    EXPECT_EQ(user.Value(2, 1), "y");
}

TEST_F(GridKitTest, AnAbortedLongOperationRollsBackWhenConfirmedAndKeepsWhatWasDoneOtherwise) {
    for (bool confirm : {true, false}) {
        // Both passes start from the same five texts. This write has to come before the abort is
        // scripted, or it could be the one that is aborted.
        grid.SetValueRange(CGXRange(1, 1, 1, 5), "old");
        CGXLongOperation op;
        op.SetCanRollback(TRUE);
        // The count starts at zero, so 2 means the third cell. That cell is already written when
        // the exception arrives, which is why columns 1 to 3 read "new" when the user declines the
        // rollback.
        gxstandin::ScriptLongOperationAbort(2, confirm);
        grid.BeginTrans("fill");
        bool aborted = false;
        try {
            grid.SetValueRange(CGXRange(1, 1, 1, 5), "new");
            grid.CommitTrans();
        } catch (CUserException&) {
            aborted = true;
            // The exception leaves the transaction open, so each branch must close it: Rollback
            // puts the old texts back, CommitTrans keeps the cells written so far.
            if (CGXLongOperation::GetRollbackConfirmedState())
                grid.Rollback();
            else
                grid.CommitTrans();
        }
        ASSERT_TRUE(aborted);
        // The user aborted during the third cell.
        for (ROWCOL c = 1; c <= 5; ++c)
            EXPECT_EQ(user.Value(1, c), (!confirm && c <= 3) ? "new" : "old") << confirm << " " << c;
        // Clears the scripted abort and its answer, so they do not carry over into the next pass.
        gxstandin::ResetLongOperationState();
    }
}

TEST_F(GridKitTest, WithUndoDisabledNothingIsRecordedButATransactionStillRollsBack) {
    grid.GetParam()->EnableUndo(FALSE);
    // Switching undo off is followed by emptying the list, so entries from the set-up cannot blur
    // the count of zero below. The rollback must therefore work from what the transaction itself
    // keeps, not from the undo list.
    grid.GetParam()->EmptyUndoList();
    grid.SetValueRange(CGXRange(1, 1), "a");
    EXPECT_EQ(grid.GetParam()->GetUndoCount(), 0);
    grid.BeginTrans("t");
    grid.SetValueRange(CGXRange(1, 1), "b");
    grid.Rollback();
    EXPECT_EQ(user.Value(1, 1), "a");
    EXPECT_FALSE(user.Undo());
}

// ---------------------------------------------------------------- covered and hidden cells

TEST_F(GridKitTest, ACoveredRangeActsAsItsTopLeftCell) {
    grid.SetCoveredCellsRowCol(2, 2, 3, 4);
    Fill(2, 2, "cov");
    // A cell inside the covered range reports the rectangle of the whole range, rows 2 to 3 and
    // columns 2 to 4, hence the width of three columns.
    EXPECT_EQ(grid.CalcRectFromRowCol(3, 3), grid.CalcRectFromRowCol(2, 2, 3, 4));
    EXPECT_EQ(grid.CalcRectFromRowCol(3, 3).Width(), 3 * grid.GetColWidth(2));
    EXPECT_EQ(user.ShownText(3, 4), "cov");
    // Typing into 3,4 stores at 2,2, the top left cell, and 3,4 itself stays empty.
    ASSERT_TRUE(user.EnterText(3, 4, "c"));
    EXPECT_EQ(user.Value(2, 2), "c");
    EXPECT_EQ(user.Value(3, 4), "");

    CDC dc;
    user.Paint(dc);
    // The range spans six cells but its text must be drawn once; painting it for each cell would
    // give a higher count.
    int drawn = 0;
    for (const DrawRecord& r : dc.GetRecords())
        drawn += r.kind == DrawRecord::Text && r.text == "c";
    EXPECT_EQ(drawn, 1);
}

TEST_F(GridKitTest, HiddenRowsAndColumnsHaveNoPlaceAndAreSkipped) {
    grid.HideRows(3, 4);
    grid.HideCols(2, 2);
    EXPECT_EQ(grid.GetRowHeight(3), 0);
    EXPECT_TRUE(grid.CalcRectFromRowCol(3, 1).IsRectEmpty());
    EXPECT_FALSE(user.Click(3, 1));
    ASSERT_TRUE(user.Click(2, 1));
    // From row 2 the next shown row is 5, since 3 and 4 are hidden. In the same way, going right
    // from column 1 lands on 3.
    user.PressKey(VK_DOWN);
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user.GetCurrentCell(r, c));
    EXPECT_EQ(r, 5u);
    user.PressKey(VK_RIGHT);
    ASSERT_TRUE(user.GetCurrentCell(r, c));
    EXPECT_EQ(c, 3u);
    grid.HideRows(3, 4, FALSE);
    EXPECT_FALSE(grid.CalcRectFromRowCol(3, 1).IsRectEmpty());
}

TEST_F(GridKitTest, FrozenColumnsStayWhileTheOthersScroll) {
    grid.SetFrozenCols(1, 0);
    // Columns 2 and 3 are scrolled out and have no rectangle. Column 4 then starts right after the
    // header column and the frozen column 1, and a point one pixel past that edge belongs to it.
    grid.SetLeftCol(4);
    EXPECT_EQ(grid.CalcRectFromRowCol(1, 1).left, grid.GetColWidth(0));
    EXPECT_TRUE(grid.CalcRectFromRowCol(1, 2).IsRectEmpty());
    EXPECT_EQ(grid.CalcRectFromRowCol(1, 4).left, grid.GetColWidth(0) + grid.GetColWidth(1));
    EXPECT_EQ(grid.CalcClientColFromPt(CPoint(grid.GetColWidth(0) + grid.GetColWidth(1) + 1, 5)), 4u);
}

// ---------------------------------------------------------------- the wheel

// A grid that hands the wheel to the window's default handling, as the family grids do.
class CDefaultWheelGrid : public CGXGridWnd {
  public:
    // Reached through the message map below, not as a virtual override, so without its map entry
    // the handler would not be called. Default passes on the message being handled with its
    // original parameters.
    BOOL OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDefaultWheelGrid, CGXGridWnd)
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

// The grid window's default handling scrolls three rows a notch while the wheel support is on.
TEST(GridWheel, TheDefaultHandlingScrollsOnlyWithTheWheelSupportOn) {
    simuser::Reset();
    CDefaultWheelGrid grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 1));
    grid.Initialize();
    grid.SetRowCount(100);
    simuser::CGridDriver user(grid);
    // A turn of 120 is one notch, and a negative one scrolls down. With the support off the top
    // row stays 1; afterwards two notches down give 1 + 3 + 3 = 7 and one notch up gives 4.
    user.TurnWheel(-120);
    EXPECT_EQ(grid.GetTopRow(), 1u);
    grid.EnableWheelMouse(TRUE);
    user.TurnWheel(-120);
    user.TurnWheel(-120);
    EXPECT_EQ(grid.GetTopRow(), 7u);
    user.TurnWheel(120);
    EXPECT_EQ(grid.GetTopRow(), 4u);
}

// ---------------------------------------------------------------- painting and printing

TEST_F(GridKitTest, PaintingRecordsEachVisibleCellWithItsStyle) {
    // A colour value keeps blue in its high byte, so 0xFF0000 is blue and not red.
    grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetValue("blue").SetTextColor(0xFF0000));
    grid.HideRows(2, 2);
    // The hidden row does hold a text, so its absence from the records comes from hiding and not
    // from an empty cell.
    Fill(2, 1, "hidden");
    CDC dc;
    user.Paint(dc);
    const DrawRecord* blue = nullptr;
    bool hiddenDrawn = false;
    for (const DrawRecord& r : dc.GetRecords()) {
        if (r.kind == DrawRecord::Text && r.text == "blue")
            blue = &r;
        hiddenDrawn = hiddenDrawn || (r.kind == DrawRecord::Text && r.text == "hidden");
    }
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->color, 0xFF0000u);
    EXPECT_FALSE(hiddenDrawn);
}

TEST_F(GridKitTest, PrintingLaysOutPagesOfRowsThatFitBetweenTheMargins) {
    grid.GetParam()->GetProperties()->SetMargins(30, 0, 90, 0);
    for (ROWCOL r = 1; r <= 10; ++r)
        Fill(r, 1, std::to_string(r).c_str());
    CDC dc;
    CPrintInfo info;
    info.m_rectDraw = CRect(0, 0, 500, 200);
    grid.OnGridBeginPrinting(&dc, &info);
    // 200 less the margins (120) and the header row (19) leaves 61: three rows of 19 a page.
    EXPECT_EQ(info.GetMaxPage(), 4u);
    // Ten rows at three a page make pages of 3, 3, 3 and 1, so page 2 holds rows 4 to 6.
    info.m_nCurPage = 2;
    grid.OnGridPrint(&dc, &info);
    std::vector<std::string> printed;
    // The left edge picks out column 1: texts that start outside 64 to 69 belong to the row
    // headers or to other columns and are skipped.
    for (const DrawRecord& r : dc.GetRecords())
        if (r.kind == DrawRecord::Text && !r.text.IsEmpty() && r.rect.left < 70 && r.rect.left >= 64)
            printed.push_back(r.text.str());
    EXPECT_EQ(printed,
              (std::vector<std::string>{"1", "4", "5", "6"})); // the header of column 1, then rows 4 to 6
    EXPECT_FALSE(grid.IsPrinting());
    grid.OnGridEndPrinting(&dc, &info);
}

// ---------------------------------------------------------------- ranges and styles

TEST(GridRangeList, RowAndColumnSpansAreSortedMergedAndBounded) {
    CGXRangeList list;
    list.AddTail(CGXRange(5, 2, 6, 2));
    list.AddTail(CGXRange(1, 1, 2, 3));
    list.AddTail(CGXRange(3, 4, 3, 4));
    list.AddTail(CGXRange().SetCols(7));
    CRowColArray tops, bottoms, lefts, rights;
    ASSERT_TRUE(list.GetRowArray(8, tops, bottoms));
    ASSERT_EQ(tops.GetSize(), 1); // 1-3, 5-6 and the whole column 1-8 merge
    EXPECT_EQ(tops[0], 1u);
    EXPECT_EQ(bottoms[0], 8u);
    // Columns 2 and 1 to 3 overlap and column 4 adjoins them, so they merge into 1 to 4. Nothing
    // covers 5 and 6, which keeps 7 a span of its own.
    ASSERT_TRUE(list.GetColArray(10, lefts, rights));
    ASSERT_EQ(lefts.GetSize(), 2);
    EXPECT_EQ(lefts[0], 1u);
    EXPECT_EQ(rights[0], 4u);
    EXPECT_EQ(lefts[1], 7u);
    EXPECT_EQ(rights[1], 7u);

    CGXRangeList copy;
    copy.AddTail(CGXRange(1, 2, 3, 5));
    // Removing an edge column shortens the range from 2-5 to 3-5 without renumbering. Removing
    // column 4 from the middle splits it, leaving 3 and, at the tail, 5.
    copy.RemoveCols(2, 2);
    ASSERT_EQ(copy.GetCount(), 1);
    EXPECT_EQ(*copy.GetHead(), CGXRange(1, 3, 3, 5));
    copy.RemoveCols(4, 4);
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(*copy.GetTail(), CGXRange(1, 5, 3, 5));
}

TEST(GridStyle, StylesCombineAttributeByAttribute) {
    CGXStyle base;
    base.SetValue("v").SetTextColor(1).SetFont(CGXFont().SetSize(9));
    CGXStyle top;
    top.SetTextColor(2).SetFont(CGXFont().SetBold(TRUE)).SetUserAttribute(7, "x");

    CGXStyle over = base;
    // What top sets wins and what it leaves unset stays. Fonts merge part by part too: bold comes
    // from top while size 9 survives from base.
    over.ChangeStyle(top, gxOverride);
    EXPECT_EQ(over.GetTextColor(), 2u);
    EXPECT_EQ(over.GetValue(), "v");
    EXPECT_TRUE(over.GetFont().GetBold());
    EXPECT_EQ(over.GetFont().GetSize(), 9.0);
    EXPECT_EQ(over.GetUserAttribute(7).GetValue(), "x");

    CGXStyle applyNew = base;
    // Adds only what base lacks: the colour stays 1, and user attribute 7 comes in.
    applyNew.ChangeStyle(top, gxApplyNew);
    EXPECT_EQ(applyNew.GetTextColor(), 1u);
    EXPECT_TRUE(applyNew.GetIncludeUserAttribute(7));

    CGXStyle excluded = over;
    // The given style serves as a list of attributes to take out. Its text plays no part: the
    // empty value still removes "v".
    excluded.ChangeStyle(CGXStyle().SetValue(""), gxExclude);
    EXPECT_FALSE(excluded.GetIncludeValue());
    EXPECT_TRUE(excluded.GetIncludeTextColor());

    EXPECT_FALSE(CGXStyle().GetIncludeValue());
    // A value set to an empty text counts as set, unlike one that was never given.
    EXPECT_TRUE(CGXStyle().SetValue("").GetIncludeValue());
}

// A style handed on gives up its texts rather than having them copied, and combines into the
// same style as one that is lent.
TEST(GridStyle, AStyleHandedOnGivesUpItsTextsAndCombinesAsALentOne) {
    const CString text = "a text too long to be kept inside the string object itself";
    CGXStyle source;
    source.SetValue(text).SetChoiceList(text + "\nsecond").SetUserAttribute(7, text);
    // The addresses are taken before the moves. Finding the same address afterwards proves that
    // the buffer changed hands; a copied text would have a buffer of its own.
    const char* value = source.GetValue().GetString();
    const char* list = source.GetChoiceList().GetString();
    CGXStyle moved(std::move(source));
    EXPECT_EQ(moved.GetValue().GetString(), value);
    CGXStyle assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.GetChoiceList().GetString(), list);
    CGXStyle combined;
    combined.SetTextColor(1);
    combined.ChangeStyle(std::move(assigned), gxOverride);
    EXPECT_EQ(combined.GetValue().GetString(), value);
    EXPECT_EQ(combined.GetUserAttribute(7).GetValue(), text);
    EXPECT_EQ(combined.GetTextColor(), 1u);

    CGXStyle value2;
    // The length is passed because a literal alone would end at the NUL: 5 characters, the NUL and
    // 7 more make 13. The style keeps the first 5.
    value2.SetValue(CString(std::string("up to\0the NUL", 13)));
    EXPECT_EQ(value2.GetValue(), "up to") << "a text is kept as the C string it holds";
    value2.SetChoiceList(CString(std::string("one\0two", 7)));
    EXPECT_EQ(value2.GetChoiceList(), "one");

    CGXStyle before;
    // The two styles overlap in value, interior and user attribute 2. Control and attribute 1 are
    // set only here, choice list and font only in top, so each mode meets shared and unshared
    // attributes.
    before.SetValue("old").SetControl(5).SetInterior(7).SetUserAttribute(1, "kept").SetUserAttribute(2,
                                                                                                     "old");
    CGXStyle top;
    top.SetValue(text)
        .SetChoiceList("a\nb")
        .SetInterior(9)
        .SetFont(CGXFont().SetBold(TRUE))
        .SetUserAttribute(2, text);
    for (GXModifyType mt : {gxOverride, gxApplyNew, gxCopy, gxExclude, gxRemove}) {
        CGXStyle lent = before;
        lent.ChangeStyle(top, mt);
        CGXStyle handed = before;
        // A fresh copy for each mode, since the move may empty it while top is needed again in the
        // next pass.
        CGXStyle handedTop = top;
        handed.ChangeStyle(std::move(handedTop), mt);
        EXPECT_TRUE(handed == lent) << mt;
        EXPECT_EQ(handed.GetUserAttributes().size(), lent.GetUserAttributes().size()) << mt;
        EXPECT_EQ(handed.GetUserAttribute(2).GetValue(), lent.GetUserAttribute(2).GetValue()) << mt;
    }
}

// ---------------------------------------------------------------- the kit's controls

TEST_F(GridKitTest, ACheckBoxClickTogglesAndStoresItsValue) {
    grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetControl(GX_IDS_CTRL_CHECKBOX3D).SetValue("0"));
    ASSERT_TRUE(user.Click(1, 1));
    EXPECT_EQ(user.Value(1, 1), "1");
    ASSERT_TRUE(user.Click(1, 1));
    EXPECT_EQ(user.Value(1, 1), "0");
    // This style carries no value or control, so the check box and its "0" stay. The click still
    // succeeds but no longer toggles.
    grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetReadOnly(TRUE));
    ASSERT_TRUE(user.Click(1, 1));
    EXPECT_EQ(user.Value(1, 1), "0");
}

TEST_F(GridKitTest, APushButtonClickReachesTheGrid) {
    // The button takes its label from the choice list; no value is set for the cell.
    grid.SetStyleRange(CGXRange(2, 2), CGXStyle().SetControl(GX_IDS_CTRL_PUSHBTN).SetChoiceList("Go"));
    ASSERT_TRUE(user.Click(2, 2));
    EXPECT_EQ(grid.calls.back(), "button 2,2");
    EXPECT_EQ(user.ShownText(2, 2), "Go");
}

TEST_F(GridKitTest, ADropDownListCellPicksEntriesWithLeftAndRight) {
    grid.SetStyleRange(
        CGXRange(1, 2),
        CGXStyle().SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST).SetChoiceList("CW\nCCW\n\nOFF").SetValue("CW"));
    ASSERT_TRUE(user.Click(1, 2));
    user.PressKey(VK_RIGHT);
    EXPECT_EQ(user.EditText(), "CCW");
    user.PressKey(VK_RIGHT);
    EXPECT_EQ(user.EditText(), "OFF"); // the empty line is no entry
    // The last entry is the end: another press stays on "OFF" and does not wrap round to "CW". The
    // choice reaches the cell once the cell is left.
    user.PressKey(VK_RIGHT);
    EXPECT_EQ(user.EditText(), "OFF");
    user.LeaveCell();
    EXPECT_EQ(user.Value(1, 2), "OFF");
}
} // namespace
