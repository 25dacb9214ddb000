#include "mfc/WaitCursor.h"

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

namespace afxstandin {
int GetWaitCursorDepth() {
    return g_depth;
}
int GetWaitCursorCount() {
    return g_count;
}
void ResetWaitCursorCount() {
    g_count = 0;
}
} // namespace afxstandin
