// A small host: loads the library the way the tool does and runs its main roads.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "TovanDuzozEvad.h"
#include "lumo/data/LumoAxisBasicParam.h"
#include "lumo/data/LumoAxisCommonParam.h"
#include "lumo/data/LumoAxisProfileData.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"

namespace {

class CHostApp : public CWinApp {
public:
    CHostApp() : CWinApp("Tovan") {}
};

const char* VersionRecordKind(const OSVERSIONINFOEXW* info) {
    return info->dwOSVersionInfoSize == sizeof(OSVERSIONINFOEXW) ? "extended" : "basic";
}

template <class T> T* Create() { return static_cast<T*>(RUNTIME_CLASS(T)->CreateObject()); }

// One Lumo module the way the tool holds it: its configuration and the documents it created.
struct LumoModule {
    CModuleConfig config;
    std::unique_ptr<CLumoAxisParameterDoc> param{Create<CLumoAxisParameterDoc>()};
    std::unique_ptr<CLumoAxisCommParamDoc> common{Create<CLumoAxisCommParamDoc>()};
    std::vector<std::unique_ptr<CLumoAxisProfileDataDoc>> profiles;

    LumoModule(const char* name, int axes, WORD type, int version) {
        config.AxisNum = axes;
        CModuleBasicInfo* info = config.GetModuleBasicInfo();
        info->SetName(name);
        info->SetModuleType(type);
        info->SetVersion(version);
        info->SetProfileStep(400);
        for (int a = 0; a < axes; ++a)
            profiles.emplace_back(Create<CLumoAxisProfileDataDoc>());
    }

    void Register(CAbstractParamInterface& f) {
        f.SetModuleConfig(&config, 0);
        f.SetDLLDocPointer(param.get(), &config, 0, PARAM_KIND_BASIC);
        f.SetDLLDocPointer(common.get(), &config, 0, PARAM_KIND_COMMON);
        for (size_t a = 0; a < profiles.size(); ++a)
            f.SetDLLDocPointer(profiles[a].get(), &config, static_cast<int>(a), PARAM_KIND_PROFILE);
    }

    // Every document with the kind and axis the tool transfers it under.
    struct Transfer {
        UINT kind;
        CDocument* doc;
        int axis;
        std::string name;
    };
    std::vector<Transfer> Transfers() {
        std::vector<Transfer> t;
        const std::string n = config.GetModuleBasicInfo()->GetName().str();
        for (int a = 0; a < config.AxisNum; ++a)
            t.push_back({PARAM_KIND_BASIC, param.get(), a, n + "-basic-" + std::to_string(a + 1)});
        t.push_back({PARAM_KIND_COMMON, common.get(), 0, n + "-common"});
        for (size_t a = 0; a < profiles.size(); ++a)
            t.push_back({PARAM_KIND_PROFILE, profiles[a].get(), 0, n + "-profile-" + std::to_string(a + 1)});
        return t;
    }
};

std::vector<BYTE> Download(CAbstractParamInterface& f, const LumoModule::Transfer& t) {
    std::vector<BYTE> block(static_cast<size_t>(f.GetParamSize(t.kind, t.doc)));
    if (!f.GetPLCParam(t.kind, t.doc, block.data(), t.axis, 0))
        block.clear();
    return block;
}

void WriteFile(const std::string& path, const std::vector<BYTE>& bytes) {
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

std::vector<BYTE> ReadFile(const std::string& path) {
    CFile file(path.c_str(), CFile::modeRead);
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    if (file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size())
        AfxThrowFileException(CFileException::endOfFile, -1, path.c_str());
    return bytes;
}

// The project's every block, for comparing two projects.
std::vector<std::vector<BYTE>> AllBlocks(CAbstractParamInterface& f, std::vector<LumoModule*> modules) {
    std::vector<std::vector<BYTE>> blocks;
    for (LumoModule* m : modules)
        for (const auto& t : m->Transfers())
            blocks.push_back(Download(f, t));
    return blocks;
}

int RunLumoRoad(const std::string& outDir) {
    std::printf("\n== Lumo modules ==\n");
    CLumoDuzozEvadModuleFactory factory;
    CAbstractParamInterface& tool = factory;
    LumoModule first("LUMO_A", 4, 13, 0x317), second("LUMO_B", 2, 256, 0x455);
    first.Register(tool);
    second.Register(tool);
    std::printf("Registered %s (4 axes) and %s (2 axes, module type 256).\n", "LUMO_A", "LUMO_B");

    // Some edits, as a user makes them in the grids.
    first.param->GetAxisParameterData()->GetAxis(0)->SetUnit(1);
    first.param->GetAxisParameterData()->GetAxis(0)->SetBiasSpeed(150);
    first.param->GetAxisParameterData()->GetAxis(2)->SetSpeedLimit(150000);
    first.param->SetUpdateFlag(1, 1);
    second.common->GetAxisCommParameter()->SetCommonChoice6(1);
    second.common->SetUpdateFlag(1);
    second.profiles[1]->GetAxisProfileData()->GetStep(0)->SetPosition(12345);
    second.profiles[1]->GetAxisProfileData()->GetStep(0)->SetSpeed(5000);
    second.profiles[1]->SetUpdateFlag(1);

    // Download every kind into block files.
    int files = 0;
    for (LumoModule* m : {&first, &second})
        for (const auto& t : m->Transfers()) {
            const auto block = Download(tool, t);
            if (block.empty()) {
                std::printf("Download of %s failed.\n", t.name.c_str());
                return 1;
            }
            WriteFile(outDir + "/" + t.name + ".blk", block);
            ++files;
        }
    std::printf("Downloaded %d blocks into %s.\n", files, outDir.c_str());

    // Upload them into a fresh project.
    CLumoDuzozEvadModuleFactory uploadFactory;
    CAbstractParamInterface& tool2 = uploadFactory;
    LumoModule firstUp("LUMO_A", 4, 13, 0x317), secondUp("LUMO_B", 2, 256, 0x455);
    firstUp.Register(tool2);
    secondUp.Register(tool2);
    for (LumoModule* m : {&firstUp, &secondUp})
        for (const auto& t : m->Transfers()) {
            auto block = ReadFile(outDir + "/" + t.name + ".blk");
            if (!tool2.SetPLCParam(t.kind, t.doc, block.data(), t.axis, 0)) {
                std::printf("Upload of %s failed.\n", t.name.c_str());
                return 1;
            }
        }
    tool2.ReDrawUpdatedViews(REDRAW_COMM_DOCS | REDRAW_PARAM_DOCS | REDRAW_PROFILE_DOCS);
    const bool same = AllBlocks(tool, {&first, &second}) == AllBlocks(tool2, {&firstUp, &secondUp});
    std::printf("Uploaded into a fresh project: %s.\n", same ? "every block equal" : "BLOCKS DIFFER");

    // Verify a changed module against the blocks read back.
    first.param->GetAxisParameterData()->GetAxis(2)->SetSpeedLimit(120000);
    std::vector<CString> report;
    for (const auto& t : first.Transfers()) {
        if (t.kind != PARAM_KIND_BASIC)
            continue;
        auto block = ReadFile(outDir + "/" + t.name + ".blk");
        tool.Verify(t.kind, t.doc, block.data(), t.axis, 0, report, "PLC");
    }
    std::printf("Verify of LUMO_A after a change of axis 3's speed limit:\n");
    for (const CString& line : report)
        std::printf("  | %s\n", line.GetString());

    // Save the project, load it back into freshly registered documents.
    const std::string projectPath = outDir + "/project.tvp";
    {
        CFile file(projectPath.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        tool.Serialize(ar);
        ar.Close();
    }
    CLumoDuzozEvadModuleFactory loadFactory;
    CAbstractParamInterface& tool3 = loadFactory;
    LumoModule firstLoaded("LUMO_A", 4, 13, 0x317), secondLoaded("LUMO_B", 2, 256, 0x455);
    firstLoaded.Register(tool3);
    secondLoaded.Register(tool3);
    {
        CFile file(projectPath.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        tool3.Serialize(ar);
    }
    const bool loadedSame = AllBlocks(tool, {&first, &second}) == AllBlocks(tool3, {&firstLoaded, &secondLoaded});
    bool anyModified = false;
    for (LumoModule* m : {&firstLoaded, &secondLoaded}) {
        anyModified |= m->param->IsModified() || m->common->IsModified();
        for (auto& p : m->profiles)
            anyModified |= p->IsModified();
    }
    std::printf("Saved %s and loaded it back: %s, %s.\n", projectPath.c_str(),
                loadedSame ? "nothing changed" : "DATA CHANGED", anyModified ? "SOME DOCUMENT MODIFIED" : "no document modified");
    tool.ClearModuleConfig(nullptr, 1);
    tool2.ClearModuleConfig(nullptr, 1);
    tool3.ClearModuleConfig(nullptr, 1);
    return same && loadedSame && !anyModified ? 0 : 1;
}

int Run(const std::string& outDir) {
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

    const int result = RunLumoRoad(outDir);

    DllMain(library, DLL_PROCESS_DETACH, nullptr);
    resources::FreeModule(library);
    app.m_pMainWnd = nullptr;
    std::printf("\nLibrary unloaded.\n");
    return result;
}

} // namespace

int main(int argc, char** argv) {
    const std::string outDir = argc > 1 ? argv[1] : ".";
    // The tool reports a failed load or save; so does this host.
    try {
        return Run(outDir);
    } catch (const CException& e) {
        std::fprintf(stderr, "error: %s\n", e.GetMessageText().GetString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
    }
    return 1;
}
