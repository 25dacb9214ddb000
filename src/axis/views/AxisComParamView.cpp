#include "axis/views/AxisComParamView.h"

#include "AbstractParamInterface.h"
#include "axis/data/AxisCommonParam.h"
#include "axis/docs/AxisCommParamDoc.h"
#include "axis/grids/ComParamGridWnd.h"

IMPLEMENT_DYNCREATE(CAxisComParamView, CFormView)

BEGIN_MESSAGE_MAP(CAxisComParamView, CFormView)
ON_WM_SIZE()
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
ON_GRID_VIEW_EDIT_COMMANDS()
ON_GRID_VIEW_PRINT_COMMANDS()
END_MESSAGE_MAP()

CAxisComParamView::CAxisComParamView() : CFormGridParamView(gridviews::kRecordViewRules, true, true) {}

CAxisComParamView::~CAxisComParamView() = default;

CAxisCommonParam* CAxisComParamView::Data() const {
    CAxisCommParamDoc* doc = GetDocument();
    return doc ? doc->GetAxisCommParameter() : nullptr;
}

void CAxisComParamView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    CAxisCommParamDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    m_pData = doc->GetAxisCommParameter();
    InitRecordFormGrid(m_pData, doc);
}

void CAxisComParamView::OnUpdate(CView*, LPARAM, CObject*) {
    if (m_pGrid == nullptr)
        return;
    CAxisCommParamDoc* doc = GetDocument();
    CAxisCommonParam* data = Data();
    CWnd* main = AfxGetMainWnd();
    if (doc != nullptr && data != nullptr && main != nullptr)
        main->SendMessage(WM_COMM_PARAM_CHANGED, reinterpret_cast<WPARAM>(doc->GetModuleConfig()),
                          static_cast<LPARAM>(data->GetCommonSelect1()));
    m_pGrid->Redraw(GX_UPDATENOW, TRUE);
}

// ------------------------------------------------------------------ printing

BOOL CAxisComParamView::OnPreparePrinting(CPrintInfo* pInfo) {
    return PrepareRecordPrintGrid(pInfo, Data());
}
