// The view of a Rivo module's common parameters: the common-parameter grid filling the view,
// the edit commands, and printing through a grid of its own.
#pragma once

#include "gridkit/GridParamView.h"
#include "win/Export.h"

class CRivoCommParamDoc;
class CRivoCommParamGridWnd;
class CRivoCommonParam;

class TOVAN_EXPORT CRivoCommParamView
    : public CGridParamView<CView, CRivoCommParamGridWnd, CRivoCommParamDoc> {
    DECLARE_DYNCREATE(CRivoCommParamView)
  public:
    CRivoCommParamView();
    ~CRivoCommParamView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    DECLARE_MESSAGE_MAP()

  private:
    // The document's working copy, asked at each use; NULL once the document released it.
    CRivoCommonParam* Data() const;
    bool HasData() const override { return Data() != nullptr; }
};
