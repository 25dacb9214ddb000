// The view of a Lumo module's common parameters: the common-parameter grid filling the view,
// the tool told of every update, the edit commands, and printing through a grid of its own.
#pragma once

#include "gridkit/GridParamView.h"
#include "win/Export.h"

class CLumoAxisCommParamDoc;
class CLumoAxisCommonParam;
class CLumoComParamGridWnd;

class TOVAN_EXPORT CLumoAxisComParamView
    : public CGridParamView<CView, CLumoComParamGridWnd, CLumoAxisCommParamDoc> {
    DECLARE_DYNCREATE(CLumoAxisComParamView)
  public:
    CLumoAxisComParamView();
    ~CLumoAxisComParamView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    DECLARE_MESSAGE_MAP()

  private:
    // The document's working copy; NULL when the document holds no data.
    CLumoAxisCommonParam* Data() const;
    bool HasData() const override { return Data() != nullptr; }

    CLumoAxisCommonParam* m_pData = nullptr;
};
