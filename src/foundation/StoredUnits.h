// Conversion of a display value, already multiplied by its unit's factor, to the integer a
// module stores: the only place where a double becomes a stored integer, so that no caller
// meets an undefined conversion.
//
// Truncation (TruncTo*) goes toward zero. NaN gives 0; a value at or beyond the type's range
// gives the type's nearest limit, so +inf gives the maximum, -inf the minimum, and every
// negative value 0 for the unsigned types. The limits are 2^31, 2^32, 2^63 and 2^64, all exact
// in a double.
//
// Rounding (RoundTo*) goes to the nearest stored unit, from the truncation: above zero a value
// more than half a unit above its truncation goes up by one, exactly half a unit stays; below
// zero the rule is mirrored (more than half a unit below goes down, exactly half stays). The
// result never passes the type's limits; NaN gives 0.
//
// PowerOfTen works in single precision, one multiplication or division by 10 per step, as the
// modules compute their unit multipliers.
#pragma once

#include <cstdint>

namespace storedunits {

int32_t TruncToI32(double x);
uint32_t TruncToU32(double x);
int64_t TruncToI64(double x);
uint64_t TruncToU64(double x);

int32_t RoundToI32(double x);
uint32_t RoundToU32(double x);
int64_t RoundToI64(double x);
uint64_t RoundToU64(double x);

// 10 raised to `exponent` in single precision: exact for the exponents a unit multiplier holds
// (0 to 3); the steps stop at 64 either way, long after the result became infinite or zero.
float PowerOfTen(int exponent);

} // namespace storedunits
