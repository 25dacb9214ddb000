// The Lumo basic-parameter grid: one row per parameter item, one column per axis.
// It keeps no cell data (the cell contract of CGridWndHandler): every text is built from the
// axis record when the kit asks and every accepted text goes straight back into it. It reports
// its header state to the header styling and the column-header control.
#pragma once

#include "gridkit/AxisColumnGridWnd.h"

class CLumoAxisBasicParam;
class CLumoAxisParameterDoc;
class CLumoMultiAxisBasicParam;

class CLumoBasicParamGridWnd : public CAxisColumnGridWnd {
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
    // Detailed (TRUE) or simple (FALSE) row set.
    void SetShowAll(BOOL bShowAll);
    BOOL GetOldHighlightCol(LONG& col) const {
        col = m_nPrevHighlightCol;
        return TRUE;
    }
    // Shows one axis (counted from 1) and one row range only.
    void ShowParamGroup(int axis, ROWCOL firstRow, ROWCOL lastRow);
    // Makes the cell current and shows its range as a selection started there would.
    void SelectCell(ROWCOL row, ROWCOL col);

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
    using CAxisColumnGridWnd::GetUnitCode;
    // The grid's own all-axis-set flags, used while it has no document; rows 0 to 70.
    int GetAllAxisSet(UINT row) const;
    BOOL SetAllAxisSet(UINT row, int flag);

    // ---- the cell contract
    CString GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) override;
    CString GetColHeaderText(ROWCOL nCol) override;
    BOOL StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    BOOL ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) override;
    BOOL GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) override;
    BOOL HoldsIntegers(ROWCOL nRow, ROWCOL nCol) override;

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
    // The resource text of the row's "group,label"; 0 for none.
    UINT LabelTextId(ROWCOL nRow) const;
    BOOL IsGroupEnd(ROWCOL nRow) const;
    void ApplySpeedRule(CGXStyle& style, const CString& text, const Row& row, ROWCOL nRow, ROWCOL nCol);
    BOOL SpeedRange(const CLumoAxisBasicParam& axis, const Row& row, ROWCOL nCol, double& lo, double& hi);
    double SpeedCeiling(const CLumoAxisBasicParam& axis, DWORD unitCode) const;
    void StoreAllAxes(ROWCOL nRow, int index);
    int AxisColumnCount() const override { return AxisCount(); }
    bool IsAllAxisRow(ROWCOL nRow) const override;
    void StoreAllAxisFlag(ROWCOL nRow, int flag) override;
    ROWCOL EndKeyRow() const override;
    void StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    DWORD RangeUnitCode(ROWCOL nCol) override { return GetUnitCode(nCol); }
    int RangeTextKind(ROWCOL nRow) const override { return GetRangeScaleKind(nRow); }
    void ShowRangeInDialog(double* pMin, double* pMax, DWORD unitCode, int kind) override;
    CString GetAxisCellText(ROWCOL nRow, ROWCOL nCol) override;
    UINT RowLabelTextId(ROWCOL nRow) const override { return LabelTextId(nRow); }
    bool IsGroupEndRow(ROWCOL nRow) const override;
    ValueControl RowValueControl(ROWCOL nRow, UINT& choiceList) const override;
    int AllAxisFlag(ROWCOL nRow) const override;
    void SetValidItemFlag(int axis, UINT item, int flag) override;
    // Hides the rows that module type 256 has not.
    void HideRowsNotOf256();

    int m_nAxisColCount = 4;
    ROWCOL m_nRowCount = 68;
    UINT m_nFontResourceId = 0;
    CLumoAxisParameterDoc* m_pDocument = nullptr;
    CLumoMultiAxisBasicParam* m_pData = nullptr;
    UINT m_nModuleType = 5;
    int* m_pAllAxisSet = nullptr;
};
