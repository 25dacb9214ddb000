#include "grid/GXGridCore.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "grid/GXCheckBox.h"
#include "grid/GXCheckListComboBox.h"
#include "grid/GXComboBoxWnd.h"
#include "grid/GXControl.h"
#include "grid/GXEditControl.h"
#include "grid/GXHeader.h"
#include "grid/GXLongOperation.h"
#include "grid/GXPushButton.h"
#include "grid/GXStatic.h"
#include "mfc/Clipboard.h"
#include "mfc/TChar.h"
#include "mfc/Wnd.h"
#include "win/WinApi.h"

namespace {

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

// Guards a recursion depth counter.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

} // namespace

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
    m_rowHeaderStyle = m_colHeaderStyle;
    RegisterKitControls();
}

CGXGridCore::~CGXGridCore() {
    std::set<CGXControl*> owned;
    for (auto& [id, control] : m_controls)
        owned.insert(control);
    m_controls.clear();
    m_pCurControl = nullptr;
    for (CGXControl* control : owned)
        delete control;
}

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

void CGXGridCore::Initialize() { m_bInitDone = TRUE; }

void CGXGridCore::SetMergeCellsMode(WORD mode, BOOL bRedraw) {
    m_wMergeMode = mode;
    if (bRedraw)
        Redraw();
}

// ---------------------------------------------------------------- rows and columns

BOOL CGXGridCore::SetRowCount(ROWCOL nRows, UINT flags) {
    m_nRows = nRows;
    if (m_bCurrentCell && m_nCurRow > nRows)
        ResetCurrentCell(FALSE);
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
    return TRUE;
}

BOOL CGXGridCore::SetColCount(ROWCOL nCols, UINT flags) {
    m_nCols = nCols;
    if (m_nLeftCol <= m_nFrozenCols)
        m_nLeftCol = m_nFrozenCols + 1;
    if (m_bCurrentCell && m_nCurCol > nCols)
        ResetCurrentCell(FALSE);
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
    return TRUE;
}

BOOL CGXGridCore::SetRowHeight(ROWCOL nFrom, ROWCOL nTo, int nHeight, int*, UINT flags, GXCmdType) {
    if (nFrom > nTo)
        std::swap(nFrom, nTo);
    nTo = std::min(nTo, m_nRows);
    for (ROWCOL r = nFrom; r <= nTo; ++r)
        m_rowHeights[r] = std::max(0, nHeight);
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
    return nFrom <= nTo;
}

BOOL CGXGridCore::SetColWidth(ROWCOL nFrom, ROWCOL nTo, int nWidth, int*, UINT flags, GXCmdType) {
    if (nFrom > nTo)
        std::swap(nFrom, nTo);
    nTo = std::min(nTo, m_nCols);
    for (ROWCOL c = nFrom; c <= nTo; ++c)
        m_colWidths[c] = std::max(0, nWidth);
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
    return nFrom <= nTo;
}

int CGXGridCore::GetRowHeight(ROWCOL nRow) {
    if (IsRowHidden(nRow))
        return 0;
    auto it = m_rowHeights.find(nRow);
    return it == m_rowHeights.end() ? m_nDefaultRowHeight : it->second;
}

int CGXGridCore::GetColWidth(ROWCOL nCol) {
    if (IsColHidden(nCol))
        return 0;
    auto it = m_colWidths.find(nCol);
    return it == m_colWidths.end() ? m_nDefaultColWidth : it->second;
}

BOOL CGXGridCore::HideRows(ROWCOL nFrom, ROWCOL nTo, BOOL bHide, void*, UINT flags, GXCmdType) {
    if (nFrom > nTo)
        std::swap(nFrom, nTo);
    nTo = std::min(nTo, m_nRows);
    for (ROWCOL r = nFrom; r <= nTo; ++r) {
        if (bHide)
            m_hiddenRows.insert(r);
        else
            m_hiddenRows.erase(r);
    }
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
    return nFrom <= nTo;
}

BOOL CGXGridCore::HideCols(ROWCOL nFrom, ROWCOL nTo, BOOL bHide, void*, UINT flags, GXCmdType) {
    if (nFrom > nTo)
        std::swap(nFrom, nTo);
    nTo = std::min(nTo, m_nCols);
    for (ROWCOL c = nFrom; c <= nTo; ++c) {
        if (bHide)
            m_hiddenCols.insert(c);
        else
            m_hiddenCols.erase(c);
    }
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
    return nFrom <= nTo;
}

BOOL CGXGridCore::SetFrozenRows(ROWCOL nFrozenRows, ROWCOL nHeaderRows, UINT flags) {
    m_nFrozenRows = nFrozenRows;
    m_nHeaderRows = nHeaderRows;
    m_nTopRow = std::max(m_nTopRow, m_nFrozenRows + 1);
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
    return TRUE;
}

BOOL CGXGridCore::SetFrozenCols(ROWCOL nFrozenCols, ROWCOL nHeaderCols, UINT flags) {
    m_nFrozenCols = nFrozenCols;
    m_nHeaderCols = nHeaderCols;
    m_nLeftCol = std::max(m_nLeftCol, m_nFrozenCols + 1);
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
    return TRUE;
}

BOOL CGXGridCore::SetCoveredCellsRowCol(ROWCOL nRow, ROWCOL nCol, ROWCOL nToRow, ROWCOL nToCol, UINT flags,
                                        GXCmdType) {
    const CGXRange range(nRow, nCol, nToRow, nToCol);
    m_covered.erase(std::remove_if(m_covered.begin(), m_covered.end(),
                                   [&](const CGXRange& r) {
                                       CGXRange both;
                                       return both.IntersectRange(r, range) != FALSE;
                                   }),
                    m_covered.end());
    if (range.top != range.bottom || range.left != range.right)
        m_covered.push_back(range);
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        RedrawRowCol(range, flags);
    return TRUE;
}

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

BOOL CGXGridCore::SetTopRow(ROWCOL nRow, UINT flags, BOOL) {
    const ROWCOL first = m_nFrozenRows + 1;
    m_nTopRow = std::max(first, std::min(nRow, std::max(first, m_nRows)));
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
    return TRUE;
}

BOOL CGXGridCore::SetLeftCol(ROWCOL nCol, UINT flags, BOOL) {
    const ROWCOL first = m_nFrozenCols + 1;
    m_nLeftCol = std::max(first, std::min(nCol, std::max(first, m_nCols)));
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
    return TRUE;
}

// A window without a size shows every row and column (nothing is drawn on a screen).
ROWCOL CGXGridCore::GetLastVisibleRow() {
    const CRect client = GetGridRect();
    if (client.Height() <= 0)
        return m_nRows;
    int y = 0;
    for (ROWCOL r = 0; r <= m_nFrozenRows && r <= m_nRows; ++r)
        y += GetRowHeight(r);
    ROWCOL last = std::min(m_nFrozenRows, m_nRows);
    for (ROWCOL r = m_nTopRow; r <= m_nRows && y < client.Height(); ++r) {
        y += GetRowHeight(r);
        last = r;
    }
    return last;
}

ROWCOL CGXGridCore::GetLastVisibleCol() {
    const CRect client = GetGridRect();
    if (client.Width() <= 0)
        return m_nCols;
    int x = 0;
    for (ROWCOL c = 0; c <= m_nFrozenCols && c <= m_nCols; ++c)
        x += GetColWidth(c);
    ROWCOL last = std::min(m_nFrozenCols, m_nCols);
    for (ROWCOL c = m_nLeftCol; c <= m_nCols && x < client.Width(); ++c) {
        x += GetColWidth(c);
        last = c;
    }
    return last;
}

BOOL CGXGridCore::ScrollCellInView(ROWCOL nRow, ROWCOL nCol, UINT flags) {
    BOOL moved = FALSE;
    if (nRow > m_nFrozenRows && nRow <= m_nRows) {
        if (nRow < m_nTopRow) {
            SetTopRow(nRow, 0);
            moved = TRUE;
        } else {
            while (nRow > GetLastVisibleRow() && m_nTopRow < nRow) {
                SetTopRow(m_nTopRow + 1, 0);
                moved = TRUE;
            }
        }
    }
    if (nCol > m_nFrozenCols && nCol <= m_nCols) {
        if (nCol < m_nLeftCol) {
            SetLeftCol(nCol, 0);
            moved = TRUE;
        } else {
            while (nCol > GetLastVisibleCol() && m_nLeftCol < nCol) {
                SetLeftCol(m_nLeftCol + 1, 0);
                moved = TRUE;
            }
        }
    }
    if (moved && (flags & (GX_INVALIDATE | GX_UPDATENOW)))
        Redraw(flags);
    return moved;
}

CRect CGXGridCore::CalcRectFromRowCol(ROWCOL nFromRow, ROWCOL nFromCol, ROWCOL nToRow, ROWCOL nToCol) {
    if (nFromRow > m_nRows || nFromCol > m_nCols)
        return CRect();
    // Scrolled-away rows and columns (past the frozen ones, before the top row or left
    // column) have no place on the screen.
    auto startX = [&](ROWCOL c, int& x) {
        x = 0;
        if (c <= m_nFrozenCols) {
            for (ROWCOL i = 0; i < c; ++i)
                x += GetColWidth(i);
            return true;
        }
        if (c < m_nLeftCol)
            return false;
        for (ROWCOL i = 0; i <= m_nFrozenCols; ++i)
            x += GetColWidth(i);
        for (ROWCOL i = m_nLeftCol; i < c; ++i)
            x += GetColWidth(i);
        return true;
    };
    auto startY = [&](ROWCOL r, int& y) {
        y = 0;
        if (r <= m_nFrozenRows) {
            for (ROWCOL i = 0; i < r; ++i)
                y += GetRowHeight(i);
            return true;
        }
        if (r < m_nTopRow)
            return false;
        for (ROWCOL i = 0; i <= m_nFrozenRows; ++i)
            y += GetRowHeight(i);
        for (ROWCOL i = m_nTopRow; i < r; ++i)
            y += GetRowHeight(i);
        return true;
    };
    int x = 0, y = 0;
    if (!startX(nFromCol, x) || !startY(nFromRow, y))
        return CRect();
    int w = 0, h = 0;
    for (ROWCOL c = nFromCol; c <= std::min(nToCol, m_nCols); ++c)
        w += GetColWidth(c);
    for (ROWCOL r = nFromRow; r <= std::min(nToRow, m_nRows); ++r)
        h += GetRowHeight(r);
    return CRect(x, y, x + w, y + h);
}

CRect CGXGridCore::CalcRectFromRowCol(ROWCOL nRow, ROWCOL nCol) {
    CGXRange range;
    if (GetCoveredCellsRowCol(nRow, nCol, range))
        return CalcRectFromRowCol(range.top, range.left, range.bottom, range.right);
    return CalcRectFromRowCol(nRow, nCol, nRow, nCol);
}

ROWCOL CGXGridCore::CalcClientRowFromPt(CPoint point) {
    if (point.y < 0)
        return GX_INVALID;
    int y = 0;
    for (ROWCOL r = 0; r <= m_nFrozenRows && r <= m_nRows; ++r) {
        y += GetRowHeight(r);
        if (point.y < y)
            return r;
    }
    for (ROWCOL r = m_nTopRow; r <= m_nRows; ++r) {
        y += GetRowHeight(r);
        if (point.y < y)
            return r;
    }
    return GX_INVALID;
}

ROWCOL CGXGridCore::CalcClientColFromPt(CPoint point) {
    if (point.x < 0)
        return GX_INVALID;
    int x = 0;
    for (ROWCOL c = 0; c <= m_nFrozenCols && c <= m_nCols; ++c) {
        x += GetColWidth(c);
        if (point.x < x)
            return c;
    }
    for (ROWCOL c = m_nLeftCol; c <= m_nCols; ++c) {
        x += GetColWidth(c);
        if (point.x < x)
            return c;
    }
    return GX_INVALID;
}

// ---------------------------------------------------------------- styles

void CGXGridCore::ChangeStandardStyle(const CGXStyle& style, GXModifyType mt, UINT flags) {
    m_standardStyle.ChangeStyle(style, mt);
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
}

void CGXGridCore::ChangeColHeaderStyle(const CGXStyle& style, GXModifyType mt, UINT flags) {
    m_colHeaderStyle.ChangeStyle(style, mt);
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
}

void CGXGridCore::ChangeRowHeaderStyle(const CGXStyle& style, GXModifyType mt, UINT flags) {
    m_rowHeaderStyle.ChangeStyle(style, mt);
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        Redraw(flags);
}

void CGXGridCore::ComposeStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle* pStyle, BOOL bApplyBaseStyles) {
    if (pStyle == nullptr)
        return;
    CGXStyle result = m_standardStyle;
    if (nRow == 0)
        result.ChangeStyle(m_colHeaderStyle, gxOverride);
    else if (nCol == 0)
        result.ChangeStyle(m_rowHeaderStyle, gxOverride);
    if (bApplyBaseStyles && nRow > 0 && nCol > 0) {
        CGXStyle base;
        if (GetStyleRowCol(0, nCol, base, gxCopy, GX_BASESTYLE))
            result.ChangeStyle(base, gxOverride);
        base.Free();
        if (GetStyleRowCol(nRow, 0, base, gxCopy, GX_BASESTYLE))
            result.ChangeStyle(base, gxOverride);
    }
    CGXStyle cell;
    if (GetStyleRowCol(nRow, nCol, cell, gxCopy, GX_CELLSTYLE))
        result.ChangeStyle(cell, gxOverride);
    *pStyle = result;
}

const CGXStyle& CGXGridCore::LookupStyleRowCol(ROWCOL nRow, ROWCOL nCol) {
    m_lookupStyle.Free();
    ComposeStyleRowCol(nRow, nCol, &m_lookupStyle);
    return m_lookupStyle;
}

CString CGXGridCore::GetValueRowCol(ROWCOL nRow, ROWCOL nCol) {
    CGXStyle style;
    ComposeStyleRowCol(nRow, nCol, &style);
    return style.GetValue();
}

BOOL CGXGridCore::GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt, int nType) {
    if (mt == gxRemove)
        return FALSE;
    if (nType == GX_BASESTYLE) {
        const CGXStyle* found = nullptr;
        if (nRow == 0 && nCol > 0) {
            auto it = m_colStyles.find(nCol);
            found = it == m_colStyles.end() ? nullptr : &it->second;
        } else if (nCol == 0 && nRow > 0) {
            auto it = m_rowStyles.find(nRow);
            found = it == m_rowStyles.end() ? nullptr : &it->second;
        }
        if (found == nullptr)
            return FALSE;
        style.ChangeStyle(*found, mt);
        return TRUE;
    }
    if (nType != GX_CELLSTYLE || nRow > m_nRows || nCol > m_nCols)
        return FALSE;
    BOOL has = FALSE;
    if ((nRow == 0) != (nCol == 0)) {
        // Headers number their rows and columns unless given a text.
        CGXStyle header;
        header.SetValue(nRow == 0 ? nCol : nRow);
        style.ChangeStyle(header, mt);
        has = TRUE;
    }
    auto it = m_cells.find({nRow, nCol});
    if (it != m_cells.end()) {
        style.ChangeStyle(it->second, has ? gxOverride : mt);
        has = TRUE;
    }
    return has;
}

BOOL CGXGridCore::StoreStyleRowCol(ROWCOL nRow, ROWCOL nCol, const CGXStyle* pStyle, GXModifyType mt, int nType) {
    if (nType == GX_BASESTYLE) {
        std::map<ROWCOL, CGXStyle>* map = nullptr;
        ROWCOL key = 0;
        if (nRow == 0 && nCol > 0) {
            map = &m_colStyles;
            key = nCol;
        } else if (nCol == 0 && nRow > 0) {
            map = &m_rowStyles;
            key = nRow;
        } else {
            return FALSE;
        }
        if (mt == gxRemove || pStyle == nullptr)
            map->erase(key);
        else
            (*map)[key].ChangeStyle(*pStyle, mt);
        return TRUE;
    }
    if (nType != GX_CELLSTYLE || nRow > m_nRows || nCol > m_nCols)
        return FALSE;
    if (mt == gxRemove || pStyle == nullptr) {
        m_cells.erase({nRow, nCol});
        return TRUE;
    }
    CGXStyle& cell = m_cells[{nRow, nCol}];
    cell.ChangeStyle(*pStyle, mt);
    if (cell.IsEmpty())
        m_cells.erase({nRow, nCol});
    return TRUE;
}

CGXRange CGXGridCore::Bounded(const CGXRange& range) {
    CGXRange r = range;
    if (!r.IsValid())
        return r;
    r.ExpandRange(range.IsCols() || range.IsTable() ? 1 : range.top, range.IsRows() || range.IsTable() ? 1 : range.left,
                  m_nRows, m_nCols);
    CGXRange table(0, 0, m_nRows, m_nCols), out;
    out.IntersectRange(r, table);
    return out;
}

BOOL CGXGridCore::StoreWithUndo(ROWCOL nRow, ROWCOL nCol, const CGXStyle& style, GXModifyType mt, int nType,
                                GXCmdType ctCmd) {
    // Changes are recorded for undo, or for the open transaction's rollback.
    const bool record = nType == GX_CELLSTYLE && ctCmd == gxDo && !m_bReplaying &&
                        (m_param.IsEnableUndo() || IsInTrans());
    CGXCellChange change{nRow, nCol, CGXStyle(), CGXStyle(), style.GetIncludeValue()};
    if (record) {
        if (change.bValue) {
            change.before.SetValue(GetValueRowCol(nRow, nCol));
            change.after.SetValue(style.GetValue());
        } else {
            GetStyleRowCol(nRow, nCol, change.before, gxCopy, GX_CELLSTYLE);
        }
    }
    const BOOL ok = StoreStyleRowCol(nRow, nCol, &style, mt, nType);
    if (ok && record) {
        if (!change.bValue)
            GetStyleRowCol(nRow, nCol, change.after, gxCopy, GX_CELLSTYLE);
        if (IsInTrans())
            m_trans.back().changes.push_back(change);
        else if (!m_pendingEntry.empty())
            m_pendingEntry.back().changes.push_back(change);
    }
    return ok;
}

BOOL CGXGridCore::SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mt, int nType, UINT flags,
                                GXCmdType ctCmd) {
    if (!range.IsValid())
        return FALSE;
    if (range.IsTable() && nType == GX_BASESTYLE) {
        ChangeStandardStyle(style, mt, flags);
        return TRUE;
    }
    if ((range.IsRows() || range.IsCols()) && nType == GX_BASESTYLE) {
        BOOL all = TRUE;
        if (range.IsRows())
            for (ROWCOL r = std::max<ROWCOL>(range.top, 1); r <= std::min(range.bottom, m_nRows); ++r)
                all = StoreStyleRowCol(r, 0, &style, mt, GX_BASESTYLE) && all;
        else
            for (ROWCOL c = std::max<ROWCOL>(range.left, 1); c <= std::min(range.right, m_nCols); ++c)
                all = StoreStyleRowCol(0, c, &style, mt, GX_BASESTYLE) && all;
        if (flags & (GX_INVALIDATE | GX_UPDATENOW))
            Redraw(flags);
        return all;
    }
    const CGXRange r = Bounded(range);
    if (!r.IsValid())
        return FALSE;
    m_pendingEntry.push_back(CGXUndoEntry{"SetStyleRange", {}});
    BOOL all = TRUE;
    try {
        for (ROWCOL row = r.top; row <= r.bottom; ++row) {
            for (ROWCOL col = r.left; col <= r.right; ++col) {
                all = StoreWithUndo(row, col, style, mt, nType, ctCmd) && all;
                CGXLongOperation::DoMessages();
            }
        }
    } catch (...) {
        m_pendingEntry.pop_back();
        throw;
    }
    CGXUndoEntry entry = std::move(m_pendingEntry.back());
    m_pendingEntry.pop_back();
    if (!entry.changes.empty()) {
        if (!m_pendingEntry.empty())
            for (auto& c : entry.changes)
                m_pendingEntry.back().changes.push_back(c);
        else if (m_param.IsEnableUndo()) {
            m_param.GetUndoList().push_back(std::move(entry));
            m_param.EmptyRedoList();
        }
    }
    // The current cell shows the new value unless the user is editing it.
    if (m_bCurrentCell && m_pCurControl && r.IsCellInRange(m_nCurRow, m_nCurCol) && !m_pCurControl->IsActive())
        m_pCurControl->Refresh();
    if (flags & (GX_INVALIDATE | GX_UPDATENOW))
        RedrawRowCol(r, flags);
    return all;
}

BOOL CGXGridCore::SetStyleRange(const CGXRange& range, const CGXStyle* pStyle, GXModifyType mt, int nType,
                                UINT flags, GXCmdType ctCmd) {
    if (pStyle == nullptr)
        return FALSE;
    return SetStyleRange(range, *pStyle, mt, nType, flags, ctCmd);
}

BOOL CGXGridCore::SetValueRange(const CGXRange& range, const CString& value, GXModifyType mt, int nType, UINT flags,
                                GXCmdType ctCmd) {
    CGXStyle style;
    style.SetValue(value);
    return SetStyleRange(range, style, mt, nType, flags, ctCmd);
}

BOOL CGXGridCore::SetValueRange(const CGXRange& range, LPCTSTR value, GXModifyType mt, int nType, UINT flags,
                                GXCmdType ctCmd) {
    return SetValueRange(range, CString(value), mt, nType, flags, ctCmd);
}

BOOL CGXGridCore::SetValueRange(const CGXRange& range, double value, GXModifyType mt, int nType, UINT flags,
                                GXCmdType ctCmd) {
    CGXStyle style;
    style.SetValue(value);
    return SetStyleRange(range, style, mt, nType, flags, ctCmd);
}

BOOL CGXGridCore::SetValueRange(const CGXRange& range, LONG value, GXModifyType mt, int nType, UINT flags,
                                GXCmdType ctCmd) {
    CGXStyle style;
    style.SetValue(static_cast<int>(value));
    return SetStyleRange(range, style, mt, nType, flags, ctCmd);
}

BOOL CGXGridCore::SetValueRange(const CGXRange& range, DWORD value, GXModifyType mt, int nType, UINT flags,
                                GXCmdType ctCmd) {
    CGXStyle style;
    style.SetValue(static_cast<unsigned int>(value));
    return SetStyleRange(range, style, mt, nType, flags, ctCmd);
}

CBrush* CGXGridCore::LookupOrCreateBrush(const CGXBrush& brush) {
    auto& slot = m_brushes[brush.GetColor()];
    if (!slot)
        slot = std::make_unique<CBrush>(brush.GetColor());
    return slot.get();
}

CFont* CGXGridCore::LookupOrCreateFont(const CGXFont& font) {
    for (auto& [key, made] : m_fonts)
        if (key == font)
            return made.get();
    LOGFONT lf;
    // Points at 96 pixels an inch; the zoom scales the height.
    const double points = font.GetIncludeSize() ? font.GetSize() : 10.0;
    lf.lfHeight = -static_cast<LONG>(points * 4.0 / 3.0 * m_nZoom / 100.0 + 0.5);
    lf.lfWeight = font.GetIncludeWeight() ? font.GetWeight() : FW_NORMAL;
    lf.lfItalic = font.GetItalic() ? 1 : 0;
    lf.lfUnderline = font.GetUnderline() ? 1 : 0;
    lf.lfOrientation = font.GetOrientation();
    lf.lfFaceName = font.GetIncludeFaceName() ? font.GetFaceName() : CString("Arial");
    auto made = std::make_unique<CFont>();
    made->CreateFontIndirect(&lf);
    m_fonts.emplace_back(font, std::move(made));
    return m_fonts.back().second.get();
}

// ---------------------------------------------------------------- controls

BOOL CGXGridCore::RegisterControl(WORD nID, CGXControl* pControl, BOOL bDefault, BOOL bForceReplace) {
    if (pControl == nullptr)
        return FALSE;
    auto it = m_controls.find(nID);
    if (it != m_controls.end() && it->second != pControl) {
        if (!bForceReplace) {
            // Refused: the caller keeps its control.
            return FALSE;
        }
        CGXControl* old = it->second;
        it->second = pControl;
        bool stillUsed = false;
        for (auto& [id, c] : m_controls)
            stillUsed = stillUsed || c == old;
        if (m_pCurControl == old)
            m_pCurControl = nullptr;
        if (!stillUsed)
            delete old;
    } else {
        m_controls[nID] = pControl;
    }
    if (bDefault)
        m_standardStyle.SetControl(nID);
    // A current cell of that control's kind picks up the new control.
    if (m_bCurrentCell && m_pCurControl == nullptr) {
        m_pCurControl = GetControl(m_nCurRow, m_nCurCol);
        if (m_pCurControl)
            m_pCurControl->Init(m_nCurRow, m_nCurCol);
    }
    return TRUE;
}

CGXControl* CGXGridCore::GetRegisteredControl(WORD nID) {
    auto it = m_controls.find(nID);
    return it == m_controls.end() ? nullptr : it->second;
}

CGXControl* CGXGridCore::GetControl(ROWCOL nRow, ROWCOL nCol) {
    if (nRow > m_nRows || nCol > m_nCols)
        return nullptr;
    TopLeftOfCovered(nRow, nCol);
    CGXStyle style;
    ComposeStyleRowCol(nRow, nCol, &style);
    return style.GetIncludeControl() ? GetRegisteredControl(style.GetControl()) : nullptr;
}

// ---------------------------------------------------------------- current cell and editing

BOOL CGXGridCore::SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags) {
    if (nRow > m_nRows || nCol > m_nCols)
        return FALSE;
    TopLeftOfCovered(nRow, nCol);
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
    DepthGuard guard(m_nSetCurrentDepth);
    CGXStyle style;
    ComposeStyleRowCol(nRow, nCol, &style);
    if (!style.GetEnabled())
        return FALSE;
    const BOOL had = m_bCurrentCell;
    const ROWCOL oldRow = m_nCurRow, oldCol = m_nCurCol;
    if (had) {
        if (!TransferCurrentCell(TRUE, flags))
            return FALSE;
        if (!OnLeftCell(oldRow, oldCol, nRow, nCol))
            return FALSE;
        if (m_pCurControl) {
            m_pCurControl->SetActive(FALSE);
            m_pCurControl->Hide();
        }
    }
    m_bCurrentCell = TRUE;
    m_nCurRow = nRow;
    m_nCurCol = nCol;
    m_pCurControl = GetControl(nRow, nCol);
    if (m_pCurControl) {
        m_pCurControl->SetActive(FALSE);
        m_pCurControl->Init(nRow, nCol);
    }
    if (flags & GX_SCROLLINVIEW)
        ScrollCellInView(nRow, nCol, flags);
    if (flags & (GX_INVALIDATE | GX_UPDATENOW)) {
        if (had)
            RedrawRowCol(oldRow, oldCol, flags);
        RedrawRowCol(nRow, nCol, flags);
    }
    OnMovedCurrentCell(nRow, nCol);
    return TRUE;
}

BOOL CGXGridCore::GetCurrentCell(ROWCOL& nRow, ROWCOL& nCol) {
    if (!m_bCurrentCell)
        return FALSE;
    nRow = m_nCurRow;
    nCol = m_nCurCol;
    return TRUE;
}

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
    TopLeftOfCovered(nRow, nCol);
    return m_bCurrentCell && nRow == m_nCurRow && nCol == m_nCurCol;
}

CGXControl* CGXGridCore::GetCurrentCellControl() { return m_bCurrentCell ? m_pCurControl : nullptr; }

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
    if (m_pCurControl) {
        m_pCurControl->SetActive(FALSE);
        m_pCurControl->Hide();
    }
    m_bCurrentCell = FALSE;
    m_pCurControl = nullptr;
}

BOOL CGXGridCore::MoveCurrentCell(int direction, UINT nCell, BOOL) {
    if (m_nRows == 0 || m_nCols == 0)
        return FALSE;
    ROWCOL r = m_bCurrentCell ? m_nCurRow : 1;
    ROWCOL c = m_bCurrentCell ? m_nCurCol : 1;
    if (!m_bCurrentCell)
        return SetCurrentCell(r, c);
    // The covered range the cell lies in is left as a whole.
    CGXRange covered(r, c);
    GetCoveredCellsRowCol(r, c, covered);
    auto usableRow = [&](ROWCOL row) { return row >= 1 && row <= m_nRows && !IsRowHidden(row); };
    auto usableCol = [&](ROWCOL col) { return col >= 1 && col <= m_nCols && !IsColHidden(col); };
    auto enabled = [&](ROWCOL row, ROWCOL col) {
        CGXStyle s;
        ComposeStyleRowCol(row, col, &s);
        return s.GetEnabled() != FALSE;
    };
    const UINT steps = nCell == 0 ? 1 : nCell;
    ROWCOL nr = r, nc = c;
    switch (direction) {
    case GX_UP:
    case GX_PGUP: {
        const UINT n = direction == GX_PGUP ? 10 : steps;
        ROWCOL row = covered.top;
        for (UINT i = 0; i < n && row > 1;) {
            --row;
            if (usableRow(row) && enabled(row, c)) {
                nr = row;
                ++i;
            }
        }
        break;
    }
    case GX_DOWN:
    case GX_PGDOWN: {
        const UINT n = direction == GX_PGDOWN ? 10 : steps;
        ROWCOL row = covered.bottom;
        for (UINT i = 0; i < n && row < m_nRows;) {
            ++row;
            if (usableRow(row) && enabled(row, c)) {
                nr = row;
                ++i;
            }
        }
        break;
    }
    case GX_LEFT: {
        ROWCOL col = covered.left;
        for (UINT i = 0; i < steps && col > 1;) {
            --col;
            if (usableCol(col) && enabled(r, col)) {
                nc = col;
                ++i;
            }
        }
        break;
    }
    case GX_RIGHT: {
        ROWCOL col = covered.right;
        for (UINT i = 0; i < steps && col < m_nCols;) {
            ++col;
            if (usableCol(col) && enabled(r, col)) {
                nc = col;
                ++i;
            }
        }
        break;
    }
    case GX_TOP:
        for (ROWCOL row = 1; row <= m_nRows; ++row)
            if (usableRow(row) && enabled(row, c)) {
                nr = row;
                break;
            }
        break;
    case GX_BOTTOM:
        for (ROWCOL row = m_nRows; row >= 1; --row)
            if (usableRow(row) && enabled(row, c)) {
                nr = row;
                break;
            }
        break;
    case GX_MOSTLEFT:
        for (ROWCOL col = 1; col <= m_nCols; ++col)
            if (usableCol(col) && enabled(r, col)) {
                nc = col;
                break;
            }
        break;
    case GX_MOSTRIGHT:
        for (ROWCOL col = m_nCols; col >= 1; --col)
            if (usableCol(col) && enabled(r, col)) {
                nc = col;
                break;
            }
        break;
    default: return FALSE;
    }
    if (nr == r && nc == c)
        return FALSE;
    return SetCurrentCell(nr, nc, GX_SCROLLINVIEW | GX_UPDATENOW);
}

BOOL CGXGridCore::TransferCurrentCell(BOOL bSaveAndValidate, UINT flags, BOOL) {
    if (!m_bCurrentCell || m_pCurControl == nullptr)
        return TRUE;
    // A store that leads back here (a grid that sets the current cell while it stores) finds
    // the transfer under way.
    if (bSaveAndValidate && m_bTransferring)
        return TRUE;
    CGXControl* control = m_pCurControl;
    const ROWCOL row = m_nCurRow, col = m_nCurCol;
    if (!bSaveAndValidate) {
        control->Refresh();
        if (flags & (GX_INVALIDATE | GX_UPDATENOW))
            RedrawRowCol(row, col, flags);
        return TRUE;
    }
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

BOOL CGXGridCore::OnStartEditing(ROWCOL, ROWCOL) { return TRUE; }
BOOL CGXGridCore::OnEndEditing(ROWCOL, ROWCOL) { return TRUE; }
void CGXGridCore::OnCanceledEditing(ROWCOL, ROWCOL) {}
BOOL CGXGridCore::OnValidateCell(ROWCOL, ROWCOL) { return TRUE; }
void CGXGridCore::OnModifyCell(ROWCOL, ROWCOL) {}
BOOL CGXGridCore::OnLeftCell(ROWCOL, ROWCOL, ROWCOL, ROWCOL) { return TRUE; }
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
    if (control && control->OnGridKeyDown(nChar, nRepCnt, flags))
        return TRUE;
    const UINT count = nRepCnt == 0 ? 1 : nRepCnt;
    switch (nChar) {
    case VK_UP: MoveCurrentCell(GX_UP, count); return TRUE;
    case VK_DOWN: MoveCurrentCell(GX_DOWN, count); return TRUE;
    case VK_LEFT: MoveCurrentCell(GX_LEFT, count); return TRUE;
    case VK_RIGHT: MoveCurrentCell(GX_RIGHT, count); return TRUE;
    case VK_PRIOR: MoveCurrentCell(GX_PGUP, 1); return TRUE;
    case VK_NEXT: MoveCurrentCell(GX_PGDOWN, 1); return TRUE;
    case VK_HOME: MoveCurrentCell(GX_MOSTLEFT, 1); return TRUE;
    case VK_END: MoveCurrentCell(GX_MOSTRIGHT, 1); return TRUE;
    case VK_RETURN:
        if (TransferCurrentCell(TRUE))
            MoveCurrentCell(GX_DOWN, 1);
        return TRUE;
    case VK_TAB:
        if (TransferCurrentCell(TRUE))
            MoveCurrentCell(GX_RIGHT, 1);
        return TRUE;
    case VK_ESCAPE: CancelEditing(); return TRUE;
    case VK_F2: StartEditingCurrentCell(); return TRUE;
    case VK_DELETE:
        if (!IsActiveCurrentCell())
            Clear(FALSE);
        return TRUE;
    default: return FALSE;
    }
}

BOOL CGXGridCore::OnStartSelection(ROWCOL, ROWCOL, UINT, CPoint) { return TRUE; }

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

BOOL CGXGridCore::OnRButtonClickedRowCol(ROWCOL, ROWCOL, UINT, CPoint) { return FALSE; }

void CGXGridCore::DoLButtonDown(UINT nFlags, CPoint point) {
    ROWCOL row = CalcClientRowFromPt(point), col = CalcClientColFromPt(point);
    m_bLButtonDown = FALSE;
    if (row == GX_INVALID || col == GX_INVALID)
        return;
    TopLeftOfCovered(row, col);
    m_bLButtonDown = TRUE;
    m_nHitRow = row;
    m_nHitCol = col;
    m_bDragSelecting = FALSE;
    const WORD allowed = m_param.GetEnableSelection();
    if ((nFlags & MK_SHIFT) && m_bCurrentCell && row > 0 && col > 0 && (allowed & GX_SELCELL)) {
        m_param.GetRangeList()->DeleteAll();
        SelectRange(CGXRange(m_nCurRow, m_nCurCol, row, col));
        return;
    }
    if (!OnStartSelection(row, col, nFlags, point))
        return;
    if (!(nFlags & MK_CONTROL) || !(allowed & GX_SELMULTIPLE))
        m_param.GetRangeList()->DeleteAll();
    if (!SetCurrentCell(row, col, GX_UPDATENOW))
        return;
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
    if (!m_bDragSelecting && row == m_nHitRow && col == m_nHitCol)
        return;
    CGXRangeList* list = m_param.GetRangeList();
    if (m_bDragSelecting && !list->IsEmpty())
        list->RemoveAt(list->GetTailPosition());
    m_bDragSelecting = TRUE;
    SelectRange(CGXRange(m_nHitRow, m_nHitCol, row, col));
}

void CGXGridCore::DoLButtonUp(UINT nFlags, CPoint point) {
    if (!m_bLButtonDown)
        return;
    m_bLButtonDown = FALSE;
    if (m_bDragSelecting) {
        m_bDragSelecting = FALSE;
        return;
    }
    ROWCOL row = CalcClientRowFromPt(point), col = CalcClientColFromPt(point);
    if (row == GX_INVALID || col == GX_INVALID)
        return;
    TopLeftOfCovered(row, col);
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

BOOL CGXGridCore::IsSelectedRowCol(ROWCOL nRow, ROWCOL nCol) { return m_param.GetRangeList()->IsCellInList(nRow, nCol); }

BOOL CGXGridCore::CopyRangeList(CGXRangeList& list, BOOL bCanUseCurrentCell) {
    list = *m_param.GetRangeList();
    if (list.IsEmpty() && bCanUseCurrentCell && m_bCurrentCell) {
        CGXRange cell(m_nCurRow, m_nCurCol);
        GetCoveredCellsRowCol(m_nCurRow, m_nCurCol, cell);
        list.AddTail(cell);
    }
    return !list.IsEmpty();
}

// ---------------------------------------------------------------- clipboard text

CString CGXGridCore::GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) { return GetValueRowCol(nRow, nCol); }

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
    CString text;
    for (POSITION pos = selList.GetHeadPosition(); pos;)
        text += CopyTextToString(*selList.GetNext(pos));
    if (!::OpenClipboard(m_pGridWnd ? m_pGridWnd->GetSafeHwnd() : nullptr))
        return FALSE;
    const BOOL ok = ::EmptyClipboard() && afxstandin::SetClipboardText(text);
    ::CloseClipboard();
    return ok;
}

BOOL CGXGridCore::Copy() {
    CGXRangeList& list = m_param.GetCopyRangeList();
    if (!CopyRangeList(list, TRUE))
        return FALSE;
    return CopyRange(list);
}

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
    const std::string text(psz, strnlen(psz, size));
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.empty())
        return FALSE;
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

BOOL CGXGridCore::PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT, const CGXStyle* pOldStyle) {
    CGXStyle style;
    if (pOldStyle)
        style = *pOldStyle;
    else
        ComposeStyleRowCol(nRow, nCol, &style);
    if (style.GetReadOnly() || !style.GetEnabled())
        return FALSE;
    return SetValueRange(CGXRange(nRow, nCol), str, gxOverride, 0, GX_INVALIDATE);
}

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

BOOL CGXGridCore::OnStartAutoFillSelection(CGXRange&, UINT&, CPoint&) { return TRUE; }

void CGXGridCore::DoAutoFill(CGXRange& rgFinal, CGXRange& rgStart) {
    if (!rgStart.IsValid() || !rgFinal.IsValid())
        return;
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
            const bool series = numbers.size() == source.size() && numbers.size() >= 2;
            const double step = series ? numbers[numbers.size() - 1] - numbers[numbers.size() - 2] : 0.0;
            double last = series ? numbers.back() : 0.0;
            const ROWCOL from = down ? rgStart.bottom + 1 : rgStart.right + 1;
            const ROWCOL to = down ? std::min(rgFinal.bottom, m_nRows) : std::min(rgFinal.right, m_nCols);
            for (ROWCOL at = from, i = 0; at <= to; ++at, ++i) {
                CString value;
                if (series) {
                    last += step;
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
    CGXRange start = rgStart;
    UINT flags = 0;
    CPoint pt;
    if (!OnStartAutoFillSelection(start, flags, pt))
        return FALSE;
    CGXRange final = rgFinal;
    DoAutoFill(final, start);
    return TRUE;
}

// ---------------------------------------------------------------- transactions and undo

void CGXGridCore::BeginTrans(LPCTSTR pszDescription) {
    m_trans.push_back(CGXUndoEntry{CString(pszDescription ? pszDescription : ""), {}});
}

void CGXGridCore::CommitTrans() {
    if (m_trans.empty())
        return;
    CGXUndoEntry entry = std::move(m_trans.back());
    m_trans.pop_back();
    if (entry.changes.empty())
        return;
    if (!m_trans.empty()) {
        for (auto& c : entry.changes)
            m_trans.back().changes.push_back(c);
    } else if (m_param.IsEnableUndo()) {
        m_param.GetUndoList().push_back(std::move(entry));
        m_param.EmptyRedoList();
    }
}

void CGXGridCore::Rollback() {
    if (m_trans.empty())
        return;
    CGXUndoEntry entry = std::move(m_trans.back());
    m_trans.pop_back();
    ApplyUndoEntry(entry, true);
}

void CGXGridCore::ApplyUndoEntry(const CGXUndoEntry& entry, bool backwards) {
    const BOOL was = m_bReplaying;
    m_bReplaying = TRUE;
    auto apply = [&](const CGXCellChange& c) {
        const CGXStyle& s = backwards ? c.before : c.after;
        StoreStyleRowCol(c.nRow, c.nCol, &s, c.bValue ? gxOverride : gxCopy, GX_CELLSTYLE);
    };
    if (backwards)
        for (auto it = entry.changes.rbegin(); it != entry.changes.rend(); ++it)
            apply(*it);
    else
        for (const auto& c : entry.changes)
            apply(c);
    m_bReplaying = was;
    if (m_bCurrentCell && m_pCurControl && !m_pCurControl->IsActive())
        m_pCurControl->Refresh();
    Redraw(GX_INVALIDATE);
}

BOOL CGXGridCore::Undo() {
    if (!TransferCurrentCell(TRUE))
        return FALSE;
    auto& undo = m_param.GetUndoList();
    if (undo.empty())
        return FALSE;
    CGXUndoEntry entry = std::move(undo.back());
    undo.pop_back();
    ApplyUndoEntry(entry, true);
    m_param.GetRedoList().push_back(std::move(entry));
    return TRUE;
}

BOOL CGXGridCore::Redo() {
    auto& redo = m_param.GetRedoList();
    if (redo.empty())
        return FALSE;
    CGXUndoEntry entry = std::move(redo.back());
    redo.pop_back();
    ApplyUndoEntry(entry, false);
    m_param.GetUndoList().push_back(std::move(entry));
    return TRUE;
}

// ---------------------------------------------------------------- drawing

void CGXGridCore::DrawCells(CDC* pDC, const std::vector<ROWCOL>& rows, const std::vector<ROWCOL>& cols, CPoint origin) {
    int y = origin.y;
    for (ROWCOL row : rows) {
        const int h = GetRowHeight(row);
        int x = origin.x;
        for (ROWCOL col : cols) {
            const int w = GetColWidth(col);
            CGXRange covered;
            CRect rect(x, y, x + w, y + h);
            x += w;
            if (h == 0 || w == 0)
                continue;
            if (GetCoveredCellsRowCol(row, col, covered)) {
                if (covered.top != row || covered.left != col)
                    continue; // drawn with its top-left cell
                for (ROWCOL c = col + 1; c <= covered.right; ++c)
                    rect.right += GetColWidth(c);
                for (ROWCOL r = row + 1; r <= covered.bottom; ++r)
                    rect.bottom += GetRowHeight(r);
            }
            CGXStyle style;
            ComposeStyleRowCol(row, col, &style);
            CGXControl* control = style.GetIncludeControl() ? GetRegisteredControl(style.GetControl()) : nullptr;
            if (control == nullptr)
                control = GetRegisteredControl(GX_IDS_CTRL_STATIC);
            if (control)
                control->Draw(pDC, rect, row, col, style, &m_standardStyle);
            if (!m_bPrinting && (IsSelectedRowCol(row, col) || IsCurrentCell(row, col)))
                DrawInvertCell(pDC, row, col, rect);
        }
        y += h;
    }
}

void CGXGridCore::OnGridDraw(CDC* pDC) {
    if (pDC == nullptr)
        return;
    std::vector<ROWCOL> rows, cols;
    const ROWCOL lastRow = GetLastVisibleRow(), lastCol = GetLastVisibleCol();
    for (ROWCOL r = 0; r <= std::min(m_nFrozenRows, m_nRows); ++r)
        rows.push_back(r);
    for (ROWCOL r = m_nTopRow; r <= lastRow; ++r)
        rows.push_back(r);
    for (ROWCOL c = 0; c <= std::min(m_nFrozenCols, m_nCols); ++c)
        cols.push_back(c);
    for (ROWCOL c = m_nLeftCol; c <= lastCol; ++c)
        cols.push_back(c);
    DrawCells(pDC, rows, cols, CPoint(0, 0));
}

void CGXGridCore::DrawInvertCell(CDC* pDC, ROWCOL, ROWCOL, CRect rectItem) {
    if (pDC)
        pDC->Rectangle(&rectItem);
}

void CGXGridCore::Redraw(UINT, BOOL) {
    ++m_nRedraws;
    m_redrawn.push_back(CGXRange().SetTable());
    if (m_pGridWnd)
        m_pGridWnd->Invalidate(FALSE);
}

void CGXGridCore::RedrawRowCol(const CGXRange& range, UINT, BOOL) {
    m_redrawn.push_back(range);
    if (m_pGridWnd)
        m_pGridWnd->InvalidateRect(nullptr, FALSE);
}

void CGXGridCore::RedrawRowCol(ROWCOL nRow, ROWCOL nCol, UINT flags, BOOL bCreateHint) {
    RedrawRowCol(CGXRange(nRow, nCol), flags, bCreateHint);
}

void CGXGridCore::RedrawRowCol(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight, UINT flags, BOOL bCreateHint) {
    RedrawRowCol(CGXRange(nTop, nLeft, nBottom, nRight), flags, bCreateHint);
}

void CGXGridCore::ResetRedrawLog() {
    m_nRedraws = 0;
    m_redrawn.clear();
}

// ---------------------------------------------------------------- printing

void CGXGridCore::OnGridBeginPrinting(CDC*, CPrintInfo* pInfo) {
    m_pageFirstRows.clear();
    int top = 0, left = 0, bottom = 0, right = 0;
    m_param.GetProperties()->GetMargins(top, left, bottom, right);
    const CRect draw = pInfo ? pInfo->m_rectDraw : CRect(0, 0, 4800, 6600);
    const int header = m_param.GetProperties()->GetPrintColHeaders() ? GetRowHeight(0) : 0;
    const int room = std::max(1, draw.Height() - top - bottom - header);
    int used = room; // forces a first page
    for (ROWCOL r = 1; r <= m_nRows; ++r) {
        const int h = GetRowHeight(r);
        if (h == 0)
            continue;
        if (used + h > room && !(used == 0)) {
            m_pageFirstRows.push_back(r);
            used = 0;
        }
        used += h;
    }
    if (m_pageFirstRows.empty())
        m_pageFirstRows.push_back(1);
    if (pInfo) {
        pInfo->SetMinPage(1);
        pInfo->SetMaxPage(static_cast<UINT>(m_pageFirstRows.size()));
    }
}

void CGXGridCore::OnGridPrepareDC(CDC*, CPrintInfo*) {}

void CGXGridCore::OnGridPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (pDC == nullptr || pInfo == nullptr)
        return;
    if (m_pageFirstRows.empty())
        OnGridBeginPrinting(pDC, pInfo);
    const UINT page = pInfo->m_nCurPage;
    if (page < 1 || page > m_pageFirstRows.size())
        return;
    const ROWCOL first = m_pageFirstRows[page - 1];
    const ROWCOL last = page < m_pageFirstRows.size() ? m_pageFirstRows[page] - 1 : m_nRows;
    std::vector<ROWCOL> rows, cols;
    CGXProperties* props = m_param.GetProperties();
    if (props->GetPrintColHeaders())
        rows.push_back(0);
    for (ROWCOL r = first; r <= last; ++r)
        rows.push_back(r);
    for (ROWCOL c = props->GetPrintRowHeaders() ? 0 : 1; c <= m_nCols; ++c)
        cols.push_back(c);
    int top = 0, left = 0, bottom = 0, right = 0;
    props->GetMargins(top, left, bottom, right);
    m_bPrinting = TRUE;
    DrawCells(pDC, rows, cols, CPoint(pInfo->m_rectDraw.left + left, pInfo->m_rectDraw.top + top));
    m_bPrinting = FALSE;
}

void CGXGridCore::OnGridEndPrinting(CDC*, CPrintInfo*) { m_pageFirstRows.clear(); }
