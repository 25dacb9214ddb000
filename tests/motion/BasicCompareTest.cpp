/*
 * Tests the text report that a basic-parameter record produces when compared with another. The
 * report tests change fields on a project and a module record, run Compare and check the lines
 * against text built from the library's resource strings. Number formatting depends on the kind of
 * quantity and on each side's unit, and a more exact form is used when two different values would
 * print alike. The library has to be loaded before resource text is looked up, which the fixture's
 * SetUp takes care of.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "LoadedLibrary.h"
#include "VerifyReport.h"
#include "motion/data/MotionAxisBasicParam.h"

namespace {

using Record = CMotionAxisBasicParam;
using testsupport::ChoiceEntry;
using testsupport::FormattedText;
using testsupport::ResourceString;

// Compare gives the actual lines and Section builds the expected ones, so a test can check a whole
// report with one EXPECT_EQ.
class MotionBasicCompare : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }

    static std::vector<std::string> Compare(const Record& project, Record& module) {
        // Starts empty, so the result holds the lines of this comparison alone.
        std::vector<CString> lines;
        EXPECT_TRUE(project.Compare(0, &module, lines));
        std::vector<std::string> out;
        for (const CString& l : lines)
            out.push_back(l.str());
        return out;
    }
    // The lines of a report with these differences.
    static std::vector<std::string> Section(std::vector<std::string> differences) {
        // Taken before the closing lines are added, which would otherwise be counted as
        // differences.
        const int count = static_cast<int>(differences.size());
        if (count == 0) {
            // No difference gives two lines, this message and an empty one. With n differences
            // there are n + 3 lines: the items, an empty line, the count and a final empty line.
            differences.push_back(ResourceString(13165));
        } else {
            differences.push_back("");
            differences.push_back(FormattedText(13157, count));
        }
        differences.push_back("");
        return differences;
    }
    // The colon is left to the caller, because the travel line has no blank after it while the
    // other items do.
    static std::string Label(UINT id) { return "\t" + ResourceString(id); }
};

} // namespace

TEST_F(MotionBasicCompare, EqualRecordsGiveTheNoDifferenceLineAndAnEmptyLine) {
    Record project, module;
    EXPECT_EQ(Compare(project, module), Section({}));
    ASSERT_EQ(Section({}).size(), 2u);
    EXPECT_FALSE(ResourceString(13165).empty());
    // The difference count is formatted into this string, so it needs a %d.
    EXPECT_NE(ResourceString(13157).find("%d"), std::string::npos);
}

TEST_F(MotionBasicCompare, EachFormOfLineForOneDifferingItem) {
    struct Case {
        const char* what;
        // Receives the project record first and the module record second, the order in which a
        // line prints its two sides.
        std::function<void(Record&, Record&)> set;
        std::string line;
    };
    // On a pulse axis, the default unit 0, positions and accelerations print as whole numbers, so
    // 1.4 reads 1 and 2500.75 reads 2501, while speeds keep their fraction. Where only one side is
    // set, the other shows its default, such as 524288 pulses per revolution.
    const Case cases[] = {
        {"speed, pulse axis",
         [](Record& p, Record& m) { p.SetSpeedLimit(20000000.0), m.SetSpeedLimit(150000.5); },
         Label(19334) + ": 20000000 vs. 150000.5"},
        {"travel: no blank after the colon",
         [](Record& p, Record& m) { p.SetTravelPerRev(10.0), m.SetTravelPerRev(20.0); },
         Label(19332) + ":10 vs. 20"},
        {"position, pulse axis, whole pulses",
         [](Record& p, Record& m) { p.SetSoftUpperLimit(1.4), m.SetSoftUpperLimit(2.0); },
         Label(19340) + ": 1 vs. 2"},
        {"position, pulse axis, read alike in whole pulses",
         [](Record& p, Record& m) { p.SetSoftUpperLimit(1.5), m.SetSoftUpperLimit(2.0); },
         Label(19340) + ": 1.5 vs. 2"},
        {"position, mm axis",
         [](Record& p, Record& m) {
             // With unit 1 the fraction prints directly. In the case before this one, 1.5 and 2.0
             // would both read 2 in whole pulses, so the exact values are printed instead.
             p.SetUnit(1), m.SetUnit(1), p.SetSoftUpperLimit(1.5), m.SetSoftUpperLimit(2.0);
         },
         Label(19340) + ": 1.5 vs. 2"},
        {"position alike to 15 digits",
         [](Record& p, Record& m) {
             // 0.1 + 0.2 and 0.3 are different doubles that both read 0.3 at 15 digits; 17 digits
             // tell them apart.
             p.SetUnit(1), m.SetUnit(1), p.SetExtPosition(0.1 + 0.2), m.SetExtPosition(0.3);
         },
         Label(19344) + ": 0.30000000000000004 vs. 0.29999999999999999"},
        {"speed alike to 15 digits",
         [](Record& p, Record& m) { p.SetLowSpeed(0.1 + 0.2), m.SetLowSpeed(0.3); },
         Label(19352) + ": 0.30000000000000004 vs. 0.29999999999999999"},
        {"speed on a pulse axis keeps its fraction",
         [](Record& p, Record& m) { p.SetHighSpeed(100000.25), m.SetHighSpeed(100000.0); },
         Label(19351) + ": 100000.25 vs. 100000"},
        {"acceleration, pulse axis",
         [](Record& p, Record& m) { p.SetDeceleration(100000.0), m.SetDeceleration(2500.75); },
         Label(19354) + ": 100000 vs. 2501"},
        {"jerk, inch axis",
         [](Record& p, Record& m) { p.SetUnit(2), m.SetUnit(2), p.SetJerk(0.0), m.SetJerk(12.125); },
         Label(19355) + ": 0 vs. 12.125"},
        {"pulses per revolution", [](Record&, Record& m) { m.SetPulsePerRev(1000); },
         Label(19331) + ": 524288 pls vs. 1000 pls"},
        {"word", [](Record& p, Record& m) { p.SetBasicValue1(65535), m.SetBasicValue1(2); },
         Label(19337) + ": 65535 vs. 2"},
        {"time word", [](Record&, Record& m) { m.SetExtTime2(7); }, Label(19348) + ": 100 vs. 7"},
        {"speed unit", [](Record&, Record& m) { m.SetSpeedUnit(1); },
         Label(19333) + ": " + ChoiceEntry(13187, 0) + " vs. " + ChoiceEntry(13187, 1)},
        {"extended selection 3", [](Record& p, Record&) { p.SetExtSelect3(1); },
         Label(19350) + ": " + ChoiceEntry(19360, 1) + " vs. " + ChoiceEntry(19360, 0)},
        {"basic selection 2 in the report's own list", [](Record&, Record& m) { m.SetBasicSelect2(1); },
         Label(19339) + ": " + ChoiceEntry(13116, 0) + " vs. " + ChoiceEntry(13116, 1)},
        {"extended selection 2 in the report's own list", [](Record&, Record& m) { m.SetExtSelect2(1); },
         Label(19349) + ": " + ChoiceEntry(13110, 0) + " vs. " + ChoiceEntry(13110, 1)},
        {"a choice past its list prints empty", [](Record&, Record& m) { m.SetBasicSelect1(2); },
         Label(19336) + ": " + ChoiceEntry(13121, 0) + " vs. "},
        {"NaN on both sides differs", [](Record& p, Record& m) { p.SetExtValue1(NAN), m.SetExtValue1(NAN); },
         Label(19345) + ": nan vs. nan"},
    };
    for (const Case& c : cases) {
        // Fresh records keep one case's settings out of the next. In the last case both sides hold
        // NaN, which never equals itself, so the item is reported as different.
        Record project, module;
        c.set(project, module);
        EXPECT_EQ(Compare(project, module), Section({c.line})) << c.what;
    }
}

TEST_F(MotionBasicCompare, EachSidePrintsInItsOwnUnitAndLinesFollowItemOrder) {
    Record project, module;
    // The project stays at unit 0, so the unit is itself a difference and gives the first line.
    module.SetUnit(1);
    project.SetCycleLength(360.4);
    // The project's 360.4 prints as 360 in whole pulses, while the module's 360.5 keeps its
    // fraction in mm.
    module.SetCycleLength(360.5);
    project.SetBasicValue2(3);
    // 1.5 in whole pulses and 2 in mm both read "2".
    project.SetSoftLowerLimit(1.5);
    // The fallback to exact values works across units too, giving 1.5 vs. 2 where both sides would
    // read 2.
    module.SetSoftLowerLimit(2.0);
    // The cycle length was set before the lower limit but is listed after it, so the order does
    // not come from the calls.
    EXPECT_EQ(Compare(project, module),
              Section({
                  Label(19330) + ": " + ChoiceEntry(13106, 0) + " vs. " + ChoiceEntry(13106, 1),
                  Label(19338) + ": 3 vs. 1",
                  Label(19341) + ": 1.5 vs. 2",
                  Label(19342) + ": 360 vs. 360.5",
              }));
}

TEST_F(MotionBasicCompare, AppendsToTheReportAndNeedsARecord) {
    Record project, module;
    module.SetJerk(1.0);
    std::vector<CString> lines = {CString("header")};
    EXPECT_TRUE(project.Compare(5, &module, lines));
    // The header, one difference, an empty line, the count line and the closing empty line make
    // five.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].str(), "header");
    EXPECT_EQ(lines[1].str(), Label(19355) + ": 0 vs. 1");

    std::vector<CString> none;
    // A null record gives false and adds nothing, not even the no-difference line, so it cannot be
    // mistaken for a match.
    EXPECT_FALSE(project.Compare(0, nullptr, none));
    EXPECT_TRUE(none.empty());
}

TEST_F(MotionBasicCompare, ValueTextsOfEachQuantity) {
    // The arguments are the two units, the two values and the kind of quantity. Kind 1 keeps the
    // fraction even at unit 0.
    EXPECT_EQ(Record::MakeCompareMsgFormat(0, 0, 2.5, 3.75, 1).str(), "2.5 vs. 3.75");
    // Kind 2 rounds just the side whose unit is 0: 2.25 becomes 2, while 3.75 at unit 3 stays as
    // it is.
    EXPECT_EQ(Record::MakeCompareMsgFormat(0, 3, 2.25, 3.75, 2).str(), "2 vs. 3.75");
    // Kind 3 follows the same rule with the units exchanged, so now the right side is rounded,
    // from 3.75 to 4.
    EXPECT_EQ(Record::MakeCompareMsgFormat(3, 0, 2.25, 3.75, 3).str(), "2.25 vs. 4");
    EXPECT_EQ(Record::MakeCompareMsgFormat(1, 1, 1e20, 1.25e-7, 4).str(), "1e+20 vs. 1.25e-07");
    // Kinds 0 and 5 lie just outside 1 to 4; both value texts are then empty and the separator
    // remains.
    EXPECT_EQ(Record::MakeCompareMsgFormat(1, 1, 2.5, 3.75, 0).str(), " vs. ");
    EXPECT_EQ(Record::MakeCompareMsgFormat(1, 1, 2.5, 3.75, 5).str(), " vs. ");
}
