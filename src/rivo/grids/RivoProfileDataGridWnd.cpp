#include "rivo/grids/RivoProfileDataGridWnd.h"

IMPLEMENT_DYNCREATE(CRivoProfileDataGridWnd, CGXGridWnd)

CRivoProfileDataGridWnd::CRivoProfileDataGridWnd() = default;

CRivoProfileDataGridWnd::~CRivoProfileDataGridWnd() = default;

void CRivoProfileDataGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    Redraw(GX_INVALIDATE, TRUE);
}
