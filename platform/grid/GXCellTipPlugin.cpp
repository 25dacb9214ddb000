/*
 * Shows a tip window when the mouse rests on a grid cell. OnMouseRest finds the cell, asks
 * ShowTipForCell and TextNeedsTip, then creates the window and has InitializeTipWnd fill it from
 * m_rgTipCell and m_ptScreen, so both are set beforehand. The plugin owns the tip.
 */
#include "grid/GXCellTipPlugin.h"

#include "grid/GXControl.h"
#include "grid/GXGridCore.h"

IMPLEMENT_DYNAMIC(CGXCellTipPlugin, CWnd)

CGXCellTipPlugin::CGXCellTipPlugin(CGXGridCore* pGrid, CRuntimeClass* pTipWndClass, int nShowDelay,
                                   int nHideDelay, UINT nFlags)
    : m_pGrid(pGrid), m_pTipWndClass(pTipWndClass), m_nShowDelay(nShowDelay), m_nHideDelay(nHideDelay),
      m_nFlags(nFlags) {}

CGXCellTipPlugin::~CGXCellTipPlugin() {
    delete m_pTip;
}

BOOL CGXCellTipPlugin::ShowTipForCell(const CGXRange& rgCell) {
    if (m_pGrid == nullptr || !rgCell.IsValid())
        return FALSE;
    CGXStyle style;
    m_pGrid->ComposeStyleRowCol(rgCell.top, rgCell.left, &style);
    return style.GetIncludeUserAttribute(GX_IDS_UA_TOOLTIPTEXT) &&
           !style.GetUserAttribute(GX_IDS_UA_TOOLTIPTEXT).GetValue().IsEmpty();
}

// Measures the cell's own text, not the tip text: a tip appears only for a cell whose content is
// cut off.
BOOL CGXCellTipPlugin::TextNeedsTip(const CGXRange& rgCell) {
    if (m_pGrid == nullptr || !rgCell.IsValid())
        return FALSE;
    CGXStyle style;
    m_pGrid->ComposeStyleRowCol(rgCell.top, rgCell.left, &style);
    CGXControl* control = m_pGrid->GetControl(rgCell.top, rgCell.left);
    CString text = style.GetValue();
    // The cell's control may display something other than the stored value, so its text is the one
    // measured.
    if (control)
        control->GetControlText(text, rgCell.top, rgCell.left, nullptr, style);
    CDC dc;
    // Text of exactly the column's width needs no tip: 80 in 80 gives FALSE, 81 in 80 gives TRUE.
    return dc.GetTextExtent(text).cx > m_pGrid->CalcRectFromRowCol(rgCell.top, rgCell.left).Width();
}

void CGXCellTipPlugin::InitializeTipWnd(const CPoint&, CGXTextCellTipWnd* pTip) {
    if (pTip == nullptr || m_pGrid == nullptr)
        return;
    CGXStyle style;
    m_pGrid->ComposeStyleRowCol(m_rgTipCell.top, m_rgTipCell.left, &style);
    const CString text = style.GetUserAttribute(GX_IDS_UA_TOOLTIPTEXT).GetValue();
    pTip->SetText(text);
    CDC dc;
    const CSize size = dc.GetTextExtent(text);
    // The tip starts 18 below the pointer: at (100, 200), a text of 60 by 16 gives (100, 218) to
    // (160, 234).
    pTip->SetTipRect(
        CRect(m_ptScreen.x, m_ptScreen.y + 18, m_ptScreen.x + size.cx, m_ptScreen.y + 18 + size.cy));
    CRect client;
    // Read after SetTipRect, so that it reflects the new size.
    pTip->GetClientRect(&client);
    client.DeflateRect(2, 2);
    pTip->SetTextRect(client);
}

BOOL CGXCellTipPlugin::OnMouseRest(CPoint ptClient) {
    // Any earlier tip goes first, so each early return below leaves none showing.
    HideTip();
    if (m_pGrid == nullptr)
        return FALSE;
    const ROWCOL row = m_pGrid->CalcClientRowFromPt(ptClient);
    const ROWCOL col = m_pGrid->CalcClientColFromPt(ptClient);
    if (row == GX_INVALID || col == GX_INVALID)
        return FALSE;
    m_rgTipCell = CGXRange(row, col);
    if (!ShowTipForCell(m_rgTipCell) || !TextNeedsTip(m_rgTipCell))
        return FALSE;
    m_ptScreen = ptClient;
    if (CWnd* wnd = m_pGrid->GridWnd())
        wnd->ClientToScreen(&m_ptScreen);
    CObject* made = m_pTipWndClass ? m_pTipWndClass->CreateObject() : nullptr;
    m_pTip = dynamic_cast<CGXTextCellTipWnd*>(made);
    // No class, a failed creation or an object of another type all end in the default tip window;
    // the unsuitable object is deleted here.
    if (m_pTip == nullptr) {
        delete made;
        m_pTip = new CGXTextCellTipWnd;
    }
    InitializeTipWnd(ptClient, m_pTip);
    m_pTip->Show(TRUE);
    return TRUE;
}

void CGXCellTipPlugin::HideTip() {
    delete m_pTip;
    // Cleared so that the destructor or a second call does not delete it again.
    m_pTip = nullptr;
}
