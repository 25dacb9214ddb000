// Projects of the Axis and Motion families as the tool holds them, for the project benchmarks:
// eight-axis Axis modules with 400 steps an axis, and 40-axis Motion modules with their
// position tables. A filled project gives every axis, step and position values of its own,
// derived from the module, axis and step.
#pragma once

#include <memory>
#include <vector>

#include "BenchProject.h"
#include "TovanDuzozEvad.h"

class CAxisBenchProject : public CBenchProject {
  public:
    static constexpr int kAxes = 8;

    struct Module {
        CModuleConfig config;
        std::unique_ptr<CAxisParameterDoc> param;
        std::unique_ptr<CAxisCommParamDoc> common;
        std::vector<std::unique_ptr<CAxisProfileDataDoc>> profiles;
    };

    CAxisBenchProject(int modules, bool filled);
    ~CAxisBenchProject() override;
    CAxisBenchProject(const CAxisBenchProject&) = delete;
    CAxisBenchProject& operator=(const CAxisBenchProject&) = delete;

    CAbstractParamInterface& Tool() override { return m_factory; }

  private:
    CDuzozEvadModuleFactory m_factory;
    std::vector<std::unique_ptr<Module>> m_modules;
};

class CMotionBenchProject : public CBenchProject {
  public:
    static constexpr int kAxes = 40;

    struct Module {
        CModuleConfig config;
        std::unique_ptr<CMotionAxisParameterDoc> param;
        std::unique_ptr<CMotionAxisCommParamDoc> common;
        std::unique_ptr<CAxisGroupParameterDoc> groups;
        std::unique_ptr<CMotionPositionDataDoc> positions;
    };

    CMotionBenchProject(int modules, bool filled);
    ~CMotionBenchProject() override;
    CMotionBenchProject(const CMotionBenchProject&) = delete;
    CMotionBenchProject& operator=(const CMotionBenchProject&) = delete;

    CAbstractParamInterface& Tool() override { return m_factory; }

  private:
    CMotionDuzozEvadModuleFactory m_factory;
    std::vector<std::unique_ptr<Module>> m_modules;
};
