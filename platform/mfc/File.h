// Files for archives: a disk file and a growable memory file.
#pragma once

#include <cstdio>
#include <vector>

#include "mfc/CString.h"
#include "mfc/Exception.h"
#include "mfc/Object.h"
#include "win/Export.h"

class TOVAN_EXPORT CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
  public:
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    CFile(const char* fileName, UINT openFlags); // throws CFileException when the file cannot be opened
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    virtual ULONGLONG GetLength() const;
    virtual ULONGLONG GetPosition() const;
    virtual void SetLength(ULONGLONG newLength);
    virtual void Flush();
    virtual void Close();
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    CString GetFilePath() const { return m_strFileName; }
    CString GetFileName() const;
    BOOL IsOpen() const { return m_file != nullptr; }

  private:
    std::FILE* m_file = nullptr;
    CString m_strFileName;
};

class TOVAN_EXPORT CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
  public:
    // The memory grows by whole multiples of nGrowBytes, at least doubling, so that many small
    // writes cost linear time.
    explicit CMemFile(UINT nGrowBytes = 1024) : m_nGrowBytes(nGrowBytes) {}
    CMemFile(const BYTE* data, UINT size) : m_data(data, data + size) {}
    explicit CMemFile(std::vector<BYTE> data) : m_data(std::move(data)) {}

    BOOL Open(const char*, UINT, CFileException* = nullptr) override { return TRUE; }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override { return m_data.size(); }
    ULONGLONG GetPosition() const override { return m_pos; }
    void SetLength(ULONGLONG newLength) override;
    void Flush() override {}
    void Close() override {}

    const std::vector<BYTE>& GetBytes() const { return m_data; }
    void Attach(const BYTE* data, UINT size) {
        m_data.assign(data, data + size);
        m_pos = 0;
    }

  private:
    void Reserve(size_t needed);

    std::vector<BYTE> m_data; // its size is the file's length
    size_t m_pos = 0;
    UINT m_nGrowBytes = 1024;
};
