// The fields of one Lumo axis's basic parameters, described once.
//
// kFields lists every field in declaration order with its width, default, item number and
// place in the 140-byte PLC block; defaults, copying, packing and unpacking walk it. The
// archive record, the verify report and the two legacy records each keep an order of their
// own, so each is a list of its own below that names the fields of kFields.
//
// All fields are held as 32-bit signed values; a 16-bit field only ever holds 0 .. 65535.
#pragma once

#include <cstdint>

#include "foundation/BlockField.h"
#include "foundation/FieldTable.h"
#include "win/WinTypes.h"

namespace lumobasic {

// The value of a field is its row in kFields, so a new field needs an enumerator and a row at the
// same place in both. The archive, report and legacy lists name fields instead of numbers, so
// inserting one in the middle changes no stored layout. The enum is unscoped, which lets a field
// index an array or pass as an int.
enum Field : int {
    SpeedLimit,
    BiasSpeed,
    // The four acceleration times are neighbours, as are the four deceleration times, so AccTime0
    // + 2 is AccTime2. Defaults rise from 500 to 2000 in steps of 500 in both groups.
    AccTime0,
    AccTime1,
    AccTime2,
    AccTime3,
    DecTime0,
    DecTime1,
    DecTime2,
    DecTime3,
    BasicTime17,
    PulsePerRev,
    TravelPerRev,
    BasicChoice6,
    Unit,
    UnitMultiplier,
    SpeedUnit,
    BasicValue18,
    BasicValue19,
    // Both limits start at the ends of the signed 32-bit range, so by default they exclude no
    // value.
    UpperLimit,
    LowerLimit,
    ExtPosition24,
    ExtTime25,
    // Held as 32 bits but given a 16-bit place in the block, like ExtTime42; a value of 70000
    // would leave 4464 there.
    ExtPercent26,
    ExtPosition22,
    ExtChoice23,
    ExtChoice28,
    // The one field without a place in the PLC block. It lives in the archive and in class 1
    // legacy records, and has no row in the verify report, as a received block cannot supply it.
    ExtValue27,
    ExtPosition38,
    ExtChoice29,
    ExtChoice30,
    ExtChoice32,
    ExtChoice33,
    ExtChoice34,
    ExtChoice35,
    ExtChoice36,
    ExtChoice39,
    ExtChoice40,
    ExtChoice42,
    ExtChoice41,
    ExtChoice37,
    // Shares item number 42 with ExtChoice42, so an item number alone does not identify a field.
    ExtTime42,
    ExtChoice43,
    ManualHighSpeed,
    ManualLowSpeed,
    ManualTime46,
    ManualTime47,
    ManualSpeed48,
    OriginPosition49,
    OriginHighSpeed,
    OriginLowSpeed,
    OriginTime52,
    OriginTime53,
    OriginPosition55,
    OriginTime56,
    // Follows items 55 and 56, as in the block, where 55, 56 and 54 sit at 124, 128 and 130.
    OriginTime54,
    OriginChoice57,
    OriginChoice58,
    IoChoice59,
    IoChoice60,
    IoChoice61,
    IoChoice62,
    IoChoice63,
    IoChoice64,
    IoChoice65,
    IoChoice66,
    // Items 66, 67, 69 and 70 are four separate fields in memory and in the archive; only the
    // block makes them share two bits.
    IoChoice67,
    IoChoice68,
    IoChoice69,
    IoChoice70,
    FieldCount,
    // Marks an unused second target in the legacy lists. It is one past the last row, so it must
    // not be used as an index.
    NoField = FieldCount
};

using Width = fieldtable::Width;

// Which module types pack the field there; unpacking reads every entry.
enum class ModuleTypes { All, Not256, Only256 };

// Where a field sits in the block (a 16-bit word also carries the low 16 bits of a 32-bit
// field), and which module types pack it there.
struct BlockPlace {
    blockfield::Place at;
    // Matters for packing alone. With bit 7 of word D set, unpacking gives 1 to both IoChoice66
    // and IoChoice69, whatever the module type, and the reader of the fields must pick by type.
    ModuleTypes packedFor;
};

struct FieldInfo {
    // Repeats the row's own index, so that FieldsInOrder can detect a misplaced row.
    Field field;
    const char* name;
    Width width;
    // Also the value left in place when a legacy record has no entry for the field, such as
    // 36000000 for ExtPosition22 from class 0.
    int32_t def;
    // Not the row index and not unique: SpeedLimit is item 8 in row 0, 42 occurs twice and 31 is
    // not used.
    int item;
    BlockPlace block;
};

// The last place is word D, 4 bytes at 136, which ends at 140. The places in kFields touch each
// 32-bit word up to there, so a new field needs free bits in one of the words A to D or a longer
// block.
inline constexpr int kBlockSize = 140;
// Bits 0 to 6 and 16 to 21 are taken; the bits between and above belong to no field.
inline constexpr int kWordA = 52;
// Bits 0 to 16 are all taken, in another order than the item numbers: item 28 has bit 0, item 37
// bit 4, item 23 bit 12.
inline constexpr int kWordB = 80;
inline constexpr int kWordC = 132;
// Bits 0 to 11 are taken; 7 and 8 have two owners each, told apart by module type.
inline constexpr int kWordD = 136;
inline constexpr UINT kModuleType256 = 256;

namespace detail {
// These four helpers wrap the shared block places and add the module types; a place is for every
// type unless InWord is told otherwise. `offset` counts bytes from the start of the block.
constexpr BlockPlace At32(int offset) {
    return {blockfield::At32(offset), ModuleTypes::All};
}
constexpr BlockPlace At16(int offset) {
    return {blockfield::At16(offset), ModuleTypes::All};
}
// `shift` is the lowest bit and `bits` the width, so neighbours must not overlap: BasicValue18 has
// shift 16 and width 3, takes bits 16 to 18 and holds 0 to 7, and BasicValue19 starts at 19. Unit
// 2 with UnitMultiplier 1 adds 2 << 2 and 1 << 4 to word A, together 24.
constexpr BlockPlace InWord(int word, int shift, int bits, ModuleTypes types = ModuleTypes::All) {
    return {blockfield::InWord32(word, shift, bits), types};
}
constexpr BlockPlace NotInBlock() {
    return {blockfield::Nowhere(), ModuleTypes::All};
}
} // namespace detail

using detail::At16;
using detail::At32;
using detail::InWord;
using detail::NotInBlock;

// Columns are field, name, width, default, item and block place. Rows follow Field order and
// nothing else, so offsets may jump: ExtTime42 at byte 70 comes after fields of word B at 80. The
// assertion below checks the row order but not the places, so a new row's bits have to be compared
// with the others by hand; only pairs split by module type, such as 66 and 69, may overlap.
inline constexpr FieldInfo kFields[FieldCount] = {
    {SpeedLimit, "SpeedLimit", Width::I32, 100000, 8, At32(0)},
    {BiasSpeed, "BiasSpeed", Width::I32, 1, 7, At32(4)},
    {AccTime0, "AccTime[0]", Width::I32, 500, 9, At32(8)},
    {AccTime1, "AccTime[1]", Width::I32, 1000, 10, At32(12)},
    {AccTime2, "AccTime[2]", Width::I32, 1500, 11, At32(16)},
    {AccTime3, "AccTime[3]", Width::I32, 2000, 12, At32(20)},
    {DecTime0, "DecTime[0]", Width::I32, 500, 13, At32(24)},
    {DecTime1, "DecTime[1]", Width::I32, 1000, 14, At32(28)},
    {DecTime2, "DecTime[2]", Width::I32, 1500, 15, At32(32)},
    {DecTime3, "DecTime[3]", Width::I32, 2000, 16, At32(36)},
    {BasicTime17, "BasicTime17", Width::I32, 0, 17, At32(40)},
    {PulsePerRev, "PulsePerRev", Width::I32, 20000, 2, At32(44)},
    {TravelPerRev, "TravelPerRev", Width::I32, 20000, 3, At32(48)},
    {BasicChoice6, "BasicChoice6", Width::I32, 0, 6, InWord(kWordA, 0, 2)},
    {Unit, "Unit", Width::I32, 0, 1, InWord(kWordA, 2, 2)},
    {UnitMultiplier, "UnitMultiplier", Width::I32, 0, 4, InWord(kWordA, 4, 2)},
    {SpeedUnit, "SpeedUnit", Width::I32, 0, 5, InWord(kWordA, 6, 1)},
    {BasicValue18, "BasicValue18", Width::I32, 0, 18, InWord(kWordA, 16, 3)},
    {BasicValue19, "BasicValue19", Width::I32, 0, 19, InWord(kWordA, 19, 3)},
    {UpperLimit, "UpperLimit", Width::I32, 2147483647, 20, At32(56)},
    {LowerLimit, "LowerLimit", Width::I32, INT32_MIN, 21, At32(60)},
    {ExtPosition24, "ExtPosition24", Width::U16, 0, 24, At16(64)},
    {ExtTime25, "ExtTime25", Width::U16, 1000, 25, At16(66)},
    {ExtPercent26, "ExtPercent26", Width::I32, 50, 26, At16(68)},
    {ExtPosition22, "ExtPosition22", Width::I32, 36000000, 22, At32(72)},
    {ExtChoice23, "ExtChoice23", Width::I32, 0, 23, InWord(kWordB, 12, 1)},
    {ExtChoice28, "ExtChoice28", Width::I32, 0, 28, InWord(kWordB, 0, 1)},
    {ExtValue27, "ExtValue27", Width::I32, 0, 27, NotInBlock()},
    {ExtPosition38, "ExtPosition38", Width::I32, 0, 38, At32(76)},
    {ExtChoice29, "ExtChoice29", Width::I32, 0, 29, InWord(kWordB, 1, 1)},
    {ExtChoice30, "ExtChoice30", Width::I32, 0, 30, InWord(kWordB, 2, 2)},
    {ExtChoice32, "ExtChoice32", Width::I32, 0, 32, InWord(kWordB, 5, 1)},
    {ExtChoice33, "ExtChoice33", Width::I32, 0, 33, InWord(kWordB, 6, 1)},
    {ExtChoice34, "ExtChoice34", Width::I32, 0, 34, InWord(kWordB, 7, 1)},
    {ExtChoice35, "ExtChoice35", Width::I32, 0, 35, InWord(kWordB, 10, 2)},
    {ExtChoice36, "ExtChoice36", Width::I32, 0, 36, InWord(kWordB, 13, 1)},
    {ExtChoice39, "ExtChoice39", Width::I32, 0, 39, InWord(kWordB, 14, 1)},
    {ExtChoice40, "ExtChoice40", Width::I32, 0, 40, InWord(kWordB, 15, 1)},
    {ExtChoice42, "ExtChoice42", Width::I32, 0, 42, InWord(kWordB, 8, 1)},
    {ExtChoice41, "ExtChoice41", Width::I32, 0, 41, InWord(kWordB, 9, 1)},
    {ExtChoice37, "ExtChoice37", Width::I32, 0, 37, InWord(kWordB, 4, 1)},
    {ExtTime42, "ExtTime42", Width::I32, 500, 42, At16(70)},
    {ExtChoice43, "ExtChoice43", Width::I32, 0, 43, InWord(kWordB, 16, 1)},
    {ManualHighSpeed, "ManualHighSpeed", Width::I32, 5000, 44, At32(84)},
    {ManualLowSpeed, "ManualLowSpeed", Width::I32, 1000, 45, At32(88)},
    {ManualTime46, "ManualTime46", Width::I32, 1000, 46, At32(92)},
    {ManualTime47, "ManualTime47", Width::I32, 1000, 47, At32(96)},
    {ManualSpeed48, "ManualSpeed48", Width::I32, 100, 48, At32(100)},
    {OriginPosition49, "OriginPosition49", Width::I32, 0, 49, At32(104)},
    {OriginHighSpeed, "OriginHighSpeed", Width::I32, 5000, 50, At32(108)},
    {OriginLowSpeed, "OriginLowSpeed", Width::I32, 500, 51, At32(112)},
    {OriginTime52, "OriginTime52", Width::I32, 1000, 52, At32(116)},
    {OriginTime53, "OriginTime53", Width::I32, 1000, 53, At32(120)},
    {OriginPosition55, "OriginPosition55", Width::I32, 0, 55, At32(124)},
    {OriginTime56, "OriginTime56", Width::U16, 0, 56, At16(128)},
    {OriginTime54, "OriginTime54", Width::U16, 0, 54, At16(130)},
    {OriginChoice57, "OriginChoice57", Width::I32, 0, 57, InWord(kWordC, 0, 3)},
    {OriginChoice58, "OriginChoice58", Width::I32, 1, 58, InWord(kWordC, 3, 1)},
    {IoChoice59, "IoChoice59", Width::I32, 0, 59, InWord(kWordD, 0, 1)},
    {IoChoice60, "IoChoice60", Width::I32, 0, 60, InWord(kWordD, 1, 1)},
    {IoChoice61, "IoChoice61", Width::I32, 0, 61, InWord(kWordD, 2, 1)},
    {IoChoice62, "IoChoice62", Width::I32, 0, 62, InWord(kWordD, 3, 1)},
    {IoChoice63, "IoChoice63", Width::I32, 0, 63, InWord(kWordD, 4, 1)},
    {IoChoice64, "IoChoice64", Width::I32, 0, 64, InWord(kWordD, 5, 1)},
    {IoChoice65, "IoChoice65", Width::I32, 0, 65, InWord(kWordD, 6, 1)},
    // Bits 7 and 8 of word D belong to items 66 and 67, or to 69 and 70 on module type 256.
    {IoChoice66, "IoChoice66", Width::I32, 0, 66, InWord(kWordD, 7, 1, ModuleTypes::Not256)},
    {IoChoice67, "IoChoice67", Width::I32, 0, 67, InWord(kWordD, 8, 1, ModuleTypes::Not256)},
    {IoChoice68, "IoChoice68", Width::I32, 0, 68, InWord(kWordD, 9, 3)},
    {IoChoice69, "IoChoice69", Width::I32, 0, 69, InWord(kWordD, 7, 1, ModuleTypes::Only256)},
    {IoChoice70, "IoChoice70", Width::I32, 0, 70, InWord(kWordD, 8, 1, ModuleTypes::Only256)},
};

// A row left out at the end would be zero-filled and carry field 0, SpeedLimit, so it is found
// just as a swapped pair is.
constexpr bool FieldsInOrder() {
    for (int i = 0; i < FieldCount; ++i)
        if (kFields[i].field != i)
            return false;
    return true;
}
// Traits indexes kFields directly, so a misplaced row would give one field the width, default and
// place of another. The check stops the build instead.
static_assert(FieldsInOrder(), "kFields is indexed by Field");

// Archive record: the base layout, then the versioned groups in their order. `since` 0 marks
// the base layout, present in the unversioned record and at every version; a versioned entry
// is present from `since` on, and also at exactly `alsoAt` when that is not 0.
using ArchiveEntry = fieldtable::ArchiveEntry;

// This order is the file format: entries must not be moved, and a field added later goes to the
// end with the version that introduces it. Each of the 70 fields appears once, 57 of them in the
// base layout. A record of version 0x304 therefore holds 60 fields, the base ones plus
// ExtChoice28, ExtPosition22 and ExtChoice23. ExtChoice37 shows `alsoAt`: it is present at 0x307,
// absent from 0x308 to 0x310 and present again from 0x311.
inline constexpr ArchiveEntry kArchiveOrder[] = {
    {Unit, 0, 0},
    {PulsePerRev, 0, 0},
    {TravelPerRev, 0, 0},
    {UnitMultiplier, 0, 0},
    {SpeedUnit, 0, 0},
    {BasicChoice6, 0, 0},
    {BiasSpeed, 0, 0},
    {SpeedLimit, 0, 0},
    {AccTime0, 0, 0},
    {AccTime1, 0, 0},
    {AccTime2, 0, 0},
    {AccTime3, 0, 0},
    {DecTime0, 0, 0},
    {DecTime1, 0, 0},
    {DecTime2, 0, 0},
    {DecTime3, 0, 0},
    {BasicTime17, 0, 0},
    {UpperLimit, 0, 0},
    {LowerLimit, 0, 0},
    {ExtPosition24, 0, 0},
    {ExtTime25, 0, 0},
    {ExtPercent26, 0, 0},
    {ExtValue27, 0, 0},
    {ExtChoice29, 0, 0},
    {ExtChoice30, 0, 0},
    {ExtChoice32, 0, 0},
    {ExtChoice33, 0, 0},
    {ExtChoice34, 0, 0},
    {ExtChoice35, 0, 0},
    {ExtChoice36, 0, 0},
    {ExtPosition38, 0, 0},
    {ExtChoice39, 0, 0},
    {ExtChoice40, 0, 0},
    {ManualHighSpeed, 0, 0},
    {ManualLowSpeed, 0, 0},
    {ManualTime46, 0, 0},
    {ManualTime47, 0, 0},
    {ManualSpeed48, 0, 0},
    {OriginPosition49, 0, 0},
    {OriginHighSpeed, 0, 0},
    {OriginLowSpeed, 0, 0},
    {OriginTime52, 0, 0},
    {OriginTime53, 0, 0},
    {OriginTime54, 0, 0},
    {OriginPosition55, 0, 0},
    {OriginTime56, 0, 0},
    {OriginChoice57, 0, 0},
    {OriginChoice58, 0, 0},
    {IoChoice59, 0, 0},
    {IoChoice60, 0, 0},
    {IoChoice61, 0, 0},
    {IoChoice62, 0, 0},
    {IoChoice63, 0, 0},
    {IoChoice64, 0, 0},
    {IoChoice65, 0, 0},
    {IoChoice66, 0, 0},
    {IoChoice67, 0, 0},
    {ExtChoice28, 0x301, 0},
    {ExtPosition22, 0x304, 0},
    {ExtChoice23, 0x304, 0},
    {ExtChoice41, 0x306, 0},
    {ExtChoice37, 0x311, 0x307},
    {ExtChoice42, 0x317, 0},
    {ExtTime42, 0x426, 0},
    {IoChoice69, 0x426, 0},
    {IoChoice70, 0x426, 0},
    {ExtChoice43, 0x427, 0},
    {IoChoice68, 0x427, 0},
    {BasicValue18, 0x455, 0},
    {BasicValue19, 0x455, 0},
};

// Verify report: the compared fields in the report's order.
enum class Form { Number, Choice, Value };

// One row of the report. `form` decides which of the later members count: Choice uses `list`,
// Value uses `scaleKind`, and Number uses neither; the unused ones are 0.
struct CompareEntry {
    Field field;
    // The row is skipped on other types. This need not agree with the types a field is packed for:
    // ExtTime42 is packed for all types and compared on type 256 only.
    ModuleTypes comparedFor;
    UINT label;
    Form form;
    UINT list;     // choice list of a Choice row
    int scaleKind; // of a Value row: 1 speeds, 2 positions
    // Set for Unit alone, where 0x10002 and 2 therefore count as equal.
    bool low16;    // only the low 16 bits are compared and shown
};

// Holds 69 rows, one for each field except ExtValue27. Of these, 64 apply to every type; type 256
// adds ExtTime42 and items 69 and 70 for 67 rows, the other types add items 66 and 67 for 66. The
// order can change without touching files or blocks, since it only sets the order of the report
// lines.
inline constexpr CompareEntry kCompareOrder[] = {
    {Unit, ModuleTypes::All, 19030, Form::Choice, 19106, 0, true},
    {PulsePerRev, ModuleTypes::All, 19031, Form::Number, 0, 0, false},
    {TravelPerRev, ModuleTypes::All, 19032, Form::Value, 0, 2, false},
    {UnitMultiplier, ModuleTypes::All, 19033, Form::Choice, 19107, 0, false},
    {SpeedUnit, ModuleTypes::All, 19034, Form::Choice, 19122, 0, false},
    {BasicChoice6, ModuleTypes::All, 19035, Form::Choice, 19104, 0, false},
    {BiasSpeed, ModuleTypes::All, 19036, Form::Value, 0, 1, false},
    {SpeedLimit, ModuleTypes::All, 19037, Form::Value, 0, 1, false},
    {AccTime0, ModuleTypes::All, 19038, Form::Number, 0, 0, false},
    {AccTime1, ModuleTypes::All, 19039, Form::Number, 0, 0, false},
    {AccTime2, ModuleTypes::All, 19040, Form::Number, 0, 0, false},
    {AccTime3, ModuleTypes::All, 19041, Form::Number, 0, 0, false},
    {DecTime0, ModuleTypes::All, 19042, Form::Number, 0, 0, false},
    {DecTime1, ModuleTypes::All, 19043, Form::Number, 0, 0, false},
    {DecTime2, ModuleTypes::All, 19044, Form::Number, 0, 0, false},
    {DecTime3, ModuleTypes::All, 19045, Form::Number, 0, 0, false},
    {BasicTime17, ModuleTypes::All, 19046, Form::Number, 0, 0, false},
    {BasicValue18, ModuleTypes::All, 19100, Form::Number, 0, 0, false},
    {BasicValue19, ModuleTypes::All, 19101, Form::Number, 0, 0, false},
    {UpperLimit, ModuleTypes::All, 19047, Form::Value, 0, 2, false},
    {LowerLimit, ModuleTypes::All, 19048, Form::Value, 0, 2, false},
    {ExtTime42, ModuleTypes::Only256, 19094, Form::Number, 0, 0, false},
    {ExtPosition22, ModuleTypes::All, 19049, Form::Value, 0, 2, false},
    {ExtChoice23, ModuleTypes::All, 19050, Form::Choice, 19116, 0, false},
    {ExtPosition24, ModuleTypes::All, 19051, Form::Value, 0, 2, false},
    {ExtTime25, ModuleTypes::All, 19052, Form::Number, 0, 0, false},
    {ExtPercent26, ModuleTypes::All, 19053, Form::Number, 0, 0, false},
    {ExtChoice28, ModuleTypes::All, 19055, Form::Choice, 19102, 0, false},
    {ExtChoice29, ModuleTypes::All, 19056, Form::Choice, 19108, 0, false},
    {ExtChoice30, ModuleTypes::All, 19057, Form::Choice, 19109, 0, false},
    {ExtChoice32, ModuleTypes::All, 19059, Form::Choice, 19111, 0, false},
    {ExtChoice33, ModuleTypes::All, 19060, Form::Choice, 19116, 0, false},
    {ExtChoice34, ModuleTypes::All, 19061, Form::Choice, 19121, 0, false},
    {ExtChoice35, ModuleTypes::All, 19062, Form::Choice, 19112, 0, false},
    {ExtChoice36, ModuleTypes::All, 19063, Form::Choice, 19118, 0, false},
    {ExtChoice37, ModuleTypes::All, 19064, Form::Choice, 19146, 0, false},
    {ExtPosition38, ModuleTypes::All, 19065, Form::Value, 0, 2, false},
    {ExtChoice39, ModuleTypes::All, 19066, Form::Choice, 19119, 0, false},
    {ExtChoice40, ModuleTypes::All, 19067, Form::Choice, 19123, 0, false},
    {ExtChoice41, ModuleTypes::All, 19068, Form::Choice, 13189, 0, false},
    {ExtChoice42, ModuleTypes::All, 19093, Form::Choice, 13190, 0, false},
    {ExtChoice43, ModuleTypes::All, 19097, Form::Choice, 13116, 0, false},
    {ManualHighSpeed, ModuleTypes::All, 19069, Form::Value, 0, 1, false},
    {ManualLowSpeed, ModuleTypes::All, 19070, Form::Value, 0, 1, false},
    {ManualTime46, ModuleTypes::All, 19071, Form::Number, 0, 0, false},
    {ManualTime47, ModuleTypes::All, 19072, Form::Number, 0, 0, false},
    {ManualSpeed48, ModuleTypes::All, 19073, Form::Value, 0, 1, false},
    {OriginPosition49, ModuleTypes::All, 19074, Form::Value, 0, 2, false},
    {OriginHighSpeed, ModuleTypes::All, 19075, Form::Value, 0, 1, false},
    {OriginLowSpeed, ModuleTypes::All, 19076, Form::Value, 0, 1, false},
    {OriginTime52, ModuleTypes::All, 19077, Form::Number, 0, 0, false},
    {OriginTime53, ModuleTypes::All, 19078, Form::Number, 0, 0, false},
    {OriginTime54, ModuleTypes::All, 19079, Form::Number, 0, 0, false},
    {OriginPosition55, ModuleTypes::All, 19080, Form::Value, 0, 2, false},
    {OriginTime56, ModuleTypes::All, 19081, Form::Number, 0, 0, false},
    {OriginChoice57, ModuleTypes::All, 19082, Form::Choice, 19113, 0, false},
    {OriginChoice58, ModuleTypes::All, 19083, Form::Choice, 19114, 0, false},
    {IoChoice59, ModuleTypes::All, 19084, Form::Choice, 19120, 0, false},
    {IoChoice60, ModuleTypes::All, 19085, Form::Choice, 19120, 0, false},
    {IoChoice61, ModuleTypes::All, 19086, Form::Choice, 19120, 0, false},
    {IoChoice62, ModuleTypes::All, 19087, Form::Choice, 19120, 0, false},
    {IoChoice63, ModuleTypes::All, 19088, Form::Choice, 19120, 0, false},
    {IoChoice64, ModuleTypes::All, 19089, Form::Choice, 19120, 0, false},
    {IoChoice65, ModuleTypes::All, 19090, Form::Choice, 19120, 0, false},
    // A module of type 256 carries items 69 and 70 in the bits of 66 and 67, so a block read
    // back from it says nothing about 66 and 67.
    {IoChoice66, ModuleTypes::Not256, 19091, Form::Choice, 19120, 0, false},
    {IoChoice67, ModuleTypes::Not256, 19092, Form::Choice, 19120, 0, false},
    {IoChoice69, ModuleTypes::Only256, 19095, Form::Choice, 19120, 0, false},
    {IoChoice70, ModuleTypes::Only256, 19096, Form::Choice, 19120, 0, false},
    {IoChoice68, ModuleTypes::All, 19098, Form::Choice, 19125, 0, false},
};

inline constexpr UINT kCountLineFormat = 13157;
inline constexpr UINT kNoDifferenceLine = 13165;

// Legacy records of the other module classes: `size` bytes at `offset` (2-byte entries
// unsigned) go into `field`, and also into `alsoInto` where one value fills two fields.
// The fields a legacy record lacks keep their defaults.
using LegacyEntry = fieldtable::LegacyEntry;
using fieldtable::Conversion;

// This record stores one time for acceleration and deceleration, so 800 at offset 6 sets both
// AccTime0 and DecTime0 to 800. Offsets such as 18 and 22 are not multiples of four, so the 4-byte
// values there are unaligned. The words at 40, 48, 56, 58, 62 and 94 and the bytes 124 to 135 have
// no entry. The highest end, 140 + 4 = 144, sets LegacyBasicRecord0::kUsed; an entry beyond it
// would make files that stop earlier fail to load.
inline constexpr LegacyEntry kLegacyClass0[] = {
    {0, 2, Unit, NoField, Conversion::Plain},
    {2, 2, UnitMultiplier, NoField, Conversion::Plain},
    {4, 2, BasicChoice6, NoField, Conversion::Plain},
    {6, 2, AccTime0, DecTime0, Conversion::Plain},
    {8, 2, AccTime1, DecTime1, Conversion::Plain},
    {10, 2, AccTime2, DecTime2, Conversion::Plain},
    {12, 2, AccTime3, DecTime3, Conversion::Plain},
    {14, 2, PulsePerRev, NoField, Conversion::Plain},
    {16, 2, TravelPerRev, NoField, Conversion::Plain},
    {18, 4, BiasSpeed, NoField, Conversion::Plain},
    {22, 4, SpeedLimit, NoField, Conversion::Plain},
    {26, 4, UpperLimit, NoField, Conversion::Plain},
    {30, 4, LowerLimit, NoField, Conversion::Plain},
    {34, 2, ExtPosition24, NoField, Conversion::Plain},
    {36, 2, ExtTime25, NoField, Conversion::Plain},
    {38, 2, ExtPercent26, NoField, Conversion::Plain},
    {42, 2, ExtChoice28, NoField, Conversion::Plain},
    {44, 2, ExtChoice29, NoField, Conversion::Plain},
    {46, 2, ExtChoice30, NoField, Conversion::Plain},
    {50, 2, ExtChoice32, NoField, Conversion::Plain},
    {52, 2, ExtChoice33, NoField, Conversion::Plain},
    {54, 2, ExtChoice34, NoField, Conversion::Plain},
    {60, 2, ExtChoice35, NoField, Conversion::Plain},
    {64, 2, ManualTime46, ManualTime47, Conversion::Plain},
    {66, 2, ManualSpeed48, NoField, Conversion::Plain},
    {68, 4, ManualHighSpeed, NoField, Conversion::Plain},
    {72, 4, ManualLowSpeed, NoField, Conversion::Plain},
    {76, 4, OriginPosition49, NoField, Conversion::Plain},
    {80, 4, OriginPosition55, NoField, Conversion::Plain},
    {84, 4, OriginHighSpeed, NoField, Conversion::Plain},
    {88, 4, OriginLowSpeed, NoField, Conversion::Plain},
    {92, 2, OriginTime54, NoField, Conversion::Plain},
    {96, 2, OriginTime52, OriginTime53, Conversion::Plain},
    {98, 2, OriginTime56, NoField, Conversion::Plain},
    {100, 2, OriginChoice57, NoField, Conversion::Plain},
    {102, 2, OriginChoice58, NoField, Conversion::Plain},
    {104, 4, IoChoice63, NoField, Conversion::Plain},
    {108, 4, IoChoice59, NoField, Conversion::Plain},
    {112, 4, IoChoice60, NoField, Conversion::Plain},
    {116, 4, IoChoice61, NoField, Conversion::Plain},
    {120, 4, IoChoice62, NoField, Conversion::Plain},
    {136, 4, IoChoice64, NoField, Conversion::Plain},
    {140, 4, IoChoice65, NoField, Conversion::Plain},
};

// Acceleration and deceleration times are stored apart here, so no row has a second target. Values
// are 4 bytes wide except those at 96, 98, 148 and 158; the one at 148 puts OriginTime52 at 150
// and OriginTime53 at 154, off the 4-byte grid. No entry covers 76 to 83, 212 to 215 and 220 to
// 253. BiasSpeed has no entry and keeps its default of 1. The last entry ends at 262, which is
// LegacyBasicRecord1::kSize, so a shorter stored record lacks at least BasicValue19.
inline constexpr LegacyEntry kLegacyClass1[] = {
    {0, 4, Unit, NoField, Conversion::Plain},
    {4, 4, UnitMultiplier, NoField, Conversion::Plain},
    {8, 4, SpeedUnit, NoField, Conversion::Plain},
    {12, 4, AccTime0, NoField, Conversion::Plain},
    {16, 4, AccTime1, NoField, Conversion::Plain},
    {20, 4, AccTime2, NoField, Conversion::Plain},
    {24, 4, AccTime3, NoField, Conversion::Plain},
    {28, 4, DecTime0, NoField, Conversion::Plain},
    {32, 4, DecTime1, NoField, Conversion::Plain},
    {36, 4, DecTime2, NoField, Conversion::Plain},
    {40, 4, DecTime3, NoField, Conversion::Plain},
    {44, 4, BasicTime17, NoField, Conversion::Plain},
    {48, 4, PulsePerRev, NoField, Conversion::Plain},
    {52, 4, TravelPerRev, NoField, Conversion::Plain},
    {56, 4, SpeedLimit, NoField, Conversion::Plain},
    {60, 4, ExtPercent26, NoField, Conversion::Plain},
    {64, 4, ExtChoice29, NoField, Conversion::Plain},
    {68, 4, ExtChoice30, NoField, Conversion::Plain},
    {72, 4, ExtChoice32, NoField, Conversion::Plain},
    {84, 4, ExtChoice35, NoField, Conversion::Plain},
    {88, 4, ExtChoice36, NoField, Conversion::Plain},
    {92, 4, ExtChoice39, NoField, Conversion::Plain},
    {96, 2, ExtPosition24, NoField, Conversion::Plain},
    {98, 2, ExtTime25, NoField, Conversion::Plain},
    {100, 4, UpperLimit, NoField, Conversion::Plain},
    {104, 4, LowerLimit, NoField, Conversion::Plain},
    {108, 4, ExtValue27, NoField, Conversion::Plain},
    {112, 4, ExtPosition38, NoField, Conversion::Plain},
    {116, 4, ExtChoice40, NoField, Conversion::Plain},
    {120, 4, ManualTime46, NoField, Conversion::Plain},
    {124, 4, ManualTime47, NoField, Conversion::Plain},
    {128, 4, ManualSpeed48, NoField, Conversion::Plain},
    {132, 4, ManualHighSpeed, NoField, Conversion::Plain},
    {136, 4, ManualLowSpeed, NoField, Conversion::Plain},
    {140, 4, OriginChoice57, NoField, Conversion::Plain},
    {144, 4, OriginChoice58, NoField, Conversion::Plain},
    {148, 2, OriginTime54, NoField, Conversion::Plain},
    {150, 4, OriginTime52, NoField, Conversion::Plain},
    {154, 4, OriginTime53, NoField, Conversion::Plain},
    {158, 2, OriginTime56, NoField, Conversion::Plain},
    {160, 4, OriginHighSpeed, NoField, Conversion::Plain},
    {164, 4, OriginLowSpeed, NoField, Conversion::Plain},
    {168, 4, OriginPosition55, NoField, Conversion::Plain},
    {172, 4, OriginPosition49, NoField, Conversion::Plain},
    {176, 4, IoChoice59, NoField, Conversion::Plain},
    {180, 4, IoChoice60, NoField, Conversion::Plain},
    {184, 4, IoChoice61, NoField, Conversion::Plain},
    {188, 4, IoChoice62, NoField, Conversion::Plain},
    {192, 4, IoChoice63, NoField, Conversion::Plain},
    {196, 4, IoChoice64, NoField, Conversion::Plain},
    {200, 4, ExtPosition22, NoField, Conversion::Plain},
    {204, 4, ExtChoice23, NoField, Conversion::Plain},
    {208, 4, ExtChoice41, NoField, Conversion::Plain},
    {216, 4, ExtChoice37, NoField, Conversion::Plain},
    {254, 4, BasicValue18, NoField, Conversion::Plain},
    {258, 4, BasicValue19, NoField, Conversion::Plain},
};

// The table as the shared record routines walk it.
struct Traits {
    using Value = int32_t;
    // The range for `f` in the functions below is 0 to 69; NoField is 70 and lies outside it.
    static constexpr int kFieldCount = FieldCount;
    static constexpr Width WidthOf(int f) { return kFields[f].width; }
    static constexpr Value DefaultOf(int f) { return kFields[f].def; }
    // Gives the place without the module types, so packing has to look at
    // kFields[f].block.packedFor itself, or it would write both owners of bits 7 and 8 of word D.
    static constexpr blockfield::Place PlaceOf(int f) { return kFields[f].block.at; }
    // Returned by reference to keep the array's length in the type, so that it can be walked with
    // a range-based for; by value it would decay to a pointer.
    static constexpr const auto& ArchiveOrder() { return kArchiveOrder; }
};

} // namespace lumobasic
