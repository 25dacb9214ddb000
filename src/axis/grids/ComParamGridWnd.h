// The Axis common-parameter grid: fourteen parameter rows below a header row, a group column, a
// label column and a value column. It keeps no cell data (the cell contract of
// CGridWndHandler). It has no run-time class of its own, so the shared header styling treats it
// as a grid it does not know.
#pragma once

#include "gridkit/GridWndHandler.h"

#pragma GCC visibility push(default)

class CAxisCommonParam;
class CAxisCommParamDoc;

class CComParamGridWnd : public CGridWndHandler {
  public:
    static constexpr ROWCOL kRowCount = 14;

    CComParamGridWnd();
    ~CComParamGridWnd() override;

    // Set-up by the owner, in this order: SetOwner, SetFontResourceId, SetParamData, InitGrid.
    void SetOwner(CWnd* pOwner) { m_pOwnerWnd = pOwner; }
    CWnd* GetOwnerWnd() const { return m_pOwnerWnd; }
    // The resource text holding the font: a face name and a point size separated by a comma.
    void SetFontResourceId(UINT id) { m_nFontResourceId = id; }
    // Keeps each pointer that is not NULL.
    void SetParamData(CAxisCommonParam* pData, CAxisCommParamDoc* pDoc);
    // On screen a child of pParent filling it; for printing a hidden child of the desktop.
    BOOL InitGrid(CWnd* pParent, BOOL bPrint);

  private:
    CAxisCommParamDoc* m_pDocument = nullptr;
    CAxisCommonParam* m_pData = nullptr;
    CWnd* m_pOwnerWnd = nullptr;
    UINT m_nFontResourceId = 0;
};

#pragma GCC visibility pop
