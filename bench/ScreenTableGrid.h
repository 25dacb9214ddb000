// A thin table grid over a plain array of texts: it answers the cell contract of
// CGridWndHandler the way a family grid does over its document, holding the texts only
// because there is no document behind it. Row 0 holds the column headers, column 0 the row
// labels.
#pragma once

#include <vector>

#include "gridkit/GridWndHandler.h"

class CScreenTableGrid : public CGridWndHandler {
  public:
    // A grid of `rows` by `cols` cells, every text its own.
    CScreenTableGrid(ROWCOL rows, ROWCOL cols);

    const CString& Text(ROWCOL nRow, ROWCOL nCol) const { return m_texts[nRow * (m_nColsHeld + 1) + nCol]; }

    CString GetColHeaderText(ROWCOL nCol) override;
    CString GetCellText(ROWCOL nRow, ROWCOL nCol) override;
    CGXStyle GetCellStyle(ROWCOL nRow, ROWCOL nCol) override;
    BOOL ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) override;

  private:
    ROWCOL m_nColsHeld;
    std::vector<CString> m_texts;
};
