// The modeless dialog in which the user simulates a circular interpolation of an Axis module.
#pragma once

#include "mfc/CString.h"
#include "mfc/Dialog.h"

#pragma GCC visibility push(default)

class CDuzozEvadModuleFactory;

class CSimulationDlg : public CDialog {
  public:
    static constexpr UINT IDD = 6030;

    explicit CSimulationDlg(CWnd* pParent = nullptr);
    ~CSimulationDlg() override;

    void SetModuleInfo(CDuzozEvadModuleFactory* factory, CString moduleName);
    CDuzozEvadModuleFactory* GetFactory() const { return m_pFactory; }
    CString GetModuleName() const { return m_strModuleName; }
    // The factory hands toolbar commands only while the circular-interpolation page exists.
    BOOL HasCircularPage() const { return FALSE; }
    void SendToolBarCommand(int command);

  private:
    HINSTANCE m_hPrevResource;
    CString m_strModuleName;
    CDuzozEvadModuleFactory* m_pFactory = nullptr;
};

#pragma GCC visibility pop
