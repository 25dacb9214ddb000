/*
 * Checks the tip window that CMultiLineTooltipsPlugin brings up for a grid cell: its text, place
 * and size for several lines, one line and no text. SetTip stores the text as a user attribute in
 * the cell's style, OnMouseRest takes a point in the grid's client area and shows the tip for the
 * cell there, and GetTipWnd gives the window to measure.
 */
#include <gtest/gtest.h>

#include "grid/GridKit.h"
#include "gridkit/MultiLineTooltipsPlugin.h"

namespace {

// A kit grid at (110, 70) on the screen; cell (1, 1) lies at (64, 19)-(128, 38) of its
// client area. The tip font is the system's status-bar font, 12 pixels a line and 7 a
// character.
class MultiLineTipTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(
            parent.Create(nullptr, "view", WS_OVERLAPPED | WS_VISIBLE, CRect(100, 50, 900, 650), nullptr, 0));
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(10, 20, 610, 420), &parent, 1));
        grid.Initialize();
        grid.SetRowCount(3);
        grid.SetColCount(3);
    }
    void SetTip(ROWCOL row, ROWCOL col, const char* text) {
        grid.SetStyleRange(CGXRange(row, col), CGXStyle().SetUserAttribute(GX_IDS_UA_TOOLTIPTEXT, text));
    }

    // The plugin holds on to the grid's address, so it is declared last and destroyed first.
    CWnd parent;
    CGXGridWnd grid;
    CMultiLineTooltipsPlugin plugin{&grid, RUNTIME_CLASS(CGXTextCellTipWnd), 500, 5000, 0};
};

TEST_F(MultiLineTipTest, ATipIsAsHighAsItsLinesAndAsWideAsTheLongest) {
    SetTip(1, 1, "first\nsecond line\r\nlast");
    ASSERT_TRUE(plugin.OnMouseRest(CPoint(70, 25)));
    CGXTextCellTipWnd* tip = plugin.GetTipWnd();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetText(), "first\nsecond line\r\nlast");
    // Below the pointer at (110 + 70, 70 + 25) by 18 pixels; 11 characters wide, 3 lines high.
    EXPECT_EQ(tip->GetTipRect(), CRect(180, 113, 180 + 77, 113 + 36));
    // In the tip's own coordinates, 2 pixels in from each side: 77 - 2 = 75 and 36 - 2 = 34.
    EXPECT_EQ(tip->GetTextRect(), CRect(2, 2, 75, 34));
    EXPECT_EQ(tip->GetTipFont().lfHeight, -12);
    EXPECT_EQ(tip->GetTipFont().lfFaceName, "Segoe UI");
}

TEST_F(MultiLineTipTest, EveryCellGetsATipAndAnEmptyTextAnEmptyOne) {
    EXPECT_TRUE(plugin.ShowTipForCell(CGXRange(1, 2)));
    EXPECT_TRUE(plugin.TextNeedsTip(CGXRange(1, 2)));
    // Column 2 starts at x = 128, so this point lies in cell (1, 2), which has no tip text. The
    // tip still appears, with no size, at (110 + 130, 70 + 25 + 18) = (240, 113).
    ASSERT_TRUE(plugin.OnMouseRest(CPoint(130, 25)));
    CGXTextCellTipWnd* tip = plugin.GetTipWnd();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->GetText().IsEmpty());
    EXPECT_EQ(tip->GetTipRect().Width(), 0);
    EXPECT_EQ(tip->GetTipRect().Height(), 0);
    EXPECT_EQ(tip->GetTipRect().TopLeft(), CPoint(240, 113));
}

TEST_F(MultiLineTipTest, ASingleLineTipIsOneLineHigh) {
    SetTip(2, 1, "range 0 - 100");
    // The first pixel column of column 1, and 2 pixels below the end of row 1 at y = 38, so the
    // tip is that of cell (2, 1).
    ASSERT_TRUE(plugin.OnMouseRest(CPoint(64, 40)));
    EXPECT_EQ(plugin.GetTipWnd()->GetTipRect().Size(), CSize(13 * 7, 12));
}

} // namespace
