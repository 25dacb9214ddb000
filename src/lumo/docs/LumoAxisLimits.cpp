/*
 * Works out the speed range an axis may use and tests the stored speeds against it. The module
 * type gives a pulse rate, the axis's mechanics turn that rate into a ceiling, and GetMinMaxRange
 * combines the ceiling with the record's own speeds into display bounds. CheckSpeedItems takes
 * most of those bounds back to stored integers and compares the record with them. The scale
 * conversions themselves are handed to limitconv, so both directions must be given the same kind
 * and unit code.
 */
#include "lumo/docs/LumoAxisLimits.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/LimitConversions.h"
#include "foundation/StoredUnits.h"
#include "gridkit/RoundDigits.h"

namespace {

constexpr UINT kModuleType256 = 256;
constexpr double kRpmSpeedCap = 100000.0;

// Only the low word selects the unit: a code of 0x00010000 counts as unit 0, the pulse axis, just
// as plain 0 does.
int AxisUnitOf(const CLumoAxisBasicParam& record) {
    return record.GetUnit() & 0xFFFF;
}

} // namespace

double CLumoAxisLimits::GetMinMax(int kind, LONG min, LONG max, int unitCode, int which) {
    return limitconv::GetMinMax(kind, min, max, unitCode, which);
}

double CLumoAxisLimits::GetMinMaxExt(int kind, LONGLONG min, LONGLONG max, int unitCode, int which) {
    return limitconv::GetMinMaxExt(kind, min, max, unitCode, which, limitconv::PositionCode::kWholeCode);
}

void CLumoAxisLimits::MakeInteger(double value, LONG& stored, int kind, int unitCode) {
    limitconv::MakeInteger(value, stored, kind, unitCode);
}

LONG CLumoAxisLimits::PulseRateLimit(UINT moduleType) {
    // This test has to come first, since 256 also satisfies the comparison with 10 below and would
    // then get 4000000.
    if (moduleType == kModuleType256)
        return 2000000;
    return moduleType >= 10 ? 4000000 : 500000;
}

// The early return casts the largest unsigned value to LONG, which gives -1; the speed scale reads
// it back unsigned as 4294967295.
LONG CLumoAxisLimits::SpeedCeilingStored(const CLumoAxisBasicParam& record, LONG pulseRate) {
    const uint32_t pulsesPerRev = static_cast<uint32_t>(record.GetPulsePerRev());
    // Without pulses per revolution the pulse rate says nothing: the display cap stays.
    if (pulsesPerRev == 0)
        return static_cast<LONG>(std::numeric_limits<uint32_t>::max());
    const float N = static_cast<float>(pulsesPerRev);
    const float T = static_cast<float>(static_cast<uint32_t>(record.GetTravelPerRev()));
    const float P = storedunits::PowerOfTen(record.GetUnitMultiplier());
    const float Lf = static_cast<float>(pulseRate);
    // Pulses per second over pulses per revolution, times travel, times 60 gives travel per
    // minute, and a stored unit is 100 of these. With T = 10, P = 1, N = 1000 and a rate of
    // 500000, v is 300000 and the result 3000. Regrouping the factors can change the float
    // rounding and so the truncated result.
    const float v = 60.0f * T * P * Lf / N;
    return storedunits::TruncToI32(v / 100.0f);
}

// Speed unit 1 takes its ceiling straight from the pulse rate and ignores travel. Any other speed
// unit goes through SpeedCeilingStored and the display conversion.
double CLumoAxisLimits::SpeedCeiling(const CLumoAxisBasicParam& record, LONG pulseRate) {
    const int axisUnit = AxisUnitOf(record);
    if (record.GetSpeedUnit() != 1) {
        const LONG raw = SpeedCeilingStored(record, pulseRate);
        return GetMinMax(kSpeedKind, raw, raw, axisUnit, kWhichMax);
    }
    const uint32_t pulsesPerRev = static_cast<uint32_t>(record.GetPulsePerRev());
    if (pulsesPerRev == 0)
        return kRpmSpeedCap;
    const float N = static_cast<float>(pulsesPerRev);
    const float Lf = static_cast<float>(pulseRate);
    const float v = Lf * 600.0f / N;
    // This is 100 times the t computed below: a rate of 500000 with N = 1000 gives 3000000 against
    // t = 30000. It needs 64 bits, because a rate of 4000000 with N = 1 already gives 24000000000.
    const LONGLONG raw = storedunits::TruncToI64(v * 10.0f);
    const double c = GetMinMaxExt(kSpeedKind, raw, raw, axisUnit, kWhichMax);
    const float t = (Lf * 60.0f) / N;
    // When the converted bound reaches the speed the pulse rate allows, that speed is used
    // instead, rounded down so that the ceiling does not go past it. The fixed cap is applied last
    // and bounds both cases.
    const double ceiling = c >= t ? static_cast<double>(RoundDownDigits(t, 1)) : c;
    return std::min(ceiling, kRpmSpeedCap);
}

double CLumoAxisLimits::BiasSpeedMinimum(const CLumoAxisBasicParam& record, UINT moduleType) {
    if (record.GetSpeedUnit() == 1)
        return 1.0;
    const int axisUnit = AxisUnitOf(record);
    LONG stored = 1;
    const uint32_t pulsesPerRev = static_cast<uint32_t>(record.GetPulsePerRev());
    // Module type 256 needs at least one stored unit of travel per pulse period; without pulses
    // per revolution that cannot be worked out and the minimum of one stored unit stays.
    if (moduleType == kModuleType256 && pulsesPerRev != 0) {
        const float N = static_cast<float>(pulsesPerRev);
        const float T = static_cast<float>(static_cast<uint32_t>(record.GetTravelPerRev()));
        const float P = storedunits::PowerOfTen(record.GetUnitMultiplier());
        const float y = axisUnit == 1 ? 60.0f * T * P / (N * 1000.0f) : 60.0f * T * P / N;
        // Rounding up keeps the minimum from falling below the speed of one pulse per second. With
        // an axis unit other than 1, T = 10050, P = 1 and N = 1000, y is 603, and 6.03 becomes 7
        // where truncation would give 6.
        stored = static_cast<LONG>(storedunits::TruncToU32(RoundUpDigits(y / 100.0f, 0)));
    }
    return GetMinMax(kSpeedKind, stored, stored, axisUnit, kWhichMin);
}

// The bounds are built in lo and hi and handed over only after the switch, which is how the
// default case leaves the caller's values alone. The record's own speed limit caps every item
// except the limit itself, so changing that limit moves the other ranges.
void CLumoAxisLimits::GetMinMaxRange(const CLumoAxisBasicParam& r, UINT moduleType, UINT item, double& min,
                                     double& max) {
    const LONG pulseRate = PulseRateLimit(moduleType);
    const int axisUnit = AxisUnitOf(r);
    const bool pulseAxis = axisUnit == 0;
    auto lower = [&](int value) { return GetMinMax(kSpeedKind, value, value, axisUnit, kWhichMin); };
    auto upper = [&](int value) { return GetMinMax(kSpeedKind, value, value, axisUnit, kWhichMax); };
    const double speedLimit = upper(r.GetSpeedLimit());

    double lo = 0.0, hi = 0.0;
    switch (item) {
    case kItemBias:
        if (pulseAxis) {
            lo = 1;
            hi = pulseRate;
        } else {
            hi = SpeedCeiling(r, pulseRate);
            lo = BiasSpeedMinimum(r, moduleType);
        }
        hi = std::min(hi, speedLimit);
        break;
    case kItemLimit:
        if (pulseAxis) {
            lo = 1;
            hi = pulseRate;
        } else {
            lo = lower(1);
            hi = SpeedCeiling(r, pulseRate);
        }
        // A ceiling below one stored unit would turn the range round; lo then follows hi down.
        lo = std::min(lo, hi);
        break;
    case kItemManualHigh:
    case kItemOriginHigh: {
        const int low = item == kItemManualHigh ? r.GetManualLowSpeed() : r.GetOriginLowSpeed();
        // A high speed may go below neither its matching low speed nor the bias speed, so the
        // larger of the two is the lower bound.
        lo = std::max(lower(low), lower(r.GetBiasSpeed()));
        hi = pulseAxis ? speedLimit : SpeedCeiling(r, pulseRate);
        hi = std::min(hi, speedLimit);
        // If the speed limit lies under that bound, the range shrinks to the single value hi.
        lo = std::min(lo, hi);
        break;
    }
    case kItemManualLow:
    case kItemOriginLow: {
        const int high = item == kItemManualLow ? r.GetManualHighSpeed() : r.GetOriginHighSpeed();
        lo = lower(r.GetBiasSpeed());
        hi = upper(high);
        // A high speed set below the bias would give an empty range: with bias 100, high 50 and
        // limit 1000, hi is raised to 100. The speed limit is applied afterwards and has the last
        // word.
        hi = std::max(hi, lo);
        hi = std::min(hi, speedLimit);
        break;
    }
    case kItemManual48: {
        const int low = std::max(r.GetBiasSpeed(), 1);
        // This item stops at 65535 stored units even if the axis allows more, so a limit of 100000
        // still gives 65535.
        const int high = std::min(r.GetSpeedLimit(), 65535);
        lo = lower(low);
        hi = upper(high);
        lo = std::min(lo, hi);
        break;
    }
    default:
        return;
    }
    min = lo;
    max = hi;
}

// Comparisons are made in stored units, because the record holds integers and display bounds are
// doubles.
std::array<bool, CLumoAxisLimits::kCheckedItemCount>
CLumoAxisLimits::CheckSpeedItems(const CLumoAxisBasicParam& r, UINT moduleType) {
    const bool type256 = moduleType == kModuleType256;
    const int axisUnit = AxisUnitOf(r);
    auto stored = [&](double display) {
        LONG value = 0;
        MakeInteger(display, value, kSpeedKind, axisUnit);
        return value;
    };
    auto range = [&](UINT item, LONG& lo, LONG& hi) {
        double dlo = 0.0, dhi = 0.0;
        GetMinMaxRange(r, moduleType, item, dlo, dhi);
        lo = stored(dlo);
        hi = stored(dhi);
    };
    // Each call of range overwrites this one pair, so every check must stand directly after the
    // call that fills it.
    LONG lo = 0, hi = 0;

    range(kItemBias, lo, hi);
    const int bias = r.GetBiasSpeed();
    // The lower bound counts only for module type 256; with other types a bias speed of 0 passes.
    const bool biasValid = type256 ? (lo <= bias && bias <= hi) : bias <= hi;

    range(kItemLimit, lo, hi);
    const bool limitValid = r.GetSpeedLimit() <= hi;

    range(kItemManualHigh, lo, hi);
    const bool manualHighValid = lo <= r.GetManualHighSpeed() && r.GetManualHighSpeed() <= hi;
    range(kItemOriginHigh, lo, hi);
    const bool originHighValid = lo <= r.GetOriginHighSpeed() && r.GetOriginHighSpeed() <= hi;

    // The low speeds are tested directly on the stored fields, without GetMinMaxRange: bias <=
    // low, low <= high and low <= limit. The casts make the test unsigned, so a stored -1 counts
    // as 4294967295. With bias 10, high 200 and limit 100, a low speed of 50 is valid and 150 is
    // not.
    const DWORD uBias = static_cast<DWORD>(r.GetBiasSpeed());
    const DWORD uLimit = static_cast<DWORD>(r.GetSpeedLimit());
    const DWORD manualHigh = static_cast<DWORD>(r.GetManualHighSpeed());
    const DWORD manualLow = static_cast<DWORD>(r.GetManualLowSpeed());
    const bool manualLowValid = manualHigh >= manualLow && manualLow >= uBias && uLimit >= manualLow;
    const DWORD originHigh = static_cast<DWORD>(r.GetOriginHighSpeed());
    const DWORD originLow = static_cast<DWORD>(r.GetOriginLowSpeed());
    const bool originLowValid = originHigh >= originLow && originLow >= uBias && uLimit >= originLow;

    range(kItemManual48, lo, hi);
    const bool manual48Valid = lo <= r.GetManualSpeed48() && r.GetManualSpeed48() <= hi;

    // In the order of kCheckedItems.
    return {biasValid,      limitValid,     manualHighValid, originHighValid,
            manualLowValid, originLowValid, manual48Valid};
}
