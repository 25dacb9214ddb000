#include "lumo/views/LumoAxisComParamView.h"

#include "AbstractParamInterface.h"
#include "foundation/LibraryStartup.h"
#include "lumo/data/LumoAxisCommonParam.h"
#include "lumo/docs/LumoAxisCommParamDoc.h"
#include "lumo/grids/LumoComParamGridWnd.h"
#include "lumo/views/LumoViewCommands.h"
#include "mfc/ModuleState.h"
#include "mfc/WindowPos.h"

IMPLEMENT_DYNCREATE(CLumoAxisComParamView, CView)

BEGIN_MESSAGE_MAP(CLumoAxisComParamView, CView)
ON_WM_SIZE()
ON_WM_MOUSEWHEEL()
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
ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

constexpr UINT kScreenFont = 13122;
constexpr UINT kPrintFont = 13129;
constexpr UINT kCellFlags = GX_SCROLLINVIEW | GX_UPDATENOW;

} // namespace

CLumoAxisComParamView::CLumoAxisComParamView() : m_resource(GetResourceUtil()->GetResourceHandle()) {}

CLumoAxisComParamView::~CLumoAxisComParamView() {
    delete m_pGrid;
    gridviews::DeletePrintGrid(m_pPrintGrid);
}

CLumoAxisCommParamDoc* CLumoAxisComParamView::GetDocument() const {
    return gridviews::DocumentOf<CLumoAxisCommParamDoc>(*this);
}

CLumoAxisCommonParam* CLumoAxisComParamView::Data() const {
    CLumoAxisCommParamDoc* doc = GetDocument();
    return doc ? doc->GetAxisCommParameter() : nullptr;
}

void CLumoAxisComParamView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    CLumoAxisCommParamDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    m_pData = doc->GetAxisCommParameter();

    delete m_pGrid;
    m_pGrid = new CLumoComParamGridWnd();
    m_pGrid->SetOwnerWnd(this);
    m_pGrid->SetFontResourceId(kScreenFont);
    m_pGrid->SetGridData(m_pData, doc);
    m_pGrid->InitGrid(this, FALSE);

    SetScrollRange(SB_HORZ, 0, 0, TRUE);
    SetScrollRange(SB_VERT, 0, 0, TRUE);

    gridviews::RegisterComboBox(*m_pGrid);

    m_pGrid->HideRows(3, 3, TRUE, nullptr, GX_UPDATENOW);
    m_bInitialized = 1;

    if (m_pGrid->GetControl(1, 2) != nullptr) {
        m_pGrid->SetTopRow(1, GX_UPDATENOW);
        m_pGrid->SetCurrentCell(1, 2, kCellFlags);
    }
}

void CLumoAxisComParamView::OnUpdate(CView*, LPARAM, CObject*) {
    if (m_pGrid == nullptr)
        return;
    CLumoAxisCommParamDoc* doc = GetDocument();
    CLumoAxisCommonParam* data = Data();
    CWnd* main = AfxGetMainWnd();
    if (doc != nullptr && data != nullptr && main != nullptr)
        main->SendMessage(WM_COMM_PARAM_CHANGED, reinterpret_cast<WPARAM>(doc->GetModuleConfig()),
                          static_cast<LPARAM>(data->GetCommonChoice6()));
    m_pGrid->Redraw(GX_UPDATENOW, TRUE);
}

void CLumoAxisComParamView::OnDraw(CDC*) {}

void CLumoAxisComParamView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    if (!gridviews::HasWindow(m_pGrid))
        return;
    gridviews::FillView(*this, *m_pGrid);
}

BOOL CLumoAxisComParamView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    if (gridviews::HasWindow(m_pGrid) && m_bInitialized) {
        gridviews::FocusOnWheel(*m_pGrid);
    }
    return static_cast<BOOL>(DefWindowProc(WM_MOUSEWHEEL, MAKELONG(nFlags, zDelta), MAKELONG(pt.x, pt.y)));
}

void CLumoAxisComParamView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    if (gridviews::HandsFocusOnActivate(bActivate, m_bInitialized, pActivateView, pDeactiveView,
                                        RUNTIME_CLASS(CLumoAxisComParamView)) &&
        gridviews::HasWindow(m_pGrid))
        m_pGrid->PostMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(m_hWnd), 0);
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

// ------------------------------------------------------------------ edit commands

void CLumoAxisComParamView::OnEditCopy() {
    gridviews::RouteEdit(*this, m_pGrid, Data() != nullptr, WM_COPY, [](auto& grid) {
        if (grid.HasCopyRange()) {
            grid.Copy();
        }
    });
}

void CLumoAxisComParamView::OnUpdateEditCopy(CCmdUI* pCmdUI) {
    gridviews::EnableCopy(pCmdUI, m_pGrid);
}

void CLumoAxisComParamView::OnEditPaste() {
    gridviews::RouteEdit(*this, m_pGrid, Data() != nullptr, WM_PASTE, [](auto& grid) { grid.Paste(); });
}

void CLumoAxisComParamView::OnUpdateEditPaste(CCmdUI* pCmdUI) {
    gridviews::EnablePaste(pCmdUI);
}

void CLumoAxisComParamView::OnEditUndo() {
    gridviews::RouteEdit(*this, m_pGrid, Data() != nullptr, WM_UNDO, [](auto& grid) { grid.Undo(); });
}

void CLumoAxisComParamView::OnUpdateEditUndo(CCmdUI* pCmdUI) {
    gridviews::EnableUndo(pCmdUI, m_pGrid);
}

void CLumoAxisComParamView::OnEditRedo() {
    gridviews::RouteEdit(*this, m_pGrid, Data() != nullptr, 0, [](auto& grid) { grid.Redo(); });
}

void CLumoAxisComParamView::OnUpdateEditRedo(CCmdUI* pCmdUI) {
    gridviews::EnableRedo(pCmdUI, m_pGrid);
}

void CLumoAxisComParamView::OnEditDel() {
    gridviews::RouteEdit(*this, m_pGrid, Data() != nullptr, 0, [](auto& grid) { grid.Clear(FALSE); });
}

void CLumoAxisComParamView::OnUpdateEditDel(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
}

// ------------------------------------------------------------------ printing

BOOL CLumoAxisComParamView::OnPreparePrinting(CPrintInfo* pInfo) {
    CLumoAxisCommParamDoc* doc = GetDocument();
    const bool hasData = doc != nullptr && Data() != nullptr;
    if (!gridviews::NewPrintGrid(m_pPrintGrid, hasData, pInfo, [&](auto& grid) {
            grid.SetOwnerWnd(nullptr);
            grid.SetFontResourceId(kPrintFont);
            grid.SetGridData(Data(), doc);
            grid.InitGrid(nullptr, TRUE);
        }))
        return FALSE;
    return DoPreparePrinting(pInfo);
}

void CLumoAxisComParamView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    gridviews::BeginPrinting(m_pPrintGrid, pDC, pInfo, 50, 0, 0, 0);
}

void CLumoAxisComParamView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CView::OnPrepareDC(pDC, pInfo);
    gridviews::PrepareDC(m_pPrintGrid, pDC, pInfo);
}

void CLumoAxisComParamView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    gridviews::Print(m_pPrintGrid, pDC, pInfo);
}

void CLumoAxisComParamView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
    gridviews::EndPrinting(m_pPrintGrid, pDC, pInfo);
}
