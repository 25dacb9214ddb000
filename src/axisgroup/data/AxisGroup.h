// One axis group as the host tool sees it in a module's list of groups.
#pragma once

#include "axisgroup/data/Item.h"

// The answer for "no group number is free": a module holds at most 16 groups, numbered 0 to 15.
constexpr int AXIS_GROUP_NONE = 0x55AA;

class IAxisGroup : public IItem {
  public:
    virtual int GetGroupIndex() = 0;

  protected:
    ~IAxisGroup() = default;
};
