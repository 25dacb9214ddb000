#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "mfc/Afx.h"

// /dev/full takes every open and fails every write with "no space left on device". Where the
// failure shows (the write, the flush or the close) depends on the C library's buffering, so
// each case runs the whole road and expects the failure somewhere on it, never nowhere.
namespace {

constexpr const char* kFullDevice = "/dev/full";

void ExpectDiskFull(const std::function<void()>& road) {
    try {
        road();
        ADD_FAILURE() << "a write to a full device was reported as done";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::diskFull);
        EXPECT_EQ(e.m_strFileName, kFullDevice);
    }
}

} // namespace

TEST(FileFailure, BlockWrittenToAFullDeviceFails) {
    for (UINT size : {140u, 9600u, 70000u}) {
        SCOPED_TRACE(size);
        const std::vector<BYTE> block(size, 0x5A);
        CFile file(kFullDevice, CFile::modeCreate | CFile::modeWrite);
        ExpectDiskFull([&] {
            file.Write(block.data(), size);
            file.Close();
        });
        // A close that fails still closes.
        try {
            file.Close();
        } catch (const CFileException&) {
        }
        EXPECT_FALSE(file.IsOpen());
    }
}

TEST(FileFailure, FlushReportsWhatTheBufferCouldNotWrite) {
    CFile file(kFullDevice, CFile::modeCreate | CFile::modeWrite);
    const BYTE one = 1;
    ExpectDiskFull([&] {
        file.Write(&one, 1);
        file.Flush();
    });
    EXPECT_TRUE(file.IsOpen()); // a failed flush leaves the file to its owner's Close
}

TEST(FileFailure, ArchiveStoredToAFullDeviceFailsOnClose) {
    for (int fields : {1, 5000}) {
        SCOPED_TRACE(fields);
        CFile file(kFullDevice, CFile::modeCreate | CFile::modeWrite);
        ExpectDiskFull([&] {
            CArchive ar(&file, CArchive::store);
            for (int i = 0; i < fields; ++i)
                ar << i << CString("text");
            ar.Close();
            file.Close();
        });
    }
}

TEST(FileFailure, DestructorsSwallowAFailedClose) {
    EXPECT_NO_THROW({
        CFile file(kFullDevice, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << 1 << 2.0;
    });
}

TEST(FileFailure, WriteToAClosedFileIsRefused) {
    CFile file;
    const BYTE one = 1;
    try {
        file.Write(&one, 1);
        ADD_FAILURE() << "a closed file took a write";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::invalidFile);
    }
    EXPECT_NO_THROW(file.Flush());
    EXPECT_NO_THROW(file.Close());
}
