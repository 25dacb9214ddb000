// The hourglass while a long action runs: shown from construction to destruction. Nothing is
// drawn; the number of open wait cursors and of those ever shown are kept for tests.
#pragma once

#include "win/Export.h"
#include "win/WinTypes.h"

class TOVAN_EXPORT CWaitCursor {
  public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    // Shows the cursor again after a message box or dialog replaced it.
    void Restore() {}
};
