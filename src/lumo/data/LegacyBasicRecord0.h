// The basic-parameter record of an axis of module class 0, as its module export files hold it.
#pragma once

#include "mfc/Archive.h"

struct LegacyBasicRecord0 {
    static constexpr UINT kSize = 176;

    BYTE bytes[kSize] = {};

    // Reads one whole record; a record that ends early fails with CArchiveException
    // (end of file), leaving the bytes not delivered zero.
    void Load(CArchive& ar);
};
