/*
 * Simulates the clipboard in shared variables: an open flag, its owner, one text and a flag for
 * another holder. Emptying or setting the text needs the clipboard open, while reading it and
 * checking the format do not. The afxstate accessors return references, so their callers can
 * change the same state directly.
 */
#include "mfc/Clipboard.h"

#include "mfc/StandInInternals.h"

namespace {
bool g_open = false;
HWND g_owner = nullptr;
bool g_heldByOther = false;
// Kept apart from g_text so that an empty string that was set still counts as text.
bool g_hasText = false;
CString g_text;
// Stands for another program's window that keeps the clipboard open.
HWND__ g_otherWindow{};
} // namespace

BOOL OpenClipboard(HWND owner) {
    if (g_heldByOther)
        return FALSE;
    // Windows lets the window that already holds the clipboard open it again.
    if (g_open)
        return g_owner == owner ? TRUE : FALSE;
    g_open = true;
    g_owner = owner;
    return TRUE;
}

BOOL CloseClipboard() {
    if (!g_open)
        return FALSE;
    // The text is left alone, so it can still be read after closing.
    g_open = false;
    g_owner = nullptr;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!g_open)
        return FALSE;
    g_hasText = false;
    g_text.Empty();
    return TRUE;
}

HWND GetOpenClipboardWindow() {
    if (g_heldByOther)
        return &g_otherWindow;
    return g_open ? g_owner : nullptr;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    return g_hasText && (format == CF_TEXT || format == CF_UNICODETEXT);
}

namespace afxstandin {
BOOL SetClipboardText(const CString& text) {
    if (!g_open)
        return FALSE;
    g_text = text;
    g_hasText = true;
    return TRUE;
}
CString GetClipboardText() {
    return g_hasText ? g_text : CString();
}
} // namespace afxstandin

namespace afxstate {
bool& ClipboardOpen() {
    return g_open;
}
HWND& ClipboardOwner() {
    return g_owner;
}
bool& ClipboardHeldByOther() {
    return g_heldByOther;
}
bool& ClipboardHasText() {
    return g_hasText;
}
CString& ClipboardText() {
    return g_text;
}
} // namespace afxstate
