// The modeless dialog in which the user simulates one axis's positioning profile or a circular
// interpolation of a Rivo module: two pages in a tab window; the run command and the tool's
// toolbar commands go to the page that is active.
#pragma once

#include "mfc/CString.h"
#include "mfc/Dialog.h"
#include "tabwnd/SEC3DTabWnd.h"

class CRivoDuzozEvadModuleFactory;
class CProfileSimTabDlg;
class CRivoCINSimTabDlg;
struct HELPINFO;

class CRivoSimulationDlg : public CDialog {
  public:
    static constexpr UINT IDD = 15271;
    static constexpr UINT kRunButton = 6032;
    static constexpr UINT kTabPlace = 6050;
    static constexpr UINT kTabWndId = 0xE900;

    explicit CRivoSimulationDlg(CWnd* pParent = nullptr);
    ~CRivoSimulationDlg() override;

    void SetModuleInfo(CRivoDuzozEvadModuleFactory* factory, CString moduleName);
    CRivoDuzozEvadModuleFactory* GetFactory() const { return m_pFactory; }
    CString GetModuleName() const { return m_strModuleName; }
    // The factory hands toolbar commands only while the profile page exists.
    BOOL HasProfilePage() const { return m_pProfilePage != nullptr; }
    CProfileSimTabDlg* GetProfilePage() const { return m_pProfilePage; }
    CRivoCINSimTabDlg* GetCircularPage() const { return m_pCircularPage; }
    SEC3DTabWnd& GetTabWnd() { return m_tabWnd; }

    BOOL OnInitDialog() override;
    void OnRunSimulation();
    // Passes a toolbar command to the active page.
    void SendToolBarCommand(int command);
    void OnCancel() override;
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    CString GetHelpKeyword(UINT id) const;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

  private:
    void DeletePages();

    CProfileSimTabDlg* m_pProfilePage = nullptr;
    CRivoCINSimTabDlg* m_pCircularPage = nullptr;
    HINSTANCE m_hPrevResource;
    CString m_strModuleName;
    SEC3DTabWnd m_tabWnd;
    CRivoDuzozEvadModuleFactory* m_pFactory = nullptr;
};
