// The grid window: a CWnd and a grid core. It hands mouse, key, wheel and focus messages to
// the core and offers the view-like printing calls.
#pragma once

#include "grid/GXGridCore.h"
#include "mfc/Clipboard.h"
#include "mfc/Msg.h"
#include "mfc/Wnd.h"

#ifndef ON_WM_RBUTTONUP
#define ON_WM_RBUTTONUP()                                                                                    \
    {                                                                                                        \
        WM_RBUTTONUP, 0, 0, 0,                                                                               \
            AFX_MSG_ADAPTER(                                                                                 \
                self_->OnRButtonUp((UINT)w_, CPoint((int)(short)LOWORD(l_), (int)(short)HIWORD(l_)));        \
                return 0;)                                                                                   \
    }                                                                                                        \
    ,
#endif

class CGXGridWnd : public CWnd, public CGXGridCore {
    DECLARE_DYNCREATE(CGXGridWnd)
  public:
    CGXGridWnd();
    ~CGXGridWnd() override;

    using CWnd::Create;
    // Creates the grid window; Initialize (or OnInitialUpdate) sets the grid up.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual void OnInitialUpdate();

    // The kit's key filter: keyboard messages for the grid's own controls go to ProcessKeys
    // (while m_bPreTranslateKeys is set); the grid's own keys reach it through OnKeyDown.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    BOOL PreTranslateMessage(void* pMsg) override { return PreTranslateMessage(static_cast<MSG*>(pMsg)); }

    BOOL OpenClipboard() { return ::OpenClipboard(m_hWnd); }

    // The grid window's class scrolls by the wheel while the wheel support is on.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Printing as a view hands it on.
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) { OnGridBeginPrinting(pDC, pInfo); }
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) { OnGridPrepareDC(pDC, pInfo); }
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) { OnGridPrint(pDC, pInfo); }
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) { OnGridEndPrinting(pDC, pInfo); }
    // Paints the window's cells on a recording device context.
    void Paint(CDC* pDC) { OnGridDraw(pDC); }

    // Message handlers (mapped), called by derived grids that handle the messages first.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void OnSize(UINT nType, int cx, int cy) override;

    // How often the window's focus handling ran (for tests of grids that bypass it).
    int GetFocusHandledCount() const { return m_nFocusHandled; }

    DECLARE_MESSAGE_MAP()

  private:
    int m_nFocusHandled = 0;
};
