// The message record a message loop hands to PreTranslateMessage before it dispatches it.
#pragma once

#include "win/WinTypes.h"

struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
typedef tagMSG MSG;
typedef tagMSG* LPMSG;
