// The doubles that are no finite number, as the grid tests offer them to the texts and the
// conversions.
#pragma once

#include <limits>

namespace testsupport {

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace testsupport
