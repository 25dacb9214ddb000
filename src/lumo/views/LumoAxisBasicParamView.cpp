/*
 * Hosts the basic-parameter grid and links it to the active axis, a modal detail dialog and
 * printing. OnInitialUpdate builds the grid from the document; OnUpdate and the dialog command do
 * nothing while there is none. The dialog works on a clone of the parameters, which is copied over
 * the document's data only after IDOK, followed by a report of the differences. Printing sets up a
 * grid of its own with a different font and no owner.
 */
#include "lumo/views/LumoAxisBasicParamView.h"

#include <memory>

#include "gridkit/DetailDlgChanges.h"
#include "lumo/data/LumoAxisBasicParam.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/dialogs/LumoParamDetailDlg.h"
#include "lumo/docs/LumoAxisParameterDoc.h"
#include "lumo/grids/LumoBasicParamGridWnd.h"
#include "lumo/views/LumoViewCommands.h"
#include "mfc/ModuleState.h"

IMPLEMENT_DYNCREATE(CLumoAxisBasicParamView, CView)

BEGIN_MESSAGE_MAP(CLumoAxisBasicParamView, CView)
ON_WM_SIZE()
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
ON_GRID_VIEW_EDIT_COMMANDS()
ON_COMMAND(ID_PARAM_DETAIL_INFO_DLG, OnParamDetailInfoDlg)
ON_UPDATE_COMMAND_UI(ID_PARAM_DETAIL_INFO_DLG, OnUpdateParamDetailDlg)
ON_GRID_VIEW_ROW_SET_COMMANDS()
ON_GRID_VIEW_PRINT_COMMANDS()
END_MESSAGE_MAP()

namespace {

constexpr gridviews::GridViewRules kRules{.copy = gridviews::CopyWay::OwnClipboard,
                                          .pasteRedraws = true,
                                          .enableNeedsData = false,
                                          .sizeWaitsForReady = true,
                                          .wheelNeedsWindow = false,
                                          .margins = {30, 0, 30, 0}};
constexpr UINT kScreenFont = 13122;
constexpr UINT kPrintFont = 13129;
constexpr UINT kCellFlags = GX_SCROLLINVIEW | GX_UPDATENOW;
constexpr UINT kCoverFlags = GX_UPDATENOW;

// Column 0 shows one label per parameter group.
constexpr ROWCOL kGroups[][2] = {{1, 19}, {20, 43}, {44, 48}, {49, 58}, {59, 70}};

} // namespace

CLumoAxisBasicParamView::CLumoAxisBasicParamView() : CGridParamView(kRules) {}

CLumoAxisBasicParamView::~CLumoAxisBasicParamView() {
    // OnParamDetailInfoDlg clears the pointer once its dialog has closed, and deleting NULL does
    // nothing.
    delete m_pDetailDlg;
}

// Asks the document on each call, unlike m_pData, which is taken once in OnInitialUpdate.
CLumoMultiAxisBasicParam* CLumoAxisBasicParamView::Data() const {
    CLumoAxisParameterDoc* doc = GetDocument();
    return doc ? doc->GetAxisParameterData() : nullptr;
}

void CLumoAxisBasicParamView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    CLumoAxisParameterDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    // OnUpdate uses this count to limit the axis, and the dialog receives it with the data.
    m_nAxisColCount = doc->GetTotalAxisNum();
    m_pData = doc->GetAxisParameterData();

    // The grid gets its owner, font and data before InitGrid creates its window.
    NewGrid();
    m_pGrid->SetOwnerWnd(this);
    m_pGrid->SetFontResourceId(kScreenFont);
    m_pGrid->SetGridData(m_pData, doc);
    // On failure the view stays without covered cells and m_bInitialized is not set.
    if (!KeepGrid(m_pGrid->InitGrid(this, FALSE)))
        return;

    // Each pair is a first and a last row, both included: {1, 19} merges rows 1 to 19 of column 0.
    // The groups follow one another without a gap up to row 70.
    for (const auto& group : kGroups)
        m_pGrid->SetCoveredCellsRowCol(group[0], 0, group[1], 0, kCoverFlags);

    LockScrollBars();

    gridviews::RegisterComboBox(*m_pGrid);

    // Set last, when the grid is complete.
    m_bInitialized = 1;
}

void CLumoAxisBasicParamView::OnUpdate(CView*, LPARAM lHint, CObject*) {
    if (m_pGrid == nullptr)
        return;
    if (lHint == 0) {
        CLumoAxisParameterDoc* doc = GetDocument();
        ROWCOL row = 0, col = 0;
        // The tool sets the active axis; one the module does not hold moves nothing.
        const int axis = doc ? doc->GetActiveAxisNum() : -1;
        if (axis < 0 || axis >= 4 || axis >= m_nAxisColCount || !m_pGrid->GetCurrentCell(row, col))
            return;
        // The axis columns start at column 2, so axis 0 is column 2 and axis 3 is column 5. The
        // row stays the current one, which keeps the same parameter selected while the axis
        // changes.
        const ROWCOL axisCol = static_cast<ROWCOL>(axis) + 2;
        m_pGrid->SetCurrentCell(row, axisCol, kCellFlags);
        m_pGrid->SetHighlightCol(static_cast<LONG>(axisCol));
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
    } else if (lHint == 1) {
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
    }
}

void CLumoAxisBasicParamView::OnDraw(CDC*) {}

// ------------------------------------------------------------------ detail dialog

void CLumoAxisBasicParamView::OnParamDetailInfoDlg() {
    CLumoAxisParameterDoc* doc = GetDocument();
    CLumoMultiAxisBasicParam* data = Data();
    if (m_pGrid == nullptr || doc == nullptr || data == nullptr)
        return;
    // Both stay 0 if the grid has no current cell, and the dialog then starts with 0, 0.
    ROWCOL row = 0, col = 0;
    m_pGrid->GetCurrentCell(row, col);
    // A dialog that still has a window is open, so a second request is dropped.
    if (m_pDetailDlg != nullptr && m_pDetailDlg->GetSafeHwnd() != nullptr)
        return;

    delete m_pDetailDlg;
    m_pDetailDlg = new CLumoParamDetailDlg(nullptr);
    m_pDetailDlg->SetModuleType(doc->GetModuleType());
    m_pDetailDlg->SetParamDoc(doc);
    m_pDetailDlg->SetCurrentItem(row, col);
    // The clone keeps edits away from the document until the dialog ends with IDOK; a cancelled
    // dialog leaves the data as it was.
    m_pDetailDlg->SetParamData(data->Clone(), m_nAxisColCount);

    if (m_pDetailDlg->DoModal() == IDOK && m_pDetailDlg->GetParamData() != nullptr) {
        // The snapshot has to be taken before CopyFrom overwrites the data, or TellChanges would
        // compare the new values with themselves.
        const std::unique_ptr<CLumoMultiAxisBasicParam> before(data->Clone());
        data->CopyFrom(*m_pDetailDlg->GetParamData());
        TellChanges(*before, *data);
        Invalidate();
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
    }
    delete m_pDetailDlg;
    m_pDetailDlg = nullptr;
}

void CLumoAxisBasicParamView::TellChanges(const CLumoMultiAxisBasicParam& before,
                                          const CLumoMultiAxisBasicParam& after) {
    if (CLumoAxisParameterDoc* doc = GetDocument())
        gridviews::TellDetailChanges(*doc, before, after, m_nAxisColCount);
}

void CLumoAxisBasicParamView::OnUpdateParamDetailDlg(CCmdUI* pCmdUI) {
    // Tests the same condition OnParamDetailInfoDlg goes by, so the command is greyed while its
    // dialog is open.
    pCmdUI->Enable(m_pDetailDlg == nullptr || m_pDetailDlg->GetSafeHwnd() == nullptr);
}

// ------------------------------------------------------------------ printing

BOOL CLumoAxisBasicParamView::OnPreparePrinting(CPrintInfo* pInfo) {
    CLumoAxisParameterDoc* doc = GetDocument();
    const bool hasData = doc != nullptr && Data() != nullptr;
    return PreparePrintGrid(pInfo, hasData, [&](auto& grid) {
        grid.SetOwnerWnd(nullptr);
        grid.SetFontResourceId(kPrintFont);
        grid.SetGridData(Data(), doc);
        // The columns are shown or hidden only once the print grid's window exists, following the
        // document's current parameter view.
        if (grid.InitGrid(nullptr, TRUE))
            grid.SetShowAll(doc->GetParamView());
    });
}
