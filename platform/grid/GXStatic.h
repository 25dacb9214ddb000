// The kit's static-text cell: draws the background, the display text and the frame.
#pragma once

#include "grid/GXControl.h"

class CGXStatic : public CGXControl {
    GRID_DECLARE_CONTROL(CGXStatic)
  public:
    explicit CGXStatic(CGXGridCore* pGrid) : CGXControl(pGrid) {}
    void Draw(CDC* pDC, CRect rect, ROWCOL nRow, ROWCOL nCol, const CGXStyle& style,
              const CGXStyle* pStandardStyle) override;
    // Draws the display text into the text rectangle with the style's colour, font and alignment.
    void DrawText(CDC* pDC, const CRect& rect, const CString& text, const CGXStyle& style);
};
