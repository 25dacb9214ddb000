// The grid a document prints through: made afresh for each print job from the document's working
// copy, laid out for the printer when the tool counts the pages, and gone when the job ends or
// the document releases its data. A document without data makes none and has no pages.
#pragma once

#include "gridkit/GridPrintPages.h"

template <class Grid> class CPrintGrid {
  public:
    CPrintGrid() = default;
    ~CPrintGrid() { Release(); }
    CPrintGrid(const CPrintGrid&) = delete;
    CPrintGrid& operator=(const CPrintGrid&) = delete;

    Grid* Get() const { return m_pGrid; }
    int Scale() const { return m_nScale; }

    void Release() {
        delete m_pGrid;
        m_pGrid = nullptr;
    }

    // `setUp(grid)` binds the new grid to the document's data.
    template <class SetUp> void Make(bool hasData, SetUp setUp) {
        Release();
        if (!hasData)
            return;
        m_pGrid = new Grid;
        setUp(*m_pGrid);
    }

    int CountPages(CDC* dc, const gridprint::Margins& margins) {
        if (m_pGrid == nullptr)
            return 0;
        m_nScale = gridprint::PrepareForPrinter(*m_pGrid, dc, margins);
        return gridprint::CountPages(*m_pGrid, dc);
    }

    // The same for a grid of one column per axis from column 2: the columns of the axes below
    // `axes` that `axisMask` leaves out are hidden once the grid is laid out.
    int CountAxisPages(CDC* dc, const gridprint::Margins& margins, ULONGLONG axisMask, int axes) {
        if (m_pGrid == nullptr)
            return 0;
        m_nScale = gridprint::PrepareForPrinter(*m_pGrid, dc, margins);
        for (int axis = 0; axis < axes && axis < 64; ++axis)
            if ((axisMask & (1ull << axis)) == 0)
                m_pGrid->HideCols(static_cast<ROWCOL>(axis + 2), static_cast<ROWCOL>(axis + 2), TRUE, nullptr,
                                  GX_UPDATENOW);
        return gridprint::CountPages(*m_pGrid, dc);
    }

    void PrintPage(CDC* dc, const CPrintInfo* info, const gridprint::Margins& margins) {
        if (m_pGrid != nullptr)
            gridprint::PrintPage(*m_pGrid, dc, info, margins, m_nScale);
    }

    void End(CDC* dc, CPrintInfo* info) { gridprint::EndPrinting(m_pGrid, dc, info); }

  private:
    Grid* m_pGrid = nullptr;
    int m_nScale = 0;
};
