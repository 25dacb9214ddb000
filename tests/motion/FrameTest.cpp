/*
 * These tests pin the byte layout of a motion block frame, the word checksum over its payload and
 * the bounded buffer that the frame is written into. Helpers turn word lists into payload bytes
 * and payloads into finished frames, which the writer tests compare byte for byte and the reader
 * tests hand back, intact or damaged. A good frame yields a pointer to its payload, a bad one a
 * null pointer. The last two tests cover the buffer alone: its zeroing, its write position and its
 * refusal of writes that do not fit.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "motion/Data.h"
#include "motion/MotionBlockFrame.h"
#include "motion/data/MotionAxisBasicParam.h"
#include "motion/data/MotionAxisCommonParam.h"

namespace {

std::vector<BYTE> DataBytes(const CData& data) {
    return std::vector<BYTE>(data.GetBuffer(), data.GetBuffer() + data.GetSize());
}

// The 16 extra bytes are two 4-byte tags, the 4-byte size and the 4-byte checksum, so a 12-byte
// payload gives a 28-byte frame. The position must end exactly at the buffer's size, which proves
// that the writer adds neither more nor less than that.
std::vector<BYTE> Frame(const std::vector<BYTE>& payload, bool lowerCase = false) {
    CData data(static_cast<int>(payload.size()) + 16);
    EXPECT_TRUE(motionframe::WriteFrame(data, static_cast<int>(payload.size()),
                                        reinterpret_cast<const char*>(payload.data()), lowerCase));
    EXPECT_EQ(data.GetPos(), data.GetSize());
    return DataBytes(data);
}

// Each word is laid down low byte first whatever the host's byte order, so 0x04030201 becomes 01
// 02 03 04.
std::vector<BYTE> Words(std::initializer_list<uint32_t> words) {
    std::vector<BYTE> b;
    for (uint32_t w : words)
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<BYTE>(w >> (8 * i)));
    return b;
}

} // namespace

TEST(MotionFrame, ZeroGroupBlockIsTagsSizeZerosAndZeroChecksum) {
    std::vector<BYTE> expected = {'H',  'E',  'A',  'D',    // 0 start tag
                                  0x30, 0x00, 0x00, 0x00};  // 4 payload size 48
    expected.insert(expected.end(), 48, 0x00);              // 8 payload
    const std::vector<BYTE> tail = {0x00, 0x00, 0x00, 0x00, // 56 checksum 0
                                    'F',  'O',  'O',  'T'}; // 60 end tag
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(Frame(std::vector<BYTE>(48)), expected);
}

TEST(MotionFrame, FramesAPayloadWithItsWordSum) {
    const std::vector<BYTE> payload = Words({0x04030201, 0x00000010});
    const std::vector<BYTE> expected = {
        'H',  'E',  'A',  'D',  // 0 start tag
        0x08, 0x00, 0x00, 0x00, // 4 payload size 8
        0x01, 0x02, 0x03, 0x04, // 8 payload word 0x04030201
        0x10, 0x00, 0x00, 0x00, // 12 payload word 0x10
        0x11, 0x02, 0x03, 0x04, // 16 checksum 0x04030211
        'F',  'O',  'O',  'T',  // 20 end tag
    };
    EXPECT_EQ(Frame(payload), expected);

    std::vector<BYTE> lower = expected;
    std::memcpy(lower.data(), "head", 4);
    std::memcpy(lower.data() + 20, "foot", 4);
    EXPECT_EQ(Frame(payload, true), lower);
}

TEST(MotionFrame, ChecksumSumsWholeWordsModulo32Bits) {
    // 1 + 2 + 0xFFFFFFFF is 0x100000002, and dropping the carry out of 32 bits leaves 2.
    const std::vector<BYTE> wrapping = Words({1, 2, 0xFFFFFFFF});
    EXPECT_EQ(motionframe::CheckSum(wrapping.data(), 12), 2u);

    // Only whole words count: of six bytes the first four form 0x12345678 and the two 0xFF bytes
    // are left out, while three bytes hold no whole word and sum to 0.
    const BYTE six[] = {0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF};
    EXPECT_EQ(motionframe::CheckSum(six, 6), 0x12345678u);
    EXPECT_EQ(motionframe::CheckSum(six, 3), 0u);
    // A negative size reads nothing rather than a size's worth of wrapped words.
    EXPECT_EQ(motionframe::CheckSum(six, -4), 0u);
    EXPECT_EQ(motionframe::CheckSum(nullptr, 8), 0u);
}

TEST(MotionFrame, DefaultRecordsHaveTheirKnownChecksums) {
    const CMotionAxisBasicParam basic;
    // The record converts to a pointer to its block form, whose raw bytes are summed as 44 words
    // here and as 20 words for the common record. A changed default or a moved field inside those
    // bytes normally shows up as another sum.
    const StructMotionAxisBasicParam* basicBlock = basic;
    EXPECT_EQ(motionframe::CheckSum(basicBlock->bytes, 176), 0xC9A758D0u);
    const CMotionAxisCommonParam common;
    const StructMotionAxisCommonParam* commonBlock = common;
    EXPECT_EQ(motionframe::CheckSum(commonBlock->bytes, 80), 0x8748430Au);
}

TEST(MotionFrame, WriteFrameRefusesABufferTooShortAndWritesNothing) {
    const std::vector<BYTE> payload(48, 0x5A);
    const char* p = reinterpret_cast<const char*>(payload.data());
    // A payload of 48 needs 64 bytes, so 63 is the largest size that must be refused. The buffer
    // has to stay all zeros, with not even the start tag written.
    CData shortData(63);
    EXPECT_FALSE(motionframe::WriteFrame(shortData, 48, p, false));
    EXPECT_EQ(shortData.GetPos(), 0);
    EXPECT_EQ(DataBytes(shortData), std::vector<BYTE>(63));

    // 64 bytes would do from the start, but after the skip only 63 are left: room is counted from
    // the current position.
    CData advanced(64);
    advanced.Skip(1);
    EXPECT_FALSE(motionframe::WriteFrame(advanced, 48, p, false));
    EXPECT_EQ(advanced.GetPos(), 1);

    // An empty payload still needs its 16 bytes of framing, which an unallocated buffer cannot
    // give.
    CData none;
    EXPECT_FALSE(motionframe::WriteFrame(none, 0, p, false));
    CData negative(64);
    EXPECT_FALSE(motionframe::WriteFrame(negative, -1, p, false));
}

TEST(MotionFrame, ReaderTakesAGoodFrameInEitherCase) {
    // These words add up to 0x100000008, so the stored checksum is 8 and the reader's sum has to
    // wrap as the writer's does.
    const std::vector<BYTE> payload = Words({7, 0x80000000, 0x80000001});
    for (bool lowerCase : {false, true}) {
        const std::vector<BYTE> block = Frame(payload, lowerCase);
        // The result points into the caller's block, just past the start tag and the size, so it
        // is usable only as long as that block lives.
        EXPECT_EQ(motionframe::ReadFrame(block.data(), 12), block.data() + 8) << lowerCase;
    }
    // The two tags are judged one by one.
    std::vector<BYTE> mixed = Frame(payload);
    std::memcpy(mixed.data() + 24, "foot", 4);
    EXPECT_EQ(motionframe::ReadFrame(mixed.data(), 12), mixed.data() + 8);
}

TEST(MotionFrame, ReaderRefusesEachKindOfDamage) {
    const std::vector<BYTE> payload = Words({7, 0x80000000, 0x80000001});
    struct Damage {
        const char* what;
        size_t offset;
        std::vector<BYTE> bytes;
    };
    // Offsets follow the 12-byte payload: size at 4, payload at 8, checksum at 20, end tag at 24.
    // The payload entry turns the word 7 into 8, making the sum 9 against a stored 8. The entry at
    // offset 7 leaves the low size byte at 12, so a reader that compared only that byte would
    // accept it.
    const Damage damages[] = {
        {"start tag", 0, {'H', 'E', 'A', 'X'}},
        {"start tag in mixed case", 0, {'H', 'e', 'a', 'd'}},
        {"size one more", 4, {0x0D, 0x00, 0x00, 0x00}},
        {"size in a high byte", 7, {0x01}},
        {"payload", 8, {0x08}},
        {"checksum", 20, {0x00, 0x00, 0x00, 0x00}},
        {"end tag", 24, {'F', 'O', 'O', 0}},
        {"end tag in mixed case", 24, {'F', 'o', 'o', 't'}},
    };
    for (const Damage& d : damages) {
        // Each round starts from a new frame, so exactly one kind of damage is present when the
        // reader refuses it.
        std::vector<BYTE> block = Frame(payload);
        std::copy(d.bytes.begin(), d.bytes.end(), block.begin() + static_cast<long>(d.offset));
        EXPECT_EQ(motionframe::ReadFrame(block.data(), 12), nullptr) << d.what;
    }
    const std::vector<BYTE> good = Frame(payload);
    EXPECT_EQ(motionframe::ReadFrame(good.data(), 8), nullptr) << "another kind's payload size";
    EXPECT_EQ(motionframe::ReadFrame(nullptr, 12), nullptr);
    EXPECT_EQ(motionframe::ReadFrame(good.data(), -16), nullptr);
}

TEST(MotionData, ConstructionAndAllocationZeroTheBuffer) {
    const CData empty;
    EXPECT_EQ(empty.GetSize(), 0);
    EXPECT_EQ(empty.GetPos(), 0);
    EXPECT_EQ(empty.GetBuffer(), nullptr);
    EXPECT_EQ(CData(0).GetBuffer(), nullptr);
    EXPECT_EQ(CData(-5).GetBuffer(), nullptr);
    EXPECT_EQ(CData(-5).GetSize(), 0);

    CData data(4);
    EXPECT_EQ(DataBytes(data), std::vector<BYTE>(4));
    const BYTE ab[] = {0xAA, 0xBB};
    data.Append(ab, 2);
    // Allocating again replaces the two appended bytes with zeros and puts the position back to 0.
    data.Alloc(3);
    EXPECT_EQ(data.GetPos(), 0);
    EXPECT_EQ(DataBytes(data), std::vector<BYTE>(3));

    data.Append(ab, 2);
    // Release drops the buffer but leaves the size at 3, so a size above 0 does not prove that
    // there is memory. Append and Skip must still refuse.
    data.Release();
    EXPECT_EQ(data.GetBuffer(), nullptr);
    EXPECT_EQ(data.GetPos(), 0);
    EXPECT_EQ(data.GetSize(), 3);
    EXPECT_EQ(data.Append(ab, 2), 0);
    EXPECT_EQ(data.Skip(1), 0);
}

TEST(MotionData, WritesStayInsideTheBuffer) {
    const BYTE src[] = {1, 2, 3, 4, 5, 6};
    CData data(6);
    // Append and Skip return the position after the call. A refused call returns it unchanged and
    // copies nothing, not even the part that would fit.
    EXPECT_EQ(data.Append(src, 4), 4);
    EXPECT_EQ(data.Append(src, 3), 4) << "three bytes do not fit in the last two";
    EXPECT_EQ(data.Append(src, -1), 4);
    EXPECT_EQ(data.Skip(3), 4);
    EXPECT_EQ(data.Skip(-2), 4);
    EXPECT_EQ(data.Append(src, 2), 6);
    EXPECT_EQ(data.Append(src, 0), 6);
    EXPECT_EQ(data.Skip(1), 6);
    EXPECT_EQ(DataBytes(data), (std::vector<BYTE>{1, 2, 3, 4, 1, 2}));

    // WriteAt leaves the position alone. Offset 4 with two bytes ends exactly at 6 and is written;
    // offset 5 would end at 7 and is dropped whole, so the last byte stays 6.
    data.WriteAt(4, src + 4, 2);
    data.WriteAt(5, src, 2);
    data.WriteAt(-1, src, 2);
    data.WriteAt(6, src, 1);
    // Offset plus length would overflow an int here, so the bounds check must not depend on that
    // sum.
    data.WriteAt(0x7FFFFFFF, src, 1);
    EXPECT_EQ(data.GetPos(), 6);
    EXPECT_EQ(DataBytes(data), (std::vector<BYTE>{1, 2, 3, 4, 5, 6}));

    // WriteAt is bound by the buffer's size and not by the position, so all six bytes can be
    // written while the position is 2. From there Skip(5) would reach 7 and is refused, while
    // Skip(4) lands on the end.
    CData fresh(6);
    EXPECT_EQ(fresh.Skip(2), 2);
    fresh.WriteAt(0, src, 6);
    EXPECT_EQ(fresh.GetPos(), 2);
    EXPECT_EQ(fresh.Skip(5), 2);
    EXPECT_EQ(fresh.Skip(4), 6);
    EXPECT_EQ(DataBytes(fresh), (std::vector<BYTE>{1, 2, 3, 4, 5, 6}));
}
