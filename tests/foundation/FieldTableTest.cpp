#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/FieldTable.h"
#include "mfc/Exception.h"
#include "mfc/File.h"

namespace {

using fieldtable::ArchiveEntry;
using fieldtable::Width;

// A 12-byte record with a field of every kind: whole words, three runs of one 16-bit word of
// which the last takes bits of the first two, a run of a 32-bit word, and a field that lives in
// the archive only.
enum Field { Whole, Half, RunA, RunB, RunC, Wide, Loose, FieldCount };

struct Traits {
    using Value = int32_t;
    static constexpr int kFieldCount = FieldCount;
    static constexpr Width WidthOf(int f) { return f == Half ? Width::U16 : Width::I32; }
    static constexpr Value DefaultOf(int f) { return f == Loose ? 7 : f == RunB ? 1 : 0; }
    static constexpr blockfield::Place PlaceOf(int f) {
        switch (f) {
        case Whole:
            return blockfield::At32(0);
        case Half:
            return blockfield::At16(4);
        case RunA:
            return blockfield::InWord16(6, 0, 3); // bits 0-2
        case RunB:
            return blockfield::InWord16(6, 3, 2); // bits 3-4
        case RunC:
            return blockfield::InWord16(6, 2, 3); // bits 2-4, over A's bit 2 and all of B
        case Wide:
            return blockfield::InWord32(8, 4, 8); // bits 4-11
        default:
            return blockfield::Nowhere();
        }
    }
    static constexpr ArchiveEntry kOrder[] = {
        {Whole, 0, 0}, {Half, 0, 0}, {Loose, 0x10, 0}, {RunA, 0, 0}, {Wide, 0x20, 0}};
    static constexpr const auto& ArchiveOrder() { return kOrder; }
};

using Values = fieldtable::FieldValues<Traits>;

Values Filled() {
    Values v;
    v.SetDefaults();
    v.Set(Whole, -2);
    v.Set(Half, 0x1234);
    v.Set(RunA, 5);     // 101
    v.Set(RunB, 2);     // 10
    v.Set(RunC, 6);     // 110
    v.Set(Wide, 0x1A5); // packs as 0xA5
    v.Set(Loose, 9);
    return v;
}

// Runs of one word land as if each were merged into the word in table order, and a kept run
// changes only its own bits: the bits no field takes keep what the block held.
TEST(FieldTablePack, RunsOfAWordLandInTableOrderAndLeaveOtherBits) {
    std::vector<BYTE> block(12, 0xFF);
    Filled().Pack(block.data());
    // Word at 6: A writes 101 into bits 0-2, B 10 into 3-4, then C 110 into bits 2-4; bits
    // 5-15 stay set: 1111 1111 1111 1001 = 0xFFF9. Word at 8: 0xA5 into bits 4-11 of
    // 0xFFFFFFFF gives 0xFFFFFA5F.
    const std::vector<BYTE> expected = {0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12,
                                        0xF9, 0xFF, 0x5F, 0xFA, 0xFF, 0xFF};
    EXPECT_EQ(block, expected);

    // Without C, A and B keep their bits: ...1111 1111 1111 0101 = 0xFFF5; without Wide its word
    // stays as it was.
    std::vector<BYTE> some(12, 0xFF);
    Filled().Pack(some.data(), [](int f) { return f != RunC && f != Wide; });
    EXPECT_EQ(some[6], 0xF5);
    EXPECT_EQ(some[7], 0xFF);
    EXPECT_EQ(std::vector<BYTE>(some.begin() + 8, some.end()), std::vector<BYTE>(4, 0xFF));
}

TEST(FieldTablePack, FromBlockIsADefaultRecordThatUnpackedTheBlock) {
    const std::vector<BYTE> block = {0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0xF9, 0xFF, 0x5F, 0xFA, 0xFF, 0xFF};
    Values unpacked;
    unpacked.SetDefaults();
    unpacked.Unpack(block.data());
    Values made;
    made.FromBlock(block.data());
    for (int f = 0; f < FieldCount; ++f)
        EXPECT_EQ(made.Get(f), unpacked.Get(f)) << f;
    EXPECT_EQ(made.Get(Loose), 7) << "a field without a place takes its default";
    EXPECT_EQ(made.Get(RunC), 6);
    EXPECT_EQ(made.Get(Wide), 0xA5);
}

// The record at each version, written through archives whose buffers put it across block
// edges, and read back.
TEST(FieldTableArchive, RecordAtEachVersionAcrossBufferEdges) {
    struct Case {
        bool versioned;
        UINT version;
        std::vector<BYTE> bytes;
    };
    const Case cases[] = {
        // Whole -2, Half 0x1234, RunA 5
        {false, 0, {0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 5, 0, 0, 0}},
        // ... with Loose 9 after Half
        {true, 0x10, {0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 9, 0, 0, 0, 5, 0, 0, 0}},
        // ... and Wide 0x1A5, whole, at the end
        {true, 0x20, {0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 9, 0, 0, 0, 5, 0, 0, 0, 0xA5, 0x01, 0, 0}},
    };
    for (const int buffer : {1, 3, 4096})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "buffer " << buffer << ", version " << c.version);
            CMemFile file;
            {
                Values v = Filled();
                CArchive ar(&file, CArchive::store, buffer);
                ar << static_cast<BYTE>(0xAA);
                v.Serialize(ar, c.versioned, c.version);
            }
            std::vector<BYTE> expected{0xAA};
            expected.insert(expected.end(), c.bytes.begin(), c.bytes.end());
            ASSERT_EQ(file.GetBytes(), expected);

            file.SeekToBegin();
            CArchive ar(&file, CArchive::load, buffer);
            BYTE lead = 0;
            ar >> lead;
            Values back;
            back.SetDefaults();
            back.Serialize(ar, c.versioned, c.version);
            const Values filled = Filled();
            for (const ArchiveEntry& e : Traits::kOrder) {
                if (fieldtable::Present(e, c.versioned, c.version)) {
                    EXPECT_EQ(back.Get(e.field), filled.Get(e.field)) << e.field;
                }
            }
            EXPECT_EQ(back.Get(Loose), c.versioned ? 9 : 7) << "an entry the version lacks keeps its value";
        }
}

// A record that ends early fails as a field read past the end does, naming the file, and
// leaves every value as it was.
TEST(FieldTableArchive, RecordThatEndsEarlyFailsAndChangesNothing) {
    const std::string path = testing::TempDir() + "/field_table_short.bin";
    {
        CFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        const BYTE bytes[] = {1, 0, 0, 0, 2, 0, 3}; // Whole, Half, one byte of RunA
        out.Write(bytes, sizeof bytes);
        out.Close();
    }
    CFile in(path.c_str(), CFile::modeRead);
    CArchive ar(&in, CArchive::load);
    Values v = Filled();
    try {
        v.Serialize(ar, false, 0);
        ADD_FAILURE() << "a short record loaded";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        EXPECT_EQ(e.m_strFileName, path.c_str());
    }
    const Values filled = Filled();
    for (int f = 0; f < FieldCount; ++f)
        EXPECT_EQ(v.Get(f), filled.Get(f)) << f;
    ar.Abort();
    in.Close();
    std::remove(path.c_str());
}

TEST(FieldTableCompare, SameAtLooksAtTheListedFieldsOnly) {
    static constexpr Field kListed[] = {Half, RunC, Whole};
    const Values a = Filled();
    Values b = Filled();
    b.Set(RunA, 0);
    b.Set(Loose, 0);
    EXPECT_TRUE(a.SameAt<kListed>(b));
    b.Set(RunC, 7);
    EXPECT_FALSE(a.SameAt<kListed>(b));
}

} // namespace
