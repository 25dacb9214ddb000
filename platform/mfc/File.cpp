/*
 * Implements a disk file on C stdio streams and a memory file behind the same interface. CFile
 * turns failed writes, seeks, flushes and closes into CFileException, while Open reports a failed
 * fopen through its result and error argument. CMemFile keeps its bytes in chunks that follow each
 * other without gaps in file offsets; Reserve adds chunks, ChunkAt finds the one for an offset,
 * and the copy helpers split ranges at chunk borders. Space must be reserved before bytes are
 * touched, because ChunkAt expects an offset below the capacity.
 */
#include "mfc/File.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CMemFile, CFile)

CFile::CFile(const char* fileName, UINT openFlags) {
    // The destructor does not run for an object whose constructor throws. Nothing leaks, since a
    // failed Open leaves m_file null.
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

namespace {

// The cause MFC gives the operating system's error.
int CauseOf(int osError) {
    // Callers pass a saved errno. Values not listed, including 0, become genericException.
    switch (osError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return CFileException::diskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return CFileException::accessDenied;
    case EBADF:
        return CFileException::invalidFile;
    case EIO:
        return CFileException::hardIO;
    default:
        return CFileException::genericException;
    }
}

} // namespace

// A destructor must not throw: whoever needs to hear of a failed write calls Close() first.
CFile::~CFile() {
    if (m_file)
        std::fclose(m_file);
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error) {
    // Closing the previous file can throw when its buffered bytes cannot be written; the new file
    // is then not opened.
    Close();
    m_strFileName = fileName;
    // The two low bits hold the access mode. The share and type flags lie above them and do not
    // affect the choice of the fopen mode.
    const UINT access = openFlags & 0x3;
    const char* mode = "rb";
    if (openFlags & modeCreate) {
        if (openFlags & modeNoTruncate) {
            // "w+b" would empty an existing file, so "r+b" is tried first and creation follows
            // only when that fails.
            m_file = std::fopen(fileName, "r+b");
            if (m_file == nullptr)
                mode = "w+b";
            else
                return TRUE;
        } else {
            mode = access == modeWrite ? "wb" : "w+b";
        }
    } else if (access == modeWrite || access == modeReadWrite) {
        // "r+b" keeps the contents and needs an existing file, so modeWrite without modeCreate
        // neither truncates nor creates.
        mode = "r+b";
    }
    m_file = std::fopen(fileName, mode);
    if (m_file == nullptr) {
        if (error) {
            // errno is read before the file name is assigned, because a string assignment may
            // allocate and change it.
            error->m_cause = errno == ENOENT ? CFileException::fileNotFound : CFileException::accessDenied;
            error->m_lOsError = errno;
            error->m_strFileName = fileName;
        }
        return FALSE;
    }
    return TRUE;
}

UINT CFile::Read(void* buffer, UINT count) {
    if (m_file == nullptr || count == 0)
        return 0;
    // The result is smaller than count at the end of the file or on a read error; neither throws.
    return static_cast<UINT>(std::fread(buffer, 1, count, m_file));
}

void CFile::Write(const void* buffer, UINT count) {
    // Tested before m_file, so writing nothing succeeds even when no file is open.
    if (count == 0)
        return;
    if (m_file == nullptr)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    // Successful calls do not reset errno, so a stale value could select the wrong cause. If
    // fwrite fails and leaves it at 0, the cause is diskFull.
    errno = 0;
    if (std::fwrite(buffer, 1, count, m_file) != count) {
        const int osError = errno;
        AfxThrowFileException(osError == 0 ? CFileException::diskFull : CauseOf(osError), osError,
                              m_strFileName);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    if (m_file == nullptr)
        AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
    // Any value other than begin and current counts as end.
    const int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
    if (std::fseek(m_file, static_cast<long>(offset), whence) != 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return GetPosition();
}

ULONGLONG CFile::GetLength() const {
    if (m_file == nullptr)
        return 0;
    // The size is found by moving to the end, so the position is saved and restored for the next
    // read or write.
    const long here = std::ftell(m_file);
    std::fseek(m_file, 0, SEEK_END);
    const long size = std::ftell(m_file);
    std::fseek(m_file, here, SEEK_SET);
    return size < 0 ? 0 : static_cast<ULONGLONG>(size);
}

ULONGLONG CFile::GetPosition() const {
    if (m_file == nullptr)
        return 0;
    const long pos = std::ftell(m_file);
    return pos < 0 ? 0 : static_cast<ULONGLONG>(pos);
}

void CFile::SetLength(ULONGLONG) {
    // A disk file refuses every change of length; only the memory file supports it.
    AfxThrowFileException(CFileException::accessDenied, -1, m_strFileName);
}

void CFile::Flush() {
    if (m_file == nullptr)
        return;
    errno = 0;
    if (std::fflush(m_file) != 0) {
        const int osError = errno;
        AfxThrowFileException(CauseOf(osError), osError, m_strFileName);
    }
}

// The file is closed even when its last bytes could not be written; the failure is reported.
void CFile::Close() {
    if (m_file == nullptr)
        return;
    // A stream must not be used after fclose, even a failed one. Clearing m_file first keeps the
    // destructor from closing it again after the throw.
    std::FILE* file = m_file;
    m_file = nullptr;
    errno = 0;
    if (std::fclose(file) != 0) {
        const int osError = errno;
        AfxThrowFileException(CauseOf(osError), osError, m_strFileName);
    }
}

CString CFile::GetFileName() const {
    const int slash = m_strFileName.ReverseFind('/');
    // "dir/a.bin" has its slash at 3 and gives "a.bin"; a name without a slash is returned whole.
    return slash < 0 ? m_strFileName : m_strFileName.Mid(slash + 1);
}

CMemFile::CMemFile(const BYTE* data, UINT size) {
    Attach(data, size);
}

CMemFile::CMemFile(const std::vector<BYTE>& data) {
    Attach(data.data(), static_cast<UINT>(data.size()));
}

CMemFile::~CMemFile() = default;

// The bytes are copied, so the caller keeps ownership of data. The cached chunk index goes back to
// 0 because the chunk it named no longer exists.
void CMemFile::Attach(const BYTE* data, UINT size) {
    m_chunks.clear();
    m_lastChunk = 0;
    m_length = m_pos = 0;
    if (size != 0) {
        Reserve(size);
        CopyIn(0, data, size);
        m_length = size;
    }
}

void CMemFile::Reserve(size_t needed) {
    const size_t capacity = Capacity();
    if (needed <= capacity)
        return;
    // needed is the total size, not the extra. With steps of 1024, needing 10 bytes gives a chunk
    // of 1024; needing 1025 then adds max(1, 1024) = 1024, and needing 2049 adds 2048.
    size_t size = std::max(needed - capacity, capacity);
    // Rounds up to a multiple of the step; the outer remainder keeps an exact multiple from
    // gaining another step. The test also avoids a remainder by 0.
    if (m_nGrowBytes > 1)
        size += (m_nGrowBytes - size % m_nGrowBytes) % m_nGrowBytes;
    // new BYTE[size] leaves the memory uninitialised, so gaps must be cleared with Zero before
    // they count as file contents.
    m_chunks.push_back(Chunk{std::unique_ptr<BYTE[]>(new BYTE[size]), capacity, size});
}

size_t CMemFile::ChunkAt(size_t pos) const {
    // Sequential access mostly stays in the chunk used last, so that one is tried before the
    // search. At least one chunk must exist.
    const Chunk& last = m_chunks[m_lastChunk];
    if (pos >= last.start && pos - last.start < last.size)
        return m_lastChunk;
    // Finds the first chunk that starts after pos; the one before it holds pos. With starts 0,
    // 1024 and 2048, pos 1500 finds index 2 and yields 1.
    const auto after = std::upper_bound(m_chunks.begin(), m_chunks.end(), pos,
                                        [](size_t p, const Chunk& c) { return p < c.start; });
    m_lastChunk = static_cast<size_t>(after - m_chunks.begin()) - 1;
    return m_lastChunk;
}

void CMemFile::CopyOut(size_t pos, BYTE* out, size_t count) const {
    while (count != 0) {
        const Chunk& c = m_chunks[ChunkAt(pos)];
        const size_t at = pos - c.start;
        // Each round stops at the chunk's end: 100 bytes at offset 1000 of two 1024-byte chunks
        // are copied as 24 and then 76.
        const size_t n = std::min(count, c.size - at);
        std::memcpy(out, c.bytes.get() + at, n);
        out += n;
        pos += n;
        count -= n;
    }
}

void CMemFile::CopyIn(size_t pos, const BYTE* in, size_t count) {
    while (count != 0) {
        const Chunk& c = m_chunks[ChunkAt(pos)];
        const size_t at = pos - c.start;
        const size_t n = std::min(count, c.size - at);
        std::memcpy(c.bytes.get() + at, in, n);
        in += n;
        pos += n;
        count -= n;
    }
}

void CMemFile::Zero(size_t pos, size_t count) {
    while (count != 0) {
        const Chunk& c = m_chunks[ChunkAt(pos)];
        const size_t at = pos - c.start;
        const size_t n = std::min(count, c.size - at);
        std::memset(c.bytes.get() + at, 0, n);
        pos += n;
        count -= n;
    }
}

UINT CMemFile::Read(void* buffer, UINT count) {
    // A seek may have left m_pos beyond the end, where the unsigned subtraction below would wrap.
    if (m_pos >= m_length)
        return 0;
    const size_t n = std::min<size_t>(count, m_length - m_pos);
    CopyOut(m_pos, static_cast<BYTE*>(buffer), n);
    m_pos += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
    if (count == 0)
        return;
    // Reserving comes first, so a failed allocation leaves length, position and contents as they
    // were.
    Reserve(m_pos + count);
    // A write after a seek past the end leaves zeros in between.
    if (m_pos > m_length)
        Zero(m_length, m_pos - m_length);
    CopyIn(m_pos, static_cast<const BYTE*>(buffer), count);
    m_pos += count;
    // Overwriting inside the file does not shorten it: 5 bytes at offset 10 of a 100-byte file
    // leave the length at 100.
    m_length = std::max(m_length, m_pos);
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
    const LONGLONG base = from == begin     ? 0
                          : from == current ? static_cast<LONGLONG>(m_pos)
                                            : static_cast<LONGLONG>(m_length);
    const LONGLONG target = base + offset;
    // Only a position before the start is refused. One past the end is kept, and memory grows when
    // something is written there.
    if (target < 0)
        AfxThrowFileException(CFileException::badSeek);
    m_pos = static_cast<size_t>(target);
    return m_pos;
}

// Bytes a longer file gains are zeros; a shorter one keeps its memory for what comes next.
void CMemFile::SetLength(ULONGLONG newLength) {
    const size_t length = static_cast<size_t>(newLength);
    if (length > m_length) {
        Reserve(length);
        Zero(m_length, length - m_length);
    }
    m_length = length;
    // A position beyond the new end is pulled back to it: cutting to 40 with the position at 70
    // leaves it at 40.
    m_pos = std::min(m_pos, m_length);
}

const std::vector<BYTE>& CMemFile::GetBytes() const {
    // The returned reference shows the file as of this call. Later writes do not appear in it, and
    // the next call overwrites it.
    m_joined.resize(m_length);
    if (m_length != 0)
        CopyOut(0, m_joined.data(), m_length);
    return m_joined;
}
