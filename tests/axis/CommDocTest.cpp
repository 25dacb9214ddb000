// The Axis common-parameter document: the message that tells the tool's main window the first
// module-wide choice, the title, project records, export and import with conversion of the
// other module classes' records, the save-changes question and printing.
#include <gtest/gtest.h>

#include <vector>

#include "AbstractParamInterface.h"
#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "ModuleConfig.h"
#include "TestBytes.h"
#include "axis/docs/AxisCommParamDoc.h"
#include "grid/GridKit.h"
#include "mfc/Wnd.h"
#include "testing/StandInHooks.h"

namespace {

// The document's print grid is looked up by this id among the children of the desktop window.
constexpr int kPrintGridId = 7200;

using testsupport::I32At;
using testsupport::PutI32;
using testsupport::PutU16;
using testsupport::TypePrefixed;

// The document keeps a working copy, reached through Data(), and a saved copy. SaveModified
// answered with Yes copies working to saved, with No it copies back, and the helpers use this to
// reach the saved side. SetUp links the document to a configuration whose version sets the record
// length and whose type table tells an import which conversion to use.
class AxisCommDocTest : public testing::Test {
  protected:
    // SetUp registers these types with their module classes: 0x210 as class 1, 0x30 as 0, 0x130 as
    // 2 and 0x330 as 3. A typed import starts with such a type and picks its conversion by the
    // class.
    static constexpr WORD kOwnType = 0x210;
    static constexpr WORD kClass0Type = 0x30;
    static constexpr WORD kClass2Type = 0x130;
    static constexpr WORD kOtherClassType = 0x330;

    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        // Messages and message boxes are logged outside the fixture, so each test starts by
        // emptying both logs.
        afxstandin::ClearMessageLog();
        afxstandin::ClearMessageBoxes();
        config.AxisNum = 8;
        Info()->SetName("Axis1");
        Info()->SetModuleType(kOwnType);
        // At this version a record has nine values, or 36 bytes. Tests that need a longer one
        // raise the version.
        Info()->SetVersion(0x300);
        Info()->SetModuleClass(kOwnType, 1);
        Info()->SetModuleClass(kClass0Type, 0);
        Info()->SetModuleClass(kClass2Type, 2);
        Info()->SetModuleClass(kOtherClassType, 3);
        // Without this link the document sends no messages and cannot tell a record's type, as the
        // tests with an unlinked document show.
        doc.SetInterfacePtr(nullptr, &config);
    }
    CModuleBasicInfo* Info() { return config.GetModuleBasicInfo(); }
    // Not usable after ReleaseParamMemory, when the getter returns null.
    CAxisCommonParam& Data() { return *doc.GetAxisCommParameter(); }
    // Storing is not a pure read: it also commits the working copy to the saved one.
    std::vector<BYTE> Store() {
        return testsupport::Store([&](CArchive& ar) { doc.Serialize(ar); });
    }
    // Runs an import and returns the bytes it left unread.
    ULONGLONG Import(const std::vector<BYTE>& bytes, int withType, int version) {
        ULONGLONG left = 0;
        testsupport::Load(bytes, [&](CArchive& ar) {
            doc.SerializeFileExportImport(ar, withType, version);
            // Taken inside the callback, while the archive is still open. The number of bytes left
            // over shows exactly how long a record the import read.
            left = ar.GetRemaining();
        });
        return left;
    }
    // The first encoder's upper limit the saved copy holds, seen through a discarded edit.
    LONG SavedUpperLimit() {
        // SaveModified asks its question only when the flag is set. The answer No then overwrites
        // the working copy with the saved one, so other working values have to be checked before
        // this helper is called.
        doc.SetModifiedFlag(TRUE);
        afxstandin::ScriptMessageBoxAnswer(IDNO);
        doc.SaveModified();
        return Data().GetEncoderUpperLimit(0);
    }
    void Commit() {
        doc.SetModifiedFlag(TRUE);
        // The answer is queued first because the question is asked within SaveModified.
        afxstandin::ScriptMessageBoxAnswer(IDYES);
        doc.SaveModified();
    }

    // Declared before the document, so it is destroyed after it and the document's pointer stays
    // valid throughout.
    CModuleConfig config;
    CAxisCommParamDoc doc;
};

TEST_F(AxisCommDocTest, SetUpdateFlagSendsTheConfigurationAndTheFirstCommonChoice) {
    Data().SetCommonSelect1(1);
    // One call sets the document's modified flag and the module's edit bit, and sends the message.
    doc.SetUpdateFlag(1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Info()->GetEditBit(), 1);
    Data().SetCommonSelect1(0);
    doc.SetUpdateFlag(0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Info()->GetEditBit(), 0);

    const auto& log = afxstandin::GetMessageLog();
    ASSERT_EQ(log.size(), 2u) << "cleared as well as set";
    // The message carries the choice held at the time of each call: 1 for the first, 0 for the
    // second.
    const LPARAM expected[] = {1, 0};
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].target, AfxGetMainWnd());
        EXPECT_EQ(log[i].message, 0x49Au);
        EXPECT_EQ(log[i].wParam, reinterpret_cast<WPARAM>(&config));
        EXPECT_EQ(log[i].lParam, expected[i]);
        // A sent message is handled before SetUpdateFlag returns, so the main window has the new
        // choice by then.
        EXPECT_FALSE(log[i].posted) << "sent, not posted";
    }
}

TEST_F(AxisCommDocTest, WithoutConfigurationOnlyTheModifiedFlagIsSet) {
    // This document is never linked to a configuration, while the fixture's own one still is.
    CAxisCommParamDoc lone;
    lone.SetUpdateFlag(1);
    EXPECT_TRUE(lone.IsModified());
    lone.UpdateCmdWndWithMsg();
    EXPECT_TRUE(afxstandin::GetMessageLog().empty());
    // The fixture's module must not notice anything done to the unlinked document.
    EXPECT_EQ(Info()->GetEditBitCallCount(), 0);
    EXPECT_EQ(testsupport::Store([&](CArchive& ar) { lone.Serialize(ar); }).size(), 36u)
        << "version 0x300 without a configuration";
}

TEST_F(AxisCommDocTest, RepaintClearsTheFlagAndUpdatesTheViews) {
    CView view;
    doc.AddView(&view);
    doc.SetModifiedFlag(TRUE);
    doc.OnRepaintView();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(view.GetUpdateCount(), 1);
    EXPECT_EQ(Info()->GetEditBitCallCount(), 0) << "repainting clears MFC's flag only";
    EXPECT_TRUE(afxstandin::GetMessageLog().empty());
    // The view is local and the document outlives it, so it is detached before it goes out of
    // scope.
    doc.RemoveView(&view);
}

TEST_F(AxisCommDocTest, TitleIsTheModuleNameAndTheKind) {
    EXPECT_EQ(doc.GetTitle(), "Axis1.Common parameters");
    EXPECT_EQ(doc.GetModuleName(), "Axis1");
    Info()->Rename("Axis2");
    // The new name reaches the title and the document's stored name through UpdateModuleName,
    // called next.
    doc.UpdateModuleName();
    EXPECT_EQ(doc.GetTitle(), "Axis2.Common parameters");
    EXPECT_EQ(doc.GetModuleName(), "Axis2");
    EXPECT_EQ(doc.GetConfig(), &config);
    EXPECT_EQ(doc.GetModuleConfig(), &config);
}

TEST_F(AxisCommDocTest, ProjectRecordIsNineValuesBelow0x322) {
    // The four limits differ in size and sign, so two fields swapped in the record would be
    // noticed.
    Data().SetEncoderSelect1(0, 1);
    Data().SetEncoderSelect2(0, 1);
    Data().SetEncoderSelect1(1, 2);
    Data().SetEncoderUpperLimit(0, 1000);
    Data().SetEncoderLowerLimit(0, -1000);
    Data().SetEncoderUpperLimit(1, 2000);
    Data().SetEncoderLowerLimit(1, -2000);
    Data().SetCommonSelect1(1);
    Data().SetCommonSelect2(1); // not in the nine values
    // 0x321 is the last version before the record grows. CommonSelect2 is set but must not
    // lengthen the record here.
    for (int version : {0x300, 0x304, 0x321}) {
        Info()->SetVersion(version);
        const std::vector<BYTE> b = Store();
        ASSERT_EQ(b.size(), 36u) << std::hex << version;
        EXPECT_EQ(I32At(b, 0), 1);      // 0: EncoderSelect1, encoder 1
        EXPECT_EQ(I32At(b, 4), 1);      // 4: EncoderSelect2, encoder 1
        EXPECT_EQ(I32At(b, 8), 2);      // 8: EncoderSelect1, encoder 2
        EXPECT_EQ(I32At(b, 12), 0);     // 12: EncoderSelect2, encoder 2
        EXPECT_EQ(I32At(b, 16), 1000);  // 16: EncoderUpperLimit, encoder 1
        EXPECT_EQ(I32At(b, 20), -1000); // 20: EncoderLowerLimit, encoder 1
        EXPECT_EQ(I32At(b, 24), 2000);  // 24: EncoderUpperLimit, encoder 2
        EXPECT_EQ(I32At(b, 28), -2000); // 28: EncoderLowerLimit, encoder 2
        EXPECT_EQ(I32At(b, 32), 1);     // 32: CommonSelect1
    }
    // At four bytes a value these sizes mean ten values from 0x322, twelve at 0x427 and fourteen
    // at 0x441.
    const std::pair<int, size_t> later[] = {{0x322, 40}, {0x427, 48}, {0x441, 56}};
    for (const auto& [version, size] : later) {
        Info()->SetVersion(version);
        EXPECT_EQ(Store().size(), size) << std::hex << version;
    }
}

TEST_F(AxisCommDocTest, StoringCommitsAndLoadingGivesAnEqualUnmodifiedDocument) {
    // The nine values stored at 0x300 do not include CommonSelect4, so the round trip needs the
    // later version.
    Info()->SetVersion(0x441);
    Data().SetCommonSelect4(1);
    Data().SetEncoderLowerLimit(1, -5);
    const std::vector<BYTE> bytes = Store();
    EXPECT_EQ(Data().GetCommonSelect4(), 1u);
    // This edit is made to be thrown away. No brings back the saved copy, which holds the 1 only
    // if Store committed it.
    Data().SetCommonSelect4(0);
    doc.SetModifiedFlag(TRUE);
    afxstandin::ScriptMessageBoxAnswer(IDNO);
    doc.SaveModified();
    EXPECT_EQ(Data().GetCommonSelect4(), 1u) << "storing committed the working copy";

    CAxisCommParamDoc fresh;
    // The second document needs the same configuration, since its version decides how many values
    // are read.
    fresh.SetInterfacePtr(nullptr, &config);
    testsupport::Load(bytes, [&](CArchive& ar) { fresh.Serialize(ar); });
    EXPECT_FALSE(fresh.IsModified());
    EXPECT_EQ(fresh.GetAxisCommParameter()->GetCommonSelect4(), 1u);
    EXPECT_EQ(fresh.GetAxisCommParameter()->GetEncoderLowerLimit(1), -5);
    // Storing the loaded document again has to give the same bytes, which covers the fields not
    // checked one by one.
    EXPECT_EQ(testsupport::Store([&](CArchive& ar) { fresh.Serialize(ar); }), bytes);
}

TEST_F(AxisCommDocTest, ImportOfTheOwnTypeOrWithoutTypeReadsAtTheVersionArgument) {
    // Longer than the longest record used here, so the remainder tells the number of values read:
    // 60 - 40 = 20 for ten and 60 - 56 = 4 for fourteen.
    std::vector<BYTE> record(60, 0);
    PutI32(record, 16, 4321); // EncoderUpperLimit, encoder 1
    EXPECT_EQ(Import(record, 0, 0x322), 20u) << "ten values at the caller's 0x322, not nine at 0x300";
    EXPECT_EQ(SavedUpperLimit(), 4321) << "the import brings the saved copy up to date";
    // The type in front is consumed as well, so 60 - 36 = 24 bytes of the record itself are left.
    EXPECT_EQ(Import(TypePrefixed(kOwnType, record), 1, 0x300), 24u);
    EXPECT_EQ(Import(TypePrefixed(kOtherClassType, record), 1, 0x441), 4u)
        << "a class without a record of its own reads the own record";

    Info()->SetVersion(0x322);
    // The call passes 0x441, but the module is at 0x322, and ten values of four bytes make 40. A
    // type in front would make it longer.
    const std::vector<BYTE> exported =
        testsupport::Store([&](CArchive& ar) { doc.SerializeFileExportImport(ar, 1, 0x441); });
    EXPECT_EQ(exported.size(), 40u) << "an export writes the module's version and no type";
}

TEST_F(AxisCommDocTest, ImportConvertsTheRecordsOfClassesZeroAndTwo) {
    // Ten bytes more than the conversion consumes, so reading too much or too little changes the
    // remainder.
    std::vector<BYTE> record2(50, 0);
    PutI32(record2, 0, 1);     // 0: EncoderSelect1, encoder 1
    PutI32(record2, 4, 1);     // 4: EncoderSelect2, encoder 1
    PutI32(record2, 8, 777);   // 8: EncoderUpperLimit, encoder 1
    PutI32(record2, 12, -777); // 12: EncoderLowerLimit, encoder 1
    PutI32(record2, 16, 1);    // 16: CommonSelect1
    PutI32(record2, 28, 1);    // 28: CommonSelect2
    EXPECT_EQ(Import(TypePrefixed(kClass2Type, record2), 1, 0x300), 10u) << "exactly 40 bytes";
    EXPECT_EQ(Data().GetEncoderSelect1(0), 1u);
    EXPECT_EQ(Data().GetEncoderSelect2(0), 1u);
    EXPECT_EQ(Data().GetEncoderLowerLimit(0), -777);
    EXPECT_EQ(Data().GetCommonSelect1(), 1u);
    EXPECT_EQ(Data().GetCommonSelect2(), 1u);
    // The record describes one encoder, so the second gets the default mode 3 although the
    // record's unused bytes are zero.
    EXPECT_EQ(Data().GetEncoderSelect1(1), 3u) << "fields the record lacks take their defaults";
    EXPECT_EQ(SavedUpperLimit(), 777);
    EXPECT_FALSE(doc.IsModified());

    std::vector<BYTE> record0(50, 0);
    // The value takes bytes 2 and 3, unlike the four-byte fields of the record above.
    PutU16(record0, 2, 5); // 2: EncoderSelect1, encoder 1 (16 bits)
    EXPECT_EQ(Import(TypePrefixed(kClass0Type, record0), 1, 0x300), 6u) << "exactly 44 bytes";
    EXPECT_EQ(Data().GetEncoderSelect1(0), 5u);
    // The previous import had set this choice to 1, so 0 shows that no old value is left behind.
    // The limit of 777 gives way to its default in the same way.
    EXPECT_EQ(Data().GetCommonSelect1(), 0u) << "the whole record is replaced";
    EXPECT_EQ(SavedUpperLimit(), 2147483647);
}

TEST_F(AxisCommDocTest, ImportThatCannotBeReadChangesNothing) {
    Data().SetEncoderUpperLimit(0, 123);
    // The 123 has to be in the saved copy too, so that both copies can be checked after each
    // failed import.
    Commit();
    const std::vector<BYTE> before = Store();

    // Each record one byte short of the last byte its conversion reads: class 0 reads bytes
    // 2..3, class 2 up to byte 31, the own record is 36 bytes at 0x300.
    const std::pair<WORD, size_t> cases[] = {{0, 3}, {2, 31}, {1, 35}};
    for (const auto& [moduleClass, size] : cases) {
        // Starts as TRUE, so the FALSE expected below can come only from the call.
        BOOL ok = TRUE;
        // The filler is not zero, so bytes taken over from a record that breaks off would change
        // the stored result. No type stands in front, because the class is passed directly.
        testsupport::Load(std::vector<BYTE>(size, 0x5A),
                          [&](CArchive& ar) { ok = doc.CopyLegacyData(ar, moduleClass, 0x300); });
        EXPECT_FALSE(ok) << "class " << moduleClass;
        EXPECT_EQ(Store(), before) << "class " << moduleClass;
        EXPECT_EQ(SavedUpperLimit(), 123) << "class " << moduleClass;
    }
    // The same short class 2 record fails differently by this route: CopyLegacyData returns FALSE,
    // while the typed import throws.
    EXPECT_THROW(Import(TypePrefixed(kClass2Type, std::vector<BYTE>(31, 0)), 1, 0x300), CArchiveException)
        << "the typed import lets the tool see the failure";
    EXPECT_EQ(Store(), before);

    CAxisCommParamDoc lone;
    lone.GetAxisCommParameter()->SetEncoderUpperLimit(0, 55);
    // The record is complete at 36 bytes, so the exception is due to the missing configuration and
    // not to the length.
    std::vector<BYTE> typed = TypePrefixed(kOwnType, std::vector<BYTE>(36, 0));
    EXPECT_THROW(
        testsupport::Load(typed, [&](CArchive& ar) { lone.SerializeFileExportImport(ar, 1, 0x300); }),
        CArchiveException)
        << "without a module the type cannot be told";
    EXPECT_EQ(lone.GetAxisCommParameter()->GetEncoderUpperLimit(0), 55);
}

TEST_F(AxisCommDocTest, SaveModifiedAnswers) {
    // Changing the record does not set the modified flag by itself, so SaveModified has nothing to
    // ask yet.
    Data().SetCommonSelect2(1);
    EXPECT_TRUE(doc.SaveModified()) << "an unmodified document asks nothing";
    EXPECT_TRUE(afxstandin::GetShownMessageBoxes().empty());

    doc.SetModifiedFlag(TRUE);
    afxstandin::ScriptMessageBoxAnswer(IDCANCEL);
    // FALSE tells the caller not to go on, and the document stays modified so that the question
    // can come again.
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(afxstandin::GetShownMessageBoxes().size(), 1u);
    // The low four bits of the type hold the set of buttons; the icon and other options lie above
    // them.
    EXPECT_EQ(afxstandin::GetShownMessageBoxes()[0].type & 0xF, static_cast<UINT>(MB_YESNOCANCEL));
    EXPECT_EQ(Data().GetCommonSelect2(), 1u) << "Cancel keeps the working copy";

    afxstandin::ScriptMessageBoxAnswer(IDYES);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_FALSE(doc.IsModified());
    // Yes has just saved the 1. This 0 exists in the working copy alone, so No has to turn it back
    // into 1.
    Data().SetCommonSelect2(0);
    doc.SetModifiedFlag(TRUE);
    afxstandin::ScriptMessageBoxAnswer(IDNO);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Data().GetCommonSelect2(), 1u) << "Yes committed, No restored";
    // Saving or discarding clears the document's flag without going through SetUpdateFlag, so
    // neither the edit bit nor the main window is involved.
    EXPECT_EQ(Info()->GetEditBitCallCount(), 0);
    EXPECT_TRUE(afxstandin::GetMessageLog().empty());
}

TEST_F(AxisCommDocTest, PrintsThroughAHiddenGridWithoutMargins) {
    // One encoder hides rows 3, 4, 7, 8 and 12, and with no Bosk variant set rows 13 and 14 are
    // hidden as well.
    config.SetEncoderCount(1);
    CDC printer;
    printer.SetPrinting(TRUE);
    CPrintInfo info;
    // Counting the pages creates the print grid, which then stays until EndPrint. That is why it
    // can be examined between the two calls.
    EXPECT_GE(doc.GetPageCount(&printer, &info, 0), 1);
    auto* grid = dynamic_cast<CGXGridWnd*>(CWnd::GetDesktopWindow()->GetDlgItem(kPrintGridId));
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->IsWindowVisible());
    EXPECT_EQ(grid->GetRowCount(), 14u);
    EXPECT_EQ(grid->GetColCount(), 2u);
    for (ROWCOL row : {3u, 4u, 7u, 8u, 12u, 13u, 14u})
        EXPECT_TRUE(grid->IsRowHidden(row)) << row;
    EXPECT_FALSE(grid->IsRowHidden(5));
    // Starting at -1 shows that GetMargins really filled the values in: untouched, they would add
    // up to -4.
    int top = -1, left = -1, bottom = -1, right = -1;
    grid->GetParam()->GetProperties()->GetMargins(top, left, bottom, right);
    EXPECT_EQ(top + left + bottom + right, 0);
    // The mapping mode is already set after the page count, before anything is drawn.
    EXPECT_EQ(printer.GetMapMode(), MM_ANISOTROPIC);
    doc.DoPrint(&printer, &info, 0);
    doc.EndPrint(&printer, &info);
    // EndPrint destroys the grid, so the desktop window keeps no child with this id.
    EXPECT_EQ(CWnd::GetDesktopWindow()->GetDlgItem(kPrintGridId), nullptr);
}

TEST_F(AxisCommDocTest, ReleasedDocumentAnswersAsEmpty) {
    doc.ReleaseParamMemory();
    EXPECT_EQ(doc.GetAxisCommParameter(), nullptr);
    // Not even a header or default values are written, so the stored record is zero bytes long.
    EXPECT_TRUE(Store().empty());
    doc.SetUpdateFlag(1);
    EXPECT_TRUE(afxstandin::GetMessageLog().empty()) << "no value to report";
    CAxisCommonParam other;
    // Setting a record does not create a new one once the memory is released, so the getter still
    // returns null.
    doc.SetAxisCommParameter(&other);
    EXPECT_EQ(doc.GetAxisCommParameter(), nullptr);
    // TRUE lets closing go on, although there is no record left to save.
    EXPECT_TRUE(doc.SaveModified());
    CDC printer;
    CPrintInfo info;
    // Without data there is no page to print, whereas a document with data reports at least one.
    EXPECT_EQ(doc.GetPageCount(&printer, &info, 0), 0);
}

} // namespace
