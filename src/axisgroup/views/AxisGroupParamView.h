// The view of a motion module's axis groups: the group grid filling the view with its current
// column on the document's active group, the edit commands, the detailed and simple row sets,
// the focus kept on the grid across frame activation, and printing through a grid of its own.
#pragma once

#include "gridkit/GridParamView.h"
#include "mfc/FormView.h"

#pragma GCC visibility push(default)

class CAxisGroupManager;
class CAxisGroupParamGridWnd;
class CAxisGroupParameterDoc;

class CAxisGroupParamView : public CGridParamView<CFormView, CAxisGroupParamGridWnd, CAxisGroupParameterDoc> {
    DECLARE_DYNCREATE(CAxisGroupParamView)
  public:
    static constexpr UINT kFormTemplate = 19154;
    static constexpr UINT kGridControl = 19150;

    CAxisGroupParamView();
    ~CAxisGroupParamView() override;

    // The form view's own size, wheel and activation, not the other views'.
    void OnSize(UINT nType, int cx, int cy) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    void OnInitialUpdate() override;
    // Leaving the frame remembers where the focus was inside the view.
    void OnActivateFrame(UINT nState, CFrameWnd* pFrame) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    int GetGroupNum() const { return m_nGroupNum; }
    CAxisGroupManager* GetAxisGroupManager() const { return m_pGroupData; }
    // The grid that holds the focused window (or else that window) becomes the window the
    // view gives the focus back to; FALSE when the focus is not inside the view.
    BOOL SaveFocusControl();

    void OnDetailParamView();
    void OnUpdateDetailParamView(CCmdUI* pCmdUI);
    void OnSimpleParamView();
    void OnUpdateSimpleParamView(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

  private:
    bool HasData() const override { return m_pGroupData != nullptr; }
    // Makes row `row` of the active group's column current and highlights the column; an
    // active group outside 0 to 15 moves nothing.
    void FollowActiveGroup(ROWCOL row);

    int m_nGroupNum = 0;
    CAxisGroupManager* m_pGroupData = nullptr;
};

#pragma GCC visibility pop
