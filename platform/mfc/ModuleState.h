// MFC's module state: current resource handle, application object, and the chain of
// extension libraries; plus the extension-module records of a library's start-up.
#pragma once

#include <vector>

#include "mfc/CString.h"
#include "mfc/CmdTarget.h"
#include "win/WinTypes.h"

#pragma GCC visibility push(default)

#ifndef MAKEINTRESOURCE
#define MAKEINTRESOURCE(i) ((LPCTSTR)(ULONG_PTR)(WORD)(i))
#endif
#ifndef IS_INTRESOURCE
#define IS_INTRESOURCE(p) ((((ULONG_PTR)(p)) >> 16) == 0)
#endif
#ifndef RT_MENU
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_STRING MAKEINTRESOURCE(6)
#endif

class CWinApp;
class CWnd;
class CDynLinkLibrary;

struct AFX_MODULE_STATE {
    CWinApp* m_pCurrentWinApp = nullptr;
    HINSTANCE m_hCurrentInstanceHandle = nullptr;
    HINSTANCE m_hCurrentResourceHandle = nullptr;
    const char* m_lpszCurrentAppName = nullptr;
    std::vector<CDynLinkLibrary*> m_libraryList;
};

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
    CRuntimeClass* pFirstSharedClass = nullptr;
};

AFX_MODULE_STATE* AfxGetModuleState();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE handle);
HINSTANCE AfxGetInstanceHandle();
// The module that holds a resource (a menu or a text by integer identifier): the current
// resource handle first, then the extension libraries of the chain; the current resource
// handle when none holds it.
HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type);
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
const char* AfxGetAppName();

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

class CDynLinkLibrary : public CCmdTarget {
    DECLARE_DYNAMIC(CDynLinkLibrary)
  public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
    ~CDynLinkLibrary() override;
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;

  private:
    AFX_MODULE_STATE* m_pModuleState;
};

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
  public:
    CWnd* m_pMainWnd = nullptr;
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }
};

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
  public:
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }

    const char* m_pszAppName;
    HINSTANCE m_hInstance = nullptr;

  private:
    CString m_appName;
};

namespace afxstandin {

// Makes another module state current (the state a host call runs in); nullptr restores the process state.
void SetCurrentModuleState(AFX_MODULE_STATE* state);
// Makes AfxInitExtensionModule fail.
void SetExtensionInitFails(bool fails);
// Extension libraries of `module` in the chain of `state` (the current one when nullptr).
int CountLibraries(HMODULE module, AFX_MODULE_STATE* state = nullptr);

} // namespace afxstandin

#pragma GCC visibility pop
