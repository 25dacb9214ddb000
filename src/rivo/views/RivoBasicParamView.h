// The view of a Rivo module's basic parameters: the basic-parameter grid filling the view, the
// current cell following the tool's active axis, the edit and row-set commands, the detail
// dialog, and printing through a grid of its own.
#pragma once

#include "foundation/ResourceHandleGuard.h"
#include "grid/GXGridWnd.h"
#include "mfc/Document.h"

#pragma GCC visibility push(default)

class CRivoBasicParamDoc;
class CRivoBasicParamGridWnd;
class CRivoMultiAxisBasicParam;
class CRivoParamDetailDlg;

class CRivoBasicParamView : public CView {
    DECLARE_DYNCREATE(CRivoBasicParamView)
  public:
    CRivoBasicParamView();
    ~CRivoBasicParamView() override;

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    CRivoBasicParamDoc* GetDocument() const;
    int GetModuleAxis() const { return m_nAxisCount; }
    // The document's working copy, asked at each call; NULL once the document released it.
    CRivoMultiAxisBasicParam* GetAxisBasicParam() const;
    CRivoBasicParamGridWnd* GetGrid() const { return m_pGrid; }
    CRivoBasicParamGridWnd* GetPrintGrid() const { return m_pPrintGrid; }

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
    void OnParamDetailInfoDlg();
    void OnUpdateParamDetailDlg(CCmdUI* pCmdUI);
    void OnDetailParamView();
    void OnUpdateDetailParamView(CCmdUI* pCmdUI);
    void OnSimpleParamView();
    void OnUpdateSimpleParamView(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

  private:
    void SetRowSet(int view);
    // What the document's own grid would have told it of the changes the detail dialog made.
    void TellChanges(const CRivoMultiAxisBasicParam& before, const CRivoMultiAxisBasicParam& after);

    int m_nAxisCount = 3;
    CRivoBasicParamGridWnd* m_pGrid = nullptr;
    CRivoBasicParamGridWnd* m_pPrintGrid = nullptr;
    CRivoParamDetailDlg* m_pDetailDlg = nullptr;
    // The resource library is current for the view's whole life, as for the documents.
    CResourceHandleGuard m_resource;
    int m_bInitialized = 0;
};

#pragma GCC visibility pop
