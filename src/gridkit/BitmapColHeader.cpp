#include "gridkit/BitmapColHeader.h"

#include "axis/grids/BasicParamGridWnd.h"
#include "axis/grids/ProfileGridWnd.h"
#include "grid/GXDrawing.h"
#include "lumo/grids/LumoBasicParamGridWnd.h"
#include "lumo/grids/LumoProfileGridWnd.h"
#include "rivo/grids/RivoBasicParamGridWnd.h"
#include "rivo/grids/RivoProfileDataGridWnd.h"

namespace {

constexpr int kBoxSize = 13;
// The box sits (height - 8) / 2 below the cell's top; a lower cell has no room for it.
constexpr int kMinCellHeight = 8;

struct Triangle {
    int state = 0; // non-zero: every row is shown, the triangle points down
    int size = 13;
    int inset = 4;
};

template <class Grid> void Take(CWnd* wnd, Triangle& t, int size, int inset) {
    if (!wnd->IsKindOf(RUNTIME_CLASS(Grid)))
        return;
    t.state = static_cast<Grid*>(wnd)->IsShowAll();
    t.size = size;
    t.inset = inset;
}

} // namespace

CBitmapColHeader::CBitmapColHeader(CGXGridCore* pGrid) : CGXHeader(pGrid) {}

void CBitmapColHeader::Draw(CDC* pDC, CRect rect, ROWCOL nRow, ROWCOL nCol, const CGXStyle& style,
                            const CGXStyle* pStandardStyle) {
    CGXHeader::Draw(pDC, rect, nRow, nCol, style, pStandardStyle);
    if (pDC == nullptr)
        return;

    Triangle t;
    if (CWnd* wnd = GridWnd()) {
        // Each test on its own, in this order.
        Take<CBasicParamGridWnd>(wnd, t, 13, 4 + 4);
        Take<CProfileGridWnd>(wnd, t, 13 - 2, 4 - 4);
        Take<CRivoBasicParamGridWnd>(wnd, t, 13, 8);
        Take<CRivoProfileDataGridWnd>(wnd, t, 11, 0);
        Take<CLumoBasicParamGridWnd>(wnd, t, 13, 8);
        Take<CLumoProfileGridWnd>(wnd, t, 11, 0);
    }

    if (rect.Height() < kMinCellHeight)
        return;
    const int offset = (rect.Height() - kMinCellHeight) / 2;
    const CRect wanted(rect.right - t.inset - kBoxSize, rect.top + offset, rect.right - t.inset,
                       rect.top + offset + kBoxSize);
    CRect box;
    // Nothing of the box inside the cell (a cell narrower than the inset): no triangle, rather
    // than one drawn at the origin of an emptied box.
    if (!box.IntersectRect(wanted, rect))
        return;

    const COLORREF color = style.GetTextColor();
    if (t.state != 0) {
        int k = 0;
        for (int width = t.size; width > 0; width -= 2, ++k)
            GXPatB(pDC, box.left + k, box.top + k, width, 1, color);
    } else {
        const int x = box.left + box.Width() / 2;
        int k = 0;
        for (int width = 1; width <= t.size; width += 2, ++k)
            GXPatB(pDC, x - k, box.top + k, width, 1, color);
    }
}
