/*
 * Draws a check box cell and flips its value on a click. Drawing, display text and click share one
 * ticked test, so they agree on what counts as ticked. The click writes straight to the grid,
 * without an edit session.
 */
#include "grid/GXCheckBox.h"

#include "grid/GXGridCore.h"
#include "mfc/TChar.h"

GRID_IMPLEMENT_CONTROL(CGXCheckBox, CGXStatic)

namespace {
// Any non-zero number counts as ticked: "1" and "-1" do, while "0", an empty value and text
// without leading digits read as 0 and are clear.
BOOL IsTicked(const CString& value) {
    return _tstoi(value.GetString()) != 0 ? TRUE : FALSE;
}
} // namespace

void CGXCheckBox::Draw(CDC* pDC, CRect rect, ROWCOL, ROWCOL, const CGXStyle& style,
                       const CGXStyle* pStandardStyle) {
    if (pDC == nullptr)
        return;
    DrawBackground(pDC, rect, style);
    const int top = rect.top + (rect.Height() - 13) / 2;
    const CRect box(rect.left + 2, top, rect.left + 15, top + 13);
    pDC->Rectangle(&box);
    if (IsTicked(style.GetValue())) {
        pDC->MoveTo(box.left + 3, box.top + 6);
        pDC->LineTo(box.left + 5, box.top + 9);
        pDC->LineTo(box.right - 3, box.top + 3);
    }
    const CRect caption(box.right + 3, rect.top, rect.right, rect.bottom);
    DrawText(pDC, caption, style.GetChoiceList(), style);
    CGXControl::Draw(pDC, rect, 0, 0, style, pStandardStyle);
}

BOOL CGXCheckBox::GetControlText(CString& strResult, ROWCOL, ROWCOL, LPCTSTR pszRawValue,
                                 const CGXStyle& style) {
    const BOOL ticked = IsTicked(pszRawValue ? CString(pszRawValue) : style.GetValue());
    strResult = CString(ticked ? "1" : "0");
    return TRUE;
}

BOOL CGXCheckBox::LButtonUp(ROWCOL nRow, ROWCOL nCol, UINT, CPoint, UINT nHitState) {
    if (!nHitState || Grid() == nullptr)
        return FALSE;
    CGXStyle style;
    // The style is composed for the clicked cell, because the control may be bound to another cell
    // at that moment.
    Grid()->ComposeStyleRowCol(nRow, nCol, &style);
    if (!style.GetEnabled() || style.GetReadOnly() || Grid()->GetParam()->IsReadOnly())
        return FALSE;
    return Grid()->SetValueRange(CGXRange(nRow, nCol), IsTicked(style.GetValue()) ? "0" : "1");
}
