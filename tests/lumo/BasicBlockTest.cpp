/*
 * Pins the 140-byte image that a Record packs itself into and can be rebuilt from. The tests work
 * both ways: they set fields, copy the image out through Pack and look at bytes, or they write
 * bytes, build a Record and look at its fields. Plain values own 2 or 4 bytes, low byte first,
 * while small choices share the bit words at 52, 80, 132 and 136. Module type 256 changes which
 * items fill bits 7 and 8 of the last word, so some cases set the type before packing.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <random>

#include "BasicParamTestFields.h"
#include "BlockBytes.h"

using namespace lumobasictest;

namespace {

using BasicImage = std::array<BYTE, 140>;

// Returns a copy because GetPLCImage hands out one buffer that the next pack overwrites. With bare
// pointers, comparing two packed records would compare the buffer with itself and pass whatever
// the bytes were.
BasicImage Pack(const Record& r) {
    BasicImage b;
    std::memcpy(b.data(), r.GetPLCImage(), b.size());
    return b;
}

using testsupport::PutWord;
using testsupport::Word;

// The bits the four bit words define; every other bit of them is reserved.
constexpr uint32_t kDefinedA = 0x003F007F; // bits 0-6, 16-21
// Seventeen bits: thirteen one-bit choices and the two-bit ExtChoice30 and ExtChoice35, as the bit
// table further down lists them.
constexpr uint32_t kDefinedB = 0x0001FFFF; // bits 0-16
constexpr uint32_t kDefinedC = 0x0000000F; // bits 0-3
// Twelve bits: nine one-bit items at bits 0-8 and the three-bit item 68 at bits 9-11.
constexpr uint32_t kDefinedD = 0x00000FFF; // bits 0-11

} // namespace

// Compares the full image, so a field moved by one byte or a stray reserved bit fails here.
// Numbers stand low byte first: 100000 is 0x000186A0 and gives A0 86 01 00.
TEST(LumoBasicBlock, DefaultRecordPacksToTheBlockOfItsDefaults) {
    // clang-format off
    const BasicImage expected = {
        0xA0, 0x86, 0x01, 0x00,  0x01, 0x00, 0x00, 0x00,                               // 0 SpeedLimit 100000, 4 BiasSpeed 1
        0xF4, 0x01, 0x00, 0x00,  0xE8, 0x03, 0x00, 0x00,  0xDC, 0x05, 0x00, 0x00,  0xD0, 0x07, 0x00, 0x00, // 8 AccTime
        0xF4, 0x01, 0x00, 0x00,  0xE8, 0x03, 0x00, 0x00,  0xDC, 0x05, 0x00, 0x00,  0xD0, 0x07, 0x00, 0x00, // 24 DecTime
        0x00, 0x00, 0x00, 0x00,                                                        // 40 BasicTime17
        0x20, 0x4E, 0x00, 0x00,  0x20, 0x4E, 0x00, 0x00,                               // 44 PulsePerRev, 48 TravelPerRev 20000
        0x00, 0x00, 0x00, 0x00,                                                        // 52 word A
        0xFF, 0xFF, 0xFF, 0x7F,  0x00, 0x00, 0x00, 0x80,                               // 56 UpperLimit, 60 LowerLimit
        0x00, 0x00,  0xE8, 0x03,  0x32, 0x00,  0xF4, 0x01,                             // 64 ExtPosition24, 66 ExtTime25 1000, 68 ExtPercent26 50, 70 ExtTime42 500
        0x00, 0x51, 0x25, 0x02,                                                        // 72 ExtPosition22 36000000
        0x00, 0x00, 0x00, 0x00,                                                        // 76 ExtPosition38
        0x00, 0x00, 0x00, 0x00,                                                        // 80 word B
        0x88, 0x13, 0x00, 0x00,  0xE8, 0x03, 0x00, 0x00,                               // 84 ManualHighSpeed 5000, 88 ManualLowSpeed 1000
        0xE8, 0x03, 0x00, 0x00,  0xE8, 0x03, 0x00, 0x00,  0x64, 0x00, 0x00, 0x00,      // 92, 96 ManualTime 1000, 100 ManualSpeed48 100
        0x00, 0x00, 0x00, 0x00,                                                        // 104 OriginPosition49
        0x88, 0x13, 0x00, 0x00,  0xF4, 0x01, 0x00, 0x00,                               // 108 OriginHighSpeed 5000, 112 OriginLowSpeed 500
        0xE8, 0x03, 0x00, 0x00,  0xE8, 0x03, 0x00, 0x00,                               // 116, 120 OriginTime 1000
        0x00, 0x00, 0x00, 0x00,                                                        // 124 OriginPosition55
        0x00, 0x00,  0x00, 0x00,                                                       // 128 OriginTime56, 130 OriginTime54
        0x08, 0x00, 0x00, 0x00,                                                        // 132 word C: OriginChoice58 1 at bit 3
        0x00, 0x00, 0x00, 0x00,                                                        // 136 word D
    };
    // clang-format on
    EXPECT_EQ(Pack(Record()), expected);
}

// Items 66 and 67 go to bits 7 and 8 unless the module type is 256, when 69 and 70 take those
// places. Types 255 and 257 are in the table to show that the rule is equality with 256, not a
// threshold.
TEST(LumoBasicBlock, BitsSevenAndEightOfWordDFollowModuleType256) {
    struct Case {
        UINT moduleType;
        int io66, io67, io69, io70;
        // The expected value of the whole word at 136, not of two bits alone; items 59-65 and 68
        // keep their default 0 and add nothing.
        uint32_t bits78;
    };
    for (const Case& c :
         {Case{13, 1, 0, 0, 0, 0x080}, Case{256, 1, 0, 0, 0, 0x000}, Case{13, 0, 1, 0, 0, 0x100},
          Case{256, 0, 1, 0, 0, 0x000}, Case{256, 0, 0, 1, 1, 0x180}, Case{13, 0, 0, 1, 1, 0x000},
          Case{255, 1, 1, 0, 0, 0x180}, Case{257, 0, 0, 1, 1, 0x000}}) {
        Record r;
        r.SetModuleType(c.moduleType);
        r.SetIoItem(66, c.io66);
        r.SetIoItem(67, c.io67);
        r.SetIoItem(69, c.io69);
        r.SetIoItem(70, c.io70);
        EXPECT_EQ(Word(Pack(r), 136), c.bits78) << "module type " << c.moduleType;
    }
}

// A number too wide for its field is cut when packed and must not spill into the next one. Unit 5
// shifted whole would set bit 4 as well, which belongs to UnitMultiplier.
TEST(LumoBasicBlock, BitFieldsAndShortFieldsKeepOnlyTheirWidth) {
    Record r;
    r.SetUnit(5);             // two bits: 5 AND 3 = 1 at bits 2-3
    r.SetExtTime42(70000);    // 70000 AND 0xFFFF = 4464
    r.SetExtPercent26(-1);    // low 16 bits
    r.SetOriginChoice57(0xF); // three bits
    r.SetBasicValue19(9);     // three bits: 1 at bits 19-21
    r.SetIoItem(68, 0x7);     // bits 9-11
    const BasicImage b = Pack(r);
    EXPECT_EQ(Word(b, 52), (1u << 2) | (1u << 19));
    EXPECT_EQ(b[70] | (b[71] << 8), 4464);
    EXPECT_EQ(b[68] | (b[69] << 8), 0xFFFF);
    // The 7 is what three bits keep of 0xF. The 8 is OriginChoice58 at bit 3, which a new record
    // holds as 1 and this test leaves alone.
    EXPECT_EQ(Word(b, 132), 0x7u | 0x8u);
    EXPECT_EQ(Word(b, 136), 0x7u << 9);

    // Reading the image back gives the cut numbers, not the ones set: Unit returns as 1, and -1
    // returns as 65535 because the 16-bit field is widened without its sign.
    const Record back(b.data());
    EXPECT_EQ(back.GetExtTime42(), 4464);
    EXPECT_EQ(back.GetExtPercent26(), 65535) << "read back as an unsigned 16-bit number";
    EXPECT_EQ(back.GetUnit(), 1);
}

// The block starts as zeros and gets a few distinct values, so a getter that reads the wrong place
// is likely to return 0 or a neighbour's number. ExtChoice28 is checked as a bit left clear.
TEST(LumoBasicBlock, UnpackReadsEveryFieldFromItsPlace) {
    BasicImage b{};
    PutWord(b, 0, 0xFFFFFFF0u); // SpeedLimit -16
    PutWord(b, 48, 123456);     // TravelPerRev
    // Adds up to 0x0035007B: BasicChoice6 3, Unit 2, UnitMultiplier 3 and SpeedUnit 1 in the low
    // half, BasicValue18 5 and BasicValue19 6 in the high half.
    PutWord(b, 52, 0x3u | (2u << 2) | (3u << 4) | (1u << 6) | (5u << 16) | (6u << 19));
    b[64] = 0x34, b[65] = 0x12; // ExtPosition24 0x1234
    b[68] = 0xFF, b[69] = 0xFF; // ExtPercent26 65535
    PutWord(b, 80, (1u << 4) | (1u << 8) | (2u << 10) | (1u << 16));
    b[128] = 0x02, b[130] = 0x03; // OriginTime56 2, OriginTime54 3
    PutWord(b, 132, 5u | 8u);
    // Sets bits 0, 6 and 8 and puts 6 into bits 9-11, 0xD41 in all. Bit 7 stays clear, so items 66
    // and 69 must both read 0.
    PutWord(b, 136, 1u | (1u << 6) | (1u << 8) | (6u << 9));
    const Record r(b.data());
    EXPECT_EQ(r.GetSpeedLimit(), -16);
    EXPECT_EQ(r.GetTravelPerRev(), 123456);
    EXPECT_EQ(r.GetBasicChoice6(), 3);
    EXPECT_EQ(r.GetUnit(), 2);
    EXPECT_EQ(r.GetUnitMultiplier(), 3);
    EXPECT_EQ(r.GetSpeedUnit(), 1);
    EXPECT_EQ(r.GetBasicValue18(), 5);
    EXPECT_EQ(r.GetBasicValue19(), 6);
    EXPECT_EQ(r.GetExtPosition24(), 0x1234);
    EXPECT_EQ(r.GetExtPercent26(), 65535);
    EXPECT_EQ(r.GetExtChoice37(), 1);
    EXPECT_EQ(r.GetExtChoice42(), 1);
    EXPECT_EQ(r.GetExtChoice35(), 2);
    EXPECT_EQ(r.GetExtChoice43(), 1);
    EXPECT_EQ(r.GetExtChoice28(), 0);
    EXPECT_EQ(r.GetOriginTime56(), 2);
    EXPECT_EQ(r.GetOriginTime54(), 3);
    EXPECT_EQ(r.GetOriginChoice57(), 5);
    EXPECT_EQ(r.GetOriginChoice58(), 1);
    EXPECT_EQ(r.GetIoItem(59), 1);
    EXPECT_EQ(r.GetIoItem(65), 1);
    EXPECT_EQ(r.GetIoItem(66), 0);
    EXPECT_EQ(r.GetIoItem(69), 0);
    // The constructor is given bytes without a module type, so it cannot tell which pair bits 7
    // and 8 belong to and fills both. Packing later picks the pair by type.
    EXPECT_EQ(r.GetIoItem(67), 1) << "bit 8 fills both fields";
    EXPECT_EQ(r.GetIoItem(70), 1);
    EXPECT_EQ(r.GetIoItem(68), 6);
}

// The expected image is the input with the reserved bits of the four bit words cleared; bytes
// outside those words must survive unchanged. Round 0 uses all ones, so the word at 52 has to come
// back as 0x003F007F. The fixed seed makes each run use the same blocks.
TEST(LumoBasicBlock, UnpackThenPackReproducesEveryDefinedBit) {
    std::mt19937 random(4);
    for (int round = 0; round < 20; ++round) {
        BasicImage in;
        for (BYTE& byte : in)
            byte = round == 0 ? 0xFF : static_cast<BYTE>(random());
        BasicImage expected = in;
        PutWord(expected, 52, Word(in, 52) & kDefinedA);
        PutWord(expected, 80, Word(in, 80) & kDefinedB);
        PutWord(expected, 132, Word(in, 132) & kDefinedC);
        PutWord(expected, 136, Word(in, 136) & kDefinedD);
        // Either type must give the same image, which holds because unpacking filled both item
        // pairs. Filling just 66 and 67 would lose bits 7 and 8 for type 256.
        for (UINT moduleType : {13u, 256u}) {
            Record r(in.data());
            r.SetModuleType(moduleType);
            EXPECT_EQ(Pack(r), expected) << "round " << round << ", module type " << moduleType;
        }
    }
}

// ExtValue27 has no place in the image: setting it changes no byte, and a record built from the
// image has 0 there.
TEST(LumoBasicBlock, ProjectOnlyValueIsNotCarried) {
    Record r;
    r.SetExtValue27(77);
    const BasicImage b = Pack(r);
    EXPECT_EQ(b, Pack(Record()));
    EXPECT_EQ(Record(b.data()).GetExtValue27(), 0);
}

// Keeps the bare pointers on purpose. The second pack changes what the first pointer shows, from 1
// to 2, so a caller that needs two images must copy the first before packing again.
TEST(LumoBasicBlock, PackBufferIsSharedAndOverwrittenByTheNextPack) {
    Record a, b;
    a.SetSpeedLimit(1);
    b.SetSpeedLimit(2);
    const BYTE* first = a.GetPLCImage();
    const BYTE* second = b.GetPLCImage();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first[0], 2);
}

TEST(LumoBasicBlock, EveryValueFieldSitsAtItsOffset) {
    struct Place {
        const char* field;
        int offset;
        int size;
    };
    const Place places[] = {
        {"SpeedLimit", 0, 4},        {"BiasSpeed", 4, 4},          {"AccTime[0]", 8, 4},
        {"AccTime[1]", 12, 4},       {"AccTime[2]", 16, 4},        {"AccTime[3]", 20, 4},
        {"DecTime[0]", 24, 4},       {"DecTime[1]", 28, 4},        {"DecTime[2]", 32, 4},
        {"DecTime[3]", 36, 4},       {"BasicTime17", 40, 4},       {"PulsePerRev", 44, 4},
        {"TravelPerRev", 48, 4},     {"UpperLimit", 56, 4},        {"LowerLimit", 60, 4},
        {"ExtPosition24", 64, 2},    {"ExtTime25", 66, 2},         {"ExtPercent26", 68, 2},
        {"ExtTime42", 70, 2},        {"ExtPosition22", 72, 4},     {"ExtPosition38", 76, 4},
        {"ManualHighSpeed", 84, 4},  {"ManualLowSpeed", 88, 4},    {"ManualTime46", 92, 4},
        {"ManualTime47", 96, 4},     {"ManualSpeed48", 100, 4},    {"OriginPosition49", 104, 4},
        {"OriginHighSpeed", 108, 4}, {"OriginLowSpeed", 112, 4},   {"OriginTime52", 116, 4},
        {"OriginTime53", 120, 4},    {"OriginPosition55", 124, 4}, {"OriginTime56", 128, 2},
        {"OriginTime54", 130, 2},
    };
    const BasicImage defaults = Pack(Record());
    for (const Place& p : places) {
        Record r;
        // The bytes all differ, so a swapped or shifted byte shows. The top bit is set in both
        // patterns: the 4-byte fields must keep negative numbers, and a 2-byte field read with a
        // sign would return 0xFFFFC5D3 instead of 0xC5D3.
        const uint32_t value = p.size == 4 ? 0x8A7B6C5Du : 0xC5D3u;
        FieldNamed(p.field).set(r, static_cast<int>(value));
        BasicImage expected = defaults;
        // Writes the value low byte first: 0x8A7B6C5D becomes 5D 6C 7B 8A from the offset on. The
        // rest of the expected image stays at the defaults, which catches a write that runs into a
        // neighbour.
        for (int i = 0; i < p.size; ++i)
            expected[p.offset + i] = static_cast<BYTE>(value >> (8 * i));
        EXPECT_EQ(Pack(r), expected) << p.field;
        EXPECT_EQ(static_cast<uint32_t>(FieldNamed(p.field).get(Record(expected.data()))), value) << p.field;
    }
}

TEST(LumoBasicBlock, EveryBitFieldHasItsPositionAndWidth) {
    struct Bits {
        const char* field;
        int word;
        int shift;
        int width;
        // Matters for packing bits 7 and 8 of the word at 136, which come from items 66 and 67 for
        // type 13 and from 69 and 70 for type 256.
        UINT moduleType;
    };
    const Bits bits[] = {
        {"BasicChoice6", 52, 0, 2, 13},    {"Unit", 52, 2, 2, 13},
        {"UnitMultiplier", 52, 4, 2, 13},  {"SpeedUnit", 52, 6, 1, 13},
        {"BasicValue18", 52, 16, 3, 13},   {"BasicValue19", 52, 19, 3, 13},
        {"ExtChoice28", 80, 0, 1, 13},     {"ExtChoice29", 80, 1, 1, 13},
        {"ExtChoice30", 80, 2, 2, 13},     {"ExtChoice37", 80, 4, 1, 13},
        {"ExtChoice32", 80, 5, 1, 13},     {"ExtChoice33", 80, 6, 1, 13},
        {"ExtChoice34", 80, 7, 1, 13},     {"ExtChoice42", 80, 8, 1, 13},
        {"ExtChoice41", 80, 9, 1, 13},     {"ExtChoice35", 80, 10, 2, 13},
        {"ExtChoice23", 80, 12, 1, 13},    {"ExtChoice36", 80, 13, 1, 13},
        {"ExtChoice39", 80, 14, 1, 13},    {"ExtChoice40", 80, 15, 1, 13},
        {"ExtChoice43", 80, 16, 1, 13},    {"OriginChoice57", 132, 0, 3, 13},
        {"OriginChoice58", 132, 3, 1, 13}, {"IoChoice59", 136, 0, 1, 13},
        {"IoChoice60", 136, 1, 1, 13},     {"IoChoice61", 136, 2, 1, 13},
        {"IoChoice62", 136, 3, 1, 13},     {"IoChoice63", 136, 4, 1, 13},
        {"IoChoice64", 136, 5, 1, 13},     {"IoChoice65", 136, 6, 1, 13},
        {"IoChoice66", 136, 7, 1, 13},     {"IoChoice67", 136, 8, 1, 13},
        {"IoChoice69", 136, 7, 1, 256},    {"IoChoice70", 136, 8, 1, 256},
        {"IoChoice68", 136, 9, 3, 13},
    };
    for (const Bits& b : bits) {
        // All ones: the field keeps exactly its width.
        Record r;
        // A new record has this choice at 1. Left so, bit 3 of the word at 132 would break the
        // check that words other than the field's own are 0.
        r.SetOriginChoice58(0);
        r.SetModuleType(b.moduleType);
        FieldNamed(b.field).set(r, -1);
        // ExtChoice35, two bits wide at bit 10, gives 3 << 10 = 0xC00. Setting -1 offers the field
        // ones in all positions, so a missing cut would show beyond this mask.
        const uint32_t mask = ((1u << b.width) - 1u) << b.shift;
        const BasicImage packed = Pack(r);
        for (int word : {52, 80, 132, 136})
            EXPECT_EQ(Word(packed, word), word == b.word ? mask : 0u) << b.field << " in word at " << word;

        // The reading direction, tested twice: with just the field's bits set it must return its
        // largest value, and with all other bits of the word set, reserved ones included, it must
        // return 0.
        BasicImage block{};
        PutWord(block, b.word, mask);
        EXPECT_EQ(FieldNamed(b.field).get(Record(block.data())), static_cast<int>((1u << b.width) - 1u))
            << b.field;
        PutWord(block, b.word, ~mask); // its neighbours' bits are not its own
        EXPECT_EQ(FieldNamed(b.field).get(Record(block.data())), 0) << b.field;
    }
}
