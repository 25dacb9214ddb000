// The Axis basic-parameter document: registration, the tool's edit bits, project records by
// data version, export and import of one axis with the other module classes' records, the
// save-changes question and printing through the hidden grid.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "ModuleConfig.h"
#include "TestBytes.h"
#include "axis/data/MultiAxisBasicParam.h"
#include "axis/docs/AxisParameterDoc.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceText.h"
#include "mfc/Exception.h"
#include "mfc/Gdi.h"
#include "mfc/MessageBox.h"
#include "mfc/ModuleState.h"
#include "testing/StandInHooks.h"

namespace {

constexpr int kOwnRecord303 = 200; // an axis's record below the versioned layout
// The same record at data version 0x315, 20 bytes longer than the unversioned one.
constexpr int kOwnRecord315 = 220;

using testsupport::PutI32;
using testsupport::TypePrefixed;

// Copies the whole parameter image, so that two documents can be compared in one step across all
// axes.
std::vector<BYTE> Image(const CAxisParameterDoc& d) {
    const BYTE* image = d.GetAxisParameterData()->MakePLCImage();
    return std::vector<BYTE>(image, image + CMultiAxisBasicParam::kImageSize);
}

// A four-axis module of type 257 in class 1. Two further types are entered for classes 0 and 2,
// because a typed import finds the record layout through the class of the type in front of the
// record.
class AxisParamDocTest : public testing::Test {
  protected:
    static constexpr WORD kOwnType = 257;
    static constexpr WORD kClass0Type = 0x30;
    static constexpr WORD kClass2Type = 0x40;

    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        // Shown boxes are collected outside the fixture, so those of an earlier test must go
        // before a test counts its own.
        afxstandin::ClearMessageBoxes();
        config.AxisNum = 4;
        Info()->SetName("Axis1");
        Info()->SetModuleType(kOwnType);
        Info()->SetVersion(0x315);
        Info()->SetModuleClass(kOwnType, 1);
        Info()->SetModuleClass(kClass0Type, 0);
        Info()->SetModuleClass(kClass2Type, 2);
    }
    CModuleBasicInfo* Info() { return config.GetModuleBasicInfo(); }
    // Gives direct access to the working copy. Tests that need a modified document set the flag
    // themselves after an edit through it.
    static CAxisBasicParam& Axis(CAxisParameterDoc& d, int axis) {
        return *d.GetAxisParameterData()->GetAxis(axis);
    }
    static std::vector<BYTE> Store(CAxisParameterDoc& d) {
        return testsupport::Store([&](CArchive& ar) { d.Serialize(ar); });
    }
    static void Load(CAxisParameterDoc& d, const std::vector<BYTE>& bytes) {
        testsupport::Load(bytes, [&](CArchive& ar) { d.Serialize(ar); });
    }
    // Runs a typed import and returns the bytes it left unread.
    static ULONGLONG Import(CAxisParameterDoc& d, const std::vector<BYTE>& bytes, int axis, int version) {
        ULONGLONG left = 0;
        testsupport::Load(bytes, [&](CArchive& ar) {
            d.SerializeFileExportImport(ar, axis, 1, version);
            // Has to be read while the archive is open. Zero means that the import took exactly
            // the bytes of its record.
            left = ar.GetRemaining();
        });
        return left;
    }

    CModuleConfig config;
};

TEST_F(AxisParamDocTest, ResourceLibraryIsCurrentForTheDocumentsLife) {
    const HINSTANCE before = AfxGetResourceHandle();
    // Clearing the handle makes both steps visible: the constructor has to set the library's
    // handle, and the destructor has to put back the null found here.
    AfxSetResourceHandle(nullptr);
    {
        CAxisParameterDoc doc;
        EXPECT_EQ(AfxGetResourceHandle(), GetResourceUtil()->GetResourceHandle());
    }
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);
    // The handle is shared by the whole process, so later tests need the earlier one back.
    AfxSetResourceHandle(before);
}

TEST_F(AxisParamDocTest, IsDynamicallyCreatable) {
    // The object comes from the class's default constructor and belongs to the caller.
    CObject* object = RUNTIME_CLASS(CAxisParameterDoc)->CreateObject();
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CDocument)));
    delete object;
}

TEST_F(AxisParamDocTest, UnregisteredDocumentHoldsEightAxesOfType14) {
    CAxisParameterDoc doc;
    EXPECT_EQ(doc.GetTotalAxisNum(), 8);
    EXPECT_EQ(doc.GetAxisParameterData()->GetAxisCount(), 8);
    EXPECT_EQ(doc.GetModuleType(), 14);
    EXPECT_EQ(Axis(doc, 0).GetModuleType(), 14);
    EXPECT_EQ(doc.GetParamView(), 1);
    EXPECT_EQ(doc.GetActiveAxisNum(), 0);
    EXPECT_EQ(doc.GetConfig(), nullptr);
    EXPECT_FALSE(doc.IsStdDizAzuzModule());
    EXPECT_FALSE(doc.IsMotionModule());
    for (int axis = 0; axis < 8; ++axis)
        EXPECT_TRUE(doc.GetValidDataFlag(axis));
    // The count takes 4 bytes and the axes 8 * 200, so 1604 bytes in all.
    EXPECT_EQ(Store(doc).size(), 4u + 8 * kOwnRecord303)
        << "without a configuration: version 0x300, unversioned";
    // The two notices differ without a factory: the unit notice reports failure, while the
    // parameter notice counts as done.
    EXPECT_FALSE(doc.AxisUnitChanged()) << "no factory";
    EXPECT_TRUE(doc.ParameterChanged(0)) << "nothing to tell without a factory";
}

TEST_F(AxisParamDocTest, RegistrationRebuildsTheAxesForTheModule) {
    CAxisParameterDoc doc;
    // The configuration alone is enough to register; the factory may be null. The axis count drops
    // from the default eight to the configuration's four.
    doc.SetInterfacePtr(nullptr, &config);
    EXPECT_EQ(doc.GetConfig(), &config);
    EXPECT_EQ(doc.GetTotalAxisNum(), 4);
    EXPECT_EQ(doc.GetAxisParameterData()->GetAxisCount(), 4);
    EXPECT_EQ(doc.GetModuleType(), 257);
    // Type 257's own defaults.
    EXPECT_EQ(Axis(doc, 3).GetSpeedLimit(), 20000000);
    EXPECT_EQ(Axis(doc, 3).GetPulsePerRev(), 524288);
    EXPECT_EQ(doc.GetModuleName(), "Axis1");
    // Backs up the title check below, which would prove no more than the module name if this text
    // were empty.
    EXPECT_FALSE(LoadResourceText(6244).IsEmpty());
    EXPECT_EQ(doc.GetTitle(), CString("Axis1.") + LoadResourceText(6244));
    EXPECT_FALSE(doc.IsModified());

    Axis(doc, 1).SetSpeedLimit(1234);
    // Registering again must not rebuild the axes, or axis 1 would be back at its default of
    // 20000000.
    doc.SetInterfacePtr(nullptr, &config);
    EXPECT_EQ(Axis(doc, 1).GetSpeedLimit(), 1234) << "the same configuration keeps the data";

    // The count is capped: 12 axes in the configuration give 8 in the document. Axes 4 to 7 are
    // added behind the four already held.
    config.AxisNum = 12;
    doc.SetInterfacePtr(nullptr, &config);
    EXPECT_EQ(doc.GetTotalAxisNum(), 8) << "an Axis module has at most eight axes";
    EXPECT_EQ(doc.GetAxisParameterData()->GetAxisCount(), 8);
    EXPECT_EQ(Axis(doc, 1).GetSpeedLimit(), 1234) << "growing keeps the axes held";

    // The flags are set after registration and show at once, so the document asks its
    // configuration each time instead of keeping a copy.
    config.SetStdDizAzuzModule(TRUE);
    config.SetMotionModule(TRUE);
    EXPECT_TRUE(doc.IsStdDizAzuzModule());
    EXPECT_FALSE(doc.IsBoskStdDizAzuzModule());
    EXPECT_TRUE(doc.IsMotionModule());
}

TEST_F(AxisParamDocTest, SetUpdateFlagSetsTheToolsEditBits) {
    CAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    // The first argument drives the document's modified state and the module's edit bit; the
    // second sets the unit edit flag. The calls (1, 0) and (0, 1) show that the two are
    // independent.
    doc.SetUpdateFlag(1, 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Info()->GetEditBit(), 1);
    EXPECT_EQ(config.GetAxisUnitEditBit(), 1);
    EXPECT_EQ(config.GetAxisUnitEditFlag(), 0);
    doc.SetUpdateFlag(0, 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Info()->GetEditBit(), 0);
    EXPECT_EQ(config.GetAxisUnitEditFlag(), 1);

    // Without a configuration there are no tool bits to set, but the document's own modified state
    // still follows.
    CAxisParameterDoc lone;
    lone.SetUpdateFlag(1, 1);
    EXPECT_TRUE(lone.IsModified());
}

TEST_F(AxisParamDocTest, WorkingCopyIsSetFromAnotherObjectAndReleased) {
    CAxisParameterDoc doc;
    CMultiAxisBasicParam other;
    other.GetAxis(2)->SetManualSpeed1(777);
    // The values are copied into the document's working copy. A null argument leaves that copy as
    // it is, so 777 is still there afterwards.
    doc.SetAxisParameterData(&other);
    EXPECT_EQ(Axis(doc, 2).GetManualSpeed1(), 777);
    doc.SetAxisParameterData(nullptr);
    EXPECT_EQ(Axis(doc, 2).GetManualSpeed1(), 777);

    int active = 3;
    doc.SetActiveAxisNum(active);
    EXPECT_EQ(doc.GetActiveAxisNum(), 3);

    // From here on the data pointer is null, and every later call has to cope with that: storing
    // writes not even a count, and the save question lets the caller go on.
    doc.ReleaseParamMemory();
    EXPECT_EQ(doc.GetAxisParameterData(), nullptr);
    EXPECT_EQ(doc.GetTotalAxisNum(), 0);
    EXPECT_TRUE(doc.GetValidDataFlag(0)) << "nothing is read of released data";
    EXPECT_TRUE(Store(doc).empty());
    EXPECT_TRUE(doc.SaveModified());
}

struct ArchiveCase {
    int version;
    // Zero means that the size is not checked for this version.
    size_t size;
};

TEST_F(AxisParamDocTest, ProjectRecordFollowsTheDataVersion) {
    const ArchiveCase cases[] = {
        {0x303, 4 + 8 * kOwnRecord303}, // count, then each axis unversioned
        {0x304, 0},                     // the versioned layout from here on
        {0x315, 4 + 8 * kOwnRecord315},
    };
    // Keeps each version's size, so that the records on either side of the layout change can be
    // compared after the loop.
    std::vector<size_t> sizes;
    for (const ArchiveCase& c : cases) {
        config.AxisNum = 8;
        Info()->SetVersion(c.version);
        CAxisParameterDoc doc;
        doc.SetInterfacePtr(nullptr, &config);
        // A different value for each axis makes a swapped or skipped axis show up in the image
        // comparison.
        for (int axis = 0; axis < 8; ++axis)
            Axis(doc, axis).SetSpeedLimit(1000 + axis);
        doc.SetModifiedFlag(TRUE);
        const std::vector<BYTE> bytes = Store(doc);
        if (c.size != 0) {
            EXPECT_EQ(bytes.size(), c.size) << std::hex << c.version;
        }
        EXPECT_EQ(testsupport::I32At(bytes, 0), 8);
        sizes.push_back(bytes.size());

        CAxisParameterDoc loaded;
        loaded.SetInterfacePtr(nullptr, &config);
        Load(loaded, bytes);
        EXPECT_EQ(Image(loaded), Image(doc)) << std::hex << c.version;
        EXPECT_FALSE(loaded.IsModified());
        // Loading has to replace the saved copy along with the working copy. Answering No to this
        // edit brings back the saved value: 1000 if the load reached it, 20000000 if it still held
        // the type's defaults.
        Axis(loaded, 0).SetSpeedLimit(5);
        // The answer must be waiting before SaveModified() asks.
        afxstandin::ScriptMessageBoxAnswer(IDNO);
        loaded.SetModifiedFlag(TRUE);
        loaded.SaveModified();
        EXPECT_EQ(Axis(loaded, 0).GetSpeedLimit(), 1000) << "the loaded data are the saved copy";
    }
    EXPECT_NE(sizes[0], sizes[1]) << "0x304 is the first version of the versioned layout";
}

TEST_F(AxisParamDocTest, FailedLoadChangesNothing) {
    CAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    Axis(doc, 0).SetSpeedLimit(4321);
    std::vector<BYTE> bytes = Store(doc);
    // The stored bytes hold 4321 and the working copy 99, so the two can be told apart after the
    // failure.
    Axis(doc, 0).SetSpeedLimit(99);
    // With one byte gone, the load fails at the very end, when axis 0 has long been read. That 99
    // survives shows that nothing reaches the working copy until the whole record is in.
    bytes.resize(bytes.size() - 1);
    EXPECT_THROW(Load(doc, bytes), CArchiveException);
    EXPECT_EQ(Axis(doc, 0).GetSpeedLimit(), 99);

    // The record is a bare count, and the document must still hold its four axes afterwards.
    std::vector<BYTE> nine(4);
    PutI32(nine, 0, 9); // a count beyond eight axes
    EXPECT_THROW(Load(doc, nine), CArchiveException);
    EXPECT_EQ(doc.GetAxisParameterData()->GetAxisCount(), 4);
}

TEST_F(AxisParamDocTest, ExportWritesTheOwnRecordWithoutType) {
    CAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    Axis(doc, 2).SetSpeedLimit(2468);
    // The version passed here is 0x300, yet the record has the 220 bytes of 0x315: an export goes
    // by the module's own version.
    const std::vector<BYTE> bytes =
        testsupport::Store([&](CArchive& ar) { doc.SerializeFileExportImport(ar, 2, 1, 0x300); });
    EXPECT_EQ(bytes.size(), static_cast<size_t>(kOwnRecord315)) << "the module's version, no type";

    CAxisParameterDoc other;
    other.SetInterfacePtr(nullptr, &config);
    // An import expects the type word that the export leaves out, so the test puts it in front.
    // The record of axis 2 may go to another axis; here it lands in axis 1 and leaves axis 0 at
    // its default.
    EXPECT_EQ(Import(other, TypePrefixed(kOwnType, bytes), 1, 0x315), 0u);
    EXPECT_EQ(Axis(other, 1).GetSpeedLimit(), 2468);
    EXPECT_EQ(Axis(other, 0).GetSpeedLimit(), 20000000);

    // Axes 0 to 3 are held, so 4 is the first index outside. It writes nothing and does not throw.
    const std::vector<BYTE> none =
        testsupport::Store([&](CArchive& ar) { doc.SerializeFileExportImport(ar, 4, 1, 0x300); });
    EXPECT_TRUE(none.empty()) << "axis 4 is not held";
}

struct LegacyCase {
    const char* what;
    WORD type;
    int version;
    size_t size;
    // Byte offset of the speed limit in this class's record, not counting the type word.
    size_t speedLimitAt;
};

TEST_F(AxisParamDocTest, ImportReadsAnotherClasssRecordAtItsLength) {
    const LegacyCase cases[] = {
        {"class 2 at 0x307: 272 - 8 bytes", kClass2Type, 0x307, 264, 28},
        {"class 2 at 0x315: 272 bytes", kClass2Type, 0x315, 272, 28},
        {"class 2 below 0x304: 272 - 24 bytes", kClass2Type, 0x303, 248, 28},
        {"class 0: 176 bytes", kClass0Type, 0x315, 176, 22},
    };
    for (const LegacyCase& c : cases) {
        CAxisParameterDoc doc;
        doc.SetInterfacePtr(nullptr, &config);
        // The record is zero apart from the speed limit, so 31415 can arrive only if the field is
        // read at the right offset.
        std::vector<BYTE> record(c.size, 0);
        PutI32(record, c.speedLimitAt, 31415);
        std::vector<BYTE> bytes = TypePrefixed(c.type, record);
        bytes.push_back(0xEE); // the next record's first byte
        // Exactly the extra byte must be left over. A wrong record length would leave more, or run
        // into the next record and throw off everything after it in the file.
        EXPECT_EQ(Import(doc, bytes, 1, c.version), 1u) << c.what;
        EXPECT_EQ(Axis(doc, 1).GetSpeedLimit(), 31415) << c.what;
        EXPECT_EQ(Axis(doc, 0).GetSpeedLimit(), 20000000) << c.what;
    }
}

TEST_F(AxisParamDocTest, ImportedAxisIsKeptByALaterNo) {
    CAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    // A class 0 record has 176 bytes with the speed limit at byte 22, as in the cases above.
    std::vector<BYTE> record(176, 0);
    PutI32(record, 22, 27182);
    Import(doc, TypePrefixed(kClass0Type, record), 0, 0x315);
    // The edit comes after the import and on another axis, so that No can be seen to undo the one
    // and keep the other: an import goes into the saved copy as well.
    Axis(doc, 1).SetSpeedLimit(5);
    doc.SetModifiedFlag(TRUE);
    afxstandin::ScriptMessageBoxAnswer(IDNO);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(Axis(doc, 0).GetSpeedLimit(), 27182) << "the import is saved data";
    EXPECT_EQ(Axis(doc, 1).GetSpeedLimit(), 20000000) << "the later edit is discarded";
}

TEST_F(AxisParamDocTest, ShortLegacyRecordFailsAndChangesNothing) {
    CAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    std::vector<BYTE> record(30, 0); // ends inside SpeedLimit (bytes 28 to 31)
    // This value lies well before the break and could be taken in before the record runs out. The
    // axis must still show 524288 pulses per revolution, so a partly read record is dropped as a
    // whole.
    PutI32(record, 4, 1000);
    EXPECT_THROW(Import(doc, TypePrefixed(kClass2Type, record), 1, 0x315), CArchiveException);
    EXPECT_EQ(Axis(doc, 1).GetPulsePerRev(), 524288);

    // Starts as TRUE so that the FALSE below must come from the call. CopyLegacyData() takes the
    // class number directly and reports a short record by its result, where the typed import
    // throws.
    BOOL copied = TRUE;
    testsupport::Load(record, [&](CArchive& ar) { copied = doc.CopyLegacyData(ar, 2, 1, 0x315); });
    EXPECT_FALSE(copied);
    EXPECT_EQ(Axis(doc, 1).GetPulsePerRev(), 524288);
    // This record is complete for class 0, which leaves the axis number as the reason for the
    // refusal.
    testsupport::Load(std::vector<BYTE>(176, 0),
                      [&](CArchive& ar) { copied = doc.CopyLegacyData(ar, 0, 5, 0x315); });
    EXPECT_FALSE(copied) << "axis 5 is not held";
}

TEST_F(AxisParamDocTest, TypedImportWithoutConfigurationChangesNothing) {
    CAxisParameterDoc doc;
    // The same record is accepted at 0x307 when a configuration is present. Without one the type
    // cannot be matched to a class, so axis 0 keeps the default of type 14.
    std::vector<BYTE> record(264, 0);
    PutI32(record, 28, 31415);
    Import(doc, TypePrefixed(kClass2Type, record), 0, 0x307);
    EXPECT_EQ(Axis(doc, 0).GetSpeedLimit(), 6000000);
}

TEST_F(AxisParamDocTest, SaveModifiedCommitsRestoresOrKeeps) {
    CAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_TRUE(afxstandin::GetShownMessageBoxes().empty()) << "an unmodified document asks nothing";

    // Changes the working copy and sets the flag by hand, as SaveModified() asks nothing of an
    // unmodified document.
    auto edit = [&](int v) {
        Axis(doc, 0).SetSpeedLimit(v);
        doc.SetModifiedFlag(TRUE);
    };
    // Queues the user's answer, then lets the document ask. The result tells whether the caller
    // may go on.
    auto answer = [&](int a) {
        afxstandin::ScriptMessageBoxAnswer(a);
        return doc.SaveModified();
    };
    edit(111);
    EXPECT_TRUE(answer(IDYES));
    EXPECT_FALSE(doc.IsModified());
    ASSERT_EQ(afxstandin::GetShownMessageBoxes().size(), 1u);
    EXPECT_EQ(afxstandin::GetShownMessageBoxes()[0].text, LoadResourceText(13123));
    // The low four bits of the box type hold the button set; masking drops the icon and
    // default-button bits.
    EXPECT_EQ(afxstandin::GetShownMessageBoxes()[0].type & 0xF, static_cast<UINT>(MB_YESNOCANCEL));

    edit(222);
    EXPECT_TRUE(answer(IDNO));
    EXPECT_FALSE(doc.IsModified());
    // The value is 111 and not the type's default, so the Yes before it moved the saved copy
    // forward.
    EXPECT_EQ(Axis(doc, 0).GetSpeedLimit(), 111) << "No restores the committed value";

    edit(333);
    // Cancel is the one answer that returns FALSE. It neither commits nor restores, so the edit
    // and the modified state both stay.
    EXPECT_FALSE(answer(IDCANCEL));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Axis(doc, 0).GetSpeedLimit(), 333);
    EXPECT_EQ(Info()->GetEditBitCallCount(), 0) << "the tool's edit bit is not touched";
}

TEST_F(AxisParamDocTest, PrintingMapsTheScreenOntoThePrinter) {
    CAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    CDC printer;
    printer.SetPrinting(TRUE);
    CPrintInfo info;
    // Counting the pages also sets up the print job and the mapping, so it has to come before
    // DoPrint().
    doc.GetPageCount(&printer, &info, 0, 0x5);
    EXPECT_EQ(printer.GetMapMode(), MM_ANISOTROPIC);
    // 96 logical units cover 600 printer dots, a factor of 6.25: something 16 units high on the
    // screen prints 100 dots high.
    EXPECT_EQ(printer.GetWindowExt(), CSize(96, 96));
    EXPECT_EQ(printer.GetViewportExt(), CSize(600, 600));
    // Undoes the mapping, so that the check after DoPrint() shows the page setting it again by
    // itself.
    printer.SetMapMode(MM_TEXT);
    doc.DoPrint(&printer, &info, 0);
    EXPECT_EQ(printer.GetMapMode(), MM_ANISOTROPIC) << "each page maps again";
    doc.EndPrint(&printer, &info);
    // EndPrint() ends the job; a page or a second EndPrint() after it must do no harm.
    doc.DoPrint(&printer, &info, 0); // after the job nothing is left to print with
    doc.EndPrint(&printer, &info);
}

TEST_F(AxisParamDocTest, APrintedPageShowsTheWorkingCopysValues) {
    CAxisParameterDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    // Differs from the type's default of 524288 and is not committed, so finding it on the page
    // proves that printing reads the working copy.
    Axis(doc, 0).SetPulsePerRev(123457);
    CDC printer;
    printer.SetPrinting(TRUE);
    CPrintInfo info;
    // The rest needs at least one page, so a smaller count stops the test here.
    ASSERT_GE(doc.GetPageCount(&printer, &info, 0, 0x1), 1);
    info.m_nCurPage = 1;
    doc.DoPrint(&printer, &info, 0);
    bool found = false;
    // Searches the text drawn on the page for the number together with its unit, wherever the grid
    // placed it.
    for (const DrawRecord& r : printer.GetRecords())
        found = found || (r.kind == DrawRecord::Text && r.text == "123457 pls");
    EXPECT_TRUE(found) << "axis 1's pulses per revolution on the page";
    doc.EndPrint(&printer, &info);
}

} // namespace
