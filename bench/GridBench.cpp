// Composing one screen of a grid through the kit (ComposeStyleRowCol reaching the cell
// contract through GetStyleRowCol) against a flat copy of the same texts.
//
// A screen is the header row and the 30 rows from the grid's top row, by the header column
// and every column: a 26-row grid shows all its rows, a 6400-row grid (scrolled to its
// middle) only 30 of them.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Benchmarks.h"
#include "ComposeScreenBench.h"
#include "RatioReporter.h"
#include "ScreenTableGrid.h"

namespace {

constexpr ROWCOL kScreenRows = 30;

class Screen : public CScreenCells {
  public:
    Screen(ROWCOL rows, ROWCOL cols, ROWCOL topRow, UINT id) : m_grid(rows, cols) {
        m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1280, 620), nullptr, id);
        m_grid.Initialize();
        m_grid.SetRowCount(rows, 0);
        m_grid.SetColCount(cols, 0);
        m_grid.SetTopRow(topRow, 0);
        std::vector<ROWCOL> shownRows{0};
        const ROWCOL top = m_grid.GetTopRow();
        for (ROWCOL r = top; r <= std::min(rows, top + kScreenRows - 1); ++r)
            shownRows.push_back(r);
        for (ROWCOL r : shownRows)
            for (ROWCOL c = 0; c <= cols; ++c)
                Add(r, c, m_grid.Text(r, c));
    }

    CScreenTableGrid& Grid() { return m_grid; }

  private:
    CScreenTableGrid m_grid;
};

struct GridShape {
    ROWCOL rows, cols, topRow;
    UINT id;
};

} // namespace

void RegisterGridBenchmarks(CRatioReporter& ratios) {
    for (const GridShape& g : {GridShape{26, 40, 1, 30001}, GridShape{6400, 12, 3201, 30002}}) {
        const std::string shape = std::to_string(g.rows) + "x" + std::to_string(g.cols);
        RegisterComposeScreen<Screen>(ratios, "ComposeScreen/" + shape, [g] {
            return std::make_unique<Screen>(g.rows, g.cols, g.topRow, g.id);
        });
    }
}
