// The byte images of an Axis module's common parameters: the 20-byte PLC block and the
// common records of module classes 0 (44 bytes) and 2 (40 bytes) as their export files hold
// them. They are plain bytes; the record reads and writes them at fixed offsets.
#pragma once

#include "mfc/Archive.h"
#include "win/WinTypes.h"

struct StructAxisCommonParam {
    static constexpr UINT kSize = 20;
    BYTE bytes[kSize] = {};
};

// Other families have records of these names: the Axis family's are its own.
namespace axiscommon {

struct StructCommonParamClass0 {
    static constexpr UINT kSize = 44;
    // One past the last byte the conversion reads.
    static const UINT kUsed;
    BYTE bytes[kSize] = {};
    // Reads up to a whole record into a zeroed buffer; a record that ends before kUsed fails
    // with CArchiveException (end of file).
    void Load(CArchive& ar);
};

struct StructCommonParamClass2 {
    static constexpr UINT kSize = 40;
    static const UINT kUsed;
    BYTE bytes[kSize] = {};
    void Load(CArchive& ar);
};

} // namespace axiscommon
