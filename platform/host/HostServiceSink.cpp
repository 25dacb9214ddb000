#include "HostServiceSink.h"

namespace {
CHostServiceSink g_defaultSink;
CHostServiceSink* g_sink = &g_defaultSink;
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
    g_sink = sink ? sink : &g_defaultSink;
}

CHostServiceSink& CHostServiceSink::Get() {
    return *g_sink;
}
