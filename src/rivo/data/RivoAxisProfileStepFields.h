// The fields of one Rivo positioning step, described once: width and place in the PLC and
// Nembo step records; the archive record and the exported 58-byte record have orders of
// their own, listed below.
#pragma once

#include <cstdint>

#include "foundation/BlockField.h"
#include "foundation/FieldTable.h"
#include "win/WinTypes.h"

namespace rivostep {

enum Field : int {
    Position,
    SecondPosition,
    Speed,
    Word12,
    Word14,
    Flag0,
    Flag1,
    Pattern,
    Coordinate,
    Flag7,
    AccDecNo,
    FieldCount,
    NoField = FieldCount
};

using Width = fieldtable::Width;
using Place = blockfield::Place;

inline constexpr int kBlockSize = 20;
// The small fields share the low byte of the word at 16 (PLC) or 0 (Nembo); the PLC word is
// 32 bits wide, but its bits 8-31 are reserved and stay zero.
inline constexpr int kPlcFlags = 16;
inline constexpr int kNemboFlags = 0;

struct FieldSpec {
    Field field;
    Width width;
    Place plc;
    Place nembo;
};

inline constexpr FieldSpec kFields[FieldCount] = {
    {Position, Width::I32, blockfield::At32(0), blockfield::At32(8)},
    {SecondPosition, Width::I32, blockfield::At32(4), blockfield::At32(12)},
    {Speed, Width::U32, blockfield::At32(8), blockfield::At32(16)},
    {Word12, Width::U16, blockfield::At16(12), blockfield::At16(2)},
    {Word14, Width::U16, blockfield::At16(14), blockfield::At16(4)},
    {Flag0, Width::I32, blockfield::InWord16(kPlcFlags, 0, 1), blockfield::InWord16(kNemboFlags, 0, 1)},
    {Flag1, Width::I32, blockfield::InWord16(kPlcFlags, 1, 1), blockfield::InWord16(kNemboFlags, 1, 1)},
    {Pattern, Width::I32, blockfield::InWord16(kPlcFlags, 2, 2), blockfield::InWord16(kNemboFlags, 2, 2)},
    {Coordinate, Width::I32, blockfield::InWord16(kPlcFlags, 4, 1), blockfield::InWord16(kNemboFlags, 4, 1)},
    {Flag7, Width::I32, blockfield::InWord16(kPlcFlags, 7, 1), blockfield::InWord16(kNemboFlags, 7, 1)},
    {AccDecNo, Width::I32, blockfield::InWord16(kPlcFlags, 5, 2), blockfield::InWord16(kNemboFlags, 5, 2)},
};

constexpr bool FieldsInOrder() {
    for (int i = 0; i < FieldCount; ++i)
        if (kFields[i].field != i)
            return false;
    return true;
}
static_assert(FieldsInOrder(), "kFields is indexed by Field");

// Archive record, 40 bytes, each field at its own width.
inline constexpr fieldtable::ArchiveEntry kArchiveOrder[] = {
    {Position, 0, 0}, {SecondPosition, 0, 0}, {Speed, 0, 0}, {Word12, 0, 0},
    {Word14, 0, 0},   {Coordinate, 0, 0},     {Flag0, 0, 0}, {Flag1, 0, 0},
    {Pattern, 0, 0},  {AccDecNo, 0, 0},       {Flag7, 0, 0},
};
inline constexpr UINT kArchiveSize = 40;

// The 58-byte step record of module classes 1 and 2; its 32-bit values are taken whole.
inline constexpr UINT kExportSize = 58;
using fieldtable::Conversion;
inline constexpr fieldtable::LegacyEntry kExportRecord[] = {
    {0, 4, Position, NoField, Conversion::Plain}, {4, 4, SecondPosition, NoField, Conversion::Plain},
    {8, 4, Speed, NoField, Conversion::Plain},    {12, 2, Word12, NoField, Conversion::Plain},
    {14, 2, Word14, NoField, Conversion::Plain},  {22, 4, Coordinate, NoField, Conversion::Plain},
    {26, 4, Flag0, NoField, Conversion::Plain},   {30, 4, Flag1, NoField, Conversion::Plain},
    {34, 4, Pattern, NoField, Conversion::Plain}, {38, 4, AccDecNo, NoField, Conversion::Plain},
    {50, 4, Flag7, NoField, Conversion::Plain},
};

inline constexpr UINT kStepLineFormat = 13160;
inline constexpr UINT kCountLineFormat = 13159;
inline constexpr UINT kNoDifferenceLine = 13167;

struct Traits {
    using Value = int32_t;
    static constexpr int kFieldCount = FieldCount;
    static constexpr Width WidthOf(int f) { return kFields[f].width; }
    static constexpr Value DefaultOf(int) { return 0; }
    static constexpr Place PlaceOf(int f) { return kFields[f].plc; }
    static constexpr const auto& ArchiveOrder() { return kArchiveOrder; }
};

// The same fields placed as the Nembo record holds them.
struct NemboTraits : Traits {
    static constexpr Place PlaceOf(int f) { return kFields[f].nembo; }
};

} // namespace rivostep
