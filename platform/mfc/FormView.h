// Scroll views and form views: a view whose scroll bars follow a total size in a mapping mode,
// and a scroll view made from a dialog template that gives the focus back to the window that
// had it when the view was left.
#pragma once

#include "mfc/Dialog.h"
#include "mfc/Document.h"
#include "mfc/Geometry.h"
#include "win/Export.h"

#ifndef WA_INACTIVE
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#endif

class TOVAN_EXPORT CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
  public:
    CScrollView() = default;

    // A page or line size of 0 takes a tenth (line) or the whole (page) of the client area.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = SIZE{0, 0},
                        const SIZE& sizeLine = SIZE{0, 0});
    int GetMapMode() const { return m_nMapMode; }
    CSize GetTotalSize() const { return m_totalLog; }
    CPoint GetScrollPosition() const { return m_scrollPos; }

    void OnSize(UINT nType, int cx, int cy) override;
    // Scrolls by lines while there is something to scroll; FALSE when nothing moved.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);

  protected:
    // Scroll ranges: 0 to the part of the total size that does not fit the client area.
    void UpdateBars();

    int m_nMapMode = 0;
    CSize m_totalLog{0, 0};
    CSize m_pageLog{0, 0};
    CSize m_lineLog{0, 0};
    CPoint m_scrollPos{0, 0};
};

class TOVAN_EXPORT CFormView : public CScrollView {
    DECLARE_DYNAMIC(CFormView)
  public:
    explicit CFormView(UINT nIDTemplate);
    ~CFormView() override;

    // The view's window, then the template's controls inside it; FALSE without the template.
    BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id, void* context = nullptr) override;
    // Destroys the view and the template's controls nobody took over.
    BOOL DestroyWindow() override;

    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnActivateFrame(UINT nState, CFrameWnd* pDeactivateFrame) override;
    // The focus goes on to the remembered window while it is still inside the view.
    void OnSetFocus(CWnd* pOldWnd) override;

    UINT GetTemplateId() const { return m_nIDTemplate; }
    // The window the view gives the focus back to, or NULL.
    CWnd* GetRememberedFocus() const { return m_hWndFocus ? CWnd::FromHandle(m_hWndFocus) : nullptr; }

  protected:
    // Remembers the focused window when it lies inside the view.
    BOOL SaveFocusControl();

    UINT m_nIDTemplate = 0;
    HWND m_hWndFocus = nullptr;

    DECLARE_MESSAGE_MAP()
};
