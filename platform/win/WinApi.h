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

// File calls over the POSIX file system. A handle is one of ours or the calls fail: ReadFile
// and WriteFile FALSE, GetFileSize INVALID_FILE_SIZE, SetFilePointer INVALID_SET_FILE_POINTER.
#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define FILE_SHARE_READ 0x00000001u
#define FILE_SHARE_WRITE 0x00000002u
#define CREATE_ALWAYS 2u
#define OPEN_EXISTING 3u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)))
#define FILE_BEGIN 0u
#define FILE_CURRENT 1u
#define FILE_END 2u
#define INVALID_FILE_SIZE 0xFFFFFFFFu
#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu

typedef DWORD* LPDWORD;
typedef LONG* PLONG;

// Paths are UTF-8; dispositions OPEN_EXISTING and CREATE_ALWAYS.
HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, LPVOID security, DWORD disposition, DWORD flags,
                   HANDLE templateFile);
HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, LPVOID security, DWORD disposition, DWORD flags,
                   HANDLE templateFile);
inline HANDLE CreateFile(LPCTSTR path, DWORD access, DWORD share, LPVOID security, DWORD disposition,
                         DWORD flags, HANDLE templateFile) {
    return CreateFileA(path, access, share, security, disposition, flags, templateFile);
}
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, LPVOID overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, LPVOID overlapped);
DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD method);
DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh);
BOOL CloseHandle(HANDLE handle);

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
// While set, every ReadFile fails (FALSE, nothing read), as a failing disk or network share does.
void SetFileReadFailure(bool fails);

} // namespace winstandin

#pragma GCC visibility pop
