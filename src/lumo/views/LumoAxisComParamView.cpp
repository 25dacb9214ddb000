/*
 * Builds the grid that fills the view and keeps it in step with the document. OnInitialUpdate
 * takes the document's working copy, creates the grid and then marks the view initialized; from
 * there on OnUpdate passes the current choice to the main window and repaints. Printing fills a
 * second grid, one with no owner window, from the same document. Updates and printing ask Data()
 * anew and do not use the pointer saved in m_pData.
 */
#include "lumo/views/LumoAxisComParamView.h"

#include "AbstractParamInterface.h"
#include "lumo/data/LumoAxisCommonParam.h"
#include "lumo/docs/LumoAxisCommParamDoc.h"
#include "lumo/grids/LumoComParamGridWnd.h"
#include "lumo/views/LumoViewCommands.h"
#include "mfc/ModuleState.h"

IMPLEMENT_DYNCREATE(CLumoAxisComParamView, CView)

BEGIN_MESSAGE_MAP(CLumoAxisComParamView, CView)
ON_WM_SIZE()
ON_WM_MOUSEWHEEL()
ON_GRID_VIEW_EDIT_COMMANDS()
ON_GRID_VIEW_PRINT_COMMANDS()
END_MESSAGE_MAP()

namespace {

constexpr gridviews::GridViewRules kRules{.copy = gridviews::CopyWay::WhenRange,
                                          .pasteRedraws = false,
                                          .enableNeedsData = false,
                                          .sizeWaitsForReady = false,
                                          .wheelNeedsWindow = true,
                                          .margins = {50, 0, 0, 0}};
constexpr UINT kScreenFont = 13122;
constexpr UINT kPrintFont = 13129;
constexpr UINT kCellFlags = GX_SCROLLINVIEW | GX_UPDATENOW;

} // namespace

CLumoAxisComParamView::CLumoAxisComParamView() : CGridParamView(kRules) {}

CLumoAxisComParamView::~CLumoAxisComParamView() = default;

CLumoAxisCommonParam* CLumoAxisComParamView::Data() const {
    CLumoAxisCommParamDoc* doc = GetDocument();
    return doc ? doc->GetAxisCommParameter() : nullptr;
}

void CLumoAxisComParamView::OnInitialUpdate() {
    // CView::OnInitialUpdate itself calls OnUpdate, and at this point NewGrid has not run yet; the
    // null test at the top of OnUpdate covers that call.
    CView::OnInitialUpdate();
    CLumoAxisCommParamDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    m_pData = doc->GetAxisCommParameter();

    NewGrid();
    m_pGrid->SetOwnerWnd(this);
    m_pGrid->SetFontResourceId(kScreenFont);
    m_pGrid->SetGridData(m_pData, doc);
    // A grid that cannot be initialised ends the setup here, before m_bInitialized is set and
    // before a current cell is chosen.
    if (!KeepGrid(m_pGrid->InitGrid(this, FALSE)))
        return;

    LockScrollBars();

    gridviews::RegisterComboBox(*m_pGrid);

    m_pGrid->HideRows(3, 3, TRUE, nullptr, GX_UPDATENOW);
    m_bInitialized = 1;

    if (m_pGrid->GetControl(1, 2) != nullptr) {
        m_pGrid->SetTopRow(1, GX_UPDATENOW);
        m_pGrid->SetCurrentCell(1, 2, kCellFlags);
    }
}

void CLumoAxisComParamView::OnUpdate(CView*, LPARAM, CObject*) {
    if (m_pGrid == nullptr)
        return;
    CLumoAxisCommParamDoc* doc = GetDocument();
    CLumoAxisCommonParam* data = Data();
    CWnd* main = AfxGetMainWnd();
    // SendMessage returns only after the main window has handled the message, so the grid is
    // repainted after the tool has reacted. Without a document, data or main window the message is
    // left out, but the repaint still happens.
    if (doc != nullptr && data != nullptr && main != nullptr)
        main->SendMessage(WM_COMM_PARAM_CHANGED, reinterpret_cast<WPARAM>(doc->GetModuleConfig()),
                          static_cast<LPARAM>(data->GetCommonChoice6()));
    m_pGrid->Redraw(GX_UPDATENOW, TRUE);
}

// CView declares OnDraw pure virtual, so the override has to exist; the grid window paints the
// content.
void CLumoAxisComParamView::OnDraw(CDC*) {}

// ------------------------------------------------------------------ printing

BOOL CLumoAxisComParamView::OnPreparePrinting(CPrintInfo* pInfo) {
    CLumoAxisCommParamDoc* doc = GetDocument();
    const bool hasData = doc != nullptr && Data() != nullptr;
    return PreparePrintGrid(pInfo, hasData, [&](auto& grid) {
        grid.SetOwnerWnd(nullptr);
        grid.SetFontResourceId(kPrintFont);
        grid.SetGridData(Data(), doc);
        grid.InitGrid(nullptr, TRUE);
    });
}
