// The two scale classes of stored integers: factors by unit and the conversion of stored
// bounds to display units. The grid base and the families' limit code share them.
#pragma once

#include <cstdint>

#include "win/WinTypes.h"

namespace scaleclass {

// Class A (speeds): 10 for rpm, else by the whole unit code (pulse 1, mm 100, inch and
// degree 1000); 0 when the code has none.
double ClassAFactor(DWORD speedUnit, DWORD wholeCode);
// Class B (positions) by axis unit: pulse 1, mm 10, inch and degree 100000; 0 for any other.
double ClassBFactor(DWORD axisUnit);
// Class-A bounds in display units; the upper bound of mm is capped at 20000000.0 and that of
// inch and degree at 2000000.0. An unknown unit leaves lo and hi as they are.
void ClassARange(double storedMin, double storedMax, DWORD unitCode, double& lo, double& hi);
// A display position in class-B stored units: pulses truncated, the other units' products
// rounded to the nearest stored unit; FALSE, with `stored` left as it is, for an axis unit
// without factor.
bool ClassBToStored(double value, DWORD axisUnit, int32_t& stored);
// Class-B bounds in display units for an axis unit; an unknown unit leaves lo and hi as they are.
void ClassBRange(double storedMin, double storedMax, DWORD axisUnit, double& lo, double& hi);

} // namespace scaleclass
