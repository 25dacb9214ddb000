// Dialog data exchange. A window's DoDataExchange moves values between its controls and its
// members in the direction UpdateData asks for. A value the user typed that is not of the
// member's kind, or outside its range, is refused with MFC's message and fails the exchange.
#pragma once

#include "mfc/CString.h"
#include "mfc/Wnd.h"
#include "win/Export.h"

class TOVAN_EXPORT CDataExchange {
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
// A control object that makes its control (an ActiveX control) once it has taken over the
// template's window; FALSE fails the exchange.
class CBindableControl {
  public:
    virtual ~CBindableControl() = default;
    virtual BOOL OnTemplateBound() = 0;
};
} // namespace afxdetail

// Binds `control` to the window's control `id` the first time (it takes over the control's
// place, style, text and state); later exchanges leave it alone. A control that is not one
// of the template's, or already has an object, fails the exchange.
TOVAN_EXPORT void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

// The text of control `id` as a whole number, or as it stands. Saving: a text that is no
// number of the kind (a UINT takes no sign) or does not fit shows "Please enter a positive
// integer." or "Please enter an integer." and fails the exchange.
TOVAN_EXPORT void DDX_Text(CDataExchange* pDX, int id, UINT& value);
TOVAN_EXPORT void DDX_Text(CDataExchange* pDX, int id, int& value);
TOVAN_EXPORT void DDX_Text(CDataExchange* pDX, int id, CString& value);
// The text of a combo box: saving, the selected entry's text of a drop-down list (empty
// without a selection), else the edit text; loading, the first entry that begins with the
// value is selected (a drop-down list without one keeps its selection), else the edit shows it.
TOVAN_EXPORT void DDX_CBString(CDataExchange* pDX, int id, CString& value);
// Saving only: a value outside `minVal`..`maxVal` shows "Please enter an integer between
// <min> and <max>." (MB_ICONEXCLAMATION) and fails the exchange.
TOVAN_EXPORT void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
TOVAN_EXPORT void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
