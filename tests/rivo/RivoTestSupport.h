// What several Rivo test files share: the module types they set their modules up with, and the
// checked-in parameter files of the Nembo tool.
#pragma once

#include <string>

#include "win/WinTypes.h"

namespace testsupport {

// A Rivo module, and one of the types from 7 on, whose speeds run at the faster pulse rate.
inline constexpr WORD kRivoType = 6;
inline constexpr WORD kFastRivoType = 7;

// The path of a sample file of the Nembo tool.
inline std::string NemboSamplePath(const char* name) {
    return std::string(TOVAN_SOURCE_DIR) + "/samples/nembo/" + name;
}

} // namespace testsupport
