/*
 * Checks how an axis record is turned into its 136-byte block and read back. Pack goes through the
 * record's conversion to a block pointer and Unpack through the constructor that takes one; the
 * tests then compare bytes and words at fixed offsets, low byte first. Fields are reached by name
 * from tables of offsets, shifts and widths, so a field that moves or spills into a neighbour
 * changes a compared byte. The conversion fills one buffer shared between records, so its bytes
 * have to be copied before the next record is packed.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <random>

#include "BasicParamTestFields.h"
#include "BlockBytes.h"

using namespace axisbasictest;

namespace {

using Block = std::array<BYTE, 136>;

// Returns the bytes by value, so that Pack(a) and Pack(b) can stand in one comparison; two raw
// pointers there would compare one buffer with itself.
Block Pack(const Record& r) {
    Block b;
    const StructAxisBasicParam* packed = r;
    std::memcpy(b.data(), packed->bytes, b.size());
    return b;
}

// The local block is gone after the return, so the tests rely on the constructor taking the values
// out of it rather than keeping the pointer.
Record Unpack(const Block& b) {
    StructAxisBasicParam block;
    std::memcpy(block.bytes, b.data(), b.size());
    return Record(&block);
}

using testsupport::PutWord;
using testsupport::Word;

// The bits the three 32-bit bit words define; every other bit of them is reserved (the 16-bit
// word at 66 defines all its bits).
constexpr uint32_t kDefined48 = 0x003FFFFD;  // bits 0, 2-21
// OriginSelect1 takes bits 0-2 and OriginSelect2 bit 3, which together make the mask 0xF.
constexpr uint32_t kDefined128 = 0x0000000F; // bits 0-3
// Bit 15 is the one hole: ItemSelect53 sits at bit 14 and ItemPercent starts at bit 16.
constexpr uint32_t kDefined132 = 0xFFFF7FFF; // bits 0-14, 16-31

} // namespace

// Pack and Unpack copy 136 bytes without checking the struct, so the first size has to hold for
// the other tests to mean anything.
TEST(AxisBasicBlock, StructsAreByteImagesOfTheirSizes) {
    EXPECT_EQ(sizeof(StructAxisBasicParam), 136u);
    EXPECT_EQ(sizeof(StructBasicParamClass0), 176u);
    EXPECT_EQ(sizeof(StructBasicParamClass2), 272u);
}

// Multi-byte values stand low byte first: 6000000 is 0x005B8D80 and appears as 80 8D 5B 00. The
// block is written out by hand instead of being built from the record, so a changed default or a
// moved field shows up here.
TEST(AxisBasicBlock, DefaultRecordPacksToTheBlockOfItsDefaults) {
    // clang-format off
    const Block expected = {
        0x80, 0x8D, 0x5B, 0x00,                                                        // 0 SpeedLimit 6000000
        0xF4, 0x01, 0x00, 0x00,  0xE8, 0x03, 0x00, 0x00,  0xDC, 0x05, 0x00, 0x00,  0xD0, 0x07, 0x00, 0x00, // 4 AccTime 500..2000
        0xF4, 0x01, 0x00, 0x00,  0xE8, 0x03, 0x00, 0x00,  0xDC, 0x05, 0x00, 0x00,  0xD0, 0x07, 0x00, 0x00, // 20 DecTime 500..2000
        0x00, 0x00, 0x00, 0x00,                                                        // 36 BasicTime1
        0x00, 0x00, 0x02, 0x00,                                                        // 40 PulsePerRev 131072
        0x20, 0x4E, 0x00, 0x00,                                                        // 44 TravelPerRev 20000
        0x00, 0x00, 0x00, 0x00,                                                        // 48 basic bit word
        0xFF, 0xFF, 0xFF, 0x7F,                                                        // 52 SoftUpperLimit 2147483647
        0x00, 0x00, 0x00, 0x80,                                                        // 56 SoftLowerLimit -2147483648
        0x00, 0x00,  0xE8, 0x03,                                                       // 60 ExtPosition1, 62 ExtTime1 1000
        0x32, 0x00,  0x00, 0x00,                                                       // 64 ExtPercent1 50, 66 extended bit word
        0x00, 0x00, 0x00, 0x00,  0x00, 0x00, 0x00, 0x00,                               // 68 ExtPosition2, 72 ExtPosition3
        0x00, 0x51, 0x25, 0x02,                                                        // 76 CycleLength 36000000
        0x88, 0x13, 0x00, 0x00,  0xE8, 0x03, 0x00, 0x00,                               // 80 ManualSpeed1 5000, 84 ManualSpeed2 1000
        0xE8, 0x03, 0x00, 0x00,  0xE8, 0x03, 0x00, 0x00,                               // 88 ManualTime1, 92 ManualTime2 1000
        0x64, 0x00, 0x00, 0x00,                                                        // 96 ManualSpeed3 100
        0x00, 0x00, 0x00, 0x00,                                                        // 100 OriginPosition1
        0x88, 0x13, 0x00, 0x00,  0xF4, 0x01, 0x00, 0x00,                               // 104 OriginSpeed1 5000, 108 OriginSpeed2 500
        0xE8, 0x03, 0x00, 0x00,  0xE8, 0x03, 0x00, 0x00,                               // 112 OriginTime1, 116 OriginTime2 1000
        0x00, 0x00, 0x00, 0x00,                                                        // 120 OriginPosition2
        0x00, 0x00,  0x00, 0x00,                                                       // 124 OriginTime4, 126 OriginTime3
        0x08, 0x00, 0x00, 0x00,                                                        // 128 origin bit word: OriginSelect2 1 at bit 3
        0x00, 0x00, 0x00, 0x00,                                                        // 132 item bit word
    };
    // clang-format on
    EXPECT_EQ(Pack(Record()), expected);
}

TEST(AxisBasicBlock, FastModuleTypeDefaultsAppearAtOffsetsZeroAndForty) {
    Record r;
    // With TRUE the call also rewrites the defaults that depend on the type;
    // ArchiveOnlyValuesAreNotCarried passes FALSE and keeps the block unchanged.
    r.SetModuleType(257, TRUE);
    const Block b = Pack(r);
    EXPECT_EQ(Word(b, 0), 20000000u);
    EXPECT_EQ(Word(b, 40), 524288u);
    // Going back to type 16 must restore both values, or the whole block would differ from that of
    // a fresh record.
    r.SetModuleType(16, TRUE);
    EXPECT_EQ(Pack(r), Pack(Record()));
}

// Each setter gets a value too wide for its field, or one that fills it. The surplus bits must be
// cut off in the block, not carried into the neighbouring field.
TEST(AxisBasicBlock, BitFieldsAndShortFieldsKeepOnlyTheirWidth) {
    Record r;
    r.SetUnit(5);             // two bits: 5 AND 3 = 1 at bits 2-3
    r.SetBasicPosition1(300); // eight bits: 300 AND 255 = 44 at bits 8-15
    r.SetItemPercent(-1);     // 0xFFFF at bits 16-31
    r.SetExtPercent1(70000);  // 70000 AND 0xFFFF = 4464
    r.SetOriginSelect1(0xF);  // three bits: 7
    r.SetBasicCount2(9);      // three bits: 1 at bits 19-21
    r.SetExtSelect5(6);       // two bits: 2 at bits 6-7 of the 16-bit word
    const Block b = Pack(r);
    EXPECT_EQ(Word(b, 48), (1u << 2) | (44u << 8) | (1u << 19));
    EXPECT_EQ(Word(b, 132), 0xFFFF0000u);
    EXPECT_EQ(b[64] | (b[65] << 8), 4464);
    // The 0x8 is the default OriginSelect2 at bit 3, which this test leaves alone; the 0x7 is what
    // remains of 0xF.
    EXPECT_EQ(Word(b, 128), 0x7u | 0x8u);
    EXPECT_EQ(b[66] | (b[67] << 8), 2 << 6);

    // The cut values come back, not the ones that were set. ItemPercent is read as signed, so
    // 0xFFFF returns as -1, while ExtPercent1 returns as 4464.
    const Record back = Unpack(b);
    EXPECT_EQ(back.GetUnit(), 1);
    EXPECT_EQ(back.GetBasicPosition1(), 44);
    EXPECT_EQ(back.GetItemPercent(), -1);
    EXPECT_EQ(back.GetExtPercent1(), 4464);
    EXPECT_EQ(back.GetOriginSelect1(), 7);
    EXPECT_EQ(back.GetBasicCount2(), 1);
    EXPECT_EQ(back.GetExtSelect5(), 2);
}

TEST(AxisBasicBlock, EveryBitFieldHasItsPositionAndWidth) {
    // word is a byte offset into the block, while shift and width count bits inside the word read
    // there.
    struct Bits {
        const char* field;
        int word;
        int shift;
        int width;
    };
    const Bits bits[] = {
        {"BasicSelect1", 48, 0, 1},   {"Unit", 48, 2, 2},           {"BasicSelect2", 48, 4, 2},
        {"SpeedUnit", 48, 6, 1},      {"BasicSelect3", 48, 7, 1},   {"BasicPosition1", 48, 8, 8},
        {"BasicCount1", 48, 16, 3},   {"BasicCount2", 48, 19, 3},   {"ExtSelect13", 66, 0, 1},
        {"ExtSelect2", 66, 1, 1},     {"ExtSelect3", 66, 2, 2},     {"ExtSelect9", 66, 4, 1},
        {"ExtSelect4", 66, 5, 1},     {"ExtSelect5", 66, 6, 2},     {"ExtSelect6", 66, 8, 1},
        {"ExtSelect12", 66, 9, 1},    {"ExtSelect7", 66, 10, 2},    {"ExtSelect1", 66, 12, 1},
        {"ExtSelect8", 66, 13, 1},    {"ExtSelect10", 66, 14, 1},   {"ExtSelect11", 66, 15, 1},
        {"OriginSelect1", 128, 0, 3}, {"OriginSelect2", 128, 3, 1}, {"ItemSelect48", 132, 0, 4},
        {"ItemSelect49", 132, 4, 4},  {"ItemSelect50", 132, 8, 4},  {"ItemSelect51", 132, 12, 1},
        {"ItemSelect52", 132, 13, 1}, {"ItemSelect53", 132, 14, 1}, {"ItemPercent", 132, 16, 16},
    };
    for (const Bits& b : bits) {
        Record r;
        // OriginSelect2 is 1 by default and would add bit 3 to the word at 128, spoiling the check
        // of OriginSelect1, whose own ones are 0x7.
        r.SetOriginSelect2(0);
        // Setting -1 offers a one for every bit, so the ones found in the word show both position
        // and width.
        FieldNamed(b.field).set(r, -1);
        const Block packed = Pack(r);
        // Shifting 1u by 32 is undefined, hence the separate case for a full word. A width of 3
        // gives (1 << 3) - 1 = 7.
        const uint32_t ones = b.width == 32 ? 0xFFFFFFFFu : ((1u << b.width) - 1u);
        // The 16-bit word at 66 is read as the low half of a 32-bit word; its high half is
        // ExtPosition2's low bytes, which stay 0 here.
        EXPECT_EQ(Word(packed, b.word), ones << b.shift) << b.field;
        const Record back = Unpack(packed);
        // The 16-bit ItemPercent comes back sign-extended as -1; narrower fields come back
        // unsigned, so three ones read as 7.
        const int64_t expected = b.width == 16 ? -1 : static_cast<int64_t>(ones);
        EXPECT_EQ(FieldNamed(b.field).get(back), expected) << b.field;
    }
}

TEST(AxisBasicBlock, EveryValueFieldSitsAtItsOffset) {
    // offset and size count bytes. Together with the bit words at 48, 66, 128 and 132 the places
    // below cover the whole block without a gap.
    struct Place {
        const char* field;
        int offset;
        int size;
    };
    const Place places[] = {
        {"SpeedLimit", 0, 4},        {"AccTime[0]", 4, 4},        {"AccTime[1]", 8, 4},
        {"AccTime[2]", 12, 4},       {"AccTime[3]", 16, 4},       {"DecTime[0]", 20, 4},
        {"DecTime[1]", 24, 4},       {"DecTime[2]", 28, 4},       {"DecTime[3]", 32, 4},
        {"BasicTime1", 36, 4},       {"PulsePerRev", 40, 4},      {"TravelPerRev", 44, 4},
        {"SoftUpperLimit", 52, 4},   {"SoftLowerLimit", 56, 4},   {"ExtPosition1", 60, 2},
        {"ExtTime1", 62, 2},         {"ExtPercent1", 64, 2},      {"ExtPosition2", 68, 4},
        {"ExtPosition3", 72, 4},     {"CycleLength", 76, 4},      {"ManualSpeed1", 80, 4},
        {"ManualSpeed2", 84, 4},     {"ManualTime1", 88, 4},      {"ManualTime2", 92, 4},
        {"ManualSpeed3", 96, 4},     {"OriginPosition1", 100, 4}, {"OriginSpeed1", 104, 4},
        {"OriginSpeed2", 108, 4},    {"OriginTime1", 112, 4},     {"OriginTime2", 116, 4},
        {"OriginPosition2", 120, 4}, {"OriginTime4", 124, 2},     {"OriginTime3", 126, 2},
    };
    const Block defaults = Pack(Record());
    for (const Place& p : places) {
        Record r;
        // The bytes all differ, so a swapped order would be noticed, and the top bit is set to
        // exercise the sign. The two-byte fields get 0xC5D3.
        const uint32_t value = p.size == 4 ? 0x8A7B6C5Du : 0xC5D3u;
        FieldNamed(p.field).set(r, static_cast<int32_t>(value));
        // Starting from the default block means that a setter touching any byte outside its own
        // field fails the comparison.
        Block expected = defaults;
        // Writes the low byte first: for 0x8A7B6C5D the four bytes are 5D, 6C, 7B, 8A.
        for (int i = 0; i < p.size; ++i)
            expected[p.offset + i] = static_cast<BYTE>(value >> (8 * i));
        EXPECT_EQ(Pack(r), expected) << p.field;
        // The cast lets a signed four-byte field match by its bit pattern. A two-byte field must
        // come back zero-extended, since a sign-extended 0xC5D3 would become 0xFFFFC5D3.
        EXPECT_EQ(static_cast<uint32_t>(FieldNamed(p.field).get(Unpack(expected))), value) << p.field;
    }
}

TEST(AxisBasicBlock, UnpackThenPackKeepsEveryDefinedBitAndClearsTheReservedOnes) {
    // The fixed seed repeats the same blocks on each run, so a failing round can be reproduced
    // from its number. Round 0 uses all ones to hit every reserved bit at once.
    std::mt19937 random(18);
    for (int round = 0; round < 20; ++round) {
        Block in;
        for (BYTE& byte : in)
            byte = round == 0 ? 0xFF : static_cast<BYTE>(random());
        // Outside the three masked words the block must survive unchanged, including the 16-bit
        // word at 66.
        Block expected = in;
        PutWord(expected, 48, Word(in, 48) & kDefined48);
        PutWord(expected, 128, Word(in, 128) & kDefined128);
        PutWord(expected, 132, Word(in, 132) & kDefined132);
        EXPECT_EQ(Pack(Unpack(in)), expected) << "round " << round;
    }
}

TEST(AxisBasicBlock, ArchiveOnlyValuesAreNotCarried) {
    Record r;
    for (int item = 65; item <= 70; ++item)
        r.SetItemValue(item, 77);
    // FALSE keeps the speed limit and pulse defaults; with TRUE they would change to those of type
    // 257 and the comparison below would fail.
    r.SetModuleType(257, FALSE);
    const Block b = Pack(r);
    EXPECT_EQ(b, Pack(Record()));
    // What the block does not carry comes back as 0, not as the 77 or 257 set before.
    const Record back = Unpack(b);
    for (int item = 65; item <= 70; ++item)
        EXPECT_EQ(back.GetItemValue(item), 0u) << item;
    EXPECT_EQ(back.GetModuleType(), 0);
}

// Keeping a converted pointer across another conversion is what this pins down: both records yield
// the same address, and the older pointer then reads the newer record.
TEST(AxisBasicBlock, PackBufferIsSharedAndOverwrittenByTheNextPack) {
    Record a, b;
    a.SetSpeedLimit(1);
    b.SetSpeedLimit(2);
    const StructAxisBasicParam* first = a;
    const StructAxisBasicParam* second = b;
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->bytes[0], 2);
}

TEST(AxisBasicBlock, NullBlockGivesTheDefaults) {
    // The cast selects the constructor that takes a block; a null pointer there counts as no data
    // and leaves the defaults in place.
    const Record r(static_cast<const StructAxisBasicParam*>(nullptr));
    EXPECT_EQ(Pack(r), Pack(Record()));
}
