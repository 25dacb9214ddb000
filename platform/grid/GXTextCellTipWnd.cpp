#include "grid/GXTextCellTipWnd.h"

IMPLEMENT_DYNCREATE(CGXTextCellTipWnd, CWnd)

void CGXTextCellTipWnd::SetFont(const LOGFONT& font) {
    m_font.CreateFontIndirect(&font);
}

void CGXTextCellTipWnd::SetFont(CFont* pFont, BOOL) {
    LOGFONT lf;
    if (pFont && pFont->GetLogFont(&lf))
        m_font.CreateFontIndirect(&lf);
}

void CGXTextCellTipWnd::SetTipRect(const CRect& rect) {
    m_tipRect = rect;
    // The tip is a top-level window: its rectangle is its place on the screen.
    m_rect = rect;
}
