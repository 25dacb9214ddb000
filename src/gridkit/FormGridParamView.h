// A parameter view on the form template its family shares: the grid takes over the form's
// placeholder control, fills the view, follows the wheel with a redraw, and the view remembers
// which grid held the focus when it or its frame is left. `FocusGrid` is the class a focused
// window's parents are searched for (a grid without a run-time class of its own names the kit's).
#pragma once

#include "AbstractParamInterface.h"
#include "gridkit/GridParamView.h"
#include "mfc/FormView.h"

template <class Grid, class Doc, class RowSet = gridviews::NoRowSet, class FocusGrid = Grid>
class CFormGridParamView : public CGridParamView<CFormView, Grid, Doc, RowSet> {
    using ViewBase = CGridParamView<CFormView, Grid, Doc, RowSet>;

  public:
    static constexpr UINT kFormTemplate = 19154;
    static constexpr UINT kGridControl = 19150;
    static constexpr UINT kScreenFont = 13122;
    static constexpr UINT kPrintFont = 13129;

    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
        Grid* grid = this->m_pGrid;
        const bool ready = m_wheelNeedsWindow ? gridviews::HasWindow(grid) : grid != nullptr;
        if (ready && this->m_bInitialized) {
            if (m_wheelFocuses)
                grid->SetFocus();
            grid->Redraw(GX_UPDATENOW, TRUE);
        }
        return CFormView::OnMouseWheel(nFlags, zDelta, pt);
    }

    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override {
        SaveFocusControl();
        CFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    }

    // Leaving the frame only remembers the focus: the form view's own handling does not run.
    void OnActivateFrame(UINT nState, CFrameWnd*) override {
        if (nState == WA_INACTIVE)
            SaveFocusControl();
    }

    // The grid that holds the focused window (or else that window) becomes the window the view
    // gives the focus back to; FALSE when the focus is not inside the view.
    BOOL SaveFocusControl() {
        CWnd* focus = CWnd::GetFocus();
        if (focus == nullptr || !this->IsChild(focus))
            return FALSE;
        CWnd* remembered = focus;
        for (CWnd* wnd = focus; wnd != nullptr && wnd != this; wnd = wnd->GetParent())
            if (wnd->IsKindOf(RUNTIME_CLASS(FocusGrid))) {
                remembered = wnd;
                break;
            }
        this->m_hWndFocus = remembered->GetSafeHwnd();
        return TRUE;
    }

    void OnDraw(CDC*) override { this->GetDocument(); }

  protected:
    CFormGridParamView(const gridviews::GridViewRules& rules, bool wheelNeedsWindow, bool wheelFocuses)
        : ViewBase(rules, kFormTemplate), m_wheelNeedsWindow(wheelNeedsWindow), m_wheelFocuses(wheelFocuses) {
    }

    // The view's new grid on the form's placeholder control.
    Grid& NewFormGrid() {
        Grid& grid = this->NewGrid();
        grid.SubclassDlgItem(kGridControl, this);
        return grid;
    }

    // The form never scrolls; the grid scrolls itself.
    void FixScrollSizes() { this->SetScrollSizes(MM_TEXT, CSize(0, 0), CSize(0, 0), CSize(0, 0)); }

    // Makes (row, col) current when the grid has a control there; FALSE otherwise.
    BOOL MakeCurrent(ROWCOL row, ROWCOL col) {
        if (this->m_pGrid == nullptr || this->m_pGrid->GetControl(row, col) == nullptr)
            return FALSE;
        this->m_pGrid->SetCurrentCell(row, col, GX_SCROLLINVIEW | GX_UPDATENOW);
        return TRUE;
    }

  private:
    const bool m_wheelNeedsWindow;
    const bool m_wheelFocuses;
};

// A view over one record of a module (the common parameters, a position table): the grid bound
// on the form to the record `Get` gives, the first current cell (1, 2), and a print grid that
// reads the record alone and asks no document.
template <class Grid, class Doc, class Record, Record* (Doc::*Get)() const>
class CRecordFormParamView : public CFormGridParamView<Grid, Doc, gridviews::NoRowSet, CGXGridWnd> {
    using FormView = CFormGridParamView<Grid, Doc, gridviews::NoRowSet, CGXGridWnd>;

  public:
    void OnInitialUpdate() override {
        CFormView::OnInitialUpdate();
        Doc* doc = this->GetDocument();
        if (doc == nullptr)
            return;
        m_pData = (doc->*Get)();
        Grid& grid = this->NewFormGrid();
        grid.SetOwner(this);
        grid.SetFontResourceId(FormView::kScreenFont);
        grid.SetParamData(m_pData, doc);
        if (!this->KeepGrid(grid.InitGrid(this, FALSE)))
            return;
        this->FixScrollSizes();
        gridviews::RegisterComboBox(grid);
        this->m_bInitialized = 1;
        this->MakeCurrent(1, 2);
    }

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        Record* data = Data();
        return this->PreparePrintGrid(pInfo, data != nullptr, [&](auto& grid) {
            grid.SetOwner(nullptr);
            grid.SetFontResourceId(FormView::kPrintFont);
            grid.SetParamData(data, nullptr);
            grid.InitGrid(nullptr, TRUE);
        });
    }

  protected:
    CRecordFormParamView() : FormView(gridviews::kRecordViewRules, true, true) {}

    // The document's record; NULL once the document has released it.
    Record* Data() const {
        Doc* doc = this->GetDocument();
        return doc ? (doc->*Get)() : nullptr;
    }
    bool HasData() const override { return Data() != nullptr; }

    // The tool hears of the module-wide choice on every update, then the grid redraws.
    void RedrawTellingTool(LPARAM choice) {
        if (this->m_pGrid == nullptr)
            return;
        Doc* doc = this->GetDocument();
        CWnd* main = AfxGetMainWnd();
        if (doc != nullptr && Data() != nullptr && main != nullptr)
            main->SendMessage(WM_COMM_PARAM_CHANGED, reinterpret_cast<WPARAM>(doc->GetModuleConfig()),
                              choice);
        this->m_pGrid->Redraw(GX_UPDATENOW, TRUE);
    }

    Record* m_pData = nullptr;
};
