// What the library told the tool through its host services, for tests: the test-support
// library installs a recording host service sink before any test runs.
#pragma once

#include <vector>

#include "HostServices.h"
#include "mfc/CString.h"
#include "win/WinTypes.h"

namespace hoststandin {

struct StatusBarText {
    UINT pane;
    CString text;
};
const std::vector<StatusBarText>& GetStatusBarLog();
CString GetStatusBarText(UINT pane = 0);
void ClearStatusBarLog();

struct HelpRequest {
    CString keyword;
    POINT point;
};
const std::vector<HelpRequest>& GetHelpRequests();
void ClearHelpRequests();
void SetContextHelpResult(int result);

// Calls of CResourceUtil::LoadResource since the last reset, by form.
struct ResourceLoadLog {
    int keyedCalls = 0;
    int plainCalls = 0;
    int unloadCalls = 0;
};
const ResourceLoadLog& GetResourceLoadLog();
void ResetResourceLoadLog();
// Makes the keyed or the plain form fail whatever is on disk.
void SetResourceLoadFails(bool keyedFails, bool plainFails);
// The language folder name GetLanguageDirectory reports (default "English").
void SetLanguageDirectory(const CString& name);

} // namespace hoststandin
