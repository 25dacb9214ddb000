// The axis-group document: creation and registration as the tool and the Motion family do
// them, its project and export records, the save-changes question, the validity flags and
// released data.
#include <gtest/gtest.h>

#include <vector>

#include "ArchiveBytes.h"
#include "AxisGroupModuleFixture.h"
#include "LoadedLibrary.h"
#include "TestBytes.h"
#include "foundation/ResourceText.h"
#include "mfc/Exception.h"
#include "mfc/MessageBox.h"
#include "testing/SimulatedUser.h"

namespace {

using testsupport::AxisGroupModule;

// Store and Load run the document's own Serialize over a byte vector, so the tests can compare
// whole project records. Storing has a side effect that several tests use: it makes the current
// groups the saved copy.
class AxisGroupDocTest : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }

    static std::vector<BYTE> Store(CAxisGroupParameterDoc& doc) {
        return testsupport::Store([&](CArchive& ar) { doc.Serialize(ar); });
    }
    static void Load(CAxisGroupParameterDoc& doc, const std::vector<BYTE>& bytes) {
        testsupport::Load(bytes, [&](CArchive& ar) { doc.Serialize(ar); });
    }
};

TEST_F(AxisGroupDocTest, NewDocumentStartsValidAndEmpty) {
    // Creates the document through its runtime class, as a document template does, instead of
    // calling the constructor.
    std::unique_ptr<CAxisGroupParameterDoc> doc(
        static_cast<CAxisGroupParameterDoc*>(RUNTIME_CLASS(CAxisGroupParameterDoc)->CreateObject()));
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(doc->GetParamView(), 1);
    EXPECT_EQ(doc->GetActiveGroupNum(), 0);
    EXPECT_EQ(doc->GetTotalGroupNum(), 16);
    EXPECT_EQ(doc->GetModuleType(), 16);
    ASSERT_NE(doc->GetAxisGroupData(), nullptr);
    EXPECT_EQ(doc->GetAxisGroupData()->GetGroupCount(), 0);
    // Items are numbered from 1 while groups start at 0.
    for (int g = 0; g < 16; ++g)
        for (UINT item = 1; item <= 31; ++item)
            ASSERT_EQ(doc->GetValidItemDataFlag(g, item), 1) << g << "," << item;
    for (int g = 0; g < 16; ++g)
        EXPECT_EQ(doc->GetValidDataFlag(g), 1);
}

TEST_F(AxisGroupDocTest, RegistrationTitlesTheDocumentAfterTheModule) {
    AxisGroupModule m("MOTION_A", 0x454);
    EXPECT_EQ(m.config.GetAxisGroupDoc(), m.doc.get());
    EXPECT_EQ(m.doc->GetModuleName(), CString("MOTION_A"));
    EXPECT_EQ(m.doc->GetTitle(), CString("MOTION_A.") + LoadResourceText(19220));
    EXPECT_FALSE(LoadResourceText(19220).IsEmpty());

    // One call marks four places as changed: the document, the module's basic information, and the
    // axis unit's edit bit and edit flag.
    m.doc->SetUpdateFlag(1, 1);
    EXPECT_TRUE(m.doc->IsModified());
    EXPECT_EQ(m.config.GetModuleBasicInfo()->GetEditBit(), 1);
    EXPECT_EQ(m.config.GetAxisUnitEditBit(), 1);
    EXPECT_EQ(m.config.GetAxisUnitEditFlag(), 1);
}

TEST_F(AxisGroupDocTest, AddingAGroupTakesTheLowestFreeNumberUntilNoneIsLeft) {
    AxisGroupModule m("MOTION_A", 0x454);
    for (int n = 0; n < 16; ++n) {
        CAxisGroupParam* g = m.AddGroup();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->GetGroupIndex(), n);
        EXPECT_TRUE(g->IsValidAxisGroup());
    }
    // With numbers 0 to 15 taken there is none left to hand out, so the next AddGroup gives null
    // and the count stays at 16.
    EXPECT_EQ(m.Groups().GetPasteGroupNo(), AXIS_GROUP_NONE);
    EXPECT_EQ(m.AddGroup(), nullptr);
    EXPECT_EQ(m.Groups().GetGroupCount(), 16);
}

TEST_F(AxisGroupDocTest, BlocksComeBackIntoAFreshDocumentAndVerifyFindsAChange) {
    AxisGroupModule project("MOTION_A", 0x454);
    for (int i = 0; i < 3; ++i) {
        CAxisGroupParam* g = project.AddGroup();
        ASSERT_NE(g, nullptr);
        // Each group gets its own axis value (33, 34, 35) and tool offset (0, 2.5, 5), so a block
        // that ends up in the wrong group is noticed.
        g->SetAxisSetting(1, static_cast<BYTE>(33 + i));
        g->GetAxisGroupCoordiParam()->SetToolOffset(1, 2.5 * i);
    }
    const auto blocks = project.Download();
    ASSERT_EQ(blocks.size(), 3u);

    AxisGroupModule module("MOTION_A", 0x454);
    for (const auto& b : blocks)
        EXPECT_TRUE(module.Upload(b));
    // A group sent again replaces the one of its name.
    EXPECT_TRUE(module.Upload(blocks[1]));
    ASSERT_EQ(module.Groups().GetGroupCount(), 3);
    const auto back = module.Download();
    for (int i = 0; i < 3; ++i) {
        // Group 1 was sent twice. Its second upload removed the old entry and put the new one at
        // the end, so the order becomes 0, 2, 1.
        EXPECT_EQ(module.Groups().GetGroupData(i)->GetGroupIndex(), (std::vector<int>{0, 2, 1})[i]);
    }
    // This lookup goes by group number, not position: group 2 sits at position 1 by now, and its
    // offset is 2.5 * 2 = 5.
    EXPECT_EQ(module.Groups().GetGroupDataFromGroupCount(2)->GetAxisGroupCoordiParam()->GetToolOffset(1),
              5.0);
    // Download follows the list order, so group 1's blocks are now the third pair.
    EXPECT_EQ(back[2].group, blocks[1].group);
    EXPECT_EQ(back[2].coordi, blocks[1].coordi);

    // A block the module rejects (first member byte above 40) is not taken.
    auto bad = blocks[0];
    bad.group[4] = 41;
    EXPECT_FALSE(module.Upload(bad));
    // A group block of 47 bytes is refused as well, even with a valid coordinate block beside it.
    EXPECT_FALSE(module.Upload({std::vector<BYTE>(47), blocks[0].coordi}));
    EXPECT_EQ(module.Groups().GetGroupCount(), 3);

    project.Groups().GetGroupData(1)->SetSpeedLimit(1e7);
    int differing = 0;
    // Verify returns several kinds of line; those that begin with a tab are counted as
    // differences. Only group 1's speed limit was changed after the blocks were taken, hence one.
    for (const CString& line : project.Verify(blocks))
        differing += line.Find("\t") == 0 ? 1 : 0;
    EXPECT_EQ(differing, 1);
}

TEST_F(AxisGroupDocTest, ProjectRecordWithoutModuleIsVersion0x402) {
    std::unique_ptr<CAxisGroupParameterDoc> doc(new CAxisGroupParameterDoc);
    auto* g = new CAxisGroupParam;
    g->SetGroupIndex(2);
    g->SetAxisSetting(0, 5);
    g->SetGroupUnit(1);
    g->SetSpeedLimit(1.5);
    g->SetInpSel(1);
    g->SetGroupSpdUnit(1);
    ASSERT_TRUE(doc->GetAxisGroupData()->AddGroup(g));
    const auto b = Store(*doc);
    // A 4-byte group count and one 48-byte group. The coordinates are not in a record of this
    // version.
    ASSERT_EQ(b.size(), 4u + 48u);
    std::vector<BYTE> expected(52, 0);
    expected[0] = 1;     // 0: group count
    expected[4] = 2;     // 4: GroupIndex
    expected[8] = 4;     // 8: axis count, then a zero word and four zero words (no members)
    expected[32] = 1;    // 32: GroupUnit
    // The speed limit takes bytes 36 to 43 with the lowest first, so the two non-zero bytes of 1.5
    // are its last, 42 and 43.
    expected[42] = 0xF8; // 36: SpeedLimit 1.5 = 3FF8 0000 0000 0000
    expected[43] = 0x3F;
    expected[44] = 1; // 44: InpSel
    expected[48] = 1; // 48: GroupSpdUnit
    EXPECT_EQ(b, expected);
    // Storing commits the working copy.
    EXPECT_EQ(doc->GetAxisGroupData()->GetGroupCount(), 1);
}

TEST_F(AxisGroupDocTest, ProjectRecordAt0x454CarriesTheCoordinates) {
    AxisGroupModule m("MOTION_A", 0x454);
    ASSERT_NE(m.AddGroup(), nullptr);
    // The count word is followed by 292 bytes for the group. A coordinate record with an empty
    // name takes 260 of these, which leaves 32 for the group's own values.
    EXPECT_EQ(Store(*m.doc).size(), 4u + 292u);
}

TEST_F(AxisGroupDocTest, StoreThenLoadIntoTheSameDocumentGivesEachGroupOnce) {
    AxisGroupModule m("MOTION_A", 0x454);
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(m.AddGroup(), nullptr);
    m.Groups().GetGroupData(1)->SetSpeedLimit(4321.0);
    const auto bytes = Store(*m.doc);
    Load(*m.doc, bytes);
    // Loading twice shows that a load replaces the groups already there; adding to them would give
    // 6 or 9 instead of 3.
    Load(*m.doc, bytes);
    ASSERT_EQ(m.Groups().GetGroupCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m.Groups().GetGroupData(i)->GetGroupIndex(), i);
    EXPECT_EQ(m.Groups().GetGroupData(1)->GetSpeedLimit(), 4321.0);
    EXPECT_EQ(Store(*m.doc), bytes);
}

TEST_F(AxisGroupDocTest, ACountOf17FailsAndChangesNothing) {
    AxisGroupModule m("MOTION_A", 0x454);
    ASSERT_NE(m.AddGroup(), nullptr);
    const auto before = Store(*m.doc);
    // The bytes are a count word of 17, one more than the 16 groups a document can hold. The count
    // has to be refused before the existing groups are touched.
    EXPECT_THROW(Load(*m.doc, {17, 0, 0, 0}), CArchiveException);
    EXPECT_EQ(m.Groups().GetGroupCount(), 1);
    EXPECT_EQ(Store(*m.doc), before);
}

TEST_F(AxisGroupDocTest, SaveQuestionYesCommitsNoRestoresCancelKeeps) {
    AxisGroupModule m("MOTION_A", 0x454);
    ASSERT_NE(m.AddGroup(), nullptr);
    // Storing fixes the state that a later No goes back to.
    Store(*m.doc); // saved copy: one group

    afxstandin::ClearMessageBoxes();
    // Not modified: no question.
    EXPECT_TRUE(m.doc->SaveModified());
    EXPECT_TRUE(afxstandin::GetShownMessageBoxes().empty());

    ASSERT_NE(m.AddGroup(), nullptr);
    m.doc->SetModifiedFlag(TRUE);
    simuser::AnswerNextMessageBox(IDCANCEL);
    EXPECT_FALSE(m.doc->SaveModified());
    EXPECT_TRUE(m.doc->IsModified());
    EXPECT_EQ(m.Groups().GetGroupCount(), 2);

    // No drops the second group and returns to the saved copy with one, and it clears the modified
    // flag too.
    simuser::AnswerNextMessageBox(IDNO);
    EXPECT_TRUE(m.doc->SaveModified());
    EXPECT_FALSE(m.doc->IsModified());
    EXPECT_EQ(m.Groups().GetGroupCount(), 1);

    ASSERT_NE(m.AddGroup(), nullptr);
    m.doc->SetModifiedFlag(TRUE);
    simuser::AnswerNextMessageBox(IDYES);
    EXPECT_TRUE(m.doc->SaveModified());
    EXPECT_FALSE(m.doc->IsModified());
    // This second No checks the Yes before it: going back to the saved copy now gives two groups,
    // so Yes did move that copy forward.
    simuser::AnswerNextMessageBox(IDNO);
    m.doc->SetModifiedFlag(TRUE);
    EXPECT_TRUE(m.doc->SaveModified());
    EXPECT_EQ(m.Groups().GetGroupCount(), 2);
}

TEST_F(AxisGroupDocTest, ExportMovesOnlyAGroupThatIsThere) {
    AxisGroupModule m("MOTION_A", 0x454);
    ASSERT_NE(m.AddGroup(), nullptr);
    m.Groups().GetGroupData(0)->SetSpeedLimit(777.0);
    // The only group is at position 0, so 1 is the first position without one, while 16 and 17 lie
    // beyond the 16 possible groups. None of them may write a byte.
    for (int position : {-1, 1, 16, 17}) {
        const auto none = testsupport::Store(
            [&](CArchive& ar) { m.doc->SerializeFileExportImport(ar, position, 0, 0x454); });
        EXPECT_TRUE(none.empty()) << position;
    }
    const auto one =
        testsupport::Store([&](CArchive& ar) { m.doc->SerializeFileExportImport(ar, 0, 0, 0x454); });
    // 12 bytes for members and speed limit, then 260 for the coordinates with an empty name.
    EXPECT_EQ(one.size(), 272u); // members, speed limit, then the coordinates
    // Overwrites the exported value, so that 777 can only come back through the import.
    m.Groups().GetGroupData(0)->SetSpeedLimit(1.0);
    testsupport::Load(one, [&](CArchive& ar) { m.doc->SerializeFileExportImport(ar, 0, 0, 0x454); });
    EXPECT_EQ(m.Groups().GetGroupData(0)->GetSpeedLimit(), 777.0);
}

TEST_F(AxisGroupDocTest, ItemFlagsAreEachGroupsOwn) {
    CAxisGroupParameterDoc doc;
    doc.SetValidItemDataFlag(1, 31, 0);
    EXPECT_EQ(doc.GetValidItemDataFlag(1, 31), 0);
    // Item 31 of group 1 is the last of its row and item 1 of group 2 the first of the next, so a
    // store one place too far would show here.
    EXPECT_EQ(doc.GetValidItemDataFlag(2, 1), 1);
    EXPECT_EQ(doc.GetValidItemDataFlag(1, 30), 1);
    // Outside 0 to 15 or 1 to 31 nothing is stored and nothing reads as valid.
    doc.SetValidItemDataFlag(1, 0, 0);
    doc.SetValidItemDataFlag(1, 32, 0);
    doc.SetValidItemDataFlag(16, 1, 0);
    doc.SetValidItemDataFlag(-1, 1, 0);
    doc.SetValidDataFlag(16, 0);
    for (int g = 0; g < 16; ++g) {
        for (UINT item = 1; item <= 31; ++item) {
            if (g != 1 || item != 31) {
                ASSERT_EQ(doc.GetValidItemDataFlag(g, item), 1) << g << "," << item;
            }
        }
    }
    // Flags outside the range read 0, that is not valid, whereas a stored flag starts at 1.
    EXPECT_EQ(doc.GetValidItemDataFlag(16, 1), 0);
    EXPECT_EQ(doc.GetValidDataFlag(16), 0);
    EXPECT_EQ(doc.GetValidDataFlag(-1), 0);
}

TEST_F(AxisGroupDocTest, ReleasedDocumentAnswersAsEmpty) {
    AxisGroupModule m("MOTION_A", 0x454);
    ASSERT_NE(m.AddGroup(), nullptr);
    m.doc->ReleaseParamMemory();
    EXPECT_EQ(m.doc->GetAxisGroupData(), nullptr);
    // With its data released the document still writes a complete record, a group count of 0, so a
    // file stored now can be read as one without groups.
    EXPECT_EQ(Store(*m.doc), (std::vector<BYTE>{0, 0, 0, 0}));
    CAxisGroupManager other;
    m.doc->SetAxisGroupData(&other);
    m.doc->SetModifiedFlag(TRUE);
    EXPECT_TRUE(m.doc->SaveModified());
    EXPECT_EQ(m.doc->GetValidDataFlag(0), 1);
    // GetMinMaxRange has no data to answer from and leaves both values as the caller set them.
    double min = 5, max = 6;
    m.doc->GetMinMaxRange(8, 0, min, max);
    EXPECT_EQ(min, 5);
    EXPECT_EQ(max, 6);
    const auto none =
        testsupport::Store([&](CArchive& ar) { m.doc->SerializeFileExportImport(ar, 0, 0, 0x454); });
    EXPECT_TRUE(none.empty());
}

TEST_F(AxisGroupDocTest, ActiveGroupRedrawsEveryViewWithHint0) {
    CAxisGroupParameterDoc doc;
    CView first, second;
    doc.AddView(&first);
    doc.AddView(&second);
    int number = 5;
    doc.SetActiveGroupNum(number);
    EXPECT_EQ(doc.GetActiveGroupNum(), 5);
    // Each view is updated exactly once, with hint 0.
    for (CView* v : {&first, &second}) {
        EXPECT_EQ(v->GetUpdateCount(), 1);
        EXPECT_EQ(v->GetLastHint(), 0);
    }
    // The views are declared after the document and so destroyed before it; they are removed first
    // so that it keeps no pointers to them.
    doc.RemoveView(&first);
    doc.RemoveView(&second);
}

TEST_F(AxisGroupDocTest, PrintingLaysOutNoPageYet) {
    CAxisGroupParameterDoc doc;
    // A document on its own, without a module or groups, reports no pages, even with null for the
    // printer and the print information.
    EXPECT_EQ(doc.GetPageCount(nullptr, nullptr, 0, 0xFFFF), 0);
}

} // namespace
