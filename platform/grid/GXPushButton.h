// The kit's push-button cell: the choice list (or the value) is the caption; a click
// tells the grid through OnClickedButtonRowCol.
#pragma once

#include "grid/GXStatic.h"

class CGXPushButton : public CGXStatic {
    GRID_DECLARE_CONTROL(CGXPushButton)
  public:
    explicit CGXPushButton(CGXGridCore* pGrid) : CGXStatic(pGrid) {}
    void Draw(CDC* pDC, CRect rect, ROWCOL nRow, ROWCOL nCol, const CGXStyle& style,
              const CGXStyle* pStandardStyle) override;
    BOOL GetControlText(CString& strResult, ROWCOL nRow, ROWCOL nCol, LPCTSTR pszRawValue,
                        const CGXStyle& style) override;
    BOOL LButtonUp(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt, UINT nHitState) override;
};
