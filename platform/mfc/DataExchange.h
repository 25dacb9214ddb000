// Dialog data exchange. A window's DoDataExchange moves values between its controls and its
// members in the direction UpdateData asks for; here only the binding of a control object to
// a control of the window is offered.
#pragma once

#include "mfc/Wnd.h"

#pragma GCC visibility push(default)

class CDataExchange {
  public:
    CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd) {}

    // The control `id` of the window, remembered as the one to go back to when the exchange
    // fails; a window without that control fails the exchange.
    HWND PrepareCtrl(int id);
    // Gives the focus back to the last prepared control and ends the exchange (UpdateData
    // then answers FALSE).
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

  private:
    CWnd* m_pLastControl = nullptr;
};

namespace afxdetail {
// Marks the windows a dialog made from its template: they have no object of the dialog's
// own yet, so a control object may take one over.
class CTemplateControl {
  public:
    virtual ~CTemplateControl() = default;
};
} // namespace afxdetail

// Binds `control` to the window's control `id` the first time (it takes over the control's
// place, style, text and state); later exchanges leave it alone. A control that is not one
// of the template's, or already has an object, fails the exchange.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

#pragma GCC visibility pop
