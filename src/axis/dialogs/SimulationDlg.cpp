#include "axis/dialogs/SimulationDlg.h"

#include "HostServices.h"
#include "foundation/LibraryStartup.h"
#include "mfc/ModuleState.h"

// The dialog's texts and template come from the resource library for as long as it lives.
CSimulationDlg::CSimulationDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_hPrevResource(AfxGetResourceHandle()) {
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CSimulationDlg::~CSimulationDlg() {
    AfxSetResourceHandle(m_hPrevResource);
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

void CSimulationDlg::SetModuleInfo(CDuzozEvadModuleFactory* factory, CString moduleName) {
    m_pFactory = factory;
    m_strModuleName = moduleName;
}

void CSimulationDlg::SendToolBarCommand(int) {}
