// A data channel of the XY plot control.
#pragma once

#include "activex/OleDispatchDriver.h"

class CiXYPlotXChannel : public COleDispatchDriver {
  public:
    using COleDispatchDriver::COleDispatchDriver;

    LONG AddXY(double x, double y); // 34
    CString GetName() const;        // 1
};
