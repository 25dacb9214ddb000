// The Motion position-data document: comments travel only in projects of the one data version
// that carries them and stay with the copy that holds them; export and import know no module
// type; the save-changes question, the update flag and released data.
#include <gtest/gtest.h>

#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "MotionModuleFixture.h"
#include "MotionTestModule.h"
#include "mfc/Wnd.h"
#include "testing/StandInHooks.h"

namespace {

using testsupport::DoubleAt;
using testsupport::kMotionModuleType;
using testsupport::PutDouble;

constexpr int kCommentVersion = 0x411;
// With comments an entry takes 8 + 6 = 14 bytes, and 6400 x 14 = 89600.
constexpr size_t kValues = 51200;       // 6400 doubles
constexpr size_t kWithComments = 89600; // per entry a double and "0": FF FE FF, length 1, '0' 00

// A table record: entry 0 holds `position` and, at 0x411, `comment`; every other entry 0.0 and "0".
std::vector<BYTE> TableRecord(double position, const char* comment, int version) {
    // The comment is set whatever the version; outside 0x411 Serialize leaves it out, so the bytes
    // hold the doubles alone.
    CMotionPositionData table;
    table.SetPosition(0, position);
    table.SetComment(0, comment);
    return testsupport::Store([&](CArchive& ar) { table.Serialize(ar, version); });
}

class MotionPositionDocTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        // The message log and the boxes are kept outside the fixture, so they are emptied before
        // the module is attached. One test below expects an empty log.
        afxstandin::ClearMessageLog();
        afxstandin::ClearMessageBoxes();
        module.Attach();
    }
    CMotionPositionDataDoc& Doc() { return *module.positions; }
    CMotionPositionData& Data() { return *Doc().GetPositionData(); }
    // The document's Serialize gets no version; the layout follows the version set on the module.
    // That setting stays in force after the call.
    std::vector<BYTE> StoreProject(int version) {
        module.Info()->SetVersion(version);
        return testsupport::Store([&](CArchive& ar) { Doc().Serialize(ar); });
    }
    // The bytes must have been made for the same version, since the module's version decides how
    // they are read.
    void LoadProject(const std::vector<BYTE>& bytes, int version) {
        module.Info()->SetVersion(version);
        testsupport::Load(bytes, [&](CArchive& ar) { Doc().Serialize(ar); });
    }
    // The answer has to be scripted before the question is asked. The result is TRUE when closing
    // may go on and FALSE when the user cancels.
    BOOL Ask(int answer) {
        afxstandin::ScriptMessageBoxAnswer(answer);
        return static_cast<CDocument&>(Doc()).SaveModified();
    }

    testsupport::MotionModule module{"M", 8, kMotionModuleType, kCommentVersion};
};

TEST_F(MotionPositionDocTest, TitleAndNames) {
    EXPECT_EQ(Doc().GetTitle(), "M.Position data");
    EXPECT_EQ(Doc().GetModuleName(), "M");
    EXPECT_EQ(Doc().GetModuleConfig(), &module.config);
}

// The document keeps two tables: the working copy that GetPositionData returns, and the saved copy
// that Serialize writes. Comments read from a project stay in the second.
TEST_F(MotionPositionDocTest, CommentsLoadIntoTheSavedCopyAndStayThere) {
    EXPECT_EQ(StoreProject(0x410).size(), kValues);
    EXPECT_EQ(StoreProject(0x412).size(), kValues);
    EXPECT_EQ(StoreProject(kCommentVersion).size(), kWithComments);

    // A 0x411 project: the positions reach the working copy, the comments the saved copy only.
    const std::vector<BYTE> withComment = TableRecord(1.5, "x", kCommentVersion);
    LoadProject(withComment, kCommentVersion);
    EXPECT_EQ(Data().GetPosition(0), 1.5);
    EXPECT_EQ(Data().GetComment(0), "0");
    EXPECT_EQ(StoreProject(kCommentVersion), withComment);

    // A project without comments keeps the saved copy's.
    LoadProject(TableRecord(2.5, "ignored", 0x300), 0x300);
    EXPECT_EQ(Data().GetPosition(0), 2.5);
    // The new position 2.5 is written together with the old "x", because a 0x300 record has no
    // comments to replace it.
    EXPECT_EQ(StoreProject(kCommentVersion), TableRecord(2.5, "x", kCommentVersion));
}

TEST_F(MotionPositionDocTest, FailedLoadChangesNeitherCopy) {
    LoadProject(TableRecord(1.5, "x", kCommentVersion), kCommentVersion);
    for (int version : {kCommentVersion, 0x300}) {
        // One byte short is enough to fail. The loop checks the working copy after each failure,
        // and the store after the loop checks the saved one.
        std::vector<BYTE> cut = TableRecord(9.0, "y", version);
        cut.resize(cut.size() - 1);
        EXPECT_THROW(LoadProject(cut, version), CArchiveException) << version;
        EXPECT_EQ(Data().GetPosition(0), 1.5) << version;
    }
    EXPECT_EQ(StoreProject(kCommentVersion), TableRecord(1.5, "x", kCommentVersion));
}

TEST_F(MotionPositionDocTest, SaveQuestionMovesPositionsNotComments) {
    LoadProject(TableRecord(1.5, "x", kCommentVersion), kCommentVersion);
    Data().SetPosition(0, 3.0);
    Data().SetComment(0, "w");
    Doc().SetModifiedFlag(TRUE);
    EXPECT_TRUE(Ask(IDYES));
    EXPECT_FALSE(Doc().IsModified());

    Data().SetPosition(0, 4.0);
    Doc().SetModifiedFlag(TRUE);
    // Cancelling leaves both the edit and the modified flag, so the same question can be asked
    // again below.
    EXPECT_FALSE(Ask(IDCANCEL));
    EXPECT_EQ(Data().GetPosition(0), 4.0);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Ask(IDNO));
    // The value is 3.0, not the loaded 1.5, because the earlier Yes moved 3.0 into the saved copy.
    EXPECT_EQ(Data().GetPosition(0), 3.0) << "restored from the committed positions";
    EXPECT_EQ(Data().GetComment(0), "w") << "the working copy keeps its comment";
    EXPECT_FALSE(Doc().IsModified());
    // The saved copy still has "x": neither Yes nor No carried the "w" across.
    EXPECT_EQ(StoreProject(kCommentVersion), TableRecord(3.0, "x", kCommentVersion));
}

TEST_F(MotionPositionDocTest, ExportAndImportCarryNoTypeAndNoComments) {
    Data().SetPosition(0, 1.25);
    Data().SetPosition(6399, -7.5);
    for (int withType : {0, 1}) {
        const std::vector<BYTE> exported =
            testsupport::Store([&](CArchive& ar) { Doc().SerializeFileExportImport(ar, withType, 0x425); });
        ASSERT_EQ(exported.size(), kValues) << "the module's 0x411 notwithstanding";
        EXPECT_EQ(DoubleAt(exported, 0), 1.25);
        EXPECT_EQ(DoubleAt(exported, 8 * 6399), -7.5);
    }

    std::vector<BYTE> file(kValues, 0);
    PutDouble(file, 0, 6.5); // the first byte of the file is the table's
    for (int withType : {1, 0}) {
        // The entry is reset on each pass, so 6.5 must come from this import and not from the one
        // before.
        Data().SetPosition(0, 0.0);
        // Starting at 1 makes the 0 below prove that the callback ran and the import used up the
        // whole file.
        ULONGLONG left = 1;
        testsupport::Load(file, [&](CArchive& ar) {
            Doc().SerializeFileExportImport(ar, withType, kCommentVersion);
            left = ar.GetRemaining();
        });
        EXPECT_EQ(Data().GetPosition(0), 6.5) << withType;
        EXPECT_EQ(left, 0u) << withType;
    }
}

TEST_F(MotionPositionDocTest, UpdateFlagSetsTheEditBitAndSendsNothing) {
    // Setting the flag marks the document modified and raises the module's edit bit; clearing it
    // lowers the bit again.
    Doc().SetUpdateFlag(1);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(module.Info()->GetEditBit(), 1);
    Doc().SetUpdateFlag(0);
    EXPECT_EQ(module.Info()->GetEditBit(), 0);
    EXPECT_TRUE(afxstandin::GetMessageLog().empty());

    CView view;
    Doc().AddView(&view);
    // The flag is raised first so that its clearing by OnRepaintView can be seen.
    Doc().SetModifiedFlag(TRUE);
    Doc().OnRepaintView();
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(view.GetUpdateCount(), 1);
    // The view is a local and the document outlives it, so it is taken off the document before it
    // goes out of scope.
    Doc().RemoveView(&view);
}

TEST_F(MotionPositionDocTest, ReleasedDocumentAnswersAsEmpty) {
    Doc().ReleaseParamMemory();
    EXPECT_EQ(Doc().GetPositionData(), nullptr);
    // With no table left a store writes nothing at all, not even a block of zeros.
    EXPECT_TRUE(StoreProject(kCommentVersion).empty());
    const std::vector<BYTE> file(kValues, 0);
    ULONGLONG left = 0;
    testsupport::Load(file, [&](CArchive& ar) {
        Doc().SerializeFileExportImport(ar, 0, 0);
        left = ar.GetRemaining();
    });
    // The import read none of the file. The start value 0 keeps this from passing by accident.
    EXPECT_EQ(left, kValues);
    Doc().SetModifiedFlag(TRUE);
    // Cancel was scripted, yet the result is TRUE: with its data released, a modified document no
    // longer holds up closing.
    EXPECT_TRUE(Ask(IDCANCEL));
    EXPECT_EQ(Doc().GetPageCount(nullptr, nullptr, 0), 0);
    CMotionPositionData other;
    // No check follows; the call has to return normally although the document has no table to copy
    // into.
    Doc().SetPositionData(&other);
}

} // namespace
