/*
 * Shows one profile in a grid whose row count has to follow the document. OnInitialUpdate builds
 * the grid and sets m_bInitialized last, once the grid can be used. After that there are two ways
 * to a repaint, OnUpdate for document updates and RedrawGridWindow for a direct request, and both
 * leave it out when SyncRowCount returns true. Printing sets up a separate grid from the
 * document's current data.
 */
#include "lumo/views/LumoAxisProfileView.h"

#include "lumo/data/LumoAxisProfileData.h"
#include "lumo/docs/LumoAxisProfileDataDoc.h"
#include "lumo/grids/LumoProfileGridWnd.h"
#include "lumo/views/LumoViewCommands.h"
#include "mfc/ModuleState.h"

IMPLEMENT_DYNCREATE(CLumoAxisProfileView, CView)

BEGIN_MESSAGE_MAP(CLumoAxisProfileView, CView)
ON_WM_SIZE()
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
ON_GRID_VIEW_EDIT_COMMANDS()
ON_GRID_VIEW_ROW_SET_COMMANDS()
ON_COMMAND(ID_PROFILE_STEP_DLG, OnProfileStepDlg)
ON_GRID_VIEW_PRINT_COMMANDS()
END_MESSAGE_MAP()

namespace {

constexpr gridviews::GridViewRules kRules{.copy = gridviews::CopyWay::Direct,
                                          .pasteRedraws = false,
                                          .enableNeedsData = false,
                                          .sizeWaitsForReady = true,
                                          .wheelNeedsWindow = true,
                                          .margins = {30, 0, 30, 0}};
constexpr UINT kPrintFont = 13129;
constexpr UINT kCellFlags = GX_SCROLLINVIEW | GX_UPDATENOW;

} // namespace

CLumoAxisProfileView::CLumoAxisProfileView() : CGridParamView(kRules) {}

CLumoAxisProfileView::~CLumoAxisProfileView() = default;

CLumoAxisProfileData* CLumoAxisProfileView::Data() const {
    CLumoAxisProfileDataDoc* doc = GetDocument();
    return doc ? doc->GetAxisProfileData() : nullptr;
}

void CLumoAxisProfileView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    CLumoAxisProfileDataDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    m_pData = doc->GetAxisProfileData();

    NewGrid();
    m_pGrid->SetOwnerWnd(this);
    m_pGrid->SetGridData(m_pData, doc);
    if (!KeepGrid(m_pGrid->InitGrid(this, FALSE)))
        return;

    LockScrollBars();

    gridviews::RegisterComboBox(*m_pGrid);

    m_bInitialized = 1;

    // The control is looked up first, so the current cell is set only where cell 1,1 has one.
    if (m_pGrid->GetControl(1, 1) != nullptr)
        m_pGrid->SetCurrentCell(1, 1, kCellFlags);
    doc->CheckSpeedLimitIfViewDisable();
}

void CLumoAxisProfileView::OnUpdate(CView* pSender, LPARAM, CObject*) {
    if (m_pGrid == nullptr)
        return;
    // SyncRowCount is reached only when a view sent the update. UpdateAllViews(nullptr) gives no
    // sender, so the test stops at its first half and the grid is always repainted.
    if (pSender != nullptr && m_pGrid->SyncRowCount())
        return;
    m_pGrid->Invalidate();
    m_pGrid->Redraw(GX_UPDATENOW, TRUE);
}

void CLumoAxisProfileView::RedrawGridWindow() {
    // A request can arrive before OnInitialUpdate is through or after it gave up; without a
    // finished grid it is dropped.
    if (m_pGrid != nullptr && m_bInitialized && !m_pGrid->SyncRowCount())
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
}

void CLumoAxisProfileView::OnDraw(CDC*) {}

void CLumoAxisProfileView::OnProfileStepDlg() {}

// ------------------------------------------------------------------ printing

BOOL CLumoAxisProfileView::OnPreparePrinting(CPrintInfo* pInfo) {
    CLumoAxisProfileDataDoc* doc = GetDocument();
    const bool hasData = doc != nullptr && Data() != nullptr;
    return PreparePrintGrid(pInfo, hasData, [&](auto& grid) {
        grid.SetOwnerWnd(nullptr);
        grid.SetFontResourceId(kPrintFont);
        grid.SetGridData(Data(), doc);
        // The callback uses doc without a test of its own and so relies on hasData being true. The
        // view setting is applied only to a grid whose InitGrid succeeded.
        if (grid.InitGrid(nullptr, TRUE))
            grid.SetShowAll(doc->GetProfileView());
    });
}
