/*
 * Builds the texts once in the constructor, then answers requests for text from that array and for
 * style from the cell's position alone.
 */
#include "ScreenTableGrid.h"

namespace {

// Every fifth column shows a choice, the others numbers, as the parameter grids do.
constexpr ROWCOL kChoiceEvery = 5;
const char* const kChoices[] = {"Positioning complete", "Continuous path control",
                                "Speed control, forward run", "Dwell"};

} // namespace

CScreenTableGrid::CScreenTableGrid(ROWCOL rows, ROWCOL cols) : m_nColsHeld(cols) {
    // The header row and label column add one each way; the row-by-row filling below must match
    // the index used by Text.
    m_texts.reserve(static_cast<size_t>((rows + 1) * (cols + 1)));
    for (ROWCOL r = 0; r <= rows; ++r)
        for (ROWCOL c = 0; c <= cols; ++c) {
            // Cell (2, 3) becomes 77.006, from 2 * 37 + 3 and 2 * 3; cell (1, 5) takes kChoices[6
            // % 4], the third choice.
            CString text;
            if (r == 0)
                text.Format("Item %u", c);
            else if (c == 0)
                text.Format("%u", r);
            else if (c % kChoiceEvery == 0)
                text = kChoices[(r + c) % 4];
            else
                text.Format("%u.%03u", r * 37 + c, (r * c) % 1000);
            m_texts.push_back(text);
        }
}

CString CScreenTableGrid::GetColHeaderText(ROWCOL nCol) {
    return Text(0, nCol);
}

CString CScreenTableGrid::GetCellText(ROWCOL nRow, ROWCOL nCol) {
    return Text(nRow, nCol);
}

CGXStyle CScreenTableGrid::GetCellStyle(ROWCOL nRow, ROWCOL nCol) {
    CGXStyle style;
    style.SetControl(GX_IDS_CTRL_EDIT);
    if (nCol == 0)
        style.SetEnabled(FALSE);
    else if (nRow % 2 == 0)
        style.SetInterior(0xF0F0F0);
    return style;
}

// Changes neither the style nor m_texts, so the texts stay as first built.
BOOL CScreenTableGrid::ModifyCellStyle(CGXStyle&, const CString&, ROWCOL, ROWCOL) {
    return TRUE;
}
