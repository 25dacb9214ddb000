// The fields of a Motion module's common parameters, described once.
//
// kFields lists every field with its width, default, place in the 80-byte PLC block, item
// number, verify label and line, choice list and range bounds; defaults, copying, packing,
// unpacking, the range lists and the comparison walk it. The two fields of an encoder item
// follow each other (encoder 0, then 1). The items, the archive record and the verify lines
// share one order, kItemOrder.
#pragma once

#include <cstdint>

#include "foundation/BlockField.h"
#include "foundation/FieldTable.h"
#include "win/WinTypes.h"

namespace motioncommon {

enum Field : int {
    EncUnit_0,
    EncUnit_1,
    EncPulsePerRev_0,
    EncPulsePerRev_1,
    EncTravelPerRev_0,
    EncTravelPerRev_1,
    EncModeSelect_0,
    EncModeSelect_1,
    EncOptionSelect_0,
    EncOptionSelect_1,
    EncUpperLimit_0,
    EncUpperLimit_1,
    EncLowerLimit_0,
    EncLowerLimit_1,
    CommonSelect,
    FieldCount
};

inline constexpr int kBlockSize = 80;
// Every choice lives in the 32-bit word at offset 56.
inline constexpr int kBitWord = 56;
inline constexpr UINT kFirstLabel = 19369; // label of item n: kFirstLabel + n

// How a differing field reads in the verify report.
enum class Line : uint8_t {
    Choice, // "\t%s: %s vs. %s" with the entries of the field's list
    Number, // "\t%s: %d vs. %d"
    Double  // "\t%s: %f vs. %f"
};

using Width = fieldtable::Width;
using BlockPlace = blockfield::Place;

struct FieldSpec {
    Field field;
    const char* name;
    Width width;
    double def;
    BlockPlace block;
    int item;
    UINT label;
    UINT list; // 0: the field is a number
    Line line;
    int32_t min;
    int32_t max;
};

namespace detail {
constexpr BlockPlace InBits(int shift, int bits) {
    return blockfield::InWord32(kBitWord, shift, bits);
}
} // namespace detail

using blockfield::At32;
using blockfield::AtF64;
using detail::InBits;

inline constexpr UINT kUnitList = 13106;
inline constexpr UINT kModeList = 13115;
inline constexpr UINT kOptionList = 13116;
inline constexpr UINT kCommonList = 19410;

// clang-format off
inline constexpr FieldSpec kFields[FieldCount] = {
    {EncUnit_0, "EncUnit[0]", Width::U32, 0.0, InBits(0, 2), 1, kFirstLabel + 1, kUnitList, Line::Choice, 0, 3},
    {EncUnit_1, "EncUnit[1]", Width::U32, 0.0, InBits(6, 2), 6, kFirstLabel + 6, kUnitList, Line::Choice, 0, 3},
    {EncPulsePerRev_0, "EncPulsePerRev[0]", Width::U32, 8192.0, At32(32), 2, kFirstLabel + 2, 0, Line::Number, 8192, 20000000},
    {EncPulsePerRev_1, "EncPulsePerRev[1]", Width::U32, 8192.0, At32(36), 7, kFirstLabel + 7, 0, Line::Number, 8192, 200000000},
    {EncTravelPerRev_0, "EncTravelPerRev[0]", Width::F64, 10.0, AtF64(40), 3, kFirstLabel + 3, 0, Line::Double, 10, 20000000},
    {EncTravelPerRev_1, "EncTravelPerRev[1]", Width::F64, 10.0, AtF64(48), 8, kFirstLabel + 8, 0, Line::Double, 10, 20000000},
    {EncModeSelect_0, "EncModeSelect[0]", Width::U32, 3.0, InBits(2, 3), 4, kFirstLabel + 4, kModeList, Line::Choice, 3, 5},
    {EncModeSelect_1, "EncModeSelect[1]", Width::U32, 3.0, InBits(8, 3), 9, kFirstLabel + 9, kModeList, Line::Choice, 3, 5},
    {EncOptionSelect_0, "EncOptionSelect[0]", Width::U32, 0.0, InBits(5, 1), 5, kFirstLabel + 5, kOptionList, Line::Choice, 0, 1},
    {EncOptionSelect_1, "EncOptionSelect[1]", Width::U32, 0.0, InBits(11, 1), 10, kFirstLabel + 10, kOptionList, Line::Choice, 0, 1},
    {EncUpperLimit_0, "EncUpperLimit[0]", Width::F64, 2147483647.0, AtF64(0), 11, kFirstLabel + 11, 0, Line::Double, INT32_MIN, INT32_MAX},
    {EncUpperLimit_1, "EncUpperLimit[1]", Width::F64, 2147483647.0, AtF64(16), 13, kFirstLabel + 13, 0, Line::Double, INT32_MIN, INT32_MAX},
    {EncLowerLimit_0, "EncLowerLimit[0]", Width::F64, -2147483648.0, AtF64(8), 12, kFirstLabel + 12, 0, Line::Double, INT32_MIN, INT32_MAX},
    {EncLowerLimit_1, "EncLowerLimit[1]", Width::F64, -2147483648.0, AtF64(24), 14, kFirstLabel + 14, 0, Line::Double, INT32_MIN, INT32_MAX},
    {CommonSelect, "CommonSelect", Width::U32, 0.0, InBits(12, 1), 15, kFirstLabel + 15, kCommonList, Line::Choice, 0, 1},
};
// clang-format on

// Item order: encoder 0's unit, pulses, travel, mode and option, the same of encoder 1, the
// four limits, CommonSelect. The archive record holds every field in this order too.
inline constexpr Field kItemOrder[FieldCount] = {
    EncUnit_0,       EncPulsePerRev_0, EncTravelPerRev_0, EncModeSelect_0, EncOptionSelect_0,
    EncUnit_1,       EncPulsePerRev_1, EncTravelPerRev_1, EncModeSelect_1, EncOptionSelect_1,
    EncUpperLimit_0, EncLowerLimit_0,  EncUpperLimit_1,   EncLowerLimit_1, CommonSelect,
};

using ArchiveEntry = fieldtable::ArchiveEntry;
inline constexpr ArchiveEntry kArchiveOrder[FieldCount] = {
    {EncUnit_0, 0, 0},         {EncPulsePerRev_0, 0, 0},  {EncTravelPerRev_0, 0, 0},
    {EncModeSelect_0, 0, 0},   {EncOptionSelect_0, 0, 0}, {EncUnit_1, 0, 0},
    {EncPulsePerRev_1, 0, 0},  {EncTravelPerRev_1, 0, 0}, {EncModeSelect_1, 0, 0},
    {EncOptionSelect_1, 0, 0}, {EncUpperLimit_0, 0, 0},   {EncLowerLimit_0, 0, 0},
    {EncUpperLimit_1, 0, 0},   {EncLowerLimit_1, 0, 0},   {CommonSelect, 0, 0},
};

inline constexpr UINT kCountLineFormat = 13158;
inline constexpr UINT kNoDifferenceLine = 13166;

struct Traits {
    using Value = double;
    static constexpr int kFieldCount = FieldCount;
    static constexpr fieldtable::Width WidthOf(int f) { return kFields[f].width; }
    static constexpr Value DefaultOf(int f) { return kFields[f].def; }
    static constexpr blockfield::Place PlaceOf(int f) { return kFields[f].block; }
    static constexpr const auto& ArchiveOrder() { return kArchiveOrder; }
};

} // namespace motioncommon
