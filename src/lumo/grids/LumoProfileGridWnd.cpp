#include "lumo/grids/LumoProfileGridWnd.h"

IMPLEMENT_DYNCREATE(CLumoProfileGridWnd, CGXGridWnd)

CLumoProfileGridWnd::CLumoProfileGridWnd() = default;

CLumoProfileGridWnd::~CLumoProfileGridWnd() = default;

void CLumoProfileGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    Redraw(GX_INVALIDATE, TRUE);
}
