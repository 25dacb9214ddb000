// The Axis family's positioning-data grid: one row per positioning step.
// It keeps no cell data (the cell contract of CGridWndHandler); the header styling and the
// column-header control recognise it by its run-time class.
#pragma once

#include "gridkit/GridWndHandler.h"

class CProfileGridWnd : public CGridWndHandler {
    DECLARE_DYNCREATE(CProfileGridWnd)
public:
    CProfileGridWnd();
    ~CProfileGridWnd() override;

    // The owning view; NULL for a print grid.
    void SetOwner(CWnd* pOwner) { m_pOwnerWnd = pOwner; }
    CWnd* GetOwnerWnd() const { return m_pOwnerWnd; }
    int IsShowAll() const { return m_bShowAll; }
    void SetShowAll(BOOL bShowAll);

private:
    CWnd* m_pOwnerWnd = nullptr;
    BOOL m_bShowAll = TRUE;
};
