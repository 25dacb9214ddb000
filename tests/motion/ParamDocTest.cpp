// The Motion parameter document: registration with the module's axis count, the ranges and
// validity of the speed items, project records of another axis count, one-axis export and
// import, the save-changes question, released data and the 64-bit conversions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "GridTestSupport.h"
#include "LoadedLibrary.h"
#include "MotionModuleFixture.h"
#include "MotionTestModule.h"
#include "TestBytes.h"

namespace {

using testsupport::DoubleAt;
using testsupport::I32At;
using testsupport::kMotionModuleType;
using testsupport::kMotionModuleVersion;
using testsupport::PutDouble;
using testsupport::PutU16;

// A stored project is a 4-byte axis count followed by one such record per axis, so eight axes take
// 4 + 8 * 156 = 1252 bytes.
constexpr size_t kAxisRecord = 156;  // the axis record at 0x425
constexpr size_t kSpeedLimitAt = 20; // in the axis record: Unit, PulsePerRev, TravelPerRev, SpeedUnit
constexpr double kLargest = std::numeric_limits<double>::max();

// Each test gets its own module of eight axes with a document attached to it. The list of shown
// message boxes is shared by the whole process, so it is cleared first; otherwise the save
// question test could see boxes of an earlier test.
class MotionParamDocTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        afxstandin::ClearMessageBoxes();
        module.Attach();
    }
    CMotionAxisParameterDoc& Doc() { return *module.param; }
    CMotionAxisBasicParam& Axis(int a) { return *module.Axis(a); }
    std::vector<BYTE> StoreProject() {
        return testsupport::Store([&](CArchive& ar) { Doc().Serialize(ar); });
    }
    void LoadProject(const std::vector<BYTE>& bytes) {
        testsupport::Load(bytes, [&](CArchive& ar) { Doc().Serialize(ar); });
    }
    // The answer has to be scripted before the call, because the box is asked and answered inside
    // SaveModified. The return value tells whether closing may go on: false only after a cancelled
    // question.
    BOOL Ask(int answer) {
        afxstandin::ScriptMessageBoxAnswer(answer);
        return static_cast<CDocument&>(Doc()).SaveModified();
    }

    testsupport::MotionModule module{"M", 8, kMotionModuleType, kMotionModuleVersion};
};

// Checks that attaching the module sizes both the edited data and the copy written to a project.
// The project size shows that there are records for the module's eight axes only and not for the
// forty that the flags cover.
TEST_F(MotionParamDocTest, RegistrationGivesBothCopiesTheModulesAxes) {
    EXPECT_EQ(Doc().GetTotalAxisNum(), 8);
    EXPECT_EQ(Doc().GetAxisParameterData()->GetAxisCount(), 8);
    const std::vector<BYTE> project = StoreProject(); // the saved copy, after a commit
    EXPECT_EQ(I32At(project, 0), 8);
    EXPECT_EQ(project.size(), 4 + 8 * kAxisRecord);
    EXPECT_EQ(Doc().GetTitle(), "M.Basic parameters");
    EXPECT_EQ(Doc().GetModuleName(), "M");
    EXPECT_EQ(Doc().GetModuleType(), kMotionModuleType);

    // The flags cover 40 axes and 26 items whatever the module; outside they read 0.
    EXPECT_EQ(Doc().ItemFlag(39, 25), 1);
    EXPECT_EQ(Doc().ItemFlag(40, 5), 0);
    EXPECT_EQ(Doc().ItemFlag(0, 26), 0);
    EXPECT_EQ(Doc().ItemFlag(-1, 5), 0);
    // Axis 40 is one past the last flag, so the set must be dropped without a write beyond the
    // table.
    Doc().SetValidItemDataFlag(40, 5, 1);
    EXPECT_EQ(Doc().ItemFlag(40, 5), 0);
}

// Registration clamps a count outside 0 to 40 and does not refuse it: 41 becomes 40 and -1 becomes
// 0. The document's count and the data's own count must agree, since both are used as limits.
TEST_F(MotionParamDocTest, AxisCountIsHeldToForty) {
    const struct {
        int configured;
        int held;
    } cases[] = {{41, 40}, {100, 40}, {-1, 0}, {0, 0}, {40, 40}};
    for (const auto& c : cases) {
        testsupport::MotionModule other("N", c.configured, kMotionModuleType, kMotionModuleVersion);
        other.Attach();
        EXPECT_EQ(other.param->GetTotalAxisNum(), c.held) << c.configured;
        EXPECT_EQ(other.param->GetAxisParameterData()->GetAxisCount(), c.held) << c.configured;
    }
}

TEST_F(MotionParamDocTest, SpeedRanges) {
    // The maximum expected in rpm when converting the largest double would leave the finite range.
    const double rpmOverflow = 100000.0;
    const struct {
        UINT item;
        DWORD unit, speedUnit, pulses;
        double travel, speedLimit, high, low;
        double min, max;
    } cases[] = {
        // item 5: pulses reach the largest double
        {5, 0, 1, 524288, 10.0, 2e7, 1e5, 1e4, 1.0, kLargest},
        // rpm: the largest double times 60 overflows, the cap holds; without pulses too
        {5, 1, 1, 524288, 10.0, 2e7, 1e5, 1e4, 1.0, rpmOverflow},
        {5, 1, 1, 0, 10.0, 2e7, 1e5, 1e4, 1.0, rpmOverflow},
        // axis unit per second: 60 x 0.001 x D / 524288 stays finite
        {5, 1, 0, 524288, 0.001, 2e7, 1e5, 1e4, 1.0, 60.0 * 0.001 * kLargest / 524288.0},
        {5, 2, 0, 0, 10.0, 2e7, 1e5, 1e4, 1.0, kLargest},
        // no travel: the maximum is 0 and the minimum follows it down
        {5, 3, 0, 524288, 0.0, 2e7, 1e5, 1e4, 0.0, 0.0},
        // item 22 from LowSpeed to SpeedLimit, the minimum lowered to a smaller limit
        {22, 0, 0, 524288, 10.0, 2e7, 1e5, 1e4, 1e4, 2e7},
        {22, 0, 0, 524288, 10.0, 5e3, 1e5, 1e4, 5e3, 5e3},
        // item 23 from 1 to HighSpeed, at most SpeedLimit
        {23, 0, 0, 524288, 10.0, 2e7, 1e5, 1e4, 1.0, 1e5},
        {23, 0, 0, 524288, 10.0, 5e4, 1e5, 1e4, 1.0, 5e4},
        {1, 0, 0, 524288, 10.0, 2e7, 1e5, 1e4, 0.0, 0.0},
    };
    // Every row sets all seven inputs on the same axis, so nothing carries over from the row
    // before. Items 22 and 23 depend on each other's values: with a limit of 5e3 and a low speed
    // of 1e4, item 22 would start above its end, so both ends become 5e3.
    for (const auto& c : cases) {
        CMotionAxisBasicParam& a = Axis(2);
        a.SetUnit(c.unit);
        a.SetSpeedUnit(c.speedUnit);
        a.SetPulsePerRev(c.pulses);
        a.SetTravelPerRev(c.travel);
        a.SetSpeedLimit(c.speedLimit);
        a.SetHighSpeed(c.high);
        a.SetLowSpeed(c.low);
        // -7 is not an expected result in any row, so an output that was not written shows up as a
        // failure. The comparison is exact, which means that a different order of the
        // floating-point steps may fail in the last bit.
        double min = -7.0, max = -7.0;
        Doc().GetMinMaxRange(c.item, 2, min, max);
        EXPECT_EQ(min, c.min) << "item " << c.item << " unit " << c.unit << " speed unit " << c.speedUnit;
        EXPECT_EQ(max, c.max) << "item " << c.item << " unit " << c.unit << " speed unit " << c.speedUnit;
    }
    // Axis indexes start at 0, so 8 is the first one beyond this module. The outputs must still be
    // written, as 0 and 0, and not left at -7.
    double min = -7.0, max = -7.0;
    Doc().GetMinMaxRange(5, 8, min, max);
    EXPECT_EQ(min, 0.0) << "an axis beyond the module's has no range";
    EXPECT_EQ(max, 0.0);
}

TEST_F(MotionParamDocTest, HighSpeedBelowLowSpeedInvalidatesTheAxis) {
    EXPECT_EQ(Doc().GetValidDataFlag(3), 1);
    // Item 22 must lie between the low speed and the speed limit, item 23 between 1 and the high
    // speed. With 5000 as high and 10000 as low, the first is under its minimum and the second
    // over its maximum, so one wrong pair clears two flags. Item 5 does not depend on either and
    // stays valid.
    Axis(3).SetHighSpeed(5000.0);
    Axis(3).SetLowSpeed(10000.0);
    EXPECT_EQ(Doc().GetValidDataFlag(3), 0);
    EXPECT_EQ(Doc().ItemFlag(3, 22), 0);
    EXPECT_EQ(Doc().ItemFlag(3, 23), 0);
    EXPECT_EQ(Doc().ItemFlag(3, 5), 1);
    EXPECT_EQ(Doc().GetValidDataFlag(2), 1) << "the other axes stay valid";
    Axis(3).SetHighSpeed(10000.0);
    Axis(3).SetLowSpeed(5000.0);
    EXPECT_EQ(Doc().GetValidDataFlag(3), 1);

    Axis(1).SetSpeedLimit(0.5); // below item 5's minimum of 1.0
    EXPECT_EQ(Doc().GetValidDataFlag(1), 0);
    EXPECT_EQ(Doc().ItemFlag(1, 5), 0);

    // Two limits apply: axis 8 is outside the module but inside the forty flags, so it keeps its
    // initial 1, while axis 40 has no flag at all and reads 0.
    EXPECT_EQ(Doc().GetValidDataFlag(8), 1) << "beyond the module's axes the flags keep their 1";
    EXPECT_EQ(Doc().GetValidDataFlag(40), 0);
}

TEST_F(MotionParamDocTest, SaveQuestionYesCommitsNoRestoresCancelKeeps) {
    Axis(0).SetJerk(1.0);
    Doc().SetModifiedFlag(TRUE);
    EXPECT_TRUE(Ask(IDYES));
    EXPECT_FALSE(Doc().IsModified());
    // The low four bits of a message box type hold its button set, so the mask leaves icon and
    // default button out of the comparison.
    EXPECT_EQ(afxstandin::GetShownMessageBoxes().back().type & 0xF, static_cast<UINT>(MB_YESNOCANCEL));

    Axis(0).SetJerk(2.0);
    Doc().SetModifiedFlag(TRUE);
    EXPECT_FALSE(Ask(IDCANCEL));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Axis(0).GetJerk(), 2.0);

    EXPECT_TRUE(Ask(IDNO));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Axis(0).GetJerk(), 1.0) << "restored from the committed copy";

    // With the modified mark gone the call must succeed without a box, which the unchanged number
    // of shown boxes proves.
    const size_t asked = afxstandin::GetShownMessageBoxes().size();
    EXPECT_TRUE(Ask(IDNO)) << "an unmodified document is not asked";
    EXPECT_EQ(afxstandin::GetShownMessageBoxes().size(), asked);
}

TEST_F(MotionParamDocTest, ProjectOfAnotherAxisCountTakesTheModulesCount) {
    // A project of 4 axes whose axis 2 has a speed limit of 1234.5.
    testsupport::MotionModule four("F", 4, kMotionModuleType, kMotionModuleVersion);
    four.Attach();
    four.Axis(2)->SetSpeedLimit(1234.5);
    const std::vector<BYTE> stored = testsupport::Store([&](CArchive& ar) { four.param->Serialize(ar); });
    ASSERT_EQ(stored.size(), 4 + 4 * kAxisRecord);

    // 99.0 marks an axis that the four-axis project does not have. Were the load to fill only the
    // axes it finds, this value would survive in place of the default 2e7.
    Axis(6).SetSpeedLimit(99.0);
    LoadProject(stored);
    EXPECT_EQ(Doc().GetAxisParameterData()->GetAxisCount(), 8);
    EXPECT_EQ(Axis(2).GetSpeedLimit(), 1234.5);
    EXPECT_EQ(Axis(6).GetSpeedLimit(), 2e7) << "axes the project lacks are new defaults";
    const std::vector<BYTE> saved = StoreProject();
    EXPECT_EQ(I32At(saved, 0), 8) << "the saved copy holds the module's count too";
    // The third record starts at 4 + 2 * 156 = 316, so its speed limit is read at 336.
    EXPECT_EQ(DoubleAt(saved, 4 + 2 * kAxisRecord + kSpeedLimitAt), 1234.5);
}

TEST_F(MotionParamDocTest, FailedProjectLoadChangesNeitherCopy) {
    Axis(1).SetSpeedLimit(777.0);
    const std::vector<BYTE> before = StoreProject();
    std::vector<BYTE> truncated = before;
    // The first record gets a limit of 1.0 and the cut takes only the final byte, so the load
    // fails after most of the records could have been read. If records went straight into the live
    // data, axis 0 would show 1.0 and not 2e7.
    PutDouble(truncated, 4 + kSpeedLimitAt, 1.0);
    truncated.resize(truncated.size() - 1);
    std::vector<BYTE> tooMany = before;
    // A count of 41 in a project is refused with an exception, unlike a module's configured count,
    // which is clamped to 40.
    testsupport::PutI32(tooMany, 0, 41);
    for (const auto& bytes : {truncated, tooMany}) {
        EXPECT_THROW(LoadProject(bytes), CArchiveException);
        EXPECT_EQ(Axis(0).GetSpeedLimit(), 2e7);
        EXPECT_EQ(Axis(1).GetSpeedLimit(), 777.0);
        EXPECT_EQ(StoreProject(), before);
    }
}

TEST_F(MotionParamDocTest, OneAxisExportedAndImportedWithAndWithoutTheTypeWord) {
    Axis(3).SetSpeedLimit(4321.0);
    // The type argument matters only on reading: the export passes 1 here and still writes the
    // bare 156-byte record.
    const std::vector<BYTE> exported = testsupport::Store(
        [&](CArchive& ar) { Doc().SerializeFileExportImport(ar, 3, 1, kMotionModuleVersion); });
    ASSERT_EQ(exported.size(), kAxisRecord) << "one axis record, no type word";
    EXPECT_EQ(DoubleAt(exported, kSpeedLimitAt), 4321.0);

    std::vector<BYTE> typed(2 + exported.size());
    PutU16(typed, 0, 0x1234); // read and not used
    std::copy(exported.begin(), exported.end(), typed.begin() + 2);
    const struct {
        int withType;
        const std::vector<BYTE>* bytes;
    } cases[] = {{1, &typed}, {0, &exported}, {2, &exported}};
    // Only the value 1 makes the import skip a leading 2-byte word; 0 and 2 both start at the
    // record itself.
    for (const auto& c : cases) {
        // Resetting the axis each round keeps a value imported by the previous case from passing
        // for this one.
        Axis(5).SetSpeedLimit(1.0);
        // Starting at 1 means that the later 0 can come only from the archive, which shows that
        // the import used up exactly the bytes given.
        ULONGLONG left = 1;
        testsupport::Load(*c.bytes, [&](CArchive& ar) {
            Doc().SerializeFileExportImport(ar, 5, c.withType, kMotionModuleVersion);
            left = ar.GetRemaining();
        });
        EXPECT_EQ(Axis(5).GetSpeedLimit(), 4321.0) << c.withType;
        EXPECT_EQ(left, 0u) << c.withType;
    }
}

TEST_F(MotionParamDocTest, ImportOfAnOlderRecordKeepsWhatItLacks) {
    Axis(3).SetSpeedLimit(4321.0);
    Axis(3).SetHighSpeed(555.0);
    // At version 0x411 the record is 104 bytes and not 156. It carries the speed limit but not the
    // high speed, so neither the 555.0 of the source axis nor a default may appear in the target,
    // which keeps its 666.0.
    const std::vector<BYTE> old = testsupport::Store([&](CArchive& ar) { Axis(3).Serialize(ar, 0x411); });
    ASSERT_EQ(old.size(), 104u);
    Axis(4).SetHighSpeed(666.0);
    testsupport::Load(old, [&](CArchive& ar) { Doc().SerializeFileExportImport(ar, 4, 0, 0x411); });
    EXPECT_EQ(Axis(4).GetSpeedLimit(), 4321.0);
    EXPECT_EQ(Axis(4).GetHighSpeed(), 666.0);

    std::vector<BYTE> cut = old;
    // Less than half of the record is left, so reading throws partway. The axis must keep the 8.0
    // set just below, which requires the record to be read in full before it replaces the old one.
    cut.resize(50);
    Axis(4).SetSpeedLimit(8.0);
    EXPECT_THROW(
        testsupport::Load(cut, [&](CArchive& ar) { Doc().SerializeFileExportImport(ar, 4, 0, 0x411); }),
        CArchiveException);
    EXPECT_EQ(Axis(4).GetSpeedLimit(), 8.0) << "a record that ends early changes nothing";
}

TEST_F(MotionParamDocTest, AxesOutsideTheModuleAreNeitherExportedNorImported) {
    // The three values are below the first axis, just past the module's eight, and past the limit
    // of forty.
    for (int axis : {-1, 8, 40}) {
        EXPECT_TRUE(testsupport::Store([&](CArchive& ar) {
                        Doc().SerializeFileExportImport(ar, axis, 1, kMotionModuleVersion);
                    }).empty())
            << axis;
        const std::vector<BYTE> bytes(kAxisRecord + 2, 0);
        // Starting at 0 makes the check meaningful: all 158 bytes must remain, so a refused axis
        // does not even consume the type word, and a caller reading on must not expect the archive
        // to have moved.
        ULONGLONG left = 0;
        testsupport::Load(bytes, [&](CArchive& ar) {
            Doc().SerializeFileExportImport(ar, axis, 1, kMotionModuleVersion);
            left = ar.GetRemaining();
        });
        EXPECT_EQ(left, bytes.size()) << axis;
    }
}

TEST_F(MotionParamDocTest, ReleasedDocumentAnswersAsEmpty) {
    // The document is marked as modified first, so that the missing question later on is due to
    // the released data and not to a clean document.
    Doc().SetModifiedFlag(TRUE);
    Doc().ReleaseParamMemory();
    EXPECT_EQ(Doc().GetAxisParameterData(), nullptr);
    EXPECT_EQ(Doc().GetTotalAxisNum(), 0);
    EXPECT_TRUE(StoreProject().empty());
    double min = -7.0, max = -7.0;
    Doc().GetMinMaxRange(5, 0, min, max);
    EXPECT_EQ(min, 0.0);
    EXPECT_EQ(max, 0.0);
    EXPECT_EQ(Doc().GetValidDataFlag(0), 1);
    // Cancel would make the result false if the question were asked, so a true result shows that
    // the scripted answer played no part.
    EXPECT_TRUE(Ask(IDCANCEL)) << "nothing to keep: no question";
    EXPECT_TRUE(testsupport::Store([&](CArchive& ar) {
                    Doc().SerializeFileExportImport(ar, 0, 1, kMotionModuleVersion);
                }).empty());
    // Null pointers are passed on purpose: without data the count must be 0 before the device
    // context or print info is used.
    EXPECT_EQ(Doc().GetPageCount(nullptr, nullptr, 0, ~0ull), 0);
    // Attaching the module again does not bring the data back, so release is final for this
    // document.
    module.Attach();
    EXPECT_EQ(Doc().GetTotalAxisNum(), 0);
}

TEST_F(MotionParamDocTest, UpdateFlagReachesTheModule) {
    // One call has to reach three places: the document's modified mark, the edit bit in the
    // module's info and the axis unit edit bit in the configuration.
    Doc().SetUpdateFlag(1, 1);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(module.Info()->GetEditBit(), 1);
    EXPECT_EQ(module.config.GetAxisUnitEditBit(), 1);
    Doc().SetUpdateFlag(0, 0);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(module.Info()->GetEditBit(), 0);
    EXPECT_FALSE(Doc().AxisUnitChanged()) << "no factory";
}

TEST_F(MotionParamDocTest, PrintingShowsTheAxesOfTheMask) {
    CDC dc;
    CPrintInfo info;
    Doc().InitializePrinting();
    // Bit n of the mask selects the axis with index n, while the printed headings count from 1.
    // 0x5 has bits 0 and 2 set, giving "1 Axis" and "3 Axis".
    EXPECT_GE(Doc().GetPageCount(&dc, &info, 0, 0x5ull), 1);
    // Pages are numbered from 1, and the current page must be set before each DoPrint because it
    // selects what is drawn.
    info.m_nCurPage = 1;
    Doc().DoPrint(&dc, &info, 0);
    const std::set<std::string> drawn = testsupport::DrawnTexts(dc);
    EXPECT_TRUE(drawn.count("1 Axis"));
    EXPECT_FALSE(drawn.count("2 Axis")) << "its bit is clear";
    EXPECT_TRUE(drawn.count("3 Axis"));
    Doc().EndPrint(&dc, &info);
}

// The stand-in's printer page is 768 logical units wide at screen size: the label columns (285)
// and two axis columns of 185 fit, so 36 shown axes make 18 pages; axes 33 to 36 are never shown.
TEST(MotionParamDocPrintTest, FortyAxesPrintInBandsOfTwoAndTwoAxesOnOnePage) {
    testsupport::EnsureLibraryLoaded();
    testsupport::MotionModule module{"M", 40, kMotionModuleType, kMotionModuleVersion};
    module.Attach();
    CMotionAxisParameterDoc& doc = *module.param;
    // Gives the number from a heading such as "12 Axis" and 0 for other text. 0 can stand for
    // "none" because headings start at 1. The width of 15 leaves room for the terminating null in
    // the 16 characters.
    const auto axisOf = [](const std::string& text) {
        int axis = 0;
        char word[16] = {};
        return std::sscanf(text.c_str(), "%d %15s", &axis, word) == 2 && std::string(word) == "Axis" ? axis
                                                                                                     : 0;
    };
    CDC counting;
    // Printing mode is set so that the page width of the printer applies. Two axis columns need
    // 285 + 2 * 185 = 655 of the 768 units; a third would need 840.
    counting.SetPrinting(TRUE);
    CPrintInfo info;
    // Ten hex digits of F are forty set bits, one for each axis of the module.
    const int pages = doc.GetPageCount(&counting, &info, 0, 0xFFFFFFFFFFull);
    ASSERT_EQ(pages, 18);
    std::vector<int> axes;
    for (int page = 1; page <= pages; ++page) {
        // A new device context per page keeps the drawn texts of one page apart from those of the
        // others, while the counting context stays alive until the final EndPrint.
        CDC dc;
        dc.SetPrinting(TRUE);
        info.m_nCurPage = static_cast<UINT>(page);
        doc.DoPrint(&dc, &info, 0);
        const std::set<std::string> drawn = testsupport::DrawnTexts(dc);
        EXPECT_TRUE(drawn.count("Unit")) << "the item names on page " << page;
        std::vector<int> onPage;
        for (const std::string& t : drawn)
            if (const int axis = axisOf(t))
                onPage.push_back(axis);
        // The set orders its entries as text, where "10 Axis" comes before "9 Axis", so the
        // numbers are sorted again. Since pages are visited in order, the first and last entries
        // of the joined list can then be compared with axes 1 and 40.
        std::sort(onPage.begin(), onPage.end());
        EXPECT_EQ(onPage.size(), 2u) << "page " << page;
        axes.insert(axes.end(), onPage.begin(), onPage.end());
    }
    ASSERT_FALSE(axes.empty());
    EXPECT_EQ(axes.front(), 1);
    EXPECT_EQ(axes.back(), 40);
    for (const int hidden : {33, 34, 35, 36})
        EXPECT_EQ(std::count(axes.begin(), axes.end(), hidden), 0) << hidden;
    doc.EndPrint(&counting, &info);

    CDC two;
    two.SetPrinting(TRUE);
    // Two axes fit side by side in the 655 units, so a mask of 0x3 needs one page.
    EXPECT_EQ(doc.GetPageCount(&two, &info, 0, 0x3ull), 1);
    doc.EndPrint(&two, &info);
}

// Unit 0 takes the value as it is and cuts off the fraction. The other units scale first and then
// round to the nearest integer, with exact halves going toward zero: class 1 multiplies by 10,
// 1000 and 1000 for units 1 to 3, class 2 by 10, 100000 and 100000. For example, -1.0006 in class
// 1, unit 2 becomes -1000.6 and then -1001.
TEST(MotionParamDocConversionTest, MakeIntegerEx) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        int scaleClass, unit;
        double value;
        LONGLONG out;
    } cases[] = {
        {1, 0, 2.9, 2},         // truncated
        {2, 0, -2.9, -2},       // truncated toward zero
        {1, 1, 1.25, 12},       // 12.5: exactly half is dropped
        {1, 1, 1.26, 13},       // 12.6 goes up
        {1, 2, -1.0006, -1001}, // -1000.6 mirrors the positive rule
        {1, 3, 2.0004, 2000},   // 2000.4
        {2, 1, -0.25, -2},      // -2.5: exactly half is dropped
        {2, 2, 0.000016, 2},    // 1.6
        {2, 3, 1.5, 150000},    //
        {1, 0, 1e19, -5},       // beyond 64 bits: unchanged
        {2, 2, -1e15, -5},      // -1e20 after scaling: unchanged
        {1, 1, nan, -5},        //
        {2, 0, inf, -5},        //
        {1, 4, 3.0, -5},        // no such unit
        {3, 0, 3.0, -5},        // no such class
    };
    // The conversions need no attached module, so a bare document is enough. The test owns it and
    // deletes it at the end, which the loop cannot skip because its checks do not abort on
    // failure.
    CMotionAxisParameterDoc* doc = testsupport::CreateDocument<CMotionAxisParameterDoc>();
    for (const auto& c : cases) {
        double value = c.value;
        // -5 marks an output that was left alone. Values that are not finite, do not fit 64 bits
        // after scaling, or name an unknown class or unit must not write to it.
        LONGLONG out = -5;
        doc->MakeIntegerEx(value, out, c.scaleClass, c.unit);
        EXPECT_EQ(out, c.out) << c.scaleClass << "/" << c.unit << " " << c.value;
    }
    delete doc;
}

// Class 1 returns the bounds unscaled and caps the maximum at 2000000 for units 2 and 3, so
// 3000000 passes in unit 1 only. Class 2 divides by 10 for unit 1 and by 100000 for unit 2, so
// 150000 gives 1.5. An unknown class or unit gives 0 for both bounds.
TEST(MotionParamDocConversionTest, GetMinMaxEx) {
    const struct {
        int scaleClass, unit;
        LONGLONG min, max;
        double lo, hi;
    } cases[] = {
        {1, 0, -5, 7, -5.0, 7.0},
        {1, 1, 15, 3000000, 15.0, 3000000.0}, // as they are
        {1, 2, 15, 3000000, 15.0, 2000000.0}, // the maximum capped
        {1, 3, 15, 1999999, 15.0, 1999999.0},
        {2, 0, -5, 7, -5.0, 7.0},
        {2, 1, 15, -25, 1.5, -2.5},
        {2, 2, 150000, 250000, 1.5, 2.5},
        {0, 0, 15, 25, 0.0, 0.0},
        {2, 4, 15, 25, 0.0, 0.0},
    };
    CMotionAxisParameterDoc* doc = testsupport::CreateDocument<CMotionAxisParameterDoc>();
    for (const auto& c : cases) {
        LONGLONG min = c.min, max = c.max;
        // The last argument picks the bound: 1 returns the minimum and 0 the maximum. Each is
        // converted by itself with no check of their order, as the row with 15 and -25 shows.
        EXPECT_EQ(doc->GetMinMaxEx(c.scaleClass, min, max, c.unit, 1), c.lo) << c.scaleClass << "/" << c.unit;
        EXPECT_EQ(doc->GetMinMaxEx(c.scaleClass, min, max, c.unit, 0), c.hi) << c.scaleClass << "/" << c.unit;
    }
    delete doc;
}

} // namespace
