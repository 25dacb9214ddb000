#include "lumo/grids/LumoBasicParamGridWnd.h"

IMPLEMENT_DYNCREATE(CLumoBasicParamGridWnd, CGXGridWnd)

CLumoBasicParamGridWnd::CLumoBasicParamGridWnd() = default;

CLumoBasicParamGridWnd::~CLumoBasicParamGridWnd() = default;

void CLumoBasicParamGridWnd::SetOwnerWnd(CWnd* pOwner) {
    m_pOwnerWnd = pOwner;
    TakeHostModeFrom(pOwner, m_nHostMode);
}

BOOL CLumoBasicParamGridWnd::SetHighlightCol(LONG col) {
    return MoveHighlightCol(m_nHighlightCol, m_nPrevHighlightCol, col);
}

void CLumoBasicParamGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    Redraw(GX_INVALIDATE, TRUE);
}
