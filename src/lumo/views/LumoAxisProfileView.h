// The view of one axis's Lumo positioning profile: the profile grid filling the view and
// following the document's step count, the edit and row-set commands, and printing through a
// grid of its own.
#pragma once

#include "foundation/ResourceHandleGuard.h"
#include "grid/GXGridWnd.h"
#include "mfc/Document.h"

#pragma GCC visibility push(default)

class CLumoAxisProfileDataDoc;
class CLumoProfileGridWnd;
class CLumoAxisProfileData;

class CLumoAxisProfileView : public CView {
    DECLARE_DYNCREATE(CLumoAxisProfileView)
  public:
    CLumoAxisProfileView();
    ~CLumoAxisProfileView() override;

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    CLumoAxisProfileDataDoc* GetDocument() const;
    // The factory's REDRAW_PROFILE_GRIDS request.
    void RedrawGridWindow();
    CLumoProfileGridWnd* GetGrid() const { return m_pGrid; }
    CLumoProfileGridWnd* GetPrintGrid() const { return m_pPrintGrid; }

    void OnSize(UINT nType, int cx, int cy) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnSetFocus(CWnd* pOldWnd) override;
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
    void OnProfileStepDlg();

    DECLARE_MESSAGE_MAP()

  private:
    // The document's working copy; NULL when the document holds no data.
    CLumoAxisProfileData* Data() const;
    void SetRowSet(int view);

    // The resource library is current for the view's whole life, as for the documents.
    CResourceHandleGuard m_resource;
    CLumoAxisProfileData* m_pData = nullptr;
    CLumoProfileGridWnd* m_pGrid = nullptr;
    CLumoProfileGridWnd* m_pPrintGrid = nullptr;
    int m_bInitialized = 0;
};

#pragma GCC visibility pop
