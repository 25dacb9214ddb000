// The view of a Lumo module's common parameters: the common-parameter grid filling the view,
// the tool told of every update, the edit commands, and printing through a grid of its own.
#pragma once

#include "foundation/ResourceHandleGuard.h"
#include "grid/GXGridWnd.h"
#include "mfc/Document.h"

#pragma GCC visibility push(default)

class CLumoAxisCommParamDoc;
class CLumoAxisCommonParam;
class CLumoComParamGridWnd;

class CLumoAxisComParamView : public CView {
    DECLARE_DYNCREATE(CLumoAxisComParamView)
  public:
    CLumoAxisComParamView();
    ~CLumoAxisComParamView() override;

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    CLumoAxisCommParamDoc* GetDocument() const;
    CLumoComParamGridWnd* GetGrid() const { return m_pGrid; }
    CLumoComParamGridWnd* GetPrintGrid() const { return m_pPrintGrid; }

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

    DECLARE_MESSAGE_MAP()

  private:
    // The document's working copy; NULL when the document holds no data.
    CLumoAxisCommonParam* Data() const;

    // The resource library is current for the view's whole life, as for the documents.
    CResourceHandleGuard m_resource;
    CLumoComParamGridWnd* m_pGrid = nullptr;
    CLumoComParamGridWnd* m_pPrintGrid = nullptr;
    CLumoAxisCommonParam* m_pData = nullptr;
    int m_bInitialized = 0;
};

#pragma GCC visibility pop
