#include "axisgroup/views/AxisGroupParamView.h"

#include "axisgroup/data/AxisGroupManager.h"
#include "axisgroup/docs/AxisGroupParameterDoc.h"
#include "axisgroup/grids/AxisGroupParamGridWnd.h"
#include "foundation/LibraryStartup.h"
#include "gridkit/ViewCommands.h"
#include "mfc/Dialog.h"
#include "mfc/ModuleState.h"

IMPLEMENT_DYNCREATE(CAxisGroupParamView, CFormView)

BEGIN_MESSAGE_MAP(CAxisGroupParamView, CFormView)
ON_WM_SIZE()
ON_COMMAND(ID_PARAM_EDIT_COPY, OnEditCopy)
ON_UPDATE_COMMAND_UI(ID_PARAM_EDIT_COPY, OnUpdateEditCopy)
ON_COMMAND(ID_PARAM_EDIT_PASTE, OnEditPaste)
ON_UPDATE_COMMAND_UI(ID_PARAM_EDIT_PASTE, OnUpdateEditPaste)
ON_COMMAND(ID_PARAM_EDIT_UNDO, OnEditUndo)
ON_UPDATE_COMMAND_UI(ID_PARAM_EDIT_UNDO, OnUpdateEditUndo)
ON_COMMAND(ID_PARAM_EDIT_REDO, OnEditRedo)
ON_UPDATE_COMMAND_UI(ID_PARAM_EDIT_REDO, OnUpdateEditRedo)
ON_COMMAND(ID_PARAM_EDIT_DEL, OnEditDel)
ON_UPDATE_COMMAND_UI(ID_PARAM_EDIT_DEL, OnUpdateEditDel)
ON_COMMAND(ID_DETAIL_PARAM_VIEW, OnDetailParamView)
ON_UPDATE_COMMAND_UI(ID_DETAIL_PARAM_VIEW, OnUpdateDetailParamView)
ON_COMMAND(ID_SIMPLE_PARAM_VIEW, OnSimpleParamView)
ON_UPDATE_COMMAND_UI(ID_SIMPLE_PARAM_VIEW, OnUpdateSimpleParamView)
ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

constexpr ROWCOL kFirstItemRow = 4;
constexpr UINT kCellFlags = GX_SCROLLINVIEW | GX_UPDATENOW;

} // namespace

CAxisGroupParamView::CAxisGroupParamView()
    : CFormView(kFormTemplate), m_resource(GetResourceUtil()->GetResourceHandle()) {}

CAxisGroupParamView::~CAxisGroupParamView() {
    delete m_pGrid;
    m_pGrid = nullptr;
    gridviews::DeletePrintGrid(m_pPrintGrid);
}

CAxisGroupParameterDoc* CAxisGroupParamView::GetDocument() const {
    return gridviews::DocumentOf<CAxisGroupParameterDoc>(*this);
}

void CAxisGroupParamView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    CAxisGroupParameterDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    m_nGroupNum = doc->GetTotalGroupNum();
    m_pGroupData = doc->GetAxisGroupData();

    delete m_pGrid;
    m_pGrid = new CAxisGroupParamGridWnd();
    m_pGrid->SubclassDlgItem(kGridControl, this);
    m_pGrid->SetOwner(this);
    m_pGrid->SetParamData(m_pGroupData, doc);
    m_pGrid->InitializeGrid(this, FALSE);

    // The form never scrolls; the grid scrolls itself.
    SetScrollSizes(MM_TEXT, CSize(0, 0));

    gridviews::RegisterComboBox(*m_pGrid);
    m_bGridReady = 1;

    FollowActiveGroup(kFirstItemRow);
}

void CAxisGroupParamView::FollowActiveGroup(ROWCOL row) {
    const int active = GetDocument()->GetActiveGroupNum();
    if (active < 0 || active >= CAxisGroupParamGridWnd::kGroupColumnCount)
        return;
    const ROWCOL col = static_cast<ROWCOL>(active + 2);
    if (m_pGrid->GetControl(row, col) == nullptr)
        return;
    m_pGrid->SetCurrentCell(row, col, kCellFlags);
    m_pGrid->SetHighlightCol(static_cast<LONG>(col));
}

void CAxisGroupParamView::OnUpdate(CView*, LPARAM lHint, CObject*) {
    if (m_pGrid == nullptr || GetDocument() == nullptr)
        return;
    if (lHint == 0) {
        ROWCOL row = 0, col = 0;
        const int active = GetDocument()->GetActiveGroupNum();
        if (active < 0 || active >= CAxisGroupParamGridWnd::kGroupColumnCount ||
            !m_pGrid->GetCurrentCell(row, col))
            return;
        FollowActiveGroup(row);
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
    } else if (lHint == 1) {
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
    }
}

void CAxisGroupParamView::OnDraw(CDC*) {
    GetDocument();
}

void CAxisGroupParamView::OnSize(UINT nType, int cx, int cy) {
    CFormView::OnSize(nType, cx, cy);
    if (m_pGrid != nullptr)
        gridviews::FillView(*this, *m_pGrid);
}

BOOL CAxisGroupParamView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    if (m_pGrid != nullptr && m_bGridReady)
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
    return CFormView::OnMouseWheel(nFlags, zDelta, pt);
}

// ------------------------------------------------------------------ focus

BOOL CAxisGroupParamView::SaveFocusControl() {
    CWnd* focus = CWnd::GetFocus();
    if (focus == nullptr || !IsChild(focus))
        return FALSE;
    CWnd* remembered = focus;
    for (CWnd* wnd = focus; wnd != nullptr && wnd != this; wnd = wnd->GetParent())
        if (wnd->IsKindOf(RUNTIME_CLASS(CAxisGroupParamGridWnd))) {
            remembered = wnd;
            break;
        }
    m_hWndFocus = remembered->GetSafeHwnd();
    return TRUE;
}

void CAxisGroupParamView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    SaveFocusControl();
    CFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

// Leaving the frame only remembers the focus: the form view's own handling does not run.
void CAxisGroupParamView::OnActivateFrame(UINT nState, CFrameWnd*) {
    if (nState == WA_INACTIVE)
        SaveFocusControl();
}

// ------------------------------------------------------------------ edit commands

void CAxisGroupParamView::OnEditCopy() {
    gridviews::RouteEdit(*this, m_pGrid, m_pGroupData != nullptr, WM_COPY, [](auto& grid) {
        if (grid.OpenClipboard())
            grid.Copy();
    });
}

void CAxisGroupParamView::OnUpdateEditCopy(CCmdUI* pCmdUI) {
    gridviews::EnableCopy(pCmdUI, m_pGrid);
}

void CAxisGroupParamView::OnEditPaste() {
    gridviews::RouteEdit(*this, m_pGrid, m_pGroupData != nullptr, WM_PASTE, [](auto& grid) {
        grid.Paste();
        grid.Redraw(GX_UPDATENOW, TRUE);
    });
}

void CAxisGroupParamView::OnUpdateEditPaste(CCmdUI* pCmdUI) {
    gridviews::EnablePaste(pCmdUI);
}

void CAxisGroupParamView::OnEditUndo() {
    gridviews::RouteEdit(*this, m_pGrid, m_pGroupData != nullptr, WM_UNDO, [](auto& grid) { grid.Undo(); });
}

void CAxisGroupParamView::OnUpdateEditUndo(CCmdUI* pCmdUI) {
    gridviews::EnableUndo(pCmdUI, m_pGrid);
}

void CAxisGroupParamView::OnEditRedo() {
    gridviews::RouteEdit(*this, m_pGrid, m_pGroupData != nullptr, 0, [](auto& grid) { grid.Redo(); });
}

void CAxisGroupParamView::OnUpdateEditRedo(CCmdUI* pCmdUI) {
    gridviews::EnableRedo(pCmdUI, m_pGrid);
}

void CAxisGroupParamView::OnEditDel() {
    gridviews::RouteEdit(*this, m_pGrid, m_pGroupData != nullptr, 0, [](auto& grid) { grid.Clear(FALSE); });
}

void CAxisGroupParamView::OnUpdateEditDel(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
}

// ------------------------------------------------------------------ row sets

void CAxisGroupParamView::OnDetailParamView() {
    CAxisGroupParameterDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    doc->SetParamView(1);
    if (m_pGrid != nullptr)
        m_pGrid->SetShowAll(TRUE);
    doc->UpdateAllViews(nullptr, 0, nullptr);
}

void CAxisGroupParamView::OnUpdateDetailParamView(CCmdUI* pCmdUI) {
    CAxisGroupParameterDoc* doc = GetDocument();
    pCmdUI->Enable(doc != nullptr && doc->GetParamView() == 0);
}

void CAxisGroupParamView::OnSimpleParamView() {
    CAxisGroupParameterDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    doc->SetParamView(0);
    if (m_pGrid != nullptr)
        m_pGrid->SetShowAll(FALSE);
    doc->UpdateAllViews(nullptr, 0, nullptr);
}

void CAxisGroupParamView::OnUpdateSimpleParamView(CCmdUI* pCmdUI) {
    CAxisGroupParameterDoc* doc = GetDocument();
    pCmdUI->Enable(doc != nullptr && doc->GetParamView() != 0);
}

// ------------------------------------------------------------------ printing

BOOL CAxisGroupParamView::OnPreparePrinting(CPrintInfo* pInfo) {
    CAxisGroupParameterDoc* doc = GetDocument();
    CAxisGroupManager* data = doc ? doc->GetAxisGroupData() : nullptr;
    if (!gridviews::NewPrintGrid(m_pPrintGrid, data != nullptr, pInfo, [&](auto& grid) {
            grid.SetOwner(nullptr);
            grid.SetParamData(data, doc);
            grid.InitializeGrid(nullptr, TRUE);
            grid.SetShowAll(doc->GetParamView());
        }))
        return FALSE;
    return DoPreparePrinting(pInfo);
}

void CAxisGroupParamView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    gridviews::BeginPrinting(m_pPrintGrid, pDC, pInfo, 30, 0, 30, 0);
}

void CAxisGroupParamView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CView::OnPrepareDC(pDC, pInfo);
    gridviews::PrepareDC(m_pPrintGrid, pDC, pInfo);
}

void CAxisGroupParamView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    gridviews::Print(m_pPrintGrid, pDC, pInfo);
}

void CAxisGroupParamView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
    gridviews::EndPrinting(m_pPrintGrid, pDC, pInfo);
}
