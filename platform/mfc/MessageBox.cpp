/*
 * Both AfxMessageBox overloads end in ShowMessageBox, which takes the oldest scripted answer, logs
 * it with the text, caption and type, and returns without waiting.
 */
#include "mfc/MessageBox.h"

#include <deque>

#include "mfc/ModuleState.h"
#include "mfc/StandInInternals.h"

namespace {
std::deque<int> g_answers;
std::vector<afxstandin::ShownMessageBox> g_shown;
} // namespace

namespace afxstandin {
int ShowMessageBox(const CString& text, const CString& caption, UINT type) {
    // The answer is not matched against the buttons in `type`, so with an empty queue even a
    // Yes/No box yields IDOK.
    int answer = IDOK;
    if (!g_answers.empty()) {
        answer = g_answers.front();
        g_answers.pop_front();
    }
    g_shown.push_back({text, caption, type, answer});
    return answer;
}
} // namespace afxstandin

namespace afxstate {
std::deque<int>& MessageBoxAnswers() {
    return g_answers;
}
std::vector<afxstandin::ShownMessageBox>& ShownMessageBoxes() {
    return g_shown;
}
} // namespace afxstate

int AfxMessageBox(const char* text, UINT type, UINT) {
    return afxstandin::ShowMessageBox(CString(text), CString(AfxGetAppName()), type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT) {
    CString text;
    text.LoadString(promptId);
    return afxstandin::ShowMessageBox(text, CString(AfxGetAppName()), type);
}
