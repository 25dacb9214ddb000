/*
 * Fits the shared axis form view to the basic parameters: it supplies the row groups, the detail
 * dialog and the print entry, and leaves the work to its template base. The grid is built in
 * OnInitialUpdate, and only when the view has a document.
 */
#include "axis/views/AxisBasicParamView.h"

#include "axis/data/AxisBasicParam.h"
#include "axis/data/MultiAxisBasicParam.h"
#include "axis/dialogs/ParamDetailDlg.h"
#include "axis/docs/AxisParameterDoc.h"
#include "axis/grids/BasicParamGridWnd.h"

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

// Column 0 shows one label per parameter group.
constexpr ROWCOL kGroups[][2] = {{1, 20}, {21, 42}, {43, 47}};

} // namespace

CAxisBasicParamView::CAxisBasicParamView() : CAxisFormParamView(8, CMultiAxisBasicParam::kMaxAxisCount, 2) {}

CAxisBasicParamView::~CAxisBasicParamView() {
    // A dialog still held when the view goes is deleted with it; deleting NULL does nothing.
    delete m_pDetailDlg;
}

void CAxisBasicParamView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    if (CAxisParameterDoc* doc = GetDocument())
        InitAxisFormGrid(*doc, kGroups, doc->IsBoskStdDizAzuzModule() ? 1 : 2);
}

void CAxisBasicParamView::OnParamDetailInfoDlg() {
    RunDetailDialog(m_pDetailDlg);
}

void CAxisBasicParamView::OnUpdateParamDetailDlg(CCmdUI* pCmdUI) {
    // The command is greyed while a dialog is held, so a second one cannot be started over it.
    pCmdUI->Enable(m_pDetailDlg == nullptr);
}

BOOL CAxisBasicParamView::OnPreparePrinting(CPrintInfo* pInfo) {
    return PrepareAxisPrintGrid(pInfo);
}
