#include "motion/views/MotionPositionDataView.h"

#include "motion/data/MotionPositionData.h"
#include "motion/grids/MotionPositionDataGridWnd.h"

IMPLEMENT_DYNCREATE(CMotionPositionDataView, CFormView)

BEGIN_MESSAGE_MAP(CMotionPositionDataView, CFormView)
ON_WM_SIZE()
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
ON_GRID_VIEW_EDIT_COMMANDS()
ON_GRID_VIEW_PRINT_COMMANDS()
END_MESSAGE_MAP()

CMotionPositionDataView::CMotionPositionDataView() = default;

CMotionPositionDataView::~CMotionPositionDataView() = default;

// The table changes as a whole (a transfer, a fill, an import): every hint redraws, and the
// tool is told nothing.
void CMotionPositionDataView::OnUpdate(CView*, LPARAM, CObject*) {
    if (gridviews::HasWindow(m_pGrid))
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
}
