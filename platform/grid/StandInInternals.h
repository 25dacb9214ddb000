// The state of the kit's long-operation frames that a test scripts: held by the grid stand-in,
// set by the test support library (testing/StandInHooks.h). Nothing here is a host's.
#pragma once

#include "win/WinTypes.h"

namespace gxstate {
// Steps left before the user aborts the running operation (-1: no abort scripted), and
// whether the user then confirms the rollback.
int& AbortAfter();
bool& ConfirmRollback();
// The frames' own state: locked, rollback allowed, rollback confirmed, aborted.
BOOL& Locked();
BOOL& CanRollback();
BOOL& RollbackConfirmed();
BOOL& Aborted();
} // namespace gxstate
