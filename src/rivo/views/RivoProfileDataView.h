// The view of one axis's Rivo positioning steps: the profile grid filling the view and
// following the document's step count, the edit and row-set commands, and printing through a
// grid of its own.
#pragma once

#include "foundation/ResourceHandleGuard.h"
#include "grid/GXGridWnd.h"
#include "mfc/Document.h"

#pragma GCC visibility push(default)

class CRivoAxisProfileData;
class CRivoProfileDataDoc;
class CRivoProfileDataGridWnd;

class CRivoProfileDataView : public CView {
    DECLARE_DYNCREATE(CRivoProfileDataView)
  public:
    CRivoProfileDataView();
    ~CRivoProfileDataView() override;

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    CRivoProfileDataDoc* GetDocument() const;
    // The factory's REDRAW_PROFILE_GRIDS request.
    void RedrawGridWindow();
    // How many such requests reached the view, also before it has a grid.
    int GetRedrawGridCount() const { return m_nRedrawGridCalls; }
    CRivoProfileDataGridWnd* GetGrid() const { return m_pGrid; }
    CRivoProfileDataGridWnd* GetPrintGrid() const { return m_pPrintGrid; }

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
    // The document's working copy, asked at each use; NULL once the document released it.
    CRivoAxisProfileData* Data() const;
    void SetRowSet(int view);

    // The resource library is current for the view's whole life, as for the documents.
    CResourceHandleGuard m_resource;
    CRivoProfileDataGridWnd* m_pGrid = nullptr;
    CRivoProfileDataGridWnd* m_pPrintGrid = nullptr;
    int m_bInitialized = 0;
    int m_nRedrawGridCalls = 0;
};

#pragma GCC visibility pop
