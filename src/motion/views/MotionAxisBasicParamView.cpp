#include "motion/views/MotionAxisBasicParamView.h"

#include <memory>

#include "gridkit/DetailDlgChanges.h"
#include "motion/data/MotionAxisBasicParam.h"
#include "motion/data/MultiMotionAxisBasicParam.h"
#include "motion/docs/MotionAxisParameterDoc.h"
#include "motion/grids/MotionBasicParamGridWnd.h"

IMPLEMENT_DYNCREATE(CMotionAxisBasicParamView, CFormView)

BEGIN_MESSAGE_MAP(CMotionAxisBasicParamView, CFormView)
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

// Column 0 shows one label per parameter group.
constexpr ROWCOL kGroups[][2] = {{1, 10}, {11, 26}};

} // namespace

CMotionAxisBasicParamView::CMotionAxisBasicParamView() : CFormGridParamView(kRules, false, false) {}

CMotionAxisBasicParamView::~CMotionAxisBasicParamView() = default;

CMultiMotionAxisBasicParam* CMotionAxisBasicParamView::Data() const {
    CMotionAxisParameterDoc* doc = GetDocument();
    return doc ? doc->GetAxisParameterData() : nullptr;
}

void CMotionAxisBasicParamView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    CMotionAxisParameterDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    m_nModuleAxis = doc->GetTotalAxisNum();
    m_pData = doc->GetAxisParameterData();

    CMotionBasicParamGridWnd& grid = NewFormGrid();
    grid.SetOwner(this);
    grid.SetFontResourceId(kScreenFont);
    grid.SetParamData(m_pData, doc);
    grid.InitGrid(this, FALSE);

    for (const auto& group : kGroups)
        grid.SetCoveredCellsRowCol(group[0], 0, group[1], 0, GX_UPDATENOW);

    FixScrollSizes();
    gridviews::RegisterComboBox(grid);
    m_bInitialized = 1;

    FollowActiveAxis(1);
}

bool CMotionAxisBasicParamView::IsShownAxisCol(ROWCOL col) const {
    return m_pGrid != nullptr && col >= 2 && col < static_cast<ROWCOL>(m_nModuleAxis) + 2 &&
           !m_pGrid->IsColHidden(col);
}

BOOL CMotionAxisBasicParamView::FollowActiveAxis(ROWCOL row) {
    CMotionAxisParameterDoc* doc = GetDocument();
    const int axis = doc ? doc->GetActiveAxisNum() : -1;
    if (axis < 0 || axis >= CMultiMotionAxisBasicParam::kMaxAxisCount)
        return FALSE;
    const ROWCOL col = static_cast<ROWCOL>(axis) + 2;
    if (!IsShownAxisCol(col) || !MakeCurrent(row, col))
        return FALSE;
    m_pGrid->SetHighlightCol(static_cast<LONG>(col));
    return TRUE;
}

void CMotionAxisBasicParamView::OnUpdate(CView*, LPARAM lHint, CObject*) {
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

void CMotionAxisBasicParamView::DetailStartCell(ROWCOL& row, ROWCOL& col) const {
    row = 1;
    col = 2;
    ROWCOL r = 0, c = 0;
    if (m_pGrid == nullptr || !m_pGrid->GetCurrentCell(r, c))
        return;
    row = r;
    if (IsShownAxisCol(c))
        col = c;
}

void CMotionAxisBasicParamView::OnParamDetailInfoDlg() {}

void CMotionAxisBasicParamView::OnUpdateParamDetailDlg(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pDetailDlg == nullptr);
}

// ------------------------------------------------------------------ printing

// The print grid has no owner and so lays out every axis column; those of axes the module
// lacks are hidden, so that no page shows an empty axis.
BOOL CMotionAxisBasicParamView::OnPreparePrinting(CPrintInfo* pInfo) {
    CMotionAxisParameterDoc* doc = GetDocument();
    const bool hasData = doc != nullptr && Data() != nullptr;
    return PreparePrintGrid(pInfo, hasData, [&](auto& grid) {
        grid.SetOwner(nullptr);
        grid.SetFontResourceId(kPrintFont);
        grid.SetParamData(Data(), doc);
        grid.InitGrid(nullptr, TRUE);
        grid.SetShowAll(doc->GetParamView());
        const ROWCOL last = grid.GetColCount();
        const ROWCOL first = static_cast<ROWCOL>(doc->GetTotalAxisNum()) + 2;
        if (first <= last)
            grid.HideCols(first, last, TRUE);
    });
}
