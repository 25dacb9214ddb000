// The circular-interpolation page of the Rivo simulation dialog. The user enters a start, an
// end and a third point as whole numbers and chooses whether the third point lies on the arc
// or is its centre; a run plots the arc from the start to the end point with a label at each.
// In three-point mode the page finds the direction itself and shows it. It reads and changes
// no module data.
#pragma once

#include "activex/iXYPlotX.h"
#include "mfc/CString.h"
#include "mfc/Dialog.h"
#include "rivo/dialogs/RivoCircleArc.h"

class CRivoDuzozEvadModuleFactory;
struct HELPINFO;

class CRivoCINSimTabDlg : public CDialog {
  public:
    static constexpr UINT IDD = 15272;

    explicit CRivoCINSimTabDlg(CWnd* pParent = nullptr);
    ~CRivoCINSimTabDlg() override;

    void SetParentWnd(HWND hParent);
    void SetModuleInfo(CRivoDuzozEvadModuleFactory* factory, CString moduleName);
    void RunSimulation();
    // Toolbar commands 1 to 5 of the tool; any other does nothing.
    void SendToolBarCommand(int command);
    BOOL CalcArc();

    BOOL OnInitDialog() override;
    // Enter neither closes nor changes the page.
    void OnOK() override;
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    CString GetHelpKeyword(UINT id) const;

    CiXYPlotX& GetPlot() { return m_Plot; }
    const CRivoCircleArc& GetArc() const { return m_Arc; }
    CRivoDuzozEvadModuleFactory* GetFactory() const { return m_pFactory; }
    CString GetModuleName() const { return m_strModuleName; }
    HWND GetParentHandle() const { return m_hParent; }

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

  private:
    void ShowError(UINT textId);

    CiXYPlotX m_Plot;
    CString m_strMode;
    CString m_strDirection;
    int m_nStartX = 0;
    int m_nStartY = 0;
    int m_nEndX = 0;
    int m_nEndY = 0;
    int m_nThirdX = 0;
    int m_nThirdY = 0;
    CRivoCircleArc m_Arc;
    HINSTANCE m_hPrevResource;
    CString m_strModuleName;
    HWND m_hParent = nullptr;
    CWnd* m_pParent = nullptr;
    CRivoDuzozEvadModuleFactory* m_pFactory = nullptr;
};
