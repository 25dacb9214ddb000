/*
 * Stateless helpers that work on the plot, window or tab control handed to them. Context help
 * takes two steps: a control id is looked up in a keyword table and its text loaded, then that
 * text is passed on with the mouse position. The point fields move between edit controls and the
 * caller's integers through MFC data exchange.
 */
#include "dialogs/SimulationPage.h"

#include <climits>

#include "AbstractParamInterface.h"
#include "HostServices.h"
#include "activex/OleFont.h"
#include "foundation/ResourceText.h"
#include "mfc/DataExchange.h"
#include "mfc/ModuleState.h"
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
    // The table counts from 0: command 1 takes entry 0, method 20, and command 5 takes entry 4,
    // method 27.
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
        // GetWindowRect yields screen coordinates, but a child window is positioned in its
        // parent's client coordinates.
        dlg.ScreenToClient(&rect);
        wnd.SetWindowPos(&CWnd::wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW);
    }
    // Also reached when the placeholder is missing; the window then appears at its present
    // position.
    wnd.ShowWindow(SW_SHOW);
}

void ExchangePoints(CDataExchange* pDX, int& startX, int& endX, int& thirdX, int& startY, int& endY,
                    int& thirdY) {
    const struct {
        int id;
        int& value;
    } fields[] = {{6033, startX}, {6034, endX}, {6035, thirdX}, {6039, startY}, {6040, endY}, {6041, thirdY}};
    for (const auto& field : fields) {
        DDX_Text(pDX, field.id, field.value);
        // The check must directly follow its own DDX call, because MFC returns the focus to the
        // control exchanged last when validation fails.
        DDV_MinMaxInt(pDX, field.value, INT_MIN, INT_MAX);
    }
}

void NotifyClosing() {
    if (CWnd* mainWnd = AfxGetMainWnd())
        mainWnd->SendMessage(WM_SIMULATION_DLG_NOTIFY, 0, 0);
}

// Counting down keeps the indexes of the remaining tabs valid; without a window nothing is
// removed.
void RemoveTabs(SECTabWndBase& tabs) {
    if (tabs.GetSafeHwnd() != nullptr)
        for (int tab = tabs.GetTabCount() - 1; tab >= 0; --tab)
            tabs.RemoveTab(tab);
}

CString DialogHelpKeyword(UINT id) {
    static constexpr HelpKeyword kDialog[] = {{IDCANCEL, 6221}, {6032, 6220}, {6050, 6219}};
    return FindHelpKeyword(kDialog, sizeof kDialog / sizeof kDialog[0], id);
}

CString FindHelpKeyword(const HelpKeyword* table, size_t count, UINT id) {
    // The first matching entry wins.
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
