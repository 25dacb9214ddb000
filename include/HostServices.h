// The tool's free functions and the companion libraries' services the library calls.
// What they report goes to the host service sink.
#pragma once

#include "HostServiceSink.h"
#include "mfc/CString.h"
#include "win/Export.h"
#include "win/WinTypes.h"

TOVAN_EXPORT void SetStatusBarText(UINT pane, CString text);

class TOVAN_EXPORT CDeviceInterface {
  public:
    virtual ~CDeviceInterface() = default;
    // Non-zero when `text` is an acceptable initial value of the IEC type `typeName`.
    virtual int CheckBasicInitValue(const CString& typeName, const CString& text, int flags);
};

class TOVAN_EXPORT CMotionInterfaceForChild {
  public:
    virtual ~CMotionInterfaceForChild() = default;
    CDeviceInterface* GetDeviceInterface() { return &m_device; }

  private:
    CDeviceInterface m_device;
};

class TOVAN_EXPORT CZephContextHelp {
  public:
    static int ShowContextHelp(const CString& keyword, POINT point);
};

// The resource library's holder. Loads the data of the named library from the folder the
// environment setting TOVAN_RESOURCE_DIR names or, without it, from the library's own folder
// and then from the installed data folder: the first of these that holds the file.
class TOVAN_EXPORT CResourceUtil {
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
    // Why the file found was not taken, naming it (and the line it could not read); empty when
    // it was taken or none was found.
    CString GetLoadProblem() const { return m_problem; }

  private:
    int LoadFirstFound(const CString& fileName);

    HINSTANCE m_handle = nullptr;
    CString m_path;
    CString m_problem;
};
