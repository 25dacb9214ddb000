// The fields of one Lumo positioning step, described once.
//
// kFields lists every field in declaration order with its width and its place in the
// 24-byte PLC step block; defaults (all 0), copying, packing and unpacking walk it. The
// archive record (which is also module class 1's record), the verify report and module
// class 0's record each have an order of their own, so each is a list of its own below.
//
// All fields are held as 32-bit values; a U16 field only ever holds 0 .. 65535 and the U32
// field keeps its bits in the signed slot.
#pragma once

#include <cstdint>

#include "foundation/BlockField.h"
#include "foundation/FieldTable.h"
#include "win/WinTypes.h"

namespace lumostep {

enum Field : int {
    Position,
    Position10,
    Speed,
    Value8,
    Value7,
    AxisMask,
    Choice13,
    Value12,
    Choice1B,
    Choice2A,
    Choice2B,
    Choice1A,
    Choice11B,
    Choice5,
    Choice6,
    Choice11A,
    Choice11C,
    FieldCount,
    NoField = FieldCount
};

using Width = fieldtable::Width;

inline constexpr int kBlockSize = 24;
// The bit fields all live in the 16-bit flag word at offset 22; its bit 15 is unused.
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
    {Position, "Position", Width::I32, At32(0)},
    {Position10, "Position10", Width::I32, At32(4)},
    {Speed, "Speed", Width::U32, At32(8)},
    {Value8, "Value8", Width::U16, At16(12)},
    {Value7, "Value7", Width::U16, At16(14)},
    {AxisMask, "AxisMask", Width::U16, At16(16)},
    {Choice13, "Choice13", Width::U16, At16(18)},
    {Value12, "Value12", Width::U16, At16(20)},
    {Choice1B, "Choice1B", Width::I32, InFlags(1, 3)},
    {Choice2A, "Choice2A", Width::I32, InFlags(4, 1)},
    {Choice2B, "Choice2B", Width::I32, InFlags(5, 2)},
    {Choice1A, "Choice1A", Width::I32, InFlags(0, 1)},
    {Choice11B, "Choice11B", Width::I32, InFlags(14, 1)},
    {Choice5, "Choice5", Width::I32, InFlags(8, 2)},
    {Choice6, "Choice6", Width::I32, InFlags(10, 2)},
    {Choice11A, "Choice11A", Width::I32, InFlags(12, 2)},
    {Choice11C, "Choice11C", Width::I32, InFlags(7, 1)},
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
    {Position, 0, 0},  {Position10, 0, 0}, {Speed, 0, 0},   {Value8, 0, 0},   {Value7, 0, 0},
    {AxisMask, 0, 0},  {Choice13, 0, 0},   {Value12, 0, 0}, {Choice1A, 0, 0}, {Choice1B, 0, 0},
    {Choice2A, 0, 0},  {Choice2B, 0, 0},   {Choice5, 0, 0}, {Choice6, 0, 0},  {Choice11A, 0, 0},
    {Choice11B, 0, 0}, {Choice11C, 0, 0},
};

inline constexpr UINT kArchiveSize = 58;

// Verify report: the compared fields in the report's order. Choice2B, Choice1A, Choice11B
// and Choice11C are not compared.
inline constexpr Field kCompareOrder[] = {
    Choice1B, Choice2A, Position,   Speed,     Choice5, Choice6,  Value7,
    Value8,   AxisMask, Position10, Choice11A, Value12, Choice13,
};

inline constexpr UINT kStepLineFormat = 13160;
inline constexpr UINT kCountLineFormat = 13159;
inline constexpr UINT kNoDifferenceLine = 13167;

// Module class 0's step record: `size` bytes at `offset` (2-byte values unsigned) go into
// `field`, and also into `alsoInto` where one value fills two fields. Module class 1's record
// is the archive record.
using LegacyEntry = fieldtable::LegacyEntry;
using fieldtable::Conversion;

inline constexpr UINT kLegacySize0 = 40;
inline constexpr LegacyEntry kLegacyClass0[] = {
    {0, 4, Position, NoField, Conversion::Plain},  {4, 4, Position10, NoField, Conversion::Plain},
    {8, 4, Speed, NoField, Conversion::Plain},     {12, 2, Value8, NoField, Conversion::Plain},
    {14, 2, Value7, NoField, Conversion::Plain},   {16, 4, Choice1B, NoField, Conversion::Plain},
    {20, 4, Choice2A, NoField, Conversion::Plain}, {24, 4, Choice2B, NoField, Conversion::Plain},
    {28, 4, Choice1A, NoField, Conversion::Plain}, {32, 4, Choice11B, NoField, Conversion::Plain},
    {36, 4, Choice5, Choice6, Conversion::Plain},
};

inline constexpr UINT kLegacySize1 = kArchiveSize;

// The table as the shared record routines walk it.
struct Traits {
    using Value = int32_t;
    static constexpr int kFieldCount = FieldCount;
    static constexpr Width WidthOf(int f) { return kFields[f].width; }
    static constexpr Value DefaultOf(int) { return 0; }
    static constexpr blockfield::Place PlaceOf(int f) { return kFields[f].block; }
    static constexpr const auto& ArchiveOrder() { return kArchiveOrder; }
};

} // namespace lumostep
