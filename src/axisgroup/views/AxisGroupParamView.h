// The view of a motion module's axis groups: the group grid filling the view with its current
// column on the document's active group, the edit commands, the detailed and simple row sets,
// the focus kept on the grid across frame activation, and printing through a grid of its own.
#pragma once

#include "foundation/ResourceHandleGuard.h"
#include "grid/GXGridWnd.h"
#include "mfc/FormView.h"

#pragma GCC visibility push(default)

class CAxisGroupManager;
class CAxisGroupParamGridWnd;
class CAxisGroupParameterDoc;

class CAxisGroupParamView : public CFormView {
    DECLARE_DYNCREATE(CAxisGroupParamView)
  public:
    static constexpr UINT kFormTemplate = 19154;
    static constexpr UINT kGridControl = 19150;

    CAxisGroupParamView();
    ~CAxisGroupParamView() override;

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    // Leaving the frame remembers where the focus was inside the view.
    void OnActivateFrame(UINT nState, CFrameWnd* pFrame) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    CAxisGroupParameterDoc* GetDocument() const;
    int GetGroupNum() const { return m_nGroupNum; }
    CAxisGroupManager* GetAxisGroupManager() const { return m_pGroupData; }
    CAxisGroupParamGridWnd* GetGrid() const { return m_pGrid; }
    CAxisGroupParamGridWnd* GetPrintGrid() const { return m_pPrintGrid; }
    // The grid that holds the focused window (or else that window) becomes the window the
    // view gives the focus back to; FALSE when the focus is not inside the view.
    BOOL SaveFocusControl();

    void OnSize(UINT nType, int cx, int cy) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnEditCopy();
    void OnUpdateEditCopy(CCmdUI* pCmdUI);
    void OnEditPaste();
    void OnUpdateEditPaste(CCmdUI* pCmdUI);
    void OnEditUndo();
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnEditRedo();
    void OnUpdateEditRedo(CCmdUI* pCmdUI);
    void OnEditDel();
    void OnUpdateEditDel(CCmdUI* pCmdUI);
    void OnDetailParamView();
    void OnUpdateDetailParamView(CCmdUI* pCmdUI);
    void OnSimpleParamView();
    void OnUpdateSimpleParamView(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

  private:
    // Makes row `row` of the active group's column current and highlights the column; an
    // active group outside 0 to 15 moves nothing.
    void FollowActiveGroup(ROWCOL row);

    int m_nGroupNum = 0;
    CAxisGroupParamGridWnd* m_pGrid = nullptr;
    CAxisGroupParamGridWnd* m_pPrintGrid = nullptr;
    CAxisGroupManager* m_pGroupData = nullptr;
    // The resource library is current for the view's whole life, as for the document.
    CResourceHandleGuard m_resource;
    int m_bGridReady = 0;
};

#pragma GCC visibility pop
