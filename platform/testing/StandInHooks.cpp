#include "testing/StandInHooks.h"

#include <algorithm>
#include <utility>

#include "activex/StandInInternals.h"
#include "grid/GridApp.h"
#include "grid/StandInInternals.h"
#include "mfc/ResourceTable.h"

namespace afxstandin {

void SetWindowCreationFails(bool fails) {
    afxstate::WindowCreationFails() = fails;
}
const std::vector<LoggedMessage>& GetMessageLog() {
    return afxstate::MessageLog();
}
void ClearMessageLog() {
    afxstate::MessageLog().clear();
}
void PumpPostedMessages() {
    // The queue is bound by reference and tested on each turn, so messages that handlers post
    // meanwhile are delivered in the same call; a handler that keeps posting keeps the loop
    // running.
    std::deque<LoggedMessage>& posted = afxstate::PostedMessages();
    while (!posted.empty()) {
        // Copied and removed before delivery, because the handler may post or pump again and would
        // otherwise meet the same message twice.
        const LoggedMessage m = posted.front();
        posted.pop_front();
        if (CWnd::FromHandle(m.target ? m.target->m_hWnd : nullptr) == m.target && m.target)
            m.target->WindowProc(m.message, m.wParam, m.lParam);
    }
}

void SetCurrentModuleState(AFX_MODULE_STATE* state) {
    AFX_MODULE_STATE*& current = afxstate::CurrentModuleState();
    // `current` refers to the shared pointer, so this assignment is what switches the module
    // state; null goes back to the process's own.
    current = state ? state : &afxstate::ProcessModuleState();
    std::vector<AFX_MODULE_STATE*>& known = afxstate::KnownModuleStates();
    // A state enters the list once, however often it is selected.
    if (std::find(known.begin(), known.end(), current) == known.end())
        known.push_back(current);
}
void SetExtensionInitFails(bool fails) {
    afxstate::ExtensionInitFails() = fails;
}
int CountLibraries(HMODULE module, AFX_MODULE_STATE* state) {
    const AFX_MODULE_STATE* s = state ? state : afxstate::CurrentModuleState();
    // Counts entries, not distinct modules: a module listed twice gives 2. A null `state` means
    // the current one.
    return static_cast<int>(
        std::count_if(s->m_libraryList.begin(), s->m_libraryList.end(),
                      [module](const CDynLinkLibrary* l) { return l->m_hModule == module; }));
}

const std::vector<DeferredBatch>& GetAppliedDeferBatches() {
    return afxstate::AppliedDeferBatches();
}
void ClearAppliedDeferBatches() {
    afxstate::AppliedDeferBatches().clear();
}
int GetOpenDeferBatchCount() {
    return afxstate::OpenDeferBatches();
}

MINMAXINFO DefaultMinMaxInfo() {
    MINMAXINFO info{};
    info.ptMaxSize = POINT{kScreenWidth, kScreenHeight};
    info.ptMaxPosition = POINT{0, 0};
    info.ptMinTrackSize = POINT{136, 39};
    // This limit lies beyond the screen size, so it does not cut a maximized window unless the
    // window lowers it.
    info.ptMaxTrackSize = POINT{kScreenWidth + 16, kScreenHeight + 16};
    return info;
}

namespace {
MINMAXINFO AskMinMax(CWnd& wnd) {
    MINMAXINFO info = DefaultMinMaxInfo();
    // The window edits `info` in place; whatever it leaves alone keeps its default.
    wnd.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info;
}

void Place(CWnd& wnd, const CRect& screenRect) {
    CRect r = screenRect;
    // A window with a parent is moved in the parent's client coordinates: with the client origin
    // at (50, 80), the screen point (150, 100) becomes (100, 20).
    if (CWnd* parent = wnd.GetParent())
        parent->ScreenToClient(&r);
    wnd.MoveWindow(r.left, r.top, r.Width(), r.Height());
}
} // namespace

CRect DragWindowEdge(CWnd& wnd, UINT edge, int dx, int dy) {
    CRect r;
    wnd.GetWindowRect(&r);
    // A corner sets two of these four flags and a side one, so `dx` and `dy` have an effect just
    // along the edges being dragged.
    const bool left = edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
    const bool right = edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT;
    const bool top = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
    const bool bottom = edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT;
    // An unknown edge returns the present rectangle before any message is sent.
    if (!left && !right && !top && !bottom)
        return r;
    const MINMAXINFO info = AskMinMax(wnd);
    // The maximum is raised to the minimum if it lies below, since std::clamp needs ordered
    // bounds; the minimum wins such a conflict.
    const int minW = info.ptMinTrackSize.x, maxW = std::max(minW, static_cast<int>(info.ptMaxTrackSize.x));
    const int minH = info.ptMinTrackSize.y, maxH = std::max(minH, static_cast<int>(info.ptMaxTrackSize.y));
    // The opposite edge stays fixed. With a window from 100 to 500, a minimum width of 136 and
    // `dx` 400, the left edge stops at 364 instead of reaching 500.
    if (left)
        r.left = std::clamp(r.left + dx, r.right - maxW, r.right - minW);
    if (right)
        r.right = std::clamp(r.right + dx, r.left + minW, r.left + maxW);
    if (top)
        r.top = std::clamp(r.top + dy, r.bottom - maxH, r.bottom - minH);
    if (bottom)
        r.bottom = std::clamp(r.bottom + dy, r.top + minH, r.top + maxH);
    RECT proposed = r;
    // The window may change the proposed rectangle; its answer is used as it stands, without
    // another clamp to the limits.
    wnd.SendMessage(WM_SIZING, edge, reinterpret_cast<LPARAM>(&proposed));
    Place(wnd, CRect(proposed));
    // Read back from the window, which may have ended up elsewhere than proposed.
    wnd.GetWindowRect(&r);
    return r;
}

CRect MaximizeWindow(CWnd& wnd) {
    const MINMAXINFO info = AskMinMax(wnd);
    // The track maximum caps the size and the track minimum wins over both: 1000 capped at 800
    // with a minimum of 900 gives 900.
    const int w = std::max(std::min(info.ptMaxSize.x, info.ptMaxTrackSize.x), info.ptMinTrackSize.x);
    const int h = std::max(std::min(info.ptMaxSize.y, info.ptMaxTrackSize.y), info.ptMinTrackSize.y);
    // The window is moved and sized but not marked as maximized.
    Place(wnd, CRect(info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxPosition.x + w,
                     info.ptMaxPosition.y + h));
    CRect r;
    wnd.GetWindowRect(&r);
    return r;
}

void ScriptMessageBoxAnswer(int answer) {
    afxstate::MessageBoxAnswers().push_back(answer);
}
void ClearMessageBoxes() {
    // Unused answers are dropped too, so they cannot reach a box of the next test.
    afxstate::MessageBoxAnswers().clear();
    afxstate::ShownMessageBoxes().clear();
}
const std::vector<ShownMessageBox>& GetShownMessageBoxes() {
    return afxstate::ShownMessageBoxes();
}

void RegisterDialogTemplate(UINT id, const DialogTemplate& tmpl, HINSTANCE module) {
    // Registering the same identifier for the same module again replaces the template; another
    // module may use that identifier for its own.
    afxstate::DialogTemplates()[{module, id}] = tmpl;
}
void UnregisterDialogTemplate(UINT id, HINSTANCE module) {
    afxstate::DialogTemplates().erase({module, id});
}
void ScriptDialog(int endWith, DialogActions actions) {
    afxstate::DialogScripts().push_back(afxstate::DialogScript{endWith, std::move(actions)});
}
const std::vector<DrawnIcon>& GetDrawnIcons() {
    return afxstate::DrawnIcons();
}
CString GetIconName(HICON icon) {
    // An icon's handle is the address of its entry in this table, so the search compares addresses
    // and the key found leads to the name. An unknown handle or an icon without a name gives an
    // empty string.
    for (auto& [key, value] : afxstate::Icons())
        if (&value == icon) {
            const std::string* name = resources::FindIcon(key.first, key.second);
            return name ? CString(name->c_str()) : CString();
        }
    return CString();
}
const std::vector<ShownDialog>& GetShownDialogs() {
    return afxstate::ShownDialogs();
}
void ClearDialogs() {
    // The drawn icons are forgotten along with the dialogs and their unused scripts.
    afxstate::DrawnIcons().clear();
    afxstate::DialogScripts().clear();
    afxstate::ShownDialogs().clear();
}

namespace {
bool CanUse(const CWnd* wnd) {
    // A user cannot operate a hidden or disabled control, so the functions below refuse with FALSE
    // before sending it anything.
    return wnd != nullptr && wnd->IsWindow() && wnd->IsWindowVisible() && wnd->IsWindowEnabled();
}
} // namespace

BOOL ClickDlgItem(CWnd& parent, int id) {
    CWnd* item = parent.GetDlgItem(id);
    if (!CanUse(item))
        return FALSE;
    item->SendMessage(BM_CLICK);
    return TRUE;
}

BOOL ChooseComboItem(CComboBox& combo, int index) {
    if (!CanUse(&combo) || index < 0 || index >= combo.GetCount())
        return FALSE;
    // SetCurSel does not notify the parent by itself, so CBN_SELCHANGE is sent by hand, after the
    // selection, for the handler to read the new item. Choosing the current item again notifies as
    // well.
    combo.SetCurSel(index);
    if (CWnd* parent = combo.GetParent())
        parent->SendMessage(WM_COMMAND, MAKELONG(combo.GetDlgCtrlID(), CBN_SELCHANGE),
                            reinterpret_cast<LPARAM>(combo.m_hWnd));
    return TRUE;
}

BOOL TypeText(CWnd& target, const char* text) {
    // A null text is refused, whereas an empty one succeeds without sending anything.
    if (!CanUse(&target) || text == nullptr)
        return FALSE;
    const CString all(text);
    for (int i = 0; i < all.GetLength(); ++i)
        target.SendMessage(WM_CHAR, static_cast<WPARAM>(all.GetAt(i)), 1);
    return TRUE;
}

BOOL ClickSpin(CSpinButtonCtrl& spin, int count) {
    if (!CanUse(&spin))
        return FALSE;
    // The sign gives the direction and the size the number of steps: -3 makes three steps of -1,
    // and 0 succeeds without a step.
    for (int i = 0; i < (count < 0 ? -count : count); ++i)
        spin.Step(count < 0 ? -1 : 1);
    return TRUE;
}

const PrintJob& LastPrintJob() {
    return afxstate::LastPrintJob();
}
void CancelNextPrintDialog() {
    afxstate::CancelNextPrintDialog() = true;
}
void ResetPrinting() {
    afxstate::LastPrintJob() = PrintJob();
    // Also withdraws a cancellation that no print dialog has used yet.
    afxstate::CancelNextPrintDialog() = false;
}

void ScriptMenuCommand(UINT command) {
    afxstate::MenuCommands().push_back(command);
}
const std::vector<TrackedMenu>& GetTrackedMenus() {
    return afxstate::TrackedMenus();
}
void ClearTrackedMenus() {
    // Commands still waiting to be picked go as well as the menus recorded.
    afxstate::MenuCommands().clear();
    afxstate::TrackedMenus().clear();
}

std::vector<CRect> GetExcludedClipRects(const CDC* dc) {
    auto it = afxstate::ClipExclusions().find(dc);
    // The caller gets a copy, which stays valid after ResetClipRegion.
    return it == afxstate::ClipExclusions().end() ? std::vector<CRect>{} : it->second;
}
void ResetClipRegion(const CDC* dc) {
    afxstate::ClipExclusions().erase(dc);
}

void PutClipboardText(const CString& text) {
    afxstate::ClipboardText() = text;
    // Kept apart from the text, so an empty text can still count as present. Neither the open
    // state nor a hold set by HoldClipboardOpen stops this call.
    afxstate::ClipboardHasText() = true;
}
void HoldClipboardOpen(bool held) {
    afxstate::ClipboardHeldByOther() = held;
}
void ResetClipboard() {
    afxstate::ClipboardOpen() = false;
    afxstate::ClipboardOwner() = nullptr;
    afxstate::ClipboardHeldByOther() = false;
    afxstate::ClipboardHasText() = false;
    afxstate::ClipboardText().Empty();
}

int GetWaitCursorDepth() {
    return afxstate::WaitCursorDepth();
}
int GetWaitCursorCount() {
    return afxstate::WaitCursorCount();
}
void ResetWaitCursorCount() {
    // Just the count restarts; the depth keeps its value.
    afxstate::WaitCursorCount() = 0;
}

} // namespace afxstandin

namespace winstandin {

void SetVersionRefusal(VersionRefusal refusal) {
    winstate::Refusal() = refusal;
    // Choosing a refusal restarts the count, so GetVersionCallCount counts from here.
    winstate::VersionCalls() = 0;
}
void SetReportedVersion(DWORD major, DWORD minor, DWORD build) {
    winstate::ReportedMajor() = major;
    winstate::ReportedMinor() = minor;
    winstate::ReportedBuild() = build;
}
int GetVersionCallCount() {
    return winstate::VersionCalls();
}
void SetModuleFileNameFails(bool fails) {
    winstate::ModuleFileNameFails() = fails;
}
void SetModuleFileName(const char* utf8Path) {
    // A null path is stored as an empty name.
    winstate::ModuleFileName() = utf8Path ? utf8Path : "";
}
void AddSimulatedFile(const char* utf8Path) {
    if (utf8Path)
        winstate::SimulatedFiles().insert(utf8Path);
}
void ClearSimulatedFiles() {
    winstate::SimulatedFiles().clear();
}
const std::string& GetDebugOutput() {
    return winstate::DebugOutput();
}
void ClearDebugOutput() {
    winstate::DebugOutput().clear();
}
void SetFileReadFailure(bool fails) {
    winstate::FileReadFails() = fails;
}

} // namespace winstandin

namespace gxstandin {

void ScriptLongOperationAbort(int steps, bool confirmRollback) {
    // A negative number becomes 0, because -1 is the value ResetLongOperationState stores for no
    // scripted abort.
    gxstate::AbortAfter() = steps < 0 ? 0 : steps;
    gxstate::ConfirmRollback() = confirmRollback;
}
void ResetLongOperationState() {
    // Clears the state of a running operation as well as the scripted abort, so the next one
    // starts unlocked.
    gxstate::Locked() = FALSE;
    gxstate::CanRollback() = FALSE;
    gxstate::RollbackConfirmed() = FALSE;
    gxstate::Aborted() = FALSE;
    gxstate::AbortAfter() = -1;
    gxstate::ConfirmRollback() = false;
}
void ResetAppState() {
    *GXGetAppState() = GXAppState{};
}

} // namespace gxstandin

namespace activexstandin {

const std::vector<DispatchCall>& GetDispatchLog() {
    return activexstate::DispatchLog();
}
void ClearDispatchLog() {
    activexstate::DispatchLog().clear();
    // The viewer's file and destination are emptied with the log, so they too tell just what
    // happened since.
    activexstate::ViewerFile().Empty();
    activexstate::ViewerDestination().Empty();
}
CString GetViewerFile() {
    return activexstate::ViewerFile();
}
CString GetViewerDestination() {
    return activexstate::ViewerDestination();
}

} // namespace activexstandin
