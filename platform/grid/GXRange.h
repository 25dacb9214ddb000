// A rectangle of cells, or whole rows, whole columns or the whole table.
#pragma once

#include "grid/GridDefs.h"

class CGXRange {
  public:
    CGXRange() = default;
    CGXRange(ROWCOL row, ROWCOL col) : top(row), left(col), bottom(row), right(col), m_bValid(TRUE) {}
    CGXRange(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight)
        : top(nTop), left(nLeft), bottom(nBottom), right(nRight), m_bValid(TRUE) {
        Normalize();
    }

    CGXRange& SetCells(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight);
    CGXRange& SetCells(ROWCOL row, ROWCOL col) { return SetCells(row, col, row, col); }
    // Whole rows nTop..nBottom (every column).
    CGXRange& SetRows(ROWCOL nTop, ROWCOL nBottom);
    CGXRange& SetRows(ROWCOL row) { return SetRows(row, row); }
    // Whole columns nLeft..nRight (every row).
    CGXRange& SetCols(ROWCOL nLeft, ROWCOL nRight);
    CGXRange& SetCols(ROWCOL col) { return SetCols(col, col); }
    CGXRange& SetTable();

    BOOL IsValid() const { return m_bValid; }
    BOOL IsCells() const { return m_bValid && !m_bRows && !m_bCols; }
    BOOL IsRows() const { return m_bValid && m_bRows && !m_bCols; }
    BOOL IsCols() const { return m_bValid && m_bCols && !m_bRows; }
    BOOL IsTable() const { return m_bValid && m_bRows && m_bCols; }

    ROWCOL GetWidth() const { return right - left + 1; }
    ROWCOL GetHeight() const { return bottom - top + 1; }
    BOOL IsCellInRange(ROWCOL row, ROWCOL col) const;
    BOOL IntersectRange(const CGXRange& a, const CGXRange& b);
    // Makes whole rows or columns concrete: rows and columns of the table start at nMinRow and
    // nMinCol and end at nMaxRow and nMaxCol.
    CGXRange& ExpandRange(ROWCOL nMinRow, ROWCOL nMinCol, ROWCOL nMaxRow, ROWCOL nMaxCol);
    bool operator==(const CGXRange& o) const;
    bool operator!=(const CGXRange& o) const { return !(*this == o); }

    ROWCOL top = 0;
    ROWCOL left = 0;
    ROWCOL bottom = 0;
    ROWCOL right = 0;

  private:
    void Normalize();
    BOOL m_bValid = FALSE;
    BOOL m_bRows = FALSE; // the range holds every column of its rows
    BOOL m_bCols = FALSE; // the range holds every row of its columns
};
