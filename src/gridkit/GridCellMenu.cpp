/*
 * Loads a menu resource and runs its first popup within one call.
 */
#include "gridkit/GridCellMenu.h"

#include "HostServices.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "mfc/Menu.h"

namespace gridcellmenu {

void Track(CWnd& grid, UINT menuId, CPoint clientPoint) {
    // Set before LoadMenu so the menu is looked up in the resource library.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    CMenu menu;
    if (!menu.LoadMenu(menuId))
        return;
    if (CMenu* popup = menu.GetSubMenu(0)) {
        // TrackPopupMenu expects screen coordinates.
        grid.ClientToScreen(&clientPoint);
        popup->TrackPopupMenu(TPM_RIGHTBUTTON, clientPoint.x, clientPoint.y, AfxGetMainWnd());
    }
}

} // namespace gridcellmenu
