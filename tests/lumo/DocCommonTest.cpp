// The Lumo common-parameter document: the message to the tool's main window, the Bosk
// internal modules, project records by data version, export and import with conversion.
#include <gtest/gtest.h>

#include <vector>

#include "AbstractParamInterface.h"
#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "LumoTestTypes.h"
#include "ModuleConfig.h"
#include "TestBytes.h"
#include "lumo/docs/LumoAxisCommParamDoc.h"
#include "testing/StandInHooks.h"

namespace {

using testsupport::I32At;
using testsupport::kClass0Type;
using testsupport::kClass1Type;
using testsupport::kType13;
using testsupport::PutI32;
using testsupport::PutU16;
using testsupport::TypePrefixed;

// Each test gets a fresh configuration describing one two-axis module of type 13 at version 0x300.
// The documents are locals of the test bodies, so they are destroyed before this configuration,
// whose address they were given.
class LumoCommDocTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        // The message log and the message boxes are kept outside the fixture, so entries of an
        // earlier test would otherwise be counted here.
        afxstandin::ClearMessageLog();
        afxstandin::ClearMessageBoxes();
        config.AxisNum = 2;
        Info()->SetName("Lumo1");
        Info()->SetModuleType(kType13);
        Info()->SetVersion(0x300);
        // The typed imports depend on this table: the module's own type maps to class 2, and the
        // two other types to classes 0 and 1, whose records are converted.
        Info()->SetModuleClass(kType13, 2);
        Info()->SetModuleClass(kClass0Type, 0);
        Info()->SetModuleClass(kClass1Type, 1);
    }
    CModuleBasicInfo* Info() { return config.GetModuleBasicInfo(); }
    CLumoAxisCommonParam& Data(CLumoAxisCommParamDoc& d) { return *d.GetAxisCommParameter(); }
    std::vector<BYTE> Store(CLumoAxisCommParamDoc& d) {
        return testsupport::Store([&](CArchive& ar) { d.Serialize(ar); });
    }
    // Runs an import and returns the bytes it left unread.
    ULONGLONG Import(CLumoAxisCommParamDoc& d, const std::vector<BYTE>& bytes, int withType, int version) {
        // If the import throws, the exception passes through to the caller, which the test of
        // unreadable records relies on. The count is taken inside the callback, while the archive
        // is still open.
        ULONGLONG left = 0;
        testsupport::Load(bytes, [&](CArchive& ar) {
            d.SerializeFileExportImport(ar, withType, version);
            left = ar.GetRemaining();
        });
        return left;
    }
    // The value the saved copy holds, seen through a discarded edit.
    int SavedUpperLimit(CLumoAxisCommParamDoc& d) {
        // The flag has to be set first, because an unmodified document asks no question and
        // restores nothing. Answering No copies the saved values over the working copy, so
        // whatever a test reads after this call comes from the saved copy too.
        d.SetModifiedFlag(TRUE);
        afxstandin::ScriptMessageBoxAnswer(IDNO);
        d.SaveModified();
        return Data(d).GetCommonUpperLimit();
    }

    CModuleConfig config;
};

TEST_F(LumoCommDocTest, SetUpdateFlagTellsTheMainWindowTheTrackedParameter) {
    CLumoAxisCommParamDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    doc.SetModuleName("Lumo1");
    // This 1 is the value expected as lParam in both messages below. The second message follows
    // SetUpdateFlag(0) and still carries 1, so lParam is not the flag.
    Data(doc).SetCommonChoice6(1);
    doc.SetUpdateFlag(1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Info()->GetEditBit(), 1);
    EXPECT_EQ(config.GetAxisUnitEditBitCallCount(), 0) << "the common document has no axis units";

    doc.SetUpdateFlag(0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Info()->GetEditBit(), 0);

    const auto& log = afxstandin::GetMessageLog();
    ASSERT_EQ(log.size(), 2u) << "cleared as well as set";
    for (const auto& m : log) {
        EXPECT_EQ(m.target, AfxGetMainWnd());
        EXPECT_EQ(m.message, WM_COMM_PARAM_CHANGED);
        EXPECT_EQ(m.wParam, reinterpret_cast<WPARAM>(&config));
        EXPECT_EQ(m.lParam, 1);
        // The message is sent, not posted, so the main window has handled it before SetUpdateFlag
        // returns.
        EXPECT_FALSE(m.posted);
    }
}

TEST_F(LumoCommDocTest, RepaintSaveAnswersAndUnregisteredDocumentsSendNothing) {
    CLumoAxisCommParamDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    CView view;
    doc.AddView(&view);
    doc.SetModifiedFlag(TRUE);
    doc.OnRepaintView();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(view.GetUpdateCount(), 1);
    EXPECT_EQ(Info()->GetEditBitCallCount(), 0) << "repainting clears MFC's flag only";
    doc.SetModifiedFlag(TRUE);
    afxstandin::ScriptMessageBoxAnswer(IDYES);
    doc.SaveModified();
    doc.RemoveView(&view);

    // Without SetInterfacePtr there is no module whose edit bit could be set and no configuration
    // to put into a message. The document's own modified flag still works, and the module type is
    // still 13.
    CLumoAxisCommParamDoc lone;
    lone.SetUpdateFlag(1);
    EXPECT_TRUE(lone.IsModified());
    EXPECT_EQ(lone.GetModuleType(), 13u);
    // The log has been collecting since SetUp, so this also covers the repaint and the Yes answer
    // of the first document.
    EXPECT_TRUE(afxstandin::GetMessageLog().empty());
}

TEST_F(LumoCommDocTest, BoskInternalModuleHasNoChoiceTwo) {
    // The flag must be in the configuration before SetInterfacePtr, because registration is where
    // the choice goes from its initial 3 to 0.
    config.SetBoskInternalModule(1);
    CLumoAxisCommParamDoc doc;
    EXPECT_EQ(Data(doc).GetCommonChoice2(), 3);
    doc.SetInterfacePtr(nullptr, &config);
    EXPECT_EQ(Data(doc).GetCommonChoice2(), 0);
    EXPECT_FALSE(doc.IsModified());
    // The 5 is an edit to be thrown away. No brings back the saved copy, which would show 3 here
    // if registration had cleared the working copy alone.
    Data(doc).SetCommonChoice2(5);
    doc.SetModifiedFlag(TRUE);
    afxstandin::ScriptMessageBoxAnswer(IDNO);
    doc.SaveModified();
    EXPECT_EQ(Data(doc).GetCommonChoice2(), 0) << "the saved copy was cleared too";

    config.SetBoskInternalModule(0);
    CLumoAxisCommParamDoc other;
    other.SetInterfacePtr(nullptr, &config);
    EXPECT_EQ(Data(other).GetCommonChoice2(), 3);
}

TEST_F(LumoCommDocTest, RenameKeepsTheLastPartOfTheTitle) {
    CLumoAxisCommParamDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    EXPECT_EQ(doc.GetTitle(), "") << "registration sets no title";
    doc.SetTitle("Old.Name.Common");
    // Renaming changes the module's basic information; the document takes the new name over in
    // UpdateModuleName. What follows the last dot of the title is kept and all before it is
    // replaced, so "Old.Name.Common" becomes "Lumo2.Common".
    Info()->Rename("Lumo2");
    doc.UpdateModuleName();
    EXPECT_EQ(doc.GetTitle(), "Lumo2.Common");
    EXPECT_EQ(doc.GetModuleName(), "Lumo2");
    // A title without a dot counts as a last part as a whole, so the module name is put in front
    // of it.
    doc.SetTitle("Plain");
    doc.UpdateModuleName();
    EXPECT_EQ(doc.GetTitle(), "Lumo2.Plain");
}

TEST_F(LumoCommDocTest, ProjectRecordFollowsTheDataVersion) {
    // The values take four bytes each, so the sizes stand for six values at 0x300 and 0x301, seven
    // at 0x320, eight at 0x321 and ten at 0x427.
    const std::pair<int, size_t> cases[] = {{0x300, 24}, {0x301, 24}, {0x320, 28}, {0x321, 32}, {0x427, 40}};
    for (const auto& [version, size] : cases) {
        Info()->SetVersion(version);
        CLumoAxisCommParamDoc doc;
        doc.SetInterfacePtr(nullptr, &config);
        // 999 differs from the initial limit of 2147483647, so finding it at byte 8 proves the
        // position of the value and not just the length of the record.
        Data(doc).SetCommonUpperLimit(999);
        EXPECT_EQ(Store(doc).size(), size) << std::hex << version;
        EXPECT_EQ(I32At(Store(doc), 8), 999) << "the upper limit is the third value";
    }
    CLumoAxisCommParamDoc lone;
    EXPECT_EQ(Store(lone).size(), 24u) << "version 0x300 without a configuration";
}

TEST_F(LumoCommDocTest, ProjectRoundTripIntoAFreshDocument) {
    // At this version the record has its longest form in these tests, 40 bytes.
    Info()->SetVersion(0x427);
    CLumoAxisCommParamDoc a;
    a.SetInterfacePtr(nullptr, &config);
    Data(a).SetCommonChoice9(2);
    Data(a).SetCommonLowerLimit(-5);
    const std::vector<BYTE> bytes = Store(a);

    CLumoAxisCommParamDoc b;
    b.SetInterfacePtr(nullptr, &config);
    testsupport::Load(bytes, [&](CArchive& ar) { b.Serialize(ar); });
    EXPECT_FALSE(b.IsModified());
    EXPECT_EQ(Data(b).GetCommonChoice9(), 2);
    EXPECT_EQ(Store(b), bytes);
    // The upper limit was never changed in the first document, so the initial value is expected.
    // The call also discards the working copy, which is why the lower limit read next shows what
    // the load put into the saved copy.
    EXPECT_EQ(SavedUpperLimit(b), 2147483647);
    EXPECT_EQ(Data(b).GetCommonLowerLimit(), -5) << "the saved copy holds the loaded values";
}

TEST_F(LumoCommDocTest, ImportWithoutTypeUsesTheModulesVersion) {
    CLumoAxisCommParamDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    std::vector<BYTE> record(40, 0);
    PutI32(record, 8, 4321);
    // The caller passes 0x427, but six values of four bytes are read: 40 - 24 leaves 16 bytes.
    EXPECT_EQ(Import(doc, record, 0, 0x427), 16u) << "six values at the module's 0x300, not ten";
    EXPECT_EQ(Data(doc).GetCommonUpperLimit(), 4321);
    EXPECT_EQ(SavedUpperLimit(doc), 4321) << "the import brings the saved copy up to date";

    EXPECT_EQ(Import(doc, TypePrefixed(kType13, record), 1, 0x427), 0u)
        << "with a type: the caller's version";

    const std::vector<BYTE> exported =
        testsupport::Store([&](CArchive& ar) { doc.SerializeFileExportImport(ar, 1, 0x321); });
    EXPECT_EQ(exported.size(), 32u) << "an export with a type writes the caller's version and no type";
}

TEST_F(LumoCommDocTest, ImportConvertsTheRecordsOfTheOtherModuleClasses) {
    CLumoAxisCommParamDoc doc;
    doc.SetInterfacePtr(nullptr, &config);

    // The class 1 record has its own order of values: choice 2 comes first and the upper limit
    // stands at byte 16, not at 8. Four bytes more than the conversion needs are supplied, so
    // reading too far would show in the count: 60 - 56 = 4.
    std::vector<BYTE> record1(60, 0);
    PutI32(record1, 0, 5);    // CommonChoice2
    PutI32(record1, 16, 777); // CommonUpperLimit
    EXPECT_EQ(Import(doc, TypePrefixed(kClass1Type, record1), 1, 0x300), 4u) << "exactly 56 bytes";
    EXPECT_EQ(Data(doc).GetCommonChoice2(), 5);
    EXPECT_EQ(SavedUpperLimit(doc), 777);

    // Class 0 stores these choices as 16-bit values, and choice 2 is one higher than in the
    // document, so the 4 written here must arrive as 3. Of the 50 bytes, 44 are read and 6 remain.
    std::vector<BYTE> record0(50, 0);
    PutU16(record0, 0, 1); // CommonChoice1
    PutU16(record0, 2, 4); // CommonChoice2 + 1
    EXPECT_EQ(Import(doc, TypePrefixed(kClass0Type, record0), 1, 0x300), 6u) << "exactly 44 bytes";
    EXPECT_EQ(Data(doc).GetCommonChoice1(), 1);
    EXPECT_EQ(Data(doc).GetCommonChoice2(), 3);
    // The 777 of the previous import is gone: after a class 0 conversion the upper limit is back
    // at its initial value.
    EXPECT_EQ(SavedUpperLimit(doc), 2147483647);
}

TEST_F(LumoCommDocTest, ImportThatCannotBeReadLeavesTheDataAsTheyWere) {
    CLumoAxisCommParamDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    // Answering Yes puts 123 into both copies, so the checks below can tell a damaged working copy
    // from a damaged saved one.
    Data(doc).SetCommonUpperLimit(123);
    doc.SetModifiedFlag(TRUE);
    afxstandin::ScriptMessageBoxAnswer(IDYES);
    doc.SaveModified();
    const std::vector<BYTE> before = Store(doc);

    // Each record one byte short of the last byte its conversion reads (class 0 converts bytes
    // 0..3, class 1 bytes up to 39; the own record is 24 bytes at this version).
    const std::pair<WORD, size_t> cases[] = {{0, 3}, {1, 39}, {2, 20}, {9, 100}};
    for (const auto& c : cases) {
        const WORD moduleClass = c.first;
        const size_t size = c.second;
        BOOL ok = TRUE;
        // The filler is not zero, so a value taken over from a refused record would show up in the
        // comparison.
        testsupport::Load(std::vector<BYTE>(size, 0x5A),
                          [&](CArchive& ar) { ok = doc.CopyLegacyData(ar, moduleClass, 0x300); });
        EXPECT_FALSE(ok) << "class " << moduleClass;
        // The working copy has to be compared first. SavedUpperLimit restores it from the saved
        // copy and would hide a partly overwritten record.
        EXPECT_EQ(Store(doc), before) << "class " << moduleClass;
        EXPECT_EQ(SavedUpperLimit(doc), 123) << "class " << moduleClass;
    }
    // Through SerializeFileExportImport a short record ends in an archive exception, where
    // CopyLegacyData returns FALSE. Ten bytes cannot fill the 24 of version 0x300.
    EXPECT_THROW(Import(doc, std::vector<BYTE>(10, 0), 0, 0x300), CArchiveException);
    EXPECT_EQ(Store(doc), before);
}

TEST_F(LumoCommDocTest, ReleasedDocumentAnswersAsEmpty) {
    CLumoAxisCommParamDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    doc.ReleaseParamMemory();
    EXPECT_EQ(doc.GetAxisCommParameter(), nullptr);
    EXPECT_TRUE(Store(doc).empty());
    doc.SetUpdateFlag(1);
    EXPECT_TRUE(afxstandin::GetMessageLog().empty()) << "no value to report";
    CLumoAxisCommonParam other;
    // Passing a parameter object to a released document does not give it a new one.
    doc.SetAxisCommParameter(&other);
    EXPECT_EQ(doc.GetAxisCommParameter(), nullptr);
    // The document may close without a question, although SetUpdateFlag(1) was called after the
    // release.
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_TRUE(afxstandin::GetShownMessageBoxes().empty());
}

} // namespace
