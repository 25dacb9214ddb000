/*
 * Follows a module's common block from an upload through the factory to the answer given at the
 * save prompt. The fixture downloads the block, uploads one that differs, and leaves the document
 * modified at the start of each test. The tests then read the message the upload sent, or script
 * the prompt's answer, call SaveModified and download again to see which bytes survived.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AxisModuleFixture.h"
#include "BlockTransfer.h"
#include "LoadedLibrary.h"
#include "axis/DuzozEvadModuleFactory.h"
#include "axis/data/AxisCommonParam.h"
#include "mfc/MessageBox.h"
#include "mfc/ModuleState.h"
#include "mfc/Wnd.h"
#include "testing/StandInHooks.h"

namespace {

using testsupport::AxisModule;
using testsupport::Download;

// A module whose common block was uploaded with the first module-wide choice changed; the
// document's saved copy still holds the project's value.
class AxisSaveModified : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        afxstandin::ClearMessageBoxes();
        m.Register(factory);
        // Taken before the upload, because this is the block that a No has to bring back.
        saved = Download(factory, PARAM_KIND_COMMON, m.common.get(), 0);
        CAxisCommonParam changed;
        changed.SetCommonSelect1(1);
        const StructAxisCommonParam* packed = changed;
        uploaded.assign(packed->bytes, packed->bytes + StructAxisCommonParam::kSize);
        // Were the two blocks equal, the later comparisons could not tell a restore from a commit.
        ASSERT_NE(uploaded, saved);
        // Emptied just before the upload, so that the log holds what the upload sent and its size
        // can be checked.
        afxstandin::ClearMessageLog();
        ASSERT_TRUE(factory.SetPLCParam(PARAM_KIND_COMMON, m.common.get(), uploaded.data(), 0, 0));
    }
    std::vector<BYTE> Common() { return Download(factory, PARAM_KIND_COMMON, m.common.get(), 0); }

    CDuzozEvadModuleFactory factory;
    AxisModule m{"AX1", 2, 14, 0x315};
    std::vector<BYTE> saved, uploaded;
};

} // namespace

TEST_F(AxisSaveModified, UploadTellsTheToolTheFirstCommonChoice) {
    ASSERT_TRUE(m.common->IsModified());
    const auto& log = afxstandin::GetMessageLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].target, AfxGetMainWnd());
    EXPECT_EQ(log[0].message, 0x49Au);
    EXPECT_EQ(log[0].wParam, reinterpret_cast<WPARAM>(&m.config));
    EXPECT_EQ(static_cast<DWORD>(log[0].lParam), m.common->GetAxisCommParameter()->GetCommonSelect1());
    // Bit 0 of the choice is held against bit 0 of byte 16 in the packed block saved earlier; they
    // differ, so the message carried the new value and not the old one.
    EXPECT_NE(m.common->GetAxisCommParameter()->GetCommonSelect1() & 1u, static_cast<DWORD>(saved[16] & 1u));
}

TEST_F(AxisSaveModified, YesCommitsNoRestoresCancelKeeps) {
    // Cancel comes first because it leaves the document modified, so the No that follows still has
    // a change to discard.
    afxstandin::ScriptMessageBoxAnswer(IDCANCEL);
    EXPECT_FALSE(m.common->SaveModified());
    EXPECT_TRUE(m.common->IsModified());
    EXPECT_EQ(Common(), uploaded);

    afxstandin::ScriptMessageBoxAnswer(IDNO);
    EXPECT_TRUE(m.common->SaveModified());
    EXPECT_FALSE(m.common->IsModified());
    EXPECT_EQ(Common(), saved) << "No restores the saved copy";

    // The No cleared the modified state and the change, so the block is uploaded again to give the
    // Yes something to commit.
    ASSERT_TRUE(factory.SetPLCParam(PARAM_KIND_COMMON, m.common.get(), uploaded.data(), 0, 0));
    afxstandin::ScriptMessageBoxAnswer(IDYES);
    EXPECT_TRUE(m.common->SaveModified());
    EXPECT_FALSE(m.common->IsModified());
    EXPECT_EQ(Common(), uploaded);
    // Committed: a later No brings back the uploaded block, not the first one.
    m.common->SetUpdateFlag(1);
    afxstandin::ScriptMessageBoxAnswer(IDNO);
    EXPECT_TRUE(m.common->SaveModified());
    EXPECT_EQ(Common(), uploaded);
    const auto& boxes = afxstandin::GetShownMessageBoxes();
    ASSERT_FALSE(boxes.empty());
    // The low four bits of a message box type select its buttons; the mask drops icon and
    // default-button bits.
    EXPECT_EQ(boxes[0].type & 0x0F, static_cast<UINT>(MB_YESNOCANCEL));
}
