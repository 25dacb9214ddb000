// The basic-parameter record of an axis of module class 2, as the export files of that class
// hold it. Several families import it, so its byte image is shared; each family reads the
// fields it needs at their offsets. Older files hold it shortened at its end
// (foundation/LegacyShortening.h), and the bytes past a shorter record stay zero.
#pragma once

#include "win/WinTypes.h"

struct StructBasicParamClass2 {
    static constexpr UINT kSize = 272;
    BYTE bytes[kSize] = {};
};
