// A data channel of the XY plot control.
#pragma once

#include "activex/OleDispatchDriver.h"

#pragma GCC visibility push(default)

class CiXYPlotXChannel : public COleDispatchDriver {
  public:
    using COleDispatchDriver::COleDispatchDriver;

    LONG AddXY(double x, double y); // 34
    CString GetName() const;        // 1
};

#pragma GCC visibility pop
