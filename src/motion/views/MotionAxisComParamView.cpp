/*
 * Wires the common-parameter grid to the edit and print commands, and answers every document
 * update, whatever its hint, with a redraw that passes the common selection to the tool.
 */
#include "motion/views/MotionAxisComParamView.h"

#include "motion/data/MotionAxisCommonParam.h"
#include "motion/grids/MotionComParamGridWnd.h"

IMPLEMENT_DYNCREATE(CMotionAxisComParamView, CFormView)

BEGIN_MESSAGE_MAP(CMotionAxisComParamView, CFormView)
ON_WM_SIZE()
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
ON_GRID_VIEW_EDIT_COMMANDS()
ON_GRID_VIEW_PRINT_COMMANDS()
END_MESSAGE_MAP()

CMotionAxisComParamView::CMotionAxisComParamView() = default;

CMotionAxisComParamView::~CMotionAxisComParamView() = default;

void CMotionAxisComParamView::OnUpdate(CView*, LPARAM, CObject*) {
    CMotionAxisCommonParam* data = Data();
    // Without data the tool gets 0.
    RedrawTellingTool(data ? static_cast<LPARAM>(data->GetCommonSelect()) : 0);
}
