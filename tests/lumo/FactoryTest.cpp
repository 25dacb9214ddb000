/*
 * Drives the Lumo parameter factory through its abstract interface and checks the blocks, texts,
 * archive bytes and document states that come back. The fixture gives a test its own factory, and
 * LumoModule objects supply a configuration with its parameter, common and profile documents. A
 * module has to be registered before the factory transfers its data; Download then fetches a block
 * that a test can compare, send back or verify. The archive tests store into memory and load
 * again, then repeat this with files that fail or end early, comparing modified flags, edit bits
 * and bytes from before and after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "BlockTransfer.h"
#include "LoadedLibrary.h"
#include "LumoModuleFixture.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceText.h"
#include "lumo/LumoDuzozEvadModuleFactory.h"
#include "lumo/data/LegacyBasicRecord0.h"
#include "lumo/data/LegacyBasicRecord1.h"
#include "lumo/data/LumoAxisBasicParam.h"
#include "lumo/data/LumoAxisCommonParam.h"
#include "lumo/data/LumoAxisProfileData.h"
#include "lumo/data/LumoAxisProfileStepData.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/docs/LumoAxisCommParamDoc.h"
#include "lumo/docs/LumoAxisParameterDoc.h"
#include "lumo/docs/LumoAxisProfileDataDoc.h"
#include "lumo/grids/LumoProfileGridWnd.h"
#include "lumo/views/LumoAxisProfileView.h"
#include "mfc/ResourceTable.h"
#include "testing/StandInHooks.h"

namespace {

using testsupport::LumoModule;

using testsupport::Download;

// GoogleTest makes a new fixture object for a test, so modules registered in one test are unknown
// to the factory of the next.
class LumoFactory : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        afxstandin::ClearMessageBoxes();
        afxstandin::ClearMessageLog();
    }
    CLumoDuzozEvadModuleFactory factory;
    CAbstractParamInterface& tool = factory; // the tool only sees the interface
};

} // namespace

// No document is needed because the size follows from the kind. A kind without a block answers -1,
// which a caller has to test before using the result as a length.
TEST_F(LumoFactory, BlockSizesByKind) {
    EXPECT_EQ(tool.GetParamSize(PARAM_KIND_BASIC, nullptr), 140);
    EXPECT_EQ(tool.GetParamSize(PARAM_KIND_PROFILE, nullptr), 9600);
    EXPECT_EQ(tool.GetParamSize(PARAM_KIND_COMMON, nullptr), 12);
    EXPECT_EQ(tool.GetParamSize(PARAM_KIND_AXIS_GROUP, nullptr), -1);
}

// Pins the bytes of an untouched module. Numbers stand low byte first: the common block is 3, then
// 0x7FFFFFFF and 0x80000000, the highest and lowest signed 32-bit values.
TEST_F(LumoFactory, DefaultModuleBlocks) {
    LumoModule m("LUMO1", 2, 13, 0x301);
    m.Register(tool);
    const auto common = Download(tool, PARAM_KIND_COMMON, m.common.get(), 0);
    EXPECT_EQ(common, (std::vector<BYTE>{0x03, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0x80}));
    // Axis numbers count from 0, so this is the second axis. Its speed limit 100000 is 0x000186A0
    // and is packed as A0 86 01 00.
    const auto basic = Download(tool, PARAM_KIND_BASIC, m.param.get(), 1);
    ASSERT_EQ(basic.size(), 140u);
    // Speed limit 100000 and bias speed 1 lead the block; the limits stand at 56-63.
    EXPECT_EQ(std::vector<BYTE>(basic.begin(), basic.begin() + 8),
              (std::vector<BYTE>{0xA0, 0x86, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00}));
    EXPECT_EQ(std::vector<BYTE>(basic.begin() + 56, basic.begin() + 64),
              (std::vector<BYTE>{0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x00, 0x80}));
    // A default step packs to zeros, so does a profile of default steps.
    const auto profile = Download(tool, PARAM_KIND_PROFILE, m.profiles[1].get(), 0);
    EXPECT_EQ(profile, std::vector<BYTE>(9600, 0));
}

// One value in each of the three source documents is moved off its default, so a transfer that did
// nothing would leave the target's block different from the one sent.
TEST_F(LumoFactory, UploadThenDownloadGivesTheSameBytesAndMarksModified) {
    LumoModule source("SRC", 2, 13, 0x301), target("DST", 2, 13, 0x301);
    source.Register(tool);
    target.Register(tool);
    source.Axis(1)->SetSpeedLimit(123456);
    source.Axis(1)->SetBiasSpeed(77);
    source.common->GetAxisCommParameter()->SetCommonUpperLimit(5000);
    source.profiles[0]->GetAxisProfileData()->GetStep(3)->SetPosition(-42);

    struct Kind {
        UINT kind;
        CDocument* from;
        CDocument* to;
        int axis;
    };
    for (const Kind& k : {Kind{PARAM_KIND_BASIC, source.param.get(), target.param.get(), 1},
                          Kind{PARAM_KIND_COMMON, source.common.get(), target.common.get(), 0},
                          Kind{PARAM_KIND_PROFILE, source.profiles[0].get(), target.profiles[0].get(), 0}}) {
        auto block = Download(tool, k.kind, k.from, k.axis);
        EXPECT_FALSE(k.to->IsModified());
        EXPECT_TRUE(tool.SetPLCParam(k.kind, k.to, block.data(), k.axis, 0));
        EXPECT_TRUE(k.to->IsModified()) << "kind " << k.kind;
        EXPECT_EQ(Download(tool, k.kind, k.to, k.axis), block) << "kind " << k.kind;
    }
    // Reads the record itself, since two equal downloads would also agree on a value packed and
    // unpacked at the same wrong place.
    EXPECT_EQ(target.Axis(1)->GetSpeedLimit(), 123456);
    EXPECT_EQ(target.config.GetModuleBasicInfo()->GetEditBit(), 1);
    EXPECT_EQ(target.config.GetAxisUnitEditFlag(), 0);
}

// A refused call returns FALSE and leaves buffer and document as they were. The refusals tried are
// an unregistered document, an axis index past the module's two axes, a kind without a block and a
// document of a different kind from the one asked for.
TEST_F(LumoFactory, NothingDoneIsNotReportedAsSuccess) {
    LumoModule m("LUMO1", 2, 13, 0x301);
    m.Register(tool);
    LumoModule stranger("OTHER", 2, 13, 0x301); // documents never registered
    std::vector<BYTE> buffer(140, 0xCC);
    EXPECT_FALSE(tool.GetPLCParam(PARAM_KIND_BASIC, stranger.param.get(), buffer.data(), 0, 0));
    EXPECT_FALSE(tool.GetPLCParam(PARAM_KIND_BASIC, m.param.get(), buffer.data(), 3, 0)); // no such axis
    EXPECT_FALSE(tool.GetPLCParam(PARAM_KIND_AXIS_GROUP, m.param.get(), buffer.data(), 0, 0));
    EXPECT_FALSE(tool.GetPLCParam(PARAM_KIND_COMMON, m.param.get(), buffer.data(), 0, 0)); // wrong kind
    EXPECT_EQ(buffer, std::vector<BYTE>(140, 0xCC));
    EXPECT_FALSE(tool.SetPLCParam(PARAM_KIND_BASIC, stranger.param.get(), buffer.data(), 0, 0));
    EXPECT_FALSE(stranger.param->IsModified());
}

// Verify appends to the caller's list: a header, then either the text for equal data and an empty
// line, or the differences, an empty line, their count and an empty line. The header counts axes
// from 1, so index 1 reads axis 2.
TEST_F(LumoFactory, VerifyReportsHeaderDifferencesAndCount) {
    LumoModule m("LUMO1", 2, 13, 0x301);
    m.Register(tool);
    auto block = Download(tool, PARAM_KIND_BASIC, m.param.get(), 1);

    std::vector<CString> lines{"earlier line"};
    tool.Verify(PARAM_KIND_BASIC, m.param.get(), block.data(), 1, 0, lines, "Upload");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "earlier line");
    EXPECT_EQ(lines[1], "Module LUMO1, Upload: basic parameters of axis 2");
    EXPECT_EQ(lines[2], LoadResourceText(13165));
    EXPECT_EQ(lines[3], "");

    // The block keeps the 100000 it was downloaded with while the project drops to 99000, so one
    // item differs.
    m.Axis(1)->SetSpeedLimit(m.Axis(1)->GetSpeedLimit() - 1000);
    lines.clear();
    tool.Verify(PARAM_KIND_BASIC, m.param.get(), block.data(), 1, 0, lines, "Upload");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Module LUMO1, Upload: basic parameters of axis 2");
    // Pulse axis: the speed limit shows unscaled, project value first.
    EXPECT_EQ(lines[1], CString("\t") + LoadResourceText(19037) + " 99000 vs. 100000");
    EXPECT_EQ(lines[2], "");
    CString count;
    count.Format(LoadResourceText(13157).GetString(), 1);
    EXPECT_EQ(lines[3], count);
    EXPECT_EQ(lines[4], "");
}

// The axis argument is 0, yet the header says axis 4: for a profile the number comes from the
// document, the fourth of the module.
TEST_F(LumoFactory, VerifyOfAProfileNamesTheDocumentsAxis) {
    LumoModule m("LUMO1", 4, 13, 0x301);
    m.Register(tool);
    auto block = Download(tool, PARAM_KIND_PROFILE, m.profiles[3].get(), 0);
    std::vector<CString> lines;
    tool.Verify(PARAM_KIND_PROFILE, m.profiles[3].get(), block.data(), 0, 0, lines, "L");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Module LUMO1, L: positioning data of axis 4");
}

// The code passed to the redraw decides the hint and what becomes of the modified flag: 0xFF02
// sends hint 1 and clears the flag, 0x0F02 sends hint 0, and REDRAW_PROFILE_GRIDS refreshes the
// grid while the flags stay set.
TEST_F(LumoFactory, RedrawHintsAndModifiedState) {
    LumoModule m("LUMO1", 2, 13, 0x301);
    m.Register(tool);
    CView paramView;
    m.param->AddView(&paramView);
    CLumoAxisProfileView profileView;
    ASSERT_TRUE(profileView.Create(nullptr, "profile", WS_VISIBLE, CRect(0, 0, 900, 600), nullptr, 2));
    m.profiles[0]->AddView(&profileView);
    // MFC makes this call itself when it sets up a frame; here it is made by hand, after AddView
    // has tied the view to its document.
    profileView.OnInitialUpdate();

    m.param->SetUpdateFlag(1, 1);
    tool.ReDrawUpdatedViews(0xFF02);
    EXPECT_EQ(paramView.GetLastHint(), 1);
    EXPECT_FALSE(m.param->IsModified());

    tool.ReDrawUpdatedViews(0x0F02);
    EXPECT_EQ(paramView.GetLastHint(), 0);

    // The first redraw cleared this flag, so it is set again, and the profile is marked too; both
    // must outlast the grid redraw.
    m.param->SetUpdateFlag(1, 1);
    m.profiles[0]->SetUpdateFlag(1);
    m.profiles[0]->SetAxisStepNum(7);
    tool.ReDrawUpdatedViews(REDRAW_PROFILE_GRIDS);
    EXPECT_EQ(profileView.GetGrid()->GetRowCount(), 7u) << "the profile grid follows the step count";
    EXPECT_TRUE(m.param->IsModified());
    EXPECT_TRUE(m.profiles[0]->IsModified());
    m.param->RemoveView(&paramView);
    m.profiles[0]->RemoveView(&profileView);
}

// The code selects the version under kind 1: 246 gives 0x317 there but 0x300 under kind 3, and 226
// gives 0x301 there but 0x300 under kind 2.
TEST_F(LumoFactory, DataVersionByKindAndCode) {
    struct Case {
        int kind;
        DWORD code;
        LONG version;
    };
    for (const Case& c : {Case{1, 220, 0x300}, Case{1, 222, 0x300}, Case{1, 226, 0x301}, Case{1, 234, 0x304},
                          Case{1, 238, 0x307}, Case{1, 242, 0x311}, Case{1, 246, 0x317}, Case{1, 230, 0x300},
                          Case{3, 246, 0x300}, Case{2, 226, 0x300}})
        EXPECT_EQ(tool.GetDataVersion(c.kind, c.code), c.version) << c.kind << "/" << c.code;
}

// The list describes the family's four axes although the module has two, and it is extended, not
// replaced: the caller's one pair plus four makes five.
TEST_F(LumoFactory, ValidInfoCoversTheFamilysFourAxes) {
    LumoModule m("LUMO1", 2, 13, 0x301);
    m.Register(tool);
    CValidInfoList list{{9, 9}};
    EXPECT_TRUE(tool.GetDataValidInfo("LUMO1", PARAM_KIND_BASIC, list));
    ASSERT_EQ(list.size(), 5u);
    for (int a = 0; a < 4; ++a)
        EXPECT_EQ(list[static_cast<size_t>(a) + 1].second, a);
}

// Profiles of two modules arrive mixed, so a lookup by position would go astray: the entry after
// A's first profile is B's. The search has to match the module and then the axis within it, and an
// axis beyond the module's two gives a null pointer.
TEST_F(LumoFactory, AxisProfileDocStaysWithinTheModule) {
    LumoModule a("A", 2, 13, 0x301), b("B", 2, 13, 0x301);
    tool.SetModuleConfig(&a.config, 0);
    tool.SetModuleConfig(&b.config, 0);
    // Interleaved registration: A0, B0, A1, B1.
    tool.SetDLLDocPointer(a.profiles[0].get(), &a.config, 0, PARAM_KIND_PROFILE);
    tool.SetDLLDocPointer(b.profiles[0].get(), &b.config, 0, PARAM_KIND_PROFILE);
    tool.SetDLLDocPointer(a.profiles[1].get(), &a.config, 1, PARAM_KIND_PROFILE);
    tool.SetDLLDocPointer(b.profiles[1].get(), &b.config, 1, PARAM_KIND_PROFILE);
    EXPECT_EQ(factory.GetAxisProfileDoc("A", 1), a.profiles[1].get());
    EXPECT_EQ(factory.GetAxisProfileDoc("B", 0), b.profiles[0].get());
    EXPECT_EQ(factory.GetAxisProfileDoc("B", 2), nullptr);
}

// Two modules of different type and version share the project, and a different bias speed in each
// shows whether a record went to the wrong one.
TEST_F(LumoFactory, ProjectSavesInOrderAndLoadsBackUnmodified) {
    LumoModule a("A", 2, 13, 0x301), b("B", 2, 256, 0x455);
    a.Register(tool);
    b.Register(tool);
    a.Axis(0)->SetBiasSpeed(11);
    b.Axis(1)->SetBiasSpeed(22);
    b.common->GetAxisCommParameter()->SetCommonChoice1(1);
    // Raises a flag for the store to clear; the check after the store depends on it.
    a.param->SetUpdateFlag(1, 1);

    const auto bytes = testsupport::Store([&](CArchive& ar) { tool.Serialize(ar); });
    EXPECT_FALSE(a.param->IsModified());

    // Each document's title and record, in the order parameters A, B, profiles A0 A1 B0 B1, common A, B.
    const std::vector<CDocument*> order = {a.param.get(),       b.param.get(),       a.profiles[0].get(),
                                           a.profiles[1].get(), b.profiles[0].get(), b.profiles[1].get(),
                                           a.common.get(),      b.common.get()};
    // Rebuilds the file by hand from titles and documents, so the order is pinned and so is the
    // absence of extra bytes.
    const auto expected = testsupport::Store([&](CArchive& ar) {
        for (CDocument* d : order) {
            ar << d->GetTitle();
            d->Serialize(ar);
        }
    });
    EXPECT_EQ(bytes, expected);
    EXPECT_NE(a.param->GetTitle(), b.param->GetTitle());

    CLumoDuzozEvadModuleFactory fresh;
    CAbstractParamInterface& tool2 = fresh;
    LumoModule a2("A", 2, 13, 0x301), b2("B", 2, 256, 0x455);
    a2.Register(tool2);
    b2.Register(tool2);
    // Loading has to clear a flag that was set beforehand, not merely avoid setting one.
    a2.param->SetUpdateFlag(1, 1);
    testsupport::Load(bytes, [&](CArchive& ar) { tool2.Serialize(ar); });

    EXPECT_EQ(a2.param->GetTitle(), a.param->GetTitle());
    EXPECT_EQ(b2.common->GetTitle(), b.common->GetTitle());
    EXPECT_EQ(a2.Axis(0)->GetBiasSpeed(), 11);
    EXPECT_EQ(b2.Axis(1)->GetBiasSpeed(), 22);
    EXPECT_EQ(b2.common->GetAxisCommParameter()->GetCommonChoice1(), 1);
    for (CDocument* d : std::initializer_list<CDocument*>{a2.param.get(), b2.param.get(), a2.common.get(),
                                                          b2.common.get(), a2.profiles[1].get()})
        EXPECT_FALSE(d->IsModified());
    EXPECT_EQ(Download(tool2, PARAM_KIND_BASIC, b2.param.get(), 1),
              Download(tool, PARAM_KIND_BASIC, b.param.get(), 1));
}

// A file is not bound to where it came from: axis 1 of module M is exported and read into axis 0
// of module N.
TEST_F(LumoFactory, ExportAndImportOfOneAxisAndOneModule) {
    LumoModule m("M", 2, 13, 0x301);
    m.Register(tool);
    m.Axis(1)->SetBiasSpeed(321);
    const auto axisFile = testsupport::Store(
        [&](CArchive& ar) { tool.SerializeForFileExportImport(ar, "M", PARAM_KIND_BASIC, 1, 0, 0x301); });
    const auto commonFile = testsupport::Store(
        [&](CArchive& ar) { tool.SerializeForFileExportImport(ar, "M", PARAM_KIND_COMMON, 0, 0, 0x301); });

    LumoModule n("N", 2, 13, 0x301);
    n.Register(tool);
    CView view;
    // Attached to the parameter document alone, so the count of 1 below belongs to the basic
    // import; the common import must not refresh this view.
    n.param->AddView(&view);
    testsupport::Load(axisFile, [&](CArchive& ar) {
        tool.SerializeForFileExportImport(ar, "N", PARAM_KIND_BASIC, 0, 0, 0x301);
    });
    testsupport::Load(commonFile, [&](CArchive& ar) {
        tool.SerializeForFileExportImport(ar, "N", PARAM_KIND_COMMON, 0, 0, 0x301);
    });
    EXPECT_EQ(n.Axis(0)->GetBiasSpeed(), 321);
    EXPECT_EQ(view.GetUpdateCount(), 1);
    EXPECT_FALSE(n.param->IsModified());
    n.param->RemoveView(&view);
}

// With 1 as its fifth argument the import converts a record of another module class, where the 0
// in the test above reads a record as this module's own export wrote it.
TEST_F(LumoFactory, ImportOfAnotherModuleClassIsConverted) {
    LumoModule m("M", 2, 0x105, 0x301);
    m.config.GetModuleBasicInfo()->SetModuleClass(0x0007, 0); // a module of the Rivo family's class
    m.Register(tool);
    // The tool writes the 16-bit module type, then that class's 176-byte axis record.
    std::vector<BYTE> file = {0x07, 0x00};
    std::vector<BYTE> record(176, 0);
    record[0] = 1;                        // Unit: mm
    record[18] = 0x2C, record[19] = 0x01; // BiasSpeed 300
    record[22] = 0x10, record[23] = 0x27; // SpeedLimit 10000
    file.insert(file.end(), record.begin(), record.end());
    testsupport::Load(file, [&](CArchive& ar) {
        tool.SerializeForFileExportImport(ar, "M", PARAM_KIND_BASIC, 1, 1, 0x301);
    });
    EXPECT_EQ(m.Axis(1)->GetUnit(), 1);
    EXPECT_EQ(m.Axis(1)->GetBiasSpeed(), 300);
    EXPECT_EQ(m.Axis(1)->GetSpeedLimit(), 10000);
    EXPECT_EQ(m.Axis(1)->GetExtPosition22(), 36000000); // a field class 0 lacks takes its conversion value
    EXPECT_EQ(m.Axis(0)->GetBiasSpeed(), 1);

    // A record that ends early changes nothing.
    std::vector<BYTE> shortFile(file.begin(), file.begin() + 100);
    shortFile[3] = 0x00; // Unit back to pulses in what little there is
    // Differs from the file's 300. That field stands at byte 20 of the file, within the 100 bytes
    // kept, so a conversion that stored field by field would overwrite 55 before running out of
    // data.
    m.Axis(1)->SetBiasSpeed(55);
    try {
        testsupport::Load(shortFile, [&](CArchive& ar) {
            tool.SerializeForFileExportImport(ar, "M", PARAM_KIND_BASIC, 1, 1, 0x301);
        });
    } catch (const CArchiveException&) {
    }
    EXPECT_EQ(m.Axis(1)->GetBiasSpeed(), 55);
    EXPECT_EQ(m.Axis(1)->GetUnit(), 1);
}

namespace {

// A memory file whose first write that reaches byte `failAt` throws, as a disk that fills up.
class FailingFile : public CMemFile {
  public:
    explicit FailingFile(ULONGLONG failAt) : m_failAt(failAt) {}
    void Write(const void* buffer, UINT count) override {
        // Tested before anything is written, so a refused write leaves the file as it was. A write
        // ending exactly at the limit is taken: with m_failAt 61, 61 bytes from position 0 pass
        // and 62 throw.
        if (GetPosition() + count > m_failAt)
            AfxThrowFileException(CFileException::diskFull, 28, "project");
        CMemFile::Write(buffer, count);
    }

  private:
    ULONGLONG m_failAt;
};

// What a store must keep when it fails: each document's modified flag and each module's edit bits.
struct ModifiedState {
    // For each module in turn: parameters, common, then its profiles by axis.
    std::vector<BOOL> documents;
    std::vector<int> bits;
};

// A module with two axes adds four document entries, so for modules a and b the parameters of b
// stand at index 4 and its common document at 5.
ModifiedState StateOf(std::initializer_list<LumoModule*> modules) {
    ModifiedState s;
    for (LumoModule* m : modules) {
        s.documents.push_back(m->param->IsModified());
        s.documents.push_back(m->common->IsModified());
        for (const auto& p : m->profiles)
            s.documents.push_back(p->IsModified());
        s.bits.push_back(m->config.GetModuleBasicInfo()->GetEditBit());
        s.bits.push_back(m->config.GetAxisUnitEditBit());
        s.bits.push_back(m->config.GetAxisUnitEditFlag());
    }
    return s;
}

} // namespace

// A failed store must not pass for a saved one. Flags may be cleared once the whole store has
// succeeded, not document by document on the way.
TEST_F(LumoFactory, StoreThatFailsPartWayLeavesEveryDocumentModified) {
    LumoModule a("A", 2, 13, 0x301), b("B", 2, 256, 0x455);
    a.Register(tool);
    b.Register(tool);
    const auto modify = [&] {
        a.param->SetUpdateFlag(1, 1);
        a.profiles[1]->SetUpdateFlag(1);
        b.common->SetUpdateFlag(1);
    };

    struct Road {
        const char* what;
        std::function<void(CArchive&)> store;
    };
    const std::vector<Road> roads = {
        {"project", [&](CArchive& ar) { tool.Serialize(ar); }},
        {"basic of A", [&](CArchive& ar) { tool.SerializeSelectedModule(&a.config, ar, PARAM_KIND_BASIC); }},
        {"profiles of A",
         [&](CArchive& ar) { tool.SerializeSelectedModule(&a.config, ar, PARAM_KIND_PROFILE); }},
        {"common of B",
         [&](CArchive& ar) { tool.SerializeSelectedModule(&b.config, ar, PARAM_KIND_COMMON); }},
    };
    for (const Road& road : roads) {
        // A full store to memory measures the length. It comes before modify() because a
        // successful store clears flags, which would leave nothing to lose.
        const ULONGLONG length = testsupport::Store(road.store).size();
        ASSERT_GT(length, 0u) << road.what;
        modify();
        const ModifiedState before = StateOf({&a, &b});
        // Entries 0, 3 and 5 are A's parameters, A's second profile and B's common document, the
        // ones modify() marks.
        ASSERT_TRUE(before.documents[0] && before.documents[3] && before.documents[5]);
        for (int bufSize : {0, 7}) {
            // Each offset lies below the full length, so the store is bound to reach it: 0, 61,
            // 122 and so on.
            for (ULONGLONG failAt = 0; failAt < length; failAt += 61) {
                FailingFile file(failAt);
                CArchive ar(&file, CArchive::store, bufSize);
                // The exception has to come out of the store call itself. Bytes still waiting in
                // the archive's buffer would otherwise fail at closing, when the flags might
                // already be cleared.
                EXPECT_THROW(road.store(ar), CFileException) << road.what << " failing at " << failAt;
                // Lets go of the file without flushing; the archive's destructor would otherwise
                // close it and repeat the failing write.
                ar.Abort();
                const ModifiedState after = StateOf({&a, &b});
                EXPECT_EQ(after.documents, before.documents) << road.what << " failing at " << failAt;
                EXPECT_EQ(after.bits, before.bits) << road.what << " failing at " << failAt;
            }
        }
    }
}

// An import that ends early has to report it and leave no trace in the documents' data, their
// flags, the edit bits or the views.
TEST_F(LumoFactory, CutShortImportOfAnotherClassThrowsAndChangesNothing) {
    LumoModule m("M", 2, 0x105, 0x301);
    m.Register(tool);
    m.param->SetUpdateFlag(1, 1);
    m.common->SetUpdateFlag(1);
    m.profiles[1]->SetUpdateFlag(1);
    CView paramView, commonView, profileView;
    m.param->AddView(&paramView);
    m.common->AddView(&commonView);
    m.profiles[1]->AddView(&profileView);
    // The stored bytes serve as a copy of the documents' contents. They are taken before the flags
    // are recorded, so any effect of storing on a flag is already part of the comparison.
    const auto project = testsupport::Store([&](CArchive& ar) {
        for (CDocument* d :
             std::initializer_list<CDocument*>{m.param.get(), m.common.get(), m.profiles[1].get()})
            d->Serialize(ar);
    });
    const ModifiedState before = StateOf({&m});

    // Each file: the 16-bit module type of the other class, then that class's record one byte
    // short of the last byte its conversion reads.
    struct Case {
        const char* what;
        WORD moduleClass;
        UINT kind;
        // Length of the record behind the two type bytes; a profile has 8 more bytes in front of
        // its step record.
        size_t recordBytes;
    };
    for (const Case& c :
         {Case{"basic, class 0", 0, PARAM_KIND_BASIC, LegacyBasicRecord0::kUsed - 1},
          Case{"basic, class 1", 1, PARAM_KIND_BASIC, LegacyBasicRecord1::UsedLength(0x301) - 1},
          Case{"common, class 0", 0, PARAM_KIND_COMMON, CLumoAxisCommonParam::LegacyRecord0::kUsed - 1},
          Case{"common, class 1", 1, PARAM_KIND_COMMON, CLumoAxisCommonParam::LegacyRecord1::kUsed - 1},
          Case{"profile, class 0", 0, PARAM_KIND_PROFILE,
               8 + CLumoAxisProfileStepData::LegacyRecord0::kUsed - 1},
          Case{"profile, class 1", 1, PARAM_KIND_PROFILE,
               8 + CLumoAxisProfileStepData::LegacyRecord1::kUsed - 1}}) {
        m.config.GetModuleBasicInfo()->SetModuleClass(0x0007, c.moduleClass);
        std::vector<BYTE> file = {0x07, 0x00};
        // The profile's record: the document's step count 10, then one step record, cut short.
        std::vector<BYTE> record(c.recordBytes, c.kind == PARAM_KIND_PROFILE ? 0x00 : 0x11);
        if (c.kind == PARAM_KIND_PROFILE)
            record[0] = 10, record[4] = 1;
        file.insert(file.end(), record.begin(), record.end());
        // The counters run on from case to case, so they are compared with their values just
        // before this import.
        const int updates[] = {paramView.GetUpdateCount(), commonView.GetUpdateCount(),
                               profileView.GetUpdateCount()};
        try {
            testsupport::Load(
                file, [&](CArchive& ar) { tool.SerializeForFileExportImport(ar, "M", c.kind, 1, 1, 0x301); });
            ADD_FAILURE() << c.what << ": a cut-short import was taken";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << c.what;
        }
        const ModifiedState after = StateOf({&m});
        EXPECT_EQ(after.documents, before.documents) << c.what;
        EXPECT_EQ(after.bits, before.bits) << c.what;
        EXPECT_EQ(paramView.GetUpdateCount(), updates[0]) << c.what;
        EXPECT_EQ(commonView.GetUpdateCount(), updates[1]) << c.what;
        EXPECT_EQ(profileView.GetUpdateCount(), updates[2]) << c.what;
        // The three documents are compared together, so a record stored under the wrong kind shows
        // as well. As nothing may change, one snapshot serves all six cases.
        const auto now = testsupport::Store([&](CArchive& ar) {
            for (CDocument* d :
                 std::initializer_list<CDocument*>{m.param.get(), m.common.get(), m.profiles[1].get()})
                d->Serialize(ar);
        });
        EXPECT_EQ(now, project) << c.what;
    }
    m.param->RemoveView(&paramView);
    m.common->RemoveView(&commonView);
    m.profiles[1]->RemoveView(&profileView);
}

namespace {

// Puts a damaged text into the loaded resource data, through the resource file parser, for the
// life of the object.
class DamagedText {
  public:
    DamagedText(UINT id, const char* text) : m_module(GetResourceUtil()->GetResourceHandle()), m_id(id) {
        const std::string* original = resources::FindString(m_module, id);
        // Copied before ParseInto replaces the stored text; an ID without a text is remembered as
        // empty.
        m_original = original ? *original : std::string();
        EXPECT_EQ(resources::ParseInto(m_module, std::to_string(id) + "\t" + text + "\n"), 1);
    }
    // Puts the text back directly, without the parser, when the scope ends.
    ~DamagedText() { resources::AddString(m_module, m_id, m_original); }

  private:
    HINSTANCE m_module;
    UINT m_id;
    std::string m_original;
};

} // namespace

// A format text whose placeholders do not fit the arguments must not reach a printf-style call,
// where the behaviour would be undefined. It is shown as it stands, followed by the arguments
// separated by blanks.
TEST_F(LumoFactory, DamagedFormatTextsAreShownWithTheirArgumentsAsPlainText) {
    LumoModule m("LUMO1", 2, 13, 0x301);
    m.Register(tool);
    auto basic = Download(tool, PARAM_KIND_BASIC, m.param.get(), 1);
    auto profile = Download(tool, PARAM_KIND_PROFILE, m.profiles[1].get(), 0);
    m.Axis(1)->SetSpeedLimit(m.Axis(1)->GetSpeedLimit() - 1000);
    m.profiles[1]->GetAxisProfileData()->GetStep(4)->SetPosition(9);

    // Four mismatches: a %s where the axis number goes, three placeholders for one number, a %n,
    // which would write through a pointer, and two placeholders for three arguments.
    DamagedText header(13154, "Module %s, %s: basic parameters of axis %s");
    DamagedText count(13157, "%s%s%s basic parameter(s) differ.");
    DamagedText step(13160, "Step %n differs.");
    DamagedText profileHeader(13155, "Module %s: positioning data of axis %d");

    std::vector<CString> lines;
    tool.Verify(PARAM_KIND_BASIC, m.param.get(), basic.data(), 1, 0, lines, "Upload");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Module %s, %s: basic parameters of axis %s LUMO1 Upload 2");
    EXPECT_EQ(lines[3], "%s%s%s basic parameter(s) differ. 1");

    lines.clear();
    tool.Verify(PARAM_KIND_PROFILE, m.profiles[1].get(), profile.data(), 0, 0, lines, "L");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Module %s: positioning data of axis %d LUMO1 L 2");
    EXPECT_EQ(lines[1], "\tStep %n differs. 5");

    {
        DamagedText axisTitle(13131, "Axis %s");
        // The document keeps its title, so it has to be rebuilt after the text changes, here and
        // again once the inner block has restored the original.
        m.profiles[1]->UpdateModuleName();
        EXPECT_EQ(m.profiles[1]->GetTitle(), "LUMO1.Axis %s 2.");
    }
    m.profiles[1]->UpdateModuleName();
    EXPECT_EQ(m.profiles[1]->GetTitle(), "LUMO1.Axis 2.");
}
