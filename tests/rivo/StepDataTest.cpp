/*
 * Pins the byte layouts a profile step is read from and written to: the 20-byte block record, the
 * Nembo record, two 58-byte export records and the 40-byte archive form. Setters fill a step and
 * GetPLCStep packs it, while the constructors taking a record unpack it, so the tests compare raw
 * bytes on one side and getters on the other. Most multi-byte values have differing bytes or a
 * sign, so that a wrong offset or byte order shows.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ArchiveBytes.h"
#include "rivo/data/RivoAxisProfileStepData.h"

namespace {

using StepData = CRivoAxisProfileStepData;

} // namespace

TEST(RivoStepBlock, SmallFieldsShareTheFlagByte) {
    StepData s;
    s.SetPattern(2);
    s.SetAccDecNo(3);
    s.SetCoordinate(1);
    const BYTE* r = s.GetPLCStep()->bytes;
    // In numbers 0x08 + 0x10 + 0x60 = 0x78; the fields share no bit, so their order of setting
    // does not matter.
    EXPECT_EQ(r[16], 0x78); // Pattern 2 << 2 | Coordinate 1 << 4 | AccDecNo 3 << 5
    StepData only7;
    // Bit 7 alone gives 1 << 7 = 0x80, which also shows that the other fields of a new step start
    // at 0.
    only7.SetFlag7(1);
    EXPECT_EQ(only7.GetPLCStep()->bytes[16], 0x80);
}

TEST(RivoStepBlock, RecordIsWrittenByteByByte) {
    StepData s;
    s.SetPosition(-1);
    s.SetSecondPosition(0x01020304);
    // The low byte comes first in the record, so this value is stored as D0 C0 B0 A0. Its top bit
    // is set, which a signed reading would turn negative.
    s.SetSpeed(0xA0B0C0D0u);
    s.SetWord12(0x1234);
    s.SetWord14(0xFFFF);
    s.SetFlag0(1);
    s.SetFlag1(1);
    const BYTE expected[20] = {
        0xFF, 0xFF, 0xFF, 0xFF, // 0: Position -1
        0x04, 0x03, 0x02, 0x01, // 4: SecondPosition
        0xD0, 0xC0, 0xB0, 0xA0, // 8: Speed
        0x34, 0x12,             // 12: Word12
        0xFF, 0xFF,             // 14: Word14
        0x03, 0x00, 0x00, 0x00, // 16: Flag0 bit 0, Flag1 bit 1; bits 8-31 reserved
    };
    // All 20 bytes are compared, so the reserved bytes 17 to 19 have to be written as 0 too.
    EXPECT_EQ(std::memcmp(s.GetPLCStep()->bytes, expected, 20), 0);
    StepData back(s.GetPLCStep());
    EXPECT_EQ(back.GetPosition(), -1);
    EXPECT_EQ(back.GetSecondPosition(), 0x01020304);
    EXPECT_EQ(back.GetSpeed(), 0xA0B0C0D0u);
    EXPECT_EQ(back.GetWord12(), 0x1234);
    EXPECT_EQ(back.GetWord14(), 0xFFFF);
    EXPECT_EQ(back.GetFlag0(), 1);
    EXPECT_EQ(back.GetFlag1(), 1);
}

TEST(RivoStepBlock, AllFlagBitsSetUnpackToEachFieldsMaximumAndRepackToOneByte) {
    StructRivoAxisProfileStep record = {};
    // Fills bytes 16 to 19, so the reserved bits 8-31 are set on input as well. Unpacking has to
    // ignore them, and repacking writes them as 0. The six fields take 1 + 1 + 2 + 1 + 2 + 1 = 8
    // bits, which is why byte 16 comes back as 0xFF.
    std::memset(record.bytes + 16, 0xFF, 4);
    StepData s(&record);
    EXPECT_EQ(s.GetFlag0(), 1);
    EXPECT_EQ(s.GetFlag1(), 1);
    EXPECT_EQ(s.GetPattern(), 3);
    EXPECT_EQ(s.GetCoordinate(), 1);
    EXPECT_EQ(s.GetAccDecNo(), 3);
    EXPECT_EQ(s.GetFlag7(), 1);
    const BYTE* r = s.GetPLCStep()->bytes;
    EXPECT_EQ(r[16], 0xFF);
    EXPECT_EQ(r[17], 0);
    EXPECT_EQ(r[18], 0);
    EXPECT_EQ(r[19], 0);
}

TEST(RivoStepBlock, HigherBitsOfASmallFieldAreDropped) {
    StepData s;
    // 6 is binary 110, which masked to two bits is 10, and 2 << 2 = 0x08. Unmasked, 6 << 2 = 0x18
    // would also set bit 4, which belongs to Coordinate.
    s.SetPattern(6); // only its low two bits, 2, fit
    EXPECT_EQ(s.GetPLCStep()->bytes[16], 0x08);
}

TEST(RivoStepNembo, FieldsComeFromTheNemboLayout) {
    // The flags lead this record, whereas the block record has them at byte 16. 0x79 is binary
    // 0111 1001: bit 0 is Flag0, bit 1 is clear for Flag1, bits 2-3 hold 2, bit 4 is Coordinate,
    // bits 5-6 hold 3 and bit 7 is clear for Flag7.
    const StructNemboAxisProfileStep record = {{
        0x79, 0xFF,             // 0: flags: Flag0 1, Pattern 2, Coordinate 1, AccDecNo 3; bits 8-15 ignored
        0x22, 0x11,             // 2: Word12
        0x44, 0x33,             // 4: Word14
        0xEE, 0xEE,             // 6: ignored
        0xFE, 0xFF, 0xFF, 0xFF, // 8: Position -2
        0x10, 0x00, 0x00, 0x00, // 12: SecondPosition 16
        0x40, 0x42, 0x0F, 0x00, // 16: Speed 1000000
    }};
    StepData s(&record);
    EXPECT_EQ(s.GetFlag0(), 1);
    EXPECT_EQ(s.GetFlag1(), 0);
    EXPECT_EQ(s.GetPattern(), 2);
    EXPECT_EQ(s.GetCoordinate(), 1);
    EXPECT_EQ(s.GetAccDecNo(), 3);
    EXPECT_EQ(s.GetFlag7(), 0);
    EXPECT_EQ(s.GetWord12(), 0x1122);
    EXPECT_EQ(s.GetWord14(), 0x3344);
    EXPECT_EQ(s.GetPosition(), -2);
    EXPECT_EQ(s.GetSecondPosition(), 16);
    EXPECT_EQ(s.GetSpeed(), 1000000u);
}

TEST(RivoStepExport, FiftyEightByteRecordsOfClassesOneAndTwo) {
    StructProfileStepClass1 one = {};
    // Both classes are filled from these same bytes, so a difference between the two steps comes
    // from the reading alone. The ignored ranges hold 0xAA, so a field read at a wrong offset
    // gives a plainly wrong number.
    const BYTE fields[58] = {
        0x01, 0x00, 0x00, 0x00,                         // 0: Position 1
        0x02, 0x00, 0x00, 0x00,                         // 4: SecondPosition 2
        0x03, 0x00, 0x00, 0x00,                         // 8: Speed 3
        0x04, 0x00,                                     // 12: Word12 4
        0x05, 0x00,                                     // 14: Word14 5
        0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA,             // 16: ignored
        0x01, 0x00, 0x00, 0x00,                         // 22: Coordinate 1
        0x02, 0x00, 0x00, 0x00,                         // 26: Flag0 2
        0x07, 0x00, 0x00, 0x00,                         // 30: Flag1 7, taken whole
        0x02, 0x00, 0x00, 0x00,                         // 34: Pattern 2
        0x03, 0x00, 0x00, 0x00,                         // 38: AccDecNo 3
        0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, // 42: ignored
        0x01, 0x00, 0x00, 0x00,                         // 50: Flag7 1
        0xAA, 0xAA, 0xAA, 0xAA,                         // 54: ignored
    };
    std::memcpy(one.bytes, fields, 58);
    StructProfileStepClass2 two = {};
    std::memcpy(two.bytes, fields, 58);
    StepData s1(&one);
    StepData s2(&two);
    EXPECT_EQ(s1.GetFlag0(), 2);
    // The second class turns a Flag0 above 1 into 0, while the first keeps the 2.
    EXPECT_EQ(s2.GetFlag0(), 0);
    for (const StepData* s : {&s1, &s2}) {
        EXPECT_EQ(s->GetPosition(), 1);
        EXPECT_EQ(s->GetSecondPosition(), 2);
        EXPECT_EQ(s->GetSpeed(), 3u);
        EXPECT_EQ(s->GetWord12(), 4);
        EXPECT_EQ(s->GetWord14(), 5);
        EXPECT_EQ(s->GetCoordinate(), 1);
        EXPECT_EQ(s->GetFlag1(), 7);
        EXPECT_EQ(s->GetPattern(), 2);
        EXPECT_EQ(s->GetAccDecNo(), 3);
        EXPECT_EQ(s->GetFlag7(), 1);
    }
    // Lowers Flag0 from 2 to 1, the largest value that the second class lets through.
    two.bytes[26] = 1;
    EXPECT_EQ(StepData(&two).GetFlag0(), 1);
    two.bytes[26] = 0xFF; // -1 as a signed value, not above 1
    two.bytes[27] = 0xFF;
    two.bytes[28] = 0xFF;
    two.bytes[29] = 0xFF;
    EXPECT_EQ(StepData(&two).GetFlag0(), -1);
}

TEST(RivoStepArchive, FortyBytesInArchiveOrder) {
    StepData s;
    s.SetPosition(-1);
    s.SetSecondPosition(2);
    s.SetSpeed(3);
    s.SetWord12(4);
    s.SetWord14(5);
    s.SetCoordinate(1);
    s.SetFlag0(1);
    s.SetFlag1(1);
    s.SetPattern(2);
    s.SetAccDecNo(3);
    s.SetFlag7(1);
    // Each small field takes four bytes here instead of its few bits in the block: 3 * 4 + 2 * 2 +
    // 6 * 4 = 40. Coordinate comes before the flags, so the order is not that of the bits either.
    const std::vector<BYTE> expected = {
        0xFF, 0xFF, 0xFF, 0xFF, // 0: Position
        2,    0,    0,    0,    // 4: SecondPosition
        3,    0,    0,    0,    // 8: Speed
        4,    0,                // 12: Word12
        5,    0,                // 14: Word14
        1,    0,    0,    0,    // 16: Coordinate
        1,    0,    0,    0,    // 20: Flag0
        1,    0,    0,    0,    // 24: Flag1
        2,    0,    0,    0,    // 28: Pattern
        3,    0,    0,    0,    // 32: AccDecNo
        1,    0,    0,    0,    // 36: Flag7
    };
    const std::vector<BYTE> bytes = testsupport::Store([&](CArchive& ar) { s.Serialize(ar); });
    EXPECT_EQ(bytes, expected);
    StepData back;
    testsupport::Load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    // Storing the loaded step again checks every field of the round trip in one comparison.
    EXPECT_EQ(testsupport::Store([&](CArchive& ar) { back.Serialize(ar); }), expected);
}

TEST(RivoStepCompare, NoOtherStepAppendsNothing) {
    StepData s;
    std::vector<CString> lines;
    EXPECT_FALSE(s.Compare(1, nullptr, lines));
    EXPECT_TRUE(lines.empty());
}
