// The view of a Motion module's common parameters: the common-parameter grid on the shared
// form, the edit commands, the tool told of the module-wide choice on every update, and
// printing through a grid of its own that has no document.
#pragma once

#include "gridkit/FormGridParamView.h"
#include "motion/docs/MotionAxisCommParamDoc.h"
#include "win/Export.h"

class CMotionAxisCommonParam;
class CMotionComParamGridWnd;

class TOVAN_EXPORT CMotionAxisComParamView
    : public CRecordFormParamView<CMotionComParamGridWnd, CMotionAxisCommParamDoc, CMotionAxisCommonParam,
                                  &CMotionAxisCommParamDoc::GetAxisCommParameter> {
    DECLARE_DYNCREATE(CMotionAxisComParamView)
  public:
    CMotionAxisComParamView();
    ~CMotionAxisComParamView() override;

    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    CMotionAxisCommonParam* GetAxisCommParameter() const { return m_pData; }

    DECLARE_MESSAGE_MAP()
};
