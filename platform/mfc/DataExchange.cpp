#include "mfc/DataExchange.h"

#include "mfc/Exception.h"

HWND CDataExchange::PrepareCtrl(int id) {
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    if (control == nullptr)
        Fail();
    m_pLastControl = control;
    return control->GetSafeHwnd();
}

void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_pLastControl != nullptr)
        m_pLastControl->SetFocus();
    AfxThrowUserException();
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (pDX == nullptr || control.GetSafeHwnd() != nullptr)
        return;
    pDX->PrepareCtrl(id);
    CWnd* placeholder = pDX->m_pDlgWnd->GetDlgItem(id);
    if (dynamic_cast<afxdetail::CTemplateControl*>(placeholder) == nullptr)
        pDX->Fail();
    CString text;
    placeholder->GetWindowText(text);
    const BOOL enabled = placeholder->IsWindowEnabled();
    if (!control.SubclassDlgItem(static_cast<UINT>(id), pDX->m_pDlgWnd))
        pDX->Fail();
    control.SetWindowText(text);
    control.EnableWindow(enabled);
}

void DDX_Text(CDataExchange*, int, UINT&) {}
void DDX_Text(CDataExchange*, int, int&) {}
void DDX_Text(CDataExchange*, int, CString&) {}
void DDX_CBString(CDataExchange*, int, CString&) {}
void DDV_MinMaxUInt(CDataExchange*, UINT, UINT, UINT) {}
void DDV_MinMaxInt(CDataExchange*, int, int, int) {}
