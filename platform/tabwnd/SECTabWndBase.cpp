/*
 * Shows one of several page windows at a time below a strip reserved for tabs. Pages are children
 * of the tab window but belong to the caller, and m_tabs holds plain pointers to them. A page can
 * therefore vanish on its own, so code that shows, hides or places a stored page first asks
 * IsLivePage. m_nActive is -1 while no tab is left and otherwise indexes m_tabs.
 */
#include "tabwnd/SECTabWndBase.h"

#include <algorithm>

SECTabWndBase::~SECTabWndBase() {
    // The pages are the caller's: they leave with the window, but are not deleted.
    m_tabs.clear();
    // Called here rather than left to CWnd's destructor, so this class's overrides still apply; it
    // also destroys the windows of the remaining child pages.
    DestroyWindow();
}

BOOL SECTabWndBase::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    if (pParentWnd == nullptr || m_hWnd != nullptr)
        return FALSE;
    // The window starts with an empty rectangle; pages get their real size through OnSize once it
    // is moved.
    return CreateEx(0, "SECTabWnd", "", dwStyle | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID);
}

void SECTabWndBase::AddTab(CWnd* pWnd, LPCTSTR lpszLabel) {
    if (pWnd == nullptr || m_hWnd == nullptr)
        return;
    if (pWnd->GetParent() != this)
        pWnd->SetParent(this);
    m_tabs.push_back({pWnd, lpszLabel ? lpszLabel : ""});
    // The first tab becomes active at once; later ones are hidden but already placed.
    if (m_nActive < 0) {
        ActivateTab(0);
        return;
    }
    pWnd->ShowWindow(SW_HIDE);
    PlacePage(pWnd);
}

void SECTabWndBase::ActivateTab(int nIndex) {
    if (nIndex < 0 || nIndex >= GetTabCount())
        return;
    m_nActive = nIndex;
    // Activating the current tab again is recorded as well.
    m_activations.push_back(nIndex);
    for (int i = 0; i < GetTabCount(); ++i) {
        CWnd* page = m_tabs[static_cast<size_t>(i)].page;
        if (i != nIndex && IsLivePage(page))
            page->ShowWindow(SW_HIDE);
    }
    CWnd* page = m_tabs[static_cast<size_t>(nIndex)].page;
    if (IsLivePage(page)) {
        // Placed before it is shown, so the page has its final size when WM_SHOWWINDOW arrives.
        PlacePage(page);
        page->ShowWindow(SW_SHOW);
    }
}

void SECTabWndBase::RemoveTab(int nIndex) {
    if (nIndex < 0 || nIndex >= GetTabCount())
        return;
    CWnd* page = m_tabs[static_cast<size_t>(nIndex)].page;
    if (IsLivePage(page))
        page->ShowWindow(SW_HIDE);
    m_tabs.erase(m_tabs.begin() + nIndex);
    if (m_tabs.empty()) {
        m_nActive = -1;
        return;
    }
    // With tabs A, B, C and C active (2), removing A only shifts the index to 1, and no activation
    // is recorded. Removing C itself activates B, as min(2, 1) is 1.
    if (nIndex < m_nActive) {
        --m_nActive;
    } else if (nIndex == m_nActive) {
        ActivateTab(std::min(nIndex, GetTabCount() - 1));
    }
}

BOOL SECTabWndBase::GetActiveTab(int& nIndex) const {
    nIndex = m_nActive;
    return m_nActive >= 0 ? TRUE : FALSE;
}

CWnd* SECTabWndBase::GetTabPage(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetTabCount())
        return nullptr;
    return m_tabs[static_cast<size_t>(nIndex)].page;
}

CString SECTabWndBase::GetTabLabel(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetTabCount())
        return CString();
    return m_tabs[static_cast<size_t>(nIndex)].label;
}

void SECTabWndBase::OnSize(UINT, int, int) {
    // Hidden pages are resized too, so they fit when their turn comes.
    for (const Tab& tab : m_tabs)
        if (IsLivePage(tab.page))
            PlacePage(tab.page);
}

bool SECTabWndBase::IsLivePage(const CWnd* page) const {
    // Only compared, never followed: a page deleted elsewhere has left the children already.
    return std::find(m_children.begin(), m_children.end(), page) != m_children.end();
}

void SECTabWndBase::PlacePage(CWnd* page) const {
    CRect client;
    GetClientRect(&client);
    // The cap keeps the page height from going negative: a client area shorter than the strip
    // gives a page of height 0.
    const int top = std::min(kTabStripHeight, client.Height());
    page->MoveWindow(0, top, client.Width(), client.Height() - top);
}
