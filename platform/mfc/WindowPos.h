// Window placement beyond CWnd's own: the deferred window-position batch, which applies its
// moves together when it ends. The user's sizing of a window by its frame is the test support
// library's (testing/StandInHooks.h).
#pragma once

#include <vector>

#include "mfc/Geometry.h"
#include "mfc/Wnd.h"
#include "win/Export.h"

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

TOVAN_EXPORT HDWP BeginDeferWindowPos(int numWindows);
// Adds a move to the batch; nothing moves until EndDeferWindowPos. On failure (an unknown
// window) the batch is given up and nullptr returned, as on Windows.
TOVAN_EXPORT HDWP DeferWindowPos(HDWP batch, HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy,
                                 UINT flags);
// Applies every move of the batch in the order added, then frees it.
TOVAN_EXPORT BOOL EndDeferWindowPos(HDWP batch);
