// The Axis simulation dialog as the tool opens it through the factory: one page in a tab
// window, the simulate button, the tool's toolbar commands, closing and help.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "AxisModuleFixture.h"
#include "HostServices.h"
#include "LoadedLibrary.h"
#include "activex/XYPlotControl.h"
#include "axis/DuzozEvadModuleFactory.h"
#include "axis/dialogs/CINSimTabDlg.h"
#include "axis/dialogs/SimulationDlg.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceText.h"
#include "mfc/ModuleState.h"
#include "mfc/Wnd.h"
#include "tabwnd/SECTabWndBase.h"
#include "testing/HostStandIn.h"
#include "testing/SimulatedUser.h"

namespace {

using testsupport::AxisModule;

// Counts the 0x590 messages sent, not posted, to the main window with both parameters zero. This
// is the notice the tool gets when the dialog is cancelled.
int NotificationsSent() {
    const auto& log = afxstandin::GetMessageLog();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [](const afxstandin::LoggedMessage& m) {
        return m.message == 0x590 && m.target == AfxGetMainWnd() && !m.posted && m.wParam == 0 &&
               m.lParam == 0;
    }));
}

// Lists the methods called on the plot's first toolbar since call number from. Property accesses
// and calls on other targets are left out, so a caller notes the size of the call log first and
// passes it here.
std::vector<DISPID> ToolbarMethods(const XYPlotControl& plot, size_t from) {
    std::vector<DISPID> methods;
    for (size_t i = from; i < plot.GetCalls().size(); ++i)
        if (plot.GetCalls()[i].target == CString("toolbar 0") && plot.GetCalls()[i].flags == DISPATCH_METHOD)
            methods.push_back(plot.GetCalls()[i].id);
    return methods;
}

// Opens the dialog through the interface reference, as the tool does, and looks at it through the
// concrete factory. The factory is declared first because the reference binds to it, and members
// are initialised in declaration order. SetUp empties the logs, so the counts in a test start from
// zero.
class AxisSimulationDlgTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
        afxstandin::ClearMessageLog();
        hoststandin::ClearHelpRequests();
        module.Register(tool);
    }
    void TearDown() override { simuser::Reset(); }
    // The factory keeps the dialog. A pointer returned here must not be used after another Show,
    // which replaces the dialog.
    CSimulationDlg* Show() {
        tool.ShowDialog("AX1", 0, 0);
        return factory.GetSimulationDlg();
    }
    // Sends the command a real click produces, with the control's number in the low word and
    // BN_CLICKED in the high word.
    void Click(CSimulationDlg& dlg) {
        dlg.SendMessage(WM_COMMAND, MAKELONG(CSimulationDlg::kSimulateButton, BN_CLICKED), 0);
    }

    CDuzozEvadModuleFactory factory;
    CAbstractParamInterface& tool = factory;
    AxisModule module{"AX1", 4, 14, 0x315};
};

} // namespace

TEST_F(AxisSimulationDlgTest, OnePageInTheTabWindowOnThePlaceholder) {
    CSimulationDlg* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->HasCircularPage());
    CCINSimTabDlg* page = dlg->GetPage();
    EXPECT_EQ(page->GetFactory(), &factory);
    EXPECT_EQ(page->GetModuleName(), CString("AX1"));
    EXPECT_EQ(page->GetOwnerHandle(), dlg->GetSafeHwnd());
    SEC3DTabWnd& tabs = dlg->GetTabWnd();
    EXPECT_EQ(tabs.GetDlgCtrlID(), 0xE900);
    EXPECT_EQ(tabs.GetParent(), dlg);
    ASSERT_EQ(tabs.GetTabCount(), 1);
    EXPECT_EQ(tabs.GetTabPage(0), static_cast<CWnd*>(page));
    EXPECT_EQ(tabs.GetTabLabel(0), LoadResourceText(13198));
    // Starts at -1, so the check for 0 passes only if GetActiveTab wrote the index.
    int active = -1;
    EXPECT_TRUE(tabs.GetActiveTab(active));
    EXPECT_EQ(active, 0);
    EXPECT_TRUE(page->IsWindowVisible());

    // Both rectangles are in screen coordinates, so they can be compared directly although the
    // windows differ.
    CRect place, tabRect;
    dlg->GetDlgItem(CSimulationDlg::kTabPlace)->GetWindowRect(&place);
    tabs.GetWindowRect(&tabRect);
    EXPECT_EQ(tabRect, place);
}

// The simulate button runs the page: centre (0, 0), start (5, 0), end (3, 4), clockwise.
TEST_F(AxisSimulationDlgTest, TheSimulateButtonRunsThePage) {
    CSimulationDlg* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    CCINSimTabDlg& page = *dlg->GetPage();
    // The centre fields and the lists are left as the page opened them: zeros and the first
    // entries, which mean centre point and clockwise.
    for (const auto& [id, text] :
         {std::pair<int, const char*>{6033, "5"}, {6039, "0"}, {6034, "3"}, {6040, "4"}})
        page.SetDlgItemText(id, text);
    Click(*dlg);
    // The end angle is acos(3 / 5) = 0.9273, so the clockwise sweep is 2 pi - 0.9273 = 5.3559.
    // That is 306.87 one-degree steps, rounded up to 307, and one point fewer is drawn.
    EXPECT_EQ(page.GetPlot().GetPlot()->GetPoints(0).size(), 306u);
    EXPECT_EQ(simuser::MessageBoxCount(), 0);
}

// Toolbar commands 1 to 5 of the tool are the plot toolbar's 20, 26, 25, 24 and 27.
TEST_F(AxisSimulationDlgTest, ToolbarCommandsReachThePlotThroughTheFactory) {
    CSimulationDlg* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    const XYPlotControl& plot = *dlg->GetPage()->GetPlot().GetPlot();
    // Indexed by command. 0 and 6 lie just outside the range and must call no toolbar method.
    const std::vector<DISPID> expected[] = {{}, {20}, {26}, {25}, {24}, {27}, {}};
    for (int command = 0; command <= 6; ++command) {
        const size_t before = plot.GetCalls().size();
        tool.SendToolBarCommand(command);
        EXPECT_EQ(ToolbarMethods(plot, before), expected[command]) << command;
    }
}

TEST_F(AxisSimulationDlgTest, CancelTellsTheToolOnceAndLaterCommandsDoNothing) {
    CSimulationDlg* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(NotificationsSent(), 0);
    // Cancel removes the page and its tab, but the dialog object stays with the factory, so dlg
    // can still be used below.
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(NotificationsSent(), 1);
    EXPECT_FALSE(dlg->HasCircularPage());
    EXPECT_EQ(dlg->GetTabWnd().GetTabCount(), 0);
    // Tries three routes to the page that is gone: the factory, the dialog itself and the simulate
    // button. None may send a second notice or show a message box.
    tool.SendToolBarCommand(1);
    dlg->OnToolBarCommand(2);
    Click(*dlg);
    EXPECT_EQ(NotificationsSent(), 1);
    EXPECT_EQ(simuser::MessageBoxCount(), 0);
}

TEST_F(AxisSimulationDlgTest, ASecondShowReplacesTheDialogAndTheFactoryDeletesIt) {
    CSimulationDlg* first = Show();
    ASSERT_NE(first, nullptr);
    // The first pointer is not read after this call, nor compared with the second, since a new
    // dialog may be given the address of a deleted one.
    CSimulationDlg* second = Show();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(factory.GetSimulationDlg(), second);
    EXPECT_TRUE(second->HasCircularPage());
    // Replacing a dialog is not a cancel, so the tool gets no notice.
    EXPECT_EQ(NotificationsSent(), 0);
}

TEST_F(AxisSimulationDlgTest, HelpKeywordsByControl) {
    CSimulationDlg* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    // 6033 is a field of the page and 0 is no control; both end at the general keyword 6238.
    const std::pair<int, UINT> cases[] = {
        {IDCANCEL, 6221}, {6032, 6220}, {6050, 6219}, {6033, 6238}, {0, 6238}};
    for (const auto& [control, keyword] : cases) {
        // Cleared in each round, so that entry 0 is the request made for this control.
        hoststandin::ClearHelpRequests();
        HELPINFO info{};
        info.iCtrlId = control;
        info.MousePos = POINT{7, 9};
        dlg->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        ASSERT_EQ(hoststandin::GetHelpRequests().size(), 1u) << control;
        EXPECT_EQ(hoststandin::GetHelpRequests()[0].keyword, LoadResourceText(keyword)) << control;
        EXPECT_EQ(hoststandin::GetHelpRequests()[0].point.x, 7);
    }
}

// The dialog's and the page's texts come from the resource library only while they live.
TEST_F(AxisSimulationDlgTest, TheResourceLibraryIsCurrentWhileTheDialogLives) {
    const HINSTANCE before = AfxGetResourceHandle();
    // A null handle makes the switch visible, whatever handle was current before.
    AfxSetResourceHandle(nullptr);
    {
        // Constructing the dialog is enough to switch the handle; no window is created here.
        CSimulationDlg dlg(AfxGetMainWnd());
        EXPECT_EQ(AfxGetResourceHandle(), GetResourceUtil()->GetResourceHandle());
        CCINSimTabDlg page(nullptr);
        EXPECT_EQ(AfxGetResourceHandle(), GetResourceUtil()->GetResourceHandle());
    }
    // The page was declared last and is destroyed first, then the dialog, and the handle is back
    // at the null set above.
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);
    // The handle outlives the test, so the earlier value is put back for the tests that follow.
    // The checks above do not abort, so this line is reached even if one of them fails.
    AfxSetResourceHandle(before);
}
