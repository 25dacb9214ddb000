// The base of every parameter grid. It keeps no cell data: the grid kit asks it for each
// cell's value and look, and it asks the family grid through the cell contract (the virtual
// operations below, in slot order). It styles the column-header row by the header state the
// family grid reports, checks an edited value against the range the family grid reports, and
// offers the value formatting, parsing and scaling the family grids share.
#pragma once

#include <functional>

#include "grid/GridKit.h"
#include "mfc/CString.h"

class CGridWndHandler : public CGXGridWnd {
  public:
    // TRUE when the kit finds something to copy: the selection, or the current cell when
    // nothing is selected; the views enable their copy command with it.
    BOOL HasCopyRange();
    ~CGridWndHandler() override;

    // ---- the cell contract and the shared helpers, in slot order
    virtual CString GetDefaultCellText(ROWCOL nRow, ROWCOL nCol);
    virtual CString GetColHeaderText(ROWCOL nCol);
    virtual CString GetCellText(ROWCOL nRow, ROWCOL nCol);
    virtual BOOL StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text);
    virtual CGXStyle GetCellStyle(ROWCOL nRow, ROWCOL nCol);
    virtual BOOL ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol);
    // The index of `text` among the non-empty lines of a "\n"-separated list; -1 when absent.
    virtual int FindChoiceIndex(const CString& choiceList, const CString& text);
    // The status-bar range text of bounds in display units; scaleKind 0 class A, 1 class B.
    virtual CString FormatRangeText(const double* pMin, const double* pMax, DWORD unitCode, int scaleKind);
    virtual CString FormatDoubleRangeText(const double* pMin, const double* pMax, DWORD, DWORD);
    // A stored integer as display text; scaleKind 1 class A, 2 class B.
    virtual CString FormatUnsignedValue(DWORD value, int scaleKind, DWORD unitCode);
    virtual CString FormatSignedValue(int value, int scaleKind, DWORD unitCode);
    virtual CString GetUnitText(int quantity, int axisUnit, int speedUnit);
    virtual CString FormatDoubleValue(double value, int quantity, int axisUnit, int speedUnit);
    // Display text to stored integer; always TRUE.
    virtual BOOL ParseCellValue(ROWCOL nRow, ROWCOL nCol, const CString& text, DWORD* pValue, DWORD unitCode,
                                int scaleKind);
    virtual BOOL ParseCellValue64(ROWCOL nRow, ROWCOL nCol, const CString& text, ULONGLONG* pValue,
                                  DWORD axisUnit, int scaleKind, DWORD speedUnit);
    // TRUE where the cell's store reads its text as a whole number; no cell by default.
    virtual BOOL HoldsIntegers(ROWCOL nRow, ROWCOL nCol);
    // The number a typed, pasted or filled text gives the cell, read as its range check and its
    // store both read it. FALSE for a text no range admits: a value that is not finite, a
    // hexadecimal text, or a point or an exponent where the cell holds whole numbers.
    BOOL ReadCellNumber(ROWCOL nRow, ROWCOL nCol, const CString& text, double* pValue);
    // Display value to stored integer, rounded to the nearest stored unit (halfway toward
    // zero); a value that does not fit saturates, a class-A value in 32 bits as a 64-bit
    // number whose low 32 bits are kept.
    virtual void DoubleToScaled(const double* pValue, DWORD* pResult, int scaleKind, DWORD unitCode);
    virtual void DoubleToScaled64(const double* pValue, ULONGLONG* pResult, int scaleKind, DWORD axisUnit,
                                  DWORD speedUnit);
    // The allowed range of a cell in display units; exactly TRUE asks for the comparison.
    virtual BOOL GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject);
    // One stored bound in display units: the lower when bMin is exactly 1, else the upper.
    virtual double ScaledRangeToDouble(int scaleKind, const DWORD* pMin, const DWORD* pMax, DWORD unitCode,
                                       BOOL bMin);
    virtual double ScaledRangeToDouble64(int scaleKind, const ULONGLONG* pMin, const ULONGLONG* pMax,
                                         DWORD unitCode, BOOL bMin);

    // ---- header state, which the header row's styling and its header control ask for; the
    // defaults answer for a grid of no family
    // The corner cell carries the header control, highlighted (FALSE).
    virtual BOOL HasCornerHeaderControl() const;
    // The corner cell is disabled (FALSE).
    virtual BOOL IsCornerDisabled() const;
    // Column 1 carries the header control while the header host mode is 0 (FALSE).
    virtual BOOL HasCol1HeaderControl() const;
    // The host mode the header row goes by: 0 in a view (-1, none).
    virtual int GetHeaderHostMode() const;
    // The column drawn highlighted while the header host mode is 0; FALSE, with `col` left as
    // it is, for a grid that highlights none (FALSE).
    virtual BOOL GetHeaderHighlightCol(LONG& col) const;
    // The look of the header control's triangle; a grid that shows a look of its own sets
    // `showAll` (non-zero: every row is shown), the plain look leaves it (kPlainTriangle).
    enum HeaderTriangle { kPlainTriangle, kBasicParamTriangle, kProfileTriangle };
    virtual HeaderTriangle GetHeaderTriangle(int& showAll) const;

    // ---- choice lists
    // The values the item of a choice cell may hold, `first` to `last` (indices of its list);
    // FALSE when the item takes every entry of its list (the default). The cell's drop-down
    // then offers the entries of those values only; a stored value outside them still shows.
    virtual BOOL GetChoiceRange(ROWCOL nRow, ROWCOL nCol, int& first, int& last);

    // ---- grid-kit operations
    BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt, int nType) override;
    BOOL StoreStyleRowCol(ROWCOL nRow, ROWCOL nCol, const CGXStyle* pStyle, GXModifyType mt,
                          int nType) override;
    BOOL OnValidateCell(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) override;
    BOOL ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) override;
    BOOL Clear(BOOL bStyleOrValue) override;
    BOOL PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                         const CGXStyle* pOldStyle) override;
    CString GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) override;
    BOOL Paste() override;

    // Styling of the header row.
    static constexpr COLORREF kHeaderTextColor = 0xFF0000;
    static constexpr COLORREF kHighlightTextColor = 0xFFFFFF;
    static constexpr COLORREF kHighlightInterior = 0xC56A31;
    static constexpr WORD kHeaderControl = 6239;

    // On screen the grid covers pParent: a dialog's control is only shown, a grid already on
    // its host's control is moved to (0, 0) with pParent's size and shown, and a grid without
    // a window is created there as pParent's child. For printing it is created as a
    // hidden-to-be child of the desktop, 500 by 500. FALSE when the window could not be made.
    static BOOL PlaceGridWindow(CGXGridWnd& grid, DWORD style, CWnd* pParent, BOOL bPrint, UINT id);

  protected:
    CGridWndHandler();

    // The host mode an owner gives a grid: 1 in a dialog (the detail dialog), 0 in a view;
    // any other owner, or none, leaves `hostMode` as it is.
    static void TakeHostModeFrom(const CWnd* owner, int& hostMode);
    // TRUE when a clipboard block fits the grid from the range's top-left cell (row and column 0
    // count as 1); otherwise message 6240 (too wide) or 6241 (too long) with the exclamation icon.
    BOOL PasteBlockFits(LPCTSTR psz, DWORD size, const CGXRange& range);
    // Clears the cells of `selList` back to their default texts in one transaction ("ClearCells")
    // under a long operation that may be rolled back: a cell whose control shows a text gets its
    // default text, which `storeDefault(row, col, text)` then stores. With `includedControlsOnly`
    // a style that does not include its control is passed over. FALSE when the operation was
    // broken off.
    BOOL ClearToDefaults(const CGXRangeList& selList, bool includedControlsOnly,
                         const std::function<void(ROWCOL, ROWCOL, const CString&)>& storeDefault);
    // Moves the highlighted header column to `col`, redrawing the old and the new column; TRUE.
    BOOL MoveHighlightCol(LONG& current, LONG& previous, LONG col);
    // Whether the window's class, or one of its bases, has this name: a grid recognises its
    // family's view without depending on it.
    static bool IsWindowOfClass(const CWnd* wnd, const char* className);
    // The first popup of a menu resource, tracked with the right button and owned by the main
    // window.
    void PopupFirstSubMenu(UINT menuId, CPoint screenPoint);
    // Whether a client point lies on the header cell of column 1.
    BOOL IsCol1HeaderPoint(CPoint point);
    // On the header cell of column 1 the menu opens below that cell; TRUE. Elsewhere FALSE.
    BOOL PopupCol1HeaderMenu(CPoint point, UINT menuId);
    // Redraws the grid, then the default wheel handling.
    BOOL RedrawAndWheel(UINT nFlags, short zDelta, CPoint pt);
    // While a whole column is selected through its header only that column is drawn inverted;
    // its last visible row then redraws the column that was highlighted before.
    void DrawInvertCellOfSelectedColumn(CDC* pDC, ROWCOL nRow, ROWCOL nCol, CRect rectItem,
                                        LONG prevHighlightCol);
    // Copies the selection, or else the current cell, as text without the header row and
    // column; a block selected through a column header loses its column beside the current
    // one. An active editor, or one without selection, copies its own text when it can. FALSE
    // when the clipboard cannot be had.
    BOOL CopyNarrowingColumnSelection();
    // ---- set-up shared by the basic-parameter grids
    // PlaceGridWindow with the basic-parameter grids' style.
    BOOL CreateBasicGridWindow(CWnd* pParent, BOOL bPrint, UINT id);
    // Once the grid is set up, the focus shows the current cell's range through `showRange`
    // (row, column) instead of the kit's focus handling; before, the kit handles it.
    void FocusShowingRange(CWnd* pOldWnd, const std::function<void(ROWCOL, ROWCOL)>& showRange);
    // The kit's start of a set-up: initialised, undo off with empty lists (the caller turns it
    // on when done), wheel on.
    void InitializeWithoutUndo();
    // The kit's set-up: undo off with empty lists (the caller turns it on when done), wheel
    // on, drawing technique 1, rows and columns fixed in place and size, Excel-like current
    // cell, activate-cell flags 8, one frozen column.
    void InitializeBasicGrid(UINT selectionFlags);
    // The font of a "face,size" resource text; size 9 when the text names no size.
    static CGXFont GridFontFromText(UINT textId);
    // Label columns and axis columns by host mode (a dialog's narrower), less 10 pixels for
    // each on system version 6.1 (three times that in a dialog); column 0 as wide as the
    // family's group labels need, in a view and in a dialog.
    void SetBasicGridColWidths(int hostMode, ROWCOL lastCol, int viewCol0 = 105, int dialogCol0 = 105);
    // Clears the selection, or else the current cell, inside the kit's long-operation frame.
    BOOL ClearSelectionOrCurrentCell(BOOL bStyleOrValue);
    // Pastes a clipboard block under a wait cursor when it fits the grid (PasteBlockFits).
    BOOL PasteFittingBlock(LPCTSTR psz, DWORD size, const CGXRange& range);
    // FALSE when the cell has a range and the pasted number lies outside it.
    BOOL PastedNumberFits(ROWCOL nRow, ROWCOL nCol, const CString& text);
    // Skips, silently, a pasted number outside the cell's range; else the kit pastes the cell.
    BOOL PasteTextWithinRange(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                              const CGXStyle* pOldStyle);
    // The shown rows and columns of a selection: hidden ones are left out.
    CGXRangeList ShownPartOf(const CGXRangeList& selList);
    // The first or the last shown row of 1 to lastRow; 0 when none is shown.
    ROWCOL FirstShownRow(ROWCOL lastRow) const;
    ROWCOL LastShownRow(ROWCOL lastRow) const;

  private:
    // Narrows a choice cell's list to the entries GetChoiceRange allows.
    void OfferChoicesInRange(ROWCOL nRow, ROWCOL nCol, CGXStyle& style);
};
