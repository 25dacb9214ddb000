/*
 * Tests the CAxisBasicParam record itself: its defaults, module type, copying, and setters with
 * ordinary and out-of-range input. AllFields drives the checks that cover the whole record, while
 * the module type is not in that table and is checked by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BasicParamTestFields.h"

using namespace axisbasictest;

TEST(AxisBasicParam, DefaultRecordHoldsTheFactoryDefaults) {
    const Record r;
    for (const FieldAccess& f : AllFields())
        EXPECT_EQ(f.get(r), f.def) << f.name;
    EXPECT_EQ(r.GetModuleType(), 0);
}

// The starting values 777 and 888 match neither set of defaults, so the FALSE case shows that both
// fields were left alone while the type still changed.
TEST(AxisBasicParam, ModuleTypeSetsTheSpeedDefaultsOnlyWhenAsked) {
    struct Case {
        int type;
        BOOL defaults;
        int pulses, limit;
    };
    // Types 15 and 17 take the higher pair of defaults but 16 between them does not, so the choice
    // is not a simple range.
    const Case cases[] = {
        {257, TRUE, 524288, 20000000}, {15, TRUE, 524288, 20000000}, {17, TRUE, 524288, 20000000},
        {258, TRUE, 524288, 20000000}, {16, TRUE, 131072, 6000000},  {0, TRUE, 131072, 6000000},
        {257, FALSE, 777, 888},
    };
    for (const Case& c : cases) {
        Record r;
        r.SetPulsePerRev(777);
        r.SetSpeedLimit(888);
        r.SetModuleType(c.type, c.defaults);
        EXPECT_EQ(r.GetModuleType(), c.type);
        EXPECT_EQ(r.GetPulsePerRev(), c.pulses) << c.type;
        EXPECT_EQ(r.GetSpeedLimit(), c.limit) << c.type;
    }
    // Back from a fast module type to an ordinary one.
    Record r;
    r.SetModuleType(257, TRUE);
    r.SetModuleType(16, TRUE);
    EXPECT_EQ(r.GetPulsePerRev(), 131072);
    EXPECT_EQ(r.GetSpeedLimit(), 6000000);
}

TEST(AxisBasicParam, CopyTakesEveryItemButNotTheModuleType) {
    // The lambda lets the source be const after its module type is set.
    const Record source = [] {
        Record r = DistinctRecord();
        r.SetModuleType(257, FALSE);
        return r;
    }();
    Record target;
    target.SetModuleType(16, FALSE);
    // Copy and assignment keep the target's own module type, here 16 and 3, whereas copy
    // construction takes over 257.
    target.Copy(source);
    for (const FieldAccess& f : AllFields())
        EXPECT_EQ(f.get(target), f.get(source)) << f.name;
    EXPECT_EQ(target.GetModuleType(), 16);

    Record assigned;
    assigned.SetModuleType(3, FALSE);
    assigned = source;
    EXPECT_EQ(assigned.GetModuleType(), 3);
    EXPECT_EQ(assigned.GetOriginTime4(), source.GetOriginTime4());

    const Record copied(source);
    EXPECT_EQ(copied.GetModuleType(), 257) << "a copy made by construction is whole";

    // The caller owns the object that Clone returns, and the unique_ptr deletes it.
    const std::unique_ptr<Record> clone(source.Clone());
    EXPECT_EQ(clone->GetModuleType(), 0) << "a clone is a fresh record with the items copied";
    for (const FieldAccess& f : AllFields())
        EXPECT_EQ(f.get(*clone), f.get(source)) << f.name;
}

TEST(AxisBasicParam, SettersStoreValuesUncheckedAtTheirRecordWidth) {
    for (const FieldAccess& f : AllFields()) {
        Record r;
        // 0x1A2B3 needs more than 16 bits, so it shows each field's width: 107187 in a 32-bit
        // item, 41651 in an unsigned word, -23885 in a signed one.
        f.set(r, 0x1A2B3);
        EXPECT_EQ(f.get(r), Held(f, 0x1A2B3)) << f.name;
    }
    Record r;
    r.SetUnit(9);
    EXPECT_EQ(r.GetUnit(), 9) << "no masking before packing";
    r.SetItemPercent(-1);
    EXPECT_EQ(r.GetItemPercent(), -1);
    r.SetItemPercent(-32768);
    EXPECT_EQ(r.GetItemPercent(), -32768);
}

TEST(AxisBasicParam, ItemNumbersOutsideTheirRangesReadZeroAndStoreNothing) {
    Record r = DistinctRecord();
    const Record before = DistinctRecord();
    // Valid items are 48-53 and 65-70, so 47, 54, 64 and 71 test the edges right outside both
    // ranges.
    for (int item : {-1, 0, 47, 54, 64, 71, 1000}) {
        EXPECT_EQ(r.GetItemValue(item), 0u) << item;
        r.SetItemValue(item, 12345);
    }
    for (int index : {-1, 4, 100}) {
        EXPECT_EQ(r.GetAccTime(index), 0u) << index;
        EXPECT_EQ(r.GetDecTime(index), 0u) << index;
        r.SetAccTime(index, 99);
        r.SetDecTime(index, 99);
    }
    // Comparing every field catches a rejected write that landed in some other item.
    for (const FieldAccess& f : AllFields())
        EXPECT_EQ(f.get(r), f.get(before)) << f.name;

    r.SetItemValue(48, 3);
    // All 32 bits must survive, read back as unsigned.
    r.SetItemValue(70, 0xFFFFFFFF);
    EXPECT_EQ(r.GetItemValue(48), 3u);
    EXPECT_EQ(r.GetItemValue(70), 0xFFFFFFFFu);
}
