// The Motion family's basic-parameter grid: one row per parameter item (26), one column per
// axis (up to 40). It keeps no cell data (the cell contract of CGridWndHandler): every text is
// built from the axis record when the kit asks and every accepted text goes straight back into
// it. The item table lives in MotionBasicGridItems.h; the keys, mouse, clearing and clipboard
// are the axis-column grid base's.
#pragma once

#include "gridkit/AxisColumnGridWnd.h"

class CMotionAxisBasicParam;
class CMotionAxisParameterDoc;
class CMultiMotionAxisBasicParam;
class CECATSlaveData;
namespace motiongrid {
struct Item;
}

class CMotionBasicParamGridWnd : public CAxisColumnGridWnd {
    DECLARE_DYNCREATE(CMotionBasicParamGridWnd)
  public:
    static constexpr int kMaxColumns = 40;
    static constexpr ROWCOL kRowCount = 26;

    CMotionBasicParamGridWnd();
    ~CMotionBasicParamGridWnd() override;

    // ---- set-up by the host: SetOwner, SetFontResourceId, SetParamData, InitGrid
    // Without an owner (a print grid) 40 axis columns and the host mode stays; a dialog gives
    // host mode 1, a view host mode 0, each with its GetModuleAxis.
    void SetOwner(CWnd* pOwner);
    void SetFontResourceId(UINT id) { m_nFontResourceId = id; }
    UINT GetFontResourceId() const { return m_nFontResourceId; }
    // Keeps each pointer that is not NULL.
    void SetParamData(CMultiMotionAxisBasicParam* pData, CMotionAxisParameterDoc* pDoc);
    BOOL InitGrid(CWnd* pParent, BOOL bPrint);
    void OnInitialUpdate() override;

    // ---- row sets and the single-axis view
    void SetShowAll(BOOL bShowAll);
    // One axis (counted from 1) and rows firstRow to lastRow only.
    void ShowAxisItems(int axisNumber, ROWCOL firstRow, ROWCOL lastRow);
    void SelectCell(ROWCOL row, ROWCOL col);
    BOOL SetHighlightCol(LONG col) override;
    BOOL CanCopySelection();
    int GetAxisCount() const { return m_nAxisCount; }

    // ---- values
    CString GetParamUnitText(int quantity, int axisUnit, int speedUnit);
    CString GetItemText(CMotionAxisBasicParam* pAxis, int item, ROWCOL nCol);
    BOOL StoreItemText(CMotionAxisBasicParam* pAxis, int item, ROWCOL nCol, const CString& text);
    // The range text of a cell: the "0 or " prefix where the item also takes 0, then the bounds.
    CString GetRangeText(ROWCOL nRow, ROWCOL nCol);

    // ---- the cell contract
    CString GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) override;
    CString GetColHeaderText(ROWCOL nCol) override;
    CString GetCellText(ROWCOL nRow, ROWCOL nCol) override;
    BOOL StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    CGXStyle GetCellStyle(ROWCOL nRow, ROWCOL nCol) override;
    BOOL ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) override;
    BOOL GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) override;
    BOOL HoldsIntegers(ROWCOL nRow, ROWCOL nCol) override;
    BOOL GetChoiceRange(ROWCOL nRow, ROWCOL nCol, int& first, int& last) override;

    // ---- the kit
    BOOL HasCol1HeaderControl() const override { return FALSE; }
    // The header control draws this grid's triangle the plain way.
    HeaderTriangle GetHeaderTriangle(int&) const override { return kPlainTriangle; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) override;
    BOOL PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                         const CGXStyle* pOldStyle) override;
    BOOL ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) override;
    void OnSetFocus(CWnd* pOldWnd) override;

    DECLARE_MESSAGE_MAP()

  private:
    // The data the cells show: a view's document's working copy at each use, else the bound data.
    CMultiMotionAxisBasicParam* Data() const;
    CMotionAxisBasicParam* AxisOfColumn(ROWCOL nCol) const;
    // Whether the column's axis is on the network: without a document or a module
    // configuration, or without a slave manager, every axis is.
    bool HasSlave(ROWCOL nCol) const;
    CECATSlaveData* SlaveOf(ROWCOL nCol) const;
    int TotalAxes() const;
    void ShowRangeHint(ROWCOL nRow, ROWCOL nCol) override;
    // Whether the axis's value of the item is its default, so that the cell shows the default's
    // text; and whether a shown text reads as another value than the default.
    bool IsDefaultShown(const motiongrid::Item& item, const CMotionAxisBasicParam& axis);
    bool ShownDiffers(const motiongrid::Item& item, const CString& text);

    int AxisColumnCount() const override { return TotalAxes(); }
    bool IsAllAxisRow(ROWCOL) const override { return false; }
    void StoreAllAxisFlag(ROWCOL, int) override {}
    ROWCOL EndKeyRow() const override;
    ROWCOL HomeKeyRow() const override;
    ROWCOL ReturnTargetRow(ROWCOL nRow) const override;
    BOOL PreTranslateReturnKey(MSG* pMsg, ROWCOL nRow, ROWCOL nCol, bool& taken) override;
    void StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    DWORD RangeUnitCode(ROWCOL) override { return 0; }
    int RangeTextKind(ROWCOL) const override { return 2; }
    void ShowRangeInDialog(double*, double*, DWORD, int) override {}
    CString GetAxisCellText(ROWCOL nRow, ROWCOL nCol) override;
    UINT RowLabelTextId(ROWCOL nRow) const override;
    bool IsGroupEndRow(ROWCOL nRow) const override;
    ValueControl RowValueControl(ROWCOL nRow, UINT& choiceList) const override;
    int AllAxisFlag(ROWCOL) const override { return 0; }
    int GroupColumnWidth(int hostMode) const override { return hostMode == 1 ? 100 : 80; }
    void SetValidItemFlag(int axis, UINT item, int flag) override;

    int m_nAxisCount = kMaxColumns;
    int m_nRowCount = static_cast<int>(kRowCount);
    UINT m_nFontResourceId = 0;
    CMotionAxisParameterDoc* m_pDocument = nullptr;
    CMultiMotionAxisBasicParam* m_pData = nullptr;
};
