/*
 * Checks the byte layouts and texts of CMotionAxisCommonParam against literal values. One record
 * has two forms: an 80-byte block, where the small choices share one bit word at offset 56, and an
 * 84-byte archive record, where each choice keeps a whole 32-bit word. Most tests fill a record
 * through its setters, turn it into bytes with Packed or Archived, and compare the bytes or build
 * a second record from them. The range tests need that detour, because the values under check come
 * from a block. The comparison tests read resource texts and so need the library loaded first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "TestBytes.h"
#include "VerifyReport.h"
#include "mfc/Exception.h"
#include "motion/data/MotionAxisCommonParam.h"

namespace {

using Common = CMotionAxisCommonParam;
using Bytes = std::vector<BYTE>;

// The record converts itself to a block pointer. The bytes are copied out at once, so the result
// does not depend on how long the record lives, which matters for temporaries such as Common().
Bytes Packed(const Common& c) {
    const StructMotionAxisCommonParam* block = c;
    return Bytes(block->bytes, block->bytes + StructMotionAxisCommonParam::kSize);
}

// Goes the opposite way to Packed. The length of the vector is not checked, so a caller must pass
// at least a whole block or memcpy reads past its end.
StructMotionAxisCommonParam BlockOf(const Bytes& bytes) {
    StructMotionAxisCommonParam block;
    std::memcpy(block.bytes, bytes.data(), sizeof block.bytes);
    return block;
}

// Takes a non-const record because the same Serialize member both stores and loads. No version is
// passed here; the tests that care about it call Serialize with one.
Bytes Archived(Common& c) {
    return testsupport::Store([&](CArchive& ar) { c.Serialize(ar); });
}

// Each item a value of its own, every choice inside its bits.
Common Distinct() {
    // The values differ between the two encoders, so items swapped between them change the bytes.
    // In the block the choices make 1 + (4 << 2) + (1 << 5) + (2 << 6) + (5 << 8) + (1 << 12) =
    // 0x15B1.
    Common c;
    c.SetEncUnit(0, 1);
    c.SetEncPulsePerRev(0, 1000);
    c.SetEncTravelPerRev(0, 0.5);
    c.SetEncModeSelect(0, 4);
    c.SetEncOptionSelect(0, 1);
    c.SetEncUnit(1, 2);
    c.SetEncPulsePerRev(1, 2000);
    c.SetEncTravelPerRev(1, 2.0);
    c.SetEncModeSelect(1, 5);
    c.SetEncOptionSelect(1, 0);
    c.SetEncUpperLimit(0, 1.0);
    c.SetEncLowerLimit(0, -1.0);
    c.SetEncUpperLimit(1, 4.0);
    c.SetEncLowerLimit(1, -4.0);
    c.SetCommonSelect(1);
    return c;
}

// The expected bytes are little-endian. The bit word 0x30C is mode 3 of encoder 0 in bits 2-4
// (0x00C) plus mode 3 of encoder 1 in bits 8-10 (0x300), with the other choices 0.
TEST(MotionCommonBlock, DefaultRecordPacksTheFactoryBlock) {
    // clang-format off
    const Bytes expected = {
        0x00, 0x00, 0xC0, 0xFF, 0xFF, 0xFF, 0xDF, 0x41, // 0: EncUpperLimit[0] 2147483647.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0xC1, // 8: EncLowerLimit[0] -2147483648.0
        0x00, 0x00, 0xC0, 0xFF, 0xFF, 0xFF, 0xDF, 0x41, // 16: EncUpperLimit[1]
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0xC1, // 24: EncLowerLimit[1]
        0x00, 0x20, 0x00, 0x00,                         // 32: EncPulsePerRev[0] 8192
        0x00, 0x20, 0x00, 0x00,                         // 36: EncPulsePerRev[1] 8192
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40, // 40: EncTravelPerRev[0] 10.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40, // 48: EncTravelPerRev[1] 10.0
        0x0C, 0x03, 0x00, 0x00,                         // 56: bit word 0x30C, both modes 3
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 60-79: zero
    };
    // clang-format on
    EXPECT_EQ(Packed(Common()), expected);
}

// A value too wide for its field is cut to the field's bits and must not spill into the neighbour:
// unit 6 is binary 110, of which 10 is left, giving 0x002.
TEST(MotionCommonBlock, EachChoiceTakesItsBitsOfTheWordAt56) {
    const struct {
        // SetCommonSelect takes no encoder index, so it does not fit this pointer type and is
        // tested after the loop.
        void (Common::*set)(int, DWORD);
        int encoder;
        DWORD value;
        uint32_t word; // the bit word with every other choice 0
    } cases[] = {
        {&Common::SetEncUnit, 0, 6, 0x002},         // 6 & 3 in bits 0-1
        {&Common::SetEncModeSelect, 0, 9, 0x004},   // 9 & 7 in bits 2-4
        {&Common::SetEncOptionSelect, 0, 3, 0x020}, // bit 5
        {&Common::SetEncUnit, 1, 3, 0x0C0},         // bits 6-7
        {&Common::SetEncModeSelect, 1, 7, 0x700},   // bits 8-10
        {&Common::SetEncOptionSelect, 1, 1, 0x800}, // bit 11
    };
    for (const auto& c : cases) {
        Common r;
        // A new record has both modes at 3, which would add 0x30C to the word, so they are cleared
        // before the one choice under test is set.
        r.SetEncModeSelect(0, 0);
        r.SetEncModeSelect(1, 0);
        (r.*c.set)(c.encoder, c.value);
        EXPECT_EQ(static_cast<uint32_t>(testsupport::I32At(Packed(r), 56)), c.word) << c.value;
    }
    Common r;
    r.SetEncModeSelect(0, 0);
    r.SetEncModeSelect(1, 0);
    // Of the 32 bits set here the block carries just the lowest one, in bit 12.
    r.SetCommonSelect(0xFFFFFFFF);
    EXPECT_EQ(testsupport::I32At(Packed(r), 56), 0x1000); // bit 12
    EXPECT_EQ(r.GetCommonSelect(), 0xFFFFFFFFu);          // the record keeps the whole word
}

TEST(MotionCommonBlock, AllBitsOfTheWordUnpackToTheirMaxima) {
    Bytes bytes = Packed(Common());
    // Writing -1 sets all 32 bits, including those above bit 12. Each getter must still return no
    // more than its own field can hold, such as 7 for a three-bit mode.
    testsupport::PutI32(bytes, 56, -1);
    const StructMotionAxisCommonParam block = BlockOf(bytes);
    const Common r(&block);
    EXPECT_EQ(r.GetEncUnit(0), 3u);
    EXPECT_EQ(r.GetEncUnit(1), 3u);
    EXPECT_EQ(r.GetEncModeSelect(0), 7u);
    EXPECT_EQ(r.GetEncModeSelect(1), 7u);
    EXPECT_EQ(r.GetEncOptionSelect(0), 1u);
    EXPECT_EQ(r.GetEncOptionSelect(1), 1u);
    EXPECT_EQ(r.GetCommonSelect(), 1u);
}

TEST(MotionCommonBlock, BlockRoundTripsEveryItem) {
    const Bytes bytes = Packed(Distinct());
    const StructMotionAxisCommonParam block = BlockOf(bytes);
    // Packing twice would not reveal a mistake that packing and unpacking make alike, as the two
    // would cancel out. The getters below therefore check some items by value.
    EXPECT_EQ(Packed(Common(&block)), bytes);
    const Common r(&block);
    EXPECT_EQ(r.GetEncPulsePerRev(1), 2000u);
    EXPECT_EQ(r.GetEncTravelPerRev(0), 0.5);
    EXPECT_EQ(r.GetEncLowerLimit(1), -4.0);
}

// The indexes -1 and 2 lie directly beside the valid 0 and 1, where an off-by-one check would let
// a write through to a neighbouring item.
TEST(MotionCommonRecord, EncoderIndexOutsideTheTwoReadsZeroAndStoresNothing) {
    Common r = Distinct();
    for (int encoder : {-1, 2}) {
        r.SetEncUnit(encoder, 3);
        r.SetEncPulsePerRev(encoder, 5);
        r.SetEncTravelPerRev(encoder, 7.0);
        r.SetEncUpperLimit(encoder, 9.0);
        EXPECT_EQ(r.GetEncUnit(encoder), 0u);
        EXPECT_EQ(r.GetEncPulsePerRev(encoder), 0u);
        EXPECT_EQ(r.GetEncTravelPerRev(encoder), 0.0);
        EXPECT_EQ(r.GetEncUpperLimit(encoder), 0.0);
        EXPECT_EQ(r.GetEncLowerLimit(encoder), 0.0);
    }
    // The block covers both encoders, so a stray write to the other one would show up here.
    EXPECT_EQ(Packed(r), Packed(Distinct()));
}

TEST(MotionCommonRecord, CopyAndCloneTakeEveryItemButNotTheRangeLists) {
    Bytes bytes = Packed(Distinct());
    const StructMotionAxisCommonParam block = BlockOf(bytes);
    // A record built from a block has its ValueList filled, so the empty lists below show that
    // copying left it behind.
    const Common fromBlock(&block);
    Common c;
    c.Copy(fromBlock);
    EXPECT_EQ(Packed(c), bytes);
    EXPECT_TRUE(c.ValueList.empty());
    // Clone returns a new heap record that belongs to the caller, hence the delete at the end.
    Common* clone = fromBlock.Clone();
    EXPECT_EQ(Packed(*clone), bytes);
    EXPECT_TRUE(clone->ValueList.empty());
    delete clone;
}

TEST(MotionCommonArchive, RecordHoldsEveryItemInItemOrder) {
    Common r = Distinct();
    // clang-format off
    const Bytes expected = {
        0x01, 0x00, 0x00, 0x00,                         // 0: EncUnit[0] 1
        0xE8, 0x03, 0x00, 0x00,                         // 4: EncPulsePerRev[0] 1000
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F, // 8: EncTravelPerRev[0] 0.5
        0x04, 0x00, 0x00, 0x00,                         // 16: EncModeSelect[0] 4
        0x01, 0x00, 0x00, 0x00,                         // 20: EncOptionSelect[0] 1
        0x02, 0x00, 0x00, 0x00,                         // 24: EncUnit[1] 2
        0xD0, 0x07, 0x00, 0x00,                         // 28: EncPulsePerRev[1] 2000
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, // 32: EncTravelPerRev[1] 2.0
        0x05, 0x00, 0x00, 0x00,                         // 40: EncModeSelect[1] 5
        0x00, 0x00, 0x00, 0x00,                         // 44: EncOptionSelect[1] 0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, // 48: EncUpperLimit[0] 1.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0xBF, // 56: EncLowerLimit[0] -1.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x40, // 64: EncUpperLimit[1] 4.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0xC0, // 72: EncLowerLimit[1] -4.0
        0x01, 0x00, 0x00, 0x00,                         // 80: CommonSelect 1
    };
    // clang-format on
    EXPECT_EQ(Archived(r), expected);
    // The version has no influence on what is stored: low, high and negative numbers give the same
    // 84 bytes.
    for (int version : {0, 0x303, 0x304, 0x425, -1})
        EXPECT_EQ(testsupport::Store([&](CArchive& ar) { r.Serialize(ar, version); }), expected) << version;
}

// The archive does not cut choices to their block width. Mode 0x12345678 comes back whole, whereas
// the block would keep its low three bits, which are 0.
TEST(MotionCommonArchive, ChoicesKeepTheirWholeWordAndLoadBack) {
    Common r = Distinct();
    r.SetEncModeSelect(1, 0x12345678);
    r.SetEncPulsePerRev(0, 0xFFFFFFFF);
    const Bytes bytes = Archived(r);
    ASSERT_EQ(bytes.size(), 84u);
    Common loaded;
    // The bytes were stored without a version and are loaded with 0x400, so the layout read must
    // not depend on it either.
    testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar, 0x400); });
    EXPECT_EQ(loaded.GetEncModeSelect(1), 0x12345678u);
    EXPECT_EQ(loaded.GetEncPulsePerRev(0), 0xFFFFFFFFu);
    EXPECT_EQ(Archived(loaded), bytes);
}

TEST(MotionCommonArchive, TruncatedRecordFailsWithEndOfFile) {
    Common r = Distinct();
    Bytes bytes = Archived(r);
    // Cuts off exactly the last item, the four bytes of CommonSelect, so the failure comes on the
    // final read.
    bytes.resize(80);
    Common loaded;
    EXPECT_THROW(testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
}

// The range lists hold the bounds in item order; ValueList holds what a block carried.
TEST(MotionCommonRange, BlockValuesAreCheckedAgainstTheBoundsOfTheirItems) {
    // Item n sits at index n - 1 in the lists, in the order of the archive record. With no block
    // read, ValueList is empty and there is nothing that could be out of range.
    const Common def;
    ASSERT_EQ(def.MinList.size(), 15u);
    ASSERT_EQ(def.MaxList.size(), 15u);
    EXPECT_TRUE(def.ValueList.empty());
    EXPECT_TRUE(def.IsValidRange());
    EXPECT_EQ(def.MinList[1], 8192); // item 2
    EXPECT_EQ(def.MaxList[3], 5);    // item 4
    EXPECT_EQ(def.MinList[10], INT32_MIN);
    EXPECT_EQ(def.MaxList[14], 1); // item 15

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Travel is compared as a whole number with inclusive bounds, so 20000000.9 becomes 20000000
    // and passes while 9.99 becomes 9 and fails. Mode 6 still fits its three bits, so it survives
    // packing and reaches the check against 5.
    const struct {
        double travel0;
        DWORD mode1;
        bool valid;
    } cases[] = {
        {10.0, 3, true},   {20000000.9, 5, true}, // truncated to the bound
        {9.99, 3, false},                         // truncated to 9, below 10
        {1e300, 3, false},                        // saturates above 20000000
        {nan, 3, false},                          // counts as 0, below 10
        {10.0, 6, false},                         // mode above 5
    };
    for (const auto& c : cases) {
        Common r;
        r.SetEncTravelPerRev(0, c.travel0);
        r.SetEncModeSelect(1, c.mode1);
        // The record goes through a block because that is what fills the ValueList IsValidRange
        // looks at.
        const StructMotionAxisCommonParam block = BlockOf(Packed(r));
        const Common fromBlock(&block);
        ASSERT_EQ(fromBlock.ValueList.size(), 15u);
        EXPECT_EQ(fromBlock.IsValidRange() != FALSE, c.valid) << c.travel0 << " " << c.mode1;
    }
}

// The expected lines are built from the same numbered resource texts as the real ones, so the
// library must be loaded before a test body runs.
class MotionCommonCompare : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }
};

using testsupport::ChoiceEntry;
using testsupport::CompareLines;
using testsupport::FormattedText;
using testsupport::ResourceString;

TEST_F(MotionCommonCompare, EqualRecordsGiveTheNoDifferenceLine) {
    EXPECT_EQ(CompareLines(Distinct(), Distinct()), (std::vector<std::string>{ResourceString(13166), ""}));
}

// Label numbers follow item order from 19370, so the travel of encoder 1, item 8, is 19377. Text
// 13158 takes the number of differences, here 1.
TEST_F(MotionCommonCompare, OneTravelDifferenceInSixDecimals) {
    Common project;
    Common module;
    module.SetEncTravelPerRev(1, 12.5);
    const std::vector<std::string> expected = {"\t" + ResourceString(19377) + ": 10.000000 vs. 12.500000", "",
                                               FormattedText(13158, 1), ""};
    EXPECT_EQ(CompareLines(project, module), expected);
}

TEST_F(MotionCommonCompare, LinesFollowItemOrderByTheirKind) {
    // The setters run in a different order from the expected lines, which shows that the
    // comparison itself sorts by item. Doubles that look alike in one format are printed in the
    // next finer one: -1.0000001 reads -1.000000 with six decimals, so 15 digits are used.
    Common module = Distinct();
    module.SetCommonSelect(0);
    module.SetEncLowerLimit(0, -1.0000001);        // "%f" alike: "%.15lg"
    module.SetEncUpperLimit(1, 4.000000000000001); // alike to 15 digits: "%.17lg"
    module.SetEncPulsePerRev(1, 0xFFFFFFFF);       // the module's word read signed
    module.SetEncUnit(0, 3);
    module.SetEncModeSelect(0, 9); // past the list's end: empty
    const std::vector<std::string> expected = {
        "\t" + ResourceString(19370) + ": " + ChoiceEntry(13106, 1) + " vs. " + ChoiceEntry(13106, 3),
        "\t" + ResourceString(19373) + ": " + ChoiceEntry(13115, 4) + " vs. ",
        "\t" + ResourceString(19376) + ": 2000 vs. -1",
        "\t" + ResourceString(19381) + ": -1 vs. -1.0000001",
        "\t" + ResourceString(19382) + ": 4 vs. 4.0000000000000009",
        "\t" + ResourceString(19384) + ": " + ChoiceEntry(19410, 1) + " vs. " + ChoiceEntry(19410, 0),
        "",
        FormattedText(13158, 6),
        "",
    };
    EXPECT_EQ(CompareLines(Distinct(), module), expected);
}

TEST_F(MotionCommonCompare, TextsOfEveryItemAndList) {
    for (UINT label = 19370; label <= 19384; ++label) {
        const std::string text = ResourceString(label);
        EXPECT_NE(text.find(','), std::string::npos) << label; // "group,label"
    }
    // Entries are separated by newlines with none after the last, hence the + 1. List 13106 has an
    // entry for each value of the two-bit unit, and 13115 for each value of the three-bit mode.
    const struct {
        UINT list;
        int entries;
    } lists[] = {{13106, 4}, {13115, 8}, {13116, 2}, {19410, 2}};
    for (const auto& l : lists) {
        const std::string text = ResourceString(l.list);
        EXPECT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1, l.entries) << l.list;
    }
}

} // namespace
