// MFC's module state: current resource handle, application object, and the chain of
// extension libraries; plus the extension-module records of a library's start-up.
#pragma once

#include <vector>

#include "mfc/CString.h"
#include "mfc/CmdTarget.h"
#include "win/Export.h"
#include "win/WinTypes.h"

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

TOVAN_EXPORT AFX_MODULE_STATE* AfxGetModuleState();
TOVAN_EXPORT HINSTANCE AfxGetResourceHandle();
TOVAN_EXPORT void AfxSetResourceHandle(HINSTANCE handle);
TOVAN_EXPORT HINSTANCE AfxGetInstanceHandle();
// The module that holds a resource (a menu or a text by integer identifier): the current
// resource handle first, then the extension libraries of the chain; the current resource
// handle when none holds it.
TOVAN_EXPORT HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type);
TOVAN_EXPORT CWinApp* AfxGetApp();
TOVAN_EXPORT CWnd* AfxGetMainWnd();
TOVAN_EXPORT const char* AfxGetAppName();

TOVAN_EXPORT BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
TOVAN_EXPORT void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

class TOVAN_EXPORT CDynLinkLibrary : public CCmdTarget {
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

class TOVAN_EXPORT CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
  public:
    CWnd* m_pMainWnd = nullptr;
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }
};

class TOVAN_EXPORT CWinApp : public CWinThread {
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
