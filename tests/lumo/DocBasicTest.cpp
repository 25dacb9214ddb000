// The Lumo basic-parameter document: registration, modified state, project records by data
// version, export and import of one axis with the other module classes' records.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "LumoTestTypes.h"
#include "ModuleConfig.h"
#include "TestBytes.h"
#include "foundation/ResourceText.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/docs/LumoAxisParameterDoc.h"
#include "testing/StandInHooks.h"

namespace {

using testsupport::I32At;
using testsupport::kClass0Type;
using testsupport::kClass1Type;
using testsupport::kType13;
using testsupport::PutI32;
using testsupport::PutU16;
using testsupport::TypePrefixed;

// Registered below under class 7, a class CopyLegacyData has no record layout for.
constexpr WORD kNoLayoutType = 0x77;

// The module is of type kType13, which is class 2, the family's own layout. An import that carries
// a type looks up its class in this table, and the class decides which record layout is read. Each
// test builds its own documents against the shared configuration.
class LumoParamDocTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        // The record of message boxes is kept outside the test object, and one test relies on
        // finding it empty.
        afxstandin::ClearMessageBoxes();
        // With two axes, index 2 is already outside the module although a document can hold four.
        config.AxisNum = 2;
        Info()->SetName("Lumo1");
        Info()->SetModuleType(kType13);
        Info()->SetVersion(0x300);
        Info()->SetModuleClass(kType13, 2);
        Info()->SetModuleClass(kClass0Type, 0);
        Info()->SetModuleClass(kClass1Type, 1);
        Info()->SetModuleClass(kNoLayoutType, 7);
    }
    CModuleBasicInfo* Info() { return config.GetModuleBasicInfo(); }
    // Dereferences without a check, so it must not be used on a document whose data has been
    // released.
    CLumoAxisBasicParam& Axis(CLumoAxisParameterDoc& d, int axis) {
        return *d.GetAxisParameterData()->GetAxis(axis);
    }

    // Storing is not a neutral look at the document: it also makes the working values the saved
    // ones, which changes what a later discard goes back to.
    std::vector<BYTE> Store(CLumoAxisParameterDoc& d) {
        return testsupport::Store([&](CArchive& ar) { d.Serialize(ar); });
    }
    // The type flag 1 and the version 0x455 are passed on purpose to differ from the module's
    // settings. An export must ignore both.
    std::vector<BYTE> Export(CLumoAxisParameterDoc& d, int axis) {
        return testsupport::Store([&](CArchive& ar) { d.SerializeFileExportImport(ar, axis, 1, 0x455); });
    }
    // Runs an import and returns the bytes it left unread.
    ULONGLONG Import(CLumoAxisParameterDoc& d, const std::vector<BYTE>& bytes, int axis, int withType,
                     int version) {
        ULONGLONG left = 0;
        testsupport::Load(bytes, [&](CArchive& ar) {
            d.SerializeFileExportImport(ar, axis, withType, version);
            // Read inside the callback, while the archive is still open. If the import throws, the
            // exception passes through and no count is returned.
            left = ar.GetRemaining();
        });
        return left;
    }

    // Documents hold a pointer to this object. As locals of a test body they are gone before it is
    // destroyed.
    CModuleConfig config;
};

TEST_F(LumoParamDocTest, ResourceLibraryIsCurrentForTheDocumentsLife) {
    const HINSTANCE before = AfxGetResourceHandle();
    // Cleared first, so that a matching handle inside the block can only have been set by the
    // document's constructor. Its destructor must put back what it found, here null.
    AfxSetResourceHandle(nullptr);
    {
        CLumoAxisParameterDoc doc;
        EXPECT_EQ(AfxGetResourceHandle(), GetResourceUtil()->GetResourceHandle());
    }
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);
    // The handle is process-wide state that other tests need.
    AfxSetResourceHandle(before);
}

TEST_F(LumoParamDocTest, IsDynamicallyCreatable) {
    CObject* object = RUNTIME_CLASS(CLumoAxisParameterDoc)->CreateObject();
    // CreateObject returns null for a class that is not declared dynamically creatable.
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CDocument)));
    delete object;
}

TEST_F(LumoParamDocTest, UnregisteredDocumentHoldsFourDefaultAxes) {
    CLumoAxisParameterDoc doc;
    EXPECT_EQ(doc.GetTotalAxisNum(), 4);
    EXPECT_EQ(doc.GetAxisParameterData()->GetAxisCount(), 4);
    EXPECT_EQ(doc.GetModuleType(), 5u);
    EXPECT_EQ(doc.GetParamView(), 1);
    EXPECT_EQ(doc.GetActiveAxisNum(), 0);
    EXPECT_EQ(doc.GetConfig(), nullptr);
    for (int axis = 0; axis < 4; ++axis)
        EXPECT_EQ(doc.GetValidDataFlag(axis), 1);
    // A 4-byte axis count and four records of 220 bytes, 884 bytes in all.
    EXPECT_EQ(Store(doc).size(), 4u + 4 * 220) << "without a configuration: version 0x300, unversioned";
}

TEST_F(LumoParamDocTest, RegistrationFollowsTheModule) {
    CLumoAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    EXPECT_EQ(doc.GetConfig(), &config);
    EXPECT_EQ(doc.GetTotalAxisNum(), 2);
    EXPECT_EQ(doc.GetAxisParameterData()->GetAxisCount(), 2);
    EXPECT_EQ(doc.GetModuleName(), "Lumo1");
    EXPECT_EQ(doc.GetTitle(), CString("Lumo1.") + LoadResourceText(6244));
    // Guards the title check above: a missing resource would yield an empty text on both sides and
    // still compare equal.
    EXPECT_FALSE(LoadResourceText(6244).IsEmpty());
    EXPECT_FALSE(doc.IsModified());

    // Registering again with a different axis count must resize the data already held, and six
    // axes are cut to four.
    config.AxisNum = 6;
    doc.SetInterfacePtr(nullptr, &config);
    EXPECT_EQ(doc.GetTotalAxisNum(), 4) << "a Lumo module has at most four axes";
    EXPECT_EQ(doc.GetAxisParameterData()->GetAxisCount(), 4);
}

TEST_F(LumoParamDocTest, SetUpdateFlagSetsTheToolsEditBits) {
    CLumoAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    // The first argument drives the modified flag and the module's edit bit; the second goes to
    // the axis-unit edit flag. The call counts show that clearing is reported just as setting is.
    doc.SetUpdateFlag(1, 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Info()->GetEditBit(), 1);
    EXPECT_EQ(Info()->GetEditBitCallCount(), 1);
    EXPECT_EQ(config.GetAxisUnitEditBit(), 1);
    EXPECT_EQ(config.GetAxisUnitEditFlag(), 0);
    EXPECT_EQ(config.GetAxisUnitEditBitCallCount(), 1);

    doc.SetUpdateFlag(0, 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Info()->GetEditBit(), 0);
    EXPECT_EQ(Info()->GetEditBitCallCount(), 2);
    EXPECT_EQ(config.GetAxisUnitEditBit(), 1) << "the axis-unit edit bit is always reported as 1";
    EXPECT_EQ(config.GetAxisUnitEditFlag(), 1);

    CLumoAxisParameterDoc lone;
    lone.SetUpdateFlag(1, 1);
    EXPECT_TRUE(lone.IsModified()) << "without a configuration only MFC's flag changes";
}

// The bytes one axis takes in a project record at a given data version.
struct VersionCase {
    int version;
    size_t recordSize;
};

TEST_F(LumoParamDocTest, ProjectRecordFollowsTheDataVersion) {
    const VersionCase cases[] = {{0x300, 220}, {0x301, 224}, {0x304, 232}, {0x455, 272}};
    for (const VersionCase& c : cases) {
        Info()->SetVersion(c.version);
        CLumoAxisParameterDoc doc;
        doc.SetInterfacePtr(nullptr, &config);
        // The two values are set on different axes so that both the tail of the first record and
        // the start of the second are checked.
        Axis(doc, 0).SetExtChoice28(1);
        Axis(doc, 1).SetSpeedLimit(12345);
        const std::vector<BYTE> bytes = Store(doc);
        // Stops the case on a wrong length, since the offsets read below assume it.
        ASSERT_EQ(bytes.size(), 4 + 2 * c.recordSize) << std::hex << c.version;
        EXPECT_EQ(I32At(bytes, 0), 2) << "the axis count first";
        // At 0x301 this is 4 + 224 + 28 = 256: the count, all of axis 0's record, then the offset
        // inside axis 1's.
        EXPECT_EQ(I32At(bytes, 4 + c.recordSize + 28), 12345)
            << "axis 1's speed limit at offset 28 of its record";
        if (c.version >= 0x301) {
            EXPECT_EQ(I32At(bytes, 4 + 220), 1) << "ExtChoice28 follows the base layout from 0x301";
        }
    }
}

TEST_F(LumoParamDocTest, ProjectRoundTripIntoAFreshDocument) {
    Info()->SetVersion(0x455);
    CLumoAxisParameterDoc a;
    a.SetInterfacePtr(nullptr, &config);
    Axis(a, 1).SetSpeedLimit(54321);
    Axis(a, 0).SetBasicValue19(5);
    Axis(a, 1).SetExtChoice37(1);
    // The source is marked modified, yet the document loaded from it must come out unmodified.
    a.SetUpdateFlag(1, 1);
    const std::vector<BYTE> bytes = Store(a);

    CLumoAxisParameterDoc b;
    b.SetInterfacePtr(nullptr, &config);
    testsupport::Load(bytes, [&](CArchive& ar) { b.Serialize(ar); });
    EXPECT_FALSE(b.IsModified());
    EXPECT_EQ(Axis(b, 1).GetSpeedLimit(), 54321);
    EXPECT_EQ(Axis(b, 0).GetBasicValue19(), 5);
    // Storing the loaded document again compares the stored fields of both axes, not only the
    // three read above.
    EXPECT_EQ(Store(b), bytes);

    // The load also set the saved copy: discarding later edits goes back to the loaded values.
    Axis(b, 1).SetSpeedLimit(1);
    b.SetModifiedFlag(TRUE);
    // The answer has to be queued before SaveModified asks. "No" discards the working values in
    // favour of the saved copy, and SaveModified still returns true so that closing can go on.
    afxstandin::ScriptMessageBoxAnswer(IDNO);
    EXPECT_TRUE(b.SaveModified());
    EXPECT_EQ(Axis(b, 1).GetSpeedLimit(), 54321);
}

TEST_F(LumoParamDocTest, StoringCommitsTheWorkingCopy) {
    CLumoAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    Axis(doc, 0).SetBiasSpeed(77);
    // Called only for its side effect. Had storing not updated the saved copy, the "No" below
    // would bring back the default instead of 77.
    Store(doc);
    doc.SetModifiedFlag(TRUE);
    afxstandin::ScriptMessageBoxAnswer(IDNO);
    doc.SaveModified();
    EXPECT_EQ(Axis(doc, 0).GetBiasSpeed(), 77);
}

TEST_F(LumoParamDocTest, FailedLoadChangesNothing) {
    CLumoAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    Axis(doc, 0).SetBiasSpeed(77);
    std::vector<BYTE> bytes = Store(doc);
    // The stored bytes hold 77 while the document now holds 88, so any part of the failed load
    // that got through would show.
    Axis(doc, 0).SetBiasSpeed(88);
    const std::vector<BYTE> before = Store(doc);
    // Cuts 444 bytes to 434. The count and axis 0's record take the first 224 and stay whole, so
    // the load fails inside axis 1. Reading straight into the document would by then have put 77
    // back into axis 0.
    bytes.resize(bytes.size() - 10);
    EXPECT_THROW(testsupport::Load(bytes, [&](CArchive& ar) { doc.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(Store(doc), before);
}

TEST_F(LumoParamDocTest, ExportWritesOneAxisOfTheWorkingCopyInTheModulesLayout) {
    CLumoAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    Axis(doc, 1).SetSpeedLimit(4242);
    const std::vector<BYTE> bytes = Export(doc, 1);
    ASSERT_EQ(bytes.size(), 220u) << "version 0x300 of the module, whatever the caller passed; no type";
    EXPECT_EQ(I32At(bytes, 28), 4242);

    // The version is looked up at each export, so a change after registration takes effect at
    // once.
    Info()->SetVersion(0x301);
    EXPECT_EQ(Export(doc, 1).size(), 224u);
    EXPECT_TRUE(Export(doc, 2).empty()) << "an axis the module does not have";
    EXPECT_TRUE(Export(doc, -1).empty());
    EXPECT_TRUE(Export(doc, 4).empty());
}

TEST_F(LumoParamDocTest, ImportOfTheOwnTypeReadsTheFamilysLayoutWithTheCallersVersion) {
    CLumoAxisParameterDoc source;
    source.SetInterfacePtr(nullptr, &config);
    Axis(source, 0).SetSpeedLimit(3131);
    Axis(source, 0).SetExtChoice28(1);
    // Raised only while the record is written, so that it has 224 bytes and includes ExtChoice28.
    // Going back to 0x300 afterwards makes the module's version differ from the one given to the
    // import.
    Info()->SetVersion(0x301);
    const std::vector<BYTE> record = Export(source, 0);
    Info()->SetVersion(0x300);

    CLumoAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    // Nothing left over means 224 bytes were read after the type. Following the module's 0x300
    // instead would read 220 and leave 4.
    EXPECT_EQ(Import(doc, TypePrefixed(kType13, record), 1, 1, 0x301), 0u);
    EXPECT_EQ(Axis(doc, 1).GetSpeedLimit(), 3131);
    EXPECT_EQ(Axis(doc, 1).GetExtChoice28(), 1);

    CLumoAxisParameterDoc plain;
    plain.SetInterfacePtr(nullptr, &config);
    EXPECT_EQ(Import(plain, record, 0, 0, 0x301), 0u) << "without a type the caller's version still decides";
    EXPECT_EQ(Axis(plain, 0).GetExtChoice28(), 1);

    // The import is saved data as well: "No" to the save question keeps it.
    plain.SetModifiedFlag(TRUE);
    afxstandin::ScriptMessageBoxAnswer(IDNO);
    plain.SaveModified();
    EXPECT_EQ(Axis(plain, 0).GetSpeedLimit(), 3131);
}

// Export files hold the record lengths of the module class that wrote them, which can be
// shorter than the record a reader asks for: a Rivo axis record is 148 bytes where the class-0
// reader asks for 176 and converts the first 144. Each imports when the file reaches the last
// byte its conversion reads, and fails, changing nothing, when it ends before that.
TEST_F(LumoParamDocTest, ShortRecordsOfOtherClassesImportWhenTheyHoldEveryConvertedByte) {
    // One record as another module class may have written it; length is what the file holds, not
    // what the reader asks for.
    struct Case {
        const char* what;
        WORD moduleClass;
        int version;
        size_t length;
        int speedLimitOffset; // where the record keeps the speed limit
    };
    const Case cases[] = {
        {"class 0, 148 bytes", 0, 0x300, 148, 22},
        {"class 1 at 0x303, its 238 bytes", 1, 0x303, 238, 56},
        {"class 1 at 0x311, its 258 bytes", 1, 0x311, 258, 56},
        {"class 2, the unversioned 220-byte record", 2, 0x300, 220, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLumoAxisParameterDoc doc;
        doc.SetInterfacePtr(nullptr, &config);
        std::vector<BYTE> record(c.length, 0);
        // Class 2 is the family's own layout, so its record is written by the axis class itself,
        // and the offset in the table is unused for it.
        if (c.moduleClass == 2)
            record = testsupport::Store([&](CArchive& ar) {
                CLumoAxisBasicParam r;
                r.SetSpeedLimit(4242);
                r.Serialize(ar);
            });
        else
            PutI32(record, c.speedLimitOffset, 4242);
        // For class 2 this also confirms that an axis serialized without a version takes 220
        // bytes.
        ASSERT_EQ(record.size(), c.length);
        BOOL ok = FALSE;
        testsupport::Load(record,
                          [&](CArchive& ar) { ok = doc.CopyLegacyData(ar, c.moduleClass, 1, c.version); });
        EXPECT_TRUE(ok);
        EXPECT_EQ(Axis(doc, 1).GetSpeedLimit(), 4242);

        // One byte short of the last converted byte: nothing changes.
        CLumoAxisParameterDoc other;
        other.SetInterfacePtr(nullptr, &config);
        const std::vector<BYTE> before = Export(other, 1);
        // The number of bytes up to the end of what is converted. The shortened records are thus
        // 143 bytes for class 0 and 219 for classes 1 and 2.
        const size_t used = c.moduleClass == 0   ? 144
                            : c.moduleClass == 2 ? c.length
                                                 : 220; // class 1 converts nothing between 220 and 254
        std::vector<BYTE> cut(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(used - 1));
        // The flag is still true from the complete record, so only this call returning false can
        // satisfy the check.
        testsupport::Load(cut,
                          [&](CArchive& ar) { ok = other.CopyLegacyData(ar, c.moduleClass, 1, c.version); });
        EXPECT_FALSE(ok);
        EXPECT_EQ(Export(other, 1), before);
    }
}

TEST_F(LumoParamDocTest, ImportedAxisSurvivesALaterEditThatIsDiscarded) {
    CLumoAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    std::vector<BYTE> record0(148, 0);
    PutI32(record0, 22, 250000); // SpeedLimit
    // 40000 does not fit a signed 16-bit value; read as one it would become -25536.
    PutU16(record0, 14, 40000);  // PulsePerRev
    Import(doc, TypePrefixed(kClass0Type, record0), 0, 1, 0x300);
    ASSERT_EQ(Axis(doc, 0).GetSpeedLimit(), 250000);

    // One edit overwrites an imported value, the other touches an axis that was not imported.
    // Discarding has to take them back to different states: the import for axis 0, the default of
    // 1 for axis 1.
    Axis(doc, 0).SetSpeedLimit(777);
    Axis(doc, 1).SetBiasSpeed(55);
    doc.SetModifiedFlag(TRUE);
    afxstandin::ScriptMessageBoxAnswer(IDNO);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(Axis(doc, 0).GetSpeedLimit(), 250000) << "the import stays";
    EXPECT_EQ(Axis(doc, 0).GetPulsePerRev(), 40000);
    EXPECT_EQ(Axis(doc, 1).GetBiasSpeed(), 1) << "the later edit goes";
}

TEST_F(LumoParamDocTest, ImportConvertsTheRecordsOfTheOtherModuleClasses) {
    CLumoAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);

    std::vector<BYTE> record0(176, 0);
    PutU16(record0, 0, 1);       // Unit
    // The class-0 record has a single time here, which must fill both the acceleration and the
    // deceleration.
    PutU16(record0, 6, 700);     // time 0: acceleration and deceleration
    PutU16(record0, 14, 40000);  // PulsePerRev, unsigned
    // The field starts at byte 22, which is not a multiple of 4, so the record is packed and is
    // filled by byte offset rather than through a struct.
    PutI32(record0, 22, 250000); // SpeedLimit
    // The whole 176-byte record is consumed although only its first 144 bytes are converted, which
    // keeps the archive in step for whatever follows.
    EXPECT_EQ(Import(doc, TypePrefixed(kClass0Type, record0), 0, 1, 0x300), 0u);
    EXPECT_EQ(Axis(doc, 0).GetUnit(), 1);
    EXPECT_EQ(Axis(doc, 0).GetAccTime(0), 700);
    EXPECT_EQ(Axis(doc, 0).GetDecTime(0), 700);
    EXPECT_EQ(Axis(doc, 0).GetPulsePerRev(), 40000);
    EXPECT_EQ(Axis(doc, 0).GetSpeedLimit(), 250000);

    std::vector<BYTE> record1(238, 0);
    PutI32(record1, 0, 2);     // Unit
    PutI32(record1, 56, 9999); // SpeedLimit
    PutI32(record1, 108, 27);  // ExtValue27
    EXPECT_EQ(Import(doc, TypePrefixed(kClass1Type, record1), 1, 1, 0x303), 0u) << "238 bytes at 0x303";
    EXPECT_EQ(Axis(doc, 1).GetUnit(), 2);
    EXPECT_EQ(Axis(doc, 1).GetSpeedLimit(), 9999);
    EXPECT_EQ(Axis(doc, 1).GetExtValue27(), 27);
    // The record is zero apart from the three fields set above, so this 1 is not a value copied
    // from it.
    EXPECT_EQ(Axis(doc, 1).GetBiasSpeed(), 1);
}

TEST_F(LumoParamDocTest, ClassOneRecordLengthFollowsTheFilesVersion) {
    // The length does not simply grow with the version: it reaches 254 at 0x307, is back to 250 at
    // 0x30F and rises again from 0x310. A plain "at least this version" test for each added field
    // would get this wrong.
    const std::pair<int, ULONGLONG> cases[] = {{0x303, 238}, {0x305, 246}, {0x306, 250}, {0x307, 254},
                                               {0x30F, 250}, {0x310, 254}, {0x314, 258}, {0x315, 262}};
    for (const auto& c : cases) {
        const int version = c.first;
        const ULONGLONG length = c.second;
        CLumoAxisParameterDoc doc;
        doc.SetInterfacePtr(nullptr, &config);
        // Longer than the longest record, 262 bytes, so that what remains reveals the length read:
        // 0x315 must leave 38.
        const std::vector<BYTE> bytes(300, 0);
        BOOL ok = FALSE;
        ULONGLONG left = 0;
        testsupport::Load(bytes, [&](CArchive& ar) {
            ok = doc.CopyLegacyData(ar, 1, 0, version);
            left = ar.GetRemaining();
        });
        EXPECT_TRUE(ok) << std::hex << version;
        EXPECT_EQ(300 - left, length) << std::hex << version;
    }
}

TEST_F(LumoParamDocTest, ImportThatCannotBeReadLeavesTheAxisAsItWas) {
    CLumoAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    Axis(doc, 0).SetSpeedLimit(6060);
    const std::vector<BYTE> before = Export(doc, 0);

    // Each case gives CopyLegacyData a record it cannot use: 100 bytes where class 0 converts 144,
    // 261 where class 1 at 0x315 reads 262, 200 where the own layout at 0x301 needs 224, and a
    // class with no layout at all.
    struct {
        const char* what;
        WORD moduleClass;
        int version;
        size_t bytes;
    } const cases[] = {
        {"class 0 record of 100 bytes", 0, 0x300, 100},
        {"class 1 record one byte short", 1, 0x315, 261},
        {"own record ends early", 2, 0x301, 200},
        {"a class without a layout", 7, 0x300, 400},
    };
    for (const auto& c : cases) {
        // The filler is not zero, so a partly converted record would change the axis visibly.
        const std::vector<BYTE> bytes(c.bytes, 0x5A);
        BOOL ok = TRUE;
        // CopyLegacyData reports a short record by returning false and lets no archive exception
        // out. The import built on it, tested further down, throws instead.
        testsupport::Load(bytes,
                          [&](CArchive& ar) { ok = doc.CopyLegacyData(ar, c.moduleClass, 0, c.version); });
        EXPECT_FALSE(ok) << c.what;
        EXPECT_EQ(Export(doc, 0), before) << c.what;
    }
    testsupport::Load(std::vector<BYTE>(50, 0), [&](CArchive& ar) {
        EXPECT_FALSE(doc.CopyLegacyData(ar, 7, 0, 0x300));
        EXPECT_EQ(ar.GetRemaining(), 50u) << "nothing is read for a class without a layout";
    });

    // Through the import: the type names a class whose record is cut short, and the archive
    // reports it; a class without a layout is passed over.
    EXPECT_THROW(Import(doc, TypePrefixed(kClass0Type, std::vector<BYTE>(100, 0x5A)), 0, 1, 0x300),
                 CArchiveException);
    EXPECT_EQ(Export(doc, 0), before);
    // Unlike the short record above, an unknown layout raises no exception, and the axis keeps its
    // values.
    Import(doc, TypePrefixed(kNoLayoutType, std::vector<BYTE>(300, 0x5A)), 0, 1, 0x300);
    EXPECT_EQ(Export(doc, 0), before);
    // A short record of the family's own layout fails the archive, again without a change.
    EXPECT_THROW(Import(doc, std::vector<BYTE>(100, 0x5A), 0, 0, 0x300), CArchiveException);
    EXPECT_EQ(Export(doc, 0), before);
}

TEST_F(LumoParamDocTest, ReleasedDocumentAnswersAsEmpty) {
    CLumoAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    // Marked modified first, so that SaveModified below has a reason to ask and must still stay
    // silent once the data is gone.
    doc.SetModifiedFlag(TRUE);
    // Frees the axis data but leaves the document usable: every call below has to cope with the
    // null data pointer.
    doc.ReleaseParamMemory();
    EXPECT_EQ(doc.GetAxisParameterData(), nullptr);
    EXPECT_EQ(doc.GetTotalAxisNum(), 0);
    EXPECT_TRUE(Store(doc).empty());
    EXPECT_TRUE(Export(doc, 0).empty());
    testsupport::Load(std::vector<BYTE>(300, 0), [&](CArchive& ar) {
        doc.Serialize(ar);
        EXPECT_FALSE(doc.CopyLegacyData(ar, 0, 0, 0x300));
        // Loading and converting both return before reading, so all 300 bytes are still there.
        EXPECT_EQ(ar.GetRemaining(), 300u);
    });
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_TRUE(afxstandin::GetShownMessageBoxes().empty()) << "nothing to keep or discard";
    // Values that no range lookup would be expected to leave by chance; a lookup without data must
    // not write to them.
    double lo = -1, hi = -1;
    doc.GetMinMaxRange(8, 0, lo, hi);
    EXPECT_EQ(lo, -1);
    EXPECT_EQ(doc.GetValidDataFlag(0), 1);
    CLumoMultiAxisBasicParam other;
    // Handing over new data does not bring a released document back to life.
    doc.SetAxisParameterData(&other);
    EXPECT_EQ(doc.GetAxisParameterData(), nullptr);
    EXPECT_FALSE(doc.AxisUnitChanged());
    // A second release must be accepted, with nothing left to free.
    doc.ReleaseParamMemory();
}

TEST_F(LumoParamDocTest, OwnMembers) {
    CLumoAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    CView view;
    doc.AddView(&view);
    int axis = 1;
    doc.SetActiveAxisNum(axis);
    EXPECT_EQ(doc.GetActiveAxisNum(), 1);
    // Changing the active axis notifies the attached views exactly once, with hint 0.
    EXPECT_EQ(view.GetUpdateCount(), 1);
    EXPECT_EQ(view.GetLastHint(), 0);
    // The view is declared after the document and so is destroyed before it; detaching it here
    // keeps the document from holding a view that is gone.
    doc.RemoveView(&view);

    CLumoMultiAxisBasicParam other;
    other.SetAxisCount(2);
    other.GetAxis(1)->SetTravelPerRev(777);
    doc.SetAxisParameterData(&other);
    EXPECT_EQ(Axis(doc, 1).GetTravelPerRev(), 777);
    // Null is ignored and the values taken over before stay in place.
    doc.SetAxisParameterData(nullptr);
    EXPECT_EQ(Axis(doc, 1).GetTravelPerRev(), 777);

    EXPECT_EQ(doc.GetAllAxisSet(59), 0);
    EXPECT_TRUE(doc.SetAllAxisSet(59, 1));
    EXPECT_EQ(doc.GetAllAxisSet(59), 1);
    // An item past 70 is still answered with true, but nothing is stored, so the return value does
    // not prove that the item exists.
    EXPECT_TRUE(doc.SetAllAxisSet(71, 1));
    EXPECT_EQ(doc.GetAllAxisSet(71), 0) << "items 0 to 70 only";

    doc.SetParamView(0);
    EXPECT_EQ(doc.GetParamView(), 0);
    EXPECT_FALSE(doc.AxisUnitChanged()) << "without a factory";
    // With no factory the axis-unit change stops before it reaches the configuration.
    EXPECT_EQ(config.GetAxisUnitEditBitCallCount(), 0);
    EXPECT_TRUE(doc.ParameterChanged(0)) << "without a factory nothing is to be told";
}

TEST_F(LumoParamDocTest, PrintsThroughAHiddenGridOfItsOwn) {
    CLumoAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    CDC dc;
    dc.SetPrinting(TRUE);
    CPrintInfo info;
    // DoPrint and EndPrint may arrive before any page count. With no print grid yet, they must do
    // nothing.
    doc.DoPrint(&dc, &info, 0);
    doc.EndPrint(&dc, &info);
    EXPECT_TRUE(dc.GetRecords().empty()) << "nothing to print before GetPageCount";

    // GetPageCount builds the grid that DoPrint then draws from, so a print run goes through page
    // count, drawing and EndPrint in that order.
    EXPECT_GE(doc.GetPageCount(&dc, &info, 0, 0x5), 1);
    EXPECT_GE(doc.GetPageCount(&dc, &info, 0, 0xF), 1) << "a second count replaces the print grid";
    info.m_nCurPage = 1;
    doc.DoPrint(&dc, &info, 0);
    // Drawing a page must leave the page number to the caller.
    EXPECT_EQ(info.m_nCurPage, 1u);
    doc.EndPrint(&dc, &info);
    // EndPrint may be called again after the print grid is gone.
    doc.EndPrint(&dc, &info);

    doc.ReleaseParamMemory();
    EXPECT_EQ(doc.GetPageCount(&dc, &info, 0, 0xF), 0) << "no data, no pages";
}

} // namespace
