// The MFC stand-in's own business: what its pieces call of each other, what it records of the
// user's side (the message boxes, dialogs, menus and print jobs shown, the main window's
// messages) and what it is told to do next. The stand-in holds all of it; the test support
// library (testing/StandInHooks.h) scripts and reads it. Nothing here is a host's.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "mfc/CString.h"
#include "mfc/Dialog.h"
#include "mfc/Gdi.h"
#include "mfc/Geometry.h"
#include "mfc/ModuleState.h"
#include "mfc/Wnd.h"

namespace afxstandin {

struct LoggedMessage {
    CWnd* target;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool posted;
};

struct DeferredMove {
    HWND hwnd;
    int x, y, cx, cy;
    UINT flags;
};
struct DeferredBatch {
    int reserved; // the number of windows the batch was begun for
    std::vector<DeferredMove> moves;
};

struct ShownMessageBox {
    CString text;
    CString caption;
    UINT type;
    int answer;
};

// What the user does while a modal dialog is up. It may end the dialog itself (a click on
// OK, EndDialog); if it does not, the scripted button ends it.
using DialogActions = std::function<void(CDialog& dialog)>;

struct DrawnIcon {
    CDC* dc;
    int x;
    int y;
    HICON icon;
};

struct ShownDialog {
    UINT templateId;
    CString caption;
    BOOL modal;
    int result;   // what DoModal returned; 0 for a modeless dialog
    BOOL refused; // the scripted button did not end the dialog
};

// What the last print or preview command did.
struct PrintJob {
    BOOL started = FALSE; // the print dialog was confirmed
    BOOL preview = FALSE;
    DWORD dialogFlags = 0; // the print dialog's settings as the view left them
    HINSTANCE dialogInstance = nullptr;
    std::vector<UINT> pages; // the pages printed, in order
    std::vector<DrawRecord> records;
};

struct TrackedMenu {
    UINT menuId; // the menu resource
    int subMenu; // the popup's position in it; -1 for the loaded menu itself
    UINT flags;
    CPoint point; // screen coordinates
    CWnd* owner;
    bool hasRect;
    CRect rect;
    UINT command; // what the user chose; 0 for none
};

// Records a box and returns its scripted answer; used by every message-box entry point.
int ShowMessageBox(const CString& text, const CString& caption, UINT type);

// Makes the controls of `tmpl` as children of `parent`, in the template's order; they belong to
// `parent` until a control object takes one over (SubclassDlgItem).
void CreateTemplateControls(CWnd& parent, const DialogTemplate& tmpl);
// The controls of `parent` that came from a template and were not taken over.
std::vector<CWnd*> TemplateControlsOf(const CWnd& parent);
// The template a dialog made now would use: the one registered for the current resource
// handle, else the one of that resource module's data, else the one registered without a
// module; nullptr when none exists.
const DialogTemplate* FindDialogTemplate(UINT id);

// The clipboard's text; setting it needs the clipboard open (FALSE otherwise).
BOOL SetClipboardText(const CString& text);
CString GetClipboardText();

} // namespace afxstandin

namespace afxstate {

// Windows
bool& WindowCreationFails();
// Messages sent or posted to the application's main window, and the posted ones not yet
// delivered.
std::vector<afxstandin::LoggedMessage>& MessageLog();
std::deque<afxstandin::LoggedMessage>& PostedMessages();

// Module states: the current one, the process's own, and every one made current so far.
AFX_MODULE_STATE*& CurrentModuleState();
AFX_MODULE_STATE& ProcessModuleState();
std::vector<AFX_MODULE_STATE*>& KnownModuleStates();
bool& ExtensionInitFails();

// Deferred window positions: the batches applied, and the number begun and not ended.
std::vector<afxstandin::DeferredBatch>& AppliedDeferBatches();
int& OpenDeferBatches();

// Message boxes: the answers to give, in order, and the boxes shown.
std::deque<int>& MessageBoxAnswers();
std::vector<afxstandin::ShownMessageBox>& ShownMessageBoxes();

// Dialogs: the templates registered by module and identifier, the icons handed out, the
// scripts of the next modal dialogs, and what was shown and drawn.
struct DialogScript {
    int endWith;
    afxstandin::DialogActions actions;
};
std::map<std::pair<HINSTANCE, UINT>, DialogTemplate>& DialogTemplates();
std::map<std::pair<HINSTANCE, UINT>, HICON__>& Icons();
std::deque<DialogScript>& DialogScripts();
std::vector<afxstandin::ShownDialog>& ShownDialogs();
std::vector<afxstandin::DrawnIcon>& DrawnIcons();

// Printing
afxstandin::PrintJob& LastPrintJob();
bool& CancelNextPrintDialog();

// Pop-up menus: the commands to choose, in order, and the menus tracked.
std::deque<UINT>& MenuCommands();
std::vector<afxstandin::TrackedMenu>& TrackedMenus();

// The rectangles excluded from each device context's clip region.
std::map<const CDC*, std::vector<CRect>>& ClipExclusions();

// The clipboard: open or not and by whom, held by another program, and its text.
bool& ClipboardOpen();
HWND& ClipboardOwner();
bool& ClipboardHeldByOther();
bool& ClipboardHasText();
CString& ClipboardText();

// Wait cursors open now, and shown since the last reset.
int& WaitCursorDepth();
int& WaitCursorCount();

} // namespace afxstate
