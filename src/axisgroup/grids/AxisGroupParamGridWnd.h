// The axis-group grid: one row per item, one column per group number.
// It keeps no cell data (the cell contract of CGridWndHandler) and reports its header state
// to the header styling and the column-header control.
#pragma once

#include "gridkit/GridWndHandler.h"

#pragma GCC visibility push(default)

class CAxisGroupParamGridWnd : public CGridWndHandler {
    DECLARE_DYNCREATE(CAxisGroupParamGridWnd)
  public:
    CAxisGroupParamGridWnd();
    ~CAxisGroupParamGridWnd() override;

    // A view owner gives host mode 0, no owner (a print grid) host mode 2; any other
    // window leaves it.
    void SetOwner(CWnd* pOwner);
    CWnd* GetOwnerWnd() const { return m_pOwnerWnd; }
    int GetHostMode() const { return m_nHostMode; }
    // The column whose header is drawn highlighted; always TRUE.
    BOOL GetHighlightCol(LONG& col) const {
        col = m_nHighlightCol;
        return TRUE;
    }
    // Moves the header highlight and redraws the old and the new column; TRUE.
    BOOL SetHighlightCol(LONG col);
    void SetShowAll(BOOL bShowAll);

    // Header state
    int GetHeaderHostMode() const override { return m_nHostMode; }
    BOOL GetHeaderHighlightCol(LONG& col) const override { return GetHighlightCol(col); }

  private:
    CWnd* m_pOwnerWnd = nullptr;
    int m_nHostMode = 0;
    BOOL m_bShowAll = TRUE;
    LONG m_nHighlightCol = 0;
    LONG m_nPrevHighlightCol = 0;
};

#pragma GCC visibility pop
