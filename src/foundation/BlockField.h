// Where one field of a record sits in a module's parameter block, and the reads and writes
// that put it there: a whole little-endian 32- or 16-bit word, a run of bits inside one, or
// an 8-byte IEEE double.
// A record's field table names a Place per field; packing and unpacking walk the table, and
// the table checks below let a record prove at compile time that its fields fit the block
// and never share a bit.
#pragma once

#include <cstdint>

#include "foundation/ByteOrder.h"

namespace blockfield {

enum class Kind { None, I32, U16, Bits32, Bits16, F64 };

struct Place {
    Kind kind;
    int offset;
    int shift;
    int bits;
};

constexpr Place At32(int offset) {
    return {Kind::I32, offset, 0, 32};
}
constexpr Place At16(int offset) {
    return {Kind::U16, offset, 0, 16};
}
constexpr Place InWord32(int offset, int shift, int bits) {
    return {Kind::Bits32, offset, shift, bits};
}
constexpr Place InWord16(int offset, int shift, int bits) {
    return {Kind::Bits16, offset, shift, bits};
}
constexpr Place AtF64(int offset) {
    return {Kind::F64, offset, 0, 64};
}
constexpr Place Nowhere() {
    return {Kind::None, 0, 0, 0};
}

constexpr int Bytes(const Place& p) {
    switch (p.kind) {
    case Kind::I32:
    case Kind::Bits32:
        return 4;
    case Kind::U16:
    case Kind::Bits16:
        return 2;
    case Kind::F64:
        return 8;
    case Kind::None:
        break;
    }
    return 0;
}

// The bits of its word a field takes; a whole word or double takes them all.
constexpr uint32_t Mask(const Place& p) {
    return p.bits >= 32 ? 0xFFFFFFFFu : ((1u << p.bits) - 1u) << p.shift;
}

constexpr bool Fits(const Place& p, int blockSize) {
    return p.kind == Kind::None || (p.offset >= 0 && p.offset + Bytes(p) <= blockSize && p.bits > 0 &&
                                    p.shift + p.bits <= 8 * Bytes(p));
}

// Two fields collide when their bytes meet and they are not disjoint bit runs of one word.
constexpr bool Collide(const Place& a, const Place& b) {
    if (a.kind == Kind::None || b.kind == Kind::None)
        return false;
    const bool bytesMeet = a.offset < b.offset + Bytes(b) && b.offset < a.offset + Bytes(a);
    return bytesMeet && (a.offset != b.offset || Bytes(a) != Bytes(b) || (Mask(a) & Mask(b)) != 0);
}

// Table checks over any array of entries whose Place is reached by `place`.
template <class Entry, int N, class Get>
constexpr bool AllFit(const Entry (&table)[N], int blockSize, Get place) {
    for (const Entry& e : table)
        if (!Fits(place(e), blockSize))
            return false;
    return true;
}

template <class Entry, int N, class Get> constexpr bool NoneCollide(const Entry (&table)[N], Get place) {
    for (int i = 0; i < N; ++i)
        for (int j = i + 1; j < N; ++j)
            if (Collide(place(table[i]), place(table[j])))
                return false;
    return true;
}

// The field's value from the block: 16-bit words and bit runs read unsigned.
inline int32_t Read(const uint8_t* block, const Place& p) {
    switch (p.kind) {
    case Kind::I32:
        return bytes::GetI32(block + p.offset);
    case Kind::U16:
        return bytes::GetU16(block + p.offset);
    case Kind::Bits32:
        return static_cast<int32_t>(bytes::GetBits(bytes::GetU32(block + p.offset), p.shift, p.bits));
    case Kind::Bits16:
        return static_cast<int32_t>(bytes::GetBits(bytes::GetU16(block + p.offset), p.shift, p.bits));
    case Kind::F64:
    case Kind::None:
        break;
    }
    return 0;
}

inline double ReadF64(const uint8_t* block, const Place& p) {
    return p.kind == Kind::F64 ? bytes::GetF64(block + p.offset) : 0.0;
}

inline void WriteF64(uint8_t* block, const Place& p, double value) {
    if (p.kind == Kind::F64)
        bytes::PutF64(block + p.offset, value);
}

// Writes the value into the block: a 16-bit word takes the low 16 bits, a bit run the low
// `bits` bits, leaving the other bits of its word as they are.
inline void Write(uint8_t* block, const Place& p, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    uint8_t* at = block + p.offset;
    switch (p.kind) {
    case Kind::I32:
        bytes::PutU32(at, v);
        break;
    case Kind::U16:
        bytes::PutU16(at, static_cast<uint16_t>(v));
        break;
    case Kind::Bits32:
        bytes::PutU32(at, bytes::SetBits(bytes::GetU32(at), p.shift, p.bits, v));
        break;
    case Kind::Bits16:
        bytes::PutU16(at, static_cast<uint16_t>(bytes::SetBits(bytes::GetU16(at), p.shift, p.bits, v)));
        break;
    case Kind::F64:
    case Kind::None:
        break;
    }
}

} // namespace blockfield
