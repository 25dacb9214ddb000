// Little-endian reads and writes at a byte offset of a test's buffer, bounds-checked by at().
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "win/WinTypes.h"

namespace testsupport {

inline int32_t I32At(const std::vector<BYTE>& b, size_t offset) {
    return static_cast<int32_t>(b.at(offset) | (b.at(offset + 1) << 8) | (b.at(offset + 2) << 16) |
                                (static_cast<uint32_t>(b.at(offset + 3)) << 24));
}
inline int U16At(const std::vector<BYTE>& b, size_t offset) {
    return b.at(offset) | (b.at(offset + 1) << 8);
}
inline void PutU16(std::vector<BYTE>& b, size_t offset, uint16_t v) {
    b.at(offset) = static_cast<BYTE>(v);
    b.at(offset + 1) = static_cast<BYTE>(v >> 8);
}
inline void PutI32(std::vector<BYTE>& b, size_t offset, int32_t v) {
    for (int i = 0; i < 4; ++i)
        b.at(offset + i) = static_cast<BYTE>(static_cast<uint32_t>(v) >> (8 * i));
}

// A record as a document's archive holds it: the module type, then the record.
inline std::vector<BYTE> TypePrefixed(WORD type, const std::vector<BYTE>& record) {
    std::vector<BYTE> bytes(2 + record.size());
    PutU16(bytes, 0, type);
    std::copy(record.begin(), record.end(), bytes.begin() + 2);
    return bytes;
}

} // namespace testsupport
