/*
 * Keeps a scroll view's bars and position in step with its total and client sizes, and builds a
 * form view's controls from a dialog template. SetScrollSizes and OnSize lead to UpdateBars, which
 * sets the ranges that OnMouseWheel later reads. A form view notes the focused child when its
 * activation changes or its frame is left, and OnSetFocus hands the focus back to it.
 */
#include "mfc/FormView.h"

#include <algorithm>

#include "mfc/StandInInternals.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)
IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

// Windows scrolls three lines a notch.
constexpr int kWheelDelta = 120;
constexpr int kLinesPerNotch = 3;

// A size that was not given becomes a share of the client area, at least 1 so that a tiny window
// still scrolls: 5 / 10 gives 0 and is raised to 1.
int Fraction(int size, int part, int whole) {
    return size > 0 ? size : std::max(1, part / whole);
}

} // namespace

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine) {
    m_nMapMode = nMapMode;
    m_totalLog =
        CSize(std::max(0, static_cast<int>(sizeTotal.cx)), std::max(0, static_cast<int>(sizeTotal.cy)));
    m_pageLog = sizePage;
    m_lineLog = sizeLine;
    UpdateBars();
}

void CScrollView::UpdateBars() {
    CRect client;
    GetClientRect(&client);
    const int overX = std::max(0, static_cast<int>(m_totalLog.cx) - client.Width());
    const int overY = std::max(0, static_cast<int>(m_totalLog.cy) - client.Height());
    // The position must stay within the new range. With a total of 1000 and a client height
    // growing from 400 to 700, the range drops from 600 to 300, and a position of 500 becomes 300.
    m_scrollPos.x = std::min(static_cast<int>(m_scrollPos.x), overX);
    m_scrollPos.y = std::min(static_cast<int>(m_scrollPos.y), overY);
    SetScrollRange(SB_HORZ, 0, overX, TRUE);
    SetScrollRange(SB_VERT, 0, overY, TRUE);
}

void CScrollView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    // Mode 0 is the initial value, so bars are left alone until SetScrollSizes has given sizes.
    if (m_nMapMode != 0)
        UpdateBars();
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint) {
    int minPos = 0, maxPos = 0;
    GetScrollRange(SB_VERT, &minPos, &maxPos);
    if (m_nMapMode == 0 || maxPos <= minPos)
        return FALSE;
    CRect client;
    GetClientRect(&client);
    const int line = Fraction(m_lineLog.cy, client.Height(), 10);
    // A negative delta scrolls down. Multiplying before dividing keeps partial notches: with a
    // line of 20, a delta of -120 moves 60 and -40 moves 20.
    const int step = -zDelta * kLinesPerNotch * line / kWheelDelta;
    const int pos = std::clamp(static_cast<int>(m_scrollPos.y) + step, minPos, maxPos);
    if (pos == m_scrollPos.y)
        return FALSE;
    m_scrollPos.y = pos;
    Invalidate();
    return TRUE;
}

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

CFormView::~CFormView() {
    // The base destructor would not reach this class's clean-up of the template's controls.
    CFormView::DestroyWindow();
}

BOOL CFormView::Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                       CWnd* parent, UINT id, void* context) {
    const DialogTemplate* found = afxstandin::FindDialogTemplate(m_nIDTemplate);
    if (found == nullptr)
        return FALSE;
    // A copy: creating the window may register or replace templates.
    const DialogTemplate tmpl = *found;
    if (!CScrollView::Create(className, windowName, style, rect, parent, id, context))
        return FALSE;
    // The controls are created inside the view, so its window must exist by now.
    afxstandin::CreateTemplateControls(*this, tmpl);
    return TRUE;
}

BOOL CFormView::DestroyWindow() {
    // A second call does nothing, so the destructor can follow an explicit DestroyWindow without
    // deleting controls twice.
    if (m_hWnd == nullptr)
        return FALSE;
    // The list is taken while the windows still exist; the objects are deleted only after their
    // windows are destroyed.
    const std::vector<CWnd*> owned = afxstandin::TemplateControlsOf(*this);
    CScrollView::DestroyWindow();
    for (CWnd* c : owned)
        delete c;
    m_hWndFocus = nullptr;
    return TRUE;
}

void CFormView::OnInitialUpdate() {
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

BOOL CFormView::SaveFocusControl() {
    CWnd* focus = CWnd::GetFocus();
    if (focus == nullptr || !IsChild(focus))
        return FALSE;
    // The handle is kept rather than the CWnd pointer, and GetRememberedFocus looks the window up
    // again when it is needed.
    m_hWndFocus = focus->GetSafeHwnd();
    return TRUE;
}

void CFormView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    // With the focus inside, the view keeps it; the base handling would move it to the view.
    if (SaveFocusControl())
        return;
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CFormView::OnActivateFrame(UINT nState, CFrameWnd* pDeactivateFrame) {
    // If the focus is outside the view, the window remembered earlier stays remembered.
    if (nState == WA_INACTIVE)
        SaveFocusControl();
    CScrollView::OnActivateFrame(nState, pDeactivateFrame);
}

void CFormView::OnSetFocus(CWnd* pOldWnd) {
    CWnd* remembered = GetRememberedFocus();
    // The remembered window may have been destroyed or moved elsewhere since; it is then forgotten
    // and the base class handles the focus.
    if (remembered != nullptr && IsChild(remembered)) {
        remembered->SetFocus();
        return;
    }
    m_hWndFocus = nullptr;
    CScrollView::OnSetFocus(pOldWnd);
}
