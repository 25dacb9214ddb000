#include "testing/SimulatedUser.h"

#include "grid/GXLongOperation.h"
#include "mfc/Clipboard.h"

namespace simuser {

void AnswerNextMessageBox(int answer) {
    afxstandin::ScriptMessageBoxAnswer(answer);
}

const std::vector<afxstandin::ShownMessageBox>& MessageBoxesShown() {
    return afxstandin::GetShownMessageBoxes();
}

const afxstandin::ShownMessageBox* LastMessageBox() {
    const auto& shown = afxstandin::GetShownMessageBoxes();
    return shown.empty() ? nullptr : &shown.back();
}

int MessageBoxCount() {
    return static_cast<int>(afxstandin::GetShownMessageBoxes().size());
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

void Reset() {
    afxstandin::ClearMessageBoxes();
    hoststandin::ClearStatusBarLog();
    afxstandin::ClearMessageLog();
    afxstandin::ResetClipboard();
    gxstandin::ResetLongOperationState();
}

} // namespace simuser
