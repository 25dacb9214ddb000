// The fields of a Rivo module's common parameters, described once.
//
// kFields lists every field in declaration order, which is also the archive order, with its
// default, its places in the PLC block and in the Nembo record, its common item (the verify
// line's order and label) and its choice list. The records of module classes 1 and 2 are
// legacy entries beside it.
#pragma once

#include <cstdint>

#include "foundation/BlockField.h"
#include "foundation/FieldTable.h"
#include "win/WinTypes.h"

namespace rivocommon {

enum Field : int {
    CommSelect1,
    CommSelect3,
    CommSelect5,
    AxisSelect0,
    AxisSelect1,
    AxisSelect2,
    CommValue4,
    AxisPositionA0,
    AxisPositionA1,
    AxisPositionA2,
    AxisPositionB0,
    AxisPositionB1,
    AxisPositionB2,
    CommSelect6,
    CommSelect2,
    FieldCount,
    NoField = FieldCount
};

inline constexpr int kBlockSize = 44;
inline constexpr int kNemboSize = 44;
inline constexpr int kSlotCount = 3;
inline constexpr int kItemCount = 15;
// Common item n has the label kLabelBase + n.
inline constexpr UINT kLabelBase = 15118;

enum class Form : uint8_t { Choice, Unsigned, Signed };

using Width = fieldtable::Width;
using blockfield::At16;
using blockfield::At32;
using blockfield::InWord16;

struct FieldSpec {
    Field field;
    Width width;
    int32_t def;
    blockfield::Place block;
    blockfield::Place nembo;
    int item;
    Form form;
    UINT list; // 0: not a choice
};

// CommSelect2 takes four bytes at 40 in the block, but only its low word is read back; the
// cleared pack buffer gives the upper word its zeros.
inline constexpr FieldSpec kFields[FieldCount] = {
    {CommSelect1, Width::U16, 0, At16(0), At16(8), 1, Form::Choice, 15108},
    {CommSelect3, Width::U16, 4, InWord16(2, 0, 3), InWord16(0, 0, 3), 3, Form::Choice, 15110},
    {CommSelect5, Width::U16, 0, InWord16(2, 7, 1), InWord16(0, 7, 1), 5, Form::Choice, 15101},
    {AxisSelect0, Width::U16, 0, At16(8), At16(2), 7, Form::Choice, 15112},
    {AxisSelect1, Width::U16, 0, At16(18), At16(4), 8, Form::Choice, 15112},
    {AxisSelect2, Width::U16, 0, At16(28), At16(6), 9, Form::Choice, 15112},
    {CommValue4, Width::U32, -1, At32(4), At32(12), 4, Form::Unsigned, 0},
    {AxisPositionA0, Width::I32, 0, At32(10), At32(16), 10, Form::Signed, 0},
    {AxisPositionA1, Width::I32, 0, At32(20), At32(24), 12, Form::Signed, 0},
    {AxisPositionA2, Width::I32, 0, At32(30), At32(32), 14, Form::Signed, 0},
    {AxisPositionB0, Width::I32, 0, At32(14), At32(20), 11, Form::Signed, 0},
    {AxisPositionB1, Width::I32, 0, At32(24), At32(28), 13, Form::Signed, 0},
    {AxisPositionB2, Width::I32, 0, At32(34), At32(36), 15, Form::Signed, 0},
    {CommSelect6, Width::U16, 0, At16(38), At16(40), 6, Form::Choice, 15111},
    {CommSelect2, Width::U16, 0, At16(40), At16(42), 2, Form::Choice, 15109},
};

constexpr bool FieldsInOrder() {
    for (int i = 0; i < FieldCount; ++i)
        if (kFields[i].field != i)
            return false;
    return true;
}
static_assert(FieldsInOrder(), "kFields is indexed by Field");

constexpr bool EveryItemOnce() {
    for (int item = 1; item <= kItemCount; ++item) {
        int seen = 0;
        for (const FieldSpec& f : kFields)
            seen += f.item == item ? 1 : 0;
        if (seen != 1)
            return false;
    }
    return true;
}
static_assert(EveryItemOnce(), "each common item names one field");

using ArchiveEntry = fieldtable::ArchiveEntry;

inline constexpr ArchiveEntry kArchiveOrder[] = {
    {CommSelect1, 0, 0},    {CommSelect3, 0, 0},    {CommSelect5, 0, 0},    {CommValue4, 0, 0},
    {CommSelect6, 0, 0},    {CommSelect2, 0, 0},    {AxisSelect0, 0, 0},    {AxisSelect1, 0, 0},
    {AxisSelect2, 0, 0},    {AxisPositionA0, 0, 0}, {AxisPositionA1, 0, 0}, {AxisPositionA2, 0, 0},
    {AxisPositionB0, 0, 0}, {AxisPositionB1, 0, 0}, {AxisPositionB2, 0, 0},
};

inline constexpr UINT kCountLineFormat = 13158;
inline constexpr UINT kNoDifferenceLine = 13166;

using fieldtable::Conversion;
using LegacyEntry = fieldtable::LegacyEntry;

inline constexpr UINT kClass1Size = 56;
inline constexpr LegacyEntry kClass1[] = {
    {0, 4, CommSelect3, NoField, Conversion::PlusOneUnlessZero},
    {4, 2, CommSelect5, NoField, Conversion::Plain},
};

inline constexpr UINT kClass2Size = 40;
inline constexpr LegacyEntry kClass2[] = {
    {0, 4, CommSelect3, NoField, Conversion::PlusOneUnlessZero},
    {4, 2, CommSelect5, NoField, Conversion::Plain},
    {20, 2, CommSelect1, NoField, Conversion::Plain},
};

// The table as the shared record routines walk it, with the PLC block's places or the Nembo
// record's.
template <bool Nembo> struct TraitsOf {
    using Value = int32_t;
    static constexpr int kFieldCount = FieldCount;
    static constexpr Width WidthOf(int f) { return kFields[f].width; }
    static constexpr Value DefaultOf(int f) { return kFields[f].def; }
    static constexpr blockfield::Place PlaceOf(int f) { return Nembo ? kFields[f].nembo : kFields[f].block; }
    static constexpr const auto& ArchiveOrder() { return kArchiveOrder; }
};

using Traits = TraitsOf<false>;
using NemboTraits = TraitsOf<true>;

} // namespace rivocommon
