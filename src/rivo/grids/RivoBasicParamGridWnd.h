// The Rivo basic-parameter grid: one row per parameter item, one column per axis.
// It keeps no cell data (the cell contract of CGridWndHandler): every text is built from the
// axis record when the kit asks and every accepted text goes straight back into it. It reports
// its header state to the header styling and the column-header control.
#pragma once

#include "gridkit/AxisColumnGridWnd.h"

class CRivoAxisBasicParam;
class CRivoBasicParamDoc;
class CRivoMultiAxisBasicParam;

class CRivoBasicParamGridWnd : public CAxisColumnGridWnd {
    DECLARE_DYNCREATE(CRivoBasicParamGridWnd)
  public:
    static constexpr ROWCOL kRowCount = 52;
    static constexpr int kMaxColumns = 32;
    static constexpr UINT kAllAxisItemCount = 53;
    static constexpr UINT kControlId = 11900;
    // One row of the row table.
    struct Row;

    CRivoBasicParamGridWnd();
    ~CRivoBasicParamGridWnd() override;

    // ---- set-up by the host, in this order: SetOwner, SetParamData, InitializeGrid, SetShowAll
    // A dialog owner (the detail dialog) gives host mode 1, its axis count of axis columns and
    // the module type the speed ranges use without a document; a view host mode 0 and three
    // axis columns; without an owner (a print grid) three axis columns and the host mode stays.
    void SetOwner(CWnd* pOwner, int moduleType);
    // Keeps each binding whose argument is not NULL.
    void SetParamData(CRivoMultiAxisBasicParam* pData, CRivoBasicParamDoc* pDoc);
    // On screen a child of pParent of its size (a dialog's control is only shown); for
    // printing a hidden child of the desktop. TRUE.
    BOOL InitializeGrid(CWnd* pParent, BOOL bPrint);
    void OnInitialUpdate() override;

    // ---- row sets and header state
    // Detailed (TRUE) or simple (FALSE) row set.
    void SetShowAll(BOOL bShowAll);
    // Shows one page of one axis: grid column axisNo + 1, rows firstRow to lastRow.
    void ShowParamSection(int axisNo, ROWCOL firstRow, ROWCOL lastRow);
    // Makes the cell current and shows its range as a selection started there would.
    void SelectParamCell(ROWCOL row, ROWCOL col);
    // The FormatRangeText kind of a row: 0 speed decimals, 1 position decimals, 2 none.
    int GetRangeFormatKind(ROWCOL row) const;
    // The grid's own all-axes flags, used while it has no document; rows 0 to 52.
    int GetAllAxisItem(ROWCOL row) const;
    BOOL SetAllAxisItem(ROWCOL row, int flag);

    // ---- values
    // The text of item `row` of one axis record as column `col` shows it; row 1 refreshes the
    // column's unit.
    CString GetItemText(CRivoAxisBasicParam* pAxis, ROWCOL row, ROWCOL col);
    // Stores a text into item `row` of one axis record and runs the item's follow-up; FALSE,
    // with nothing stored, for a choice that is not in the row's list.
    BOOL StoreItemText(CRivoAxisBasicParam* pAxis, ROWCOL row, ROWCOL col, const CString& text);

    // ---- the cell contract
    CString GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) override;
    CString GetColHeaderText(ROWCOL nCol) override;
    BOOL StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    BOOL ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) override;
    BOOL GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) override;
    BOOL HoldsIntegers(ROWCOL nRow, ROWCOL nCol) override;

    DECLARE_MESSAGE_MAP()

  private:
    static const Row* FindRow(ROWCOL nRow);
    int TotalAxes() const;
    int ModuleType() const;
    BOOL IsBeyondAxes(ROWCOL nCol) const;
    CRivoAxisBasicParam* AxisOfColumn(ROWCOL nCol) const;
    DWORD& UnitOfColumn(ROWCOL nCol);
    UINT LabelTextId(ROWCOL nRow) const;
    BOOL IsPageEnd(ROWCOL nRow) const;
    int AllAxisFlag(ROWCOL nRow) const override;
    int AxisColumnCount() const override { return TotalAxes(); }
    bool IsAllAxisRow(ROWCOL nRow) const override;
    void StoreAllAxisFlag(ROWCOL nRow, int flag) override;
    ROWCOL EndKeyRow() const override;
    void StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    DWORD RangeUnitCode(ROWCOL nCol) override { return UnitOfColumn(nCol); }
    int RangeTextKind(ROWCOL nRow) const override { return GetRangeFormatKind(nRow); }
    void ShowRangeInDialog(double* pMin, double* pMax, DWORD unitCode, int kind) override;
    CString GetAxisCellText(ROWCOL nRow, ROWCOL nCol) override;
    UINT RowLabelTextId(ROWCOL nRow) const override { return LabelTextId(nRow); }
    bool IsGroupEndRow(ROWCOL nRow) const override;
    ValueControl RowValueControl(ROWCOL nRow, UINT& choiceList) const override;
    void SetValidItemFlag(int axis, UINT item, int flag) override;
    double Class1Display(LONG stored, ROWCOL nCol, BOOL bMin);
    double TopSpeed(const CRivoAxisBasicParam& axis, ROWCOL nCol);
    double SpeedLimitL() const;
    double RowTextNumber(ROWCOL nRow, ROWCOL nCol);
    void MarkValidity(CGXStyle& style, const CString& text, const Row& row, ROWCOL nRow, ROWCOL nCol);

    int m_nAxisCount = 3;
    ROWCOL m_nRowCount = 0;
    DWORD m_dwUnitCache[kMaxColumns] = {};
    CRivoBasicParamDoc* m_pDocument = nullptr;
    CRivoMultiAxisBasicParam* m_pData = nullptr;
    int m_nModuleType = 0;
    DWORD* m_pAllAxisItems = nullptr;
};
