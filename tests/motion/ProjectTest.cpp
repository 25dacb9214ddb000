/*
 * Stores motion modules through the factory and loads them again: as a whole project, as one kind
 * of one module, and as an exported table, axis or group. Two modules share one factory, and Edit
 * gives them different marks, so a value that turns up in the wrong module shows where it came
 * from. The expected bytes are built by serializing the documents directly, and the loaded data is
 * compared through the blocks the factory would download.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "MotionModuleFixture.h"
#include "axisgroup/data/AxisGroupCoordiParam.h"
#include "axisgroup/data/AxisGroupManager.h"
#include "axisgroup/data/AxisGroupParam.h"
#include "mfc/Archive.h"
#include "motion/MotionDuzozEvadModuleFactory.h"

namespace {

using testsupport::MotionModule;

// Every block of the module as the factory downloads it: each axis, common, each group
// number's two blocks, the position table.
std::vector<std::vector<BYTE>> Blocks(CAbstractParamInterface& tool, MotionModule& m) {
    std::vector<std::vector<BYTE>> blocks;
    const auto get = [&](UINT kind, CDocument* doc, int index) {
        // The factory gives the size first, so the buffer fits the block it then fills; index is
        // an axis or a group number and is 0 for the module-wide blocks.
        std::vector<BYTE> b(static_cast<size_t>(tool.GetParamSize(kind, doc)));
        EXPECT_TRUE(tool.GetPLCParam(kind, doc, b.data(), index, 0));
        blocks.push_back(b);
    };
    for (int a = 0; a < m.config.AxisNum; ++a)
        get(PARAM_KIND_BASIC, m.param.get(), a);
    get(PARAM_KIND_COMMON, m.common.get(), 0);
    // All 16 group numbers are read, held or not, so a comparison also notices a group that
    // appears under another number. A module with 4 axes gives 4 + 1 + 32 + 1 = 38 blocks.
    for (int g = 0; g < 16; ++g) {
        get(PARAM_KIND_AXIS_GROUP, m.groups.get(), g);
        get(PARAM_KIND_AXIS_GROUP_COORDI, m.groups.get(), g);
    }
    get(PARAM_KIND_POSITION_DATA, m.positions.get(), 0);
    return blocks;
}

std::vector<CDocument*> Documents(MotionModule& m) {
    return {m.param.get(), m.common.get(), m.groups.get(), m.positions.get()};
}

bool AnyModified(MotionModule& m) {
    bool modified = false;
    for (CDocument* d : Documents(m))
        modified = modified || d->IsModified();
    return modified;
}

// Derives the values from mark, so one number tells the modules apart: 2222.5 gives a jerk of
// 1111.25, an encoder travel of 555.625 and a tool offset of 277.8125, all exact in a double. Axis
// index 1 is the highest that both fixture modules have.
void Edit(MotionModule& m, double mark) {
    m.Axis(1)->SetSpeedLimit(mark);
    m.Axis(1)->SetJerk(mark / 2);
    m.param->SetUpdateFlag(1, 1);
    m.common->GetAxisCommParameter()->SetEncTravelPerRev(2, mark / 4);
    m.common->SetUpdateFlag(1);
    auto* g = new CAxisGroupParam();
    g->SetGroupIndex(2);
    g->SetAxisSetting(0, 2);
    g->SetAxisSetting(1, 4);
    g->SetSpeedLimit(mark);
    g->GetAxisGroupCoordiParam()->SetToolOffset(0, mark / 8);
    m.Groups().AddGroup(g);
    m.groups->SetUpdateFlag(1, 0);
    m.positions->GetPositionData()->SetPosition(17, mark);
    m.positions->SetUpdateFlag(1);
}

class MotionProject : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        // MA is registered before MB, and the project test expects their records in that order
        // within a kind.
        a.Register(tool);
        b.Register(tool);
        Edit(a, 1111.5);
        Edit(b, 2222.5);
    }

    // Title then record of each document, in the order given.
    static std::vector<BYTE> Records(const std::vector<CDocument*>& docs) {
        // Writes the title in front of the document's own data without going through the factory,
        // which makes it an independent statement of the record layout.
        return testsupport::Store([&](CArchive& ar) {
            for (CDocument* d : docs) {
                ar << d->GetTitle();
                d->Serialize(ar);
            }
        });
    }

    // Declared before the modules, so the modules registered with it are destroyed first.
    CMotionDuzozEvadModuleFactory factory;
    CAbstractParamInterface& tool = factory;
    MotionModule a{"MA", 4, 16, 0x454};
    MotionModule b{"MB", 2, 16, 0x454};
};

} // namespace

TEST_F(MotionProject, StoresEachKindInTurnAndLoadsBackEqualAndClean) {
    const std::vector<BYTE> bytes = testsupport::Store([&](CArchive& ar) { tool.Serialize(ar); });
    // Checked before Records runs, because Records serializes the same documents again and could
    // change their flags itself.
    EXPECT_FALSE(AnyModified(a) || AnyModified(b)) << "a stored project clears the modified state";
    EXPECT_EQ(bytes, Records({a.param.get(), b.param.get(), a.common.get(), b.common.get(), a.groups.get(),
                              b.groups.get(), a.positions.get(), b.positions.get()}));

    CMotionDuzozEvadModuleFactory fresh;
    // The loading side needs modules that already exist, with the same names and axis counts and
    // registered in the same order.
    MotionModule la{"MA", 4, 16, 0x454}, lb{"MB", 2, 16, 0x454};
    la.Register(fresh);
    lb.Register(fresh);
    testsupport::Load(bytes, [&](CArchive& ar) { fresh.Serialize(ar); });
    EXPECT_TRUE(Blocks(fresh, la) == Blocks(tool, a));
    EXPECT_TRUE(Blocks(fresh, lb) == Blocks(tool, b));
    EXPECT_EQ(lb.Groups().GetGroupCount(), 1);
    EXPECT_FALSE(AnyModified(la) || AnyModified(lb));
    EXPECT_EQ(lb.positions->GetTitle(), b.positions->GetTitle());
}

// Kind PARAM_KIND_AXIS_GROUP_COORDI selects the position document here, not the groups;
// PARAM_KIND_POSITION_DATA and the unknown kind 2 write nothing.
TEST_F(MotionProject, SelectedModuleByKind) {
    struct Case {
        int kind;
        CDocument* doc; // NULL: nothing
    } cases[] = {{PARAM_KIND_BASIC, b.param.get()},       {PARAM_KIND_COMMON, b.common.get()},
                 {PARAM_KIND_AXIS_GROUP, b.groups.get()}, {PARAM_KIND_AXIS_GROUP_COORDI, b.positions.get()},
                 {PARAM_KIND_POSITION_DATA, nullptr},     {2, nullptr}};
    for (const Case& c : cases) {
        const std::vector<BYTE> stored =
            testsupport::Store([&](CArchive& ar) { tool.SerializeSelectedModule(&b.config, ar, c.kind); });
        if (c.doc == nullptr) {
            EXPECT_TRUE(stored.empty()) << c.kind;
            // The checks below use c.doc, which is null in these cases.
            continue;
        }
        EXPECT_FALSE(c.doc->IsModified()) << c.kind;
        EXPECT_EQ(stored, Records({c.doc})) << c.kind;
    }
    EXPECT_TRUE(a.positions->IsModified()) << "another module's documents are not touched";

    MotionModule loaded{"MB", 2, 16, 0x454};
    CMotionDuzozEvadModuleFactory fresh;
    loaded.Register(fresh);
    // The record comes from Records and is read under the literal kind 8, so loading is tested
    // apart from the factory's own storing.
    testsupport::Load(Records({b.positions.get()}),
                      [&](CArchive& ar) { fresh.SerializeSelectedModule(&loaded.config, ar, 8); });
    EXPECT_DOUBLE_EQ(loaded.positions->GetPositionData()->GetPosition(17), 2222.5);
}

TEST_F(MotionProject, ExportAndImportOfThePositionTable) {
    const std::vector<BYTE> table = testsupport::Store(
        [&](CArchive& ar) { tool.SerializeForFileExportImport(ar, "MB", 8, 0, 0, 0x454); });
    EXPECT_FALSE(table.empty());
    EXPECT_FALSE(b.positions->IsModified());
    for (int kind : {218, 2})
        EXPECT_TRUE(testsupport::Store([&](CArchive& ar) {
                        tool.SerializeForFileExportImport(ar, "MB", kind, 0, 0, 0x454);
                    }).empty())
            << kind;
    // An unknown module name writes nothing at all.
    EXPECT_TRUE(testsupport::Store([&](CArchive& ar) {
                    tool.SerializeForFileExportImport(ar, "NONE", 8, 0, 0, 0x454);
                }).empty());

    // The name in the call picks the target, so a table exported from MB can go into MA. Edit had
    // left MA's table modified, and the import clears that flag.
    testsupport::Load(table,
                      [&](CArchive& ar) { tool.SerializeForFileExportImport(ar, "MA", 8, 0, 0, 0x454); });
    EXPECT_DOUBLE_EQ(a.positions->GetPositionData()->GetPosition(17), 2222.5);
    EXPECT_FALSE(a.positions->IsModified());

    // One axis and one group by their places.
    const std::vector<BYTE> axis = testsupport::Store(
        [&](CArchive& ar) { tool.SerializeForFileExportImport(ar, "MB", 1, 1, 0, 0x454); });
    // The place is taken from this call as well: the axis stored from index 1 of MB lands on index
    // 3 of MA.
    testsupport::Load(axis,
                      [&](CArchive& ar) { tool.SerializeForFileExportImport(ar, "MA", 1, 3, 0, 0x454); });
    EXPECT_DOUBLE_EQ(a.Axis(3)->GetSpeedLimit(), 2222.5);
    // Groups go by their place in the list, not by number: place 0 is the group that Edit numbered
    // 2.
    const std::vector<BYTE> group = testsupport::Store(
        [&](CArchive& ar) { tool.SerializeForFileExportImport(ar, "MB", 7, 0, 0, 0x454); });
    testsupport::Load(group,
                      [&](CArchive& ar) { tool.SerializeForFileExportImport(ar, "MA", 7, 0, 0, 0x454); });
    EXPECT_DOUBLE_EQ(a.Groups().GetGroupData(0)->GetSpeedLimit(), 2222.5);
    EXPECT_FALSE(a.param->IsModified() || a.groups->IsModified());
}
