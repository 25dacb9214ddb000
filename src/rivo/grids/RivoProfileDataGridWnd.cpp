#include "rivo/grids/RivoProfileDataGridWnd.h"

IMPLEMENT_DYNCREATE(CRivoProfileDataGridWnd, CGXGridWnd)

BEGIN_MESSAGE_MAP(CRivoProfileDataGridWnd, CGXGridWnd)
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CRivoProfileDataGridWnd::CRivoProfileDataGridWnd() = default;

CRivoProfileDataGridWnd::~CRivoProfileDataGridWnd() = default;

void CRivoProfileDataGridWnd::SetParamData(CRivoAxisProfileData* pProfile, CRivoProfileDataDoc* pDoc) {
    if (pProfile != nullptr)
        m_pProfile = pProfile;
    if (pDoc != nullptr)
        m_pDoc = pDoc;
}

BOOL CRivoProfileDataGridWnd::InitializeGrid(CWnd*, BOOL) {
    return TRUE;
}

void CRivoProfileDataGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    Redraw(GX_INVALIDATE, TRUE);
}

BOOL CRivoProfileDataGridWnd::UpdateRowCount() {
    return FALSE;
}
BOOL CRivoProfileDataGridWnd::HasCopyRange() {
    return FALSE;
}
CString CRivoProfileDataGridWnd::GetDefaultCellText(ROWCOL, ROWCOL) {
    return CString();
}
CString CRivoProfileDataGridWnd::GetColHeaderText(ROWCOL) {
    return CString();
}
CString CRivoProfileDataGridWnd::GetCellText(ROWCOL, ROWCOL) {
    return CString();
}
BOOL CRivoProfileDataGridWnd::StoreCellText(ROWCOL, ROWCOL, const CString&) {
    return FALSE;
}
CGXStyle CRivoProfileDataGridWnd::GetCellStyle(ROWCOL, ROWCOL) {
    return CGXStyle();
}
BOOL CRivoProfileDataGridWnd::ModifyCellStyle(CGXStyle&, const CString&, ROWCOL, ROWCOL) {
    return TRUE;
}
BOOL CRivoProfileDataGridWnd::GetCellRange(ROWCOL, ROWCOL, double*, double*, BOOL*) {
    return FALSE;
}
CString CRivoProfileDataGridWnd::GetAxisUnitText(int, UINT) {
    return CString();
}
int CRivoProfileDataGridWnd::GetRangeFormatKind(ROWCOL) {
    return 2;
}
DWORD CRivoProfileDataGridWnd::GetAxisSpeedLimit() {
    return 0;
}
CString CRivoProfileDataGridWnd::GetItemText(CRivoAxisProfileStepData*, ROWCOL, ROWCOL) {
    return CString();
}
BOOL CRivoProfileDataGridWnd::StoreItemText(CRivoAxisProfileStepData*, ROWCOL, ROWCOL, const CString&) {
    return FALSE;
}
CString CRivoProfileDataGridWnd::FormatAutoFillValue(const double*, ROWCOL) {
    return CString();
}
void CRivoProfileDataGridWnd::OnInitialUpdate() {
    CGXGridWnd::OnInitialUpdate();
}
BOOL CRivoProfileDataGridWnd::OnStartEditing(ROWCOL, ROWCOL) {
    return TRUE;
}
BOOL CRivoProfileDataGridWnd::OnEndEditing(ROWCOL, ROWCOL) {
    return TRUE;
}
void CRivoProfileDataGridWnd::OnCanceledEditing(ROWCOL, ROWCOL) {}
BOOL CRivoProfileDataGridWnd::OnStartSelection(ROWCOL, ROWCOL, UINT, CPoint) {
    return TRUE;
}
BOOL CRivoProfileDataGridWnd::ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt,
                                          UINT flags) {
    return CGXGridWnd::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
}
BOOL CRivoProfileDataGridWnd::ClearCells(const CGXRangeList&, BOOL) {
    return TRUE;
}
BOOL CRivoProfileDataGridWnd::Clear(BOOL) {
    return TRUE;
}
BOOL CRivoProfileDataGridWnd::PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range) {
    return CGXGridWnd::PasteTextFromBuffer(psz, size, range);
}
BOOL CRivoProfileDataGridWnd::PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                                              const CGXStyle* pOldStyle) {
    return CGXGridWnd::PasteTextRowCol(nRow, nCol, str, nFlags, pOldStyle);
}
BOOL CRivoProfileDataGridWnd::OnStartAutoFillSelection(CGXRange& rgStart, UINT&, CPoint&) {
    return rgStart.left == rgStart.right;
}
void CRivoProfileDataGridWnd::DoAutoFill(CGXRange&, CGXRange&) {}
BOOL CRivoProfileDataGridWnd::OnRButtonClickedRowCol(ROWCOL, ROWCOL, UINT, CPoint) {
    return TRUE;
}
BOOL CRivoProfileDataGridWnd::PreTranslateMessage(MSG* pMsg) {
    return CGXGridWnd::PreTranslateMessage(pMsg);
}
BOOL CRivoProfileDataGridWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    return CGXGridWnd::OnMouseWheel(nFlags, zDelta, pt);
}
void CRivoProfileDataGridWnd::OnSetFocus(CWnd* pOldWnd) {
    CGXGridWnd::OnSetFocus(pOldWnd);
}
void CRivoProfileDataGridWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    CGXGridWnd::OnLButtonDown(nFlags, point);
}
