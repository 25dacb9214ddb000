/*
 * Screens key presses ahead of the kit combo box, keeping two of them for the grid.
 */
#include "gridkit/ComboBoxWnd.h"

#include "grid/GXGridCore.h"

CComboBoxWnd::CComboBoxWnd(CGXGridCore* pGrid) : CGXComboBoxWnd(pGrid) {}

CComboBoxWnd::~CComboBoxWnd() = default;

BOOL CComboBoxWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_LEFT || nChar == VK_RIGHT) {
        if (Grid() != nullptr)
            Grid()->MoveCurrentCell(nChar == VK_LEFT ? GX_LEFT : GX_RIGHT, 1, TRUE);
        // Counts as handled even without a grid, so the list never moves.
        return TRUE;
    }
    return CGXComboBoxWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}
