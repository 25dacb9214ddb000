/*
 * Checks how CStringTokenizer splits a text at a set of delimiter characters and how its tokens
 * are read back, as text or as a DWORD. Two tables drive the parameterized suites, one for
 * splitting and one for numbers, and each row builds its own tokenizer, so no state passes between
 * cases. The tests at the end cover negative indexes and a second Split on the same object. Reads
 * outside the token range are part of the contract here: they give empty text or 0.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "CaseNames.h"
#include "foundation/StringTokenizer.h"

namespace {
// One text to split and the tokens expected from it, in order. An empty token list means that the
// count must be 0.
struct SplitCase {
    const char* name;
    const char* text;
    const char* delimiters;
    std::vector<const char*> tokens;
};
// The case's name, so that a test's name does not depend on where the case lies in memory.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class TokenizerSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(TokenizerSplit, YieldsTheTrimmedTokens) {
    const SplitCase& c = GetParam();
    CStringTokenizer tok(c.text, c.delimiters, "");
    // A wrong count ends the test here, since comparing token by token would then only add
    // misleading failures.
    ASSERT_EQ(tok.GetCount(), static_cast<int>(c.tokens.size()));
    for (size_t i = 0; i < c.tokens.size(); ++i)
        EXPECT_EQ(tok.GetAt(static_cast<int>(i)), c.tokens[i]) << "token " << i;
    // The index one past the last token is allowed and gives empty text.
    EXPECT_EQ(tok.GetAt(tok.GetCount()), "");
}

// Runs of delimiters yield no token, but a field holding just a blank yields an empty one: "a, ,b"
// gives "a", "" and "b". With ", " as delimiters the blank separates too, so "1, 2,3" gives three
// tokens. Some literals are broken after a hex escape because the escape would otherwise take in a
// following hex digit such as "a" or "3".
INSTANTIATE_TEST_SUITE_P(
    Cases, TokenizerSplit,
    testing::Values(SplitCase{"Empty", "", "\n", {}}, SplitCase{"OnlyDelimiters", "\n\n\n", "\n", {}},
                    SplitCase{"EmptyLineVanishes", "one\n\ntwo", "\n", {"one", "two"}},
                    SplitCase{"FramedLine", "\nonly\n", "\n", {"only"}},
                    SplitCase{"BlankFieldIsEmptyToken", "a, ,b", ",", {"a", "", "b"}},
                    SplitCase{"FontNameAndSize", "Arial, 9", ",", {"Arial", "9"}},
                    SplitCase{"CommaAndBlank", "1, 2,3", ", ", {"1", "2", "3"}},
                    SplitCase{"NonAscii", "\xC3\xA4x\n y ", "\n", {"\xC3\xA4x", "y"}},
                    // U+00B7 (C2 B7) as the delimiter: U+00C2 (C3 82), U+0137 (C4 B7) and U+20B7
                    // (E2 82 B7) share its bytes and must stay whole.
                    SplitCase{"NonAsciiDelimiter",
                              "\xC3\x82\xC2\xB7\xC4\xB7 \xC2\xB7 \xE2\x82\xB7",
                              "\xC2\xB7",
                              {"\xC3\x82", "\xC4\xB7", "\xE2\x82\xB7"}},
                    // U+00E4 and U+00F6 as delimiters among U+00C4 (C3 84), whose lead byte they share.
                    SplitCase{"TwoNonAsciiDelimiters",
                              "\xC3\x84"
                              "a\xC3\xA4"
                              "b\xC3\xB6\xC3\x84",
                              "\xC3\xA4\xC3\xB6",
                              {"\xC3\x84"
                               "a",
                               "b", "\xC3\x84"}},
                    SplitCase{"AsciiAndNonAsciiDelimiters",
                              "1,2\xE2\x80\xA2"
                              "3",
                              ",\xE2\x80\xA2",
                              {"1", "2", "3"}},
                    // A stray byte that starts no sequence is a character of its own.
                    SplitCase{"StrayByteDelimiter",
                              "a\xC3"
                              "b",
                              "\xC3",
                              {"a", "b"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

// One read of a number: the token index may lie outside the tokens, and a negative number is
// expected in its wrapped DWORD form.
struct IntCase {
    const char* text;
    int index;
    DWORD expected;
};

void PrintTo(const IntCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" at " << c.index;
}

class TokenizerInt : public testing::TestWithParam<IntCase> {};

TEST_P(TokenizerInt, ReadsSignedDecimal) {
    const IntCase& c = GetParam();
    CStringTokenizer tok(c.text, ",", "");
    // No row expects this start value, so a GetIntAt that left the variable untouched would fail,
    // also for an index out of range.
    DWORD v = 0xDEADBEEF;
    tok.GetIntAt(c.index, &v);
    EXPECT_EQ(v, c.expected);
}

// Reading stops at the first character that is no digit, so "12x" gives 12 and "x12" gives 0. For
// "-3" the DWORD wraps to 2^32 - 3 = 0xFFFFFFFD. "Arial, 9" has tokens 0 and 1, so index 2 gives
// 0, as does -1.
INSTANTIATE_TEST_SUITE_P(Cases, TokenizerInt,
                         testing::Values(IntCase{"Arial, 9", 1, 9}, IntCase{"Arial, 9", 2, 0},
                                         IntCase{"x12", 0, 0}, IntCase{"12x", 0, 12},
                                         IntCase{"-3", 0, 0xFFFFFFFDu}, IntCase{"", 0, 0},
                                         IntCase{"5", -1, 0}),
                         [](const testing::TestParamInfo<IntCase>& info) {
                             // The index is part of the name because "Arial, 9" appears in two
                             // rows, and gtest needs each name in a suite to be unique.
                             return testsupport::CaseName(info.index, std::string(info.param.text) + " at " +
                                                                          std::to_string(info.param.index));
                         });
} // namespace

TEST(Tokenizer, NegativeIndexGivesEmptyText) {
    CStringTokenizer tok("a,b", ",", "");
    EXPECT_EQ(tok.GetAt(-1), "");
    // Starts with text in it, so that a GetAt which returned without writing would be noticed.
    CString out = "keep";
    tok.GetAt(-5, out);
    EXPECT_EQ(out, "");
}

TEST(Tokenizer, SplitAgainDiscardsEarlierTokens) {
    CStringTokenizer tok("a\nb\nc", "\n", "");
    ASSERT_EQ(tok.GetCount(), 3);
    // The second Split must replace the tokens, not append to them: index 1 held "b" before and is
    // now past the end.
    tok.Split("z", "\n", "");
    EXPECT_EQ(tok.GetCount(), 1);
    EXPECT_EQ(tok.GetAt(0), "z");
    EXPECT_EQ(tok.GetAt(1), "");
}
