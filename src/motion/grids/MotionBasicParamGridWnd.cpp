#include "motion/grids/MotionBasicParamGridWnd.h"

#include "mfc/Dialog.h"
#include "mfc/Document.h"

IMPLEMENT_DYNCREATE(CMotionBasicParamGridWnd, CGXGridWnd)

CMotionBasicParamGridWnd::CMotionBasicParamGridWnd() = default;

CMotionBasicParamGridWnd::~CMotionBasicParamGridWnd() = default;

void CMotionBasicParamGridWnd::SetOwner(CWnd* pOwner) {
    m_pOwnerWnd = pOwner;
    if (pOwner == nullptr)
        return;
    if (pOwner->IsKindOf(RUNTIME_CLASS(CDialog)))
        m_nHostMode = 1;
    else if (pOwner->IsKindOf(RUNTIME_CLASS(CView)))
        m_nHostMode = 0;
}

BOOL CMotionBasicParamGridWnd::SetHighlightCol(LONG col) {
    if (col == m_nHighlightCol)
        return TRUE;
    m_nPrevHighlightCol = m_nHighlightCol;
    m_nHighlightCol = col;
    const ROWCOL last = GetRowCount();
    if (m_nPrevHighlightCol >= 0)
        RedrawRowCol(0, static_cast<ROWCOL>(m_nPrevHighlightCol), last, static_cast<ROWCOL>(m_nPrevHighlightCol),
                     GX_INVALIDATE, TRUE);
    if (col >= 0)
        RedrawRowCol(0, static_cast<ROWCOL>(col), last, static_cast<ROWCOL>(col), GX_INVALIDATE, TRUE);
    return TRUE;
}

void CMotionBasicParamGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    Redraw(GX_INVALIDATE, TRUE);
}
