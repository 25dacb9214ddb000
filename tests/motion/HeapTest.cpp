// What the Motion data hold on the heap: a position table no text for the comments nobody set,
// and a basic record no block for its range lists.
#include <gtest/gtest.h>

#include <memory>

#include "HeapCount.h"
#include "HeapCountDefinitions.h"
#include "motion/data/MotionAxisBasicParam.h"
#include "motion/data/MotionPositionData.h"

namespace {

using testsupport::heap::Counting;
using testsupport::heap::Window;

TEST(MotionHeap, APositionTableHoldsItsPositionsAndTheCommentsSetOnly) {
    Counting counting;
    auto table = std::make_unique<CMotionPositionData>();
    const Window untouched = counting.Stop();
    // The table itself, whose 6400 positions take 51200 bytes, and nothing for 6400 comments.
    EXPECT_LT(untouched.peak, static_cast<long long>(sizeof(CMotionPositionData)) + 1024);

    Counting setting;
    for (int i = 0; i < 100; ++i)
        table->SetComment(i * 64, "a comment longer than a short text's room");
    const Window set = setting.Stop();
    EXPECT_LT(set.net, 100 * 160) << "a hundred comments take room for a hundred";
    EXPECT_EQ(table->GetComment(64), "a comment longer than a short text's room");
    EXPECT_EQ(table->GetComment(65), "0");
}

TEST(MotionHeap, ABasicRecordHoldsItsRangeListsInPlace) {
    Counting counting;
    const CMotionAxisBasicParam record;
    StructMotionAxisBasicParam block;
    const CMotionAxisBasicParam fromBlock(&block);
    const Window w = counting.Stop();
    EXPECT_TRUE(w.sizes.empty()) << w.sizes.size() << " blocks";
    EXPECT_EQ(record.ValueList.size(), 26u);
    EXPECT_EQ(fromBlock.ValueList.size(), 26u);
    EXPECT_TRUE(record.IsValidRange());
}

} // namespace
