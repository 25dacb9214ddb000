// Binary archive with the byte layout of a Unicode MFC build:
//   integers little-endian at their declared width, float and double as IEEE bytes;
//   CString as FF FE FF, a length in UTF-16 units (one byte below 255; else FF and a
//   16-bit length below 0xFFFE; else FF FF FF and a 32-bit length), then UTF-16LE units.
// Loading also accepts the narrow form (no FF FE FF marker, 8-bit characters).
// Every read past the end throws CArchiveException(endOfFile); Read() returns the count it got.
#pragma once

#include "mfc/CString.h"
#include "mfc/Exception.h"
#include "mfc/File.h"

class CDocument;

class CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

    CArchive(CFile* file, UINT mode, int bufSize = 4096, void* buf = nullptr);
    ~CArchive() = default;
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }
    void Flush() {}
    void Close() {}
    void Abort() {}

    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    CArchive& operator<<(BYTE v) { return PutLE(v, 1); }
    CArchive& operator<<(WORD v) { return PutLE(v, 2); }
    CArchive& operator<<(SHORT v) { return PutLE(static_cast<WORD>(v), 2); }
    CArchive& operator<<(char v) { return PutLE(static_cast<BYTE>(v), 1); }
    CArchive& operator<<(signed char v) { return PutLE(static_cast<BYTE>(v), 1); }
    CArchive& operator<<(bool v) { return PutLE(static_cast<BYTE>(v ? 1 : 0), 1); }
    CArchive& operator<<(int v) { return PutLE(static_cast<DWORD>(v), 4); }
    CArchive& operator<<(unsigned int v) { return PutLE(v, 4); }
    CArchive& operator<<(LONGLONG v) { return PutLE(static_cast<ULONGLONG>(v), 8); }
    CArchive& operator<<(ULONGLONG v) { return PutLE(v, 8); }
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);

    CArchive& operator>>(BYTE& v) { return GetLE(v, 1); }
    CArchive& operator>>(WORD& v) { return GetLE(v, 2); }
    CArchive& operator>>(SHORT& v);
    CArchive& operator>>(char& v);
    CArchive& operator>>(signed char& v);
    CArchive& operator>>(bool& v);
    CArchive& operator>>(int& v);
    CArchive& operator>>(unsigned int& v) { return GetLE(v, 4); }
    CArchive& operator>>(LONGLONG& v);
    CArchive& operator>>(ULONGLONG& v) { return GetLE(v, 8); }
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);

    friend CArchive& operator<<(CArchive& ar, const CString& s);
    friend CArchive& operator>>(CArchive& ar, CString& s);

    // Bytes left to read (0 for a storing archive).
    ULONGLONG GetRemaining() const;

    CDocument* m_pDocument = nullptr;

private:
    template <typename T> CArchive& PutLE(T v, int width) {
        BYTE b[8];
        for (int i = 0; i < width; ++i)
            b[i] = static_cast<BYTE>((static_cast<ULONGLONG>(v) >> (8 * i)) & 0xFF);
        Write(b, static_cast<UINT>(width));
        return *this;
    }
    template <typename T> CArchive& GetLE(T& v, int width) {
        BYTE b[8];
        ReadExact(b, static_cast<UINT>(width));
        ULONGLONG x = 0;
        for (int i = 0; i < width; ++i)
            x |= static_cast<ULONGLONG>(b[i]) << (8 * i);
        v = static_cast<T>(x);
        return *this;
    }
    void ReadExact(void* buffer, UINT count);
    void RequireLoading() const;
    void RequireStoring() const;

    CFile* m_pFile;
    UINT m_nMode;
};
