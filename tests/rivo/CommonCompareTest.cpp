/*
 * Compares two common parameter records, project against module, and checks the exact lines of the
 * resulting difference report. Expected lines are assembled from the library's own string
 * resources, so the tests pin layout, order and choice of text rather than wording. Each test
 * changes a few items on default records, runs the comparison through one helper and matches the
 * whole list, closing lines included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadedLibrary.h"
#include "foundation/ResourceText.h"
#include "rivo/data/RivoCommonParam.h"

namespace {

using Common = CRivoCommonParam;

class RivoCommonCompare : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }

    static std::string Text(UINT id) { return LoadResourceText(id).str(); }
    // Splits a newline-separated list resource and returns the entry at a zero-based index. An
    // index past the end gives an empty string, as the report does for a choice without a text.
    static std::string Entry(UINT list, size_t index) {
        std::vector<std::string> entries;
        const std::string text = Text(list);
        size_t start = 0;
        for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
            entries.push_back(text.substr(start, nl - start));
        entries.push_back(text.substr(start));
        return index < entries.size() ? entries[index] : std::string();
    }
    static std::string Line(UINT label, const std::string& a, const std::string& b) {
        return "\t" + Text(label) + ": " + a + " vs. " + b;
    }
    // Adds the report's ending to the expected difference lines: the no-difference text, or a
    // blank line and the count, then a closing blank line in both cases.
    static std::vector<std::string> Section(std::vector<std::string> differences) {
        // Taken before anything is appended, so the blank and count lines are not counted.
        const int count = static_cast<int>(differences.size());
        if (count == 0) {
            differences.push_back(Text(13166));
        } else {
            CString countLine;
            countLine.Format(Text(13158).c_str(), count);
            differences.push_back("");
            differences.push_back(countLine.str());
        }
        differences.push_back("");
        return differences;
    }
    static std::vector<std::string> Compare(const Common& project, const Common& module) {
        std::vector<CString> lines;
        // True means a record was there to compare with, not that a difference was found: equal
        // records give true as well.
        EXPECT_TRUE(project.Compare(&module, lines));
        std::vector<std::string> out;
        for (const CString& line : lines)
            out.push_back(line.str());
        return out;
    }
};

TEST_F(RivoCommonCompare, EqualRecordsGiveTheNoDifferenceLine) {
    EXPECT_EQ(Compare(Common(), Common()), Section({}));
    EXPECT_EQ(Section({}), (std::vector<std::string>{Text(13166), ""}));
}

TEST_F(RivoCommonCompare, NoOtherRecordAppendsNothing) {
    std::vector<CString> lines;
    EXPECT_FALSE(Common().Compare(nullptr, lines));
    EXPECT_TRUE(lines.empty());
}

TEST_F(RivoCommonCompare, OneDifferenceEachForm) {
    Common module;
    Common project;
    project.SetAxisPositionB(1, -123456);
    EXPECT_EQ(Compare(project, module), Section({Line(15131, "-123456", "0")}));

    project = Common();
    project.SetCommValue4(7);
    // The default prints as 4294967295, so the value is written as unsigned, whereas axis
    // positions keep their sign.
    EXPECT_EQ(Compare(project, module), Section({Line(15122, "7", "4294967295")}));

    project = Common();
    project.SetCommSelect3(2);
    EXPECT_EQ(Compare(project, module), Section({Line(15121, Entry(15110, 2), Entry(15110, 4))}));
}

// Setters run out of item order on purpose; label ids follow it, item n using 15118 + n, so item
// 15 is 15133.
TEST_F(RivoCommonCompare, LinesInItemOrderWithUnknownChoicesEmpty) {
    Common project;
    Common module;
    project.SetAxisPositionB(2, 5);  // item 15
    project.SetCommSelect6(1);       // item 6
    project.SetAxisSelect(0, 40000); // item 7, no text
    project.SetCommSelect2(1);       // item 2
    project.SetAxisPositionA(0, 9);  // item 10
    module.SetAxisSelect(2, 2);      // item 9
    module.SetCommSelect1(3);        // item 1
    module.SetAxisPositionA(2, -2);  // item 14
    EXPECT_EQ(Compare(project, module), Section({
                                            Line(15119, Entry(15108, 0), Entry(15108, 3)),
                                            Line(15120, Entry(15109, 1), Entry(15109, 0)),
                                            Line(15124, Entry(15111, 1), Entry(15111, 0)),
                                            Line(15125, "", Entry(15112, 0)),
                                            Line(15127, Entry(15112, 0), Entry(15112, 2)),
                                            Line(15128, "9", "0"),
                                            Line(15132, "0", "-2"),
                                            Line(15133, "5", "0"),
                                        }));
}

} // namespace
