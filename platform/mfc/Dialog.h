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

// One child control of a dialog template.
struct DialogTemplateItem {
    UINT nID;
    CString className; // "BUTTON", "EDIT", "STATIC", "COMBOBOX" or any other window class
    CRect rect;        // in the dialog's client coordinates
    CString text;
    DWORD style;
};

struct DialogTemplate {
    CString caption;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    CRect rect{0, 0, 400, 300}; // screen position and size (a child dialog: in its parent's client area)
    std::vector<DialogTemplateItem> items;

    // Adds a child control; items are made in the order added, which is the tab order.
    DialogTemplate& Add(UINT id, const char* className, const RECT& itemRect, const char* text = "",
                        DWORD itemStyle = WS_CHILD | WS_VISIBLE);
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
    virtual void OnOK();
    virtual void OnCancel();
    // Closing the window is Cancel.
    void OnClose() override;
    // Erases the background in the dialog's colour.
    BOOL OnEraseBkgnd(CDC* pDC);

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
    BOOL m_bEnded = FALSE;
    int m_nModalResult = -1;
};

namespace afxstandin {

// Registers a dialog template. With a module the template belongs to that resource module and
// is found only while it is MFC's current resource handle; without one it is found always.
void RegisterDialogTemplate(UINT id, const DialogTemplate& tmpl, HINSTANCE module = nullptr);
void UnregisterDialogTemplate(UINT id, HINSTANCE module = nullptr);
// The template a dialog made now would use: the current resource handle's, else the one
// registered without a module; nullptr when neither exists.
const DialogTemplate* FindDialogTemplate(UINT id);

// What the user does while a modal dialog is up. It may end the dialog itself (a click on
// OK, EndDialog); if it does not, the scripted button ends it.
using DialogActions = std::function<void(CDialog& dialog)>;
// Scripts the next DoModal: the actions, then `endWith`: IDOK and IDCANCEL press those buttons
// (the dialog's OnOK or OnCancel runs and may refuse to end); any other value ends the dialog
// with that value. A press the dialog refuses is followed by Cancel. Without a script the
// user cancels.
void ScriptDialog(int endWith, DialogActions actions = nullptr);

struct ShownDialog {
    UINT templateId;
    CString caption;
    BOOL modal;
    int result;   // what DoModal returned; 0 for a modeless dialog
    BOOL refused; // the scripted button did not end the dialog
};
// Dialogs made since the last clear, in the order they were made.
const std::vector<ShownDialog>& GetShownDialogs();
// Forgets the scripts and the dialogs shown (not the templates).
void ClearDialogs();

} // namespace afxstandin

#pragma GCC visibility pop
