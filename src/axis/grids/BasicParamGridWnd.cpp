#include "axis/grids/BasicParamGridWnd.h"

IMPLEMENT_DYNCREATE(CBasicParamGridWnd, CGXGridWnd)

CBasicParamGridWnd::CBasicParamGridWnd() = default;

CBasicParamGridWnd::~CBasicParamGridWnd() = default;

void CBasicParamGridWnd::SetOwner(CWnd* pOwner) {
    m_pOwnerWnd = pOwner;
    TakeHostModeFrom(pOwner, m_nHostMode);
}

BOOL CBasicParamGridWnd::SetHighlightCol(LONG col) {
    return MoveHighlightCol(m_nHighlightCol, m_nPrevHighlightCol, col);
}

void CBasicParamGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    Redraw(GX_INVALIDATE, TRUE);
}
