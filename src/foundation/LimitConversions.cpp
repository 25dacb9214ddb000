/*
 * Converts between stored integers and display units by choosing a scale from the kind and leaving
 * the factors to scaleclass. The two range functions turn a pair of bounds into doubles and return
 * one of them, while MakeInteger goes the other way for a single value. Speeds travel as unsigned
 * bits inside signed integers, so both directions must cast alike.
 */
#include "foundation/LimitConversions.h"

#include <cstdint>

#include "foundation/ScaleClasses.h"
#include "foundation/StoredUnits.h"

namespace limitconv {

double GetMinMax(int kind, LONG min, LONG max, int unitCode, int which) {
    double lo = 0.0, hi = 0.0;
    if (kind == kSpeedKind) {
        // The cast to uint32_t comes before the one to double, so a stored -1 reads as 4294967295
        // for a speed; as a position it stays -1.
        scaleclass::ClassARange(static_cast<double>(static_cast<uint32_t>(min)),
                                static_cast<double>(static_cast<uint32_t>(max)), static_cast<DWORD>(unitCode),
                                lo, hi);
    } else if (kind == kPositionKind) {
        scaleclass::ClassBRange(static_cast<double>(min), static_cast<double>(max),
                                static_cast<DWORD>(unitCode) & 0xFFFF, lo, hi);
    } else {
        return 0.0;
    }
    return which == kWhichMin ? lo : hi;
}

double GetMinMaxExt(int kind, LONGLONG min, LONGLONG max, int unitCode, int which,
                    PositionCode positionCode) {
    double lo = 0.0, hi = 0.0;
    if (kind == kSpeedKind) {
        // Doubles hold integers exactly only up to 2^53, so larger 64-bit bounds may be rounded
        // here.
        scaleclass::ClassARange(static_cast<double>(static_cast<uint64_t>(min)),
                                static_cast<double>(static_cast<uint64_t>(max)), static_cast<DWORD>(unitCode),
                                lo, hi);
    } else if (kind == kPositionKind) {
        // With kAxisUnit the high word is dropped, so 0x20001 is looked up as 1; kWholeCode passes
        // it unchanged.
        const DWORD code = positionCode == PositionCode::kAxisUnit ? static_cast<DWORD>(unitCode) & 0xFFFF
                                                                   : static_cast<DWORD>(unitCode);
        scaleclass::ClassBRange(static_cast<double>(min), static_cast<double>(max), code, lo, hi);
    } else {
        return 0.0;
    }
    return which == kWhichMin ? lo : hi;
}

void MakeInteger(double value, LONG& stored, int kind, int unitCode) {
    if (kind == kSpeedKind) {
        const double factor = scaleclass::ClassAFactor(HIWORD(unitCode), static_cast<DWORD>(unitCode));
        if (factor == 0.0) {
            stored = 0;
            return;
        }
        const double x = value * factor;
        // With factor 1 a value of 1.9 stores 1, while 0.19 with factor 10 gives 1.9 and stores 2.
        // Results above 2147483647 appear negative in the LONG, and GetMinMax's unsigned cast
        // restores them.
        stored = static_cast<LONG>(factor != 1 ? storedunits::RoundToU32(x) : storedunits::TruncToU32(x));
    } else if (kind == kPositionKind) {
        // The result goes through a local so that a failed conversion leaves the caller's value
        // untouched.
        int32_t n = 0;
        if (scaleclass::ClassBToStored(value, static_cast<DWORD>(unitCode) & 0xFFFF, n))
            stored = n;
    }
}

} // namespace limitconv
