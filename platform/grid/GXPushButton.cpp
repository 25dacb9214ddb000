/*
 * Draws a button cell as background, thicker 3D frame and caption, and passes a click on to the
 * grid. The caption comes from GetControlText, which Draw calls without a raw value.
 */
#include "grid/GXPushButton.h"

#include "grid/GXDrawing.h"
#include "grid/GXGridCore.h"

GRID_IMPLEMENT_CONTROL(CGXPushButton, CGXStatic)

void CGXPushButton::Draw(CDC* pDC, CRect rect, ROWCOL nRow, ROWCOL nCol, const CGXStyle& style,
                         const CGXStyle* pStandardStyle) {
    if (pDC == nullptr)
        return;
    DrawBackground(pDC, rect, style);
    GXDraw3dFrame(pDC, rect, 2, 0xFFFFFF, 0x404040);
    CString text;
    GetControlText(text, nRow, nCol, nullptr, style);
    DrawText(pDC, GetCellRect(nRow, nCol, &rect, &style), text, style);
    CGXControl::Draw(pDC, rect, nRow, nCol, style, pStandardStyle);
}

// An included choice list wins even over a raw value passed in; the style's own value is the last
// resort. The result is TRUE even for an empty caption.
BOOL CGXPushButton::GetControlText(CString& strResult, ROWCOL, ROWCOL, LPCTSTR pszRawValue,
                                   const CGXStyle& style) {
    strResult = style.GetIncludeChoiceList() ? style.GetChoiceList()
                                             : (pszRawValue ? CString(pszRawValue) : style.GetValue());
    return TRUE;
}

BOOL CGXPushButton::LButtonUp(ROWCOL nRow, ROWCOL nCol, UINT, CPoint, UINT nHitState) {
    // A zero hit state or a control without a grid leaves the click unhandled.
    if (!nHitState || Grid() == nullptr)
        return FALSE;
    Grid()->OnClickedButtonRowCol(nRow, nCol);
    return TRUE;
}
