// The view of a Rivo module's basic parameters: the basic-parameter grid filling the view, the
// current cell following the tool's active axis, the edit and row-set commands, the detail
// dialog, and printing through a grid of its own.
#pragma once

#include "gridkit/GridParamView.h"
#include "win/Export.h"

class CRivoBasicParamDoc;
class CRivoBasicParamGridWnd;
class CRivoMultiAxisBasicParam;
class CRivoParamDetailDlg;

class TOVAN_EXPORT CRivoBasicParamView
    : public CGridParamView<CView, CRivoBasicParamGridWnd, CRivoBasicParamDoc,
                            gridviews::ParamRowSet<CRivoBasicParamDoc>> {
    DECLARE_DYNCREATE(CRivoBasicParamView)
  public:
    CRivoBasicParamView();
    ~CRivoBasicParamView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    int GetModuleAxis() const { return m_nAxisCount; }
    // The document's working copy, asked at each call; NULL once the document released it.
    CRivoMultiAxisBasicParam* GetAxisBasicParam() const;

    void OnParamDetailInfoDlg();
    void OnUpdateParamDetailDlg(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

  private:
    bool HasData() const override { return GetAxisBasicParam() != nullptr; }
    // What the document's own grid would have told it of the changes the detail dialog made.
    void TellChanges(const CRivoMultiAxisBasicParam& before, const CRivoMultiAxisBasicParam& after);

    int m_nAxisCount = 3;
    CRivoParamDetailDlg* m_pDetailDlg = nullptr;
};
