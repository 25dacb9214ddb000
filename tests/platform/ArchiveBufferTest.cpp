// The archive's block buffer: fields and texts across block edges, the tail written by
// Flush, Close and the destructor, the read-ahead given back, and the memory file's growth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "mfc/Afx.h"

namespace {

struct Text {
    // Null for the long texts, which Utf8 then builds from units.
    const char* utf8;
    std::u16string units;
};

// The last three entries cover the three length forms that Layout::Str can write: 254 fits one
// byte, 255 needs the 16-bit form and 70000 the 32-bit form.
const std::vector<Text>& Texts() {
    static const std::vector<Text> texts = {
        {"", u""},
        {"AB", u"AB"},
        {"Achse \xC3\xA4 \xE6\x97\xA5 \xF0\x9F\x98\x80", u"Achse \u00E4 \u65E5 \U0001F600"},
        {nullptr, std::u16string(254, u'a')}, // the longest one-byte length
        {nullptr, std::u16string(255, u'b')}, // the shortest 16-bit length
        {nullptr, std::u16string(70000, u'c')},
    };
    return texts;
}

CString Utf8(const Text& t) {
    // Narrowing each unit to one char is correct only while the entries without utf8 are plain
    // ASCII. A new entry with other characters must supply its utf8 text.
    return t.utf8 ? CString(t.utf8) : CString(std::string(t.units.begin(), t.units.end()));
}

// The unbuffered layout, written out byte by byte.
struct Layout {
    std::vector<BYTE> bytes;
    // Appends the low byte first, so Le(0x0605, 2) adds 05 06. The width must not exceed 8, as a
    // shift by 64 bits or more is undefined.
    void Le(ULONGLONG v, int width) {
        for (int i = 0; i < width; ++i)
            bytes.push_back(static_cast<BYTE>(v >> (8 * i)));
    }
    // The length counts UTF-16 units, not bytes or characters: the "Achse" text has 12 units
    // because its last character takes a surrogate pair. Each unit then follows as two bytes.
    void Str(const std::u16string& units) {
        bytes.insert(bytes.end(), {0xFF, 0xFE, 0xFF});
        const size_t n = units.size();
        // All-ones values announce a wider length. For example, 254 is written as FE, 255 as FF FF
        // 00, and 70000 as FF FF FF 70 11 01 00.
        if (n < 0xFF) {
            Le(n, 1);
        } else if (n < 0xFFFE) {
            Le(0xFF, 1);
            Le(n, 2);
        } else {
            Le(0xFFFFFF, 3);
            Le(n, 4);
        }
        for (char16_t u : units)
            Le(u, 2);
    }
};

// A mixed record: fields of every width and texts in a fixed random order.
struct Item {
    int width; // 0 for a text
    // The raw bits of a field, of which only the low width bytes are stored, or an index into
    // Texts() when width is 0.
    ULONGLONG value;
};

std::vector<Item> Items(size_t count) {
    // The fixed seed gives the same items on every run, so a failing index can be reproduced.
    std::mt19937_64 rng(7);
    std::vector<Item> items;
    for (size_t i = 0; i < count; ++i) {
        // Kinds 0 to 7 give widths 1, 2, 4 and 8 twice each, as in 1 << (6 % 4) = 4, and kind 8
        // gives a text. About one item in nine is therefore a text.
        const int kind = static_cast<int>(rng() % 9);
        if (kind == 8)
            items.push_back({0, rng() % Texts().size()});
        else
            items.push_back({1 << (kind % 4), rng()});
    }
    return items;
}

// The casts choose the archive operator and so the number of bytes written. They keep the low
// bytes of the value, just as Layout::Le does, which is why both sides agree.
void Put(CArchive& ar, const Item& it) {
    switch (it.width) {
    case 0:
        ar << Utf8(Texts()[it.value]);
        break;
    case 1:
        ar << static_cast<BYTE>(it.value);
        break;
    case 2:
        ar << static_cast<WORD>(it.value);
        break;
    case 4:
        ar << static_cast<DWORD>(it.value);
        break;
    default:
        ar << static_cast<ULONGLONG>(it.value);
        break;
    }
}

// Must read exactly the type that Put wrote, or all later items are read from the wrong offset. A
// failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
// their loop as well.
void Check(CArchive& ar, const Item& it, size_t index) {
    SCOPED_TRACE(index);
    switch (it.width) {
    case 0: {
        CString s;
        ar >> s;
        ASSERT_EQ(s, Utf8(Texts()[it.value]));
        break;
    }
    case 1: {
        BYTE v;
        ar >> v;
        ASSERT_EQ(v, static_cast<BYTE>(it.value));
        break;
    }
    case 2: {
        WORD v;
        ar >> v;
        ASSERT_EQ(v, static_cast<WORD>(it.value));
        break;
    }
    case 4: {
        DWORD v;
        ar >> v;
        ASSERT_EQ(v, static_cast<DWORD>(it.value));
        break;
    }
    default: {
        ULONGLONG v;
        ar >> v;
        ASSERT_EQ(v, it.value);
        break;
    }
    }
}

std::string TempPath(const char* name) {
    return testing::TempDir() + "/" + name;
}

} // namespace

// Small buffers put many fields and texts across block edges; 1 makes every field straddle.
class ArchiveBlocks : public testing::TestWithParam<int> {};

TEST_P(ArchiveBlocks, MixedRecordMatchesTheUnbufferedLayoutAndLoadsBack) {
    const std::vector<Item> items = Items(1200);
    Layout expected;
    for (const Item& it : items) {
        if (it.width == 0)
            expected.Str(Texts()[it.value].units);
        else
            expected.Le(it.value, it.width);
    }
    CMemFile file;
    {
        // The archive lives in its own scope because its destructor writes the last partly filled
        // block. Comparing the file's bytes before that would miss the tail.
        CArchive ar(&file, CArchive::store, GetParam());
        for (const Item& it : items)
            Put(ar, it);
    }
    ASSERT_EQ(file.GetBytes(), expected.bytes);

    CMemFile in(expected.bytes);
    CArchive ar(&in, CArchive::load, GetParam());
    for (size_t i = 0; i < items.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(Check(ar, items[i], i));
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

TEST_P(ArchiveBlocks, CallersBufferIsUsedOrIgnoredSafely) {
    // The buffer is exactly the size given, so a write beyond it shows under the sanitizer.
    std::vector<BYTE> buffer(static_cast<size_t>(GetParam()));
    const std::vector<Item> items = Items(200);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, GetParam(), buffer.data());
        for (const Item& it : items)
            Put(ar, it);
    }
    CMemFile in(file.GetBytes());
    {
        // The same buffer now serves loading. That works because the storing archive, which held a
        // pointer to it, is already gone.
        CArchive ar(&in, CArchive::load, GetParam(), buffer.data());
        for (size_t i = 0; i < items.size(); ++i)
            ASSERT_NO_FATAL_FAILURE(Check(ar, items[i], i));
    }
    // Without a size the caller's buffer is not used.
    CMemFile again;
    {
        // Size 0 with a non-null buffer must make the archive use storage of its own. With a
        // one-byte buffer, any larger block written into it would overrun.
        CArchive ar(&again, CArchive::store, 0, buffer.data());
        for (const Item& it : items)
            Put(ar, it);
    }
    EXPECT_EQ(again.GetBytes(), file.GetBytes());
}

// A read that ends inside the buffered block keeps today's results: Read returns the count it
// got, a field cut by the end throws end of file and leaves nothing to read.
TEST_P(ArchiveBlocks, LoadEndingInsideABlock) {
    // Each byte holds its own offset, so every value read below shows where in the file it came
    // from.
    std::vector<BYTE> bytes(45);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<BYTE>(i);
    {
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load, GetParam());
        DWORD d = 0;
        ar >> d;
        EXPECT_EQ(d, 0x03020100u);
        EXPECT_EQ(ar.GetRemaining(), 41u);
        BYTE out[64] = {};
        // Asking for 64 bytes with 41 left gives a short count and no exception. Offset 4 lands in
        // out[0], so out[40] holds 44.
        EXPECT_EQ(ar.Read(out, sizeof out), 41u);
        EXPECT_EQ(out[0], 4);
        EXPECT_EQ(out[40], 44);
        EXPECT_EQ(ar.Read(out, 1), 0u);
    }
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load, GetParam());
    ULONGLONG q = 0;
    // Five 8-byte reads take 40 of the 45 bytes. The last starts at offset 32, hence the low byte
    // 0x20, and the five bytes left are too few for a sixth.
    for (int i = 0; i < 5; ++i)
        ar >> q;
    EXPECT_EQ(q, 0x2726252423222120ull);
    try {
        ar >> q;
        ADD_FAILURE() << "read past the end";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

// The text length is checked against the bytes left, buffered or still in the file.
TEST_P(ArchiveBlocks, TextLengthAgainstTheBytesLeft) {
    for (const int spare : {0, -1}) {
        SCOPED_TRACE(spare);
        Layout bytes;
        // The leading byte moves the text off the start of the block, so that part of it may
        // already be buffered when its length is checked.
        bytes.Le(0x11, 1);
        bytes.Str(u"0123456789");
        // Adding -1 to the unsigned size wraps round to one less. The 25 bytes become 24, so the
        // text announces 20 bytes of units while only 19 are left.
        bytes.bytes.resize(bytes.bytes.size() + spare);
        CMemFile file(bytes.bytes);
        CArchive ar(&file, CArchive::load, GetParam());
        BYTE b;
        ar >> b;
        CString s;
        if (spare == 0) {
            ar >> s;
            EXPECT_EQ(s, "0123456789");
        } else {
            EXPECT_THROW(ar >> s, CArchiveException);
        }
    }
}

// A size of 3 divides none of the field widths, 16 holds a few fields at a time, and 4096 is the
// default block size.
INSTANTIATE_TEST_SUITE_P(BufferSizes, ArchiveBlocks, testing::Values(1, 3, 16, 4096),
                         [](const testing::TestParamInfo<int>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the size is spelled into a word.
                             return "Buffer" + std::to_string(info.param) + "Bytes";
                         });

TEST(ArchiveBuffer, FieldsAcrossTheDefaultBlockEdge) {
    // Every width, starting one to seven bytes before the 4096-byte edge.
    for (int width : {2, 4, 8}) {
        // With width 4 and before 1, one byte of the field ends the first block and three begin
        // the next. Stopping short of width keeps every case a real split.
        for (int before = 1; before < width; ++before) {
            SCOPED_TRACE(testing::Message() << width << " " << before);
            Layout expected;
            // The callback fills the expected layout alongside the archive, so each store here
            // needs its matching Le or Str call.
            const auto bytes = testsupport::Store([&](CArchive& ar) {
                for (int i = 0; i < 4096 - before; ++i) {
                    ar << static_cast<BYTE>(i);
                    expected.Le(static_cast<BYTE>(i), 1);
                }
                // All eight bytes differ, so a lost, repeated or swapped one shows up. The
                // narrower casts keep the low end: a WORD becomes 0x2211.
                const ULONGLONG v = 0x8877665544332211ull;
                if (width == 2)
                    ar << static_cast<WORD>(v);
                else if (width == 4)
                    ar << static_cast<DWORD>(v);
                else
                    ar << v;
                expected.Le(v, width);
                // A text after the split field shows that the archive carries on at the right
                // place in the new block.
                ar << CString("tail");
                expected.Str(u"tail");
            });
            ASSERT_EQ(bytes, expected.bytes);
        }
    }
}

TEST(ArchiveBuffer, FlushCloseAndDestructorWriteTheTailOnce) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << static_cast<DWORD>(0x04030201);
        // Flush has to bring the bytes into the file while the archive stays open and usable.
        ar.Flush();
        EXPECT_EQ(file.GetBytes(), (std::vector<BYTE>{1, 2, 3, 4}));
        ar << static_cast<WORD>(0x0605);
        // Close may write only the two bytes added since Flush. It also lets go of the file, so
        // GetFile returns null and a later store throws.
        ar.Close();
        EXPECT_EQ(file.GetBytes(), (std::vector<BYTE>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(ar.GetFile(), nullptr);
        try {
            ar << 1;
            ADD_FAILURE() << "a closed archive wrote";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::genericException);
        }
    }
    // The destructor has now run after Close; a size still at 6 shows that it did not write the
    // tail again.
    EXPECT_EQ(file.GetBytes().size(), 6u);

    CMemFile kept;
    {
        // With this flag the destructor drops what is still buffered. The 1 reached the file
        // through the explicit Flush, while the 2 is lost.
        CArchive ar(&kept, CArchive::store | CArchive::bNoFlushOnDelete);
        ar << static_cast<BYTE>(1);
        ar.Flush();
        ar << static_cast<BYTE>(2);
    }
    EXPECT_EQ(kept.GetBytes(), std::vector<BYTE>{1});

    CMemFile aborted;
    {
        CArchive ar(&aborted, CArchive::store);
        ar << static_cast<BYTE>(1);
        // Abort discards the buffered byte, and the destructor then has nothing to write.
        ar.Abort();
    }
    EXPECT_TRUE(aborted.GetBytes().empty());
}

TEST(ArchiveBuffer, FailedWriteIsReportedByCloseAndSwallowedByTheDestructor) {
    CFile notOpen;
    {
        CArchive ar(&notOpen, CArchive::store);
        // The int only goes into the buffer, so the unopened file causes no error until Close
        // tries to write it.
        ar << 1;
        EXPECT_THROW(ar.Close(), CFileException);
    }
    // The destructor performs the failing write here. An exception leaving a destructor would
    // normally end the program, so callers who need to learn of the error must call Close
    // themselves.
    EXPECT_NO_THROW({
        CArchive ar(&notOpen, CArchive::store);
        ar << 1;
    });
    // A block that fills up reaches the file at once.
    CArchive ar(&notOpen, CArchive::store, 16);
    // Four ints fill the 16-byte block, so the write has to fail by the fifth at the latest,
    // inside operator<< and before any Close.
    const auto fiveInts = [&] {
        for (int i = 0; i < 5; ++i)
            ar << i;
    };
    EXPECT_THROW(fiveInts(), CFileException);
}

TEST(ArchiveBuffer, DetachedArchivesRefuseAsBefore) {
    CArchive storing(nullptr, CArchive::store);
    try {
        storing << static_cast<BYTE>(1);
        ADD_FAILURE() << "stored without a file";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::genericException);
    }
    CArchive loading(nullptr, CArchive::load);
    BYTE b;
    EXPECT_THROW(loading >> b, CArchiveException);
    // Read reports a missing file as a count of 0, whereas operator>> throws because it cannot
    // return a partial field.
    EXPECT_EQ(loading.Read(&b, 1), 0u);
    EXPECT_EQ(loading.GetRemaining(), 0u);
    CMemFile file;
    // Here a file is attached but the direction is wrong, and in that case Read throws instead of
    // returning 0.
    CArchive wrongWay(&file, CArchive::store);
    EXPECT_THROW(wrongWay.Read(&b, 1), CArchiveException);
}

// After the archive's read-ahead the file stands at the first byte the archive did not take,
// for direct reads in between and after the archive is gone.
TEST(ArchiveBuffer, LoadGivesTheReadAheadBack) {
    const std::vector<BYTE> bytes = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19};
    CMemFile file(bytes);
    {
        CArchive ar(&file, CArchive::load);
        BYTE b;
        WORD w;
        ar >> b >> w;
        // GetFile is what moves the file back to the archive's own position. The BYTE and the WORD
        // took three bytes, so the position is 3 however far the archive had read ahead.
        CFile* direct = ar.GetFile();
        ASSERT_EQ(direct, &file);
        EXPECT_EQ(direct->GetPosition(), 3u);
        BYTE raw[2];
        ASSERT_EQ(direct->Read(raw, 2), 2u);
        EXPECT_EQ(raw[1], 0x14);
        // The direct read moved the file to 5, and the archive must go on from there, not from its
        // old block: bytes 0x15 and 0x16 give 0x1615.
        ar >> w;
        EXPECT_EQ(w, 0x1615);
        EXPECT_EQ(ar.GetRemaining(), 3u);
    }
    EXPECT_EQ(file.GetPosition(), 7u);
}

TEST(ArchiveBuffer, StoreThroughGetFileKeepsTheOrder) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << static_cast<BYTE>(1);
        const BYTE raw = 2;
        // GetFile has to write out the buffered 1 first, or the raw 2 would land in front of it.
        ar.GetFile()->Write(&raw, 1);
        ar << static_cast<BYTE>(3);
    }
    EXPECT_EQ(file.GetBytes(), (std::vector<BYTE>{1, 2, 3}));
}

// One disk file, opened both ways: stored, read back in part, then written over from the
// first byte the load did not take.
TEST(ArchiveBuffer, DiskFileBothWays) {
    const std::string path = TempPath("archive_both_ways.bin");
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite));
    {
        CArchive ar(&file, CArchive::store);
        // 3000 ints of four bytes make 12000 bytes, which spans several default blocks.
        for (int i = 0; i < 3000; ++i)
            ar << i;
        ar.Close();
    }
    EXPECT_EQ(file.GetLength(), 12000u);
    // Storing left the file at its end, so it must be rewound before the load.
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        int v = -1;
        // 1000 ints end at byte 4000, inside the first 4096-byte block, so the archive has bytes
        // to give back when it is destroyed.
        for (int i = 0; i < 1000; ++i)
            ar >> v;
        EXPECT_EQ(v, 999);
        EXPECT_EQ(ar.GetRemaining(), 8000u);
    }
    EXPECT_EQ(file.GetPosition(), 4000u);
    {
        CArchive ar(&file, CArchive::store);
        // This overwrites bytes 4000 to 4003, which is exactly int 1000. Its neighbours 999 and
        // 1001 are checked below to show that nothing else moved.
        ar << -7;
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    std::vector<int> back(3000);
    for (int& v : back)
        ar >> v;
    EXPECT_EQ(back[999], 999);
    EXPECT_EQ(back[1000], -7);
    EXPECT_EQ(back[1001], 1001);
    EXPECT_EQ(back[2999], 2999);
    EXPECT_EQ(ar.GetRemaining(), 0u);
    std::remove(path.c_str());
}

// Many writes of every size, overwrites after a seek back and a gap after a seek past the
// end, against a plain byte vector.
TEST(MemFile, GrowsAcrossManyWrites) {
    for (const UINT grow : {1u, 7u, 1024u}) {
        SCOPED_TRACE(grow);
        CMemFile file(grow);
        std::vector<BYTE> model;
        size_t pos = 0;
        // Seeding with the growth step gives each step its own repeatable sequence of operations.
        std::mt19937 rng(grow);
        std::vector<BYTE> chunk;
        for (int i = 0; i < 2000; ++i) {
            const unsigned op = rng() % 10;
            if (op == 0) {
                // The position stays inside the data, so the next write overwrites and may run on
                // past the old end.
                pos = model.empty() ? 0 : rng() % model.size();
                file.Seek(static_cast<LONGLONG>(pos), CFile::begin);
                continue;
            }
            if (op == 1) {
                // Lands 0 to 4 bytes past the end. The two seeks reach it by way of both the end
                // and the current origin.
                pos = model.size() + rng() % 5;
                file.Seek(0, CFile::end);
                file.Seek(static_cast<LONGLONG>(pos - model.size()), CFile::current);
                continue;
            }
            chunk.resize(rng() % 300);
            for (BYTE& b : chunk)
                b = static_cast<BYTE>(rng());
            file.Write(chunk.data(), static_cast<UINT>(chunk.size()));
            // A write of no bytes must not fill a gap left by an earlier seek, so the model keeps
            // its size as well.
            if (chunk.empty())
                continue;
            // resize fills any gap before pos with zeros, so the file is expected to do the same.
            if (model.size() < pos + chunk.size())
                model.resize(pos + chunk.size());
            std::copy(chunk.begin(), chunk.end(), model.begin() + static_cast<std::ptrdiff_t>(pos));
            pos += chunk.size();
            ASSERT_EQ(file.GetPosition(), pos);
        }
        ASSERT_EQ(file.GetBytes(), model);
        file.SeekToBegin();
        // Ten spare bytes make the request longer than the file, so Read must return the shorter
        // true length.
        std::vector<BYTE> back(model.size() + 10);
        EXPECT_EQ(file.Read(back.data(), static_cast<UINT>(back.size())), model.size());
        back.resize(model.size());
        EXPECT_EQ(back, model);
        EXPECT_EQ(file.Read(back.data(), 1), 0u);
    }
}
