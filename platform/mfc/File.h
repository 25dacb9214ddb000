// Files for archives: a disk file and a growable memory file.
#pragma once

#include <cstdio>
#include <memory>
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
    // The memory grows by chunks, each at least as large as all before it (and a whole
    // multiple of nGrowBytes), so that many small writes cost linear time and no byte written
    // is ever copied to make room for more.
    explicit CMemFile(UINT nGrowBytes = 1024) : m_nGrowBytes(nGrowBytes) {}
    CMemFile(const BYTE* data, UINT size);
    explicit CMemFile(const std::vector<BYTE>& data);
    ~CMemFile() override;

    BOOL Open(const char*, UINT, CFileException* = nullptr) override { return TRUE; }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override { return m_length; }
    ULONGLONG GetPosition() const override { return m_pos; }
    void SetLength(ULONGLONG newLength) override;
    void Flush() override {}
    void Close() override {}

    // The file's bytes in one block, joined from its chunks when asked.
    const std::vector<BYTE>& GetBytes() const;
    void Attach(const BYTE* data, UINT size);

  private:
    struct Chunk {
        std::unique_ptr<BYTE[]> bytes;
        size_t start; // the file offset of its first byte
        size_t size;
    };

    size_t Capacity() const { return m_chunks.empty() ? 0 : m_chunks.back().start + m_chunks.back().size; }
    // Chunks until the memory holds `needed` bytes; what they hold is not touched.
    void Reserve(size_t needed);
    // The chunk that holds file offset `pos` (below the capacity).
    size_t ChunkAt(size_t pos) const;
    // Copies `count` bytes at file offset `pos` from or into the chunks.
    void CopyOut(size_t pos, BYTE* out, size_t count) const;
    void CopyIn(size_t pos, const BYTE* in, size_t count);
    void Zero(size_t pos, size_t count);

    std::vector<Chunk> m_chunks;
    size_t m_length = 0;
    size_t m_pos = 0;
    UINT m_nGrowBytes = 1024;
    mutable size_t m_lastChunk = 0;
    mutable std::vector<BYTE> m_joined;
};
