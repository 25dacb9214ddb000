// The Rivo common-parameter grid: one row per common item of the module, a group column, a
// label column and one value column. It keeps no cell data (the cell contract of
// CGridWndHandler): every text comes from the document's working copy at the moment it is
// asked for, and every accepted text is stored straight back into it.
#pragma once

#include "gridkit/ItemGridWnd.h"

class CRivoCommonParam;
class CRivoCommParamDoc;

class CRivoCommParamGridWnd : public CItemGridWnd {
    DECLARE_DYNCREATE(CRivoCommParamGridWnd)
  public:
    CRivoCommParamGridWnd();
    ~CRivoCommParamGridWnd() override;

    // Set-up by the owner, in this order: SetOwner, SetFontResID, SetParamData, InitializeGrid.
    // The module type gives the axis count while the grid has no document.
    void SetOwner(CWnd* pOwner, int moduleType);
    // The resource text holding the font: a face name and a point size separated by a comma.
    void SetFontResID(UINT id) { m_nFontResID = id; }
    // Keeps each pointer that is not NULL.
    void SetParamData(CRivoCommonParam* pData, CRivoCommParamDoc* pDoc);
    // On screen a child of pParent filling it; for printing a hidden child of the desktop.
    BOOL InitializeGrid(CWnd* pParent, BOOL bPrinting);

    // The unit text of a position (quantity 2) in `unit`; empty for anything else.
    CString GetAxisUnitText(int quantity, UINT unit);
    // The value text of a row's item of `data` (the column is not used).
    CString GetItemText(CRivoCommonParam* data, ROWCOL nRow, ROWCOL nCol);
    // Stores a cell text into a row's item of `data`, marking the document first.
    BOOL StoreItemText(CRivoCommonParam* data, ROWCOL nRow, ROWCOL nCol, const CString& text);

    // The cell contract
    CString GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) override;
    CGXStyle GetCellStyle(ROWCOL nRow, ROWCOL nCol) override;
    BOOL ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) override;
    BOOL GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) override;
    BOOL HoldsIntegers(ROWCOL nRow, ROWCOL nCol) override;

    // The window
    using CGridWndHandler::PreTranslateMessage;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnInitialUpdate() override;

    // The grid core
    BOOL OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) override;

    DECLARE_MESSAGE_MAP()

  private:
    // The record the cells show: the document's working copy when there is a document (NULL
    // once its data are released), else the record given by SetParamData.
    CRivoCommonParam* Data() const;
    int AxisCount() const;
    // The axis a stored selection names as the list shows it (0 for an axis the module lacks).
    int ShownAxisIndex(UINT value) const;
    UINT AxisUnit(int axis) const;
    // The unit of the position row's slot, by the selection as it is shown.
    UINT SlotUnit(CRivoCommonParam* data, ROWCOL nRow) const;
    void ShowRangeHint(ROWCOL nRow, ROWCOL nCol) override;
    ROWCOL RowAfterReturn(ROWCOL nRow) override;
    void StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    bool IsRangeCheckedRow(ROWCOL nRow) const override;
    UINT RowLabelTextId(ROWCOL nRow) const override;
    CString ValueCellText(ROWCOL nRow, ROWCOL nCol) override;
    BOOL StoreValueCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;

    CRivoCommParamDoc* m_pDocument = nullptr;
    CRivoCommonParam* m_pData = nullptr;
    UINT m_nFontResID = 0;
    int m_nFallbackAxisNum = 1;
};
