// The hourglass while a long action runs: shown from construction to destruction. Nothing is
// drawn; the number of open wait cursors and of those ever shown are kept for tests.
#pragma once

#include "win/WinTypes.h"

#pragma GCC visibility push(default)

class CWaitCursor {
  public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    // Shows the cursor again after a message box or dialog replaced it.
    void Restore() {}
};

namespace afxstandin {
// Wait cursors open now, and shown since the last reset.
int GetWaitCursorDepth();
int GetWaitCursorCount();
void ResetWaitCursorCount();
} // namespace afxstandin

#pragma GCC visibility pop
