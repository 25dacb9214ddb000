/*
 * Checks that a printf-style text is used only with arguments of the right kinds, and what comes
 * out when it is not. Each table row pairs a text and its argument kinds with the expected
 * verdict, and one parameterized test sends the rows through MatchesList to the matcher. The two
 * tests at the end call Format with real arguments, once for each outcome: the formatted text, or
 * the raw text followed by the arguments.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "CaseNames.h"
#include "foundation/FormatCheck.h"

namespace {

using formatcheck::Arg;
constexpr Arg I = Arg::Int, U = Arg::Unsigned, D = Arg::Double, S = Arg::String;

struct MatchCase {
    const char* format;
    std::vector<Arg> args;
    bool matches;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MatchCase; without it a failure would show the parameter as raw bytes.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << '"' << c.format << "\" with " << c.args.size() << " args";
}

class FormatMatch : public testing::TestWithParam<MatchCase> {};

// An initializer list cannot be built from a vector at run time, so the size selects a braced list
// of fixed length.
bool MatchesList(const char* format, const std::vector<Arg>& args) {
    // The checker takes an initializer list; the table holds vectors of at most three.
    switch (args.size()) {
    case 0:
        return formatcheck::Matches(format, {});
    case 1:
        return formatcheck::Matches(format, {args[0]});
    case 2:
        return formatcheck::Matches(format, {args[0], args[1]});
    // Takes every size from three up and passes on three kinds, so a row with four needs a case of
    // its own.
    default:
        return formatcheck::Matches(format, {args[0], args[1], args[2]});
    }
}

TEST_P(FormatMatch, AcceptsOnlyTheConversionsOfTheArguments) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(MatchesList(c.format, c.args), c.matches);
}

// Example: "%%%d" is a literal percent sign and then one int conversion, while "%%d" takes no
// argument at all. A width of 999 passes and 9999 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatMatch,
    testing::Values(
        // The resource texts as they stand.
        MatchCase{"Module %s, %s: basic parameters of axis %d", {S, S, I}, true},
        MatchCase{"Module %s, %s: common parameters", {S, S}, true}, MatchCase{"Axis %d", {I}, true},
        MatchCase{"%d basic parameter(s) differ.", {I}, true}, MatchCase{"no conversion at all", {}, true},
        // Damaged: a kind swapped, one missing, one too many, a conversion where none belongs.
        MatchCase{"Module %s, %s: basic parameters of axis %s", {S, S, I}, false},
        MatchCase{"Module %s: basic parameters of axis %d", {S, S, I}, false},
        MatchCase{"Module %s, %s, %s: axis %d", {S, S, I}, false}, MatchCase{"Axis %s", {}, false},
        MatchCase{"Axis %d", {}, false}, MatchCase{"Axis", {I}, false}, MatchCase{"%f", {I}, false},
        MatchCase{"%d", {D}, false}, MatchCase{"%u", {I}, false}, MatchCase{"%d", {U}, false},
        // Literal percent signs, flags, widths and precisions.
        MatchCase{"100%% of %d", {I}, true}, MatchCase{"%%d", {}, true}, MatchCase{"%%%d", {I}, true},
        MatchCase{"%-+ #05d|%08.3f|%.2s|%x|%X|%o", {I, D, S}, false},
        MatchCase{"%-+ #05d|%08.3f|%.2s", {I, D, S}, true}, MatchCase{"%hd %hhu %lf %lg", {I, U, D}, false},
        MatchCase{"%hd %hhu %lf", {I, U, D}, true}, MatchCase{"%c", {I}, true}, MatchCase{"%x", {U}, true},
        // `*` takes an int argument of its own.
        MatchCase{"%*d", {I, I}, true}, MatchCase{"%.*s", {I, S}, true}, MatchCase{"%*d", {I}, false},
        MatchCase{"%.*f", {S, D}, false},
        // Refused whatever the arguments.
        MatchCase{"%n", {I}, false}, MatchCase{"%p", {U}, false}, MatchCase{"%ld", {I}, false},
        MatchCase{"%lld", {I}, false}, MatchCase{"%zu", {U}, false}, MatchCase{"%Lf", {D}, false},
        MatchCase{"%ls", {S}, false}, MatchCase{"%hs", {S}, false}, MatchCase{"%1$d", {I}, false},
        MatchCase{"%m", {}, false}, MatchCase{"axis %", {}, false}, MatchCase{"axis %d %", {I}, false},
        MatchCase{"%9999d", {I}, false}, MatchCase{"%.9999f", {D}, false}, MatchCase{"%999d", {I}, true},
        MatchCase{"%hhhd", {I}, false}, MatchCase{"%hf", {D}, false}),
    [](const testing::TestParamInfo<MatchCase>& info) {
        // Test names must be unique, and a format can recur: "%d" stands with a double and with an
        // unsigned. The index tells such rows apart.
        return testsupport::CaseName(info.index, info.param.format);
    });

} // namespace

TEST(FormatCheck, FormatsWhenTheTextMatches) {
    EXPECT_EQ(formatcheck::Format(CString("Module %s, %s: axis %d"), CString("M1"), "Upload", 2),
              "Module M1, Upload: axis 2");
    EXPECT_EQ(formatcheck::Format(CString("%u of %.1f%%"), 3u, 2.5), "3 of 2.5%");
    EXPECT_EQ(formatcheck::Format(CString("plain")), "plain");
}

TEST(FormatCheck, ADamagedTextShowsItsArgumentsAsPlainText) {
    EXPECT_EQ(formatcheck::Format(CString("Module %s, %s: axis %s"), CString("M1"), "Upload", 2),
              "Module %s, %s: axis %s M1 Upload 2");
    EXPECT_EQ(formatcheck::Format(CString("%n%n%n"), 7), "%n%n%n 7");
    // The fallback still prints by kind: -1 keeps its sign and 4294967295u does not turn into -1.
    EXPECT_EQ(formatcheck::Format(CString("%s%s%s%s"), -1, 4294967295u, 0.5), "%s%s%s%s -1 4294967295 0.5");
    // A separating space goes before each argument, even when no text precedes it.
    EXPECT_EQ(formatcheck::Format(CString(), 5), " 5");
}
