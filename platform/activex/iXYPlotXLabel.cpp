/*
 * Sets a label's text, channel, colour, place and font, each through one property call.
 */
#include "activex/iXYPlotXLabel.h"

void CiXYPlotXLabel::SetCaption(LPCTSTR text) {
    SetProperty(14, VT_BSTR, text);
}

void CiXYPlotXLabel::SetChannelName(LPCTSTR name) {
    SetProperty(16, VT_BSTR, name);
}

void CiXYPlotXLabel::SetFontColor(OLE_COLOR color) {
    // The property is a signed 32-bit value, so the unsigned colour is cast.
    SetProperty(17, VT_I4, static_cast<LONG>(color));
}

void CiXYPlotXLabel::SetPositionX(double x) {
    SetProperty(3, VT_R8, x);
}

void CiXYPlotXLabel::SetPositionY(double y) {
    SetProperty(4, VT_R8, y);
}

LPDISPATCH CiXYPlotXLabel::GetFont() const {
    // Remains null when the read stores no font.
    LPDISPATCH font = nullptr;
    GetProperty(15, VT_DISPATCH, &font);
    return font;
}

void CiXYPlotXLabel::SetFont(LPDISPATCH font) {
    SetProperty(15, VT_DISPATCH, font);
}
