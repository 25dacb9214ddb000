/*
 * Fills the view with one grid built in OnInitialUpdate, where axis n sits in column n + 2, and
 * lets OnUpdate re-read the axis count and move the current cell to the document's active axis.
 * The detail dialog works on a clone; on OK its result is copied over the document's data, and
 * TellChanges compares the states before and after to notify the document. Printing sets up a
 * second grid from the same data. The grid, the document and its data may each be absent, so the
 * handlers test for them first.
 */
#include "rivo/views/RivoBasicParamView.h"

#include <memory>
#include <vector>

#include "mfc/ModuleState.h"
#include "rivo/data/RivoAxisBasicParam.h"
#include "rivo/data/RivoMultiAxisBasicParam.h"
#include "rivo/dialogs/RivoParamDetailDlg.h"
#include "rivo/docs/RivoBasicParamDoc.h"
#include "rivo/grids/RivoBasicParamGridWnd.h"

IMPLEMENT_DYNCREATE(CRivoBasicParamView, CView)

BEGIN_MESSAGE_MAP(CRivoBasicParamView, CView)
ON_WM_SIZE()
ON_COMMAND(ID_PARAM_DETAIL_INFO_DLG, OnParamDetailInfoDlg)
ON_UPDATE_COMMAND_UI(ID_PARAM_DETAIL_INFO_DLG, OnUpdateParamDetailDlg)
ON_GRID_VIEW_EDIT_COMMANDS()
ON_GRID_VIEW_ROW_SET_COMMANDS()
ON_GRID_VIEW_PRINT_COMMANDS()
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

constexpr gridviews::GridViewRules kRules{.copy = gridviews::CopyWay::OwnClipboard,
                                          .pasteRedraws = true,
                                          .enableNeedsData = true,
                                          .sizeWaitsForReady = true,
                                          .wheelNeedsWindow = false,
                                          .margins = {30, 0, 30, 0}};
constexpr UINT kCellFlags = GX_SCROLLINVIEW | GX_UPDATENOW;
constexpr UINT kCoverFlags = GX_UPDATENOW;

// Column 0 shows one label per parameter page.
constexpr ROWCOL kPages[][2] = {{1, 11}, {12, 28}, {29, 41}, {42, 52}};
// Rows whose one value holds for every axis.
constexpr ROWCOL kAllAxisRows[] = {46, 52};

// The verify report walks all 52 items; with none differing it holds only its closing two lines.
bool SameItems(int axis, const CRivoAxisBasicParam& a, const CRivoAxisBasicParam& b) {
    std::vector<CString> lines;
    a.Compare(axis, &b, lines);
    // One differing item already makes a third line. The bound of 2 depends on Compare closing
    // with exactly two lines; a longer closing would make every axis count as changed.
    return lines.size() <= 2;
}

} // namespace

CRivoBasicParamView::CRivoBasicParamView() : CGridParamView(kRules) {}

CRivoBasicParamView::~CRivoBasicParamView() {
    // Normally null here, since the dialog command clears the pointer once the modal loop ends.
    delete m_pDetailDlg;
}

CRivoMultiAxisBasicParam* CRivoBasicParamView::GetAxisBasicParam() const {
    CRivoBasicParamDoc* doc = GetDocument();
    return doc ? doc->GetAxisParameterData() : nullptr;
}

void CRivoBasicParamView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    CRivoBasicParamDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    m_nAxisCount = doc->GetTotalAxisNum();

    NewGrid();
    m_pGrid->SetOwner(this, 0);
    m_pGrid->SetParamData(doc->GetAxisParameterData(), doc);
    // If the grid cannot be initialized the set-up stops here, and m_bInitialized is not set.
    if (!KeepGrid(m_pGrid->InitializeGrid(this, FALSE)))
        return;

    // The pages join without a gap from row 1 to row 52: the first entry merges rows 1 to 11 of
    // column 0, the next starts at row 12.
    for (const auto& page : kPages)
        m_pGrid->SetCoveredCellsRowCol(page[0], 0, page[1], 0, kCoverFlags);

    LockScrollBars();

    gridviews::RegisterComboBox(*m_pGrid);

    // Set last, so the flag stands only for a grid that has its data, joined cells and combo box.
    m_bInitialized = 1;
}

void CRivoBasicParamView::OnUpdate(CView*, LPARAM lHint, CObject*) {
    if (m_pGrid == nullptr)
        return;
    CRivoBasicParamDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    m_nAxisCount = doc->GetTotalAxisNum();
    // The joined cells take their alignment from the grid's cell styles.
    const ROWCOL lastCol = static_cast<ROWCOL>(m_nAxisCount) + 1;
    // With three axes lastCol is 4, so rows 46 and 52 each become one cell over columns 2 to 4.
    // The joins are renewed at each update because the axis count may differ from the last one.
    for (ROWCOL row : kAllAxisRows)
        m_pGrid->SetCoveredCellsRowCol(row, 2, row, lastCol, kCoverFlags);

    // Hint 0 follows the active axis and hint 1 only redraws; other hints end after the joins
    // above.
    if (lHint == 0) {
        ROWCOL row = 0, col = 0;
        // An active axis the module does not hold moves nothing.
        const int axis = doc->GetActiveAxisNum();
        // Both bounds matter: in a two-axis module axis 2 passes the limit of 3 but not the count.
        // GetCurrentCell comes last and supplies the row, which is kept while only the column
        // moves.
        if (axis < 0 || axis >= 3 || axis >= m_nAxisCount || !m_pGrid->GetCurrentCell(row, col))
            return;
        const ROWCOL axisCol = static_cast<ROWCOL>(axis) + 2;
        m_pGrid->SetCurrentCell(row, axisCol, kCellFlags);
        m_pGrid->SetHighlightCol(static_cast<LONG>(axisCol));
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
    } else if (lHint == 1) {
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
    }
}

void CRivoBasicParamView::OnDraw(CDC*) {
    GetDocument();
}

// ------------------------------------------------------------------ detail dialog

void CRivoBasicParamView::OnParamDetailInfoDlg() {
    CRivoBasicParamDoc* doc = GetDocument();
    CRivoMultiAxisBasicParam* data = GetAxisBasicParam();
    if (m_pGrid == nullptr || doc == nullptr || data == nullptr)
        return;
    ROWCOL row = 0, col = 0;
    m_pGrid->GetCurrentCell(row, col);
    // DoModal handles messages, so the command can arrive again while the dialog is open. The
    // window handle, not the pointer alone, tells that it is.
    if (m_pDetailDlg != nullptr && m_pDetailDlg->GetSafeHwnd() != nullptr)
        return;
    // A cell outside the axis columns opens the first axis.
    if (col < 2 || col > static_cast<ROWCOL>(m_nAxisCount) + 1)
        col = 2;

    delete m_pDetailDlg;
    m_pDetailDlg = new CRivoParamDetailDlg(nullptr);
    m_pDetailDlg->SetCurrentCell(static_cast<int>(row), static_cast<int>(col), doc->GetModuleType());
    // The dialog edits a clone, so nothing reaches the document before OK. This method keeps no
    // pointer to that clone.
    m_pDetailDlg->SetEditData(data->Clone(), m_nAxisCount);

    // The document may release or replace its data while the dialog runs. Asking again and
    // comparing addresses drops the result in that case, instead of writing through a stale
    // pointer.
    if (m_pDetailDlg->DoModal() == IDOK && m_pDetailDlg->GetEditData() != nullptr &&
        GetAxisBasicParam() == data) {
        // Must be taken before Copy overwrites data, or TellChanges would compare two equal
        // states.
        const std::unique_ptr<CRivoMultiAxisBasicParam> before(data->Clone());
        data->Copy(*m_pDetailDlg->GetEditData());
        TellChanges(*before, *data);
        Invalidate();
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
    }
    // The dialog has to live until its edit data have been copied above; the null pointer lets the
    // command be enabled again.
    delete m_pDetailDlg;
    m_pDetailDlg = nullptr;
}

void CRivoBasicParamView::TellChanges(const CRivoMultiAxisBasicParam& before,
                                      const CRivoMultiAxisBasicParam& after) {
    CRivoBasicParamDoc* doc = GetDocument();
    bool changed = false;
    bool unitChanged = false;
    std::vector<UINT> limitChanged;
    for (int axis = 0; axis < CRivoMultiAxisBasicParam::kMaxAxes; ++axis) {
        const CRivoAxisBasicParam* was = before.GetAxis(axis);
        const CRivoAxisBasicParam* now = after.GetAxis(axis);
        // An axis missing on both sides is no change. Missing on one side it counts as a change,
        // but there is no unit or limit to compare.
        if (was == nullptr || now == nullptr) {
            changed = changed || was != now;
            continue;
        }
        if (SameItems(axis, *was, *now))
            continue;
        changed = true;
        if (was->GetUnit() != now->GetUnit())
            unitChanged = true;
        // Collected rather than reported at once, so the document hears of the update flag and the
        // unit first. Limits changed on axes 0 and 2 give two calls afterwards,
        // ParameterChanged(0) and ParameterChanged(2).
        if (was->GetSpeedLimit() != now->GetSpeedLimit())
            limitChanged.push_back(static_cast<UINT>(axis));
    }
    // Pressing OK without a real edit leaves the document's update flag alone.
    if (!changed)
        return;
    doc->SetUpdateFlag(1, 1);
    if (unitChanged)
        doc->AxisUnitChanged();
    for (UINT axis : limitChanged)
        doc->ParameterChanged(axis);
}

void CRivoBasicParamView::OnUpdateParamDetailDlg(CCmdUI* pCmdUI) {
    ROWCOL row = 0, col = 0;
    // GetCurrentCell has to succeed before GetControl is asked, because it fills row and col.
    const bool cell =
        m_pGrid != nullptr && m_pGrid->GetCurrentCell(row, col) && m_pGrid->GetControl(row, col) != nullptr;
    pCmdUI->Enable(cell && GetAxisBasicParam() != nullptr &&
                   (m_pDetailDlg == nullptr || m_pDetailDlg->GetSafeHwnd() == nullptr));
}

// ------------------------------------------------------------------ printing

BOOL CRivoBasicParamView::OnPreparePrinting(CPrintInfo* pInfo) {
    CRivoBasicParamDoc* doc = GetDocument();
    const bool hasData = doc != nullptr && GetAxisBasicParam() != nullptr;
    return PreparePrintGrid(pInfo, hasData, [&](auto& grid) {
        grid.SetOwner(nullptr, 0);
        grid.SetParamData(GetAxisBasicParam(), doc);
        // The column choice follows the document's view setting and is applied only to a grid that
        // was initialized.
        if (grid.InitializeGrid(nullptr, TRUE))
            grid.SetShowAll(doc->GetParamView());
    });
}
