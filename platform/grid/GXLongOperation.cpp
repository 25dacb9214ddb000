/*
 * Keeps the state of long operations in file-wide variables shared by the nested frames; only the
 * status text belongs to a single frame. Constructors and destructors count the nesting level, and
 * DoMessages counts steps and throws once a scripted abort falls due. The gxstate functions return
 * references, so a caller can script the abort and the user's answer before the steps run.
 */
#include "grid/GXLongOperation.h"

#include "grid/StandInInternals.h"
#include "mfc/Exception.h"

namespace {
int g_level = 0;
BOOL g_locked = FALSE;
BOOL g_canRollback = FALSE;
BOOL g_rollbackConfirmed = FALSE;
BOOL g_aborted = FALSE;
int g_steps = 0;
int g_abortAfter = -1; // steps left before the scripted abort; -1 none
bool g_confirm = false;
} // namespace

namespace gxstate {
int& AbortAfter() {
    return g_abortAfter;
}
bool& ConfirmRollback() {
    return g_confirm;
}
BOOL& Locked() {
    return g_locked;
}
BOOL& CanRollback() {
    return g_canRollback;
}
BOOL& RollbackConfirmed() {
    return g_rollbackConfirmed;
}
BOOL& Aborted() {
    return g_aborted;
}
} // namespace gxstate

namespace gxstandin {
const char* StandardLongOperationText() {
    return "Processing...";
}
} // namespace gxstandin

CGXLongOperation::CGXLongOperation() : m_status(gxstandin::StandardLongOperationText()) {
    // Only the outermost frame clears the results of the previous operation; a nested frame must
    // not wipe the rollback setting of the one around it.
    if (g_level++ == 0) {
        g_canRollback = FALSE;
        g_rollbackConfirmed = FALSE;
        g_aborted = FALSE;
    }
}

CGXLongOperation::~CGXLongOperation() {
    // The confirmation outlives the frame: the caller reads it after the abort.
    if (--g_level == 0)
        g_locked = FALSE;
}

void CGXLongOperation::SetStatusText(LPCTSTR text, BOOL) {
    m_status = text ? text : "";
}

void CGXLongOperation::SetCanRollback(BOOL canRollback) {
    g_canRollback = canRollback ? TRUE : FALSE;
}
BOOL CGXLongOperation::GetCanRollback() {
    return g_canRollback;
}

void CGXLongOperation::DoMessages() {
    // Outside a frame nothing is counted and the abort countdown stands still.
    if (g_level == 0)
        return;
    ++g_steps;
    if (g_abortAfter < 0)
        return;
    // With g_abortAfter at 2, two calls count down to 0 and the third one throws.
    if (g_abortAfter > 0) {
        --g_abortAfter;
        return;
    }
    // Disarmed before the throw, so steps taken after the abort do not throw again.
    g_abortAfter = -1;
    g_aborted = TRUE;
    // Only an operation that can roll back asks the user to confirm it.
    g_rollbackConfirmed = (g_canRollback && g_confirm) ? TRUE : FALSE;
    AfxThrowUserException();
}

void CGXLongOperation::SetLockedState(BOOL locked) {
    g_locked = locked ? TRUE : FALSE;
}
BOOL CGXLongOperation::GetLockedState() {
    return g_locked;
}
BOOL CGXLongOperation::GetRollbackConfirmedState() {
    return g_rollbackConfirmed;
}
BOOL CGXLongOperation::GetAbortState() {
    return g_aborted;
}
int CGXLongOperation::GetNestingLevel() {
    return g_level;
}
int CGXLongOperation::GetStepCount() {
    return g_steps;
}
