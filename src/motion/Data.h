// A byte buffer of fixed size with a write position, in which a framed block is assembled.
//
// Writes are held inside the allocated size: one that would not fit copies nothing and leaves
// the position where it was, so a short buffer costs a block but never memory beyond it.
#pragma once

#include "win/WinTypes.h"

class CData {
  public:
    CData();
    // A zero-filled buffer of `size` bytes; none when `size` is 0 or negative.
    explicit CData(int size);
    virtual ~CData();
    CData(const CData&) = delete;
    CData& operator=(const CData&) = delete;

    // Frees the buffer and rewinds; the size is kept.
    void Release();
    // A new zero-filled buffer of `size` bytes, position 0.
    void Alloc(int size);

    // Copies `len` bytes at the position and advances it; returns the position.
    int Append(const void* src, int len);
    // Copies `len` bytes at `offset`; the position stays.
    void WriteAt(int offset, const void* src, int len);
    // Advances the position by `n` (not backwards); returns the position.
    int Skip(int n);

    int GetSize() const { return static_cast<int>(m_size); }
    BYTE* GetBuffer() const { return m_buffer; }
    int GetPos() const { return static_cast<int>(m_pos); }

  private:
    // TRUE when `len` bytes from `offset` lie inside the buffer.
    bool Fits(DWORD offset, int len) const;

    DWORD m_pos;
    DWORD m_size;
    BYTE* m_buffer;
};
