// The fields of one Axis axis's basic parameters, described once.
//
// kFields lists every field in declaration order with its width, default and place in the
// 136-byte PLC block; defaults, copying, packing and unpacking walk it. The archive record,
// the verify report and the two legacy records each keep an order of their own, so each is
// a list of its own below that names the fields of kFields.
//
// All fields are held as 32-bit signed values; a 16-bit field only ever holds 0 .. 65535
// (ItemPercent too: its accessors give the 16 bits their sign).
#pragma once

#include <cstdint>

#include "foundation/BlockField.h"
#include "foundation/FieldTable.h"
#include "win/WinTypes.h"

namespace axisbasic {

// The value of a name is its row in kFields. A new field therefore needs its enum entry and its
// table row at the same position, plus entries in those lists below in which it takes part. The
// archive does not store these values, so its layout depends on kArchiveOrder alone.
enum Field : int {
    BasicSelect1,
    Unit,
    // The default 131072 needs 17 bits. The class 0 legacy record holds this field in two bytes
    // and so can give at most 65535.
    PulsePerRev,
    TravelPerRev,
    BasicSelect2,
    SpeedUnit,
    SpeedLimit,
    // The four acceleration times have the same defaults as the four deceleration times, 500 to
    // 2000 in steps of 500. The class 0 legacy record stores one value for each pair and fills
    // both fields from it.
    AccTime0,
    AccTime1,
    AccTime2,
    AccTime3,
    DecTime0,
    DecTime1,
    DecTime2,
    DecTime3,
    BasicTime1,
    BasicSelect3,
    // Has eight bits in the PLC block, so only 0 to 255 survives a transfer, although the field
    // itself is 32 bits wide.
    BasicPosition1,
    // Three bits in the block, as for BasicCount2: the range is 0 to 7.
    BasicCount1,
    BasicCount2,
    // By default the upper and lower limits are the largest and smallest 32-bit values, so
    // together they exclude no position.
    SoftUpperLimit,
    SoftLowerLimit,
    CycleLength,
    ExtSelect1,
    ExtPosition1,
    ExtTime1,
    // Declared as I32, but it has only 16 bits in the block, at offset 64. This is a case where
    // width and block place differ, so neither can be derived from the other.
    ExtPercent1,
    ExtPosition2,
    ExtSelect2,
    ExtSelect3,
    ExtSelect4,
    ExtSelect5,
    ExtSelect6,
    ExtSelect7,
    ExtSelect8,
    ExtPosition3,
    ExtSelect10,
    ExtSelect11,
    ExtSelect12,
    // Stands after ExtSelect12 and not after ExtSelect8, so the number in a name does not give its
    // distance from another field. Use the names, not arithmetic on them.
    ExtSelect9,
    ExtSelect13,
    ManualSpeed1,
    ManualSpeed2,
    ManualTime1,
    ManualTime2,
    ManualSpeed3,
    OriginPosition1,
    OriginSpeed1,
    OriginSpeed2,
    OriginTime1,
    OriginTime2,
    // Lies at offset 126 in the block, behind OriginTime4 at 124: the block does not follow the
    // order of this enum.
    OriginTime3,
    OriginPosition2,
    OriginTime4,
    OriginSelect1,
    // The one selector whose default is 1. A record filled with zeros is therefore not a default
    // record.
    OriginSelect2,
    // This field and the next five have no place in the PLC block and no row in the verify report.
    // They live in the archive and the legacy records only; class 0 gives no ItemValue69.
    ItemValue65,
    ItemValue66,
    ItemValue67,
    ItemValue68,
    ItemValue69,
    ItemValue70,
    ItemSelect48,
    ItemSelect49,
    ItemSelect50,
    ItemSelect51,
    ItemSelect52,
    ItemSelect53,
    // Held as 0 to 65535 but read as signed: -5 is held as 65531, or 0xFFFB. It fills the upper
    // half of its block word, where -5 appears as 0xFFFB0000.
    ItemPercent,
    // Has to stay behind the last field, because its value, 69, is the size of kFields.
    FieldCount,
    // Marks a legacy entry that fills one field only. It is one past the last row, so it must be
    // tested for before it is used as an index. An entry with a real second field writes one value
    // twice: a class 0 value of 500 at offset 6 goes into AccTime0 and DecTime0.
    NoField = FieldCount
};

using Width = fieldtable::Width;
using blockfield::At16;
using blockfield::At32;
using blockfield::Nowhere;

// Equals the kBasicSize asserted in the module factory. The places in kFields cover the block up
// to its last byte, so a further field needs free bits in a shared word or a larger block on both
// sides.
inline constexpr int kBlockSize = 136;
// Byte offsets of the words that several fields share. This one takes bytes 48 to 51, between
// TravelPerRev at 44 and SoftUpperLimit at 52. Its rows leave bit 1 and bits 22 to 31 unused.
inline constexpr int kWordBasic = 48;
// Only two bytes wide, unlike the other three shared words: ExtPercent1 ends just before it and
// ExtPosition2 starts at 68.
inline constexpr int kWordExt = 66;
inline constexpr int kWordOrigin = 128;
// The last four bytes of the block, 132 to 135. The selectors use bits 0 to 14 and ItemPercent
// bits 16 to 31, so bit 15 is free.
inline constexpr int kWordItem = 132;

// Shift and width have to stay within 32 bits and clear of the other fields in the word; the
// tables do not check for overlap. With Unit 2 at shift 2 and SpeedUnit 1 at shift 6, the word at
// 48 holds 8 + 64 = 72, or 0x48.
constexpr blockfield::Place InWord(int word, int shift, int bits) {
    return blockfield::InWord32(word, shift, bits);
}
// The thirteen ExtSelect fields take all sixteen bits of this word: ten use one bit and three use
// two. There is no room for another selector, and widening one would overwrite its neighbour.
constexpr blockfield::Place InExtWord(int shift, int bits) {
    return blockfield::InWord16(kWordExt, shift, bits);
}

struct FieldInfo {
    // Repeats the row's own index so that FieldsInOrder can compare it with the position.
    Field field;
    const char* name;
    // The width of the field outside the block; its size in the block is given by its place. Since
    // values are held as signed 32 bits, a U32 value from 0x80000000 up looks negative until it is
    // read as unsigned.
    Width width;
    // A raw value in stored units; the scaling for display belongs to the report rows with
    // Form::Scaled.
    int32_t def;
    // Nowhere() marks a field that the block does not carry.
    blockfield::Place block;
};

// Rows may not be reordered for looks, since they are reached by index. The offsets are those of
// the PLC and not a running sum: SpeedLimit is the seventh row yet lies at offset 0, while the
// first row shares the word at 48. Changing a place changes what the PLC receives; changing a
// default affects new records and the fields that an older source does not supply.
inline constexpr FieldInfo kFields[FieldCount] = {
    {BasicSelect1, "BasicSelect1", Width::I32, 0, InWord(kWordBasic, 0, 1)},
    {Unit, "Unit", Width::I32, 0, InWord(kWordBasic, 2, 2)},
    {PulsePerRev, "PulsePerRev", Width::I32, 131072, At32(40)},
    {TravelPerRev, "TravelPerRev", Width::I32, 20000, At32(44)},
    {BasicSelect2, "BasicSelect2", Width::I32, 0, InWord(kWordBasic, 4, 2)},
    {SpeedUnit, "SpeedUnit", Width::I32, 0, InWord(kWordBasic, 6, 1)},
    {SpeedLimit, "SpeedLimit", Width::I32, 6000000, At32(0)},
    {AccTime0, "AccTime[0]", Width::U32, 500, At32(4)},
    {AccTime1, "AccTime[1]", Width::U32, 1000, At32(8)},
    {AccTime2, "AccTime[2]", Width::U32, 1500, At32(12)},
    {AccTime3, "AccTime[3]", Width::U32, 2000, At32(16)},
    {DecTime0, "DecTime[0]", Width::U32, 500, At32(20)},
    {DecTime1, "DecTime[1]", Width::U32, 1000, At32(24)},
    {DecTime2, "DecTime[2]", Width::U32, 1500, At32(28)},
    {DecTime3, "DecTime[3]", Width::U32, 2000, At32(32)},
    {BasicTime1, "BasicTime1", Width::U32, 0, At32(36)},
    {BasicSelect3, "BasicSelect3", Width::I32, 0, InWord(kWordBasic, 7, 1)},
    {BasicPosition1, "BasicPosition1", Width::I32, 0, InWord(kWordBasic, 8, 8)},
    {BasicCount1, "BasicCount1", Width::I32, 0, InWord(kWordBasic, 16, 3)},
    {BasicCount2, "BasicCount2", Width::I32, 0, InWord(kWordBasic, 19, 3)},
    {SoftUpperLimit, "SoftUpperLimit", Width::I32, 2147483647, At32(52)},
    {SoftLowerLimit, "SoftLowerLimit", Width::I32, INT32_MIN, At32(56)},
    {CycleLength, "CycleLength", Width::I32, 36000000, At32(76)},
    {ExtSelect1, "ExtSelect1", Width::I32, 0, InExtWord(12, 1)},
    {ExtPosition1, "ExtPosition1", Width::U16, 0, At16(60)},
    {ExtTime1, "ExtTime1", Width::U16, 1000, At16(62)},
    {ExtPercent1, "ExtPercent1", Width::I32, 50, At16(64)},
    {ExtPosition2, "ExtPosition2", Width::I32, 0, At32(68)},
    {ExtSelect2, "ExtSelect2", Width::I32, 0, InExtWord(1, 1)},
    {ExtSelect3, "ExtSelect3", Width::I32, 0, InExtWord(2, 2)},
    {ExtSelect4, "ExtSelect4", Width::I32, 0, InExtWord(5, 1)},
    {ExtSelect5, "ExtSelect5", Width::I32, 0, InExtWord(6, 2)},
    {ExtSelect6, "ExtSelect6", Width::I32, 0, InExtWord(8, 1)},
    {ExtSelect7, "ExtSelect7", Width::I32, 0, InExtWord(10, 2)},
    {ExtSelect8, "ExtSelect8", Width::I32, 0, InExtWord(13, 1)},
    {ExtPosition3, "ExtPosition3", Width::I32, 0, At32(72)},
    {ExtSelect10, "ExtSelect10", Width::I32, 0, InExtWord(14, 1)},
    {ExtSelect11, "ExtSelect11", Width::I32, 0, InExtWord(15, 1)},
    {ExtSelect12, "ExtSelect12", Width::I32, 0, InExtWord(9, 1)},
    {ExtSelect9, "ExtSelect9", Width::I32, 0, InExtWord(4, 1)},
    {ExtSelect13, "ExtSelect13", Width::I32, 0, InExtWord(0, 1)},
    {ManualSpeed1, "ManualSpeed1", Width::I32, 5000, At32(80)},
    {ManualSpeed2, "ManualSpeed2", Width::I32, 1000, At32(84)},
    {ManualTime1, "ManualTime1", Width::U32, 1000, At32(88)},
    {ManualTime2, "ManualTime2", Width::U32, 1000, At32(92)},
    {ManualSpeed3, "ManualSpeed3", Width::I32, 100, At32(96)},
    {OriginPosition1, "OriginPosition1", Width::I32, 0, At32(100)},
    {OriginSpeed1, "OriginSpeed1", Width::I32, 5000, At32(104)},
    {OriginSpeed2, "OriginSpeed2", Width::I32, 500, At32(108)},
    {OriginTime1, "OriginTime1", Width::U32, 1000, At32(112)},
    {OriginTime2, "OriginTime2", Width::U32, 1000, At32(116)},
    {OriginTime3, "OriginTime3", Width::U16, 0, At16(126)},
    {OriginPosition2, "OriginPosition2", Width::I32, 0, At32(120)},
    {OriginTime4, "OriginTime4", Width::U16, 0, At16(124)},
    {OriginSelect1, "OriginSelect1", Width::I32, 0, InWord(kWordOrigin, 0, 3)},
    {OriginSelect2, "OriginSelect2", Width::I32, 1, InWord(kWordOrigin, 3, 1)},
    {ItemValue65, "ItemValue65", Width::I32, 0, Nowhere()},
    {ItemValue66, "ItemValue66", Width::I32, 0, Nowhere()},
    {ItemValue67, "ItemValue67", Width::I32, 0, Nowhere()},
    {ItemValue68, "ItemValue68", Width::I32, 0, Nowhere()},
    {ItemValue69, "ItemValue69", Width::I32, 0, Nowhere()},
    {ItemValue70, "ItemValue70", Width::I32, 0, Nowhere()},
    {ItemSelect48, "ItemSelect48", Width::I32, 0, InWord(kWordItem, 0, 4)},
    {ItemSelect49, "ItemSelect49", Width::I32, 0, InWord(kWordItem, 4, 4)},
    {ItemSelect50, "ItemSelect50", Width::I32, 0, InWord(kWordItem, 8, 4)},
    {ItemSelect51, "ItemSelect51", Width::I32, 0, InWord(kWordItem, 12, 1)},
    {ItemSelect52, "ItemSelect52", Width::I32, 0, InWord(kWordItem, 13, 1)},
    {ItemSelect53, "ItemSelect53", Width::I32, 0, InWord(kWordItem, 14, 1)},
    {ItemPercent, "ItemPercent", Width::U16, 0, InWord(kWordItem, 16, 16)},
};

// Runs at compile time and catches swapped rows as well as missing ones. If a row is left out, the
// rows behind it move up and the last element is zero-filled; its field then reads 0, which is not
// its index, and the build stops.
constexpr bool FieldsInOrder() {
    for (int i = 0; i < FieldCount; ++i)
        if (kFields[i].field != i)
            return false;
    return true;
}
static_assert(FieldsInOrder(), "kFields is indexed by Field");

// Archive record: the base layout (`since` 0), then the versioned entries in their order.
using ArchiveEntry = fieldtable::ArchiveEntry;

// The position in this list is the position in the file, since entries carry no name there. Moving
// a row or inserting one among the older rows makes existing files read wrongly, so new fields go
// at the end with a higher `since`. Each of the 69 fields appears once, 52 in the base layout and
// 17 versioned. By `since` alone, version 0x306 includes CycleLength, ExtSelect1 and ExtSelect12
// but not BasicSelect3, which starts at 0x310. ExtSelect9 is the one row whose last value is not
// 0.
inline constexpr ArchiveEntry kArchiveOrder[] = {
    {Unit, 0, 0},
    {BasicSelect2, 0, 0},
    {SpeedUnit, 0, 0},
    {AccTime0, 0, 0},
    {AccTime1, 0, 0},
    {AccTime2, 0, 0},
    {AccTime3, 0, 0},
    {DecTime0, 0, 0},
    {DecTime1, 0, 0},
    {DecTime2, 0, 0},
    {DecTime3, 0, 0},
    {BasicTime1, 0, 0},
    {PulsePerRev, 0, 0},
    {TravelPerRev, 0, 0},
    {SpeedLimit, 0, 0},
    {ExtPercent1, 0, 0},
    {ExtSelect2, 0, 0},
    {ExtSelect3, 0, 0},
    {ExtSelect4, 0, 0},
    {ExtSelect5, 0, 0},
    {ExtSelect6, 0, 0},
    {ExtSelect7, 0, 0},
    {ExtSelect8, 0, 0},
    {ExtSelect10, 0, 0},
    {ExtPosition1, 0, 0},
    {ExtTime1, 0, 0},
    {SoftUpperLimit, 0, 0},
    {SoftLowerLimit, 0, 0},
    {ExtPosition2, 0, 0},
    {ExtPosition3, 0, 0},
    {ExtSelect11, 0, 0},
    {ManualTime1, 0, 0},
    {ManualTime2, 0, 0},
    {ManualSpeed3, 0, 0},
    {ManualSpeed1, 0, 0},
    {ManualSpeed2, 0, 0},
    {OriginSelect1, 0, 0},
    {OriginSelect2, 0, 0},
    {OriginTime3, 0, 0},
    {OriginTime1, 0, 0},
    {OriginTime2, 0, 0},
    {OriginTime4, 0, 0},
    {OriginSpeed1, 0, 0},
    {OriginSpeed2, 0, 0},
    {OriginPosition2, 0, 0},
    {OriginPosition1, 0, 0},
    {ItemValue65, 0, 0},
    {ItemValue66, 0, 0},
    {ItemValue67, 0, 0},
    {ItemValue68, 0, 0},
    {ItemValue69, 0, 0},
    {ItemValue70, 0, 0},
    {CycleLength, 0x304, 0},
    {ExtSelect1, 0x304, 0},
    {ExtSelect12, 0x306, 0},
    {BasicSelect3, 0x310, 0},
    {ExtSelect9, 0x311, 0x307},
    {BasicPosition1, 0x316, 0},
    {ExtSelect13, 0x427, 0},
    {ItemSelect48, 0x441, 0},
    {ItemSelect49, 0x441, 0},
    {ItemSelect50, 0x441, 0},
    {ItemSelect51, 0x441, 0},
    {ItemSelect52, 0x441, 0},
    {ItemSelect53, 0x441, 0},
    {ItemPercent, 0x442, 0},
    {BasicCount1, 0x455, 0},
    {BasicCount2, 0x455, 0},
    {BasicSelect1, 0x456, 0},
};

// Verify report: the compared fields in the report's order.
enum class Form { Number, NumberNoTab, SignedWord, Choice, Scaled };

// One row of the report. Columns that a form does not use are 0: only Choice rows have a list and
// only Scaled rows a scale kind.
struct CompareEntry {
    Field field;
    UINT label;
    // SignedWord serves ItemPercent, whose stored 65535 stands for -1; as a plain Number it would
    // appear as a large positive value. NumberNoTab occurs only for OriginTime1.
    Form form;
    UINT list;     // choice list of a Choice row
    int scaleKind; // of a Scaled row: 1 speed scale, 2 position scale
    // Set for Unit alone. With it 0x00010001 and 1 count as equal, because the upper half is left
    // out of the comparison.
    bool low16;    // only the low 16 bits are compared
};

// Has 63 rows: the six ItemValue fields are missing, since the block has no place for them and a
// received record cannot supply them. Labels do not run with the rows, as BasicCount1 has 13098
// between 13047 and 13048, so each is written out. Several rows share a choice list, for example
// 13116 for ExtSelect1, ExtSelect6 and ExtSelect13; a change to such a list shows in all of them.
inline constexpr CompareEntry kCompareOrder[] = {
    {BasicSelect1, 13030, Form::Choice, 19451, 0, false},
    {Unit, 13031, Form::Choice, 13106, 0, true},
    {PulsePerRev, 13032, Form::Number, 0, 0, false},
    {TravelPerRev, 13033, Form::Scaled, 0, 2, false},
    {BasicSelect2, 13034, Form::Choice, 13107, 0, false},
    {SpeedUnit, 13035, Form::Choice, 13187, 0, false},
    {SpeedLimit, 13036, Form::Scaled, 0, 1, false},
    {AccTime0, 13037, Form::Number, 0, 0, false},
    {AccTime1, 13038, Form::Number, 0, 0, false},
    {AccTime2, 13039, Form::Number, 0, 0, false},
    {AccTime3, 13040, Form::Number, 0, 0, false},
    {DecTime0, 13041, Form::Number, 0, 0, false},
    {DecTime1, 13042, Form::Number, 0, 0, false},
    {DecTime2, 13043, Form::Number, 0, 0, false},
    {DecTime3, 13044, Form::Number, 0, 0, false},
    {BasicTime1, 13045, Form::Number, 0, 0, false},
    {BasicSelect3, 13046, Form::Choice, 13121, 0, false},
    {BasicPosition1, 13047, Form::Scaled, 0, 2, false},
    {BasicCount1, 13098, Form::Number, 0, 0, false},
    {BasicCount2, 13099, Form::Number, 0, 0, false},
    {SoftUpperLimit, 13048, Form::Scaled, 0, 2, false},
    {SoftLowerLimit, 13049, Form::Scaled, 0, 2, false},
    {CycleLength, 13050, Form::Scaled, 0, 2, false},
    {ExtSelect1, 13051, Form::Choice, 13116, 0, false},
    {ExtPosition1, 13052, Form::Scaled, 0, 2, false},
    {ExtTime1, 13053, Form::Number, 0, 0, false},
    {ExtPercent1, 13054, Form::Number, 0, 0, false},
    {ExtPosition2, 13055, Form::Scaled, 0, 2, false},
    {ExtSelect2, 13056, Form::Choice, 13108, 0, false},
    {ExtSelect3, 13057, Form::Choice, 13109, 0, false},
    {ExtSelect4, 13059, Form::Choice, 13110, 0, false},
    {ExtSelect5, 13060, Form::Choice, 13105, 0, false},
    {ExtSelect6, 13061, Form::Choice, 13116, 0, false},
    {ExtSelect7, 13062, Form::Choice, 13112, 0, false},
    {ExtSelect8, 13063, Form::Choice, 13118, 0, false},
    {ExtSelect9, 13064, Form::Choice, 19146, 0, false},
    {ExtPosition3, 13065, Form::Scaled, 0, 2, false},
    {ExtSelect10, 13066, Form::Choice, 13119, 0, false},
    {ExtSelect11, 13067, Form::Choice, 13188, 0, false},
    {ExtSelect12, 13068, Form::Choice, 13189, 0, false},
    {ExtSelect13, 13090, Form::Choice, 13116, 0, false},
    {ManualSpeed1, 13069, Form::Scaled, 0, 1, false},
    {ManualSpeed2, 13070, Form::Scaled, 0, 1, false},
    {ManualTime1, 13071, Form::Number, 0, 0, false},
    {ManualTime2, 13072, Form::Number, 0, 0, false},
    {ManualSpeed3, 13073, Form::Scaled, 0, 1, false},
    {OriginPosition1, 13074, Form::Scaled, 0, 2, false},
    {OriginSpeed1, 13075, Form::Scaled, 0, 1, false},
    {OriginSpeed2, 13076, Form::Scaled, 0, 1, false},
    {OriginTime1, 13077, Form::NumberNoTab, 0, 0, false},
    {OriginTime2, 13078, Form::Number, 0, 0, false},
    {OriginTime3, 13079, Form::Number, 0, 0, false},
    {OriginPosition2, 13080, Form::Scaled, 0, 2, false},
    {OriginTime4, 13081, Form::Number, 0, 0, false},
    {OriginSelect1, 13082, Form::Choice, 13113, 0, false},
    {OriginSelect2, 13083, Form::Choice, 13114, 0, false},
    {ItemSelect48, 13091, Form::Choice, 19420, 0, false},
    {ItemSelect49, 13092, Form::Choice, 19420, 0, false},
    {ItemSelect50, 13093, Form::Choice, 19420, 0, false},
    {ItemSelect51, 13094, Form::Choice, 13120, 0, false},
    {ItemSelect52, 13095, Form::Choice, 13120, 0, false},
    {ItemSelect53, 13096, Form::Choice, 13120, 0, false},
    {ItemPercent, 13097, Form::SignedWord, 0, 0, false},
};

inline constexpr UINT kCountLineFormat = 13157;
inline constexpr UINT kNoDifferenceLine = 13165;

// Legacy records of the other module classes: `size` bytes at `offset` (2-byte entries
// unsigned) go into `field`, and also into `alsoInto` where one value fills two fields.
using LegacyEntry = fieldtable::LegacyEntry;
using fieldtable::Conversion;
using fieldtable::FixedValue;

// Module class 0, 176 bytes. Every field without an entry reads 0, CycleLength its full turn.
inline constexpr LegacyEntry kLegacyClass0[] = {
    {0, 2, Unit, NoField, Conversion::Plain},
    {2, 2, BasicSelect2, NoField, Conversion::Plain},
    {6, 2, AccTime0, DecTime0, Conversion::Plain},
    {8, 2, AccTime1, DecTime1, Conversion::Plain},
    {10, 2, AccTime2, DecTime2, Conversion::Plain},
    {12, 2, AccTime3, DecTime3, Conversion::Plain},
    {14, 2, PulsePerRev, NoField, Conversion::Plain},
    {16, 2, TravelPerRev, NoField, Conversion::Plain},
    {22, 4, SpeedLimit, NoField, Conversion::Plain},
    {26, 4, SoftUpperLimit, NoField, Conversion::Plain},
    {30, 4, SoftLowerLimit, NoField, Conversion::Plain},
    {34, 2, ExtPosition1, NoField, Conversion::Plain},
    {36, 2, ExtTime1, NoField, Conversion::Plain},
    {38, 2, ExtPercent1, NoField, Conversion::Plain},
    {44, 2, ExtSelect2, NoField, Conversion::Plain},
    {46, 2, ExtSelect3, NoField, Conversion::Plain},
    {50, 2, ExtSelect4, NoField, Conversion::Plain},
    {52, 2, ExtSelect5, NoField, Conversion::Plain},
    {56, 2, ExtSelect6, NoField, Conversion::Plain},
    {60, 2, ExtSelect7, NoField, Conversion::Plain},
    {64, 2, ManualTime1, ManualTime2, Conversion::Plain},
    {66, 2, ManualSpeed3, NoField, Conversion::Plain},
    {68, 4, ManualSpeed1, NoField, Conversion::Plain},
    {72, 4, ManualSpeed2, NoField, Conversion::Plain},
    {76, 4, OriginPosition1, NoField, Conversion::Plain},
    {80, 4, OriginPosition2, NoField, Conversion::Plain},
    {84, 4, OriginSpeed1, NoField, Conversion::Plain},
    {88, 4, OriginSpeed2, NoField, Conversion::Plain},
    {92, 2, OriginTime3, NoField, Conversion::Plain},
    {96, 2, OriginTime1, OriginTime2, Conversion::Plain},
    {98, 2, OriginTime4, NoField, Conversion::Plain},
    {100, 2, OriginSelect1, NoField, Conversion::Plain},
    {102, 2, OriginSelect2, NoField, Conversion::Plain},
    {108, 4, ItemValue65, NoField, Conversion::Plain},
    {112, 4, ItemValue66, NoField, Conversion::Plain},
    {116, 4, ItemValue67, NoField, Conversion::Plain},
    {120, 4, ItemValue68, NoField, Conversion::Plain},
    {136, 4, ItemValue70, NoField, Conversion::Plain},
    {148, 4, ItemSelect48, NoField, Conversion::Plain},
    {152, 4, ItemSelect49, NoField, Conversion::Plain},
    {156, 4, ItemSelect50, NoField, Conversion::Plain},
    {160, 4, ItemSelect51, NoField, Conversion::Plain},
    {164, 4, ItemSelect52, NoField, Conversion::Plain},
    {168, 4, ItemSelect53, NoField, Conversion::Plain},
    {172, 2, ItemPercent, NoField, Conversion::Plain},
};

// Module class 2, up to 272 bytes; every field without an entry reads 0.
inline constexpr LegacyEntry kLegacyClass2[] = {
    {0, 4, Unit, NoField, Conversion::Plain},
    {4, 4, PulsePerRev, NoField, Conversion::Plain},
    {8, 4, TravelPerRev, NoField, Conversion::Plain},
    {12, 4, BasicSelect2, NoField, Conversion::Plain},
    {16, 4, SpeedUnit, NoField, Conversion::Plain},
    {28, 4, SpeedLimit, NoField, Conversion::Plain},
    {32, 4, AccTime0, NoField, Conversion::Plain},
    {36, 4, AccTime1, NoField, Conversion::Plain},
    {40, 4, AccTime2, NoField, Conversion::Plain},
    {44, 4, AccTime3, NoField, Conversion::Plain},
    {48, 4, DecTime0, NoField, Conversion::Plain},
    {52, 4, DecTime1, NoField, Conversion::Plain},
    {56, 4, DecTime2, NoField, Conversion::Plain},
    {60, 4, DecTime3, NoField, Conversion::Plain},
    {64, 4, BasicTime1, NoField, Conversion::Plain},
    {68, 4, SoftUpperLimit, NoField, Conversion::Plain},
    {72, 4, SoftLowerLimit, NoField, Conversion::Plain},
    {76, 2, ExtPosition1, NoField, Conversion::Plain},
    {78, 2, ExtTime1, ItemPercent, Conversion::Plain},
    {80, 4, ExtPercent1, NoField, Conversion::Plain},
    {88, 4, ExtSelect2, NoField, Conversion::Plain},
    {92, 4, ExtSelect3, NoField, Conversion::Plain},
    {96, 4, ExtSelect4, NoField, Conversion::Plain},
    {100, 4, ExtSelect5, NoField, Conversion::Plain},
    {104, 4, ExtSelect6, NoField, Conversion::Plain},
    {108, 4, ExtSelect7, NoField, Conversion::Plain},
    {112, 4, ExtSelect8, NoField, Conversion::Plain},
    {116, 4, ExtPosition3, NoField, Conversion::Plain},
    {120, 4, ExtSelect10, NoField, Conversion::Plain},
    {124, 4, ExtSelect11, NoField, Conversion::Plain},
    {128, 4, ManualSpeed1, NoField, Conversion::Plain},
    {132, 4, ManualSpeed2, NoField, Conversion::Plain},
    {136, 4, ManualTime1, NoField, Conversion::Plain},
    {140, 4, ManualTime2, NoField, Conversion::Plain},
    {144, 4, ManualSpeed3, NoField, Conversion::Plain},
    {148, 4, OriginPosition1, NoField, Conversion::Plain},
    {152, 4, OriginSpeed1, NoField, Conversion::Plain},
    {156, 4, OriginSpeed2, NoField, Conversion::Plain},
    {160, 4, OriginTime1, NoField, Conversion::Plain},
    {164, 4, OriginTime2, NoField, Conversion::Plain},
    {168, 2, OriginTime3, NoField, Conversion::Plain},
    {170, 4, OriginPosition2, NoField, Conversion::Plain},
    {174, 2, OriginTime4, NoField, Conversion::Plain},
    {176, 4, OriginSelect1, NoField, Conversion::Plain},
    {180, 4, OriginSelect2, NoField, Conversion::Plain},
    {184, 4, ItemValue65, NoField, Conversion::Plain},
    {188, 4, ItemValue66, NoField, Conversion::Plain},
    {192, 4, ItemValue67, NoField, Conversion::Plain},
    {196, 4, ItemValue68, NoField, Conversion::Plain},
    {200, 4, ItemValue69, NoField, Conversion::Plain},
    {204, 4, ItemValue70, NoField, Conversion::Plain},
    {224, 4, CycleLength, NoField, Conversion::Plain},
    {228, 4, ExtSelect1, NoField, Conversion::Plain},
    {232, 4, ExtSelect12, NoField, Conversion::Plain},
    {236, 4, ExtSelect9, NoField, Conversion::Plain},
    {264, 4, BasicCount1, NoField, Conversion::Plain},
    {268, 4, BasicCount2, NoField, Conversion::Plain},
};

// The table as the shared record routines walk it.
struct Traits {
    using Value = int32_t;
    // The valid arguments of the functions below are 0 to kFieldCount - 1. NoField equals
    // kFieldCount and would read past the table.
    static constexpr int kFieldCount = FieldCount;
    static constexpr Width WidthOf(int f) { return kFields[f].width; }
    static constexpr Value DefaultOf(int f) { return kFields[f].def; }
    // For the ItemValue fields this is Nowhere(), so a routine that packs or unpacks by place has
    // to allow for it.
    static constexpr blockfield::Place PlaceOf(int f) { return kFields[f].block; }
    // Returns a reference so that the array keeps its length in its type and can be walked with a
    // range-based for; a plain auto return would decay to a pointer.
    static constexpr const auto& ArchiveOrder() { return kArchiveOrder; }
};

} // namespace axisbasic
