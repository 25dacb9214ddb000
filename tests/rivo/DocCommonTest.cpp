// The Rivo common-parameter document: title, project and export records, the other module
// classes' records, the save-changes question, the axis units from the module's basic
// parameters, released data and printing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "ModuleConfig.h"
#include "RivoModuleFixture.h"
#include "TestBytes.h"
#include "foundation/ResourceText.h"
#include "mfc/Exception.h"
#include "mfc/Gdi.h"
#include "mfc/MessageBox.h"
#include "mfc/PrintInfo.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"
#include "rivo/grids/RivoCommParamGridWnd.h"
#include "testing/StandInHooks.h"

namespace {

using testsupport::I32At;
using testsupport::PutI32;
using testsupport::PutU16;
using testsupport::TypePrefixed;
using testsupport::U16At;

// An archive record whose every item differs from the defaults.
std::vector<BYTE> OwnRecord() {
    // The fields are packed without padding, so CommValue4 sits at byte 6. Eight words, one double
    // word and six positions give 16 + 4 + 24 = 44 bytes. Two positions are negative so that a
    // lost sign would show.
    std::vector<BYTE> b(44, 0);
    PutU16(b, 0, 1);    // CommSelect1
    PutU16(b, 2, 2);    // CommSelect3
    PutU16(b, 4, 1);    // CommSelect5
    PutI32(b, 6, 1000); // CommValue4
    PutU16(b, 10, 1);   // CommSelect6
    PutU16(b, 12, 1);   // CommSelect2
    PutU16(b, 14, 1);   // AxisSelect 0
    PutU16(b, 16, 2);   // AxisSelect 1
    PutU16(b, 18, 3);   // AxisSelect 2
    PutI32(b, 20, -5);  // AxisPositionA 0
    PutI32(b, 24, 6);   // AxisPositionA 1
    PutI32(b, 28, 7);   // AxisPositionA 2
    PutI32(b, 32, 8);   // AxisPositionB 0
    PutI32(b, 36, 9);   // AxisPositionB 1
    PutI32(b, 40, -10); // AxisPositionB 2
    return b;
}

// Fixture with a registered three-axis document. The type-to-class table is filled here because an
// import chooses its record layout from the class of the type word.
class RivoCommDocTest : public testing::Test {
  protected:
    static constexpr WORD kOwnType = 6;
    static constexpr WORD kClass1Type = 0x30;
    static constexpr WORD kClass2Type = 0x230;
    // Mapped to class 0 in SetUp. Such a record is read in the own 44-byte layout.
    static constexpr WORD kOtherClassType = 0x99;

    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        afxstandin::ClearMessageBoxes();
        config.AxisNum = 3;
        Info()->SetName("Rivo1");
        Info()->SetModuleType(kOwnType);
        Info()->SetModuleClass(kOwnType, 3);
        Info()->SetModuleClass(kClass1Type, 1);
        Info()->SetModuleClass(kClass2Type, 2);
        Info()->SetModuleClass(kOtherClassType, 0);
        doc.SetInterfacePtr(nullptr, &config);
        doc.SetModuleName("Rivo1");
    }
    CModuleBasicInfo* Info() { return config.GetModuleBasicInfo(); }
    // Must not be used after ReleaseParamMemory, since the pointer it dereferences is null from
    // then on.
    CRivoCommonParam& Data() { return *doc.GetAxisCommParameter(); }
    // Storing has a side effect: it also commits the working copy to the saved copy. A call in the
    // middle of a test therefore moves the state that a later No returns to.
    std::vector<BYTE> Store() {
        return testsupport::Store([&](CArchive& ar) { doc.Serialize(ar); });
    }
    // Runs an import and returns the bytes it left unread.
    ULONGLONG Import(const std::vector<BYTE>& bytes, int withType = 1) {
        ULONGLONG left = 0;
        testsupport::Load(bytes, [&](CArchive& ar) {
            // The version is fixed at 0x300 for all imports here; the tests vary the class and the
            // length instead.
            doc.SerializeFileExportImport(ar, withType, 0x300);
            left = ar.GetRemaining();
        });
        return left;
    }
    BOOL Legacy(const std::vector<BYTE>& bytes, WORD moduleClass) {
        // Starts as TRUE so that a FALSE can come only from the call itself.
        BOOL result = TRUE;
        testsupport::Load(bytes, [&](CArchive& ar) { result = doc.CopyLegacyData(ar, moduleClass, 0x300); });
        return result;
    }
    // What the saved copy holds, seen through a discarded edit.
    WORD SavedCommSelect1() {
        // The modified flag makes SaveModified ask, and the scripted No copies the saved data over
        // the working copy. Unsaved edits are gone afterwards and the document is unmodified, so
        // check those first.
        doc.SetModifiedFlag(TRUE);
        afxstandin::ScriptMessageBoxAnswer(IDNO);
        doc.SaveModified();
        return Data().GetCommSelect1();
    }

    // Declared ahead of the document so that it outlives it; the document keeps using this pointer
    // after registration.
    CModuleConfig config;
    CRivoCommParamDoc doc;
};

TEST_F(RivoCommDocTest, TitleKeepsTheKindTextBehindTheNewName) {
    // The text behind the last point is kept. "A.B.Common" loses "A.B", "Common" has no point and
    // is kept whole, and "Old." has nothing behind its point, which leaves "Renamed.".
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {
        {"Old.Common", "Renamed.Common"},
        {"A.B.Common", "Renamed.Common"},
        {"Common", "Renamed.Common"},
        {"Old.", "Renamed."},
    };
    Info()->SetName("Renamed");
    for (const Case& c : cases) {
        doc.SetTitle(c.before);
        doc.UpdateModuleName();
        EXPECT_EQ(doc.GetTitle(), CString(c.after)) << c.before;
        EXPECT_EQ(doc.GetModuleName(), CString("Renamed"));
    }
}

TEST_F(RivoCommDocTest, RegistrationTakesTheAxisCountAndUpdateFlagTheEditBit) {
    CRivoCommParamDoc fresh;
    // Before registration a document counts three axes; the configuration replaces that number.
    EXPECT_EQ(fresh.GetTotalAxisNum(), 3);
    fresh.SetUpdateFlag(1);
    EXPECT_TRUE(fresh.IsModified());
    // Without a configuration the flag stays within the document, and the tool's edit bit is not
    // called at all.
    EXPECT_EQ(Info()->GetEditBitCallCount(), 0);

    config.AxisNum = 2;
    fresh.SetInterfacePtr(nullptr, &config);
    EXPECT_EQ(fresh.GetTotalAxisNum(), 2);
    EXPECT_EQ(fresh.GetConfig(), &config);
    EXPECT_EQ(fresh.GetModuleConfig(), &config);
    fresh.SetUpdateFlag(1);
    EXPECT_EQ(Info()->GetEditBit(), 1);
    // Zero takes back both the modified state and the edit bit.
    fresh.SetUpdateFlag(0);
    EXPECT_FALSE(fresh.IsModified());
    EXPECT_EQ(Info()->GetEditBit(), 0);
}

TEST_F(RivoCommDocTest, ProjectRecordIsTheWorkingCopyIn44Bytes) {
    testsupport::Load(OwnRecord(), [&](CArchive& ar) { doc.Serialize(ar); });
    EXPECT_EQ(Data().GetCommValue4(), 1000u);
    EXPECT_EQ(Data().GetAxisPositionB(2), -10);
    // Storing what was loaded must give the same 44 bytes, which checks the offsets and widths of
    // all items in both directions.
    EXPECT_EQ(Store(), OwnRecord());

    // Storing commits the working copy: a later "No" comes back to it.
    Data().SetCommSelect1(0);
    const std::vector<BYTE> stored = Store();
    EXPECT_EQ(U16At(stored, 0), 0);
    Data().SetCommSelect1(1);
    // The working copy holds 1 at this point, so the 0 can come only from the copy committed by
    // the store.
    EXPECT_EQ(SavedCommSelect1(), 0);
}

TEST_F(RivoCommDocTest, ExportWritesNoTypeWord) {
    testsupport::Load(OwnRecord(), [&](CArchive& ar) { doc.Serialize(ar); });
    // The type flag is 1 here and still no word is written; the same flag makes an import expect
    // one.
    const std::vector<BYTE> exported =
        testsupport::Store([&](CArchive& ar) { doc.SerializeFileExportImport(ar, 1, 0x300); });
    EXPECT_EQ(exported, OwnRecord());
}

TEST_F(RivoCommDocTest, ImportReadsTheRecordOfTheWritersClass) {
    // Class 1: 56 bytes, CommSelect3 shifted, CommSelect5; nothing else is read.
    std::vector<BYTE> class1(56, 0xEE);
    // Nonzero values move up by one on the way in: 2 becomes 3 here, and 1 becomes 2 in the
    // short-record test. Zero stays zero.
    PutI32(class1, 0, 2); // shifted to 3
    PutU16(class1, 4, 1); // CommSelect5
    // Class 2: 40 bytes, as class 1 and CommSelect1 at 20.
    std::vector<BYTE> class2(40, 0xEE);
    PutI32(class2, 0, 0);  // stays 0
    PutU16(class2, 4, 1);  // CommSelect5
    PutU16(class2, 20, 1); // CommSelect1

    struct Case {
        WORD type;
        std::vector<BYTE> record;
        WORD commSelect1, commSelect3, commSelect5;
        DWORD commValue4;
    } cases[] = {
        {kClass1Type, class1, 0, 3, 1, 0xFFFFFFFF},
        {kClass2Type, class2, 1, 0, 1, 0xFFFFFFFF},
        {kOtherClassType, OwnRecord(), 1, 2, 1, 1000},
        {kOwnType, OwnRecord(), 1, 2, 1, 1000},
    };
    for (const Case& c : cases) {
        // Resets the working copy for each case, so a value left by the previous record cannot
        // make the next one pass.
        CRivoCommonParam defaults;
        doc.SetAxisCommParameter(&defaults);
        std::vector<BYTE> file = TypePrefixed(c.type, c.record);
        // Exactly this one byte must remain, which proves that each layout consumes its full
        // record and no more.
        file.push_back(0x77); // the next document's first byte
        EXPECT_EQ(Import(file), 1u) << c.type;
        EXPECT_EQ(Data().GetCommSelect1(), c.commSelect1) << c.type;
        EXPECT_EQ(Data().GetCommSelect3(), c.commSelect3) << c.type;
        EXPECT_EQ(Data().GetCommSelect5(), c.commSelect5) << c.type;
        EXPECT_EQ(Data().GetCommValue4(), c.commValue4) << c.type;
        // The axis selections exist in the own layout alone, so the other two classes leave the
        // default 0.
        EXPECT_EQ(Data().GetAxisSelect(0), c.type == kClass1Type || c.type == kClass2Type ? 0 : 1) << c.type;
    }
}

TEST_F(RivoCommDocTest, ImportWithoutTypeFlagReadsTheOwnRecord) {
    // With the flag at 0 the first two bytes belong to the record and are not taken as a type.
    EXPECT_EQ(Import(OwnRecord(), 0), 0u);
    EXPECT_EQ(Data().GetCommValue4(), 1000u);
}

// A short record of another class reads its missing bytes as zeros as long as it holds every
// byte the conversion uses: 6 for class 1, 22 for class 2.
TEST_F(RivoCommDocTest, ShortRecordsOfOtherClassesImportUpToTheLastByteUsed) {
    struct Case {
        WORD moduleClass;
        size_t length;
        BOOL imported;
    } cases[] = {
        {1, 6, TRUE}, {1, 5, FALSE}, {2, 22, TRUE}, {2, 21, FALSE}, {1, 0, FALSE},
    };
    for (const Case& c : cases) {
        // Starts from values that differ from the defaults. A refused record must leave them, and
        // a converted one must replace even the items it does not carry.
        testsupport::Load(OwnRecord(), [&](CArchive& ar) { doc.Serialize(ar); });
        std::vector<BYTE> record(c.length, 0);
        // The four-byte write would run past the end of the empty record.
        if (c.length >= 4)
            PutI32(record, 0, 1); // CommSelect3 2
        const BOOL result = Legacy(record, c.moduleClass);
        EXPECT_EQ(result, c.imported) << c.moduleClass << " " << c.length;
        if (c.imported) {
            EXPECT_EQ(Data().GetCommSelect3(), 2) << c.length;
            EXPECT_EQ(Data().GetCommSelect5(), 0) << c.length;
            EXPECT_EQ(Data().GetCommSelect1(), 0) << c.length; // class 2's byte 20 read as zero
            // The 1000 loaded beforehand is gone: the conversion starts from defaults and does not
            // merge into the current values.
            EXPECT_EQ(Data().GetCommValue4(), 0xFFFFFFFFu) << c.length;
        } else {
            EXPECT_EQ(Store(), OwnRecord()) << c.length;
            EXPECT_EQ(SavedCommSelect1(), 1) << c.length;
        }
    }
}

TEST_F(RivoCommDocTest, RecordThatEndsEarlyThrowsAndChangesNothing) {
    testsupport::Load(OwnRecord(), [&](CArchive& ar) { doc.Serialize(ar); });
    // One byte short of the 44-byte record, so the failure comes at the last field.
    std::vector<BYTE> shortOwn(43, 0);
    EXPECT_THROW(testsupport::Load(shortOwn, [&](CArchive& ar) { doc.Serialize(ar); }), CArchiveException);
    EXPECT_THROW(Import(TypePrefixed(kClass2Type, std::vector<BYTE>(21, 0))), CArchiveException);
    EXPECT_THROW(Import(TypePrefixed(kClass1Type, std::vector<BYTE>(5, 0))), CArchiveException);
    // Class 0 means the own layout, where 43 bytes are too few. The direct call reports this by
    // FALSE, unlike the throwing calls above.
    EXPECT_FALSE(Legacy(std::vector<BYTE>(43, 0), 0));
    // One comparison covers all four failures, since none of them may have altered the working
    // copy.
    EXPECT_EQ(Store(), OwnRecord());
    EXPECT_EQ(SavedCommSelect1(), 1);
}

TEST_F(RivoCommDocTest, SaveQuestionYesCommitsNoRestoresCancelKeeps) {
    // Sets the modified state and the tool's edit bit together; the end of the test relies on that
    // bit.
    doc.SetUpdateFlag(1);
    Data().SetCommSelect1(1);
    afxstandin::ScriptMessageBoxAnswer(IDCANCEL);
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Data().GetCommSelect1(), 1);
    ASSERT_EQ(afxstandin::GetShownMessageBoxes().size(), 1u);
    EXPECT_EQ(afxstandin::GetShownMessageBoxes()[0].text, LoadResourceText(13123));
    EXPECT_EQ(afxstandin::GetShownMessageBoxes()[0].type, static_cast<UINT>(MB_YESNOCANCEL));

    afxstandin::ScriptMessageBoxAnswer(IDNO);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_FALSE(doc.IsModified());
    // No commit has happened yet, so No goes back to the default 0.
    EXPECT_EQ(Data().GetCommSelect1(), 0);

    Data().SetCommSelect1(1);
    doc.SetModifiedFlag(TRUE);
    afxstandin::ScriptMessageBoxAnswer(IDYES);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_FALSE(doc.IsModified());
    // The helper makes an edit-free question and answers No, so the 1 must be what Yes committed.
    EXPECT_EQ(SavedCommSelect1(), 1);
    // The edit bit is the tool's: the question leaves it set.
    EXPECT_EQ(Info()->GetEditBit(), 1);

    // Empties the list of shown boxes, so that finding it empty afterwards proves that an
    // unmodified document asks nothing.
    afxstandin::ClearMessageBoxes();
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_TRUE(afxstandin::GetShownMessageBoxes().empty());
}

// Both the own layout and the other classes' records reach the saved copy: a "No" to the next
// question discards only what was edited after the import.
TEST_F(RivoCommDocTest, ImportThenNoKeepsTheImport) {
    std::vector<BYTE> class2(40, 0);
    PutU16(class2, 20, 1); // CommSelect1
    for (const std::vector<BYTE>& file :
         {TypePrefixed(kOwnType, OwnRecord()), TypePrefixed(kOtherClassType, OwnRecord()),
          TypePrefixed(kClass2Type, class2)}) {
        CRivoCommonParam defaults;
        doc.SetAxisCommParameter(&defaults);
        // Commits the defaults to the saved copy. Without this, the CommSelect1 of 1 from the
        // previous file would still be there and hide an import that failed to reach it.
        Store();
        Import(file);
        // An edit after the import with a value found in none of the files, so its disappearance
        // shows that No was carried out.
        Data().SetCommValue4(5);
        EXPECT_EQ(SavedCommSelect1(), 1);
        EXPECT_NE(Data().GetCommValue4(), 5u);
    }
}

TEST_F(RivoCommDocTest, NothingTouchesReleasedData) {
    doc.ReleaseParamMemory();
    EXPECT_EQ(doc.GetAxisCommParameter(), nullptr);
    CRivoCommonParam param;
    doc.SetAxisCommParameter(&param);
    EXPECT_TRUE(Store().empty());
    // The 44 record bytes and the two of the type word all stay unread.
    EXPECT_EQ(Import(TypePrefixed(kOwnType, OwnRecord())), 46u);
    // A full 56-byte class 1 record, so the refusal is due to the released data and not to the
    // length.
    EXPECT_FALSE(Legacy(std::vector<BYTE>(56, 0), 1));
    doc.SetModifiedFlag(TRUE);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_TRUE(afxstandin::GetShownMessageBoxes().empty());
    CDC dc;
    CPrintInfo info;
    EXPECT_EQ(doc.GetPageCount(&dc, &info, 0), 0);
    doc.DoPrint(&dc, &info, 0);
    doc.EndPrint(&dc, &info);
    // Releasing a second time must do no harm.
    doc.ReleaseParamMemory();
}

// Collects the distinct non-empty texts drawn, so count gives 1 for a text however often it was
// printed.
std::set<std::string> PrintedTexts(const CDC& dc) {
    std::set<std::string> texts;
    for (const DrawRecord& r : dc.GetRecords())
        if (r.kind == DrawRecord::Text && !r.text.IsEmpty())
            texts.insert(r.text.str());
    return texts;
}

// The common items fit one page on a hidden print grid in the print font; whatever page the
// tool asks for, page 1 prints, and the tool's print information stays as it was.
TEST_F(RivoCommDocTest, PrintingLaysOutOnePageAndAlwaysPrintsTheFirst) {
    constexpr int kPrintGridId = 7200;
    Data().SetCommValue4(1234);
    CDC printer;
    printer.SetPrinting(TRUE);
    CPrintInfo info;
    // A page beyond the only one, to show that the request does not change what is printed.
    info.m_nCurPage = 3;
    EXPECT_EQ(doc.GetPageCount(&printer, &info, 0), 1);
    // The print grid is a child of the desktop window and is found by its identifier. EndPrint
    // destroys it, so this pointer may not be used after that call.
    auto* grid = dynamic_cast<CRivoCommParamGridWnd*>(CWnd::GetDesktopWindow()->GetDlgItem(kPrintGridId));
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->IsWindowVisible());
    EXPECT_EQ(grid->GetOwnerWnd(), nullptr);
    EXPECT_EQ(grid->StandardStyle().GetFont().GetSize(), 8) << "13129, the print font";
    EXPECT_EQ(grid->GetRowCount(), 15u);

    doc.DoPrint(&printer, &info, 0);
    // Printing works with page 1 internally, but the caller's page number must come back
    // unchanged.
    EXPECT_EQ(info.m_nCurPage, 3u);
    const std::set<std::string> printed = PrintedTexts(printer);
    EXPECT_EQ(printed.count("1234"), 1u) << "the working copy's value";
    EXPECT_EQ(printed.count(grid->GetValueRowCol(15, 1).str()), 1u) << "the last row is on page 1";
    // Print information is optional; a null pointer is accepted.
    doc.DoPrint(&printer, nullptr, 0);
    doc.EndPrint(&printer, &info);
    EXPECT_EQ(CWnd::GetDesktopWindow()->GetDlgItem(kPrintGridId), nullptr);
    EXPECT_FALSE(doc.IsModified());
}

// A print grid left over goes before a new one and with the document's data.
TEST_F(RivoCommDocTest, APrintGridLeftOverGoes) {
    CDC printer;
    printer.SetPrinting(TRUE);
    CPrintInfo info;
    ASSERT_EQ(doc.GetPageCount(&printer, &info, 0), 1);
    // Two counts without an EndPrint between them. The first grid has to go when the second is
    // made, or the search after the release would still find a window with that identifier.
    ASSERT_EQ(doc.GetPageCount(&printer, &info, 0), 1);
    doc.ReleaseParamMemory();
    EXPECT_EQ(CWnd::GetDesktopWindow()->GetDlgItem(7200), nullptr);
    EXPECT_EQ(doc.GetPageCount(&printer, &info, 0), 0) << "no data, no print grid";
    doc.DoPrint(&printer, &info, 0);
    EXPECT_TRUE(printer.GetRecords().empty());
}

TEST_F(RivoCommDocTest, SetAxisCommParameterWithNullDoesNothing) {
    testsupport::Load(OwnRecord(), [&](CArchive& ar) { doc.Serialize(ar); });
    // Null neither clears the data nor marks the document as modified.
    doc.SetAxisCommParameter(nullptr);
    EXPECT_EQ(Store(), OwnRecord());
    EXPECT_FALSE(doc.IsModified());
}

// The units come from the module's basic-parameter document at each call.
class RivoCommDocUnitsTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        // Registered first on purpose of the lookup test: a search that took the first module
        // instead of the document's own would return this one's units.
        other.Register(factory);
        module.Register(factory);
    }
    // Runs before the members are destroyed, so the factory is shut down while both modules still
    // exist.
    void TearDown() override { factory.DeInitialize(); }

    CRivoDuzozEvadModuleFactory factory;
    testsupport::RivoModule other{"RivoB", 3, 6, 0x300};
    testsupport::RivoModule module{"RivoA", 3, 6, 0x300};
};

TEST_F(RivoCommDocUnitsTest, UnitsOfTheModulesOwnAxes) {
    CRivoCommParamDoc& doc = *module.common;
    EXPECT_EQ(doc.GetBasicParamDocPtr(), module.param.get());
    ASSERT_NE(module.Axis(2), nullptr);
    module.Axis(0)->SetUnit(1);
    module.Axis(1)->SetUnit(2);
    module.Axis(2)->SetUnit(3);
    // Differs from the 1 given to the same axis of the module under test, so a mix-up of modules
    // changes the result.
    other.Axis(0)->SetUnit(2);
    EXPECT_EQ(doc.GetCommAxisUnit(0), 1u);
    EXPECT_EQ(doc.GetCommAxisUnit(1), 2u);
    EXPECT_EQ(doc.GetCommAxisUnit(2), 3u);
    // Axis numbers outside 0 to 2 give 0 instead of an error.
    EXPECT_EQ(doc.GetCommAxisUnit(3), 0u);
    EXPECT_EQ(doc.GetCommAxisUnit(-1), 0u);
    // Asked anew: a change in the basic parameters shows at once.
    module.Axis(0)->SetUnit(0);
    EXPECT_EQ(doc.GetCommAxisUnit(0), 0u);

    // Two axes: the third keeps what was remembered for it.
    module.param->GetAxisParameterData()->SetAxisNum(2);
    // The basic parameters no longer have axis 2, so this remembered value is what the getter
    // returns. The next call, for axis 3, lies outside the range and is ignored.
    doc.SetCommAxisUnit(2, 1);
    doc.SetCommAxisUnit(3, 2);
    EXPECT_EQ(doc.GetCommAxisUnit(2), 1u);
}

TEST_F(RivoCommDocUnitsTest, WithoutBasicParametersEveryUnitIsPulses) {
    CRivoCommParamDoc unregistered;
    unregistered.SetCommAxisUnit(0, 1);
    EXPECT_EQ(unregistered.GetBasicParamDocPtr(), nullptr);
    // The unit 1 set above is not used: with no basic-parameter document to be found, the answer
    // is 0.
    EXPECT_EQ(unregistered.GetCommAxisUnit(0), 0u);

    // Registered, but the module's basic-parameter document released its data.
    module.param->ReleaseParamMemory();
    module.common->SetCommAxisUnit(1, 2);
    // Here the basic-parameter document exists but has no axes to ask, so the remembered unit
    // counts, unlike in the unregistered case.
    EXPECT_EQ(module.common->GetCommAxisUnit(1), 2u);
}

} // namespace
