/*
 * Makes dialogs from stored templates and runs them without a message loop. DoModal and Create
 * find the template, and CreateFromTemplate makes the window and its controls, then sends
 * WM_INITDIALOG, which leads through OnInitDialog to the first UpdateData(FALSE). In a modal run a
 * queued script plays the user, and its OK or Cancel arrives as WM_COMMAND. EndDialog just records
 * the result of a modal dialog and sets m_bEnded; DoModal destroys the window afterwards.
 * Templates, icons, scripts and the records of what was shown are shared by the whole process,
 * without locking here.
 */
#include "mfc/Dialog.h"

#include <deque>
#include <map>
#include <utility>

#include "mfc/ModuleState.h"
#include "mfc/ResourceTable.h"
#include "mfc/StandInInternals.h"
#include "win/WinApi.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

std::map<std::pair<HINSTANCE, UINT>, DialogTemplate>& Templates() {
    // Allocated on first use and not freed at exit, so static objects of other files can use it
    // while they are built or destroyed.
    static auto* templates = new std::map<std::pair<HINSTANCE, UINT>, DialogTemplate>();
    return *templates;
}
// Templates of the resource modules' data, made into the form dialogs are made from.
std::map<std::pair<HINSTANCE, UINT>, DialogTemplate>& ResourceTemplates() {
    // Kept apart from Templates(), so entries made from resource data do not mix with those
    // registered in code.
    static auto* templates = new std::map<std::pair<HINSTANCE, UINT>, DialogTemplate>();
    return *templates;
}
// The icons handed out, one handle per resource module and identifier for the process.
std::map<std::pair<HINSTANCE, UINT>, HICON__>& Icons() {
    static auto* icons = new std::map<std::pair<HINSTANCE, UINT>, HICON__>();
    return *icons;
}
std::vector<afxstandin::DrawnIcon> g_drawnIcons;
std::deque<afxstate::DialogScript> g_scripts;
std::vector<afxstandin::ShownDialog> g_shown;

// A template's control, owned by its dialog until a control object takes it over.
template <class Control> class TemplateControl : public Control, public afxdetail::CTemplateControl {};

// The caller owns the result. An unknown class still gets a plain CWnd, so its identifier can be
// found in the dialog. The CTemplateControl marker on each of them is what DDX_Control demands and
// what TemplateControlsOf looks for.
CWnd* MakeControl(const CString& className) {
    if (className.CompareNoCase("BUTTON") == 0)
        return new TemplateControl<CButton>;
    if (className.CompareNoCase("EDIT") == 0)
        return new TemplateControl<CEdit>;
    if (className.CompareNoCase("STATIC") == 0)
        return new TemplateControl<CStatic>;
    if (className.CompareNoCase("COMBOBOX") == 0)
        return new TemplateControl<CComboBox>;
    return new TemplateControl<CWnd>;
}

} // namespace

DialogTemplate& DialogTemplate::Add(UINT id, const char* className, const RECT& itemRect, const char* text,
                                    DWORD itemStyle) {
    items.push_back(
        DialogTemplateItem{id, CString(className), CRect(itemRect), CString(text), itemStyle, {}});
    return *this;
}

DialogTemplate& DialogTemplate::AddComboItem(const char* text) {
    // Before the first Add there is no control to attach to, and the entry is dropped. Entries
    // given to a control that is no combo box are kept here but ignored when the controls are
    // made.
    if (!items.empty())
        items.back().comboItems.push_back(CString(text));
    return *this;
}

HICON LoadIcon(HINSTANCE instance, LPCTSTR name) {
    // The name is an identifier carried in a pointer, as MAKEINTRESOURCE makes it; one above
    // 0xFFFF is refused.
    const UINT id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name));
    if (id > 0xFFFF || resources::FindIcon(instance, id) == nullptr)
        return nullptr;
    // The map node's address serves as the handle. A std::map does not move its nodes when others
    // are added, so the same module and identifier keep giving the same handle.
    return &Icons()[{instance, id}];
}

int GetSystemMetrics(int index) {
    return index == SM_CXICON || index == SM_CYICON ? 32 : 0;
}

BOOL DrawIcon(CDC* dc, int x, int y, HICON icon) {
    if (dc == nullptr || icon == nullptr)
        return FALSE;
    // The call is only logged; nothing is painted on `dc` here.
    g_drawnIcons.push_back({dc, x, y, icon});
    return TRUE;
}

namespace afxstandin {

void CreateTemplateControls(CWnd& parent, const DialogTemplate& tmpl) {
    for (const DialogTemplateItem& item : tmpl.items) {
        CWnd* control = MakeControl(item.className);
        // A control that cannot be created is deleted and skipped, and the rest of the dialog
        // still comes up. An exchange that names its identifier then fails in PrepareCtrl.
        if (!control->CreateEx(0, item.className, item.text, item.style, item.rect, &parent, item.nID)) {
            delete control;
            continue;
        }
        if (auto* combo = dynamic_cast<CComboBox*>(control))
            for (const CString& entry : item.comboItems)
                combo->AddString(entry);
    }
}

// Picks out the children the dialog has to delete itself. Those without the marker, such as
// control objects that are members of a dialog class, are left to their owners.
std::vector<CWnd*> TemplateControlsOf(const CWnd& parent) {
    std::vector<CWnd*> owned;
    for (CWnd* c : parent.GetChildren())
        if (dynamic_cast<afxdetail::CTemplateControl*>(c) != nullptr)
            owned.push_back(c);
    return owned;
}

// Looks first at templates registered for the current resource module, then at that module's
// resource data, then at those registered under the null module. A registered template therefore
// hides a resource with the same identifier.
const DialogTemplate* FindDialogTemplate(UINT id) {
    const HINSTANCE current = AfxGetResourceHandle();
    if (current != nullptr) {
        auto it = Templates().find({current, id});
        if (it != Templates().end())
            return &it->second;
        if (const resources::DialogResource* res = resources::FindDialog(current, id)) {
            DialogTemplate& made = ResourceTemplates()[{current, id}];
            // Rebuilt on each lookup; without this reset the items would pile up with every call.
            // Anyone holding the pointer from an earlier lookup sees its contents replaced.
            made = DialogTemplate();
            made.caption = res->caption.c_str();
            made.rect = CRect(res->rect);
            // A resource style of 0 keeps the default style of DialogTemplate.
            if (res->style != 0)
                made.style = res->style;
            for (const resources::DialogItem& item : res->items) {
                made.Add(item.id, item.className.c_str(), item.rect, item.text.c_str(), item.style);
                for (const std::string& entry : item.items)
                    made.AddComboItem(entry.c_str());
            }
            return &made;
        }
    }
    auto it = Templates().find({nullptr, id});
    return it == Templates().end() ? nullptr : &it->second;
}

} // namespace afxstandin

namespace afxstate {
std::map<std::pair<HINSTANCE, UINT>, DialogTemplate>& DialogTemplates() {
    return Templates();
}
std::map<std::pair<HINSTANCE, UINT>, HICON__>& Icons() {
    // The leading :: selects the function defined above in the unnamed namespace; without it this
    // function would call itself.
    return ::Icons();
}
std::deque<DialogScript>& DialogScripts() {
    return g_scripts;
}
std::vector<afxstandin::ShownDialog>& ShownDialogs() {
    return g_shown;
}
std::vector<afxstandin::DrawnIcon>& DrawnIcons() {
    return g_drawnIcons;
}
} // namespace afxstate

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
    // The base destructor would not reach this class's clean-up of the template's controls.
    CDialog::DestroyWindow();
}

BOOL CDialog::CreateFromTemplate(CWnd* parent) {
    const DialogTemplate* tmpl = afxstandin::FindDialogTemplate(m_nIDTemplate);
    if (tmpl == nullptr || m_hWnd != nullptr)
        return FALSE;
    // A copy: the dialog's initialisation may register or replace templates.
    const DialogTemplate t = *tmpl;
    const bool child = (t.style & WS_CHILD) != 0;
    // Visibility is held back so that the window stays hidden while it is filled and initialised;
    // DoModal and Create show it afterwards.
    const DWORD style = static_cast<DWORD>(t.style) & ~static_cast<DWORD>(WS_VISIBLE);
    if (!CreateEx(0, "#32770", t.caption, style, t.rect, child ? parent : nullptr, 0))
        return FALSE;
    // A dialog that is not a child gets an owner instead of a parent: the top-level window of
    // `parent`, or the main window when there is none.
    if (!child)
        SetOwner(parent ? parent->GetTopLevelParent() : AfxGetMainWnd());
    // The controls must exist before WM_INITDIALOG, since OnInitDialog writes values into them.
    // Initialisation may already end the dialog, so callers test m_bEnded even after TRUE.
    afxstandin::CreateTemplateControls(*this, t);
    SendMessage(WM_INITDIALOG, 0, 0);
    return TRUE;
}

int CDialog::DoModal() {
    // The session is taken first, so that dialogs opened from this one get the ones after it.
    afxstandin::DialogActions actions;
    // With no script queued, the dialog performs no actions and closes with Cancel.
    int endWith = IDCANCEL;
    if (!g_scripts.empty()) {
        endWith = g_scripts.front().endWith;
        actions = std::move(g_scripts.front().actions);
        g_scripts.pop_front();
    }
    // An index and not a reference, because dialogs opened during this run append to g_shown and
    // may move its storage.
    const size_t record = g_shown.size();
    const DialogTemplate* tmpl = afxstandin::FindDialogTemplate(m_nIDTemplate);
    // Recorded before the checks, so a run that fails for lack of a template still leaves an
    // entry, with result -1.
    g_shown.push_back({m_nIDTemplate, tmpl ? tmpl->caption : CString(), TRUE, -1, FALSE});
    if (tmpl == nullptr || m_hWnd != nullptr)
        return -1;

    m_bModal = TRUE;
    m_bEnded = FALSE;
    m_nModalResult = -1;
    // The owner takes no input while its modal dialog is up.
    CWnd* owner = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : AfxGetMainWnd();
    // True only if this call is the one that disables the owner. An owner disabled earlier, say by
    // an outer dialog, must not be enabled when this one closes.
    const bool disableOwner = owner != nullptr && owner->IsWindow() && owner->IsWindowEnabled();
    if (disableOwner)
        owner->EnableWindow(FALSE);

    BOOL refused = FALSE;
    if (CreateFromTemplate(m_pParentWnd)) {
        if (!m_bEnded)
            ShowWindow(SW_SHOW);
        // m_bEnded is tested before every step, because initialisation, showing or the script
        // itself may already have ended the dialog.
        if (!m_bEnded && actions)
            actions(*this);
        if (!m_bEnded && m_hWnd) {
            // OK and Cancel take the command route, so OnOK can validate the fields and overrides
            // run. Other results have no such handler here and end the dialog directly.
            if (endWith == IDOK || endWith == IDCANCEL)
                SendMessage(WM_COMMAND, MAKELONG(endWith, BN_CLICKED), 0);
            else
                EndDialog(endWith);
        }
        // Still open means the button was turned down. With "abc" in an int field, OK makes
        // UpdateData fail and OnOK return early; the run is marked refused and Cancel is sent, so
        // the usual result is IDCANCEL.
        if (!m_bEnded && m_hWnd) {
            refused = TRUE;
            SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
        }
        // Reached when an OnCancel override keeps the dialog open, or when its window was
        // destroyed without a result. There is no loop to wait in, so the end is forced.
        if (!m_bEnded)
            EndDialog(IDCANCEL);
        DestroyWindow();
    }
    if (disableOwner && owner->IsWindow())
        owner->EnableWindow(TRUE);
    m_bModal = FALSE;
    // When creation failed, the result is still the -1 set at the start.
    g_shown[record].result = m_nModalResult;
    g_shown[record].refused = refused;
    return m_nModalResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nIDTemplate = nIDTemplate;
    // A help identifier chosen earlier is kept.
    if (m_nIDHelp == 0)
        m_nIDHelp = nIDTemplate;
    m_pParentWnd = pParentWnd;
    m_bModal = FALSE;
    m_bEnded = FALSE;
    m_nModalResult = -1;
    const DialogTemplate* tmpl = afxstandin::FindDialogTemplate(nIDTemplate);
    if (tmpl == nullptr)
        return FALSE;
    // Read before creation, because initialisation may replace the template that `tmpl` points to.
    const bool visible = (tmpl->style & WS_VISIBLE) != 0;
    g_shown.push_back({nIDTemplate, tmpl->caption, FALSE, 0, FALSE});
    if (!CreateFromTemplate(pParentWnd))
        return FALSE;
    // A dialog that ended itself during initialisation stays hidden, but Create still succeeds as
    // long as its window exists.
    if (visible && m_hWnd && !m_bEnded)
        ShowWindow(SW_SHOW);
    return m_hWnd != nullptr;
}

BOOL CDialog::DestroyWindow() {
    if (m_hWnd == nullptr)
        return FALSE;
    // The list is taken while the children are still attached, and the objects are deleted only
    // after the base class has destroyed the windows they stand for.
    const std::vector<CWnd*> owned = afxstandin::TemplateControlsOf(*this);
    CWnd::DestroyWindow();
    for (CWnd* c : owned)
        delete c;
    return TRUE;
}

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    m_bEnded = TRUE;
    // A modeless dialog keeps its window, hidden, until DestroyWindow. A modal one is left to
    // DoModal, so a handler that calls EndDialog does not lose its window midway.
    if (!m_bModal && m_hWnd)
        ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // A refused value leaves m_bEnded FALSE, which keeps the dialog open and is how DoModal
    // notices the refusal.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::OnClose() {
    // Sent as a command and not called directly, so a derived class that maps IDCANCEL to its own
    // handler sees the close as well.
    SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
}

BOOL CDialog::OnEraseBkgnd(CDC* pDC) {
    if (pDC == nullptr)
        return FALSE;
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_SETICON) {
        // A reference, so the old handle can be answered before the new one replaces it in the
        // same slot. Any wParam other than ICON_BIG means the small icon.
        HICON& slot = wParam == ICON_BIG ? m_hBigIcon : m_hSmallIcon;
        if (result)
            *result = reinterpret_cast<LRESULT>(slot);
        slot = reinterpret_cast<HICON>(lParam);
        return TRUE;
    }
    if (message == WM_ICONERASEBKGND) {
        ++m_nIconErase;
        if (result)
            *result = 0;
        return TRUE;
    }
    if (message == WM_INITDIALOG) {
        const BOOL focusDefault = OnInitDialog();
        if (result)
            *result = focusDefault;
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

UINT CDialog::GetDlgItemInt(int id, BOOL* lpTrans, BOOL bSigned) const {
    // Cleared first, so every early return reports failure; this is how a caller tells a typed 0
    // from no number.
    if (lpTrans != nullptr)
        *lpTrans = FALSE;
    CString text;
    if (GetDlgItem(id) == nullptr)
        return 0;
    GetDlgItemText(id, text);
    // Windows reads leading blanks, an optional minus, then digits up to the first other
    // character, and refuses a number that does not fit.
    const char* p = text.GetString();
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (bSigned && *p == '-') {
        negative = true;
        ++p;
    }
    if (*p < '0' || *p > '9')
        return 0;
    long long v = 0;
    // Stops at the first character that is no digit, so "12abc" reads as 12 here, although
    // DDX_Text would refuse it.
    for (; *p >= '0' && *p <= '9'; ++p) {
        v = v * 10 + (*p - '0');
        // The limit depends on the sign: "-2147483648" fits, while "2147483648" fits only when
        // unsigned. Testing at each digit also keeps v from overflowing.
        if (v > (bSigned ? (negative ? 2147483648LL : 2147483647LL) : 4294967295LL))
            return 0;
    }
    if (lpTrans != nullptr)
        *lpTrans = TRUE;
    // A negative number comes back in two's complement: "-5" returns 4294967291, which the caller
    // casts to int to get -5.
    return negative ? static_cast<UINT>(-v) : static_cast<UINT>(v);
}

void CDialog::SetDlgItemInt(int id, UINT value, BOOL bSigned) {
    CString text;
    // The same bits print differently: 4294967295 shows as -1 when signed and as 4294967295 when
    // not.
    if (bSigned)
        text.Format("%d", static_cast<int>(value));
    else
        text.Format("%u", value);
    SetDlgItemText(id, text);
}
