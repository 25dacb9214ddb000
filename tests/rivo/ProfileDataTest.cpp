/*
 * Tests the profile of one axis: its step count and bounds, the packed 8000 byte block, the block
 * in Nembo layout, the archive forms and the comparison of two profiles. Values are set on single
 * steps and then looked for at exact byte offsets, and mostly read back through a second profile
 * to close the circle. Steps are indexed from 0 in the calls, while comparison lines number them
 * from 1. The comparison tests need the library loaded first, because their expected lines are
 * built from its resource texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "foundation/ResourceText.h"
#include "rivo/data/RivoAxisProfileData.h"

namespace {

using Profile = CRivoAxisProfileData;

// Writes with both trailing arguments 0, which selects the current form with 40 byte records.
std::vector<BYTE> Stored(Profile& p) {
    return testsupport::Store([&](CArchive& ar) { p.Serialize(ar, 0, 0); });
}

// Gives the four bytes of a stored count and nothing after them, as the head of a hand-made
// archive.
std::vector<BYTE> CountOnly(int count) {
    CMemFile file;
    {
        // The archive buffers what it is given and flushes when it is destroyed, so the inner
        // scope has to end before the bytes are fetched from the file.
        CArchive ar(&file, CArchive::store);
        ar << count;
    }
    return file.GetBytes();
}

} // namespace

TEST(RivoProfile, NewProfileHas400StepsAndPacksToZeros) {
    Profile p;
    EXPECT_EQ(p.GetStepNum(), 400);
    EXPECT_NE(p.GetStep(399), nullptr);
    // An index outside 0 to 399 gives a null pointer, so callers have to test the result before
    // using it.
    EXPECT_EQ(p.GetStep(400), nullptr);
    EXPECT_EQ(p.GetStep(-1), nullptr);
    const StructRivoAxisProfileData* block = p.GetPLCBlock();
    for (int i = 0; i < 8000; ++i)
        ASSERT_EQ(block->bytes[i], 0) << i;
}

// Step index 399 starts at 399 * 20 = 7980. Word14 lies 14 bytes into it, low byte first, so
// 0xBEEF reads EF BE, and Flag7 is the top bit of byte 16.
TEST(RivoProfile, BlockPlacesStepNAtTwentyTimesN) {
    Profile p;
    p.GetStep(0)->SetPosition(7);
    p.GetStep(399)->SetFlag7(1);
    p.GetStep(399)->SetWord14(0xBEEF);
    const BYTE* b = p.GetPLCBlock()->bytes;
    EXPECT_EQ(b[0], 7);            // step 1, Position
    EXPECT_EQ(b[7980 + 14], 0xEF); // step 400 at 7980, Word14
    EXPECT_EQ(b[7980 + 15], 0xBE);
    EXPECT_EQ(b[7980 + 16], 0x80); // step 400, Flag7
    Profile back(p.GetPLCBlock());
    EXPECT_EQ(back.GetStep(0)->GetPosition(), 7);
    EXPECT_EQ(back.GetStep(399)->GetWord14(), 0xBEEF);
    EXPECT_EQ(back.GetStep(399)->GetFlag7(), 1);
}

TEST(RivoProfile, NemboBlockReadsEachRecordInTheNemboLayout) {
    // The type of the block picks the constructor, and with it the layout. In a Nembo record the
    // flag word comes first and Position stands at 8, whereas the profile's own block has Position
    // at 0.
    StructNemboAxisProfileData block = {};
    block.bytes[20 * 5 + 0] = 0x01; // step 6, flag word: Flag0
    block.bytes[20 * 5 + 8] = 0x2A; // step 6, Position 42
    Profile p(&block);
    EXPECT_EQ(p.GetStepNum(), 400);
    EXPECT_EQ(p.GetStep(5)->GetFlag0(), 1);
    EXPECT_EQ(p.GetStep(5)->GetPosition(), 42);
    // The neighbour stays zero, which would fail if the records were read with a wrong stride.
    EXPECT_EQ(p.GetStep(4)->GetPosition(), 0);
}

// Setting the present count again is harmless, but another count discards the values even of steps
// that exist both before and after, such as index 3 here.
TEST(RivoProfile, SetStepNumKeepsStepsForTheSameCountAndRenewsThemOtherwise) {
    Profile p;
    p.GetStep(3)->SetSpeed(99);
    p.SetStepNum(400);
    EXPECT_EQ(p.GetStep(3)->GetSpeed(), 99u);
    p.SetStepNum(10);
    EXPECT_EQ(p.GetStepNum(), 10);
    EXPECT_EQ(p.GetStep(3)->GetSpeed(), 0u);
    EXPECT_EQ(p.GetStep(10), nullptr);
    Profile copy;
    copy.Copy(p);
    // The copy starts with 400 steps, so Copy has to take over the count along with the steps.
    EXPECT_EQ(copy.GetStepNum(), 10);
}

// -5 is raised to 0 and 1000 lowered to 400. Growing again from an empty profile must create
// usable steps, which the stored size of 4 + 16000 bytes confirms.
TEST(RivoProfile, StepNumIsHeldToTheStepLimit) {
    Profile p;
    p.SetStepNum(-5);
    EXPECT_EQ(p.GetStepNum(), 0);
    EXPECT_EQ(p.GetStep(0), nullptr);
    p.SetStepNum(1000);
    EXPECT_EQ(p.GetStepNum(), 400);
    EXPECT_NE(p.GetStep(399), nullptr);
    EXPECT_EQ(Stored(p).size(), 4u + 400u * 40u);
}

// 400 is 0x190, so the count is stored as 90 01 00 00. The last record starts at 4 + 399 * 40 =
// 15964.
TEST(RivoProfileArchive, CountThen400RecordsOfFortyBytes) {
    Profile p;
    p.GetStep(399)->SetPosition(5);
    const std::vector<BYTE> bytes = Stored(p);
    ASSERT_EQ(bytes.size(), 4u + 400u * 40u);
    EXPECT_EQ(bytes[0], 0x90); // 0: count 400
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_EQ(bytes[2], 0);
    EXPECT_EQ(bytes[3], 0);
    EXPECT_EQ(bytes[4 + 399 * 40], 5); // step 400, Position
    Profile back;
    testsupport::Load(bytes, [&](CArchive& ar) { back.Serialize(ar, 0, 0); });
    EXPECT_EQ(back.GetStep(399)->GetPosition(), 5);
    EXPECT_EQ(Stored(back), bytes);
}

// -1 and 401 lie just outside the allowed 0 to 400. The count has to be refused before it resizes
// anything, so the profile keeps its 400 steps and the Position set beforehand.
TEST(RivoProfileArchive, CountsOutsideTheLimitFailAndKeepTheSteps) {
    for (int count : {-1, 401}) {
        Profile p;
        p.GetStep(0)->SetPosition(3);
        EXPECT_THROW(testsupport::Load(CountOnly(count), [&](CArchive& ar) { p.Serialize(ar, 0, 0); }),
                     CArchiveException)
            << count;
        EXPECT_EQ(p.GetStepNum(), 400);
        EXPECT_EQ(p.GetStep(0)->GetPosition(), 3);
    }
}

TEST(RivoProfileArchive, LegacyRecordsAreFiftyEightBytesWithTheClassRule) {
    // The archive comes to 4 + 2 * 58 = 120 bytes, with Position differing between the records so
    // that a wrong record length shows.
    std::vector<BYTE> bytes = CountOnly(2);
    for (int n = 0; n < 2; ++n) {
        std::vector<BYTE> record(58, 0);
        record[0] = static_cast<BYTE>(10 + n); // 0: Position
        record[26] = 2;                        // 26: Flag0 2
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    Profile one;
    testsupport::Load(bytes, [&](CArchive& ar) { one.Serialize(ar, 1, 1); });
    ASSERT_EQ(one.GetStepNum(), 2);
    EXPECT_EQ(one.GetStep(1)->GetPosition(), 11);
    EXPECT_EQ(one.GetStep(1)->GetFlag0(), 2);
    Profile two;
    // Same bytes, but the last argument is 2 instead of 1. Under that rule the stored Flag0 of 2
    // is read as 0.
    testsupport::Load(bytes, [&](CArchive& ar) { two.Serialize(ar, 1, 2); });
    ASSERT_EQ(two.GetStepNum(), 2);
    EXPECT_EQ(two.GetStep(0)->GetFlag0(), 0);

    // With 119 bytes the second record ends early. The profile must still report 400 steps, so the
    // count of 2 is not to take effect before the records are in.
    bytes.pop_back();
    Profile cut;
    EXPECT_THROW(testsupport::Load(bytes, [&](CArchive& ar) { cut.Serialize(ar, 1, 1); }), CArchiveException);
    EXPECT_EQ(cut.GetStepNum(), 400);
}

namespace {

class RivoProfileCompare : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }

    static std::string Formatted(UINT id, int n) {
        CString line;
        line.Format(LoadResourceText(id).GetString(), n);
        return line.str();
    }
    static std::vector<std::string> Compare(const Profile& project, const Profile& module) {
        std::vector<CString> lines;
        // TRUE means that the comparison could be made, not that the profiles are equal; the lines
        // tell the result.
        EXPECT_TRUE(project.Compare(0, &module, lines));
        std::vector<std::string> out;
        for (const CString& l : lines)
            out.push_back(l.str());
        return out;
    }
};

} // namespace

TEST_F(RivoProfileCompare, EqualProfilesGiveTheNoDifferenceLine) {
    Profile a, b;
    EXPECT_EQ(Compare(a, b), (std::vector<std::string>{LoadResourceText(13167).str(), ""}));
}

// Index 399 is reported as step 400. The step lines come first, then an empty line, the number of
// differing steps and a closing empty line.
TEST_F(RivoProfileCompare, OneFieldOfTheLastStepNamesThatStep) {
    Profile a, b;
    b.GetStep(399)->SetWord14(1);
    EXPECT_EQ(Compare(a, b),
              (std::vector<std::string>{"\t" + Formatted(13160, 400), "", Formatted(13159, 1), ""}));
}

// Step 1 differs in two fields and step 3 in one, yet each gets a single line and the total is 2,
// so steps are counted and not fields.
TEST_F(RivoProfileCompare, EveryFieldCountsAndEachStepOnce) {
    Profile a, b;
    b.GetStep(0)->SetFlag7(1);
    b.GetStep(0)->SetSecondPosition(1);
    b.GetStep(2)->SetAccDecNo(1);
    EXPECT_EQ(Compare(a, b), (std::vector<std::string>{"\t" + Formatted(13160, 1), "\t" + Formatted(13160, 3),
                                                       "", Formatted(13159, 2), ""}));
    // Without a profile to compare with, the call returns FALSE and leaves the list empty, closing
    // lines included.
    std::vector<CString> lines;
    EXPECT_FALSE(a.Compare(0, nullptr, lines));
    EXPECT_TRUE(lines.empty());
}
