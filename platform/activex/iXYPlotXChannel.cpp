/*
 * Adds points to a channel and reads its name; x goes before y in the arguments.
 */
#include "activex/iXYPlotXChannel.h"

LONG CiXYPlotXChannel::AddXY(double x, double y) {
    LONG result = 0;
    InvokeHelper(34, DISPATCH_METHOD, VT_I4, &result, VTS_R8 VTS_R8, x, y);
    return result;
}

CString CiXYPlotXChannel::GetName() const {
    CString name;
    GetProperty(1, VT_BSTR, &name);
    return name;
}
