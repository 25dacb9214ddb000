// The few Windows functions the library calls, and the switches a test uses to make them fail.
#pragma once

#include <string>

#include "win/WinTypes.h"

#pragma GCC visibility push(default)

BOOL GetVersionExW(LPOSVERSIONINFOW info);
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);
COLORREF GetSysColor(int index);
// 0 when the file exists (the machine's simulated files first, then the real file system),
// else -1. Modes 0 (existence), 2, 4 and 6 as on Windows.
int _waccess(LPCWSTR path, int mode);
DWORD GetTickCount();
DWORD GetLastError();
// Debug output goes to a recorder (see winstandin::GetDebugOutput).
void OutputDebugStringW(LPCWSTR text);
void OutputDebugStringA(LPCSTR text);
inline void OutputDebugString(LPCTSTR text) {
    OutputDebugStringA(text);
}

namespace winstandin {

// Which GetVersionExW calls the machine refuses.
enum class VersionRefusal { None, Extended, Both };
void SetVersionRefusal(VersionRefusal refusal);
// The version the machine reports (defaults to 10.0 build 19045).
void SetReportedVersion(DWORD major, DWORD minor, DWORD build);
// Number of GetVersionExW calls since the last reset.
int GetVersionCallCount();
// Makes GetModuleFileNameW fail (result 0).
void SetModuleFileNameFails(bool fails);
// Replaces the executable path GetModuleFileNameW reports (empty: the real one).
void SetModuleFileName(const char* utf8Path);
// Files _waccess finds besides the real ones, by path as the library spells it ("C:\\Tool\\x").
void AddSimulatedFile(const char* utf8Path);
void ClearSimulatedFiles();
// Everything written with OutputDebugString* since the last clear, as UTF-8.
const std::string& GetDebugOutput();
void ClearDebugOutput();

} // namespace winstandin

#pragma GCC visibility pop
