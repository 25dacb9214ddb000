#include "win/WinApi.h"

#include <chrono>
#include <cstring>
#include <set>
#include <string>
#include <unistd.h>

#include "win/Utf.h"

namespace {
winstandin::VersionRefusal g_refusal = winstandin::VersionRefusal::None;
DWORD g_major = 10, g_minor = 0, g_build = 19045;
int g_versionCalls = 0;
bool g_fileNameFails = false;
std::string g_fileName;
std::set<std::string>& SimulatedFiles() {
    static auto* files = new std::set<std::string>();
    return *files;
}
std::string g_debugOutput;
} // namespace

void OutputDebugStringW(LPCWSTR text) {
    if (text)
        g_debugOutput += utf::FromUtf16(text);
}

void OutputDebugStringA(LPCSTR text) {
    if (text)
        g_debugOutput += text;
}

namespace winstandin {
void SetVersionRefusal(VersionRefusal refusal) {
    g_refusal = refusal;
    g_versionCalls = 0;
}
void SetReportedVersion(DWORD major, DWORD minor, DWORD build) {
    g_major = major;
    g_minor = minor;
    g_build = build;
}
int GetVersionCallCount() {
    return g_versionCalls;
}
void SetModuleFileNameFails(bool fails) {
    g_fileNameFails = fails;
}
void SetModuleFileName(const char* utf8Path) {
    g_fileName = utf8Path ? utf8Path : "";
}
void AddSimulatedFile(const char* utf8Path) {
    if (utf8Path)
        SimulatedFiles().insert(utf8Path);
}
void ClearSimulatedFiles() {
    SimulatedFiles().clear();
}
const std::string& GetDebugOutput() {
    return g_debugOutput;
}
void ClearDebugOutput() {
    g_debugOutput.clear();
}
} // namespace winstandin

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
    if (extended && g_refusal == winstandin::VersionRefusal::Extended)
        return FALSE;
    info->dwMajorVersion = g_major;
    info->dwMinorVersion = g_minor;
    info->dwBuildNumber = g_build;
    info->dwPlatformId = 2;
    std::memset(info->szCSDVersion, 0, sizeof(info->szCSDVersion));
    if (extended) {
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
        const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
        if (n <= 0)
            return 0;
        path.assign(buf, static_cast<size_t>(n));
    }
    const std::u16string wide = utf::ToUtf16(path);
    // As on Windows: a path that does not fit is cut and terminated, and the result is the buffer size.
    if (wide.size() >= size) {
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
    if (SimulatedFiles().count(utf8) != 0)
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
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

DWORD GetLastError() {
    return 0;
}
