/*
 * Sets up the module-wide objects when the library is attached and releases the resources and the
 * module record when it is detached. Attach fills the record, the resource holder and the system
 * version, and the accessors at the end hand out pointers to these same static objects. The
 * exported initialisation uses the module record, so it relies on Attach having run.
 */
#include "foundation/LibraryStartup.h"

#include <cstring>

#include "grid/GridApp.h"
#include "mfc/CString.h"
#include "win/WinApi.h"

namespace {
AFX_EXTENSION_MODULE g_extensionModule;
CResourceUtil g_resourceUtil;
OSVERSIONINFOEXW g_osVersion;

const char* const kResourceKey = "ZORU";
const char* const kResourceFile = "TovanDuzozEvadRes.dll";

BOOL Attach(HINSTANCE hInstance) {
    if (!AfxInitExtensionModule(g_extensionModule, hInstance))
        return FALSE;

    // A result of 0 leads to a second try by file name alone. That result is not checked, so
    // missing resources do not make Attach fail.
    if (g_resourceUtil.LoadResource(CString(kResourceKey), CString(kResourceFile)) == 0)
        g_resourceUtil.LoadResource(CString(kResourceFile));

    std::memset(&g_osVersion, 0, sizeof g_osVersion);
    // GetVersionExW reads the size field to tell which structure it was given, so it must be set
    // before the call; the retry offers the shorter one.
    g_osVersion.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXW);
    if (!GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&g_osVersion))) {
        g_osVersion.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
        if (!GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&g_osVersion)))
            return FALSE;
    }

    // Owned by the module chain; destroyed when the extension module terminates.
    new CDynLinkLibrary(g_extensionModule, FALSE);
    return TRUE;
}

BOOL Detach() {
    g_resourceUtil.UnloadResource();
    AfxTermExtensionModule(g_extensionModule, FALSE);
    return TRUE;
}
} // namespace

BOOL DllMain(HINSTANCE hInstance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH)
        return Attach(hInstance);
    if (reason == DLL_PROCESS_DETACH)
        return Detach();
    return TRUE;
}

extern "C" BOOL InitializeNetNemboDuzozEvadDll() {
    // The flag keeps the grid library from being initialised again if it already is.
    if (!GXGetAppState()->m_bInitDone)
        GXInit(0x0B00);
    new CDynLinkLibrary(g_extensionModule, FALSE);
    return AfxGetModuleState()->m_pCurrentWinApp != nullptr;
}

CResourceUtil* GetResourceUtil() {
    return &g_resourceUtil;
}
// The structure reads as zeros until Attach has filled it.
OSVERSIONINFOEXW* GetOSVersionInfo() {
    return &g_osVersion;
}
AFX_EXTENSION_MODULE* GetExtensionModule() {
    return &g_extensionModule;
}
