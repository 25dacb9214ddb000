// The axis-group view as the host opens it on a registered motion module: its row-set commands,
// the focus it keeps across frame activation, the edit commands' routing and its following of
// the document's active group.
#include <gtest/gtest.h>

#include <memory>

#include "AxisGroupModuleFixture.h"
#include "LoadedLibrary.h"
#include "axisgroup/grids/AxisGroupParamGridWnd.h"
#include "axisgroup/views/AxisGroupParamView.h"
#include "gridkit/ViewCommands.h"
#include "mfc/Controls.h"
#include "testing/SimulatedUser.h"

namespace {

using testsupport::AxisGroupModule;

class AxisGroupViewTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
        module = std::make_unique<AxisGroupModule>("Motion1", 0x402);
        module->AddGroup();
        module->AddGroup();
    }
    void TearDown() override {
        if (view)
            module->doc->RemoveView(view.get());
        view.reset();
        module.reset();
        simuser::Reset();
    }
    void Open() {
        view.reset(static_cast<CAxisGroupParamView*>(RUNTIME_CLASS(CAxisGroupParamView)->CreateObject()));
        ASSERT_TRUE(view->Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 1));
        module->doc->AddView(view.get());
        view->OnInitialUpdate();
    }

    std::unique_ptr<AxisGroupModule> module;
    std::unique_ptr<CAxisGroupParamView> view;
};

TEST_F(AxisGroupViewTest, OpeningTakesTheDocumentsGroupsAndAGridInViewMode) {
    Open();
    EXPECT_EQ(view->GetGroupNum(), 16);
    EXPECT_EQ(view->GetAxisGroupManager(), module->doc->GetAxisGroupData());
    ASSERT_NE(view->GetGrid(), nullptr);
    EXPECT_EQ(view->GetGrid()->GetHostMode(), 0);
    EXPECT_EQ(view->GetGrid()->GetOwnerWnd(), view.get());
}

TEST_F(AxisGroupViewTest, TheRowSetCommandsDisableThemselves) {
    Open();
    EXPECT_FALSE(simuser::IsCommandEnabled(*view, ID_DETAIL_PARAM_VIEW));
    ASSERT_TRUE(simuser::IsCommandEnabled(*view, ID_SIMPLE_PARAM_VIEW));
    simuser::RunCommand(*view, ID_SIMPLE_PARAM_VIEW);
    EXPECT_EQ(module->doc->GetParamView(), 0);
    EXPECT_FALSE(view->GetGrid()->GetShowAll());
    EXPECT_FALSE(simuser::IsCommandEnabled(*view, ID_SIMPLE_PARAM_VIEW));
    EXPECT_TRUE(simuser::IsCommandEnabled(*view, ID_DETAIL_PARAM_VIEW));
    simuser::RunCommand(*view, ID_DETAIL_PARAM_VIEW);
    EXPECT_EQ(module->doc->GetParamView(), 1);
    EXPECT_TRUE(view->GetGrid()->GetShowAll());
    EXPECT_TRUE(simuser::IsCommandEnabled(*view, ID_PARAM_EDIT_DEL));
}

TEST_F(AxisGroupViewTest, LeavingTheFrameRemembersTheFocusInsideTheViewOnly) {
    Open();
    CEdit inside;
    ASSERT_TRUE(inside.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), view.get(), 7001));
    CEdit outside;
    ASSERT_TRUE(outside.Create(WS_VISIBLE, CRect(0, 0, 80, 20), nullptr, 7002));

    outside.SetFocus();
    EXPECT_FALSE(view->SaveFocusControl());
    EXPECT_EQ(view->GetFocusControl(), nullptr);

    inside.SetFocus();
    view->OnActivateFrame(1, nullptr);
    EXPECT_EQ(view->GetFocusControl(), nullptr) << "only leaving the frame remembers";
    view->OnActivateFrame(0, nullptr);
    EXPECT_EQ(view->GetFocusControl(), &inside);

    outside.SetFocus();
    view->OnSetFocus(nullptr);
    EXPECT_EQ(CWnd::GetFocus(), &inside) << "the view hands the focus back";
}

TEST_F(AxisGroupViewTest, EditCommandsGoToAFocusedControlOfTheViewOnly) {
    Open();
    CEdit inside;
    ASSERT_TRUE(inside.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), view.get(), 7001));
    inside.SetWindowText("12345");
    inside.SetSel(0, 3);
    inside.SetFocus();
    simuser::RunCommand(*view, ID_PARAM_EDIT_COPY);
    EXPECT_EQ(simuser::ClipboardText(), "123");
    inside.SetSel(5, 5);
    simuser::RunCommand(*view, ID_PARAM_EDIT_REDO);
    simuser::RunCommand(*view, ID_PARAM_EDIT_DEL);
    CString text;
    inside.GetWindowText(text);
    EXPECT_EQ(text, "12345") << "redo and delete go to a grid only";

    CEdit outside;
    ASSERT_TRUE(outside.Create(WS_VISIBLE, CRect(0, 0, 80, 20), nullptr, 7002));
    outside.SetWindowText("abc");
    outside.SetSel(0, 3);
    outside.SetFocus();
    simuser::PutClipboardText("");
    simuser::RunCommand(*view, ID_PARAM_EDIT_COPY);
    EXPECT_EQ(simuser::ClipboardText(), "") << "a window outside the view gets nothing";
}

} // namespace
