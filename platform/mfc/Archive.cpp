#include "mfc/Archive.h"

#include <cstring>

#include "win/Utf.h"

CArchive::CArchive(CFile* file, UINT mode, int, void*) : m_pFile(file), m_nMode(mode) {}

void CArchive::RequireLoading() const {
    if (!IsLoading())
        AfxThrowArchiveException(CArchiveException::writeOnly);
}

void CArchive::RequireStoring() const {
    if (!IsStoring())
        AfxThrowArchiveException(CArchiveException::readOnly);
}

UINT CArchive::Read(void* buffer, UINT count) {
    RequireLoading();
    if (m_pFile == nullptr || count == 0)
        return 0;
    return m_pFile->Read(buffer, count);
}

void CArchive::ReadExact(void* buffer, UINT count) {
    if (Read(buffer, count) != count)
        AfxThrowArchiveException(CArchiveException::endOfFile, m_pFile ? m_pFile->GetFilePath().GetString() : nullptr);
}

void CArchive::Write(const void* buffer, UINT count) {
    RequireStoring();
    if (m_pFile == nullptr)
        AfxThrowArchiveException(CArchiveException::genericException);
    m_pFile->Write(buffer, count);
}

ULONGLONG CArchive::GetRemaining() const {
    if (!IsLoading() || m_pFile == nullptr)
        return 0;
    const ULONGLONG len = m_pFile->GetLength(), pos = m_pFile->GetPosition();
    return pos < len ? len - pos : 0;
}

CArchive& CArchive::operator<<(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return PutLE(bits, 4);
}

CArchive& CArchive::operator<<(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return PutLE(bits, 8);
}

CArchive& CArchive::operator>>(SHORT& v) {
    WORD w;
    GetLE(w, 2);
    v = static_cast<SHORT>(w);
    return *this;
}

CArchive& CArchive::operator>>(char& v) {
    BYTE b;
    GetLE(b, 1);
    v = static_cast<char>(b);
    return *this;
}

CArchive& CArchive::operator>>(signed char& v) {
    BYTE b;
    GetLE(b, 1);
    v = static_cast<signed char>(b);
    return *this;
}

CArchive& CArchive::operator>>(bool& v) {
    BYTE b;
    GetLE(b, 1);
    v = b != 0;
    return *this;
}

CArchive& CArchive::operator>>(int& v) {
    DWORD d;
    GetLE(d, 4);
    v = static_cast<int>(d);
    return *this;
}

CArchive& CArchive::operator>>(LONGLONG& v) {
    ULONGLONG d;
    GetLE(d, 8);
    v = static_cast<LONGLONG>(d);
    return *this;
}

CArchive& CArchive::operator>>(float& v) {
    uint32_t bits;
    GetLE(bits, 4);
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}

CArchive& CArchive::operator>>(double& v) {
    uint64_t bits;
    GetLE(bits, 8);
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}

CArchive& operator<<(CArchive& ar, const CString& s) {
    const std::u16string w = utf::ToUtf16(s.str());
    const size_t n = w.size();
    ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE);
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
    // The length comes from the file: never reserve more than the file still holds.
    const ULONGLONG bytes = wide ? len * 2 : len;
    if (bytes > ar.GetRemaining())
        AfxThrowArchiveException(CArchiveException::endOfFile);
    std::string raw(static_cast<size_t>(bytes), '\0');
    ar.ReadExact(raw.data(), static_cast<UINT>(bytes));
    if (wide) {
        std::u16string units(static_cast<size_t>(len), u'\0');
        for (size_t i = 0; i < units.size(); ++i)
            units[i] = static_cast<char16_t>(static_cast<BYTE>(raw[2 * i]) | (static_cast<BYTE>(raw[2 * i + 1]) << 8));
        s = CString(utf::FromUtf16(units));
    } else {
        s = CString(utf::FromLatin1(raw));
    }
    return ar;
}
