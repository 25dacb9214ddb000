// The context menu of a grid's value cells: the first popup of a menu resource, tracked at a
// clicked client point with the right button, its commands going to the main window.
#pragma once

#include "grid/GXGridWnd.h"

namespace gridcellmenu {

void Track(CWnd& grid, UINT menuId, CPoint clientPoint);

} // namespace gridcellmenu
