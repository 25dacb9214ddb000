// Endian-neutral fixed-width encoding for the modules' parameter blocks.
//
// Every block is little-endian: a 16-bit value at offset n occupies bytes n (low) and n+1
// (high), a 32-bit value bytes n..n+3 from low to high, a float or double its IEEE bits in
// the same order. What is written does not depend on the host's byte order or on struct
// layout.
//
// The Put*/Get* forms write or read at a raw pointer and are unchecked: the caller owns a
// buffer of known size (a static pack buffer, or a block whose size the kind fixes). Code
// that reads input of unknown length uses ByteReader, which checks every access.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace bytes {

// On a little-endian host a word is moved whole, as its bytes already stand in block order;
// elsewhere it is put together byte by byte.
inline constexpr bool kHostIsLittleEndian = std::endian::native == std::endian::little;

inline void PutU8(uint8_t* p, uint8_t v) {
    p[0] = v;
}
inline void PutU16(uint8_t* p, uint16_t v) {
    if constexpr (kHostIsLittleEndian) {
        std::memcpy(p, &v, sizeof v);
    } else {
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
    }
}
inline void PutU32(uint8_t* p, uint32_t v) {
    if constexpr (kHostIsLittleEndian) {
        std::memcpy(p, &v, sizeof v);
    } else {
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
        p[2] = static_cast<uint8_t>(v >> 16);
        p[3] = static_cast<uint8_t>(v >> 24);
    }
}
inline void PutU64(uint8_t* p, uint64_t v) {
    if constexpr (kHostIsLittleEndian) {
        std::memcpy(p, &v, sizeof v);
    } else {
        PutU32(p, static_cast<uint32_t>(v));
        PutU32(p + 4, static_cast<uint32_t>(v >> 32));
    }
}
inline void PutI16(uint8_t* p, int16_t v) {
    PutU16(p, static_cast<uint16_t>(v));
}
inline void PutI32(uint8_t* p, int32_t v) {
    PutU32(p, static_cast<uint32_t>(v));
}
inline void PutF32(uint8_t* p, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    PutU32(p, bits);
}
inline void PutF64(uint8_t* p, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    PutU64(p, bits);
}

inline uint8_t GetU8(const uint8_t* p) {
    return p[0];
}
inline uint16_t GetU16(const uint8_t* p) {
    if constexpr (kHostIsLittleEndian) {
        uint16_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    } else {
        return static_cast<uint16_t>(p[0] | (p[1] << 8));
    }
}
inline uint32_t GetU32(const uint8_t* p) {
    if constexpr (kHostIsLittleEndian) {
        uint32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    } else {
        return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
               (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    }
}
inline uint64_t GetU64(const uint8_t* p) {
    if constexpr (kHostIsLittleEndian) {
        uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    } else {
        return static_cast<uint64_t>(GetU32(p)) | (static_cast<uint64_t>(GetU32(p + 4)) << 32);
    }
}
inline int16_t GetI16(const uint8_t* p) {
    return static_cast<int16_t>(GetU16(p));
}
inline int32_t GetI32(const uint8_t* p) {
    return static_cast<int32_t>(GetU32(p));
}
inline float GetF32(const uint8_t* p) {
    const uint32_t bits = GetU32(p);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
inline double GetF64(const uint8_t* p) {
    const uint64_t bits = GetU64(p);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Runs of doubles, entry i at 8 * i.
inline void PutF64s(uint8_t* p, const double* v, size_t count) {
    if constexpr (kHostIsLittleEndian) {
        std::memcpy(p, v, 8 * count);
    } else {
        for (size_t i = 0; i < count; ++i)
            PutF64(p + 8 * i, v[i]);
    }
}
inline void GetF64s(const uint8_t* p, double* v, size_t count) {
    if constexpr (kHostIsLittleEndian) {
        std::memcpy(v, p, 8 * count);
    } else {
        for (size_t i = 0; i < count; ++i)
            v[i] = GetF64(p + 8 * i);
    }
}

// Bit fields inside a word: `width` bits starting at bit `shift`.
inline uint32_t GetBits(uint32_t word, int shift, int width) {
    const uint32_t mask = width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u);
    return (word >> shift) & mask;
}
inline uint32_t SetBits(uint32_t word, int shift, int width, uint32_t value) {
    const uint32_t mask = (width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u)) << shift;
    return (word & ~mask) | ((value << shift) & mask);
}

// Checked reads over input of known length: a read that would pass the end yields false
// and leaves the output untouched.
class ByteReader {
  public:
    ByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(data ? size : 0) {}
    size_t size() const { return m_size; }
    bool Has(size_t offset, size_t width) const { return offset <= m_size && width <= m_size - offset; }
    bool U16(size_t offset, uint16_t& v) const {
        return Has(offset, 2) ? (v = GetU16(m_data + offset), true) : false;
    }
    bool U32(size_t offset, uint32_t& v) const {
        return Has(offset, 4) ? (v = GetU32(m_data + offset), true) : false;
    }
    bool I32(size_t offset, int32_t& v) const {
        return Has(offset, 4) ? (v = GetI32(m_data + offset), true) : false;
    }
    bool F64(size_t offset, double& v) const {
        return Has(offset, 8) ? (v = GetF64(m_data + offset), true) : false;
    }
    const uint8_t* At(size_t offset, size_t width) const {
        return Has(offset, width) ? m_data + offset : nullptr;
    }

  private:
    const uint8_t* m_data;
    size_t m_size;
};

} // namespace bytes
