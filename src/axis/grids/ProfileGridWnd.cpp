#include "axis/grids/ProfileGridWnd.h"

IMPLEMENT_DYNCREATE(CProfileGridWnd, CGXGridWnd)

CProfileGridWnd::CProfileGridWnd() = default;

CProfileGridWnd::~CProfileGridWnd() = default;

void CProfileGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    Redraw(GX_INVALIDATE, TRUE);
}
