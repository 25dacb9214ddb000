// The few Windows functions the library calls. What the simulated machine is set to do, and what
// it records, is kept in win/StandInInternals.h for the test support library.
#pragma once

#include <string>

#include "win/Export.h"
#include "win/WinTypes.h"

TOVAN_EXPORT BOOL GetVersionExW(LPOSVERSIONINFOW info);
TOVAN_EXPORT DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);
TOVAN_EXPORT COLORREF GetSysColor(int index);
// 0 when the file exists (the machine's simulated files first, then the real file system),
// else -1. Modes 0 (existence), 2, 4 and 6 as on Windows.
TOVAN_EXPORT int _waccess(LPCWSTR path, int mode);
TOVAN_EXPORT DWORD GetTickCount();
TOVAN_EXPORT DWORD GetLastError();
// Debug output is recorded for the tests.
TOVAN_EXPORT void OutputDebugStringW(LPCWSTR text);
TOVAN_EXPORT void OutputDebugStringA(LPCSTR text);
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
TOVAN_EXPORT HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, LPVOID security, DWORD disposition,
                                DWORD flags, HANDLE templateFile);
TOVAN_EXPORT HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, LPVOID security, DWORD disposition,
                                DWORD flags, HANDLE templateFile);
inline HANDLE CreateFile(LPCTSTR path, DWORD access, DWORD share, LPVOID security, DWORD disposition,
                         DWORD flags, HANDLE templateFile) {
    return CreateFileA(path, access, share, security, disposition, flags, templateFile);
}
TOVAN_EXPORT BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, LPVOID overlapped);
TOVAN_EXPORT BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, LPVOID overlapped);
TOVAN_EXPORT DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD method);
TOVAN_EXPORT DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh);
TOVAN_EXPORT BOOL CloseHandle(HANDLE handle);
