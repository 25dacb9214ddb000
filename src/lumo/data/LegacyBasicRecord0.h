// The basic-parameter record of an axis of module class 0, as its module export files hold it.
#pragma once

#include "mfc/Archive.h"

struct LegacyBasicRecord0 {
    static constexpr UINT kSize = 176;
    // One past the last byte the conversion reads; the rest of the record is not used.
    static const UINT kUsed;

    BYTE bytes[kSize] = {};

    // Reads up to a whole record into a zeroed buffer; a record that ends before kUsed fails
    // with CArchiveException (end of file).
    void Load(CArchive& ar);
};
