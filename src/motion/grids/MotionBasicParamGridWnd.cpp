#include "motion/grids/MotionBasicParamGridWnd.h"

IMPLEMENT_DYNCREATE(CMotionBasicParamGridWnd, CGXGridWnd)

CMotionBasicParamGridWnd::CMotionBasicParamGridWnd() = default;

CMotionBasicParamGridWnd::~CMotionBasicParamGridWnd() = default;

void CMotionBasicParamGridWnd::SetOwner(CWnd* pOwner) {
    m_pOwnerWnd = pOwner;
    TakeHostModeFrom(pOwner, m_nHostMode);
}

BOOL CMotionBasicParamGridWnd::SetHighlightCol(LONG col) {
    return MoveHighlightCol(m_nHighlightCol, m_nPrevHighlightCol, col);
}

void CMotionBasicParamGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    Redraw(GX_INVALIDATE, TRUE);
}
