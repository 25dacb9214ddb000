/*
 * Checks the profile table of up to 400 steps: its count rules, copying, the packed block, the
 * archive with its legacy records, and the text comparison of two tables. Marked makes steps that
 * can be told apart by number, and StepBlock turns a step into bytes, so many checks come down to
 * comparing bytes. Archive tests load either a stored table or the output of CountThenRecords, and
 * a failed load must leave the table as it was. The comparison tests load the library first,
 * because they build the expected lines from resource texts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "LumoRecordSizes.h"
#include "foundation/ResourceText.h"
#include "lumo/data/LumoAxisProfileData.h"

namespace {

using Profile = CLumoAxisProfileData;
using Step = CLumoAxisProfileStepData;

using testsupport::kProfileBytes;
using testsupport::kStepRecord;

// The size of a step in the packed block, where 400 steps take 9600 bytes. An archived step has
// another size, kStepRecord.
constexpr size_t kStepBytes = 24;

// Copies the bytes out, so the result outlives the table and a temporary can be passed.
std::vector<BYTE> Pack(const Profile& p) {
    const BYTE* image = p.GetPLCImage();
    return std::vector<BYTE>(image, image + kProfileBytes);
}

// A step whose every byte in the block is set, marked by `n`.
Step Marked(int n) {
    Step s;
    s.SetPosition(n);
    s.SetPosition10(-n);
    s.SetSpeed(static_cast<DWORD>(1000 + n));
    s.SetValue8(static_cast<WORD>(n));
    s.SetValue7(static_cast<WORD>(n + 1));
    s.SetAxisMask(0x000F);
    // The remainders keep the narrow fields in range: 0 to 4 here, 0 to 7 for Choice1B and 0 to 3
    // for Choice5. Two steps can share these values, but Position still tells them apart.
    s.SetChoice13(static_cast<WORD>(n % 5));
    s.SetValue12(static_cast<WORD>(n * 3));
    s.SetChoice1B(n % 8);
    s.SetChoice5(n % 4);
    s.SetChoice11B(1);
    return s;
}

// GetPLCImage is called twice for one range, which relies on both calls returning the same buffer.
std::vector<BYTE> StepBlock(const Step& s) {
    return std::vector<BYTE>(s.GetPLCImage(), s.GetPLCImage() + 24);
}

// The step block carries every field, so equal blocks mean equal steps for values inside
// their widths.
bool SameStep(const Step& a, const Step& b) {
    return StepBlock(a) == StepBlock(b);
}

// The count and the number of records are independent, so a test can write a count that is out of
// range or that its data does not match.
std::vector<BYTE> CountThenRecords(int32_t count, size_t records, size_t recordSize, BYTE fill = 0) {
    std::vector<BYTE> bytes;
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<BYTE>(static_cast<uint32_t>(count) >> (8 * i)));
    // The size includes the four count bytes already there, so only the records behind them get
    // the fill value.
    bytes.resize(4 + records * recordSize, fill);
    return bytes;
}

} // namespace

TEST(LumoProfileTable, DefaultTableHasFourHundredDefaultSteps) {
    const Profile p;
    EXPECT_EQ(p.GetStepCount(), 400);
    for (int i = 0; i < 400; ++i)
        ASSERT_NE(p.GetStep(i), nullptr) << i;
    EXPECT_EQ(p.GetStep(400), nullptr);
    EXPECT_EQ(p.GetStep(-1), nullptr);
    // A default step packs to zeros, which is why unused slots and default steps look alike in a
    // block.
    EXPECT_EQ(StepBlock(*p.GetStep(399)), std::vector<BYTE>(24, 0));
}

TEST(LumoProfileTable, SetStepAndSetStepCount) {
    Profile p;
    EXPECT_TRUE(p.SetStep(9, Marked(9)));
    EXPECT_FALSE(p.SetStep(400, Marked(1)));
    EXPECT_FALSE(p.SetStep(-1, Marked(1)));
    EXPECT_EQ(StepBlock(*p.GetStep(9)), StepBlock(Marked(9)));

    // The count the table has keeps the steps; another count makes every step new.
    p.SetStepCount(400);
    EXPECT_EQ(StepBlock(*p.GetStep(9)), StepBlock(Marked(9)));
    // Index 9 is still in range at 399, yet its step is reset: shrinking does not keep the leading
    // steps.
    p.SetStepCount(399);
    EXPECT_EQ(p.GetStepCount(), 399);
    EXPECT_EQ(StepBlock(*p.GetStep(9)), StepBlock(Step()));
    EXPECT_EQ(p.GetStep(399), nullptr);

    // Counts are held to the 400 steps a table can pack.
    p.SetStepCount(401);
    EXPECT_EQ(p.GetStepCount(), 400);
    // A negative count becomes 0, and then even index 0 has no step.
    p.SetStepCount(-3);
    EXPECT_EQ(p.GetStepCount(), 0);
    EXPECT_EQ(p.GetStep(0), nullptr);

    // After DeleteSteps the same count makes the steps again.
    Profile q;
    // The table already has 400 steps, so without this call SetStepCount(400) would leave them as
    // they are. With the steps gone, the same count has to build them again.
    q.DeleteSteps();
    EXPECT_EQ(q.GetStep(0), nullptr);
    q.SetStepCount(400);
    EXPECT_NE(q.GetStep(399), nullptr);
}

TEST(LumoProfileTable, CopyCloneAndAssignTakeTheCountAndEveryStep) {
    Profile source;
    // A count other than the default 400 shows that each kind of copy takes the count too.
    source.SetStepCount(3);
    for (int i = 0; i < 3; ++i)
        source.SetStep(i, Marked(i + 1));
    // Marked leaves Choice1A alone, so it is set here to be part of the copy.
    source.GetStep(2)->SetChoice1A(1);
    Profile copied;
    copied.CopyFrom(source);
    Profile assigned;
    assigned = source;
    Profile* clone = source.Clone();
    for (const Profile* p : {static_cast<const Profile*>(&copied), static_cast<const Profile*>(&assigned),
                             static_cast<const Profile*>(clone)}) {
        ASSERT_EQ(p->GetStepCount(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(SameStep(*p->GetStep(i), *source.GetStep(i))) << i;
    }
    // Clone returns a heap object that the caller owns.
    delete clone;
    // Copying a table onto itself must not drop the steps before they are read.
    copied.CopyFrom(copied);
    EXPECT_EQ(copied.GetStepCount(), 3);
}

TEST(LumoProfileBlock, DefaultTablePacksToZerosAndStepsSitAtTheirSlots) {
    EXPECT_EQ(Pack(Profile()), std::vector<BYTE>(kProfileBytes, 0));

    Profile p;
    p.SetStep(0, Marked(1));
    p.SetStep(399, Marked(400));
    const std::vector<BYTE> block = Pack(p);
    std::vector<BYTE> expected(kProfileBytes, 0);
    const std::vector<BYTE> first = StepBlock(Marked(1));
    const std::vector<BYTE> last = StepBlock(Marked(400));
    std::copy(first.begin(), first.end(), expected.begin());
    std::copy(last.begin(), last.end(), expected.begin() + 24 * 399);
    // Comparing the whole block also shows that the 398 steps in between stay zero.
    EXPECT_EQ(block, expected);
    // Step 400's Position, 400, stands at 24 x 399.
    EXPECT_EQ(block[9576], 0x90);
    // 400 is 0x190, so the low byte 0x90 stands first and 0x01 follows.
    EXPECT_EQ(block[9577], 0x01);
}

TEST(LumoProfileBlock, MissingStepsPackAsZero) {
    Profile p;
    p.SetStepCount(100);
    for (int i = 0; i < 100; ++i)
        p.SetStep(i, Marked(i + 1));
    const std::vector<BYTE> block = Pack(p);
    // 100 steps of 24 bytes end at byte 2400; the rest belongs to steps the table does not have.
    for (size_t i = 2400; i < kProfileBytes; ++i)
        ASSERT_EQ(block[i], 0) << i;
    // Step index 99 starts at 24 x 99 = 2376.
    EXPECT_EQ(std::vector<BYTE>(block.begin() + 2376, block.begin() + 2400), StepBlock(Marked(100)));

    // The table was packed before, so this also shows that no bytes of the earlier steps linger in
    // the image.
    p.SetStepCount(0);
    EXPECT_EQ(Pack(p), std::vector<BYTE>(kProfileBytes, 0));
}

TEST(LumoProfileBlock, BlockReadBackGivesEqualStepsAndPacksAgainBitForBit) {
    Profile p;
    for (int i = 0; i < 400; ++i)
        p.SetStep(i, Marked(i + 1));
    const std::vector<BYTE> block = Pack(p);
    const Profile back(block.data());
    // The block has no count of its own, so a table read from it has all 400 steps.
    ASSERT_EQ(back.GetStepCount(), 400);
    for (int i = 0; i < 400; ++i)
        ASSERT_EQ(StepBlock(*back.GetStep(i)), StepBlock(*p.GetStep(i))) << i;

    // Every defined bit of a block survives unpack and pack; bit 15 of each flag word does not.
    std::vector<BYTE> noisy(kProfileBytes);
    // 37 is odd, so any 256 bytes in a row take every value once and the flag words get many bit
    // patterns.
    for (size_t i = 0; i < noisy.size(); ++i)
        noisy[i] = static_cast<BYTE>(i * 37 + 11);
    std::vector<BYTE> expected = noisy;
    // Byte 23 is the high byte of the step's last word, and 0x7F clears its bit 15.
    for (size_t n = 0; n < 400; ++n)
        expected[n * kStepBytes + 23] &= 0x7F;
    EXPECT_EQ(Pack(Profile(noisy.data())), expected);
    // A null image gives a table that packs to zeros instead of being read.
    EXPECT_EQ(Pack(Profile(static_cast<const BYTE*>(nullptr))), std::vector<BYTE>(kProfileBytes, 0));
}

TEST(LumoProfileArchive, RoundTripWithAndWithoutVersion) {
    Profile source;
    source.SetStepCount(5);
    for (int i = 0; i < 5; ++i)
        source.SetStep(i, Marked(i + 7));
    source.GetStep(4)->SetChoice1A(1);
    for (bool versioned : {false, true}) {
        // The table is stored with version 0x456 but loaded below with 0x300. Both give the same
        // bytes and the same steps, so the version does not change the layout here.
        const std::vector<BYTE> bytes = testsupport::Store([&](CArchive& ar) {
            if (versioned)
                source.Serialize(ar, 0, 2, 0x456);
            else
                source.Serialize(ar, 0, 2);
        });
        ASSERT_EQ(bytes.size(), 4 + 5 * kStepRecord);
        EXPECT_EQ(bytes[0], 5);
        // The first step record follows the count.
        Step first = Marked(7);
        // The table writes each step with the step's own Serialize, so the bytes must match a step
        // stored alone.
        EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 4, bytes.begin() + 4 + kStepRecord),
                  testsupport::Store([&](CArchive& ar) { first.Serialize(ar); }));
        Profile loaded;
        testsupport::Load(bytes, [&](CArchive& ar) {
            if (versioned)
                loaded.Serialize(ar, 0, 2, 0x300);
            else
                loaded.Serialize(ar, 0, 2);
        });
        ASSERT_EQ(loaded.GetStepCount(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(SameStep(*loaded.GetStep(i), *source.GetStep(i))) << i;
    }
    Profile full;
    EXPECT_EQ(testsupport::Store([&](CArchive& ar) { full.Serialize(ar, 0, 2); }).size(),
              4 + 400 * kStepRecord);
}

TEST(LumoProfileArchive, LoadingACountOfOneHundredLeavesOneHundredSteps) {
    Profile source;
    source.SetStepCount(100);
    source.SetStep(99, Marked(100));
    const std::vector<BYTE> bytes = testsupport::Store([&](CArchive& ar) { source.Serialize(ar, 0, 2); });
    // Starts with 400 steps, so the load has to reduce the count and not just overwrite the first
    // 100.
    Profile loaded;
    testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar, 0, 2); });
    EXPECT_EQ(loaded.GetStepCount(), 100);
    ASSERT_NE(loaded.GetStep(99), nullptr);
    EXPECT_EQ(StepBlock(*loaded.GetStep(99)), StepBlock(Marked(100)));
    EXPECT_EQ(loaded.GetStep(100), nullptr);
    const std::vector<BYTE> block = Pack(loaded);
    for (size_t i = 2400; i < kProfileBytes; ++i)
        ASSERT_EQ(block[i], 0) << i;
}

TEST(LumoProfileArchive, ACountOutsideZeroToFourHundredFailsBeforeAnythingIsRead) {
    // The values next to the valid range on both sides, and the two extremes of the type.
    for (int32_t count : {401, -1, INT32_MIN, INT32_MAX}) {
        // Enough bytes behind the count that only the check can stop the load.
        const std::vector<BYTE> bytes = CountThenRecords(count, 402, kStepRecord);
        Profile loaded;
        loaded.SetStep(0, Marked(3));
        EXPECT_THROW(testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar, 0, 2); }),
                     CArchiveException)
            << count;
        // The first argument 1 takes the path for legacy records, which must apply the same check
        // to the count.
        EXPECT_THROW(testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar, 1, 0, 0x300); }),
                     CArchiveException)
            << count;
        // The table is as it was.
        EXPECT_EQ(loaded.GetStepCount(), 400);
        EXPECT_EQ(StepBlock(*loaded.GetStep(0)), StepBlock(Marked(3)));
    }
    // 400 and 0 are loads like any other.
    for (int32_t count : {400, 0}) {
        // A count of 400 is the largest that loads, and 0 is an archive of just the four count
        // bytes.
        Profile loaded;
        testsupport::Load(CountThenRecords(count, static_cast<size_t>(count), kStepRecord),
                          [&](CArchive& ar) { loaded.Serialize(ar, 0, 2); });
        EXPECT_EQ(loaded.GetStepCount(), count);
    }
}

TEST(LumoProfileArchive, ATruncatedRecordFailsAndKeepsTheTable) {
    std::vector<BYTE> bytes = CountThenRecords(3, 3, kStepRecord, 0x01);
    // One byte short: the first two records are complete and the third cannot be.
    bytes.pop_back();
    Profile loaded;
    EXPECT_THROW(testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar, 0, 2); }),
                 CArchiveException);
    // The two records that could be read must not reach the table, so its old count stays.
    EXPECT_EQ(loaded.GetStepCount(), 400);
    EXPECT_NE(loaded.GetStep(399), nullptr);
}

TEST(LumoProfileArchive, LegacyRecordsOfTheOtherModuleClasses) {
    // Class 0: 40-byte records; the last 32-bit value fills Choice5 and Choice6.
    std::vector<BYTE> class0 = CountThenRecords(2, 2, 40);
    // 4 bytes of count, 40 for the first record and 36 into the second give byte 80, the start of
    // step 2's last value.
    class0[4 + 40 + 36] = 2;
    class0[4 + 0] = 9; // Position of step 1
    Profile p0;
    testsupport::Load(class0, [&](CArchive& ar) {
        p0.Serialize(ar, 1, 0);
        // The records must be used up exactly; a wrong record size would leave bytes over or run
        // out of them.
        EXPECT_EQ(ar.GetRemaining(), 0u);
    });
    ASSERT_EQ(p0.GetStepCount(), 2);
    EXPECT_EQ(p0.GetStep(0)->GetPosition(), 9);
    EXPECT_EQ(p0.GetStep(1)->GetChoice5(), 2);
    EXPECT_EQ(p0.GetStep(1)->GetChoice6(), 2);

    // Class 1: the 58-byte layout of this family's own records.
    Profile own;
    own.SetStepCount(2);
    own.SetStep(1, Marked(5));
    // Stored as the family's own records and then loaded as legacy class 1, which shows that both
    // paths agree on the layout.
    const std::vector<BYTE> class1 = testsupport::Store([&](CArchive& ar) { own.Serialize(ar, 0, 2); });
    Profile p1;
    testsupport::Load(class1, [&](CArchive& ar) { p1.Serialize(ar, 1, 1, 0x456); });
    ASSERT_EQ(p1.GetStepCount(), 2);
    EXPECT_EQ(StepBlock(*p1.GetStep(1)), StepBlock(Marked(5)));

    // Any other class has no records to convert: only the count is read.
    Profile p2;
    testsupport::Load(class1, [&](CArchive& ar) {
        p2.Serialize(ar, 1, 7);
        // The count in the archive is 2, but both records stay unread and the table ends up empty.
        EXPECT_EQ(ar.GetRemaining(), 2 * kStepRecord);
    });
    EXPECT_EQ(p2.GetStepCount(), 0);

    // A legacy record that ends early fails the load.
    std::vector<BYTE> shortClass0 = CountThenRecords(2, 2, 40);
    shortClass0.pop_back();
    Profile p3;
    EXPECT_THROW(testsupport::Load(shortClass0, [&](CArchive& ar) { p3.Serialize(ar, 1, 0); }),
                 CArchiveException);
    // As with the family's own records, a failed load leaves the default table as it was.
    EXPECT_EQ(p3.GetStepCount(), 400);
}

namespace {

class LumoProfileCompare : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }

    // Builds the expected line from the same resource text the comparison uses, so the tests do
    // not fix its wording.
    static std::string Formatted(UINT id, int n) {
        CString line;
        line.Format(LoadResourceText(id).GetString(), n);
        return line.str();
    }
    // Turns the lines into std::string so that a test can compare the whole report at once. A
    // comparison with an existing table must return true, whether or not it finds differences.
    static std::vector<std::string> Compare(const Profile& project, const Profile& module) {
        std::vector<CString> lines;
        EXPECT_TRUE(project.Compare(0, &module, lines));
        std::vector<std::string> out;
        for (const CString& l : lines)
            out.push_back(l.str());
        return out;
    }
};

} // namespace

TEST_F(LumoProfileCompare, TheTextsHaveTheFormsTheReportNeeds) {
    // Without %d the formatted lines would be the same for any number, and the tests below could
    // not tell which step was reported.
    for (UINT id : {13159u, 13160u})
        EXPECT_NE(LoadResourceText(id).Find("%d"), -1) << id;
    EXPECT_FALSE(LoadResourceText(13167).IsEmpty());
}

TEST_F(LumoProfileCompare, IdenticalTablesGiveTheNoDifferenceLineAndAnEmptyLine) {
    Profile a, b;
    a.SetStep(6, Marked(7));
    b.SetStep(6, Marked(7));
    // An empty line ends the report even when there is nothing to list.
    EXPECT_EQ(Compare(a, b), (std::vector<std::string>{LoadResourceText(13167).str(), ""}));
    // Choice1A is not compared.
    b.GetStep(6)->SetChoice1A(1);
    EXPECT_EQ(Compare(a, b), (std::vector<std::string>{LoadResourceText(13167).str(), ""}));
}

TEST_F(LumoProfileCompare, DifferingStepsGiveTheirLinesThenTheCountLine) {
    Profile project, module;
    project.GetStep(6)->SetSpeed(10);
    // The step at index 6 is reported as 7, since the report numbers steps from 1. The step lines
    // begin with a tab, and an empty line separates them from the count.
    EXPECT_EQ(Compare(project, module),
              (std::vector<std::string>{"\t" + Formatted(13160, 7), "", Formatted(13159, 1), ""}));
    // Index 2 is changed after index 6 but listed first: the lines follow the order of the steps.
    project.GetStep(2)->SetSpeed(10);
    EXPECT_EQ(Compare(project, module),
              (std::vector<std::string>{"\t" + Formatted(13160, 3), "\t" + Formatted(13160, 7), "",
                                        Formatted(13159, 2), ""}));
}

TEST_F(LumoProfileCompare, TablesOfDifferentLengthsCompareTheStepsBothHave) {
    Profile project, module;
    project.SetStepCount(10);
    project.GetStep(9)->SetPosition(1);
    module.GetStep(10)->SetPosition(1); // step 11 exists in the module's table only
    // Only the ten shared steps count. The 390 extra ones in the module's table neither get a line
    // nor add to the number.
    EXPECT_EQ(Compare(project, module),
              (std::vector<std::string>{"\t" + Formatted(13160, 10), "", Formatted(13159, 1), ""}));
    std::vector<CString> lines = {"kept"};
    // With no table to compare against, the result is false and the caller's lines stay as they
    // were.
    EXPECT_FALSE(project.Compare(0, nullptr, lines));
    EXPECT_EQ(lines, std::vector<CString>{"kept"});
}
