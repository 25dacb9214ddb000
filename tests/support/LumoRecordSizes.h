// Sizes of the Lumo profile's bytes that several tests lay out by hand: the PLC block of a
// profile and a step's record in an archive.
#pragma once

#include <cstddef>

namespace testsupport {

inline constexpr size_t kProfileBytes = 9600;
inline constexpr size_t kStepRecord = 58;

} // namespace testsupport
