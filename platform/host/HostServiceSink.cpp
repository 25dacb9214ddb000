#include "HostServiceSink.h"

namespace {
// Never destroyed: the library's resource holder, a global of its own, reports its unload here
// when the process ends, after this file's globals may be gone.
CHostServiceSink& DefaultSink() {
    static auto* sink = new CHostServiceSink();
    return *sink;
}
CHostServiceSink* g_sink = nullptr; // the default sink
} // namespace

void CHostServiceSink::StatusBarText(UINT, const CString&) {}

int CHostServiceSink::ContextHelp(const CString&, POINT) {
    return 1;
}

BOOL CHostServiceSink::ResourceLoad(BOOL) {
    return TRUE;
}

void CHostServiceSink::ResourceUnload() {}

CString CHostServiceSink::LanguageDirectory(const CString&) {
    return "English";
}

void CHostServiceSink::Set(CHostServiceSink* sink) {
    g_sink = sink;
}

CHostServiceSink& CHostServiceSink::Get() {
    return g_sink ? *g_sink : DefaultSink();
}
