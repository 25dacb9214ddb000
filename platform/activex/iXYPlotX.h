// The wrapper of the XY plot control: members named after the control's dispatch members,
// each one call. The control is made with Create, or taken over from a dialog template item
// of class "iXYPlotX" by DDX_Control.
#pragma once

#include <memory>

#include "activex/OleControlWnd.h"
#include "activex/XYPlotControl.h"
#include "activex/iXYPlotXAxis.h"
#include "activex/iXYPlotXChannel.h"
#include "activex/iXYPlotXLabel.h"
#include "activex/iXYPlotXToolBar.h"

class CiXYPlotX : public COleControlWnd {
  public:
    CiXYPlotX() = default;
    ~CiXYPlotX() override;

    static const CLSID& GetClsid() { return XYPlotControl::GetClsid(); }
    BOOL Create(LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL CreateControl(REFCLSID clsid, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                       UINT id) override;
    BOOL OnTemplateBound() override;

    void ClearAllData();                     // 79
    void RemoveAllLabels();                  // 60
    LONG AddLabel();                         // 62
    CiXYPlotXLabel GetLabel(LONG index);     // 64
    CiXYPlotXAxis GetXAxis(LONG index);      // 1
    CiXYPlotXAxis GetYAxis(LONG index);      // 2
    CiXYPlotXChannel GetChannel(LONG index); // 500
    CiXYPlotXToolBar GetToolBar(LONG index); // 5
    // A method without arguments whose effect is the control's; its 32-bit result.
    LONG CallMethod(DISPID method);

    // The control behind the wrapper, for tests; nullptr before it is made.
    XYPlotControl* GetPlot() const { return m_plot.get(); }
    // The control's picture at the control's size (XYPlotControl::WriteSvg); FALSE without a
    // control.
    BOOL WriteSvg(const char* path) const;

  private:
    BOOL MakePlot();

    std::unique_ptr<XYPlotControl> m_plot;
};
