// The fields of an Axis module's common parameters, described once.
//
// kFields lists every field with its default, its place in the 20-byte PLC block, its verify
// label and its choice list; defaults, copying, packing and unpacking walk it. The archive
// record, the verify report and the two legacy records each have an order of their own, so
// each is a list of its own below that names the fields of kFields. Index 0 and 1 of an
// encoder item belong to the first and the second encoder.
#pragma once

#include <cstdint>

#include "foundation/BlockField.h"
#include "foundation/FieldTable.h"
#include "win/WinTypes.h"

namespace axiscommon {

enum Field : int {
    EncoderSelect1_0,
    EncoderSelect1_1,
    EncoderSelect2_0,
    EncoderSelect2_1,
    CommonSelect1,
    EncoderUpperLimit_0,
    EncoderUpperLimit_1,
    EncoderLowerLimit_0,
    EncoderLowerLimit_1,
    CommonSelect2,
    EncoderSelect3_0,
    EncoderSelect3_1,
    CommonSelect3,
    CommonSelect4,
    FieldCount,
    NoField = FieldCount
};

inline constexpr int kBlockSize = 20;
// The bit fields all live in the 32-bit word at offset 0; its bits 16-31 are reserved.
inline constexpr int kFlagWord = 0;

using BlockPlace = blockfield::Place;

struct FieldSpec {
    Field field;
    const char* name;
    int32_t def;
    BlockPlace block;
    UINT label;
    UINT list; // 0: the field is shown as a number
};

namespace detail {
constexpr BlockPlace At32(int offset) {
    return blockfield::At32(offset);
}
constexpr BlockPlace InFlags(int shift, int bits) {
    return blockfield::InWord32(kFlagWord, shift, bits);
}
} // namespace detail

using detail::At32;
using detail::InFlags;

inline constexpr FieldSpec kFields[FieldCount] = {
    {EncoderSelect1_0, "EncoderSelect1[0]", 3, InFlags(0, 3), 13137, 13115},
    {EncoderSelect1_1, "EncoderSelect1[1]", 3, InFlags(4, 3), 13139, 13115},
    {EncoderSelect2_0, "EncoderSelect2[0]", 0, InFlags(3, 1), 13138, 13116},
    {EncoderSelect2_1, "EncoderSelect2[1]", 0, InFlags(7, 1), 13140, 13116},
    {CommonSelect1, "CommonSelect1", 0, InFlags(8, 1), 13145, 13117},
    {EncoderUpperLimit_0, "EncoderUpperLimit[0]", INT32_MAX, At32(4), 13141, 0},
    {EncoderUpperLimit_1, "EncoderUpperLimit[1]", INT32_MAX, At32(12), 13143, 0},
    {EncoderLowerLimit_0, "EncoderLowerLimit[0]", INT32_MIN, At32(8), 13142, 0},
    {EncoderLowerLimit_1, "EncoderLowerLimit[1]", INT32_MIN, At32(16), 13144, 0},
    {CommonSelect2, "CommonSelect2", 0, InFlags(10, 1), 13146, 13189},
    // The grid offers a list for it; the verify report shows the number.
    {EncoderSelect3_0, "EncoderSelect3[0]", 0, InFlags(11, 2), 13147, 0},
    {EncoderSelect3_1, "EncoderSelect3[1]", 0, InFlags(13, 2), 13148, 0},
    {CommonSelect3, "CommonSelect3", 0, InFlags(15, 1), 13149, 19419},
    {CommonSelect4, "CommonSelect4", 0, InFlags(9, 1), 13150, 19421},
};

constexpr bool FieldsInOrder() {
    for (int i = 0; i < FieldCount; ++i)
        if (kFields[i].field != i)
            return false;
    return true;
}
static_assert(FieldsInOrder(), "kFields is indexed by Field");

// Archive record, every value 32 bits. `since` 0 marks the nine values of the unversioned
// record, which the versioned record holds too; a versioned entry is present from `since` on
// (the version compared unsigned).
using ArchiveEntry = fieldtable::ArchiveEntry;

inline constexpr ArchiveEntry kArchiveOrder[] = {
    {EncoderSelect1_0, 0, 0},    {EncoderSelect2_0, 0, 0},     {EncoderSelect1_1, 0, 0},
    {EncoderSelect2_1, 0, 0},    {EncoderUpperLimit_0, 0, 0},  {EncoderLowerLimit_0, 0, 0},
    {EncoderUpperLimit_1, 0, 0}, {EncoderLowerLimit_1, 0, 0},  {CommonSelect1, 0, 0},
    {CommonSelect2, 0x322, 0},   {EncoderSelect3_0, 0x427, 0}, {EncoderSelect3_1, 0x427, 0},
    {CommonSelect3, 0x441, 0},   {CommonSelect4, 0x441, 0},
};

// Verify report: every field, in the report's order.
inline constexpr Field kCompareOrder[] = {
    EncoderSelect1_0,    EncoderSelect2_0,    EncoderSelect1_1,    EncoderSelect2_1, EncoderUpperLimit_0,
    EncoderLowerLimit_0, EncoderUpperLimit_1, EncoderLowerLimit_1, CommonSelect1,    CommonSelect2,
    EncoderSelect3_0,    EncoderSelect3_1,    CommonSelect3,       CommonSelect4,
};

inline constexpr UINT kCountLineFormat = 13158;
inline constexpr UINT kNoDifferenceLine = 13166;

// Legacy records of the other module classes: `size` bytes at `offset` (2-byte values
// unsigned) go into `field`. Fields a record lacks keep their defaults.
using fieldtable::Conversion;
using LegacyEntry = fieldtable::LegacyEntry;

inline constexpr UINT kLegacySize0 = 44;
inline constexpr LegacyEntry kLegacyClass0[] = {
    {2, 2, EncoderSelect1_0, NoField, Conversion::Plain},
};

inline constexpr UINT kLegacySize2 = 40;
inline constexpr LegacyEntry kLegacyClass2[] = {
    {0, 4, EncoderSelect1_0, NoField, Conversion::Plain},
    {4, 4, EncoderSelect2_0, NoField, Conversion::Plain},
    {8, 4, EncoderUpperLimit_0, NoField, Conversion::Plain},
    {12, 4, EncoderLowerLimit_0, NoField, Conversion::Plain},
    {16, 4, CommonSelect1, NoField, Conversion::Plain},
    {28, 4, CommonSelect2, NoField, Conversion::Plain},
};

// The table as the shared record routines walk it; every field is a 32-bit value.
struct Traits {
    using Value = int32_t;
    static constexpr int kFieldCount = FieldCount;
    static constexpr fieldtable::Width WidthOf(int) { return fieldtable::Width::I32; }
    static constexpr Value DefaultOf(int f) { return kFields[f].def; }
    static constexpr blockfield::Place PlaceOf(int f) { return kFields[f].block; }
    static constexpr const auto& ArchiveOrder() { return kArchiveOrder; }
};

} // namespace axiscommon
