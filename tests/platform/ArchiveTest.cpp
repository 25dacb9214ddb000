/*
 * Pins down the byte format an archive writes and the ways reading it can fail. Most tests run a
 * lambda against an in-memory archive: Store hands back the bytes it produced, and Load feeds
 * bytes to a reading lambda. Expected bytes are spelled out literally, so a symmetrical mistake in
 * writing and reading cannot hide behind a successful round trip. The last test goes through a
 * real file instead.
 */
#include <gtest/gtest.h>

#include "ArchiveBytes.h"
#include "mfc/Afx.h"

using testsupport::Load;
using testsupport::Store;

TEST(Archive, IntegersAreLittleEndianAtTheirWidth) {
    const auto bytes = Store([](CArchive& ar) {
        ar << static_cast<BYTE>(0x12) << static_cast<WORD>(0x3456) << static_cast<int>(-2)
           << static_cast<DWORD>(0x89ABCDEF) << static_cast<ULONGLONG>(0x0102030405060708ULL);
    });
    // The widths add up to 1 + 2 + 4 + 4 + 8 = 19 bytes with no padding or type tags between
    // values. The int -2 is 0xFFFFFFFE, so its low byte FE comes first.
    const std::vector<BYTE> expected = {0x12, 0x56, 0x34, 0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xCD, 0xAB,
                                        0x89, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(bytes, expected);
}

TEST(Archive, DoubleAndFloatAreIeeeBytes) {
    const auto bytes = Store([](CArchive& ar) { ar << 1.0 << 1.0f; });
    // 1.0 is 0x3FF0000000000000 as a double and 0x3F800000 as a float, each stored low byte first.
    const std::vector<BYTE> expected = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0x80, 0x3F};
    EXPECT_EQ(bytes, expected);
    double d = 0;
    float f = 0;
    Load(bytes, [&](CArchive& ar) { ar >> d >> f; });
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(f, 1.0f);
}

TEST(Archive, ShortTextUsesUnicodeMarkerAndByteLength) {
    const auto bytes = Store([](CArchive& ar) { ar << CString("AB"); });
    // FF FE FF marks UTF-16 text, 02 is the number of units, and each unit takes two bytes, low
    // byte first.
    const std::vector<BYTE> expected = {0xFF, 0xFE, 0xFF, 0x02, 0x41, 0x00, 0x42, 0x00};
    EXPECT_EQ(bytes, expected);
}

TEST(Archive, LongTextUsesSixteenBitLength) {
    const CString text(std::string(300, 'x'));
    const auto bytes = Store([&](CArchive& ar) { ar << text; });
    ASSERT_EQ(bytes.size(), 6u + 600u);
    // A length of 255 or more does not fit the single byte, so that byte becomes FF and a 16-bit
    // length follows: 300 is 0x012C, stored as 2C 01.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 6),
              (std::vector<BYTE>{0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}));
    CString back;
    Load(bytes, [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ(back, text);
}

TEST(Archive, VeryLongTextUsesThirtyTwoBitLength) {
    const CString text(std::string(70000, 'y'));
    const auto bytes = Store([&](CArchive& ar) { ar << text; });
    // The 16-bit length is itself an escape when it is FFFF; 32 bits follow, and 70000 is
    // 0x00011170.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 10),
              (std::vector<BYTE>{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}));
    CString back;
    Load(bytes, [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ(back.GetLength(), 70000);
}

TEST(Archive, NarrowTextLoads) {
    CString a, b;
    // Without the marker the text is one byte per character. The first string has the length byte
    // 3; the second uses FF to announce the 16-bit length 2.
    Load({0x03, 'a', 'b', 'c', 0xFF, 0x02, 0x00, 'h', 0xE9}, [&](CArchive& ar) { ar >> a >> b; });
    EXPECT_EQ(a, "abc");
    EXPECT_EQ(b, "h\xC3\xA9"); // Latin-1 e-acute becomes its UTF-8 form
}

TEST(Archive, NonAsciiTextRoundTrips) {
    const CString text("Achse \xC3\xA4 \xE6\x97\xA5 \xF0\x9F\x98\x80");
    const auto bytes = Store([&](CArchive& ar) { ar << text; });
    // 11 characters, one of them outside the basic plane: 12 UTF-16 units.
    EXPECT_EQ(bytes[3], 12);
    CString back;
    Load(bytes, [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ(back, text);
    // The string keeps UTF-8, yet its length counts characters: 11 here, not the 17 bytes of the
    // literal.
    EXPECT_EQ(back.GetLength(), 11);
}

TEST(Archive, ReadPastTheEndThrowsAndReadReturnsShortCount) {
    EXPECT_THROW(Load({0x01, 0x02, 0x03},
                      [](CArchive& ar) {
                          int v;
                          ar >> v;
                      }),
                 CArchiveException);
    // EXPECT_THROW does not hand over the exception, so the load runs again to look at its cause.
    try {
        Load({0x01, 0x02, 0x03}, [](CArchive& ar) {
            int v;
            ar >> v;
        });
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    // Read is the lenient counterpart of the operators: it delivers the 3 bytes there are and
    // reports that count.
    Load({0x01, 0x02, 0x03}, [](CArchive& ar) {
        BYTE buf[8] = {};
        EXPECT_EQ(ar.Read(buf, 8), 3u);
        EXPECT_EQ(buf[2], 0x03);
    });
}

TEST(Archive, TextLengthBeyondTheDataFailsBeforeReading) {
    // The length byte 0x10 promises 16 units, or 32 bytes, but only one unit follows.
    EXPECT_THROW(Load({0xFF, 0xFE, 0xFF, 0x10, 0x41, 0x00},
                      [](CArchive& ar) {
                          CString s;
                          ar >> s;
                      }),
                 CArchiveException);
    // Both escapes lead to a length of 0x7FFFFFFF units with no data behind it.
    EXPECT_THROW(Load({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
                      [](CArchive& ar) {
                          CString s;
                          ar >> s;
                      }),
                 CArchiveException);
}

TEST(Archive, WrongDirectionIsRefused) {
    CMemFile file;
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(ar << 1, CArchiveException);
}

TEST(Archive, DiskFileRoundTrip) {
    const std::string path = testing::TempDir() + "/archive_roundtrip.bin";
    {
        // The inner scope matters: locals die in reverse order, so the archive goes before its
        // file, and both are gone before the path is opened for reading.
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store);
        ar << CString("disk") << 42;
    }
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    CArchive ar(&file, CArchive::load);
    CString s;
    int v = 0;
    ar >> s >> v;
    EXPECT_EQ(s, "disk");
    EXPECT_EQ(v, 42);
    CFileException error;
    CFile missing;
    // With an exception object passed in, a failed Open returns FALSE and reports the reason there
    // instead of throwing.
    EXPECT_FALSE(missing.Open((path + ".none").c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
}
