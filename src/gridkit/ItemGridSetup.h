// What the item grids share of their set-up: the kit settings of a grid edited cell by cell
// (fixed layout, no header marking, Excel-like current cell) and the cell font named by a
// resource text of the form face name, ",", point size.
#pragma once

#include "grid/GridKit.h"

namespace itemgridsetup {

// Drawing technique 1, no header marking, rows and columns fixed in place and size,
// selection flags 0x48, the Excel-like current cell, activation flags 8.
void ApplyEditSettings(CGXGridParam& param);

// The face name of the font text and its point size (9 when the text names none).
CGXFont LoadFont(UINT fontResId);

} // namespace itemgridsetup
