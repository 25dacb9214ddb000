// Command targets and message maps. A map entry holds a small adapter that unpacks the
// message's arguments and calls the handler, so handlers keep MFC's signatures.
#pragma once

#include "mfc/Object.h"
#include "win/Export.h"
#include "win/WinTypes.h"

class CCmdTarget;

#ifndef WM_NOTIFY
#define WM_NOTIFY 0x004E
#endif

// What every WM_NOTIFY carries in lParam: the control that speaks and its notification code.
struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};
typedef NMHDR* LPNMHDR;

// One row of a message map. Rows are tried in order and the first match ends the search, so a row
// for a single id must stand before a range that covers it.
struct AFX_MSGMAP_ENTRY {
    // Compared first. For messages other than WM_COMMAND and WM_NOTIFY it is the sole condition,
    // and the code and ids below are ignored.
    UINT nMessage;
    UINT nCode; // notification code for WM_COMMAND / WM_NOTIFY
    // First and last id of an inclusive range; a row for a single id holds it in both.
    UINT nID;
    UINT nLastID;
    // Plain function pointer, so the adapters can have no captures. Null marks the end of the
    // table.
    LRESULT (*pfn)(CCmdTarget* target, UINT message, WPARAM wParam, LPARAM lParam);
};

struct AFX_MSGMAP {
    // A function instead of a pointer to the base map, so the base's table is fetched only when
    // the search gets that far. Null in CCmdTarget's own map, which ends the chain.
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// DispatchMessageMap starts at the table given by the virtual GetMessageMap and goes on to the
// base tables until a row matches.
class TOVAN_EXPORT CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
  public:
    // Dispatches a message through the map chain; TRUE when a handler took it.
    BOOL DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Sends a command with an LPARAM of 0 and drops the handler's result. Reach update handlers
    // through CCmdUI::DoUpdate instead, since from here they would get a null CCmdUI. Only the low
    // 16 bits of id and code survive the packing.
    virtual BOOL OnCmdMsg(UINT id, int code);
    // Static, so that a derived class's map can store its address and call it without an object.
    static const AFX_MSGMAP* GetThisMessageMap();
    // Virtual, so that a search begun through a CCmdTarget pointer starts at the object's own
    // class. A class without DECLARE_MESSAGE_MAP keeps using its nearest base's map.
    virtual const AFX_MSGMAP* GetMessageMap() const { return GetThisMessageMap(); }
};

// The notification code under which a command's update handler is mapped; the handler gets
// the CCmdUI through LPARAM.
#define CN_UPDATE_COMMAND_UI 0xFFFF

// Asks a command's update handler whether the command is enabled (or checked).
class TOVAN_EXPORT CCmdUI {
  public:
    // Starts out enabled and unchecked, the state that remains when the handler sets nothing.
    // DoUpdate does not reset it, so use a new object for each query, or a previous answer carries
    // over.
    explicit CCmdUI(UINT id) : m_nID(id) {}
    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL on = TRUE) {
        m_bEnabled = on ? TRUE : FALSE;
        // Set by Enable(FALSE) and Enable(TRUE) alike: it records that the handler spoke, not that
        // the value differs.
        m_bEnableChanged = TRUE;
    }
    // Stores the number as given, without reducing it to 0 or 1, so MFC's third state, 2 for
    // indeterminate, is kept.
    virtual void SetCheck(int check = 1) { m_nCheck = check; }
    // Runs the update handler of the command on a target; FALSE when it has none.
    BOOL DoUpdate(CCmdTarget* target);

    // DoUpdate packs this into the low word of wParam, so ids have to fit in 16 bits. Id 100 with
    // the update code becomes 0xFFFF0064.
    UINT m_nID;
    BOOL m_bEnabled = TRUE;
    BOOL m_bEnableChanged = FALSE;
    int m_nCheck = 0;
};

// Belongs in the body of a class derived from CCmdTarget. It leaves the access level at protected,
// so members declared after it need their own specifier to be public. BEGIN_MESSAGE_MAP and
// END_MESSAGE_MAP supply the definitions.
#define DECLARE_MESSAGE_MAP()                                                                                \
  protected:                                                                                                 \
    static const AFX_MSGMAP* GetThisMessageMap();                                                            \
    const AFX_MSGMAP* GetMessageMap() const override;                                                        \
    friend struct AfxMapAccess;

// Opens GetThisMessageMap and its table and leaves both unfinished: rows follow, and
// END_MESSAGE_MAP must close them. The adapters rely on the ThisClass typedef, and being written
// inside a member function, they may call private and protected handlers. The table is a local
// static set up by the first call at the latest, so it does not depend on initialization order
// between source files.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                                      \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                                        \
        typedef theClass ThisClass;                                                                          \
        typedef baseClass TheBaseClass;                                                                      \
        static const AFX_MSGMAP_ENTRY entries[] = {

// Adds the null row that stops the search in this table, closes the array and links to the base's
// map. Naming a more distant base than the real one would skip the handlers of the classes in
// between.
#define END_MESSAGE_MAP()                                                                                    \
    { 0, 0, 0, 0, nullptr }                                                                                  \
    }                                                                                                        \
    ;                                                                                                        \
    static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, &entries[0]};                           \
    return &map;                                                                                             \
    }

// Wraps statements in a lambda with the signature of AFX_MSGMAP_ENTRY::pfn. The body has to return
// an LRESULT itself; the void casts keep names it leaves unused from raising warnings. The
// static_cast is unchecked and holds because a table is reached through the object's own
// GetMessageMap, so the target is a ThisClass. Commas in the body must sit inside parentheses, or
// the preprocessor splits it into several arguments.
#define AFX_MSG_ADAPTER(body)                                                                                \
    [](CCmdTarget* t_, UINT m_, WPARAM w_, LPARAM l_) -> LRESULT {                                           \
        (void)m_;                                                                                            \
        (void)w_;                                                                                            \
        (void)l_;                                                                                            \
        ThisClass* self_ = static_cast<ThisClass*>(t_);                                                      \
        (void)self_;                                                                                         \
        body                                                                                                 \
    }

// Commands and generic messages
#define ON_COMMAND(id, memberFxn)                                                                            \
    { WM_COMMAND, 0, (UINT)(id), (UINT)(id), AFX_MSG_ADAPTER(self_->memberFxn(); return 0;) }                \
    ,
// Matches the code that CCmdUI::DoUpdate sends, so it can share an id with ON_COMMAND without
// either taking the other's message. The handler answers by calling Enable or SetCheck on the
// CCmdUI it is given.
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                  \
    {                                                                                                        \
        WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id),                                            \
            AFX_MSG_ADAPTER(self_->memberFxn(reinterpret_cast<CCmdUI*>(l_)); return 0;)                      \
    }                                                                                                        \
    ,
// One handler for a run of ids, with the id passed in so that it can tell them apart. For a range
// of 100 to 103, wParam 0x00000066 calls it with 102.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                              \
    { WM_COMMAND, 0, (UINT)(id), (UINT)(idLast), AFX_MSG_ADAPTER(self_->memberFxn(LOWORD(w_)); return 0;) }  \
    ,
#define ON_CONTROL(code, id, memberFxn)                                                                      \
    { WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(id), AFX_MSG_ADAPTER(self_->memberFxn(); return 0;) }     \
    ,
// Code 0 is BN_CLICKED and also what ON_COMMAND uses, so for one id both rows match the same
// message and the earlier one takes it.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(0, id, memberFxn)
// The handler's *pResult (0 unless it sets one) is what the control hears back.
#define ON_NOTIFY(code, id, memberFxn)                                                                       \
    {                                                                                                        \
        WM_NOTIFY, (UINT)(code), (UINT)(id), (UINT)(id),                                                     \
            AFX_MSG_ADAPTER(LRESULT r_ = 0; self_->memberFxn(reinterpret_cast<NMHDR*>(l_), &r_); return r_;) \
    }                                                                                                        \
    ,
// Passes both parameters on undecoded, and the handler's value becomes the message result. The
// zero code and ids play no part in matching, except for WM_COMMAND and WM_NOTIFY, which have
// their own macros.
#define ON_MESSAGE(message, memberFxn)                                                                       \
    { (UINT)(message), 0, 0, 0, AFX_MSG_ADAPTER(return (LRESULT)self_->memberFxn(w_, l_);) }                 \
    ,

// Window messages with MFC's handler signatures
#define ON_WM_CREATE()                                                                                       \
    {                                                                                                        \
        WM_CREATE, 0, 0, 0,                                                                                  \
            AFX_MSG_ADAPTER(return (LRESULT)self_->OnCreate(reinterpret_cast<LPCREATESTRUCT>(l_));)          \
    }                                                                                                        \
    ,
#define ON_WM_DESTROY()                                                                                      \
    { WM_DESTROY, 0, 0, 0, AFX_MSG_ADAPTER(self_->OnDestroy(); return 0;) }                                  \
    ,
// Width is in the low word and height in the high word: lParam 0x00C80140 gives 320 by 200.
#define ON_WM_SIZE()                                                                                         \
    {                                                                                                        \
        WM_SIZE, 0, 0, 0,                                                                                    \
            AFX_MSG_ADAPTER(self_->OnSize((UINT)w_, (int)(short)LOWORD(l_), (int)(short)HIWORD(l_));         \
                            return 0;)                                                                       \
    }                                                                                                        \
    ,
// wParam holds the window that loses the focus; in ON_WM_KILLFOCUS it is the one that gains it.
// CWnd has to be a complete type wherever either macro is used.
#define ON_WM_SETFOCUS()                                                                                     \
    {                                                                                                        \
        WM_SETFOCUS, 0, 0, 0,                                                                                \
            AFX_MSG_ADAPTER(self_->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(w_))); return 0;)      \
    }                                                                                                        \
    ,
// The wheel distance is signed, hence the cast to short: a high word of 0xFF88 becomes -120
// instead of 65416. The point is in screen coordinates, unlike that of the button messages.
#define ON_WM_MOUSEWHEEL()                                                                                   \
    {                                                                                                        \
        WM_MOUSEWHEEL, 0, 0, 0,                                                                              \
            AFX_MSG_ADAPTER(return (LRESULT)self_->OnMouseWheel(                                             \
                (UINT)LOWORD(w_), (short)HIWORD(w_),                                                         \
                CPoint((int)(short)LOWORD(l_), (int)(short)HIWORD(l_)));)                                    \
    }                                                                                                        \
    ,
#define ON_WM_KILLFOCUS()                                                                                    \
    {                                                                                                        \
        WM_KILLFOCUS, 0, 0, 0,                                                                               \
            AFX_MSG_ADAPTER(self_->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(w_))); return 0;)     \
    }                                                                                                        \
    ,
// A matching row counts as handled and yields 0, and nothing here destroys the window; OnClose has
// to see to that if it is to close.
#define ON_WM_CLOSE()                                                                                        \
    { WM_CLOSE, 0, 0, 0, AFX_MSG_ADAPTER(self_->OnClose(); return 0;) }                                      \
    ,
// w_ is the virtual-key code. The low word of l_ is the repeat count and the next 16 bits are the
// flags: 0x001E0001 gives count 1 and flags 0x001E.
#define ON_WM_KEYDOWN()                                                                                      \
    {                                                                                                        \
        WM_KEYDOWN, 0, 0, 0,                                                                                 \
            AFX_MSG_ADAPTER(self_->OnKeyDown((UINT)w_, (UINT)(l_ & 0xFFFF), (UINT)((l_ >> 16) & 0xFFFF));    \
                            return 0;)                                                                       \
    }                                                                                                        \
    ,
// Splits l_ as ON_WM_KEYDOWN does. A key release has the top bit of the 32-bit value set, so the
// mask after the shift matters: 0xC01E0001 yields flags 0xC01E even when sign-extended to a wider
// LPARAM.
#define ON_WM_KEYUP()                                                                                        \
    {                                                                                                        \
        WM_KEYUP, 0, 0, 0,                                                                                   \
            AFX_MSG_ADAPTER(self_->OnKeyUp((UINT)w_, (UINT)(l_ & 0xFFFF), (UINT)((l_ >> 16) & 0xFFFF));      \
                            return 0;)                                                                       \
    }                                                                                                        \
    ,
// Here w_ is a character code, not a virtual-key code, so it already reflects Shift and the
// keyboard layout.
#define ON_WM_CHAR()                                                                                         \
    {                                                                                                        \
        WM_CHAR, 0, 0, 0,                                                                                    \
            AFX_MSG_ADAPTER(self_->OnChar((UINT)w_, (UINT)(l_ & 0xFFFF), (UINT)((l_ >> 16) & 0xFFFF));       \
                            return 0;)                                                                       \
    }                                                                                                        \
    ,
#define ON_WM_HELPINFO()                                                                                     \
    {                                                                                                        \
        WM_HELP, 0, 0, 0,                                                                                    \
            AFX_MSG_ADAPTER(return (LRESULT)self_->OnHelpInfo(reinterpret_cast<HELPINFO*>(l_));)             \
    }                                                                                                        \
    ,
// The handler edits the sender's structure in place; that is how its limits get back, as the
// result is a fixed 0.
#define ON_WM_GETMINMAXINFO()                                                                                \
    {                                                                                                        \
        WM_GETMINMAXINFO, 0, 0, 0,                                                                           \
            AFX_MSG_ADAPTER(self_->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(l_)); return 0;)            \
    }                                                                                                        \
    ,
// The rectangle is the sender's own, in screen coordinates, so a handler constrains the drag by
// changing it in place.
#define ON_WM_SIZING()                                                                                       \
    {                                                                                                        \
        WM_SIZING, 0, 0, 0,                                                                                  \
            AFX_MSG_ADAPTER(self_->OnSizing((UINT)w_, reinterpret_cast<LPRECT>(l_)); return 0;)              \
    }                                                                                                        \
    ,
// The point is in screen coordinates. The signed casts also preserve the keyboard case, where an
// lParam of -1 arrives as the point (-1, -1).
#define ON_WM_CONTEXTMENU()                                                                                  \
    {                                                                                                        \
        WM_CONTEXTMENU, 0, 0, 0,                                                                             \
            AFX_MSG_ADAPTER(self_->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(w_)),               \
                                                 CPoint((int)(short)LOWORD(l_), (int)(short)HIWORD(l_)));    \
                            return 0;)                                                                       \
    }                                                                                                        \
    ,
#define ON_WM_TIMER()                                                                                        \
    { WM_TIMER, 0, 0, 0, AFX_MSG_ADAPTER(self_->OnTimer((UINT_PTR)w_); return 0;) }                          \
    ,
// w_ holds the key and button flags, and the point is in client coordinates. Each half goes
// through short to keep its sign, as a captured mouse can be left of or above the window:
// 0x0032FFFB gives x = -5 and y = 50.
#define ON_WM_LBUTTONDOWN()                                                                                  \
    {                                                                                                        \
        WM_LBUTTONDOWN, 0, 0, 0,                                                                             \
            AFX_MSG_ADAPTER(                                                                                 \
                self_->OnLButtonDown((UINT)w_, CPoint((int)(short)LOWORD(l_), (int)(short)HIWORD(l_)));      \
                return 0;)                                                                                   \
    }                                                                                                        \
    ,
#define ON_WM_LBUTTONUP()                                                                                    \
    {                                                                                                        \
        WM_LBUTTONUP, 0, 0, 0,                                                                               \
            AFX_MSG_ADAPTER(                                                                                 \
                self_->OnLButtonUp((UINT)w_, CPoint((int)(short)LOWORD(l_), (int)(short)HIWORD(l_)));        \
                return 0;)                                                                                   \
    }                                                                                                        \
    ,
// Windows sends this in place of the second button-down, and only to window classes with the
// CS_DBLCLKS style, so OnLButtonDown runs once for a double-click.
#define ON_WM_LBUTTONDBLCLK()                                                                                \
    {                                                                                                        \
        WM_LBUTTONDBLCLK, 0, 0, 0,                                                                           \
            AFX_MSG_ADAPTER(                                                                                 \
                self_->OnLButtonDblClk((UINT)w_, CPoint((int)(short)LOWORD(l_), (int)(short)HIWORD(l_)));    \
                return 0;)                                                                                   \
    }                                                                                                        \
    ,
#define ON_WM_RBUTTONDOWN()                                                                                  \
    {                                                                                                        \
        WM_RBUTTONDOWN, 0, 0, 0,                                                                             \
            AFX_MSG_ADAPTER(                                                                                 \
                self_->OnRButtonDown((UINT)w_, CPoint((int)(short)LOWORD(l_), (int)(short)HIWORD(l_)));      \
                return 0;)                                                                                   \
    }                                                                                                        \
    ,
#define ON_WM_MOUSEMOVE()                                                                                    \
    {                                                                                                        \
        WM_MOUSEMOVE, 0, 0, 0,                                                                               \
            AFX_MSG_ADAPTER(                                                                                 \
                self_->OnMouseMove((UINT)w_, CPoint((int)(short)LOWORD(l_), (int)(short)HIWORD(l_)));        \
                return 0;)                                                                                   \
    }                                                                                                        \
    ,
#define ON_WM_PAINT()                                                                                        \
    { WM_PAINT, 0, 0, 0, AFX_MSG_ADAPTER(self_->OnPaint(); return 0;) }                                      \
    ,
// w_ is non-zero when the window is being shown; l_ is 0 when the change comes from a ShowWindow
// call.
#define ON_WM_SHOWWINDOW()                                                                                   \
    { WM_SHOWWINDOW, 0, 0, 0, AFX_MSG_ADAPTER(self_->OnShowWindow((BOOL)w_, (UINT)l_); return 0;) }          \
    ,
