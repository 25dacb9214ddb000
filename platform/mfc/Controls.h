// Common controls by identifier: buttons, edits, statics and combo boxes. Each keeps its
// state in the object and answers the Windows messages of its class, so code that sends
// BM_, EM_, CB_ or STM_ messages and code that calls the MFC members see the same control.
// A control tells its parent what the user did with WM_COMMAND and its notification code.
#pragma once

#include <vector>

#include "mfc/CString.h"
#include "mfc/CmdTarget.h"
#include "mfc/DataExchange.h"
#include "mfc/Gdi.h"
#include "mfc/Wnd.h"
#include "win/Export.h"

// Bitmap handles. The system bitmaps (OBM_*) are the only ones there are; a resource
// library holds none.
struct HBITMAP__;
typedef HBITMAP__* HBITMAP;

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};

#ifndef MAKEINTRESOURCE
#define MAKEINTRESOURCE(i) ((LPCTSTR)(ULONG_PTR)(WORD)(i))
#endif
#ifndef IS_INTRESOURCE
#define IS_INTRESOURCE(p) ((((ULONG_PTR)(p)) >> 16) == 0)
#endif

// With no instance the system's bitmaps, by OBM_ identifier; nullptr for anything else.
TOVAN_EXPORT HBITMAP LoadBitmap(HINSTANCE instance, LPCTSTR name);
// Fills a BITMAP for a bitmap handle; the number of bytes written, 0 for an unknown handle.
TOVAN_EXPORT int GetObject(HANDLE object, int size, LPVOID buffer);
// The OBM_ identifier a system bitmap was loaded from, 0 for an unknown handle.
TOVAN_EXPORT UINT GetBitmapResourceId(HBITMAP bitmap);

// Messages of the control classes
#ifndef WM_ERASEBKGND
#define WM_ERASEBKGND 0x0014
#endif
#ifndef WM_ICONERASEBKGND
#define WM_ICONERASEBKGND 0x0027
#endif
#ifndef WM_NOTIFY
#define WM_NOTIFY 0x004E
#endif
#ifndef WM_SETICON
#define WM_SETICON 0x0080
#endif
#ifndef WM_GETDLGCODE
#define WM_GETDLGCODE 0x0087
#endif

// Buttons
#ifndef BS_PUSHBUTTON
#define BS_PUSHBUTTON 0x00000000L
#define BS_DEFPUSHBUTTON 0x00000001L
#define BS_CHECKBOX 0x00000002L
#define BS_AUTOCHECKBOX 0x00000003L
#define BS_RADIOBUTTON 0x00000004L
#define BS_3STATE 0x00000005L
#define BS_AUTO3STATE 0x00000006L
#define BS_GROUPBOX 0x00000007L
#define BS_AUTORADIOBUTTON 0x00000009L
#define BS_TYPEMASK 0x0000000FL
#endif
#ifndef BM_GETCHECK
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_CLICK 0x00F5
#endif
#ifndef BST_UNCHECKED
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
#endif
#ifndef BN_CLICKED
#define BN_CLICKED 0
#define BN_DOUBLECLICKED 5
#endif

// Edits
#ifndef ES_LEFT
#define ES_LEFT 0x0000L
#define ES_CENTER 0x0001L
#define ES_RIGHT 0x0002L
#define ES_MULTILINE 0x0004L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_NOHIDESEL 0x0100L
#define ES_READONLY 0x0800L
#define ES_WANTRETURN 0x1000L
#define ES_NUMBER 0x2000L
#endif
#ifndef EM_GETSEL
#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define EM_LINESCROLL 0x00B6
#define EM_SCROLLCARET 0x00B7
#define EM_CANUNDO 0x00C6
#define EM_UNDO 0x00C7
#define EM_GETMODIFY 0x00B8
#define EM_SETMODIFY 0x00B9
#define EM_GETLINECOUNT 0x00BA
#define EM_REPLACESEL 0x00C2
#define EM_LIMITTEXT 0x00C5
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_GETFIRSTVISIBLELINE 0x00CE
#define EM_SETREADONLY 0x00CF
#define EM_GETLIMITTEXT 0x00D5
#endif
#ifndef EN_SETFOCUS
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_MAXTEXT 0x0501
#endif

// Statics
#ifndef SS_LEFT
#define SS_LEFT 0x00000000L
#define SS_CENTER 0x00000001L
#define SS_RIGHT 0x00000002L
#define SS_ICON 0x00000003L
#define SS_BLACKFRAME 0x00000007L
#define SS_GRAYFRAME 0x00000008L
#define SS_ETCHEDFRAME 0x00000012L
#define SS_BITMAP 0x0000000EL
#define SS_TYPEMASK 0x0000001FL
#define SS_NOTIFY 0x00000100L
#define SS_CENTERIMAGE 0x00000200L
#endif
#ifndef STM_SETIMAGE
#define STM_SETIMAGE 0x0172
#define STM_GETIMAGE 0x0173
#endif
#ifndef IMAGE_BITMAP
#define IMAGE_BITMAP 0
#endif

// Combo boxes
#ifndef CBS_SIMPLE
#define CBS_SIMPLE 0x0001L
#define CBS_DROPDOWN 0x0002L
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_AUTOHSCROLL 0x0040L
#define CBS_SORT 0x0100L
#define CBS_HASSTRINGS 0x0200L
#endif
#ifndef CB_OKAY
#define CB_OKAY 0
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)
#endif
#ifndef CB_ADDSTRING
#define CB_GETEDITSEL 0x0140
#define CB_LIMITTEXT 0x0141
#define CB_SETEDITSEL 0x0142
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_FINDSTRING 0x014C
#define CB_SELECTSTRING 0x014D
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
#define CB_GETITEMDATA 0x0150
#define CB_SETITEMDATA 0x0151
#define CB_GETDROPPEDSTATE 0x0157
#define CB_FINDSTRINGEXACT 0x0158
#endif
#ifndef CBN_SELCHANGE
#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10
#endif

// Up-down (spin) controls
#ifndef UDS_WRAP
#define UDS_WRAP 0x0001
#define UDS_SETBUDDYINT 0x0002
#define UDS_ALIGNRIGHT 0x0004
#define UDS_ALIGNLEFT 0x0008
#define UDS_AUTOBUDDY 0x0010
#define UDS_ARROWKEYS 0x0020
#define UDS_HORZ 0x0040
#define UDS_NOTHOUSANDS 0x0080
#endif
#ifndef UDM_SETRANGE
#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETBUDDY (WM_USER + 105)
#define UDM_GETBUDDY (WM_USER + 106)
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32 (WM_USER + 113)
#define UDM_GETPOS32 (WM_USER + 114)
#endif
#ifndef UDN_DELTAPOS
#define UDN_FIRST (0U - 721U)
#define UDN_DELTAPOS (UDN_FIRST - 1)
#endif

// UDN_DELTAPOS: the position before the move and the step; a nonzero answer cancels the move.
struct NMUPDOWN {
    NMHDR hdr;
    int iPos;
    int iDelta;
};
typedef NMUPDOWN* LPNMUPDOWN;

// Notifications in message maps
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
// The device context travels in wParam, as the HDC does on Windows.
#define ON_WM_ERASEBKGND()                                                                                   \
    {                                                                                                        \
        WM_ERASEBKGND, 0, 0, 0,                                                                              \
            AFX_MSG_ADAPTER(return (LRESULT)self_->OnEraseBkgnd(reinterpret_cast<CDC*>(w_));)                \
    }                                                                                                        \
    ,

// The shared part of every control: the window procedure of its class runs after the
// message map, and DefWindowProc gives a derived control that class behaviour on demand.
class TOVAN_EXPORT CControlWnd : public CWnd {
    DECLARE_DYNAMIC(CControlWnd)
  public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The class behaviour for a message, then the plain window's.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  protected:
    // Answers a message of the control's class; FALSE leaves it to the plain window.
    virtual BOOL ControlProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;
    void NotifyParent(UINT code);
};

class TOVAN_EXPORT CButton : public CControlWnd {
    DECLARE_DYNAMIC(CButton)
  public:
    using CWnd::Create;
    virtual BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const { return m_nCheck; }
    void SetCheck(int check);
    UINT GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }

  protected:
    BOOL ControlProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    void Click();
    int m_nCheck = BST_UNCHECKED;
};

class TOVAN_EXPORT CEdit : public CControlWnd {
    DECLARE_DYNAMIC(CEdit)
  public:
    using CWnd::Create;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Character positions; an end of -1 means the end of the text, a start of -1 no selection.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void SetSel(DWORD selection, BOOL noScroll = FALSE) {
        SetSel(static_cast<short>(LOWORD(selection)), static_cast<short>(HIWORD(selection)), noScroll);
    }
    DWORD GetSel() const;
    void GetSel(int& start, int& end) const;
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    void Clear() { ReplaceSel(""); }
    // 0 removes the limit.
    void SetLimitText(UINT max) { m_nLimit = max; }
    void LimitText(int max = 0) { SetLimitText(max > 0 ? static_cast<UINT>(max) : 0); }
    UINT GetLimitText() const { return m_nLimit; }
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    BOOL IsReadOnly() const { return (GetStyle() & ES_READONLY) != 0; }
    BOOL GetModify() const { return m_bModify; }
    void SetModify(BOOL modified = TRUE) { m_bModify = modified ? TRUE : FALSE; }
    int GetLineCount() const;
    BOOL LineScroll(int lines, int chars = 0);
    int GetFirstVisibleLine() const { return m_nFirstLine; }
    // One level of undo, as the edit class keeps it: undoing twice restores the change.
    BOOL CanUndo() const { return m_bCanUndo; }
    BOOL Undo();
    void Copy();
    void Paste();

  protected:
    BOOL ControlProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    void ClampSelection() const;
    void TypeChar(char32_t ch);
    void Changed();

    mutable int m_nSelStart = 0;
    mutable int m_nSelEnd = 0;
    UINT m_nLimit = 0;
    BOOL m_bModify = FALSE;
    int m_nFirstLine = 0;
    CString m_undoText;
    BOOL m_bCanUndo = FALSE;
};

class TOVAN_EXPORT CStatic : public CControlWnd {
    DECLARE_DYNAMIC(CStatic)
  public:
    using CWnd::Create;
    virtual BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xffff);
    // The static keeps the bitmap it shows; returns the one it showed before.
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const { return m_hBitmap; }

  protected:
    BOOL ControlProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    HBITMAP m_hBitmap = nullptr;
};

class TOVAN_EXPORT CComboBox : public CControlWnd {
    DECLARE_DYNAMIC(CComboBox)
  public:
    using CWnd::Create;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const { return static_cast<int>(m_items.size()); }
    int GetCurSel() const { return m_nCurSel; }
    // CB_ERR (and no selection) for an index outside the list.
    int SetCurSel(int select);
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    int FindString(int startAfter, LPCTSTR text) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR text);
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void ShowDropDown(BOOL show = TRUE) { m_bDropped = show ? TRUE : FALSE; }
    BOOL GetDroppedState() const { return m_bDropped; }
    BOOL IsDropDownList() const { return (GetStyle() & 0x3) == CBS_DROPDOWNLIST; }

  protected:
    BOOL ControlProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    struct Item {
        CString text;
        DWORD_PTR data;
    };
    int Find(int startAfter, LPCTSTR text, bool exact) const;
    void ShowSelectionText();

    std::vector<Item> m_items;
    int m_nCurSel = CB_ERR;
    BOOL m_bDropped = FALSE;
};

// An up-down control. Its buddy is a sibling found by identifier each time (the control
// object behind an identifier changes when a dialog binds it); with UDS_AUTOBUDDY it is the
// control before it in its dialog's template. With UDS_SETBUDDYINT the buddy's text is the
// position: setting the position writes it, reading the position reads it.
class TOVAN_EXPORT CSpinButtonCtrl : public CControlWnd, public afxdetail::CBindableControl {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
  public:
    using CWnd::Create;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // A range may run downwards (lower above upper): the up arrow then lowers the position.
    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const { GetRange32(lower, upper); }
    void GetRange32(int& lower, int& upper) const;
    // Clamped to the range; answers the position before.
    int SetPos(int pos);
    int SetPos32(int pos) { return SetPos(pos); }
    // As UDM_GETPOS: the position in the low word, nonzero in the high word when the buddy's
    // text is no number within the range (the low word is then the last good position).
    int GetPos() const;
    int GetPos32(BOOL* error = nullptr) const;
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;

    // One press of an arrow: +1 for up, -1 for down. The parent hears UDN_DELTAPOS before
    // the control moves and may cancel the move; the new position is clamped to the range
    // (wrapped with UDS_WRAP).
    void Step(int delta);

    BOOL OnTemplateBound() override;

  protected:
    BOOL ControlProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    int Clamp(int pos) const;
    void ShowInBuddy();

    int m_nLower = 0;
    int m_nUpper = 100;
    mutable int m_nPos = 0;
    int m_nBuddyId = 0;
};
