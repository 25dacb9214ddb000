#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "axis/grids/BasicParamGridWnd.h"
#include "axis/grids/ProfileGridWnd.h"
#include "axisgroup/grids/AxisGroupParamGridWnd.h"
#include "gridkit/BitmapColHeader.h"
#include "lumo/grids/LumoBasicParamGridWnd.h"
#include "lumo/grids/LumoProfileGridWnd.h"
#include "motion/grids/MotionBasicParamGridWnd.h"
#include "rivo/grids/RivoBasicParamGridWnd.h"
#include "rivo/grids/RivoProfileDataGridWnd.h"

namespace {

constexpr COLORREF kTextColor = 0x0A0B0C;

// The one-pixel rows of the triangle: the runs drawn in the style's text colour.
std::vector<CRect> TriangleRows(const CDC& dc) {
    std::vector<CRect> rows;
    for (const DrawRecord& r : dc.GetRecords())
        if (r.kind == DrawRecord::FillRect && r.color == kTextColor)
            rows.push_back(r.rect);
    return rows;
}

std::vector<CRect> DrawHeader(CGridWndHandler& grid, const CRect& cell) {
    CBitmapColHeader header(&grid);
    CGXStyle style;
    style.SetTextColor(kTextColor).SetInterior(0xF0F0F0).SetValue("Item");
    CDC dc;
    header.Draw(&dc, cell, 0, 1, style, nullptr);
    return TriangleRows(dc);
}

// A downward triangle's rows start at (left + k, top + k) and narrow by 2; an upward one's at
// (centre - k, top + k) and widen by 2.
std::vector<CRect> Down(int left, int top, int size) {
    std::vector<CRect> rows;
    for (int k = 0, w = size; w > 0; ++k, w -= 2)
        rows.emplace_back(left + k, top + k, left + k + w, top + k + 1);
    return rows;
}
std::vector<CRect> Up(int centre, int top, int size) {
    std::vector<CRect> rows;
    for (int k = 0, w = 1; w <= size; ++k, w += 2)
        rows.emplace_back(centre - k, top + k, centre - k + w, top + k + 1);
    return rows;
}

struct HeaderCase {
    const char* name;
    std::function<CGridWndHandler*(BOOL showAll)> make;
    BOOL showAll;
    CRect cell;
    std::vector<CRect> expected;
};
std::ostream& operator<<(std::ostream& os, const HeaderCase& c) {
    return os << c.name;
}

template <class Grid> std::function<CGridWndHandler*(BOOL)> Make() {
    return [](BOOL showAll) {
        auto* grid = static_cast<Grid*>(RUNTIME_CLASS(Grid)->CreateObject());
        grid->SetShowAll(showAll);
        return grid;
    };
}

// A header cell at (100, 0)-(180, 20): the box is (height - 8) / 2 = 6 below the top.
const CRect kCell(100, 0, 180, 20);

std::vector<HeaderCase> HeaderCases() {
    return {
        // Basic-parameter grids: 13 pixels, 8 from the right edge: box (159, 6)-(172, 19).
        {"AxisBasicAllRowsPointsDown", Make<CBasicParamGridWnd>(), TRUE, kCell, Down(159, 6, 13)},
        {"AxisBasicSomeRowsPointsUp", Make<CBasicParamGridWnd>(), FALSE, kCell, Up(165, 6, 13)},
        {"RivoBasicAllRows", Make<CRivoBasicParamGridWnd>(), TRUE, kCell, Down(159, 6, 13)},
        {"RivoBasicSomeRows", Make<CRivoBasicParamGridWnd>(), FALSE, kCell, Up(165, 6, 13)},
        {"LumoBasicAllRows", Make<CLumoBasicParamGridWnd>(), TRUE, kCell, Down(159, 6, 13)},
        {"LumoBasicSomeRows", Make<CLumoBasicParamGridWnd>(), FALSE, kCell, Up(165, 6, 13)},
        // Profile grids: 11 pixels in a 13-pixel box at the right edge: box (167, 6)-(180, 19).
        {"AxisProfileAllRows", Make<CProfileGridWnd>(), TRUE, kCell, Down(167, 6, 11)},
        {"AxisProfileSomeRows", Make<CProfileGridWnd>(), FALSE, kCell, Up(173, 6, 11)},
        {"RivoProfileAllRows", Make<CRivoProfileDataGridWnd>(), TRUE, kCell, Down(167, 6, 11)},
        {"RivoProfileSomeRows", Make<CRivoProfileDataGridWnd>(), FALSE, kCell, Up(173, 6, 11)},
        {"LumoProfileAllRows", Make<CLumoProfileGridWnd>(), TRUE, kCell, Down(167, 6, 11)},
        {"LumoProfileSomeRows", Make<CLumoProfileGridWnd>(), FALSE, kCell, Up(173, 6, 11)},
        // Any other grid: pointing up, 13 pixels, 4 from the right edge: box (163, 6)-(176, 19).
        {"AxisGroupAlwaysUp", Make<CAxisGroupParamGridWnd>(), TRUE, kCell, Up(169, 6, 13)},
        {"MotionBasicAlwaysUp", Make<CMotionBasicParamGridWnd>(), TRUE, kCell, Up(169, 6, 13)},
        // A cell narrower than inset and box: the box is cut at the cell's left edge to
        // (100, 6)-(107, 19); the triangle keeps its full size.
        {"NarrowCellDown", Make<CLumoBasicParamGridWnd>(), TRUE, CRect(100, 0, 115, 20), Down(100, 6, 13)},
        {"NarrowCellUp", Make<CLumoBasicParamGridWnd>(), FALSE, CRect(100, 0, 115, 20), Up(103, 6, 13)},
        // The offset rounds down: (21 - 8) / 2 = 6; a cell of 8 pixels puts the box at its top.
        {"OddHeightRoundsDown", Make<CLumoBasicParamGridWnd>(), TRUE, CRect(100, 0, 180, 21),
         Down(159, 6, 13)},
        {"EightPixelsHigh", Make<CLumoBasicParamGridWnd>(), TRUE, CRect(100, 40, 180, 48), Down(159, 40, 13)},
        // No room: lower than 8 pixels, or no part of the box inside the cell.
        {"TooLowForATriangle", Make<CLumoBasicParamGridWnd>(), TRUE, CRect(100, 0, 180, 7), {}},
        {"NarrowerThanTheInset", Make<CLumoBasicParamGridWnd>(), TRUE, CRect(100, 0, 105, 20), {}},
    };
}

class BitmapColHeaderDraw : public testing::TestWithParam<HeaderCase> {};

TEST_P(BitmapColHeaderDraw, TriangleFollowsTheGridsShowAllState) {
    std::unique_ptr<CGridWndHandler> grid(GetParam().make(GetParam().showAll));
    EXPECT_EQ(DrawHeader(*grid, GetParam().cell), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Header, BitmapColHeaderDraw, testing::ValuesIn(HeaderCases()),
                         [](const testing::TestParamInfo<HeaderCase>& info) {
                             return std::string(info.param.name);
                         });

// A kit grid that is no parameter grid has no header state to ask: the plain triangle.
TEST(BitmapColHeader, AKitGridOfNoFamilyGetsThePlainTriangle) {
    CGXGridWnd grid;
    CBitmapColHeader header(&grid);
    CGXStyle style;
    style.SetTextColor(kTextColor).SetInterior(0xF0F0F0).SetValue("Item");
    CDC dc;
    header.Draw(&dc, kCell, 0, 1, style, nullptr);
    EXPECT_EQ(TriangleRows(dc), Up(169, 6, 13));
}

TEST(BitmapColHeader, DrawsTheKitsHeaderUnderTheTriangle) {
    CLumoBasicParamGridWnd grid;
    CBitmapColHeader header(&grid);
    CGXStyle style;
    style.SetTextColor(kTextColor).SetInterior(0xF0F0F0).SetValue("Item");
    CDC dc;
    header.Draw(&dc, kCell, 0, 1, style, nullptr);
    const auto& records = dc.GetRecords();
    ASSERT_FALSE(records.empty());
    // The header's face comes first, its text before the triangle.
    EXPECT_EQ(records.front().kind, DrawRecord::FillRect);
    EXPECT_EQ(records.front().rect, kCell);
    EXPECT_EQ(records.front().color, 0xF0F0F0U);
    bool text = false;
    for (const DrawRecord& r : records)
        text = text || (r.kind == DrawRecord::Text && r.text == "Item");
    EXPECT_TRUE(text);
    EXPECT_EQ(records.back().color, kTextColor);
}

// Through the kit: a Lumo basic-parameter grid in a view gives its column-1 header the
// control, and drawing the grid draws the triangle in that header's colour (blue).
TEST(BitmapColHeader, LumoBasicGridHeaderShowsTheStateAfterItChanges) {
    CWnd view;
    ASSERT_TRUE(view.Create(nullptr, "view", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
    CLumoBasicParamGridWnd grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &view, 1));
    grid.Initialize();
    grid.SetRowCount(3);
    grid.SetColCount(3);
    ASSERT_TRUE(grid.RegisterControl(6239, new CBitmapColHeader(&grid), FALSE, TRUE));
    const CRect cell = grid.CalcRectFromRowCol(0, 1);
    auto blueRows = [&] {
        CDC dc;
        grid.OnGridDraw(&dc);
        std::vector<CRect> rows;
        for (const DrawRecord& r : dc.GetRecords())
            if (r.kind == DrawRecord::FillRect && r.color == 0xFF0000)
                rows.push_back(r.rect);
        return rows;
    };
    const int top = cell.top + (cell.Height() - 8) / 2;
    EXPECT_EQ(blueRows(), Down(cell.right - 8 - 13, top, 13));
    grid.SetShowAll(FALSE);
    EXPECT_EQ(blueRows(), Up(cell.right - 8 - 13 + 6, top, 13));
}

} // namespace
