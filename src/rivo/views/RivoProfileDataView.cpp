#include "rivo/views/RivoProfileDataView.h"

#include "foundation/LibraryStartup.h"
#include "gridkit/ViewCommands.h"
#include "mfc/ModuleState.h"
#include "rivo/data/RivoAxisProfileData.h"
#include "rivo/docs/RivoProfileDataDoc.h"
#include "rivo/grids/RivoProfileDataGridWnd.h"

IMPLEMENT_DYNCREATE(CRivoProfileDataView, CView)

BEGIN_MESSAGE_MAP(CRivoProfileDataView, CView)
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
END_MESSAGE_MAP()

namespace {

constexpr UINT kCellFlags = GX_SCROLLINVIEW | GX_UPDATENOW;

} // namespace

CRivoProfileDataView::CRivoProfileDataView() : m_resource(GetResourceUtil()->GetResourceHandle()) {}

CRivoProfileDataView::~CRivoProfileDataView() {
    delete m_pGrid;
    m_pGrid = nullptr;
    gridviews::DeletePrintGrid(m_pPrintGrid);
}

CRivoProfileDataDoc* CRivoProfileDataView::GetDocument() const {
    return gridviews::DocumentOf<CRivoProfileDataDoc>(*this);
}

CRivoAxisProfileData* CRivoProfileDataView::Data() const {
    CRivoProfileDataDoc* doc = GetDocument();
    return doc ? doc->GetAxisProfileData() : nullptr;
}

void CRivoProfileDataView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    CRivoProfileDataDoc* doc = GetDocument();
    if (doc == nullptr)
        return;

    delete m_pGrid;
    m_pGrid = new CRivoProfileDataGridWnd();
    m_pGrid->SetOwner(this);
    m_pGrid->SetParamData(doc->GetAxisProfileData(), doc);
    m_pGrid->InitializeGrid(this, FALSE);

    SetScrollRange(SB_HORZ, 0, 0, TRUE);
    SetScrollRange(SB_VERT, 0, 0, TRUE);

    m_pGrid->SetTopRow(1, GX_UPDATENOW);
    m_pGrid->SetCurrentCell(1, 1, kCellFlags);

    gridviews::RegisterComboBox(*m_pGrid);

    m_bInitialized = 1;
    doc->CheckSpeedLimitIfViewDisable();
}

void CRivoProfileDataView::OnUpdate(CView* pSender, LPARAM, CObject*) {
    if (m_pGrid == nullptr)
        return;
    // An update from the document or the factory redraws without asking the step count.
    if (pSender != nullptr && m_pGrid->UpdateRowCount())
        return;
    m_pGrid->Invalidate();
    m_pGrid->Redraw(GX_UPDATENOW, TRUE);
}

void CRivoProfileDataView::RedrawGridWindow() {
    ++m_nRedrawGridCalls;
    if (m_pGrid != nullptr && m_bInitialized && !m_pGrid->UpdateRowCount())
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
}

void CRivoProfileDataView::OnDraw(CDC*) {
    GetDocument();
}

void CRivoProfileDataView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    if (gridviews::HasWindow(m_pGrid) && m_bInitialized)
        gridviews::FillView(*this, *m_pGrid);
}

BOOL CRivoProfileDataView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    if (gridviews::HasWindow(m_pGrid) && m_bInitialized)
        gridviews::FocusOnWheel(*m_pGrid);
    return static_cast<BOOL>(DefWindowProc(WM_MOUSEWHEEL, MAKELONG(nFlags, zDelta), MAKELONG(pt.x, pt.y)));
}

void CRivoProfileDataView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    if (gridviews::HandsFocusOnActivate(bActivate, m_bInitialized, pActivateView, pDeactiveView,
                                        RUNTIME_CLASS(CRivoProfileDataView)) &&
        gridviews::HasWindow(m_pGrid))
        m_pGrid->PostMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(m_hWnd), 0);
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

// ------------------------------------------------------------------ edit commands

void CRivoProfileDataView::OnEditCopy() {
    gridviews::RouteEdit(*this, m_pGrid, Data() != nullptr, WM_COPY, [](auto& grid) { grid.Copy(); });
}

void CRivoProfileDataView::OnUpdateEditCopy(CCmdUI* pCmdUI) {
    gridviews::EnableCopy(pCmdUI, Data() ? m_pGrid : nullptr);
}

void CRivoProfileDataView::OnEditPaste() {
    gridviews::RouteEdit(*this, m_pGrid, Data() != nullptr, WM_PASTE, [](auto& grid) { grid.Paste(); });
}

void CRivoProfileDataView::OnUpdateEditPaste(CCmdUI* pCmdUI) {
    gridviews::EnablePaste(pCmdUI, Data() != nullptr);
}

void CRivoProfileDataView::OnEditUndo() {
    gridviews::RouteEdit(*this, m_pGrid, Data() != nullptr, WM_UNDO, [](auto& grid) { grid.Undo(); });
}

void CRivoProfileDataView::OnUpdateEditUndo(CCmdUI* pCmdUI) {
    gridviews::EnableUndo(pCmdUI, Data() ? m_pGrid : nullptr);
}

void CRivoProfileDataView::OnEditRedo() {
    gridviews::RouteEdit(*this, m_pGrid, Data() != nullptr, 0, [](auto& grid) { grid.Redo(); });
}

void CRivoProfileDataView::OnUpdateEditRedo(CCmdUI* pCmdUI) {
    gridviews::EnableRedo(pCmdUI, Data() ? m_pGrid : nullptr);
}

void CRivoProfileDataView::OnEditDel() {
    gridviews::RouteEdit(*this, m_pGrid, Data() != nullptr, 0, [](auto& grid) { grid.Clear(FALSE); });
}

void CRivoProfileDataView::OnUpdateEditDel(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Data() != nullptr);
}

// ------------------------------------------------------------------ row sets

void CRivoProfileDataView::SetRowSet(int view) {
    CRivoProfileDataDoc* doc = GetDocument();
    if (doc == nullptr || m_pGrid == nullptr || Data() == nullptr)
        return;
    doc->SetProfileView(view);
    m_pGrid->SetShowAll(view != 0);
}

void CRivoProfileDataView::OnDetailParamView() {
    SetRowSet(1);
}

void CRivoProfileDataView::OnUpdateDetailParamView(CCmdUI* pCmdUI) {
    CRivoProfileDataDoc* doc = GetDocument();
    pCmdUI->Enable(doc != nullptr && Data() != nullptr && doc->GetProfileView() == 0);
}

void CRivoProfileDataView::OnSimpleParamView() {
    SetRowSet(0);
}

void CRivoProfileDataView::OnUpdateSimpleParamView(CCmdUI* pCmdUI) {
    CRivoProfileDataDoc* doc = GetDocument();
    pCmdUI->Enable(doc != nullptr && Data() != nullptr && doc->GetProfileView() != 0);
}

// ------------------------------------------------------------------ printing

BOOL CRivoProfileDataView::OnPreparePrinting(CPrintInfo* pInfo) {
    CRivoProfileDataDoc* doc = GetDocument();
    const bool hasData = doc != nullptr && Data() != nullptr;
    if (!gridviews::NewPrintGrid(m_pPrintGrid, hasData, pInfo, [&](auto& grid) {
            grid.SetOwner(nullptr);
            grid.SetParamData(Data(), doc);
            grid.InitializeGrid(nullptr, TRUE);
            grid.SetShowAll(doc->GetProfileView());
        }))
        return FALSE;
    return DoPreparePrinting(pInfo);
}

void CRivoProfileDataView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    gridviews::BeginPrinting(m_pPrintGrid, pDC, pInfo, 30, 0, 30, 0);
}

void CRivoProfileDataView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CView::OnPrepareDC(pDC, pInfo);
    gridviews::PrepareDC(m_pPrintGrid, pDC, pInfo);
}

void CRivoProfileDataView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    gridviews::Print(m_pPrintGrid, pDC, pInfo);
}

void CRivoProfileDataView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
    gridviews::EndPrinting(m_pPrintGrid, pDC, pInfo);
}
