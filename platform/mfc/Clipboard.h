// The clipboard: one text at a time, opened by one window at a time.
#pragma once

#include "mfc/CString.h"
#include "win/Export.h"
#include "win/WinTypes.h"

#ifndef CF_TEXT
#define CF_TEXT 1
#define CF_UNICODETEXT 13
#endif

// Fails while another window holds the clipboard open; the window holding it may open it again.
TOVAN_EXPORT BOOL OpenClipboard(HWND owner);
TOVAN_EXPORT BOOL CloseClipboard();
// Fails while the clipboard is not open.
TOVAN_EXPORT BOOL EmptyClipboard();
// The window that has the clipboard open, nullptr when it is closed.
TOVAN_EXPORT HWND GetOpenClipboardWindow();
TOVAN_EXPORT BOOL IsClipboardFormatAvailable(UINT format);
