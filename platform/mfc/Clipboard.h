// The clipboard: one text at a time, opened by one window at a time.
#pragma once

#include "mfc/CString.h"
#include "win/WinTypes.h"

#pragma GCC visibility push(default)

#ifndef CF_TEXT
#define CF_TEXT 1
#define CF_UNICODETEXT 13
#endif

// Fails while another window holds the clipboard open; the window holding it may open it again.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Fails while the clipboard is not open.
BOOL EmptyClipboard();
// The window that has the clipboard open, nullptr when it is closed.
HWND GetOpenClipboardWindow();
BOOL IsClipboardFormatAvailable(UINT format);

namespace afxstandin {
// The clipboard's text; setting it needs the clipboard open (FALSE otherwise).
BOOL SetClipboardText(const CString& text);
CString GetClipboardText();
// What another program does: puts a text on the clipboard, or holds it open.
void PutClipboardText(const CString& text);
void HoldClipboardOpen(bool held);
void ResetClipboard();
} // namespace afxstandin

#pragma GCC visibility pop
