/*
 * Holds ranges as separately owned objects in a vector and hands out positions that are really
 * indexes. Callers walk the list with GetHeadPosition and GetNext. GetRowArray and GetColArray
 * flatten the ranges into sorted spans through MergeSpans, while RemoveCols and RemoveRows rebuild
 * the list with the given strip cut out. Inserting or removing an element shifts the positions
 * behind it, so a position saved earlier may then name another range.
 */
#include "grid/GXRangeList.h"

#include <algorithm>

namespace {
// Positions are the index plus one, so that index 0 does not become the null position that means
// "none".
POSITION ToPos(size_t index) {
    return reinterpret_cast<POSITION>(index + 1);
}
size_t ToIndex(POSITION pos) {
    return reinterpret_cast<size_t>(pos) - 1;
}

// Sorts spans and merges those that overlap or touch.
void MergeSpans(std::vector<std::pair<ROWCOL, ROWCOL>>& spans, CRowColArray& starts, CRowColArray& ends) {
    std::sort(spans.begin(), spans.end());
    starts.RemoveAll();
    ends.RemoveAll();
    for (size_t i = 0; i < spans.size();) {
        ROWCOL a = spans[i].first, b = spans[i].second;
        size_t j = i + 1;
        // Spans that touch are joined as well: 1..3, 4..4 and 5..6 give the single span 1..6. A
        // span that reaches GX_MAXROWCOL swallows all later ones, and the test comes first so that
        // b + 1 is not computed for it.
        while (j < spans.size() && (b == GX_MAXROWCOL || spans[j].first <= b + 1)) {
            b = std::max(b, spans[j].second);
            ++j;
        }
        starts.Add(a);
        ends.Add(b);
        i = j;
    }
}
} // namespace

// Copies each range into a new object, so the two lists share nothing. The check for
// self-assignment is needed because clearing would destroy the source.
CGXRangeList& CGXRangeList::operator=(const CGXRangeList& other) {
    if (this == &other)
        return *this;
    m_ranges.clear();
    for (const auto& r : other.m_ranges)
        m_ranges.push_back(std::make_unique<CGXRange>(*r));
    return *this;
}

POSITION CGXRangeList::AddTail(const CGXRange& range) {
    m_ranges.push_back(std::make_unique<CGXRange>(range));
    return ToPos(m_ranges.size() - 1);
}

// The range must have been created with new, since the list deletes it; a null pointer is not
// added and gives a null position.
POSITION CGXRangeList::AddTail(CGXRange* range) {
    if (range == nullptr)
        return nullptr;
    m_ranges.emplace_back(range);
    return ToPos(m_ranges.size() - 1);
}

POSITION CGXRangeList::AddHead(const CGXRange& range) {
    m_ranges.insert(m_ranges.begin(), std::make_unique<CGXRange>(range));
    return ToPos(0);
}

POSITION CGXRangeList::GetHeadPosition() const {
    return m_ranges.empty() ? nullptr : ToPos(0);
}
POSITION CGXRangeList::GetTailPosition() const {
    return m_ranges.empty() ? nullptr : ToPos(m_ranges.size() - 1);
}

// The returned range still belongs to the list. The pointer survives growth of the vector, but not
// the removal of its range.
CGXRange* CGXRangeList::GetAt(POSITION pos) const {
    if (pos == nullptr || ToIndex(pos) >= m_ranges.size())
        return nullptr;
    return m_ranges[ToIndex(pos)].get();
}

// Returns the range at pos and moves pos to the next one, or to null after the last, which ends
// the caller's loop. A position out of bounds gives null and is reset to null.
CGXRange* CGXRangeList::GetNext(POSITION& pos) const {
    CGXRange* r = GetAt(pos);
    if (r == nullptr) {
        pos = nullptr;
        return nullptr;
    }
    const size_t next = ToIndex(pos) + 1;
    pos = next < m_ranges.size() ? ToPos(next) : nullptr;
    return r;
}

CGXRange* CGXRangeList::GetHead() const {
    return m_ranges.empty() ? nullptr : m_ranges.front().get();
}
CGXRange* CGXRangeList::GetTail() const {
    return m_ranges.empty() ? nullptr : m_ranges.back().get();
}

void CGXRangeList::RemoveAt(POSITION pos) {
    if (pos != nullptr && ToIndex(pos) < m_ranges.size())
        m_ranges.erase(m_ranges.begin() + static_cast<std::ptrdiff_t>(ToIndex(pos)));
}

BOOL CGXRangeList::IsCellInList(ROWCOL row, ROWCOL col) const {
    for (const auto& r : m_ranges)
        if (r->IsCellInRange(row, col))
            return TRUE;
    return FALSE;
}

// Whole columns count from row 1 and whole rows from column 1: the headers are not data.
BOOL CGXRangeList::GetRowArray(ROWCOL nRowCount, CRowColArray& starts, CRowColArray& ends,
                               BOOL bRangeRowsOnly) const {
    std::vector<std::pair<ROWCOL, ROWCOL>> spans;
    for (const auto& r : m_ranges) {
        if (!r->IsValid() || (bRangeRowsOnly && !r->IsRows() && !r->IsTable()))
            continue;
        ROWCOL a = r->top, b = std::min(r->bottom, nRowCount);
        // With 10 rows, a whole column gives 1..10. Whole rows and plain cells keep row 0 if they
        // start there.
        if (r->IsCols() || r->IsTable())
            a = std::max<ROWCOL>(a, 1);
        // A range that lies wholly beyond nRowCount adds no span.
        if (a <= b)
            spans.emplace_back(a, b);
    }
    MergeSpans(spans, starts, ends);
    // MergeSpans only sorts this vector and does not empty it, so it still tells whether anything
    // was found.
    return !spans.empty();
}

// The same steps as GetRowArray with rows and columns exchanged: here whole rows and the table
// start at column 1.
BOOL CGXRangeList::GetColArray(ROWCOL nColCount, CRowColArray& starts, CRowColArray& ends,
                               BOOL bRangeColsOnly) const {
    std::vector<std::pair<ROWCOL, ROWCOL>> spans;
    for (const auto& r : m_ranges) {
        if (!r->IsValid() || (bRangeColsOnly && !r->IsCols() && !r->IsTable()))
            continue;
        ROWCOL a = r->left, b = std::min(r->right, nColCount);
        if (r->IsRows() || r->IsTable())
            a = std::max<ROWCOL>(a, 1);
        if (a <= b)
            spans.emplace_back(a, b);
    }
    MergeSpans(spans, starts, ends);
    return !spans.empty();
}

void CGXRangeList::RemoveCols(ROWCOL nFromCol, ROWCOL nToCol, ROWCOL nMaxCol) {
    if (nFromCol > nToCol)
        std::swap(nFromCol, nToCol);
    std::vector<std::unique_ptr<CGXRange>> kept;
    for (auto& r : m_ranges) {
        // Works on a copy, so a range of whole rows that the cut misses stays in the list
        // unexpanded and keeps its flags.
        CGXRange range = *r;
        if (range.IsRows() || range.IsTable())
            range.ExpandRange(range.top, 1, range.bottom, nMaxCol);
        if (!range.IsValid() || nToCol < range.left || nFromCol > range.right) {
            kept.push_back(std::move(r));
            continue;
        }
        // The part left of the removed columns, then the part right of them.
        if (nFromCol > range.left) {
            // The copy keeps the whole-column flag, so the rest of a whole-column range is still
            // whole columns.
            CGXRange leftPart = range;
            leftPart.right = nFromCol - 1;
            kept.push_back(std::make_unique<CGXRange>(leftPart));
        }
        if (nToCol < range.right) {
            CGXRange rightPart = range;
            rightPart.left = nToCol + 1;
            kept.push_back(std::make_unique<CGXRange>(rightPart));
        }
    }
    // Ranges that were cut are replaced by new objects, so pointers to them taken earlier are no
    // longer valid.
    m_ranges = std::move(kept);
}

// Mirrors RemoveCols: whole columns and the table become concrete from row 1 to nMaxRow before the
// strip is cut out.
void CGXRangeList::RemoveRows(ROWCOL nFromRow, ROWCOL nToRow, ROWCOL nMaxRow) {
    if (nFromRow > nToRow)
        std::swap(nFromRow, nToRow);
    std::vector<std::unique_ptr<CGXRange>> kept;
    for (auto& r : m_ranges) {
        CGXRange range = *r;
        if (range.IsCols() || range.IsTable())
            range.ExpandRange(1, range.left, nMaxRow, range.right);
        if (!range.IsValid() || nToRow < range.top || nFromRow > range.bottom) {
            kept.push_back(std::move(r));
            continue;
        }
        if (nFromRow > range.top) {
            CGXRange upper = range;
            upper.bottom = nFromRow - 1;
            kept.push_back(std::make_unique<CGXRange>(upper));
        }
        if (nToRow < range.bottom) {
            CGXRange lower = range;
            lower.top = nToRow + 1;
            kept.push_back(std::make_unique<CGXRange>(lower));
        }
    }
    m_ranges = std::move(kept);
}
