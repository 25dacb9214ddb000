// Loads the installed library as the tool does, creates a Lumo module, packs its basic block
// and hands it back, using only what the library exports. Usage: tovan-consumer DATA_FOLDER,
// the folder the resource data must come from. Built with TOVAN_PACKAGE_VERSION, the version
// the package was found as.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TovanDuzozEvad.h"
#include "TovanDuzozEvadVersion.h"

namespace {

template <class T> T* Create() {
    return static_cast<T*>(RUNTIME_CLASS(T)->CreateObject());
}

bool SameFolder(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

int Check(const std::string& dataFolder) {
    CWinApp app("Tovan");
    CFrameWnd mainWnd;
    mainWnd.Create(nullptr, "Tovan", WS_OVERLAPPED, CRect(0, 0, 1024, 768), nullptr, 0);
    app.m_pMainWnd = &mainWnd;

    HINSTANCE library = resources::CreateModule("TovanDuzozEvad");
    const BOOL started = DllMain(library, DLL_PROCESS_ATTACH, nullptr) && InitializeNetNemboDuzozEvadDll();
    if (!started) {
        std::printf("the library did not start\n");
        return 1;
    }
    int failures = 0;
    std::printf("headers of version %d.%d.%d (%s), package %s\n", TOVAN_VERSION_MAJOR, TOVAN_VERSION_MINOR,
                TOVAN_VERSION_PATCH, TOVAN_VERSION, TOVAN_PACKAGE_VERSION);
    if (std::string(TOVAN_VERSION) != TOVAN_PACKAGE_VERSION) {
        std::printf("the headers' version is not the package's\n");
        ++failures;
    }
    {
        CLumoDuzozEvadModuleFactory factory;
        CAbstractParamInterface& tool = factory;
        CModuleConfig config;
        config.AxisNum = 2;
        config.GetModuleBasicInfo()->SetName("LUMO_C");
        config.GetModuleBasicInfo()->SetModuleType(13);
        config.GetModuleBasicInfo()->SetVersion(0x317);
        std::unique_ptr<CLumoAxisParameterDoc> doc(Create<CLumoAxisParameterDoc>());

        // A document holds the resource library as MFC's resource handle while it lives.
        const HINSTANCE res = AfxGetResourceHandle();
        const std::string loaded = resources::GetModuleName(res);
        const std::string* name = resources::FindString(res, 1);
        std::printf("resource data: %s\n", loaded.empty() ? "not found" : loaded.c_str());
        if (!name || *name != "TovanDuzozEvadRes" ||
            !SameFolder(std::filesystem::path(loaded).parent_path().string(), dataFolder)) {
            std::printf("the resource data was not found in %s\n", dataFolder.c_str());
            ++failures;
        }

        tool.SetModuleConfig(&config, 0);
        tool.SetDLLDocPointer(doc.get(), &config, 0, PARAM_KIND_BASIC);
        const size_t size = static_cast<size_t>(tool.GetParamSize(PARAM_KIND_BASIC, doc.get()));
        std::vector<BYTE> block(size), again(size);
        const BOOL packed = size > 0 && tool.GetPLCParam(PARAM_KIND_BASIC, doc.get(), block.data(), 1, 0);
        // Upload the packed block into the document and pack it again: the same bytes come back.
        const BOOL moved = packed && tool.SetPLCParam(PARAM_KIND_BASIC, doc.get(), block.data(), 1, 0) &&
                           tool.GetPLCParam(PARAM_KIND_BASIC, doc.get(), again.data(), 1, 0) &&
                           again == block;
        std::printf("basic block of axis 2: %zu bytes, %s\n", size,
                    moved ? "packed and read back" : "NOT MOVED");
        failures += moved ? 0 : 1;
        tool.ClearModuleConfig(nullptr, 1);
    }

    // An archive error thrown in the library is caught here by its type.
    try {
        CMemFile empty;
        CArchive ar(&empty, CArchive::load);
        CString text;
        ar >> text;
        std::printf("reading past the end did not throw\n");
        ++failures;
    } catch (const CArchiveException& e) {
        std::printf("reading past the end: %s\n",
                    e.m_cause == CArchiveException::endOfFile ? "end of file" : "OTHER");
        failures += e.m_cause == CArchiveException::endOfFile ? 0 : 1;
    }

    DllMain(library, DLL_PROCESS_DETACH, nullptr);
    resources::FreeModule(library);
    app.m_pMainWnd = nullptr;
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tovan-consumer DATA_FOLDER\n");
        return 2;
    }
    const int result = Check(argv[1]);
    std::printf("%s\n", result == 0 ? "consumer check passed" : "consumer check FAILED");
    return result;
}
