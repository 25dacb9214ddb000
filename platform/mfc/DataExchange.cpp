/*
 * Carries values between a window's controls and its variables, in the direction given by
 * m_bSaveAndValidate, and turns bad input into an exception that ends the exchange. The DDX
 * functions find their control through PrepareCtrl, which also records it as the one to refocus.
 * The DDV functions name no control, so each must directly follow the DDX call for the same value;
 * otherwise a range failure puts the focus on the wrong field. A refused number shows its prompt
 * first and then throws from Fail, so nothing after the failing call runs.
 */
#include "mfc/DataExchange.h"

#include <climits>
#include <cstdlib>

#include "mfc/Controls.h"
#include "mfc/Exception.h"
#include "mfc/MessageBox.h"

namespace {

// MFC's own prompts for values the user typed.
constexpr const char* kParseInt = "Please enter an integer.";
constexpr const char* kParseUInt = "Please enter a positive integer.";
constexpr const char* kIntRange = "Please enter an integer between %s and %s.";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A whole number with nothing but blanks around it; `allowSign` admits a leading + or -.
bool ParseWhole(const CString& text, bool allowSign, long long& value) {
    const char* p = text.GetString();
    while (IsBlank(*p))
        ++p;
    bool negative = false;
    if (allowSign && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    if (*p < '0' || *p > '9')
        return false;
    long long v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        v = v * 10 + (*p - '0');
        // Tested after each digit, so v cannot overflow however long the text is: 4294967295
        // passes and 4294967296 is refused. The sign is applied later, so this limits the
        // magnitude only, and the int caller narrows it further.
        if (v > 0xFFFFFFFFLL)
            return false;
    }
    while (IsBlank(*p))
        ++p;
    // Anything left after the trailing blanks refuses the whole text: "12 " gives 12, while "12a"
    // and "1 2" fail and leave `value` untouched.
    if (*p != 0)
        return false;
    value = negative ? -v : v;
    return true;
}

// PrepareCtrl throws when the control is missing, so callers may use the returned pointer without
// a check.
CWnd* Control(CDataExchange* pDX, int id) {
    pDX->PrepareCtrl(id);
    return pDX->m_pDlgWnd->GetDlgItem(id);
}

[[noreturn]] void FailWith(CDataExchange* pDX, const char* prompt, UINT type) {
    AfxMessageBox(prompt, type);
    pDX->Fail();
}

// `format` must take a long long; widening the bounds lets int and UINT share this function. They
// become text first because the prompt takes strings: 1 and 10 give "between 1 and 10".
void FailRange(CDataExchange* pDX, const char* format, long long minVal, long long maxVal) {
    CString low, high, prompt;
    low.Format(format, minVal);
    high.Format(format, maxVal);
    prompt.Format(kIntRange, low.GetString(), high.GetString());
    FailWith(pDX, prompt.GetString(), MB_ICONEXCLAMATION);
}

} // namespace

HWND CDataExchange::PrepareCtrl(int id) {
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    // On this failure m_pLastControl still names the control prepared before, so that one gets the
    // focus when saving.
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
    // A control object that already has a window is skipped, which lets the call stand in an
    // exchange that runs many times in both directions.
    if (pDX == nullptr || control.GetSafeHwnd() != nullptr)
        return;
    pDX->PrepareCtrl(id);
    CWnd* placeholder = pDX->m_pDlgWnd->GetDlgItem(id);
    if (dynamic_cast<afxdetail::CTemplateControl*>(placeholder) == nullptr)
        pDX->Fail();
    // Text and enabled state are read before the takeover and written back after it, so the new
    // object shows what the placeholder held.
    CString text;
    placeholder->GetWindowText(text);
    const BOOL enabled = placeholder->IsWindowEnabled();
    if (!control.SubclassDlgItem(static_cast<UINT>(id), pDX->m_pDlgWnd))
        pDX->Fail();
    control.SetWindowText(text);
    control.EnableWindow(enabled);
    // Comes last, so the object makes its control with the window, text and state already in
    // place.
    if (auto* bindable = dynamic_cast<afxdetail::CBindableControl*>(&control))
        if (!bindable->OnTemplateBound())
            pDX->Fail();
}

void DDX_Text(CDataExchange* pDX, int id, UINT& value) {
    CWnd* control = Control(pDX, id);
    CString text;
    if (!pDX->m_bSaveAndValidate) {
        text.Format("%u", value);
        control->SetWindowText(text);
        return;
    }
    control->GetWindowText(text);
    long long v = 0;
    // No sign is admitted, so "+5" is refused like "-5". ParseWhole's own limit is the largest
    // 32-bit unsigned number, so the cast below loses nothing.
    if (!ParseWhole(text, false, v))
        FailWith(pDX, kParseUInt, MB_OK);
    value = static_cast<UINT>(v);
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    CWnd* control = Control(pDX, id);
    CString text;
    if (!pDX->m_bSaveAndValidate) {
        text.Format("%d", value);
        control->SetWindowText(text);
        return;
    }
    control->GetWindowText(text);
    long long v = 0;
    // ParseWhole lets through magnitudes an int cannot hold, so the range is tested here:
    // "-2147483648" is stored, "2147483648" gets the prompt and leaves `value` as it was.
    if (!ParseWhole(text, true, v) || v < INT_MIN || v > INT_MAX)
        FailWith(pDX, kParseInt, MB_OK);
    value = static_cast<int>(v);
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    CWnd* control = Control(pDX, id);
    if (pDX->m_bSaveAndValidate)
        control->GetWindowText(value);
    else
        control->SetWindowText(value);
}

void DDX_CBString(CDataExchange* pDX, int id, CString& value) {
    CWnd* control = Control(pDX, id);
    auto* combo = dynamic_cast<CComboBox*>(control);
    if (pDX->m_bSaveAndValidate) {
        if (combo != nullptr && combo->IsDropDownList()) {
            const int sel = combo->GetCurSel();
            // Emptied first, so that a list without a selection does not leave the old value
            // behind.
            value.Empty();
            if (sel != CB_ERR)
                combo->GetLBText(sel, value);
        } else {
            control->GetWindowText(value);
        }
        return;
    }
    // An empty value begins every entry; it selects none.
    if (combo != nullptr && combo->IsDropDownList()) {
        if (!value.IsEmpty())
            combo->SelectString(-1, value);
        return;
    }
    if (combo != nullptr && !value.IsEmpty())
        combo->SelectString(-1, value);
    // Set after the selection, so the edit shows the exact value even if a longer entry matched:
    // "Red" may select "Reddish", yet the edit reads "Red".
    control->SetWindowText(value);
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    // Loading is not checked, so a member already out of range is still displayed and is refused
    // only on saving.
    if (pDX == nullptr || !pDX->m_bSaveAndValidate)
        return;
    if (value < minVal || value > maxVal)
        FailRange(pDX, "%lld", minVal, maxVal);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    if (pDX == nullptr || !pDX->m_bSaveAndValidate)
        return;
    if (value < minVal || value > maxVal)
        FailRange(pDX, "%lld", minVal, maxVal);
}
