/*
 * Forwards a toolbar action by its identifier, expecting no result.
 */
#include "activex/iXYPlotXToolBar.h"

void CiXYPlotXToolBar::DoAction(DISPID method) {
    InvokeHelper(method, DISPATCH_METHOD, VT_EMPTY, nullptr, VTS_NONE);
}
