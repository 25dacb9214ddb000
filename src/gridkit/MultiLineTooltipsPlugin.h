// A cell-tip plug-in that shows a cell's tip text, which may have several lines, in a tip
// window sized to the text just below the mouse pointer.
#pragma once

#include "grid/GXCellTipPlugin.h"

class CMultiLineTooltipsPlugin : public CGXCellTipPlugin {
    DECLARE_DYNAMIC(CMultiLineTooltipsPlugin)
  public:
    CMultiLineTooltipsPlugin(CGXGridCore* pGrid, CRuntimeClass* pTipWndClass, int nShowDelay, int nHideDelay,
                             UINT nFlags);
    ~CMultiLineTooltipsPlugin() override;

    BOOL ShowTipForCell(const CGXRange& rgCell) override;
    BOOL TextNeedsTip(const CGXRange& rgCell) override;
    void InitializeTipWnd(const CPoint& ptClient, CGXTextCellTipWnd* pTip) override;
};
