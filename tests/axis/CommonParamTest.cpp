/*
 * Checks how the settings of two encoders and four common selections are packed into a 20-byte
 * block, read back from it and from two older record layouts, archived by version, copied, and
 * compared as text. Most tests start from the record that Distinct builds, change one aspect of it
 * and judge the result by its packed bytes. The archive tests store into a byte vector and load
 * from one, so a record can be cut short on purpose. The comparison tests look up their expected
 * texts in the resources, which is why their fixture loads the library before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "TestBytes.h"
#include "axis/data/AxisCommonParam.h"
#include "foundation/ResourceText.h"

namespace {

using Common = CAxisCommonParam;
using testsupport::I32At;

// Initialising the pointer from the record runs its conversion to the packed block. The bytes are
// copied out at once, so the result does not depend on how long that block lives.
std::vector<BYTE> Packed(const Common& c) {
    const StructAxisCommonParam* block = c;
    return std::vector<BYTE>(block->bytes, block->bytes + StructAxisCommonParam::kSize);
}

// The copy takes the full block size whatever the vector holds, so bytes must have at least 20
// entries.
StructAxisCommonParam BlockOf(const std::vector<BYTE>& bytes) {
    StructAxisCommonParam block;
    std::memcpy(block.bytes, bytes.data(), sizeof block.bytes);
    return block;
}

// Each item a value of its own, all inside their bits.
Common Distinct() {
    Common c;
    c.SetEncoderSelect1(0, 5);
    c.SetEncoderSelect1(1, 2);
    // One-bit items cannot all differ. EncoderSelect2 gets 1 and 0 so that exchanged encoders
    // show, and the four common selections get 1 because they start at 0.
    c.SetEncoderSelect2(0, 1);
    c.SetEncoderSelect2(1, 0);
    c.SetCommonSelect1(1);
    c.SetEncoderUpperLimit(0, 1000);
    c.SetEncoderUpperLimit(1, 2000);
    c.SetEncoderLowerLimit(0, -1000);
    c.SetEncoderLowerLimit(1, -2000);
    c.SetCommonSelect2(1);
    c.SetEncoderSelect3(0, 2);
    c.SetEncoderSelect3(1, 3);
    c.SetCommonSelect3(1);
    c.SetCommonSelect4(1);
    return c;
}

// Equality here means equal blocks, not equal items: an EncoderSelect1 of 9 and one of 1 count as
// the same, since packing keeps three bits. Tests that care about the unmasked value call the
// getter.
void ExpectSame(const Common& a, const Common& b) {
    EXPECT_EQ(Packed(a), Packed(b));
}

TEST(AxisCommonBlock, DefaultRecordPacksTheFactoryBlock) {
    const std::vector<BYTE> expected = {
        0x33, 0x00, 0x00, 0x00, // 0: EncoderSelect1 3 in bits 0-2 and 4-6, every other bit 0
        0xFF, 0xFF, 0xFF, 0x7F, // 4: EncoderUpperLimit[0] 2147483647
        0x00, 0x00, 0x00, 0x80, // 8: EncoderLowerLimit[0] -2147483648
        0xFF, 0xFF, 0xFF, 0x7F, // 12: EncoderUpperLimit[1]
        0x00, 0x00, 0x00, 0x80, // 16: EncoderLowerLimit[1]
    };
    EXPECT_EQ(Packed(Common()), expected);
}

TEST(AxisCommonBlock, DistinctRecordPacksEveryBitInPlace) {
    // Numbers lie lowest byte first and negative ones in two's complement: -1000 is 0xFFFFFC18 and
    // so appears as 18 FC FF FF.
    const std::vector<BYTE> expected = {
        // 0: bits 0-2 ES1[0] 5 (101), bit 3 ES2[0] 1, bits 4-6 ES1[1] 2 (010), bit 7 ES2[1] 0 -> 0x2D;
        // bit 8 CS1 1, bit 9 CS4 1, bit 10 CS2 1, bits 11-12 ES3[0] 2 (10: bit 12),
        // bits 13-14 ES3[1] 3, bit 15 CS3 1 -> 0xF7
        0x2D, 0xF7, 0x00, 0x00, 0xE8, 0x03, 0x00, 0x00, // 4: EncoderUpperLimit[0] 1000
        0x18, 0xFC, 0xFF, 0xFF,                         // 8: EncoderLowerLimit[0] -1000
        0xD0, 0x07, 0x00, 0x00,                         // 12: EncoderUpperLimit[1] 2000
        0x30, 0xF8, 0xFF, 0xFF,                         // 16: EncoderLowerLimit[1] -2000
    };
    EXPECT_EQ(Packed(Distinct()), expected);
    // The other direction: a record built from these bytes must pack like the one built through
    // the setters, so reading and writing agree on every bit position.
    const StructAxisCommonParam block = BlockOf(expected);
    ExpectSame(Common(&block), Distinct());
}

TEST(AxisCommonBlock, ItemsAreMaskedToTheirBits) {
    Common c;
    c.SetEncoderSelect1(0, 9); // 1001: bits 0-2 keep 001
    // Clears the default 3 of the second encoder, which would add 0x30 to the word. What is left
    // is 1 | 3 << 13, or 0x6001.
    c.SetEncoderSelect1(1, 0);
    c.SetEncoderSelect3(1, 3);
    const std::vector<BYTE> bytes = Packed(c);
    EXPECT_EQ(I32At(bytes, 0), 0x1 | (3 << 13));
    // The accessors neither check nor mask.
    EXPECT_EQ(c.GetEncoderSelect1(0), 9u);
}

TEST(AxisCommonBlock, ReservedBitsReadBackZero) {
    std::vector<BYTE> bytes(20, 0xFF);
    const StructAxisCommonParam block = BlockOf(bytes);
    const Common c(&block);
    // With every bit set, each field reads as its largest pattern: 7 for three bits, 3 for two
    // bits, and -1 for a limit, because limits are signed 32-bit numbers.
    EXPECT_EQ(c.GetEncoderSelect1(0), 7u);
    EXPECT_EQ(c.GetEncoderSelect3(1), 3u);
    EXPECT_EQ(c.GetEncoderUpperLimit(1), -1);
    // Bits 16-31 of the flag word are reserved.
    EXPECT_EQ(I32At(Packed(c), 0), 0x0000FFFF);
}

TEST(AxisCommonBlock, EncoderIndexOutsideTheTwoEncodersReadsZeroAndStoresNothing) {
    Common c = Distinct();
    // -1 and 2 are the nearest indices on either side of the valid 0 and 1.
    for (int encoder : {-1, 2}) {
        EXPECT_EQ(c.GetEncoderSelect1(encoder), 0u);
        EXPECT_EQ(c.GetEncoderUpperLimit(encoder), 0);
        c.SetEncoderSelect1(encoder, 1);
        c.SetEncoderUpperLimit(encoder, 1);
        c.SetEncoderLowerLimit(encoder, 1);
        c.SetEncoderSelect2(encoder, 1);
        c.SetEncoderSelect3(encoder, 1);
    }
    // The whole block is compared, so a write that landed in a neighbouring item holding another
    // value would show.
    ExpectSame(c, Distinct());
}

TEST(AxisCommonLegacy, Class0RecordGivesOnlyTheFirstEncoderSelection) {
    Common::StructCommonParamClass0 record;
    // The filler differs from zero, so a byte taken from the wrong place would upset the
    // comparison with a default record that has one item changed.
    std::memset(record.bytes, 0x11, sizeof record.bytes);
    record.bytes[2] = 0x02; // 2: EncoderSelect1[0], 16 bits unsigned
    record.bytes[3] = 0x00;
    const Common c(&record);
    EXPECT_EQ(c.GetEncoderSelect1(0), 2u);
    Common expected;
    expected.SetEncoderSelect1(0, 2);
    ExpectSame(c, expected);
    // 3 is the construction default, kept because this layout has nothing for the second encoder.
    EXPECT_EQ(c.GetEncoderSelect1(1), 3u);
}

TEST(AxisCommonLegacy, Class2RecordGivesTheFirstEncoderAndTwoChoices) {
    Common::StructCommonParamClass2 record;
    std::vector<BYTE> b(40, 0x77);    // 20, 24 and 32-39 are not read
    testsupport::PutI32(b, 0, 4);     // 0: EncoderSelect1[0]
    testsupport::PutI32(b, 4, 1);     // 4: EncoderSelect2[0]
    testsupport::PutI32(b, 8, 500);   // 8: EncoderUpperLimit[0]
    testsupport::PutI32(b, 12, -500); // 12: EncoderLowerLimit[0]
    testsupport::PutI32(b, 16, 1);    // 16: CommonSelect1
    testsupport::PutI32(b, 28, 1);    // 28: CommonSelect2
    std::memcpy(record.bytes, b.data(), b.size());
    Common expected;
    expected.SetEncoderSelect1(0, 4);
    expected.SetEncoderSelect2(0, 1);
    expected.SetEncoderUpperLimit(0, 500);
    expected.SetEncoderLowerLimit(0, -500);
    expected.SetCommonSelect1(1);
    expected.SetCommonSelect2(1);
    const Common c(&record);
    ExpectSame(c, expected);
    // This layout has no EncoderSelect3 either; the item keeps its default 0 and takes nothing
    // from the 0x77 filler.
    EXPECT_EQ(c.GetEncoderSelect3(0), 0u);
}

TEST(AxisCommonLegacy, RecordEndingBeforeItsLastReadByteFails) {
    Common::StructCommonParamClass2 record;
    record.bytes[0] = 0x55;
    // CommonSelect2 occupies bytes 28 to 31, so 31 bytes end one short of it.
    EXPECT_THROW(testsupport::Load(std::vector<BYTE>(31, 1), [&](CArchive& ar) { record.Load(ar); }),
                 CArchiveException);
    // The last field read ends at 32: the bytes after it may be missing.
    testsupport::Load(std::vector<BYTE>(32, 1), [&](CArchive& ar) { record.Load(ar); });
    EXPECT_EQ(record.bytes[28], 1);
    // Bytes that the input did not supply read as 0.
    EXPECT_EQ(record.bytes[32], 0);
    Common::StructCommonParamClass0 record0;
    // The one item of this layout lies in bytes 2 and 3; three bytes cut it in half.
    EXPECT_THROW(testsupport::Load(std::vector<BYTE>(3, 1), [&](CArchive& ar) { record0.Load(ar); }),
                 CArchiveException);
}

TEST(AxisCommonArchive, RecordSizeFollowsTheVersionGates) {
    struct SizeCase {
        int version;
        size_t bytes;
    };
    // Both sides of each gate are tried, at four bytes an item: nine items make 36, CommonSelect2
    // makes 40, the two EncoderSelect3 make 48, CommonSelect3 and CommonSelect4 make 56. A version
    // of -1 writes the full form.
    const SizeCase cases[] = {{0x300, 36}, {0x321, 36}, {0x322, 40}, {0x426, 40},
                              {0x427, 48}, {0x440, 48}, {0x441, 56}, {-1, 56}};
    Common c = Distinct();
    // Leaving the version out is not the same as passing -1: it gives the short 36-byte form.
    EXPECT_EQ(testsupport::Store([&](CArchive& ar) { c.Serialize(ar); }).size(), 36u);
    for (const SizeCase& k : cases)
        EXPECT_EQ(testsupport::Store([&](CArchive& ar) { c.Serialize(ar, k.version); }).size(), k.bytes)
            << std::hex << k.version;
}

TEST(AxisCommonArchive, WholeRecordAt0x441) {
    const Common c = Distinct();
    const std::vector<BYTE> bytes =
        testsupport::Store([&](CArchive& ar) { const_cast<Common&>(c).Serialize(ar, 0x441); });
    // The archive order is not the block order. Selections go encoder by encoder, and each item
    // takes a full 32 bits, even those that have a single bit in the block.
    const int32_t expected[] = {
        5,     // 0: EncoderSelect1[0]
        1,     // 4: EncoderSelect2[0]
        2,     // 8: EncoderSelect1[1]
        0,     // 12: EncoderSelect2[1]
        1000,  // 16: EncoderUpperLimit[0]
        -1000, // 20: EncoderLowerLimit[0]
        2000,  // 24: EncoderUpperLimit[1]
        -2000, // 28: EncoderLowerLimit[1]
        1,     // 32: CommonSelect1
        1,     // 36: CommonSelect2, from 0x322
        2,     // 40: EncoderSelect3[0], from 0x427
        3,     // 44: EncoderSelect3[1]
        1,     // 48: CommonSelect3, from 0x441
        1,     // 52: CommonSelect4
    };
    // Stops the test on a wrong size, because the loop below reads as many bytes as the table has.
    ASSERT_EQ(bytes.size(), sizeof expected);
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(I32At(bytes, 4 * i), expected[i]) << "offset " << 4 * i;
    Common loaded;
    testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar, 0x441); });
    ExpectSame(loaded, c);
}

TEST(AxisCommonArchive, GatedItemsKeepTheirValuesWhenAnOlderRecordLoads) {
    Common c = Distinct();
    const std::vector<BYTE> bytes = testsupport::Store([&](CArchive& ar) { c.Serialize(ar, 0x321); });
    // The target is prepared so that each outcome shows: EncoderSelect1[0] must change from 0 to
    // the stored 5, the two common selections must stay 0 although the source had 1, and
    // EncoderSelect3[1] must stay 3 where a reset would give 0.
    Common loaded = Distinct();
    loaded.SetEncoderSelect1(0, 0);
    loaded.SetCommonSelect2(0);
    loaded.SetCommonSelect4(0);
    testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar, 0x321); });
    EXPECT_EQ(loaded.GetEncoderSelect1(0), 5u);
    EXPECT_EQ(loaded.GetCommonSelect2(), 0u);
    EXPECT_EQ(loaded.GetCommonSelect4(), 0u);
    EXPECT_EQ(loaded.GetEncoderSelect3(1), 3u);
}

TEST(AxisCommonArchive, TruncatedRecordFailsWithEndOfFile) {
    Common c = Distinct();
    std::vector<BYTE> bytes = testsupport::Store([&](CArchive& ar) { c.Serialize(ar, 0x441); });
    // One byte less cuts into CommonSelect4, the last item at offset 52.
    bytes.resize(bytes.size() - 1);
    Common loaded;
    // A try block is used because EXPECT_THROW checks the type alone, and the cause matters here.
    try {
        testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar, 0x441); });
        FAIL() << "a short record loaded";
    } catch (CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
}

TEST(AxisCommonCopy, CopyAndCloneTakeEveryItem) {
    Common c;
    c.Copy(Distinct());
    ExpectSame(c, Distinct());
    // Clone hands a new object to the caller, who must delete it.
    Common* clone = c.Clone();
    ExpectSame(*clone, Distinct());
    delete clone;
}

class AxisCommonCompare : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }
    static std::string Text(UINT id) { return LoadResourceText(id).str(); }
    // Lists are one text with entries split by line feeds. Each pass drops the first entry: for
    // "a\nb\nc" and index 1 the rest is "b\nc" and the result "b". An index past the end gives the
    // last entry, since a failed find plus 1 wraps to 0 and leaves the text as it is.
    static std::string Entry(UINT list, int index) {
        std::string text = Text(list);
        for (int i = 0; i < index; ++i)
            text = text.substr(text.find('\n') + 1);
        return text.substr(0, text.find('\n'));
    }
    static std::vector<std::string> Compare(const Common& project, const Common& module) {
        std::vector<CString> lines;
        // The return value is true for equal and for differing records alike; the difference is
        // told by the lines alone.
        EXPECT_TRUE(project.Compare(&module, lines));
        std::vector<std::string> out;
        for (const CString& l : lines)
            out.push_back(l.str());
        return out;
    }
};

TEST_F(AxisCommonCompare, EqualRecordsGiveTheNoDifferenceLine) {
    EXPECT_EQ(Compare(Distinct(), Distinct()), (std::vector<std::string>{Text(13166), ""}));
}

TEST_F(AxisCommonCompare, LinesBeginWithATabAndABlankInReportOrder) {
    Common module = Distinct();
    // The changes are made in another order than the expected lines, which shows that the report
    // follows its own item order.
    module.SetEncoderLowerLimit(1, 7);
    module.SetEncoderSelect1(0, 1);
    module.SetEncoderSelect3(1, 0);
    module.SetCommonSelect4(0);
    CString count;
    count.Format(Text(13158).c_str(), 4);
    // In each line the project's value comes first and the module's second.
    const std::vector<std::string> expected = {
        "\t " + Text(13137) + ": " + Entry(13115, 5) + " vs. " + Entry(13115, 1),
        "\t " + Text(13144) + ": -2000 vs. 7",
        "\t " + Text(13148) + ": 3 vs. 0", // shown as a number
        "\t " + Text(13150) + ": " + Entry(19421, 1) + " vs. " + Entry(19421, 0),
        "",
        count.str(),
        "",
    };
    EXPECT_EQ(Compare(Distinct(), module), expected);
}

TEST_F(AxisCommonCompare, ListsHoldAnEntryForEveryValueOfTheirBits) {
    // The number of entries follows from the field width: three bits need 8, one bit needs 2.
    // Fewer would leave a storable value without a text.
    const struct {
        UINT list;
        int entries;
    } lists[] = {{13115, 8}, {13116, 2}, {13117, 2}, {13189, 2}, {19419, 2}, {19421, 2}};
    for (const auto& l : lists) {
        const std::string text = Text(l.list);
        EXPECT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1, l.entries) << l.list;
    }
    // These are fourteen labels in a row, as many as a full archived record has items.
    for (UINT label = 13137; label <= 13150; ++label)
        EXPECT_FALSE(Text(label).empty()) << label;
}

} // namespace
