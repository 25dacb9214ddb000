// The byte image of one axis group's PLC parameter block, little-endian.
#pragma once

#include "win/WinTypes.h"

#pragma GCC visibility push(default)

struct StructAxisGroupParam {
    BYTE bytes[48];
};

#pragma GCC visibility pop
