#include "gridkit/BitmapColHeader.h"

#include "grid/GXDrawing.h"
#include "gridkit/GridWndHandler.h"

namespace {

constexpr int kBoxSize = 13;
// The box sits (height - 8) / 2 below the cell's top; a lower cell has no room for it.
constexpr int kMinCellHeight = 8;

struct Triangle {
    int state = 0; // non-zero: every row is shown, the triangle points down
    int size = 13;
    int inset = 4;
};

// The triangle of the grid's header state; a window that is no parameter grid gets the plain one.
Triangle TriangleOf(CWnd* wnd) {
    Triangle t;
    const auto* grid = dynamic_cast<const CGridWndHandler*>(wnd);
    if (grid == nullptr)
        return t;
    switch (grid->GetHeaderTriangle(t.state)) {
    case CGridWndHandler::kBasicParamTriangle:
        t.size = 13;
        t.inset = 8;
        break;
    case CGridWndHandler::kProfileTriangle:
        t.size = 11;
        t.inset = 0;
        break;
    case CGridWndHandler::kPlainTriangle:
        break;
    }
    return t;
}

} // namespace

CBitmapColHeader::CBitmapColHeader(CGXGridCore* pGrid) : CGXHeader(pGrid) {}

void CBitmapColHeader::Draw(CDC* pDC, CRect rect, ROWCOL nRow, ROWCOL nCol, const CGXStyle& style,
                            const CGXStyle* pStandardStyle) {
    CGXHeader::Draw(pDC, rect, nRow, nCol, style, pStandardStyle);
    if (pDC == nullptr)
        return;

    const Triangle t = TriangleOf(GridWnd());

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
