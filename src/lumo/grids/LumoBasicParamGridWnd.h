// The Lumo basic-parameter grid: one row per parameter item, one column per axis.
// It keeps no cell data (the cell contract of CGridWndHandler): every text is built from the
// axis record when the kit asks and every accepted text goes straight back into it. It reports
// its header state to the header styling and the column-header control.
#pragma once

#include "gridkit/GridWndHandler.h"

#pragma GCC visibility push(default)

class CLumoAxisBasicParam;
class CLumoAxisParameterDoc;
class CLumoMultiAxisBasicParam;

class CLumoBasicParamGridWnd : public CGridWndHandler {
    DECLARE_DYNCREATE(CLumoBasicParamGridWnd)
  public:
    static constexpr int kMaxColumns = 40;
    static constexpr UINT kAllAxisSetCount = 71;
    // One row of the row table.
    struct Row;

    CLumoBasicParamGridWnd();
    ~CLumoBasicParamGridWnd() override;

    // ---- set-up by the owner, in this order: SetOwnerWnd, SetFontResourceId, SetGridData,
    // InitGrid, SetShowAll
    // A dialog owner gives host mode 1 (the detail dialog: its axis count of axis columns),
    // a view host mode 0 and four axis columns; without an owner (a print grid) there are four axis columns
    // and the host mode stays.
    void SetOwnerWnd(CWnd* pOwner);
    CWnd* GetOwnerWnd() const { return m_pOwnerWnd; }
    void SetFontResourceId(UINT id) { m_nFontResourceId = id; }
    // Keeps each pointer that is not NULL.
    void SetGridData(CLumoMultiAxisBasicParam* pData, CLumoAxisParameterDoc* pDoc);
    // The module type the rules use while the grid has no document.
    void SetModuleType(UINT type) { m_nModuleType = type; }
    // On screen a child of pParent of its size (a dialog's control is only shown); for
    // printing a hidden child of the desktop. TRUE.
    BOOL InitGrid(CWnd* pParent, BOOL bPrint);
    void OnInitialUpdate() override;

    // ---- row sets and header state
    int IsShowAll() const { return m_bShowAll; }
    // Detailed (TRUE) or simple (FALSE) row set.
    void SetShowAll(BOOL bShowAll);
    int GetHostMode() const { return m_nHostMode; }
    // Moves the header highlight and redraws the old and the new column; TRUE.
    BOOL SetHighlightCol(LONG col);
    BOOL GetHighlightCol(LONG& col) const {
        col = m_nHighlightCol;
        return TRUE;
    }
    BOOL GetOldHighlightCol(LONG& col) const {
        col = m_nPrevHighlightCol;
        return TRUE;
    }
    // Shows one axis (counted from 1) and one row range only.
    void ShowParamGroup(int axis, ROWCOL firstRow, ROWCOL lastRow);
    // Makes the cell current and shows its range as a selection started there would.
    void SelectCell(ROWCOL row, ROWCOL col);

    BOOL IsCornerDisabled() const override { return TRUE; }
    BOOL HasCol1HeaderControl() const override { return TRUE; }
    int GetHeaderHostMode() const override { return m_nHostMode; }
    BOOL GetHeaderHighlightCol(LONG& col) const override { return GetHighlightCol(col); }
    HeaderTriangle GetHeaderTriangle(int& showAll) const override {
        showAll = IsShowAll();
        return kBasicParamTriangle;
    }

    // ---- values
    // The FormatRangeText scale kind of a row: 0 speed, 1 position, 2 any other.
    int GetRangeScaleKind(ROWCOL row) const;
    // The unit after a value: quantity 1 speed, 2 position.
    CString GetParamUnitText(int quantity, DWORD unitCode) const;
    // The text of item nRow of one axis record as column nCol shows it.
    CString GetValueText(CLumoAxisBasicParam* pAxis, ROWCOL nRow, ROWCOL nCol);
    // Stores a text into item nRow of one axis record; FALSE, with nothing stored, for a
    // choice that is not in the row's list or a missing record.
    BOOL SetValueFromText(CLumoAxisBasicParam* pAxis, ROWCOL nRow, ROWCOL nCol, const CString& text);
    // The unit code of a value column: axis unit low, speed unit high; 0 for any other column.
    DWORD GetUnitCode(ROWCOL nCol) const;
    // The grid's own all-axis-set flags, used while it has no document; rows 0 to 70.
    int GetAllAxisSet(UINT row) const;
    BOOL SetAllAxisSet(UINT row, int flag);

    // ---- the cell contract
    CString GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) override;
    CString GetColHeaderText(ROWCOL nCol) override;
    CString GetCellText(ROWCOL nRow, ROWCOL nCol) override;
    BOOL StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    CGXStyle GetCellStyle(ROWCOL nRow, ROWCOL nCol) override;
    BOOL ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) override;
    BOOL GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) override;

    // ---- the grid core
    BOOL OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) override;
    BOOL OnStartAutoFillSelection(CGXRange& rgStart, UINT& flags, CPoint& pt) override;
    // Refuses a cell without a control; a value column gets the header highlight.
    BOOL SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags = GX_SCROLLINVIEW | GX_UPDATENOW) override;
    BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) override;
    BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
    void OnCanceledEditing(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnEndEditing(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnLButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) override;
    BOOL OnRButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) override;
    CString GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) override;
    BOOL ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) override;
    BOOL PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range) override;
    BOOL PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                         const CGXStyle* pOldStyle) override;
    BOOL Copy() override;
    BOOL Clear(BOOL bStyleOrValue) override;
    void DrawInvertCell(CDC* pDC, ROWCOL nRow, ROWCOL nCol, CRect rectItem) override;

    // ---- the window
    using CGridWndHandler::PreTranslateMessage;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnSetFocus(CWnd* pOldWnd) override;

    DECLARE_MESSAGE_MAP()

  private:
    // The row's entry of the row table (type 256 has its own row 42); nullptr outside 1..70.
    const Row* FindRow(ROWCOL nRow) const;
    BOOL IsType256() const;
    UINT EffectiveModuleType() const;
    int AxisCount() const;
    // The data the cells show; NULL while the document holds no data.
    CLumoMultiAxisBasicParam* Data() const;
    CLumoAxisBasicParam* AxisOfColumn(ROWCOL nCol) const;
    DWORD& UnitCode(ROWCOL nCol);
    // The row's "group,label" text.
    CString LabelText(ROWCOL nRow) const;
    BOOL IsGroupEnd(ROWCOL nRow) const;
    void ApplySpeedRule(CGXStyle& style, const CString& text, const Row& row, ROWCOL nRow, ROWCOL nCol);
    BOOL SpeedRange(const CLumoAxisBasicParam& axis, const Row& row, ROWCOL nCol, double& lo, double& hi);
    double SpeedCeiling(const CLumoAxisBasicParam& axis, DWORD unitCode) const;
    void StoreAllAxes(ROWCOL nRow, int index);
    void ToggleAllAxisSet(ROWCOL nRow);
    void ShowRangeHint(ROWCOL nRow, ROWCOL nCol);
    // Hides the rows that module type 256 has not.
    void HideRowsNotOf256();

    int m_nEditing = 0;
    int m_nAxisColCount = 4;
    ROWCOL m_nRowCount = 68;
    DWORD m_dwUnitCodes[kMaxColumns] = {};
    int m_nHostMode = 0;
    UINT m_nFontResourceId = 0;
    CWnd* m_pOwnerWnd = nullptr;
    CLumoAxisParameterDoc* m_pDocument = nullptr;
    CLumoMultiAxisBasicParam* m_pData = nullptr;
    BOOL m_bShowAll = TRUE;
    LONG m_nHighlightCol = 0;
    LONG m_nPrevHighlightCol = 0;
    UINT m_nModuleType = 5;
    int* m_pAllAxisSet = nullptr;
};

#pragma GCC visibility pop
