// A project of four-axis Lumo modules as the tool holds it: a factory, and for each module its
// configuration and documents, registered in the tool's order. A filled project gives every
// axis, step and common record values of its own, derived from the module, axis and step.
#pragma once

#include <memory>
#include <vector>

#include "BenchProject.h"
#include "TovanDuzozEvad.h"

class CLumoAxisBasicParam;
class CLumoAxisCommonParam;
class CLumoAxisProfileStepData;

class CLumoBenchProject : public CBenchProject {
  public:
    static constexpr int kAxes = 4;
    static constexpr int kSteps = 400;

    struct Module {
        CModuleConfig config;
        std::unique_ptr<CLumoAxisParameterDoc> param;
        std::unique_ptr<CLumoAxisCommParamDoc> common;
        std::vector<std::unique_ptr<CLumoAxisProfileDataDoc>> profiles;
    };

    CLumoBenchProject(int modules, bool filled);
    ~CLumoBenchProject() override;
    CLumoBenchProject(const CLumoBenchProject&) = delete;
    CLumoBenchProject& operator=(const CLumoBenchProject&) = delete;

    CAbstractParamInterface& Tool() override { return m_factory; }
    Module& GetModule(int index) { return *m_modules[static_cast<size_t>(index)]; }
    int GetModuleCount() const { return static_cast<int>(m_modules.size()); }

    // Every block of every module, to tell whether two projects hold the same data.
    std::vector<std::vector<BYTE>> AllBlocks();

    // Values that fit each field's width, so a record survives its block unchanged.
    static void FillAxis(CLumoAxisBasicParam& axis, int module, int axisIndex);
    static void FillCommon(CLumoAxisCommonParam& common, int module);
    static void FillStep(CLumoAxisProfileStepData& step, int module, int axisIndex, int stepIndex);

  private:
    CLumoDuzozEvadModuleFactory m_factory;
    std::vector<std::unique_ptr<Module>> m_modules;
};
