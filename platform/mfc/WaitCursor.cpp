/*
 * Counts wait cursors: construction raises both counters, destruction lowers only the depth, so
 * the count never falls here.
 */
#include "mfc/WaitCursor.h"

#include "mfc/StandInInternals.h"

namespace {
int g_depth = 0;
int g_count = 0;
} // namespace

CWaitCursor::CWaitCursor() {
    ++g_depth;
    ++g_count;
}

CWaitCursor::~CWaitCursor() {
    --g_depth;
}

namespace afxstate {
int& WaitCursorDepth() {
    return g_depth;
}
int& WaitCursorCount() {
    return g_count;
}
} // namespace afxstate
