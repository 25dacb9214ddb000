// A basic-parameter view on the shared form: the family's axis-column grid bound to the
// document's multi-axis working copy, column 0 covered per parameter group, the current cell
// following the tool's active axis, the detail dialog run on a clone of the working copy, and
// printing through a grid without owner that shows only the module's axes. The family's view
// names its grid, document, multi-axis record and dialog, and keeps its run-time class and
// message map.
#pragma once

#include <memory>

#include "gridkit/AxisGridOwner.h"
#include "gridkit/DetailDlgChanges.h"
#include "gridkit/FormGridParamView.h"

template <class Grid, class Doc, class MultiAxis>
class CAxisFormParamView : public CFormGridParamView<Grid, Doc, gridviews::ParamRowSet<Doc>>,
                           public CAxisGridOwner {
    using FormView = CFormGridParamView<Grid, Doc, gridviews::ParamRowSet<Doc>>;

  public:
    int GetModuleAxis() const override { return m_nModuleAxis; }
    MultiAxis* GetAxisBasicParam() const { return m_pData; }

    // Hint 0 follows the active axis (a redraw only when the cell moved), hint 1 redraws.
    void OnUpdate(CView*, LPARAM lHint, CObject*) override {
        Grid* grid = this->m_pGrid;
        if (grid == nullptr)
            return;
        if (lHint == 0) {
            ROWCOL row = 0, col = 0;
            if (!grid->GetCurrentCell(row, col) || !FollowActiveAxis(row))
                return;
            grid->Redraw(GX_UPDATENOW, TRUE);
        } else if (lHint == 1) {
            grid->Redraw(GX_UPDATENOW, TRUE);
        }
    }

    // Where the detail dialog starts for the grid's current cell: a shown axis column as it
    // is, axis 1 (column 2) for a cell in no shown axis column, the view's first row without
    // a current cell.
    void DetailStartCell(ROWCOL& row, ROWCOL& col) const {
        row = m_detailRow;
        col = 2;
        ROWCOL r = 0, c = 0;
        if (this->m_pGrid == nullptr || !this->m_pGrid->GetCurrentCell(r, c))
            return;
        row = r;
        if (IsShownAxisCol(c))
            col = c;
    }

    // What the document's own grid would have told it of the changes the detail dialog made.
    void TellChanges(const MultiAxis& before, const MultiAxis& after) {
        if (Doc* doc = this->GetDocument())
            gridviews::TellDetailChanges(*doc, before, after, m_nModuleAxis);
    }

  protected:
    CAxisFormParamView(int moduleAxis, int maxAxes, ROWCOL detailRow)
        : FormView(kRules, false, false), m_nModuleAxis(moduleAxis), m_nMaxAxes(maxAxes),
          m_detailRow(detailRow) {}

    // The document's working copy; NULL when the document holds none, so that nothing reaches
    // data the document has released.
    MultiAxis* Data() const {
        Doc* doc = this->GetDocument();
        return doc ? doc->GetAxisParameterData() : nullptr;
    }
    bool HasData() const override { return Data() != nullptr; }

    // The grid bound on the form, column 0 covered over each group's rows, the current cell on
    // `row` of the active axis.
    template <size_t N> void InitAxisFormGrid(Doc& doc, const ROWCOL (&groups)[N][2], ROWCOL row) {
        m_nModuleAxis = doc.GetTotalAxisNum();
        m_pData = doc.GetAxisParameterData();
        Grid& grid = this->NewFormGrid();
        grid.SetOwner(this);
        grid.SetFontResourceId(FormView::kScreenFont);
        grid.SetParamData(m_pData, &doc);
        if (!this->KeepGrid(grid.InitGrid(this, FALSE)))
            return;
        for (const auto& group : groups)
            grid.SetCoveredCellsRowCol(group[0], 0, group[1], 0, GX_UPDATENOW);
        this->FixScrollSizes();
        gridviews::RegisterComboBox(grid);
        this->m_bInitialized = 1;
        FollowActiveAxis(row);
    }

    // Whether the column is one of the module's axes and shown.
    bool IsShownAxisCol(ROWCOL col) const {
        return this->m_pGrid != nullptr && col >= 2 && col < static_cast<ROWCOL>(m_nModuleAxis) + 2 &&
               !this->m_pGrid->IsColHidden(col);
    }

    // Makes (row, active axis + 2) current and highlighted; an active axis outside the
    // module's axes or on a hidden column moves nothing.
    BOOL FollowActiveAxis(ROWCOL row) {
        Doc* doc = this->GetDocument();
        const int axis = doc ? doc->GetActiveAxisNum() : -1;
        if (axis < 0 || axis >= m_nMaxAxes)
            return FALSE;
        const ROWCOL col = static_cast<ROWCOL>(axis) + 2;
        if (!IsShownAxisCol(col) || !this->MakeCurrent(row, col))
            return FALSE;
        this->m_pGrid->SetHighlightCol(static_cast<LONG>(col));
        return TRUE;
    }

    // The dialog edits a clone; OK takes it back into the working copy, anything else drops it.
    template <class Dlg> void RunDetailDialog(Dlg*& dialog) {
        Doc* doc = this->GetDocument();
        MultiAxis* data = Data();
        if (this->m_pGrid == nullptr || doc == nullptr || data == nullptr || dialog != nullptr)
            return;
        ROWCOL row = 0, col = 0;
        DetailStartCell(row, col);

        dialog = new Dlg(nullptr);
        dialog->SetDocument(doc);
        dialog->SetStartCell(static_cast<int>(row), static_cast<int>(col));
        dialog->SetAxisData(data->Clone(), m_nModuleAxis);

        if (dialog->DoModal() == IDOK && dialog->GetAxisData() != nullptr) {
            const std::unique_ptr<MultiAxis> before(data->Clone());
            data->Copy(*dialog->GetAxisData());
            TellChanges(*before, *data);
            this->Invalidate(TRUE);
            this->m_pGrid->Redraw(GX_UPDATENOW, TRUE);
        }
        delete dialog;
        dialog = nullptr;
    }

    // The print grid has no owner and so lays out every column it can; those of axes the
    // module lacks are hidden, so that no page shows an empty axis.
    BOOL PrepareAxisPrintGrid(CPrintInfo* pInfo) {
        Doc* doc = this->GetDocument();
        const bool hasData = doc != nullptr && Data() != nullptr;
        return this->PreparePrintGrid(pInfo, hasData, [&](auto& grid) {
            grid.SetOwner(nullptr);
            grid.SetFontResourceId(FormView::kPrintFont);
            grid.SetParamData(Data(), doc);
            if (!grid.InitGrid(nullptr, TRUE))
                return;
            grid.SetShowAll(doc->GetParamView());
            const ROWCOL last = grid.GetColCount();
            const ROWCOL first = static_cast<ROWCOL>(doc->GetTotalAxisNum()) + 2;
            if (first <= last)
                grid.HideCols(first, last, TRUE);
        });
    }

    int m_nModuleAxis;
    MultiAxis* m_pData = nullptr;

  private:
    static constexpr gridviews::GridViewRules kRules{.copy = gridviews::CopyWay::OwnClipboard,
                                                     .pasteRedraws = true,
                                                     .enableNeedsData = false,
                                                     .sizeWaitsForReady = false,
                                                     .wheelNeedsWindow = false,
                                                     .margins = {30, 0, 30, 0}};

    const int m_nMaxAxes;
    const ROWCOL m_detailRow;
};
