// The Rivo basic-parameter document: registration, titles, modified state, the project record,
// export and import of one axis with the other module classes' records, the save-changes
// question and printing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "ModuleConfig.h"
#include "TestBytes.h"
#include "mfc/Gdi.h"
#include "mfc/MessageBox.h"
#include "rivo/docs/RivoBasicParamDoc.h"
#include "testing/StandInHooks.h"

namespace {

using testsupport::PutI32;
using testsupport::PutU16;
using testsupport::TypePrefixed;

// Turns one axis into its stored bytes, so a test can compare a whole record at once and notice a
// change in any stored field without calling each getter.
std::vector<BYTE> AxisBytes(CRivoAxisBasicParam& axis) {
    return testsupport::Store([&](CArchive& ar) { axis.Serialize(ar); });
}

// A Lumo axis record as old modules export it: 220 bytes, without the word at 220.
std::vector<BYTE> Class2Record(size_t size) {
    // The buffer starts with at least 220 bytes so the fixed-offset writes below stay inside it
    // even when a test asks for 219 or 0 bytes. The resize at the end then cuts it to the asked
    // length, or leaves zeros behind byte 219 for a longer one such as 252.
    std::vector<BYTE> r(std::max<size_t>(size, 220));
    PutU16(r, 0, 1);        // Unit: mm
    PutU16(r, 4, 4000);     // PulsePerRev
    PutU16(r, 8, 1500);     // LengthPerRev
    PutU16(r, 12, 2);       // UnitMulti
    PutU16(r, 20, 1);       // BasicSelect5
    PutI32(r, 24, 30);      // BiasSpeed
    PutI32(r, 28, 90000);   // SpeedLimit
    PutU16(r, 32, 111);     // AccDecTime[0]
    PutU16(r, 44, 444);     // AccDecTime[3]
    PutI32(r, 68, 700000);  // UpperLimit
    PutI32(r, 72, -700000); // LowerLimit
    PutI32(r, 128, 6000);   // HighSpeed38
    PutI32(r, 132, 600);    // LowSpeed39
    PutU16(r, 144, 250);    // Speed41
    PutI32(r, 152, 7000);   // HighSpeed33
    PutI32(r, 156, 700);    // LowSpeed34
    PutU16(r, 180, 3);      // OriginSelect30
    PutI32(r, 200, 0x13);   // input items 46 and 47
    PutI32(r, 212, 0x5);    // input item 51, the last bytes an old record holds
    r.resize(size);
    return r;
}

// An Axis-family record: the converter reads up to byte 196.
std::vector<BYTE> Class1Record(size_t size) {
    // Same scheme as above with 196 bytes as the minimum. Class1Record(195) therefore loses the
    // last byte of the four-byte field at 192, which is the shortest possible cut into the last
    // field.
    std::vector<BYTE> r(std::max<size_t>(size, 196));
    PutU16(r, 0, 3);      // Unit: degree
    PutU16(r, 4, 1);      // UnitMulti
    PutU16(r, 12, 222);   // AccDecTime[0]
    PutU16(r, 48, 3600);  // PulsePerRev
    PutU16(r, 52, 360);   // LengthPerRev
    PutI32(r, 56, 45000); // SpeedLimit
    PutI32(r, 192, 0x21); // input item 46, the last field read
    r.resize(size);
    return r;
}

// Fixture with one registered document on a two-axis module. Tests change the configuration or the
// working copy and then look at getters, stored bytes or the number of bytes an import left.
class RivoParamDocTest : public testing::Test {
  protected:
    static constexpr WORD kOwnType = 6;
    static constexpr WORD kClass1Type = 0x230;
    static constexpr WORD kClass2Type = 0x130;
    // Registered in SetUp as class 7, for which the document has no record layout. Importing this
    // type must leave the record unread.
    static constexpr WORD kNoLayoutType = 0x77;

    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        afxstandin::ClearMessageBoxes();
        // Two axes is one below the maximum of three, so axis 2 can serve as an axis the module
        // lacks while it still lies within the range of the per-axis flags.
        config.AxisNum = 2;
        Info()->SetName("Rivo1");
        Info()->SetModuleType(kOwnType);
        Info()->SetVersion(0x300);
        Info()->SetModuleClass(kNoLayoutType, 7);
        // Comes after the configuration is filled in, because registration takes the axis count
        // from it and sizes the data to match.
        doc.SetInterfacePtr(nullptr, &config);
    }
    CModuleBasicInfo* Info() { return config.GetModuleBasicInfo(); }
    // Dereferences the data pointer unchecked, so it must not be used after ReleaseParamMemory,
    // which makes that pointer null.
    CRivoAxisBasicParam& Axis(int axis) { return *doc.GetAxisParameterData()->GetAxis(axis); }
    std::vector<BYTE> Store(CRivoBasicParamDoc& d) {
        return testsupport::Store([&](CArchive& ar) { d.Serialize(ar); });
    }
    // Runs an import and returns the bytes it left unread.
    ULONGLONG Import(const std::vector<BYTE>& bytes, int axis, int withType, int version) {
        // The remaining count is taken inside the callback, while the archive still exists. If the
        // import throws, the exception passes through and no count is returned.
        ULONGLONG left = 0;
        testsupport::Load(bytes, [&](CArchive& ar) {
            doc.SerializeFileExportImport(ar, axis, withType, version);
            left = ar.GetRemaining();
        });
        return left;
    }
    // The answer has to be scripted before SaveModified runs, since the question is put and
    // answered within that call.
    BOOL Answer(int answer) {
        afxstandin::ScriptMessageBoxAnswer(answer);
        return doc.SaveModified();
    }

    // Declared before the document so that it is destroyed after it; the document goes back to
    // this configuration after registration, for instance to read a new module name.
    CModuleConfig config;
    CRivoBasicParamDoc doc;
};

TEST_F(RivoParamDocTest, ResourceLibraryIsCurrentForTheDocumentsLife) {
    const HINSTANCE before = AfxGetResourceHandle();
    // The fixture's own document was constructed earlier, so the handle is cleared first.
    // Otherwise the check inside the block could pass without the new document having set
    // anything.
    AfxSetResourceHandle(nullptr);
    {
        CRivoBasicParamDoc other;
        EXPECT_EQ(AfxGetResourceHandle(), GetResourceUtil()->GetResourceHandle());
    }
    // The destructor puts back the handle found at construction, here the null set above, and not
    // some fixed default.
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);
    // Restores the process-wide handle so that this test leaves no trace for the fixture's
    // document or later tests.
    AfxSetResourceHandle(before);
}

TEST_F(RivoParamDocTest, RegistrationSizesBothCopiesToTheModule) {
    EXPECT_EQ(doc.GetTotalAxisNum(), 2);
    EXPECT_EQ(doc.GetAxisParameterData()->GetAxisNum(), 2);
    // The saved copy has no getter in use here. Answering No copies it over the working copy,
    // whose axis count then reveals the saved one.
    doc.SetModifiedFlag(TRUE);
    EXPECT_TRUE(Answer(IDNO));
    EXPECT_EQ(doc.GetAxisParameterData()->GetAxisNum(), 2) << "the saved copy has two axes too";

    // The cases run in order on one document, and counts are held to 0 to 3: 7 becomes 3 and -2
    // becomes 0. The last step grows from no axes to two, so both axes are created anew.
    struct Case {
        int configured, held;
    } cases[] = {{3, 3}, {7, 3}, {1, 1}, {-2, 0}, {2, 2}};
    for (const Case& c : cases) {
        config.AxisNum = c.configured;
        doc.SetInterfacePtr(nullptr, &config);
        EXPECT_EQ(doc.GetTotalAxisNum(), c.held) << c.configured;
        EXPECT_EQ(doc.GetAxisParameterData()->GetAxisNum(), c.held) << c.configured;
    }
    EXPECT_EQ(Axis(1).GetSpeedLimit(), 100000u) << "axes appended again are defaults";
    EXPECT_EQ(doc.GetModuleType(), kOwnType);
}

TEST_F(RivoParamDocTest, ARenameKeepsTheKindTextAfterTheLastPoint) {
    // The new title is the module name, a point and whatever followed the last point of the old
    // title. "Old.name.Kind" gives "Line A.Kind"; a title without a point counts entirely as kind
    // text, and an empty one leaves "Line A." with nothing behind the point.
    struct Case {
        const char* title;
        const char* renamed;
    } cases[] = {
        {"Rivo1.Basic parameters", "Line A.Basic parameters"},
        {"Old.name.Kind", "Line A.Kind"},
        {"NoPoint", "Line A.NoPoint"},
        {"", "Line A."},
    };
    for (const Case& c : cases) {
        doc.SetTitle(c.title);
        Info()->SetName("Line A");
        doc.UpdateModuleName();
        EXPECT_EQ(doc.GetTitle(), CString(c.renamed)) << c.title;
        EXPECT_EQ(doc.GetModuleName(), CString("Line A"));
    }
    CRivoBasicParamDoc unregistered;
    unregistered.SetTitle("X.Y");
    unregistered.UpdateModuleName();
    EXPECT_EQ(unregistered.GetTitle(), CString("X.Y")) << "no configuration, no name to take";
}

TEST_F(RivoParamDocTest, UpdateFlagReachesTheToolOnlyWithAConfiguration) {
    // The first argument drives the modified state and the edit bit, the second the axis-unit
    // flag. Passing 0 for the second still makes the call to the tool, hence a count of 1 with a
    // flag of 0.
    doc.SetUpdateFlag(1, 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Info()->GetEditBit(), 1);
    EXPECT_EQ(config.GetAxisUnitEditBitCallCount(), 1);
    EXPECT_EQ(config.GetAxisUnitEditFlag(), 0);

    CRivoBasicParamDoc unregistered;
    unregistered.SetUpdateFlag(1, 1);
    EXPECT_TRUE(unregistered.IsModified());
    // The count stays at 1 from the registered document, so the unregistered one changed its own
    // modified state and nothing else.
    EXPECT_EQ(config.GetAxisUnitEditBitCallCount(), 1);
}

TEST_F(RivoParamDocTest, FlagsOutsideTheirAxesAndItemsAreIgnored) {
    // Establishes that the flag starts as 1, so a stray write of 0 by the calls below would show.
    EXPECT_EQ(doc.GetValidDataFlag(0), 1);
    // Out of the three axes and 52 items: nothing is written anywhere.
    doc.SetValidItemDataFlag(3, 6, 0);
    doc.SetValidItemDataFlag(-1, 6, 0);
    doc.SetValidItemDataFlag(0, 52, 0);
    doc.SetValidDataFlag(3, 0);
    doc.SetValidDataFlag(-1, 0);
    EXPECT_EQ(doc.GetValidDataFlag(0), 1);
    EXPECT_EQ(doc.GetValidDataFlag(3), 0) << "no fourth axis";

    // This table has one entry more than the item flags: 52 is its last valid index, whereas
    // SetValidItemDataFlag already ignores 52.
    EXPECT_TRUE(doc.SetAllAxisSet(52, 1));
    EXPECT_EQ(doc.GetAllAxisSet(52), 1);
    EXPECT_EQ(doc.GetAllAxisSet(0), 0);
    // The return value is TRUE even for an index that is ignored, so a caller cannot use it to
    // find out whether the flag was stored.
    EXPECT_TRUE(doc.SetAllAxisSet(53, 1));
    EXPECT_EQ(doc.GetAllAxisSet(53), 0) << "items 0 to 52 only";
}

TEST_F(RivoParamDocTest, ActiveAxisAndDataReachTheViews) {
    CView view;
    doc.AddView(&view);
    int axis = 1;
    doc.SetActiveAxisNum(axis);
    EXPECT_EQ(doc.GetActiveAxisNum(), 1);
    // One change of the active axis gives exactly one view update.
    EXPECT_EQ(view.GetUpdateCount(), 1);

    CRivoMultiAxisBasicParam data;
    data.SetAxisNum(2);
    data.GetAxis(1)->SetSpeedLimit(4321);
    doc.SetAxisParameterData(&data);
    EXPECT_EQ(Axis(1).GetSpeedLimit(), 4321u);
    // A null pointer is ignored and the data set before stay in place.
    doc.SetAxisParameterData(nullptr);
    EXPECT_EQ(Axis(1).GetSpeedLimit(), 4321u);
}

TEST_F(RivoParamDocTest, ProjectRecordLoadsBackEqualAndAFailedLoadChangesNothing) {
    // A different field is changed on each axis, so a record that mixed up the axes or stored one
    // of them twice would not compare equal.
    Axis(0).SetSpeedLimit(12345);
    Axis(1).SetUnit(2);
    const std::vector<BYTE> stored = Store(doc);
    CRivoMultiAxisBasicParam expected;
    expected.Copy(*doc.GetAxisParameterData());
    // The project record is exactly what the multi-axis data write themselves; the document adds
    // no header or trailer.
    EXPECT_EQ(stored, testsupport::Store([&](CArchive& ar) { expected.Serialize(ar); }));

    CRivoBasicParamDoc loaded;
    loaded.SetInterfacePtr(nullptr, &config);
    testsupport::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    // Equality is checked by storing the loaded document again, which covers every field of the
    // record.
    EXPECT_EQ(Store(loaded), stored);
    EXPECT_FALSE(loaded.IsModified());

    CRivoBasicParamDoc fresh;
    fresh.SetInterfacePtr(nullptr, &config);
    const std::vector<BYTE> before = Store(fresh);
    // Dropping just the final byte makes the load fail as late as possible, after nearly
    // everything was read. Values written straight into the working copy while reading would show
    // up in the comparison below.
    const std::vector<BYTE> cut(stored.begin(), stored.end() - 1);
    EXPECT_THROW(testsupport::Load(cut, [&](CArchive& ar) { fresh.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(Store(fresh), before);
}

TEST_F(RivoParamDocTest, ExportWritesTheOwnRecordWithoutATypeWord) {
    Axis(1).SetSpeedLimit(777);
    // The third argument asks for a type word, yet the export ignores it and writes the bare
    // record. An import with the same argument does expect the word, so exported bytes need it put
    // in front, as TypePrefixed does.
    const std::vector<BYTE> exported =
        testsupport::Store([&](CArchive& ar) { doc.SerializeFileExportImport(ar, 1, 1, 0x300); });
    EXPECT_EQ(exported, AxisBytes(Axis(1)));
    EXPECT_TRUE(
        testsupport::Store([&](CArchive& ar) { doc.SerializeFileExportImport(ar, 2, 1, 0x300); }).empty())
        << "a two-axis module has no axis 2";
}

TEST_F(RivoParamDocTest, ImportOfTheOwnTypeReadsTheOwnLayout) {
    CRivoAxisBasicParam source;
    source.SetSpeedLimit(5555);
    source.SetUnit(1);
    const std::vector<BYTE> record = AxisBytes(source);
    // Zero bytes left means that the type word and the whole record were consumed.
    EXPECT_EQ(Import(TypePrefixed(kOwnType, record), 1, 1, 0x300), 0u);
    EXPECT_EQ(AxisBytes(Axis(1)), record);
    EXPECT_EQ(config.GetTransferRequests().size(), 0u) << "unregistered: nobody is told";

    CRivoAxisBasicParam other;
    other.SetSpeedLimit(66);
    // With the type flag at 0 the record starts at the first byte and is read in the own layout.
    EXPECT_EQ(Import(AxisBytes(other), 0, 0, 0x300), 0u) << "without a type word";
    EXPECT_EQ(Axis(0).GetSpeedLimit(), 66u);
}

// The length asked for depends on class and version. Class 2 wants 264 bytes at both 0x306 and
// 0x30F, but 268 at 0x310, so the table probes both sides of that step.
TEST_F(RivoParamDocTest, LegacyRecordsAreReadAtTheirVersionsLength) {
    struct Case {
        WORD type;
        int version;
        ULONGLONG asked;
    } cases[] = {
        {kClass1Type, 0x307, 258}, {kClass2Type, 0x300, 252}, {kClass1Type, 0x303, 242},
        {kClass1Type, 0x305, 250}, {kClass2Type, 0x306, 264}, {kClass2Type, 0x30F, 264},
        {kClass2Type, 0x310, 268}, {kClass1Type, 0x311, 262}, {kClass2Type, 0x455, 272},
    };
    // Longer than the largest length in the table, 272, so what remains tells how much was read.
    // For class 1 at 0x303 that is 300 - 242 = 58 bytes; the type word is already gone and does
    // not count.
    const std::vector<BYTE> record(300, 0);
    for (const Case& c : cases)
        EXPECT_EQ(Import(TypePrefixed(c.type, record), 0, 1, c.version), 300u - c.asked)
            << std::hex << c.type << " at " << c.version;
}

TEST_F(RivoParamDocTest, AShortLumoRecordAtTheFilesEndImports) {
    // Version 0x300 asks for 252 bytes of this class, but the file ends after 220. That is
    // accepted because the missing 32 bytes are taken as zeros.
    EXPECT_EQ(Import(TypePrefixed(kClass2Type, Class2Record(220)), 1, 1, 0x300), 0u);
    const CRivoAxisBasicParam& a = Axis(1);
    EXPECT_EQ(a.GetUnit(), 1);
    EXPECT_EQ(a.GetPulsePerRev(), 4000);
    EXPECT_EQ(a.GetLengthPerRev(), 1500);
    EXPECT_EQ(a.GetUnitMulti(), 2);
    EXPECT_EQ(a.GetBasicSelect5(), 1);
    EXPECT_EQ(a.GetBiasSpeed(), 30u);
    EXPECT_EQ(a.GetSpeedLimit(), 90000u);
    EXPECT_EQ(a.GetAccDecTime(0), 111);
    // Entry 3 lies at byte 44, which is 32 + 3 * 4: the times are words spaced four bytes apart in
    // the old record.
    EXPECT_EQ(a.GetAccDecTime(3), 444);
    EXPECT_EQ(a.GetUpperLimit(), 700000);
    EXPECT_EQ(a.GetLowerLimit(), -700000);
    EXPECT_EQ(a.GetHighSpeed38(), 6000u);
    EXPECT_EQ(a.GetLowSpeed39(), 600u);
    EXPECT_EQ(a.GetSpeed41(), 250);
    EXPECT_EQ(a.GetHighSpeed33(), 7000u);
    EXPECT_EQ(a.GetLowSpeed34(), 700u);
    EXPECT_EQ(a.GetOriginSelect30(), 3);
    EXPECT_EQ(a.GetInputSelect(46), 0x13u);
    EXPECT_EQ(a.GetInputSelect(51), 0x5u);
    EXPECT_EQ(a.GetExtSelect17(), 0) << "the word at 220 the record lacks reads zero";
    EXPECT_EQ(Axis(0).GetSpeedLimit(), 100000u) << "only the axis asked for";
}

TEST_F(RivoParamDocTest, AnAxisFamilyRecordConvertsFromItsFirst196Bytes) {
    EXPECT_EQ(Import(TypePrefixed(kClass1Type, Class1Record(196)), 0, 1, 0x300), 0u);
    const CRivoAxisBasicParam& a = Axis(0);
    EXPECT_EQ(a.GetUnit(), 3);
    EXPECT_EQ(a.GetUnitMulti(), 1);
    EXPECT_EQ(a.GetAccDecTime(0), 222);
    EXPECT_EQ(a.GetPulsePerRev(), 3600);
    EXPECT_EQ(a.GetLengthPerRev(), 360);
    EXPECT_EQ(a.GetSpeedLimit(), 45000u);
    EXPECT_EQ(a.GetBiasSpeed(), 1u) << "the record has none";
    EXPECT_EQ(a.GetInputSelect(46), 0x21u);
}

TEST_F(RivoParamDocTest, ARecordEndingBeforeItsLastFieldChangesNothing) {
    struct Case {
        WORD type;
        // One byte under the minimum of each class, and no record at all behind the type word.
        std::vector<BYTE> record;
    } cases[] = {
        {kClass2Type, Class2Record(219)},
        {kClass1Type, Class1Record(195)},
        {kClass2Type, {}},
    };
    for (const Case& c : cases) {
        const std::vector<BYTE> before = AxisBytes(Axis(1));
        const auto file = TypePrefixed(c.type, c.record);
        // The same short record is reported in two ways: the import throws, while CopyLegacyData
        // called directly returns FALSE. Both must leave the axis as it was.
        EXPECT_THROW(Import(file, 1, 1, 0x300), CArchiveException) << c.record.size() << " bytes";
        EXPECT_EQ(AxisBytes(Axis(1)), before);

        BOOL copied = TRUE;
        testsupport::Load(c.record, [&](CArchive& ar) {
            // Called directly, it gets the class as an argument, so the bytes are the bare record
            // without a type word.
            copied = doc.CopyLegacyData(ar, c.type == kClass1Type ? 1 : 2, 1, 0x300);
        });
        EXPECT_FALSE(copied);
        EXPECT_EQ(AxisBytes(Axis(1)), before);
    }
}

TEST_F(RivoParamDocTest, CopyLegacyDataRefusesWhatItCannotRead) {
    // A full-length class 2 record for version 0x300, so none of the refusals below can be due to
    // missing bytes.
    const std::vector<BYTE> record = Class2Record(252);
    const std::vector<BYTE> before = AxisBytes(Axis(0));
    BOOL copied = TRUE;
    ULONGLONG left = 0;
    testsupport::Load(record, [&](CArchive& ar) {
        copied = doc.CopyLegacyData(ar, 3, 0, 0x300);
        left = ar.GetRemaining();
    });
    EXPECT_FALSE(copied) << "a class without a layout";
    EXPECT_EQ(left, 252u) << "nothing read";
    testsupport::Load(record, [&](CArchive& ar) { copied = doc.CopyLegacyData(ar, 2, 2, 0x300); });
    EXPECT_FALSE(copied) << "an axis the module does not have";
    // The type word is read to find the class, then the import stops without an exception and
    // leaves all 252 record bytes.
    EXPECT_EQ(Import(TypePrefixed(kNoLayoutType, record), 0, 1, 0x300), 252u);
    EXPECT_EQ(AxisBytes(Axis(0)), before);

    // The same bytes with a known class and an existing axis succeed, which shows that the record
    // itself was not the reason for the refusals.
    testsupport::Load(record, [&](CArchive& ar) { copied = doc.CopyLegacyData(ar, 2, 0, 0x300); });
    EXPECT_TRUE(copied);
    EXPECT_EQ(Axis(0).GetSpeedLimit(), 90000u);
}

TEST_F(RivoParamDocTest, SaveQuestionYesCommitsNoRestoresCancelKeeps) {
    EXPECT_TRUE(doc.SaveModified()) << "unmodified: no question";
    EXPECT_TRUE(afxstandin::GetShownMessageBoxes().empty());

    Axis(0).SetSpeedLimit(1000);
    doc.SetModifiedFlag(TRUE);
    // Cancel returns FALSE, which tells the caller not to go on closing, and neither the edit nor
    // the modified state is lost.
    EXPECT_FALSE(Answer(IDCANCEL));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Axis(0).GetSpeedLimit(), 1000u);
    ASSERT_EQ(afxstandin::GetShownMessageBoxes().size(), 1u);
    // The low four bits of a message box type select the buttons; the mask leaves out icon and
    // other style bits.
    EXPECT_EQ(afxstandin::GetShownMessageBoxes()[0].type & 0xF, static_cast<UINT>(MB_YESNOCANCEL));

    // Yes makes 1000 the saved value. The later edit to 2000 is then undone to 1000 and not to the
    // default of 100000.
    EXPECT_TRUE(Answer(IDYES));
    EXPECT_FALSE(doc.IsModified());
    Axis(0).SetSpeedLimit(2000);
    doc.SetModifiedFlag(TRUE);
    EXPECT_TRUE(Answer(IDNO));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Axis(0).GetSpeedLimit(), 1000u) << "back to what Yes kept";
}

// An import goes into the saved copy as well as the working copy, so No undoes just the edits made
// after it. Axis 1 was not imported and falls back to its default.
TEST_F(RivoParamDocTest, AnImportSurvivesALaterNo) {
    Import(TypePrefixed(kClass2Type, Class2Record(220)), 0, 1, 0x300);
    Axis(0).SetSpeed41(9);
    Axis(1).SetSpeedLimit(3);
    doc.SetModifiedFlag(TRUE);
    EXPECT_TRUE(Answer(IDNO));
    EXPECT_EQ(Axis(0).GetSpeedLimit(), 90000u) << "the import stays";
    EXPECT_EQ(Axis(0).GetSpeed41(), 250) << "the later edit goes";
    EXPECT_EQ(Axis(1).GetSpeedLimit(), 100000u);
}

// Looks for a recorded text equal to the whole string, so a label that merely contains it does not
// count.
bool Printed(const CDC& dc, const CString& text) {
    return std::any_of(dc.GetRecords().begin(), dc.GetRecords().end(),
                       [&](const DrawRecord& r) { return r.kind == DrawRecord::Text && r.text == text; });
}

TEST_F(RivoParamDocTest, PrintsThroughAHiddenGridOfItsOwn) {
    CDC dc;
    dc.SetPrinting(TRUE);
    CPrintInfo info;
    doc.DoPrint(&dc, &info, 0);
    EXPECT_TRUE(dc.GetRecords().empty()) << "nothing to print before GetPageCount";

    EXPECT_GE(doc.GetPageCount(&dc, &info, 0, 0x7), 1);
    // Bits 0 and 2 of 0x5 select axes 0 and 2, titled "Axis 1" and "Axis 3". The print below must
    // follow this mask and not the 0x7 of the first count.
    EXPECT_GE(doc.GetPageCount(&dc, &info, 0, 0x5), 1) << "a second count replaces the print grid";
    info.m_nCurPage = 1;
    doc.DoPrint(&dc, &info, 0);
    EXPECT_EQ(info.m_nCurPage, 1u);
    // The mask's clear bit 1 hides the column of axis 1 only.
    EXPECT_TRUE(Printed(dc, "Axis 1"));
    EXPECT_FALSE(Printed(dc, "Axis 2"));
    EXPECT_TRUE(Printed(dc, "Axis 3"));
    EXPECT_TRUE(Printed(dc, "Speed limit"));
    doc.EndPrint(&dc, &info);
    // A second EndPrint finds no print grid left and must cope with that.
    doc.EndPrint(&dc, &info);

    doc.ReleaseParamMemory();
    EXPECT_EQ(doc.GetAxisParameterData(), nullptr);
    EXPECT_EQ(doc.GetPageCount(&dc, &info, 0, 0x7), 0) << "no data, no pages";
}

TEST_F(RivoParamDocTest, ReleasedDataAreNotTouched) {
    doc.ReleaseParamMemory();
    // Values no range query is expected to produce, so an untouched result can be recognised.
    double min = -1, max = -1;
    doc.GetMinMaxRange(7, 0, min, max);
    EXPECT_EQ(max, -1.0);
    EXPECT_EQ(doc.GetValidDataFlag(0), 1);
    doc.SetModifiedFlag(TRUE);
    // Returns TRUE without an answer having been scripted: with no data there is nothing to save
    // or restore.
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_TRUE(Store(doc).empty());
    // All 10 bytes remain, the two of the type word and the eight of the record, so the import
    // gives up before reading anything.
    EXPECT_EQ(Import(TypePrefixed(kOwnType, std::vector<BYTE>(8, 0)), 0, 1, 0x300), 10u);
    config.AxisNum = 3;
    // Registering again does not bring released data back, even with a new axis count.
    doc.SetInterfacePtr(nullptr, &config);
    EXPECT_EQ(doc.GetAxisParameterData(), nullptr);
}

} // namespace
