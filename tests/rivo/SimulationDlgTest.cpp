/*
 * Checks the simulation dialog that the factory opens for a registered module: its two tab pages,
 * where a run command goes, what closing does, and which help texts its controls name. Each test
 * has its own factory and module, and Show() opens the dialog through the tool interface and
 * returns the pointer the factory holds. Notifications are counted in the shared message log,
 * which SetUp empties first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "LoadedLibrary.h"
#include "RivoModuleFixture.h"
#include "activex/XYPlotControl.h"
#include "foundation/ResourceText.h"
#include "mfc/ModuleState.h"
#include "mfc/Wnd.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"
#include "rivo/dialogs/ProfileSimTabDlg.h"
#include "rivo/dialogs/RivoCINSimTabDlg.h"
#include "rivo/dialogs/RivoSimulationDlg.h"
#include "tabwnd/SECTabWndBase.h"
#include "testing/SimulatedUser.h"

namespace {

using testsupport::RivoModule;

// Counts only messages sent to the main window; one that was posted, or that went to another
// window, is left out.
int NotificationsSent() {
    const auto& log = afxstandin::GetMessageLog();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [](const afxstandin::LoggedMessage& m) {
        return m.message == WM_SIMULATION_DLG_NOTIFY && m.target == AfxGetMainWnd() && !m.posted;
    }));
}

class RivoSimulationDlgTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        afxstandin::ClearMessageLog();
        module.Register(tool);
    }
    CRivoSimulationDlg* Show() {
        tool.ShowDialog("RIVO1", 0, 0);
        return factory.GetSimulationDlg();
    }

    // Members are destroyed in reverse order, so the module goes before the factory it is
    // registered with.
    CRivoDuzozEvadModuleFactory factory;
    CAbstractParamInterface& tool = factory;
    RivoModule module{"RIVO1", 3, 6, 0x300};
};

} // namespace

TEST_F(RivoSimulationDlgTest, TwoPagesInTabsTheProfilePageActive) {
    CRivoSimulationDlg* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->GetProfilePage(), nullptr);
    ASSERT_NE(dlg->GetCircularPage(), nullptr);
    SEC3DTabWnd& tabs = dlg->GetTabWnd();
    EXPECT_EQ(tabs.GetTabCount(), 2);
    EXPECT_EQ(tabs.GetTabPage(0), static_cast<CWnd*>(dlg->GetProfilePage()));
    EXPECT_EQ(tabs.GetTabPage(1), static_cast<CWnd*>(dlg->GetCircularPage()));
    // Each page is shown once, the profile page last.
    const std::vector<int>& activations = tabs.GetActivationLog();
    // Keeps end() - 3 below from reaching before the start of a shorter log. Activations before
    // the last three are not compared.
    ASSERT_GE(activations.size(), 3u);
    EXPECT_EQ(std::vector<int>(activations.end() - 3, activations.end()), (std::vector<int>{0, 1, 0}));
    int active = -1;
    EXPECT_TRUE(tabs.GetActiveTab(active));
    EXPECT_EQ(active, 0);
    EXPECT_TRUE(dlg->GetProfilePage()->IsWindowVisible());
    EXPECT_FALSE(dlg->GetCircularPage()->IsWindowVisible());
    EXPECT_EQ(tabs.GetDlgCtrlID(), static_cast<int>(CRivoSimulationDlg::kTabWndId));
    EXPECT_EQ(tabs.GetParent(), dlg);
}

TEST_F(RivoSimulationDlgTest, TheRunGoesToTheActivePageOnly) {
    CRivoSimulationDlg* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetTabWnd().GetTabLabel(0), LoadResourceText(15199));
    EXPECT_EQ(dlg->GetTabWnd().GetTabLabel(1), LoadResourceText(13198));
    CRivoCINSimTabDlg& circle = *dlg->GetCircularPage();
    for (const auto& [id, text] : {std::pair<int, const char*>{6033, "0"},
                                   {6039, "0"},
                                   {6034, "10"},
                                   {6040, "0"},
                                   {6035, "5"},
                                   {6041, "5"}})
        circle.SetDlgItemText(id, text);
    SECTabWndBase* tabs = simuser::FindTabWindow(*dlg);
    ASSERT_NE(tabs, nullptr);
    simuser::PickTab(*tabs, 1);
    // The click goes to the dialog, not to a page: the low word is the button's id, the high word
    // the notification code. The dialog has to choose the page by the active tab, here tab 1.
    dlg->SendMessage(WM_COMMAND, MAKELONG(CRivoSimulationDlg::kRunButton, BN_CLICKED), 0);
    EXPECT_EQ(circle.GetPlot().GetPlot()->GetPoints(0).size(), 315u);
    EXPECT_TRUE(dlg->GetProfilePage()->GetPlot().GetPlot()->GetPoints(0).empty())
        << "the profile page keeps its plot";
}

TEST_F(RivoSimulationDlgTest, ClosingTellsTheToolOnceAndFreesThePages) {
    CRivoSimulationDlg* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(NotificationsSent(), 0);
    // The dialog object is still read after this call, so closing may free the pages and empty the
    // tabs but must leave the dialog itself alive.
    dlg->OnCancel();
    EXPECT_EQ(NotificationsSent(), 1);
    EXPECT_EQ(dlg->GetProfilePage(), nullptr);
    EXPECT_EQ(dlg->GetCircularPage(), nullptr);
    EXPECT_EQ(dlg->GetTabWnd().GetTabCount(), 0);
    EXPECT_FALSE(dlg->HasProfilePage());
    tool.SendToolBarCommand(1); // reaches no page
    dlg->OnRunSimulation();     // nor does the run command
    EXPECT_EQ(NotificationsSent(), 1);
}

TEST_F(RivoSimulationDlgTest, ASecondShowDialogLeavesOneDialogAndSendsNothing) {
    CRivoSimulationDlg* first = Show();
    ASSERT_NE(first, nullptr);
    // From here on `first` is not read again, since the second call may have destroyed that
    // dialog.
    CRivoSimulationDlg* second = Show();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(factory.GetSimulationDlg(), second);
    EXPECT_EQ(NotificationsSent(), 0);
    EXPECT_NE(second->GetProfilePage(), nullptr);
}

TEST_F(RivoSimulationDlgTest, HelpKeywordsByControl) {
    CRivoSimulationDlg* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    struct Case {
        UINT id;
        UINT text;
    };
    // The expected texts are loaded by resource id, so rewording a string does not break the test;
    // a failure prints the control's id.
    for (const Case& c : {Case{IDCANCEL, 6221}, Case{6032, 6220}, Case{6050, 6219}, Case{6033, 6238}})
        EXPECT_EQ(dlg->GetHelpKeyword(c.id), LoadResourceText(c.text)) << c.id;
}
