/*
 * Exercises a table of 6400 doubles, with a text comment beside each, in the forms it travels in:
 * a packed block, an archive and lines of comparison. Helpers turn a table into bytes and back, so
 * that tests compare whole byte images rather than single values. Version 0x411 is the one archive
 * layout tested that carries comments; the others hold the packed doubles. Further tests pin down
 * what happens to indices outside the table, to loads cut short, to values that are not finite and
 * to decimal text. The comparison tests need the resource library loaded first, because their
 * expected lines come from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "VerifyReport.h"
#include "mfc/Exception.h"
#include "motion/data/MotionPositionData.h"

namespace {

using Table = CMotionPositionData;
using Bytes = std::vector<BYTE>;
// Valid indices run from 0 to 6399. At 8 bytes an entry the block is 6400 x 8 = 51200 bytes, the
// size written out in the tests below.
constexpr int kEntries = 6400;

// The table converts implicitly to a pointer to its block. The bytes are copied out at once, so
// the result stays as it was when the table changes later.
Bytes Packed(const Table& t) {
    const StructMotionPositionData* block = t;
    return Bytes(block->bytes, block->bytes + StructMotionPositionData::kSize);
}

// Copies the full size of the block whatever the length of the vector, so the caller must pass at
// least 51200 bytes.
std::unique_ptr<StructMotionPositionData> TableBlockOf(const Bytes& bytes) {
    auto block = std::make_unique<StructMotionPositionData>();
    std::memcpy(block->bytes, bytes.data(), sizeof block->bytes);
    return block;
}

// The table is not const because the same Serialize call also loads, depending on the direction of
// the archive.
Bytes Archived(Table& t, int version) {
    return testsupport::Store([&](CArchive& ar) { t.Serialize(ar, version); });
}

TEST(MotionPositionBlock, DefaultTablePacksToZerosAndEntriesLieEightBytesApart) {
    const Table def;
    EXPECT_EQ(Packed(def), Bytes(51200, 0));

    Table t;
    t.SetPosition(1, -2.0);
    t.SetPosition(6399, 1.5);
    Bytes expected(51200, 0);
    // Doubles lie with the low byte first: -2.0 is 0xC000000000000000, so its one non-zero byte
    // comes last, and 1.5 is 0x3FF8000000000000.
    const BYTE minusTwo[8] = {0, 0, 0, 0, 0, 0, 0x00, 0xC0}; // -2.0 at 8 (entry 1)
    const BYTE oneHalf[8] = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};  // 1.5 at 51192 (entry 6399)
    std::memcpy(expected.data() + 8, minusTwo, 8);
    std::memcpy(expected.data() + 51192, oneHalf, 8);
    EXPECT_EQ(Packed(t), expected);

    const auto block = TableBlockOf(expected);
    const Table fromBlock(block.get());
    EXPECT_EQ(fromBlock.GetPosition(6399), 1.5);
    EXPECT_EQ(fromBlock.GetPosition(1), -2.0);
    // A block has no room for comments, so a table built from one starts with none, while a
    // default table has 6400 of them reading "0".
    EXPECT_EQ(fromBlock.GetCommentCount(), 0);
    EXPECT_EQ(Table().GetCommentCount(), kEntries);
    EXPECT_EQ(Table().GetComment(6399), "0");
}

TEST(MotionPositionTable, AccessOutsideTheTableReadsNothingAndStoresNothing) {
    Table t;
    // These are the nearest indices outside the table, one on either side.
    for (int index : {-1, kEntries}) {
        t.SetPosition(index, 5.0);
        t.SetComment(index, "x");
        EXPECT_EQ(t.GetPosition(index), 0.0);
        EXPECT_EQ(t.GetComment(index), "");
    }
    // Comparing the whole block shows that the refused writes did not land in a neighbouring entry
    // either.
    EXPECT_EQ(Packed(t), Bytes(51200, 0));

    const Bytes zeros(51200, 0);
    const auto block = TableBlockOf(zeros);
    Table noComments(block.get());
    // Index 0 is valid for positions but lies beyond an empty comment list. Setting it must not
    // make the list grow.
    noComments.SetComment(0, "x");
    EXPECT_EQ(noComments.GetComment(0), "");
    EXPECT_EQ(noComments.GetCommentCount(), 0);
}

TEST(MotionPositionTable, CopyTakesPositionsTheCopyConstructorCommentsToo) {
    Table src;
    src.SetPosition(7, 3.25);
    src.SetComment(7, "seven");
    Table dst;
    // "kept" differs from both the source's text and the default "0", so it tells a copied comment
    // from a reset one.
    dst.SetComment(7, "kept");
    dst.Copy(src);
    EXPECT_EQ(dst.GetPosition(7), 3.25);
    EXPECT_EQ(dst.GetComment(7), "kept");

    const Table full(src);
    EXPECT_EQ(full.GetPosition(7), 3.25);
    EXPECT_EQ(full.GetComment(7), "seven");

    // The caller owns the clone. It comes with default comments, so code that needs the texts as
    // well has to use the copy constructor.
    const std::unique_ptr<Table> clone(src.Clone());
    EXPECT_EQ(clone->GetPosition(7), 3.25);
    EXPECT_EQ(clone->GetComment(7), "0");
}

TEST(MotionPositionArchive, CommentsFollowEachPositionOnlyAt0x411) {
    Table t;
    t.SetPosition(0, 1.5);
    // The versions just below and just above show that the test is for equality with 0x411, not
    // for "from 0x411 on".
    for (int version : {0x410, 0x412, 0x300, -1}) {
        const Bytes bytes = Archived(t, version);
        EXPECT_EQ(bytes, Packed(t)) << version; // the doubles alone, as in the block
    }
    // Without a version argument the layout is the plain one, without comments.
    EXPECT_EQ(testsupport::Store([&](CArchive& ar) { t.Serialize(ar); }), Packed(t));

    const Bytes bytes = Archived(t, 0x411);
    ASSERT_EQ(bytes.size(), 89600u); // 6400 x (8 + 6)
    // clang-format off
    const Bytes firstTwo = {
        0, 0, 0, 0, 0, 0, 0xF8, 0x3F,     // 0: entry 0, 1.5
        0xFF, 0xFE, 0xFF, 0x01, 0x30, 0x00, // 8: comment "0": marker, length 1, UTF-16 "0"
        0, 0, 0, 0, 0, 0, 0, 0,           // 14: entry 1, 0.0
        0xFF, 0xFE, 0xFF, 0x01, 0x30, 0x00, // 22: its comment
    };
    // clang-format on
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 28), firstTwo);
    // The last 14 bytes hold a double and its comment. Were the comments stored as a group behind
    // all the doubles, these bytes would be comment text alone.
    EXPECT_EQ(Bytes(bytes.end() - 14, bytes.end()),
              Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0x01, 0x30, 0x00})); // entry 6399
}

TEST(MotionPositionArchive, LoadAt0x411GivesATableWithoutCommentsItsEntries) {
    Table saved;
    saved.SetPosition(6399, -7.5);
    saved.SetComment(0, "Start");
    saved.SetComment(6399, "End");
    const Bytes bytes = Archived(saved, 0x411);

    const Bytes zeros(51200, 0);
    const auto block = TableBlockOf(zeros);
    // Starting from a table with no comments forces the load to build the list, from 0 to 6400
    // entries.
    Table loaded(block.get());
    testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar, 0x411); });
    EXPECT_EQ(loaded.GetCommentCount(), kEntries);
    EXPECT_EQ(loaded.GetComment(0), "Start");
    EXPECT_EQ(loaded.GetComment(6399), "End");
    EXPECT_EQ(loaded.GetComment(1), "0");
    EXPECT_EQ(loaded.GetPosition(6399), -7.5);

    // Another version reads the doubles and leaves the comments.
    Table other;
    other.SetComment(3, "mine");
    testsupport::Load(Archived(saved, 0x412), [&](CArchive& ar) { other.Serialize(ar, 0x412); });
    EXPECT_EQ(other.GetPosition(6399), -7.5);
    EXPECT_EQ(other.GetComment(3), "mine");
}

// An untouched comment and one set to "0" are one and the same; an empty comment is a text of
// its own, read and stored empty.
TEST(MotionPositionArchive, CommentsOfZeroAndEmptyCommentsAt0x411) {
    Table untouched;
    Table zeroed;
    zeroed.SetComment(5, "x");
    // Setting "x" first makes the "0" an explicit write over another text, not merely the default
    // left in place.
    zeroed.SetComment(5, "0");
    EXPECT_EQ(zeroed.GetComment(5), "0");
    EXPECT_EQ(Archived(zeroed, 0x411), Archived(untouched, 0x411));

    Table emptied;
    emptied.SetComment(5, "");
    EXPECT_EQ(emptied.GetComment(5), "");
    const Bytes bytes = Archived(emptied, 0x411);
    // Entry 5's record at 14 * 5: its double, then the empty text: marker and length 0.
    EXPECT_EQ(Bytes(bytes.begin() + 70 + 8, bytes.begin() + 70 + 12), Bytes({0xFF, 0xFE, 0xFF, 0x00}));
    // The empty text takes 4 bytes instead of 6, so the total is 51200 + 38394 + 4 = 89598, two
    // less than with "0" throughout.
    EXPECT_EQ(bytes.size(), 51200u + 6399u * 6u + 4u);

    Table loaded;
    // The record holds "0" for entry 6, and that must replace the text already there.
    loaded.SetComment(6, "kept only when the record says so");
    testsupport::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar, 0x411); });
    EXPECT_EQ(loaded.GetComment(5), "");
    EXPECT_EQ(loaded.GetComment(6), "0");
    EXPECT_EQ(loaded.GetComment(4), "0");
}

TEST(MotionPositionArchive, TruncatedLoadFailsAndChangesNothing) {
    Table saved;
    saved.SetPosition(0, 9.0);
    saved.SetComment(0, "new");
    for (int version : {0x411, 0x412}) {
        Bytes bytes = Archived(saved, version);
        // The missing byte belongs to entry 6399, while entry 0 can still be read in full. That
        // entry 0 stays unchanged shows that nothing is applied before the whole record has been
        // read.
        bytes.pop_back();
        Table t;
        t.SetComment(0, "old");
        EXPECT_THROW(testsupport::Load(bytes, [&](CArchive& ar) { t.Serialize(ar, version); }),
                     CArchiveException);
        EXPECT_EQ(t.GetPosition(0), 0.0) << version;
        EXPECT_EQ(t.GetComment(0), "old") << version;
    }
}

TEST(MotionPositionRange, InfiniteAndNaNPositionsAreInvalid) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        bool valid;
    } cases[] = {
        {std::numeric_limits<double>::max(), true},
        {-std::numeric_limits<double>::max(), true},
        {inf, false},
        {-inf, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto& c : cases) {
        Table t;
        // The value goes into the last entry, so the check has to run to the end of the table to
        // find it.
        t.SetPosition(6399, c.value);
        EXPECT_EQ(t.IsValidRange() != FALSE, c.valid) << c.value;
    }
}

TEST(MotionPositionDecimals, RoundToDecimals) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 1.25 at one decimal scales to 12.5, rounds to 13 and gives 1.3. 2.45 at none gives 2,
    // because the first dropped digit is 4; rounding in two steps would pass through 2.5 and give
    // 3.
    const struct {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {1.25, 1, 1.3},     {-1.25, 1, -1.3},                 // negatives round like positives
        {2.5, 20, 2.5},                                       // decimals held to 14
        {2.5, -3, 3.0},                                       // and to 0
        {-2.5, 0, -3.0},    {1.24, 1, 1.2},   {2.45, 0, 2.0}, // only the first dropped digit counts
        {1e300, 14, 1e300},                                   // the scaled value is infinite: unchanged
        {0.0, 5, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Table::RoundToDecimals(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
    // NaN is unequal to itself, so it cannot be a row of the table above, which compares with
    // EXPECT_EQ.
    EXPECT_TRUE(std::isnan(Table::RoundToDecimals(nan, 3)));
}

TEST(MotionPositionDecimals, TrimTrailingZerosAndParseDecimal) {
    const Table t;
    // Zeros go only from behind a decimal point, so "100" keeps its own. A point left bare goes
    // too, as in "7.", and zeros before an exponent are cut without touching it.
    const struct {
        const char* text;
        const char* expected;
    } trims[] = {
        {"1.500", "1.5"},        {"2.000", "2"},       {"1.5", "1.5"},
        {"100", "100"},          {"10.0100", "10.01"}, {"7.", "7"},
        {"1.50e+20", "1.5e+20"}, {"2.000E-5", "2E-5"}, {"3e+10", "3e+10"}, // the exponent stays whole
    };
    for (const auto& c : trims)
        EXPECT_EQ(t.TrimTrailingZeros(c.text), c.expected) << c.text;

    // Text with no number in it, empty or not, gives 0.0, so the result alone does not tell it
    // from a real zero.
    const struct {
        const char* text;
        double expected;
    } parses[] = {
        {"3.14159", 3.14159}, {"12", 12.0},   {"-0.125", -0.125},   {"0.35", 0.35},    {"", 0.0},
        {"abc", 0.0},         {"2e-7", 2e-7}, {"1.25e-3", 0.00125}, {"1.5e3", 1500.0}, // the exponent counts
    };
    for (const auto& c : parses)
        EXPECT_EQ(t.ParseDecimal(c.text), c.expected) << c.text;
}

class MotionPositionCompare : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }
};

using testsupport::CompareLines;
using testsupport::FormattedText;

TEST_F(MotionPositionCompare, EqualTablesGiveTheNoDifferenceLine) {
    Table a;
    a.SetComment(0, "comments are not compared");
    EXPECT_EQ(CompareLines(a, Table()), (std::vector<std::string>{testsupport::ResourceString(19402), ""}));
}

TEST_F(MotionPositionCompare, DifferingEntriesAreNumberedFromOne) {
    Table project;
    Table module;
    project.SetPosition(0, 1.5);
    module.SetPosition(6399, 0.1);
    // nextafter gives the very next double above 0.1. The two differ only in the seventeenth
    // digit, so a shorter format would print the same text on both sides.
    project.SetPosition(6399, std::nextafter(0.1, 1.0)); // alike to 15 digits: "%.17lg"
    // NaN against 0 counts as a difference. Index 3 is reported as entry 4, with the project's
    // value to the left of the module's.
    module.SetPosition(3, std::numeric_limits<double>::quiet_NaN());
    const std::vector<std::string> expected = {
        "\t " + FormattedText(19393, 1) + ": 1.5 vs. 0",
        "\t " + FormattedText(19393, 4) + ": 0 vs. nan",
        "\t " + FormattedText(19393, 6400) + ": 0.10000000000000002 vs. 0.10000000000000001",
        "",
        FormattedText(19401, 3),
        "",
    };
    EXPECT_EQ(CompareLines(project, module), expected);
}

} // namespace
