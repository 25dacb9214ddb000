// The basic-parameter record of an axis of module class 1, as its module export files hold it.
// The stored record grew with the file's version; the buffer always has room for the longest
// form, and the bytes past a shorter record stay zero.
#pragma once

#include "mfc/Archive.h"

struct LegacyBasicRecord1 {
    static constexpr UINT kSize = 262;

    BYTE bytes[kSize] = {};

    // The number of bytes a record occupies in a file of `version`.
    static UINT StoredLength(UINT version);

    // One past the last byte the conversion reads from a record of `version`.
    static UINT UsedLength(UINT version);

    // Zero-fills the buffer and reads up to StoredLength(version) bytes; a record that ends
    // before UsedLength(version) fails with CArchiveException (end of file).
    void Load(CArchive& ar, UINT version);
};
