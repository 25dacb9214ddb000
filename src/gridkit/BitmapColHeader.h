// The header cell of the profile grids' corner and of the basic-parameter grids' column 1:
// the kit's header with a small triangle at its right end that shows whether the grid shows
// all its optional rows (pointing down) or not (pointing up).
#pragma once

#include "grid/GXHeader.h"

class CBitmapColHeader : public CGXHeader {
  public:
    explicit CBitmapColHeader(CGXGridCore* pGrid);

    void Draw(CDC* pDC, CRect rect, ROWCOL nRow, ROWCOL nCol, const CGXStyle& style,
              const CGXStyle* pStandardStyle) override;
};
