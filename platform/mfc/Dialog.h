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

#pragma GCC visibility push(default)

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
HICON LoadIcon(HINSTANCE instance, LPCTSTR name);
// The 32 by 32 pixels of a standard icon; 0 for any other metric.
int GetSystemMetrics(int index);
// Draws `icon` with its top left corner at (x, y); recorded (see afxstandin::GetDrawnIcons).
BOOL DrawIcon(CDC* dc, int x, int y, HICON icon);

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

class CDialog : public CWnd {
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

namespace afxstandin {

// Registers a dialog template. With a module the template belongs to that resource module and
// is found only while it is MFC's current resource handle; without one it is found always.
// Makes the controls of `tmpl` as children of `parent`, in the template's order; they belong to
// `parent` until a control object takes one over (SubclassDlgItem).
void CreateTemplateControls(CWnd& parent, const DialogTemplate& tmpl);
// The controls of `parent` that came from a template and were not taken over.
std::vector<CWnd*> TemplateControlsOf(const CWnd& parent);
void RegisterDialogTemplate(UINT id, const DialogTemplate& tmpl, HINSTANCE module = nullptr);
void UnregisterDialogTemplate(UINT id, HINSTANCE module = nullptr);
// The template a dialog made now would use: the one registered for the current resource
// handle, else the one of that resource module's data, else the one registered without a
// module; nullptr when none exists.
const DialogTemplate* FindDialogTemplate(UINT id);

// What the user does while a modal dialog is up. It may end the dialog itself (a click on
// OK, EndDialog); if it does not, the scripted button ends it.
using DialogActions = std::function<void(CDialog& dialog)>;
// Scripts the next DoModal: the actions, then `endWith`: IDOK and IDCANCEL press those buttons
// (the dialog's OnOK or OnCancel runs and may refuse to end); any other value ends the dialog
// with that value. A press the dialog refuses is followed by Cancel. Without a script the
// user cancels.
void ScriptDialog(int endWith, DialogActions actions = nullptr);

struct DrawnIcon {
    CDC* dc;
    int x;
    int y;
    HICON icon;
};
const std::vector<DrawnIcon>& GetDrawnIcons();
// The resource name of an icon LoadIcon gave; empty for any other handle.
CString GetIconName(HICON icon);

struct ShownDialog {
    UINT templateId;
    CString caption;
    BOOL modal;
    int result;   // what DoModal returned; 0 for a modeless dialog
    BOOL refused; // the scripted button did not end the dialog
};
// Dialogs made since the last clear, in the order they were made.
const std::vector<ShownDialog>& GetShownDialogs();
// Forgets the scripts, the dialogs shown and the icons drawn (not the templates).
void ClearDialogs();

} // namespace afxstandin

#pragma GCC visibility pop
