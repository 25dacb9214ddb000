/*
 * Hosts one CCINSimTabDlg page in a tab window and forwards the simulate button and the toolbar
 * commands to it. SetModuleInfo has to run before the dialog is initialised, because OnInitDialog
 * hands the stored factory and module name to the page it creates. Commands then pass through
 * IsPageActive, so they are dropped when there is no page or its tab is not the active one.
 * OnCancel and the destructor both free the page through DeletePage.
 */
#include "axis/dialogs/SimulationDlg.h"

#include "HostServices.h"
#include "axis/dialogs/CINSimTabDlg.h"
#include "dialogs/SimulationPage.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ResourceText.h"
#include "mfc/ModuleState.h"

namespace {

constexpr UINT kPageLabel = 13198;
constexpr DWORD kTabWndStyle = 0x50010720;
constexpr int kPageTab = 0;

} // namespace

BEGIN_MESSAGE_MAP(CSimulationDlg, CDialog)
ON_BN_CLICKED(CSimulationDlg::kSimulateButton, OnSimulate)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

// The dialog's texts and templates come from the resource library for as long as it lives.
CSimulationDlg::CSimulationDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_hPrevResource(AfxGetResourceHandle()) {
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

// A dialog deleted while open still frees its page, and the tab goes before the page it shows.
CSimulationDlg::~CSimulationDlg() {
    DeletePage();
    AfxSetResourceHandle(m_hPrevResource);
    if (m_tabWnd.GetSafeHwnd() != nullptr)
        m_tabWnd.DestroyWindow();
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

void CSimulationDlg::SetModuleInfo(CDuzozEvadModuleFactory* factory, CString moduleName) {
    m_pFactory = factory;
    m_strModuleName = moduleName;
}

void CSimulationDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

BOOL CSimulationDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_tabWnd.Create(this, kTabWndStyle, kTabWndId);
    m_pPage = new CCINSimTabDlg(nullptr);
    m_pPage->SetOwnerWnd(GetSafeHwnd());
    m_pPage->SetModuleInfo(m_pFactory, m_strModuleName);
    m_pPage->Create(CCINSimTabDlg::IDD, &m_tabWnd);
    m_tabWnd.AddTab(m_pPage, LoadResourceText(kPageLabel).GetString());
    m_tabWnd.ActivateTab(kPageTab);
    simpage::PlaceOnControl(*this, m_tabWnd, kTabPlace);
    UpdateData(FALSE);
    return TRUE;
}

int CSimulationDlg::DoModal() {
    // The guard lives until the modal loop returns, so it covers loading the template and whatever
    // the dialog loads while it is open.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    return CDialog::DoModal();
}

BOOL CSimulationDlg::IsPageActive() const {
    // Starting at -1, which differs from kPageTab, means an index that was not filled in cannot
    // pass for the page's tab.
    int tab = -1;
    return m_pPage != nullptr && m_tabWnd.GetSafeHwnd() != nullptr && m_tabWnd.GetActiveTab(tab) &&
           tab == kPageTab;
}

void CSimulationDlg::OnSimulate() {
    if (IsPageActive())
        m_pPage->Simulate();
}

void CSimulationDlg::OnToolBarCommand(int command) {
    if (IsPageActive())
        m_pPage->OnToolBarCommand(command);
}

// The tool hears of the close before the page goes, so it stops sending toolbar commands.
void CSimulationDlg::OnCancel() {
    simpage::NotifyClosing();
    DeletePage();
    CDialog::OnCancel();
}

void CSimulationDlg::DeletePage() {
    // The tabs go first so that the tab window holds none for a deleted page. Clearing the pointer
    // turns a second delete into a no-op, as when the destructor runs after OnCancel.
    simpage::RemoveTabs(m_tabWnd);
    delete m_pPage;
    m_pPage = nullptr;
}

BOOL CSimulationDlg::OnHelpInfo(HELPINFO* pHelpInfo) {
    return simpage::ShowHelp(pHelpInfo, GetHelpKeyword(simpage::HelpControlId(pHelpInfo)));
}

CString CSimulationDlg::GetHelpKeyword(UINT id) const {
    return simpage::DialogHelpKeyword(id);
}
