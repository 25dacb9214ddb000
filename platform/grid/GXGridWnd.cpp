/*
 * Connects a window to the grid core: mouse and key messages arrive through the message map and
 * are passed straight on to the core's Do... methods and ProcessKeys. Keys meant for a cell
 * control's window take another path, through PreTranslateMessage, and end in the same
 * ProcessKeys. The constructor has to tie the core to the window before any of this can work.
 */
#include "grid/GXGridWnd.h"

#include "grid/GXControl.h"

IMPLEMENT_DYNCREATE(CGXGridWnd, CWnd)

BEGIN_MESSAGE_MAP(CGXGridWnd, CWnd)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_CHAR()
END_MESSAGE_MAP()

CGXGridWnd::CGXGridWnd() {
    SetGridWnd(this);
}

CGXGridWnd::~CGXGridWnd() = default;

BOOL CGXGridWnd::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("GXWND", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CGXGridWnd::OnInitialUpdate() {
    // The check keeps a grid that is already set up from being initialized twice.
    if (!m_bInitDone)
        Initialize();
}

BOOL CGXGridWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg == nullptr || !m_bPreTranslateKeys)
        return FALSE;
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_CHAR)
        return FALSE;
    // Keys for the grid window itself reach ProcessKeys through OnKeyDown and OnChar; keys for
    // one of its cell controls' windows are taken here, before the control sees them.
    if (pMsg->hwnd == m_hWnd || pMsg->hwnd == nullptr)
        return FALSE;
    CWnd* target = CWnd::FromHandle(pMsg->hwnd);
    // Only direct children of the grid count; keys for windows nested deeper go their normal way.
    if (target == nullptr || target->GetParent() != this)
        return FALSE;
    // A nonzero result stops the message, so the control never receives that key.
    return ProcessKeys(target, pMsg->message, static_cast<UINT>(pMsg->wParam), LOWORD(pMsg->lParam),
                       HIWORD(pMsg->lParam));
}

void CGXGridWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    DoLButtonDown(nFlags, point);
}
void CGXGridWnd::OnLButtonUp(UINT nFlags, CPoint point) {
    DoLButtonUp(nFlags, point);
}
void CGXGridWnd::OnLButtonDblClk(UINT nFlags, CPoint point) {
    DoLButtonDblClk(nFlags, point);
}
void CGXGridWnd::OnRButtonDown(UINT nFlags, CPoint point) {
    DoRButtonDown(nFlags, point);
}
void CGXGridWnd::OnRButtonUp(UINT nFlags, CPoint point) {
    DoRButtonUp(nFlags, point);
}
void CGXGridWnd::OnMouseMove(UINT nFlags, CPoint point) {
    DoMouseMove(nFlags, point);
}
BOOL CGXGridWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    return DoMouseWheel(nFlags, zDelta, pt);
}

LRESULT CGXGridWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The casts to short keep the signs: a high word of 0xFF88 is -120, not 65416, and screen
    // coordinates can be negative with several monitors.
    if (message == WM_MOUSEWHEEL)
        return DoMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)),
                            CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
    return CWnd::DefWindowProc(message, wParam, lParam);
}

void CGXGridWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    ProcessKeys(this, WM_KEYDOWN, nChar, nRepCnt, nFlags);
}

void CGXGridWnd::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    ProcessKeys(this, WM_KEYUP, nChar, nRepCnt, nFlags);
}

void CGXGridWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    ProcessKeys(this, WM_CHAR, nChar, nRepCnt, nFlags);
}

void CGXGridWnd::OnSetFocus(CWnd*) {
    // Only counts; the base class handler is not called.
    ++m_nFocusHandled;
}

void CGXGridWnd::OnKillFocus(CWnd*) {}

void CGXGridWnd::OnSize(UINT, int, int) {}
