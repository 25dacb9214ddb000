/*
 * Checks the string class, the resource string tables and the conversion of text to numbers.
 * CString is tested for counting, cutting, formatting and loading by identifier; the table tests
 * parse resource text from memory and from a temporary file. Tests that need a module make and
 * free their own, and the one that changes the current resource handle puts the saved handle back
 * before it frees its module.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "mfc/Afx.h"

TEST(CString, CountsCharactersNotBytes) {
    // Seven bytes, four characters: the second takes two bytes and the last three. The literal is
    // split because b is a hex digit and would otherwise be read as part of the escape.
    const CString s("a\xC3\xA4"
                    "b\xE6\x97\xA5");
    EXPECT_EQ(s.GetLength(), 4);
    EXPECT_EQ(s.Mid(1, 2), "\xC3\xA4"
                           "b");
    EXPECT_EQ(s.Left(2), "a\xC3\xA4");
    EXPECT_EQ(s.Right(1), "\xE6\x97\xA5");
    EXPECT_EQ(s.Find("b"), 2);
    EXPECT_EQ(s.GetAt(1), U'\u00E4');
    // An index past the end gives 0.
    EXPECT_EQ(s.GetAt(9), 0U);
}

TEST(CString, ExtractionClipsOutOfRangeArguments) {
    const CString s("hello");
    EXPECT_EQ(s.Mid(3, 10), "lo");
    EXPECT_EQ(s.Mid(10), "");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Right(9), "hello");
    EXPECT_EQ(s.Find('z'), -1);
    // The search starts at index 4, and the last l is at 3.
    EXPECT_EQ(s.Find("l", 4), -1);
    EXPECT_EQ(s.ReverseFind('l'), 3);
}

TEST(CString, TrimFormatReplace) {
    CString s(" \t x y \r\n");
    s.Trim();
    EXPECT_EQ(s, "x y");
    CString f;
    // A C format takes a char pointer for %s, so the string is passed through GetString.
    f.Format("%s: %d vs. %d", CString("Speed").GetString(), 150, 100);
    EXPECT_EQ(f, "Speed: 150 vs. 100");
    f.AppendFormat(" %.2f", 1.5);
    EXPECT_EQ(f, "Speed: 150 vs. 100 1.50");
    CString r("a,b,,c");
    // Three commas are replaced, and the commas just inserted are not searched again. The result
    // holds three blanks, which is what Remove then counts.
    EXPECT_EQ(r.Replace(",", ", "), 3);
    EXPECT_EQ(r, "a, b, , c");
    EXPECT_EQ(r.Remove(' '), 3);
}

TEST(CString, LoadStringUsesTheCurrentResourceHandle) {
    HINSTANCE mod = resources::CreateModule("test");
    resources::AddString(mod, 500, "from module");
    const HINSTANCE saved = AfxGetResourceHandle();
    CString s;
    AfxSetResourceHandle(nullptr);
    EXPECT_FALSE(s.LoadString(500));
    AfxSetResourceHandle(mod);
    EXPECT_TRUE(s.LoadString(500));
    EXPECT_EQ(s, "from module");
    // Restored before the module is freed, so the current handle does not name a module that is
    // gone.
    AfxSetResourceHandle(saved);
    resources::FreeModule(mod);
}

// Results around and beyond the first formatting buffer, with multi-byte characters on its
// edge, and arguments taken from the text being replaced or appended to.
TEST(CString, FormatLongResults) {
    std::string pattern;
    while (pattern.size() < 6000)
        pattern += "x\xC3\xA4";
    // With "<" and ">42" around it, 507 bytes of text make a result of 511 bytes.
    for (const size_t n : {0u, 505u, 506u, 507u, 508u, 509u, 510u, 600u, 5000u}) {
        SCOPED_TRACE(n);
        // The cut is in bytes, and a pattern of three bytes holds two characters: at 506, 509 and
        // 5000 the text ends in the middle of one.
        const std::string text = pattern.substr(0, n);
        CString f;
        f.Format("<%s>%d", text.c_str(), 42);
        EXPECT_EQ(f.str(), "<" + text + ">42");
        f.AppendFormat("%s|", text.c_str());
        EXPECT_EQ(f.str(), "<" + text + ">42" + text + "|");
        CString self(text);
        // Both arguments point into the string being replaced, so its old text must last until the
        // result is built.
        self.Format("%s-%s", self.GetString(), self.GetString());
        EXPECT_EQ(self.str(), text + "-" + text);
        self.AppendFormat("%s", self.GetString());
        EXPECT_EQ(self.str(), text + "-" + text + text + "-" + text);
    }
}

TEST(ResourceTable, ParsesTheTextFormat) {
    HINSTANCE mod = resources::CreateModule("parse");
    // The count covers entries only: the comment and the blank line are skipped, and the carriage
    // return is dropped from the second text.
    EXPECT_EQ(resources::ParseInto(mod, "# comment\n\n10\tone\\ntwo\n11\ttab\\there\r\n"), 2);
    ASSERT_NE(resources::FindString(mod, 10), nullptr);
    EXPECT_EQ(*resources::FindString(mod, 10), "one\ntwo");
    EXPECT_EQ(*resources::FindString(mod, 11), "tab\there");
    EXPECT_EQ(resources::FindString(mod, 12), nullptr);
    EXPECT_EQ(resources::ParseInto(mod, "x1\tbad\n"), -1);
    resources::FreeModule(mod);
}

// A resource file that cannot serve is refused, and the refusal names the file and, for a line
// that is no entry, the first such line.
TEST(ResourceTable, AFileThatCannotServeIsRefusedNamingFileAndLine) {
    const std::string path = testing::TempDir() + "refused.res";
    const struct {
        const char* content; // nullptr: no file at all
        std::string problem;
    } cases[] = {
        {"", "'" + path + "' holds no resource entries"},
        {"# only a comment\n\n", "'" + path + "' holds no resource entries"},
        {"10\tone\n# comment\nx1\tbad\n12\tthree\nx2\n", path + ":3: not a resource entry: 'x1\\tbad'"},
        {"10\tone\r\n11 no tab\r\n", path + ":2: not a resource entry: '11 no tab'"},
        {"menu 7\n    popup Cells\n        eleven Text\n",
         path + ":3: not a resource entry: '        eleven Text'"},
        {"dialog 7\tX\n    rect 0 0 10\n", path + ":2: not a resource entry: '    rect 0 0 10'"},
        {nullptr, "'" + path + "' cannot be read"},
    };
    for (const auto& c : cases) {
        // Removes the previous case's file, so the case without content finds none.
        std::remove(path.c_str());
        if (c.content) {
            std::ofstream out(path, std::ios::binary);
            out << c.content;
        }
        // A starting value that success has to clear and a refusal has to replace.
        std::string problem = "untouched";
        EXPECT_EQ(resources::LoadModuleFile(path, &problem), nullptr) << c.problem;
        EXPECT_EQ(problem, c.problem);
    }

    {
        std::ofstream out(path, std::ios::binary);
        out << "# one entry\n10\tone\n";
    }
    std::string problem = "untouched";
    HINSTANCE loaded = resources::LoadModuleFile(path, &problem);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(*resources::FindString(loaded, 10), "one");
    resources::FreeModule(loaded);
    std::remove(path.c_str());

    int line = 0;
    HINSTANCE lines = resources::CreateModule("lines");
    EXPECT_EQ(resources::ParseInto(lines, "10\tok\n\n# c\n    orphan\n", &line), -1);
    // The indented line has no block above it to belong to, and the three lines before it are
    // counted.
    EXPECT_EQ(line, 4);
    resources::FreeModule(lines);
}

TEST(TChar, NumbersFromTextAsWindowsReadsThem) {
    EXPECT_EQ(_tstoi("12x"), 12);
    EXPECT_EQ(_tstoi("x12"), 0);
    EXPECT_EQ(_tstoi(" -3"), -3);
    // A number too large for an int stops at the largest one.
    EXPECT_EQ(_tstoi("99999999999"), 2147483647);
    EXPECT_EQ(_tstof("abc"), 0.0);
    EXPECT_EQ(_tstof("1.5e2"), 150.0);
}
