/*
 * Checks how the Rivo axis parameters move between their in-memory object, the 84-byte module
 * block, three other record layouts, an MFC archive and comparison text. Most block and archive
 * tests set fields through accessors, turn the object into bytes and read those back at fixed
 * offsets. The record tests go the other way, poking bytes and reading fields. The block narrows
 * values to its field widths while the archive keeps them whole, so the two forms are tested
 * apart. The comparison tests share a fixture that loads the library before resource strings are
 * looked up.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "foundation/ResourceText.h"
#include "rivo/data/RivoMultiAxisBasicParam.h"

namespace {

// The block is reached through the axis's conversion to a block pointer. Its bytes are copied
// before the function returns, so a temporary axis can be passed.
std::vector<BYTE> Packed(const CRivoAxisBasicParam& axis) {
    const StructRivoAxisBasicParam* block = axis;
    return std::vector<BYTE>(block->bytes, block->bytes + 84);
}

// Reads least significant byte first. The top byte is widened to unsigned before its shift,
// because a byte of 0x80 or more moved up 24 bits does not fit a signed int. The caller must leave
// at least four bytes from the offset on.
uint32_t U32(const std::vector<BYTE>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint32_t U16(const std::vector<BYTE>& b, size_t at) {
    return b[at] | (b[at + 1] << 8);
}

std::string Text(UINT id) {
    return LoadResourceText(id).str();
}

} // namespace

TEST(RivoAxisBlock, DefaultAxisPacksToTheModulesList) {
    // Numbers lie low byte first: a0 86 01 00 is 0x000186A0, or 100000. The last word, 0x13, has
    // bits 0, 1 and 4 set for the three inputs that start at 1.
    const std::vector<BYTE> expected = {
        0xa0, 0x86, 0x01, 0x00, // 0 SpeedLimit 100000
        0x01, 0x00, 0x00, 0x00, // 4 BiasSpeed 1
        0xf4, 0x01, 0xe8, 0x03, // 8 AccDecTime 500, 1000
        0xdc, 0x05, 0xd0, 0x07, // 12 AccDecTime 1500, 2000
        0x20, 0x4e, 0x20, 0x4e, // 16 PulsePerRev, 18 LengthPerRev 20000
        0x00, 0x00, 0x00, 0x00, // 20 basic selections
        0xff, 0xff, 0xff, 0x7f, // 24 UpperLimit
        0x00, 0x00, 0x00, 0x80, // 28 LowerLimit
        0x00, 0x00, 0xe8, 0x03, // 32 ExtPosition14, 34 ExtTime15 1000
        0x32, 0x00, 0x00, 0x00, // 36 ExtPercent26 50, 38 ExtSelect16
        0x00, 0x00, 0x00, 0x00, // 40 extended selections
        0x88, 0x13, 0x00, 0x00, // 44 HighSpeed38 5000
        0xe8, 0x03, 0x00, 0x00, // 48 LowSpeed39 1000
        0xe8, 0x03, 0x64, 0x00, // 52 OriginTime40 1000, 54 Speed41 100
        0x00, 0x00, 0x00, 0x00, // 56 OriginPosition31
        0x88, 0x13, 0x00, 0x00, // 60 HighSpeed33 5000
        0xf4, 0x01, 0x00, 0x00, // 64 LowSpeed34 500
        0xe8, 0x03, 0x00, 0x00, // 68 OriginTime36 1000, 70 OriginTime37
        0x00, 0x00, 0x00, 0x00, // 72 OriginPosition32
        0x00, 0x00, 0x08, 0x00, // 76 OriginTime35, 78 OriginSelect30 at bit 3
        0x13, 0x00, 0x00, 0x00, // 80 inputs 42, 43, 46
    };
    EXPECT_EQ(Packed(CRivoAxisBasicParam()), expected);
}

// Values wider than their block field lose their high bits. The word at 20 is 1 + 3 * 4 + 2 * 16 =
// 0x2D, 70000 becomes 70000 - 65536 = 4464, and 5 (binary 101) keeps just its low 1, stored at bit
// 2. Unpacking the block returns the narrowed values, not the ones that were set.
TEST(RivoAxisBlock, BitFieldsAndTruncation) {
    CRivoAxisBasicParam axis;
    axis.SetUnit(3);
    axis.SetUnitMulti(2);
    axis.SetBasicSelect5(1);
    axis.SetOriginTime37(70000);
    axis.SetExtSelect18(5);
    std::vector<BYTE> b = Packed(axis);
    EXPECT_EQ(U32(b, 20), 0x2Du);
    EXPECT_EQ(U16(b, 70), 4464u);
    EXPECT_EQ(U32(b, 40), 1u << 2);
    CRivoAxisBasicParam back(reinterpret_cast<StructRivoAxisBasicParam*>(b.data()));
    EXPECT_EQ(back.GetOriginTime37(), 4464u);
    EXPECT_EQ(back.GetUnit(), 3);
    EXPECT_EQ(back.GetExtSelect18(), 1);
}

// Bits that belong to no field are lost on the way through the object, so an all-ones block comes
// back with 6 bits at 20, 13 at 40, 4 at 78 and 11 at 80, the last being one bit for each input
// from 42 to 52. The field at 38 fills its 16 bits.
TEST(RivoAxisBlock, EveryBitSetRepacksOnlyTheFieldsBits) {
    StructRivoAxisBasicParam all;
    std::memset(all.bytes, 0xFF, sizeof all.bytes);
    const std::vector<BYTE> b = Packed(CRivoAxisBasicParam(&all));
    EXPECT_EQ(U32(b, 20), 0x3Fu);
    EXPECT_EQ(U32(b, 40), 0x1FFFu);
    EXPECT_EQ(U16(b, 78), 0xFu);
    EXPECT_EQ(U32(b, 80), 0x7FFu);
    EXPECT_EQ(U16(b, 38), 0xFFFFu);
}

TEST(RivoAxisRecords, NemboSlotWithoutInputBits) {
    // The slot starts zeroed, so a field that reads non-zero must come from one of the four bytes
    // set below. Inputs 42, 43 and 46 are 1 in a default axis; reading 0 here shows that the
    // conversion clears them.
    StructNemboAxisBasicParam slot = {};
    slot.bytes[0] = 0x2D;  // 0 BasicSelect5 1, Unit 3, UnitMulti 2
    slot.bytes[28] = 0x84; // 28 ExtSelect18 1 (bits 2-3), ExtSelect19 (bit 7)
    slot.bytes[58] = 0x10; // 58 OriginTime37 16
    slot.bytes[76] = 0x07; // 76 OriginPosition31 7
    const CRivoAxisBasicParam axis(&slot);
    for (int item = 42; item <= 52; ++item)
        EXPECT_EQ(axis.GetInputSelect(item), 0u) << item;
    EXPECT_EQ(axis.GetUnit(), 3);
    EXPECT_EQ(axis.GetUnitMulti(), 2);
    EXPECT_EQ(axis.GetBasicSelect5(), 1);
    EXPECT_EQ(axis.GetExtSelect18(), 1);
    EXPECT_EQ(axis.GetExtSelect19(), 1);
    EXPECT_EQ(axis.GetOriginTime37(), 16u);
    EXPECT_EQ(axis.GetOriginPosition31(), 7);
    // Nothing keeps its default.
    EXPECT_EQ(axis.GetSpeedLimit(), 0u);
    EXPECT_EQ(axis.GetOriginSelect30(), 0);
    EXPECT_EQ(axis.GetAccDecTime(0), 0);
}

TEST(RivoAxisRecords, ClassOneAndTwo) {
    StructBasicParamClass1 one;
    std::memset(one.bytes, 0, sizeof one.bytes);
    one.bytes[56] = 9;  // 56 SpeedLimit
    one.bytes[192] = 1; // 192 input 46
    one.bytes[148] = 5; // 148 OriginTime37
    const CRivoAxisBasicParam a(&one);
    // Unlike in the Nembo slot, BiasSpeed comes out as its default 1 although the bytes not set
    // above are zero.
    EXPECT_EQ(a.GetBiasSpeed(), 1u);
    EXPECT_EQ(a.GetSpeedLimit(), 9u);
    EXPECT_EQ(a.GetInputSelect(46), 1u);
    EXPECT_EQ(a.GetOriginTime37(), 5u);
    EXPECT_EQ(a.GetOriginSelect30(), 0);
    for (int item = 47; item <= 52; ++item)
        EXPECT_EQ(a.GetInputSelect(item), 0u) << item;

    StructBasicParamClass2 two;
    // The 0xEE filling tells fed fields from unfed ones: a field read from the record shows the
    // pattern, while one without a source reads 0, as inputs 48 and 52 do.
    std::memset(two.bytes, 0xEE, sizeof two.bytes);
    // One 32-bit word feeds two inputs, so 46 and 47 both read 3. The object holds such a value
    // whole; it is cut to one bit when the block is packed.
    two.bytes[200] = 3, two.bytes[201] = two.bytes[202] = two.bytes[203] = 0; // 200 items 46, 47
    two.bytes[170] = 0x78, two.bytes[171] = 0x56, two.bytes[172] = 0x34, two.bytes[173] = 0x12; // 170
    two.bytes[212] = 4, two.bytes[213] = two.bytes[214] = two.bytes[215] = 0;                   // 212 item 51
    const CRivoAxisBasicParam b(&two);
    EXPECT_EQ(b.GetInputSelect(46), 3u);
    EXPECT_EQ(b.GetInputSelect(47), 3u);
    EXPECT_EQ(b.GetInputSelect(51), 4u);
    EXPECT_EQ(b.GetInputSelect(48), 0u);
    EXPECT_EQ(b.GetInputSelect(52), 0u);
    EXPECT_EQ(b.GetInputSelect(50), 0xEEEEEEEEu); // 204; 208-211 feed no field
    EXPECT_EQ(b.GetOriginPosition32(), 0x12345678);
    EXPECT_EQ(b.GetExtSelect16(), 0);
    EXPECT_EQ(b.GetExtSelect19(), 0);
    EXPECT_EQ(b.GetUnit(), 0xEEEE);
}

// Inputs run from 42 to 52 and acceleration times from 0 to 3. A setter ignores an index outside
// its range and a getter answers 0. Comparing whole blocks also shows that no neighbouring field
// was hit.
TEST(RivoAxisAccessors, IndexesOutOfRange) {
    CRivoAxisBasicParam axis;
    axis.SetInputSelect(41, 1);
    axis.SetInputSelect(53, 1);
    axis.SetAccDecTime(4, 9);
    axis.SetAccDecTime(-1, 9);
    EXPECT_EQ(Packed(axis), Packed(CRivoAxisBasicParam()));
    EXPECT_EQ(axis.GetInputSelect(41), 0u);
    EXPECT_EQ(axis.GetAccDecTime(4), 0);
    axis.SetInputSelect(46, 0);
    // Clearing item 46 takes bit 4 out of the default 0x13 and leaves 0x03.
    EXPECT_EQ(Packed(axis)[80], 0x03); // item 46 is the first field but bit 4
}

// The archive keeps 32 bits where the block keeps 16, so 70000 survives here. Input 46 comes
// before input 42, and the eleven inputs of four bytes from offset 104 end the record at 104 + 44
// = 148.
TEST(RivoAxisArchive, WholeValuesInDeclarationOrder) {
    CRivoAxisBasicParam axis;
    axis.SetOriginTime37(70000);
    const std::vector<BYTE> b = testsupport::Store([&](CArchive& ar) { axis.Serialize(ar); });
    ASSERT_EQ(b.size(), 148u);
    EXPECT_EQ(U16(b, 6), 500u);         // 6 AccDecTime[0]
    EXPECT_EQ(U32(b, 22), 100000u);     // 22 SpeedLimit
    EXPECT_EQ(U32(b, 26), 0x7FFFFFFFu); // 26 UpperLimit
    EXPECT_EQ(U32(b, 92), 70000u);      // 92 OriginTime37, whole
    EXPECT_EQ(U16(b, 102), 1u);         // 102 OriginSelect30
    EXPECT_EQ(U32(b, 104), 1u);         // 104 input 46
    EXPECT_EQ(U32(b, 108), 1u);         // 108 input 42
    EXPECT_EQ(U32(b, 116), 0u);         // 116 input 44
    CRivoAxisBasicParam back;
    // Gives the target a different value first, so that 70000 can come from nowhere but the
    // archive.
    back.SetOriginTime37(1);
    testsupport::Load(b, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.GetOriginTime37(), 70000u);
}

TEST(RivoAxisList, ArchiveCountsAndLimits) {
    CRivoMultiAxisBasicParam list;
    const std::vector<BYTE> b = testsupport::Store([&](CArchive& ar) { list.Serialize(ar); });
    // A 32-bit count and three records: 4 + 3 * 148 = 448.
    ASSERT_EQ(b.size(), 448u);
    EXPECT_EQ(std::vector<BYTE>(b.begin(), b.begin() + 4), (std::vector<BYTE>{3, 0, 0, 0}));

    std::vector<BYTE> two(b.begin(), b.begin() + 4 + 2 * 148);
    two[0] = 2;
    // Skips the count and the first record. The low byte of 0x186A0 becomes 07, giving 0x18607, or
    // 99847, a value that marks this list in the checks below.
    two[4 + 148 + 22] = 7; // second axis SpeedLimit low byte
    testsupport::Load(two, [&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(list.GetAxisNum(), 2);
    EXPECT_EQ(list.GetAxis(2), nullptr);
    EXPECT_EQ(list.GetAxis(1)->GetSpeedLimit(), (100000u & ~0xFFu) | 7u);

    // A count above three or below zero throws before the list is touched: it keeps its two axes
    // and even the same axis object.
    for (int32_t bad : {4, -1}) {
        std::vector<BYTE> file(b);
        std::memcpy(file.data(), &bad, 4);
        CRivoAxisBasicParam* first = list.GetAxis(0);
        EXPECT_THROW(testsupport::Load(file, [&](CArchive& ar) { list.Serialize(ar); }), CArchiveException);
        EXPECT_EQ(list.GetAxisNum(), 2);
        EXPECT_EQ(list.GetAxis(0), first);
    }

    // A list that ends inside its third record is not taken at all.
    std::vector<BYTE> cut(b.begin(), b.begin() + 4 + 2 * 148 + 100);
    EXPECT_THROW(testsupport::Load(cut, [&](CArchive& ar) { list.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(list.GetAxisNum(), 2);
    // The two complete records in the cut file hold 100000. Finding 99847 still here shows that
    // they were not copied in before the third one failed.
    EXPECT_EQ(list.GetAxis(1)->GetSpeedLimit(), (100000u & ~0xFFu) | 7u);
}

TEST(RivoAxisList, SizesCopiesAndClones) {
    CRivoMultiAxisBasicParam list;
    EXPECT_EQ(list.GetAxis(-1), nullptr);
    list.GetAxis(0)->SetSpeedLimit(5);
    list.SetAxisNum(1);
    // Shrinking and growing again keeps the first axis as edited, and the third one comes back
    // with defaults.
    list.SetAxisNum(3);
    EXPECT_EQ(list.GetAxis(0)->GetSpeedLimit(), 5u);
    EXPECT_EQ(list.GetAxis(2)->GetSpeedLimit(), 100000u);
    // The clone has axis objects of its own and belongs to the caller, who must delete it.
    CRivoMultiAxisBasicParam* clone = list.Clone();
    EXPECT_NE(clone->GetAxis(0), list.GetAxis(0));
    EXPECT_EQ(clone->GetAxis(0)->GetSpeedLimit(), 5u);
    delete clone;

    StructNemboAxisBasicParam slots[3] = {};
    slots[1].bytes[16] = 42; // second slot, 16 SpeedLimit
    CRivoMultiAxisBasicParam fromFile(slots, 3);
    EXPECT_EQ(fromFile.GetAxis(1)->GetSpeedLimit(), 42u);
}

class RivoAxisCompare : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }
    // Turns the strings into std::string so that whole line lists can be compared. The check
    // inside must be an EXPECT, since a gtest ASSERT cannot be used in a function that returns a
    // value.
    static std::vector<std::string> Lines(const CRivoAxisBasicParam& project,
                                          const CRivoAxisBasicParam& module) {
        std::vector<CString> lines;
        EXPECT_TRUE(project.Compare(0, &module, lines));
        std::vector<std::string> out;
        for (const CString& l : lines)
            out.push_back(l.str());
        return out;
    }
    static std::string Count(int n) {
        CString s;
        s.Format(Text(13157).c_str(), n);
        return s.str();
    }
};

// Equal axes give one message and an empty line. Otherwise the differences come first, then an
// empty line, their count and another empty line. In unit 1 a speed is stored in hundredths, so
// 100000 prints as 1000.00. Without a module axis the result is FALSE and no line is added.
TEST_F(RivoAxisCompare, DefaultsAndScaledLines) {
    CRivoAxisBasicParam a, b;
    EXPECT_EQ(Lines(a, b), (std::vector<std::string>{Text(13165), ""}));
    a.SetUnit(1);
    b.SetUnit(1);
    a.SetSpeedLimit(100000);
    b.SetSpeedLimit(200000);
    EXPECT_EQ(Lines(a, b),
              (std::vector<std::string>{"\t" + Text(15039) + " 1000.00 vs. 2000.00", "", Count(1), ""}));
    std::vector<CString> none;
    EXPECT_FALSE(a.Compare(0, nullptr, none));
    EXPECT_TRUE(none.empty());
}

TEST_F(RivoAxisCompare, LinesWithoutTabAndSinglePrecision) {
    CRivoAxisBasicParam a, b;
    a.SetOriginPosition31(100);
    b.SetOriginPosition31(200);
    a.SetOriginTime36(1000);
    b.SetOriginTime36(900);
    a.SetOriginTime35(1);
    a.SetOriginTime37(2);
    EXPECT_EQ(Lines(a, b), (std::vector<std::string>{Text(15063) + " 100 vs. 200", Text(15067) + ": 1 vs. 0",
                                                     Text(15068) + ": 1000 vs. 900",
                                                     Text(15069) + ": 2 vs. 0", "", Count(4), ""}));
    // The scaling runs in single precision. 2147483647 becomes 2147483648, and a tenth of it
    // rounds to the nearest float, 214748368. The right side is divided by 100000 and printed with
    // five decimals. A unit without a scale, such as 7, leaves its side empty.
    EXPECT_EQ(a.MakeCompareMsgFormat(1, 2, 2147483647, 2147483647, 2).str(), "214748368.0 vs. 21474.83594");
    EXPECT_EQ(a.MakeCompareMsgFormat(7, 3, 1, 1500, 1).str(), " vs. 1.500");
}

// Both sides are printed in their own unit: 20000 is 2000.0 on the mm side, while 20001 stays a
// plain pulse count. A unit number with no text gives an empty name, but the line is still
// written.
TEST_F(RivoAxisCompare, UnitsOfEachSideAndChoiceWithoutText) {
    CRivoAxisBasicParam a, b;
    a.SetUnit(1);
    a.SetLengthPerRev(20000);
    b.SetLengthPerRev(20001);
    const std::vector<std::string> lines = Lines(a, b);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "\t" + Text(15033) + ": mm vs. pls");
    EXPECT_EQ(lines[1], "\t" + Text(15035) + " 2000.0 vs. 20001");
    a.SetLengthPerRev(20001);
    a.SetUnit(7);
    EXPECT_EQ(Lines(a, b)[0], "\t" + Text(15033) + ":  vs. pls");
}

// Lines follow the item numbers, not the order of the setters: 29 is set last yet stands before
// 46. The text id is 15032 plus the item number, so item 29 uses 15061 and item 46 uses 15078.
TEST_F(RivoAxisCompare, ItemOrderNumbersAndChoices) {
    CRivoAxisBasicParam a, b;
    a.SetAccDecTime(2, 1600);
    a.SetInputSelect(46, 0);
    a.SetOriginSelect29(5);
    EXPECT_EQ(Lines(a, b),
              (std::vector<std::string>{
                  "\t" + Text(15042) + ": 1600 vs. 1500", "\t" + Text(15061) + ": Method 5 vs. Method 0",
                  "\t" + Text(15078) + ": Negative logic vs. Positive logic", "", Count(3), ""}));
}
