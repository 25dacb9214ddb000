// CGXGridCore: drawing (recorded on a CDC), the redraw log, and printing.
#include "grid/GXGridCore.h"

#include <algorithm>

#include "grid/GXControl.h"
#include "mfc/Wnd.h"

// ---------------------------------------------------------------- drawing

void CGXGridCore::DrawCells(CDC* pDC, const std::vector<ROWCOL>& rows, const std::vector<ROWCOL>& cols,
                            CPoint origin) {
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
            CGXControl* control =
                style.GetIncludeControl() ? GetRegisteredControl(style.GetControl()) : nullptr;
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

// Only what the window shows is composed: a window without a height or a width shows no cell,
// however many rows the grid has.
void CGXGridCore::OnGridDraw(CDC* pDC) {
    if (pDC == nullptr)
        return;
    const CRect client = GetGridRect();
    if (client.Height() <= 0 || client.Width() <= 0)
        return;
    std::vector<ROWCOL> rows, cols;
    const ROWCOL lastRow = GetLastVisibleRow(), lastCol = GetLastVisibleCol();
    AppendShown(Axis::rows, lastRow, rows);
    AppendShown(Axis::cols, lastCol, cols);
    DrawCells(pDC, rows, cols, CPoint(0, 0));
}

void CGXGridCore::DrawInvertCell(CDC* pDC, ROWCOL, ROWCOL, CRect rectItem) {
    if (pDC)
        pDC->Rectangle(&rectItem);
}

void CGXGridCore::Redraw(UINT, BOOL) {
    if (m_bLockUpdate)
        return;
    ++m_nRedraws;
    m_redrawn.push_back(CGXRange().SetTable());
    if (m_pGridWnd)
        m_pGridWnd->Invalidate(FALSE);
}

void CGXGridCore::RedrawRowCol(const CGXRange& range, UINT, BOOL) {
    if (m_bLockUpdate)
        return;
    m_redrawn.push_back(range);
    if (m_pGridWnd)
        m_pGridWnd->InvalidateRect(nullptr, FALSE);
}

void CGXGridCore::RedrawRowCol(ROWCOL nRow, ROWCOL nCol, UINT flags, BOOL bCreateHint) {
    RedrawRowCol(CGXRange(nRow, nCol), flags, bCreateHint);
}

void CGXGridCore::RedrawRowCol(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight, UINT flags,
                               BOOL bCreateHint) {
    RedrawRowCol(CGXRange(nTop, nLeft, nBottom, nRight), flags, bCreateHint);
}

void CGXGridCore::ResetRedrawLog() {
    m_nRedraws = 0;
    m_redrawn.clear();
}

// ---------------------------------------------------------------- printing

namespace {

// A page header or footer with any text takes one line of the page.
int SectionHeight(CDC* pDC, CGXHeaderFooter& section) {
    return section.IsEmpty() ? 0 : (pDC ? pDC->GetLineHeight() : 16);
}

void PrintSection(CDC* pDC, CGXHeaderFooter& section, CRect rect) {
    static const UINT alignments[3] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    for (int i = 0; i < 3; ++i) {
        const CString text = section.GetText(i);
        if (!text.IsEmpty())
            pDC->DrawText(text, &rect, alignments[i] | DT_SINGLELINE | DT_NOPREFIX);
    }
}

// The first row or column of each band that fits `room`; hidden ones (size 0) take none, and
// one larger than the room gets a band of its own. An empty range still makes one band.
template <class SizeOf>
void CutIntoBands(ROWCOL first, ROWCOL last, int room, SizeOf sizeOf, std::vector<ROWCOL>& bands) {
    int used = room; // forces a first band
    for (ROWCOL n = first; n <= last; ++n) {
        const int size = sizeOf(n);
        if (size == 0)
            continue;
        if (used + size > room && used != 0) {
            bands.push_back(n);
            used = 0;
        }
        used += size;
    }
    if (bands.empty())
        bands.push_back(first);
}

} // namespace

// Pages are laid out in the logical units of the print information's drawing rectangle, as
// the caller has converted it for the device context's mapping. The grid is cut into bands of
// rows that fit the page's height and bands of columns that fit its width beside the repeated
// columns (the row-header column and the frozen columns); every page repeats row 0 and those
// columns. Pages run down the rows first: page 1 + band × row pages + row page.
void CGXGridCore::OnGridBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    m_pageFirstRows.clear();
    m_pageFirstCols.clear();
    CGXProperties* props = m_param.GetProperties();
    int top = 0, left = 0, bottom = 0, right = 0;
    props->GetMargins(top, left, bottom, right);
    const CRect draw = pInfo ? pInfo->m_rectDraw : CRect(0, 0, CPrintInfo::PageWidth, CPrintInfo::PageHeight);
    const int header = props->GetPrintColHeaders() ? GetRowHeight(0) : 0;
    const int sections =
        SectionHeight(pDC, props->GetDataHeader()) + SectionHeight(pDC, props->GetDataFooter());
    const int room = std::max(1, draw.Height() - top - bottom - header - sections);
    CutIntoBands(
        1, m_nRows, room, [this](ROWCOL r) { return GetRowHeight(r); }, m_pageFirstRows);

    const ROWCOL lastRepeated = std::min(m_nFrozenCols, m_nCols);
    int repeated = 0;
    for (ROWCOL c = props->GetPrintRowHeaders() ? 0 : 1; c <= lastRepeated; ++c)
        repeated += GetColWidth(c);
    const int across = std::max(1, draw.Width() - left - right - repeated);
    CutIntoBands(
        lastRepeated + 1, m_nCols, across, [this](ROWCOL c) { return GetColWidth(c); }, m_pageFirstCols);
    if (pInfo) {
        pInfo->SetMinPage(1);
        pInfo->SetMaxPage(static_cast<UINT>(GetPrintPageCount()));
    }
}

void CGXGridCore::OnGridPrepareDC(CDC*, CPrintInfo*) {}

void CGXGridCore::OnGridPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (pDC == nullptr || pInfo == nullptr)
        return;
    if (m_pageFirstRows.empty())
        OnGridBeginPrinting(pDC, pInfo);
    const UINT page = pInfo->m_nCurPage;
    if (page < 1 || page > static_cast<UINT>(GetPrintPageCount()))
        return;
    const size_t rowPage = (page - 1) % m_pageFirstRows.size();
    const size_t band = (page - 1) / m_pageFirstRows.size();
    const ROWCOL first = m_pageFirstRows[rowPage];
    const ROWCOL last = rowPage + 1 < m_pageFirstRows.size() ? m_pageFirstRows[rowPage + 1] - 1 : m_nRows;
    const ROWCOL firstCol = m_pageFirstCols[band];
    const ROWCOL lastCol = band + 1 < m_pageFirstCols.size() ? m_pageFirstCols[band + 1] - 1 : m_nCols;
    std::vector<ROWCOL> rows, cols;
    CGXProperties* props = m_param.GetProperties();
    if (props->GetPrintColHeaders())
        rows.push_back(0);
    for (ROWCOL r = first; r <= last; ++r)
        rows.push_back(r);
    for (ROWCOL c = props->GetPrintRowHeaders() ? 0 : 1; c <= std::min(m_nFrozenCols, m_nCols); ++c)
        cols.push_back(c);
    for (ROWCOL c = firstCol; c <= lastCol; ++c)
        cols.push_back(c);
    int top = 0, left = 0, bottom = 0, right = 0;
    props->GetMargins(top, left, bottom, right);
    const CRect& draw = pInfo->m_rectDraw;
    const int headerHeight = SectionHeight(pDC, props->GetDataHeader());
    PrintSection(pDC, props->GetDataHeader(),
                 CRect(draw.left + left, draw.top + top, draw.right - right, draw.top + top + headerHeight));
    m_bPrinting = TRUE;
    DrawCells(pDC, rows, cols, CPoint(draw.left + left, draw.top + top + headerHeight));
    m_bPrinting = FALSE;
    const int footerHeight = SectionHeight(pDC, props->GetDataFooter());
    PrintSection(pDC, props->GetDataFooter(),
                 CRect(draw.left + left, draw.bottom - bottom - footerHeight, draw.right - right,
                       draw.bottom - bottom));
}

void CGXGridCore::OnGridEndPrinting(CDC*, CPrintInfo*) {
    m_pageFirstRows.clear();
    m_pageFirstCols.clear();
}
