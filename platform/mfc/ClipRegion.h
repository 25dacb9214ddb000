// The clip region of a recording device context. CDC keeps none of its own, so the
// rectangles excluded from a device context's clip region are kept here beside it, by
// device context, until they are taken.
#pragma once

#include <vector>

#include "mfc/Gdi.h"
#include "win/Export.h"

#ifndef NULLREGION
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#endif

// Leaves the rectangle out of what `dc` paints from now on; the kind of region left.
TOVAN_EXPORT int ExcludeClipRect(CDC* dc, int left, int top, int right, int bottom);
