#include "axisgroup/grids/AxisGroupParamGridWnd.h"

#include "mfc/Document.h"

IMPLEMENT_DYNCREATE(CAxisGroupParamGridWnd, CGXGridWnd)

CAxisGroupParamGridWnd::CAxisGroupParamGridWnd() = default;

CAxisGroupParamGridWnd::~CAxisGroupParamGridWnd() = default;

void CAxisGroupParamGridWnd::SetOwner(CWnd* pOwner) {
    m_pOwnerWnd = pOwner;
    if (pOwner == nullptr)
        m_nHostMode = 2;
    else if (pOwner->IsKindOf(RUNTIME_CLASS(CView)))
        m_nHostMode = 0;
}

BOOL CAxisGroupParamGridWnd::SetHighlightCol(LONG col) {
    return MoveHighlightCol(m_nHighlightCol, m_nPrevHighlightCol, col);
}

void CAxisGroupParamGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    Redraw(GX_INVALIDATE, TRUE);
}
