// The Axis family's positioning-data grid: one row per positioning step.
// It keeps no cell data (the cell contract of CGridWndHandler) and reports its header state
// to the header styling and the column-header control.
#pragma once

#include "gridkit/GridWndHandler.h"

#pragma GCC visibility push(default)

class CAxisProfileData;
class CAxisProfileDataDoc;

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
    void SetFontResourceId(UINT nId) { m_nFontResId = nId; }
    // A NULL pointer keeps the one already set.
    void SetParamData(CAxisProfileData* pData, CAxisProfileDataDoc* pDoc);
    BOOL InitGrid(CWnd* pParent, BOOL bPrint);
    // Re-applies the document's step count; FALSE when it has not changed.
    BOOL RefreshRowCount();
    BOOL CanCopySelection();

    // Header state
    BOOL HasCornerHeaderControl() const override { return TRUE; }
    HeaderTriangle GetHeaderTriangle(int& showAll) const override {
        showAll = IsShowAll();
        return kProfileTriangle;
    }

  private:
    CWnd* m_pOwnerWnd = nullptr;
    BOOL m_bShowAll = TRUE;
    UINT m_nFontResId = 0;
    CAxisProfileData* m_pData = nullptr;
    CAxisProfileDataDoc* m_pDocument = nullptr;
};

#pragma GCC visibility pop
