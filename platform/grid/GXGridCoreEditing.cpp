// CGXGridCore: the current cell and its editing, keys and mouse, selections.
#include "grid/GXGridCore.h"

#include "grid/GXControl.h"
#include "mfc/Wnd.h"

namespace {

// Guards a recursion depth counter.
struct DepthGuard {
    // Refers to the owner's counter, which must outlive the guard. The destructor lowers it again
    // on every way out, exceptions included.
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

} // namespace

// ---------------------------------------------------------------- current cell and editing

BOOL CGXGridCore::SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags) {
    // Only the upper bounds are tested, so the header cells in row 0 and column 0 can become
    // current.
    if (nRow > m_nRows || nCol > m_nCols)
        return FALSE;
    // A covered range is represented by its top-left cell. Moving there first lets a click
    // anywhere inside the range match the stored position below.
    TopLeftOfCovered(nRow, nCol);
    // Staying on the same cell stores a pending change but runs neither OnLeftCell nor
    // OnMovedCurrentCell. FALSE here means that the change was refused.
    if (m_bCurrentCell && nRow == m_nCurRow && nCol == m_nCurCol) {
        if (m_pCurControl && m_pCurControl->GetModify() && !TransferCurrentCell(TRUE, flags))
            return FALSE;
        if (flags & GX_SCROLLINVIEW)
            ScrollCellInView(nRow, nCol, flags);
        return TRUE;
    }
    // A grid that moves the current cell again while it is being left gets a few levels.
    if (m_nSetCurrentDepth >= 8)
        return FALSE;
    // Eight calls can be nested; the ninth is turned away by the test above.
    DepthGuard guard(m_nSetCurrentDepth);
    CGXStyle style;
    ComposeStyleRowCol(nRow, nCol, &style);
    // The target is tested before the old cell is left, so a move to a disabled cell disturbs
    // neither the current cell nor its editing.
    if (!style.GetEnabled())
        return FALSE;
    const BOOL had = m_bCurrentCell;
    const ROWCOL oldRow = m_nCurRow, oldCol = m_nCurCol;
    if (had) {
        // The change is validated and stored first, and only then is OnLeftCell asked. If
        // OnLeftCell refuses, the old cell stays current, but its value has already been stored.
        if (!TransferCurrentCell(TRUE, flags))
            return FALSE;
        if (!OnLeftCell(oldRow, oldCol, nRow, nCol))
            return FALSE;
        if (m_pCurControl) {
            m_pCurControl->SetActive(FALSE);
            m_pCurControl->Hide();
        }
    }
    // The new position is in place before the control is set up and before any redraw, so code
    // called from here on finds the new cell when it asks for the current one.
    m_bCurrentCell = TRUE;
    m_nCurRow = nRow;
    m_nCurCol = nCol;
    m_pCurControl = GetControl(nRow, nCol);
    if (m_pCurControl) {
        // Being current does not mean being edited: the control starts inactive, and editing is
        // asked for separately, for example by StartEditingCurrentCell.
        m_pCurControl->SetActive(FALSE);
        m_pCurControl->Init(nRow, nCol);
    }
    if (flags & GX_SCROLLINVIEW)
        ScrollCellInView(nRow, nCol, flags);
    if (flags & (GX_INVALIDATE | GX_UPDATENOW)) {
        // Both cells need drawing, because the current cell carries a mark that must vanish from
        // the old one.
        if (had)
            RedrawRowCol(oldRow, oldCol, flags);
        RedrawRowCol(nRow, nCol, flags);
    }
    // Called last, when the move is complete, so an override may itself move the current cell
    // again.
    OnMovedCurrentCell(nRow, nCol);
    return TRUE;
}

// Without a current cell the outputs keep their old values, so callers must look at the result
// first.
BOOL CGXGridCore::GetCurrentCell(ROWCOL& nRow, ROWCOL& nCol) {
    if (!m_bCurrentCell)
        return FALSE;
    nRow = m_nCurRow;
    nCol = m_nCurCol;
    return TRUE;
}

// Either pointer may be null if the caller needs only the other coordinate.
BOOL CGXGridCore::GetCurrentCell(ROWCOL* pRow, ROWCOL* pCol) {
    if (!m_bCurrentCell)
        return FALSE;
    if (pRow)
        *pRow = m_nCurRow;
    if (pCol)
        *pCol = m_nCurCol;
    return TRUE;
}

BOOL CGXGridCore::IsCurrentCell(ROWCOL nRow, ROWCOL nCol) {
    // Every cell of a covered range counts as current when its top-left cell is.
    TopLeftOfCovered(nRow, nCol);
    return m_bCurrentCell && nRow == m_nCurRow && nCol == m_nCurCol;
}

CGXControl* CGXGridCore::GetCurrentCellControl() {
    return m_bCurrentCell ? m_pCurControl : nullptr;
}

BOOL CGXGridCore::IsActiveCurrentCell() {
    CGXControl* c = GetCurrentCellControl();
    return c && c->IsActive();
}

void CGXGridCore::ResetCurrentCell(BOOL bStore) {
    if (!m_bCurrentCell)
        return;
    if (bStore)
        TransferCurrentCell(TRUE);
    else
        CancelEditing();
    // The control is read again from the member, because storing or cancelling runs hooks that can
    // change it.
    if (m_pCurControl) {
        m_pCurControl->SetActive(FALSE);
        m_pCurControl->Hide();
    }
    // The row and column keep their last values; m_bCurrentCell alone tells whether they mean
    // anything.
    m_bCurrentCell = FALSE;
    m_pCurControl = nullptr;
}

// Finds the n-th cell from a position that is neither hidden nor disabled, along a row or a
// column. If fewer are left, the last one found is returned, and none if there was none at all.
// From row 2 of 5 with row 3 hidden, two steps forward count rows 4 and 5 and return 5; ten steps
// return 5 as well.
ROWCOL CGXGridCore::StepCurrent(Axis axis, long long from, bool forward, UINT n, ROWCOL other, ROWCOL none) {
    const AxisState a = State(axis);
    ROWCOL found = none;
    // The counter rises only on a usable cell. Going backward ends at 1, so the headers are never
    // reached. The position is a signed wide number so that it can start just outside the grid, at
    // 0 or count + 1.
    for (UINT i = 0; i < n && (forward ? from < static_cast<long long>(a.count) : from > 1);) {
        from += forward ? 1 : -1;
        const ROWCOL at = static_cast<ROWCOL>(from);
        if (at < 1 || at > a.count || a.hidden.count(at) != 0)
            continue;
        CGXStyle s;
        if (axis == Axis::rows)
            ComposeStyleRowCol(at, other, &s);
        else
            ComposeStyleRowCol(other, at, &s);
        if (s.GetEnabled() != FALSE) {
            found = at;
            ++i;
        }
    }
    return found;
}

BOOL CGXGridCore::MoveCurrentCell(int direction, UINT nCell, BOOL) {
    if (m_nRows == 0 || m_nCols == 0)
        return FALSE;
    ROWCOL r = m_bCurrentCell ? m_nCurRow : 1;
    ROWCOL c = m_bCurrentCell ? m_nCurCol : 1;
    // Without a current cell the direction is ignored and cell (1, 1) becomes current.
    if (!m_bCurrentCell)
        return SetCurrentCell(r, c);
    // The covered range the cell lies in is left as a whole.
    CGXRange covered(r, c);
    // Steps start at the edge of the range. With rows 2 to 4 covered, moving down starts from 4
    // and reaches 5; starting from 2 would reach 3, which SetCurrentCell turns back into 2.
    GetCoveredCellsRowCol(r, c, covered);
    const UINT steps = nCell == 0 ? 1 : nCell;
    ROWCOL nr = r, nc = c;
    switch (direction) {
    case GX_UP:
    case GX_PGUP:
        // A page is always 10 usable rows, whatever nCell says.
        nr = StepCurrent(Axis::rows, covered.top, false, direction == GX_PGUP ? 10 : steps, c, r);
        break;
    case GX_DOWN:
    case GX_PGDOWN:
        nr = StepCurrent(Axis::rows, covered.bottom, true, direction == GX_PGDOWN ? 10 : steps, c, r);
        break;
    case GX_LEFT:
        nc = StepCurrent(Axis::cols, covered.left, false, steps, r, c);
        break;
    case GX_RIGHT:
        nc = StepCurrent(Axis::cols, covered.right, true, steps, r, c);
        break;
    case GX_TOP:
        nr = StepCurrent(Axis::rows, 0, true, 1, c, r);
        break;
    case GX_BOTTOM:
        // Starting one past the end lets the last row itself be tested. The LL suffix makes the
        // addition in the wider type, so it cannot wrap.
        nr = StepCurrent(Axis::rows, m_nRows + 1LL, false, 1, c, r);
        break;
    case GX_MOSTLEFT:
        nc = StepCurrent(Axis::cols, 0, true, 1, r, c);
        break;
    case GX_MOSTRIGHT:
        nc = StepCurrent(Axis::cols, m_nCols + 1LL, false, 1, r, c);
        break;
    default:
        return FALSE;
    }
    if (nr == r && nc == c)
        return FALSE;
    return SetCurrentCell(nr, nc, GX_SCROLLINVIEW | GX_UPDATENOW);
}

BOOL CGXGridCore::TransferCurrentCell(BOOL bSaveAndValidate, UINT flags, BOOL) {
    // Nothing to transfer counts as success, so callers that move on after TRUE are not held up.
    if (!m_bCurrentCell || m_pCurControl == nullptr)
        return TRUE;
    // A store that leads back here (a grid that sets the current cell while it stores) finds
    // the transfer under way.
    if (bSaveAndValidate && m_bTransferring)
        return TRUE;
    CGXControl* control = m_pCurControl;
    const ROWCOL row = m_nCurRow, col = m_nCurCol;
    // Without saving, the control is refreshed, with no validation and no store.
    if (!bSaveAndValidate) {
        control->Refresh();
        if (flags & (GX_INVALIDATE | GX_UPDATENOW))
            RedrawRowCol(row, col, flags);
        return TRUE;
    }
    // Marks the transfer as under way and clears the mark on each return, also when validation
    // fails or an exception passes through.
    struct Flag {
        BOOL& f;
        explicit Flag(BOOL& flag) : f(flag) { f = TRUE; }
        ~Flag() { f = FALSE; }
    } transferring(m_bTransferring);
    if (control->GetModify()) {
        if (!control->OnValidate())
            return FALSE;
        // The validation may have put the stored value back; then there is nothing to store.
        if (m_pCurControl == control && control->GetModify()) {
            control->Store();
            control->SetModify(FALSE);
        }
    }
    // Validation and storing can run code that moves the current cell. From here on, each step
    // checks again that the remembered control, and for the refresh also the cell, is still the
    // current one.
    if (m_pCurControl == control && control->IsActive()) {
        control->SetActive(FALSE);
        OnEndEditing(row, col);
    }
    if (m_pCurControl == control && m_bCurrentCell && m_nCurRow == row && m_nCurCol == col)
        control->Refresh();
    return TRUE;
}

void CGXGridCore::CancelEditing() {
    CGXControl* control = GetCurrentCellControl();
    if (control == nullptr)
        return;
    // Read before Reset, which may end the active state; OnCanceledEditing is called only if the
    // cell was really being edited.
    const BOOL wasActive = control->IsActive();
    control->Reset();
    if (wasActive)
        OnCanceledEditing(m_nCurRow, m_nCurCol);
    RedrawRowCol(m_nCurRow, m_nCurCol, GX_INVALIDATE);
}

BOOL CGXGridCore::StartEditingCurrentCell() {
    CGXControl* control = GetCurrentCellControl();
    return control ? control->StartEditing() : FALSE;
}

// The default hooks from here on let everything pass: those with a result return TRUE and the
// others do nothing. SetCurrentCell treats FALSE from OnLeftCell as a refusal to leave.
BOOL CGXGridCore::OnStartEditing(ROWCOL, ROWCOL) {
    return TRUE;
}
BOOL CGXGridCore::OnEndEditing(ROWCOL, ROWCOL) {
    return TRUE;
}
void CGXGridCore::OnCanceledEditing(ROWCOL, ROWCOL) {}
BOOL CGXGridCore::OnValidateCell(ROWCOL, ROWCOL) {
    return TRUE;
}
void CGXGridCore::OnModifyCell(ROWCOL, ROWCOL) {}
BOOL CGXGridCore::OnLeftCell(ROWCOL, ROWCOL, ROWCOL, ROWCOL) {
    return TRUE;
}
void CGXGridCore::OnMovedCurrentCell(ROWCOL, ROWCOL) {}
void CGXGridCore::OnClickedButtonRowCol(ROWCOL, ROWCOL) {}

// ---------------------------------------------------------------- keys and mouse

BOOL CGXGridCore::ProcessKeys(CWnd*, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) {
    CGXControl* control = GetCurrentCellControl();
    if (nMessage == WM_CHAR) {
        if (control == nullptr)
            return FALSE;
        if (nChar == VK_RETURN || nChar == VK_TAB || nChar == VK_ESCAPE)
            return TRUE; // the key itself was handled as WM_KEYDOWN
        return control->OnGridChar(nChar, nRepCnt, flags);
    }
    if (nMessage != WM_KEYDOWN)
        return FALSE;
    // The control of the current cell sees a key first, and what it handles goes no further. The
    // grid's own keys below return TRUE even if nothing moved, for instance at the edge.
    if (control && control->OnGridKeyDown(nChar, nRepCnt, flags))
        return TRUE;
    const UINT count = nRepCnt == 0 ? 1 : nRepCnt;
    switch (nChar) {
    case VK_UP:
        MoveCurrentCell(GX_UP, count);
        return TRUE;
    case VK_DOWN:
        MoveCurrentCell(GX_DOWN, count);
        return TRUE;
    case VK_LEFT:
        MoveCurrentCell(GX_LEFT, count);
        return TRUE;
    case VK_RIGHT:
        MoveCurrentCell(GX_RIGHT, count);
        return TRUE;
    case VK_PRIOR:
        MoveCurrentCell(GX_PGUP, 1);
        return TRUE;
    case VK_NEXT:
        MoveCurrentCell(GX_PGDOWN, 1);
        return TRUE;
    case VK_HOME:
        MoveCurrentCell(GX_MOSTLEFT, 1);
        return TRUE;
    case VK_END:
        MoveCurrentCell(GX_MOSTRIGHT, 1);
        return TRUE;
    case VK_RETURN:
        // If the value is refused, the current cell stays where it is so that the entry can be
        // corrected.
        if (TransferCurrentCell(TRUE))
            MoveCurrentCell(GX_DOWN, 1);
        return TRUE;
    case VK_TAB:
        if (TransferCurrentCell(TRUE))
            MoveCurrentCell(GX_RIGHT, 1);
        return TRUE;
    case VK_ESCAPE:
        CancelEditing();
        return TRUE;
    case VK_F2:
        StartEditingCurrentCell();
        return TRUE;
    case VK_DELETE:
        // During editing the key must not clear the selected cells.
        if (!IsActiveCurrentCell())
            Clear(FALSE);
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CGXGridCore::OnStartSelection(ROWCOL, ROWCOL, UINT, CPoint) {
    return TRUE;
}

BOOL CGXGridCore::OnLButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) {
    if (CGXControl* control = GetControl(nRow, nCol))
        control->LButtonUp(nRow, nCol, nFlags, pt, 1);
    return TRUE;
}

BOOL CGXGridCore::OnLButtonDblClkRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) {
    if (!IsCurrentCell(nRow, nCol))
        return FALSE;
    CGXControl* control = GetCurrentCellControl();
    return control ? control->LButtonDblClk(nFlags, pt) : FALSE;
}

BOOL CGXGridCore::OnRButtonClickedRowCol(ROWCOL, ROWCOL, UINT, CPoint) {
    return FALSE;
}

void CGXGridCore::DoLButtonDown(UINT nFlags, CPoint point) {
    ROWCOL row = CalcClientRowFromPt(point), col = CalcClientColFromPt(point);
    // Cleared first, so that a press outside the cells leaves no earlier press for DoMouseMove and
    // DoLButtonUp to act on.
    m_bLButtonDown = FALSE;
    if (row == GX_INVALID || col == GX_INVALID)
        return;
    TopLeftOfCovered(row, col);
    m_bLButtonDown = TRUE;
    m_nHitRow = row;
    m_nHitCol = col;
    m_bDragSelecting = FALSE;
    const WORD allowed = m_param.GetEnableSelection();
    // With Shift the selection runs from the current cell to the one pressed, and the current cell
    // does not move. With (2, 2) current, a press on (5, 4) selects rows 2 to 5 of columns 2 to 4.
    if ((nFlags & MK_SHIFT) && m_bCurrentCell && row > 0 && col > 0 && (allowed & GX_SELCELL)) {
        m_param.GetRangeList()->DeleteAll();
        SelectRange(CGXRange(m_nCurRow, m_nCurCol, row, col));
        return;
    }
    if (!OnStartSelection(row, col, nFlags, point))
        return;
    // Earlier ranges survive only if Ctrl is held and multiple selection is allowed.
    if (!(nFlags & MK_CONTROL) || !(allowed & GX_SELMULTIPLE))
        m_param.GetRangeList()->DeleteAll();
    if (!SetCurrentCell(row, col, GX_UPDATENOW))
        return;
    // A press in row 0 selects the column, one in column 0 the row, and one on the corner the
    // whole table, each only if that kind of selection is enabled.
    if (row == 0 && col > 0 && (allowed & GX_SELCOL))
        SelectRange(CGXRange().SetCols(col));
    else if (col == 0 && row > 0 && (allowed & GX_SELROW))
        SelectRange(CGXRange().SetRows(row));
    else if (row == 0 && col == 0 && (allowed & GX_SELTABLE))
        SelectRange(CGXRange().SetTable());
}

void CGXGridCore::DoMouseMove(UINT, CPoint point) {
    if (!m_bLButtonDown || m_nHitRow == 0 || m_nHitCol == 0)
        return;
    if (!(m_param.GetEnableSelection() & GX_SELCELL))
        return;
    ROWCOL row = CalcClientRowFromPt(point), col = CalcClientColFromPt(point);
    if (row == GX_INVALID || col == GX_INVALID || row == 0 || col == 0)
        return;
    TopLeftOfCovered(row, col);
    // Movement inside the pressed cell is not yet a drag, so a slightly shaky click remains a
    // click. Once a drag has begun, returning to that cell shrinks the range to it.
    if (!m_bDragSelecting && row == m_nHitRow && col == m_nHitCol)
        return;
    CGXRangeList* list = m_param.GetRangeList();
    // The last range in the list is the one the previous move added. Replacing it makes a whole
    // drag leave a single range.
    if (m_bDragSelecting && !list->IsEmpty())
        list->RemoveAt(list->GetTailPosition());
    m_bDragSelecting = TRUE;
    SelectRange(CGXRange(m_nHitRow, m_nHitCol, row, col));
}

void CGXGridCore::DoLButtonUp(UINT nFlags, CPoint point) {
    if (!m_bLButtonDown)
        return;
    m_bLButtonDown = FALSE;
    // The end of a drag is not reported as a click.
    if (m_bDragSelecting) {
        m_bDragSelecting = FALSE;
        return;
    }
    ROWCOL row = CalcClientRowFromPt(point), col = CalcClientColFromPt(point);
    if (row == GX_INVALID || col == GX_INVALID)
        return;
    TopLeftOfCovered(row, col);
    // A click needs press and release on the same cell, with covered ranges compared by their
    // top-left cell.
    if (row == m_nHitRow && col == m_nHitCol)
        OnLButtonClickedRowCol(row, col, nFlags, point);
}

void CGXGridCore::DoLButtonDblClk(UINT nFlags, CPoint point) {
    ROWCOL row = CalcClientRowFromPt(point), col = CalcClientColFromPt(point);
    if (row == GX_INVALID || col == GX_INVALID)
        return;
    TopLeftOfCovered(row, col);
    OnLButtonDblClkRowCol(row, col, nFlags, point);
}

void CGXGridCore::DoRButtonDown(UINT, CPoint point) {
    m_nRHitRow = CalcClientRowFromPt(point);
    m_nRHitCol = CalcClientColFromPt(point);
    // Looked up only for a valid position; an invalid one stays as it is and matches no later
    // release.
    if (m_nRHitRow != GX_INVALID && m_nRHitCol != GX_INVALID)
        TopLeftOfCovered(m_nRHitRow, m_nRHitCol);
}

void CGXGridCore::DoRButtonUp(UINT nFlags, CPoint point) {
    ROWCOL row = CalcClientRowFromPt(point), col = CalcClientColFromPt(point);
    if (row == GX_INVALID || col == GX_INVALID)
        return;
    TopLeftOfCovered(row, col);
    if (row == m_nRHitRow && col == m_nRHitCol)
        OnRButtonClickedRowCol(row, col, nFlags, point);
    m_nRHitRow = m_nRHitCol = GX_INVALID;
}

BOOL CGXGridCore::DoMouseWheel(UINT, short zDelta, CPoint) {
    if (!m_bWheelMouse)
        return FALSE;
    // Windows reports 120 for one wheel notch, and each notch scrolls three rows; smaller deltas
    // round to 0. From top row 5 a delta of 240 gives 5 - 6 = -1, which is raised to 1. The signed
    // wide type keeps that value from wrapping.
    const int notches = zDelta / 120;
    const long long target = static_cast<long long>(m_nTopRow) - 3LL * notches;
    SetTopRow(static_cast<ROWCOL>(std::max<long long>(target, 1)));
    return TRUE;
}

// ---------------------------------------------------------------- selection

void CGXGridCore::SelectRange(const CGXRange& range, BOOL bSelect, BOOL bUpdate) {
    CGXRangeList* list = m_param.GetRangeList();
    if (!range.IsValid())
        return;
    if (bSelect) {
        list->AddTail(range);
    } else if (range.IsTable()) {
        list->DeleteAll();
    } else {
        // Removes the first range that equals the given one exactly; a range that merely overlaps
        // it stays. The position is saved because GetNext has already moved on.
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            POSITION at = pos;
            CGXRange* r = list->GetNext(pos);
            if (*r == range) {
                list->RemoveAt(at);
                break;
            }
        }
    }
    if (bUpdate)
        RedrawRowCol(range, GX_INVALIDATE);
}

void CGXGridCore::SetSelection(POSITION pos, ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight) {
    CGXRangeList* list = m_param.GetRangeList();
    // Without a position, four zeros clear the selection and other values add a range. With a
    // position, that range is changed in place.
    if (pos == nullptr) {
        if (nTop == 0 && nLeft == 0 && nBottom == 0 && nRight == 0)
            list->DeleteAll();
        else
            list->AddTail(CGXRange(nTop, nLeft, nBottom, nRight));
    } else if (CGXRange* r = list->GetAt(pos)) {
        r->SetCells(nTop, nLeft, nBottom, nRight);
    }
    Redraw(GX_INVALIDATE);
}

BOOL CGXGridCore::IsSelectedRowCol(ROWCOL nRow, ROWCOL nCol) {
    return m_param.GetRangeList()->IsCellInList(nRow, nCol);
}

BOOL CGXGridCore::CopyRangeList(CGXRangeList& list, BOOL bCanUseCurrentCell) {
    // Whatever the caller's list held is replaced by a copy, so later changes to the selection do
    // not reach it.
    list = *m_param.GetRangeList();
    if (list.IsEmpty() && bCanUseCurrentCell && m_bCurrentCell) {
        CGXRange cell(m_nCurRow, m_nCurCol);
        // If the current cell lies in a covered range, the whole range is taken.
        GetCoveredCellsRowCol(m_nCurRow, m_nCurCol, cell);
        list.AddTail(cell);
    }
    return !list.IsEmpty();
}
