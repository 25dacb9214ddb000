/*
 * Reads and writes an axis's range as doubles; a getter yields 0.0 when the property read stores
 * nothing.
 */
#include "activex/iXYPlotXAxis.h"

void CiXYPlotXAxis::SetMin(double value) {
    SetProperty(5, VT_R8, value);
}

double CiXYPlotXAxis::GetMin() const {
    double value = 0.0;
    GetProperty(5, VT_R8, &value);
    return value;
}

void CiXYPlotXAxis::SetSpan(double value) {
    SetProperty(6, VT_R8, value);
}

double CiXYPlotXAxis::GetSpan() const {
    double value = 0.0;
    GetProperty(6, VT_R8, &value);
    return value;
}
