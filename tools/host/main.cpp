// A small host: loads the library the way the tool does and runs its main roads.
#include <cstdio>
#include <exception>

#include "TovanDuzozEvad.h"

namespace {

class CHostApp : public CWinApp {
public:
    CHostApp() : CWinApp("Tovan") {}
};

const char* VersionRecordKind(const OSVERSIONINFOEXW* info) {
    return info->dwOSVersionInfoSize == sizeof(OSVERSIONINFOEXW) ? "extended" : "basic";
}

int Run() {
    CHostApp app;
    CFrameWnd mainWnd;
    mainWnd.Create(nullptr, "Tovan", WS_OVERLAPPED, CRect(0, 0, 1024, 768), nullptr, 0);
    app.m_pMainWnd = &mainWnd;

    HINSTANCE library = resources::CreateModule("TovanDuzozEvad");
    if (!DllMain(library, DLL_PROCESS_ATTACH, nullptr)) {
        std::printf("The library did not load.\n");
        return 1;
    }
    const BOOL hasApp = InitializeNetNemboDuzozEvadDll();
    std::printf("Library loaded; application object %s.\n", hasApp ? "found" : "missing");

    CResourceUtil* res = GetResourceUtil();
    if (res->GetResourceHandle())
        std::printf("Resource library: %s\n", res->GetLoadedPath().GetString());
    else
        std::printf("Resource library: not found\n");

    const OSVERSIONINFOEXW* os = GetOSVersionInfo();
    std::printf("Version record: %s, %u.%u build %u\n", VersionRecordKind(os), os->dwMajorVersion,
                os->dwMinorVersion, os->dwBuildNumber);

    DllMain(library, DLL_PROCESS_DETACH, nullptr);
    resources::FreeModule(library);
    app.m_pMainWnd = nullptr;
    std::printf("Library unloaded.\n");
    return 0;
}

} // namespace

int main() {
    // The tool reports a failed load or save; so does this host.
    try {
        return Run();
    } catch (const CException& e) {
        std::fprintf(stderr, "error: %s\n", e.GetMessageText().GetString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
    }
    return 1;
}
