#include "motion/views/MotionAxisComParamView.h"

#include "AbstractParamInterface.h"
#include "motion/data/MotionAxisCommonParam.h"
#include "motion/docs/MotionAxisCommParamDoc.h"
#include "motion/grids/MotionComParamGridWnd.h"

IMPLEMENT_DYNCREATE(CMotionAxisComParamView, CFormView)

BEGIN_MESSAGE_MAP(CMotionAxisComParamView, CFormView)
ON_WM_SIZE()
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
ON_GRID_VIEW_EDIT_COMMANDS()
ON_GRID_VIEW_PRINT_COMMANDS()
END_MESSAGE_MAP()

CMotionAxisComParamView::CMotionAxisComParamView()
    : CFormGridParamView(gridviews::kRecordViewRules, true, true) {}

CMotionAxisComParamView::~CMotionAxisComParamView() = default;

CMotionAxisCommonParam* CMotionAxisComParamView::Data() const {
    CMotionAxisCommParamDoc* doc = GetDocument();
    return doc ? doc->GetAxisCommParameter() : nullptr;
}

void CMotionAxisComParamView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    CMotionAxisCommParamDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    m_pData = doc->GetAxisCommParameter();
    InitRecordFormGrid(m_pData, doc);
}

void CMotionAxisComParamView::OnUpdate(CView*, LPARAM, CObject*) {
    if (m_pGrid == nullptr)
        return;
    CMotionAxisCommParamDoc* doc = GetDocument();
    CMotionAxisCommonParam* data = Data();
    CWnd* main = AfxGetMainWnd();
    if (doc != nullptr && data != nullptr && main != nullptr)
        main->SendMessage(WM_COMM_PARAM_CHANGED, reinterpret_cast<WPARAM>(doc->GetModuleConfig()),
                          static_cast<LPARAM>(data->GetCommonSelect()));
    m_pGrid->Redraw(GX_UPDATENOW, TRUE);
}

BOOL CMotionAxisComParamView::OnPreparePrinting(CPrintInfo* pInfo) {
    return PrepareRecordPrintGrid(pInfo, Data());
}
