/*
 * Keeps a list of excluded rectangles per device context in one map, which ExcludeClipRect appends
 * to and afxstate::ClipExclusions hands out by reference.
 */
#include "mfc/ClipRegion.h"

#include <map>

#include "mfc/StandInInternals.h"

namespace {
std::map<const CDC*, std::vector<CRect>>& Exclusions() {
    static auto* exclusions = new std::map<const CDC*, std::vector<CRect>>();
    return *exclusions;
}
} // namespace

int ExcludeClipRect(CDC* dc, int left, int top, int right, int bottom) {
    if (dc == nullptr)
        return 0;
    CRect r(left, top, right, bottom);
    // An empty rectangle excludes nothing, so it is not stored.
    if (!r.IsRectEmpty())
        Exclusions()[dc].push_back(r);
    return Exclusions()[dc].empty() ? SIMPLEREGION : COMPLEXREGION;
}

namespace afxstate {
std::map<const CDC*, std::vector<CRect>>& ClipExclusions() {
    return Exclusions();
}
} // namespace afxstate
