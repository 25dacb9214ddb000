#include "tabwnd/SECTabWndBase.h"

SECTabWndBase::~SECTabWndBase() = default;

BOOL SECTabWndBase::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateEx(0, "SECTabWnd", "", dwStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

void SECTabWndBase::AddTab(CWnd* pWnd, LPCTSTR lpszLabel) {
    m_tabs.push_back({pWnd, lpszLabel});
}

void SECTabWndBase::ActivateTab(int nIndex) {
    m_nActive = nIndex;
}

void SECTabWndBase::RemoveTab(int nIndex) {
    (void)nIndex;
}

BOOL SECTabWndBase::GetActiveTab(int& nIndex) const {
    nIndex = m_nActive;
    return m_nActive >= 0;
}

CWnd* SECTabWndBase::GetTabPage(int) const {
    return nullptr;
}

CString SECTabWndBase::GetTabLabel(int) const {
    return CString();
}

void SECTabWndBase::OnSize(UINT, int, int) {}

bool SECTabWndBase::IsLivePage(const CWnd*) const {
    return false;
}

void SECTabWndBase::PlacePage(CWnd*) const {}
