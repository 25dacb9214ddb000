#include "rivo/grids/RivoBasicParamGridWnd.h"

#include "mfc/Dialog.h"
#include "mfc/Document.h"

IMPLEMENT_DYNCREATE(CRivoBasicParamGridWnd, CGXGridWnd)

CRivoBasicParamGridWnd::CRivoBasicParamGridWnd() = default;

CRivoBasicParamGridWnd::~CRivoBasicParamGridWnd() = default;

void CRivoBasicParamGridWnd::SetOwner(CWnd* pOwner, int moduleType) {
    m_pOwnerWnd = pOwner;
    if (pOwner == nullptr)
        return;
    if (pOwner->IsKindOf(RUNTIME_CLASS(CDialog))) {
        m_nHostMode = 1;
        m_nModuleType = moduleType;
    } else if (pOwner->IsKindOf(RUNTIME_CLASS(CView))) {
        m_nHostMode = 0;
    }
}

BOOL CRivoBasicParamGridWnd::SetHighlightCol(LONG col) {
    return MoveHighlightCol(m_nHighlightCol, m_nPrevHighlightCol, col);
}

void CRivoBasicParamGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    Redraw(GX_INVALIDATE, TRUE);
}
