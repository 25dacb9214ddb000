// The rows of the Motion basic-parameter grid, described once: row r is item r of an axis
// record. Each row gives the record's accessors, how the value becomes a cell text and a text
// a value again, the range an edited value must keep and whether the range text offers 0 too.
// The defaults, the choice lists and the word formats are the record's field table's.
#pragma once

#include <cfloat>

#include "motion/data/MotionAxisBasicParam.h"

namespace motiongrid {

using Record = CMotionAxisBasicParam;
using Getter = double (*)(const Record&);
using Setter = void (*)(Record&, double);

enum class Text : unsigned char {
    Choice,   // the entry of the row's list at the stored index
    Word,     // the field table's format of the stored integer
    Quantity, // the value in its unit: FormatDoubleValue, a blank, the unit text
    Plain     // "%.15lg", no unit
};

// How a text becomes the stored value: every store refuses a number the field cannot hold.
enum class Store : unsigned char {
    Choice, // the index of the text in the row's list
    Dword,  // truncated toward zero, 0 .. 4294967295
    Word,   // 0 .. 65535
    Double  // finite
};

enum class Range : unsigned char {
    None,       // a choice: no range
    Fixed,      // lo .. hi
    SpeedLimit, // 1 .. what the axis's unit and pulses per revolution allow
    Upper,      // the axis's lower limit .. DBL_MAX
    Lower,      // -DBL_MAX .. the axis's upper limit
    High,       // the axis's low speed .. its speed limit
    Low         // DBL_MIN .. the axis's high speed, at most its speed limit
};

enum After : unsigned { kNone = 0, kRedraw = 1, kUnitChanged = 2, kLimitChanged = 4 };

struct Item {
    motionbasic::Field field;
    Getter get;
    Setter set;
    Text text;
    int quantity; // of a Quantity text
    Store store;
    Range range;
    double lo, hi;
    bool zeroOr; // the range text starts with "0 or "
    unsigned after;
};

#define MOTION_ITEM(name)                                                                                    \
    motionbasic::name, [](const Record& a) { return static_cast<double>(a.Get##name()); },                   \
        [](Record& a, double v) { a.Set##name(static_cast<decltype(a.Get##name())>(v)); }

inline constexpr double kAny = DBL_MAX;
inline constexpr double kSmallest = DBL_MIN;

// clang-format off
inline constexpr Item kItems[motionbasic::ItemCount] = {
    /*  1 */ {MOTION_ITEM(Unit), Text::Choice, 0, Store::Choice, Range::None, 0, 0, false, kUnitChanged | kRedraw},
    /*  2 */ {MOTION_ITEM(PulsePerRev), Text::Word, 0, Store::Dword, Range::Fixed, 1.0, 4294967295.0, false, kRedraw},
    /*  3 */ {MOTION_ITEM(TravelPerRev), Text::Quantity, 2, Store::Double, Range::Fixed, 1e-09, 4294967295.0, false, kRedraw},
    /*  4 */ {MOTION_ITEM(SpeedUnit), Text::Choice, 0, Store::Choice, Range::None, 0, 0, false, kUnitChanged | kRedraw},
    /*  5 */ {MOTION_ITEM(SpeedLimit), Text::Quantity, 1, Store::Double, Range::SpeedLimit, 0, 0, false, kRedraw | kLimitChanged},
    /*  6 */ {MOTION_ITEM(BasicAccel), Text::Quantity, 3, Store::Double, Range::Fixed, kSmallest, kAny, false, kNone},
    /*  7 */ {MOTION_ITEM(BasicSelect1), Text::Choice, 0, Store::Choice, Range::None, 0, 0, false, kNone},
    /*  8 */ {MOTION_ITEM(BasicValue1), Text::Word, 0, Store::Word, Range::Fixed, 1.0, 65535.0, false, kNone},
    /*  9 */ {MOTION_ITEM(BasicValue2), Text::Word, 0, Store::Word, Range::Fixed, 1.0, 65535.0, false, kNone},
    /* 10 */ {MOTION_ITEM(BasicSelect2), Text::Choice, 0, Store::Choice, Range::None, 0, 0, false, kNone},
    /* 11 */ {MOTION_ITEM(SoftUpperLimit), Text::Quantity, 2, Store::Double, Range::Upper, 0, 0, false, kNone},
    /* 12 */ {MOTION_ITEM(SoftLowerLimit), Text::Quantity, 2, Store::Double, Range::Lower, 0, 0, false, kNone},
    /* 13 */ {MOTION_ITEM(CycleLength), Text::Quantity, 2, Store::Double, Range::Fixed, kSmallest, kAny, false, kNone},
    /* 14 */ {MOTION_ITEM(ExtSelect1), Text::Choice, 0, Store::Choice, Range::None, 0, 0, false, kNone},
    /* 15 */ {MOTION_ITEM(ExtPosition), Text::Quantity, 2, Store::Double, Range::Fixed, kSmallest, kAny, true, kNone},
    /* 16 */ {MOTION_ITEM(ExtValue1), Text::Plain, 0, Store::Double, Range::Fixed, kSmallest, kAny, true, kNone},
    /* 17 */ {MOTION_ITEM(ExtValue2), Text::Plain, 0, Store::Double, Range::Fixed, kSmallest, kAny, true, kNone},
    /* 18 */ {MOTION_ITEM(ExtTime1), Text::Word, 0, Store::Word, Range::Fixed, 0.0, 100.0, false, kNone},
    /* 19 */ {MOTION_ITEM(ExtTime2), Text::Word, 0, Store::Word, Range::Fixed, 1.0, 1000.0, false, kNone},
    /* 20 */ {MOTION_ITEM(ExtSelect2), Text::Choice, 0, Store::Choice, Range::None, 0, 0, false, kNone},
    /* 21 */ {MOTION_ITEM(ExtSelect3), Text::Choice, 0, Store::Choice, Range::None, 0, 0, false, kNone},
    /* 22 */ {MOTION_ITEM(HighSpeed), Text::Quantity, 1, Store::Double, Range::High, 0, 0, false, kNone},
    /* 23 */ {MOTION_ITEM(LowSpeed), Text::Quantity, 1, Store::Double, Range::Low, 0, 0, false, kNone},
    /* 24 */ {MOTION_ITEM(Acceleration), Text::Quantity, 3, Store::Double, Range::Fixed, kSmallest, kAny, true, kNone},
    /* 25 */ {MOTION_ITEM(Deceleration), Text::Quantity, 3, Store::Double, Range::Fixed, kSmallest, kAny, true, kNone},
    /* 26 */ {MOTION_ITEM(Jerk), Text::Quantity, 4, Store::Double, Range::Fixed, kSmallest, kAny, true, kNone},
};
// clang-format on

#undef MOTION_ITEM

constexpr bool ItemsInOrder() {
    for (int i = 0; i < motionbasic::ItemCount; ++i)
        if (kItems[i].field != i)
            return false;
    return true;
}
static_assert(ItemsInOrder(), "row r is item r");

// The row's item, or NULL outside rows 1 to 26.
inline const Item* ItemOfRow(long long row) {
    return row >= 1 && row <= motionbasic::ItemCount ? &kItems[row - 1] : nullptr;
}

// The list a choice row shows; 0 for any other row.
inline UINT ChoiceListOf(const Item& item) {
    return item.text == Text::Choice ? motionbasic::kFields[item.field].gridList : 0;
}

constexpr double DefaultOf(const Item& item) {
    return motionbasic::kFields[item.field].def;
}

inline const char* WordFormatOf(const Item& item) {
    return motionbasic::kFields[item.field].format;
}

} // namespace motiongrid
