/*
 * Keeps a tree of window objects in memory and runs their messages as direct calls. Creation
 * registers a window under a fresh handle, links it to its parent and sends WM_CREATE; destruction
 * takes the children first and undoes the registration. Messages pass through WindowProc to
 * OnWndMsg, which tries the message map and then the virtual handlers, and fall back to
 * DefWindowProc. Focus, the handle map, the log and the posted queue are shared by all windows
 * through file-level variables without locking, so calls have to come from one thread at a time.
 */
#include "mfc/Wnd.h"

#include <algorithm>
#include <deque>
#include <map>

#include "mfc/DataExchange.h"
#include "mfc/Exception.h"
#include "mfc/MessageBox.h"
#include "mfc/ModuleState.h"
#include "mfc/StandInInternals.h"
#include "mfc/WindowPos.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)
IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

namespace {

// The map is allocated once and never freed, so a window object destroyed during program exit can
// still remove its entry.
std::map<HWND, CWnd*>& Handles() {
    static auto* handles = new std::map<HWND, CWnd*>();
    return *handles;
}

bool g_creationFails = false;
CWnd* g_focus = nullptr;
// The window losing the focus, while it hears so, and the window it asked to have the focus.
CWnd* g_losingFocus = nullptr;
// Unregister clears this pointer along with g_focus, so a window destroyed in the middle of a
// focus change is not picked as the target.
CWnd* g_focusAskedWhileLosing = nullptr;
std::vector<afxstandin::LoggedMessage> g_log;

// The message being handled, for Default.
struct HandledMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
HandledMessage g_handled{0, 0, 0};
std::deque<afxstandin::LoggedMessage> g_posted;

// Callers log before they check the handle, so a message to a main window that has no handle is
// recorded although it is not delivered.
void LogIfMain(CWnd* target, UINT message, WPARAM w, LPARAM l, bool posted) {
    if (target != nullptr && target == AfxGetMainWnd())
        g_log.push_back({target, message, w, l, posted});
}

} // namespace

namespace afxstate {
bool& WindowCreationFails() {
    return g_creationFails;
}
std::vector<afxstandin::LoggedMessage>& MessageLog() {
    return g_log;
}
std::deque<afxstandin::LoggedMessage>& PostedMessages() {
    return g_posted;
}
} // namespace afxstate

CWnd::CWnd() = default;

const CWnd CWnd::wndTop;

// The walk starts at the parent of wnd, so a window is not its own child, and a null wnd gives
// FALSE.
BOOL CWnd::IsChild(const CWnd* wnd) const {
    for (const CWnd* w = wnd ? wnd->m_pParent : nullptr; w != nullptr; w = w->m_pParent)
        if (w == this)
            return TRUE;
    return FALSE;
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL) {
    // bar is used directly as the row of m_scrollRange, which has two rows; SB_CTL (2) would index
    // past them.
    if (bar != SB_HORZ && bar != SB_VERT)
        return;
    m_scrollRange[bar][0] = minPos;
    m_scrollRange[bar][1] = maxPos;
}

void CWnd::GetScrollRange(int bar, int* minPos, int* maxPos) const {
    if (bar != SB_HORZ && bar != SB_VERT)
        return;
    if (minPos)
        *minPos = m_scrollRange[bar][0];
    if (maxPos)
        *maxPos = m_scrollRange[bar][1];
}

// The lambda runs on the first call only, and later calls return the same object.
CWnd* CWnd::GetDesktopWindow() {
    static CWnd* desktop = [] {
        // The screen is there before any window of the program.
        const bool fails = g_creationFails;
        // The failure switch is lifted for this one creation and then put back; otherwise a first
        // call made while it is set would leave a desktop without a handle for good.
        g_creationFails = false;
        auto* w = new CWnd();
        w->CreateEx(0, "#32769", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1920, 1080), nullptr, 0);
        g_creationFails = fails;
        return w;
    }();
    return desktop;
}

CWnd::~CWnd() {
    // In a destructor the virtual call resolves to CWnd's own version, so handlers of a derived
    // class no longer hear WM_DESTROY. A class that needs them must destroy its window in its own
    // destructor.
    if (m_hWnd)
        DestroyWindow();
    // Queued messages hold a raw pointer to their target, so those for this object have to go
    // before it does.
    for (auto it = g_posted.begin(); it != g_posted.end();)
        it = it->target == this ? g_posted.erase(it) : it + 1;
}

void CWnd::Register(CWnd* parent, UINT id) {
    // The handle is the address of a small heap object, which makes it unique among live windows;
    // Unregister frees it.
    m_hWnd = reinterpret_cast<HWND>(new HWND__{});
    Handles()[m_hWnd] = this;
    m_pParent = parent;
    m_nID = id;
    if (parent)
        parent->m_children.push_back(this);
}

void CWnd::Unregister() {
    if (m_pParent) {
        auto& c = m_pParent->m_children;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
        m_pParent = nullptr;
    }
    // The focus is dropped without WM_KILLFOCUS, as the window has already had its WM_DESTROY.
    if (g_focus == this)
        g_focus = nullptr;
    if (g_focusAskedWhileLosing == this)
        g_focusAskedWhileLosing = nullptr;
    // The map entry is erased while m_hWnd still holds the key, and only then is the handle freed
    // and cleared.
    Handles().erase(m_hWnd);
    delete reinterpret_cast<HWND__*>(m_hWnd);
    m_hWnd = nullptr;
}

BOOL CWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, void*) {
    return CreateEx(0, className, windowName, style, rect, parent, id, nullptr);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, void* param) {
    if (m_hWnd || g_creationFails)
        return FALSE;
    CREATESTRUCT cs{param,
                    AfxGetInstanceHandle(),
                    nullptr,
                    parent ? parent->m_hWnd : nullptr,
                    rect.bottom - rect.top,
                    rect.right - rect.left,
                    rect.top,
                    rect.left,
                    static_cast<LONG>(style),
                    windowName,
                    className,
                    exStyle};
    // PreCreateWindow may change cs, so style and placement are read back from it below, while
    // text and class name come from the arguments. A rect of (10, 20, 110, 70) goes in as x 10, y
    // 20, cx 100, cy 50.
    if (!PreCreateWindow(cs))
        return FALSE;
    Register(parent, id);
    m_dwStyle = static_cast<DWORD>(cs.style);
    m_dwExStyle = cs.dwExStyle;
    m_text = windowName ? windowName : "";
    m_className = className ? className : "";
    m_rect = CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
    m_bVisible = (m_dwStyle & WS_VISIBLE) != 0;
    m_bEnabled = (m_dwStyle & WS_DISABLED) == 0;
    // WM_CREATE comes after registration and the state above, so OnCreate can already create
    // children, look up the handle and read the size. A result of -1 takes the window down again.
    if (WindowProc(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr)
        return FALSE;
    // Children go first, as Windows destroys them before their parent.
    std::vector<CWnd*> children = m_children;
    for (CWnd* c : children)
        c->DestroyWindow();
    // WM_DESTROY is sent while the handle and parent link are still valid, so OnDestroy can use
    // both.
    WindowProc(WM_DESTROY, 0, 0);
    Unregister();
    // This comes last because an override may delete the object; no member may be touched after
    // it.
    PostNcDestroy();
    return TRUE;
}

// Replaces the control that holds this id, if there is one, by this object, which takes over its
// rectangle and style but not its text. No WM_CREATE is sent.
BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (parent == nullptr || m_hWnd)
        return FALSE;
    CWnd* placeholder = parent->GetDlgItem(static_cast<int>(id));
    CRect rect;
    DWORD style = WS_CHILD | WS_VISIBLE;
    if (placeholder) {
        rect = placeholder->m_rect;
        style = placeholder->m_dwStyle;
        placeholder->DestroyWindow();
        // The old control object is deleted here, so it must have been allocated with new; its
        // rectangle and style are copied beforehand.
        delete placeholder;
    }
    Register(parent, id);
    m_rect = rect;
    m_dwStyle = style;
    m_bVisible = (style & WS_VISIBLE) != 0;
    return TRUE;
}

// Points the handle's map entry at this object, so FromHandle returns it from now on. Parent,
// rectangle and style are left as they were.
BOOL CWnd::Attach(HWND hwnd) {
    if (m_hWnd || hwnd == nullptr)
        return FALSE;
    m_hWnd = hwnd;
    Handles()[hwnd] = this;
    return TRUE;
}

// The handle is returned without being freed, and links to parent and children stay in place.
HWND CWnd::Detach() {
    HWND h = m_hWnd;
    if (h)
        Handles().erase(h);
    m_hWnd = nullptr;
    return h;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    // find is used instead of operator[] so that an unknown handle adds no empty entry.
    auto it = Handles().find(hwnd);
    return it == Handles().end() ? nullptr : it->second;
}

// m_rect is kept as it is, so the same coordinates now count from the new parent and the window's
// screen position can change.
CWnd* CWnd::SetParent(CWnd* parent) {
    CWnd* old = m_pParent;
    if (old) {
        auto& c = old->m_children;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    m_pParent = parent;
    if (parent)
        parent->m_children.push_back(this);
    return old;
}

// Searches direct children only; when two share an id, the one added first wins.
CWnd* CWnd::GetDlgItem(int id) const {
    for (CWnd* c : m_children)
        if (c->m_nID == static_cast<UINT>(id))
            return c;
    return nullptr;
}

int CWnd::SetDlgCtrlID(int id) {
    const int old = static_cast<int>(m_nID);
    m_nID = static_cast<UINT>(id);
    return old;
}

CWnd* CWnd::GetTopLevelParent() const {
    const CWnd* w = this;
    while (w->m_pParent)
        w = w->m_pParent;
    return const_cast<CWnd*>(w);
}

// Starts at the parent, so a frame asked for its parent frame does not return itself.
CWnd* CWnd::GetParentFrame() const {
    for (CWnd* w = m_pParent; w; w = w->m_pParent)
        if (w->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return w;
    return nullptr;
}

BOOL CWnd::ShowWindow(int cmdShow) {
    const BOOL was = m_bVisible;
    const BOOL show = cmdShow != SW_HIDE;
    m_bVisible = show;
    if (show)
        m_dwStyle |= WS_VISIBLE;
    else
        m_dwStyle &= ~static_cast<DWORD>(WS_VISIBLE);
    // WM_SHOWWINDOW goes out only on a real change, after the flag and the style bit have both
    // been updated.
    if (was != show)
        WindowProc(WM_SHOWWINDOW, static_cast<WPARAM>(show), 0);
    return was;
}

// A window counts as visible only if its own flag and those of all its ancestors are set and it
// has a handle.
BOOL CWnd::IsWindowVisible() const {
    for (const CWnd* w = this; w; w = w->m_pParent)
        if (!w->m_bVisible)
            return FALSE;
    return m_hWnd != nullptr;
}

// Returns whether the window was disabled before, not whether the call succeeded.
BOOL CWnd::EnableWindow(BOOL enable) {
    const BOOL wasDisabled = !m_bEnabled;
    m_bEnabled = enable ? TRUE : FALSE;
    if (enable)
        m_dwStyle &= ~static_cast<DWORD>(WS_DISABLED);
    else
        m_dwStyle |= WS_DISABLED;
    return wasDisabled;
}

// Moves the focus in two steps, WM_KILLFOCUS to the old window and then WM_SETFOCUS to the new
// one, and returns the previous holder. During the first step g_focus still names the old window.
CWnd* CWnd::SetFocus() {
    CWnd* old = g_focus;
    // A request made from inside a WM_KILLFOCUS handler is only noted, and the outer call settles
    // it; the last such request counts. Acting on it here would nest a second focus change inside
    // the first.
    if (g_losingFocus != nullptr) {
        // A window that refuses to let the focus go (it validates and takes it back) wins,
        // as on Windows, where the message box it shows first has the focus in between.
        g_focusAskedWhileLosing = this;
        return old;
    }
    if (old == this)
        return old;
    CWnd* target = this;
    if (old) {
        g_losingFocus = old;
        g_focusAskedWhileLosing = nullptr;
        old->WindowProc(WM_KILLFOCUS, reinterpret_cast<WPARAM>(m_hWnd), 0);
        g_losingFocus = nullptr;
        if (g_focusAskedWhileLosing != nullptr)
            target = g_focusAskedWhileLosing;
        g_focusAskedWhileLosing = nullptr;
        // If A loses the focus to B and A's handler calls A's SetFocus, A simply keeps it: B hears
        // nothing and A gets no WM_SETFOCUS.
        if (target == old && g_focus == old)
            return old;
        if (target == old)
            target = this; // it was destroyed while it lost the focus
    }
    g_focus = target;
    target->WindowProc(WM_SETFOCUS, reinterpret_cast<WPARAM>(old ? old->m_hWnd : nullptr), 0);
    return old;
}

CWnd* CWnd::GetFocus() {
    return g_focus;
}

void CWnd::SetWindowText(const char* text) {
    m_text = text ? text : "";
}

void CWnd::SetDlgItemText(int id, const char* text) {
    if (CWnd* c = GetDlgItem(id))
        c->SetWindowText(text);
}

UINT CWnd::GetDlgItemText(int id, CString& text) const {
    if (CWnd* c = GetDlgItem(id)) {
        c->GetWindowText(text);
        return static_cast<UINT>(text.GetLength());
    }
    text.Empty();
    return 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    const DWORD old = m_dwStyle;
    // Bits are removed before others are added, so a bit named in both ends up set: style 5 with
    // remove 1 and add 3 becomes 7. The visible and enabled flags do not follow this call.
    m_dwStyle = (m_dwStyle & ~remove) | add;
    return old != m_dwStyle;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL) {
    const bool resized = width != m_rect.Width() || height != m_rect.Height();
    m_rect = CRect(x, y, x + width, y + height);
    // WM_SIZE is sent only when the size changed and after m_rect is set, so OnSize sees the new
    // rectangle. Width goes in the low word and height in the high one: 300 by 200 is packed as
    // 0x00C8012C.
    if (resized && m_hWnd)
        WindowProc(WM_SIZE, 0, MAKELONG(width, height));
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

// Kept parts are filled in from m_rect: a 100 by 50 window moved to (5, 6) with SWP_NOSIZE gets
// (5, 6, 105, 56). The order argument is ignored.
BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags) {
    const UINT noSize = 0x0001, noMove = 0x0002;
    const int nx = (flags & noMove) ? m_rect.left : x;
    const int ny = (flags & noMove) ? m_rect.top : y;
    const int w = (flags & noSize) ? m_rect.Width() : cx;
    const int h = (flags & noSize) ? m_rect.Height() : cy;
    MoveWindow(nx, ny, w, h);
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(SW_SHOW);
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT rect) const {
    if (rect == nullptr)
        return;
    CRect r = m_rect;
    // m_rect is in the parent's coordinates, so the parent does the conversion; using this
    // window's own would add its origin twice.
    if (m_pParent)
        m_pParent->ClientToScreen(&r);
    *rect = r;
}

void CWnd::GetClientRect(LPRECT rect) const {
    if (rect)
        *rect = CRect(0, 0, m_rect.Width(), m_rect.Height());
}

void CWnd::ClientToScreen(LPPOINT p) const {
    if (p == nullptr)
        return;
    // Adds the origin of this window and of its ancestors: point (1, 2) in a window at (10, 10)
    // whose top-level parent is at (100, 50) becomes (111, 62).
    for (const CWnd* w = this; w; w = w->m_pParent) {
        p->x += w->m_rect.left;
        p->y += w->m_rect.top;
    }
}

void CWnd::ScreenToClient(LPPOINT p) const {
    if (p == nullptr)
        return;
    for (const CWnd* w = this; w; w = w->m_pParent) {
        p->x -= w->m_rect.left;
        p->y -= w->m_rect.top;
    }
}

void CWnd::ClientToScreen(LPRECT r) const {
    if (r == nullptr)
        return;
    POINT a{r->left, r->top}, b{r->right, r->bottom};
    ClientToScreen(&a);
    ClientToScreen(&b);
    *r = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::ScreenToClient(LPRECT r) const {
    if (r == nullptr)
        return;
    POINT a{r->left, r->top}, b{r->right, r->bottom};
    ScreenToClient(&a);
    ScreenToClient(&b);
    *r = RECT{a.x, a.y, b.x, b.y};
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LogIfMain(this, message, wParam, lParam, false);
    return m_hWnd ? WindowProc(message, wParam, lParam) : 0;
}

// Only queues the message, with no handler run here; the queue is reached through
// afxstate::PostedMessages.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LogIfMain(this, message, wParam, lParam, true);
    if (m_hWnd == nullptr)
        return FALSE;
    g_posted.push_back({this, message, wParam, lParam, true});
    return TRUE;
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* c = GetDlgItem(id);
    return c ? c->SendMessage(message, wParam, lParam) : 0;
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) {
    return afxstandin::ShowMessageBox(CString(text), CString(caption ? caption : AfxGetAppName()), type);
}

// Only the id is kept; the interval and callback are ignored, and nothing fires from here. Setting
// an id twice stores it twice, and a KillTimer call removes one entry.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT, void*) {
    m_timers.push_back(id);
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    auto it = std::find(m_timers.begin(), m_timers.end(), id);
    if (it == m_timers.end())
        return FALSE;
    m_timers.erase(it);
    return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // A handler may send other messages before it asks for the default handling of its own.
    struct Handling {
        // The initializer saves the outer message before the constructor body overwrites
        // g_handled, and the destructor restores it on each return path. Without this, Default
        // called after a nested SendMessage would act on the nested message.
        HandledMessage outer = g_handled;
        Handling(UINT m, WPARAM w, LPARAM l) { g_handled = {m, w, l}; }
        ~Handling() { g_handled = outer; }
    } handling(message, wParam, lParam);
    // Commands go through OnCommand alone and never reach the switch below; a handled one reports
    // 1.
    if (message == WM_COMMAND && OnCommand(wParam, lParam)) {
        if (result)
            *result = 1;
        return TRUE;
    }
    if (message == WM_COMMAND)
        return FALSE;
    // The message map is tried first, so a mapped handler that takes the message replaces the
    // virtual one for it.
    if (DispatchMessageMap(message, wParam, lParam, result))
        return TRUE;
    switch (message) {
    case WM_CREATE:
        if (result)
            *result = OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
        return TRUE;
    case WM_DESTROY:
        OnDestroy();
        return TRUE;
    case WM_SIZE:
        // The casts to short restore the sign of each 16-bit half, so 0xFFFF reads as -1 and sizes
        // above 32767 do not survive.
        OnSize(static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)),
               static_cast<short>(HIWORD(lParam)));
        return TRUE;
    case WM_SETFOCUS:
        OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
        return TRUE;
    case WM_KILLFOCUS:
        OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
        return TRUE;
    case WM_CLOSE:
        OnClose();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
    return DispatchMessageMap(WM_COMMAND, wParam, 0, nullptr);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_SETTEXT)
        m_text = reinterpret_cast<const char*>(lParam);
    if (message == WM_PAINT)
        ValidateRect(nullptr);
    return 0;
}

// Works only from within a handler: outside one g_handled holds message 0, which DefWindowProc
// ignores.
LRESULT CWnd::Default() {
    return DefWindowProc(g_handled.message, g_handled.wParam, g_handled.lParam);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL) {
    // Calls are counted even when the rectangle lies outside the client area and adds nothing.
    ++m_nInvalidated;
    CRect client;
    GetClientRect(&client);
    CRect added;
    if (!added.IntersectRect(rect != nullptr ? *rect : client, client))
        return;
    // An empty region is replaced, not merged, since its zero corner would stretch the result to
    // the origin.
    if (m_updateRect.IsRectEmpty()) {
        m_updateRect = added;
        return;
    }
    // The result is the bounding box: (0, 0, 10, 10) and (50, 50, 60, 60) give (0, 0, 60, 60),
    // including the area between them.
    m_updateRect.SetRect(std::min(m_updateRect.left, added.left), std::min(m_updateRect.top, added.top),
                         std::max(m_updateRect.right, added.right),
                         std::max(m_updateRect.bottom, added.bottom));
}

void CWnd::ValidateRect(LPCRECT rect) {
    // Only a rectangle that covers the whole region leaves nothing to paint.
    if (rect == nullptr || (rect->left <= m_updateRect.left && rect->top <= m_updateRect.top &&
                            rect->right >= m_updateRect.right && rect->bottom >= m_updateRect.bottom))
        m_updateRect.SetRectEmpty();
}

BOOL CWnd::GetUpdateRect(LPRECT rect, BOOL) const {
    if (rect != nullptr)
        *rect = m_updateRect;
    return !m_updateRect.IsRectEmpty();
}

// A CUserException thrown by the exchange becomes FALSE, while other exception types pass through.
// Values transferred before the throw are not rolled back here.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}
