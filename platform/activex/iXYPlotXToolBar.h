// The toolbar of the XY plot control: each action is a method without arguments.
#pragma once

#include "activex/OleDispatchDriver.h"

class CiXYPlotXToolBar : public COleDispatchDriver {
  public:
    using COleDispatchDriver::COleDispatchDriver;

    void DoAction(DISPID method);
};
