// The XY plot control ("iXYPlotX"): data channels of (x, y) points, horizontal and vertical
// axes with a minimum and a span, text labels at plot coordinates, and a toolbar. It answers
// its dispatch interface, records every call made to it or to its objects in order, keeps
// what a test reads back, and can draw what it holds as an SVG picture.
//
// Dispatch identifiers. Control: method 79 clears the points of every channel, method 60
// removes the labels, method 62 adds a label and returns its index, indexed properties (get,
// index as I4) 1 horizontal axis, 2 vertical axis, 500 channel, 5 toolbar, 64 label; any other
// member is recorded and does nothing. Axis: property 5 minimum, 6 span (R8). Channel: method
// 34 adds the point (x R8, y R8) and returns its index; property 1 (get) its name. Label:
// 14 text, 16 channel name (BSTR), 3 X and 4 Y (R8), 17 colour (I4), 15 font (DISPATCH, get
// and put), 1 and 2 (I4, kept). Font: property 3 Bold (BOOL), 2 Size (CY). Toolbar: its methods
// are recorded.
#pragma once

#include <memory>
#include <vector>

#include "activex/OleControlWnd.h"
#include "mfc/CString.h"

struct XYPlotPoint {
    double x;
    double y;
};

struct XYPlotAxis {
    double min = 0.0;
    double span = 100.0;
};

struct XYPlotLabel {
    LONG index = 0;
    CString text;
    CString channelName;
    double x = 0.0;
    double y = 0.0;
    OLE_COLOR color = 0;
    LONG property1 = 0;
    LONG property2 = 0;
    // The label's font as it is when read.
    CString fontName;
    BOOL bold = FALSE;
    LONGLONG size = 0; // currency value: points times 10000
};

class XYPlotControl {
  public:
    // Channels, axes per direction and toolbars an index may name.
    static constexpr int kMaxChannels = 16;
    static constexpr int kMaxAxes = 4;

    static const CLSID& GetClsid();
    // The class name a dialog template gives the control.
    static const char* GetClassName() { return "iXYPlotX"; }

    XYPlotControl();
    ~XYPlotControl();
    XYPlotControl(const XYPlotControl&) = delete;
    XYPlotControl& operator=(const XYPlotControl&) = delete;

    // The control's answer to a call of its own members.
    DispatchValue Invoke(DISPID id, WORD flags, const std::vector<DispatchValue>& args);
    // The window identifier its recorded calls carry.
    void SetControlId(UINT id);

    // Every call to the control and its objects, in order.
    const std::vector<DispatchCall>& GetCalls() const;
    // The points of channel `channel` in the order added; empty for a channel never used.
    std::vector<XYPlotPoint> GetPoints(int channel) const;
    // Axis `index` of the horizontal (FALSE: vertical) direction.
    XYPlotAxis GetXAxis(int index = 0) const;
    XYPlotAxis GetYAxis(int index = 0) const;
    std::vector<XYPlotLabel> GetLabels() const;
    // Times method 79 was called.
    int GetClearCount() const;

    // Draws, in a picture of the control's `size` (its proportions, so that equal spans on
    // the two axes draw equal lengths when the frame is square), the first horizontal and
    // vertical axis over their minimum and span with both ends written as numbers, each channel
    // that holds points as one polyline and each label as its text at its place, kept inside
    // the frame. A control of no size is drawn at 960 by 560. FALSE when the file cannot be
    // written.
    BOOL WriteSvg(const char* path, SIZE size) const;

    struct State;

  private:
    std::shared_ptr<State> m_state;
};
