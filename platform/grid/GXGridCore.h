// The grid core: rows, columns, their sizes and visibility, covered cells, the cells'
// styles, registered controls, the current cell and its editing, selections, clipboard
// text, transactions with undo, and painting and printing (recorded on a CDC).
//
// Where a cell's style comes from: ComposeStyleRowCol starts from the standard style, adds
// the header style for row 0 and column 0, the column's and the row's base styles
// (GetStyleRowCol with nType -1), then the cell's own style (GetStyleRowCol with nType 0).
// Where a change goes: SetStyleRange and SetValueRange call StoreStyleRowCol for each cell.
// The core keeps what StoreStyleRowCol is given and answers GetStyleRowCol from it; a grid
// that keeps no cell data overrides both.
//
// The editing flow: typing into the current cell asks OnStartEditing and activates the
// cell's control. Leaving the cell (SetCurrentCell to another cell, MoveCurrentCell, Enter,
// Tab, TransferCurrentCell(TRUE)) asks the control's OnValidate, which asks OnValidateCell;
// FALSE keeps the current cell. An accepted, changed text is stored through the control's
// Store (SetValueRange, one undo entry), then OnEndEditing. Escape discards the edit and
// calls OnCanceledEditing.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "grid/GXGridParam.h"
#include "grid/GXRange.h"
#include "grid/GXRangeList.h"
#include "grid/GXStyle.h"
#include "grid/GridDefs.h"
#include "mfc/Gdi.h"
#include "mfc/Geometry.h"

class CGXControl;
class CWnd;

class CGXGridCore {
  public:
    CGXGridCore();
    virtual ~CGXGridCore();
    CGXGridCore(const CGXGridCore&) = delete;
    CGXGridCore& operator=(const CGXGridCore&) = delete;

    // The window this core draws in (set by CGXGridWnd).
    CWnd* GridWnd() const { return m_pGridWnd; }
    void SetGridWnd(CWnd* pWnd) { m_pGridWnd = pWnd; }

    // ------------------------------------------------------------------ set-up
    // Registers the kit's own controls and marks the grid ready for input.
    virtual void Initialize();
    CGXGridParam* GetParam() { return &m_param; }
    void EnableWheelMouse(BOOL enable) { m_bWheelMouse = enable; }
    void SetMergeCellsMode(WORD mode, BOOL bRedraw = TRUE);
    WORD GetMergeCellsMode() const { return m_wMergeMode; }
    // While updating is locked the grid draws nothing (no redraw is recorded); returns the
    // previous lock state.
    BOOL LockUpdate(BOOL bLock = TRUE) {
        const BOOL was = m_bLockUpdate;
        m_bLockUpdate = bLock ? TRUE : FALSE;
        return was;
    }
    BOOL IsLockUpdate() const { return m_bLockUpdate; }
    void SetZoom(int percent) { m_nZoom = percent; }
    int GetZoom() const { return m_nZoom; }
    // Ready for input (after Initialize); read by the family grids' key filters.
    BOOL m_bInitDone = FALSE;
    // Whether the window's key pre-translation runs the kit's key handling.
    BOOL m_bPreTranslateKeys = TRUE;
    // A grid-wide option word that the family grids set (to 8); kept, not acted on.
    UINT m_nCoreOption = 0;

    // ------------------------------------------------------------------ rows and columns
    virtual BOOL SetRowCount(ROWCOL nRows, UINT flags = GX_UPDATENOW);
    virtual BOOL SetColCount(ROWCOL nCols, UINT flags = GX_UPDATENOW);
    virtual ROWCOL GetRowCount() { return m_nRows; }
    virtual ROWCOL GetColCount() { return m_nCols; }
    BOOL SetRowHeight(ROWCOL nFrom, ROWCOL nTo, int nHeight, int* = nullptr, UINT flags = GX_UPDATENOW,
                      GXCmdType ctCmd = gxDo);
    BOOL SetColWidth(ROWCOL nFrom, ROWCOL nTo, int nWidth, int* = nullptr, UINT flags = GX_UPDATENOW,
                     GXCmdType ctCmd = gxDo);
    void SetDefaultRowHeight(int nHeight) { m_nDefaultRowHeight = nHeight; }
    void SetDefaultColWidth(int nWidth) { m_nDefaultColWidth = nWidth; }
    // 0 for a hidden row or column.
    virtual int GetRowHeight(ROWCOL nRow);
    virtual int GetColWidth(ROWCOL nCol);
    BOOL HideRows(ROWCOL nFrom, ROWCOL nTo, BOOL bHide = TRUE, void* = nullptr, UINT flags = GX_UPDATENOW,
                  GXCmdType ctCmd = gxDo);
    BOOL HideCols(ROWCOL nFrom, ROWCOL nTo, BOOL bHide = TRUE, void* = nullptr, UINT flags = GX_UPDATENOW,
                  GXCmdType ctCmd = gxDo);
    // The entries the core holds for particular rows (sizes, hidden rows, row styles, cells);
    // rows given one size together count once.
    size_t GetRowStateCount() const;
    BOOL IsRowHidden(ROWCOL nRow) const { return m_hiddenRows.count(nRow) != 0; }
    BOOL IsColHidden(ROWCOL nCol) const { return m_hiddenCols.count(nCol) != 0; }
    // Frozen rows/columns stay in place when the grid scrolls; header rows/columns are frozen
    // rows/columns drawn as headers.
    BOOL SetFrozenRows(ROWCOL nFrozenRows, ROWCOL nHeaderRows = 0, UINT flags = GX_UPDATENOW);
    BOOL SetFrozenCols(ROWCOL nFrozenCols, ROWCOL nHeaderCols = 0, UINT flags = GX_UPDATENOW);
    ROWCOL GetFrozenRows() const { return m_nFrozenRows; }
    ROWCOL GetFrozenCols() const { return m_nFrozenCols; }
    ROWCOL GetHeaderRows() const { return m_nHeaderRows; }
    ROWCOL GetHeaderCols() const { return m_nHeaderCols; }

    // Covered cells: the range is drawn and edited as its top-left cell. A range reaching past
    // the last row or column is cut there; one that starts past them is refused.
    BOOL SetCoveredCellsRowCol(ROWCOL nRow, ROWCOL nCol, ROWCOL nToRow, ROWCOL nToCol,
                               UINT flags = GX_UPDATENOW, GXCmdType ctCmd = gxDo);
    // The covered range a cell lies in, or nullptr.
    CGXRange* GetCoveredCellsRowCol(ROWCOL nRow, ROWCOL nCol, CGXRange& range);

    // ------------------------------------------------------------------ scrolling and geometry
    BOOL SetTopRow(ROWCOL nRow, UINT flags = GX_UPDATENOW, BOOL bUpdate = TRUE);
    BOOL SetLeftCol(ROWCOL nCol, UINT flags = GX_UPDATENOW, BOOL bUpdate = TRUE);
    ROWCOL GetTopRow() const { return m_nTopRow; }
    ROWCOL GetLeftCol() const { return m_nLeftCol; }
    ROWCOL GetLastVisibleRow();
    ROWCOL GetLastVisibleCol();
    BOOL ScrollCellInView(ROWCOL nRow, ROWCOL nCol, UINT flags = GX_UPDATENOW);
    // Client rectangle of a cell (of its covered range); empty for a cell scrolled away or hidden.
    CRect CalcRectFromRowCol(ROWCOL nRow, ROWCOL nCol);
    CRect CalcRectFromRowCol(ROWCOL nFromRow, ROWCOL nFromCol, ROWCOL nToRow, ROWCOL nToCol);
    // The row or column under a client point; GX_INVALID outside the cells.
    ROWCOL CalcClientRowFromPt(CPoint point);
    ROWCOL CalcClientColFromPt(CPoint point);
    CRect GetGridRect();

    // ------------------------------------------------------------------ styles
    CGXStyle& StandardStyle() { return m_standardStyle; }
    void ChangeStandardStyle(const CGXStyle& style, GXModifyType mt = gxOverride, UINT flags = GX_UPDATENOW);
    CGXStyle& ColHeaderStyle() { return m_colHeaderStyle; }
    CGXStyle& RowHeaderStyle() { return m_rowHeaderStyle; }
    void ChangeColHeaderStyle(const CGXStyle& style, GXModifyType mt = gxOverride, UINT flags = GX_UPDATENOW);
    void ChangeRowHeaderStyle(const CGXStyle& style, GXModifyType mt = gxOverride, UINT flags = GX_UPDATENOW);
    CGXStyle* CreateStyle() { return new CGXStyle; }
    void RecycleStyle(CGXStyle* pStyle) { delete pStyle; }
    // Everything a cell's look and value is made of (see the file's opening comment).
    virtual void ComposeStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle* pStyle, BOOL bApplyBaseStyles = TRUE);
    // The composed style of a cell, valid until the next call.
    const CGXStyle& LookupStyleRowCol(ROWCOL nRow, ROWCOL nCol);
    CString GetValueRowCol(ROWCOL nRow, ROWCOL nCol);
    CString GetExpressionRowCol(ROWCOL nRow, ROWCOL nCol) { return GetValueRowCol(nRow, nCol); }
    // The cell's own style; TRUE when it has one. nType -1 asks for a row's (nCol 0) or a
    // column's (nRow 0) base style.
    virtual BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt = gxCopy,
                                int nType = 0);
    virtual BOOL StoreStyleRowCol(ROWCOL nRow, ROWCOL nCol, const CGXStyle* pStyle,
                                  GXModifyType mt = gxOverride, int nType = 0);
    // Changes every cell of the range (or the row, column or table base style for such a
    // range); TRUE when every cell took the change.
    virtual BOOL SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mt = gxOverride,
                               int nType = 0, UINT flags = GX_UPDATENOW, GXCmdType ctCmd = gxDo);
    BOOL SetStyleRange(const CGXRange& range, const CGXStyle* pStyle, GXModifyType mt = gxOverride,
                       int nType = 0, UINT flags = GX_UPDATENOW, GXCmdType ctCmd = gxDo);
    BOOL SetValueRange(const CGXRange& range, const CString& value, GXModifyType mt = gxOverride,
                       int nType = 0, UINT flags = GX_UPDATENOW, GXCmdType ctCmd = gxDo);
    BOOL SetValueRange(const CGXRange& range, LPCTSTR value, GXModifyType mt = gxOverride, int nType = 0,
                       UINT flags = GX_UPDATENOW, GXCmdType ctCmd = gxDo);
    BOOL SetValueRange(const CGXRange& range, double value, GXModifyType mt = gxOverride, int nType = 0,
                       UINT flags = GX_UPDATENOW, GXCmdType ctCmd = gxDo);
    BOOL SetValueRange(const CGXRange& range, LONG value, GXModifyType mt = gxOverride, int nType = 0,
                       UINT flags = GX_UPDATENOW, GXCmdType ctCmd = gxDo);
    BOOL SetValueRange(const CGXRange& range, DWORD value, GXModifyType mt = gxOverride, int nType = 0,
                       UINT flags = GX_UPDATENOW, GXCmdType ctCmd = gxDo);
    // Brushes and fonts the controls draw with, cached by the grid.
    CBrush* LookupOrCreateBrush(const CGXBrush& brush);
    CFont* LookupOrCreateFont(const CGXFont& font);

    // ------------------------------------------------------------------ controls
    // The grid owns every registered control and deletes it with itself; registering
    // another control under a used identifier replaces (and deletes) the old one when
    // bForceReplace is set, else it is refused.
    BOOL RegisterControl(WORD nID, CGXControl* pControl, BOOL bDefault = FALSE, BOOL bForceReplace = TRUE);
    CGXControl* GetRegisteredControl(WORD nID);
    // The control that the cell's style names; NULL when none is registered under it.
    virtual CGXControl* GetControl(ROWCOL nRow, ROWCOL nCol);

    // ------------------------------------------------------------------ current cell and editing
    // Makes a cell current: leaving the old one validates and stores its edit (FALSE keeps
    // it current). Setting the current cell again commits a changed edit there.
    virtual BOOL SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags = GX_SCROLLINVIEW | GX_UPDATENOW);
    BOOL GetCurrentCell(ROWCOL& nRow, ROWCOL& nCol);
    BOOL GetCurrentCell(ROWCOL* pRow, ROWCOL* pCol);
    BOOL IsCurrentCell(ROWCOL nRow, ROWCOL nCol);
    BOOL IsCurrentCell() const { return m_bCurrentCell; }
    CGXControl* GetCurrentCellControl();
    void ResetCurrentCell(BOOL bStore = TRUE);
    // Moves the current cell one or more cells (GX_UP, GX_LEFT, GX_DOWN, GX_RIGHT, ...),
    // skipping hidden rows and columns; FALSE when it could not move.
    virtual BOOL MoveCurrentCell(int direction, UINT nCell = 1, BOOL bCanSelectRange = FALSE);
    // With bSaveAndValidate: validate and store a changed edit and end editing; FALSE when
    // the cell refused the text. Without: put the stored value back into the control.
    BOOL TransferCurrentCell(BOOL bSaveAndValidate = TRUE, UINT flags = GX_UPDATENOW,
                             BOOL bCreateHint = TRUE);
    // Cancels the edit of the current cell: the stored value comes back.
    void CancelEditing();
    // Activates the current cell's control for editing (F2, double click).
    BOOL StartEditingCurrentCell();
    BOOL IsActiveCurrentCell();

    virtual BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol);
    virtual BOOL OnEndEditing(ROWCOL nRow, ROWCOL nCol);
    virtual void OnCanceledEditing(ROWCOL nRow, ROWCOL nCol);
    virtual BOOL OnValidateCell(ROWCOL nRow, ROWCOL nCol);
    virtual void OnModifyCell(ROWCOL nRow, ROWCOL nCol);
    virtual BOOL OnLeftCell(ROWCOL nRow, ROWCOL nCol, ROWCOL nNewRow, ROWCOL nNewCol);
    virtual void OnMovedCurrentCell(ROWCOL nRow, ROWCOL nCol);
    virtual void OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol);

    // ------------------------------------------------------------------ keys and mouse
    // The kit's key handling: the current cell's control first, then moving and editing.
    virtual BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt = 1, UINT flags = 0);
    // Asked when the mouse goes down on a cell; FALSE: no selection starts and the current
    // cell stays.
    virtual BOOL OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point);
    virtual BOOL OnLButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt);
    virtual BOOL OnLButtonDblClkRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt);
    virtual BOOL OnRButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt);
    // The mouse as the grid window hands it on.
    void DoLButtonDown(UINT nFlags, CPoint point);
    void DoLButtonUp(UINT nFlags, CPoint point);
    void DoLButtonDblClk(UINT nFlags, CPoint point);
    void DoRButtonDown(UINT nFlags, CPoint point);
    void DoRButtonUp(UINT nFlags, CPoint point);
    // With the left button down: dragging over cells selects the range from the pressed cell.
    void DoMouseMove(UINT nFlags, CPoint point);
    // Scrolls by whole rows (three a notch); FALSE without wheel support.
    BOOL DoMouseWheel(UINT nFlags, short zDelta, CPoint pt);

    // ------------------------------------------------------------------ selection
    void SelectRange(const CGXRange& range, BOOL bSelect = TRUE, BOOL bUpdate = TRUE);
    void SetSelection(POSITION pos, ROWCOL nTop = 0, ROWCOL nLeft = 0, ROWCOL nBottom = 0, ROWCOL nRight = 0);
    void ClearSelection() { SelectRange(CGXRange().SetTable(), FALSE); }
    BOOL IsSelectedRowCol(ROWCOL nRow, ROWCOL nCol);
    // Copies the selection into `list`; with bCanUseCurrentCell the current cell when
    // nothing is selected. TRUE when the list holds a range.
    BOOL CopyRangeList(CGXRangeList& list, BOOL bCanUseCurrentCell);

    // ------------------------------------------------------------------ clipboard text
    // Cells as text: columns separated by a tab, rows ended by "\r\n".
    virtual BOOL Copy();
    virtual BOOL CopyRange(const CGXRangeList& selList);
    virtual CString GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol);
    CString CopyTextToString(const CGXRange& range);
    virtual BOOL Paste();
    // Pastes a block of text with its top-left cell at the range's top-left cell (1 where
    // the range gives 0); reads at most `size` bytes and stops at a NUL.
    virtual BOOL PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range);
    virtual BOOL PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                                 const CGXStyle* pOldStyle);
    // Rows and columns of a text block; nRows and nCols stay as they are for an empty block.
    BOOL CalcBufferDimension(LPCTSTR psz, DWORD size, ROWCOL& nRows, ROWCOL& nCols);
    virtual BOOL ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue);
    virtual BOOL Clear(BOOL bStyleOrValue = TRUE);

    // ------------------------------------------------------------------ auto-fill
    virtual BOOL OnStartAutoFillSelection(CGXRange& rgStart, UINT& flags, CPoint& pt);
    // Fills rgFinal from the source rgStart: a numeric series when the source has two or
    // more numbers, else copies of the source.
    virtual void DoAutoFill(CGXRange& rgFinal, CGXRange& rgStart);
    // The user drags the fill handle of rgStart out to rgFinal; only a grid that set its
    // Excel-like fill flags has a fill handle (FALSE otherwise).
    BOOL AutoFillDrag(const CGXRange& rgStart, const CGXRange& rgFinal);

    // ------------------------------------------------------------------ transactions and undo
    // Changes between BeginTrans and CommitTrans are one undo entry; Rollback undoes them.
    void BeginTrans(LPCTSTR pszDescription);
    void CommitTrans();
    void Rollback();
    BOOL IsInTrans() const { return !m_trans.empty(); }
    virtual BOOL Undo();
    virtual BOOL Redo();
    BOOL CanUndo() { return m_param.GetUndoCount() > 0; }
    BOOL CanRedo() { return m_param.GetRedoCount() > 0; }

    // ------------------------------------------------------------------ drawing
    // Draws every visible cell on pDC (recorded). Cells are drawn by their controls; the
    // selection and the current cell are marked by DrawInvertCell.
    virtual void OnGridDraw(CDC* pDC);
    virtual void DrawInvertCell(CDC* pDC, ROWCOL nRow, ROWCOL nCol, CRect rectItem);
    virtual void Redraw(UINT flags = GX_INVALIDATE, BOOL bCreateHint = TRUE);
    void RedrawRowCol(const CGXRange& range, UINT flags = GX_INVALIDATE, BOOL bCreateHint = TRUE);
    void RedrawRowCol(ROWCOL nRow, ROWCOL nCol, UINT flags = GX_INVALIDATE, BOOL bCreateHint = TRUE);
    void RedrawRowCol(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight, UINT flags, BOOL bCreateHint);
    // What was redrawn since the last ResetRedrawLog: the whole grid, or these ranges.
    int GetRedrawCount() const { return m_nRedraws; }
    const std::vector<CGXRange>& GetRedrawnRanges() const { return m_redrawn; }
    void ResetRedrawLog();

    // ------------------------------------------------------------------ printing
    // Lays out pages of rows and of columns that fit the print rectangle less the margins,
    // each repeating row 0 and the frozen columns; sets the print information's page range.
    virtual void OnGridBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnGridPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    // Draws the page pInfo->m_nCurPage (recorded on pDC).
    virtual void OnGridPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnGridEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    BOOL IsPrinting() const { return m_bPrinting; }
    int GetPrintPageCount() const {
        return static_cast<int>(m_pageFirstRows.size() * m_pageFirstCols.size());
    }

  protected:
    // Records a cell change for undo (or the transaction) and stores it.
    BOOL StoreWithUndo(ROWCOL nRow, ROWCOL nCol, const CGXStyle& style, GXModifyType mt, int nType,
                       GXCmdType ctCmd);
    void ApplyUndoEntry(const CGXUndoEntry& entry, bool backwards);
    void DrawCells(CDC* pDC, const std::vector<ROWCOL>& rows, const std::vector<ROWCOL>& cols, CPoint origin);
    CGXRange Bounded(const CGXRange& range);
    // The top-left cell of the covered range a cell lies in (the cell itself when none).
    void TopLeftOfCovered(ROWCOL& nRow, ROWCOL& nCol);
    void RegisterKitControls();

    CWnd* m_pGridWnd = nullptr;
    CGXGridParam m_param;
    ROWCOL m_nRows = 0;
    ROWCOL m_nCols = 0;
    int m_nDefaultRowHeight = 19;
    int m_nDefaultColWidth = 64;
    std::map<ROWCOL, int> m_rowHeights;
    std::map<ROWCOL, int> m_colWidths;
    std::set<ROWCOL> m_hiddenRows;
    std::set<ROWCOL> m_hiddenCols;
    ROWCOL m_nFrozenRows = 0, m_nHeaderRows = 0;
    ROWCOL m_nFrozenCols = 0, m_nHeaderCols = 0;
    ROWCOL m_nTopRow = 1;
    ROWCOL m_nLeftCol = 1;
    std::vector<CGXRange> m_covered;
    WORD m_wMergeMode = 0;
    int m_nZoom = 100;
    BOOL m_bWheelMouse = FALSE;
    BOOL m_bLockUpdate = FALSE;

    CGXStyle m_standardStyle;
    CGXStyle m_colHeaderStyle;
    CGXStyle m_rowHeaderStyle;
    CGXStyle m_lookupStyle;
    std::map<std::pair<ROWCOL, ROWCOL>, CGXStyle> m_cells;
    std::map<ROWCOL, CGXStyle> m_rowStyles;
    std::map<ROWCOL, CGXStyle> m_colStyles;
    std::map<WORD, CGXControl*> m_controls;
    std::map<COLORREF, std::unique_ptr<CBrush>> m_brushes;
    std::vector<std::pair<CGXFont, std::unique_ptr<CFont>>> m_fonts;

    BOOL m_bCurrentCell = FALSE;
    ROWCOL m_nCurRow = 0;
    ROWCOL m_nCurCol = 0;
    CGXControl* m_pCurControl = nullptr;
    int m_nSetCurrentDepth = 0;
    BOOL m_bTransferring = FALSE;

    // Mouse state between button down and up.
    BOOL m_bLButtonDown = FALSE;
    BOOL m_bDragSelecting = FALSE;
    ROWCOL m_nHitRow = GX_INVALID, m_nHitCol = GX_INVALID;
    ROWCOL m_nRHitRow = GX_INVALID, m_nRHitCol = GX_INVALID;

    std::vector<CGXUndoEntry> m_trans;        // open transactions, innermost last
    std::vector<CGXUndoEntry> m_pendingEntry; // the changes of a SetStyleRange under way
    BOOL m_bReplaying = FALSE;

    int m_nRedraws = 0;
    std::vector<CGXRange> m_redrawn;

    BOOL m_bPrinting = FALSE;
    std::vector<ROWCOL> m_pageFirstRows;
    std::vector<ROWCOL> m_pageFirstCols;

  private:
    // Rows and columns mirror each other: these helpers take the direction, and the row and
    // column members call them.
    enum class Axis { rows, cols };
    struct AxisState {
        ROWCOL& count;
        ROWCOL& frozen;
        ROWCOL& header;
        ROWCOL& first; // the first scrolled one: the top row or the left column
        int& defaultSize;
        std::map<ROWCOL, int>& sizes;
        std::set<ROWCOL>& hidden;
    };
    AxisState State(Axis axis);
    // Through the virtual GetRowHeight or GetColWidth, as a grid may override them.
    int SizeOf(Axis axis, ROWCOL n) { return axis == Axis::rows ? GetRowHeight(n) : GetColWidth(n); }
    int StoredSize(Axis axis, ROWCOL n);
    BOOL SetSizes(Axis axis, ROWCOL nFrom, ROWCOL nTo, int nSize, UINT flags);
    BOOL SetHidden(Axis axis, ROWCOL nFrom, ROWCOL nTo, BOOL bHide, UINT flags);
    BOOL SetFrozen(Axis axis, ROWCOL nFrozen, ROWCOL nHeader, UINT flags);
    BOOL SetFirstScrolled(Axis axis, ROWCOL n, UINT flags);
    ROWCOL LastVisible(Axis axis);
    // Scrolls without redrawing; TRUE when it moved.
    BOOL ScrollInView(Axis axis, ROWCOL n);
    // Where a row or column starts in the client area; false when it is scrolled away.
    bool StartOf(Axis axis, ROWCOL n, int& pos);
    int SpanOf(Axis axis, ROWCOL nFrom, ROWCOL nTo);
    ROWCOL IndexAt(Axis axis, int pos);
    // The frozen ones and the scrolled ones from the first up to `last`.
    void AppendShown(Axis axis, ROWCOL last, std::vector<ROWCOL>& out);
    // From `from` (not itself), the n-th row or column the current cell can go to, keeping the
    // other index; `none` when there is no such one.
    ROWCOL StepCurrent(Axis axis, long long from, bool forward, UINT n, ROWCOL other, ROWCOL none);
};
