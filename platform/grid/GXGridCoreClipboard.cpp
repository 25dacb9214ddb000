// CGXGridCore: cells as clipboard text, and auto-fill.
#include "grid/GXGridCore.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "grid/GXControl.h"
#include "mfc/Clipboard.h"
#include "mfc/StandInInternals.h"
#include "mfc/Wnd.h"

namespace {

// Turns cells into tab-separated text and back, clears cells, and extends a block of cells by
// auto-fill. Copy takes the selection through CopyRange and CopyTextToString to the clipboard;
// Paste takes the clipboard text through PasteTextFromBuffer, which splits it into lines and
// fields and hands each field that fits the grid to PasteTextRowCol. Pasting, clearing and filling
// change many cells, so each of them runs inside BeginTrans and CommitTrans, and an exception
// rolls the changes back before it is passed on. Pasting and clearing pass over cells that are
// read-only or disabled.
bool IsNumber(const CString& text, double& value) {
    const char* s = text.GetString();
    char* end = nullptr;
    value = std::strtod(s, &end);
    if (end == s)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    return *end == '\0';
}

// Splits a text block into lines (a "\r" before "\n" dropped; no line after a final break).
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    // The search restarts just after each break, so "a\r\n\r\nb\r\n" gives "a", "" and "b": an
    // empty line in the middle is kept, because it stands for a row of its own.
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        pos = end + 1;
    }
    return lines;
}

// Gives one field more than there are tabs, so a result is never empty: "a\t\tb" gives "a", "" and
// "b", and an empty line gives one empty field. Pasting an empty line therefore writes an empty
// text into the first target column.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t pos = 0;
    for (;;) {
        const size_t tab = line.find('\t', pos);
        fields.push_back(line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos));
        if (tab == std::string::npos)
            break;
        pos = tab + 1;
    }
    return fields;
}

} // namespace

// ---------------------------------------------------------------- clipboard text

CString CGXGridCore::GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) {
    return GetValueRowCol(nRow, nCol);
}

// Writes the cells of one range row by row, with tabs between columns and "\r\n" after every row,
// the last included. The range is expanded from row and column 1, or from 0 when headers are
// copied too, and then cut to the grid. A range wholly outside the grid gives an empty text.
CString CGXGridCore::CopyTextToString(const CGXRange& range) {
    CGXRange r = range;
    const ROWCOL first = m_param.GetCopyHeaders() ? 0 : 1;
    r.ExpandRange(first, first, m_nRows, m_nCols);
    CGXRange table(0, 0, m_nRows, m_nCols), cells;
    if (!cells.IntersectRange(r, table))
        return CString();
    std::string text;
    for (ROWCOL row = cells.top; row <= cells.bottom; ++row) {
        for (ROWCOL col = cells.left; col <= cells.right; ++col) {
            if (col > cells.left)
                text += '\t';
            text += GetCopyTextRowCol(row, col).str();
        }
        text += "\r\n";
    }
    return CString(text);
}

BOOL CGXGridCore::CopyRange(const CGXRangeList& selList) {
    if (selList.IsEmpty())
        return FALSE;
    // The text of all ranges is put together before the clipboard is opened, so the clipboard is
    // held only while it is emptied and set. The ranges simply follow one another as further rows.
    CString text;
    for (POSITION pos = selList.GetHeadPosition(); pos;)
        text += CopyTextToString(*selList.GetNext(pos));
    if (!::OpenClipboard(m_pGridWnd ? m_pGridWnd->GetSafeHwnd() : nullptr))
        return FALSE;
    // If emptying fails, the new text is not set. The clipboard is closed in either case, since
    // other programs cannot open it until then.
    const BOOL ok = ::EmptyClipboard() && afxstandin::SetClipboardText(text);
    ::CloseClipboard();
    return ok;
}

// The list is a reference into m_param, so the copied ranges stay recorded there after the call.
// Without a selection the current cell is copied.
BOOL CGXGridCore::Copy() {
    CGXRangeList& list = m_param.GetCopyRangeList();
    if (!CopyRangeList(list, TRUE))
        return FALSE;
    return CopyRange(list);
}

// Only the top-left corner of the target matters to the paste. It comes from the first selected
// range, else from the current cell, else from cell (1, 1); further selected ranges play no part.
BOOL CGXGridCore::Paste() {
    if (!IsClipboardFormatAvailable(CF_TEXT))
        return FALSE;
    const CString text = afxstandin::GetClipboardText();
    CGXRange target;
    if (CGXRange* sel = m_param.GetRangeList()->GetHead())
        target = *sel;
    else if (m_bCurrentCell)
        target = CGXRange(m_nCurRow, m_nCurCol);
    else
        target = CGXRange(1, 1);
    return PasteTextFromBuffer(text.GetString(), static_cast<DWORD>(text.GetByteLength()), target);
}

// Measures the block a text would fill without touching the grid. "a\tb\r\nc" gives 2 rows and 2
// columns, as the widest line decides. On FALSE both outputs keep their old values.
BOOL CGXGridCore::CalcBufferDimension(LPCTSTR psz, DWORD size, ROWCOL& nRows, ROWCOL& nCols) {
    if (psz == nullptr || size == 0)
        return FALSE;
    const std::string text(psz, strnlen(psz, size));
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.empty())
        return FALSE;
    ROWCOL widest = 0;
    for (const std::string& line : lines)
        widest = std::max<ROWCOL>(widest, static_cast<ROWCOL>(SplitFields(line).size()));
    nRows = static_cast<ROWCOL>(lines.size());
    nCols = widest;
    return TRUE;
}

BOOL CGXGridCore::PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range) {
    if (psz == nullptr || size == 0)
        return FALSE;
    // The text ends at the first null character or after size characters, whichever comes first,
    // so the buffer needs no terminator.
    const std::string text(psz, strnlen(psz, size));
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.empty())
        return FALSE;
    // Row 0 and column 0 hold the headers, so a target that starts there, such as a whole row or
    // column, is moved to 1.
    const ROWCOL top = range.IsValid() && range.top > 0 ? range.top : 1;
    const ROWCOL left = range.IsValid() && range.left > 0 ? range.left : 1;
    BOOL pasted = FALSE;
    BeginTrans("Paste");
    try {
        for (size_t i = 0; i < lines.size(); ++i) {
            const ROWCOL row = top + static_cast<ROWCOL>(i);
            if (row > m_nRows)
                break; // what does not fit is cut off
            const std::vector<std::string> fields = SplitFields(lines[i]);
            for (size_t j = 0; j < fields.size(); ++j) {
                const ROWCOL col = left + static_cast<ROWCOL>(j);
                if (col > m_nCols)
                    break;
                // The composed style is passed along so that PasteTextRowCol need not compose it a
                // second time for its read-only check.
                CGXStyle old;
                ComposeStyleRowCol(row, col, &old);
                if (PasteTextRowCol(row, col, CString(fields[j]), GX_PASTE_VALUE, &old))
                    pasted = TRUE;
            }
        }
    } catch (...) {
        Rollback();
        throw;
    }
    CommitTrans();
    Redraw(GX_INVALIDATE);
    return pasted;
}

BOOL CGXGridCore::PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT,
                                  const CGXStyle* pOldStyle) {
    CGXStyle style;
    if (pOldStyle)
        style = *pOldStyle;
    else
        ComposeStyleRowCol(nRow, nCol, &style);
    if (style.GetReadOnly() || !style.GetEnabled())
        return FALSE;
    return SetValueRange(CGXRange(nRow, nCol), str, gxOverride, 0, GX_INVALIDATE);
}

// With bStyleOrValue set the stored style of each cell is removed; otherwise only its value is
// replaced by an empty text. The result is TRUE even if every cell was passed over as protected.
BOOL CGXGridCore::ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) {
    CRowColArray tops, bottoms, lefts, rights;
    if (!selList.GetRowArray(m_nRows, tops, bottoms) || !selList.GetColArray(m_nCols, lefts, rights))
        return FALSE;
    BeginTrans("Clear");
    try {
        for (INT_PTR i = 0; i < tops.GetSize(); ++i)
            for (ROWCOL row = tops[i]; row <= bottoms[i]; ++row)
                for (INT_PTR j = 0; j < lefts.GetSize(); ++j)
                    for (ROWCOL col = lefts[j]; col <= rights[j]; ++col) {
                        // The loops run over every crossing of the row and column bands, which is
                        // more than was selected. For the cells (1, 1) and (3, 3) they also visit
                        // (1, 3) and (3, 1), and this test leaves those out.
                        if (!selList.IsCellInList(row, col))
                            continue;
                        CGXStyle style;
                        ComposeStyleRowCol(row, col, &style);
                        if (style.GetReadOnly() || !style.GetEnabled())
                            continue;
                        if (bStyleOrValue)
                            StoreWithUndo(row, col, CGXStyle(), gxRemove, GX_CELLSTYLE, gxDo);
                        else
                            SetValueRange(CGXRange(row, col), "", gxOverride, 0, 0);
                    }
    } catch (...) {
        Rollback();
        throw;
    }
    CommitTrans();
    // An active control is left alone, so that text being typed is not replaced.
    if (m_bCurrentCell && m_pCurControl && !m_pCurControl->IsActive())
        m_pCurControl->Refresh();
    Redraw(GX_INVALIDATE);
    return TRUE;
}

BOOL CGXGridCore::Clear(BOOL bStyleOrValue) {
    CGXRangeList list;
    if (!CopyRangeList(list, TRUE))
        return FALSE;
    return ClearCells(list, bStyleOrValue);
}

// ---------------------------------------------------------------- auto-fill

BOOL CGXGridCore::OnStartAutoFillSelection(CGXRange&, UINT&, CPoint&) {
    return TRUE;
}

void CGXGridCore::DoAutoFill(CGXRange& rgFinal, CGXRange& rgStart) {
    if (!rgStart.IsValid() || !rgFinal.IsValid())
        return;
    // Fills in one direction only, and down wins if the range grew both ways. A range that grew
    // only upward or to the left fills nothing.
    const bool down = rgFinal.bottom > rgStart.bottom;
    const bool right = !down && rgFinal.right > rgStart.right;
    if (!down && !right)
        return;
    BeginTrans("AutoFill");
    try {
        // Each column (filling down) or row (filling right) continues its own source.
        const ROWCOL lines = down ? rgStart.GetWidth() : rgStart.GetHeight();
        for (ROWCOL k = 0; k < lines; ++k) {
            std::vector<CString> source;
            const ROWCOL n = down ? rgStart.GetHeight() : rgStart.GetWidth();
            for (ROWCOL i = 0; i < n; ++i)
                source.push_back(down ? GetValueRowCol(rgStart.top + i, rgStart.left + k)
                                      : GetValueRowCol(rgStart.top + k, rgStart.left + i));
            std::vector<double> numbers;
            for (const CString& s : source) {
                double d = 0;
                if (IsNumber(s, d))
                    numbers.push_back(d);
            }
            // A series needs at least two source cells, all of them numbers; an empty cell does
            // not count as one. The step is the difference of the last two: 2, 4, 7 continues with
            // 10 and 13. Anything else is repeated in turn, so "A", "B" continues with "A", "B",
            // and a single number is repeated unchanged.
            const bool series = numbers.size() == source.size() && numbers.size() >= 2;
            const double step = series ? numbers[numbers.size() - 1] - numbers[numbers.size() - 2] : 0.0;
            double last = series ? numbers.back() : 0.0;
            const ROWCOL from = down ? rgStart.bottom + 1 : rgStart.right + 1;
            const ROWCOL to = down ? std::min(rgFinal.bottom, m_nRows) : std::min(rgFinal.right, m_nCols);
            for (ROWCOL at = from, i = 0; at <= to; ++at, ++i) {
                CString value;
                if (series) {
                    last += step;
                    // Fifteen digits hide the rounding of binary fractions: 0.1 and 0.2 continue
                    // with "0.3", not 0.30000000000000004.
                    value.Format("%.15g", last);
                } else {
                    value = source[i % source.size()];
                }
                const CGXRange cell = down ? CGXRange(at, rgStart.left + k) : CGXRange(rgStart.top + k, at);
                SetValueRange(cell, value, gxOverride, 0, 0);
            }
        }
    } catch (...) {
        Rollback();
        throw;
    }
    CommitTrans();
    Redraw(GX_INVALIDATE);
}

BOOL CGXGridCore::AutoFillDrag(const CGXRange& rgStart, const CGXRange& rgFinal) {
    if (m_param.GetExcelLikeFillFlags() == 0)
        return FALSE;
    // The start range is copied because OnStartAutoFillSelection may change it or refuse the fill;
    // DoAutoFill then works from the changed copy.
    CGXRange start = rgStart;
    UINT flags = 0;
    CPoint pt;
    if (!OnStartAutoFillSelection(start, flags, pt))
        return FALSE;
    CGXRange final = rgFinal;
    DoAutoFill(final, start);
    return TRUE;
}
