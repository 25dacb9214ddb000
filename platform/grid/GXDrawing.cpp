/*
 * Fills rectangles, splits text into lines and builds a raised frame out of one-pixel fills.
 */
#include "grid/GXDrawing.h"

void GXPatB(CDC* pDC, int x, int y, int dx, int dy, COLORREF color) {
    if (pDC == nullptr)
        return;
    const CRect rect(x, y, x + dx, y + dy);
    pDC->FillSolidRect(&rect, color);
}

void GXPatB(CDC* pDC, const CRect& rect, COLORREF color) {
    GXPatB(pDC, rect.left, rect.top, rect.Width(), rect.Height(), color);
}

// The caller starts pos at 0 and passes it back unchanged. For "a\r\nb" the first call gives "a"
// and sets pos to 3, the second gives "b" and sets it to 5, past the end, so the third returns
// FALSE.
BOOL GXGetNextLine(const CString& text, int& pos, CString& line) {
    const int length = text.GetLength();
    if (pos < 0 || pos >= length)
        return FALSE;
    int end = text.Find('\n', pos);
    if (end < 0)
        end = length;
    line = text.Mid(pos, end - pos);
    if (!line.IsEmpty() && line.GetAt(line.GetLength() - 1) == U'\r')
        line = line.Left(line.GetLength() - 1);
    pos = end + 1;
    return TRUE;
}

void GXDraw3dFrame(CDC* pDC, const CRect& rect, int width, COLORREF light, COLORREF shadow) {
    if (pDC == nullptr)
        return;
    // Each pass draws a ring one pixel further in. Shadow comes after light and so owns the
    // top-right and bottom-left corners.
    for (int i = 0; i < width; ++i) {
        GXPatB(pDC, rect.left + i, rect.top + i, rect.Width() - 2 * i, 1, light);
        GXPatB(pDC, rect.left + i, rect.top + i, 1, rect.Height() - 2 * i, light);
        GXPatB(pDC, rect.left + i, rect.bottom - 1 - i, rect.Width() - 2 * i, 1, shadow);
        GXPatB(pDC, rect.right - 1 - i, rect.top + i, 1, rect.Height() - 2 * i, shadow);
    }
}
