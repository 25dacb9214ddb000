/*
 * Drives the module factory mostly through the abstract interface that the tool uses, with real
 * documents and configurations held in memory. Most tests first register a module's documents,
 * because the factory finds them by module name, kind and axis and turns down a document it does
 * not know. They then move parameter blocks out and in, compare a block with a document, store and
 * load archives, or look documents up. Downloaded blocks double as the measure of equality between
 * two documents. Modified flags and the configuration's edit bits are shared state: uploads set
 * them, while storing and some redraw requests clear the modified flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "BlockTransfer.h"
#include "LoadedLibrary.h"
#include "RivoModuleFixture.h"
#include "foundation/ResourceText.h"
#include "mfc/MessageBox.h"
#include "mfc/ModuleState.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"
#include "rivo/data/RivoAxisProfileData.h"
#include "rivo/data/RivoAxisProfileStepData.h"
#include "rivo/data/RivoCommonParam.h"
#include "rivo/dialogs/RivoSimulationDlg.h"
#include "rivo/views/RivoProfileDataView.h"
#include "testing/StandInHooks.h"

namespace {

using testsupport::RivoModule;

using testsupport::Download;

// Each test gets a factory of its own with nothing registered. Calls that belong to the interface
// go through tool, and finders that only the concrete class offers go through factory; both names
// stand for the same object.
class RivoFactory : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        // The message box and message log records live outside the fixture, so entries from an
        // earlier test would still be there without this.
        afxstandin::ClearMessageBoxes();
        afxstandin::ClearMessageLog();
    }
    CRivoDuzozEvadModuleFactory factory;
    CAbstractParamInterface& tool = factory; // the tool only sees the interface
};

} // namespace

TEST_F(RivoFactory, BlockSizesByKind) {
    EXPECT_EQ(tool.GetParamSize(PARAM_KIND_BASIC, nullptr), 84);
    // A profile block comes to 20 bytes for each of the 400 steps, half of the 40 that a step
    // takes in the project archive.
    EXPECT_EQ(tool.GetParamSize(PARAM_KIND_PROFILE, nullptr), 8000);
    EXPECT_EQ(tool.GetParamSize(PARAM_KIND_COMMON, nullptr), 44);
    // A kind without a block gives -1, so a caller must check the size before it allocates a
    // buffer.
    EXPECT_EQ(tool.GetParamSize(4, nullptr), -1);
    EXPECT_EQ(tool.GetDataVersion(PARAM_KIND_BASIC, 246), 0x300);
}

TEST_F(RivoFactory, DefaultModuleBlocks) {
    RivoModule m("RIVO1", 3, 6, 0x300);
    m.Register(tool);
    // The layout is fixed at 21 rows of four bytes, 84 in all, which is the size GetParamSize
    // gives for this kind. The first number in each row comment is its byte offset. Several small
    // items can share a row, so a change of one field's width moves all rows after it.
    const std::vector<BYTE> basic = {
        0xA0, 0x86, 0x01, 0x00, // 0  speed limit 100000
        0x01, 0x00, 0x00, 0x00, // 4  bias speed 1
        0xF4, 0x01, 0xE8, 0x03, // 8  acceleration and deceleration times 500, 1000
        0xDC, 0x05, 0xD0, 0x07, // 12 1500, 2000
        0x20, 0x4E, 0x20, 0x4E, // 16 pulses per revolution 20000, travel per revolution 20000
        0x00, 0x00, 0x00, 0x00, // 20 unit, unit multiplier and the fifth item: all 0
        0xFF, 0xFF, 0xFF, 0x7F, // 24 upper limit
        0x00, 0x00, 0x00, 0x80, // 28 lower limit
        0x00, 0x00, 0xE8, 0x03, // 32 item 14: 0; item 15: 1000
        0x32, 0x00, 0x00, 0x00, // 36 item 26: 50; item 16: 0
        0x00, 0x00, 0x00, 0x00, // 40 the extended choices: all 0
        0x88, 0x13, 0x00, 0x00, // 44 high speed 38: 5000
        0xE8, 0x03, 0x00, 0x00, // 48 low speed 39: 1000
        0xE8, 0x03, 0x64, 0x00, // 52 origin time 40: 1000; speed 41: 100
        0x00, 0x00, 0x00, 0x00, // 56 origin position 31
        0x88, 0x13, 0x00, 0x00, // 60 high speed 33: 5000
        0xF4, 0x01, 0x00, 0x00, // 64 low speed 34: 500
        0xE8, 0x03, 0x00, 0x00, // 68 origin time 36: 1000; origin time 37: 0
        0x00, 0x00, 0x00, 0x00, // 72 origin position 32
        0x00, 0x00, 0x08, 0x00, // 76 origin time 35: 0; origin choices: 29 = 0, 30 = 1 (bit 3)
        0x13, 0x00, 0x00, 0x00, // 80 input bits: items 42, 43 and 46 set
    };
    // One basic document holds the parameters of all axes and the axis argument picks the block. A
    // new module must give the same defaults for each of its three axes.
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_EQ(Download(tool, PARAM_KIND_BASIC, m.param.get(), axis), basic) << "axis " << axis;
    // The common block is zero apart from the places set below, so comparing the whole vector also
    // proves that no other byte is filled in.
    std::vector<BYTE> common(44, 0);
    common[2] = 0x04; // 2  the third common choice: 4
    for (int i = 4; i < 8; ++i)
        common[static_cast<size_t>(i)] = 0xFF; // 4  common value 4: all ones
    EXPECT_EQ(Download(tool, PARAM_KIND_COMMON, m.common.get(), 0), common);
    // A profile document belongs to one axis already, so the axis argument stays 0 even for the
    // third document.
    EXPECT_EQ(Download(tool, PARAM_KIND_PROFILE, m.profiles[2].get(), 0), std::vector<BYTE>(8000, 0));
}

TEST_F(RivoFactory, UploadThenDownloadGivesTheSameBytesAndMarksModified) {
    // Both modules are registered in the same factory and only the source is edited. The target
    // starts from defaults, so an upload that did nothing would leave different bytes.
    RivoModule source("SRC", 3, 6, 0x300), target("DST", 3, 6, 0x300);
    source.Register(tool);
    target.Register(tool);
    source.Axis(2)->SetSpeedLimit(123456);
    source.Axis(2)->SetUnit(2);
    source.common->GetAxisCommParameter()->SetCommValue4(77);
    source.profiles[1]->GetAxisProfileData()->GetStep(399)->SetPosition(-42);

    // Lists one document pair per kind. Only the basic kind needs an axis, here 2; the other
    // documents are addressed by their pointer alone.
    struct Kind {
        UINT kind;
        CDocument* from;
        CDocument* to;
        int axis;
    };
    for (const Kind& k : {Kind{PARAM_KIND_BASIC, source.param.get(), target.param.get(), 2},
                          Kind{PARAM_KIND_COMMON, source.common.get(), target.common.get(), 0},
                          Kind{PARAM_KIND_PROFILE, source.profiles[1].get(), target.profiles[1].get(), 0}}) {
        auto block = Download(tool, k.kind, k.from, k.axis);
        // Checked before the upload, so the modified state seen afterwards is known to come from
        // SetPLCParam and not from registration or the download.
        EXPECT_FALSE(k.to->IsModified());
        EXPECT_TRUE(tool.SetPLCParam(k.kind, k.to, block.data(), k.axis, 0));
        EXPECT_TRUE(k.to->IsModified()) << "kind " << k.kind;
        EXPECT_EQ(Download(tool, k.kind, k.to, k.axis), block) << "kind " << k.kind;
    }
    // Equal blocks alone could hide a field that both directions leave out, so one value is also
    // read through its accessor.
    EXPECT_EQ(target.Axis(2)->GetSpeedLimit(), 123456u);
    // An upload reaches the configuration too: it raises the edit bit and the axis unit edit bit,
    // but leaves the axis unit edit flag at 0.
    EXPECT_EQ(target.config.GetModuleBasicInfo()->GetEditBit(), 1);
    EXPECT_EQ(target.config.GetAxisUnitEditBit(), 1);
    EXPECT_EQ(target.config.GetAxisUnitEditFlag(), 0);
}

TEST_F(RivoFactory, NothingDoneIsNotReportedAsSuccess) {
    RivoModule m("RIVO1", 2, 6, 0x300);
    m.Register(tool);
    RivoModule stranger("OTHER", 2, 6, 0x300); // documents never registered
    // The filler makes any write visible. After the four refused downloads the buffer must still
    // hold 0xCC throughout, so a caller's buffer is untouched on failure.
    std::vector<BYTE> buffer(84, 0xCC);
    EXPECT_FALSE(tool.GetPLCParam(PARAM_KIND_BASIC, stranger.param.get(), buffer.data(), 0, 0));
    // Axis indexes start at 0, so a two-axis module has 0 and 1 and index 2 is refused.
    EXPECT_FALSE(tool.GetPLCParam(PARAM_KIND_BASIC, m.param.get(), buffer.data(), 2, 0)); // a two-axis module
    EXPECT_FALSE(tool.GetPLCParam(4, m.param.get(), buffer.data(), 0, 0));
    // The document is registered, but as basic parameters. Being known to the factory is not
    // enough; the document must also match the kind asked for.
    EXPECT_FALSE(tool.GetPLCParam(PARAM_KIND_COMMON, m.param.get(), buffer.data(), 0, 0)); // wrong kind
    EXPECT_EQ(buffer, std::vector<BYTE>(84, 0xCC));
    EXPECT_FALSE(tool.SetPLCParam(PARAM_KIND_BASIC, stranger.param.get(), buffer.data(), 0, 0));
    EXPECT_FALSE(stranger.param->IsModified());
    std::vector<CString> lines;
    // Verify reports only through the list, so for an unregistered document the sign that nothing
    // was compared is that no line is added, not even a header.
    tool.Verify(PARAM_KIND_PROFILE, stranger.profiles[0].get(), buffer.data(), 0, 0, lines, "PLC");
    EXPECT_TRUE(lines.empty());
}

TEST_F(RivoFactory, VerifyHeadersNameModuleLabelAndAxis) {
    RivoModule m("RIVO1", 3, 6, 0x300);
    m.Register(tool);
    // The block comes from the very document it is compared with, so there are no differences to
    // list and only the frame of the report is left.
    auto basic = Download(tool, PARAM_KIND_BASIC, m.param.get(), 1);
    std::vector<CString> lines{"earlier line"};
    tool.Verify(PARAM_KIND_BASIC, m.param.get(), basic.data(), 1, 0, lines, "Upload");
    // Lines are appended after what the caller already has: the earlier entry, the header, one
    // resource text and an empty line that closes the section. The header counts axes from 1, so
    // index 1 reads "Axis 2".
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "earlier line");
    EXPECT_EQ(lines[1], "Module RIVO1, Upload: basic parameters of Axis 2");
    EXPECT_EQ(lines[2], LoadResourceText(13165));
    EXPECT_EQ(lines[3], "");

    // A step table is named after its document's axis, whatever axis the tool passes.
    auto steps = Download(tool, PARAM_KIND_PROFILE, m.profiles[2].get(), 0);
    lines.clear();
    tool.Verify(PARAM_KIND_PROFILE, m.profiles[2].get(), steps.data(), 0, 0, lines, "PLC");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Module RIVO1, PLC: positioning data of Axis 3");

    auto common = Download(tool, PARAM_KIND_COMMON, m.common.get(), 0);
    lines.clear();
    tool.Verify(PARAM_KIND_COMMON, m.common.get(), common.data(), 0, 0, lines, "PLC");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Module RIVO1, PLC: common parameters");
}

TEST_F(RivoFactory, VerifyOfAChangedSpeedListsTheDifference) {
    RivoModule m("RIVO1", 2, 6, 0x300);
    m.Register(tool);
    auto block = Download(tool, PARAM_KIND_BASIC, m.param.get(), 0);
    // The block was taken before this change and still holds 100000 while the document now has
    // 99000. Swapping the two statements would leave nothing to report.
    m.Axis(0)->SetSpeedLimit(99000);
    std::vector<CString> lines;
    tool.Verify(PARAM_KIND_BASIC, m.param.get(), block.data(), 0, 0, lines, "PLC");
    // Header, difference and empty line come first, then a second section that also ends in an
    // empty line. The size is asserted because the checks below use fixed indexes up to 4.
    ASSERT_EQ(lines.size(), 5u);
    // Pulse axis: the speed limit shows unscaled, project value first.
    EXPECT_NE(lines[1].Find(LoadResourceText(15032 + 7)), -1);
    EXPECT_NE(lines[1].Find("99000 vs. 100000"), -1);
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[4], "");
}

TEST_F(RivoFactory, RedrawHintsAndModifiedState) {
    RivoModule m("RIVO1", 2, 6, 0x300);
    m.Register(tool);
    CView paramView;
    m.param->AddView(&paramView);
    CRivoProfileDataView profileView;
    m.profiles[0]->AddView(&profileView);

    // The low byte chooses the documents and the high byte the hint. Only a high byte of 0xFF
    // gives hint 1: 0xFF02 does, while 0x02 and 0x7F02 give 0.
    struct Case {
        DWORD flags;
        LPARAM hint;
    };
    for (const Case& c : {Case{0xFF02, 1}, Case{0x02, 0}, Case{0x7F02, 0}}) {
        // Each round marks the document again, because the redraw at the end of the previous round
        // cleared the flag.
        m.param->SetUpdateFlag(1, 0);
        const int before = paramView.GetUpdateCount();
        // A request for another kind must neither clear this document's flag nor redraw its view.
        // The count of before + 1 further down covers both calls, so a redraw here would make it
        // fail.
        tool.ReDrawUpdatedViews(0x01); // common documents only
        EXPECT_TRUE(m.param->IsModified());
        tool.ReDrawUpdatedViews(c.flags);
        EXPECT_EQ(paramView.GetUpdateCount(), before + 1) << std::hex << c.flags;
        EXPECT_EQ(paramView.GetLastHint(), c.hint) << std::hex << c.flags;
        EXPECT_FALSE(m.param->IsModified());
        EXPECT_EQ(m.config.GetAxisUnitEditFlag(), 1);
    }

    m.param->SetUpdateFlag(1, 1);
    m.profiles[0]->SetUpdateFlag(1);
    // Redrawing the grids and clearing the modified state are separate requests. This one reaches
    // the profile view but leaves both documents modified; the document request that follows
    // clears the profile's flag.
    tool.ReDrawUpdatedViews(REDRAW_PROFILE_GRIDS);
    EXPECT_EQ(profileView.GetRedrawGridCount(), 1);
    EXPECT_TRUE(m.param->IsModified()) << "0x08 clears nothing";
    EXPECT_TRUE(m.profiles[0]->IsModified());
    tool.ReDrawUpdatedViews(REDRAW_PROFILE_DOCS);
    EXPECT_FALSE(m.profiles[0]->IsModified());
    // The views are locals declared after the module and are destroyed before its documents, so
    // they are detached while both sides still exist.
    m.param->RemoveView(&paramView);
    m.profiles[0]->RemoveView(&profileView);
}

TEST_F(RivoFactory, ValidityGivesThreePairsPerBasicDocumentAndOnePerProfile) {
    RivoModule m("RIVO1", 2, 6, 0x300);
    m.Register(tool);
    // The entry already in the list must survive, which shows that results are appended. A caller
    // who wants only new pairs has to clear the list, as done below.
    CValidInfoList list{{9, 9}};
    EXPECT_TRUE(tool.GetDataValidInfo("RIVO1", PARAM_KIND_BASIC, list));
    // The module has two axes and still gives three pairs for its basic document, so the number of
    // pairs must not be used as an axis count. Profiles do give one pair for each document.
    EXPECT_EQ(list, (CValidInfoList{{9, 9}, {1, 0}, {1, 1}, {1, 2}}));
    list.clear();
    EXPECT_TRUE(tool.GetDataValidInfo("RIVO1", PARAM_KIND_PROFILE, list));
    EXPECT_EQ(list, (CValidInfoList{{1, 0}, {1, 1}}));
    list.clear();
    // An unknown module name also returns TRUE and simply adds nothing. The list, not the result,
    // tells whether something was found.
    EXPECT_TRUE(tool.GetDataValidInfo("rivo1", PARAM_KIND_BASIC, list));
    EXPECT_TRUE(list.empty()) << "module names differ by case";
}

TEST_F(RivoFactory, RegistrationRules) {
    RivoModule m("RIVO1", 3, 6, 0x300);
    // Three refusals that must leave the factory empty: no document, a kind that cannot be
    // registered, and a document whose class does not fit the kind. The lookup after them confirms
    // that nothing was stored.
    EXPECT_FALSE(tool.SetDLLDocPointer(nullptr, &m.config, 0, PARAM_KIND_BASIC));
    EXPECT_FALSE(tool.SetDLLDocPointer(m.param.get(), &m.config, 0, 4));
    EXPECT_FALSE(tool.SetDLLDocPointer(m.common.get(), &m.config, 0, PARAM_KIND_BASIC)) << "wrong class";
    EXPECT_EQ(factory.GetAxisParamDoc("RIVO1"), nullptr);
    EXPECT_TRUE(tool.SetDLLDocPointer(m.param.get(), &m.config, 0, PARAM_KIND_BASIC));
    // Registering the same document again is accepted. The tool may repeat the call without first
    // asking whether the document is known.
    EXPECT_TRUE(tool.SetDLLDocPointer(m.param.get(), &m.config, 0, PARAM_KIND_BASIC));
    EXPECT_EQ(factory.GetLastKind(), static_cast<int>(PARAM_KIND_BASIC));
    // Kind 9 behaves unlike kind 4 above: it succeeds and is remembered as the last kind, but the
    // document lists stay as they are.
    EXPECT_TRUE(tool.SetDLLDocPointer(m.param.get(), &m.config, 0, 9)) << "another kind registers nothing";
    EXPECT_EQ(factory.GetLastKind(), 9);
    EXPECT_EQ(factory.GetAxisParamDoc("RIVO1"), m.param.get());

    // A profile document takes its axis's unit from the module's basic parameters, again on
    // every registration.
    m.Axis(1)->SetUnit(3);
    EXPECT_TRUE(tool.SetDLLDocPointer(m.profiles[1].get(), &m.config, 1, PARAM_KIND_PROFILE));
    EXPECT_EQ(m.profiles[1]->GetProfileAxis(), 1);
    m.profiles[1]->SetAxisUnit(0);
    m.Axis(1)->SetUnit(2);
    EXPECT_TRUE(tool.SetDLLDocPointer(m.profiles[1].get(), &m.config, 1, PARAM_KIND_PROFILE));
    std::vector<CRivoProfileDataDoc*> profiles;
    EXPECT_TRUE(factory.GetProfileDocList("RIVO1", profiles));
    // The same profile document was registered twice and is listed once. The module's other two
    // profiles do not appear because they were never registered.
    EXPECT_EQ(profiles.size(), 1u);

    // A document registered without a configuration has no module name.
    RivoModule loose("LOOSE", 1, 6, 0x300);
    // The configuration is optional at registration. The document is taken in, but its name has
    // nowhere to come from.
    EXPECT_TRUE(tool.SetDLLDocPointer(loose.common.get(), nullptr, 0, PARAM_KIND_COMMON));
    EXPECT_EQ(loose.common->GetModuleName(), "");
}

TEST_F(RivoFactory, FindersCountOnlyTheModulesOwnDocuments) {
    RivoModule a("RIVO_A", 3, 6, 0x300), b("RIVO_B", 2, 7, 0x300);
    // The null entry shows what a finder does with the caller's list: on FALSE it is left alone,
    // and after a successful call it has been replaced.
    std::vector<CRivoProfileDataDoc*> list{nullptr};
    EXPECT_FALSE(factory.GetProfileDocList("RIVO_A", list)) << "no profile document at all";
    EXPECT_EQ(list.size(), 1u);
    // The second argument of 0 adds the configuration to the factory's list, which FindConfigPtr
    // searches later. A value of 1 only updates one that is already listed.
    tool.SetModuleConfig(&a.config, 0);
    tool.SetModuleConfig(&b.config, 0);
    // Another module's document registered in between never answers for this module.
    tool.SetDLLDocPointer(a.profiles[0].get(), &a.config, 0, PARAM_KIND_PROFILE);
    tool.SetDLLDocPointer(b.profiles[0].get(), &b.config, 0, PARAM_KIND_PROFILE);
    tool.SetDLLDocPointer(a.profiles[1].get(), &a.config, 1, PARAM_KIND_PROFILE);
    tool.SetDLLDocPointer(a.profiles[2].get(), &a.config, 2, PARAM_KIND_PROFILE);
    EXPECT_EQ(factory.GetAxisProfileDoc("RIVO_A", 2), a.profiles[2].get());
    // The module has a second axis, but its profile document was not registered, so the finder
    // gives null and does not fall back to axis 0.
    EXPECT_EQ(factory.GetAxisProfileDoc("RIVO_B", 1), nullptr);
    EXPECT_EQ(factory.GetAxisProfileDoc("RIVO_A", -1), nullptr);
    EXPECT_TRUE(factory.GetProfileDocList("RIVO_B", list));
    EXPECT_EQ(list, std::vector<CRivoProfileDataDoc*>{b.profiles[0].get()});
    EXPECT_EQ(factory.FindConfigPtr("RIVO_B"), &b.config);
    EXPECT_EQ(factory.FindConfigPtr("rivo_b"), nullptr);
    std::vector<CRivoCommParamDoc*> commons{nullptr};
    EXPECT_FALSE(factory.GetCommParamDocList("RIVO_A", commons));
    tool.SetDLLDocPointer(b.common.get(), &b.config, 0, PARAM_KIND_COMMON);
    // The result says only that some module has a common document, here RIVO_B. For RIVO_A the
    // list comes back empty although the call returns TRUE, so callers must look at the list
    // before using it.
    EXPECT_TRUE(factory.GetCommParamDocList("RIVO_A", commons));
    EXPECT_TRUE(commons.empty());
}

TEST_F(RivoFactory, ClearingConfigurations) {
    RivoModule a("RIVO_A", 2, 6, 0x300), b("RIVO_B", 2, 6, 0x300);
    // FALSE is kept for the case where the factory holds no configuration at all.
    EXPECT_FALSE(tool.ClearModuleConfig(&a.config, 0)) << "an empty list";
    a.Register(tool);
    b.Register(tool);
    RivoModule c("RIVO_C", 1, 6, 0x300);
    // This configuration was never registered, yet the call returns TRUE because the list is not
    // empty. The result does not say that something was removed, and the documents of RIVO_A are
    // still found afterwards.
    EXPECT_TRUE(tool.ClearModuleConfig(&c.config, 0));
    EXPECT_EQ(factory.GetAxisParamDoc("RIVO_A"), a.param.get());
    // Clearing one configuration also takes that module's documents out of the lookups, while
    // RIVO_B stays registered for the next step.
    EXPECT_TRUE(tool.ClearModuleConfig(&a.config, 0));
    EXPECT_EQ(factory.GetAxisParamDoc("RIVO_A"), nullptr);
    EXPECT_EQ(factory.GetAxisProfileDoc("RIVO_A", 0), nullptr);
    EXPECT_EQ(factory.FindConfigPtr("RIVO_A"), nullptr);
    EXPECT_NE(a.param->GetAxisParameterData(), nullptr) << "a dropped document keeps its data";
    // A null configuration with 1 clears what is left and goes further than the call above: the
    // documents' data is released as well, so pointers to that data must not be kept across it.
    EXPECT_TRUE(tool.ClearModuleConfig(nullptr, 1));
    EXPECT_EQ(b.param->GetAxisParameterData(), nullptr) << "released";
    EXPECT_EQ(factory.GetAxisParamDoc("RIVO_B"), nullptr);
    std::vector<BYTE> buffer(84);
    // After the clearing the document object still exists, but the factory no longer knows it and
    // refuses the download.
    EXPECT_FALSE(tool.GetPLCParam(PARAM_KIND_BASIC, b.param.get(), buffer.data(), 0, 0));
}

TEST_F(RivoFactory, UnitsAndSharedData) {
    RivoModule m("RIVO1", 2, 6, 0x300);
    m.Register(tool);
    m.Axis(0)->SetUnit(1);
    m.Axis(1)->SetUnit(3);
    // The list starts longer than needed. Its old contents are replaced, not extended, so two axes
    // leave two entries.
    std::vector<UINT> units{7, 7, 7};
    tool.GetModuleUnit("RIVO1", units);
    EXPECT_EQ(units, (std::vector<UINT>{1, 3}));

    CView view;
    m.param->AddView(&view);
    // The first value is too wide for the parameter it ends up in. The field takes 0x5678, the
    // lower half of 0x12345678, on the second axis.
    CSharedDataList pairs{{0x12345678, 1}, {500, 5}};
    std::vector<int> ints;
    tool.SetSharedData("RIVO1", pairs, ints, 3);
    EXPECT_EQ(m.Axis(1)->GetPulsePerRev(), 0x5678) << "the low 16 bits";
    // Two pairs arrive in one call, but the view is updated once.
    EXPECT_EQ(view.GetUpdateCount(), 1);
    // The marker pair shows that the first request below leaves the caller's list unchanged, while
    // the second one replaces it.
    CSharedDataList out{{1, 1}};
    tool.GetSharedData("RIVO1", out, ints, 10);
    EXPECT_EQ(out, (CSharedDataList{{1, 1}}));
    tool.GetSharedData("", out, ints, 0);
    // The pairs come back as they were given, with 0x12345678 whole. Only the axis parameter was
    // narrowed, not the shared list itself.
    EXPECT_EQ(out, pairs);
    m.param->RemoveView(&view);
}

TEST_F(RivoFactory, TitlesAndRenames) {
    RivoModule m("OLD", 3, 6, 0x300);
    m.Register(tool);
    // Titles are set by hand because a rename edits the existing title: it replaces the module
    // part and keeps the rest.
    m.param->SetTitle("OLD.Basic parameters");
    m.common->SetTitle("OLD.Common parameters");
    m.profiles[2]->SetTitle("OLD.Axis 3.Positioning data");
    EXPECT_EQ(tool.GetDocTitle("OLD", 0, PARAM_KIND_BASIC), "OLD.Basic parameters");
    EXPECT_EQ(tool.GetDocTitle("OLD", 2, PARAM_KIND_PROFILE), "OLD.Axis 3.Positioning data");
    // An axis the module does not have and an unknown kind both give an empty title and no error.
    EXPECT_EQ(tool.GetDocTitle("OLD", 3, PARAM_KIND_PROFILE), "");
    EXPECT_EQ(tool.GetDocTitle("OLD", 0, 5), "");

    RivoModule unlisted("UNLISTED", 1, 6, 0x300);
    // The update returns TRUE even though this configuration is not listed, so success does not
    // mean that the factory knows it.
    EXPECT_TRUE(tool.SetModuleConfig(&unlisted.config, 1));
    EXPECT_EQ(factory.FindConfigPtr("UNLISTED"), nullptr) << "an update adds no configuration";

    // Renaming happens in two steps. The configuration gets its new name first, then the update
    // call carries it into the documents and their titles. The pointer to the configuration stays
    // the same throughout.
    m.config.GetModuleBasicInfo()->Rename("NEW");
    EXPECT_TRUE(tool.SetModuleConfig(&m.config, 1));
    EXPECT_EQ(factory.GetAxisParamDoc("NEW"), m.param.get());
    EXPECT_EQ(m.param->GetTitle(), "NEW.Basic parameters");
    EXPECT_EQ(m.common->GetTitle(), "NEW.Common parameters");
    EXPECT_EQ(m.profiles[2]->GetTitle(), "NEW.Axis 3.Positioning data");
}

TEST_F(RivoFactory, ProjectRecordOfAThreeAxisModule) {
    RivoModule m("RIVO1", 3, 6, 0x300);
    m.Register(tool);
    // Titles are part of the archive and their length counts, so short ones are set to make the
    // total size easy to work out.
    m.param->SetTitle("B");
    for (auto& p : m.profiles)
        p->SetTitle("P");
    m.common->SetTitle("C");
    // One value away from its default in each kind of document makes a record that was skipped or
    // put into the wrong document show up after loading.
    m.Axis(2)->SetBiasSpeed(33);
    m.profiles[1]->GetAxisProfileData()->GetStep(5)->SetSpeed(4444);
    m.common->GetAxisCommParameter()->SetCommSelect6(1);
    m.param->SetUpdateFlag(1, 0);
    m.profiles[1]->SetUpdateFlag(1);

    const auto bytes = testsupport::Store([&](CArchive& ar) { tool.Serialize(ar); });
    // A one-character title is FF FE FF, the length 1 and one UTF-16 unit: 6 bytes.
    constexpr size_t kTitle = 6;
    // The order is basic title and record, three titled profiles, then the common title and
    // record. Each profile takes 6 + 4 + 4 + 16000 = 16014 bytes, so the total is 454 + 48042 + 50
    // = 48546.
    ASSERT_EQ(bytes.size(), kTitle + 448 + 3 * (kTitle + 4 + 4 + 16000) + kTitle + 44);
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 10),
              (std::vector<BYTE>{0xFF, 0xFE, 0xFF, 0x01, 'B', 0x00, 0x03, 0x00, 0x00, 0x00}))
        << "the basic title, then the count of three axes";
    // Writing the project also clears the modified flags that were set just before, as a save
    // should.
    EXPECT_FALSE(m.param->IsModified());
    EXPECT_FALSE(m.profiles[1]->IsModified());

    CRivoDuzozEvadModuleFactory other;
    // Loading fills documents that are already registered, so the receiving module is built with
    // the same name and the same number of axes before the archive is read.
    RivoModule loaded("RIVO1", 3, 6, 0x300);
    loaded.Register(other);
    testsupport::Load(bytes, [&](CArchive& ar) { other.Serialize(ar); });
    EXPECT_EQ(loaded.param->GetTitle(), "B");
    EXPECT_EQ(loaded.common->GetTitle(), "C");
    // Compares the two factories block by block. The basic kind uses one document and three axes,
    // the profile kind three documents and axis 0. The common kind ignores the inner counter and
    // repeats the same comparison.
    for (UINT kind : {PARAM_KIND_BASIC, PARAM_KIND_COMMON, PARAM_KIND_PROFILE})
        for (int i = 0; i < 3; ++i) {
            CDocument* from = kind == PARAM_KIND_BASIC    ? static_cast<CDocument*>(m.param.get())
                              : kind == PARAM_KIND_COMMON ? static_cast<CDocument*>(m.common.get())
                                                          : m.profiles[static_cast<size_t>(i)].get();
            CDocument* to = kind == PARAM_KIND_BASIC    ? static_cast<CDocument*>(loaded.param.get())
                            : kind == PARAM_KIND_COMMON ? static_cast<CDocument*>(loaded.common.get())
                                                        : loaded.profiles[static_cast<size_t>(i)].get();
            const int axis = kind == PARAM_KIND_BASIC ? i : 0;
            EXPECT_EQ(Download(tool, kind, from, axis), Download(other, kind, to, axis)) << kind << "/" << i;
            // Loaded data counts as saved, so a freshly opened project must not ask to be saved.
            EXPECT_FALSE(to->IsModified());
        }
}

TEST_F(RivoFactory, SelectedModuleAndExportServeOnlyTheirDocuments) {
    RivoModule a("RIVO_A", 3, 6, 0x300), b("RIVO_B", 2, 6, 0x300);
    a.Register(tool);
    b.Register(tool);
    for (auto* m : {&a, &b})
        for (auto& p : m->profiles)
            p->SetTitle("T");
    const auto selected =
        testsupport::Store([&](CArchive& ar) { tool.SerializeSelectedModule(&b.config, ar, 2); });
    // Two profiles of 16014 bytes each give 32028. RIVO_A has three, so data from the wrong module
    // would change the size.
    EXPECT_EQ(selected.size(), 2 * (6 + 4 + 4 + 16000u)) << "b's two profile documents, each under its title";
    const auto none =
        testsupport::Store([&](CArchive& ar) { tool.SerializeSelectedModule(&b.config, ar, 5); });
    EXPECT_TRUE(none.empty());

    // Two profiles of the same module are watched, so the test can tell a redraw of the imported
    // axis from a redraw of the whole module.
    CView view0, view1;
    a.profiles[0]->AddView(&view0);
    a.profiles[1]->AddView(&view1);
    a.profiles[1]->GetAxisProfileData()->GetStep(0)->SetPosition(777);
    a.profiles[1]->SetUpdateFlag(1);
    const auto exported = testsupport::Store(
        [&](CArchive& ar) { tool.SerializeForFileExportImport(ar, "RIVO_A", 2, 1, 1, 0x300); });
    // A single export leaves out the title as well: the two counts and 400 steps of 40 bytes make
    // 16008.
    EXPECT_EQ(exported.size(), 4 + 4 + 16000u) << "no type word";
    EXPECT_EQ(view1.GetUpdateCount(), 0) << "storing redraws nothing";
    EXPECT_FALSE(a.profiles[1]->IsModified());

    // Puts the value back to 0, so that the 777 found afterwards can only have come from the
    // import.
    a.profiles[1]->GetAxisProfileData()->GetStep(0)->SetPosition(0);
    // The 0 before the last argument says that no type word is expected. It is needed here because
    // the export did not write one, and its first two bytes belong to the step count.
    testsupport::Load(exported,
                      [&](CArchive& ar) { tool.SerializeForFileExportImport(ar, "RIVO_A", 2, 1, 0, 0x300); });
    EXPECT_EQ(a.profiles[1]->GetAxisProfileData()->GetStep(0)->GetPosition(), 777);
    // Import redraws only the view of the profile it loaded. Views are told about new data when
    // loading, not when storing.
    EXPECT_EQ(view1.GetUpdateCount(), 1);
    EXPECT_EQ(view0.GetUpdateCount(), 0);
    a.profiles[0]->RemoveView(&view0);
    a.profiles[1]->RemoveView(&view1);
}

TEST_F(RivoFactory, EachShowDialogLeavesOneFreshDialog) {
    tool.ShowDialog("RIVO1", 0, 0);
    CRivoSimulationDlg* first = factory.GetSimulationDlg();
    // The factory keeps the dialog and hands out a pointer to it. The assertion stops the test
    // before the checks that dereference it.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetModuleName(), "RIVO1");
    EXPECT_EQ(first->GetFactory(), &factory);
    EXPECT_NE(first->GetSafeHwnd(), nullptr);
    EXPECT_EQ(first->GetOwner(), AfxGetMainWnd());
    tool.ShowDialog("RIVO2", 0, 0);
    // The pointer is fetched again and not reused from above, because the second call sets up a
    // dialog of its own for the other module.
    ASSERT_NE(factory.GetSimulationDlg(), nullptr);
    EXPECT_EQ(factory.GetSimulationDlg()->GetModuleName(), "RIVO2");
    tool.SendToolBarCommand(1); // no profile page yet: nothing to pass it to

    // The dialog pointer is not carried over by the copy constructor. With two owners, both
    // factories would try to destroy the same dialog.
    CRivoDuzozEvadModuleFactory copy(factory);
    EXPECT_EQ(copy.GetSimulationDlg(), nullptr) << "a copy owns no dialog";
}
