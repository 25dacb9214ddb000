// The axis-group grid: one row per item, one column per group number (column = number + 2),
// two label columns in front. It keeps no cell data (the cell contract of CGridWndHandler):
// the group of a column is looked up by its number every time a cell is asked for.
#pragma once

#include "gridkit/GridWndHandler.h"

class CAxisGroupManager;
class CAxisGroupParam;
class CAxisGroupParameterDoc;

class CAxisGroupParamGridWnd : public CGridWndHandler {
    DECLARE_DYNCREATE(CAxisGroupParamGridWnd)
  public:
    static constexpr int kGroupColumnCount = 16;
    static constexpr int kItemCount = 31;

    CAxisGroupParamGridWnd();
    ~CAxisGroupParamGridWnd() override;

    // Set-up by the owner, in this order: SetOwner, SetParamData, InitializeGrid.
    // A view owner gives host mode 0, no owner (a print grid) host mode 2; any other
    // window leaves it.
    void SetOwner(CWnd* pOwner);
    CWnd* GetOwnerWnd() const { return m_pOwnerWnd; }
    // Keeps each pointer that is not NULL. With a document bound, its working copy is asked for
    // at every use instead, so that a grid outliving the document's data shows none.
    void SetParamData(CAxisGroupManager* pData, CAxisGroupParameterDoc* pDoc);
    // On screen a child of pParent filling it; for printing a hidden child of the desktop.
    BOOL InitializeGrid(CWnd* pParent, BOOL bPrinting);
    int GetHostMode() const { return m_nHostMode; }
    int GetGroupColumnCount() const { return m_nGroupColumnCount; }
    int GetItemCount() const { return m_nItemCount; }
    BOOL IsEditing() const { return m_bEditing; }
    // The column whose header is drawn highlighted; always TRUE.
    BOOL GetHighlightCol(LONG& col) const {
        col = m_nHighlightCol;
        return TRUE;
    }
    LONG GetPrevHighlightCol() const { return m_nPrevHighlightCol; }
    // Moves the header highlight and redraws the old and the new column; TRUE.
    BOOL SetHighlightCol(LONG col);
    void SetShowAll(BOOL bShowAll);
    BOOL GetShowAll() const { return m_bShowAll; }

    // The group a column shows; NULL for a label column or a number no group carries.
    CAxisGroupParam* GetColumnGroup(ROWCOL nCol) const;
    // The display text of a row's item of `group`; empty without a group.
    CString GetItemText(CAxisGroupParam* group, ROWCOL nRow, ROWCOL nCol);
    // Parses a cell text into a row's item of `group` and applies its follow-up.
    BOOL StoreItemText(CAxisGroupParam* group, ROWCOL nRow, ROWCOL nCol, const CString& text);
    // The status-bar hint of a cell's allowed range; empty without a range.
    CString GetRangeHintText(ROWCOL nRow, ROWCOL nCol);

    // Header state
    int GetHeaderHostMode() const override { return m_nHostMode; }
    BOOL GetHeaderHighlightCol(LONG& col) const override { return GetHighlightCol(col); }

    // The cell contract
    CString GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) override;
    CString GetColHeaderText(ROWCOL nCol) override;
    CString GetCellText(ROWCOL nRow, ROWCOL nCol) override;
    BOOL StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    CGXStyle GetCellStyle(ROWCOL nRow, ROWCOL nCol) override;
    BOOL ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) override;
    BOOL GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) override;

    // The window
    using CGridWndHandler::PreTranslateMessage;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnLButtonDblClk(UINT nFlags, CPoint point);

    // The grid core
    BOOL OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) override;
    BOOL OnStartAutoFillSelection(CGXRange& range, UINT& flags, CPoint& point) override;
    BOOL SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags = GX_SCROLLINVIEW | GX_UPDATENOW) override;
    BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) override;
    BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
    void OnCanceledEditing(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnEndEditing(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnRButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) override;
    BOOL ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) override;
    BOOL PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range) override;
    BOOL PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                         const CGXStyle* pOldStyle) override;
    BOOL Copy() override;
    BOOL Clear(BOOL bStyleOrValue) override;
    void DrawInvertCell(CDC* pDC, ROWCOL nRow, ROWCOL nCol, CRect rectItem) override;

    DECLARE_MESSAGE_MAP()

  private:
    // The groups the grid shows: the bound document's working copy (NULL once released), or
    // without a document the container bound.
    CAxisGroupManager* Data() const;
    void ShowRangeHint(ROWCOL nRow, ROWCOL nCol);

    BOOL m_bEditing = FALSE;
    int m_nGroupColumnCount = kGroupColumnCount;
    int m_nItemCount = 0;
    int m_nHostMode = 0;
    CWnd* m_pOwnerWnd = nullptr;
    CAxisGroupParameterDoc* m_pDocument = nullptr;
    CAxisGroupManager* m_pData = nullptr;
    BOOL m_bShowAll = TRUE;
    LONG m_nHighlightCol = 0;
    LONG m_nPrevHighlightCol = 0;
};
