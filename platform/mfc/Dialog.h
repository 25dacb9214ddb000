// Dialogs. A dialog is made from a template: its caption, style, rectangle and child controls
// by identifier, registered in code under the template's identifier. DoModal runs no message
// loop: it makes the dialog, initialises it, plays the next scripted user session against it
// (what the user does, then the button that ends it) and returns the result the dialog ended
// with. Create makes a modeless dialog that lives until it is destroyed.
#pragma once

#include <functional>
#include <vector>

#include "mfc/CString.h"
#include "mfc/Controls.h"
#include "mfc/DataExchange.h"
#include "mfc/Geometry.h"
#include "mfc/Wnd.h"
#include "win/Export.h"

#ifndef WS_CAPTION
#define WS_CAPTION 0x00C00000L
#endif
#ifndef WS_SYSMENU
#define WS_SYSMENU 0x00080000L
#endif
#ifndef WS_GROUP
#define WS_GROUP 0x00020000L
#endif
#ifndef DS_MODALFRAME
#define DS_MODALFRAME 0x80L
#endif
#ifndef DS_SETFONT
#define DS_SETFONT 0x40L
#endif

#ifndef SM_CXICON
#define SM_CXICON 11
#define SM_CYICON 12
#endif
#ifndef ICON_BIG
#define ICON_SMALL 0
#define ICON_BIG 1
#endif

struct HICON__ {
    int unused;
};
typedef HICON__* HICON;

// An icon of the resource module `instance`; nullptr when it holds none under that identifier.
TOVAN_EXPORT HICON LoadIcon(HINSTANCE instance, LPCTSTR name);
// The 32 by 32 pixels of a standard icon; 0 for any other metric.
TOVAN_EXPORT int GetSystemMetrics(int index);
// Draws `icon` with its top left corner at (x, y); recorded (see afxstandin::GetDrawnIcons).
TOVAN_EXPORT BOOL DrawIcon(CDC* dc, int x, int y, HICON icon);

// One child control of a dialog template.
struct DialogTemplateItem {
    UINT nID;
    CString className; // "BUTTON", "EDIT", "STATIC", "COMBOBOX" or any other window class
    CRect rect;        // in the dialog's client coordinates
    CString text;
    DWORD style;
    // The entries a combo box starts with, in order.
    std::vector<CString> comboItems;
};

struct DialogTemplate {
    CString caption;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    CRect rect{0, 0, 400, 300}; // screen position and size (a child dialog: in its parent's client area)
    std::vector<DialogTemplateItem> items;

    // Adds a child control; items are made in the order added, which is the tab order.
    DialogTemplate& Add(UINT id, const char* className, const RECT& itemRect, const char* text = "",
                        DWORD itemStyle = WS_CHILD | WS_VISIBLE);
    // Adds an entry to the list of the control added last.
    DialogTemplate& AddComboItem(const char* text);
};

class TOVAN_EXPORT CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
  public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // -1 when the template cannot be found or the dialog exists already.
    virtual int DoModal();
    using CWnd::Create;
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Destroys the dialog and the controls made from its template.
    BOOL DestroyWindow() override;
    // Ends a modal dialog with `nResult`; a modeless dialog is hidden.
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    // The text of control `id` as a whole number; with `bSigned` a leading minus is taken.
    // Without such a number (or without the control) 0, and *`lpTrans` FALSE.
    UINT GetDlgItemInt(int id, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void SetDlgItemInt(int id, UINT value, BOOL bSigned = TRUE);
    virtual void OnOK();
    virtual void OnCancel();
    // Closing the window is Cancel.
    void OnClose() override;
    // Erases the background in the dialog's colour.
    BOOL OnEraseBkgnd(CDC* pDC);

    // The dialog is minimised (the user's choice; the stand-in sets it through SetIconic).
    BOOL IsIconic() const { return m_bIconic; }
    void SetIconic(BOOL iconic) { m_bIconic = iconic; }
    // The icons set with WM_SETICON, big and small.
    HICON GetIcon(BOOL bigIcon) const { return bigIcon ? m_hBigIcon : m_hSmallIcon; }
    // Number of WM_ICONERASEBKGND messages the dialog received.
    int GetIconEraseCount() const { return m_nIconErase; }

    UINT GetTemplateID() const { return m_nIDTemplate; }
    BOOL IsModal() const { return m_bModal; }
    // TRUE from EndDialog until the dialog runs again.
    BOOL IsEnded() const { return m_bEnded; }
    int GetModalResult() const { return m_nModalResult; }

  protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    UINT m_nIDTemplate = 0;
    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()

  private:
    BOOL CreateFromTemplate(CWnd* parent);

    BOOL m_bModal = FALSE;
    BOOL m_bIconic = FALSE;
    HICON m_hBigIcon = nullptr;
    HICON m_hSmallIcon = nullptr;
    int m_nIconErase = 0;
    BOOL m_bEnded = FALSE;
    int m_nModalResult = -1;
};
