/*
 * Connects the host-side service calls to the current CHostServiceSink and does the work that
 * needs no host itself. Status text, help requests and language folders go straight to the sink.
 * Resource loading asks the sink first, then looks for a data file in a list of folders and keeps
 * its module handle until UnloadResource or the destructor. The check of LREAL literals stands
 * alone and uses no shared state.
 */
#include "HostServices.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "mfc/ResourceTable.h"

namespace {
// The folder of the binary this code is linked into (the library, or a test program).
std::string OwnFolder() {
    Dl_info info{};
    // Looks up the binary that contains this very function, so inside a shared library the result
    // is the library's folder and not the program's.
    if (dladdr(reinterpret_cast<void*>(&OwnFolder), &info) == 0 || info.dli_fname == nullptr)
        return ".";
    std::string path = info.dli_fname;
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// A resource library's data file: its name with ".dll" replaced by ".res".
std::string DataFileName(const CString& fileName) {
    std::string name = fileName.str();
    // The test is case-sensitive and needs a name before the suffix: "abc.dll" gives "abc.res",
    // "abc.DLL" gives "abc.DLL.res".
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dll") == 0)
        name.resize(name.size() - 4);
    return name + ".res";
}

// Refuses any slash, so the lookup stays directly inside the searched folders.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}
} // namespace

void SetStatusBarText(UINT pane, CString text) {
    CHostServiceSink::Get().StatusBarText(pane, text);
}

int CDeviceInterface::CheckBasicInitValue(const CString& typeName, const CString& text, int) {
    // Other types also give 0, the same result as a malformed literal.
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
    // Accepts "5." and ".5" but not a lone "." or sign.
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
    // Anything left over fails, such as the second point in "1.2.3".
    if (i != s.size())
        return 0;
    errno = 0;
    const double v = std::strtod(s.c_str(), nullptr);
    // Only overflow is refused: "1e400" becomes infinite and gives 0, while "1e-400" also sets
    // ERANGE but stays finite and gives 1.
    return (errno == ERANGE && std::isinf(v)) || std::isinf(v) ? 0 : 1;
}

int CZephContextHelp::ShowContextHelp(const CString& keyword, POINT point) {
    return CHostServiceSink::Get().ContextHelp(keyword, point);
}

CResourceUtil::~CResourceUtil() {
    UnloadResource();
}

int CResourceUtil::LoadResource(const CString&, const CString& fileName) {
    // The sink is asked even when a module is already loaded; a loaded one is kept and reported as
    // 1 whatever the sink answers or the file name is.
    if (!CHostServiceSink::Get().ResourceLoad(TRUE) || m_handle)
        return m_handle ? 1 : 0;
    return LoadFirstFound(fileName);
}

int CResourceUtil::LoadResource(const CString& fileName) {
    if (!CHostServiceSink::Get().ResourceLoad(FALSE) || m_handle)
        return m_handle ? 1 : 0;
    return LoadFirstFound(fileName);
}

int CResourceUtil::LoadFirstFound(const CString& fileName) {
    const std::string name = DataFileName(fileName);
    if (!IsPlainFileName(name))
        return 0;
    std::vector<std::string> folders;
    const char* setting = std::getenv("TOVAN_RESOURCE_DIR");
    // A non-empty setting replaces the default folders, with no fallback to them.
    if (setting && *setting) {
        folders.push_back(setting);
    } else {
        const std::string own = OwnFolder();
        folders.push_back(own);
        // The install layout puts the data folder at this path from the library's folder, so an
        // installed tree finds its data wherever its prefix was moved to.
        folders.push_back(own + "/" TOVAN_DATA_DIR_FROM_LIBRARY);
        folders.push_back(TOVAN_INSTALLED_DATA_DIR);
    }
    for (const std::string& folder : folders) {
        const std::string path = std::filesystem::path(folder + "/" + name).lexically_normal().string();
        std::error_code error;
        // A missing or unreadable path moves on to the next folder. The first regular file found
        // ends the search, even if loading it fails; m_problem then keeps the loader's message.
        if (!std::filesystem::is_regular_file(path, error))
            continue;
        std::string problem;
        m_handle = resources::LoadModuleFile(path, &problem);
        if (m_handle)
            m_path = path.c_str();
        m_problem = problem.c_str();
        return m_handle ? 1 : 0;
    }
    return 0;
}

void CResourceUtil::UnloadResource() {
    // The sink is told on every call, including the destructor's, even if nothing was loaded.
    CHostServiceSink::Get().ResourceUnload();
    if (m_handle)
        resources::FreeModule(m_handle);
    m_handle = nullptr;
    m_path.Empty();
    m_problem.Empty();
}

CString CResourceUtil::GetLanguageDirectory(const CString& key) const {
    return CHostServiceSink::Get().LanguageDirectory(key);
}
