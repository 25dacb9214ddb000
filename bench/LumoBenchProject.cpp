/*
 * Builds a Lumo project in memory, registers it with the factory and can read it back as packed
 * blocks. The constructor sets up each module's configuration and documents, hands them to the
 * tool and optionally fills them through the static Fill methods, which also work on single
 * records. Values come only from the module, axis and step numbers, so two projects of the same
 * size get the same content. The modules own what the factory points to, so the destructor clears
 * the factory first.
 */
#include "LumoBenchProject.h"

#include <cstdio>

#include "lumo/data/LumoAxisBasicParam.h"
#include "lumo/data/LumoAxisCommonParam.h"
#include "lumo/data/LumoAxisProfileData.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"

namespace {

// Needs a T with MFC dynamic creation. The new object belongs to the caller, which stores it in a
// unique_ptr.
template <class T> T* Create() {
    return static_cast<T*>(RUNTIME_CLASS(T)->CreateObject());
}

constexpr WORD kModuleType = 13;
constexpr int kVersion = 0x317;

} // namespace

CLumoBenchProject::CLumoBenchProject(int modules, bool filled) {
    CAbstractParamInterface& tool = m_factory;
    for (int m = 0; m < modules; ++m) {
        // Allocated separately so that the configuration's address, passed to the tool below,
        // survives growth of m_modules.
        auto module = std::make_unique<Module>();
        char name[16];
        std::snprintf(name, sizeof name, "LUMO_%02d", m + 1);
        module->config.AxisNum = kAxes;
        CModuleBasicInfo* info = module->config.GetModuleBasicInfo();
        info->SetName(name);
        info->SetModuleType(kModuleType);
        info->SetVersion(kVersion);
        // The step count is part of the configuration and is set before the profile documents are
        // created and registered.
        info->SetProfileStep(kSteps);
        module->param.reset(Create<CLumoAxisParameterDoc>());
        module->common.reset(Create<CLumoAxisCommParamDoc>());
        for (int a = 0; a < kAxes; ++a)
            module->profiles.emplace_back(Create<CLumoAxisProfileDataDoc>());

        // The tool gets the configuration before the documents that refer to it; profiles are told
        // apart by their axis number.
        tool.SetModuleConfig(&module->config, 0);
        tool.SetDLLDocPointer(module->param.get(), &module->config, 0, PARAM_KIND_BASIC);
        tool.SetDLLDocPointer(module->common.get(), &module->config, 0, PARAM_KIND_COMMON);
        for (int a = 0; a < kAxes; ++a)
            tool.SetDLLDocPointer(module->profiles[static_cast<size_t>(a)].get(), &module->config, a,
                                  PARAM_KIND_PROFILE);

        if (filled) {
            CLumoMultiAxisBasicParam* axes = module->param->GetAxisParameterData();
            for (int a = 0; a < kAxes; ++a)
                FillAxis(*axes->GetAxis(a), m, a);
            FillCommon(*module->common->GetAxisCommParameter(), m);
            for (int a = 0; a < kAxes; ++a) {
                CLumoAxisProfileData* steps = module->profiles[static_cast<size_t>(a)]->GetAxisProfileData();
                for (int s = 0; s < steps->GetStepCount(); ++s)
                    FillStep(*steps->GetStep(s), m, a, s);
            }
        }
        m_modules.push_back(std::move(module));
    }
}

CLumoBenchProject::~CLumoBenchProject() {
    // Done here because the members are destroyed afterwards, when the configurations and
    // documents would already be gone.
    m_factory.ClearModuleConfig(nullptr, 1);
}

// Blocks come module by module: the basic block of each axis, then the common block, then the
// profiles in axis order.
std::vector<std::vector<BYTE>> CLumoBenchProject::AllBlocks() {
    std::vector<std::vector<BYTE>> blocks;
    auto download = [&](UINT kind, CDocument* doc, int axis) {
        std::vector<BYTE> block(static_cast<size_t>(m_factory.GetParamSize(kind, doc)));
        // A failed download still adds an entry, an empty one, so the positions of the later
        // blocks do not shift.
        if (!m_factory.GetPLCParam(kind, doc, block.data(), axis, 0))
            block.clear();
        blocks.push_back(std::move(block));
    };
    for (const auto& m : m_modules) {
        // One basic document holds the module's axes and is asked once per axis, whereas each
        // profile has its own document and is read with axis 0.
        for (int a = 0; a < kAxes; ++a)
            download(PARAM_KIND_BASIC, m->param.get(), a);
        download(PARAM_KIND_COMMON, m->common.get(), 0);
        for (const auto& p : m->profiles)
            download(PARAM_KIND_PROFILE, p.get(), 0);
    }
    return blocks;
}

// k numbers the axes through the project. With k = 6, the four acceleration times are 366 to 369
// and the deceleration times 478 to 481.
void CLumoBenchProject::FillAxis(CLumoAxisBasicParam& axis, int module, int axisIndex) {
    const int k = module * kAxes + axisIndex;
    axis.SetSpeedLimit(100000 + 97 * k);
    axis.SetBiasSpeed(1 + k);
    for (int i = 0; i < 4; ++i) {
        axis.SetAccTime(i, 300 + 11 * k + i);
        axis.SetDecTime(i, 400 + 13 * k + i);
    }
    axis.SetPulsePerRev(20000 + k);
    axis.SetTravelPerRev(10000 + 3 * k);
    axis.SetUpperLimit(50000000 + 1009 * k);
    axis.SetLowerLimit(-50000000 - 1013 * k);
    axis.SetManualHighSpeed(5000 + 7 * k);
    axis.SetManualLowSpeed(500 + 5 * k);
    axis.SetOriginHighSpeed(4000 + 3 * k);
    axis.SetOriginLowSpeed(300 + k);
    axis.SetOriginPosition49(-1234 * k);
    axis.SetOriginPosition55(4321 * k);
    axis.SetExtPosition24(static_cast<WORD>(k * 17));
    axis.SetOriginChoice57(k % 8);
}

// Module 0 gets zero for the four choices; module 3 gets 1, 3, 1 and 1, with limits of 1000303 and
// -1000309.
void CLumoBenchProject::FillCommon(CLumoAxisCommonParam& common, int module) {
    common.SetCommonChoice1(module % 2);
    common.SetCommonChoice2(module % 8);
    common.SetCommonChoice3((module / 2) % 2);
    common.SetCommonChoice6((module / 3) % 2);
    common.SetCommonUpperLimit(1000000 + 101 * module);
    common.SetCommonLowerLimit(-1000000 - 103 * module);
}

void CLumoBenchProject::FillStep(CLumoAxisProfileStepData& step, int module, int axisIndex, int stepIndex) {
    // Numbers the steps through modules and axes, so stepIndex must stay below kSteps or two steps
    // would share a k.
    const int k = (module * kAxes + axisIndex) * kSteps + stepIndex;
    step.SetPosition(1009 * k - 500000);
    step.SetPosition10(77 - 313 * k);
    step.SetSpeed(static_cast<DWORD>(1000 + 7 * k));
    step.SetValue8(static_cast<WORD>(3 * k + 1));
    step.SetValue7(static_cast<WORD>(5 * k + 2));
    // Ranges from 1 to 15, so at least one of the low four bits is set: k = 14 gives 15 and k = 15
    // gives 1.
    step.SetAxisMask(static_cast<WORD>(1 + k % 15));
    step.SetChoice13(static_cast<WORD>(k % 4));
    step.SetValue12(static_cast<WORD>(11 * k));
    step.SetChoice1B(k % 8);
    step.SetChoice2A(k % 2);
    // The different divisors keep the choices from changing in step: k = 22 gives 11 % 4 = 3 here
    // and 2 % 4 = 2 for SetChoice6.
    step.SetChoice2B((k / 2) % 4);
    step.SetChoice1A((k / 3) % 2);
    step.SetChoice11B((k / 5) % 2);
    step.SetChoice5((k / 7) % 4);
    step.SetChoice6((k / 11) % 4);
    step.SetChoice11A((k / 13) % 4);
    step.SetChoice11C((k / 17) % 2);
}
