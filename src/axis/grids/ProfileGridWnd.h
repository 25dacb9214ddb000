// The Axis family's positioning-data grid: one row per positioning step of one axis, thirteen
// columns of step fields. It keeps no cell data (the cell contract of CGridWndHandler): every
// text and style is made from the step in the positioning document's working copy, read anew
// at each use, and an accepted text is parsed straight back into that step.
#pragma once

#include "gridkit/StepGridWnd.h"

class CAxisProfileData;
class CAxisProfileDataDoc;
class CAxisProfileStepData;

class CProfileGridWnd : public CStepGridWnd {
    DECLARE_DYNCREATE(CProfileGridWnd)
  public:
    static constexpr ROWCOL kColCount = 13;
    static constexpr UINT kGridId = 7300;

    CProfileGridWnd();
    ~CProfileGridWnd() override;

    // ---- set-up, in the order the owners call it
    // The owning view; NULL for a print grid.
    void SetOwner(CWnd* pOwner) { m_pOwnerWnd = pOwner; }
    // Kept for the creator: the grid's font always comes from the screen-font text.
    void SetFontResourceId(UINT nId) { m_nFontResId = nId; }
    UINT GetFontResourceId() const { return m_nFontResId; }
    // A NULL pointer keeps the one already set.
    void SetParamData(CAxisProfileData* pData, CAxisProfileDataDoc* pDoc);
    BOOL InitGrid(CWnd* pParent, BOOL bPrint);
    // Re-applies the document's step count; FALSE when it has not changed.
    BOOL RefreshRowCount();
    // FALSE hides columns 9 to 13 (the simple view).
    void SetShowAll(BOOL bShowAll);
    BOOL CanCopySelection();

    // ---- the cell contract
    CString GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) override;
    CString GetColHeaderText(ROWCOL nCol) override;
    CString GetCellText(ROWCOL nRow, ROWCOL nCol) override;
    BOOL StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    CGXStyle GetCellStyle(ROWCOL nRow, ROWCOL nCol) override;
    BOOL ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) override;
    BOOL GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) override;

    // ---- step fields as cell texts
    CString GetStepText(CAxisProfileStepData* pStep, ROWCOL nRow, ROWCOL nCol);
    // Parts of a composite text are stored one after another: a refused part keeps those
    // before it. FALSE for a refused text or when there is no step.
    BOOL StoreStepText(CAxisProfileStepData* pStep, ROWCOL nRow, ROWCOL nCol, const CString& text);
    // Unit suffix of the column headers: quantity 1 speed, 2 position.
    CString GetParamUnitText(int quantity, DWORD unitCode);
    // The profile axis's speed limit; 0 without the parameter document, its data or the axis.
    DWORD GetAxisSpeedLimit();
    // The FormatRangeText scale kind of a column.
    int GetRangeKind(ROWCOL nCol);
    // An auto-filled number as the column's cell text; empty for a column that is no number.
    CString FormatFillValue(const double* pValue, ROWCOL nCol);

    // ---- grid-kit operations
    void OnInitialUpdate() override;
    // Only shown cells are reset; a stop rolls back when confirmed, else commits (FALSE).
    BOOL ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) override;
    CString GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) override;

    // Message handlers
    void OnSetFocus(CWnd* pOldWnd) override;

    CAxisProfileDataDoc* GetDocument() const { return m_pDoc; }

    DECLARE_MESSAGE_MAP()

  private:
    // The step a row shows; NULL past the steps held or while the document holds no data.
    CAxisProfileStepData* StepOfRow(ROWCOL nRow);
    bool HasStepAt(ROWCOL nRow) override { return StepOfRow(nRow) != nullptr; }
    StepColumn ColumnOf(ROWCOL nCol) const override;
    DWORD StepSpeedLimit() override { return GetAxisSpeedLimit(); }
    CString FillText(const double* pValue, ROWCOL nCol) override { return FormatFillValue(pValue, nCol); }
    DWORD RangeUnitCode() const override { return m_nUnitCode; }
    int RangeTextKind(ROWCOL nCol) override { return GetRangeKind(nCol); }
    // End goes to the last shown column.
    ROWCOL EndKeyCol() const override { return IsShowAll() ? kColCount : 8; }

    ROWCOL m_nAppliedRows = 0;
    CAxisProfileDataDoc* m_pDoc = nullptr;
    CAxisProfileData* m_pData = nullptr;
    DWORD m_nUnitCode = 0;
    UINT m_nFontResId = 0;
};
