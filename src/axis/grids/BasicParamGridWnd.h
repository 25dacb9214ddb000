// The Axis family's basic-parameter grid: one row per parameter item, one column per axis.
// It keeps no cell data (the cell contract of CGridWndHandler): every text is built from the
// axis record when the kit asks and every accepted text goes straight back into it. The item
// table (texts, lists, ranges, defaults) lives in the source; the keys, mouse, clearing and
// clipboard are the axis-column grid base's.
#pragma once

#include "gridkit/AxisColumnGridWnd.h"

class CAxisBasicParam;
class CAxisParameterDoc;
class CMultiAxisBasicParam;

class CBasicParamGridWnd : public CAxisColumnGridWnd {
    DECLARE_DYNCREATE(CBasicParamGridWnd)
  public:
    static constexpr int kMaxColumns = 40;
    static constexpr ROWCOL kRowCount = 54;
    // One row of the item table.
    struct Row;

    CBasicParamGridWnd();
    ~CBasicParamGridWnd() override;

    // ---- set-up by the host: SetOwner, SetFontResourceId, SetParamData, InitGrid
    // Without an owner (a print grid) 8 axis columns and the host mode stays; a dialog gives
    // host mode 1, a view host mode 0, each with its GetModuleAxis.
    void SetOwner(CWnd* pOwner);
    void SetFontResourceId(UINT id) { m_nFontResourceId = id; }
    // Keeps each pointer that is not NULL.
    void SetParamData(CMultiAxisBasicParam* pData, CAxisParameterDoc* pDoc);
    BOOL InitGrid(CWnd* pParent, BOOL bPrint);
    void OnInitialUpdate() override;

    // ---- row sets and the single-axis view
    void SetShowAll(BOOL bShowAll);
    // One axis (counted from 1) and rows firstRow to lastRow only.
    void ShowAxisItems(int axisNumber, ROWCOL firstRow, ROWCOL lastRow);
    void SelectCell(ROWCOL row, ROWCOL col);
    BOOL SetHighlightCol(LONG col) override;
    BOOL CanCopySelection();

    // ---- values
    int GetRangeKind(ROWCOL row) const;
    CString GetParamUnitText(int quantity, DWORD unitCode) const;
    CString GetItemText(CAxisBasicParam* pAxis, ROWCOL nRow, ROWCOL nCol);
    BOOL StoreItemText(CAxisBasicParam* pAxis, ROWCOL nRow, ROWCOL nCol, const CString& text);
    using CAxisColumnGridWnd::GetUnitCode;

    // ---- the cell contract
    CString GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) override;
    CString GetColHeaderText(ROWCOL nCol) override;
    BOOL StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    BOOL ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) override;
    BOOL GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) override;
    BOOL HoldsIntegers(ROWCOL nRow, ROWCOL nCol) override;
    BOOL GetChoiceRange(ROWCOL nRow, ROWCOL nCol, int& first, int& last) override;

    // ---- the kit
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) override;
    void OnSetFocus(CWnd* pOldWnd) override;

    DECLARE_MESSAGE_MAP()

  private:
    const Row* FindRow(ROWCOL nRow) const;
    bool IsBosk() const;
    bool IsNoneStd() const;
    bool IsStd() const;
    ROWCOL LastItemRow() const;
    UINT ChoiceListOf(ROWCOL nRow) const;
    int AxisCount() const;
    // The data the cells show: a view's document's working copy at each use, else the bound data.
    CMultiAxisBasicParam* Data() const;
    CAxisBasicParam* AxisOfColumn(ROWCOL nCol) const;
    // The column's unit code, first brought up to the axis record's unit and speed unit: a
    // group without the unit rows (the detail dialog) would otherwise format in another unit.
    DWORD& ColumnUnitCode(ROWCOL nCol);
    void HideVariantRows();
    void ApplySpeedRule(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol);
    double SpeedLimitMax(const CAxisBasicParam& axis, DWORD code);
    int DefaultOf(ROWCOL nRow) const;

    int AxisColumnCount() const override { return AxisCount(); }
    bool IsAllAxisRow(ROWCOL) const override { return false; }
    void StoreAllAxisFlag(ROWCOL, int) override {}
    ROWCOL EndKeyRow() const override;
    ROWCOL HomeKeyRow() const override;
    ROWCOL ReturnTargetRow(ROWCOL nRow) const override;
    BOOL PreTranslateReturnKey(MSG* pMsg, ROWCOL nRow, ROWCOL nCol, bool& taken) override;
    void StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    DWORD RangeUnitCode(ROWCOL nCol) override { return ColumnUnitCode(nCol); }
    int RangeTextKind(ROWCOL nRow) const override { return GetRangeKind(nRow); }
    void ShowRangeInDialog(double* pMin, double* pMax, DWORD unitCode, int kind) override;
    CString GetAxisCellText(ROWCOL nRow, ROWCOL nCol) override;
    UINT RowLabelTextId(ROWCOL nRow) const override;
    bool IsGroupEndRow(ROWCOL nRow) const override;
    ValueControl RowValueControl(ROWCOL nRow, UINT& choiceList) const override;
    int AllAxisFlag(ROWCOL) const override { return 0; }
    void SetValidItemFlag(int axis, UINT item, int flag) override;

    int m_nAxisCount = 8;
    ROWCOL m_nRowCount = kRowCount;
    UINT m_nFontResourceId = 0;
    CAxisParameterDoc* m_pDocument = nullptr;
    CMultiAxisBasicParam* m_pData = nullptr;
};
