/*
 * Checks that the Nembo reader cuts a file image into three axis slots, one common record and
 * three step blocks, for both the framing with a trailer and the one without. Patterned images go
 * in through the buffer read and the handle read, PartsOf copies out what the reader then holds,
 * and the result is compared with slices cut from the same image by fixed offsets. The failure
 * tests start from a reader that already holds a good image and require a refused read to leave it
 * as it was. The sample tests carry two checked-in files further, into the data objects, and
 * compare values and packed bytes.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "RivoTestSupport.h"
#include "TestBytes.h"
#include "rivo/NemboParameterFile.h"
#include "rivo/data/RivoAxisProfileData.h"
#include "rivo/data/RivoAxisProfileStepData.h"
#include "rivo/data/RivoCommonParam.h"
#include "rivo/data/RivoMultiAxisBasicParam.h"
#include "testing/StandInHooks.h"
#include "win/WinApi.h"

namespace {

using testsupport::NemboSamplePath;
using testsupport::PutI32;

// A file whose every byte tells its own offset apart, so a part taken from the wrong place
// shows. The marker word is set apart from the pattern.
std::vector<BYTE> Patterned(size_t size, int marker) {
    // Since 7 is odd, i * 7 alone would repeat after 256 bytes. The i / 251 term shifts each run,
    // so offset 0 gives 0 while offset 256 gives 1792 + 1, which is 1 in the low byte.
    std::vector<BYTE> b(size);
    for (size_t i = 0; i < size; ++i)
        b[i] = static_cast<BYTE>((i * 7 + i / 251) & 0xFF);
    // The marker fills bytes 24296 to 24299, so a shorter image cannot hold it and keeps its plain
    // pattern. A negative marker also leaves the pattern alone.
    if (marker >= 0 && size >= 24300)
        PutI32(b, 24296, marker);
    return b;
}

// The caller keeps at + n within the vector; nothing here checks it.
std::vector<BYTE> Slice(const std::vector<BYTE>& b, size_t at, size_t n) {
    return std::vector<BYTE>(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
}

// Everything the reader holds, to compare before and after.
struct Parts {
    std::vector<BYTE> slots[3];
    std::vector<BYTE> common;
    std::vector<BYTE> steps[3];
    BOOL trailer;
    // The trailer flag is compared as an integer, so the reader has to return exactly TRUE or
    // FALSE to match the expected parts.
    bool operator==(const Parts&) const = default;
};

// Copies the bytes out instead of keeping pointers, so a Parts taken before a second read stays
// comparable after the reader has changed.
Parts PartsOf(CNemboParameterFile& f) {
    Parts p;
    for (int k = 0; k < 3; ++k) {
        const BYTE* s = f.GetBasicSlots()[k].bytes;
        p.slots[k].assign(s, s + 84);
        const BYTE* st = f.GetSteps(k)->bytes;
        p.steps[k].assign(st, st + 8000);
    }
    p.common.assign(f.GetCommon()->bytes, f.GetCommon()->bytes + 44);
    p.trailer = f.HasTrailer();
    return p;
}

// The parts a framing gives, worked out from its layout.
Parts WithTrailerParts(const std::vector<BYTE>& b) {
    // Three slots of 84 bytes end at 252, the common record at 296 and three blocks of 8000 at
    // 24296, where the marker word follows.
    Parts p;
    for (size_t k = 0; k < 3; ++k) {
        p.slots[k] = Slice(b, 84 * k, 84);           // record and input bits together
        p.steps[k] = Slice(b, 296 + 8000 * k, 8000); // after the common record at 252
    }
    p.common = Slice(b, 252, 44);
    p.trailer = TRUE;
    return p;
}

Parts WithoutTrailerParts(const std::vector<BYTE>& b) {
    // Here a slot takes 80 bytes in the file, so the common record moves up to 240, the steps to
    // 284, and the image ends at 24284. That is the smallest size the reader accepts.
    Parts p;
    for (size_t k = 0; k < 3; ++k) {
        p.slots[k] = Slice(b, 80 * k, 80); // records back to back
        // The reader's slot is 84 bytes in both framings, so the four bytes the file does not
        // supply are expected as zeros and not as leftovers.
        p.slots[k].resize(84, 0);          // no input bits
        p.steps[k] = Slice(b, 284 + 8000 * k, 8000);
    }
    p.common = Slice(b, 240, 44);
    p.trailer = FALSE;
    return p;
}

class TempFile {
  public:
    explicit TempFile(const std::vector<BYTE>& bytes) {
        // mkstemp overwrites the six X characters in place, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/tovan-nembo-XXXXXX";
        const int fd = mkstemp(pattern);
        close(fd);
        m_path = pattern;
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before the constructor returns and a test opens it.
        std::ofstream(m_path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~TempFile() { std::remove(m_path.c_str()); }
    const std::string& Path() const { return m_path; }

  private:
    std::string m_path;
};

// Returns INVALID_HANDLE_VALUE when the file cannot be opened. The caller owns the handle and
// closes it.
HANDLE OpenForReading(const std::string& path) {
    return CreateFile(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Reads through a handle as the factory does, leaving the handle open, then closes it.
BOOL ReadThroughHandle(CNemboParameterFile& f, const std::string& path) {
    HANDLE h = OpenForReading(path);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    const BOOL ok = f.Read(h);
    // Closing succeeds only while the handle is still open, so this also shows that Read did not
    // close it.
    EXPECT_TRUE(CloseHandle(h));
    return ok;
}

struct FramingCase {
    const char* name;
    size_t size;
    int marker; // -1: the pattern's own bytes
    bool trailer;
};

// The sizes stand on both sides of the decision: 24300 bytes just hold the marker word, 24299 do
// not, and 24284 end with the last step. Marker 0x105 has 05 as its low byte, so a reader that
// compared one byte instead of the whole word would take it for 5.
const FramingCase kFramings[] = {
    {"trailer file", 24304, 5, true},
    {"marker 5 in 24300 bytes", 24300, 5, true},
    {"trailer file with a longer tail", 30000, 5, true},
    {"plain file", 24284, -1, false},
    {"plain file whose marker area is cut", 24299, 5, false},
    {"24304 bytes, marker 4", 24304, 4, false},
    {"24304 bytes, marker 0x105", 24304, 0x105, false},
};

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const FramingCase& c, std::ostream* os) {
    *os << c.name;
}

class NemboFraming : public ::testing::TestWithParam<FramingCase> {};

TEST_P(NemboFraming, BytesAndHandleGiveTheFramingsParts) {
    const FramingCase& c = GetParam();
    std::vector<BYTE> bytes = Patterned(c.size, c.marker);
    // Patterned writes no marker at this size, so the first marker byte is set by hand. The reader
    // must not go by a word of which the fourth byte is absent.
    if (c.size == 24299)
        bytes[24296] = 5; // the marker's first three bytes only: 05 xx xx
    const Parts expected = c.trailer ? WithTrailerParts(bytes) : WithoutTrailerParts(bytes);

    CNemboParameterFile fromBytes;
    ASSERT_TRUE(fromBytes.Read(bytes.data(), bytes.size()));
    EXPECT_TRUE(PartsOf(fromBytes) == expected);

    TempFile file(bytes);
    CNemboParameterFile fromHandle;
    ASSERT_TRUE(ReadThroughHandle(fromHandle, file.Path()));
    EXPECT_TRUE(PartsOf(fromHandle) == expected);
}

// Test names may hold letters, digits and underscores, so other characters become underscores:
// "24304 bytes, marker 4" turns into 24304_bytes__marker_4. Two case names must not become equal
// this way.
INSTANTIATE_TEST_SUITE_P(Files, NemboFraming, ::testing::ValuesIn(kFramings), [](const auto& info) {
    std::string n;
    for (const char* p = info.param.name; *p; ++p)
        n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

// A reader that already holds a trailer file, so that a failed read shows if it changes it.
class NemboFailure : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_file.Read(m_good.data(), m_good.size()));
        m_before = PartsOf(m_file);
    }
    // Runs even when an assertion ends the test early, so the failure switch does not stay on for
    // the next test.
    void TearDown() override { winstandin::SetFileReadFailure(false); }
    void ExpectUnchanged() { EXPECT_TRUE(PartsOf(m_file) == m_before); }

    std::vector<BYTE> m_good = Patterned(24304, 5);
    CNemboParameterFile m_file;
    Parts m_before;
};

TEST_F(NemboFailure, ShortFilesChangeNothing) {
    for (size_t size : {size_t{0}, size_t{84}, size_t{24283}}) {
        SCOPED_TRACE(size);
        std::vector<BYTE> bytes = Patterned(size, -1);
        bytes.resize(size);
        // Without the inversion a short image would equal the start of the image already held, and
        // a partial copy into the reader would go unnoticed.
        for (BYTE& b : bytes)
            b ^= 0xFF;
        // An empty vector may give a null pointer. Passing the good buffer with size 0 makes the
        // size the reason for the refusal; the null pointer gets its own check below.
        EXPECT_FALSE(m_file.Read(bytes.empty() ? m_good.data() : bytes.data(), size));
        ExpectUnchanged();
        TempFile file(bytes);
        EXPECT_FALSE(ReadThroughHandle(m_file, file.Path()));
        ExpectUnchanged();
    }
    EXPECT_FALSE(m_file.Read(nullptr, 24304));
    ExpectUnchanged();
}

TEST_F(NemboFailure, BadHandlesChangeNothing) {
    int notAFile = 0;
    for (HANDLE h : {INVALID_HANDLE_VALUE, static_cast<HANDLE>(nullptr), static_cast<HANDLE>(&notAFile)}) {
        EXPECT_FALSE(m_file.Read(h));
        ExpectUnchanged();
    }
    // The temporary file lives to the end of this statement, so it exists while it is opened and
    // is removed right after.
    HANDLE closed = OpenForReading(TempFile(Patterned(24284, -1)).Path());
    CloseHandle(closed);
    EXPECT_FALSE(m_file.Read(closed));
    ExpectUnchanged();
}

TEST_F(NemboFailure, AFailedReadChangesNothing) {
    TempFile file(Patterned(24284, -1));
    HANDLE h = OpenForReading(file.Path());
    winstandin::SetFileReadFailure(true);
    EXPECT_FALSE(m_file.Read(h));
    ExpectUnchanged();
    winstandin::SetFileReadFailure(false);
    // The handle is still good, and the reader starts from the file's start again.
    EXPECT_TRUE(m_file.Read(h));
    // The reader held a trailer file until now, so FALSE shows that the plain file really replaced
    // it.
    EXPECT_FALSE(m_file.HasTrailer());
    CloseHandle(h);
}

TEST(NemboFile, ReadsFromTheFilesStartWhereverTheHandleStands) {
    const std::vector<BYTE> bytes = Patterned(24304, 5);
    TempFile file(bytes);
    HANDLE h = OpenForReading(file.Path());
    // Reading on from 1000 would leave 23304 bytes, too few for either framing, so success means
    // that Read moved the pointer back itself.
    SetFilePointer(h, 1000, nullptr, FILE_BEGIN);
    CNemboParameterFile f;
    EXPECT_TRUE(f.Read(h));
    EXPECT_TRUE(PartsOf(f) == WithTrailerParts(bytes));
    CloseHandle(h);
}

// The checked-in samples, read as the factory reads them and built into the data objects.
struct SampleCase {
    const char* file;
    bool trailer;
};

void PrintTo(const SampleCase& c, std::ostream* os) {
    *os << c.file;
}

class NemboSample : public ::testing::TestWithParam<SampleCase> {};

// Both samples carry the same values except for the input bits, which the framing without trailer
// cannot hold. One body therefore serves both and switches its expectation on the trailer flag.
TEST_P(NemboSample, GivesTheValuesItWasMadeWith) {
    const SampleCase& c = GetParam();
    CNemboParameterFile f;
    ASSERT_TRUE(ReadThroughHandle(f, NemboSamplePath(c.file)));
    EXPECT_EQ(f.HasTrailer(), c.trailer ? TRUE : FALSE);

    CRivoMultiAxisBasicParam basic(f.GetBasicSlots(), 3);
    ASSERT_EQ(basic.GetAxisNum(), 3);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const CRivoAxisBasicParam* axis = basic.GetAxis(k);
        EXPECT_EQ(axis->GetUnit(), 1); // mm, from the word 0x0004
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(axis->GetAccDecTime(t), 100 * (t + 1));
        EXPECT_EQ(axis->GetPulsePerRev(), 10000 + k);
        EXPECT_EQ(axis->GetLengthPerRev(), 5000);
        EXPECT_EQ(axis->GetSpeedLimit(), 100000u * (k + 1));
        EXPECT_EQ(axis->GetBiasSpeed(), 10u);
        // Input bits 0x13: items 42, 43 and 46 are bits 0, 1 and 4.
        for (int item = 42; item <= 52; ++item)
            EXPECT_EQ(axis->GetInputSelect(item),
                      c.trailer && (item == 42 || item == 43 || item == 46) ? 1u : 0u)
                << item;
    }
    // The dereferenced axis converts to a pointer to its packed block. SpeedLimit leads that
    // block: 200000 is 0x00030D40, stored low byte first as 40 0D 03 00.
    const StructRivoAxisBasicParam* block = *basic.GetAxis(1);
    const std::vector<BYTE> head(block->bytes, block->bytes + 4);
    EXPECT_EQ(head, (std::vector<BYTE>{0x40, 0x0D, 0x03, 0x00})); // SpeedLimit 200000
    EXPECT_EQ(testsupport::I32At(std::vector<BYTE>(block->bytes, block->bytes + 84), 80),
              c.trailer ? 0x13 : 0);

    CRivoCommonParam common(f.GetCommon());
    EXPECT_EQ(common.GetCommSelect1(), 1);
    EXPECT_EQ(common.GetCommSelect3(), 2); // 0x0082: bits 0-2
    EXPECT_EQ(common.GetCommSelect5(), 1); // and bit 7
    for (UINT a = 0; a < 3; ++a)
        EXPECT_EQ(common.GetAxisSelect(a), a);
    EXPECT_EQ(common.GetCommValue4(), 1000u);
    const StructRivoCommonParam* commonBlock = common;
    const std::vector<BYTE> commonHead(commonBlock->bytes, commonBlock->bytes + 8);
    EXPECT_EQ(commonHead, (std::vector<BYTE>{
                              0x01, 0x00,            // 0 CommSelect1
                              0x82, 0x00,            // 2 the selection word
                              0xE8, 0x03, 0x00, 0x00 // 4 CommValue4 1000
                          }));

    for (int a = 0; a < 3; ++a) {
        SCOPED_TRACE(a);
        CRivoAxisProfileData steps(f.GetSteps(a));
        EXPECT_EQ(steps.GetStep(0)->GetPosition(), 10000 * (a + 1));
        EXPECT_EQ(steps.GetStep(0)->GetSpeed(), 500u * (a + 1));
        EXPECT_EQ(steps.GetStep(1)->GetPosition(), 0);
        // Index 399 is the last of the 400 steps of 20 bytes that fill an 8000 byte block.
        EXPECT_EQ(steps.GetStep(399)->GetSpeed(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, NemboSample,
                         ::testing::Values(SampleCase{"with-trailer.nmb", true},
                                           SampleCase{"without-trailer.nmb", false}),
                         [](const auto& info) {
                             // The flag alone makes the name, so a second sample with the same
                             // flag would need another naming rule, as test names must be unique.
                             return std::string(info.param.trailer ? "With" : "Without") + "Trailer";
                         });

} // namespace
