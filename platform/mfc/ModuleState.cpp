/*
 * Holds the process's module state and a pointer to the current one, from which the global Afx
 * functions answer. A library's start-up calls AfxInitExtensionModule to fill its record, then
 * creates a CDynLinkLibrary that copies the handles and joins the current state's chain. Resource
 * searches walk that chain, and AfxTermExtensionModule removes the library's entries again. A
 * CWinApp registers itself on construction and withdraws on destruction.
 */
#include "mfc/ModuleState.h"

#include <algorithm>

#include "mfc/ResourceTable.h"
#include "mfc/StandInInternals.h"

namespace {
// Kept for the whole process: extension-library entries live in it until the process ends.
AFX_MODULE_STATE& ProcessState() {
    static auto* state = new AFX_MODULE_STATE();
    return *state;
}
AFX_MODULE_STATE* g_current = &ProcessState();
bool g_initFails = false;
// Starts with the process state alone. Any further state must be added to this list, or the
// clean-up in AfxTermExtensionModule and ~CWinApp does not reach it.
std::vector<AFX_MODULE_STATE*>& KnownStates() {
    static auto* states = new std::vector<AFX_MODULE_STATE*>{&ProcessState()};
    return *states;
}
} // namespace

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace afxstate {
// Returns a reference to the pointer itself, so assigning to the result switches the current
// state.
AFX_MODULE_STATE*& CurrentModuleState() {
    return g_current;
}
AFX_MODULE_STATE& ProcessModuleState() {
    return ProcessState();
}
std::vector<AFX_MODULE_STATE*>& KnownModuleStates() {
    return KnownStates();
}
bool& ExtensionInitFails() {
    return g_initFails;
}
} // namespace afxstate

AFX_MODULE_STATE* AfxGetModuleState() {
    return g_current;
}
HINSTANCE AfxGetResourceHandle() {
    return g_current->m_hCurrentResourceHandle;
}
void AfxSetResourceHandle(HINSTANCE handle) {
    g_current->m_hCurrentResourceHandle = handle;
}
HINSTANCE AfxGetInstanceHandle() {
    return g_current->m_hCurrentInstanceHandle;
}
HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type) {
    // Takes back the integer that MAKEINTRESOURCE put into the pointer, so 130 comes out as 130.
    // `holds` rejects real string names before this value is used.
    const auto id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name));
    auto holds = [&](HINSTANCE module) {
        if (module == nullptr || !IS_INTRESOURCE(name))
            return false;
        if (type == RT_MENU)
            return resources::FindMenu(module, id) != nullptr;
        if (type == RT_STRING)
            return resources::FindString(module, id) != nullptr;
        return false;
    };
    if (holds(g_current->m_hCurrentResourceHandle))
        return g_current->m_hCurrentResourceHandle;
    // Libraries are asked in the order they joined, so the earliest one wins when several hold the
    // same id.
    for (const CDynLinkLibrary* l : g_current->m_libraryList)
        if (holds(l->m_hResource))
            return l->m_hResource;
    return g_current->m_hCurrentResourceHandle;
}
CWinApp* AfxGetApp() {
    return g_current->m_pCurrentWinApp;
}
CWnd* AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app ? app->GetMainWnd() : nullptr;
}
const char* AfxGetAppName() {
    return g_current->m_lpszCurrentAppName ? g_current->m_lpszCurrentAppName : "";
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
    // A simulated failure leaves the module record unchanged.
    if (g_initFails)
        return FALSE;
    state.hModule = module;
    state.hResource = module;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL) {
    // The chain entries of this module are destroyed with it, in every module state that holds one.
    for (AFX_MODULE_STATE* s : KnownStates()) {
        // Entries are collected first because deleting one runs ~CDynLinkLibrary, which erases it
        // from the very list being walked. They are freed with delete, so they must have been
        // created with new.
        std::vector<CDynLinkLibrary*> mine;
        for (CDynLinkLibrary* l : s->m_libraryList)
            if (l->m_hModule == state.hModule)
                mine.push_back(l);
        for (CDynLinkLibrary* l : mine)
            delete l;
    }
    state.bInitialized = FALSE;
}

// Copies the handles out of the record, so AfxInitExtensionModule has to run first.
CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(system), m_pModuleState(g_current) {
    m_pModuleState->m_libraryList.push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
    // Uses the state remembered at construction, since another one may be current by now.
    auto& list = m_pModuleState->m_libraryList;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

CWinApp::CWinApp(const char* appName) : m_appName(appName ? appName : "") {
    // Points into m_appName's buffer, so it is valid only while that string lives unchanged.
    m_pszAppName = m_appName.GetString();
    g_current->m_pCurrentWinApp = this;
    g_current->m_lpszCurrentAppName = m_pszAppName;
}

CWinApp::~CWinApp() {
    // Checks every known state, as the current one may have changed since construction. The name
    // is cleared too because its buffer dies with this object; a state that has since registered
    // another application is left alone.
    for (AFX_MODULE_STATE* s : KnownStates())
        if (s->m_pCurrentWinApp == this) {
            s->m_pCurrentWinApp = nullptr;
            s->m_lpszCurrentAppName = nullptr;
        }
}
