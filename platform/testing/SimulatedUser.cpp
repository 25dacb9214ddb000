/*
 * Gives tests one place to act as the user and to read what the user would see. Scripting and
 * reading pass straight to the recorders, and nothing is stored here, so Reset works by clearing
 * those recorders one after another. Commands, painting and tabs act on the windows themselves,
 * through their messages, message maps and children.
 */
#include "testing/SimulatedUser.h"

#include "grid/GXLongOperation.h"
#include "mfc/Clipboard.h"
#include "mfc/Dialog.h"
#include "mfc/WaitCursor.h"
#include "win/WinApi.h"

namespace simuser {

void AnswerNextMessageBox(int answer) {
    // Answers queue up, so several can be scripted ahead.
    afxstandin::ScriptMessageBoxAnswer(answer);
}

const std::vector<afxstandin::ShownMessageBox>& MessageBoxesShown() {
    return afxstandin::GetShownMessageBoxes();
}

const afxstandin::ShownMessageBox* LastMessageBox() {
    const auto& shown = afxstandin::GetShownMessageBoxes();
    // Points into the live log, so the pointer must not be kept past the next message box or a
    // Reset.
    return shown.empty() ? nullptr : &shown.back();
}

int MessageBoxCount() {
    return static_cast<int>(afxstandin::GetShownMessageBoxes().size());
}

void ChooseNextMenuCommand(UINT command) {
    afxstandin::ScriptMenuCommand(command);
}

const std::vector<afxstandin::TrackedMenu>& MenusTracked() {
    return afxstandin::GetTrackedMenus();
}

const afxstandin::TrackedMenu* LastMenuTracked() {
    const auto& tracked = afxstandin::GetTrackedMenus();
    return tracked.empty() ? nullptr : &tracked.back();
}

std::vector<CString> DebugOutputLines() {
    const std::string& out = winstandin::GetDebugOutput();
    std::vector<CString> lines;
    size_t pos = 0;
    // "a\n\nb" gives "a", an empty line and "b", while "a\n" gives just "a".
    while (pos < out.size()) {
        size_t end = out.find('\n', pos);
        if (end == std::string::npos)
            end = out.size();
        lines.emplace_back(out.substr(pos, end - pos));
        pos = end + 1;
    }
    return lines;
}

int WaitCursorsShown() {
    return afxstandin::GetWaitCursorCount();
}

CString StatusBarText(UINT pane) {
    return hoststandin::GetStatusBarText(pane);
}

const std::vector<hoststandin::StatusBarText>& StatusBarLog() {
    return hoststandin::GetStatusBarLog();
}

const std::vector<afxstandin::LoggedMessage>& MainWindowMessages() {
    return afxstandin::GetMessageLog();
}

void PutClipboardText(const CString& text) {
    afxstandin::PutClipboardText(text);
}

CString ClipboardText() {
    return afxstandin::GetClipboardText();
}

BOOL UncoverWindow(CWnd& window) {
    window.Invalidate(FALSE);
    // Sent directly, so painting is finished when the update area is checked; a handler that
    // validates its area leaves none.
    window.SendMessage(WM_PAINT);
    return !window.GetUpdateRect(nullptr);
}

void Reset() {
    // Unused answers go together with the boxes shown. Help requests, resource-load counts and
    // failures, and the language folder keep their state through a Reset.
    afxstandin::ClearMessageBoxes();
    hoststandin::ClearStatusBarLog();
    afxstandin::ClearMessageLog();
    afxstandin::ResetClipboard();
    gxstandin::ResetLongOperationState();
    afxstandin::ClearTrackedMenus();
    winstandin::ClearDebugOutput();
    afxstandin::ResetWaitCursorCount();
    afxstandin::ResetPrinting();
    afxstandin::ClearDialogs();
    afxstandin::SetWindowCreationFails(false);
}

BOOL IsCommandEnabled(CCmdTarget& target, UINT command) {
    CCmdUI ui(command);
    // An update handler that takes the command has the last word, even when a command handler
    // exists too.
    if (ui.DoUpdate(&target))
        return ui.m_bEnabled;
    // Without an update handler a command is enabled exactly when something handles it.
    for (const AFX_MSGMAP* map = target.GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        // An entry covers a range, so 100 to 110 enables 105; entries with a notification code do
        // not count. A null `pfn` ends the table.
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn != nullptr; ++e)
            if (e->nMessage == WM_COMMAND && e->nCode == 0 && command >= e->nID && command <= e->nLastID)
                return TRUE;
        if (map->pfnGetBaseMap == nullptr)
            break;
    }
    return FALSE;
}

void RunCommand(CWnd& window, UINT command) {
    // The zero high word and zero lParam mark a menu choice. It is sent without asking
    // IsCommandEnabled.
    window.SendMessage(WM_COMMAND, MAKELONG(command, 0), 0);
}

} // namespace simuser

namespace simuser {

SECTabWndBase* FindTabWindow(CWnd& window) {
    for (CWnd* child : window.GetChildren()) {
        // Looks into a child's own children before its next sibling; `window` itself is not
        // tested.
        if (auto* tabs = dynamic_cast<SECTabWndBase*>(child))
            return tabs;
        if (SECTabWndBase* inner = FindTabWindow(*child))
            return inner;
    }
    return nullptr;
}

void PickTab(SECTabWndBase& tabWindow, int index) {
    if (index < 0 || index >= tabWindow.GetTabCount())
        return;
    // Activated before the parent is told, so a handler that asks for the active tab gets the new
    // one. Picking the active tab again notifies again.
    tabWindow.ActivateTab(index);
    if (CWnd* parent = tabWindow.GetParent())
        parent->SendMessage(TCM_TABSEL, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tabWindow));
}

} // namespace simuser
