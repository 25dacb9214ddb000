// The module type and data version the Motion document tests give the module they set up.
#pragma once

#include "win/WinTypes.h"

namespace testsupport {

inline constexpr WORD kMotionModuleType = 0x640;
inline constexpr int kMotionModuleVersion = 0x425; // the version whose axis record is 156 bytes

} // namespace testsupport
