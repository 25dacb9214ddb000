/*
 * Builds one tab-indented comparison line from a caller's prefix, a label loaded from resources
 * and two values, and appends it to the list. With prefix "A", label "Mode" and values 1 and 2,
 * the line reads "A Mode: 1 vs. 2" after the tab.
 */
#include "lumo/data/PrefixedVerifyLines.h"

#include "foundation/VerifyLines.h"

namespace verify {

namespace {
CString Label(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}
} // namespace

void AddPrefixedNumber(std::vector<CString>& lines, const CString& prefix, UINT labelId, int a, int b) {
    CString line;
    line.Format("\t%s %s: %d vs. %d", prefix.GetString(), Label(labelId).GetString(), a, b);
    lines.push_back(line);
}

void AddPrefixedChoice(std::vector<CString>& lines, const CString& prefix, UINT labelId, UINT listId, int a, int b) {
    CString line;
    line.Format("\t%s %s: %s vs. %s", prefix.GetString(), Label(labelId).GetString(),
                ChoiceText(listId, a).GetString(), ChoiceText(listId, b).GetString());
    lines.push_back(line);
}

} // namespace verify
