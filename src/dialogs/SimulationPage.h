// What the simulation dialogs and their pages of every family do alike: the plot's toolbar
// under the tool's toolbar commands, the text label at an end point of a plotted path, the
// tab window placed on its placeholder, and context help by the control under the pointer.
#pragma once

#include <cstddef>

#include "activex/iXYPlotX.h"
#include "mfc/CString.h"
#include "mfc/Wnd.h"
#include "tabwnd/SECTabWndBase.h"

class CDataExchange;

namespace simpage {

// Help keyword text of a control; a control in no entry gets 6238.
struct HelpKeyword {
    UINT control;
    UINT keyword;
};

// The tool's toolbar commands 1 to 5 on the plot's toolbar; any other does nothing.
void DoToolBarCommand(CiXYPlotX& plot, int command);
// A white bold label with the text resource `textId` at (x, y), tied to the first channel.
void AddPointLabel(CiXYPlotX& plot, UINT textId, double x, double y);
// `wnd` on the window rectangle of `dlg`'s control `placeId`, on top and shown.
void PlaceOnControl(CWnd& dlg, CWnd& wnd, UINT placeId);
// The start, end and third points' X (6033-6035) and Y (6039-6041), whole numbers of any sign.
void ExchangePoints(CDataExchange* pDX, int& startX, int& endX, int& thirdX, int& startY, int& endY,
                    int& thirdY);
// Tells the tool's main window that the simulation dialog closes.
void NotifyClosing();
// Takes the tabs off from the last to the first, before their pages are deleted.
void RemoveTabs(SECTabWndBase& tabs);
// The keyword of the simulation dialog's own controls: close, run, tab area.
CString DialogHelpKeyword(UINT id);
CString FindHelpKeyword(const HelpKeyword* table, size_t count, UINT id);
// The keyword passed with the request's mouse position to the tool's context help.
BOOL ShowHelp(const HELPINFO* pHelpInfo, const CString& keyword);
inline UINT HelpControlId(const HELPINFO* pHelpInfo) {
    return pHelpInfo ? static_cast<UINT>(pHelpInfo->iCtrlId) : 0;
}

} // namespace simpage
