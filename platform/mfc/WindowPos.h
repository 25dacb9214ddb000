// Window placement beyond CWnd's own: the deferred window-position batch, which applies its
// moves together when it ends, and the system's sizing of a top-level window by its frame
// (dragging an edge, maximising) as a user does it.
#pragma once

#include <vector>

#include "mfc/Geometry.h"
#include "mfc/Wnd.h"

#pragma GCC visibility push(default)

#ifndef SWP_NOSIZE
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOOWNERZORDER 0x0200
#endif
#ifndef HWND_TOP
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#endif

// The edge of the frame being dragged (WM_SIZING's wParam).
#ifndef WMSZ_LEFT
#define WMSZ_LEFT 1
#define WMSZ_RIGHT 2
#define WMSZ_TOP 3
#define WMSZ_TOPLEFT 4
#define WMSZ_TOPRIGHT 5
#define WMSZ_BOTTOM 6
#define WMSZ_BOTTOMLEFT 7
#define WMSZ_BOTTOMRIGHT 8
#endif
#ifndef SIZE_RESTORED
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#endif

struct HDWP__;
typedef HDWP__* HDWP;

HDWP BeginDeferWindowPos(int numWindows);
// Adds a move to the batch; nothing moves until EndDeferWindowPos. On failure (an unknown
// window) the batch is given up and nullptr returned, as on Windows.
HDWP DeferWindowPos(HDWP batch, HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
// Applies every move of the batch in the order added, then frees it.
BOOL EndDeferWindowPos(HDWP batch);

namespace afxstandin {

struct DeferredMove {
    HWND hwnd;
    int x, y, cx, cy;
    UINT flags;
};
struct DeferredBatch {
    int reserved; // the number of windows the batch was begun for
    std::vector<DeferredMove> moves;
};

// Batches applied by EndDeferWindowPos since the last clear, oldest first.
const std::vector<DeferredBatch>& GetAppliedDeferBatches();
void ClearAppliedDeferBatches();
// Batches begun and neither ended nor given up.
int GetOpenDeferBatchCount();

// The screen the sizing runs on.
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// What the system allows before a window has had its say in WM_GETMINMAXINFO.
MINMAXINFO DefaultMinMaxInfo();

// Drags one edge or corner (a WMSZ_ code) of a top-level window's frame by dx, dy pixels:
// the window is asked for its track sizes (WM_GETMINMAXINFO), the dragged edges stop where
// those sizes end, the window sees the rectangle (WM_SIZING, which may change it) and is then
// placed there (WM_SIZE when its size changed). Returns the window's rectangle afterwards.
CRect DragWindowEdge(CWnd& wnd, UINT edge, int dx, int dy);
// Maximises a top-level window the way the system does: the window's WM_GETMINMAXINFO answer
// gives the maximised position and size, kept within its track sizes; no WM_SIZING is sent.
CRect MaximizeWindow(CWnd& wnd);

} // namespace afxstandin

#pragma GCC visibility pop
