// The view of a Motion module's common parameters: the common-parameter grid on the shared
// form, the edit commands, the tool told of the tracked choice on every update, and printing
// through a grid of its own that has no document.
#pragma once

#include "gridkit/FormGridParamView.h"

#pragma GCC visibility push(default)

class CMotionAxisCommonParam;
class CMotionAxisCommParamDoc;
class CMotionComParamGridWnd;

class CMotionAxisComParamView : public CFormGridParamView<CMotionComParamGridWnd, CMotionAxisCommParamDoc,
                                                          gridviews::NoRowSet, CGXGridWnd> {
    DECLARE_DYNCREATE(CMotionAxisComParamView)
  public:
    CMotionAxisComParamView();
    ~CMotionAxisComParamView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    CMotionAxisCommonParam* GetAxisCommParameter() const { return m_pData; }

    DECLARE_MESSAGE_MAP()

  private:
    CMotionAxisCommonParam* Data() const;
    bool HasData() const override { return Data() != nullptr; }

    CMotionAxisCommonParam* m_pData = nullptr;
};

#pragma GCC visibility pop
