/*
 * Checks the whole-module data object in its two byte forms, a fixed 38972-byte image and a
 * variable-length archive, and through its count, access and copy calls. Several tests start from
 * Mark, which gives the axes distinct values, then produce bytes or a second module and compare
 * them through the block helpers or ExpectSameData. The image reserves room for four axes whatever
 * the count, while the archive stores just the axes present. Counts passed to a constructor or to
 * SetAxisCount are clamped to 0..4, but a bad count in an archive makes the load throw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "ArchiveBytes.h"
#include "LumoRecordSizes.h"
#include "lumo/data/LumoMultiAxisData.h"

namespace {

using Module = CLumoMultiAxisData;
using testsupport::kProfileBytes;

// The parts add up as 12 common bytes, 4 x 140 basic bytes and 4 x 9600 profile bytes: 12 + 560 +
// 38400 = 38972.
constexpr size_t kImageBytes = 38972;
constexpr size_t kCommonAt = 0;
constexpr size_t kBasicAt = 12;
// Profiles start after room for four basic blocks, 12 + 4 x 140, even when the module holds fewer
// axes.
constexpr size_t kProfileAt = 572;
constexpr size_t kBasicBytes = 140;

// Copies the image out, so the bytes stay usable after a temporary module such as Module(1) is
// gone.
std::vector<BYTE> Image(const Module& m) {
    const BYTE* image = m.GetPLCImage();
    return std::vector<BYTE>(image, image + kImageBytes);
}

// Precondition: from + size is at most b.size().
std::vector<BYTE> Slice(const std::vector<BYTE>& b, size_t from, size_t size) {
    return std::vector<BYTE>(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from + size));
}

// The range is half open: b[to] is not read, so kImageBytes can serve as the end, and from == to
// gives true.
bool AllZero(const std::vector<BYTE>& b, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
        if (b[i] != 0)
            return false;
    return true;
}

std::vector<BYTE> BasicBlock(const CLumoAxisBasicParam& r) {
    return std::vector<BYTE>(r.GetPLCImage(), r.GetPLCImage() + kBasicBytes);
}
std::vector<BYTE> ProfileBlock(const CLumoAxisProfileData& p) {
    return std::vector<BYTE>(p.GetPLCImage(), p.GetPLCImage() + kProfileBytes);
}
std::vector<BYTE> CommonBlock(const CLumoAxisCommonParam& c) {
    return std::vector<BYTE>(c.GetPLCImage(), c.GetPLCImage() + 12);
}

// Gives every axis data of its own: a speed limit, the position of its first and last steps,
// and one common value.
void Mark(Module& m) {
    // Adding i changes the low byte alone, so axis 1 gets speed limit 0x01020301. Swapped axes
    // therefore show up as a mismatch.
    for (int i = 0; i < m.GetAxisCount(); ++i) {
        m.GetAxis(i)->SetSpeedLimit(0x01020300 + i);
        m.GetProfile(i)->GetStep(0)->SetPosition(0x0A0B0C00 + i);
        // Step indexes start at 0, so 399 is the 400th step; the profile must still hold 400 steps
        // when Mark runs.
        m.GetProfile(i)->GetStep(399)->SetValue12(static_cast<WORD>(0xBE00 + i));
    }
    m.GetCommon()->SetCommonUpperLimit(0x11223344);
}

void ExpectSameData(const Module& a, const Module& b) {
    // On a count mismatch this assertion returns from the helper, before GetAxis can give a null
    // pointer that the loop would dereference.
    ASSERT_EQ(a.GetAxisCount(), b.GetAxisCount());
    for (int i = 0; i < a.GetAxisCount(); ++i) {
        EXPECT_EQ(BasicBlock(*a.GetAxis(i)), BasicBlock(*b.GetAxis(i))) << i;
        // Compared on its own because ProfileBlock copies the same number of bytes for any step
        // count.
        EXPECT_EQ(a.GetProfile(i)->GetStepCount(), b.GetProfile(i)->GetStepCount()) << i;
        EXPECT_EQ(ProfileBlock(*a.GetProfile(i)), ProfileBlock(*b.GetProfile(i))) << i;
    }
    EXPECT_EQ(CommonBlock(*a.GetCommon()), CommonBlock(*b.GetCommon()));
}

} // namespace

TEST(LumoWholeModule, ImageOfADefaultAxisBeginsWithTheDefaultCommonBlock) {
    const std::vector<BYTE> image = Image(Module(1));
    // Three little-endian 32-bit values: 3, then 0x7FFFFFFF and 0x80000000, the largest and
    // smallest signed 32-bit numbers.
    const std::vector<BYTE> common = {0x03, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x00, 0x80};
    EXPECT_EQ(Slice(image, kCommonAt, 12), common);
    // Axis 0's basic block follows: SpeedLimit 100000 at its offset 0, word C with bit 3 set.
    EXPECT_EQ(Slice(image, 12, 4), (std::vector<BYTE>{0xA0, 0x86, 0x01, 0x00}));
    EXPECT_EQ(image[12 + 132], 0x08);
    EXPECT_EQ(Slice(image, kBasicAt, kBasicBytes), BasicBlock(CLumoAxisBasicParam()));
    // The single basic block ends at 12 + 140 = 152, so bytes 152 to 571, reserved for three more
    // axes, must be zero.
    EXPECT_TRUE(AllZero(image, kBasicAt + kBasicBytes, kProfileAt));
    EXPECT_TRUE(AllZero(image, kProfileAt, kImageBytes)); // default steps are zero
}

TEST(LumoWholeModule, EachAxisSitsAtItsOffsetAndMissingAxesAreZero) {
    Module m(2);
    Mark(m);
    const std::vector<BYTE> image = Image(m);
    EXPECT_EQ(Slice(image, 4, 4), (std::vector<BYTE>{0x44, 0x33, 0x22, 0x11}));
    EXPECT_EQ(Slice(image, 12, 4), (std::vector<BYTE>{0x00, 0x03, 0x02, 0x01}));    // axis 0 speed limit
    EXPECT_EQ(Slice(image, 152, 4), (std::vector<BYTE>{0x01, 0x03, 0x02, 0x01}));   // axis 1 at 12 + 140
    EXPECT_EQ(Slice(image, 572, 4), (std::vector<BYTE>{0x00, 0x0C, 0x0B, 0x0A}));   // axis 0 step 1
    EXPECT_EQ(Slice(image, 10172, 4), (std::vector<BYTE>{0x01, 0x0C, 0x0B, 0x0A})); // axis 1 at 572 + 9600
    // Step 400's Value12 at 24 x 399 + 20 in each profile block.
    EXPECT_EQ(Slice(image, 572 + 9576 + 20, 2), (std::vector<BYTE>{0x00, 0xBE}));
    // The offset is 19768, and 0xBE01 is stored with its low byte first.
    EXPECT_EQ(Slice(image, 10172 + 9576 + 20, 2), (std::vector<BYTE>{0x01, 0xBE}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Slice(image, kBasicAt + kBasicBytes * i, kBasicBytes), BasicBlock(*m.GetAxis(i)));
        EXPECT_EQ(Slice(image, kProfileAt + kProfileBytes * i, kProfileBytes),
                  ProfileBlock(*m.GetProfile(i)));
    }
    // Two basic blocks end at 12 + 2 x 140 = 292 and two profiles at 572 + 2 x 9600 = 19772; the
    // reserved room after each must stay zero.
    EXPECT_TRUE(AllZero(image, 292, 572));
    EXPECT_TRUE(AllZero(image, 19772, kImageBytes));
}

TEST(LumoWholeModule, ImageReadBackGivesTheSameDataAndTheSameImage) {
    Module m(4);
    Mark(m);
    const std::vector<BYTE> image = Image(m);
    const Module back(image.data(), 4);
    ExpectSameData(back, m);
    EXPECT_EQ(Image(back), image);

    // Fewer axes read only their blocks; a count above four reads four.
    const Module two(image.data(), 2);
    ASSERT_EQ(two.GetAxisCount(), 2);
    EXPECT_EQ(two.GetAxis(1)->GetSpeedLimit(), 0x01020301);
    EXPECT_EQ(two.GetCommon()->GetCommonUpperLimit(), 0x11223344);
    const Module many(image.data(), 9);
    EXPECT_EQ(many.GetAxisCount(), 4);
    EXPECT_EQ(Image(many), image);
    // A null image gives the same module as the constructor that takes a count alone.
    ExpectSameData(Module(static_cast<const BYTE*>(nullptr), 3), Module(3));
}

TEST(LumoWholeModule, AxisCountGrowsAndShrinksKeepingTheAxesBelowIt) {
    Module m(3);
    Mark(m);
    m.SetAxisCount(1);
    EXPECT_EQ(m.GetAxisCount(), 1);
    EXPECT_EQ(m.GetAxis(0)->GetSpeedLimit(), 0x01020300);
    EXPECT_EQ(m.GetAxis(1), nullptr);
    EXPECT_EQ(m.GetProfile(1), nullptr);
    m.SetAxisCount(3);
    EXPECT_EQ(m.GetAxis(0)->GetSpeedLimit(), 0x01020300);
    // The shrink to one axis dropped axis 2, so growing again gives it the default speed limit and
    // not the marked 0x01020302.
    EXPECT_EQ(m.GetAxis(2)->GetSpeedLimit(), CLumoAxisBasicParam().GetSpeedLimit());
    EXPECT_EQ(m.GetProfile(2)->GetStepCount(), 400);
    m.SetAxisCount(7);
    EXPECT_EQ(m.GetAxisCount(), 4);
    m.SetAxisCount(-1);
    EXPECT_EQ(m.GetAxisCount(), 0);
    EXPECT_EQ(Module(-2).GetAxisCount(), 0);
}

TEST(LumoWholeModule, AccessorsRefuseAxesOutsideTheCount) {
    Module m(2);
    CLumoAxisBasicParam basic;
    basic.SetBiasSpeed(77);
    CLumoAxisProfileData profile;
    profile.SetStepCount(5);
    EXPECT_TRUE(m.SetAxis(1, basic));
    EXPECT_EQ(m.GetAxis(1)->GetBiasSpeed(), 77);
    EXPECT_TRUE(m.SetProfile(1, profile));
    EXPECT_EQ(m.GetProfile(1)->GetStepCount(), 5);
    // -1 lies below the range, 2 equals the count and so is the first index refused above it, and
    // 4 lies past the largest possible count.
    for (int axis : {-1, 2, 4}) {
        EXPECT_EQ(m.GetAxis(axis), nullptr) << axis;
        EXPECT_EQ(m.GetProfile(axis), nullptr) << axis;
        EXPECT_FALSE(m.SetAxis(axis, basic)) << axis;
        EXPECT_FALSE(m.SetProfile(axis, profile)) << axis;
    }
    CLumoAxisCommonParam common;
    common.SetCommonChoice9(3);
    EXPECT_TRUE(m.SetCommon(common));
    EXPECT_EQ(m.GetCommon()->GetCommonChoice9(), 3);
}

TEST(LumoWholeModule, CopyCloneAndAssignTakeTheSourcesCountAndData) {
    Module source(3);
    Mark(source);
    // A step count other than the default 400 shows that a copy takes over the count along with
    // the step data.
    source.GetProfile(2)->SetStepCount(10);
    // The targets start with one and four axes, so CopyFrom has to grow its target and the
    // assignment has to shrink its own to reach three.
    Module copied(1);
    copied.CopyFrom(source);
    ExpectSameData(copied, source);
    Module assigned(4);
    assigned = source;
    ExpectSameData(assigned, source);
    Module* clone = source.Clone();
    ExpectSameData(*clone, source);
    // The clone is a separate heap object owned by the caller.
    delete clone;
}

TEST(LumoWholeModule, ArchiveRoundTripAndLayout) {
    Module source(2);
    Mark(source);
    source.GetProfile(1)->SetStepCount(3);
    const std::vector<BYTE> bytes = testsupport::Store([&](CArchive& ar) { source.Serialize(ar); });
    // The count, the profiles (count and 58-byte steps), the 220-byte unversioned basic
    // records, the 24-byte unversioned common record.
    const size_t profiles = (4 + 400 * 58) + (4 + 3 * 58);
    // With 400 steps on axis 0 and 3 on axis 1 this is 4 + 23204 + 178 + 440 + 24 = 23850 bytes.
    ASSERT_EQ(bytes.size(), 4 + profiles + 2 * 220 + 24);
    EXPECT_EQ(Slice(bytes, 0, 4), (std::vector<BYTE>{2, 0, 0, 0}));
    // The first profile's step count follows the axis count directly: 0x0190 = 400.
    EXPECT_EQ(Slice(bytes, 4, 4), (std::vector<BYTE>{0x90, 0x01, 0, 0}));
    const std::vector<BYTE> common =
        testsupport::Store([&](CArchive& ar) { source.GetCommon()->Serialize(ar); });
    EXPECT_EQ(Slice(bytes, bytes.size() - 24, 24), common);

    // The target starts with four axes, so the archive's count of two has to replace its own.
    Module loaded(4);
    testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ExpectSameData(loaded, source);
}

TEST(LumoWholeModule, AnAxisCountOutsideZeroToFourFailsTheLoadCleanly) {
    Module four(4);
    const std::vector<BYTE> good = testsupport::Store([&](CArchive& ar) { four.Serialize(ar); });
    for (int32_t count : {5, -1, INT32_MIN, INT32_MAX}) {
        std::vector<BYTE> bytes = good;
        // Overwrites the leading count, low byte first. The count 5 becomes 05 00 00 00 and -1
        // becomes FF FF FF FF.
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<BYTE>(static_cast<uint32_t>(count) >> (8 * i));
        Module loaded(1);
        Mark(loaded);
        EXPECT_THROW(testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException)
            << count;
        // A rejected count must leave the old module in place, so its one marked axis is still
        // there.
        EXPECT_EQ(loaded.GetAxisCount(), 1);
        EXPECT_EQ(loaded.GetAxis(0)->GetSpeedLimit(), 0x01020300);
    }
    // A profile's step count of 401 fails the same way.
    std::vector<BYTE> bytes = good;
    bytes[4] = 0x91; // 401
    bytes[5] = 0x01;
    Module loaded(1);
    EXPECT_THROW(testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
    // A record cut short fails too.
    bytes = good;
    // The common record comes last, so this leaves 23 of its 24 bytes and the load runs short only
    // at the very end.
    bytes.resize(bytes.size() - 1);
    EXPECT_THROW(testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
}
