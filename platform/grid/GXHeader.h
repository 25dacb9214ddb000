// The kit's header cell: a raised face with the header text.
#pragma once

#include "grid/GXStatic.h"

class CGXHeader : public CGXStatic {
    GRID_DECLARE_CONTROL(CGXHeader)
  public:
    explicit CGXHeader(CGXGridCore* pGrid) : CGXStatic(pGrid) {}
    void Draw(CDC* pDC, CRect rect, ROWCOL nRow, ROWCOL nCol, const CGXStyle& style,
              const CGXStyle* pStandardStyle) override;
};
