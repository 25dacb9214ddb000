/*
 * Checks the two containers that keep records per axis, one for basic parameters alone and one for
 * a whole module with positioning data and a common record. Each axis gets a value of its own, and
 * the tests then cut slices out of the container's image and compare them with what the single
 * record packs, so a record in the wrong slot shows. The image keeps its full length for eight
 * axes, with zeros in the slots of axes that are not there. Archives start with the axis count,
 * and a load that fails must leave the container as it was.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ArchiveBytes.h"
#include "TestBytes.h"
#include "axis/data/MultiAxisBasicParam.h"
#include "axis/data/MultiAxisData.h"

namespace {

// The sizes give the offsets used below: eight basic blocks take 1088 bytes, so positioning data
// starts at 20 + 1088 = 1108 and the whole image ends at 1108 + 8 * 9600 = 77908. At 24 bytes a
// step, 9600 bytes hold 400 steps.
constexpr size_t kBasic = 136;
constexpr size_t kCommon = 20;
constexpr size_t kProfile = 9600;

// The module type does not show in this block: records of type 14 and of type 257 are expected to
// pack alike. Tests that care about it ask GetModuleType as well.
std::vector<BYTE> BasicBlock(const CAxisBasicParam& b) {
    const StructAxisBasicParam* block = b;
    return std::vector<BYTE>(block->bytes, block->bytes + kBasic);
}
std::vector<BYTE> CommonBlock(const CAxisCommonParam& c) {
    const StructAxisCommonParam* block = c;
    return std::vector<BYTE>(block->bytes, block->bytes + kCommon);
}
std::vector<BYTE> ProfileBlock(const CAxisProfileData& p) {
    const StructAxisProfileData* block = p;
    return std::vector<BYTE>(block->bytes, block->bytes + kProfile);
}
// Nothing is checked against the image length; offset plus size must lie inside it.
std::vector<BYTE> Slice(const BYTE* image, size_t offset, size_t size) {
    return std::vector<BYTE>(image + offset, image + offset + size);
}

// A record that differs from the defaults in an item of its own.
CAxisBasicParam Marked(int mark) {
    CAxisBasicParam b;
    // Marked(3) gets the limit 1003, so neighbouring axes never pack alike.
    b.SetSoftUpperLimit(1000 + mark);
    return b;
}

std::vector<BYTE> StoredBasics(CMultiAxisBasicParam& m) {
    return testsupport::Store([&](CArchive& ar) { m.Serialize(ar); });
}

TEST(AxisMultiBasic, NewContainerHoldsEightRecordsOfModuleType14) {
    CMultiAxisBasicParam m;
    EXPECT_EQ(m.GetAxisCount(), 8);
    for (int i = 0; i < 8; ++i) {
        ASSERT_NE(m.GetAxis(i), nullptr);
        EXPECT_EQ(m.GetAxis(i)->GetModuleType(), 14);
    }
    EXPECT_EQ(m.GetAxis(8), nullptr);
    EXPECT_EQ(m.GetAxis(-1), nullptr);
    // The record passed is a valid one, so it is the index that makes the call fail.
    EXPECT_FALSE(m.SetAxis(8, &m.GetAxis(0)[0]));
    m.ClearAxes();
    EXPECT_EQ(m.GetAxis(0), nullptr);
    // Index 0 is in range, but there is no source record, and the container's own records are
    // gone.
    EXPECT_FALSE(m.SetAxis(0, nullptr));
}

TEST(AxisMultiBasic, ShrinkingKeepsTheFirstRecordsAndGrowingAddsConstructionDefaults) {
    CMultiAxisBasicParam m;
    for (int i = 0; i < 8; ++i) {
        const CAxisBasicParam mark = Marked(i);
        ASSERT_TRUE(m.SetAxis(i, &mark));
    }
    // Shrinking drops records 4 to 7 for good; growing again builds new ones and does not bring
    // the marks back.
    m.SetAxisCount(4);
    EXPECT_EQ(m.GetAxis(4), nullptr);
    EXPECT_EQ(BasicBlock(*m.GetAxis(3)), BasicBlock(Marked(3)));
    m.SetAxisCount(8);
    EXPECT_EQ(BasicBlock(*m.GetAxis(3)), BasicBlock(Marked(3)));
    const CAxisBasicParam constructed;
    EXPECT_EQ(BasicBlock(*m.GetAxis(4)), BasicBlock(constructed));
    // An added record must match a plainly constructed one in its module type too, which the block
    // comparison cannot tell.
    EXPECT_EQ(m.GetAxis(4)->GetModuleType(), constructed.GetModuleType());
}

TEST(AxisMultiBasic, ImagePlacesRecordIAt136TimesI) {
    CMultiAxisBasicParam m;
    for (int i = 0; i < 8; ++i) {
        const CAxisBasicParam mark = Marked(i);
        m.SetAxis(i, &mark);
    }
    // Begin and end of the range come from two calls, so MakePLCImage must return the same buffer
    // while the container is unchanged.
    std::vector<BYTE> image(m.MakePLCImage(), m.MakePLCImage() + 1088);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(Slice(image.data(), kBasic * i, kBasic), BasicBlock(Marked(static_cast<int>(i)))) << i;

    // The second argument sets how many records are taken from the image; three of them lie in its
    // first 408 bytes.
    const CMultiAxisBasicParam back(image.data(), 3);
    EXPECT_EQ(back.GetAxisCount(), 3);
    EXPECT_EQ(BasicBlock(*back.GetAxis(2)), BasicBlock(Marked(2)));
    EXPECT_EQ(back.GetAxis(2)->GetModuleType(), 14);
    const BYTE* packed = back.MakePLCImage();
    // The slots of the five absent axes are packed as zeros, not as default records.
    EXPECT_EQ(Slice(packed, 3 * kBasic, 5 * kBasic), std::vector<BYTE>(5 * kBasic, 0));
}

TEST(AxisMultiBasic, StoredFourRecordsLoadAsFourOfModuleType14) {
    CMultiAxisBasicParam four;
    four.SetAxisCount(4);
    for (int i = 0; i < 4; ++i) {
        CAxisBasicParam mark = Marked(i);
        // Stored with another type on purpose: the 14 found after loading cannot have come from
        // these records.
        mark.SetModuleType(257, FALSE);
        four.SetAxis(i, &mark);
    }
    const std::vector<BYTE> bytes = StoredBasics(four);
    EXPECT_EQ(testsupport::I32At(bytes, 0), 4); // 0: the count, then four records
    CAxisBasicParam one = Marked(0);
    // The length of one record is measured, not written as a number, so the check on the total
    // tests the layout of the container and not that of the record.
    const size_t recordSize = testsupport::Store([&](CArchive& ar) { one.Serialize(ar); }).size();
    EXPECT_EQ(bytes.size(), 4 + 4 * recordSize);

    CMultiAxisBasicParam loaded;
    testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetAxisCount(), 4);
    EXPECT_EQ(loaded.GetAxis(4), nullptr);
    EXPECT_EQ(BasicBlock(*loaded.GetAxis(3)), BasicBlock(Marked(3)));
    EXPECT_EQ(loaded.GetAxis(3)->GetModuleType(), 14);

    // The same records must also survive when a version is passed, provided that storing and
    // loading pass the same one.
    const std::vector<BYTE> versioned = testsupport::Store([&](CArchive& ar) { four.Serialize(ar, 0x456); });
    CMultiAxisBasicParam loadedVersioned;
    testsupport::Load(versioned, [&](CArchive& ar) { loadedVersioned.Serialize(ar, 0x456); });
    EXPECT_EQ(BasicBlock(*loadedVersioned.GetAxis(1)), BasicBlock(Marked(1)));
}

std::vector<std::vector<BYTE>> BadBasicArchives() {
    std::vector<std::vector<BYTE>> bad;
    // 9 is one more than the eight axes a container can hold, and -1 is negative. Nothing follows
    // the count.
    for (int count : {9, -1})
        bad.push_back(testsupport::Store([&](CArchive& ar) { ar << count; }));
    CMultiAxisBasicParam two;
    two.SetAxisCount(2);
    // The first record is complete and the second lacks its last byte, so the failure comes after
    // valid data has been read. A load that wrote straight into the container would already have
    // changed it.
    std::vector<BYTE> truncated = StoredBasics(two);
    truncated.pop_back();
    bad.push_back(truncated);
    return bad;
}

TEST(AxisMultiBasic, BadCountsAndTruncatedRecordsFailAndChangeNothing) {
    for (const std::vector<BYTE>& bytes : BadBasicArchives()) {
        CMultiAxisBasicParam m;
        const CAxisBasicParam mark = Marked(5);
        // Without a mark, a container reset to its defaults would look the same as an untouched
        // one.
        m.SetAxis(5, &mark);
        std::vector<BYTE> before(m.MakePLCImage(), m.MakePLCImage() + 1088);
        EXPECT_THROW(testsupport::Load(bytes, [&](CArchive& ar) { m.Serialize(ar); }), CArchiveException);
        EXPECT_EQ(m.GetAxisCount(), 8);
        EXPECT_EQ(std::vector<BYTE>(m.MakePLCImage(), m.MakePLCImage() + 1088), before);
    }
}

TEST(AxisMultiBasic, CopyBetweenSizesIsExactAndKeepsTheTargetsModuleTypes) {
    CMultiAxisBasicParam eight;
    // Gives the target a type that differs from the 14 of a new container's records, to show whose
    // type is left after the copy.
    for (int i = 0; i < 8; ++i)
        eight.GetAxis(i)->SetModuleType(257, FALSE);
    CMultiAxisBasicParam three;
    three.SetAxisCount(3);
    const CAxisBasicParam mark = Marked(2);
    three.SetAxis(2, &mark);
    eight.Copy(three);
    EXPECT_EQ(eight.GetAxisCount(), 3);
    EXPECT_EQ(eight.GetAxis(3), nullptr);
    EXPECT_EQ(BasicBlock(*eight.GetAxis(2)), BasicBlock(Marked(2)));
    EXPECT_EQ(eight.GetAxis(2)->GetModuleType(), 257);

    CMultiAxisBasicParam small;
    small.SetAxisCount(2);
    // The temporary is destroyed at the end of this statement, so small must own its eight records
    // and not share them.
    small = CMultiAxisBasicParam();
    EXPECT_EQ(small.GetAxisCount(), 8);
    EXPECT_NE(small.GetAxis(7), nullptr);

    // A container whose records were cleared copies as one without records.
    CMultiAxisBasicParam cleared;
    cleared.ClearAxes();
    CMultiAxisBasicParam target;
    target.Copy(cleared);
    EXPECT_EQ(target.GetAxis(0), nullptr);
    // The clone belongs to the caller; the unique_ptr deletes it.
    std::unique_ptr<CMultiAxisBasicParam> clone(three.Clone());
    EXPECT_EQ(clone->GetAxisCount(), 3);
    EXPECT_EQ(BasicBlock(*clone->GetAxis(2)), BasicBlock(Marked(2)));
}

// A whole module whose every part differs from its defaults.
std::unique_ptr<CMultiAxisData> MarkedModule(int count) {
    auto m = std::make_unique<CMultiAxisData>(count);
    for (int i = 0; i < count; ++i) {
        const CAxisBasicParam mark = Marked(i);
        m->SetBasicParam(i, &mark);
        // Both the axis and the step follow i, so that a wrong axis stride and a wrong step stride
        // can each be noticed. Axis 3 holds 503 in its step 3.
        m->GetProfileData(i)->GetStep(i)->SetStepPosition1(500 + i);
    }
    m->GetCommonParam()->SetCommonSelect1(1);
    return m;
}

TEST(AxisMultiData, ImageHoldsTheCommonBlockThenTheBasicBlocksThenThePositioningData) {
    const auto m = MarkedModule(8);
    const BYTE* image = m->MakePLCImage();
    EXPECT_EQ(Slice(image, 0, kCommon), CommonBlock(*m->GetCommonParam()));
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(Slice(image, 20 + kBasic * i, kBasic), BasicBlock(Marked(static_cast<int>(i)))) << i;
        EXPECT_EQ(Slice(image, 1108 + kProfile * i, kProfile),
                  ProfileBlock(*m->GetProfileData(static_cast<int>(i))));
        // Axis i's step i holds 500 + i at its first offset.
        EXPECT_EQ(testsupport::I32At(Slice(image, 1108 + kProfile * i, kProfile), 24 * i),
                  static_cast<int>(500 + i));
    }

    std::vector<BYTE> copy(image, image + 77908);
    // The image is copied first, and a module built from the copy must pack to the same bytes,
    // which covers reading for all three parts at once.
    const CMultiAxisData back(copy.data(), 8);
    EXPECT_EQ(std::vector<BYTE>(back.MakePLCImage(), back.MakePLCImage() + 77908), copy);
}

TEST(AxisMultiData, AllZeroImagePacksAsTheRecordsPackFromZeroBlocks) {
    const std::vector<BYTE> zeros(77908, 0);
    const CMultiAxisData m(zeros.data(), 8);
    const BYTE* image = m.MakePLCImage();
    // The common and basic parts are compared with records built from zero blocks and not with
    // plain zeros, so whatever such a record packs is accepted. The positioning data is expected
    // to be zero.
    const StructAxisCommonParam zeroCommon;
    EXPECT_EQ(Slice(image, 0, kCommon), CommonBlock(CAxisCommonParam(&zeroCommon)));
    const StructAxisBasicParam zeroBasic;
    EXPECT_EQ(Slice(image, 20 + kBasic * 7, kBasic), BasicBlock(CAxisBasicParam(&zeroBasic)));
    EXPECT_EQ(Slice(image, 1108 + kProfile * 7, kProfile), std::vector<BYTE>(kProfile, 0));
}

TEST(AxisMultiData, FewerAxesLeaveTheirSlotsZeroAndIndicesOutsideReachNothing) {
    auto m = MarkedModule(8);
    m->SetAxisCount(2);
    EXPECT_EQ(m->GetBasicParam(2), nullptr);
    EXPECT_EQ(m->GetProfileData(2), nullptr);
    EXPECT_EQ(m->GetProfileData(-1), nullptr);
    EXPECT_FALSE(m->SetBasicParam(2, m->GetBasicParam(0)));
    EXPECT_FALSE(m->SetProfileData(2, m->GetProfileData(0)));
    const BYTE* image = m->MakePLCImage();
    EXPECT_EQ(Slice(image, 20 + 2 * kBasic, 6 * kBasic), std::vector<BYTE>(6 * kBasic, 0));
    EXPECT_EQ(Slice(image, 1108 + 2 * kProfile, 6 * kProfile), std::vector<BYTE>(6 * kProfile, 0));
    // Axis 3 had a mark before the module shrank to two axes. It must come back with construction
    // defaults.
    m->SetAxisCount(4);
    EXPECT_EQ(BasicBlock(*m->GetBasicParam(1)), BasicBlock(Marked(1)));
    EXPECT_EQ(BasicBlock(*m->GetBasicParam(3)), BasicBlock(CAxisBasicParam()));
}

std::vector<BYTE> StoredModule(CMultiAxisData& m) {
    return testsupport::Store([&](CArchive& ar) { m.Serialize(ar); });
}

TEST(AxisMultiData, ArchiveHoldsTheCountThePositioningDataTheBasicRecordsAndTheCommonRecord) {
    auto m = MarkedModule(2);
    const std::vector<BYTE> bytes = StoredModule(*m);
    std::vector<BYTE> expected;
    const auto append = [&](const std::vector<BYTE>& part) {
        expected.insert(expected.end(), part.begin(), part.end());
    };
    // The expected bytes are put together from the parts' own Serialize calls, so this tests their
    // order and nothing inside them. Unlike in the image, the common record comes last. The
    // arguments for the positioning data must match those the module passes.
    append(testsupport::Store([](CArchive& ar) { ar << 2; }));
    for (int i = 0; i < 2; ++i)
        append(testsupport::Store([&](CArchive& ar) { m->GetProfileData(i)->Serialize(ar, FALSE, 0); }));
    for (int i = 0; i < 2; ++i)
        append(testsupport::Store([&](CArchive& ar) { m->GetBasicParam(i)->Serialize(ar); }));
    append(testsupport::Store([&](CArchive& ar) { m->GetCommonParam()->Serialize(ar); }));
    EXPECT_EQ(bytes, expected);

    // Starts with eight axes so that loading has to drop six; comparing whole images also proves
    // their slots zero.
    CMultiAxisData loaded(8);
    testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetAxisCount(), 2);
    EXPECT_EQ(std::vector<BYTE>(loaded.MakePLCImage(), loaded.MakePLCImage() + 77908),
              std::vector<BYTE>(m->MakePLCImage(), m->MakePLCImage() + 77908));
}

TEST(AxisMultiData, BadCountsAndTruncatedRecordsFailAndChangeNothing) {
    std::vector<std::vector<BYTE>> bad;
    for (int count : {9, -1})
        bad.push_back(testsupport::Store([&](CArchive& ar) { ar << count; }));
    // One axis whose positioning data claims 401 steps.
    bad.push_back(testsupport::Store([](CArchive& ar) { ar << 1 << 401; }));
    auto one = MarkedModule(1);
    // The missing byte belongs to the common record, the last one stored. Positioning and basic
    // data have been read whole by then, and still none of it may reach the module.
    std::vector<BYTE> truncated = StoredModule(*one);
    truncated.pop_back();
    bad.push_back(truncated);
    for (const std::vector<BYTE>& bytes : bad) {
        auto m = MarkedModule(8);
        const std::vector<BYTE> before(m->MakePLCImage(), m->MakePLCImage() + 77908);
        EXPECT_THROW(testsupport::Load(bytes, [&](CArchive& ar) { m->Serialize(ar); }), CArchiveException);
        EXPECT_EQ(m->GetAxisCount(), 8);
        EXPECT_EQ(std::vector<BYTE>(m->MakePLCImage(), m->MakePLCImage() + 77908), before);
    }
}

TEST(AxisMultiData, CopyBetweenSizesIsExact) {
    auto eight = MarkedModule(8);
    auto three = MarkedModule(3);
    // Both modules have CommonSelect1 set, so this extra item is what shows that the common record
    // is copied as well.
    three->GetCommonParam()->SetCommonSelect4(1);
    eight->Copy(*three);
    EXPECT_EQ(eight->GetAxisCount(), 3);
    EXPECT_EQ(eight->GetBasicParam(3), nullptr);
    EXPECT_EQ(std::vector<BYTE>(eight->MakePLCImage(), eight->MakePLCImage() + 77908),
              std::vector<BYTE>(three->MakePLCImage(), three->MakePLCImage() + 77908));
    auto small = MarkedModule(1);
    // The source module lives until the end of this statement; what is read afterwards must be a
    // copy. Axis 7 marks step 7 with 507.
    small->Copy(*MarkedModule(8));
    ASSERT_NE(small->GetProfileData(7), nullptr);
    EXPECT_EQ(small->GetProfileData(7)->GetStep(7)->GetStepPosition1(), 507);
    std::unique_ptr<CMultiAxisData> clone(three->Clone());
    EXPECT_EQ(clone->GetCommonParam()->GetCommonSelect4(), 1u);
    EXPECT_EQ(clone->GetAxisCount(), 3);
    CAxisCommonParam common;
    EXPECT_TRUE(clone->SetCommonParam(&common));
    // The clone had two common selections set, so equality with a default record shows that
    // SetCommonParam replaced them.
    EXPECT_EQ(CommonBlock(*clone->GetCommonParam()), CommonBlock(common));
}

} // namespace
