// One module as the tool sets it up: its configuration and documents, registered with the
// factory in the tool's order (parameters, common, one profile per axis). Free of GoogleTest,
// so that the host program builds the same modules as the tests. Each family names its three
// document classes.
#pragma once

#include <memory>
#include <vector>

#include "AbstractParamInterface.h"
#include "ModuleConfig.h"

namespace testsupport {

template <class T> T* CreateDocument() {
    return static_cast<T*>(RUNTIME_CLASS(T)->CreateObject());
}

template <class ParamDoc, class CommDoc, class ProfileDoc> struct FamilyModule {
    CModuleConfig config;
    std::unique_ptr<ParamDoc> param{CreateDocument<ParamDoc>()};
    std::unique_ptr<CommDoc> common{CreateDocument<CommDoc>()};
    std::vector<std::unique_ptr<ProfileDoc>> profiles;

    FamilyModule(const char* name, int axes, WORD type, int version) {
        config.AxisNum = axes;
        config.GetModuleBasicInfo()->SetName(name);
        config.GetModuleBasicInfo()->SetModuleType(type);
        config.GetModuleBasicInfo()->SetVersion(version);
        for (int a = 0; a < axes; ++a)
            profiles.emplace_back(CreateDocument<ProfileDoc>());
    }

    void Register(CAbstractParamInterface& f) {
        f.SetModuleConfig(&config, 0);
        f.SetDLLDocPointer(param.get(), &config, 0, PARAM_KIND_BASIC);
        f.SetDLLDocPointer(common.get(), &config, 0, PARAM_KIND_COMMON);
        for (size_t a = 0; a < profiles.size(); ++a)
            f.SetDLLDocPointer(profiles[a].get(), &config, static_cast<int>(a), PARAM_KIND_PROFILE);
    }

    CString Name() { return config.GetModuleBasicInfo()->GetName(); }
    auto* Axis(int a) { return param->GetAxisParameterData()->GetAxis(a); }
};

} // namespace testsupport
