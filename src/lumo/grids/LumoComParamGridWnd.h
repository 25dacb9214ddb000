// The Lumo common-parameter grid: one row per common parameter of the module, a group
// column, a label column and one value column. It keeps no cell data (the cell contract of
// CGridWndHandler): every text comes from the record given by SetGridData, normally the
// document's working copy, and every accepted text is stored straight back into it.
#pragma once

#include "gridkit/ItemGridWnd.h"

class CLumoAxisCommonParam;
class CLumoAxisCommParamDoc;

class CLumoComParamGridWnd : public CItemGridWnd {
  public:
    CLumoComParamGridWnd();
    ~CLumoComParamGridWnd() override;

    // Set-up by the owner, in this order: SetOwnerWnd, SetFontResourceId, SetGridData, InitGrid.
    void SetOwnerWnd(CWnd* pOwner) { m_pOwnerWnd = pOwner; }
    // The resource text holding the font: a face name and a point size separated by a comma.
    void SetFontResourceId(UINT id) { m_nFontResourceId = id; }
    // Keeps each pointer that is not NULL.
    void SetGridData(CLumoAxisCommonParam* pData, CLumoAxisCommParamDoc* pDoc);
    // On screen a child of pParent filling it; for printing a hidden child of the desktop.
    BOOL InitGrid(CWnd* pParent, BOOL bPrint);

    // The text of a row's parameter of `data` (the column is not used).
    CString GetValueText(CLumoAxisCommonParam* data, ROWCOL nRow, ROWCOL nCol);
    // Stores a cell text into a row's parameter of `data`, marking the document first.
    BOOL SetValueFromText(CLumoAxisCommonParam* data, ROWCOL nRow, ROWCOL nCol, const CString& text);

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

    DECLARE_MESSAGE_MAP()

  private:
    struct Row;
    // The row's entry of the row table for the module type; FALSE for a row outside it.
    BOOL FindRow(ROWCOL nRow, Row& row) const;
    BOOL IsType256() const;
    // The record the cells show; NULL while the document holds no data.
    CLumoAxisCommonParam* Data() const;
    // The last row Enter moves down from.
    ROWCOL EnterLimit() const { return IsType256() ? 8 : 6; }
    ROWCOL RowAfterReturn(ROWCOL nRow) override;
    void StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    bool IsRangeCheckedRow(ROWCOL nRow) const override;
    UINT RowLabelTextId(ROWCOL nRow) const override;
    CString ValueCellText(ROWCOL nRow, ROWCOL nCol) override;
    BOOL StoreValueCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;

    CLumoAxisCommParamDoc* m_pDocument = nullptr;
    CLumoAxisCommonParam* m_pData = nullptr;
    UINT m_nFontResourceId = 0;
};
