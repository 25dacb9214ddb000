// The kit's drawing and text helpers.
#pragma once

#include "grid/GridDefs.h"
#include "mfc/CString.h"
#include "mfc/Gdi.h"

// Fills a rectangle (x, y, width, height) with a solid colour.
void GXPatB(CDC* pDC, int x, int y, int dx, int dy, COLORREF color);
void GXPatB(CDC* pDC, const CRect& rect, COLORREF color);
// Takes the next line of `text` from character position `pos` (lines end at "\n", a "\r"
// before it is dropped); FALSE when no line is left. An empty text has no lines, and a
// line break at the end adds none.
BOOL GXGetNextLine(const CString& text, int& pos, CString& line);
// Brush handles as colour handlers return them: a handle names a CBrush.
inline HBRUSH GXGetBrushHandle(CBrush* pBrush) {
    return reinterpret_cast<HBRUSH>(pBrush);
}
inline CBrush* GXBrushFromHandle(HBRUSH hBrush) {
    return reinterpret_cast<CBrush*>(hBrush);
}
// A cell's frame of the standard 3-D header look.
void GXDraw3dFrame(CDC* pDC, const CRect& rect, int width, COLORREF light, COLORREF shadow);
