// Where an axis group's values sit in its 48-byte PLC block, and the data versions that
// select its archive layouts. The archive and export records have orders of their own, each
// written once in AxisGroupParam.cpp.
#pragma once

#include "foundation/BlockField.h"
#include "win/WinTypes.h"

namespace axisgroup {

constexpr int kBlockSize = 48;
constexpr int kMemberCount = 4;

constexpr blockfield::Place kEnablePlace = blockfield::At32(0);
// Members 1 to 4 are one byte each from here.
constexpr int kMemberOffset = 4;
constexpr blockfield::Place kSpeedLimitPlace = blockfield::AtF64(8);
constexpr blockfield::Place kGroupIndexPlace = blockfield::At16(40);

static_assert(blockfield::Fits(kEnablePlace, kBlockSize) && blockfield::Fits(kSpeedLimitPlace, kBlockSize) &&
              blockfield::Fits(kGroupIndexPlace, kBlockSize));
static_assert(kMemberOffset + kMemberCount <= kSpeedLimitPlace.offset);
static_assert(!blockfield::Collide(kEnablePlace, kSpeedLimitPlace) &&
              !blockfield::Collide(kSpeedLimitPlace, kGroupIndexPlace));

// A member value 33 to 36 travels as 37 to 40.
constexpr int kMappedFirst = 33;
constexpr int kMappedLast = 36;
constexpr int kMappedShift = 4;
// A block whose first member byte exceeds this holds no group.
constexpr int kMemberByteMax = 40;

// Archive layouts by data version.
constexpr int kVersionUnits = 0x402;
constexpr int kVersionMembers = 0x417;
constexpr int kVersionCoordinates = 0x454;

constexpr int kAxisCountDefault = 4;
constexpr double kSpeedLimitDefault = 20000000.0;
constexpr DWORD kPulsePerRevDefault = 0x20000;
constexpr DWORD kLengthPerRevDefault = 20000;

} // namespace axisgroup
