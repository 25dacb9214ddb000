// Windows: a tree of CWnd objects with identifiers, show and enable state, focus, text,
// placement and messages dispatched through message maps. Nothing is drawn; messages sent
// or posted to the application's main window are kept in a log that tests read.
#pragma once

#include <vector>

#include "mfc/CString.h"
#include "mfc/CmdTarget.h"
#include "mfc/Geometry.h"
#include "win/Export.h"

struct CREATESTRUCT {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy, cx, y, x;
    LONG style;
    const char* lpszName;
    const char* lpszClass;
    DWORD dwExStyle;
};
typedef CREATESTRUCT* LPCREATESTRUCT;

struct HELPINFO {
    UINT cbSize;
    int iContextType;
    int iCtrlId;
    HANDLE hItemHandle;
    DWORD_PTR dwContextId;
    POINT MousePos;
};

struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

class CFont;
class CDataExchange;

#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#define WM_UNDO 0x0304
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2

class TOVAN_EXPORT CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
  public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    virtual BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, void* context = nullptr);
    BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, void* param = nullptr);
    virtual BOOL DestroyWindow();
    virtual void PostNcDestroy() {}
    // Takes over a window created elsewhere (a control of a dialog template).
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    BOOL Attach(HWND hwnd);
    HWND Detach();

    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND hwnd);
    static CWnd* FromHandlePermanent(HWND hwnd) { return FromHandle(hwnd); }
    // The screen's window (1920 by 1080, visible, never destroyed): the parent of windows that
    // belong to no window of the tool, such as the hidden grids of printing.
    static CWnd* GetDesktopWindow();
    BOOL IsWindow() const { return m_hWnd != nullptr; }
    // The place at the top of the order, for SetWindowPos.
    static const CWnd wndTop;

    // Tree
    CWnd* GetParent() const { return m_pParent; }
    CWnd* SetParent(CWnd* parent);
    CWnd* GetOwner() const { return m_pOwner ? m_pOwner : m_pParent; }
    void SetOwner(CWnd* owner) { m_pOwner = owner; }
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const { return static_cast<int>(m_nID); }
    int SetDlgCtrlID(int id);
    const std::vector<CWnd*>& GetChildren() const { return m_children; }
    CWnd* GetTopLevelParent() const;
    CWnd* GetParentFrame() const;
    // TRUE when the window is a child, or a child's child, of this one.
    BOOL IsChild(const CWnd* wnd) const;

    // State
    BOOL ShowWindow(int cmdShow);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const { return m_bEnabled; }
    CWnd* SetFocus();
    static CWnd* GetFocus();
    void SetWindowText(const char* text);
    void GetWindowText(CString& text) const { text = m_text; }
    int GetWindowTextLength() const { return m_text.GetLength(); }
    void SetDlgItemText(int id, const char* text);
    UINT GetDlgItemText(int id, CString& text) const;
    DWORD GetStyle() const { return m_dwStyle; }
    DWORD GetExStyle() const { return m_dwExStyle; }
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    void SetFont(CFont* font, BOOL redraw = TRUE) {
        m_pFont = font;
        (void)redraw;
    }
    CFont* GetFont() const { return m_pFont; }

    // Placement (client coordinates of the parent; the client area is the window's own size)
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ScreenToClient(LPPOINT p) const;
    void ScreenToClient(LPRECT r) const;
    void ClientToScreen(LPPOINT p) const;
    void ClientToScreen(LPRECT r) const;
    // The update region, kept as the rectangle around it: invalidating adds to it, and a paint
    // (a paint device context, or WM_PAINT left to the default handling) validates it.
    void Invalidate(BOOL erase = TRUE) { InvalidateRect(nullptr, erase); }
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void ValidateRect(LPCRECT rect);
    // FALSE when nothing waits to be painted.
    BOOL GetUpdateRect(LPRECT rect, BOOL erase = FALSE) const;
    void UpdateWindow() { ++m_nUpdated; }
    BOOL RedrawWindow(LPCRECT = nullptr, void* = nullptr, UINT = 0) {
        ++m_nInvalidated;
        return TRUE;
    }
    int GetInvalidateCount() const { return m_nInvalidated; }

    // Scroll bars (SB_HORZ, SB_VERT): only their ranges are kept.
    void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE);
    void GetScrollRange(int bar, int* minPos, int* maxPos) const;

    // Messages
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* proc = nullptr);
    BOOL KillTimer(UINT_PTR id);

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL PreTranslateMessage(void* msg) {
        (void)msg;
        return FALSE;
    }
    virtual BOOL PreCreateWindow(CREATESTRUCT&) { return TRUE; }
    // What the window's class does with a message no handler took: a paint validates the
    // update region, a text is kept, anything else is ignored.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default handling of the message being handled.
    LRESULT Default();

    // Handlers a derived class may override or map
    virtual int OnCreate(LPCREATESTRUCT) { return 0; }
    virtual void OnDestroy() {}
    virtual void OnSize(UINT, int, int) {}
    virtual void OnSetFocus(CWnd*) {}
    virtual void OnKillFocus(CWnd*) {}
    virtual void OnClose() { DestroyWindow(); }

    // Dialog data: runs DoDataExchange in the direction asked (TRUE: controls into members);
    // FALSE when the exchange failed.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

  protected:
    virtual void DoDataExchange(CDataExchange*) {}
    void Register(CWnd* parent, UINT id);
    void Unregister();

    CWnd* m_pParent = nullptr;
    CWnd* m_pOwner = nullptr;
    std::vector<CWnd*> m_children;
    UINT m_nID = 0;
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    BOOL m_bVisible = FALSE;
    BOOL m_bEnabled = TRUE;
    CString m_text;
    CString m_className;
    CRect m_rect; // in the parent's client coordinates
    CFont* m_pFont = nullptr;
    int m_nInvalidated = 0;
    CRect m_updateRect;
    int m_nUpdated = 0;
    std::vector<UINT_PTR> m_timers;
    int m_scrollRange[2][2] = {{0, 100}, {0, 100}};
};

class TOVAN_EXPORT CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)
  public:
    virtual CWnd* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CWnd* view) { m_pActiveView = view; }
    void SetMessageText(const char* text) { m_messageText = text; }
    const CString& GetMessageText() const { return m_messageText; }

  private:
    CWnd* m_pActiveView = nullptr;
    CString m_messageText;
};
