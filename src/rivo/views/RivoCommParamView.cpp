/*
 * Binds one grid to the document's common parameters, on screen in OnInitialUpdate and again for
 * each print job in OnPreparePrinting. In both places owner, font and data are set before
 * InitializeGrid. The data pointer is fetched from the document when needed rather than kept in
 * the view. Updates only redraw, since neither the sender nor the hint is looked at.
 */
#include "rivo/views/RivoCommParamView.h"

#include "ModuleConfig.h"
#include "mfc/ModuleState.h"
#include "rivo/data/RivoCommonParam.h"
#include "rivo/docs/RivoCommParamDoc.h"
#include "rivo/grids/RivoCommParamGridWnd.h"

IMPLEMENT_DYNCREATE(CRivoCommParamView, CView)

BEGIN_MESSAGE_MAP(CRivoCommParamView, CView)
ON_WM_SIZE()
ON_GRID_VIEW_EDIT_COMMANDS()
ON_GRID_VIEW_PRINT_COMMANDS()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {

constexpr gridviews::GridViewRules kRules{.copy = gridviews::CopyWay::WhenRange,
                                          .pasteRedraws = false,
                                          .enableNeedsData = true,
                                          .sizeWaitsForReady = false,
                                          .wheelNeedsWindow = true,
                                          .margins = {50, 0, 0, 0}};
constexpr UINT kScreenFont = 13122;
constexpr UINT kPrintFont = 13129;
constexpr UINT kCellFlags = GX_SCROLLINVIEW | GX_UPDATENOW;

} // namespace

CRivoCommParamView::CRivoCommParamView() : CGridParamView(kRules) {}

CRivoCommParamView::~CRivoCommParamView() = default;

CRivoCommonParam* CRivoCommParamView::Data() const {
    CRivoCommParamDoc* doc = GetDocument();
    return doc ? doc->GetAxisCommParameter() : nullptr;
}

void CRivoCommParamView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    CRivoCommParamDoc* doc = GetDocument();
    if (doc == nullptr)
        return;

    NewGrid();
    m_pGrid->SetOwner(this, 0);
    m_pGrid->SetFontResID(kScreenFont);
    m_pGrid->SetParamData(doc->GetAxisCommParameter(), doc);
    // A failed initialization skips the scrolling, the combo box and the ready flag below.
    if (!KeepGrid(m_pGrid->InitializeGrid(this, FALSE)))
        return;

    LockScrollBars();

    m_pGrid->SetTopRow(1, GX_UPDATENOW);
    // Starts at the top with column 2 of the first row current.
    m_pGrid->SetCurrentCell(1, 2, kCellFlags);

    gridviews::RegisterComboBox(*m_pGrid);

    m_bInitialized = 1;
}

void CRivoCommParamView::OnUpdate(CView*, LPARAM, CObject*) {
    // An update may arrive when there is no grid, and is then ignored.
    if (m_pGrid != nullptr)
        m_pGrid->Redraw(GX_UPDATENOW, TRUE);
}

void CRivoCommParamView::OnDraw(CDC*) {
    GetDocument();
}

// ------------------------------------------------------------------ printing

BOOL CRivoCommParamView::OnPreparePrinting(CPrintInfo* pInfo) {
    CRivoCommParamDoc* doc = GetDocument();
    const bool hasData = doc != nullptr && Data() != nullptr;
    return PreparePrintGrid(pInfo, hasData, [&](auto& grid) {
        CModuleConfig* config = doc->GetModuleConfig();
        // Type 0 stands in when the document has no module configuration. The screen grid is given
        // 0 in every case.
        grid.SetOwner(nullptr, config ? config->GetModuleBasicInfo()->GetModuleType() : 0);
        // The print grid uses its own font resource, 13129 instead of the 13122 used on screen.
        grid.SetFontResID(kPrintFont);
        grid.SetParamData(Data(), doc);
        grid.InitializeGrid(nullptr, TRUE);
    });
}
