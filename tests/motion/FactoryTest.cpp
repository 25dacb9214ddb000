/*
 * Drives CMotionDuzozEvadModuleFactory through its CAbstractParamInterface and checks the effect
 * on the documents of one or two registered modules. A test builds a MotionModule, registers its
 * documents and then calls the factory by module name or configuration. Results are read back from
 * the factory's lookups, the documents and HintView objects that record redraws. The last tests
 * add a slave manager and check how axis data follow changed node addresses when SetModuleConfig
 * is called.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HintView.h"
#include "LoadedLibrary.h"
#include "MotionModuleFixture.h"
#include "SlaveManager.h"
#include "axisgroup/data/AxisGroup.h"
#include "axisgroup/data/AxisGroupManager.h"
#include "axisgroup/data/AxisGroupParam.h"
#include "axisgroup/docs/AxisGroupParameterDoc.h"
#include "mfc/Document.h"
#include "motion/MotionDuzozEvadModuleFactory.h"

namespace {

using testsupport::MotionModule;

using testsupport::HintView;

// The interface calls go through tool, the concrete lookups through factory, and both are the same
// object. The reference is declared second because members are initialized in the order of their
// declaration.
class MotionFactory : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }
    CMotionDuzozEvadModuleFactory factory;
    CAbstractParamInterface& tool = factory;
};

} // namespace

TEST_F(MotionFactory, RegistersEachKindOnceAndRefusesOtherClasses) {
    MotionModule m("MO1", 8, 16, 0x400);
    m.Register(tool);
    EXPECT_EQ(factory.GetAxisParamDoc("MO1"), m.param.get());
    EXPECT_EQ(factory.GetAxisGroupParamDoc("MO1"), m.groups.get());
    EXPECT_EQ(factory.GetPositionDataDoc("MO1"), m.positions.get());
    EXPECT_EQ(factory.FindConfigPtr("MO1"), &m.config);
    // Module names are compared with case, so the same name in small letters finds nothing.
    EXPECT_EQ(factory.GetAxisParamDoc("mo1"), nullptr);

    // Registered again: one entry, the kind still recorded.
    EXPECT_TRUE(tool.SetDLLDocPointer(m.param.get(), &m.config, 0, PARAM_KIND_BASIC));
    EXPECT_EQ(factory.GetLastKind(), PARAM_KIND_BASIC);
    std::vector<BYTE> block(192);
    EXPECT_TRUE(tool.GetPLCParam(PARAM_KIND_BASIC, m.param.get(), block.data(), 0, 0));

    // Kind 2 registers nothing; kind 4, NULL and a document of another class are refused.
    EXPECT_TRUE(tool.SetDLLDocPointer(m.common.get(), &m.config, 0, 2));
    EXPECT_EQ(factory.GetLastKind(), 2);
    // Each of these four refusals leaves the last kind at 2, the value recorded by the accepted
    // call before them.
    EXPECT_FALSE(tool.SetDLLDocPointer(m.common.get(), &m.config, 0, 4));
    EXPECT_FALSE(tool.SetDLLDocPointer(nullptr, &m.config, 0, PARAM_KIND_BASIC));
    EXPECT_FALSE(tool.SetDLLDocPointer(m.common.get(), &m.config, 0, PARAM_KIND_BASIC));
    EXPECT_FALSE(tool.SetDLLDocPointer(m.param.get(), &m.config, 0, PARAM_KIND_AXIS_GROUP));
    EXPECT_EQ(factory.GetLastKind(), 2);
}

TEST_F(MotionFactory, TitlesByKind) {
    MotionModule m("MO1", 4, 16, 0x400);
    m.Register(tool);
    EXPECT_EQ(tool.GetDocTitle("MO1", 0, PARAM_KIND_BASIC), m.param->GetTitle());
    EXPECT_EQ(tool.GetDocTitle("MO1", 0, PARAM_KIND_COMMON), m.common->GetTitle());
    EXPECT_EQ(tool.GetDocTitle("MO1", 0, PARAM_KIND_AXIS_GROUP), m.groups->GetTitle());
    EXPECT_EQ(tool.GetDocTitle("MO1", 0, PARAM_KIND_POSITION_DATA), m.positions->GetTitle());
    // Two empty titles would also compare equal, so the title is checked to hold text.
    EXPECT_FALSE(m.positions->GetTitle().IsEmpty());
    // A kind without a document and an unknown module name both give an empty title instead of
    // failing.
    EXPECT_TRUE(tool.GetDocTitle("MO1", 0, PARAM_KIND_AXIS_GROUP_COORDI).IsEmpty());
    EXPECT_TRUE(tool.GetDocTitle("MO2", 0, PARAM_KIND_BASIC).IsEmpty());
}

TEST_F(MotionFactory, ClearingOneModuleKeepsTheOthers) {
    MotionModule a("MA", 2, 16, 0x400), b("MB", 2, 16, 0x400);
    // Nothing has been registered yet, so there is nothing to clear and the call reports false.
    EXPECT_FALSE(tool.ClearModuleConfig(&a.config, 0));
    a.Register(tool);
    b.Register(tool);
    // Clearing by configuration takes out the documents of that module, its title and the
    // configuration itself, and leaves module MB findable.
    EXPECT_TRUE(tool.ClearModuleConfig(&a.config, 0));
    EXPECT_EQ(factory.GetAxisParamDoc("MA"), nullptr);
    EXPECT_EQ(factory.GetAxisGroupParamDoc("MA"), nullptr);
    EXPECT_EQ(factory.GetPositionDataDoc("MA"), nullptr);
    EXPECT_TRUE(tool.GetDocTitle("MA", 0, PARAM_KIND_COMMON).IsEmpty());
    EXPECT_EQ(factory.FindConfigPtr("MA"), nullptr);
    EXPECT_EQ(factory.GetAxisGroupParamDoc("MB"), b.groups.get());
    // Removed documents keep their data.
    EXPECT_NE(a.param->GetAxisParameterData(), nullptr);

    // Without a configuration and with 1 as second argument the remaining module goes too, and
    // this time its documents also lose their data, unlike those of MA above.
    EXPECT_TRUE(tool.ClearModuleConfig(nullptr, 1));
    EXPECT_EQ(factory.GetAxisParamDoc("MB"), nullptr);
    EXPECT_EQ(b.param->GetAxisParameterData(), nullptr);
    EXPECT_EQ(b.groups->GetAxisGroupData(), nullptr);
    EXPECT_EQ(b.positions->GetPositionData(), nullptr);
}

TEST_F(MotionFactory, RenameReachesEveryDocumentOfTheModule) {
    MotionModule m("OLD", 2, 16, 0x400);
    m.Register(tool);
    // Renaming changes the module's own information. The documents and the lookup names follow
    // when SetModuleConfig is called with the configuration.
    m.Info()->Rename("NEW");
    EXPECT_TRUE(tool.SetModuleConfig(&m.config, 1));
    // The title must start with the new name and its dot, so position 0 is required and not just
    // any match.
    for (CDocument* d : {static_cast<CDocument*>(m.param.get()), static_cast<CDocument*>(m.common.get()),
                         static_cast<CDocument*>(m.groups.get()), static_cast<CDocument*>(m.positions.get())})
        EXPECT_EQ(d->GetTitle().Find("NEW."), 0) << d->GetTitle().GetString();
    EXPECT_EQ(factory.GetAxisParamDoc("NEW"), m.param.get());
    EXPECT_EQ(factory.GetAxisGroupParamDoc("NEW"), m.groups.get());
    EXPECT_EQ(factory.GetPositionDataDoc("OLD"), nullptr);
}

TEST_F(MotionFactory, UnitsAndSharedPulses) {
    MotionModule m("MO1", 3, 16, 0x400);
    m.Register(tool);
    m.Axis(1)->SetUnit(2);
    m.Axis(1)->SetSpeedUnit(1);
    std::vector<UINT> units;
    tool.GetModuleUnit("MO1", units);
    // One value per axis, with the unit in the low 16 bits and the speed unit above them: (1 <<
    // 16) | 2 = 0x10002 for axis 1.
    EXPECT_EQ(units, (std::vector<UINT>{0, 0x10002, 0}));
    // The vector still holds three values from the call before, so an unknown module has to empty
    // it.
    tool.GetModuleUnit("NONE", units);
    EXPECT_TRUE(units.empty());

    HintView view;
    m.param->AddView(&view);
    // Each pair is a pulse count and an axis index. The module has axes 0 to 2, so the pairs for 3
    // and -1 match no axis and must be skipped.
    CSharedDataList pairs = {{5000, 0}, {7000, 2}, {9000, 3}, {9100, -1}};
    std::vector<int> ints;
    tool.SetSharedData("MO1", pairs, ints, 2);
    CSharedDataList out;
    tool.GetSharedData("MO1", out, ints, 0);
    EXPECT_TRUE(out.empty());
    // With 1 as last argument the pulses reach the axes, where the call with 2 left an empty list.
    // Two axes change, yet the views are updated once and the document stays unmodified.
    tool.SetSharedData("MO1", pairs, ints, 1);
    EXPECT_EQ(m.Axis(0)->GetPulsePerRev(), 5000u);
    EXPECT_EQ(m.Axis(2)->GetPulsePerRev(), 7000u);
    EXPECT_EQ(view.updates, 1);
    EXPECT_FALSE(m.param->IsModified());
    // The list belongs to the factory and not to a module: another name returns it whole,
    // including the pairs that matched no axis.
    tool.GetSharedData("OTHER", out, ints, 9);
    EXPECT_EQ(out, pairs);
    // The view was declared after the module and is destroyed before it, so the document has to
    // let go of it first.
    m.param->RemoveView(&view);
}

TEST_F(MotionFactory, RedrawFlagsReachTheirKinds) {
    MotionModule m("MO1", 2, 16, 0x400);
    m.Register(tool);
    HintView param, common, groups, positions;
    m.param->AddView(&param);
    m.common->AddView(&common);
    m.groups->AddView(&groups);
    m.positions->AddView(&positions);
    m.param->SetUpdateFlag(1, 0);
    m.common->SetUpdateFlag(1);
    m.positions->SetUpdateFlag(1);
    m.groups->SetUpdateFlag(1, 0);

    // This mask reaches the parameter, group and position documents and clears their modified
    // state. The common document is not reached and stays modified.
    EXPECT_TRUE(tool.ReDrawUpdatedViews(0xFF62));
    EXPECT_EQ(param.lastHint, 1);
    EXPECT_EQ(groups.lastHint, 1);
    EXPECT_EQ(positions.lastHint, 0);
    EXPECT_EQ(common.updates, 0);
    EXPECT_FALSE(m.param->IsModified());
    EXPECT_FALSE(m.groups->IsModified());
    EXPECT_FALSE(m.positions->IsModified());
    EXPECT_TRUE(m.common->IsModified());

    tool.ReDrawUpdatedViews(REDRAW_PARAM_DOCS | REDRAW_COMM_DOCS | 0x1C);
    // The first redraw used up the pending flag, so the second one sends hint 0. The common views
    // now get their first update, and the group views get no further one.
    EXPECT_EQ(param.lastHint, 0);
    EXPECT_EQ(common.updates, 1);
    EXPECT_EQ(groups.updates, 1);
    EXPECT_FALSE(m.common->IsModified());
    for (auto [doc, view] : {std::pair<CDocument*, CView*>{m.param.get(), &param},
                             {m.common.get(), &common},
                             {m.groups.get(), &groups},
                             {m.positions.get(), &positions}})
        doc->RemoveView(view);
}

TEST_F(MotionFactory, ValidityPairsForAxesAndGroups) {
    MotionModule m("MO1", 8, 16, 0x400);
    m.Register(tool);
    // The list starts with a pair of its own to show that the call appends: 1 + 40 = 41 entries.
    // There are 40 pairs although the module has 8 axes.
    CValidInfoList info = {{7, 7}};
    EXPECT_TRUE(tool.GetDataValidInfo("MO1", PARAM_KIND_BASIC, info));
    ASSERT_EQ(info.size(), 41u);
    for (int a = 0; a < 40; ++a)
        EXPECT_EQ(info[static_cast<size_t>(a) + 1], std::make_pair(1, a));
    info.clear();
    tool.GetDataValidInfo("MO1", PARAM_KIND_AXIS_GROUP, info);
    ASSERT_EQ(info.size(), 16u);
    EXPECT_EQ(info[15].second, 15);
    info.clear();
    // Neither the common kind nor an unknown module adds a pair, so the list stays empty after
    // both calls.
    tool.GetDataValidInfo("MO1", PARAM_KIND_COMMON, info);
    tool.GetDataValidInfo("NONE", PARAM_KIND_BASIC, info);
    EXPECT_TRUE(info.empty());
}

TEST_F(MotionFactory, ShowDialogAddsAGroupUnderTheLowestFreeNumber) {
    MotionModule m("MO1", 8, 16, 0x454);
    m.Register(tool);
    tool.ShowDialog("MO1", 0, PARAM_KIND_COMMON);
    EXPECT_EQ(m.Groups().GetGroupCount(), 0);
    // Two calls add groups numbered 0 and 1, and the second is enabled from the start. Adding them
    // does not leave the document modified.
    tool.ShowDialog("MO1", 0, PARAM_KIND_AXIS_GROUP);
    tool.ShowDialog("MO1", 0, PARAM_KIND_AXIS_GROUP);
    ASSERT_EQ(m.Groups().GetGroupCount(), 2);
    EXPECT_EQ(m.Groups().GetGroupData(1)->GetGroupIndex(), 1);
    EXPECT_EQ(m.Groups().GetGroupData(1)->GetGroupEnable(), 1u);
    EXPECT_FALSE(m.groups->IsModified());

    // All sixteen numbers in use, an unknown module, a module without a group document: none.
    for (int i = 2; i < 16; ++i)
        tool.ShowDialog("MO1", 0, PARAM_KIND_AXIS_GROUP);
    EXPECT_EQ(m.Groups().GetGroupCount(), 16);
    tool.ShowDialog("MO1", 0, PARAM_KIND_AXIS_GROUP);
    EXPECT_EQ(m.Groups().GetGroupCount(), 16);
    tool.ShowDialog("NONE", 0, PARAM_KIND_AXIS_GROUP);
    // The group document still exists and is read below, but the configuration no longer leads to
    // it, so no group can be added.
    m.config.SetAxisGroupDoc(nullptr);
    tool.ShowDialog("MO1", 0, PARAM_KIND_AXIS_GROUP);
    EXPECT_EQ(m.Groups().GetGroupCount(), 16);
}

TEST_F(MotionFactory, SmallQueries) {
    EXPECT_FALSE(tool.SetProjectInfo({}));
    std::vector<CModuleConfig*> configs;
    EXPECT_FALSE(tool.GetProjectInfo(configs));
    EXPECT_EQ(tool.GetPageCount(nullptr, nullptr, 0), 1);
    // Six kinds with three codes each give the same version, so neither argument affects the
    // result.
    for (int kind : {0, 1, 3, 7, 8, 218})
        for (DWORD code : {0u, 200u, 226u})
            EXPECT_EQ(tool.GetDataVersion(kind, code), 0x400);
}

// Node addresses count like axes from 1: the data of node P belong to axis P - 1.
class MotionMove : public MotionFactory {
  protected:
    void SetUp() override {
        // The base part loads the library first. The slave manager and the axes are in place
        // before the module is registered.
        MotionFactory::SetUp();
        m.config.SetStdDizAzuzModule(TRUE);
        m.config.SetSlaveManager(&slaves);
        for (int a = 0; a < kAxes; ++a)
            slaves.AddRealAxis(a + 1, 0, a + 1, a + 1);
        m.Register(tool);
        for (int a = 0; a < kAxes; ++a)
            m.Axis(a)->SetSpeedLimit(1000 + a);
    }
    // The axis index counts from 0 while the slave manager counts from 1, hence the + 1. The node
    // addresses are passed on unchanged.
    void Servo(int axis, int node, int prev) {
        CECATServoInfo* servo = slaves.GetNthAxisData(axis + 1)->GetServoInfo();
        servo->SetNodeAddress(node);
        servo->SetPrevNodeAddress(prev);
    }
    std::vector<double> Marks() {
        std::vector<double> marks;
        for (int a = 0; a < kAxes; ++a)
            marks.push_back(m.Axis(a)->GetSpeedLimit());
        return marks;
    }

    static constexpr int kAxes = 4;
    // The speed limit of a newly built record, which marks an axis whose data moved away with
    // nothing taking their place.
    const double fresh = CMotionAxisBasicParam().GetSpeedLimit();
    // Declared before m, whose configuration points to it, so that it is destroyed after m.
    CSlaveManager slaves;
    MotionModule m{"MO1", kAxes, 16, 0x400};
};

TEST_F(MotionMove, MovesSwapsAndSelfMoves) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> servos; // axis, node, previous node
        bool standard;
        std::vector<double> marks;
    };
    const double d = fresh;
    // In the first case axis 0 takes the data of index 3 - 1 = 2, so it reads 1002 and axis 2
    // falls back to a fresh record. In the swap both axes must get the values from before the
    // call; copying one after the other would leave 1001 in both.
    const std::vector<Case> cases = {
        {"axis 0 at 1, previously 3", {{0, 1, 3}}, true, {1002, 1001, d, 1003}},
        {"axes 0 and 1 swapped", {{0, 1, 2}, {1, 2, 1}}, true, {1001, 1000, 1002, 1003}},
        {"axis 0 at 2, previously 1: its own data", {{0, 2, 1}}, true, {1000, 1001, 1002, 1003}},
        {"the last axis takes axis 1's", {{3, 4, 2}}, true, {1000, d, 1002, 1001}},
        {"a previous node beyond the module", {{0, 1, 9}}, true, {1000, 1001, 1002, 1003}},
        {"a zero node", {{0, 0, 3}}, true, {1000, 1001, 1002, 1003}},
        {"not a standard module", {{0, 1, 3}}, false, {1000, 1001, 1002, 1003}},
    };
    for (const Case& c : cases) {
        for (int a = 0; a < kAxes; ++a) {
            // The cases share one module, so node and previous node are made equal and the marks
            // renewed before each, which leaves no move pending from the case before.
            Servo(a, a + 1, a + 1);
            m.Axis(a)->SetSpeedLimit(1000 + a);
        }
        for (const auto& s : c.servos)
            Servo(s[0], s[1], s[2]);
        m.config.SetStdDizAzuzModule(c.standard ? TRUE : FALSE);
        m.param->SetUpdateFlag(0, 0);
        tool.SetModuleConfig(&m.config, 1);
        EXPECT_EQ(Marks(), c.marks) << c.what;
        EXPECT_FALSE(m.param->IsModified()) << c.what;
    }
}

TEST_F(MotionMove, NoSlaveManagerNoMove) {
    // These are the addresses of the first case above, which does move data. Without a slave
    // manager the same call leaves the four marks as they were.
    Servo(0, 1, 3);
    m.config.SetSlaveManager(nullptr);
    tool.SetModuleConfig(&m.config, 1);
    EXPECT_EQ(Marks(), (std::vector<double>{1000, 1001, 1002, 1003}));
}
