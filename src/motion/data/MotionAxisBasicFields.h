// The fields of one Motion axis's basic parameters, described once.
//
// kFields lists the 26 items in item order (field f is item f + 1), then Reserved, which lives
// only in the archive record. Each entry gives the width, default and place in the 176-byte
// PLC block, the verify line's label, form and choice list or quantity, the bounds of the
// range lists, and the choice list or word format the basic grid shows. The archive record
// keeps an order of its own, kArchiveOrder below.
//
// Every value is held as a double; a DWORD or WORD item holds its word exactly.
#pragma once

#include <cstdint>

#include "foundation/BlockField.h"
#include "foundation/FieldTable.h"
#include "win/WinTypes.h"

namespace motionbasic {

enum Field : int {
    Unit,
    PulsePerRev,
    TravelPerRev,
    SpeedUnit,
    SpeedLimit,
    BasicAccel,
    BasicSelect1,
    BasicValue1,
    BasicValue2,
    BasicSelect2,
    SoftUpperLimit,
    SoftLowerLimit,
    CycleLength,
    ExtSelect1,
    ExtPosition,
    ExtValue1,
    ExtValue2,
    ExtTime1,
    ExtTime2,
    ExtSelect2,
    ExtSelect3,
    HighSpeed,
    LowSpeed,
    Acceleration,
    Deceleration,
    Jerk,
    Reserved,
    FieldCount,
    ItemCount = Reserved
};

using Width = fieldtable::Width;
using blockfield::At16;
using blockfield::At32;
using blockfield::AtF64;
using blockfield::InWord32;
using blockfield::Nowhere;

inline constexpr int kBlockSize = 176;
inline constexpr int kWordBasic = 28;
inline constexpr int kWordExt = 108;

// The label of item n is resource string kLabelBase + n.
inline constexpr UINT kLabelBase = 19329;

// How a differing item reads in the verify report.
enum class Line : uint8_t {
    Choice,        // the two entries of the item's choice list
    Pulses,        // "%d pls vs. %d pls"
    Word,          // "%d vs. %d"
    Double,        // the two values in their units, after ": "
    DoubleNoSpace, // the same after ":"
    None           // not compared
};

// The quantity of a double item, which decides how a value is printed in its unit.
inline constexpr int kSpeed = 1;
inline constexpr int kPosition = 2;
inline constexpr int kAcceleration = 3;
inline constexpr int kJerk = 4;

struct FieldInfo {
    Field field;
    const char* name;
    Width width;
    double def;
    blockfield::Place block;
    UINT label;
    Line line;
    UINT list;    // choice list of a Choice line
    int quantity; // of a Double line
    int32_t lower;
    int32_t upper;
    UINT gridList;      // the grid's choice list: items 10 and 20 show other lists than verify
    const char* format; // how the basic grid shows a word item
};

inline constexpr int32_t kIntMin = INT32_MIN;
inline constexpr int32_t kIntMax = INT32_MAX;

inline constexpr FieldInfo kFields[FieldCount] = {
    {Unit, "Unit", Width::U32, 0.0, InWord32(kWordBasic, 0, 2), 19330, Line::Choice, 13106, 0, 0, 3, 13106,
     nullptr},
    {PulsePerRev, "PulsePerRev", Width::U32, 524288.0, At32(16), 19331, Line::Pulses, 0, 0, 1, kIntMax, 0,
     "%u pls"},
    {TravelPerRev, "TravelPerRev", Width::F64, 10.0, AtF64(8), 19332, Line::DoubleNoSpace, 0, kPosition, 1,
     kIntMax, 0, nullptr},
    {SpeedUnit, "SpeedUnit", Width::U32, 0.0, InWord32(kWordBasic, 2, 1), 19333, Line::Choice, 13187, 0, 0, 1,
     13187, nullptr},
    {SpeedLimit, "SpeedLimit", Width::F64, 20000000.0, AtF64(0), 19334, Line::Double, 0, kSpeed, 1, kIntMax,
     0, nullptr},
    {BasicAccel, "BasicAccel", Width::F64, 0.0, AtF64(32), 19335, Line::Double, 0, kAcceleration, 0, kIntMax,
     0, nullptr},
    {BasicSelect1, "BasicSelect1", Width::U32, 0.0, InWord32(kWordBasic, 3, 1), 19336, Line::Choice, 13121, 0,
     0, 1, 13121, nullptr},
    {BasicValue1, "BasicValue1", Width::U16, 1.0, At16(24), 19337, Line::Word, 0, 0, 1, 65535, 0, "%u"},
    {BasicValue2, "BasicValue2", Width::U16, 1.0, At16(26), 19338, Line::Word, 0, 0, 1, 65535, 0, "%u"},
    {BasicSelect2, "BasicSelect2", Width::U32, 0.0, InWord32(kWordBasic, 4, 1), 19339, Line::Choice, 13116, 0,
     0, 1, 19412, nullptr},
    {SoftUpperLimit, "SoftUpperLimit", Width::F64, 2147483647.0, AtF64(56), 19340, Line::Double, 0, kPosition,
     kIntMin, kIntMax, 0, nullptr},
    {SoftLowerLimit, "SoftLowerLimit", Width::F64, -2147483648.0, AtF64(64), 19341, Line::Double, 0,
     kPosition, kIntMin, kIntMax, 0, nullptr},
    {CycleLength, "CycleLength", Width::F64, 360.0, AtF64(72), 19342, Line::Double, 0, kPosition, 1, kIntMax,
     0, nullptr},
    {ExtSelect1, "ExtSelect1", Width::U32, 0.0, InWord32(kWordExt, 1, 1), 19343, Line::Choice, 13116, 0, 0, 1,
     13116, nullptr},
    {ExtPosition, "ExtPosition", Width::F64, 0.0, AtF64(80), 19344, Line::Double, 0, kPosition, 0, kIntMax, 0,
     nullptr},
    {ExtValue1, "ExtValue1", Width::F64, 0.0, AtF64(88), 19345, Line::Double, 0, kPosition, 0, kIntMax, 0,
     nullptr},
    {ExtValue2, "ExtValue2", Width::F64, 0.0, AtF64(96), 19346, Line::Double, 0, kPosition, 0, kIntMax, 0,
     nullptr},
    {ExtTime1, "ExtTime1", Width::U16, 0.0, At16(104), 19347, Line::Word, 0, 0, 0, kIntMax, 0, "%u ms"},
    {ExtTime2, "ExtTime2", Width::U16, 100.0, At16(106), 19348, Line::Word, 0, 0, 1, kIntMax, 0, "%u ms"},
    {ExtSelect2, "ExtSelect2", Width::U32, 0.0, InWord32(kWordExt, 0, 1), 19349, Line::Choice, 13110, 0, 0, 1,
     13111, nullptr},
    {ExtSelect3, "ExtSelect3", Width::U32, 0.0, InWord32(kWordExt, 2, 1), 19350, Line::Choice, 19360, 0, 0, 1,
     19360, nullptr},
    {HighSpeed, "HighSpeed", Width::F64, 100000.0, AtF64(112), 19351, Line::Double, 0, kSpeed, 1, kIntMax, 0,
     nullptr},
    {LowSpeed, "LowSpeed", Width::F64, 10000.0, AtF64(120), 19352, Line::Double, 0, kSpeed, 1, kIntMax, 0,
     nullptr},
    {Acceleration, "Acceleration", Width::F64, 100000.0, AtF64(128), 19353, Line::Double, 0, kAcceleration, 1,
     kIntMax, 0, nullptr},
    {Deceleration, "Deceleration", Width::F64, 100000.0, AtF64(136), 19354, Line::Double, 0, kAcceleration, 1,
     kIntMax, 0, nullptr},
    {Jerk, "Jerk", Width::F64, 0.0, AtF64(144), 19355, Line::Double, 0, kJerk, 0, kIntMax, 0, nullptr},
    {Reserved, "Reserved", Width::U32, 0.0, Nowhere(), 0, Line::None, 0, 0, 0, 0, 0, nullptr},
};

constexpr bool FieldsInOrder() {
    for (int i = 0; i < FieldCount; ++i)
        if (kFields[i].field != i || (i < ItemCount && kFields[i].label != kLabelBase + 1 + i))
            return false;
    return true;
}
static_assert(FieldsInOrder(), "kFields is indexed by Field, in item order");

// Archive record: the base layout (`since` 0), then the entries of later data versions.
using ArchiveEntry = fieldtable::ArchiveEntry;

inline constexpr ArchiveEntry kArchiveOrder[] = {
    {Unit, 0, 0},          {PulsePerRev, 0, 0},    {TravelPerRev, 0, 0},     {SpeedUnit, 0, 0},
    {SpeedLimit, 0, 0},    {Reserved, 0, 0},       {BasicSelect1, 0, 0},     {BasicValue1, 0, 0},
    {BasicValue2, 0, 0},   {SoftUpperLimit, 0, 0}, {SoftLowerLimit, 0, 0},   {CycleLength, 0, 0},
    {ExtSelect1, 0, 0},    {ExtPosition, 0, 0},    {ExtValue1, 0, 0},        {ExtValue2, 0, 0},
    {ExtTime1, 0, 0},      {ExtTime2, 0, 0},       {ExtSelect2, 0, 0},       {ExtSelect3, 0, 0},
    {HighSpeed, 0x412, 0}, {LowSpeed, 0x412, 0},   {Acceleration, 0x412, 0}, {Deceleration, 0x412, 0},
    {Jerk, 0x412, 0},      {BasicAccel, 0x420, 0}, {BasicSelect2, 0x425, 0},
};

inline constexpr UINT kCountLineFormat = 13157;
inline constexpr UINT kNoDifferenceLine = 13165;

// The table as the shared record routines walk it.
struct Traits {
    using Value = double;
    static constexpr int kFieldCount = FieldCount;
    static constexpr Width WidthOf(int f) { return kFields[f].width; }
    static constexpr Value DefaultOf(int f) { return kFields[f].def; }
    static constexpr blockfield::Place PlaceOf(int f) { return kFields[f].block; }
    static constexpr const auto& ArchiveOrder() { return kArchiveOrder; }
};

} // namespace motionbasic
