// An axis of the XY plot control.
#pragma once

#include "activex/OleDispatchDriver.h"

class CiXYPlotXAxis : public COleDispatchDriver {
  public:
    using COleDispatchDriver::COleDispatchDriver;

    void SetMin(double value); // 5
    double GetMin() const;
    void SetSpan(double value); // 6
    double GetSpan() const;
};
