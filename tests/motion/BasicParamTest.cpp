/*
 * Checks the record of one axis's basic parameters in its three forms: the packed block of 176
 * bytes, the archive record whose length depends on the data version, and the lists of whole
 * numbers used for range checks. Small helpers turn a record into block or archive bytes and back,
 * and the tests compare those bytes or the values read again. The block masks its choice items to
 * a few bits, whereas the archive keeps them whole. The range lists are a snapshot: construction
 * and MakeRangeList fill them, while setters and copies leave them alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "ArchiveBytes.h"
#include "BlockBytes.h"
#include "TestBytes.h"
#include "motion/data/MotionAxisBasicParam.h"

namespace {

using Record = CMotionAxisBasicParam;
using Block = std::array<BYTE, 176>;

// The cast runs the record's own conversion to its packed structure, so the bytes show what the
// conversion makes of the items and not how the class lies in memory.
Block Pack(const Record& r) {
    return testsupport::BytesOf<176>(static_cast<const StructMotionAxisBasicParam*>(r));
}

// The structure comes back by value. Callers keep it in a local variable, because the record's
// constructor takes its address.
StructMotionAxisBasicParam ToStruct(const Block& b) {
    return testsupport::StructOf<StructMotionAxisBasicParam>(b);
}

using testsupport::PutDouble;
using testsupport::PutWord;
using testsupport::Word;

// The record is not const because one Serialize serves both directions. The version decides which
// items are written.
std::vector<BYTE> Store(Record& r, int version) {
    return testsupport::Store([&](CArchive& ar) { r.Serialize(ar, version); });
}

// Items the given version does not hold keep the values they had in r, so the choice of the record
// passed in matters.
void Load(Record& r, const std::vector<BYTE>& bytes, int version) {
    testsupport::Load(bytes, [&](CArchive& ar) { r.Serialize(ar, version); });
}

// Little-endian bytes of an archive record, written in the order a test lists them.
struct RecordBytes {
    std::vector<BYTE> b;
    // Low byte first: 4000 is 0x00000FA0 and becomes A0 0F 00 00. The reference returned lets a
    // test write the fields as one chain.
    RecordBytes& U32(uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<BYTE>(v >> (8 * i)));
        return *this;
    }
    RecordBytes& U16(uint16_t v) {
        b.push_back(static_cast<BYTE>(v));
        b.push_back(static_cast<BYTE>(v >> 8));
        return *this;
    }
    // The bit pattern is copied and not converted, so a negative zero or a fraction comes out
    // exactly as the archive holds it.
    RecordBytes& F64(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i)
            b.push_back(static_cast<BYTE>(bits >> (8 * i)));
        return *this;
    }
};

// A record whose every item differs from its default and from every other item.
void SetDistinct(Record& r) {
    // Some choices lie past what the block can hold, such as Unit 6, SpeedUnit 3 and ExtSelect3 5.
    // With them a test can tell the whole value of the archive from the masked one of the block. A
    // new item has to be added here too, or the copy and archive tests would not notice it
    // missing.
    r.SetUnit(6);
    r.SetPulsePerRev(4000);
    r.SetTravelPerRev(2.5);
    r.SetSpeedUnit(3);
    r.SetSpeedLimit(1500.25);
    r.SetBasicAccel(7.75);
    r.SetBasicSelect1(1);
    r.SetBasicValue1(11);
    r.SetBasicValue2(12);
    r.SetBasicSelect2(5);
    r.SetSoftUpperLimit(900.5);
    r.SetSoftLowerLimit(-900.5);
    r.SetCycleLength(180.0);
    r.SetExtSelect1(1);
    r.SetExtPosition(3.5);
    r.SetExtValue1(4.5);
    r.SetExtValue2(5.5);
    r.SetExtTime1(18);
    r.SetExtTime2(19);
    r.SetExtSelect2(1);
    r.SetExtSelect3(5);
    r.SetHighSpeed(2200.0);
    r.SetLowSpeed(2300.0);
    r.SetAcceleration(2400.0);
    r.SetDeceleration(2500.0);
    r.SetJerk(2600.0);
}

} // namespace

// The whole array is compared, so the areas that must be zero are checked along with the items.
// Doubles stand low byte first: 100000.0 is 0x40F86A0000000000 and so ends in 6A F8 40.
TEST(MotionBasicBlock, DefaultRecordPacksToTheBlockOfItsDefaults) {
    // clang-format off
    const Block expected = {
        0x00, 0x00, 0x00, 0x00, 0xD0, 0x12, 0x73, 0x41,  // 0 SpeedLimit 2e7
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40,  // 8 TravelPerRev 10.0
        0x00, 0x00, 0x08, 0x00,                          // 16 PulsePerRev 0x80000
        0x00, 0x00, 0x00, 0x00,                          // 20 zero
        0x01, 0x00,  0x01, 0x00,                         // 24 BasicValue1 1, 26 BasicValue2 1
        0x00, 0x00, 0x00, 0x00,                          // 28 bit word: Unit, SpeedUnit, BasicSelect1, BasicSelect2
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 32 BasicAccel 0.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 40 zero
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 48 zero
        0x00, 0x00, 0xC0, 0xFF, 0xFF, 0xFF, 0xDF, 0x41,  // 56 SoftUpperLimit 2147483647.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0xC1,  // 64 SoftLowerLimit -2147483648.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x76, 0x40,  // 72 CycleLength 360.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 80 ExtPosition 0.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 88 ExtValue1 0.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 96 ExtValue2 0.0
        0x00, 0x00,  0x64, 0x00,                         // 104 ExtTime1 0, 106 ExtTime2 100
        0x00, 0x00, 0x00, 0x00,                          // 108 bit word: ExtSelect2, ExtSelect1, ExtSelect3
        0x00, 0x00, 0x00, 0x00, 0x00, 0x6A, 0xF8, 0x40,  // 112 HighSpeed 100000.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x88, 0xC3, 0x40,  // 120 LowSpeed 10000.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x6A, 0xF8, 0x40,  // 128 Acceleration 100000.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x6A, 0xF8, 0x40,  // 136 Deceleration 100000.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 144 Jerk 0.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 152 zero
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 160 zero
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 168 zero
    };
    // clang-format on
    EXPECT_EQ(Pack(Record()), expected);
}

TEST(MotionBasicBlock, BitItemsAreMaskedInTheBlockButKeptWholeInTheRecord) {
    // The lambdas capture nothing, which lets them convert to plain function pointers. The held
    // value is what the getter returns after the setter; the two words are what the block then has
    // at bytes 28 and 108.
    struct Case {
        const char* what;
        void (*set)(Record&);
        DWORD (*get)(const Record&);
        DWORD held;
        uint32_t word28, word108;
    };
    // In the word at 28, Unit takes bits 0 and 1, SpeedUnit bit 2, BasicSelect1 bit 3 and
    // BasicSelect2 bit 4. Unit 6 is binary 110 and leaves 10, which is 2; SpeedUnit 3 leaves 1 in
    // bit 2, which is 4. In the word at 108 the order is ExtSelect2, ExtSelect1, ExtSelect3.
    const Case cases[] = {
        {"Unit 6", [](Record& r) { r.SetUnit(6); }, [](const Record& r) { return r.GetUnit(); }, 6, 0x02, 0},
        {"Unit 5", [](Record& r) { r.SetUnit(5); }, [](const Record& r) { return r.GetUnit(); }, 5, 0x01, 0},
        {"SpeedUnit 3", [](Record& r) { r.SetSpeedUnit(3); },
         [](const Record& r) { return r.GetSpeedUnit(); }, 3, 0x04, 0},
        {"BasicSelect1 2", [](Record& r) { r.SetBasicSelect1(2); },
         [](const Record& r) { return r.GetBasicSelect1(); }, 2, 0x00, 0},
        {"BasicSelect2 1", [](Record& r) { r.SetBasicSelect2(1); },
         [](const Record& r) { return r.GetBasicSelect2(); }, 1, 0x10, 0},
        {"ExtSelect2 3", [](Record& r) { r.SetExtSelect2(3); },
         [](const Record& r) { return r.GetExtSelect2(); }, 3, 0, 0x01},
        {"ExtSelect1 1", [](Record& r) { r.SetExtSelect1(1); },
         [](const Record& r) { return r.GetExtSelect1(); }, 1, 0, 0x02},
        {"ExtSelect3 5", [](Record& r) { r.SetExtSelect3(5); },
         [](const Record& r) { return r.GetExtSelect3(); }, 5, 0, 0x04},
        {"ExtSelect3 0xFFFFFFFF", [](Record& r) { r.SetExtSelect3(0xFFFFFFFFu); },
         [](const Record& r) { return r.GetExtSelect3(); }, 0xFFFFFFFFu, 0, 0x04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record for each case has zero in the other choices, so a whole word can be
        // compared and a value spilling into a neighbour's bits would show.
        Record r;
        c.set(r);
        EXPECT_EQ(c.get(r), c.held);
        const Block b = Pack(r);
        EXPECT_EQ(Word(b, 28), c.word28);
        EXPECT_EQ(Word(b, 108), c.word108);
    }
}

TEST(MotionBasicBlock, AllBitsSetInTheBitWordsUnpackToTheirFieldsOnly) {
    // Starts from valid defaults, so the two bit words are all that differs.
    Block b = Pack(Record());
    PutWord(b, 28, 0xFFFFFFFFu);
    PutWord(b, 108, 0xFFFFFFFFu);
    const StructMotionAxisBasicParam s = ToStruct(b);
    const Record r(&s);
    // Unit has two bits and can reach 3; the other choices have one bit each.
    EXPECT_EQ(r.GetUnit(), 3u);
    EXPECT_EQ(r.GetSpeedUnit(), 1u);
    EXPECT_EQ(r.GetBasicSelect1(), 1u);
    EXPECT_EQ(r.GetBasicSelect2(), 1u);
    EXPECT_EQ(r.GetExtSelect2(), 1u);
    EXPECT_EQ(r.GetExtSelect1(), 1u);
    EXPECT_EQ(r.GetExtSelect3(), 1u);
    const Block repacked = Pack(r);
    // Bits without a field are lost on the way through the record: 3 + 4 + 8 + 16 gives 0x1F, and
    // the three bits of the other word give 0x07.
    EXPECT_EQ(Word(repacked, 28), 0x1Fu);
    EXPECT_EQ(Word(repacked, 108), 0x07u);
}

TEST(MotionBasicBlock, RandomBlocksRoundTripThroughTheDefinedBytesAndBits) {
    // The bytes a field takes; the zero areas and the unused bits of the bit words do not.
    Block mask;
    mask.fill(0xFF);
    // Bytes 20 to 23, 40 to 55 and 152 to 175 are written as zero whatever the incoming block had
    // there.
    for (int i : {20, 21, 22, 23})
        mask[i] = 0;
    for (int i = 40; i < 56; ++i)
        mask[i] = 0;
    for (int i = 152; i < 176; ++i)
        mask[i] = 0;
    PutWord(mask, 28, 0x1F);
    PutWord(mask, 108, 0x07);

    // A fixed seed makes a failure repeatable. The distribution works on int because the standard
    // does not allow byte-sized types for it.
    std::mt19937 gen(22);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        Block b;
        for (BYTE& x : b)
            x = static_cast<BYTE>(byte(gen));
        const StructMotionAxisBasicParam s = ToStruct(b);
        // Bytes are compared and not doubles: random bytes can form a NaN, which is unequal even
        // to itself but must still come through unchanged.
        const Block packed = Pack(Record(&s));
        for (size_t i = 0; i < b.size(); ++i)
            ASSERT_EQ(packed[i], b[i] & mask[i]) << "round " << round << " byte " << i;
    }
}

TEST(MotionBasicBlock, NullBlockGivesTheDefaults) {
    // A null pointer is a permitted argument and means the same as constructing without one.
    EXPECT_EQ(Pack(Record(nullptr)), Pack(Record()));
}

TEST(MotionBasicArchive, RecordLengthFollowsTheDataVersionComparedUnsigned) {
    struct Case {
        int version;
        size_t bytes;
    };
    // Each step adds what came with that version: five doubles from 0x412 (104 + 40 = 144), one
    // double from 0x420 (152) and one DWORD from 0x425 (156). The values just below each step pin
    // the boundary. Compared unsigned, -1 is the largest version and so writes the longest record.
    for (const Case& c :
         {Case{0, 104}, Case{0x411, 104}, Case{0x412, 144}, Case{0x41F, 144}, Case{0x420, 152},
          Case{0x424, 152}, Case{0x425, 156}, Case{0x500, 156}, Case{-1, 156}}) {
        SCOPED_TRACE(c.version);
        Record r;
        EXPECT_EQ(Store(r, c.version).size(), c.bytes);
    }
}

TEST(MotionBasicArchive, RecordAtTheNewestVersionIsLaidOutInItsOrder) {
    Record r;
    SetDistinct(r);
    // The chain works on a temporary, and its bytes are copied into expected before the temporary
    // ends with the statement. The order of the calls is the order in the archive, which differs
    // from that of the block: Unit comes first here, SpeedLimit there.
    const std::vector<BYTE> expected = RecordBytes{}
                                           .U32(6)       // 0 Unit, the whole DWORD
                                           .U32(4000)    // 4 PulsePerRev
                                           .F64(2.5)     // 8 TravelPerRev
                                           .U32(3)       // 16 SpeedUnit
                                           .F64(1500.25) // 20 SpeedLimit
                                           .U32(0)       // 28 Reserved
                                           .U32(1)       // 32 BasicSelect1
                                           .U16(11)      // 36 BasicValue1
                                           .U16(12)      // 38 BasicValue2
                                           .F64(900.5)   // 40 SoftUpperLimit
                                           .F64(-900.5)  // 48 SoftLowerLimit
                                           .F64(180.0)   // 56 CycleLength
                                           .U32(1)       // 64 ExtSelect1
                                           .F64(3.5)     // 68 ExtPosition
                                           .F64(4.5)     // 76 ExtValue1
                                           .F64(5.5)     // 84 ExtValue2
                                           .U16(18)      // 92 ExtTime1
                                           .U16(19)      // 94 ExtTime2
                                           .U32(1)       // 96 ExtSelect2
                                           .U32(5)       // 100 ExtSelect3
                                           .F64(2200.0)  // 104 HighSpeed (from 0x412)
                                           .F64(2300.0)  // 112 LowSpeed
                                           .F64(2400.0)  // 120 Acceleration
                                           .F64(2500.0)  // 128 Deceleration
                                           .F64(2600.0)  // 136 Jerk
                                           .F64(7.75)    // 144 BasicAccel (from 0x420)
                                           .U32(5)       // 152 BasicSelect2 (from 0x425)
                                           .b;
    EXPECT_EQ(Store(r, 0x425), expected);

    Record loaded;
    // The block comparison alone would miss a lost high bit, since Unit 6 and Unit 2 pack alike.
    // Storing the loaded record again compares the whole values too.
    Load(loaded, expected, 0x425);
    EXPECT_EQ(Pack(loaded), Pack(r));
    EXPECT_EQ(Store(loaded, 0x425), expected);
}

TEST(MotionBasicArchive, OlderRecordsLeaveTheLaterItemsOfTheReaderAsTheyWere) {
    Record writer;
    SetDistinct(writer);
    struct Case {
        int version;
        // Tells which of the later groups the version contains, and so which of the reader's items
        // must change.
        bool speeds, basicAccel, basicSelect2;
    };
    for (const Case& c : {Case{0x411, false, false, false}, Case{0x412, true, false, false},
                          Case{0x420, true, true, false}, Case{0x425, true, true, true}}) {
        SCOPED_TRACE(c.version);
        Record reader;
        // These values differ both from the defaults and from the writer's. An item that was read,
        // one set back to its default and one left alone can therefore be told apart.
        reader.SetHighSpeed(1.0);
        reader.SetLowSpeed(2.0);
        reader.SetAcceleration(3.0);
        reader.SetDeceleration(4.0);
        reader.SetJerk(5.0);
        reader.SetBasicAccel(6.0);
        reader.SetBasicSelect2(7);
        // The same version is used for writing and reading, since the bytes do not tell their
        // version themselves.
        Load(reader, Store(writer, c.version), c.version);
        EXPECT_EQ(reader.GetUnit(), 6u);
        EXPECT_EQ(reader.GetExtSelect3(), 5u);
        EXPECT_EQ(reader.GetExtTime2(), 19);
        EXPECT_EQ(reader.GetHighSpeed(), c.speeds ? 2200.0 : 1.0);
        EXPECT_EQ(reader.GetLowSpeed(), c.speeds ? 2300.0 : 2.0);
        EXPECT_EQ(reader.GetAcceleration(), c.speeds ? 2400.0 : 3.0);
        EXPECT_EQ(reader.GetDeceleration(), c.speeds ? 2500.0 : 4.0);
        EXPECT_EQ(reader.GetJerk(), c.speeds ? 2600.0 : 5.0);
        EXPECT_EQ(reader.GetBasicAccel(), c.basicAccel ? 7.75 : 6.0);
        EXPECT_EQ(reader.GetBasicSelect2(), c.basicSelect2 ? 5u : 7u);
    }
}

TEST(MotionBasicArchive, DoublesTravelExactToTheBit) {
    Record r;
    // The values are ones that text or rounding would lose: the next double after 1, a negative
    // zero, infinity and the smallest denormal. Version -1 selects the longest record, which Jerk
    // needs.
    r.SetSpeedLimit(std::nextafter(1.0, 2.0));
    r.SetTravelPerRev(-0.0);
    r.SetSoftUpperLimit(std::numeric_limits<double>::infinity());
    r.SetJerk(std::numeric_limits<double>::denorm_min());
    Record loaded;
    Load(loaded, Store(r, -1), -1);
    EXPECT_EQ(loaded.GetSpeedLimit(), std::nextafter(1.0, 2.0));
    // Comparing with 0.0 would pass for either sign of zero, so the sign bit is looked at.
    EXPECT_TRUE(std::signbit(loaded.GetTravelPerRev()));
    EXPECT_EQ(loaded.GetSoftUpperLimit(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(loaded.GetJerk(), std::numeric_limits<double>::denorm_min());
}

TEST(MotionBasicArchive, ReservedRoundTripsButIsNotCopied) {
    Record fresh;
    std::vector<BYTE> bytes = Store(fresh, 0x425);
    // The field is reached through the bytes, at offset 28 of the record. The value must then
    // survive loading and storing.
    testsupport::PutI32(bytes, 28, static_cast<int32_t>(0xDEADBEEFu)); // 28 Reserved
    Record loaded;
    Load(loaded, bytes, 0x425);
    EXPECT_EQ(Store(loaded, 0x425), bytes);

    // Copy, assignment and Clone each produce a record whose Reserved is still the 0 of a fresh
    // one, although the source holds another value.
    Record target;
    target.Copy(loaded);
    EXPECT_EQ(testsupport::I32At(Store(target, 0x425), 28), 0);
    Record assigned;
    assigned = loaded;
    EXPECT_EQ(testsupport::I32At(Store(assigned, 0x425), 28), 0);
    // Clone hands over a new object, so the pointer is put under an owner at once.
    const std::unique_ptr<Record> clone(loaded.Clone());
    EXPECT_EQ(testsupport::I32At(Store(*clone, 0x425), 28), 0);

    // A target's own Reserved stays through a Copy.
    loaded.Copy(Record());
    EXPECT_EQ(static_cast<uint32_t>(testsupport::I32At(Store(loaded, 0x425), 28)), 0xDEADBEEFu);
}

TEST(MotionBasicArchive, TheUnversionedRecordHoldsNothing) {
    Record r;
    SetDistinct(r);
    // Serialize without a version writes no bytes and, when loading, asks for none: an empty
    // archive is read without an exception and the record keeps its defaults.
    EXPECT_TRUE(testsupport::Store([&](CArchive& ar) { r.Serialize(ar); }).empty());
    Record loaded;
    testsupport::Load({}, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(Pack(loaded), Pack(Record()));
}

TEST(MotionBasicArchive, ARecordCutShortFails) {
    Record fresh;
    std::vector<BYTE> bytes = Store(fresh, 0x425);
    // The full record has 156 bytes. Cutting it to 150 ends it inside BasicAccel, which takes
    // bytes 144 to 151, so the failure comes in the middle of a value.
    bytes.resize(150);
    Record r;
    EXPECT_THROW(Load(r, bytes, 0x425), CArchiveException);
}

TEST(MotionBasicCopy, CopyAssignmentAndCloneTakeEveryItem) {
    Record src;
    SetDistinct(src);
    Record copied;
    copied.Copy(src);
    Record assigned;
    assigned = src;
    const std::unique_ptr<Record> clone(src.Clone());
    // Two of the records live on the stack and the clone in its owner, so plain pointers let one
    // loop check all three. The archive bytes compare the whole choices, the block bytes what the
    // masking leaves of them.
    for (Record* r : {&copied, &assigned, clone.get()}) {
        EXPECT_EQ(Store(*r, -1), Store(src, -1));
        EXPECT_EQ(Pack(*r), Pack(src));
    }
    EXPECT_NE(clone.get(), &src);
}

TEST(MotionBasicRange, DefaultListsHoldTheDefaultsAndTheBounds) {
    const Record r;
    // Element i belongs to item i + 1, in the order in which SetDistinct sets the items. The
    // doubles appear as whole numbers, and SoftLowerLimit's default is exactly the smallest 32-bit
    // integer.
    const std::vector<int32_t> values = {0,   524288,    10,        0,      20000000, 0,      0,      1, 1,
                                         0,   INT32_MAX, INT32_MIN, 360,    0,        0,      0,      0, 0,
                                         100, 0,         0,         100000, 10000,    100000, 100000, 0};
    // Bounds are inclusive: a default that equals its lower bound, as BasicValue1 with 1 does, is
    // valid.
    const std::vector<int32_t> lower = {0, 1, 1, 0, 1, 0, 0, 1, 1, 0, INT32_MIN, INT32_MIN, 1,
                                        0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1,         1,         0};
    const std::vector<int32_t> upper = {3,         INT32_MAX, INT32_MAX, 1,         INT32_MAX, INT32_MAX, 1,
                                        65535,     65535,     1,         INT32_MAX, INT32_MAX, INT32_MAX, 1,
                                        INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 1,         1,
                                        INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX};
    EXPECT_EQ(r.ValueList, values);
    EXPECT_EQ(r.MinList, lower);
    EXPECT_EQ(r.MaxList, upper);
    EXPECT_TRUE(r.IsValidRange());
}

TEST(MotionBasicRange, ValuesFromABlockAreTruncatedAndSaturatedThenChecked) {
    struct Case {
        const char* what;
        // The offset is the byte position in the block, whereas the item counts from 1 as an index
        // into the lists. SpeedLimit, for example, is at byte 0 but is item 5.
        int offset;
        double value;
        int item;
        int32_t held;
        BOOL valid;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The check sees the whole number and not the double. So 0.9 becomes 0 and fails the bound 1,
    // while -0.5 becomes 0 and passes the bound 0. Saturation is needed because converting a
    // double that does not fit an int is undefined in C++; since the upper bound is INT32_MAX,
    // 1e300 and infinity then pass.
    for (const Case& c : {
             Case{"SpeedLimit 2.9", 0, 2.9, 5, 2, TRUE},
             Case{"SpeedLimit 0.9 truncates below its bound", 0, 0.9, 5, 0, FALSE},
             Case{"SpeedLimit 1e300 saturates", 0, 1e300, 5, INT32_MAX, TRUE},
             Case{"SpeedLimit infinite saturates", 0, inf, 5, INT32_MAX, TRUE},
             Case{"SpeedLimit NaN as 0", 0, nan, 5, 0, FALSE},
             Case{"SoftLowerLimit -2.9 truncates toward zero", 64, -2.9, 12, -2, TRUE},
             Case{"SoftLowerLimit -1e300 saturates", 64, -1e300, 12, INT32_MIN, TRUE},
             Case{"TravelPerRev 3e9 saturates", 8, 3e9, 3, INT32_MAX, TRUE},
             Case{"Jerk -0.5 truncates to 0", 144, -0.5, 26, 0, TRUE},
             Case{"Jerk -1 is below its bound", 144, -1.0, 26, -1, FALSE},
             Case{"CycleLength 0.5 is below its bound", 72, 0.5, 13, 0, FALSE},
         }) {
        SCOPED_TRACE(c.what);
        // All other items keep valid defaults, so the result depends on the one value put in.
        Block b = Pack(Record());
        PutDouble(b, c.offset, c.value);
        const StructMotionAxisBasicParam s = ToStruct(b);
        const Record r(&s);
        // Stops here if the length is wrong, before the list is indexed.
        ASSERT_EQ(r.ValueList.size(), 26u);
        EXPECT_EQ(r.ValueList[c.item - 1], c.held);
        EXPECT_EQ(r.IsValidRange(), c.valid);
    }
}

TEST(MotionBasicRange, EveryChoiceIsAdmittedAndValuesPastTheBoundsAreNot) {
    struct Case {
        const char* what;
        void (*set)(Record&);
        BOOL valid;
    };
    // Both sides of a bound are tried where they are near, such as Unit 3 and 4. PulsePerRev
    // 0x80000000 is 2147483648, one more than the list can hold; it becomes 2147483647, which
    // equals the bound and is admitted.
    const Case cases[] = {
        {"Unit 3", [](Record& r) { r.SetUnit(3); }, TRUE},
        {"Unit 4", [](Record& r) { r.SetUnit(4); }, FALSE},
        {"SpeedUnit 1", [](Record& r) { r.SetSpeedUnit(1); }, TRUE},
        {"SpeedUnit 2", [](Record& r) { r.SetSpeedUnit(2); }, FALSE},
        {"BasicSelect1 1, BasicSelect2 1", [](Record& r) { r.SetBasicSelect1(1), r.SetBasicSelect2(1); },
         TRUE},
        {"BasicSelect2 2", [](Record& r) { r.SetBasicSelect2(2); }, FALSE},
        {"PulsePerRev 0", [](Record& r) { r.SetPulsePerRev(0); }, FALSE},
        {"PulsePerRev 0x7FFFFFFF", [](Record& r) { r.SetPulsePerRev(0x7FFFFFFFu); }, TRUE},
        {"PulsePerRev 0x80000000 saturates to the bound", [](Record& r) { r.SetPulsePerRev(0x80000000u); },
         TRUE},
        {"BasicValue1 65535", [](Record& r) { r.SetBasicValue1(65535); }, TRUE},
        {"BasicValue2 0", [](Record& r) { r.SetBasicValue2(0); }, FALSE},
        {"ExtTime2 0", [](Record& r) { r.SetExtTime2(0); }, FALSE},
        {"ExtSelect1 2", [](Record& r) { r.SetExtSelect1(2); }, FALSE},
        {"ExtSelect2 1, ExtSelect3 1", [](Record& r) { r.SetExtSelect2(1), r.SetExtSelect3(1); }, TRUE},
        {"ExtSelect3 2", [](Record& r) { r.SetExtSelect3(2); }, FALSE},
        {"LowSpeed 0", [](Record& r) { r.SetLowSpeed(0.0); }, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record r;
        c.set(r);
        EXPECT_TRUE(r.IsValidRange()) << "the lists keep the values they were built from";
        // The new value enters the check here; a caller that sets items has to rebuild the lists
        // before asking for validity.
        r.MakeRangeList();
        EXPECT_EQ(r.IsValidRange(), c.valid);
        // Still 26 entries after the second build, so the lists are replaced and not added to.
        EXPECT_EQ(r.ValueList.size(), 26u);
    }
}

TEST(MotionBasicRange, CopyLeavesTheTargetsRangeLists) {
    Record src;
    // Unit 9 makes the source invalid, and its lists are rebuilt to say so. If Copy took the lists
    // along, the target would be invalid as well.
    src.SetUnit(9);
    src.MakeRangeList();
    Record target;
    target.Copy(src);
    EXPECT_EQ(target.GetUnit(), 9u);
    // Value and list differ now: the target's Unit is 9, but its list still has the 0 from
    // construction and passes the check. It takes a MakeRangeList on the target to bring them
    // together.
    EXPECT_EQ(target.ValueList[0], 0);
    EXPECT_TRUE(target.IsValidRange());
}
