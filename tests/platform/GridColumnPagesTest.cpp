// A grid wider than the page prints in bands of columns: every page repeats row 0 and the
// frozen label columns, hidden columns take no room, and pages run down the rows first.
// The stand-in's printer page is 4800 by 6600 device pixels at 600 dpi; drawn at screen size
// (96 dpi) that is 768 by 1056 logical units, less the margins of 30 above and 90 below.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include "grid/GridKit.h"
#include "testing/SimulatedUser.h"

namespace {

struct Cell {
    ROWCOL row, col;
    bool operator<(const Cell& o) const { return row != o.row ? row < o.row : col < o.col; }
};

// A print grid laid out as the 40-axis parameter grid is: row 0 of 20, item rows of 16,
// column 0 of 80, the frozen label column 1 of 205 and axis columns of 185. Each cell holds
// "r<row>c<col>", so a drawn text names its cell.
class GridColumnPagesTest : public testing::Test {
  protected:
    void SetUp() override {
        simuser::Reset();
        ASSERT_TRUE(grid.Create(WS_CHILD, CRect(0, 0, 500, 500), nullptr, 20001));
        grid.Initialize();
        grid.SetFrozenCols(1, 0);
        printer.SetPrinting(TRUE);
        printer.SetMapMode(MM_ANISOTROPIC);
        printer.SetWindowExt(96, 96);
        printer.SetViewportExt(printer.GetDeviceCaps(LOGPIXELSX), printer.GetDeviceCaps(LOGPIXELSY));
        grid.GetParam()->GetProperties()->SetMargins(30, 0, 90, 0);
    }
    void TearDown() override { simuser::Reset(); }

    void Layout(ROWCOL rows, ROWCOL cols) {
        grid.SetRowCount(rows);
        grid.SetColCount(cols);
        grid.SetRowHeight(0, 0, 20);
        grid.SetRowHeight(1, rows, 16);
        grid.SetColWidth(0, 0, 80);
        grid.SetColWidth(1, 1, 205);
        grid.SetColWidth(2, cols, 185);
        for (ROWCOL r = 0; r <= rows; ++r)
            for (ROWCOL c = 0; c <= cols; ++c)
                grid.SetValueRange(CGXRange(r, c),
                                   ("r" + std::to_string(r) + "c" + std::to_string(c)).c_str());
    }

    int BeginPrinting() {
        CPrintInfo info;
        printer.DPtoLP(&info.m_rectDraw);
        grid.OnBeginPrinting(&printer, &info);
        EXPECT_EQ(info.GetMinPage(), 1u);
        return static_cast<int>(info.GetMaxPage());
    }

    // The cells the page draws, with the left edge of each one's text.
    std::map<Cell, int> Page(UINT page) {
        printer.ClearRecords();
        CPrintInfo info;
        printer.DPtoLP(&info.m_rectDraw);
        info.m_nCurPage = page;
        grid.OnPrint(&printer, &info);
        std::map<Cell, int> cells;
        for (const DrawRecord& r : printer.GetRecords()) {
            unsigned row = 0, col = 0;
            if (r.kind == DrawRecord::Text && std::sscanf(r.text.GetString(), "r%uc%u", &row, &col) == 2)
                cells[{row, col}] = r.rect.left;
        }
        return cells;
    }

    static std::set<ROWCOL> Columns(const std::map<Cell, int>& cells) { return Indices(cells, &Cell::col); }
    static std::set<ROWCOL> Rows(const std::map<Cell, int>& cells) { return Indices(cells, &Cell::row); }
    static std::set<ROWCOL> Indices(const std::map<Cell, int>& cells, ROWCOL Cell::*index) {
        std::set<ROWCOL> indices;
        for (const auto& entry : cells)
            indices.insert(entry.first.*index);
        return indices;
    }
    static std::set<ROWCOL> Span(ROWCOL from, ROWCOL to) {
        const auto span = std::views::iota(from, to + 1);
        return {span.begin(), span.end()};
    }

    CGXGridWnd grid;
    CDC printer;
};

TEST_F(GridColumnPagesTest, FortyAxesWithFourHiddenPrintTwoAxesAPageBesideTheLabels) {
    Layout(26, 41);
    grid.HideCols(34, 37);
    // 768 less the labels' 80 + 205 leaves 483: two axis columns of 185 a page. 36 shown axis
    // columns make 18 pages; the 26 rows of 16 fit one page's height.
    ASSERT_EQ(BeginPrinting(), 18);

    const struct {
        UINT page;
        ROWCOL first, second;
    } pages[] = {{1, 2, 3}, {2, 4, 5}, {16, 32, 33}, {17, 38, 39}, {18, 40, 41}};
    for (const auto& p : pages) {
        const std::map<Cell, int> cells = Page(p.page);
        EXPECT_EQ(Columns(cells), (std::set<ROWCOL>{0, 1, p.first, p.second})) << "page " << p.page;
        EXPECT_EQ(Rows(cells), Span(0, 26)) << "page " << p.page;
        EXPECT_EQ(cells.size(), 27u * 4u) << "page " << p.page;
        // The axis columns start right after the labels, a hidden column leaving no gap.
        const int labels = cells.at({0, 0});
        EXPECT_EQ(cells.at({0, 1}) - labels, 80) << "page " << p.page;
        EXPECT_EQ(cells.at({0, p.first}) - labels, 285) << "page " << p.page;
        EXPECT_EQ(cells.at({5, p.second}) - labels, 470) << "page " << p.page;
    }
    EXPECT_TRUE(Page(19).empty());
    EXPECT_TRUE(Page(0).empty());
}

TEST_F(GridColumnPagesTest, PagesRunDownTheRowsBeforeTheyGoAcross) {
    Layout(60, 6); // 57 rows of 16 a page: rows 1-57 and 58-60; axis columns 2-3, 4-5, 6
    ASSERT_EQ(BeginPrinting(), 6);
    const struct {
        UINT page;
        ROWCOL firstRow, lastRow, firstCol, lastCol;
    } pages[] = {
        {1, 1, 57, 2, 3},  {2, 58, 60, 2, 3}, {3, 1, 57, 4, 5},
        {4, 58, 60, 4, 5}, {5, 1, 57, 6, 6},  {6, 58, 60, 6, 6},
    };
    for (const auto& p : pages) {
        const std::map<Cell, int> cells = Page(p.page);
        std::set<ROWCOL> rows = Span(p.firstRow, p.lastRow), cols = Span(p.firstCol, p.lastCol);
        rows.insert(0);
        cols.insert({0, 1});
        EXPECT_EQ(Rows(cells), rows) << "page " << p.page;
        EXPECT_EQ(Columns(cells), cols) << "page " << p.page;
    }
}

TEST_F(GridColumnPagesTest, BandsOfColumnsFollowTheWidthsLeftBesideTheRepeatedColumns) {
    const struct {
        const char* what;
        void (*setUp)(CGXGridWnd&);
        std::vector<std::set<ROWCOL>> bands; // the columns each page draws after the repeated ones
    } cases[] = {
        {"a column wider than the page has a page of its own",
         [](CGXGridWnd& g) { g.SetColWidth(4, 4, 900); },
         {{2, 3}, {4}, {5, 6}, {7}}},
        {"the axis columns fit beside the labels: one page as before",
         [](CGXGridWnd& g) { g.HideCols(4, 7); },
         {{2, 3}}},
        {"three narrower columns fit a page",
         [](CGXGridWnd& g) { g.SetColWidth(2, 7, 160); },
         {{2, 3, 4}, {5, 6, 7}}},
        {"every axis column hidden: the labels alone", [](CGXGridWnd& g) { g.HideCols(2, 7); }, {{}}},
        {"labels wider than the page: each column on a page of its own",
         [](CGXGridWnd& g) { g.SetColWidth(1, 1, 800); },
         {{2}, {3}, {4}, {5}, {6}, {7}}},
    };
    for (const auto& c : cases) {
        Layout(3, 7);
        grid.HideCols(0, 7, FALSE);
        c.setUp(grid);
        ASSERT_EQ(BeginPrinting(), static_cast<int>(c.bands.size())) << c.what;
        for (UINT page = 1; page <= c.bands.size(); ++page) {
            std::set<ROWCOL> cols = c.bands[page - 1];
            cols.insert({0, 1});
            EXPECT_EQ(Columns(Page(page)), cols) << c.what << ", page " << page;
        }
    }
}

TEST_F(GridColumnPagesTest, WithoutPrintedRowHeadersOnlyTheFrozenColumnsRepeat) {
    Layout(3, 5);
    grid.GetParam()->GetProperties()->SetPrintRowHeaders(FALSE);
    grid.SetColWidth(1, 1, 300); // 768 less 300 leaves 468: two columns of 185
    ASSERT_EQ(BeginPrinting(), 2);
    EXPECT_EQ(Columns(Page(1)), (std::set<ROWCOL>{1, 2, 3}));
    const std::map<Cell, int> last = Page(2);
    EXPECT_EQ(Columns(last), (std::set<ROWCOL>{1, 4, 5}));
    EXPECT_EQ(last.at({1, 4}) - last.at({1, 1}), 300);
}

} // namespace
