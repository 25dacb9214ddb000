// The Motion common-parameter document: the message that tells the tool's main window the
// module-wide choice, the title, project records, export and import, the save-changes question
// and released data.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "MotionModuleFixture.h"
#include "MotionTestModule.h"
#include "TestBytes.h"
#include "mfc/Wnd.h"
#include "testing/StandInHooks.h"

namespace {

using testsupport::DoubleAt;
using testsupport::I32At;
using testsupport::kMotionModuleType;
using testsupport::kMotionModuleVersion;
using testsupport::TypePrefixed;

// Has to differ from kMotionModuleType, as it stands for a foreign module in the import test.
constexpr WORD kOtherType = 0x641;
// 2 x 24 bytes for the encoders, 4 x 8 for the limits and 4 for the module-wide choice.
constexpr size_t kRecord = 84;
// 24 + 4 + 4 = 32, the second encoder's unit and pulses taking 4 bytes each.
constexpr size_t kTravel1At = 32;      // EncTravelPerRev [1]: after encoder 0's 24 bytes, unit and pulses
constexpr size_t kCommonSelectAt = 80; // after both encoders (48) and the four limits (32)

class MotionCommDocTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        // The message log and the boxes are shared by all tests. Some tests compare the whole log,
        // so anything left over from an earlier one would break them.
        afxstandin::ClearMessageLog();
        afxstandin::ClearMessageBoxes();
        module.Attach();
    }
    CMotionAxisCommParamDoc& Doc() { return *module.common; }
    CMotionAxisCommonParam& Data() { return *Doc().GetAxisCommParameter(); }
    std::vector<BYTE> StoreProject() {
        return testsupport::Store([&](CArchive& ar) { Doc().Serialize(ar); });
    }
    // Runs an import and returns the bytes it left unread.
    ULONGLONG Import(const std::vector<BYTE>& bytes, int withType) {
        ULONGLONG left = 0;
        testsupport::Load(bytes, [&](CArchive& ar) {
            Doc().SerializeFileExportImport(ar, withType, 0x304);
            left = ar.GetRemaining();
        });
        return left;
    }
    // A record whose second encoder travels 12.5 per revolution.
    std::vector<BYTE> Record() {
        CMotionAxisCommonParam source;
        source.SetEncTravelPerRev(1, 12.5);
        return testsupport::Store([&](CArchive& ar) { source.Serialize(ar, 0x304); });
    }
    testsupport::MotionModule module{"M", 8, kMotionModuleType, kMotionModuleVersion};
};

TEST_F(MotionCommDocTest, UpdateFlagSendsTheConfigurationAndCommonSelect) {
    Data().SetCommonSelect(1);
    Doc().SetUpdateFlag(1);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(module.Info()->GetEditBit(), 1);
    Data().SetCommonSelect(0);
    Doc().SetUpdateFlag(0);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(module.Info()->GetEditBit(), 0);

    // Sent to the main window, cleared as well as set: (target, message, configuration, value, posted).
    using Sent = std::tuple<CWnd*, UINT, WPARAM, LPARAM, bool>;
    // Only the fields that matter are copied, so the whole log can be compared at once, including
    // order and number. The last one, false, means sent and not posted: the window has handled the
    // message when SetUpdateFlag returns.
    std::vector<Sent> sent;
    for (const auto& m : afxstandin::GetMessageLog())
        sent.emplace_back(m.target, m.message, m.wParam, m.lParam, m.posted);
    const WPARAM config = reinterpret_cast<WPARAM>(&module.config);
    EXPECT_EQ(sent, (std::vector<Sent>{{AfxGetMainWnd(), 0x49Au, config, 1, false},
                                       {AfxGetMainWnd(), 0x49Au, config, 0, false}}));

    // This document belongs to no module and so has no configuration to report. It still takes the
    // flag, and the test has to delete it itself.
    CMotionAxisCommParamDoc* lone = testsupport::CreateDocument<CMotionAxisCommParamDoc>();
    lone->SetUpdateFlag(1);
    EXPECT_TRUE(lone->IsModified());
    EXPECT_EQ(afxstandin::GetMessageLog().size(), 2u) << "an unregistered document sends nothing";
    delete lone;
}

TEST_F(MotionCommDocTest, TitleAndNames) {
    EXPECT_EQ(Doc().GetTitle(), "M.Common parameters");
    EXPECT_EQ(Doc().GetModuleName(), "M");
    EXPECT_EQ(Doc().GetConfig(), &module.config);
    EXPECT_EQ(Doc().GetModuleConfig(), &module.config);
}

TEST_F(MotionCommDocTest, ProjectRecordIsTheSameAcrossVersions) {
    Data().SetEncTravelPerRev(1, 12.5);
    Data().SetCommonSelect(1);
    std::vector<BYTE> records[2];
    const int versions[] = {0x303, 0x304};
    for (int i = 0; i < 2; ++i) {
        // The version is changed in the module's information, from which the document takes it;
        // Serialize has no parameter for it.
        module.Info()->SetVersion(versions[i]);
        records[i] = StoreProject();
    }
    ASSERT_EQ(records[0].size(), kRecord);
    EXPECT_EQ(records[0], records[1]);
    EXPECT_EQ(DoubleAt(records[0], kTravel1At), 12.5);
    EXPECT_EQ(I32At(records[0], kCommonSelectAt), 1);

    // Set away from the stored 1, so that the loaded value can be told from one that was already
    // there.
    Data().SetCommonSelect(0);
    testsupport::Load(records[0], [&](CArchive& ar) { Doc().Serialize(ar); });
    EXPECT_EQ(Data().GetCommonSelect(), 1u);

    std::vector<BYTE> cut = records[0];
    // The missing byte is the last of the module-wide choice at 80 to 83. Everything before it can
    // be read, so a load that wrote straight into the data would already have replaced the travel
    // and the limits.
    cut.resize(kRecord - 1);
    Data().SetCommonSelect(0);
    EXPECT_THROW(testsupport::Load(cut, [&](CArchive& ar) { Doc().Serialize(ar); }), CArchiveException);
    EXPECT_EQ(Data().GetCommonSelect(), 0u) << "a failed load changes nothing";
    EXPECT_EQ(I32At(StoreProject(), kCommonSelectAt), 0);
}

TEST_F(MotionCommDocTest, ExportWritesTheRecordAlone) {
    Data().SetEncTravelPerRev(1, 12.5);
    const std::vector<BYTE> exported =
        testsupport::Store([&](CArchive& ar) { Doc().SerializeFileExportImport(ar, 1, 0x304); });
    // The type argument is 1, yet no type is written. Import with 1 does expect one, so the code
    // around the export has to write the type ahead of the record.
    EXPECT_EQ(exported, Record());
}

TEST_F(MotionCommDocTest, ImportReadsItsOwnTypeAndNoOther) {
    const struct {
        int withType;
        std::vector<BYTE> bytes;
        double travel;
        // Bytes still unread afterwards. With a foreign type the type itself is consumed and the
        // 84 bytes of the record remain.
        ULONGLONG left;
    } cases[] = {
        {0, Record(), 12.5, 0},
        {1, TypePrefixed(kMotionModuleType, Record()), 12.5, 0},
        {1, TypePrefixed(kOtherType, Record()), 10.0,
         kRecord}, // another module type: nothing read, nothing changed
    };
    for (const auto& c : cases) {
        // Back to 10 in every pass, so a 12.5 can only come from the import at hand.
        Data().SetEncTravelPerRev(1, 10.0);
        Doc().SetModifiedFlag(FALSE);
        EXPECT_EQ(Import(c.bytes, c.withType), c.left) << c.bytes.size();
        EXPECT_EQ(Data().GetEncTravelPerRev(1), c.travel) << c.bytes.size();
    }
    CMemFile file(Record());
    CArchive ar(&file, CArchive::load);
    EXPECT_FALSE(Doc().CopyLegacyData(ar, 0, 0x304)) << "nothing converted";
    // Refusing must also leave the archive where it was, or whatever reads on from it would start
    // in the wrong place.
    EXPECT_EQ(ar.GetRemaining(), kRecord);
}

TEST_F(MotionCommDocTest, EncoderUnitsAxisUnitAndRepaint) {
    Data().SetEncUnit(0, 2);
    Data().SetEncUnit(1, 3);
    // Three entries go in and two come out, so the list is replaced and not added to.
    std::vector<UINT> units = {9, 9, 9};
    EXPECT_TRUE(Doc().GetEncoderUnit(units));
    EXPECT_EQ(units, (std::vector<UINT>{2, 3}));

    EXPECT_FALSE(Doc().AxisUnitChanged());
    EXPECT_EQ(module.config.GetAxisUnitEditBit(), 1) << "the tool is told even so";

    CView view;
    Doc().AddView(&view);
    Doc().SetModifiedFlag(TRUE);
    Doc().OnRepaintView();
    // The flag is cleared without SetUpdateFlag, which is why the module's edit bit sees no call
    // below.
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(view.GetUpdateCount(), 1);
    EXPECT_EQ(module.Info()->GetEditBitCallCount(), 0);
    // The view is a local object and must leave the document before it is destroyed.
    Doc().RemoveView(&view);
}

TEST_F(MotionCommDocTest, SaveQuestionYesCommitsNoRestoresCancelKeeps) {
    CDocument& doc = Doc();
    Data().SetCommonSelect(1);
    doc.SetModifiedFlag(TRUE);
    // Yes makes the present 1 the value that a later No returns to. Cancel keeps the edited 0 and
    // the mark, and No then brings back the 1 and clears the mark.
    afxstandin::ScriptMessageBoxAnswer(IDYES);
    EXPECT_TRUE(doc.SaveModified());
    Data().SetCommonSelect(0);
    doc.SetModifiedFlag(TRUE);
    afxstandin::ScriptMessageBoxAnswer(IDCANCEL);
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_EQ(Data().GetCommonSelect(), 0u);
    EXPECT_TRUE(doc.IsModified());
    afxstandin::ScriptMessageBoxAnswer(IDNO);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(Data().GetCommonSelect(), 1u);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(MotionCommDocTest, ReleasedDocumentAnswersAsEmpty) {
    Doc().ReleaseParamMemory();
    EXPECT_EQ(Doc().GetAxisCommParameter(), nullptr);
    std::vector<UINT> units = {1};
    EXPECT_FALSE(Doc().GetEncoderUnit(units));
    // The list is emptied even though the call fails, so a caller never sees old units.
    EXPECT_TRUE(units.empty());
    Doc().SetUpdateFlag(1);
    EXPECT_TRUE(afxstandin::GetMessageLog().empty()) << "no value to report";
    EXPECT_TRUE(StoreProject().empty());
    EXPECT_EQ(Import(Record(), 0), kRecord);
    EXPECT_EQ(Doc().GetPageCount(nullptr, nullptr, 0), 0);
    // Cancel would make SaveModified return FALSE if it were asked for, as in the test above. TRUE
    // shows that released data do not hold up closing.
    afxstandin::ScriptMessageBoxAnswer(IDCANCEL);
    EXPECT_TRUE(static_cast<CDocument&>(Doc()).SaveModified());
}

} // namespace
