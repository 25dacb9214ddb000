/*
 * Does the archive work that the header's inline paths cannot finish within the buffer. Three
 * pointers into one block carry the state: storing fills from m_lpBufCur towards m_lpStoreMax, and
 * loading takes from m_lpBufCur up to m_lpLoadMax. The limit of the unused direction stays at the
 * start of the block, which sends calls in the wrong direction to the slow paths and their checks.
 * Flush() brings the file in step with the buffer, and Close() then detaches, after which loading
 * gets no more bytes and storing throws.
 */
#include "mfc/Archive.h"

#include <algorithm>

#include "win/Utf.h"

namespace {
constexpr UINT kDefaultBufSize = 4096;
} // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufSize, void* buf) : m_pFile(file), m_nMode(mode) {
    if (bufSize > 0 && buf != nullptr) {
        m_nBufSize = static_cast<UINT>(bufSize);
        // The caller keeps ownership and must keep this memory alive until the archive is closed,
        // since Close() still writes from it.
        m_lpBufStart = static_cast<BYTE*>(buf);
    } else {
        m_nBufSize = bufSize > 0 ? static_cast<UINT>(bufSize) : kDefaultBufSize;
        m_ownBuffer.reset(new BYTE[m_nBufSize]);
        m_lpBufStart = m_ownBuffer.get();
    }
    m_lpBufCur = m_lpStoreMax = m_lpLoadMax = m_lpBufStart;
    // Only a storing archive starts with room. A loading one starts with nothing read in, so its
    // first field goes through the slow path and fills the buffer.
    if (m_pFile != nullptr && IsStoring())
        m_lpStoreMax = m_lpBufStart + m_nBufSize;
}

CArchive::~CArchive() {
    if (m_pFile == nullptr || (m_nMode & bNoFlushOnDelete) != 0)
        return;
    try {
        Close();
    } catch (...) {
        // A destructor must not throw; Close() beforehand reports a failed write.
    }
}

void CArchive::RequireLoading() const {
    if (!IsLoading())
        AfxThrowArchiveException(CArchiveException::writeOnly);
}

void CArchive::RequireStoring() const {
    if (!IsStoring())
        AfxThrowArchiveException(CArchiveException::readOnly);
}

CFile* CArchive::GetFile() {
    Flush();
    return m_pFile;
}

void CArchive::WriteBuffer() {
    const UINT count = static_cast<UINT>(m_lpBufCur - m_lpBufStart);
    // Emptied first: a block whose write failed is not written a second time.
    m_lpBufCur = m_lpBufStart;
    if (count != 0)
        m_pFile->Write(m_lpBufStart, count);
}

void CArchive::Flush() {
    if (m_pFile == nullptr)
        return;
    if (IsStoring()) {
        WriteBuffer();
        return;
    }
    // The file stands ahead of the reader by the untaken bytes: with 4096 read in and 100 taken,
    // it seeks back 3996. The cast to a signed type comes before the minus, which would otherwise
    // wrap.
    const size_t ahead = Buffered();
    if (ahead != 0)
        m_pFile->Seek(-static_cast<LONGLONG>(ahead), CFile::current);
    m_lpBufCur = m_lpLoadMax = m_lpBufStart;
}

void CArchive::Detach() {
    m_pFile = nullptr;
    // With both limits at the start neither inline path can succeed, so later calls reach the slow
    // paths, which test m_pFile.
    m_lpBufCur = m_lpStoreMax = m_lpLoadMax = m_lpBufStart;
}

void CArchive::Close() {
    Flush();
    Detach();
}

void CArchive::Abort() {
    Detach();
}

bool CArchive::FillBuffer() {
    // Reset before reading, so that a Read() that throws leaves an empty buffer and not stale
    // bytes.
    m_lpBufCur = m_lpLoadMax = m_lpBufStart;
    m_lpLoadMax += std::min(m_pFile->Read(m_lpBufStart, m_nBufSize), m_nBufSize);
    return m_lpLoadMax != m_lpBufStart;
}

UINT CArchive::ReadSlow(void* buffer, UINT count) {
    RequireLoading();
    if (m_pFile == nullptr || count == 0)
        return 0;
    BYTE* out = static_cast<BYTE*>(buffer);
    UINT got = 0;
    for (;;) {
        // Takes what is buffered first, to keep the bytes in order. With a 4096-byte block, 10
        // bytes buffered and 5000 wanted, 10 are copied and the other 4990 are read straight into
        // the caller's memory.
        const UINT take = static_cast<UINT>(std::min<size_t>(Buffered(), count - got));
        std::memcpy(out + got, m_lpBufCur, take);
        m_lpBufCur += take;
        got += take;
        if (got == count)
            return got;
        // The buffer is empty: a request of a block or more goes straight to the file.
        const UINT want = count - got;
        if (want >= m_nBufSize) {
            const UINT n = std::min(m_pFile->Read(out + got, want), want);
            if (n == 0)
                return got;
            got += n;
        } else if (!FillBuffer()) {
            return got;
        }
    }
}

void CArchive::ReadExact(void* buffer, UINT count) {
    // On a short read the bytes that were there have already been taken when this throws.
    if (Read(buffer, count) != count)
        AfxThrowArchiveException(CArchiveException::endOfFile,
                                 m_pFile ? m_pFile->GetFilePath().GetString() : nullptr);
}

ULONGLONG CArchive::GetSlow(int width) {
    BYTE b[8];
    ReadExact(b, static_cast<UINT>(width));
    ULONGLONG x = 0;
    // Joins the bytes low first whatever the host's order: 34 12 gives 0x1234. The width may be at
    // most 8, the size of b.
    for (int i = 0; i < width; ++i)
        x |= static_cast<ULONGLONG>(b[i]) << (8 * i);
    return x;
}

void CArchive::WriteSlow(const void* buffer, UINT count) {
    RequireStoring();
    // Tested before the empty case, so even a write of no bytes throws on a closed archive.
    if (m_pFile == nullptr)
        AfxThrowArchiveException(CArchiveException::genericException);
    if (count == 0)
        return;
    const BYTE* in = static_cast<const BYTE*>(buffer);
    const UINT room = static_cast<UINT>(m_lpStoreMax - m_lpBufCur);
    if (count <= room) {
        std::memcpy(m_lpBufCur, in, count);
        m_lpBufCur += count;
        return;
    }
    // Tops up the block first. With 96 bytes of room in a 4096-byte block, a write of 5000 puts 96
    // here and sends the other 4904 directly to the file; a write of 1000 leaves 904 at the start
    // of the emptied block.
    std::memcpy(m_lpBufCur, in, room);
    m_lpBufCur += room;
    in += room;
    count -= room;
    // The full block must go out before the rest, or the file would get the bytes out of order.
    WriteBuffer();
    if (count >= m_nBufSize) {
        m_pFile->Write(in, count);
        return;
    }
    std::memcpy(m_lpBufCur, in, count);
    m_lpBufCur += count;
}

void CArchive::PutSlow(ULONGLONG v, int width) {
    BYTE b[8];
    for (int i = 0; i < width; ++i)
        b[i] = static_cast<BYTE>(v >> (8 * i));
    // Going through Write() lets a field straddle two blocks.
    Write(b, static_cast<UINT>(width));
}

ULONGLONG CArchive::GetRemaining() const {
    if (!IsLoading() || m_pFile == nullptr)
        return 0;
    const ULONGLONG len = m_pFile->GetLength(), pos = m_pFile->GetPosition();
    // The buffered bytes lie behind the file's position, so they are added. A position past the
    // end counts as nothing left and does not wrap.
    return Buffered() + (pos < len ? len - pos : 0);
}

CArchive& operator<<(CArchive& ar, const CString& s) {
    const std::u16string w = utf::ToUtf16(s.str());
    const size_t n = w.size();
    // The WORD goes out low byte first, so these two writes give FF FE FF.
    ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE);
    // The length counts UTF-16 units, so a character beyond U+FFFF counts as two. A length of 255
    // no longer fits the one-byte form and goes out as FF FF 00.
    if (n < 0xFF) {
        ar << static_cast<BYTE>(n);
    } else if (n < 0xFFFE) {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(n);
    } else {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(n);
    }
    for (char16_t c : w)
        ar << static_cast<WORD>(c);
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& s) {
    bool wide = false;
    ULONGLONG len = 0;
    BYTE b;
    WORD w;
    ar >> b;
    if (b < 0xFF) {
        len = b;
    } else {
        ar >> w;
        if (w == 0xFFFE) {
            wide = true;
            ar >> b;
            if (b < 0xFF) {
                len = b;
            } else {
                ar >> w;
            }
        }
        // In both forms b is still 0xFF here when the length did not fit one byte, and w then
        // holds the 16-bit length, or 0xFFFF to announce a 32-bit one.
        if (b == 0xFF) {
            if (w < 0xFFFF) {
                len = w;
            } else {
                DWORD d;
                ar >> d;
                len = d;
            }
        }
    }
    // The length comes from the file: never reserve more than the file still holds. A text
    // inside the buffered block needs no look at the file's length.
    const ULONGLONG bytes = wide ? len * 2 : len;
    if (bytes > ar.Buffered() && bytes > ar.GetRemaining())
        AfxThrowArchiveException(CArchiveException::endOfFile);
    std::string raw(static_cast<size_t>(bytes), '\0');
    ar.ReadExact(raw.data(), static_cast<UINT>(bytes));
    if (wide) {
        std::u16string units(static_cast<size_t>(len), u'\0');
        for (size_t i = 0; i < units.size(); ++i)
            units[i] = static_cast<char16_t>(static_cast<BYTE>(raw[2 * i]) |
                                             (static_cast<BYTE>(raw[2 * i + 1]) << 8));
        // The target is assigned only after the whole text has been read, so a throw above leaves
        // it unchanged.
        s = CString(utf::FromUtf16(units));
    } else {
        s = CString(utf::FromLatin1(raw));
    }
    return ar;
}
