/*
 * Exercises the list of per-axis basic parameter records: resizing it, copying it, archiving it
 * and packing it into a PLC image. The load tests feed Serialize with bytes from Store, which
 * writes a real list, or from ArchiveWithCount, whose count need not match its records. Mark gives
 * each axis its own SpeedLimit so that a test can tell which record ended up where, and IsDefault
 * recognises an untouched one. Each test builds its own lists, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

#include "ArchiveBytes.h"
#include "BasicParamTestFields.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"

using namespace lumobasictest;

namespace {

using List = CLumoMultiAxisBasicParam;

// Equality is judged through the accessors of AllFields(), so a field missing from that table
// could differ unnoticed.
bool SameValues(const Record& a, const Record& b) {
    for (const FieldAccess& f : AllFields())
        if (f.get(a) != f.get(b))
            return false;
    return true;
}

bool IsDefault(const Record& r) {
    return SameValues(r, Record());
}

// A list whose axis i has SpeedLimit 1000 + i and otherwise distinct values.
void Mark(List& list) {
    // The loop follows the current count, so a list must get its size before it is marked.
    for (int i = 0; i < list.GetAxisCount(); ++i) {
        Record r = DistinctRecord();
        r.SetSpeedLimit(1000 + i);
        // A failed ASSERT leaves only this helper; the calling test records the failure and
        // carries on.
        ASSERT_TRUE(list.SetAxis(i, r));
    }
}

// A negative version selects the Serialize overload that takes no version.
std::vector<BYTE> Store(List& list, int version = -1) {
    return testsupport::Store([&](CArchive& ar) {
        if (version < 0)
            list.Serialize(ar);
        else
            list.Serialize(ar, version);
    });
}

// Builds an archive by hand: the count as four bytes, low byte first, then that many default
// records as `records` says. Keeping the two numbers apart lets a test write a count its data does
// not match.
std::vector<BYTE> ArchiveWithCount(int32_t count, int records) {
    std::vector<BYTE> bytes(4);
    // Shifting the unsigned value keeps negative counts well defined: -1 becomes four bytes of
    // 0xFF.
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<BYTE>(static_cast<uint32_t>(count) >> (8 * i));
    Record r;
    for (int i = 0; i < records; ++i) {
        const std::vector<BYTE> one = testsupport::Store([&](CArchive& ar) { r.Serialize(ar); });
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

} // namespace

TEST(LumoMultiAxisBasic, DefaultListHoldsFourDefaultAxes) {
    List list;
    EXPECT_EQ(list.GetAxisCount(), 4);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(list.GetAxis(i), nullptr);
        EXPECT_TRUE(IsDefault(*list.GetAxis(i)));
    }
    EXPECT_EQ(list.GetAxis(4), nullptr);
    EXPECT_EQ(list.GetAxis(-1), nullptr);
    EXPECT_FALSE(list.SetAxis(4, Record()));
    EXPECT_FALSE(list.SetAxis(-1, Record()));
}

TEST(LumoMultiAxisBasic, ShrinkingKeepsTheFirstAxesAndGrowingAppendsDefaults) {
    List list;
    Mark(list);
    list.SetAxisCount(2);
    EXPECT_EQ(list.GetAxisCount(), 2);
    EXPECT_EQ(list.GetAxis(0)->GetSpeedLimit(), 1000);
    EXPECT_EQ(list.GetAxis(1)->GetSpeedLimit(), 1001);
    EXPECT_EQ(list.GetAxis(2), nullptr);

    // Growing again must not bring back the old marks 1002 and 1003 on axes 2 and 3.
    list.SetAxisCount(4);
    EXPECT_EQ(list.GetAxis(1)->GetSpeedLimit(), 1001);
    EXPECT_TRUE(IsDefault(*list.GetAxis(2)));
    EXPECT_TRUE(IsDefault(*list.GetAxis(3)));

    // The address is compared, not the values, because a rebuilt record could hold equal values
    // while pointers held by callers went stale.
    CLumoAxisBasicParam* first = list.GetAxis(0);
    list.SetAxisCount(4);
    EXPECT_EQ(list.GetAxis(0), first) << "the same count changes nothing";
}

TEST(LumoMultiAxisBasic, CountIsHeldToTheFamilysAxes) {
    List list;
    list.SetAxisCount(-1);
    EXPECT_EQ(list.GetAxisCount(), 0);
    EXPECT_EQ(list.GetAxis(0), nullptr);
    list.SetAxisCount(5);
    EXPECT_EQ(list.GetAxisCount(), 4);
    EXPECT_EQ(list.GetAxis(4), nullptr);
}

TEST(LumoMultiAxisBasic, CopyTakesTheSourcesCountAndRecords) {
    List source;
    source.SetAxisCount(2);
    Mark(source);
    List target;
    target = source;
    ASSERT_EQ(target.GetAxisCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(SameValues(*target.GetAxis(i), *source.GetAxis(i)));
    const std::vector<BYTE> stored = Store(target);
    // Four bytes of count and two records of 220 bytes, 444 in all.
    ASSERT_EQ(stored.size(), 4u + 2 * 220);
    EXPECT_EQ(stored[0], 2);

    std::unique_ptr<List> clone(source.Clone());
    ASSERT_EQ(clone->GetAxisCount(), 2);
    EXPECT_TRUE(SameValues(*clone->GetAxis(1), *source.GetAxis(1)));
    // Different addresses with equal values show that the clone has records of its own.
    EXPECT_NE(clone->GetAxis(1), source.GetAxis(1));
}

TEST(LumoMultiAxisBasic, ArchiveRoundTripInBothLayouts) {
    for (int version : {-1, 0x300, 0x307, 0x455}) {
        List source;
        source.SetAxisCount(3);
        Mark(source);
        const std::vector<BYTE> bytes = Store(source, version);
        // The record grows with the version, so three axes take 664, 724 or 820 bytes with the
        // count.
        const size_t recordSize = version < 0 || version == 0x300 ? 220 : version == 0x307 ? 240 : 272;
        EXPECT_EQ(bytes.size(), 4 + 3 * recordSize) << version;

        List loaded;
        testsupport::Load(bytes, [&](CArchive& ar) {
            if (version < 0)
                loaded.Serialize(ar);
            else
                loaded.Serialize(ar, version);
        });
        ASSERT_EQ(loaded.GetAxisCount(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(loaded.GetAxis(i)->GetSpeedLimit(), 1000 + i);
        // Only the longest layout is held to a full match here; for the others the test asks just
        // for the count and SpeedLimit.
        if (version == 0x455) {
            EXPECT_TRUE(SameValues(*loaded.GetAxis(2), *source.GetAxis(2)));
        }
    }
}

TEST(LumoMultiAxisBasic, LoadingACountOfZeroGivesAnEmptyList) {
    List list;
    testsupport::Load(ArchiveWithCount(0, 0), [&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(list.GetAxisCount(), 0);
    for (int i = -1; i < 5; ++i)
        EXPECT_EQ(list.GetAxis(i), nullptr);
    EXPECT_EQ(Store(list).size(), 4u);
}

TEST(LumoMultiAxisBasic, CountOutsideTheFamilysAxesFailsTheLoadAndKeepsTheList) {
    for (int32_t count : {5, -1, 0x7FFFFFFF, static_cast<int32_t>(0x80000000u)}) {
        List list;
        Mark(list);
        EXPECT_THROW(
            testsupport::Load(ArchiveWithCount(count, 5), [&](CArchive& ar) { list.Serialize(ar, 0x455); }),
            CArchiveException)
            << count;
        // The marks were set before the load, so 1003 on axis 3 shows that the rejected count left
        // the old records in place.
        ASSERT_EQ(list.GetAxisCount(), 4);
        EXPECT_EQ(list.GetAxis(3)->GetSpeedLimit(), 1003);
    }
}

TEST(LumoMultiAxisBasic, FewerRecordsThanTheCountFailTheLoad) {
    List list;
    // The first record loads and the second finds no bytes. The next case stops even earlier, with
    // two of the count's four bytes.
    EXPECT_THROW(testsupport::Load(ArchiveWithCount(2, 1), [&](CArchive& ar) { list.Serialize(ar); }),
                 CArchiveException);
    EXPECT_THROW(testsupport::Load(std::vector<BYTE>{1, 0}, [&](CArchive& ar) { list.Serialize(ar); }),
                 CArchiveException);
}

TEST(LumoMultiAxisBasic, ImageOfTwoAxesIsZeroFromByte280) {
    List list;
    list.SetAxisCount(2);
    list.GetAxis(0)->SetSpeedLimit(0x01020304);
    list.GetAxis(1)->SetSpeedLimit(0x0A0B0C0D);
    // Four blocks of 140 bytes, one for each axis whether the list holds it or not.
    std::array<BYTE, 560> image;
    std::memcpy(image.data(), list.GetPLCImage(), image.size());
    EXPECT_EQ(image[0], 0x04);
    EXPECT_EQ(image[3], 0x01);
    // Axis 1 starts at byte 140, and the low byte of 0x0A0B0C0D comes first.
    EXPECT_EQ(image[140], 0x0D);
    EXPECT_EQ(image[143], 0x0A);
    EXPECT_EQ(image[140 + 132], 0x08) << "axis 1's word C carries OriginChoice58 1";
    for (size_t i = 280; i < 560; ++i)
        ASSERT_EQ(image[i], 0) << "byte " << i;

    Record alone;
    alone.SetSpeedLimit(0x0A0B0C0D);
    // A record packs to the same 140 bytes on its own as inside the list.
    EXPECT_EQ(std::memcmp(image.data() + 140, alone.GetPLCImage(), 140), 0);
}

TEST(LumoMultiAxisBasic, ListFromAnImageReadsEachAxisFromItsBlock) {
    std::array<BYTE, 560> image{};
    for (int i = 0; i < 4; ++i) {
        Record r;
        r.SetSpeedLimit(500 + i);
        // The image does not carry ExtValue27, so the 9 set here reads back as 0 below.
        r.SetExtValue27(9);
        std::memcpy(image.data() + 140 * i, r.GetPLCImage(), 140);
    }
    const List two(image.data(), 2);
    ASSERT_EQ(two.GetAxisCount(), 2);
    EXPECT_EQ(two.GetAxis(1)->GetSpeedLimit(), 501);
    EXPECT_EQ(two.GetAxis(1)->GetExtValue27(), 0);
    EXPECT_EQ(two.GetAxis(2), nullptr);

    // Without the limit, nine axes would read 1260 bytes from an array of 560.
    const List tooMany(image.data(), 9);
    EXPECT_EQ(tooMany.GetAxisCount(), 4) << "the image has room for four axes";
    EXPECT_EQ(tooMany.GetAxis(3)->GetSpeedLimit(), 503);
    const List none(image.data(), -3);
    EXPECT_EQ(none.GetAxisCount(), 0);
}
