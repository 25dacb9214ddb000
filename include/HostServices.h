// The tool's free functions and the companion libraries' services the library calls.
#pragma once

#include <vector>

#include "mfc/CString.h"
#include "win/WinTypes.h"

void SetStatusBarText(UINT pane, CString text);

class CDeviceInterface {
public:
    virtual ~CDeviceInterface() = default;
    // Non-zero when `text` is an acceptable initial value of the IEC type `typeName`.
    virtual int CheckBasicInitValue(const CString& typeName, const CString& text, int flags);
};

class CMotionInterfaceForChild {
public:
    virtual ~CMotionInterfaceForChild() = default;
    CDeviceInterface* GetDeviceInterface() { return &m_device; }

private:
    CDeviceInterface m_device;
};

class CZephContextHelp {
public:
    static int ShowContextHelp(const CString& keyword, POINT point);
};

// The resource library's holder. Loads the data of the named library from the library's
// own folder, or from the folder the environment setting TOVAN_RESOURCE_DIR names.
class CResourceUtil {
public:
    CResourceUtil() = default;
    ~CResourceUtil();
    CResourceUtil(const CResourceUtil&) = delete;
    CResourceUtil& operator=(const CResourceUtil&) = delete;

    int LoadResource(const CString& key, const CString& fileName);
    int LoadResource(const CString& fileName);
    void UnloadResource();
    HINSTANCE GetResourceHandle() const { return m_handle; }
    CString GetLanguageDirectory(const CString& key) const;
    // The file the loaded data came from (empty when nothing is loaded).
    CString GetLoadedPath() const { return m_path; }

private:
    HINSTANCE m_handle = nullptr;
    CString m_path;
};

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
