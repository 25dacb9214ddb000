// The kit's drop-down check-list cell: the value is a decimal bit mask of the entries
// ticked; the list's first line is the text the closed cell shows, each further line one
// entry (bit 0 the second line).
#pragma once

#include "grid/GXStatic.h"

class CGXCheckListComboBox : public CGXStatic {
    GRID_DECLARE_CONTROL(CGXCheckListComboBox)
  public:
    explicit CGXCheckListComboBox(CGXGridCore* pGrid) : CGXStatic(pGrid) {}
    BOOL GetControlText(CString& strResult, ROWCOL nRow, ROWCOL nCol, LPCTSTR pszRawValue,
                        const CGXStyle& style) override;
    // Toggles entry `index` (counted from 0 after the display line) and stores the new mask.
    BOOL ToggleEntry(int index);
};
