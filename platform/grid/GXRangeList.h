// A list of ranges: the selection, a copy list, the cells a command works on.
#pragma once

#include <memory>
#include <vector>

#include "grid/GXRange.h"
#include "mfc/Collections.h"

// The first and last rows (or columns) of spans.
typedef CDWordArray CRowColArray;

class CGXRangeList {
  public:
    CGXRangeList() = default;
    CGXRangeList(const CGXRangeList& other) { *this = other; }
    CGXRangeList& operator=(const CGXRangeList& other);
    ~CGXRangeList() = default;

    // The list keeps its own copy of `range`; returns its position.
    POSITION AddTail(const CGXRange& range);
    POSITION AddTail(CGXRange* range); // takes ownership
    POSITION AddHead(const CGXRange& range);
    POSITION GetHeadPosition() const;
    POSITION GetTailPosition() const;
    CGXRange* GetNext(POSITION& pos) const;
    CGXRange* GetAt(POSITION pos) const;
    CGXRange* GetHead() const;
    CGXRange* GetTail() const;
    void RemoveAt(POSITION pos);
    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_ranges.size()); }
    BOOL IsEmpty() const { return m_ranges.empty(); }
    void DeleteAll() { m_ranges.clear(); }
    BOOL IsCellInList(ROWCOL row, ROWCOL col) const;
    // Spans of rows the ranges cover, sorted and merged, whole rows and the table bounded by
    // nRowCount; with bRangeRowsOnly only ranges of whole rows count.
    BOOL GetRowArray(ROWCOL nRowCount, CRowColArray& starts, CRowColArray& ends,
                     BOOL bRangeRowsOnly = FALSE) const;
    BOOL GetColArray(ROWCOL nColCount, CRowColArray& starts, CRowColArray& ends,
                     BOOL bRangeColsOnly = FALSE) const;
    // Takes columns nFromCol..nToCol out of every range (a range left without columns goes);
    // ranges of whole rows are first made concrete up to nMaxCol.
    void RemoveCols(ROWCOL nFromCol, ROWCOL nToCol, ROWCOL nMaxCol = GX_MAXROWCOL);
    void RemoveRows(ROWCOL nFromRow, ROWCOL nToRow, ROWCOL nMaxRow = GX_MAXROWCOL);

  private:
    std::vector<std::unique_ptr<CGXRange>> m_ranges;
};
