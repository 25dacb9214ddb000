// The grid's parameter object: settings, the selection and copy lists, the undo and redo
// lists and the properties. One per grid.
#pragma once

#include <vector>

#include "grid/GXProperties.h"
#include "grid/GXRangeList.h"
#include "grid/GXStyle.h"

// One cell change of an undo entry: what the cell held before and after.
struct CGXCellChange {
    ROWCOL nRow;
    ROWCOL nCol;
    CGXStyle before;
    CGXStyle after;
    BOOL bValue; // a change of the value only (before and after hold just the value)
};

// One undo entry: a user action or a committed transaction.
struct CGXUndoEntry {
    CString description;
    std::vector<CGXCellChange> changes;
};

class CGXGridParam {
  public:
    CGXGridParam() = default;

    // Undo and redo
    void EnableUndo(BOOL enable) { m_bUndoEnabled = enable ? TRUE : FALSE; }
    BOOL IsEnableUndo() const { return m_bUndoEnabled; }
    void EmptyUndoList() { m_undo.clear(); }
    void EmptyRedoList() { m_redo.clear(); }
    int GetUndoCount() const { return static_cast<int>(m_undo.size()); }
    int GetRedoCount() const { return static_cast<int>(m_redo.size()); }
    std::vector<CGXUndoEntry>& GetUndoList() { return m_undo; }
    std::vector<CGXUndoEntry>& GetRedoList() { return m_redo; }

    // Settings the family grids make; the stand-in keeps them and acts on those noted.
    void EnableMoveRows(BOOL enable) { m_bMoveRows = enable; }
    BOOL IsEnableMoveRows() const { return m_bMoveRows; }
    void EnableMoveCols(BOOL enable) { m_bMoveCols = enable; }
    BOOL IsEnableMoveCols() const { return m_bMoveCols; }
    // GX_SEL* flags: which selections the mouse and keyboard may make.
    void EnableSelection(WORD flags) { m_wSelection = flags; }
    WORD GetEnableSelection() const { return m_wSelection; }
    void EnableTrackColWidth(WORD flags) { m_wTrackColWidth = flags; }
    WORD GetEnableTrackColWidth() const { return m_wTrackColWidth; }
    void EnableTrackRowHeight(WORD flags) { m_wTrackRowHeight = flags; }
    WORD GetEnableTrackRowHeight() const { return m_wTrackRowHeight; }
    void SetExcelLikeCurrentCell(BOOL excel) { m_bExcelLikeCurrentCell = excel; }
    BOOL GetExcelLikeCurrentCell() const { return m_bExcelLikeCurrentCell; }
    void SetExcelLikeSelectionFrame(BOOL excel) { m_bExcelLikeSelectionFrame = excel; }
    BOOL GetExcelLikeSelectionFrame() const { return m_bExcelLikeSelectionFrame; }
    void SetExcelLikeFillFlags(WORD flags) { m_wExcelLikeFill = flags; }
    WORD GetExcelLikeFillFlags() const { return m_wExcelLikeFill; }
    void SetActivateCellFlags(UINT flags) { m_nActivateFlags = flags; }
    UINT GetActivateCellFlags() const { return m_nActivateFlags; }
    void SetNewGridLineMode(BOOL mode) { m_bNewGridLineMode = mode; }
    void SetDrawingTechnique(int technique) { m_nDrawingTechnique = technique; }
    int GetDrawingTechnique() const { return m_nDrawingTechnique; }
    void SetReadOnly(BOOL readOnly) { m_bReadOnly = readOnly ? TRUE : FALSE; }
    BOOL IsReadOnly() const { return m_bReadOnly; }
    // Whether copies include the row and column headers.
    void SetCopyHeaders(BOOL withHeaders) { m_bCopyHeaders = withHeaders; }
    BOOL GetCopyHeaders() const { return m_bCopyHeaders; }

    // The selection, and the list a copy collects its ranges in.
    CGXRangeList* GetRangeList() { return &m_selection; }
    CGXRangeList& GetCopyRangeList() { return m_copyList; }

    CGXProperties* GetProperties() { return &m_properties; }

    // Set by the kit when a copy marked ranges on the screen; a copy that finds it set
    // clears it and redraws.
    BOOL m_bRedrawAfterCopy = FALSE;

  private:
    BOOL m_bUndoEnabled = TRUE;
    std::vector<CGXUndoEntry> m_undo;
    std::vector<CGXUndoEntry> m_redo;
    BOOL m_bMoveRows = TRUE, m_bMoveCols = TRUE;
    WORD m_wSelection = GX_SELFULL;
    WORD m_wTrackColWidth = 1, m_wTrackRowHeight = 1;
    BOOL m_bExcelLikeCurrentCell = FALSE, m_bExcelLikeSelectionFrame = FALSE;
    WORD m_wExcelLikeFill = 0;
    UINT m_nActivateFlags = 0;
    BOOL m_bNewGridLineMode = FALSE;
    int m_nDrawingTechnique = 0;
    BOOL m_bReadOnly = FALSE;
    BOOL m_bCopyHeaders = FALSE;
    CGXRangeList m_selection;
    CGXRangeList m_copyList;
    CGXProperties m_properties;
};
