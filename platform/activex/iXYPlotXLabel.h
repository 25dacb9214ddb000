// A text label of the XY plot control.
#pragma once

#include "activex/OleDispatchDriver.h"

class CiXYPlotXLabel : public COleDispatchDriver {
  public:
    using COleDispatchDriver::COleDispatchDriver;

    void SetCaption(LPCTSTR text);      // 14
    void SetChannelName(LPCTSTR name);  // 16
    void SetFontColor(OLE_COLOR color); // 17
    void SetPositionX(double x);        // 3
    void SetPositionY(double y);        // 4
    // The label's font object (a reference for the caller) and its replacement.
    LPDISPATCH GetFont() const;    // 15
    void SetFont(LPDISPATCH font); // 15
};
