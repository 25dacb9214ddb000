// The modeless dialog in which the user simulates a circular interpolation of an Axis module:
// one page in a tab window; the simulate button and the tool's toolbar commands go to it while
// it is the active tab.
#pragma once

#include "mfc/CString.h"
#include "mfc/Dialog.h"
#include "tabwnd/SEC3DTabWnd.h"

class CDuzozEvadModuleFactory;
class CCINSimTabDlg;
struct HELPINFO;

class CSimulationDlg : public CDialog {
  public:
    static constexpr UINT IDD = 6030;
    static constexpr UINT kSimulateButton = 6032;
    static constexpr UINT kTabPlace = 6050;
    static constexpr UINT kTabWndId = 0xE900;

    explicit CSimulationDlg(CWnd* pParent = nullptr);
    ~CSimulationDlg() override;

    void SetModuleInfo(CDuzozEvadModuleFactory* factory, CString moduleName);
    CDuzozEvadModuleFactory* GetFactory() const { return m_pFactory; }
    CString GetModuleName() const { return m_strModuleName; }
    // The factory hands toolbar commands only while the circular-interpolation page exists.
    BOOL HasCircularPage() const { return m_pPage != nullptr; }
    CCINSimTabDlg* GetPage() const { return m_pPage; }
    SEC3DTabWnd& GetTabWnd() { return m_tabWnd; }

    BOOL OnInitDialog() override;
    void OnSimulate();
    void OnToolBarCommand(int command);
    void OnCancel() override;
    int DoModal() override;
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    CString GetHelpKeyword(UINT id) const;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

  private:
    BOOL IsPageActive() const;
    void DeletePage();

    CCINSimTabDlg* m_pPage = nullptr;
    HINSTANCE m_hPrevResource;
    CString m_strModuleName;
    CDuzozEvadModuleFactory* m_pFactory = nullptr;
    SEC3DTabWnd m_tabWnd;
};
