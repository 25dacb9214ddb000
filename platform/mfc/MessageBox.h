// Message boxes are recorded and answered from a script (IDOK when nothing is scripted).
#pragma once

#include <vector>

#include "mfc/CString.h"

#pragma GCC visibility push(default)

int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
// Loads the prompt from MFC's current resource handle.
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = (UINT)-1);

namespace afxstandin {

struct ShownMessageBox {
    CString text;
    CString caption;
    UINT type;
    int answer;
};

// Records a box and returns its scripted answer; used by every message-box entry point.
int ShowMessageBox(const CString& text, const CString& caption, UINT type);
void ScriptMessageBoxAnswer(int answer);
void ClearMessageBoxes();
const std::vector<ShownMessageBox>& GetShownMessageBoxes();

} // namespace afxstandin

#pragma GCC visibility pop
