// The drop-down list editor of the choice cells. The left and right arrow keys move the
// grid's current cell to the neighbouring cell instead of walking the list; every other key
// and message is the kit combo box's.
#pragma once

#include "grid/GXComboBoxWnd.h"

class CComboBoxWnd : public CGXComboBoxWnd {
  public:
    explicit CComboBoxWnd(CGXGridCore* pGrid);
    ~CComboBoxWnd() override;

    BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
};
