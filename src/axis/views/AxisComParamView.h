// The view of an Axis module's common parameters: the common-parameter grid on the shared
// form, the edit commands, the tool told of the tracked choice on every update, and printing
// through a grid of its own that has no document.
#pragma once

#include "gridkit/FormGridParamView.h"

#pragma GCC visibility push(default)

class CAxisCommonParam;
class CAxisCommParamDoc;
class CComParamGridWnd;

class CAxisComParamView
    : public CFormGridParamView<CComParamGridWnd, CAxisCommParamDoc, gridviews::NoRowSet, CGXGridWnd> {
    DECLARE_DYNCREATE(CAxisComParamView)
  public:
    CAxisComParamView();
    ~CAxisComParamView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    CAxisCommonParam* GetAxisCommParameter() const { return m_pData; }

    DECLARE_MESSAGE_MAP()

  private:
    CAxisCommonParam* Data() const;
    bool HasData() const override { return Data() != nullptr; }

    CAxisCommonParam* m_pData = nullptr;
};

#pragma GCC visibility pop
