/*
 * Puts one axis's positioning data on a form through a grid and keeps the row count in step with
 * the document. OnInitialUpdate builds the grid; later updates go through RefreshRowCount, which
 * redraws by itself when the count has changed. Printing sets up a separate grid from the same
 * document.
 */
#include "axis/views/AxisProfileView.h"

#include "axis/data/AxisProfileData.h"
#include "axis/docs/AxisProfileDataDoc.h"
#include "axis/grids/ProfileGridWnd.h"

IMPLEMENT_DYNCREATE(CAxisProfileView, CFormView)

BEGIN_MESSAGE_MAP(CAxisProfileView, CFormView)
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
                                          .sizeWaitsForReady = false,
                                          .wheelNeedsWindow = true,
                                          .margins = {30, 0, 30, 0}};
constexpr UINT kPrintFont = 13129;

} // namespace

CAxisProfileView::CAxisProfileView() : CFormGridParamView(kRules, true, false) {}

CAxisProfileView::~CAxisProfileView() = default;

CAxisProfileData* CAxisProfileView::Data() const {
    CAxisProfileDataDoc* doc = GetDocument();
    // Asks the document each time, so released data show up as NULL here, while m_pData keeps the
    // pointer taken at the initial update.
    return doc ? doc->GetAxisProfileData() : nullptr;
}

void CAxisProfileView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    CAxisProfileDataDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    m_pData = doc->GetAxisProfileData();

    CProfileGridWnd& grid = NewFormGrid();
    grid.SetOwner(this);
    grid.SetParamData(m_pData, doc);
    if (!KeepGrid(grid.InitGrid(this, FALSE)))
        return;

    FixScrollSizes();
    gridviews::RegisterComboBox(grid);
    // RedrawGridWindow does nothing until this is set.
    m_bInitialized = 1;

    doc->CheckSpeedLimitIfViewDisable();
    MakeCurrent(1, 1);
}

void CAxisProfileView::OnUpdate(CView* pSender, LPARAM, CObject*) {
    if (m_pGrid == nullptr)
        return;
    // A changed row count has already been redrawn, so the method can stop. An update without a
    // sender skips the count and only redraws.
    if (pSender != nullptr && m_pGrid->RefreshRowCount())
        return;
    m_pGrid->Invalidate();
    m_pGrid->Redraw(GX_UPDATENOW, TRUE);
}

void CAxisProfileView::RedrawGridWindow() {
    if (m_pGrid != nullptr && m_bInitialized && !m_pGrid->RefreshRowCount())
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
}

// ------------------------------------------------------------------ printing

BOOL CAxisProfileView::OnPreparePrinting(CPrintInfo* pInfo) {
    CAxisProfileDataDoc* doc = GetDocument();
    const bool hasData = doc != nullptr && Data() != nullptr;
    return PreparePrintGrid(pInfo, hasData, [&](auto& grid) {
        grid.SetOwner(nullptr);
        grid.SetFontResourceId(kPrintFont);
        grid.SetParamData(Data(), doc);
        if (grid.InitGrid(nullptr, TRUE))
            grid.SetShowAll(doc->GetProfileView());
    });
}
