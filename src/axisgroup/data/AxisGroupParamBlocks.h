// The byte image of one axis group's PLC parameter block, little-endian.
#pragma once

#include "win/WinTypes.h"

struct StructAxisGroupParam {
    BYTE bytes[48];
};
