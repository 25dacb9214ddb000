#include "mfc/ClipRegion.h"

#include <map>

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
    if (!r.IsRectEmpty())
        Exclusions()[dc].push_back(r);
    return Exclusions()[dc].empty() ? SIMPLEREGION : COMPLEXREGION;
}

namespace afxstandin {

std::vector<CRect> GetExcludedClipRects(const CDC* dc) {
    auto it = Exclusions().find(dc);
    return it == Exclusions().end() ? std::vector<CRect>{} : it->second;
}

void ResetClipRegion(const CDC* dc) {
    Exclusions().erase(dc);
}

} // namespace afxstandin
