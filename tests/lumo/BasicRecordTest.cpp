/*
 * Checks the in-memory record through a table of field accessors: defaults, storing and reading
 * back, indexed access and copying. The loops run over AllFields() and print the field's name, so
 * one failing field points to itself. The module type is not checked through that table but
 * through the packed block.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BasicParamTestFields.h"

using namespace lumobasictest;

TEST(LumoBasicRecord, DefaultRecordHoldsEveryDefault) {
    const Record r;
    for (const FieldAccess& f : AllFields())
        EXPECT_EQ(f.get(r), f.def) << f.name;
}

TEST(LumoBasicRecord, AccessorsStoreWhatTheyAreGiven) {
    Record r = DistinctRecord();
    const auto& fields = AllFields();
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i].get(r), DistinctValue(i, fields[i].is16)) << fields[i].name;

    // 65535 is the largest unsigned 16-bit value; narrowing to a signed 16-bit type would read
    // back as -1.
    r.SetExtTime25(65535);
    EXPECT_EQ(r.GetExtTime25(), 65535);
}

TEST(LumoBasicRecord, IndexedAccessorsIgnoreIndexesOutsideTheirItems) {
    Record r = DistinctRecord();
    const Record before = r;
    // Reads must give 0 and writes must be dropped. The final loop compares with the copy taken
    // before, so a write that landed in another field is caught.
    for (int item : {0, 31, 58, 71, -1}) {
        EXPECT_EQ(r.GetIoItem(item), 0) << item;
        r.SetIoItem(item, 1);
    }
    for (int index : {-1, 4}) {
        EXPECT_EQ(r.GetAccTime(index), 0);
        EXPECT_EQ(r.GetDecTime(index), 0);
        r.SetAccTime(index, 7);
        r.SetDecTime(index, 7);
    }
    for (const FieldAccess& f : AllFields())
        EXPECT_EQ(f.get(r), f.get(before)) << f.name;
}

TEST(LumoBasicRecord, IoItemsSixtyNineAndSeventyDoNotDependOnTheModuleType) {
    Record r;
    r.SetModuleType(13);
    r.SetIoItem(69, 1);
    r.SetIoItem(70, 1);
    EXPECT_EQ(r.GetIoItem(69), 1);
    EXPECT_EQ(r.GetIoItem(70), 1);
    EXPECT_EQ(r.GetIoItem(66), 0);
    EXPECT_EQ(r.GetIoItem(67), 0);
}

// The module type is visible only through the block: bits 7 and 8 of word D follow it.
static unsigned WordDBits78(const Record& r) {
    const BYTE* block = r.GetPLCImage();
    // Bit 7 is the top bit of byte 136 and bit 8 the lowest bit of byte 137, hence the mask 0x180.
    return (block[136] | (block[137] << 8)) & 0x180u;
}

TEST(LumoBasicRecord, CopyingTakesEveryFieldButTheModuleType) {
    Record source = DistinctRecord();
    // The two item pairs get opposite values so that the module type shows in the block: type 256
    // gives 0x180 here, type 13 and the default type give 0.
    source.SetIoItem(66, 0);
    source.SetIoItem(67, 0);
    source.SetIoItem(69, 1);
    source.SetIoItem(70, 1);
    source.SetModuleType(256);

    Record copied;
    copied.SetModuleType(13);
    copied.CopyFrom(source);
    Record assigned;
    assigned = source;
    for (const FieldAccess& f : AllFields()) {
        EXPECT_EQ(f.get(copied), f.get(source)) << f.name;
        EXPECT_EQ(f.get(assigned), f.get(source)) << f.name;
    }
    EXPECT_EQ(WordDBits78(source), 0x180u);
    EXPECT_EQ(WordDBits78(copied), 0u) << "CopyFrom kept module type 13";
    EXPECT_EQ(WordDBits78(assigned), 0u) << "assignment kept the default module type";

    std::unique_ptr<Record> clone(source.Clone());
    for (const FieldAccess& f : AllFields())
        EXPECT_EQ(f.get(*clone), f.get(source)) << f.name;
    EXPECT_EQ(WordDBits78(*clone), 0x180u) << "a clone is the same record, module type included";
}
