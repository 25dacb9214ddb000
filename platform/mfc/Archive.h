// Binary archive with the byte layout of a Unicode MFC build:
//   integers little-endian at their declared width, float and double as IEEE bytes;
//   CString as FF FE FF, a length in UTF-16 units (one byte below 255; else FF and a
//   16-bit length below 0xFFFE; else FF FF FF and a 32-bit length), then UTF-16LE units.
// Loading also accepts the narrow form (no FF FE FF marker, 8-bit characters).
// Every read past the end throws CArchiveException(endOfFile); Read() returns the count it got.
//
// The archive works through a block buffer, as MFC's does: fields go into and come out of
// the buffer inline, and the file sees one call per block. Storing writes the buffered tail
// on Flush(), Close() or destruction (unless bNoFlushOnDelete); only Flush() and Close()
// report a failed write. Loading reads ahead a block; Flush(), Close() and destruction seek
// the file back to the first byte not taken, so that it stands where an unbuffered reader
// would have left it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

#include "mfc/CString.h"
#include "mfc/Exception.h"
#include "mfc/File.h"
#include "win/Export.h"

class CDocument;

class TOVAN_EXPORT CArchive {
  public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

    // A caller's buffer is used when one is given with a positive size; a size of 0 or less
    // takes the default.
    CArchive(CFile* file, UINT mode, int bufSize = 4096, void* buf = nullptr);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    // The file in step with the archive (stored bytes written, read-ahead given back), so that
    // it can be read or written directly; nullptr once closed.
    CFile* GetFile();
    void Flush();
    // Flushes and detaches from the file.
    void Close();
    // Detaches from the file without writing the buffered bytes or seeking.
    void Abort();

    // Inline while the bytes are buffered or the buffer has room: a record read or written
    // whole then costs one comparison and a copy.
    UINT Read(void* buffer, UINT count) {
        if (count <= Buffered() && count != 0) {
            std::memcpy(buffer, m_lpBufCur, count);
            m_lpBufCur += count;
            return count;
        }
        return ReadSlow(buffer, count);
    }
    void Write(const void* buffer, UINT count) {
        if (count <= Room() && count != 0) {
            std::memcpy(m_lpBufCur, buffer, count);
            m_lpBufCur += count;
            return;
        }
        WriteSlow(buffer, count);
    }

    CArchive& operator<<(BYTE v) { return PutLE<1>(v); }
    CArchive& operator<<(WORD v) { return PutLE<2>(v); }
    CArchive& operator<<(SHORT v) { return PutLE<2>(static_cast<WORD>(v)); }
    CArchive& operator<<(char v) { return PutLE<1>(static_cast<BYTE>(v)); }
    CArchive& operator<<(signed char v) { return PutLE<1>(static_cast<BYTE>(v)); }
    CArchive& operator<<(bool v) { return PutLE<1>(v ? 1u : 0u); }
    CArchive& operator<<(int v) { return PutLE<4>(static_cast<DWORD>(v)); }
    CArchive& operator<<(unsigned int v) { return PutLE<4>(v); }
    CArchive& operator<<(LONGLONG v) { return PutLE<8>(static_cast<ULONGLONG>(v)); }
    CArchive& operator<<(ULONGLONG v) { return PutLE<8>(v); }
    CArchive& operator<<(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return PutLE<4>(bits);
    }
    CArchive& operator<<(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return PutLE<8>(bits);
    }

    CArchive& operator>>(BYTE& v) { return GetAs<1>(v); }
    CArchive& operator>>(WORD& v) { return GetAs<2>(v); }
    CArchive& operator>>(SHORT& v) { return GetAs<2>(v); }
    CArchive& operator>>(char& v) { return GetAs<1>(v); }
    CArchive& operator>>(signed char& v) { return GetAs<1>(v); }
    CArchive& operator>>(bool& v) {
        v = GetLE<1>() != 0;
        return *this;
    }
    CArchive& operator>>(int& v) { return GetAs<4>(v); }
    CArchive& operator>>(unsigned int& v) { return GetAs<4>(v); }
    CArchive& operator>>(LONGLONG& v) { return GetAs<8>(v); }
    CArchive& operator>>(ULONGLONG& v) { return GetAs<8>(v); }
    CArchive& operator>>(float& v) {
        const uint32_t bits = static_cast<uint32_t>(GetLE<4>());
        std::memcpy(&v, &bits, sizeof v);
        return *this;
    }
    CArchive& operator>>(double& v) {
        const uint64_t bits = GetLE<8>();
        std::memcpy(&v, &bits, sizeof v);
        return *this;
    }

    friend TOVAN_EXPORT CArchive& operator<<(CArchive& ar, const CString& s);
    friend TOVAN_EXPORT CArchive& operator>>(CArchive& ar, CString& s);

    // Bytes left to read, the buffered ones included (0 for a storing archive).
    ULONGLONG GetRemaining() const;

    CDocument* m_pDocument = nullptr;

  private:
    // The fast paths: the field fits in the room or the bytes the buffer holds. A storing
    // archive has no bytes to take and a loading one no room, so one comparison also sends
    // the wrong direction, and a detached archive, down the checked slow path.
    // The cursor is copied to a local: a store through a BYTE pointer may alias the member,
    // which would keep the compiler from joining the bytes into one move.
    template <int W> CArchive& PutLE(ULONGLONG v) {
        BYTE* p = m_lpBufCur;
        if (m_lpStoreMax - p >= W) {
            ToLE<W>(p, v);
            m_lpBufCur = p + W;
            return *this;
        }
        PutSlow(v, W);
        return *this;
    }
    template <int W> ULONGLONG GetLE() {
        const BYTE* p = m_lpBufCur;
        if (m_lpLoadMax - p >= W) {
            m_lpBufCur += W;
            return FromLE<W>(p);
        }
        return GetSlow(W);
    }
    // On a little-endian host the value's bytes already stand in the archive's order and move
    // as one word; elsewhere they are taken apart and joined low first.
    template <int W>
    using WordOf = std::conditional_t<
        W == 1, uint8_t,
        std::conditional_t<W == 2, uint16_t, std::conditional_t<W == 4, uint32_t, uint64_t>>>;
    template <int W> static void ToLE(BYTE* p, ULONGLONG v) {
        if constexpr (std::endian::native == std::endian::little) {
            const WordOf<W> w = static_cast<WordOf<W>>(v);
            std::memcpy(p, &w, W);
        } else {
            for (int i = 0; i < W; ++i)
                p[i] = static_cast<BYTE>(v >> (8 * i));
        }
    }
    template <int W> static ULONGLONG FromLE(const BYTE* p) {
        if constexpr (std::endian::native == std::endian::little) {
            WordOf<W> w;
            std::memcpy(&w, p, W);
            return w;
        } else if constexpr (W == 1) {
            return p[0];
        } else {
            return FromLE<W / 2>(p) | FromLE<W / 2>(p + W / 2) << (4 * W);
        }
    }
    template <int W, typename T> CArchive& GetAs(T& v) {
        v = static_cast<T>(GetLE<W>());
        return *this;
    }
    void PutSlow(ULONGLONG v, int width);
    ULONGLONG GetSlow(int width);
    void ReadExact(void* buffer, UINT count);
    // Bytes read in and not yet taken; 0 for a storing archive.
    size_t Buffered() const {
        return m_lpLoadMax > m_lpBufCur ? static_cast<size_t>(m_lpLoadMax - m_lpBufCur) : 0;
    }
    // Room left in the buffer; 0 for a loading or detached archive.
    size_t Room() const {
        return m_lpStoreMax > m_lpBufCur ? static_cast<size_t>(m_lpStoreMax - m_lpBufCur) : 0;
    }
    UINT ReadSlow(void* buffer, UINT count);
    void WriteSlow(const void* buffer, UINT count);
    // Reads the next block into the empty buffer; FALSE at the end of the file.
    bool FillBuffer();
    void WriteBuffer();
    void Detach();
    void RequireLoading() const;
    void RequireStoring() const;

    CFile* m_pFile;
    UINT m_nMode;
    UINT m_nBufSize;
    std::unique_ptr<BYTE[]> m_ownBuffer; // empty when the caller's buffer is used
    BYTE* m_lpBufStart;
    BYTE* m_lpBufCur;   // the next byte to put or take
    BYTE* m_lpStoreMax; // storing: the end of the buffer; else m_lpBufStart
    BYTE* m_lpLoadMax;  // loading: the end of the bytes read in; else m_lpBufStart
};
