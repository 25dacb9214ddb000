// CGXGridCore: construction, rows and columns, covered cells, scrolling and geometry.
#include "grid/GXGridCore.h"

#include <algorithm>
#include <set>

#include "grid/GXCheckBox.h"
#include "grid/GXCheckListComboBox.h"
#include "grid/GXComboBoxWnd.h"
#include "grid/GXControl.h"
#include "grid/GXEditControl.h"
#include "grid/GXHeader.h"
#include "grid/GXPushButton.h"
#include "grid/GXStatic.h"
#include "mfc/Wnd.h"
#include "win/WinApi.h"

// The standard style is the bottom layer of every composed cell, so it sets a value for each
// property a control reads without checking. The kit's controls are registered here as well, which
// makes them available before Initialize is called.
CGXGridCore::CGXGridCore() {
    m_standardStyle.SetValueType(GX_VT_STRING)
        .SetControl(GX_IDS_CTRL_EDIT)
        .SetInterior(0xFFFFFF)
        .SetTextColor(0)
        .SetHorizontalAlignment(DT_LEFT)
        .SetVerticalAlignment(0)
        .SetEnabled(TRUE)
        .SetReadOnly(FALSE)
        .SetWrapText(FALSE)
        .SetFont(CGXFont().SetFaceName("Arial").SetSize(10).SetBold(FALSE));
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    m_colHeaderStyle.SetControl(GX_IDS_CTRL_HEADER)
        .SetInterior(face)
        .SetHorizontalAlignment(DT_CENTER)
        .SetVerticalAlignment(DT_VCENTER);
    // This is a copy taken once: a later change to the column header style does not reach the row
    // header style.
    m_rowHeaderStyle = m_colHeaderStyle;
    RegisterKitControls();
}

CGXGridCore::~CGXGridCore() {
    // The set makes sure that a control registered under several identifiers is deleted once.
    std::set<CGXControl*> owned;
    for (auto& [id, control] : m_controls)
        owned.insert(control);
    // The map and the current control are emptied before any delete, so a control's destructor
    // that reaches back into the grid finds no pointer to a control already gone.
    m_controls.clear();
    m_pCurControl = nullptr;
    for (CGXControl* control : owned)
        delete control;
}

// Ownership of each new control passes to the grid. The last argument is FALSE, so an identifier
// already in use is not replaced.
void CGXGridCore::RegisterKitControls() {
    RegisterControl(GX_IDS_CTRL_EDIT, new CGXEditControl(this, GX_IDS_CTRL_EDIT), FALSE, FALSE);
    RegisterControl(GX_IDS_CTRL_STATIC, new CGXStatic(this), FALSE, FALSE);
    RegisterControl(GX_IDS_CTRL_HEADER, new CGXHeader(this), FALSE, FALSE);
    RegisterControl(GX_IDS_CTRL_PUSHBTN, new CGXPushButton(this), FALSE, FALSE);
    RegisterControl(GX_IDS_CTRL_CHECKBOX, new CGXCheckBox(this, FALSE), FALSE, FALSE);
    RegisterControl(GX_IDS_CTRL_CHECKBOX3D, new CGXCheckBox(this, TRUE), FALSE, FALSE);
    RegisterControl(GX_IDS_CTRL_CBS_DROPDOWNLIST, new CGXComboBoxWnd(this), FALSE, FALSE);
    RegisterControl(GX_IDS_CTRL_CHECKLIST_COMBOBOX, new CGXCheckListComboBox(this), FALSE, FALSE);
}

void CGXGridCore::Initialize() {
    m_bInitDone = TRUE;
}

void CGXGridCore::SetMergeCellsMode(WORD mode, BOOL bRedraw) {
    m_wMergeMode = mode;
    if (bRedraw)
        Redraw();
}

// ---------------------------------------------------------------- rows and columns

namespace {

// Sizes are kept as runs, so that a size given to many rows at once is one entry: an entry
// holds the size from its index up to the next entry's, kDefaultSize the default size.
constexpr int kDefaultSize = -1;

// The entry that covers `n` is the last one at or before it, hence the step back from upper_bound.
// With runs {5: 30, 8: -1}, rows 5 to 7 give 30, row 8 onwards gives the default mark, and row 4
// lies before the first entry and gives it too.
int RunSizeAt(const std::map<ROWCOL, int>& runs, ROWCOL n) {
    auto it = runs.upper_bound(n);
    return it == runs.begin() ? kDefaultSize : std::prev(it)->second;
}

// Gives `from` to `to` one size and leaves the sizes on both sides as they were. With {2: 30, 6:
// -1}, assigning 20 to 4..9 reads before = 30 and after = -1, erases entry 6 and writes 4 and 10,
// giving {2: 30, 4: 20, 10: -1}.
void AssignRun(std::map<ROWCOL, int>& runs, ROWCOL from, ROWCOL to, int size) {
    // Both neighbours must be read before the erase, which may remove the entries they come from.
    const int before = from == 0 ? kDefaultSize : RunSizeAt(runs, from - 1);
    const int after = RunSizeAt(runs, to + 1);
    // The entry at `to + 1` goes too; its size is held in `after` and is written back below if
    // still needed.
    runs.erase(runs.lower_bound(from), runs.upper_bound(to + 1));
    // An entry is written only where the size changes, so neighbouring runs of equal size merge
    // and the map stays small.
    if (size != before)
        runs[from] = size;
    if (after != size)
        runs[to + 1] = after;
}

} // namespace

// The result holds references to the members, so assigning to a field changes the grid even
// through a const AxisState. `count` is the stored number, not what an overridden GetRowCount or
// GetColCount returns. Index 0 comes in addition to the count, which is why loops run from 0 up to
// and including it.
CGXGridCore::AxisState CGXGridCore::State(Axis axis) {
    if (axis == Axis::rows)
        return {m_nRows,      m_nFrozenRows, m_nHeaderRows, m_nTopRow, m_nDefaultRowHeight,
                m_rowHeights, m_hiddenRows};
    return {m_nCols, m_nFrozenCols, m_nHeaderCols, m_nLeftCol, m_nDefaultColWidth, m_colWidths, m_hiddenCols};
}

BOOL CGXGridCore::SetRowCount(ROWCOL nRows, UINT flags) {
    m_nRows = nRows;
    // FALSE drops the edit without storing it, since the row it belongs to no longer exists.
    if (m_bCurrentCell && m_nCurRow > nRows)
        ResetCurrentCell(FALSE);
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
    return TRUE;
}

BOOL CGXGridCore::SetColCount(ROWCOL nCols, UINT flags) {
    m_nCols = nCols;
    // Keeps the rule that the first scrolled column lies past the frozen ones; the geometry
    // helpers would otherwise measure a column twice.
    if (m_nLeftCol <= m_nFrozenCols)
        m_nLeftCol = m_nFrozenCols + 1;
    if (m_bCurrentCell && m_nCurCol > nCols)
        ResetCurrentCell(FALSE);
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
    return TRUE;
}

// A reversed range is turned round and its end cut at the count; FALSE means it lay wholly past
// the last row or column. Redrawing depends on the flags alone, and no undo entry is made.
BOOL CGXGridCore::SetSizes(Axis axis, ROWCOL nFrom, ROWCOL nTo, int nSize, UINT flags) {
    const AxisState a = State(axis);
    if (nFrom > nTo)
        std::swap(nFrom, nTo);
    nTo = std::min(nTo, a.count);
    // Raising negative sizes to 0 also keeps a caller's -1 from being stored as the default mark.
    if (nFrom <= nTo)
        AssignRun(a.sizes, nFrom, nTo, std::max(0, nSize));
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
    return nFrom <= nTo;
}

BOOL CGXGridCore::SetRowHeight(ROWCOL nFrom, ROWCOL nTo, int nHeight, int*, UINT flags, GXCmdType) {
    return SetSizes(Axis::rows, nFrom, nTo, nHeight, flags);
}

BOOL CGXGridCore::SetColWidth(ROWCOL nFrom, ROWCOL nTo, int nWidth, int*, UINT flags, GXCmdType) {
    return SetSizes(Axis::cols, nFrom, nTo, nWidth, flags);
}

// Hiding takes precedence but leaves the stored size alone, so a row shown again has its former
// height. The default is looked up at each call, so changing it affects all rows without a size of
// their own.
int CGXGridCore::StoredSize(Axis axis, ROWCOL n) {
    const AxisState a = State(axis);
    if (a.hidden.count(n) != 0)
        return 0;
    const int size = RunSizeAt(a.sizes, n);
    return size == kDefaultSize ? a.defaultSize : size;
}

int CGXGridCore::GetRowHeight(ROWCOL nRow) {
    return StoredSize(Axis::rows, nRow);
}

int CGXGridCore::GetColWidth(ROWCOL nCol) {
    return StoredSize(Axis::cols, nCol);
}

BOOL CGXGridCore::SetHidden(Axis axis, ROWCOL nFrom, ROWCOL nTo, BOOL bHide, UINT flags) {
    const AxisState a = State(axis);
    if (nFrom > nTo)
        std::swap(nFrom, nTo);
    nTo = std::min(nTo, a.count);
    // Unlike sizes, hidden indexes are kept one by one, so hiding a long range costs an entry for
    // each row or column.
    for (ROWCOL n = nFrom; n <= nTo; ++n) {
        if (bHide)
            a.hidden.insert(n);
        else
            a.hidden.erase(n);
    }
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
    return nFrom <= nTo;
}

BOOL CGXGridCore::HideRows(ROWCOL nFrom, ROWCOL nTo, BOOL bHide, void*, UINT flags, GXCmdType) {
    return SetHidden(Axis::rows, nFrom, nTo, bHide, flags);
}

BOOL CGXGridCore::HideCols(ROWCOL nFrom, ROWCOL nTo, BOOL bHide, void*, UINT flags, GXCmdType) {
    return SetHidden(Axis::cols, nFrom, nTo, bHide, flags);
}

BOOL CGXGridCore::SetFrozen(Axis axis, ROWCOL nFrozen, ROWCOL nHeader, UINT flags) {
    const AxisState a = State(axis);
    a.frozen = nFrozen;
    a.header = nHeader;
    // The first scrolled index is only ever pushed forward: freezing 2 rows with the top row at 1
    // moves it to 3, and unfreezing them later leaves it at 3.
    a.first = std::max(a.first, a.frozen + 1);
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
    return TRUE;
}

BOOL CGXGridCore::SetFrozenRows(ROWCOL nFrozenRows, ROWCOL nHeaderRows, UINT flags) {
    return SetFrozen(Axis::rows, nFrozenRows, nHeaderRows, flags);
}

BOOL CGXGridCore::SetFrozenCols(ROWCOL nFrozenCols, ROWCOL nHeaderCols, UINT flags) {
    return SetFrozen(Axis::cols, nFrozenCols, nHeaderCols, flags);
}

BOOL CGXGridCore::SetCoveredCellsRowCol(ROWCOL nRow, ROWCOL nCol, ROWCOL nToRow, ROWCOL nToCol, UINT flags,
                                        GXCmdType) {
    if (nRow > m_nRows || nCol > m_nCols)
        return FALSE;
    const CGXRange range(nRow, nCol, std::min(nToRow, m_nRows), std::min(nToCol, m_nCols));
    // Any earlier range that overlaps the new one is removed whole, so covered ranges never
    // overlap and a cell lies in at most one.
    m_covered.erase(std::remove_if(m_covered.begin(), m_covered.end(),
                                   [&](const CGXRange& r) {
                                       CGXRange both;
                                       return both.IntersectRange(r, range) != FALSE;
                                   }),
                    m_covered.end());
    // A single-cell range is not kept, so passing one is the way to uncover a cell.
    if (range.top != range.bottom || range.left != range.right)
        m_covered.push_back(range);
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        RedrawRowCol(range, flags);
    return TRUE;
}

// The range found is copied into the caller's `range` and the pointer returned is to that, so it
// stays valid when the covered list changes.
CGXRange* CGXGridCore::GetCoveredCellsRowCol(ROWCOL nRow, ROWCOL nCol, CGXRange& range) {
    for (const CGXRange& r : m_covered) {
        if (r.IsCellInRange(nRow, nCol)) {
            range = r;
            return &range;
        }
    }
    return nullptr;
}

void CGXGridCore::TopLeftOfCovered(ROWCOL& nRow, ROWCOL& nCol) {
    CGXRange range;
    if (GetCoveredCellsRowCol(nRow, nCol, range)) {
        nRow = range.top;
        nCol = range.left;
    }
}

// ---------------------------------------------------------------- scrolling and geometry

CRect CGXGridCore::GetGridRect() {
    CRect rect;
    if (m_pGridWnd)
        m_pGridWnd->GetClientRect(&rect);
    return rect;
}

BOOL CGXGridCore::SetFirstScrolled(Axis axis, ROWCOL n, UINT flags) {
    const AxisState a = State(axis);
    const ROWCOL first = a.frozen + 1;
    // With 2 frozen and a count of 10, the result stays within 3..10. If everything is frozen, it
    // becomes one past the frozen ones, and loops from there to the count do nothing.
    a.first = std::max(first, std::min(n, std::max(first, a.count)));
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
    return TRUE;
}

BOOL CGXGridCore::SetTopRow(ROWCOL nRow, UINT flags, BOOL) {
    return SetFirstScrolled(Axis::rows, nRow, flags);
}

BOOL CGXGridCore::SetLeftCol(ROWCOL nCol, UINT flags, BOOL) {
    return SetFirstScrolled(Axis::cols, nCol, flags);
}

// A window without a size counts every row and column as shown, so nothing scrolls in it; it
// paints none of them.
ROWCOL CGXGridCore::LastVisible(Axis axis) {
    const AxisState a = State(axis);
    const CRect client = GetGridRect();
    const int extent = axis == Axis::rows ? client.Height() : client.Width();
    if (extent <= 0)
        return a.count;
    int pos = 0;
    for (ROWCOL n = 0; n <= a.frozen && n <= a.count; ++n)
        pos += SizeOf(axis, n);
    // This is the answer when the frozen part already fills the window.
    ROWCOL last = std::min(a.frozen, a.count);
    // The test is made before adding the size, so one that is only partly shown counts as visible.
    // At 20 pixels each in a height of 90, with top row 1 and only row 0 fixed, row 4 starts at 80
    // and is the last.
    for (ROWCOL n = a.first; n <= a.count && pos < extent; ++n) {
        pos += SizeOf(axis, n);
        last = n;
    }
    return last;
}

size_t CGXGridCore::GetRowStateCount() const {
    return m_rowHeights.size() + m_hiddenRows.size() + m_rowStyles.size() + m_cells.size();
}

ROWCOL CGXGridCore::GetLastVisibleRow() {
    return LastVisible(Axis::rows);
}

ROWCOL CGXGridCore::GetLastVisibleCol() {
    return LastVisible(Axis::cols);
}

BOOL CGXGridCore::ScrollInView(Axis axis, ROWCOL n) {
    const AxisState a = State(axis);
    // Frozen ones are in place already, and ones past the count cannot be shown.
    if (n <= a.frozen || n > a.count)
        return FALSE;
    if (n < a.first) {
        SetFirstScrolled(axis, n, 0);
        return TRUE;
    }
    if (n <= LastVisible(axis))
        return FALSE;
    // The lowest first one that still shows `n`, found from `n` back, so that only the rows or
    // columns that end up shown are measured.
    const CRect client = GetGridRect();
    const int extent = axis == Axis::rows ? client.Height() : client.Width();
    int fixed = 0;
    for (ROWCOL i = 0; i <= a.frozen && i <= a.count; ++i)
        fixed += SizeOf(axis, i);
    // `span` is the distance from `first` to the start of `n`, without `n` itself, so `n` need
    // only begin inside the window, as in LastVisible. At 20 pixels each, a height of 90, row 0
    // fixed and n = 10, the walk stops at 7: row 10 then starts at 20 + 60 = 80.
    ROWCOL first = n;
    int span = 0;
    while (first - 1 > a.frozen && fixed + span + SizeOf(axis, first - 1) < extent) {
        --first;
        span += SizeOf(axis, first);
    }
    // This branch scrolls forward only. When the frozen part fills the window and `n` is already
    // first, nothing moves and FALSE is returned.
    first = std::max(first, a.first);
    if (first == a.first)
        return FALSE;
    SetFirstScrolled(axis, first, 0);
    return TRUE;
}

BOOL CGXGridCore::ScrollCellInView(ROWCOL nRow, ROWCOL nCol, UINT flags) {
    // Both directions are tried whatever the first returns, and neither redraws, so a diagonal
    // move costs one redraw.
    BOOL moved = ScrollInView(Axis::rows, nRow);
    if (ScrollInView(Axis::cols, nCol))
        moved = TRUE;
    if (moved && (flags & (GX_INVALIDATE | GX_UPDATENOW)))
        Redraw(flags);
    return moved;
}

// Scrolled-away rows and columns (past the frozen ones, before the top row or left column)
// have no place on the screen.
bool CGXGridCore::StartOf(Axis axis, ROWCOL n, int& pos) {
    // Adds up the sizes of what is shown before `n`: the frozen ones, then those from the first
    // scrolled one. The end of the window is not checked, so a true result may still lie beyond
    // it.
    const AxisState a = State(axis);
    pos = 0;
    if (n <= a.frozen) {
        for (ROWCOL i = 0; i < n; ++i)
            pos += SizeOf(axis, i);
        return true;
    }
    if (n < a.first)
        return false;
    for (ROWCOL i = 0; i <= a.frozen; ++i)
        pos += SizeOf(axis, i);
    for (ROWCOL i = a.first; i < n; ++i)
        pos += SizeOf(axis, i);
    return true;
}

int CGXGridCore::SpanOf(Axis axis, ROWCOL nFrom, ROWCOL nTo) {
    const ROWCOL last = std::min(nTo, State(axis).count);
    int span = 0;
    for (ROWCOL n = nFrom; n <= last; ++n)
        span += SizeOf(axis, n);
    return span;
}

CRect CGXGridCore::CalcRectFromRowCol(ROWCOL nFromRow, ROWCOL nFromCol, ROWCOL nToRow, ROWCOL nToCol) {
    if (nFromRow > m_nRows || nFromCol > m_nCols)
        return CRect();
    int x = 0, y = 0;
    // Only the starting row and column decide whether there is a rectangle at all.
    if (!StartOf(Axis::cols, nFromCol, x) || !StartOf(Axis::rows, nFromRow, y))
        return CRect();
    const int w = SpanOf(Axis::cols, nFromCol, nToCol);
    const int h = SpanOf(Axis::rows, nFromRow, nToRow);
    return CRect(x, y, x + w, y + h);
}

CRect CGXGridCore::CalcRectFromRowCol(ROWCOL nRow, ROWCOL nCol) {
    CGXRange range;
    if (GetCoveredCellsRowCol(nRow, nCol, range))
        return CalcRectFromRowCol(range.top, range.left, range.bottom, range.right);
    return CalcRectFromRowCol(nRow, nCol, nRow, nCol);
}

// The inverse of StartOf, walking in the same order. With 20-pixel rows, row 0 fixed and top row
// 5, position 45 passes the ends 20 and 40 and falls in row 6. A hidden row adds 0 to `end` and so
// is never returned.
ROWCOL CGXGridCore::IndexAt(Axis axis, int pos) {
    if (pos < 0)
        return GX_INVALID;
    const AxisState a = State(axis);
    int end = 0;
    for (ROWCOL n = 0; n <= a.frozen && n <= a.count; ++n) {
        end += SizeOf(axis, n);
        if (pos < end)
            return n;
    }
    for (ROWCOL n = a.first; n <= a.count; ++n) {
        end += SizeOf(axis, n);
        if (pos < end)
            return n;
    }
    return GX_INVALID;
}

ROWCOL CGXGridCore::CalcClientRowFromPt(CPoint point) {
    return IndexAt(Axis::rows, point.y);
}

ROWCOL CGXGridCore::CalcClientColFromPt(CPoint point) {
    return IndexAt(Axis::cols, point.x);
}

// The indexes come out ascending and without repeats because the first scrolled one lies past the
// frozen ones. A `last` below it adds just the frozen ones.
void CGXGridCore::AppendShown(Axis axis, ROWCOL last, std::vector<ROWCOL>& out) {
    const AxisState a = State(axis);
    for (ROWCOL n = 0; n <= std::min(a.frozen, a.count); ++n)
        out.push_back(n);
    for (ROWCOL n = a.first; n <= last; ++n)
        out.push_back(n);
}
