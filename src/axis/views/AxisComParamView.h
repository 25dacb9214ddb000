// The view of an Axis module's common parameters: the common-parameter grid on the shared
// form, the edit commands, the tool told of the tracked choice on every update, and printing
// through a grid of its own that has no document.
#pragma once

#include "axis/docs/AxisCommParamDoc.h"
#include "gridkit/FormGridParamView.h"
#include "win/Export.h"

class CAxisCommonParam;
class CComParamGridWnd;

class TOVAN_EXPORT CAxisComParamView
    : public CRecordFormParamView<CComParamGridWnd, CAxisCommParamDoc, CAxisCommonParam,
                                  &CAxisCommParamDoc::GetAxisCommParameter> {
    DECLARE_DYNCREATE(CAxisComParamView)
  public:
    CAxisComParamView();
    ~CAxisComParamView() override;

    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    CAxisCommonParam* GetAxisCommParameter() const { return m_pData; }

    DECLARE_MESSAGE_MAP()
};
