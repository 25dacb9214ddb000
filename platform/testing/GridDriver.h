// The user working in one grid window: clicks cells, types and leaves a cell, presses keys
// (each seen first by the windows' PreTranslateMessage, as a message loop does), selects by
// dragging, copies and pastes, drags an auto-fill, and reads back what a cell shows. Every
// action goes through the grid's window messages or the commands a view gives the grid.
#pragma once

#include "grid/GXGridWnd.h"
#include "mfc/CString.h"

namespace simuser {

class CGridDriver {
  public:
    explicit CGridDriver(CGXGridWnd& grid) : m_grid(grid) {}

    CGXGridWnd& Grid() { return m_grid; }

    // ---- mouse: FALSE when the cell has no place on the screen (out of range or hidden)
    BOOL Click(ROWCOL row, ROWCOL col, UINT keyFlags = 0);
    BOOL ShiftClick(ROWCOL row, ROWCOL col) { return Click(row, col, MK_SHIFT); }
    BOOL DoubleClick(ROWCOL row, ROWCOL col);
    BOOL RightClick(ROWCOL row, ROWCOL col);
    // Presses the button on the first cell, drags to the second and lets go.
    BOOL DragSelect(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right);
    BOOL TurnWheel(short delta);
    // The client point at the centre of a cell (scrolled into view first).
    BOOL CellPoint(ROWCOL row, ROWCOL col, CPoint& point);

    // ---- keyboard: TRUE when the key was handled before or by the grid window
    BOOL PressKey(UINT vk, UINT repeat = 1);
    // A whole key stroke: the key-down, then the key-up. TRUE when the key-down was handled.
    BOOL StrokeKey(UINT vk);
    // Types the characters of a UTF-8 text, one WM_CHAR each.
    void TypeText(const CString& text);
    // Leaves the cell being edited with the Enter key.
    BOOL LeaveCell() { return PressKey(VK_RETURN); }
    // Click, type, Enter: what a user does to change a cell.
    BOOL EnterText(ROWCOL row, ROWCOL col, const CString& text);

    // ---- commands of the view's edit menu, through the grid
    BOOL Copy() { return m_grid.Copy(); }
    BOOL Paste() { return m_grid.Paste(); }
    // Puts a text on the clipboard (as another program would) and pastes it at a cell.
    BOOL PasteText(ROWCOL row, ROWCOL col, const CString& text);
    BOOL Clear() { return m_grid.Clear(FALSE); }
    BOOL Undo() { return m_grid.Undo(); }
    BOOL Redo() { return m_grid.Redo(); }
    // Drags the fill handle of the source range out to the final range.
    BOOL AutoFill(const CGXRange& source, const CGXRange& final) {
        return m_grid.AutoFillDrag(source, final);
    }

    // ---- what the grid shows
    // The text a cell shows (its control's display text; a covered cell shows its top-left).
    CString ShownText(ROWCOL row, ROWCOL col);
    CString Value(ROWCOL row, ROWCOL col) { return m_grid.GetValueRowCol(row, col); }
    CGXStyle Style(ROWCOL row, ROWCOL col);
    COLORREF TextColor(ROWCOL row, ROWCOL col) { return Style(row, col).GetTextColor(); }
    COLORREF Interior(ROWCOL row, ROWCOL col) { return Style(row, col).GetInterior().GetColor(); }
    BOOL IsBold(ROWCOL row, ROWCOL col) { return Style(row, col).GetFont().GetBold(); }
    BOOL GetCurrentCell(ROWCOL& row, ROWCOL& col) { return m_grid.GetCurrentCell(row, col); }
    BOOL IsEditing() { return m_grid.IsActiveCurrentCell(); }
    // The text in the current cell's editor.
    CString EditText();
    // Paints the grid on a recording device context.
    void Paint(CDC& dc) { m_grid.OnGridDraw(&dc); }

  private:
    void Send(UINT message, WPARAM wParam, LPARAM lParam);
    BOOL Deliver(UINT message, WPARAM wParam, LPARAM lParam);

    CGXGridWnd& m_grid;
};

} // namespace simuser
