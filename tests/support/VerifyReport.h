// Helpers for tests of a record's verify lines: resource texts as plain strings, the entry of
// a choice list, and the lines a comparison appends.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ResourceText.h"
#include "mfc/CString.h"

namespace testsupport {

inline std::string ResourceString(UINT id) {
    return LoadResourceText(id).str();
}

// Entry `index` of the "\n"-separated list `list`.
inline std::string ChoiceEntry(UINT list, int index) {
    std::string text = ResourceString(list);
    for (int i = 0; i < index; ++i)
        text = text.substr(text.find('\n') + 1);
    return text.substr(0, text.find('\n'));
}

// The resource format `id` filled with one integer.
inline std::string FormattedText(UINT id, int n) {
    CString text;
    text.Format(ResourceString(id).c_str(), n);
    return text.str();
}

inline std::vector<std::string> Strings(const std::vector<CString>& lines) {
    std::vector<std::string> out;
    for (const CString& l : lines)
        out.push_back(l.str());
    return out;
}

// The lines `project.Compare(&module, lines)` appends; the comparison must report TRUE.
template <class Record> std::vector<std::string> CompareLines(const Record& project, const Record& module) {
    std::vector<CString> lines;
    EXPECT_TRUE(project.Compare(&module, lines));
    return Strings(lines);
}

// A report's lines for these differences: then an empty line and the count line (format
// `countId` with their number), or the no-difference line `noDifferenceId` when there are
// none; then an empty line.
inline std::vector<std::string> Section(std::vector<std::string> differences, UINT countId,
                                        UINT noDifferenceId) {
    const int count = static_cast<int>(differences.size());
    if (count == 0) {
        differences.push_back(ResourceString(noDifferenceId));
    } else {
        differences.push_back("");
        differences.push_back(FormattedText(countId, count));
    }
    differences.push_back("");
    return differences;
}

} // namespace testsupport
