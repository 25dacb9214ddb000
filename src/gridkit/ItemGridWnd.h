// The base of the common-parameter grids: one row per item, a group column, a label column and
// one value column. It holds the owner and the editing state and runs Return while editing,
// the range hint on the arrow keys, the value cells' menu, clear, copy, paste and the wheel the
// same way for every family; the rows Return moves to, what a cleared cell stores and which
// pasted rows are range-checked are the family's.
#pragma once

#include <functional>

#include "gridkit/GridWndHandler.h"

class CItemGridWnd : public CGridWndHandler {
  public:
    CWnd* GetOwnerWnd() const { return m_pOwnerWnd; }

    // The label column's header and the value column's.
    CString GetColHeaderText(ROWCOL nCol) override;
    // Columns 0 and 1 the row's "group,label" text, the value column the item's text.
    CString GetCellText(ROWCOL nRow, ROWCOL nCol) override;
    // Only a value cell of an item row stores.
    BOOL StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) override;

    BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) override;
    // A selection starts only in a value column, showing the cell's range.
    BOOL OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) override;
    BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
    void OnCanceledEditing(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnEndEditing(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnRButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) override;
    CString GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) override;
    BOOL ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) override;
    BOOL PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range) override;
    // A pasted number outside a checked row's range is refused; anything else the kit pastes.
    BOOL PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                         const CGXStyle* pOldStyle) override;
    BOOL Clear(BOOL bStyleOrValue) override;
    // Redraws, then scrolls as the window's default handling does.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);

  protected:
    static constexpr UINT kCellFlags = 10;

    explicit CItemGridWnd(UINT cellMenu);

    // ---- shared set-up and cells
    // The kit's set-up of a grid of `rows` item rows: undo off with empty lists (the caller
    // turns it on when done), the wheel, the edit settings, the header row 26 and the item rows
    // 19 pixels high, the group column and two columns of the given widths (each `narrowing`
    // narrower on system version 6.1 with `narrowOnNewerSystems`), merged group texts, the
    // standard style in the font of `fontResId`, and the numeric cell control.
    void SetUpItemGrid(ROWCOL rows, const int (&widths)[3], bool narrowOnNewerSystems, UINT fontResId,
                       int narrowing = 15);
    // A cell's base style: centred; the group column merges equal texts; a value cell is a
    // drop-down list of the resource list `choiceList`, or a number when it is 0.
    static CGXStyle ItemCellStyle(ROWCOL nCol, UINT choiceList);
    // The group and label columns are disabled and the group texts blue; FALSE for a value cell,
    // which the family styles.
    static BOOL StyleLabelCell(CGXStyle& style, ROWCOL nCol);
    // Return (to RowAfterReturn), Home, End (to `endRow`) and Delete before the kit sees them;
    // any other message goes to the kit while its key handling is on.
    // `onReturn` (row, column), when given, takes Return's place and gives the result.
    BOOL PreTranslateItemKeys(MSG* pMsg, ROWCOL endRow,
                              const std::function<BOOL(ROWCOL, ROWCOL)>& onReturn = nullptr);

    // ---- hooks
    // The resource text of a row's "group,label"; 0 for a row that is no item.
    virtual UINT RowLabelTextId(ROWCOL nRow) const = 0;
    // The text of a value cell, and the store of one.
    virtual CString ValueCellText(ROWCOL nRow, ROWCOL nCol) = 0;
    virtual BOOL StoreValueCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) = 0;
    // The row Return while editing moves the current cell to.
    virtual ROWCOL RowAfterReturn(ROWCOL nRow) = 0;
    // The allowed range of a cell in the tool's status bar (empty for a cell without one).
    virtual void ShowRangeHint(ROWCOL nRow, ROWCOL nCol);
    // The status text of a cell's bounds; by default whole numbers.
    virtual CString RangeHintText(const double* pMin, const double* pMax);
    // Stores a cleared cell's default text.
    virtual void StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) = 0;
    // Rows whose pasted numbers are held to the cell's range.
    virtual bool IsRangeCheckedRow(ROWCOL nRow) const = 0;
    // Whether a pasted text of a checked row lies within the cell's range.
    virtual bool PastedTextFits(ROWCOL nRow, ROWCOL nCol, const CString& text);
    // Whether a pasted text of an unchecked row with a range reads as a number of its cell.
    bool PastedTextIsANumber(ROWCOL nRow, ROWCOL nCol, const CString& text);

    CWnd* m_pOwnerWnd = nullptr;
    BOOL m_bEditing = FALSE;

  private:
    const UINT m_nCellMenu;
};
