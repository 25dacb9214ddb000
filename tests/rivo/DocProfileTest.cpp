// The Rivo profile document: registration, title and step count, project and export records,
// the other module classes' step records, the save-changes question, the axis's unit and speed
// limit from the module's basic parameters, released data and printing through a hidden grid.
#include <gtest/gtest.h>

#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "ModuleConfig.h"
#include "RivoModuleFixture.h"
#include "TestBytes.h"
#include "mfc/Exception.h"
#include "mfc/Gdi.h"
#include "mfc/MessageBox.h"
#include "mfc/PrintInfo.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"
#include "testing/StandInHooks.h"

namespace {

// A step record adds up as three 4-byte values, two 2-byte words and six more 4-byte values: 12 +
// 4 + 24 = 40 bytes.
constexpr size_t kOwnStep = 40;
// The other layout begins with the same 16 bytes, then has 6 bytes that are skipped, five 4-byte
// values, 8 skipped bytes, Flag7 and 4 skipped bytes: 16 + 6 + 20 + 8 + 4 + 4 = 58.
constexpr size_t kOtherStep = 58;

using testsupport::I32At;
using testsupport::PutI32;
using testsupport::PutU16;
using testsupport::U16At;

// A document record: the document's step count, then a profile record of `steps` step
// records of `stepSize` bytes, each zero but what the caller puts in; with a type word first
// for an export file.
std::vector<BYTE> DocumentRecord(int docSteps, int steps, size_t stepSize, int type = -1) {
    // The type word moves all that follows by two bytes, so step 0 begins at byte 8 without it and
    // at byte 10 with it. Offsets that the tests patch by hand depend on this. A type of 0 would
    // still be written; only a negative one means no word.
    const size_t at = type >= 0 ? 2 : 0;
    // For 400 steps of 40 bytes this gives 16008 bytes. The count takes part in the size, so it
    // must not be negative here; a test that needs a negative count patches the finished buffer
    // instead.
    std::vector<BYTE> b(at + 8 + steps * stepSize, 0);
    if (type >= 0)
        PutU16(b, 0, static_cast<uint16_t>(type)); // module type
    PutI32(b, at, docSteps);                       // the document's step count
    PutI32(b, at + 4, steps);                      // the profile's step count
    return b;
}

// Gives each test a document registered on axis index 1 of module Rivo1, with a configuration that
// maps four module types to classes 3, 1, 2 and 0. The helpers run archives through the document
// and look at its saved copy, which has no accessor in use here.
class RivoProfileDocTest : public testing::Test {
  protected:
    static constexpr WORD kOwnType = 6;
    static constexpr WORD kClass1Type = 0x30;
    static constexpr WORD kClass2Type = 0x230;
    static constexpr WORD kClass0Type = 0x99;

    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        afxstandin::ClearMessageBoxes();
        config.AxisNum = 3;
        Info()->SetName("Rivo1");
        Info()->SetModuleType(kOwnType);
        // This has to come before Register, since SetInterfacePtr copies the count into the
        // document. The value differs from a new document's 50 and from the 77 in KnownRecord, so
        // a test can tell where a count came from.
        Info()->SetProfileStep(120);
        // An import looks up the class of the type word in the file, and the class decides the
        // step layout. These four entries let one document meet its own layout and the other ones.
        Info()->SetModuleClass(kOwnType, 3);
        Info()->SetModuleClass(kClass1Type, 1);
        Info()->SetModuleClass(kClass2Type, 2);
        Info()->SetModuleClass(kClass0Type, 0);
        Register(doc, 1);
    }
    CModuleBasicInfo* Info() { return config.GetModuleBasicInfo(); }
    void Register(CRivoProfileDataDoc& d, int axis) {
        d.SetInterfacePtr(nullptr, &config);
        d.SetProfileAxis(axis);
        d.SetModuelName("Rivo1");
    }
    CRivoAxisProfileStepData& Step(int n) { return *doc.GetAxisProfileData()->GetStep(n); }
    std::vector<BYTE> Store() {
        return testsupport::Store([&](CArchive& ar) { doc.Serialize(ar); });
    }
    void Load(const std::vector<BYTE>& bytes) {
        testsupport::Load(bytes, [&](CArchive& ar) { doc.Serialize(ar); });
    }
    // Returns the number of bytes left unread. A result of 0 shows that the record was used up
    // exactly, and a trailing marker byte shows that reading did not run past the end. An archive
    // exception passes through to the caller.
    ULONGLONG Import(const std::vector<BYTE>& bytes, int withType = 1) {
        ULONGLONG left = 0;
        testsupport::Load(bytes, [&](CArchive& ar) {
            doc.SerializeFileExportImport(ar, withType, 0x300);
            left = ar.GetRemaining();
        });
        return left;
    }
    // The class is handed in by the caller because these records carry no type word. The result
    // starts as TRUE, so a FALSE can only have come from CopyLegacyData.
    BOOL Legacy(const std::vector<BYTE>& bytes, WORD moduleClass) {
        BOOL result = TRUE;
        testsupport::Load(bytes, [&](CArchive& ar) { result = doc.CopyLegacyData(ar, moduleClass, 0x300); });
        return result;
    }
    // What the saved copy holds at step 0, seen through a discarded edit.
    LONG SavedPosition() {
        // The modified flag is needed for SaveModified to ask its question, and the scripted No
        // makes it put the saved copy back over the working copy. The helper therefore has a side
        // effect: pending edits are lost and the document ends up unmodified.
        doc.SetModifiedFlag(TRUE);
        afxstandin::ScriptMessageBoxAnswer(IDNO);
        doc.SaveModified();
        return Step(0).GetPosition();
    }
    // A project record of the document with `steps` steps, step 0 at position 7.
    std::vector<BYTE> KnownRecord() {
        // The count of 77 is deliberately unlike the configuration's 120, so a count read from the
        // archive and one refreshed from the configuration cannot be confused.
        std::vector<BYTE> b = DocumentRecord(77, 400, kOwnStep);
        PutI32(b, 8, 7); // step 0: Position
        return b;
    }

    // The document keeps a pointer to the configuration, so the configuration is declared first
    // and is destroyed last.
    CModuleConfig config;
    CRivoProfileDataDoc doc;
};

TEST_F(RivoProfileDocTest, ConstructionAndRegistration) {
    CRivoProfileDataDoc fresh;
    EXPECT_EQ(fresh.GetAxisStepNum(), 50);
    EXPECT_EQ(fresh.GetProfileView(), 1);
    EXPECT_EQ(fresh.GetProfileAxis(), 0);
    EXPECT_EQ(fresh.GetAxisUnit(), 0u);
    EXPECT_EQ(fresh.GetValidDataFlag(), TRUE);
    EXPECT_EQ(fresh.GetAxisProfileData()->GetStepNum(), 400);
    EXPECT_EQ(fresh.GetBasicParamDocPtr(), nullptr);
    // Without a configuration the flag reaches only the document itself. The call count of 0 below
    // also shows that registering doc in SetUp did not touch the edit bit.
    fresh.SetUpdateFlag(1);
    EXPECT_TRUE(fresh.IsModified());
    EXPECT_EQ(Info()->GetEditBitCallCount(), 0);

    EXPECT_EQ(doc.GetConfig(), &config);
    EXPECT_EQ(doc.GetModuleName(), CString("Rivo1"));
    EXPECT_EQ(doc.GetAxisStepNum(), 120);
    // Once registered, one call moves two states together: the document's modified flag and the
    // edit bit in the module's configuration. Passing 0 clears both.
    doc.SetUpdateFlag(1);
    EXPECT_EQ(Info()->GetEditBit(), 1);
    doc.SetUpdateFlag(0);
    EXPECT_EQ(Info()->GetEditBit(), 0);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(RivoProfileDocTest, StepCountStaysWithinTheTable) {
    // A count outside 0 to 400 is moved to the nearer end and not refused: -1 becomes 0 and 401
    // becomes 400.
    struct Case {
        LONG given;
        LONG held;
    } cases[] = {{0, 0}, {-1, 0}, {-100000, 0}, {400, 400}, {401, 400}, {0x7FFFFFFF, 400}, {77, 77}};
    for (const Case& c : cases) {
        doc.SetAxisStepNum(c.given);
        EXPECT_EQ(doc.GetAxisStepNum(), c.held) << c.given;
    }
    // From the tool: registration, a rename and storing take the configuration's count.
    for (UINT steps : {0u, 400u, 401u, 0xFFFFFFFFu}) {
        Info()->SetProfileStep(steps);
        // The configuration's count is unsigned, so 0xFFFFFFFF is a very large count and gives
        // 400. Casting before the comparison would turn it into -1, which the document would hold
        // as 0.
        const LONG held = steps > 400 ? 400 : static_cast<LONG>(steps);
        doc.SetInterfacePtr(nullptr, &config);
        EXPECT_EQ(doc.GetAxisStepNum(), held) << steps;
        // A count of 3 matches none of the expected values, so the check after the next call
        // passes only if the rename really read the configuration again. The same trick is used
        // before storing.
        doc.SetAxisStepNum(3);
        doc.UpdateModuleName();
        EXPECT_EQ(doc.GetAxisStepNum(), held) << steps;
        doc.SetAxisStepNum(3);
        // Storing refreshes the document's count before it writes, so the first four bytes hold
        // the configuration's value and not the 3 set just above.
        EXPECT_EQ(I32At(Store(), 0), held) << steps;
        // The speed check visits no more steps than the table has.
        EXPECT_EQ(doc.GetValidDataFlag(), TRUE);
    }
}

TEST_F(RivoProfileDocTest, TitleNamesModuleAxisAndKind) {
    // The text after the last dot is kept as the kind, and what stands before it is rebuilt from
    // the module name and the axis index plus one. A title without a dot is taken as the kind
    // alone. Index 3 has no axis text here, yet both dots remain: "Renamed..Steps".
    struct Case {
        int axis;
        const char* before;
        const char* after;
    } cases[] = {
        {1, "Old.Axis 2.Steps", "Renamed.Axis 2.Steps"},
        {1, "Steps", "Renamed.Axis 2.Steps"},
        {0, "Old.Steps", "Renamed.Axis 1.Steps"},
        {2, "Old.Steps", "Renamed.Axis 3.Steps"},
        {3, "Old.Steps", "Renamed..Steps"},
    };
    // Changing the configuration does not reach the document by itself. The name, the title and
    // the step count follow when UpdateModuleName runs.
    Info()->SetName("Renamed");
    Info()->SetProfileStep(60);
    for (const Case& c : cases) {
        int axis = c.axis;
        doc.SetProfileAxis(axis);
        doc.SetTitle(c.before);
        doc.UpdateModuleName();
        EXPECT_EQ(doc.GetTitle(), CString(c.after)) << c.before;
        EXPECT_EQ(doc.GetModuleName(), CString("Renamed"));
        EXPECT_EQ(doc.GetAxisStepNum(), 60);
    }
}

TEST_F(RivoProfileDocTest, ProjectRecordIsStepCountAndTheWorkingCopy) {
    // Each field gets a value that would show a wrong offset or width. Position -1, Speed
    // 0x80000000 and Word14 0xFFFF also have their top bit set, so they must come back without
    // being cut or clamped.
    Step(0).SetPosition(-1);
    Step(0).SetSecondPosition(2);
    Step(0).SetSpeed(0x80000000u);
    Step(0).SetWord12(0x1234);
    Step(0).SetWord14(0xFFFF);
    Step(0).SetCoordinate(1);
    Step(0).SetFlag0(1);
    Step(0).SetFlag1(1);
    Step(0).SetPattern(2);
    Step(0).SetAccDecNo(3);
    Step(0).SetFlag7(1);
    // The last step of the table proves that the record runs to its end: its position lies at 8 +
    // 399 * 40 = 15968.
    Step(399).SetPosition(9);
    const std::vector<BYTE> b = Store();
    // The whole table of 400 steps is written although the document uses 120, which makes 8 +
    // 16000 = 16008 bytes. The size is asserted first because the reads below index into the
    // buffer.
    ASSERT_EQ(b.size(), 8u + 400 * kOwnStep);
    EXPECT_EQ(I32At(b, 0), 120); // the document's step count, from the configuration
    EXPECT_EQ(I32At(b, 4), 400); // the profile's step count
    EXPECT_EQ(I32At(b, 8), -1);  // step 0: Position
    EXPECT_EQ(I32At(b, 12), 2);  // SecondPosition
    EXPECT_EQ(static_cast<uint32_t>(I32At(b, 16)), 0x80000000u); // Speed
    EXPECT_EQ(U16At(b, 20), 0x1234);                             // Word12
    EXPECT_EQ(U16At(b, 22), 0xFFFF);                             // Word14
    EXPECT_EQ(I32At(b, 24), 1);                                  // Coordinate
    EXPECT_EQ(I32At(b, 28), 1);                                  // Flag0
    EXPECT_EQ(I32At(b, 32), 1);                                  // Flag1
    EXPECT_EQ(I32At(b, 36), 2);                                  // Pattern
    EXPECT_EQ(I32At(b, 40), 3);                                  // AccDecNo
    EXPECT_EQ(I32At(b, 44), 1);                                  // Flag7
    EXPECT_EQ(I32At(b, 8 + 399 * kOwnStep), 9);                  // step 399: Position

    // This copy is never registered, so storing has no configuration to refresh the count from. It
    // writes back the 120 it read, and the two records can be compared byte for byte.
    CRivoProfileDataDoc copy;
    testsupport::Load(b, [&](CArchive& ar) { copy.Serialize(ar); });
    EXPECT_EQ(copy.GetAxisStepNum(), 120);
    EXPECT_EQ(testsupport::Store([&](CArchive& ar) { copy.Serialize(ar); }), b);
    EXPECT_FALSE(copy.IsModified());
}

TEST_F(RivoProfileDocTest, StepCountFromTheArchiveStaysWithinTheTable) {
    // The archive's count is signed, so -1 ends as 0 here, while the same bits in the unsigned
    // configuration count end as 400.
    struct Case {
        int stored;
        LONG held;
    } cases[] = {{77, 77}, {400, 400}, {401, 400}, {0x7FFFFFFF, 400}, {-1, 0}, {-0x7FFFFFFF - 1, 0}};
    for (const Case& c : cases) {
        std::vector<BYTE> b = KnownRecord();
        PutI32(b, 0, c.stored);
        // An odd document count is only clamped and the rest of the record is still read. The
        // second count, at byte 4, is treated differently: a value the table cannot hold makes the
        // load throw.
        Load(b);
        EXPECT_EQ(doc.GetAxisStepNum(), c.held) << c.stored;
        EXPECT_EQ(Step(0).GetPosition(), 7);
        EXPECT_EQ(doc.GetValidDataFlag(), TRUE);
    }
}

TEST_F(RivoProfileDocTest, RecordThatFailsChangesNothing) {
    // Sets the state that each failing load below must leave alone: count 77, a table of 400 steps
    // and position 7, in both the working copy and the saved one.
    Load(KnownRecord());
    std::vector<BYTE> tooMany = KnownRecord();
    PutI32(tooMany, 0, 5);
    PutI32(tooMany, 4, 401); // more steps than a table holds
    std::vector<BYTE> negative = KnownRecord();
    PutI32(negative, 4, -1);
    // The new count and position stand near the front and are read long before the missing last
    // byte is noticed. If values were applied as they were read, the document would show 5 and 8
    // after the failure.
    std::vector<BYTE> truncated = KnownRecord();
    PutI32(truncated, 0, 5);
    PutI32(truncated, 8, 8);
    truncated.pop_back();
    for (const std::vector<BYTE>& bad : {tooMany, negative, truncated}) {
        // A failed load has to leave the working copy, the table size and the saved copy as they
        // were. The saved copy is looked at last because SavedPosition overwrites the working copy
        // with it.
        EXPECT_THROW(Load(bad), CArchiveException);
        EXPECT_EQ(doc.GetAxisStepNum(), 77);
        EXPECT_EQ(Step(0).GetPosition(), 7);
        EXPECT_EQ(doc.GetAxisProfileData()->GetStepNum(), 400);
        EXPECT_EQ(SavedPosition(), 7);
    }
    // The same bytes that make Serialize throw give a FALSE here: CopyLegacyData reports a short
    // record through its result.
    EXPECT_FALSE(Legacy(truncated, 0));
    std::vector<BYTE> shortOther = DocumentRecord(5, 2, kOtherStep);
    shortOther.pop_back();
    EXPECT_FALSE(Legacy(shortOther, 2));
    // The 58-byte layout is a separate reading path, so it gets its own short record, once through
    // the import, which throws, and once above through CopyLegacyData, which returns FALSE.
    std::vector<BYTE> shortImport = DocumentRecord(5, 2, kOtherStep, kClass2Type);
    shortImport.pop_back();
    EXPECT_THROW(Import(shortImport), CArchiveException);
    EXPECT_EQ(doc.GetAxisStepNum(), 77);
    EXPECT_EQ(SavedPosition(), 7);
}

TEST_F(RivoProfileDocTest, ExportWritesNoTypeWordAndImportOfTheOwnTypeReadsTheProjectRecord) {
    Load(KnownRecord());
    // Type handling is asked for with the 1, but it matters only when reading. The output begins
    // directly with the step count.
    const std::vector<BYTE> exported =
        testsupport::Store([&](CArchive& ar) { doc.SerializeFileExportImport(ar, 1, 0x300); });
    std::vector<BYTE> expected = KnownRecord();
    PutI32(expected, 0, 120); // storing refreshes the count from the configuration
    EXPECT_EQ(exported, expected);

    // For the module's own type the rest of the file is laid out like the project record, only two
    // bytes later because of the type word.
    std::vector<BYTE> file = DocumentRecord(33, 400, kOwnStep, kOwnType);
    PutI32(file, 10, 11); // step 0: Position
    EXPECT_EQ(Import(file), 0u);
    EXPECT_EQ(doc.GetAxisStepNum(), 33);
    EXPECT_EQ(Step(0).GetPosition(), 11);
    // With 0 no type word is expected, so a plain project record is read from its first byte. This
    // is the setting that reads back what an export wrote.
    EXPECT_EQ(Import(KnownRecord(), 0), 0u);
    EXPECT_EQ(Step(0).GetPosition(), 7);
}

// Records of another module class: 58 bytes a step, Flag0 above 1 kept only for class 1.
TEST_F(RivoProfileDocTest, ImportOfAnotherClassReadsItsStepRecords) {
    // Layout and Flag0 both depend on the class. A stored Flag0 of 2 stays 2 for classes 1 and 0
    // but reads as 0 for class 2; classes 1 and 2 share the 58-byte step, class 0 uses the 40-byte
    // one.
    struct Case {
        WORD type;
        size_t stepSize;
        int flag0;
    } cases[] = {{kClass1Type, kOtherStep, 2}, {kClass2Type, kOtherStep, 0}, {kClass0Type, kOwnStep, 2}};
    for (const Case& c : cases) {
        std::vector<BYTE> file = DocumentRecord(30, 2, c.stepSize, c.type);
        // The values go into the second step, at byte 68 for 58-byte steps or byte 50 for 40-byte
        // ones. A reader that used the wrong step size would miss them.
        const size_t s = 10 + c.stepSize; // step 1
        PutI32(file, s + 0, -3);          // Position
        PutI32(file, s + 4, 4);           // SecondPosition
        PutI32(file, s + 8, 1500);        // Speed
        PutU16(file, s + 12, 12);         // Word12
        PutU16(file, s + 14, 14);         // Word14
        if (c.stepSize == kOtherStep) {
            // Skipped bytes are filled with ones and not left at zero, so a field read from the
            // wrong place gives a visibly wrong value.
            PutI32(file, s + 16, -1); // bytes 16-21 ignored
            PutU16(file, s + 20, 0xFFFF);
            PutI32(file, s + 22, 1);  // Coordinate
            PutI32(file, s + 26, 2);  // Flag0
            PutI32(file, s + 30, 1);  // Flag1
            PutI32(file, s + 34, 2);  // Pattern
            PutI32(file, s + 38, 3);  // AccDecNo
            PutI32(file, s + 42, -1); // bytes 42-49 ignored
            PutI32(file, s + 46, -1);
            PutI32(file, s + 50, 1);  // Flag7
            PutI32(file, s + 54, -1); // ignored
        } else {
            PutI32(file, s + 16, 1); // Coordinate
            PutI32(file, s + 20, 2); // Flag0
            PutI32(file, s + 24, 1); // Flag1
            PutI32(file, s + 28, 2); // Pattern
            PutI32(file, s + 32, 3); // AccDecNo
            PutI32(file, s + 36, 1); // Flag7
        }
        file.push_back(0x55); // the next document's first byte
        // One byte is left over, so the import stops exactly at the end of its record and whatever
        // follows in the same archive can still be read.
        EXPECT_EQ(Import(file), 1u) << c.type;
        EXPECT_EQ(doc.GetAxisStepNum(), 30);
        // The table takes the file's size and shrinks from 400 steps to 2. This is an assertion
        // because Step(1) below dereferences the step it gets.
        ASSERT_EQ(doc.GetAxisProfileData()->GetStepNum(), 2);
        EXPECT_EQ(Step(0).GetPosition(), 0);
        const CRivoAxisProfileStepData& step = Step(1);
        EXPECT_EQ(step.GetPosition(), -3);
        EXPECT_EQ(step.GetSecondPosition(), 4);
        EXPECT_EQ(step.GetSpeed(), 1500u);
        EXPECT_EQ(step.GetWord12(), 12);
        EXPECT_EQ(step.GetWord14(), 14);
        EXPECT_EQ(step.GetCoordinate(), 1);
        EXPECT_EQ(step.GetFlag0(), c.flag0) << c.type;
        EXPECT_EQ(step.GetFlag1(), 1);
        EXPECT_EQ(step.GetPattern(), 2);
        EXPECT_EQ(step.GetAccDecNo(), 3);
        EXPECT_EQ(step.GetFlag7(), 1);
    }
}

TEST_F(RivoProfileDocTest, CopyLegacyDataStoresAsTheProjectRecordWithoutRefreshing) {
    Load(KnownRecord());
    // With a storing archive the same method writes. The class argument of 2 does not change the
    // output, which has 40-byte steps, and the count stays 77 where Serialize would have written
    // 120.
    const std::vector<BYTE> stored =
        testsupport::Store([&](CArchive& ar) { EXPECT_TRUE(doc.CopyLegacyData(ar, 2, 0x300)); });
    EXPECT_EQ(stored, KnownRecord());
    EXPECT_TRUE(Legacy(DocumentRecord(9, 1, kOtherStep), 1));
    EXPECT_EQ(doc.GetAxisStepNum(), 9);
    EXPECT_EQ(doc.GetAxisProfileData()->GetStepNum(), 1);
}

TEST_F(RivoProfileDocTest, SaveQuestionYesCommitsNoRestoresCancelKeeps) {
    doc.SetUpdateFlag(1);
    Step(0).SetPosition(5);
    // Cancel returns FALSE, which tells the caller not to close the document. The edit and the
    // modified flag both survive, so the question can be asked again.
    afxstandin::ScriptMessageBoxAnswer(IDCANCEL);
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Step(0).GetPosition(), 5);
    EXPECT_EQ(afxstandin::GetShownMessageBoxes().size(), 1u);

    // No returns TRUE and puts the saved copy back. Nothing has been committed yet, so that copy
    // still holds the initial 0 and the 5 is gone.
    afxstandin::ScriptMessageBoxAnswer(IDNO);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Step(0).GetPosition(), 0);

    Step(0).SetPosition(6);
    doc.SetModifiedFlag(TRUE);
    afxstandin::ScriptMessageBoxAnswer(IDYES);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_FALSE(doc.IsModified());
    // Yes copies the working copy into the saved one. The proof is indirect: another edit session
    // is discarded, and what comes back is 6 and not 0.
    EXPECT_EQ(SavedPosition(), 6);
    // Answering the question clears the document's modified flag but not the configuration's edit
    // bit, which has been set since the SetUpdateFlag call at the top.
    EXPECT_EQ(Info()->GetEditBit(), 1);
}

TEST_F(RivoProfileDocTest, ImportThenNoKeepsTheImport) {
    std::vector<BYTE> own = DocumentRecord(10, 1, kOwnStep, kOwnType);
    PutI32(own, 10, 21); // step 0: Position
    std::vector<BYTE> other = DocumentRecord(10, 1, kOtherStep, kClass2Type);
    PutI32(other, 10, 21); // step 0: Position
    // Both reading paths, the own layout and the 58-byte one, must update the saved copy along
    // with the working copy. Loading the known record first gives each round the same start, with
    // position 7.
    for (const std::vector<BYTE>& file : {own, other}) {
        Load(KnownRecord());
        Import(file);
        // This edit is made after the import, so discarding must remove it and nothing else: the
        // speed returns to 0 while the imported position 21 stays.
        Step(0).SetSpeed(5);
        EXPECT_EQ(SavedPosition(), 21);
        EXPECT_EQ(Step(0).GetSpeed(), 0u);
    }
}

TEST_F(RivoProfileDocTest, UnitsFromTheListOfTheBasicParameters) {
    // The document's axis is the index into the list. Axis 1 of {2, 1} gives 1, while axis 2 lies
    // past the end and gives 0, as does an empty list.
    struct Case {
        int axis;
        std::vector<DWORD> units;
        UINT unit;
    } cases[] = {{2, {2, 1}, 0}, {1, {2, 1}, 1}, {0, {}, 0}, {0, {3}, 3}};
    for (const Case& c : cases) {
        int axis = c.axis;
        doc.SetProfileAxis(axis);
        // None of the cases expects 2, so a unit that was never updated cannot pass by chance.
        doc.SetAxisUnit(2);
        std::vector<DWORD> units = c.units;
        EXPECT_TRUE(doc.UpdateAllProfileViews(units));
        EXPECT_EQ(doc.GetAxisUnit(), c.unit) << c.axis;
    }
}

TEST_F(RivoProfileDocTest, NothingTouchesReleasedData) {
    Step(3).SetSpeed(5);
    doc.ReleaseParamMemory();
    EXPECT_EQ(doc.GetAxisProfileData(), nullptr);
    CRivoAxisProfileData data;
    // Handing a table to a released document does not bring it back into use: the store right
    // after this writes no bytes.
    doc.SetAxisProfileData(&data);
    EXPECT_TRUE(Store().empty());
    // The import returns without reading, so the full 16008 bytes are left, and it does not throw.
    EXPECT_EQ(Import(KnownRecord(), 0), KnownRecord().size());
    EXPECT_FALSE(Legacy(KnownRecord(), 0));
    EXPECT_TRUE(
        testsupport::Store([&](CArchive& ar) { EXPECT_FALSE(doc.CopyLegacyData(ar, 2, 0)); }).empty());
    doc.CheckSpeedLimitIfViewDisable();
    EXPECT_EQ(doc.GetValidDataFlag(), TRUE);
    doc.SetModifiedFlag(TRUE);
    // With no data there is nothing to save, so the answer is TRUE without a question even though
    // the document is marked modified. No answer is scripted for this call.
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_TRUE(afxstandin::GetShownMessageBoxes().empty());
    CDC dc;
    CPrintInfo info;
    // A page count of 0 means that no grid was set up, so the two calls that follow have to cope
    // with its absence.
    EXPECT_EQ(doc.GetPageCount(&dc, &info, 0), 0);
    doc.DoPrint(&dc, &info, 0);
    doc.EndPrint(&dc, &info);
    // Releasing a second time is allowed and finds nothing left to do.
    doc.ReleaseParamMemory();
}

TEST_F(RivoProfileDocTest, PrintsThroughAHiddenGridOfItsOwn) {
    CDC dc;
    dc.SetPrinting(TRUE);
    CPrintInfo info;
    // The order matters: the page count is asked for first, then pages are printed, and EndPrint
    // closes the job. DoPrint relies on what the earlier call prepared.
    EXPECT_GE(doc.GetPageCount(&dc, &info, 0), 1);
    doc.DoPrint(&dc, &info, 0);
    EXPECT_FALSE(dc.GetRecords().empty()) << "a page is laid out";
    doc.EndPrint(&dc, &info);
    // A grid left over from an earlier print goes before the next.
    doc.GetPageCount(&dc, &info, 0);
    EXPECT_GE(doc.GetPageCount(&dc, &info, 0), 1);
    doc.ReleaseParamMemory();
    EXPECT_EQ(doc.GetPageCount(&dc, &info, 0), 0) << "no data, no pages";
}

// The unit and the speed limit come from the module's basic-parameter document at each call.
class RivoProfileDocSisterTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        // The step count is set before registration because the documents copy it at that moment.
        // Set later, they would keep the count they already had.
        module.config.GetModuleBasicInfo()->SetProfileStep(50);
        other.config.GetModuleBasicInfo()->SetProfileStep(50);
        // Both modules go into one factory, so the lookup of the basic parameters must tell them
        // apart by module and not simply take the first document it finds.
        other.Register(factory);
        module.Register(factory);
    }
    void TearDown() override { factory.DeInitialize(); }
    CRivoProfileDataDoc& Profile(int axis) { return *module.profiles[static_cast<size_t>(axis)]; }
    CRivoAxisProfileStepData& Step(int axis, int n) {
        return *Profile(axis).GetAxisProfileData()->GetStep(n);
    }

    // Members are destroyed in reverse order, so both modules and their documents go before the
    // factory; TearDown has the factory shut down while they still exist.
    CRivoDuzozEvadModuleFactory factory;
    testsupport::RivoModule other{"RivoB", 3, 6, 0x300};
    testsupport::RivoModule module{"RivoA", 3, 6, 0x300};
};

TEST_F(RivoProfileDocSisterTest, UnitOfTheProfileAxis) {
    ASSERT_NE(module.Axis(2), nullptr);
    EXPECT_EQ(Profile(1).GetBasicParamDocPtr(), module.param.get());
    module.Axis(1)->SetUnit(2);
    module.Axis(2)->SetUnit(3);
    // The same axis of the other module gets a different unit, so an answer taken from the wrong
    // module would show up as 1 in place of 2.
    other.Axis(1)->SetUnit(1);
    EXPECT_EQ(Profile(1).GetAxisUnit(), 2u);
    EXPECT_EQ(Profile(2).GetAxisUnit(), 3u);
    EXPECT_EQ(other.profiles[1]->GetAxisUnit(), 1u);

    // An axis the basic parameters do not hold reads as pulses.
    module.param->GetAxisParameterData()->SetAxisNum(2);
    EXPECT_EQ(Profile(2).GetAxisUnit(), 0u);

    // Without the basic parameters the stored unit stays.
    module.param->ReleaseParamMemory();
    // As long as the basic parameters can be reached they decide the unit. After their release
    // GetAxisUnit falls back to the value stored in the profile document.
    Profile(1).SetAxisUnit(3);
    EXPECT_EQ(Profile(1).GetAxisUnit(), 3u);
}

TEST_F(RivoProfileDocSisterTest, StepsFasterThanTheSpeedLimitAreInvalid) {
    // The limit itself is allowed and only a higher speed is invalid: with 1000 as the limit, 1000
    // passes and 1001 does not. One step over the limit makes the whole document invalid.
    module.Axis(0)->SetSpeedLimit(1000);
    Step(0, 0).SetSpeed(1000);
    Step(0, 1).SetSpeed(1001);
    EXPECT_EQ(Profile(0).GetValidDataFlag(), FALSE);
    Step(0, 1).SetSpeed(999);
    EXPECT_EQ(Profile(0).GetValidDataFlag(), TRUE);

    // Step 60 lies beyond the 50 steps the module uses.
    Step(0, 59).SetSpeed(0xFFFFFFFFu);
    EXPECT_EQ(Profile(0).GetValidDataFlag(), TRUE);
    // The limit compares unsigned.
    Step(0, 1).SetSpeed(0x80000000u);
    EXPECT_EQ(Profile(0).GetValidDataFlag(), FALSE);

    // Without the basic parameters the flags stay as they were.
    Step(0, 1).SetSpeed(0);
    module.param->ReleaseParamMemory();
    Profile(0).CheckSpeedLimitIfViewDisable();
    EXPECT_EQ(Profile(0).GetValidDataFlag(), FALSE);
}

} // namespace
