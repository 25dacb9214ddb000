// The first page of the Rivo simulation dialog: one axis of a module run through its
// positioning steps from a chosen step, its speed over time (ms) plotted in the XY plot. It
// reads the working copies of the module's profile and basic-parameter documents and changes
// no data.
#pragma once

#include "activex/iXYPlotX.h"
#include "mfc/CString.h"
#include "mfc/Dialog.h"
#include "rivo/dialogs/ProfileSimCalc.h"

class CRivoDuzozEvadModuleFactory;
class CRivoAxisProfileData;
class CRivoAxisBasicParam;

class CProfileSimTabDlg : public CDialog {
  public:
    static constexpr UINT IDD = 15260;

    explicit CProfileSimTabDlg(CWnd* pParent = nullptr);
    ~CProfileSimTabDlg() override;

    void SetParentWnd(HWND hWnd);
    void SetModuleInfo(CRivoDuzozEvadModuleFactory* factory, CString moduleName);
    void RunSimulation();
    void SendToolBarCommand(int command);

    BOOL OnInitDialog() override;
    void OnSelchangeAxis();
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    CString GetHelpKeyword(UINT id);

    UINT GetStepNumber() const { return m_nStepNumber; }
    CString GetAxisText() const { return m_strAxis; }
    CString GetInfoText() const { return m_strInfo; }
    CiXYPlotX& GetPlot() { return m_plot; }
    const CProfileSimCalc& GetSimulation() const { return m_sim; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }

  protected:
    void DoDataExchange(CDataExchange* pDX) override;

  private:
    CRivoAxisProfileData* GetStepTable(int axis);
    CRivoAxisBasicParam* GetAxisRecord(int axis);
    void ResetSimulation();
    BOOL CheckProfile();
    void ScaleSpeedAxis();
    void ShowError(UINT text);

    UINT m_nStepNumber = 0;
    CiXYPlotX m_plot;
    CString m_strAxis;
    CString m_strInfo;
    HINSTANCE m_hPrevResource;
    // The run state, the phase switches, the pass counter, axis, steps, direction, largest
    // speed and step records of a run live in the computation.
    CProfileSimCalc m_sim;
    CString m_strAxisCopy;
    CString m_strModuleName;
    HWND m_hParentWnd = nullptr;
    CWnd* m_pParentWnd = nullptr;
    CRivoDuzozEvadModuleFactory* m_pFactory = nullptr;

    DECLARE_MESSAGE_MAP()
};
