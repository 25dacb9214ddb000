// Writes the two sample Nembo parameter files, with-trailer.nmb and without-trailer.nmb, into
// the folder named on the command line. It lays the bytes out itself, from the file layout, so
// that the samples check the library's reader rather than echo it.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The file's parts, little-endian throughout.
constexpr size_t kAxes = 3;
constexpr size_t kRecordSize = 80;  // one axis's basic parameters
constexpr size_t kInputBitsAt = 80; // with the trailer, a 32-bit word follows each record
constexpr size_t kCommonSize = 44;
constexpr size_t kStepsSize = 8000; // 400 steps of 20 bytes per axis

// In an axis's basic record.
constexpr size_t kUnitWord = 0;      // bits 2-3: the unit, 1 for mm
constexpr size_t kAccDecTime = 2;    // four 16-bit times at 2, 4, 6 and 8
constexpr size_t kPulsePerRev = 10;  // 16 bits
constexpr size_t kLengthPerRev = 12; // 16 bits
constexpr size_t kSpeedLimit = 16;   // 32 bits
constexpr size_t kBiasSpeed = 20;    // 32 bits

// In the common record.
constexpr size_t kSelectWord = 0;  // 16 bits of small selections
constexpr size_t kAxisSelect = 2;  // three 16-bit selections at 2, 4 and 6
constexpr size_t kCommSelect1 = 8; // 16 bits
constexpr size_t kCommValue4 = 12; // 32 bits

// In a step.
constexpr size_t kPosition = 8; // 32 bits
constexpr size_t kSpeed = 16;   // 32 bits

constexpr size_t kMarkerAt = 24296; // with the trailer: 32 bits, then 4 bytes unused
constexpr uint32_t kMarker = 5;

struct Layout {
    size_t slotStride; // 84 with the input bits, 80 without
    size_t common;
    size_t steps;
    size_t size;
    bool trailer;
};
constexpr Layout kWithTrailer = {84, 252, 296, 24304, true};
constexpr Layout kWithoutTrailer = {80, 240, 284, 24284, false};

void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b.at(at) = static_cast<uint8_t>(v);
    b.at(at + 1) = static_cast<uint8_t>(v >> 8);
}

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i)
        b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}

std::vector<uint8_t> Make(const Layout& l) {
    std::vector<uint8_t> b(l.size, 0);
    for (size_t k = 0; k < kAxes; ++k) {
        const size_t r = l.slotStride * k;
        Put16(b, r + kUnitWord, 0x0004);
        for (size_t t = 0; t < 4; ++t)
            Put16(b, r + kAccDecTime + 2 * t, static_cast<uint16_t>(100 * (t + 1)));
        Put16(b, r + kPulsePerRev, static_cast<uint16_t>(10000 + k));
        Put16(b, r + kLengthPerRev, 5000);
        Put32(b, r + kSpeedLimit, static_cast<uint32_t>(100000 * (k + 1)));
        Put32(b, r + kBiasSpeed, 10);
        if (l.trailer)
            Put32(b, r + kInputBitsAt, 0x13);
    }
    Put16(b, l.common + kSelectWord, 0x0082);
    for (size_t a = 0; a < kAxes; ++a)
        Put16(b, l.common + kAxisSelect + 2 * a, static_cast<uint16_t>(a));
    Put16(b, l.common + kCommSelect1, 1);
    Put32(b, l.common + kCommValue4, 1000);
    for (size_t a = 0; a < kAxes; ++a) {
        const size_t step0 = l.steps + kStepsSize * a;
        Put32(b, step0 + kPosition, static_cast<uint32_t>(10000 * (a + 1)));
        Put32(b, step0 + kSpeed, static_cast<uint32_t>(500 * (a + 1)));
    }
    if (l.trailer)
        Put32(b, kMarkerAt, kMarker);
    return b;
}

bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return false;
    const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && wrote;
}

static_assert(kWithTrailer.steps + kAxes * kStepsSize == kMarkerAt);
static_assert(kWithoutTrailer.steps + kAxes * kStepsSize == kWithoutTrailer.size);
static_assert(kWithTrailer.common == kAxes * (kRecordSize + 4) &&
              kWithoutTrailer.common == kAxes * kRecordSize);
static_assert(kWithTrailer.steps == kWithTrailer.common + kCommonSize);

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    if (!Write(folder + "/with-trailer.nmb", Make(kWithTrailer)) ||
        !Write(folder + "/without-trailer.nmb", Make(kWithoutTrailer))) {
        std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], folder.c_str());
        return 1;
    }
    return 0;
}
