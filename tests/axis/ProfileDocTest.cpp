// The Axis positioning-data document of one axis: registration, title and step count, the
// units and speed limit it reads from the module's parameter document, project records,
// export and import with the other module classes' steps, the save-changes question and
// printing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ArchiveBytes.h"
#include "AxisModuleFixture.h"
#include "LoadedLibrary.h"
#include "ModuleConfig.h"
#include "TestBytes.h"
#include "axis/DuzozEvadModuleFactory.h"
#include "mfc/Wnd.h"
#include "testing/StandInHooks.h"

namespace {

// Exercises one axis document at a time inside a four-axis module that is rebuilt for each test.
// Values go in through the step table or through hand-built bytes, and come out through the
// getters or through a fresh store of the document. Where a load has to fail, the tests compare
// complete stores taken before and after, so a change in a single one of the 400 records would
// show. Documents built without a module cover the defaults and the cases where no parameter
// document can be reached. A store also commits the working copy, which matters to tests that
// later answer No to the save question.
constexpr size_t kStepRecord = 58;

using testsupport::I32At;
using testsupport::PutI32;
using testsupport::TypePrefixed;
using Module = testsupport::AxisModule;

class AxisProfileDocTest : public testing::Test {
  protected:
    // The types are arbitrary keys; what selects a step layout on import is the class that SetUp
    // assigns to each of them. The own type is class 1, and class 3 is the one that has no layout.
    static constexpr WORD kOwnType = 257;
    static constexpr WORD kClass0Type = 0x30;
    static constexpr WORD kClass2Type = 0x130;
    static constexpr WORD kOtherClassType = 0x330;

    // Classes and step count are entered in the module configuration before Register, because the
    // tests expect the document to show 120 steps straight after registration.
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        afxstandin::ClearMessageLog();
        afxstandin::ClearMessageBoxes();
        module = std::make_unique<Module>("Axis1", 4, kOwnType, 0x300);
        CModuleBasicInfo* info = module->config.GetModuleBasicInfo();
        info->SetModuleClass(kOwnType, 1);
        info->SetModuleClass(kClass0Type, 0);
        info->SetModuleClass(kClass2Type, 2);
        info->SetModuleClass(kOtherClassType, 3);
        info->SetProfileStep(120);
        module->Register(factory);
    }
    // Axis indexes count from zero, so the default axis 2 is the one titled "Axis 3".
    CAxisProfileDataDoc& Doc(int axis = 2) { return *module->profiles[static_cast<size_t>(axis)]; }
    // Dereferences the table without a check, so it must not be used once ReleaseParamMemory has
    // run: GetAxisProfileData then returns null.
    CAxisProfileData& Data(int axis = 2) { return *Doc(axis).GetAxisProfileData(); }
    std::vector<BYTE> Store(int axis = 2) {
        return testsupport::Store([&](CArchive& ar) { Doc(axis).Serialize(ar); });
    }
    // Runs an import into axis 2 and returns the bytes it left unread.
    ULONGLONG Import(const std::vector<BYTE>& bytes, int withType, int version) {
        ULONGLONG left = 0;
        testsupport::Load(bytes, [&](CArchive& ar) {
            // An exception from the import leaves through Load to the caller, so a byte count is
            // returned only for an import that succeeded.
            Doc().SerializeFileExportImport(ar, withType, version);
            left = ar.GetRemaining();
        });
        return left;
    }
    // Step indexes count from zero, and GetStep returns null at or beyond the steps held. After an
    // import of two steps, only 0 and 1 may be asked for.
    DWORD Speed(int step, int axis = 2) { return Data(axis).GetStep(step)->GetStepSpeed(); }
    void SetSpeed(int step, DWORD speed) { Data().GetStep(step)->SetStepSpeed(speed); }
    // A step count, the held count and `held` records of `size` bytes whose speed (offset 8)
    // is 1000 + the step.
    static std::vector<BYTE> StepFile(int steps, int held, size_t size) {
        // The size is a parameter so that a test can build records one byte too short, or the
        // 40-byte ones of class 0. It must be at least 12, since the speed takes bytes 8 to 11 of
        // each record. With 40-byte records the speed of the second step lies at 8 + 40 + 8 = 56.
        std::vector<BYTE> b(8 + static_cast<size_t>(held) * size, 0);
        PutI32(b, 0, steps);
        PutI32(b, 4, held);
        for (int i = 0; i < held; ++i)
            PutI32(b, 8 + static_cast<size_t>(i) * size + 8, 1000 + i);
        return b;
    }

    // Members are destroyed in reverse order, so the factory, declared first, outlives the module
    // that was registered with it.
    CDuzozEvadModuleFactory factory;
    std::unique_ptr<Module> module;
};

TEST_F(AxisProfileDocTest, StepCountIsFiftyUntilRegisteredThenTheModulesHeldTo400) {
    CAxisProfileDataDoc fresh;
    EXPECT_EQ(fresh.GetAxisStepNum(), 50);
    EXPECT_EQ(fresh.GetProfileView(), 1);
    EXPECT_TRUE(fresh.GetValidDataFlag());
    EXPECT_EQ(Doc().GetAxisStepNum(), 120);
    EXPECT_EQ(Doc().GetMaxAxisNum(), 4);

    // Both numbers exceed what the document takes: 500 steps become 400 and 12 axes become 8. The
    // negative count further down is raised to 0 in the same way.
    CModuleConfig big;
    big.AxisNum = 12;
    big.GetModuleBasicInfo()->SetProfileStep(500);
    fresh.SetInterfacePtr(nullptr, &big);
    EXPECT_EQ(fresh.GetAxisStepNum(), 400);
    EXPECT_EQ(fresh.GetMaxAxisNum(), 8);
    fresh.SetAxisStepNum(-3);
    EXPECT_EQ(fresh.GetAxisStepNum(), 0);
}

TEST_F(AxisProfileDocTest, TitleNamesTheModuleTheAxisFromOneAndTheKind) {
    EXPECT_EQ(Doc(2).GetTitle(), "Axis1.Axis 3.Positioning data");
    EXPECT_EQ(Doc(0).GetTitle(), "Axis1.Axis 1.Positioning data");
    EXPECT_EQ(Doc(2).GetProfileAxis(), 2);
    CView view;
    Doc().AddView(&view);
    // Renaming changes only the configuration. UpdateModuleName then brings title, module name and
    // step count up to date together and updates the view once.
    module->config.GetModuleBasicInfo()->Rename("Axis9");
    module->config.GetModuleBasicInfo()->SetProfileStep(30);
    Doc().UpdateModuleName();
    EXPECT_EQ(Doc().GetTitle(), "Axis9.Axis 3.Positioning data");
    EXPECT_EQ(Doc().GetModuleName(), "Axis9");
    EXPECT_EQ(Doc().GetAxisStepNum(), 30);
    EXPECT_EQ(view.GetUpdateCount(), 1);
    // The view is a local of this test while the document lives on in the fixture, so it has to be
    // taken out before it goes out of scope.
    Doc().RemoveView(&view);
}

TEST_F(AxisProfileDocTest, UnitsComeFromTheAxisRecordOfTheParameterDocument) {
    EXPECT_EQ(Doc().GetBasicParamDocPtr(), module->param.get());
    module->Axis(2)->SetUnit(0x50001); // the grid may keep a whole unit code: the axis unit is mm
    module->Axis(2)->SetSpeedUnit(1);
    // The low word of the stored code is kept and the high word is 1: 0x50001 reads back as
    // 0x10001, and the plain 3 further down as 0x10003.
    EXPECT_EQ(Doc().GetAxisUnit(), 0x10001u);
    EXPECT_EQ(Doc().GetAxisSpeedUnit(), 1u);
    module->Axis(2)->SetSpeedUnit(0);
    EXPECT_EQ(Doc().GetAxisSpeedUnit(), 0u);

    CAxisProfileDataDoc lone;
    lone.SetAxisUnit(3);
    lone.SetAxisSpeedUnit(1);
    EXPECT_EQ(lone.GetBasicParamDocPtr(), nullptr);
    EXPECT_EQ(lone.GetAxisUnit(), 0x10003u) << "without a parameter document the units stay as set";
    EXPECT_EQ(lone.GetAxisSpeedUnit(), 1u);
}

TEST_F(AxisProfileDocTest, UpdateAllProfileViewsTakesTheAxisEntry) {
    CAxisProfileDataDoc lone;
    int axis = 2;
    lone.SetProfileAxis(axis);
    CView view;
    lone.AddView(&view);
    // Entry 2 belongs to the document's axis and is taken as it stands, with no change to its high
    // word.
    std::vector<DWORD> units = {0, 1, 0x10002, 3};
    EXPECT_TRUE(lone.UpdateAllProfileViews(units));
    EXPECT_EQ(lone.GetAxisUnit(), 0x10002u);
    std::vector<DWORD> shorter = {1};
    EXPECT_TRUE(lone.UpdateAllProfileViews(shorter));
    EXPECT_EQ(lone.GetAxisUnit(), 0x10002u) << "a list without the axis keeps the unit";
    // An empty list differs from one that is merely too short: it sets the unit to 0 instead of
    // keeping it. The view is updated in both cases, which makes three updates for the three
    // calls.
    std::vector<DWORD> none;
    EXPECT_TRUE(lone.UpdateAllProfileViews(none));
    EXPECT_EQ(lone.GetAxisUnit(), 0u);
    EXPECT_EQ(view.GetUpdateCount(), 3);
    lone.RemoveView(&view);
}

TEST_F(AxisProfileDocTest, StepsFasterThanTheSpeedLimitMakeTheProfileInvalid) {
    module->Axis(2)->SetSpeedLimit(5000);
    SetSpeed(0, 5000);
    EXPECT_TRUE(Doc().GetValidDataFlag()) << "at the limit";
    SetSpeed(119, 5001);
    EXPECT_FALSE(Doc().GetValidDataFlag());
    SetSpeed(119, 100);
    EXPECT_TRUE(Doc().GetValidDataFlag());

    SetSpeed(50, 4000);
    // Only the limit changes here. The 5000 of step 0 and the 4000 of step 50 were both within the
    // old limit and both exceed 3999, so the flag has to follow the axis record as well as the
    // steps.
    module->Axis(2)->SetSpeedLimit(3999);
    EXPECT_FALSE(Doc().GetValidDataFlag()) << "lowering the limit is enough";
    // Read as unsigned, -1 is 4294967295, which no 32-bit speed can exceed.
    module->Axis(2)->SetSpeedLimit(-1);
    EXPECT_TRUE(Doc().GetValidDataFlag()) << "the comparison is unsigned";

    // A flag of a step at or beyond the step count keeps its value.
    module->Axis(2)->SetSpeedLimit(10);
    SetSpeed(50, 11);
    Doc().SetAxisStepNum(51);
    EXPECT_FALSE(Doc().GetValidDataFlag());
    Doc().SetAxisStepNum(50);
    EXPECT_FALSE(Doc().GetValidDataFlag());
    EXPECT_TRUE(Doc(1).GetValidDataFlag()) << "another axis has its own limit";
}

TEST_F(AxisProfileDocTest, ProjectRecordIsTheStepCountAndFourHundredStepRecords) {
    CAxisProfileStepData& s = *Data().GetStep(0);
    s.SetStepPosition1(-7);
    s.SetStepPosition2(0x01020304);
    s.SetStepSpeed(250000);
    s.SetStepValue2(0xBEEF);
    s.SetStepSelect9(1);
    // Index 399 lies far beyond the 120 steps of the document. Finding it in the bytes shows that
    // the whole table is written, whatever the step count.
    Data().GetStep(399)->SetStepSpeed(99);
    for (int version : {0x300, 0x315}) {
        module->config.GetModuleBasicInfo()->SetVersion(version);
        const std::vector<BYTE> b = Store();
        // A record is three 32-bit values, five 16-bit ones and nine more 32-bit ones: 12 + 10 +
        // 36 = 58 bytes. The project record is therefore 8 + 23200 = 23208 bytes, the same for
        // both versions.
        ASSERT_EQ(b.size(), 8 + 400 * kStepRecord) << std::hex << version;
        EXPECT_EQ(I32At(b, 0), 120);                     // 0: the document's step count
        EXPECT_EQ(I32At(b, 4), 400);                     // 4: the steps the table holds
        EXPECT_EQ(I32At(b, 8), -7);                      // 8: step 1, StepPosition1
        EXPECT_EQ(I32At(b, 12), 0x01020304);             // 12: StepPosition2
        EXPECT_EQ(I32At(b, 16), 250000);                 // 16: StepSpeed
        EXPECT_EQ(testsupport::U16At(b, 20), 0xBEEF);    // 20: StepValue2
        for (size_t o = 22; o < 30; o += 2)              // 22..29: StepValue1, StepAxisMask,
            EXPECT_EQ(testsupport::U16At(b, o), 0) << o; //   StepSelect10, StepValue3
        for (size_t o = 30; o < 62; o += 4)              // 30..61: StepSelect1 .. StepSelect8
            EXPECT_EQ(I32At(b, o), 0) << o;
        EXPECT_EQ(I32At(b, 62), 1);                         // 62: StepSelect9
        EXPECT_EQ(I32At(b, 8 + 399 * kStepRecord + 8), 99); // step 400's speed
    }
}

TEST_F(AxisProfileDocTest, ProjectLoadGivesAnEqualUnmodifiedDocument) {
    SetSpeed(3, 777);
    const std::vector<BYTE> bytes = Store();
    // This edit comes after the store, so answering No has to drop it and return to the 777 that
    // the store committed.
    SetSpeed(3, 1);
    Doc().SetModifiedFlag(TRUE);
    afxstandin::ScriptMessageBoxAnswer(IDNO);
    Doc().SaveModified();
    EXPECT_EQ(Speed(3), 777u) << "storing committed the working copy";

    testsupport::Load(bytes, [&](CArchive& ar) { Doc(1).Serialize(ar); });
    EXPECT_FALSE(Doc(1).IsModified());
    EXPECT_EQ(Speed(3, 1), 777u);
    // The bytes of axis 2 come back unchanged from axis 1, so the record holds nothing that ties
    // it to its axis.
    EXPECT_EQ(Store(1), bytes);
}

TEST_F(AxisProfileDocTest, StepCountsOutsideTheTableFailTheLoadAndChangeNothing) {
    SetSpeed(0, 42);
    const std::vector<BYTE> before = Store();
    // The document's count, then the table's; neither may leave 0 .. 400.
    const std::pair<int, int> counts[] = {{401, 1}, {-1, 1}, {10, 401}, {10, -1}};
    for (const auto& [steps, held] : counts) {
        std::vector<BYTE> bytes = StepFile(steps, 1, kStepRecord);
        // The held count is overwritten afterwards because StepFile sizes its buffer by that
        // count; passing -1 to it would ask for an impossible size. The file always contains one
        // record, whatever the count claims.
        PutI32(bytes, 4, held);
        EXPECT_THROW(testsupport::Load(bytes, [&](CArchive& ar) { Doc().Serialize(ar); }), CArchiveException)
            << steps << " " << held;
        EXPECT_EQ(Store(), before);
        EXPECT_EQ(Doc().GetAxisStepNum(), 120);
    }
    // Three records of 58 bytes need 174 bytes and only 171 follow the counts, so the data end
    // inside the third step.
    EXPECT_THROW(
        testsupport::Load(StepFile(10, 3, kStepRecord - 1), [&](CArchive& ar) { Doc().Serialize(ar); }),
        CArchiveException)
        << "a file that ends inside a step";
    EXPECT_EQ(Store(), before);
    EXPECT_EQ(Doc().GetAxisStepNum(), 120);
    testsupport::Load(StepFile(400, 0, kStepRecord), [&](CArchive& ar) { Doc().Serialize(ar); });
    EXPECT_EQ(Doc().GetAxisStepNum(), 400) << "400 itself is a count the table holds";
}

TEST_F(AxisProfileDocTest, ImportReadsTheStepsOfEachModuleClass) {
    // Class 0: the count, the held count and 40-byte steps, exactly.
    std::vector<BYTE> class0 = StepFile(3, 2, 40);
    // The class 0 data are 8 + 2 * 40 = 88 bytes. The five extra bytes must stay unread, which
    // shows that the import stops exactly after the last held step.
    class0.resize(class0.size() + 5, 0);
    EXPECT_EQ(Import(TypePrefixed(kClass0Type, class0), 1, 0x300), 5u);
    EXPECT_EQ(Doc().GetAxisStepNum(), 3);
    EXPECT_EQ(Speed(0), 1000u);
    EXPECT_EQ(Speed(1), 1001u);
    EXPECT_EQ(Data().GetStep(2), nullptr) << "the table holds the two steps read";

    EXPECT_EQ(Import(TypePrefixed(kClass2Type, StepFile(7, 4, 58)), 1, 0x300), 0u);
    EXPECT_EQ(Doc().GetAxisStepNum(), 7);
    EXPECT_EQ(Speed(3), 1003u);
    EXPECT_EQ(Import(TypePrefixed(kOwnType, StepFile(9, 1, 58)), 1, 0x300), 0u);
    EXPECT_EQ(Doc().GetAxisStepNum(), 9);
    EXPECT_EQ(Speed(0), 1000u);
    EXPECT_FALSE(Doc().IsModified());

    BOOL ok = FALSE;
    // CopyLegacyData is given the class as an argument, so these bytes carry no type in front.
    testsupport::Load(StepFile(5, 2, 40), [&](CArchive& ar) { ok = Doc().CopyLegacyData(ar, 0, 0x300); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(Doc().GetAxisStepNum(), 5);
}

TEST_F(AxisProfileDocTest, ExportAndImportWithoutTypeUseTheModulesVersion) {
    module->config.GetModuleBasicInfo()->SetVersion(0x304);
    SetSpeed(1, 31);
    // The version passed in, 0x300 here and 0x441 for the import, differs on purpose from the
    // module's 0x304.
    const std::vector<BYTE> exported =
        testsupport::Store([&](CArchive& ar) { Doc().SerializeFileExportImport(ar, 1, 0x300); });
    EXPECT_EQ(exported, Store()) << "an export is the project record, without a type";
    EXPECT_EQ(Import(exported, 0, 0x441), 0u);
    EXPECT_EQ(Speed(1), 31u);
}

TEST_F(AxisProfileDocTest, ImportThatCannotBeReadChangesNothing) {
    SetSpeed(0, 42);
    const std::vector<BYTE> before = Store();
    const LONG steps = Doc().GetAxisStepNum();
    struct Case {
        WORD moduleClass;
        std::vector<BYTE> bytes;
        ULONGLONG left; // what the failed import leaves unread
    };
    // Leaves 87 of the 88 bytes, so the first step is complete and the second lacks its last byte.
    std::vector<BYTE> shortClass0 = StepFile(3, 2, 40);
    shortClass0.resize(shortClass0.size() - 1);
    const Case cases[] = {
        {3, StepFile(3, 1, 58), 8 + 58}, // no step layout: nothing is read
        {0, shortClass0, 0},             // ends before the last byte of the second step
        {2, StepFile(3, 2, 57), 0},
    };
    // The two short files are read to their end before they fail, yet the stored bytes and the
    // step count must equal those from before the call.
    for (const Case& c : cases) {
        BOOL ok = TRUE;
        ULONGLONG left = 0;
        testsupport::Load(c.bytes, [&](CArchive& ar) {
            ok = Doc().CopyLegacyData(ar, c.moduleClass, 0x300);
            left = ar.GetRemaining();
        });
        EXPECT_FALSE(ok) << "class " << c.moduleClass;
        EXPECT_EQ(left, c.left) << "class " << c.moduleClass;
        EXPECT_EQ(Store(), before) << "class " << c.moduleClass;
        EXPECT_EQ(Doc().GetAxisStepNum(), steps);
    }
    // CopyLegacyData reports the unknown class by returning FALSE; the typed import has to turn
    // the same case into an exception.
    EXPECT_THROW(Import(TypePrefixed(kOtherClassType, StepFile(3, 1, 58)), 1, 0x300), CArchiveException)
        << "the typed import lets the tool see that nothing was taken";
    EXPECT_THROW(Import(TypePrefixed(kClass0Type, shortClass0), 1, 0x300), CArchiveException);
    EXPECT_EQ(Store(), before);

    CAxisProfileDataDoc lone;
    lone.GetAxisProfileData()->GetStep(0)->SetStepSpeed(55);
    EXPECT_THROW(testsupport::Load(TypePrefixed(kOwnType, StepFile(3, 1, 58)),
                                   [&](CArchive& ar) { lone.SerializeFileExportImport(ar, 1, 0x300); }),
                 CArchiveException)
        << "without a module the type cannot be told";
    EXPECT_EQ(lone.GetAxisProfileData()->GetStep(0)->GetStepSpeed(), 55u);
    EXPECT_EQ(lone.GetAxisStepNum(), 50);
}

TEST_F(AxisProfileDocTest, SaveModifiedAnswers) {
    // The steps build on each other. Cancel keeps both the flag and the value, Yes commits the 10,
    // and only because of that commit can the later No turn 20 back into 10.
    SetSpeed(0, 10);
    Doc().SetModifiedFlag(TRUE);
    afxstandin::ScriptMessageBoxAnswer(IDCANCEL);
    EXPECT_FALSE(Doc().SaveModified());
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Speed(0), 10u);
    afxstandin::ScriptMessageBoxAnswer(IDYES);
    EXPECT_TRUE(Doc().SaveModified());
    EXPECT_FALSE(Doc().IsModified());
    SetSpeed(0, 20);
    Doc().SetModifiedFlag(TRUE);
    afxstandin::ScriptMessageBoxAnswer(IDNO);
    EXPECT_TRUE(Doc().SaveModified());
    EXPECT_EQ(Speed(0), 10u) << "Yes committed, No restored";
    EXPECT_TRUE(afxstandin::GetMessageLog().empty());
}

TEST_F(AxisProfileDocTest, SetUpdateFlagMarksTheDocumentAndTheModule) {
    Doc().SetUpdateFlag(1);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(module->config.GetModuleBasicInfo()->GetEditBit(), 1);
    EXPECT_TRUE(afxstandin::GetMessageLog().empty()) << "only the common document tells the main window";
    // Without a module there is no edit bit to set, but the document must still mark itself.
    CAxisProfileDataDoc lone;
    lone.SetUpdateFlag(1);
    EXPECT_TRUE(lone.IsModified());
}

TEST_F(AxisProfileDocTest, PrintingMakesAndEndsAHiddenGrid) {
    CDC printer;
    printer.SetPrinting(TRUE);
    CPrintInfo info;
    Doc().SetProfileView(0);
    // The page count comes first: it creates the print grid and sets the mapping mode that DoPrint
    // then works with. EndPrint has to follow before the data are released.
    Doc().GetPageCount(&printer, &info, 0);
    EXPECT_EQ(printer.GetMapMode(), MM_ANISOTROPIC);
    Doc().DoPrint(&printer, &info, 0);
    Doc().EndPrint(&printer, &info);
    Doc().ReleaseParamMemory();
    EXPECT_EQ(Doc().GetAxisProfileData(), nullptr);
    EXPECT_EQ(Doc().GetAxisStepNum(), 0);
    // With the table gone, a further request must give no pages instead of reaching for the
    // released steps.
    EXPECT_EQ(Doc().GetPageCount(&printer, &info, 0), 0);
}

} // namespace
