// The editing mechanics the positioning-step grids share: their key filter, the Return key
// while a cell is edited, auto-fill by copy or by arithmetic series, the range check of pasted
// cells and the context menus. Each grid keeps its own columns, texts and rules; these
// operations only take what differs as arguments.
#pragma once

#include <functional>

#include "gridkit/GridWndHandler.h"

class CStepGridEditing {
  public:
    // ---- set-up
    // Places the grid window as CGridWndHandler::PlaceGridWindow does and lets the kit
    // initialise it; FALSE, with nothing initialised, when the window could not be made.
    static BOOL CreateGridWindow(CGXGridWnd& grid, DWORD style, CWnd* pParent, BOOL bPrint, UINT id);
    // The kit settings of a step grid: undo off with empty lists, no header marking, no moving
    // or tracking of rows and columns, cell selection, Excel-like fill and current cell.
    static void ApplyKitSettings(CGXGridWnd& grid);
    // Header row and step rows, `colCount` columns of the given widths (colCount + 1 of them).
    static void LayOutCells(CGXGridWnd& grid, LONG steps, ROWCOL colCount, const int* widths);
    // The standard style's font from a "face,size" text (size 9 without one), centred.
    static void ApplyStandardFont(CGXGridWnd& grid, UINT fontTextId);
    // The status-bar hint of a cell: its range in the axis unit, or an empty text.
    static void ShowRangeHint(CGridWndHandler& grid, ROWCOL nRow, ROWCOL nCol, DWORD unitCode, int kind);

    // ---- editing
    // Return, Home, End and Delete as a step grid's key filter handles them; TRUE with the
    // filter's answer in `result` when the key was one of them, FALSE for any other message.
    static BOOL FilterKeyDown(CGXGridWnd& grid, MSG* pMsg, BOOL editing, ROWCOL lastCol, BOOL& result);
    // Return while a cell is edited moves the current cell one row down, or keeps it on the
    // last row; TRUE when it did (columns 1 and higher).
    static BOOL MoveOnReturn(CGXGridWnd& grid);
    // Fills the rows below the source range of one column in one transaction ("AutoFill"):
    // numeric columns by copy of one cell or by the series of the first two, held to each
    // row's range; other columns by copy of the source's top cell. Rows `canFill` refuses take
    // nothing.
    static void AutoFill(CGridWndHandler& grid, const CGXRange& rgFinal, const CGXRange& rgStart,
                         const std::function<bool(ROWCOL)>& isNumericCol,
                         const std::function<CString(const double*, ROWCOL)>& formatValue,
                         const std::function<bool(ROWCOL)>& canFill);
    // The first popup of a context menu at a screen point; its commands go to the main window,
    // which routes them to the active view.
    static void TrackContextMenu(UINT menuId, CPoint screen);
    // A click on the corner cell opens `menuId` at that cell's bottom-left corner; TRUE when it
    // did.
    static BOOL OpenCornerMenu(CGXGridWnd& grid, CPoint point, UINT menuId);
};
