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

namespace {

constexpr gridviews::GridViewRules kRules{.copy = gridviews::CopyWay::WhenRange,
                                          .pasteRedraws = false,
                                          .enableNeedsData = false,
                                          .sizeWaitsForReady = false,
                                          .wheelNeedsWindow = true,
                                          .margins = {30, 0, 30, 0}};
constexpr UINT kScreenFont = 13122;
constexpr UINT kPrintFont = 13129;

} // namespace

CAxisComParamView::CAxisComParamView() : CFormGridParamView(kRules, true, true) {}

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

    CComParamGridWnd& grid = NewFormGrid();
    grid.SetOwner(this);
    grid.SetFontResourceId(kScreenFont);
    grid.SetParamData(m_pData, doc);
    grid.InitGrid(this, FALSE);

    FixScrollSizes();
    gridviews::RegisterComboBox(grid);
    m_bInitialized = 1;

    MakeCurrent(1, 2);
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

// The print grid reads the working copy alone: it asks no document.
BOOL CAxisComParamView::OnPreparePrinting(CPrintInfo* pInfo) {
    CAxisCommonParam* data = Data();
    return PreparePrintGrid(pInfo, data != nullptr, [&](auto& grid) {
        grid.SetOwner(nullptr);
        grid.SetFontResourceId(kPrintFont);
        grid.SetParamData(data, nullptr);
        grid.InitGrid(nullptr, TRUE);
    });
}
