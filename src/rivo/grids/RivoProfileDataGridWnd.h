// The Rivo profile grid: one row per positioning step of one axis, eleven columns of step
// fields. It keeps no cell data (the cell contract of CGridWndHandler): every text and style
// is made from the step in the profile document's working copy, and an accepted text goes
// straight back into that step. It reports its header state to the header styling and the
// column-header control.
#pragma once

#include "gridkit/StepGridWnd.h"

class CRivoAxisProfileData;
class CRivoAxisProfileStepData;
class CRivoProfileDataDoc;

class CRivoProfileDataGridWnd : public CStepGridWnd {
    DECLARE_DYNCREATE(CRivoProfileDataGridWnd)
  public:
    static constexpr ROWCOL kColCount = 11;
    static constexpr UINT kGridId = 7300;

    CRivoProfileDataGridWnd();
    ~CRivoProfileDataGridWnd() override;

    // ---- set-up, in the order the owners call it
    // The owning view; NULL for a print grid.
    void SetOwner(CWnd* pOwner) { m_pOwnerWnd = pOwner; }
    // A NULL argument keeps the binding already made.
    void SetParamData(CRivoAxisProfileData* pProfile, CRivoProfileDataDoc* pDoc);
    BOOL InitializeGrid(CWnd* pParent, BOOL bPrint);
    // FALSE hides columns 6 and 11 (the simple view).
    void SetShowAll(BOOL bShowAll);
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
    BOOL ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) override;

    // Message handlers
    void OnSetFocus(CWnd* pOldWnd) override;

    CRivoProfileDataDoc* GetDocument() const { return m_pDoc; }

    DECLARE_MESSAGE_MAP()

  private:
    // The step a row shows; NULL past the steps held or once the document's data are released.
    CRivoAxisProfileStepData* StepOfRow(ROWCOL nRow);
    bool HasStepAt(ROWCOL nRow) override { return StepOfRow(nRow) != nullptr; }
    StepColumn ColumnOf(ROWCOL nCol) const override;
    DWORD StepSpeedLimit() override { return GetAxisSpeedLimit(); }
    CString FillText(const double* pValue, ROWCOL nCol) override { return FormatAutoFillValue(pValue, nCol); }
    DWORD RangeUnitCode() const override { return m_nAxisUnit; }
    int RangeTextKind(ROWCOL nCol) override { return GetRangeFormatKind(nCol); }

    int m_nAppliedRowCount = 0;
    CRivoProfileDataDoc* m_pDoc = nullptr;
    CRivoAxisProfileData* m_pProfile = nullptr;
    UINT m_nAxisUnit = 0;
};
