#include "axis/views/AxisBasicParamView.h"

#include <memory>

#include "axis/data/AxisBasicParam.h"
#include "axis/data/MultiAxisBasicParam.h"
#include "axis/dialogs/ParamDetailDlg.h"
#include "axis/docs/AxisParameterDoc.h"
#include "axis/grids/BasicParamGridWnd.h"
#include "gridkit/DetailDlgChanges.h"

IMPLEMENT_DYNCREATE(CAxisBasicParamView, CFormView)

BEGIN_MESSAGE_MAP(CAxisBasicParamView, CFormView)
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
                                          .sizeWaitsForReady = false,
                                          .wheelNeedsWindow = false,
                                          .margins = {30, 0, 30, 0}};
constexpr UINT kScreenFont = 13122;
constexpr UINT kPrintFont = 13129;
constexpr UINT kCellFlags = GX_SCROLLINVIEW | GX_UPDATENOW;

// Column 0 shows one label per parameter group.
constexpr ROWCOL kGroups[][2] = {{1, 20}, {21, 42}, {43, 47}};

} // namespace

CAxisBasicParamView::CAxisBasicParamView() : CFormGridParamView(kRules, false, false) {}

CAxisBasicParamView::~CAxisBasicParamView() {
    delete m_pDetailDlg;
}

CMultiAxisBasicParam* CAxisBasicParamView::Data() const {
    CAxisParameterDoc* doc = GetDocument();
    return doc ? doc->GetAxisParameterData() : nullptr;
}

void CAxisBasicParamView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    CAxisParameterDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    m_nModuleAxis = doc->GetTotalAxisNum();
    m_pData = doc->GetAxisParameterData();

    CBasicParamGridWnd& grid = NewFormGrid();
    grid.SetOwner(this);
    grid.SetFontResourceId(kScreenFont);
    grid.SetParamData(m_pData, doc);
    grid.InitGrid(this, FALSE);

    for (const auto& group : kGroups)
        grid.SetCoveredCellsRowCol(group[0], 0, group[1], 0, GX_UPDATENOW);

    FixScrollSizes();
    gridviews::RegisterComboBox(grid);
    m_bInitialized = 1;

    FollowActiveAxis(doc->IsBoskStdDizAzuzModule() ? 1 : 2);
}

BOOL CAxisBasicParamView::FollowActiveAxis(ROWCOL row) {
    CAxisParameterDoc* doc = GetDocument();
    const int axis = doc ? doc->GetActiveAxisNum() : -1;
    if (axis < 0 || axis >= CMultiAxisBasicParam::kMaxAxisCount || axis >= m_nModuleAxis)
        return FALSE;
    const ROWCOL col = static_cast<ROWCOL>(axis) + 2;
    if (!MakeCurrent(row, col))
        return FALSE;
    m_pGrid->SetHighlightCol(static_cast<LONG>(col));
    return TRUE;
}

void CAxisBasicParamView::OnUpdate(CView*, LPARAM lHint, CObject*) {
    if (m_pGrid == nullptr)
        return;
    if (lHint == 0) {
        ROWCOL row = 0, col = 0;
        if (!m_pGrid->GetCurrentCell(row, col) || !FollowActiveAxis(row))
            return;
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
    } else if (lHint == 1) {
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
    }
}

// ------------------------------------------------------------------ detail dialog

void CAxisBasicParamView::DetailStartCell(ROWCOL& row, ROWCOL& col) const {
    row = 2;
    col = 2;
    ROWCOL r = 0, c = 0;
    if (m_pGrid == nullptr || !m_pGrid->GetCurrentCell(r, c))
        return;
    row = r;
    if (c >= 2 && c < static_cast<ROWCOL>(m_nModuleAxis) + 2)
        col = c;
}

void CAxisBasicParamView::TellChanges(const CMultiAxisBasicParam& before, const CMultiAxisBasicParam& after) {
    if (CAxisParameterDoc* doc = GetDocument())
        gridviews::TellDetailChanges(*doc, before, after, m_nModuleAxis);
}

// The dialog edits a clone; OK takes it back into the working copy, anything else drops it.
void CAxisBasicParamView::OnParamDetailInfoDlg() {
    CAxisParameterDoc* doc = GetDocument();
    CMultiAxisBasicParam* data = Data();
    if (m_pGrid == nullptr || doc == nullptr || data == nullptr || m_pDetailDlg != nullptr)
        return;
    ROWCOL row = 0, col = 0;
    DetailStartCell(row, col);

    m_pDetailDlg = new CParamDetailDlg(nullptr);
    m_pDetailDlg->SetDocument(doc);
    m_pDetailDlg->SetStartCell(static_cast<int>(row), static_cast<int>(col));
    m_pDetailDlg->SetAxisData(data->Clone(), m_nModuleAxis);

    if (m_pDetailDlg->DoModal() == IDOK && m_pDetailDlg->GetAxisData() != nullptr) {
        const std::unique_ptr<CMultiAxisBasicParam> before(data->Clone());
        data->Copy(*m_pDetailDlg->GetAxisData());
        TellChanges(*before, *data);
        Invalidate(TRUE);
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
    }
    delete m_pDetailDlg;
    m_pDetailDlg = nullptr;
}

void CAxisBasicParamView::OnUpdateParamDetailDlg(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pDetailDlg == nullptr);
}

// ------------------------------------------------------------------ printing

BOOL CAxisBasicParamView::OnPreparePrinting(CPrintInfo* pInfo) {
    CAxisParameterDoc* doc = GetDocument();
    const bool hasData = doc != nullptr && Data() != nullptr;
    return PreparePrintGrid(pInfo, hasData, [&](auto& grid) {
        grid.SetOwner(nullptr);
        grid.SetFontResourceId(kPrintFont);
        grid.SetParamData(Data(), doc);
        grid.InitGrid(nullptr, TRUE);
        grid.SetShowAll(doc->GetParamView());
    });
}
