// What a basic view tells its document after the detail dialog's copy was taken back: a unit or
// speed unit changed on any axis (once), then each axis whose speed limit changed, as the
// document's own grid would have told it edit by edit.
#pragma once

#include <vector>

#include "win/WinTypes.h"

namespace gridviews {

template <class Doc, class MultiAxis>
void TellDetailChanges(Doc& doc, const MultiAxis& before, const MultiAxis& after, int axisCount) {
    bool unitChanged = false;
    std::vector<UINT> limitChanged;
    for (int axis = 0; axis < axisCount; ++axis) {
        const auto* was = before.GetAxis(axis);
        const auto* now = after.GetAxis(axis);
        if (was == nullptr || now == nullptr)
            continue;
        if (was->GetUnit() != now->GetUnit() || was->GetSpeedUnit() != now->GetSpeedUnit())
            unitChanged = true;
        if (was->GetSpeedLimit() != now->GetSpeedLimit())
            limitChanged.push_back(static_cast<UINT>(axis));
    }
    if (unitChanged)
        doc.AxisUnitChanged();
    for (UINT axis : limitChanged)
        doc.ParameterChanged(axis);
}

} // namespace gridviews
