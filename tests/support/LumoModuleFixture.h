// One Lumo module as the tool sets it up: its configuration and documents, registered with
// the factory in the tool's order (parameters, common, one profile per axis). Free of
// GoogleTest, so that the host program builds the same module as the tests.
#pragma once

#include <memory>
#include <vector>

#include "AbstractParamInterface.h"
#include "ModuleConfig.h"
#include "lumo/data/LumoAxisBasicParam.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/docs/LumoAxisCommParamDoc.h"
#include "lumo/docs/LumoAxisParameterDoc.h"
#include "lumo/docs/LumoAxisProfileDataDoc.h"

namespace testsupport {

template <class T> T* CreateDocument() {
    return static_cast<T*>(RUNTIME_CLASS(T)->CreateObject());
}

struct LumoModule {
    CModuleConfig config;
    std::unique_ptr<CLumoAxisParameterDoc> param{CreateDocument<CLumoAxisParameterDoc>()};
    std::unique_ptr<CLumoAxisCommParamDoc> common{CreateDocument<CLumoAxisCommParamDoc>()};
    std::vector<std::unique_ptr<CLumoAxisProfileDataDoc>> profiles;

    LumoModule(const char* name, int axes, WORD type, int version) {
        config.AxisNum = axes;
        config.GetModuleBasicInfo()->SetName(name);
        config.GetModuleBasicInfo()->SetModuleType(type);
        config.GetModuleBasicInfo()->SetVersion(version);
        for (int a = 0; a < axes; ++a)
            profiles.emplace_back(CreateDocument<CLumoAxisProfileDataDoc>());
    }

    void Register(CAbstractParamInterface& f) {
        f.SetModuleConfig(&config, 0);
        f.SetDLLDocPointer(param.get(), &config, 0, PARAM_KIND_BASIC);
        f.SetDLLDocPointer(common.get(), &config, 0, PARAM_KIND_COMMON);
        for (size_t a = 0; a < profiles.size(); ++a)
            f.SetDLLDocPointer(profiles[a].get(), &config, static_cast<int>(a), PARAM_KIND_PROFILE);
    }

    CLumoAxisBasicParam* Axis(int a) { return param->GetAxisParameterData()->GetAxis(a); }
};

} // namespace testsupport
