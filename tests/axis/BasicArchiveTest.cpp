/*
 * Pins the byte layout of one axis's basic-parameter record across data versions. StoreAt and
 * LoadAt run the record through an archive in memory; the expected bytes are written out by hand
 * with Append, independently of the record's own code. kGates says which fields a version carries
 * and kSizes gives lengths around each gate, and the tests combine the two for lengths, whole
 * images, round trips and failed loads. A new gated field needs an entry in kGates, new sizes and
 * a place in the 0x456 image.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "BasicParamTestFields.h"
#include "TestBytes.h"

using namespace axisbasictest;

namespace {

// Not -1, because kSizes uses -1 as a real version argument.
constexpr int kUnversioned = -2; // marks the unversioned form in the tables below

std::vector<BYTE> StoreAt(Record& r, int version) {
    return testsupport::Store([&](CArchive& ar) {
        if (version == kUnversioned)
            r.Serialize(ar);
        else
            r.Serialize(ar, version);
    });
}

void LoadAt(Record& r, const std::vector<BYTE>& bytes, int version) {
    testsupport::Load(bytes, [&](CArchive& ar) {
        if (version == kUnversioned)
            r.Serialize(ar);
        else
            r.Serialize(ar, version);
    });
}

// Little-endian bytes of one archive entry.
void Append(std::vector<BYTE>& out, int64_t value, int width) {
    // Low byte first: 1000 in four bytes gives E8 03 00 00, and -2 in two bytes gives FE FF. The
    // unsigned cast makes the shift of negative values plain bit movement.
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<BYTE>(static_cast<uint64_t>(value) >> (8 * i)));
}

// The versioned entries and when each is present, version compared unsigned.
struct Gate {
    const char* field;
    bool (*present)(UINT version);
};
// The entries stand in the order the fields follow the base layout in the archive. ExtSelect9 is
// the one gate that is not a simple threshold: present at 0x307, absent from 0x308 to 0x310,
// present again from 0x311.
const Gate kGates[] = {
    {"CycleLength", [](UINT v) { return v >= 0x304; }},
    {"ExtSelect1", [](UINT v) { return v >= 0x304; }},
    {"ExtSelect12", [](UINT v) { return v >= 0x306; }},
    {"BasicSelect3", [](UINT v) { return v >= 0x310; }},
    {"ExtSelect9", [](UINT v) { return v == 0x307 || v >= 0x311; }},
    {"BasicPosition1", [](UINT v) { return v >= 0x316; }},
    {"ExtSelect13", [](UINT v) { return v >= 0x427; }},
    {"ItemSelect48", [](UINT v) { return v >= 0x441; }},
    {"ItemSelect49", [](UINT v) { return v >= 0x441; }},
    {"ItemSelect50", [](UINT v) { return v >= 0x441; }},
    {"ItemSelect51", [](UINT v) { return v >= 0x441; }},
    {"ItemSelect52", [](UINT v) { return v >= 0x441; }},
    {"ItemSelect53", [](UINT v) { return v >= 0x441; }},
    {"ItemPercent", [](UINT v) { return v >= 0x442; }},
    {"BasicCount1", [](UINT v) { return v >= 0x455; }},
    {"BasicCount2", [](UINT v) { return v >= 0x455; }},
    {"BasicSelect1", [](UINT v) { return v >= 0x456; }},
};

const Gate* GateOf(const std::string& name) {
    for (const Gate& g : kGates)
        if (name == g.field)
            return &g;
    // Null means the field has no gate and is part of every layout.
    return nullptr;
}

bool Carried(const std::string& name, int version) {
    const Gate* g = GateOf(name);
    // The unversioned mark must be excluded before the cast: as an unsigned number -2 is huge and
    // would pass every threshold, just as -1 is meant to.
    return g == nullptr || (version != kUnversioned && g->present(static_cast<UINT>(version)));
}

struct SizeCase {
    int version;
    size_t size;
};
// Most gates are tried at the version just below and at the gate itself. The steps add up from the
// 200-byte base: 0x304 adds two four-byte entries for 208, 0x441 adds six for 252, and 0x442 adds
// one two-byte entry for 254. The length drops from 216 at 0x307 to 212 at 0x308, where ExtSelect9
// is left out again.
const SizeCase kSizes[] = {
    {kUnversioned, 200}, {0x300, 200},
    {0x303, 200},        {0x304, 208},
    {0x305, 208},        {0x306, 212},
    {0x307, 216},        {0x308, 212},
    {0x30F, 212},        {0x310, 216},
    {0x311, 220},        {0x315, 220},
    {0x316, 224},        {0x426, 224},
    {0x427, 228},        {0x440, 228},
    {0x441, 252},        {0x442, 254},
    {0x454, 254},        {0x455, 262},
    {0x456, 266},        {-1, 266} /* compared unsigned */,
};

// A record whose values show where each lands; ItemPercent negative to show its two bytes.
Record Patterned() {
    Record r = DistinctRecord();
    // A negative value also shows that the sign survives the 16-bit entry in the round trip.
    r.SetItemPercent(-2);
    return r;
}

// The entries of the unversioned layout of Patterned(), field i of the accessor list holding
// 1000 + i.
std::vector<BYTE> PatternedBase() {
    // Archive order differs from accessor order, so the distinct values reveal swapped fields:
    // PulsePerRev is field 2, value 1002, yet lands at offset 48. There are 48 four-byte and 4
    // two-byte entries, 192 + 8 = 200 bytes.
    std::vector<BYTE> b;
    Append(b, 1001, 4); // 0 Unit
    Append(b, 1004, 4); // 4 BasicSelect2
    Append(b, 1005, 4); // 8 SpeedUnit
    Append(b, 1007, 4); // 12 AccTime[0]
    Append(b, 1008, 4); // 16 AccTime[1]
    Append(b, 1009, 4); // 20 AccTime[2]
    Append(b, 1010, 4); // 24 AccTime[3]
    Append(b, 1011, 4); // 28 DecTime[0]
    Append(b, 1012, 4); // 32 DecTime[1]
    Append(b, 1013, 4); // 36 DecTime[2]
    Append(b, 1014, 4); // 40 DecTime[3]
    Append(b, 1015, 4); // 44 BasicTime1
    Append(b, 1002, 4); // 48 PulsePerRev
    Append(b, 1003, 4); // 52 TravelPerRev
    Append(b, 1006, 4); // 56 SpeedLimit
    Append(b, 1026, 4); // 60 ExtPercent1
    Append(b, 1028, 4); // 64 ExtSelect2
    Append(b, 1029, 4); // 68 ExtSelect3
    Append(b, 1030, 4); // 72 ExtSelect4
    Append(b, 1031, 4); // 76 ExtSelect5
    Append(b, 1032, 4); // 80 ExtSelect6
    Append(b, 1033, 4); // 84 ExtSelect7
    Append(b, 1034, 4); // 88 ExtSelect8
    Append(b, 1036, 4); // 92 ExtSelect10
    Append(b, 1024, 2); // 96 ExtPosition1 (16-bit)
    Append(b, 1025, 2); // 98 ExtTime1 (16-bit)
    Append(b, 1020, 4); // 100 SoftUpperLimit
    Append(b, 1021, 4); // 104 SoftLowerLimit
    Append(b, 1027, 4); // 108 ExtPosition2
    Append(b, 1035, 4); // 112 ExtPosition3
    Append(b, 1037, 4); // 116 ExtSelect11
    Append(b, 1043, 4); // 120 ManualTime1
    Append(b, 1044, 4); // 124 ManualTime2
    Append(b, 1045, 4); // 128 ManualSpeed3
    Append(b, 1041, 4); // 132 ManualSpeed1
    Append(b, 1042, 4); // 136 ManualSpeed2
    Append(b, 1054, 4); // 140 OriginSelect1
    Append(b, 1055, 4); // 144 OriginSelect2
    // Entries are packed without padding. This two-byte entry moves the next ones to 150 and 154,
    // and the two-byte entry at 158 brings the offsets back to multiples of four at 160.
    Append(b, 1051, 2); // 148 OriginTime3 (16-bit)
    Append(b, 1049, 4); // 150 OriginTime1
    Append(b, 1050, 4); // 154 OriginTime2
    Append(b, 1053, 2); // 158 OriginTime4 (16-bit)
    Append(b, 1047, 4); // 160 OriginSpeed1
    Append(b, 1048, 4); // 164 OriginSpeed2
    Append(b, 1052, 4); // 168 OriginPosition2
    Append(b, 1046, 4); // 172 OriginPosition1
    Append(b, 1056, 4); // 176 ItemValue65
    Append(b, 1057, 4); // 180 ItemValue66
    Append(b, 1058, 4); // 184 ItemValue67
    Append(b, 1059, 4); // 188 ItemValue68
    Append(b, 1060, 4); // 192 ItemValue69
    Append(b, 1061, 4); // 196 ItemValue70
    return b;
}

} // namespace

TEST(AxisBasicArchive, RecordLengthByDataVersion) {
    for (const SizeCase& c : kSizes) {
        // A default record is enough, because the length depends on the version and not on the
        // values.
        Record r;
        EXPECT_EQ(StoreAt(r, c.version).size(), c.size) << std::hex << "version 0x" << c.version;
    }
}

TEST(AxisBasicArchive, UnversionedAndVersion0x300StoreTheSameBaseImage) {
    Record r = Patterned();
    EXPECT_EQ(StoreAt(r, kUnversioned), PatternedBase());
    EXPECT_EQ(StoreAt(r, 0x300), PatternedBase());
}

TEST(AxisBasicArchive, WholeImageAtVersion0x456) {
    // Gated entries are appended behind the base and never inserted into it, so base offsets hold
    // at every version.
    std::vector<BYTE> expected = PatternedBase();
    Append(expected, 1022, 4); // 200 CycleLength
    Append(expected, 1023, 4); // 204 ExtSelect1
    Append(expected, 1038, 4); // 208 ExtSelect12
    Append(expected, 1016, 4); // 212 BasicSelect3
    Append(expected, 1039, 4); // 216 ExtSelect9
    Append(expected, 1017, 4); // 220 BasicPosition1
    Append(expected, 1040, 4); // 224 ExtSelect13
    Append(expected, 1062, 4); // 228 ItemSelect48
    Append(expected, 1063, 4); // 232 ItemSelect49
    Append(expected, 1064, 4); // 236 ItemSelect50
    Append(expected, 1065, 4); // 240 ItemSelect51
    Append(expected, 1066, 4); // 244 ItemSelect52
    Append(expected, 1067, 4); // 248 ItemSelect53
    Append(expected, -2, 2);   // 252 ItemPercent (16-bit): FE FF
    Append(expected, 1018, 4); // 254 BasicCount1
    Append(expected, 1019, 4); // 258 BasicCount2
    Append(expected, 1000, 4); // 262 BasicSelect1
    // Checks the hand-written image first: 200 + 16 * 4 + 2 = 266. A slip there stops the test
    // before the comparison.
    ASSERT_EQ(expected.size(), 266u);
    Record r = Patterned();
    EXPECT_EQ(StoreAt(r, 0x456), expected);
}

TEST(AxisBasicArchive, WholeImageAtVersion0x307) {
    // BasicSelect3 needs 0x310 and is absent, so ExtSelect9 sits at 212 here instead of 216 as in
    // the 0x456 image.
    std::vector<BYTE> expected = PatternedBase();
    Append(expected, 1022, 4); // 200 CycleLength
    Append(expected, 1023, 4); // 204 ExtSelect1
    Append(expected, 1038, 4); // 208 ExtSelect12
    Append(expected, 1039, 4); // 212 ExtSelect9, at exactly 0x307 before 0x311
    Record r = Patterned();
    EXPECT_EQ(StoreAt(r, 0x307), expected);
}

TEST(AxisBasicArchive, RoundTripUnderEveryGate) {
    for (const SizeCase& c : kSizes) {
        Record source = Patterned();
        const std::vector<BYTE> bytes = StoreAt(source, c.version);
        Record loaded;
        LoadAt(loaded, bytes, c.version);
        // The loaded record starts from defaults, so a field the version does not carry must still
        // show its default, and a carried one the source's value.
        for (const FieldAccess& f : AllFields())
            EXPECT_EQ(f.get(loaded), Carried(f.name, c.version) ? f.get(source) : f.def)
                << f.name << std::hex << " at version 0x" << c.version;
    }
}

TEST(AxisBasicArchive, GatedItemsKeepTheLoadingRecordsValues) {
    // The reverse of the round trip: defaults are loaded into a patterned record. Only this way
    // can a gated field that is left alone be told from one reset to its default, since in the
    // round trip both look the same.
    Record fromFile;
    const std::vector<BYTE> bytes = StoreAt(fromFile, kUnversioned);
    Record r = Patterned();
    const Record before = Patterned();
    LoadAt(r, bytes, kUnversioned);
    for (const FieldAccess& f : AllFields())
        EXPECT_EQ(f.get(r), GateOf(f.name) ? f.get(before) : f.def) << f.name;
}

TEST(AxisBasicArchive, RecordThatEndsEarlyFailsAndLeavesTheRecordAsItWas) {
    Record source;
    const std::vector<BYTE> full = StoreAt(source, 0x456);
    // The cuts cover an empty archive, a stop inside the first entry, one on an entry boundary at
    // 100, one byte short of the base and one byte short of the whole record.
    for (size_t cut : {size_t{0}, size_t{3}, size_t{100}, size_t{199}, size_t{265}}) {
        const std::vector<BYTE> shortened(full.begin(), full.begin() + static_cast<long>(cut));
        Record r = Patterned();
        EXPECT_THROW(LoadAt(r, shortened, 0x456), CArchiveException) << cut;
        // The source holds defaults and the target the pattern, so an entry read before the
        // failure and already written to the record would show up as a difference. Even at 265
        // bytes, with only the last entry incomplete, no field may have changed.
        const Record before = Patterned();
        for (const FieldAccess& f : AllFields())
            EXPECT_EQ(f.get(r), f.get(before)) << f.name << " after " << cut << " bytes";
    }
}
