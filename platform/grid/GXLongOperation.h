// The frame of a long operation: status text, whether the user may abort it and whether
// an abort rolls back what was done. Frames nest; the kit checks for an abort between
// steps (DoMessages), and an abort leaves the operation with a CUserException.
#pragma once

#include "mfc/CString.h"
#include "win/WinTypes.h"

class CGXLongOperation {
  public:
    CGXLongOperation();
    ~CGXLongOperation();
    CGXLongOperation(const CGXLongOperation&) = delete;
    CGXLongOperation& operator=(const CGXLongOperation&) = delete;

    void SetStatusText(LPCTSTR text, BOOL bCopyBuffer = TRUE);
    const CString& GetStatusText() const { return m_status; }
    // Whether an abort of the running operation (any open frame) may roll back.
    void SetCanRollback(BOOL canRollback);
    static BOOL GetCanRollback();
    // One step done: throws CUserException when the user aborted the operation (a test
    // scripts that through the test support library). The kit calls it between the cells of
    // a change while a frame is open.
    static void DoMessages();

    static void SetLockedState(BOOL locked);
    static BOOL GetLockedState();
    // Whether the user confirmed that an aborted operation is to be rolled back.
    static BOOL GetRollbackConfirmedState();
    static BOOL GetAbortState();
    static int GetNestingLevel();
    // Steps counted by DoMessages in every frame since the process started.
    static int GetStepCount();

  private:
    CString m_status;
};

namespace gxstandin {
// The kit's standard status text of a long operation.
const char* StandardLongOperationText();
} // namespace gxstandin
