/*
 * Pins the stored form of Record: which fields a data version writes, at which offsets, and how
 * the two legacy layouts convert into it. The archive tests store a record at a chosen version,
 * then inspect the bytes or load them into another record; kGates states the version rules by
 * field and kSizes states them by length, so each checks the other. The legacy tests fill a raw
 * record, by hand or through its Load, and only then build a Record from it. Fields are compared
 * through the accessor table, which also supplies the default expected of a field that was not
 * stored.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "ArchiveBytes.h"
#include "BasicParamTestFields.h"
#include "LumoVersionedArchive.h"
#include "TestBytes.h"
#include "lumo/data/LegacyBasicRecord0.h"
#include "lumo/data/LegacyBasicRecord1.h"

using namespace lumobasictest;

namespace {

using testsupport::I32At;
using testsupport::kUnversioned;
using testsupport::LoadAt;
using testsupport::StoreAt;
using testsupport::U16At;

// The versioned groups and the fields each adds, in the record's order.
struct Gate {
    // A group with fewer than three fields leaves the remaining places null, so loops over this
    // array must skip nulls.
    const char* fields[3];
    // A predicate instead of a lowest version, because presence is not monotonic: ExtChoice37 is
    // there at 0x307, gone from 0x308 to 0x310 and back from 0x311.
    bool (*present)(UINT version);
};
// Each field here takes four bytes, so the groups explain the lengths in kSizes: at 0x307 the
// first four groups add 4 + 8 + 4 + 4 to the base of 220, giving 240. A new group needs a row here
// and its edge versions in kSizes.
const Gate kGates[] = {
    {{"ExtChoice28"}, [](UINT v) { return v >= 0x301; }},
    {{"ExtPosition22", "ExtChoice23"}, [](UINT v) { return v >= 0x304; }},
    {{"ExtChoice41"}, [](UINT v) { return v >= 0x306; }},
    {{"ExtChoice37"}, [](UINT v) { return v == 0x307 || v >= 0x311; }},
    {{"ExtChoice42"}, [](UINT v) { return v >= 0x317; }},
    {{"ExtTime42", "IoChoice69", "IoChoice70"}, [](UINT v) { return v >= 0x426; }},
    {{"ExtChoice43", "IoChoice68"}, [](UINT v) { return v >= 0x427; }},
    {{"BasicValue18", "BasicValue19"}, [](UINT v) { return v >= 0x455; }},
};

// kUnversioned is ruled out before the predicate is asked, so its numeric value cannot pass for a
// high version.
std::set<std::string> GatedFieldsAt(UINT version) {
    std::set<std::string> present;
    for (const Gate& g : kGates)
        for (const char* f : g.fields)
            if (f && version != kUnversioned && g.present(version))
                present.insert(f);
    return present;
}

// Tells a gated field from a base field whatever the version; the round trip needs both answers,
// since a base field is absent from GatedFieldsAt although it is always stored.
bool IsGated(const std::string& name) {
    for (const Gate& g : kGates)
        for (const char* f : g.fields)
            if (f && name == f)
                return true;
    return false;
}

struct SizeCase {
    UINT version;
    size_t size;
};
// The versions sit on both sides of the steps in length, such as 0x303 and 0x304 (224 to 232). The
// last one would be negative as a signed number and fail the lower bounds, giving 220 instead of
// 272.
const SizeCase kSizes[] = {
    {kUnversioned, 220}, {0x000, 220}, {0x300, 220},
    {0x301, 224},        {0x303, 224}, {0x304, 232},
    {0x305, 232},        {0x306, 236}, {0x307, 240},
    {0x308, 236},        {0x310, 236}, {0x311, 240},
    {0x316, 240},        {0x317, 244}, {0x425, 244},
    {0x426, 256},        {0x427, 264}, {0x454, 264},
    {0x455, 272},        {0x500, 272}, {0x80000000u, 272} /* compared unsigned */,
};

} // namespace

TEST(LumoBasicArchive, RecordLengthByDataVersion) {
    for (const SizeCase& c : kSizes) {
        Record r;
        EXPECT_EQ(StoreAt(r, c.version).size(), c.size) << std::hex << "version 0x" << c.version;
    }
}

// Catches two fields swapped or one stored at the wrong width, which a round trip cannot see when
// storing and loading make the same mistake.
TEST(LumoBasicArchive, BaseLayoutPutsEveryFieldAtItsOffset) {
    Record r = DistinctRecord();
    const std::vector<BYTE> b = StoreAt(r, kUnversioned);
    // Fatal on purpose: the offsets below are only meaningful, and within the vector, when the
    // length is right.
    ASSERT_EQ(b.size(), 220u);
    struct Entry {
        const char* field;
        size_t offset;
    };
    // Runs of fields are sampled: AccTime[0] at 32 and AccTime[3] at 44 lie three 4-byte steps
    // apart. The last entry starts at 216 and ends the base at 220.
    const Entry layout[] = {
        {"Unit", 0},
        {"PulsePerRev", 4},
        {"TravelPerRev", 8},
        {"UnitMultiplier", 12},
        {"SpeedUnit", 16},
        {"BasicChoice6", 20},
        {"BiasSpeed", 24},
        {"SpeedLimit", 28},
        {"AccTime[0]", 32},
        {"AccTime[3]", 44},
        {"DecTime[0]", 48},
        {"DecTime[3]", 60},
        {"BasicTime17", 64},
        {"UpperLimit", 68},
        {"LowerLimit", 72},
        {"ExtPosition24", 76},
        {"ExtTime25", 78},
        {"ExtPercent26", 80},
        {"ExtValue27", 84},
        {"ExtChoice29", 88},
        {"ExtChoice30", 92},
        {"ExtChoice32", 96},
        {"ExtChoice33", 100},
        {"ExtChoice34", 104},
        {"ExtChoice35", 108},
        {"ExtChoice36", 112},
        {"ExtPosition38", 116},
        {"ExtChoice39", 120},
        {"ExtChoice40", 124},
        {"ManualHighSpeed", 128},
        {"ManualLowSpeed", 132},
        {"ManualTime46", 136},
        {"ManualTime47", 140},
        {"ManualSpeed48", 144},
        {"OriginPosition49", 148},
        {"OriginHighSpeed", 152},
        {"OriginLowSpeed", 156},
        {"OriginTime52", 160},
        {"OriginTime53", 164},
        {"OriginTime54", 168},
        {"OriginPosition55", 170},
        {"OriginTime56", 174},
        {"OriginChoice57", 176},
        {"OriginChoice58", 180},
        {"IoChoice59", 184},
        {"IoChoice63", 200},
        {"IoChoice67", 216},
    };
    for (const Entry& e : layout) {
        const FieldAccess& f = FieldNamed(e.field);
        // Narrow fields take two bytes with no padding after them, so OriginTime54 at 168 is
        // followed directly by OriginPosition55 at 170, which is not a multiple of four.
        const int stored = f.is16 ? U16At(b, e.offset) : I32At(b, e.offset);
        EXPECT_EQ(stored, f.get(r)) << e.field;
    }
}

// At 0x455 all groups are present, so thirteen values of four bytes run from 220 to 272. The order
// is by the version that introduced each group, not by field name, and changing it would misread
// existing data.
TEST(LumoBasicArchive, VersionedGroupsFollowTheBaseInTheirOrder) {
    Record r = DistinctRecord();
    const std::vector<BYTE> b = StoreAt(r, 0x455);
    ASSERT_EQ(b.size(), 272u);
    const char* order[] = {"ExtChoice28", "ExtPosition22", "ExtChoice23", "ExtChoice41", "ExtChoice37",
                           "ExtChoice42", "ExtTime42",     "IoChoice69",  "IoChoice70",  "ExtChoice43",
                           "IoChoice68",  "BasicValue18",  "BasicValue19"};
    size_t offset = 220;
    for (const char* name : order) {
        EXPECT_EQ(I32At(b, offset), FieldNamed(name).get(r)) << name;
        offset += 4;
    }

    const std::vector<BYTE> at307 = StoreAt(r, 0x307);
    // Before ExtChoice37 come 4, 8 and 4 bytes of earlier groups, hence 220 + 16 = 236. At 0x308
    // the record ends at that same offset.
    EXPECT_EQ(I32At(at307, 236), r.GetExtChoice37());
    const std::vector<BYTE> at308 = StoreAt(r, 0x308);
    EXPECT_EQ(at308.size(), 236u) << "no ExtChoice37 and no ExtChoice42 at 0x308";
}

// The target starts as a default record, so a field the version does not carry must show its
// default after loading, and a carried one the source's value.
TEST(LumoBasicArchive, RoundTripUnderEveryGate) {
    for (const SizeCase& c : kSizes) {
        Record source = DistinctRecord();
        const std::vector<BYTE> bytes = StoreAt(source, c.version);
        Record loaded;
        LoadAt(loaded, bytes, c.version);
        const std::set<std::string> gated = GatedFieldsAt(c.version);
        for (const FieldAccess& f : AllFields()) {
            const bool carried = !IsGated(f.name) || gated.count(f.name) != 0;
            EXPECT_EQ(f.get(loaded), carried ? f.get(source) : f.def)
                << f.name << std::hex << " at version 0x" << c.version;
        }
    }
}

// Loading writes only what the version stores and does not reset the rest. A caller that wants
// defaults for the missing fields has to load into a fresh record.
TEST(LumoBasicArchive, FieldsAVersionDoesNotCarryKeepTheirValue) {
    Record r;
    r.SetExtChoice28(1);
    Record fromFile;
    const std::vector<BYTE> bytes = StoreAt(fromFile, 0x300);
    LoadAt(r, bytes, 0x300);
    EXPECT_EQ(r.GetExtChoice28(), 1);
}

TEST(LumoBasicArchive, ShortRecordFailsWithAnArchiveException) {
    Record r;
    std::vector<BYTE> bytes = StoreAt(r, 0x455);
    // One byte short of 272 cuts into BasicValue19, the last field, so the exception must come
    // even when all earlier fields could be read.
    bytes.resize(271);
    Record loaded;
    EXPECT_THROW(LoadAt(loaded, bytes, 0x455), CArchiveException);
}

// Legacy records of the other module classes.

namespace {

// Writes the low byte first whatever the host's byte order; bits above the sixteenth are dropped,
// so callers keep their values below 65536.
void Put16(BYTE* b, size_t offset, unsigned v) {
    b[offset] = static_cast<BYTE>(v);
    b[offset + 1] = static_cast<BYTE>(v >> 8);
}
// Works byte by byte because legacy offsets such as 18 or 150 are not aligned for a 32-bit write.
// Negative test values arrive as two's complement: -100000 is 0xFFFE7960 and is stored as 60 79 FE
// FF.
void Put32(BYTE* b, size_t offset, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[offset + i] = static_cast<BYTE>(v >> (8 * i));
}

// One stored value may feed two fields, as the shared acceleration and deceleration times of class
// 0 do; an unused second name is null. The size selects both the writer and the expected value,
// and is 2 or 4.
struct LegacyField {
    size_t offset;
    int size;
    const char* fields[2];
};

} // namespace

// Each row gets its own number from its position, so a conversion reading a neighbour's bytes
// yields a wrong value. Row 4, at offset 6, holds 40004, which both AccTime[0] and DecTime[0] must
// show; row 10 holds -1000000 for BiasSpeed.
TEST(LumoBasicLegacy, ClassZeroRecordFillsItsFieldsAndDefaultsTheRest) {
    const LegacyField layout[] = {
        {0, 2, {"Unit"}},
        {2, 2, {"UnitMultiplier"}},
        {4, 2, {"BasicChoice6"}},
        {6, 2, {"AccTime[0]", "DecTime[0]"}},
        {8, 2, {"AccTime[1]", "DecTime[1]"}},
        {10, 2, {"AccTime[2]", "DecTime[2]"}},
        {12, 2, {"AccTime[3]", "DecTime[3]"}},
        {14, 2, {"PulsePerRev"}},
        {16, 2, {"TravelPerRev"}},
        {18, 4, {"BiasSpeed"}},
        {22, 4, {"SpeedLimit"}},
        {26, 4, {"UpperLimit"}},
        {30, 4, {"LowerLimit"}},
        {34, 2, {"ExtPosition24"}},
        {36, 2, {"ExtTime25"}},
        {38, 2, {"ExtPercent26"}},
        {42, 2, {"ExtChoice28"}},
        {44, 2, {"ExtChoice29"}},
        {46, 2, {"ExtChoice30"}},
        {50, 2, {"ExtChoice32"}},
        {52, 2, {"ExtChoice33"}},
        {54, 2, {"ExtChoice34"}},
        {60, 2, {"ExtChoice35"}},
        {64, 2, {"ManualTime46", "ManualTime47"}},
        {66, 2, {"ManualSpeed48"}},
        {68, 4, {"ManualHighSpeed"}},
        {72, 4, {"ManualLowSpeed"}},
        {76, 4, {"OriginPosition49"}},
        {80, 4, {"OriginPosition55"}},
        {84, 4, {"OriginHighSpeed"}},
        {88, 4, {"OriginLowSpeed"}},
        {92, 2, {"OriginTime54"}},
        {96, 2, {"OriginTime52", "OriginTime53"}},
        {98, 2, {"OriginTime56"}},
        {100, 2, {"OriginChoice57"}},
        {102, 2, {"OriginChoice58"}},
        {104, 4, {"IoChoice63"}},
        {108, 4, {"IoChoice59"}},
        {112, 4, {"IoChoice60"}},
        {116, 4, {"IoChoice61"}},
        {120, 4, {"IoChoice62"}},
        {136, 4, {"IoChoice64"}},
        {140, 4, {"IoChoice65"}},
    };
    LegacyBasicRecord0 raw;
    // Bytes the layout does not list are not read: fill them so a stray read shows.
    std::memset(raw.bytes, 0x5A, sizeof raw.bytes);
    std::set<std::string> filled;
    int value = 0;
    for (const LegacyField& e : layout) {
        ++value;
        if (e.size == 2)
            Put16(raw.bytes, e.offset, 40000 + value); // above 32767: read unsigned
        else
            Put32(raw.bytes, e.offset, static_cast<uint32_t>(-100000 * value));
    }
    const Record r(&raw);
    // The counter restarts so that the second pass over the same rows derives the same numbers as
    // the first.
    value = 0;
    for (const LegacyField& e : layout) {
        ++value;
        const int expected = e.size == 2 ? 40000 + value : -100000 * value;
        for (const char* name : e.fields)
            if (name) {
                EXPECT_EQ(FieldNamed(name).get(r), expected) << name;
                // Collects what the record supplied; the loop below then demands the default of
                // every other field in the accessor table.
                filled.insert(name);
            }
    }
    for (const FieldAccess& f : AllFields()) {
        if (!filled.count(f.name)) {
            EXPECT_EQ(f.get(r), f.def) << f.name << " is not in the record";
        }
    }
    // These two defaults are not zero and are spelled out as numbers, independent of the accessor
    // table's own idea of them.
    EXPECT_EQ(r.GetExtPosition22(), 36000000);
    EXPECT_EQ(r.GetExtTime42(), 500);
}

// The raw bytes are converted directly, without Load, so no version takes part and the values at
// 254 and 258 count. Class 1 stores most values in four bytes and differs from class 0 in nearly
// every offset, so the layouts cannot be shared.
TEST(LumoBasicLegacy, ClassOneRecordFillsItsFieldsAndDefaultsTheRest) {
    const LegacyField layout[] = {
        {0, 4, {"Unit"}},
        {4, 4, {"UnitMultiplier"}},
        {8, 4, {"SpeedUnit"}},
        {12, 4, {"AccTime[0]"}},
        {24, 4, {"AccTime[3]"}},
        {28, 4, {"DecTime[0]"}},
        {40, 4, {"DecTime[3]"}},
        {44, 4, {"BasicTime17"}},
        {48, 4, {"PulsePerRev"}},
        {52, 4, {"TravelPerRev"}},
        {56, 4, {"SpeedLimit"}},
        {60, 4, {"ExtPercent26"}},
        {64, 4, {"ExtChoice29"}},
        {68, 4, {"ExtChoice30"}},
        {72, 4, {"ExtChoice32"}},
        {84, 4, {"ExtChoice35"}},
        {88, 4, {"ExtChoice36"}},
        {92, 4, {"ExtChoice39"}},
        {96, 2, {"ExtPosition24"}},
        {98, 2, {"ExtTime25"}},
        {100, 4, {"UpperLimit"}},
        {104, 4, {"LowerLimit"}},
        {108, 4, {"ExtValue27"}},
        {112, 4, {"ExtPosition38"}},
        {116, 4, {"ExtChoice40"}},
        {120, 4, {"ManualTime46"}},
        {124, 4, {"ManualTime47"}},
        {128, 4, {"ManualSpeed48"}},
        {132, 4, {"ManualHighSpeed"}},
        {136, 4, {"ManualLowSpeed"}},
        {140, 4, {"OriginChoice57"}},
        {144, 4, {"OriginChoice58"}},
        {148, 2, {"OriginTime54"}},
        {150, 4, {"OriginTime52"}},
        {154, 4, {"OriginTime53"}},
        {158, 2, {"OriginTime56"}},
        {160, 4, {"OriginHighSpeed"}},
        {164, 4, {"OriginLowSpeed"}},
        {168, 4, {"OriginPosition55"}},
        {172, 4, {"OriginPosition49"}},
        {176, 4, {"IoChoice59"}},
        {196, 4, {"IoChoice64"}},
        {200, 4, {"ExtPosition22"}},
        {204, 4, {"ExtChoice23"}},
        {208, 4, {"ExtChoice41"}},
        {216, 4, {"ExtChoice37"}},
        {254, 4, {"BasicValue18"}},
        {258, 4, {"BasicValue19"}},
    };
    LegacyBasicRecord1 raw;
    std::memset(raw.bytes, 0x5A, sizeof raw.bytes); // what the layout does not list is not read
    int value = 0;
    for (const LegacyField& e : layout) {
        ++value;
        if (e.size == 2)
            Put16(raw.bytes, e.offset, 50000 + value);
        else
            Put32(raw.bytes, e.offset, static_cast<uint32_t>(-300000 * value));
    }
    const Record r(&raw);
    value = 0;
    for (const LegacyField& e : layout) {
        ++value;
        const int expected = e.size == 2 ? 50000 + value : -300000 * value;
        // Only the first name is used, as no row of this layout feeds two fields.
        EXPECT_EQ(FieldNamed(e.fields[0]).get(r), expected) << e.fields[0];
    }
    EXPECT_EQ(r.GetBiasSpeed(), 1);
    EXPECT_EQ(r.GetExtTime42(), 500);
    // Fields with no source in a class 1 record must come out as zero, not as the 0x5A filling.
    for (const char* lacking :
         {"BasicChoice6", "ExtChoice28", "ExtChoice33", "ExtChoice34", "ExtChoice42", "ExtChoice43",
          "IoChoice65", "IoChoice66", "IoChoice67", "IoChoice68", "IoChoice69", "IoChoice70"})
        EXPECT_EQ(FieldNamed(lacking).get(r), 0) << lacking;
}

// The length grows by 8 at 0x304 and by 4 at 0x306 and 0x307, drops by 4 at 0x308, then grows by 4
// at 0x310, 0x311 and 0x315. The return at 0x310 is one version earlier than ExtChoice37's return
// in the current record, so the two rules must not be merged.
TEST(LumoBasicLegacy, ClassOneRecordLengthByVersion) {
    const struct {
        UINT version;
        UINT length;
    } cases[] = {{0x300, 238}, {0x303, 238}, {0x304, 246}, {0x305, 246}, {0x306, 250},
                 {0x307, 254}, {0x308, 250}, {0x30F, 250}, {0x310, 254}, {0x311, 258},
                 {0x314, 258}, {0x315, 262}, {0x455, 262}};
    for (const auto& c : cases) {
        EXPECT_EQ(LegacyBasicRecord1::StoredLength(c.version), c.length) << std::hex << c.version;

        // A file holding exactly that record, followed by bytes of the next one.
        std::vector<BYTE> file(c.length, 0x11);
        // Growing the vector fills only the new places, so the record stays 0x11 and the eight
        // bytes after it are 0x77.
        file.resize(c.length + 8, 0x77);
        LegacyBasicRecord1 raw;
        // Prefilled with a value found nowhere in the file, so the zeros expected past the stored
        // length prove that Load clears the tail.
        std::memset(raw.bytes, 0xEE, sizeof raw.bytes);
        UINT left = 0;
        testsupport::Load(file, [&](CArchive& ar) {
            raw.Load(ar, c.version);
            left = static_cast<UINT>(ar.GetRemaining());
        });
        // Exactly the next record's bytes must remain; reading too much or too little would shift
        // everything that follows in a file.
        EXPECT_EQ(left, 8u) << std::hex << c.version;
        for (UINT i = 0; i < LegacyBasicRecord1::kSize; ++i)
            ASSERT_EQ(raw.bytes[i], i < c.length ? 0x11 : 0x00)
                << std::hex << c.version << " byte " << std::dec << i;
    }
}

// A short record must not leave stray bytes where its missing values would be: 0x307 stores 254
// bytes and ends before value 18, 0x311 stores 258 and includes it, and 0x315 stores 262 and holds
// both.
TEST(LumoBasicLegacy, ShorterClassOneRecordsLeaveTheLastValuesZero) {
    struct Case {
        UINT version;
        int value18, value19;
    };
    for (const Case& c :
         {Case{0x307, 0, 0}, Case{0x311, 0x01020304, 0}, Case{0x315, 0x01020304, 0x05060708}}) {
        std::vector<BYTE> file(262, 0);
        Put32(file.data(), 254, 0x01020304);
        Put32(file.data(), 258, 0x05060708);
        // Cuts the full image to what the version stores, so the same two values are present or
        // absent by length alone.
        file.resize(LegacyBasicRecord1::StoredLength(c.version));
        LegacyBasicRecord1 raw;
        testsupport::Load(file, [&](CArchive& ar) { raw.Load(ar, c.version); });
        const Record r(&raw);
        EXPECT_EQ(r.GetBasicValue18(), c.value18) << std::hex << c.version;
        EXPECT_EQ(r.GetBasicValue19(), c.value19) << std::hex << c.version;
    }
}

// Export files of other module classes can hold less than the record's full length: a record
// loads as long as the file reaches the last byte its conversion reads, and fails before that.
TEST(LumoBasicLegacy, RecordLoadsWhenTheFileReachesTheLastConvertedByte) {
    struct Case {
        int moduleClass;
        UINT version;
        UINT used; // one past the last converted byte, from the conversion tables
    };
    const Case cases[] = {
        {0, 0, 144},     // class 0: the last value is the 32-bit one at 140 (a 148-byte record loads)
        {1, 0x315, 262}, // class 1, full length: values 18 and 19 at 254 and 258
        {1, 0x311, 258}, // stored 258 bytes: value 18 ends at 258
        {1, 0x310, 220}, // stored 254 bytes: value 18 lies past it, so ExtChoice37 at 216 is the last
        {1, 0x300, 220}, // stored 238 bytes
    };
    for (const Case& c : cases) {
        // Loads a file of the given length and checks that raw bytes beyond it are zero. A failed
        // assertion leaves only this lambda, and an exception from Load passes through to the
        // caller's expectation.
        const auto load = [&](UINT length) {
            std::vector<BYTE> file(length, 0x11);
            if (c.moduleClass == 0) {
                LegacyBasicRecord0 raw;
                testsupport::Load(file, [&](CArchive& ar) { raw.Load(ar); });
                for (UINT i = length; i < LegacyBasicRecord0::kSize; ++i)
                    ASSERT_EQ(raw.bytes[i], 0) << i;
            } else {
                LegacyBasicRecord1 raw;
                testsupport::Load(file, [&](CArchive& ar) { raw.Load(ar, c.version); });
                for (UINT i = length; i < LegacyBasicRecord1::kSize; ++i)
                    ASSERT_EQ(raw.bytes[i], 0) << i;
            }
        };
        SCOPED_TRACE(testing::Message() << "class " << c.moduleClass << " version " << std::hex << c.version);
        EXPECT_NO_THROW(load(c.used));
        // One byte less cuts into the last converted value, so used is the exact limit and not
        // merely a sufficient length.
        EXPECT_THROW(load(c.used - 1), CArchiveException);
        EXPECT_THROW(load(0), CArchiveException);
    }
    EXPECT_EQ(LegacyBasicRecord0::kUsed, 144u);
    EXPECT_EQ(LegacyBasicRecord1::UsedLength(0x300), 220u);
}

// The casts choose the constructor, since a plain nullptr would fit both record pointers. A null
// record is a valid input and means defaults throughout, unlike a zeroed record, whose zeros would
// be converted as values.
TEST(LumoBasicLegacy, LegacyRecordsWithNoBytesGiveTheDefaults) {
    const Record r0(static_cast<const LegacyBasicRecord0*>(nullptr));
    const Record r1(static_cast<const LegacyBasicRecord1*>(nullptr));
    for (const FieldAccess& f : AllFields()) {
        EXPECT_EQ(f.get(r0), f.def) << f.name;
        EXPECT_EQ(f.get(r1), f.def) << f.name;
    }
}
