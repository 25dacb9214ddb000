#include "rivo/grids/RivoCommParamGridWnd.h"

#include "rivo/data/RivoCommonParam.h"
#include "rivo/docs/RivoCommParamDoc.h"

IMPLEMENT_DYNCREATE(CRivoCommParamGridWnd, CGXGridWnd)

BEGIN_MESSAGE_MAP(CRivoCommParamGridWnd, CGridWndHandler)
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CRivoCommParamGridWnd::CRivoCommParamGridWnd() = default;

CRivoCommParamGridWnd::~CRivoCommParamGridWnd() = default;

void CRivoCommParamGridWnd::SetOwner(CWnd* pOwner, int) {
    m_pOwnerWnd = pOwner;
}

void CRivoCommParamGridWnd::SetParamData(CRivoCommonParam* pData, CRivoCommParamDoc* pDoc) {
    if (pData)
        m_pData = pData;
    if (pDoc)
        m_pDocument = pDoc;
}

BOOL CRivoCommParamGridWnd::InitializeGrid(CWnd*, BOOL) {
    return TRUE;
}

BOOL CRivoCommParamGridWnd::HasCopyRange() {
    return FALSE;
}

CString CRivoCommParamGridWnd::GetAxisUnitText(int, UINT) {
    return CString();
}

CString CRivoCommParamGridWnd::GetItemText(CRivoCommonParam*, ROWCOL, ROWCOL) {
    return CString();
}

BOOL CRivoCommParamGridWnd::StoreItemText(CRivoCommonParam*, ROWCOL, ROWCOL, const CString&) {
    return FALSE;
}

CString CRivoCommParamGridWnd::GetDefaultCellText(ROWCOL, ROWCOL) {
    return CString();
}

CString CRivoCommParamGridWnd::GetColHeaderText(ROWCOL) {
    return CString();
}

CString CRivoCommParamGridWnd::GetCellText(ROWCOL, ROWCOL) {
    return CString();
}

BOOL CRivoCommParamGridWnd::StoreCellText(ROWCOL, ROWCOL, const CString&) {
    return FALSE;
}

CGXStyle CRivoCommParamGridWnd::GetCellStyle(ROWCOL, ROWCOL) {
    return CGXStyle();
}

BOOL CRivoCommParamGridWnd::ModifyCellStyle(CGXStyle&, const CString&, ROWCOL, ROWCOL) {
    return TRUE;
}

BOOL CRivoCommParamGridWnd::GetCellRange(ROWCOL, ROWCOL, double*, double*, BOOL* pReject) {
    if (pReject)
        *pReject = FALSE;
    return FALSE;
}

BOOL CRivoCommParamGridWnd::PreTranslateMessage(MSG* pMsg) {
    return CGridWndHandler::PreTranslateMessage(pMsg);
}

void CRivoCommParamGridWnd::OnSetFocus(CWnd* pOldWnd) {
    CGridWndHandler::OnSetFocus(pOldWnd);
}

BOOL CRivoCommParamGridWnd::OnMouseWheel(UINT, short, CPoint) {
    return TRUE;
}

void CRivoCommParamGridWnd::OnInitialUpdate() {
    CGridWndHandler::OnInitialUpdate();
}

BOOL CRivoCommParamGridWnd::OnStartSelection(ROWCOL, ROWCOL, UINT, CPoint) {
    return TRUE;
}

BOOL CRivoCommParamGridWnd::ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) {
    return CGridWndHandler::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
}

BOOL CRivoCommParamGridWnd::OnStartEditing(ROWCOL, ROWCOL) {
    m_bEditing = TRUE;
    return TRUE;
}

void CRivoCommParamGridWnd::OnCanceledEditing(ROWCOL, ROWCOL) {
    m_bEditing = FALSE;
}

BOOL CRivoCommParamGridWnd::OnEndEditing(ROWCOL, ROWCOL) {
    m_bEditing = FALSE;
    return TRUE;
}

BOOL CRivoCommParamGridWnd::OnRButtonClickedRowCol(ROWCOL, ROWCOL, UINT, CPoint) {
    return TRUE;
}

CString CRivoCommParamGridWnd::GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) {
    return CGXGridCore::GetCopyTextRowCol(nRow, nCol);
}

BOOL CRivoCommParamGridWnd::ClearCells(const CGXRangeList&, BOOL) {
    return TRUE;
}

BOOL CRivoCommParamGridWnd::Clear(BOOL) {
    return TRUE;
}

BOOL CRivoCommParamGridWnd::PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                                            const CGXStyle* pOldStyle) {
    return CGXGridCore::PasteTextRowCol(nRow, nCol, str, nFlags, pOldStyle);
}

BOOL CRivoCommParamGridWnd::PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range) {
    return CGXGridCore::PasteTextFromBuffer(psz, size, range);
}
