#include "rivo/dialogs/RivoSimulationDlg.h"

#include "foundation/LibraryStartup.h"
#include "mfc/ModuleState.h"

// The dialog's texts and template come from the resource library for as long as it lives.
CRivoSimulationDlg::CRivoSimulationDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_hPrevResource(AfxGetResourceHandle()) {
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CRivoSimulationDlg::~CRivoSimulationDlg() {
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
    AfxSetResourceHandle(m_hPrevResource);
}

void CRivoSimulationDlg::SetModuleInfo(CRivoDuzozEvadModuleFactory* factory, CString moduleName) {
    m_pFactory = factory;
    m_strModuleName = moduleName;
}

void CRivoSimulationDlg::SendToolBarCommand(int) {}
