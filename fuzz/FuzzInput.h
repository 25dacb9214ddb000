// The front of every fuzz input and the ways a reader gets the rest of it.
//
// An input starts with a 6-byte header:
//   byte 0      selector: which reader of the target runs (taken modulo the reader count)
//   bytes 1..4  data version, little-endian, every value (odd and out-of-range ones included)
//   byte 5      flags: bit 0 reads through a real file on disk instead of a memory file; the
//               other bits are the reader's own
// and the payload follows. fuzz/run-ci.sh writes its seeds in this form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "mfc/Archive.h"
#include "mfc/Exception.h"
#include "mfc/File.h"

namespace fuzzinput {

constexpr size_t kHeaderSize = 6;
constexpr uint8_t kThroughFile = 0x01;

struct Input {
    uint8_t selector = 0;
    UINT version = 0;
    uint8_t flags = 0;
    const uint8_t* data = nullptr;
    size_t size = 0;
};

inline bool Take(const uint8_t* data, size_t size, Input& in) {
    if (size < kHeaderSize)
        return false;
    in.selector = data[0];
    in.version = static_cast<UINT>(data[1]) | static_cast<UINT>(data[2]) << 8 |
                 static_cast<UINT>(data[3]) << 16 | static_cast<UINT>(data[4]) << 24;
    in.flags = data[5];
    in.data = data + kHeaderSize;
    in.size = size - kHeaderSize;
    return true;
}

// Takes up to `n` bytes off the front of the payload, little-endian; missing bytes are 0.
inline uint32_t TakeBytes(Input& in, size_t n) {
    uint32_t v = 0;
    for (size_t i = 0; i < n && in.size > 0; ++i, ++in.data, --in.size)
        v |= static_cast<uint32_t>(*in.data) << (8 * i);
    return v;
}

// A folder of this process under the system's temporary folder, made on first use.
inline const std::string& TempFolder() {
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/tovan-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        return pattern;
    }();
    return folder;
}

// Writes the bytes to `name` in the temporary folder and returns its path.
inline std::string WriteTempFile(const char* name, const uint8_t* data, size_t size) {
    const std::string path = TempFolder() + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr || (size > 0 && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0)
        std::abort();
    return path;
}

// Runs `read` on a loading archive over the payload, in memory or through a real file. A
// reader either succeeds or throws CArchiveException; anything else ends the run.
template <class F> void Load(const Input& in, F read) {
    try {
        if (in.flags & kThroughFile) {
            CFile file(WriteTempFile("archive.bin", in.data, in.size).c_str(), CFile::modeRead);
            CArchive ar(&file, CArchive::load);
            read(ar);
        } else {
            CMemFile file(in.data, static_cast<UINT>(in.size));
            CArchive ar(&file, CArchive::load);
            read(ar);
        }
    } catch (const CArchiveException&) {
    }
}

} // namespace fuzzinput
