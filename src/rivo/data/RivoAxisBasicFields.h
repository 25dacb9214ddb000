// The fields of one Rivo axis's basic parameters, described once.
//
// kFields lists every field in declaration order, which is also the archive order, with its
// width, default, item number, report form and its places in the PLC block and in the Nembo
// slot. The two other module classes' records are lists of their own that name these fields.
#pragma once

#include <cstdint>

#include "foundation/BlockField.h"
#include "foundation/FieldTable.h"
#include "win/WinTypes.h"

namespace rivobasic {

// Each value is both the index of the field's row in kFields and its position in the archive, so
// inserting, removing or moving an entry changes the saved format as well as the table. A number
// at the end of a name is the item number of its row, as in Speed41 for item 41, except for
// AccDecTime0 to AccDecTime3, which are items 8 to 11.
enum Field : int {
    // Besides being item 1 of the report, this value picks the unit in which Compare formats the
    // scaled items of its axis.
    Unit,
    UnitMulti,
    BasicSelect5,
    // These four must stay consecutive: GetAccDecTime and SetAccDecTime reach them as AccDecTime0
    // + index, so index 2 is AccDecTime2, item 10.
    AccDecTime0,
    AccDecTime1,
    AccDecTime2,
    AccDecTime3,
    PulsePerRev,
    LengthPerRev,
    BiasSpeed,
    SpeedLimit,
    UpperLimit,
    LowerLimit,
    ExtPosition14,
    ExtTime15,
    ExtPercent26,
    ExtSelect16,
    ExtSelect17,
    ExtSelect25,
    ExtSelect18,
    ExtSelect24,
    ExtSelect23,
    ExtSelect22,
    ExtSelect19,
    ExtSelect20,
    ExtSelect21,
    ExtSelect27,
    ExtSelect28,
    OriginTime40,
    Speed41,
    HighSpeed38,
    LowSpeed39,
    OriginPosition31,
    OriginPosition32,
    HighSpeed33,
    LowSpeed34,
    OriginTime37,
    OriginTime36,
    OriginTime35,
    OriginSelect29,
    OriginSelect30,
    // The input fields in their stored order: item 46, items 42 to 45, items 47 to 52.
    Input46,
    // Items 42 to 45 must stay consecutive, and so must items 47 to 52, because InputField
    // computes the field from the item: item 44 is Input42 + 2. Item 46 stands ahead of them and
    // is looked up by itself.
    Input42,
    Input43,
    Input44,
    Input45,
    Input47,
    Input48,
    Input49,
    Input50,
    Input51,
    Input52,
    // Must stay last, since it counts the fields (52) and sizes both kFields and the archive
    // order. A new field needs a row in each of those tables, a place in both images, an entry in
    // both legacy lists and a new total in the archive size assertion.
    FieldCount
};

using Width = fieldtable::Width;

// How the verify report shows a differing item.
enum class Form : uint8_t { Choice, Number, Scaled };

// One row serves all uses of a field: width and def for the archive and the default state, block
// and nembo for the byte images, and item, form, list, scaleClass and tab for the verify report.
struct FieldInfo {
    Field field;
    // The archive width can exceed the space in the images: an input field takes 4 bytes in the
    // archive but a single bit in the PLC block.
    Width width;
    int32_t def;
    // Runs from 1 to 52 without gaps or repeats. ReportOrder indexes an array of 53 by it, and the
    // label's resource number is kLabelBase + item, so item 8 uses 15040.
    int item;
    Form form;
    UINT list;      // the choice list of a choice item
    int scaleClass; // 1 or 2 for a scaled item
    // Matters for Number and Scaled items only; Compare sends a Choice item through AddChoice
    // without passing this on.
    bool tab;       // the report line starts with a tab
    blockfield::Place block;
    blockfield::Place nembo;
};

// Block and slot are equally long but laid out differently; SpeedLimit, for instance, is at byte 0
// of the block and at byte 16 of the slot. Neither can be copied over the other.
inline constexpr int kBlockSize = 84;
inline constexpr int kNemboSize = 84;
inline constexpr UINT kLabelBase = 15032;
inline constexpr UINT kInputList = 15107;
inline constexpr UINT kCountLineFormat = 13157;
inline constexpr UINT kNoDifferenceLine = 13165;

namespace detail {
using blockfield::At16;
using blockfield::At32;
using blockfield::InWord16;
using blockfield::InWord32;
using blockfield::Nowhere;
constexpr Width W16 = Width::U16;
constexpr Width W32 = Width::U32;
constexpr Width L32 = Width::I32;

// A choice takes 16 bits in the archive but often just a bit group in the images. UnitMulti with
// InWord32(20, 4, 2) takes two bits from bit 4 up in the DWORD at byte 20, beside BasicSelect5 in
// bits 0 and 1 and Unit in bits 2 and 3.
constexpr FieldInfo Choice(Field f, int32_t def, int item, UINT list, blockfield::Place block,
                           blockfield::Place nembo) {
    return {f, W16, def, item, Form::Choice, list, 0, true, block, nembo};
}
// The bit number is item - 42, so item 42 is bit 0 of the DWORD at byte 80, item 46 is bit 4 and
// item 52 is bit 10. Block and slot use the same place, and the inputs share one choice list.
constexpr FieldInfo Input(Field f, int32_t def, int item) {
    return {f,
            W32,
            def,
            item,
            Form::Choice,
            kInputList,
            0,
            true,
            InWord32(80, item - 42, 1),
            InWord32(80, item - 42, 1)};
}
} // namespace detail

// clang-format off
inline constexpr FieldInfo kFields[FieldCount] = {
    detail::Choice(Unit, 0, 1, 15095, detail::InWord32(20, 2, 2), detail::InWord16(0, 2, 2)),
    detail::Choice(UnitMulti, 0, 4, 15096, detail::InWord32(20, 4, 2), detail::InWord16(0, 4, 2)),
    detail::Choice(BasicSelect5, 0, 5, 15097, detail::InWord32(20, 0, 2), detail::InWord16(0, 0, 2)),
    {AccDecTime0, detail::W16, 500, 8, Form::Number, 0, 0, true, detail::At16(8), detail::At16(2)},
    {AccDecTime1, detail::W16, 1000, 9, Form::Number, 0, 0, true, detail::At16(10), detail::At16(4)},
    {AccDecTime2, detail::W16, 1500, 10, Form::Number, 0, 0, true, detail::At16(12), detail::At16(6)},
    {AccDecTime3, detail::W16, 2000, 11, Form::Number, 0, 0, true, detail::At16(14), detail::At16(8)},
    {PulsePerRev, detail::W16, 20000, 2, Form::Number, 0, 0, true, detail::At16(16), detail::At16(10)},
    {LengthPerRev, detail::W16, 20000, 3, Form::Scaled, 0, 2, true, detail::At16(18), detail::At16(12)},
    {BiasSpeed, detail::W32, 1, 6, Form::Scaled, 0, 1, true, detail::At32(4), detail::At32(20)},
    {SpeedLimit, detail::W32, 100000, 7, Form::Scaled, 0, 1, true, detail::At32(0), detail::At32(16)},
    {UpperLimit, detail::L32, 2147483647, 12, Form::Scaled, 0, 2, true, detail::At32(24), detail::At32(36)},
    {LowerLimit, detail::L32, INT32_MIN, 13, Form::Scaled, 0, 2, true, detail::At32(28), detail::At32(40)},
    {ExtPosition14, detail::W16, 0, 14, Form::Scaled, 0, 2, true, detail::At16(32), detail::At16(30)},
    {ExtTime15, detail::W16, 1000, 15, Form::Number, 0, 0, true, detail::At16(34), detail::At16(32)},
    {ExtPercent26, detail::W16, 50, 26, Form::Number, 0, 0, true, detail::At16(36), detail::At16(24)},
    detail::Choice(ExtSelect16, 0, 16, 15098, detail::At16(38), detail::At16(26)),
    detail::Choice(ExtSelect17, 0, 17, 15099, detail::InWord32(40, 0, 1), detail::InWord16(28, 0, 1)),
    detail::Choice(ExtSelect25, 0, 25, 15104, detail::InWord32(40, 1, 1), detail::InWord16(28, 1, 1)),
    detail::Choice(ExtSelect18, 0, 18, 15100, detail::InWord32(40, 2, 2), detail::InWord16(28, 2, 2)),
    detail::Choice(ExtSelect24, 0, 24, 15103, detail::InWord32(40, 4, 1), detail::InWord16(28, 4, 1)),
    detail::Choice(ExtSelect23, 0, 23, 15102, detail::InWord32(40, 5, 1), detail::InWord16(28, 5, 1)),
    detail::Choice(ExtSelect22, 0, 22, 15101, detail::InWord32(40, 6, 1), detail::InWord16(28, 6, 1)),
    detail::Choice(ExtSelect19, 0, 19, 15101, detail::InWord32(40, 7, 1), detail::InWord16(28, 7, 1)),
    detail::Choice(ExtSelect20, 0, 20, 15101, detail::InWord32(40, 8, 1), detail::InWord16(28, 8, 1)),
    detail::Choice(ExtSelect21, 0, 21, 15101, detail::InWord32(40, 9, 1), detail::InWord16(28, 9, 1)),
    detail::Choice(ExtSelect27, 0, 27, 15113, detail::InWord32(40, 10, 2), detail::InWord16(28, 10, 2)),
    detail::Choice(ExtSelect28, 0, 28, 15105, detail::InWord32(40, 12, 1), detail::InWord16(28, 12, 1)),
    {OriginTime40, detail::W16, 1000, 40, Form::Number, 0, 0, true, detail::At16(52), detail::At16(44)},
    {Speed41, detail::W16, 100, 41, Form::Scaled, 0, 1, true, detail::At16(54), detail::At16(46)},
    {HighSpeed38, detail::W32, 5000, 38, Form::Scaled, 0, 1, true, detail::At32(44), detail::At32(48)},
    {LowSpeed39, detail::W32, 1000, 39, Form::Scaled, 0, 1, true, detail::At32(48), detail::At32(52)},
    {OriginPosition31, detail::L32, 0, 31, Form::Scaled, 0, 2, false, detail::At32(56), detail::At32(76)},
    {OriginPosition32, detail::L32, 0, 32, Form::Scaled, 0, 2, true, detail::At32(72), detail::At32(72)},
    {HighSpeed33, detail::W32, 5000, 33, Form::Scaled, 0, 1, true, detail::At32(60), detail::At32(64)},
    {LowSpeed34, detail::W32, 500, 34, Form::Scaled, 0, 1, true, detail::At32(64), detail::At32(68)},
    // Only the low 16 bits reach the block and the slot.
    {OriginTime37, detail::W32, 0, 37, Form::Number, 0, 0, false, detail::At16(70), detail::At16(58)},
    {OriginTime36, detail::W16, 1000, 36, Form::Number, 0, 0, false, detail::At16(68), detail::At16(60)},
    {OriginTime35, detail::W16, 0, 35, Form::Number, 0, 0, false, detail::At16(76), detail::At16(62)},
    detail::Choice(OriginSelect29, 0, 29, 15106, detail::InWord16(78, 0, 3), detail::InWord16(56, 0, 3)),
    detail::Choice(OriginSelect30, 1, 30, 15118, detail::InWord16(78, 3, 1), detail::InWord16(56, 3, 1)),
    detail::Input(Input46, 1, 46),
    detail::Input(Input42, 1, 42),
    detail::Input(Input43, 1, 43),
    detail::Input(Input44, 0, 44),
    detail::Input(Input45, 0, 45),
    detail::Input(Input47, 0, 47),
    detail::Input(Input48, 0, 48),
    detail::Input(Input49, 0, 49),
    detail::Input(Input50, 0, 50),
    detail::Input(Input51, 0, 51),
    detail::Input(Input52, 0, 52),
};
// clang-format on

constexpr bool FieldsInOrder() {
    // Lookups index the table by Field, so a row out of place would give a field another one's
    // width, default and place. A row left out is caught too: the table's zero-filled last row
    // would carry Unit instead of its own index.
    for (int i = 0; i < FieldCount; ++i)
        if (kFields[i].field != i)
            return false;
    return true;
}
static_assert(FieldsInOrder(), "kFields is indexed by Field");

// The archive writes every field, in declaration order.
using ArchiveEntry = fieldtable::ArchiveEntry;
// Tells FieldValues how to store the fields. PlaceOf names the PLC block, the layout used by plain
// Pack and Unpack; another layout is passed as a type of its own, as NemboPlaces is to UnpackFrom.
struct Traits {
    using Value = int32_t;
    static constexpr int kFieldCount = FieldCount;
    static constexpr Width WidthOf(int f) { return kFields[f].width; }
    static constexpr Value DefaultOf(int f) { return kFields[f].def; }
    static constexpr blockfield::Place PlaceOf(int f) { return kFields[f].block; }
    static constexpr const ArchiveEntry (&ArchiveOrder())[FieldCount] { return kArchiveOrder; }
    // The first number of each entry is the field's index, here simply 0 to 51. Reordering the
    // entries would change the archive layout even with the enum untouched.
    static constexpr ArchiveEntry kArchiveOrder[FieldCount] = {
        {0, 0, 0},  {1, 0, 0},  {2, 0, 0},  {3, 0, 0},  {4, 0, 0},  {5, 0, 0},  {6, 0, 0},  {7, 0, 0},
        {8, 0, 0},  {9, 0, 0},  {10, 0, 0}, {11, 0, 0}, {12, 0, 0}, {13, 0, 0}, {14, 0, 0}, {15, 0, 0},
        {16, 0, 0}, {17, 0, 0}, {18, 0, 0}, {19, 0, 0}, {20, 0, 0}, {21, 0, 0}, {22, 0, 0}, {23, 0, 0},
        {24, 0, 0}, {25, 0, 0}, {26, 0, 0}, {27, 0, 0}, {28, 0, 0}, {29, 0, 0}, {30, 0, 0}, {31, 0, 0},
        {32, 0, 0}, {33, 0, 0}, {34, 0, 0}, {35, 0, 0}, {36, 0, 0}, {37, 0, 0}, {38, 0, 0}, {39, 0, 0},
        {40, 0, 0}, {41, 0, 0}, {42, 0, 0}, {43, 0, 0}, {44, 0, 0}, {45, 0, 0}, {46, 0, 0}, {47, 0, 0},
        {48, 0, 0}, {49, 0, 0}, {50, 0, 0}, {51, 0, 0},
    };
};

// The Nembo slot's places of the same fields.
struct NemboPlaces {
    static constexpr blockfield::Place PlaceOf(int f) { return kFields[f].nembo; }
};

using fieldtable::FixedValue;
using fieldtable::LegacyEntry;
// Shortens the rows of the two lists below. A row gives the byte offset in the record, the number
// of bytes read, the field, a second field taking the same value or -1 for none, and the
// conversion; {200, 4, Input46, Input47, kPlain} sets both inputs from one DWORD. A FixedValue row
// names no offset and gives its field the stated value, such as 1 for BiasSpeed in class 1.
constexpr fieldtable::Conversion kPlain = fieldtable::Conversion::Plain;

// A class-1 record (the Axis module family's axis record).
inline constexpr LegacyEntry kClass1[] = {
    {0, 2, Unit, -1, kPlain},
    {4, 2, UnitMulti, -1, kPlain},
    FixedValue(BasicSelect5, 0),
    {12, 2, AccDecTime0, -1, kPlain},
    {16, 2, AccDecTime1, -1, kPlain},
    {20, 2, AccDecTime2, -1, kPlain},
    {24, 2, AccDecTime3, -1, kPlain},
    {48, 2, PulsePerRev, -1, kPlain},
    {52, 2, LengthPerRev, -1, kPlain},
    FixedValue(BiasSpeed, 1),
    {56, 4, SpeedLimit, -1, kPlain},
    {100, 4, UpperLimit, -1, kPlain},
    {104, 4, LowerLimit, -1, kPlain},
    {96, 2, ExtPosition14, -1, kPlain},
    {98, 2, ExtTime15, -1, kPlain},
    {60, 2, ExtPercent26, -1, kPlain},
    FixedValue(ExtSelect16, 0),
    FixedValue(ExtSelect17, 0),
    {64, 2, ExtSelect25, -1, kPlain},
    {68, 2, ExtSelect18, -1, kPlain},
    FixedValue(ExtSelect24, 0),
    {72, 2, ExtSelect23, -1, kPlain},
    {76, 2, ExtSelect22, -1, kPlain},
    FixedValue(ExtSelect19, 0),
    {80, 2, ExtSelect20, -1, kPlain},
    FixedValue(ExtSelect21, 0),
    {84, 2, ExtSelect27, -1, kPlain},
    FixedValue(ExtSelect28, 0),
    {120, 2, OriginTime40, -1, kPlain},
    {128, 2, Speed41, -1, kPlain},
    {132, 4, HighSpeed38, -1, kPlain},
    {136, 4, LowSpeed39, -1, kPlain},
    {172, 4, OriginPosition31, -1, kPlain},
    {168, 4, OriginPosition32, -1, kPlain},
    {160, 4, HighSpeed33, -1, kPlain},
    {164, 4, LowSpeed34, -1, kPlain},
    {148, 2, OriginTime37, -1, kPlain},
    {150, 2, OriginTime36, -1, kPlain},
    {158, 2, OriginTime35, -1, kPlain},
    {140, 2, OriginSelect29, -1, kPlain},
    {144, 2, OriginSelect30, -1, kPlain},
    {176, 4, Input42, -1, kPlain},
    {180, 4, Input43, -1, kPlain},
    {184, 4, Input44, -1, kPlain},
    {188, 4, Input45, -1, kPlain},
    {192, 4, Input46, -1, kPlain},
    FixedValue(Input47, 0),
    FixedValue(Input48, 0),
    FixedValue(Input49, 0),
    FixedValue(Input50, 0),
    FixedValue(Input51, 0),
    FixedValue(Input52, 0),
};

// A class-2 record (the Lumo module family's axis record). Items 46 and 47 share the DWORD
// at 200; the DWORD at 208 is not read.
inline constexpr LegacyEntry kClass2[] = {
    {0, 2, Unit, -1, kPlain},
    {12, 2, UnitMulti, -1, kPlain},
    {20, 2, BasicSelect5, -1, kPlain},
    {32, 2, AccDecTime0, -1, kPlain},
    {36, 2, AccDecTime1, -1, kPlain},
    {40, 2, AccDecTime2, -1, kPlain},
    {44, 2, AccDecTime3, -1, kPlain},
    {4, 2, PulsePerRev, -1, kPlain},
    {8, 2, LengthPerRev, -1, kPlain},
    {24, 4, BiasSpeed, -1, kPlain},
    {28, 4, SpeedLimit, -1, kPlain},
    {68, 4, UpperLimit, -1, kPlain},
    {72, 4, LowerLimit, -1, kPlain},
    {76, 2, ExtPosition14, -1, kPlain},
    {78, 2, ExtTime15, -1, kPlain},
    {80, 2, ExtPercent26, -1, kPlain},
    FixedValue(ExtSelect16, 0),
    {220, 2, ExtSelect17, -1, kPlain},
    {88, 2, ExtSelect25, -1, kPlain},
    {92, 2, ExtSelect18, -1, kPlain},
    FixedValue(ExtSelect24, 0),
    {96, 2, ExtSelect23, -1, kPlain},
    {100, 2, ExtSelect22, -1, kPlain},
    FixedValue(ExtSelect19, 0),
    {104, 2, ExtSelect20, -1, kPlain},
    FixedValue(ExtSelect21, 0),
    {108, 2, ExtSelect27, -1, kPlain},
    FixedValue(ExtSelect28, 0),
    {136, 2, OriginTime40, -1, kPlain},
    {144, 2, Speed41, -1, kPlain},
    {128, 4, HighSpeed38, -1, kPlain},
    {132, 4, LowSpeed39, -1, kPlain},
    {148, 4, OriginPosition31, -1, kPlain},
    {170, 4, OriginPosition32, -1, kPlain},
    {152, 4, HighSpeed33, -1, kPlain},
    {156, 4, LowSpeed34, -1, kPlain},
    {168, 2, OriginTime37, -1, kPlain},
    {160, 2, OriginTime36, -1, kPlain},
    {174, 2, OriginTime35, -1, kPlain},
    {176, 2, OriginSelect29, -1, kPlain},
    {180, 2, OriginSelect30, -1, kPlain},
    {184, 4, Input42, -1, kPlain},
    {188, 4, Input43, -1, kPlain},
    {192, 4, Input44, -1, kPlain},
    {196, 4, Input45, -1, kPlain},
    {200, 4, Input46, Input47, kPlain},
    FixedValue(Input48, 0),
    FixedValue(Input49, 0),
    {204, 4, Input50, -1, kPlain},
    {212, 4, Input51, -1, kPlain},
    FixedValue(Input52, 0),
};

// The class-1 list reads no further than byte 196, the end of the DWORD for item 46 at 192, so it
// takes nothing from the rest of the 262 bytes.
inline constexpr UINT kClass1Size = 262;
// The furthest bytes read in class 2 are the two of ExtSelect17 at 220, ending at 222. Offsets
// need not be multiples of the width: OriginPosition32 takes four bytes from 170, directly between
// OriginTime37 at 168 and OriginTime35 at 174.
inline constexpr UINT kClass2Size = 272;

} // namespace rivobasic
