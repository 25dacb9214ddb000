/*
 * Adds to the shared axis-form base what is particular to the basic parameters: the two row groups
 * of the grid, the command map and the pointer to the detail dialog. Set-up, the dialog run and
 * the print grid are left to the base. The dialog command passes m_pDetailDlg on, the command's
 * update handler reads it as the sign that a dialog exists, and the destructor deletes what it
 * still holds.
 */
#include "motion/views/MotionAxisBasicParamView.h"

#include "motion/data/MotionAxisBasicParam.h"
#include "motion/data/MultiMotionAxisBasicParam.h"
#include "motion/dialogs/MotionParamDetailDlg.h"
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

// Column 0 shows one label per parameter group.
constexpr ROWCOL kGroups[][2] = {{1, 10}, {11, 26}};

} // namespace

CMotionAxisBasicParamView::CMotionAxisBasicParamView()
    : CAxisFormParamView(CMultiMotionAxisBasicParam::kMaxAxisCount, CMultiMotionAxisBasicParam::kMaxAxisCount,
                         1) {}

CMotionAxisBasicParamView::~CMotionAxisBasicParamView() {
    delete m_pDetailDlg;
}

void CMotionAxisBasicParamView::OnInitialUpdate() {
    // MFC sends the first OnUpdate from inside this call, so that update comes before
    // InitAxisFormGrid has run.
    CFormView::OnInitialUpdate();
    if (CMotionAxisParameterDoc* doc = GetDocument())
        InitAxisFormGrid(*doc, kGroups, 1);
}

void CMotionAxisBasicParamView::OnParamDetailInfoDlg() {
    RunDetailDialog(m_pDetailDlg);
}

void CMotionAxisBasicParamView::OnUpdateParamDetailDlg(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pDetailDlg == nullptr);
}

BOOL CMotionAxisBasicParamView::OnPreparePrinting(CPrintInfo* pInfo) {
    return PrepareAxisPrintGrid(pInfo);
}
