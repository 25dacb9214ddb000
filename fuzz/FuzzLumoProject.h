// A Lumo project as the tool holds one: two modules with their configurations and documents,
// registered with a factory. A fuzz input sets the first module's type, axis count and data
// version, so that the readers take every branch those select.
#pragma once

#include <memory>
#include <vector>

#include "TovanDuzozEvad.h"

namespace fuzzproject {

// The library loaded as the tool loads it, once for the whole run: an application object with
// a main window, the entry routine attached, the resource texts found beside the library.
inline void StartLibrary() {
    struct State {
        CWinApp app{"Tovan"};
        CFrameWnd mainWnd;
        State() {
            mainWnd.Create(nullptr, "Tovan", WS_OVERLAPPED, CRect(0, 0, 1280, 1024), nullptr, 0);
            app.m_pMainWnd = &mainWnd;
            DllMain(resources::CreateModule("TovanDuzozEvad"), DLL_PROCESS_ATTACH, nullptr);
            InitializeNetNemboDuzozEvadDll();
        }
    };
    static State* state = new State; // kept to the end of the process, as the tool keeps the library
    (void)state;
}

template <class T> T* Create() {
    return static_cast<T*>(RUNTIME_CLASS(T)->CreateObject());
}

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
};

// The module types a reader branches on: the tool's Rivo, Lumo and Axis ranges and the
// host program's own two modules.
inline WORD ModuleType(uint8_t pick) {
    static constexpr WORD kTypes[] = {13, 256, 0x105, 0x1FF, 0x200, 0x2A0, 0, 0xFFFF};
    return kTypes[pick % (sizeof kTypes / sizeof kTypes[0])];
}

// The factory with the host program's project: "LUMO_A" of the input's type, axis count and
// version, and "LUMO_B" as the host program writes it.
struct Project {
    CLumoDuzozEvadModuleFactory factory;
    LumoModule first;
    LumoModule second{"LUMO_B", 2, 256, 0x455};

    Project(WORD type, int axes, int version) : first("LUMO_A", axes, type, version) {
        first.Register(factory);
        second.Register(factory);
    }
    ~Project() { factory.ClearModuleConfig(nullptr, 1); }
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;
};

} // namespace fuzzproject
