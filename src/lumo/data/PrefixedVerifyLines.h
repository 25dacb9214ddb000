// Verify line forms that put a text of the caller's before the label: "\t%s %s: ...".
// The Lumo common parameters pass an empty text, so their lines start with a tab and a blank.
// Like the shared forms, labels and choice lists load from MFC's current resource handle.
#pragma once

#include <vector>

#include "mfc/CString.h"

namespace verify {

// "\t%s %s: %d vs. %d"
void AddPrefixedNumber(std::vector<CString>& lines, const CString& prefix, UINT labelId, int a, int b);
// "\t%s %s: %s vs. %s" with the two choice texts of list `listId` (ChoiceText).
void AddPrefixedChoice(std::vector<CString>& lines, const CString& prefix, UINT labelId, UINT listId, int a, int b);

} // namespace verify
