/*
 * Checks the difference report that one parameter record writes against another. The expected
 * lines are built from the same text resources the report uses, so the tests fix structure and
 * order rather than wording. Line() and ChoiceLine() build single lines, Section() adds the
 * closing lines, and Compare() turns the real report into plain strings to hold against them.
 * Every record starts from its defaults, so a test sets only the fields that shall differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadedLibrary.h"
#include "foundation/ResourceText.h"
#include "lumo/data/LumoAxisCommonParam.h"

namespace {

using Common = CLumoAxisCommonParam;

class LumoCommonCompare : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }

    static std::string Text(UINT id) { return LoadResourceText(id).str(); }
    // Splits the list at its line breaks. The last entry has no break after it and is added behind
    // the loop, so "A\nB" gives two entries and an empty text gives one empty entry.
    static std::vector<std::string> Entries(UINT list) {
        std::vector<std::string> entries;
        const std::string text = Text(list);
        size_t start = 0;
        for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
            entries.push_back(text.substr(start, nl - start));
        entries.push_back(text.substr(start));
        return entries;
    }
    // "\t%s %s: ..." with an empty first argument: a tab, a blank, then the label.
    static std::string Line(UINT label, const std::string& a, const std::string& b) {
        return "\t " + Text(label) + ": " + a + " vs. " + b;
    }
    // at() throws for an index outside the list, so this serves valid values only; the test for
    // values outside the list builds its line with Line().
    static std::string ChoiceLine(UINT label, UINT list, int a, int b) {
        return Line(label, Entries(list).at(a), Entries(list).at(b));
    }
    // With no difference the report is one text and an empty line. Otherwise an empty line, the
    // count and another empty line follow the differences, so one difference makes four lines.
    static std::vector<std::string> Section(std::vector<std::string> differences) {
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
        EXPECT_TRUE(project.Compare(&module, lines));
        std::vector<std::string> out;
        for (const CString& l : lines)
            out.push_back(l.str());
        return out;
    }
};

} // namespace

TEST_F(LumoCommonCompare, TheTextsHaveTheFormsTheReportNeeds) {
    for (UINT id :
         {13158u, 13166u, 19127u, 19128u, 19129u, 19130u, 19131u, 19132u, 19133u, 19134u, 19135u, 19138u})
        EXPECT_FALSE(Text(id).empty()) << id;
    // Section() formats this text with an int. Without the placeholder the number would be missing
    // on both sides and the comparisons would still pass.
    EXPECT_NE(Text(13158).find("%d"), std::string::npos);
    // One entry per value the field's bits hold in the block.
    struct List {
        UINT id;
        size_t entries;
    };
    for (const List& l : {List{19124, 2}, List{19115, 8}, List{19116, 2}, List{19117, 2}, List{19400, 2},
                          List{13189, 2}, List{19450, 2}, List{19414, 4}})
        EXPECT_EQ(Entries(l.id).size(), l.entries) << l.id;
}

TEST_F(LumoCommonCompare, IdenticalRecordsGiveTheNoDifferenceLineAndAnEmptyLine) {
    // The line already present must survive, which shows that Compare appends and does not clear
    // the list.
    std::vector<CString> lines = {"header"};
    const Common a, b;
    EXPECT_TRUE(a.Compare(&b, lines));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "header");
    EXPECT_EQ(lines[1].str(), Text(13166));
    EXPECT_EQ(lines[2], "");
}

TEST_F(LumoCommonCompare, OneDifferenceGivesItsLineThenTheCountLine) {
    Common project, module;
    project.SetCommonChoice1(1);
    EXPECT_EQ(Compare(project, module), Section({ChoiceLine(19127, 19124, 1, 0)}));

    // A limit is reported as a plain number, not as a list entry; the right side is the default of
    // the second record.
    Common upper;
    upper.SetCommonUpperLimit(100);
    EXPECT_EQ(Compare(upper, Common()), Section({Line(19130, "100", "2147483647")}));
}

TEST_F(LumoCommonCompare, DifferencesFollowTheReportsOrder) {
    Common project, module;
    // The setters run in exactly the reverse of the report's order, so the expected order cannot
    // stem from the order of the changes.
    project.SetCommonChoice9(3);
    project.SetCommonChoice10(1);
    project.SetCommonChoice8(1);
    project.SetCommonChoice7(1);
    project.SetCommonChoice6(1);
    project.SetCommonLowerLimit(-5);
    project.SetCommonUpperLimit(5);
    project.SetCommonChoice3(1);
    project.SetCommonChoice2(7);
    project.SetCommonChoice1(1);
    // Choice 10 is reported before choice 9. The module side shows the defaults, entry 3 for
    // choice 2 and entry 0 for the other choices.
    EXPECT_EQ(Compare(project, module), Section({
                                            ChoiceLine(19127, 19124, 1, 0),
                                            ChoiceLine(19128, 19115, 7, 3),
                                            ChoiceLine(19129, 19116, 1, 0),
                                            Line(19130, "5", "2147483647"),
                                            Line(19131, "-5", "-2147483648"),
                                            ChoiceLine(19132, 19117, 1, 0),
                                            ChoiceLine(19133, 19400, 1, 0),
                                            ChoiceLine(19134, 13189, 1, 0),
                                            ChoiceLine(19138, 19450, 1, 0),
                                            ChoiceLine(19135, 19414, 3, 0),
                                        }));
}

TEST_F(LumoCommonCompare, AValueOutsideItsListGivesAnEmptyText) {
    struct Case {
        int project;
        std::string text;
    };
    // A negative value (as an archive may hold) and one past the eight entries of list 19115.
    for (const Case& c : {Case{-1, ""}, Case{8, ""}, Case{-2147483647 - 1, ""}}) {
        // The module keeps its default 3, so just the project's side of the line is empty, and the
        // line still counts as one difference.
        Common project, module;
        project.SetCommonChoice2(c.project);
        EXPECT_EQ(Compare(project, module), Section({Line(19128, c.text, Entries(19115).at(3))}))
            << c.project;
    }
}

TEST_F(LumoCommonCompare, NoOtherRecordAppendsNothing) {
    std::vector<CString> lines;
    // With nothing to compare against, even the line for "no difference" must not appear.
    EXPECT_FALSE(Common().Compare(nullptr, lines));
    EXPECT_TRUE(lines.empty());
}
