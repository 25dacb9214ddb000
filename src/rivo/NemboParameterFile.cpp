/*
 * Recognises which framing a parameter file has, then copies its parts out by the offsets of that
 * framing. The handle overload only gathers bytes and passes them, with the count really read, to
 * the byte overload, which makes every decision about the format.
 */
#include "rivo/NemboParameterFile.h"

#include <cstring>
#include <vector>

#include "win/WinApi.h"

namespace {

// Where each framing keeps its parts.
struct Framing {
    size_t recordStride; // 84 with the input bits beside each record, 80 without
    size_t common;
    size_t steps;
    size_t needs; // the bytes the framing reads
};
constexpr size_t kRecordSize = 80;
constexpr size_t kMarkerAt = 24296;
// Three 84-byte slots end at 252, the common block runs to 296, and three 8000-byte step tables
// end at 24296, where the marker stands.
constexpr Framing kTrailer = {84, 252, 296, kMarkerAt + 4};
constexpr Framing kPlain = {80, 240, 284, 284 + 3 * 8000};
static_assert(kPlain.needs == CNemboParameterFile::kPlainFileSize);
static_assert(kTrailer.steps + 3 * 8000 == kMarkerAt);

// Joins the bytes lowest first, so 05 00 00 00 gives 5; going by bytes needs no alignment.
DWORD Word32At(const BYTE* p) {
    return static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[2]) << 16 |
           static_cast<DWORD>(p[3]) << 24;
}

} // namespace

CNemboParameterFile::CNemboParameterFile() {
    std::memset(m_basic, 0, sizeof m_basic);
    std::memset(&m_common, 0, sizeof m_common);
    std::memset(m_steps, 0, sizeof m_steps);
}

BOOL CNemboParameterFile::Read(const BYTE* data, size_t size) {
    if (data == nullptr)
        return FALSE;
    // The size test comes first, so the marker is not read beyond a short buffer. A long file with
    // another marker word is tried as plain.
    const bool trailer = size >= kTrailer.needs && Word32At(data + kMarkerAt) == kTrailerMarker;
    const Framing& f = trailer ? kTrailer : kPlain;
    // Nothing has been copied yet, which is what keeps the old parts on failure.
    if (size < f.needs)
        return FALSE;
    for (int k = 0; k < kAxisCount; ++k) {
        BYTE* slot = m_basic[k].bytes;
        const BYTE* from = data + f.recordStride * static_cast<size_t>(k);
        // Without the trailer the slot's input bits stay zero.
        std::memset(slot, 0, sizeof m_basic[k].bytes);
        std::memcpy(slot, from, trailer ? sizeof m_basic[k].bytes : kRecordSize);
    }
    std::memcpy(m_common.bytes, data + f.common, sizeof m_common.bytes);
    for (int a = 0; a < kAxisCount; ++a)
        std::memcpy(m_steps[a].bytes, data + f.steps + sizeof m_steps[a].bytes * static_cast<size_t>(a),
                    sizeof m_steps[a].bytes);
    m_bTrailer = trailer ? TRUE : FALSE;
    return TRUE;
}

BOOL CNemboParameterFile::Read(HANDLE file) {
    if (file == nullptr || file == INVALID_HANDLE_VALUE)
        return FALSE;
    if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER)
        return FALSE;
    // No framing reads past the trailer's end, so a longer file is not read further.
    std::vector<BYTE> bytes(kTrailerFileSize);
    size_t got = 0;
    // ReadFile may deliver less than asked for; 0 bytes means the end of the file.
    while (got < bytes.size()) {
        DWORD n = 0;
        if (!ReadFile(file, bytes.data() + got, static_cast<DWORD>(bytes.size() - got), &n, nullptr))
            return FALSE;
        if (n == 0)
            break;
        got += n;
    }
    return Read(bytes.data(), got);
}

const StructNemboAxisProfileData* CNemboParameterFile::GetSteps(int axis) const {
    return axis >= 0 && axis < kAxisCount ? &m_steps[axis] : nullptr;
}
