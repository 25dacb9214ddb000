// CGXGridCore: cell styles, registered controls, transactions and undo.
#include "grid/GXGridCore.h"

#include <utility>

#include "grid/GXControl.h"
#include "grid/GXLongOperation.h"

// ---------------------------------------------------------------- styles

void CGXGridCore::ChangeStandardStyle(const CGXStyle& style, GXModifyType mt, UINT flags) {
    // This style is the bottom layer of what ComposeStyleRowCol builds, so a change can show in
    // any cell. That is why the redraw below covers the whole grid; with neither flag set, nothing
    // is redrawn.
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

// Builds the effective style in layers, each overriding the one before: standard style, then
// header style or column and row base styles, then the cell's own style. If column 3 and row 5
// both set a colour, cell (5, 3) takes the row's, unless it has its own.
void CGXGridCore::ComposeStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle* pStyle, BOOL bApplyBaseStyles) {
    if (pStyle == nullptr)
        return;
    CGXStyle result = m_standardStyle;
    // Row 0 is tested first, so the corner cell (0, 0) takes the column header style.
    if (nRow == 0)
        result.ChangeStyle(m_colHeaderStyle, gxOverride);
    else if (nCol == 0)
        result.ChangeStyle(m_rowHeaderStyle, gxOverride);
    if (bApplyBaseStyles && nRow > 0 && nCol > 0) {
        CGXStyle base;
        if (GetStyleRowCol(0, nCol, base, gxCopy, GX_BASESTYLE))
            result.ChangeStyle(base, gxOverride);
        // The same object is reused for the row, so the column's attributes must be cleared out
        // first.
        base.Free();
        if (GetStyleRowCol(nRow, 0, base, gxCopy, GX_BASESTYLE))
            result.ChangeStyle(base, gxOverride);
    }
    CGXStyle cell;
    if (GetStyleRowCol(nRow, nCol, cell, gxCopy, GX_CELLSTYLE))
        result.ChangeStyle(std::move(cell), gxOverride);
    *pStyle = std::move(result);
}

// The result refers to m_lookupStyle, which the next call overwrites. Copy it if two cells' styles
// are needed at once.
const CGXStyle& CGXGridCore::LookupStyleRowCol(ROWCOL nRow, ROWCOL nCol) {
    m_lookupStyle.Free();
    ComposeStyleRowCol(nRow, nCol, &m_lookupStyle);
    return m_lookupStyle;
}

// Gives the effective value, which may come from a base style or a header's number rather than
// from the cell itself.
CString CGXGridCore::GetValueRowCol(ROWCOL nRow, ROWCOL nCol) {
    CGXStyle style;
    ComposeStyleRowCol(nRow, nCol, &style);
    return style.GetValue();
}

// Reads one layer only, without the standard or header styles, and merges it into style by mt.
// FALSE means that layer holds nothing for the position, and style is left as it was.
BOOL CGXGridCore::GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt, int nType) {
    if (mt == gxRemove)
        return FALSE;
    // Base styles are addressed through the headers: (0, 3) is column 3 and (5, 0) is row 5. The
    // corner and inner cells have no entry here; the base style of the whole table is
    // m_standardStyle.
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
    // True when exactly one index is 0, so the corner gets no number. Header (0, 3) yields 3 and
    // (5, 0) yields 5.
    if ((nRow == 0) != (nCol == 0)) {
        // Headers number their rows and columns unless given a text.
        CGXStyle header;
        header.SetValue(nRow == 0 ? nCol : nRow);
        style.ChangeStyle(std::move(header), mt);
        has = TRUE;
    }
    auto it = m_cells.find({nRow, nCol});
    if (it != m_cells.end()) {
        // Once the number is in, a stored header style has to be laid over it whatever mt says, so
        // that its text replaces the number.
        style.ChangeStyle(it->second, has ? gxOverride : mt);
        has = TRUE;
    }
    return has;
}

// The lowest-level write: it records nothing for undo and redraws nothing. Removing an entry that
// does not exist still returns TRUE.
BOOL CGXGridCore::StoreStyleRowCol(ROWCOL nRow, ROWCOL nCol, const CGXStyle* pStyle, GXModifyType mt,
                                   int nType) {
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
    // A cell left with nothing set is dropped, so that GetStyleRowCol does not report it as having
    // a style. The reference cell is dead after the erase.
    if (cell.IsEmpty())
        m_cells.erase({nRow, nCol});
    return TRUE;
}

// Turns whole rows, columns or the table into real coordinates and clips them to the grid. Such
// ranges start at index 1 to spare the headers: columns 2 to 3 of a 10-row grid become rows 1 to
// 10. Explicit cell ranges may include row or column 0. Clipping can leave nothing, so the caller
// must check IsValid on the result.
CGXRange CGXGridCore::Bounded(const CGXRange& range) {
    CGXRange r = range;
    if (!r.IsValid())
        return r;
    r.ExpandRange(range.IsCols() || range.IsTable() ? 1 : range.top,
                  range.IsRows() || range.IsTable() ? 1 : range.left, m_nRows, m_nCols);
    CGXRange table(0, 0, m_nRows, m_nCols), out;
    out.IntersectRange(r, table);
    return out;
}

BOOL CGXGridCore::StoreWithUndo(ROWCOL nRow, ROWCOL nCol, const CGXStyle& style, GXModifyType mt, int nType,
                                GXCmdType ctCmd) {
    // Changes are recorded for undo, or for the open transaction's rollback.
    const bool record =
        nType == GX_CELLSTYLE && ctCmd == gxDo && !m_bReplaying && (m_param.IsEnableUndo() || IsInTrans());
    CGXCellChange change{nRow, nCol, CGXStyle(), CGXStyle(), style.GetIncludeValue()};
    if (record) {
        // The old state has to be read before the store below. A change with a value keeps the
        // effective value before and the new one after; other changes keep the cell's own style.
        if (change.bValue) {
            change.before.SetValue(GetValueRowCol(nRow, nCol));
            change.after.SetValue(style.GetValue());
        } else {
            GetStyleRowCol(nRow, nCol, change.before, gxCopy, GX_CELLSTYLE);
        }
    }
    const BOOL ok = StoreStyleRowCol(nRow, nCol, &style, mt, nType);
    if (ok && record) {
        // Read back rather than taken from style, because mt decides how the new style merges with
        // what the cell had.
        if (!change.bValue)
            GetStyleRowCol(nRow, nCol, change.after, gxCopy, GX_CELLSTYLE);
        // An open transaction takes the record first. SetStyleRange's pending entry then stays
        // empty, and the change reaches the undo list through CommitTrans.
        if (IsInTrans())
            m_trans.back().changes.push_back(std::move(change));
        else if (!m_pendingEntry.empty())
            m_pendingEntry.back().changes.push_back(std::move(change));
    }
    return ok;
}

// Base styles for the table, rows or columns are written directly, without undo records.
// Everything else goes cell by cell through StoreWithUndo and forms one undo entry. A FALSE result
// can mean that only some cells failed; the others keep the change.
BOOL CGXGridCore::SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mt, int nType,
                                UINT flags, GXCmdType ctCmd) {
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
    // Pending entries form a stack, so a SetStyleRange that runs during another one collects its
    // own changes and then hands them to the outer call.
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
        // An entry left behind would make the stack look nested for good, and later calls would
        // merge their changes into it instead of reaching the undo list.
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
            // A new change makes the undone entries obsolete, since they were recorded against a
            // different state.
            m_param.EmptyRedoList();
        }
    }
    // The current cell shows the new value unless the user is editing it.
    if (m_bCurrentCell && m_pCurControl && r.IsCellInRange(m_nCurRow, m_nCurCol) &&
        !m_pCurControl->IsActive())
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

BOOL CGXGridCore::SetValueRange(const CGXRange& range, const CString& value, GXModifyType mt, int nType,
                                UINT flags, GXCmdType ctCmd) {
    // The style carries just a value, so StoreWithUndo records the change as a value change.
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
    // LONG and int are both 32 bits on Windows, so the cast keeps the number and merely selects
    // the SetValue overload.
    style.SetValue(static_cast<int>(value));
    return SetStyleRange(range, style, mt, nType, flags, ctCmd);
}

BOOL CGXGridCore::SetValueRange(const CGXRange& range, DWORD value, GXModifyType mt, int nType, UINT flags,
                                GXCmdType ctCmd) {
    CGXStyle style;
    style.SetValue(static_cast<unsigned int>(value));
    return SetStyleRange(range, style, mt, nType, flags, ctCmd);
}

// One brush per colour, created on first use. The grid owns it, so callers must not delete it.
CBrush* CGXGridCore::LookupOrCreateBrush(const CGXBrush& brush) {
    auto& slot = m_brushes[brush.GetColor()];
    if (!slot)
        slot = std::make_unique<CBrush>(brush.GetColor());
    return slot.get();
}

CFont* CGXGridCore::LookupOrCreateFont(const CGXFont& font) {
    // Fonts are compared one by one. The CFont sits behind a unique_ptr, so pointers handed out
    // earlier stay valid when m_fonts grows.
    for (auto& [key, made] : m_fonts)
        if (key == font)
            return made.get();
    LOGFONT lf;
    // Points at 96 pixels an inch; the zoom scales the height.
    const double points = font.GetIncludeSize() ? font.GetSize() : 10.0;
    // Negative because GDI then takes the height as character height, not cell height. 10 points
    // at zoom 100 give 13.33, rounded to -13; at zoom 150 they give -20.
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
        // The old control is deleted only when no other id still refers to it. m_pCurControl is
        // cleared before that, so it cannot dangle, and is looked up again below.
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

// Returns null for a position outside the grid, a style that names no control, or an id that is
// not registered.
CGXControl* CGXGridCore::GetControl(ROWCOL nRow, ROWCOL nCol) {
    if (nRow > m_nRows || nCol > m_nCols)
        return nullptr;
    TopLeftOfCovered(nRow, nCol);
    CGXStyle style;
    ComposeStyleRowCol(nRow, nCol, &style);
    return style.GetIncludeControl() ? GetRegisteredControl(style.GetControl()) : nullptr;
}

// ---------------------------------------------------------------- transactions and undo

void CGXGridCore::BeginTrans(LPCTSTR pszDescription) {
    // Transactions nest: each call opens a new level, and StoreWithUndo records into the innermost
    // one.
    m_trans.push_back(CGXUndoEntry{CString(pszDescription ? pszDescription : ""), {}});
}

void CGXGridCore::CommitTrans() {
    if (m_trans.empty())
        return;
    CGXUndoEntry entry = std::move(m_trans.back());
    m_trans.pop_back();
    // An empty transaction adds no undo step and leaves the redo list intact.
    if (entry.changes.empty())
        return;
    if (!m_trans.empty()) {
        // An inner commit passes its changes outward, so rolling back the outer transaction undoes
        // them too. Only the outermost commit makes an undo entry, under its own description.
        for (auto& c : entry.changes)
            m_trans.back().changes.push_back(c);
    } else if (m_param.IsEnableUndo()) {
        m_param.GetUndoList().push_back(std::move(entry));
        m_param.EmptyRedoList();
    }
}

// Reverts the innermost transaction only. Nothing is put on the redo list, so the changes are
// gone.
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
        // Writes through StoreStyleRowCol, so the replay itself is not recorded. A value record is
        // laid over the cell to keep its other attributes.
        StoreStyleRowCol(c.nRow, c.nCol, &s, c.bValue ? gxOverride : gxCopy, GX_CELLSTYLE);
    };
    // Undoing must run last to first. If a cell went from A to B to C, the records are A-B and
    // B-C; backwards restores B, then A, while forwards would end at B.
    if (backwards)
        for (auto it = entry.changes.rbegin(); it != entry.changes.rend(); ++it)
            apply(*it);
    else
        for (const auto& c : entry.changes)
            apply(c);
    // The earlier flag is restored rather than cleared, so a replay inside another keeps recording
    // switched off.
    m_bReplaying = was;
    if (m_bCurrentCell && m_pCurControl && !m_pCurControl->IsActive())
        m_pCurControl->Refresh();
    Redraw(GX_INVALIDATE);
}

BOOL CGXGridCore::Undo() {
    // If the current cell cannot be transferred, the undo stops before taking an entry from the
    // list.
    if (!TransferCurrentCell(TRUE))
        return FALSE;
    auto& undo = m_param.GetUndoList();
    if (undo.empty())
        return FALSE;
    CGXUndoEntry entry = std::move(undo.back());
    undo.pop_back();
    ApplyUndoEntry(entry, true);
    // The entry holds both states, so the same object serves Redo.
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
    // Pushed directly, without emptying the redo list, so the remaining entries can still be
    // redone.
    m_param.GetUndoList().push_back(std::move(entry));
    return TRUE;
}
