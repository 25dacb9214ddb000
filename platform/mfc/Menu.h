// Menus from the resource library. Nothing is shown: a pop-up menu that is tracked is recorded
// with where and for whom it opened, and the user's choice is the next scripted command (none
// when nothing is scripted, as when the user clicks away). A chosen command goes to the owner
// window as WM_COMMAND unless the caller asked for it back (TPM_RETURNCMD).
#pragma once

#include <memory>
#include <vector>

#include "mfc/CString.h"
#include "mfc/Geometry.h"
#include "mfc/Object.h"
#include "mfc/ResourceTable.h"
#include "win/Export.h"

#define TPM_LEFTBUTTON 0x0000U
#define TPM_RIGHTBUTTON 0x0002U
#define TPM_LEFTALIGN 0x0000U
#define TPM_CENTERALIGN 0x0004U
#define TPM_RIGHTALIGN 0x0008U
#define TPM_TOPALIGN 0x0000U
#define TPM_VCENTERALIGN 0x0010U
#define TPM_BOTTOMALIGN 0x0020U
#define TPM_NONOTIFY 0x0080U
#define TPM_RETURNCMD 0x0100U

#define MF_BYCOMMAND 0x0000U
#define MF_BYPOSITION 0x0400U
#define MF_SEPARATOR 0x0800U
#define MF_POPUP 0x0010U

class CWnd;

class TOVAN_EXPORT CMenu : public CObject {
  public:
    CMenu();
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;

    // Loads the menu from the module that AfxFindResourceHandle names for it.
    BOOL LoadMenu(UINT nIDResource);
    BOOL DestroyMenu();
    HMENU GetSafeHmenu() const { return m_hMenu; }

    // The popup at a position, owned by this menu; nullptr for a command or separator.
    CMenu* GetSubMenu(int nPos) const;
    UINT GetMenuItemCount() const;
    // The command at a position; 0 for a separator, -1 for a popup or a position past the end.
    UINT GetMenuItemID(int nPos) const;
    int GetMenuString(UINT nIDItem, CString& text, UINT nFlags) const;

    // Shows the menu at a screen point for `pWnd`. The scripted command (0 when none): with
    // TPM_RETURNCMD it is the result; otherwise it is posted to pWnd as WM_COMMAND and the
    // result is TRUE when a command was chosen.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);

    // Where this menu came from: the menu resource and, for a popup, its position in it (-1
    // for the loaded menu itself).
    UINT GetResourceId() const { return m_nResourceId; }
    int GetPositionInParent() const { return m_nPosition; }

  private:
    void Build(const resources::MenuItem& menu, UINT resourceId, int position);

    UINT m_nResourceId = 0;
    int m_nPosition = -1;
    resources::MenuItem m_items;
    std::vector<std::unique_ptr<CMenu>> m_subMenus; // one a position; null for a command
};
