// A 6400-row grid that stores no cell data, as the position table's grid is: painting composes
// the cells the window shows and no others, the kit keeps no state per row, and moving to the
// last row composes nothing on the way.
#include <gtest/gtest.h>

#include <set>

#include "grid/GXGridWnd.h"
#include "mfc/Gdi.h"

namespace {

constexpr ROWCOL kRows = 6400;
constexpr ROWCOL kCols = 4;
constexpr int kHeaderHeight = 26;
constexpr int kRowHeight = 19;
constexpr int kShownRows = 40;

// Answers every cell from its row and column, and counts the data cells it was asked for.
class CountingGrid : public CGXGridWnd {
  public:
    BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType, int nType) override {
        if (nType != 0)
            return FALSE;
        if (nRow >= 1) {
            ++composed;
            rows.insert(nRow);
        }
        CString text;
        text.Format("%u:%u", nRow, nCol);
        style.SetValue(text);
        return TRUE;
    }
    BOOL StoreStyleRowCol(ROWCOL, ROWCOL, const CGXStyle*, GXModifyType, int) override { return FALSE; }

    void ResetCounts() {
        composed = 0;
        rows.clear();
    }

    int composed = 0;
    std::set<ROWCOL> rows;
};

class GridLargeRowsTest : public testing::Test {
  protected:
    // A grid whose window is `height` high: the header row and `kShownRows` rows for the
    // default height.
    void Open(int height = kHeaderHeight + kShownRows * kRowHeight) {
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, height), nullptr, 1));
        grid.Initialize();
        grid.SetRowCount(kRows, 0);
        grid.SetColCount(kCols, 0);
        grid.SetRowHeight(0, 0, kHeaderHeight, nullptr, 0);
        grid.SetRowHeight(1, kRows, kRowHeight, nullptr, 0);
        grid.ResetCounts();
    }
    void Paint() {
        CDC dc;
        grid.OnGridDraw(&dc);
    }

    CountingGrid grid;
};

TEST_F(GridLargeRowsTest, APaintComposesTheShownRowsOnly) {
    Open();
    Paint();
    EXPECT_EQ(grid.composed, kShownRows * int(kCols + 1));
    ASSERT_EQ(grid.rows.size(), size_t(kShownRows));
    EXPECT_EQ(*grid.rows.begin(), 1u);
    EXPECT_EQ(*grid.rows.rbegin(), ROWCOL(kShownRows));
}

TEST_F(GridLargeRowsTest, AWindowWithoutHeightPaintsNoRow) {
    Open(0);
    Paint();
    EXPECT_EQ(grid.composed, 0);
}

TEST_F(GridLargeRowsTest, RowSizesAreKeptAsRunsNotPerRow) {
    Open();
    const size_t allRowsOneHeight = grid.GetRowStateCount();
    EXPECT_LE(allRowsOneHeight, 3u);
    grid.SetRowHeight(100, 199, 25, nullptr, 0);
    grid.SetRowHeight(150, 150, 30, nullptr, 0);
    EXPECT_LE(grid.GetRowStateCount(), allRowsOneHeight + 4);
    struct Case {
        ROWCOL row;
        int height;
    };
    for (const Case& c : {Case{0, 26}, Case{1, 19}, Case{99, 19}, Case{100, 25}, Case{149, 25}, Case{150, 30},
                          Case{151, 25}, Case{199, 25}, Case{200, 19}, Case{6400, 19}})
        EXPECT_EQ(grid.GetRowHeight(c.row), c.height) << "row " << c.row;
    // Hiding keeps its own rows, and showing them again leaves their heights.
    grid.HideRows(150, 151);
    EXPECT_EQ(grid.GetRowHeight(150), 0);
    grid.HideRows(150, 151, FALSE);
    EXPECT_EQ(grid.GetRowHeight(151), 25);
}

TEST_F(GridLargeRowsTest, MovingToTheLastRowComposesNothingOnTheWay) {
    Open();
    ASSERT_TRUE(grid.SetCurrentCell(5, 2));
    grid.ResetCounts();
    ASSERT_TRUE(grid.SetCurrentCell(kRows, 2));
    EXPECT_EQ(grid.GetTopRow(), kRows - kShownRows + 1);
    EXPECT_EQ(grid.GetLastVisibleRow(), kRows);
    for (ROWCOL row : grid.rows)
        EXPECT_TRUE(row == 5 || row == kRows) << "row " << row;
    grid.ResetCounts();
    Paint();
    EXPECT_EQ(grid.composed, kShownRows * int(kCols + 1));
    EXPECT_EQ(*grid.rows.begin(), kRows - kShownRows + 1);
    // And back to the top.
    grid.ResetCounts();
    ASSERT_TRUE(grid.SetCurrentCell(1, 2));
    EXPECT_EQ(grid.GetTopRow(), 1u);
    for (ROWCOL row : grid.rows)
        EXPECT_TRUE(row == 1 || row == kRows) << "row " << row;
}

} // namespace
