#include "rivo/grids/RivoBasicParamGridWnd.h"

#include "mfc/Dialog.h"
#include "mfc/Document.h"

struct CRivoBasicParamGridWnd::Row {};

IMPLEMENT_DYNCREATE(CRivoBasicParamGridWnd, CGXGridWnd)

BEGIN_MESSAGE_MAP(CRivoBasicParamGridWnd, CGridWndHandler)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEWHEEL()
ON_WM_LBUTTONDBLCLK()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CRivoBasicParamGridWnd::CRivoBasicParamGridWnd() : m_pAllAxisItems(new DWORD[kAllAxisItemCount]()) {}

CRivoBasicParamGridWnd::~CRivoBasicParamGridWnd() {
    delete[] m_pAllAxisItems;
}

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

void CRivoBasicParamGridWnd::SetParamData(CRivoMultiAxisBasicParam* pData, CRivoBasicParamDoc* pDoc) {
    if (pData)
        m_pData = pData;
    if (pDoc)
        m_pDocument = pDoc;
}

BOOL CRivoBasicParamGridWnd::InitializeGrid(CWnd*, BOOL) {
    return TRUE;
}
void CRivoBasicParamGridWnd::OnInitialUpdate() {
    CGXGridWnd::OnInitialUpdate();
}
BOOL CRivoBasicParamGridWnd::SetHighlightCol(LONG col) {
    return MoveHighlightCol(m_nHighlightCol, m_nPrevHighlightCol, col);
}
void CRivoBasicParamGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    Redraw(GX_INVALIDATE, TRUE);
}
void CRivoBasicParamGridWnd::ShowParamSection(int, ROWCOL, ROWCOL) {}
void CRivoBasicParamGridWnd::SelectParamCell(ROWCOL, ROWCOL) {}
BOOL CRivoBasicParamGridWnd::HasCopyRange() {
    return FALSE;
}
int CRivoBasicParamGridWnd::GetRangeFormatKind(ROWCOL) const {
    return 2;
}
int CRivoBasicParamGridWnd::GetAllAxisItem(ROWCOL row) const {
    return row < kAllAxisItemCount ? static_cast<int>(m_pAllAxisItems[row]) : 0;
}
BOOL CRivoBasicParamGridWnd::SetAllAxisItem(ROWCOL row, int flag) {
    if (row < kAllAxisItemCount)
        m_pAllAxisItems[row] = static_cast<DWORD>(flag);
    return TRUE;
}
CString CRivoBasicParamGridWnd::GetItemText(CRivoAxisBasicParam*, ROWCOL, ROWCOL) {
    return CString();
}
BOOL CRivoBasicParamGridWnd::StoreItemText(CRivoAxisBasicParam*, ROWCOL, ROWCOL, const CString&) {
    return FALSE;
}
CString CRivoBasicParamGridWnd::GetDefaultCellText(ROWCOL, ROWCOL) {
    return CString();
}
CString CRivoBasicParamGridWnd::GetColHeaderText(ROWCOL) {
    return CString();
}
CString CRivoBasicParamGridWnd::GetCellText(ROWCOL, ROWCOL) {
    return CString();
}
BOOL CRivoBasicParamGridWnd::StoreCellText(ROWCOL, ROWCOL, const CString&) {
    return FALSE;
}
CGXStyle CRivoBasicParamGridWnd::GetCellStyle(ROWCOL, ROWCOL) {
    return CGXStyle();
}
BOOL CRivoBasicParamGridWnd::ModifyCellStyle(CGXStyle&, const CString&, ROWCOL, ROWCOL) {
    return TRUE;
}
BOOL CRivoBasicParamGridWnd::GetCellRange(ROWCOL, ROWCOL, double*, double*, BOOL*) {
    return FALSE;
}
BOOL CRivoBasicParamGridWnd::OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) {
    return CGridWndHandler::OnStartSelection(nRow, nCol, flags, point);
}
BOOL CRivoBasicParamGridWnd::OnStartAutoFillSelection(CGXRange& rgStart, UINT&, CPoint&) {
    return rgStart.top == rgStart.bottom;
}
BOOL CRivoBasicParamGridWnd::SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags) {
    return CGridWndHandler::SetCurrentCell(nRow, nCol, flags);
}
BOOL CRivoBasicParamGridWnd::ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) {
    return CGridWndHandler::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
}
BOOL CRivoBasicParamGridWnd::OnStartEditing(ROWCOL, ROWCOL) {
    m_bEditing = TRUE;
    return TRUE;
}
void CRivoBasicParamGridWnd::OnCanceledEditing(ROWCOL, ROWCOL) {
    m_bEditing = FALSE;
}
BOOL CRivoBasicParamGridWnd::OnEndEditing(ROWCOL, ROWCOL) {
    m_bEditing = FALSE;
    return TRUE;
}
BOOL CRivoBasicParamGridWnd::OnLButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) {
    return CGridWndHandler::OnLButtonClickedRowCol(nRow, nCol, nFlags, pt);
}
BOOL CRivoBasicParamGridWnd::OnRButtonClickedRowCol(ROWCOL, ROWCOL, UINT, CPoint) {
    return TRUE;
}
CString CRivoBasicParamGridWnd::GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) {
    return CGXGridCore::GetCopyTextRowCol(nRow, nCol);
}
BOOL CRivoBasicParamGridWnd::ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) {
    return CGridWndHandler::ClearCells(selList, bStyleOrValue);
}
BOOL CRivoBasicParamGridWnd::PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range) {
    return CGXGridCore::PasteTextFromBuffer(psz, size, range);
}
BOOL CRivoBasicParamGridWnd::PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                                             const CGXStyle* pOldStyle) {
    return CGXGridCore::PasteTextRowCol(nRow, nCol, str, nFlags, pOldStyle);
}
BOOL CRivoBasicParamGridWnd::Copy() {
    return CGridWndHandler::Copy();
}
BOOL CRivoBasicParamGridWnd::Clear(BOOL bStyleOrValue) {
    return CGridWndHandler::Clear(bStyleOrValue);
}
void CRivoBasicParamGridWnd::DrawInvertCell(CDC* pDC, ROWCOL nRow, ROWCOL nCol, CRect rectItem) {
    CGridWndHandler::DrawInvertCell(pDC, nRow, nCol, rectItem);
}
BOOL CRivoBasicParamGridWnd::PreTranslateMessage(MSG* pMsg) {
    return CGridWndHandler::PreTranslateMessage(pMsg);
}
void CRivoBasicParamGridWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    CGXGridWnd::OnLButtonDown(nFlags, point);
}
BOOL CRivoBasicParamGridWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    return static_cast<BOOL>(DefWindowProc(WM_MOUSEWHEEL, MAKELONG(nFlags, zDelta), MAKELONG(pt.x, pt.y)));
}
void CRivoBasicParamGridWnd::OnLButtonDblClk(UINT nFlags, CPoint point) {
    CGXGridWnd::OnLButtonDblClk(nFlags, point);
}
void CRivoBasicParamGridWnd::OnSetFocus(CWnd* pOldWnd) {
    CGridWndHandler::OnSetFocus(pOldWnd);
}
