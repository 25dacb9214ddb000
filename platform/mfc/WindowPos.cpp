/*
 * Collects window moves in a heap-allocated batch and replays them through CWnd::SetWindowPos when
 * the batch ends. The handle owns the batch: EndDeferWindowPos, or a DeferWindowPos given an
 * unknown window, deletes it, so the handle must not be used afterwards. g_open counts batches
 * begun but not finished, and g_applied keeps those that were applied.
 */
#include "mfc/WindowPos.h"

#include <algorithm>

#include "mfc/StandInInternals.h"

struct HDWP__ {
    afxstandin::DeferredBatch batch;
};

namespace {
std::vector<afxstandin::DeferredBatch> g_applied;
int g_open = 0;
} // namespace

HDWP BeginDeferWindowPos(int numWindows) {
    if (numWindows < 0)
        return nullptr;
    ++g_open;
    return new HDWP__{afxstandin::DeferredBatch{numWindows, {}}};
}

HDWP DeferWindowPos(HDWP batch, HWND hwnd, HWND, int x, int y, int cx, int cy, UINT flags) {
    if (batch == nullptr)
        return nullptr;
    if (CWnd::FromHandle(hwnd) == nullptr) {
        delete batch;
        --g_open;
        return nullptr;
    }
    batch->batch.moves.push_back({hwnd, x, y, cx, cy, flags});
    return batch;
}

BOOL EndDeferWindowPos(HDWP batch) {
    if (batch == nullptr)
        return FALSE;
    --g_open;
    for (const afxstandin::DeferredMove& m : batch->batch.moves) {
        // A window destroyed while the batch was open is passed over.
        if (CWnd* wnd = CWnd::FromHandle(m.hwnd))
            wnd->SetWindowPos(nullptr, m.x, m.y, m.cx, m.cy, m.flags);
    }
    // Moved out only after the loop, which still reads the moves; moves of skipped windows stay in
    // the record.
    g_applied.push_back(std::move(batch->batch));
    delete batch;
    return TRUE;
}

namespace afxstate {
std::vector<afxstandin::DeferredBatch>& AppliedDeferBatches() {
    return g_applied;
}
int& OpenDeferBatches() {
    return g_open;
}
} // namespace afxstate
