// The speed limits of a Lumo axis and the conversion of its values between stored and display
// units. Every result is worked out from the arguments (an axis's record, the module type, a
// unit code); nothing is kept between calls. The ceilings run in single precision in the order
// the module computes them.
#pragma once

#include <array>

#include "lumo/data/LumoAxisBasicParam.h"
#include "win/WinTypes.h"

class CLumoAxisLimits {
  public:
    // The speed items that have a range, and the order in which their validity is checked.
    static constexpr UINT kItemBias = 7;
    static constexpr UINT kItemLimit = 8;
    static constexpr UINT kItemManualHigh = 44;
    static constexpr UINT kItemManualLow = 45;
    static constexpr UINT kItemManual48 = 48;
    static constexpr UINT kItemOriginHigh = 50;
    static constexpr UINT kItemOriginLow = 51;
    static constexpr UINT kCheckedItems[] = {kItemBias,      kItemLimit,     kItemManualHigh, kItemOriginHigh,
                                             kItemManualLow, kItemOriginLow, kItemManual48};
    static constexpr int kCheckedItemCount = static_cast<int>(std::size(kCheckedItems));

    // Kind 1 is the speed scale, kind 2 the position scale; `which` 1 asks for the lower
    // bound, anything else for the upper.
    static constexpr int kSpeedKind = 1;
    static constexpr int kPositionKind = 2;
    static constexpr int kWhichMin = 1;
    static constexpr int kWhichMax = 0;

    // One stored bound in display units: speeds read unsigned under the whole unit code,
    // positions signed under its low word; 0.0 for any other kind.
    static double GetMinMax(int kind, LONG min, LONG max, int unitCode, int which);
    // The same for 64-bit bounds, where positions go by the whole unit code.
    static double GetMinMaxExt(int kind, LONGLONG min, LONGLONG max, int unitCode, int which);
    // A display value in stored units: speeds saturate to the unsigned 32-bit range (below
    // zero 0), pulses are truncated and the other units rounded to the nearest stored unit; a
    // unit without factor stores 0 for a speed and leaves `stored` for a position, as does
    // any other kind.
    static void MakeInteger(double value, LONG& stored, int kind, int unitCode);

    // The module's pulse-rate limit in pulses per second.
    static LONG PulseRateLimit(UINT moduleType);
    // The speed ceiling of an axis whose speeds are not in rpm, in stored speed units: the
    // pulse rate carried through the axis's mechanics. Without pulses per revolution it is the
    // largest stored value, which the display caps bound.
    static LONG SpeedCeilingStored(const CLumoAxisBasicParam& record, LONG pulseRate);
    // The highest speed an axis that is not a pulse axis can be given, in display units.
    static double SpeedCeiling(const CLumoAxisBasicParam& record, LONG pulseRate);
    // The lowest bias speed of an axis that is not a pulse axis, in display units.
    static double BiasSpeedMinimum(const CLumoAxisBasicParam& record, UINT moduleType);
    // The range of a speed item in display units; an item without one leaves min and max.
    static void GetMinMaxRange(const CLumoAxisBasicParam& record, UINT moduleType, UINT item, double& min,
                               double& max);
    // Whether each of kCheckedItems, in that order, holds a value inside its range.
    static std::array<bool, kCheckedItemCount> CheckSpeedItems(const CLumoAxisBasicParam& record,
                                                               UINT moduleType);
};
