/*
 * Builds a tree of CMenu objects from a menu resource, answers questions about its items and
 * simulates tracking. LoadMenu finds the description and Build copies it, calling itself for each
 * popup. TrackPopupMenu takes the user's choice from a queue and adds the call to a log. Both are
 * shared by all menus and reached from outside through the afxstate accessors, so they outlast any
 * single menu.
 */
#include "mfc/Menu.h"

#include <deque>

#include "mfc/ModuleState.h"
#include "mfc/StandInInternals.h"
#include "mfc/Wnd.h"

namespace {
std::deque<UINT> g_scripted;
std::vector<afxstandin::TrackedMenu> g_tracked;
} // namespace

namespace afxstate {
std::deque<UINT>& MenuCommands() {
    return g_scripted;
}
std::vector<afxstandin::TrackedMenu>& TrackedMenus() {
    return g_tracked;
}
} // namespace afxstate

CMenu::CMenu() = default;

CMenu::~CMenu() {
    DestroyMenu();
}

void CMenu::Build(const resources::MenuItem& menu, UINT resourceId, int position) {
    DestroyMenu();
    // The allocated handle serves only as a non-null mark that the menu is loaded; DestroyMenu
    // deletes it.
    m_hMenu = new HMENU__{};
    m_nResourceId = resourceId;
    m_nPosition = position;
    m_items = menu;
    for (size_t i = 0; i < m_items.items.size(); ++i) {
        const resources::MenuItem& item = m_items.items[i];
        std::unique_ptr<CMenu> sub;
        if (item.popup) {
            sub = std::make_unique<CMenu>();
            sub->Build(item, resourceId, static_cast<int>(i));
        }
        // Commands and separators push a null entry so that indexes match menu positions: with a
        // popup third, GetSubMenu(2) finds it.
        m_subMenus.push_back(std::move(sub));
    }
}

BOOL CMenu::LoadMenu(UINT nIDResource) {
    // A loaded menu is not replaced; DestroyMenu must come first.
    if (m_hMenu)
        return FALSE;
    const HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_MENU);
    const resources::MenuItem* menu = resources::FindMenu(module, nIDResource);
    if (menu == nullptr)
        return FALSE;
    Build(*menu, nIDResource, -1);
    return TRUE;
}

// Returns FALSE when nothing is loaded, which lets Build and the destructor call it
// unconditionally.
BOOL CMenu::DestroyMenu() {
    if (m_hMenu == nullptr)
        return FALSE;
    // Destroys the popups recursively, so pointers obtained from GetSubMenu become invalid here.
    m_subMenus.clear();
    m_items = resources::MenuItem();
    delete m_hMenu;
    m_hMenu = nullptr;
    return TRUE;
}

CMenu* CMenu::GetSubMenu(int nPos) const {
    if (nPos < 0 || static_cast<size_t>(nPos) >= m_subMenus.size())
        return nullptr;
    return m_subMenus[static_cast<size_t>(nPos)].get();
}

UINT CMenu::GetMenuItemCount() const {
    // Without a menu the result is the largest UINT, which sets it apart from a loaded menu with
    // no items.
    return m_hMenu ? static_cast<UINT>(m_items.items.size()) : static_cast<UINT>(-1);
}

UINT CMenu::GetMenuItemID(int nPos) const {
    if (nPos < 0 || static_cast<size_t>(nPos) >= m_items.items.size())
        return static_cast<UINT>(-1);
    const resources::MenuItem& item = m_items.items[static_cast<size_t>(nPos)];
    return item.popup ? static_cast<UINT>(-1) : item.id;
}

int CMenu::GetMenuString(UINT nIDItem, CString& text, UINT nFlags) const {
    text.Empty();
    const resources::MenuItem* found = nullptr;
    if (nFlags & MF_BYPOSITION) {
        if (nIDItem < m_items.items.size())
            found = &m_items.items[nIDItem];
    } else {
        // Searches this level only, without entering popups, and the first match wins.
        for (const resources::MenuItem& item : m_items.items)
            if (!item.popup && !item.separator && item.id == nIDItem) {
                found = &item;
                break;
            }
    }
    if (found)
        text = found->text.c_str();
    return text.GetLength();
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
    // Checked before the queue is touched, so a refused call uses up no scripted choice and leaves
    // no log entry.
    if (m_hMenu == nullptr || pWnd == nullptr)
        return FALSE;
    UINT command = 0;
    if (!g_scripted.empty()) {
        command = g_scripted.front();
        g_scripted.pop_front();
    }
    afxstandin::TrackedMenu tracked{m_nResourceId,
                                    m_nPosition,
                                    nFlags,
                                    CPoint(x, y),
                                    pWnd,
                                    lpRect != nullptr,
                                    lpRect ? CRect(*lpRect) : CRect(),
                                    command};
    g_tracked.push_back(tracked);
    // BOOL is an integer, so the full command id fits through it; 0 means that nothing was chosen,
    // and no message is posted.
    if (nFlags & TPM_RETURNCMD)
        return static_cast<BOOL>(command);
    if (command == 0)
        return FALSE;
    // Posted, not sent: the owner handles the command later from its message queue, after this
    // call has returned.
    pWnd->PostMessage(WM_COMMAND, command, 0);
    return TRUE;
}
