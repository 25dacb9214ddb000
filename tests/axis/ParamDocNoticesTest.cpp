// What the Axis parameter document tells its module's positioning-data documents, for a module
// registered with the factory the way the tool registers it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AxisModuleFixture.h"
#include "LoadedLibrary.h"
#include "axis/DuzozEvadModuleFactory.h"

namespace {

// The module is built after the library is loaded and is destroyed before the factory, being
// declared after it.
class AxisParamDocNoticesTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        module = std::make_unique<testsupport::AxisModule>("Axis1", 4, 14, 0x315);
        module->Register(factory);
    }

    CDuzozEvadModuleFactory factory;
    std::unique_ptr<testsupport::AxisModule> module;
};

TEST_F(AxisParamDocNoticesTest, UnitChangeReachesTheProfilesAndTheToolsEditBit) {
    CAxisParameterDoc& doc = *module->param;
    // Changing the unit in the data tells nobody; AxisUnitChanged() passes it on.
    module->Axis(2)->SetUnit(1);
    EXPECT_TRUE(doc.AxisUnitChanged());
    EXPECT_EQ(module->config.GetAxisUnitEditBit(), 1);
    EXPECT_EQ(module->config.GetAxisUnitEditFlag(), 1);
    // The unit is compared in the low 16 bits, and axis 1 shows that an unchanged axis keeps unit
    // 0.
    EXPECT_EQ(module->profiles[2]->GetAxisUnit() & 0xFFFF, 1u);
    EXPECT_EQ(module->profiles[1]->GetAxisUnit() & 0xFFFF, 0u);
}

TEST_F(AxisParamDocNoticesTest, ParameterChangeNeedsTheModulesPositioningData) {
    CAxisParameterDoc& doc = *module->param;
    EXPECT_TRUE(doc.ParameterChanged(0));

    testsupport::AxisModule lone("Axis2", 2, 14, 0x315);
    CDuzozEvadModuleFactory other;
    // Registers the configuration and the basic-parameter document by hand, leaving out the
    // positioning data that Register() brings along. A factory without such data gives FALSE,
    // whereas a document without any factory gives TRUE.
    other.SetModuleConfig(&lone.config, 0);
    other.SetDLLDocPointer(lone.param.get(), &lone.config, 0, PARAM_KIND_BASIC);
    EXPECT_FALSE(lone.param->ParameterChanged(0)) << "no positioning data registered for the module";
}

} // namespace
