#include "mfc/MessageBox.h"

#include <deque>

#include "mfc/ModuleState.h"

namespace {
std::deque<int> g_answers;
std::vector<afxstandin::ShownMessageBox> g_shown;
} // namespace

namespace afxstandin {
int ShowMessageBox(const CString& text, const CString& caption, UINT type) {
    int answer = IDOK;
    if (!g_answers.empty()) {
        answer = g_answers.front();
        g_answers.pop_front();
    }
    g_shown.push_back({text, caption, type, answer});
    return answer;
}
void ScriptMessageBoxAnswer(int answer) {
    g_answers.push_back(answer);
}
void ClearMessageBoxes() {
    g_answers.clear();
    g_shown.clear();
}
const std::vector<ShownMessageBox>& GetShownMessageBoxes() {
    return g_shown;
}
} // namespace afxstandin

int AfxMessageBox(const char* text, UINT type, UINT) {
    return afxstandin::ShowMessageBox(CString(text), CString(AfxGetAppName()), type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT) {
    CString text;
    text.LoadString(promptId);
    return afxstandin::ShowMessageBox(text, CString(AfxGetAppName()), type);
}
