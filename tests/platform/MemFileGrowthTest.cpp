#include <gtest/gtest.h>

#include <vector>

#include "HeapCount.h"
#include "HeapCountDefinitions.h"
#include "mfc/File.h"

namespace {

// Growing by small writes never copies what the file holds: at no point is its memory, old and
// new together, more than the bytes it holds again over (a copying growth holds the old block
// beside one twice its size, three times the bytes, at the write that outgrows it).
TEST(MemFile, GrowingHoldsAtMostTwiceItsBytes) {
    const std::vector<BYTE> block(4096, 0x5A);
    for (const UINT grow : {1u, 1024u}) {
        SCOPED_TRACE(grow);
        CMemFile file(grow);
        testsupport::heap::Counting counting;
        // One byte past a power of two: the write that makes the file outgrow its memory.
        for (int i = 0; i < 256; ++i)
            file.Write(block.data(), static_cast<UINT>(block.size()));
        file.Write(block.data(), 1);
        const testsupport::heap::Window w = counting.Stop();
        const long long length = static_cast<long long>(file.GetLength());
        ASSERT_EQ(length, 256 * 4096 + 1);
        EXPECT_LE(w.peak, 2 * length + 64 * 1024) << "peak " << w.peak;
    }
}

// A shorter file keeps its memory for what comes next; a longer one reads zeros where nothing
// was written, across the edges of the file's chunks.
TEST(MemFile, LengthChangesAcrossChunks) {
    CMemFile file(16);
    std::vector<BYTE> model;
    for (int i = 0; i < 300; ++i) {
        const BYTE b = static_cast<BYTE>(i * 7);
        file.Write(&b, 1);
        model.push_back(b);
    }
    file.SetLength(100);
    model.resize(100);
    EXPECT_EQ(file.GetPosition(), 100u);
    EXPECT_EQ(file.GetBytes(), model);

    file.SetLength(250);
    model.resize(250, 0);
    EXPECT_EQ(file.GetBytes(), model) << "the bytes past the old length read zero";

    const std::vector<BYTE> tail{1, 2, 3};
    file.Seek(0, CFile::end);
    file.Seek(40, CFile::current);
    file.Write(tail.data(), 3);
    model.resize(290, 0);
    model.insert(model.end(), tail.begin(), tail.end());
    EXPECT_EQ(file.GetBytes(), model);

    file.SeekToBegin();
    std::vector<BYTE> back(model.size());
    EXPECT_EQ(file.Read(back.data(), static_cast<UINT>(back.size())), model.size());
    EXPECT_EQ(back, model);
}

} // namespace
