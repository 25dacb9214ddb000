/*
 * Tests a list of up to 40 motion axis records, in memory and in its two byte forms. Mark gives
 * records values derived from their index and ExpectMarked looks for them after a resize, copy,
 * load or image read, so a lost or shifted record is noticed. The archive is a 4-byte count
 * followed by records whose size depends on the version, while the PLC image has 40 fixed slots of
 * 176 bytes. A count outside 0..40 is clamped when set directly or passed with an image, but in an
 * archive it throws and leaves the list as it was.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ArchiveBytes.h"
#include "TestBytes.h"
#include "motion/data/MultiMotionAxisBasicParam.h"

namespace {

using List = CMultiMotionAxisBasicParam;
using Record = CMotionAxisBasicParam;

// The record converts to a pointer to its packed struct; copying the whole byte array lets one
// EXPECT_EQ compare the full block.
std::vector<BYTE> Packed(const Record& r) {
    const StructMotionAxisBasicParam* b = r;
    return std::vector<BYTE>(b->bytes, b->bytes + sizeof b->bytes);
}

std::vector<BYTE> Store(List& list, int version) {
    return testsupport::Store([&](CArchive& ar) { list.Serialize(ar, version); });
}

// Marks axis i of the list with values of its own.
void Mark(List& list, int axes) {
    // axes must not exceed the list's count, since GetAxis gives null from there on and the
    // pointer is used directly.
    for (int i = 0; i < axes; ++i) {
        list.GetAxis(i)->SetPulsePerRev(1000u + static_cast<DWORD>(i));
        // The values 50.5 to 89.5 are exact in binary, so they can be compared for equality after
        // a round trip.
        list.GetAxis(i)->SetHighSpeed(50.5 + i);
    }
}

void ExpectMarked(const List& list, int axes) {
    for (int i = 0; i < axes; ++i) {
        SCOPED_TRACE(i);
        // Ends the helper at a missing record, before the next lines dereference it.
        ASSERT_NE(list.GetAxis(i), nullptr);
        EXPECT_EQ(list.GetAxis(i)->GetPulsePerRev(), 1000u + static_cast<DWORD>(i));
        EXPECT_EQ(list.GetAxis(i)->GetHighSpeed(), 50.5 + i);
    }
}

} // namespace

TEST(MotionAxisList, NewListHoldsFortyDefaultRecords) {
    const List list;
    EXPECT_EQ(list.GetAxisCount(), 40);
    const std::vector<BYTE> defaults = Packed(Record());
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(Packed(*list.GetAxis(i)), defaults) << i;
    EXPECT_EQ(list.GetAxis(40), nullptr);
    EXPECT_EQ(list.GetAxis(-1), nullptr);
}

TEST(MotionAxisList, SetAxisCountKeepsTheFirstAxesAndAppendsDefaults) {
    List list;
    Mark(list, 40);
    list.SetAxisCount(8);
    EXPECT_EQ(list.GetAxisCount(), 8);
    ExpectMarked(list, 8);
    EXPECT_EQ(list.GetAxis(8), nullptr);

    list.SetAxisCount(40);
    ExpectMarked(list, 8);
    // Axes 8 to 39 were marked before the shrink; after growing back they must equal fresh
    // records, with no old value returning.
    for (int i = 8; i < 40; ++i)
        EXPECT_EQ(Packed(*list.GetAxis(i)), Packed(Record())) << i;

    // Counts outside the family's limit are held to it.
    list.SetAxisCount(41);
    EXPECT_EQ(list.GetAxisCount(), 40);
    list.SetAxisCount(-3);
    EXPECT_EQ(list.GetAxisCount(), 0);
    EXPECT_EQ(list.GetAxis(0), nullptr);
}

TEST(MotionAxisList, SetAxisCopiesIntoAxesInsideTheCountOnly) {
    List list;
    list.SetAxisCount(8);
    Record src;
    src.SetJerk(9.0);
    EXPECT_TRUE(list.SetAxis(7, &src));
    EXPECT_EQ(list.GetAxis(7)->GetJerk(), 9.0);
    // The list keeps a record of its own, so src may go out of scope without affecting it.
    EXPECT_NE(list.GetAxis(7), &src);
    EXPECT_FALSE(list.SetAxis(8, &src));
    EXPECT_FALSE(list.SetAxis(-1, &src));
    // Refused for its null source, although axis 0 exists.
    EXPECT_FALSE(list.SetAxis(0, nullptr));
}

TEST(MotionAxisList, ClearAndRebuildKeepTheCount) {
    List list;
    list.SetAxisCount(8);
    Mark(list, 8);
    list.ClearAxes();
    EXPECT_EQ(list.GetAxisCount(), 8);
    // Between ClearAxes and RebuildAxes the count still says 8 but GetAxis gives null, so a loop
    // up to the count must not assume a record here.
    EXPECT_EQ(list.GetAxis(0), nullptr);
    list.RebuildAxes();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Packed(*list.GetAxis(i)), Packed(Record())) << i;
}

TEST(MotionAxisList, CopyResizesTheTargetAndCloneSharesNoRecord) {
    List eight;
    eight.SetAxisCount(8);
    Mark(eight, 8);

    List forty;
    // Here the target is cut from 40 to 8 and below it grows from 3 to 8; the source's count wins
    // both times.
    forty.Copy(eight);
    EXPECT_EQ(forty.GetAxisCount(), 8);
    ExpectMarked(forty, 8);
    EXPECT_EQ(forty.GetAxis(8), nullptr);

    List three;
    three.SetAxisCount(3);
    three = eight;
    EXPECT_EQ(three.GetAxisCount(), 8);
    ExpectMarked(three, 8);

    const std::unique_ptr<List> clone(eight.Clone());
    EXPECT_EQ(clone->GetAxisCount(), 8);
    ExpectMarked(*clone, 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(clone->GetAxis(i), eight.GetAxis(i));
    // Equal archives cover what a record stores at 0x425, beyond the two fields that Mark sets.
    EXPECT_EQ(Store(*clone, 0x425), Store(eight, 0x425));
}

TEST(MotionAxisList, ArchiveHoldsTheCountThenEachRecord) {
    List list;
    list.SetAxisCount(8);
    Mark(list, 8);
    const std::vector<BYTE> bytes = Store(list, 0x425);
    ASSERT_EQ(bytes.size(), 4u + 8u * 156u);
    EXPECT_EQ(testsupport::I32At(bytes, 0), 8); // 0 axis count
    for (int i = 0; i < 8; ++i) {
        Record* r = list.GetAxis(i);
        // Each record is serialized alone and must appear unchanged inside the list's archive;
        // axis 7, for example, starts at 4 + 156 x 7 = 1096.
        const std::vector<BYTE> one = testsupport::Store([&](CArchive& ar) { r->Serialize(ar, 0x425); });
        EXPECT_TRUE(std::equal(one.begin(), one.end(), bytes.begin() + 4 + 156 * i))
            << i; // 4 + 156 i: axis i
    }

    List loaded;
    testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar, 0x425); });
    EXPECT_EQ(loaded.GetAxisCount(), 8);
    ExpectMarked(loaded, 8);
    EXPECT_EQ(loaded.GetAxis(8), nullptr);

    // At 0x411 each record is 104 bytes; without a version a record holds nothing.
    EXPECT_EQ(Store(list, 0x411).size(), 4u + 8u * 104u);
    const std::vector<BYTE> bare = testsupport::Store([&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(bare, std::vector<BYTE>({8, 0, 0, 0}));
}

TEST(MotionAxisList, BadCountsAndShortArchivesLeaveTheListAsItWas) {
    List source;
    source.SetAxisCount(2);
    std::vector<BYTE> cut = Store(source, 0x425);
    // Two records give 4 + 2 x 156 = 316 bytes. At 306 the first is complete and the second lacks
    // 10, so the load fails partway through the records.
    cut.resize(cut.size() - 10);

    std::vector<std::vector<BYTE>> bad;
    for (int count : {41, -1, 0x7FFFFFFF, INT32_MIN})
        bad.push_back(testsupport::Store([&](CArchive& ar) { ar << count; }));
    bad.push_back(cut);
    // With no bytes at all the load fails already at the count.
    bad.push_back({});

    for (size_t k = 0; k < bad.size(); ++k) {
        SCOPED_TRACE(k);
        List list;
        list.SetAxisCount(8);
        Mark(list, 8);
        // Kept to show that a failed load leaves the same record object in place, so a pointer
        // obtained earlier still belongs to the list.
        Record* first = list.GetAxis(0);
        EXPECT_THROW(testsupport::Load(bad[k], [&](CArchive& ar) { list.Serialize(ar, 0x425); }),
                     CArchiveException);
        EXPECT_EQ(list.GetAxisCount(), 8);
        EXPECT_EQ(list.GetAxis(0), first);
        ExpectMarked(list, 8);
    }
}

TEST(MotionAxisList, ACountOfFortyLoadsAndZeroEmptiesTheList) {
    List forty;
    Mark(forty, 40);
    List loaded;
    loaded.SetAxisCount(1);
    // Version -1 does store record data, since the marks come back, unlike the call without a
    // version, which writes the count alone.
    testsupport::Load(Store(forty, -1), [&](CArchive& ar) { loaded.Serialize(ar, -1); });
    EXPECT_EQ(loaded.GetAxisCount(), 40);
    ExpectMarked(loaded, 40);

    // Zero is a valid count, so these four bytes are a complete archive and the 40 records go.
    testsupport::Load({0, 0, 0, 0}, [&](CArchive& ar) { loaded.Serialize(ar, -1); });
    EXPECT_EQ(loaded.GetAxisCount(), 0);
    EXPECT_EQ(loaded.GetAxis(0), nullptr);
}

TEST(MotionAxisList, PLCImagePlacesEachBlockAndZeroesTheRest) {
    List list;
    list.SetAxisCount(8);
    Mark(list, 8);
    const BYTE* image = list.MakePLCImage();
    for (int i = 0; i < 8; ++i) {
        const std::vector<BYTE> block = Packed(*list.GetAxis(i));
        EXPECT_EQ(std::memcmp(image + 176 * i, block.data(), 176), 0) << i; // 176 i: axis i's block
    }
    // Eight axes fill 8 x 176 = 1408 bytes of the 40 x 176 = 7040. ASSERT ends the test at the
    // first nonzero byte instead of reporting thousands.
    for (int i = 1408; i < 7040; ++i) // 1408 .. 7039: no axis
        ASSERT_EQ(image[i], 0) << i;
}

TEST(MotionAxisList, BlockImageConstructorTakesEachBlockWithinTheLimit) {
    // With 41 real blocks in the buffer, the count of 40 below comes from the list's limit and not
    // from a lack of data.
    std::vector<BYTE> image(41 * 176, 0);
    for (int i = 0; i < 41; ++i) {
        Record r;
        r.SetPulsePerRev(1000u + static_cast<DWORD>(i));
        r.SetHighSpeed(50.5 + i);
        const StructMotionAxisBasicParam* b = r;
        std::memcpy(image.data() + 176 * i, b->bytes, 176);
    }
    const List eight(image.data(), 8);
    EXPECT_EQ(eight.GetAxisCount(), 8);
    ExpectMarked(eight, 8);

    const List many(image.data(), 41);
    EXPECT_EQ(many.GetAxisCount(), 40);
    ExpectMarked(many, 40);

    const List none(image.data(), -5);
    EXPECT_EQ(none.GetAxisCount(), 0);

    // Without an image the count still applies and the records are defaults.
    const List defaults(nullptr, 3);
    EXPECT_EQ(defaults.GetAxisCount(), 3);
    EXPECT_EQ(Packed(*defaults.GetAxis(2)), Packed(Record()));
}
