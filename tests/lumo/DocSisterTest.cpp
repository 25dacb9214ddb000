// The Lumo documents of one module finding each other through the family factory: a profile
// document follows its axis's units and speed limit, the basic-parameter document passes unit
// and speed-limit changes on.
#include <gtest/gtest.h>

#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "ModuleConfig.h"
#include "lumo/LumoDuzozEvadModuleFactory.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/docs/LumoAxisParameterDoc.h"
#include "lumo/docs/LumoAxisProfileDataDoc.h"

namespace {

// Two modules share one factory. Module A has a basic-parameter document and a profile for each of
// its two axes; module B is there to show that a search or a change in A does not reach it.
class LumoSisterDocTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        for (auto* c : {&configA, &configB}) {
            c->AxisNum = 2;
            c->GetModuleBasicInfo()->SetModuleType(13);
            c->GetModuleBasicInfo()->SetProfileStep(120);
        }
        configA.GetModuleBasicInfo()->SetName("LumoA");
        configB.GetModuleBasicInfo()->SetName("LumoB");
        // Both configurations are made known to the factory before documents are registered under
        // them. A document is then entered by configuration, axis and kind, which is what the
        // searches between documents go by.
        factory.SetModuleConfig(&configA, 0);
        factory.SetModuleConfig(&configB, 0);
        factory.SetDLLDocPointer(&paramA, &configA, 0, PARAM_KIND_BASIC);
        for (int axis = 0; axis < 2; ++axis)
            factory.SetDLLDocPointer(&profileA[axis], &configA, axis, PARAM_KIND_PROFILE);
        factory.SetDLLDocPointer(&paramB, &configB, 0, PARAM_KIND_BASIC);
        factory.SetDLLDocPointer(&profileB, &configB, 0, PARAM_KIND_PROFILE);
        for (auto& d : profileA)
            ASSERT_EQ(d.GetConfig(), &configA);
    }
    // The factory lets go of its registrations while the documents and configurations still exist.
    void TearDown() override { factory.DeInitialize(); }
    CLumoAxisBasicParam& AxisA(int axis) { return *paramA.GetAxisParameterData()->GetAxis(axis); }
    CLumoAxisProfileStepData& StepA(int axis, int step) {
        return *profileA[axis].GetAxisProfileData()->GetStep(step);
    }

    CModuleConfig configA, configB;
    CLumoAxisParameterDoc paramA, paramB;
    CLumoAxisProfileDataDoc profileA[2], profileB;
    CLumoDuzozEvadModuleFactory factory;
};

TEST_F(LumoSisterDocTest, ProfileFindsItsModulesBasicParameterDocument) {
    EXPECT_EQ(profileA[1].GetBasicParamDocPtr(), &paramA);
    // Both modules have a profile for axis 0, so the search must go by the module as well as by
    // the axis.
    EXPECT_EQ(profileB.GetBasicParamDocPtr(), &paramB);
}

TEST_F(LumoSisterDocTest, ProfileTakesTheUnitsOfItsAxis) {
    // The profile is told nothing about these changes. It fetches both units from the
    // basic-parameter document when asked, with the speed unit in the high 16 bits: 1 and 1 give
    // 0x10001.
    AxisA(1).SetUnit(1);
    AxisA(1).SetSpeedUnit(1);
    EXPECT_EQ(profileA[1].GetAxisUnit(), 0x10001u);
    EXPECT_EQ(profileA[1].GetAxisSpeedUnit(), 1u);
    EXPECT_EQ(profileA[0].GetAxisUnit(), 0u) << "axis 0 keeps its pulses";
}

TEST_F(LumoSisterDocTest, StepsFasterThanTheSpeedLimitAreMarked) {
    AxisA(1).SetSpeedLimit(1000);
    StepA(1, 0).SetSpeed(1000);
    profileA[1].CheckSpeedLimitIfViewDisable();
    EXPECT_EQ(profileA[1].GetValidDataFlag(), 1) << "a speed equal to the limit is valid";
    // No explicit check follows this edit; GetValidDataFlag compares the steps again itself. 1001
    // is the smallest speed above the limit of 1000.
    StepA(1, 5).SetSpeed(1001);
    EXPECT_EQ(profileA[1].GetValidDataFlag(), 0);
    EXPECT_EQ(profileA[0].GetValidDataFlag(), 1) << "the other axis has its own limit";
    // As a signed number this speed would be -1 and pass as below the limit.
    StepA(1, 5).SetSpeed(0xFFFFFFFFu);
    EXPECT_EQ(profileA[1].GetValidDataFlag(), 0) << "speeds compare unsigned";
    StepA(1, 5).SetSpeed(999);
    EXPECT_EQ(profileA[1].GetValidDataFlag(), 1);
}

TEST_F(LumoSisterDocTest, StepsBeyondTheStepCountKeepTheirFlags) {
    AxisA(0).SetSpeedLimit(1000);
    // Index 150 is step 151, so even five times the limit is not looked at while 120 steps are in
    // use.
    StepA(0, 150).SetSpeed(5000);
    EXPECT_EQ(profileA[0].GetValidDataFlag(), 1) << "step 151 lies beyond the 120 steps in use";
    StepA(0, 100).SetSpeed(5000);
    EXPECT_EQ(profileA[0].GetValidDataFlag(), 0);
    // With 50 steps in use, index 100 drops out of the check. Its mark was set before and still
    // counts in the result, although the speed is then lowered to 0.
    profileA[0].SetAxisStepNum(50);
    StepA(0, 100).SetSpeed(0);
    EXPECT_EQ(profileA[0].GetValidDataFlag(), 0) << "the flag of step 101 is no longer checked, and kept";
}

TEST_F(LumoSisterDocTest, ParameterChangedRedrawsAndRechecksTheAxissProfile) {
    CView view;
    profileA[1].AddView(&view);
    AxisA(1).SetSpeedLimit(10);
    StepA(1, 0).SetSpeed(20);
    // The call passes the change on to the profile of axis 1: its view is redrawn once and the
    // speed of 20 is compared with the new limit of 10.
    EXPECT_TRUE(paramA.ParameterChanged(1));
    EXPECT_EQ(view.GetUpdateCount(), 1);
    EXPECT_EQ(profileA[1].GetValidDataFlag(), 0);
    profileA[1].RemoveView(&view);

    // The module gets four axes and the document is registered again, so axis 3 exists and just
    // the missing profile document makes the call return FALSE.
    configA.AxisNum = 4;
    paramA.SetInterfacePtr(&factory, &configA);
    EXPECT_FALSE(paramA.ParameterChanged(3)) << "the module has no profile document for axis 3";
}

TEST_F(LumoSisterDocTest, AxisUnitChangedUpdatesEveryProfileOfTheModule) {
    CView viewA0, viewA1, viewB;
    profileA[0].AddView(&viewA0);
    profileA[1].AddView(&viewA1);
    profileB.AddView(&viewB);
    // The two axes get different units, so a profile taking the wrong entry would be noticed.
    AxisA(0).SetUnit(3);
    AxisA(1).SetUnit(2);
    EXPECT_TRUE(paramA.AxisUnitChanged());
    EXPECT_EQ(viewA0.GetUpdateCount(), 1);
    EXPECT_EQ(viewA1.GetUpdateCount(), 1);
    EXPECT_EQ(viewB.GetUpdateCount(), 0) << "another module's profile stays as it is";
    // A change of units is recorded in the configuration's own bit, which the common-parameter and
    // profile documents leave alone in their SetUpdateFlag.
    EXPECT_EQ(configA.GetAxisUnitEditBit(), 1);
    EXPECT_EQ(configA.GetAxisUnitEditFlag(), 1);
    EXPECT_EQ(profileA[0].GetAxisUnit(), 3u);
    profileA[0].RemoveView(&viewA0);
    profileA[1].RemoveView(&viewA1);
    profileB.RemoveView(&viewB);
}

TEST_F(LumoSisterDocTest, ImportOfAnAxisTellsItsProfile) {
    CView view;
    profileA[0].AddView(&view);
    // The record is written by module B's document and read into module A's, so the single view
    // update comes from the import and not from an edit in A.
    const std::vector<BYTE> record =
        testsupport::Store([&](CArchive& ar) { paramB.SerializeFileExportImport(ar, 0, 0, 0x300); });
    testsupport::Load(record, [&](CArchive& ar) { paramA.SerializeFileExportImport(ar, 0, 0, 0x300); });
    EXPECT_EQ(view.GetUpdateCount(), 1);
    profileA[0].RemoveView(&view);
}

TEST_F(LumoSisterDocTest, ReleasedBasicDocumentLeavesTheProfileAlone) {
    AxisA(0).SetSpeedLimit(1000);
    StepA(0, 3).SetSpeed(2000);
    // The step must be marked while the limit can still be read, so that there is a flag to keep
    // after the release.
    EXPECT_EQ(profileA[0].GetValidDataFlag(), 0);
    paramA.ReleaseParamMemory();
    // A speed of 0 would pass any check, so a flag still at 0 shows that no comparison took place.
    StepA(0, 3).SetSpeed(0);
    EXPECT_EQ(profileA[0].GetValidDataFlag(), 0) << "without the axis's record the flags stay";
    // With the axis's record gone, the profile keeps the unit it is given directly.
    profileA[0].SetAxisUnit(2);
    EXPECT_EQ(profileA[0].GetAxisUnit(), 2u);
}

} // namespace
