// Every field of an Axis axis's basic parameters as the tests reach it through the record's
// own accessors, with the default the record's description gives. Written out by hand so that
// the tests do not lean on the library's field table.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "axis/data/AxisBasicParam.h"

namespace axisbasictest {

using Record = CAxisBasicParam;

// How many bits of a value the record keeps: 16-bit items hold 16 bits, the rest 32.
enum class Kind { Int, Word, SignedWord };

// Ties a field's name and default to a getter and a setter, so that one loop can treat int, DWORD,
// WORD and short items alike.
struct FieldAccess {
    const char* name;
    // Values travel as int64_t, which holds the whole range of both signed and unsigned 32-bit
    // items; 0xFFFFFFFF from a DWORD stays 4294967295 and does not turn into -1.
    int64_t def;
    Kind kind;
    std::function<int64_t(const Record&)> get;
    std::function<void(Record&, int64_t)> set;
};

// Name is used both as text and to build the Get and Set calls, so the label cannot drift from the
// accessors it stands for. The entry also fails to compile if either accessor is missing.
#define AXIS_FIELD(Name, def, kind)                                                                          \
    FieldAccess {                                                                                            \
#Name, def, kind, [](const Record& r) { return static_cast<int64_t>(r.Get##Name()); },               \
            [](Record& r, int64_t v) { r.Set##Name(static_cast<int>(v)); }       \
    }
// For items set as DWORD. The kind is still Int, because Held only needs to know whether a value
// is cut to 16 bits.
#define AXIS_FIELD_U(Name, def)                                                                              \
    FieldAccess {                                                                                            \
#Name, def, Kind::Int, [](const Record& r) { return static_cast<int64_t>(r.Get##Name()); },          \
            [](Record& r, int64_t v) { r.Set##Name(static_cast<DWORD>(v)); }       \
    }
// The cast to WORD drops the upper bits before the setter is called: 0x1A2B3 becomes 0xA2B3, which
// is 41651. Kind::Word makes Held predict the same result.
#define AXIS_FIELD_W(Name, def)                                                                              \
    FieldAccess {                                                                                            \
#Name, def, Kind::Word, [](const Record& r) { return static_cast<int64_t>(r.Get##Name()); },         \
            [](Record& r, int64_t v) { r.Set##Name(static_cast<WORD>(v)); }       \
    }
// As for words, but the 16 bits are taken as signed, so 0x1A2B3 reads back as 41651 - 65536 =
// -23885.
#define AXIS_FIELD_S(Name, def)                                                                              \
    FieldAccess {                                                                                            \
#Name, def, Kind::SignedWord, [](const Record& r) { return static_cast<int64_t>(r.Get##Name()); },   \
            [](Record& r, int64_t v) { r.Set##Name(static_cast<short>(v)); }       \
    }
// Adjacent string literals join into the name, so Acc with 0 gives AccTime[0] and calls
// GetAccTime(0). The index must be written as a plain digit, because its source text becomes part
// of the name.
#define AXIS_ARRAY(Which, i, def)                                                                            \
    FieldAccess {                                                                                            \
#Which "Time[" #i "]", def, Kind::Int,                                                               \
            [](const Record& r) { return static_cast<int64_t>(r.Get##Which##Time(i)); },                     \
            [](Record& r, int64_t v) { r.Set##Which##Time(i, static_cast<DWORD>(v)); }       \
    }
// These fields are reached by item number through GetItemValue and SetItemValue. Name is only a
// label here, so nothing but care keeps it in step with the number; the default is always 0.
#define AXIS_ITEM(Name, item)                                                                                \
    FieldAccess {                                                                                            \
#Name, 0, Kind::Int, [](const Record& r) { return static_cast<int64_t>(r.GetItemValue(item)); },     \
            [](Record& r, int64_t v) { r.SetItemValue(item, static_cast<DWORD>(v)); }       \
    }

// The names are the keys of the expected-value tables in the legacy tests, and the position in the
// list decides the value DistinctRecord stores. The module type is left out, since copying treats
// it differently from the items.
inline const std::vector<FieldAccess>& AllFields() {
    // Built once, on the first call, and shared from then on, so references to its elements stay
    // valid until the program ends.
    static const std::vector<FieldAccess> fields = {
        AXIS_FIELD(BasicSelect1, 0, Kind::Int),
        AXIS_FIELD(Unit, 0, Kind::Int),
        AXIS_FIELD(PulsePerRev, 131072, Kind::Int),
        AXIS_FIELD(TravelPerRev, 20000, Kind::Int),
        AXIS_FIELD(BasicSelect2, 0, Kind::Int),
        AXIS_FIELD(SpeedUnit, 0, Kind::Int),
        AXIS_FIELD(SpeedLimit, 6000000, Kind::Int),
        AXIS_ARRAY(Acc, 0, 500),
        AXIS_ARRAY(Acc, 1, 1000),
        AXIS_ARRAY(Acc, 2, 1500),
        AXIS_ARRAY(Acc, 3, 2000),
        AXIS_ARRAY(Dec, 0, 500),
        AXIS_ARRAY(Dec, 1, 1000),
        AXIS_ARRAY(Dec, 2, 1500),
        AXIS_ARRAY(Dec, 3, 2000),
        AXIS_FIELD_U(BasicTime1, 0),
        AXIS_FIELD(BasicSelect3, 0, Kind::Int),
        AXIS_FIELD(BasicPosition1, 0, Kind::Int),
        AXIS_FIELD(BasicCount1, 0, Kind::Int),
        AXIS_FIELD(BasicCount2, 0, Kind::Int),
        AXIS_FIELD(SoftUpperLimit, 2147483647, Kind::Int),
        AXIS_FIELD(SoftLowerLimit, INT32_MIN, Kind::Int),
        AXIS_FIELD(CycleLength, 36000000, Kind::Int),
        AXIS_FIELD(ExtSelect1, 0, Kind::Int),
        AXIS_FIELD_W(ExtPosition1, 0),
        AXIS_FIELD_W(ExtTime1, 1000),
        AXIS_FIELD(ExtPercent1, 50, Kind::Int),
        AXIS_FIELD(ExtPosition2, 0, Kind::Int),
        AXIS_FIELD(ExtSelect2, 0, Kind::Int),
        AXIS_FIELD(ExtSelect3, 0, Kind::Int),
        AXIS_FIELD(ExtSelect4, 0, Kind::Int),
        AXIS_FIELD(ExtSelect5, 0, Kind::Int),
        AXIS_FIELD(ExtSelect6, 0, Kind::Int),
        AXIS_FIELD(ExtSelect7, 0, Kind::Int),
        AXIS_FIELD(ExtSelect8, 0, Kind::Int),
        AXIS_FIELD(ExtPosition3, 0, Kind::Int),
        AXIS_FIELD(ExtSelect10, 0, Kind::Int),
        AXIS_FIELD(ExtSelect11, 0, Kind::Int),
        AXIS_FIELD(ExtSelect12, 0, Kind::Int),
        AXIS_FIELD(ExtSelect9, 0, Kind::Int),
        AXIS_FIELD(ExtSelect13, 0, Kind::Int),
        AXIS_FIELD(ManualSpeed1, 5000, Kind::Int),
        AXIS_FIELD(ManualSpeed2, 1000, Kind::Int),
        AXIS_FIELD_U(ManualTime1, 1000),
        AXIS_FIELD_U(ManualTime2, 1000),
        AXIS_FIELD(ManualSpeed3, 100, Kind::Int),
        AXIS_FIELD(OriginPosition1, 0, Kind::Int),
        AXIS_FIELD(OriginSpeed1, 5000, Kind::Int),
        AXIS_FIELD(OriginSpeed2, 500, Kind::Int),
        AXIS_FIELD_U(OriginTime1, 1000),
        AXIS_FIELD_U(OriginTime2, 1000),
        AXIS_FIELD_W(OriginTime3, 0),
        AXIS_FIELD(OriginPosition2, 0, Kind::Int),
        AXIS_FIELD_W(OriginTime4, 0),
        AXIS_FIELD(OriginSelect1, 0, Kind::Int),
        AXIS_FIELD(OriginSelect2, 1, Kind::Int),
        AXIS_ITEM(ItemValue65, 65),
        AXIS_ITEM(ItemValue66, 66),
        AXIS_ITEM(ItemValue67, 67),
        AXIS_ITEM(ItemValue68, 68),
        AXIS_ITEM(ItemValue69, 69),
        AXIS_ITEM(ItemValue70, 70),
        AXIS_ITEM(ItemSelect48, 48),
        AXIS_ITEM(ItemSelect49, 49),
        AXIS_ITEM(ItemSelect50, 50),
        AXIS_ITEM(ItemSelect51, 51),
        AXIS_ITEM(ItemSelect52, 52),
        AXIS_ITEM(ItemSelect53, 53),
        AXIS_FIELD_S(ItemPercent, 0),
    };
    return fields;
}

#undef AXIS_FIELD
#undef AXIS_FIELD_U
#undef AXIS_FIELD_W
#undef AXIS_FIELD_S
#undef AXIS_ARRAY
#undef AXIS_ITEM

// Compares the text of the names, not the pointers, and returns a reference into the shared table.
inline const FieldAccess& FieldNamed(const std::string& name) {
    for (const FieldAccess& f : AllFields())
        if (name == f.name)
            return f;
    // An unknown name throws, so a typing error in a test surfaces at once instead of picking some
    // other field.
    throw std::invalid_argument("no field " + name);
}

// The value a field holds after storing `v`: 16-bit items keep their 16 bits.
inline int64_t Held(const FieldAccess& f, int64_t v) {
    // Repeats the narrowing done by the casts in the AXIS_FIELD_W and AXIS_FIELD_S setters, so the
    // two places must agree.
    switch (f.kind) {
    case Kind::Word:
        return static_cast<uint16_t>(v);
    case Kind::SignedWord:
        return static_cast<int16_t>(v);
    case Kind::Int:
        break;
    }
    // Int values come back unchanged, so the caller must pass one that fits the item's 32 bits.
    return v;
}

// A record whose every field holds a value of its own (field i: 1000 + i, 16-bit fields too).
inline Record DistinctRecord() {
    // Two calls give equal records, which lets a test keep one as the untouched reference for the
    // other.
    Record r;
    int i = 0;
    // BasicSelect1 gets 1000, Unit 1001, PulsePerRev 1002 and so on. The numbers stay far below
    // 32767, so even the signed 16-bit field keeps its value uncut and two swapped fields would
    // show.
    for (const FieldAccess& f : AllFields())
        f.set(r, 1000 + i++);
    return r;
}

} // namespace axisbasictest
