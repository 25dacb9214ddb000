/*
 * Hosts two simulation pages in a tab window and sends run and toolbar commands to the active one.
 * SetModuleInfo has to come before the dialog is initialised, because OnInitDialog passes the
 * factory and module name to the pages as it creates them. The page pointers double as a sign of
 * life: DeletePages sets them to NULL, and the command methods test them. While the object lives
 * it also replaces the module's resource handle, which the destructor puts back.
 */
#include "rivo/dialogs/RivoSimulationDlg.h"

#include "HostServices.h"
#include "dialogs/SimulationPage.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceText.h"
#include "mfc/ModuleState.h"
#include "rivo/dialogs/ProfileSimTabDlg.h"
#include "rivo/dialogs/RivoCINSimTabDlg.h"

namespace {

constexpr UINT kProfileTemplate = 15260;
constexpr UINT kCircularTemplate = 15272;
constexpr UINT kProfileLabel = 15199;
constexpr UINT kCircularLabel = 13198;
constexpr DWORD kTabWndStyle = 0x50010720;
// These indexes match the order of the AddTab calls in OnInitDialog; changing one without the
// other sends commands to the wrong page.
constexpr int kProfileTab = 0;
constexpr int kCircularTab = 1;

} // namespace

BEGIN_MESSAGE_MAP(CRivoSimulationDlg, CDialog)
ON_BN_CLICKED(CRivoSimulationDlg::kRunButton, OnRunSimulation)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

// The dialog's texts and templates come from the resource library for as long as it lives.
CRivoSimulationDlg::CRivoSimulationDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_hPrevResource(AfxGetResourceHandle()) {
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

// The tabs go before the pages they show.
CRivoSimulationDlg::~CRivoSimulationDlg() {
    // After OnCancel the pages are already gone; the pointers are NULL then, and deleting them
    // again does nothing.
    DeletePages();
    AfxSetResourceHandle(m_hPrevResource);
    if (m_tabWnd.GetSafeHwnd() != nullptr)
        m_tabWnd.DestroyWindow();
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

void CRivoSimulationDlg::SetModuleInfo(CRivoDuzozEvadModuleFactory* factory, CString moduleName) {
    m_pFactory = factory;
    m_strModuleName = moduleName;
}

void CRivoSimulationDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

BOOL CRivoSimulationDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Created first because it is the parent window of both pages.
    m_tabWnd.Create(this, kTabWndStyle, kTabWndId);

    m_pProfilePage = new CProfileSimTabDlg(nullptr);
    // The page's window parent is the tab window, so the dialog's own handle is passed separately.
    // This and the module info are set before Create, ready for when the page's window comes up.
    m_pProfilePage->SetParentWnd(GetSafeHwnd());
    m_pProfilePage->SetModuleInfo(m_pFactory, m_strModuleName);
    m_pProfilePage->Create(kProfileTemplate, &m_tabWnd);

    m_pCircularPage = new CRivoCINSimTabDlg(nullptr);
    m_pCircularPage->SetParentWnd(GetSafeHwnd());
    m_pCircularPage->SetModuleInfo(m_pFactory, m_strModuleName);
    m_pCircularPage->Create(kCircularTemplate, &m_tabWnd);

    m_tabWnd.AddTab(m_pProfilePage, LoadResourceText(kProfileLabel).GetString());
    m_tabWnd.AddTab(m_pCircularPage, LoadResourceText(kCircularLabel).GetString());
    // Each page is shown once; the profile page ends active.
    m_tabWnd.ActivateTab(kProfileTab);
    m_tabWnd.ActivateTab(kCircularTab);
    m_tabWnd.ActivateTab(kProfileTab);

    simpage::PlaceOnControl(*this, m_tabWnd, kTabPlace);
    UpdateData(FALSE);
    return TRUE;
}

void CRivoSimulationDlg::OnRunSimulation() {
    // If no tab is reported, -1 matches neither page and the command is dropped.
    int tab = -1;
    m_tabWnd.GetActiveTab(tab);
    if (tab == kProfileTab && m_pProfilePage != nullptr)
        m_pProfilePage->RunSimulation();
    else if (tab == kCircularTab && m_pCircularPage != nullptr)
        m_pCircularPage->RunSimulation();
}

void CRivoSimulationDlg::SendToolBarCommand(int command) {
    int tab = -1;
    m_tabWnd.GetActiveTab(tab);
    // The pointer test matters after OnCancel, which deletes the pages while the dialog object may
    // live on.
    if (tab == kProfileTab && m_pProfilePage != nullptr)
        m_pProfilePage->SendToolBarCommand(command);
    else if (tab == kCircularTab && m_pCircularPage != nullptr)
        m_pCircularPage->SendToolBarCommand(command);
}

// The tool hears of the close before the pages go, so it stops sending toolbar commands.
void CRivoSimulationDlg::OnCancel() {
    simpage::NotifyClosing();
    DeletePages();
    CDialog::OnCancel();
}

void CRivoSimulationDlg::DeletePages() {
    // The tabs refer to the pages, so they are removed while the page objects still exist.
    simpage::RemoveTabs(m_tabWnd);
    delete m_pProfilePage;
    m_pProfilePage = nullptr;
    delete m_pCircularPage;
    m_pCircularPage = nullptr;
}

BOOL CRivoSimulationDlg::OnHelpInfo(HELPINFO* pHelpInfo) {
    // The help request names a control; its id is turned into the keyword that the help is opened
    // with.
    return simpage::ShowHelp(pHelpInfo, GetHelpKeyword(simpage::HelpControlId(pHelpInfo)));
}

CString CRivoSimulationDlg::GetHelpKeyword(UINT id) const {
    return simpage::DialogHelpKeyword(id);
}
