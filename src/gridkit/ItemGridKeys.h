// What the item grids (one row per item, the values in the columns from 1 or 2 on) share of
// their keys: Return, Home, End and Delete before the kit sees them.
#pragma once

#include <functional>

#include "grid/GridKit.h"

class CGridWndHandler;

namespace itemgridkeys {

// The key-down handling of an item grid. Return in column 1 or more is left to `onReturn`
// (row, column), which gives the result; while the cell is not being edited Home shows row 1
// at the top and makes it current, End makes `lastRow` current and Delete clears the
// selection. FALSE for any other key or message, which then goes its usual way.
BOOL FilterKeyDown(CGXGridCore& grid, MSG* pMsg, BOOL editing, ROWCOL lastRow,
                   const std::function<BOOL(ROWCOL, ROWCOL)>& onReturn, BOOL& handled);

} // namespace itemgridkeys
