// The module types the Lumo tests register: the family's own type 13; type 256, for which the
// basic-parameter grid leaves items out; and the types of the other two module classes whose
// records the documents import.
#pragma once

#include "win/WinTypes.h"

namespace testsupport {

inline constexpr WORD kType13 = 13;
inline constexpr WORD kType256 = 256;
inline constexpr WORD kClass0Type = 0x30;
inline constexpr WORD kClass1Type = 0x230;

} // namespace testsupport
