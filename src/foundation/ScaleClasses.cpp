/*
 * Display values are multiplied by a factor to become stored integers, and stored bounds are
 * divided by it to come back. A factor of 0 marks a unit without one and is tested before use.
 * ClassARange spells out its divisors because two of its branches also cap the upper bound.
 */
#include "foundation/ScaleClasses.h"

#include <algorithm>

#include "foundation/StoredUnits.h"

namespace scaleclass {

double ClassAFactor(DWORD speedUnit, DWORD wholeCode) {
    if (speedUnit == 1)
        return 10.0;
    switch (wholeCode) {
    case 0:
        return 1.0;
    case 1:
        return 100.0;
    case 2:
    case 3:
        return 1000.0;
    default:
        return 0.0;
    }
}

double ClassBFactor(DWORD axisUnit) {
    switch (axisUnit) {
    case 0:
        return 1.0;
    case 1:
        return 10.0;
    case 2:
    case 3:
        return 100000.0;
    default:
        return 0.0;
    }
}

bool ClassBToStored(double value, DWORD axisUnit, int32_t& stored) {
    const double factor = ClassBFactor(axisUnit);
    if (factor == 0.0)
        return false;
    // In unit 1, 0.26 becomes 2.6 and is stored as 3; in unit 0, 2.7 is stored as 2.
    stored = axisUnit == 0 ? storedunits::TruncToI32(value) : storedunits::RoundToI32(value * factor);
    return true;
}

void ClassARange(double a, double b, DWORD unitCode, double& lo, double& hi) {
    if (HIWORD(unitCode) == 1) {
        lo = a / 10;
        hi = b / 10;
    } else if (unitCode == 0) {
        lo = a;
        hi = b;
    } else if (unitCode == 1) {
        lo = a / 100;
        // The largest 32-bit bound, 2147483647, would give 21474836.47 and is cut to the cap.
        hi = std::min(b / 100, 20000000.0);
    } else if (unitCode == 2 || unitCode == 3) {
        lo = a / 1000;
        hi = std::min(b / 1000, 2000000.0);
    }
}

void ClassBRange(double a, double b, DWORD axisUnit, double& lo, double& hi) {
    const double factor = ClassBFactor(axisUnit);
    if (factor != 0.0) {
        lo = a / factor;
        hi = b / factor;
    }
}

} // namespace scaleclass
