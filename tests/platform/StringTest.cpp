#include <gtest/gtest.h>

#include "mfc/Afx.h"

TEST(CString, CountsCharactersNotBytes) {
    const CString s("a\xC3\xA4"
                    "b\xE6\x97\xA5");
    EXPECT_EQ(s.GetLength(), 4);
    EXPECT_EQ(s.Mid(1, 2), "\xC3\xA4"
                           "b");
    EXPECT_EQ(s.Left(2), "a\xC3\xA4");
    EXPECT_EQ(s.Right(1), "\xE6\x97\xA5");
    EXPECT_EQ(s.Find("b"), 2);
    EXPECT_EQ(s.GetAt(1), U'\u00E4');
    EXPECT_EQ(s.GetAt(9), 0U);
}

TEST(CString, ExtractionClipsOutOfRangeArguments) {
    const CString s("hello");
    EXPECT_EQ(s.Mid(3, 10), "lo");
    EXPECT_EQ(s.Mid(10), "");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Right(9), "hello");
    EXPECT_EQ(s.Find('z'), -1);
    EXPECT_EQ(s.Find("l", 4), -1);
    EXPECT_EQ(s.ReverseFind('l'), 3);
}

TEST(CString, TrimFormatReplace) {
    CString s(" \t x y \r\n");
    s.Trim();
    EXPECT_EQ(s, "x y");
    CString f;
    f.Format("%s: %d vs. %d", CString("Speed").GetString(), 150, 100);
    EXPECT_EQ(f, "Speed: 150 vs. 100");
    f.AppendFormat(" %.2f", 1.5);
    EXPECT_EQ(f, "Speed: 150 vs. 100 1.50");
    CString r("a,b,,c");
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
        const std::string text = pattern.substr(0, n);
        CString f;
        f.Format("<%s>%d", text.c_str(), 42);
        EXPECT_EQ(f.str(), "<" + text + ">42");
        f.AppendFormat("%s|", text.c_str());
        EXPECT_EQ(f.str(), "<" + text + ">42" + text + "|");
        CString self(text);
        self.Format("%s-%s", self.GetString(), self.GetString());
        EXPECT_EQ(self.str(), text + "-" + text);
        self.AppendFormat("%s", self.GetString());
        EXPECT_EQ(self.str(), text + "-" + text + text + "-" + text);
    }
}

TEST(ResourceTable, ParsesTheTextFormat) {
    HINSTANCE mod = resources::CreateModule("parse");
    EXPECT_EQ(resources::ParseInto(mod, "# comment\n\n10\tone\\ntwo\n11\ttab\\there\r\n"), 2);
    ASSERT_NE(resources::FindString(mod, 10), nullptr);
    EXPECT_EQ(*resources::FindString(mod, 10), "one\ntwo");
    EXPECT_EQ(*resources::FindString(mod, 11), "tab\there");
    EXPECT_EQ(resources::FindString(mod, 12), nullptr);
    EXPECT_EQ(resources::ParseInto(mod, "x1\tbad\n"), -1);
    resources::FreeModule(mod);
}

TEST(TChar, NumbersFromTextAsWindowsReadsThem) {
    EXPECT_EQ(_tstoi("12x"), 12);
    EXPECT_EQ(_tstoi("x12"), 0);
    EXPECT_EQ(_tstoi(" -3"), -3);
    EXPECT_EQ(_tstoi("99999999999"), 2147483647);
    EXPECT_EQ(_tstof("abc"), 0.0);
    EXPECT_EQ(_tstof("1.5e2"), 150.0);
}
