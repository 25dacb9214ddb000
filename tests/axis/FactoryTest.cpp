/*
 * Checks the axis module factory from the outside, through the abstract interface that a host tool
 * would call. A test typically builds an AxisModule with its documents, registers them with the
 * factory and then moves parameter blocks: Download fetches a block as bytes, SetPLCParam writes
 * one back into a document and Verify reports how the two differ. Registration has to come before
 * transfers, because the factory refuses documents it does not hold. The factory belongs to the
 * fixture and the modules are locals of the tests, so the factory outlives the documents
 * registered in it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AxisModuleFixture.h"
#include "BlockTransfer.h"
#include "HintView.h"
#include "LoadedLibrary.h"
#include "ModuleConfig.h"
#include "SlaveManager.h"
#include "axis/DuzozEvadModuleFactory.h"
#include "axis/data/AxisProfileData.h"
#include "axis/data/AxisProfileStepData.h"
#include "axis/dialogs/SimulationDlg.h"
#include "axisgroup/data/AxisGroup.h"
#include "axisgroup/data/AxisGroupManager.h"
#include "axisgroup/data/AxisGroupParam.h"
#include "axisgroup/docs/AxisGroupParameterDoc.h"
#include "foundation/ResourceText.h"
#include "mfc/Document.h"
#include "mfc/ModuleState.h"

namespace {

using testsupport::AxisModule;
using testsupport::Download;

using testsupport::HintView;

class AxisFactory : public testing::Test {
  protected:
    // The factory member is already constructed when this runs, so the library is ensured for the
    // test bodies, not for the factory's constructor.
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }
    CDuzozEvadModuleFactory factory;
    CAbstractParamInterface& tool = factory; // the tool only sees the interface
};

// Reads four bytes, lowest first, as one signed value: 00 2D 31 01 gives 0x01312D00, which is
// 20000000. Each byte is widened to DWORD before the shift, so a top byte of 0x80 or more does not
// shift into the sign of an int. The index is unchecked, so offset + 3 must lie inside the block.
LONG At(const std::vector<BYTE>& b, size_t offset) {
    return static_cast<LONG>(static_cast<DWORD>(b[offset]) | static_cast<DWORD>(b[offset + 1]) << 8 |
                             static_cast<DWORD>(b[offset + 2]) << 16 |
                             static_cast<DWORD>(b[offset + 3]) << 24);
}

} // namespace

TEST_F(AxisFactory, BlockSizesByKindWhateverTheDocument) {
    AxisModule m("AX1", 8, 257, 0x315);
    m.Register(tool);
    // A null document, the parameter document and a profile document must all give the same
    // answers, so a caller can ask for a size before it has a document.
    for (CDocument* doc : {static_cast<CDocument*>(nullptr), static_cast<CDocument*>(m.param.get()),
                           static_cast<CDocument*>(m.profiles[0].get())}) {
        EXPECT_EQ(tool.GetParamSize(PARAM_KIND_BASIC, doc), 136);
        EXPECT_EQ(tool.GetParamSize(PARAM_KIND_PROFILE, doc), 9600);
        EXPECT_EQ(tool.GetParamSize(PARAM_KIND_COMMON, doc), 20);
        // A kind without a block answers -1, not 0. A caller has to test for that before using the
        // result as a length, since -1 turned into a size_t is enormous.
        EXPECT_EQ(tool.GetParamSize(4, doc), -1);
        EXPECT_EQ(tool.GetParamSize(PARAM_KIND_AXIS_GROUP, doc), -1);
    }
}

TEST_F(AxisFactory, DataVersionByKindAndCode) {
    // Only kind 1 varies with the code here, and 0x300 is the floor: code 0 falls back to it, and
    // so does 212 although the lower 210 gives 0x304. Kinds 2 and 3 stay at 0x300 even for 226 and
    // 214, which raise kind 1. No module is registered, so the answer depends on the two arguments
    // alone.
    struct Case {
        int kind;
        DWORD code;
        LONG version;
    } cases[] = {{1, 200, 0x300}, {1, 202, 0x300}, {1, 210, 0x304}, {1, 212, 0x300},
                 {1, 214, 0x306}, {1, 218, 0x310}, {1, 222, 0x311}, {1, 226, 0x315},
                 {1, 0, 0x300},   {3, 214, 0x300}, {2, 226, 0x300}};
    for (const Case& c : cases)
        EXPECT_EQ(tool.GetDataVersion(c.kind, c.code), c.version) << c.kind << " " << c.code;
}

TEST_F(AxisFactory, FastModuleTypeDownloadsItsDefaults) {
    AxisModule m("AX1", 8, 257, 0x315);
    m.Register(tool);
    const std::vector<BYTE> block = Download(tool, PARAM_KIND_BASIC, m.param.get(), 3);
    // Stops the test on a short block, because At would otherwise read past its end.
    ASSERT_EQ(block.size(), 136u);
    EXPECT_EQ(At(block, 0), 20000000); // 0  speed limit of the fast types
    EXPECT_EQ(At(block, 40), 524288);  // 40 pulses per revolution of the fast types
}

TEST_F(AxisFactory, UploadThenDownloadGivesTheSameBytes) {
    AxisModule m("AX1", 8, 257, 0x315);
    m.Register(tool);
    CModuleBasicInfo* info = m.config.GetModuleBasicInfo();

    // The edit starts from a downloaded block, so all bytes but the two changed ones hold values
    // the record itself produced and the comparison below can be exact.
    std::vector<BYTE> basic = Download(tool, PARAM_KIND_BASIC, m.param.get(), 2);
    basic[0] = 0x40; // 0 speed limit 20000000 + 0x40 - 0x00
    // The default 524288 is 0x80000, so a low byte of 0x10 makes it 524304.
    basic[40] = 0x10;
    EXPECT_TRUE(tool.SetPLCParam(PARAM_KIND_BASIC, m.param.get(), basic.data(), 2, 0));
    EXPECT_EQ(Download(tool, PARAM_KIND_BASIC, m.param.get(), 2), basic);
    // An upload has side effects beyond the data: the document becomes modified and the edit bits
    // of both the module and the axis unit are raised, while the axis unit's edit flag stays 0.
    EXPECT_TRUE(m.param->IsModified());
    EXPECT_EQ(info->GetEditBit(), 1);
    EXPECT_EQ(m.config.GetAxisUnitEditBit(), 1);
    EXPECT_EQ(m.config.GetAxisUnitEditFlag(), 0);
    EXPECT_NE(Download(tool, PARAM_KIND_BASIC, m.param.get(), 1), basic) << "only the axis given changes";

    // A profile document carries its own axis, so the axis argument can stay 0 although this is
    // the fifth document.
    std::vector<BYTE> profile = Download(tool, PARAM_KIND_PROFILE, m.profiles[4].get(), 0);
    // Seven has no factor in common with 2, 4 or 8, so the changed bytes fall on every position
    // within a four-byte word as the loop advances. The stored value is the low byte of the index.
    for (size_t i = 0; i < profile.size(); i += 7)
        profile[i] = static_cast<BYTE>(i);
    const std::vector<BYTE> profileSent = profile;
    EXPECT_TRUE(tool.SetPLCParam(PARAM_KIND_PROFILE, m.profiles[4].get(), profile.data(), 0, 0));
    // What comes back is the normalised form of the pattern, and this is what the second round
    // trip is compared with, not the bytes first sent.
    const std::vector<BYTE> profileBack = Download(tool, PARAM_KIND_PROFILE, m.profiles[4].get(), 0);
    // Bits a step does not define come back cleared; a second round trip is exact.
    EXPECT_TRUE(tool.SetPLCParam(PARAM_KIND_PROFILE, m.profiles[4].get(),
                                 const_cast<BYTE*>(profileBack.data()), 0, 0));
    EXPECT_EQ(Download(tool, PARAM_KIND_PROFILE, m.profiles[4].get(), 0), profileBack);
    EXPECT_TRUE(m.profiles[4]->IsModified());

    std::vector<BYTE> common = Download(tool, PARAM_KIND_COMMON, m.common.get(), 0);
    common[4] = 0x12; // 4 an encoder limit
    EXPECT_TRUE(tool.SetPLCParam(PARAM_KIND_COMMON, m.common.get(), common.data(), 0, 0));
    EXPECT_EQ(Download(tool, PARAM_KIND_COMMON, m.common.get(), 0), common);
    EXPECT_TRUE(m.common->IsModified());
}

TEST_F(AxisFactory, TransferReportsFalseWhenNothingMoved) {
    AxisModule m("AX1", 4, 14, 0x315);
    // Has the same shape as the registered module, so its documents are refused for being
    // unregistered and for nothing else.
    AxisModule other("AX2", 4, 14, 0x315);
    m.Register(tool);
    // Holds the largest block, 9600 bytes, so a transfer that wrongly went ahead would stay inside
    // the buffer and show up as changed filler.
    std::vector<BYTE> buffer(9600, 0xCC);
    // Each row has one reason to be refused. With four axes the valid indexes are 0 to 3, so 4 and
    // -1 are the nearest ones outside.
    struct Case {
        UINT kind;
        CDocument* doc;
        int axis;
        void* buffer;
    } cases[] = {
        {PARAM_KIND_BASIC, other.param.get(), 0, buffer.data()},         // not registered
        {PARAM_KIND_BASIC, m.common.get(), 0, buffer.data()},            // registered under another kind
        {PARAM_KIND_BASIC, m.param.get(), 4, buffer.data()},             // no record for the axis
        {PARAM_KIND_BASIC, m.param.get(), -1, buffer.data()},            // no record for the axis
        {PARAM_KIND_BASIC, m.param.get(), 0, nullptr},                   // no block
        {PARAM_KIND_PROFILE, other.profiles[0].get(), 0, buffer.data()}, // not registered
        {PARAM_KIND_COMMON, other.common.get(), 0, buffer.data()},       // not registered
        {PARAM_KIND_AXIS_GROUP, m.param.get(), 0, buffer.data()},        // no block for the kind
    };
    // The three calls must agree on what they refuse. Verify has no result to return, so its
    // refusal shows as a report without even the header line.
    for (const Case& c : cases) {
        EXPECT_FALSE(tool.GetPLCParam(c.kind, c.doc, c.buffer, c.axis, 0)) << c.kind << " " << c.axis;
        EXPECT_FALSE(tool.SetPLCParam(c.kind, c.doc, c.buffer, c.axis, 0)) << c.kind << " " << c.axis;
        std::vector<CString> report;
        tool.Verify(c.kind, c.doc, c.buffer, c.axis, 0, report, "L");
        EXPECT_TRUE(report.empty()) << c.kind << " " << c.axis;
    }
    // Checked once after all rows: no refused download wrote a byte, and no refused upload marked
    // the registered document as modified.
    EXPECT_EQ(buffer, std::vector<BYTE>(9600, 0xCC));
    EXPECT_FALSE(m.param->IsModified());
}

TEST_F(AxisFactory, VerifyReportsHeaderLinesAndCount) {
    AxisModule m("AX1", 8, 14, 0x315);
    m.Register(tool);
    std::vector<BYTE> basic = Download(tool, PARAM_KIND_BASIC, m.param.get(), 1);
    std::vector<CString> same;
    // Axis arguments count from 0 and the text counts from 1, so index 1 is reported as axis 2.
    // Equal data still produce a header, a sentence and a closing empty line.
    tool.Verify(PARAM_KIND_BASIC, m.param.get(), basic.data(), 1, 0, same, "PLC");
    EXPECT_EQ(same, (std::vector<CString>{"Module AX1, PLC: basic parameters of axis 2",
                                          "The basic parameters do not differ.", ""}));

    // Flipping the lowest bit changes the value by exactly one, whatever the default is, so just
    // one parameter can differ.
    basic[0] ^= 0x01; // 0 the speed limit differs by one
    // The entry already present shows that Verify appends, which lets a caller gather several
    // blocks in one report.
    std::vector<CString> report = {"kept"};
    tool.Verify(PARAM_KIND_BASIC, m.param.get(), basic.data(), 1, 0, report, "PLC");
    // The header, one line for the speed limit, then the count between empty lines.
    ASSERT_EQ(report.size(), 6u);
    EXPECT_EQ(report[0], "kept");
    EXPECT_EQ(report[1], "Module AX1, PLC: basic parameters of axis 2");
    // Find gives -1 when the text is absent. Only the label is checked, so the layout of the
    // values in the line stays free.
    EXPECT_NE(report[2].Find("Speed limit"), -1);
    EXPECT_EQ(report[3], "");
    EXPECT_EQ(report[4], "1 basic parameter(s) differ.");
    EXPECT_EQ(report[5], "");
    EXPECT_FALSE(m.param->IsModified()) << "verify leaves the documents as they were";

    std::vector<BYTE> profile = Download(tool, PARAM_KIND_PROFILE, m.profiles[5].get(), 0);
    std::vector<CString> profileReport;
    // The axis argument 2 is deliberately at odds with the document, which is index 5. The header
    // must say axis 6, taken from the document.
    tool.Verify(PARAM_KIND_PROFILE, m.profiles[5].get(), profile.data(), 2, 0, profileReport, "PLC");
    ASSERT_FALSE(profileReport.empty());
    EXPECT_EQ(profileReport[0], "Module AX1, PLC: positioning data of axis 6") << "the document's own axis";

    std::vector<BYTE> common = Download(tool, PARAM_KIND_COMMON, m.common.get(), 0);
    std::vector<CString> commonReport;
    tool.Verify(PARAM_KIND_COMMON, m.common.get(), common.data(), 0, 0, commonReport, "PLC");
    ASSERT_FALSE(commonReport.empty());
    EXPECT_EQ(commonReport[0], "Module AX1, PLC: common parameters");
}

TEST_F(AxisFactory, RedrawFlagsAndHints) {
    AxisModule m("AX1", 2, 14, 0x315);
    m.Register(tool);
    HintView paramView, commonView, profileView;
    // Views are attached by address and are destroyed before the module, which was declared
    // earlier. They must therefore be removed again at the end of the test, or the documents would
    // be left with dangling pointers.
    m.param->AddView(&paramView);
    m.common->AddView(&commonView);
    m.profiles[0]->AddView(&profileView);

    m.param->SetUpdateFlag(1, 1);
    // The low byte selects what to redraw and the high byte carries the hint: 0xFF02 reaches the
    // parameter view with hint 1. The next call, 0x7F02, lacks one high bit and arrives with hint
    // 0.
    tool.ReDrawUpdatedViews(0xFF02);
    EXPECT_EQ(paramView.lastHint, 1);
    EXPECT_FALSE(m.param->IsModified());
    tool.ReDrawUpdatedViews(0x7F02);
    EXPECT_EQ(paramView.lastHint, 0) << "only all eight hint bits keep the current cell";
    EXPECT_EQ(commonView.updates, 0);
    EXPECT_EQ(profileView.updates, 0);

    // The view was already updated above, so the next check compares with this count and not with
    // zero.
    const int paramUpdates = paramView.updates;
    m.param->SetUpdateFlag(1, 1);
    m.profiles[0]->SetUpdateFlag(1);
    m.common->SetUpdateFlag(1);
    // This selection updates no parameter view, and all three documents are modified afterwards.
    // It gives the next call a state in which clearing can be seen.
    tool.ReDrawUpdatedViews(0x20);
    EXPECT_EQ(paramView.updates, paramUpdates);
    EXPECT_TRUE(m.param->IsModified());
    EXPECT_TRUE(m.profiles[0]->IsModified());
    EXPECT_TRUE(m.common->IsModified());

    // Redrawing clears the modified state of the selected kinds only, so the parameter document,
    // which is not selected here, stays modified.
    tool.ReDrawUpdatedViews(REDRAW_COMM_DOCS | REDRAW_PROFILE_DOCS);
    EXPECT_EQ(commonView.updates, 1);
    EXPECT_EQ(profileView.updates, 1);
    EXPECT_FALSE(m.common->IsModified());
    EXPECT_FALSE(m.profiles[0]->IsModified());
    EXPECT_TRUE(m.param->IsModified());
    m.param->RemoveView(&paramView);
    m.common->RemoveView(&commonView);
    m.profiles[0]->RemoveView(&profileView);
}

TEST_F(AxisFactory, ValidInfoReportsEightAxesPerParameterDocument) {
    AxisModule m("AX1", 4, 14, 0x315);
    m.Register(tool);
    // One entry is put in first, so eight appended axes make nine and axis n is found at position
    // n + 1.
    CValidInfoList list = {{7, 7}};
    EXPECT_TRUE(tool.GetDataValidInfo("AX1", PARAM_KIND_BASIC, list));
    ASSERT_EQ(list.size(), 9u) << "appended, not replaced";
    // All eight axes are listed although the module has four. A listed axis is therefore no
    // promise of a record: a transfer for axis 4 of such a module is refused.
    for (int axis = 0; axis < 8; ++axis)
        EXPECT_EQ(list[static_cast<size_t>(axis) + 1].second, axis);
    // For profiles the list follows the registered documents, one for each of the four axes, and
    // not the fixed eight.
    CValidInfoList profiles;
    tool.GetDataValidInfo("AX1", PARAM_KIND_PROFILE, profiles);
    ASSERT_EQ(profiles.size(), 4u);
    EXPECT_EQ(profiles[3].second, 3);
    CValidInfoList none;
    tool.GetDataValidInfo("AX1", PARAM_KIND_COMMON, none);
    tool.GetDataValidInfo("NONE", PARAM_KIND_BASIC, none);
    EXPECT_TRUE(none.empty());
}

TEST_F(AxisFactory, RegistrationByKindAndClass) {
    AxisModule m("AX1", 2, 14, 0x315);
    EXPECT_FALSE(tool.SetDLLDocPointer(nullptr, &m.config, 0, PARAM_KIND_BASIC));
    EXPECT_FALSE(tool.SetDLLDocPointer(m.param.get(), &m.config, 0, 4));
    EXPECT_FALSE(tool.SetDLLDocPointer(m.common.get(), &m.config, 0, PARAM_KIND_BASIC)) << "another class";
    EXPECT_EQ(factory.GetAxisParamDoc("AX1"), nullptr);
    // Kind 9 is accepted and remembered as the last kind, yet no document is stored. True from
    // this call therefore does not prove that a lookup will succeed.
    EXPECT_TRUE(tool.SetDLLDocPointer(m.param.get(), &m.config, 0, 9));
    EXPECT_EQ(factory.GetLastKind(), 9);
    EXPECT_EQ(factory.GetAxisParamDoc("AX1"), nullptr);

    m.Register(tool);
    // Registering the same document again succeeds and leaves it as the one found by name.
    EXPECT_TRUE(tool.SetDLLDocPointer(m.param.get(), &m.config, 0, PARAM_KIND_BASIC));
    EXPECT_EQ(factory.GetAxisParamDoc("AX1"), m.param.get());
    std::vector<CAxisProfileDataDoc*> list;
    EXPECT_TRUE(factory.GetProfileDocList("AX1", list));
    EXPECT_EQ(list.size(), 2u) << "registered once";

    // A second registration of a profile document takes the axis's units again.
    m.Axis(1)->SetUnit(0x00010002);
    m.Axis(1)->SetSpeedUnit(1);
    EXPECT_TRUE(tool.SetDLLDocPointer(m.profiles[1].get(), &m.config, 1, PARAM_KIND_PROFILE));
    EXPECT_EQ(m.profiles[1]->GetAxisSpeedUnit(), 1u);
    // A lookup by module name alone gives the first axis's document, even though the second one
    // was registered last.
    EXPECT_EQ(factory.GetAxisProfileDoc("AX1"), m.profiles[0].get());
    EXPECT_EQ(factory.FindPrevProfileDocument(1, &m.config), m.profiles[1].get());
    EXPECT_EQ(factory.FindPrevProfileDocument(1, nullptr), nullptr);
    EXPECT_EQ(factory.FindConfigPtr("AX1"), &m.config);
    EXPECT_EQ(factory.FindConfigPtr("AX9"), nullptr);
    EXPECT_EQ(tool.GetDocTitle("AX1", 1, PARAM_KIND_PROFILE), m.profiles[1]->GetTitle());
    EXPECT_EQ(tool.GetDocTitle("AX1", 0, 5), "");
}

TEST_F(AxisFactory, ModuleUnitsSharedDataAndRemoval) {
    AxisModule m("AX1", 2, 14, 0x315);
    CDuzozEvadModuleFactory empty;
    // A one-element list shows that a failed lookup returns false without clearing what the caller
    // passed in.
    std::vector<CAxisProfileDataDoc*> untouched = {nullptr};
    EXPECT_FALSE(empty.GetProfileDocList("AX1", untouched));
    EXPECT_EQ(untouched.size(), 1u);
    EXPECT_FALSE(empty.ClearModuleConfig(&m.config, 0));

    m.Register(tool);
    m.Axis(1)->SetUnit(0x00010001);
    m.Axis(1)->SetSpeedUnit(1);
    // The old entry must disappear: this call replaces the list, unlike GetDataValidInfo, which
    // appends.
    std::vector<UINT> units = {99};
    tool.GetModuleUnit("AX1", units);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[1], 0x00010001u) << "the axis unit's low 16 bits, the speed unit above";

    // In a pair the pulses per revolution come first and the axis index second, so this one gives
    // axis 1 the value 4096.
    CSharedDataList pairs = {{4096, 1}}, out;
    std::vector<int> ints;
    tool.SetSharedData("AX1", pairs, ints, 2);
    tool.GetSharedData("AX1", out, ints, 0);
    EXPECT_TRUE(out.empty()) << "mode 2 changes nothing";
    tool.SetSharedData("AX1", pairs, ints, 1);
    tool.GetSharedData("AX1", out, ints, 0);
    EXPECT_EQ(out, pairs);
    EXPECT_EQ(m.Axis(1)->GetPulsePerRev(), 4096);
    // Shared data reach the axis record without marking the document as modified, unlike an
    // upload.
    EXPECT_FALSE(m.param->IsModified());

    AxisModule stranger("AX2", 1, 14, 0x315);
    // Clearing an unregistered configuration returns true here but false on the empty factory
    // above, so the result does not tell whether that configuration was found. AX1 must survive
    // the call.
    EXPECT_TRUE(tool.ClearModuleConfig(&stranger.config, 0));
    EXPECT_EQ(factory.GetAxisParamDoc("AX1"), m.param.get());
    EXPECT_TRUE(tool.ClearModuleConfig(&m.config, 0));
    EXPECT_EQ(factory.GetAxisParamDoc("AX1"), nullptr);
    EXPECT_EQ(factory.FindConfigPtr("AX1"), nullptr);

    m.Register(tool);
    // A null configuration with 1 drops all registrations and also releases the data inside the
    // documents. The document objects themselves still belong to the module and stay alive.
    EXPECT_TRUE(tool.ClearModuleConfig(nullptr, 1));
    EXPECT_EQ(m.param->GetAxisParameterData(), nullptr) << "released";
    EXPECT_EQ(factory.GetAxisProfileDoc("AX1"), nullptr);
    std::vector<BYTE> block(136);
    EXPECT_FALSE(tool.GetPLCParam(PARAM_KIND_BASIC, m.param.get(), block.data(), 0, 0));
}

TEST_F(AxisFactory, AxisGroupDialogAddsADefaultGroup) {
    AxisModule m("AX1", 4, 14, 0x315);
    m.Register(tool);
    std::unique_ptr<CAxisGroupParameterDoc> groupDoc(testsupport::CreateDocument<CAxisGroupParameterDoc>());
    groupDoc->OnNewDocument();
    CAxisGroupManager* groups = groupDoc->GetAxisGroupData();
    ASSERT_NE(groups, nullptr);
    const int before = groups->GetGroupCount();

    tool.ShowDialog("AX1", 0, PARAM_KIND_AXIS_GROUP);
    EXPECT_EQ(groups->GetGroupCount(), before) << "no axis-group document";
    // The configuration keeps a plain pointer to a document that is destroyed before it, so the
    // pointer is reset to null at the end of the test.
    m.config.SetAxisGroupDoc(groupDoc.get());
    tool.ShowDialog("NONE", 0, PARAM_KIND_AXIS_GROUP);
    EXPECT_EQ(groups->GetGroupCount(), before) << "unknown module";

    tool.ShowDialog("AX1", 0, PARAM_KIND_AXIS_GROUP);
    ASSERT_EQ(groups->GetGroupCount(), before + 1);
    EXPECT_EQ(factory.GetSimulationDlg(), nullptr);
    EXPECT_FALSE(groupDoc->IsModified());

    // Each call takes one free group number, so the loop ends only because ShowDialog really adds
    // a group. Were it to stop adding while numbers remain, the test would hang here.
    while (groups->GetPasteGroupNo() != AXIS_GROUP_NONE)
        tool.ShowDialog("AX1", 0, PARAM_KIND_AXIS_GROUP);
    const int full = groups->GetGroupCount();
    tool.ShowDialog("AX1", 0, PARAM_KIND_AXIS_GROUP);
    EXPECT_EQ(groups->GetGroupCount(), full) << "no group without a free number";
    m.config.SetAxisGroupDoc(nullptr);
}

TEST_F(AxisFactory, OneSimulationDialogAndACopyHoldsNone) {
    AxisModule m("AX1", 4, 14, 0x315);
    m.Register(tool);
    tool.ShowDialog("AX1", 0, 0);
    CSimulationDlg* first = factory.GetSimulationDlg();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetModuleName(), "AX1");
    EXPECT_EQ(first->GetFactory(), &factory);
    EXPECT_NE(first->GetSafeHwnd(), nullptr) << "created modeless";
    // Only the presence of a dialog is checked after this second request. The pointer taken above
    // is not used again, since it may no longer be the current one.
    tool.ShowDialog("AX1", 0, 1);
    ASSERT_NE(factory.GetSimulationDlg(), nullptr);
    tool.SendToolBarCommand(3);

    // A copy takes over the registrations but not the window, so two factories never hold the same
    // dialog.
    CDuzozEvadModuleFactory copy(factory);
    EXPECT_EQ(copy.GetSimulationDlg(), nullptr);
    EXPECT_EQ(copy.GetAxisParamDoc("AX1"), m.param.get());
    CDuzozEvadModuleFactory assigned;
    // The target opens a dialog of its own first, to show that assignment drops the target's
    // window as well as leaving the source's behind.
    assigned.ShowDialog("AX1", 0, 0);
    assigned = factory;
    EXPECT_EQ(assigned.GetSimulationDlg(), nullptr);
    EXPECT_NE(factory.GetSimulationDlg(), nullptr);
}

TEST(AxisHostStandIn, PreviousNameClassesAndSlavesAsTheFamilyReadsThem) {
    CModuleConfig config;
    CModuleBasicInfo* info = config.GetModuleBasicInfo();
    info->SetName("AX1");
    EXPECT_EQ(info->GetPrevName(), "AX1") << "the name itself until a rename";
    info->Rename("AX2");
    EXPECT_EQ(info->GetPrevName(), "AX1");
    // Class 1 covers two separate runs of types, 14 to 17 and 257 to 258. The neighbours 13 and
    // 256 are checked next because they fall into classes 0 and 2.
    for (WORD type : {14, 15, 16, 17, 257, 258})
        EXPECT_EQ(info->GetModuleClassFromModuleType(type), 1) << type;
    EXPECT_EQ(info->GetModuleClassFromModuleType(13), 0);
    EXPECT_EQ(info->GetModuleClassFromModuleType(256), 2);
    CSlaveManager slaves;
    slaves.AddSlaveWithoutServo(3);
    ASSERT_NE(slaves.GetNthAxisData(3), nullptr);
    // The axis entry exists while its servo information is null, so code walking the slaves has to
    // check both pointers.
    EXPECT_EQ(slaves.GetNthAxisData(3)->GetServoInfo(), nullptr);
}
