#include "rivo/views/RivoCommParamView.h"

#include "ModuleConfig.h"
#include "foundation/LibraryStartup.h"
#include "gridkit/ViewCommands.h"
#include "mfc/ModuleState.h"
#include "rivo/data/RivoCommonParam.h"
#include "rivo/docs/RivoCommParamDoc.h"
#include "rivo/grids/RivoCommParamGridWnd.h"

IMPLEMENT_DYNCREATE(CRivoCommParamView, CView)

BEGIN_MESSAGE_MAP(CRivoCommParamView, CView)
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
ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {

constexpr UINT kScreenFont = 13122;
constexpr UINT kPrintFont = 13129;
constexpr UINT kCellFlags = GX_SCROLLINVIEW | GX_UPDATENOW;

} // namespace

CRivoCommParamView::CRivoCommParamView() : m_resource(GetResourceUtil()->GetResourceHandle()) {}

CRivoCommParamView::~CRivoCommParamView() {
    delete m_pGrid;
    m_pGrid = nullptr;
    gridviews::DeletePrintGrid(m_pPrintGrid);
}

CRivoCommParamDoc* CRivoCommParamView::GetDocument() const {
    return gridviews::DocumentOf<CRivoCommParamDoc>(*this);
}

CRivoCommonParam* CRivoCommParamView::Data() const {
    CRivoCommParamDoc* doc = GetDocument();
    return doc ? doc->GetAxisCommParameter() : nullptr;
}

void CRivoCommParamView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    CRivoCommParamDoc* doc = GetDocument();
    if (doc == nullptr)
        return;

    delete m_pGrid;
    m_pGrid = new CRivoCommParamGridWnd();
    m_pGrid->SetOwner(this, 0);
    m_pGrid->SetFontResID(kScreenFont);
    m_pGrid->SetParamData(doc->GetAxisCommParameter(), doc);
    m_pGrid->InitializeGrid(this, FALSE);

    SetScrollRange(SB_HORZ, 0, 0, TRUE);
    SetScrollRange(SB_VERT, 0, 0, TRUE);

    m_pGrid->SetTopRow(1, GX_UPDATENOW);
    m_pGrid->SetCurrentCell(1, 2, kCellFlags);

    gridviews::RegisterComboBox(*m_pGrid);

    m_bInitialized = 1;
}

void CRivoCommParamView::OnUpdate(CView*, LPARAM, CObject*) {
    if (m_pGrid != nullptr)
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
}

void CRivoCommParamView::OnDraw(CDC*) {
    GetDocument();
}

void CRivoCommParamView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    if (gridviews::HasWindow(m_pGrid))
        gridviews::FillView(*this, *m_pGrid);
}

BOOL CRivoCommParamView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    if (gridviews::HasWindow(m_pGrid) && m_bInitialized)
        gridviews::FocusOnWheel(*m_pGrid);
    return static_cast<BOOL>(DefWindowProc(WM_MOUSEWHEEL, MAKELONG(nFlags, zDelta), MAKELONG(pt.x, pt.y)));
}

void CRivoCommParamView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    if (gridviews::HandsFocusOnActivate(bActivate, m_bInitialized, pActivateView, pDeactiveView,
                                        RUNTIME_CLASS(CRivoCommParamView)) &&
        gridviews::HasWindow(m_pGrid))
        m_pGrid->PostMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(m_hWnd), 0);
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

// ------------------------------------------------------------------ edit commands

void CRivoCommParamView::OnEditCopy() {
    gridviews::RouteEdit(*this, m_pGrid, Data() != nullptr, WM_COPY, [](auto& grid) {
        if (grid.HasCopyRange()) {
            grid.Copy();
        }
    });
}

void CRivoCommParamView::OnUpdateEditCopy(CCmdUI* pCmdUI) {
    gridviews::EnableCopy(pCmdUI, Data() ? m_pGrid : nullptr);
}

void CRivoCommParamView::OnEditPaste() {
    gridviews::RouteEdit(*this, m_pGrid, Data() != nullptr, WM_PASTE, [](auto& grid) { grid.Paste(); });
}

void CRivoCommParamView::OnUpdateEditPaste(CCmdUI* pCmdUI) {
    gridviews::EnablePaste(pCmdUI, Data() != nullptr);
}

void CRivoCommParamView::OnEditUndo() {
    gridviews::RouteEdit(*this, m_pGrid, Data() != nullptr, WM_UNDO, [](auto& grid) { grid.Undo(); });
}

void CRivoCommParamView::OnUpdateEditUndo(CCmdUI* pCmdUI) {
    gridviews::EnableUndo(pCmdUI, Data() ? m_pGrid : nullptr);
}

void CRivoCommParamView::OnEditRedo() {
    gridviews::RouteEdit(*this, m_pGrid, Data() != nullptr, 0, [](auto& grid) { grid.Redo(); });
}

void CRivoCommParamView::OnUpdateEditRedo(CCmdUI* pCmdUI) {
    gridviews::EnableRedo(pCmdUI, Data() ? m_pGrid : nullptr);
}

void CRivoCommParamView::OnEditDel() {
    gridviews::RouteEdit(*this, m_pGrid, Data() != nullptr, 0, [](auto& grid) { grid.Clear(FALSE); });
}

void CRivoCommParamView::OnUpdateEditDel(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Data() != nullptr);
}

// ------------------------------------------------------------------ printing

BOOL CRivoCommParamView::OnPreparePrinting(CPrintInfo* pInfo) {
    CRivoCommParamDoc* doc = GetDocument();
    const bool hasData = doc != nullptr && Data() != nullptr;
    if (!gridviews::NewPrintGrid(m_pPrintGrid, hasData, pInfo, [&](auto& grid) {
            CModuleConfig* config = doc->GetModuleConfig();
            grid.SetOwner(nullptr, config ? config->GetModuleBasicInfo()->GetModuleType() : 0);
            grid.SetFontResID(kPrintFont);
            grid.SetParamData(Data(), doc);
            grid.InitializeGrid(nullptr, TRUE);
        }))
        return FALSE;
    return DoPreparePrinting(pInfo);
}

void CRivoCommParamView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    gridviews::BeginPrinting(m_pPrintGrid, pDC, pInfo, 50, 0, 0, 0);
}

void CRivoCommParamView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CView::OnPrepareDC(pDC, pInfo);
    gridviews::PrepareDC(m_pPrintGrid, pDC, pInfo);
}

void CRivoCommParamView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    gridviews::Print(m_pPrintGrid, pDC, pInfo);
}

void CRivoCommParamView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
    gridviews::EndPrinting(m_pPrintGrid, pDC, pInfo);
}
