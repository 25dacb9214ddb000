// A PLC block as a test holds it: an array of its bytes, taken from or made into the block
// type, with little-endian words and doubles read and written at a byte offset.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "win/WinTypes.h"

namespace testsupport {

template <size_t N, class Struct> std::array<BYTE, N> BytesOf(const Struct* block) {
    std::array<BYTE, N> b;
    std::memcpy(b.data(), block->bytes, N);
    return b;
}

template <class Struct, size_t N> Struct StructOf(const std::array<BYTE, N>& b) {
    Struct block;
    std::memcpy(block.bytes, b.data(), N);
    return block;
}

template <size_t N> uint32_t Word(const std::array<BYTE, N>& b, int offset) {
    return static_cast<uint32_t>(b[offset]) | (static_cast<uint32_t>(b[offset + 1]) << 8) |
           (static_cast<uint32_t>(b[offset + 2]) << 16) | (static_cast<uint32_t>(b[offset + 3]) << 24);
}

template <size_t N> void PutWord(std::array<BYTE, N>& b, int offset, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[offset + i] = static_cast<BYTE>(v >> (8 * i));
}

template <size_t N> void PutDouble(std::array<BYTE, N>& b, int offset, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i)
        b[offset + i] = static_cast<BYTE>(bits >> (8 * i));
}

} // namespace testsupport
