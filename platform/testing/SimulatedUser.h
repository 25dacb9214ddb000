// The user in front of the screen, for tests: answers message boxes before they come, and
// reads back the message boxes shown, the status bar, the main window's messages and the
// clipboard. The recorders themselves live with the platform pieces that record.
#pragma once

#include <vector>

#include "mfc/CString.h"
#include "mfc/Document.h"
#include "mfc/Menu.h"
#include "mfc/MessageBox.h"
#include "mfc/Wnd.h"
#include "tabwnd/SECTabWndBase.h"
#include "testing/HostStandIn.h"
#include "testing/StandInHooks.h"

namespace simuser {

// Message boxes
void AnswerNextMessageBox(int answer);
const std::vector<afxstandin::ShownMessageBox>& MessageBoxesShown();
// The last message box shown; nullptr when none was.
const afxstandin::ShownMessageBox* LastMessageBox();
int MessageBoxCount();

// Pop-up menus: the command the user picks in the next menu that opens (in order; 0 picks
// nothing), and the menus that opened.
void ChooseNextMenuCommand(UINT command);
const std::vector<afxstandin::TrackedMenu>& MenusTracked();
// The last menu that opened; nullptr when none did.
const afxstandin::TrackedMenu* LastMenuTracked();

// The debug output, one entry a line (a last line without a line feed included).
std::vector<CString> DebugOutputLines();

// Wait cursors shown since the last reset.
int WaitCursorsShown();

// The tool's status bar
CString StatusBarText(UINT pane = 0);
const std::vector<hoststandin::StatusBarText>& StatusBarLog();

// The main window's message log
const std::vector<afxstandin::LoggedMessage>& MainWindowMessages();

// The clipboard as another program sees it
void PutClipboardText(const CString& text);
CString ClipboardText();

// Menu and toolbar commands: whether the tool shows a command enabled on a window (its update
// handler decides), and choosing it.
BOOL IsCommandEnabled(CCmdTarget& target, UINT command);
void RunCommand(CWnd& window, UINT command);

// Printing: the user confirms the print dialog unless told to cancel the next one; the last
// print or preview job's pages and drawing are in afxstandin::LastPrintJob().
inline void CancelNextPrintDialog() {
    afxstandin::CancelNextPrintDialog();
}

// Tab windows: the first tab window among the children of `window` (and theirs), nullptr when
// there is none; a click on tab `index`, which activates it and tells the tab window's parent
// (TCM_TABSEL). A click beside the tabs (an index that is no tab) does nothing.
SECTabWndBase* FindTabWindow(CWnd& window);
void PickTab(SECTabWndBase& tabWindow, int index);

// Painting: the window uncovered, its whole client area invalid, and the paint Windows sends
// for it. FALSE when that paint left the area invalid, so that Windows would paint again and
// again.
BOOL UncoverWindow(CWnd& window);

// Forgets what was seen and scripted: message boxes, status bar, main-window messages,
// clipboard, long-operation aborts, menus, debug output, wait cursors, failing window creation.
void Reset();

} // namespace simuser
