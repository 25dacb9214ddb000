// What the parameter views of every family share: which window an edit command is meant for,
// the enable rules that only ask the view's grid, the grid filling the view, and the print job
// through a grid of the view's own.
#pragma once

#include "gridkit/ComboBoxWnd.h"

#include "grid/GXGridWnd.h"
#include "mfc/Clipboard.h"
#include "mfc/CmdTarget.h"
#include "mfc/Document.h"
#include "mfc/ModuleState.h"
#include "mfc/WindowPos.h"
#include "mfc/Wnd.h"

// The tool's commands the views take.
constexpr UINT ID_PARAM_EDIT_COPY = 1192;
constexpr UINT ID_PARAM_EDIT_PASTE = 1193;
constexpr UINT ID_PARAM_EDIT_UNDO = 1195;
constexpr UINT ID_PARAM_EDIT_REDO = 1196;
constexpr UINT ID_PARAM_EDIT_DEL = 6015;
constexpr UINT ID_PARAM_DETAIL_INFO_DLG = 6016;
constexpr UINT ID_DETAIL_PARAM_VIEW = 6020;
constexpr UINT ID_SIMPLE_PARAM_VIEW = 6021;
constexpr UINT ID_PROFILE_STEP_DLG = 6022;

namespace gridviews {

// The view's document when it is of the view's kind.
template <class Doc> Doc* DocumentOf(const CView& view) {
    CDocument* doc = view.GetDocument();
    return doc && doc->IsKindOf(RUNTIME_CLASS(Doc)) ? static_cast<Doc*>(doc) : nullptr;
}

enum class Focus { None, Grid, Control };

// A command acts only on a window of the view that has the keyboard focus; a focused grid
// stands for the view's own grid.
inline Focus FocusOf(const CView& view, CWnd*& control) {
    control = CWnd::GetFocus();
    if (control == nullptr || !view.IsChild(control))
        return Focus::None;
    return control->IsKindOf(RUNTIME_CLASS(CGXGridWnd)) ? Focus::Grid : Focus::Control;
}

// An edit command goes to the view's grid when that has the focus and the document holds data,
// or as `controlMessage` to a focused control of the view (0: such a control takes none).
template <class Grid, class OnGrid>
void RouteEdit(const CView& view, Grid* grid, bool hasData, UINT controlMessage, OnGrid onGrid) {
    CWnd* focus = nullptr;
    switch (FocusOf(view, focus)) {
    case Focus::Grid:
        if (grid && hasData)
            onGrid(*grid);
        break;
    case Focus::Control:
        if (controlMessage != 0)
            focus->SendMessage(controlMessage);
        break;
    case Focus::None:
        break;
    }
}

// The drop-down list control every view registers on its grid (52529), filled from the cell's
// choice list and taking the arrow keys.
inline void RegisterComboBox(CGXGridWnd& grid) {
    constexpr UINT kComboId = 52529;
    auto* combo = new CComboBoxWnd(&grid);
    combo->Create(WS_VSCROLL | CBS_DROPDOWNLIST, kComboId);
    combo->m_bFillWithChoiceList = TRUE;
    combo->m_bWantArrowKeys = TRUE;
    grid.RegisterControl(kComboId, combo, FALSE, TRUE);
}

// The grid copies its selection through the clipboard it opened itself, and leaves it closed.
inline void CopyThroughOwnClipboard(CGXGridWnd& grid) {
    if (!grid.OpenClipboard())
        return;
    grid.Copy();
    if (::GetOpenClipboardWindow() == grid.GetSafeHwnd())
        ::CloseClipboard();
}

template <class Grid> BOOL HasWindow(Grid* grid) {
    return grid != nullptr && grid->GetSafeHwnd() != nullptr;
}

template <class Grid> void EnableCopy(CCmdUI* ui, Grid* grid) {
    ui->Enable(HasWindow(grid) && grid->HasCopyRange());
}

inline void EnablePaste(CCmdUI* ui, bool hasData = true) {
    ui->Enable(hasData && ::IsClipboardFormatAvailable(CF_TEXT));
}

template <class Grid> void EnableUndo(CCmdUI* ui, Grid* grid) {
    ui->Enable(HasWindow(grid) && grid->CanUndo());
}

template <class Grid> void EnableRedo(CCmdUI* ui, Grid* grid) {
    ui->Enable(HasWindow(grid) && grid->CanRedo());
}

// The print dialog offers a selection and belongs to this program.
inline void PreparePrintDialog(CPrintInfo* info) {
    if (info == nullptr || info->m_pPD == nullptr)
        return;
    info->m_pPD->m_pd.Flags &= ~static_cast<DWORD>(PD_NOSELECTION);
    info->m_pPD->m_pd.hInstance = AfxGetInstanceHandle();
}

// The print grid of a job that never reached its end (a print dialog cancelled after the grid
// was made) goes before the next job's, and with the view.
template <class Grid> void DeletePrintGrid(Grid*& grid) {
    delete grid;
    grid = nullptr;
}

// A print job's grid, made anew by `setUp` once the view holds data to print; NULL otherwise,
// and when the grid's window could not be made.
template <class Grid, class SetUp>
Grid* NewPrintGrid(Grid*& grid, bool hasData, CPrintInfo* info, SetUp setUp) {
    DeletePrintGrid(grid);
    if (!hasData || info == nullptr)
        return nullptr;
    PreparePrintDialog(info);
    grid = new Grid();
    setUp(*grid);
    if (!HasWindow(grid))
        DeletePrintGrid(grid);
    return grid;
}

// The print grid's page: no page header or footer, the view's margins.
template <class Grid>
void BeginPrinting(Grid* grid, CDC* dc, CPrintInfo* info, int top, int left, int bottom, int right) {
    if (!HasWindow(grid))
        return;
    CGXProperties* props = grid->GetParam()->GetProperties();
    props->GetDataHeader().DeleteContents();
    props->GetDataFooter().DeleteContents();
    props->SetMargins(top, left, bottom, right);
    grid->OnGridBeginPrinting(dc, info);
}

// The grid covers the whole view, on top and shown.
template <class Grid> void FillView(CView& view, Grid& grid) {
    CRect rect;
    view.GetWindowRect(&rect);
    grid.SetWindowPos(&CWnd::wndTop, 0, 0, rect.Width(), rect.Height(), SWP_SHOWWINDOW);
}

// The wheel brings the focus to the grid before the view's own handling.
template <class Grid> void FocusOnWheel(Grid& grid) {
    grid.SetFocus();
    grid.Redraw(GX_UPDATENOW, TRUE);
}

// Activation of a view of this kind from another view hands the focus to its grid, which learns
// from WPARAM that it came from its view.
inline bool HandsFocusOnActivate(BOOL activate, bool ready, CView* activated, CView* deactivated,
                                 CRuntimeClass* viewClass) {
    return activate == 1 && ready && activated != nullptr && deactivated != nullptr &&
           activated->IsKindOf(viewClass);
}

template <class Grid> void PrepareDC(Grid* grid, CDC* dc, CPrintInfo* info) {
    if (HasWindow(grid))
        grid->OnGridPrepareDC(dc, info);
}

template <class Grid> void Print(Grid* grid, CDC* dc, CPrintInfo* info) {
    if (HasWindow(grid))
        grid->OnGridPrint(dc, info);
}

template <class Grid> void EndPrinting(Grid*& grid, CDC* dc, CPrintInfo* info) {
    if (HasWindow(grid))
        grid->OnGridEndPrinting(dc, info);
    DeletePrintGrid(grid);
}

} // namespace gridviews
