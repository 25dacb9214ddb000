// The dependent speed ranges of an Axis axis: the speed limit bounded by the module variant and
// the axis's mechanics, several speeds bounded by the speed limit, and whether the stored values
// still lie in those ranges. Every result is worked out from the arguments; nothing is kept
// between calls. The speed bound runs in single precision in the order the module computes it.
#pragma once

#include <array>

#include "axis/data/AxisBasicParam.h"
#include "win/WinTypes.h"

class CAxisLimits {
  public:
    static constexpr UINT kItemSpeedLimit = 7;
    static constexpr UINT kItemManualSpeed1 = 43;
    static constexpr UINT kItemManualSpeed2 = 44;
    static constexpr UINT kItemManualSpeed3 = 47;
    static constexpr UINT kItemOriginSpeed1 = 56;
    static constexpr UINT kItemOriginSpeed2 = 57;
    // The items whose validity the document keeps, in the order they are checked.
    static constexpr UINT kCheckedItems[] = {kItemSpeedLimit, kItemManualSpeed1, kItemManualSpeed2,
                                             kItemManualSpeed3};
    static constexpr int kCheckedItemCount = static_cast<int>(std::size(kCheckedItems));

    // The axis unit a record's unit code carries: its low word.
    static int AxisUnitOf(const CAxisBasicParam& record);
    // The range of a speed item in display units; an item without one leaves min and max.
    // `stdModule` is the tool's standard-network-module test.
    static void GetMinMaxRange(const CAxisBasicParam& record, bool stdModule, UINT item, double& min,
                               double& max);
    // Whether each of kCheckedItems, in that order, holds a value inside its range.
    static std::array<bool, kCheckedItemCount> CheckSpeedItems(const CAxisBasicParam& record, bool stdModule);
};
