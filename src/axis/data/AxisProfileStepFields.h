// The fields of one Axis positioning step, described once.
//
// kFields lists every field in declaration order with its width and its place in the
// 24-byte PLC step; defaults (all 0), copying, packing and unpacking walk it. The archive
// record (which is also module class 2's record), the verify report and module class 0's
// record each have an order of their own, so each is a list of its own below.
//
// All fields are held as 32-bit values; a U16 field only ever holds 0 .. 65535 and the U32
// field keeps its bits in the signed slot.
#pragma once

#include <cstdint>

#include "foundation/BlockField.h"
#include "foundation/FieldTable.h"
#include "win/WinTypes.h"

namespace axisstep {

enum Field : int {
    StepPosition1,
    StepPosition2,
    StepSpeed,
    StepValue2,
    StepValue1,
    StepAxisMask,
    StepSelect10,
    StepValue3,
    StepSelect2,
    StepSelect3,
    StepSelect4,
    StepSelect1,
    StepSelect8,
    StepSelect5,
    StepSelect6,
    StepSelect7,
    StepSelect9,
    FieldCount,
    NoField = FieldCount
};

using Width = fieldtable::Width;

inline constexpr int kBlockSize = 24;
// The bit fields all live in the 16-bit flag word at offset 22; its bit 15 is reserved.
inline constexpr int kFlagWord = 22;

using BlockPlace = blockfield::Place;

struct FieldSpec {
    Field field;
    const char* name;
    Width width;
    BlockPlace block;
};

namespace detail {
constexpr BlockPlace At32(int offset) {
    return blockfield::At32(offset);
}
constexpr BlockPlace At16(int offset) {
    return blockfield::At16(offset);
}
constexpr BlockPlace InFlags(int shift, int bits) {
    return blockfield::InWord16(kFlagWord, shift, bits);
}
} // namespace detail

using detail::At16;
using detail::At32;
using detail::InFlags;

inline constexpr FieldSpec kFields[FieldCount] = {
    {StepPosition1, "StepPosition1", Width::I32, At32(0)},
    {StepPosition2, "StepPosition2", Width::I32, At32(4)},
    {StepSpeed, "StepSpeed", Width::U32, At32(8)},
    {StepValue2, "StepValue2", Width::U16, At16(12)},
    {StepValue1, "StepValue1", Width::U16, At16(14)},
    {StepAxisMask, "StepAxisMask", Width::U16, At16(16)},
    {StepSelect10, "StepSelect10", Width::U16, At16(18)},
    {StepValue3, "StepValue3", Width::U16, At16(20)},
    {StepSelect2, "StepSelect2", Width::I32, InFlags(1, 3)},
    {StepSelect3, "StepSelect3", Width::I32, InFlags(4, 1)},
    {StepSelect4, "StepSelect4", Width::I32, InFlags(5, 2)},
    {StepSelect1, "StepSelect1", Width::I32, InFlags(0, 1)},
    {StepSelect8, "StepSelect8", Width::I32, InFlags(14, 1)},
    {StepSelect5, "StepSelect5", Width::I32, InFlags(8, 2)},
    {StepSelect6, "StepSelect6", Width::I32, InFlags(10, 2)},
    {StepSelect7, "StepSelect7", Width::I32, InFlags(12, 2)},
    {StepSelect9, "StepSelect9", Width::I32, InFlags(7, 1)},
};

constexpr bool FieldsInOrder() {
    for (int i = 0; i < FieldCount; ++i)
        if (kFields[i].field != i)
            return false;
    return true;
}
static_assert(FieldsInOrder(), "kFields is indexed by Field");

// Archive record, 58 bytes, each field at its own width; it has no version gates.
inline constexpr fieldtable::ArchiveEntry kArchiveOrder[] = {
    {StepPosition1, 0, 0}, {StepPosition2, 0, 0}, {StepSpeed, 0, 0},    {StepValue2, 0, 0},
    {StepValue1, 0, 0},    {StepAxisMask, 0, 0},  {StepSelect10, 0, 0}, {StepValue3, 0, 0},
    {StepSelect1, 0, 0},   {StepSelect2, 0, 0},   {StepSelect3, 0, 0},  {StepSelect4, 0, 0},
    {StepSelect5, 0, 0},   {StepSelect6, 0, 0},   {StepSelect7, 0, 0},  {StepSelect8, 0, 0},
    {StepSelect9, 0, 0},
};

inline constexpr UINT kArchiveSize = 58;

// Verify report: the compared fields in the report's order. StepSelect1, StepSelect4,
// StepSelect8 and StepSelect9 are not compared.
inline constexpr Field kCompareOrder[] = {
    StepSelect2, StepSelect3,  StepPosition1, StepSpeed,   StepSelect5, StepSelect6,  StepValue1,
    StepValue2,  StepAxisMask, StepPosition2, StepSelect7, StepValue3,  StepSelect10,
};

inline constexpr UINT kStepLineFormat = 13160;
inline constexpr UINT kCountLineFormat = 13159;
inline constexpr UINT kNoDifferenceLine = 13167;

// Module class 0's step record: `size` bytes at `offset` (2-byte values unsigned) go into
// `field`, and also into `alsoInto` where one value fills two fields; the fields it lacks
// stay 0. Module class 2's record is the archive record.
using LegacyEntry = fieldtable::LegacyEntry;
using fieldtable::Conversion;

inline constexpr UINT kLegacySize0 = 40;
inline constexpr LegacyEntry kLegacyClass0[] = {
    {0, 4, StepPosition1, NoField, Conversion::Plain},    {4, 4, StepPosition2, NoField, Conversion::Plain},
    {8, 4, StepSpeed, NoField, Conversion::Plain},        {12, 2, StepValue2, NoField, Conversion::Plain},
    {14, 2, StepValue1, NoField, Conversion::Plain},      {16, 4, StepSelect2, NoField, Conversion::Plain},
    {20, 4, StepSelect3, NoField, Conversion::Plain},     {24, 4, StepSelect4, NoField, Conversion::Plain},
    {28, 4, StepSelect1, NoField, Conversion::Plain},     {32, 4, StepSelect8, NoField, Conversion::Plain},
    {36, 4, StepSelect5, StepSelect6, Conversion::Plain},
};

inline constexpr UINT kLegacySize2 = kArchiveSize;

// The table as the shared record routines walk it.
struct Traits {
    using Value = int32_t;
    static constexpr int kFieldCount = FieldCount;
    static constexpr Width WidthOf(int f) { return kFields[f].width; }
    static constexpr Value DefaultOf(int) { return 0; }
    static constexpr blockfield::Place PlaceOf(int f) { return kFields[f].block; }
    static constexpr const auto& ArchiveOrder() { return kArchiveOrder; }
};

} // namespace axisstep
