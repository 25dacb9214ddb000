// The axis-group container: free group numbers, adding and deleting, its archive record and
// its deep copy.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "axisgroup/data/AxisGroupCoordiParam.h"
#include "axisgroup/data/AxisGroupManager.h"
#include "mfc/Exception.h"

namespace {

// Drives a group container through adding, lookup, deletion, saving, loading and copying, and
// checks after a step what it still holds. The container shows its groups in two ways, by index
// through GetGroupData and as the array from GetGroupDataList, and the tests expect both to give
// the same groups in the same order. Groups are allocated with new and handed over through
// AddGroup, so a test keeps only a plain pointer for looking at them. Archive checks work on raw
// bytes, which pins the record layout as well as the values.
class AxisGroupManagerTest : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }

    // Nothing here deletes the group: once AddGroup accepts it, it belongs to the manager. The
    // returned pointer is for inspection and goes stale when the manager drops the group.
    static CAxisGroupParam* Add(CAxisGroupManager& m, int number, double speedLimit = 2e7) {
        auto* group = new CAxisGroupParam;
        group->SetGroupIndex(number);
        group->SetSpeedLimit(speedLimit);
        EXPECT_TRUE(m.AddGroup(group));
        return group;
    }
    static std::vector<int> Numbers(CAxisGroupManager& m) {
        std::vector<int> numbers;
        for (int i = 0; i < m.GetGroupCount(); ++i)
            numbers.push_back(m.GetGroupData(i)->GetGroupIndex());
        return numbers;
    }
    // Reads the array where Numbers goes through the count and index, so comparing both with one
    // expected list shows a deletion or load that updated only one of them.
    static std::vector<int> ArrayNumbers(CAxisGroupManager& m) {
        std::vector<int> numbers;
        for (INT_PTR i = 0; i < m.GetGroupDataList().GetSize(); ++i)
            numbers.push_back(m.GetGroupDataList()[i]->GetGroupIndex());
        return numbers;
    }
};

TEST_F(AxisGroupManagerTest, PasteGroupNoIsTheLowestFreeNumber) {
    struct Case {
        std::vector<int> numbers;
        int expected;
    };
    std::vector<int> all;
    for (int n = 0; n < 16; ++n)
        all.push_back(n);
    // Only 0 to 15 count as taken. With 0, 1 and 3 held the first gap is 2; a doubled 2 takes up
    // one number, leaving 1; and -1, 16 and 0x55AA block nothing, so 0 is free.
    const Case cases[] = {
        {{}, 0}, {{0, 1, 3}, 2}, {{2, 2, 0}, 1}, {{-1, 16, 0x55AA}, 0}, {all, AXIS_GROUP_NONE},
    };
    for (const Case& c : cases) {
        CAxisGroupManager m;
        for (int n : c.numbers)
            Add(m, n);
        EXPECT_EQ(m.GetPasteGroupNo(), c.expected) << c.numbers.size() << " groups";
    }
    // 21930 is 0x55AA, the same value that a case above uses as a group's number.
    EXPECT_EQ(AXIS_GROUP_NONE, 21930);
}

TEST_F(AxisGroupManagerTest, ASeventeenthGroupIsRefusedAndStaysTheCallers) {
    CAxisGroupManager m;
    for (int n = 0; n < 16; ++n)
        Add(m, n);
    // A refused group is not taken over, so the test must free it itself. Its number 3 is already
    // in use, but duplicates are accepted elsewhere, so it is the count of 16 that causes the
    // refusal.
    auto extra = std::make_unique<CAxisGroupParam>();
    extra->SetGroupIndex(3);
    EXPECT_FALSE(m.AddGroup(extra.get()));
    EXPECT_FALSE(m.AddGroup(nullptr));
    EXPECT_EQ(m.GetGroupCount(), 16);
    EXPECT_EQ(m.GetGroupDataList().GetSize(), 16);
}

TEST_F(AxisGroupManagerTest, LookupsOutsideTheListGiveNull) {
    CAxisGroupManager m;
    Add(m, 4);
    EXPECT_EQ(m.GetGroupData(-1), nullptr);
    EXPECT_EQ(m.GetGroupData(m.GetGroupCount()), nullptr);
    // The search is by group number, not by count or position: the single group sits at index 0
    // and is found under 4.
    EXPECT_EQ(m.GetGroupDataFromGroupCount(5), nullptr);
    EXPECT_NE(m.GetGroupDataFromGroupCount(4), nullptr);
}

TEST_F(AxisGroupManagerTest, SameNumberActsOnTheGroupAddedFirst) {
    CAxisGroupManager m;
    CAxisGroupParam* first = Add(m, 2, 100.0);
    CAxisGroupParam* second = Add(m, 2, 200.0);
    EXPECT_EQ(m.GetGroupDataFromGroupCount(2), first);
    // One call removes one match, the earliest added, so the second group numbered 2 moves to
    // index 0.
    EXPECT_TRUE(m.DelGroup(2));
    EXPECT_EQ(m.GetGroupCount(), 1);
    EXPECT_EQ(m.GetGroupData(0), second);
    EXPECT_EQ(m.GetGroupDataList()[0], static_cast<IAxisGroup*>(second));
}

TEST_F(AxisGroupManagerTest, DeletingLeavesBothListsInStepAndReportsAMiss) {
    CAxisGroupManager m;
    for (int n : {1, 4, 7})
        Add(m, n);
    // The name is copied before the deletion because the group it comes from goes away, and the
    // same name is needed again below to provoke a miss.
    const CString name4 = m.GetGroupDataFromGroupCount(4)->GetName();
    EXPECT_TRUE(m.DelGroupWithName(name4));
    EXPECT_EQ(Numbers(m), (std::vector<int>{1, 7}));
    EXPECT_EQ(ArrayNumbers(m), (std::vector<int>{1, 7}));

    EXPECT_FALSE(m.DelGroupWithName(name4));
    EXPECT_FALSE(m.DelGroup(4));
    EXPECT_EQ(m.GetGroupCount(), 2);
    EXPECT_TRUE(m.ClearAllGroupData());
    EXPECT_EQ(m.GetGroupCount(), 0);
    EXPECT_EQ(m.GetGroupDataList().GetSize(), 0);
}

TEST_F(AxisGroupManagerTest, EmptyRecordIsOneZeroCount) {
    CAxisGroupManager m;
    const auto bytes = testsupport::Store([&](CArchive& ar) { m.Serialize(ar, 0x454); });
    // The count is stored as four bytes even when there are no groups.
    EXPECT_EQ(bytes, (std::vector<BYTE>{0, 0, 0, 0}));

    // A zero count reads nothing more: the next value is still there.
    std::vector<BYTE> input = {0, 0, 0, 0, 0x2A, 0, 0, 0};
    testsupport::Load(input, [&](CArchive& ar) {
        m.Serialize(ar, 0x454);
        int next = 0;
        ar >> next;
        EXPECT_EQ(next, 42);
    });
}

TEST_F(AxisGroupManagerTest, GroupRecordSizeFollowsTheVersion) {
    struct Case {
        int version;
        size_t perGroup;
    };
    // The layout changes at 0x402, 0x417 and 0x454, and the cases sit on both sides of each step.
    // The size does not simply grow: it falls from 48 to 32 bytes at 0x417.
    const Case cases[] = {{0x401, 28}, {0x402, 48}, {0x416, 48}, {0x417, 32}, {0x453, 32}, {0x454, 292}};
    for (const Case& c : cases) {
        CAxisGroupManager m;
        Add(m, 0);
        Add(m, 5);
        const auto bytes = testsupport::Store([&](CArchive& ar) { m.Serialize(ar, c.version); });
        // Four bytes of count come first, so two groups at 0x454 give 4 + 2 * 292 = 588 bytes.
        EXPECT_EQ(bytes.size(), 4 + 2 * c.perGroup) << std::hex << c.version;
        EXPECT_EQ(bytes[0], 2);
    }
}

TEST_F(AxisGroupManagerTest, LoadingReplacesTheGroupsHeld) {
    CAxisGroupManager m;
    Add(m, 0, 111.0);
    Add(m, 3, 333.0);
    const auto bytes = testsupport::Store([&](CArchive& ar) { m.Serialize(ar, 0x454); });
    // Loading into the manager that wrote the record would leave four groups if the load appended
    // instead of replacing.
    testsupport::Load(bytes, [&](CArchive& ar) { m.Serialize(ar, 0x454); });
    EXPECT_EQ(Numbers(m), (std::vector<int>{0, 3}));
    EXPECT_EQ(ArrayNumbers(m), (std::vector<int>{0, 3}));
    EXPECT_EQ(m.GetGroupData(1)->GetSpeedLimit(), 333.0);
}

TEST_F(AxisGroupManagerTest, BadCountOrShortRecordFailsAndChangesNothing) {
    CAxisGroupManager source;
    Add(source, 1);
    Add(source, 2);
    auto truncated = testsupport::Store([&](CArchive& ar) { source.Serialize(ar, 0x454); });
    // One missing byte leaves the first group complete and the second short, so the failure comes
    // after a good group has been read. That group must not show up in the manager either.
    truncated.resize(truncated.size() - 1);
    const std::vector<BYTE> inputs[] = {
        {17, 0, 0, 0},            // one group more than a module holds
        {0xFF, 0xFF, 0xFF, 0xFF}, // -1
        truncated,                // the second group ends early
    };
    for (const auto& input : inputs) {
        CAxisGroupManager m;
        Add(m, 9, 999.0);
        EXPECT_THROW(testsupport::Load(input, [&](CArchive& ar) { m.Serialize(ar, 0x454); }),
                     CArchiveException);
        EXPECT_EQ(Numbers(m), (std::vector<int>{9}));
        EXPECT_EQ(m.GetGroupData(0)->GetSpeedLimit(), 999.0);
    }
}

TEST_F(AxisGroupManagerTest, CopyIsDeepAndCarriesTheCoordinates) {
    CAxisGroupManager source;
    CAxisGroupParam* g = Add(source, 6, 1234.5);
    g->SetAxisSetting(0, 3);
    g->SetPulsePerRev(77);
    g->GetAxisGroupCoordiParam()->SetKinParam(2, 99.5);
    g->GetAxisGroupCoordiParam()->SetGroupUnit(2);

    CAxisGroupManager copy;
    // This group has to disappear, since a copy replaces what the target held.
    Add(copy, 1);
    copy.Copy(source);
    ASSERT_EQ(copy.GetGroupCount(), 1);
    CAxisGroupParam* c = copy.GetGroupData(0);
    EXPECT_NE(c, g);
    EXPECT_NE(c->GetAxisGroupCoordiParam(), g->GetAxisGroupCoordiParam());
    EXPECT_EQ(c->GetGroupIndex(), 6);
    EXPECT_EQ(c->GetSpeedLimit(), 1234.5);
    EXPECT_EQ(c->GetAxisSetting(0), 3u);
    // The pulse count does not travel with the copy: the source was given 77, the copy reads
    // 0x20000.
    EXPECT_EQ(c->GetPulsePerRev(), 0x20000u);
    EXPECT_EQ(c->GetAxisGroupCoordiParam()->GetKinParam(2), 99.5);
    // The coordinates' own number and unit are the copy target's, not the source's.
    EXPECT_EQ(c->GetAxisGroupCoordiParam()->GetGroupIndex(), 0);
    EXPECT_EQ(c->GetAxisGroupCoordiParam()->GetGroupUnit(), 0u);

    // Writing to the copy and rereading the source would expose a coordinates object shared by the
    // two.
    c->SetSpeedLimit(1.0);
    c->GetAxisGroupCoordiParam()->SetKinParam(2, 1.0);
    EXPECT_EQ(g->GetSpeedLimit(), 1234.5);
    EXPECT_EQ(g->GetAxisGroupCoordiParam()->GetKinParam(2), 99.5);

    // Copying onto itself must leave the group in place. Clearing the target first would destroy
    // the source, and the unchanged pointer shows that the group was not rebuilt.
    source.Copy(source);
    EXPECT_EQ(source.GetGroupCount(), 1);
    EXPECT_EQ(source.GetGroupData(0), g);
}

} // namespace
