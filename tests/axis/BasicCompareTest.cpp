/*
 * Checks the report that lists the differences between a project's and a module's axis record.
 * Each test sets fields on two records, lets Compare append its lines and matches them against
 * lines built from the same string resources, so the wording may change but the form, order and
 * number of lines may not. Values with a unit are scaled by each side's own unit code, choices are
 * shown by their list entry, and a report ends either with a count or with the line for no
 * difference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BasicParamTestFields.h"
#include "LoadedLibrary.h"
#include "foundation/ResourceText.h"

using namespace axisbasictest;

namespace {

// Holds the helpers that run a comparison and build the expected lines.
class AxisBasicCompare : public testing::Test {
  protected:
    // The expected texts come from string resources, so the library that holds them is loaded
    // before each test body runs.
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }

    // Also expects the call to report success, and turns the lines into std::string so that whole
    // reports can be compared as vectors.
    static std::vector<std::string> Compare(const Record& project, const Record& module) {
        std::vector<CString> lines;
        EXPECT_TRUE(project.Compare(0, &module, lines));
        std::vector<std::string> out;
        for (const CString& l : lines)
            out.push_back(l.str());
        return out;
    }

    static std::string Text(UINT id) { return LoadResourceText(id).str(); }
    // Splits a resource at its newlines: "a\nb" gives two entries, a trailing newline gives an
    // empty last one, and an empty text still gives one empty entry.
    static std::vector<std::string> Entries(UINT list) {
        std::vector<std::string> entries;
        const std::string text = Text(list);
        size_t start = 0;
        // nl is assigned inside the condition, and start then moves one past the newline; what
        // follows the last newline is added after the loop.
        for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
            entries.push_back(text.substr(start, nl - start));
        entries.push_back(text.substr(start));
        return entries;
    }
    // The resource text is itself the format string, so it has to hold a %d for the count.
    static std::string CountLine(int count) {
        CString line;
        line.Format(Text(13157).c_str(), count);
        return line.str();
    }
    // The lines of a section with these differences.
    static std::vector<std::string> Section(std::vector<std::string> differences) {
        // Taken before anything is appended, since the blank line and the count line are not
        // differences. Three differences give 3 + 3 = 6 lines, none gives 2.
        const int count = static_cast<int>(differences.size());
        if (count == 0) {
            differences.push_back(Text(13165));
        } else {
            differences.push_back("");
            differences.push_back(CountLine(count));
        }
        differences.push_back("");
        return differences;
    }
};

} // namespace

TEST_F(AxisBasicCompare, EveryLabelTheReportNamesExists) {
    // Gathers the two closing lines and the label ranges 13030-13057, 13059-13083 and 13090-13099.
    std::vector<UINT> labels = {13157, 13165};
    for (UINT id = 13030; id <= 13057; ++id)
        labels.push_back(id);
    for (UINT id = 13059; id <= 13083; ++id)
        labels.push_back(id);
    for (UINT id = 13090; id <= 13099; ++id)
        labels.push_back(id);
    for (UINT id : labels)
        EXPECT_FALSE(Text(id).empty()) << id;
    EXPECT_NE(Text(13157).find("%d"), std::string::npos);
}

// A list needs two to the power of its field's bits: 2 entries for one bit, 8 for three, 16 for
// four. With fewer, a value the field can hold would have no text.
TEST_F(AxisBasicCompare, EachChoiceListHasAnEntryForEveryValueItsBitsHold) {
    struct List {
        UINT id;
        size_t entries;
    };
    const List lists[] = {{19451, 2}, {13106, 4}, {13107, 4},  {13187, 2}, {13121, 2}, {13116, 2},
                          {13108, 2}, {13109, 4}, {13110, 2},  {13111, 2}, {13105, 4}, {19105, 4},
                          {13112, 4}, {13118, 2}, {19146, 2},  {13119, 2}, {13188, 2}, {13189, 2},
                          {13113, 8}, {13114, 2}, {19420, 16}, {13120, 2}};
    for (const List& l : lists) {
        // The size check also catches a trailing newline, which Entries turns into one entry too
        // many.
        const std::vector<std::string> entries = Entries(l.id);
        EXPECT_EQ(entries.size(), l.entries) << l.id;
        for (const std::string& e : entries)
            EXPECT_FALSE(e.empty()) << l.id;
    }
}

// Each side is built separately, so equality has to be found in the values and not in the address
// of the record.
TEST_F(AxisBasicCompare, EqualRecordsGiveTheNoDifferenceLineAndAnEmptyLine) {
    EXPECT_EQ(Compare(DistinctRecord(), DistinctRecord()), Section({}));
    EXPECT_EQ(Compare(Record(), Record()), Section({}));
}

TEST_F(AxisBasicCompare, ScaledValuesReadInEachSidesUnit) {
    // a belongs to the project and b to the module; values is the text expected after the label.
    struct Case {
        int unit, moduleUnit, speedUnit;
        const char* field;
        int a, b;
        UINT label;
        const char* values;
    };
    // Speeds under unit 1 have two decimals (1500 is 15.00) and under unit 2 three, but with speed
    // unit 1 they have one decimal whatever the unit. Lengths ignore the speed unit: CycleLength
    // 15 stays 1.5. Unit 4 has no format, so both sides are empty although the difference is still
    // reported.
    const Case cases[] = {
        {1, 1, 0, "SpeedLimit", 1500, 1000, 13036, "15.00 vs. 10.00"},
        {0, 0, 0, "SpeedLimit", 1500, 1000, 13036, "1500 vs. 1000"},
        {2, 2, 0, "SpeedLimit", 1500, 1000, 13036, "1.500 vs. 1.000"},
        {3, 3, 1, "SpeedLimit", 15000, 12345, 13036, "1500.0 vs. 1234.5"},
        {0, 0, 1, "ManualSpeed3", 15000, 12345, 13073, "1500.0 vs. 1234.5"},
        {1, 1, 0, "TravelPerRev", 15, 10, 13033, "1.5 vs. 1.0"},
        {1, 1, 1, "CycleLength", 15, 10, 13050, "1.5 vs. 1.0"},
        // Single precision: 2147483647 becomes 2147483648.0f, and / 100000 is 21474.8359375f.
        {2, 2, 0, "SoftUpperLimit", 2147483647, 20000, 13048, "21474.83594 vs. 0.20000"},
        {3, 3, 0, "ExtPosition1", 65535, 1, 13052, "0.65535 vs. 0.00001"},
        {4, 4, 0, "OriginPosition2", 5, 6, 13080, " vs. "},
    };
    for (const Case& c : cases) {
        Record project, module;
        // Both sides get the same units in each case, so the unit fields add no line of their own
        // and the section holds one difference.
        project.SetUnit(c.unit);
        module.SetUnit(c.moduleUnit);
        project.SetSpeedUnit(c.speedUnit);
        module.SetSpeedUnit(c.speedUnit);
        FieldNamed(c.field).set(project, c.a);
        FieldNamed(c.field).set(module, c.b);
        // Scaled values follow the label after a space, while the other forms put a colon first.
        EXPECT_EQ(Compare(project, module), Section({"\t" + Text(c.label) + " " + c.values})) << c.field;
    }
}

TEST_F(AxisBasicCompare, EachSideUsesItsOwnUnitCode) {
    Record project, module;
    project.SetUnit(1); // mm
    project.SetSpeedLimit(1500);
    module.SetSpeedLimit(1000);
    const std::vector<std::string> units = Entries(13106);
    // The units differ as well and are reported first, by their names. The project's 1500 is
    // scaled to 15.00, whereas the module keeps unit 0 and shows a bare 1000.
    EXPECT_EQ(Compare(project, module), Section({"\t" + Text(13031) + ": " + units[1] + " vs. " + units[0],
                                                 "\t" + Text(13036) + " 15.00 vs. 1000"}));
}

TEST_F(AxisBasicCompare, LinesOfEachForm) {
    Record project, module;
    project.SetBasicSelect1(0);
    module.SetBasicSelect1(1);
    project.SetAccTime(2, 10);
    module.SetAccTime(2, 20);
    project.SetOriginTime1(5);
    module.SetOriginTime1(6);
    // OriginTime4 prints as unsigned 65535, in contrast to ItemPercent below, whose -1 keeps its
    // sign.
    project.SetOriginTime4(65535);
    module.SetOriginTime4(1);
    project.SetItemValue(48, 3);
    module.SetItemValue(48, 2);
    project.SetItemPercent(-1);
    module.SetItemPercent(5);
    const std::vector<std::string> list = Entries(19451);
    const std::vector<std::string> items = Entries(19420);
    // Most lines start with a tab, but that of label 13077 does not, and the exact match keeps it
    // so.
    EXPECT_EQ(Compare(project, module), Section({
                                            "\t" + Text(13030) + ": " + list[0] + " vs. " + list[1],
                                            "\t" + Text(13039) + ": 10 vs. 20",
                                            Text(13077) + ": 5 vs. 6",
                                            "\t" + Text(13081) + ": 65535 vs. 1",
                                            "\t" + Text(13091) + ": " + items[3] + " vs. " + items[2],
                                            "\t" + Text(13097) + ": -1 vs. 5",
                                        }));
}

TEST_F(AxisBasicCompare, ThreeDifferencesComeInTableOrderAndAreCounted) {
    Record project, module;
    // Set in another order than the report's.
    project.SetOriginSelect2(0);
    // The module stays at its defaults, which supply the right-hand sides: 131072 here, 1000 for
    // ExtTime1 and entry 1 for OriginSelect2.
    project.SetPulsePerRev(1);
    project.SetExtTime1(2);
    const std::vector<std::string> lines = Compare(project, module);
    const std::vector<std::string> origin = Entries(13114);
    // Written out in full instead of through Section, so the closing blank line, count and blank
    // line are checked independently of that helper.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "\t" + Text(13032) + ": 1 vs. 131072", "\t" + Text(13053) + ": 2 vs. 1000",
                         "\t" + Text(13083) + ": " + origin[0] + " vs. " + origin[1], "", CountLine(3), ""}));
}

TEST_F(AxisBasicCompare, DifferencesAreFoundOnTheStoredIntegers) {
    // Both print as 21474.83594 in single precision, yet they differ.
    Record project, module;
    project.SetUnit(2);
    module.SetUnit(2);
    // The project keeps the default 2147483647. Floats of this size lie 128 apart, so both limits
    // round to 2147483648 and print alike; comparing the scaled values would miss the difference.
    module.SetSoftUpperLimit(2147483646);
    EXPECT_EQ(Compare(project, module), Section({"\t" + Text(13048) + " 21474.83594 vs. 21474.83594"}));
}

TEST_F(AxisBasicCompare, ChoiceValuesOutsideTheirListShowEmptyTexts) {
    Record project, module;
    // The record holds -1 and 9 as they are, since nothing has cut them to two bits yet. Neither
    // is an index into the list, so both texts are empty but the line still appears.
    project.SetExtSelect3(-1);
    module.SetExtSelect3(9);
    EXPECT_EQ(Compare(project, module), Section({"\t" + Text(13057) + ":  vs. "}));
}

TEST_F(AxisBasicCompare, OnlyTheLowSixteenBitsOfTheUnitAndNoArchiveOnlyItemsAreCompared) {
    Record project, module;
    // 0x10001 AND 0xFFFF = 1, which equals the module's unit, so no line may appear.
    project.SetUnit(0x10001);
    module.SetUnit(1);
    for (int item = 65; item <= 70; ++item)
        project.SetItemValue(item, 5);
    EXPECT_EQ(Compare(project, module), Section({}));
}

TEST_F(AxisBasicCompare, LinesAreAppendedAfterWhatTheCallerHolds) {
    Record project, module;
    project.SetBasicTime1(1);
    std::vector<CString> lines = {"header"};
    EXPECT_TRUE(project.Compare(3, &module, lines));
    // The header plus the four lines of a section with one difference: 1 + 4 = 5. Compare must not
    // clear the vector it is given.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].str(), "header");
    EXPECT_EQ(lines[1].str(), "\t" + Text(13045) + ": 1 vs. 0");
}

TEST_F(AxisBasicCompare, MakeCompareMsgFormatScalesEachValueByItsOwnCode) {
    const Record r;
    // Last argument 1 scales as speeds: the set high word of 0x10001 makes 15000 read 1500.0,
    // while plain code 1 makes 1500 read 15.00.
    EXPECT_EQ(r.MakeCompareMsgFormat(0x10001, 1, 15000, 1500, 1).str(), "1500.0 vs. 15.00");
    // Last argument 2 scales as lengths, where the high word has no effect, so both codes give
    // 1.5.
    EXPECT_EQ(r.MakeCompareMsgFormat(0x10001, 1, 15, 15, 2).str(), "1.5 vs. 1.5");
    // Code 3 places five decimals and keeps the sign; code 0 prints the integer unscaled.
    EXPECT_EQ(r.MakeCompareMsgFormat(3, 0, -150000, -7, 2).str(), "-1.50000 vs. -7");
}
