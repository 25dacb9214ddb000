/*
 * Builds projects of two families in memory and registers them with each family's factory. For
 * each module a constructor sets up the configuration, creates the documents, hands both to the
 * tool and then, if asked, fills the documents with values computed from a running index. The
 * factory receives raw pointers while the project's module list owns the objects, so the
 * destructors clear the factory's configuration before the modules go away.
 */
#include "FamilyBenchProjects.h"

#include <cstdio>

#include "axis/data/AxisBasicParam.h"
#include "axis/data/AxisCommonParam.h"
#include "axis/data/AxisProfileData.h"
#include "axis/data/MultiAxisBasicParam.h"
#include "motion/data/MotionAxisBasicParam.h"
#include "motion/data/MotionAxisCommonParam.h"
#include "motion/data/MotionPositionData.h"
#include "motion/data/MultiMotionAxisBasicParam.h"

namespace {

// Makes the object through its MFC runtime class, so T must support dynamic creation. CreateObject
// returns a CObject pointer, hence the cast; the caller owns the result, and the constructors
// below put it into a unique_ptr at once.
template <class T> T* Create() {
    return static_cast<T*>(RUNTIME_CLASS(T)->CreateObject());
}

// A standard eight-axis network module and a motion module, at data versions whose records
// carry every field.
constexpr WORD kAxisModuleType = 257;
constexpr int kAxisVersion = 0x315;
constexpr WORD kMotionModuleType = 16;
constexpr int kMotionVersion = 0x454;

// Sets the identity of a module in its own basic info. Module numbers in names start at one and
// have at least two digits: family "AXIS" with module 0 gives "AXIS_01".
void Name(CModuleConfig& config, const char* family, int module, WORD type, int version) {
    char name[24];
    std::snprintf(name, sizeof name, "%s_%02d", family, module + 1);
    CModuleBasicInfo* info = config.GetModuleBasicInfo();
    info->SetName(name);
    info->SetModuleType(type);
    info->SetVersion(version);
}

// k counts axes across the whole project, so no two axes share a speed limit. Module 1, axis 3 has
// k = 1 * 8 + 3 = 11, a speed limit of 101067 and a soft lower limit of -50011143.
void FillAxis(CAxisBasicParam& axis, int k) {
    axis.SetSpeedLimit(100000 + 97 * k);
    axis.SetPulsePerRev(20000 + k);
    axis.SetTravelPerRev(10000 + 3 * k);
    axis.SetSoftUpperLimit(50000000 + 1009 * k);
    axis.SetSoftLowerLimit(-50000000 - 1013 * k);
    axis.SetManualSpeed1(5000 + 7 * k);
    axis.SetOriginSpeed1(4000 + 3 * k);
    axis.SetOriginPosition1(-1234 * k);
    axis.SetExtPosition1(static_cast<WORD>(k * 17));
}

// k counts steps across the whole project. The casts to WORD wrap once k is large: 11 * k gives
// 65527 at k = 5957 and 65538 - 65536 = 2 at the next step.
void FillStep(CAxisProfileStepData& step, int k) {
    step.SetStepPosition1(1009 * k - 500000);
    step.SetStepPosition2(77 - 313 * k);
    step.SetStepSpeed(static_cast<DWORD>(1000 + 7 * k));
    step.SetStepValue1(static_cast<WORD>(3 * k + 1));
    step.SetStepValue2(static_cast<WORD>(5 * k + 2));
    // Stays within 1 to 255, so the mask is never zero and fits in eight bits: k = 254 gives 255,
    // k = 255 gives 1.
    step.SetStepAxisMask(static_cast<WORD>(1 + k % 255));
    step.SetStepSelect10(static_cast<WORD>(k % 4));
    step.SetStepValue3(static_cast<WORD>(11 * k));
    step.SetStepSelect1(static_cast<DWORD>(k % 8));
    step.SetStepSelect2(static_cast<DWORD>(k % 2));
    // Dividing by a different prime for each field before taking the remainder makes the fields
    // change at different steps. At k = 34, this one is 17 % 4 = 1 and SetStepSelect7 gets 3 % 4 =
    // 3.
    step.SetStepSelect3(static_cast<DWORD>((k / 2) % 4));
    step.SetStepSelect4(static_cast<DWORD>((k / 3) % 2));
    step.SetStepSelect5(static_cast<DWORD>((k / 5) % 2));
    step.SetStepSelect6(static_cast<DWORD>((k / 7) % 4));
    step.SetStepSelect7(static_cast<DWORD>((k / 11) % 4));
    step.SetStepSelect8(static_cast<DWORD>((k / 13) % 4));
    step.SetStepSelect9(static_cast<DWORD>((k / 17) % 2));
}

// The fractions are multiples of a power of two, so a double holds them exactly: k = 5 gives a
// travel of 11.25, a speed limit of 1000126.25 and a jerk of 0.625.
void FillMotionAxis(CMotionAxisBasicParam& axis, int k) {
    axis.SetUnit(static_cast<DWORD>(k % 4));
    axis.SetPulsePerRev(static_cast<DWORD>(100000 + k));
    axis.SetTravelPerRev(10.0 + 0.25 * k);
    axis.SetSpeedUnit(static_cast<DWORD>(k % 2));
    axis.SetSpeedLimit(1000000.0 + 25.25 * k);
    axis.SetSoftUpperLimit(100000.5 + k);
    axis.SetSoftLowerLimit(-100000.5 - k);
    axis.SetExtTime1(static_cast<WORD>(k % 1000));
    axis.SetHighSpeed(500.0 + k);
    axis.SetLowSpeed(50.0 + 0.5 * k);
    axis.SetJerk(0.125 * k);
}

} // namespace

CAxisBenchProject::CAxisBenchProject(int modules, bool filled) {
    CAbstractParamInterface& tool = m_factory;
    for (int m = 0; m < modules; ++m) {
        // Each module has its own heap allocation, so the addresses given to the factory stay the
        // same when m_modules grows.
        auto module = std::make_unique<Module>();
        module->config.AxisNum = kAxes;
        Name(module->config, "AXIS", m, kAxisModuleType, kAxisVersion);
        module->param.reset(Create<CAxisParameterDoc>());
        module->common.reset(Create<CAxisCommParamDoc>());
        for (int a = 0; a < kAxes; ++a)
            module->profiles.emplace_back(Create<CAxisProfileDataDoc>());

        // The configuration is registered first, then the documents that name it. Each profile
        // document is registered under its axis number.
        tool.SetModuleConfig(&module->config, 0);
        tool.SetDLLDocPointer(module->param.get(), &module->config, 0, PARAM_KIND_BASIC);
        tool.SetDLLDocPointer(module->common.get(), &module->config, 0, PARAM_KIND_COMMON);
        for (int a = 0; a < kAxes; ++a)
            tool.SetDLLDocPointer(module->profiles[static_cast<size_t>(a)].get(), &module->config, a,
                                  PARAM_KIND_PROFILE);

        if (filled) {
            CMultiAxisBasicParam* axes = module->param->GetAxisParameterData();
            for (int a = 0; a < kAxes; ++a)
                FillAxis(*axes->GetAxis(a), m * kAxes + a);
            module->common->GetAxisCommParameter()->SetCommonSelect1(static_cast<DWORD>(m % 2));
            for (int a = 0; a < kAxes; ++a) {
                CAxisProfileData* steps = module->profiles[static_cast<size_t>(a)]->GetAxisProfileData();
                // 400 is the stride between axes: module 1, axis 2, step 5 gets k = 10 * 400 + 5 =
                // 4005. An axis with more steps would repeat values of the next one.
                for (int s = 0; s < steps->GetStepCount(); ++s)
                    FillStep(*steps->GetStep(s), (m * kAxes + a) * 400 + s);
            }
        }
        m_modules.push_back(std::move(module));
    }
}

CAxisBenchProject::~CAxisBenchProject() {
    // Must run in the destructor body, while the configurations and documents still exist;
    // m_modules is declared after m_factory and is therefore destroyed before it.
    m_factory.ClearModuleConfig(nullptr, 1);
}

CMotionBenchProject::CMotionBenchProject(int modules, bool filled) {
    CAbstractParamInterface& tool = m_factory;
    for (int m = 0; m < modules; ++m) {
        auto module = std::make_unique<Module>();
        module->config.AxisNum = kAxes;
        Name(module->config, "MOTION", m, kMotionModuleType, kMotionVersion);
        module->param.reset(Create<CMotionAxisParameterDoc>());
        module->common.reset(Create<CMotionAxisCommParamDoc>());
        module->groups.reset(Create<CAxisGroupParameterDoc>());
        module->positions.reset(Create<CMotionPositionDataDoc>());

        // The motion flag and the axis group document are set on the configuration before the tool
        // sees it.
        module->config.SetMotionModule(TRUE);
        module->config.SetAxisGroupDoc(module->groups.get());
        tool.SetModuleConfig(&module->config, 0);
        tool.SetDLLDocPointer(module->param.get(), &module->config, 0, PARAM_KIND_BASIC);
        tool.SetDLLDocPointer(module->common.get(), &module->config, 0, PARAM_KIND_COMMON);
        tool.SetDLLDocPointer(module->groups.get(), &module->config, 0, PARAM_KIND_AXIS_GROUP);
        tool.SetDLLDocPointer(module->positions.get(), &module->config, 0, PARAM_KIND_POSITION_DATA);

        if (filled) {
            CMultiMotionAxisBasicParam* axes = module->param->GetAxisParameterData();
            for (int a = 0; a < kAxes; ++a)
                FillMotionAxis(*axes->GetAxis(a), m * kAxes + a);
            module->common->GetAxisCommParameter()->SetEncTravelPerRev(1, 12.5 + m);
            CMotionPositionData* table = module->positions->GetPositionData();
            // Positions run on from module to module in steps of 0.125: the first entry of module
            // 0 is -400.0 and the next is -399.875.
            for (int i = 0; i < CMotionPositionData::kEntryCount; ++i)
                table->SetPosition(i, (m * CMotionPositionData::kEntryCount + i) * 0.125 - 400.0);
        }
        m_modules.push_back(std::move(module));
    }
}

CMotionBenchProject::~CMotionBenchProject() {
    m_factory.ClearModuleConfig(nullptr, 1);
}
