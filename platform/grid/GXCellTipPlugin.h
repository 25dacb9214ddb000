// The cell-tip plug-in: when the mouse rests on a cell, the kit asks the plug-in whether the
// cell gets a tip (ShowTipForCell, then TextNeedsTip) and lets it set up the tip window for
// the tip cell (InitializeTipWnd) before showing it.
#pragma once

#include "grid/GXRange.h"
#include "grid/GXTextCellTipWnd.h"
#include "mfc/Wnd.h"

class CGXGridCore;

class CGXCellTipPlugin : public CWnd {
    DECLARE_DYNAMIC(CGXCellTipPlugin)
  public:
    // pTipWndClass: the class of the tip window, a CGXTextCellTipWnd or derived (NULL: that
    // class itself); the delays are kept.
    CGXCellTipPlugin(CGXGridCore* pGrid, CRuntimeClass* pTipWndClass, int nShowDelay = 500,
                     int nHideDelay = 5000, UINT nFlags = 0);
    ~CGXCellTipPlugin() override;

    CGXGridCore* Grid() const { return m_pGrid; }
    // The cell the tip is for.
    const CGXRange& GetTipCell() const { return m_rgTipCell; }
    // The mouse position of the last rest, in screen coordinates.
    CPoint GetMouseScreenPos() const { return m_ptScreen; }
    CGXTextCellTipWnd* GetTipWnd() const { return m_pTip; }

    // Whether the cell gets a tip at all: the base asks for a tip text in its style.
    virtual BOOL ShowTipForCell(const CGXRange& rgCell);
    // Whether its text needs one: the base answers TRUE when the cell's text does not fit.
    virtual BOOL TextNeedsTip(const CGXRange& rgCell);
    // Sets up the tip window for the tip cell: the base gives it the tip text and places it
    // below the pointer.
    virtual void InitializeTipWnd(const CPoint& ptClient, CGXTextCellTipWnd* pTip);

    // What the kit does when the mouse rests at a client point of the grid; TRUE when a tip
    // is shown.
    BOOL OnMouseRest(CPoint ptClient);
    void HideTip();

  private:
    CGXGridCore* m_pGrid;
    CRuntimeClass* m_pTipWndClass;
    int m_nShowDelay, m_nHideDelay;
    UINT m_nFlags;
    CGXRange m_rgTipCell;
    CPoint m_ptScreen;
    CGXTextCellTipWnd* m_pTip = nullptr;
};
