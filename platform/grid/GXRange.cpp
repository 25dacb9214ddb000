/*
 * Builds, intersects and expands ranges of cells. Every setter goes through SetCells, which orders
 * the corners, marks the range valid and clears the whole-row and whole-column flags. The setters
 * for rows, columns and the table therefore set their flags only after that call.
 */
#include "grid/GXRange.h"

#include <algorithm>

void CGXRange::Normalize() {
    if (top > bottom)
        std::swap(top, bottom);
    if (left > right)
        std::swap(left, right);
}

CGXRange& CGXRange::SetCells(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight) {
    top = nTop;
    left = nLeft;
    bottom = nBottom;
    right = nRight;
    m_bValid = TRUE;
    m_bRows = m_bCols = FALSE;
    Normalize();
    return *this;
}

// The columns run from 0 to GX_MAXROWCOL, so cell tests and intersections need no special case for
// whole rows.
CGXRange& CGXRange::SetRows(ROWCOL nTop, ROWCOL nBottom) {
    SetCells(nTop, 0, nBottom, GX_MAXROWCOL);
    m_bRows = TRUE;
    return *this;
}

CGXRange& CGXRange::SetCols(ROWCOL nLeft, ROWCOL nRight) {
    SetCells(0, nLeft, GX_MAXROWCOL, nRight);
    m_bCols = TRUE;
    return *this;
}

CGXRange& CGXRange::SetTable() {
    SetCells(0, 0, GX_MAXROWCOL, GX_MAXROWCOL);
    m_bRows = m_bCols = TRUE;
    return *this;
}

BOOL CGXRange::IsCellInRange(ROWCOL row, ROWCOL col) const {
    return m_bValid && row >= top && row <= bottom && col >= left && col <= right;
}

BOOL CGXRange::IntersectRange(const CGXRange& a, const CGXRange& b) {
    if (!a.m_bValid || !b.m_bValid) {
        *this = CGXRange();
        return FALSE;
    }
    // The corners are worked out before this object is written, so it may itself be a or b. Rows
    // 2..4 and column 3 meet in the plain cells (2,3)..(4,3); the result is never flagged as whole
    // rows or columns.
    const ROWCOL t = std::max(a.top, b.top), l = std::max(a.left, b.left);
    const ROWCOL bo = std::min(a.bottom, b.bottom), r = std::min(a.right, b.right);
    if (t > bo || l > r) {
        *this = CGXRange();
        return FALSE;
    }
    SetCells(t, l, bo, r);
    return TRUE;
}

// Only the open direction is replaced: rows 3..5 expanded with (1, 1, 10, 8) become rows 3..5,
// columns 1..8. A plain cell range keeps its bounds.
CGXRange& CGXRange::ExpandRange(ROWCOL nMinRow, ROWCOL nMinCol, ROWCOL nMaxRow, ROWCOL nMaxCol) {
    if (!m_bValid)
        return *this;
    if (m_bCols) {
        top = nMinRow;
        bottom = nMaxRow;
    }
    if (m_bRows) {
        left = nMinCol;
        right = nMaxCol;
    }
    m_bRows = m_bCols = FALSE;
    // An empty table, such as columns 1..0, leaves nothing to cover, so the range turns invalid
    // instead of being swapped round.
    if (top > bottom || left > right)
        m_bValid = FALSE;
    return *this;
}

// The flags count too: cells spanning 0..GX_MAXROWCOL both ways do not equal a range made by
// SetTable.
bool CGXRange::operator==(const CGXRange& o) const {
    return m_bValid == o.m_bValid && m_bRows == o.m_bRows && m_bCols == o.m_bCols && top == o.top &&
           left == o.left && bottom == o.bottom && right == o.right;
}
