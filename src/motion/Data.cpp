/*
 * Assembles bytes in a heap buffer; Append and Skip move the shared position, and every write is
 * first checked by Fits.
 */
#include "motion/Data.h"

#include <cstring>

CData::CData() : m_pos(0), m_size(0), m_buffer(nullptr) {}

CData::CData(int size) : m_pos(0), m_size(0), m_buffer(nullptr) {
    Alloc(size);
}

CData::~CData() {
    Release();
}

void CData::Release() {
    delete[] m_buffer;
    m_buffer = nullptr;
    m_pos = 0;
}

void CData::Alloc(int size) {
    m_pos = 0;
    delete[] m_buffer;
    // Cleared before the allocation, so that a throwing new leaves no dangling pointer.
    m_buffer = nullptr;
    m_size = size > 0 ? static_cast<DWORD>(size) : 0;
    if (m_size != 0)
        m_buffer = new BYTE[m_size]();
}

bool CData::Fits(DWORD offset, int len) const {
    // Subtracting from m_size avoids an overflow that offset + len could have. With 64 bytes and
    // offset 60, 4 bytes fit and 5 do not.
    return m_buffer != nullptr && len >= 0 && offset <= m_size && static_cast<DWORD>(len) <= m_size - offset;
}

int CData::Append(const void* src, int len) {
    if (src != nullptr && Fits(m_pos, len)) {
        std::memcpy(m_buffer + m_pos, src, static_cast<size_t>(len));
        m_pos += static_cast<DWORD>(len);
    }
    return GetPos();
}

void CData::WriteAt(int offset, const void* src, int len) {
    if (src != nullptr && offset >= 0 && Fits(static_cast<DWORD>(offset), len))
        std::memcpy(m_buffer + offset, src, static_cast<size_t>(len));
}

int CData::Skip(int n) {
    if (Fits(m_pos, n))
        m_pos += static_cast<DWORD>(n);
    return GetPos();
}
