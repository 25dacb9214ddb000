/*
 * Turns cell coordinates into client points and those into the messages a user's mouse and
 * keyboard would cause. Mouse input goes through Send straight to the grid, while keys go through
 * Deliver, which offers them to the grid and its parents first. Both drain the posted messages
 * after delivery, so deferred effects have happened when the call returns. The reading functions
 * compose a cell's style and ask its control for the text.
 */
#include "testing/GridDriver.h"

#include "grid/GXControl.h"
#include "mfc/Clipboard.h"
#include "mfc/Msg.h"
#include "testing/StandInHooks.h"

namespace simuser {

namespace {
LPARAM PointParam(const CPoint& p) {
    // Packs x into the low and y into the high 16 bits: (100, 20) becomes 0x00140064.
    return static_cast<LPARAM>(MAKELONG(p.x, p.y));
}
} // namespace

BOOL CGridDriver::CellPoint(ROWCOL row, ROWCOL col, CPoint& point) {
    // The counts are themselves valid indices, so a grid of 10 rows accepts rows 0 to 10.
    if (row > m_grid.GetRowCount() || col > m_grid.GetColCount())
        return FALSE;
    m_grid.ScrollCellInView(row, col, 0);
    CRect rect = m_grid.CalcRectFromRowCol(row, col);
    // Mouse messages carry 16-bit coordinates: a cell far down a window without a size is
    // first brought to the top left.
    if (!rect.IsRectEmpty() && (rect.bottom > 30000 || rect.right > 30000)) {
        // Frozen rows keep their place, so only a row past them is made the top row; columns are
        // treated alike.
        if (row > m_grid.GetFrozenRows())
            m_grid.SetTopRow(row, 0);
        if (col > m_grid.GetFrozenCols())
            m_grid.SetLeftCol(col, 0);
        rect = m_grid.CalcRectFromRowCol(row, col);
    }
    // On failure `point` stays unwritten, though the grid may have scrolled.
    if (rect.IsRectEmpty())
        return FALSE;
    point = CPoint(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2);
    return TRUE;
}

void CGridDriver::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    m_grid.SendMessage(message, wParam, lParam);
    afxstandin::PumpPostedMessages();
}

BOOL CGridDriver::Click(ROWCOL row, ROWCOL col, UINT keyFlags) {
    CPoint p;
    if (!CellPoint(row, col, p))
        return FALSE;
    // The press carries MK_LBUTTON and the release does not, because the flags give the state
    // after the event; `keyFlags` such as MK_SHIFT go with both.
    Send(WM_LBUTTONDOWN, MK_LBUTTON | keyFlags, PointParam(p));
    Send(WM_LBUTTONUP, keyFlags, PointParam(p));
    return TRUE;
}

BOOL CGridDriver::DoubleClick(ROWCOL row, ROWCOL col) {
    CPoint p;
    if (!CellPoint(row, col, p))
        return FALSE;
    Send(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(p));
    Send(WM_LBUTTONUP, 0, PointParam(p));
    // Windows reports the second press as WM_LBUTTONDBLCLK in place of another WM_LBUTTONDOWN.
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, PointParam(p));
    Send(WM_LBUTTONUP, 0, PointParam(p));
    return TRUE;
}

BOOL CGridDriver::RightClick(ROWCOL row, ROWCOL col) {
    CPoint p;
    if (!CellPoint(row, col, p))
        return FALSE;
    Send(WM_RBUTTONDOWN, MK_RBUTTON, PointParam(p));
    Send(WM_RBUTTONUP, 0, PointParam(p));
    return TRUE;
}

BOOL CGridDriver::DragSelect(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right) {
    CPoint from, to;
    if (!CellPoint(top, left, from))
        return FALSE;
    // Both cells are resolved before the first message, so a FALSE return leaves no button
    // pressed.
    if (!CellPoint(bottom, right, to))
        return FALSE;
    // The first cell may have scrolled away while the second was brought into view.
    CellPoint(top, left, from);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(from));
    Send(WM_MOUSEMOVE, MK_LBUTTON, PointParam(to));
    Send(WM_LBUTTONUP, 0, PointParam(to));
    return TRUE;
}

BOOL CGridDriver::TurnWheel(short delta) {
    // The distance travels in the high word, 120 for one notch; the low word would hold key flags.
    Send(WM_MOUSEWHEEL, MAKELONG(0, delta), 0);
    return TRUE;
}

// As a message loop: the target window and its parents see the message first
// (PreTranslateMessage); what none of them took is dispatched to the target.
BOOL CGridDriver::Deliver(UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{m_grid.GetSafeHwnd(), message, wParam, lParam, 0, POINT{0, 0}};
    for (CWnd* w = &m_grid; w != nullptr; w = w->GetParent()) {
        if (w->PreTranslateMessage(&msg)) {
            afxstandin::PumpPostedMessages();
            return TRUE;
        }
    }
    // The message is read back from `msg`, so a PreTranslateMessage that changed it or its window
    // decides what is dispatched here.
    CWnd* target = CWnd::FromHandle(msg.hwnd);
    if (target == nullptr)
        return FALSE;
    target->SendMessage(msg.message, msg.wParam, msg.lParam);
    afxstandin::PumpPostedMessages();
    return TRUE;
}

BOOL CGridDriver::PressKey(UINT vk, UINT repeat) {
    // The low 16 bits hold the repeat count; the mask keeps a larger value out of the flag bits
    // above. One message is sent whatever the count.
    return Deliver(WM_KEYDOWN, vk, static_cast<LPARAM>(repeat & 0xFFFF));
}

BOOL CGridDriver::StrokeKey(UINT vk) {
    const BOOL handled = Deliver(WM_KEYDOWN, vk, 1);
    // The key-up carries the previous-state and transition bits of a released key.
    Deliver(WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001u));
    return handled;
}

void CGridDriver::TypeText(const CString& text) {
    for (int i = 0; i < text.GetLength(); ++i)
        Deliver(WM_CHAR, static_cast<WPARAM>(text.GetAt(i)), 1);
}

BOOL CGridDriver::EnterText(ROWCOL row, ROWCOL col, const CString& text) {
    if (!Click(row, col))
        return FALSE;
    TypeText(text);
    return LeaveCell();
}

BOOL CGridDriver::PasteText(ROWCOL row, ROWCOL col, const CString& text) {
    if (!Click(row, col))
        return FALSE;
    // The click has already chosen the target cell; when it fails, the clipboard keeps its old
    // text.
    afxstandin::PutClipboardText(text);
    return m_grid.Paste();
}

CGXStyle CGridDriver::Style(ROWCOL row, ROWCOL col) {
    CGXStyle style;
    CGXRange covered;
    // A covered cell has the style of its range's top-left cell: (3, 4) inside rows 2 to 4,
    // columns 3 to 5 is read as (2, 3).
    if (m_grid.GetCoveredCellsRowCol(row, col, covered)) {
        row = covered.top;
        col = covered.left;
    }
    m_grid.ComposeStyleRowCol(row, col, &style);
    return style;
}

CString CGridDriver::ShownText(ROWCOL row, ROWCOL col) {
    CGXRange covered;
    if (m_grid.GetCoveredCellsRowCol(row, col, covered)) {
        row = covered.top;
        col = covered.left;
    }
    const CGXStyle style = Style(row, col);
    // The stored value stands unless the cell has a control to turn it into display text.
    CString text = style.GetValue();
    if (CGXControl* control = m_grid.GetControl(row, col))
        control->GetControlText(text, row, col, nullptr, style);
    return text;
}

CString CGridDriver::EditText() {
    CString text;
    if (CGXControl* control = m_grid.GetCurrentCellControl())
        control->GetCurrentText(text);
    return text;
}

} // namespace simuser
