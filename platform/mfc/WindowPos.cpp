#include "mfc/WindowPos.h"

#include <algorithm>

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
    g_applied.push_back(std::move(batch->batch));
    delete batch;
    return TRUE;
}

namespace afxstandin {

const std::vector<DeferredBatch>& GetAppliedDeferBatches() {
    return g_applied;
}
void ClearAppliedDeferBatches() {
    g_applied.clear();
}
int GetOpenDeferBatchCount() {
    return g_open;
}

MINMAXINFO DefaultMinMaxInfo() {
    MINMAXINFO info{};
    info.ptMaxSize = POINT{kScreenWidth, kScreenHeight};
    info.ptMaxPosition = POINT{0, 0};
    info.ptMinTrackSize = POINT{136, 39};
    info.ptMaxTrackSize = POINT{kScreenWidth + 16, kScreenHeight + 16};
    return info;
}

namespace {
MINMAXINFO AskMinMax(CWnd& wnd) {
    MINMAXINFO info = DefaultMinMaxInfo();
    wnd.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info;
}

void Place(CWnd& wnd, const CRect& screenRect) {
    CRect r = screenRect;
    if (CWnd* parent = wnd.GetParent())
        parent->ScreenToClient(&r);
    wnd.MoveWindow(r.left, r.top, r.Width(), r.Height());
}
} // namespace

CRect DragWindowEdge(CWnd& wnd, UINT edge, int dx, int dy) {
    CRect r;
    wnd.GetWindowRect(&r);
    const bool left = edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
    const bool right = edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT;
    const bool top = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
    const bool bottom = edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT;
    if (!left && !right && !top && !bottom)
        return r;
    const MINMAXINFO info = AskMinMax(wnd);
    const int minW = info.ptMinTrackSize.x, maxW = std::max(minW, static_cast<int>(info.ptMaxTrackSize.x));
    const int minH = info.ptMinTrackSize.y, maxH = std::max(minH, static_cast<int>(info.ptMaxTrackSize.y));
    if (left)
        r.left = std::clamp(r.left + dx, r.right - maxW, r.right - minW);
    if (right)
        r.right = std::clamp(r.right + dx, r.left + minW, r.left + maxW);
    if (top)
        r.top = std::clamp(r.top + dy, r.bottom - maxH, r.bottom - minH);
    if (bottom)
        r.bottom = std::clamp(r.bottom + dy, r.top + minH, r.top + maxH);
    RECT proposed = r;
    wnd.SendMessage(WM_SIZING, edge, reinterpret_cast<LPARAM>(&proposed));
    Place(wnd, CRect(proposed));
    wnd.GetWindowRect(&r);
    return r;
}

CRect MaximizeWindow(CWnd& wnd) {
    const MINMAXINFO info = AskMinMax(wnd);
    const int w = std::max(std::min(info.ptMaxSize.x, info.ptMaxTrackSize.x), info.ptMinTrackSize.x);
    const int h = std::max(std::min(info.ptMaxSize.y, info.ptMaxTrackSize.y), info.ptMinTrackSize.y);
    Place(wnd, CRect(info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxPosition.x + w,
                     info.ptMaxPosition.y + h));
    CRect r;
    wnd.GetWindowRect(&r);
    return r;
}

} // namespace afxstandin
