// The modeless dialog in which the user simulates one axis's positioning profile or a circular
// interpolation of a Rivo module. For now it holds its module and takes the tool's toolbar
// commands; its pages come with the simulation.
#pragma once

#include "mfc/CString.h"
#include "mfc/Dialog.h"

#pragma GCC visibility push(default)

class CRivoDuzozEvadModuleFactory;

class CRivoSimulationDlg : public CDialog {
  public:
    static constexpr UINT IDD = 15271;

    explicit CRivoSimulationDlg(CWnd* pParent = nullptr);
    ~CRivoSimulationDlg() override;

    void SetModuleInfo(CRivoDuzozEvadModuleFactory* factory, CString moduleName);
    CRivoDuzozEvadModuleFactory* GetFactory() const { return m_pFactory; }
    CString GetModuleName() const { return m_strModuleName; }
    // Whether the profile page exists; the factory hands toolbar commands only then.
    BOOL HasProfilePage() const { return m_bProfilePage; }
    // Passes a toolbar command to the active page.
    void SendToolBarCommand(int command);

  private:
    CRivoDuzozEvadModuleFactory* m_pFactory = nullptr;
    CString m_strModuleName;
    BOOL m_bProfilePage = FALSE;
    HINSTANCE m_hPrevResource;
};

#pragma GCC visibility pop
