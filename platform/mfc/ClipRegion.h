// The clip region of a recording device context. CDC keeps none of its own, so the
// rectangles excluded from a device context's clip region are kept here beside it, by
// device context, until they are taken.
#pragma once

#include <vector>

#include "mfc/Gdi.h"

#pragma GCC visibility push(default)

#ifndef NULLREGION
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#endif

// Leaves the rectangle out of what `dc` paints from now on; the kind of region left.
int ExcludeClipRect(CDC* dc, int left, int top, int right, int bottom);

namespace afxstandin {

// The rectangles excluded from `dc`'s clip region, in the order excluded.
std::vector<CRect> GetExcludedClipRects(const CDC* dc);
// Gives `dc` its whole clip region back (call before the device context goes away).
void ResetClipRegion(const CDC* dc);

} // namespace afxstandin

#pragma GCC visibility pop
