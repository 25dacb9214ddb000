/*
 * Checks what happens to an axis's data when a drive gets a new node address. Each servo carries
 * its present node and the node it had before; handing the module configuration to the factory
 * again makes it read those pairs and carry positioning data and basic parameters from the
 * previous node's axis to the present one. The fixture gives every axis its own mark, so a test
 * sets a few node pairs, reassigns and reads where the marks ended up. The last test runs the move
 * algorithm alone on plain integers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AxisModuleFixture.h"
#include "LoadedLibrary.h"
#include "SlaveManager.h"
#include "axis/DuzozEvadModuleFactory.h"
#include "axis/data/AxisProfileData.h"
#include "axis/data/AxisProfileStepData.h"
#include "foundation/NodeAddressMove.h"

namespace {

using testsupport::AxisModule;

constexpr int kAxes = 8;
constexpr WORD kType = 14;

// An eight-axis standard module whose axis a carries a servo at node a + 1 and, in its first
// step's position and its speed limit, the mark 1000 + a.
class AxisMove : public testing::Test {
  protected:
    // The slave manager and the standard-module flag have to be in the configuration before a
    // reassignment, which takes the node pairs from the one and is gated by the other.
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        m.config.SetStdDizAzuzModule(TRUE);
        m.config.SetSlaveManager(&slaves);
        for (int a = 0; a < kAxes; ++a)
            slaves.AddRealAxis(a + 1, 0, a + 1, a + 1);
        m.Register(factory);
        for (int a = 0; a < kAxes; ++a)
            Mark(a, 1000 + a);
    }

    void Mark(int axis, int mark) {
        Profile(axis)->GetStep(0)->SetStepPosition1(mark);
        m.Axis(axis)->SetSpeedLimit(mark);
    }
    CAxisProfileData* Profile(int axis) {
        return m.profiles[static_cast<size_t>(axis)]->GetAxisProfileData();
    }
    LONG ProfileMark(int axis) { return Profile(axis)->GetStep(0)->GetStepPosition1(); }
    int BasicMark(int axis) { return m.Axis(axis)->GetSpeedLimit(); }
    // Axes count from 0 here but the slave manager counts from 1, hence axis + 1. Setting the pair
    // moves nothing by itself; the move comes with Reassign().
    void Servo(int axis, int node, int prev) {
        CECATServoInfo* servo = slaves.GetNthAxisData(axis + 1)->GetServoInfo();
        servo->SetNodeAddress(node);
        servo->SetPrevNodeAddress(prev);
    }
    // The marks of every axis: positioning data, then basic parameters.
    std::vector<int> Marks() {
        std::vector<int> marks;
        for (int a = 0; a < kAxes; ++a)
            marks.push_back(static_cast<int>(ProfileMark(a)));
        for (int a = 0; a < kAxes; ++a)
            marks.push_back(BasicMark(a));
        return marks;
    }
    void Reassign() { factory.SetModuleConfig(&m.config, 1); }

    // Members are destroyed in reverse order, so the factory goes before the module registered
    // with it, and the slave manager outlives the configuration that points to it.
    CSlaveManager slaves;
    AxisModule m{"AX1", kAxes, kType, 0x315};
    CDuzozEvadModuleFactory factory;
    const LONG defaultPosition = CAxisProfileStepData().GetStepPosition1();
    // The speed limit's default depends on the module type, so it is taken from a fresh parameter
    // set after the type has been applied.
    const int defaultSpeedLimit = [] {
        CAxisBasicParam fresh;
        fresh.SetModuleType(kType, TRUE);
        return fresh.GetSpeedLimit();
    }();
};

} // namespace

// The servo of axis 1 now at node 2 was at node 3: axis 2's data move to axis 1, and axis 2
// takes the defaults of the module type.
TEST_F(AxisMove, DataOfThePreviousNodeMoveAndTheSourceIsReset) {
    // Nodes count from 1 and axes from 0: previous node 3 means source axis 2.
    Servo(1, 2, 3);
    // Marks the document modified first, so that the last check of this test sees a real change of
    // state.
    m.param->SetUpdateFlag(1, 1);
    Reassign();
    EXPECT_EQ(ProfileMark(1), 1002);
    EXPECT_EQ(BasicMark(1), 1002);
    EXPECT_EQ(ProfileMark(2), defaultPosition);
    EXPECT_EQ(BasicMark(2), defaultSpeedLimit);
    EXPECT_EQ(m.Axis(2)->GetModuleType(), kType);
    for (int a : {0, 3, 4, 5, 6, 7}) {
        EXPECT_EQ(ProfileMark(a), 1000 + a);
        EXPECT_EQ(BasicMark(a), 1000 + a);
    }
    EXPECT_FALSE(m.param->IsModified()) << "the redraw after the move clears the modified state";
}

TEST_F(AxisMove, SwappedDrivesKeepTheirData) {
    // Two moves whose sources are also targets: 5 to 2 and 2 to 5. Copying one after the other
    // would put 1005 in axis 2 and then copy that same 1005 back to axis 5. Neither axis is reset,
    // since both receive data.
    Servo(2, 3, 6); // the drive that was node 6 is now the drive of axis 2 ...
    Servo(5, 6, 3); // ... and the drive that was node 3 that of axis 5
    Reassign();
    EXPECT_EQ(ProfileMark(2), 1005);
    EXPECT_EQ(ProfileMark(5), 1002);
    EXPECT_EQ(BasicMark(2), 1005);
    EXPECT_EQ(BasicMark(5), 1002);
    EXPECT_EQ(ProfileMark(0), 1000);
}

TEST_F(AxisMove, ThreeDrivesInACircleKeepTheirData) {
    // Axis 0 takes from 1, 1 from 2 and 2 from 0. Without a snapshot axis 2 would read axis 0
    // after its overwrite and get 1001 instead of 1000.
    Servo(0, 1, 2);
    Servo(1, 2, 3);
    Servo(2, 3, 1);
    Reassign();
    EXPECT_EQ(ProfileMark(0), 1001);
    EXPECT_EQ(ProfileMark(1), 1002);
    EXPECT_EQ(ProfileMark(2), 1000);
    EXPECT_EQ(BasicMark(0), 1001);
    EXPECT_EQ(BasicMark(1), 1002);
    EXPECT_EQ(BasicMark(2), 1000);
}

TEST_F(AxisMove, NothingMovesWithoutAValidReassignment) {
    const std::vector<int> before = Marks();
    // All cases are tried on axis 3. The first one shows that the target is the axis carrying the
    // servo, not the axis its node number points to: node 5 would otherwise send axis 3's mark to
    // axis 4.
    struct Case {
        const char* what;
        int node, prev;
    } cases[] = {
        {"a self-move: previous node of the axis itself", 5, 4},
        {"previous node 0", 4, 0},
        {"node 0", 0, 3},
        {"node equals previous node", 3, 3},
        {"a previous node beyond the module's axes", 4, 12},
    };
    for (const Case& c : cases) {
        Servo(3, c.node, c.prev);
        Reassign();
        EXPECT_EQ(Marks(), before) << c.what;
    }
    slaves.AddSlaveWithoutServo(4);
    slaves.RemoveAxis(5);
    // Two axes name the same previous node. The source is still a valid one although its own slave
    // has no servo.
    Servo(0, 1, 4);
    Servo(1, 2, 4);
    Reassign();
    // Axes 0 and 1 both take axis 3's data; axis 3 is reset. Axes 3 (no servo) and 4 (no
    // slave) move nothing.
    EXPECT_EQ(ProfileMark(0), 1003);
    EXPECT_EQ(ProfileMark(1), 1003);
    EXPECT_EQ(ProfileMark(3), defaultPosition);
    EXPECT_EQ(ProfileMark(4), 1004);
}

TEST_F(AxisMove, ANonStandardModuleIsOnlyRenamed) {
    // The servo pair below is the one that moves data in the first test, so the cleared flag alone
    // holds the move back.
    m.config.SetStdDizAzuzModule(FALSE);
    Servo(1, 2, 3);
    m.config.GetModuleBasicInfo()->Rename("AX9");
    const std::vector<int> before = Marks();
    Reassign();
    EXPECT_EQ(Marks(), before);
    EXPECT_EQ(m.param->GetModuleName(), "AX9");
    EXPECT_EQ(m.common->GetModuleName(), "AX9");
    EXPECT_EQ(m.profiles[7]->GetModuleName(), "AX9");
    // The lookup under the new name yields the same document object, so the rename keeps the
    // registration instead of building a new document.
    EXPECT_EQ(factory.GetAxisParamDoc("AX9"), m.param.get());
}

TEST_F(AxisMove, RenameFirstThenMove) {
    // The documents still carry the old name when the reassignment starts, so one call has to
    // rename them and then find them under the new name to move their data.
    m.config.GetModuleBasicInfo()->Rename("AX2");
    Servo(1, 2, 3);
    Reassign();
    EXPECT_EQ(m.profiles[1]->GetModuleName(), "AX2");
    EXPECT_EQ(ProfileMark(1), 1002);
    EXPECT_EQ(BasicMark(1), 1002);
}

TEST_F(AxisMove, OnlyTheModuleOfTheConfigurationMoves) {
    // The name begins with the other module's full name, so a lookup by prefix would mix the two
    // up.
    AxisModule other{"AX1B", kAxes, kType, 0x315};
    other.Register(factory);
    other.profiles[2]->GetAxisProfileData()->GetStep(0)->SetStepPosition1(77);
    Servo(1, 2, 3);
    Reassign();
    EXPECT_EQ(ProfileMark(1), 1002);
    EXPECT_EQ(other.profiles[2]->GetAxisProfileData()->GetStep(0)->GetStepPosition1(), 77);
    EXPECT_EQ(other.profiles[1]->GetAxisProfileData()->GetStep(0)->GetStepPosition1(), defaultPosition);
}

TEST(NodeAddressMovePlan, SnapshotsBeforeWritingAndResetsUntargetedSources) {
    std::vector<int> data = {10, 11, 12, 13};
    // Each pair is target, then source: {2, 3} puts 13 into place 2. Place 3 is a source that
    // nothing writes to, so it is reset to -1, while 0 and 1 trade values.
    const std::vector<nodemove::CAxisMove> moves = {{0, 1}, {1, 0}, {2, 3}};
    nodemove::Apply<int>(
        moves, [&](int source) { return data[static_cast<size_t>(source)]; },
        [&](int source) { data[static_cast<size_t>(source)] = -1; },
        [&](int target, const int& shot) { data[static_cast<size_t>(target)] = shot; });
    EXPECT_EQ(data, (std::vector<int>{11, 10, 13, -1}));
}
