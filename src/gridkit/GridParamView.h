// The part every family's parameter view shares: one grid of the view's own filling it, the
// document of the view's kind, the edit commands routed to the focused grid or control, the
// focus handed to the grid on activation and on the wheel, and a print job through a second
// grid of the same kind, and the detailed and simple row sets where the document keeps them.
// What a view does differently is stated in its `GridViewRules`; binding the grid to its
// document, updates and dialogs stay in the view.
//
// The class template carries no run-time class or message map of its own: each view keeps
// `IMPLEMENT_DYNCREATE` and its message map against the MFC base, and maps these handlers.
#pragma once

#include <utility>

#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "gridkit/ViewCommands.h"

// Message-map entries of the handlers below, in the order every view maps them.
#define ON_GRID_VIEW_EDIT_COMMANDS()                                                                         \
    ON_COMMAND(ID_PARAM_EDIT_COPY, OnEditCopy)                                                               \
    ON_UPDATE_COMMAND_UI(ID_PARAM_EDIT_COPY, OnUpdateEditCopy)                                               \
    ON_COMMAND(ID_PARAM_EDIT_PASTE, OnEditPaste)                                                             \
    ON_UPDATE_COMMAND_UI(ID_PARAM_EDIT_PASTE, OnUpdateEditPaste)                                             \
    ON_COMMAND(ID_PARAM_EDIT_UNDO, OnEditUndo)                                                               \
    ON_UPDATE_COMMAND_UI(ID_PARAM_EDIT_UNDO, OnUpdateEditUndo)                                               \
    ON_COMMAND(ID_PARAM_EDIT_REDO, OnEditRedo)                                                               \
    ON_UPDATE_COMMAND_UI(ID_PARAM_EDIT_REDO, OnUpdateEditRedo)                                               \
    ON_COMMAND(ID_PARAM_EDIT_DEL, OnEditDel)                                                                 \
    ON_UPDATE_COMMAND_UI(ID_PARAM_EDIT_DEL, OnUpdateEditDel)
#define ON_GRID_VIEW_ROW_SET_COMMANDS()                                                                      \
    ON_COMMAND(ID_DETAIL_PARAM_VIEW, OnDetailParamView)                                                      \
    ON_UPDATE_COMMAND_UI(ID_DETAIL_PARAM_VIEW, OnUpdateDetailParamView)                                      \
    ON_COMMAND(ID_SIMPLE_PARAM_VIEW, OnSimpleParamView)                                                      \
    ON_UPDATE_COMMAND_UI(ID_SIMPLE_PARAM_VIEW, OnUpdateSimpleParamView)
#define ON_GRID_VIEW_PRINT_COMMANDS()                                                                        \
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)                                                            \
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)

namespace gridviews {

// How the copy command reaches the focused grid.
enum class CopyWay {
    OwnClipboard,  // the grid opens the clipboard, copies, and closes it again
    WhenRange,     // the grid copies only when it has a range to copy
    Direct,        // the grid copies whatever it holds
    OpenClipboard, // the grid opens the clipboard and copies, leaving it to the grid
};

struct PrintMargins {
    int top, left, bottom, right;
};

struct GridViewRules {
    CopyWay copy;
    // Paste redraws the grid at once.
    bool pasteRedraws;
    // The edit commands are enabled only while the document holds data.
    bool enableNeedsData;
    // OnSize fills the view only once the grid is ready.
    bool sizeWaitsForReady;
    // The wheel brings the focus only to a grid with its window (otherwise to any grid made).
    bool wheelNeedsWindow;
    PrintMargins margins;
};

// The rules of a view over one record of a module (the common parameters, a position table).
inline constexpr GridViewRules kRecordViewRules{.copy = CopyWay::WhenRange,
                                                .pasteRedraws = false,
                                                .enableNeedsData = false,
                                                .sizeWaitsForReady = false,
                                                .wheelNeedsWindow = true,
                                                .margins = {30, 0, 30, 0}};

template <class Grid> void CopyFrom(Grid& grid, CopyWay way) {
    switch (way) {
    case CopyWay::OwnClipboard:
        CopyThroughOwnClipboard(grid);
        break;
    case CopyWay::WhenRange:
        if (grid.HasCopyRange())
            grid.Copy();
        break;
    case CopyWay::Direct:
        grid.Copy();
        break;
    case CopyWay::OpenClipboard:
        if (grid.OpenClipboard())
            grid.Copy();
        break;
    }
}

// Where a document keeps the row set (0 simple, 1 detailed) its grid shows. The parameter row
// set belongs to every view of the document, so they all hear of a change; the profile row
// set is the one view's own.
template <class Doc> struct ParamRowSet {
    static int Get(const Doc& doc) { return doc.GetParamView(); }
    static void Set(Doc& doc, int view) { doc.SetParamView(view); }
    static constexpr bool kTellsViews = true;
};

template <class Doc> struct ProfileRowSet {
    static int Get(const Doc& doc) { return doc.GetProfileView(); }
    static void Set(Doc& doc, int view) { doc.SetProfileView(view); }
    static constexpr bool kTellsViews = false;
};

// A view without row sets.
struct NoRowSet {};

} // namespace gridviews

// A view whose handler differs beyond what its rules can say (the form view's own size, wheel
// and activation) hides the one here with its own.
template <class Base, class Grid, class Doc, class RowSet = gridviews::NoRowSet>
class CGridParamView : public Base {
  public:
    Doc* GetDocument() const { return gridviews::DocumentOf<Doc>(*this); }
    Grid* GetGrid() const { return m_pGrid; }
    Grid* GetPrintGrid() const { return m_pPrintGrid; }

    void OnSize(UINT nType, int cx, int cy) override {
        Base::OnSize(nType, cx, cy);
        if (gridviews::HasWindow(m_pGrid) && (m_bInitialized || !m_rules.sizeWaitsForReady))
            gridviews::FillView(*this, *m_pGrid);
    }

    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
        const bool grid = m_rules.wheelNeedsWindow ? gridviews::HasWindow(m_pGrid) : m_pGrid != nullptr;
        if (grid && m_bInitialized)
            gridviews::FocusOnWheel(*m_pGrid);
        return static_cast<BOOL>(
            this->DefWindowProc(WM_MOUSEWHEEL, MAKELONG(nFlags, zDelta), MAKELONG(pt.x, pt.y)));
    }

    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override {
        if (gridviews::HandsFocusOnActivate(bActivate, m_bInitialized, pActivateView, pDeactiveView,
                                            this->GetRuntimeClass()) &&
            gridviews::HasWindow(m_pGrid))
            m_pGrid->PostMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(this->m_hWnd), 0);
        Base::OnActivateView(bActivate, pActivateView, pDeactiveView);
    }

    void OnEditCopy() {
        RouteEdit(WM_COPY, [this](Grid& grid) { gridviews::CopyFrom(grid, m_rules.copy); });
    }
    void OnUpdateEditCopy(CCmdUI* pCmdUI) { gridviews::EnableCopy(pCmdUI, EnabledGrid()); }

    void OnEditPaste() {
        RouteEdit(WM_PASTE, [this](Grid& grid) {
            grid.Paste();
            if (m_rules.pasteRedraws)
                grid.Redraw(GX_UPDATENOW, TRUE);
        });
    }
    void OnUpdateEditPaste(CCmdUI* pCmdUI) { gridviews::EnablePaste(pCmdUI, EnabledWithData()); }

    void OnEditUndo() {
        RouteEdit(WM_UNDO, [](Grid& grid) { grid.Undo(); });
    }
    void OnUpdateEditUndo(CCmdUI* pCmdUI) { gridviews::EnableUndo(pCmdUI, EnabledGrid()); }

    void OnEditRedo() {
        RouteEdit(0, [](Grid& grid) { grid.Redo(); });
    }
    void OnUpdateEditRedo(CCmdUI* pCmdUI) { gridviews::EnableRedo(pCmdUI, EnabledGrid()); }

    void OnEditDel() {
        RouteEdit(0, [](Grid& grid) { grid.Clear(FALSE); });
    }
    void OnUpdateEditDel(CCmdUI* pCmdUI) { pCmdUI->Enable(EnabledWithData()); }

    void OnDetailParamView() { ChooseRowSet(1); }
    void OnUpdateDetailParamView(CCmdUI* pCmdUI) { EnableRowSet(pCmdUI, true); }
    void OnSimpleParamView() { ChooseRowSet(0); }
    void OnUpdateSimpleParamView(CCmdUI* pCmdUI) { EnableRowSet(pCmdUI, false); }

    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override {
        const gridviews::PrintMargins& m = m_rules.margins;
        gridviews::BeginPrinting(m_pPrintGrid, pDC, pInfo, m.top, m.left, m.bottom, m.right);
    }
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override {
        Base::OnPrepareDC(pDC, pInfo);
        gridviews::PrepareDC(m_pPrintGrid, pDC, pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override { gridviews::Print(m_pPrintGrid, pDC, pInfo); }
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override {
        gridviews::EndPrinting(m_pPrintGrid, pDC, pInfo);
    }

  protected:
    template <class... BaseArgs>
    explicit CGridParamView(const gridviews::GridViewRules& rules, BaseArgs&&... baseArgs)
        : Base(std::forward<BaseArgs>(baseArgs)...), m_resource(GetResourceUtil()->GetResourceHandle()),
          m_rules(rules) {}

    ~CGridParamView() override {
        delete m_pGrid;
        m_pGrid = nullptr;
        gridviews::DeletePrintGrid(m_pPrintGrid);
    }

    // Whether the document holds the data the edit commands work on.
    virtual bool HasData() const = 0;

    // The view's grid made anew, to be bound by the view.
    Grid& NewGrid() {
        delete m_pGrid;
        m_pGrid = new Grid();
        return *m_pGrid;
    }

    // Whether the view keeps its grid after the grid's set-up; a grid whose window could not
    // be made is dropped, and the view works on without one.
    bool KeepGrid(BOOL initialised) {
        if (initialised)
            return true;
        delete m_pGrid;
        m_pGrid = nullptr;
        return false;
    }

    // The view itself never scrolls; the grid scrolls itself.
    void LockScrollBars() {
        this->SetScrollRange(SB_HORZ, 0, 0, TRUE);
        this->SetScrollRange(SB_VERT, 0, 0, TRUE);
    }

    // A print grid made by `setUp` once there is data to print, then the print dialog.
    template <class SetUp> BOOL PreparePrintGrid(CPrintInfo* pInfo, bool hasData, SetUp setUp) {
        if (!gridviews::NewPrintGrid(m_pPrintGrid, hasData, pInfo, setUp))
            return FALSE;
        return this->DoPreparePrinting(pInfo);
    }

    Grid* m_pGrid = nullptr;
    Grid* m_pPrintGrid = nullptr;
    int m_bInitialized = 0;

  private:
    // The resource library is current for the view's whole life, grids included.
    CResourceHandleGuard m_resource;

    template <class OnGrid> void RouteEdit(UINT controlMessage, OnGrid onGrid) {
        gridviews::RouteEdit(*this, m_pGrid, HasData(), controlMessage, onGrid);
    }
    void ChooseRowSet(int view) {
        Doc* doc = GetDocument();
        if (doc == nullptr || m_pGrid == nullptr || !HasData())
            return;
        RowSet::Set(*doc, view);
        m_pGrid->SetShowAll(view != 0);
        if constexpr (RowSet::kTellsViews)
            doc->UpdateAllViews(nullptr, 0, nullptr);
    }
    // The detailed row set is offered while the simple one shows, and the other way round.
    void EnableRowSet(CCmdUI* pCmdUI, bool detailed) {
        Doc* doc = GetDocument();
        pCmdUI->Enable(doc != nullptr && EnabledWithData() && (RowSet::Get(*doc) == 0) == detailed);
    }
    Grid* EnabledGrid() const { return !m_rules.enableNeedsData || HasData() ? m_pGrid : nullptr; }
    bool EnabledWithData() const { return !m_rules.enableNeedsData || HasData(); }

    const gridviews::GridViewRules m_rules;
};
