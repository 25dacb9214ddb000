#include "axis/grids/ProfileGridWnd.h"

IMPLEMENT_DYNCREATE(CProfileGridWnd, CGXGridWnd)

CProfileGridWnd::CProfileGridWnd() = default;

CProfileGridWnd::~CProfileGridWnd() = default;

void CProfileGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    Redraw(GX_INVALIDATE, TRUE);
}

void CProfileGridWnd::SetParamData(CAxisProfileData* pData, CAxisProfileDataDoc* pDoc) {
    if (pData != nullptr)
        m_pData = pData;
    if (pDoc != nullptr)
        m_pDocument = pDoc;
}

BOOL CProfileGridWnd::InitGrid(CWnd*, BOOL) {
    return TRUE;
}

BOOL CProfileGridWnd::RefreshRowCount() {
    return FALSE;
}

BOOL CProfileGridWnd::CanCopySelection() {
    CGXRangeList list;
    return CopyRangeList(list, TRUE);
}
