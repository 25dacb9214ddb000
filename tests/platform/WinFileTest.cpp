/*
 * Runs the Win32 file calls against real files: opening, reading, writing, seeking, sizes, closing
 * and the results of failure. Each test gets its own empty temporary file, fills it through
 * WriteBytes or WriteFile where it needs content, and closes the handles it opens. Read failure is
 * a switch outside the fixture, so TearDown clears it before it removes the file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "testing/StandInHooks.h"
#include "win/Utf.h"
#include "win/WinApi.h"

namespace {

class WinFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkstemp creates the file and writes its name over the X's, so this has to be a writable
        // array.
        char pattern[] = "/tmp/tovan-winfile-XXXXXX";
        const int fd = mkstemp(pattern);
        ASSERT_GE(fd, 0);
        close(fd);
        m_path = pattern;
    }
    void TearDown() override {
        // Also reached when a failed ASSERT ended the test early, so the switch cannot leak into
        // the next one.
        winstandin::SetFileReadFailure(false);
        std::remove(m_path.c_str());
    }
    void WriteBytes(const std::vector<BYTE>& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before anyone opens it.
        std::ofstream(m_path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    HANDLE Open() {
        return CreateFile(m_path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    std::string m_path;
};

TEST_F(WinFile, ConstantsHaveTheirSdkValues) {
    EXPECT_EQ(GENERIC_READ, 0x80000000u);
    EXPECT_EQ(GENERIC_WRITE, 0x40000000u);
    EXPECT_EQ(FILE_SHARE_READ, 1u);
    EXPECT_EQ(CREATE_ALWAYS, 2u);
    EXPECT_EQ(OPEN_EXISTING, 3u);
    EXPECT_EQ(FILE_ATTRIBUTE_NORMAL, 0x80u);
    EXPECT_EQ(reinterpret_cast<intptr_t>(INVALID_HANDLE_VALUE), -1);
    EXPECT_EQ(FILE_BEGIN, 0u);
    EXPECT_EQ(FILE_CURRENT, 1u);
    EXPECT_EQ(FILE_END, 2u);
    EXPECT_EQ(INVALID_FILE_SIZE, 0xFFFFFFFFu);
    EXPECT_EQ(INVALID_SET_FILE_POINTER, 0xFFFFFFFFu);
}

TEST_F(WinFile, WritesThenReadsSeeksAndSizes) {
    HANDLE out =
        CreateFile(m_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(out, INVALID_HANDLE_VALUE);
    const BYTE bytes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    DWORD n = 0;
    EXPECT_TRUE(WriteFile(out, bytes, sizeof bytes, &n, nullptr));
    EXPECT_EQ(n, sizeof bytes);
    EXPECT_TRUE(CloseHandle(out));

    HANDLE in = Open();
    ASSERT_NE(in, INVALID_HANDLE_VALUE);
    // Starts at 99 so that the zero has to come from GetFileSize.
    DWORD high = 99;
    EXPECT_EQ(GetFileSize(in, &high), 10u);
    EXPECT_EQ(high, 0u);

    BYTE got[16] = {};
    EXPECT_TRUE(ReadFile(in, got, 4, &n, nullptr));
    EXPECT_EQ(n, 4u);
    EXPECT_EQ(got[3], 4);
    // Each seek returns the new position: 4 read plus 2 is 6, then 10 - 3 is 7, which leaves the
    // bytes 8, 9 and 10 for the next read.
    EXPECT_EQ(SetFilePointer(in, 2, nullptr, FILE_CURRENT), 6u);
    EXPECT_EQ(SetFilePointer(in, -3, nullptr, FILE_END), 7u);
    // A read past the end succeeds with what was there; at the end it reads nothing.
    EXPECT_TRUE(ReadFile(in, got, sizeof got, &n, nullptr));
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(got[0], 8);
    EXPECT_TRUE(ReadFile(in, got, sizeof got, &n, nullptr));
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(SetFilePointer(in, 0, nullptr, FILE_BEGIN), 0u);
    // A target before the start of the file is refused.
    EXPECT_EQ(SetFilePointer(in, -1, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
    EXPECT_TRUE(CloseHandle(in));
    // A handle that was closed once is no longer valid, and closing it again reports that.
    EXPECT_FALSE(CloseHandle(in));
}

TEST_F(WinFile, WidePathsOpenTheSameFile) {
    WriteBytes({7, 7, 7});
    const std::u16string wide = utf::ToUtf16(m_path);
    HANDLE in = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(in, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetFileSize(in, nullptr), 3u);
    CloseHandle(in);
}

TEST_F(WinFile, MissingFilesAndFoldersDoNotOpen) {
    const std::string missing = m_path + ".missing";
    EXPECT_EQ(CreateFile(missing.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    // POSIX lets a folder be opened for reading, so CreateFile has to refuse it itself.
    EXPECT_EQ(CreateFile("/tmp", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(CreateFile(nullptr, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
}

TEST_F(WinFile, HandlesThatAreNotOursFail) {
    int local = 0;
    // The invalid value, null, and a real address that belongs to no open file.
    for (HANDLE h : {INVALID_HANDLE_VALUE, static_cast<HANDLE>(nullptr), static_cast<HANDLE>(&local)}) {
        BYTE b[4];
        DWORD n = 99;
        EXPECT_FALSE(ReadFile(h, b, sizeof b, &n, nullptr));
        // The count is set to zero even when the read fails.
        EXPECT_EQ(n, 0u);
        EXPECT_FALSE(WriteFile(h, b, sizeof b, &n, nullptr));
        EXPECT_EQ(GetFileSize(h, nullptr), INVALID_FILE_SIZE);
        EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
        EXPECT_FALSE(CloseHandle(h));
    }
}

TEST_F(WinFile, TheSwitchFailsEveryReadUntilCleared) {
    WriteBytes({1, 2, 3});
    HANDLE in = Open();
    ASSERT_NE(in, INVALID_HANDLE_VALUE);
    // Thrown after the file was opened, so it acts on handles already in use.
    winstandin::SetFileReadFailure(true);
    BYTE b[3] = {};
    DWORD n = 99;
    EXPECT_FALSE(ReadFile(in, b, sizeof b, &n, nullptr));
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(b[0], 0);
    winstandin::SetFileReadFailure(false);
    // The failed read did not move the position: all three bytes are still to come.
    EXPECT_TRUE(ReadFile(in, b, sizeof b, &n, nullptr));
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(b[2], 3);
    CloseHandle(in);
}

} // namespace
