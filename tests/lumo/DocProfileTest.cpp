// The Lumo profile document on its own: registration and title, step count, units, project
// records, export and import with the other module classes' step records.
#include <gtest/gtest.h>

#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "LumoRecordSizes.h"
#include "LumoTestTypes.h"
#include "ModuleConfig.h"
#include "TestBytes.h"
#include "foundation/ResourceText.h"
#include "lumo/docs/LumoAxisProfileDataDoc.h"
#include "lumo/views/LumoAxisProfileView.h"
#include "testing/StandInHooks.h"

namespace {

using testsupport::I32At;
using testsupport::kClass0Type;
using testsupport::kStepRecord;
using testsupport::kType13;
using testsupport::PutI32;
using testsupport::PutU16;
// A document record: the document's step count, then a profile record of `steps` records.
std::vector<BYTE> DocumentRecord(int docSteps, int steps, size_t recordSize, WORD type = 0,
                                 bool withType = false) {
    // The record is built as a two-byte type if wanted, two four-byte counts, then the steps. The
    // two counts are separate parameters so that tests can make them disagree.
    std::vector<BYTE> bytes;
    size_t at = 0;
    if (withType) {
        bytes.resize(2);
        PutU16(bytes, 0, type);
        at = 2;
    }
    // Growing the buffer keeps the type already written and fills the rest with zeros. Two 40-byte
    // steps behind a type give 2 + 8 + 80 = 90 bytes. A record size of 0 gives a header that
    // announces steps without supplying them.
    bytes.resize(at + 8 + steps * recordSize, 0);
    PutI32(bytes, at, docSteps);
    PutI32(bytes, at + 4, steps);
    return bytes;
}

// The fixture describes a three-axis module of type 13 and leaves it to each test to register its
// documents, since some need another step count or version in the configuration first.
class LumoProfileDocTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        afxstandin::ClearMessageBoxes();
        config.AxisNum = 3;
        Info()->SetName("Lumo1");
        Info()->SetModuleType(kType13);
        Info()->SetVersion(0x300);
        // 120 differs from the 50 of a new document and from the 400 steps of the table, so a test
        // can tell where a count came from.
        Info()->SetProfileStep(120);
        // Just classes 2 and 0 are needed for the typed imports here; the test of unreadable
        // records hands the class number straight to CopyLegacyData.
        Info()->SetModuleClass(kType13, 2);
        Info()->SetModuleClass(kClass0Type, 0);
    }
    CModuleBasicInfo* Info() { return config.GetModuleBasicInfo(); }
    // Registration takes the step count and the number of axes from the configuration, so changes
    // to the configuration must be made before this call or be followed by UpdateModuleName.
    void Register(CLumoAxisProfileDataDoc& d, int axis) {
        d.SetInterfacePtr(nullptr, &config);
        d.SetProfileAxis(axis);
        d.SetModuelName("Lumo1");
    }
    std::vector<BYTE> Store(CLumoAxisProfileDataDoc& d) {
        return testsupport::Store([&](CArchive& ar) { d.Serialize(ar); });
    }
    // An exception from a bad record passes through, and the tests of failing loads expect it.
    void Load(CLumoAxisProfileDataDoc& d, const std::vector<BYTE>& bytes) {
        testsupport::Load(bytes, [&](CArchive& ar) { d.Serialize(ar); });
    }

    CModuleConfig config;
};

TEST_F(LumoProfileDocTest, ConstructionAndRegistration) {
    CLumoAxisProfileDataDoc doc;
    // Two counts live side by side: the steps in use, 50 here, and the size of the table, 400.
    EXPECT_EQ(doc.GetAxisStepNum(), 50);
    EXPECT_EQ(doc.GetMaxAxisNum(), 4);
    EXPECT_EQ(doc.GetProfileView(), 1);
    EXPECT_EQ(doc.GetProfileAxis(), 0);
    EXPECT_EQ(doc.GetValidDataFlag(), 1);
    EXPECT_EQ(doc.GetAxisProfileData()->GetStepCount(), 400);

    Register(doc, 2);
    EXPECT_EQ(doc.GetAxisStepNum(), 120);
    EXPECT_EQ(doc.GetMaxAxisNum(), 3);
    EXPECT_EQ(doc.GetProfileAxis(), 2);
    EXPECT_EQ(doc.GetModuleName(), "Lumo1");
    EXPECT_EQ(doc.GetTitle(), "") << "registration sets no title";

    int wide = 0x10002;
    // 0x10002 is 65538; cutting it to 16 bits leaves 2.
    doc.SetProfileAxis(wide);
    EXPECT_EQ(doc.GetProfileAxis(), 2) << "the low 16 bits";
}

TEST_F(LumoProfileDocTest, StepCountIsHeldToTheTableSize) {
    CLumoAxisProfileDataDoc doc;
    Info()->SetProfileStep(450);
    Register(doc, 0);
    EXPECT_EQ(doc.GetAxisStepNum(), 400) << "a module's step count above 400 is limited";
    // Taken as a signed number this would be -1 and end up at 0. The expected 400 shows that the
    // module's count is limited as an unsigned value. UpdateModuleName reads the count again, so
    // no new registration is needed.
    Info()->SetProfileStep(0xFFFFFFFFu);
    doc.UpdateModuleName();
    EXPECT_EQ(doc.GetAxisStepNum(), 400);
    // The setter takes a signed count and raises negative ones to 0; 17 lies within the table and
    // is kept.
    doc.SetAxisStepNum(-3);
    EXPECT_EQ(doc.GetAxisStepNum(), 0);
    doc.SetAxisStepNum(17);
    EXPECT_EQ(doc.GetAxisStepNum(), 17);
}

TEST_F(LumoProfileDocTest, RenameBuildsTheTitleFromNameAxisAndLastPart) {
    CLumoAxisProfileDataDoc doc;
    Register(doc, 0);
    CView view;
    doc.AddView(&view);
    doc.SetTitle("Old.Axis 1.Positioning");
    Info()->Rename("Lumo2");
    // The new step count is picked up by the same UpdateModuleName call as the new name.
    Info()->SetProfileStep(77);
    doc.UpdateModuleName();
    CString axisText;
    // Axis 0 appears as number 1 in the title. The wording comes from the same resource text the
    // document uses, so the expected title follows the loaded resources. The "Axis 1" of the old
    // title is dropped along with the old name.
    axisText.Format(LoadResourceText(13131).GetString(), 1);
    EXPECT_EQ(doc.GetTitle(), CString("Lumo2.") + axisText + ".Positioning");
    EXPECT_EQ(doc.GetModuleName(), "Lumo2");
    EXPECT_EQ(doc.GetAxisStepNum(), 77);
    EXPECT_EQ(view.GetUpdateCount(), 1);
    // Without a dot the whole title is the last part, and name and axis are put before it.
    doc.SetTitle("Steps");
    doc.UpdateModuleName();
    EXPECT_EQ(doc.GetTitle(), CString("Lumo2.") + axisText + ".Steps");
    doc.RemoveView(&view);
}

TEST_F(LumoProfileDocTest, UnitsWithoutABasicParameterDocument) {
    CLumoAxisProfileDataDoc doc;
    Register(doc, 1);
    doc.SetAxisUnit(1);
    doc.SetAxisSpeedUnit(1);
    // The unit is in the low 16 bits and the speed unit in the high 16 bits, so 1 and 1 give
    // 0x10001.
    EXPECT_EQ(doc.GetAxisUnit(), 0x10001u);
    EXPECT_EQ(doc.GetAxisSpeedUnit(), 1u);

    CView view;
    doc.AddView(&view);
    std::vector<UINT> none;
    EXPECT_TRUE(doc.UpdateAllProfileViews(none));
    // With the speed unit at 0 the high half is empty, and the values below are the plain axis
    // unit.
    doc.SetAxisSpeedUnit(0);
    EXPECT_EQ(doc.GetAxisUnit(), 0u) << "an empty list sets the unit to 0";
    EXPECT_EQ(view.GetUpdateCount(), 1);
    // The list is indexed by axis. This document is registered for axis 1, so it takes the second
    // entry, 2.
    std::vector<UINT> units = {3, 2};
    doc.UpdateAllProfileViews(units);
    EXPECT_EQ(doc.GetAxisUnit(), 2u) << "the entry of the profile axis";
    std::vector<UINT> shorter = {3};
    doc.UpdateAllProfileViews(shorter);
    EXPECT_EQ(doc.GetAxisUnit(), 0u) << "a list without the axis gives 0";
    doc.RemoveView(&view);
}

TEST_F(LumoProfileDocTest, SetUpdateFlagSetsTheModulesEditBitOnly) {
    CLumoAxisProfileDataDoc doc;
    Register(doc, 0);
    doc.SetUpdateFlag(1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Info()->GetEditBit(), 1);
    // One SetUpdateFlag call reaches the module exactly once, and the configuration's separate bit
    // for axis units is left alone.
    EXPECT_EQ(Info()->GetEditBitCallCount(), 1);
    EXPECT_EQ(config.GetAxisUnitEditBitCallCount(), 0);
    doc.SetUpdateFlag(0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Info()->GetEditBit(), 0);
}

TEST_F(LumoProfileDocTest, ProjectRecordIsTheStepCountThenTheProfile) {
    // All three versions must give the same layout, unlike the common-parameter record, which
    // grows with the version.
    for (const int version : {0x300, 0x301, 0x455}) {
        Info()->SetVersion(version);
        CLumoAxisProfileDataDoc doc;
        Register(doc, 0);
        // Index 2 is the third step. Its speed is found behind the two counts, two whole step
        // records and 8 bytes within its own record.
        doc.GetAxisProfileData()->GetStep(2)->SetSpeed(9876);
        const std::vector<BYTE> bytes = Store(doc);
        // The whole table of 400 steps is written, though 120 are in use.
        ASSERT_EQ(bytes.size(), 4 + 4 + 400 * kStepRecord) << std::hex << version;
        EXPECT_EQ(I32At(bytes, 0), 120) << "the document's step count";
        EXPECT_EQ(I32At(bytes, 4), 400) << "the table's own count";
        EXPECT_EQ(I32At(bytes, 8 + 2 * kStepRecord + 8), 9876) << "step 3's speed";
    }
}

TEST_F(LumoProfileDocTest, ProjectRoundTripIntoAFreshDocument) {
    CLumoAxisProfileDataDoc a;
    Register(a, 0);
    // The second document starts with 120 steps from its registration, so the 60 it ends with can
    // only come from the record. Index 59 is the last step in use.
    a.SetAxisStepNum(60);
    a.GetAxisProfileData()->GetStep(59)->SetPosition(-42);
    const std::vector<BYTE> bytes = Store(a);

    CLumoAxisProfileDataDoc b;
    Register(b, 0);
    Load(b, bytes);
    EXPECT_FALSE(b.IsModified());
    EXPECT_EQ(b.GetAxisStepNum(), 60);
    EXPECT_EQ(b.GetAxisProfileData()->GetStep(59)->GetPosition(), -42);
    EXPECT_EQ(Store(b), bytes);
}

TEST_F(LumoProfileDocTest, StepCountOutsideTheTableFailsTheLoad) {
    CLumoAxisProfileDataDoc doc;
    Register(doc, 0);
    doc.GetAxisProfileData()->GetStep(0)->SetSpeed(5);
    const std::vector<BYTE> before = Store(doc);
    // These are the nearest values outside the allowed range of 0 to 400. Just the document's
    // count at byte 0 is replaced; the table's own count stays valid.
    for (const int steps : {401, -1}) {
        std::vector<BYTE> bytes = before;
        PutI32(bytes, 0, steps);
        EXPECT_THROW(Load(doc, bytes), CArchiveException) << steps;
        EXPECT_EQ(doc.GetAxisStepNum(), 120) << steps;
        EXPECT_EQ(Store(doc), before) << steps;
    }
    std::vector<BYTE> cut = before;
    // The missing byte belongs to the very last step, so nothing may be taken over until the
    // record has been read to its end.
    cut.resize(cut.size() - 1);
    EXPECT_THROW(Load(doc, cut), CArchiveException);
    EXPECT_EQ(Store(doc), before) << "a record that ends early changes nothing";
}

TEST_F(LumoProfileDocTest, ExportAlwaysWritesTheModulesOwnRecord) {
    Info()->SetVersion(0x301);
    CLumoAxisProfileDataDoc doc;
    Register(doc, 0);
    for (const int withType : {0, 1}) {
        // Neither the type switch nor the caller's 0x455 has an effect here, whereas the
        // common-parameter document follows the caller's version when exporting with a type.
        const std::vector<BYTE> bytes =
            testsupport::Store([&](CArchive& ar) { doc.SerializeFileExportImport(ar, withType, 0x455); });
        EXPECT_EQ(bytes, Store(doc)) << "no type, the module's version";
    }
}

TEST_F(LumoProfileDocTest, ImportReadsItsOwnTypeAndConvertsClassZeroSteps) {
    CLumoAxisProfileDataDoc doc;
    Register(doc, 0);

    std::vector<BYTE> own = DocumentRecord(30, 2, kStepRecord, kType13, true);
    // The offset skips the type, the two counts and the first step, then goes 8 bytes into the
    // second.
    PutI32(own, 2 + 8 + kStepRecord + 8, 321); // step 2's speed
    testsupport::Load(own, [&](CArchive& ar) { doc.SerializeFileExportImport(ar, 1, 0x300); });
    EXPECT_EQ(doc.GetAxisStepNum(), 30);
    // The table shrinks from 400 to the 2 steps of the record, while the steps in use become 30.
    // The import keeps the two counts apart.
    ASSERT_EQ(doc.GetAxisProfileData()->GetStepCount(), 2);
    EXPECT_EQ(doc.GetAxisProfileData()->GetStep(1)->GetSpeed(), 321u);

    // A class 0 step takes 40 bytes, so this record has 2 + 8 + 120 = 130. The third step's speed
    // is at byte 98, and its choices are in the last four bytes, from 126.
    std::vector<BYTE> legacy = DocumentRecord(40, 3, 40, kClass0Type, true);
    PutI32(legacy, 2 + 8 + 40 * 2 + 8, 555); // step 3's speed
    PutI32(legacy, 2 + 8 + 40 * 2 + 36, 2);  // step 3's Choice5 and Choice6
    testsupport::Load(legacy, [&](CArchive& ar) {
        doc.SerializeFileExportImport(ar, 1, 0x300);
        // Nothing may be left over, which shows that the steps were read at their class 0 size.
        EXPECT_EQ(ar.GetRemaining(), 0u);
    });
    EXPECT_EQ(doc.GetAxisStepNum(), 40);
    ASSERT_EQ(doc.GetAxisProfileData()->GetStepCount(), 3);
    EXPECT_EQ(doc.GetAxisProfileData()->GetStep(2)->GetSpeed(), 555u);
    EXPECT_EQ(doc.GetAxisProfileData()->GetStep(2)->GetChoice6(), 2);

    // The import also became the saved copy.
    doc.GetAxisProfileData()->GetStep(2)->SetSpeed(1);
    doc.SetModifiedFlag(TRUE);
    afxstandin::ScriptMessageBoxAnswer(IDNO);
    doc.SaveModified();
    EXPECT_EQ(doc.GetAxisProfileData()->GetStep(2)->GetSpeed(), 555u);
}

TEST_F(LumoProfileDocTest, ImportThatCannotBeReadLeavesTheStepsAsTheyWere) {
    CLumoAxisProfileDataDoc doc;
    Register(doc, 0);
    doc.GetAxisProfileData()->GetStep(7)->SetSpeed(77);
    const std::vector<BYTE> before = Store(doc);

    // The bytes start with the document's step count, without a type, because the class is passed
    // separately. The record for class 5 is complete, so the class alone is the reason to refuse
    // it.
    struct {
        const char* what;
        WORD moduleClass;
        std::vector<BYTE> bytes;
    } const cases[] = {
        {"class 0 steps that end early", 0,
         [] {
             auto b = DocumentRecord(10, 3, 40);
             // The full record has 8 + 3 * 40 = 128 bytes; with 123 the first two steps are
             // complete and the third is not.
             b.resize(b.size() - 5);
             return b;
         }()},
        {"class 1 steps that end early", 1,
         [] {
             auto b = DocumentRecord(10, 2, kStepRecord);
             b.resize(b.size() - 1);
             return b;
         }()},
        {"a step count above 400", 2, DocumentRecord(401, 1, kStepRecord)},
        {"a table count above 400", 2, DocumentRecord(10, 401, 0)},
        {"a class without a layout", 5, DocumentRecord(10, 1, kStepRecord)},
    };
    for (const auto& c : cases) {
        BOOL ok = TRUE;
        testsupport::Load(c.bytes, [&](CArchive& ar) { ok = doc.CopyLegacyData(ar, c.moduleClass, 0x300); });
        EXPECT_FALSE(ok) << c.what;
        EXPECT_EQ(doc.GetAxisStepNum(), 120) << c.what;
        // Comparing the stored bytes covers all steps, including the speed of 77 set at index 7,
        // so a partial conversion would be noticed.
        EXPECT_EQ(Store(doc), before) << c.what;
    }
}

TEST_F(LumoProfileDocTest, ReleasedDocumentAnswersAsEmpty) {
    CLumoAxisProfileDataDoc doc;
    Register(doc, 0);
    // The change is pending when the data are released, and SaveModified must still let the
    // document close.
    doc.SetModifiedFlag(TRUE);
    doc.ReleaseParamMemory();
    EXPECT_EQ(doc.GetAxisProfileData(), nullptr);
    EXPECT_EQ(doc.GetAxisStepNum(), 0);
    EXPECT_TRUE(Store(doc).empty());
    doc.CheckSpeedLimitIfViewDisable();
    EXPECT_EQ(doc.GetValidDataFlag(), 1);
    EXPECT_TRUE(doc.SaveModified());
    testsupport::Load(std::vector<BYTE>(20, 0), [&](CArchive& ar) {
        EXPECT_FALSE(doc.CopyLegacyData(ar, 2, 0x300));
        // A released document refuses the record before reading from it, so the archive stays at
        // its start.
        EXPECT_EQ(ar.GetRemaining(), 20u);
    });
}

TEST_F(LumoProfileDocTest, PrintsThroughAHiddenGridOfItsOwn) {
    CLumoAxisProfileDataDoc doc;
    Register(doc, 0);
    CDC dc;
    dc.SetPrinting(TRUE);
    CPrintInfo info;
    doc.DoPrint(&dc, &info, 0);
    doc.EndPrint(&dc, &info);
    EXPECT_GE(doc.GetPageCount(&dc, &info, 0), 1);
    doc.DoPrint(&dc, &info, 0);
    doc.EndPrint(&dc, &info);
    // No EndPrint follows this call, so a grid may be left when the data are released next. The
    // release has to drop it as well.
    doc.GetPageCount(&dc, &info, 0);
    doc.ReleaseParamMemory();
    EXPECT_EQ(doc.GetPageCount(&dc, &info, 0), 0) << "no data, no pages; the grid left over is gone";
}

TEST_F(LumoProfileDocTest, ViewReachesItsDocumentAndIgnoresRedrawsBeforeItsGrid) {
    // The view is created through its runtime class, as the framework does it from a document
    // template. It is on the heap and belongs to the test.
    CObject* object = RUNTIME_CLASS(CLumoAxisProfileView)->CreateObject();
    ASSERT_NE(object, nullptr);
    auto* view = static_cast<CLumoAxisProfileView*>(object);
    CLumoAxisProfileDataDoc doc;
    doc.AddView(view);
    EXPECT_EQ(view->GetDocument(), &doc);
    // No window or grid has been created yet, so the redraw must return without using one.
    view->RedrawGridWindow();
    EXPECT_EQ(view->GetGrid(), nullptr);
    // The destructor takes the view off the document's list. It has to run while the document
    // still exists, hence the delete inside the test.
    delete view;
    EXPECT_EQ(doc.GetFirstViewPosition(), nullptr);
}

} // namespace
