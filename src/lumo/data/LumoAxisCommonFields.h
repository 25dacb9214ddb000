// The fields of a Lumo module's common parameters, described once.
//
// kFields lists every field in declaration order with its default, its place in the 12-byte
// PLC block, its verify label and its choice list; defaults, copying, packing and unpacking
// walk it. The archive record, the verify report and the two legacy records each have an
// order of their own, so each is a list of its own below that names the fields of kFields.
#pragma once

#include <cstdint>

#include "foundation/BlockField.h"
#include "foundation/FieldTable.h"
#include "win/WinTypes.h"

namespace lumocommon {

enum Field : int {
    CommonChoice2,
    CommonChoice3,
    CommonChoice6,
    CommonUpperLimit,
    CommonLowerLimit,
    CommonChoice1,
    CommonChoice7,
    CommonChoice8,
    CommonChoice10,
    CommonChoice9,
    FieldCount,
    NoField = FieldCount
};

inline constexpr int kBlockSize = 12;
// The bit fields all live in the 32-bit word at offset 0.
inline constexpr int kFlagWord = 0;

using BlockPlace = blockfield::Place;

struct FieldSpec {
    Field field;
    const char* name;
    int32_t def;
    BlockPlace block;
    UINT label;
    UINT list; // 0: the field is a number, shown as such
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
    {CommonChoice2, "CommonChoice2", 3, InFlags(0, 3), 19128, 19115},
    {CommonChoice3, "CommonChoice3", 0, InFlags(3, 1), 19129, 19116},
    {CommonChoice6, "CommonChoice6", 0, InFlags(8, 1), 19132, 19117},
    {CommonUpperLimit, "CommonUpperLimit", INT32_MAX, At32(4), 19130, 0},
    {CommonLowerLimit, "CommonLowerLimit", INT32_MIN, At32(8), 19131, 0},
    {CommonChoice1, "CommonChoice1", 0, InFlags(15, 1), 19127, 19124},
    {CommonChoice7, "CommonChoice7", 0, InFlags(9, 1), 19133, 19400},
    {CommonChoice8, "CommonChoice8", 0, InFlags(10, 1), 19134, 13189},
    {CommonChoice10, "CommonChoice10", 0, InFlags(7, 1), 19138, 19450},
    {CommonChoice9, "CommonChoice9", 0, InFlags(11, 2), 19135, 19414},
};

constexpr bool FieldsInOrder() {
    for (int i = 0; i < FieldCount; ++i)
        if (kFields[i].field != i)
            return false;
    return true;
}
static_assert(FieldsInOrder(), "kFields is indexed by Field");

// Archive record. `since` 0 marks the six values of the unversioned record, which the
// versioned record holds too; a versioned entry is present from `since` on.
using ArchiveEntry = fieldtable::ArchiveEntry;

inline constexpr ArchiveEntry kArchiveOrder[] = {
    {CommonChoice2, 0, 0},     {CommonChoice3, 0, 0},     {CommonUpperLimit, 0, 0},
    {CommonLowerLimit, 0, 0},  {CommonChoice6, 0, 0},     {CommonChoice1, 0, 0},
    {CommonChoice7, 0x320, 0}, {CommonChoice8, 0x321, 0}, {CommonChoice10, 0x426, 0},
    {CommonChoice9, 0x427, 0},
};

// Verify report: every field, in the report's order.
inline constexpr Field kCompareOrder[] = {
    CommonChoice1, CommonChoice2, CommonChoice3, CommonUpperLimit, CommonLowerLimit,
    CommonChoice6, CommonChoice7, CommonChoice8, CommonChoice10,   CommonChoice9,
};

inline constexpr UINT kCountLineFormat = 13158;
inline constexpr UINT kNoDifferenceLine = 13166;

// Legacy records of the other module classes: `size` bytes at `offset` (2-byte values
// unsigned) go into `field`, converted as `conversion` says. Fields a record lacks keep
// their defaults.
using fieldtable::Conversion;
using LegacyEntry = fieldtable::LegacyEntry;

inline constexpr UINT kLegacySize0 = 44;
inline constexpr LegacyEntry kLegacyClass0[] = {
    {0, 2, CommonChoice1, NoField, Conversion::Plain},
    {2, 2, CommonChoice2, NoField, Conversion::LessOneUnlessZero},
};

inline constexpr UINT kLegacySize1 = 56;
inline constexpr LegacyEntry kLegacyClass1[] = {
    {0, 4, CommonChoice2, NoField, Conversion::Plain},
    {4, 4, CommonChoice3, NoField, Conversion::Plain},
    {16, 4, CommonUpperLimit, NoField, Conversion::Plain},
    {20, 4, CommonLowerLimit, NoField, Conversion::Plain},
    {32, 4, CommonChoice6, NoField, Conversion::Plain},
    {36, 4, CommonChoice8, NoField, Conversion::Plain},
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

} // namespace lumocommon
