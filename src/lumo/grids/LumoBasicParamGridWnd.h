// The Lumo basic-parameter grid: one row per parameter item, one column per axis.
// It keeps no cell data (the cell contract of CGridWndHandler) and reports its header state
// to the header styling and the column-header control.
#pragma once

#include "gridkit/GridWndHandler.h"

#pragma GCC visibility push(default)

class CLumoBasicParamGridWnd : public CGridWndHandler {
    DECLARE_DYNCREATE(CLumoBasicParamGridWnd)
  public:
    CLumoBasicParamGridWnd();
    ~CLumoBasicParamGridWnd() override;

    // A dialog owner (the detail dialog) gives host mode 1, a view host mode 0; without an
    // owner (a print grid) the host mode stays.
    void SetOwnerWnd(CWnd* pOwner);
    CWnd* GetOwnerWnd() const { return m_pOwnerWnd; }
    int GetHostMode() const { return m_nHostMode; }
    // The column whose header is drawn highlighted; always TRUE.
    BOOL GetHighlightCol(LONG& col) const {
        col = m_nHighlightCol;
        return TRUE;
    }
    // Moves the header highlight and redraws the old and the new column; TRUE.
    BOOL SetHighlightCol(LONG col);
    int IsShowAll() const { return m_bShowAll; }
    void SetShowAll(BOOL bShowAll);

    // Header state
    BOOL IsCornerDisabled() const override { return TRUE; }
    BOOL HasCol1HeaderControl() const override { return TRUE; }
    int GetHeaderHostMode() const override { return m_nHostMode; }
    BOOL GetHeaderHighlightCol(LONG& col) const override { return GetHighlightCol(col); }
    HeaderTriangle GetHeaderTriangle(int& showAll) const override {
        showAll = IsShowAll();
        return kBasicParamTriangle;
    }

  private:
    CWnd* m_pOwnerWnd = nullptr;
    int m_nHostMode = 0;
    BOOL m_bShowAll = TRUE;
    LONG m_nHighlightCol = 0;
    LONG m_nPrevHighlightCol = 0;
};

#pragma GCC visibility pop
