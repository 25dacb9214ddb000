/*
 * Checks the table of positioning steps in the forms it can take: a packed block of 9600 bytes, an
 * archive record with a count in front, and a list of text lines naming the differences between
 * two tables. The packed block doubles as the measure of equality, so tests pack a table before
 * and after a load, copy or failure and compare the bytes. A table's step count and the steps it
 * really holds can differ after a short load, and several tests rest on that. The comparison tests
 * need the library loaded for its texts.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "TestBytes.h"
#include "axis/data/AxisProfileData.h"
#include "foundation/ResourceText.h"

namespace {

using Profile = CAxisProfileData;
using Step = CAxisProfileStepData;

std::vector<BYTE> Packed(const Profile& p) {
    // The profile converts to a pointer to its packed block; the bytes are copied out so that they
    // can be compared later.
    const StructAxisProfileData* block = p;
    return std::vector<BYTE>(block->bytes, block->bytes + StructAxisProfileData::kSize);
}

Step StepWith(LONG position) {
    Step s;
    s.SetStepPosition1(position);
    // A second field besides the position, so that the flag word at the end of the packed step is
    // filled too: 3 << 1 gives 6.
    s.SetStepSelect2(3);
    return s;
}

// `count` steps in the archive record: the count, then the steps' records.
std::vector<BYTE> Archive(int count) {
    return testsupport::Store([&](CArchive& ar) {
        ar << count;
        for (int i = 0; i < count; ++i) {
            Step s = StepWith(i + 1);
            s.Serialize(ar);
        }
    });
}

TEST(AxisProfileBlock, DefaultDataPacksToZerosAndStepsSitAt24EachApart) {
    Profile p;
    EXPECT_EQ(p.GetStepCount(), 400);
    // 400 steps of 24 bytes make 9600.
    EXPECT_EQ(Packed(p), std::vector<BYTE>(9600, 0));
    p.SetStep(0, StepWith(5));
    p.SetStep(399, StepWith(-2));
    const std::vector<BYTE> bytes = Packed(p);
    EXPECT_EQ(testsupport::I32At(bytes, 0), 5);         // step 0 at 0
    EXPECT_EQ(testsupport::U16At(bytes, 22), 3 << 1);   // its flag word
    EXPECT_EQ(testsupport::I32At(bytes, 399 * 24), -2); // step 399 at 9576
    EXPECT_EQ(testsupport::U16At(bytes, 399 * 24 + 22), 3 << 1);

    auto block = std::make_unique<StructAxisProfileData>();
    std::memcpy(block->bytes, bytes.data(), bytes.size());
    // Unpacking and packing again must give the same bytes, which covers the way back from the
    // block.
    const Profile back(block.get());
    EXPECT_EQ(Packed(back), bytes);
}

TEST(AxisProfileSteps, SetStepCountRebuildsOnlyOnAChange) {
    Profile p;
    p.SetStep(7, StepWith(9));
    p.SetStepCount(400);
    EXPECT_EQ(p.GetStep(7)->GetStepPosition1(), 9);
    // A new count throws away all steps, even those inside the new range: step 7 loses its 9.
    // Valid indices now run from 0 to 49.
    p.SetStepCount(50);
    EXPECT_EQ(p.GetStepCount(), 50);
    EXPECT_EQ(p.GetStep(7)->GetStepPosition1(), 0);
    EXPECT_EQ(p.GetStep(50), nullptr);
    EXPECT_EQ(p.GetStep(-1), nullptr);
    EXPECT_FALSE(p.SetStep(50, StepWith(1)));
}

TEST(AxisProfileArchive, StoresTheHeldStepsAt58BytesEach) {
    Profile p;
    p.SetStep(1, StepWith(42));
    const std::vector<BYTE> bytes =
        testsupport::Store([&](CArchive& ar) { p.Serialize(ar, FALSE, 2, 0x456); });
    ASSERT_EQ(bytes.size(), 4u + 400u * 58u);
    EXPECT_EQ(testsupport::I32At(bytes, 0), 400);     // 0: number of steps
    EXPECT_EQ(testsupport::I32At(bytes, 4 + 58), 42); // 62: step 1's StepPosition1
    Profile loaded;
    testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar, FALSE, 2); });
    EXPECT_EQ(Packed(loaded), Packed(p));
}

TEST(AxisProfileArchive, LoadingFewerStepsKeepsTheCountAndReachesNoMissingStep) {
    Profile p;
    testsupport::Load(Archive(3), [&](CArchive& ar) { p.Serialize(ar, FALSE, 0); });
    // The count stays 400 although three steps are held. Code that walks the table up to
    // GetStepCount() therefore has to check each step for null.
    EXPECT_EQ(p.GetStepCount(), 400);
    ASSERT_NE(p.GetStep(2), nullptr);
    EXPECT_EQ(p.GetStep(2)->GetStepPosition1(), 3);
    EXPECT_EQ(p.GetStep(3), nullptr);
    EXPECT_FALSE(p.SetStep(3, StepWith(1)));
    // Only three steps are packed.
    const std::vector<BYTE> bytes = Packed(p);
    EXPECT_EQ(testsupport::I32At(bytes, 2 * 24), 3);
    // The three steps fill 3 * 24 = 72 bytes; the places of the steps not held are packed as
    // zeros.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 3 * 24, bytes.end()), std::vector<BYTE>(9600 - 72, 0));

    // A copy is exact: the count and the three steps.
    Profile copy;
    copy.Copy(p);
    EXPECT_EQ(copy.GetStepCount(), 400);
    EXPECT_EQ(copy.GetStep(3), nullptr);
    EXPECT_EQ(Packed(copy), bytes);
    // The clone belongs to the caller, so it goes into a smart pointer at once.
    std::unique_ptr<Profile> clone(p.Clone());
    EXPECT_EQ(clone->GetStep(3), nullptr);
    // A full table copied onto the short one gets all its steps back.
    p.Copy(Profile());
    EXPECT_NE(p.GetStep(399), nullptr);
}

TEST(AxisProfileArchive, LegacyStepsOfClass0And2AndNoneForAnotherClass) {
    // A class 0 step takes 40 bytes in the archive, against 58 in the current record.
    const std::vector<BYTE> class0 = testsupport::Store([&](CArchive& ar) {
        ar << 2;
        for (int i = 0; i < 2; ++i) {
            std::vector<BYTE> record(40, 0);
            testsupport::PutI32(record, 0, 100 + i); // 0: StepPosition1
            testsupport::PutI32(record, 36, 1);      // 36: StepSelect5 and StepSelect6
            ar.Write(record.data(), 40);
        }
    });
    Profile p;
    testsupport::Load(class0, [&](CArchive& ar) { p.Serialize(ar, TRUE, 0); });
    ASSERT_NE(p.GetStep(1), nullptr);
    EXPECT_EQ(p.GetStep(1)->GetStepPosition1(), 101);
    EXPECT_EQ(p.GetStep(1)->GetStepSelect6(), 1u);
    EXPECT_EQ(p.GetStep(2), nullptr);

    Profile q;
    // Class 2 legacy data are read from the same step records as current data, so the normal
    // archive helper serves here.
    testsupport::Load(Archive(2), [&](CArchive& ar) { q.Serialize(ar, TRUE, 2); });
    EXPECT_EQ(q.GetStep(1)->GetStepPosition1(), 2);

    Profile r;
    // The archive holds a count of 5 and no steps. Class 1 has no legacy steps to read, so this
    // does not fail, and the table ends up without even step 0.
    testsupport::Load(testsupport::Store([](CArchive& ar) { ar << 5; }),
                      [&](CArchive& ar) { r.Serialize(ar, TRUE, 1); });
    EXPECT_EQ(r.GetStep(0), nullptr);
}

TEST(AxisProfileArchive, BadCountsAndTruncatedStepsFailAndChangeNothing) {
    std::vector<std::vector<BYTE>> bad;
    // The nearest counts on either side of the permitted range of 0 to 400.
    for (int count : {-1, 401})
        bad.push_back(testsupport::Store([&](CArchive& ar) { ar << count; }));
    std::vector<BYTE> truncated = Archive(3);
    // Leaves two whole steps and a third that lacks its last byte, so the failure comes after good
    // steps have been read.
    truncated.pop_back();
    bad.push_back(truncated);
    for (BOOL legacy : {FALSE, TRUE})
        for (const std::vector<BYTE>& bytes : bad) {
            Profile p;
            // The truncated record would set step 0 to 1, so the 7 shows whether any of it reached
            // the table.
            p.SetStep(0, StepWith(7));
            const std::vector<BYTE> before = Packed(p);
            EXPECT_THROW(testsupport::Load(bytes, [&](CArchive& ar) { p.Serialize(ar, legacy, 2); }),
                         CArchiveException);
            EXPECT_EQ(p.GetStepCount(), 400);
            EXPECT_NE(p.GetStep(399), nullptr);
            EXPECT_EQ(Packed(p), before);
        }
}

class AxisProfileCompare : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }
    static std::string Text(UINT id) { return LoadResourceText(id).str(); }
    static std::vector<std::string> Compare(const Profile& project, const Profile& module) {
        std::vector<CString> lines;
        // The result is TRUE in tests with differences too, so it does not say that the tables are
        // equal; the lines do.
        EXPECT_TRUE(project.Compare(0, &module, lines));
        std::vector<std::string> out;
        for (const CString& l : lines)
            out.push_back(l.str());
        return out;
    }
};

TEST_F(AxisProfileCompare, StepSelect1AloneGivesNoStepLine) {
    Profile project;
    Profile module;
    // The tables differ in this one field, which does not count as a step difference: the result
    // has no numbered line and no count.
    module.GetStep(4)->SetStepSelect1(1);
    EXPECT_EQ(Compare(project, module), (std::vector<std::string>{Text(13167), ""}));
}

TEST_F(AxisProfileCompare, EachDifferingStepNumberedFromOneThenTheCount) {
    Profile project;
    Profile module;
    // Steps 0 and 4 differ, each in another field, and must be listed as 1 and 5 with a count of
    // 2.
    module.GetStep(0)->SetStepSpeed(10);
    module.GetStep(4)->SetStepValue3(1);
    CString step1, step5, count;
    step1.Format(Text(13160).c_str(), 1);
    step5.Format(Text(13160).c_str(), 5);
    count.Format(Text(13159).c_str(), 2);
    // The order is fixed: a tab-indented line per step, an empty line, the count and a closing
    // empty line.
    EXPECT_EQ(Compare(project, module),
              (std::vector<std::string>{"\t" + step1.str(), "\t" + step5.str(), "", count.str(), ""}));
}

} // namespace
