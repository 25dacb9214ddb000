// The circular-interpolation page of the Axis simulation dialog. The user enters a start and an
// end point, a third value (the centre, a point on the arc or a radius), the direction, which
// side the centre lies on for a radius, and extra full turns; a run checks the input, computes
// the circle and plots the path one degree at a time. It reads and changes no module data.
#pragma once

#include "activex/iXYPlotX.h"
#include "mfc/CString.h"
#include "mfc/Controls.h"
#include "mfc/Dialog.h"

class CDuzozEvadModuleFactory;
struct HELPINFO;

class CCINSimTabDlg : public CDialog {
  public:
    static constexpr UINT IDD = 6031;

    // Result codes of CalcCircularPath.
    static constexpr int kRadiusTooSmall = 270;
    static constexpr int kThirdOnEndPoint = 284;
    static constexpr int kStartIsEnd = 285;
    static constexpr int kRadiusTooLarge = 286;
    static constexpr int kPointsInLine = 287;

    // The mode byte: kind of the third value, direction, side of the centre.
    static constexpr BYTE kKindShift = 6;
    static constexpr BYTE kCounterClockwise = 0x20;
    static constexpr BYTE kOtherSide = 0x10;

    explicit CCINSimTabDlg(CWnd* pParent = nullptr);
    ~CCINSimTabDlg() override;

    void SetOwnerWnd(HWND hOwner);
    void SetModuleInfo(CDuzozEvadModuleFactory* factory, CString moduleName);

    void Simulate();
    int CalcCircularPath(int x1, int y1, int x2, int y2, int x3, int y3, BYTE* mode, int turns);
    void MarkEndPoints();
    void ShowSimulationError(int code);
    void InitChoiceLists();
    void OnToolBarCommand(int command);
    CString GetHelpKeyword(UINT controlId) const;

    BOOL OnInitDialog() override;
    // Enter neither closes nor changes the page.
    void OnOK() override;
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);

    CiXYPlotX& GetPlot() { return m_Plot; }
    CDuzozEvadModuleFactory* GetFactory() const { return m_pFactory; }
    CString GetModuleName() const { return m_strModuleName; }
    HWND GetOwnerHandle() const { return m_hOwner; }

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

  private:
    CiXYPlotX m_Plot;
    CComboBox m_ModeList;
    CComboBox m_DirectionList;
    CComboBox m_ArcList;
    int m_nStartX = 0;
    int m_nEndX = 0;
    int m_nThirdX = 0;
    int m_nStartY = 0;
    int m_nEndY = 0;
    int m_nThirdY = 0;
    int m_nTurns = 0;
    // The end points MarkEndPoints labels.
    double m_dStartX = 0.0;
    double m_dStartY = 0.0;
    double m_dEndX = 0.0;
    double m_dEndY = 0.0;
    HINSTANCE m_hPrevResource;
    CString m_strModuleName;
    HWND m_hOwner = nullptr;
    CDuzozEvadModuleFactory* m_pFactory = nullptr;
};
