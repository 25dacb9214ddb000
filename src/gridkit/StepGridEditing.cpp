/*
 * Works on whichever grid is passed in and keeps no state of its own: cell values, ranges and the
 * current cell are read from that grid, and column rules arrive as arguments. The key filter
 * answers twice, by its return value for whether it claimed the key and through a reference for
 * what the message filter should report. Auto-fill sends each candidate text through one check,
 * write and store step inside a single transaction.
 */
#include "gridkit/StepGridEditing.h"

#include "HostServices.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ResourceText.h"
#include "foundation/StringTokenizer.h"
#include "grid/GXLongOperation.h"
#include "mfc/Exception.h"
#include "mfc/Menu.h"
#include "mfc/ModuleState.h"
#include "mfc/TChar.h"
#include "win/WinApi.h"

BOOL CStepGridEditing::CreateGridWindow(CGXGridWnd& grid, DWORD style, CWnd* pParent, BOOL bPrint, UINT id) {
    if (!CGridWndHandler::PlaceGridWindow(grid, style, pParent, bPrint, id))
        return FALSE;
    grid.Initialize();
    return TRUE;
}

void CStepGridEditing::ApplyKitSettings(CGXGridWnd& grid) {
    CGXGridParam* param = grid.GetParam();
    // Undo goes off before the lists are emptied, so nothing new is recorded in them.
    // RegisterStepControls turns undo on again, so whichever of the two runs last decides the
    // final state.
    param->EnableUndo(FALSE);
    param->EmptyUndoList();
    param->EmptyRedoList();
    param->SetDrawingTechnique(1);
    grid.EnableWheelMouse(TRUE);
    param->GetProperties()->SetMarkColHeader(FALSE);
    param->GetProperties()->SetMarkRowHeader(FALSE);
    param->EnableMoveRows(FALSE);
    param->EnableMoveCols(FALSE);
    param->EnableSelection(0x49);
    param->EnableTrackColWidth(0);
    param->EnableTrackRowHeight(0);
    param->SetExcelLikeFillFlags(1);
    param->SetActivateCellFlags(8);
    param->SetExcelLikeCurrentCell(TRUE);
}

void CStepGridEditing::LayOutCells(CGXGridWnd& grid, LONG steps, ROWCOL colCount, const int* widths) {
    grid.SetRowCount(static_cast<ROWCOL>(steps), 0);
    grid.SetColCount(colCount, 0);
    grid.SetRowHeight(0, 0, 35, nullptr, 0);
    // With no steps the row range would run backwards, from 1 to 0, so only the header height is
    // set.
    if (steps > 0)
        grid.SetRowHeight(1, static_cast<ROWCOL>(steps), 18, nullptr, 0);
    for (ROWCOL c = 0; c <= colCount; ++c)
        grid.SetColWidth(c, c, widths[c], nullptr, 0);
}

void CStepGridEditing::ApplyStandardFont(CGXGridWnd& grid, UINT fontTextId) {
    CStringTokenizer font(LoadResourceText(fontTextId), ",", "");
    // A text such as "Face,10" gives token 0 as the face and token 1 as the size; a single token
    // leaves the size at 9.
    DWORD size = 9;
    if (font.GetCount() >= 2)
        font.GetIntAt(1, &size);
    CGXStyle standard;
    standard.SetFont(CGXFont().SetFaceName(font.GetAt(0).GetString()).SetSize(static_cast<int>(size)))
        .SetVerticalAlignment(DT_VCENTER)
        .SetHorizontalAlignment(DT_CENTER);
    grid.ChangeStandardStyle(standard, gxOverride, 0);
}

void CStepGridEditing::ShowRangeHint(CGridWndHandler& grid, ROWCOL nRow, ROWCOL nCol, DWORD unitCode,
                                     int kind) {
    double lo = 0.0, hi = 0.0;
    BOOL reject = 0;
    if (grid.GetCellRange(nRow, nCol, &lo, &hi, &reject) != 0)
        SetStatusBarText(0, grid.FormatRangeText(&lo, &hi, unitCode, kind));
    else
        SetStatusBarText(0, CString());
}

BOOL CStepGridEditing::FilterKeyDown(CGXGridWnd& grid, MSG* pMsg, BOOL editing, ROWCOL lastCol,
                                     BOOL& result) {
    if (pMsg == nullptr || pMsg->message != WM_KEYDOWN)
        return FALSE;
    ROWCOL r = 0, c = 0;
    const BOOL current = grid.GetCurrentCell(r, c);
    switch (pMsg->wParam) {
    case VK_RETURN:
        if (c < 1) {
            result = TRUE;
        } else if (r + 1 <= grid.GetRowCount()) {
            // The caller's message itself is rewritten to Down, and the base class is called by
            // name so that an overriding PreTranslateMessage does not filter it again. With 5
            // rows, row 4 gives 5 <= 5 and moves; row 5 gives 6 and stays.
            pMsg->wParam = VK_DOWN;
            result = grid.CGXGridWnd::PreTranslateMessage(pMsg);
        } else {
            grid.SetCurrentCell(r, c, GX_SCROLLINVIEW | GX_UPDATENOW);
            result = TRUE;
        }
        return TRUE;
    case VK_HOME:
        // While a cell is edited, Home, End and Delete belong to its text, so the key is left
        // unclaimed.
        if (editing)
            return FALSE;
        grid.SetLeftCol(1, GX_UPDATENOW, TRUE);
        if (current)
            grid.SetCurrentCell(r, 1, GX_SCROLLINVIEW | GX_UPDATENOW);
        result = TRUE;
        return TRUE;
    case VK_END:
        if (editing)
            return FALSE;
        if (current)
            grid.SetCurrentCell(r, lastCol, GX_SCROLLINVIEW | GX_UPDATENOW);
        result = TRUE;
        return TRUE;
    case VK_DELETE:
        if (editing)
            return FALSE;
        grid.Clear(FALSE);
        result = TRUE;
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CStepGridEditing::MoveOnReturn(CGXGridWnd& grid) {
    ROWCOL r = 0, c = 0;
    grid.GetCurrentCell(r, c);
    if (c < 1)
        return FALSE;
    if (r + 1 <= grid.GetRowCount())
        grid.SetCurrentCell(r + 1, c, GX_SCROLLINVIEW | GX_UPDATENOW);
    else
        grid.SetCurrentCell(r, c, GX_SCROLLINVIEW | GX_UPDATENOW);
    return TRUE;
}

void CStepGridEditing::AutoFill(CGridWndHandler& grid, const CGXRange& rgFinal, const CGXRange& rgStart,
                                const std::function<bool(ROWCOL)>& isNumericCol,
                                const std::function<CString(const double*, ROWCOL)>& formatValue,
                                const std::function<bool(ROWCOL)>& canFill) {
    const ROWCOL c = rgStart.left;
    grid.BeginTrans("AutoFill");
    CGXLongOperation operation;
    operation.SetStatusText(gxstandin::StandardLongOperationText());
    operation.SetCanRollback(TRUE);
    CGXLongOperation::SetLockedState(TRUE);
    // A filled number takes the check a typed one takes.
    auto fill = [&](ROWCOL row, const CString& text) {
        if (!canFill(row) || (isNumericCol(c) && !grid.ReadCellNumber(row, c, text, nullptr)))
            return;
        grid.SetValueRange(CGXRange(row, c), text, gxOverride, 0, GX_UPDATENOW);
        grid.StoreCellText(row, c, text);
    };
    try {
        if (isNumericCol(c)) {
            if (rgStart.top == rgStart.bottom) {
                const CString s = grid.GetValueRowCol(rgStart.top, c);
                if (!s.IsEmpty())
                    for (ROWCOL row = rgStart.top + 1; row <= rgFinal.bottom; ++row)
                        fill(row, s);
            } else {
                // The increment comes from the first two source cells but the series goes on from
                // the last one: 10, 20, 25 gives an increment of 10 and 35 as the next value.
                const double a = _wtof(grid.GetValueRowCol(rgStart.top, c).GetString());
                const double b = _wtof(grid.GetValueRowCol(rgStart.top + 1, c).GetString());
                const double z = _wtof(grid.GetValueRowCol(rgStart.bottom, c).GetString());
                const double increment = b - a;
                double v = z;
                for (ROWCOL row = rgStart.bottom + 1; row <= rgFinal.bottom; ++row) {
                    v = v + increment;
                    double lo = 0.0, hi = 0.0;
                    BOOL reject = 0;
                    grid.GetCellRange(row, c, &lo, &hi, &reject);
                    // The running value itself is clamped, so later rows go on from the bound:
                    // with hi 100 and increment 10, 95 becomes 105, is held at 100, and the next
                    // row is 100 again.
                    if (!(v < hi))
                        v = hi;
                    else if (!(v > lo))
                        v = lo;
                    fill(row, formatValue(&v, c));
                }
            }
        } else {
            // Copying starts at the second source row, so lower source rows take the top cell's
            // text as well. An empty top cell is copied too, unlike in a numeric column.
            const CString s = grid.GetValueRowCol(rgStart.top, rgStart.left);
            for (ROWCOL row = rgStart.top + 1; row <= rgFinal.bottom; ++row)
                fill(row, s);
        }
        grid.CommitTrans();
    } catch (const CException&) {
        // A confirmed rollback undoes the grid's transaction; any other CException keeps the rows
        // filled so far. Both ways close the transaction.
        if (CGXLongOperation::GetRollbackConfirmedState())
            grid.Rollback();
        else
            grid.CommitTrans();
    }
}

void CStepGridEditing::TrackContextMenu(UINT menuId, CPoint screen) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    CMenu menu;
    if (!menu.LoadMenu(menuId))
        return;
    // The popup belongs to `menu`, which has to outlive the tracking.
    if (CMenu* popup = menu.GetSubMenu(0))
        popup->TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, AfxGetMainWnd());
}

BOOL CStepGridEditing::OpenCornerMenu(CGXGridWnd& grid, CPoint point, UINT menuId) {
    if (grid.CalcClientRowFromPt(point) != 0 || grid.CalcClientColFromPt(point) != 0)
        return FALSE;
    // The rectangle comes in client coordinates and the popup is placed in screen coordinates, so
    // it is converted before its corner is read.
    CRect corner = grid.CalcRectFromRowCol(0, 0);
    grid.ClientToScreen(&corner);
    TrackContextMenu(menuId, CPoint(corner.left, corner.bottom));
    return TRUE;
}
