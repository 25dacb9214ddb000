#include "HostServices.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <string>

#include "mfc/ResourceTable.h"

namespace {
std::vector<hoststandin::StatusBarText> g_status;
std::vector<hoststandin::HelpRequest> g_help;
int g_helpResult = 1;
hoststandin::ResourceLoadLog g_loadLog;
bool g_keyedFails = false;
bool g_plainFails = false;
CString g_language = "English";

// The folder of the binary this code is linked into (the library, or a test program).
std::string OwnFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OwnFolder), &info) == 0 || info.dli_fname == nullptr)
        return ".";
    std::string path = info.dli_fname;
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// A resource library's data file: its name with ".dll" replaced by ".res".
std::string DataFileName(const CString& fileName) {
    std::string name = fileName.str();
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dll") == 0)
        name.resize(name.size() - 4);
    return name + ".res";
}

bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}
} // namespace

namespace hoststandin {
const std::vector<StatusBarText>& GetStatusBarLog() { return g_status; }
CString GetStatusBarText(UINT pane) {
    for (auto it = g_status.rbegin(); it != g_status.rend(); ++it)
        if (it->pane == pane)
            return it->text;
    return CString();
}
void ClearStatusBarLog() { g_status.clear(); }
const std::vector<HelpRequest>& GetHelpRequests() { return g_help; }
void ClearHelpRequests() { g_help.clear(); }
void SetContextHelpResult(int result) { g_helpResult = result; }
const ResourceLoadLog& GetResourceLoadLog() { return g_loadLog; }
void ResetResourceLoadLog() { g_loadLog = ResourceLoadLog{}; }
void SetResourceLoadFails(bool keyedFails, bool plainFails) {
    g_keyedFails = keyedFails;
    g_plainFails = plainFails;
}
void SetLanguageDirectory(const CString& name) { g_language = name; }
} // namespace hoststandin

void SetStatusBarText(UINT pane, CString text) { g_status.push_back({pane, text}); }

int CDeviceInterface::CheckBasicInitValue(const CString& typeName, const CString& text, int) {
    if (typeName != "LREAL")
        return 0;
    // A decimal floating-point literal: sign, digits with at most one point, optional exponent.
    const std::string s = CString(text).Trim().str();
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            ++digits;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        size_t expDigits = 0;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            ++expDigits;
        if (expDigits == 0)
            return 0;
    }
    if (i != s.size())
        return 0;
    errno = 0;
    const double v = std::strtod(s.c_str(), nullptr);
    return (errno == ERANGE && std::isinf(v)) || std::isinf(v) ? 0 : 1;
}

int CZephContextHelp::ShowContextHelp(const CString& keyword, POINT point) {
    g_help.push_back({keyword, point});
    return g_helpResult;
}

CResourceUtil::~CResourceUtil() { UnloadResource(); }

int CResourceUtil::LoadResource(const CString& key, const CString& fileName) {
    ++g_loadLog.keyedCalls;
    (void)key;
    if (g_keyedFails || m_handle)
        return m_handle ? 1 : 0;
    const std::string name = DataFileName(fileName);
    if (!IsPlainFileName(name))
        return 0;
    const char* setting = std::getenv("TOVAN_RESOURCE_DIR");
    const std::string folder = (setting && *setting) ? setting : OwnFolder();
    const std::string path = folder + "/" + name;
    m_handle = resources::LoadModuleFile(path);
    if (m_handle)
        m_path = path.c_str();
    return m_handle ? 1 : 0;
}

int CResourceUtil::LoadResource(const CString& fileName) {
    ++g_loadLog.plainCalls;
    if (g_plainFails || m_handle)
        return m_handle ? 1 : 0;
    const std::string name = DataFileName(fileName);
    if (!IsPlainFileName(name))
        return 0;
    const std::string path = OwnFolder() + "/" + name;
    m_handle = resources::LoadModuleFile(path);
    if (m_handle)
        m_path = path.c_str();
    return m_handle ? 1 : 0;
}

void CResourceUtil::UnloadResource() {
    ++g_loadLog.unloadCalls;
    if (m_handle)
        resources::FreeModule(m_handle);
    m_handle = nullptr;
    m_path.Empty();
}

CString CResourceUtil::GetLanguageDirectory(const CString&) const { return g_language; }
