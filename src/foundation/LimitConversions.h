// The conversions between a speed or position in display units and the scaled integer a
// module stores, as the families' parameter documents export them. Kind 1 is the speed scale,
// kind 2 the position scale (see gridkit/ScaleClasses.h for the factors); every other kind
// converts nothing.
#pragma once

#include "win/WinTypes.h"

namespace limitconv {

constexpr int kSpeedKind = 1;
constexpr int kPositionKind = 2;
// `which` 1 asks for the lower bound, anything else for the upper.
constexpr int kWhichMin = 1;
constexpr int kWhichMax = 0;

// Which part of the unit code a 64-bit position bound goes by.
enum class PositionCode { kAxisUnit, kWholeCode };

// One stored bound in display units: speeds read unsigned under the whole unit code, positions
// signed under its low word; 0.0 for any other kind or a unit without factor.
double GetMinMax(int kind, LONG min, LONG max, int unitCode, int which);
// The same for 64-bit bounds.
double GetMinMaxExt(int kind, LONGLONG min, LONGLONG max, int unitCode, int which, PositionCode positionCode);
// A display value in stored units: speeds saturate to the unsigned 32-bit range (below zero
// 0), pulses are truncated and the other units rounded to the nearest stored unit, negative
// positions mirroring positive ones; a unit without factor stores 0 for a speed and leaves
// `stored` for a position, as does any other kind.
void MakeInteger(double value, LONG& stored, int kind, int unitCode);

} // namespace limitconv
