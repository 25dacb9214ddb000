// Every field of a Lumo axis's basic parameters as the tests reach it through the record's own
// accessors, with the default the record's description gives. Written out by hand so that the
// tests do not lean on the library's field table.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "lumo/data/LumoAxisBasicParam.h"

namespace lumobasictest {

using Record = CLumoAxisBasicParam;

// One row of the field table: it pairs a field's name and expected default with type-erased
// accessors, so a test can loop over all fields without knowing their member names.
struct FieldAccess {
    // Points at a string literal built by the macros below, so it needs no owner.
    const char* name;
    int def;
    // True for fields whose setter takes a WORD; DistinctValue then picks a number that fits 16
    // bits.
    bool is16;
    std::function<int(const Record&)> get;
    std::function<void(Record&, int)> set;
};

// The name is both stringized and pasted: SpeedLimit gives the text "SpeedLimit" and calls to
// GetSpeedLimit and SetSpeedLimit. A misspelt name therefore fails to compile.
#define LUMO_FIELD(Name, def)                                                                                \
    FieldAccess {                                                                                            \
#Name, def, false,                                                                                   \
            [](const Record& r) { return r.Get##Name(); }, [](Record & r, int v) { r.Set##Name(v); }         \
    }
// The getter widens to int, while the setter narrows to WORD and drops the upper bits: setting
// 65541 would store 5. Callers should stay within 0 to 65535.
#define LUMO_FIELD16(Name, def)                                                                              \
    FieldAccess {                                                                                            \
#Name, def, true, [](const Record& r) { return static_cast<int>(r.Get##Name()); },                        \
            [](Record& r, int v) { r.Set##Name(static_cast<WORD>(v)); }  \
    }
// The index is pasted into the lambda bodies as a literal, so nothing is captured; index 0 yields
// the name "AccTime[0]".
#define LUMO_ACC(i, def)                                                                                     \
    FieldAccess {                                                                                            \
        "AccTime[" #i "]", def, false, [](const Record& r) { return r.GetAccTime(i); },                      \
            [](Record& r, int v) { r.SetAccTime(i, v); }                                                     \
    }
#define LUMO_DEC(i, def)                                                                                     \
    FieldAccess {                                                                                            \
        "DecTime[" #i "]", def, false, [](const Record& r) { return r.GetDecTime(i); },                      \
            [](Record& r, int v) { r.SetDecTime(i, v); }                                                     \
    }
// The item number goes to the record unchanged, from 59 to 70 in the table, not as a zero-based
// index; item 59 is named "IoChoice59".
#define LUMO_IO(item)                                                                                        \
    FieldAccess {                                                                                            \
        "IoChoice" #item, 0, false, [](const Record& r) { return r.GetIoItem(item); },                       \
            [](Record& r, int v) { r.SetIoItem(item, v); }                                                   \
    }

// The table is built on the first call and shared afterwards, so references to its rows stay valid
// until static destruction.
inline const std::vector<FieldAccess>& AllFields() {
    // Position matters: DistinctRecord passes each row's index to DistinctValue, so inserting or
    // moving a row changes the values of the rows after it. The lower limit is written as a
    // subtraction because 2147483648 does not fit an int.
    static const std::vector<FieldAccess> fields = {
        LUMO_FIELD(SpeedLimit, 100000),
        LUMO_FIELD(BiasSpeed, 1),
        LUMO_ACC(0, 500),
        LUMO_ACC(1, 1000),
        LUMO_ACC(2, 1500),
        LUMO_ACC(3, 2000),
        LUMO_DEC(0, 500),
        LUMO_DEC(1, 1000),
        LUMO_DEC(2, 1500),
        LUMO_DEC(3, 2000),
        LUMO_FIELD(BasicTime17, 0),
        LUMO_FIELD(PulsePerRev, 20000),
        LUMO_FIELD(TravelPerRev, 20000),
        LUMO_FIELD(BasicChoice6, 0),
        LUMO_FIELD(Unit, 0),
        LUMO_FIELD(UnitMultiplier, 0),
        LUMO_FIELD(SpeedUnit, 0),
        LUMO_FIELD(BasicValue18, 0),
        LUMO_FIELD(BasicValue19, 0),
        LUMO_FIELD(UpperLimit, 2147483647),
        LUMO_FIELD(LowerLimit, -2147483647 - 1),
        LUMO_FIELD16(ExtPosition24, 0),
        LUMO_FIELD16(ExtTime25, 1000),
        LUMO_FIELD(ExtPercent26, 50),
        LUMO_FIELD(ExtPosition22, 36000000),
        LUMO_FIELD(ExtChoice23, 0),
        LUMO_FIELD(ExtChoice28, 0),
        LUMO_FIELD(ExtValue27, 0),
        LUMO_FIELD(ExtPosition38, 0),
        LUMO_FIELD(ExtChoice29, 0),
        LUMO_FIELD(ExtChoice30, 0),
        LUMO_FIELD(ExtChoice32, 0),
        LUMO_FIELD(ExtChoice33, 0),
        LUMO_FIELD(ExtChoice34, 0),
        LUMO_FIELD(ExtChoice35, 0),
        LUMO_FIELD(ExtChoice36, 0),
        LUMO_FIELD(ExtChoice39, 0),
        LUMO_FIELD(ExtChoice40, 0),
        LUMO_FIELD(ExtChoice42, 0),
        LUMO_FIELD(ExtChoice41, 0),
        LUMO_FIELD(ExtChoice37, 0),
        LUMO_FIELD(ExtTime42, 500),
        LUMO_FIELD(ExtChoice43, 0),
        LUMO_FIELD(ManualHighSpeed, 5000),
        LUMO_FIELD(ManualLowSpeed, 1000),
        LUMO_FIELD(ManualTime46, 1000),
        LUMO_FIELD(ManualTime47, 1000),
        LUMO_FIELD(ManualSpeed48, 100),
        LUMO_FIELD(OriginPosition49, 0),
        LUMO_FIELD(OriginHighSpeed, 5000),
        LUMO_FIELD(OriginLowSpeed, 500),
        LUMO_FIELD(OriginTime52, 1000),
        LUMO_FIELD(OriginTime53, 1000),
        LUMO_FIELD(OriginPosition55, 0),
        LUMO_FIELD16(OriginTime56, 0),
        LUMO_FIELD16(OriginTime54, 0),
        LUMO_FIELD(OriginChoice57, 0),
        LUMO_FIELD(OriginChoice58, 1),
        LUMO_IO(59),
        LUMO_IO(60),
        LUMO_IO(61),
        LUMO_IO(62),
        LUMO_IO(63),
        LUMO_IO(64),
        LUMO_IO(65),
        LUMO_IO(66),
        LUMO_IO(67),
        LUMO_IO(68),
        LUMO_IO(69),
        LUMO_IO(70),
    };
    return fields;
}

#undef LUMO_FIELD
#undef LUMO_FIELD16
#undef LUMO_ACC
#undef LUMO_DEC
#undef LUMO_IO

// Finds a row by exact, case-sensitive name, such as "DecTime[2]". The name must not be null.
inline const FieldAccess& FieldNamed(const char* name) {
    // Wrapping one side in std::string compares the text; two bare pointers would compare
    // addresses.
    for (const FieldAccess& f : AllFields())
        if (std::string(f.name) == name)
            return f;
    // An unknown name throws with that name as the message, so a typo in a test cannot pass
    // silently.
    throw std::invalid_argument(name);
}

// A value for field `index` that differs from its default and from every other field's value.
inline int DistinctValue(size_t index, bool is16) {
    // Stays within an unsigned 16-bit field but above 32767, so a signed 16-bit reading would turn
    // negative: index 21 gives 40021.
    if (is16)
        return static_cast<int>(40000 + index);
    // Even the smallest magnitude, 1000003, exceeds 16 bits, so truncated storage shows up. The
    // product fits an int up to index 2146, far beyond the table's end.
    const int magnitude = static_cast<int>(1000003 * (index + 1));
    // Odd indexes go negative, which exposes a lost sign: index 0 gives 1000003, index 1 gives
    // -2000006.
    return index % 2 ? -magnitude : magnitude;
}

// A record whose every field holds its distinct value.
inline Record DistinctRecord() {
    Record r;
    const auto& fields = AllFields();
    // To know what a field should hold, a test calls DistinctValue with the same index and is16.
    // If two setters shared storage, the later one would overwrite the earlier and the mismatch
    // would show on reading back.
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i].set(r, DistinctValue(i, fields[i].is16));
    return r;
}

} // namespace lumobasictest
