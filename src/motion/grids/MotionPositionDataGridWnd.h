// The Motion position-data grid: one row per entry of the 6400-entry position table, its
// address, value, data type and name. It keeps no cell data (the cell contract of
// CGridWndHandler): every text is made from the table when asked for, and a value is taken
// only when the tool's symbol service accepts it as an initial value of an LREAL.
#pragma once

#include <memory>
#include <vector>

#include "gridkit/GridWndHandler.h"

class CDeviceInterface;
class CMotionPositionData;
class CMotionPositionDataDoc;

class CMotionPositionDataGridWnd : public CGridWndHandler {
    DECLARE_DYNCREATE(CMotionPositionDataGridWnd)
  public:
    static constexpr ROWCOL kRowCount = 6400;
    static constexpr ROWCOL kColCount = 4;
    static constexpr ROWCOL kValueCol = 2;
    static constexpr UINT kGridId = 7200;

    CMotionPositionDataGridWnd();
    ~CMotionPositionDataGridWnd() override;

    // ---- set-up, in the order the owners call it
    // A view gives host mode 0, no owner (a print grid) host mode 2.
    void SetOwner(CWnd* pOwner);
    CWnd* GetOwnerWnd() const { return m_pOwnerWnd; }
    int GetHostMode() const { return m_nHostMode; }
    void SetFontResourceId(UINT nId) { m_nFontResId = nId; }
    UINT GetFontResourceId() const { return m_nFontResId; }
    // A NULL pointer keeps the one already set.
    void SetParamData(CMotionPositionData* pData, CMotionPositionDataDoc* pDoc);
    BOOL InitGrid(CWnd* pParent, BOOL bHidden);
    // Quantity 1 a speed, 2 a position, by axis unit; empty otherwise.
    CString GetParamUnitText(int quantity, int unit);
    // The value as the value column shows it; empty for any other column.
    CString FormatValueText(const double* value, ROWCOL nCol);
    BOOL CanCopySelection() { return HasCopyRange(); }
    BOOL IsEditing() const { return m_bEditing; }
    CMotionPositionDataDoc* GetDocument() const { return m_pDoc; }

    // ---- the cell contract
    CString GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) override;
    CString GetColHeaderText(ROWCOL nCol) override;
    CString GetCellText(ROWCOL nRow, ROWCOL nCol) override;
    BOOL StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    CGXStyle GetCellStyle(ROWCOL nRow, ROWCOL nCol) override;
    BOOL ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) override;
    BOOL GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) override;

    // The texts of columns 1 to 4 of a row from 1; empty otherwise.
    CString GetItemText(CMotionPositionData* pData, ROWCOL nRow, ROWCOL nCol);
    // The document is marked modified first, whatever follows. The value column takes a text
    // the symbol service accepts and whose value is finite; other columns store nothing (TRUE).
    BOOL StoreItemText(CMotionPositionData* pData, ROWCOL nRow, ROWCOL nCol, const CString& text);

    // ---- grid-kit operations
    BOOL OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) override;
    BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt = 1, UINT flags = 0) override;
    BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnEndEditing(ROWCOL nRow, ROWCOL nCol) override;
    void OnCanceledEditing(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnRButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) override;
    BOOL Clear(BOOL bStyleOrValue = TRUE) override;
    BOOL ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) override;
    BOOL PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range) override;
    // A value-column number is pasted only when it lies within the cell's range (NaN never does).
    BOOL PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                         const CGXStyle* pOldStyle) override;
    CString GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) override;
    void DoAutoFill(CGXRange& rgFinal, CGXRange& rgStart) override;
    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    using CGXGridWnd::PreTranslateMessage;

    // Message handlers
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnSetFocus(CWnd* pOldWnd) override;

    DECLARE_MESSAGE_MAP()

  private:
    // The bound table while the document still holds it as its working copy; else NULL.
    CMotionPositionData* Table() const;
    // Whether the value of row nRow, shown as `text`, is marked as not 0.
    bool ValueDiffersFromZero(ROWCOL nRow, const CString& text) const;
    // The symbol service through the document's module; NULL where any link is missing.
    CDeviceInterface* SymbolService() const;
    // The value column's range, or an empty text, in the status bar.
    void ShowRangeText(ROWCOL nRow, ROWCOL nCol);
    // The table's positions, and putting them back, around an operation that may be rolled back.
    std::vector<double> SavePositions() const;
    void RestorePositions(const std::vector<double>& saved);
    // The header list and the entry-name format, read once.
    void LoadTexts();

    CMotionPositionData* m_pData = nullptr;
    CMotionPositionDataDoc* m_pDoc = nullptr;
    CWnd* m_pOwnerWnd = nullptr;
    int m_nHostMode = 2;
    UINT m_nFontResId = 0;
    BOOL m_bEditing = FALSE;

    bool m_bTextsLoaded = false;
    std::vector<CString> m_headers;
    CString m_strEntryFormat;
    std::unique_ptr<CMotionPositionData> m_pDefaults;
};
