/*
 * Shows the axis-group parameter grid inside a form view and keeps it in step with the document.
 * OnInitialUpdate builds the grid and binds it to the document's data; after that the document
 * holds the shared state, namely the active group and the detail or simple mode. The mode commands
 * write to the document and the grid, then broadcast an update, which comes back through OnUpdate
 * to reposition and repaint. Printing sets up another grid from the same data.
 */
#include "axisgroup/views/AxisGroupParamView.h"

#include "axisgroup/data/AxisGroupManager.h"
#include "axisgroup/docs/AxisGroupParameterDoc.h"
#include "axisgroup/grids/AxisGroupParamGridWnd.h"
#include "mfc/Dialog.h"
#include "mfc/ModuleState.h"

IMPLEMENT_DYNCREATE(CAxisGroupParamView, CFormView)

BEGIN_MESSAGE_MAP(CAxisGroupParamView, CFormView)
ON_WM_SIZE()
ON_GRID_VIEW_EDIT_COMMANDS()
ON_GRID_VIEW_ROW_SET_COMMANDS()
ON_GRID_VIEW_PRINT_COMMANDS()
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

constexpr gridviews::GridViewRules kRules{.copy = gridviews::CopyWay::OpenClipboard,
                                          .pasteRedraws = true,
                                          .enableNeedsData = true,
                                          .sizeWaitsForReady = false,
                                          .wheelNeedsWindow = false,
                                          .margins = {30, 0, 30, 0}};
// Used only for the first positioning; later updates keep the row the user is on.
constexpr ROWCOL kFirstItemRow = 4;
constexpr UINT kCellFlags = GX_SCROLLINVIEW | GX_UPDATENOW;

} // namespace

CAxisGroupParamView::CAxisGroupParamView() : CFormGridParamView(kRules, false, false) {}

CAxisGroupParamView::~CAxisGroupParamView() = default;

void CAxisGroupParamView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    CAxisGroupParameterDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    m_nGroupNum = doc->GetTotalGroupNum();

    NewGrid();
    m_pGrid->SubclassDlgItem(kGridControl, this);
    m_pGrid->SetOwner(this);
    m_pGrid->SetParamData(doc->GetAxisGroupData(), doc);
    m_pGrid->InitializeGrid(this, FALSE);

    // The form never scrolls; the grid scrolls itself.
    SetScrollSizes(MM_TEXT, CSize(0, 0));

    gridviews::RegisterComboBox(*m_pGrid);
    m_bInitialized = 1;

    // Comes last because it looks up cell controls and moves the current cell, which needs an
    // initialized grid.
    FollowActiveGroup(kFirstItemRow);
}

CAxisGroupManager* CAxisGroupParamView::GetAxisGroupManager() const {
    CAxisGroupParameterDoc* doc = GetDocument();
    return doc != nullptr ? doc->GetAxisGroupData() : nullptr;
}

// Turns the active group number into a column: group 3 goes to column 5, after the two label
// columns. Numbers outside 0 to 15 change nothing. Callers check the document and the grid first,
// as both are used here untested.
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

// Hint 0 follows the active group and repaints, hint 1 only repaints, and other values do nothing.
// The base OnInitialUpdate already sends hint 0 before NewGrid runs, hence the grid test.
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

void CAxisGroupParamView::OnSize(UINT nType, int cx, int cy) {
    CFormView::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the window is being created, before there is a grid to fit.
    if (m_pGrid != nullptr)
        gridviews::FillView(*this, *m_pGrid);
}

// ------------------------------------------------------------------ row sets

void CAxisGroupParamView::OnDetailParamView() {
    CAxisGroupParameterDoc* doc = GetDocument();
    if (doc == nullptr || !HasData())
        return;
    // Document and grid both take the new mode before the broadcast, because its NULL sender makes
    // this view repaint too.
    doc->SetParamView(1);
    if (m_pGrid != nullptr)
        m_pGrid->SetShowAll(TRUE);
    doc->UpdateAllViews(nullptr, 0, nullptr);
}

void CAxisGroupParamView::OnUpdateDetailParamView(CCmdUI* pCmdUI) {
    CAxisGroupParameterDoc* doc = GetDocument();
    pCmdUI->Enable(doc != nullptr && HasData() && doc->GetParamView() == 0);
}

void CAxisGroupParamView::OnSimpleParamView() {
    CAxisGroupParameterDoc* doc = GetDocument();
    if (doc == nullptr || !HasData())
        return;
    doc->SetParamView(0);
    if (m_pGrid != nullptr)
        m_pGrid->SetShowAll(FALSE);
    doc->UpdateAllViews(nullptr, 0, nullptr);
}

void CAxisGroupParamView::OnUpdateSimpleParamView(CCmdUI* pCmdUI) {
    CAxisGroupParameterDoc* doc = GetDocument();
    // Any nonzero mode counts as detail, so at most one of the two commands is enabled.
    pCmdUI->Enable(doc != nullptr && HasData() && doc->GetParamView() != 0);
}

// ------------------------------------------------------------------ printing

BOOL CAxisGroupParamView::OnPreparePrinting(CPrintInfo* pInfo) {
    CAxisGroupParameterDoc* doc = GetDocument();
    CAxisGroupManager* data = doc ? doc->GetAxisGroupData() : nullptr;
    // Non-NULL data implies a document, which the callback dereferences.
    return PreparePrintGrid(pInfo, data != nullptr, [&](auto& grid) {
        grid.SetOwner(nullptr);
        grid.SetParamData(data, doc);
        grid.InitializeGrid(nullptr, TRUE);
        // The printout takes the mode currently stored in the document: 0 is simple, 1 shows all.
        grid.SetShowAll(doc->GetParamView());
    });
}
