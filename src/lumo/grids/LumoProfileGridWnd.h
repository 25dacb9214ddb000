// The Lumo profile grid: one row per positioning step.
// It keeps no cell data (the cell contract of CGridWndHandler) and reports its header state
// to the header styling and the column-header control.
#pragma once

#include "gridkit/GridWndHandler.h"

#pragma GCC visibility push(default)

class CLumoProfileGridWnd : public CGridWndHandler {
    DECLARE_DYNCREATE(CLumoProfileGridWnd)
  public:
    CLumoProfileGridWnd();
    ~CLumoProfileGridWnd() override;

    // The owning view; NULL for a print grid.
    void SetOwnerWnd(CWnd* pOwner) { m_pOwnerWnd = pOwner; }
    CWnd* GetOwnerWnd() const { return m_pOwnerWnd; }
    int IsShowAll() const { return m_bShowAll; }
    void SetShowAll(BOOL bShowAll);

    // Header state
    BOOL HasCornerHeaderControl() const override { return TRUE; }
    HeaderTriangle GetHeaderTriangle(int& showAll) const override {
        showAll = IsShowAll();
        return kProfileTriangle;
    }

  private:
    CWnd* m_pOwnerWnd = nullptr;
    BOOL m_bShowAll = TRUE;
};

#pragma GCC visibility pop
