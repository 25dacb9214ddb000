#include "mfc/File.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CMemFile, CFile)

CFile::CFile(const char* fileName, UINT openFlags) {
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

namespace {

// The cause MFC gives the operating system's error.
int CauseOf(int osError) {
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
    Close();
    m_strFileName = fileName;
    const UINT access = openFlags & 0x3;
    const char* mode = "rb";
    if (openFlags & modeCreate) {
        if (openFlags & modeNoTruncate) {
            m_file = std::fopen(fileName, "r+b");
            if (m_file == nullptr)
                mode = "w+b";
            else
                return TRUE;
        } else {
            mode = access == modeWrite ? "wb" : "w+b";
        }
    } else if (access == modeWrite || access == modeReadWrite) {
        mode = "r+b";
    }
    m_file = std::fopen(fileName, mode);
    if (m_file == nullptr) {
        if (error) {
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
    return static_cast<UINT>(std::fread(buffer, 1, count, m_file));
}

void CFile::Write(const void* buffer, UINT count) {
    if (count == 0)
        return;
    if (m_file == nullptr)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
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
    const int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
    if (std::fseek(m_file, static_cast<long>(offset), whence) != 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return GetPosition();
}

ULONGLONG CFile::GetLength() const {
    if (m_file == nullptr)
        return 0;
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
    return slash < 0 ? m_strFileName : m_strFileName.Mid(slash + 1);
}

UINT CMemFile::Read(void* buffer, UINT count) {
    if (m_pos >= m_data.size())
        return 0;
    const size_t n = std::min<size_t>(count, m_data.size() - m_pos);
    std::memcpy(buffer, m_data.data() + m_pos, n);
    m_pos += n;
    return static_cast<UINT>(n);
}

void CMemFile::Reserve(size_t needed) {
    if (needed <= m_data.capacity())
        return;
    size_t grown = std::max(needed, 2 * m_data.capacity());
    if (m_nGrowBytes > 1)
        grown += (m_nGrowBytes - grown % m_nGrowBytes) % m_nGrowBytes;
    m_data.reserve(grown);
}

void CMemFile::Write(const void* buffer, UINT count) {
    if (count == 0)
        return;
    const BYTE* in = static_cast<const BYTE*>(buffer);
    Reserve(m_pos + count);
    // A write after a seek past the end leaves zeros in between.
    if (m_pos > m_data.size())
        m_data.resize(m_pos);
    const size_t over = std::min<size_t>(count, m_data.size() - m_pos);
    std::memcpy(m_data.data() + m_pos, in, over);
    m_data.insert(m_data.end(), in + over, in + count);
    m_pos += count;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
    const LONGLONG base = from == begin     ? 0
                          : from == current ? static_cast<LONGLONG>(m_pos)
                                            : static_cast<LONGLONG>(m_data.size());
    const LONGLONG target = base + offset;
    if (target < 0)
        AfxThrowFileException(CFileException::badSeek);
    m_pos = static_cast<size_t>(target);
    return m_pos;
}

void CMemFile::SetLength(ULONGLONG newLength) {
    m_data.resize(static_cast<size_t>(newLength));
    m_pos = std::min(m_pos, m_data.size());
}
