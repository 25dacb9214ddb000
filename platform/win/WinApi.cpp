/*
 * Answers a handful of Windows calls on a POSIX system, partly from settings and partly from the
 * real machine. The settings and records are file-level state that winstate hands out by
 * reference, so a value assigned there takes effect at the next call. File calls go through the
 * OpenFiles table: CreateFileA enters a descriptor under a new handle, the other calls look it up,
 * and CloseHandle removes it. The state has no lock, so calls that touch it must come one at a
 * time.
 */
#include "win/WinApi.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "win/StandInInternals.h"
#include "win/Utf.h"

namespace {
winstandin::VersionRefusal g_refusal = winstandin::VersionRefusal::None;
DWORD g_major = 10, g_minor = 0, g_build = 19045;
int g_versionCalls = 0;
bool g_fileNameFails = false;
std::string g_fileName;
std::string g_debugOutput;
bool g_fileReadFails = false;

// Open files by handle value; values are multiples of 4 from 4 on, so never NULL or
// INVALID_HANDLE_VALUE, and never reused while the process runs.
std::map<uintptr_t, int>& OpenFiles() {
    // The map is never destroyed, so a file call made from another static object's destructor
    // still finds it.
    static auto* files = new std::map<uintptr_t, int>();
    return *files;
}
uintptr_t g_nextHandle = 4;

// Gives -1 for a handle that was never given out or is already closed. Looking it up with find
// keeps unknown handles from being added to the table.
int FileOf(HANDLE handle) {
    const auto it = OpenFiles().find(reinterpret_cast<uintptr_t>(handle));
    return it == OpenFiles().end() ? -1 : it->second;
}
} // namespace

void OutputDebugStringW(LPCWSTR text) {
    if (text)
        g_debugOutput += utf::FromUtf16(text);
}

void OutputDebugStringA(LPCSTR text) {
    // Appended as it stands, so the record is UTF-8 only if the caller's text is; the wide version
    // converts first.
    if (text)
        g_debugOutput += text;
}

namespace winstate {
winstandin::VersionRefusal& Refusal() {
    return g_refusal;
}
DWORD& ReportedMajor() {
    return g_major;
}
DWORD& ReportedMinor() {
    return g_minor;
}
DWORD& ReportedBuild() {
    return g_build;
}
int& VersionCalls() {
    return g_versionCalls;
}
bool& ModuleFileNameFails() {
    return g_fileNameFails;
}
std::string& ModuleFileName() {
    return g_fileName;
}
std::set<std::string>& SimulatedFiles() {
    static auto* files = new std::set<std::string>();
    return *files;
}
std::string& DebugOutput() {
    return g_debugOutput;
}
bool& FileReadFails() {
    return g_fileReadFails;
}
} // namespace winstate

// The caller must set dwOSVersionInfoSize first, as it tells which of the two structures was
// passed. Calls that fail are counted too, and leave the structure untouched.
BOOL GetVersionExW(LPOSVERSIONINFOW info) {
    ++g_versionCalls;
    if (info == nullptr)
        return FALSE;
    const DWORD size = info->dwOSVersionInfoSize;
    const bool extended = size == sizeof(OSVERSIONINFOEXW);
    if (!extended && size != sizeof(OSVERSIONINFOW))
        return FALSE;
    if (g_refusal == winstandin::VersionRefusal::Both)
        return FALSE;
    // Refuses only the larger structure, so a caller that falls back to OSVERSIONINFOW still gets
    // its answer.
    if (extended && g_refusal == winstandin::VersionRefusal::Extended)
        return FALSE;
    info->dwMajorVersion = g_major;
    info->dwMinorVersion = g_minor;
    info->dwBuildNumber = g_build;
    info->dwPlatformId = 2;
    std::memset(info->szCSDVersion, 0, sizeof(info->szCSDVersion));
    if (extended) {
        // The cast holds only because the size has shown that the caller supplied the larger
        // structure.
        auto* ex = reinterpret_cast<OSVERSIONINFOEXW*>(info);
        ex->wServicePackMajor = 0;
        ex->wServicePackMinor = 0;
        ex->wSuiteMask = 0x100;
        ex->wProductType = 1;
        ex->wReserved = 0;
    }
    return TRUE;
}

DWORD GetModuleFileNameW(HMODULE, LPWSTR buffer, DWORD size) {
    if (g_fileNameFails || buffer == nullptr || size == 0)
        return 0;
    std::string path = g_fileName;
    if (path.empty()) {
        char buf[4096];
        // readlink writes no terminator, so the path's length comes from its result.
        const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
        if (n <= 0)
            return 0;
        path.assign(buf, static_cast<size_t>(n));
    }
    const std::u16string wide = utf::ToUtf16(path);
    // As on Windows: a path that does not fit is cut and terminated, and the result is the buffer size.
    if (wide.size() >= size) {
        // A path of 10 units in a buffer of 10 keeps 9 and returns 10, equal to the size; a buffer
        // of 11 takes it whole and also returns 10, now below the size. Callers detect a cut by
        // that comparison.
        std::memcpy(buffer, wide.data(), (size - 1) * sizeof(WCHAR));
        buffer[size - 1] = 0;
        return size;
    }
    std::memcpy(buffer, wide.data(), wide.size() * sizeof(WCHAR));
    buffer[wide.size()] = 0;
    return static_cast<DWORD>(wide.size());
}

int _waccess(LPCWSTR path, int mode) {
    if (path == nullptr || (mode & ~6) != 0)
        return -1;
    const std::string utf8 = utf::FromUtf16(path);
    // Matches the exact spelling: another letter case or slash direction is a different path here.
    if (winstate::SimulatedFiles().count(utf8) != 0)
        return 0;
    return access(utf8.c_str(), F_OK) == 0 ? 0 : -1;
}

COLORREF GetSysColor(int index) {
    switch (index) {
    case COLOR_WINDOW:
        return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
        return RGB(0, 0, 0);
    case COLOR_BTNFACE:
        return RGB(240, 240, 240);
    case COLOR_HIGHLIGHT:
        return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT:
        return RGB(255, 255, 255);
    case COLOR_GRAYTEXT:
        return RGB(109, 109, 109);
    case COLOR_BTNTEXT:
        return RGB(0, 0, 0);
    default:
        return RGB(0, 0, 0);
    }
}

DWORD GetTickCount() {
    using namespace std::chrono;
    // The cast wraps after about 49.7 days. Unsigned subtraction still gives the right interval
    // across one wrap: 0x10 - 0xFFFFFFF0 is 32.
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

DWORD GetLastError() {
    return 0;
}

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD, LPVOID, DWORD disposition, DWORD, HANDLE) {
    if (path == nullptr || (access & (GENERIC_READ | GENERIC_WRITE)) == 0)
        return INVALID_HANDLE_VALUE;
    int flags = (access & GENERIC_READ) && (access & GENERIC_WRITE) ? O_RDWR
                : (access & GENERIC_WRITE)                          ? O_WRONLY
                                                                    : O_RDONLY;
    if (disposition == CREATE_ALWAYS)
        flags |= O_CREAT | O_TRUNC;
    else if (disposition != OPEN_EXISTING)
        return INVALID_HANDLE_VALUE;
    const int fd = open(path, flags | O_CLOEXEC, 0644);
    if (fd < 0)
        return INVALID_HANDLE_VALUE;
    struct stat st;
    // Opening a directory for reading can succeed, so the type is checked on the open descriptor,
    // which has to be closed again on refusal.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return INVALID_HANDLE_VALUE;
    }
    // Only a successful open uses up a number: the first file gets 4 and the next 8, even if 4 was
    // closed in between.
    const uintptr_t handle = g_nextHandle;
    g_nextHandle += 4;
    OpenFiles()[handle] = fd;
    return reinterpret_cast<HANDLE>(handle);
}

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, LPVOID security, DWORD disposition, DWORD flags,
                   HANDLE templateFile) {
    // Checked before the conversion, which needs a real string to measure.
    if (path == nullptr)
        return INVALID_HANDLE_VALUE;
    return CreateFileA(utf::FromUtf16(path).c_str(), access, share, security, disposition, flags,
                       templateFile);
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, LPVOID) {
    if (read != nullptr)
        *read = 0;
    const int fd = FileOf(file);
    if (fd < 0 || g_fileReadFails || (buffer == nullptr && toRead > 0))
        return FALSE;
    DWORD got = 0;
    // One read may bring less than asked, so it repeats until the request is full or the file
    // ends. Asking 16 bytes of a 10-byte file gives TRUE with 10, and the next call TRUE with 0.
    while (got < toRead) {
        const ssize_t n = ::read(fd, static_cast<BYTE*>(buffer) + got, toRead - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return FALSE;
        if (n == 0)
            break;
        got += static_cast<DWORD>(n);
    }
    if (read != nullptr)
        *read = got;
    return TRUE;
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, LPVOID) {
    if (written != nullptr)
        *written = 0;
    const int fd = FileOf(file);
    if (fd < 0 || (buffer == nullptr && toWrite > 0))
        return FALSE;
    DWORD put = 0;
    while (put < toWrite) {
        const ssize_t n = ::write(fd, static_cast<const BYTE*>(buffer) + put, toWrite - put);
        if (n < 0 && errno == EINTR)
            continue;
        // A result of 0 counts as failure, since repeating it might never end. The reported count
        // then stays 0, even if earlier pieces reached the file.
        if (n <= 0)
            return FALSE;
        put += static_cast<DWORD>(n);
    }
    if (written != nullptr)
        *written = put;
    return TRUE;
}

DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD method) {
    const int fd = FileOf(file);
    const int whence = method == FILE_BEGIN ? SEEK_SET : method == FILE_CURRENT ? SEEK_CUR : SEEK_END;
    if (fd < 0 || method > FILE_END)
        return INVALID_SET_FILE_POINTER;
    // Without a high word the distance is a signed 32-bit move; with one, the two make 64 bits.
    const int64_t move =
        distanceHigh != nullptr
            ? static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(*distanceHigh)) << 32 |
                                   static_cast<uint32_t>(distance))
            : distance;
    // With a high word of 1 and a distance of 16 the move is 0x100000010. The low half passes
    // through uint32_t because sign extension of a negative value would overwrite the high half.
    // Without a high word, -10 from FILE_END lands ten bytes before the end.
    const off_t at = lseek(fd, static_cast<off_t>(move), whence);
    if (at < 0)
        return INVALID_SET_FILE_POINTER;
    if (distanceHigh != nullptr)
        *distanceHigh = static_cast<LONG>(static_cast<uint64_t>(at) >> 32);
    return static_cast<DWORD>(static_cast<uint64_t>(at) & 0xFFFFFFFFu);
}

DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh) {
    const int fd = FileOf(file);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0)
        return INVALID_FILE_SIZE;
    // A 5 GiB file, 0x140000000 bytes, gives 1 in `sizeHigh` and returns 0x40000000.
    const uint64_t size = static_cast<uint64_t>(st.st_size);
    if (sizeHigh != nullptr)
        *sizeHigh = static_cast<DWORD>(size >> 32);
    return static_cast<DWORD>(size & 0xFFFFFFFFu);
}

BOOL CloseHandle(HANDLE handle) {
    const auto it = OpenFiles().find(reinterpret_cast<uintptr_t>(handle));
    if (it == OpenFiles().end())
        return FALSE;
    close(it->second);
    // Once the entry is gone, a second close of the same handle returns FALSE instead of closing a
    // descriptor number that the system may have given to another file.
    OpenFiles().erase(it);
    return TRUE;
}
