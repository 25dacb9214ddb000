// The view of a Motion module's basic parameters: the basic-parameter grid on the shared form,
// the current cell following the tool's active axis, the edit and row-set commands, the
// detail dialog, and printing through a grid of its own.
#pragma once

#include "gridkit/AxisFormParamView.h"
#include "win/Export.h"

class CMotionAxisParameterDoc;
class CMotionBasicParamGridWnd;
class CMultiMotionAxisBasicParam;
class CMotionParamDetailDlg;

class TOVAN_EXPORT CMotionAxisBasicParamView
    : public CAxisFormParamView<CMotionBasicParamGridWnd, CMotionAxisParameterDoc,
                                CMultiMotionAxisBasicParam> {
    DECLARE_DYNCREATE(CMotionAxisBasicParamView)
  public:
    CMotionAxisBasicParamView();
    ~CMotionAxisBasicParamView() override;

    void OnInitialUpdate() override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    void OnParamDetailInfoDlg();
    void OnUpdateParamDetailDlg(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

  private:
    CMotionParamDetailDlg* m_pDetailDlg = nullptr;
};
