// The Lumo profile grid: one row per positioning step of one axis, thirteen columns of step
// fields. It keeps no cell data (the cell contract of CGridWndHandler): every text and style
// is made from the step in the profile document's working copy, and an accepted text is
// parsed straight back into that step. It reports its header state to the header styling and
// the column-header control.
#pragma once

#include "gridkit/GridWndHandler.h"

#pragma GCC visibility push(default)

class CLumoAxisProfileData;
class CLumoAxisProfileDataDoc;
class CLumoAxisProfileStepData;

class CLumoProfileGridWnd : public CGridWndHandler {
    DECLARE_DYNCREATE(CLumoProfileGridWnd)
  public:
    static constexpr ROWCOL kColCount = 13;
    static constexpr UINT kGridId = 17300;

    CLumoProfileGridWnd();
    ~CLumoProfileGridWnd() override;

    // ---- set-up, in the order the owners call it
    // The owning view; NULL for a print grid.
    void SetOwnerWnd(CWnd* pOwner) { m_pOwnerWnd = pOwner; }
    CWnd* GetOwnerWnd() const { return m_pOwnerWnd; }
    // Kept for the creator: the grid's font always comes from the screen-font text.
    void SetFontResourceId(UINT nId) { m_nFontResId = nId; }
    UINT GetFontResourceId() const { return m_nFontResId; }
    // A NULL pointer keeps the one already set.
    void SetGridData(CLumoAxisProfileData* pData, CLumoAxisProfileDataDoc* pDoc);
    BOOL InitGrid(CWnd* pParent, BOOL bPrint);
    // FALSE hides columns 9 to 13 (the simple view).
    void SetShowAll(BOOL bShowAll);
    BOOL IsShowAll() const { return m_bShowAll; }
    // Takes the document's step count as the row count; FALSE, with nothing changed, when the
    // document has no steps.
    BOOL SyncRowCount();

    // ---- the cell contract
    CString GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) override;
    CString GetColHeaderText(ROWCOL nCol) override;
    CString GetCellText(ROWCOL nRow, ROWCOL nCol) override;
    BOOL StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    CGXStyle GetCellStyle(ROWCOL nRow, ROWCOL nCol) override;
    BOOL ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) override;
    BOOL GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) override;

    // ---- step fields as cell texts
    CString FormatStepCell(CLumoAxisProfileStepData* pStep, ROWCOL nRow, ROWCOL nCol);
    // Parts of a composite text are stored one after another: a refused part keeps those
    // before it. FALSE for a refused text or when there is no step.
    BOOL StoreStepCell(CLumoAxisProfileStepData* pStep, ROWCOL nRow, ROWCOL nCol, const CString& text);
    // Unit suffix of the column headers: quantity 1 speed, 2 position.
    CString GetProfileUnitText(int quantity, DWORD unitCode);
    // The profile axis's speed limit; 0 without the parameter document, its data or the axis.
    DWORD GetAxisSpeedLimit();
    // The FormatRangeText scale kind of a column.
    int GetRangeScaleKind(ROWCOL nCol);
    // An auto-filled number as the column's cell text; empty for a column that is no number.
    CString FormatFillValue(const double* pValue, ROWCOL nCol);

    // ---- grid-kit operations
    void OnInitialUpdate() override;
    // Every redraw is a whole, immediate one.
    void Redraw(UINT flags = GX_INVALIDATE, BOOL bCreateHint = TRUE) override;
    BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnEndEditing(ROWCOL nRow, ROWCOL nCol) override;
    void OnCanceledEditing(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) override;
    BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt = 1, UINT flags = 0) override;
    BOOL ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) override;
    BOOL Clear(BOOL bStyleOrValue = TRUE) override;
    CString GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) override;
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
    CLumoAxisProfileDataDoc* GetDocument() const { return m_pDoc; }

    // Header state
    BOOL HasCornerHeaderControl() const override { return TRUE; }
    HeaderTriangle GetHeaderTriangle(int& showAll) const override {
        showAll = IsShowAll();
        return kProfileTriangle;
    }

    DECLARE_MESSAGE_MAP()

  private:
    // The step a row shows; NULL past the steps held or while the document holds no data.
    CLumoAxisProfileStepData* StepOfRow(ROWCOL nRow);
    // The unit code the column headers go by.
    DWORD HeaderUnitCode();
    void ShowRangeText(ROWCOL nRow, ROWCOL nCol);

    BOOL m_bEditing = FALSE;
    CWnd* m_pOwnerWnd = nullptr;
    CLumoAxisProfileDataDoc* m_pDoc = nullptr;
    CLumoAxisProfileData* m_pData = nullptr;
    DWORD m_nUnitCode = 0;
    UINT m_nFontResId = 0;
    BOOL m_bShowAll = TRUE;
};

#pragma GCC visibility pop
