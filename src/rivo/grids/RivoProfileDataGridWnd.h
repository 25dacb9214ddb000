// The Rivo profile grid: one row per positioning step of one axis, eleven columns of step
// fields. It keeps no cell data (the cell contract of CGridWndHandler): every text and style
// is made from the step in the profile document's working copy, and an accepted text goes
// straight back into that step. It reports its header state to the header styling and the
// column-header control.
#pragma once

#include "gridkit/GridWndHandler.h"

#pragma GCC visibility push(default)

class CRivoAxisProfileData;
class CRivoAxisProfileStepData;
class CRivoProfileDataDoc;

class CRivoProfileDataGridWnd : public CGridWndHandler {
    DECLARE_DYNCREATE(CRivoProfileDataGridWnd)
  public:
    static constexpr ROWCOL kColCount = 11;
    static constexpr UINT kGridId = 7300;

    CRivoProfileDataGridWnd();
    ~CRivoProfileDataGridWnd() override;

    // ---- set-up, in the order the owners call it
    // The owning view; NULL for a print grid.
    void SetOwner(CWnd* pOwner) { m_pOwnerWnd = pOwner; }
    CWnd* GetOwnerWnd() const { return m_pOwnerWnd; }
    // A NULL argument keeps the binding already made.
    void SetParamData(CRivoAxisProfileData* pProfile, CRivoProfileDataDoc* pDoc);
    BOOL InitializeGrid(CWnd* pParent, BOOL bPrint);
    // FALSE hides columns 6 and 11 (the simple view).
    void SetShowAll(BOOL bShowAll);
    int IsShowAll() const { return m_bShowAll; }
    // Takes the document's step count as the row count; FALSE when it is the one applied.
    BOOL UpdateRowCount();

    // ---- the cell contract
    CString GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) override;
    CString GetColHeaderText(ROWCOL nCol) override;
    CString GetCellText(ROWCOL nRow, ROWCOL nCol) override;
    BOOL StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    CGXStyle GetCellStyle(ROWCOL nRow, ROWCOL nCol) override;
    BOOL ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) override;
    BOOL GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) override;

    // ---- step fields as cell texts
    // Quantity 1 the speed unit, 2 the position unit; empty otherwise.
    CString GetAxisUnitText(int quantity, UINT unit);
    int GetRangeFormatKind(ROWCOL nCol);
    // The profile axis's speed limit; 0 without the parameter document, its data or the axis.
    DWORD GetAxisSpeedLimit();
    CString GetItemText(CRivoAxisProfileStepData* pStep, ROWCOL nRow, ROWCOL nCol);
    // FALSE for a refused text or when there is no step.
    BOOL StoreItemText(CRivoAxisProfileStepData* pStep, ROWCOL nRow, ROWCOL nCol, const CString& text);
    // An auto-filled number as the column's cell text; empty for a column that is no number.
    CString FormatAutoFillValue(const double* pValue, ROWCOL nCol);

    // ---- grid-kit operations
    void OnInitialUpdate() override;
    BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnEndEditing(ROWCOL nRow, ROWCOL nCol) override;
    void OnCanceledEditing(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) override;
    BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt = 1, UINT flags = 0) override;
    BOOL ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) override;
    BOOL Clear(BOOL bStyleOrValue = TRUE) override;
    BOOL PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range) override;
    BOOL PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                         const CGXStyle* pOldStyle) override;
    // An auto-fill extends one column only.
    BOOL OnStartAutoFillSelection(CGXRange& rgStart, UINT& flags, CPoint& pt) override;
    void DoAutoFill(CGXRange& rgFinal, CGXRange& rgStart) override;
    BOOL OnRButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    using CGXGridWnd::PreTranslateMessage;

    // Message handlers
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnLButtonDown(UINT nFlags, CPoint point);

    BOOL IsEditing() const { return m_bEditing; }
    CRivoProfileDataDoc* GetDocument() const { return m_pDoc; }

    // Header state
    BOOL HasCornerHeaderControl() const override { return TRUE; }
    HeaderTriangle GetHeaderTriangle(int& showAll) const override {
        showAll = IsShowAll();
        return kProfileTriangle;
    }

    DECLARE_MESSAGE_MAP()

  private:
    // The step a row shows; NULL past the steps held or once the document's data are released.
    CRivoAxisProfileStepData* StepOfRow(ROWCOL nRow);
    void ShowRangeText(ROWCOL nRow, ROWCOL nCol);

    int m_bEditing = 0;
    int m_nAppliedRowCount = 0;
    CWnd* m_pOwnerWnd = nullptr;
    CRivoProfileDataDoc* m_pDoc = nullptr;
    CRivoAxisProfileData* m_pProfile = nullptr;
    UINT m_nAxisUnit = 0;
    int m_bShowAll = 1;
};

#pragma GCC visibility pop
