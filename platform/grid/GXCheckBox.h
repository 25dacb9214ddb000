// The kit's check box cell: value "1" ticked, "0" (or anything else) clear; the choice list
// is the caption. A click in an enabled, writable cell toggles the value and stores it;
// keys do not toggle it.
#pragma once

#include "grid/GXStatic.h"

class CGXCheckBox : public CGXStatic {
    GRID_DECLARE_CONTROL(CGXCheckBox)
  public:
    CGXCheckBox(CGXGridCore* pGrid, BOOL bDraw3d = FALSE) : CGXStatic(pGrid), m_bDraw3d(bDraw3d) {}
    void Draw(CDC* pDC, CRect rect, ROWCOL nRow, ROWCOL nCol, const CGXStyle& style,
              const CGXStyle* pStandardStyle) override;
    BOOL GetControlText(CString& strResult, ROWCOL nRow, ROWCOL nCol, LPCTSTR pszRawValue,
                        const CGXStyle& style) override;
    BOOL LButtonUp(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt, UINT nHitState) override;
    BOOL Is3d() const { return m_bDraw3d; }

  private:
    BOOL m_bDraw3d;
};
