/*
 * Checks how the common parameters travel between the object and its byte forms: the 44-byte Rivo
 * block in both directions, the Nembo, class 1 and class 2 records inwards, and the archive both
 * ways. Packed turns an object into block bytes and Make turns bytes into a record, so most tests
 * compare whole byte lists or go round from object to block and back. Filled supplies distinct
 * values so that two swapped fields show up, and ExpectSame compares through the getters. Numbers
 * of more than one byte are stored lowest byte first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "ArchiveBytes.h"
#include "rivo/data/RivoCommonParam.h"

namespace {

using Common = CRivoCommonParam;
using Bytes = std::vector<BYTE>;

// The object converts itself to a pointer to its block. The bytes are copied out at once, so the
// result stays valid when the object is a temporary, as in Packed(Common()).
Bytes Packed(const Common& c) {
    const StructRivoCommonParam* block = c;
    return Bytes(block->bytes, block->bytes + sizeof block->bytes);
}

// The size is checked before the copy because a longer list would write past the record and a
// shorter one would leave its tail zero unnoticed.
template <class Struct> Struct Make(const Bytes& bytes) {
    Struct s{};
    if (bytes.size() != sizeof s.bytes)
        throw std::logic_error("record of the wrong size");
    std::memcpy(s.bytes, bytes.data(), bytes.size());
    return s;
}

// Every field set to a distinct value that fits its place.
Common Filled() {
    Common c;
    c.SetCommSelect1(0x0102);
    c.SetCommSelect2(0x0203);
    // The block keeps three bits of this field, so a value above 7 would not survive the round
    // trip. CommSelect5 has no setter and stays at 0.
    c.SetCommSelect3(5);
    c.SetCommValue4(0x80000001u);
    c.SetCommSelect6(0x0304);
    for (UINT i = 0; i < 3; ++i) {
        c.SetAxisSelect(i, static_cast<WORD>(10 + i));
        // Negative values check that the sign survives: -1000 is 0xFFFFFC18, stored as 18 FC FF
        // FF.
        c.SetAxisPositionA(i, -1000 - static_cast<LONG>(i));
        c.SetAxisPositionB(i, 0x01020304 + static_cast<LONG>(i));
    }
    return c;
}

// Comparing through the getters also covers what the block cannot hold, such as the upper bits of
// CommSelect5.
void ExpectSame(const Common& a, const Common& b) {
    EXPECT_EQ(a.GetCommSelect1(), b.GetCommSelect1());
    EXPECT_EQ(a.GetCommSelect2(), b.GetCommSelect2());
    EXPECT_EQ(a.GetCommSelect3(), b.GetCommSelect3());
    EXPECT_EQ(a.GetCommValue4(), b.GetCommValue4());
    EXPECT_EQ(a.GetCommSelect5(), b.GetCommSelect5());
    EXPECT_EQ(a.GetCommSelect6(), b.GetCommSelect6());
    for (UINT i = 0; i < 3; ++i) {
        EXPECT_EQ(a.GetAxisSelect(i), b.GetAxisSelect(i)) << i;
        EXPECT_EQ(a.GetAxisPositionA(i), b.GetAxisPositionA(i)) << i;
        EXPECT_EQ(a.GetAxisPositionB(i), b.GetAxisPositionB(i)) << i;
    }
}

TEST(RivoCommonParam, DefaultBlock) {
    // The defaults are not all zero: CommSelect3 is 4 and CommValue4 has every bit set. The three
    // slots follow each other in steps of 10 bytes from offset 8, each with its selection,
    // position A and position B.
    const Bytes expected = {
        0x00, 0x00,             // 0: CommSelect1
        0x04, 0x00,             // 2: CommSelect3 4 in bits 0-2, CommSelect5 0 in bit 7
        0xFF, 0xFF, 0xFF, 0xFF, // 4: CommValue4
        0x00, 0x00,             // 8: AxisSelect[0]
        0x00, 0x00, 0x00, 0x00, // 10: AxisPositionA[0]
        0x00, 0x00, 0x00, 0x00, // 14: AxisPositionB[0]
        0x00, 0x00,             // 18: AxisSelect[1]
        0x00, 0x00, 0x00, 0x00, // 20: AxisPositionA[1]
        0x00, 0x00, 0x00, 0x00, // 24: AxisPositionB[1]
        0x00, 0x00,             // 28: AxisSelect[2]
        0x00, 0x00, 0x00, 0x00, // 30: AxisPositionA[2]
        0x00, 0x00, 0x00, 0x00, // 34: AxisPositionB[2]
        0x00, 0x00,             // 38: CommSelect6
        0x00, 0x00, 0x00, 0x00, // 40: CommSelect2, zero-extended
    };
    EXPECT_EQ(Packed(Common()), expected);
}

TEST(RivoCommonParam, FilledBlockAtEveryPlace) {
    const Bytes expected = {
        0x02, 0x01,             // 0: CommSelect1 0x0102
        0x05, 0x00,             // 2: CommSelect3 5
        0x01, 0x00, 0x00, 0x80, // 4: CommValue4 0x80000001
        0x0A, 0x00,             // 8: AxisSelect[0] 10
        0x18, 0xFC, 0xFF, 0xFF, // 10: AxisPositionA[0] -1000
        0x04, 0x03, 0x02, 0x01, // 14: AxisPositionB[0] 0x01020304
        0x0B, 0x00,             // 18: AxisSelect[1] 11
        0x17, 0xFC, 0xFF, 0xFF, // 20: AxisPositionA[1] -1001
        0x05, 0x03, 0x02, 0x01, // 24: AxisPositionB[1]
        0x0C, 0x00,             // 28: AxisSelect[2] 12
        0x16, 0xFC, 0xFF, 0xFF, // 30: AxisPositionA[2] -1002
        0x06, 0x03, 0x02, 0x01, // 34: AxisPositionB[2]
        0x04, 0x03,             // 38: CommSelect6 0x0304
        0x03, 0x02, 0x00, 0x00, // 40: CommSelect2 0x0203
    };
    const Bytes packed = Packed(Filled());
    EXPECT_EQ(packed, expected);
    // Goes back from bytes to an object and packs again, so an error made alike in reading and
    // writing is still caught by the fixed list above.
    const StructRivoCommonParam block = Make<StructRivoCommonParam>(packed);
    ExpectSame(Common(&block), Filled());
    EXPECT_EQ(Packed(Common(&block)), expected);
}

TEST(RivoCommonParam, BitFieldsAreMaskedAndReadBack) {
    // CommSelect5 has no setter: it comes in through a block's bit 7.
    StructRivoCommonParam in{};
    // Only bits 0-2 and bit 7 of this byte are taken, giving 7 and 1; the bits between them have
    // no field to land in.
    in.bytes[2] = 0xFF; // every bit of the low byte at 2
    in.bytes[3] = 0xFF; // bits 8-15 are not the record's
    Common c(&in);
    EXPECT_EQ(c.GetCommSelect3(), 7);
    EXPECT_EQ(c.GetCommSelect5(), 1);
    c.SetCommSelect3(12);
    const Bytes packed = Packed(c);
    EXPECT_EQ(packed[2], 0x84); // 12 & 7 = 4, bit 7 for CommSelect5
    EXPECT_EQ(packed[3], 0x00);
    // What comes back is the masked 4, not the 12 that was set: the block loses the higher bits
    // for good.
    const StructRivoCommonParam back = Make<StructRivoCommonParam>(packed);
    EXPECT_EQ(Common(&back).GetCommSelect3(), 4);
    EXPECT_EQ(Common(&back).GetCommSelect5(), 1);
}

TEST(RivoCommonParam, CommSelect5ThreePacksAsBit7) {
    // A class-1 record carries CommSelect5 as a whole word.
    StructCommonParamClass1 record{};
    // The record's first DWORD is 0, which gives CommSelect3 0 in place of the default 4, so byte
    // 2 shows bit 7 alone.
    record.bytes[4] = 3; // 4: CommSelect5 3
    const Bytes packed = Packed(Common(&record));
    EXPECT_EQ(packed[2], 0x80); // CommSelect3 0 from DWORD 0, bit 7 from 3 & 1
}

TEST(RivoCommonParam, UpperWordAt40IsIgnored) {
    StructRivoCommonParam block = Make<StructRivoCommonParam>(Packed(Filled()));
    // CommSelect2 takes four bytes in the block but is a WORD. The upper two are dropped on
    // reading and written as zeros on packing, so the repacked block equals the one before the
    // change.
    block.bytes[42] = 0xAB;
    block.bytes[43] = 0xCD;
    const Common c(&block);
    EXPECT_EQ(c.GetCommSelect2(), 0x0203);
    EXPECT_EQ(Packed(c), Packed(Filled()));
}

TEST(RivoCommonParam, NemboRecordPlaces) {
    // The same fields in another order: the three selections stand together before the positions,
    // and CommSelect1 comes after them. 0x86 is 1000 0110 in binary, so the low three bits give 6
    // and bit 7 gives 1. The 0xEE filler would show up in a neighbouring field if the reader were
    // off by two bytes.
    const Bytes bytes = {
        0x86, 0xFF,             // 0: CommSelect3 6 (bits 0-2), CommSelect5 1 (bit 7), rest ignored
        0x01, 0x00,             // 2: AxisSelect[0] 1
        0x02, 0x00,             // 4: AxisSelect[1] 2
        0x03, 0x00,             // 6: AxisSelect[2] 3
        0x07, 0x00,             // 8: CommSelect1 7
        0xEE, 0xEE,             // 10: not read
        0x78, 0x56, 0x34, 0x12, // 12: CommValue4 0x12345678
        0x0B, 0x00, 0x00, 0x00, // 16: AxisPositionA[0] 11
        0x0C, 0x00, 0x00, 0x00, // 20: AxisPositionB[0] 12
        0x15, 0x00, 0x00, 0x00, // 24: AxisPositionA[1] 21
        0x16, 0x00, 0x00, 0x00, // 28: AxisPositionB[1] 22
        0xFF, 0xFF, 0xFF, 0xFF, // 32: AxisPositionA[2] -1
        0x20, 0x00, 0x00, 0x00, // 36: AxisPositionB[2] 32
        0x09, 0x00,             // 40: CommSelect6 9
        0x0A, 0x00,             // 42: CommSelect2 10
    };
    const StructNemboCommonParam record = Make<StructNemboCommonParam>(bytes);
    const Common c(&record);
    EXPECT_EQ(c.GetCommSelect3(), 6);
    EXPECT_EQ(c.GetCommSelect5(), 1);
    EXPECT_EQ(c.GetAxisSelect(0), 1);
    EXPECT_EQ(c.GetAxisSelect(1), 2);
    EXPECT_EQ(c.GetAxisSelect(2), 3);
    EXPECT_EQ(c.GetCommSelect1(), 7);
    EXPECT_EQ(c.GetCommValue4(), 0x12345678u);
    EXPECT_EQ(c.GetAxisPositionA(0), 11);
    EXPECT_EQ(c.GetAxisPositionB(0), 12);
    EXPECT_EQ(c.GetAxisPositionA(1), 21);
    EXPECT_EQ(c.GetAxisPositionB(1), 22);
    EXPECT_EQ(c.GetAxisPositionA(2), -1);
    EXPECT_EQ(c.GetAxisPositionB(2), 32);
    EXPECT_EQ(c.GetCommSelect6(), 9);
    EXPECT_EQ(c.GetCommSelect2(), 10);
}

TEST(RivoCommonParam, OtherClassRecordsShiftCommSelect3) {
    struct Case {
        DWORD at0;
        WORD expected;
    };
    // Zero stays zero and any other value goes up by one, kept in 16 bits: 3 gives 4, 0xFFFFFFFF
    // wraps to 0, and 0x0001FFFF becomes 0x00020000, whose low word is 0.
    for (const Case& k : {Case{0, 0}, Case{1, 2}, Case{3, 4}, Case{0xFFFFFFFFu, 0}, Case{0x0001FFFFu, 0}}) {
        StructCommonParamClass1 one{};
        StructCommonParamClass2 two{};
        for (int b = 0; b < 4; ++b) {
            // Shifting by 8 * b puts the lowest byte first, the order in which the record holds
            // its DWORD.
            one.bytes[b] = static_cast<BYTE>(k.at0 >> (8 * b)); // 0: DWORD, shift rule
            two.bytes[b] = one.bytes[b];
        }
        EXPECT_EQ(Common(&one).GetCommSelect3(), k.expected) << k.at0;
        EXPECT_EQ(Common(&two).GetCommSelect3(), k.expected) << k.at0;
    }
}

TEST(RivoCommonParam, OtherClassRecordsTakeOnlyTheirBytes) {
    StructCommonParamClass1 one;
    StructCommonParamClass2 two;
    // With every byte at 0x11, a field read from a place it should not be would differ from its
    // default.
    std::memset(one.bytes, 0x11, sizeof one.bytes);
    std::memset(two.bytes, 0x11, sizeof two.bytes);
    // 0: DWORD 0x11111111 -> 0x11111112, kept in 16 bits; 4: WORD CommSelect5 0x1111;
    // 20: WORD CommSelect1 in class 2 only.
    Common expected1;
    expected1.SetCommSelect3(0x1112);
    // The two classes differ here in CommSelect1 alone, so class 2 starts from what is expected of
    // class 1.
    Common expected2 = expected1;
    expected2.SetCommSelect1(0x1111);
    const Common c1(&one);
    const Common c2(&two);
    EXPECT_EQ(c1.GetCommSelect5(), 0x1111);
    EXPECT_EQ(c2.GetCommSelect5(), 0x1111);
    EXPECT_EQ(c1.GetCommSelect1(), 0);
    // Fields the records lack keep the defaults.
    EXPECT_EQ(c2.GetCommValue4(), 0xFFFFFFFFu);
    for (UINT i = 0; i < 3; ++i) {
        EXPECT_EQ(c2.GetAxisSelect(i), 0);
        EXPECT_EQ(c2.GetAxisPositionA(i), 0);
        EXPECT_EQ(c2.GetAxisPositionB(i), 0);
    }
    // The expected objects cannot be given a CommSelect5, so its bit is cleared before comparing.
    // Byte 2 is 0x82 at first: 0x1112 & 7 = 2, plus bit 7 from the odd 0x1111. Masking leaves 2,
    // as in the expected block.
    Bytes p1 = Packed(c1);
    p1[2] &= 0x7F; // CommSelect5's bit comes only from the record
    EXPECT_EQ(p1, Packed(expected1));
    Bytes p2 = Packed(c2);
    p2[2] &= 0x7F;
    EXPECT_EQ(p2, Packed(expected2));
}

TEST(RivoCommonParam, ArchiveRecord) {
    // The archive groups by field, with all selections, then all A positions, then all B
    // positions, whereas the block groups by slot. Both are 44 bytes long, so the length cannot
    // tell one from the other.
    const Bytes expected = {
        0x02, 0x01,             // CommSelect1
        0x05, 0x00,             // CommSelect3
        0x00, 0x00,             // CommSelect5
        0x01, 0x00, 0x00, 0x80, // CommValue4
        0x04, 0x03,             // CommSelect6
        0x03, 0x02,             // CommSelect2
        0x0A, 0x00,             // AxisSelect[0]
        0x0B, 0x00,             // AxisSelect[1]
        0x0C, 0x00,             // AxisSelect[2]
        0x18, 0xFC, 0xFF, 0xFF, // AxisPositionA[0]
        0x17, 0xFC, 0xFF, 0xFF, // AxisPositionA[1]
        0x16, 0xFC, 0xFF, 0xFF, // AxisPositionA[2]
        0x04, 0x03, 0x02, 0x01, // AxisPositionB[0]
        0x05, 0x03, 0x02, 0x01, // AxisPositionB[1]
        0x06, 0x03, 0x02, 0x01, // AxisPositionB[2]
    };
    Common filled = Filled();
    // Serialize both stores and loads; the archive passed in decides the direction.
    const Bytes stored = testsupport::Store([&](CArchive& ar) { filled.Serialize(ar); });
    EXPECT_EQ(stored, expected);

    Bytes withSelect5 = expected;
    // Byte 4 is the low byte of CommSelect5, which the archive keeps as a whole word. Storing the
    // loaded object again must give back the 9.
    withSelect5[4] = 0x09; // CommSelect5 9, a value its block bit could not hold
    Common loaded;
    testsupport::Load(withSelect5, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetCommSelect5(), 9);
    EXPECT_EQ(testsupport::Store([&](CArchive& ar) { loaded.Serialize(ar); }), withSelect5);
}

TEST(RivoCommonParam, CopyAndSlotBounds) {
    Common c;
    // Copy returns the object it was called on, not the source, so calls can be chained.
    EXPECT_EQ(&c.Copy(Filled()), &c);
    ExpectSame(c, Filled());

    // Slots run from 0 to 2. Index 3 is the first one outside and 0xFFFFFFFF the largest a UINT
    // can hold; writes there change nothing and reads give 0.
    c.SetAxisSelect(3, 7);
    c.SetAxisPositionA(3, 7);
    c.SetAxisPositionB(0xFFFFFFFFu, 7);
    ExpectSame(c, Filled());
    EXPECT_EQ(c.GetAxisSelect(3), 0);
    EXPECT_EQ(c.GetAxisPositionA(3), 0);
    EXPECT_EQ(c.GetAxisPositionB(0xFFFFFFFFu), 0);
}

TEST(RivoCommonParam, NullSourcesGiveDefaults) {
    const Bytes defaults = Packed(Common());
    // The casts choose the constructor, since a bare nullptr would fit all four. A null source
    // must give the real defaults, including CommSelect3 4 and the all-ones CommValue4, not a
    // zeroed object.
    EXPECT_EQ(Packed(Common(static_cast<const StructRivoCommonParam*>(nullptr))), defaults);
    EXPECT_EQ(Packed(Common(static_cast<const StructNemboCommonParam*>(nullptr))), defaults);
    EXPECT_EQ(Packed(Common(static_cast<const StructCommonParamClass1*>(nullptr))), defaults);
    EXPECT_EQ(Packed(Common(static_cast<const StructCommonParamClass2*>(nullptr))), defaults);
}

} // namespace
