#include "axisgroup/grids/AxisGroupParamGridWnd.h"

#include "axisgroup/data/AxisGroupManager.h"
#include "axisgroup/data/AxisGroupParam.h"
#include "axisgroup/docs/AxisGroupParameterDoc.h"
#include "mfc/Document.h"

IMPLEMENT_DYNCREATE(CAxisGroupParamGridWnd, CGXGridWnd)

BEGIN_MESSAGE_MAP(CAxisGroupParamGridWnd, CGridWndHandler)
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CAxisGroupParamGridWnd::CAxisGroupParamGridWnd() = default;

CAxisGroupParamGridWnd::~CAxisGroupParamGridWnd() = default;

void CAxisGroupParamGridWnd::SetOwner(CWnd* pOwner) {
    m_pOwnerWnd = pOwner;
    if (pOwner == nullptr) {
        m_nHostMode = 2;
        m_nGroupColumnCount = kGroupColumnCount;
    } else if (pOwner->IsKindOf(RUNTIME_CLASS(CView))) {
        m_nHostMode = 0;
        m_nGroupColumnCount = kGroupColumnCount;
    }
}

void CAxisGroupParamGridWnd::SetParamData(CAxisGroupManager* pData, CAxisGroupParameterDoc* pDoc) {
    if (pData)
        m_pData = pData;
    if (pDoc)
        m_pDocument = pDoc;
}

BOOL CAxisGroupParamGridWnd::InitializeGrid(CWnd*, BOOL) {
    m_nItemCount = kItemCount;
    return TRUE;
}

BOOL CAxisGroupParamGridWnd::SetHighlightCol(LONG col) {
    return MoveHighlightCol(m_nHighlightCol, m_nPrevHighlightCol, col);
}

void CAxisGroupParamGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    Redraw(GX_INVALIDATE, TRUE);
}

BOOL CAxisGroupParamGridWnd::HasCopyRange() {
    CGXRangeList list;
    return CopyRangeList(list, TRUE);
}

CAxisGroupParam* CAxisGroupParamGridWnd::GetColumnGroup(ROWCOL nCol) const {
    if (nCol < 2 || m_pData == nullptr)
        return nullptr;
    return m_pData->GetGroupDataFromGroupCount(static_cast<int>(nCol - 2));
}

CString CAxisGroupParamGridWnd::GetItemText(CAxisGroupParam*, ROWCOL, ROWCOL) {
    return CString();
}

BOOL CAxisGroupParamGridWnd::StoreItemText(CAxisGroupParam*, ROWCOL, ROWCOL, const CString&) {
    return FALSE;
}

CString CAxisGroupParamGridWnd::GetRangeHintText(ROWCOL, ROWCOL) {
    return CString();
}

CString CAxisGroupParamGridWnd::GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) {
    return CGridWndHandler::GetDefaultCellText(nRow, nCol);
}

CString CAxisGroupParamGridWnd::GetColHeaderText(ROWCOL nCol) {
    return CGridWndHandler::GetColHeaderText(nCol);
}

CString CAxisGroupParamGridWnd::GetCellText(ROWCOL nRow, ROWCOL nCol) {
    return CGridWndHandler::GetCellText(nRow, nCol);
}

BOOL CAxisGroupParamGridWnd::StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    return CGridWndHandler::StoreCellText(nRow, nCol, text);
}

CGXStyle CAxisGroupParamGridWnd::GetCellStyle(ROWCOL nRow, ROWCOL nCol) {
    return CGridWndHandler::GetCellStyle(nRow, nCol);
}

BOOL CAxisGroupParamGridWnd::ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) {
    return CGridWndHandler::ModifyCellStyle(style, text, nRow, nCol);
}

BOOL CAxisGroupParamGridWnd::GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax,
                                          BOOL* pReject) {
    return CGridWndHandler::GetCellRange(nRow, nCol, pMin, pMax, pReject);
}

BOOL CAxisGroupParamGridWnd::PreTranslateMessage(MSG* pMsg) {
    return CGridWndHandler::PreTranslateMessage(pMsg);
}

void CAxisGroupParamGridWnd::OnSetFocus(CWnd* pOldWnd) {
    CGridWndHandler::OnSetFocus(pOldWnd);
}

BOOL CAxisGroupParamGridWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    return RedrawAndWheel(nFlags, zDelta, pt);
}

void CAxisGroupParamGridWnd::OnLButtonDblClk(UINT nFlags, CPoint point) {
    CGridWndHandler::OnLButtonDblClk(nFlags, point);
}

BOOL CAxisGroupParamGridWnd::OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) {
    return CGridWndHandler::OnStartSelection(nRow, nCol, flags, point);
}

BOOL CAxisGroupParamGridWnd::OnStartAutoFillSelection(CGXRange& range, UINT& flags, CPoint& point) {
    return CGridWndHandler::OnStartAutoFillSelection(range, flags, point);
}

BOOL CAxisGroupParamGridWnd::SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags) {
    return CGridWndHandler::SetCurrentCell(nRow, nCol, flags);
}

BOOL CAxisGroupParamGridWnd::ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) {
    return CGridWndHandler::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
}

BOOL CAxisGroupParamGridWnd::OnStartEditing(ROWCOL, ROWCOL) {
    m_bEditing = TRUE;
    return TRUE;
}

void CAxisGroupParamGridWnd::OnCanceledEditing(ROWCOL, ROWCOL) {
    m_bEditing = FALSE;
}

BOOL CAxisGroupParamGridWnd::OnEndEditing(ROWCOL, ROWCOL) {
    m_bEditing = FALSE;
    return TRUE;
}

BOOL CAxisGroupParamGridWnd::OnRButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) {
    return CGridWndHandler::OnRButtonClickedRowCol(nRow, nCol, nFlags, pt);
}

BOOL CAxisGroupParamGridWnd::ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) {
    return CGridWndHandler::ClearCells(selList, bStyleOrValue);
}

BOOL CAxisGroupParamGridWnd::PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range) {
    return PasteFittingBlock(psz, size, range);
}

BOOL CAxisGroupParamGridWnd::PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                                             const CGXStyle* pOldStyle) {
    return PasteTextWithinRange(nRow, nCol, str, nFlags, pOldStyle);
}

BOOL CAxisGroupParamGridWnd::Copy() {
    return CopyNarrowingColumnSelection();
}

BOOL CAxisGroupParamGridWnd::Clear(BOOL bStyleOrValue) {
    return ClearSelectionOrCurrentCell(bStyleOrValue);
}

void CAxisGroupParamGridWnd::DrawInvertCell(CDC* pDC, ROWCOL nRow, ROWCOL nCol, CRect rectItem) {
    DrawInvertCellOfSelectedColumn(pDC, nRow, nCol, rectItem, m_nPrevHighlightCol);
}
