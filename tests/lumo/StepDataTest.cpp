/*
 * Checks one step record in the forms it takes: the 24-byte block from GetPLCImage, the 58-byte
 * archive record, two legacy records and the line Compare adds to a report. The accessor table in
 * StepFields drives the default, equality and compare checks, so a field left out of the table
 * escapes them. DistinctStep supplies one filled sample, whose expected bytes are written out by
 * hand in the block and archive tests. Pack goes from step to bytes and the byte-pointer
 * constructor goes back, so the two can be checked against each other.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "foundation/ResourceText.h"
#include "lumo/data/LumoAxisProfileStepData.h"

namespace {

using Step = CLumoAxisProfileStepData;
using StepImage = std::array<BYTE, 24>;

// Every field through the step's own accessors, written out by hand; `compared` says whether
// the verify report looks at it.
struct StepAccess {
    const char* name;
    bool compared;
    // int64_t holds both a negative LONG and a DWORD above 0x7FFFFFFF without change, so one
    // comparison serves fields of differing type and sign.
    std::function<int64_t(const Step&)> get;
    std::function<void(Step&, int64_t)> set;
};
// Name is used three ways: as the string StepField looks up and as the tail of the Get and Set
// names, so it must match the accessors exactly. The setter casts to Type first, so a value too
// wide for a WORD is cut before Set sees it.
#define STEP_FIELD(Name, Type, compared)                                                                     \
    StepAccess {                                                                                             \
#Name, compared, [](const Step& s) { return static_cast<int64_t>(s.Get##Name()); },                       \
            [](Step& s, int64_t v) { s.Set##Name(static_cast<Type>(v)); }  \
    }
const std::vector<StepAccess>& StepFields() {
    // Built on the first call and kept for the whole run, so the references StepField hands out
    // stay valid.
    static const std::vector<StepAccess> fields = {
        STEP_FIELD(Position, LONG, true),  STEP_FIELD(Position10, LONG, true),
        STEP_FIELD(Speed, DWORD, true),    STEP_FIELD(Value8, WORD, true),
        STEP_FIELD(Value7, WORD, true),    STEP_FIELD(AxisMask, WORD, true),
        STEP_FIELD(Choice13, WORD, true),  STEP_FIELD(Value12, WORD, true),
        STEP_FIELD(Choice1B, int, true),   STEP_FIELD(Choice2A, int, true),
        STEP_FIELD(Choice2B, int, false),  STEP_FIELD(Choice1A, int, false),
        STEP_FIELD(Choice11B, int, false), STEP_FIELD(Choice5, int, true),
        STEP_FIELD(Choice6, int, true),    STEP_FIELD(Choice11A, int, true),
        STEP_FIELD(Choice11C, int, false),
    };
    return fields;
}
const StepAccess& StepField(const char* name) {
    for (const StepAccess& a : StepFields())
        if (std::strcmp(a.name, name) == 0)
            return a;
    // A mistyped name ends the test with an exception that carries the name, instead of testing
    // the wrong field.
    throw std::runtime_error(name);
}

void ExpectSame(const Step& a, const Step& b) {
    for (const StepAccess& f : StepFields())
        EXPECT_EQ(f.get(a), f.get(b)) << f.name;
}

// Each field a value of its own, all inside their widths.
Step DistinctStep() {
    Step s;
    s.SetPosition(-2);
    s.SetPosition10(0x01020304);
    // The top bit is set, so a Speed handled as signed anywhere on the way would come back
    // negative and differ.
    s.SetSpeed(0x80000001u);
    s.SetValue8(0x1112);
    s.SetValue7(0x2122);
    s.SetAxisMask(0x000E);
    s.SetChoice13(0xFFFF);
    s.SetValue12(0x5152);
    s.SetChoice1B(6);
    s.SetChoice2A(1);
    s.SetChoice2B(2);
    s.SetChoice1A(1);
    s.SetChoice11B(0);
    s.SetChoice5(3);
    s.SetChoice6(1);
    s.SetChoice11A(2);
    s.SetChoice11C(1);
    return s;
}

// Returns a copy, so the bytes outlive the step; callers pass temporaries such as Step(), whose
// image is gone after the call.
StepImage Pack(const Step& s) {
    StepImage b;
    std::memcpy(b.data(), s.GetPLCImage(), b.size());
    return b;
}

// The flag word lies low byte first at offset 22: bytes 0x0B and 0x40 give 0x400B.
int Flags(const StepImage& b) {
    return b[22] | (b[23] << 8);
}

} // namespace

TEST(LumoStepRecord, DefaultsAccessorsAndCopies) {
    const Step d;
    for (const StepAccess& f : StepFields())
        EXPECT_EQ(f.get(d), 0) << f.name;
    const Step s = DistinctStep();
    Step copied;
    copied.CopyFrom(s);
    ExpectSame(copied, s);
    Step assigned;
    assigned = s;
    ExpectSame(assigned, s);
    // The clone belongs to the caller, hence the delete below.
    Step* clone = s.Clone();
    ExpectSame(*clone, s);
    delete clone;
}

TEST(LumoStepBlock, DefaultStepPacksToZeros) {
    // All 24 bytes are compared, so this also covers flag bit 15, which no accessor reaches.
    EXPECT_EQ(Pack(Step()), StepImage{});
}

TEST(LumoStepBlock, ChoiceOneAOneBFiveElevenBOneGiveFlagWord400B) {
    // Bit 0 Choice1A 1, bits 1-3 Choice1B 5 (101), bit 14 Choice11B 1: 0x0001 + 0x000A + 0x4000.
    Step s;
    s.SetChoice1A(1);
    s.SetChoice1B(5);
    s.SetChoice11B(1);
    const StepImage b = Pack(s);
    EXPECT_EQ(Flags(b), 0x400B);
    StepImage expected{};
    expected[22] = 0x0B;
    expected[23] = 0x40;
    EXPECT_EQ(b, expected);
}

TEST(LumoStepBlock, EveryFieldPacksIntoItsPlace) {
    // Flags: Choice1A 1 (bit 0), Choice1B 6 (bits 1-3: 0xC), Choice2A 1 (0x10), Choice2B 2 (0x40),
    // Choice11C 1 (0x80), Choice5 3 (0x300), Choice6 1 (0x400), Choice11A 2 (0x2000): 0x27DD.
    const StepImage expected = {
        0xFE, 0xFF, 0xFF, 0xFF, // 0 Position -2
        0x04, 0x03, 0x02, 0x01, // 4 Position10
        0x01, 0x00, 0x00, 0x80, // 8 Speed
        0x12, 0x11, 0x22, 0x21, // 12 Value8, 14 Value7
        0x0E, 0x00, 0xFF, 0xFF, // 16 AxisMask, 18 Choice13
        0x52, 0x51, 0xDD, 0x27, // 20 Value12, 22 flags
    };
    EXPECT_EQ(Pack(DistinctStep()), expected);
}

TEST(LumoStepBlock, EachChoiceIsMaskedToItsBits) {
    struct Case {
        const char* field;
        int value;
        int flags;
    };
    // Surplus high bits must be dropped, not spilled into the neighbouring field. Choice5 6 is
    // 110; its low two bits, 10, land at bit 8 as 0x0200. Choice2A 2 has its lowest bit clear and
    // packs to nothing, while -1 fills all the bits of its field.
    const Case cases[] = {
        {"Choice1A", 3, 0x0001},   {"Choice1B", 15, 0x000E},  {"Choice2A", 2, 0x0000},
        {"Choice2B", 7, 0x0060},   {"Choice11C", 1, 0x0080},  {"Choice5", 6, 0x0200},
        {"Choice6", 3, 0x0C00},    {"Choice11A", 3, 0x3000},  {"Choice11B", 1, 0x4000},
        {"Choice11B", -1, 0x4000}, {"Choice11A", -1, 0x3000},
    };
    for (const Case& c : cases) {
        Step s;
        StepField(c.field).set(s, c.value);
        EXPECT_EQ(Flags(Pack(s)), c.flags) << c.field << " " << c.value;
    }
    // The cut survives a round trip: 6 goes in and 2 comes back.
    Step six;
    six.SetChoice5(6);
    EXPECT_EQ(Step(Pack(six).data()).GetChoice5(), 2);
}

TEST(LumoStepBlock, BitFifteenIsIgnoredAndUnpackThenPackKeepsEveryDefinedBit) {
    StepImage withBit15 = Pack(DistinctStep());
    withBit15[23] |= 0x80;
    ExpectSame(Step(withBit15.data()), DistinctStep());

    // The fixed seed gives the same 200 blocks in each run, so the round number printed on failure
    // is enough to find the block again.
    std::mt19937 rng(11);
    for (int round = 0; round < 200; ++round) {
        StepImage b;
        for (BYTE& x : b)
            x = static_cast<BYTE>(rng());
        StepImage expected = b;
        // Bit 15 of the flag word is the top bit of byte 23. It is dropped on unpacking, so
        // packing writes it as 0.
        expected[23] &= 0x7F;
        EXPECT_EQ(Pack(Step(b.data())), expected) << round;
    }
    // The cast picks the byte constructor; a bare nullptr would fit the legacy record constructors
    // as well. Null gives a default step.
    ExpectSame(Step(static_cast<const BYTE*>(nullptr)), Step());
}

// Three 4-byte values, five 2-byte values and nine choices widened to 4 bytes each make 12 + 10 +
// 36 = 58 bytes. The choices are not packed into a flag word here, as they are in the block.
TEST(LumoStepArchive, RecordIsFiftyEightBytesInItsOrderAtEveryVersion) {
    Step s = DistinctStep();
    // clang-format off
    const std::vector<BYTE> expected = {
        0xFE, 0xFF, 0xFF, 0xFF,  0x04, 0x03, 0x02, 0x01,  0x01, 0x00, 0x00, 0x80, // Position, Position10, Speed
        0x12, 0x11,  0x22, 0x21,  0x0E, 0x00,  0xFF, 0xFF,  0x52, 0x51,           // Value8, Value7, AxisMask, Choice13, Value12
        1, 0, 0, 0,  6, 0, 0, 0,  1, 0, 0, 0,  2, 0, 0, 0,                        // Choice1A, Choice1B, Choice2A, Choice2B
        3, 0, 0, 0,  1, 0, 0, 0,  2, 0, 0, 0,  0, 0, 0, 0,  1, 0, 0, 0,           // Choice5, Choice6, Choice11A, Choice11B, Choice11C
    };
    // clang-format on
    ASSERT_EQ(expected.size(), 58u);
    EXPECT_EQ(testsupport::Store([&](CArchive& ar) { s.Serialize(ar); }), expected);
    // The version passed in must change neither the bytes written nor the way they are read, even
    // at 0 and at the largest UINT.
    for (UINT version : {0x000u, 0x300u, 0x301u, 0x456u, 0xFFFFFFFFu}) {
        EXPECT_EQ(testsupport::Store([&](CArchive& ar) { s.Serialize(ar, version); }), expected) << version;
        Step loaded;
        testsupport::Load(expected, [&](CArchive& ar) { loaded.Serialize(ar, version); });
        ExpectSame(loaded, s);
    }
    Step loaded;
    testsupport::Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
    ExpectSame(loaded, s);

    // With one byte gone the last 4-byte choice cannot be read whole, and the archive throws
    // instead of filling it partly.
    std::vector<BYTE> shortRecord = expected;
    shortRecord.pop_back();
    EXPECT_THROW(testsupport::Load(shortRecord, [&](CArchive& ar) { loaded.Serialize(ar); }),
                 CArchiveException);
}

TEST(LumoStepLegacy, ClassZeroRecordFillsItsFieldsAndChoiceFiveTwice) {
    Step::LegacyRecord0 record;
    // Writes low byte first whatever the offset. The value is made unsigned before the shift, so
    // -7 becomes F9 FF FF FF.
    auto put32 = [&](int offset, int32_t v) {
        for (int i = 0; i < 4; ++i)
            record.bytes[offset + i] = static_cast<BYTE>(static_cast<uint32_t>(v) >> (8 * i));
    };
    put32(0, -7);
    put32(4, 70000);
    put32(8, 123456);
    record.bytes[12] = 0x34;
    record.bytes[13] = 0x12;
    record.bytes[14] = 0xCD;
    record.bytes[15] = 0xAB;
    put32(16, 5);
    put32(20, 1);
    put32(24, 3);
    put32(28, 1);
    put32(32, 1);
    put32(36, 2);
    const Step s(&record);
    // Fields this record has no place for, such as AxisMask and Choice11A, keep their default 0 in
    // the expected step.
    Step expected;
    expected.SetPosition(-7);
    expected.SetPosition10(70000);
    expected.SetSpeed(123456);
    expected.SetValue8(0x1234);
    expected.SetValue7(0xABCD);
    expected.SetChoice1B(5);
    expected.SetChoice2A(1);
    expected.SetChoice2B(3);
    expected.SetChoice1A(1);
    expected.SetChoice11B(1);
    // The one value at offset 36 fills both Choice5 and Choice6. It is 2, which no other offset
    // holds, so a choice read from a neighbouring place would show.
    expected.SetChoice5(2);
    expected.SetChoice6(2);
    ExpectSame(s, expected);
}

TEST(LumoStepLegacy, ClassOneRecordIsTheArchiveRecord) {
    Step source = DistinctStep();
    const std::vector<BYTE> bytes = testsupport::Store([&](CArchive& ar) { source.Serialize(ar); });
    Step::LegacyRecord1 record;
    // The sizes must agree before the memcpy, which would otherwise write past the record or leave
    // its end unset.
    ASSERT_EQ(sizeof record.bytes, bytes.size());
    std::memcpy(record.bytes, bytes.data(), bytes.size());
    ExpectSame(Step(&record), source);
    ExpectSame(Step(static_cast<const Step::LegacyRecord1*>(nullptr)), Step());
}

class LumoStepCompare : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }
};

TEST_F(LumoStepCompare, OnlyTheComparedFieldsMakeAStepDiffer) {
    CString format = LoadResourceText(13160);
    // The text needs a place for the step number, or the expected line would be the same for any
    // step.
    ASSERT_NE(format.Find("%d"), -1);
    CString stepLine;
    stepLine.Format(format.GetString(), 12);
    for (const StepAccess& f : StepFields()) {
        Step project, module;
        f.set(project, 1);
        // The line already present shows that Compare appends to the list and does not clear it. A
        // difference adds one tab-indented line that names step 12, not the field.
        std::vector<CString> lines = {"before"};
        const BOOL equal = project.Compare(12, &module, lines);
        if (f.compared) {
            EXPECT_FALSE(equal) << f.name;
            EXPECT_EQ(lines, (std::vector<CString>{"before", CString("\t") + stepLine})) << f.name;
        } else {
            EXPECT_TRUE(equal) << f.name;
            EXPECT_EQ(lines, std::vector<CString>{"before"}) << f.name;
        }
    }
    std::vector<CString> lines;
    const Step same = DistinctStep();
    EXPECT_TRUE(DistinctStep().Compare(1, &same, lines));
    EXPECT_TRUE(lines.empty());
    // Without a module step the result is unequal, yet no line is added; a caller cannot take an
    // empty list to mean equality.
    EXPECT_FALSE(Step().Compare(1, nullptr, lines));
    EXPECT_TRUE(lines.empty());
}
