/*
 * Draws a text cell: background, then the display text, then the base control's part. DrawText
 * applies the style's font, colour and alignment to the device context and puts the former
 * settings back, so later drawing is not affected.
 */
#include "grid/GXStatic.h"

#include "grid/GXGridCore.h"

GRID_IMPLEMENT_CONTROL(CGXStatic, CGXControl)

void CGXStatic::Draw(CDC* pDC, CRect rect, ROWCOL nRow, ROWCOL nCol, const CGXStyle& style,
                     const CGXStyle* pStandardStyle) {
    if (pDC == nullptr)
        return;
    DrawBackground(pDC, rect, style);
    CString text;
    if (GetControlText(text, nRow, nCol, nullptr, style))
        DrawText(pDC, GetCellRect(nRow, nCol, &rect, &style), text, style);
    CGXControl::Draw(pDC, rect, nRow, nCol, style, pStandardStyle);
}

void CGXStatic::DrawText(CDC* pDC, const CRect& rect, const CString& text, const CGXStyle& style) {
    if (pDC == nullptr)
        return;
    // Without a grid there is no font lookup, and the text uses the font already selected.
    CFont* font = Grid() ? Grid()->LookupOrCreateFont(style.GetFont()) : nullptr;
    CFont* oldFont = font ? pDC->SelectObject(font) : nullptr;
    // A style that sets no text colour is drawn in black (0).
    const COLORREF oldColor = pDC->SetTextColor(style.GetIncludeTextColor() ? style.GetTextColor() : 0);
    // Transparent mode keeps the background painted earlier visible behind the letters.
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    UINT format = style.GetHorizontalAlignment() | style.GetVerticalAlignment() | DT_NOPREFIX;
    // Vertical alignment in the Windows DrawText works only with a single line, so wrapped text
    // starts at the top.
    if (!style.GetWrapText())
        format |= DT_SINGLELINE;
    CRect r = rect;
    pDC->DrawText(text, &r, format);
    pDC->SetBkMode(oldMode);
    pDC->SetTextColor(oldColor);
    // Only undone if a font was selected above.
    if (font)
        pDC->SelectObject(oldFont);
}
