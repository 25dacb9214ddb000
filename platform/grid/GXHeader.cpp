/*
 * Paints a header cell from back to front: background, 3D frame, text, then the base control's own
 * drawing.
 */
#include "grid/GXHeader.h"

#include "grid/GXDrawing.h"
#include "win/WinApi.h"

GRID_IMPLEMENT_CONTROL(CGXHeader, CGXStatic)

void CGXHeader::Draw(CDC* pDC, CRect rect, ROWCOL nRow, ROWCOL nCol, const CGXStyle& style,
                     const CGXStyle* pStandardStyle) {
    if (pDC == nullptr)
        return;
    DrawBackground(pDC, rect, style);
    GXDraw3dFrame(pDC, rect, 1, 0xFFFFFF, 0x808080);
    CString text;
    if (GetControlText(text, nRow, nCol, nullptr, style))
        DrawText(pDC, GetCellRect(nRow, nCol, &rect, &style), text, style);
    // Goes straight to CGXControl, because CGXStatic::Draw would paint the background over the
    // frame again.
    CGXControl::Draw(pDC, rect, nRow, nCol, style, pStandardStyle);
}
