// The byte images of an Axis axis's positioning data: the 24-byte PLC step, the 9600-byte
// positioning-data block of 400 steps, and the step records of module classes 0 (40 bytes)
// and 2 (58 bytes, the layout of the archive record) as their export files hold them. They
// are plain bytes; the steps read and write them at fixed offsets.
#pragma once

#include "mfc/Archive.h"
#include "win/WinTypes.h"

struct StructAxisProfileStep {
    static constexpr UINT kSize = 24;
    BYTE bytes[kSize] = {};
};

struct StructAxisProfileData {
    static constexpr int kStepCount = 400;
    static constexpr UINT kSize = kStepCount * StructAxisProfileStep::kSize;
    BYTE bytes[kSize] = {};
};

// Other families have records of these names: the Axis family's are its own.
namespace axisstep {

struct StructProfileStepClass0 {
    static constexpr UINT kSize = 40;
    // One past the last byte the conversion reads.
    static const UINT kUsed;
    BYTE bytes[kSize] = {};
    // Reads up to a whole record into a zeroed buffer; a record that ends before kUsed fails
    // with CArchiveException (end of file).
    void Load(CArchive& ar);
};

struct StructProfileStepClass2 {
    static constexpr UINT kSize = 58;
    static const UINT kUsed;
    BYTE bytes[kSize] = {};
    void Load(CArchive& ar);
};

} // namespace axisstep
