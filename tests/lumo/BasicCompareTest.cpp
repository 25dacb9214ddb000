/*
 * Checks the text lines that comparing a project record with a module record appends to a list. A
 * difference gives a tab-indented line with label and both values, and the section ends with an
 * empty line, the count and another empty line; without differences it is a fixed text and an
 * empty line. The expected lines are built from the same string resources by the fixture's
 * helpers, with Section adding the ending. The module type passed in decides which fields are
 * compared, and kReportRows holds the order, labels and value forms that the last two tests walk
 * through.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BasicParamTestFields.h"
#include "LoadedLibrary.h"
#include "foundation/ResourceText.h"

using namespace lumobasictest;

namespace {

// Shared base of the report tests: it has the library loaded before each test, because the
// expected labels and choice names come from string resources, and it offers small builders for
// the kinds of line.
class LumoBasicCompare : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }

    // Starts from an empty list, so the result is exactly what one comparison appended. The check
    // is an EXPECT because a function that returns a value cannot use the ASSERT macros.
    std::vector<CString> Compare(const Record& project, const Record& module, UINT moduleType = 13) {
        std::vector<CString> lines;
        EXPECT_TRUE(project.Compare(0, &module, lines, moduleType));
        return lines;
    }

    static std::string Text(UINT id) { return LoadResourceText(id).str(); }
    // Splits a list text at its newlines and returns one entry by index. The last entry has no
    // newline behind it and is added after the loop. An index past the list throws from at(), so a
    // wrong table row ends the test instead of comparing with an empty text.
    static std::string Choice(UINT list, size_t index) {
        std::vector<std::string> entries;
        std::string text = Text(list);
        size_t start = 0;
        for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
            entries.push_back(text.substr(start, nl - start));
        entries.push_back(text.substr(start));
        return entries.at(index);
    }
    // Scaled speeds and positions follow their label after a space, without the colon that the
    // plain number and choice lines have.
    static std::string ValueLine(UINT label, const std::string& values) {
        return "\t" + Text(label) + " " + values;
    }
    static std::string NumberLine(UINT label, int a, int b) {
        return "\t" + Text(label) + ": " + std::to_string(a) + " vs. " + std::to_string(b);
    }
    static std::string ChoiceLine(UINT label, const std::string& a, const std::string& b) {
        return "\t" + Text(label) + ": " + a + " vs. " + b;
    }
    // Text 13157 is a format string that takes the count through its %d.
    static std::string CountLine(int count) {
        CString line;
        line.Format(Text(13157).c_str(), count);
        return line.str();
    }
    static std::vector<std::string> Strings(const std::vector<CString>& lines) {
        std::vector<std::string> out;
        for (const CString& l : lines)
            out.push_back(l.str());
        return out;
    }
    // The lines of a section with these differences.
    static std::vector<std::string> Section(std::vector<std::string> differences) {
        // The count is taken before anything is added, or the empty line would count as a
        // difference. Two differences give five lines: both of them, an empty line, the count and
        // an empty line. None gives two lines.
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

// Guards the other tests. With an empty label text, their expected prefix would shrink to a tab
// and match almost any line.
TEST_F(LumoBasicCompare, TheTextsTheReportNeedsExist) {
    for (UINT id : {13157u, 13165u, 19030u, 19036u, 19037u, 19091u, 19094u, 19095u, 19098u, 19100u, 19101u})
        EXPECT_FALSE(Text(id).empty()) << id;
    // Without the placeholder CountLine would give the same text for any number, and a wrong count
    // would go unnoticed.
    EXPECT_NE(Text(13157).find("%d"), std::string::npos);
}

// A field of n bits needs 2 to the power n entries: 2, 4 or 8. The entries are newlines plus one,
// and the last must not be empty, since a one-entry list with a trailing newline would otherwise
// count as two.
TEST_F(LumoBasicCompare, EachChoiceListHasAnEntryForEveryValueItsBitsHold) {
    struct List {
        UINT id;
        int entries;
    };
    const List lists[] = {{19104, 4}, {19106, 4}, {19107, 4}, {19122, 2}, {19116, 2}, {19102, 2},
                          {19108, 2}, {19109, 4}, {19111, 2}, {19121, 2}, {19112, 4}, {19118, 2},
                          {19119, 2}, {19123, 2}, {13190, 2}, {13189, 2}, {19146, 2}, {13116, 2},
                          {19113, 8}, {19114, 2}, {19120, 2}, {19125, 8}};
    for (const List& l : lists) {
        const std::string text = Text(l.id);
        int count = text.empty() ? 0 : 1;
        for (char c : text)
            count += c == '\n';
        EXPECT_EQ(count, l.entries) << l.id;
        EXPECT_FALSE(Choice(l.id, static_cast<size_t>(l.entries - 1)).empty()) << l.id;
    }
}

TEST_F(LumoBasicCompare, IdenticalRecordsGiveTheNoDifferenceLineAndAnEmptyLine) {
    const Record a = DistinctRecord();
    const Record b = DistinctRecord();
    for (UINT moduleType : {13u, 256u}) {
        // The line already in the list must survive, as the comparison appends its section and
        // does not clear what the caller has collected.
        std::vector<CString> lines = {"header"};
        EXPECT_TRUE(a.Compare(0, &b, lines, moduleType));
        EXPECT_EQ(Strings(lines), (std::vector<std::string>{"header", Text(13165), ""}));
    }
}

TEST_F(LumoBasicCompare, ScaledValuesReadInEachSidesUnit) {
    // a and b are the stored whole numbers, and values is how the report writes them in each
    // side's unit. Stored 150 on a unit 1 axis reads 1.50 as a speed, but 15.0 when the speed unit
    // is 1.
    struct Case {
        int unitA, unitB, speedUnit;
        void (*set)(Record&, int);
        UINT label;
        int a, b;
        const char* values;
    };
    auto bias = [](Record& r, int v) { r.SetBiasSpeed(v); };
    auto limit = [](Record& r, int v) { r.SetSpeedLimit(v); };
    auto travel = [](Record& r, int v) { r.SetTravelPerRev(v); };
    const Case cases[] = {
        {0, 0, 0, limit, 19037, 100000, 5000, "100000 vs. 5000"},
        {1, 1, 0, bias, 19036, 150, 100, "1.50 vs. 1.00"},
        {1, 1, 1, bias, 19036, 150, 100, "15.0 vs. 10.0"},
        {2, 2, 0, travel, 19032, 12345, 12346, "0.12345 vs. 0.12346"},
        {3, 3, 0, bias, 19036, 1500, 2, "1.500 vs. 0.002"},
        {1, 1, 0, travel, 19032, -5, 5, "-0.5 vs. 0.5"},
    };
    for (const Case& c : cases) {
        Record project, module;
        project.SetUnit(c.unitA);
        module.SetUnit(c.unitB);
        // Both sides get the same speed unit; different ones would add a line of their own and
        // change the count.
        project.SetSpeedUnit(c.speedUnit);
        module.SetSpeedUnit(c.speedUnit);
        c.set(project, c.a);
        c.set(module, c.b);
        EXPECT_EQ(Strings(Compare(project, module)), Section({ValueLine(c.label, c.values)})) << c.values;
    }
}

// A differing unit does not convert the other side's value. The project's 1000 is read in unit 1
// as 100.0 and the module's 1000000 in unit 0 as it stands, and both lines count, giving 2.
TEST_F(LumoBasicCompare, UnitLineComesFirstAndEachSideKeepsItsOwnUnit) {
    Record project, module;
    project.SetUnit(1);
    module.SetUnit(0);
    project.SetUpperLimit(1000);
    module.SetUpperLimit(1000000);
    EXPECT_EQ(Strings(Compare(project, module)),
              Section({ChoiceLine(19030, Choice(19106, 1), Choice(19106, 0)),
                       ValueLine(19047, "100.0 vs. 1000000")}));
}

TEST_F(LumoBasicCompare, UnitComparesOnlyItsLowSixteenBits) {
    Record project, module;
    project.SetUnit(0x10001); // the grid keeps the speed unit above the axis unit
    module.SetUnit(1);
    // 0x10001 and 1 share the low word 1, so the axis units count as equal. The speed unit is
    // compared through a field of its own, which both records leave at its default.
    EXPECT_EQ(Strings(Compare(project, module)), Section({}));
}

// The setters run in an order unlike the report's, so the expected order can come just from the
// comparison. The module's side shows the defaults, such as 20000 and 1500.
TEST_F(LumoBasicCompare, DifferencesAppearInReportOrderBeforeTheCountLine) {
    Record project, module;
    project.SetIoItem(68, 3);
    project.SetOriginChoice58(0);
    project.SetPulsePerRev(40000);
    project.SetExtTime25(65535);
    project.SetDecTime(2, 7);
    EXPECT_EQ(Strings(Compare(project, module)),
              Section({NumberLine(19031, 40000, 20000), NumberLine(19044, 7, 1500),
                       NumberLine(19052, 65535, 1000), ChoiceLine(19083, Choice(19114, 0), Choice(19114, 1)),
                       ChoiceLine(19098, Choice(19125, 3), Choice(19125, 0))}));
}

TEST_F(LumoBasicCompare, ProjectOnlyValueIsNotCompared) {
    Record project, module;
    project.SetExtValue27(5);
    EXPECT_EQ(Strings(Compare(project, module)), Section({}));
}

TEST_F(LumoBasicCompare, ModuleType256SelectsItsOwnItems) {
    struct Case {
        void (*set)(Record&);
        UINT label;
        // Whether the single change shows up for type 13 and for type 256. Item 66 counts for 13
        // alone, item 69 for 256 alone, ExtChoice42 for both.
        bool for13, for256;
    };
    const Case cases[] = {
        {[](Record& r) { r.SetExtTime42(600); }, 19094, false, true},
        {[](Record& r) { r.SetIoItem(69, 1); }, 19095, false, true},
        {[](Record& r) { r.SetIoItem(70, 1); }, 19096, false, true},
        {[](Record& r) { r.SetExtChoice42(1); }, 19093, true, true},
        {[](Record& r) { r.SetIoItem(66, 1); }, 19091, true, false},
        {[](Record& r) { r.SetIoItem(67, 1); }, 19092, true, false},
        {[](Record& r) { r.SetIoItem(65, 1); }, 19090, true, true},
    };
    for (const Case& c : cases) {
        Record project, module;
        c.set(project);
        for (UINT moduleType : {13u, 256u}) {
            const std::vector<std::string> lines = Strings(Compare(project, module, moduleType));
            const bool expected = moduleType == 256 ? c.for256 : c.for13;
            ASSERT_FALSE(lines.empty());
            // rfind with start 0 can match at the very beginning only, so this asks whether the
            // first line starts with the tab and the label.
            EXPECT_EQ(lines.front().rfind("\t" + Text(c.label), 0) == 0, expected)
                << "label " << c.label << ", module type " << moduleType;
            // Four lines are the difference, an empty line, the count and an empty line; two are
            // the no-difference text and an empty line.
            EXPECT_EQ(lines.size(), expected ? 4u : 2u);
        }
    }
}

// For type 256 the block carries items 69 and 70, and reading it back fills 66 and 67 from the
// same bits. With item 66 at 1 and 69 at 0, the read-back record has 66 at 0, so the two records
// really differ there. Comparing as type 256 must skip that pair, or a correct download would be
// reported as different.
TEST_F(LumoBasicCompare, CorrectDownloadToAModuleOfType256ReportsNoDifference) {
    for (int io66 : {0, 1})
        for (int io69 : {0, 1}) {
            Record project;
            project.SetModuleType(256);
            project.SetIoItem(66, io66);
            project.SetIoItem(67, 1 - io66);
            project.SetIoItem(69, io69);
            project.SetIoItem(70, 1 - io69);
            project.SetExtTime42(1234);
            BYTE block[140];
            std::memcpy(block, project.GetPLCImage(), sizeof block);
            const Record readBack(block);
            EXPECT_EQ(Strings(Compare(project, readBack, 256)), Section({})) << io66 << io69;
        }
}

TEST_F(LumoBasicCompare, ChoiceOutsideItsListShowsAnEmptyText) {
    struct Case {
        int a, b;
        std::string textA, textB;
    };
    // List 19102 has entries 0 and 1, so 3, -1 and the smallest int all lie outside it. That last
    // number is written as a subtraction because 2147483648 does not fit an int before the minus
    // sign applies.
    for (const Case& c : {Case{3, 0, "", Choice(19102, 0)}, Case{-1, 1, "", Choice(19102, 1)},
                          Case{1, -2147483647 - 1, Choice(19102, 1), ""}}) {
        Record project, module;
        project.SetExtChoice28(c.a);
        module.SetExtChoice28(c.b);
        EXPECT_EQ(Strings(Compare(project, module)), Section({ChoiceLine(19055, c.textA, c.textB)}));
    }
    Record project, module;
    project.SetUnit(-1); // low 16 bits 0xFFFF: past the list
    // One line is expected although the units differ: a scaled value whose stored numbers are
    // equal on both sides is not reported.
    EXPECT_EQ(Strings(Compare(project, module)), Section({ChoiceLine(19030, "", Choice(19106, 0))}));
}

// False sets this case apart from a finished comparison without differences, which returns true
// and still appends its two lines.
TEST(LumoBasicCompareAlone, NoRecordToCompareWithAppendsNothing) {
    const Record project;
    std::vector<CString> lines;
    EXPECT_FALSE(project.Compare(0, nullptr, lines, 13));
    EXPECT_TRUE(lines.empty());
}

// The low word of a unit code is the axis unit and the high word the speed unit. Scale kind 1
// formats speeds and kind 2 positions, so 1234 with code 0x10001 reads 123.4 as a position because
// of axis unit 1, not because of rpm.
TEST(LumoBasicCompareAlone, FormatCompareValuesByUnitCodeAndScaleKind) {
    struct Case {
        DWORD unitA, unitB;
        int a, b, scaleKind;
        const char* text;
    };
    // The single-precision row uses 2^24 + 1, the first whole number a float cannot hold. It
    // rounds to 16777216, so a tenth of it reads 1677721.6 where exact arithmetic would give
    // 1677721.7.
    const Case cases[] = {
        {0x10000, 0x10001, 1234, -5, 1, "123.4 vs. -0.5"}, // rpm speeds, whatever the axis unit
        {0x10000, 0x10000, 1234, 5, 2, "1234 vs. 5"},      // rpm does not scale positions
        {0x10001, 0x10002, 1234, 1234, 2, "123.4 vs. 0.01234"},
        {0, 1, 7, 7, 1, "7 vs. 0.07"},
        {2, 3, 7, 7, 1, "0.007 vs. 0.007"},
        {4, 0, 7, 7, 1, " vs. 7"},                                  // no such axis unit
        {1, 1, 16777217, -16777217, 2, "1677721.6 vs. -1677721.6"}, // single precision
        {0x20001, 0x20001, 150, 100, 1, "1.50 vs. 1.00"},           // only speed unit 1 means rpm
    };
    const Record r;
    for (const Case& c : cases)
        EXPECT_EQ(r.FormatCompareValues(c.unitA, c.unitB, c.a, c.b, c.scaleKind).str(), c.text) << c.text;
}

namespace {

// Tells MakeDifferent which values to store and what text to expect. Speed and Position lines join
// label and values with a space, the other two with a colon and a space.
enum class Form { Number, Choice, Speed, Position };
enum class Types { All, Only256, Not256 };

// field is the key for FieldNamed, and list is the resource of the choice names, 0 for forms that
// have none. The order of the rows in the table below is itself part of what is tested.
struct Row {
    const char* field;
    UINT label;
    Form form;
    UINT list;
    Types types;
};

// The compared fields in the report's order, with their labels and forms.
const Row kReportRows[] = {
    {"Unit", 19030, Form::Choice, 19106, Types::All},
    {"PulsePerRev", 19031, Form::Number, 0, Types::All},
    {"TravelPerRev", 19032, Form::Position, 0, Types::All},
    {"UnitMultiplier", 19033, Form::Choice, 19107, Types::All},
    {"SpeedUnit", 19034, Form::Choice, 19122, Types::All},
    {"BasicChoice6", 19035, Form::Choice, 19104, Types::All},
    {"BiasSpeed", 19036, Form::Speed, 0, Types::All},
    {"SpeedLimit", 19037, Form::Speed, 0, Types::All},
    {"AccTime[0]", 19038, Form::Number, 0, Types::All},
    {"AccTime[1]", 19039, Form::Number, 0, Types::All},
    {"AccTime[2]", 19040, Form::Number, 0, Types::All},
    {"AccTime[3]", 19041, Form::Number, 0, Types::All},
    {"DecTime[0]", 19042, Form::Number, 0, Types::All},
    {"DecTime[1]", 19043, Form::Number, 0, Types::All},
    {"DecTime[2]", 19044, Form::Number, 0, Types::All},
    {"DecTime[3]", 19045, Form::Number, 0, Types::All},
    {"BasicTime17", 19046, Form::Number, 0, Types::All},
    {"BasicValue18", 19100, Form::Number, 0, Types::All},
    {"BasicValue19", 19101, Form::Number, 0, Types::All},
    {"UpperLimit", 19047, Form::Position, 0, Types::All},
    {"LowerLimit", 19048, Form::Position, 0, Types::All},
    {"ExtTime42", 19094, Form::Number, 0, Types::Only256},
    {"ExtPosition22", 19049, Form::Position, 0, Types::All},
    {"ExtChoice23", 19050, Form::Choice, 19116, Types::All},
    {"ExtPosition24", 19051, Form::Position, 0, Types::All},
    {"ExtTime25", 19052, Form::Number, 0, Types::All},
    {"ExtPercent26", 19053, Form::Number, 0, Types::All},
    {"ExtChoice28", 19055, Form::Choice, 19102, Types::All},
    {"ExtChoice29", 19056, Form::Choice, 19108, Types::All},
    {"ExtChoice30", 19057, Form::Choice, 19109, Types::All},
    {"ExtChoice32", 19059, Form::Choice, 19111, Types::All},
    {"ExtChoice33", 19060, Form::Choice, 19116, Types::All},
    {"ExtChoice34", 19061, Form::Choice, 19121, Types::All},
    {"ExtChoice35", 19062, Form::Choice, 19112, Types::All},
    {"ExtChoice36", 19063, Form::Choice, 19118, Types::All},
    {"ExtChoice37", 19064, Form::Choice, 19146, Types::All},
    {"ExtPosition38", 19065, Form::Position, 0, Types::All},
    {"ExtChoice39", 19066, Form::Choice, 19119, Types::All},
    {"ExtChoice40", 19067, Form::Choice, 19123, Types::All},
    {"ExtChoice41", 19068, Form::Choice, 13189, Types::All},
    {"ExtChoice42", 19093, Form::Choice, 13190, Types::All},
    {"ExtChoice43", 19097, Form::Choice, 13116, Types::All},
    {"ManualHighSpeed", 19069, Form::Speed, 0, Types::All},
    {"ManualLowSpeed", 19070, Form::Speed, 0, Types::All},
    {"ManualTime46", 19071, Form::Number, 0, Types::All},
    {"ManualTime47", 19072, Form::Number, 0, Types::All},
    {"ManualSpeed48", 19073, Form::Speed, 0, Types::All},
    {"OriginPosition49", 19074, Form::Position, 0, Types::All},
    {"OriginHighSpeed", 19075, Form::Speed, 0, Types::All},
    {"OriginLowSpeed", 19076, Form::Speed, 0, Types::All},
    {"OriginTime52", 19077, Form::Number, 0, Types::All},
    {"OriginTime53", 19078, Form::Number, 0, Types::All},
    {"OriginTime54", 19079, Form::Number, 0, Types::All},
    {"OriginPosition55", 19080, Form::Position, 0, Types::All},
    {"OriginTime56", 19081, Form::Number, 0, Types::All},
    {"OriginChoice57", 19082, Form::Choice, 19113, Types::All},
    {"OriginChoice58", 19083, Form::Choice, 19114, Types::All},
    {"IoChoice59", 19084, Form::Choice, 19120, Types::All},
    {"IoChoice60", 19085, Form::Choice, 19120, Types::All},
    {"IoChoice61", 19086, Form::Choice, 19120, Types::All},
    {"IoChoice62", 19087, Form::Choice, 19120, Types::All},
    {"IoChoice63", 19088, Form::Choice, 19120, Types::All},
    {"IoChoice64", 19089, Form::Choice, 19120, Types::All},
    {"IoChoice65", 19090, Form::Choice, 19120, Types::All},
    {"IoChoice66", 19091, Form::Choice, 19120, Types::Not256},
    {"IoChoice67", 19092, Form::Choice, 19120, Types::Not256},
    {"IoChoice69", 19095, Form::Choice, 19120, Types::Only256},
    {"IoChoice70", 19096, Form::Choice, 19120, Types::Only256},
    {"IoChoice68", 19098, Form::Choice, 19125, Types::All},
};

// Compares two truth values: Only256 agrees with type 256, and Not256 agrees with any other type.
// For Not256 and 13 both sides are false, so the result is true.
bool ComparedFor(Types types, UINT moduleType) {
    return types == Types::All || (types == Types::Only256) == (moduleType == 256);
}

// Sets the row's field of `project` so that it differs from `module`, and gives the values'
// text as the report shows them; both records are on a mm axis.
std::string MakeDifferent(const Row& row, Record& project, Record& module,
                          std::string (*choice)(UINT, size_t)) {
    const FieldAccess& f = FieldNamed(row.field);
    switch (row.form) {
    case Form::Number:
        // Changes the project alone, so the module's default appears in the text. BasicValue18 is
        // expected to show 12345 too, although its place in the block has three bits: the
        // comparison reads the records, not packed images.
        f.set(project, 12345);
        return "12345 vs. " + std::to_string(f.get(module));
    case Form::Speed:
        f.set(project, 12345);
        // Zero on the module's side fixes its text whatever the field's default is. 12345 reads
        // 123.45 as a speed in mm and 1234.5 as a position.
        f.set(module, 0);
        return "123.45 vs. 0.00";
    case Form::Position:
        f.set(project, 12345);
        f.set(module, 0);
        return "1234.5 vs. 0.0";
    case Form::Choice:
        break;
    }
    // Picks 1, or 0 where the module already holds something else, as OriginChoice58 does with its
    // default 1. Both are valid in any of the lists, since the shortest have two entries.
    const int was = f.get(module);
    const int now = was == 0 ? 1 : 0;
    f.set(project, now);
    return choice(row.list, static_cast<size_t>(now)) + " vs. " + choice(row.list, static_cast<size_t>(was));
}

} // namespace

TEST_F(LumoBasicCompare, EachComparedFieldHasItsLabelAndForm) {
    for (UINT moduleType : {13u, 256u})
        for (const Row& row : kReportRows) {
            Record project, module;
            // Both records go to unit 1 because MakeDifferent writes speeds and positions the way
            // a mm axis shows them. In the Unit row the project is then moved on to unit 0.
            project.SetUnit(1);
            module.SetUnit(1);
            const std::string values = MakeDifferent(row, project, module, &Choice);
            std::vector<std::string> expected;
            // A field that the module type leaves out adds nothing here, and the test then expects
            // the no-difference section although the records differ.
            if (ComparedFor(row.types, moduleType)) {
                const bool joined = row.form == Form::Speed || row.form == Form::Position;
                expected.push_back("\t" + Text(row.label) + (joined ? " " : ": ") + values);
            }
            EXPECT_EQ(Strings(Compare(project, module, moduleType)), Section(expected))
                << row.field << ", module type " << moduleType;
        }
}

TEST_F(LumoBasicCompare, EveryDifferenceInReportOrder) {
    for (UINT moduleType : {13u, 256u}) {
        Record project, module;
        // The returned value texts are dropped. The Unit row puts the two sides on different
        // units, so those texts no longer hold, and the test looks at labels and order alone.
        for (const Row& row : kReportRows)
            MakeDifferent(row, project, module, &Choice);
        const std::vector<std::string> lines = Strings(Compare(project, module, moduleType));
        std::vector<UINT> expected;
        for (const Row& row : kReportRows)
            if (ComparedFor(row.types, moduleType))
                expected.push_back(row.label);
        // The three extra lines are the empty line, the count and the closing empty line. The
        // assert also keeps the indexing below within the list.
        ASSERT_EQ(lines.size(), expected.size() + 3);
        for (size_t i = 0; i < expected.size(); ++i) {
            const std::string label = "\t" + Text(expected[i]);
            EXPECT_EQ(lines[i].substr(0, label.size()), label) << i;
            // The character after the label has to be a separator, so a longer label that merely
            // begins with the expected text does not pass.
            EXPECT_TRUE(lines[i][label.size()] == ':' || lines[i][label.size()] == ' ') << lines[i];
        }
        EXPECT_EQ(lines[expected.size() + 1], CountLine(static_cast<int>(expected.size())));
    }
}
