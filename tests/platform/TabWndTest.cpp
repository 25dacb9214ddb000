// The tab window: its tabs, which page shows, what removal leaves active, and the user's click.
#include <gtest/gtest.h>

#include <memory>

#include "mfc/Afx.h"
#include "tabwnd/SEC3DTabWnd.h"
#include "testing/SimulatedUser.h"

namespace {

// The window the tab window lives in; it keeps the tab picks it is told of.
class CHostWnd : public CWnd {
  public:
    std::vector<std::pair<WPARAM, LPARAM>> picks;

  protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (message == TCM_TABSEL) {
            picks.emplace_back(wParam, lParam);
            return TRUE;
        }
        return CWnd::OnWndMsg(message, wParam, lParam, result);
    }
};

class TabWndTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(
            host.CreateEx(0, "#32770", "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
        ASSERT_TRUE(tabs.Create(&host, 0x50010720, 0xE900));
        for (int i = 0; i < 3; ++i) {
            pages.push_back(std::make_unique<CWnd>());
            ASSERT_TRUE(pages.back()->CreateEx(0, "#32770", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10),
                                               &tabs, static_cast<UINT>(100 + i)));
        }
    }

    // The index of the only page shown, -1 when none or more than one shows.
    int ShownPage() const {
        int shown = -1;
        for (size_t i = 0; i < pages.size(); ++i) {
            if (!pages[i]->IsWindow() || !pages[i]->IsWindowVisible())
                continue;
            if (shown >= 0)
                return -1;
            shown = static_cast<int>(i);
        }
        return shown;
    }

    int Active() const {
        int index = 99;
        tabs.GetActiveTab(index);
        return index;
    }

    CHostWnd host;
    SEC3DTabWnd tabs;
    std::vector<std::unique_ptr<CWnd>> pages;
};

TEST_F(TabWndTest, ItIsAChildWithItsStyleAndIdentifierAndShowsOnlyTheActivePage) {
    EXPECT_EQ(tabs.GetParent(), &host);
    EXPECT_EQ(tabs.GetDlgCtrlID(), 0xE900);
    EXPECT_EQ(tabs.GetStyle(), 0x50010720u);
    EXPECT_TRUE(tabs.IsWindowVisible());
    int index = 7;
    EXPECT_FALSE(tabs.GetActiveTab(index));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(tabs.GetTabCount(), 0);

    tabs.AddTab(pages[0].get(), "Profile");
    tabs.AddTab(pages[1].get(), "Circle");
    EXPECT_EQ(tabs.GetTabCount(), 2);
    EXPECT_EQ(tabs.GetTabLabel(1), "Circle");
    EXPECT_EQ(tabs.GetTabPage(0), pages[0].get());
    EXPECT_EQ(tabs.GetTabPage(2), nullptr);
    // The first tab added is the active one; the second page stays hidden.
    EXPECT_TRUE(tabs.GetActiveTab(index));
    EXPECT_EQ(index, 0);
    pages[2]->ShowWindow(SW_HIDE);
    EXPECT_EQ(ShownPage(), 0);

    // The simulation dialog's sequence: each page shown once, the first one ending active.
    tabs.ActivateTab(0);
    tabs.ActivateTab(1);
    EXPECT_EQ(ShownPage(), 1);
    tabs.ActivateTab(0);
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_EQ(Active(), 0);

    // An index that is no tab changes nothing.
    tabs.ActivateTab(2);
    tabs.ActivateTab(-1);
    EXPECT_EQ(Active(), 0);
    EXPECT_EQ(ShownPage(), 0);
}

TEST_F(TabWndTest, PagesFillTheWindowBelowTheTabStripAndFollowItsSize) {
    tabs.AddTab(pages[0].get(), "A");
    tabs.AddTab(pages[1].get(), "B");
    tabs.SetWindowPos(&CWnd::wndTop, 10, 20, 300, 200, SWP_SHOWWINDOW);
    for (int i = 0; i < 2; ++i) {
        CRect r;
        pages[static_cast<size_t>(i)]->GetWindowRect(&r);
        tabs.ScreenToClient(&r);
        EXPECT_EQ(r, CRect(0, SECTabWndBase::kTabStripHeight, 300, 200)) << i;
    }
}

// Removing a tab: which tab is active afterwards (-1: none) and which page shows.
struct RemoveCase {
    int active;
    int removed;
    int activeAfter;
    int shownAfter;
};

TEST_F(TabWndTest, RemovingATabLeavesTheTabThatTakesItsPlaceOrTheOneBeforeActive) {
    const RemoveCase cases[] = {
        {1, 1, 1, 2}, // the active middle tab: the tab after it moves into its place
        {2, 2, 1, 1}, // the active last tab: the one before it
        {2, 0, 1, 2}, // a tab before the active one: the same page stays active
        {0, 2, 0, 0}, // a tab after the active one: nothing changes
        {0, 5, 0, 0}, // no such tab
    };
    for (const RemoveCase& c : cases) {
        while (tabs.GetTabCount() > 0)
            tabs.RemoveTab(0);
        for (int i = 0; i < 3; ++i)
            tabs.AddTab(pages[static_cast<size_t>(i)].get(), "tab");
        tabs.ActivateTab(c.active);
        tabs.RemoveTab(c.removed);
        EXPECT_EQ(Active(), c.activeAfter) << c.active << " " << c.removed;
        EXPECT_EQ(ShownPage(), c.shownAfter) << c.active << " " << c.removed;
    }
    // From the last to the first, as the simulation dialog closes: no tab, no page shown.
    for (int i = tabs.GetTabCount() - 1; i >= 0; --i)
        tabs.RemoveTab(i);
    EXPECT_EQ(tabs.GetTabCount(), 0);
    int index = 7;
    EXPECT_FALSE(tabs.GetActiveTab(index));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(ShownPage(), -1);
    for (const auto& page : pages)
        EXPECT_TRUE(page->IsWindow());
}

TEST_F(TabWndTest, APageDeletedWhileItIsATabIsLeftAlone) {
    tabs.AddTab(pages[0].get(), "A");
    tabs.AddTab(pages[1].get(), "B");
    pages[1].reset();
    tabs.ActivateTab(1);
    EXPECT_EQ(Active(), 1);
    EXPECT_FALSE(pages[0]->IsWindowVisible());
    tabs.MoveWindow(0, 0, 50, 50);
    tabs.RemoveTab(1);
    EXPECT_EQ(Active(), 0);
    EXPECT_TRUE(pages[0]->IsWindowVisible());
}

TEST_F(TabWndTest, TheUserPicksATabByClickingIt) {
    tabs.AddTab(pages[0].get(), "Profile");
    tabs.AddTab(pages[1].get(), "Circle");
    pages[2]->ShowWindow(SW_HIDE);
    EXPECT_EQ(simuser::FindTabWindow(host), &tabs);
    CWnd lone;
    ASSERT_TRUE(lone.CreateEx(0, "#32770", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    EXPECT_EQ(simuser::FindTabWindow(lone), nullptr);

    simuser::PickTab(tabs, 1);
    EXPECT_EQ(Active(), 1);
    EXPECT_EQ(ShownPage(), 1);
    ASSERT_EQ(host.picks.size(), 1u);
    EXPECT_EQ(host.picks[0].first, 1u);
    EXPECT_EQ(host.picks[0].second, reinterpret_cast<LPARAM>(&tabs));
    // A click beside the tabs.
    simuser::PickTab(tabs, 2);
    EXPECT_EQ(Active(), 1);
    EXPECT_EQ(host.picks.size(), 1u);
}

} // namespace
