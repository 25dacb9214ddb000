/*
 * Fills a cell tip with the cell's tooltip text and sizes it to that text. Both yes/no hooks
 * answer TRUE for whatever range they get, so neither filters cells. InitializeTipWnd then borrows
 * a style from the grid, reads the text from it, measures the text line by line and places the tip
 * below the pointer.
 */
#include "gridkit/MultiLineTooltipsPlugin.h"

#include <algorithm>

#include "grid/GXDrawing.h"
#include "grid/GXGridCore.h"
#include "mfc/SystemMetrics.h"
#include "win/WinApi.h"

IMPLEMENT_DYNAMIC(CMultiLineTooltipsPlugin, CGXCellTipPlugin)

namespace {
// The tip sits this far below the pointer, clear of the cursor.
constexpr int kBelowPointer = 18;
constexpr int kTextMargin = 2;
} // namespace

CMultiLineTooltipsPlugin::CMultiLineTooltipsPlugin(CGXGridCore* pGrid, CRuntimeClass* pTipWndClass,
                                                   int nShowDelay, int nHideDelay, UINT nFlags)
    : CGXCellTipPlugin(pGrid, pTipWndClass, nShowDelay, nHideDelay, nFlags) {}

CMultiLineTooltipsPlugin::~CMultiLineTooltipsPlugin() = default;

BOOL CMultiLineTooltipsPlugin::ShowTipForCell(const CGXRange&) {
    return TRUE;
}

BOOL CMultiLineTooltipsPlugin::TextNeedsTip(const CGXRange&) {
    return TRUE;
}

void CMultiLineTooltipsPlugin::InitializeTipWnd(const CPoint&, CGXTextCellTipWnd* pTip) {
    CGXGridCore* grid = Grid();
    if (pTip == nullptr || grid == nullptr)
        return;
    const CGXRange& cell = GetTipCell();
    // Goes back to the grid through RecycleStyle at the end; a return added in between would have
    // to recycle it too.
    CGXStyle* style = grid->CreateStyle();
    grid->ComposeStyleRowCol(cell.top, cell.left, style, TRUE);
    style->SetInterior(GetSysColor(COLOR_INFOBK));

    const CString text = style->GetUserAttribute(GX_IDS_UA_TOOLTIPTEXT).GetValue();
    pTip->SetText(text);

    NONCLIENTMETRICS ncm{};
    ncm.cbSize = kNonClientMetricsSize;
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, kNonClientMetricsSize, &ncm, 0);
    pTip->SetFont(ncm.lfStatusFont);

    // The same font the tip was given, so the measured size matches what it draws.
    CFont font;
    font.CreateFontIndirect(&ncm.lfStatusFont);
    CClientDC dc(this);
    CFont* oldFont = dc.SelectObject(&font);
    // One height serves for all lines: three lines at 15 pixels make the tip 45 high.
    const int lineHeight = dc.GetTextExtent(CString("A")).cy;
    int width = 0;
    int lines = 0;
    int pos = 0;
    CString line;
    while (GXGetNextLine(text, pos, line)) {
        width = std::max(width, static_cast<int>(dc.GetTextExtent(line).cx));
        ++lines;
    }
    // A font must not be selected in a device context when its destructor deletes it.
    dc.SelectObject(oldFont);

    CPoint at = GetMouseScreenPos();
    at.y += kBelowPointer;
    pTip->SetTipRect(CRect(at.x, at.y, at.x + width, at.y + lineHeight * lines));
    CRect textRect;
    pTip->GetClientRect(&textRect);
    textRect.DeflateRect(kTextMargin, kTextMargin);
    pTip->SetTextRect(textRect);

    grid->RecycleStyle(style);
}
