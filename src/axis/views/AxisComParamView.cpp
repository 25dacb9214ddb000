/*
 * Adds to the shared record form view only what an update needs: a redraw that also passes the
 * tool the record's current choice.
 */
#include "axis/views/AxisComParamView.h"

#include "axis/data/AxisCommonParam.h"
#include "axis/grids/ComParamGridWnd.h"

IMPLEMENT_DYNCREATE(CAxisComParamView, CFormView)

BEGIN_MESSAGE_MAP(CAxisComParamView, CFormView)
ON_WM_SIZE()
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
ON_GRID_VIEW_EDIT_COMMANDS()
ON_GRID_VIEW_PRINT_COMMANDS()
END_MESSAGE_MAP()

CAxisComParamView::CAxisComParamView() = default;

CAxisComParamView::~CAxisComParamView() = default;

void CAxisComParamView::OnUpdate(CView*, LPARAM, CObject*) {
    CAxisCommonParam* data = Data();
    // Without a record the tool is passed 0.
    RedrawTellingTool(data ? static_cast<LPARAM>(data->GetCommonSelect1()) : 0);
}
