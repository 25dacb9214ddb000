/*
 * Checks how the common parameter record is held in memory, packed into a 12-byte block, written
 * to and read from archives, and converted from two older record layouts. The block is one 32-bit
 * word of choices followed by the upper and the lower limit, low byte first. In the archive every
 * value takes four bytes, and later fields are present only from a certain version on. Expected
 * bytes are written by hand or built by Ints(), never taken from the record under test.
 * CommonFields() drives the checks that must cover all fields, and ExpectSame() compares two
 * records through it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "ArchiveBytes.h"
#include "LumoVersionedArchive.h"
#include "lumo/data/LumoAxisCommonParam.h"

namespace {

using Common = CLumoAxisCommonParam;
using CommonImage = std::array<BYTE, 12>;
using testsupport::kUnversioned;
using testsupport::LoadAt;
using testsupport::StoreAt;

// Every field through the record's own accessors, with its default, written out by hand.
struct CommonAccess {
    const char* name;
    int def;
    std::function<int(const Common&)> get;
    std::function<void(Common&, int)> set;
};
// Turns one name into the printed text and a getter and setter pair, so the name must match the
// part after Get and Set in the record. The lambdas capture nothing and work on whatever record
// they are given.
#define COMMON_FIELD(Name, def)                                                                              \
    CommonAccess {                                                                                           \
#Name, def, [](const Common& c) { return c.Get##Name(); }, [](Common & c, int v) { c.Set##Name(v); } \
    }
const std::vector<CommonAccess>& CommonFields() {
    static const std::vector<CommonAccess> fields = {
        COMMON_FIELD(CommonChoice1, 0),
        COMMON_FIELD(CommonChoice2, 3),
        COMMON_FIELD(CommonChoice3, 0),
        COMMON_FIELD(CommonUpperLimit, INT32_MAX),
        COMMON_FIELD(CommonLowerLimit, INT32_MIN),
        COMMON_FIELD(CommonChoice6, 0),
        COMMON_FIELD(CommonChoice7, 0),
        COMMON_FIELD(CommonChoice8, 0),
        COMMON_FIELD(CommonChoice9, 0),
        COMMON_FIELD(CommonChoice10, 0),
    };
    return fields;
}
// An unknown name throws, so a misspelt field in a test table fails the test instead of being
// passed over.
const CommonAccess& CommonField(const char* name) {
    for (const CommonAccess& a : CommonFields())
        if (std::strcmp(a.name, name) == 0)
            return a;
    throw std::runtime_error(name);
}

// Each field a value of its own, all inside their bit widths.
Common DistinctCommon() {
    Common c;
    c.SetCommonChoice1(1);
    c.SetCommonChoice2(5);
    c.SetCommonChoice3(1);
    c.SetCommonUpperLimit(100);
    c.SetCommonLowerLimit(-5);
    c.SetCommonChoice6(1);
    c.SetCommonChoice7(0);
    // Choice 7 is left at its default 0; tests that need it visible set it to 1 themselves.
    c.SetCommonChoice8(1);
    c.SetCommonChoice9(2);
    c.SetCommonChoice10(1);
    return c;
}

void ExpectSame(const Common& a, const Common& b) {
    for (const CommonAccess& f : CommonFields())
        EXPECT_EQ(f.get(a), f.get(b)) << f.name;
}

// Copies the bytes out, so the image stays valid when the record was only a temporary, as in
// Pack(Common()).
CommonImage Pack(const Common& c) {
    CommonImage b;
    std::memcpy(b.data(), c.GetPLCImage(), b.size());
    return b;
}

// The first byte is the lowest: 0x8D, 0x95, 0, 0 gives 0x0000958D.
uint32_t Word0(const CommonImage& b) {
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
           (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

// Bits 0-3, 7-12 and 15 of word 0 carry fields; the rest are reserved.
constexpr uint32_t kDefinedWord0 = 0x00009F8F;

// The cast to unsigned comes before the shift so that negative values split into their two's
// complement bytes: -5 becomes FB FF FF FF.
std::vector<BYTE> Ints(std::initializer_list<int32_t> values) {
    std::vector<BYTE> out;
    for (int32_t v : values)
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<BYTE>(static_cast<uint32_t>(v) >> (8 * i)));
    return out;
}

} // namespace

TEST(LumoCommonRecord, DefaultsAccessorsAndCopies) {
    const Common d;
    for (const CommonAccess& f : CommonFields())
        EXPECT_EQ(f.get(d), f.def) << f.name;

    // Accessors store what they are given, out of range or not.
    Common c;
    // Each field gets a number of its own, counting up from 1000, so an accessor that touches the
    // wrong field shows. The counter restarts before reading, and both loops rely on the same
    // field order.
    int v = 1000;
    for (const CommonAccess& f : CommonFields())
        f.set(c, v++);
    v = 1000;
    for (const CommonAccess& f : CommonFields())
        EXPECT_EQ(f.get(c), v++) << f.name;

    Common copied;
    copied.CopyFrom(c);
    ExpectSame(copied, c);
    Common assigned;
    assigned = c;
    ExpectSame(assigned, c);
    // Clone returns a new record that the caller has to delete.
    Common* clone = c.Clone();
    ExpectSame(*clone, c);
    delete clone;
}

TEST(LumoCommonBlock, DefaultRecordPacksToItsDefaultBlock) {
    // Word 0: CommonChoice2 3 in bits 0-2; then the upper limit 2147483647 and the lower
    // limit -2147483648.
    const CommonImage expected = {0x03, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x00, 0x80};
    EXPECT_EQ(Pack(Common()), expected);
}

TEST(LumoCommonBlock, EveryFieldPacksIntoItsPlace) {
    // CommonChoice2 5 (bits 0-2: 101), CommonChoice3 bit 3, CommonChoice10 bit 7,
    // CommonChoice6 bit 8, CommonChoice8 bit 10, CommonChoice9 2 (bits 11-12: 10),
    // CommonChoice1 bit 15: 0x5 + 0x8 + 0x80 + 0x100 + 0x400 + 0x1000 + 0x8000.
    const CommonImage expected = {0x8D, 0x95, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0xFB, 0xFF, 0xFF, 0xFF};
    // The parts add up to 0x958D, stored as 8D 95. The limits follow as 100, or 0x64, and -5.
    EXPECT_EQ(Pack(DistinctCommon()), expected);
}

TEST(LumoCommonBlock, EachChoiceIsMaskedToItsBits) {
    struct Case {
        const char* field;
        int value;
        uint32_t word;
    };
    // Packing keeps the low bits of a value. Choice 2 has three bits, so 9 (1001) leaves 1; choice
    // 9 has two, so 5 (101) leaves 1, which is 0x0800 in its place. Choice 1 has one bit, so 2
    // leaves nothing, while -1 in choice 6 leaves a set bit.
    const Case cases[] = {
        {"CommonChoice2", 9, 0x0001},  {"CommonChoice2", 7, 0x0007}, {"CommonChoice3", 3, 0x0008},
        {"CommonChoice10", 1, 0x0080}, {"CommonChoice6", 1, 0x0100}, {"CommonChoice7", 1, 0x0200},
        {"CommonChoice8", 1, 0x0400},  {"CommonChoice9", 3, 0x1800}, {"CommonChoice9", 5, 0x0800},
        {"CommonChoice1", 1, 0x8000},  {"CommonChoice1", 2, 0x0000}, {"CommonChoice6", -1, 0x0100},
    };
    for (const Case& c : cases) {
        Common r;
        // The default 3 of choice 2 would add 0x0003 to the word; with 0 the word shows the tested
        // field alone.
        r.SetCommonChoice2(0);
        CommonField(c.field).set(r, c.value);
        const CommonImage b = Pack(r);
        EXPECT_EQ(Word0(b), c.word) << c.field << " " << c.value;
        // Unpacking gives back the masked value.
        const int masked = CommonField(c.field).get(Common(b.data()));
        // Packing the already masked value must give the same block, so one trip through the block
        // changes a value at most once.
        Common again;
        again.SetCommonChoice2(0);
        CommonField(c.field).set(again, masked);
        EXPECT_EQ(Pack(again), b) << c.field;
    }
    Common nine;
    nine.SetCommonChoice2(9);
    EXPECT_EQ(Common(Pack(nine).data()).GetCommonChoice2(), 1);
}

TEST(LumoCommonBlock, ReservedBitsAreIgnoredWhenUnpacking) {
    // The masks cover bits 4 to 6, bits 13 and 14, the upper half of the word, and then all
    // reserved bits together.
    for (uint32_t reserved : {0x00000070u, 0x00006000u, 0xFFFF0000u, ~kDefinedWord0}) {
        CommonImage plain = Pack(DistinctCommon());
        CommonImage noisy = plain;
        for (int i = 0; i < 4; ++i)
            noisy[i] |= static_cast<BYTE>(reserved >> (8 * i));
        ExpectSame(Common(noisy.data()), Common(plain.data()));
    }
    // With all bits set each choice unpacks to the largest value its bits can hold.
    const CommonImage allSet = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0};
    const Common c(allSet.data());
    EXPECT_EQ(c.GetCommonChoice2(), 7);
    EXPECT_EQ(c.GetCommonChoice9(), 3);
    EXPECT_EQ(c.GetCommonChoice1(), 1);
    // Reserved bits are not carried along: 0xFFFFFFFF comes back as 0x00009F8F.
    EXPECT_EQ(Word0(Pack(c)), kDefinedWord0);
}

TEST(LumoCommonBlock, UnpackThenPackKeepsEveryDefinedBit) {
    // The fixed seed gives the same 200 blocks in every run, so a failing round can be repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        CommonImage b;
        for (BYTE& x : b)
            x = static_cast<BYTE>(rng());
        // Just the first four bytes are masked. The limits use all 32 bits of their words, so
        // bytes 4 to 11 must come back unchanged.
        CommonImage expected = b;
        for (int i = 0; i < 4; ++i)
            expected[i] &= static_cast<BYTE>(kDefinedWord0 >> (8 * i));
        EXPECT_EQ(Pack(Common(b.data())), expected) << round;
    }
}

TEST(LumoCommonBlock, NullBlockGivesDefaults) {
    // The cast picks the constructor for a block; a bare nullptr would fit the ones for the older
    // records as well.
    ExpectSame(Common(static_cast<const BYTE*>(nullptr)), Common());
}

TEST(LumoCommonArchive, UnversionedRecordHoldsSixValuesInItsOrder) {
    Common c = DistinctCommon();
    // The order is choice 2, choice 3, upper limit, lower limit, then choices 6 and 1, both 1
    // here. Choices 7 to 10 are left out, although three of them are not 0.
    EXPECT_EQ(StoreAt(c, kUnversioned), Ints({5, 1, 100, -5, 1, 1}));
}

TEST(LumoCommonArchive, VersionedRecordAddsEachFieldAtItsGate) {
    Common c = DistinctCommon();
    // Choices 7 and 9 get values other than 0, so a gated field written as an empty value would be
    // noticed.
    c.SetCommonChoice7(1);
    c.SetCommonChoice9(3);
    const std::vector<BYTE> base = Ints({5, 1, 100, -5, 1, 1});
    auto with = [&](std::initializer_list<int32_t> more) {
        std::vector<BYTE> b = base;
        const std::vector<BYTE> m = Ints(more);
        b.insert(b.end(), m.begin(), m.end());
        return b;
    };
    struct Case {
        UINT version;
        std::vector<BYTE> bytes;
    };
    // Choice 7 joins at 0x320, choice 8 at 0x321, choice 10 at 0x426 and choice 9 at 0x427. The
    // versions 0x31F and 0x425 stand directly below a gate and fix its exact place. The last case
    // needs an unsigned comparison: read as a signed number it would be -2 and pass no gate.
    const Case cases[] = {
        {0x000, base},
        {0x301, base},
        {0x31F, base},
        {0x320, with({1})},
        {0x321, with({1, 1})},
        {0x425, with({1, 1})},
        {0x426, with({1, 1, 1})},
        {0x427, with({1, 1, 1, 3})},
        {0x456, with({1, 1, 1, 3})},
        {0xFFFFFFFE, with({1, 1, 1, 3})},
    };
    for (const Case& k : cases)
        EXPECT_EQ(StoreAt(c, k.version), k.bytes) << std::hex << k.version;
}

TEST(LumoCommonArchive, RoundTripUnderEveryGateKeepsWhatTheGateDoesNotReach) {
    Common source = DistinctCommon();
    source.SetCommonChoice7(1);
    source.SetCommonChoice9(3);
    // What a version carries beyond the six base values: Choice7, Choice8, Choice10, Choice9.
    struct Case {
        UINT version;
        int carried;
    };
    for (const Case& k : {Case{kUnversioned, 0}, Case{0x300, 0}, Case{0x320, 1}, Case{0x321, 2},
                          Case{0x426, 3}, Case{0x427, 4}, Case{0x500, 4}}) {
        const std::vector<BYTE> bytes = StoreAt(source, k.version);
        // Six base values take 24 bytes and each carried field four more, so version 0x321 gives
        // 32.
        EXPECT_EQ(bytes.size(), 24u + 4u * static_cast<size_t>(k.carried)) << std::hex << k.version;
        // A target whose gated fields hold other values keeps those the version does not carry.
        Common target;
        // 7, 8, 10 and 9 differ from the stored values, so it is clear whether a field was read or
        // left alone.
        target.SetCommonChoice7(7);
        target.SetCommonChoice8(8);
        target.SetCommonChoice10(10);
        target.SetCommonChoice9(9);
        LoadAt(target, bytes, k.version);
        EXPECT_EQ(target.GetCommonChoice1(), 1);
        EXPECT_EQ(target.GetCommonChoice2(), 5);
        EXPECT_EQ(target.GetCommonChoice3(), 1);
        EXPECT_EQ(target.GetCommonUpperLimit(), 100);
        EXPECT_EQ(target.GetCommonLowerLimit(), -5);
        EXPECT_EQ(target.GetCommonChoice6(), 1);
        // The fields are counted in the order of their gates: at 0x321 two are carried, so choices
        // 7 and 8 are replaced while 10 and 9 keep the target's values.
        EXPECT_EQ(target.GetCommonChoice7(), k.carried >= 1 ? 1 : 7) << std::hex << k.version;
        EXPECT_EQ(target.GetCommonChoice8(), k.carried >= 2 ? 1 : 8) << std::hex << k.version;
        EXPECT_EQ(target.GetCommonChoice10(), k.carried >= 3 ? 1 : 10) << std::hex << k.version;
        EXPECT_EQ(target.GetCommonChoice9(), k.carried >= 4 ? 3 : 9) << std::hex << k.version;
    }
}

TEST(LumoCommonArchive, ARecordThatEndsEarlyFailsTheLoad) {
    Common source = DistinctCommon();
    std::vector<BYTE> bytes = StoreAt(source, 0x427);
    // Cuts the last value, choice 9, in half, so the load meets the end of the data in the middle
    // of a number.
    bytes.resize(bytes.size() - 2);
    Common target;
    EXPECT_THROW(LoadAt(target, bytes, 0x427), CArchiveException);
}

TEST(LumoCommonLegacy, ClassZeroRecordGivesChoiceOneAndChoiceTwoLessOne) {
    struct Case {
        // The stored w counts from one: 4 gives 3. A stored 0 stays 0 instead of becoming -1, and
        // 0xFFFF is taken as unsigned and gives 65534.
        uint16_t choice1, w;
        int choice2;
    };
    for (const Case& k :
         {Case{0, 0, 0}, Case{1, 4, 3}, Case{1, 1, 0}, Case{0, 8, 7}, Case{0, 0xFFFF, 0xFFFE}}) {
        Common::LegacyRecord0 record;
        std::memset(record.bytes, 0xAB, sizeof record.bytes); // the rest of the record is ignored
        record.bytes[0] = static_cast<BYTE>(k.choice1);
        record.bytes[1] = static_cast<BYTE>(k.choice1 >> 8);
        record.bytes[2] = static_cast<BYTE>(k.w);
        record.bytes[3] = static_cast<BYTE>(k.w >> 8);
        const Common c(&record);
        // Fields the old record does not supply must have their defaults, so expected gets just
        // the two converted ones.
        Common expected;
        expected.SetCommonChoice1(k.choice1);
        expected.SetCommonChoice2(k.choice2);
        ExpectSame(c, expected);
    }
}

TEST(LumoCommonLegacy, ClassOneRecordGivesSixFieldsFromTheirOffsets) {
    Common::LegacyRecord1 record;
    // The filler shows a wrong offset: four such bytes read as 0x11111111, which no field expects.
    std::memset(record.bytes, 0x11, sizeof record.bytes);
    auto put = [&](int offset, int32_t v) {
        for (int i = 0; i < 4; ++i)
            record.bytes[offset + i] = static_cast<BYTE>(static_cast<uint32_t>(v) >> (8 * i));
    };
    // Choice 2 is taken as it stands here, 6 stays 6, unlike the class 0 record that counts from
    // one. The last value read, at offset 36, ends at byte 39.
    put(0, 6);
    put(4, 1);
    put(16, 12345);
    put(20, -678);
    put(32, 1);
    put(36, 1);
    const Common c(&record);
    Common expected;
    expected.SetCommonChoice2(6);
    expected.SetCommonChoice3(1);
    expected.SetCommonUpperLimit(12345);
    expected.SetCommonLowerLimit(-678);
    expected.SetCommonChoice6(1);
    expected.SetCommonChoice8(1);
    ExpectSame(c, expected);
}

// A record reads up to its whole length, and fails only when the file ends before the last
// byte its conversion reads: class 0 converts bytes 0..3, class 1 bytes up to 39.
TEST(LumoCommonLegacy, RecordsReadUpToTheirLengthAndNeedTheirConvertedBytes) {
    EXPECT_EQ(Common::LegacyRecord0::kSize, 44u);
    EXPECT_EQ(Common::LegacyRecord1::kSize, 56u);
    EXPECT_EQ(Common::LegacyRecord0::kUsed, 4u);
    EXPECT_EQ(Common::LegacyRecord1::kUsed, 40u);
    // 60 bytes are four more than the record's 56, and those four must stay unread.
    std::vector<BYTE> bytes(60, 0x22);
    testsupport::Load(bytes, [](CArchive& ar) {
        Common::LegacyRecord1 r1;
        r1.Load(ar);
        EXPECT_EQ(ar.GetRemaining(), 4u);
    });
    // One byte short of 44, but past the four that are converted: the load succeeds and the
    // missing last byte reads as 0.
    testsupport::Load(std::vector<BYTE>(43, 0x22), [](CArchive& ar) {
        Common::LegacyRecord0 r0;
        EXPECT_NO_THROW(r0.Load(ar));
        EXPECT_EQ(r0.bytes[42], 0x22);
        EXPECT_EQ(r0.bytes[43], 0);
    });
    // Three bytes do not reach the end of the four converted ones, so the load throws; 39 of 40
    // below does the same for class 1.
    testsupport::Load(std::vector<BYTE>(3, 0x22), [](CArchive& ar) {
        Common::LegacyRecord0 r0;
        EXPECT_THROW(r0.Load(ar), CArchiveException);
    });
    testsupport::Load(std::vector<BYTE>(39, 0x22), [](CArchive& ar) {
        Common::LegacyRecord1 r1;
        EXPECT_THROW(r1.Load(ar), CArchiveException);
    });
    // A null older record gives the defaults, as a null block does.
    ExpectSame(Common(static_cast<const Common::LegacyRecord0*>(nullptr)), Common());
}
