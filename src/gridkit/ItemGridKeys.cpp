/*
 * Gives four keys a grid meaning ahead of the kit: Return runs the callback, while Home, End and
 * Delete act on the grid unless a cell is being edited.
 */
#include "gridkit/ItemGridKeys.h"

#include "gridkit/GridWndHandler.h"
#include "mfc/TChar.h"

namespace itemgridkeys {

namespace {
constexpr UINT kCellFlags = 10;
} // namespace

BOOL FilterKeyDown(CGXGridCore& grid, MSG* pMsg, BOOL editing, ROWCOL lastRow,
                   const std::function<BOOL(ROWCOL, ROWCOL)>& onReturn, BOOL& handled) {
    // Cleared first so that the caller can tell a FALSE from `onReturn`, which is final, from a
    // FALSE for a key left alone.
    handled = FALSE;
    if (pMsg == nullptr || pMsg->message != WM_KEYDOWN)
        return FALSE;
    ROWCOL r = 0, c = 0;
    grid.GetCurrentCell(r, c);
    switch (pMsg->wParam) {
    case VK_RETURN:
        if (c < 1)
            return FALSE;
        handled = TRUE;
        return onReturn(r, c);
    case VK_HOME:
        if (editing)
            return FALSE;
        grid.SetTopRow(1);
        grid.SetCurrentCell(1, c, kCellFlags);
        break;
    case VK_END:
        if (editing)
            return FALSE;
        grid.SetCurrentCell(lastRow, c, kCellFlags);
        break;
    case VK_DELETE:
        if (editing)
            return FALSE;
        grid.Clear(FALSE);
        break;
    default:
        return FALSE;
    }
    handled = TRUE;
    return TRUE;
}

} // namespace itemgridkeys
