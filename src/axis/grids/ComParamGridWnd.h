// The Axis common-parameter grid: fourteen parameter rows below a header row, a group column, a
// label column and a value column. It keeps no cell data (the cell contract of
// CGridWndHandler): every text comes from the document's working copy at the moment it is asked
// for, and every accepted text is stored straight back into it. It has no run-time class of its
// own, so the shared header styling treats it as a grid it does not know.
#pragma once

#include "gridkit/ItemGridWnd.h"

class CAxisCommonParam;
class CAxisCommParamDoc;

class CComParamGridWnd : public CItemGridWnd {
  public:
    static constexpr ROWCOL kRowCount = 14;

    CComParamGridWnd();
    ~CComParamGridWnd() override;

    // Set-up by the owner, in this order: SetOwner, SetFontResourceId, SetParamData, InitGrid.
    void SetOwner(CWnd* pOwner) { m_pOwnerWnd = pOwner; }
    // The resource text holding the font: a face name and a point size separated by a comma.
    void SetFontResourceId(UINT id) { m_nFontResourceId = id; }
    // Keeps each pointer that is not NULL.
    void SetParamData(CAxisCommonParam* pData, CAxisCommParamDoc* pDoc);
    // On screen a child of pParent filling it; for printing a hidden child of the desktop. The
    // second encoder's rows and the Bosk standard rows are hidden by the document's module.
    BOOL InitGrid(CWnd* pParent, BOOL bPrint);
    BOOL CanCopySelection() { return HasCopyRange(); }

    // The value text of a row's item of `data` (the column is not used).
    CString GetItemText(CAxisCommonParam* data, ROWCOL nRow, ROWCOL nCol);
    // Stores a cell text into a row's item of `data`, marking the document first.
    BOOL StoreItemText(CAxisCommonParam* data, ROWCOL nRow, ROWCOL nCol, const CString& text);

    // The cell contract
    CString GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) override;
    CGXStyle GetCellStyle(ROWCOL nRow, ROWCOL nCol) override;
    BOOL ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) override;
    BOOL GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) override;
    BOOL HoldsIntegers(ROWCOL nRow, ROWCOL nCol) override;
    BOOL GetChoiceRange(ROWCOL nRow, ROWCOL nCol, int& first, int& last) override;

    // The window
    using CGridWndHandler::PreTranslateMessage;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnSetFocus(CWnd* pOldWnd) override;

    // The grid core
    // Only the shown rows are reset.
    BOOL ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) override;

    DECLARE_MESSAGE_MAP()

  private:
    // The record the cells show: the document's working copy when there is a document (NULL
    // once its data are released), else the record given by SetParamData.
    CAxisCommonParam* Data() const;
    ROWCOL RowAfterReturn(ROWCOL nRow) override;
    // Row 14 is editable only while row 13 is not 0 (and there are data).
    bool IsLastRowLocked() const;
    // The last shown row that can take the current cell.
    ROWCOL EndKeyRow() const;
    void StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    bool IsRangeCheckedRow(ROWCOL nRow) const override;
    UINT RowLabelTextId(ROWCOL nRow) const override;
    CString ValueCellText(ROWCOL nRow, ROWCOL nCol) override;
    BOOL StoreValueCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;

    CAxisCommParamDoc* m_pDocument = nullptr;
    CAxisCommonParam* m_pData = nullptr;
    UINT m_nFontResourceId = 0;
};
