#include "dialogs/SimulationPage.h"

#include "HostServices.h"
#include "activex/OleFont.h"
#include "foundation/ResourceText.h"
#include "mfc/WindowPos.h"

namespace simpage {

namespace {

constexpr UINT kOtherKeyword = 6238;
constexpr OLE_COLOR kWhite = 0xFFFFFF;
// The toolbar method that serves each of the tool's toolbar commands 1 to 5.
constexpr DISPID kToolbarMethods[] = {20, 26, 25, 24, 27};

} // namespace

void DoToolBarCommand(CiXYPlotX& plot, int command) {
    if (command < 1 || command > 5)
        return;
    plot.GetToolBar(0).DoAction(kToolbarMethods[command - 1]);
}

void AddPointLabel(CiXYPlotX& plot, UINT textId, double x, double y) {
    CiXYPlotXLabel label = plot.GetLabel(plot.AddLabel());
    label.SetProperty(1, VT_I4, static_cast<LONG>(0));
    label.SetProperty(2, VT_I4, static_cast<LONG>(1));
    label.SetChannelName(plot.GetChannel(0).GetName());
    label.SetCaption(LoadResourceText(textId));
    label.SetFontColor(kWhite);
    COleFont font(label.GetFont());
    font.SetBold(TRUE);
    CY size{};
    size.int64 = 20000; // 2 in the font's fixed-point size
    font.SetSize(size);
    label.SetFont(font.m_lpDispatch);
    label.SetPositionX(x);
    label.SetPositionY(y);
}

void PlaceOnControl(CWnd& dlg, CWnd& wnd, UINT placeId) {
    if (CWnd* place = dlg.GetDlgItem(static_cast<int>(placeId))) {
        CRect rect;
        place->GetWindowRect(&rect);
        dlg.ScreenToClient(&rect);
        wnd.SetWindowPos(&CWnd::wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW);
    }
    wnd.ShowWindow(SW_SHOW);
}

CString DialogHelpKeyword(UINT id) {
    static constexpr HelpKeyword kDialog[] = {{IDCANCEL, 6221}, {6032, 6220}, {6050, 6219}};
    return FindHelpKeyword(kDialog, sizeof kDialog / sizeof kDialog[0], id);
}

CString FindHelpKeyword(const HelpKeyword* table, size_t count, UINT id) {
    for (size_t i = 0; i < count; ++i)
        if (table[i].control == id)
            return LoadResourceText(table[i].keyword);
    return LoadResourceText(kOtherKeyword);
}

BOOL ShowHelp(const HELPINFO* pHelpInfo, const CString& keyword) {
    const POINT point = pHelpInfo ? pHelpInfo->MousePos : POINT{0, 0};
    return CZephContextHelp::ShowContextHelp(keyword, point);
}

} // namespace simpage
