// The tab window: a strip of labelled tabs over one page window each. Only the page of the
// active tab is shown; the pages fill the window below the strip and follow its size.
#pragma once

#include <vector>

#include "mfc/CString.h"
#include "mfc/Wnd.h"

// The tab window tells its parent that the user picked a tab: WPARAM the tab's index, LPARAM
// the tab window.
#ifndef TCM_TABSEL
#define TCM_TABSEL (WM_USER + 0x0B01)
#endif

class SECTabWndBase : public CWnd {
  public:
    // Height of the tab strip, in pixels, above the pages.
    static constexpr int kTabStripHeight = 24;

    SECTabWndBase() = default;
    ~SECTabWndBase() override;

    // Makes the tab window as a child of `pParentWnd` with `dwStyle` and control identifier `nID`.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    using CWnd::Create;

    // Adds a tab at the end for `pWnd` (a window the caller made and keeps) labelled
    // `lpszLabel`; the first tab added becomes active, later pages stay hidden until picked.
    virtual void AddTab(CWnd* pWnd, LPCTSTR lpszLabel);
    // Shows the page of tab `nIndex` and hides the others; an index that is no tab changes nothing.
    virtual void ActivateTab(int nIndex);
    // Removes tab `nIndex` and hides its page (the page window itself is the caller's). When
    // the active tab goes, the tab that takes its place, or else the one before it, becomes active.
    virtual void RemoveTab(int nIndex);
    // The active tab's index; FALSE (and -1) when there is no tab.
    BOOL GetActiveTab(int& nIndex) const;
    int GetTabCount() const { return static_cast<int>(m_tabs.size()); }

    // The page and the label of tab `nIndex`; nullptr and empty for an index that is no tab.
    CWnd* GetTabPage(int nIndex) const;
    CString GetTabLabel(int nIndex) const;
    // Activations since the window was made, in order, so that a test sees what the user would.
    const std::vector<int>& GetActivationLog() const { return m_activations; }

    void OnSize(UINT type, int cx, int cy) override;

  private:
    struct Tab {
        CWnd* page;
        CString label;
    };
    // A page that was destroyed behind the tab window's back is left alone.
    bool IsLivePage(const CWnd* page) const;
    void PlacePage(CWnd* page) const;

    std::vector<Tab> m_tabs;
    int m_nActive = -1;
    std::vector<int> m_activations;
};
