/*
 * Records what the library reports through its host service sink and returns the results a test
 * has chosen. One sink object holds both the logs and those results, and the hoststandin functions
 * read, clear or set its fields. Clearing a log leaves the chosen results in force.
 */
#include "testing/HostStandIn.h"

namespace {

class CRecordingHostSink : public CHostServiceSink {
  public:
    void StatusBarText(UINT pane, const CString& text) override { status.push_back({pane, text}); }
    int ContextHelp(const CString& keyword, POINT point) override {
        help.push_back({keyword, point});
        return helpResult;
    }
    BOOL ResourceLoad(BOOL keyed) override {
        // A call is counted even when it is set to fail: with `keyedFails`, a keyed load raises
        // `keyedCalls` and returns FALSE.
        ++(keyed ? loadLog.keyedCalls : loadLog.plainCalls);
        return !(keyed ? keyedFails : plainFails);
    }
    void ResourceUnload() override { ++loadLog.unloadCalls; }
    CString LanguageDirectory(const CString&) override { return language; }

    std::vector<hoststandin::StatusBarText> status;
    std::vector<hoststandin::HelpRequest> help;
    int helpResult = 1;
    hoststandin::ResourceLoadLog loadLog;
    bool keyedFails = false;
    bool plainFails = false;
    CString language = "English";
};

// Installed while the program starts, so that every test sees the library's calls; the
// test-support library is linked whole for this.
CRecordingHostSink& Sink() {
    // Built on the first call, so a caller that runs before `g_installed` is initialised still
    // gets an installed sink.
    static CRecordingHostSink* sink = [] {
        auto* s = new CRecordingHostSink; // kept to the end of the process, as the library keeps it
        CHostServiceSink::Set(s);
        return s;
    }();
    return *sink;
}
const bool g_installed = (Sink(), true);

} // namespace

namespace hoststandin {
const std::vector<StatusBarText>& GetStatusBarLog() {
    return Sink().status;
}
CString GetStatusBarText(UINT pane) {
    const auto& status = Sink().status;
    // Searches from the newest entry: after "A" and then "B" in pane 0, the result is "B".
    for (auto it = status.rbegin(); it != status.rend(); ++it)
        if (it->pane == pane)
            return it->text;
    return CString();
}
void ClearStatusBarLog() {
    Sink().status.clear();
}
const std::vector<HelpRequest>& GetHelpRequests() {
    return Sink().help;
}
void ClearHelpRequests() {
    Sink().help.clear();
}
void SetContextHelpResult(int result) {
    Sink().helpResult = result;
}
const ResourceLoadLog& GetResourceLoadLog() {
    return Sink().loadLog;
}
void ResetResourceLoadLog() {
    // Zeroes the three counters; the failure flags stay set.
    Sink().loadLog = ResourceLoadLog{};
}
void SetResourceLoadFails(bool keyedFails, bool plainFails) {
    Sink().keyedFails = keyedFails;
    Sink().plainFails = plainFails;
}
void SetLanguageDirectory(const CString& name) {
    Sink().language = name;
}
} // namespace hoststandin
