/*
 * Runs the factory's Nembo import through its abstract interface, against a module whose documents
 * have been registered first. A test opens a sample, hands over the handle with a module name and
 * then looks at the documents, either by their getters or by downloading the packed blocks. The
 * refusal tests compare downloads from before and after and count the recorded message boxes.
 * Those boxes and the read-failure switch outlive a test, so the fixture clears the first in SetUp
 * and the second in TearDown.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BlockTransfer.h"
#include "LoadedLibrary.h"
#include "RivoModuleFixture.h"
#include "RivoTestSupport.h"
#include "foundation/ResourceText.h"
#include "mfc/MessageBox.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"
#include "rivo/data/RivoAxisProfileData.h"
#include "rivo/data/RivoAxisProfileStepData.h"
#include "rivo/data/RivoCommonParam.h"
#include "testing/StandInHooks.h"
#include "win/WinApi.h"

namespace {

using testsupport::NemboSamplePath;
using testsupport::RivoModule;

using testsupport::Download;

class NemboImport : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        afxstandin::ClearMessageBoxes();
    }
    void TearDown() override { winstandin::SetFileReadFailure(false); }

    // The tool opens the file, hands its handle over and closes it afterwards.
    void Import(const std::string& path, const char* module) {
        // The sharing mode lets other readers in but no writers while the import runs.
        HANDLE h = CreateFile(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        // A fatal assertion in a helper leaves the helper alone, so after a failed open the
        // calling test still goes on to its own checks.
        ASSERT_NE(h, INVALID_HANDLE_VALUE) << path;
        void* file = h;
        // An arbitrary value that has to come back unchanged, as the import does not use this
        // argument to report anything.
        UINT reference = 77;
        tool.SerializeForConvertNemboFile(file, module, reference);
        EXPECT_EQ(reference, 77u);
        EXPECT_TRUE(CloseHandle(h)) << "the handle stays open for the tool";
    }

    CRivoDuzozEvadModuleFactory factory;
    // Calls go through the interface, as the tool makes them. The reference binds to the member
    // above, so factory has to stay declared first.
    CAbstractParamInterface& tool = factory;
};

} // namespace

TEST_F(NemboImport, TrailerFileIntoThreeAxes) {
    RivoModule m("RIVO1", 3, 6, 0x300);
    // Profiles registered out of axis order: each takes the steps of its own axis.
    tool.SetModuleConfig(&m.config, 0);
    // Registration is spelled out here because its order is the point: axis 2 comes before 0 and
    // 1. Handing out the steps in order of registration would give axis 2 the steps of axis 0.
    tool.SetDLLDocPointer(m.param.get(), &m.config, 0, PARAM_KIND_BASIC);
    tool.SetDLLDocPointer(m.profiles[2].get(), &m.config, 2, PARAM_KIND_PROFILE);
    tool.SetDLLDocPointer(m.profiles[0].get(), &m.config, 0, PARAM_KIND_PROFILE);
    tool.SetDLLDocPointer(m.profiles[1].get(), &m.config, 1, PARAM_KIND_PROFILE);
    tool.SetDLLDocPointer(m.common.get(), &m.config, 0, PARAM_KIND_COMMON);

    Import(NemboSamplePath("with-trailer.nmb"), "RIVO1");
    EXPECT_TRUE(afxstandin::GetShownMessageBoxes().empty());
    ASSERT_EQ(m.param->GetAxisParameterData()->GetAxisNum(), 3);
    // Index 1 is the second axis, whose speed limit in the sample is 100000 * 2.
    const auto axis1 = Download(tool, PARAM_KIND_BASIC, m.param.get(), 1);
    // Speed limit 200000 leads the block; the input bits stand at 80.
    EXPECT_EQ(std::vector<BYTE>(axis1.begin(), axis1.begin() + 4),
              (std::vector<BYTE>{0x40, 0x0D, 0x03, 0x00}));
    // Taking the bytes from 80 to the end and expecting four of them also fixes the block length
    // at 84.
    EXPECT_EQ(std::vector<BYTE>(axis1.begin() + 80, axis1.end()), (std::vector<BYTE>{0x13, 0, 0, 0}));
    EXPECT_EQ(m.Axis(2)->GetPulsePerRev(), 10002);
    EXPECT_EQ(m.Axis(0)->GetUnit(), 1);
    // The profile documents of the module are counted by their profile axis.
    for (int a = 0; a < 3; ++a)
        EXPECT_EQ(m.profiles[static_cast<size_t>(a)]->GetAxisProfileData()->GetStep(0)->GetPosition(),
                  10000 * (a + 1))
            << "axis " << a;
    // The eight bytes are 1 as a word, the selection word 0x0082 and 1000, which is 0x3E8, as a
    // double word, each low byte first.
    const auto common = Download(tool, PARAM_KIND_COMMON, m.common.get(), 0);
    EXPECT_EQ(std::vector<BYTE>(common.begin(), common.begin() + 8),
              (std::vector<BYTE>{0x01, 0x00, 0x82, 0x00, 0xE8, 0x03, 0x00, 0x00}));
    // An import is not an edit: nothing modified, no view told.
    EXPECT_FALSE(m.param->IsModified());
    EXPECT_FALSE(m.common->IsModified());
    EXPECT_FALSE(m.profiles[0]->IsModified());
}

// The file describes three axes and the module has two, so the third record must be dropped
// without the axis count growing.
TEST_F(NemboImport, FileWithoutTrailerIntoTwoAxes) {
    RivoModule m("RIVO2", 2, 7, 0x300);
    m.Register(tool);
    Import(NemboSamplePath("without-trailer.nmb"), "RIVO2");
    EXPECT_EQ(m.param->GetAxisParameterData()->GetAxisNum(), 2) << "no axis the module does not have";
    EXPECT_EQ(m.Axis(1)->GetSpeedLimit(), 200000u);
    // These are the items the trailer sample switches on. Without a trailer there are no input
    // bits to take them from, so they read 0.
    for (int item : {42, 43, 46})
        EXPECT_EQ(m.Axis(1)->GetInputSelect(item), 0u) << "item " << item;
    // The second axis has speed 500 * 2 in its first step.
    EXPECT_EQ(m.profiles[1]->GetAxisProfileData()->GetStep(0)->GetSpeed(), 1000u);
}

TEST_F(NemboImport, NoNemboFileChangesNothingAndSaysSo) {
    RivoModule m("RIVO1", 3, 6, 0x300);
    m.Register(tool);
    // 4321 and 99 differ from the 200000 and 1000 of the samples and from zero, so an import that
    // wrote anything here would show in the downloads.
    m.Axis(1)->SetSpeedLimit(4321);
    m.common->GetAxisCommParameter()->SetCommValue4(99);
    const auto before = Download(tool, PARAM_KIND_BASIC, m.param.get(), 1);
    const auto commonBefore = Download(tool, PARAM_KIND_COMMON, m.common.get(), 0);

    // One byte short of the framing without trailer.
    std::vector<BYTE> bytes(24283);
    const std::string path = testing::TempDir() + "short.nmb";
    {
        // The file is closed before the import opens it, because fwrite may still hold the bytes
        // in its buffer until then.
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    Import(path, "RIVO1");
    // Fatal on a mismatch, because the next line indexes the first box.
    ASSERT_EQ(afxstandin::GetShownMessageBoxes().size(), 1u);
    EXPECT_EQ(afxstandin::GetShownMessageBoxes()[0].text, LoadResourceText(15293));
    EXPECT_EQ(Download(tool, PARAM_KIND_BASIC, m.param.get(), 1), before);
    EXPECT_EQ(Download(tool, PARAM_KIND_COMMON, m.common.get(), 0), commonBefore);

    // A read that fails, and a handle that is no file, are no Nembo files either.
    afxstandin::ClearMessageBoxes();
    // The sample itself is good and imports in another test, so the failing read is the one reason
    // for the refusal.
    winstandin::SetFileReadFailure(true);
    Import(NemboSamplePath("with-trailer.nmb"), "RIVO1");
    winstandin::SetFileReadFailure(false);
    void* bad = INVALID_HANDLE_VALUE;
    UINT reference = 0;
    // Import would stop at its own check of the handle, so the bad handle goes to the tool
    // directly.
    tool.SerializeForConvertNemboFile(bad, "RIVO1", reference);
    // One box for the failed read and one for the bad handle, counted from the clearing above.
    EXPECT_EQ(afxstandin::GetShownMessageBoxes().size(), 2u);
    EXPECT_EQ(Download(tool, PARAM_KIND_BASIC, m.param.get(), 1), before);
    std::remove(path.c_str());
}

// Module names are compared with case, so "rivo1" does not match "RIVO1". The file is fine in this
// case, so the mismatch passes without a message, unlike a file that cannot be read.
TEST_F(NemboImport, AnotherModuleNameChangesNothing) {
    RivoModule m("RIVO1", 3, 6, 0x300);
    m.Register(tool);
    const auto before = Download(tool, PARAM_KIND_BASIC, m.param.get(), 0);
    Import(NemboSamplePath("with-trailer.nmb"), "rivo1");
    EXPECT_EQ(Download(tool, PARAM_KIND_BASIC, m.param.get(), 0), before);
    EXPECT_TRUE(afxstandin::GetShownMessageBoxes().empty());
}
