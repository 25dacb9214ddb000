// The Motion common-parameter grid: fifteen item rows of the two encoders and the module-wide
// choice below a header row, a group column, a label column and a value column. It keeps no
// cell data (the cell contract of CGridWndHandler): every text comes from the record at the
// moment it is asked for, and every accepted text is stored straight back into it. It has no
// run-time class of its own, so the shared header styling treats it as a grid it does not know.
#pragma once

#include "gridkit/ItemGridWnd.h"

class CMotionAxisCommonParam;
class CMotionAxisCommParamDoc;

class CMotionComParamGridWnd : public CItemGridWnd {
  public:
    static constexpr ROWCOL kRowCount = 15;

    CMotionComParamGridWnd();
    ~CMotionComParamGridWnd() override;

    // Set-up by the owner, in this order: SetOwner, SetFontResourceId, SetParamData, InitGrid.
    void SetOwner(CWnd* pOwner) { m_pOwnerWnd = pOwner; }
    // The resource text holding the font: a face name and a point size separated by a comma.
    void SetFontResourceId(UINT id) { m_nFontResourceId = id; }
    // Keeps each pointer that is not NULL; the print grid is bound without a document.
    void SetParamData(CMotionAxisCommonParam* pData, CMotionAxisCommParamDoc* pDoc);
    // On screen a child of pParent filling it; for printing a hidden child of the desktop.
    // The option rows of both encoders are hidden.
    BOOL InitGrid(CWnd* pParent, BOOL bPrint);
    BOOL CanCopySelection() { return HasCopyRange(); }

    // The value text of an item of `data` (the column is not used); empty outside 1 to 15.
    CString GetItemText(CMotionAxisCommonParam* data, int item, ROWCOL nCol);
    // Stores a cell text into an item of `data`, marking the document first.
    BOOL StoreItemText(CMotionAxisCommonParam* data, int item, ROWCOL nCol, const CString& text);
    // Quantity 1 a speed, 2 a position, by axis unit 0 to 3; empty otherwise.
    CString GetParamUnitText(int quantity, int axisUnit, int speedUnit);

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
    // Only the shown rows are reset; a stopped clear whose rollback is confirmed leaves every
    // value as it was.
    BOOL ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) override;

    DECLARE_MESSAGE_MAP()

  private:
    // The record the cells show: the document's working copy when there is a document (NULL
    // once its data are released), else the record given by SetParamData.
    CMotionAxisCommonParam* Data() const;
    // A travel row of an encoder counted in pulses: shown, but not to be edited.
    bool IsLockedRow(ROWCOL nRow) const;
    // The next shown row that can take the current cell; from row 15 on Return stays.
    ROWCOL RowAfterReturn(ROWCOL nRow) override;
    CString RangeHintText(const double* pMin, const double* pMax) override;
    void StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    bool IsRangeCheckedRow(ROWCOL nRow) const override;
    bool PastedTextFits(ROWCOL nRow, ROWCOL nCol, const CString& text) override;
    UINT RowLabelTextId(ROWCOL nRow) const override;
    CString ValueCellText(ROWCOL nRow, ROWCOL nCol) override;
    BOOL StoreValueCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;

    CMotionAxisCommParamDoc* m_pDocument = nullptr;
    CMotionAxisCommonParam* m_pData = nullptr;
    UINT m_nFontResourceId = 0;
};
