/*
 * Shows the positioning steps in a grid whose row count follows the document. OnUpdate and
 * RedrawGridWindow both rely on UpdateRowCount, which returns FALSE when the count is unchanged;
 * the explicit redraw is then still needed, while a newly applied count ends the work. Printing
 * binds a separate grid to the same document data.
 */
#include "rivo/views/RivoProfileDataView.h"

#include "mfc/ModuleState.h"
#include "rivo/data/RivoAxisProfileData.h"
#include "rivo/docs/RivoProfileDataDoc.h"
#include "rivo/grids/RivoProfileDataGridWnd.h"

IMPLEMENT_DYNCREATE(CRivoProfileDataView, CView)

BEGIN_MESSAGE_MAP(CRivoProfileDataView, CView)
ON_WM_SIZE()
ON_GRID_VIEW_EDIT_COMMANDS()
ON_GRID_VIEW_ROW_SET_COMMANDS()
ON_GRID_VIEW_PRINT_COMMANDS()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {

constexpr gridviews::GridViewRules kRules{.copy = gridviews::CopyWay::Direct,
                                          .pasteRedraws = false,
                                          .enableNeedsData = true,
                                          .sizeWaitsForReady = true,
                                          .wheelNeedsWindow = true,
                                          .margins = {30, 0, 30, 0}};
constexpr UINT kCellFlags = GX_SCROLLINVIEW | GX_UPDATENOW;

} // namespace

CRivoProfileDataView::CRivoProfileDataView() : CGridParamView(kRules) {}

CRivoProfileDataView::~CRivoProfileDataView() = default;

CRivoAxisProfileData* CRivoProfileDataView::Data() const {
    CRivoProfileDataDoc* doc = GetDocument();
    return doc ? doc->GetAxisProfileData() : nullptr;
}

void CRivoProfileDataView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    CRivoProfileDataDoc* doc = GetDocument();
    if (doc == nullptr)
        return;

    NewGrid();
    m_pGrid->SetOwner(this);
    m_pGrid->SetParamData(doc->GetAxisProfileData(), doc);
    // Without an initialized grid the view never becomes ready, and the speed-limit check at the
    // end is not reached.
    if (!KeepGrid(m_pGrid->InitializeGrid(this, FALSE)))
        return;

    LockScrollBars();

    m_pGrid->SetTopRow(1, GX_UPDATENOW);
    m_pGrid->SetCurrentCell(1, 1, kCellFlags);

    gridviews::RegisterComboBox(*m_pGrid);

    m_bInitialized = 1;
    // Runs last, when the grid is bound and the view is marked ready.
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
    // Counted before the tests below, so requests that come too early to redraw anything are
    // included.
    ++m_nRedrawGridCalls;
    // Both the grid and the ready flag are required: during OnInitialUpdate the grid pointer is
    // already set while the set-up is unfinished.
    if (m_pGrid != nullptr && m_bInitialized && !m_pGrid->UpdateRowCount())
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
}

void CRivoProfileDataView::OnDraw(CDC*) {
    GetDocument();
}

// ------------------------------------------------------------------ printing

BOOL CRivoProfileDataView::OnPreparePrinting(CPrintInfo* pInfo) {
    CRivoProfileDataDoc* doc = GetDocument();
    const bool hasData = doc != nullptr && Data() != nullptr;
    return PreparePrintGrid(pInfo, hasData, [&](auto& grid) {
        grid.SetOwner(nullptr);
        grid.SetParamData(Data(), doc);
        // Hiding columns needs an initialized grid, so the document's view setting is applied only
        // on success.
        if (grid.InitializeGrid(nullptr, TRUE))
            grid.SetShowAll(doc->GetProfileView());
    });
}
