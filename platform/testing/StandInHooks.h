// The simulation hooks of the stand-in: what a test scripts of the user and the machine, and
// how it reads back what they were shown. The stand-in keeps the records (its
// StandInInternals.h headers); these hooks live here, with the tests and the host program's
// roads, never in the shared library.
#pragma once

#include <string>
#include <vector>

#include "activex/OleControlWnd.h"
#include "mfc/Controls.h"
#include "mfc/Dialog.h"
#include "mfc/StandInInternals.h"
#include "mfc/WindowPos.h"
#include "mfc/Wnd.h"
#include "win/StandInInternals.h"
#include "win/WinTypes.h"

namespace afxstandin {

// Windows

// While set, no window can be created (Create and CreateEx fail before anything is made), as
// when the system has no window left to give.
void SetWindowCreationFails(bool fails);
// Messages sent or posted to the application's main window, in order.
const std::vector<LoggedMessage>& GetMessageLog();
void ClearMessageLog();
// Delivers posted messages to their windows.
void PumpPostedMessages();

// Module states

// Makes another module state current (the state a host call runs in); nullptr restores the process state.
void SetCurrentModuleState(AFX_MODULE_STATE* state);
// Makes AfxInitExtensionModule fail.
void SetExtensionInitFails(bool fails);
// Extension libraries of `module` in the chain of `state` (the current one when nullptr).
int CountLibraries(HMODULE module, AFX_MODULE_STATE* state = nullptr);

// Sizing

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

// Message boxes

void ScriptMessageBoxAnswer(int answer);
void ClearMessageBoxes();
const std::vector<ShownMessageBox>& GetShownMessageBoxes();

// Dialogs

// Registers a dialog template. With a module the template belongs to that resource module and
// is found only while it is MFC's current resource handle; without one it is found always.
void RegisterDialogTemplate(UINT id, const DialogTemplate& tmpl, HINSTANCE module = nullptr);
void UnregisterDialogTemplate(UINT id, HINSTANCE module = nullptr);

// Scripts the next DoModal: the actions, then `endWith`: IDOK and IDCANCEL press those buttons
// (the dialog's OnOK or OnCancel runs and may refuse to end); any other value ends the dialog
// with that value. A press the dialog refuses is followed by Cancel. Without a script the
// user cancels.
void ScriptDialog(int endWith, DialogActions actions = nullptr);

const std::vector<DrawnIcon>& GetDrawnIcons();
// The resource name of an icon LoadIcon gave; empty for any other handle.
CString GetIconName(HICON icon);

// Dialogs made since the last clear, in the order they were made.
const std::vector<ShownDialog>& GetShownDialogs();
// Forgets the scripts, the dialogs shown and the icons drawn (not the templates).
void ClearDialogs();

// The mouse and keyboard. Each returns FALSE when the user could not do it: no such control,
// or it is hidden or disabled.

// Clicks the dialog item `id` of `parent` (a button: BM_CLICK).
BOOL ClickDlgItem(CWnd& parent, int id);
// Picks entry `index` from the list of a combo box; the parent hears CBN_SELCHANGE.
BOOL ChooseComboItem(CComboBox& combo, int index);
// Types the characters of `text` (UTF-8) into the window as WM_CHAR messages.
BOOL TypeText(CWnd& target, const char* text);
// Presses the up (positive) or down (negative) arrow of a spin control `count` times.
BOOL ClickSpin(CSpinButtonCtrl& spin, int count);

// Printing

const PrintJob& LastPrintJob();
// The user cancels the next print dialog.
void CancelNextPrintDialog();
void ResetPrinting();

// Pop-up menus

// The command that the next tracked menu returns (in order; 0 chooses nothing).
void ScriptMenuCommand(UINT command);
const std::vector<TrackedMenu>& GetTrackedMenus();
void ClearTrackedMenus();

// Painting

// The rectangles excluded from `dc`'s clip region, in the order excluded.
std::vector<CRect> GetExcludedClipRects(const CDC* dc);
// Gives `dc` its whole clip region back (call before the device context goes away).
void ResetClipRegion(const CDC* dc);

// The clipboard as another program uses it: puts a text on it, or holds it open.
void PutClipboardText(const CString& text);
void HoldClipboardOpen(bool held);
void ResetClipboard();

// Wait cursors open now, and shown since the last reset.
int GetWaitCursorDepth();
int GetWaitCursorCount();
void ResetWaitCursorCount();

} // namespace afxstandin

namespace winstandin {

void SetVersionRefusal(VersionRefusal refusal);
// The version the machine reports (defaults to 10.0 build 19045).
void SetReportedVersion(DWORD major, DWORD minor, DWORD build);
// Number of GetVersionExW calls since the last reset.
int GetVersionCallCount();
// Makes GetModuleFileNameW fail (result 0).
void SetModuleFileNameFails(bool fails);
// Replaces the executable path GetModuleFileNameW reports (empty: the real one).
void SetModuleFileName(const char* utf8Path);
// Files _waccess finds besides the real ones, by path as the library spells it ("C:\\Tool\\x").
void AddSimulatedFile(const char* utf8Path);
void ClearSimulatedFiles();
// Everything written with OutputDebugString* since the last clear, as UTF-8.
const std::string& GetDebugOutput();
void ClearDebugOutput();
// While set, every ReadFile fails (FALSE, nothing read), as a failing disk or network share does.
void SetFileReadFailure(bool fails);

} // namespace winstandin

namespace gxstandin {

// Makes the user abort the next long operation after `steps` more steps, confirming the
// rollback or not.
void ScriptLongOperationAbort(int steps, bool confirmRollback);
void ResetLongOperationState();
// Puts the kit back to its state before the first GXInit.
void ResetAppState();

} // namespace gxstandin

namespace activexstandin {

// Every dispatch call of every control and of their objects since the last clear, in order.
const std::vector<DispatchCall>& GetDispatchLog();
void ClearDispatchLog();
// What the PDF viewer made last was asked to show: the file it loaded and its named destination.
CString GetViewerFile();
CString GetViewerDestination();

} // namespace activexstandin
