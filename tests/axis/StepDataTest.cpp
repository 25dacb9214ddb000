/*
 * Checks one axis step through each form it takes: the 24-byte packed block, the 58-byte archive
 * record, the class-0 and class-2 records, and copies of the object. DistinctStep supplies a known
 * step and Packed turns a step into its block bytes, so whole steps can be compared in one
 * expectation. Offsets and bit positions are spelled out as literals, which makes a change of
 * layout fail here even when storing and loading still agree with each other. The last test covers
 * Compare, which needs the library loaded for its text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "TestBytes.h"
#include "axis/data/AxisProfileStepData.h"
#include "foundation/ResourceText.h"

namespace {

using Step = CAxisProfileStepData;
using testsupport::I32At;
using testsupport::U16At;

// The step converts itself to a pointer to its block. The bytes are copied out, so the result
// stays valid after a temporary step such as DistinctStep() is gone.
std::vector<BYTE> Packed(const Step& s) {
    const StructAxisProfileStep* block = s;
    return std::vector<BYTE>(block->bytes, block->bytes + StructAxisProfileStep::kSize);
}

// Each item a value of its own, all inside their widths.
Step DistinctStep() {
    Step s;
    // -100000 needs a signed item, and 3000000000 lies above 2147483647, so a speed handled as
    // signed would show.
    s.SetStepPosition1(-100000);
    s.SetStepPosition2(250000);
    s.SetStepSpeed(3000000000u);
    s.SetStepValue2(0x1234);
    s.SetStepValue1(0xFEDC);
    s.SetStepAxisMask(0x1FF);
    s.SetStepSelect10(3);
    s.SetStepValue3(77);
    s.SetStepSelect1(1);
    s.SetStepSelect2(5);
    s.SetStepSelect3(1);
    s.SetStepSelect4(2);
    s.SetStepSelect5(3);
    s.SetStepSelect6(1);
    s.SetStepSelect7(2);
    s.SetStepSelect8(0);
    s.SetStepSelect9(1);
    return s;
}

TEST(AxisStepBlock, DistinctStepPacksEveryItemInPlace) {
    const std::vector<BYTE> expected = {
        0x60,
        0x79,
        0xFE,
        0xFF, // 0: StepPosition1 -100000
        0x90,
        0xD0,
        0x03,
        0x00, // 4: StepPosition2 250000
        0x00,
        0x5E,
        0xD0,
        0xB2, // 8: StepSpeed 3000000000
        0x34,
        0x12, // 12: StepValue2
        0xDC,
        0xFE, // 14: StepValue1
        0xFF,
        0x01, // 16: StepAxisMask 0x1FF, whole
        0x03,
        0x00, // 18: StepSelect10
        0x4D,
        0x00, // 20: StepValue3 77
        // 22: bit 0 StepSelect1 1, bits 1-3 StepSelect2 5, bit 4 StepSelect3 1, bits 5-6
        // StepSelect4 2, bit 7 StepSelect9 1 -> 0xDB; bits 8-9 StepSelect5 3, bits 10-11
        // StepSelect6 1, bits 12-13 StepSelect7 2, bit 14 StepSelect8 0 -> 0x27
        0xDB,
        0x27,
    };
    EXPECT_EQ(Packed(DistinctStep()), expected);
    // The other direction: a step built from the expected bytes must pack to the same bytes again.
    StructAxisProfileStep block;
    std::memcpy(block.bytes, expected.data(), expected.size());
    EXPECT_EQ(Packed(Step(&block)), expected);
}

TEST(AxisStepBlock, FlagWordOfSelect2Select9AndSelect8) {
    // 7 << 1 is 0x000E, 1 << 7 is 0x0080 and 1 << 14 is 0x4000, together 0x408E. The sum also
    // requires that the other selects of a new step are 0.
    Step s;
    s.SetStepSelect2(7);
    s.SetStepSelect9(1);
    s.SetStepSelect8(1);
    // bits 1-3, bit 7, bit 14
    EXPECT_EQ(U16At(Packed(s), 22), 0x408E);
}

TEST(AxisStepBlock, ItemsAreMaskedAndReservedBit15ReadsBackZero) {
    Step s;
    s.SetStepSelect2(9); // 1001: three bits keep 001
    s.SetStepSelect5(6); // 110: two bits keep 10
    // 9 & 7 is 1, shifted by 1 gives 0x0002; 6 & 3 is 2, shifted by 8 gives 0x0200. The word is
    // 0x0202, with no surplus bit spilling into a neighbouring item.
    EXPECT_EQ(U16At(Packed(s), 22), (1 << 1) | (2 << 8));
    // The mask applies only on packing: the step itself still holds the 9 it was given.
    EXPECT_EQ(s.GetStepSelect2(), 9u);

    StructAxisProfileStep block;
    std::memset(block.bytes, 0xFF, sizeof block.bytes);
    const Step all(&block);
    EXPECT_EQ(all.GetStepSelect2(), 7u);
    EXPECT_EQ(all.GetStepSpeed(), 0xFFFFFFFFu);
    EXPECT_EQ(all.GetStepPosition1(), -1);
    // No item takes up bit 15 on unpacking, so 0xFFFF comes back as 0x7FFF.
    EXPECT_EQ(U16At(Packed(all), 22), 0x7FFF);
}

TEST(AxisStepArchive, RecordIs58BytesInItsOwnOrder) {
    Step s = DistinctStep();
    const std::vector<BYTE> bytes = testsupport::Store([&](CArchive& ar) { s.Serialize(ar, 0x456); });
    // 22 bytes up to StepValue3 and nine selects of 4 bytes make 58. A wrong size ends the test
    // here, before the reads below index into the record.
    ASSERT_EQ(bytes.size(), 58u);
    EXPECT_EQ(I32At(bytes, 0), -100000);                            // 0: StepPosition1
    EXPECT_EQ(I32At(bytes, 4), 250000);                             // 4: StepPosition2
    EXPECT_EQ(static_cast<uint32_t>(I32At(bytes, 8)), 3000000000u); // 8: StepSpeed
    EXPECT_EQ(U16At(bytes, 12), 0x1234);                            // 12: StepValue2
    EXPECT_EQ(U16At(bytes, 14), 0xFEDC);                            // 14: StepValue1
    EXPECT_EQ(U16At(bytes, 16), 0x1FF);                             // 16: StepAxisMask
    EXPECT_EQ(U16At(bytes, 18), 3);                                 // 18: StepSelect10
    EXPECT_EQ(U16At(bytes, 20), 77);                                // 20: StepValue3
    // Here each select is a full 32-bit value in number order, unlike the packed word, where
    // StepSelect9 sits in bit 7 before StepSelect5.
    const int32_t selects[] = {1, 5, 1, 2, 3, 1, 2, 0, 1};          // 22 .. 54: StepSelect1 .. StepSelect9
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(I32At(bytes, 22 + 4 * i), selects[i]) << "offset " << 22 + 4 * i;
    Step loaded;
    testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(Packed(loaded), Packed(s));
    // Storing with the second argument left out gives the same bytes as with 0x456.
    EXPECT_EQ(testsupport::Store([&](CArchive& ar) { s.Serialize(ar); }), bytes);

    // The class-2 record has the archive layout.
    Step::StructProfileStepClass2 record;
    std::memcpy(record.bytes, bytes.data(), bytes.size());
    EXPECT_EQ(Packed(Step(&record)), Packed(s));
}

// This 40-byte layout has its own order of selects, with StepSelect2 first at 16 and StepSelect1
// only at 28. The single value at 36 must reach both StepSelect5 and StepSelect6.
TEST(AxisStepLegacy, Class0RecordFillsSelect5AndSelect6FromOneValue) {
    Step::StructProfileStepClass0 record;
    std::vector<BYTE> b(40, 0);
    testsupport::PutI32(b, 0, -7);      // 0: StepPosition1
    testsupport::PutI32(b, 4, 8);       // 4: StepPosition2
    testsupport::PutI32(b, 8, 9000);    // 8: StepSpeed
    testsupport::PutU16(b, 12, 0xABCD); // 12: StepValue2, unsigned
    testsupport::PutU16(b, 14, 11);     // 14: StepValue1
    testsupport::PutI32(b, 16, 4);      // 16: StepSelect2
    testsupport::PutI32(b, 20, 1);      // 20: StepSelect3
    testsupport::PutI32(b, 24, 3);      // 24: StepSelect4
    testsupport::PutI32(b, 28, 1);      // 28: StepSelect1
    testsupport::PutI32(b, 32, 1);      // 32: StepSelect8
    testsupport::PutI32(b, 36, 2);      // 36: StepSelect5 and StepSelect6
    std::memcpy(record.bytes, b.data(), b.size());
    const Step s(&record);
    EXPECT_EQ(s.GetStepPosition1(), -7);
    EXPECT_EQ(s.GetStepPosition2(), 8);
    EXPECT_EQ(s.GetStepSpeed(), 9000u);
    EXPECT_EQ(s.GetStepValue2(), 0xABCD);
    EXPECT_EQ(s.GetStepValue1(), 11);
    EXPECT_EQ(s.GetStepSelect2(), 4u);
    EXPECT_EQ(s.GetStepSelect3(), 1u);
    EXPECT_EQ(s.GetStepSelect4(), 3u);
    EXPECT_EQ(s.GetStepSelect1(), 1u);
    EXPECT_EQ(s.GetStepSelect8(), 1u);
    EXPECT_EQ(s.GetStepSelect5(), 2u);
    EXPECT_EQ(s.GetStepSelect6(), 2u);
    // A class-0 step has none of these.
    EXPECT_EQ(s.GetStepAxisMask(), 0);
    EXPECT_EQ(s.GetStepSelect10(), 0);
    EXPECT_EQ(s.GetStepValue3(), 0);
    EXPECT_EQ(s.GetStepSelect7(), 0u);
    EXPECT_EQ(s.GetStepSelect9(), 0u);
}

TEST(AxisStepLegacy, TruncatedRecordsFailWithEndOfFile) {
    Step::StructProfileStepClass0 record0;
    Step::StructProfileStepClass2 record2;
    // Each input is one byte short, 39 of 40 and 57 of 58, so only the last read can run out.
    EXPECT_THROW(testsupport::Load(std::vector<BYTE>(39, 1), [&](CArchive& ar) { record0.Load(ar); }),
                 CArchiveException);
    EXPECT_THROW(testsupport::Load(std::vector<BYTE>(57, 1), [&](CArchive& ar) { record2.Load(ar); }),
                 CArchiveException);
    Step s;
    EXPECT_THROW(testsupport::Load(std::vector<BYTE>(57, 1), [&](CArchive& ar) { s.Serialize(ar); }),
                 CArchiveException);
}

TEST(AxisStepCopy, CopyCloneAndAssignTakeEveryItem) {
    Step s;
    s.Copy(DistinctStep());
    EXPECT_EQ(Packed(s), Packed(DistinctStep()));
    // Clone hands back a new object that the caller must delete.
    Step* clone = s.Clone();
    EXPECT_EQ(Packed(*clone), Packed(DistinctStep()));
    delete clone;
    Step t;
    // The source is a temporary, gone before the next line, so t must hold the values itself.
    t = DistinctStep();
    EXPECT_EQ(Packed(t), Packed(DistinctStep()));
}

class AxisStepCompare : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }
};

TEST_F(AxisStepCompare, OneLinePerDifferingStepAndNoneForUncomparedItems) {
    std::vector<CString> lines;
    Step module = DistinctStep();
    // Not compared.
    module.SetStepSelect1(0);
    module.SetStepSelect4(0);
    module.SetStepSelect8(1);
    module.SetStepSelect9(0);
    // True means that no compared item differs; the four selects changed above add no line.
    EXPECT_TRUE(DistinctStep().Compare(3, &module, lines));
    EXPECT_TRUE(lines.empty());

    module.SetStepSpeed(1);
    module.SetStepSelect10(0);
    // Speed and StepSelect10 both differ, yet the step gets one line, not one per item.
    EXPECT_FALSE(DistinctStep().Compare(3, &module, lines));
    CString expected;
    // The 3 passed to Compare is the number shown in the line, which starts with a tab.
    expected.Format(LoadResourceText(13160).GetString(), 3);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].str(), "\t" + expected.str());
}

} // namespace
