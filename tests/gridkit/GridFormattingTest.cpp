// Formatting, parsing and scaling of the grid base, with the expected values worked out
// from the scale classes: class A (speeds) mm x100, inch and degree x1000, rpm x10; class B
// (positions) mm x10, inch and degree x100000; pulses unscaled.
#include <cfloat>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "LoadedLibrary.h"
#include "NonFiniteNumbers.h"
#include "foundation/ResourceText.h"
#include "gridkit/GridWndHandler.h"
#include "gridkit/RoundDigits.h"

namespace {

// Checks how CGridWndHandler turns stored numbers into text and typed or computed doubles back
// into stored numbers, using one derived object and no window. Case tables pass a value with a
// kind and a unit code, and the results are compared exactly. In the 32-bit calls the code packs
// two units: the low word is the axis unit and the high word the speed unit, so 0x10003 is axis
// unit 3 with speed unit 1. The fixture loads the library before each grid test; the rounding test
// at the end calls free functions and needs no fixture.
struct Helpers : CGridWndHandler {};

class GridFormattingTest : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }
    Helpers grid;
};

using testsupport::kInf;
using testsupport::kNaN;

// Kind 1 uses the class A factors and kind 2 those of class B, with one decimal for each zero of
// the factor: 12345 in mm is 123.45 as kind 1 (x100) but 1234.5 as kind 2 (x10). An unknown kind
// or unit yields an empty text.
TEST_F(GridFormattingTest, StoredIntegersShowInTheirUnit) {
    struct Case {
        DWORD value;
        int kind;
        DWORD unit;
        const char* unsignedText;
        const char* signedText;
    };
    // Both texts come from the same 32 bits: -1500 read unsigned is 4294965796, which in class B
    // inches is 42949.65796. Class B pulses are the exception, since 0x80000000 shows as negative
    // even from the unsigned call.
    const Case cases[] = {
        {12345, 1, 1, "123.45", "123.45"},
        {12345, 2, 1, "1234.5", "1234.5"},
        {5, 1, 0x10003, "0.5", "0.5"}, // the speed unit wins over the axis unit
        {12345, 1, 0, "12345", "12345"},
        {1500, 1, 2, "1.500", "1.500"},
        {150, 2, 0x10002, "0.00150", "0.00150"}, // class B ignores the speed unit
        {7, 1, 0x20001, "", ""},                 // speed unit 2 matches no row
        {7, 1, 4, "", ""},
        {7, 2, 4, "", ""},
        {7, 3, 0, "", ""},
        {0x80000000u, 2, 0, "-2147483648", "-2147483648"},
        {0xFFFFFFFBu, 1, 0, "4294967291", "-5"},
        {static_cast<DWORD>(-1500), 2, 2, "42949.65796", "-0.01500"},
        {static_cast<DWORD>(-15), 1, 0x10000, "429496728.1", "-1.5"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(grid.FormatUnsignedValue(k.value, k.kind, k.unit), k.unsignedText)
            << k.value << " " << k.kind;
        EXPECT_EQ(grid.FormatSignedValue(static_cast<int>(k.value), k.kind, k.unit), k.signedText)
            << k.value << " " << k.kind;
    }
}

TEST_F(GridFormattingTest, UnitTextsAndDoubleValues) {
    // The first argument picks the quantity, the second the axis unit, the third the speed unit.
    // Speed unit 1 turns a speed into rpm but leaves a position in its axis unit, here deg.
    EXPECT_EQ(grid.GetUnitText(1, 1, 1), "rpm");
    EXPECT_EQ(grid.GetUnitText(1, 2, 0), "inch/s");
    EXPECT_EQ(grid.GetUnitText(2, 3, 1), "deg");
    EXPECT_EQ(grid.GetUnitText(3, 1, 0), "mm/s2");
    EXPECT_EQ(grid.GetUnitText(4, 0, 0), "pls/s3");
    EXPECT_EQ(grid.GetUnitText(5, 0, 0), "");
    EXPECT_EQ(grid.GetUnitText(2, 4, 0), "");

    // Showing pulses rounds to a whole number, 1234.6 to 1235, whereas DoubleToScaled below
    // truncates them.
    EXPECT_EQ(grid.FormatDoubleValue(1234.6, 1, 0, 0), "1235");
    EXPECT_EQ(grid.FormatDoubleValue(0.1, 1, 0, 1), "0.1"); // rpm: 15 significant digits
    EXPECT_EQ(grid.FormatDoubleValue(0.1, 2, 1, 0), "0.1");
    EXPECT_EQ(grid.FormatDoubleValue(1e20, 2, 1, 0), "1e+20");
    EXPECT_EQ(grid.FormatDoubleValue(3.7, 3, 0, 0), "4");
    EXPECT_EQ(grid.FormatDoubleValue(2.5, 5, 1, 0), "");
}

TEST_F(GridFormattingTest, ChoiceTextsAreFoundAmongTheNonEmptyLines) {
    // The result is a zero-based position among the entries, or -1 when none matches. Entries are
    // trimmed before the comparison, the sought text is not.
    EXPECT_EQ(grid.FindChoiceIndex("CW\nCCW", "CCW"), 1);
    EXPECT_EQ(grid.FindChoiceIndex("CW\nCCW", " CCW"), -1); // the text is not trimmed
    EXPECT_EQ(grid.FindChoiceIndex("CW\nCCW", "ccw"), -1);
    EXPECT_EQ(grid.FindChoiceIndex("A\n\nB", "B"), 1);
    EXPECT_EQ(grid.FindChoiceIndex("A\n  B  ", "B"), 1);
    EXPECT_EQ(grid.FindChoiceIndex("", ""), -1);
    // A line of blanks is an entry, empty once trimmed; a list ends at its first NUL.
    EXPECT_EQ(grid.FindChoiceIndex("A\n \t\nB", "B"), 2);
    EXPECT_EQ(grid.FindChoiceIndex("A\n \t\nB", ""), 1);
    EXPECT_EQ(grid.FindChoiceIndex("A\r\nB\r\n", "B"), 1);
    // The explicit length keeps the NUL inside the string; from a bare literal the list would end
    // at B and C would not be there to miss.
    EXPECT_EQ(grid.FindChoiceIndex(CString(std::string("A\nB\0\nC", 7)), "C"), -1);
    // The NUL counts as a character of the sought text, so this is not equal to the entry B.
    EXPECT_EQ(grid.FindChoiceIndex("A\nB", CString(std::string("B\0", 2))), -1);
    EXPECT_EQ(grid.FindChoiceIndex("Größe\n Ändern ", "Ändern"), 1);
}

TEST_F(GridFormattingTest, RangeTextsHaveTheDecimalsOfTheirClass) {
    const CString label = LoadResourceText(13130);
    ASSERT_FALSE(label.IsEmpty());
    struct Case {
        double min, max;
        DWORD unit;
        int kind;
        const char* bounds; // empty: no text
    };
    // The classes are numbered 0 and 1 here, not 1 and 2 as in the scaling calls. Code 0x10001
    // gives one decimal in both, for different reasons: class A takes rpm from the high word,
    // class B ignores that word and uses mm. Class 7 matches neither and prints rounded whole
    // numbers.
    const Case cases[] = {
        {0, 100, 1, 0, "0.00 - 100.00"},
        {0, 100, 0x10001, 0, "0.0 - 100.0"},
        {0, 100, 0, 0, "0 - 100"},
        {0, 1.5, 2, 0, "0.000 - 1.500"},
        {0, 1.5, 4, 0, ""},
        {-5, 2.5, 0x10001, 1, "-5.0 - 2.5"},
        {0, 1.5, 3, 1, "0.00000 - 1.50000"},
        {0, 7, 0, 1, "0 - 7"},
        {0, 1.5, 5, 1, ""},
        {0.4, 7.6, 1, 7, "0 - 8"},
    };
    for (const Case& k : cases) {
        // Without bounds the label must be missing too, so the whole text is empty.
        const CString expected = *k.bounds ? label + " " + k.bounds : CString();
        EXPECT_EQ(grid.FormatRangeText(&k.min, &k.max, k.unit, k.kind), expected) << k.bounds;
    }
    const double zero = 0.0, half = 1.5, huge = -1e300;
    // Two zero bounds mean that there is no range to show, while a single zero is still printed as
    // a bound.
    EXPECT_EQ(grid.FormatDoubleRangeText(&zero, &zero, 0, 0), "");
    EXPECT_EQ(grid.FormatDoubleRangeText(&zero, &half, 0, 0), label + " 0 - 1.5");
    EXPECT_EQ(grid.FormatDoubleRangeText(&huge, &half, 0, 0), label + " -1e+300 - 1.5");
}

TEST_F(GridFormattingTest, DisplayValuesScaleToTheNearestStoredUnit) {
    constexpr DWORD kUntouched = 0xDEADBEEF;
    struct Case {
        double value;
        int kind;
        DWORD unit;
        DWORD stored;
    };
    // Out-of-range values differ by class. Class A wraps finite values, 5000000000 - 4294967296 =
    // 705032704, while class B stops at the signed 32-bit limits. For an unknown unit class A
    // stores 0 but class B writes nothing, so a caller has to set the target beforehand.
    const Case cases[] = {
        // class A
        {1.236, 1, 1, 124},
        {1.234, 1, 1, 123},
        {12.345, 1, 1, 1234}, // exactly halfway: down
        {0.125, 1, 1, 12},
        {0.29, 1, 1, 29}, // the product lies just below 29
        {12.7, 1, 0, 12}, // pulses are truncated
        {1.5, 1, 0x10003, 15},
        {1.2346, 1, 2, 1235},
        {7, 1, 4, 0},
        {7, 1, 0x20001, 0},
        {-1.236, 1, 1, static_cast<DWORD>(-124)}, // the nearest unit below zero too
        {-0.125, 1, 1, static_cast<DWORD>(-12)},  // halfway: toward zero
        {5e9, 1, 0, 705032704},                   // through 64 bits, the low 32 kept
        {kInf, 1, 1, 0xFFFFFFFF},
        {-kInf, 1, 1, 0},
        {kNaN, 1, 1, 0},
        // class B
        {1.25, 2, 1, 12},
        {1.26, 2, 1, 13},
        {-1.26, 2, 1, static_cast<DWORD>(-13)},
        {-1.25, 2, 1, static_cast<DWORD>(-12)},
        {1.5, 2, 2, 150000},
        {1.5, 2, 0x10001, 15},
        {-12.7, 2, 0, static_cast<DWORD>(-12)},
        {3e9, 2, 0, 0x7FFFFFFF},
        {-3e9, 2, 1, 0x80000000},
        {kInf, 2, 2, 0x7FFFFFFF},
        {kNaN, 2, 1, 0},
        {7, 2, 4, kUntouched},
        {7, 3, 1, kUntouched},
    };
    for (const Case& k : cases) {
        // Setting the marker again for each case keeps a result of the previous case from passing
        // as a fresh one.
        DWORD stored = kUntouched;
        grid.DoubleToScaled(&k.value, &stored, k.kind, k.unit);
        EXPECT_EQ(stored, k.stored) << k.value << " kind " << k.kind << " unit " << k.unit;
    }
}

TEST_F(GridFormattingTest, DisplayValuesScaleTo64Bits) {
    constexpr ULONGLONG kUntouched = 0xDEADBEEFDEADBEEFull;
    struct Case {
        double value;
        int kind;
        DWORD axis, speed;
        ULONGLONG stored;
    };
    // Axis and speed unit are separate arguments here. 1e19 lies above the signed 64-bit maximum
    // of about 9.22e18, so its exact result shows class A using the unsigned range; class B stops
    // 1e30 at the signed maximum.
    const Case cases[] = {
        {1.236, 1, 1, 0, 124},
        {1.5, 1, 3, 1, 15},
        {1e19, 1, 0, 0, 10000000000000000000ull},
        {kInf, 1, 1, 0, 0xFFFFFFFFFFFFFFFFull},
        {-1.236, 1, 1, 0, static_cast<ULONGLONG>(-124)},
        {7, 1, 5, 0, 0},
        {1.26, 2, 1, 0, 13},
        {-kInf, 2, 1, 0, 0x8000000000000000ull},
        {1e30, 2, 2, 0, 0x7FFFFFFFFFFFFFFFull},
        {-12.7, 2, 0, 0, static_cast<ULONGLONG>(-12)},
        {7, 2, 5, 0, kUntouched},
    };
    for (const Case& k : cases) {
        ULONGLONG stored = kUntouched;
        grid.DoubleToScaled64(&k.value, &stored, k.kind, k.axis, k.speed);
        EXPECT_EQ(stored, k.stored) << k.value << " kind " << k.kind << " axis " << k.axis;
    }
}

TEST_F(GridFormattingTest, ParsingReadsTheTextThenScales) {
    DWORD v = 1;
    EXPECT_TRUE(grid.ParseCellValue(1, 2, "1.236", &v, 1, 1));
    EXPECT_EQ(v, 124u);
    EXPECT_TRUE(grid.ParseCellValue(1, 2, "1.234", &v, 1, 1));
    EXPECT_EQ(v, 123u);
    EXPECT_TRUE(grid.ParseCellValue(1, 2, "12.7", &v, 0, 2));
    EXPECT_EQ(v, 12u);
    // Text that is no number still returns TRUE and stores 0, so the return value does not reveal
    // bad typing. The 12 left in v shows that the 0 was really written.
    EXPECT_TRUE(grid.ParseCellValue(1, 2, "no number", &v, 1, 1));
    EXPECT_EQ(v, 0u);
    ULONGLONG w = 1;
    EXPECT_TRUE(grid.ParseCellValue64(1, 2, "1.236", &w, 1, 1, 0));
    EXPECT_EQ(w, 124u);
}

TEST_F(GridFormattingTest, StoredBoundsInDisplayUnitsWithTheCaps) {
    struct Case {
        int kind;
        DWORD min, max, unit;
        BOOL bMin;
        double expected;
    };
    // The cap applies after scaling and depends on the unit: 4294967295 / 100 is 42949672.95 mm,
    // cut to 20000000, and in inches 4294967.295 is cut to 2000000. Pulses have no cap. Class B
    // reads the bits as signed, so 0xFFFFFFF6 is -10 and gives -1.0.
    const Case cases[] = {
        {1, 0, 4294967295u, 1, FALSE, 20000000.0}, // the capped upper bound
        {1, 150, 4294967295u, 1, TRUE, 1.5},
        {1, 0, 4294967295u, 2, FALSE, 2000000.0},
        {1, 0, 1999999000u, 3, FALSE, 1999999.0},
        {1, 0, 1234, 0x10001, FALSE, 123.4},
        {1, 0, 4294967295u, 0, FALSE, 4294967295.0},
        {1, 0, 100, 5, FALSE, 0.0},
        {2, 0xFFFFFFF6u, 0, 1, TRUE, -1.0},
        {2, 0, 150000, 0x10002, FALSE, 1.5},
        {2, 0, 100, 4, FALSE, 0.0},
        {3, 0, 100, 0, FALSE, 0.0},
        {1, 10, 20, 0, 2, 20.0}, // only exactly 1 asks for the lower bound
    };
    for (const Case& k : cases)
        EXPECT_EQ(grid.ScaledRangeToDouble(k.kind, &k.min, &k.max, k.unit, k.bMin), k.expected)
            << k.kind << " " << k.max << " " << k.unit;

    const ULONGLONG big = 0xFFFFFFFFFFFFFFFFull, minus10 = static_cast<ULONGLONG>(-10), zero = 0;
    EXPECT_EQ(grid.ScaledRangeToDouble64(1, &zero, &big, 1, FALSE), 20000000.0);
    EXPECT_EQ(grid.ScaledRangeToDouble64(2, &minus10, &zero, 1, TRUE), -1.0);
    // Unlike the 32-bit call, which drops the speed unit for class B, this one compares the full
    // code, and 0x10001 matches no unit.
    EXPECT_EQ(grid.ScaledRangeToDouble64(2, &minus10, &zero, 0x10001, TRUE), 0.0); // the whole code counts
}

TEST(GridRounding, BoundsAreRoundedOntoDecimalsInSinglePrecision) {
    // Down means toward minus infinity, not toward zero: 1.2399 gives 1.23, while -1.231 gives
    // -1.24.
    EXPECT_EQ(RoundDownDigits(1.2399, 2), 1.23f);
    EXPECT_EQ(RoundUpDigits(1.231, 2), 1.24f);
    EXPECT_EQ(RoundDownDigits(-1.231, 2), -1.24f);
    // Floats near 20000000 are 2 apart, so the rounded-up 20000000.1 falls back to 20000000 and
    // the bound ends up below its input.
    EXPECT_EQ(RoundUpDigits(20000000.04, 1), 20000000.0f); // single precision keeps about 7 digits
    // Decimals outside 0..9 are taken at the nearest end, never as a division by zero.
    EXPECT_EQ(RoundDownDigits(2.7, -1), 2.0f);
    // A value too large for a float becomes the largest finite float instead of infinity.
    EXPECT_EQ(RoundUpDigits(1e300, 2), FLT_MAX);
}

} // namespace
