/*
 * Checks what the motion documents look like after a store or a load breaks off. A store that runs
 * out of room must leave its documents modified, so the data still counts as unsaved, and a
 * project load cut short must keep the title and data of the document it was reading. The tests
 * hand the store or load to shared helpers as a lambda, together with the documents to watch.
 */
#include <gtest/gtest.h>

#include "FailingDisk.h"
#include "LoadedLibrary.h"
#include "MotionModuleFixture.h"
#include "axisgroup/data/AxisGroupCoordiParam.h"
#include "axisgroup/data/AxisGroupManager.h"
#include "axisgroup/data/AxisGroupParam.h"
#include "motion/MotionDuzozEvadModuleFactory.h"
#include "motion/data/MotionPositionData.h"

namespace {

using testsupport::ModuleDocuments;
using testsupport::MotionModule;
using testsupport::StoreInto;

// In the project's order: parameters, common, groups, positions.
ModuleDocuments DocumentsOf(MotionModule& m) {
    return {&m.config, {m.param.get(), m.common.get(), m.groups.get(), m.positions.get()}};
}

// Every document's data apart from the defaults, and a group to store.
void Edit(MotionModule& m, double mark, const char* titles) {
    m.Axis(0)->SetSpeedLimit(mark);
    m.common->GetAxisCommParameter()->SetEncTravelPerRev(1, mark / 4);
    auto* g = new CAxisGroupParam();
    g->SetGroupIndex(1);
    g->SetAxisSetting(0, 1);
    g->SetAxisSetting(1, 2);
    g->SetSpeedLimit(mark);
    m.Groups().AddGroup(g);
    m.positions->GetPositionData()->SetPosition(5, mark);
    // Numbers the titles in project order, for example "project 0" for the parameters up to
    // "project 3" for the positions, so a title that ends up on the wrong document is noticed.
    int n = 0;
    for (CDocument* d : DocumentsOf(m).docs)
        d->SetTitle((std::string(titles) + std::to_string(n++)).c_str());
}

class MotionStoreFailure : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        m.Register(factory);
        Edit(m, 1234.5, "project ");
    }
    CMotionDuzozEvadModuleFactory factory;
    MotionModule m{"MO1", 2, 16, 0x454};
};

} // namespace

TEST_F(MotionStoreFailure, EveryRecordOnAFullDiskLeavesItsDocumentsModified) {
    const CString name = m.Name();
    const ModuleDocuments all = DocumentsOf(m);
    struct Case {
        const char* name;
        UINT kind;
        CDocument* doc;
        // The basic case takes index 1, the second of the module's two axes; the groups case takes
        // place 0, the one group Edit added.
        int place; // an axis, or a group's place in the list
    };
    // Kind 8 names the position table in the records and exports.
    const Case kinds[] = {{"basic", PARAM_KIND_BASIC, m.param.get(), 1},
                          {"common", PARAM_KIND_COMMON, m.common.get(), 0},
                          {"groups", PARAM_KIND_AXIS_GROUP, m.groups.get(), 0},
                          {"positions", PARAM_KIND_AXIS_GROUP_COORDI, m.positions.get(), 0}};
    {
        SCOPED_TRACE("project");
        testsupport::ExpectFailedStoresLeaveModified([&](CArchive& ar) { factory.Serialize(ar); },
                                                     [&] { all.MarkModified(); },
                                                     [&] { return all.AllModified(); });
    }
    for (const Case& c : kinds) {
        SCOPED_TRACE(c.name);
        // Watches just this kind's document, since a store of one kind has no say over the flags
        // of the others.
        const ModuleDocuments one{&m.config, {c.doc}};
        const StoreInto record = [&](CArchive& ar) {
            factory.SerializeSelectedModule(&m.config, ar, c.kind);
        };
        const StoreInto exported = [&](CArchive& ar) {
            factory.SerializeForFileExportImport(ar, name, c.kind, c.place, 0, 0);
        };
        for (const StoreInto& store : {record, exported}) {
            testsupport::ExpectFailedStoresLeaveModified(
                store, [&] { one.MarkModified(); }, [&] { return one.AllModified(); });
            // Without this check a store that never clears the flag would pass too. It also holds
            // for the export of a single axis, which clears the flag of the whole parameter
            // document.
            EXPECT_FALSE(c.doc->IsModified()) << "a store with room marks its document saved";
        }
    }
}

TEST_F(MotionStoreFailure, ACutProjectLeavesTheDocumentItWasReadingAsItWas) {
    CMotionDuzozEvadModuleFactory other;
    MotionModule target{"MO1", 2, 16, 0x454};
    target.Register(other);
    // The target has the same name and axis count as the source but other titles and values
    // (-77.25 against 1234.5), so anything taken over from a cut record can be told from what was
    // there before.
    Edit(target, -77.25, "before ");
    testsupport::ExpectCutLoadsKeepTitlesAndData(
        DocumentsOf(m), [&](CArchive& ar) { factory.Serialize(ar); }, DocumentsOf(target),
        [&](CArchive& ar) { other.Serialize(ar); });
}
