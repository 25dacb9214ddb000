/*
 * Works out the allowed range of an axis's speed items in display units and tests stored speeds
 * against it. GetMinMaxRange takes an item's bounds from SpeedBound, from the speed limit or from
 * the paired speed, and Lower and Upper convert stored values for display. CheckSpeedItems turns
 * such ranges back into stored integers and compares there, except for manual speed 2, which it
 * compares directly with manual speed 1 and the limit.
 */
#include "axis/docs/AxisLimits.h"

#include <algorithm>
#include <cstdint>

#include "foundation/LimitConversions.h"
#include "foundation/StoredUnits.h"
#include "gridkit/RoundDigits.h"

namespace {

constexpr LONG kPulseRate = 20000000;
constexpr LONG kStdPulseRate = 2147483647;
constexpr float kPulseRateF = 20000000.0f;
// A float cannot hold 2147483647; the nearest value is 2147483648, which is also what SpeedBound
// gets when it casts kStdPulseRate.
constexpr float kStdPulseRateF = 2147483648.0f;
constexpr double kMmCap = 20000000.0;
constexpr double kInchDegreeCap = 2000000.0;
constexpr double kRpmCap = 100000.0;

double Lower(LONG stored, int axisUnit) {
    return limitconv::GetMinMax(limitconv::kSpeedKind, stored, stored, axisUnit, limitconv::kWhichMin);
}

double Upper(LONG stored, int axisUnit) {
    return limitconv::GetMinMax(limitconv::kSpeedKind, stored, stored, axisUnit, limitconv::kWhichMax);
}

// The highest speed of an axis in mm, inch or degree for the pulse rate `H` (`pulseRate` in
// single precision, for the rpm ceiling), in display units. Without pulses per revolution
// nothing bounds the speed but the unit's display cap.
double SpeedBound(const CAxisBasicParam& r, LONG H, float pulseRate) {
    const int axisUnit = CAxisLimits::AxisUnitOf(r);
    const uint32_t pulsesPerRev = static_cast<uint32_t>(r.GetPulsePerRev());
    const bool rpm = r.GetSpeedUnit() == 1;
    const double cap = rpm ? kRpmCap : axisUnit == 1 ? kMmCap : kInchDegreeCap;
    // This return also keeps the divisions by B below from dividing by zero.
    if (pulsesPerRev == 0)
        return cap;
    const float B = static_cast<float>(pulsesPerRev);
    const float Hf = static_cast<float>(H);
    if (!rpm) {
        const float C = static_cast<float>(static_cast<uint32_t>(r.GetTravelPerRev()));
        const float P = storedunits::PowerOfTen(r.GetBasicSelect2());
        // With C = 10, P = 1, H = 20000000 and B = 10000, M is 1200000 and the stored bound m is
        // 12000. The fraction is cut off, not rounded, so the bound never comes out higher than
        // the computed value.
        const float M = 60.0f * C * P * Hf / B;
        const LONG m = static_cast<LONG>(storedunits::TruncToU32(M / 100.0f));
        return std::min(Upper(m, axisUnit), cap);
    }
    const float M = Hf * 600.0f / B;
    const LONGLONG m = storedunits::TruncToI64(M * 10.0f);
    double max = limitconv::GetMinMaxExt(limitconv::kSpeedKind, m, m, axisUnit, limitconv::kWhichMax,
                                         limitconv::PositionCode::kAxisUnit);
    // R is the ceiling in rpm straight from the pulse rate: 20000000 pulses and B = 20000 give
    // 60000. A converted maximum at or above R is replaced by R rounded down to one decimal. With
    // B = 10000, R is 120000 and the final cap of 100000 decides.
    const float R = 60.0f * pulseRate / B;
    if (max >= R)
        max = RoundDownDigits(R, 1);
    else if (max > kRpmCap)
        max = kRpmCap;
    return std::min(max, kRpmCap);
}

} // namespace

int CAxisLimits::AxisUnitOf(const CAxisBasicParam& record) {
    return record.GetUnit() & 0xFFFF;
}

void CAxisLimits::GetMinMaxRange(const CAxisBasicParam& r, bool stdModule, UINT item, double& min,
                                 double& max) {
    const int axisUnit = AxisUnitOf(r);
    const bool pulseAxis = axisUnit == 0;
    const LONG H = stdModule ? kStdPulseRate : kPulseRate;
    const float L = stdModule ? kStdPulseRateF : kPulseRateF;
    const LONG V = r.GetSpeedLimit();

    double lo = 0.0, hi = 0.0;
    switch (item) {
    case kItemSpeedLimit:
        if (pulseAxis) {
            lo = 1;
            hi = H;
        } else {
            lo = Lower(1, axisUnit);
            hi = SpeedBound(r, H, L);
        }
        lo = std::min(lo, hi);
        break;
    case kItemManualSpeed1:
    case kItemOriginSpeed1: {
        const bool origin = item == kItemOriginSpeed1;
        if (pulseAxis) {
            // On a pulse axis the faster speed may not go below its slower partner, so the
            // partner's stored value is the lower bound. A partner of 0 narrows the range to 1.
            const LONG low = origin ? r.GetOriginSpeed2() : r.GetManualSpeed2();
            if (low == 0) {
                lo = hi = 1;
            } else {
                lo = Lower(low, axisUnit);
                hi = Upper(V, axisUnit);
            }
        } else {
            lo = Lower(1, axisUnit);
            // The origin speed is bounded by kPulseRate whatever the module variant; only manual
            // speed 1 follows the higher rate of a standard module.
            hi = origin ? SpeedBound(r, kPulseRate, kPulseRateF) : SpeedBound(r, H, L);
        }
        hi = std::min(hi, Upper(V, axisUnit));
        lo = std::min(lo, hi);
        break;
    }
    case kItemManualSpeed2:
    case kItemOriginSpeed2: {
        const LONG high = item == kItemManualSpeed2 ? r.GetManualSpeed1() : r.GetOriginSpeed1();
        lo = Lower(1, axisUnit);
        hi = std::max(Upper(high, axisUnit), lo);
        hi = std::min(hi, Upper(V, axisUnit));
        break;
    }
    case kItemManualSpeed3: {
        // The comparison is unsigned, so a limit with its top bit set counts as large and not as
        // negative. A limit of 100000 gives 65535, one of 500 stays 500.
        const DWORD high = std::min(static_cast<DWORD>(V), static_cast<DWORD>(65535));
        lo = Lower(1, axisUnit);
        hi = Upper(static_cast<LONG>(high), axisUnit);
        lo = std::min(lo, hi);
        break;
    }
    default:
        return;
    }
    min = lo;
    max = hi;
}

std::array<bool, CAxisLimits::kCheckedItemCount> CAxisLimits::CheckSpeedItems(const CAxisBasicParam& r,
                                                                              bool stdModule) {
    const int axisUnit = AxisUnitOf(r);
    auto stored = [&](double display) {
        LONG value = 0;
        limitconv::MakeInteger(display, value, limitconv::kSpeedKind, axisUnit);
        return value;
    };
    auto range = [&](UINT item, LONG& lo, LONG& hi) {
        double dlo = 0.0, dhi = 0.0;
        GetMinMaxRange(r, stdModule, item, dlo, dhi);
        // Bounds go back to stored integers because the record's speeds are integers too;
        // comparing in display units would bring in rounding differences.
        lo = stored(dlo);
        hi = stored(dhi);
    };
    LONG lo = 0, hi = 0;

    range(kItemSpeedLimit, lo, hi);
    // Only the upper bound is tested for the speed limit.
    const bool limitValid = hi >= r.GetSpeedLimit();

    range(kItemManualSpeed1, lo, hi);
    const LONG manual1 = r.GetManualSpeed1();
    const bool manual1Valid = lo <= manual1 && manual1 <= hi;

    const DWORD uManual1 = static_cast<DWORD>(r.GetManualSpeed1());
    const DWORD uManual2 = static_cast<DWORD>(r.GetManualSpeed2());
    const DWORD uLimit = static_cast<DWORD>(r.GetSpeedLimit());
    // Both conditions are needed: with manual speed 1 at 3000 and a limit of 2000, a value of 2500
    // passes the first and fails the second. Zero passes both.
    const bool manual2Valid = uManual2 <= uManual1 && uManual2 <= uLimit;

    range(kItemManualSpeed3, lo, hi);
    const LONG manual3 = r.GetManualSpeed3();
    const bool manual3Valid = lo <= manual3 && manual3 <= hi;

    return {limitValid, manual1Valid, manual2Valid, manual3Valid};
}
